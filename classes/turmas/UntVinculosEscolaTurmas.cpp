#include "UntVinculosEscolaTurmas.h"

#include "ClsBancoDados.h"
#include "ClsEscola.h"
#include "ClsListaTurmas.h"
#include "ClsMensagem.h"
#include "ClsTexto.h"
#include "ClsTransacaoLogica.h"
#include "ClsVinculoCursoEscola.h"
#include "ClsVinculoServidorEscola.h"
#include "UntDataAccess.h"
#include "UntLGTurmas.h"
#include "UntVelkorLog.h"

namespace {

std::unique_ptr<TComandoSQL> Consultar(const QString& sql, const TParametros& parametros)
{
    TDataAccess dados;
    auto comando = dados.NovoSQL();
    comando->SetSQL(sql);
    comando->SetParametros(parametros);
    comando->Executar();
    return comando;
}

bool Existe(const QString& sql, const TParametros& parametros)
{
    return !Consultar(sql, parametros)->Eof();
}

// Lists are read whole or as far as they go: a failing query keeps what was read.
template <class Ler>
void LerSemErro(const Ler& ler)
{
    try {
        ler();
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception&) {
    }
}

}  // namespace

void TLigacoesEscolaTurmas::RecuperarCursosEscola(TEscola& escola)
{
    LerSemErro([&] {
        auto c = Consultar(QStringLiteral(
                               "SELECT TABCURSO.CODIGOCURSO, TABCURSO.NOME, TABCALENDARIOS.ANOLETIVO, "
                               "TABCALENDARIOS.PERIODOANO, TABESCOLA_CURSO.CURSOATIVO, TABCURSO.CODIGOMODALIDADE, "
                               "TABCURSO.CODIGOETAPA, TABETAPA.CODIGOENSINO FROM TABCURSO, TABCALENDARIOS, "
                               "TABESCOLA_CURSO, TABETAPA WHERE TABETAPA.CODIGOETAPA = TABCURSO.CODIGOETAPA "
                               "AND TABCURSO.CODIGOCALENDARIO = TABCALENDARIOS.CODIGOCALENDARIO "
                               "AND TABCURSO.CODIGOCURSO = TABESCOLA_CURSO.CODIGOCURSO "
                               "AND TABESCOLA_CURSO.CODIGOESCOLA = :ESCOLA ORDER BY TABCURSO.CODIGOCURSO"),
                           {{QStringLiteral("ESCOLA"), escola.CodigoEscola()}});
        for (; !c->Eof(); c->Proximo()) {
            auto vinculo = std::make_unique<TVinculoCursoEscola>();
            vinculo->SetCodigoEscola(escola.CodigoEscola());
            vinculo->SetCodigoCurso(c->Valor(0).toInt());
            vinculo->SetNomeEscola(escola.Nome());
            vinculo->SetNomeCurso(c->Valor(1).toString());
            vinculo->SetAno(c->Valor(2).toString());
            vinculo->SetPeriodoAno(EnTipoPeriodoAno::StrToTipoPeriodoAno(c->Valor(3).toString()));
            vinculo->SetCursoAtivo(Texto::MaiusculaAZ(c->Valor(4).toString().trimmed()) == QStringLiteral("SIM"));
            vinculo->SetCodigoModalidade(c->Valor(5).toInt());
            vinculo->SetCodigoEtapa(c->Valor(6).toInt());
            vinculo->SetCodigoEnsino(c->Valor(7).toInt());
            escola.VinculosCursos()->Adiciona(std::move(vinculo));
        }
    });
}

void TLigacoesEscolaTurmas::RecuperarTurmasEscola(TEscola& escola)
{
    TLGTurmas* turmas = TLGTurmas::Instancia();
    if (!turmas)
        return;
    LerSemErro([&] {
        auto c = Consultar(QStringLiteral("SELECT CODIGOTURMA FROM TABTURMA WHERE CODIGOESCOLA = :ESCOLA "
                                          "ORDER BY CODIGOTURMA"),
                           {{QStringLiteral("ESCOLA"), escola.CodigoEscola()}});
        for (; !c->Eof(); c->Proximo())
            escola.Turmas()->Adiciona(turmas->RecuperarTurma(c->Valor(0).toInt()));
    });
}

void TLigacoesEscolaTurmas::RecuperarServidoresEscola(TEscola& escola)
{
    LerSemErro([&] {
        auto c = Consultar(
            QStringLiteral("SELECT DISTINCT TABSERVIDORES.CODIGOSERVIDOR, TABSERVIDORES.NOME, "
                           "TABESCOLA_PROFESSOR.CODIGOCARGO, TABSERVIDORES.EMAIL, TABSERVIDORES.CPF, TABCARGOS.CARGO "
                           "FROM TABESCOLA_PROFESSOR, TABESCOLA, TABSERVIDORES, TABCARGOS "
                           "WHERE TABESCOLA.CODIGOESCOLA = TABESCOLA_PROFESSOR.CODIGOESCOLA "
                           "AND TABSERVIDORES.CODIGOSERVIDOR = TABESCOLA_PROFESSOR.CODIGOSERVIDOR "
                           "AND TABESCOLA_PROFESSOR.CODIGOCARGO = TABCARGOS.CODIGOCARGO "
                           "AND TABESCOLA_PROFESSOR.CODIGOESCOLA = :ESCOLA"),
            {{QStringLiteral("ESCOLA"), escola.CodigoEscola()}});
        for (; !c->Eof(); c->Proximo()) {
            auto vinculo = std::make_unique<TVinculoServidorEscola>();
            vinculo->SetCodigoEscola(escola.CodigoEscola());
            vinculo->SetCodigoServidor(c->Valor(0).toLongLong());
            vinculo->SetNomeServidor(c->Valor(1).toString());
            vinculo->SetCodigoCargo(c->Valor(2).toInt());
            vinculo->SetEmail(c->Valor(3).toString());
            vinculo->SetCpf(c->Valor(4).toString());
            const QString cargo = c->Valor(5).toString();
            vinculo->SetCargo(cargo);
            vinculo->SetTipoCargo(cargo.trimmed().isEmpty() ? EnTipoCargoEscola::NenhumTipoCargoEscola
                                                            : EnTipoCargoEscola::StrToTipoCargoEscola(cargo));
            escola.VinculosServidores()->Adiciona(std::move(vinculo));
        }
    });
}

void TLigacoesEscolaTurmas::RecuperarFuncionariosCenso(TEscola& escola)
{
    LerSemErro([&] {
        auto c = Consultar(QStringLiteral("SELECT CODIGOSERVIDOR, CODIGOCARGOCENSO, NOME FROM "
                                          "VISFUNCIONARIOSCENSOINICIAL WHERE CODIGOESCOLA = :ESCOLA "
                                          "ORDER BY CODIGOCARGOCENSO"),
                           {{QStringLiteral("ESCOLA"), escola.CodigoEscola()}});
        for (; !c->Eof(); c->Proximo()) {
            auto funcionario = std::make_unique<TFuncionarioEscola>();
            funcionario->SetCodigoEscola(escola.CodigoEscola());
            funcionario->SetCodigoServidor(c->Valor(0).toLongLong());
            funcionario->SetCodigoCargoCenso(c->Valor(1).toInt());
            funcionario->SetNome(c->Valor(2).toString());
            escola.Funcionarios()->Adiciona(std::move(funcionario));
        }
    });
}

namespace CursosEscola {

bool PersistirCursoNaEscola(const TVinculoCursoEscola& vinculo)
{
    try {
        TDataAccess dados;
        TTransacaoLogica transacao(QStringLiteral("PersistirCursoNaEscola"));
        auto p = dados.NovoProcedimento(QStringLiteral("PROCPERSISTIRESCOLACURSO"));
        p->SetParametro(QStringLiteral("INCODIGOESCOLA"), vinculo.CodigoEscola());
        p->SetParametro(QStringLiteral("INCODIGOCURSO"), vinculo.CodigoCurso());
        p->SetParametro(QStringLiteral("INCURSOATIVO"),
                        vinculo.CursoAtivo() ? QStringLiteral("SIM") : QStringLiteral("NÃO"));
        p->Executar();
        transacao.Confirmar();
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception&) {
        return false;
    }
    VelkorLog::Registra(QStringLiteral("INCLUSÃO DO VÍNCULO DO CURSO N° %1 NO REGISTRO N° %2 DE CURSOS")
                            .arg(vinculo.CodigoCurso())
                            .arg(vinculo.CodigoEscola()));
    return true;
}

bool ExcluirCursoDaEscola(int codigoEscola, int codigoCurso)
{
    try {
        TDataAccess dados;
        TTransacaoLogica transacao(QStringLiteral("ExcluirCursoDaEscola"));
        auto comando = dados.NovoSQL();
        comando->SetSQL(QStringLiteral("DELETE FROM TABESCOLA_CURSO WHERE CODIGOESCOLA = :ESCOLA "
                                       "AND CODIGOCURSO = :CURSO"));
        comando->SetParametros({{QStringLiteral("ESCOLA"), codigoEscola}, {QStringLiteral("CURSO"), codigoCurso}});
        comando->Executar();
        VelkorLog::Registra(QStringLiteral("EXCLUSÃO DO VÍNCULO DO CURSO N° %1 NO REGISTRO N° %2 DE ESCOLAS")
                                .arg(codigoCurso)
                                .arg(codigoEscola));
        transacao.Confirmar();
        return true;
    } catch (const DBConnectionException&) {
        throw;
    } catch (const Excecao& erro) {
        if (TBancoDados::EhViolacaoChaveEstrangeira(erro))
            TMensagem::Aviso(QStringLiteral("Não foi possível excluir o %1 selecionado pois existem lançamentos "
                                            "vinculados ao mesmo.")
                                 .arg(QStringLiteral("vínculo")));
        return false;
    } catch (const std::exception&) {
        return false;
    }
}

bool PossuiTurmasCurso(int codigoEscola, int codigoCurso)
{
    return Existe(QStringLiteral("SELECT FIRST 1 T.CODIGOTURMA FROM TABTURMA T JOIN TABSERIE S "
                                 "ON S.CODIGOSERIE = T.CODIGOSERIE WHERE T.CODIGOESCOLA = :ESCOLA "
                                 "AND S.CODIGOCURSO = :CURSO"),
                  {{QStringLiteral("ESCOLA"), codigoEscola}, {QStringLiteral("CURSO"), codigoCurso}});
}

bool PossuiHistoricosCurso(int codigoEscola, int codigoCurso)
{
    return Existe(QStringLiteral("SELECT FIRST 1 CODIGOHISTORICO FROM TABHISTORICO WHERE CODIGOCURSO = :CURSO "
                                 "AND CODIGOESCOLA = :ESCOLA"),
                  {{QStringLiteral("ESCOLA"), codigoEscola}, {QStringLiteral("CURSO"), codigoCurso}});
}

bool DesvincularCursoDaEscola(int codigoEscola, int codigoCurso)
{
    if (PossuiTurmasCurso(codigoEscola, codigoCurso) || PossuiHistoricosCurso(codigoEscola, codigoCurso)) {
        TMensagem::Aviso(QStringLiteral("Não é possível desvincular o curso selecionado, pois existem lançamentos "
                                        "vinculados ao mesmo."));
        return false;
    }
    return ExcluirCursoDaEscola(codigoEscola, codigoCurso);
}

}  // namespace CursosEscola

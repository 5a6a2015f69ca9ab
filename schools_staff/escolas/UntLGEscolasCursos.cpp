// TLGEscolas: the courses a school offers (TABESCOLA_CURSO) with their
// activity flag, read with the school, saved and removed at once by the
// school registration, and the checks made before a course is unlinked.
#include "UntLGEscolas.h"

#include "ClsBancoDados.h"
#include "ClsMensagem.h"
#include "ClsTexto.h"
#include "ClsTransacaoLogica.h"
#include "UntDataAccess.h"
#include "UntVelkorLog.h"

// Reads the courses linked to a school into its TEscola, saves or deletes one link, and tells
// whether a link may be removed. Each write runs in its own TTransacaoLogica, with the log line
// recorded before Confirmar. Lost connections are passed on to the caller, while other failures of
// a write become false. PodeDesvincularCurso is a separate step that ExcluirCursoDaEscola does not
// call, so the caller runs it first.
void TLGEscolas::RecuperarCursosEscola(TEscola& escola)
{
    try {
        // A course without its calendar or stage row is left out.
        auto c = Consultar(QStringLiteral("SELECT TABCURSO.CODIGOCURSO, TABCURSO.NOME, TABCALENDARIOS.ANOLETIVO, "
                                          "TABCALENDARIOS.PERIODOANO, TABESCOLA_CURSO.CURSOATIVO, "
                                          "TABCURSO.CODIGOMODALIDADE, TABCURSO.CODIGOETAPA, TABETAPA.CODIGOENSINO "
                                          "FROM TABCURSO, TABCALENDARIOS, TABESCOLA_CURSO, TABETAPA "
                                          "WHERE TABETAPA.CODIGOETAPA = TABCURSO.CODIGOETAPA "
                                          "AND TABCURSO.CODIGOCALENDARIO = TABCALENDARIOS.CODIGOCALENDARIO "
                                          "AND TABCURSO.CODIGOCURSO = TABESCOLA_CURSO.CODIGOCURSO "
                                          "AND TABESCOLA_CURSO.CODIGOESCOLA = :ESCOLA ORDER BY TABCURSO.CODIGOCURSO"),
                           {{QStringLiteral("ESCOLA"), escola.CodigoEscola()}});
        // The columns are read by position, 0 to 7, so a change to the SELECT list has to be
        // matched in the calls below.
        for (; !c->Eof(); c->Proximo()) {
            auto vinculo = std::make_unique<TVinculoCursoEscola>();
            vinculo->SetCodigoEscola(escola.CodigoEscola());
            vinculo->SetCodigoCurso(c->Valor(0).toInt());
            vinculo->SetNomeEscola(escola.Nome());
            vinculo->SetNomeCurso(c->Valor(1).toString());
            vinculo->SetAno(c->Valor(2).toString());
            vinculo->SetPeriodoAno(EnTipoPeriodoAno::StrToTipoPeriodoAno(c->Valor(3).toString()));
            // Trimmed and upper-cased before comparing, so " sim " is active; a null, NÃO or any
            // other text is inactive.
            vinculo->SetCursoAtivo(Texto::MaiusculaAZ(c->Valor(4).toString().trimmed()) == QStringLiteral("SIM"));
            vinculo->SetCodigoModalidade(c->Valor(5).toInt());
            vinculo->SetCodigoEtapa(c->Valor(6).toInt());
            vinculo->SetCodigoEnsino(c->Valor(7).toInt());
            // Ownership passes to the school's list, and vinculo must not be used after this. The
            // list is not emptied here beforehand.
            escola.VinculosCursos()->Adiciona(std::move(vinculo));
        }
    } catch (const DBConnectionException&) {
        // Handlers are tried in order, so this one has to stay above the general one for a lost
        // connection to reach the caller.
        throw;
    } catch (const std::exception& erro) {
        // Links added before the failure stay: if the fourth row fails, the school keeps three,
        // and the caller gets no error.
        qWarning("Cursos da escola lidos em parte: %s", erro.what());
    }
}

bool TLGEscolas::PersistirCursoNaEscola(const TVinculoCursoEscola& vinculo)
{
    // Cleared first so that a message found after the call belongs to this call.
    m_ultimoErro.clear();
    try {
        TTransacaoLogica transacao(QStringLiteral("PersistirCursoNaEscola"));
        // The procedure inserts the link or updates its flag.
        auto procedimento = m_dados->NovoProcedimento(QStringLiteral("PROCPERSISTIRESCOLACURSO"));
        procedimento->SetParametro(QStringLiteral("INCODIGOESCOLA"), vinculo.CodigoEscola());
        procedimento->SetParametro(QStringLiteral("INCODIGOCURSO"), vinculo.CodigoCurso());
        // The flag is stored as text, the same SIM that RecuperarCursosEscola looks for when it
        // reads the link back.
        procedimento->SetParametro(QStringLiteral("INCURSOATIVO"),
                                   vinculo.CursoAtivo() ? QStringLiteral("SIM") : QStringLiteral("NÃO"));
        // Counted before the call, so a procedure that fails is counted too.
        ++m_comandos;
        procedimento->Executar();
        // The same line for a new link and for a changed flag.
        VelkorLog::Registra(QStringLiteral("INCLUSÃO DO VÍNCULO DO CURSO N° %1 NO REGISTRO N° %2 DE CURSOS")
                                .arg(vinculo.CodigoCurso())
                                .arg(vinculo.CodigoEscola()));
        // Reached only when both the procedure and the log line went through; an exception from
        // either skips it.
        transacao.Confirmar();
        return true;
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception& erro) {
        m_ultimoErro = QString::fromUtf8(erro.what());
        return false;
    }
}

bool TLGEscolas::ExcluirCursoDaEscola(int codigoEscola, int codigoCurso)
{
    m_ultimoErro.clear();
    try {
        TTransacaoLogica transacao(QStringLiteral("ExcluirCursoDaEscola"));
        Executar(QStringLiteral("DELETE FROM TABESCOLA_CURSO WHERE CODIGOESCOLA = :ESCOLA AND CODIGOCURSO = :CURSO"),
                 {{QStringLiteral("ESCOLA"), codigoEscola}, {QStringLiteral("CURSO"), codigoCurso}});
        // Recorded inside the transaction, after the DELETE, so a refused deletion leaves no line.
        // No count of deleted rows is checked here.
        VelkorLog::Registra(QStringLiteral("EXCLUSÃO DO VÍNCULO DO CURSO N° %1 NO REGISTRO N° %2 DE ESCOLAS")
                                .arg(codigoCurso)
                                .arg(codigoEscola));
        transacao.Confirmar();
        return true;
    } catch (const DBConnectionException&) {
        throw;
    } catch (const Excecao& erro) {
        // When other records still refer to the link, the user is told at once and m_ultimoErro
        // stays empty. A false with an empty error therefore means the message was already shown;
        // with a text, the caller still has it to show.
        if (TBancoDados::EhViolacaoChaveEstrangeira(erro))
            TMensagem::Aviso(QStringLiteral("Não foi possível excluir o %1 selecionado pois existem lançamentos "
                                            "vinculados ao mesmo.")
                                 .arg(QStringLiteral("vínculo")));
        else
            m_ultimoErro = erro.Mensagem();
    } catch (const std::exception& erro) {
        m_ultimoErro = QString::fromUtf8(erro.what());
    }
    // Both non-connection handlers end here, whether or not a message was shown.
    return false;
}

// A class is tied to its course through its TABSERIE row, hence the join; one class is enough to
// answer true.
bool TLGEscolas::PossuiTurmasCurso(int codigoEscola, int codigoCurso)
{
    return !ConsultarValor(QStringLiteral("SELECT FIRST 1 T.CODIGOTURMA FROM TABTURMA T JOIN TABSERIE S "
                                          "ON S.CODIGOSERIE = T.CODIGOSERIE WHERE T.CODIGOESCOLA = :ESCOLA "
                                          "AND S.CODIGOCURSO = :CURSO"),
                           {{QStringLiteral("ESCOLA"), codigoEscola}, {QStringLiteral("CURSO"), codigoCurso}})
                .isNull();
}

// The history row names the course and the school itself, so no join is needed.
bool TLGEscolas::PossuiHistoricosCurso(int codigoEscola, int codigoCurso)
{
    return !ConsultarValor(QStringLiteral("SELECT FIRST 1 CODIGOHISTORICO FROM TABHISTORICO "
                                          "WHERE CODIGOCURSO = :CURSO AND CODIGOESCOLA = :ESCOLA"),
                           {{QStringLiteral("ESCOLA"), codigoEscola}, {QStringLiteral("CURSO"), codigoCurso}})
                .isNull();
}

bool TLGEscolas::PodeDesvincularCurso(int codigoEscola, int codigoCurso)
{
    // Either kind of record blocks the removal. The histories are queried only when no class was
    // found.
    if (!PossuiTurmasCurso(codigoEscola, codigoCurso) && !PossuiHistoricosCurso(codigoEscola, codigoCurso))
        return true;
    // The warning is shown here, so a caller that gets false needs no message of its own.
    TMensagem::Aviso(QStringLiteral("Não é possível desvincular o curso selecionado, pois existem lançamentos "
                                    "vinculados ao mesmo."));
    return false;
}

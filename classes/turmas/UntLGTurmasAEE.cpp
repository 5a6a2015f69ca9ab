// TLGTurmas: AEE classes (TABTURMASAEE) with their students, places and
// the year-end clearing.
#include "UntLGTurmas.h"
#include "UntLGTurmasExtras.h"
#include "UntLGTurmasPassos.h"

#include "ClsComandosGuardados.h"
#include "ClsTransacaoLogica.h"
#include "UntDataAccess.h"
#include "UntServicosTurmas.h"
#include "UntVelkorLog.h"

#include <functional>

using namespace ServicosTurmas;

namespace {
// The class's fields from PROCRECUPERARTURMAAEE's outputs (or a row naming
// its columns the same way).
void AplicarCamposTurmaAEE(TTurmaAEE& turma, int codigo, const std::function<QVariant(const char*)>& campo)
{
    if (campo("OUTNOME").isNull() && campo("OUTCODIGOESCOLA").isNull())
        return;
    turma.SetCodigo(codigo);
    turma.SetCodigoEscola(campo("OUTCODIGOESCOLA").toInt());
    turma.SetCodigoSerie(campo("OUTCODIGOSERIE").toInt());
    const int mediacao = campo("OUTCODIGOTIPOMEDIACAO").toInt();
    turma.SetTipoMediacao(EnTipoMediacao::Valores(mediacao >= 1 && mediacao <= 3 ? mediacao : 0));
    turma.SetNome(campo("OUTNOME").toString());
    turma.SetNomeEscola(campo("OUTNOMEESCOLA").toString());
    turma.SetTurno(EnTurno::StrToTurno(campo("OUTTURNO").toString()));
    turma.SetVagas(campo("OUTVAGAS").toInt());
    turma.SetCargaHoraria(campo("OUTCARGAHORIA").toInt());
    turma.SetHoraInicial(campo("OUTHORAINICIAL").toString());
    turma.SetMinutoInicial(campo("OUTMINUTOINICIAL").toString());
    turma.SetHoraFinal(campo("OUTHORAFINAL").toString());
    turma.SetMinutoFinal(campo("OUTMINUTOFINAL").toString());
    turma.SetEstudaDomingo(Sim(campo("OUTESTUDADOMINGO")));
    turma.SetEstudaSegunda(Sim(campo("OUTESTUDASEGUNDA")));
    turma.SetEstudaTerca(Sim(campo("OUTESTUDATERCA")));
    turma.SetEstudaQuarta(Sim(campo("OUTESTUDAQUARTA")));
    turma.SetEstudaQuinta(Sim(campo("OUTESTUDAQUINTA")));
    turma.SetEstudaSexta(Sim(campo("OUTESTUDASEXTA")));
    turma.SetEstudaSabado(Sim(campo("OUTESTUDASABADO")));
    const QVariant local = campo("OUTLOCALDIFERENCIADO");
    if (!local.isNull())
        turma.SetLocalDiferenciado(local.toInt() >= 0 && local.toInt() <= 3
                                       ? EnLocalDiferenciadoTurma::Valores(local.toInt())
                                       : EnLocalDiferenciadoTurma::LocalNaoInformado);
    turma.SetNumeroLinhaArquivoCenso(campo("OUTNUMEROLINHAARQUIVOCENSO").toInt());
    turma.SetObservacao(campo("OUTOBSERVACAO").toString());
}
}  // namespace

void TLGTurmas::LerCamposTurmaAEE(TTurmaAEE& turma, int codigo)
{
    TurmasExtras::LerCamposDoProcedimento(*m_dados, QStringLiteral("PROCRECUPERARTURMAAEE"), turma, codigo,
                                          AplicarCamposTurmaAEE);
}

std::map<int, std::unique_ptr<TTurmaAEE>> TLGTurmas::RecuperarTurmasAEEEscola(int codigoEscola)
{
    // The same text for every school: compiled once per connection.
    TComandoSQL& c = ConsultarGuardado(m_dados->GetDatabase(), TurmasExtras::ConsultaTurmasEscola("TABTURMASAEE", true),
                                       {{QStringLiteral("ESCOLA"), codigoEscola}});
    return TurmasExtras::TurmasDasLinhas<TTurmaAEE>(c, AplicarCamposTurmaAEE);
}

std::unique_ptr<TTurmaAEE> TLGTurmas::RecuperarTurmaAEE(int codigo, bool somenteDados)
{
    auto turma = std::make_unique<TTurmaAEE>();
    LerCamposTurmaAEE(*turma, codigo);
    if (somenteDados || turma->Codigo() <= 0)
        return turma;
    RecuperarAlunosTurmaAEE(*turma, false);
    RecuperarDisciplinasTurmaAEE(*turma);
    RecuperarDisciplinasProfessoresAEE(*turma);
    RecuperarProfessoresTurmaAEE(*turma);
    RecuperarAulasDadasAEE(*turma);
    return turma;
}

bool TLGTurmas::PersistirTurmaAEE(EnAcao::Valores acao, TTurmaAEE& turma)
{
    const int codigoAnterior = turma.Codigo();
    try {
        TTransacaoLogica transacao(QStringLiteral("PersistirTurmaAEE"));
        auto p = m_dados->NovoProcedimento(QStringLiteral("PROCPERSISTIRTURMAAEE"));
        const auto par = [&](const char* nome, const QVariant& valor) { p->SetParametro(QLatin1String(nome), valor); };
        par("INCODIGOTURMA", NuloSeZero(turma.Codigo()));
        par("INCODIGOESCOLA", NuloSeZero(turma.CodigoEscola()));
        par("INCODIGOSERIE", NuloSeZero(turma.CodigoSerie()));
        par("INCODIGOTIPOMEDIACAO", NuloSeZero(turma.TipoMediacao()));
        par("INNOME", NuloSeVazio(turma.Nome()));
        par("INTURNO", turma.Turno() ? QVariant(EnTurno::ToStr(turma.Turno())) : QVariant());
        par("INVAGAS", NuloSeZero(turma.Vagas()));
        par("INCARGAHORARIA", turma.CargaHoraria());
        par("INHORAINICIAL", NuloSeVazio(turma.HoraInicial()));
        par("INMINUTOINICIAL", NuloSeVazio(turma.MinutoInicial()));
        par("INHORAFINAL", NuloSeVazio(turma.HoraFinal()));
        par("INMINUTOFINAL", NuloSeVazio(turma.MinutoFinal()));
        par("INESTUDADOMINGO", SimNao(turma.EstudaDomingo()));
        par("INESTUDASEGUNDA", SimNao(turma.EstudaSegunda()));
        par("INESTUDATERCA", SimNao(turma.EstudaTerca()));
        par("INESTUDAQUARTA", SimNao(turma.EstudaQuarta()));
        par("INESTUDAQUINTA", SimNao(turma.EstudaQuinta()));
        par("INESTUDASEXTA", SimNao(turma.EstudaSexta()));
        par("INESTUDASABADO", SimNao(turma.EstudaSabado()));
        par("INLOCALDIFERENCIADO", turma.LocalDiferenciado() == EnLocalDiferenciadoTurma::LocalNaoInformado
                                       ? QVariant()
                                       : QVariant(int(turma.LocalDiferenciado())));
        par("INOBSERVACAO", NuloSeVazio(turma.Observacao()));
        p->Executar();
        turma.SetCodigo(p->Saida(QStringLiteral("OUTCODIGOTURMA")).toInt());
        for (TAlunoTurmaAEE* aluno : *turma.Alunos())
            aluno->SetCodigoTurma(turma.Codigo());
        if (!PersistirListaAlunosAEEPorTurma(turma))
            throw Excecao(QStringLiteral("Não foi possível gravar os alunos da turma."));
        transacao.Confirmar();
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception&) {
        turma.SetCodigo(codigoAnterior);
        return false;
    }
    if (acao == EnAcao::Inclusao)
        VelkorLog::RegistraInclusao(EnModulos::ModuloTurmasAEE, turma.Codigo());
    else if (acao == EnAcao::Alteracao)
        VelkorLog::RegistraAlteracao(EnModulos::ModuloTurmasAEE, turma.Codigo());
    return true;
}

bool TLGTurmas::ExcluirTurmaAEE(int codigo)
{
    return ExcluirComAviso(QStringLiteral("TURMAS"),
                           QStringLiteral("Não foi possível excluir a %1 selecionada pois existem lançamentos "
                                          "vinculados à mesma.")
                               .arg(QStringLiteral("turma de AEE")),
                           [&] {
                               auto p = m_dados->NovoProcedimento(QStringLiteral("PROCEXCLUIRTURMAAEE"));
                               p->SetParametro(QStringLiteral("INCODIGOTURMA"), codigo);
                               p->Executar();
                               VelkorLog::RegistraExclusao(EnModulos::ModuloTurmasAEE, codigo);
                           });
}

bool TLGTurmas::NomeTurmaAEEEmUso(int codigoEscola, int codigoTurma, const QString& nome)
{
    return ConsultarValor(QStringLiteral("SELECT FIRST 1 CODIGOTURMA FROM TABTURMASAEE WHERE CODIGOESCOLA = :ESCOLA "
                                         "AND NOME = :NOME AND CODIGOTURMA <> :TURMA"),
                          {{QStringLiteral("ESCOLA"), codigoEscola},
                           {QStringLiteral("NOME"), nome},
                           {QStringLiteral("TURMA"), codigoTurma}})
        .isValid();
}

bool TLGTurmas::CalcularVagasDisponiveisAEE(TTurmaAEE* turma)
{
    return TurmasExtras::CalcularVagas(
        turma, [this](int codigo) { return ContarMatriculados(QStringLiteral("PROCRECALUNOSTURMASAEE"), codigo); });
}

void TLGTurmas::RecuperarAlunosTurmaAEE(TTurmaAEE& turma, bool porNome)
{
    PassosTurmas::Tentar([&] {
        auto c = Consultar(TurmasExtras::ConsultaAlunos(QStringLiteral("PROCRECALUNOSTURMASAEE"), porNome),
                           {{QStringLiteral("TURMA"), turma.Codigo()}});
        TurmasExtras::LerAlunos<TAlunoTurmaAEE>(*c, turma,
                                            [](TAlunoTurmaAEE& aluno, int ordem) { aluno.SetOrdem(ordem); });
    });
}

bool TLGTurmas::PersistirListaAlunosAEEPorTurma(const TTurmaAEE& turma)
{
    return TurmasExtras::PersistirAlunos(QStringLiteral("PersistirListaAlunosAEEPorTurma"), turma,
                                         [this](const TAlunoTurmaAEE& aluno) { PersistirAlunoTurmaAEE(aluno); });
}

bool TLGTurmas::PersistirAlunoTurmaAEE(const TAlunoTurmaAEE& aluno)
{
    return PassosTurmas::EmTransacao(QStringLiteral("PersistirAlunoTurmaAEE"), [&] {
        auto p = m_dados->NovoProcedimento(QStringLiteral("PROCPERSISTIRALUNOTURMAAEE"));
        p->SetParametro(QStringLiteral("INCODIGOALUNOTURMA"), NuloSeZero(aluno.CodigoAlunoTurma()));
        p->SetParametro(QStringLiteral("INCODIGOTURMA"), aluno.CodigoTurma());
        p->SetParametro(QStringLiteral("INCODIGOALUNO"), aluno.CodigoAluno());
        p->SetParametro(QStringLiteral("INORDEM"), aluno.Ordem());
        p->SetParametro(QStringLiteral("INMOVIMENTO"), EnMovimentacaoAluno::ToStr(aluno.Movimento()));
        p->SetParametro(QStringLiteral("INDATAMOVIMENTO"),
                        aluno.DataMovimento().Vazia() ? QVariant() : QVariant(aluno.DataMovimento().ParaQDate()));
        p->SetParametro(QStringLiteral("INDATAMATRICULA"),
                        aluno.DataMatricula().Vazia() ? QVariant() : QVariant(aluno.DataMatricula().ParaQDate()));
        p->Executar();
        return true;
    });
}

bool TLGTurmas::ExistemTurmasAEE()
{
    try {
        return ConsultarValor(QStringLiteral("SELECT FIRST 1 1 FROM TABTURMASAEE")).isValid();
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception&) {
        return false;
    }
}

bool TLGTurmas::FinalizarTurmasAEE()
{
    try {
        TTransacaoLogica transacao(QStringLiteral("FinalizarTurmasAEE"));
        m_dados->NovoProcedimento(QStringLiteral("PROCLIMPARDADOSTURMASAEE"))->Executar();
        transacao.Confirmar();
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception&) {
        return false;
    }
    VelkorLog::Registra(QStringLiteral("FINALIZAÇÃO DAS TURMAS DE ATENDIMENTOS EDUCACIONAIS ESPECIALIZADOS"));
    return true;
}

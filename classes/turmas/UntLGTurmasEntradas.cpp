// TLGTurmas: the windows the class logic opens besides the registration
// dialogs, each inside its own logical transaction (the names are kept as
// the program has always written them, "Inteface" included), and the
// student's windows, which the student module opens for it.
#include "UntLGTurmas.h"

#include "ClsDiario.h"
#include "ClsMensagem.h"
#include "ClsTransacaoLogica.h"
#include "UntServicosTurmas.h"

// The returned text is the logical transaction name AbrirJanela opens, and an empty string tells
// it to open none. Names can't be derived from the enumerator: CadastrarAulasDadas gives
// "ExibirIntefaceCadastroAulasDadas", LancarNotasTurma gives "NotasTurma", and the AEE and Comp
// subject-teacher entries spell "Interface" in full. Keep each literal exactly as written.
QString TLGTurmas::TransacaoJanela(EnJanelaTurma janela)
{
    switch (janela) {
    case EnJanelaTurma::RemanejarAlunos: return QStringLiteral("RemanejarAlunos");
    case EnJanelaTurma::RestaurarAulas: return QStringLiteral("RestaurarAulas");
    case EnJanelaTurma::RestaurarAulasAEE: return QStringLiteral("RestaurarAulasAEE");
    case EnJanelaTurma::RestaurarAulasComplementar: return QStringLiteral("RestaurarAulasComplementar");
    case EnJanelaTurma::CadastrarAulasDadas: return QStringLiteral("ExibirIntefaceCadastroAulasDadas");
    case EnJanelaTurma::CadastrarAulasDadasAEE: return QStringLiteral("ExibirIntefaceCadastroAulasDadasAEE");
    case EnJanelaTurma::CadastrarAulasDadasComp: return QStringLiteral("ExibirIntefaceCadastroAulasDadasComp");
    case EnJanelaTurma::ReconfigurarDisciplinaTurma: return QStringLiteral("ReconfigurarDisciplinaTurma");
    case EnJanelaTurma::CadastrarOutroProfessor: return QStringLiteral("ExibirIntefaceCadastroOutroProfessor");
    case EnJanelaTurma::CadastrarAEEProfessor: return QStringLiteral("ExibirIntefaceCadastroAEEProfessor");
    case EnJanelaTurma::CadastrarCompProfessor: return QStringLiteral("ExibirIntefaceCadastroCompProfessor");
    case EnJanelaTurma::CadastrarDisciplinaProfessor: return QStringLiteral("TurmaDisciplinaProfessor");
    case EnJanelaTurma::CadastrarAEEDisciplinaProfessor:
        return QStringLiteral("ExibirInterfaceCadastroAEEDisciplinaProfessor");
    case EnJanelaTurma::CadastrarCompDisciplinaProfessor:
        return QStringLiteral("ExibirInterfaceCadastroCompDisciplinaProfessor");
    // Deliberately empty: the activity window runs without a logical transaction of its own.
    case EnJanelaTurma::CadastrarAtividade: return QString();
    case EnJanelaTurma::LancarNotasTurma: return QStringLiteral("NotasTurma");
    }
    // Reached only by a value with no case above. A new enumerator left out of the switch would
    // therefore open its window with no transaction instead of failing.
    return QString();
}

// The class windows below all open through here. The context is taken by non-const reference
// because it also carries answers back: LancarNotasTurma reads Reabrir from it after the call.
// With no window service registered it throws Excecao before any transaction is started.
bool TLGTurmas::AbrirJanela(EnJanelaTurma janela, TContextoJanela& contexto)
{
    // The local shared_ptr keeps the service alive for as long as the window is open.
    const std::shared_ptr<IJanelasTurmas> janelas = ServicosTurmas::Janelas();
    if (!janelas)
        throw Excecao(QStringLiteral("Esta janela de turmas não está disponível nesta versão do sistema."));
    const QString nome = TransacaoJanela(janela);
    if (nome.isEmpty())
        return janelas->Abrir(janela, contexto);
    // The scope rolls the name back on every way out but OK, an exception
    // from the window included: no name stays held once it closes.
    TTransacaoLogica transacao(nome);
    const bool confirmado = janelas->Abrir(janela, contexto);
    // Confirming must wait for the window's answer; on false the scope is left unconfirmed and its
    // destructor undoes it.
    if (confirmado)
        transacao.Confirmar();
    return confirmado;
}

// Reads the class anew from its code and makes it the loaded class while the window is open, so
// code that consults m_turmaCarregada sees the same object as the window.
bool TLGTurmas::RemanejarAlunos(int codigoTurma)
{
    std::unique_ptr<TTurmaRegular> turma = RecuperarTurma(codigoTurma);
    // Taken after RecuperarTurma, so what is put back later is the value the field holds once that
    // call has returned.
    TTurmaRegular* anterior = m_turmaCarregada;
    // The guard holds a reference to the field and restores it on return or exception alike. It is
    // declared after turma, so it is destroyed first, and m_turmaCarregada never points at a class
    // already freed.
    struct TRestaurar {
        TTurmaRegular*& Carregada;
        TTurmaRegular* Anterior;
        ~TRestaurar() { Carregada = Anterior; }
    } restaurar{m_turmaCarregada, anterior};
    m_turmaCarregada = turma.get();
    TContextoJanela contexto;
    contexto.Turma = turma.get();
    return AbrirJanela(EnJanelaTurma::RemanejarAlunos, contexto);
}

namespace {
// Starts a context with only the grade level set; callers add the class and lists their window
// needs.
TContextoJanela Contexto(TSerie* serie)
{
    TContextoJanela contexto;
    contexto.Serie = serie;
    return contexto;
}
}  // namespace

bool TLGTurmas::RestaurarAulas(TSerie* serie, TTurmaRegular& turma)
{
    TContextoJanela c = Contexto(serie);
    c.Turma = &turma;
    c.Vinculos = turma.DisciplinasProfessores();
    return AbrirJanela(EnJanelaTurma::RestaurarAulas, c);
}

bool TLGTurmas::RestaurarAulasAEE(TSerie* serie, TTurmaAEE& turma)
{
    TContextoJanela c = Contexto(serie);
    c.TurmaAEE = &turma;
    c.Vinculos = turma.DisciplinasProfessores();
    return AbrirJanela(EnJanelaTurma::RestaurarAulasAEE, c);
}

bool TLGTurmas::RestaurarAulasComplementar(TSerie* serie, TTurmaComplementar& turma)
{
    TContextoJanela c = Contexto(serie);
    c.TurmaComplementar = &turma;
    c.Vinculos = turma.DisciplinasProfessores();
    return AbrirJanela(EnJanelaTurma::RestaurarAulasComplementar, c);
}

// The class supplies its own list of given lessons, while the caller chooses the periods and the
// subject. The AEE and complementary versions differ only in which class field they fill and which
// window they name.
bool TLGTurmas::CadastrarAulasDadas(TSerie* serie, TTurmaRegular& turma, TListaPeriodosLetivos* periodos,
                                    TDisciplina* disciplina)
{
    TContextoJanela c = Contexto(serie);
    c.Turma = &turma;
    c.Periodos = periodos;
    c.Disciplina = disciplina;
    c.AulasDadas = turma.AulasDadas();
    return AbrirJanela(EnJanelaTurma::CadastrarAulasDadas, c);
}

bool TLGTurmas::CadastrarAulasDadasAEE(TSerie* serie, TTurmaAEE& turma, TListaPeriodosLetivos* periodos,
                                       TDisciplina* disciplina)
{
    TContextoJanela c = Contexto(serie);
    c.TurmaAEE = &turma;
    c.Periodos = periodos;
    c.Disciplina = disciplina;
    c.AulasDadas = turma.AulasDadas();
    return AbrirJanela(EnJanelaTurma::CadastrarAulasDadasAEE, c);
}

bool TLGTurmas::CadastrarAulasDadasComp(TSerie* serie, TTurmaComplementar& turma, TListaPeriodosLetivos* periodos,
                                        TDisciplina* disciplina)
{
    TContextoJanela c = Contexto(serie);
    c.TurmaComplementar = &turma;
    c.Periodos = periodos;
    c.Disciplina = disciplina;
    c.AulasDadas = turma.AulasDadas();
    return AbrirJanela(EnJanelaTurma::CadastrarAulasDadasComp, c);
}

// Takes the lists directly and sets no class field in the context, so it isn't tied to one kind of
// class.
bool TLGTurmas::ReconfigurarDisciplinaTurma(TSerie* serie, TListaDisciplinasProfessores& vinculos,
                                            TListaAulasDadas& aulasDadas)
{
    TContextoJanela c = Contexto(serie);
    c.Vinculos = &vinculos;
    c.AulasDadas = &aulasDadas;
    return AbrirJanela(EnJanelaTurma::ReconfigurarDisciplinaTurma, c);
}

bool TLGTurmas::CadastrarOutroProfessor(TTurmaRegular& turma)
{
    TContextoJanela c;
    c.Turma = &turma;
    return AbrirJanela(EnJanelaTurma::CadastrarOutroProfessor, c);
}

bool TLGTurmas::CadastrarAEEProfessor(TTurmaAEE& turma)
{
    TContextoJanela c;
    c.TurmaAEE = &turma;
    return AbrirJanela(EnJanelaTurma::CadastrarAEEProfessor, c);
}

bool TLGTurmas::CadastrarCompProfessor(TTurmaComplementar& turma)
{
    TContextoJanela c;
    c.TurmaComplementar = &turma;
    return AbrirJanela(EnJanelaTurma::CadastrarCompProfessor, c);
}

// The action travels in the context, so adding, changing and viewing share one window and one
// transaction name, "TurmaDisciplinaProfessor".
bool TLGTurmas::CadastrarDisciplinaProfessor(EnAcao::Valores acao, TTurmaRegular& turma, TDisciplinaProfessor* vinculo)
{
    TContextoJanela c;
    c.Acao = acao;
    c.Turma = &turma;
    c.Vinculo = vinculo;
    return AbrirJanela(EnJanelaTurma::CadastrarDisciplinaProfessor, c);
}

bool TLGTurmas::CadastrarAEEDisciplinaProfessor(EnAcao::Valores acao, TTurmaAEE& turma, TDisciplinaProfessor* vinculo)
{
    TContextoJanela c;
    c.Acao = acao;
    c.TurmaAEE = &turma;
    c.Vinculo = vinculo;
    return AbrirJanela(EnJanelaTurma::CadastrarAEEDisciplinaProfessor, c);
}

bool TLGTurmas::CadastrarCompDisciplinaProfessor(EnAcao::Valores acao, TTurmaComplementar& turma,
                                                 TDisciplinaProfessor* vinculo)
{
    TContextoJanela c;
    c.Acao = acao;
    c.TurmaComplementar = &turma;
    c.Vinculo = vinculo;
    return AbrirJanela(EnJanelaTurma::CadastrarCompDisciplinaProfessor, c);
}

bool TLGTurmas::AlterarDisciplinaProfessor(TTurmaRegular& turma, TDisciplinaProfessor* vinculo)
{
    return CadastrarDisciplinaProfessor(EnAcao::Alteracao, turma, vinculo);
}

bool TLGTurmas::VisualizarDisciplinaProfessor(TTurmaRegular& turma, TDisciplinaProfessor* vinculo)
{
    return CadastrarDisciplinaProfessor(EnAcao::Visualizacao, turma, vinculo);
}

// TransacaoJanela gives no name for this window, so its answer comes straight back with nothing to
// confirm or roll back here.
bool TLGTurmas::CadastrarAtividade(TAtividadeTurmaComplementar& atividade, EnAcao::Valores acao)
{
    TContextoJanela c;
    c.Acao = acao;
    c.Atividade = &atividade;
    return AbrirJanela(EnJanelaTurma::CadastrarAtividade, c);
}

// Returns false without a message when the data has no diary or the diary has no class.
bool TLGTurmas::LancarNotasTurma(const TDadosDiario& diario)
{
    if (!diario.Diario || !diario.Diario->Turma())
        return false;
    const TSerie* serie = diario.Diario->Serie();
    // A diary without a grade level passes course code 0. The null class makes the other overload
    // read it by code.
    return LancarNotasTurma(diario.Diario->Turma()->Codigo(), serie ? serie->CodigoCurso() : 0, nullptr, &diario);
}

bool TLGTurmas::LancarNotasTurma(int codigoTurma, int codigoCurso, TTurmaRegular* turma, const TDadosDiario* diario)
{
    // Owns the class only when it is read here, and keeps it alive across every reopening. A class
    // given by the caller is used as it is, and codigoTurma is then ignored.
    std::unique_ptr<TTurmaRegular> lida;
    if (!turma) {
        lida = RecuperarTurma(codigoTurma);
        turma = lida.get();
    }
    bool primeira = true;
    bool confirmada = false;
    // A window that asks to be reopened opens again in a loop, never by
    // calling itself.
    for (;;) {
        // A fresh context on each pass keeps a Reabrir set by the previous window from carrying
        // over. Each pass also has its own transaction, finished before the next window opens.
        TContextoJanela c;
        c.Turma = turma;
        c.CodigoCurso = codigoCurso;
        c.Diario = diario;
        const bool ok = AbrirJanela(EnJanelaTurma::LancarNotasTurma, c);
        // Only the first answer is returned: OK with Reabrir followed by a cancel still gives
        // true, since the first pass was already confirmed. A cancel on the first pass gives false
        // at once.
        if (primeira)
            confirmada = ok;
        primeira = false;
        if (!ok || !c.Reabrir)
            return confirmada;
    }
}

// ----- the student's windows, which the student module answers -----

bool TLGTurmas::CadastrarAluno(EnAcao::Valores acao, qint64 codigoAluno)
{
    const std::shared_ptr<IAlunosTurmas> alunos = ServicosTurmas::Alunos();
    // Unlike AbrirJanela, an absent service here shows a message and returns false, so callers
    // need not expect an exception for it.
    if (!alunos) {
        TMensagem::Informacao(QStringLiteral("O cadastro de alunos não está disponível nesta versão do sistema."));
        return false;
    }
    return alunos->CadastrarAluno(acao, codigoAluno);
}

bool TLGTurmas::LancarNotasAluno(TAluno* aluno, qint64 codigoAluno)
{
    const std::shared_ptr<IAlunosTurmas> alunos = ServicosTurmas::Alunos();
    if (!alunos) {
        TMensagem::Informacao(
            QStringLiteral("O lançamento de notas do aluno não está disponível nesta versão do sistema."));
        return false;
    }
    // Both the student and the code are handed on unchecked, and no logical transaction is opened
    // on this side.
    return alunos->LancarNotasAluno(aluno, codigoAluno);
}

// TUICadastroTurmas: the pages of what belongs to a saved class (students,
// teachers, lessons given) and the tool buttons. Each change is saved at
// once through the class logic, inside the dialog's unit of work.
#include "UntUICadastroTurmas.h"

#include "ClsAluno.h"
#include "ClsAlunoTurma.h"
#include "ClsAulaDada.h"
#include "ClsDisciplina.h"
#include "ClsListaAlunos.h"
#include "ClsMensagem.h"
#include "ClsSerie.h"
#include "ClsTransacaoLogica.h"
#include "ClsTurmaRegular.h"
#include "EnumMovimentacaoAluno.h"
#include "EnumTiposEnumerados.h"
#include "IntImpressaoAlunosTurma.h"
#include "UntLGControleAcesso.h"
#include "UntLGTurmas.h"
#include "UntPaginasTurmas.h"
#include "UntVelkorLog.h"
#include "ui_UntUICadastroTurmas.h"

#include <QKeyEvent>
#include <QScopeGuard>

namespace {

// Fills the student, teacher and lesson pages and answers their buttons. Handlers mostly check
// that their button is enabled, let the class logic do the work or open a window, and then list
// the page again from m_turma or from lists read anew. The enabled state of BtnAplicarOrdemAlunos
// doubles as the flag of a student order not yet saved, which printing, grades and transfers
// consult first. The workload label and m_turma must carry the same total, because
// ControlesParaEntidade reads the label back.
const QString kConfirmarNaPagina = QStringLiteral("Tem certeza que deseja %1 '%2'?");
// Ends in a line break so that the question joined to it starts on its own line.
const QString kOrdemPendente = QStringLiteral("A ordenação dos alunos na turma ainda não foi aplicada. \n");

// Without an access control instance the answer is no, so the controls that depend on it stay
// disabled.
bool PermissaoNoModulo(EnModulos::Valores modulo, const QString& acao)
{
    const TLGControleAcesso* acesso = TLGControleAcesso::Instancia();
    return acesso && acesso->TemPermissao(modulo, acao);
}

bool PermissaoEmTurmas(const QString& acao)
{
    return PermissaoNoModulo(EnModulos::ModuloTurmas, acao);
}

// "Movimento na turma": a student of the class (or of none now) shows the
// movement of his stay here; one now in another class shows how he left,
// with the class he went to then (not the one he is in now, a year later),
// or, when the closed year ended his stay, that end; other movements leave
// the cell empty.
QString MovimentoNaTurma(TLGTurmas& logica, int codigoTurma, const TAluno& aluno,
                         EnMovimentacaoAluno::Valores movimento)
{
    using namespace EnMovimentacaoAluno;
    // For class 12, a student now in 12 or in none gets the plain movement text, while one now in
    // 15 goes on to the switch. A cancelled enrolment is shown plainly wherever the student is.
    if (aluno.CodigoTurma() == codigoTurma || aluno.CodigoTurma() <= 0 || movimento == MovimentoDesmatriculado)
        return ToStr(movimento);
    switch (movimento) {
    case MovimentoRemanejado:
    case MovimentoTransferido:
    case MovimentoAvancado:
    case MovimentoClassificado:
    case MovimentoReclassificado: {
        // Both the link and its destination may be missing, so either case gives null and leads to
        // the fallback below.
        const TMovimentacaoAluno* destino = aluno.AlunoTurma() ? aluno.AlunoTurma()->MovimentacaoDestino() : nullptr;
        // The recorded destination wins when its code is positive; otherwise the name of the
        // student's present class is looked up.
        const QString turma = destino && destino->CodigoMovimentacao() > 0
                                  ? destino->NomeTurmaRegular()
                                  : logica.RecuperarNomeTurma(int(aluno.CodigoTurma()));
        return ToStr(movimento) + QStringLiteral(" P/ ") + turma;
    }
    default: return QString();
    }
}

// Gives -1 when nothing is current, which callers must test before using it as an index.
int LinhaSelecionada(const QTreeWidget* lista)
{
    QTreeWidgetItem* item = lista->currentItem();
    return item ? lista->indexOfTopLevelItem(item) : -1;
}

}  // namespace

// ----- students -----

void TUICadastroTurmas::CarregarAlunos()
{
    // The two lists serve different callers: AplicarOrdemAlunos compares against m_alunosTurma,
    // while printing and the time conflict test use m_alunosMatriculados. They are read together
    // so that both show the same state. The false asks for the usual order; BtnOrdenarClick passes
    // true to get the names sorted.
    m_alunosTurma = m_logica.RecuperarAlunosTurma(m_turma.Codigo(), false);
    m_alunosMatriculados = m_logica.RecuperarAlunosMatriculados(m_turma.Codigo(), false);
    PreencherAlunos(m_alunosTurma.get());
}

// Null is treated as an empty list. The rows copy what they show, so the caller may drop the list
// afterwards. This method disables controls when there are no students but does not enable them
// again; HabilitarAlunos does that for most of them, so it has to run after this.
void TUICadastroTurmas::PreencherAlunos(const TListaAlunos* alunos)
{
    m_ui->LstAlunos->clear();
    int matriculados = 0;
    const int linhas = alunos ? alunos->Quantidade() : 0;
    for (int i = 0; i < linhas; ++i) {
        const TAluno* aluno = alunos->Item(i);
        const TAlunoTurma* vinculo = aluno->AlunoTurma();
        // A student without a link gets the enum's zero value instead of a null dereference.
        EnMovimentacaoAluno::Valores movimento = vinculo ? vinculo->Movimento() : EnMovimentacaoAluno::Valores{};
        // Promoted and retained students are still the class's enrolled ones.
        if (movimento == EnMovimentacaoAluno::MovimentoPromovido || movimento == EnMovimentacaoAluno::MovimentoRetido)
            movimento = EnMovimentacaoAluno::MovimentoMatriculado;
        // The movement was already mapped above, so text and count agree. With one enrolled, one
        // promoted and one transferred student, the totals read 3 rows and 2 enrolled.
        const QString texto = MovimentoNaTurma(m_logica, m_turma.Codigo(), *aluno, movimento);
        if (movimento == EnMovimentacaoAluno::MovimentoMatriculado)
            ++matriculados;
        // Passing the tree as parent appends the row and gives the tree ownership of it.
        auto* item = new QTreeWidgetItem(m_ui->LstAlunos,
                                         {QString::number(i + 1), QString::number(aluno->CodigoAluno()),
                                          aluno->NomeExibicao(), aluno->DataNascimento().Formatar(),
                                          vinculo ? vinculo->DataMatricula().Formatar() : QString(), texto});
        // The handlers find the student through this stored number, not through the text of a
        // column.
        item->setData(0, Qt::UserRole, aluno->CodigoAluno());
    }
    // HabilitarFerramentas compares this text with "0" to learn whether there are students, so it
    // must stay a bare number.
    m_ui->LblTotalAlunos->setText(QString::number(linhas));
    m_ui->LblTotalAlunosTurma->setText(QString::number(matriculados));
    if (linhas == 0)
        for (QWidget* controle : {static_cast<QWidget*>(m_ui->LstAlunos), static_cast<QWidget*>(m_ui->BtnOrdenar),
                                  static_cast<QWidget*>(m_ui->BtnMoverAcima), static_cast<QWidget*>(m_ui->BtnMoverAbaixo),
                                  static_cast<QWidget*>(m_ui->BtnAplicarOrdemAlunos),
                                  static_cast<QWidget*>(m_ui->BtnImprimirAlunos),
                                  static_cast<QWidget*>(m_ui->BtnRemanejarAlunos),
                                  static_cast<QWidget*>(m_ui->BtnVisualizarAlunos)})
            controle->setEnabled(false);
}

// With no rows, or a class that is not open, the controls keep the state they had.
// BtnAplicarOrdemAlunos is left out on purpose of its role as a flag: enabling it here would
// announce a pending order that does not exist.
void TUICadastroTurmas::HabilitarAlunos()
{
    if (m_ui->LstAlunos->topLevelItemCount() == 0 || m_situacao != EnSituacaoTurma::TurmaEmAberta)
        return;
    const bool pode = PermissaoEmTurmas(QStringLiteral("Alunos"));
    for (QWidget* controle : {m_ui->BtnVisualizarAlunos, m_ui->BtnImprimirAlunos, m_ui->BtnOrdenar,
                              m_ui->BtnMoverAcima, m_ui->BtnMoverAbaixo})
        controle->setEnabled(pode);
}

// Moves the selected row by an offset, on screen only; AplicarOrdemAlunos saves the result. From
// the first row, an offset of -1 gives -1 and is ignored.
void TUICadastroTurmas::MoverAluno(int deslocamento)
{
    QTreeWidget* lista = m_ui->LstAlunos;
    const int linha = LinhaSelecionada(lista);
    const int destino = linha + deslocamento;
    // The test of linha is needed besides that of destino: with no selection, -1 plus 1 gives 0,
    // which looks like a valid target.
    if (Visualizacao() || lista->topLevelItemCount() < 2 || linha < 0 || destino < 0 ||
        destino >= lista->topLevelItemCount())
        return;
    // The numbers stay where they are: they still read 1 to n.
    QTreeWidgetItem* item = lista->takeTopLevelItem(linha);
    // Taking the row out did not delete it, so it has to go back in. In A, B, C, moving B down
    // leaves A, C, and inserting at 2 gives A, C, B.
    lista->insertTopLevelItem(destino, item);
    for (int i = 0; i < lista->topLevelItemCount(); ++i)
        lista->topLevelItem(i)->setText(0, QString::number(i + 1));
    // Taking a row out disturbs the selection; restoring it lets the same student be moved again
    // at once.
    lista->setCurrentItem(item);
    lista->scrollToItem(item);
    lista->setFocus();
    m_ui->BtnAplicarOrdemAlunos->setEnabled(true);
}

// Shows the students by name without replacing m_alunosTurma, which still holds the saved
// positions that AplicarOrdemAlunos compares with. Nothing is saved yet, so the order is flagged
// as pending.
void TUICadastroTurmas::BtnOrdenarClick()
{
    const std::unique_ptr<TListaAlunos> porNome = m_logica.RecuperarAlunosTurma(m_turma.Codigo(), true);
    PreencherAlunos(porNome.get());
    m_ui->BtnAplicarOrdemAlunos->setEnabled(true);
}

// Saves the order on screen, row by row, and returns true only if all of it went through. On a
// failure the button stays enabled, so the order still counts as pending.
bool TUICadastroTurmas::AplicarOrdemAlunos()
{
    TTransacaoLogica transacao(QStringLiteral("AplicarOrdemAlunos"));
    for (int i = 0; i < m_ui->LstAlunos->topLevelItemCount(); ++i) {
        const int numero = i + 1;
        const qint64 codigo = m_ui->LstAlunos->topLevelItem(i)->data(0, Qt::UserRole).toLongLong();
        const TAluno* aluno = m_alunosTurma ? m_alunosTurma->ObterPorCodigo(codigo) : nullptr;
        // Only moved students are written. If saved positions 1, 2, 3 have the last two swapped,
        // row 1 is skipped and rows 2 and 3 are saved. A student or link not found is sent
        // regardless.
        if (aluno && aluno->AlunoTurma() && aluno->AlunoTurma()->OrdemTurma() == numero)
            continue;
        if (!m_logica.ReordenarAlunoNaTurma(codigo, m_turma.Codigo(), QStringLiteral("TABALUNOSTURMAS"), numero)) {
            TMensagem::FalhaAoSalvar(QStringLiteral("aplicar a ordenação nos alunos da turma"));
            return false;
        }
    }
    // Reached only after the last row was accepted; the failure return above leaves without
    // confirming.
    transacao.Confirmar();
    m_ui->BtnAplicarOrdemAlunos->setEnabled(false);
    // The new positions must be read back, or the next comparison would use the old ones and skip
    // the wrong rows.
    CarregarAlunos();
    return true;
}

// True means the caller may go on: nothing was pending, or the order was saved. Refusing the
// question and failing to save both give false.
bool TUICadastroTurmas::ResolverOrdemPendente(const QString& pergunta)
{
    if (!m_ui->BtnAplicarOrdemAlunos->isEnabled())
        return true;
    if (!TMensagem::Confirmacao(kOrdemPendente + pergunta))
        return false;
    return AplicarOrdemAlunos();
}

void TUICadastroTurmas::BtnImprimirAlunosClick()
{
    if (m_ui->LstAlunos->topLevelItemCount() == 0)
        return;
    // Unlike ResolverOrdemPendente, a refusal here does not stop the work: the list is printed
    // with the saved order. After a yes, AplicarOrdemAlunos has read m_alunosMatriculados again,
    // so the print shows the new one.
    if (m_ui->BtnAplicarOrdemAlunos->isEnabled() &&
        TMensagem::Confirmacao(kOrdemPendente + QStringLiteral("Deseja aplicar a ordenação atual antes de imprimir?")))
        AplicarOrdemAlunos();
    if (m_alunosMatriculados)
        ImpressaoAlunosTurma::ImprimirTurmaRegular(m_turma, *m_alunosMatriculados);
}

void TUICadastroTurmas::BtnVisualizarAlunosClick()
{
    const int linha = LinhaSelecionada(m_ui->LstAlunos);
    if (linha < 0 || !m_ui->BtnVisualizarAlunos->isEnabled())
        return;
    m_logica.CadastrarAluno(EnAcao::Visualizacao,
                            m_ui->LstAlunos->topLevelItem(linha)->data(0, Qt::UserRole).toLongLong());
}

void TUICadastroTurmas::LstAlunosDblClick()
{
    // The permission is asked again because HabilitarAlunos returns before checking it when the
    // class is not open, so the button's state alone does not prove it.
    if (m_ui->BtnVisualizarAlunos->isEnabled() && PermissaoEmTurmas(QStringLiteral("Alunos")))
        BtnVisualizarAlunosClick();
}

// ----- teachers -----

void TUICadastroTurmas::BloquearProfessores()
{
    // The casts give buttons and lists one common type, which the braced list needs for the loop.
    for (QWidget* controle : {static_cast<QWidget*>(m_ui->BtnAlterarDiscProfessor),
                              static_cast<QWidget*>(m_ui->BtnExcluirDiscProfessor),
                              static_cast<QWidget*>(m_ui->LstOutrosProfissionais),
                              static_cast<QWidget*>(m_ui->BtnIncluirProfissional),
                              static_cast<QWidget*>(m_ui->BtnExcluirProfissional)})
        controle->setEnabled(false);
    // Viewing a teacher's link is left available only when the dialog itself was opened to view.
    m_ui->BtnVisualizarDiscProfessor->setEnabled(Visualizacao());
}

// Acts only while an open class is being changed; in other cases the controls keep their state.
// Without the permission it goes through BloquearProfessores, which settles the view button as
// well.
void TUICadastroTurmas::HabilitarProfessores()
{
    if (Acao() != EnAcao::Alteracao || m_situacao != EnSituacaoTurma::TurmaEmAberta)
        return;
    if (!PermissaoEmTurmas(QStringLiteral("Professores"))) {
        BloquearProfessores();
        return;
    }
    for (QWidget* controle : {static_cast<QWidget*>(m_ui->BtnAlterarDiscProfessor),
                              static_cast<QWidget*>(m_ui->BtnVisualizarDiscProfessor),
                              static_cast<QWidget*>(m_ui->BtnExcluirDiscProfessor),
                              static_cast<QWidget*>(m_ui->LstOutrosProfissionais),
                              static_cast<QWidget*>(m_ui->BtnIncluirProfissional),
                              static_cast<QWidget*>(m_ui->BtnExcluirProfissional)})
        controle->setEnabled(true);
}

// Lists what m_turma holds and reads nothing itself, so the links must be up to date in m_turma
// first.
void TUICadastroTurmas::PreencherDocentes()
{
    PaginasTurmas::ListarDocentes(m_ui->LstDocentes, *m_turma.DisciplinasProfessores());
}

void TUICadastroTurmas::PreencherOutrosProfissionais()
{
    PaginasTurmas::ListarOutrosProfissionais(m_ui->LstOutrosProfissionais, *m_turma.Professores());
}

TDisciplinaProfessor* TUICadastroTurmas::VinculoSelecionado() const
{
    const QTreeWidgetItem* item = m_ui->LstDocentes->currentItem();
    // The first column has to hold the discipline code, as the link is looked up by it. Callers
    // test the result for null, which also covers no selection.
    return item ? m_turma.DisciplinasProfessores()->PorCodigoDisciplina(item->text(0).toInt()) : nullptr;
}

void TUICadastroTurmas::BtnAlterarDiscProfessorClick()
{
    TDisciplinaProfessor* vinculo = VinculoSelecionado();
    if (!m_ui->BtnAlterarDiscProfessor->isEnabled() || !vinculo)
        return;
    // The window receives m_turma, so what was typed but not saved is copied into it first.
    ControlesParaEntidade();
    m_logica.AlterarDisciplinaProfessor(m_turma, vinculo);
    PreencherDocentes();
    // A change of teachers can affect whether the mediation may be edited, so the lock is worked
    // out again after the links are listed.
    AtualizarBloqueioMediacao();
}

void TUICadastroTurmas::BtnVisualizarDiscProfessorClick()
{
    if (TDisciplinaProfessor* vinculo = VinculoSelecionado(); vinculo && m_ui->BtnVisualizarDiscProfessor->isEnabled())
        m_logica.VisualizarDisciplinaProfessor(m_turma, vinculo);
}

void TUICadastroTurmas::BtnExcluirDiscProfessorClick()
{
    TDisciplinaProfessor* vinculo = VinculoSelecionado();
    // A link without a teacher has a code of 0 or less and nothing to remove, so no question is
    // asked.
    if (!m_ui->BtnExcluirDiscProfessor->isEnabled() || !vinculo || vinculo->CodigoProfessor() <= 0)
        return;
    if (!PaginasTurmas::ConfirmarRemocaoProfessor(*vinculo))
        return;
    // The page is refreshed only after a successful removal; on failure the rows stay as they
    // were.
    if (m_logica.RemoverProfessorDisciplina(m_turma, *vinculo)) {
        PreencherDocentes();
        AtualizarBloqueioMediacao();
    }
}

void TUICadastroTurmas::BtnIncluirProfissionalClick()
{
    if (!m_ui->BtnIncluirProfissional->isEnabled())
        return;
    // As with the discipline links, the class is brought up to date from the controls before the
    // window gets it.
    ControlesParaEntidade();
    m_logica.CadastrarOutroProfessor(m_turma);
    PreencherOutrosProfissionais();
}

void TUICadastroTurmas::BtnExcluirProfissionalClick()
{
    const int linha = LinhaSelecionada(m_ui->LstOutrosProfissionais);
    // The row number is used as the index in Professores, so the page must list them in the same
    // order and without gaps. The upper limit guards against a list shorter than the page.
    if (!m_ui->BtnExcluirProfissional->isEnabled() || linha < 0 || linha >= m_turma.Professores()->Quantidade())
        return;
    TVinculoProfessorTurma* vinculo = m_turma.Professores()->Item(linha);
    if (!TMensagem::Confirmacao(kConfirmarNaPagina.arg(QStringLiteral("remover da turma o profissional"), vinculo->NomeProfessor()),
                                Dialogos::BotaoNao))
        return;
    // The stored link goes first and the one in memory follows only on success, so a failure
    // leaves both in place. Listing again keeps row numbers and indexes aligned.
    if (m_logica.ExcluirTurmaProfessor(*vinculo)) {
        m_turma.Professores()->Remover(vinculo);
        PreencherOutrosProfissionais();
    }
}

// ----- lessons given -----

void TUICadastroTurmas::MontarAulasDadas()
{
    m_ui->LblTituloAulasDadas->setText(PaginasTurmas::TituloAulasDadas(m_serie.get()));
    // The normal periods are kept between calls and looked for again only while missing or empty.
    // A class not yet saved, with code 0, has none to read, so the pointer may still be null
    // below.
    if (m_turma.Codigo() > 0 && (!m_periodosNormais || m_periodosNormais->Vazia())) {
        if (m_turma.PeriodosLetivos()->Vazia())
            m_logica.RecuperarPeriodosLetivosTurma(&m_turma);
        m_periodosNormais = m_turma.PeriodosLetivos()->FiltraPorTipo(EnTipoPeriodoLetivo::Normal);
    }
    const int soma = PaginasTurmas::ListarAulasDadas(m_ui->LstAulasDadas, m_turma.Codigo() > 0,
                                                     *m_turma.DisciplinasProfessores(), *m_turma.AulasDadas(),
                                                     m_periodosNormais.get());
    // The sum of the page is only an input: the series and the lessons given also take part in the
    // total.
    const int total = TotalCargaHoraria(m_serie.get(), soma, *m_turma.AulasDadas());
    m_ui->LblTotalCargaHoraria->setText(QString::number(total));
    m_ui->LblUnidadeCargaHoraria->setText(PaginasTurmas::UnidadeCargaHoraria(m_serie.get()));
    // Label and class receive the same number, so a later ControlesParaEntidade does not bring
    // back an old total.
    m_turma.SetCargaHoraria(total);
}

// Like the teachers' page, this leaves the buttons alone unless an open class is being changed;
// then the permission both enables and disables them.
void TUICadastroTurmas::HabilitarAulas()
{
    if (Acao() != EnAcao::Alteracao || m_situacao != EnSituacaoTurma::TurmaEmAberta)
        return;
    const bool pode = PermissaoEmTurmas(QStringLiteral("Aulas dadas"));
    for (QWidget* controle : {m_ui->BtnAlterarAulas, m_ui->BtnExcluirAulas, m_ui->BtnRestaurarAulas})
        controle->setEnabled(pode);
}

void TUICadastroTurmas::BtnAlterarAulasClick()
{
    const QTreeWidgetItem* item = m_ui->LstAulasDadas->currentItem();
    if (!m_ui->BtnAlterarAulas->isEnabled() || !item)
        return;
    const int codigo = item->text(0).toInt();
    TDisciplina* disciplina = m_turma.Disciplinas()->DisciplinaPorCodigo(codigo);
    // A link whose discipline the class did not read still gets its lessons.
    TDisciplina avulsa;
    // The stand-by object gets its code and name from the row. It lives on the stack, so the
    // pointer passed on is valid only until this handler ends.
    if (!disciplina) {
        avulsa.SetCodigo(codigo);
        avulsa.SetNome(item->text(1));
        disciplina = &avulsa;
    }
    m_logica.CadastrarAulasDadas(m_serie.get(), m_turma, m_periodosNormais.get(), disciplina);
    // The lessons are saved before the page is built again, and this happens however the window
    // was closed, since no result is taken from it.
    AplicarAulasDadas();
    MontarAulasDadas();
}

void TUICadastroTurmas::BtnExcluirAulasClick()
{
    const QTreeWidgetItem* item = m_ui->LstAulasDadas->currentItem();
    if (!m_ui->BtnExcluirAulas->isEnabled() || !item)
        return;
    if (!TMensagem::Confirmacao(kConfirmarNaPagina.arg(QStringLiteral("remover as aulas dadas da disciplina"), item->text(1)),
                                Dialogos::BotaoNao))
        return;
    // This changes the lessons held in m_turma; AplicarAulasDadas below is what saves them.
    PaginasTurmas::ZerarAulasDisciplina(*m_turma.AulasDadas(), item->text(0).toInt(), m_periodosNormais.get());
    AplicarAulasDadas();
    MontarAulasDadas();
}

void TUICadastroTurmas::BtnRestaurarAulasClick()
{
    // All of these are used further down: the series supplies the periods to choose from, the
    // links take part in the restoring and the number of normal periods is passed to it.
    if (!m_ui->BtnRestaurarAulas->isEnabled() || !m_serie || m_turma.DisciplinasProfessores()->Vazia() ||
        !m_periodosNormais || m_periodosNormais->Vazia())
        return;
    m_turma.Disciplinas()->Limpar();
    m_logica.RecuperarDisciplinasTurma(m_turma);
    // Marks are the way the choice comes back from the window. Those left on the disciplines or
    // periods by an earlier run would be picked up again by the filters below.
    for (TDisciplina* d : *m_turma.Disciplinas())
        d->SetMarcada(false);
    for (TPeriodoLetivo* p : *m_serie->ListaPeriodosLetivos())
        p->SetSelecionado(false);
    // Leaving here keeps the lessons untouched, though the disciplines were already read again and
    // all marks cleared.
    if (!m_logica.RestaurarAulas(m_serie.get(), m_turma))
        return;
    // The two filtered lists belong to this handler and hold just what was marked in the window.
    const std::unique_ptr<TListaPeriodosLetivos> periodos = m_serie->ListaPeriodosLetivos()->FiltraMarcados();
    const std::unique_ptr<TListaDisciplina> disciplinas = m_turma.Disciplinas()->FiltraMarcadas();
    PaginasTurmas::RestaurarAulas(*m_serie, periodos.get(), disciplinas.get(), m_periodosNormais->Quantidade(),
                                  m_turma.Codigo(), *m_turma.AulasDadas(), *m_turma.DisciplinasProfessores());
    AplicarAulasDadas();
    MontarAulasDadas();
}

// Saves the lessons and links through the two callbacks, then the workload that follows from them.
// If the first part returns false, label, class and stored workload all keep their earlier total.
void TUICadastroTurmas::AplicarAulasDadas()
{
    if (!PaginasTurmas::SalvarAulasEVinculos(
            *m_turma.AulasDadas(), *m_turma.DisciplinasProfessores(),
            [this] { return m_logica.PersistirListaAulasDadasTurma(m_turma); },
            [this](const TDisciplinaProfessor& v) { return m_logica.PersistirTurmaDisciplinaProfessor(v); }))
        return;
    // The sum comes from the lessons in memory, not from the page, because callers rebuild the
    // page only after this.
    const int total = TotalCargaHoraria(m_serie.get(), m_turma.AulasDadas()->Total(), *m_turma.AulasDadas());
    m_ui->LblTotalCargaHoraria->setText(QString::number(total));
    m_turma.SetCargaHoraria(total);
    // The label and m_turma already carry the new total at this point; a failure here shows the
    // message and skips the log entry.
    if (!m_logica.AlterarCargaHorariaTurma(m_turma.Codigo(), total)) {
        TMensagem::FalhaAoSalvar(QStringLiteral("alterar as aulas dadas da turma"));
        return;
    }
    VelkorLog::Registra(QStringLiteral("APLICAÇÃO DAS AULAS DADAS NO REGISTRO N° %1 DE TURMAS REGULARES")
                            .arg(m_turma.Codigo()));
}

void TUICadastroTurmas::BtnReconfigurarClick()
{
    if (!m_ui->BtnReconfigurar->isEnabled() || m_turma.Codigo() <= 0)
        return;
    // Grades already entered block the operation before anything is changed, since Configurar
    // replaces the links, disciplines and lessons they relate to.
    if (m_logica.PossuiNotasLancadas(m_turma.Codigo())) {
        TMensagem::Aviso(QStringLiteral("Não é permitida a reconfiguração das disciplinas na turma que possui alunos "
                                        "com notas no ano letivo."));
        return;
    }
    // Configurar goes first because it empties and reads again the lists that the next three calls
    // show, save and total.
    Configurar();
    PreencherDocentes();
    AplicarAulasDadas();
    MontarAulasDadas();
}

// Works out the new links and lessons in memory, saves the links and then reads everything back.
// Without a series it does nothing.
void TUICadastroTurmas::Configurar()
{
    if (!m_serie)
        return;
    m_logica.ReconfigurarDisciplinaTurma(m_serie.get(), *m_turma.DisciplinasProfessores(), *m_turma.AulasDadas());
    m_logica.PersistirListaDisciplinasProfessores(m_turma);
    // The lists may be emptied only after the save above, which takes the links from m_turma;
    // earlier, the new ones would be lost. The reads below then start from empty lists.
    m_turma.DisciplinasProfessores()->Limpar();
    m_turma.Disciplinas()->Limpar();
    m_turma.AulasDadas()->Limpar();
    m_logica.RecuperarDisciplinasProfessores(m_turma);
    m_logica.RecuperarDisciplinasTurma(m_turma);
    m_logica.RecuperarAulasDadas(m_turma);
}

// ----- tools -----

void TUICadastroTurmas::HabilitarFerramentas()
{
    // Relies on the label PreencherAlunos writes, so the student page has to be filled before this
    // runs.
    const bool comAlunos = m_ui->LblTotalAlunos->text() != QLatin1String("0");
    const bool ferramentas = PermissaoEmTurmas(QStringLiteral("Ferramentas")) && comAlunos;
    // Two permissions must agree: the general one for tools in the classes module and the one for
    // this tool in its own module.
    m_ui->BtnLancarNotas->setEnabled(ferramentas &&
                                     PermissaoNoModulo(EnModulos::ModuloFerramentas, QStringLiteral("Lançar notas e aulas dadas")));
    m_ui->BtnRemanejarAlunos->setEnabled(ferramentas &&
                                         PermissaoNoModulo(EnModulos::ModuloFerramentas, QStringLiteral("Remanejar alunos")));
}

void TUICadastroTurmas::BtnLancarNotasClick()
{
    // The button is tested first, so a disabled one does not raise the question about the order.
    if (!m_ui->BtnLancarNotas->isEnabled() ||
        !ResolverOrdemPendente(QStringLiteral("Deseja aplicar a ordenação atual?")))
        return;
    // What was saved so far is kept whatever the dialog's end; the unit of
    // work goes on afterwards, also when the grade window fails.
    m_logica.ConfirmarTransacao();
    // The new unit of work starts when this handler ends, so the reloads below still run before
    // it. The early return above comes before the confirmation and leaves the current unit as it
    // was.
    const auto reiniciar = qScopeGuard([this] { m_logica.IniciarTransacao(); });
    m_logica.LancarNotasTurma(m_turma.Codigo(), m_serie ? m_serie->CodigoCurso() : 0, &m_turma);
    // The students are reloaded before HabilitarAlunos, which looks at the row count. The lessons
    // page is rebuilt too, because this tool also deals with lessons given.
    CarregarAlunos();
    HabilitarAlunos();
    MontarAulasDadas();
}

void TUICadastroTurmas::BtnRemanejarAlunosClick()
{
    if (!m_ui->BtnRemanejarAlunos->isEnabled() || m_ui->LstAlunos->topLevelItemCount() == 0 ||
        !ResolverOrdemPendente(QStringLiteral("Deseja aplicar a ordenação atual?")))
        return;
    // At least one student must still be open; if the list of codes is empty there is nobody to
    // transfer and the window is not opened.
    if (m_logica.ListarCodigosAlunosPorSituacao(m_turma.Codigo(), EnSituacaoAluno::AlunoEmAberto).isEmpty()) {
        TMensagem::Informacao(QStringLiteral("Não é possível realizar a operação, pois todos os alunos da turma já "
                                             "estão finalizados."));
        return;
    }
    m_logica.RemanejarAlunos(m_turma.Codigo());
    // If the transfer emptied the class, the reload disables the student controls, this button
    // included, and HabilitarAlunos then leaves them so.
    CarregarAlunos();
    HabilitarAlunos();
}

// ----- keys -----

void TUICadastroTurmas::keyPressEvent(QKeyEvent* evento)
{
    QWidget* pagina = m_ui->PgcDadosGerais->currentWidget();
    const bool aulas = pagina == m_ui->TabAulasDadas;
    // Both levels are tested because the inner tab keeps its current page even while the outer one
    // shows something else.
    const bool docentes = pagina == m_ui->TabProfessores && m_ui->PgcProfessores->currentWidget() == m_ui->TabDocentes;
    const bool outros =
        pagina == m_ui->TabProfessores && m_ui->PgcProfessores->currentWidget() == m_ui->TabOutrosProfissionais;
    // Each entry ties a page to a key and a button. The same key can serve several pages, as A
    // does for lessons and teachers, because at most one of the page conditions is true at a time.
    if (PaginasTurmas::ExecutarAtalho(evento, {{pagina == m_ui->TabAlunos, true, Qt::Key_S, m_ui->BtnVisualizarAlunos},
                                               {aulas, true, Qt::Key_A, m_ui->BtnAlterarAulas},
                                               {aulas, false, Qt::Key_Delete, m_ui->BtnExcluirAulas},
                                               {docentes, true, Qt::Key_A, m_ui->BtnAlterarDiscProfessor},
                                               {docentes, true, Qt::Key_S, m_ui->BtnVisualizarDiscProfessor},
                                               {docentes, false, Qt::Key_Delete, m_ui->BtnExcluirDiscProfessor},
                                               {outros, true, Qt::Key_I, m_ui->BtnIncluirProfissional},
                                               {outros, false, Qt::Key_Delete, m_ui->BtnExcluirProfissional}}))
        return;
    // Keys not handled above go on to the base dialog, so its own shortcuts keep working; a
    // handled one stops at the return.
    TUICadastro::keyPressEvent(evento);
}

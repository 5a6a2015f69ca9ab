// TUICadastroTurmasExtras: the students, teachers and lessons-given pages of
// a saved AEE or complementary class. Each change is saved at once through
// the class logic, inside the dialog's unit of work.
#include "UntUICadastroTurmasExtras.h"

#include "ClsAulaDada.h"
#include "ClsDisciplinaProfessor.h"
#include "ClsListaDisciplina.h"
#include "ClsListaPeriodoLetivo.h"
#include "ClsMensagem.h"
#include "ClsSerie.h"
#include "ClsVinculoProfessorTurma.h"
#include "UntLGControleAcesso.h"
#include "UntLGTurmas.h"
#include "UntPaginasTurmas.h"
#include "UntUICadastroTurmas.h"
#include "UntVelkorLog.h"
#include "ui_UntUICadastroTurmasExtras.h"

namespace {

// Both markers are filled by one arg(a, b) call, which replaces them in a single pass, so a name
// that happens to contain "%1" is left as it is.
const QString kPergunta = QStringLiteral("Tem certeza que deseja %1 '%2'?");

bool PermissaoTurmas(const QString& acao)
{
    // With no access-control instance the answer is no, so the controls that ask for a permission
    // stay disabled.
    const TLGControleAcesso* acesso = TLGControleAcesso::Instancia();
    return acesso && acesso->TemPermissao(EnModulos::ModuloTurmas, acao);
}

int Linha(const QTreeWidget* lista)
{
    // Gives -1 when nothing is current, which the callers test before using the row as an index.
    QTreeWidgetItem* item = lista->currentItem();
    return item ? lista->indexOfTopLevelItem(item) : -1;
}

}  // namespace

// ----- students -----

void TUICadastroTurmasExtras::ListarAlunos()
{
    QTreeWidget* lista = m_ui->LstAlunos;
    // Clearing deletes the items and loses the current row. Code that needs the selection
    // afterwards has to note it before calling, as MoverAlunoSelecionado does.
    lista->clear();
    int matriculados = 0;
    const QList<TAlunoLinha> alunos = Alunos();
    for (int i = 0; i < alunos.size(); ++i) {
        const TAlunoLinha& a = alunos.at(i);
        // Passing the list as parent inserts the item and makes the list its owner. The first
        // column is the position in Alunos(), counted from 1, not a stored number.
        auto* item = new QTreeWidgetItem(lista, {QString::number(i + 1), QString::number(a.Codigo), a.Nome,
                                                 a.Nascimento.Formatar(), a.Matricula.Formatar(),
                                                 EnMovimentacaoAluno::ToStr(a.Movimento)});
        // The code is also kept as data, so the other methods read it as a 64-bit number without
        // parsing the text of a column.
        item->setData(0, Qt::UserRole, a.Codigo);
        if (a.Movimento == EnMovimentacaoAluno::MovimentoMatriculado)
            ++matriculados;
    }
    // Two different totals: every row, and the rows whose movement is MovimentoMatriculado. With
    // 30 rows of which 28 have that movement, the labels show 30 and 28.
    m_ui->LblTotalAlunos->setText(QString::number(alunos.size()));
    m_ui->LblTotalAlunosTurma->setText(QString::number(matriculados));
}

void TUICadastroTurmasExtras::BloquearAlunos()
{
    // This method just turns things off, and just for an empty list; HabilitarAlunos is the one
    // that turns the buttons on. The casts below give the braces one common type, since the tree
    // and the buttons differ.
    if (m_ui->LstAlunos->topLevelItemCount() > 0)
        return;
    for (QWidget* controle : {static_cast<QWidget*>(m_ui->LstAlunos), static_cast<QWidget*>(m_ui->BtnOrdenar),
                              static_cast<QWidget*>(m_ui->BtnMoverAcima), static_cast<QWidget*>(m_ui->BtnMoverAbaixo),
                              static_cast<QWidget*>(m_ui->BtnImprimirAlunos),
                              static_cast<QWidget*>(m_ui->BtnVisualizarAlunos)})
        controle->setEnabled(false);
}

void TUICadastroTurmasExtras::HabilitarAlunos()
{
    // An empty list or view mode leaves the states as they were set before, by BloquearAlunos or
    // EntidadeParaControles.
    if (m_ui->LstAlunos->topLevelItemCount() == 0 || Visualizacao())
        return;
    const bool pode = PermissaoTurmas(QStringLiteral("Alunos"));
    // Without the permission the five buttons go off, but the list itself is not touched and can
    // still be read.
    for (QWidget* controle : {m_ui->BtnVisualizarAlunos, m_ui->BtnImprimirAlunos, m_ui->BtnOrdenar,
                              m_ui->BtnMoverAcima, m_ui->BtnMoverAbaixo})
        controle->setEnabled(pode);
}

void TUICadastroTurmasExtras::MoverAlunoSelecionado(int direcao)
{
    QTreeWidget* lista = m_ui->LstAlunos;
    const int linha = Linha(lista);
    if (Visualizacao() || linha < 0 || lista->topLevelItemCount() < 2)
        return;
    // The code is noted before ListarAlunos deletes the items. The student is then found again by
    // code and not by row arithmetic, so the selection follows wherever MoverAluno put it, and
    // repeated clicks keep moving the same student.
    const qint64 codigo = lista->topLevelItem(linha)->data(0, Qt::UserRole).toLongLong();
    if (!MoverAluno(codigo, direcao))
        return;
    ListarAlunos();
    for (int i = 0; i < lista->topLevelItemCount(); ++i)
        if (lista->topLevelItem(i)->data(0, Qt::UserRole).toLongLong() == codigo) {
            lista->setCurrentItem(lista->topLevelItem(i));
            lista->scrollToItem(lista->topLevelItem(i));
        }
    lista->setFocus();
}

void TUICadastroTurmasExtras::BtnVisualizarAlunosClick()
{
    const int linha = Linha(m_ui->LstAlunos);
    if (linha < 0 || !m_ui->BtnVisualizarAlunos->isEnabled())
        return;
    m_logica.CadastrarAluno(EnAcao::Visualizacao,
                            m_ui->LstAlunos->topLevelItem(linha)->data(0, Qt::UserRole).toLongLong());
}

void TUICadastroTurmasExtras::LstAlunosDblClick()
{
    // In view mode the button is usable by anyone; the double-click still
    // asks for the students permission.
    if (m_ui->BtnVisualizarAlunos->isEnabled() && PermissaoTurmas(QStringLiteral("Alunos")))
        BtnVisualizarAlunosClick();
}

void TUICadastroTurmasExtras::BtnImprimirAlunosClick()
{
    if (m_ui->LstAlunos->topLevelItemCount() == 0)
        return;
    ImprimirAlunos();
}

void TUICadastroTurmasExtras::BtnOrdenarClick()
{
    // The order matters: the numbers come from the order in the list, so sorting precedes
    // numbering, and the page is redrawn last from the result.
    OrdenarAlunosPorNome();
    NumerarAlunos();
    ListarAlunos();
}

// ----- teachers -----

void TUICadastroTurmasExtras::ListarDocentes()
{
    PaginasTurmas::ListarDocentes(m_ui->LstDocentes, Vinculos());
}

void TUICadastroTurmasExtras::ListarOutrosProfissionais()
{
    PaginasTurmas::ListarOutrosProfissionais(m_ui->LstOutrosProfissionais, Profissionais());
}

void TUICadastroTurmasExtras::BloquearProfessores()
{
    // LstDocentes is left out, so the teachers can still be selected; in view mode that selection
    // is what the view button needs.
    for (QWidget* controle : {static_cast<QWidget*>(m_ui->BtnAlterarDiscProfessor),
                              static_cast<QWidget*>(m_ui->BtnExcluirDiscProfessor),
                              static_cast<QWidget*>(m_ui->LstOutrosProfissionais),
                              static_cast<QWidget*>(m_ui->BtnIncluirProfissional),
                              static_cast<QWidget*>(m_ui->BtnExcluirProfissional)})
        controle->setEnabled(false);
    // On in view mode, off otherwise. While editing without the permission, viewing is therefore
    // blocked along with changing.
    m_ui->BtnVisualizarDiscProfessor->setEnabled(Visualizacao());
}

void TUICadastroTurmasExtras::HabilitarProfessores()
{
    // New classes and view mode keep the states EntidadeParaControles gave them. While editing,
    // the permission is asked again on each call, so a page change picks up its current value.
    if (Acao() != EnAcao::Alteracao)
        return;
    if (!PermissaoTurmas(QStringLiteral("Professores"))) {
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

TDisciplinaProfessor* TUICadastroTurmasExtras::VinculoSelecionado() const
{
    // The first column holds the discipline code, which leads from the row to the link. The
    // pointer comes from Vinculos(), so it must not be kept across ReconfigurarDisciplinas, which
    // empties that list.
    const QTreeWidgetItem* item = m_ui->LstDocentes->currentItem();
    return item ? Vinculos().PorCodigoDisciplina(item->text(0).toInt()) : nullptr;
}

void TUICadastroTurmasExtras::BtnAlterarDiscProfessorClick()
{
    TDisciplinaProfessor* vinculo = VinculoSelecionado();
    if (!m_ui->BtnAlterarDiscProfessor->isEnabled() || !vinculo)
        return;
    // The window saves the class's links: what was typed goes with them.
    ControlesParaEntidade();
    AbrirVinculo(Acao(), vinculo);
    // The list is redrawn whatever the window answered, so it shows the link as it now stands.
    ListarDocentes();
}

void TUICadastroTurmasExtras::BtnVisualizarDiscProfessorClick()
{
    // Viewing changes nothing, so the typed fields are not collected first and the list is not
    // redrawn.
    if (TDisciplinaProfessor* vinculo = VinculoSelecionado(); vinculo && m_ui->BtnVisualizarDiscProfessor->isEnabled())
        AbrirVinculo(EnAcao::Visualizacao, vinculo);
}

void TUICadastroTurmasExtras::BtnExcluirDiscProfessorClick()
{
    TDisciplinaProfessor* vinculo = VinculoSelecionado();
    // A link with no teacher has a code of 0 or less; there is nothing to remove, so the question
    // is not asked.
    if (!m_ui->BtnExcluirDiscProfessor->isEnabled() || !vinculo || vinculo->CodigoProfessor() <= 0)
        return;
    if (!PaginasTurmas::ConfirmarRemocaoProfessor(*vinculo))
        return;
    if (RemoverProfessor(*vinculo))
        ListarDocentes();
}

void TUICadastroTurmasExtras::BtnIncluirProfissionalClick()
{
    if (!m_ui->BtnIncluirProfissional->isEnabled())
        return;
    AbrirProfissional();
    ListarOutrosProfissionais();
}

void TUICadastroTurmasExtras::BtnExcluirProfissionalClick()
{
    const int linha = Linha(m_ui->LstOutrosProfissionais);
    // The row is used as an index into Profissionais(), so the list must show the links in that
    // same order. The upper bound covers a list with more rows than the collection.
    if (!m_ui->BtnExcluirProfissional->isEnabled() || linha < 0 || linha >= Profissionais().Quantidade())
        return;
    TVinculoProfessorTurma* vinculo = Profissionais().Item(linha);
    if (!TMensagem::Confirmacao(kPergunta.arg(QStringLiteral("remover da turma o professor"), vinculo->NomeProfessor()),
                                Dialogos::BotaoNao))
        return;
    // The link leaves the collection after the deletion succeeds; on failure both the collection
    // and the list stay as they were. Redrawing at once keeps rows and indexes matched, and
    // vinculo is not used after Remover.
    if (ExcluirProfissional(*vinculo)) {
        Profissionais().Remover(vinculo);
        ListarOutrosProfissionais();
    }
}

// ----- lessons given -----

void TUICadastroTurmasExtras::AtualizarTituloAulasDadas()
{
    // m_serie may be null here: a new class has no series until one is found.
    m_ui->LblTituloAulasDadas->setText(PaginasTurmas::TituloAulasDadas(m_serie.get()));
}

void TUICadastroTurmasExtras::ListarAulasDadas()
{
    const bool salva = CodigoTurma() > 0;
    // The periods are fetched on the first listing of a saved class and then kept; an empty result
    // is tried again next time. CopiarPeriodos goes before the filter, which reads
    // PeriodosTurma().
    if (salva && (!m_periodosNormais || m_periodosNormais->Vazia())) {
        CopiarPeriodos();
        m_periodosNormais = PeriodosTurma().FiltraPorTipo(EnTipoPeriodoLetivo::Normal);
    }
    // Filling the list also returns the sum of lessons, from which the workload is made, so each
    // listing refreshes the total too.
    ExibirCargaHoraria(
        PaginasTurmas::ListarAulasDadas(m_ui->LstAulasDadas, salva, Vinculos(), Aulas(), m_periodosNormais.get()));
}

void TUICadastroTurmasExtras::ExibirCargaHoraria(int soma)
{
    const int total = TUICadastroTurmas::TotalCargaHoraria(m_serie.get(), soma, Aulas());
    m_ui->LblTotalCargaHoraria->setText(QString::number(total));
    // Just the workload changes: the rest is read and written back as the class holds it. Fields
    // typed but not yet collected by ControlesParaEntidade are neither saved nor lost.
    TDados dados = LerDados();
    dados.CargaHoraria = total;
    GravarDados(dados);
}

void TUICadastroTurmasExtras::HabilitarAulas()
{
    if (Acao() != EnAcao::Alteracao)
        return;
    // BtnReconfigurar is not in this set, so this permission does not govern it.
    const bool pode = PermissaoTurmas(QStringLiteral("Aulas dadas"));
    for (QWidget* controle : {m_ui->BtnAlterarAulas, m_ui->BtnExcluirAulas, m_ui->BtnRestaurarAulas})
        controle->setEnabled(pode);
}

void TUICadastroTurmasExtras::AplicarAulasDadas()
{
    // Without links there is nothing to save, and neither the total nor the log is touched.
    if (Vinculos().Vazia())
        return;
    // The helper gets the saving steps as callbacks, so each kind of class saves through its own
    // overrides. A false answer stops here, before the new total and the log line.
    if (!PaginasTurmas::SalvarAulasEVinculos(Aulas(), Vinculos(), [this] { return SalvarAulas(); },
                                             [this](const TDisciplinaProfessor& v) { return SalvarVinculo(v); }))
        return;
    ExibirCargaHoraria(Aulas().Total());
    // arg fills the number before the ending is joined. For class 15 with the ending " DE TURMAS
    // DE AEE" the line ends in "N° 15 DE TURMAS DE AEE".
    VelkorLog::Registra(QStringLiteral("APLICAÇÃO DAS AULAS DADAS NO REGISTRO N° %1").arg(CodigoTurma()) + TipoTurmaLog());
}

void TUICadastroTurmasExtras::BtnAlterarAulasClick()
{
    const QTreeWidgetItem* item = m_ui->LstAulasDadas->currentItem();
    if (!m_ui->BtnAlterarAulas->isEnabled() || !item)
        return;
    const int codigo = item->text(0).toInt();
    TDisciplina* disciplina = Disciplinas().DisciplinaPorCodigo(codigo);
    // A link whose discipline the class did not read still gets its lessons.
    TDisciplina avulsa;
    if (!disciplina) {
        // avulsa lives on this method's stack, so AbrirAulas must be done with the pointer when it
        // returns. Code and name come from the row, which is still valid because the list is
        // redrawn last.
        avulsa.SetCodigo(codigo);
        avulsa.SetNome(item->text(1));
        disciplina = &avulsa;
    }
    AbrirAulas(disciplina);
    AplicarAulasDadas();
    ListarAulasDadas();
}

void TUICadastroTurmasExtras::BtnExcluirAulasClick()
{
    const QTreeWidgetItem* item = m_ui->LstAulasDadas->currentItem();
    if (!m_ui->BtnExcluirAulas->isEnabled() || !item)
        return;
    if (!TMensagem::Confirmacao(kPergunta.arg(QStringLiteral("remover as aulas dadas da disciplina"), item->text(1)),
                                Dialogos::BotaoNao))
        return;
    // This works on Aulas(); AplicarAulasDadas then does the saving. The row's code is read before
    // ListarAulasDadas clears the list and deletes item.
    PaginasTurmas::ZerarAulasDisciplina(Aulas(), item->text(0).toInt(), m_periodosNormais.get());
    AplicarAulasDadas();
    ListarAulasDadas();
}

void TUICadastroTurmasExtras::BtnRestaurarAulasClick()
{
    // Everything tested here is used below: the series gives the periods to choose from, and
    // m_periodosNormais gives the count passed to RestaurarAulas.
    if (!m_ui->BtnRestaurarAulas->isEnabled() || !m_serie || Disciplinas().Vazia() || !m_periodosNormais ||
        m_periodosNormais->Vazia())
        return;
    Disciplinas().Limpar();
    RecarregarDisciplinas();
    // Marks on disciplines and periods carry the user's choice out of the restore window. They are
    // cleared first so that a choice from an earlier opening is not restored again.
    for (TDisciplina* d : Disciplinas())
        d->SetMarcada(false);
    for (TPeriodoLetivo* p : *m_serie->ListaPeriodosLetivos())
        p->SetSelecionado(false);
    // Leaving here changes no lessons, though the disciplines have been reloaded and the marks
    // cleared.
    if (!AbrirRestauracao())
        return;
    // These are the periods of the series, chosen in the window, while m_periodosNormais holds
    // those of the class. Both filtered lists last until the method ends.
    const std::unique_ptr<TListaPeriodosLetivos> periodos = m_serie->ListaPeriodosLetivos()->FiltraMarcados();
    const std::unique_ptr<TListaDisciplina> disciplinas = Disciplinas().FiltraMarcadas();
    PaginasTurmas::RestaurarAulas(*m_serie, periodos.get(), disciplinas.get(), m_periodosNormais->Quantidade(),
                                  CodigoTurma(), Aulas(), Vinculos());
    AplicarAulasDadas();
    ListarAulasDadas();
}

void TUICadastroTurmasExtras::ReconfigurarDisciplinas()
{
    if (!m_serie)
        return;
    // Changes the links and lessons in memory to suit the series. SalvarVinculos must follow
    // before the lists are emptied, or the new configuration would be thrown away with them.
    m_logica.ReconfigurarDisciplinaTurma(m_serie.get(), Vinculos(), Aulas());
    SalvarVinculos();
    Vinculos().Limpar();
    Disciplinas().Limpar();
    Aulas().Limpar();
    // The three lists are filled again from what was saved, so pointers to their former items must
    // not be used after this method.
    RecarregarVinculos();
    RecarregarDisciplinas();
    RecarregarAulas();
}

void TUICadastroTurmasExtras::BtnReconfigurarClick()
{
    if (!m_ui->BtnReconfigurar->isEnabled() || CodigoTurma() <= 0)
        return;
    ReconfigurarDisciplinas();
    // The redraw is done here because ReconfigurarDisciplinas leaves it to its callers;
    // EntidadeParaControles fills the same lists itself right after its own call.
    ListarDocentes();
    ListarAulasDadas();
}

// The course dialog's lists: the wording of its results, its grading
// concepts, its knowledge areas and its series, each changed through its own
// dialog and shown again after it.
#include "UntUICadastroCursos.h"
#include "UntUICadastroCursosInterno.h"

#include "ClsCurso.h"
#include "ClsItemVinculoEscola.h"
#include "ClsMensagem.h"
#include "UntExcecoes.h"
#include "UntLGCursos.h"
#include "ui_UntUICadastroCursos.h"

using CadastroCursos::NovaLinha;

namespace {
// The current row of a list; -1 when none.
int LinhaSelecionada(const QTreeWidget* lista)
{
    // No current row gives -1, which callers treat as nothing to do. A row number found here is
    // also used as the index in the course's own list, so it suits only the lists that show one
    // row per item in the same order; the knowledge areas use ItemDaLinha instead.
    QTreeWidgetItem* item = lista->currentItem();
    return item ? lista->indexOfTopLevelItem(item) : -1;
}
}  // namespace

// --- the lists

void TUICadastroCursos::ListarResultados()
{
    // Clearing deletes the old row objects, so a row pointer must not be kept across a refresh.
    m_ui->LstResultados->clear();
    TListaResultadosCurso* resultados = m_curso->ListaResultadosCurso();
    for (int i = 0; i < resultados->Quantidade(); ++i) {
        const TResultadoCurso* r = resultados->Item(i);
        // Row i must stay result i: BtnAlterarResultadosClick takes the row number straight to
        // ListaResultadosCurso, so skipping or reordering rows would open the wrong result.
        NovaLinha(m_ui->LstResultados, {QString::number(r->CodigoResultado()), EnResultado::ToStr(r->Resultado()),
                                        r->DescricaoResultado(), r->TextoDocumento()});
    }
}

void TUICadastroCursos::ListarConceitos()
{
    m_ui->LstConceitos->clear();
    TListaConceitos* conceitos = m_curso->ListaConceitos();
    for (int i = 0; i < conceitos->Quantidade(); ++i) {
        const TConceito* c = conceitos->Item(i);
        // The same one-to-one order holds here, since both changing and deleting a concept find it
        // by its row number.
        NovaLinha(m_ui->LstConceitos, {QString::number(c->CodigoConceito()), c->Conceito(), c->Descricao()});
    }
}

void TUICadastroCursos::ListarAreas()
{
    m_ui->LstAreaConhecimento->clear();
    TListaItensAreaConhecimento* itens = m_curso->ListaAreasConhecimento();
    for (int i = 0; i < itens->Quantidade(); ++i) {
        const TItemAreaConhecimento* item = itens->Item(i);
        // An area marked for deletion stays in the course's list but gets no row, so row numbers
        // and list indexes can drift apart.
        if (item->Acoes().Contem(EnAcao::Exclusao))
            continue;
        QTreeWidgetItem* linha =
            NovaLinha(m_ui->LstAreaConhecimento, {item->NomeAreaConhecimento(), item->NomeItemAreaConhecimento()});
        // The list index travels with the row. With three items and the second marked for
        // deletion, rows 0 and 1 carry 0 and 2, and ItemDaLinha still reaches the right item.
        linha->setData(0, Qt::UserRole, i);
    }
}

void TUICadastroCursos::BtnAlterarResultadosClick()
{
    const int linha = LinhaSelecionada(m_ui->LstResultados);
    // The button's state is tested here too, so a call that does not come from a click obeys the
    // same permission.
    if (!m_ui->BtnAlterarResultados->isEnabled() || linha < 0)
        return;
    m_logica.AbrirResultadoCurso(EnAcao::Alteracao, m_curso->ListaResultadosCurso()->Item(linha), *m_curso, this);
    // Redrawn whatever the outcome, as AbrirResultadoCurso's result is not looked at.
    ListarResultados();
}

void TUICadastroCursos::BtnIncluirConceitosClick()
{
    if (!m_ui->BtnIncluirConceitos->isEnabled())
        return;
    // There is no concept yet, hence the null; the course goes along as the one that will receive
    // it.
    m_logica.AbrirConceito(EnAcao::Inclusao, nullptr, *m_curso, this);
    ListarConceitos();
}

void TUICadastroCursos::BtnAlterarConceitosClick()
{
    const int linha = LinhaSelecionada(m_ui->LstConceitos);
    if (!m_ui->BtnAlterarConceitos->isEnabled() || linha < 0)
        return;
    m_logica.AbrirConceito(EnAcao::Alteracao, m_curso->ListaConceitos()->Item(linha), *m_curso, this);
    ListarConceitos();
}

void TUICadastroCursos::BtnExcluirConceitosClick()
{
    const int linha = LinhaSelecionada(m_ui->LstConceitos);
    if (!m_ui->BtnExcluirConceitos->isEnabled() || linha < 0)
        return;
    TConceito* conceito = m_curso->ListaConceitos()->Item(linha);
    // Both arguments go into one arg call, which replaces them in a single pass; a concept whose
    // own text contains "%1" is therefore shown as it is.
    if (!TMensagem::Confirmacao(QStringLiteral("Tem certeza que deseja %1 '%2'?")
                                    .arg(QStringLiteral("excluir o conceito"), conceito->Conceito()),
                                Dialogos::BotaoNao))
        return;
    // The deletion by code comes first and the course's list is touched only when it succeeds; on
    // failure the concept and its row stay. The pointer must not be used after RemoverConceito.
    if (m_logica.ExcluirConceito(conceito->CodigoConceito())) {
        m_logica.RemoverConceito(conceito, *m_curso);
        ListarConceitos();
    }
}

namespace {
// Finds the area behind the current row through the index ListarAreas stored in it. Null means no
// row is current or the index no longer fits the list, and every caller must test for it.
TItemAreaConhecimento* ItemDaLinha(TCurso* curso, const QTreeWidget* lista)
{
    const QTreeWidgetItem* linha = lista->currentItem();
    if (!linha)
        return nullptr;
    const int indice = linha->data(0, Qt::UserRole).toInt();
    TListaItensAreaConhecimento* itens = curso->ListaAreasConhecimento();
    return indice >= 0 && indice < itens->Quantidade() ? itens->Item(indice) : nullptr;
}
}  // namespace

void TUICadastroCursos::BtnIncluirAreaConhecimentoClick()
{
    // The && order matters: a disabled button never opens the dialog, and the rows are rebuilt
    // only when the logic reports a change.
    if (m_ui->BtnIncluirAreaConhecimento->isEnabled() && m_logica.IncluirAreaConhecimento(this))
        ListarAreas();
}

void TUICadastroCursos::BtnAlterarAreaConhecimentoClick()
{
    TItemAreaConhecimento* item = ItemDaLinha(m_curso, m_ui->LstAreaConhecimento);
    if (item && m_ui->BtnAlterarAreaConhecimento->isEnabled() && m_logica.AlterarAreaConhecimento(item, this))
        ListarAreas();
}

void TUICadastroCursos::BtnVisualizarAreaConhecimentoClick()
{
    TItemAreaConhecimento* item = ItemDaLinha(m_curso, m_ui->LstAreaConhecimento);
    // Viewing changes nothing in the list, so the rows are left alone and keep the selection.
    if (item && m_ui->BtnVisualizarAreaConhecimento->isEnabled())
        m_logica.VisualizarAreaConhecimento(item, this);
}

void TUICadastroCursos::BtnExcluirAreaConhecimentoClick()
{
    TItemAreaConhecimento* item = ItemDaLinha(m_curso, m_ui->LstAreaConhecimento);
    if (!item || !m_ui->BtnExcluirAreaConhecimento->isEnabled())
        return;
    if (!TMensagem::Confirmacao(QStringLiteral("Tem certeza que deseja excluir a área de conhecimento selecionada?"),
                                Dialogos::BotaoNao))
        return;
    // The item must not be used after this call; the rebuilt rows take their indexes afresh from
    // the course's list.
    if (m_logica.RemoverAreaConhecimento(item))
        ListarAreas();
}

// --- series

void TUICadastroCursos::PreencherEtapaCurso()
{
    // Copies the dialog's still unsaved choices into the course. The series dialog is given only
    // the course, so this has to run before AbrirSerie; it is also the first step of
    // ControlesParaEntidade.
    m_curso->SetCodigoModalidade(m_codigoModalidade);
    m_curso->SetCodigoEnsino(m_codigoEnsino);
    m_curso->SetCodigoEtapa(m_codigoEtapa);
    m_curso->SetCodigoCursoProfissional(m_codigoCursoProfissional);
    m_curso->SetQuantidadeSeries(m_quantidadeSeries);
    // The course takes ownership of the calendar it receives, while the dialog goes on using its
    // own for CalendarioEscolhido and the save checks. Moving m_calendario itself would leave it
    // null and make the next check fail. With none chosen, the course's calendar is not touched.
    if (m_calendario) {
        auto copia = std::make_unique<TCalendario>();
        copia->Atribuir(m_calendario.get());
        m_curso->SetCodigoCalendario(m_calendario->Codigo());
        m_curso->SetCalendario(std::move(copia));
    }
}

void TUICadastroCursos::BtnIncluirSeriesClick()
{
    // CalendarioEscolhido comes last because it shows a message when it fails; a disabled button
    // should stay silent.
    if (!m_ui->BtnIncluirSeries->isEnabled() || !CalendarioEscolhido())
        return;
    PreencherEtapaCurso();
    m_logica.AbrirSerie(EnAcao::Inclusao, nullptr, *m_curso, this);
    // Besides the rows, this brings the include button, the choice of quantity and the stage lock
    // in line with the new number of series.
    AtualizarListaSeries();
}

void TUICadastroCursos::BtnAlterarSeriesClick()
{
    const int linha = LinhaSelecionada(m_ui->LstSeries);
    // The calendar is asked for only once a row is selected, so the user is not sent to that field
    // for a click that had no target.
    if (!m_ui->BtnAlterarSeries->isEnabled() || linha < 0 || !CalendarioEscolhido())
        return;
    PreencherEtapaCurso();
    m_logica.AbrirSerie(EnAcao::Alteracao, m_curso->ListaSeries()->Item(linha), *m_curso, this);
    AtualizarListaSeries();
}

void TUICadastroCursos::BtnVisualizarSeriesClick()
{
    const int linha = LinhaSelecionada(m_ui->LstSeries);
    if (!m_ui->BtnVisualizarSeries->isEnabled() || linha < 0)
        return;
    // No calendar is demanded for viewing, but the course is still filled so that the series
    // dialog sees the stage shown on the screen.
    PreencherEtapaCurso();
    m_logica.AbrirSerie(EnAcao::Visualizacao, m_curso->ListaSeries()->Item(linha), *m_curso, this);
}

void TUICadastroCursos::BtnExcluirSeriesClick()
{
    const int linha = LinhaSelecionada(m_ui->LstSeries);
    if (!m_ui->BtnExcluirSeries->isEnabled() || linha < 0)
        return;
    TSerie* serie = m_curso->ListaSeries()->Item(linha);
    if (!TMensagem::Confirmacao(
            QStringLiteral("Tem certeza que deseja %1 '%2'?").arg(QStringLiteral("excluir a série"), serie->Nome()),
            Dialogos::BotaoNao))
        return;
    // As with concepts, the series leaves the course only after its deletion succeeded. Removing
    // the last one also frees the stage, through AtualizarListaSeries.
    if (m_logica.ExcluirSerie(serie->CodigoSerie())) {
        m_curso->ListaSeries()->Remover(serie);
        AtualizarListaSeries();
    }
}

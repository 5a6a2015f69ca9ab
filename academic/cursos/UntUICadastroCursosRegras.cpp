// The course dialog's rules: what follows the stage and the professional
// course (the fields required, the history and minutes models, how many
// series), and the calendar, stage and professional course chosen.
#include "UntUICadastroCursos.h"
#include "UntUICadastroCursosInterno.h"

#include "ClsCurso.h"
#include "ClsItemVinculoEscola.h"
#include "ClsPermissoes.h"
#include "EnumEnsino.h"
#include "EnumEtapa.h"
#include "UntLGControlUtilsControles.h"
#include "UntLGCursos.h"
#include "ui_UntUICadastroCursos.h"

using CadastroCursos::kSelecioneCalendario;
using CadastroCursos::NovaLinha;

namespace {
void Destacar(QWidget* rotulo, bool negrito)
{
    // The font is copied, changed and set again, so that only the weight differs and the label
    // keeps its family and size.
    QFont fonte = rotulo->font();
    fonte.setBold(negrito);
    rotulo->setFont(fonte);
}
}  // namespace

// --- rules that follow the stage and the course

void TUICadastroCursos::AtualizarGerarHistoricos()
{
    // Only infant courses may go without automatic school records.
    if (EnEtapa::CodigoToEtapa(m_codigoEtapa) == EnEtapa::EtapaInfantil) {
        // The box keeps its current mark here; only the other stages force it.
        m_ui->ChkGerarHistoricos->setEnabled(true);
    } else {
        m_ui->ChkGerarHistoricos->setEnabled(false);
        // Being disabled does not take the box out of the save: ControlesParaEntidade reads its
        // mark, so it has to be set as well as locked.
        m_ui->ChkGerarHistoricos->setChecked(true);
    }
}

void TUICadastroCursos::AtualizarAreaProfissional()
{
    // Both the modality and the stage must match. Modality 2 with stage 8 asks for a professional
    // course; modality 2 with stage 9, or modality 3 with stage 8, does not.
    const bool profissional = (m_codigoModalidade == 2 || m_codigoModalidade == 4)
                              && (m_codigoEtapa == 8 || m_codigoEtapa == 10 || m_codigoEtapa == 15);
    for (QWidget* rotulo : {static_cast<QWidget*>(m_ui->LblAreaProfissional),
                            static_cast<QWidget*>(m_ui->LblCursoProfissional)})
        Destacar(rotulo, profissional);
    // The codes are zeroed together with the combos, since PreencherEtapaCurso saves
    // m_codigoCursoProfissional and would otherwise carry the previous stage's course into the new
    // one.
    if (!profissional) {
        m_codigoAreaProfissional = 0;
        m_codigoCursoProfissional = 0;
        m_ui->CboAreaProfissional->clear();
        m_ui->CboCursoProfissional->clear();
    }
    // The enabled state is also what makes these fields required: the save checks pass over a
    // disabled list, and BtnLocalizarEtapaClick fills the areas only when their combo is enabled.
    for (QWidget* controle : std::initializer_list<QWidget*>{m_ui->CboAreaProfissional, m_ui->CboCursoProfissional,
                                                             m_ui->LblAreaProfissional, m_ui->LblCursoProfissional})
        controle->setEnabled(profissional);
}

void TUICadastroCursos::AtualizarBloqueioEtapa()
{
    // The series are bound to the stage: with series it cannot change.
    const bool livre = m_curso->ListaSeries()->Vazia();
    m_ui->LblEtapa->setEnabled(livre);
    m_ui->EdtEtapa->setEnabled(livre);
    // The button is what really holds the lock, as BtnLocalizarEtapaClick looks up a stage only
    // while it is enabled. Viewing locks it even for a course without series.
    m_ui->BtnLocalizarEtapa->setEnabled(livre && Acao() != EnAcao::Visualizacao);
}

void TUICadastroCursos::AtualizarBloqueioCalendario()
{
    // Results already given were calculated with this calendar.
    const bool bloqueado = m_logica.PossuiResultadosFinais(m_curso->Codigo());
    m_ui->EdtCalendario->setEnabled(!bloqueado);
    // BtnLocalizarCalendarioClick returns at once while its button is disabled, so this is enough
    // to keep the calendar.
    m_ui->BtnLocalizarCalendario->setEnabled(!bloqueado);
}

void TUICadastroCursos::AtualizarBotoesAreas()
{
    // With no stage, or one whose code is 0, the result is false and the buttons are enabled. The
    // action of the dialog is not considered here, so the caller must decide whether they may be
    // enabled at all.
    const bool infantil = m_etapa && m_etapa->CodigoEtapa() > 0
                          && EnEnsino::StrToEnsino(m_etapa->NomeEnsino().trimmed()) == EnEnsino::EnsinoInfantil;
    for (QWidget* botao : {m_ui->BtnIncluirAreaConhecimento, m_ui->BtnAlterarAreaConhecimento,
                           m_ui->BtnVisualizarAreaConhecimento, m_ui->BtnExcluirAreaConhecimento})
        botao->setEnabled(!infantil);
}

void TUICadastroCursos::CalcularMaximoSeries()
{
    // Eight is the limit unless the teaching level is one of the two below and the series logic is
    // available; then it is the number of series listed for that stage and modality.
    m_maximoSeries = 8;
    if ((m_codigoEnsino == EnEnsino::EnsinoFundamental || m_codigoEnsino == EnEnsino::EnsinoMedio)
        && m_logica.Series())
        m_maximoSeries = int(m_logica.Series()->ListarSeriesEtapa(m_codigoEtapa, m_codigoModalidade).size());
    // Refilling the combo can change its current item more than once; the blocker keeps those
    // passing values from being announced as choices.
    QSignalBlocker bloqueio(m_ui->CboQuantidadeSeries);
    m_ui->CboQuantidadeSeries->clear();
    for (int i = 1; i <= m_maximoSeries; ++i)
        m_ui->CboQuantidadeSeries->addItem(QString::number(i));
    // The items start at 1, so the quantity n sits at index n - 1: 3 selects index 2. A quantity
    // of 0, or one above the maximum, leaves nothing selected.
    m_ui->CboQuantidadeSeries->setCurrentIndex(m_quantidadeSeries - 1);
}

void TUICadastroCursos::LerQuantidadeSeries()
{
    const QString texto = m_ui->CboQuantidadeSeries->currentText().trimmed();
    // A blank combo keeps the previous quantity instead of turning it into 0; PassosValidacao has
    // its own step for the blank.
    if (!texto.isEmpty())
        m_quantidadeSeries = texto.toInt();
    AtualizarListaSeries();
}

void TUICadastroCursos::AtualizarListaSeries()
{
    m_ui->LstSeries->clear();
    TListaSeries* series = m_curso->ListaSeries();
    for (int i = 0; i < series->Quantidade(); ++i) {
        const TSerie* serie = series->Item(i);
        // The order number is shown as an ordinal, 3 as "3ª", and a workload of zero or less as an
        // empty cell. One row per series, in list order, is what the series buttons count on.
        NovaLinha(m_ui->LstSeries,
                  {QString::number(serie->CodigoSerie()), QString::number(serie->CodigoOrdem()) + QStringLiteral("ª"),
                   serie->Nome(), serie->CargaHoraria() > 0 ? QString::number(serie->CargaHoraria()) : QString(),
                   EnTipoAvaliacao::ToStr(serie->Avaliacao())});
    }
    // An empty list sets no lower limit, so the combo is left as it stands.
    if (!series->Vazia())
        RestringirQuantidadeSeries();
    AtualizarBotaoIncluirSerie();
    AtualizarBloqueioEtapa();
}

void TUICadastroCursos::RestringirQuantidadeSeries()
{
    // Fewer series than the course already has cannot be chosen.
    const TSerie* ultima = m_curso->ListaSeries()->UltimaSerie();
    // The limit is the order number of the last series, not how many there are: with orders 1 and
    // 3 and a maximum of 8, the combo offers 3 to 8.
    const int minimo = ultima ? ultima->CodigoOrdem() : 1;
    QSignalBlocker bloqueio(m_ui->CboQuantidadeSeries);
    m_ui->CboQuantidadeSeries->clear();
    for (int i = minimo; i <= m_maximoSeries; ++i)
        m_ui->CboQuantidadeSeries->addItem(QString::number(i));
    // The items no longer start at 1, so the quantity is found by its text: with a minimum of 3, a
    // quantity of 4 is at index 1. If it is not offered, nothing is selected.
    m_ui->CboQuantidadeSeries->setCurrentIndex(m_ui->CboQuantidadeSeries->findText(QString::number(m_quantidadeSeries)));
}

void TUICadastroCursos::AtualizarBotaoIncluirSerie()
{
    // Outside a change, or with the tab disabled, the button keeps the state TabSeriesShow gave
    // it.
    if (Acao() != EnAcao::Alteracao || !m_ui->TabSeries->isEnabled())
        return;
    // One more series fits only while the course has fewer than the chosen quantity: 3 of 4
    // enables the button, 4 of 4 disables it.
    m_ui->BtnIncluirSeries->setEnabled(TPermissaoCurso::Series() && TPermissaoSerie::Incluir()
                                       && m_curso->ListaSeries()->Quantidade() < m_quantidadeSeries);
}

void TUICadastroCursos::TabSeriesShow()
{
    if (Acao() == EnAcao::Alteracao && TPermissaoCurso::Series()) {
        // The tab has to be enabled before AtualizarBotaoIncluirSerie is called, because that
        // method returns early on a disabled tab.
        m_ui->TabSeries->setEnabled(true);
        m_ui->BtnAlterarSeries->setEnabled(TPermissaoSerie::Alterar());
        m_ui->BtnVisualizarSeries->setEnabled(TPermissaoSerie::Visualizar());
        m_ui->BtnExcluirSeries->setEnabled(TPermissaoSerie::Excluir());
        AtualizarBotaoIncluirSerie();
        if (m_ui->CboQuantidadeSeries->isEnabled())
            m_ui->CboQuantidadeSeries->setFocus();
        return;
    }
    // Including, viewing and changing without the series permission all end here, with even the
    // view button off.
    for (QWidget* controle : std::initializer_list<QWidget*>{m_ui->BtnIncluirSeries, m_ui->BtnAlterarSeries,
                                                             m_ui->BtnVisualizarSeries, m_ui->BtnExcluirSeries,
                                                             m_ui->TabSeries})
        controle->setEnabled(false);
}

// --- calendar, stage and professional course

void TUICadastroCursos::BtnLocalizarCalendarioClick()
{
    if (!m_ui->BtnLocalizarCalendario->isEnabled())
        return;
    // The answer replaces the earlier calendar even when it is null; the field then shows the
    // prompt again, and CalendarioEscolhido refuses until another is chosen.
    m_calendario = m_logica.LocalizarCalendario(this);
    m_ui->EdtCalendario->setText(m_calendario ? m_calendario->Titulo()
                                              : kSelecioneCalendario.arg(QStringLiteral("CALENDÁRIO ESCOLAR")));
    m_ui->EdtCalendario->setFocus();
}

void TUICadastroCursos::BtnLocalizarEtapaClick()
{
    if (m_ui->BtnLocalizarEtapa->isEnabled()) {
        m_etapa = m_logica.LocalizarEtapa(this);
        if (m_etapa) {
            m_codigoModalidade = m_etapa->CodigoModalidade();
            m_codigoEnsino = m_etapa->CodigoEnsino();
            m_codigoEtapa = m_etapa->CodigoEtapa();
        } else {
            // Without a stage the three codes must be cleared too, since the rules below and the
            // save read them and not m_etapa.
            m_codigoModalidade = m_codigoEnsino = m_codigoEtapa = 0;
        }
        MostrarEtapa();
        m_ui->EdtEtapa->setFocus();
    }
    // This goes first: it decides whether the area combo is enabled, which the next test relies
    // on.
    AtualizarAreaProfissional();
    if (m_ui->CboAreaProfissional->isEnabled()) {
        m_ui->CboAreaProfissional->clear();
        m_ui->CboAreaProfissional->addItems(m_logica.AreasProfissionais());
        // Adding items to an empty combo selects the first one. Going back to -1 leaves the choice
        // to the user, and the save check can then notice that none was made.
        m_ui->CboAreaProfissional->setCurrentIndex(-1);
        m_ui->CboCursoProfissional->clear();
        m_codigoAreaProfissional = m_codigoCursoProfissional = 0;
    }
    // AtualizarBotoesAreas would enable the area buttons in any action, so it is called only for a
    // change.
    if (Acao() == EnAcao::Alteracao)
        AtualizarBotoesAreas();
    // The maximum and the combo must be renewed before LerQuantidadeSeries reads the combo and
    // redraws the series, which may narrow the combo by that maximum.
    CalcularMaximoSeries();
    LerQuantidadeSeries();
    AtualizarGerarHistoricos();
}

void TUICadastroCursos::CboAreaProfissionalChange()
{
    // The courses belong to an area, so the old course and its code are dropped before the new
    // area is read, even when no area remains.
    m_ui->CboCursoProfissional->clear();
    m_codigoCursoProfissional = 0;
    if (m_ui->CboAreaProfissional->currentIndex() < 0) {
        m_codigoAreaProfissional = 0;
        return;
    }
    m_codigoAreaProfissional = m_logica.CodigoAreaProfissional(m_ui->CboAreaProfissional->currentText().trimmed());
    m_ui->CboCursoProfissional->addItems(m_logica.CursosProfissionais(m_codigoAreaProfissional));
    m_ui->CboCursoProfissional->setCurrentIndex(-1);
}

void TUICadastroCursos::CboCursoProfissionalChange()
{
    // The course is looked up within the current area, so m_codigoAreaProfissional must already be
    // that of the area shown.
    m_codigoCursoProfissional =
        m_ui->CboCursoProfissional->currentIndex() < 0
            ? 0
            : m_logica.CodigoCursoProfissional(m_codigoAreaProfissional,
                                               m_ui->CboCursoProfissional->currentText().trimmed());
}

bool TUICadastroCursos::CalendarioEscolhido()
{
    // Tells the user itself when the answer is no, so callers simply return. The condition matches
    // the calendar step of PassosValidacao.
    if (m_calendario && m_calendario->Codigo() > 0)
        return true;
    ControlUtils::ExibirMensagemFocar(MensagemCampoObrigatorio(QStringLiteral("Calendário escolar")),
                                      m_ui->EdtCalendario, 3);
    return false;
}

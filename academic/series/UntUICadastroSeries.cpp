/*
 * Fills and drives the dialog that includes, alters or shows one series of a course, with its
 * evaluation formulas, disciplines and academic periods. Inicializar loads the permissions, the
 * combo options and the days of the year, and EntidadeParaControles must come after it, since it
 * selects among those options. From then on the change handlers keep the widgets and the working
 * values (hours, criterion, formula, step code) in agreement. The flag m_carregando mutes the
 * combo handlers while the dialog itself is writing to the controls. The permissions on the
 * periods page are applied again whenever the periods are listed or the page is shown.
 */
#include "UntUICadastroSeries.h"

#include "ClsFiltroCampos.h"
#include "ClsPermissoes.h"
#include "NxqMorUtils.h"
#include "UntExcecoes.h"
#include "UntLGControleAcesso.h"
#include "UntLGPeriodosLetivos.h"
#include "UntLGSeries.h"
#include "UntUIUtilsSeries.h"
#include "ui_UntUICadastroSeries.h"

#include <QKeyEvent>

namespace {
const QString kOperacaoSalvarSerie = QStringLiteral("salvar a série");

// Gives the text that stands for an order on screen, such as "3ª" for 3. The order combo is filled
// with it and searched by it, so the same text has to be used on both sides.
QString TextoOrdemSerie(int ordem)
{
    return QString::number(ordem) + QStringLiteral("ª");
}

// The text of an evaluation is also its key here: combo items are found by it, CboAvaliacaoChange
// compares against it and LimitarAvaliacoes asks for stored periods with it.
QString Avaliacao(EnTipoAvaliacao::Valores valor)
{
    return EnTipoAvaliacao::ToStr(valor);
}

// Without an access control instance the answer is false, so the matching button stays disabled.
bool TemPermissao(EnModulos::Valores modulo, const char* acao)
{
    const TLGControleAcesso* acesso = TLGControleAcesso::Instancia();
    return acesso && acesso->TemPermissao(modulo, QString::fromUtf8(acao));
}
}

TUICadastroSeries::TUICadastroSeries(TLGSeries& logica, TSerie& serie, TCurso& curso, EnAcao::Valores acao,
                                     QWidget* pai)
    : TUICadastro(acao, kOperacaoSalvarSerie, pai),
      m_ui(std::make_unique<Ui::TUICadastroSeries>()),
      m_logica(logica),
      m_serie(serie),
      m_curso(curso)
{
    m_ui->setupUi(this);
    // A failed save keeps what was typed for another try or a cancel.
    SetFecharAoFalhar(false);
    // Set before the signals are connected and kept until EntidadeParaControles ends. The first
    // item added to an empty combo already moves its index from -1 to 0, and without the flag that
    // would run the change handlers on a half-filled dialog.
    m_carregando = true;
    UISeries::PrepararTexto(m_ui->EdtNome, 20);
    UISeries::PrepararDecimal(m_ui->EdtAulasDia, 4);
    UISeries::PrepararDigitos(m_ui->EdtCargaHoraria, 4);
    UISeries::PrepararTexto(m_ui->EdtMedia, 60);
    UISeries::PrepararTexto(m_ui->EdtMediaFinal, 60);
    UISeries::PrepararMemo(m_ui->MemAmparoLegal, 120);
    for (QWidget* campo : {static_cast<QWidget*>(m_ui->CboSerieEtapa), static_cast<QWidget*>(m_ui->CboCodigoOrdem),
                           static_cast<QWidget*>(m_ui->CboModulo), static_cast<QWidget*>(m_ui->CboAvaliacao)})
        FiltroCampos::Preparar(campo);

    connect(m_ui->CboSerieEtapa, &QComboBox::currentIndexChanged, this, &TUICadastroSeries::CboSerieEtapaChange);
    connect(m_ui->CboModulo, &QComboBox::currentIndexChanged, this, &TUICadastroSeries::CboModuloChange);
    // The lessons are taken when the edit is finished, not at each key, so a half-typed decimal is
    // not multiplied by the days of the year.
    connect(m_ui->EdtAulasDia, &QLineEdit::editingFinished, this, &TUICadastroSeries::CalcularCargaHoraria);
    // textEdited comes from typing and not from setText, so CalcularCargaHoraria can write its
    // result into this same field without calling itself again.
    connect(m_ui->EdtCargaHoraria, &QLineEdit::textEdited, this, &TUICadastroSeries::CalcularCargaHoraria);
    connect(m_ui->CboAvaliacao, &QComboBox::currentIndexChanged, this, &TUICadastroSeries::CboAvaliacaoChange);
    // clicked is raised by the user and not by setChecked. MostrarSerie can therefore mark the
    // stored criterion without these handlers erasing the formula it has just loaded.
    connect(m_ui->RdbFormula, &QRadioButton::clicked, this, &TUICadastroSeries::RdbFormulaClick);
    connect(m_ui->RdbMaiorMediaRecuperacao, &QRadioButton::clicked, this,
            [this] { RdbCriterioClick(EnCriterioMediaFinal::MaiorEntreMediaRecuperacoes); });
    connect(m_ui->RdbMaiorRecuperacao, &QRadioButton::clicked, this,
            [this] { RdbCriterioClick(EnCriterioMediaFinal::MaiorEntreRecuperacoes); });
    connect(m_ui->RdbUltimaRecuperacao, &QRadioButton::clicked, this,
            [this] { RdbCriterioClick(EnCriterioMediaFinal::UltimaRecuperacao); });
    connect(m_ui->PgcSerie, &QTabWidget::currentChanged, this, &TUICadastroSeries::TabChange);

    connect(m_ui->BtnIncluirDisciplinas, &QPushButton::clicked, this, [this] { AbrirDisciplina(EnAcao::Inclusao); });
    connect(m_ui->BtnAlterarDisciplinas, &QPushButton::clicked, this, [this] { AbrirDisciplina(EnAcao::Alteracao); });
    connect(m_ui->BtnVisualizarDisciplinas, &QPushButton::clicked, this,
            [this] { AbrirDisciplina(EnAcao::Visualizacao); });
    connect(m_ui->BtnExcluirDisciplinas, &QPushButton::clicked, this, &TUICadastroSeries::ExcluirDisciplina);
    connect(m_ui->BtnMoverAcima, &QPushButton::clicked, this, [this] { MoverDisciplina(-1); });
    connect(m_ui->BtnMoverAbaixo, &QPushButton::clicked, this, [this] { MoverDisciplina(1); });
    connect(m_ui->LstDisciplinas, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (!Visualizacao())
            AbrirDisciplina(EnAcao::Alteracao);
    });
    connect(m_ui->BtnIncluirPeriodos, &QPushButton::clicked, this, [this] { AbrirPeriodo(EnAcao::Inclusao); });
    connect(m_ui->BtnAlterarPeriodos, &QPushButton::clicked, this, [this] { AbrirPeriodo(EnAcao::Alteracao); });
    connect(m_ui->BtnVisualizarPeriodos, &QPushButton::clicked, this, [this] { AbrirPeriodo(EnAcao::Visualizacao); });
    connect(m_ui->BtnExcluirPeriodos, &QPushButton::clicked, this, &TUICadastroSeries::ExcluirPeriodo);
    connect(m_ui->LstPeriodos, &QTreeWidget::itemDoubleClicked, this, [this] {
        if (!Visualizacao())
            AbrirPeriodo(EnAcao::Alteracao);
    });
    FiltroCampos::PreVisualizarTeclas(this, [this](QKeyEvent* tecla) { return TeclaPressionada(tecla); });

    // The disciplines can be looked at in view mode too.
    LiberarNaVisualizacao({m_ui->BtnVisualizarDisciplinas});
    m_ui->PgcSerie->setCurrentWidget(m_ui->TabDisciplinas);
}

TUICadastroSeries::~TUICadastroSeries()
{
    // The body of the destructor runs before the members and the base class are destroyed, so m_ui
    // and the child widgets still exist during this call.
    UISeries::Desligar(this);
}

void TUICadastroSeries::Inicializar()
{
    // What the logged user may do on the periods page.
    m_paginaPeriodos = TPermissaoCurso::PeriodosLetivos();
    // The four rights are read once and kept. AplicarPermissoesPeriodos combines them with the
    // mode, the right to the page and the number of periods each time it runs.
    m_incluirPeriodos = TemPermissao(EnModulos::ModuloPeriodosLetivos, "Incluir");
    m_alterarPeriodos = TemPermissao(EnModulos::ModuloPeriodosLetivos, "Alterar");
    m_visualizarPeriodos = TemPermissao(EnModulos::ModuloPeriodosLetivos, "Visualizar");
    m_excluirPeriodos = TemPermissao(EnModulos::ModuloPeriodosLetivos, "Excluir");

    // Offers each order up to the number of series of the course: with 3 series, "1ª", "2ª" and
    // "3ª". ListarOrdensLivres later takes out the ones in use.
    for (int ordem = 1; ordem <= m_curso.QuantidadeSeries(); ++ordem)
        m_ui->CboCodigoOrdem->addItem(TextoOrdemSerie(ordem));
    // These two modalities are evaluated by concept alone. The combo then has a single item, which
    // index 0 selects for a new series.
    if (m_curso.CodigoModalidade() == 5 || m_curso.CodigoModalidade() == 6)
        m_ui->CboAvaliacao->addItem(Avaliacao(EnTipoAvaliacao::AvalConceito));
    else
        m_ui->CboAvaliacao->addItems(EnTipoAvaliacao::Lista());
    // The year may be absent. In that case m_diasAno is left as it was.
    if (const TPeriodoAno* ano = m_logica.RecuperarPeriodoAno(m_curso.Codigo()))
        m_diasAno = ano->Dias();
}

void TUICadastroSeries::EntidadeParaControles()
{
    m_carregando = true;
    if (Acao() == EnAcao::Inclusao) {
        m_ui->EdtNome->setText(m_serie.Nome());
        m_ui->LblTotalCargaHorariaDisciplinas->setText(QStringLiteral("0"));
        PreencherEtapas();
        m_ui->CboSerieEtapa->setCurrentIndex(-1);
        // The taken orders must go before the first item is chosen. With 3 series and orders 1 and
        // 2 in use, index 0 is then "3ª"; when no order is left the combo shows no choice.
        ListarOrdensLivres();
        m_ui->CboCodigoOrdem->setCurrentIndex(m_ui->CboCodigoOrdem->count() > 0 ? 0 : -1);
        m_ui->CboModulo->setCurrentIndex(0);
        // A new series starts in the first module, where the hours are computed from the lessons
        // per day, so the hours field is closed to typing.
        m_ui->LblCargaHoraria->setEnabled(false);
        m_ui->EdtCargaHoraria->setEnabled(false);
        m_cargaHoraria = 0;
        m_ui->CboAvaliacao->setCurrentIndex(0);
        m_ui->RdbMaiorMediaRecuperacao->setChecked(true);
        m_criterio = EnCriterioMediaFinal::MaiorEntreMediaRecuperacoes;
        for (QWidget* controle : std::initializer_list<QWidget*>{
                 m_ui->BtnIncluirDisciplinas, m_ui->BtnAlterarDisciplinas, m_ui->BtnExcluirDisciplinas,
                 m_ui->BtnVisualizarDisciplinas, m_ui->BtnMoverAcima, m_ui->BtnMoverAbaixo})
            controle->setEnabled(false);
        // Runs after the default radio is checked and closes the formula fields for a new series,
        // in line with CboAvaliacaoChange, which opens them outside inclusion mode.
        HabilitarFormulas(false);
    } else {
        if (Acao() == EnAcao::Alteracao)
            m_ui->CboSerieEtapa->setEnabled(false);
        // The stored values are shown first because the two calls below start from them:
        // LimitarAvaliacoes keeps the evaluation shown in its combo, and ListarOrdensLivres puts
        // back the order shown. View mode skips both and keeps the full lists.
        MostrarSerie();
        if (Acao() == EnAcao::Alteracao) {
            LimitarAvaliacoes();
            ListarOrdensLivres();
        }
    }
    // Inclusion does not pass through PreencherPeriodos, so this call is what closes the periods
    // page for a new series.
    AplicarPermissoesPeriodos();
    if (Acao() == EnAcao::Inclusao)
        m_ui->CboSerieEtapa->setFocus();
    else if (Acao() == EnAcao::Alteracao)
        m_ui->EdtNome->setFocus();
    // Cleared last, after the controls are filled; from here on a combo change counts as a choice
    // of the user.
    m_carregando = false;
}

// --- showing ----------------------------------------------------------------

void TUICadastroSeries::PreencherEtapas()
{
    m_ui->CboSerieEtapa->clear();
    m_ui->CboSerieEtapa->addItems(m_logica.ListarSeriesEtapas(m_curso.CodigoEtapa(), m_curso.CodigoModalidade()));
}

// The orders the course's other series hold are not offered.
void TUICadastroSeries::ListarOrdensLivres()
{
    QStringList usadas = m_logica.ListarOrdensSeries(m_curso.Codigo());
    // The series' own order is in the list of used ones too. It is taken off that list so that it
    // remains on offer during an alteration.
    if (Acao() == EnAcao::Alteracao)
        usadas.removeAll(TextoOrdemSerie(m_serie.CodigoOrdem()));
    // The text is kept rather than the index because removals shift the positions. If "3ª" is
    // shown at index 2 and "1ª" is removed, "3ª" moves to index 1 and is found there again by its
    // text.
    const QString atual = m_ui->CboCodigoOrdem->currentText();
    for (const QString& usada : usadas) {
        const int indice = UISeries::Indice(m_ui->CboCodigoOrdem, usada);
        // A negative index means the order is not in the combo, for instance one above the
        // course's number of series, and there is nothing to remove.
        if (indice >= 0)
            m_ui->CboCodigoOrdem->removeItem(indice);
    }
    m_ui->CboCodigoOrdem->setCurrentIndex(UISeries::Indice(m_ui->CboCodigoOrdem, atual));
}

// Copies the stored series to the controls and the working values. It counts on m_carregando being
// set: otherwise choosing the step would replace the stored name, and choosing a concept
// evaluation would clear the formulas.
void TUICadastroSeries::MostrarSerie()
{
    PreencherEtapas();
    // Set directly from the series, since CboSerieEtapaChange returns before looking up the code
    // while the dialog is loading.
    m_codigoSerieEtapa = m_serie.CodigoSerieEtapa();
    m_ui->CboSerieEtapa->setCurrentIndex(
        UISeries::Indice(m_ui->CboSerieEtapa, m_logica.NomeSerieEtapa(m_serie.CodigoSerieEtapa())));
    m_ui->EdtNome->setText(m_serie.Nome());
    m_ui->CboCodigoOrdem->setCurrentIndex(UISeries::Indice(m_ui->CboCodigoOrdem, TextoOrdemSerie(m_serie.CodigoOrdem())));
    // The module decides which field is typed: lessons per day in the first, hours in the second.
    // An unknown module selects nothing and leaves the hours open, which agrees with
    // CalcularCargaHoraria, where an index other than 0, -1 included, reads the typed hours.
    switch (m_serie.Modulo()) {
    case TiposEnumerados::ModuloI:
        m_ui->CboModulo->setCurrentIndex(0);
        m_ui->LblCargaHoraria->setEnabled(false);
        m_ui->EdtCargaHoraria->setEnabled(false);
        break;
    case TiposEnumerados::ModuloII:
        m_ui->CboModulo->setCurrentIndex(1);
        m_ui->LblAulasDia->setEnabled(false);
        m_ui->EdtAulasDia->setEnabled(false);
        break;
    default:
        m_ui->CboModulo->setCurrentIndex(-1);
        m_ui->LblAulasDia->setEnabled(false);
        m_ui->EdtAulasDia->setEnabled(false);
        break;
    }
    m_aulasDia = m_serie.AulasDia();
    m_cargaHoraria = m_serie.CargaHoraria();
    // Zero stands for a value not given and is shown as an empty field.
    m_ui->EdtAulasDia->setText(m_aulasDia > 0 ? UISeries::TextoNumero(m_aulasDia) : QString());
    m_ui->EdtCargaHoraria->setText(m_cargaHoraria > 0 ? QString::number(m_cargaHoraria) : QString());
    m_ui->CboAvaliacao->setCurrentIndex(UISeries::Indice(m_ui->CboAvaliacao, Avaliacao(m_serie.Avaliacao())));
    // Once grades exist for the series its evaluation can no longer be chosen. LimitarAvaliacoes
    // replaces the items later but does not enable the combo again.
    if (m_logica.SerieTemNotas(m_serie.CodigoSerie()))
        m_ui->CboAvaliacao->setEnabled(false);
    m_ui->EdtMedia->setText(m_serie.FormulaMedia());
    m_criterio = m_serie.CriterioMediaFinal();
    m_formulaMediaFinal.clear();
    // Starts with no radio checked, so a series whose criterion is none of the four below shows no
    // choice.
    UISeries::LimparRadios({m_ui->RdbFormula, m_ui->RdbMaiorMediaRecuperacao, m_ui->RdbMaiorRecuperacao,
                            m_ui->RdbUltimaRecuperacao});
    switch (m_criterio) {
    // The final formula is loaded for this criterion alone. With the others m_formulaMediaFinal
    // stays empty, as RdbCriterioClick also leaves it.
    case EnCriterioMediaFinal::FormulaPersonalizada:
        m_formulaMediaFinal = m_serie.FormulaMediaFinal();
        m_ui->EdtMediaFinal->setText(m_formulaMediaFinal);
        m_ui->RdbFormula->setChecked(true);
        break;
    case EnCriterioMediaFinal::MaiorEntreRecuperacoes:
        m_ui->RdbMaiorRecuperacao->setChecked(true);
        break;
    case EnCriterioMediaFinal::MaiorEntreMediaRecuperacoes:
        m_ui->RdbMaiorMediaRecuperacao->setChecked(true);
        break;
    case EnCriterioMediaFinal::UltimaRecuperacao:
        m_ui->RdbUltimaRecuperacao->setChecked(true);
        break;
    default:
        break;
    }
    // Has to follow the radios: HabilitarFormulas opens the final formula field only if RdbFormula
    // is already checked.
    HabilitarFormulas(m_serie.Avaliacao() != EnTipoAvaliacao::AvalConceito);
    m_ui->MemAmparoLegal->setPlainText(m_serie.AmparoLegal());
    PreencherDisciplinas();
    PreencherPeriodos();
    m_ui->PgcSerie->setCurrentWidget(m_ui->TabDisciplinas);
}

void TUICadastroSeries::PreencherDisciplinas()
{
    const int linha = UISeries::LinhaSelecionada(m_ui->LstDisciplinas);
    m_ui->LstDisciplinas->clear();
    // Creating an item with the tree as parent adds it to the list and hands its ownership to the
    // tree, which deletes it at the next clear().
    for (const TDisciplina* disciplina : *m_serie.ListaDisciplinas())
        new QTreeWidgetItem(m_ui->LstDisciplinas,
                            {disciplina->Nome(), QString::number(disciplina->CargaHoraria()),
                             disciplina->ValidaNotas() ? QStringLiteral("SIM") : QStringLiteral("NÃO"),
                             EnTipoDiario::ToStr(disciplina->TipoDiario())});
    // Keeps the selection near where it was after the list is rebuilt. If the last of 5 rows
    // (index 4) was selected and one row is gone, min(4, 3) selects index 3; with an empty list
    // the index is at most -1.
    UISeries::SelecionarLinha(m_ui->LstDisciplinas, qMin(linha, m_ui->LstDisciplinas->topLevelItemCount() - 1));
    m_ui->LblTotalCargaHorariaDisciplinas->setText(QString::number(m_serie.ListaDisciplinas()->CargaHorariaTotal()));
}

void TUICadastroSeries::PreencherPeriodos()
{
    m_ui->LstPeriodos->clear();
    for (const TPeriodoLetivo* periodo : *m_serie.ListaPeriodosLetivos()) {
        // Weight and average are filled in only for periods evaluated by average; for the others
        // both columns stay blank instead of showing zeros.
        const bool media = periodo->TipoAvaliacao() == EnTipoAvaliacao::AvalMedia;
        new QTreeWidgetItem(m_ui->LstPeriodos,
                            {TextoOrdemSerie(periodo->CodigoOrdem()), periodo->Nome(),
                             EnTipoPeriodoLetivo::ToStr(periodo->Tipo()), Avaliacao(periodo->TipoAvaliacao()),
                             periodo->DiasLetivos() > 0 ? QString::number(periodo->DiasLetivos()) : QString(),
                             media ? MorUtils::FormatarNumero(2, periodo->Peso()) : QString(),
                             media ? MorUtils::FormatarNumero(2, periodo->Media()) : QString()});
    }
    // The include button depends on how many periods the series has, so the permissions are
    // applied again after each listing.
    AplicarPermissoesPeriodos();
}

// The evaluations the stored periods allow.
void TUICadastroSeries::LimitarAvaliacoes()
{
    // With no periods stored, the options are left as they are.
    if (m_serie.ListaPeriodosLetivos()->Vazia())
        return;
    const QString media = Avaliacao(EnTipoAvaliacao::AvalMedia);
    const QString conceito = Avaliacao(EnTipoAvaliacao::AvalConceito);
    const QString personalizada = Avaliacao(EnTipoAvaliacao::AvalPersonalizada);
    const bool comMedia = m_logica.ExistePeriodoAvaliacao(m_serie.CodigoSerie(), media);
    const bool comConceito = m_logica.ExistePeriodoAvaliacao(m_serie.CodigoSerie(), conceito);
    if (!comMedia && !comConceito)
        return;
    QString escolhida = m_ui->CboAvaliacao->currentText();
    QStringList opcoes;
    // Periods of both kinds leave only the custom evaluation, and it is selected whatever was
    // chosen before. Periods of one kind leave that kind and the custom one, with the current
    // choice kept.
    if (comMedia && comConceito) {
        opcoes = {personalizada};
        escolhida = personalizada;
    } else {
        opcoes = {comMedia ? media : conceito, personalizada};
    }
    {
        // Refilling would otherwise raise index changes when m_carregando is off. With concept as
        // the first option, the refill would select it for a moment and CboAvaliacaoChange would
        // clear the typed formulas.
        const QSignalBlocker bloqueio(m_ui->CboAvaliacao);
        m_ui->CboAvaliacao->clear();
        m_ui->CboAvaliacao->addItems(opcoes);
        m_ui->CboAvaliacao->setCurrentIndex(UISeries::Indice(m_ui->CboAvaliacao, escolhida));
    }
    // Goes by the stored periods rather than by the evaluation chosen, and so replaces the state
    // MostrarSerie set a moment earlier.
    if (Acao() == EnAcao::Alteracao)
        HabilitarFormulas(comMedia);
}

void TUICadastroSeries::HabilitarFormulas(bool habilitar)
{
    for (QWidget* controle : std::initializer_list<QWidget*>{m_ui->LblMedia, m_ui->EdtMedia, m_ui->RdbFormula,
                                                             m_ui->RdbMaiorMediaRecuperacao, m_ui->RdbMaiorRecuperacao,
                                                             m_ui->RdbUltimaRecuperacao})
        controle->setEnabled(habilitar);
    // The final formula needs both conditions: formulas allowed and its own radio checked. A
    // caller that changes the radio afterwards must set this field itself.
    m_ui->EdtMediaFinal->setEnabled(habilitar && m_ui->RdbFormula->isChecked());
}

// The periods page opens to a user with the course's period rights, in
// alteration mode; each of its buttons asks its own permission.
void TUICadastroSeries::AplicarPermissoesPeriodos()
{
    const bool pagina = Acao() == EnAcao::Alteracao && m_paginaPeriodos;
    m_ui->TabPeriodos->setEnabled(pagina);
    // Closes once the series holds kMaximoPeriodos periods. The list is read in inclusion mode too
    // when the page and the right are granted only in alteration, so the tests before it decide
    // first and the count is asked last.
    m_ui->BtnIncluirPeriodos->setEnabled(pagina && m_incluirPeriodos &&
                                         m_serie.ListaPeriodosLetivos()->Quantidade() < TLGPeriodosLetivos::kMaximoPeriodos);
    m_ui->BtnAlterarPeriodos->setEnabled(pagina && m_alterarPeriodos);
    m_ui->BtnVisualizarPeriodos->setEnabled(pagina && m_visualizarPeriodos);
    m_ui->BtnExcluirPeriodos->setEnabled(pagina && m_excluirPeriodos);
}

// --- changes ----------------------------------------------------------------

void TUICadastroSeries::CboSerieEtapaChange()
{
    const QString etapa = m_ui->CboSerieEtapa->currentText();
    // Done before the loading test, so the step shown when the dialog opens has its tooltip as
    // well.
    m_ui->CboSerieEtapa->setToolTip(etapa);
    if (m_carregando)
        return;
    m_codigoSerieEtapa = m_logica.CodigoSerieEtapaPorNome(m_curso.CodigoEtapa(), etapa);
    // Each new step overwrites the name, including one typed by hand, cut to the length the field
    // accepts.
    m_ui->EdtNome->setText(etapa.left(m_ui->EdtNome->maxLength()));
}

void TUICadastroSeries::CboModuloChange()
{
    if (m_carregando)
        return;
    const bool moduloI = m_ui->CboModulo->currentIndex() == 0;
    m_ui->LblAulasDia->setEnabled(moduloI);
    m_ui->EdtAulasDia->setEnabled(moduloI);
    m_ui->LblCargaHoraria->setEnabled(!moduloI);
    m_ui->EdtCargaHoraria->setEnabled(!moduloI);
    // Leaving the first module drops the lessons but not the hours text. A computed 870 remains in
    // the field, now open for editing, and the calculation below reads it back as the typed value.
    // On returning to the first module the lessons are empty, so the hours are cleared.
    if (!moduloI) {
        m_ui->EdtAulasDia->clear();
        m_aulasDia = 0;
    }
    CalcularCargaHoraria();
}

void TUICadastroSeries::CalcularCargaHoraria()
{
    // Outside the first module the hours are what was typed; toInt gives 0 for an empty field.
    if (m_ui->CboModulo->currentIndex() != 0) {
        m_cargaHoraria = m_ui->EdtCargaHoraria->text().toInt();
    } else if (!m_ui->EdtAulasDia->text().trimmed().isEmpty()) {
        m_aulasDia = UISeries::Numero(m_ui->EdtAulasDia->text());
        // In hundredths of a lesson: 199 days of 4,5 lessons are 895, not
        // one less through a binary fraction.
        const qint64 centesimos = qRound64(m_aulasDia * 100);
        // Rounding to hundredths first matters: 4.35 * 100 is slightly under 435 in binary, and
        // cutting it would give 434, so 200 days would yield 868 instead of 870. The product is
        // made in 64 bits and the division then drops any fraction of a lesson.
        m_cargaHoraria = int(qint64(m_diasAno) * centesimos / 100);
        m_ui->EdtCargaHoraria->setText(QString::number(m_cargaHoraria));
    } else {
        m_aulasDia = 0;
        m_cargaHoraria = 0;
        m_ui->EdtCargaHoraria->clear();
    }
    m_ui->LblTotalCargaHorariaDisciplinas->setText(QString::number(m_serie.ListaDisciplinas()->CargaHorariaTotal()));
}

void TUICadastroSeries::CboAvaliacaoChange()
{
    if (m_carregando)
        return;
    if (m_ui->CboAvaliacao->currentText() != Avaliacao(EnTipoAvaliacao::AvalConceito)) {
        // The formulas are typed once the series exists and can be checked.
        HabilitarFormulas(Acao() != EnAcao::Inclusao);
        // With no final formula typed, the criterion returns to the default, even if another radio
        // was checked. This also restores a choice after a concept evaluation has cleared the
        // radios.
        if (m_ui->EdtMediaFinal->text().isEmpty()) {
            m_ui->RdbMaiorMediaRecuperacao->setChecked(true);
            // HabilitarFormulas ran while the previous radio was still checked and may have opened
            // this field, so it is closed here.
            m_ui->EdtMediaFinal->setEnabled(false);
            m_formulaMediaFinal.clear();
            m_criterio = EnCriterioMediaFinal::MaiorEntreMediaRecuperacoes;
        }
        return;
    }
    // A concept evaluation has no average to compute, so both formulas and the radio choice are
    // discarded; going back to another evaluation does not bring them back.
    HabilitarFormulas(false);
    m_ui->EdtMedia->clear();
    m_ui->EdtMediaFinal->clear();
    UISeries::LimparRadios({m_ui->RdbFormula, m_ui->RdbMaiorMediaRecuperacao, m_ui->RdbMaiorRecuperacao,
                            m_ui->RdbUltimaRecuperacao});
    m_formulaMediaFinal.clear();
}

void TUICadastroSeries::RdbFormulaClick()
{
    // Text in the field means the formula is already the criterion, because choosing another one
    // clears it. A second click on the radio thus keeps what was typed.
    if (!m_ui->EdtMediaFinal->text().isEmpty())
        return;
    m_criterio = EnCriterioMediaFinal::FormulaPersonalizada;
    m_formulaMediaFinal.clear();
    m_ui->EdtMediaFinal->setEnabled(true);
    m_ui->EdtMediaFinal->setFocus();
}

// Shared by the three fixed criteria. A custom formula does not survive the change: its text and
// its working copy are both erased, which RdbFormulaClick relies on.
void TUICadastroSeries::RdbCriterioClick(EnCriterioMediaFinal::Valores criterio)
{
    m_ui->EdtMediaFinal->clear();
    m_ui->EdtMediaFinal->setEnabled(false);
    m_formulaMediaFinal.clear();
    m_criterio = criterio;
}

void TUICadastroSeries::TabChange()
{
    QWidget* pagina = m_ui->PgcSerie->currentWidget();
    // Brings the buttons up to date with the current number of periods each time the page is
    // shown.
    if (pagina == m_ui->TabPeriodos)
        AplicarPermissoesPeriodos();
    else if (pagina == m_ui->TabCriteriosAvaliacao && !Visualizacao() && m_ui->EdtMedia->isEnabled())
        m_ui->EdtMedia->setFocus();
}

// Ctrl+I, Ctrl+A, Ctrl+S and Delete act on the disciplines or the periods,
// whichever page is shown, through their buttons.
bool TUICadastroSeries::TeclaPressionada(QKeyEvent* tecla)
{
    QWidget* pagina = m_ui->PgcSerie->currentWidget();
    const bool disciplinas = pagina == m_ui->TabDisciplinas;
    // Other pages have no list to act on, so the key is reported as not handled.
    if (!disciplinas && pagina != m_ui->TabPeriodos)
        return false;
    const auto abrir = [&](EnAcao::Valores acao) {
        disciplinas ? AbrirDisciplina(acao) : AbrirPeriodo(acao);
        return true;
    };
    // The modifiers must match exactly: Ctrl+Shift+I, for example, falls through and returns
    // false.
    if (tecla->modifiers() == Qt::ControlModifier) {
        switch (tecla->key()) {
        case Qt::Key_I:
            return abrir(EnAcao::Inclusao);
        case Qt::Key_A:
            return abrir(EnAcao::Alteracao);
        case Qt::Key_S:
            return abrir(EnAcao::Visualizacao);
        default:
            return false;
        }
    }
    // While a text field has the focus, Delete remains an editing key and must not remove the
    // selected discipline or period.
    if (tecla->key() == Qt::Key_Delete && tecla->modifiers() == Qt::NoModifier && !UISeries::FocoEmTexto(this)) {
        disciplinas ? ExcluirDisciplina() : ExcluirPeriodo();
        return true;
    }
    return false;
}

/*
 * Fills and drives the window for one series entry of a school record, reacting as the calendar,
 * school, series or legal-support box changes. The constructor only wires widgets; Inicializar
 * then loads the lists, and EntidadeParaControles relies on them to show a new or a stored entry.
 * m_calendario is shared state: the grid's decimals, weight and current-year flag derive from it,
 * and the class list depends on it, so CarregarDadosCalendario has to run after it is replaced.
 * Locks come last when altering, because they are decided from the loaded calendar and the stored
 * entry.
 */
#include "UntUICadastroSeriesHistorico.h"

#include "ClsCalendario.h"
#include "ClsEscola.h"
#include "ClsGerenciadorFoco.h"
#include "ClsHistorico.h"
#include "ClsSerieHistorico.h"
#include "ClsUF.h"
#include "EnumEnsino.h"
#include "EnumResultado.h"
#include "NxqMorUtils.h"
#include "UntControlesHistoricos.h"
#include "UntLGConfiguracoes.h"
#include "UntLGControlUtils.h"
#include "UntLGControlUtilsControles.h"
#include "UntLGSeriesHistorico.h"

#include "ui_UntUICadastroSeriesHistorico.h"

#include <QHeaderView>
#include <QSignalBlocker>

using namespace RegrasSerieHistorico;

namespace {
const QString kSemCalendario = QStringLiteral("(SELECIONE UM CALENDÁRIO ESCOLAR CLICANDO NO BOTÃO AO LADO)");

// Shows a text even when the list lacks it: findText then gives -1, which clears the selection,
// and an editable combo still receives the text in its edit line. A combo that is not editable is
// left with nothing selected.
void Selecionar(QComboBox* combo, const QString& texto)
{
    const int indice = combo->findText(texto);
    combo->setCurrentIndex(indice);
    if (combo->isEditable())
        combo->setEditText(texto);
}

// Takes the list by value, so sorting leaves the caller's copy as it was. Clearing also wipes text
// typed in an editable combo; a caller that wants to keep it must read it first, as
// AtualizarTurmas does.
void Preencher(QComboBox* combo, QStringList itens)
{
    itens.sort();
    combo->clear();
    combo->addItems(itens);
    // Adding items to an empty combo makes Qt select the first one; -1 undoes that, so nothing
    // looks chosen.
    combo->setCurrentIndex(-1);
}

// Tells a complete name from a half-typed one. The match is exact and case-sensitive, and an empty
// text never counts, even if the list holds an empty item.
bool EhItem(const QComboBox* combo)
{
    return !combo->currentText().isEmpty() && combo->findText(combo->currentText()) >= 0;
}

// A stored "-" is shown as an empty field; other texts pass unchanged.
QString TextoTotal(const QString& texto)
{
    return texto == QStringLiteral("-") ? QString() : texto;
}
}  // namespace

// The logic, the record and the entry are held by reference, so they must outlive the window. The
// calendar search defaults to the logic's own until SetLocalizadorCalendario replaces it. setupUi
// has to come first, since the three steps after it touch the widgets it creates.
TUICadastroSeriesHistorico::TUICadastroSeriesHistorico(TLGSeriesHistorico& logica, EnAcao::Valores acao,
                                                       THistorico& historico, TSerieHistorico& serie, QWidget* pai)
    : TUICadastro(acao, QStringLiteral("salvar a série no histórico"), pai),
      m_logica(logica),
      m_historico(historico),
      m_serie(serie),
      ui(std::make_unique<Ui::TUICadastroSeriesHistorico>()),
      m_ufs(std::make_unique<TListaUFs>()),
      m_localizarCalendario([this] { return m_logica.LocalizarCalendario(); })
{
    ui->setupUi(this);
    PrepararControles();
    LigarControles();
    PrepararGrade();
}

TUICadastroSeriesHistorico::~TUICadastroSeriesHistorico()
{
    // A cell still being edited is written when the window hides: hidden
    // here, while the grid's state and the window's fields still exist.
    hide();
}

// ----- building -----

void TUICadastroSeriesHistorico::PrepararControles()
{
    // Each combo goes with its maximum text length. lineEdit() is null for a combo that is not
    // editable, so these five must stay editable in the form.
    const std::pair<QComboBox*, int> listas[] = {
        {ui->CboSerie, 45}, {ui->CboTurno, 25}, {ui->CboEscola, 60}, {ui->CboTurma, 80}, {ui->CboResultadoFinal, 20}};
    for (const auto& [combo, tamanho] : listas) {
        combo->lineEdit()->setMaxLength(tamanho);
        connect(combo, &QComboBox::editTextChanged, combo, [combo = combo] { ControlUtils::MaiusculasSemApostrofo(combo); });
    }
    ControlesHistoricos::PrepararTextos({ui->EdtResponsavel, ui->EdtAutorizacao, ui->EdtDiasLetivos},
                                        {{ui->MemAmparoLegal, 120}, {ui->MemObservacao, 200}});
    // These three lead into the grid with Enter: the program's own Enter
    // (the next field) leaves them alone.
    for (QWidget* campo : std::initializer_list<QWidget*>{ui->CboSerie, ui->EdtDiasLetivos, ui->CboResultadoFinal})
        TGerenciadorFoco::SetGuardaEnter(campo);
    // Only fields listed here reach eventFilter, so a new input field gets no Enter handling, key
    // filtering or check on leaving until it is added.
    for (QWidget* campo : std::initializer_list<QWidget*>{
             ui->CboOrdem, ui->CboSerie, ui->CboModulo, ui->CboTurno, ui->CboEscola, ui->CboUF, ui->CboMunicipio,
             ui->EdtResponsavel, ui->EdtAutorizacao, ui->CboTurma, ui->MskDataTerminoAno, ui->EdtDiasLetivos,
             ui->EdtCargaHoraria, ui->EdtFaltas, ui->EdtMinimoAprovacao, ui->CboResultadoFinal, ui->MemAmparoLegal,
             ui->MemObservacao})
        campo->installEventFilter(this);
}

void TUICadastroSeriesHistorico::LigarControles()
{
    Conectar(ui->BtnLocalizarCalendario, &QToolButton::clicked, QStringLiteral("localizar o calendário escolar"),
             &TUICadastroSeriesHistorico::SelecionarCalendario);
    // currentTextChanged fires at each keystroke and also on changes made by code, so
    // EscolherEscola must cope with half-typed names, and loading an entry has to block this
    // signal.
    Conectar(ui->CboEscola, &QComboBox::currentTextChanged, QStringLiteral("carregar os dados da escola"),
             &TUICadastroSeriesHistorico::EscolherEscola);
    Conectar(ui->CboSerie, &QComboBox::currentTextChanged, QStringLiteral("carregar as turmas"),
             &TUICadastroSeriesHistorico::AtualizarTurmas);
    Conectar(ui->CboUF, &QComboBox::activated, QStringLiteral("carregar os municípios"),
             [this] { CarregarMunicipios(QString()); });
    // A text for which OrdemDoTexto gives a negative number leaves the last order in m_ordem.
    connect(ui->CboOrdem, &QComboBox::currentTextChanged, this, [this](const QString& texto) {
        if (OrdemDoTexto(texto) >= 0)
            m_ordem = OrdemDoTexto(texto);
    });
    // clicked is not sent by setChecked, so filling the window from an entry does not run
    // AmparoLegal and cannot overwrite the stored legal text.
    connect(ui->ChkSerieAmparada, &QCheckBox::clicked, this, [this](bool marcado) { AmparoLegal(marcado); });
    connect(ui->PgcSerie, &QTabWidget::currentChanged, this, [this] { AbaMostrada(ui->PgcSerie->currentWidget()); });
}

void TUICadastroSeriesHistorico::PrepararGrade()
{
    // One width per column, in column order. The loop reads up to QuantidadeColunas, so a new
    // column needs a width here or the read runs past the array.
    const int larguras[] = {2, 182, 41, 50, 36, 81, 130, 262, 176};
    for (int c = 0; c < QuantidadeColunas; ++c)
        ui->SgrdDisciplinas->setColumnWidth(c, larguras[c]);
    // The code column is hidden, not removed: LinhasGrade still reads it with the others.
    ui->SgrdDisciplinas->setColumnHidden(ColCodigo, true);
    ui->SgrdDisciplinas->verticalHeader()->setDefaultSectionSize(18);
    ui->SgrdDisciplinas->verticalHeader()->hide();
    ui->SgrdDisciplinas->setItemDelegate(new TDelegadoDisciplinasSerie(m_grade, ui->SgrdDisciplinas));
    ui->SgrdDisciplinas->installEventFilter(this);
    m_grade.AoEnter = [this](int linha, int coluna) { Avancar(linha, coluna); };
    m_grade.AoEscolherDisciplina = [this](int linha) { EscolherDisciplina(linha); };
}

// ----- opening -----

void TUICadastroSeriesHistorico::Inicializar()
{
    // For a new entry this is the only place a calendar already set in it is loaded; for the other
    // actions CarregarSerie reads it again.
    if (m_serie.CodigoCalendario() > 0)
        m_calendario = m_logica.RecuperarCalendario(m_serie.CodigoCalendario());
    // Has to come before CarregarDadosCalendario and AmparoLegal, which read PeriodoAno().
    m_logica.RecuperarPeriodoAno(m_historico.CodigoHistorico());
    Preencher(ui->CboSerie, m_logica.ListarNomesSeries());
    Preencher(ui->CboEscola, m_logica.ListarNomesEscolas());
    Preencher(ui->CboTurno, m_logica.ListarTurnos());
    const QStringList resultados = m_logica.ListarResultados();
    Preencher(ui->CboResultadoFinal, resultados);
    m_grade.Listas = {{ColDisciplina, m_logica.ListarNomesDisciplinas()},
                      {ColResultado, resultados},
                      {ColArea, m_logica.ListarAreas()},
                      {ColItemArea, m_logica.ListarItensArea()},
                      {ColProfessor, m_logica.ListarProfessores()}};
    m_grade.SomenteAreas = false;
}

// A new entry gets blank rows, default marks and the calendar's figures; a stored one is loaded
// whole. Only an altered entry gets the full order list and the locks, as viewing needs neither.
void TUICadastroSeriesHistorico::EntidadeParaControles()
{
    ui->PgcSerie->setCurrentWidget(ui->TabCalendario);
    if (Acao() == EnAcao::Inclusao) {
        ui->SgrdDisciplinas->setRowCount(kLinhasMinimas);
        ui->SgrdDisciplinas->clearContents();
        CarregarOrdens();
        ui->CboOrdem->setCurrentIndex(ui->CboOrdem->count() > 0 ? 0 : -1);
        ui->CboModulo->setCurrentIndex(0);
        ui->ChkSerieConcluida->setChecked(true);
        ui->ChkSerieAmparada->setChecked(false);
        ui->ChkImprimiSerie->setChecked(true);
        // With no calendar yet this only sets the grid to 0 decimals and weight -1, leaving the
        // fields untouched.
        CarregarDadosCalendario();
        ui->EdtCalendario->setFocus();
    } else {
        CarregarSerie();
        CarregarDisciplinas();
        if (Visualizacao()) {
            // The grid is browsed only.
            ui->SgrdDisciplinas->setEditTriggers(QAbstractItemView::NoEditTriggers);
            ui->SgrdDisciplinas->setContextMenuPolicy(Qt::NoContextMenu);
        } else {
            // CarregarSerie put just the entry's own order in the combo; altering needs every
            // order to choose from.
            CarregarOrdens();
            Selecionar(ui->CboOrdem, TextoDaOrdem(m_serie.OrdemImpressao()));
            // Refilling the combo fires its text signal, which can change m_ordem, so the stored
            // order is set again afterwards.
            m_ordem = m_serie.CodigoOrdem();
            AplicarBloqueios();
        }
    }
    // Done here for both paths because setChecked does not trigger AmparoLegal, which otherwise
    // keeps this field in step with the box.
    ui->MemAmparoLegal->setEnabled(ui->ChkSerieAmparada->isChecked());
}

void TUICadastroSeriesHistorico::CarregarOrdens()
{
    ui->CboOrdem->clear();
    ui->CboOrdem->addItems(TextosOrdens(m_logica.ListarOrdens(m_historico.CodigoHistorico()),
                                    m_historico.QuantidadeSeries()));
}

// The calendar's data goes in first and the entry's own values over it, so a stored end date wins
// over the calendar's. Reversing the order would show the calendar's date in place of the saved
// one.
void TUICadastroSeriesHistorico::CarregarSerie()
{
    if (m_serie.CodigoCalendario() > 0)
        m_calendario = m_logica.RecuperarCalendario(m_serie.CodigoCalendario());
    else
        m_calendario.reset();
    CarregarDadosCalendario();
    m_ordem = m_serie.CodigoOrdem();
    ui->CboOrdem->clear();
    ui->CboOrdem->addItem(TextoDaOrdem(m_serie.OrdemImpressao()));
    const QString modulo = m_serie.Modulo();
    // "I" selects index 1, "II" index 2, and anything else, empty included, index 0; the combo's
    // items in the form must keep that order.
    ui->CboModulo->setCurrentIndex(modulo == QStringLiteral("I") ? 1 : modulo == QStringLiteral("II") ? 2 : 0);
    Selecionar(ui->CboTurno, m_serie.Turno());
    Selecionar(ui->CboSerie, m_serie.NomeSerie());
    {
        // Unblocked, this would run EscolherEscola, which looks up the school register for values
        // that the entry's own replace further down.
        const QSignalBlocker bloqueio(ui->CboEscola);
        Selecionar(ui->CboEscola, m_serie.NomeEscola());
    }
    Selecionar(ui->CboResultadoFinal, m_serie.ResultadoFinal());
    ui->MskDataTerminoAno->setText(m_serie.DataTerminoAno());
    // Classes can be listed only for a calendar. Without one, the stored class name becomes the
    // list's single item.
    if (m_calendario)
        Preencher(ui->CboTurma,
                  m_logica.ListarTurmas(m_calendario->Codigo(), m_serie.NomeSerie(), m_serie.NomeEscola()));
    else
        Preencher(ui->CboTurma, {m_serie.NomeTurma()});
    Selecionar(ui->CboTurma, m_serie.NomeTurma());
    CarregarUFs(m_serie.EstadoEscola());
    CarregarMunicipios(m_serie.CidadeEscola());
    ui->EdtResponsavel->setText(m_serie.Diretor());
    ui->EdtAutorizacao->setText(m_serie.AutorizacaoDiretor());
    ui->EdtDiasLetivos->setText(m_serie.DiasLetivos());
    ui->EdtMinimoAprovacao->setText(m_serie.MinimoAprovacao());
    ui->EdtCargaHoraria->setText(TextoTotal(m_serie.TotalCargaHoraria()));
    ui->EdtFaltas->setText(TextoTotal(m_serie.TotalFalta()));
    ui->ChkSerieConcluida->setChecked(m_serie.SerieAprovada());
    ui->ChkImprimiSerie->setChecked(m_serie.ImprimeSerie());
    ui->ChkSerieAmparada->setChecked(m_serie.SerieAmparada());
    {
        // A text stored longer by an earlier build is shown whole: opening the
        // entry does not cut it; an edit does.
        const QSignalBlocker amparo(ui->MemAmparoLegal);
        const QSignalBlocker observacao(ui->MemObservacao);
        ui->MemAmparoLegal->setPlainText(m_serie.AmparoLegal());
        ui->MemObservacao->setPlainText(m_serie.Observacao());
    }
    // The label is bold while the series is not legally supported, the same rule AmparoLegal
    // applies when the user clicks the box.
    ui->LblResultadoFinal->setFont([this] {
        QFont f = ui->LblResultadoFinal->font();
        f.setBold(!m_serie.SerieAmparada());
        return f;
    }());
}

// ----- calendar -----

void TUICadastroSeriesHistorico::SelecionarCalendario()
{
    if (!ui->BtnLocalizarCalendario->isEnabled())
        return;
    // The result replaces the previous calendar even when it is null. In that case the prompt
    // below stays visible, because CarregarDadosCalendario returns before it writes the title.
    m_calendario = m_localizarCalendario();
    if (!m_calendario)
        ui->EdtCalendario->setText(kSemCalendario);
    ui->EdtCalendario->setFocus();
    CarregarDadosCalendario();
}

// Sets the grid's format first, since it needs valid values with or without a calendar, and only
// then the fields. A new entry also takes days, total lessons and minimum from the calendar; a
// stored entry keeps its own and receives just the title and the end date.
void TUICadastroSeriesHistorico::CarregarDadosCalendario()
{
    m_grade.Decimais = m_calendario ? m_calendario->CasasDecimaisNota() : 0;
    m_grade.Peso = m_calendario ? m_calendario->Peso() : -1;
    m_grade.AnoAtual = m_calendario && m_calendario->Codigo() == m_logica.PeriodoAno().CodigoCalendario();
    if (!m_calendario)
        return;
    // Days times lessons per day, with any fraction cut off: a product of 904.5 is kept as 904.
    if (Acao() == EnAcao::Inclusao)
        m_cargaCalculada = int(m_calendario->Dias() * m_calendario->AulasDia());
    ui->EdtCalendario->setText(m_calendario->Titulo());
    ui->MskDataTerminoAno->setText(m_calendario->Termino().Definida() ? m_calendario->Termino().Formatar() : QString());
    if (Acao() == EnAcao::Inclusao) {
        ui->EdtDiasLetivos->setText(QString::number(m_calendario->Dias()));
        ui->EdtCargaHoraria->setText(QString::number(m_cargaCalculada));
        ui->EdtMinimoAprovacao->setText(MorUtils::FormatarNumero(m_grade.Decimais, m_calendario->MinimoAprovacao()));
    }
    // Another calendar may use a different number of decimals, so grades already in the grid are
    // rewritten.
    FormatarNotas();
}

// ----- school -----

void TUICadastroSeriesHistorico::EscolherEscola()
{
    // An unlisted or half-typed name clears what belonged to the previous school. If something was
    // typed, the states are offered again so that the address can be filled in by hand; a blank
    // name leaves them empty.
    if (!EhItem(ui->CboEscola)) {
        LimparDadosEscola();
        ui->CboTurma->clear();
        if (!ui->CboEscola->currentText().trimmed().isEmpty())
            CarregarUFs(QString());
        return;
    }
    // A listed name for which no code is found has nothing to load, so the school's fields are
    // cleared, but the classes are still refreshed.
    const int codigo = m_logica.RecuperarCodigoEscolaPorNome(ui->CboEscola->currentText());
    if (codigo > 0)
        CarregarDadosEscola(codigo);
    else
        LimparDadosEscola();
    AtualizarTurmas();
}

void TUICadastroSeriesHistorico::LimparDadosEscola()
{
    ui->CboUF->clear();
    ui->CboMunicipio->clear();
    ui->EdtResponsavel->clear();
    ui->EdtAutorizacao->clear();
}

void TUICadastroSeriesHistorico::CarregarDadosEscola(int codigoEscola)
{
    const std::unique_ptr<TEscola> escola = m_logica.RecuperarEscola(codigoEscola);
    if (!escola) {
        LimparDadosEscola();
        return;
    }
    // The state must be selected before the municipalities load, because CarregarMunicipios reads
    // it from the combo.
    CarregarUFs(escola->UF());
    CarregarMunicipios(escola->Municipio());
    ui->EdtResponsavel->setText(escola->ResponsavelI());
    ui->EdtAutorizacao->setText(escola->AutorizacaoI());
}

void TUICadastroSeriesHistorico::CarregarUFs(const QString& sigla)
{
    Preencher(ui->CboUF, m_ufs->Siglas());
    // A state that is not in the list leaves none selected, and CarregarMunicipios then leaves its
    // own list empty.
    ui->CboUF->setCurrentIndex(ui->CboUF->findText(sigla));
}

void TUICadastroSeriesHistorico::CarregarMunicipios(const QString& nome)
{
    ui->CboMunicipio->clear();
    TLGConfiguracoes* configuracoes = TLGConfiguracoes::Instancia();
    if (ui->CboUF->currentIndex() < 0 || !configuracoes)
        return;
    Preencher(ui->CboMunicipio, configuracoes->ListarMunicipios(ui->CboUF->currentText()));
    ui->CboMunicipio->setCurrentIndex(ui->CboMunicipio->findText(nome));
}

void TUICadastroSeriesHistorico::AtualizarTurmas()
{
    // Classes depend on calendar, series and school together; while one of them is lacking or
    // half-typed, the list is emptied.
    if (m_calendario && EhItem(ui->CboSerie) && EhItem(ui->CboEscola)) {
        // Read before Preencher clears the combo, then put back, so a class typed by hand survives
        // the refresh even if the new list lacks it.
        const QString turma = ui->CboTurma->currentText();
        Preencher(ui->CboTurma, m_logica.ListarTurmas(m_calendario->Codigo(), ui->CboSerie->currentText(),
                                                   ui->CboEscola->currentText()));
        Selecionar(ui->CboTurma, turma);
    } else {
        ui->CboTurma->clear();
    }
}

// Ticking the box replaces the legal text with the calendar's, or the school-year period's when
// there is no calendar; clearing the box erases it.
void TUICadastroSeriesHistorico::AmparoLegal(bool marcado)
{
    QFont fonte = ui->LblResultadoFinal->font();
    fonte.setBold(!marcado);
    ui->LblResultadoFinal->setFont(fonte);
    ui->MemAmparoLegal->setEnabled(marcado);
    if (!marcado) {
        ui->MemAmparoLegal->clear();
        return;
    }
    ui->MemAmparoLegal->setPlainText(m_calendario ? m_calendario->AmparoLegal() : m_logica.PeriodoAno().AmparoLegal());
    // Focus moves only when the field's tab is the one showing.
    if (ui->PgcSerie->currentWidget() == ui->TabInformacoesAdicionais)
        ui->MemAmparoLegal->setFocus();
}

// ----- locks -----

void TUICadastroSeriesHistorico::AplicarBloqueios()
{
    // Compares the student's current class with this entry and hands the facts to DecidirBloqueio.
    // It needs m_calendario and AnoAtual already set, so it runs after CarregarSerie.
    const TLGSeriesHistorico::TTurmaAtualAluno turma = m_logica.RecuperarTurmaAtualAluno(m_historico.CodigoAluno());
    const EnResultado::Valores resultado = EnResultado::StrToResultado(m_serie.ResultadoFinal());
    TSituacaoBloqueio s;
    s.AlunoEncontrado = turma.Encontrado;
    s.MesmoCurso = turma.Encontrado && turma.CodigoCurso == m_historico.CodigoCurso();
    s.TemCalendario = m_calendario != nullptr;
    s.CalendarioAtual = m_grade.AnoAtual;
    s.MesmaOrdem = m_serie.CodigoOrdem() == turma.OrdemSerie;
    s.Finalizado = turma.Situacao == QStringLiteral("FINALIZADO");
    s.ResultadoPromocao = resultado == EnResultado::Avancado || resultado == EnResultado::Classificado
        || resultado == EnResultado::Reclassificado;
    s.CodigoAta = m_serie.CodigoAta();
    m_bloqueio = DecidirBloqueio(s);
    if (m_bloqueio == EnBloqueio::Ata)
        BloquearSerieAta();
    else if (m_bloqueio == EnBloqueio::Turma)
        BloquearSerieTurma(s.ResultadoPromocao);
    else
        ui->EdtCalendario->setFocus();
}

void TUICadastroSeriesHistorico::BloquearSerieAta()
{
    Selecionar(ui->CboOrdem, TextoDaOrdem(m_serie.CodigoOrdem()));
    // Disabling a group or tab page disables every field in it. The additional-information tab is
    // not in this list and stays usable.
    for (QWidget* w : std::initializer_list<QWidget*>{ui->BtnLocalizarCalendario, ui->EdtCalendario, ui->GrpSerie,
                       ui->TabEscola, ui->TabResultados})
        w->setEnabled(false);
    // The grid itself is not disabled; this flag narrows what can be changed in it, such as what
    // Delete may erase.
    m_grade.SomenteAreas = true;
}

void TUICadastroSeriesHistorico::BloquearSerieTurma(bool resultadoPromocao)
{
    for (QWidget* w : std::initializer_list<QWidget*>{ui->BtnLocalizarCalendario, ui->EdtCalendario,
                       ui->CboOrdem, ui->CboSerie,
                       ui->CboModulo})
        w->setEnabled(false);
    // With a result of Avancado, Classificado or Reclassificado, the school, state, municipality
    // and class stay open.
    if (!resultadoPromocao)
        for (QWidget* w : std::initializer_list<QWidget*>{ui->CboEscola, ui->CboMunicipio, ui->CboUF, ui->CboTurma})
            w->setEnabled(false);
}

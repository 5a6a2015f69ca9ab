/*
 * Fills the window from the record, lets the user pick school, course and student, and runs the
 * series entries' buttons and keys. The choices live in m_escola, m_curso and m_aluno, each null
 * while nothing is chosen, and the save and the print read them from there. Entry changes go
 * through the record logic's series module; afterwards the list is rebuilt from the record and the
 * first-series box is enabled or disabled again. The list's rows hold plain pointers to the
 * record's entries, so it must be refilled whenever those entries may have been replaced.
 */
#include "UntUICadastroHistoricos.h"

#include "ClsAluno.h"
#include "ClsCalendario.h"
#include "ClsCurso.h"
#include "ClsEscola.h"
#include "ClsHistorico.h"
#include "ClsMensagem.h"
#include "UntControlesHistoricos.h"
#include "UntLGHistoricos.h"
#include "UntLGSeriesHistorico.h"

#include "ui_UntUICadastroHistoricos.h"

#include <QDate>
#include <QKeyEvent>
#include <QShortcut>

namespace {
const QString kSelecione = QStringLiteral("(SELECIONE %1 CLICANDO NO BOTÃO AO LADO)");
// The date mask with nothing typed; SairDataImpressao writes it back to empty the field.
const QString kDataVazia = QStringLiteral("  /  /    ");
}  // namespace

// The logic and the record are kept as references and not owned, so both must outlive the window.
TUICadastroHistoricos::TUICadastroHistoricos(TLGHistoricos& logica, THistorico& historico, EnAcao::Valores acao,
                                             QWidget* pai)
    : TUICadastro(acao, QStringLiteral("salvar o histórico"), pai),
      ui(std::make_unique<Ui::TUICadastroHistoricos>()),
      m_logica(logica),
      m_historico(historico)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("TUICadastroHistoricos"));
    // SetLocalizadores replaces the three finders together, and they are called without a test, so
    // a replacement must fill all of them.
    m_localizadores.Escola = [this](int curso) { return m_logica.LocalizarEscolaCurso(curso); };
    m_localizadores.Curso = [this](int escola) { return m_logica.LocalizarCurso(escola); };
    m_localizadores.Aluno = [this] { return m_logica.LocalizarAluno(); };

    // A failed save keeps the window as it was, an inclusion included.
    SetFecharAoFalhar(false);
    // A view still browses the entries and prints.
    LiberarNaVisualizacao({ui->BtnVisualizarSerieHistorico, ui->BtnImprimir, ui->BtnFechar});
    // Joins a button to its slot under the name of the operation. The state is tested again
    // because click() called from code still fires on a hidden button, for example one on a page
    // that is not showing.
    const auto ligar = [this](QAbstractButton* botao, const QString& operacao, void (TUICadastroHistoricos::*slot)()) {
        Conectar(botao, &QAbstractButton::clicked, operacao, [this, botao, slot] {
            if (botao->isEnabled() && botao->isVisible())
                (this->*slot)();
        });
    };
    ligar(ui->BtnLocalizarEscola, QStringLiteral("localizar a escola"), &TUICadastroHistoricos::LocalizarEscola);
    ligar(ui->BtnLocalizarCurso, QStringLiteral("localizar o curso"), &TUICadastroHistoricos::LocalizarCurso);
    ligar(ui->BtnLocalizarAluno, QStringLiteral("localizar o aluno"), &TUICadastroHistoricos::LocalizarAluno);
    ligar(ui->BtnIncluirSerieHistorico, QStringLiteral("incluir a série"), &TUICadastroHistoricos::IncluirSerie);
    ligar(ui->BtnAlterarSerieHistorico, QStringLiteral("alterar a série"), &TUICadastroHistoricos::AlterarSerie);
    ligar(ui->BtnVisualizarSerieHistorico, QStringLiteral("visualizar a série"), &TUICadastroHistoricos::VisualizarSerie);
    ligar(ui->BtnExcluirSerieHistorico, QStringLiteral("excluir a série"), &TUICadastroHistoricos::ExcluirSerie);
    ligar(ui->BtnImprimir, QStringLiteral("imprimir o histórico"), &TUICadastroHistoricos::ImprimirHistorico);
    connect(ui->BtnFechar, &QPushButton::clicked, this, &QDialog::reject);
    // clicked comes from the user and not from setChecked, so code that sets the box must set
    // m_exibirPrimeiraSerie as well.
    connect(ui->ChkExibir1Serie, &QCheckBox::clicked, this, [this](bool marcado) { m_exibirPrimeiraSerie = marcado; });
    // A double click presses the button instead of calling the slot, so a disabled button also
    // blocks the double click.
    connect(ui->LstSeriesHistorico, &QTreeWidget::itemDoubleClicked, this, [this] {
        (Visualizacao() ? ui->BtnVisualizarSerieHistorico : ui->BtnAlterarSerieHistorico)->click();
    });
    connect(ui->PgcHistoricos, &QTabWidget::currentChanged, this, [this] {
        if (ui->PgcHistoricos->currentWidget() == ui->TabImpressao && !Visualizacao())
            ui->EdtFundamentacaoLegal->setFocus();
        else if (ui->PgcHistoricos->currentWidget() == ui->TabInformacoesAdicionais
                 && ui->TabInformacoesAdicionais->isEnabled())
            ui->MemCriteriosAvaliacao->setFocus();
    });
    // The entry keys act only on the page of the entries; Delete deletes
    // with or without Shift, Ctrl or Alt held.
    const struct {
        // A key sequence matches its modifiers exactly, so each combination with Delete needs a
        // row of its own.
        QKeySequence Tecla;
        QAbstractButton* Botao;
    } atalhos[] = {{QKeySequence(Qt::CTRL | Qt::Key_A), ui->BtnAlterarSerieHistorico},
                   {QKeySequence(Qt::CTRL | Qt::Key_I), ui->BtnIncluirSerieHistorico},
                   {QKeySequence(Qt::CTRL | Qt::Key_S), ui->BtnVisualizarSerieHistorico},
                   {QKeySequence(Qt::Key_Delete), ui->BtnExcluirSerieHistorico},
                   {QKeySequence(Qt::SHIFT | Qt::Key_Delete), ui->BtnExcluirSerieHistorico},
                   {QKeySequence(Qt::CTRL | Qt::Key_Delete), ui->BtnExcluirSerieHistorico},
                   {QKeySequence(Qt::ALT | Qt::Key_Delete), ui->BtnExcluirSerieHistorico},
                   {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Delete), ui->BtnExcluirSerieHistorico}};
    for (const auto& a : atalhos) {
        auto* atalho = new QShortcut(a.Tecla, this);
        // The button is copied out of the row because the lambda outlives the local table.
        QAbstractButton* botao = a.Botao;
        // click() does nothing on a disabled button, so the keys obey the same limits as the
        // mouse.
        connect(atalho, &QShortcut::activated, this, [this, botao] {
            if (ui->PgcHistoricos->currentWidget() == ui->TabSeries)
                botao->click();
        });
    }
    ControlesHistoricos::PrepararTextos({ui->EdtFundamentacaoLegal, ui->EdtNomeAluno}, {{ui->MemCriteriosAvaliacao, 2000}, {ui->MemObservacao, 2000}});
    // Lets eventFilter see the date field lose focus, which is when the date is checked.
    ui->MskDataImpressao->installEventFilter(this);
}

// Defined here, where the Ui class and the school, course and student types are complete, as the
// unique_ptr members need in order to delete them.
TUICadastroHistoricos::~TUICadastroHistoricos() = default;

bool TUICadastroHistoricos::PermiteExibirPrimeiraSerie(EnModeloHistorico::Valores modelo, int quantidadeSeries,
                                                        bool possuiSerieOrdemZero)
{
    using namespace EnModeloHistorico;
    // For the models listed, 9 series give true, 8 give true only with an entry of order 0, and 7
    // give false. Any other model, SemModeloHistorico included, gives false whatever the count.
    switch (modelo) {
    case ModeloFundamentalCafelda:
    case ModeloFundamentalFozendra:
    case ModeloFundamentalMarinco:
    case ModeloFundamentalMarincoInt:
    case ModeloFundamentalQuintelo:
    case ModeloFundamentalSerrabel9Anos:
        return quantidadeSeries == 9 || (quantidadeSeries == 8 && possuiSerieOrdemZero);
    default:
        return false;
    }
}

bool TUICadastroHistoricos::eventFilter(QObject* objeto, QEvent* evento)
{
    // The event is only watched: it still goes on to the base class, so the field finishes its own
    // focus handling.
    if (evento->type() == QEvent::FocusOut && objeto == ui->MskDataImpressao)
        Proteger(QStringLiteral("validar a data de impressão"), [this] { SairDataImpressao(); });
    return TUICadastro::eventFilter(objeto, evento);
}

void TUICadastroHistoricos::EntidadeParaControles()
{
    // The print date starts as today for every action; it is not read from the record.
    ui->MskDataImpressao->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    ui->PgcHistoricos->setCurrentWidget(ui->TabSeries);
    // An inclusion has nothing to load, so it only shows the prompts and returns before
    // CarregarHistorico.
    if (Acao() == EnAcao::Inclusao) {
        m_exibirPrimeiraSerie = true;
        ui->EdtEscola->setText(kSelecione.arg(QStringLiteral("UMA ESCOLA")));
        ui->EdtCurso->setText(kSelecione.arg(QStringLiteral("UM CURSO")));
        ui->EdtAluno->setText(kSelecione.arg(QStringLiteral("UM ALUNO")));
        // Entries only once the record exists.
        HabilitarSeries(false);
        ui->ChkExibir1Serie->setEnabled(false);
        ui->EdtEscola->setFocus();
        return;
    }
    CarregarHistorico();
    // A view only reads and prints, the entries viewed.
    if (Visualizacao())
        return;
    // Course and student are fixed once the record exists. PassosValidacao looks for a second
    // record of the same pair only on an inclusion, so a change here would go past that check. The
    // school stays open to change.
    for (QWidget* w : {static_cast<QWidget*>(ui->EdtCurso), static_cast<QWidget*>(ui->EdtAluno),
                       static_cast<QWidget*>(ui->BtnLocalizarCurso), static_cast<QWidget*>(ui->BtnLocalizarAluno)})
        w->setEnabled(false);
    ui->EdtEscola->setFocus();
}

void TUICadastroHistoricos::CarregarHistorico()
{
    // School, student and course may each come back null. The school and student fields are then
    // left empty, while the student's code is still kept from the record.
    m_escola = m_logica.RecuperarEscola(m_historico.CodigoEscola(), false, false, false);
    ui->EdtEscola->setText(m_escola ? m_escola->Nome() : QString());
    m_codigoAluno = m_historico.CodigoAluno();
    m_aluno = m_logica.RecuperarAluno(m_codigoAluno);
    ui->EdtAluno->setText(m_aluno ? m_aluno->NomeExibicao() : QString());
    ui->EdtNomeAluno->setText(m_historico.NomeAluno());
    m_curso = m_logica.RecuperarCurso(m_historico.CodigoCurso());
    // The course name, like the legal basis below, comes from the record and not from m_curso, so
    // the window shows what was saved even if the course has changed since.
    ui->EdtCurso->setText(m_historico.NomeCurso());
    ui->EdtFundamentacaoLegal->setText(m_historico.FundamentacaoLegalCurso());
    m_quantidadeSeries = m_historico.QuantidadeSeries();
    ui->MemCriteriosAvaliacao->setPlainText(m_historico.CriteriosAvaliacao());
    ui->MemObservacao->setPlainText(m_historico.Observacao());
    // Member and box are set together, since setChecked does not run the clicked handler.
    m_exibirPrimeiraSerie = m_historico.ExibirPrimeiraSerie();
    ui->ChkExibir1Serie->setChecked(m_exibirPrimeiraSerie);
    // Needs m_curso, m_quantidadeSeries and the record's entries, so it comes after they are
    // loaded.
    HabilitarPrimeiraSerie();
    PreencherListaSeries();
}

void TUICadastroHistoricos::PreencherListaSeries()
{
    // Clearing also drops the selection, so SerieSelecionada gives null after a refill until a row
    // becomes current again.
    ui->LstSeriesHistorico->clear();
    const TListaSeriesHistorico* series = m_historico.ListaSeriesHistorico();
    for (int i = 0; i < series->Quantidade(); ++i) {
        const TSerieHistorico* s = series->Item(i);
        auto* item = new QTreeWidgetItem(ui->LstSeriesHistorico);
        // The row borrows the entry's address as an integer; the record goes on owning the entry.
        item->setData(0, Qt::UserRole, QVariant::fromValue<quintptr>(reinterpret_cast<quintptr>(s)));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        // A tick changes only the row. ControlesParaEntidade carries it to the entry at the next
        // save.
        item->setCheckState(ColImprimir, s->ImprimeSerie() ? Qt::Checked : Qt::Unchecked);
        item->setText(ColAno, s->Ano());
        item->setText(ColSerie, s->NomeSerie());
        item->setText(ColDias, s->DiasLetivos());
        item->setText(ColAulas, s->TotalCargaHoraria());
        item->setText(ColFaltas, s->TotalFalta());
        item->setText(ColResultado, s->ResultadoFinal());
        item->setText(ColEscola, s->NomeEscola());
        item->setText(ColCidade, s->CidadeEscola());
        item->setText(ColUF, s->EstadoEscola());
    }
    for (int c = 0; c < ui->LstSeriesHistorico->columnCount(); ++c)
        ui->LstSeriesHistorico->resizeColumnToContents(c);
}

void TUICadastroHistoricos::HabilitarPrimeiraSerie()
{
    // A disabled box keeps its check.
    const auto modelo = m_curso ? m_curso->ModeloHistorico() : EnModeloHistorico::SemModeloHistorico;
    // Without a course the model is SemModeloHistorico, which PermiteExibirPrimeiraSerie refuses,
    // so the box is disabled.
    ui->ChkExibir1Serie->setEnabled(!Visualizacao()
                                    && PermiteExibirPrimeiraSerie(modelo, m_quantidadeSeries,
                                                                  m_historico.ListaSeriesHistorico()->PossuiSerieOrdemZero()));
}

void TUICadastroHistoricos::HabilitarSeries(bool habilitar)
{
    // The list and its four buttons go together: off while a new record is unsaved, on again in
    // Persistir after the first save.
    for (QWidget* w : {static_cast<QWidget*>(ui->LstSeriesHistorico), static_cast<QWidget*>(ui->BtnIncluirSerieHistorico),
                       static_cast<QWidget*>(ui->BtnAlterarSerieHistorico),
                       static_cast<QWidget*>(ui->BtnVisualizarSerieHistorico),
                       static_cast<QWidget*>(ui->BtnExcluirSerieHistorico)})
        w->setEnabled(habilitar);
}

TSerieHistorico* TUICadastroHistoricos::SerieSelecionada() const
{
    const QTreeWidgetItem* item = ui->LstSeriesHistorico->currentItem();
    if (!item)
        return nullptr;
    // The address may be stale, so it must not be followed before IndiceDe has found it in the
    // record's list. Callers take null as "nothing to act on".
    auto* serie = reinterpret_cast<TSerieHistorico*>(item->data(0, Qt::UserRole).value<quintptr>());
    // Only an entry the record still holds.
    return m_historico.ListaSeriesHistorico()->IndiceDe(serie) >= 0 ? serie : nullptr;
}

// ----- school, course, student -----

void TUICadastroHistoricos::LocalizarEscola()
{
    // The chosen course is handed to the finder, or 0 when there is none; LocalizarCurso does the
    // same with the school.
    std::unique_ptr<TEscola> escola = m_localizadores.Escola(m_curso ? m_curso->Codigo() : 0);
    if (escola) {
        m_escola = std::move(escola);
        ui->EdtEscola->setText(m_escola->Nome());
    } else {
        // A finder that returns nothing clears the earlier choice too, so field and member agree
        // and the save's required-field check sees the gap.
        m_escola.reset();
        ui->EdtEscola->setText(kSelecione.arg(QStringLiteral("UMA ESCOLA")));
    }
    ui->EdtEscola->setFocus();
}

void TUICadastroHistoricos::LocalizarCurso()
{
    std::unique_ptr<TCurso> curso = m_localizadores.Curso(m_escola ? m_escola->CodigoEscola() : 0);
    if (curso) {
        // The course is loaded again by its code, and the finder's own object serves only when
        // that load gives nothing. m_curso is therefore set whenever a course was picked.
        m_curso = m_logica.RecuperarCurso(curso->Codigo());
        if (!m_curso)
            m_curso = std::move(curso);
        ui->EdtCurso->setText(m_curso->Nome());
    } else {
        m_curso.reset();
        ui->EdtCurso->setText(kSelecione.arg(QStringLiteral("UM CURSO")));
    }
    // Runs without a course as well, to clear the texts that came from the previous one.
    PreencherDadosCurso();
}

void TUICadastroHistoricos::PreencherDadosCurso()
{
    if (!m_curso) {
        ui->EdtFundamentacaoLegal->clear();
        ui->MemCriteriosAvaliacao->clear();
        ui->MemObservacao->clear();
        return;
    }
    ui->EdtFundamentacaoLegal->setText(m_curso->FundamentacaoLegal());
    // Replaces the count before HabilitarPrimeiraSerie reads it below.
    m_quantidadeSeries = m_curso->QuantidadeSeriesReal();
    // The criteria and the remark of the course's year are only a starting text for a new record;
    // an existing record keeps its own.
    if (Acao() == EnAcao::Inclusao) {
        const TPeriodoAno& ano = m_logica.RecuperarPeriodoAnoCurso(m_curso->Codigo());
        ui->MemCriteriosAvaliacao->setPlainText(ano.CriteriosAvaliacao());
        ui->MemObservacao->setPlainText(ano.ObservacaoHistorico());
        HabilitarPrimeiraSerie();
    }
}

void TUICadastroHistoricos::LocalizarAluno()
{
    std::unique_ptr<TAluno> aluno = m_localizadores.Aluno();
    if (aluno) {
        m_aluno = std::move(aluno);
        // The code is held apart from m_aluno because a loaded record has one even when its
        // student could not be loaded. The save checks the code, not the object.
        m_codigoAluno = m_aluno->CodigoAluno();
        ui->EdtAluno->setText(m_aluno->NomeExibicao());
    } else {
        m_aluno.reset();
        m_codigoAluno = 0;
        ui->EdtAluno->setText(kSelecione.arg(QStringLiteral("UM ALUNO")));
    }
    PreencherNomeAluno();
}

void TUICadastroHistoricos::PreencherNomeAluno()
{
    // This is the name to be printed, which the user may edit: a new record starts from the
    // student's display name, an existing one from the name it was saved with.
    if (!m_aluno)
        ui->EdtNomeAluno->clear();
    else
        ui->EdtNomeAluno->setText(Acao() == EnAcao::Inclusao ? m_aluno->NomeExibicao() : m_historico.NomeAluno());
}

// ----- entries -----

bool TUICadastroHistoricos::SeriesDisponiveis() const
{
    // Without an installed entry window the user is told so and the caller stops before opening
    // the module.
    if (TLGSeriesHistorico::JanelaInstalada())
        return true;
    TMensagem::Informacao(QStringLiteral("A edição das séries do histórico ainda não está disponível nesta versão do "
                                         "sistema."));
    return false;
}

void TUICadastroHistoricos::IncluirSerie()
{
    if (!SeriesDisponiveis())
        return;
    // The module takes 1 to include, 2 to alter, 3 to delete and 4 to view. The result is not
    // looked at here: the entries are read again either way, so the list follows the record.
    m_logica.IniciarModuloSeries(1, nullptr);
    m_logica.RecuperarSeriesHistorico(m_historico);
    PreencherListaSeries();
    HabilitarPrimeiraSerie();
}

void TUICadastroHistoricos::AlterarSerie()
{
    TSerieHistorico* serie = SerieSelecionada();
    // The selection is tested first, so with no row selected no message appears.
    if (!serie || !SeriesDisponiveis())
        return;
    // Taken before the module runs, because the entries read back afterwards no longer tell what
    // was there.
    const bool tinhaOrdemZero = m_historico.ListaSeriesHistorico()->PossuiSerieOrdemZero();
    if (!m_logica.IniciarModuloSeries(2, serie))
        return;
    // The entries are read again here, so serie must not be used after this call.
    m_logica.RecuperarSeriesHistorico(m_historico);
    PreencherListaSeries();
    HabilitarPrimeiraSerie();
    // When the entry of order 0 goes, the first series is shown again. With 8 series the box has
    // just been disabled and would otherwise keep an unticked state the user could not change.
    if (tinhaOrdemZero && !m_historico.ListaSeriesHistorico()->PossuiSerieOrdemZero())
        ui->ChkExibir1Serie->setChecked(m_exibirPrimeiraSerie = true);
}

void TUICadastroHistoricos::VisualizarSerie()
{
    TSerieHistorico* serie = SerieSelecionada();
    // Viewing changes nothing, so neither the list nor the box is refreshed.
    if (serie && SeriesDisponiveis())
        m_logica.IniciarModuloSeries(4, serie);
}

void TUICadastroHistoricos::ExcluirSerie()
{
    TSerieHistorico* serie = SerieSelecionada();
    if (!serie)
        return;
    const bool tinhaOrdemZero = m_historico.ListaSeriesHistorico()->PossuiSerieOrdemZero();
    // Stays empty when there is no course or its calendar is not found, and is passed on like
    // that.
    QString anoCurso;
    if (m_curso)
        if (const std::unique_ptr<TCalendario> calendario = m_logica.RecuperarCalendario(m_curso->CodigoCalendario()))
            anoCurso = calendario->AnoLetivo();
    // A code above 0 means that a transfer document exists for this school, student, course and
    // year.
    const bool transferencia =
        m_curso && m_logica.RecuperarCodigoHistorico(m_historico.CodigoEscola(), m_codigoAluno, m_curso->Codigo(),
                                                     EnTipoHistorico::TipoDocTransferencia, anoCurso) > 0;
    // The entry belongs to the year the course is in now when both have the same calendar code.
    const bool anoAtual = m_curso && serie->CodigoCalendario() == m_curso->CodigoCalendario();
    // Any one of the three blocks the deletion: an entry of the current year, an entry tied to a
    // CodigoAta, or an existing transfer.
    if (anoAtual || serie->CodigoAta() != 0 || transferencia) {
        TMensagem::Aviso(QStringLiteral("Não foi possível excluir a %1 selecionada pois existem lançamentos vinculados "
                                        "à mesma.")
                             .arg(QStringLiteral("série")));
        return;
    }
    // For order 3 the question ends in "excluir a série de ordem '3ª'?"; anything but a yes leaves
    // the entry alone.
    if (!TMensagem::Confirmacao(QStringLiteral("Tem certeza que deseja %1 '%2'?")
                                    .arg(QStringLiteral("excluir a série de ordem"),
                                         QString::number(serie->CodigoOrdem()) + QStringLiteral("ª")),
                                Dialogos::BotaoNao))
        return;
    // The list is refilled straight from the record after a deletion, with no new read. The old
    // rows may point to the deleted entry, so the refill must follow at once.
    if (!m_logica.IniciarModuloSeries(3, serie))
        return;
    PreencherListaSeries();
    HabilitarPrimeiraSerie();
    if (tinhaOrdemZero && !m_historico.ListaSeriesHistorico()->PossuiSerieOrdemZero())
        ui->ChkExibir1Serie->setChecked(m_exibirPrimeiraSerie = true);
}

// ----- fields -----

void TUICadastroHistoricos::SairDataImpressao()
{
    // An empty warning means that the date is accepted.
    const QString aviso = ControlesHistoricos::AvisoDataImpressao(ui->MskDataImpressao->text());
    if (aviso.isEmpty())
        return;
    TMensagem::Aviso(aviso);
    // The user may have left the field by changing page, so its page is brought back before the
    // field is given the focus.
    ui->PgcHistoricos->setCurrentWidget(ui->TabImpressao);
    ui->MskDataImpressao->setText(kDataVazia);
    ui->MskDataImpressao->setFocus();
}

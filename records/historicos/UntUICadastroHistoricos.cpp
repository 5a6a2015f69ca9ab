#include "UntUICadastroHistoricos.h"

#include "ClsAluno.h"
#include "ClsCalendario.h"
#include "ClsCurso.h"
#include "ClsEscola.h"
#include "ClsHistorico.h"
#include "ClsListaSeries.h"
#include "ClsMensagem.h"
#include "ClsSerie.h"
#include "ClsTexto.h"
#include "NxqMorUtils.h"
#include "UntControlesHistoricos.h"
#include "UntExcecoes.h"
#include "UntLGHistoricos.h"
#include "UntLGSeriesHistorico.h"

#include "ui_UntUICadastroHistoricos.h"

#include <QApplication>
#include <QDate>
#include <QKeyEvent>
#include <QShortcut>

namespace {
const QString kSelecione = QStringLiteral("(SELECIONE %1 CLICANDO NO BOTÃO AO LADO)");
const QString kObrigatorio = QStringLiteral("O preenchimento do campo '%1' é obrigatório.");
const QString kDataVazia = QStringLiteral("  /  /    ");


enum ColunaSerie { ColImprimir, ColAno, ColSerie, ColDias, ColAulas, ColFaltas, ColResultado, ColEscola, ColCidade, ColUF };
}  // namespace

TUICadastroHistoricos::TUICadastroHistoricos(TLGHistoricos& logica, THistorico& historico, EnAcao::Valores acao,
                                             QWidget* pai)
    : QDialog(pai), ui(std::make_unique<Ui::TUICadastroHistoricos>()), m_logica(logica), m_historico(historico),
      m_acao(acao)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("TUICadastroHistoricos"));
    m_localizadores.Escola = [this](int curso) { return m_logica.LocalizarEscolaCurso(curso); };
    m_localizadores.Curso = [this](int escola) { return m_logica.LocalizarCurso(escola); };
    m_localizadores.Aluno = [this] { return m_logica.LocalizarAluno(); };

    const auto ligar = [this](QAbstractButton* botao, const QString& operacao, void (TUICadastroHistoricos::*slot)()) {
        connect(botao, &QAbstractButton::clicked, this, [this, botao, operacao, slot] {
            if (botao->isEnabled() && botao->isVisible())
                ControlesHistoricos::Proteger(operacao, [this, slot] { (this->*slot)(); });
        });
    };
    ligar(ui->BtnLocalizarEscola, QStringLiteral("localizar a escola"), &TUICadastroHistoricos::LocalizarEscola);
    ligar(ui->BtnLocalizarCurso, QStringLiteral("localizar o curso"), &TUICadastroHistoricos::LocalizarCurso);
    ligar(ui->BtnLocalizarAluno, QStringLiteral("localizar o aluno"), &TUICadastroHistoricos::LocalizarAluno);
    ligar(ui->BtnIncluirSerieHistorico, QStringLiteral("incluir a série"), &TUICadastroHistoricos::IncluirSerie);
    ligar(ui->BtnAlterarSerieHistorico, QStringLiteral("alterar a série"), &TUICadastroHistoricos::AlterarSerie);
    ligar(ui->BtnVisualizarSerieHistorico, QStringLiteral("visualizar a série"), &TUICadastroHistoricos::VisualizarSerie);
    ligar(ui->BtnExcluirSerieHistorico, QStringLiteral("excluir a série"), &TUICadastroHistoricos::ExcluirSerie);
    connect(ui->BtnSalvar, &QPushButton::clicked, this, [this] {
        ControlesHistoricos::Proteger(QStringLiteral("salvar o histórico"), [this] {
            ControlesHistoricos::TAmpulheta ampulheta;
            Salvar();
        });
    });
    ligar(ui->BtnImprimir, QStringLiteral("imprimir o histórico"), &TUICadastroHistoricos::ImprimirHistorico);
    connect(ui->BtnFechar, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->ChkExibir1Serie, &QCheckBox::clicked, this, [this](bool marcado) { m_exibirPrimeiraSerie = marcado; });
    connect(ui->LstSeriesHistorico, &QTreeWidget::itemDoubleClicked, this, [this] {
        (m_acao == EnAcao::Visualizacao ? ui->BtnVisualizarSerieHistorico : ui->BtnAlterarSerieHistorico)->click();
    });
    connect(ui->PgcHistoricos, &QTabWidget::currentChanged, this, [this] {
        if (ui->PgcHistoricos->currentWidget() == ui->TabImpressao && m_acao != EnAcao::Visualizacao)
            ui->EdtFundamentacaoLegal->setFocus();
        else if (ui->PgcHistoricos->currentWidget() == ui->TabInformacoesAdicionais
                 && ui->TabInformacoesAdicionais->isEnabled())
            ui->MemCriteriosAvaliacao->setFocus();
    });
    // The entry keys act only on the page of the entries; Delete deletes
    // with or without Shift, Ctrl or Alt held.
    const struct {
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
        QAbstractButton* botao = a.Botao;
        connect(atalho, &QShortcut::activated, this, [this, botao] {
            if (ui->PgcHistoricos->currentWidget() == ui->TabSeries)
                botao->click();
        });
    }
    ControlesHistoricos::PrepararTextos({ui->EdtFundamentacaoLegal, ui->EdtNomeAluno}, {{ui->MemCriteriosAvaliacao, 2000}, {ui->MemObservacao, 2000}});
    ui->MskDataImpressao->installEventFilter(this);
}

TUICadastroHistoricos::~TUICadastroHistoricos() = default;

bool TUICadastroHistoricos::PermiteExibirPrimeiraSerie(EnModeloHistorico::Valores modelo, int quantidadeSeries,
                                                        bool possuiSerieOrdemZero)
{
    using namespace EnModeloHistorico;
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
    if (evento->type() == QEvent::FocusOut && objeto == ui->MskDataImpressao)
        ControlesHistoricos::Proteger(QStringLiteral("validar a data de impressão"), [this] { SairDataImpressao(); });
    return QDialog::eventFilter(objeto, evento);
}

void TUICadastroHistoricos::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    if (m_aberta)
        return;
    m_aberta = true;
    ControlesHistoricos::Proteger(QStringLiteral("abrir o histórico"), [this] { Abrir(); });
}

void TUICadastroHistoricos::Abrir()
{
    ui->LblAcao->setText(EnAcao::ToStr(m_acao));
    ui->MskDataImpressao->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    ui->PgcHistoricos->setCurrentWidget(ui->TabSeries);
    if (m_acao == EnAcao::Inclusao) {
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
    if (m_acao == EnAcao::Alteracao) {
        for (QWidget* w : {static_cast<QWidget*>(ui->EdtCurso), static_cast<QWidget*>(ui->EdtAluno),
                           static_cast<QWidget*>(ui->BtnLocalizarCurso), static_cast<QWidget*>(ui->BtnLocalizarAluno)})
            w->setEnabled(false);
        ui->EdtEscola->setFocus();
        return;
    }
    // Visualização: reading and printing; the entries can be viewed.
    ui->PnlDadosGerais->setEnabled(false);
    ui->TabImpressao->setEnabled(false);
    ui->TabInformacoesAdicionais->setEnabled(false);
    for (QWidget* w : {ui->BtnIncluirSerieHistorico, ui->BtnAlterarSerieHistorico, ui->BtnExcluirSerieHistorico})
        w->setEnabled(false);
    ui->BtnSalvar->hide();
}

void TUICadastroHistoricos::CarregarHistorico()
{
    m_escola = m_logica.RecuperarEscola(m_historico.CodigoEscola(), false, false, false);
    ui->EdtEscola->setText(m_escola ? m_escola->Nome() : QString());
    m_codigoAluno = m_historico.CodigoAluno();
    m_aluno = m_logica.RecuperarAluno(m_codigoAluno);
    ui->EdtAluno->setText(m_aluno ? m_aluno->NomeExibicao() : QString());
    ui->EdtNomeAluno->setText(m_historico.NomeAluno());
    m_curso = m_logica.RecuperarCurso(m_historico.CodigoCurso());
    ui->EdtCurso->setText(m_historico.NomeCurso());
    ui->EdtFundamentacaoLegal->setText(m_historico.FundamentacaoLegalCurso());
    m_quantidadeSeries = m_historico.QuantidadeSeries();
    ui->MemCriteriosAvaliacao->setPlainText(m_historico.CriteriosAvaliacao());
    ui->MemObservacao->setPlainText(m_historico.Observacao());
    m_exibirPrimeiraSerie = m_historico.ExibirPrimeiraSerie();
    ui->ChkExibir1Serie->setChecked(m_exibirPrimeiraSerie);
    HabilitarPrimeiraSerie();
    PreencherListaSeries();
}

void TUICadastroHistoricos::PreencherListaSeries()
{
    ui->LstSeriesHistorico->clear();
    const TListaSeriesHistorico* series = m_historico.ListaSeriesHistorico();
    for (int i = 0; i < series->Quantidade(); ++i) {
        const TSerieHistorico* s = series->Item(i);
        auto* item = new QTreeWidgetItem(ui->LstSeriesHistorico);
        item->setData(0, Qt::UserRole, QVariant::fromValue<quintptr>(reinterpret_cast<quintptr>(s)));
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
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
    ui->ChkExibir1Serie->setEnabled(m_acao != EnAcao::Visualizacao
                                    && PermiteExibirPrimeiraSerie(modelo, m_quantidadeSeries,
                                                                  m_historico.ListaSeriesHistorico()->PossuiSerieOrdemZero()));
}

void TUICadastroHistoricos::HabilitarSeries(bool habilitar)
{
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
    auto* serie = reinterpret_cast<TSerieHistorico*>(item->data(0, Qt::UserRole).value<quintptr>());
    // Only an entry the record still holds.
    return m_historico.ListaSeriesHistorico()->IndiceDe(serie) >= 0 ? serie : nullptr;
}

// ----- school, course, student -----

void TUICadastroHistoricos::LocalizarEscola()
{
    std::unique_ptr<TEscola> escola = m_localizadores.Escola(m_curso ? m_curso->Codigo() : 0);
    if (escola) {
        m_escola = std::move(escola);
        ui->EdtEscola->setText(m_escola->Nome());
    } else {
        m_escola.reset();
        ui->EdtEscola->setText(kSelecione.arg(QStringLiteral("UMA ESCOLA")));
    }
    ui->EdtEscola->setFocus();
}

void TUICadastroHistoricos::LocalizarCurso()
{
    std::unique_ptr<TCurso> curso = m_localizadores.Curso(m_escola ? m_escola->CodigoEscola() : 0);
    if (curso) {
        m_curso = m_logica.RecuperarCurso(curso->Codigo());
        if (!m_curso)
            m_curso = std::move(curso);
        ui->EdtCurso->setText(m_curso->Nome());
    } else {
        m_curso.reset();
        ui->EdtCurso->setText(kSelecione.arg(QStringLiteral("UM CURSO")));
    }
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
    m_quantidadeSeries = m_curso->QuantidadeSeriesReal();
    if (m_acao == EnAcao::Inclusao) {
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
    if (!m_aluno)
        ui->EdtNomeAluno->clear();
    else
        ui->EdtNomeAluno->setText(m_acao == EnAcao::Inclusao ? m_aluno->NomeExibicao() : m_historico.NomeAluno());
}

// ----- entries -----

bool TUICadastroHistoricos::SeriesDisponiveis() const
{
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
    m_logica.IniciarModuloSeries(1, nullptr);
    m_logica.RecuperarSeriesHistorico(m_historico);
    PreencherListaSeries();
    HabilitarPrimeiraSerie();
}

void TUICadastroHistoricos::AlterarSerie()
{
    TSerieHistorico* serie = SerieSelecionada();
    if (!serie || !SeriesDisponiveis())
        return;
    const bool tinhaOrdemZero = m_historico.ListaSeriesHistorico()->PossuiSerieOrdemZero();
    if (!m_logica.IniciarModuloSeries(2, serie))
        return;
    m_logica.RecuperarSeriesHistorico(m_historico);
    PreencherListaSeries();
    HabilitarPrimeiraSerie();
    if (tinhaOrdemZero && !m_historico.ListaSeriesHistorico()->PossuiSerieOrdemZero())
        ui->ChkExibir1Serie->setChecked(m_exibirPrimeiraSerie = true);
}

void TUICadastroHistoricos::VisualizarSerie()
{
    TSerieHistorico* serie = SerieSelecionada();
    if (serie && SeriesDisponiveis())
        m_logica.IniciarModuloSeries(4, serie);
}

void TUICadastroHistoricos::ExcluirSerie()
{
    TSerieHistorico* serie = SerieSelecionada();
    if (!serie)
        return;
    const bool tinhaOrdemZero = m_historico.ListaSeriesHistorico()->PossuiSerieOrdemZero();
    QString anoCurso;
    if (m_curso)
        if (const std::unique_ptr<TCalendario> calendario = m_logica.RecuperarCalendario(m_curso->CodigoCalendario()))
            anoCurso = calendario->AnoLetivo();
    const bool transferencia =
        m_curso && m_logica.RecuperarCodigoHistorico(m_historico.CodigoEscola(), m_codigoAluno, m_curso->Codigo(),
                                                     EnTipoHistorico::TipoDocTransferencia, anoCurso) > 0;
    const bool anoAtual = m_curso && serie->CodigoCalendario() == m_curso->CodigoCalendario();
    if (anoAtual || serie->CodigoAta() != 0 || transferencia) {
        TMensagem::Aviso(QStringLiteral("Não foi possível excluir a %1 selecionada pois existem lançamentos vinculados "
                                        "à mesma.")
                             .arg(QStringLiteral("série")));
        return;
    }
    if (!TMensagem::Confirmacao(QStringLiteral("Tem certeza que deseja %1 '%2'?")
                                    .arg(QStringLiteral("excluir a série de ordem"),
                                         QString::number(serie->CodigoOrdem()) + QStringLiteral("ª")),
                                Dialogos::BotaoNao))
        return;
    if (!m_logica.IniciarModuloSeries(3, serie))
        return;
    PreencherListaSeries();
    HabilitarPrimeiraSerie();
    if (tinhaOrdemZero && !m_historico.ListaSeriesHistorico()->PossuiSerieOrdemZero())
        ui->ChkExibir1Serie->setChecked(m_exibirPrimeiraSerie = true);
}

// ----- saving -----

bool TUICadastroHistoricos::ValidarCampos()
{
    const auto falha = [](const QString& texto, QWidget* controle, bool aviso) {
        if (aviso)
            TMensagem::Aviso(texto);
        else
            TMensagem::Informacao(texto);
        controle->setFocus();
        return false;
    };
    if (!m_escola)
        return falha(kObrigatorio.arg(QStringLiteral("Escola")), ui->EdtEscola, false);
    if (!m_curso)
        return falha(kObrigatorio.arg(QStringLiteral("Curso")), ui->EdtCurso, false);
    if (m_codigoAluno <= 0)
        return falha(kObrigatorio.arg(QStringLiteral("Aluno")), ui->EdtAluno, false);
    if (m_acao == EnAcao::Inclusao
        && m_logica.ExisteHistorico(m_codigoAluno, m_curso->Codigo(), EnTipoHistorico::TipoDocHistorico))
        return falha(QStringLiteral("O aluno já possui histórico para o curso selecionado. Cancele a inclusão e altere o "
                                    "histórico já existente."),
                     ui->BtnFechar, true);
    return true;
}

void TUICadastroHistoricos::AtualizarHistorico()
{
    m_historico.SetCodigoEscola(m_escola->CodigoEscola());
    m_historico.SetCodigoCurso(m_curso->Codigo());
    m_historico.SetCodigoAluno(m_codigoAluno);
    m_historico.SetTipo(EnTipoHistorico::TipoDocHistorico);
    m_historico.SetNomeAluno(ui->EdtNomeAluno->text().trimmed());
    m_historico.SetNomeCurso(ui->EdtCurso->text().trimmed());
    m_historico.SetFundamentacaoLegalCurso(ui->EdtFundamentacaoLegal->text().trimmed());
    m_historico.SetAtoCriacaoCurso(m_curso->AtoCriacao());
    m_historico.SetDataCriacaoCurso(m_curso->DataCriacao());
    m_historico.SetAtoAprovacaoCurso(m_curso->AtoAprovacao());
    m_historico.SetDataAprovacaoCurso(m_curso->DataAprovacao());
    m_historico.SetQuantidadeSeries(m_quantidadeSeries);
    m_historico.SetExibirPrimeiraSerie(ui->ChkExibir1Serie->isChecked());
    m_historico.SetCriteriosAvaliacao(ui->MemCriteriosAvaliacao->toPlainText().trimmed());
    m_historico.SetObservacao(ui->MemObservacao->toPlainText().trimmed());
    DefinirSerieImpressao();
    // Only the entries whose print check changed are written.
    for (int i = 0; i < ui->LstSeriesHistorico->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = ui->LstSeriesHistorico->topLevelItem(i);
        auto* serie = reinterpret_cast<TSerieHistorico*>(item->data(0, Qt::UserRole).value<quintptr>());
        if (m_historico.ListaSeriesHistorico()->IndiceDe(serie) < 0)
            continue;
        const bool imprimir = item->checkState(ColImprimir) == Qt::Checked;
        if (imprimir != serie->ImprimeSerie()) {
            serie->SetImprimeSerie(imprimir);
            serie->SetAcoes(EnAcoes{EnAcao::Alteracao});
        }
    }
}

void TUICadastroHistoricos::DefinirSerieImpressao()
{
    m_codigoSerieImpressao = 0;
    if (m_aluno && m_aluno->AlunoTurma() && m_aluno->AlunoTurma()->CodigoSerie() > 0)
        if (const std::unique_ptr<TSerie> serie = m_logica.RecuperarSerie(m_aluno->AlunoTurma()->CodigoSerie()))
            if (serie->CodigoCurso() == m_curso->Codigo()) {
                m_codigoSerieImpressao = serie->CodigoSerie();
                return;
            }
    if (const TSerie* ultima = m_curso->ListaSeries() ? m_curso->ListaSeries()->UltimaSerie() : nullptr)
        m_codigoSerieImpressao = ultima->CodigoSerie();
}

bool TUICadastroHistoricos::Salvar()
{
    if (!ValidarCampos())
        return false;
    AtualizarHistorico();
    // A failed save gives the record its former key back (0 for a new one):
    // the window stays as it was, an inclusion included.
    if (!m_logica.PersistirHistorico(m_acao, m_historico)) {
        TMensagem::FalhaAoSalvar(QStringLiteral("salvar o histórico"));
        return false;
    }
    // What was saved stays; the window's unit starts again from here.
    m_logica.ConfirmarTransacao();
    m_logica.IniciarTransacao();
    if (m_acao == EnAcao::Inclusao) {
        HabilitarSeries(true);
        ui->PgcHistoricos->setCurrentWidget(ui->TabSeries);
    }
    m_acao = EnAcao::Alteracao;
    ui->LblAcao->setText(EnAcao::ToStr(m_acao));
    ui->EdtCurso->setEnabled(false);
    ui->EdtAluno->setEnabled(false);
    ui->BtnLocalizarCurso->setEnabled(false);
    ui->BtnLocalizarAluno->setEnabled(false);
    return true;
}

// ----- printing -----

bool TUICadastroHistoricos::ValidarImpressao()
{
    if (ui->EdtNomeAluno->text().trimmed().isEmpty()) {
        TMensagem::Informacao(QStringLiteral("É necessário informar o campo Nome do aluno que será impresso no histórico."));
        ui->PgcHistoricos->setCurrentWidget(ui->TabImpressao);
        ui->EdtNomeAluno->setFocus();
        return false;
    }
    if (ControlesHistoricos::DataEmBranco(ui->MskDataImpressao->text())) {
        TMensagem::Informacao(QStringLiteral("É necessário informar o campo Data de impressão do histórico."));
        ui->PgcHistoricos->setCurrentWidget(ui->TabImpressao);
        ui->MskDataImpressao->setFocus();
        return false;
    }
    if (m_historico.ListaSeriesHistorico()->PossuiOrdemRepetida(nullptr, m_historico.ExibirPrimeiraSerie())) {
        TMensagem::Aviso(QStringLiteral("Não é possível imprimir o histórico, pois existe mais de uma série selecionada "
                                        "com a mesma ordem."));
        ui->PgcHistoricos->setCurrentWidget(ui->TabSeries);
        return false;
    }
    return true;
}

void TUICadastroHistoricos::ImprimirHistorico()
{
    ControlesHistoricos::TAmpulheta ampulheta;
    if (m_historico.CodigoHistorico() <= 0) {
        TMensagem::Informacao(QStringLiteral("É necessário salvar o histórico antes de imprimí-lo."));
        ui->BtnSalvar->setFocus();
        return;
    }
    // A view saves nothing; otherwise only what was saved is printed.
    if (m_acao == EnAcao::Visualizacao) {
        if (m_curso)
            DefinirSerieImpressao();
    } else if (!Salvar()) {
        return;
    }
    if (!ValidarImpressao())
        return;
    if (!m_curso || m_curso->ModeloHistorico() == EnModeloHistorico::SemModeloHistorico) {
        TMensagem::Aviso(QStringLiteral("O modelo de histórico não foi informado para o curso do histórico. Informe o "
                                        "modelo de histórico no cadastro do curso."));
        return;
    }
    const int codigoTransferencia =
        m_logica.RecuperarCodigoHistorico(m_historico.CodigoEscola(), m_codigoAluno, m_curso->Codigo(),
                                          EnTipoHistorico::TipoDocTransferencia, m_historico.Ano());
    const std::unique_ptr<THistorico> transferencia = m_logica.RecuperarHistorico(codigoTransferencia, true);
    TLGHistoricos::TImpressao impressao;
    impressao.Historico = &m_historico;
    impressao.Transferencia = transferencia.get();
    impressao.Tipo = EnTipoHistorico::TipoDocHistorico;
    impressao.CodigoSerie = m_codigoSerieImpressao;
    impressao.Escola = m_escola.get();
    impressao.Aluno = m_aluno.get();
    impressao.DataImpressao = ui->MskDataImpressao->text().trimmed();
    impressao.Modelo = m_curso->ModeloHistorico();
    m_logica.ImprimirHistorico(impressao);
    // The print's log line is kept even when the window ends cancelled: the
    // unit holds nothing else now (a view saves nothing, an edit was just
    // saved), so it starts again from here, as after a save.
    m_logica.ConfirmarTransacao();
    m_logica.IniciarTransacao();
}

void TUICadastroHistoricos::SairDataImpressao()
{
    const QString aviso = ControlesHistoricos::AvisoDataImpressao(ui->MskDataImpressao->text());
    if (aviso.isEmpty())
        return;
    TMensagem::Aviso(aviso);
    ui->PgcHistoricos->setCurrentWidget(ui->TabImpressao);
    ui->MskDataImpressao->setText(kDataVazia);
    ui->MskDataImpressao->setFocus();
}

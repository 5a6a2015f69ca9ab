#include "UntUICadastroCalendarios.h"

#include "ClsCampoData.h"
#include "ClsTexto.h"
#include "UntLGCalendarios.h"
#include "UntLGControlUtilsControles.h"
#include "ui_UntUICadastroCalendarios.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QSizePolicy>

namespace {

const QString kOperacaoSalvar = QStringLiteral("salvar o calendário escolar");

// Upper case without apostrophes, at most `limite` characters.
void AjustarMemo(QPlainTextEdit* memo, int limite)
{
    const QString original = memo->toPlainText();
    const QString ajustado = Texto::MaiusculaWin1252(ControlUtils::RemoverApostrofos(original)).left(limite);
    if (ajustado == original)
        return;
    const QSignalBlocker bloqueio(memo);
    const int cursor = qMin(memo->textCursor().position(), int(ajustado.size()));
    memo->setPlainText(ajustado);
    QTextCursor posicao = memo->textCursor();
    posicao.setPosition(cursor);
    memo->setTextCursor(posicao);
}

// What a calendar without school days lacks. Only days whose event is of a
// school-day type count; the typed total is not a count, and a new database
// has no event type at all.
QString AvisoSemDiasLetivos(const TListaTiposEventos& tipos)
{
    if (tipos.Vazia())
        return QStringLiteral("Não há tipos de evento cadastrados: inclua-os pelo botão \"Incluir um tipo de evento\". "
                              "Os dias letivos, o início e o término do período letivo pedem tipos com \"Dia letivo\" "
                              "SIM; o conselho de classe, um tipo próprio.");
    if (!tipos.Existe([](const TTipoEvento* tipo) { return tipo->IsDiaLetivo(); }))
        return QStringLiteral("Nenhum tipo de evento é dia letivo: inclua pelo botão \"Incluir um tipo de evento\" um "
                              "tipo com \"Dia letivo\" SIM para marcar os dias de aula.");
    return QStringLiteral("Nenhum dia letivo no calendário: contam só os dias com evento de um tipo com \"Dia letivo\" "
                          "SIM, não o total digitado. Marque-os pelo botão \"Incluir um evento\" (um \"Intervalo de "
                          "datas\" marca vários dias de uma vez, sem os sábados e domingos).");
}

}  // namespace

TUICadastroCalendarios::TUICadastroCalendarios(TLGCalendarios& logica, TListaTiposEventos& tipos,
                                               TCalendario& calendario, EnAcao::Valores modo, QWidget* pai)
    : TUICadastro(modo, kOperacaoSalvar, pai,
                  Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_ui(std::make_unique<Ui::TUICadastroCalendarios>()),
      m_logica(logica),
      m_tipos(tipos),
      m_calendario(calendario)
{
    m_ui->setupUi(this);
    // A refused save leaves the dialog open to correct; the failures that
    // must end the unit of work close it themselves.
    SetFecharAoFalhar(false);
    // The calendar can be printed in view mode too.
    LiberarNaVisualizacao({m_ui->BtnImprimir});
    m_copia.Atribuir(&calendario);
    Configurar();
    m_ui->PgcCalendario->setCurrentIndex(0);
}

TUICadastroCalendarios::~TUICadastroCalendarios() = default;

void TUICadastroCalendarios::Inicializar()
{
    QStringList anos = m_logica.ListarAnosLetivos(0);
    anos.sort();
    m_ui->CboAnoLetivo->addItems(anos);
    m_ui->CboAnoLetivo->setCurrentIndex(-1);
    m_ui->CboCasasDecimais->addItems({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    m_ui->CboCasasDecimais->setCurrentIndex(-1);
    m_ui->CboPeriodoAno->setCurrentIndex(-1);
    QFont negrito = m_ui->GbxTiposEventos->font();
    negrito.setBold(m_calendario.TotalDiasLetivos() > 0);
    m_ui->GbxTiposEventos->setFont(negrito);
}

void TUICadastroCalendarios::EntidadeParaControles()
{
    if (Acao() == EnAcao::Inclusao) {
        PreencherTiposPeriodo();
        MontarGradeMeses();
        MontarLegenda();
    } else {
        CarregarCampos();
    }
    MostrarAvisoDiasLetivos();
    if (!Visualizacao()) {
        m_ui->CboAnoLetivo->setFocus(Qt::OtherFocusReason);
        return;
    }
    // Pages of nothing but text to type are closed in view mode; the
    // months grid stays, its days opening read-only.
    for (QWidget* pagina : {m_ui->TbsLegenda, m_ui->TbsObservacoesHistoricos, m_ui->TbsObservacoesBoletins,
                            m_ui->TbsInformacoesAdicionais})
        m_ui->PgcCalendario->setTabEnabled(m_ui->PgcCalendario->indexOf(pagina), false);
}

void TUICadastroCalendarios::MostrarAvisoDiasLetivos()
{
    // A total of 0 says nothing of where school days come from: while there
    // is none, the calendar says what it lacks to count them.
    const bool semDias = m_calendario.TotalDiasLetivos() == 0 && !Visualizacao();
    m_ui->LblAvisoDiasLetivos->setVisible(semDias);
    if (semDias)
        m_ui->LblAvisoDiasLetivos->setText(AvisoSemDiasLetivos(m_tipos));
}

void TUICadastroCalendarios::Configurar()
{
    const auto digitos = [this](int tamanho) {
        return new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,%1}").arg(tamanho)), this);
    };
    m_ui->CboAnoLetivo->setValidator(digitos(4));
    for (QLineEdit* campo : {m_ui->EdtPeso, m_ui->EdtAprovacao, m_ui->EdtFrequencia, m_ui->EdtDias})
        campo->setValidator(digitos(3));
    m_ui->EdtAulasDia->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,4}(,\\d{0,4})?")), this));
    // A typed point is the decimal comma.
    connect(m_ui->EdtAulasDia, &QLineEdit::textEdited, this, [this](const QString& texto) {
        if (texto.contains(QLatin1Char('.')))
            m_ui->EdtAulasDia->setText(QString(texto).replace(QLatin1Char('.'), QLatin1Char(',')));
    });
    connect(m_ui->EdtTitulo, &QLineEdit::textEdited, this, [this] { ControlUtils::MaiusculasSemApostrofo(m_ui->EdtTitulo); });
    const QList<QPair<QPlainTextEdit*, int>> memos{{m_ui->MemCriteriosAvaliacao, 2000},
                                                   {m_ui->MemObservacoes, 2000},
                                                   {m_ui->MemAmparoLegal, 120},
                                                   {m_ui->MemCriteriosAvaliacaoBoletim, 2000},
                                                   {m_ui->MemInformacoesAdicionais, 500}};
    for (const auto& [memo, limite] : memos)
        connect(memo, &QPlainTextEdit::textChanged, this, [memo = memo, limite = limite] { AjustarMemo(memo, limite); });

    const QString data = QStringLiteral("conferir a data");
    Conectar(m_ui->MskInicio, &QLineEdit::editingFinished, data, &TUICadastroCalendarios::SairInicio);
    Conectar(m_ui->MskTermino, &QLineEdit::editingFinished, data, &TUICadastroCalendarios::SairTermino);
    Conectar(m_ui->MskMesAnoInicio, &QLineEdit::editingFinished, data, &TUICadastroCalendarios::SairMesAnoInicio);
    Conectar(m_ui->MskMesAnoTermino, &QLineEdit::editingFinished, data, &TUICadastroCalendarios::SairMesAnoTermino);
    Conectar(m_ui->MskDataNoa, &QLineEdit::editingFinished, data, &TUICadastroCalendarios::SairDataNoa);
    for (QComboBox* lista : {m_ui->CboInicioPeriodo, m_ui->CboTerminoPeriodo, m_ui->CboConselhoClasse})
        connect(lista, &QComboBox::activated, this, [this] { AplicarTiposPeriodo(); });

    Conectar(m_ui->BtnIncluirEvento, &QToolButton::clicked, QStringLiteral("incluir o evento"),
             &TUICadastroCalendarios::BtnIncluirEventoClick);
    Conectar(m_ui->BtnAlterarEvento, &QToolButton::clicked, QStringLiteral("alterar o evento"),
             &TUICadastroCalendarios::BtnAlterarEventoClick);
    Conectar(m_ui->BtnVisualizarEvento, &QToolButton::clicked, QStringLiteral("visualizar o evento"),
             &TUICadastroCalendarios::BtnVisualizarEventoClick);
    Conectar(m_ui->BtnExcluirEvento, &QToolButton::clicked, QStringLiteral("excluir o evento"),
             &TUICadastroCalendarios::BtnExcluirEventoClick);
    Conectar(m_ui->BtnIncluirTipoEvento, &QToolButton::clicked, QStringLiteral("incluir o tipo de evento"),
             &TUICadastroCalendarios::BtnIncluirTipoEventoClick);
    Conectar(m_ui->SgrdCalendario, &QTableWidget::cellDoubleClicked, QStringLiteral("abrir o evento"),
             &TUICadastroCalendarios::SgrdCalendarioDblClick);
    Conectar(m_ui->BtnImprimir, &QPushButton::clicked, QStringLiteral("imprimir o calendário"),
             &TUICadastroCalendarios::BtnImprimirClick);
    connect(m_ui->PgcCalendario, &QTabWidget::currentChanged, this, [this](int) {
        if (Visualizacao())
            return;
        QWidget* pagina = m_ui->PgcCalendario->currentWidget();
        QWidget* primeiro = pagina == m_ui->TbsCalendario                 ? static_cast<QWidget*>(m_ui->CboInicioPeriodo)
                            : pagina == m_ui->TbsInformacoesAdicionais    ? m_ui->MemInformacoesAdicionais
                            : pagina == m_ui->TbsObservacoesHistoricos    ? m_ui->MemAmparoLegal
                            : pagina == m_ui->TbsObservacoesBoletins      ? m_ui->MemCriteriosAvaliacaoBoletim
                                                                          : nullptr;
        if (primeiro)
            primeiro->setFocus(Qt::OtherFocusReason);
    });
    m_ui->SgrdCalendario->installEventFilter(this);
    m_ui->SgrdCalendario->verticalHeader()->hide();
    // The hint about school days goes with the first one marked: it keeps
    // its room, under the months grid, so that its going moves no day from
    // under the pointer between two clicks.
    QSizePolicy aviso = m_ui->LblAvisoDiasLetivos->sizePolicy();
    aviso.setRetainSizeWhenHidden(true);
    m_ui->LblAvisoDiasLetivos->setSizePolicy(aviso);
    m_ui->SgrdLegenda->verticalHeader()->hide();
}

// Ctrl+A, Ctrl+I, Ctrl+S and Del act on the months grid while it has the focus.
bool TUICadastroCalendarios::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == m_ui->SgrdCalendario && evento->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        QToolButton* botao = nullptr;
        if (tecla->modifiers() == Qt::ControlModifier && tecla->key() == Qt::Key_A)
            botao = m_ui->BtnAlterarEvento;
        else if (tecla->modifiers() == Qt::ControlModifier && tecla->key() == Qt::Key_I)
            botao = m_ui->BtnIncluirEvento;
        else if (tecla->modifiers() == Qt::ControlModifier && tecla->key() == Qt::Key_S)
            botao = m_ui->BtnVisualizarEvento;
        else if (tecla->modifiers() == Qt::NoModifier && tecla->key() == Qt::Key_Delete)
            botao = m_ui->BtnExcluirEvento;
        if (botao) {
            if (botao->isEnabled())
                botao->click();
            return true;
        }
    }
    return TUICadastro::eventFilter(objeto, evento);
}

// --- fields

void TUICadastroCalendarios::CarregarCampos()
{
    m_ui->CboAnoLetivo->setEditText(m_calendario.AnoLetivo());
    m_ui->CboPeriodoAno->setCurrentIndex(m_ui->CboPeriodoAno->findText(EnTipoPeriodoAno::ToStr(m_calendario.PeriodoAno())));
    m_ui->MskInicio->setText(CampoData::TextoData(m_calendario.Inicio()));
    m_ui->MskTermino->setText(CampoData::TextoData(m_calendario.Termino()));
    m_ui->MskDataNoa->setText(CampoData::TextoData(m_calendario.DataAvaliacaoNoa()));
    m_ui->MskMesAnoInicio->setText(CampoData::TextoMes(m_calendario.MesAnoInicio()));
    m_ui->MskMesAnoTermino->setText(CampoData::TextoMes(m_calendario.MesAnoTermino()));
    m_ui->EdtTitulo->setText(m_calendario.Titulo());
    m_ui->EdtPeso->setText(CampoData::TextoNumero(m_calendario.Peso()));
    m_ui->EdtAprovacao->setText(CampoData::TextoNumero(m_calendario.PercentualAprovacao()));
    m_ui->EdtFrequencia->setText(CampoData::TextoNumero(m_calendario.PercentualFrequencia()));
    m_ui->EdtDias->setText(CampoData::TextoNumero(m_calendario.Dias()));
    m_ui->EdtAulasDia->setText(m_calendario.AulasDia() > 0 ? QString::number(m_calendario.AulasDia()).replace(
                                                                 QLatin1Char('.'), QLatin1Char(','))
                                                           : QString());
    m_ui->CboCasasDecimais->setCurrentIndex(
        m_ui->CboCasasDecimais->findText(QString::number(m_calendario.CasasDecimaisNota())));
    m_ui->MemCriteriosAvaliacao->setPlainText(m_calendario.CriteriosAvaliacao());
    m_ui->MemObservacoes->setPlainText(m_calendario.ObservacaoHistorico());
    m_ui->MemAmparoLegal->setPlainText(m_calendario.AmparoLegal());
    m_ui->MemCriteriosAvaliacaoBoletim->setPlainText(m_calendario.CriteriosAvaliacaoBoletim());
    m_ui->MemInformacoesAdicionais->setPlainText(m_calendario.InformacoesAdicionais());
    Atualizar(false);
}

void TUICadastroCalendarios::ControlesParaEntidade()
{
    const TData termino = CampoData::Data(m_ui->MskTermino->text());
    if (CampoData::Inteiro(m_ui->EdtDias->text()) != m_calendario.Dias() || termino != m_calendario.Termino() ||
        CampoData::Inteiro(m_ui->EdtPeso->text()) != m_calendario.Peso() ||
        CampoData::Inteiro(m_ui->EdtAprovacao->text()) != m_calendario.PercentualAprovacao())
        m_historicos = true;
    m_calendario.SetAnoLetivo(m_ui->CboAnoLetivo->currentText());
    m_calendario.SetPeriodoAno(EnTipoPeriodoAno::StrToTipoPeriodoAno(m_ui->CboPeriodoAno->currentText().trimmed()));
    m_calendario.SetInicio(CampoData::Data(m_ui->MskInicio->text()));
    m_calendario.SetTermino(termino);
    m_calendario.SetDataAvaliacaoNoa(CampoData::Data(m_ui->MskDataNoa->text()));
    m_calendario.SetTitulo(m_ui->EdtTitulo->text());
    m_calendario.SetMesAnoInicio(CampoData::PrimeiroDiaMes(m_ui->MskMesAnoInicio->text()));
    m_calendario.SetMesAnoTermino(CampoData::UltimoDiaMes(m_ui->MskMesAnoTermino->text()));
    m_calendario.SetPeso(CampoData::Inteiro(m_ui->EdtPeso->text()));
    m_calendario.SetPercentualAprovacao(CampoData::Inteiro(m_ui->EdtAprovacao->text()));
    m_calendario.SetPercentualFrequencia(CampoData::Inteiro(m_ui->EdtFrequencia->text()));
    m_calendario.SetDias(CampoData::Inteiro(m_ui->EdtDias->text()));
    m_calendario.SetCasasDecimaisNota(CampoData::Inteiro(m_ui->CboCasasDecimais->currentText()));
    m_calendario.SetAulasDia(QString(m_ui->EdtAulasDia->text()).replace(QLatin1Char(','), QLatin1Char('.')).toDouble());
    m_calendario.SetCriteriosAvaliacao(m_ui->MemCriteriosAvaliacao->toPlainText());
    m_calendario.SetObservacaoHistorico(m_ui->MemObservacoes->toPlainText());
    m_calendario.SetAmparoLegal(m_ui->MemAmparoLegal->toPlainText());
    m_calendario.SetCriteriosAvaliacaoBoletim(m_ui->MemCriteriosAvaliacaoBoletim->toPlainText());
    m_calendario.SetInformacoesAdicionais(m_ui->MemInformacoesAdicionais->toPlainText());
    m_calendario.SetAcao(Acao());
    AplicarTiposPeriodo();
    m_calendario.Recalcular();
}

// --- refreshing

void TUICadastroCalendarios::Atualizar(bool tiposAlterados)
{
    if (tiposAlterados)
        m_calendario.AtualizarTiposEventos(&m_tipos);
    else
        m_calendario.Recalcular();
    if (tiposAlterados || m_ui->CboInicioPeriodo->count() == 0)
        PreencherTiposPeriodo();
    MontarGradeMeses();
    m_ui->LblTotalDiasLetivos->setText(QString::number(m_calendario.TotalDiasLetivos()));
    QFont fonte = m_ui->GbxTiposEventos->font();
    fonte.setBold(m_calendario.TotalDiasLetivos() > 0);
    m_ui->GbxTiposEventos->setFont(fonte);
    MostrarAvisoDiasLetivos();
    MontarLegenda();
}

void TUICadastroCalendarios::PreencherTiposPeriodo()
{
    const QList<QPair<QComboBox*, const TTipoEvento*>> listas{
        {m_ui->CboInicioPeriodo, m_calendario.TipoEventoInicio()},
        {m_ui->CboTerminoPeriodo, m_calendario.TipoEventoTermino()},
        {m_ui->CboConselhoClasse, m_calendario.TipoEventoConselhoClasse()}};
    for (const auto& [lista, tipoCalendario] : listas) {
        lista->clear();
        for (TTipoEvento* tipo : m_tipos)
            lista->addItem(tipo->Descricao(), QVariant::fromValue<void*>(tipo));
        lista->setCurrentIndex(tipoCalendario->Descricao().isEmpty() ? -1 : lista->findText(tipoCalendario->Descricao()));
    }
}

// The chosen types become the calendar's; no choice, an empty type.
void TUICadastroCalendarios::AplicarTiposPeriodo()
{
    const auto escolhido = [](const QComboBox* lista) {
        return lista->currentIndex() < 0 ? nullptr
                                         : static_cast<const TTipoEvento*>(lista->currentData().value<void*>());
    };
    m_calendario.SetTipoEventoInicio(escolhido(m_ui->CboInicioPeriodo));
    m_calendario.SetTipoEventoTermino(escolhido(m_ui->CboTerminoPeriodo));
    m_calendario.SetTipoEventoConselhoClasse(escolhido(m_ui->CboConselhoClasse));
}

#include "UntUICadastroCalendarios.h"

#include "ClsCampoData.h"
#include "ClsCoresQt.h"
#include "ClsMensagem.h"
#include "ClsMesesCalendario.h"
#include "ClsTexto.h"
#include "IntProgresso.h"
#include "UntExcecoesAcademico.h"
#include "UntLGCalendarios.h"
#include "UntLGControlUtilsControles.h"
#include "UntLGTiposEventos.h"
#include "ui_UntUICadastroCalendarios.h"

#include <QApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpressionValidator>
#include <QScopeGuard>

namespace {

const QString kOperacaoSalvar = QStringLiteral("salvar o calendário escolar");

int Inteiro(const QString& texto)
{
    return texto.trimmed().toInt();
}

QString TextoNumero(int valor)
{
    return valor > 0 ? QString::number(valor) : QString();
}

void Aviso(const QString& texto, QWidget* campo)
{
    ControlUtils::ExibirMensagemFocar(texto, campo, 2);
}

QString Invalida(const QString& campo)
{
    return QStringLiteral("A %1 informada é inválida ou foi digitada incorretamente.").arg(campo);
}

QString Invalido(const QString& campo)
{
    return QStringLiteral("O %1 informado é inválido ou foi digitado incorretamente.").arg(campo);
}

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

QTableWidgetItem* Celula(const QString& texto, int alinhamento = Qt::AlignCenter)
{
    auto* celula = new QTableWidgetItem(texto);
    celula->setTextAlignment(alinhamento);
    celula->setForeground(Qt::black);
    return celula;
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
    : QDialog(pai, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_ui(std::make_unique<Ui::TUICadastroCalendarios>()),
      m_logica(logica),
      m_tipos(tipos),
      m_calendario(calendario),
      m_modo(modo)
{
    m_ui->setupUi(this);
    m_copia.Atribuir(&calendario);
    Configurar();

    m_ui->LblAcao->setText(EnAcao::Texto(m_modo));
    m_ui->PgcCalendario->setCurrentIndex(0);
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

    if (m_modo == EnAcao::Inclusao) {
        PreencherTiposPeriodo();
        MontarGradeMeses();
        MontarLegenda();
    } else {
        CarregarCampos();
    }
    if (m_modo == EnAcao::Visualizacao) {
        for (QWidget* controle :
             {static_cast<QWidget*>(m_ui->PnlDados), static_cast<QWidget*>(m_ui->GbxTiposEventos),
              static_cast<QWidget*>(m_ui->BtnIncluirTipoEvento), static_cast<QWidget*>(m_ui->BtnIncluirEvento),
              static_cast<QWidget*>(m_ui->BtnExcluirEvento), static_cast<QWidget*>(m_ui->BtnVisualizarEvento),
              static_cast<QWidget*>(m_ui->BtnAlterarEvento)})
            controle->setEnabled(false);
        for (QWidget* pagina : {m_ui->TbsLegenda, m_ui->TbsObservacoesHistoricos, m_ui->TbsObservacoesBoletins,
                                m_ui->TbsInformacoesAdicionais})
            m_ui->PgcCalendario->setTabEnabled(m_ui->PgcCalendario->indexOf(pagina), false);
        m_ui->BtnSalvar->hide();
        m_ui->BtnCancelar->setText(QStringLiteral("&Fechar"));
    }
    MostrarAvisoDiasLetivos();
}

TUICadastroCalendarios::~TUICadastroCalendarios() = default;

void TUICadastroCalendarios::MostrarAvisoDiasLetivos()
{
    // A total of 0 says nothing of where school days come from: while there
    // is none, the calendar says what it lacks to count them.
    const bool semDias = m_calendario.TotalDiasLetivos() == 0 && m_modo != EnAcao::Visualizacao;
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
        connect(memo, &QPlainTextEdit::textChanged, this, [memo, limite] { AjustarMemo(memo, limite); });

    connect(m_ui->MskInicio, &QLineEdit::editingFinished, this, &TUICadastroCalendarios::SairInicio);
    connect(m_ui->MskTermino, &QLineEdit::editingFinished, this, &TUICadastroCalendarios::SairTermino);
    connect(m_ui->MskMesAnoInicio, &QLineEdit::editingFinished, this, &TUICadastroCalendarios::SairMesAnoInicio);
    connect(m_ui->MskMesAnoTermino, &QLineEdit::editingFinished, this, &TUICadastroCalendarios::SairMesAnoTermino);
    connect(m_ui->MskDataNoa, &QLineEdit::editingFinished, this, &TUICadastroCalendarios::SairDataNoa);
    for (QComboBox* lista : {m_ui->CboInicioPeriodo, m_ui->CboTerminoPeriodo, m_ui->CboConselhoClasse})
        connect(lista, &QComboBox::activated, this, [this] { AplicarTiposPeriodo(); });

    connect(m_ui->BtnIncluirEvento, &QToolButton::clicked, this, &TUICadastroCalendarios::BtnIncluirEventoClick);
    connect(m_ui->BtnAlterarEvento, &QToolButton::clicked, this, &TUICadastroCalendarios::BtnAlterarEventoClick);
    connect(m_ui->BtnVisualizarEvento, &QToolButton::clicked, this, &TUICadastroCalendarios::BtnVisualizarEventoClick);
    connect(m_ui->BtnExcluirEvento, &QToolButton::clicked, this, &TUICadastroCalendarios::BtnExcluirEventoClick);
    connect(m_ui->BtnIncluirTipoEvento, &QToolButton::clicked, this, &TUICadastroCalendarios::BtnIncluirTipoEventoClick);
    connect(m_ui->SgrdCalendario, &QTableWidget::cellDoubleClicked, this, &TUICadastroCalendarios::SgrdCalendarioDblClick);
    connect(m_ui->BtnImprimir, &QPushButton::clicked, this, &TUICadastroCalendarios::BtnImprimirClick);
    connect(m_ui->BtnSalvar, &QPushButton::clicked, this, &TUICadastroCalendarios::BtnSalvarClick);
    connect(m_ui->BtnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->PgcCalendario, &QTabWidget::currentChanged, this, [this](int) {
        if (m_modo == EnAcao::Visualizacao)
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
    m_ui->SgrdLegenda->verticalHeader()->hide();
}

void TUICadastroCalendarios::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    if (m_modo != EnAcao::Visualizacao)
        m_ui->CboAnoLetivo->setFocus(Qt::OtherFocusReason);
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
    return QDialog::eventFilter(objeto, evento);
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
    m_ui->EdtPeso->setText(TextoNumero(m_calendario.Peso()));
    m_ui->EdtAprovacao->setText(TextoNumero(m_calendario.PercentualAprovacao()));
    m_ui->EdtFrequencia->setText(TextoNumero(m_calendario.PercentualFrequencia()));
    m_ui->EdtDias->setText(TextoNumero(m_calendario.Dias()));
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

void TUICadastroCalendarios::ColetarCampos()
{
    const TData termino = CampoData::Data(m_ui->MskTermino->text());
    if (Inteiro(m_ui->EdtDias->text()) != m_calendario.Dias() || termino != m_calendario.Termino() ||
        Inteiro(m_ui->EdtPeso->text()) != m_calendario.Peso() ||
        Inteiro(m_ui->EdtAprovacao->text()) != m_calendario.PercentualAprovacao())
        m_historicos = true;
    m_calendario.SetAnoLetivo(m_ui->CboAnoLetivo->currentText());
    m_calendario.SetPeriodoAno(EnTipoPeriodoAno::StrToTipoPeriodoAno(m_ui->CboPeriodoAno->currentText().trimmed()));
    m_calendario.SetInicio(CampoData::Data(m_ui->MskInicio->text()));
    m_calendario.SetTermino(termino);
    m_calendario.SetDataAvaliacaoNoa(CampoData::Data(m_ui->MskDataNoa->text()));
    m_calendario.SetTitulo(m_ui->EdtTitulo->text());
    m_calendario.SetMesAnoInicio(CampoData::PrimeiroDiaMes(m_ui->MskMesAnoInicio->text()));
    m_calendario.SetMesAnoTermino(CampoData::UltimoDiaMes(m_ui->MskMesAnoTermino->text()));
    m_calendario.SetPeso(Inteiro(m_ui->EdtPeso->text()));
    m_calendario.SetPercentualAprovacao(Inteiro(m_ui->EdtAprovacao->text()));
    m_calendario.SetPercentualFrequencia(Inteiro(m_ui->EdtFrequencia->text()));
    m_calendario.SetDias(Inteiro(m_ui->EdtDias->text()));
    m_calendario.SetCasasDecimaisNota(Inteiro(m_ui->CboCasasDecimais->currentText()));
    m_calendario.SetAulasDia(QString(m_ui->EdtAulasDia->text()).replace(QLatin1Char(','), QLatin1Char('.')).toDouble());
    m_calendario.SetCriteriosAvaliacao(m_ui->MemCriteriosAvaliacao->toPlainText());
    m_calendario.SetObservacaoHistorico(m_ui->MemObservacoes->toPlainText());
    m_calendario.SetAmparoLegal(m_ui->MemAmparoLegal->toPlainText());
    m_calendario.SetCriteriosAvaliacaoBoletim(m_ui->MemCriteriosAvaliacaoBoletim->toPlainText());
    m_calendario.SetInformacoesAdicionais(m_ui->MemInformacoesAdicionais->toPlainText());
    m_calendario.SetAcao(m_modo);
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

void TUICadastroCalendarios::MontarGradeMeses()
{
    QTableWidget* grade = m_ui->SgrdCalendario;
    grade->clear();
    grade->setColumnCount(33);
    QStringList titulos{QStringLiteral("MESES")};
    for (int dia = 1; dia <= 31; ++dia)
        titulos << QString::number(dia);
    titulos << QStringLiteral("D. LETIVOS");
    grade->setHorizontalHeaderLabels(titulos);
    grade->setColumnWidth(0, 84);
    for (int coluna = 1; coluna <= 31; ++coluna)
        grade->setColumnWidth(coluna, 24);
    grade->setColumnWidth(32, 69);

    const QList<TMesCalendario> meses = MesesCalendario::Montar(m_calendario);
    // An empty row keeps the header when there is no month yet.
    grade->setRowCount(qMax(1, int(meses.size())));
    const QColor cinza = Cores::ParaQColor(TCalendario::CorFimDeSemana);
    for (int linha = 0; linha < meses.size(); ++linha) {
        const TMesCalendario& mes = meses[linha];
        grade->setItem(linha, 0, Celula(mes.Nome, Qt::AlignLeft | Qt::AlignVCenter));
        for (int dia = 1; dia <= 31; ++dia) {
            TEvento* evento = dia <= mes.Dias.size() ? mes.Dias[dia - 1] : nullptr;
            QTableWidgetItem* celula = Celula(evento ? evento->Tipo()->Sigla() : QString());
            celula->setBackground(evento ? Cores::ParaQColor(evento->Tipo()->Cor()) : cinza);
            celula->setData(Qt::UserRole, QVariant::fromValue<void*>(evento));
            grade->setItem(linha, dia, celula);
        }
        grade->setItem(linha, 32, Celula(mes.DiasLetivos));
    }
}

void TUICadastroCalendarios::MontarLegenda()
{
    QTableWidget* grade = m_ui->SgrdLegenda;
    grade->clear();
    grade->setColumnCount(3);
    grade->setHorizontalHeaderLabels({QStringLiteral("SIGLA"), QStringLiteral("TIPO DE EVENTO"), QStringLiteral("DIA LETIVO")});
    grade->setColumnWidth(0, 50);
    grade->setColumnWidth(2, 60);
    grade->setColumnWidth(1, qMax(100, grade->viewport()->width() - 50 - 60 - 25));
    const TLegendaCalendario* legenda = m_calendario.Legenda();
    grade->setRowCount(legenda->Count());
    for (int i = 0; i < legenda->Count(); ++i) {
        TTipoEvento* tipo = legenda->Item(i);
        QTableWidgetItem* sigla = Celula(tipo->Sigla());
        sigla->setBackground(Cores::ParaQColor(tipo->Cor()));
        sigla->setData(Qt::UserRole, QVariant::fromValue<void*>(tipo));
        grade->setItem(i, 0, sigla);
        grade->setItem(i, 1, Celula(tipo->Descricao(), Qt::AlignLeft | Qt::AlignVCenter));
        grade->setItem(i, 2, Celula(ControlUtils::BoolParaSimNao(tipo->IsDiaLetivo())));
    }
}

// --- leaving the date fields

void TUICadastroCalendarios::Rejeitar(QLineEdit* campo, const QString& aviso)
{
    if (!aviso.isEmpty())
        TMensagem::Aviso(aviso);
    campo->clear();
    campo->setFocus(Qt::OtherFocusReason);
}

void TUICadastroCalendarios::SairInicio()
{
    QLineEdit* campo = m_ui->MskInicio;
    if (CampoData::Vazio(campo->text()))
        return campo->clear();
    const TData data = CampoData::Data(campo->text());
    if (!data.Definida())
        return Rejeitar(campo, Invalida(QStringLiteral("Data")));
    const TData anterior = m_calendario.Inicio();
    if (data == anterior)
        return;
    const QString ano = m_ui->CboAnoLetivo->currentText();
    const TData termino = CampoData::Data(m_ui->MskTermino->text());
    const TData mesInicio = CampoData::PrimeiroDiaMes(m_ui->MskMesAnoInicio->text());
    const TData mesTermino = CampoData::UltimoDiaMes(m_ui->MskMesAnoTermino->text());
    if (ano.size() == 4 && ano.toInt() < data.Ano())
        return Rejeitar(campo, QStringLiteral("O ano de início do ano letivo não pode ser maior que o Ano letivo."));
    if (termino.Definida() && termino <= data)
        return Rejeitar(campo, QStringLiteral("A Data de início do ano letivo não pode ser maior ou igual a Data de "
                                              "término do ano letivo."));
    if (mesInicio.Definida() && mesInicio > data)
        return Rejeitar(campo, QStringLiteral("O mês e ano de início do ano letivo não pode ser menor que o Mês e ano "
                                              "de início do calendário."));
    if (mesTermino.Definida() && mesTermino <= data)
        return Rejeitar(campo, QStringLiteral("O mês e ano de início do ano letivo não pode ser maior ou igual ao Mês "
                                              "e ano de término do calendário."));
    if (data <= anterior) {
        m_calendario.SetInicio(data);
        return;
    }
    const TData vespera = data.SomarDias(-1);
    if (m_calendario.ExisteDiaLetivoEntreDatas(anterior, vespera)) {
        if (!TMensagem::Confirmacao(QStringLiteral("Existe um ou mais eventos anteriores a nova data de início do ano "
                                                   "letivo. Deseja redefir o calendário e excluir os eventos?")))
            return Rejeitar(campo);
        m_calendario.MarcarAcaoDiasLetivosEntreDatas(EnAcao::Exclusao, anterior, vespera);
    }
    m_calendario.SetInicio(data);
    Atualizar(false);
}

void TUICadastroCalendarios::SairTermino()
{
    QLineEdit* campo = m_ui->MskTermino;
    if (CampoData::Vazio(campo->text()))
        return campo->clear();
    const TData data = CampoData::Data(campo->text());
    if (!data.Definida())
        return Rejeitar(campo, Invalida(QStringLiteral("Data")));
    const TData anterior = m_calendario.Termino();
    if (data == anterior)
        return;
    const QString ano = m_ui->CboAnoLetivo->currentText();
    const TData inicio = CampoData::Data(m_ui->MskInicio->text());
    const TData mesInicio = CampoData::PrimeiroDiaMes(m_ui->MskMesAnoInicio->text());
    const TData mesTermino = CampoData::UltimoDiaMes(m_ui->MskMesAnoTermino->text());
    if (ano.size() == 4 && data.Ano() < ano.toInt())
        return Rejeitar(campo, QStringLiteral("O ano de término do ano letivo não pode ser menor que o Ano letivo."));
    if (inicio.Definida() && inicio >= data)
        return Rejeitar(campo, QStringLiteral("A Data de término do ano letivo não pode ser menor ou igual a Data de "
                                              "início do ano letivo."));
    if (mesInicio.Definida() && data <= mesInicio)
        return Rejeitar(campo, QStringLiteral("O mês e ano de término do ano letivo não pode ser menor ou igual ao Mês "
                                              "e ano de início do calendário."));
    if (mesTermino.Definida() && mesTermino < data)
        return Rejeitar(campo, QStringLiteral("O mês e ano de término do ano letivo não pode ser maior que Mês e ano "
                                              "de término do calendário."));
    if (anterior.Definida() && data < anterior) {
        const TData seguinte = data.SomarDias(1);
        if (m_calendario.ExisteDiaLetivoEntreDatas(seguinte, anterior)) {
            if (!TMensagem::Confirmacao(QStringLiteral("Existe um ou mais eventos posteriores a nova data de término "
                                                       "do ano letivo. Deseja redefir o calendário e excluir os eventos?")))
                return Rejeitar(campo);
            m_calendario.MarcarAcaoDiasLetivosEntreDatas(EnAcao::Exclusao, seguinte, anterior);
        }
    }
    m_calendario.SetTermino(data);
    Atualizar(false);
}

void TUICadastroCalendarios::SairMesAnoInicio()
{
    QLineEdit* campo = m_ui->MskMesAnoInicio;
    if (CampoData::Vazio(campo->text()))
        return campo->clear();
    const TData mes = CampoData::PrimeiroDiaMes(campo->text());
    if (!mes.Definida())
        return Rejeitar(campo, Invalido(QStringLiteral("Mês e ano início")));
    const TData anterior = m_calendario.MesAnoInicio();
    if (mes == anterior)
        return;
    const QString ano = m_ui->CboAnoLetivo->currentText();
    const TData inicio = CampoData::Data(m_ui->MskInicio->text());
    const TData termino = CampoData::Data(m_ui->MskTermino->text());
    const TData mesTermino = CampoData::UltimoDiaMes(m_ui->MskMesAnoTermino->text());
    if (ano.size() == 4 && ano.toInt() < mes.Ano())
        return Rejeitar(campo, QStringLiteral("O ano de início do calendário não pode ser maior que o Ano letivo."));
    if (inicio.Definida() && inicio < mes)
        return Rejeitar(campo, QStringLiteral("O Mês e ano de início do calendário não pode ser maior que o mês e ano "
                                              "de início do ano letivo."));
    if (termino.Definida() && termino <= mes)
        return Rejeitar(campo, QStringLiteral("O Mês e ano de início do calendário não pode ser maior ou igual ao mês "
                                              "e ano de término do ano letivo."));
    if (mesTermino.Definida() && mesTermino <= mes)
        return Rejeitar(campo, QStringLiteral("O Mês e ano de início do calendário não pode ser maior ou igual ao Mês "
                                              "e ano de término do calendário."));
    if (mes > anterior) {
        const TData vespera = mes.SomarDias(-1);
        if (m_calendario.ExisteEventoEntreDatas(TCalendario::ModoDefinidos, anterior, vespera)) {
            if (!TMensagem::Confirmacao(QStringLiteral("Existe um ou mais eventos anteriores à data informada no campo "
                                                       "Mês e ano de início do calendário. Deseja redefir o calendário "
                                                       "e excluir os eventos?")))
                return Rejeitar(campo);
            m_calendario.MarcarAcaoEntreDatas(EnAcao::Exclusao, TCalendario::ModoDefinidos, anterior, vespera);
        }
    }
    m_calendario.SetMesAnoInicio(mes);
    Atualizar(false);
}

void TUICadastroCalendarios::SairMesAnoTermino()
{
    QLineEdit* campo = m_ui->MskMesAnoTermino;
    if (CampoData::Vazio(campo->text()))
        return campo->clear();
    const TData mes = CampoData::UltimoDiaMes(campo->text());
    if (!mes.Definida())
        return Rejeitar(campo, Invalido(QStringLiteral("Mês e ano término")));
    const TData anterior = m_calendario.MesAnoTermino();
    if (mes == anterior)
        return;
    const QString ano = m_ui->CboAnoLetivo->currentText();
    const TData inicio = CampoData::Data(m_ui->MskInicio->text());
    const TData termino = CampoData::Data(m_ui->MskTermino->text());
    const TData mesInicio = CampoData::PrimeiroDiaMes(m_ui->MskMesAnoInicio->text());
    if (ano.size() == 4 && mes.Ano() < ano.toInt())
        return Rejeitar(campo, QStringLiteral("O ano de término do calendário não pode ser menor que o Ano letivo."));
    if (inicio.Definida() && mes <= inicio)
        return Rejeitar(campo, QStringLiteral("O Mês e ano de término do calendário não pode ser menor ou igual ao mês "
                                              "e ano de início do ano letivo."));
    if (termino.Definida() && mes < termino)
        return Rejeitar(campo, QStringLiteral("O Mês e ano de término do calendário não pode ser menor que o mês e ano "
                                              "de término do ano letivo."));
    if (mesInicio.Definida() && mes <= mesInicio)
        return Rejeitar(campo, QStringLiteral("O Mês e ano de término do calendário não pode ser menor ou igual ao Mês "
                                              "e ano de início do calendário."));
    if (anterior.Definida() && mes < anterior) {
        const TData seguinte = mes.SomarDias(1);
        if (m_calendario.ExisteEventoEntreDatas(TCalendario::ModoDefinidos, seguinte, anterior)) {
            if (!TMensagem::Confirmacao(QStringLiteral("Existe um ou mais eventos posteriores a data informada no "
                                                       "campo Mês e ano de término do calendário. Deseja redefir o "
                                                       "calendário e excluir os eventos?")))
                return Rejeitar(campo);
            m_calendario.MarcarAcaoEntreDatas(EnAcao::Exclusao, TCalendario::ModoDefinidos, seguinte, anterior);
        }
    }
    m_calendario.SetMesAnoTermino(mes);
    Atualizar(false);
}

void TUICadastroCalendarios::SairDataNoa()
{
    QLineEdit* campo = m_ui->MskDataNoa;
    if (!CampoData::Vazio(campo->text()) && !CampoData::Data(campo->text()).Definida())
        Rejeitar(campo, Invalida(QStringLiteral("Data")));
}

// The calendar's dates, before an event, a print or a save: the failing
// date's field is emptied and focused.
bool TUICadastroCalendarios::ConferirDatas()
{
    try {
        m_logica.ValidarPeriodoCalendario(m_calendario);
        return true;
    } catch (const TExceptionDataInicioAnoLetivo& erro) {
        Rejeitar(m_ui->MskInicio, erro.Mensagem());
    } catch (const TExceptionDataTerminoAnoLetivo& erro) {
        Rejeitar(m_ui->MskTermino, erro.Mensagem());
    } catch (const TExceptionMesAnoInicioCalendario& erro) {
        Rejeitar(m_ui->MskMesAnoInicio, erro.Mensagem());
    } catch (const TExceptionMesAnoTerminoCalendario& erro) {
        Rejeitar(m_ui->MskMesAnoTermino, erro.Mensagem());
    }
    return false;
}

// --- events

TEvento* TUICadastroCalendarios::EventoAtual() const
{
    const QTableWidgetItem* celula = m_ui->SgrdCalendario->currentItem();
    if (!celula || celula->column() < 1 || celula->column() > 31)
        return nullptr;
    return static_cast<TEvento*>(celula->data(Qt::UserRole).value<void*>());
}

// Adds (an undefined day) or changes (a defined one) the current day's event.
void TUICadastroCalendarios::EditarEvento(bool definido, EnAcao::Valores modo)
{
    TEvento* evento = EventoAtual();
    if (!evento || evento->IsDefinido() != definido || !ConferirDatas())
        return;
    const int linha = m_ui->SgrdCalendario->currentRow();
    const int coluna = m_ui->SgrdCalendario->currentColumn();
    bool tiposAlterados = false;
    if (!m_logica.EditarEvento(this, geometry().top(), m_calendario, modo, m_tipos, evento, tiposAlterados))
        return;
    evento->SetAcao(modo);
    Atualizar(tiposAlterados);
    m_ui->SgrdCalendario->setCurrentCell(linha, coluna);
}

void TUICadastroCalendarios::BtnIncluirEventoClick()
{
    EditarEvento(false, EnAcao::Inclusao);
}

void TUICadastroCalendarios::BtnAlterarEventoClick()
{
    EditarEvento(true, EnAcao::Alteracao);
}

void TUICadastroCalendarios::BtnVisualizarEventoClick()
{
    TEvento* evento = EventoAtual();
    if (!evento || !evento->IsDefinido())
        return;
    bool tiposAlterados = false;
    m_logica.EditarEvento(this, geometry().top(), m_calendario, EnAcao::Visualizacao, m_tipos, evento, tiposAlterados);
}

void TUICadastroCalendarios::BtnExcluirEventoClick()
{
    TEvento* evento = EventoAtual();
    if (!evento || !evento->IsDefinido() ||
        !TMensagem::Confirmacao(QStringLiteral("Deseja excluir o evento selecionado?")))
        return;
    const int linha = m_ui->SgrdCalendario->currentRow();
    const int coluna = m_ui->SgrdCalendario->currentColumn();
    evento->SetAcao(EnAcao::Exclusao);
    Atualizar(false);
    m_ui->SgrdCalendario->setCurrentCell(linha, coluna);
}

void TUICadastroCalendarios::SgrdCalendarioDblClick()
{
    const TEvento* evento = EventoAtual();
    if (!evento)
        return;
    // In view mode the event buttons are off, but a day still opens read-only.
    if (m_modo == EnAcao::Visualizacao)
        BtnVisualizarEventoClick();
    else if (evento->IsDefinido())
        m_ui->BtnAlterarEvento->click();
    else
        m_ui->BtnIncluirEvento->click();
}

void TUICadastroCalendarios::BtnIncluirTipoEventoClick()
{
    TLGTiposEventos tipos;
    if (!tipos.IncluirTipoEvento(m_tipos, this))
        return;
    tipos.AplicarAlteracoesTiposEventos(&m_tipos);
    PreencherTiposPeriodo();
    MostrarAvisoDiasLetivos();
}

// The print shows the calendar as the last refresh left it.
void TUICadastroCalendarios::BtnImprimirClick()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto cursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    if (ConferirDatas())
        m_logica.ImprimirCalendario(m_calendario, this);
}

// --- saving

void TUICadastroCalendarios::BtnSalvarClick()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto cursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    const auto limpar = [this](QComboBox* lista) {
        lista->setCurrentIndex(-1);
        AplicarTiposPeriodo();
        lista->setFocus(Qt::OtherFocusReason);
    };
    try {
        Salvar();
    } catch (const TExceptionDataInicioAnoLetivo& erro) {
        Rejeitar(m_ui->MskInicio, erro.Mensagem());
    } catch (const TExceptionDataTerminoAnoLetivo& erro) {
        Rejeitar(m_ui->MskTermino, erro.Mensagem());
    } catch (const TExceptionMesAnoInicioCalendario& erro) {
        Rejeitar(m_ui->MskMesAnoInicio, erro.Mensagem());
    } catch (const TExceptionMesAnoTerminoCalendario& erro) {
        Rejeitar(m_ui->MskMesAnoTermino, erro.Mensagem());
    } catch (const TExceptionTipoEventoInicioPeriodoLetivo& erro) {
        TMensagem::Aviso(erro.Mensagem());
        limpar(m_ui->CboInicioPeriodo);
    } catch (const TExceptionTipoEventoTerminoPeriodoLetivo& erro) {
        TMensagem::Aviso(erro.Mensagem());
        limpar(m_ui->CboTerminoPeriodo);
    } catch (const TExceptionTipoEventoConselhoClasse& erro) {
        TMensagem::Aviso(erro.Mensagem());
        limpar(m_ui->CboConselhoClasse);
    } catch (const TExceptionCalendario&) {
        // The user has just answered the question that stopped the save.
        m_ui->SgrdCalendario->setFocus(Qt::OtherFocusReason);
    } catch (const std::exception&) {
        TMensagem::Aviso(QStringLiteral("Ocorreu um erro inesperado ao salvar o calendário escolar."));
    }
}

void TUICadastroCalendarios::Salvar()
{
    ColetarCampos();
    if (!ConferirDados())
        return;
    bool recalculoFalhou = false;
    if (m_modo == EnAcao::Alteracao && !ConfirmarAlteracao(recalculoFalhou)) {
        if (!recalculoFalhou)
            return;
        // The students' results could not follow the calendar: nothing is saved.
        TMensagem::Erro(TMensagem::TextoErroInesperado(
            kOperacaoSalvar, QStringLiteral("Os resultados finais dos alunos não puderam ser recalculados.")));
        reject();
        return;
    }
    if (m_logica.PersistirCalendario(m_modo, m_calendario, m_historicos)) {
        accept();
        return;
    }
    TMensagem::FalhaAoSalvar(kOperacaoSalvar);
    reject();
}

bool TUICadastroCalendarios::ConferirDados()
{
    const QString ano = m_calendario.AnoLetivo().trimmed();
    if (ano.isEmpty())
        return Aviso(MensagemCampoObrigatorio(QStringLiteral("Ano letivo")), m_ui->CboAnoLetivo), false;
    if (ano.size() != 4)
        return Aviso(Invalido(QStringLiteral("Ano letivo")), m_ui->CboAnoLetivo), false;
    if (m_calendario.PeriodoAno() == EnTipoPeriodoAno::NenhumPeriodoAno)
        return Aviso(MensagemCampoObrigatorio(QStringLiteral("Período do ano")), m_ui->CboPeriodoAno), false;
    if (m_calendario.Titulo().trimmed().isEmpty())
        return Aviso(MensagemCampoObrigatorio(QStringLiteral("Título")), m_ui->EdtTitulo), false;
    if (m_logica.ExisteTitulo(m_calendario.Codigo(), m_calendario.Titulo().trimmed(), ano))
        return Aviso(QStringLiteral("O título informado já foi cadastrado com o mesmo ano letivo. Informe outro título."),
                     m_ui->EdtTitulo),
               false;
    if (!ConferirDatas())
        return false;
    if (m_calendario.Peso() == 0)
        return Aviso(MensagemCampoObrigatorio(QStringLiteral("Peso letivo")), m_ui->EdtPeso), false;
    if (m_calendario.PercentualAprovacao() == 0)
        return Aviso(MensagemCampoObrigatorio(QStringLiteral("Aprovação(%)")), m_ui->EdtAprovacao), false;
    if (Inteiro(m_ui->EdtAprovacao->text()) > 100)
        return Aviso(QStringLiteral("O valor do campo Aprovação(%) não pode ser superior a 100%."), m_ui->EdtAprovacao),
               false;
    if (m_calendario.PercentualFrequencia() == 0)
        return Aviso(MensagemCampoObrigatorio(QStringLiteral("Frequência(%)")), m_ui->EdtFrequencia), false;
    if (Inteiro(m_ui->EdtFrequencia->text()) > 100)
        return Aviso(QStringLiteral("O valor do campo Frequência(%) não pode ser superior a 100%."),
                     m_ui->EdtFrequencia),
               false;
    if (m_calendario.Dias() == 0)
        return Aviso(MensagemCampoObrigatorio(QStringLiteral("Total de dias letivos")), m_ui->EdtDias), false;
    if (m_ui->CboCasasDecimais->currentText().isEmpty())
        return Aviso(MensagemCampoObrigatorio(QStringLiteral("Nº casas decimais")), m_ui->CboCasasDecimais), false;
    m_logica.ValidarDiasLetivos(m_calendario);
    // The total may have been taken from the count.
    m_ui->EdtDias->setText(TextoNumero(m_calendario.Dias()));
    return true;
}

// A change of the figures the final results depend on recalculates the
// results of the students of the calendar's courses; `falhou` tells a
// recalculation that did not succeed.
bool TUICadastroCalendarios::ConfirmarAlteracao(bool& falhou)
{
    falhou = false;
    if (m_historicos && m_logica.VinculadoSeriesHistorico(m_calendario.Codigo()) &&
        !TMensagem::Confirmacao(QStringLiteral("O calendário está vinculado em algumas séries do histórico. Alterando "
                                               "os dados no cadastro, as séries dos históricos serão modificadas.\r"
                                               "Deseja continuar e salvar essas alterações?"))) {
        m_ui->CboAnoLetivo->setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (!m_copia.DiferenteDe(&m_calendario))
        return true;
    const int alunos = m_logica.QuantidadeAlunosComResultado(m_calendario.Codigo());
    if (alunos <= 0)
        return true;
    if (!TMensagem::Confirmacao(QStringLiteral("O calendário escolar já foi cadastrado para um ou mais cursos que "
                                               "possuem alunos com resultado final como: 'APROVADO', 'REPROVADO' ou "
                                               "'REP. FREQ.'. Alterando os dados do calendário, os resultados finais "
                                               "desses alunos serão recalculados.\rDeseja continuar e recalcular os "
                                               "resultados finais?")))
        return false;
    IProgresso* progresso = m_logica.IniciarProgresso(alunos, QStringLiteral("Cálculo do resultado final dos alunos"),
                                                      QStringLiteral("Calculando resultados finais..."));
    const bool recalculou = m_logica.AtualizarResultadosFinais(m_calendario, progresso);
    m_logica.FinalizarProgresso(progresso);
    falhou = !recalculou;
    return recalculou;
}

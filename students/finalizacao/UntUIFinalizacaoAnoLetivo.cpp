#include "UntUIFinalizacaoAnoLetivo.h"

#include "ui_UntUIFinalizacaoAnoLetivo.h"
#include "UntExcecoes.h"

#include "ClsMensagem.h"
#include "NxqMorUtils.h"

#include <QApplication>
#include <QCloseEvent>
#include <QPainter>
#include <QPixmap>
#include <QTabBar>

namespace {
const char* const kNos[TLGFinalizacaoAnoLetivo::QuantidadePassos] = {
    "Verifica se o curso está liberado.",
    "Gera o backup dos dados.",
    "Inclui o ano letivo na tabela de calendários.",
    "Atualiza a série cursada nos históricos dos alunos matriculados.",
    "Gera as atas de resultados finais das turmas.",
    "Atualiza a situação do ano anterior de todos os alunos.",
    "Limpa os dados para inclusão de outros, do novo ano letivo.",
    "Rematricula ou desvincula os alunos das turmas.",
};

const QString kSemCalendario = QStringLiteral("(SELECIONE UM %1 CLICANDO NO BOTÃO AO LADO)");

// Done green, failed red, untouched grey.
QIcon IconePasso(int indice)
{
    static const QColor cores[] = {QColor(0x30, 0xA0, 0x40), QColor(0xD0, 0x30, 0x30), QColor(0xA0, 0xA0, 0xA0)};
    QPixmap imagem(16, 16);
    imagem.fill(Qt::transparent);
    QPainter pintor(&imagem);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setPen(Qt::NoPen);
    pintor.setBrush(cores[qBound(0, indice, 2)]);
    pintor.drawEllipse(2, 2, 12, 12);
    return QIcon(imagem);
}

// The date field shows its mask's separators when nothing is typed.
bool DataEmBranco(const QString& texto)
{
    for (const QChar c : texto)
        if (c.isDigit())
            return false;
    return true;
}

QString Aspas(const QString& texto)
{
    return QLatin1Char('\'') + texto + QLatin1Char('\'');
}
}  // namespace

TUIFinalizacaoAnoLetivo::TUIFinalizacaoAnoLetivo(TLGFinalizacaoAnoLetivo& logica, TCurso& curso, QWidget* pai)
    : QDialog(pai), m_ui(std::make_unique<Ui::TUIFinalizacaoAnoLetivo>()), m_logica(logica), m_curso(curso),
      m_atual(std::make_unique<TCalendario>())
{
    m_ui->setupUi(this);
    // The pages change only through "Avançar".
    m_ui->PgcFinalizacao->tabBar()->hide();
    m_ui->PgcFinalizacao->setCurrentWidget(m_ui->TabInicial);
    for (int passo = 0; passo < TLGFinalizacaoAnoLetivo::QuantidadePassos; ++passo) {
        auto* no = new QTreeWidgetItem(m_ui->TrePermissoes, {QString::fromUtf8(kNos[passo])});
        no->setData(0, kPapelIcone, int(IconeIntocado));
        no->setIcon(0, IconePasso(IconeIntocado));
    }
    m_ui->PgrProgresso->setRange(0, 100);

    m_ui->ChkRematricula->setChecked(true);
    m_ui->ChkMatriculaCadastrados->setChecked(true);
    m_ui->ChkUsarDataPreMatricula->setChecked(false);
    m_ui->EdtProximoCalendario->setText(kSemCalendario.arg(QStringLiteral("CALENDÁRIO ESCOLAR")));
    m_ui->EdtCurso->setText(curso.Nome());
    m_ui->ChkExcluiHistoricos->setEnabled(!curso.GeraHistoricos());
    m_ui->ChkExcluiHistoricos->setChecked(false);
    if (curso.Calendario())
        m_atual->Atribuir(curso.Calendario());
    m_ui->EdtCalendarioAtual->setText(m_atual->Titulo());
    m_ui->BtnAvancar->setEnabled(false);
    AplicarRegrasOpcoes();
    m_ui->MskDataRematricula->installEventFilter(this);

    connect(m_ui->BtnAvancar, &QPushButton::clicked, this, [this] {
        Protegido(QStringLiteral("avançar na finalização do período letivo"), [this] { BtnAvancarClick(); });
    });
    connect(m_ui->BtnCancelar, &QPushButton::clicked, this, [this] { BtnCancelarClick(); });
    connect(m_ui->BtnLocalizarCalendario, &QToolButton::clicked, this, [this] {
        Protegido(QStringLiteral("localizar um calendário escolar"), [this] { BtnLocalizarCalendarioClick(); });
    });
    connect(m_ui->ChkRematricula, &QCheckBox::clicked, this, [this] { AplicarRegrasOpcoes(); });
    connect(m_ui->ChkExcluiHistoricos, &QCheckBox::clicked, this, [this] { AplicarRegrasOpcoes(); });
    connect(m_ui->ChkUsarDataPreMatricula, &QCheckBox::clicked, this, [this] { AplicarRegraData(); });
    // Selecting a node never changes its icon: the selection shows no icon
    // of its own.
    m_ui->TrePermissoes->setSelectionMode(QAbstractItemView::NoSelection);
    m_ui->EdtProximoCalendario->setFocus();
}

TUIFinalizacaoAnoLetivo::~TUIFinalizacaoAnoLetivo() = default;

void TUIFinalizacaoAnoLetivo::Protegido(const QString& operacao, const std::function<void()>& acao)
{
    try {
        acao();
    } catch (const std::exception& erro) {
        TMensagem::ErroInesperado(erro, operacao);
    }
}

void TUIFinalizacaoAnoLetivo::DefinirProximoCalendario(std::unique_ptr<TCalendario> calendario)
{
    // A calendar that cannot follow the current one is refused as it is
    // chosen, not only when the page is left.
    const QString recusa = calendario ? RecusaCalendario(*calendario) : QString();
    if (!recusa.isEmpty()) {
        TMensagem::Aviso(recusa);
        calendario.reset();
    }
    m_proximo = std::move(calendario);
    m_ui->EdtProximoCalendario->setText(m_proximo ? m_proximo->Titulo()
                                                  : kSemCalendario.arg(QStringLiteral("CALENDÁRIO ESCOLAR")));
    m_ui->BtnAvancar->setEnabled(m_proximo != nullptr);
    AplicarRegrasOpcoes();
}

void TUIFinalizacaoAnoLetivo::BtnLocalizarCalendarioClick()
{
    if (!m_ui->BtnLocalizarCalendario->isEnabled())
        return;
    DefinirProximoCalendario(m_logica.LocalizarProximoCalendario(this));
    m_ui->EdtProximoCalendario->setFocus();
}

QString TUIFinalizacaoAnoLetivo::RecusaCalendario(const TCalendario& proximo) const
{
    // The years are compared as numbers; a year that is none is refused
    // rather than taken for 0.
    bool anoProximoValido = false;
    bool anoAtualValido = false;
    const int anoProximo = proximo.AnoLetivo().trimmed().toInt(&anoProximoValido);
    const int anoAtual = m_atual->AnoLetivo().trimmed().toInt(&anoAtualValido);
    if (!anoProximoValido || !anoAtualValido)
        return QStringLiteral("O ano letivo %1 do calendário %2 não é um número.")
            .arg(Aspas(anoProximoValido ? m_atual->AnoLetivo() : proximo.AnoLetivo()),
                 anoProximoValido ? QStringLiteral("atual") : QStringLiteral("próximo"));
    if (anoProximo < anoAtual)
        return QStringLiteral("O ano letivo %1 do próximo calendário não pode ser menor que o ano letivo %2 do "
                              "calendário atual.")
            .arg(Aspas(proximo.AnoLetivo()), Aspas(m_atual->AnoLetivo()));
    const TData inicioProximo = proximo.Inicio();
    if (inicioProximo.Definida() && m_atual->Termino().Definida() && inicioProximo < m_atual->Termino())
        return QStringLiteral("A data de início %1 do próximo calendário não pode ser menor que a data de término %2 "
                              "do calendário atual.")
            .arg(Aspas(inicioProximo.Formatar()), Aspas(m_atual->Termino().Formatar()));
    // Without dates to tell them apart, the course's own calendar is still
    // no next one.
    if (proximo.Codigo() > 0 && proximo.Codigo() == m_atual->Codigo())
        return QStringLiteral("O calendário %1 é o calendário atual do curso e não pode ser o próximo calendário.")
            .arg(Aspas(proximo.Titulo()));
    return {};
}

void TUIFinalizacaoAnoLetivo::AplicarRegrasOpcoes()
{
    const bool rematricular = m_ui->ChkRematricula->isChecked();
    m_ui->ChkMatriculaCadastrados->setEnabled(rematricular);
    m_ui->ChkUsarDataPreMatricula->setEnabled(rematricular);
    if (!rematricular) {
        m_ui->ChkMatriculaCadastrados->setChecked(false);
        m_ui->ChkUsarDataPreMatricula->setChecked(false);
    }
    AplicarRegraData();
}

void TUIFinalizacaoAnoLetivo::AplicarRegraData()
{
    const bool habilitada = m_ui->ChkRematricula->isChecked() && !m_ui->ChkUsarDataPreMatricula->isChecked();
    m_ui->MskDataRematricula->setEnabled(habilitada);
    m_ui->MskDataRematricula->clear();
    QFont fonte = m_ui->LblDataRematricula->font();
    fonte.setBold(habilitada);
    m_ui->LblDataRematricula->setFont(fonte);
    if (habilitada && m_proximo)
        m_ui->MskDataRematricula->setText(m_proximo->Inicio().Formatar());
}

bool TUIFinalizacaoAnoLetivo::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == m_ui->MskDataRematricula && evento->type() == QEvent::FocusOut)
        MskDataRematriculaExit();
    return QDialog::eventFilter(objeto, evento);
}

void TUIFinalizacaoAnoLetivo::MskDataRematriculaExit()
{
    const QString texto = m_ui->MskDataRematricula->text();
    QDate data;
    if (DataEmBranco(texto) || MorUtils::TextoParaData(texto, data))
        return;
    m_ui->MskDataRematricula->removeEventFilter(this);
    TMensagem::Aviso(MensagemCampoInvalida(QStringLiteral("Data da matrícula")));
    m_ui->MskDataRematricula->clear();
    m_ui->MskDataRematricula->setFocus();
    m_ui->MskDataRematricula->installEventFilter(this);
}

bool TUIFinalizacaoAnoLetivo::RecusarData(const QString& texto, bool pergunta)
{
    if (pergunta) {
        if (TMensagem::Confirmacao(texto, Dialogos::BotaoNao))
            return true;
    } else {
        TMensagem::Aviso(texto);
    }
    m_ui->MskDataRematricula->clear();
    m_ui->MskDataRematricula->setFocus();
    return false;
}

bool TUIFinalizacaoAnoLetivo::ValidarPaginaInicial()
{
    auto recusarCalendario = [this](const QString& texto) {
        TMensagem::Aviso(texto);
        m_ui->EdtProximoCalendario->setFocus();
        return false;
    };
    if (!m_proximo)
        return recusarCalendario(
            QStringLiteral("O preenchimento do campo '%1' é obrigatório.").arg(QStringLiteral("Próximo calendário")));
    const QString recusa = RecusaCalendario(*m_proximo);
    if (!recusa.isEmpty())
        return recusarCalendario(recusa);
    const TData inicioProximo = m_proximo->Inicio();

    if (m_ui->ChkRematricula->isChecked() && m_ui->MskDataRematricula->isEnabled()) {
        const QString texto = m_ui->MskDataRematricula->text();
        if (DataEmBranco(texto))
            return RecusarData(QStringLiteral("O preenchimento do campo '%1' é obrigatório.")
                                   .arg(QStringLiteral("Data da matrícula")));
        QDate data;
        if (!MorUtils::TextoParaData(texto, data))
            return RecusarData(MensagemCampoInvalida(QStringLiteral("Data da matrícula")));
        const TData matricula = TData::DeQDate(data);
        if (inicioProximo.Definida() && matricula < inicioProximo &&
            !RecusarData(QStringLiteral("A data da matrícula %1 é menor que a data de início %2 do próximo "
                                        "calendário.\rTem certeza que deseja finalizar o ano letivo com a data "
                                        "informada?")
                             .arg(Aspas(texto), Aspas(inicioProximo.Formatar())),
                         true))
            return false;
        if (m_proximo->Termino().Definida() && m_proximo->Termino() < matricula)
            return RecusarData(QStringLiteral("A data da matrícula %1 não pode ser maior que a data de término %2 do "
                                              "próximo calendário.")
                                   .arg(Aspas(texto), Aspas(m_proximo->Termino().Formatar())));
    }
    if (m_ui->ChkExcluiHistoricos->isChecked() &&
        !TMensagem::Confirmacao(QStringLiteral("Tem certeza que deseja excluir todos os históricos existentes para o "
                                               "curso?"),
                                Dialogos::BotaoNao))
        return false;
    return true;
}

void TUIFinalizacaoAnoLetivo::MostrarPaginaFinalizacao()
{
    m_ui->PgcFinalizacao->setCurrentWidget(m_ui->TabFinalizacao);
    m_ui->TrePermissoes->topLevelItem(TLGFinalizacaoAnoLetivo::PassoCalendario)
        ->setText(0, QStringLiteral("Inclui o ano letivo %1 na tabela de calendários.").arg(Aspas(m_proximo->AnoLetivo())));
    m_ui->LblStatusProcesso->setText(QStringLiteral("Clique no botão Concluir para realizar o processo de finalização."));
    m_ui->LblResultadoTarefa->clear();
    m_ui->BtnAvancar->setText(QStringLiteral("&Concluir"));
}

TOpcoesFinalizacao TUIFinalizacaoAnoLetivo::Opcoes() const
{
    TOpcoesFinalizacao opcoes;
    opcoes.ExcluirHistoricos = m_ui->ChkExcluiHistoricos->isChecked();
    opcoes.Rematricular = m_ui->ChkRematricula->isChecked();
    opcoes.MatricularCadastrados = m_ui->ChkMatriculaCadastrados->isChecked();
    opcoes.UsarDataPreMatricula = m_ui->ChkUsarDataPreMatricula->isChecked();
    QDate data;
    if (MorUtils::TextoParaData(m_ui->MskDataRematricula->text(), data))
        opcoes.DataMatricula = TData::DeQDate(data);
    return opcoes;
}

void TUIFinalizacaoAnoLetivo::BtnAvancarClick()
{
    if (m_processando)
        return;
    if (m_ui->PgcFinalizacao->currentWidget() == m_ui->TabInicial) {
        if (ValidarPaginaInicial())
            MostrarPaginaFinalizacao();
        return;
    }
    m_logica.DefinirParametros(*m_atual, *m_proximo, m_curso, Opcoes(), *this);
    // A closing that went through stays on the screen with its end until the
    // secretary closes it; whichever way it is closed, it is kept.
    if (m_logica.Processar()) {
        m_concluida = true;
        setResult(QDialog::Accepted);
    }
}

void TUIFinalizacaoAnoLetivo::BtnCancelarClick()
{
    reject();
}

void TUIFinalizacaoAnoLetivo::reject()
{
    // Esc and the window's close come here too.
    if (m_processando)
        return;
    if (m_concluida)
        QDialog::done(QDialog::Accepted);
    else
        QDialog::reject();
}

void TUIFinalizacaoAnoLetivo::closeEvent(QCloseEvent* evento)
{
    if (m_processando) {
        evento->ignore();
        return;
    }
    QDialog::closeEvent(evento);
}

void TUIFinalizacaoAnoLetivo::MarcarPasso(int passo, EnIcone icone)
{
    QTreeWidgetItem* no = m_ui->TrePermissoes->topLevelItem(passo);
    if (!no)
        return;
    no->setData(0, kPapelIcone, int(icone));
    no->setIcon(0, IconePasso(icone));
}

void TUIFinalizacaoAnoLetivo::SetProgresso(int valor)
{
    m_ui->PgrProgresso->setValue(valor);
    // The page follows the steps; what the user types meanwhile waits.
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

void TUIFinalizacaoAnoLetivo::SetStatus(const QString& texto)
{
    m_ui->LblStatusProcesso->setText(texto);
}

void TUIFinalizacaoAnoLetivo::SetResultado(const QString& texto)
{
    m_ui->LblResultadoTarefa->setText(texto);
}

void TUIFinalizacaoAnoLetivo::SetProcessando(bool processando)
{
    m_processando = processando;
}

void TUIFinalizacaoAnoLetivo::HabilitarAvancar(bool habilitado)
{
    m_ui->BtnAvancar->setEnabled(habilitado);
}

void TUIFinalizacaoAnoLetivo::HabilitarCancelar(bool habilitado)
{
    m_ui->BtnCancelar->setEnabled(habilitado);
}

void TUIFinalizacaoAnoLetivo::Encerrar()
{
    m_processando = false;
    m_ui->BtnCancelar->setEnabled(true);
    m_ui->BtnCancelar->setText(QStringLiteral("Fechar"));
    m_ui->BtnAvancar->hide();
}

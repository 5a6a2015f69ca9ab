#include "UntUILocalizarServidores.h"

#include "ui_UntUILocalizarServidores.h"

#include "ClsMensagem.h"
#include "UntLocalizacaoServidores.h"
#include "UntOrigemDados.h"

#include <QItemSelectionModel>
#include <QKeyEvent>

using namespace LocalizacaoServidores;

TUILocalizarServidores::TUILocalizarServidores(TLGServidores& servidores, const TCondicao& base, QWidget* pai)
    : QDialog(pai),
      m_ui(std::make_unique<Ui::TUILocalizarServidores>()),
      m_logica(servidores),
      m_base(base),
      m_modelo(new TModelo({{QStringLiteral("CODIGOSERVIDOR"), QStringLiteral("Código")},
                            {QStringLiteral("NOME"), QStringLiteral("Nome")},
                            {QStringLiteral("PROFESSOR"), QStringLiteral("Professor")},
                            {QStringLiteral("VINCULADO"), QStringLiteral("Vinculado")}},
                           {QStringLiteral("CODIGOSERVIDOR")}, this))
{
    m_ui->setupUi(this);
    TOrigemDados* origem = m_logica.OrigemDadosLocalizacao(TLGServidores::kSlotLocalizacao);
    m_modelo->Ligar(m_ui->DbgLocalizarServidores, origem ? origem->DataSource() : nullptr);

    connect(m_ui->EdtParametrosLocalizar, &QLineEdit::textEdited, this,
            &TUILocalizarServidores::EdtParametrosLocalizarChange);
    connect(m_ui->BtnOk, &QPushButton::clicked, this, &TUILocalizarServidores::BtnOkClick);
    connect(m_ui->BtnCancelar, &QPushButton::clicked, this, &TUILocalizarServidores::BtnCancelarClick);
    connect(m_ui->BtnIncluir, &QToolButton::clicked, this, &TUILocalizarServidores::BtnIncluirClick);
    connect(m_ui->BtnAlterar, &QToolButton::clicked, this, &TUILocalizarServidores::BtnAlterarClick);
    connect(m_ui->BtnVisualizar, &QToolButton::clicked, this, &TUILocalizarServidores::BtnVisualizarClick);
    connect(m_ui->DbgLocalizarServidores, &QAbstractItemView::doubleClicked, this,
            &TUILocalizarServidores::BtnOkClick);
    connect(m_modelo, &QAbstractItemModel::modelReset, this, &TUILocalizarServidores::AtualizarBotoes);

    // The form sees its keys before its controls do.
    m_ui->EdtParametrosLocalizar->installEventFilter(this);
    m_ui->DbgLocalizarServidores->installEventFilter(this);
    installEventFilter(this);
}

TUILocalizarServidores::~TUILocalizarServidores() = default;

void TUILocalizarServidores::SetTitulo(const QString& titulo)
{
    m_ui->LblNomeModulo->setText(titulo);
}

void TUILocalizarServidores::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    m_ui->BtnIncluir->setEnabled(TLGServidores::TemPermissao(QStringLiteral("Incluir")));
    AtualizarBotoes();
    IrParaLinha(m_ui->DbgLocalizarServidores, 0);
    m_ui->EdtParametrosLocalizar->setFocus();
}

void TUILocalizarServidores::AtualizarBotoes()
{
    // One row at most is ever selected here.
    m_ui->BtnAlterar->setEnabled(TLGServidores::TemPermissao(QStringLiteral("Alterar")));
    m_ui->BtnVisualizar->setEnabled(TLGServidores::TemPermissao(QStringLiteral("Visualizar")));
}

bool TUILocalizarServidores::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() != QEvent::KeyPress && evento->type() != QEvent::ShortcutOverride)
        return QDialog::eventFilter(objeto, evento);
    auto* tecla = static_cast<QKeyEvent*>(evento);
    if (Atalho(tecla, {{Qt::Key_I, m_ui->BtnIncluir}, {Qt::Key_A, m_ui->BtnAlterar}, {Qt::Key_S, m_ui->BtnVisualizar}})) {
        evento->accept();
        return true;
    }
    if (objeto == m_ui->EdtParametrosLocalizar && evento->type() == QEvent::KeyPress &&
        (tecla->key() == Qt::Key_Up || tecla->key() == Qt::Key_Down)) {
        MoverLinha(m_ui->DbgLocalizarServidores, tecla->key() == Qt::Key_Up ? -1 : 1);
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

int TUILocalizarServidores::QuantidadeLinhas() const
{
    return m_modelo->rowCount();
}

qint64 TUILocalizarServidores::CodigoLinhaAtual() const
{
    return m_modelo->Valor(LinhaAtual(m_ui->DbgLocalizarServidores), QStringLiteral("CODIGOSERVIDOR")).toLongLong();
}

void TUILocalizarServidores::EdtParametrosLocalizarChange()
{
    try {
        m_logica.FiltrarLocalizacaoServidores(Maiusculas(m_ui->EdtParametrosLocalizar), m_base);
    } catch (const std::exception& erro) {
        TMensagem::ErroInesperado(erro, QStringLiteral("localizar o servidor"));
    }
    IrParaLinha(m_ui->DbgLocalizarServidores, 0);
}

void TUILocalizarServidores::BtnOkClick()
{
    // OK on an empty grid is a cancel.
    if (QuantidadeLinhas() == 0) {
        BtnCancelarClick();
        return;
    }
    TCursorEspera espera;
    try {
        m_servidor = m_logica.RecuperarServidor(CodigoLinhaAtual());
    } catch (const std::exception& erro) {
        m_servidor.reset();
        TMensagem::ErroInesperado(erro, QStringLiteral("carregar o servidor"));
        return;
    }
    accept();
}

void TUILocalizarServidores::BtnCancelarClick()
{
    m_servidor.reset();
    reject();
}

void TUILocalizarServidores::Cadastrar(EnAcao::Valores acao, qint64 codigo)
{
    TCursorEspera espera;
    try {
        m_logica.CadastrarServidor(acao, codigo);
    } catch (const std::exception& erro) {
        TMensagem::Erro(erro);
    }
}

void TUILocalizarServidores::Recarregar()
{
    if (TOrigemDados* origem = m_logica.OrigemDadosLocalizacao(TLGServidores::kSlotLocalizacao)) {
        try {
            origem->Atualiza();
        } catch (const std::exception& erro) {
            TMensagem::ErroInesperado(erro, QStringLiteral("localizar o servidor"));
        }
    }
}

void TUILocalizarServidores::BtnIncluirClick()
{
    Cadastrar(EnAcao::Inclusao, 0);
    Recarregar();
}

void TUILocalizarServidores::BtnAlterarClick()
{
    if (QuantidadeLinhas() == 0)
        return;
    Cadastrar(EnAcao::Alteracao, CodigoLinhaAtual());
    Recarregar();
}

void TUILocalizarServidores::BtnVisualizarClick()
{
    if (QuantidadeLinhas() == 0)
        return;
    Cadastrar(EnAcao::Visualizacao, CodigoLinhaAtual());
}

#include "UntUILocalizarProfessores.h"

#include "ui_UntUILocalizarProfessores.h"

#include "ClsMensagem.h"
#include "UntLocalizacaoServidores.h"
#include "UntOrigemDados.h"

#include <QItemSelectionModel>
#include <QKeyEvent>

using namespace LocalizacaoServidores;

TUILocalizarProfessores::TUILocalizarProfessores(TLGServidores& servidores, const TCondicao& base, QWidget* pai)
    : QDialog(pai),
      m_ui(std::make_unique<Ui::TUILocalizarProfessores>()),
      m_logica(servidores),
      m_base(base),
      m_modelo(new TModelo({{QStringLiteral("CODIGOESCOLASERVIDOR"), QStringLiteral("Código escola servidor")},
                            {QStringLiteral("FUNCAOPROFESSOR"), QStringLiteral("Código da função")},
                            {QStringLiteral("CODIGOSERVIDOR"), QStringLiteral("Código")},
                            {QStringLiteral("NOME"), QStringLiteral("Nome")},
                            {QStringLiteral("DESCRICAOFUNCAOPROFESSOR"), QStringLiteral("Função exercida")},
                            {QStringLiteral("NOMEESCOLA"), QStringLiteral("Escola")}},
                           {QStringLiteral("CODIGOESCOLASERVIDOR"), QStringLiteral("FUNCAOPROFESSOR"),
                            QStringLiteral("CODIGOSERVIDOR")},
                           this))
{
    m_ui->setupUi(this);
    TOrigemDados* origem = m_logica.OrigemDadosLocalizacao(TLGServidores::kSlotLocalizacao);
    m_modelo->Ligar(m_ui->DbgLocalizarProfessores, origem ? origem->DataSource() : nullptr);

    connect(m_ui->EdtParametrosLocalizar, &QLineEdit::textEdited, this,
            &TUILocalizarProfessores::EdtParametrosLocalizarChange);
    connect(m_ui->BtnOk, &QPushButton::clicked, this, &TUILocalizarProfessores::BtnOkClick);
    connect(m_ui->BtnCancelar, &QPushButton::clicked, this, &TUILocalizarProfessores::BtnCancelarClick);
    connect(m_ui->BtnAlterar, &QToolButton::clicked, this, &TUILocalizarProfessores::BtnAlterarClick);
    connect(m_ui->BtnVisualizar, &QToolButton::clicked, this, &TUILocalizarProfessores::BtnVisualizarClick);
    connect(m_ui->DbgLocalizarProfessores, &QAbstractItemView::doubleClicked, this,
            &TUILocalizarProfessores::BtnOkClick);
    connect(m_modelo, &QAbstractItemModel::modelReset, this, &TUILocalizarProfessores::AtualizarBotoes);

    // The form sees its keys before its controls do.
    m_ui->EdtParametrosLocalizar->installEventFilter(this);
    m_ui->DbgLocalizarProfessores->installEventFilter(this);
    installEventFilter(this);
}

TUILocalizarProfessores::~TUILocalizarProfessores() = default;

void TUILocalizarProfessores::SetTitulo(const QString& titulo)
{
    m_ui->LblNomeModulo->setText(titulo);
}

void TUILocalizarProfessores::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    AtualizarBotoes();
    IrParaLinha(m_ui->DbgLocalizarProfessores, 0);
    m_ui->EdtParametrosLocalizar->setFocus();
}

void TUILocalizarProfessores::AtualizarBotoes()
{
    // One row at most is ever selected here.
    m_ui->BtnAlterar->setEnabled(TLGServidores::TemPermissao(QStringLiteral("Alterar")));
    m_ui->BtnVisualizar->setEnabled(TLGServidores::TemPermissao(QStringLiteral("Visualizar")));
}

bool TUILocalizarProfessores::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() != QEvent::KeyPress && evento->type() != QEvent::ShortcutOverride)
        return QDialog::eventFilter(objeto, evento);
    auto* tecla = static_cast<QKeyEvent*>(evento);
    if (Atalho(tecla, {{Qt::Key_A, m_ui->BtnAlterar}, {Qt::Key_S, m_ui->BtnVisualizar}})) {
        evento->accept();
        return true;
    }
    if (objeto == m_ui->EdtParametrosLocalizar && evento->type() == QEvent::KeyPress &&
        (tecla->key() == Qt::Key_Up || tecla->key() == Qt::Key_Down)) {
        MoverLinha(m_ui->DbgLocalizarProfessores, tecla->key() == Qt::Key_Up ? -1 : 1);
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

int TUILocalizarProfessores::QuantidadeLinhas() const
{
    return m_modelo->rowCount();
}

qint64 TUILocalizarProfessores::CodigoLinhaAtual() const
{
    return m_modelo->Valor(LinhaAtual(m_ui->DbgLocalizarProfessores), QStringLiteral("CODIGOSERVIDOR")).toLongLong();
}

void TUILocalizarProfessores::EdtParametrosLocalizarChange()
{
    try {
        m_logica.FiltrarLocalizacaoProfessores(Maiusculas(m_ui->EdtParametrosLocalizar), m_base);
    } catch (const std::exception& erro) {
        TMensagem::ErroInesperado(erro, QStringLiteral("localizar o professor"));
    }
    IrParaLinha(m_ui->DbgLocalizarProfessores, 0);
}

void TUILocalizarProfessores::BtnOkClick()
{
    // OK on an empty grid is a cancel.
    if (QuantidadeLinhas() == 0) {
        BtnCancelarClick();
        return;
    }
    const int linha = LinhaAtual(m_ui->DbgLocalizarProfessores);
    m_professor = std::make_unique<TVinculoProfessorTurma>();
    m_professor->SetCodigoEscolaProfessor(m_modelo->Valor(linha, QStringLiteral("CODIGOESCOLASERVIDOR")).toInt());
    m_professor->SetCodigoProfessor(m_modelo->Valor(linha, QStringLiteral("CODIGOSERVIDOR")).toLongLong());
    m_professor->SetNomeProfessor(m_modelo->Valor(linha, QStringLiteral("NOME")).toString());
    m_professor->SetFuncaoProfessor(
        EnFuncaoProfessor::CodigoToFuncaoProfessor(m_modelo->Valor(linha, QStringLiteral("FUNCAOPROFESSOR")).toInt()));
    accept();
}

void TUILocalizarProfessores::BtnCancelarClick()
{
    m_professor.reset();
    reject();
}

void TUILocalizarProfessores::Cadastrar(EnAcao::Valores acao, qint64 codigo)
{
    TCursorEspera espera;
    try {
        m_logica.CadastrarServidor(acao, codigo);
    } catch (const std::exception& erro) {
        TMensagem::Erro(erro);
    }
}

void TUILocalizarProfessores::Recarregar()
{
    if (TOrigemDados* origem = m_logica.OrigemDadosLocalizacao(TLGServidores::kSlotLocalizacao)) {
        try {
            origem->Atualiza();
        } catch (const std::exception& erro) {
            TMensagem::ErroInesperado(erro, QStringLiteral("localizar o professor"));
        }
    }
}

void TUILocalizarProfessores::BtnAlterarClick()
{
    if (QuantidadeLinhas() == 0)
        return;
    Cadastrar(EnAcao::Alteracao, CodigoLinhaAtual());
    Recarregar();
}

void TUILocalizarProfessores::BtnVisualizarClick()
{
    if (QuantidadeLinhas() == 0)
        return;
    Cadastrar(EnAcao::Visualizacao, CodigoLinhaAtual());
}

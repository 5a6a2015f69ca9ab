#include "UntUILocalizarAlunos.h"

#include "ui_UntUILocalizarAlunos.h"

#include "ClsMensagem.h"
#include "ClsTexto.h"
#include "UntOrigemDados.h"

#include <QGuiApplication>
#include <QIdentityProxyModel>
#include <QItemSelectionModel>
#include <QKeyEvent>

#include <algorithm>

#include "ClsConjuntoDados.h"

namespace {
// The grid's two columns with their captions.
class TModeloBusca : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel) const override
    {
        if (orientacao == Qt::Horizontal && papel == Qt::DisplayRole) {
            const QString campo = QIdentityProxyModel::headerData(secao, orientacao, papel).toString();
            if (campo == QLatin1String("CODIGOALUNO"))
                return QStringLiteral("Código");
            if (campo == QLatin1String("NOMEPRINCIPAL"))
                return QStringLiteral("Nome");
            if (campo == QLatin1String("DATANASCIMENTO"))
                return QStringLiteral("Data de nascimento");
            if (campo == QLatin1String("MATRICULADO"))
                return QStringLiteral("Matriculado");
        }
        return QIdentityProxyModel::headerData(secao, orientacao, papel);
    }
};

struct TCursorEspera {
    TCursorEspera() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TCursorEspera() { QGuiApplication::restoreOverrideCursor(); }
};
}  // namespace

TUILocalizarAlunos::TUILocalizarAlunos(TLGAlunos& alunos, const TCondicao& base, QWidget* pai)
    : QDialog(pai),
      m_ui(std::make_unique<Ui::TUILocalizarAlunos>()),
      m_logica(alunos),
      m_base(base),
      m_modelo(new TModeloBusca(this))
{
    m_ui->setupUi(this);
    if (TOrigemDados* origem = m_logica.OrigemDados(1))
        m_modelo->setSourceModel(origem->DataSource());
    m_ui->DbgLocalizaAluno->setModel(m_modelo);
    m_ui->DbgLocalizaAluno->setSelectionMode(QAbstractItemView::SingleSelection);

    connect(m_ui->EdtParametrosLocalizar, &QLineEdit::textEdited, this,
            &TUILocalizarAlunos::EdtParametrosLocalizarChange);
    connect(m_ui->BtnOk, &QPushButton::clicked, this, &TUILocalizarAlunos::BtnOkClick);
    connect(m_ui->BtnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->BtnIncluir, &QToolButton::clicked, this, &TUILocalizarAlunos::BtnIncluirClick);
    connect(m_ui->BtnAlterar, &QToolButton::clicked, this, &TUILocalizarAlunos::BtnAlterarClick);
    connect(m_ui->BtnVisualizar, &QToolButton::clicked, this, &TUILocalizarAlunos::BtnVisualizarClick);
    connect(m_ui->DbgLocalizaAluno, &QAbstractItemView::doubleClicked, this, &TUILocalizarAlunos::BtnOkClick);
    connect(m_ui->DbgLocalizaAluno->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TUILocalizarAlunos::AtualizarBotoes);
    connect(m_modelo, &QAbstractItemModel::modelReset, this, &TUILocalizarAlunos::AtualizarBotoes);

    // The form sees its keys before its controls do.
    m_ui->EdtParametrosLocalizar->installEventFilter(this);
    m_ui->DbgLocalizaAluno->installEventFilter(this);
    installEventFilter(this);
    // The buttons follow the permissions from the start (and again on showing).
    m_ui->BtnIncluir->setEnabled(TLGAlunos::TemPermissao(QStringLiteral("Incluir")));
    AtualizarBotoes();
}

TUILocalizarAlunos::~TUILocalizarAlunos() = default;

void TUILocalizarAlunos::SetTitulo(const QString& titulo)
{
    m_ui->LblNomeModulo->setText(titulo);
}

void TUILocalizarAlunos::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    m_ui->BtnIncluir->setEnabled(TLGAlunos::TemPermissao(QStringLiteral("Incluir")));
    AtualizarBotoes();
    IrParaLinha(0);
    m_ui->EdtParametrosLocalizar->setFocus();
}

void TUILocalizarAlunos::AtualizarBotoes()
{
    const bool umaSo = m_ui->DbgLocalizaAluno->selectionModel()->selectedRows().size() < 2;
    m_ui->BtnAlterar->setEnabled(umaSo && TLGAlunos::TemPermissao(QStringLiteral("Alterar")));
    m_ui->BtnVisualizar->setEnabled(umaSo && TLGAlunos::TemPermissao(QStringLiteral("Visualizar")));
}

bool TUILocalizarAlunos::eventFilter(QObject* objeto, QEvent* evento)
{
    const bool tecla = evento->type() == QEvent::KeyPress || evento->type() == QEvent::ShortcutOverride;
    if (!tecla)
        return QDialog::eventFilter(objeto, evento);
    auto* teclado = static_cast<QKeyEvent*>(evento);
    if (teclado->modifiers() == Qt::ControlModifier &&
        (teclado->key() == Qt::Key_I || teclado->key() == Qt::Key_A || teclado->key() == Qt::Key_S)) {
        if (evento->type() == QEvent::KeyPress)
            TratarAtalho(teclado->key());
        evento->accept();
        return true;
    }
    if (objeto == m_ui->EdtParametrosLocalizar && evento->type() == QEvent::KeyPress &&
        (teclado->key() == Qt::Key_Up || teclado->key() == Qt::Key_Down)) {
        MoverLinha(teclado->key() == Qt::Key_Up ? -1 : 1);
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

bool TUILocalizarAlunos::TratarAtalho(int tecla)
{
    QAbstractButton* botao = tecla == Qt::Key_I ? static_cast<QAbstractButton*>(m_ui->BtnIncluir)
                             : tecla == Qt::Key_A ? static_cast<QAbstractButton*>(m_ui->BtnAlterar)
                                                  : static_cast<QAbstractButton*>(m_ui->BtnVisualizar);
    if (!botao->isEnabled())
        return false;
    botao->click();
    return true;
}

void TUILocalizarAlunos::MoverLinha(int deslocamento)
{
    const int linhas = QuantidadeLinhas();
    if (linhas == 0)
        return;
    IrParaLinha(std::clamp(LinhaAtual() + deslocamento, 0, linhas - 1));
}

void TUILocalizarAlunos::IrParaLinha(int linha)
{
    if (linha < 0 || linha >= QuantidadeLinhas())
        return;
    const auto modo = QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows;
    m_ui->DbgLocalizaAluno->selectionModel()->setCurrentIndex(m_modelo->index(linha, 0), modo);
}

int TUILocalizarAlunos::QuantidadeLinhas() const
{
    return m_modelo->rowCount();
}

int TUILocalizarAlunos::LinhaAtual() const
{
    const QModelIndex atual = m_ui->DbgLocalizaAluno->currentIndex();
    return atual.isValid() ? atual.row() : 0;
}

qint64 TUILocalizarAlunos::CodigoLinha(int linha) const
{
    auto* dados = qobject_cast<TConjuntoDados*>(m_modelo->sourceModel());
    return dados ? dados->Valor(linha, QStringLiteral("CODIGOALUNO")).toLongLong() : 0;
}

void TUILocalizarAlunos::EdtParametrosLocalizarChange()
{
    QLineEdit* edit = m_ui->EdtParametrosLocalizar;
    const int cursor = edit->cursorPosition();
    const QString maiusculas = Texto::MaiusculaWin1252(edit->text());
    if (maiusculas != edit->text()) {
        edit->setText(maiusculas);
        edit->setCursorPosition(cursor);
    }
    try {
        m_logica.FiltrarNomeLocalizacao(maiusculas, m_base);
    } catch (const std::exception& erro) {
        TMensagem::ErroInesperado(erro, QStringLiteral("localizar o aluno"));
    }
    IrParaLinha(0);
}

void TUILocalizarAlunos::BtnOkClick()
{
    if (QuantidadeLinhas() == 0) {
        reject();
        return;
    }
    TCursorEspera espera;
    try {
        m_aluno = m_logica.RecuperarAluno(CodigoLinha(LinhaAtual()));
    } catch (const std::exception& erro) {
        m_aluno.reset();
        TMensagem::ErroInesperado(erro, QStringLiteral("carregar o aluno"));
        return;
    }
    accept();
}

void TUILocalizarAlunos::Cadastrar(EnAcao::Valores acao, qint64 codigo)
{
    TCursorEspera espera;
    try {
        m_logica.AbrirCadastroAluno(acao, codigo);
    } catch (const std::exception& erro) {
        TMensagem::Erro(erro);
    }
}

void TUILocalizarAlunos::Recarregar()
{
    if (TOrigemDados* origem = m_logica.OrigemDados(1)) {
        try {
            origem->Atualiza();
        } catch (const std::exception& erro) {
            TMensagem::ErroInesperado(erro, QStringLiteral("localizar o aluno"));
        }
    }
}

void TUILocalizarAlunos::BtnIncluirClick()
{
    Cadastrar(EnAcao::Inclusao, 0);
    Recarregar();
}

void TUILocalizarAlunos::BtnAlterarClick()
{
    if (QuantidadeLinhas() == 0)
        return;
    Cadastrar(EnAcao::Alteracao, CodigoLinha(LinhaAtual()));
    Recarregar();
}

void TUILocalizarAlunos::BtnVisualizarClick()
{
    if (QuantidadeLinhas() == 0)
        return;
    Cadastrar(EnAcao::Visualizacao, CodigoLinha(LinhaAtual()));
}

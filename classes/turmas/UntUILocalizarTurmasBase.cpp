#include "UntUILocalizarTurmasBase.h"

#include "ClsMensagem.h"
#include "ClsTexto.h"
#include "ClsConjuntoDados.h"
#include "UntLGControleAcesso.h"
#include "UntLGTurmas.h"
#include "UntOrigemDados.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

#include <algorithm>

namespace {
// The captions of the finders' columns; the other columns stay hidden.
QString Titulo(const QString& campo)
{
    static const QHash<QString, QString> titulos{
        {QStringLiteral("CODIGOTURMA"), QStringLiteral("Código")}, {QStringLiteral("NOME"), QStringLiteral("Turma")},
        {QStringLiteral("TURNO"), QStringLiteral("Turno")},        {QStringLiteral("SERIE"), QStringLiteral("Série")},
        {QStringLiteral("CURSO"), QStringLiteral("Curso")},        {QStringLiteral("ESCOLA"), QStringLiteral("Escola")}};
    return titulos.value(campo);
}

class TModeloBusca : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel) const override
    {
        const QVariant original = QIdentityProxyModel::headerData(secao, orientacao, papel);
        if (orientacao == Qt::Horizontal && papel == Qt::DisplayRole) {
            const QString titulo = Titulo(original.toString());
            if (!titulo.isEmpty())
                return titulo;
        }
        return original;
    }
};

struct TCursorEspera {
    TCursorEspera() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TCursorEspera() { QGuiApplication::restoreOverrideCursor(); }
};
}  // namespace

TUILocalizarTurmasBase::TUILocalizarTurmasBase(TLGTurmas& turmas, const TCondicao& base, QWidget* pai)
    : QDialog(pai), m_logica(turmas), m_base(base), m_modelo(new TModeloBusca(this))
{
}

TUILocalizarTurmasBase::~TUILocalizarTurmasBase() = default;

void TUILocalizarTurmasBase::Ligar(const TControles& controles)
{
    m_controles = controles;
    if (TOrigemDados* origem = m_logica.OrigemDadosLocalizacao(1))
        m_modelo->setSourceModel(origem->DataSource());
    QTableView* grade = m_controles.Grade;
    grade->setModel(m_modelo);
    const auto esconder = [this, grade] {
        for (int coluna = 0; coluna < m_modelo->columnCount(); ++coluna)
            grade->setColumnHidden(coluna, Titulo(m_modelo->sourceModel()
                                                      ? m_modelo->sourceModel()->headerData(coluna, Qt::Horizontal)
                                                            .toString()
                                                      : QString())
                                               .isEmpty());
    };
    esconder();
    connect(m_modelo, &QAbstractItemModel::modelReset, this, esconder);
    connect(m_modelo, &QAbstractItemModel::modelReset, this, &TUILocalizarTurmasBase::AtualizarBotoes);

    connect(m_controles.Busca, &QLineEdit::textEdited, this, &TUILocalizarTurmasBase::BuscaAlterada);
    connect(m_controles.Ok, &QPushButton::clicked, this, &TUILocalizarTurmasBase::BtnOkClick);
    connect(m_controles.Cancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(grade, &QAbstractItemView::doubleClicked, this, &TUILocalizarTurmasBase::BtnOkClick);
    connect(m_controles.Incluir, &QAbstractButton::clicked, this, [this] { AbrirCadastro(EnAcao::Inclusao); });
    connect(m_controles.Alterar, &QAbstractButton::clicked, this, [this] { AbrirCadastro(EnAcao::Alteracao); });
    connect(m_controles.Visualizar, &QAbstractButton::clicked, this,
            [this] { AbrirCadastro(EnAcao::Visualizacao); });

    // The form sees its keys before its controls do.
    m_controles.Busca->installEventFilter(this);
    grade->installEventFilter(this);
    installEventFilter(this);
}

void TUILocalizarTurmasBase::SetTitulo(const QString& titulo)
{
    if (m_controles.Titulo)
        m_controles.Titulo->setText(titulo);
}

bool TUILocalizarTurmasBase::TemPermissao(const char* acao)
{
    const TLGControleAcesso* acesso = TLGControleAcesso::Instancia();
    return acesso && acesso->TemPermissao(EnModulos::ModuloTurmas, QLatin1String(acao));
}

void TUILocalizarTurmasBase::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    m_controles.Incluir->setEnabled(TemPermissao("Incluir"));
    AtualizarBotoes();
    IrParaLinha(0);
    m_controles.Busca->setFocus();
}

void TUILocalizarTurmasBase::AtualizarBotoes()
{
    // One row at most is chosen: the permission alone decides.
    m_controles.Alterar->setEnabled(TemPermissao("Alterar"));
    m_controles.Visualizar->setEnabled(TemPermissao("Visualizar"));
}

bool TUILocalizarTurmasBase::eventFilter(QObject* objeto, QEvent* evento)
{
    const bool tecla = evento->type() == QEvent::KeyPress || evento->type() == QEvent::ShortcutOverride;
    if (!tecla)
        return QDialog::eventFilter(objeto, evento);
    auto* teclado = static_cast<QKeyEvent*>(evento);
    if (teclado->modifiers() == Qt::ControlModifier &&
        (teclado->key() == Qt::Key_I || teclado->key() == Qt::Key_A || teclado->key() == Qt::Key_S)) {
        if (evento->type() == QEvent::KeyPress) {
            QAbstractButton* botao = teclado->key() == Qt::Key_I   ? m_controles.Incluir
                                     : teclado->key() == Qt::Key_A ? m_controles.Alterar
                                                                   : m_controles.Visualizar;
            if (botao->isEnabled())
                botao->click();
        }
        evento->accept();
        return true;
    }
    if (objeto == m_controles.Busca && evento->type() == QEvent::KeyPress &&
        (teclado->key() == Qt::Key_Up || teclado->key() == Qt::Key_Down)) {
        MoverLinha(teclado->key() == Qt::Key_Up ? -1 : 1);
        return true;
    }
    return QDialog::eventFilter(objeto, evento);
}

void TUILocalizarTurmasBase::MoverLinha(int deslocamento)
{
    const int linhas = QuantidadeLinhas();
    if (linhas > 0)
        IrParaLinha(std::clamp(LinhaAtual() + deslocamento, 0, linhas - 1));
}

void TUILocalizarTurmasBase::IrParaLinha(int linha)
{
    if (linha < 0 || linha >= QuantidadeLinhas())
        return;
    m_controles.Grade->selectionModel()->setCurrentIndex(
        m_modelo->index(linha, 0), QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

int TUILocalizarTurmasBase::QuantidadeLinhas() const
{
    return m_modelo->rowCount();
}

int TUILocalizarTurmasBase::LinhaAtual() const
{
    const QModelIndex atual = m_controles.Grade->currentIndex();
    return atual.isValid() ? atual.row() : 0;
}

int TUILocalizarTurmasBase::CodigoLinha(int linha) const
{
    auto* dados = qobject_cast<TConjuntoDados*>(m_modelo->sourceModel());
    return dados ? dados->Valor(linha, QStringLiteral("CODIGOTURMA")).toInt() : 0;
}

void TUILocalizarTurmasBase::BuscaAlterada()
{
    QLineEdit* edit = m_controles.Busca;
    const int cursor = edit->cursorPosition();
    const QString maiusculas = Texto::MaiusculaWin1252(edit->text());
    if (maiusculas != edit->text()) {
        edit->setText(maiusculas);
        edit->setCursorPosition(cursor);
    }
    try {
        Filtrar(maiusculas);
    } catch (const std::exception& erro) {
        TMensagem::ErroInesperado(erro, Operacao());
    }
    IrParaLinha(0);
}

void TUILocalizarTurmasBase::BtnOkClick()
{
    // An empty grid chooses nothing.
    if (QuantidadeLinhas() == 0) {
        reject();
        return;
    }
    TCursorEspera espera;
    try {
        if (!Carregar(CodigoLinha(LinhaAtual())))
            return;
    } catch (const std::exception& erro) {
        TMensagem::ErroInesperado(erro, QStringLiteral("carregar a turma"));
        return;
    }
    accept();
}

void TUILocalizarTurmasBase::AbrirCadastro(EnAcao::Valores acao)
{
    if (acao != EnAcao::Inclusao && QuantidadeLinhas() == 0)
        return;
    const int codigo = acao == EnAcao::Inclusao ? 0 : CodigoLinha(LinhaAtual());
    try {
        TCursorEspera espera;
        Cadastrar(acao, codigo);
    } catch (const std::exception& erro) {
        TMensagem::Erro(erro);
    }
    // A class created or renamed there shows up in the grid.
    if (acao != EnAcao::Visualizacao)
        if (TOrigemDados* origem = m_logica.OrigemDadosLocalizacao(1))
            origem->Atualiza();
}

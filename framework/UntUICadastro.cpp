#include "UntUICadastro.h"

#include "ClsDialogos.h"
#include "ClsMensagem.h"
#include "UntDatabaseAccess.h"
#include "UntLGControlUtilsControles.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QScrollBar>
#include <QStackedWidget>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextEdit>
#include <QTreeWidget>

#include <algorithm>
#include <optional>

namespace {

bool Entrada(const QWidget* controle)
{
    return qobject_cast<const QLineEdit*>(controle) || qobject_cast<const QAbstractSpinBox*>(controle) ||
           qobject_cast<const QComboBox*>(controle) || qobject_cast<const QPlainTextEdit*>(controle) ||
           qobject_cast<const QTextEdit*>(controle) || qobject_cast<const QAbstractButton*>(controle);
}

bool ContemEntrada(const QWidget* controle)
{
    if (Entrada(controle))
        return true;
    const auto filhos = controle->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    return std::any_of(filhos.begin(), filhos.end(), ContemEntrada);
}

// The rows under `pai`, each its cells' texts and marks followed by its
// children's rows.
void Linhas(const QAbstractItemModel* modelo, const QModelIndex& pai, QStringList& linhas)
{
    for (int r = 0; r < modelo->rowCount(pai); ++r) {
        QString linha;
        for (int c = 0; c < modelo->columnCount(pai); ++c) {
            const QModelIndex celula = modelo->index(r, c, pai);
            linha += celula.data(Qt::DisplayRole).toString() + QLatin1Char('\x1f') +
                     celula.data(Qt::CheckStateRole).toString() + QLatin1Char('\x1e');
        }
        QStringList filhas;
        Linhas(modelo, modelo->index(r, 0, pai), filhas);
        linhas.append(linha + QLatin1Char('\x1d') + filhas.join(QLatin1Char('\x1c')));
    }
}

// What an input holds, for leaving to compare: its text, its choice, its
// mark, or the rows of a list held in memory (in any order when a click on
// its header sorts it: sorting is looking). Nothing for what takes no input.
std::optional<QString> Conteudo(const QWidget* controle)
{
    if (const auto* texto = qobject_cast<const QLineEdit*>(controle))
        return texto->text();
    if (const auto* lista = qobject_cast<const QComboBox*>(controle))
        return lista->currentText();
    if (const auto* botao = qobject_cast<const QAbstractButton*>(controle))
        return botao->isCheckable() ? std::optional<QString>(QString::number(botao->isChecked())) : std::nullopt;
    if (const auto* grupo = qobject_cast<const QGroupBox*>(controle))
        return grupo->isCheckable() ? std::optional<QString>(QString::number(grupo->isChecked())) : std::nullopt;
    if (const auto* memo = qobject_cast<const QPlainTextEdit*>(controle))
        return memo->toPlainText();
    if (const auto* memo = qobject_cast<const QTextEdit*>(controle))
        return memo->toPlainText();
    const auto* arvore = qobject_cast<const QTreeWidget*>(controle);
    const auto* tabela = qobject_cast<const QTableWidget*>(controle);
    if (!arvore && !tabela && !qobject_cast<const QListWidget*>(controle))
        return std::nullopt;
    const auto* vista = static_cast<const QAbstractItemView*>(controle);
    QStringList linhas;
    Linhas(vista->model(), QModelIndex(), linhas);
    if ((arvore && arvore->isSortingEnabled()) || (tabela && tabela->isSortingEnabled()))
        linhas.sort();
    return linhas.join(QLatin1Char('\n'));
}

// Brings forward every page (of a tab or stacked widget) that holds the
// control, the outermost first: a page that opens its first sub-page as it
// is shown has done so before the control's own sub-page is chosen.
void AbrirPaginas(QWidget* controle)
{
    QList<QWidget*> paginas;
    for (QWidget* w = controle; w && !w->isWindow(); w = w->parentWidget())
        if (qobject_cast<QStackedWidget*>(w->parentWidget()))
            paginas.prepend(w);
    for (QWidget* pagina : paginas) {
        auto* pilha = static_cast<QStackedWidget*>(pagina->parentWidget());
        if (auto* abas = qobject_cast<QTabWidget*>(pilha->parentWidget()))
            abas->setCurrentWidget(pagina);
        else
            pilha->setCurrentWidget(pagina);
    }
}

}  // namespace

TUICadastro::TUICadastro(EnAcao::Valores acao, const QString& operacaoSalvar, QWidget* pai, Qt::WindowFlags opcoes)
    : QDialog(pai, opcoes), m_acao(acao), m_operacaoSalvar(operacaoSalvar)
{
}

TUICadastro::~TUICadastro() = default;

int TUICadastro::Executar()
{
    GarantirInicializado();
    return Dialogos::Executar(this);
}

bool TUICadastro::AbrirRepetindo(EnAcao::Valores acao, bool fecharJanelas, const std::function<bool()>& abrir)
{
    bool confirmado = false;
    while (abrir()) {
        confirmado = true;
        if (acao != EnAcao::Inclusao || fecharJanelas)
            break;
    }
    return confirmado;
}

void TUICadastro::showEvent(QShowEvent* evento)
{
    // Shown without Executar: nothing may leave an event handler.
    Proteger(QStringLiteral("abrir a janela"), [this] { GarantirInicializado(); });
    QDialog::showEvent(evento);
}

void TUICadastro::GarantirInicializado()
{
    if (m_inicializado)
        return;
    m_inicializado = true;
    // The form is set up by now: its buttons and mode label are known.
    m_salvar = findChild<QAbstractButton*>(QStringLiteral("BtnSalvar"));
    m_cancelar = findChild<QAbstractButton*>(QStringLiteral("BtnCancelar"));
    if (m_salvar)
        Conectar(m_salvar, &QAbstractButton::clicked, m_operacaoSalvar, &TUICadastro::BtnSalvarClick);
    if (m_cancelar)
        connect(m_cancelar, &QAbstractButton::clicked, this, &QDialog::reject);
    MudarAcao(m_acao);

    Inicializar();
    EntidadeParaControles();
    if (!Visualizacao()) {
        GuardarExibido();
        return;
    }
    m_livres.insert(m_cancelar);
    BloquearEntradas(this);
    if (m_salvar)
        m_salvar->hide();
    if (m_cancelar)
        m_cancelar->setText(QStringLiteral("&Fechar"));
}

void TUICadastro::GuardarExibido()
{
    m_exibido.clear();
    for (QWidget* controle : findChildren<QWidget*>()) {
        // A list's pop-up, a child dialog: another window's inputs.
        if (controle->window() != this)
            continue;
        if (std::optional<QString> conteudo = Conteudo(controle))
            m_exibido.emplace_back(controle, std::move(*conteudo));
    }
}

bool TUICadastro::AlgoDigitado() const
{
    return std::any_of(m_exibido.begin(), m_exibido.end(), [](const auto& exibido) {
        return exibido.first && Conteudo(exibido.first) != exibido.second;
    });
}

bool TUICadastro::PodeSair()
{
    if (!m_perguntarAoSair || Visualizacao() || !isVisible() || !AlgoDigitado())
        return true;
    // The field being left has its say first, as when Tab leaves it, rather
    // than over the question when the question takes the focus from it.
    QPointer<QWidget> campo = focusWidget();
    if (campo)
        campo->clearFocus();
    switch (TMensagem::ConfirmacaoCancelavel(
        QStringLiteral("Deseja salvar as alterações antes de fechar o cadastro?"))) {
    case Dialogos::BotaoNao:
        return true;
    case Dialogos::BotaoSim:
        // A refused check keeps the dialog open on its field.
        Salvar(true);
        return false;
    default:
        if (campo && !focusWidget())
            campo->setFocus();
        return false;
    }
}

void TUICadastro::keyPressEvent(QKeyEvent* evento)
{
    if (evento->matches(QKeySequence::Cancel) && !PodeSair()) {
        evento->accept();
        return;
    }
    QDialog::keyPressEvent(evento);
}

void TUICadastro::closeEvent(QCloseEvent* evento)
{
    // The close box (the program closes its dialogs by accept and reject).
    if (!PodeSair()) {
        evento->ignore();
        return;
    }
    QDialog::closeEvent(evento);
}

void TUICadastro::MudarAcao(EnAcao::Valores acao)
{
    m_acao = acao;
    QLabel* modo = findChild<QLabel*>(QStringLiteral("LblAcaoModulo"));
    if (!modo)
        modo = findChild<QLabel*>(QStringLiteral("LblAcao"));
    if (modo)
        modo->setText(EnAcao::ToStr(m_acao));
}

// What view mode leaves usable: lists to browse, tab bars, scroll bars, the
// close button and what the dialog freed.
bool TUICadastro::Livre(const QWidget* controle) const
{
    return m_livres.contains(controle) || qobject_cast<const QAbstractItemView*>(controle) ||
           qobject_cast<const QTabBar*>(controle) || qobject_cast<const QScrollBar*>(controle);
}

bool TUICadastro::ContemLivre(const QWidget* controle) const
{
    if (Livre(controle))
        return true;
    if (Entrada(controle))
        return false;
    const auto filhos = controle->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    return std::any_of(filhos.begin(), filhos.end(), [this](const QWidget* f) { return ContemLivre(f); });
}

// A panel, group or page of inputs only is disabled whole (its captions grey
// too); one that holds something usable is gone through control by control.
void TUICadastro::BloquearEntradas(QWidget* recipiente)
{
    for (QWidget* filho : recipiente->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
        if (Livre(filho))
            continue;
        if (Entrada(filho) || (ContemEntrada(filho) && !ContemLivre(filho)))
            filho->setEnabled(false);
        else if (ContemLivre(filho))
            BloquearEntradas(filho);
    }
}

void TUICadastro::LiberarNaVisualizacao(std::initializer_list<QWidget*> controles)
{
    for (QWidget* controle : controles)
        m_livres.insert(controle);
}

bool TUICadastro::Validar()
{
    return Validar(PassosValidacao());
}

bool TUICadastro::Validar(const QList<TPasso>& passos)
{
    for (const TPasso& passo : passos) {
        if (!passo.Falha || !passo.Falha())
            continue;
        if (passo.Pagina)
            AbrirPaginas(passo.Pagina);
        MostrarFocar(passo.Mensagem, passo.Controle, passo.Tipo);
        return false;
    }
    return true;
}

void TUICadastro::MostrarFocar(const QString& texto, QWidget* controle, int tipo)
{
    if (controle)
        AbrirPaginas(controle);
    ControlUtils::ExibirMensagemFocar(texto, controle, tipo);
}

bool TUICadastro::Recusar(const std::exception& erro)
{
    return std::any_of(m_recusas.begin(), m_recusas.end(), [&erro](const auto& recusa) { return recusa(erro); });
}

void TUICadastro::Proteger(const QString& operacao, const std::function<void()>& acao)
{
    try {
        acao();
    } catch (const std::exception& erro) {
        if (!Recusar(erro))
            TMensagem::ErroInesperado(erro, operacao);
    }
}

void TUICadastro::MostrarFalha()
{
    TMensagem::FalhaAoSalvar(m_operacaoSalvar, UltimoErro());
}

void TUICadastro::ErroAoSalvar(const std::exception& erro)
{
    TMensagem::ErroInesperado(erro, m_operacaoSalvar);
}

void TUICadastro::BtnSalvarClick()
{
    Salvar(true);
}

bool TUICadastro::Salvar(bool fecharAoSalvar)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto cursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    const QScopedValueRollback<bool> salvando(m_salvando, true);
    try {
        if (!Validar())
            return false;
        ControlesParaEntidade();
        // What the database refuses from here on is this save's reason.
        if (TDatabaseAccess* conexao = TDatabaseAccess::Instancia(); conexao && conexao->Database())
            conexao->Database()->EsquecerRecusa();
        if (Persistir()) {
            if (fecharAoSalvar && !ContinuarAposSalvar())
                accept();
            else
                GuardarExibido();
            return true;
        }
        MostrarFalha();
    } catch (const std::exception& erro) {
        if (Recusar(erro))
            return false;
        ErroAoSalvar(erro);
    }
    if (m_fecharAoFalhar)
        reject();
    return false;
}

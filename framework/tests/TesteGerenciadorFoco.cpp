// The focus manager in a real dialog on the offscreen platform.
#include "ClsCoresQt.h"
#include "ClsGerenciadorFoco.h"
#include "UntUISobre.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Has to differ from clWindow, or the tests could not tell a highlighted field from a plain one.
// Both are compared after the same conversion to QColor.
constexpr Cores::TCor kCorConfigurada = 0x00CCEEFF;

class GerenciadorFocoTeste : public ::testing::Test {
protected:
    // The manager comes first so that it sees the first focus change. The controls are created in
    // the order Enter should visit them, because Qt's default tab order follows creation.
    void SetUp() override
    {
        m_gerenciador = std::make_unique<TGerenciadorFoco>(kCorConfigurada);
        m_dialogo.setWindowTitle(QStringLiteral("Cadastro de alunos"));
        auto* layout = new QVBoxLayout(&m_dialogo);
        m_nome = Adicionar<QLineEdit>(layout, "EdtNome");
        m_cidade = Adicionar<QLineEdit>(layout, "EdtCidade");
        m_combo = Adicionar<QComboBox>(layout, "CmbTurno");
        m_combo->addItems({QStringLiteral("MATUTINO"), QStringLiteral("VESPERTINO")});
        m_memo = Adicionar<QPlainTextEdit>(layout, "MmoObservacao");
        m_grade = Adicionar<QTableWidget>(layout, "DbgAlunos");
        m_grade->setRowCount(2);
        m_grade->setColumnCount(2);
        m_botao = Adicionar<QPushButton>(layout, "BtnSalvar");
        m_dialogo.show();
        m_dialogo.activateWindow();
        // focusWidget() gives null while no window of the program is active, so the dialog is
        // activated explicitly before any test moves the focus.
        QApplication::setActiveWindow(&m_dialogo);
        Processar();
    }

    // The dialog is the parent and owns the control. The object name matters beyond debugging: the
    // manager treats certain names differently when Enter is pressed.
    template <class T>
    T* Adicionar(QVBoxLayout* layout, const char* nome)
    {
        auto* w = new T(&m_dialogo);
        w->setObjectName(QLatin1String(nome));
        layout->addWidget(w);
        return w;
    }

    // Handling one event may post others, such as a focus change that leads to a repaint, so a few
    // passes are made before anything is checked.
    static void Processar()
    {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }

    // Sends press and release straight to the target, even if the press has already moved the
    // focus. Posted events run after both, so a target marked for later deletion still exists for
    // the release.
    static void Enter(QWidget* alvo)
    {
        QKeyEvent pressionar(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QCoreApplication::sendEvent(alvo, &pressionar);
        QKeyEvent soltar(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        QCoreApplication::sendEvent(alvo, &soltar);
        Processar();
    }

    static void Focar(QWidget* w)
    {
        w->setFocus(Qt::OtherFocusReason);
        Processar();
    }

    // Without a group, the palette answers for the current state of the control; a disabled field
    // would give its disabled colour.
    static QColor Base(QWidget* w) { return w->palette().color(QPalette::Base); }

    // Declared before the dialog and therefore destroyed after it: the controls disappear while
    // the manager still exists.
    std::unique_ptr<TGerenciadorFoco> m_gerenciador;
    QDialog m_dialogo;
    QLineEdit* m_nome = nullptr;
    QLineEdit* m_cidade = nullptr;
    QComboBox* m_combo = nullptr;
    QPlainTextEdit* m_memo = nullptr;
    QTableWidget* m_grade = nullptr;
    QPushButton* m_botao = nullptr;
};

}

TEST_F(GerenciadorFocoTeste, EnterPassaAoProximoCampoQueFicaComACorConfigurada)
{
    Focar(m_nome);
    ASSERT_EQ(QApplication::focusWidget(), m_nome);
    EXPECT_EQ(Base(m_nome), Cores::ParaQColor(kCorConfigurada));

    Enter(m_nome);
    EXPECT_EQ(QApplication::focusWidget(), m_cidade);
    EXPECT_EQ(Base(m_cidade), Cores::ParaQColor(kCorConfigurada));
    // The field left behind must return to the window colour, so that a single field is
    // highlighted at a time.
    EXPECT_EQ(Base(m_nome), Cores::ParaQColor(Cores::clWindow));
    // The dialog takes the program's title once a control has the focus.
    EXPECT_EQ(m_dialogo.windowTitle(), QStringLiteral("Velkor +"));
}

TEST_F(GerenciadorFocoTeste, ControlesQueGuardamOEnter)
{
    Focar(m_memo);
    Enter(m_memo);
    EXPECT_EQ(QApplication::focusWidget(), m_memo);
    // The text box used the key itself: one line break was typed and the focus stayed.
    EXPECT_EQ(m_memo->toPlainText(), QStringLiteral("\n"));

    Focar(m_grade);
    Enter(m_grade);
    // The focus may sit on the grid or on a child widget of it; both count as not having left.
    EXPECT_TRUE(QApplication::focusWidget() == m_grade || m_grade->isAncestorOf(QApplication::focusWidget()));

    // An editor open in a cell: Enter is the grid's (its delegate closes the
    // editor here), not a move to the next cell or field, nor the dialog's
    // default button.
    int cliques = 0;
    QObject::connect(m_botao, &QPushButton::clicked, [&cliques] { ++cliques; });
    // A QDialog clicks its default button when a Return reaches it unhandled, so the counter would
    // reveal an Enter that slipped through the grid.
    m_botao->setDefault(true);
    m_grade->setCurrentCell(0, 0);
    m_grade->edit(m_grade->currentIndex());
    Processar();
    QWidget* editor = QApplication::focusWidget();
    // Cell editors are children of the viewport. Without an open editor the rest would test the
    // bare grid again, so the test stops here.
    ASSERT_TRUE(editor && m_grade->viewport()->isAncestorOf(editor));
    EXPECT_TRUE(TGerenciadorFoco::ControleAceitaEnter(editor));
    // The editor pointer must not be used after this call: closing the editor schedules its
    // deletion and the events are then processed.
    Enter(editor);
    EXPECT_EQ(QApplication::focusWidget(), m_grade);
    EXPECT_EQ(m_grade->currentColumn(), 0);
    // Checked before the button itself receives Enter below, since that may click it.
    EXPECT_EQ(cliques, 0);

    Focar(m_botao);
    Enter(m_botao);
    EXPECT_EQ(QApplication::focusWidget(), m_botao);

    // A field whose window leads Enter elsewhere itself.
    TGerenciadorFoco::SetGuardaEnter(m_cidade);
    Focar(m_cidade);
    Enter(m_cidade);
    EXPECT_EQ(QApplication::focusWidget(), m_cidade);

    EXPECT_TRUE(TGerenciadorFoco::ControleAceitaEnter(m_memo));
    EXPECT_FALSE(TGerenciadorFoco::ControleAceitaEnter(m_nome));
    // The same line edit answers differently once renamed: the object name alone decides here.
    m_nome->setObjectName(QStringLiteral("EdtParametrosLocalizar"));
    EXPECT_TRUE(TGerenciadorFoco::ControleAceitaEnter(m_nome));
}

TEST_F(GerenciadorFocoTeste, EnterNoUltimoCampoVoltaAoPrimeiro)
{
    // Created last, so it closes the tab order, and Enter has to wrap round to the first field.
    auto* ultimo = new QLineEdit(&m_dialogo);
    m_dialogo.layout()->addWidget(ultimo);
    ultimo->show();
    Focar(ultimo);
    Enter(ultimo);
    EXPECT_EQ(QApplication::focusWidget(), m_nome);
}

TEST_F(GerenciadorFocoTeste, GradeComFocoNaoApagaACorDoCampo)
{
    Focar(m_nome);
    Focar(m_grade);
    // The grid takes the focus without being coloured, and the last coloured field keeps its
    // highlight. It is cleared when the next coloured control, here the combo box, gains the
    // focus.
    EXPECT_EQ(Base(m_nome), Cores::ParaQColor(kCorConfigurada));
    Focar(m_combo);
    EXPECT_EQ(Base(m_nome), Cores::ParaQColor(Cores::clWindow));
    EXPECT_EQ(Base(m_combo), Cores::ParaQColor(kCorConfigurada));
}

TEST_F(GerenciadorFocoTeste, CampoDesabilitadoNaoGanhaOFundoDosEditaveis)
{
    // The style draws a disabled field on its own background; the colours
    // the manager paints are those of a field that takes typing.
    const QColor desabilitado = m_cidade->palette().color(QPalette::Disabled, QPalette::Base);
    ASSERT_NE(desabilitado, Cores::ParaQColor(Cores::clWindow)) << "the style tells a disabled field apart";
    m_cidade->setEnabled(false);
    Focar(m_nome);
    // Moving on from EdtNome makes the manager paint both a highlight and a return to the window
    // colour while the other field is disabled.
    Focar(m_combo);
    EXPECT_EQ(m_cidade->palette().color(QPalette::Disabled, QPalette::Base), desabilitado);
    m_cidade->setEnabled(true);
    // Enabled again, the field has the window colour of an editable one although it never had the
    // focus in this test.
    EXPECT_EQ(Base(m_cidade), Cores::ParaQColor(Cores::clWindow));
    EXPECT_EQ(Base(m_nome), Cores::ParaQColor(Cores::clWindow));
}

TEST_F(GerenciadorFocoTeste, ListaDoComboAlargadaSoQuandoPreciso)
{
    // Focusing a narrow combo box widens its list to the longest item.
    m_combo->setFixedWidth(40);
    Focar(m_combo);
    // The longest item decides: the width of "VESPERTINO" in the font of the combo box plus 8
    // pixels, far more than the 40 given to the control.
    const int necessario = m_combo->fontMetrics().horizontalAdvance(QStringLiteral("VESPERTINO")) + 8;
    EXPECT_GE(m_combo->view()->minimumWidth(), necessario);

    QComboBox curto(&m_dialogo);
    curto.addItem(QStringLiteral("A"));
    curto.setFixedWidth(200);
    const int antes = curto.view()->minimumWidth();
    // Called directly, without any focus change. The single letter fits easily in 200 pixels, so
    // the minimum width must stay as it was.
    TGerenciadorFoco::AjustarLarguraLista(&curto);
    EXPECT_EQ(curto.view()->minimumWidth(), antes);
}

TEST_F(GerenciadorFocoTeste, EntrarNaPaginaFocaOPrimeiroCampo)
{
    auto* abas = new QTabWidget(&m_dialogo);
    auto* pagina = new QWidget;
    // The label comes before the field in the page, so the search for the first field has to pass
    // over a widget that takes no typing.
    auto* rotulo = new QLabel(QStringLiteral("Nome:"), pagina);
    auto* campo = new QLineEdit(pagina);
    auto* layout = new QVBoxLayout(pagina);
    layout->addWidget(rotulo);
    layout->addWidget(campo);
    abas->addTab(pagina, QStringLiteral("Dados"));
    m_dialogo.layout()->addWidget(abas);
    abas->show();
    Processar();
    // Focus arriving at the tab bar by the Tab key is what must be forwarded to the first field of
    // the page shown.
    abas->tabBar()->setFocus(Qt::TabFocusReason);
    Processar();
    EXPECT_EQ(QApplication::focusWidget(), campo);
}

TEST(Sobre, MostraAVersaoDoPrograma)
{
    TUISobre sobre;
    EXPECT_TRUE(sobre.LblVersao()->text().startsWith(QStringLiteral("Versão: ")));
    // Two dots mean a version of three parts, whatever their numbers are.
    EXPECT_EQ(sobre.LblVersao()->text().count(QLatin1Char('.')), 2);
    EXPECT_NE(sobre.findChild<QPushButton*>(QStringLiteral("BtnOk")), nullptr);
}

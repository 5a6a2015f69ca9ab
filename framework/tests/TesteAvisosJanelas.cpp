// The test binaries let no Qt warning of an item view, a widget or a layout
// pass: each fails the test it comes in, as a box no test expected does. Other
// Qt messages stay mere output.
#include "ExecucaoTestes.h"

#include <QHBoxLayout>
#include <QLineEdit>
#include <QString>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

// Real warnings, from a real view and a real layout, fail the test.
TEST(AvisosDeJanelas, AvisoDeVisaoOuLayoutFalhaOTeste)
{
    // An editor the grid never opened, committed: what a delegate filtering
    // the grid itself as if it were an editor does.
    QTableWidget grade(1, 1);
    QLineEdit estranho;
    EXPECT_NONFATAL_FAILURE(emit grade.itemDelegate()->commitData(&estranho),
                            "commitData called with an editor that does not belong to this view");

    QWidget janela;
    new QVBoxLayout(&janela);
    EXPECT_NONFATAL_FAILURE(new QHBoxLayout(&janela), "which already has a layout");
}

// Which messages are a window's fault: those that name an item view, a widget
// or a layout class, the item views' own that name none, and the widgets'
// categories; not the fonts', the platform's or the object model's.
TEST(AvisosDeJanelas, SoOsDeVisoesWidgetsELayoutsContam)
{
    const struct {
        const char* Categoria;
        const char* Texto;
        bool Conta;
    } casos[] = {
        {"default", "QAbstractItemView::closeEditor called with an editor that does not belong to this view", true},
        {"default", "closeEditor called with an editor that does not belong to this view", true},
        {"default", "edit: editing failed", true},
        {"default", "QWidget::setMinimumSize: (LblNome/QLabel) Negative sizes (-1,-1) are not possible", true},
        {"default", "QGridLayout: Cannot add QLabel/LblNome to QGridLayout/ at row -1 column 0", true},
        {"default", "QTableView::setSelectionModel() failed: Trying to set a selection model, which works on a "
                    "different model than the view.", true},
        {"default", "QComboBox::setModel: cannot set a 0 model", true},
        {"default", "QMdiArea::addSubWindow: window is already added", true},
        {"qt.widgets.gestures", "QGestureManager::deliverEvent: could not find the target for gesture", true},
        {"default", "QFont::setPointSize: Point size <= 0 (0), must be greater than 0", false},
        {"qt.qpa.fonts", "Populating font family aliases took 60 ms.", false},
        {"default", "This plugin does not support propagateSizeHints()", false},
        {"default", "QObject::connect: No such signal QTimer::tick()", false},
        {"default", "QWindow::setTransientParent: Cannot set a window as its own parent", false},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(AvisoDeJanela(QString::fromLatin1(caso.Categoria), QString::fromLatin1(caso.Texto)), caso.Conta)
            << caso.Categoria << ": " << caso.Texto;
}

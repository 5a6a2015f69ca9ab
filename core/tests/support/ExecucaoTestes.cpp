#include "ExecucaoTestes.h"

#include "ClsAplicacao.h"
#include "IntDialogos.h"

#include <QRegularExpression>
#include <QString>
#include <QtGlobal>

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// Item views, widgets and layouts name themselves at the start of their
// warnings ("QAbstractItemView::commitData called with an editor that does
// not belong to this view", "QWidget::setMinimumSize: …", "QLayout:
// Attempting to add…", "QGridLayout: Cannot add…"); a few of the item views'
// own name no class; the widgets' logging categories are "qt.widgets.*".
// Other Qt messages (fonts, the platform, the database driver) are not the
// windows' faults and stay mere output.
const QRegularExpression kClasseDeJanela(QStringLiteral(
    "^Q(\\w*(View|Widget|Layout|Delegate)|AbstractScrollArea|ScrollArea|MainWindow|Mdi\\w+|Dialog|MessageBox|"
    "ComboBox|LineEdit|TextEdit|PlainTextEdit|AbstractSpinBox|SpinBox|DateTimeEdit|TabBar|ToolBar|MenuBar|Menu|"
    "AbstractButton|ToolButton|PushButton|Splitter|ItemSelectionModel|Completer)\\b"));
const char* const kAvisosSemClasse[] = {
    "commitData called with an editor that does not belong to this view",
    "closeEditor called with an editor that does not belong to this view",
    "edit: editing failed",
    "edit: index was invalid",
    "Delegate size hint changed for a model index that does not belong to this view",
};

QtMessageHandler g_anterior = nullptr;
bool g_emTestes = false;
int g_avisosForaDosTestes = 0;

void Imprimir(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto)
{
    if (g_anterior) {
        g_anterior(tipo, contexto, texto);
        return;
    }
    std::fprintf(stderr, "%s\n", qPrintable(qFormatLogMessage(tipo, contexto, texto)));
}

void TratarMensagem(QtMsgType tipo, const QMessageLogContext& contexto, const QString& texto)
{
    Imprimir(tipo, contexto, texto);
    if ((tipo != QtWarningMsg && tipo != QtCriticalMsg) ||
        !AvisoDeJanela(QString::fromLatin1(contexto.category ? contexto.category : ""), texto))
        return;
    // A secretary would have been stopped there: the test fails (outside a
    // test, the run does).
    if (g_emTestes)
        ADD_FAILURE() << "Qt warning of a view or widget: " << texto.toStdString();
    else
        ++g_avisosForaDosTestes;
}

}  // namespace

bool AvisoDeJanela(const QString& categoria, const QString& texto)
{
    if (categoria.startsWith(QLatin1String("qt.widgets")) || kClasseDeJanela.match(texto).hasMatch())
        return true;
    for (const char* aviso : kAvisosSemClasse)
        if (texto.contains(QLatin1String(aviso)))
            return true;
    return false;
}

int ExecutarTestes(int& argc, char** argv)
{
    g_anterior = qInstallMessageHandler(TratarMensagem);
    Dialogos::SetModoTeste(true);
    const QString pasta = qEnvironmentVariable("VELKOR_PROGRAM_DIR");
    if (!pasta.isEmpty())
        Aplicacao::SetPastaPrograma(pasta);
    ::testing::InitGoogleTest(&argc, argv);
    g_emTestes = true;
    const int resultado = RUN_ALL_TESTS();
    g_emTestes = false;
    return resultado;
}

int ResultadoFinal(int resultado)
{
    if (g_avisosForaDosTestes == 0)
        return resultado;
    std::fprintf(stderr, "%d Qt warning(s) of a view or widget outside the tests\n", g_avisosForaDosTestes);
    return resultado != 0 ? resultado : 1;
}

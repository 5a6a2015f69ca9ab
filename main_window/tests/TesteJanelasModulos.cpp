// Every entry of the side menu opened and closed as a secretary goes through
// them: the modal windows refused through the dialog seam (test mode), the
// module windows closed by their frame in the main area or by the next
// module. No window, frame or logic object stays behind.
#include "ClsDialogos.h"
#include "ClsRegistroLogicas.h"
#include "ControleTeste.h"
#include "SuportePrincipal.h"
#include "UntLGPrincipal.h"
#include "UntUIPrincipal.h"

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

// The windows closed meanwhile are freed (their deletion is deferred).
void Liberar()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
}

QStringList JanelasDeTopo()
{
    QStringList janelas;
    for (const QWidget* w : QApplication::topLevelWidgets())
        janelas << QStringLiteral("%1 \"%2\"%3")
                       .arg(QString::fromLatin1(w->metaObject()->className()), w->windowTitle(),
                            w->isVisible() ? QString() : QStringLiteral(" (oculta)"));
    janelas.sort();
    return janelas;
}

// The frames of the main area, each with the title and class of its window
// ("vazia" for a frame whose window is gone).
QStringList Molduras(const TUIPrincipal* principal)
{
    QStringList molduras;
    for (const QMdiSubWindow* m : principal->Area()->subWindowList()) {
        const QWidget* conteudo = m->widget();
        molduras << m->windowTitle() + QStringLiteral(": ")
                        + (conteudo ? QString::fromLatin1(conteudo->metaObject()->className()) : QStringLiteral("vazia"));
    }
    return molduras;
}

QString Exibidos()
{
    QStringList tipos;
    for (const Dialogos::TExibido& e : Dialogos::Exibidos())
        tipos << e.Tipo;
    return tipos.join(QStringLiteral(", "));
}

}  // namespace

TEST_F(Inicio, CadaEntradaDoMenuAbertaEFechadaDuasVezesNaoDeixaJanela)
{
    TLGPrincipal* principal = IniciarComAdministrador(NovoBanco());
    ASSERT_NE(principal, nullptr);
    TUIPrincipal* janela = principal->JanelaPrincipal();
    Liberar();
    const QStringList antes = JanelasDeTopo();

    QStringList comMoldura;
    for (const TAcaoPrincipal& a : TUIPrincipal::Acoes()) {
        QAction* acao = Controle<QAction>(janela, a.Nome);
        if (!acao->isEnabled())
            continue;
        for (int vez = 1; vez <= 2; ++vez) {
            SCOPED_TRACE(QStringLiteral("%1, vez %2").arg(QLatin1String(a.Nome)).arg(vez).toStdString());
            Dialogos::LimparExibidos();
            acao->trigger();
            QApplication::processEvents();
            const QList<QMdiSubWindow*> molduras = janela->Area()->subWindowList();
            ASSERT_LE(molduras.size(), 1) << Molduras(janela).join(" | ").toStdString();
            if (!molduras.isEmpty()) {
                comMoldura << QLatin1String(a.Nome);
                EXPECT_NE(molduras.first()->widget(), nullptr);
                EXPECT_TRUE(molduras.first()->isVisible());
                // Closed as the user closes it; the logic object (for a module
                // that registers one) goes with it.
                EXPECT_EQ(RegistroLogicas::Existe(a.Modulo), RegistroLogicas::Registrado(a.Modulo));
                molduras.first()->close();
                Liberar();
                EXPECT_FALSE(RegistroLogicas::Existe(a.Modulo));
            }
            Liberar();
            EXPECT_EQ(Molduras(janela), QStringList()) << "after: " << Exibidos().toStdString();
            EXPECT_EQ(JanelasDeTopo(), antes) << "after: " << Exibidos().toStdString();
        }
    }
    comMoldura.removeDuplicates();
    // The query windows that exist so far open in the main area.
    for (const char* nome : {"ActCursos", "ActEscolas", "ActCalendarios", "ActLivros", "ActProdutos", "ActMovEstoque",
                             "ActRefeicoes", "ActLogAcoes", "ActTurmas", "ActAlunos"})
        EXPECT_TRUE(comMoldura.contains(QLatin1String(nome))) << nome;
}

TEST_F(Inicio, CadaModuloFechaOAnteriorSemDeixarMolduraVazia)
{
    TLGPrincipal* principal = IniciarComAdministrador(NovoBanco());
    ASSERT_NE(principal, nullptr);
    TUIPrincipal* janela = principal->JanelaPrincipal();
    Liberar();
    const QStringList antes = JanelasDeTopo();

    // Every entry in menu order, then again, each left open for the next one
    // to close: a module window followed by a modal search (schools, then the
    // students) is the way the empty frames piled up.
    for (int volta = 1; volta <= 2; ++volta) {
        for (const TAcaoPrincipal& a : TUIPrincipal::Acoes()) {
            QAction* acao = Controle<QAction>(janela, a.Nome);
            if (!acao->isEnabled())
                continue;
            SCOPED_TRACE(QStringLiteral("%1, volta %2").arg(QLatin1String(a.Nome)).arg(volta).toStdString());
            acao->trigger();
            Liberar();
            const QStringList molduras = Molduras(janela);
            ASSERT_LE(molduras.size(), 1) << molduras.join(" | ").toStdString();
            for (const QMdiSubWindow* m : janela->Area()->subWindowList()) {
                EXPECT_NE(m->widget(), nullptr) << molduras.join(" | ").toStdString();
                // Its own module's window: the previous module went with its own.
                EXPECT_EQ(RegistroLogicas::Existe(a.Modulo), RegistroLogicas::Registrado(a.Modulo));
            }
        }
    }
    // The last module closes with the main window's area emptied by the next
    // one: none left.
    principal->AbrirModulo(EnModulos::NenhumModulo);
    Liberar();
    EXPECT_EQ(Molduras(janela), QStringList());
    EXPECT_EQ(JanelasDeTopo(), antes);
}

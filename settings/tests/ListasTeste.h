/*
 * Gives tests of the list pages a logged user's view of them, with helpers that act on the real
 * widgets. SetUp stores a complete establishment; a test then logs in, opens the settings with
 * Abrir and, inside that action, takes a list from Pagina. The list is passed on to the helpers
 * that read, select, press keys or double click. Colour dialogs have to be answered in advance,
 * and Fechar gives the result that ends the action.
 */
#pragma once
// The list pages of the settings window (document models, posts, event
// types) driven as a user would: the page chosen, its rows read, a row
// selected, keys and double clicks, the next dialog answered, the window
// closed with OK or Cancel.
#include "EnumModuloConfiguracoes.h"
#include "JanelaTeste.h"

#include <QAbstractButton>
#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QListWidget>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

#include <functional>

inline const QStringList kAcoes = {QStringLiteral("Incluir"), QStringLiteral("Alterar"), QStringLiteral("Excluir")};

// Pairs every module with every action, module by module, in the (key, action) form that Logar
// takes. Two modules with the default actions give six pairs.
inline QList<QPair<QString, QString>> PermissoesDe(const QStringList& modulos, const QStringList& acoes = kAcoes)
{
    QList<QPair<QString, QString>> permissoes;
    for (const QString& modulo : modulos)
        for (const QString& acao : acoes)
            permissoes << qMakePair(modulo, acao);
    return permissoes;
}

class ListasTeste : public JanelaTeste {
protected:
    void SetUp() override
    {
        // The base goes first: the next call writes to the database and reloads m_config, both
        // made ready there.
        JanelaTeste::SetUp();
        GravarEstabelecimentoCompleto();
    }

    void LogarComTudo()
    {
        // The areas open the pages, while the modules hold the actions, and their names differ:
        // the area Documentos goes with the module "Modelos de documentos". The profile ends up
        // with 3 areas and 9 actions, 12 rows.
        Logar({QStringLiteral("Documentos"), QStringLiteral("Cargos"), QStringLiteral("Calendários escolares")},
              PermissoesDe({QStringLiteral("Modelos de documentos"), QStringLiteral("Cargos"),
                          QStringLiteral("Tipos de eventos")}));
    }

    static int LinhasLog(const QString& modulo)
    {
        // The pattern has no % at the end, so the log line must finish with the module's name.
        // Give it as the log writes it, such as CARGOS.
        return Valor(QStringLiteral("SELECT COUNT(*) FROM TABACOES WHERE ACAO LIKE '%DE ") + modulo + QLatin1Char('\''))
            .toInt();
    }

    // Makes the area's page active (the documents' models sub-page for
    // Documentos) and gives its list.
    static QTreeWidget* Pagina(TUIConfiguracoes* janela, EnModuloConfiguracoes::Valores area)
    {
        auto* opcoes = Controle<QListWidget>(janela, "LstOpcoes");
        for (int i = 0; i < opcoes->count(); ++i)
            if (opcoes->item(i)->text() == EnModuloConfiguracoes::ToStr(area))
                opcoes->setCurrentRow(i);
        // When no entry has the area's text the row stays as it was, and this check reports it.
        EXPECT_EQ(janela->AreaAtiva(), area);
        if (area == EnModuloConfiguracoes::Documentos) {
            Controle<QTabWidget>(janela, "PgcDocumentos")->setCurrentIndex(3);
            return Controle<QTreeWidget>(janela, "LstModelosDocumentos");
        }
        // An area other than Documentos and Cargos gets the event types list, so callers should
        // pass just the three areas handled here.
        return Controle<QTreeWidget>(janela, area == EnModuloConfiguracoes::Cargos ? "LstCargos" : "LstTiposEventos");
    }

    // The texts of a column, row by row.
    static QStringList Coluna(const QTreeWidget* lista, int coluna)
    {
        QStringList textos;
        for (int i = 0; i < lista->topLevelItemCount(); ++i)
            textos << lista->topLevelItem(i)->text(coluna);
        return textos;
    }

    static void Selecionar(QTreeWidget* lista, int coluna, const QString& texto)
    {
        const auto itens = lista->findItems(texto, Qt::MatchExactly, coluna);
        // Exactly one row must match, otherwise the selection would be ambiguous. A failed ASSERT
        // leaves this helper but not the test that called it.
        ASSERT_EQ(itens.size(), 1) << texto.toStdString();
        lista->setCurrentItem(itens.first());
    }

    static void Tecla(QTreeWidget* lista, Qt::Key tecla, Qt::KeyboardModifiers modificadores = Qt::NoModifier)
    {
        QTest::keyClick(lista, tecla, modificadores);
        QApplication::processEvents();
    }

    static void DuploClique(QTreeWidget* lista)
    {
        QApplication::processEvents();
        // The rectangle is in the viewport's coordinates, so the clicks go to the viewport and not
        // to the list. A current row must exist and be scrolled into view, or the point falls
        // outside and the next check fails.
        const QPoint ponto = lista->visualItemRect(lista->currentItem()).center();
        ASSERT_TRUE(lista->viewport()->rect().contains(ponto)) << ponto.x() << "," << ponto.y();
        // Qt's item views take a double click only on the item pressed before it, so a plain click
        // on the same point goes first.
        QTest::mouseClick(lista->viewport(), Qt::LeftButton, {}, ponto);
        QTest::mouseDClick(lista->viewport(), Qt::LeftButton, {}, ponto);
        QApplication::processEvents();
    }

    // The next colour dialog chooses the colour.
    static void EscolherCor(const QColor& cor)
    {
        // The colour is captured by value because the handler runs after this function has
        // returned.
        Dialogos::EnfileirarAcao([cor](QWidget* w) {
            auto* cores = qobject_cast<QColorDialog*>(w);
            EXPECT_NE(cores, nullptr) << "the colour dialog was expected";
            // EXPECT_NE lets the handler go on, so another kind of dialog is rejected here before
            // the null pointer is used.
            if (!cores)
                return int(QDialog::Rejected);
            cores->setCurrentColor(cor);
            return int(QDialog::Accepted);
        });
    }

    static int Fechar(TUIConfiguracoes* janela, bool ok)
    {
        if (ok)
            return Ok(janela);
        Clicar(janela, "BtnCancelar");
        return janela->result();
    }
};

/*
 * Supports the query windows' grids. Column visibility is kept as one string per section of the
 * settings file, and MontarColunasGrid applies it after the columns and their widths are in place.
 * DesenharCelulaGrid paints one cell from the model's data and the view's current index, and
 * AjustarFormConsulta puts a window into the main window's document area.
 */
#include "NxqUtilsGrade.h"

#include "ClsArquivoIni.h"
#include "ClsConjuntoDados.h"
#include "ClsTexto.h"
#include "NxqGradeConsulta.h"
#include "NxqListaColunas.h"
#include "NxqMorUtils.h"
#include "UntCaminhos.h"

#include <QApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QStyleOptionViewItem>
#include <QToolBar>

namespace ColunasVisiveis {

namespace {
const QString kChave = QStringLiteral("Colunas");
}

QString Padrao()
{
    return QString(40, QLatin1Char('T'));
}

QString Secao(const QString& modulo, const QString& visao)
{
    // An empty view gives the module's name alone, with no blank at the end.
    return Texto::MaiusculaAZ(visao.isEmpty() ? modulo : modulo + QLatin1Char(' ') + visao);
}

QString Ler(const QString& secao)
{
    return TArquivoIni(CaminhoConfiguracaoIni()).LerTexto(secao, kChave, Padrao());
}

bool Gravar(const QString& secao, const QString& texto)
{
    // A std::exception from the settings file becomes a logged warning and false, so it does not
    // reach the caller.
    try {
        TArquivoIni ini(CaminhoConfiguracaoIni());
        ini.GravarTexto(secao, kChave, texto);
        ini.Salvar();
        return true;
    } catch (const std::exception& e) {
        qWarning("Não foi possível gravar as colunas visíveis de %s: %s", qPrintable(secao), e.what());
        return false;
    }
}

}

namespace MorUtils {

void MontarColunasGrid(const TListaColunas& lista, TGradeConsulta* grade, const QString& secao,
                       const QString& tituloOrdem)
{
    if (!grade)
        return;
    grade->Modelo()->MontarColunas(lista, tituloOrdem);
    // Widths belong to the view, not to the model, so they are set from each column's template
    // once the model has its columns.
    for (int i = 0; i < grade->QuantidadeColunas(); ++i)
        grade->setColumnWidth(i, grade->Coluna(i).Modelo.Largura);
    if (!secao.isEmpty())
        grade->AplicarVisibilidade(ColunasVisiveis::Ler(secao));
}

}

namespace ControlUtils {

void DesenharCelulaGrid(QPainter* canvas, const QStyleOptionViewItem& opcao, const QModelIndex& indice,
                        bool numerico, const QColor& corTexto)
{
    // Without an item view as widget there is no current index, and the cell gets the normal
    // colours.
    const auto* visao = qobject_cast<const QAbstractItemView*>(opcao.widget);
    if (!canvas || !indice.isValid() || indice.model()->rowCount() == 0)
        return;
    const QRect retangulo = opcao.rect;
    const QRect areaTexto = retangulo.adjusted(2, 2, -2, 0);
    const QModelIndex atual = visao ? visao->currentIndex() : QModelIndex();
    const QPalette& paleta = opcao.palette;

    QColor fundo = paleta.color(QPalette::Base);
    QColor texto = corTexto;
    // The focused cell is tested first because it also lies in the current row; the other way
    // round it would get the row's colour.
    if (atual.isValid() && indice == atual) {
        fundo = QColor(0x6A, 0x75, 0x75);
        texto = paleta.color(QPalette::HighlightedText);
    } else if (atual.isValid() && indice.row() == atual.row()) {
        fundo = QColor(0x4A, 0x54, 0x59);
        texto = paleta.color(QPalette::HighlightedText);
    }

    canvas->save();
    canvas->fillRect(retangulo, fundo);
    canvas->setPen(texto);
    canvas->setFont(opcao.font);
    // The edit role gives the typed value that decides the alignment; the display role gives only
    // text to show. With numerico, an Int 7 is formatted as a number on the right, while a string
    // "7" is drawn as text on the left.
    const QVariant valor = indice.data(Qt::EditRole);
    const bool numero = valor.typeId() == QMetaType::Double || valor.typeId() == QMetaType::Int ||
                        valor.typeId() == QMetaType::LongLong || valor.typeId() == QMetaType::Short;
    if (numerico && numero && !valor.isNull()) {
        canvas->drawText(areaTexto, Qt::AlignRight | Qt::AlignTop, MorUtils::FormatarValor(valor.toDouble()));
    } else {
        canvas->drawText(areaTexto, Qt::AlignLeft | Qt::AlignTop, indice.data(Qt::DisplayRole).toString());
    }
    canvas->restore();
}

void AjustarFormConsulta(QWidget* form, QToolBar* barra)
{
    if (!form)
        return;
    // The tool bar keeps to one row; it gets no minimum width, so the window
    // fits the main window's area of a 1366 × 768 screen.
    if (barra)
        barra->setMaximumHeight(42);
    QMdiArea* area = nullptr;
    for (QWidget* janela : QApplication::topLevelWidgets()) {
        auto* principal = qobject_cast<QMainWindow*>(janela);
        // The form itself is skipped, since it may be a main window with an area of its own. The
        // assignment inside the condition keeps the first area found.
        if (principal && principal != form && (area = principal->findChild<QMdiArea*>()))
            break;
    }
    if (!area) {
        form->show();
        return;
    }
    QMdiSubWindow* sub = qobject_cast<QMdiSubWindow*>(form->parentWidget());
    // A form already inside this area keeps its subwindow; only another one is wrapped.
    if (!sub || sub->mdiArea() != area) {
        sub = area->addSubWindow(form);
        // Closing the subwindow deletes it and the form, its child, so a pointer to the form must
        // not be used after that.
        sub->setAttribute(Qt::WA_DeleteOnClose);
    }
    sub->showMaximized();
    area->setActiveSubWindow(sub);
}

}

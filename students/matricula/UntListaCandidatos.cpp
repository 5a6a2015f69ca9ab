/*
 * Helpers for the checkable lists of candidates, plus the date fields, vacancy question and log
 * entries that go with them. A row carries its code and icon number as hidden data in column 0,
 * beside its check box, so rows come from NovaLinha before Codigo and Icone read them. The popup
 * changes the check marks through Marcar, and Marcadas later collects the checked rows in list
 * order.
 */
#include "UntListaCandidatos.h"

#include "ClsMascara.h"
#include "UntLGControlUtilsControles.h"
#include "UntVelkorLog.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QStyle>
#include <QTreeWidget>

namespace ListaCandidatos {

namespace {
// One above Qt::UserRole, which holds the code in the same column, so neither value overwrites the
// other.
constexpr int kPapelIcone = Qt::UserRole + 1;
}

QMenu* InstalarPopup(QTreeWidget* lista)
{
    auto* menu = new QMenu(lista);
    menu->setObjectName(QStringLiteral("PmSelecionar"));
    // The position in this table is the modo passed to Marcar, so reordering the entries changes
    // what they do.
    const struct {
        const char* Nome;
        const char* Texto;
    } itens[] = {{"PmiTodos", "Selecionar todos"}, {"PmiNenhum", "Limpar seleção"}, {"PmiInverter", "Inverter seleção"}};
    for (int modo = 0; modo < 3; ++modo) {
        QAction* acao = menu->addAction(QString::fromUtf8(itens[modo].Texto));
        acao->setObjectName(QString::fromLatin1(itens[modo].Nome));
        QObject::connect(acao, &QAction::triggered, lista, [lista, modo] { Marcar(lista, modo); });
    }
    lista->setContextMenuPolicy(Qt::CustomContextMenu);
    // The signal fires only under CustomContextMenu, and its point is relative to the viewport,
    // hence the mapping.
    QObject::connect(lista, &QWidget::customContextMenuRequested, menu,
                     [lista, menu](const QPoint& p) { menu->popup(lista->viewport()->mapToGlobal(p)); });
    return menu;
}

void Marcar(QTreeWidget* lista, int modo)
{
    for (int i = 0; i < lista->topLevelItemCount(); ++i) {
        QTreeWidgetItem* linha = lista->topLevelItem(i);
        const bool marcada = linha->checkState(0) == Qt::Checked;
        // A modo other than 0 or 1 inverts, and a partially checked row counts as unchecked.
        const bool nova = modo == 0 ? true : modo == 1 ? false : !marcada;
        linha->setCheckState(0, nova ? Qt::Checked : Qt::Unchecked);
    }
}

QTreeWidgetItem* NovaLinha(QTreeWidget* lista, const QStringList& colunas, qint64 codigo)
{
    auto* linha = new QTreeWidgetItem(lista, colunas);
    linha->setFlags((linha->flags() | Qt::ItemIsUserCheckable) & ~Qt::ItemIsEditable);
    // Without an initial check state the row would show no check box.
    linha->setCheckState(0, Qt::Unchecked);
    linha->setData(0, Qt::UserRole, codigo);
    // Stores -1 explicitly, because Icone would read missing data as 0, which is the critical
    // image.
    SetIcone(linha, -1);
    return linha;
}

qint64 Codigo(const QTreeWidgetItem* linha)
{
    return linha->data(0, Qt::UserRole).toLongLong();
}

void AjustarColunas(QTreeWidget* lista)
{
    for (int coluna = 0; coluna < lista->columnCount(); ++coluna)
        lista->resizeColumnToContents(coluna);
}

void AjustarLargura(QLineEdit* campo)
{
    const QMargins margens = campo->textMargins();
    // Measures the current text, so call it after filling the field: 100 pixels of text with
    // margins of 2 and 2 give 100 + 2 + 2 + 16 = 120.
    campo->setMinimumWidth(campo->fontMetrics().horizontalAdvance(campo->text()) + margens.left() + margens.right() + 16);
}

QList<QTreeWidgetItem*> Marcadas(const QTreeWidget* lista)
{
    QList<QTreeWidgetItem*> marcadas;
    for (int i = 0; i < lista->topLevelItemCount(); ++i)
        if (lista->topLevelItem(i)->checkState(0) == Qt::Checked)
            marcadas.append(lista->topLevelItem(i));
    return marcadas;
}

QPixmap Imagem(int icone)
{
    // Any number except 0 gets the warning image; SetIcone filters out the negative ones.
    const QStyle::StandardPixmap figura =
        icone == 0 ? QStyle::SP_MessageBoxCritical : QStyle::SP_MessageBoxWarning;
    return QApplication::style()->standardIcon(figura).pixmap(16, 16);
}

void SetIcone(QTreeWidgetItem* linha, int icone)
{
    linha->setData(0, kPapelIcone, icone);
    linha->setIcon(0, icone < 0 ? QIcon() : QIcon(Imagem(icone)));
}

int Icone(const QTreeWidgetItem* linha)
{
    return linha->data(0, kPapelIcone).toInt();
}

bool DataEmBranco(const QLineEdit* campo)
{
    return Mascaras::Data().EstaVazio(ControlUtils::TextoMascarado(campo, Mascaras::Data()));
}

TData Data(const QLineEdit* campo)
{
    // An incomplete or impossible date such as 31/02/2024 gives an empty TData, just as a blank
    // field does; DataEmBranco tells the two apart.
    const QDate data = QDate::fromString(campo->text().trimmed(), QStringLiteral("dd/MM/yyyy"));
    return data.isValid() ? TData::DeQDate(data) : TData();
}

QString PerguntaVagas(int marcados, int vagas, bool varios)
{
    // The counts are ignored in this case.
    if (!varios)
        return QStringLiteral("A quantidade de vagas para a turma selecionada já foi atingida.\rDeseja continuar?");
    return QStringLiteral("A quantidade de alunos selecionados: '%1' é maior do que a quantidade de vagas "
                          "disponíveis: '%2' para a turma selecionada.\rDeseja continuar?")
        .arg(marcados)
        .arg(vagas);
}

void RegistrarCodigos(const QStringList& codigos, const QString& plural, const QString& singular,
                      const QString& final)
{
    // Writes at most 20 codes per entry: 41 codes give entries of 20, 20 and 1, the last with the
    // singular text. An empty list logs nothing.
    for (qsizetype i = 0; i < codigos.size(); i += 20) {
        const QStringList grupo = codigos.mid(i, 20);
        VelkorLog::Registra((grupo.size() == 1 ? singular + grupo.first() : plural + grupo.join(QStringLiteral(", "))) +
                            final);
    }
}

}  // namespace ListaCandidatos

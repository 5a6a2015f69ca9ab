#pragma once
// What the staff and teacher search dialogs share: the grid's captions and
// hidden fields over the logic's data source, the keys the form sees first
// (Ctrl+I, Ctrl+A, Ctrl+S; Up and Down in the search edit) and moving the
// current row.
#include "ClsConjuntoDados.h"

#include <QIdentityProxyModel>
#include <QMap>
#include <QStringList>

class QAbstractButton;
class QKeyEvent;
class QLineEdit;
class QTableView;

namespace LocalizacaoServidores {

// The source's field names become the captions given; the fields listed as
// hidden are hidden in the grid whenever the rows are read again.
class TModelo : public QIdentityProxyModel {
public:
    TModelo(QMap<QString, QString> titulos, QStringList ocultos, QObject* pai);
    QVariant headerData(int secao, Qt::Orientation orientacao, int papel = Qt::DisplayRole) const override;
    void Ligar(QTableView* grade, QAbstractItemModel* origem);
    // A field of a row of the source, by its name (null outside the rows).
    QVariant Valor(int linha, const QString& campo) const;

private:
    void OcultarColunas();
    QMap<QString, QString> m_titulos;
    QStringList m_ocultos;
    QTableView* m_grade = nullptr;
};

// The row at the grid's current index (0 when there is none).
int LinhaAtual(const QTableView* grade);
void IrParaLinha(QTableView* grade, int linha);
void MoverLinha(QTableView* grade, int deslocamento);
// The edit's text in upper case (Windows-1252 letters too), the cursor kept.
QString Maiusculas(QLineEdit* edit);
// Ctrl+key clicks the button when it is enabled; true when the key was one
// of those shortcuts (consumed either way).
bool Atalho(const QKeyEvent* tecla, const QMap<int, QAbstractButton*>& botoes);

struct TCursorEspera {
    TCursorEspera();
    ~TCursorEspera();
};

}  // namespace LocalizacaoServidores

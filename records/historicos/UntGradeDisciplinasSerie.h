#pragma once
// The discipline grid of the series-entry window: the editors of its cells
// (an editable list for discipline, result, area, area item and teacher;
// a filtered line for grade, lessons and absences), the grade shown with
// the year's decimals, and Enter handed back to the window to move on.
#include "UntRegrasSerieHistorico.h"

#include <QMap>
#include <QStyledItemDelegate>

#include <functional>

struct TEstadoGradeSerie {
    int Decimais = 0;
    int Peso = -1;             // the calendar's maximum grade; negative without calendar
    bool SomenteAreas = false; // minutes lock: only areas and area items change
    bool AnoAtual = false;     // an entry of the current year shows no list
    QMap<int, QStringList> Listas;  // column → the names offered
    std::function<void(int linha, int coluna)> AoEnter;
    std::function<void(int linha)> AoEscolherDisciplina;
};

class TDelegadoDisciplinasSerie : public QStyledItemDelegate {
    Q_OBJECT
public:
    TDelegadoDisciplinasSerie(TEstadoGradeSerie& estado, QObject* pai);

    // The object name of a column's list ("CboDisciplinas", ...); empty for
    // a column without one.
    static QString NomeLista(int coluna);

    QWidget* createEditor(QWidget* pai, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override;
    void setEditorData(QWidget* editor, const QModelIndex& indice) const override;
    void setModelData(QWidget* editor, QAbstractItemModel* modelo, const QModelIndex& indice) const override;
    void initStyleOption(QStyleOptionViewItem* opcao, const QModelIndex& indice) const override;

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    TEstadoGradeSerie& m_estado;
};

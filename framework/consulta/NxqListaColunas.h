#pragma once
// The column list of a query grid: the templates of every column the
// module's grid can show (field, title, width), in the order the module
// declares them. The same list serves every view of the module, and a view
// shows only the templates whose fields its SELECT delivers
// (MorUtils::MontarColunasGrid), in the field order of that SELECT.
#include "ClsOrdenacao.h"

#include <QList>
#include <QString>

#include <vector>

// A column template. The field is the only name of a column that ever
// reaches SQL (filters, order); the title is the name users see and the one
// filters, schemes and the visibility strings refer to. Two templates may
// share a title; each keeps its own field.
struct TColunaGrade {
    QString Campo;
    QString Titulo;
    int Largura = 0;
    bool Visivel = true;
};

class TListaColunas {
public:
    explicit TListaColunas(const QList<TColunaGrade>& colunas);
    virtual ~TListaColunas();
    TListaColunas(const TListaColunas&) = delete;
    TListaColunas& operator=(const TListaColunas&) = delete;

    const std::vector<TColunaGrade>& Colunas() const { return m_colunas; }
    int Quantidade() const { return int(m_colunas.size()); }

    // The first template whose field equals the text exactly; null when none.
    const TColunaGrade* ColunaPorCampo(const QString& campo) const;
    // The first template whose title equals the text exactly; the first
    // template of the list when none does (null only for an empty list), so
    // a configured order title that names no column orders by the first one.
    const TColunaGrade* ColunaPorTitulo(const QString& titulo) const;

private:
    std::vector<TColunaGrade> m_colunas;
};

// The configured order of a module: the field of ColunaPorTitulo(titulo) (a
// column template's, never text from elsewhere) and ascending exactly when
// the configured direction text is "Crescente"; empty for an empty list.
TOrdenacao MontarOrdem(const TListaColunas& lista, const QString& titulo, const QString& direcao);

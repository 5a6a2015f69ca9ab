#pragma once
// The data grid of every query window: a read-only table over the module's
// data set through TModeloGrade, whose current row follows the data set's
// (and the other way round), painted by the framework's cell painting with
// the row colour a module gives (its legend).
#include "ClsGradeSaida.h"
#include "NxqModeloGrade.h"

#include <QColor>
#include <QTableView>

#include <functional>
#include <optional>

class TConjuntoDados;

class TGradeConsulta : public QTableView {
    Q_OBJECT
public:
    // The text colour of a row, or nothing to keep the grid's font colour.
    using TCorLinha = std::function<std::optional<QColor>(int linha)>;

    explicit TGradeConsulta(QWidget* pai = nullptr);
    ~TGradeConsulta() override;

    TModeloGrade* Modelo() const { return m_modelo; }
    void SetDados(TConjuntoDados* dados);
    TConjuntoDados* Dados() const { return m_modelo->Dados(); }
    bool TemLinhas() const;

    int QuantidadeColunas() const { return m_modelo->QuantidadeColunas(); }
    const TModeloGrade::TColuna& Coluna(int i) const { return m_modelo->Coluna(i); }
    bool ColunaVisivel(int coluna) const { return !isColumnHidden(coluna); }
    void SetColunaVisivel(int coluna, bool visivel) { setColumnHidden(coluna, !visivel); }

    // The selected column (the focused cell's; on an empty grid the last one
    // chosen), -1 when none.
    int ColunaAtual() const;
    void SetColunaAtual(int coluna);
    // The data set's current row.
    int LinhaAtual() const;

    // The grid as the outputs (export, grid print) read it: its columns in
    // grid order with title, field, visibility and the kind of the field.
    TGradeSaida GradeSaida() const;

    // "T" per shown column and "F" per hidden one, in column order.
    QString TextoVisibilidade() const;
    // Column i is shown exactly when character i is "T"; columns beyond the
    // end of the text are hidden.
    void AplicarVisibilidade(const QString& texto);

    void SetCorLinha(TCorLinha cor) { m_corLinha = std::move(cor); viewport()->update(); }
    std::optional<QColor> CorLinha(int linha) const;
    // Numbers right-aligned with grouping and two decimals.
    void SetNumerico(bool numerico) { m_numerico = numerico; }
    bool Numerico() const { return m_numerico; }

signals:
    // The selected column changed (the grid's ColEnter).
    void ColunaEntrou(int coluna);
    // A column title was clicked, at a screen position.
    void TituloClicado(int coluna, const QPoint& posicaoTela);

protected:
    void currentChanged(const QModelIndex& atual, const QModelIndex& anterior) override;
    void changeEvent(QEvent* evento) override;

private:
    void SeguirLinhaDados();

    TModeloGrade* m_modelo;
    TCorLinha m_corLinha;
    bool m_numerico = false;
    bool m_emReset = false;
    int m_colunaSemLinhas = -1;  // the column to select when there is no current cell
};

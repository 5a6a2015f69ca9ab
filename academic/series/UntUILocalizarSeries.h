#pragma once
// "Localizar": the search over the series the schools offer (one row per
// series and school). Typing narrows the list by the series' or the course's
// name; OK or a double click chooses the current row, whose series is loaded
// and whose school is handed back with it.
#include "ClsCondicao.h"

#include <QDialog>

#include <memory>

class QKeyEvent;
class TConjuntoDados;
class TEscola;
class TLGSeries;
class TSerie;
class TAvisoVazio;
class TTitulosLocalizarSeries;

namespace Ui {
class TUILocalizarSeries;
}

// A chooser: it picks a series and saves nothing, so it is not a registration dialog.
class TUILocalizarSeries : public QDialog {
    Q_OBJECT
public:
    // The base condition of the search's data source, kept for every narrowing.
    TUILocalizarSeries(TLGSeries& logica, const TCondicao& condicaoBase, QWidget* pai = nullptr);
    ~TUILocalizarSeries() override;

    void SetTitulo(const QString& titulo);
    // What an empty list says (why no series is offered, where it is made);
    // shown while nothing is typed and no row is listed.
    void SetMotivoVazio(const QString& motivo);
    // Shows the data source's rows (not owned), the current one the first.
    void Vincular(TConjuntoDados* dados);

    // What OK chose, handed over once.
    std::unique_ptr<TSerie> TomarSerie();
    std::unique_ptr<TEscola> TomarEscola();

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    int LinhaAtual() const;
    void MoverLinha(int deslocamento);
    void BtnOkClick();
    void BtnVisualizarClick();

    std::unique_ptr<Ui::TUILocalizarSeries> m_ui;
    TLGSeries& m_logica;
    TCondicao m_condicaoBase;
    TConjuntoDados* m_dados = nullptr;
    std::unique_ptr<TTitulosLocalizarSeries> m_titulos;
    QString m_motivoVazio;
    TAvisoVazio* m_avisoVazio = nullptr;
    std::unique_ptr<TSerie> m_serie;
    std::unique_ptr<TEscola> m_escola;
};

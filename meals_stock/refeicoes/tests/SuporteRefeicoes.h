#pragma once
// What the meals tests share: the meals logic registered as the program
// registers it, a program folder of the test's own (the printed pages go
// there, the browser is a recorder), and schools, calendars and meal records
// written and committed as other parts of the program would leave them.
#include "DocumentosTeste.h"
#include "SuporteCalendarios.h"
#include "SuporteMerenda.h"
#include "UntLGRefeicoes.h"

#include <QColor>
#include <QDate>
#include <QList>
#include <QUrl>

#include <memory>

class QTableWidget;

class TesteRefeicoes : public TesteMerenda {
protected:
    void SetUp() override;
    void TearDown() override;

    QString PaginaImpressa() const;
    // A letterhead of both sides with their logos on every page from now on.
    void TimbreComLogos() { m_documentos->TimbreComLogos(); }

    TLGRefeicoes* m_logica = nullptr;
    int m_escola = 0;  // "ESCOLA A"
    QList<QUrl> m_abertos;

private:
    std::unique_ptr<TDocumentosTeste> m_documentos;
};

namespace Refeicoes {
struct TDia {
    QDate Data;
    QString Refeicao;
    int Solicitada = 0;
    int Servida = 0;
};
// A calendar of the year with one day entry per (date, type code), used by a
// course the school offers; its code.
int NovoCalendario(int escola, const QString& ano, const QString& titulo, const QList<QPair<QDate, int>>& dias);
// A meal record with its days, as a saved dialog leaves it; its code.
int NovaRefeicao(int escola, int trimestre, const QString& ano, const QList<TDia>& dias, int calendario = 0);

// The dialog's grid, its row of a date and a cell's text and colour.
QTableWidget* Grade(QWidget* janela);
int Linha(QTableWidget* grade, const QDate& data);
QString Texto(QTableWidget* grade, int linha, int coluna);
QColor Fundo(QTableWidget* grade, int linha, int coluna);
bool Editavel(QTableWidget* grade, int linha, int coluna);
// Types into a cell through its editor, as a user would, and commits it.
void Editar(QTableWidget* grade, int linha, int coluna, const QString& texto);
}

#pragma once
// The rules of the series-entry window that need no window: the order
// items, the totals questions, the keys and Enter moves of the discipline
// grid, the grid's rows ↔ the entry's discipline rows, and the locks of an
// altered entry. The window (UntUICadastroSeriesHistorico.h) asks them.
#include <QChar>
#include <QList>
#include <QString>
#include <QStringList>

class TSerieHistorico;

namespace RegrasSerieHistorico {

// Grid columns: the row's key (hidden), then what is typed or picked.
enum EnColuna { ColCodigo, ColDisciplina, ColNota, ColAulas, ColFaltas, ColResultado, ColArea, ColItemArea,
                ColProfessor, QuantidadeColunas };
constexpr int kLinhasMinimas = 20;  // data rows of an empty grid

// "1ª".."nª" for the orders; a course of exactly 8 series starts with "0ª".
QStringList TextosOrdens(const QStringList& ordens, int quantidadeSeries);
// The number before "ª"; -1 for a text without one.
int OrdemDoTexto(const QString& texto);
QString TextoDaOrdem(int ordem);

// ----- totals -----
enum class EnCampoTotal { Aulas, Faltas };
struct TPergunta {
    QString Texto;
    EnCampoTotal Campo;
};
// The questions the save asks, in order, about the grid's sums against the
// typed totals; the first No stops the save on its field. A percentage of
// absences, or the plain sum, passes at once. `frequencia` is the
// calendar's attendance percentage, or a negative number without calendar.
QList<TPergunta> PerguntasTotais(const QStringList& aulas, const QStringList& faltas, const QString& totalAulas,
                                 const QString& totalFaltas, double frequencia);
// A sum as the plain number typed with the decimal comma ("80,5").
QString NumeroSimples(double valor);

// ----- the grid -----
// The character a key puts into a cell, or a null character when the cell
// refuses it. Columns with a list take their text only from the list.
QChar TeclaGrade(int coluna, const QString& texto, QChar tecla, int decimais, bool somenteAreas);
// Delete erases in a cell's editor: never in area-only mode, nor in the
// columns of the key, the discipline, the lessons and the result.
bool DeleteApaga(int coluna, bool somenteAreas);
// The cell Enter moves to by `OrdemPreenchimento` (1 rows, 2 columns):
// `Salvar` past the last cell; `Parado` for any other setting.
struct TDestino {
    int Linha = 0;
    int Coluna = 0;
    bool Salvar = false;
    bool Parado = false;
};
TDestino ProximaCelula(int linha, int coluna, int linhas, int ordemPreenchimento);
// The warning for a grade above the year's weight; empty when it stands.
QString AvisoNota(const QString& texto, int peso);
// A grade with the year's decimals; other texts as they are.
QString NotaFormatada(const QString& texto, int decimais);

using TLinhas = QList<QStringList>;  // each with QuantidadeColunas cells
TLinhas LinhasDaSerie(const TSerieHistorico& serie);
int QuantidadeLinhas(int disciplinas);
// The entry's rows from the grid. A keyed row starts from the stored row of
// that key, so what the grid does not show (period, its average) stays; an
// erased name deletes it. In area-only mode only areas change.
void AtribuirDisciplinas(const TLinhas& linhas, TSerieHistorico& serie, bool somenteAreas);
// Another row already has the discipline.
bool DisciplinaRepetida(const TLinhas& linhas, int linha);

// ----- locks of an altered entry -----
enum class EnBloqueio { Nenhum, Ata, Turma };
struct TSituacaoBloqueio {
    bool AlunoEncontrado = false;
    bool MesmoCurso = false;         // the record's course is the one of the student's class
    bool CalendarioAtual = false;    // a calendar chosen, and it is the current year's
    bool TemCalendario = false;
    bool MesmaOrdem = false;         // the entry's order is the class's series order
    bool Finalizado = false;         // the student's situation is "FINALIZADO"
    bool ResultadoPromocao = false;  // AVANÇADO, CLASSIFICADO or RECLASSIFICADO
    int CodigoAta = 0;
};
EnBloqueio DecidirBloqueio(const TSituacaoBloqueio& s);

}  // namespace RegrasSerieHistorico

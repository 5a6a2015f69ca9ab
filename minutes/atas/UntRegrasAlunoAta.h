#pragma once
// The rules of the minutes editing windows that need no window: which
// results are decided by performance and which are a movement, the grade
// texts typed and stored, the absences against the workload, the keys a
// grade or absence cell takes, and where Enter goes in the performance
// grid. The windows (UntUICadastroAtas.h, UntUICadastroAlunosAta.h) ask them.
#include "EnumResultado.h"

#include <QChar>
#include <QString>

#include <functional>

namespace RegrasAlunoAta {

// Columns of the performance grid: the minutes column's key (hidden), its
// name, then what is typed.
enum EnColuna { ColCodigo, ColDisciplina, ColNota, ColFaltas, ColNoa, QuantidadeColunas };

// APROVADO, REPROVADO, PROMOVIDO, RETIDO and NOA.
bool ResultadoRendimento(EnResultado::Valores resultado);
// TRANSFERIDO, EVADIDO, DESISTENTE, AVANÇADO, FALECIDO, CLASSIFICADO and
// RECLASSIFICADO: a movement with a date.
bool ResultadoMovimentacao(EnResultado::Valores resultado);
// AVANÇADO, CLASSIFICADO and RECLASSIFICADO name the series advanced to.
bool ResultadoComSerieAvanco(EnResultado::Valores resultado);

// Absences stay below the workload: compared as hours and minutes when
// either has a colon (an empty part counts 0), as whole numbers otherwise.
bool FaltasMenorQueCargaHoraria(const QString& faltas, const QString& cargaHoraria);

// The stored form of a typed grade: a number with a decimal point and at
// least three decimals ("7,5" and "7.5" both give "7.500"); anything else
// (a concept, "-") as typed, trimmed.
QString NotaArmazenada(const QString& texto);
// A stored grade as the grid shows it: a number with the decimal comma and
// the calendar's decimals ("7.500" gives "7,50" with two); any other text
// as stored.
QString NotaExibida(const QString& texto, int decimais);
// The warning for a typed grade above the year's weight; empty when it
// stands or is no number that can be read.
QString AvisoNota(const QString& texto, int peso);

// The character a key puts into a cell of the column, or a null character
// when the cell refuses it: a grade takes digits, one decimal comma (a
// point becomes it), letters of a concept and the exempt "-"; absences
// take digits and one colon that is not the first character.
QChar TeclaCelula(int coluna, const QString& texto, QChar tecla);

// The cell Enter moves to from (linha, coluna) among `linhas` rows, by the
// editability the window says; the same cell when none qualifies.
struct TCelula {
    int Linha = 0;
    int Coluna = 0;
    bool operator==(const TCelula&) const = default;
};
TCelula ProximaCelula(int linha, int coluna, int linhas, const std::function<bool(int, int)>& editavel);

}  // namespace RegrasAlunoAta

#pragma once
// The texts a loaded diary file shows, in the import window and in its
// printed list alike: the teacher, school and course lines, and one row per
// period of each diary, diaries and periods in file order.
#include <QList>
#include <QString>

class TDiario;
class TDocumentoDiario;
class TPeriodoLetivo;

struct TLinhaImportacao {
    TDiario* Diario = nullptr;
    TPeriodoLetivo* Periodo = nullptr;
    QString Serie;
    QString Turma;
    QString Disciplina;
    QString NomePeriodo;
    QString Situacao;  // "Importado", "Não importado" or "Sem lançamentos"
    QString DataHora;  // of the import; empty when not imported
    bool Importado = false;
    bool SemLancamentos = false;  // not imported and no lessons given
};

namespace LinhasImportacao {
QString Professor(const TDocumentoDiario& documento);
QString Escola(const TDocumentoDiario& documento);
QString Curso(const TDocumentoDiario& documento);
QList<TLinhaImportacao> Linhas(const TDocumentoDiario& documento);
}

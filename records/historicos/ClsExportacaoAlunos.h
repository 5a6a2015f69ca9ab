#pragma once
// ExportacaoAlunos: the student transfer file, the XML a school hands the
// school that receives a transferred student: the personal data, the grades
// of the year in progress (the transfer document held in the student's
// Historico slot) and the record of the earlier series of the course. The
// element order is the file's contract; a reader elsewhere depends on it.
//
// The whole document is built in memory with libxml2's writer and then
// written through QSaveFile: an error while building leaves any older file
// of that name as it was, and a failed write never leaves it truncated.
// Errors reach the caller.
//
// Numbers of the periods (MEDIA, PESO) are written in the program's own
// form, the decimal comma with two decimals ("7,00"), as the grades are.
#include <QList>
#include <QString>

#include <memory>

class TAluno;
class TCurso;
class THistorico;
class TSerie;
class TTurmaRegular;

// What the writer looks up while it writes; by default the record logic.
class IFonteExportacaoAlunos {
public:
    virtual ~IFonteExportacaoAlunos() = default;
    // The series with its disciplines and periods (the concepts of each
    // period flagged as linked); null when not found.
    virtual std::unique_ptr<TSerie> Serie(int codigoSerie) = 0;
    virtual std::unique_ptr<TCurso> Curso(int codigoCurso) = 0;
    // The regular class with its disciplines; null when not found.
    virtual std::unique_ptr<TTurmaRegular> TurmaRegular(qint64 codigoTurma) = 0;
    // The student's school record of the course with its entries and rows;
    // null when there is none.
    virtual std::unique_ptr<THistorico> HistoricoAluno(qint64 codigoAluno, int codigoCurso) = 0;
    // The grade decimals of the calendar; -1 when it is not found.
    virtual int CasasDecimaisNota(int codigoCalendario) = 0;
};

// The lookups through the record logic (which must exist while it is used).
class TFonteExportacaoHistoricos : public IFonteExportacaoAlunos {
public:
    std::unique_ptr<TSerie> Serie(int codigoSerie) override;
    std::unique_ptr<TCurso> Curso(int codigoCurso) override;
    std::unique_ptr<TTurmaRegular> TurmaRegular(qint64 codigoTurma) override;
    std::unique_ptr<THistorico> HistoricoAluno(qint64 codigoAluno, int codigoCurso) override;
    int CasasDecimaisNota(int codigoCalendario) override;
};

namespace ExportacaoAlunos {

// Writes the file (replacing one of that name). Without the transfer flag
// no TRANSFERENCIA is written and PROTOCOLOPREMATWEB is 0.
void Exportar(const QList<const TAluno*>& alunos, const QString& arquivo, bool incluirTransferencia,
              IFonteExportacaoAlunos& fonte);
// The same into memory (UTF-8), as written to the file.
QByteArray Gerar(const QList<const TAluno*>& alunos, bool incluirTransferencia, IFonteExportacaoAlunos& fonte);

// The record-entry grade as the file carries it: "-2.000" gives "-"; a
// number, with a calendar (decimals 0 or more), that many decimals and the
// decimal comma; anything else as stored.
QString NotaHistorico(const QString& nota, int decimais);

}

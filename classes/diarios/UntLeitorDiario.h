#pragma once
// The reader of class-diary files (".diario"), written by the electronic
// class-diary program: one file per teacher, school and course, root
// DIARIOELETRONICO, versions 1.0 to 1.4 read alike.
//
// A file is first checked to be a regular file of at most TamanhoMaximo
// bytes, then accepted as raw text (the exact declaration
// <?xml version="1.0"?>, the root word and a known version marker), then
// refused when read-only (the import writes it back), then parsed for
// well-formedness only: no DTD, no external entity, no network. A file that
// lacks what the import stands on (school, course with its calendar, and in
// every diary its class and main discipline) is refused as not a diary.
//
// Decimal values (a period's weight and passing average) take either "," or
// "." as the one decimal separator, without grouping; anything else reads 0.
#include "ClsDocumentoDiario.h"
#include "ClsListaNotasDiario.h"

#include <QByteArray>
#include <QString>

#include <memory>

class IXMLReader {
public:
    virtual ~IXMLReader() = default;
    // The whole file; the caller owns the document and all under it.
    virtual std::unique_ptr<TDocumentoDiario> LerDocumento(const QString& arquivo) = 0;
    // The grade totals of the diary's students for the discipline and the
    // period, read again from the file as it is now, in the order of the
    // diary's students; a student the file has no total for is left out.
    // The entries point at the diary's own students.
    virtual std::unique_ptr<TListaNotasDiario> LerNotas(const QString& arquivo, const TDiario& diario,
                                                        const TDisciplina& disciplina,
                                                        const TPeriodoLetivo& periodo) = 0;
};

class TXMLReader : public IXMLReader {
public:
    std::unique_ptr<TDocumentoDiario> LerDocumento(const QString& arquivo) override;
    std::unique_ptr<TListaNotasDiario> LerNotas(const QString& arquivo, const TDiario& diario,
                                                const TDisciplina& disciplina, const TPeriodoLetivo& periodo) override;

    // A diary of a whole year is well under a megabyte; anything larger is
    // refused before it is read.
    static constexpr qint64 TamanhoMaximo = 10 * 1024 * 1024;

    // The acceptance of the raw text.
    static bool ValidarArquivo(const QByteArray& texto);
    // Reads, accepts and parses the file, raising the refusal that applies:
    // ImpossivelAbrirException, TipoArquivoInvalidoException,
    // ArquivoSomenteLeitura, ArquivoCorrompidoException.
    static std::unique_ptr<TDocumentoXML> AbrirDocumento(const QString& arquivo);
};

namespace MensagensDiario {
QString ImpossivelAbrir();
QString TipoArquivoInvalido();
QString SomenteLeitura();
QString NaoEhArquivoComum();
QString GrandeDemais(qint64 tamanho);
QString Corrompido();
}

#pragma once
// The facade that loads a census parser package for one operation, creates
// the parser the package registers as "ParserImpl" and forwards the call to
// it. Freeing the facade frees the parser and then unloads the package;
// objects the parser returned are objects of this library and stay valid.
#include "ExportacaoGlobal.h"
#include "IntParser.h"

#include <QString>
#include <memory>

class EXPORTACAO_EXPORT TParser {
public:
    // Loads the package with this file name from the program folder only,
    // and only a regular, whole file. Raises PacoteCensoException naming the
    // package and saying why (the loader's own text when it refused) when it
    // cannot be loaded, or when the package fails while registering its
    // classes.
    explicit TParser(const QString& NomePacote);
    ~TParser();
    TParser(const TParser&) = delete;
    TParser& operator=(const TParser&) = delete;

    // Both raise ParserIndisponivelException when the package offers no
    // parser. Errors of this library's classes raised by the parser pass
    // through unchanged; any other becomes a PacoteCensoException with its
    // text, since its code leaves with the package.
    TListaCriticas* ParseTo(const Censo::TDataSet* DataSet, TListaCriticas* Criticas,
                            const QString& ArquivoLayout);
    std::unique_ptr<Censo::TDataSet> ParseFrom(TListaCriticas*& Criticas,
                                               const QString& ArquivoLayout,
                                               const QString& ArquivoCenso, QString& AnoLayout);

    // True when the package registered a usable parser.
    bool PossuiParser() const;

    // The file name of a package on this platform ("Trivelum" -> "Trivelum.so").
    static QString NomeArquivoPacote(const QString& Nome);
    // The folder packages are loaded from: the folder of the running
    // executable. In builds with tests (VELKOR_TESTS), an absolute
    // VELKOR_PROGRAM_DIR takes its place; a relative one is ignored.
    static QString PastaPrograma();

private:
    IParser& Parser() const;

    void* m_pacote = nullptr;
    IParser* m_parser = nullptr;
    std::unique_ptr<IInterface> m_objetoParser;
    QString m_nomePacote;
};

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
    // Loads the package with this file name from the program folder only.
    // Raises PacoteCensoException naming the package when it cannot be loaded.
    explicit TParser(const QString& NomePacote);
    ~TParser();
    TParser(const TParser&) = delete;
    TParser& operator=(const TParser&) = delete;

    // Both raise ParserIndisponivelException when the package offers no
    // parser; errors raised by the parser pass through unchanged.
    TListaCriticas* ParseTo(const Censo::TDataSet* DataSet, TListaCriticas* Criticas,
                            const QString& ArquivoLayout);
    std::unique_ptr<Censo::TDataSet> ParseFrom(TListaCriticas*& Criticas,
                                               const QString& ArquivoLayout,
                                               const QString& ArquivoCenso, QString& AnoLayout);

    // True when the package registered a usable parser.
    bool PossuiParser() const;

    // The file name of a package on this platform ("Trivelum" -> "Trivelum.so").
    static QString NomeArquivoPacote(const QString& Nome);
    // The folder packages are loaded from: VELKOR_PROGRAM_DIR when set (tests),
    // else the folder of the running executable.
    static QString PastaPrograma();

private:
    IParser& Parser() const;

    void* m_pacote = nullptr;
    IParser* m_parser = nullptr;
    std::unique_ptr<IInterface> m_objetoParser;
    QString m_nomePacote;
};

#pragma once
// The writer of the import mark into class-diary files. Each request is a
// job on a thread of its own that carries plain values (the file, the
// diary's ID, the period's code, the flag) and opens the file itself, so no
// object of the import window is used after the request returns.
//
// Two bounds, as the diary files need them:
// - one save at a time per file, across instances of the program: a lock
//   file beside the diary (QLockFile), tried in steps of 5 s until taken;
// - at most four requests pending in the process: a fifth waits up to 1 s
//   for one to end and is refused otherwise.
// The file is replaced whole through a temporary file and a rename
// (QSaveFile), so a crash leaves the old file or the new one, never a part;
// only the value of the attribute IMPORTADO changes (MarcacaoDiario).
// A save that fails is logged (qWarning); the import status kept in the
// database then disagrees with the file, which the next load shows.
#include <QString>

#include <functional>
#include <memory>

class TDiario;
class TDocumentoDiario;
class TPeriodoLetivo;

class IXMLWriter {
public:
    virtual ~IXMLWriter() = default;
    // Accepts the request and returns at once. Raises
    // ArquivoInexistenteException when the document's file is gone and
    // ErroSalvarDiarioException when no request slot frees within 1 s.
    virtual void MarcarImportado(const TDocumentoDiario& documento, const TDiario& diario,
                                 const TPeriodoLetivo& periodo) = 0;
};

class TXMLWriterController : public IXMLWriter {
public:
    static constexpr int kRequisicoes = 4;
    static constexpr int kEsperaRequisicaoMs = 1000;
    static constexpr int kPassoEsperaArquivoMs = 5000;
    // How long the destruction lets pending jobs finish before it stops
    // those still waiting for their file.
    static constexpr int kEsperaFimMs = 10000;

    TXMLWriterController();
    // Joins every job: those still waiting for their file after the grace
    // time stop without writing.
    ~TXMLWriterController() override;
    TXMLWriterController(const TXMLWriterController&) = delete;
    TXMLWriterController& operator=(const TXMLWriterController&) = delete;

    void MarcarImportado(const TDocumentoDiario& documento, const TDiario& diario,
                         const TPeriodoLetivo& periodo) override;
    // The same request from its plain values.
    void MarcarImportado(const QString& arquivo, int idDiario, int codigoPeriodo, bool importado);

    // Jobs of this controller not yet ended.
    int Pendentes() const;
    // Waits up to the time for every job to end; true when none is left.
    bool AguardarTermino(int milissegundos) const;

    // The lock file that guards the diary file.
    static QString ArquivoTrava(const QString& arquivo);
    // One job's work, on the calling thread: true when the file was marked
    // (or had nothing to mark), false when it could not be saved or the
    // wait was given up through `desistir`.
    static bool Gravar(const QString& arquivo, int idDiario, int codigoPeriodo, bool importado,
                       const std::function<bool()>& desistir = {});

private:
    struct TTrabalhos;
    std::unique_ptr<TTrabalhos> m_trabalhos;
};

#pragma once
// TLGDiariosClasse: the logic of the class-diary import, one per process,
// made by the class logic when its import is used and freed with it. It
// reads diary files (through the reader), keeps the import status of each
// diary period in TABDIARIOSPERIODOSLETIVOS (one row per period, main
// discipline, class and calendar), opens the class's grade-entry window for
// a period, marks an imported period in its file (through the writer) and
// prints the list of a file's periods.
#include "ClsDocumentoDiario.h"
#include "ClsListaNotasDiario.h"
#include "ClsLogicaUnica.h"
#include "EnumSituacaoTurma.h"
#include "UntEscritorDiario.h"
#include "UntLeitorDiario.h"

#include <QStringList>

#include <memory>

class TDataAccess;

class TLGDiariosClasse : public TLogicaUnica<TLGDiariosClasse> {
    friend class TLogicaUnica<TLGDiariosClasse>;

public:
    ~TLGDiariosClasse();

    // The class and calendar logic, each made when missing and then freed
    // with this object.
    void CriarDependencias();
    void LiberarDependencias();

    // The import window (UntLGDiariosClasseJanelas.cpp), modal. Raises
    // ModeloDiarioInvalidoException when Custom.config names no diary model.
    void ImportarDiarios();

    std::unique_ptr<TDocumentoDiario> LerDocumento(const QString& arquivo);
    std::unique_ptr<TListaNotasDiario> LerNotas(const QString& arquivo, const TDiario& diario,
                                                const TDisciplina& disciplina, const TPeriodoLetivo& periodo);

    // The status rows of every period of the document. Raises
    // AnoLetivoNaoVinculadoException for a class without calendar. Gives
    // the periods ("class - period") whose mark in the file disagrees with
    // their row: the file was not marked when they were imported.
    QStringList RecuperarImportacoes(TDocumentoDiario& documento);
    // The period's status row (key, flag, date and time), when there is one.
    void RecuperarImportacao(const TDiario& diario, TPeriodoLetivo& periodo);
    // Saves the period's status row in "PersistirDiarioPeriodoLetivo" and
    // logs the import; the period takes the row's key and today's date and
    // time. False, rolled back, on any error.
    bool PersistirImportacao(const TDiario& diario, TPeriodoLetivo& periodo);
    // Asks the writer to mark the period in the document's file.
    void MarcarImportado(const TDocumentoDiario& documento, const TDiario& diario, const TPeriodoLetivo& periodo);
    void ImprimirImportacao(const TDocumentoDiario& documento);
    EnSituacaoTurma::Valores SituacaoTurma(int codigoTurma);
    // The class's grade-entry window for the period, filled from the file;
    // true when it was confirmed.
    bool ImportarNotas(TDiario& diario, TPeriodoLetivo& periodo, const QString& arquivo);

    IXMLReader& Leitor();
    TXMLWriterController& Escritor();

private:
    TLGDiariosClasse();
    int CodigoCalendarioTurma(int codigoTurma);

    RegistroLogicas::TDependencias m_dependencias{{EnModulos::ModuloTurmas, EnModulos::ModuloCalendarios}};
    std::unique_ptr<TDataAccess> m_dados;
    std::unique_ptr<IXMLReader> m_leitor;
    std::unique_ptr<TXMLWriterController> m_escritor;
};

#pragma once
// TLGImportacaoCenso: the census import (module 42). It reads a census file
// of 2019 through the census parser package "Trivelum" and writes the
// schools the user picks, each through its chain of persisters, in one
// logical transaction ("PersistirImportacao"): the import is committed or
// undone as a whole. The database wins: existing rows are matched and only
// their empty values are filled. What the import cannot take becomes a
// critic, shown at the end in the import critics report.
//
// One instance at a time: the module's host creates it and calls Executar;
// opening any other module frees it.
#include "ClsLogicaUnica.h"
#include "UntImportacaoCenso.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

class QWidget;
class TListaCriticas;
class TRegistro;
namespace Censo {
class TDataSet;
}

class TLGImportacaoCenso : public TLogicaUnica<TLGImportacaoCenso> {
    friend class TLogicaUnica<TLGImportacaoCenso>;

public:
    ~TLGImportacaoCenso();

    // Checks the logged user's permission (PermissaoNegadaException when
    // refused), then shows the import window modally with a parameters
    // object of its own (UntLGImportacaoCensoJanelas.cpp).
    void Executar(QWidget* pai = nullptr);

    // Checks the two paths, reads the census file through the parser
    // package into a new data set (the caller's) and checks its school
    // year. TExceptionArquivoCenso or TExceptionArquivoLayout when refused;
    // a file the reader found no school in is refused with the reader's
    // reasons below the message.
    std::unique_ptr<Censo::TDataSet> LerArquivo(TImportacaoCenso& importacao);
    // Writes the selected schools of the data set in one unit of work and
    // tells the outcome (success box, or the question and the critics
    // report; a reading or an import stopped short is never a success, and
    // the question says where it stopped; a run whose only findings are
    // names it replaced says so in its success, and offers them). True when committed; false when
    // the user cancelled the progress window, which undoes the whole run.
    // TExceptionArquivoCenso/TExceptionArquivoLayout pass through;
    // any other failure undoes the run and raises TExceptionErroImportacao,
    // as does a file with students while the settings lack the initial
    // census's reference date (as the import starts, before anything is
    // written).
    bool Importar(TImportacaoCenso& importacao, const Censo::TDataSet& dataSet);

    // The layout path is filled and is an XML file; the census path is
    // filled and, when it has an extension, a text file (letter case does
    // not count).
    static void ValidarArquivos(const TImportacaoCenso& importacao);
    // The data set holds a record, the layout is of the import's year and
    // the file of that year or a later one.
    static void ValidarAnoLetivo(const Censo::TDataSet& dataSet, const QString& anoImportacao,
                                 const QString& anoLayout);
    // The school years the file's schools give in their records "00", in
    // order ("2020"; "" for none): the years whose minutes take the file's
    // census codes, which the window shows.
    static QString AnosLetivosDasAtas(const Censo::TDataSet& dataSet);

    // One school of the file, record "00" and its children, through every
    // persister in order.
    void PersistirRegistros(TImportacaoCenso& importacao, TRegistro& registro00);
    void PersistirEscola(TImportacaoCenso& importacao, TRegistro& registro00);

    // The critics report over the list (which stays the caller's), with the
    // count of the schools' lines and what was said of the run when given.
    void ExibirRelatorioCriticas(const TListaCriticas& criticas,
                                 const TImportacaoCenso::TContagemLinhas* contagem = nullptr,
                                 const QStringList& ressalvas = {});

    // The texts the import shows; the question says first what the run
    // must say of itself (a reading or an import stopped short).
    static QString MensagemSucesso();
    static QString PerguntaErros(const QStringList& ressalvas = {});
    // A run without errors that replaced stored names by the file's: the
    // success, how many names, and whether to see them.
    static QString PerguntaNomesTrocados(int quantidade);

    // The schools whose record "00" the reader refused (a column missing,
    // a school given twice): what is said of each, naming the school's
    // census code, the line and the reader's reason; and the census codes
    // of those whose lines were all left out (no school of the data set has
    // the code), whose reading critics the report shows.
    struct TEscolasRecusadas {
        QStringList Ressalvas;
        QList<qint32> Codigos;
    };
    static TEscolasRecusadas EscolasRecusadasNaLeitura(const Censo::TDataSet& dataSet, const TListaCriticas& criticas,
                                                       int criticasDaLeitura);

private:
    TLGImportacaoCenso();
    static bool TemAlunos(const std::vector<TRegistro*>& registros00);
};

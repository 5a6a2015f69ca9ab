// TLGSeriesHistorico: the lists and duplicate checks of the entry window.
// Every value goes in as a parameter; a query that fails gives an empty
// list or false.
#include "UntLGSeriesHistorico.h"

#include "UntDataAccess.h"

// Runs a SELECT without parameters and gives the first column of each row as text, in the order
// the query returns them. The list is declared outside the try, so rows read before a failure are
// still handed back.
QStringList TLGSeriesHistorico::Listar(const QString& sql)
{
    QStringList lista;
    try {
        auto comando = m_dados->NovoSQL(sql);
        comando->Executar();
        for (; !comando->Eof(); comando->Proximo())
            lista << comando->Valor(0).toString();
    } catch (const DBConnectionException&) {
        // A connection error goes on to the caller; only other exceptions end here with the list
        // as it stands.
        throw;
    } catch (const std::exception&) {
    }
    return lista;
}

// Builds the orders from the record's series count, not from its stored entries: a count of 3
// gives "1", "2", "3". The numbers come without the ordinal sign, which TextosOrdens adds.
QStringList TLGSeriesHistorico::ListarOrdens(int codigoHistorico)
{
    QStringList lista;
    try {
        auto comando = m_dados->NovoSQL(
            QStringLiteral("SELECT QUANTIDADESERIES FROM TABHISTORICO WHERE CODIGOHISTORICO = :CODIGO"));
        comando->SetParametro(QStringLiteral("CODIGO"), codigoHistorico);
        comando->Executar();
        // A record that is not found counts as 0, so the loop below adds nothing.
        const int quantidade = comando->Eof() ? 0 : comando->Valor(0).toInt();
        for (int ordem = 1; ordem <= quantidade; ++ordem)
            lista << QString::number(ordem);
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception&) {
    }
    return lista;
}

QStringList TLGSeriesHistorico::ListarNomesSeries()
{
    return Listar(QStringLiteral("SELECT DISTINCT NOMESERIE FROM TABSERIEHISTORICO WHERE NOMESERIE IS NOT NULL"));
}

QStringList TLGSeriesHistorico::ListarNomesEscolas()
{
    // The registered schools come first. A comparison with NULL is not true in SQL, so the filter
    // drops null names as well as empty ones.
    QStringList lista = Listar(QStringLiteral("SELECT DISTINCT NOME FROM TABESCOLA WHERE NOME <> ''"));
    // Entries may name schools that are not in TABESCOLA. Each query is distinct only in itself,
    // so names found in both are skipped here; the comparison is exact, and a different case
    // counts as another name.
    for (const QString& nome : Listar(QStringLiteral(
             "SELECT DISTINCT NOMEESCOLA FROM TABSERIEHISTORICO WHERE NOMEESCOLA <> ''")))
        if (!lista.contains(nome))
            lista << nome;
    return lista;
}

QStringList TLGSeriesHistorico::ListarTurnos()
{
    // TRIM also leaves out texts made only of spaces.
    return Listar(QStringLiteral("SELECT DISTINCT TURNO FROM TABSERIEHISTORICO WHERE TRIM(TURNO) <> ''"));
}

// Offers the class names already used in entries with the same calendar, series and school. All
// three must match, so a combination not saved before gives an empty list.
QStringList TLGSeriesHistorico::ListarTurmas(int codigoCalendario, const QString& nomeSerie, const QString& nomeEscola)
{
    QStringList lista;
    try {
        auto comando = m_dados->NovoSQL(QStringLiteral(
            "SELECT DISTINCT NOMETURMA FROM TABSERIEHISTORICO WHERE CODIGOCALENDARIO = :CALENDARIO "
            "AND NOMESERIE = :SERIE AND NOMEESCOLA = :ESCOLA AND NOMETURMA IS NOT NULL"));
        comando->SetParametro(QStringLiteral("CALENDARIO"), codigoCalendario);
        comando->SetParametro(QStringLiteral("SERIE"), nomeSerie);
        comando->SetParametro(QStringLiteral("ESCOLA"), nomeEscola);
        comando->Executar();
        for (; !comando->Eof(); comando->Proximo())
            lista << comando->Valor(0).toString();
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception&) {
    }
    return lista;
}

QStringList TLGSeriesHistorico::ListarResultados()
{
    return Listar(QStringLiteral("SELECT DISTINCT RESULTADOFINAL FROM TABSERIEHISTORICO WHERE RESULTADOFINAL <> ''"));
}

QStringList TLGSeriesHistorico::ListarNomesDisciplinas()
{
    return Listar(QStringLiteral("SELECT DISTINCT NOME FROM TABDISCIPLINAHISTORICO"));
}

QStringList TLGSeriesHistorico::ListarAreas()
{
    return Listar(QStringLiteral("SELECT DISTINCT AREA FROM TABDISCIPLINAHISTORICO WHERE AREA <> ''"));
}

QStringList TLGSeriesHistorico::ListarItensArea()
{
    return Listar(QStringLiteral("SELECT DISTINCT ITEMAREA FROM TABDISCIPLINAHISTORICO WHERE ITEMAREA <> ''"));
}

QStringList TLGSeriesHistorico::ListarProfessores()
{
    return Listar(QStringLiteral("SELECT DISTINCT NOMEPROFESSOR FROM TABDISCIPLINAHISTORICO WHERE NOMEPROFESSOR <> ''"));
}

bool TLGSeriesHistorico::ExisteSerieNoAno(const TSerieHistorico& serie, const QString& ano)
{
    return ExisteSerieNoAnoEOrdem(serie, ano, -1);
}

// An order of -1 leaves the order out of the comparison.
bool TLGSeriesHistorico::ExisteSerieNoAnoEOrdem(const TSerieHistorico& serie, const QString& ano, int ordem)
{
    // Only existence matters, so the query asks for a single constant row and the answer is
    // whether one came back.
    try {
        auto comando = m_dados->NovoSQL(QStringLiteral(
            "SELECT FIRST 1 1 FROM TABSERIEHISTORICO WHERE ANOLETIVO = :ANO AND CODIGOHISTORICO = :HISTORICO "
            "AND CODIGOSERIEHISTORICO <> :SERIE AND (:ORDEM = -1 OR CODIGOORDEM = :ORDEM)"));
        comando->SetParametro(QStringLiteral("ANO"), ano);
        comando->SetParametro(QStringLiteral("HISTORICO"), serie.CodigoHistorico());
        // Leaves the entry itself out, or altering it without changing its year would report it as
        // its own duplicate.
        comando->SetParametro(QStringLiteral("SERIE"), serie.CodigoSerieHistorico());
        // With -1 the first half of the OR is true for every row; with 3, only entries of order 3
        // match.
        comando->SetParametro(QStringLiteral("ORDEM"), ordem);
        comando->Executar();
        return !comando->Eof();
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception&) {
        // False therefore means either that no duplicate was found or that the query failed.
        return false;
    }
}

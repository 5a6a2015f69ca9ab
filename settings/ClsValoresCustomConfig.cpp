/*
 * Turns texts of Custom.config into the section names and integers that TValoresCustomConfig works
 * with. TXMLCustomReader passes in the attribute texts; one that matches no known name yields a
 * fallback value instead of an error.
 */
#include "ClsValoresCustomConfig.h"

#include "ClsTexto.h"

const QStringList& TValoresCustomConfig::NomesSessoesFicha()
{
    // Position matters: the reader stores entry i in SessoesFicha[i], and the settings getters
    // index that array by EnSessaoFichaMatricula, so a name moved or added here must move there
    // too.
    static const QStringList nomes = {
        QStringLiteral("IDENTIFICACAOESCOLA"),       QStringLiteral("IDENTIFICACAOALUNO"),
        QStringLiteral("FILIACAORESPONSAVEL"),       QStringLiteral("COMPOSICAOFAMILIAR"),
        QStringLiteral("ENDERECO"),                  QStringLiteral("DOCUMENTOIDENTIFICACAO"),
        QStringLiteral("CURSOSERIETURMA"),           QStringLiteral("DOCUMENTOSAPRESENTADOS"),
        QStringLiteral("ESCOLASFREQUENTADAS"),       QStringLiteral("VACINASTOMADAS"),
        QStringLiteral("SAUDESANCOES"),              QStringLiteral("INFORMACOESCOMPLEMENTARES"),
        QStringLiteral("RENOVACAOMATRICULA"),        QStringLiteral("OBSERVACOES")};
    return nomes;
}

int TValoresCustomConfig::StrToFormatoTimbre(const QString& texto)
{
    const QString t = Texto::MaiusculaWin1252(texto);
    if (t == QLatin1String("ENTIDADECENTRALIZADO"))
        return 1;
    if (t == QLatin1String("LADOALADO"))
        return 2;
    return 0;
}

int TValoresCustomConfig::StrToFormatoCabecalhoAta(const QString& texto)
{
    return Texto::MaiusculaWin1252(texto) == QLatin1String("SIMPLIFICADO") ? 0 : 1;
}

// indexOf gives -1 for an unknown text, which the + 1 turns into 0, not informed; "CAFELDA" at
// index 1 gives 2.
int TValoresCustomConfig::StrToModeloDiarioXml(const QString& texto)
{
    static const QStringList modelos = {QStringLiteral("PICOREDO"), QStringLiteral("CAFELDA"),
                                        QStringLiteral("FOZENDRA"), QStringLiteral("QUINTELO"),
                                        QStringLiteral("VARGELO"),  QStringLiteral("MARINCO")};
    return int(modelos.indexOf(Texto::MaiusculaAZ(texto))) + 1;
}

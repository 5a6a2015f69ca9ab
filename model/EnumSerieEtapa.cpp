/*
 * Converts census stages of a series between value, code and text, and builds the text lists to
 * choose from. Codes and texts are read from the full table. The way back from a text is split:
 * one function handles texts that name a single stage, the other those left out of that search,
 * some of which need the course stage to be settled.
 */
#include "EnumSerieEtapa.h"

#include "ClsBaseEnumeracao.h"
#include "ClsTexto.h"

namespace EnSerieEtapa {

namespace {
const Enumeracao::TTabela& Tabela()
{
    // "MULTI" stands at both 12 and 22, and "CORREÇÃO DE FLUXO" at both 13 and 23, so this table
    // must not be searched by text.
    static const Enumeracao::TTabela tabela{
        {Creche, "CRECHE (0 A 3 ANOS)"},
        {PreEscola, "PRÉ-ESCOLA (4 A 5 ANOS)"},
        {Unificada, "UNIFICADA (0 A 5 ANOS)"},
        {Serie1, "1ª SÉRIE"}, {Serie2, "2ª SÉRIE"}, {Serie3, "3ª SÉRIE"}, {Serie4, "4ª SÉRIE"},
        {Serie5, "5ª SÉRIE"}, {Serie6, "6ª SÉRIE"}, {Serie7, "7ª SÉRIE"}, {Serie8, "8ª SÉRIE"},
        {MultiSeries, "MULTI"},
        {CorrecaoFluxoSeries, "CORREÇÃO DE FLUXO"},
        {Ano1, "1º ANO"}, {Ano2, "2º ANO"}, {Ano3, "3º ANO"}, {Ano4, "4º ANO"},
        {Ano5, "5º ANO"}, {Ano6, "6º ANO"}, {Ano7, "7º ANO"}, {Ano8, "8º ANO"},
        {MultiAnos, "MULTI"},
        {CorrecaoFluxoAnos, "CORREÇÃO DE FLUXO"},
        {Concomitante, "CONCOMITANTE"},
        {Subsequente, "SUBSEQUENTE"},
        {Ano9, "9º ANO"},
        {EjaPresencialIniciais, "PRESENCIAL - ANOS INICIAIS"},
        {EjaPresencialFinais, "PRESENCIAL - ANOS FINAIS"},
        {EjaSemiPresencialIniciais, "SEMI PRESENCIAL - ANOS INICIAIS"},
        {EjaSemiPresencialFinais, "SEMI PRESENCIAL - ANOS FINAIS"},
        {EjaPresencialIniciaisFinais, "PRESENCIAL - ANOS INICIAIS E ANOS FINAIS"},
        {Multietapa, "MULTIETAPA"},
        {EjaSemiPresencialIniciaisFinais, "SEMI PRESENCIAL - ANOS INICIAIS E ANOS FINAIS"},
        {MistaConcomitanteSubsequente, "MISTA - CONCOMITANTE E SUBSEQUENTE"},
        {SerieEtapaAEE, "AEE"},
        {SerieEtapaAtividadeComplementar, "ATIVIDADE COMPLEMENTAR"},
    };
    return tabela;
}

// The unambiguous texts, in the order they are tried.
const Enumeracao::TTabela& TabelaInequivoca()
{
    // A new value needs a row here or a branch in StrToSerieEtapaPorEtapa; otherwise its text
    // cannot be turned back into a value.
    static const Enumeracao::TTabela tabela = [] {
        return Enumeracao::TTabela{
            {Creche, "CRECHE (0 A 3 ANOS)"},
            {PreEscola, "PRÉ-ESCOLA (4 A 5 ANOS)"},
            {Serie1, "1ª SÉRIE"}, {Serie2, "2ª SÉRIE"}, {Serie3, "3ª SÉRIE"}, {Serie4, "4ª SÉRIE"},
            {Serie5, "5ª SÉRIE"}, {Serie6, "6ª SÉRIE"}, {Serie7, "7ª SÉRIE"}, {Serie8, "8ª SÉRIE"},
            {Ano1, "1º ANO"}, {Ano2, "2º ANO"}, {Ano3, "3º ANO"}, {Ano4, "4º ANO"},
            {Ano5, "5º ANO"}, {Ano6, "6º ANO"}, {Ano7, "7º ANO"}, {Ano8, "8º ANO"},
            {Ano9, "9º ANO"},
            {EjaPresencialIniciais, "PRESENCIAL - ANOS INICIAIS"},
            {EjaPresencialFinais, "PRESENCIAL - ANOS FINAIS"},
            {EjaSemiPresencialIniciais, "SEMI PRESENCIAL - ANOS INICIAIS"},
            {EjaSemiPresencialFinais, "SEMI PRESENCIAL - ANOS FINAIS"},
            {Concomitante, "CONCOMITANTE"},
            {Subsequente, "SUBSEQUENTE"},
            {SerieEtapaAEE, "AEE"},
            {SerieEtapaAtividadeComplementar, "ATIVIDADE COMPLEMENTAR"},
        };
    }();
    return tabela;
}
}  // namespace

// The value list has gaps, so a range check would not do: 42 lies between Ano9 and
// EjaPresencialIniciais but gives 0.
int ToCodigo(Valores valor) { return Tabela().Possui(valor) ? int(valor) : 0; }

Valores CodigoToSerieEtapa(int codigo) { return Valores(Tabela().ValorDoCodigo(codigo, SemSerieEtapa)); }

QString ToStr(Valores valor) { return Tabela().Texto(valor); }

QString CodigoToStr(int codigo) { return Tabela().Texto(codigo); }

Valores StrToSerieEtapa(const QString& texto) { return Valores(TabelaInequivoca().Valor(texto, SemSerieEtapa)); }

Valores StrToSerieEtapaPorEtapa(const QString& texto, int etapa)
{
    // The texts below are in capitals, so the input is upper-cased once before the comparisons.
    const QString t = Texto::MaiusculaAZ(texto);
    // Decodes the literal as UTF-8, which Ç, Ã and similar letters need to compare equal. Whole
    // texts are compared, so "MULTI" does not catch "MULTIETAPA" and the order of the tests is
    // free.
    auto igual = [&t](const char* outro) { return t == QString::fromUtf8(outro); };
    if (igual("UNIFICADA (0 A 5 ANOS)"))
        return Unificada;
    // Course stage 4 gives 12 and stage 5 gives 22; with any other stage the text stays undecided
    // and gives 0.
    if (igual("MULTI"))
        return etapa == 4 ? MultiSeries : etapa == 5 ? MultiAnos : SemSerieEtapa;
    if (igual("CORREÇÃO DE FLUXO"))
        return etapa == 4 ? CorrecaoFluxoSeries : etapa == 5 ? CorrecaoFluxoAnos : SemSerieEtapa;
    if (igual("MULTIETAPA"))
        return Multietapa;
    if (igual("PRESENCIAL - ANOS INICIAIS E ANOS FINAIS"))
        return EjaPresencialIniciaisFinais;
    if (igual("SEMI PRESENCIAL - ANOS INICIAIS E ANOS FINAIS"))
        return EjaSemiPresencialIniciaisFinais;
    if (igual("MISTA - CONCOMITANTE E SUBSEQUENTE"))
        return MistaConcomitanteSubsequente;
    // An unambiguous text such as "1º ANO" also ends here with 0, which tells the caller to go on
    // to StrToSerieEtapa.
    return SemSerieEtapa;
}

QStringList ListaEducacaoInfantil() { return Tabela().Lista({Creche, PreEscola}); }

QStringList ListaFundamentalSeries()
{
    return Tabela().Lista({Serie1, Serie2, Serie3, Serie4, Serie5, Serie6, Serie7, Serie8, CorrecaoFluxoSeries});
}

QStringList ListaFundamentalAnos()
{
    // Ano9 has code 41, away from the other years, so it follows CorrecaoFluxoAnos (23) instead of
    // Ano8.
    return Tabela().Lista({Ano1, Ano2, Ano3, Ano4, Ano5, Ano6, Ano7, Ano8, CorrecaoFluxoAnos, Ano9});
}

QStringList ListaEjaPresencial() { return Tabela().Lista({EjaPresencialIniciais, EjaPresencialFinais}); }

QStringList ListaEjaSemiPresencial() { return Tabela().Lista({EjaSemiPresencialIniciais, EjaSemiPresencialFinais}); }

QStringList ListaEducacaoProfissional() { return Tabela().Lista({Concomitante, Subsequente}); }

QStringList ListaMulti(int serieEtapa, int etapa)
{
    // The cases are course stage codes; serieEtapa matters only for 11.
    switch (etapa) {
    case 1:
    case 2:
        return Tabela().Lista({Unificada});
    case 4:
        // Both texts recur under stage 5, so a choice from this list must be mapped back with the
        // same etapa.
        return Tabela().Lista({MultiSeries, CorrecaoFluxoSeries});
    case 5:
        return Tabela().Lista({MultiAnos, CorrecaoFluxoAnos});
    case 10:
        return Tabela().Lista({MistaConcomitanteSubsequente});
    case 11:
        // Keeps the class within its own form of attendance: 43 or 44 offers 43, 44 and the
        // combined 51, while 46 or 47 offers 46, 47 and 58.
        if (serieEtapa == EjaPresencialIniciais || serieEtapa == EjaPresencialFinais)
            return Tabela().Lista({EjaPresencialIniciais, EjaPresencialFinais, EjaPresencialIniciaisFinais});
        if (serieEtapa == EjaSemiPresencialIniciais || serieEtapa == EjaSemiPresencialFinais)
            return Tabela().Lista(
                {EjaSemiPresencialIniciais, EjaSemiPresencialFinais, EjaSemiPresencialIniciaisFinais});
        return {};
    case 14:
        return Tabela().Lista({Multietapa});
    default:
        return {};
    }
}

}  // namespace EnSerieEtapa

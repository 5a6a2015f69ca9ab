/*
 * Keeps the supply items of a school in one table and answers lookups by scanning it in order.
 * Value lookups go through LinhaDe, while text lookups and lists compare the group as well,
 * because the same text can stand for different values. The group functions return the texts that
 * callers pass back in, so these must stay equal to the group column.
 */
#include "EnumAbastecimentoEscola.h"

#include "ClsTexto.h"

#include <array>

namespace EnAbastecimentoEscola {

namespace {

// The pointers refer to string literals, which last for the whole run, so a row owns nothing.
struct Linha {
    Valores valor;
    const char* grupo;
    const char* texto;
};

// The size must follow the rows: a 23rd row does not compile until it grows, while a removed row
// would leave a zero-filled one with null texts.
constexpr std::array<Linha, 22> kTabela{{
    {AguaRedePublica, "AGUA", "REDE PÚBLICA"},
    {AguaPocoArtesiano, "AGUA", "POÇO ARTESIANO"},
    {AguaCacimba, "AGUA", "CACIMBA / CISTERNA / POÇO"},
    {AguaFonteRio, "AGUA", "FONTE / RIO / IGARAPÉ / RIACHO / CÓRREGO"},
    {AguaInexistente, "AGUA", "NÃO HÁ ABASTECIMENTO DE ÁGUA"},
    {EnergiaRedePublica, "ENERGIA", "REDE PÚBLICA"},
    {EnergiaGerador, "ENERGIA", "GERADOR MOVIDO A COMBUSTÍVEL FÓSSIL"},
    {EnergiaRenovavel, "ENERGIA",
     "FONTES DE ENERGIA RENOVÁVEIS OU ALTERNATIVAS (GERADOR A BIOCOMBUSTÍVEL E/OU BIODIGESTORES, EÓLICA, SOLAR, "
     "OUTRAS)"},
    {EnergiaInexistente, "ENERGIA", "NÃO HÁ ENERGIA ELÉTRICA"},
    {EsgotoRedePublica, "ESGOTO", "REDE PÚBLICA"},
    {EsgotoFossaSeptica, "ESGOTO", "FOSSA SÉPTICA"},
    {EsgotoFossaComum, "ESGOTO", "FOSSA RUDIMENTAR / COMUM"},
    {EsgotoInexistente, "ESGOTO", "NÃO HÁ ESGOTAMENTO SANITÁRIO"},
    {LixoColeta, "DESTINAÇÃO LIXO", "SERVIÇO DE COLETA"},
    {LixoQueima, "DESTINAÇÃO LIXO", "QUEIMA"},
    {LixoEnterra, "DESTINAÇÃO LIXO", "ENTERRA"},
    {LixoDestinacaoLicenciada, "DESTINAÇÃO LIXO", "LEVA A UMA DESTINAÇÃO FINAL LICENCIADA PELO PODER PÚBLICO"},
    {LixoOutraArea, "DESTINAÇÃO LIXO", "DESCARTA EM OUTRA ÁREA"},
    {TratamentoSeparacao, "TRATAMENTO LIXO", "SEPARAÇÃO DO LIXO / RESÍDUOS"},
    {TratamentoReaproveitamento, "TRATAMENTO LIXO", "REAPROVEITAMENTO / REUTILIZAÇÃO"},
    {TratamentoReciclagem, "TRATAMENTO LIXO", "RECICLAGEM"},
    {TratamentoNenhum, "TRATAMENTO LIXO", "NÃO FAZ TRATAMENTO"},
}};

// Points into the static table, so the result must not be freed; NenhumAbastecimento has no row
// and gives null.
const Linha* LinhaDe(Valores valor)
{
    for (const Linha& linha : kTabela)
        if (linha.valor == valor)
            return &linha;
    return nullptr;
}

}  // namespace

QString GrupoAgua() { return QStringLiteral("AGUA"); }
QString GrupoEnergia() { return QStringLiteral("ENERGIA"); }
QString GrupoEsgoto() { return QStringLiteral("ESGOTO"); }
QString GrupoDestinacaoLixo() { return QString::fromUtf8("DESTINAÇÃO LIXO"); }
QString GrupoTratamentoLixo() { return QStringLiteral("TRATAMENTO LIXO"); }

QString ToStr(Valores valor)
{
    const Linha* linha = LinhaDe(valor);
    return linha ? QString::fromUtf8(linha->texto) : QString();
}

QString Grupo(Valores valor)
{
    const Linha* linha = LinhaDe(valor);
    return linha ? QString::fromUtf8(linha->grupo) : QString();
}

Valores StrToAbastecimentoEscola(const QString& texto, const QString& grupo)
{
    if (texto.isEmpty())
        return NenhumAbastecimento;
    // Only a to z are raised, so accented letters must already be capitals: "Rede PÚBLICA" in
    // "ESGOTO" gives 10, but "Rede pública" gives 0.
    const QString chave = Texto::MaiusculaAZ(texto);
    for (const Linha& linha : kTabela)
        if (QString::fromUtf8(linha.grupo) == grupo && Texto::MaiusculaAZ(QString::fromUtf8(linha.texto)) == chave)
            return linha.valor;
    return NenhumAbastecimento;
}

int ToCodigo(Valores valor) { return int(valor); }

QStringList Lista(const QString& grupo)
{
    QStringList textos;
    // For "ESGOTO" the texts of 10 to 13 come out, so a position in the list is not the value.
    for (const Linha& linha : kTabela)
        if (QString::fromUtf8(linha.grupo) == grupo)
            textos << QString::fromUtf8(linha.texto);
    return textos;
}

}  // namespace EnAbastecimentoEscola

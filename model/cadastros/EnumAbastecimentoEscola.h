#pragma once
// EnAbastecimentoEscola: water, energy, sewage and waste items of a school
// (census item: the value is the item code). The 22 values fall into five
// groups, each named by a group text that is also the Tipo of a school supply
// item: "AGUA" 1-5, "ENERGIA" 6-9, "ESGOTO" 10-13, "DESTINAÇÃO LIXO" 14-18,
// "TRATAMENTO LIXO" 19-22. One text ("REDE PÚBLICA") may stand in several
// groups, with a different value in each.
#include <QStringList>

namespace EnAbastecimentoEscola {

enum Valores : quint8 {
    NenhumAbastecimento = 0,
    AguaRedePublica = 1,
    AguaPocoArtesiano = 2,
    AguaCacimba = 3,
    AguaFonteRio = 4,
    AguaInexistente = 5,
    EnergiaRedePublica = 6,
    EnergiaGerador = 7,
    EnergiaRenovavel = 8,
    EnergiaInexistente = 9,
    EsgotoRedePublica = 10,
    EsgotoFossaSeptica = 11,
    EsgotoFossaComum = 12,
    EsgotoInexistente = 13,
    LixoColeta = 14,
    LixoQueima = 15,
    LixoEnterra = 16,
    LixoDestinacaoLicenciada = 17,
    LixoOutraArea = 18,
    TratamentoSeparacao = 19,
    TratamentoReaproveitamento = 20,
    TratamentoReciclagem = 21,
    TratamentoNenhum = 22,
};

// The group texts, exactly as the school's supply items carry them.
QString GrupoAgua();            // "AGUA"
QString GrupoEnergia();         // "ENERGIA"
QString GrupoEsgoto();          // "ESGOTO"
QString GrupoDestinacaoLixo();  // "DESTINAÇÃO LIXO"
QString GrupoTratamentoLixo();  // "TRATAMENTO LIXO"

// Empty for 0 and any value above 22.
QString ToStr(Valores valor);
// The group text of the value; empty for 0 and any value above 22.
QString Grupo(Valores valor);
// The empty text gives 0; otherwise the first value whose text equals the
// given one (a-to-z upper-casing) and whose group equals the group text
// exactly (letter case counts); 0 when none does.
Valores StrToAbastecimentoEscola(const QString& texto, const QString& grupo);
// The census code: the value itself.
int ToCodigo(Valores valor);
// The texts of the group in table order; empty for an unknown group text.
QStringList Lista(const QString& grupo);

}  // namespace EnAbastecimentoEscola

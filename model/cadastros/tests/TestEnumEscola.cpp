// The school census enumerations.
#include "EnumAbastecimentoEscola.h"
#include "EnumAcessibilidade.h"
#include "EnumAcessoCargoGestor.h"
#include "EnumAcessoInternet.h"
#include "EnumCategoriaPrivada.h"
#include "EnumConselhoAutorizacao.h"
#include "EnumConvenioPoderPublico.h"
#include "EnumCredencialPublica.h"
#include "EnumDependenciaAdministrativa.h"
#include "EnumEquipamentoInternet.h"
#include "EnumFormaEnsino.h"
#include "EnumInternetBandaLarga.h"
#include "EnumItensEscola.h"
#include "EnumLinguaEnsino.h"
#include "EnumLocalFuncionamentoEscola.h"
#include "EnumLocalizacaoDiferenciadaEscola.h"
#include "EnumMaterialCultural.h"
#include "EnumOcupacaoPredioEscola.h"
#include "EnumOrgaoColegiado.h"
#include "EnumOrgaoPublico.h"
#include "EnumPredioCompartilhado.h"
#include "EnumProjetoPedagogico.h"
#include "EnumRedeLocal.h"
#include "EnumReservaCota.h"
#include "EnumSituacaoEscola.h"
#include "EnumUnidadeOfertanteES.h"
#include "TabelaEnum.h"

using namespace TabelaEnum;

// For each enumeration the texts, the census codes, the fallback for unknown codes and the list
// offered to the user are checked separately, because the fallback and the empty list entry differ
// between enumerations.
TEST(EnumEscola, SituacaoDependenciaCategoria)
{
    // Each row pairs a value with its text. The values 0 and 4 lie on either side of the named
    // states 1 to 3 and have no text.
    VerificarTextos(EnSituacaoEscola::ToStr, EnSituacaoEscola::StrToSituacaoEscola,
                    {{0, ""}, {1, "EM ATIVIDADE"}, {2, "PARALISADA"}, {3, "EXTINTA"}, {4, ""}});
    VerificarCodigos(EnSituacaoEscola::ToCodigo, EnSituacaoEscola::CodigoToSituacaoEscola,
                     {{1, ""}, {2, ""}, {3, ""}});
    // A number outside the named states is not passed through as its own code: 4 becomes 0.
    EXPECT_EQ(EnSituacaoEscola::ToCodigo(EnSituacaoEscola::Valores(4)), 0);
    // The second argument is the value expected for every code in the braces, so the unknown codes
    // 0 and 4 both end at 0.
    VerificarPadraoCodigo(EnSituacaoEscola::CodigoToSituacaoEscola, 0, {0, 4});
    // The empty first entry makes a position in the list equal to the value: index 1 is "EM
    // ATIVIDADE", which is value 1. Removing it would shift all of them by one.
    EXPECT_EQ(EnSituacaoEscola::Lista(), Textos({"", "EM ATIVIDADE", "PARALISADA", "EXTINTA"}));

    VerificarTextos(EnDependenciaAdministrativa::ToStr, EnDependenciaAdministrativa::StrToDependenciaAdministrativa,
                    {{1, "FEDERAL"}, {2, "ESTADUAL"}, {3, "MUNICIPAL"}, {4, "PRIVADA"}, {5, ""}});
    VerificarCodigos(EnDependenciaAdministrativa::ToCodigo,
                     EnDependenciaAdministrativa::CodigoToDependenciaAdministrativa,
                     {{1, ""}, {2, ""}, {3, ""}, {4, ""}});
    // The last dependency is 4, so 5 is the first number past the end and gives code 0.
    EXPECT_EQ(EnDependenciaAdministrativa::ToCodigo(EnDependenciaAdministrativa::Valores(5)), 0);
    // An empty text selects no dependency, in line with the empty first entry of the list below.
    EXPECT_EQ(EnDependenciaAdministrativa::StrToDependenciaAdministrativa(QString()), 0);
    EXPECT_EQ(EnDependenciaAdministrativa::Lista(), Textos({"", "FEDERAL", "ESTADUAL", "MUNICIPAL", "PRIVADA"}));

    VerificarTextos(EnCategoriaPrivada::ToStr, EnCategoriaPrivada::StrToCategoriaPrivada,
                    {{1, "PARTICULAR"}, {2, "COMUNITÁRIA"}, {3, "CONFESSIONAL"}, {4, "FILANTRÓPICA"}, {0, ""}});
    VerificarCodigos(EnCategoriaPrivada::ToCodigo, EnCategoriaPrivada::CodigoToCategoriaPrivada,
                     {{1, ""}, {2, ""}, {3, ""}, {4, ""}});
    // Here -1 is just another unknown code and gives 0. The enumerations with a "not informed"
    // value treat it differently.
    VerificarPadraoCodigo(EnCategoriaPrivada::CodigoToCategoriaPrivada, 0, {5, -1});
    EXPECT_EQ(EnCategoriaPrivada::Lista().first(), QString());
    // Five entries are the empty one and the four categories.
    EXPECT_EQ(EnCategoriaPrivada::Lista().size(), 5);
}

TEST(EnumEscola, ConselhoConvenioAcessoOcupacao)
{
    // The three texts and values match those of the administrative dependency, but there is no
    // fourth "PRIVADA".
    VerificarTextos(EnConselhoAutorizacao::ToStr, EnConselhoAutorizacao::StrToConselhoAutorizacao,
                    {{1, "FEDERAL"}, {2, "ESTADUAL"}, {3, "MUNICIPAL"}});
    VerificarCodigos(EnConselhoAutorizacao::ToCodigo, EnConselhoAutorizacao::CodigoToConselhoAutorizacao,
                     {{1, ""}, {2, ""}, {3, ""}});
    // Unlike the administrative dependency, no empty entry.
    EXPECT_EQ(EnConselhoAutorizacao::Lista(), Textos({"FEDERAL", "ESTADUAL", "MUNICIPAL"}));

    VerificarTextos(EnConvenioPoderPublico::ToStr, EnConvenioPoderPublico::StrToConvenioPoderPublico,
                    {{0, ""}, {1, "ESTADUAL"}, {2, "MUNICIPAL"}, {3, "ESTADUAL E MUNICIPAL"}});
    VerificarCodigos(EnConvenioPoderPublico::ToCodigo, EnConvenioPoderPublico::CodigoToConvenioPoderPublico,
                     {{1, ""}, {2, ""}, {3, ""}});
    // The combined agreement is a value of its own, 3, so the codes end there and 4 falls back to
    // 0.
    VerificarPadraoCodigo(EnConvenioPoderPublico::CodigoToConvenioPoderPublico, 0, {0, 4});
    EXPECT_EQ(EnConvenioPoderPublico::Lista(), Textos({"", "ESTADUAL", "MUNICIPAL", "ESTADUAL E MUNICIPAL"}));

    // The texts are compared whole, with slashes, brackets and accents, so a change in wording
    // here must be made in the enumeration as well.
    VerificarTextos(EnAcessoCargoGestor::ToStr, EnAcessoCargoGestor::StrToAcessoCargoGestor,
                    {{1, "SER PROPRIETÁRIO(A) OU SÓCIO(A)-PROPRIETÁRIO(A) DA ESCOLA"},
                     {2, "EXCLUSIVAMENTE POR INDICAÇÃO/ESCOLHA DA GESTÃO"},
                     {3, "PROCESSO SELETIVO QUALIFICADO E ESCOLHA/NOMEAÇÃO DA GESTÃO"},
                     {4, "CONCURSO PÚBLICO ESPECÍFICO PARA O CARGO DE GESTOR ESCOLAR"},
                     {5, "EXCLUSIVAMENTE POR PROCESSO ELEITORAL COM A PARTICIPAÇÃO DA COMUNIDADE ESCOLAR"},
                     {6, "PROCESSO SELETIVO QUALIFICADO E ELEIÇÃO COM A PARTICIPAÇÃO DA COMUNIDADE ESCOLAR"},
                     {7, "OUTROS"},
                     {8, ""}});
    // Only the first, a middle and the last code are sampled. The codes just outside, 0 and 8,
    // follow in the fallback check.
    VerificarCodigos(EnAcessoCargoGestor::ToCodigo, EnAcessoCargoGestor::CodigoToAcessoCargoGestor,
                     {{1, ""}, {4, ""}, {7, ""}});
    VerificarPadraoCodigo(EnAcessoCargoGestor::CodigoToAcessoCargoGestor, 0, {0, 8});
    // Eight entries are the seven texts and the empty one at the front.
    EXPECT_EQ(EnAcessoCargoGestor::Lista().size(), 8);
    EXPECT_EQ(EnAcessoCargoGestor::Lista().first(), QString());

    VerificarTextos(EnOcupacaoPredioEscola::ToStr, EnOcupacaoPredioEscola::StrToOcupacaoPredioEscola,
                    {{0, ""}, {1, "PRÓPRIO"}, {2, "ALUGADO"}, {3, "CEDIDO"}});
    VerificarCodigos(EnOcupacaoPredioEscola::ToCodigo, EnOcupacaoPredioEscola::CodigoToOcupacaoPredioEscola,
                     {{1, ""}, {2, ""}, {3, ""}});
    VerificarPadraoCodigo(EnOcupacaoPredioEscola::CodigoToOcupacaoPredioEscola, 0, {4});
    // As with the school situation, the empty entry keeps index and value equal, so "CEDIDO" is
    // both index 3 and value 3.
    EXPECT_EQ(EnOcupacaoPredioEscola::Lista(), Textos({"", "PRÓPRIO", "ALUGADO", "CEDIDO"}));
}

// In these enumerations 0 often means "NÃO", so it cannot also stand for a missing answer. The
// distinction must survive the conversion from text to value and from value to code.
TEST(EnumEscola, RespostasQuePodemFicarSemResposta)
{
    // -1 (the byte 255) is "not informed", 0 is an answer.
    VerificarTextos(EnCredencialPublica::ToStr, EnCredencialPublica::StrToCredencialPublica,
                    {{0, "NÃO"}, {1, "SIM"}, {2, "EM TRAMITAÇÃO"}, {255, ""}});
    // The third field of the last row is the expected code: the stored value 255 goes out as -1,
    // not as 255.
    VerificarCodigos(EnCredencialPublica::ToCodigo, EnCredencialPublica::CodigoToCredencialPublica,
                     {{0, ""}, {1, ""}, {2, ""}, {255, "", -1}});
    // A blank text must not turn into "NÃO", which would record an answer nobody gave.
    EXPECT_EQ(EnCredencialPublica::StrToCredencialPublica(QString()), EnCredencialPublica::CredencialNaoInformada);
    // The full path of a blank answer: the empty text becomes the value 255, and that becomes code
    // -1.
    EXPECT_EQ(EnCredencialPublica::ToCodigo(EnCredencialPublica::StrToCredencialPublica(QString())), -1);
    // Both unknown codes and -1 itself lead to "not informed", so an unexpected code is not read
    // as "NÃO".
    VerificarPadraoCodigo(EnCredencialPublica::CodigoToCredencialPublica, 255, {5, 3, -1});
    // Lower-case "não" is not recognised although "NÃO" is. This fits an upper-casing that covers
    // only a to z: it gives "NãO", which still differs in the accented letter.
    VerificarPadraoTexto(EnCredencialPublica::StrToCredencialPublica, 255, {"TALVEZ", "não"});
    // The empty entry stands for 255 here, so index and value no longer agree: "NÃO" is index 1
    // but value 0. A position in this list must not be cast to a value.
    EXPECT_EQ(EnCredencialPublica::Lista(), Textos({"", "NÃO", "SIM", "EM TRAMITAÇÃO"}));

    VerificarTextos(EnPredioCompartilhado::ToStr, EnPredioCompartilhado::StrToPredioCompartilhado,
                    {{0, "NÃO"}, {1, "SIM"}, {255, ""}});
    VerificarCodigos(EnPredioCompartilhado::ToCodigo, EnPredioCompartilhado::CodigoToPredioCompartilhado,
                     {{0, ""}, {1, ""}, {255, "", -1}});
    // Code 2 is an answer for the public credential but unknown here, where only 0 and 1 exist.
    VerificarPadraoCodigo(EnPredioCompartilhado::CodigoToPredioCompartilhado, 255, {2});
    EXPECT_EQ(EnPredioCompartilhado::StrToPredioCompartilhado(QString()), EnPredioCompartilhado::NaoInformado);
    EXPECT_EQ(EnPredioCompartilhado::Lista(), Textos({"", "NÃO", "SIM"}));

    VerificarTextos(EnInternetBandaLarga::ToStr, EnInternetBandaLarga::StrToInternetBandaLarga,
                    {{0, "NÃO"}, {1, "SIM"}, {255, ""}});
    VerificarCodigos(EnInternetBandaLarga::ToCodigo, EnInternetBandaLarga::CodigoToInternetBandaLarga,
                     {{0, ""}, {1, ""}, {255, "", -1}});
    VerificarPadraoCodigo(EnInternetBandaLarga::CodigoToInternetBandaLarga, 255, {2, -1});
    EXPECT_EQ(EnInternetBandaLarga::Lista(), Textos({"", "NÃO", "SIM"}));

    // This enumeration has a third answer, 2, besides the missing one, so the first unknown code
    // is 3.
    VerificarCodigos(EnProjetoPedagogico::ToCodigo, EnProjetoPedagogico::CodigoToProjetoPedagogico,
                     {{0, ""}, {1, ""}, {2, ""}, {255, "", -1}});
    VerificarPadraoCodigo(EnProjetoPedagogico::CodigoToProjetoPedagogico, 255, {3, -1});

    VerificarCodigos(EnUnidadeOfertanteES::ToCodigo, EnUnidadeOfertanteES::CodigoToUnidadeOfertanteES,
                     {{0, ""}, {1, ""}, {2, ""}});
    // There is no "not informed" value here. Both 3 and -1 become 0, which is also a listed value,
    // so after the conversion a missing answer cannot be told from a real 0.
    VerificarPadraoCodigo(EnUnidadeOfertanteES::CodigoToUnidadeOfertanteES, 0, {3, -1});
    // The same fallback applies in the other direction: the undefined value 7 gives code 0.
    EXPECT_EQ(EnUnidadeOfertanteES::ToCodigo(EnUnidadeOfertanteES::Valores(7)), 0);
}

TEST(EnumEscola, LocalizacaoDiferenciadaLinguaLocal)
{
    // The values have a gap: 1, 2 and 3 are followed by 7. Value 4 has no text although it lies
    // below the highest value.
    VerificarTextos(EnLocalizacaoDiferenciadaEscola::ToStr,
                    EnLocalizacaoDiferenciadaEscola::StrToLocalizacaoDiferenciadaEscola,
                    {{1, "ÁREA DE ASSENTAMENTO"},
                     {2, "TERRA INDÍGENA"},
                     {3, "ÁREA ONDE SE LOCALIZA COMUNIDADES REMANESCENTES DE QUILOMBOS"},
                     {7, "A ESCOLA NÃO ESTÁ EM ÁREA DE LOCALIZAÇÃO DIFERENCIADA"},
                     {4, ""}});
    VerificarCodigos(EnLocalizacaoDiferenciadaEscola::ToCodigo,
                     EnLocalizacaoDiferenciadaEscola::CodigoToLocalizacaoDiferenciadaEscola,
                     {{1, ""}, {2, ""}, {3, ""}, {7, ""}});
    // Code 4 falls in the gap and must be refused like 0, so a plain range check from 1 to 7 would
    // not be enough.
    VerificarPadraoCodigo(EnLocalizacaoDiferenciadaEscola::CodigoToLocalizacaoDiferenciadaEscola, 0, {0, 4});
    // There are four entries but the highest value is 7, so a position in this list cannot stand
    // for the value.
    EXPECT_EQ(EnLocalizacaoDiferenciadaEscola::Lista().size(), 4);

    EXPECT_EQ(EnLinguaEnsino::ToStr(EnLinguaEnsino::LinguaIndigena), U("LÍNGUA INDÍGENA"));
    EXPECT_EQ(EnLinguaEnsino::ToStr(EnLinguaEnsino::LinguaPortuguesa), U("LÍNGUA PORTUGUESA"));
    EXPECT_EQ(EnLinguaEnsino::ToCodigo(EnLinguaEnsino::LinguaIndigena), 1);
    EXPECT_EQ(EnLinguaEnsino::ToCodigo(EnLinguaEnsino::LinguaPortuguesa), 2);
    // The value and the code differ in this enumeration. Portuguese has code 2, yet the raw value
    // 2 gives 0, so LinguaPortuguesa is not the number 2. Casting a census code straight to
    // Valores would pick the wrong entry.
    EXPECT_EQ(EnLinguaEnsino::ToCodigo(EnLinguaEnsino::Valores(2)), 0);

    VerificarTextos(EnLocalFuncionamentoEscola::ToStr, EnLocalFuncionamentoEscola::StrToLocalFuncionamentoEscola,
                    {{1, "PRÉDIO ESCOLAR"},
                     {2, "SALA(S) EM OUTRA ESCOLA"},
                     {3, "GALPÃO/ RANCHO/ PAIOL/ BARRACÃO"},
                     {4, "UNIDADE DE ATENDIMENTO SOCIOEDUCATIVA"},
                     {5, "UNIDADE PRISIONAL"},
                     {6, "OUTROS"},
                     {7, ""}});
    // Here 0 is checked as a code together with all six places, while 7, the first number past the
    // end, is left out.
    VerificarCodigos(EnLocalFuncionamentoEscola::ToCodigo,
                     EnLocalFuncionamentoEscola::CodigoToLocalFuncionamentoEscola,
                     {{0, ""}, {1, ""}, {2, ""}, {3, ""}, {4, ""}, {5, ""}, {6, ""}});

    // "No dependency" has a code of its own, 35, and is not sent as 0.
    EXPECT_EQ(EnDependenciaFisica::ToCodigo(EnDependenciaFisica::NenhumaDependencia), 35);
    // The argument is a plain number without a cast to Valores, and it comes back unchanged. The
    // equipment check below works the same way.
    EXPECT_EQ(EnMantenedoraEscolaPrivada::ToCodigo(4), 4);
    EXPECT_EQ(EnEquipamentosEscola::ToCodigo(12), 12);
}

// The census item sets: values 1..n, texts in order, Lista without an empty
// entry, census code = value, unknown texts 0.
template <class V>
void VerificarItens(QString (*toStr)(V), V (*strTo)(const QString&), int (*toCodigo)(V), QStringList (*lista)(),
                    const QStringList& textos)
{
    // The whole list is compared first, so a missing, extra or reordered entry shows up here
    // before the single values are checked.
    EXPECT_EQ(lista(), textos);
    // Values start at 1 and list positions at 0, hence the v - 1: the first text must belong to
    // value 1.
    for (int v = 1; v <= textos.size(); ++v) {
        SCOPED_TRACE(v);
        EXPECT_EQ(toStr(V(v)), textos[v - 1]);
        // Going back from the text only works if no text occurs twice in the enumeration, since a
        // repeated one could return just one of its values. The supply enumeration repeats a text
        // and therefore has its own test.
        EXPECT_EQ(int(strTo(textos[v - 1])), v);
        EXPECT_EQ(toCodigo(V(v)), v);
    }
    // The number just past the end must have no text. With nine texts this tests 10, so a value
    // added to the enumeration but not to the expected list is noticed.
    EXPECT_EQ(toStr(V(textos.size() + 1)), QString());
    EXPECT_EQ(toStr(V(0)), QString());
    // Unknown and empty texts both give 0, which is free to mean "nothing chosen" because the
    // items start at 1.
    EXPECT_EQ(int(strTo(U("NADA DISSO"))), 0);
    EXPECT_EQ(int(strTo(QString())), 0);
}

// The enumeration type is deduced from the three conversion functions, so mixing those of two
// enumerations does not compile. Lista does not carry the type, and a wrong one is only caught
// when the test runs.
TEST(EnumEscola, ItensDoCenso)
{
    // The order of the texts defines the expected values. "None of the listed resources" is an
    // ordinary item with value 9, separate from 0, which means that nothing was matched.
    VerificarItens(EnAcessibilidade::ToStr, EnAcessibilidade::StrToAcessibilidade, EnAcessibilidade::ToCodigo,
                   EnAcessibilidade::Lista,
                   Textos({"CORRIMÃO E GUARDA-CORPOS", "ELEVADOR", "PISOS TÁTEIS",
                           "PORTAS COM VÃO LIVRE DE NO MÍNIMO 80 CM", "RAMPAS", "SINALIZAÇÃO SONORA",
                           "SINALIZAÇÃO TÁTIL", "SINALIZAÇÃO VISUAL (PISO/PAREDES)",
                           "NENHUM DOS RECURSOS DE ACESSIBILIDADE LISTADOS"}));
    VerificarItens(EnAcessoInternet::ToStr, EnAcessoInternet::StrToAcessoInternet, EnAcessoInternet::ToCodigo,
                   EnAcessoInternet::Lista,
                   Textos({"PARA USO ADMINISTRATIVO", "PARA USO NO PROCESSO DE ENSINO E APRENDIZAGEM",
                           "PARA USO DOS ALUNO(A)S", "PARA USO DA COMUNIDADE", "NÃO POSSUI ACESSO À INTERNET"}));
    // There are two texts here, not three: the first two literals have no comma between them and
    // join into one. A comma added at that break would shift the values.
    VerificarItens(EnEquipamentoInternet::ToStr, EnEquipamentoInternet::StrToEquipamentoInternet,
                   EnEquipamentoInternet::ToCodigo, EnEquipamentoInternet::Lista,
                   Textos({"COMPUTADORES DE MESA, PORTÁTEIS E TABLETS DA ESCOLA (NO LABORATÓRIO DE INFORMÁTICA, "
                           "BIBLIOTECA, SALA DE AULA, ETC.)",
                           "DISPOSITIVOS PESSOAIS (COMPUTADORES PORTÁTEIS, CELULARES, TABLETS, ETC.)"}));
    VerificarItens(EnRedeLocal::ToStr, EnRedeLocal::StrToRedeLocal, EnRedeLocal::ToCodigo, EnRedeLocal::Lista,
                   Textos({"A CABO", "WIRELESS", "NÃO HÁ REDE LOCAL INTERLIGANDO COMPUTADORES"}));
    // Six texts, the last of them joined from two literals. The space before the break belongs to
    // the text.
    VerificarItens(EnFormaEnsino::ToStr, EnFormaEnsino::StrToFormaEnsino, EnFormaEnsino::ToCodigo,
                   EnFormaEnsino::Lista,
                   Textos({"SÉRIE/ANO (SÉRIES ANUAIS)", "PERÍODOS SEMESTRAIS", "CICLO(S) DO ENSINO FUNDAMENTAL",
                           "GRUPOS NÃO SERIADOS COM BASE NA IDADE OU COMPETÊNCIA (ART. 23 LDB)", "MÓDULOS",
                           "ALTERNÂNCIA REGULAR DE PERÍODOS DE ESTUDOS (PROPOSTA PEDAGÓGICA DE FORMAÇÃO POR "
                           "ALTERNÂNCIA: TEMPO-ESCOLA E TEMPO-COMUNIDADE)"}));
    // The last three texts begin alike and differ only at the end, so a comparison by prefix could
    // not tell the values 9, 10 and 11 apart.
    VerificarItens(EnMaterialCultural::ToStr, EnMaterialCultural::StrToMaterialCultural,
                   EnMaterialCultural::ToCodigo, EnMaterialCultural::Lista,
                   Textos({"ACERVO MULTIMÍDIA", "BRINQUEDOS PARA EDUCAÇÃO INFANTIL",
                           "CONJUNTO DE MATERIAIS CIENTÍFICOS", "EQUIPAMENTO PARA AMPLIFICAÇÃO E DIFUSÃO DE SOM/ÁUDIO",
                           "INSTRUMENTOS MUSICAIS PARA CONJUNTO, BANDA/FANFARRA E/OU AULAS DE MÚSICA",
                           "JOGOS EDUCATIVOS", "MATERIAIS PARA ATIVIDADES CULTURAIS E ARTÍSTICAS",
                           "MATERIAIS PARA PRÁTICA DESPORTIVA E RECREAÇÃO",
                           "MATERIAIS PEDAGÓGICOS PARA A EDUCAÇÃO ESCOLAR INDÍGENA",
                           "MATERIAIS PEDAGÓGICOS PARA A EDUCAÇÃO DAS RELAÇÕES ÉTNICOS RACIAIS",
                           "MATERIAIS PEDAGÓGICOS PARA A EDUCAÇÃO DO CAMPO"}));
    VerificarItens(EnReservaCota::ToStr, EnReservaCota::StrToReservaCota, EnReservaCota::ToCodigo,
                   EnReservaCota::Lista,
                   Textos({"AUTODECLARADO PRETO, PARDO OU INDÍGENA (PPI)", "CONDIÇÃO DE RENDA",
                           "ORIUNDO DE ESCOLA PÚBLICA", "PESSOA COM DEFICIÊNCIA (PCD)",
                           "OUTROS GRUPOS QUE NÃO OS LISTADOS",
                           "SEM RESERVAS DE VAGAS PARA SISTEMA DE COTAS (AMPLA CONCORRÊNCIA)"}));
    // "OUTROS" is value 5 and the text for no collegiate body is value 6, so the catch-all entry
    // is not the last one.
    VerificarItens(EnOrgaoColegiado::ToStr, EnOrgaoColegiado::StrToOrgaoColegiado, EnOrgaoColegiado::ToCodigo,
                   EnOrgaoColegiado::Lista,
                   Textos({"ASSOCIAÇÃO DE PAIS", "ASSOCIAÇÃO DE PAIS E MESTRES", "CONSELHO ESCOLAR",
                           "GRÊMIO ESTUDANTIL", "OUTROS", "NÃO HÁ ÓRGÃOS COLEGIADOS EM FUNCIONAMENTO"}));
    VerificarItens(EnOrgaoPublico::ToStr, EnOrgaoPublico::StrToOrgaoPublico, EnOrgaoPublico::ToCodigo,
                   EnOrgaoPublico::Lista,
                   Textos({"SECRETARIA DE EDUCAÇÃO/MINISTÉRIO DA EDUCAÇÃO",
                           "SECRETARIA DE SEGURANÇA PÚBLICA/FORÇAS ARMADAS/MILITAR",
                           "SECRETARIA DA SAÚDE/MINISTÉRIO DA SAÚDE", "OUTRO ÓRGÃO DA ADMINISTRAÇÃO PÚBLICA"}));
}

// These values are split into groups, and the same text may occur in several of them. A text
// therefore identifies a value only together with its group.
TEST(EnumEscola, AbastecimentoPorGrupo)
{
    using namespace EnAbastecimentoEscola;
    // This one text belongs to water, energy and sewage, and gives a different value in each.
    const QString rede = U("REDE PÚBLICA");
    EXPECT_EQ(StrToAbastecimentoEscola(rede, GrupoAgua()), AguaRedePublica);
    EXPECT_EQ(StrToAbastecimentoEscola(rede, GrupoEnergia()), EnergiaRedePublica);
    EXPECT_EQ(StrToAbastecimentoEscola(rede, GrupoEsgoto()), EsgotoRedePublica);
    // The text is known, but not in the waste disposal group, so the search must not fall back to
    // another group.
    EXPECT_EQ(StrToAbastecimentoEscola(rede, GrupoDestinacaoLixo()), NenhumAbastecimento);
    // The group is compared exactly; the text with the a-to-z upper-casing.
    EXPECT_EQ(StrToAbastecimentoEscola(rede, U("agua")), NenhumAbastecimento);
    // "queima" has only letters from a to z, so upper-casing turns it into "QUEIMA" and it
    // matches.
    EXPECT_EQ(StrToAbastecimentoEscola(U("queima"), GrupoDestinacaoLixo()), LixoQueima);
    EXPECT_EQ(StrToAbastecimentoEscola(QString(), GrupoAgua()), NenhumAbastecimento);
    // Three different values give the same text, so converting to text loses the group. Whoever
    // needs the value again must keep the group too.
    EXPECT_EQ(ToStr(AguaRedePublica), rede);
    EXPECT_EQ(ToStr(EnergiaRedePublica), rede);
    EXPECT_EQ(ToStr(EsgotoRedePublica), rede);
    EXPECT_EQ(ToStr(NenhumAbastecimento), QString());
    // The values end at 22, so 23 is the first one without a text.
    EXPECT_EQ(ToStr(Valores(23)), QString());
    EXPECT_EQ(Grupo(TratamentoReciclagem), U("TRATAMENTO LIXO"));
    EXPECT_EQ(Grupo(LixoOutraArea), U("DESTINAÇÃO LIXO"));
    // This is the highest value, and it sets the upper bound of the loop at the end of the test.
    EXPECT_EQ(ToCodigo(TratamentoNenhum), 22);

    EXPECT_EQ(Lista(GrupoAgua()).size(), 5);
    EXPECT_EQ(Lista(GrupoEnergia()).size(), 4);
    EXPECT_EQ(Lista(GrupoEsgoto()).size(), 4);
    EXPECT_EQ(Lista(GrupoDestinacaoLixo()),
              Textos({"SERVIÇO DE COLETA", "QUEIMA", "ENTERRA",
                      "LEVA A UMA DESTINAÇÃO FINAL LICENCIADA PELO PODER PÚBLICO", "DESCARTA EM OUTRA ÁREA"}));
    EXPECT_EQ(Lista(GrupoTratamentoLixo()).last(), U("NÃO FAZ TRATAMENTO"));
    // "LIXO" is part of two group names, but a partial name selects neither of them and gives an
    // empty list.
    EXPECT_TRUE(Lista(U("LIXO")).isEmpty());

    // Every value lies in exactly the group whose list holds its text.
    for (int v = 1; v <= 22; ++v) {
        SCOPED_TRACE(v);
        const auto valor = Valores(v);
        // The round trip needs the value's own group: AguaRedePublica becomes "REDE PÚBLICA", and
        // only the water group leads back to it. A wrong group or a text repeated within one group
        // would return another value.
        EXPECT_EQ(StrToAbastecimentoEscola(ToStr(valor), Grupo(valor)), valor);
        // This ties the list to the conversions, so a value cannot have a text and a group and yet
        // be absent from the choices of that group.
        EXPECT_TRUE(Lista(Grupo(valor)).contains(ToStr(valor)));
    }
}

// The person census enumerations and the staff enumerations.
#include "EnumCargoCenso.h"
#include "EnumCor.h"
#include "EnumEnsinoMedioCursado.h"
#include "EnumEscolaridade.h"
#include "EnumGrauCursoSuperior.h"
#include "EnumLocalizacao.h"
#include "EnumLocalizacaoDiferenciada.h"
#include "EnumModeloCertidao.h"
#include "EnumNacionalidade.h"
#include "EnumOutrosCursos.h"
#include "EnumPosGraduacao.h"
#include "EnumSexo.h"
#include "EnumTipoCargoEscola.h"
#include "EnumTipoCertidao.h"
#include "TabelaEnum.h"

using namespace TabelaEnum;

// Colour has two neutral values that must stay apart: 0 is the given answer NÃO DECLARADA, while
// 255 means that nothing was informed and has an empty text.
TEST(EnumPessoa, Cor)
{
    VerificarTextos(EnCor::ToStr, EnCor::StrToCor,
                    {{0, "NÃO DECLARADA"}, {1, "BRANCA"}, {2, "PRETA"}, {3, "PARDA"}, {4, "AMARELA"},
                     {5, "INDÍGENA"}, {255, ""}});
    // Only the 255 row names an explicit code, -1, which is also what an unknown value such as
    // Valores(9) gets below.
    VerificarCodigos(EnCor::ToCodigo, EnCor::CodigoToCor,
                     {{0, ""}, {1, ""}, {2, ""}, {3, ""}, {4, ""}, {5, ""}, {255, "", -1}});
    // A null text must give the not-informed value and not 0, because 0 is a real answer with its
    // own text.
    EXPECT_EQ(EnCor::StrToCor(QString()), EnCor::CorNaoInformada);
    // Only a to z are upper-cased: the lower-case Í does not match.
    VerificarPadraoTexto(EnCor::StrToCor, 255, {"indígena", "VERDE"});
    EXPECT_EQ(EnCor::StrToCor(U("parda")), EnCor::CorParda);
    // Code -1 closes the round trip of the not-informed value, which goes out as -1 and comes back
    // as 255; 6 is the first number past the last colour.
    VerificarPadraoCodigo(EnCor::CodigoToCor, 255, {-1, 6, 255});
    EXPECT_EQ(EnCor::ToCodigo(EnCor::Valores(9)), -1);
    // The list holds the six real answers in value order, so an index equals its colour value; the
    // not-informed value has no entry.
    EXPECT_EQ(EnCor::Lista(), Textos({"NÃO DECLARADA", "BRANCA", "PRETA", "PARDA", "AMARELA", "INDÍGENA"}));
}

// Here 0 is the neutral value and is left out of the list, so a list index is one below its value:
// MASCULINO is value 1 at index 0.
TEST(EnumPessoa, Sexo)
{
    VerificarTextos(EnSexo::ToStr, EnSexo::StrToSexo, {{0, ""}, {1, "MASCULINO"}, {2, "FEMININO"}});
    VerificarCodigos(EnSexo::ToCodigo, EnSexo::CodigoToSexo, {{1, ""}, {2, ""}});
    EXPECT_EQ(EnSexo::StrToSexo(U("masculino")), EnSexo::SexoMasculino);
    // An abbreviation is not enough: M falls back to 0 because the whole text has to match.
    VerificarPadraoTexto(EnSexo::StrToSexo, 0, {"", "M"});
    VerificarPadraoCodigo(EnSexo::CodigoToSexo, 0, {0, 3, -1});
    // A value outside the enumeration becomes code 0 here, unlike the -1 that the colour table
    // returns in the same case.
    EXPECT_EQ(EnSexo::ToCodigo(EnSexo::Valores(3)), 0);
    EXPECT_EQ(EnSexo::Lista(), Textos({"MASCULINO", "FEMININO"}));
}

// The values have a gap and do not rise with the level: ENSINO MÉDIO is 7 and ENSINO SUPERIOR is
// 6. Code that sorts or compares levels by number would put these two in the wrong order.
TEST(EnumPessoa, Escolaridade)
{
    VerificarTextos(EnEscolaridade::ToStr, EnEscolaridade::StrToEscolaridade,
                    {{1, "NÃO CONCLUIU O ENSINO FUNDAMENTAL"}, {2, "ENSINO FUNDAMENTAL"}, {7, "ENSINO MÉDIO"},
                     {6, "ENSINO SUPERIOR"}, {3, ""}});
    VerificarCodigos(EnEscolaridade::ToCodigo, EnEscolaridade::CodigoToEscolaridade,
                     {{0, ""}, {1, ""}, {2, ""}, {6, ""}, {7, ""}});
    // Codes 3, 4 and 5 are the gap and 8 is the first past the end; each must fall back to 0
    // instead of being cast to a value without a name.
    VerificarPadraoCodigo(EnEscolaridade::CodigoToEscolaridade, 0, {3, 4, 5, 8});
    // The lower-case é alone makes this text fail, since the other letters are folded to capitals.
    VerificarPadraoTexto(EnEscolaridade::StrToEscolaridade, 0, {"", "ensino médio"});
    // The list follows the order of schooling and not of the values, 7 standing before 6, so an
    // index cannot serve as a value.
    EXPECT_EQ(EnEscolaridade::Lista(), Textos({"NÃO CONCLUIU O ENSINO FUNDAMENTAL", "ENSINO FUNDAMENTAL",
                                               "ENSINO MÉDIO", "ENSINO SUPERIOR"}));
}

// Certificate type and certificate model share one shape: 0 is none, with an empty text, and both
// lists begin with that empty entry. An index therefore equals its value, and index 2 is CASAMENTO
// in one and MODELO NOVO in the other.
TEST(EnumPessoa, CertidaoTipoEModelo)
{
    VerificarTextos(EnTipoCertidao::ToStr, EnTipoCertidao::StrToTipoCertidao,
                    {{0, ""}, {1, "NASCIMENTO"}, {2, "CASAMENTO"}});
    VerificarCodigos(EnTipoCertidao::ToCodigo, EnTipoCertidao::CodigoToTipoCertidao, {{0, ""}, {1, ""}, {2, ""}});
    EXPECT_EQ(EnTipoCertidao::StrToTipoCertidao(QString()), EnTipoCertidao::NenhumTipoCertidao);
    VerificarPadraoCodigo(EnTipoCertidao::CodigoToTipoCertidao, 0, {3, -1});
    EXPECT_EQ(EnTipoCertidao::ToCodigo(EnTipoCertidao::Valores(5)), 0);
    EXPECT_EQ(EnTipoCertidao::Lista(), Textos({"", "NASCIMENTO", "CASAMENTO"}));

    VerificarTextos(EnModeloCertidao::ToStr, EnModeloCertidao::StrToModeloCertidao,
                    {{0, ""}, {1, "MODELO ANTIGO"}, {2, "MODELO NOVO"}});
    VerificarCodigos(EnModeloCertidao::ToCodigo, EnModeloCertidao::CodigoToModeloCertidao,
                     {{0, ""}, {1, ""}, {2, ""}});
    EXPECT_EQ(EnModeloCertidao::StrToModeloCertidao(QString()), EnModeloCertidao::NenhumModeloCertidao);
    // Both model names begin with this word, so it must not be taken for either of them.
    VerificarPadraoTexto(EnModeloCertidao::StrToModeloCertidao, 0, {"MODELO"});
    EXPECT_EQ(EnModeloCertidao::Lista(), Textos({"", "MODELO ANTIGO", "MODELO NOVO"}));
}

// The two location tables write their neutral value differently: no zone is code -1, while no
// differentiated location is code 0. Sharing one conversion between them would break one of the
// two.
TEST(EnumPessoa, LocalizacaoELocalizacaoDiferenciada)
{
    VerificarTextos(EnLocalizacao::ToStr, EnLocalizacao::StrToLocalizacao, {{0, ""}, {1, "URBANA"}, {2, "RURAL"}});
    VerificarCodigos(EnLocalizacao::ToCodigo, EnLocalizacao::CodigoToLocalizacao, {{1, ""}, {2, ""}});
    // No zone is code -1; code -1 is no zone.
    EXPECT_EQ(EnLocalizacao::ToCodigo(EnLocalizacao::NenhumaLocalizacao), -1);
    EXPECT_EQ(EnLocalizacao::CodigoToLocalizacao(-1), EnLocalizacao::NenhumaLocalizacao);
    // SUBURBANA contains URBANA, so this also rules out a substring match.
    VerificarPadraoTexto(EnLocalizacao::StrToLocalizacao, 0, {"", "SUBURBANA"});
    EXPECT_EQ(EnLocalizacao::Lista(), Textos({"", "URBANA", "RURAL"}));

    // The values stop at 3 and resume at 7; value 4 lies in the gap and has an empty text.
    VerificarTextos(EnLocalizacaoDiferenciada::ToStr, EnLocalizacaoDiferenciada::StrToLocalizacaoDiferenciada,
                    {{1, "ÁREA DE ASSENTAMENTO"},
                     {2, "TERRA INDÍGENA"},
                     {3, "ÁREA ONDE SE LOCALIZA COMUNIDADE REMANESCENTE DE QUILOMBOS"},
                     {7, "NÃO ESTÁ EM ÁREA DE LOCALIZAÇÃO DIFERENCIADA"},
                     {4, ""}});
    VerificarCodigos(EnLocalizacaoDiferenciada::ToCodigo, EnLocalizacaoDiferenciada::CodigoToLocalizacaoDiferenciada,
                     {{0, ""}, {1, ""}, {2, ""}, {3, ""}, {7, ""}});
    VerificarPadraoCodigo(EnLocalizacaoDiferenciada::CodigoToLocalizacaoDiferenciada, 0, {4, 5, 6, 8});
    // There is no leading empty entry, so index 0 is value 1, and because of the gap before 7 an
    // index cannot be turned into a value by adding one.
    EXPECT_EQ(EnLocalizacaoDiferenciada::Lista().size(), 4);
    EXPECT_EQ(EnLocalizacaoDiferenciada::Lista().first(), U("ÁREA DE ASSENTAMENTO"));
}

// The two lists need different offsets: FORMAÇÃO GERAL is value 1 at index 1, after an empty
// entry, while BRASILEIRA is value 1 at index 0.
TEST(EnumPessoa, EnsinoMedioCursadoENacionalidade)
{
    VerificarTextos(EnEnsinoMedioCursado::ToStr, EnEnsinoMedioCursado::StrToEnsinoMedioCursado,
                    {{1, "FORMAÇÃO GERAL"},
                     {2, "MODALIDADE NORMAL (MAGISTÉRIO)"},
                     {3, "CURSO TÉCNICO"},
                     {4, "MAGISTÉRIO INDÍGENA MODALIDADE NORMAL"}});
    VerificarCodigos(EnEnsinoMedioCursado::ToCodigo, EnEnsinoMedioCursado::CodigoToEnsinoMedioCursado,
                     {{0, ""}, {1, ""}, {2, ""}, {3, ""}, {4, ""}});
    VerificarPadraoCodigo(EnEnsinoMedioCursado::CodigoToEnsinoMedioCursado, 0, {5, -1});
    EXPECT_EQ(EnEnsinoMedioCursado::Lista(),
              Textos({"", "FORMAÇÃO GERAL", "MODALIDADE NORMAL (MAGISTÉRIO)", "CURSO TÉCNICO",
                      "MAGISTÉRIO INDÍGENA MODALIDADE NORMAL"}));

    // BRASILEIRA is also the beginning of the second text, so the comparison has to cover the
    // whole text or value 2 could be read as 1.
    VerificarTextos(EnNacionalidade::ToStr, EnNacionalidade::StrToNacionalidade,
                    {{1, "BRASILEIRA"}, {2, "BRASILEIRA - NASCIDO NO EXTERIOR OU NATURALIZADO"}, {3, "ESTRANGEIRA"}});
    VerificarCodigos(EnNacionalidade::ToCodigo, EnNacionalidade::CodigoToNacionalidade,
                     {{0, ""}, {1, ""}, {2, ""}, {3, ""}});
    VerificarPadraoCodigo(EnNacionalidade::CodigoToNacionalidade, 0, {4});
    VerificarPadraoTexto(EnNacionalidade::StrToNacionalidade, 0, {""});
    EXPECT_EQ(EnNacionalidade::Lista(),
              Textos({"BRASILEIRA", "BRASILEIRA - NASCIDO NO EXTERIOR OU NATURALIZADO", "ESTRANGEIRA"}));
}

// Reading accepts more than writing produces: COORDENADOR is read as 2, and 2 is written as OUTRO
// CARGO. The name of the post does not survive the round trip, so it must be kept elsewhere if it
// is needed.
TEST(EnumServidor, TipoCargoEscola)
{
    VerificarTextos(EnTipoCargoEscola::ToStr, EnTipoCargoEscola::StrToTipoCargoEscola,
                    {{0, ""}, {1, "DIRETOR"}, {2, "OUTRO CARGO"}});
    VerificarCodigos(EnTipoCargoEscola::ToCodigo, EnTipoCargoEscola::CodigoToTipoCargoEscola,
                     {{0, ""}, {1, ""}, {2, ""}});
    // The link's post name is read back with it: any post other than the
    // director's is another post, and no post is none.
    EXPECT_EQ(EnTipoCargoEscola::StrToTipoCargoEscola(QString()), EnTipoCargoEscola::NenhumTipoCargoEscola);
    EXPECT_EQ(EnTipoCargoEscola::StrToTipoCargoEscola(U("diretor")), EnTipoCargoEscola::Diretor);
    VerificarPadraoTexto(EnTipoCargoEscola::StrToTipoCargoEscola, 2, {"COORDENADOR", "SECRETÁRIO"});
    // The fallback to 2 holds for texts only; an unknown code gives 0.
    VerificarPadraoCodigo(EnTipoCargoEscola::CodigoToTipoCargoEscola, 0, {3, -1});
}

TEST(EnumServidor, GrauPosGraduacaoOutrosCursos)
{
    VerificarTextos(EnGrauCursoSuperior::ToStr, EnGrauCursoSuperior::StrToGrauCursoSuperior,
                    {{0, ""}, {1, "LICENCIATURA"}, {2, "BACHARELADO"}, {3, "TECNOLÓGICO"}});
    VerificarPadraoTexto(EnGrauCursoSuperior::StrToGrauCursoSuperior, 0, {"", "tecnológico"});
    EXPECT_EQ(EnGrauCursoSuperior::Lista(), Textos({"", "LICENCIATURA", "BACHARELADO", "TECNOLÓGICO"}));

    // Value 4 is a given answer, that no postgraduate course was completed, and must not be
    // confused with missing data.
    VerificarTextos(EnPosGraduacao::ToStr, EnPosGraduacao::StrToPosGraduacao,
                    {{1, "ESPECIALIZAÇÃO"}, {2, "MESTRADO"}, {3, "DOUTORADO"}, {4, "NÃO TEM PÓS-GRADUAÇÃO CONCLUÍDA"}});
    VerificarCodigos(EnPosGraduacao::ToCodigo, EnPosGraduacao::CodigoToPosGraduacao,
                     {{1, ""}, {2, ""}, {3, ""}, {4, ""}});
    EXPECT_EQ(EnPosGraduacao::Lista().size(), 4);

    // The texts stand in value order, so value v is expected at index v - 1: 5 gives cursos[4],
    // ENSINO MÉDIO. Inserting a text in the middle would shift the values and codes of those after
    // it.
    const char* cursos[] = {"CRECHE (0 A 3 ANOS)",
                            "PRÉ-ESCOLA (4 E 5 ANOS)",
                            "ANOS INICIAIS DO ENSINO FUNDAMENTAL",
                            "ANOS FINAIS DO ENSINO FUNDAMENTAL",
                            "ENSINO MÉDIO",
                            "EDUCAÇÃO DE JOVENS E ADULTOS",
                            "EDUCAÇÃO ESPECIAL",
                            "EDUCAÇÃO INDÍGENA",
                            "EDUCAÇÃO DO CAMPO",
                            "EDUCAÇÃO AMBIENTAL",
                            "EDUCAÇÃO EM DIREITOS HUMANOS",
                            "GÊNERO E DIVERSIDADE SEXUAL",
                            "DIREITOS DE CRIANÇA E ADOLESCENTE",
                            "EDUCAÇÃO PARA AS RELAÇÕES ÉTNICO-RACIAIS E HISTÓRIA E CULTURA AFRO-BRASILEIRA E AFRICANA",
                            "GESTÃO ESCOLAR",
                            "OUTROS",
                            "NENHUM"};
    const QStringList lista = EnOutrosCursos::Lista();
    // The loop reads lista up to index 16, so a wrong size has to end the test here.
    ASSERT_EQ(lista.size(), 17);
    for (int v = 1; v <= 17; ++v) {
        SCOPED_TRACE(v);
        EXPECT_EQ(lista[v - 1], U(cursos[v - 1]));
        EXPECT_EQ(EnOutrosCursos::ToStr(EnOutrosCursos::Valores(v)), U(cursos[v - 1]));
        EXPECT_EQ(EnOutrosCursos::StrToOutrosCursos(U(cursos[v - 1])), v);
        EXPECT_EQ(EnOutrosCursos::ToCodigo(EnOutrosCursos::Valores(v)), v);
    }
    // Qt treats a null and an empty QString as equal, so this accepts either for the first value
    // past the table.
    EXPECT_EQ(EnOutrosCursos::ToStr(EnOutrosCursos::Valores(18)), QString());
    // NENHUM is an ordinary entry, value 17, and not the fallback for unknown texts.
    EXPECT_EQ(EnOutrosCursos::StrToOutrosCursos(U("nenhum")), EnOutrosCursos::CursoNenhum);
}

// Index 0 is the empty choice, so from 1 to 13 the list index, the value and the code are the same
// number.
TEST(EnumServidor, CargoCenso)
{
    const QStringList lista = EnCargoCenso::Lista();
    ASSERT_EQ(lista.size(), 14);
    EXPECT_EQ(lista[0], QString());
    // The loop only compares the conversions with the list, so a shift common to both would go
    // unnoticed; these fixed texts tie 1, 11 and 13 to their posts.
    EXPECT_EQ(lista[1], U("AUXILIARES DE SECRETARIA OU AUXILIARES ADMINISTRATIVOS, ATENDENTES"));
    EXPECT_EQ(lista[11], U("SECRETÁRIO(A) ESCOLAR"));
    EXPECT_EQ(lista[13], U("TÉCNICOS(AS), MONITORES(AS) OU AUXILIARES DE LABORATÓRIO(S)"));
    for (int v = 1; v <= 13; ++v) {
        SCOPED_TRACE(v);
        const auto valor = EnCargoCenso::Valores(v);
        EXPECT_EQ(EnCargoCenso::ToStr(valor), lista[v]);
        EXPECT_EQ(EnCargoCenso::StrToCargoCenso(lista[v]), valor);
        EXPECT_EQ(EnCargoCenso::ToCodigo(valor), v);
        EXPECT_EQ(EnCargoCenso::CodigoToCargoCenso(v), valor);
    }
    VerificarPadraoCodigo(EnCargoCenso::CodigoToCargoCenso, 0, {0, 14, -1});
    // A post outside the table gives 0, unlike the school post type, where such a text becomes 2.
    VerificarPadraoTexto(EnCargoCenso::StrToCargoCenso, 0, {"", "PROFESSOR"});
}

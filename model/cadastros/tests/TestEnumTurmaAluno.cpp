// The enumerations of classes, teachers, students and their enrolments.
#include "EnumAEE.h"
#include "EnumDeficiencia.h"
#include "EnumDiaSemana.h"
#include "EnumEscolarizacaoOutroEspaco.h"
#include "EnumFuncaoProfessor.h"
#include "EnumJustificativaFaltaDocumento.h"
#include "EnumLocalDiferenciadoTurma.h"
#include "EnumMovimentacaoAluno.h"
#include "EnumParentesco.h"
#include "EnumRecurso.h"
#include "EnumSituacaoAluno.h"
#include "EnumSituacaoFuncional.h"
#include "EnumSituacaoTurma.h"
#include "EnumTipoBooleano.h"
#include "EnumTipoMediacao.h"
#include "EnumTipoMulti.h"
#include "EnumTipoTransporte.h"
#include "EnumTipoTurma.h"
#include "EnumTransporte.h"
#include "EnumTransporteMunicipal.h"
#include "EnumTurno.h"
#include "TabelaEnum.h"

using namespace TabelaEnum;

// Weekdays count from DOMINGO as 1 to SÁBADO as 7. QDate::dayOfWeek counts from Monday as 1 to
// Sunday as 7, so a number taken from Qt has to be converted before it is used as one of these
// values.
TEST(EnumTurma, DiaTurnoSituacaoTipo)
{
    VerificarTextos(EnDiaSemana::ToStr, EnDiaSemana::StrToDiaSemana,
                    {{1, "DOMINGO"}, {2, "SEGUNDA-FEIRA"}, {3, "TERÇA-FEIRA"}, {4, "QUARTA-FEIRA"},
                     {5, "QUINTA-FEIRA"}, {6, "SEXTA-FEIRA"}, {7, "SÁBADO"}, {0, ""}, {8, ""}});
    VerificarCodigos(EnDiaSemana::ToCodigo, EnDiaSemana::CodigoToDiaSemana, {{1, ""}, {4, ""}, {7, ""}});
    VerificarPadraoCodigo(EnDiaSemana::CodigoToDiaSemana, 0, {0, 8, -1});
    // A value past the last weekday must come out as code 0 and not as 8.
    EXPECT_EQ(EnDiaSemana::ToCodigo(EnDiaSemana::Valores(8)), 0);
    EXPECT_EQ(EnDiaSemana::Lista().size(), 7);
    // This list has no empty entry, so DOMINGO, value 1, is at index 0.
    EXPECT_EQ(EnDiaSemana::Lista().first(), U("DOMINGO"));

    VerificarTextos(EnTurno::ToStr, EnTurno::StrToTurno,
                    {{1, "MATUTINO"}, {2, "VESPERTINO"}, {3, "NOTURNO"}, {4, "INTEGRAL"}, {5, "ALTERNADO"}, {0, ""}});
    EXPECT_EQ(EnTurno::Lista(), Textos({"MATUTINO", "VESPERTINO", "NOTURNO", "INTEGRAL", "ALTERNADO"}));
    VerificarPadraoTexto(EnTurno::StrToTurno, 0, {"", "TARDE"});

    // The class status is spelled EM ABERTA and the student status EM ABERTO. Neither table
    // accepts the other's spelling, so a text written with one cannot be read with the other.
    VerificarTextos(EnSituacaoTurma::ToStr, EnSituacaoTurma::StrToSituacaoTurma,
                    {{1, "EM ABERTA"}, {2, "FINALIZADA"}, {0, ""}});
    VerificarPadraoTexto(EnSituacaoTurma::StrToSituacaoTurma, 0, {"EM ABERTO"});

    VerificarTextos(EnTipoTurma::ToStr, EnTipoTurma::StrToTipoTurma,
                    {{1, "REGULAR"}, {2, "ATIVIDADE COMPLEMENTAR"}, {3, "AEE"}});
    // The description equals the plain text only for the regular class: type 2 is ATIVIDADE
    // COMPLEMENTAR in ToStr and DE ATIVIDADES COMPLEMENTARES here. Reading back is checked for the
    // ToStr texts, so the description should be used for output only.
    EXPECT_EQ(EnTipoTurma::ToStrDescricao(EnTipoTurma::TipoTurmaRegular), U("REGULAR"));
    EXPECT_EQ(EnTipoTurma::ToStrDescricao(EnTipoTurma::TipoTurmaComplementar), U("DE ATIVIDADES COMPLEMENTARES"));
    EXPECT_EQ(EnTipoTurma::ToStrDescricao(EnTipoTurma::TipoTurmaAEE), U("DE AEE"));
    // An unknown type has an empty description, so a caller that builds a sentence with it must
    // cope with an empty part.
    EXPECT_EQ(EnTipoTurma::ToStrDescricao(EnTipoTurma::Valores(4)), QString());

    VerificarTextos(EnTipoMulti::ToStr, EnTipoMulti::StrToTipoMulti, {{0, ""}, {1, "PRINCIPAL"}, {2, "DEPENDENTE"}});
    EXPECT_EQ(EnTipoMulti::ToStr(EnTipoMulti::Valores(5)), QString());
    VerificarPadraoTexto(EnTipoMulti::StrToTipoMulti, 0, {"", "MULTI"});
}

// The mediation decides which teacher roles are offered: ListaPorTipoMediacao takes a value of the
// first table and returns texts of the second. A change of either table therefore has to be
// checked against the lists by mediation.
TEST(EnumTurma, MediacaoEFuncoes)
{
    VerificarTextos(EnTipoMediacao::ToStr, EnTipoMediacao::StrToTipoMediacao,
                    {{1, "PRESENCIAL"}, {2, "SEMIPRESENCIAL"}, {3, "EDUCAÇÃO A DISTÂNCIA"}, {0, ""}});
    VerificarCodigos(EnTipoMediacao::ToCodigo, EnTipoMediacao::CodigoToTipoMediacao, {{1, ""}, {2, ""}, {3, ""}});
    VerificarPadraoCodigo(EnTipoMediacao::CodigoToTipoMediacao, 0, {0, 4});
    VerificarPadraoTexto(EnTipoMediacao::StrToTipoMediacao, 0, {""});
    // Regular classes offer every mediation, the other kinds only PRESENCIAL.
    EXPECT_EQ(EnTipoMediacao::Lista(), Textos({"", "PRESENCIAL", "SEMIPRESENCIAL", "EDUCAÇÃO A DISTÂNCIA"}));
    // There is no empty choice here: index 0 is PRESENCIAL, but the empty text in Lista, so an
    // index taken from one list is wrong in the other.
    EXPECT_EQ(EnTipoMediacao::ListaPresencial(), Textos({"PRESENCIAL"}));

    VerificarTextos(EnFuncaoProfessor::ToStr, EnFuncaoProfessor::StrToFuncaoProfessor,
                    {{1, "DOCENTE"},
                     {2, "AUXILIAR/ASSISTENTE EDUCACIONAL"},
                     {3, "PROFISSIONAL/MONITOR DE ATIVIDADE COMPLEMENTAR"},
                     {4, "TRADUTOR E INTÉRPRETE DE LIBRAS"},
                     {5, "DOCENTE TITULAR EAD"},
                     {6, "DOCENTE TUTOR EAD"},
                     {7, "GUIA-INTÉRPRETE DE LIBRAS"},
                     {8, "PROFISSIONAL DE APOIO ESCOLAR PARA ALUNO(A)S COM DEFICIÊNCIA"}});
    VerificarCodigos(EnFuncaoProfessor::ToCodigo, EnFuncaoProfessor::CodigoToFuncaoProfessor,
                     {{1, ""}, {5, ""}, {8, ""}});
    VerificarPadraoCodigo(EnFuncaoProfessor::CodigoToFuncaoProfessor, 0, {0, 9});
    // Nine entries are the eight roles plus the leading empty one.
    EXPECT_EQ(EnFuncaoProfessor::Lista().size(), 9);
    EXPECT_EQ(EnFuncaoProfessor::Lista().first(), QString());

    using EnFuncaoProfessor::ListaPorTipoMediacao;
    // Without a mediation the result joins what the single mediations give: roles 1, 5 and 6. The
    // other five roles appear in none of these lists.
    EXPECT_EQ(ListaPorTipoMediacao(EnTipoMediacao::NenhumTipoMediacao),
              Textos({"DOCENTE", "DOCENTE TITULAR EAD", "DOCENTE TUTOR EAD"}));
    EXPECT_EQ(ListaPorTipoMediacao(EnTipoMediacao::Presencial), Textos({"DOCENTE"}));
    // Blended classes get the same role as classroom ones; the EAD roles come only with full
    // distance teaching.
    EXPECT_EQ(ListaPorTipoMediacao(EnTipoMediacao::SemiPresencial), Textos({"DOCENTE"}));
    EXPECT_EQ(ListaPorTipoMediacao(EnTipoMediacao::Distancia), Textos({"DOCENTE TITULAR EAD", "DOCENTE TUTOR EAD"}));
    // A mediation outside the enumeration gets an empty list, which differs from no mediation,
    // where three roles are offered.
    EXPECT_TRUE(ListaPorTipoMediacao(EnTipoMediacao::Valores(4)).isEmpty());

    using EnFuncaoProfessor::ConjuntoValores;
    // An empty set gives an empty text, without a 0 or a lone separator, so a caller that embeds
    // the codes in a longer text must handle this case itself.
    EXPECT_EQ(EnFuncaoProfessor::ConjuntoToCodigos(ConjuntoValores{}), QString());
    // The roles go in as 6, 1 and 5 and come out as 1, 5, 6: the result follows the codes and not
    // the order of insertion.
    EXPECT_EQ(EnFuncaoProfessor::ConjuntoToCodigos(
                  {EnFuncaoProfessor::FuncaoDocenteTutorEAD, EnFuncaoProfessor::FuncaoDocente,
                   EnFuncaoProfessor::FuncaoDocenteTitularEAD}),
              U("1, 5, 6"));
    // Stored as 16 bits: role n is bit n.
    EXPECT_EQ(EnFuncaoProfessor::ConjuntoToCodigos(ConjuntoValores::DeBits(0x0104)), U("2, 8"));

    VerificarTextos(EnSituacaoFuncional::ToStr, EnSituacaoFuncional::StrToSituacaoFuncional,
                    {{1, "CONCURSADO/EFETIVO/ESTÁVEL"}, {2, "CONTRATO TEMPORÁRIO"}, {3, "CONTRATO TERCEIRIZADO"},
                     {4, "CONTRATO CLT"}});
    VerificarCodigos(EnSituacaoFuncional::ToCodigo, EnSituacaoFuncional::CodigoToSituacaoFuncional,
                     {{1, ""}, {2, ""}, {3, ""}, {4, ""}});
    VerificarPadraoCodigo(EnSituacaoFuncional::CodigoToSituacaoFuncional, 0, {0, 5});
    EXPECT_EQ(EnSituacaoFuncional::Lista().size(), 5);
}

// Value 0 is a real answer here, that the class is in no special place. The not-informed value is
// therefore 255 with code -1, the same arrangement as for colour.
TEST(EnumTurma, LocalDiferenciado)
{
    VerificarTextos(EnLocalDiferenciadoTurma::ToStr, EnLocalDiferenciadoTurma::StrToLocalDiferenciadoTurma,
                    {{0, "A TURMA NÃO ESTÁ EM LOCAL DE FUNCIONAMENTO DIFERENCIADO"},
                     {1, "SALA ANEXA"},
                     {2, "UNIDADE DE ATENDIMENTO SOCIOEDUCATIVO"},
                     {3, "UNIDADE PRISIONAL"},
                     {255, ""}});
    VerificarCodigos(EnLocalDiferenciadoTurma::ToCodigo, EnLocalDiferenciadoTurma::CodigoToLocalDiferenciadoTurma,
                     {{0, ""}, {1, ""}, {2, ""}, {3, ""}, {255, "", -1}});
    // Code 7 is the negative answer in the table of differentiated locations; in this table the
    // negative answer is 0, so 7 is unknown and the codes of the two tables cannot be exchanged.
    VerificarPadraoCodigo(EnLocalDiferenciadoTurma::CodigoToLocalDiferenciadoTurma, 255, {7, 4});
    // An empty text must not become 0, which would state that the class is in no special place.
    VerificarPadraoTexto(EnLocalDiferenciadoTurma::StrToLocalDiferenciadoTurma, 255, {"", "ESCOLA"});
    const QStringList lista = EnLocalDiferenciadoTurma::Lista();
    // The empty entry comes first, so a place stands one index above its value: UNIDADE PRISIONAL
    // is value 3 at index 4. A shorter list has to stop the test before lista[4] is read.
    ASSERT_EQ(lista.size(), 5);
    EXPECT_EQ(lista.first(), QString());
    EXPECT_EQ(lista[4], U("UNIDADE PRISIONAL"));
}

// The fallback differs from table to table: an unknown transport text gives 0, an unknown kinship
// text gives 4, and an unknown code for schooling in another place gives 1. Merging these
// conversions would have to keep the three apart.
TEST(EnumAluno, TransporteEscolarizacaoParentesco)
{
    VerificarTextos(EnTipoTransporte::ToStr, EnTipoTransporte::StrToTipoTransporte,
                    {{1, "ESTADUAL"}, {2, "MUNICIPAL"}, {0, ""}});
    VerificarCodigos(EnTipoTransporte::ToCodigo, EnTipoTransporte::CodigoToTipoTransporte,
                     {{0, ""}, {1, ""}, {2, ""}});
    EXPECT_EQ(EnTipoTransporte::ToCodigo(EnTipoTransporte::Valores(3)), 0);
    VerificarPadraoTexto(EnTipoTransporte::StrToTipoTransporte, 0, {"", "FEDERAL"});

    VerificarTextos(EnTransporteMunicipal::ToStr, EnTransporteMunicipal::StrToTransporteMunicipal,
                    {{1, "PASSE"}, {2, "VEÍCULO"}});
    // The í is not folded to Í, so the lower-case word is unknown although its other letters would
    // match.
    VerificarPadraoTexto(EnTransporteMunicipal::StrToTransporteMunicipal, 0, {"", "veículo"});
    EXPECT_EQ(EnTransporteMunicipal::Lista(), Textos({"", "PASSE", "VEÍCULO"}));

    VerificarTextos(EnEscolarizacaoOutroEspaco::ToStr, EnEscolarizacaoOutroEspaco::StrToEscolarizacaoOutroEspaco,
                    {{1, "NÃO RECEBE ESCOLARIZAÇÃO FORA DA ESCOLA"}, {2, "EM HOSPITAL"}, {3, "EM DOMICÍLIO"}});
    VerificarCodigos(EnEscolarizacaoOutroEspaco::ToCodigo, EnEscolarizacaoOutroEspaco::CodigoToEscolarizacaoOutroEspaco,
                     {{1, ""}, {2, ""}, {3, ""}});
    EXPECT_EQ(EnEscolarizacaoOutroEspaco::ToCodigo(EnEscolarizacaoOutroEspaco::Valores(0)), 0);
    // The two directions do not mirror each other: value 0 is written as code 0, but code 0 is
    // read as 1, NÃO RECEBE ESCOLARIZAÇÃO FORA DA ESCOLA. A missing code thus turns into that
    // answer once it is read.
    VerificarPadraoCodigo(EnEscolarizacaoOutroEspaco::CodigoToEscolarizacaoOutroEspaco, 1, {0, 4, -1});

    VerificarTextos(EnParentesco::ToStr, EnParentesco::StrToParentesco,
                    {{1, "PAI"}, {2, "MÃE"}, {3, "OS PAIS"}, {4, "OUTROS"}, {0, ""}});
    // No text means no kinship, value 0, whereas the single space tried below already counts as an
    // unknown kinship and gives 4. A caller has to clear a blank text itself if it is to mean
    // none.
    EXPECT_EQ(EnParentesco::StrToParentesco(QString()), EnParentesco::NenhumParentesco);
    // Any kinship the table does not name is "OUTROS", lower-case MÃE too
    // (its accented letter is not upper-cased).
    VerificarPadraoTexto(EnParentesco::StrToParentesco, 4, {"AVÓ", "mãe", " "});
    EXPECT_EQ(EnParentesco::StrToParentesco(U("pai")), EnParentesco::Pai);
    EXPECT_EQ(EnParentesco::Lista(), Textos({"", "PAI", "MÃE", "OS PAIS", "OUTROS"}));

    VerificarCodigos(EnJustificativaFaltaDocumento::ToCodigo,
                     EnJustificativaFaltaDocumento::CodigoToJustificativaFaltaDocumento, {{1, ""}, {2, ""}});
    VerificarPadraoCodigo(EnJustificativaFaltaDocumento::CodigoToJustificativaFaltaDocumento, 0, {0, 3});
    // The wording is not spelled out here; the check only asks that whatever ToStr gives is read
    // back as the same value.
    EXPECT_EQ(EnJustificativaFaltaDocumento::StrToJustificativaFaltaDocumento(
                  EnJustificativaFaltaDocumento::ToStr(EnJustificativaFaltaDocumento::EscolaNaoRecebeu)),
              EnJustificativaFaltaDocumento::EscolaNaoRecebeu);
}

// The loops go from code to value and back, so a code missing in either direction shows up: it
// would end as the neutral value and no longer return as v.
TEST(EnumAluno, CodigosDoCensoDeDeficienciaTransporteRecursoEAEE)
{
    // One loop serves both tables because each has ten codes. If one of them grows, the loop has
    // to be split, and 11 can no longer be used below as an unknown code for it.
    for (int v = 1; v <= 10; ++v) {
        EXPECT_EQ(EnDeficiencia::ToCodigo(EnDeficiencia::CodigoToDeficiencia(v)), v);
        EXPECT_EQ(EnTransporte::ToCodigo(EnTransporte::CodigoToTransporte(v)), v);
    }
    VerificarPadraoCodigo(EnDeficiencia::CodigoToDeficiencia, 0, {0, 11, -1});
    VerificarPadraoCodigo(EnTransporte::CodigoToTransporte, 0, {0, 11});
    for (int v = 1; v <= 12; ++v)
        EXPECT_EQ(EnRecurso::ToCodigo(EnRecurso::CodigoToRecurso(v)), v);
    VerificarPadraoCodigo(EnRecurso::CodigoToRecurso, 0, {0, 13});

    EXPECT_EQ(EnDeficiencia::NomeCampoCenso(EnDeficiencia::Cegueira), U("DEFICIENCIA CEGUEIRA"));
    // The field name cannot be derived from the name of the enumerator: AltasHabilidades is
    // SUPERDOTACAO in the census.
    EXPECT_EQ(EnDeficiencia::NomeCampoCenso(EnDeficiencia::AltasHabilidades), U("DEFICIENCIA SUPERDOTACAO"));
    EXPECT_EQ(EnDeficiencia::NomeCampoCenso(EnDeficiencia::Valores(11)), QString());
    // The space after 15 is part of the expected name, while ACIMA 35 ends without one. Trimming
    // the names would make this comparison fail.
    EXPECT_EQ(EnTransporte::NomeCampoCenso(EnTransporte::Barco5a15), U("TRANSPORTE AQUAVIARIO 5 A 15 "));
    EXPECT_EQ(EnTransporte::NomeCampoCenso(EnTransporte::BarcoAcima35), U("TRANSPORTE AQUAVIARIO ACIMA 35"));
    // NenhumRecurso is an answer with a field of its own; Valores(0) is no answer at all and has
    // an empty name.
    EXPECT_EQ(EnRecurso::NomeCampoCenso(EnRecurso::NenhumRecurso), U("RECURSOS NENHUM"));
    EXPECT_EQ(EnRecurso::NomeCampoCenso(EnRecurso::Valores(0)), QString());

    const QStringList aee = EnAEE::Lista();
    // Values 1 to 11 stand at indexes 0 to 10, and the loop reads aee[v - 1], so the size has to
    // be right before it starts.
    ASSERT_EQ(aee.size(), 11);
    EXPECT_EQ(aee.first(), U("DESENVOLVIMENTO DE FUNÇÕES COGNITIVAS"));
    EXPECT_EQ(aee.last(), U("ENSINO DE USO DE RECURSOS ÓPTICOS E NÃO ÓPTICOS"));
    for (int v = 1; v <= 11; ++v) {
        EXPECT_EQ(EnAEE::StrToAEE(aee[v - 1]), v);
        EXPECT_EQ(EnAEE::ToCodigo(EnAEE::Valores(v)), v);
    }
    EXPECT_EQ(EnAEE::StrToAEE(U("BRAILLE")), 0);
}

TEST(EnumAluno, SituacaoEMovimentacao)
{
    // Value 3 is the first past the two student states, as 17 is past the sixteen movements below;
    // both have an empty text.
    VerificarTextos(EnSituacaoAluno::ToStr, EnSituacaoAluno::StrToSituacaoAluno,
                    {{1, "EM ABERTO"}, {2, "FINALIZADO"}, {0, ""}, {3, ""}});
    EXPECT_EQ(EnSituacaoAluno::StrToSituacaoAluno(U("finalizado")), EnSituacaoAluno::AlunoFinalizado);
    VerificarPadraoTexto(EnSituacaoAluno::StrToSituacaoAluno, 0, {"", "EM ABERTA"});

    VerificarTextos(EnMovimentacaoAluno::ToStr, EnMovimentacaoAluno::StrToMovimentacaoAluno,
                    {{0, ""},
                     {1, "MATRICULADO"},
                     {2, "DESMATRICULADO"},
                     {3, "REMATRICULADO"},
                     {4, "REMANEJADO"},
                     {5, "REDISTRIBUÍDO"},
                     {6, "TRANSFERIDO"},
                     {7, "EVADIDO"},
                     {8, "AVANÇADO"},
                     {9, "CURSANDO"},
                     {10, "DESISTENTE"},
                     {11, "FALECIDO"},
                     {12, "CLASSIFICADO"},
                     {13, "RECLASSIFICADO"},
                     {14, "CANCELADO"},
                     {15, "PROMOVIDO"},
                     {16, "RETIDO"},
                     {17, ""}});
    EXPECT_EQ(EnMovimentacaoAluno::StrToMovimentacaoAluno(U("ReManejado")), EnMovimentacaoAluno::MovimentoRemanejado);
    // The accent counts: without its Í the word is unknown and gives 0, so a text typed without
    // accents loses its movement in the conversion.
    VerificarPadraoTexto(EnMovimentacaoAluno::StrToMovimentacaoAluno, 0, {"REDISTRIBUIDO", ""});
    // Both MATRICULADO and REMATRICULADO count as an active enrolment and REMANEJADO does not, so
    // a test for a single movement value cannot replace this function.
    EXPECT_TRUE(EnMovimentacaoAluno::IsMatriculaAtiva(EnMovimentacaoAluno::MovimentoMatriculado));
    EXPECT_TRUE(EnMovimentacaoAluno::IsMatriculaAtiva(EnMovimentacaoAluno::MovimentoRematriculado));
    EXPECT_FALSE(EnMovimentacaoAluno::IsMatriculaAtiva(EnMovimentacaoAluno::MovimentoRemanejado));
}

// A yes/no answer has three states: 0 for NÃO, 1 for SIM and 255 for not informed. The two ways of
// writing it as a code differ only in how they treat the third state.
TEST(EnumAluno, TipoBooleano)
{
    using namespace EnTipoBooleano;
    VerificarTextos(ToStr, StrToTipoBooleano, {{0, "NÃO"}, {1, "SIM"}, {255, ""}});
    EXPECT_EQ(StrToTipoBooleano(QString()), BooleanoNaoInformado);
    EXPECT_EQ(StrToTipoBooleano(U("sim")), BooleanoSim);
    // The ã is not folded to Ã, so a lower-case não is read as not informed and not as NÃO,
    // although sim is accepted.
    VerificarPadraoTexto(StrToTipoBooleano, 255, {"TALVEZ", "não"});
    EXPECT_EQ(ToCodigo(BooleanoNao), 0);
    EXPECT_EQ(ToCodigo(BooleanoSim), 1);
    // The missing answer is lost here, since code 0 is read back as BooleanoNao. Where the
    // difference matters, ToCodigoCenso has to be used: its -1 is read back as not informed.
    EXPECT_EQ(ToCodigo(BooleanoNaoInformado), 0);
    EXPECT_EQ(ToCodigoCenso(BooleanoNaoInformado), -1);
    EXPECT_EQ(ToCodigoCenso(BooleanoSim), 1);
    EXPECT_EQ(CodigoToTipoBooleano(0), BooleanoNao);
    EXPECT_EQ(CodigoToTipoBooleano(1), BooleanoSim);
    // A code such as 7 does not count as yes, contrary to the C++ rule that a nonzero number is
    // true.
    EXPECT_EQ(CodigoToTipoBooleano(7), BooleanoNaoInformado);
    EXPECT_EQ(CodigoToTipoBooleano(-1), BooleanoNaoInformado);
    EXPECT_TRUE(SimParaBool(U("SIM")));
    // SimParaBool compares exactly, without the folding of StrToTipoBooleano: sim is BooleanoSim
    // there but false here.
    EXPECT_FALSE(SimParaBool(U("sim")));
    EXPECT_FALSE(SimParaBool(QString()));
    // BoolToStr writes the capitals that SimParaBool expects, so true survives the way to text and
    // back.
    EXPECT_EQ(BoolToStr(true), U("SIM"));
    EXPECT_EQ(BoolToStr(false), U("NÃO"));
}

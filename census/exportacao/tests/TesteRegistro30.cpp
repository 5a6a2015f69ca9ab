// Record 30 of a staff member and of a student, with the export's lookups
// answered from a table: a clean person of each kind has every column of
// the layout, then the rules one at a time.
#include "AjudaTestes.h"
#include "ClsAluno.h"
#include "ClsAlunoEscolaCenso.h"
#include "ClsListaCriticas.h"
#include "ClsServidor.h"
#include "SuporteCenso.h"
#include "SuportePessoasCenso.h"
#include "UntLGControlUtils.h"
#include "UntRegistro30.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Censo00;
using namespace CensoPessoas;

namespace {

// The general refusal, which cases join to a field and value when the rule gives no further
// explanation.
const QString kInvalido = U8("Valor do campo inválido.");

struct TCasoServidor {
    const char* Nome;
    // The flag arrives as false, a teacher who is not a manager. A case sets it to true to apply
    // the manager's rules, and it is then handed to Preencher.
    std::function<void(TServidor&, bool& gestor)> Alterar;
    QStringList Campos;    // "NAME=value", "NAME=(vazio)" or "NAME" for no field
    QStringList Criticas;  // "Campo|Valor|Descricao", all of them
};

struct TCasoAluno {
    const char* Nome;
    // Also receives the lookups and the student's enrolment, since some rules turn on those and
    // not on the student: a postal code outside the town, a certificate in use by someone else, a
    // place in an AEE class.
    std::function<void(TAluno&, TConsultasPessoas&, TAlunoEscolaCenso&)> Alterar;
    QStringList Campos;
    QStringList Criticas;
};

// GoogleTest calls this to show the parameter of a test. The suites below are created without a
// name generator, so their tests are numbered, and this text is what links a number to its case.
// It must stay in the namespace of the case types to be found.
void PrintTo(const TCasoServidor& c, std::ostream* os) { *os << c.Nome; }
void PrintTo(const TCasoAluno& c, std::ostream* os) { *os << c.Nome; }

}  // namespace

TEST(Registro30, PessoasLimpasSaemSemCriticaComAsColunasDoLayout)
{
    TConsultasPessoas consultas;
    // One list serves both people, so the second check for an empty list also covers the first
    // person again.
    TListaCriticas criticas;
    auto servidor = ServidorCompleto();
    // The last argument makes this person a manager as well as a teacher. That is why the e-mail
    // is expected here, when the same person as a plain teacher sends it blank.
    std::unique_ptr<TRegistro> professor(
        (new TRegistro30Professor)->Preencher(35000017, *servidor, consultas, criticas, true));
    EXPECT_EQ(Criticas(criticas), QStringList());
    EXPECT_EQ(NomesCampos(*professor), ColunasLayout("30"));
    // CPF and postal code go out as digits alone, without the punctuation they have on screen. A
    // father who is not given leaves his column blank with no criticism.
    VerificarCampos(*professor, {"CODIGO PESSOA ENTIDADE=PROF41", "CPF=12345678909", "NOME=MARIA DA SILVA",
                                 "CODIGO INEP=(vazio)", "FILIACAO=1", "PAI=(vazio)", "CEP=13083970",
                                 "CODIGO CURSO 1=0113P01", "AREA CONHECIMENTO 1=1", "AREA CONHECIMENTO 2=(vazio)",
                                 "POSGRADUACAO ESPECIALIZACAO=1", "EMAIL=maria@escola.br"});
    // Preencher changes the person it receives, so a test that reuses the object sees the cleaned
    // name.
    EXPECT_EQ(servidor->Nome(), "MARIA DA SILVA") << "the cleaned name goes back";

    // Left without any class, which is enough for a clean student record.
    TAlunoEscolaCenso entrada;
    auto aluno = AlunoCompleto();
    std::unique_ptr<TRegistro> registro(
        (new TRegistro30Aluno)->Preencher(35000017, *aluno, consultas, criticas, &entrada));
    EXPECT_EQ(Criticas(criticas), QStringList());
    EXPECT_EQ(NomesCampos(*registro), ColunasLayout("30"));
    // Schooling and e-mail are blank here, and are still written so that students and staff share
    // one set of columns. The ALU and PROF prefixes keep their codes apart.
    VerificarCampos(*registro, {"CODIGO PESSOA ENTIDADE=ALU7", "CODIGO INEP=123456789012", "NOME=JOAO PEREIRA",
                                "JUSTIFICATIVA FALTA DOCUMENTO=1", "LOCALIZACAO=2", "LOCALIZACAO DIFERENCIADA=1",
                                "ESCOLARIDADE=(vazio)", "EMAIL=(vazio)"});
    EXPECT_EQ(aluno->Nome(), "JOAO PEREIRA");
}

class Registro30Servidor : public ::testing::TestWithParam<TCasoServidor> {};

TEST_P(Registro30Servidor, CamposECriticas)
{
    const TCasoServidor& caso = GetParam();
    TConsultasPessoas consultas;
    // Makes one postal code foreign to the town in all the staff cases. It has no effect until a
    // case gives the person that code.
    consultas.CepsForaDoMunicipio = {QStringLiteral("99999-000")};
    TListaCriticas criticas;
    auto servidor = ServidorCompleto();
    bool gestor = false;
    // Runs before Preencher, on a person who would otherwise pass without criticism, so what is
    // reported comes from the change made here.
    caso.Alterar(*servidor, gestor);
    std::unique_ptr<TRegistro> r(
        (new TRegistro30Professor)->Preencher(35000017, *servidor, consultas, criticas, gestor));
    // A named field may be checked for a value, for a blank or for being absent. Fields that the
    // case does not list are not looked at, but the criticisms below are compared in full.
    VerificarCampos(*r, caso.Campos);
    EXPECT_EQ(Criticas(criticas), caso.Criticas);
    // The texts compared above leave out the module, so it is checked here for each criticism.
    for (int i = 0; i < criticas.GetCount(); ++i)
        EXPECT_EQ(criticas.GetItens(i)->Modulo(), "Servidores");
}

// Ages follow the year alone, counted to the census year 2019. Someone born on 31/12/1923 counts
// as 96 and is refused, while one born a day later, on 01/01/1924, counts as 95 and is accepted.
// In the same way 01/01/2002 gives 17, too young for a manager.
INSTANTIATE_TEST_SUITE_P(
    Regras, Registro30Servidor,
    ::testing::Values(
        TCasoServidor{"GestorDe17AnosRecusado",
                      [](TServidor& s, bool& g) { g = true; s.SetDataNascimento(TData(2002, 1, 1)); },
                      {"DATA NASCIMENTO"},
                      {U8("Data nascimento|01/01/2002|Valor do campo inválido. O servidor não pode ter menos de 18 anos "
                          "de idade.")}},
        TCasoServidor{"ProfessorDe14AnosAceito",
                      [](TServidor& s, bool&) {
                          // Counts as 14, from 2019 less 2005. The minimum of 18 in the first case
                          // is for managers, so a teacher of this age is accepted.
                          s.SetDataNascimento(TData(2005, 1, 1));
                          // With secondary schooling the degree and postgraduate columns are
                          // blank, which leaves the date of birth as the subject of the case.
                          s.SetEscolaridade(EnEscolaridade::EscolaridadeMedio);
                      },
                      {"DATA NASCIMENTO=01/01/2005"}, {}},
        TCasoServidor{"NoventaESeisAnosRecusado", [](TServidor& s, bool&) { s.SetDataNascimento(TData(1923, 12, 31)); },
                      {"DATA NASCIMENTO"},
                      {U8("Data nascimento|31/12/1923|Valor do campo inválido. O servidor não pode ter mais de 95 anos "
                          "de idade.")}},
        TCasoServidor{"NoventaECincoAnosAceito", [](TServidor& s, bool&) { s.SetDataNascimento(TData(1924, 1, 1)); },
                      {"DATA NASCIMENTO=01/01/1924"}, {}},
        TCasoServidor{"NascidoDepoisDaReferencia",
                      [](TServidor& s, bool&) {
                          // The census year itself is not enough: the date is compared with the
                          // reference day, and 1 June 2019 falls after it.
                          s.SetDataNascimento(TData(2019, 6, 1));
                          s.SetEscolaridade(EnEscolaridade::EscolaridadeMedio);
                      },
                      {"DATA NASCIMENTO"},
                      {U8("Data nascimento|01/06/2019|Valor do campo inválido. A data não pode ser posterior à data de "
                          "referência do censo.")}},
        TCasoServidor{"EstrangeiroSemCpfSemCritica",
                      [](TServidor& s, bool&) {
                          // A mask with nothing typed in it counts as no CPF. A foreigner may go
                          // without one and sends a blank, whereas a Brazilian is criticised and
                          // the field is left out.
                          s.SetCPF(QStringLiteral("   .   .   -  "));
                          s.SetNacionalidade(EnNacionalidade::Estrangeira);
                          // A foreigner needs a country other than 76, Brazil. The town of birth
                          // then goes out blank.
                          s.SetCodigoPaisOrigem(32);
                      },
                      {"CPF=(vazio)", "NACIONALIDADE=3", "PAIS NACIONALIDADE=32", "MUNICIPIO NASCIMENTO=(vazio)"},
                      {}},
        TCasoServidor{"EstrangeiroDoBrasil",
                      [](TServidor& s, bool&) {
                          // The country of origin stays at 76, which contradicts the new
                          // nationality. The country is what gets refused, not the nationality.
                          s.SetNacionalidade(EnNacionalidade::Estrangeira);
                      },
                      {"PAIS NACIONALIDADE"},
                      {U8("País de origem|76|Valor do campo inválido. O país de origem não pode ser igual a 76 (Brasil) "
                          "quando a nacionalidade não for informada ou quando for igual a 'ESTRANGEIRA'.")}},
        TCasoServidor{"BrasileiroSemCpf", [](TServidor& s, bool&) { s.SetCPF(QString()); }, {"CPF"},
                      {"CPF||" + kNaoInformado}},
        TCasoServidor{"GestorQueNaoLecionaSoMandaAZona",
                      [](TServidor& s, bool& g) {
                          g = true;
                          // Having no classes is what makes this manager one who does not teach.
                          // Address columns go out blank for such a person, except the zone of
                          // residence, which is still required.
                          s.VinculosTurmas()->Limpar();
                          // This code is on the list of those outside the town, yet no criticism
                          // is expected: the postal code is not sent for this person, so it is not
                          // checked either.
                          s.SetCEP(QStringLiteral("99999-000"));
                          // The zone is the one address answer still asked for, so its absence is
                          // reported and the field is left out.
                          s.SetZonaResidencia(EnLocalizacao::NenhumaLocalizacao);
                      },
                      {"PAIS RESIDENCIA=(vazio)", "CEP=(vazio)", "MUNICIPIO=(vazio)", "LOCALIZACAO",
                       "LOCALIZACAO DIFERENCIADA=(vazio)"},
                      {U8("Endereço - Zona de residência||") + kNaoInformado}},
        TCasoServidor{"CepTracoSemCepNemMunicipio", [](TServidor& s, bool&) { s.SetCEP(QStringLiteral("-")); },
                      {"CEP=(vazio)", "MUNICIPIO=(vazio)", "PAIS RESIDENCIA=76"}, {}},
        TCasoServidor{"CepForaDoMunicipio", [](TServidor& s, bool&) { s.SetCEP(QStringLiteral("99999-000")); },
                      {"CEP", "MUNICIPIO=3509502"},
                      {U8("Endereço - CEP|99999-000|Valor do campo inválido. O CEP não pertence ao município "
                          "informado.")}},
        TCasoServidor{"PaisSemFronteira",
                      [](TServidor& s, bool&) {
                          // Code and name are set together, since the criticism shows the country
                          // by name. The postal code is left as it was and brings a second
                          // criticism, because it is allowed for Brazil alone. The zone then goes
                          // out blank.
                          s.SetCodigoPais(250);
                          s.SetPais(QStringLiteral("FRANÇA"));
                      },
                      {"PAIS RESIDENCIA", "CEP", "LOCALIZACAO=(vazio)"},
                      {U8("Endereço - País|FRANÇA|Valor do campo inválido. O país informado não é permitido para "
                          "residência do servidor. Apenas os seguintes países são permitidos: \"ARGENTINA\", "
                          "\"BOLÍVIA\", \"BRASIL\", \"COLÔMBIA\", \"GUIANA\", \"GUINÉ FRANCESA\", \"PARAGUAI\", "
                          "\"PERU\", \"SURINAME\", \"URUGUAI\" e \"VENEZUELA\"."),
                       U8("Endereço - CEP|13083-970|Valor do campo inválido. O campo só pode ser informado, quando o "
                          "País de residência for igual a \"BRASIL\".")}},
        TCasoServidor{"AssentamentoNaZonaUrbana",
                      [](TServidor& s, bool&) {
                          // The zone stays urban, and a settlement area is not accepted there.
                          // Just the differentiated location is refused.
                          s.SetLocalizacaoDiferenciada(EnLocalizacaoDiferenciada::AreaAssentamento);
                      },
                      {"LOCALIZACAO DIFERENCIADA"},
                      {U8("Endereço - Localização diferenciada|ÁREA DE ASSENTAMENTO|Valor do campo inválido. O campo "
                          "só pode ser informado com esse valor, quando a Zona de residência for diferente de "
                          "\"URBANA\".")}},
        TCasoServidor{"CincoLetrasIguaisRecusado", [](TServidor& s, bool&) { s.SetNome(QStringLiteral("MARIAAAAA SILVA")); },
                      {"NOME"}, {"Nome|MARIAAAAA SILVA|" + Registro30::NomeInvalido()}},
        TCasoServidor{"QuatroLetrasIguaisAceito", [](TServidor& s, bool&) { s.SetNome(QStringLiteral("MARIAAAA SILVA")); },
                      {"NOME=MARIAAAA SILVA"}, {}},
        TCasoServidor{"PaiIgualAMae", [](TServidor& s, bool&) { s.SetNomePai(QStringLiteral(" ANA  DA SILVA")); },
                      {"PAI", "MAE=ANA DA SILVA"},
                      {U8("Nome do pai|ANA DA SILVA|Valor do campo inválido. O nome do pai não pode ser igual ao nome "
                          "da mãe.")}},
        TCasoServidor{"SemCursoNoPrimeiroSlotMasNoSegundo",
                      [](TServidor& s, bool&) {
                          // The slot follows the course's order number and not its position in the
                          // list. The one course therefore moves to slot 2, and slot 1 is
                          // criticised as empty because the schooling is higher education. The
                          // knowledge area stays in slot 1, as areas fill their columns without
                          // regard to the course's slot.
                          s.CursosSuperiores()->Primeiro()->SetOrdemCursoSuperior(2);
                      },
                      {"CODIGO CURSO 1", "ANO CONCLUSAO 1", "INSTITUICAO 1", "CODIGO CURSO 2=0113P01",
                       "ANO CONCLUSAO 2=2005", "INSTITUICAO 2=570", "CODIGO CURSO 3=(vazio)", "AREA CONHECIMENTO 1=1"},
                      {U8("Curso superior - Curso 1||O professor deve ter pelo menos um curso superior preenchido, pois "
                          "sua escolaridade foi informada como 'ENSINO SUPERIOR'.")}},
        TCasoServidor{"DoisCursosDaMesmaAreaUmaAreaSo",
                      [](TServidor& s, bool&) {
                          auto curso = std::make_unique<TCursoSuperior>();
                          curso->SetOrdemCursoSuperior(2);
                          curso->SetCodigoCursoSuperior(QStringLiteral("0114L01"));
                          // The same area as the first course. Areas are sent without repeats, so
                          // two courses give one area and the second column is blank.
                          curso->SetCodigoArea(1);
                          // One year below the lowest accepted, 1940, so the year is refused while
                          // the course itself remains.
                          curso->SetAnoConclusao(1939);
                          // Zero means that no institution was given, and it is reported
                          // separately from the year.
                          curso->SetCodigoInstituicaoSuperior(0);
                          // The list owns the course from here on; the pointer is empty
                          // afterwards.
                          s.CursosSuperiores()->Adiciona(std::move(curso));
                      },
                      {"AREA CONHECIMENTO 1=1", "AREA CONHECIMENTO 2=(vazio)", "AREA CONHECIMENTO 3=(vazio)",
                       "ANO CONCLUSAO 2", "INSTITUICAO 2"},
                      {U8("Curso superior 2 - Ano conclusão|1939|Valor do campo inválido. O ano não pode ser anterior a "
                          "1940 e posterior ao ano do censo (2019)."),
                       U8("Curso superior 2 - Instituição||") + kNaoInformado}},
        TCasoServidor{"CursoConcluidoNoAnoDoCenso",
                      [](TServidor& s, bool&) {
                          auto curso = std::make_unique<TCursoSuperior>();
                          curso->SetOrdemCursoSuperior(2);
                          curso->SetCodigoCursoSuperior(QStringLiteral("0114L01"));
                          curso->SetCodigoArea(1);
                          // The census year is still accepted, so the range runs from 1940 to 2019
                          // with both ends included.
                          curso->SetAnoConclusao(2019);
                          curso->SetCodigoInstituicaoSuperior(570);
                          s.CursosSuperiores()->Adiciona(std::move(curso));
                      },
                      {"CODIGO CURSO 2=0114L01", "ANO CONCLUSAO 2=2019", "INSTITUICAO 2=570"}, {}},
        TCasoServidor{"SemPosGraduacaoMarcada",
                      [](TServidor& s, bool&) { Itens(*s.PosGraduacoes(), 4, {}); },
                      {"POSGRADUACAO NENHUM=0"},
                      {U8("Pós-graduação||Valor do campo não informado. É obrigatório o preenchimento do campo 'NÃO TEM "
                          "PÓS-GRADUAÇÃO CONCLUÍDA', quando o professor não possuir pós-graduação.")}},
        TCasoServidor{"EnsinoMedioSemCursoInformado",
                      [](TServidor& s, bool&) {
                          s.SetEscolaridade(EnEscolaridade::EscolaridadeMedio);
                          // With secondary schooling the kind of course attended becomes required
                          // and is refused when missing. Degrees, postgraduate studies and
                          // knowledge areas no longer apply, so they go out blank and not as
                          // zeros.
                          s.SetEnsinoMedioCursado(EnEnsinoMedioCursado::NenhumEnsinoMedioCursado);
                      },
                      {"ENSINO MEDIO CURSADO", "CODIGO CURSO 1=(vazio)", "POSGRADUACAO ESPECIALIZACAO=(vazio)",
                       "AREA CONHECIMENTO 1=(vazio)"},
                      {U8("Identificação - Ensino médio cursado||") + kNaoInformado}},
        TCasoServidor{"ProfessorSemEmailMesmoComEmail", [](TServidor&, bool&) {}, {"EMAIL=(vazio)"}, {}},
        TCasoServidor{"GestorComEmailInvalido",
                      [](TServidor& s, bool& g) {
                          // The address is checked and sent for managers. Without this flag the
                          // column would be blank and the malformed text would go unnoticed.
                          g = true;
                          s.SetEmail(QStringLiteral("maria@"));
                      },
                      {"EMAIL"}, {U8("Endereço - E-mail|maria@|") + kInvalido}},
        TCasoServidor{"DeficienciasIncompativeis",
                      [](TServidor& s, bool&) {
                          s.SetPossuiDeficiencia(true);
                          // Items 1 and 2 exclude one another, so the clash is reported twice,
                          // once from each side and with that item's own list of exclusions. Both
                          // fields are left out, while unmarked ones such as deafness still go out
                          // as 0.
                          Itens(*s.Deficiencias(), 10, {1, 2});
                      },
                      {"DEFICIENCIA=1", "DEFICIENCIA CEGUEIRA", "DEFICIENCIA BAIXA VISAO", "DEFICIENCIA SURDEZ=0"},
                      {U8("Tipos de deficiência - ITEM 1|Tipo de deficiência selecionada|Quando a deficiência 'ITEM 1' "
                          "for selecionada, nenhuma das outras deficiências 'ITEM 2', 'ITEM 3' e 'ITEM 5' podem ser "
                          "selecionadas."),
                       U8("Tipos de deficiência - ITEM 2|Tipo de deficiência selecionada|Quando a deficiência 'ITEM 2' "
                          "for selecionada, nenhuma das outras deficiências 'ITEM 1' e 'ITEM 5' podem ser "
                          "selecionadas.")}}));

class Registro30Aluno : public ::testing::TestWithParam<TCasoAluno> {};

TEST_P(Registro30Aluno, CamposECriticas)
{
    const TCasoAluno& caso = GetParam();
    TConsultasPessoas consultas;
    TListaCriticas criticas;
    TAlunoEscolaCenso entrada;
    // Puts the student in regular class 10 before the case runs. A case may add to this, as the
    // one that also gives AEE class 20 does: such a student must have a disability on record.
    entrada.SetCodigoTurmaRegular(10);
    auto aluno = AlunoCompleto();
    // May change the student, the lookups or the enrolment, so it has to run before Preencher
    // reads them.
    caso.Alterar(*aluno, consultas, entrada);
    std::unique_ptr<TRegistro> r((new TRegistro30Aluno)->Preencher(35000017, *aluno, consultas, criticas, &entrada));
    VerificarCampos(*r, caso.Campos);
    EXPECT_EQ(Criticas(criticas), caso.Criticas);
    // The module is not part of the compared texts. With no criticisms the loop does nothing.
    for (int i = 0; i < criticas.GetCount(); ++i)
        EXPECT_EQ(criticas.GetItens(i)->Modulo(), "Alunos");
}

namespace {
// A civil certificate number that passes the check, of the given kind at
// its type position ('1' birth, '2' marriage): the check digits are
// searched rather than computed again here.
QString Certidao(QChar tipo)
{
    // Nineteen digits joined to eleven make thirty; the two check digits added below bring the
    // number to its full 32.
    const QString base = QStringLiteral("1045390155201210001") + QStringLiteral("20000123456");
    QString numero = base;
    // Counting from zero, position 18 is the last digit of the first piece above. It must be set
    // before the search, since the check digits depend on it.
    numero[18] = tipo;
    // Two digits give at most a hundred candidates, so trying them in turn is cheap. The first
    // that passes is returned, which makes the result the same on each call with the same kind.
    for (int dv = 0; dv < 100; ++dv) {
        // Padded with a zero to two places, so 7 becomes 07 and the length stays at 32.
        const QString candidato = numero + QStringLiteral("%1").arg(dv, 2, 10, QLatin1Char('0'));
        if (ControlUtils::ValidarMatriculaCertidao(candidato, true))
            return candidato;
    }
    // Reached when none of the hundred pairs passes the check.
    return QString();
}
}  // namespace

// Students' ages also follow the year alone, with a limit of 106: 2019 less 1913 is 106 and
// accepted, 2019 less 1912 is 107 and refused. An age unusual for the stage is milder: the text
// supplied by the lookup is reported, but the date is still sent.
INSTANTIATE_TEST_SUITE_P(
    Regras, Registro30Aluno,
    ::testing::Values(
        TCasoAluno{"CentoESeisAnosAceito",
                   [](TAluno& a, TConsultasPessoas&, TAlunoEscolaCenso&) { a.SetDataNascimento(TData(1913, 1, 1)); },
                   {"DATA NASCIMENTO=01/01/1913"}, {}},
        TCasoAluno{"CentoESeteAnosRecusado",
                   [](TAluno& a, TConsultasPessoas&, TAlunoEscolaCenso&) { a.SetDataNascimento(TData(1912, 12, 31)); },
                   {"DATA NASCIMENTO"},
                   {U8("Data nascimento|31/12/1912|Valor do campo inválido. O aluno não pode ter mais de 106 anos de "
                       "idade.")}},
        TCasoAluno{"IdadeForaDaEtapaAlertaMantemOCampo",
                   [](TAluno&, TConsultasPessoas& c, TAlunoEscolaCenso&) { c.IdadeSerie = QStringLiteral("menor"); },
                   {"DATA NASCIMENTO=01/05/2012"}, {"Data de nascimento|01/05/2012|menor"}},
        TCasoAluno{"SemInepEIsentoVazio",
                   [](TAluno& a, TConsultasPessoas&, TAlunoEscolaCenso&) {
                       a.SetCodigoAlunoInep(0);
                       // The exemption is what makes a missing INEP code acceptable, and the
                       // column is then blank. Without it the field is left out and criticised.
                       a.SetIsentoCodigoInep(true);
                   },
                   {"CODIGO INEP=(vazio)"}, {}},
        TCasoAluno{"SemInepNemIsento",
                   [](TAluno& a, TConsultasPessoas&, TAlunoEscolaCenso&) { a.SetCodigoAlunoInep(0); },
                   {"CODIGO INEP"},
                   {U8("Identificação - Código aluno INEP||Valor do campo vazio. O aluno não possui valor para o campo "
                       "e a opção Isento está desmarcada. É necessário marcar a opção Isento, caso o aluno não possua "
                       "o Código aluno INEP.")}},
        TCasoAluno{"EstrangeiroSemCpfSemCritica",
                   [](TAluno& a, TConsultasPessoas&, TAlunoEscolaCenso&) {
                       // As with staff, being a foreigner removes the need for a CPF, and the
                       // column goes out blank without criticism.
                       a.SetNacionalidade(EnNacionalidade::Estrangeira);
                       a.SetCodigoPaisOrigem(600);
                   },
                   {"CPF=(vazio)", "PAIS NACIONALIDADE=600"}, {}},
        TCasoAluno{"NaTurmaAeeSemDeficiencia",
                   [](TAluno&, TConsultasPessoas&, TAlunoEscolaCenso& e) { e.SetCodigoTurmaAEE(20); },
                   {"DEFICIENCIA", "DEFICIENCIA CEGUEIRA=(vazio)"},
                   {U8("Censo escolar - Necessidades educacionais especiais - Possui deficiência, transtorno ou "
                       "superdotação|NÃO|Valor do campo inválido. O aluno possui vínculo em turma de AEE, porém "
                       "informou que não possui deficiência, transtorno ou superdotação.")}},
        TCasoAluno{"DeficienciaMarcadaSemOIndicador",
                   [](TAluno& a, TConsultasPessoas&, TAlunoEscolaCenso&) { Itens(*a.Necessidades(), 10, {6}); },
                   {"DEFICIENCIA=0", "DEFICIENCIA FISICA"},
                   {U8("Possui deficiência, transtorno ou superdotação |NÃO|Valor do campo inválido. É obrigatório o "
                       "preenchimento do campo com SIM quando o aluno possuir algum tipo de deficiência.")}},
        TCasoAluno{"SoAltasHabilidadesSemRecursos",
                   [](TAluno& a, TConsultasPessoas&, TAlunoEscolaCenso&) {
                       a.SetPossuiDeficiencia(true);
                       // Item 10, giftedness, is marked alone. It does not call for exam
                       // resources, so those columns are blank and none is demanded.
                       Itens(*a.Necessidades(), 10, {10});
                   },
                   {"DEFICIENCIA=1", "DEFICIENCIA SUPERDOTACAO=1", "RECURSOS AUXILIO LEDOR=(vazio)",
                    "RECURSOS NENHUM=(vazio)"},
                   {}},
        TCasoAluno{"DeficienciaSemRecursoMarcado",
                   [](TAluno& a, TConsultasPessoas&, TAlunoEscolaCenso&) {
                       a.SetPossuiDeficiencia(true);
                       // Item 6, a physical disability, does call for exam resources. With none
                       // marked, the columns go out as 0 and the lack is criticised.
                       Itens(*a.Necessidades(), 10, {6});
                   },
                   {"DEFICIENCIA FISICA=1", "RECURSOS NENHUM=0"},
                   {U8("Recursos necessários em avaliações do Inep ||Valor do campo não informado. É obrigatório o "
                       "preenchimento de pelo menos um tipo de recurso, quando o aluno possuir deficiência.")}},
        TCasoAluno{"SemDocumentoNemJustificativa",
                   [](TAluno& a, TConsultasPessoas&, TAlunoEscolaCenso&) {
                       // The complete student has no documents and relies on this justification.
                       // Taking it away leaves neither, which is refused.
                       a.SetJustificativaFaltaDocumento(EnJustificativaFaltaDocumento::NenhumaJustificativa);
                   },
                   {"JUSTIFICATIVA FALTA DOCUMENTO"},
                   {U8("Documentos - Opções gerais - Justificativa da falta de documentação ||") + kNaoInformado}},
        TCasoAluno{"ComCpfJustificativaVazia",
                   [](TAluno& a, TConsultasPessoas&, TAlunoEscolaCenso&) {
                       // One document is enough to make the justification unnecessary, so its
                       // column is blank and the missing answer is not criticised.
                       a.SetCPF(QStringLiteral("123.456.789-09"));
                       a.SetJustificativaFaltaDocumento(EnJustificativaFaltaDocumento::NenhumaJustificativa);
                   },
                   {"CPF=12345678909", "JUSTIFICATIVA FALTA DOCUMENTO=(vazio)"}, {}},
        TCasoAluno{"NisInvalido",
                   [](TAluno& a, TConsultasPessoas&, TAlunoEscolaCenso&) { a.SetNIS(12345678901); },
                   {"NIS", "JUSTIFICATIVA FALTA DOCUMENTO=(vazio)"},
                   {U8("Identificação - NIS|12345678901|") + kInvalido}},
        TCasoAluno{"CepForaDoMunicipioMantemOMunicipio",
                   [](TAluno&, TConsultasPessoas& c, TAlunoEscolaCenso&) {
                       // This is the student's own postal code, declared foreign to the town
                       // through the lookup. The code is refused, but the town is still sent.
                       c.CepsForaDoMunicipio = {QStringLiteral("13083-970")};
                   },
                   {"CEP", "MUNICIPIO=3509502"},
                   {U8("Endereço/Naturalidade - CEP|13083-970|Valor do campo inválido. O CEP não pertence ao "
                       "município informado.")}},
        TCasoAluno{"CertidaoDeNascimentoEnviada",
                   [](TAluno& a, TConsultasPessoas&, TAlunoEscolaCenso&) { a.SetMatriculaCertidao(Certidao('1')); },
                   {"MATRICULA CERTIDAO=" + Certidao('1'), "JUSTIFICATIVA FALTA DOCUMENTO=(vazio)"}, {}},
        TCasoAluno{"CertidaoDeCasamentoVaziaComAlerta",
                   [](TAluno& a, TConsultasPessoas&, TAlunoEscolaCenso&) { a.SetMatriculaCertidao(Certidao('2')); },
                   {"MATRICULA CERTIDAO=(vazio)"},
                   {U8("Documentos - Certidão civil - Número matrícula|") + Certidao('2')
                    + U8("|A certidão informada não pode ser de casamento. Nesse caso, será enviado valor vazio para o "
                         "campo no arquivo.")}},
        TCasoAluno{"CertidaoDeOutroAluno",
                   [](TAluno& a, TConsultasPessoas& c, TAlunoEscolaCenso&) {
                       a.SetMatriculaCertidao(Certidao('1'));
                       // Both calls give the same number, so the student's valid certificate is
                       // also found with another student. The field is left out, unlike the
                       // marriage certificate, which goes out blank.
                       c.CertidoesDeOutros = {Certidao('1')};
                   },
                   {"MATRICULA CERTIDAO"},
                   {U8("Documentos - Certidão civil - Número matrícula|") + Certidao('1')
                    + U8("|Valor do campo já está sendo utilizado por outro aluno.")}},
        TCasoAluno{"CertidaoInvalida",
                   [](TAluno& a, TConsultasPessoas&, TAlunoEscolaCenso&) {
                       // Has the full 32 digits but does not pass the check, so it is refused for
                       // its content and not for its length.
                       a.SetMatriculaCertidao(QStringLiteral("12345678901234567890123456789012"));
                   },
                   {"MATRICULA CERTIDAO"},
                   {U8("Documentos - Certidão civil - Número matrícula|12345678901234567890123456789012|") + kInvalido}},
        TCasoAluno{"SemZonaDeResidencia",
                   [](TAluno& a, TConsultasPessoas&, TAlunoEscolaCenso&) {
                       // The zone is refused when missing, but the differentiated location is
                       // judged separately and still goes out as 1.
                       a.SetZonaResidencia(EnLocalizacao::NenhumaLocalizacao);
                   },
                   {"LOCALIZACAO", "LOCALIZACAO DIFERENCIADA=1"}, {U8("Zona de residência||") + kNaoInformado}}));

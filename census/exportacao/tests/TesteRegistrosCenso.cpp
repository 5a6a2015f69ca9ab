// The census line builders on their own: every column's three outcomes
// (a value, an empty field, no field and a critic) for record 00, and the
// frame records checked against the layout file the parser writes by.
#include "AjudaTestes.h"
#include "ClsCampo.h"
#include "ClsEscola.h"
#include "ClsListaCriticas.h"
#include "ClsRegistro.h"
#include "SuporteCenso.h"
#include "UntConstrutorRegistro.h"
#include "UntItensCenso.h"
#include "UntRegistro00.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Censo00;

namespace {

// The expected critics spell this year out in their texts and the course dates below lie in it, so
// a change here has to reach both.
const int kAnoBase = 2019;

// A course that lies inside the base year and brings no critic of its own; a test that needs other
// dates changes a copy of it.
TItemCursoCenso CursoPrincipal()
{
    TItemCursoCenso item;
    item.CodigoCurso = 4;
    item.AnoLetivo = kAnoBase;
    item.Inicio = QDate(2019, 2, 4);
    item.Termino = QDate(2019, 12, 13);
    item.QuantidadeAlunos = 10;
    return item;
}

// Keeps the school and the critics beside the record, so a test can also see what the building
// left in the school. The record is declared after the school and is therefore destroyed before
// it.
struct TResultado00 {
    std::unique_ptr<TEscola> Escola;
    std::unique_ptr<TRegistro00> Registro;
    TListaCriticas Criticas;
};

// Builds record 00 from the complete school after one adjustment. A null course stands for the
// standard one, so a school without a course cannot be asked for here; the test for that calls
// Preencher itself.
std::unique_ptr<TResultado00> ConstruirRegistro00(const std::function<void(TEscola&)>& ajuste,
                                        const TItemCursoCenso* curso = nullptr, const QString& ddd = "11")
{
    auto r = std::make_unique<TResultado00>();
    r->Escola = EscolaCompleta();
    // This has to come before Preencher, which reads the school and also writes the cleaned name
    // back to it.
    ajuste(*r->Escola);
    const TItemCursoCenso principal = CursoPrincipal();
    r->Registro.reset((new TRegistro00)->Preencher(*r->Escola, curso ? curso : &principal, kAnoBase, ddd, r->Criticas));
    return r;
}

TEST(Registro00, EscolaCompletaSaiSemCriticaComCadaColunaDoLayout)
{
    const auto r = ConstruirRegistro00([](TEscola&) {});
    EXPECT_EQ(Criticas(r->Criticas), QStringList());
    EXPECT_EQ(NomesCampos(*r->Registro), ColunasLayout(QStringLiteral("00")));
    // The type is written as a number, so record 00 reads 0 and not "00".
    EXPECT_EQ(Campo(*r->Registro, "TIPO REGISTRO"), "TIPO REGISTRO=0");
    EXPECT_EQ(Campo(*r->Registro, "INICIO ANO LETIVO"), "INICIO ANO LETIVO=04/02/2019");
    EXPECT_EQ(Campo(*r->Registro, "DDD"), "DDD=(vazio)") << "no telephone, no area code";
    // For this school a marked public body is 1 and an unmarked one is 0, not an empty field.
    EXPECT_EQ(Campo(*r->Registro, "ORGAO SECRETARIA EDUCACAO"), "ORGAO SECRETARIA EDUCACAO=1");
    EXPECT_EQ(Campo(*r->Registro, "ORGAO SECRETARIA SAUDE"), "ORGAO SECRETARIA SAUDE=0");
}

// One column changed from the complete school: what the column becomes and
// the critics it gives ("Campo|Valor|Descricao").
struct TCaso00 {
    // The generator at the end of the table turns this into the test's name, so it has to be
    // unique and made of letters, digits or underscores.
    const char* Nome;
    std::function<void(TEscola&)> Ajuste;
    QStringList Campos;    // "NAME=text", "NAME=(vazio)", or "NAME" alone for no field
    QStringList Criticas;
};

class Registro00Casos : public ::testing::TestWithParam<TCaso00> {};

TEST_P(Registro00Casos, ColunaECriticas)
{
    const TCaso00& caso = GetParam();
    const auto r = ConstruirRegistro00(caso.Ajuste);
    VerificarCampos(*r->Registro, caso.Campos);
    // The whole list is compared, in order, so a case also fails when its columns are right but an
    // extra critic appears.
    EXPECT_EQ(Criticas(r->Criticas), caso.Criticas);
}


// Some cases stand on both sides of a limit: a name of 3 letters is refused and one of 4 passes.
// Lengths are counted without the mask, so "13.083-970" has 8 digits, "1308-97" has 6 and
// "13083-9701" has 9, while the critic shows the text as typed. The "(19)" typed in a telephone is
// dropped, and DDD=11 comes from the helper's argument. An empty telephone mask is accepted as no
// telephone, but a CEP of " - " is a missing value.
INSTANTIATE_TEST_SUITE_P(
    Colunas, Registro00Casos,
    ::testing::Values(
        TCaso00{"InepZero", [](TEscola& e) { e.SetCodigoEscolaInep(0); },
                {"CODIGO ESCOLA INEP", "NOME=ESCOLA MUNICIPAL CENTRAL", "SITUACAO=1"},
                {U8("Código escola INEP|0|") + kNaoInformado}},
        TCaso00{"Paralisada",
                [](TEscola& e) {
                    // For a school out of activity the year's dates and the credential are empty
                    // without a critic. The IES code is still demanded because of the tie to
                    // higher education, even though the column of that tie comes out empty.
                    e.SetSituacao(EnSituacaoEscola::Paralisada);
                    e.SetCredencialPublica(EnCredencialPublica::CredencialNaoInformada);
                    e.SetUnidadeOfertanteEs(EnUnidadeOfertanteES::VinculoEducacaoSuperior);
                },
                {"SITUACAO=2", "INICIO ANO LETIVO=(vazio)", "TERMINO ANO LETIVO=(vazio)", "CREDENCIAL PUBLICA=(vazio)",
                 "UNIDADE OFERTANTE ES=(vazio)"},
                {U8("Código da IES||") + kNaoInformado}},
        TCaso00{"EspacosDuplosViramUm", [](TEscola& e) { e.SetNome(QStringLiteral("  ESCOLA   MUNICIPAL  X ")); },
                {"NOME=ESCOLA MUNICIPAL X"}, {}},
        TCaso00{"NomeDeTresLetras", [](TEscola& e) { e.SetNome(QStringLiteral("ABC")); }, {"NOME"},
                {U8("Nome|ABC|Valor do campo inválido. O valor do campo deve possuir no mínimo 4 dígitos.")}},
        TCaso00{"NomeDeQuatroLetras", [](TEscola& e) { e.SetNome(QStringLiteral("ABCD")); }, {"NOME=ABCD"}, {}},
        TCaso00{"NomeVazio", [](TEscola& e) { e.SetNome(QStringLiteral("   ")); }, {"NOME"},
                {U8("Nome||") + kNaoInformado}},
        TCaso00{"CepComPontoETraco", [](TEscola& e) { e.SetCep(QStringLiteral("13.083-970")); },
                {"CEP=13083970"}, {}},
        TCaso00{"CepTraco", [](TEscola& e) { e.SetCep(QStringLiteral(" - ")); }, {"CEP"},
                {U8("CEP||") + kNaoInformado}},
        TCaso00{"CepCurto", [](TEscola& e) { e.SetCep(QStringLiteral("1308-97")); }, {"CEP"},
                {U8("CEP|1308-97|Valor do campo inválido. O valor do campo deve possuir 8 dígitos.")}},
        TCaso00{"CepLongo", [](TEscola& e) { e.SetCep(QStringLiteral("13083-9701")); }, {"CEP"},
                {U8("CEP|13083-9701|Valor do campo inválido. O valor do campo deve possuir 8 dígitos.")}},
        TCaso00{"TelefoneComDddEParenteses", [](TEscola& e) { e.SetTelefone(QStringLiteral("(19) 3456-7890")); },
                {"DDD=11", "TELEFONE=34567890", "OUTRO TELEFONE=(vazio)"}, {}},
        TCaso00{"TelefoneNoveDigitosCom9", [](TEscola& e) { e.SetOutroTelefone(QStringLiteral("(19) 934567890")); },
                {"DDD=11", "TELEFONE=(vazio)", "OUTRO TELEFONE=934567890"}, {}},
        TCaso00{"TelefoneDigitosIguais", [](TEscola& e) { e.SetTelefone(QStringLiteral("(19) 3333-3333")); },
                {"TELEFONE"},
                {U8("Telefone|(19) 3333-3333|Valor do campo inválido. O valor do campo não pode possuir todos os "
                    "dígitos iguais.")}},
        TCaso00{"TelefoneNoveDigitosSem9", [](TEscola& e) { e.SetTelefone(QStringLiteral("(19) 834567890")); },
                {"TELEFONE"},
                {U8("Telefone|(19) 834567890|Valor do campo inválido. O valor do primeiro algarismo deve ser igual "
                    "a 9.")}},
        TCaso00{"TelefoneCurto", [](TEscola& e) { e.SetOutroTelefone(QStringLiteral("(19) 345-678")); },
                {"OUTRO TELEFONE"},
                {U8("Outro telefone|(19) 345-678|Valor do campo inválido. O valor do campo deve possuir 8 ou 9 "
                    "dígitos númericos.")}},
        TCaso00{"TelefoneMascaraVazia", [](TEscola& e) { e.SetTelefone(QStringLiteral("(  )              ")); },
                {"DDD=(vazio)", "TELEFONE=(vazio)"}, {}},
        TCaso00{"OrgaosPublicosTodosZero",
                [](TEscola& e) {
                    // With none marked, the four columns are still written as 0 and a single
                    // critic covers the group. The space before the bar in its field name belongs
                    // to the expected text.
                    for (TItemVinculoEscola* i : *e.OrgaosPublicos())
                        i->SetMarcado(false);
                },
                {"ORGAO SECRETARIA EDUCACAO=0", "ORGAO SECRETARIA SEGURANCA=0", "ORGAO SECRETARIA SAUDE=0",
                 "ORGAO ADMINISTRACAO PUBLICA=0"},
                {U8("Órgãos públicos que a escola pública está vinculada ||Valor do campo não informado. É obrigatório "
                    "o preenchimento de pelo menos um órgão público.")}},
        TCaso00{"SedeIgualAPropriaEscola",
                [](TEscola& e) {
                    e.SetUnidadeOfertanteEs(EnUnidadeOfertanteES::VinculoEducacaoBasica);
                    // Takes the school's own code, 35000017, so the two are equal by construction;
                    // the expected critic repeats that number.
                    e.SetCodigoEscolaSede(e.CodigoEscolaInep());
                },
                {"CODIGO ESCOLA SEDE"},
                {U8("Código escola sede|35000017|Valor do campo inválido. O valor do campo não pode ser igual ao "
                    "código INEP da escola atual.")}},
        TCaso00{"SedeDeOutroEstado",
                [](TEscola& e) {
                    e.SetUnidadeOfertanteEs(EnUnidadeOfertanteES::VinculoEducacaoBasica);
                    // This code begins with 41 and the school's own with 35, so the states differ.
                    // The code in SedeValida, 35000025, shares the 35 and is accepted.
                    e.SetCodigoEscolaSede(41000001);
                },
                {"CODIGO ESCOLA SEDE"},
                {U8("Código escola sede|41000001|Valor do campo inválido. O valor do campo deve ser da mesma "
                    "dependência administrativa e estado da escola atual.")}},
        TCaso00{"SedeValida",
                [](TEscola& e) {
                    e.SetUnidadeOfertanteEs(EnUnidadeOfertanteES::VinculoEducacaoBasica);
                    e.SetCodigoEscolaSede(35000025);
                },
                {"CODIGO ESCOLA SEDE=35000025", "CODIGO IES=(vazio)"}, {}},
        TCaso00{"CodigoIesNaoNumerico",
                [](TEscola& e) {
                    e.SetUnidadeOfertanteEs(EnUnidadeOfertanteES::VinculoEducacaoSuperior);
                    e.SetCodigoIes(QStringLiteral("12A"));
                },
                {"CODIGO IES"}, {U8("Código da IES|12A|Valor do campo inválido.")}},
        TCaso00{"CodigoIesNumerico",
                [](TEscola& e) {
                    e.SetUnidadeOfertanteEs(EnUnidadeOfertanteES::VinculoEducacaoSuperior);
                    // The spaces around the number are removed before it is checked, so the column
                    // receives 1234.
                    e.SetCodigoIes(QStringLiteral(" 1234 "));
                },
                {"CODIGO IES=1234"}, {}},
        TCaso00{"AssentamentoEmZonaUrbana",
                [](TEscola& e) {
                    // The complete school is in an urban zone, so changing this one value is
                    // enough to create the conflict.
                    e.SetLocalizacaoDiferenciada(EnLocalizacaoDiferenciadaEscola::AreaAssentamento);
                },
                {"LOCALIZACAO DIFERENCIADA"},
                {U8("Localização diferenciada|ÁREA DE ASSENTAMENTO|O valor do campo não pode ser preenchido com "
                    "'ÁREA DE ASSENTAMENTO' quando o campo Localização for preenchido com 'URBANA'.")}},
        TCaso00{"EmailInvalido", [](TEscola& e) { e.SetEmail(QStringLiteral("escola@")); }, {"EMAIL"},
                {U8("E-mail|escola@|Valor do campo inválido.")}},
        TCaso00{"PrivadaSemCategoria",
                [](TEscola& e) {
                    e.SetCodigoDepAdministrativa(EnDependenciaAdministrativa::DependenciaPrivada);
                    // One maintainer is marked so that the missing category is the only critic.
                    // Code 2 is the column MANTENEDORA SINDICATO. In a private school the public
                    // bodies turn empty, although one was marked.
                    e.MantenedorasPrivadas()->PorCodigo(2)->SetMarcado(true);
                },
                {"CATEGORIA PRIVADA", "ORGAO SECRETARIA EDUCACAO=(vazio)", "MANTENEDORA EMPRESA=0",
                 "MANTENEDORA SINDICATO=1", "CONVENIO PUBLICO=(vazio)"},
                {U8("Escola privada - Categoria||") + kNaoInformado}},
        // What the import asks of a school in activity, the export asks
        // first: a private school's maintainer, the council of a regulation
        // granted or under way.
        TCaso00{"PrivadaSemMantenedora",
                [](TEscola& e) {
                    // The opposite of the case before: the category is given and no maintainer is
                    // marked. The maintainer columns are still written as 0, with one critic for
                    // the group.
                    e.SetCodigoDepAdministrativa(EnDependenciaAdministrativa::DependenciaPrivada);
                    e.SetCategoriaPrivada(EnCategoriaPrivada::Particular);
                },
                {"CATEGORIA PRIVADA=1", "MANTENEDORA EMPRESA=0", "MANTENEDORA SOCIEDADE CIVIL=0"},
                {U8("Escola privada - Mantenedora da escola privada||") + kNaoInformado
                 + U8(" É obrigatório o preenchimento de pelo menos uma mantenedora.")}},
        TCaso00{"RegulamentadaSemConselho",
                [](TEscola& e) { e.SetCredencialPublica(EnCredencialPublica::CredencialSim); },
                {"CREDENCIAL PUBLICA=1", "AUTORIZACAO FEDERAL=(vazio)", "AUTORIZACAO MUNICIPAL=(vazio)"},
                {U8("Conselho ou órgão responsável pela regulamentação/autorização||") + kNaoInformado
                 + U8(" É obrigatório o preenchimento de pelo menos um conselho ou órgão, quando a "
                      "regulamentação/autorização for \"SIM\" ou \"EM TRAMITAÇÃO\".")}},
        TCaso00{"EmTramitacaoComConselho",
                [](TEscola& e) {
                    e.SetCredencialPublica(EnCredencialPublica::CredencialEmTramitacao);
                    // Code 3 is the municipal council. The unmarked federal one is empty and not
                    // 0, unlike unmarked maintainers and public bodies.
                    e.ConselhosAutorizacao()->PorCodigo(3)->SetMarcado(true);
                },
                {"CREDENCIAL PUBLICA=2", "AUTORIZACAO FEDERAL=(vazio)", "AUTORIZACAO MUNICIPAL=1"},
                {}},
        TCaso00{"NaoRegulamentadaSemConselho", [](TEscola&) {},
                {"CREDENCIAL PUBLICA=0", "AUTORIZACAO FEDERAL=(vazio)", "AUTORIZACAO MUNICIPAL=(vazio)"},
                {}}),
    [](const ::testing::TestParamInfo<TCaso00>& info) { return std::string(info.param.Nome); });

TEST(Registro00, EscolaGuardaONomeLimpo)
{
    const auto r = ConstruirRegistro00([](TEscola& e) { e.SetNome(QStringLiteral("ESCOLA  DO   BAIRRO")); });
    // Building the record changes its input: the name without repeated spaces is stored back in
    // the school, not just written to the column.
    EXPECT_EQ(r->Escola->Nome(), "ESCOLA DO BAIRRO");
}

TEST(Registro00, AnoLetivoDoCursoPrincipal)
{
    struct TCaso {
        const char* Nome;
        QDate Inicio;
        QDate Termino;
        QStringList Campos;
        QStringList Criticas;
    };
    // Each case breaks one rule and loses only the column at fault. A start in 2020 is too late,
    // but an end in 2020 passes; an end in 2018 is too early, but a start in 2018 passes; equal
    // dates cost the end and keep the start.
    const TCaso casos[] = {
        {"inicio depois do ano base", QDate(2020, 2, 3), QDate(2020, 12, 10), {"INICIO ANO LETIVO", "TERMINO ANO LETIVO=10/12/2020"},
         {U8("Cursos|4|Período letivo - Início do ano letivo|03/02/2020|Valor do campo inválido. O ano da data de "
             "início não pode ser posterior a 2019.")}},
        {"termino antes do ano base", QDate(2018, 2, 3), QDate(2018, 12, 10), {"INICIO ANO LETIVO=03/02/2018", "TERMINO ANO LETIVO"},
         {U8("Cursos|4|Período letivo - Término do ano letivo|10/12/2018|Valor do campo inválido. O ano da data de "
             "término não pode ser anterior a 2019.")}},
        {"termino igual ao inicio", QDate(2019, 3, 1), QDate(2019, 3, 1), {"INICIO ANO LETIVO=01/03/2019", "TERMINO ANO LETIVO"},
         {U8("Cursos|4|Período letivo - Término do ano letivo|01/03/2019|Valor do campo inválido. A data de "
             "término não pode ser igual à data de início do ano letivo.")}},
    };
    for (const TCaso& caso : casos) {
        // One test runs the three cases, so the trace tells which of them a failure belongs to.
        SCOPED_TRACE(caso.Nome);
        // A fresh copy in each round keeps the dates of one case out of the next.
        TItemCursoCenso curso = CursoPrincipal();
        curso.Inicio = caso.Inicio;
        curso.Termino = caso.Termino;
        const auto r = ConstruirRegistro00([](TEscola&) {}, &curso);
        VerificarCampos(*r->Registro, caso.Campos);
        QStringList criticas;
        for (int i = 0; i < r->Criticas.GetCount(); ++i) {
            const TCritica* c = r->Criticas.GetItens(i);
            // These critics are filed under course 4 and not under the school, so module and code
            // are part of the comparison here.
            criticas << QStringList{c->Modulo(), c->Codigo(), c->Campo(), c->Valor(), c->Descricao()}.join('|');
        }
        EXPECT_EQ(criticas, caso.Criticas);
    }
}

TEST(Registro00, SemCursoPrincipalCadaDataViraCriticaDeCursos)
{
    auto escola = EscolaCompleta();
    TListaCriticas criticas;
    // Called directly because ConstruirRegistro00 would replace a null course with the standard
    // one.
    std::unique_ptr<TRegistro00> r((new TRegistro00)->Preencher(*escola, nullptr, kAnoBase, "11", criticas));
    // A null text means that the record has no such field; a field that is there but empty would
    // read "INICIO ANO LETIVO=(vazio)".
    EXPECT_EQ(Campo(*r, "INICIO ANO LETIVO"), QString());
    EXPECT_EQ(Campo(*r, "TERMINO ANO LETIVO"), QString());
    // An ASSERT, because the lines below read items 0 and 1 and must not run if they are missing.
    ASSERT_EQ(criticas.GetCount(), 2);
    EXPECT_EQ(criticas.GetItens(0)->Modulo(), "Cursos");
    EXPECT_EQ(criticas.GetItens(0)->Campo(), U8("Período letivo - Início"));
    EXPECT_EQ(criticas.GetItens(1)->Campo(), U8("Período letivo - Término"));
    EXPECT_EQ(criticas.GetItens(1)->Descricao(),
              U8("Algum curso deve ser vinculado à escola de código n° 7 para que o campo possua valor."));
}

TEST(Registro00, TelefoneSemDddDoMunicipioFicaSemDdd)
{
    // A telephone makes the area code necessary, and the "(19)" typed in it does not serve, since
    // the code comes from the last argument, here empty. Without a telephone the same column would
    // be an accepted empty field.
    const auto r = ConstruirRegistro00([](TEscola& e) { e.SetTelefone(QStringLiteral("(19) 3456-7890")); }, nullptr, "");
    EXPECT_EQ(Campo(*r->Registro, "DDD"), QString());
    EXPECT_EQ(Criticas(r->Criticas), QStringList{U8("DDD||") + kNaoInformado});
}

TEST(Registro99, DoisCamposDoLayout)
{
    std::unique_ptr<TRegistro99> r((new TRegistro99)->Preencher());
    EXPECT_EQ(NomesCampos(*r), ColunasLayout(QStringLiteral("99")));
    EXPECT_EQ(r->ContCampos(), 2);
    EXPECT_EQ(Campo(*r, "TIPO REGISTRO"), "TIPO REGISTRO=99");
    EXPECT_EQ(Campo(*r, "CAMPO VAZIO"), "CAMPO VAZIO=(vazio)");
}

TEST(ConstrutorRegistro, TextoQueNaoEhNumeroNaoViraZero)
{
    TRegistro registro(QStringLiteral("00"));
    TListaCriticas criticas;
    TConstrutorRegistro c(registro, criticas, QStringLiteral("Escolas"), QStringLiteral("3"));
    // Digits pass, also with spaces around them; an empty text, an inner space, a sign, an
    // exponent and a letter are refused.
    const struct {
        const char* Texto;
        bool Aceito;
    } casos[] = {{"42", true}, {" 7 ", true}, {"", false}, {"4 2", false}, {"-1", false}, {"1e3", false}, {"12A", false}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Texto);
        // The answer returned has to agree with what happens to the record: true when a field was
        // added, false when a critic was.
        EXPECT_EQ(c.InteiroDeTexto(QStringLiteral("N"), QString::fromUtf8(caso.Texto), QStringLiteral("Número")),
                  caso.Aceito);
    }
    // Two texts were accepted and five refused. A refused text written as 0 would raise the first
    // count.
    EXPECT_EQ(registro.ContCampos(), 2);
    EXPECT_EQ(criticas.GetCount(), 5);
    // The module and code given to the builder when it was made are passed on to its critics.
    EXPECT_EQ(criticas.GetItens(0)->Modulo(), "Escolas");
    EXPECT_EQ(criticas.GetItens(0)->Codigo(), "3");
}

TEST(ConstrutorRegistro, CadaColunaComADescricaoDoSeuNomeEDoSeuTipo)
{
    // Names made on the spot and freed at once: the next one is often made
    // at the same address, and must still get the description of its own
    // text; a literal and a made text of the same name share one, the same
    // name as another type has its own.
    TRegistro registro(QStringLiteral("30"));
    TListaCriticas criticas;
    TConstrutorRegistro c(registro, criticas, QStringLiteral("Alunos"), QStringLiteral("1"));
    const int kNomes = 5;
    // The remainder makes five names come round eight times each, with a newly made text every
    // time.
    for (int i = 0; i < 40; ++i)
        c.Inteiro(QStringLiteral("COLUNA %1").arg(i % kNomes), i);
    // Adds nine fields at positions 40 to 48: one name under three types, three times over.
    for (int i = 0; i < 3; ++i) {
        c.Inteiro(QStringLiteral("COLUNA 0"), 100);
        c.TextoVazio(QStringLiteral("COLUNA 0"));
        c.Data(QStringLiteral("COLUNA 0"), QDate(2019, 5, 29));
    }
    // Stops the test here if fields are missing, because the loops below read positions up to 48.
    ASSERT_EQ(registro.ContCampos(), 49);
    // Holds the first integer description seen for each name. The pointers own nothing and are
    // compared for identity: equal content in two separate descriptions would not be enough.
    QHash<QString, const TDefinicaoCampo*> inteiras;
    for (int i = 0; i < 40; ++i) {
        const TCampo* campo = registro.GetCampoPorIndice(i);
        const QString nome = QStringLiteral("COLUNA %1").arg(i % kNomes);
        ASSERT_EQ(registro.NomeCampo(i), nome) << "field " << i;
        EXPECT_EQ(campo->Definicao()->Tipo(), TipoCampo::FtInteiro);
        // A reference to the table's own slot. For a new name operator[] inserts a null pointer,
        // which the assignment below then fills. With a plain copy the slot would stay null and
        // each description would be compared with itself.
        const TDefinicaoCampo*& primeira = inteiras[nome];
        if (!primeira)
            primeira = campo->Definicao().get();
        EXPECT_EQ(campo->Definicao().get(), primeira) << "one description a column: field " << i;
    }
    EXPECT_EQ(inteiras.size(), kNomes);
    // In the order of the three calls of a round, so field i has type (i - 40) % 3: field 44 gives
    // 1, a text.
    const TipoCampo tipos[] = {TipoCampo::FtInteiro, TipoCampo::FtString, TipoCampo::FtData};
    for (int i = 40; i < 49; ++i) {
        const TDefinicaoCampo* definicao = registro.GetCampoPorIndice(i)->Definicao().get();
        EXPECT_EQ(definicao->Nome(), QStringLiteral("COLUNA 0"));
        EXPECT_EQ(definicao->Tipo(), tipos[(i - 40) % 3]) << "field " << i;
        // The integer fields must share the description of the first forty. Each type is then
        // checked against the first round, for example field 47 against field 41.
        if (definicao->Tipo() == TipoCampo::FtInteiro)
            EXPECT_EQ(definicao, inteiras.value(QStringLiteral("COLUNA 0")));
        EXPECT_EQ(definicao, registro.GetCampoPorIndice(40 + (i - 40) % 3)->Definicao().get());
    }
}

TEST(ConstrutorRegistro, UmTextoEscritoPorCimaNoMesmoLugarTemADescricaoDeCadaNome)
{
    // One text, held by nothing else, written over in place between two
    // names it gives: the same address and length with another name, which
    // a table by address alone would answer with the earlier description
    // (the allocator's reuse of freed texts is not to be counted on under
    // every build).
    TRegistro registro(QStringLiteral("30"));
    TListaCriticas criticas;
    TConstrutorRegistro c(registro, criticas, QStringLiteral("Alunos"), QStringLiteral("1"));
    // These two take positions 0 and 1 and hold the descriptions that the later fields must share.
    c.InteiroVazio(QStringLiteral("COLUNA B"));
    c.InteiroVazio(QStringLiteral("COLUNA C"));
    // fromLatin1 gives the text a buffer of its own that can be written in place; a literal would
    // be copied elsewhere at the first write.
    QString mesmoLugar = QString::fromLatin1("COLUNA B");
    QStringList esperados{QStringLiteral("COLUNA B"), QStringLiteral("COLUNA C")};
    for (const char16_t letra : {u'B', u'C', u'B', u'C'}) {
        // Position 7 is the last letter of "COLUNA B". The write stays at the same address only
        // while no other QString shares the buffer.
        mesmoLugar[7] = QChar(letra);
        c.InteiroVazio(mesmoLugar);
        // Copies the characters into a new buffer. A plain copy of the QString would share this
        // one, and the next write would move mesoLugar to another address, so the test would no
        // longer cover its case.
        esperados << QString(mesmoLugar.constData(), mesmoLugar.size());
    }
    ASSERT_EQ(registro.ContCampos(), esperados.size());
    for (int i = 0; i < esperados.size(); ++i) {
        const TDefinicaoCampo* definicao = registro.GetCampoPorIndice(i)->Definicao().get();
        EXPECT_EQ(definicao->Nome(), esperados[i]) << "field " << i;
        // Fields 2 to 5 are named B, C, B, C, so they must point to the descriptions of fields 0,
        // 1, 0 and 1.
        EXPECT_EQ(definicao, registro.GetCampoPorIndice(esperados[i] == QLatin1String("COLUNA B") ? 0 : 1)
                                 ->Definicao()
                                 .get())
            << "field " << i;
    }
}

}  // namespace

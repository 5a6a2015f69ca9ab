// Finding schools, the duplicate checks, the lookups and the school search
// dialog.
#include "SuporteEscolas.h"

#include "BancoTeste.h"
#include "ClsComandoSQL.h"
#include "ClsEscola.h"
#include "EnumAcao.h"
#include "UntDatabaseAccess.h"
#include "UntExcecoesEscolasServidores.h"
#include "UntOrigemDados.h"
#include "UntUILocalizarEscolas.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

using namespace Escolas;

namespace {
// Municipality codes begin with their state's code, here 32.
const int kVitoria = 3205309;
const int kVilaVelha = 3205200;
const int kES = 32;

// The rows of the search data source: its school names in grid order.
QStringList NomesBusca(const TLGEscolas& logica)
{
    // The condition must already be prepared by the test; the rows are fetched before they are
    // counted, so that the count covers the whole result.
    QStringList nomes;
    TConjuntoDados* dados = logica.OrigemDados(1)->ClientDataSet();
    dados->BuscarTodos();
    for (int i = 0; i < dados->rowCount(); ++i)
        nomes.append(dados->Valor(i, QStringLiteral("NOME")).toString());
    return nomes;
}

// Writes the column directly, without going through PersistirEscola, because Incluir offers no way
// to choose a situation.
void Situacao(int codigo, EnSituacaoEscola::Valores situacao)
{
    Executar(QStringLiteral("UPDATE TABESCOLA SET SITUACAO = :S WHERE CODIGOESCOLA = :E"),
             {{"S", EnSituacaoEscola::ToCodigo(situacao)}, {"E", codigo}});
}
}  // namespace

class BuscaEscolas : public TesteEscolas {};

TEST_F(BuscaEscolas, PorInepOPrimeiroEncontradoOuUmaEscolaVazia)
{
    const int primeira = Incluir(QStringLiteral("PRIMEIRA"));
    const int segunda = Incluir(QStringLiteral("SEGUNDA"));
    // Has no WHERE, so both schools get the same census code and the lookup has to choose between
    // them; the one saved first is expected.
    Executar(QStringLiteral("UPDATE TABESCOLA SET CODIGOESCOLAINEP = '32000001'"));

    const auto achada = Logica().RecuperarEscolaPorInep(32000001);
    EXPECT_EQ(achada->CodigoEscola(), primeira);
    EXPECT_EQ(achada->OrgaosPublicos()->Quantidade(), 4) << "read with its lists";
    EXPECT_NE(segunda, primeira);

    // A miss gives an empty school, not null, so callers have to test its code against 0 instead
    // of testing the pointer.
    const auto nenhuma = Logica().RecuperarEscolaPorInep(32999999);
    ASSERT_NE(nenhuma, nullptr);
    EXPECT_EQ(nenhuma->CodigoEscola(), 0);
    EXPECT_EQ(nenhuma->CodigoEscolaInep(), 0);
}

TEST_F(BuscaEscolas, EscolaDoCensoPeloInepSenaoPeloNomeComoAsDuasBuscasEmSequencia)
{
    const int peloNome = Incluir(U8("ESCOLA SÃO JOSÉ"), kES, kVitoria);
    const int peloInep = Incluir(QStringLiteral("OUTRA ESCOLA"), kES, kVitoria);
    const int mesmoInep = Incluir(QStringLiteral("TERCEIRA ESCOLA"), kES, kVitoria);
    // Two schools share this code, so the cases expecting peloInep also check that the first one
    // saved comes first in the answer.
    Executar(QStringLiteral("UPDATE TABESCOLA SET CODIGOESCOLAINEP = '32000002' WHERE CODIGOESCOLA IN (:A, :B)"),
             {{"A", peloInep}, {"B", mesmoInep}});
    const QString longo(150, QLatin1Char('X'));
    // Each row gives the census code, name, municipality and state to look for, then the code
    // expected, with 0 for no school. 32999999 belongs to no school, so those rows can only
    // succeed through the name.
    const struct {
        const char* caso;
        qint64 inep;
        QString nome;
        int municipio;
        int uf;
        int esperada;
        bool comoAsDuas;  // the two lookups in sequence answer the same
    } casos[] = {
        {"the census code before a name that matches", 32000002, "ESCOLA SAO JOSE", kVitoria, kES, peloInep, true},
        {"by name, letter case and accents aside", 32999999, U8("escola são josé"), kVitoria, kES, peloNome, true},
        {"the name in another municipality", 32999999, "ESCOLA SAO JOSE", kVilaVelha, kES, 0, true},
        // Another census code is another school, whatever its name: the
        // lookups in sequence took it.
        {"the name of a school holding another code", 32999999, "OUTRA ESCOLA", kVitoria, kES, 0, false},
        {"the name in another state", 32999999, "ESCOLA SAO JOSE", kVitoria, 31, 0, true},
        {"a name longer than any stored, code found", 32000002, longo, kVitoria, kES, peloInep, true},
        // The name lookup alone refused a name this long.
        {"a name longer than any stored, nothing found", 32999999, longo, kVitoria, kES, 0, false},
        // Blanks folded as the import folds persons' names.
        {"by name, repeated blanks aside", 32999999, "ESCOLA  SAO   JOSE ", kVitoria, kES, peloNome, false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // An empty answer is turned into 0 so that it compares with the code of the empty school
        // the single lookups return.
        const auto achadas = Logica().EscolasCenso(c.inep, c.nome, c.municipio, c.uf);
        const int achada = achadas.isEmpty() ? 0 : achadas.first().Codigo;
        EXPECT_EQ(achada, c.esperada);
        // The rows marked false differ from the two lookups on purpose, so only their expected
        // code is checked.
        if (!c.comoAsDuas)
            continue;
        // The name is tried only when the code finds nothing. For 32999999 the first lookup
        // returns a school with census code 0, so the second one decides; for 32000002 the name is
        // not looked at.
        auto emSequencia = Logica().RecuperarEscolaPorInep(c.inep);
        if (emSequencia->CodigoEscolaInep() == 0)
            emSequencia = Logica().RecuperarEscolaPorNomeMunicipio(c.nome, c.municipio, c.uf);
        EXPECT_EQ(achada, emSequencia->CodigoEscola());
    }

    // Two schools without a census code, of one name once folded: both are
    // named, none chosen; the holders of the census code, when there are.
    const int homonima = Incluir(U8("Escola  São José"), kES, kVitoria);
    // The second namesake was saved with two blanks in its name, so the folding must apply to the
    // stored name as well as to the one asked for. Nome still gives the text as it was saved.
    const auto duas = Logica().EscolasCenso(32999999, "ESCOLA SAO JOSE", kVitoria, kES);
    ASSERT_EQ(duas.size(), 2);
    EXPECT_EQ(duas.at(0).Codigo, peloNome);
    EXPECT_EQ(duas.at(1).Codigo, homonima);
    EXPECT_EQ(duas.at(1).Nome, U8("Escola  São José"));
    EXPECT_FALSE(duas.at(0).PeloCodigoInep);
    // The name alone would match the two namesakes, but the code has holders, so the answer is
    // those two schools and PeloCodigoInep tells how they were found.
    const auto peloCodigo = Logica().EscolasCenso(32000002, "ESCOLA SAO JOSE", kVitoria, kES);
    ASSERT_EQ(peloCodigo.size(), 2);
    EXPECT_EQ(peloCodigo.at(0).Codigo, peloInep);
    EXPECT_TRUE(peloCodigo.at(0).PeloCodigoInep);

    // The municipality's schools are read through its index, the census
    // code through its one: no other school is read.
    TComandoSQL consulta(TDatabaseAccess::Instancia()->Database());
    // Checks the text of the access plan rather than timing. NATURAL in a plan means a table read
    // row by row without an index, so its absence covers every table in the query.
    consulta.SetSQL(TLGEscolas::ConsultaEscolaCenso());
    const QString plano = consulta.Plano();
    EXPECT_TRUE(plano.contains(QStringLiteral("IDXESCOLA_INEP"))) << plano.toStdString();
    EXPECT_FALSE(plano.contains(QStringLiteral("NATURAL"))) << plano.toStdString();
    // Its one answer needs no sort of the rows found.
    EXPECT_FALSE(plano.contains(QStringLiteral("SORT"))) << plano.toStdString();
}

// A census school looked up by name is looked for among its municipality's
// schools that hold no census code: thirty more schools of the municipality
// holding one add nothing to the records the lookup reads (this
// connection's counters, as the engine's monitoring tables give them).
TEST_F(BuscaEscolas, EscolaDoCensoPeloNomeNaoLeAsEscolasDoMunicipioComCodigo)
{
    // The one school the lookup may find; all those added later hold a census code.
    const int semCodigo = Incluir(U8("ESCOLA SÃO JOSÉ"), kES, kVitoria);
    // Saved with their census codes: no older version of theirs, without a
    // code, is left for a lookup to meet.
    int comCodigo = 0;
    // The counter is captured by reference and goes on between calls: the first call uses
    // 32000100, and the next thirty use 32000101 to 32000130, so no code or name repeats.
    const auto incluirComCodigo = [&](int quantas) {
        for (int i = 0; i < quantas; ++i, ++comCodigo) {
            TEscola escola;
            escola.SetNome(QStringLiteral("ESCOLA COM CODIGO %1").arg(comCodigo));
            escola.SetCodigoUf(kES);
            escola.SetCodigoMunicipio(kVitoria);
            escola.SetCodigoEscolaInep(32000100 + comCodigo);
            EXPECT_TRUE(Logica().PersistirEscola(EnAcao::Inclusao, escola)) << Logica().UltimoErro().toStdString();
        }
    };
    const auto buscar = [&] {
        // The second reading is taken right after the lookup, before the assertions, so the
        // difference covers the lookup alone.
        const qint64 antes = RegistrosLidos();
        const auto achadas = Logica().EscolasCenso(32999999, QStringLiteral("ESCOLA SAO JOSE"), kVitoria, kES);
        const qint64 depois = RegistrosLidos();
        EXPECT_EQ(achadas.size(), 1);
        EXPECT_EQ(achadas.value(0).Codigo, semCodigo);
        return depois - antes;
    };
    // The measured baseline already has one coded school beside the searched one, so the two
    // measurements differ only in how many coded schools there are.
    incluirComCodigo(1);
    buscar();  // the first lookup reads the metadata of what it names
    const qint64 aoLadoDeUma = buscar();
    incluirComCodigo(30);
    // The counts must be equal, not merely close: reading even one record per added school would
    // raise the second figure by thirty.
    EXPECT_EQ(buscar(), aoLadoDeUma);
}

// The stored name has accents and capitals, and is asked for in lower case with accents and then
// in mixed case without them. The same name in Vila Velha finds nothing, so the municipality is
// part of the match. The trailing apostrophe is compared as a character of the name: it neither
// breaks the statement nor matches.
TEST_F(BuscaEscolas, PorNomeSemCaixaNemAcentoNoMesmoMunicipio)
{
    const int codigo = Incluir(U8("ESCOLA SÃO JOSÉ"), kES, kVitoria);
    EXPECT_EQ(Logica().RecuperarEscolaPorNomeMunicipio(U8("escola são josé"), kVitoria, kES)->CodigoEscola(), codigo);
    EXPECT_EQ(Logica().RecuperarEscolaPorNomeMunicipio("Escola Sao Jose", kVitoria, kES)->CodigoEscola(), codigo);
    EXPECT_EQ(Logica().RecuperarEscolaPorNomeMunicipio("ESCOLA SAO JOSE", kVilaVelha, kES)->CodigoEscola(), 0);
    EXPECT_EQ(Logica().RecuperarEscolaPorNomeMunicipio("ESCOLA SAO JOSE'", kVitoria, kES)->CodigoEscola(), 0);
    // This lookup takes no municipality and answers a bare code, with 0 for no school.
    EXPECT_EQ(Logica().RecuperarCodigoEscolaPorNome(U8("ESCOLA SÃO JOSÉ")), codigo);
    EXPECT_EQ(Logica().RecuperarCodigoEscolaPorNome("OUTRA"), 0);
}

TEST(ValidacaoInep, OitoDigitosComAUFCerta)
{
    // 32012345 has eight digits and starts with 32, so it passes for state 32 and fails for 35.
    // State 0 leaves the prefix unchecked. Seven digits, nine digits and the code 0 are refused
    // even with a state given.
    const struct {
        qint64 codigo;
        int uf;
        bool valido;
    } casos[] = {
        {32012345, 32, true}, {32012345, 35, false}, {32012345, 0, true}, {3201234, 32, false},
        {320123456, 32, false}, {0, 32, false},
    };
    for (const auto& c : casos)
        EXPECT_EQ(TLGEscolas::ValidarCodigoInep(c.codigo, c.uf), c.valido) << c.codigo << " " << c.uf;
}

TEST_F(BuscaEscolas, DuplicadosVeemQualquerOutraLinha)
{
    // The last argument of the duplicate checks is the school to leave out. With 0 no saved school
    // is left out, which suits a school that has no code yet.
    const int a = Incluir(QStringLiteral("GÊMEA"));
    EXPECT_TRUE(Logica().NomeUtilizadoPorOutraEscola(U8("GÊMEA"), 0)) << "a new school with that name";
    EXPECT_FALSE(Logica().NomeUtilizadoPorOutraEscola(U8("GÊMEA"), a)) << "the school keeps its own name";
    // Two schools with one name: either one sees the other, whichever row comes first.
    const int b = Incluir(QStringLiteral("GÊMEA"));
    EXPECT_TRUE(Logica().NomeUtilizadoPorOutraEscola(U8("GÊMEA"), a));
    EXPECT_TRUE(Logica().NomeUtilizadoPorOutraEscola(U8("GÊMEA"), b));

    // Only the first twin gets these values, so the same question must be answered yes for the
    // second twin and no for the first.
    Executar(QStringLiteral("UPDATE TABESCOLA SET CNPJ = '12.345.678/0001-95', CODIGOESCOLAINEP = '32000002' "
                            "WHERE CODIGOESCOLA = :E"),
             {{"E", a}});
    EXPECT_TRUE(Logica().ValorUtilizadoPorOutraEscola("CNPJ", "12.345.678/0001-95", b));
    EXPECT_FALSE(Logica().ValorUtilizadoPorOutraEscola("CNPJ", "12.345.678/0001-95", a));
    EXPECT_FALSE(Logica().ValorUtilizadoPorOutraEscola("CNPJESCOLAPRIVADA", "", a)) << "empty is nobody's value";
    EXPECT_TRUE(
        Logica().ValorUtilizadoPorOutroRegistro("CODIGOESCOLAINEP", "TABESCOLA", "CODIGOESCOLA", "32000002", b));
    // Names of tables and columns come only from the known list.
    EXPECT_THROW(Logica().ValorUtilizadoPorOutraEscola("CNPJ = CNPJ OR 1", "x", a), IdentificadorDesconhecidoException);
    // Table and column names cannot be bound as parameters and have to go into the statement's
    // text, so an unlisted one throws instead of being answered with false.
    EXPECT_THROW(Logica().ValorUtilizadoPorOutroRegistro("NOME", "TABCONTASUSUARIOS", "CODIGO", "x", 0),
                 IdentificadorDesconhecidoException);
}

TEST_F(BuscaEscolas, InstituicaoAtivaComparadaComoValor)
{
    // The census's institutions, as every new database holds them: 1 works,
    // 16 closed; none has the code 0.
    EXPECT_TRUE(Logica().InstituicaoSuperiorAtiva("1"));
    EXPECT_FALSE(Logica().InstituicaoSuperiorAtiva("16"));
    EXPECT_FALSE(Logica().InstituicaoSuperiorAtiva("0"));
    // Joined into the statement's text, this would make the condition true for every row; bound as
    // a value, it is just a code that no institution has.
    EXPECT_FALSE(Logica().InstituicaoSuperiorAtiva("0' OR '1' = '1"));
    EXPECT_FALSE(Logica().InstituicaoSuperiorAtiva("16' OR FUNCIONAMENTO = 'EXTINTA' OR '"));
}

// A new database offers each municipality its seat district, coded and
// named as IBGE does (the municipality's code and 05, its name), so a school
// can name its district for the census before anyone types one.
TEST_F(BuscaEscolas, CadaMunicipioTemODistritoSede)
{
    struct Caso {
        const char* uf;
        const char* municipio;
        int codigoMunicipio;
        const char* distrito;
        int codigoDistrito;
    };
    // Each district code is the municipality's code followed by 05: 3509502 gives 350950205. The
    // cases include accents and an apostrophe, which must survive both the lookup by name and the
    // one by code.
    for (const Caso& c : {Caso{"SP", "Campinas", 3509502, "CAMPINAS", 350950205},
                          Caso{"SP", "São Paulo", 3550308, "SÃO PAULO", 355030805},
                          Caso{"RO", "Alta Floresta D'Oeste", 1100015, "ALTA FLORESTA D'OESTE", 110001505},
                          Caso{"DF", "Brasília", 5300108, "BRASÍLIA", 530010805}}) {
        SCOPED_TRACE(c.municipio);
        // The municipality is given in mixed case while its district comes back in capitals, and a
        // list of one shows there is no other district at the start.
        EXPECT_EQ(Logica().ListarDistritos(c.uf, U8(c.municipio)), QStringList{U8(c.distrito)});
        EXPECT_EQ(Logica().CodigoDistrito(U8(c.distrito), c.codigoMunicipio), c.codigoDistrito);
        EXPECT_EQ(Logica().NomeDistrito(c.codigoDistrito, c.codigoMunicipio), U8(c.distrito));
    }
    // The four cases above are samples; this counts the municipalities left without any district,
    // so it covers the whole table.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABMUNICIPIO M WHERE NOT EXISTS (SELECT 1 FROM "
                                        "TABDISTRITO D WHERE D.CODIGOMUNICIPIO = M.CODIGOMUNICIPIO)"))
                  .toInt(),
              0);
}

TEST_F(BuscaEscolas, ConsultasDeApoio)
{
    // Inserted before CENTRO, so a list in order of insertion would not pass the check below.
    Executar(QStringLiteral("INSERT INTO TABDISTRITO (CODIGOMUNICIPIO, CODIGODISTRITO, NOME) VALUES (:M, 10, 'GOIABEIRAS')"),
             {{"M", kVitoria}});
    Executar(QStringLiteral("INSERT INTO TABDISTRITO (CODIGOMUNICIPIO, CODIGODISTRITO, NOME) VALUES (:M, 5, 'CENTRO')"),
             {{"M", kVitoria}});
    // The census's regional bodies, as every new database holds them, each
    // named by its code: one renamed by a user.
    Executar(QStringLiteral("UPDATE TABORGAOREGIONAL SET NOME = 'SRE VITÓRIA' WHERE CODIGOUF = 32 AND "
                            "CODIGOORGAOREGIONAL = '00002'"));
    // Every municipality has its area code from the start; one left without
    // (an earlier database's, by hand) gives none.
    Executar(QStringLiteral("UPDATE TABMUNICIPIO SET DDD = NULL WHERE CODIGOMUNICIPIO = :M"), {{"M", kVilaVelha}});
    // DIRETOR appears in both schools and the second CARGOII is empty, so the two posts expected
    // below show that both columns are read, repeats are merged and blanks dropped.
    Executar(QStringLiteral("INSERT INTO TABESCOLA (NOME, CARGOI, CARGOII) VALUES ('A', 'DIRETOR', 'SECRETÁRIO')"));
    Executar(QStringLiteral("INSERT INTO TABESCOLA (NOME, CARGOI, CARGOII) VALUES ('B', 'DIRETOR', '')"));

    // Beside the seat district every municipality has from the start.
    EXPECT_EQ(Logica().ListarDistritos("ES", U8("Vitória")), (QStringList{"CENTRO", "GOIABEIRAS", U8("VITÓRIA")}));
    // The municipality exists, but in another state: state and name must match together.
    EXPECT_TRUE(Logica().ListarDistritos("SP", U8("Vitória")).isEmpty());
    EXPECT_EQ(Logica().CodigoDistrito("GOIABEIRAS", kVitoria), 10);
    // A district name counts only within its own municipality, so the same name asked of Vila
    // Velha gives 0.
    EXPECT_EQ(Logica().CodigoDistrito("GOIABEIRAS", kVilaVelha), 0);
    EXPECT_EQ(Logica().NomeDistrito(5, kVitoria), QStringLiteral("CENTRO"));
    // The renamed body is coded 00002 but comes last, after 00011, because the list is ordered by
    // name and its name no longer starts with a digit.
    EXPECT_EQ(Logica().ListarOrgaosRegionais(kES),
              (QStringList{"00001", "00003", "00004", "00005", "00006", "00007", "00008", "00009", "00010", "00011",
                           U8("SRE VITÓRIA")}));
    EXPECT_EQ(Logica().CodigoOrgaoRegional(U8("SRE VITÓRIA"), kES), QStringLiteral("00002"));
    EXPECT_EQ(Logica().CodigoOrgaoRegional("00003", kES), QStringLiteral("00003"));
    EXPECT_EQ(Logica().NomeOrgaoRegional("00002", kES), U8("SRE VITÓRIA"));
    EXPECT_TRUE(Logica().NomeOrgaoRegional("00002", 35).isEmpty()) << "São Paulo's bodies are coded otherwise";
    // An unknown code gives an empty name rather than an error.
    EXPECT_TRUE(Logica().NomeOrgaoRegional("0302", kES).isEmpty());
    EXPECT_EQ(Logica().DddMunicipio(kVitoria), QStringLiteral("27"));
    EXPECT_TRUE(Logica().DddMunicipio(kVilaVelha).isEmpty());
    const QStringList cargos = Logica().ListarCargosDirigentes();
    EXPECT_EQ(cargos.size(), 2);
    EXPECT_TRUE(cargos.contains("DIRETOR") && cargos.contains(U8("SECRETÁRIO")));
    // The census's indigenous languages, as every new database holds them,
    // after an empty entry.
    const QStringList linguas = Logica().ListarLinguasIndigenas();
    // The 1 is the empty entry at the head of the list, which the next check reads at position 0.
    EXPECT_EQ(linguas.size(), 1 + 327);
    EXPECT_EQ(linguas.value(0), QString());
    EXPECT_TRUE(linguas.contains(QStringLiteral("XAVÁNTE/ XAVANTE")));
    EXPECT_EQ(Logica().CodigoLinguaIndigena(QStringLiteral("XAVÁNTE/ XAVANTE")), 5);
    // The whole name has to match: XAVANTE is only part of the stored one, so it gives 0.
    EXPECT_EQ(Logica().CodigoLinguaIndigena("XAVANTE"), 0);
}

TEST_F(BuscaEscolas, ErroDeConsultaNaoEhNadaEncontrado)
{
    // With the table gone, each query on it fails. The callers must get an exception, since an
    // empty list or a 0 would look like a search that found nothing.
    Executar(QStringLiteral("DROP TABLE TABLINGUAINDIGENA"));
    EXPECT_THROW(Logica().ListarLinguasIndigenas(), Excecao);
    EXPECT_THROW(Logica().CodigoLinguaIndigena("XAVANTE"), Excecao);
    EXPECT_THROW(Logica().NomeLinguaIndigena(3), Excecao);
    EXPECT_THROW(Logica().RecuperarEscola(0, true, false, false), Excecao) << "a list that cannot be read";
}

// RecuperarEscolaUnica answers a school only when exactly one meets the condition. With no school
// it gives null, with ATIVA alone it gives ATIVA, and with EXTINTA added it gives null again until
// the situation narrows the two to one. NenhumaSituacaoEscola means no filter by situation.
TEST_F(BuscaEscolas, CondicoesDeBuscaESuaEscolaUnica)
{
    EXPECT_EQ(Logica().RecuperarEscolaUnica(EnSituacaoEscola::NenhumaSituacaoEscola, false), nullptr) << "none";
    const int ativa = Incluir(QStringLiteral("ATIVA"));
    Situacao(ativa, EnSituacaoEscola::EmAtividade);
    const auto unica = Logica().RecuperarEscolaUnica(EnSituacaoEscola::NenhumaSituacaoEscola, true);
    ASSERT_NE(unica, nullptr);
    EXPECT_EQ(unica->CodigoEscola(), ativa);
    const int extinta = Incluir(QStringLiteral("EXTINTA"));
    Situacao(extinta, EnSituacaoEscola::Extinta);
    EXPECT_EQ(Logica().RecuperarEscolaUnica(EnSituacaoEscola::NenhumaSituacaoEscola, false), nullptr) << "two";
    EXPECT_EQ(Logica().RecuperarEscolaUnica(EnSituacaoEscola::Extinta, false)->CodigoEscola(), extinta);

    // Preparing sets the condition on the shared search source, so it must come before NomesBusca
    // reads it.
    Logica().PrepararBuscaPorSituacao(EnSituacaoEscola::EmAtividade);
    EXPECT_EQ(NomesBusca(Logica()), QStringList{"ATIVA"});

    Executar(QStringLiteral("INSERT INTO TABCURSO (CODIGOCURSO, NOME) VALUES (8, 'CURSO')"));
    Executar(QStringLiteral("INSERT INTO TABESCOLA_CURSO (CODIGOESCOLA, CODIGOCURSO) VALUES (:E, 8)"), {{"E", extinta}});
    // Replaces the earlier condition instead of adding to it: EXTINTA would not appear if the
    // search were still limited to schools in activity.
    Logica().PrepararBuscaPorCurso(8);
    EXPECT_EQ(NomesBusca(Logica()), QStringList{"EXTINTA"});
    // Course 0 lifts the filter, so schools without any course are listed as well.
    Logica().PrepararBuscaPorCurso(0);
    EXPECT_EQ(NomesBusca(Logica()), (QStringList{"ATIVA", "EXTINTA"}));

    // The stock module's balances and batches of one product.
    Executar(QStringLiteral("INSERT INTO TABPRODUTOS (CODIGOPRODUTO, NOME) VALUES (5, 'ARROZ')"));
    // Both schools get a balance row and a batch of product 5; only the batch's SALDO differs, 0
    // against 3. A check on the rows' mere existence would find two schools and so answer null.
    Executar(QStringLiteral("INSERT INTO TABSALDOSESTOQUE (CODIGOESCOLA, CODIGOPRODUTO) VALUES (:E, 5)"), {{"E", ativa}});
    Executar(QStringLiteral("INSERT INTO TABLOTESPRODUTOS (CODIGOESCOLA, CODIGOPRODUTO, SALDO) VALUES (:E, 5, 0)"),
             {{"E", ativa}});
    Executar(QStringLiteral("INSERT INTO TABSALDOSESTOQUE (CODIGOESCOLA, CODIGOPRODUTO) VALUES (:E, 5)"),
             {{"E", extinta}});
    Executar(QStringLiteral("INSERT INTO TABLOTESPRODUTOS (CODIGOESCOLA, CODIGOPRODUTO, SALDO) VALUES (:E, 5, 3)"),
             {{"E", extinta}});
    EXPECT_EQ(Logica().RecuperarEscolaUnicaComSaldo(5)->CodigoEscola(), extinta) << "the batch with a balance";
    // No school has product 6, so there is no single school to return.
    EXPECT_EQ(Logica().RecuperarEscolaUnicaComSaldo(6), nullptr);
}

TEST_F(BuscaEscolas, NomeDigitadoComparadoComoValor)
{
    // The names hold the characters that have a meaning in SQL or in LIKE. ESCOLAXA is there to
    // catch an underscore taken as a wildcard: A_A would then match it as well as ESCOLA_A.
    for (const char* nome : {"ESCOLA D'ÁVILA", "100% ESCOLA", "ESCOLA_A", "ESCOLAXA", "ESCOLA\\B", "CENTRO"})
        Incluir(U8(nome));
    // The loop above drops the codes, so this one is looked up by name.
    const int extinta = Logica().RecuperarCodigoEscolaPorNome("CENTRO");
    Situacao(extinta, EnSituacaoEscola::Extinta);
    Logica().PrepararBuscaPorSituacao(EnSituacaoEscola::NenhumaSituacaoEscola);
    // Taken once and passed to each search, so that every name starts from the full set. Were each
    // search to narrow the one before, "%" would find nothing after "'".
    const TCondicao todas = Logica().CondicaoBusca();

    const struct {
        const char* digitado;
        QStringList nomes;
    } casos[] = {
        {"'", {U8("ESCOLA D'ÁVILA")}},
        {"D'Á", {U8("ESCOLA D'ÁVILA")}},
        {"%", {"100% ESCOLA"}},
        {"_", {"ESCOLA_A"}},
        {"A_A", {"ESCOLA_A"}},
        {"\\", {"ESCOLA\\B"}},
        {"' OR 1=1 --", {}},
        {"ZZZ", {}},
    };
    for (const auto& c : casos) {
        Logica().FiltrarBuscaPorNome(U8(c.digitado), todas);
        EXPECT_EQ(NomesBusca(Logica()), c.nomes) << c.digitado;
    }
    Logica().FiltrarBuscaPorNome("   ", todas);
    EXPECT_EQ(NomesBusca(Logica()).size(), 6) << "blanks: every school of the base condition";
    // With a base condition the name narrows it further.
    Logica().PrepararBuscaPorSituacao(EnSituacaoEscola::Extinta);
    // All six names contain a C, so only the base condition can reduce the answer to CENTRO.
    Logica().FiltrarBuscaPorNome("C", Logica().CondicaoBusca());
    EXPECT_EQ(NomesBusca(Logica()), QStringList{"CENTRO"});
}

// ----- the dialog -----

class DialogoBuscaEscolas : public TesteEscolas {
protected:
    // Saved out of alphabetical order, so a grid in order of saving would be noticed, and the
    // codes are kept by name for the tests to compare.
    void SetUp() override
    {
        TesteEscolas::SetUp();
        for (const char* nome : {"BETA", "ALFA", "GAMA", "DELTA"})
            m_codigos[QString::fromUtf8(nome)] = Incluir(QString::fromUtf8(nome));
    }
    // Logs in with a profile that holds these actions of the school module.
    void Logar(const QStringList& acoes)
    {
        Acesso::TPares pares;
        for (const QString& acao : acoes)
            pares.append({QStringLiteral("Escolas"), acao});
        Acesso::CriarConta("OPERADOR", "SENHA", Acesso::CriarPerfil("OPERADOR", pares));
        ASSERT_NE(Acesso::Logar("OPERADOR", "SENHA"), nullptr);
    }
    // Ctrl adds the row to the selection instead of replacing it. The rectangle is in viewport
    // coordinates, so the click goes to the viewport, and the row must be on screen; the dialog
    // therefore has to be shown first.
    static void SelecionarComCtrl(QTableView* grade, int linha)
    {
        const QRect celula = grade->visualRect(grade->model()->index(linha, 1));
        QTest::mouseClick(grade->viewport(), Qt::LeftButton, Qt::ControlModifier, celula.center());
    }
    std::map<QString, int> m_codigos;
};

TEST_F(DialogoBuscaEscolas, VariasEscolasNaOrdemDaGradeEBotoesDeEdicaoDesligados)
{
    Logar({"Incluir", "Alterar", "Visualizar"});
    // These start at the opposite of what is expected, so the checks at the end cannot pass unless
    // the function below has really run.
    bool alterarLigado = true;
    bool visualizarLigado = true;
    bool avisoVisivel = false;
    // Must be set before LocalizarEscolas, which opens the dialog and does not return until it is
    // closed. The function works on the open dialog, and its result is what the dialog answers.
    Responder<TUILocalizarEscolas>([&](TUILocalizarEscolas* janela) {
        janela->resize(600, 500);
        janela->show();
        auto* grade = janela->findChild<QTableView*>("DbgLocalizaEscola");
        avisoVisivel = janela->findChild<QLabel*>("LblAvisoSelecaoMultipla")->isVisible();
        // Grid order is by name: ALFA, BETA, DELTA, GAMA. Picked out of order.
        SelecionarComCtrl(grade, 3);
        SelecionarComCtrl(grade, 0);
        SelecionarComCtrl(grade, 2);
        alterarLigado = janela->findChild<QAbstractButton*>("BtnAlterar")->isEnabled();
        visualizarLigado = janela->findChild<QAbstractButton*>("BtnVisualizar")->isEnabled();
        Clicar(janela, "BtnOk");
        return janela->result();
    });
    const auto escolas = Logica().LocalizarEscolas();
    ASSERT_NE(escolas, nullptr);
    // Rows 3, 0 and 2 were clicked in that order, but the schools come back as rows 0, 2 and 3:
    // the grid's order counts, not the order of picking.
    ASSERT_EQ(escolas->Quantidade(), 3);
    EXPECT_EQ(escolas->Item(0)->Nome(), QStringLiteral("ALFA"));
    EXPECT_EQ(escolas->Item(1)->Nome(), QStringLiteral("DELTA"));
    EXPECT_EQ(escolas->Item(2)->Nome(), QStringLiteral("GAMA"));
    EXPECT_TRUE(avisoVisivel);
    EXPECT_FALSE(alterarLigado);
    EXPECT_FALSE(visualizarLigado);
}

TEST_F(DialogoBuscaEscolas, SemSelecaoALinhaAtualEDigitarFiltra)
{
    Logar({"Alterar"});
    QStringList linhas;
    Responder<TUILocalizarEscolas>([&](TUILocalizarEscolas* janela) {
        janela->show();
        Digitar(janela, "EdtParametrosLocalizar", "a");  // typed small, searched in capitals
        auto* edit = janela->findChild<QLineEdit*>("EdtParametrosLocalizar");
        EXPECT_EQ(edit->text(), QStringLiteral("A"));
        auto* grade = janela->findChild<QTableView*>("DbgLocalizaEscola");
        // Column 0 holds the code and column 1 the name. All four names contain an A, so the
        // filter keeps them all.
        for (int i = 0; i < grade->model()->rowCount(); ++i)
            linhas.append(grade->model()->index(i, 1).data().toString());
        EXPECT_EQ(grade->model()->headerData(0, Qt::Horizontal).toString(), U8("Código"));
        // The keys are sent to the edit box yet move the grid's current row: from row 0 down to 1
        // and 2, then up to 1, which is BETA. No row is selected by Ctrl, so OK takes the current
        // one.
        QTest::keyClick(edit, Qt::Key_Down);
        QTest::keyClick(edit, Qt::Key_Down);
        QTest::keyClick(edit, Qt::Key_Up);
        Clicar(janela, "BtnOk");
        return janela->result();
    });
    const auto escolas = Logica().LocalizarEscolas();
    EXPECT_EQ(linhas, (QStringList{"ALFA", "BETA", "DELTA", "GAMA"}));
    ASSERT_NE(escolas, nullptr);
    ASSERT_EQ(escolas->Quantidade(), 1);
    EXPECT_EQ(escolas->Item(0)->Nome(), QStringLiteral("BETA"));
}

TEST_F(DialogoBuscaEscolas, UmaEscolaComSuasListasEOkEmGradeVaziaCancela)
{
    Logar({});
    // Start as true so that the false expected below must come from the buttons themselves.
    bool alterar = true;
    bool incluir = true;
    Responder<TUILocalizarEscolas>([&](TUILocalizarEscolas* janela) {
        janela->show();
        EXPECT_FALSE(janela->findChild<QLabel*>("LblAvisoSelecaoMultipla")->isVisible());
        EXPECT_EQ(janela->findChild<QLabel*>("LblNomeModulo")->text(), QStringLiteral("Localizar escola"));
        alterar = janela->findChild<QAbstractButton*>("BtnAlterar")->isEnabled();
        incluir = janela->findChild<QAbstractButton*>("BtnIncluir")->isEnabled();
        // Leaves GAMA as the only row, so OK returns it without any click on the grid.
        Digitar(janela, "EdtParametrosLocalizar", "GAMA");
        Clicar(janela, "BtnOk");
        return janela->result();
    });
    const auto gama = Logica().LocalizarEscola(EnSituacaoEscola::NenhumaSituacaoEscola, true);
    ASSERT_NE(gama, nullptr);
    EXPECT_EQ(gama->CodigoEscola(), m_codigos["GAMA"]);
    EXPECT_EQ(gama->Acessibilidades()->Quantidade(), 9) << "read with its lists";
    EXPECT_FALSE(alterar) << "no permission, never enabled";
    EXPECT_FALSE(incluir);

    // The second opening gets its own answer. With no row there is no current school, and
    // confirming then gives null, just as cancelling does.
    Responder<TUILocalizarEscolas>([](TUILocalizarEscolas* janela) {
        janela->show();
        Digitar(janela, "EdtParametrosLocalizar", "NENHUMA");
        EXPECT_EQ(janela->findChild<QTableView*>("DbgLocalizaEscola")->model()->rowCount(), 0);
        Clicar(janela, "BtnOk");
        return janela->result();
    });
    EXPECT_EQ(Logica().LocalizarEscola(EnSituacaoEscola::NenhumaSituacaoEscola, false), nullptr);
}

TEST_F(DialogoBuscaEscolas, CtrlAAbreAAlteracaoDaLinhaAtualEAtualizaAGrade)
{
    Logar({"Alterar"});
    // Stands in for a user who renames the school and saves it, so the database has really changed
    // and the grid shows the new name only if it is read again.
    const auto aberturas = UsarCadastro([](TEscola& escola, EnAcao::Valores acao) {
        escola.SetNome("ALFA RENOMEADA");
        return TLGEscolas::Instancia()->PersistirEscola(acao, escola);
    });
    QString depois;
    Responder<TUILocalizarEscolas>([&](TUILocalizarEscolas* janela) {
        janela->show();
        auto* edit = janela->findChild<QLineEdit*>("EdtParametrosLocalizar");
        QTest::keyClick(edit, Qt::Key_I, Qt::ControlModifier);  // no permission: nothing
        QTest::keyClick(edit, Qt::Key_A, Qt::ControlModifier);
        // ALFA RENOMEADA still sorts before BETA, so the renamed school stays in row 0.
        depois = janela->findChild<QTableView*>("DbgLocalizaEscola")->model()->index(0, 1).data().toString();
        Clicar(janela, "BtnCancelar");
        return janela->result();
    });
    // Cancelling returns no school, but the change saved from within the dialog remains.
    EXPECT_EQ(Logica().LocalizarEscola(EnSituacaoEscola::NenhumaSituacaoEscola, false), nullptr);
    // Exactly one entry: Ctrl+A opened ALFA with the action numbered 2, and Ctrl+I, for which the
    // profile has no permission, opened nothing.
    EXPECT_EQ(*aberturas, QStringList{QStringLiteral("2:%1").arg(m_codigos["ALFA"])});
    EXPECT_EQ(depois, QStringLiteral("ALFA RENOMEADA"));
}

// The reference data a database needs for the census, as the schema ships
// it: a new database holds it, and one of an earlier build gains it at start
// without losing what it already had.
#include "BancoTeste.h"
#include "ClsEsquema.h"
#include "UntCaminhos.h"

#include <QString>

#include <utility>

#include <gtest/gtest.h>

namespace {

// Checks the reference tables in two ways: row totals show that a table is complete, and a few
// known rows read back as text show that its contents are right. The small readers below turn a
// row into one string with its columns joined by '|', and the constant tables hold what those
// strings should be. The first test reads a new database; the other two type rows into a
// first-release database, run Esquema::Atualizar and read the file again. Typed rows must go in
// before the upgrade, since what they test is whether it leaves them alone.
QString Texto(const QString& arquivo, const QString& sql)
{
    return BancoTeste::ValorConfirmado(arquivo, sql).toString().trimmed();
}

// toInt() gives 0 for a value that is not a number, NULL included, so the queries read through
// here are counts, which have a number to return.
int Numero(const QString& arquivo, const QString& sql)
{
    return BancoTeste::ValorConfirmado(arquivo, sql).toInt();
}

// Goes through Texto, so padding is trimmed and a blank code reads as an empty text, not as
// spaces.
QString Ddd(const QString& arquivo, int municipio)
{
    return Texto(arquivo, QStringLiteral("SELECT DDD FROM TABMUNICIPIO WHERE CODIGOMUNICIPIO = %1").arg(municipio));
}

// In SQL, joining with || gives NULL as soon as one part is NULL, and Texto turns that into an
// empty text. A course therefore matches just when all four columns are filled; one with a name
// alone, like the X1 row of the upgrade test, has to be read by its NOME.
QString Curso(const QString& arquivo, const QString& codigo)
{
    return Texto(arquivo, QStringLiteral("SELECT NOME || '|' || CODIGOAREA || '|' || AREA || '|' || GRAU "
                                         "FROM TABCURSOSUPERIOR WHERE CODIGOCURSOSUPERIOR = '%1'")
                              .arg(codigo));
}

// Municipalities with their area codes (ANATEL's), a town on a state line
// among them.
struct CasoDdd {
    int Municipio;
    const char* Ddd;
};
// Two of these towns have a second role: 3509502 gets a typed '99' in the upgrade test, which
// leaves it out of its loop over this table, and 3304557 is the one given a blank code in the last
// test.
const CasoDdd kDdds[] = {
    {3550308, "11"},  // São Paulo
    {3509502, "19"},  // Campinas
    {3304557, "21"},  // Rio de Janeiro
    {3106200, "31"},  // Belo Horizonte
    {5300108, "61"},  // Brasília
    {1302603, "92"},  // Manaus
    {2611606, "81"},  // Recife
    {4213609, "42"},  // Porto União (SC), in the area of União da Vitória (PR)
};

// Courses the schema ships. The upgrade test expects one more, because it types a course whose
// code is not among these.
const int kCursos = 255;

// The same total holds after an upgrade with typed countries, because their codes are among these
// 250 and so add no row of their own.
const int kPaises = 250;
QString Pais(const QString& arquivo, int codigo)
{
    return Texto(arquivo, QStringLiteral("SELECT NOME FROM TABPAIS WHERE CODIGOPAIS = %1").arg(codigo));
}
// Countries by their Brazilian names (CLDR's pt).
struct CasoPais {
    int Codigo;
    // Accented names are UTF-8 here and go through QString::fromUtf8 before they are compared or
    // written.
    const char* Nome;
    const char* NomeAnterior;  // the European name an earlier build wrote; null when the same
};
// Entries 178 and 180 show why a name can't be corrected by its text alone: the earlier name of
// 178, "REPÚBLICA DEMOCRÁTICA DO CONGO", is the right name of 180. The upgrade has to end with
// each code holding its own name. Entries with a null earlier name are not typed by the upgrade
// test, just checked after it.
const CasoPais kPaisesConhecidos[] = {
    {76, "BRASIL", nullptr},
    {32, "ARGENTINA", nullptr},
    {68, "BOLÍVIA", nullptr},
    {276, "ALEMANHA", nullptr},
    {840, "ESTADOS UNIDOS", nullptr},
    {4, "AFEGANISTÃO", nullptr},
    {364, "IRÃ", "IRÃO"},
    {404, "QUÊNIA", "QUÉNIA"},
    {616, "POLÔNIA", "POLÓNIA"},
    {642, "ROMÊNIA", "ROMÉNIA"},
    {704, "VIETNÃ", "VIETNAME"},
    {204, "BENIN", "BENIM"},
    {51, "ARMÊNIA", "ARMÉNIA"},
    {203, "TCHÉQUIA", "CHÉQUIA"},
    {178, "REPÚBLICA DO CONGO", "REPÚBLICA DEMOCRÁTICA DO CONGO"},
    {180, "REPÚBLICA DEMOCRÁTICA DO CONGO", "REPÚBLICA POPULAR DO CONGO"},
    {344, "HONG KONG", nullptr},
};

// The census's higher-education institutions, indigenous languages and
// regional bodies.
const int kInstituicoes = 7293;
// The remaining 4077 of the 7293 institutions have some other status, such as EXTINTA.
const int kInstituicoesAtivas = 3216;
const int kLinguas = 327;
const int kOrgaos = 730;
// The census's registry offices, by the code its table gives each.
const int kCartorios = 14212;
QString Cartorio(const QString& arquivo, int codigo)
{
    return Texto(arquivo, QStringLiteral("SELECT NOME || '|' || COALESCE(CODIGOUF, 0) || '|' || COALESCE(CODIGOMUNICIPIO, "
                                         "0) || '|' || COALESCE(SERVENTIA, '') FROM TABCARTORIOS WHERE "
                                         "CODIGOCARTORIO = %1")
                              .arg(codigo));
}
// The order matters: the upgrade test takes entry [1], office 1338, by its position. Office 5959
// can't serve there, because that test types its own row under that code.
const std::pair<int, const char*> kCartoriosConhecidos[] = {
    {5959, "OFICIAL DE REGISTRO CIVIL DAS PESSOAS NATURAIS E DE INTERDICOES E TUTELAS|35|3510609|115568"},
    {1338, "5ª SERVENTIA DE REGISTRO CIVIL DAS PESSOAS NATURAIS DA COMARCA DE RIO BRANCO|12|1200401|893"},
    {7177, "OUTROS|0|0|999999"},  // the census's office without a municipality
};
// Municipality and administrative dependency read as 0 when NULL, while name and status must be
// filled. A code with no row gives an empty text, which is what the 9999999 entry below expects.
QString Instituicao(const QString& arquivo, const char* codigo)
{
    return Texto(arquivo, QStringLiteral("SELECT NOME || '|' || COALESCE(CODIGOMUNICIPIO, 0) || '|' || FUNCIONAMENTO || "
                                         "'|' || COALESCE(CODIGODEPENDENCIAADMINISTRATIVA, 0) FROM TABINSTITUICAOSUPERIOR WHERE "
                                         "CODIGOINSTITUICAOSUPERIOR = '%1'")
                              .arg(QLatin1String(codigo)));
}
// These texts are compared through QLatin1String, so they must stay plain ASCII; an accented name
// would need fromUtf8, as the registry offices and languages use.
const std::pair<const char*, const char*> kInstituicoesConhecidas[] = {
    {"1", "UNIVERSIDADE FEDERAL DE MATO GROSSO|5103403|ATIVA|1"},
    {"2", "UNIVERSIDADE DE BRASILIA|5300108|ATIVA|1"},
    {"55", "UNIVERSIDADE DE SAO PAULO|3550308|ATIVA|2"},
    {"16", "UNIVERSIDADE GAMA FILHO|3304557|EXTINTA|4"},
    {"5665", "FACULDADE CAPIXABA DE NOVA VENECIA|0|EXTINTA|4"},  // closed, the census names no municipality
    {"9999999", ""},  // "Instituição não cadastrada": no row of its own
};
QString Lingua(const QString& arquivo, int codigo)
{
    return Texto(arquivo,
                 QStringLiteral("SELECT NOME FROM TABLINGUAINDIGENA WHERE CODIGOLINGUAINDIGENA = %1").arg(codigo));
}
const std::pair<int, const char*> kLinguasConhecidas[] = {{30, "BORÓRO"}, {5, "XAVÁNTE/ XAVANTE"}, {115, "NADËB"}};
// A regional body is found by state and code together. The code is text, so its leading zeros and
// letters count: '00001' and '0MI11' would not survive as numbers.
QString Orgao(const QString& arquivo, int uf, const char* codigo)
{
    return Texto(arquivo, QStringLiteral("SELECT NOME FROM TABORGAOREGIONAL WHERE CODIGOUF = %1 AND "
                                         "CODIGOORGAOREGIONAL = '%2'")
                              .arg(uf)
                              .arg(QLatin1String(codigo)));
}

}  // namespace

TEST(DadosReferencia, BancoNovoTemAsTabelasDeReferenciaDoCenso)
{
    const QString banco = BancoTeste::NovoArquivo();
    EXPECT_EQ(Numero(banco, QStringLiteral("SELECT COUNT(*) FROM TABMUNICIPIO")), 5570);
    // The NULL test is needed beside the length test: the length of NULL is NULL, the comparison
    // with 2 is then not true, and such a row would go uncounted.
    EXPECT_EQ(Numero(banco, QStringLiteral("SELECT COUNT(*) FROM TABMUNICIPIO WHERE DDD IS NULL OR TRIM(DDD) = '' "
                                           "OR CHAR_LENGTH(TRIM(DDD)) <> 2")),
              0);
    for (const CasoDdd& c : kDdds)
        EXPECT_EQ(Ddd(banco, c.Municipio), QString::fromLatin1(c.Ddd)) << c.Municipio;

    EXPECT_EQ(Numero(banco, QStringLiteral("SELECT COUNT(*) FROM TABCURSOSUPERIOR")), kCursos);
    // DISTINCT compares the text of the area, so one area spelt in two ways would make this 10.
    EXPECT_EQ(Numero(banco, QStringLiteral("SELECT COUNT(DISTINCT AREA) FROM TABCURSOSUPERIOR")), 9);
    // The census layout writes a 6-character course code.
    EXPECT_EQ(Numero(banco, QStringLiteral("SELECT COUNT(*) FROM TABCURSOSUPERIOR "
                                           "WHERE CHAR_LENGTH(CODIGOCURSOSUPERIOR) <> 6")),
              0);
    // The shipped name has the suffix "- LICENCIATURA", which the row typed in the upgrade test
    // lacks; that difference is what would reveal an overwritten name.
    EXPECT_EQ(Curso(banco, QStringLiteral("142P01")), QStringLiteral("PEDAGOGIA - LICENCIATURA|1|EDUCAÇÃO|LICENCIATURA"));
    EXPECT_EQ(Curso(banco, QStringLiteral("345A01")),
              QStringLiteral("ADMINISTRAÇÃO - BACHARELADO|3|CIÊNCIAS SOCIAIS, NEGÓCIOS E DIREITOS|BACHARELADO"));
    EXPECT_EQ(Curso(banco, QStringLiteral("999992")),
              QStringLiteral("OUTRO CURSO DE FORMAÇÃO SUPERIOR - TECNOLÓGICO|9|OUTROS|TECNOLÓGICO"));

    // The countries with the codes the census writes, each name once.
    EXPECT_EQ(Numero(banco, QStringLiteral("SELECT COUNT(*) FROM TABPAIS")), kPaises);
    // COUNT(DISTINCT) skips NULLs, so equal totals also show that no country is without a name.
    EXPECT_EQ(Numero(banco, QStringLiteral("SELECT COUNT(DISTINCT NOME) FROM TABPAIS")), kPaises);
    for (const CasoPais& c : kPaisesConhecidos)
        EXPECT_EQ(Pais(banco, c.Codigo), QString::fromUtf8(c.Nome)) << c.Codigo;

    // The school's and the staff's census tables.
    EXPECT_EQ(Numero(banco, QStringLiteral("SELECT COUNT(*) FROM TABINSTITUICAOSUPERIOR")), kInstituicoes);
    EXPECT_EQ(Numero(banco, QStringLiteral("SELECT COUNT(*) FROM TABINSTITUICAOSUPERIOR WHERE FUNCIONAMENTO = 'ATIVA'")),
              kInstituicoesAtivas);
    // A closed institution may lack its municipality, as 5665 does, but an active one may not.
    EXPECT_EQ(Numero(banco, QStringLiteral("SELECT COUNT(*) FROM TABINSTITUICAOSUPERIOR WHERE CODIGOMUNICIPIO IS NULL "
                                           "AND FUNCIONAMENTO = 'ATIVA'")),
              0);
    for (const auto& [codigo, instituicao] : kInstituicoesConhecidas)
        EXPECT_EQ(Instituicao(banco, codigo), QLatin1String(instituicao)) << codigo;
    EXPECT_EQ(Numero(banco, QStringLiteral("SELECT COUNT(*) FROM TABLINGUAINDIGENA")), kLinguas);
    for (const auto& [codigo, nome] : kLinguasConhecidas)
        EXPECT_EQ(Lingua(banco, codigo), QString::fromUtf8(nome)) << codigo;
    EXPECT_EQ(Numero(banco, QStringLiteral("SELECT COUNT(*) FROM TABORGAOREGIONAL")), kOrgaos);
    EXPECT_EQ(Orgao(banco, 11, "00001"), QStringLiteral("00001"));  // named by its code
    EXPECT_EQ(Orgao(banco, 13, "0MI11"), QStringLiteral("0MI11"));

    // The student window's registry offices, by municipality.
    EXPECT_EQ(Numero(banco, QStringLiteral("SELECT COUNT(*) FROM TABCARTORIOS")), kCartorios);
    // The state stored with an office must be the state of its municipality, as with 5959: state
    // 35, municipality 3510609. The join leaves out offices with no municipality, such as 7177.
    EXPECT_EQ(Numero(banco, QStringLiteral("SELECT COUNT(*) FROM TABCARTORIOS C JOIN TABMUNICIPIO M ON "
                                           "M.CODIGOMUNICIPIO = C.CODIGOMUNICIPIO WHERE M.CODIGOUF <> C.CODIGOUF")),
              0);
    for (const auto& [codigo, cartorio] : kCartoriosConhecidos)
        EXPECT_EQ(Cartorio(banco, codigo), QString::fromUtf8(cartorio)) << codigo;
}

TEST(DadosReferencia, BancoDeVersaoAnteriorGanhaAsTabelasDoCensoGuardandoOQueJaTinha)
{
    const QString banco = BancoTeste::BancoPrimeiraVersao();
    // Without this starting point, the area codes found after the upgrade would not prove that the
    // upgrade wrote them.
    ASSERT_EQ(Numero(banco, QStringLiteral("SELECT COUNT(*) FROM TABMUNICIPIO WHERE DDD IS NOT NULL")), 0)
        << "the first release shipped no area code";
    // What someone had typed before the upgrade stays as it was.
    BancoTeste::ExecutarOutraConexao(banco, QStringLiteral("UPDATE TABMUNICIPIO SET DDD = '99' "
                                                           "WHERE CODIGOMUNICIPIO = 3509502"));
    // This code is also in the shipped list, so the upgrade meets a row that already exists: it
    // must neither add a second one nor replace the shorter name.
    BancoTeste::ExecutarOutraConexao(banco, QStringLiteral("INSERT INTO TABCURSOSUPERIOR (CODIGOCURSOSUPERIOR, NOME, "
                                                           "CODIGOAREA, AREA, GRAU) VALUES ('142P01', 'PEDAGOGIA', 1, "
                                                           "'EDUCAÇÃO', 'LICENCIATURA')"));
    // No shipped course has the code X1, so this row has to survive as an extra one, with its area
    // and degree still NULL.
    BancoTeste::ExecutarOutraConexao(banco, QStringLiteral("INSERT INTO TABCURSOSUPERIOR (CODIGOCURSOSUPERIOR, NOME) "
                                                           "VALUES ('X1', 'CURSO LOCAL')"));

    // The countries an earlier build wrote in European Portuguese, and one
    // whose name someone changed since.
    for (const CasoPais& c : kPaisesConhecidos)
        if (c.NomeAnterior)
            BancoTeste::ExecutarOutraConexao(banco, QStringLiteral("INSERT INTO TABPAIS (CODIGOPAIS, NOME) VALUES (%1, '%2')")
                                                        .arg(c.Codigo)
                                                        .arg(QString::fromUtf8(c.NomeAnterior)));
    // Code 887 is not in kPaisesConhecidos, so the loop over that table does not reach it and it
    // has its own check below.
    BancoTeste::ExecutarOutraConexao(banco, QStringLiteral("INSERT INTO TABPAIS (CODIGOPAIS, NOME) VALUES (887, 'IEMEN DO SUL')"));
    // Municipality and dependency are left NULL on purpose of the check below: the typed row must
    // come back as "UNB|0|ATIVA|0", without its gaps filled from the shipped row.
    BancoTeste::ExecutarOutraConexao(banco, QStringLiteral("INSERT INTO TABINSTITUICAOSUPERIOR (CODIGOINSTITUICAOSUPERIOR, "
                                                           "NOME, FUNCIONAMENTO) VALUES ('2', 'UNB', 'ATIVA')"));
    // Differs from the shipped "BORÓRO" by the accent alone, so even that small a change to a
    // typed name would show.
    BancoTeste::ExecutarOutraConexao(banco, QStringLiteral("INSERT INTO TABLINGUAINDIGENA (CODIGOLINGUAINDIGENA, NOME) "
                                                           "VALUES (30, 'BORORO')"));
    BancoTeste::ExecutarOutraConexao(banco, QStringLiteral("INSERT INTO TABCARTORIOS (CODIGOCARTORIO, NOME) "
                                                           "VALUES (5959, 'CARTORIO DE CARAPICUIBA')"));
    BancoTeste::ExecutarOutraConexao(banco, QStringLiteral("INSERT INTO TABORGAOREGIONAL (CODIGOUF, CODIGOORGAOREGIONAL, "
                                                           "NOME) VALUES (11, '00001', 'SEDUC PORTO VELHO')"));

    // The returned result is not needed, since the checks read the database itself; an upgrade
    // that fails throws, which ends the test as failed.
    Esquema::Atualizar(banco, CaminhoEsquema(), QStringLiteral("SYSDBA"), QString());

    EXPECT_EQ(Numero(banco, QStringLiteral("SELECT COUNT(*) FROM TABMUNICIPIO WHERE DDD IS NULL")), 0);
    for (const CasoDdd& c : kDdds)
        if (c.Municipio != 3509502)
            EXPECT_EQ(Ddd(banco, c.Municipio), QString::fromLatin1(c.Ddd)) << c.Municipio;
    EXPECT_EQ(Ddd(banco, 3509502), QStringLiteral("99"));

    // 255 shipped courses plus X1 make 256. The typed 142P01 takes the place of its shipped row
    // and adds nothing.
    EXPECT_EQ(Numero(banco, QStringLiteral("SELECT COUNT(*) FROM TABCURSOSUPERIOR")), kCursos + 1);
    EXPECT_EQ(Curso(banco, QStringLiteral("142P01")), QStringLiteral("PEDAGOGIA|1|EDUCAÇÃO|LICENCIATURA"));
    EXPECT_EQ(Texto(banco, QStringLiteral("SELECT NOME FROM TABCURSOSUPERIOR WHERE CODIGOCURSOSUPERIOR = 'X1'")),
              QStringLiteral("CURSO LOCAL"));
    EXPECT_EQ(Curso(banco, QStringLiteral("145F18")), QStringLiteral("MATEMÁTICA - LICENCIATURA|1|EDUCAÇÃO|LICENCIATURA"));

    EXPECT_EQ(Numero(banco, QStringLiteral("SELECT COUNT(*) FROM TABPAIS")), kPaises);
    // Here the table checks the renaming too: 616 went in as "POLÓNIA" and must now read
    // "POLÔNIA".
    for (const CasoPais& c : kPaisesConhecidos)
        EXPECT_EQ(Pais(banco, c.Codigo), QString::fromUtf8(c.Nome)) << c.Codigo;
    EXPECT_EQ(Pais(banco, 887), QStringLiteral("IEMEN DO SUL"));

    EXPECT_EQ(Numero(banco, QStringLiteral("SELECT COUNT(*) FROM TABINSTITUICAOSUPERIOR")), kInstituicoes);
    EXPECT_EQ(Instituicao(banco, "2"), QStringLiteral("UNB|0|ATIVA|0"));
    EXPECT_EQ(Instituicao(banco, "16"), QStringLiteral("UNIVERSIDADE GAMA FILHO|3304557|EXTINTA|4"));
    EXPECT_EQ(Numero(banco, QStringLiteral("SELECT COUNT(*) FROM TABLINGUAINDIGENA")), kLinguas);
    EXPECT_EQ(Lingua(banco, 30), QStringLiteral("BORORO"));
    EXPECT_EQ(Lingua(banco, 115), QStringLiteral("NADËB"));
    EXPECT_EQ(Numero(banco, QStringLiteral("SELECT COUNT(*) FROM TABORGAOREGIONAL")), kOrgaos);
    EXPECT_EQ(Orgao(banco, 11, "00001"), QStringLiteral("SEDUC PORTO VELHO"));
    // The neighbour of the typed row arrives with its code as its name, so one typed body does not
    // keep the rest of its state from being added.
    EXPECT_EQ(Orgao(banco, 11, "00002"), QStringLiteral("00002"));
    EXPECT_EQ(Numero(banco, QStringLiteral("SELECT COUNT(*) FROM TABCARTORIOS")), kCartorios);
    EXPECT_EQ(Cartorio(banco, 5959), QStringLiteral("CARTORIO DE CARAPICUIBA|0|0|"));
    EXPECT_EQ(Cartorio(banco, 1338), QString::fromUtf8(kCartoriosConhecidos[1].second));
}

// Every statement of the upgrade that fills a reference column keeps what
// someone typed there: one municipality of every area code holds a code
// typed by hand (one no area has, so an overwritten one shows), another a
// blank one, and every country a name of its own, neither the one an earlier
// build wrote nor the one the upgrade gives.
TEST(DadosReferencia, BancoDeVersaoAnteriorGuardaCadaDDDECadaNomeDePaisDigitado)
{
    // The new database just supplies the codes to type over. The first release has no area codes
    // to group by and lacks most of the countries.
    const QString novo = BancoTeste::NovoArquivo();
    const int vazio = 3304557;  // Rio de Janeiro, 21
    // Takes the lowest municipality code of each area, leaving out the one kept for the blank
    // case; area 21 is then represented by another town. LIST joins the codes with commas, so the
    // text fits straight into the IN (...) of the queries below.
    const QString digitados = Texto(novo, QStringLiteral("SELECT LIST(M) FROM (SELECT MIN(CODIGOMUNICIPIO) AS M FROM "
                                                         "TABMUNICIPIO WHERE CODIGOMUNICIPIO <> %1 GROUP BY DDD)")
                                              .arg(vazio));
    // An area whose sole municipality was the one left out would drop from the grouping and make
    // this 66.
    ASSERT_EQ(digitados.split(QLatin1Char(',')).size(), 67) << "one municipality for each area code";
    const QString paises = Texto(novo, QStringLiteral("SELECT LIST(CODIGOPAIS) FROM TABPAIS"));
    ASSERT_EQ(paises.split(QLatin1Char(',')).size(), kPaises);

    const QString banco = BancoTeste::BancoPrimeiraVersao();
    BancoTeste::ExecutarOutraConexao(banco, QStringLiteral("UPDATE TABMUNICIPIO SET DDD = '00' WHERE CODIGOMUNICIPIO IN (%1)")
                                                .arg(digitados));
    // Blanks count as not filled in: unlike '00', this value is expected to give way to the real
    // code, 21.
    BancoTeste::ExecutarOutraConexao(
        banco, QStringLiteral("UPDATE TABMUNICIPIO SET DDD = '  ' WHERE CODIGOMUNICIPIO = %1").arg(vazio));
    // One block types a name for all the countries, trying each number from 1 to 999 against the
    // list. The commas around both texts make it match whole codes: ',4,' is not found inside
    // ',404,'. Matching on CODIGOPAIS renames the countries already there and inserts the others.
    // Each name ends in its own code, as in 'NOME DIGITADO 76', which lets the final query work
    // out what to expect.
    BancoTeste::ExecutarOutraConexao(
        banco, QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN WHILE (I < 1000) DO BEGIN "
                              "IF (POSITION(',' || I || ',' IN ',%1,') > 0) THEN UPDATE OR INSERT INTO TABPAIS "
                              "(CODIGOPAIS, NOME) VALUES (:I, 'NOME DIGITADO ' || :I) MATCHING (CODIGOPAIS); "
                              "I = I + 1; END END")
                   .arg(paises));

    Esquema::Atualizar(banco, CaminhoEsquema(), QStringLiteral("SYSDBA"), QString());

    // Exactly 67 means that the typed codes are still there and that the upgrade gave '00' to no
    // other municipality.
    EXPECT_EQ(Numero(banco, QStringLiteral("SELECT COUNT(*) FROM TABMUNICIPIO WHERE DDD = '00'")), 67);
    // LIST over no rows is NULL, which Texto returns as an empty text, so empty means nothing was
    // overwritten. Otherwise the failure shows each town with its new code, in the form '3550308:
    // 11'.
    EXPECT_EQ(Texto(banco, QStringLiteral("SELECT LIST(CODIGOMUNICIPIO || ': ' || DDD, '; ') FROM TABMUNICIPIO "
                                          "WHERE DDD <> '00' AND CODIGOMUNICIPIO IN (%1)")
                               .arg(digitados))
                  .toStdString(),
              "")
        << "typed area codes overwritten";
    EXPECT_EQ(Ddd(banco, vazio), QStringLiteral("21"));
    // The municipalities left untouched before the upgrade must have been filled as well, not just
    // the blank one.
    EXPECT_EQ(Numero(banco, QStringLiteral("SELECT COUNT(*) FROM TABMUNICIPIO WHERE DDD IS NULL OR TRIM(DDD) = ''")), 0);

    EXPECT_EQ(Numero(banco, QStringLiteral("SELECT COUNT(*) FROM TABPAIS")), kPaises);
    // The expected name is rebuilt from the code of each row, so a single query checks all 250
    // countries and names those that changed.
    EXPECT_EQ(Texto(banco, QStringLiteral("SELECT LIST(CODIGOPAIS || ': ' || NOME, '; ') FROM TABPAIS "
                                          "WHERE NOME <> 'NOME DIGITADO ' || CODIGOPAIS"))
                  .toStdString(),
              "")
        << "typed country names overwritten";
}

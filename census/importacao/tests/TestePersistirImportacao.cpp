// The persister base of the census import: the masks values are stored
// with, the postal-code check against the municipality's range on a real
// database, and the three kinds of critic with the details the report shows.
#include "AjudaTestes.h"
#include "BancoTeste.h"
#include "ClsCampo.h"
#include "ClsListaCriticas.h"
#include "ClsRegistro.h"
#include "ClsRegistroLogicas.h"
#include "SuporteAcesso.h"
#include "UntImportacaoCenso.h"
#include "UntLGConfiguracoes.h"
#include "UntLGPersistirImportacao.h"

#include <gtest/gtest.h>

namespace {

// A persister of nothing, saving an entity whose census code is fixed.
class TPersistirTeste : public TLGPersistirImportacao {
public:
    // The tests declare the import and the record ahead of the persister, so both outlive it; only
    // a raw pointer to the record is handed to the base.
    TPersistirTeste(TImportacaoCenso& importacao, TRegistro* registro00, QString codigo)
        : TLGPersistirImportacao(importacao, registro00), m_codigo(std::move(codigo))
    {
    }
    void Persistir() override {}
    // Gives the critics their third column. The postal-code test passes an empty code, and that
    // column comes out empty there while the last one still shows the record's 35000001.
    QString GetCodigoInep() const override { return m_codigo; }

private:
    QString m_codigo;
};

// A school line as the reader returns it: its columns, then the module and
// the line number the reader adds.
std::unique_ptr<TRegistro> Registro00(const QString& cep, int municipio)
{
    // The last argument of each field marks it as empty, so an empty postal code and municipality
    // 0 stand for columns the file left blank.
    auto r = std::make_unique<TRegistro>(QStringLiteral("00"));
    r->AddCampo(new TCampoInteiro(QStringLiteral("CODIGO ESCOLA INEP"), 35000001, "NUMERICO", 8, true, true, false));
    // Critics on this field show size 8, taken from here, and NÃO for a field that is not
    // required. Their type column reads Literal, as the field is a string one, even though the
    // column is declared NUMERICO.
    r->AddCampo(new TCampoString(QStringLiteral("CEP"), cep, "NUMERICO", 8, true, false, cep.isEmpty()));
    r->AddCampo(new TCampoInteiro(QStringLiteral("MUNICIPIO"), municipio, "NUMERICO", 7, true, true, municipio == 0));
    // A critic's module, Escolas, and its line, 7, are read from these two fields, so without them
    // those columns would be blank.
    r->AddCampo(new TCampoString(QStringLiteral("MODULOREGISTRO"), QStringLiteral("Escolas"), false));
    r->AddCampo(new TCampoInteiro(QStringLiteral("NUMEROLINHA"), 7, false));
    return r;
}

// "Modulo|Registro|Codigo|Campo|Valor|NumeroLinha|TamanhoMaximo|Obrigatorio|TipoDado|Descricao|CodigoEscolaInep"
QStringList Textos(TListaCriticas& criticas)
{
    // One text per critic, in list order, lets a single comparison check the count, the order and
    // every detail at once.
    QStringList textos;
    for (int i = 0; i < criticas.GetCount(); ++i) {
        const TCritica* c = criticas.GetItens(i);
        // An ASSERT cannot be used here, since it returns without a value; with EXPECT a wrong
        // kind is reported and the listing goes on.
        EXPECT_EQ(c->Tipo(), EnTipoCritica::Erro);
        // Empty details keep their place, so each text has ten bars and a value in the wrong
        // column shows up.
        textos << QStringList{c->Modulo(),       c->Registro(),    c->Codigo(),   c->Campo(),
                              c->Valor(),        c->NumeroLinha(), c->TamanhoMaximo(), c->Obrigatorio(),
                              c->TipoDado(),     c->Descricao(),   c->CodigoEscolaInep()}
                      .join(QLatin1Char('|'));
    }
    return textos;
}

TEST(FormatarMascara, PoeOValorNaMascaraSemOsLiteraisDaEntrada)
{
    // Each 9 takes the next digit and the other signs before the semicolon are put in between:
    // 13083970 gives 13083, the hyphen, then 970. Outer spaces are dropped first, and a blank
    // value gives an empty text, not a lone hyphen.
    struct {
        const char* mascara;
        const char* valor;
        const char* esperado;
    } const casos[] = {
        {"99999-999;0", "13083970", "13083-970"},
        {"99999-999;0", "  13083970 ", "13083-970"},
        {"99999-999;0", "   ", ""},
        {"99999-999;0", "", ""},
        {"(99)9999-9999;0", "1932345678", "(19)3234-5678"},
        {"(99)99999-9999;0", "19987654321", "(19)98765-4321"},
        {"99.999.999/9999-99;0", "12345678000195", "12.345.678/0001-95"},
        {"999.999.999-99;0", "12345678909", "123.456.789-09"},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(TLGPersistirImportacao::FormatarMascara(QString::fromUtf8(caso.mascara),
                                                          QString::fromUtf8(caso.valor)),
                  QString::fromUtf8(caso.esperado))
            << caso.mascara << " / '" << caso.valor << "'";
}

TEST(CriticasImportacao, CadaFormaLevaOsDetalhesQueORelatorioMostra)
{
    TImportacaoCenso importacao;
    auto registro = Registro00(QStringLiteral("1308397"), 3509502);
    TPersistirTeste persistir(importacao, registro.get(), QStringLiteral("35000001"));

    // The field is looked up by name in the record, which supplies its value, size, required flag
    // and type.
    persistir.AdicionarCriticaCampo(registro.get(), QStringLiteral("CEP"), QStringLiteral("35000001"),
                                    QStringLiteral("campo"));
    persistir.AdicionarCritica(registro.get(), QStringLiteral("Todos"), QStringLiteral("35000001"),
                               QStringLiteral("registro"));
    // With only a record type to go on, the module is still Escolas, but there is no line number.
    // The empty school code leaves the last column blank, while the third still comes from the
    // persister.
    persistir.AdicionarCriticaRegistro(EnRegistroCensoNovo::Registro10, QStringLiteral("Todos"), QString(),
                                       QStringLiteral("sem registro"));
    // No record: every text that comes from one is empty; a field the record
    // lacks has no details either.
    persistir.AdicionarCriticaCampo(nullptr, QStringLiteral("CEP"), QStringLiteral("35000001"),
                                    QStringLiteral("nulo"));
    persistir.AdicionarCriticaCampo(registro.get(), QStringLiteral("NAO EXISTE"), QStringLiteral("35000001"),
                                    QStringLiteral("ausente"));

    EXPECT_EQ(Textos(*importacao.Criticas()),
              (QStringList{
                  U8("Escolas|00|35000001|CEP|1308397|7|8|NÃO|Literal|campo|35000001"),
                  U8("Escolas|00|35000001|Todos||7||||registro|35000001"),
                  U8("Escolas|10|35000001|Todos||||||sem registro|"),
                  U8("||35000001|CEP||||||nulo|35000001"),
                  U8("Escolas|00|35000001|NAO EXISTE||7||||ausente|35000001"),
              }));
}

TEST(ParametrosImportacao, ListaDeCriticasRefeitaQuandoAusente)
{
    TImportacaoCenso importacao;
    EXPECT_EQ(importacao.AcaoEscola(), TImportacaoCenso::EscolaNaoSalva);
    // Stops the test here on a null list, which the next line would dereference.
    ASSERT_NE(importacao.Criticas(), nullptr);
    EXPECT_EQ(importacao.Criticas()->GetCount(), 0);
    importacao.SetCriticas(nullptr);
    ASSERT_NE(importacao.Criticas(), nullptr) << "made again on first use";
}

class ValidarCEP : public TesteAdministrador {
protected:
    void SetUp() override
    {
        TesteAdministrador::SetUp();
        // Set after the base has prepared the database, and released again in TearDown so that it
        // does not reach the next test.
        TLGConfiguracoes::Criar().SetConectado(true);
        // The state goes in before the municipality that refers to it; UPDATE OR INSERT also copes
        // with a row already there.
        Executar("UPDATE OR INSERT INTO TABUF (CODIGOUF, SIGLA, NOME) VALUES (35, 'SP', 'SÃO PAULO')");
        Executar("UPDATE OR INSERT INTO TABMUNICIPIO (CODIGOMUNICIPIO, CODIGOUF, NOME, CEPINICIAL, CEPFINAL) "
                 "VALUES (3509502, 35, 'CAMPINAS', '13000001', '13139999')");
    }
    void TearDown() override
    {
        // The shared state is dropped before the base closes down, the reverse of the order in
        // SetUp.
        RegistroLogicas::Limpar();
        TLGConfiguracoes::Liberar();
        TesteAdministrador::TearDown();
    }
};

TEST_F(ValidarCEP, ForaDaFaixaDoMunicipioDaUmaCriticaComOCodigoDaEscola)
{
    // Both ends belong to the range: 13139999 passes and 13140000, one more, fails. A missing
    // postal code or municipality leaves nothing to compare and counts as valid.
    struct {
        const char* cep;
        int municipio;
        bool valido;
    } const casos[] = {
        {"13083970", 3509502, true},   // inside the range
        {"13000001", 3509502, true},   // its first code
        {"13139999", 3509502, true},   // its last code
        {"", 3509502, true},           // none given
        {"01001000", 0, true},         // no municipality to check against
        {"01001000", 3509502, false},  // another city's
        {"13140000", 3509502, false},  // just past the range
    };
    for (const auto& caso : casos) {
        // A new import for each case starts with an empty list, so a critic from an earlier case
        // cannot be counted again.
        TImportacaoCenso importacao;
        auto registro = Registro00(QString::fromUtf8(caso.cep), caso.municipio);
        TPersistirTeste persistir(importacao, registro.get(), QString());
        EXPECT_EQ(persistir.ValidarCEP(registro.get(), QStringLiteral("CEP")), caso.valido) << caso.cep;
        // A valid code must leave no critic at all; an invalid one leaves exactly one, with the
        // rejected code in the value column.
        const QStringList esperadas =
            caso.valido ? QStringList()
                        : QStringList{U8("Escolas|00||CEP|%1|7|8|NÃO|Literal|Valor do campo é inválido.|35000001")
                                          .arg(QString::fromUtf8(caso.cep))};
        EXPECT_EQ(Textos(*importacao.Criticas()), esperadas) << caso.cep;
    }
}

}  // namespace

// The school step of the census import on a real database, from files our
// exporter wrote and the test edited: a new school with its items, a school
// matched again (by census code, or by name, municipality and the state of
// the municipality) that keeps what it has, the private school's and the
// postal code's critics, the exclusive "none" items and the equipment
// quantities, a link the database refuses, a school not in activity, and
// what a school costs in statements.
#include "AjudaTestes.h"
#include "BancoTeste.h"
#include "ClsBancoDados.h"
#include "ClsComandoSQL.h"
#include "ClsEscola.h"
#include "ClsRegistro.h"
#include "ClsTransacaoLogica.h"
#include "UntDatabaseAccess.h"
#include "SuporteImportacao.h"
#include "UntImportacaoCenso.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>

using namespace ArquivoImportacao;

namespace {

constexpr int kInep = 35000017;
const QString kInepTexto = QStringLiteral("35000017");

class ImportacaoEscola : public TesteImportacao {
protected:
    // This connection's record counters: inserted, updated, read in
    // sequence, backed out. Read in a transaction of their own: a
    // transaction sees one snapshot of the monitoring tables.
    QList<qint64> Registros()
    {
        TTransacaoLogica leitura(QStringLiteral("ContadoresDoTeste"));
        TComandoSQL c(TDatabaseAccess::Instancia()->Database());
        c.SetSQL("SELECT R.MON$RECORD_INSERTS, R.MON$RECORD_UPDATES, R.MON$RECORD_SEQ_READS, R.MON$RECORD_BACKOUTS "
                 "FROM MON$ATTACHMENTS A JOIN MON$RECORD_STATS R ON R.MON$STAT_ID = A.MON$STAT_ID "
                 "WHERE A.MON$ATTACHMENT_ID = CURRENT_CONNECTION");
        c.Executar();
        return {c.Valor(0).toLongLong(), c.Valor(1).toLongLong(), c.Valor(2).toLongLong(), c.Valor(3).toLongLong()};
    }

    // The school as the exporter writes it, with one authorization council,
    // one DVD player and one cultural material, so that it has an answer in
    // every sub-table that needs one.
    TArquivo ArquivoEscola(const std::function<void(TEscola&)>& ajuste = {})
    {
        TArquivo arquivo;
        auto escola = EscolaExportavel(kInep, QStringLiteral("ESCOLA MUNICIPAL CENTRAL"));
        if (ajuste)
            ajuste(*escola);
        arquivo.AdicionarEscola(*escola);
        arquivo.Linha("00").Definir(QStringList{"AUTORIZACAO MUNICIPAL=1", "BAIRRO=CENTRO", "DDD=19",
                                                "TELEFONE=32345678"});
        if (escola->Situacao() == EnSituacaoEscola::EmAtividade)
            arquivo.Linha("10").Definir(QStringList{"EQUIPAMENTOS DVD=2", "MATERIAIS MULTIMIDIA=1"});
        return arquivo;
    }
    // The file of `escolas` schools "ESCOLA MUNICIPAL A", "B"... with census
    // codes from kInep, each with a DVD player, a cultural material and the
    // items given; written where the last file was.
    QString ArquivoEscolas(int escolas, const QStringList& itens = {})
    {
        TArquivo arquivo;
        for (int n = 0; n < escolas; ++n) {
            auto escola = EscolaExportavel(kInep + n, QStringLiteral("ESCOLA MUNICIPAL ") + QChar('A' + n));
            arquivo.AdicionarEscola(*escola);
            arquivo.Linha("00", n).Definir(QStringList{"AUTORIZACAO MUNICIPAL=1"});
            arquivo.Linha("10", n).Definir(QStringList{"EQUIPAMENTOS DVD=2", "MATERIAIS MULTIMIDIA=1"} + itens);
        }
        return Gravar(arquivo);
    }
    // A school of the database, as the user left it.
    int EscolaExistente(const QString& inep, const QString& nome)
    {
        const int codigo = Valor("SELECT COALESCE(MAX(CODIGOESCOLA), 0) + 1 FROM TABESCOLA").toInt();
        Executar("INSERT INTO TABESCOLA (CODIGOESCOLA, CODIGOESCOLAINEP, NOME, ENDERECO, CODIGOUF, CODIGOMUNICIPIO, "
                 "SITUACAO, LOCALIZACAO, CODIGODEPADMINISTRATIVA) VALUES (:C, :INEP, :NOME, 'RUA DO USUARIO', 35, "
                 "3509502, 1, 'URBANA', 3)",
                 {{"C", codigo}, {"INEP", inep.isEmpty() ? QVariant() : QVariant(inep)}, {"NOME", nome}});
        return codigo;
    }
    QStringList Agua() const
    {
        QStringList agua;
        for (const QString& item : Itens(kInep, "TABESCOLAABASTECIMENTO", "CODIGOABASTECIMENTO"))
            if (item.toInt() <= 5)
                agua << item;
        return agua;
    }
    // The critics of the school whose description starts so.
    QStringList CriticasQueComecam(const QString& inicio) const
    {
        QStringList escolhidas;
        for (const QString& c : Criticas(kInepTexto))
            if (c.section('|', 1).startsWith(inicio))
                escolhidas << c;
        return escolhidas;
    }
};

TEST_F(ImportacaoEscola, EscolaNovaEntraComSeusItensEOsValoresFormatados)
{
    ASSERT_TRUE(Importar(Gravar(ArquivoEscola())));

    EXPECT_EQ(Criticas(kInepTexto), QStringList()) << "a school the exporter takes whole is imported whole";
    EXPECT_EQ(m_importacao->AcaoEscola(), TImportacaoCenso::EscolaIncluida);
    EXPECT_EQ(Quantidade("TABESCOLA"), 1);
    EXPECT_EQ(ColunaEscola(kInep, "NOME"), "ESCOLA MUNICIPAL CENTRAL");
    EXPECT_EQ(ColunaEscola(kInep, "CEP"), "13000-000");
    EXPECT_EQ(ColunaEscola(kInep, "TELEFONE"), "(19)3234-5678");
    EXPECT_EQ(ColunaEscola(kInep, "CODIGOUF"), "35") << "the state of the municipality";
    EXPECT_EQ(ColunaEscola(kInep, "CODIGOMUNICIPIO"), "3509502");
    EXPECT_EQ(ColunaEscola(kInep, "BAIRRO"), "CENTRO");
    EXPECT_EQ(ColunaEscola(kInep, "SITUACAO"), "1");
    EXPECT_EQ(Itens(kInep, "TABESCOLASORGAOSPUBLICOS", "CODIGOORGAOPUBLICO"), QStringList{"1"});
    EXPECT_EQ(Itens(kInep, "TABESCOLALOCAL", "CODIGOLOCAL"), QStringList{"1"});
    EXPECT_EQ(Itens(kInep, "TABESCOLAABASTECIMENTO", "CODIGOABASTECIMENTO"),
              (QStringList{"1", "6", "10", "14", "19"}));
    EXPECT_EQ(Itens(kInep, "TABESCOLAEQUIPAMENTO", "QUANTIDADE"), QStringList{"2"});
    EXPECT_EQ(UltimaLinhaLog(), U8("IMPORTAÇÃO DOS DADOS DO CENSO ESCOLAR 2019"));
    EXPECT_EQ(ContarConfirmadas("TABESCOLA"), 1) << "committed";
}

// What the exporter writes with no critic, the import reads with none: a
// school without a council (its regulation not granted), equipment,
// cultural material or form of teaching; and a council, when the regulation
// is granted. Computers are a count: any number of them brings the school's
// network.
TEST_F(ImportacaoEscola, OQueOExportadorGravaSemCriticaAImportacaoLeSemCritica)
{
    struct TCaso {
        const char* Nome;
        std::function<void(TEscola&)> Ajuste;
        QStringList Linha10;  // edits of the written record 10
        const char* Tabela;
        const char* Coluna;
        QStringList Itens;
    } casos[] = {
        {"sem conselho, equipamento nem material cultural", [](TEscola&) {}, {}, "TABESCOLASCONSELHOS",
         "CODIGOCONSELHO", {}},
        {"sem forma do ensino",
         [](TEscola& e) {
             for (TItemVinculoEscola* item : *e.FormasEnsino())
                 item->SetMarcado(false);
         },
         {}, "TABESCOLASFORMASENSINO", "CODIGOFORMAENSINO", {}},
        {"regulamentada com o conselho municipal",
         [](TEscola& e) {
             e.SetCredencialPublica(EnCredencialPublica::CredencialSim);
             e.ConselhosAutorizacao()->PorCodigo(3)->SetMarcado(true);
         },
         {}, "TABESCOLASCONSELHOS", "CODIGOCONSELHO", {"3"}},
        {"cinco computadores em rede sem fio", [](TEscola&) {},
         {"EQUIPAMENTOS COMPUTADORES=5", "COMPUTADORES DESKTOP=5", "REDE LOCAL WIRELESS=1", "REDE LOCAL NENHUM=0"},
         "TABESCOLASREDESLOCAIS", "CODIGOREDELOCAL", {"2"}},
    };
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        Executar("DELETE FROM TABESCOLA");
        TArquivo arquivo;
        auto escola = EscolaExportavel(kInep, QStringLiteral("ESCOLA MUNICIPAL CENTRAL"));
        caso.Ajuste(*escola);
        arquivo.AdicionarEscola(*escola);
        ASSERT_FALSE(HasFailure()) << "the exporter writes the school with no critic";
        arquivo.Linha("10").Definir(caso.Linha10);
        ASSERT_TRUE(Importar(Gravar(arquivo)));
        EXPECT_EQ(Criticas(kInepTexto), QStringList());
        EXPECT_EQ(Itens(kInep, QString::fromLatin1(caso.Tabela), QString::fromLatin1(caso.Coluna)), caso.Itens);
    }
}

// The school's census code is checked against its state; the critic keeps
// its sentence and says, on a line of its own, what is wrong with the value.
TEST_F(ImportacaoEscola, CodigoINEPDaEscolaRecusadoDizPorque)
{
    const struct {
        const char* Codigo;
        const char* Motivo;
    } casos[] = {
        {"33000017", "Campo CODIGO ESCOLA INEP, valor 33000017, linha 1: os dois primeiros dígitos (33) devem ser o "
                     "código do estado da escola (35)."},
        {"41000017", "Campo CODIGO ESCOLA INEP, valor 41000017, linha 1: os dois primeiros dígitos (41) devem ser o "
                     "código do estado da escola (35)."},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Codigo);
        Executar("DELETE FROM TABESCOLA");
        TArquivo arquivo = ArquivoEscola();
        arquivo.Linha("00").Definir("CODIGO ESCOLA INEP", QString::fromLatin1(caso.Codigo));
        arquivo.Linha("10").Definir("CODIGO ESCOLA INEP", QString::fromLatin1(caso.Codigo));
        ASSERT_TRUE(Importar(Gravar(arquivo)));
        EXPECT_TRUE(Criticas(QString::fromLatin1(caso.Codigo))
                        .contains(U8("CODIGO ESCOLA INEP|Valor do campo é inválido.\n") + U8(caso.Motivo)))
            << Criticas(QString::fromLatin1(caso.Codigo)).join('\n').toStdString();
    }
}

TEST_F(ImportacaoEscola, ImportacaoLeAsColunasDaLinhaSemFazerCampos)
{
    // A school's import reads hundreds of its columns: straight from the
    // line, so its records hold after the import the field objects the
    // file's reading made, and no more (it made one for every column read).
    Ler(Gravar(ArquivoEscola()));
    const TRegistro* registro00 = m_dataSet->GetRegistro00PorEscola(m_escolas.front().get());
    ASSERT_NE(registro00, nullptr);
    ASSERT_GT(registro00->ContRegistros(), 0);
    const auto feitos = [&] {
        QList<int> porRegistro{registro00->ContCamposFeitos()};
        for (int i = 0; i < registro00->ContRegistros(); ++i)
            porRegistro << registro00->GetRegistro(i)->ContCamposFeitos();
        return porRegistro;
    };
    const QList<int> antes = feitos();
    ASSERT_TRUE(ImportarLido());
    EXPECT_EQ(Criticas(kInepTexto), QStringList());
    EXPECT_EQ(ColunaEscola(kInep, "CEP"), "13000-000");
    EXPECT_EQ(Itens(kInep, "TABESCOLAEQUIPAMENTO", "QUANTIDADE"), QStringList{"2"});
    EXPECT_EQ(feitos(), antes);
}

TEST_F(ImportacaoEscola, EscolaEncontradaPreencheSoOQueEstaVazioEMantemONomeComAcentos)
{
    // Found by its census code, and, without one, by its name (the database
    // compares without accents), municipality and the municipality's state:
    // the file names no state.
    for (const QString& inep : {kInepTexto, QString()}) {
        SCOPED_TRACE(inep.isEmpty() ? "by name" : "by census code");
        Executar("DELETE FROM TABESCOLA");
        EscolaExistente(inep, U8("ESCOLA MUNICIPAL CÊNTRAL"));
        ASSERT_TRUE(Importar(Gravar(ArquivoEscola())));
        EXPECT_EQ(Quantidade("TABESCOLA"), 1) << "matched, not inserted again";
        EXPECT_EQ(m_importacao->AcaoEscola(), TImportacaoCenso::EscolaAlterada);
        EXPECT_EQ(ColunaEscola(kInep, "NOME"), U8("ESCOLA MUNICIPAL CÊNTRAL")) << "an accent is the user's spelling";
        EXPECT_EQ(ColunaEscola(kInep, "ENDERECO"), "RUA DO USUARIO") << "the database wins";
        EXPECT_EQ(ColunaEscola(kInep, "BAIRRO"), "CENTRO") << "an empty value is filled";
        EXPECT_EQ(ColunaEscola(kInep, "CEP"), "13000-000");
    }
}

// Without a census code a school is found by its name, folded for blanks
// as persons' names are; two stored schools of the name are not chosen
// between: the line is refused naming both, and neither changes.
TEST_F(ImportacaoEscola, EscolasDoMesmoNomeSemCodigoINEPNaoSaoEscolhidas)
{
    EscolaExistente(QString(), QStringLiteral("ESCOLA  MUNICIPAL CENTRAL"));
    ASSERT_TRUE(Importar(Gravar(ArquivoEscola())));
    EXPECT_EQ(Quantidade("TABESCOLA"), 1) << "matched, not inserted again";
    EXPECT_EQ(ColunaEscola(kInep, "BAIRRO"), "CENTRO");

    Executar("DELETE FROM TABESCOLA");
    const int primeira = EscolaExistente(QString(), QStringLiteral("ESCOLA MUNICIPAL CENTRAL"));
    const int segunda = EscolaExistente(QString(), U8("Escola Municipal  Céntral"));
    Importar(Gravar(ArquivoEscola()));
    EXPECT_EQ(Quantidade("TABESCOLA"), 2);
    EXPECT_EQ(Valor("SELECT COUNT(*) FROM TABESCOLA WHERE CODIGOESCOLAINEP IS NOT NULL OR BAIRRO IS NOT NULL").toInt(), 0);
    EXPECT_EQ(m_importacao->AcaoEscola(), TImportacaoCenso::EscolaNaoSalva);
    const QStringList recusa = CriticasQueComecam(QStringLiteral("A escola não foi importada"));
    ASSERT_EQ(recusa.size(), 1) << Criticas(kInepTexto).join('\n').toStdString();
    EXPECT_TRUE(recusa.first().contains(QStringLiteral("ESCOLA MUNICIPAL CENTRAL (escola de código %1)").arg(primeira)))
        << recusa.first().toStdString();
    EXPECT_TRUE(recusa.first().contains(U8("Escola Municipal  Céntral (escola de código %1)").arg(segunda)))
        << recusa.first().toStdString();
}

TEST_F(ImportacaoEscola, NomeQueDifereEmUmaLetraSubstituiOGuardado)
{
    EscolaExistente(kInepTexto, QStringLiteral("ESCOLA MUNICIPAL CENTRO"));
    ASSERT_TRUE(Importar(Gravar(ArquivoEscola())));
    EXPECT_EQ(ColunaEscola(kInep, "NOME"), "ESCOLA MUNICIPAL CENTRAL");
}

TEST_F(ImportacaoEscola, EscolaPrivadaSemOsQuatroValoresDaQuatroCriticasEmOrdem)
{
    TArquivo arquivo = ArquivoEscola();
    arquivo.Linha("00").Definir(QStringList{"DEPENDENCIA ADMINISTRATIVA=4", "ORGAO SECRETARIA EDUCACAO=0",
                                            "MANTENEDORA EMPRESA=1", "CATEGORIA PRIVADA=", "CONVENIO PUBLICO=",
                                            "CNPJ MANTENEDORA PRIVADA=", "CNPJ ESCOLA PRIVADA="});
    ASSERT_TRUE(Importar(Gravar(arquivo)));
    const QString p = U8("Foi informada dependência administrativa privada, porém ");
    EXPECT_EQ(CriticasQueComecam(p),
              (QStringList{U8("CATEGORIA PRIVADA|") + p + U8("a categoria privada não foi localizada."),
                           U8("CONVENIO PUBLICO|") + p + U8("o convênio público não foi localizado."),
                           U8("CNPJ MANTENEDORA PRIVADA|") + p + U8("o CNPJ da mantenedora privada não foi localizado."),
                           U8("CNPJ ESCOLA PRIVADA|") + p + U8("o CNPJ da escola privada não foi localizado.")}));
    EXPECT_EQ(Itens(kInep, "TABESCOLAMANTENEDORAPRIVADA", "CODIGOMANTENEDORAPRIVADA"), QStringList{"1"});
    EXPECT_EQ(ColunaEscola(kInep, "NOME"), "ESCOLA MUNICIPAL CENTRAL") << "the school is saved all the same";
}

TEST_F(ImportacaoEscola, CepForaDoMunicipioDaDuasCriticasEFicaVazio)
{
    TArquivo arquivo = ArquivoEscola();
    arquivo.Linha("00").Definir("CEP", "01001000");
    ASSERT_TRUE(Importar(Gravar(arquivo)));
    QStringList cep;
    for (const QString& c : Criticas(kInepTexto))
        if (c.startsWith("CEP|"))
            cep << c;
    EXPECT_EQ(cep, (QStringList{U8("CEP|Valor do campo é inválido."), U8("CEP|Valor do campo é inválido.")}));
    EXPECT_EQ(ColunaEscola(kInep, "CEP").trimmed(), QString());
    EXPECT_EQ(Quantidade("TABESCOLA"), 1);
}

TEST_F(ImportacaoEscola, ItemNenhumExclusivoDaAguaContraOsItensDaEscola)
{
    const QString conflito = U8("Foi informado o item 'NÃO HÁ ABASTECIMENTO DE ÁGUA' nos abastecimentos de água da "
                                "escola, porém já existiam outros itens informados no sistema. Não foi possível "
                                "salvar o item do arquivo.");
    const QString nenhum = U8("A escola está com a situação em funcionamento, porém os abastecimentos de água não "
                              "foram localizados.");
    struct {
        const char* caso;
        QStringList naEscola;  // water items linked before the import
        QStringList arquivo;   // the record 10's water columns
        QStringList depois;
        QStringList criticas;  // of the water sub-table
    } const casos[] = {
        {"'none' against a stored item", {"1"}, {"AGUA REDE=0", "AGUA NAO HA=1"}, {"1"},
         {U8("AGUA NAO HA|") + conflito}},
        {"a real item drops the stored 'none'", {"5"}, {"AGUA REDE=1", "AGUA NAO HA=0"}, {"1"}, {}},
        {"nothing anywhere links 'none'", {}, {"AGUA REDE=0", "AGUA NAO HA=0"}, {"5"},
         {U8("Abastecimentos de água|") + nenhum}},
        {"'none' in the file and in the school", {"5"}, {"AGUA REDE=0", "AGUA NAO HA=1"}, {"5"}, {}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        Executar("DELETE FROM TABESCOLA");
        const int escola = EscolaExistente(kInepTexto, QStringLiteral("ESCOLA MUNICIPAL CENTRAL"));
        for (const QString& item : caso.naEscola)
            Executar("INSERT INTO TABESCOLAABASTECIMENTO (CODIGOESCOLA, CODIGOABASTECIMENTO) VALUES (:E, :I)",
                     {{"E", escola}, {"I", item.toInt()}});
        TArquivo arquivo = ArquivoEscola();
        arquivo.Linha("10").Definir(caso.arquivo);
        ASSERT_TRUE(Importar(Gravar(arquivo)));
        EXPECT_EQ(Agua(), caso.depois);
        QStringList agua;
        for (const QString& c : Criticas(kInepTexto))
            if (c.contains(U8("ÁGUA")) || c.contains(U8("água")))
                agua << c;
        EXPECT_EQ(agua, caso.criticas);
    }
}

TEST_F(ImportacaoEscola, QuantidadeDoEquipamentoDoArquivoSubstituiAGuardada)
{
    const int escola = EscolaExistente(kInepTexto, QStringLiteral("ESCOLA MUNICIPAL CENTRAL"));
    Executar("INSERT INTO TABESCOLAEQUIPAMENTO (CODIGOESCOLA, CODIGOEQUIPAMENTO, QUANTIDADE) VALUES (:E, 1, 3)",
             {{"E", escola}});
    TArquivo arquivo = ArquivoEscola();
    arquivo.Linha("10").Definir("EQUIPAMENTOS PARABOLICA", "5");
    ASSERT_TRUE(Importar(Gravar(arquivo)));
    EXPECT_EQ(ListaValores("SELECT CODIGOEQUIPAMENTO || '=' || QUANTIDADE FROM TABESCOLAEQUIPAMENTO "
                           "ORDER BY CODIGOEQUIPAMENTO"),
              (QStringList{"1=5", "7=2"}));
}

TEST_F(ImportacaoEscola, EscolaParalisadaSoGravaAEscolaSemSubTabelas)
{
    // A paralysed school has no school year: the file takes its year from
    // the school in activity before it.
    TArquivo arquivo = ArquivoEscola();
    auto paralisada = EscolaExportavel(35000025, QStringLiteral("ESCOLA MUNICIPAL PARALISADA"));
    paralisada->SetSituacao(EnSituacaoEscola::Paralisada);
    arquivo.AdicionarEscola(*paralisada);
    ASSERT_TRUE(Importar(Gravar(arquivo), {35000025}));
    EXPECT_EQ(ColunaEscola(35000025, "SITUACAO"), "2");
    EXPECT_EQ(Quantidade("TABESCOLA"), 1) << "only the chosen school";
    EXPECT_EQ(Criticas(QStringLiteral("35000025")), QStringList());
    for (const char* tabela : {"TABESCOLASORGAOSPUBLICOS", "TABESCOLALOCAL", "TABESCOLAABASTECIMENTO",
                               "TABESCOLASCONSELHOS", "TABESCOLAEQUIPAMENTO"})
        EXPECT_EQ(Quantidade(QString::fromLatin1(tabela)), 0) << tabela;
}

TEST_F(ImportacaoEscola, LigacaoRecusadaPeloBancoDaAsCriticasDelaEAsOutrasEntram)
{
    // The catalogue row is gone, so the database refuses that one link: its
    // critics come as they would for that item alone, in their places, and
    // the school's other links are kept.
    const QString naoSalvou = U8("Não foi possível salvar no banco de dados.");
    struct {
        const char* catalogo;  // the catalogue whose row is gone during the import
        const char* chave;
        int codigo;
        const char* tabela;  // the school's link table and its column
        const char* coluna;
        QStringList depois;
        QStringList criticas;
    } const casos[] = {
        {"TABEQUIPAMENTO", "CODIGOEQUIPAMENTO", 7, "TABESCOLAEQUIPAMENTO", "CODIGOEQUIPAMENTO", {},
         {U8("EQUIPAMENTOS DVD|") + naoSalvou,
          U8("Equipamentos|A escola está com a situação em funcionamento, porém os equipamentos não foram "
             "localizados."),
          U8("Equipamentos|") + naoSalvou
              + U8(" Dados inválidos ou não encontrados.\nO banco de dados não gravou o item da coluna EQUIPAMENTOS "
                   "DVD.")}},
        // With no place left, the exclusive "other" place is linked instead.
        {"TABLOCAL", "CODIGOLOCAL", 1, "TABESCOLALOCAL", "CODIGOLOCAL", {"6"},
         {U8("LOCAL PREDIO|") + naoSalvou,
          U8("Locais de funcionamento|A escola está com a situação em funcionamento, porém os locais de "
             "funcionamento não foram localizados.")}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.catalogo);
        Executar("DELETE FROM TABESCOLA");
        const QString catalogo = QString::fromLatin1(caso.catalogo);
        const QString onde = QStringLiteral(" WHERE %1 = %2").arg(QLatin1String(caso.chave)).arg(caso.codigo);
        const QString nome = Valor("SELECT NOME FROM " + catalogo + onde).toString();
        Executar("DELETE FROM " + catalogo + onde);
        ASSERT_TRUE(Importar(Gravar(ArquivoEscola())));
        Executar(QStringLiteral("INSERT INTO %1 (%2, NOME) VALUES (:C, :N)").arg(catalogo, QLatin1String(caso.chave)),
                 {{"C", caso.codigo}, {"N", nome}});
        EXPECT_EQ(Criticas(kInepTexto), caso.criticas);
        EXPECT_EQ(Itens(kInep, caso.tabela, caso.coluna), caso.depois);
        EXPECT_EQ(Itens(kInep, "TABESCOLAABASTECIMENTO", "CODIGOABASTECIMENTO"),
                  (QStringList{"1", "6", "10", "14", "19"}));
        EXPECT_EQ(Itens(kInep, "TABESCOLASMATERIAISCULTURAIS", "CODIGOMATERIALCULTURAL"), QStringList{"1"});
    }
}

TEST_F(ImportacaoEscola, CadaEscolaCustaOsMesmosPoucosComandosComPoucosOuMuitosItens)
{
    // What one more new school costs, from the statements of imports of one
    // and of five: the same with 5 or 20 links a school, and few.
    const QStringList maisItens{"EQUIPAMENTOS PARABOLICA=1", "EQUIPAMENTOS IMPRESSORA=3", "EQUIPAMENTOS SOM=1",
                                "EQUIPAMENTOS TELEVISAO=2", "MATERIAIS CIENTIFICOS=1", "MATERIAIS RECREACAO=1",
                                "MATERIAIS JOGOS EDUCATIVOS=1", "ENSINO MODULOS=1", "ENSINO ALTERNANCIA=1",
                                "ACESSIBILIDADE NENHUM=0", "ACESSIBILIDADE RAMPAS=1", "ACESSIBILIDADE CORRIMAO=1",
                                "DEPENDENCIAS NENHUMA=0", "DEPENDENCIAS COZINHA=1", "DEPENDENCIAS BIBLIOTECA=1",
                                "DEPENDENCIAS PATIO COBERTO=1"};
    TBancoDados* banco = TDatabaseAccess::Instancia()->Database();
    const auto importar = [&](int escolas, const QStringList& itens) {
        Executar("DELETE FROM TABESCOLA");
        const QString caminho = ArquivoEscolas(escolas, itens);
        const qint64 antes = banco->QuantidadeExecucoes();
        const qint64 compiladosAntes = banco->QuantidadePreparacoes();
        const qint64 savepointsAntes = banco->QuantidadeSavepoints();
        const QList<qint64> registrosAntes = Registros();
        EXPECT_TRUE(Importar(caminho));
        QList<qint64> registros = Registros();
        for (int i = 0; i < registros.size(); ++i)
            registros[i] -= registrosAntes[i];
        return std::tuple{banco->QuantidadeExecucoes() - antes, banco->QuantidadePreparacoes() - compiladosAntes,
                          registros, banco->QuantidadeSavepoints() - savepointsAntes};
    };
    const auto ligacoes = [&] {
        int total = 0;
        for (const char* tabela : {"TABESCOLAEQUIPAMENTO", "TABESCOLASMATERIAISCULTURAIS", "TABESCOLASFORMASENSINO",
                                   "TABESCOLASACESSIBILIDADES", "TABESCOLADEPENDENCIAFISICA", "TABESCOLALOCAL",
                                   "TABESCOLAABASTECIMENTO", "TABESCOLASCONSELHOS", "TABESCOLASORGAOSPUBLICOS"})
            total += Quantidade(QString::fromLatin1(tabela));
        return total;
    };
    struct {
        const char* caso;
        QStringList itens;
        int ligacoesPorEscola;
    } const casos[] = {{"few links", {}, 13}, {"many links", maisItens, 26}};
    // The first import of the process reads what it keeps for the next ones.
    importar(1, {});
    QList<qint64> porEscola;
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        const auto [uma, compiladosUma, registrosUma, savepointsUma] = importar(1, caso.itens);
        const auto [cinco, compiladosCinco, registrosCinco, savepointsCinco] = importar(5, caso.itens);
        EXPECT_EQ(ligacoes(), 5 * caso.ligacoesPorEscola);
        for (int n = 0; n < 5; ++n)
            EXPECT_EQ(Criticas(QString::number(kInep + n)), QStringList()) << "every link went through";
        ASSERT_EQ((cinco - uma) % 4, 0) << "each school costs the same";
        porEscola << (cinco - uma) / 4;
        // Finding the school (one statement: by census code, else by name),
        // saving its row, its log line, and one statement for all its links
        // (one item at a time it was 25 or more; two lookups made it 6).
        EXPECT_LE(porEscola.last(), 4);
        // The lookup, the save with its log line (one call), the links.
        EXPECT_EQ(porEscola.last(), 3);
        // Inside the import's unit the save is one call and the links one
        // statement: neither needs a savepoint of its own.
        EXPECT_EQ(savepointsCinco - savepointsUma, 0);
        // Each of them prepared once for the run, the savepoint of the
        // school's save too: one more school compiles nothing (with a lookup,
        // a log call and the savepoint pair prepared every time it was 8).
        EXPECT_EQ(compiladosCinco - compiladosUma, 0);
        // What the database did for four more schools: each its row, its
        // links (those counted above, its internet access and its collegiate
        // body) and its log line inserted once; nothing updated, read in
        // sequence or inserted and then undone (the links' one try held).
        EXPECT_EQ(registrosCinco[0] - registrosUma[0], 4 * (1 + caso.ligacoesPorEscola + 2 + 1)) << "inserted";
        EXPECT_EQ(registrosCinco[1] - registrosUma[1], 0) << "updated";
        EXPECT_EQ(registrosCinco[2] - registrosUma[2], 0) << "read in sequence";
        EXPECT_EQ(registrosCinco[3] - registrosUma[3], 0) << "backed out";
    }
    EXPECT_EQ(porEscola.first(), porEscola.last()) << "independent of the number of links";
}

TEST_F(ImportacaoEscola, EscolasJaGuardadasNaoCompilamNadaAMaisNaReimportacao)
{
    // Reading a stored school (its row, names and every list) runs some
    // twenty statements: a re-import prepares them for its first school and
    // then compiles nothing more, however many follow (it was twenty more
    // a school).
    TBancoDados* banco = TDatabaseAccess::Instancia()->Database();
    ASSERT_TRUE(Importar(ArquivoEscolas(5)));
    const auto compilados = [&](const QString& caminho) {
        const qint64 antes = banco->QuantidadePreparacoes();
        EXPECT_TRUE(Importar(caminho));
        EXPECT_EQ(m_importacao->AcaoEscola(), TImportacaoCenso::EscolaAlterada) << "found, not inserted";
        return banco->QuantidadePreparacoes() - antes;
    };
    // The process's first re-import also reads what it keeps for the next.
    compilados(ArquivoEscolas(1));
    const qint64 uma = compilados(ArquivoEscolas(1));
    EXPECT_GT(uma, 20) << "the reading statements, once for the run";
    EXPECT_EQ(compilados(ArquivoEscolas(5)), uma);
    EXPECT_EQ(Quantidade("TABESCOLA"), 5);
}

}  // namespace

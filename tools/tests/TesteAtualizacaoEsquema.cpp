// Bringing a database of an earlier build up to the current schema: every row
// kept, every table of a new database present, and a failure half-way leaves
// the database as it was.
#include "BancoTeste.h"
#include "ClsBancoDados.h"
#include "ClsComandoSQL.h"
#include "ClsEsquema.h"
#include "UntCaminhos.h"
#include "VelkorVersao.h"

#include <QDir>
#include <QFile>
#include <QMap>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

namespace {

QStringList Linhas(TBancoDados& banco, const QString& sql)
{
    QStringList linhas;
    TComandoSQL comando(&banco);
    comando.SetSQL(sql);
    for (comando.Executar(); !comando.Eof(); comando.Proximo()) {
        QStringList campos;
        for (const QVariant& valor : comando.Linha())
            campos << valor.toString().trimmed();
        linhas << campos.join(QLatin1Char('|'));
    }
    return linhas;
}

// What the schema of a database is made of, each object with its definition,
// in an order that does not depend on the order they were created in.
QStringList Metadados(const QString& arquivo)
{
    TBancoDados banco;
    banco.Conectar(arquivo, QStringLiteral("SYSDBA"), QString(), QStringLiteral("WIN1252"));
    QStringList itens;
    itens << Linhas(banco, QStringLiteral(
                               "SELECT 'campo', RF.RDB$RELATION_NAME, RF.RDB$FIELD_NAME, F.RDB$FIELD_TYPE, "
                               "F.RDB$FIELD_LENGTH, F.RDB$FIELD_SCALE, COALESCE(RF.RDB$NULL_FLAG, 0), "
                               "CAST(RF.RDB$DEFAULT_SOURCE AS VARCHAR(2000)) "
                               "FROM RDB$RELATION_FIELDS RF JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
                               "WHERE COALESCE(RF.RDB$SYSTEM_FLAG, 0) = 0"));
    itens << Linhas(banco, QStringLiteral("SELECT 'visao', RDB$RELATION_NAME, CAST(RDB$VIEW_SOURCE AS VARCHAR(8000)) "
                                          "FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"));
    itens << Linhas(banco, QStringLiteral("SELECT 'procedimento', RDB$PROCEDURE_NAME, "
                                          "CAST(RDB$PROCEDURE_SOURCE AS VARCHAR(30000)) FROM RDB$PROCEDURES "
                                          "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"));
    itens << Linhas(banco, QStringLiteral("SELECT 'gatilho', RDB$TRIGGER_NAME, RDB$RELATION_NAME, RDB$TRIGGER_TYPE, "
                                          "CAST(RDB$TRIGGER_SOURCE AS VARCHAR(30000)) FROM RDB$TRIGGERS "
                                          "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"));
    itens << Linhas(banco, QStringLiteral("SELECT 'indice', I.RDB$INDEX_NAME, I.RDB$RELATION_NAME, "
                                          "COALESCE(I.RDB$UNIQUE_FLAG, 0), S.RDB$FIELD_NAME, S.RDB$FIELD_POSITION "
                                          "FROM RDB$INDICES I JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = "
                                          "I.RDB$INDEX_NAME WHERE COALESCE(I.RDB$SYSTEM_FLAG, 0) = 0"));
    itens << Linhas(banco, QStringLiteral("SELECT 'gerador', RDB$GENERATOR_NAME FROM RDB$GENERATORS "
                                          "WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0"));
    // Names the engine makes up (INTEG_12, RDB$PRIMARY7) depend on the order of
    // creation: the definitions must match, not those names.
    for (QString& item : itens)
        item.replace(QRegularExpression(QStringLiteral("\\b(INTEG|RDB\\$PRIMARY|RDB\\$FOREIGN|RDB\\$\\d+|"
                                                       "RDB\\$INDEX_|SQL\\$)\\w*")),
                     QStringLiteral("<auto>"));
    itens.sort();
    return itens;
}

// Every table with its number of rows.
QMap<QString, int> Contagens(const QString& arquivo)
{
    TBancoDados banco;
    banco.Conectar(arquivo, QStringLiteral("SYSDBA"), QString(), QStringLiteral("WIN1252"));
    QMap<QString, int> contagens;
    for (const QString& tabela :
         Linhas(banco, QStringLiteral("SELECT RDB$RELATION_NAME FROM RDB$RELATIONS WHERE RDB$VIEW_BLR IS NULL "
                                      "AND COALESCE(RDB$SYSTEM_FLAG, 0) = 0"))) {
        const QStringList n = Linhas(banco, QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabela));
        contagens[tabela] = n.value(0).toInt();
    }
    return contagens;
}

QVariant ValorNoArquivo(const QString& arquivo, const QString& sql)
{
    return BancoTeste::ValorConfirmado(arquivo, sql);
}

// The installed scripts and one more that fails after creating a table and
// changing another.
QString PastaComScriptQuebrado()
{
    const QString pasta = BancoTeste::PastaTemporaria() + QStringLiteral("/esquema-quebrado");
    QDir().mkpath(pasta);
    for (const QString& script : Esquema::ScriptsDaPasta(CaminhoEsquema()))
        QFile::copy(QDir(CaminhoEsquema()).filePath(script), QDir(pasta).filePath(script));
    QFile quebrado(QDir(pasta).filePath(QStringLiteral("99z_teste_quebrado.sql")));
    quebrado.open(QIODevice::WriteOnly);
    quebrado.write("CREATE TABLE TABNOVATESTE (A INTEGER);\n"
                   "INSERT INTO TABNOVATESTE VALUES (1);\n"
                   "ALTER TABLE TABALUNO ADD CAMPOTESTE INTEGER;\n"
                   "UPDATE TABALUNO SET NOME = 'APAGADO';\n"
                   "INSERT INTO TABQUENAOEXISTE VALUES (1);\n");
    return pasta;
}

}  // namespace

TEST(AtualizacaoEsquema, BancoDaPrimeiraVersaoGanhaOQueFaltaEGuardaCadaLinha)
{
    const QString banco = BancoTeste::BancoPrimeiraVersao();
    const QMap<QString, int> antes = Contagens(banco);
    ASSERT_GT(antes.value(QStringLiteral("TABALUNO")), 0);
    const QString novo = BancoTeste::NovoArquivo();
    ASSERT_NE(Metadados(banco), Metadados(novo));

    const Esquema::TResultadoAtualizacao r =
        Esquema::Atualizar(banco, CaminhoEsquema(), QStringLiteral("SYSDBA"), QString());

    QStringList esperados;
    for (const QString& script : Esquema::ScriptsDaPasta(CaminhoEsquema()))
        if (!Esquema::ScriptsPrimeiraVersao().contains(script))
            esperados << script;
    EXPECT_EQ(r.Aplicados, esperados);
    EXPECT_TRUE(QFile::exists(r.Copia)) << r.Copia.toStdString();

    // The same schema as a database made today, and every row still there.
    EXPECT_EQ(Metadados(banco), Metadados(novo));
    const QMap<QString, int> depois = Contagens(banco);
    // The upgrade's own log line, the reference rows later scripts add (the
    // stages of the specialised service and complementary activity; the
    // census vocabulary of complementary activities; the seat district of
    // every municipality; the administrator's permission of the meal
    // calculation's print; the census's higher-education courses and
    // institutions, indigenous languages, regional bodies and registry offices, and the
    // countries the first release lacked) and the one they take away (the
    // equipment item the census has no column for).
    const QMap<QString, int> acrescimos{{QStringLiteral("TABACOES"), 1},
                                        {QStringLiteral("TABCURSOSUPERIOR"), 255},
                                        {QStringLiteral("TABINSTITUICAOSUPERIOR"), 7293},
                                        {QStringLiteral("TABLINGUAINDIGENA"), 327},
                                        {QStringLiteral("TABORGAOREGIONAL"), 730},
                                        {QStringLiteral("TABCARTORIOS"), 14212},
                                        {QStringLiteral("TABPAIS"), 250 - 11},
                                        {QStringLiteral("TABACOESPERFIL"), 1},
                                        {QStringLiteral("TABETAPASCENSO"), 2},
                                        {QStringLiteral("TABEQUIPAMENTO"), -1},
                                        {QStringLiteral("TABAREAATIVIDADE"), 11},
                                        {QStringLiteral("TABSUBAREAATIVIDADE"), 30},
                                        {QStringLiteral("TABTIPOATIVIDADE"), 139},
                                        {QStringLiteral("TABDISTRITO"), 5570}};
    for (auto it = antes.cbegin(); it != antes.cend(); ++it) {
        const int acrescimo = acrescimos.value(it.key());
        EXPECT_EQ(depois.value(it.key()), it.value() + acrescimo) << it.key().toStdString();
    }
    EXPECT_EQ(depois.value(QStringLiteral("TABESQUEMAS")), Esquema::ScriptsDaPasta(CaminhoEsquema()).size());
    EXPECT_TRUE(ValorNoArquivo(banco, QStringLiteral("SELECT FIRST 1 ACAO FROM TABACOES ORDER BY CODIGOACAO DESC"))
                    .toString()
                    .startsWith(QStringLiteral("Atualizou o banco de dados para a versão ")));

    // Once up to date, a second start finds nothing to do.
    const Esquema::TResultadoAtualizacao segunda =
        Esquema::Atualizar(banco, CaminhoEsquema(), QStringLiteral("SYSDBA"), QString());
    EXPECT_TRUE(segunda.Aplicados.isEmpty());
    EXPECT_TRUE(segunda.Copia.isEmpty());
}

TEST(AtualizacaoEsquema, FalhaNoMeioDeixaOBancoComoEstava)
{
    const QString banco = BancoTeste::BancoPrimeiraVersao();
    const QStringList metadadosAntes = Metadados(banco);
    const QMap<QString, int> contagensAntes = Contagens(banco);
    const QString nomeAluno = ValorNoArquivo(banco, QStringLiteral("SELECT MIN(NOME) FROM TABALUNO")).toString();

    try {
        Esquema::Atualizar(banco, PastaComScriptQuebrado(), QStringLiteral("SYSDBA"), QString());
        FAIL() << "a script that fails must fail the upgrade";
    } catch (const AtualizacaoEsquemaException& e) {
        EXPECT_TRUE(e.Mensagem().contains(QStringLiteral("99z_teste_quebrado.sql"))) << e.what();
        EXPECT_TRUE(e.Mensagem().contains(QStringLiteral("mantido como estava"))) << e.what();
    }
    EXPECT_EQ(Metadados(banco), metadadosAntes);
    EXPECT_EQ(Contagens(banco), contagensAntes);
    EXPECT_EQ(ValorNoArquivo(banco, QStringLiteral("SELECT MIN(NOME) FROM TABALUNO")).toString(), nomeAluno);
}

TEST(AtualizacaoEsquema, PlanoPeloQueOBancoDizDeSi)
{
    const QStringList primeira = Esquema::ScriptsPrimeiraVersao();
    const QStringList disponiveis = primeira + QStringList{QStringLiteral("20a_novo_schema.sql")};
    struct Caso {
        const char* nome;
        Esquema::TEstado estado;
        bool incompativel;
        QStringList faltantes;
        bool registraPrimeira;
        bool novaVersao;
    };
    const Caso casos[] = {
        {"primeira versão, sem registro", {QStringLiteral("1.0.0"), std::nullopt}, false,
         {QStringLiteral("20a_novo_schema.sql")}, true, false},
        {"em dia", {QStringLiteral("1.0.0"), disponiveis}, false, {}, false, false},
        {"versão anterior em dia", {QStringLiteral("0.9.0"), disponiveis}, false, {}, false, true},
        {"sem linha de versão", {QString(), disponiveis}, true, {}, false, false},
        {"versão mais nova", {QStringLiteral("1.0.0.1"), disponiveis}, true, {}, false, false},
        {"script que este programa não tem", {QStringLiteral("1.0.0"), disponiveis + QStringList{"99_futuro.sql"}},
         true, {}, false, false},
        {"outra versão sem registro", {QStringLiteral("0.9.0"), std::nullopt}, true, {}, false, false},
    };
    for (const Caso& c : casos) {
        const Esquema::TPlano plano = Esquema::Planejar(c.estado, disponiveis, QStringLiteral("1.0.0"));
        EXPECT_EQ(!plano.Incompatibilidade.isEmpty(), c.incompativel) << c.nome;
        EXPECT_EQ(plano.Faltantes, c.faltantes) << c.nome;
        EXPECT_EQ(plano.Registrar == primeira, c.registraPrimeira) << c.nome;
        EXPECT_EQ(plano.NovaVersao, c.novaVersao) << c.nome;
    }
}

TEST(AtualizacaoEsquema, BancoDeProgramaMaisNovoFicaIntocado)
{
    const QString banco = BancoTeste::NovoArquivo();
    {
        TBancoDados conexao;
        conexao.Conectar(banco, QStringLiteral("SYSDBA"), QString(), QStringLiteral("WIN1252"));
        conexao.ExecutarImediato(QStringLiteral("INSERT INTO TABESQUEMAS (SCRIPT, VERSAO) VALUES "
                                                "('99z_de_um_programa_mais_novo.sql', '9.0.0')"));
        conexao.Confirmar();
    }
    const QStringList antes = Metadados(banco);
    EXPECT_THROW(Esquema::Atualizar(banco, CaminhoEsquema(), QStringLiteral("SYSDBA"), QString()),
                 EsquemaIncompativelException);
    EXPECT_EQ(Metadados(banco), antes);
}

TEST(AtualizacaoEsquema, ComandoAtualizarPeloTerminal)
{
    const QString banco = BancoTeste::BancoPrimeiraVersao();
    const QString programa = QDir(qEnvironmentVariable("VELKOR_PROGRAM_DIR")).filePath(QStringLiteral("VelkorEsquema"));
    const auto rodar = [&](const QStringList& argumentos) {
        QProcess processo;
        processo.start(programa, argumentos);
        EXPECT_TRUE(processo.waitForFinished(120000));
        return std::make_pair(processo.exitCode(), QString::fromUtf8(processo.readAllStandardOutput()));
    };
    const auto [codigo, saida] = rodar({QStringLiteral("--atualizar"), banco});
    EXPECT_EQ(codigo, 0) << saida.toStdString();
    EXPECT_TRUE(saida.contains(QStringLiteral("Banco de dados atualizado"))) << saida.toStdString();
    const auto [codigo2, saida2] = rodar({QStringLiteral("--atualizar"), banco});
    EXPECT_EQ(codigo2, 0);
    EXPECT_TRUE(saida2.contains(QStringLiteral("já está atualizado"))) << saida2.toStdString();
    EXPECT_EQ(rodar({QStringLiteral("--atualizar")}).first, 2);
}

// A discipline's link with its class, as a build that never wrote its total
// of lessons left it, takes the sum of the lessons given to that discipline
// in the class; every link that holds a total keeps its own.
TEST(AtualizacaoEsquema, VinculoDaDisciplinaGanhaOTotalDeSuasAulas)
{
    const QString banco = BancoTeste::BancoPrimeiraVersao();
    const QString vinculos = QStringLiteral("SELECT CODIGOTURMA, CODIGODISCIPLINA, COALESCE(AULASDADAS, -1) "
                                            "FROM TABTURMA_DISCIPLINA_PROFESSOR ORDER BY 1, 2");
    const auto ler = [&] {
        TBancoDados conexao;
        conexao.Conectar(banco, QStringLiteral("SYSDBA"), QString(), QStringLiteral("WIN1252"));
        return Linhas(conexao, vinculos);
    };
    // One discipline of the class that has lessons given, without its total.
    const QString turma = ValorNoArquivo(banco, QStringLiteral("SELECT MIN(CODIGOTURMA) FROM TABAULADADA")).toString();
    const QString disciplina =
        ValorNoArquivo(banco, QStringLiteral("SELECT MIN(CODIGODISCIPLINA) FROM TABAULADADA WHERE CODIGOTURMA = %1")
                                  .arg(turma))
            .toString();
    BancoTeste::ExecutarOutraConexao(banco, QStringLiteral("UPDATE TABTURMA_DISCIPLINA_PROFESSOR SET AULASDADAS = NULL "
                                                           "WHERE CODIGOTURMA = %1 AND CODIGODISCIPLINA = %2")
                                                .arg(turma, disciplina));
    const QString soma = ValorNoArquivo(banco, QStringLiteral("SELECT SUM(AULASDADAS) FROM TABAULADADA WHERE "
                                                              "CODIGOTURMA = %1 AND CODIGODISCIPLINA = %2")
                                                   .arg(turma, disciplina))
                             .toString();
    ASSERT_GT(soma.toInt(), 0);
    QStringList esperados = ler();
    const QString semTotal = QStringLiteral("%1|%2|-1").arg(turma, disciplina);
    ASSERT_TRUE(esperados.contains(semTotal));
    esperados.replace(esperados.indexOf(semTotal), QStringLiteral("%1|%2|%3").arg(turma, disciplina, soma));

    Esquema::Atualizar(banco, CaminhoEsquema(), QStringLiteral("SYSDBA"), QString());

    EXPECT_EQ(ler(), esperados);
}

// Minutes made before the closing gave them their class's census code get
// it. The initial census's sendings recorded before they kept a year keep
// the year of the class each student was sent with (its course's
// calendar), even when the initial census was already set to the next year
// before the upgrade; a sending with no class takes the base year set; the
// final census's are no initial census's.
TEST(AtualizacaoEsquema, AtasGanhamOCodigoDaTurmaEEnviosAoCensoInicialGuardamOAno)
{
    const QString banco = BancoTeste::BancoPrimeiraVersao();
    const auto ler = [&banco](const QString& sql) {
        TBancoDados conexao;
        conexao.Conectar(banco, QStringLiteral("SYSDBA"), QString(), QStringLiteral("WIN1252"));
        return Linhas(conexao, sql);
    };
    // The first release's sendings: two students of its 5th year A, a class
    // of the 2026 calendar.
    QStringList esperados =
        ler(QStringLiteral("SELECT X.CODIGOALUNO || '|2026|' || X.CODIGOESCOLA FROM TABALUNOSCENSO X "
                           "JOIN TABTURMA T ON T.CODIGOTURMA = X.CODIGOTURMA WHERE X.CENSO = 1 AND T.NOME = '5º ANO A'"));
    ASSERT_EQ(esperados.size(), 2);
    const QString semTurma = ValorNoArquivo(banco, QStringLiteral("SELECT MIN(CODIGOALUNO) FROM TABALUNO WHERE "
                                                                  "CODIGOALUNO NOT IN (SELECT CODIGOALUNO FROM "
                                                                  "TABALUNOSCENSO)"))
                                 .toString();
    const QString outro = ValorNoArquivo(banco, QStringLiteral("SELECT MAX(CODIGOALUNO) FROM TABALUNO")).toString();
    const QString escola = ValorNoArquivo(banco, QStringLiteral("SELECT MIN(CODIGOESCOLA) FROM TABESCOLA")).toString();
    const QString turma = ValorNoArquivo(banco, QStringLiteral("SELECT MIN(CODIGOTURMA) FROM TABTURMA")).toString();
    ASSERT_FALSE(semTurma.isEmpty() || escola.isEmpty() || turma.isEmpty());
    for (const QString& sql :
         {QStringLiteral("UPDATE TABCONFIGURACOES SET ANOBASECENSOINICIAL = 2027"),
          QStringLiteral("INSERT INTO TABALUNOSCENSO (CODIGOALUNO, CENSO, CODIGOESCOLA) VALUES (%1, 1, %2)").arg(semTurma, escola),
          QStringLiteral("INSERT INTO TABALUNOSCENSO (CODIGOALUNO, CENSO, CODIGOESCOLA) VALUES (%1, 2, %2)").arg(outro, escola),
          QStringLiteral("INSERT INTO TABATA (CODIGOTURMA, CODIGOESCOLA) VALUES (%1, %2)").arg(turma, escola)})
        BancoTeste::ExecutarOutraConexao(banco, sql);
    esperados << QStringLiteral("%1|2027|%2").arg(semTurma, escola);
    esperados.sort();

    Esquema::Atualizar(banco, CaminhoEsquema(), QStringLiteral("SYSDBA"), QString());

    EXPECT_EQ(ler(QStringLiteral("SELECT COUNT(*) FROM TABATA WHERE CODIGOTURMA IS NOT NULL "
                                 "AND CODIGOTURMACENSO IS DISTINCT FROM CODIGOTURMA")),
              QStringList{QStringLiteral("0")});
    QStringList marcas = ler(QStringLiteral("SELECT CODIGOALUNO, ANOCENSO, CODIGOESCOLA FROM TABALUNOSCENSOINICIAL"));
    marcas.sort();
    EXPECT_EQ(marcas.join(QLatin1Char(' ')).toStdString(), esperados.join(QLatin1Char(' ')).toStdString());
}

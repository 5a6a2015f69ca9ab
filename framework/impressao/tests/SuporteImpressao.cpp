/*
 * Sets up and dismantles the surroundings of each output test, and builds on demand a grid over a
 * real table. Set-up goes from the database to the documents and then the progress recorder;
 * tear-down first checks what the test left behind, then releases everything in the reverse order.
 */
#include "SuporteImpressao.h"

#include "ClsDialogos.h"

void TesteImpressao::SetUp()
{
    TesteComBanco::SetUp();
    // The database is built; from here on the program folder is the test's.
    m_documentos = std::make_unique<TDocumentosTeste>(m_abertos);
    Progresso::Definir(&m_progresso);
    Dialogos::LimparExibidos();
}

void TesteImpressao::TearDown()
{
    // These checks are not fatal, so the releases below still run when one fails.
    EXPECT_EQ(Dialogos::RespostasPendentes(), 0) << "an answer was queued for a dialog that never opened";
    EXPECT_FALSE(m_progresso.Aberto) << "the progress window was left open";
    // The grid works on the model obtained from m_dados, so it goes first, and both go before the
    // base tears down the database.
    m_grade.reset();
    m_dados.reset();
    // The registered recorder is a member of this fixture, and the pointer would dangle once the
    // test object is destroyed.
    Progresso::Definir(nullptr);
    m_documentos.reset();
    TesteComBanco::TearDown();
}

QList<TColunaSaida> TesteImpressao::ColunasGrade()
{
    TColunaSaida nome{QStringLiteral("Nome"), QStringLiteral("NOME")};
    nome.Tamanho = 40;
    TColunaSaida observacoes{QStringLiteral("Observações"), QStringLiteral("OBSERVACOES")};
    observacoes.Tamanho = 30;
    // The hidden column has data in each row ("interno1" in the first) and sits between visible
    // ones, so an output that leaks it or shifts its neighbours shows the difference.
    TColunaSaida interno{QStringLiteral("Interno"), QStringLiteral("INTERNO")};
    interno.Visivel = false;
    return {{QStringLiteral("Código"), QStringLiteral("CODIGO")},
            nome,
            {QStringLiteral("Nascimento"), QStringLiteral("NASCIMENTO")},
            {QStringLiteral("Valor"), QStringLiteral("VALOR")},
            observacoes,
            interno,
            {QStringLiteral("Cadastro"), QStringLiteral("CADASTRO")},
            {QStringLiteral("Vagas"), QStringLiteral("VAGAS")}};
}

TGradeSaida& TesteImpressao::Grade()
{
    // The table is created once per test; a second CREATE TABLE would fail. The reference returned
    // is valid until TearDown.
    if (m_grade)
        return *m_grade;
    Executar(QStringLiteral("CREATE TABLE TABGRADETESTE (CODIGO INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(40), "
                            "NASCIMENTO DATE, VALOR NUMERIC(15,2), OBSERVACOES VARCHAR(30), INTERNO VARCHAR(10), "
                            "CADASTRO TIMESTAMP, VAGAS INTEGER)"));
    const QString insercao = QStringLiteral(
        "INSERT INTO TABGRADETESTE VALUES (:CODIGO, :NOME, :NASCIMENTO, :VALOR, :OBS, :INTERNO, :CADASTRO, :VAGAS)");
    const auto linha = [&](int codigo, const QString& nome, const QVariant& nascimento, const QVariant& valor,
                           const QString& obs, const QVariant& cadastro, const QVariant& vagas) {
        Executar(insercao, {{QStringLiteral("CODIGO"), codigo},
                            {QStringLiteral("NOME"), nome},
                            {QStringLiteral("NASCIMENTO"), nascimento},
                            {QStringLiteral("VALOR"), valor},
                            {QStringLiteral("OBS"), obs},
                            {QStringLiteral("INTERNO"), QStringLiteral("interno%1").arg(codigo)},
                            {QStringLiteral("CADASTRO"), cadastro},
                            {QStringLiteral("VAGAS"), vagas}});
    };
    // Row 1 is the plain case. The others carry what an output format must escape or tell apart:
    // quotes and semicolons, markup, line breaks, tabs, text that begins like a formula, a
    // negative value, and null against zero.
    linha(1, QStringLiteral("ANA MARIA"), QDate(2010, 3, 5), 1234.5, QStringLiteral("Simples"),
          QDateTime(QDate(2024, 1, 2), QTime(8, 30)), 10);
    linha(2, QStringLiteral("JOSÉ \"ZÉ\" DA SILVA; FILHO"), QVariant(), -20.25, QStringLiteral("=1+2"), QVariant(), 5);
    linha(3, QStringLiteral("<script>alert(1)</script>"), QDate(1999, 12, 31), QVariant(),
          QStringLiteral("linha 1\nlinha 2, com vírgula"), QDateTime(QDate(2023, 6, 30), QTime(17, 45, 10)), QVariant());
    linha(4, QStringLiteral("@SOMA"), QDate(2000, 1, 1), 0.0, QStringLiteral("-5 itens\tcom tab"),
          QDateTime(QDate(2020, 2, 29), QTime(0, 0)), 7);

    m_dados = std::make_unique<TDataAccess>();
    QAbstractItemModel* modelo = m_dados->CriaOrigemDados(0, QStringLiteral("GRADETESTE"), QStringLiteral("CODIGO ASC"),
                                                          QString(), QStringLiteral("SELECT * FROM TABGRADETESTE"));
    // ASSERT_NE needs a function that returns void, so this one can only record the failure and go
    // on.
    EXPECT_NE(modelo, nullptr);
    m_grade = std::make_unique<TGradeSaida>(modelo, ColunasGrade());
    return *m_grade;
}

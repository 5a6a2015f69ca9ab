/*
 * Builds a small table, a view over it and eight known rows, then gives each query test a grid and
 * filter manager working on that view. Criar fills the database file through its own connection,
 * committing in steps. SetUp creates the data access, the grid and the filter manager, which keeps
 * pointers to the other two. AbrirGrade must run before Codigos, because only it opens slot 0 and
 * binds the grid to it.
 */
#include "SuporteConsulta.h"

#include "ClsAplicacao.h"
#include "ClsBancoDados.h"
#include "NxqUtilsGrade.h"

namespace Fixtura {

void Criar(const QString& arquivo)
{
    TBancoDados banco;
    banco.Conectar(arquivo, QStringLiteral("SYSDBA"), QString(), QStringLiteral("WIN1252"));
    banco.ExecutarImediato(QStringLiteral(
        "CREATE TABLE TABFIXTURACONSULTA (CODIGO INTEGER NOT NULL PRIMARY KEY, NOME VARCHAR(60), SEXO VARCHAR(1), "
        "NASCIMENTO DATE, VALOR NUMERIC(15,2), HORA TIME, CADASTRO TIMESTAMP, OBSERVACAO VARCHAR(60), "
        "EXTRA VARCHAR(10))"));
    // In Firebird a new table can take rows only after its DDL is committed.
    banco.Confirmar();
    banco.ExecutarImediato(QStringLiteral(
        "CREATE VIEW VISFIXTURACONSULTA AS SELECT CODIGO, NOME, SEXO, NASCIMENTO, VALOR, HORA, CADASTRO, "
        "OBSERVACAO, EXTRA FROM TABFIXTURACONSULTA"));
    banco.Confirmar();
    // Some rows come in pairs that tell literal text from LIKE wildcards: an unescaped "50%" would
    // match both row 3 (50% OFF) and row 6 (500 X), and an unescaped "DANIEL_X" both row 4 and row
    // 8. NULLs and an empty string are there on purpose too.
    const char* const linhas[] = {
        "1, 'ANA SILVA', 'F', '2010-03-05', 10.50, '08:00', '2020-01-10 10:30', 'X', 'e1'",
        "2, 'BRUNO SOUZA', 'M', '2011-07-20', 1234.50, '13:30', '2020-01-10 00:00', NULL, 'e2'",
        "3, 'CARLA 50% OFF', 'F', '2012-01-01', NULL, '09:15', '2020-02-01 23:59', '', 'e3'",
        "4, 'DANIEL_X', 'M', NULL, 99.99, NULL, NULL, 'OBS', 'e4'",
        "5, 'ana maria', NULL, '2010-12-31', 0, '10:00', '2020-01-11 08:00', 'Y', 'e5'",
        "6, 'CARLA 500 X', 'F', '2013-05-05', 5, '10:01', '2020-01-09 23:59', 'Z', 'e6'",
        "7, 'FERNANDA SOUZA', 'F', '2009-09-09', 20, '07:59', '2019-12-31 12:00', 'W', 'e7'",
        "8, 'DANIELAX', 'M', '2014-04-04', 30, '12:00', '2021-06-06 06:06', NULL, 'e8'",
    };
    for (const char* l : linhas)
        banco.ExecutarImediato(QStringLiteral("INSERT INTO TABFIXTURACONSULTA VALUES (%1)").arg(QString::fromUtf8(l)));
    banco.Confirmar();
}

}

TListaColunasFixtura::TListaColunasFixtura()
    : TListaColunas({{"CODIGO", "Código", 60},
                     {"NOME", "Nome", 300},
                     {"SEXO", "Sexo", 50},
                     {"NASCIMENTO", "Nascimento", 100},
                     {"VALOR", "Valor", 80},
                     {"HORA", "Hora", 80},
                     {"CADASTRO", "Cadastro", 140},
                     {"OBSERVACAO", "Observação", 200}})
{
}

void TesteConsulta::SetUp()
{
    TesteComBanco::SetUp();
    m_pastaOriginal = Aplicacao::PastaPrograma();
    Aplicacao::SetPastaPrograma(m_pasta.path());
    m_dados = std::make_unique<TDataAccess>();
    m_grade = std::make_unique<TGradeConsulta>();
    // Filter files carry this name in Modulo, and a file with another name is refused.
    m_grade->setObjectName(Fixtura::kGrade);
    m_grade->resize(900, 400);
    m_filtros = std::make_unique<TGerenciadorFiltros>(m_grade.get(), QStringLiteral("clYellow"), m_dados.get());
}

void TesteConsulta::TearDown()
{
    // Reverse order of creation: the manager points at the grid and the data access, and the grid
    // shows a data set of the latter.
    m_filtros.reset();
    m_grade.reset();
    m_dados.reset();
    TesteComBanco::TearDown();
    Aplicacao::SetPastaPrograma(m_pastaOriginal);
}

void TesteConsulta::AbrirGrade(const QString& secao)
{
    // A failed ASSERT leaves only this method; the calling test goes on.
    ASSERT_NE(m_dados->CriaOrigemDados(0, Fixtura::kEvento, QStringLiteral("CODIGO ASC"), QString(), Fixtura::kConsulta),
              nullptr);
    // The columns come after the data set because fields it lacks get no column.
    m_grade->SetDados(m_dados->OrigemDados(0)->ClientDataSet());
    MorUtils::MontarColunasGrid(TListaColunasFixtura(), m_grade.get(), secao, QStringLiteral("Código"));
}

QList<int> TesteConsulta::Codigos()
{
    return ::Codigos(m_grade.get(), QStringLiteral("CODIGO"));
}

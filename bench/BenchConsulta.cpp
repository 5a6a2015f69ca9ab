// The data source of a query window over 50,000 rows, filtered by two
// conditions of the filter manager (parameters, as the window sends them)
// and ordered by a column template, side by side with isql-fb running the
// same SQL in the same run:
//  - time to the first 50 rows (what the grid shows first): goal under 50 ms;
//  - time to every row: goal within 1.5x isql-fb.
// isql-fb runs the query several times inside one process; the time of the
// same process with no query (start, connection) is subtracted.
#include "ClsBancoDados.h"
#include "ClsComandoSQL.h"
#include "ClsEsquema.h"
#include "ClsWin1252.h"
#include "NxqGerenciadorFiltros.h"
#include "NxqGradeConsulta.h"
#include "NxqOrigemConsulta.h"
#include "NxqUtilsGrade.h"
#include "UntCaminhos.h"
#include "UntDataAccess.h"
#include "TempoIsql.h"
#include "UntDatabaseAccess.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

constexpr int kLinhas = 50000;
constexpr int kRepeticoes = 7;
const char* kConsulta = "SELECT * FROM VISBENCHCONSULTA";

class TListaColunasBench final : public TListaColunas {
public:
    TListaColunasBench()
        : TListaColunas({{"ID", "Código", 60}, {"NOME", "Nome", 300}, {"VALOR", "Valor", 80}, {"DATA", "Data", 80}})
    {
    }
};

void Preparar(const QString& banco)
{
    Esquema::CriarBanco(banco, CaminhoEsquema());
    TBancoDados b;
    b.Conectar(banco, "SYSDBA", "", "WIN1252");
    b.ExecutarImediato("CREATE TABLE BENCHCONSULTA (ID INTEGER PRIMARY KEY, NOME VARCHAR(60), VALOR NUMERIC(15,2), "
                       "DATA DATE)");
    b.Confirmar();
    b.ExecutarImediato("CREATE VIEW VISBENCHCONSULTA AS SELECT ID, NOME, VALOR, DATA FROM BENCHCONSULTA");
    b.Confirmar();
    b.ExecutarImediato(QStringLiteral(
        "EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < %1) DO BEGIN "
        "INSERT INTO BENCHCONSULTA VALUES (:I, 'Aluno número ' || :I, :I * 1.5, DATEADD(:I DAY TO DATE '1900-01-01')); "
        "I = I + 1; END END").arg(kLinhas));
    b.Confirmar();
}

std::unique_ptr<TFiltro> Filtro(const QString& coluna, const QString& campo, const QString& tipo, int operador,
                                const QString& valor, int logico)
{
    auto f = std::make_unique<TFiltro>();
    f->SetAtivo(true);
    f->SetNomeColuna(coluna);
    f->SetCampoBD(campo);
    f->SetTipoDados(tipo);
    f->SetOperador(operador);
    f->SetValor(valor);
    f->SetOperadorLogico(logico);
    return f;
}

struct TResultado {
    QString Ordem;
    QString Sql;
    double Primeiras = 0, Todas = 0, MotorPrimeiras = 0, Isql = 0;
};

// One scenario: the window's data source filtered by two conditions and
// ordered by the column of `titulo`.
TResultado Medir(const QString& banco, const QString& copia, const QString& titulo, const QString& direcao)
{
    TResultado r;
    r.Ordem = titulo + QLatin1Char(' ') + direcao;
    QList<double> primeiras, todas, motor;
    TDatabaseAccess::Create()->Conectar(banco, "SYSDBA", "WIN1252", "");
    {
        TDataAccess dados;
        TGradeConsulta grade;
        grade.setObjectName("DbgConsultaBench");
        const TListaColunasBench lista;
        TOrigemDados* origem =
            OrigemConsulta::Criar(dados, 0, "ALUNOS", kConsulta, MontarOrdem(lista, titulo, direcao));
        grade.SetDados(origem->ClientDataSet());
        MorUtils::MontarColunasGrid(lista, &grade);
        TGerenciadorFiltros filtros(&grade, QString(), &dados);
        // Both conditions hold for every row: the whole set is fetched.
        filtros.AdicionaFiltro(Filtro("Nome", "NOME", Filtros::kTexto, Filtros::Contem, "Aluno", Filtros::Nenhum));
        filtros.AdicionaFiltro(Filtro("Valor", "VALOR", Filtros::kReal, Filtros::MaiorIgual, "0,00", Filtros::E));
        r.Sql = origem->TextoSQL();
        for (int i = 0; i < kRepeticoes; ++i) {
            QElapsedTimer t;
            t.start();
            filtros.AplicaFiltros();
            primeiras << t.nsecsElapsed() / 1e6;
            if (grade.Modelo()->rowCount() != TConjuntoDados::kPacoteLinhas)
                std::fprintf(stderr, "primeiro pacote com %d linhas\n", grade.Modelo()->rowCount());
            origem->ClientDataSet()->BuscarTodos();
            todas << t.nsecsElapsed() / 1e6;
            if (grade.Modelo()->rowCount() != kLinhas)
                std::fprintf(stderr, "%d linhas em vez de %d\n", grade.Modelo()->rowCount(), kLinhas);
        }
        // The engine alone: the same statement, its first 50 rows.
        TComandoSQL comando(TDatabaseAccess::Instancia()->Database());
        comando.SetSQL(r.Sql);
        comando.SetParametros(origem->Parametros());
        for (int i = 0; i < kRepeticoes; ++i) {
            QElapsedTimer t;
            t.start();
            comando.Executar();
            for (int n = 1; n < TConjuntoDados::kPacoteLinhas && !comando.Eof(); ++n)
                comando.Proximo();
            motor << t.nsecsElapsed() / 1e6;
            comando.Fechar();
        }
    }
    TDatabaseAccess::Destruir();

    // The same SQL for isql-fb, its two values written in, in the
    // connection's code page; it must really fetch the rows.
    QString literal = r.Sql;
    literal.replace(QStringLiteral(":F1"), QStringLiteral("'Aluno'")).replace(QStringLiteral(":F2"), QStringLiteral("0"));
    const QByteArray consulta = Win1252::Codificar(literal + QStringLiteral(";\n"));
    int linhasIsql = 0;
    TempoIsql::Milissegundos(copia, "SET HEADING OFF;\n" + consulta, &linhasIsql);
    if (linhasIsql < kLinhas)
        std::fprintf(stderr, "isql-fb devolveu %d linhas\n", linhasIsql);
    QByteArray consultas = "SET HEADING OFF;\n";
    for (int i = 0; i < kRepeticoes; ++i)
        consultas += consulta;
    QList<double> isql;
    for (int i = 0; i < 3; ++i) {
        const double inicio = TempoIsql::Milissegundos(copia, "SET HEADING OFF;\nSELECT 1 FROM RDB$DATABASE;\n");
        isql << (TempoIsql::Milissegundos(copia, consultas) - inicio) / kRepeticoes;
    }
    r.Primeiras = TempoIsql::Mediana(primeiras);
    r.Todas = TempoIsql::Mediana(todas);
    r.MotorPrimeiras = TempoIsql::Mediana(motor);
    r.Isql = TempoIsql::Mediana(isql);
    return r;
}

}

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTemporaryDir pasta;
    const QString banco = pasta.path() + "/consulta.fdb";
    Preparar(banco);
    // isql-fb opens a copy: the embedded engine keeps our file to itself.
    const QString copia = pasta.path() + "/consulta_isql.fdb";
    QFile::copy(banco, copia);

    // Ordered by a column without an index (the engine sorts every row before
    // the first) and by the key (read in index order).
    const TResultado resultados[] = {Medir(banco, copia, QStringLiteral("Nome"), QStringLiteral("Decrescente")),
                                     Medir(banco, copia, QStringLiteral("Código"), QStringLiteral("Crescente"))};
    std::printf("%d linhas, mediana de %d execuções; isql-fb repete a consulta num processo, início subtraído.\n",
                kLinhas, kRepeticoes);
    for (const TResultado& r : resultados) {
        std::printf("\n%s\n", r.Sql.toUtf8().constData());
        std::printf("  %-46s %8.1f ms   meta < 50 ms\n", "origem de dados, primeiras 50 linhas", r.Primeiras);
        std::printf("  %-46s %8.1f ms\n", "  (o motor sozinho, primeiras 50 linhas)", r.MotorPrimeiras);
        std::printf("  %-46s %8.1f ms\n", "origem de dados, todas as linhas", r.Todas);
        std::printf("  %-46s %8.1f ms\n", "isql-fb, todas as linhas", r.Isql);
        std::printf("  %-46s %8.2fx   meta <= 1,5x\n", "razão origem / isql-fb", r.Isql > 0 ? r.Todas / r.Isql : 0.0);
    }
    return 0;
}

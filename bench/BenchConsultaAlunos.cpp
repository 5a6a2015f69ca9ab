// The student grid (VISALUNOS) over 50,000 students, opened and refreshed
// through the filter manager as the query window does it, side by side with
// isql-fb running the same SQL in the same run:
//  - time to the first 50 rows (what the grid shows first), ordered by name
//    (both ways) and by the default order (the code): goal under 50 ms;
//  - time to every row: goal within 1.2x isql-fb.
// isql-fb runs the query several times inside one process; the time of the
// same process with no query (start, connection) is subtracted.
#include "ClsBancoDados.h"
#include "ClsComandoSQL.h"
#include "ClsEsquema.h"
#include "ClsWin1252.h"
#include "NxqCondicao.h"
#include "NxqGerenciadorFiltros.h"
#include "NxqGradeConsulta.h"
#include "NxqOrigemConsulta.h"
#include "NxqUtilsGrade.h"
#include "UntCaminhos.h"
#include "UntAgrupamentoAlunos.h"
#include "UntColunasAlunos.h"
#include "UntDataAccess.h"
#include "TempoIsql.h"
#include "UntDatabaseAccess.h"
#include "UntLGAlunos.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>

namespace {

// The sizes fit together: 20 schools x 25 classes = 500 classes, so 50,000 students make 100 per
// class and 2,500 per school.
constexpr int kAlunos = 50000;
constexpr int kEscolas = 20;
constexpr int kTurmasPorEscola = 25;
// Rounds of each measurement inside the program. The isql-fb part uses its own count of three.
constexpr int kRepeticoes = 5;

// Twenty schools of 25 classes; every student enrolled in one of them,
// with its link, names spread over the alphabet.
void Preparar(const QString& banco)
{
    Esquema::CriarBanco(banco, CaminhoEsquema());
    TBancoDados b;
    b.Conectar(banco, "SYSDBA", "", "WIN1252");
    // Commits after each statement, so nothing is pending when main copies the database file.
    const auto executar = [&b](const QString& sql) {
        b.ExecutarImediato(sql);
        b.Confirmar();
    };
    // The codes are left for the database to assign. The statements that follow find the parent
    // row through the highest code instead of assuming a number.
    executar("INSERT INTO TABCALENDARIOS (ANOLETIVO, TITULO) VALUES ('2026', 'ANO LETIVO')");
    executar("INSERT INTO TABCURSO (NOME, CODIGOCALENDARIO) SELECT 'FUNDAMENTAL', MAX(CODIGOCALENDARIO) FROM "
             "TABCALENDARIOS");
    executar("INSERT INTO TABSERIE (CODIGOCURSO, CODIGOORDEM, NOME) SELECT MAX(CODIGOCURSO), 1, '1º ANO' FROM TABCURSO");
    // RETURNING hands the new school's code to the inner loop, which ties the 25 classes to it.
    // Class names repeat from school to school ('TURMA 0' to 'TURMA 24'), and only the code tells
    // them apart.
    executar(QStringLiteral("EXECUTE BLOCK AS DECLARE E INTEGER = 0; DECLARE T INTEGER; DECLARE C INTEGER; BEGIN "
                            "WHILE (E < %1) DO BEGIN "
                            "INSERT INTO TABESCOLA (NOME) VALUES ('ESCOLA ' || :E) RETURNING CODIGOESCOLA INTO :C; "
                            "T = 0; WHILE (T < %2) DO BEGIN "
                            "INSERT INTO TABTURMA (CODIGOESCOLA, CODIGOSERIE, NOME, TURNO) SELECT :C, MAX(CODIGOSERIE), "
                            "'TURMA ' || :T, 'MATUTINO' FROM TABSERIE; T = T + 1; END E = E + 1; END END")
                 .arg(kEscolas)
                 .arg(kTurmasPorEscola));
    executar(QStringLiteral(
                 "EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE A BIGINT; DECLARE T INTEGER; DECLARE N INTEGER; "
                 "BEGIN SELECT COUNT(*) FROM TABTURMA INTO :N; WHILE (I < %1) DO BEGIN "
                 "SELECT MIN(CODIGOTURMA) + MOD(:I, :N) FROM TABTURMA INTO :T; "
                 "INSERT INTO TABALUNO (NOME, DATANASCIMENTO, CODIGOTURMA, MATRICULADO, RESULTADOFINAL) VALUES "
                 "(ASCII_CHAR(65 + MOD(:I * 7, 26)) || 'LUNO ' || :I, DATEADD(MOD(:I, 3000) DAY TO DATE '2010-01-01'), "
                 ":T, 'SIM', 'CURSANDO') RETURNING CODIGOALUNO INTO :A; "
                 "INSERT INTO TABALUNOSTURMAS (CODIGOALUNO, CODIGOTURMA, MOVIMENTO) VALUES (:A, :T, 'MATRICULADO'); "
                 "I = I + 1; END END")
                 .arg(kAlunos));
}

// Times are medians in milliseconds for one ordering. Sql keeps the statement text of the last
// round, which is both printed and given to isql-fb.
struct TResultado {
    QString Ordem;
    QString Sql;
    double Abrir = 0, Primeiras = 0, Todas = 0, Isql = 0, Escolas = 0, AgrupadoCurso = 0, AgrupadoEscola = 0;
};

// Measures one ordering from start to end: opening and filtering the grid, the school box, two
// grouped counts, then the same SQL in isql-fb on the copy. It opens the shared connection and
// destroys it again, so calls can follow one another but none may start while another connection
// is in use.
TResultado Medir(const QString& banco, const QString& copia, const QString& titulo, const QString& direcao)
{
    TResultado r;
    r.Ordem = titulo + QLatin1Char(' ') + direcao;
    QList<double> abrir, primeiras, todas;
    TDatabaseAccess::Create()->Conectar(banco, "SYSDBA", "WIN1252", "");
    {
        // Built from the window's own column declaration, so the title passed to Medir must be one
        // of its titles for MontarOrdem to find the column.
        const TListaColunas lista(DeclaracaoConsultaAlunos().Colunas);
        // Data access, grid and source are made anew in each round, so every opening is measured
        // from nothing instead of reusing an open data set.
        for (int i = 0; i < kRepeticoes; ++i) {
            // Opening the window's view: the data source and its first packet.
            TDataAccess dados;
            TGradeConsulta grade;
            grade.setObjectName("DbgConsultaAlunos");
            QElapsedTimer t;
            // Starts after the grid exists, so creating the widget is not counted, while creating
            // its columns is.
            t.start();
            TOrigemDados* origem = OrigemConsulta::Criar(dados, 0, "ALUNOS", "SELECT * FROM VISALUNOS",
                                                         MontarOrdem(lista, titulo, direcao), "CODIGOALUNO");
            // The grid gets its data before its columns are set up, as in the query benchmark.
            grade.SetDados(origem->ClientDataSet());
            MorUtils::MontarColunasGrid(lista, &grade);
            abrir << t.nsecsElapsed() / 1e6;

            // A refresh through the filter manager ("Alunos matriculados"),
            // which holds for every student: the whole set is fetched.
            TGerenciadorFiltros filtros(&grade, QString(), &dados);
            // One active condition, MATRICULADO = 'SIM'. Every student was inserted with that
            // value, so the filter changes the statement but not the number of rows.
            auto filtro = std::make_unique<TFiltro>();
            filtro->SetAtivo(true);
            filtro->SetNomeColuna("Matriculado em turma regular");
            filtro->SetCampoBD("MATRICULADO");
            filtro->SetTipoDados(Filtros::kTexto);
            filtro->SetOperador(Filtros::Igual);
            filtro->SetValor("SIM");
            filtro->SetOperadorLogico(Filtros::Nenhum);
            // Restarted once the filter is built, so the time covers only handing it to the
            // manager. There is no separate AplicaFiltros call here.
            t.restart();
            filtros.AdicionaFiltro(std::move(filtro));
            primeiras << t.nsecsElapsed() / 1e6;
            // The first time is only meaningful if exactly one packet was fetched. A mismatch is
            // reported on stderr and the run goes on, so the figures should be read together with
            // any warnings.
            if (grade.Modelo()->rowCount() != TConjuntoDados::kPacoteLinhas)
                std::fprintf(stderr, "primeiro pacote com %d linhas\n", grade.Modelo()->rowCount());
            origem->ClientDataSet()->BuscarTodos();
            // The clock was not restarted, so this total includes the first packet: 30 ms for that
            // and 370 ms for the rest are recorded as 400 ms.
            todas << t.nsecsElapsed() / 1e6;
            if (grade.Modelo()->rowCount() != kAlunos)
                std::fprintf(stderr, "%d linhas em vez de %d\n", grade.Modelo()->rowCount(), kAlunos);
            // Read after filtering, so the text carries the condition and its :F1 parameter, which
            // the isql-fb part replaces below.
            r.Sql = origem->TextoSQL();
        }
    }
    // The school box, filled again at every refresh: the schools of the view.
    QList<double> escolas;
    TLGAlunos* logica = TLGAlunos::Criar();
    for (int i = 0; i < kRepeticoes; ++i) {
        QElapsedTimer t;
        t.start();
        // Every school has students, so the view must list all 20. Fewer would mean that less work
        // was timed.
        if (logica->ListarEscolasVisao(0).size() != kEscolas)
            std::fprintf(stderr, "escolas da visão incompletas\n");
        escolas << t.nsecsElapsed() / 1e6;
    }
    // Released before the connection is destroyed below.
    TLGAlunos::Liberar();
    r.Escolas = TempoIsql::Mediana(escolas);
    // The grouped counts by course and by school (every school): what an
    // "ALUNOS" event costs a grouped grid.
    QList<double> cursos, porEscola;
    // Both groupings run in each round, one after the other, so a slow moment of the machine does
    // not fall on one of them alone. Each key travels with a pointer to the list that takes its
    // times.
    for (int i = 0; i < kRepeticoes; ++i)
        for (auto [chave, tempos] : {std::pair{AgrupamentoAlunos::kCurso, &cursos},
                                     std::pair{AgrupamentoAlunos::kEscola, &porEscola}}) {
            TAgrupamentoAlunos agrupamento(QStringLiteral("ALUNOS"));
            QElapsedTimer t;
            t.start();
            // Montar's result is dereferenced directly, so the key must be one it can build. The
            // empty braces mean no extra condition. Building the query is part of the time here.
            agrupamento.Abrir(*AgrupamentoAlunos::Montar(0, chave, QStringLiteral("TODAS")), {});
            agrupamento.Dados()->BuscarTodos();
            *tempos << t.nsecsElapsed() / 1e6;
        }
    r.AgrupadoCurso = TempoIsql::Mediana(cursos);
    r.AgrupadoEscola = TempoIsql::Mediana(porEscola);
    // Ends this program's session before isql-fb is timed, and lets the next call create its own.
    TDatabaseAccess::Destruir();

    // The script given to isql-fb binds no parameters, so the value is written into the text. The
    // replacement is purely textual: with ten or more parameters, ':F1' would also match the start
    // of ':F10'.
    QString literal = r.Sql;
    literal.replace(QStringLiteral(":F1"), QStringLiteral("'SIM'"));
    const QByteArray consulta = Win1252::Codificar(literal + QStringLiteral(";\n"));
    int linhasIsql = 0;
    // This run is not timed. It only counts lines, to show that isql-fb really delivers the rows.
    // Only a count below the number of students is reported.
    TempoIsql::Milissegundos(copia, "SET HEADING OFF;\n" + consulta, &linhasIsql);
    if (linhasIsql < kAlunos)
        std::fprintf(stderr, "isql-fb devolveu %d linhas\n", linhasIsql);
    // Three copies of the query go into one script, so the process start and the connection are
    // paid once for the three.
    QByteArray consultas = "SET HEADING OFF;\n";
    for (int i = 0; i < 3; ++i)
        consultas += consulta;
    QList<double> isql;
    for (int i = 0; i < 3; ++i) {
        // The baseline is taken again in each round, right before the run it is subtracted from.
        // With 100 ms for the start and 1,600 ms for the script, one query counts as (1600 - 100)
        // / 3 = 500 ms.
        const double inicio = TempoIsql::Milissegundos(copia, "SET HEADING OFF;\nSELECT 1 FROM RDB$DATABASE;\n");
        isql << (TempoIsql::Milissegundos(copia, consultas) - inicio) / 3;
    }
    r.Abrir = TempoIsql::Mediana(abrir);
    r.Primeiras = TempoIsql::Mediana(primeiras);
    r.Todas = TempoIsql::Mediana(todas);
    r.Isql = TempoIsql::Mediana(isql);
    return r;
}

}  // namespace

// The grouped counts of the standard view by each key over every school, as
// the window runs them (the data set of the grouping, every row fetched),
// beside the same counts in their former form (the students "in the class"
// counted group by group by a procedure), medians of kRepeticoes runs.
void MedirAgrupados(const QString& banco)
{
    // Opens its own connection, so it must run after Medir has destroyed the previous one, or on
    // its own.
    TDatabaseAccess::Create()->Conectar(banco, "SYSDBA", "WIN1252", "");
    std::printf("\ncontagens agrupadas sobre %d alunos (todas as escolas), mediana de %d execuções\n", kAlunos,
                kRepeticoes);
    // Each key goes with its column in the view and the procedure of the former form. The keys are
    // held by reference to the constants of AgrupamentoAlunos.
    const struct {
        const QString& Chave;
        const char* Coluna;
        const char* Procedimento;
    } chaves[] = {{AgrupamentoAlunos::kEscola, "ESCOLA", "PROCRECALUNOSTURMAPORESCOLA"},
                  {AgrupamentoAlunos::kCurso, "CURSO", "PROCRECALUNOSTURMAPORCURSO"},
                  {AgrupamentoAlunos::kSerie, "SERIE", "PROCRECALUNOSTURMAPORSERIE"},
                  {AgrupamentoAlunos::kTurma, "TURMA", "PROCRECALUNOSTURMAPORTURMA"}};
    for (const auto& c : chaves) {
        // Built once, outside the clock, so the time below is only for opening and fetching.
        const TConsultaAgrupada consulta = *AgrupamentoAlunos::Montar(0, c.Chave, QStringLiteral("TODAS"));
        const QString coluna = QLatin1String(c.Coluna);
        // The procedure is called in a subselect for each group, which is the cost being compared.
        // The school one takes only the group's name, while the others also take 'TODAS', hence
        // two texts. %1 is the procedure and %2 the column.
        const QString anterior =
            c.Chave == AgrupamentoAlunos::kEscola
                ? QStringLiteral("SELECT ESCOLA AS NOME, COUNT(CODIGOALUNO) AS MESANIVERSARIO, (SELECT "
                                 "COUNT(OUTCODIGOALUNO) FROM %1(ESCOLA)) AS SEXO FROM VISALUNOS WHERE ESCOLA IS NOT "
                                 "NULL GROUP BY ESCOLA ORDER BY 1 ASC")
                      .arg(QLatin1String(c.Procedimento))
                : QStringLiteral("SELECT %2 AS NOME, COUNT(CODIGOALUNO) AS MESANIVERSARIO, (SELECT "
                                 "COUNT(OUTCODIGOALUNO) FROM %1(%2, 'TODAS')) AS SEXO FROM VISALUNOS WHERE %2 IS NOT "
                                 "NULL GROUP BY %2 ORDER BY 1 ASC")
                      .arg(QLatin1String(c.Procedimento), coluna);
        QList<double> janela, formaAnterior;
        int grupos = 0;
        for (int i = 0; i < kRepeticoes; ++i) {
            TAgrupamentoAlunos agrupamento(QStringLiteral("ALUNOS"));
            QElapsedTimer t;
            t.start();
            agrupamento.Abrir(consulta, {});
            agrupamento.Dados()->BuscarTodos();
            janela << t.nsecsElapsed() / 1e6;
            // Read after the time is recorded, so it does not weigh on it. The last round's value
            // is printed.
            grupos = agrupamento.Dados()->rowCount();
            TDataAccess dados;
            auto comando = dados.NovoSQL(anterior);
            t.restart();
            // The empty body is intended: walking to the end fetches every row, as BuscarTodos
            // does for the other form.
            for (comando->Executar(); !comando->Eof(); comando->Proximo()) {
            }
            formaAnterior << t.nsecsElapsed() / 1e6;
        }
        std::printf("  por %-7s %4d grupos  %8.1f ms   meta <= 500 ms   (forma anterior, grupo a grupo: %8.1f ms)\n",
                    c.Coluna, grupos, TempoIsql::Mediana(janela), TempoIsql::Mediana(formaAnterior));
    }
    // Filters of a student's own columns: as the filter manager builds them
    // (it says which columns they test) they count over the students' rows;
    // the same text written by hand says nothing and counts through the view.
    const auto filtro = [](const char* campo, const char* valor) {
        // Makes an active equality on a text column, with the field name also serving as the
        // column title. Values pass through fromUtf8 because 'NÃO' has an accent.
        auto f = std::make_unique<TFiltro>();
        f->SetAtivo(true);
        f->SetNomeColuna(QString::fromUtf8(campo));
        f->SetCampoBD(QString::fromUtf8(campo));
        f->SetTipoDados(Filtros::kTexto);
        f->SetOperador(Filtros::Igual);
        f->SetValor(QString::fromUtf8(valor));
        f->SetOperadorLogico(Filtros::Nenhum);
        return f;
    };
    // Accepts any field and uses its name unchanged as the SQL column, so no filter is dropped for
    // an unknown field.
    const TResolvedorCampo campos = [](const QString& campo) { return std::optional<TCampoSQL>(TCampoSQL{campo}); };
    const auto matriculado = filtro("MATRICULADO", "SIM");
    const auto recebido = filtro("RECEBIDOTRANSFERENCIA", "NÃO");
    // MontaWhere receives plain pointers, and the filters stay owned by the variables above.
    const TCondicao matriculados = Condicao::MontaWhere({matriculado.get()}, campos);
    const TCondicao recebidos = Condicao::MontaWhere({recebido.get()}, campos);
    // The entries must stay in pairs, text form first and manager form second, with the same key
    // and filter, because the check below compares neighbours. The text form copies only Texto and
    // Parametros, leaving behind what the condition says about its columns.
    const struct {
        const char* Nome;
        const QString& Chave;
        TCondicao Condicao;
    } filtrados[] = {
        {"por ESCOLA, MATRICULADO = 'SIM' escrito como texto (pela visão)", AgrupamentoAlunos::kEscola,
         TCondicao(matriculados.Texto, matriculados.Parametros)},
        {"por ESCOLA, MATRICULADO = 'SIM' do gerenciador (linhas dos alunos)", AgrupamentoAlunos::kEscola,
         matriculados},
        {"por CURSO, MATRICULADO = 'SIM' escrito como texto (pela visão)", AgrupamentoAlunos::kCurso,
         TCondicao(matriculados.Texto, matriculados.Parametros)},
        {"por CURSO, MATRICULADO = 'SIM' do gerenciador (linhas dos alunos)", AgrupamentoAlunos::kCurso,
         matriculados},
        {"por TURMA, RECEBIDOTRANSFERENCIA = 'NÃO' escrito como texto (pela visão)", AgrupamentoAlunos::kTurma,
         TCondicao(recebidos.Texto, recebidos.Parametros)},
        {"por TURMA, RECEBIDOTRANSFERENCIA = 'NÃO' do gerenciador (linhas dos alunos)", AgrupamentoAlunos::kTurma,
         recebidos},
    };
    QStringList respostas;
    for (const auto& f : filtrados) {
        QList<double> tempos;
        QStringList linhas;
        for (int i = 0; i < kRepeticoes; ++i) {
            TAgrupamentoAlunos agrupamento(QStringLiteral("ALUNOS"));
            QElapsedTimer t;
            t.start();
            // Here building the query is inside the clock, unlike in the table above, and both
            // forms of a pair pay for it equally.
            agrupamento.Abrir(*AgrupamentoAlunos::Montar(0, f.Chave, QStringLiteral("TODAS")), f.Condicao);
            agrupamento.Dados()->BuscarTodos();
            tempos << t.nsecsElapsed() / 1e6;
            // Cleared in every round, so only the last round's groups are compared. They are read
            // after the time is taken.
            linhas.clear();
            for (int l = 0; l < agrupamento.Dados()->rowCount(); ++l)
                linhas << agrupamento.Dados()->Valor(l, 0).toString() + QLatin1Char('|')
                              + agrupamento.Dados()->Valor(l, 1).toString();
        }
        std::printf("  %-72s %8.1f ms\n", f.Nome, TempoIsql::Mediana(tempos));
        // Each pair (view, students' rows) must give the same groups and counts.
        respostas << linhas.join(QLatin1Char(';'));
        // True only after the second entry of a pair: with four answers it compares the fourth
        // with the third. The rows were joined in order, so a different order of groups also
        // counts as a difference.
        if (respostas.size() % 2 == 0 && respostas[respostas.size() - 1] != respostas[respostas.size() - 2])
            std::fprintf(stderr, "contagens diferentes da visão: %s\n", f.Nome);
    }
    TDatabaseAccess::Destruir();
}

int main(int argc, char** argv)
{
    // Set before QApplication is constructed, which reads it to choose the platform, so the grids
    // need no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Lives until main returns, longer than every connection to the files inside, and then removes
    // them.
    QTemporaryDir pasta;
    const QString banco = pasta.path() + "/alunos.fdb";
    Preparar(banco);
    // "agrupado": the grouped counts only.
    if (argc > 1 && qstrcmp(argv[1], "agrupado") == 0) {
        // Returns before the copy is made, since this part does not use isql-fb.
        MedirAgrupados(banco);
        return 0;
    }
    const QString copia = pasta.path() + "/alunos_isql.fdb";
    // Copied after the setup is committed and before the shared connection opens the original.
    // isql-fb then works on a file of its own with the same rows.
    QFile::copy(banco, copia);

    // The calls in a braced list run from left to right, so each has closed its connection before
    // the next opens one. The middle one is the default order, by code.
    const TResultado resultados[] = {Medir(banco, copia, QStringLiteral("Nome"), QStringLiteral("Crescente")),
                                     Medir(banco, copia, QStringLiteral("Código"), QStringLiteral("Crescente")),
                                     Medir(banco, copia, QStringLiteral("Nome"), QStringLiteral("Decrescente"))};
    std::printf("%d alunos, mediana de %d execuções; isql-fb repete a consulta num processo, início subtraído.\n",
                kAlunos, kRepeticoes);
    for (const TResultado& r : resultados) {
        std::printf("\n%s\n", r.Sql.toUtf8().constData());
        std::printf("  %-46s %8.1f ms   meta < 50 ms\n", "abrir a visão, primeiras 50 linhas", r.Abrir);
        std::printf("  %-46s %8.1f ms   meta < 50 ms\n", "filtrar (gerenciador), primeiras 50 linhas", r.Primeiras);
        std::printf("  %-46s %8.1f ms\n", "filtrar, todas as linhas", r.Todas);
        std::printf("  %-46s %8.1f ms\n", "isql-fb, todas as linhas", r.Isql);
        // Shows 0 when isql-fb gave no positive time, instead of dividing by it. As an example,
        // 480 ms against 400 ms gives 1.20, just within the goal.
        std::printf("  %-46s %8.2fx   meta <= 1,2x\n", "razão origem / isql-fb", r.Isql > 0 ? r.Todas / r.Isql : 0.0);
        // This figure and the two grouped ones do not depend on the grid's order. They are
        // measured again for each ordering, so they give three readings of the same work.
        std::printf("  %-46s %8.1f ms\n", "escolas da visão (caixa de escolas)", r.Escolas);
        std::printf("  %-46s %8.1f ms\n", "agrupado por curso (todas as escolas)", r.AgrupadoCurso);
        std::printf("  %-46s %8.1f ms\n", "agrupado por escola", r.AgrupadoEscola);
    }
    MedirAgrupados(banco);
    return 0;
}

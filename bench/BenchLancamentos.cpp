// The grade windows' two heavy paths:
//  - the class grade window for a class of 40 students and 12 disciplines:
//    opened, started for one period and discipline, and saved with new
//    lessons given (every student's results computed again and saved);
//  - the final results of 1,000 students (30 classes, 12 disciplines, 4
//    periods) recalculated after their calendar changed.
// Reports the time per run and the statements the grade logic sent.
#include "ClsBancoDados.h"
#include "ClsCalendario.h"
#include "ClsDialogos.h"
#include "ClsComandoSQL.h"
#include "ClsEsquema.h"
#include "ClsTransacaoLogica.h"
#include "ClsTurmaRegular.h"
#include "UntCaminhos.h"
#include "UntDatabaseAccess.h"
#include "UntLGCalendarios.h"
#include "UntLGNotasAlunos.h"
#include "UntLGTurmas.h"
#include "UntUICadastroNotasTurma.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {
// Builds a temporary Firebird school database, then times two paths over it: a grade window driven
// through its own widgets, and a recalculation called directly on the grade logic. Preparar fills
// the tables through Executar and leaves the calendar, course and first class codes in the globals
// that the two benchmarks read, so it must run before them. Both benchmarks commit what they do,
// so each run starts from the data the run before it left. For that reason each one alternates a
// value between two settings, so that a run brings a changed input.
constexpr int kAlunos = 1000;
constexpr int kTurmas = 25;  // 40 students each
constexpr int kDisciplinas = 12;
int g_calendario = 0;
int g_curso = 0;
int g_turma = 0;

// Runs one statement in a commit of its own and returns the first column of the first row, which
// is how the INSERT ... RETURNING calls hand back the new code. A statement without columns or
// rows gives an invalid QVariant. The value is taken before the command is closed and the
// transaction committed.
QVariant Executar(const QString& sql)
{
    TBancoDados* banco = TDatabaseAccess::Instancia()->Database();
    TComandoSQL comando(banco);
    comando.SetSQL(sql);
    comando.Executar();
    const QVariant valor = comando.QuantidadeCampos() > 0 && !comando.Eof() ? comando.Valor(0) : QVariant();
    comando.Fechar();
    banco->Confirmar();
    return valor;
}

// Creates the rows from parent to child, because each INSERT needs the code returned by the one
// before: calendar, course, series, then periods, disciplines, classes, students and grades.
void Preparar()
{
    // Static, so that the folder holding the database file outlives this function. It is removed
    // at program exit, after main has let go of the connection.
    static QTemporaryDir pasta;
    const QString arquivo = pasta.path() + "/lancamentos.fdb";
    Esquema::CriarBanco(arquivo, CaminhoEsquema());
    TDatabaseAccess::Create()->Conectar(arquivo, "SYSDBA", "WIN1252", "");
    // The 75 given here as attendance percentage is also the value from which
    // BM_RecalculoCalendario starts alternating.
    g_calendario = Executar("INSERT INTO TABCALENDARIOS (ANOLETIVO, TITULO, DIAS, PESO, PERCENTUALAPROVACAO, "
                            "PERCENTUALFREQUENCIA, CASASDECIMAISNOTA) VALUES ('2026', 'CALENDÁRIO', 200, 10, 60, 75, "
                            "1) RETURNING CODIGOCALENDARIO")
                       .toInt();
    const int escola = Executar("INSERT INTO TABESCOLA (NOME) VALUES ('ESCOLA') RETURNING CODIGOESCOLA").toInt();
    g_curso = Executar(QStringLiteral("INSERT INTO TABCURSO (NOME, CODIGOCALENDARIO) VALUES ('FUNDAMENTAL', %1) "
                                      "RETURNING CODIGOCURSO")
                           .arg(g_calendario))
                  .toInt();
    const int serie = Executar(QStringLiteral("INSERT INTO TABSERIE (CODIGOCURSO, CODIGOORDEM, NOME, MODULO, AULASDIA, "
                                              "AVALIACAO, FORMULAMEDIA, FORMULAMEDIAFINAL) VALUES (%1, 1, '5º ANO', "
                                              "'II', 4, 'MÉDIA', '(B1+B2+B3+B4)/4#', "
                                              "'MAIOR_ENTRE_MEDIA_RECUPERACOES') RETURNING CODIGOSERIE")
                                  .arg(g_curso))
                         .toInt();
    for (int p = 1; p <= 4; ++p)
        Executar(QStringLiteral("INSERT INTO TABPERIODOSLETIVOS (CODIGOSERIE, CODIGOORDEM, NOME, TIPO, AVALIACAO, "
                                "PESO, MEDIA) VALUES (%1, %2, '%2º BIMESTRE', 'NORMAL', 'MÉDIA', 10, 6)")
                     .arg(serie)
                     .arg(p));
    // The number is padded to two digits, giving 'DISCIPLINA 01', the exact text the window
    // benchmark looks up in its combo box. The same padded text goes into ORDEM, where SQL reads
    // 01 as the number 1.
    for (int d = 1; d <= kDisciplinas; ++d)
        Executar(QStringLiteral("INSERT INTO TABDISCIPLINA (CODIGOSERIE, NOME, ORDEM, TIPODIARIO) VALUES (%1, "
                                "'DISCIPLINA %2', %2, 'PRINCIPAL')")
                     .arg(serie)
                     .arg(d, 2, 10, QLatin1Char('0')));
    for (int t = 0; t < kTurmas; ++t) {
        const int turma = Executar(QStringLiteral("INSERT INTO TABTURMA (CODIGOSERIE, CODIGOESCOLA, NOME) VALUES (%1, "
                                                  "%2, 'TURMA %3') RETURNING CODIGOTURMA")
                                       .arg(serie)
                                       .arg(escola)
                                       .arg(t + 1))
                              .toInt();
        // Only the first class's code is kept. The other classes are reached by adding to it,
        // which relies on the generated codes being consecutive.
        if (t == 0)
            g_turma = turma;
        // The SELECT needs no filter by series because the database has just one, so each class
        // gets all 12 disciplines.
        Executar(QStringLiteral("INSERT INTO TABTURMA_DISCIPLINA_PROFESSOR (CODIGOTURMA, CODIGODISCIPLINA) SELECT %1, "
                                "CODIGODISCIPLINA FROM TABDISCIPLINA")
                     .arg(turma));
        // The cross join gives each class 4 x 12 = 48 rows, each with 40 lessons given. The window
        // benchmark starts its own count from the same 40.
        Executar(QStringLiteral("INSERT INTO TABAULADADA (CODIGOTURMA, CODIGOPERIODOLETIVO, CODIGODISCIPLINA, "
                                "AULASDADAS) SELECT %1, P.CODIGOPERIODOLETIVO, D.CODIGODISCIPLINA, 40 FROM "
                                "TABPERIODOSLETIVOS P CROSS JOIN TABDISCIPLINA D")
                     .arg(turma));
    }
    for (int a = 0; a < kAlunos; ++a) {
        // Students are dealt to the classes in turn, which fills each of the 25 with 40. Student a
        // = 27 goes to class g_turma + 2 and gets position 27 / 25 + 1 = 2 there.
        const int turma = g_turma + a % kTurmas;
        const qint64 aluno = Executar(QStringLiteral("INSERT INTO TABALUNO (NOME, CODIGOTURMA, RESULTADOFINAL, SITUACAO, "
                                                     "ISENTOREPROVACAOFREQUENCIA, ISENTOREPROVACAONOTA) VALUES "
                                                     "('ALUNO %1', %2, 'APROVADO', 'EM ABERTO', 'NÃO', 'NÃO') "
                                                     "RETURNING CODIGOALUNO")
                                          .arg(a + 1)
                                          .arg(turma))
                                 .toLongLong();
        Executar(QStringLiteral("INSERT INTO TABALUNOSTURMAS (CODIGOALUNO, CODIGOTURMA, ORDEMTURMA, MOVIMENTO) VALUES "
                                "(%1, %2, %3, 'MATRICULADO')")
                     .arg(aluno)
                     .arg(turma)
                     .arg(a / kTurmas + 1));
    }
    // One statement writes 1,000 x 4 x 12 = 48,000 grades. MOD 101 divided by 10 keeps them
    // between 0.0 and 10.0: student code 1, discipline code 1 and period 1 give 7 + 13 + 29 = 49,
    // stored as the text 4.900, with (1 + 1) mod 4 = 2 absences. The values depend on the codes
    // alone, so they repeat from one execution to the next.
    Executar("INSERT INTO TABNOTA (CODIGOALUNO, CODIGOPERIODOLETIVO, CODIGODISCIPLINA, NOTA, FALTA) SELECT "
             "A.CODIGOALUNO, P.CODIGOPERIODOLETIVO, D.CODIGODISCIPLINA, CAST(CAST(MOD(A.CODIGOALUNO * 7 + "
             "D.CODIGODISCIPLINA * 13 + P.CODIGOORDEM * 29, 101) / 10.0 AS NUMERIC(9, 3)) AS VARCHAR(20)), "
             "MOD(A.CODIGOALUNO + D.CODIGODISCIPLINA, 4) FROM TABALUNO A CROSS JOIN TABPERIODOSLETIVOS P CROSS JOIN "
             "TABDISCIPLINA D");
}

// Open, start "1º BIMESTRE"/"DISCIPLINA 01", change the lessons given and
// save: every one of the 40 students is computed again and saved.
void BM_JanelaNotasTurma(benchmark::State& estado)
{
    TUsoLogica<TLGTurmas> turmas;
    qint64 comandos = 0;
    int aulas = 40;
    for (auto _ : estado) {
        // The unit of work is opened before the window and confirmed after its save, so loading,
        // saving and committing all count in the measured time. Locals are destroyed in reverse
        // order, so the window goes before the class and the units it was given.
        TTransacaoLogica unidade(QStringLiteral("NotasTurma"));
        TUnidadeRetomada retomada(QStringLiteral("NotasTurma"));
        std::unique_ptr<TTurmaRegular> turma = turmas->RecuperarTurma(g_turma);
        TUICadastroNotasTurma janela(*turmas, *turma, g_curso, retomada);
        janela.show();
        // The period is chosen before the discipline, and both texts must match the names written
        // by Preparar, since findText gives -1 for a text it does not find.
        for (const auto& [nome, texto] : {std::pair{"CboPeriodo", "1º BIMESTRE"}, std::pair{"CboDisciplina", "DISCIPLINA 01"}}) {
            auto* combo = janela.findChild<QComboBox*>(QString::fromLatin1(nome));
            combo->setCurrentIndex(combo->findText(QString::fromUtf8(texto)));
            // Qt sends activated only when a user picks an item, not on setCurrentIndex, so it is
            // emitted by hand to set off whatever the window does on a choice.
            emit combo->activated(combo->currentIndex());
        }
        janela.findChild<QPushButton*>(QStringLiteral("BtnLancar"))->click();
        // Gives 39, 40, 39 over the three runs, so the number typed always differs from the one
        // saved by the run before.
        aulas = aulas == 40 ? 39 : 40;
        janela.findChild<QLineEdit*>(QStringLiteral("EdtAulasDadas"))->setText(QString::number(aulas));
        janela.findChild<QPushButton*>(QStringLiteral("BtnSalvar"))->click();
        if (janela.result() != QDialog::Accepted)
            estado.SkipWithError("a janela não salvou");
        // The window is new in each run, so its count is added as it stands, without subtracting
        // an earlier reading.
        comandos += janela.QuantidadeComandos();
        unidade.Confirmar();
    }
    estado.counters["alunos"] = 40;
    estado.counters["comandos_notas_por_execucao"] = double(comandos) / double(estado.iterations());
}

void BM_RecalculoCalendario(benchmark::State& estado)
{
    TUsoCalendarios calendarios;
    // Loaded once, outside the timed loop. The loop changes the percentage on this object and
    // passes the object itself to the recalculation.
    std::unique_ptr<TCalendario> calendario = calendarios->RecuperarCalendario(g_calendario);
    TLGNotasAlunos logica;
    // The same logic object serves all runs and its count keeps growing, so the starting value is
    // kept and subtracted at the end.
    const qint64 antes = logica.QuantidadeComandos();
    int frequencia = 75;
    for (auto _ : estado) {
        // The first run uses 70 and the second 75, so neither repeats the percentage used just
        // before it.
        frequencia = frequencia == 75 ? 70 : 75;
        calendario->SetPercentualFrequencia(frequencia);
        TTransacaoLogica unidade(QStringLiteral("CALENDARIOS"));
        if (!logica.AtualizarResultadosCalendario(calendario.get(), nullptr))
            estado.SkipWithError("o recálculo falhou");
        unidade.Confirmar();
    }
    estado.counters["alunos"] = logica.ContarAlunosResultadoCalendario(g_calendario);
    estado.counters["comandos_por_execucao"] =
        double(logica.QuantidadeComandos() - antes) / double(estado.iterations());
}
}  // namespace

// The iteration counts are fixed, which keeps the library from choosing its own number of
// repetitions for these slow runs.
BENCHMARK(BM_JanelaNotasTurma)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_RecalculoCalendario)->Unit(benchmark::kMillisecond)->Iterations(2);

int main(int argc, char** argv)
{
    // Qt reads the platform when QApplication is built, so this has to come first. With offscreen
    // the windows need no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    Dialogos::SetModoTeste(true);
    Preparar();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // The class logic is released while the database access still exists, and the connection goes
    // last.
    TLGTurmas::Liberar();
    TDatabaseAccess::Destruir();
    return 0;
}

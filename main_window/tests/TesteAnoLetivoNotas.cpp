// Step 6: the grades and absences of every period and discipline, typed
// into the grade grids' cells: Ana's through her own grade window, Carla's
// through the class grade entry of the fifth year A, Bruno's first semester
// through the fifth year B's, whose lessons given are typed there too.
#include "SuporteAnoLetivo.h"

#include "DialogosTeste.h"
#include "UntUICadastroNotas.h"
#include "UntUICadastroNotasTurma.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTableWidget>

namespace {

const QStringList kPeriodos = {QStringLiteral("1º SEMESTRE"), QStringLiteral("2º SEMESTRE")};

// The row of the grid whose column shows the text; -1 when none does.
int Linha(const QTableWidget* grade, int coluna, const QString& texto)
{
    for (int i = 0; i < grade->rowCount(); ++i)
        if (grade->item(i, coluna) && grade->item(i, coluna)->text() == texto)
            return i;
    return -1;
}

// The grades typed for the class in the year, period and discipline.
QList<TNotaDigitada> Digitadas(const QString& turma, int ano, int periodo, const QString& disciplina)
{
    QList<TNotaDigitada> notas;
    for (const TNotaDigitada& n : NotasDigitadas())
        if (n.Ano == ano && n.Turma == turma && n.Periodo == periodo && n.Disciplina == disciplina)
            notas << n;
    return notas;
}

}  // namespace

void AnoLetivo::NotasEFaltas()
{
    const QString ana = QStringLiteral("ANA BEATRIZ SOUZA");
    QWidget* alunos = AbrirConsulta("ActAlunos", "TUIConsultaAlunos");
    ASSERT_NE(alunos, nullptr);
    ASSERT_TRUE(Selecionar(alunos, "NOME", ana));
    NaJanela<TUICadastroNotas>([ana](TUICadastroNotas* n) {
        auto* grade = Controle<QTableWidget>(n, "SgrdNotas");
        ASSERT_EQ(grade->rowCount(), 2);
        // Grade, Tab, absences, Tab: along the row as the grid is laid out.
        for (const TNotaDigitada& nota : NotasDigitadas()) {
            if (nota.Ano != 2026 || nota.Aluno != ana)
                continue;
            const int linha = Linha(grade, 0, nota.Disciplina);
            ASSERT_GE(linha, 0) << "the grid has no row " << nota.Disciplina.toStdString();
            DigitarNaGrade(grade, linha, n->ColunaNota(nota.Periodo - 1), nota.Nota);
            DigitarNaGrade(grade, linha, n->ColunaFaltas(nota.Periodo - 1), QString::number(nota.Faltas));
        }
        Clicar(n, "BtnAtualizar");
        int faltas = 0;
        for (int i = 0; i < grade->rowCount(); ++i) {
            const TResultadoDigitado esperado = ResultadoDigitado(ana, QStringLiteral("5º ANO A"), grade->item(i, 0)->text());
            EXPECT_EQ(grade->item(i, n->ColunaMedia())->text(), esperado.Media) << grade->item(i, 0)->text().toStdString();
            EXPECT_EQ(grade->item(i, n->ColunaTotalFaltas())->text(), QString::number(esperado.Faltas));
            faltas += esperado.Faltas;
        }
        // The footer: her absences, and her attendance over the lessons it counts.
        EXPECT_EQ(Controle<QLabel>(n, "LblTotalFaltas")->text(), QString::number(faltas));
        const int base = Controle<QLabel>(n, "LblTotalAulasDadas")->text().toInt();
        EXPECT_GT(base, 0);
        if (base > 0)
            EXPECT_EQ(Controle<QLabel>(n, "LblPercentualFrequencia")->text(),
                      QLocale(QLocale::Portuguese, QLocale::Brazil).toString((base - faltas) * 100.0 / base, 'f', 2) +
                          QStringLiteral(" %"));
        Clicar(n, "BtnSalvar");
    });
    Controle<QAction>(alunos, "ActLancarNotas")->trigger();
    ASSERT_EQ(Dialogos::RespostasPendentes(), 0) << Textos().join(" | ").toStdString();
    EXPECT_EQ(MensagensNovas(), QStringList());

    // Carla's grades in the fifth year A, Bruno's first semester in the
    // fifth year B, whose lessons given are typed there.
    LancarPelaTurma(QStringLiteral("5º ANO A"), 2026, 2);
    LancarPelaTurma(QStringLiteral("5º ANO B"), 2026, 1, QStringLiteral("80"));
    if (FalhouNoPasso())
        return;

    // Every typed value is what the database holds.
    QStringList digitadas;
    for (const TNotaDigitada& n : NotasDigitadas())
        if (n.Ano == 2026)
            digitadas << QStringLiteral("%1|%2|%3|%4|%5|%6")
                         .arg(n.Aluno, n.Turma, n.Disciplina)
                         .arg(n.Periodo)
                         .arg(QString(n.Nota).replace(',', '.'))
                         .arg(n.Faltas);
    digitadas.sort();
    QStringList gravadas = Banco(QStringLiteral(
        "SELECT LIST(A.NOME || '|' || T.NOME || '|' || D.NOME || '|' || P.CODIGOORDEM || '|' || "
        "CAST(CAST(N.NOTA AS NUMERIC(9,1)) AS VARCHAR(20)) || '|' || N.FALTA, ASCII_CHAR(10)) FROM TABNOTA N "
        "JOIN TABALUNO A ON A.CODIGOALUNO = N.CODIGOALUNO JOIN TABDISCIPLINA D ON D.CODIGODISCIPLINA = "
        "N.CODIGODISCIPLINA JOIN TABPERIODOSLETIVOS P ON P.CODIGOPERIODOLETIVO = N.CODIGOPERIODOLETIVO JOIN "
        "TABTURMA T ON T.CODIGOTURMA = A.CODIGOTURMA WHERE N.NOTA IS NOT NULL"))
                                .toString()
                                .split('\n', Qt::SkipEmptyParts);
    gravadas.sort();
    EXPECT_EQ(gravadas, digitadas);
}

void AnoLetivo::LancarPelaTurma(const QString& turma, int ano, int periodos, const QString& aulas)
{
    QWidget* turmas = AbrirConsulta("ActTurmas", "TUIConsultaTurmas");
    ASSERT_NE(turmas, nullptr);
    ASSERT_TRUE(Selecionar(turmas, "NOME", turma));
    // Period by period and discipline by discipline: the grades typed, those
    // saved from a student's own window shown as it left them. Each save
    // closes the window and opens it again for the next launch; the last one
    // is closed.
    for (int p = 1; p <= periodos; ++p)
        for (const QString& disciplina : {QStringLiteral("LÍNGUA PORTUGUESA"), QStringLiteral("MATEMÁTICA")})
            NaJanela<TUICadastroNotasTurma>([turma, ano, aulas, p, disciplina](TUICadastroNotasTurma* j) {
                SCOPED_TRACE((turma + " " + kPeriodos[p - 1] + " " + disciplina).toStdString());
                auto* grade = Controle<QTableWidget>(j, "SgrdNotas");
                Escolher(j, "CboPeriodo", kPeriodos[p - 1]);
                Escolher(j, "CboDisciplina", disciplina);
                Clicar(j, "BtnLancar");
                if (!aulas.isEmpty()) {
                    Digitar(j, "EdtAulasDadas", aulas);
                    Sair(j, "EdtAulasDadas");
                }
                for (const TNotaDigitada& nota : Digitadas(turma, ano, p, disciplina)) {
                    const int linha = Linha(grade, TUICadastroNotasTurma::ColAluno, nota.Aluno);
                    ASSERT_GE(linha, 0) << "the class grid lists no " << nota.Aluno.toStdString();
                    if (nota.Aluno == QLatin1String("ANA BEATRIZ SOUZA") && ano == 2026) {
                        EXPECT_EQ(grade->item(linha, TUICadastroNotasTurma::ColNota)->text(), nota.Nota);
                        EXPECT_EQ(grade->item(linha, TUICadastroNotasTurma::ColFaltas)->text(),
                                  QString::number(nota.Faltas));
                        continue;
                    }
                    DigitarNaGrade(grade, linha, TUICadastroNotasTurma::ColNota, nota.Nota);
                    DigitarNaGrade(grade, linha, TUICadastroNotasTurma::ColFaltas, QString::number(nota.Faltas),
                                   Qt::Key_Return);
                }
                Clicar(j, "BtnSalvar");
            });
    NaJanela<TUICadastroNotasTurma>([](TUICadastroNotasTurma* j) { Clicar(j, "BtnFechar"); });
    Controle<QAction>(turmas, "ActLancarNotas")->trigger();
    ASSERT_EQ(Dialogos::RespostasPendentes(), 0) << Textos().join(" | ").toStdString();
    EXPECT_EQ(MensagensNovas(), QStringList());
}

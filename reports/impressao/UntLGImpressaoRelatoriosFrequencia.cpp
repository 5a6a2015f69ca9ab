// The two attendance reports of a class: by student and by locality.
#include "UntLGImpressaoRelatorios.h"

#include "ClsMensagem.h"
#include "NxqImpressaoUtils.h"
#include "UntConsultaRelatorios.h"
#include "UntDataAccess.h"
#include "UntLGTurmas.h"

#include <cmath>
#include <map>
#include <optional>

using namespace ConsultaRelatorios;
using R = TLGImpressaoRelatorios;

namespace {

// Used by PercentualTexto for rates under the minimum, in both reports.
const QString kVermelho = QStringLiteral("#FF0000");
// Serves as a group name and as a key: blank neighbourhoods are filed under this text and
// Classificar compares names with it, so both places must keep using the same constant.
const QString kSemBairro = QStringLiteral("BAIRRO NÃO INFORMADO NO CADASTRO");

// (L - F) / L * 100, kept as its two-decimal value: that is what is
// compared with the minimum and printed. The caller has checked L.
double Percentual(int aulas, int faltas)
{
    // The cast makes the division a floating one. With 7 lessons and 2 absences, 5 / 7 * 100 is
    // 71.428..., the second factor of 100 turns it into 7142.8..., and rounding and dividing back
    // gives 71.43. More absences than lessons give a negative rate.
    return std::round(double(aulas - faltas) / aulas * 100.0 * 100.0) / 100.0;
}

QString PercentualTexto(double valor, int minimo)
{
    const QString texto = R::NumeroCurto(valor) + QLatin1Char('%');
    // The comparison is strict: with a minimum of 75, a rate of 75 stays plain and 74.99 turns
    // red. Since the value is already rounded, a raw 74.996 counts as 75.
    return valor < minimo ? QStringLiteral("<font color=\"%1\">%2</font>").arg(kVermelho, texto) : texto;
}

QString LinhaEscopo(const QStringList& p, int colunas)
{
    // Looks up one named entry of the parameter list and puts it in bold. The four results go into
    // a single arg call further down, so a percent sign inside a school or class name is not taken
    // for a placeholder.
    const auto b = [&](const char* nome) { return QStringLiteral("<b>%1</b>").arg(R::Texto(R::Parametro(p, QLatin1String(nome)))); };
    return QStringLiteral("<tr><td colspan=\"%1\" align=\"center\" style=\"font-family: Arial; font-size: 9pt\">"
                          "Escola:%2&nbsp;-&nbsp;Curso:%3&nbsp;-&nbsp;Série:%4&nbsp;-&nbsp;Turma:%5</td></tr>")
        .arg(colunas)
        .arg(b("Escola"), b("Curso"), b("Serie"), b("Turma"));
}

QString LinhaVazia(int colunas)
{
    // The non-breaking space gives the spacer row some content, and the colspan has to match the
    // width of the table it is put in.
    return QStringLiteral("<tr><td colspan=\"%1\">&nbsp;</td></tr>").arg(colunas);
}

const QString kBorda = QStringLiteral("border: 1px solid #C0C0C0");
// The leading space belongs to the value: it is pasted straight after the align attribute, so an
// empty string in its place simply gives a cell without background.
const QString kCinza = QStringLiteral(" bgcolor=\"#E0E0E0\"");

}  // namespace

// All queries run first and fill lists and maps; the header and the student rows are then built
// from those alone. The discipline list drives both the header cells and the cells of each
// student, which keeps the columns aligned.
void TLGImpressaoRelatorios::ImprimirFrequenciaAlunos(int codigoSerie, int codigoTurma, int codigoPeriodoLetivo,
                                                      const QStringList& parametros)
{
    Q_UNUSED(codigoSerie);  // the grades are read per class and period
    // The callback returns false after telling the user that there is nothing to print, and true
    // only once title, body and log text of the page are filled in.
    Imprimir([&](TPagina& pagina) {
        // A text that is not a whole number reads as 0, and then only a negative rate would be
        // printed in red.
        const int minimo = Parametro(parametros, QStringLiteral("Frequencia")).trimmed().toInt();
        TDataAccess dados;
        // Two parameter sets, because some queries have only the class placeholder and others also
        // the period; each query gets the set that matches its text.
        const TParametros turma{{QStringLiteral("T"), codigoTurma}};
        const TParametros turmaPeriodo{{QStringLiteral("T"), codigoTurma}, {QStringLiteral("P"), codigoPeriodoLetivo}};
        const auto disciplinas = Linhas(dados,
                                        QStringLiteral("SELECT D.CODIGODISCIPLINA, D.NOME FROM "
                                                       "TABTURMA_DISCIPLINA_PROFESSOR TD JOIN TABDISCIPLINA D ON "
                                                       "D.CODIGODISCIPLINA = TD.CODIGODISCIPLINA WHERE TD.CODIGOTURMA = "
                                                       ":T ORDER BY D.ORDEM, D.CODIGODISCIPLINA"),
                                        turma);
        // Besides informing the user, this exit guarantees that n is at least 1 below, where the
        // column widths are divided by it.
        if (disciplinas.empty()) {
            TMensagem::Informacao(QStringLiteral("Não existem disciplinas cadastradas na turma. Não é possível imprimir "
                                                 "o relatório."));
            return false;
        }
        // Lessons given per discipline in the chosen period. A discipline without an entry is
        // treated as having 0 lessons, both in the header and in the student rows.
        std::map<int, int> aulasDisciplina;
        for (const TLinha& l : Linhas(dados,
                                      QStringLiteral("SELECT CODIGODISCIPLINA, AULASDADAS FROM TABAULADADA WHERE "
                                                     "CODIGOTURMA = :T AND CODIGOPERIODOLETIVO = :P"),
                                      turmaPeriodo))
            aulasDisciplina[l.value(0).toInt()] = l.value(1).toInt();
        // Each student's last link to the class in its current school year,
        // unless it was a relocation; the name of one who left the class says
        // how. His number is his
        // place in the class's list (the "N°" of the class window, the
        // class's grades report and its minutes), relocated students
        // counted: the stored number only orders that list, and stays 0
        // until the class's order is applied or the year is closed.
        const auto alunos = Linhas(
            dados,
            QStringLiteral("SELECT LT.CODIGOALUNO, LT.POSICAO, A.NOME, A.NOMEAFETIVO, A.TOTALFALTA, (SELECT "
                           "SUM(N.FALTA) FROM TABNOTA N WHERE N.CODIGOALUNO = LT.CODIGOALUNO AND "
                           "N.CODIGOPERIODOLETIVO = :P), (SELECT COUNT(*) FROM TABNOTA N WHERE N.CODIGOALUNO = "
                           "LT.CODIGOALUNO AND N.CODIGOPERIODOLETIVO = :P), LT.MOVIMENTO FROM (SELECT V.CODIGOALUNO, "
                           "V.MOVIMENTO, ROW_NUMBER() OVER (ORDER BY V.ORDEMTURMA, V.CODIGOALUNOTURMA) AS POSICAO "
                           "FROM TABALUNOSTURMAS V WHERE V.CODIGOTURMA = :T AND NOT EXISTS (SELECT 1 FROM "
                           "TABALUNOSTURMAS P WHERE P.CODIGOALUNO = V.CODIGOALUNO AND P.CODIGOTURMA = V.CODIGOTURMA "
                           "AND P.CODIGOALUNOTURMA > V.CODIGOALUNOTURMA) AND ") +
                TLGTurmas::CondicaoPermanenciaDoAno(QStringLiteral("V")) +
                QStringLiteral(") LT JOIN TABALUNO A ON A.CODIGOALUNO = LT.CODIGOALUNO WHERE LT.MOVIMENTO <> "
                               "'REMANEJADO' ORDER BY LT.POSICAO"),
            turmaPeriodo);
        // The list is also empty when every remaining link is a relocation, because those are
        // filtered out after the numbering.
        if (alunos.empty()) {
            TMensagem::Informacao(QStringLiteral("Não existem alunos matriculados na turma. Não é possível imprimir o "
                                                 "relatório."));
            return false;
        }
        // The total is taken over the lesson rows of the class, not over the discipline columns.
        // COALESCE turns a period without rows into 0, which later suppresses the percentage
        // instead of dividing by it.
        const int aulasPeriodo = Valor(dados,
                                       QStringLiteral("SELECT COALESCE(SUM(AULASDADAS), 0) FROM TABAULADADA WHERE "
                                                      "CODIGOTURMA = :T AND CODIGOPERIODOLETIVO = :P"),
                                       turmaPeriodo)
                                     .toInt();
        // Same sum without the period condition, so it covers all periods of the class and is the
        // base for the yearly rate.
        const int aulasAno = Valor(dados,
                                   QStringLiteral("SELECT COALESCE(SUM(AULASDADAS), 0) FROM TABAULADADA WHERE "
                                                  "CODIGOTURMA = :T"),
                                   turma)
                                 .toInt();
        // Absences per student and discipline in the period; none recorded
        // (no row, or no value) reads as -1.
        std::map<std::pair<qint64, int>, int> faltas;
        // The subquery takes everyone ever linked to the class, relocated students included. Those
        // extra entries do no harm, as the map is only read for the students in the printed list.
        for (const TLinha& l : Linhas(dados,
                                      QStringLiteral("SELECT N.CODIGOALUNO, N.CODIGODISCIPLINA, N.FALTA FROM TABNOTA N "
                                                     "WHERE N.CODIGOPERIODOLETIVO = :P AND N.CODIGOALUNO IN (SELECT "
                                                     "CODIGOALUNO FROM TABALUNOSTURMAS WHERE CODIGOTURMA = :T)"),
                                      turmaPeriodo))
            faltas[{l.value(0).toLongLong(), l.value(1).toInt()}] = l.value(2).isNull() ? -1 : l.value(2).toInt();

        const int n = int(disciplinas.size());
        // Three columns identify the student, each discipline has two (absences and rate), and two
        // hold the totals: 8 disciplines give 2 * 8 + 5 = 21. The full-width rows rely on this
        // number.
        const int colunas = 2 * n + 5;
        const QString td = QStringLiteral("style=\"%1; font-family: Arial; font-size: 8pt\"").arg(kBorda);
        const QString th = QStringLiteral("style=\"%1; font-family: Arial; font-size: 8pt\"").arg(kBorda);
        const QString th7 = QStringLiteral("style=\"%1; font-family: Arial; font-size: 7pt\"").arg(kBorda);
        QStringList html{
            QStringLiteral("<div align=\"center\">"),
            ImpressaoUtils::Cabecalho(11, 7),
            QStringLiteral("<table width=\"100%\" style=\"border-collapse: collapse\">"),
            LinhaVazia(colunas),
            QStringLiteral("<tr><td colspan=\"%1\" align=\"center\"><b>RELATÓRIO DE FREQUÊNCIA DE ALUNOS - <b>%2</b>"
                           "</b></td></tr>")
                .arg(colunas)
                .arg(Texto(Parametro(parametros, QStringLiteral("Periodo")))),
            LinhaVazia(colunas),
            LinhaEscopo(parametros, colunas),
            LinhaVazia(colunas),
        };
        // The three header rows grow side by side in the loop below. This cell spans two rows, so
        // linha2 starts without student cells, while linha3 supplies the three separate headings.
        QString linha1 = QStringLiteral("<tr><td colspan=\"3\" rowspan=\"2\" width=\"25%\" align=\"center\" %1><b>ALUNO"
                                        "</b></td>")
                             .arg(th);
        QString linha2 = QStringLiteral("<tr>");
        QString linha3 = QStringLiteral("<tr><td width=\"2%\" %1><b>N°</b></td><td width=\"3%\" %1><b>CÓDIGO</b></td>"
                                        "<td width=\"20%\" %1><b>NOME</b></td>")
                             .arg(th7);
        // The student block takes 25% of the width and the totals 10%, which leaves 65% for the
        // disciplines. Integer division rounds down: with 9 disciplines each gets 65 / 9 = 7%, and
        // each of its two subcolumns 7 / 2 = 3%.
        for (const TLinha& d : disciplinas) {
            const auto aulas = aulasDisciplina.find(d.value(0).toInt());
            linha1 += QStringLiteral("<td colspan=\"2\" width=\"%1%\" align=\"center\" %2><b>%3</b></td>")
                          .arg(65 / n)
                          .arg(th, Texto(d.value(1).toString()));
            linha2 += QStringLiteral("<td colspan=\"2\" align=\"center\" %1>%2 AULAS</td>")
                          .arg(th)
                          .arg(aulas == aulasDisciplina.end() ? 0 : aulas->second);
            linha3 += QStringLiteral("<td width=\"%1%\" align=\"center\" %2><b>FALTAS</b></td><td width=\"%1%\" "
                                     "align=\"center\" %2><b>FREQ.</b></td>")
                          .arg(65 / n / 2)
                          .arg(th7);
        }
        // The arg calls bind to the literal only, before it is appended. The discipline names
        // already in linha1 are therefore not searched for placeholders again; the same holds for
        // the other two rows.
        html << linha1 + QStringLiteral("<td colspan=\"2\" width=\"10%\" align=\"center\"%1 %2><b>FREQUÊNCIA</b></td>"
                                        "</tr>")
                             .arg(kCinza, th)
             << linha2 + QStringLiteral("<td width=\"5%\" align=\"center\"%1 %2>%3 AULAS</td><td width=\"5%\" "
                                        "align=\"center\"%1 %2>%4 AULAS</td></tr>")
                             .arg(kCinza, th)
                             .arg(aulasPeriodo)
                             .arg(aulasAno)
             << linha3 + QStringLiteral("<td width=\"5%\" align=\"center\"%1 %2><b>PERÍODO LETIVO</b></td><td "
                                        "width=\"5%\" align=\"center\"%1 %2><b>ANUAL</b></td></tr>")
                             .arg(kCinza, th7);
        // This piece closes the opening td tag and starts a font tag without its final bracket.
        // The row template supplies that bracket and the closing font tag, so the string only
        // works in a pattern like "<td %1>text</font></td>".
        const QString pequena = QStringLiteral("style=\"%1\"><font face=\"Arial\" size=\"1\"").arg(kBorda);
        // Columns by position: 0 student code, 1 place in the class, 2 name, 3 NOMEAFETIVO, 4
        // yearly absences, 5 absences in the period, 6 number of grade rows in the period, 7
        // movement. A change in the SELECT list must be followed here.
        for (const TLinha& aluno : alunos) {
            const qint64 codigo = aluno.value(0).toLongLong();
            const QString afetivo = aluno.value(3).toString().trimmed();
            // Trimming only decides whether NOMEAFETIVO counts as filled in; when it does, it
            // replaces the name exactly as stored.
            const QString nome = afetivo.isEmpty() ? aluno.value(2).toString() : aluno.value(3).toString();
            const QString movimento = aluno.value(7).toString();
            // Period and year: none without lessons or without a grade row of
            // the period.
            std::optional<double> periodo;
            std::optional<double> anual;
            // The row count is tested because the sum cannot tell the cases apart: a null sum
            // reads as 0 absences. With grade rows but no recorded absences the student gets 100%,
            // without grade rows a dash.
            if (aulasPeriodo > 0 && aluno.value(6).toInt() > 0)
                periodo = Percentual(aulasPeriodo, aluno.value(5).toInt());
            // The yearly rate also depends on the period one: a student without grade rows in the
            // chosen period gets a dash in both columns, even if TOTALFALTA is filled. Otherwise
            // 200 lessons and 30 absences give 85%.
            if (aulasAno > 0 && periodo)
                anual = Percentual(aulasAno, aluno.value(4).toInt());
            // Numbers may have gaps: if the second of three students was relocated, the rows show
            // 1 and 3. The code is padded with zeros to six digits, 1234 becoming 001234, and
            // longer codes are not cut.
            QString tr = QStringLiteral("<tr><td %1>%2</font></td><td %1>%3</font></td><td nowrap %1>%4</font></td>")
                             .arg(pequena)
                             .arg(aluno.value(1).toInt())
                             .arg(codigo, 6, 10, QLatin1Char('0'))
                             .arg(NomeNaTurma(nome, movimento));
            for (const TLinha& d : disciplinas) {
                const int codigoDisciplina = d.value(0).toInt();
                const auto achada = faltas.find({codigo, codigoDisciplina});
                // A missing entry and a stored null both end up as -1, which keeps "nothing
                // recorded" apart from a recorded 0.
                const int registradas = achada == faltas.end() ? -1 : achada->second;
                const auto aulas = aulasDisciplina.find(codigoDisciplina);
                const int aulasDadas = aulas == aulasDisciplina.end() ? 0 : aulas->second;
                const int faltasAluno = registradas < 0 ? 0 : registradas;
                // With nothing recorded the absence cell shows 0 but the rate is a dash; a
                // recorded 0 gives 100%. For 20 lessons and 6 absences the rate is 70%, red under
                // a minimum of 75.
                const QString frequencia = aulasDadas <= 0 || registradas == -1
                                               ? QStringLiteral("-")
                                               : PercentualTexto(Percentual(aulasDadas, faltasAluno), minimo);
                tr += QStringLiteral("<td align=\"center\" %1>%2</td><td align=\"center\" %1>%3</td>")
                          .arg(td)
                          .arg(faltasAluno)
                          .arg(frequencia);
            }
            // The order period, then year must stay the same as in the header cells appended after
            // the discipline loop.
            for (const std::optional<double>& valor : {periodo, anual})
                tr += QStringLiteral("<td align=\"center\"%1 %2>%3</td>")
                          .arg(kCinza, td, valor ? PercentualTexto(*valor, minimo) : QStringLiteral("-"));
            html << tr + QStringLiteral("</tr>");
        }
        html << QStringLiteral("</table>") << QStringLiteral("</div>");
        // The page is only filled in here, after the last early return.
        pagina.Titulo = QStringLiteral("Frequência | Velkor +");
        pagina.Corpo = html.join(QLatin1Char('\n'));
        pagina.Log = QStringLiteral("VISUALIZAÇÃO DO RELATÓRIO DE FREQUÊNCIA DE ALUNOS DA TURMA N° %1").arg(codigoTurma);
        return true;
    });
}

// ----- by locality -----

namespace {

// A count and a sum of attendances, and the average they give.
struct TMediaFrequencia {
    // Number of values added. CalcularTodos may set it back to 0, and CelulasMedia takes 0 as the
    // sign to print a dash.
    int Quantidade = 0;
    double Soma = 0;
    // Stays 0 until one of the two calculating methods runs; a later Somar does not update it.
    double Media = 0;
    void Somar(double valor)
    {
        ++Quantidade;
        Soma += valor;
    }
    // All students: a count or a sum of 0 leaves nothing to average.
    void CalcularTodos()
    {
        // Two students at 0% give a count of 2 and a sum of 0; the count is cleared too, so the
        // cells read 0 and a dash.
        if (Quantidade == 0 || Soma == 0) {
            Quantidade = 0;
            Media = 0;
        } else {
            // Rounded to two decimals like the single rates: 90, 85 and 70 add up to 245, and 245
            // / 3 gives 81.67.
            Media = std::round(Soma / Quantidade * 100.0) / 100.0;
        }
    }
    // Unlike CalcularTodos, this keeps the count when the sum is 0: two students at 0% are shown
    // as 2 with an average of 0%. Only an empty group leads to a dash.
    void CalcularFaltosos() { Media = Quantidade == 0 ? 0 : std::round(Soma / Quantidade * 100.0) / 100.0; }
};

// One table row. Nome is the key by which students are gathered, and both period vectors are sized
// to the list of period orders, so the same index means the same column in each.
struct TLocalidade {
    QString Nome;
    std::vector<TMediaFrequencia> Periodos;  // per period column
    // The subset of Periodos with a rate below the minimum; such students are counted in both.
    std::vector<TMediaFrequencia> PeriodosFaltosos;
    TMediaFrequencia Anual;
    TMediaFrequencia AnualFaltosos;
    int Posicao = -1;  // -1 none yet, 0 left out
};

// Positions from 1: the lowest yearly average of the groups with one (later
// groups win ties; above 100 never chosen), then the others in their order.
// The unknown-neighbourhood group without data is left out (position 0).
std::vector<TLocalidade*> Classificar(std::vector<TLocalidade>& grupos)
{
    // Holds pointers into grupos, so that vector must not grow, shrink or be moved from while the
    // result is in use.
    std::vector<TLocalidade*> ordem;
    // Each pass places one group or ends the search. Averages A 90, B 85, C 85 and D without data
    // come out as C, B, A, D: the tie goes to the later C, and D follows once no group with an
    // average is left.
    for (;;) {
        TLocalidade* escolhido = nullptr;
        TLocalidade* primeiro = nullptr;
        for (TLocalidade& g : grupos) {
            if (g.Posicao >= 0)
                continue;
            // Relies on the yearly average having been calculated already; before that Media is 0
            // and every group would look empty.
            const bool semDados = g.Anual.Quantidade == 0 || g.Anual.Media == 0;
            if (g.Nome == kSemBairro && semDados) {
                g.Posicao = 0;
                continue;
            }
            // Remembered as the fallback for passes in which no group has a usable average, which
            // keeps the remaining groups in their original order.
            if (!primeiro)
                primeiro = &g;
            if (!semDados && g.Anual.Media <= 100 && (!escolhido || g.Anual.Media <= escolhido->Anual.Media))
                escolhido = &g;
        }
        if (!escolhido)
            escolhido = primeiro;
        // Nothing left without a position, so the ranking is complete. An empty input ends here in
        // the first pass.
        if (!escolhido)
            return ordem;
        ordem.push_back(escolhido);
        escolhido->Posicao = int(ordem.size());
    }
}

QString CelulasMedia(const TMediaFrequencia& media, int minimo, const QString& fundo, const QString& estilo)
{
    // Media is already rounded, so the colour is decided on the same value that is printed.
    const QString valor = media.Quantidade == 0 ? QStringLiteral("-") : PercentualTexto(media.Media, minimo);
    return QStringLiteral("<td align=\"center\"%1 %2>%3</td><td align=\"center\"%1 %2>%4</td>")
        .arg(fundo, estilo)
        .arg(media.Quantidade)
        .arg(valor);
}

}  // namespace

// Gathers the students of one class by neighbourhood, averages their rates per period and for the
// year, then ranks the groups. The period columns come from the course, the figures from the
// class.
void TLGImpressaoRelatorios::ImprimirFrequenciaLocalidades(int codigoCurso, int codigoTurma,
                                                           const QStringList& parametros)
{
    Imprimir([&](TPagina& pagina) {
        TDataAccess dados;
        const TParametros curso{{QStringLiteral("C"), codigoCurso}};
        const TParametros turma{{QStringLiteral("T"), codigoTurma}};
        // Here the minimum is read from the calendar of the course, not from the parameter list as
        // in the report by student.
        const int minimo = Valor(dados,
                                 QStringLiteral("SELECT CAL.PERCENTUALFREQUENCIA FROM TABCURSO C JOIN TABCALENDARIOS "
                                                "CAL ON CAL.CODIGOCALENDARIO = C.CODIGOCALENDARIO WHERE C.CODIGOCURSO = "
                                                ":C"),
                                 curso)
                               .toInt();
        QList<int> ordens;
        // Orders are collected over all series of the course, so the class may lack a period for
        // one of them; its column is still printed, with dashes. Sorting them fixes the column
        // order.
        for (const TLinha& l : Linhas(dados,
                                      QStringLiteral("SELECT DISTINCT P.CODIGOORDEM FROM TABPERIODOSLETIVOS P JOIN "
                                                     "TABSERIE S ON S.CODIGOSERIE = P.CODIGOSERIE WHERE S.CODIGOCURSO = "
                                                     ":C AND P.TIPO = 'NORMAL' ORDER BY 1"),
                                      curso))
            ordens << l.value(0).toInt();
        if (ordens.isEmpty()) {
            TMensagem::Informacao(QStringLiteral("Não existem períodos letivos cadastrados para o curso '%1'. Não é "
                                                 "possível imprimir o relatório.")
                                      .arg(Parametro(parametros, QStringLiteral("Curso"))));
            return false;
        }
        // The join on 1 = 1 attaches the class's total of lessons to each student. HAVING makes
        // that side empty when the class has no lesson rows, so no student comes back and the
        // message below appears.
        const auto alunos = Linhas(
            dados,
            QStringLiteral("SELECT A.BAIRRO, A.CODIGOALUNO, A.TOTALFALTA, L.AULAS, (SELECT COUNT(*) FROM TABNOTA N "
                           "WHERE N.CODIGOALUNO = A.CODIGOALUNO AND N.FALTA IS NOT NULL) FROM TABALUNO A JOIN (SELECT "
                           "SUM(AULASDADAS) AULAS FROM TABAULADADA WHERE CODIGOTURMA = :T HAVING COUNT(*) > 0) L ON 1 = 1 "
                           "WHERE A.CODIGOTURMA = :T ORDER BY A.BAIRRO, A.CODIGOALUNO"),
            turma);
        if (alunos.empty()) {
            TMensagem::Informacao(QStringLiteral("Não existem registros de frequência para alunos do curso selecionado. "
                                                 "Não é possível imprimir o relatório."));
            return false;
        }
        // The class's series' period of each order; its lessons; each
        // student's absences in it.
        std::map<int, int> periodoDaOrdem;
        // If an order has several periods, later rows overwrite earlier ones, and the descending
        // sort leaves the lowest code: for periods 31 and 27, 27 remains.
        for (const TLinha& l : Linhas(dados,
                                      QStringLiteral("SELECT P.CODIGOORDEM, P.CODIGOPERIODOLETIVO FROM TABPERIODOSLETIVOS "
                                                     "P JOIN TABTURMA T ON T.CODIGOSERIE = P.CODIGOSERIE WHERE "
                                                     "T.CODIGOTURMA = :T ORDER BY P.CODIGOORDEM, P.CODIGOPERIODOLETIVO "
                                                     "DESC"),
                                      turma))
            periodoDaOrdem[l.value(0).toInt()] = l.value(1).toInt();
        std::map<int, int> aulasPeriodo;
        for (const TLinha& l : Linhas(dados,
                                      QStringLiteral("SELECT CODIGOPERIODOLETIVO, SUM(AULASDADAS) FROM TABAULADADA WHERE "
                                                     "CODIGOTURMA = :T GROUP BY CODIGOPERIODOLETIVO"),
                                      turma))
            aulasPeriodo[l.value(0).toInt()] = l.value(1).toInt();
        std::map<std::pair<qint64, int>, int> faltasPeriodo;
        // Absences are added up over the disciplines of a period. A sum with only nulls comes back
        // as null and reads as 0.
        for (const TLinha& l : Linhas(dados,
                                      QStringLiteral("SELECT N.CODIGOALUNO, N.CODIGOPERIODOLETIVO, SUM(N.FALTA) FROM "
                                                     "TABNOTA N JOIN TABALUNO A ON A.CODIGOALUNO = N.CODIGOALUNO WHERE "
                                                     "A.CODIGOTURMA = :T GROUP BY N.CODIGOALUNO, N.CODIGOPERIODOLETIVO"),
                                      turma))
            faltasPeriodo[{l.value(0).toLongLong(), l.value(1).toInt()}] = l.value(2).toInt();
        // Uses find instead of the index operator, so a lookup does not insert keys. An order
        // without a period yields 0, and with no lessons stored under that code the column is
        // skipped for the student.
        const auto valorEm = [](const auto& mapa, const auto& chave) {
            const auto achado = mapa.find(chave);
            return achado == mapa.end() ? 0 : achado->second;
        };

        std::vector<TLocalidade> grupos;
        for (const TLinha& aluno : alunos) {
            const QString bairro = aluno.value(0).toString();
            const QString nome = bairro.trimmed().isEmpty() ? kSemBairro : bairro;
            // Names are compared exactly, so spellings that differ in case or spaces form separate
            // groups. New groups are appended in the order of the query, which is by
            // neighbourhood.
            auto grupo = std::find_if(grupos.begin(), grupos.end(), [&](const TLocalidade& g) { return g.Nome == nome; });
            if (grupo == grupos.end()) {
                TLocalidade nova;
                nova.Nome = nome;
                nova.Periodos.resize(ordens.size());
                nova.PeriodosFaltosos.resize(ordens.size());
                grupos.push_back(std::move(nova));
                // push_back may move the vector's storage and invalidate the iterator, so it is
                // taken again from the end.
                grupo = std::prev(grupos.end());
            }
            const qint64 codigo = aluno.value(1).toLongLong();
            const int faltas = aluno.value(2).toInt();
            const int aulas = aluno.value(3).toInt();
            // Recorded absences of 0 are a valid record and count as 100%; a student with neither
            // a total nor any recorded value is kept out of the averages.
            const bool registro = faltas != 0 || aluno.value(4).toInt() > 0;
            // Comes after the group was created, so a neighbourhood whose students all lack data
            // still exists and gets a row of dashes, except the one for blank names, which
            // Classificar leaves out.
            if (aulas == 0 || !registro)
                continue;
            const double anual = Percentual(aulas, faltas);
            grupo->Anual.Somar(anual);
            // Students below the minimum are added here as well as to the full group, so this
            // count cannot exceed the other one before the averages are calculated.
            if (anual < minimo)
                grupo->AnualFaltosos.Somar(anual);
            for (int k = 0; k < ordens.size(); ++k) {
                const int periodo = valorEm(periodoDaOrdem, ordens[k]);
                const int aulasK = valorEm(aulasPeriodo, periodo);
                // Keeps Percentual from dividing by zero, as it does not check this itself.
                if (aulasK == 0)
                    continue;
                // A student with no grade row in this period is looked up as 0 absences and enters
                // with 100%. With 50 lessons and 15 absences the value is 70, which under a
                // minimum of 75 also goes to PeriodosFaltosos.
                const double valor = Percentual(aulasK, valorEm(faltasPeriodo, std::make_pair(codigo, periodo)));
                grupo->Periodos[k].Somar(valor);
                if (valor < minimo)
                    grupo->PeriodosFaltosos[k].Somar(valor);
            }
        }
        // Has to run after the last student was added and before Classificar, which ranks by the
        // yearly averages set here.
        for (TLocalidade& g : grupos) {
            g.Anual.CalcularTodos();
            g.AnualFaltosos.CalcularFaltosos();
            for (TMediaFrequencia& m : g.Periodos)
                m.CalcularTodos();
            for (TMediaFrequencia& m : g.PeriodosFaltosos)
                m.CalcularFaltosos();
        }
        const std::vector<TLocalidade*> classificadas = Classificar(grupos);

        const QString th = QStringLiteral("style=\"%1; font-family: Arial; font-size: 7pt\"").arg(kBorda);
        const QString td = QStringLiteral("style=\"%1; font-family: Arial; font-size: 8pt\"").arg(kBorda);
        // The outer table has a single column, hence the spans of 1; the grid is a second table
        // inside its last open cell, closed again after the group rows.
        QStringList html{
            QStringLiteral("<div align=\"center\">"),
            ImpressaoUtils::Cabecalho(11, 7),
            QStringLiteral("<table width=\"100%\">"),
            LinhaVazia(1),
            LinhaVazia(1),
            QStringLiteral("<tr><td align=\"center\"><b>RELATÓRIO DE FREQUÊNCIA DE ALUNOS - POR LOCALIDADE</b></td>"
                           "</tr>"),
            LinhaVazia(1),
            LinhaEscopo(parametros, 1),
            LinhaVazia(1),
            QStringLiteral("<tr><td><table width=\"100%\" style=\"border-collapse: collapse\">"),
        };
        // Spans all three header rows, so linha2 and linha3 start without a cell of their own for
        // this column.
        QString linha1 = QStringLiteral("<tr><td rowspan=\"3\" width=\"20%\" style=\"%1; font-family: Arial; font-size: "
                                        "9pt\"><b>LOCALIDADES</b></td>")
                             .arg(kBorda);
        QString linha2 = QStringLiteral("<tr>");
        QString linha3 = QStringLiteral("<tr>");
        QStringList titulos;
        for (int ordem : ordens)
            titulos << QStringLiteral("%1° P").arg(ordem);
        // Added last because each group row also ends with its yearly cells.
        titulos << QStringLiteral("ANUAL");
        // Each title covers four cells, matching the two CelulasMedia calls of two cells each in
        // the rows below. With four periods the widths add up to 20 + 5 * 16 = 100%.
        for (const QString& titulo : titulos) {
            linha1 += QStringLiteral("<td colspan=\"4\" width=\"16%\" align=\"center\" %1><b>%2</b></td>").arg(th, titulo);
            linha2 += QStringLiteral("<td colspan=\"2\" width=\"8%\" align=\"center\"%1 %2><b>ALUNOS</b></td><td "
                                     "colspan=\"2\" width=\"8%\" align=\"center\" %2><b>ALUNOS FALTOSOS</b></td>")
                          .arg(kCinza, th);
            linha3 += QStringLiteral("<td width=\"4%\"%1 %2><b>QUANT.</b></td><td width=\"4%\"%1 %2><b>FREQ. MÉDIA</b>"
                                     "</td><td width=\"4%\" %2><b>QUANT.</b></td><td width=\"4%\" %2><b>FREQ. MÉDIA</b>"
                                     "</td>")
                          .arg(kCinza, th);
        }
        html << linha1 + QStringLiteral("</tr>") << linha2 + QStringLiteral("</tr>") << linha3 + QStringLiteral("</tr>");
        for (const TLocalidade* g : classificadas) {
            QString tr = QStringLiteral("<tr><td width=\"20%\" style=\"%1; font-family: Arial; font-size: 9pt\">%2</td>")
                             .arg(kBorda, Texto(g->Nome));
            // The full group comes first with the grey background, then the students below the
            // minimum without one, in the order of the headings.
            for (size_t k = 0; k < g->Periodos.size(); ++k)
                tr += CelulasMedia(g->Periodos[k], minimo, kCinza, td) +
                      CelulasMedia(g->PeriodosFaltosos[k], minimo, QString(), td);
            tr += CelulasMedia(g->Anual, minimo, kCinza, td) + CelulasMedia(g->AnualFaltosos, minimo, QString(), td);
            html << tr + QStringLiteral("</tr>");
        }
        // Closes the inner table and its cell before the two spacer rows, which belong to the
        // outer table.
        html << QStringLiteral("</table></td></tr>") << LinhaVazia(1) << LinhaVazia(1) << QStringLiteral("</table>")
             << QStringLiteral("</div>");
        pagina.Titulo = QStringLiteral("Frequência | Velkor +");
        pagina.Corpo = html.join(QLatin1Char('\n'));
        pagina.Log = QStringLiteral("VISUALIZAÇÃO DO RELATÓRIO DE FREQUÊNCIA POR LOCALIDADE");
        return true;
    });
}

// The checks of where the typed values last: the grades the run types and
// what they give, the minutes and school records of a year, the transfer
// file read back, and who the class windows and the student grid count as
// enrolled.
#include "SuporteAnoLetivo.h"

#include "ClsRegistroModulos.h"
#include "DialogosTeste.h"
#include "EnumModulos.h"
#include "UntUICadastroTurmas.h"

#include <QAction>
#include <QCoreApplication>
#include <QDate>
#include <QEvent>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QMap>
#include <QRegularExpression>
#include <QTreeWidget>
#include <QXmlStreamReader>

#include <cmath>

const QList<TNotaDigitada>& NotasDigitadas()
{
    // The names below are compared for equality with what the windows and the database hold, so
    // accents and the º sign must stay exactly as they are typed there.
    const QString ana = QStringLiteral("ANA BEATRIZ SOUZA");
    const QString bruno = QStringLiteral("BRUNO COSTA LIMA");
    const QString carla = QStringLiteral("CARLA DIAS MOURA");
    const QString quintoA = QStringLiteral("5º ANO A");
    const QString quintoB = QStringLiteral("5º ANO B");
    const QString sextoA = QStringLiteral("6º ANO A");
    const QString portugues = QStringLiteral("LÍNGUA PORTUGUESA");
    const QString matematica = QStringLiteral("MATEMÁTICA");
    // Each value different, so a grade read from the wrong period,
    // discipline, student or year shows. Ana passes, Carla fails, Bruno
    // leaves the fifth year B after the first semester.
    static const QList<TNotaDigitada> notas = {
        {2026, ana, quintoA, portugues, 1, QStringLiteral("8,0"), 2},
        {2026, ana, quintoA, matematica, 1, QStringLiteral("7,5"), 1},
        {2026, ana, quintoA, portugues, 2, QStringLiteral("9,0"), 3},
        {2026, ana, quintoA, matematica, 2, QStringLiteral("6,5"), 2},
        {2026, carla, quintoA, portugues, 1, QStringLiteral("4,0"), 10},
        {2026, carla, quintoA, matematica, 1, QStringLiteral("3,5"), 7},
        {2026, carla, quintoA, portugues, 2, QStringLiteral("5,0"), 6},
        {2026, carla, quintoA, matematica, 2, QStringLiteral("4,5"), 8},
        {2026, bruno, quintoB, portugues, 1, QStringLiteral("7,0"), 3},
        {2026, bruno, quintoB, matematica, 1, QStringLiteral("6,0"), 5},
        // Ana's sixth year, evaluated by concept: each period's concept, and
        // the concept of the year.
        {2027, ana, sextoA, portugues, 1, QStringLiteral("A"), 1},
        {2027, ana, sextoA, matematica, 1, QStringLiteral("B"), 0},
        {2027, ana, sextoA, portugues, 2, QStringLiteral("B"), 2},
        {2027, ana, sextoA, matematica, 2, QStringLiteral("A"), 3},
        {2027, ana, sextoA, portugues, 0, QStringLiteral("A"), 0},
        {2027, ana, sextoA, matematica, 0, QStringLiteral("B"), 0},
    };
    return notas;
}

// Adds up the matching rows of NotasDigitadas. Ana in LÍNGUA PORTUGUESA in 2026 has 8,0 and 9,0,
// which give "8,5", and 2 + 3 = 5 absences. Bruno has one period only, so his average stays empty
// while his 3 absences in that discipline count.
TResultadoDigitado ResultadoDigitado(const QString& aluno, const QString& turma, const QString& disciplina, int ano)
{
    TResultadoDigitado resultado;
    double soma = 0;
    int periodos = 0;
    for (const TNotaDigitada& n : NotasDigitadas())
        if (n.Ano == ano && n.Aluno == aluno && n.Turma == turma && n.Disciplina == disciplina) {
            // The row of period 0 holds the year's concept itself. It is taken as it stands, and
            // its absences and the period count are left out of the sums.
            if (n.Periodo == 0) {
                resultado.Media = n.Nota;
                continue;
            }
            // A concept does not parse and adds 0, which does not reach the result: for Ana in
            // 2027 the row of period 0 fills Media, so the test after the loop computes no
            // average.
            soma += QLocale(QLocale::Portuguese, QLocale::Brazil).toDouble(n.Nota);
            resultado.Faltas += n.Faltas;
            ++periodos;
        }
    // The course's formula: the average of its two semesters.
    if (periodos == 2 && resultado.Media.isEmpty())
        resultado.Media = QLocale(QLocale::Portuguese, QLocale::Brazil).toString(soma / 2, 'f', 1);
    return resultado;
}

namespace {
bool LerNumero(QString texto, double& valor)
{
    bool ok = false;
    valor = texto.trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&ok);
    return ok;
}
}  // namespace

bool MesmaNota(const QString& gravada, const QString& esperada)
{
    double g = 0;
    double e = 0;
    // The expected text chooses the comparison. A number is matched by value, so "8,500" equals
    // "8,5" and "8,51" does not; a concept, or an average still empty, must match as trimmed text.
    if (LerNumero(esperada, e))
        return LerNumero(gravada, g) && std::abs(g - e) < 0.0005;
    return gravada.trimmed() == esperada.trimmed();
}

QString Trecho(const QString& texto, const QString& inicio, const QStringList& fins)
{
    const int i = texto.indexOf(inicio);
    if (i < 0)
        return QString();
    const int comeco = i + int(inicio.size());
    // The nearest end wins, whatever its place in the list, and without one the excerpt runs to
    // the end of the text. From "Nome: ANA Turma: B" with start "Nome:" and ends "B" and "Turma:"
    // comes " ANA ", blanks kept.
    int fim = int(texto.size());
    for (const QString& f : fins)
        if (const int j = texto.indexOf(f, comeco); j >= 0 && j < fim)
            fim = j;
    return texto.mid(comeco, fim - comeco);
}

bool MostraNota(const QString& texto, const QString& nota)
{
    double esperado = 0;
    // A concept must stand between blanks or at an edge of the text, so "A" is not found inside
    // "ANA". escape() keeps a sign such as "+" from acting as a pattern.
    if (!LerNumero(nota, esperado))
        return texto.contains(QRegularExpression(QStringLiteral("(^|\\s)%1(\\s|$)").arg(QRegularExpression::escape(nota))));
    // A grade is shown with its decimals, a count without.
    const bool decimal = nota.contains(QLatin1Char(','));
    // The captured group tells a decimal from a count: for "8,5" the text "8,50" matches, while
    // for "8,0" a bare "8" does not, and for "8" neither does "8,0".
    static const QRegularExpression numero(QStringLiteral("\\d+(,\\d+)?"));
    for (const QRegularExpressionMatch& m : numero.globalMatch(texto)) {
        double lido = 0;
        if (m.captured(1).isEmpty() != decimal && LerNumero(m.captured(0), lido) && std::abs(lido - esperado) < 0.0005)
            return true;
    }
    return false;
}

const TNoXml& TNoXml::Filho(const QString& nome) const
{
    // Static, so the reference outlives the call. The empty node has no children either, so a
    // chain of Filho() calls over a missing element ends in empty text or an empty list.
    static const TNoXml vazio;
    for (const TNoXml& filho : Filhos)
        if (filho.Nome == nome)
            return filho;
    return vazio;
}

QList<TNoXml> TNoXml::Todos(const QString& nome) const
{
    QList<TNoXml> nos;
    for (const TNoXml& filho : Filhos)
        if (filho.Nome == nome)
            nos << filho;
    return nos;
}

TNoXml LerXml(const QString& arquivo)
{
    QFile entrada(arquivo);
    if (!entrada.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << arquivo.toStdString();
        return {};
    }
    QXmlStreamReader leitor(&entrada);
    // The bottom of the stack stands for the document and is never popped by a well-formed file.
    // Reading an element A that holds an element B takes the stack from 1 to 2, 3, 2 and back to
    // 1, with A as the bottom's only child.
    QList<TNoXml> pilha{TNoXml{}};
    while (!leitor.atEnd()) {
        switch (leitor.readNext()) {
        case QXmlStreamReader::StartElement: {
            TNoXml no;
            no.Nome = leitor.name().toString();
            for (const QXmlStreamAttribute& a : leitor.attributes())
                no.Atributos.insert(a.name().toString(), a.value().toString());
            pilha << no;
            break;
        }
        case QXmlStreamReader::Characters:
            pilha.last().Texto += leitor.text().toString();
            break;
        case QXmlStreamReader::EndElement: {
            // The node joins its parent only when its end is read, since the parent stores a copy
            // and later changes would not reach it. The blanks that indent the file go with the
            // trim.
            TNoXml no = pilha.takeLast();
            no.Texto = no.Texto.trimmed();
            pilha.last().Filhos << no;
            break;
        }
        default:
            break;
        }
    }
    // The loop also ends on a read error, as atEnd() is true then, so the outcome is judged here:
    // no error, every element closed and exactly one root.
    if (leitor.hasError() || pilha.size() != 1 || pilha.first().Filhos.size() != 1) {
        ADD_FAILURE() << arquivo.toStdString() << " is not well formed: " << leitor.errorString().toStdString();
        return {};
    }
    return pilha.first().Filhos.first();
}

namespace {

// The rows of a LIST of fields joined by "|", one row a line.
QList<QStringList> Linhas(const QVariant& lista)
{
    QList<QStringList> linhas;
    // Empty lines are dropped but empty fields are kept, so a row of 7 columns splits into 7 parts
    // as long as no field holds a bar. A null value, which LIST gives for no rows, ends as an
    // empty list.
    for (const QString& linha : lista.toString().split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        linhas << linha.split(QLatin1Char('|'));
    return linhas;
}

// Seven fields a row: class, student, discipline, grade, absences, workload, final result. In SQL
// a null makes the whole joined text null and LIST leaves it out, hence COALESCE on the columns
// that may be empty; the LEFT JOIN keeps a cell that has no grade yet. %1 takes the school year.
const QString kCelulasAta = QStringLiteral(
    "SELECT LIST(X, ASCII_CHAR(10)) FROM (SELECT T.NOME || '|' || L.NOMEALUNO || '|' || D.NOME || '|' || "
    "COALESCE(TRIM(N.NOTA), '') || '|' || COALESCE(TRIM(N.FALTA), '') || '|' || COALESCE(TRIM(D.CARGAHORARIA), '') "
    "|| '|' || COALESCE(L.RESULTADOFINAL, '') AS X FROM TABATA A JOIN TABTURMA T ON T.CODIGOTURMA = A.CODIGOTURMA "
    "JOIN TABCALENDARIOS K ON K.CODIGOCALENDARIO = A.CODIGOCALENDARIO JOIN TABALUNOATA L ON L.CODIGOATA = "
    "A.CODIGOATA JOIN TABDISCIPLINAATA D ON D.CODIGOATA = A.CODIGOATA LEFT JOIN TABNOTAATA N ON N.CODIGOALUNOATA = "
    "L.CODIGOALUNOATA AND N.CODIGODISCIPLINAATA = D.CODIGODISCIPLINAATA WHERE TRIM(K.ANOLETIVO) = '%1' AND "
    "L.CODIGOALUNOATAPRINCIPAL IS NULL)");
// Six fields a row: student, series, discipline, grade, absences, workload. Only entries of type
// HISTORICO are read, so the partial results of a stored transfer, kept in the same tables, stay
// out.
const QString kCelulasHistorico = QStringLiteral(
    "SELECT LIST(X, ASCII_CHAR(10)) FROM (SELECT H.NOMEALUNO || '|' || COALESCE(S.NOMESERIE, '') || '|' || DH.NOME "
    "|| '|' || COALESCE(TRIM(DH.NOTA), '') || '|' || COALESCE(TRIM(DH.FALTA), '') || '|' || "
    "COALESCE(TRIM(DH.CARGAHORARIA), '') AS X FROM TABHISTORICO H JOIN TABSERIEHISTORICO S ON S.CODIGOHISTORICO = "
    "H.CODIGOHISTORICO JOIN TABDISCIPLINAHISTORICO DH ON DH.CODIGOSERIEHISTORICO = S.CODIGOSERIEHISTORICO WHERE "
    "H.TIPO = 'HISTORICO' AND TRIM(S.ANOLETIVO) = '%1')");

}  // namespace

void AnoLetivo::ConferirAtaEHistoricos(const QString& turma, const QStringList& alunos, const QString& ano)
{
    // class|student|discipline → grade, absences, workload, result
    QMap<QString, QStringList> ata;
    // The size test skips a row whose fields hold a bar. mid(3) leaves 4 parts, grade, absences,
    // workload and result, which the size test in the loop expects.
    for (const QStringList& c : Linhas(Banco(kCelulasAta.arg(ano))))
        if (c.size() == 7 && c[0] == turma)
            ata.insert(c[1] + '|' + c[2], c.mid(3));
    QMap<QString, QStringList> historico;  // student|discipline → grade, absences, workload
    for (const QStringList& c : Linhas(Banco(kCelulasHistorico.arg(ano))))
        if (c.size() == 6)
            historico.insert(c[0] + '|' + c[2], c.mid(3));
    // Taken from the typed grades and not from the database, so a discipline the minutes lack is
    // reported instead of passed over.
    QStringList disciplinas;
    for (const TNotaDigitada& n : NotasDigitadas())
        if (n.Ano == ano.toInt() && n.Turma == turma && !disciplinas.contains(n.Disciplina))
            disciplinas << n.Disciplina;
    for (const QString& aluno : alunos)
        for (const QString& disciplina : disciplinas) {
            SCOPED_TRACE((turma + " " + ano + ": " + aluno + ", " + disciplina).toStdString());
            const TResultadoDigitado esperado = ResultadoDigitado(aluno, turma, disciplina, ano.toInt());
            const QString chave = aluno + '|' + disciplina;
            const QStringList celula = ata.value(chave);
            if (celula.size() != 4) {
                ADD_FAILURE() << "the minutes have no cell; they hold: " << ata.keys().join(", ").toStdString();
                continue;
            }
            // For Ana in LÍNGUA PORTUGUESA in 2026 a stored "8.5" matches the typed average "8,5".
            // Absences are compared as text, so the cell must read exactly "5".
            EXPECT_TRUE(MesmaNota(celula[0], esperado.Media))
                << "minutes grade " << celula[0].toStdString() << ", typed average " << esperado.Media.toStdString();
            EXPECT_EQ(celula[1], QString::number(esperado.Faltas)) << "minutes absences";
            const QStringList linha = historico.value(chave);
            if (linha.size() != 3) {
                ADD_FAILURE() << "the school record has no row; it holds: "
                              << historico.keys().join(", ").toStdString();
                continue;
            }
            EXPECT_TRUE(MesmaNota(linha[0], esperado.Media))
                << "record grade " << linha[0].toStdString() << ", typed average " << esperado.Media.toStdString();
            EXPECT_EQ(linha[1], QString::number(esperado.Faltas)) << "record absences";
            // toInt() gives 0 for an empty or non-integer text, so this also demands a workload
            // written as a whole number.
            EXPECT_GT(linha[2].toInt(), 0) << "record workload " << linha[2].toStdString();
            EXPECT_EQ(linha[2], celula[2]) << "the record's workload is the minutes' column's";
        }
}

namespace {
// A grade as one text whatever its form: "7,00", "7.000" and "7,0" alike.
QString NotaNormal(const QString& nota)
{
    // Both sides of a list comparison pass through here, so the point in the result does not
    // matter. A number keeps one decimal, "6,54" becoming "6.5", and a concept is only trimmed.
    double valor = 0;
    return LerNumero(nota, valor) ? QString::number(valor, 'f', 1) : nota.trimmed();
}
}  // namespace

void AnoLetivo::ConferirArquivoTransferencia(const QString& arquivo, const QString& aluno, const QString& turma,
                                             int ano, const TAnosHistorico* historico)
{
    SCOPED_TRACE(arquivo.toStdString());
    const TNoXml raiz = LerXml(arquivo);
    EXPECT_EQ(raiz.Nome, QStringLiteral("EXPORTACAOALUNO"));
    const QList<TNoXml> alunos = raiz.Filho(QStringLiteral("ALUNOS")).Todos(QStringLiteral("ALUNO"));
    // A fatal check: it leaves the method, so first() is not called on an empty list. A file that
    // LerXml could not read ends here too, as its empty node has no ALUNOS.
    ASSERT_EQ(alunos.size(), 1);
    const TNoXml& dados = alunos.first();
    EXPECT_EQ(dados.Filho(QStringLiteral("DADOS"))[QStringLiteral("NOME")], aluno);

    // The year he leaves: each period's grades, the disciplines known by
    // their area's code.
    const TNoXml& transferencia = dados.Filho(QStringLiteral("TRANSFERENCIA"));
    QMap<QString, QString> disciplinas;
    // Maps the area code to the discipline's name. A grade whose code is not listed becomes "?"
    // below and cannot equal a typed line.
    for (const TNoXml& d : transferencia.Filho(QStringLiteral("DISCIPLINAS")).Todos(QStringLiteral("DISCIPLINA")))
        disciplinas.insert(d[QStringLiteral("CODIGOAREADISCIPLINA")], d[QStringLiteral("NOME")]);
    // One line for each grade: discipline, period, grade, absences. Bruno's in 5º ANO B should
    // read "LÍNGUA PORTUGUESA|1|7.0|3" and "MATEMÁTICA|1|6.0|5".
    QStringList lidas;
    for (const TNoXml& b : transferencia.Filho(QStringLiteral("BIMESTRES")).Todos(QStringLiteral("BIMESTRE")))
        for (const TNoXml& a : b.Filho(QStringLiteral("APROVEITAMENTOS")).Todos(QStringLiteral("APROVEITAMENTO")))
            lidas << QStringLiteral("%1|%2|%3|%4")
                         .arg(disciplinas.value(a.Atributos.value(QStringLiteral("CODIGOAREADISCIPLINA")), QStringLiteral("?")),
                              b[QStringLiteral("CODIGOORDEM")], NotaNormal(a.Atributos.value(QStringLiteral("NOTA"))),
                              a.Atributos.value(QStringLiteral("FALTAS")));
    QStringList digitadas;
    for (const TNotaDigitada& n : NotasDigitadas())
        if (n.Ano == ano && n.Aluno == aluno && n.Turma == turma && n.Periodo > 0)
            digitadas << QStringLiteral("%1|%2|%3|%4").arg(n.Disciplina).arg(n.Periodo).arg(NotaNormal(n.Nota)).arg(n.Faltas);
    // Sorted because the order in the file is not under test. Comparing whole lists also shows a
    // line too many or a repeated one.
    lidas.sort();
    digitadas.sort();
    EXPECT_EQ(lidas, digitadas) << "the grades of the year he leaves";

    if (!historico)
        return;
    QStringList anos;
    for (const TNoXml& serie : dados.Filho(QStringLiteral("HISTORICO"))
                                   .Filho(QStringLiteral("SERIESHISTORICO"))
                                   .Todos(QStringLiteral("SERIEHISTORICO"))) {
        const QString anoSerie = serie[QStringLiteral("ANOLETIVO")];
        // Noted before the test below, so a year the caller gave no grades for is still compared
        // in the final list of years.
        anos << anoSerie;
        if (!historico->contains(anoSerie))
            continue;
        QStringList linhas;
        for (const TNoXml& d : serie.Filho(QStringLiteral("DISCIPLINASHISTORICO")).Todos(QStringLiteral("DISCIPLINAHISTORICO")))
            linhas << QStringLiteral("%1|%2|%3").arg(d[QStringLiteral("NOME")], NotaNormal(d[QStringLiteral("NOTA")]),
                                                     d[QStringLiteral("FALTA")]);
        QStringList esperadas;
        const QMap<QString, TResultadoDigitado> esperado = historico->value(anoSerie);
        for (auto d = esperado.cbegin(); d != esperado.cend(); ++d)
            esperadas << QStringLiteral("%1|%2|%3").arg(d.key(), NotaNormal(d.value().Media)).arg(d.value().Faltas);
        linhas.sort();
        esperadas.sort();
        EXPECT_EQ(linhas, esperadas) << "the record's year " << anoSerie.toStdString();
    }
    // Every year of his record with a result, as the database keeps it.
    QStringList guardados = Banco(QStringLiteral("SELECT LIST(TRIM(S.ANOLETIVO), '|') FROM TABHISTORICO H JOIN "
                                                 "TABSERIEHISTORICO S ON S.CODIGOHISTORICO = H.CODIGOHISTORICO WHERE "
                                                 "H.TIPO = 'HISTORICO' AND H.NOMEALUNO = '%1' AND S.RESULTADOFINAL "
                                                 "<> 'CURSANDO'")
                                      .arg(aluno))
                                .toString()
                                .split('|', Qt::SkipEmptyParts);
    // The query leaves out years still CURSANDO, and also those whose result is null, since a
    // comparison with null is not true in SQL. A year the caller expects is added back, as its
    // grades were asked for in any case.
    for (auto dado = historico->cbegin(); dado != historico->cend(); ++dado)
        if (!guardados.contains(dado.key()))
            guardados << dado.key();
    anos.sort();
    guardados.sort();
    EXPECT_EQ(anos, guardados) << "every year of the record";
}

void AnoLetivo::ConferirMatriculados(const QStringList& turmas)
{
    QWidget* alunos = AbrirConsulta("ActAlunos", "TUIConsultaAlunos");
    ASSERT_NE(alunos, nullptr);
    // The four lists are read from the same rows in the same order, so index i means one student
    // in each. They are read before AbrirConsulta opens the class query, which may close this
    // window.
    const QStringList nomes = Valores(alunos, "NOME");
    const QStringList turmasAlunos = Valores(alunos, "TURMA");
    const QStringList matriculados = Valores(alunos, "MATRICULADO");
    const QStringList resultados = Valores(alunos, "RESULTADOFINAL");
    QWidget* consulta = AbrirConsulta("ActTurmas", "TUIConsultaTurmas");
    ASSERT_NE(consulta, nullptr);
    for (const QString& turma : turmas) {
        SCOPED_TRACE(turma.toStdString());
        // The grid keeps a student who left the network during the year in
        // the class she left (MATRICULADO "SIM") with the result TRANSFERIDO,
        // painted as transferred: enrolled there is "SIM" and CURSANDO.
        QStringList naGrade, transferidosNaGrade;
        for (int i = 0; i < nomes.size(); ++i) {
            // Only rows marked SIM in this class count. The result then separates them:
            // TRANSFERIDO goes to one list, and whatever else to the enrolled one.
            if (turmasAlunos.value(i) != turma || matriculados.value(i) != QLatin1String("SIM"))
                continue;
            if (resultados.value(i) == QLatin1String("TRANSFERIDO"))
                transferidosNaGrade << nomes[i];
            else
                naGrade << nomes[i];
        }
        naGrade.sort();
        transferidosNaGrade.sort();
        ASSERT_TRUE(Selecionar(consulta, "NOME", turma));
        QStringList naTurma, transferidosNaTurma;
        QString contados;
        NaJanela<TUICadastroTurmas>([&](TUICadastroTurmas* d) {
            auto* lista = Controle<QTreeWidget>(d, "LstAlunos");
            for (int i = 0; i < lista->topLevelItemCount(); ++i) {
                const QString nome = lista->topLevelItem(i)->text(2);
                // Column 2 is the name and column 5 the movement. A TRANSFERIDO row is collected
                // only when the grid lists that student as transferred too; other movements are
                // passed over.
                const QString movimento = lista->topLevelItem(i)->text(5);
                if (movimento == QLatin1String("MATRICULADO") || movimento == QLatin1String("REMATRICULADO"))
                    naTurma << nome;
                else if (movimento == QLatin1String("TRANSFERIDO") && transferidosNaGrade.contains(nome))
                    transferidosNaTurma << nome;
            }
            contados = Controle<QLabel>(d, "LblTotalAlunosTurma")->text();
            Clicar(d, "BtnCancelar");
        });
        Controle<QAction>(consulta, "ActVisualizar")->trigger();
        naTurma.sort();
        transferidosNaTurma.sort();
        EXPECT_EQ(naTurma, naGrade) << "enrolled by the class window, and by the student grid";
        EXPECT_EQ(transferidosNaTurma, transferidosNaGrade)
            << "transferred out of the class by the student grid, and so by the class window";
        EXPECT_EQ(contados, QString::number(naGrade.size())) << "the class window's count of enrolled students";
    }
    EXPECT_EQ(MensagensNovas(), QStringList());
}

QStringList AnoLetivo::NotasGuardadas(const QString& ano) const
{
    QStringList celulas;
    // Cells with no grade, empty or "-", are left out. Minutes keep their first five fields,
    // dropping workload and result; the prefix tells the two kinds apart after the sort.
    for (const QStringList& c : Linhas(Banco(kCelulasAta.arg(ano))))
        if (c.size() == 7 && !c[3].isEmpty() && c[3] != QLatin1String("-"))
            celulas << QStringLiteral("ata|") + c.mid(0, 5).join('|');
    for (const QStringList& c : Linhas(Banco(kCelulasHistorico.arg(ano))))
        if (c.size() == 6 && !c[3].isEmpty() && c[3] != QLatin1String("-"))
            celulas << QStringLiteral("histórico|") + c.join('|');
    celulas.sort();
    return celulas;
}


// ----- printed figures against what is stored -----

QMap<QString, int> AnoLetivo::NumerosNaTurma(const QString& turma)
{
    QMap<QString, int> numeros;
    QWidget* consulta = AbrirConsulta("ActTurmas", "TUIConsultaTurmas");
    if (!consulta || !Selecionar(consulta, "NOME", turma))
        return numeros;
    NaJanela<TUICadastroTurmas>([&numeros](TUICadastroTurmas* d) {
        auto* lista = Controle<QTreeWidget>(d, "LstAlunos");
        for (int i = 0; i < lista->topLevelItemCount(); ++i)
            numeros.insert(lista->topLevelItem(i)->text(2), lista->topLevelItem(i)->text(0).toInt());
        Clicar(d, "BtnCancelar");
    });
    Controle<QAction>(consulta, "ActVisualizar")->trigger();
    EXPECT_EQ(MensagensNovas(), QStringList());
    // The class module closed as the side menu closes it, and gone: the
    // run goes on with no class logic left that a window opened next could
    // take up (this test drives the program from outside any event loop, so
    // a window's deferred deletion would otherwise run in the next modal
    // window's loop).
    if (THospedeModulo* turmas = RegistroModulos::Hospede(EnModulos::ModuloTurmas))
        turmas->Fechar(EnModulos::NenhumModulo);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return numeros;
}

void AnoLetivo::ConferirNumeracao(const QString& pagina, const QString& turma, const QString& documento)
{
    SCOPED_TRACE((documento + ", " + turma).toStdString());
    const QMap<QString, int> numeros = NumerosNaTurma(turma);
    ASSERT_FALSE(numeros.isEmpty()) << "the class window lists no student";
    static const QRegularExpression marcacao(QStringLiteral("<[^>]*>"));
    int conferidos = 0;
    for (auto aluno = numeros.cbegin(); aluno != numeros.cend(); ++aluno) {
        const qsizetype nome = pagina.indexOf(aluno.key());
        // A document may leave out a student who left (a relocated one).
        if (nome < 0)
            continue;
        // From the name, back to the start of its row, then forward to the first cell and its end.
        // The slice still has the cell's opening tag, which the pattern below strips along with
        // others inside the cell.
        const qsizetype linha = pagina.lastIndexOf(QStringLiteral("<tr"), nome);
        const qsizetype celula = pagina.indexOf(QStringLiteral("<td"), linha);
        const qsizetype fim = pagina.indexOf(QStringLiteral("</td>"), celula);
        QString primeira = pagina.mid(celula, fim - celula);
        primeira = primeira.replace(marcacao, QString()).replace(QStringLiteral("&nbsp;"), QStringLiteral(" ")).trimmed();
        bool numero = false;
        // toInt() gives 0 for text that is no number, which could equal a stored 0; the flag it
        // sets is therefore checked on its own afterwards.
        EXPECT_EQ(primeira.toInt(&numero), aluno.value())
            << aluno.key().toStdString() << ": \"" << primeira.toStdString() << "\" printed";
        EXPECT_TRUE(numero) << aluno.key().toStdString() << ": \"" << primeira.toStdString() << "\" printed";
        ++conferidos;
    }
    // Without this count a page naming nobody would pass, every student having been skipped.
    EXPECT_GT(conferidos, 0) << "the document names none of the class's students";
}

void AnoLetivo::ConferirTotaisBoletim(const QString& pagina, const QString& aluno)
{
    // Reads the value from the span that follows the label's own span. A label not found gives a
    // text that equals no number, so the comparison fails and says what was missing.
    const auto impresso = [&pagina](const QString& rotulo) {
        const QRegularExpression valor(QRegularExpression::escape(rotulo) +
                                       QStringLiteral("\\s*</span>\\s*<span[^>]*>([^<]*)</span>"));
        const QRegularExpressionMatch achado = valor.match(pagina);
        return achado.hasMatch() ? achado.captured(1).trimmed() : QStringLiteral("(not printed)");
    };
    const QStringList guardado =
        Banco(QStringLiteral("SELECT S.MODULO || '|' || COALESCE(S.AULASDIA, 0) || '|' || COALESCE(K.DIAS, 0) || '|' || "
                             "COALESCE(A.TOTALCARGAHORARIA, 0) || '|' || COALESCE(A.TOTALFALTA, 0) || '|' || "
                             "T.CODIGOTURMA FROM TABALUNO A JOIN TABTURMA T ON T.CODIGOTURMA = A.CODIGOTURMA JOIN "
                             "TABSERIE S ON S.CODIGOSERIE = T.CODIGOSERIE JOIN TABCURSO C ON C.CODIGOCURSO = "
                             "S.CODIGOCURSO JOIN TABCALENDARIOS K ON K.CODIGOCALENDARIO = C.CODIGOCALENDARIO WHERE "
                             "A.NOME = '%1'")
                  .arg(aluno))
            .toString()
            .split(QLatin1Char('|'));
    // A student with no class drops out of the joins, and the null result splits into one empty
    // part instead of six.
    ASSERT_EQ(guardado.size(), 6) << aluno.toStdString() << " has no class";
    // A day of the class once per period: the most any discipline was given.
    const int diasTurma =
        Contar(QStringLiteral("SELECT COALESCE(SUM(D), 0) FROM (SELECT MAX(A.AULASDADAS) AS D FROM TABAULADADA A JOIN "
                              "TABPERIODOSLETIVOS P ON P.CODIGOPERIODOLETIVO = A.CODIGOPERIODOLETIVO WHERE "
                              "A.CODIGOTURMA = %1 AND P.TIPO = 'NORMAL' GROUP BY P.CODIGOORDEM)")
                   .arg(guardado[5]));
    const bool moduloI = guardado[0] == QLatin1String("I");
    // diasTurma takes the largest count of lessons in each period and adds the periods. With 50
    // and 48 lessons in the first and 52 and 50 in the second, the class has 50 + 52 = 102 days.
    const QString dias = moduloI ? QString::number(diasTurma) : guardado[2];
    EXPECT_EQ(impresso(QStringLiteral("Dias letivos: ")), dias)
        << (moduloI ? "the class's school days from its lessons given" : "the calendar's school days");
    EXPECT_EQ(impresso(QStringLiteral("Carga horária total: ")), guardado[3]) << "the student's stored workload";
    // The tiny addend offsets binary rounding before the cut: 100 days at 4.35 lessons come out as
    // 434.99999999999994, which trunc() alone would make 434 and not 435.
    if (moduloI)
        EXPECT_EQ(guardado[3].toInt(), int(std::trunc(diasTurma * guardado[1].toDouble() + 1e-9)))
            << "the stored workload is the class's days times the lessons of a day";
    EXPECT_EQ(impresso(QStringLiteral("Total de faltas: ")), guardado[4]) << "the student's stored absences";
}

void AnoLetivo::ConferirTransferenciaGuardada(const QString& aluno, const QString& turma, int ano)
{
    SCOPED_TRACE((aluno + ", " + turma).toStdString());
    const QString transferencia =
        QStringLiteral("FROM TABHISTORICO H JOIN TABSERIEHISTORICO S ON S.CODIGOHISTORICO = H.CODIGOHISTORICO WHERE "
                       "H.TIPO = 'TRANSFERENCIA' AND H.NOMEALUNO = '%1' AND TRIM(S.ANOLETIVO) = '%2'")
            .arg(aluno)
            .arg(ano);
    // discipline|period order → grade, absences, lessons
    QMap<QString, QStringList> parciais;
    for (const QStringList& c :
         Linhas(Banco(QStringLiteral("SELECT LIST(D.NOME || '|' || D.ORDEMPERIODOLETIVO || '|' || COALESCE(TRIM(D.NOTA), "
                                     "'') || '|' || COALESCE(TRIM(D.FALTA), '') || '|' || COALESCE(TRIM(D.CARGAHORARIA), "
                                     "''), ASCII_CHAR(10)) FROM TABDISCIPLINAHISTORICO D JOIN TABSERIEHISTORICO S ON "
                                     "S.CODIGOSERIEHISTORICO = D.CODIGOSERIEHISTORICO JOIN TABHISTORICO H ON "
                                     "H.CODIGOHISTORICO = S.CODIGOHISTORICO WHERE H.TIPO = 'TRANSFERENCIA' AND "
                                     "H.NOMEALUNO = '%1' AND TRIM(S.ANOLETIVO) = '%2'")
                          .arg(aluno)
                          .arg(ano))))
        if (c.size() == 5)
            parciais.insert(c[0] + '|' + c[1], c.mid(2));
    ASSERT_FALSE(parciais.isEmpty()) << "no transfer of the year is stored";
    int faltas = 0;
    for (const TNotaDigitada& nota : NotasDigitadas()) {
        if (nota.Ano != ano || nota.Aluno != aluno || nota.Turma != turma || nota.Periodo <= 0)
            continue;
        // A partial that is not stored gives an empty list, and value() then gives empty text, so
        // the checks fail without reading past the end.
        const QStringList parcial = parciais.value(nota.Disciplina + '|' + QString::number(nota.Periodo));
        EXPECT_TRUE(MesmaNota(parcial.value(0), nota.Nota))
            << nota.Disciplina.toStdString() << " " << nota.Periodo << ": " << parcial.join('/').toStdString()
            << ", typed " << nota.Nota.toStdString();
        EXPECT_EQ(parcial.value(1), QString::number(nota.Faltas)) << nota.Disciplina.toStdString() << " " << nota.Periodo;
        // Summed from the typed rows, not the stored ones, to judge the stored total: Bruno's 3
        // and 5 in 5º ANO B make 8.
        faltas += nota.Faltas;
    }
    // Each period's lessons, the class's as given then.
    for (auto p = parciais.cbegin(); p != parciais.cend(); ++p) {
        // The loop goes over the stored partials, so a period with no typed grade has its lessons
        // checked too.
        const QStringList chave = p.key().split(QLatin1Char('|'));
        const QVariant aulas = Banco(
            QStringLiteral("SELECT A.AULASDADAS FROM TABAULADADA A JOIN TABTURMA T ON T.CODIGOTURMA = A.CODIGOTURMA JOIN "
                           "TABPERIODOSLETIVOS P ON P.CODIGOPERIODOLETIVO = A.CODIGOPERIODOLETIVO JOIN TABDISCIPLINA D "
                           "ON D.CODIGODISCIPLINA = A.CODIGODISCIPLINA WHERE T.NOME = '%1' AND D.NOME = '%2' AND "
                           "P.CODIGOORDEM = %3")
                .arg(turma, chave.value(0), chave.value(1)));
        // No lessons on record must be stored as empty text; a recorded 0 must be stored as "0".
        EXPECT_EQ(p.value().value(2), aulas.isNull() ? QString() : QString::number(aulas.toInt()))
            << p.key().toStdString() << ": the lessons the class was given";
    }
    const QStringList totais =
        Banco(QStringLiteral("SELECT COALESCE(S.TOTALFALTA, '') || '|' || COALESCE(S.TOTALCARGAHORARIA, '') ") +
              transferencia)
            .toString()
            .split(QLatin1Char('|'));
    EXPECT_EQ(totais.value(0), QString::number(faltas)) << "the transfer's absences";
    const QStringList serie = Banco(QStringLiteral("SELECT S.MODULO || '|' || COALESCE(S.AULASDIA, 0) || '|' || "
                                                   "T.CODIGOTURMA FROM TABTURMA T JOIN TABSERIE S ON S.CODIGOSERIE = "
                                                   "T.CODIGOSERIE WHERE T.NOME = '%1'")
                                        .arg(turma))
                                  .toString()
                                  .split(QLatin1Char('|'));
    const int aulasTurma =
        Contar(serie.value(0) == QLatin1String("I")
                   ? QStringLiteral("SELECT COALESCE(SUM(D), 0) FROM (SELECT MAX(A.AULASDADAS) AS D FROM TABAULADADA A "
                                    "JOIN TABPERIODOSLETIVOS P ON P.CODIGOPERIODOLETIVO = A.CODIGOPERIODOLETIVO WHERE "
                                    "A.CODIGOTURMA = %1 AND P.TIPO = 'NORMAL' GROUP BY P.CODIGOORDEM)")
                         .arg(serie.value(2))
                   : QStringLiteral("SELECT COALESCE(SUM(AULASDADAS), 0) FROM TABAULADADA WHERE CODIGOTURMA = %1")
                         .arg(serie.value(2)));
    const int carga = serie.value(0) == QLatin1String("I")
                          ? int(std::trunc(aulasTurma * serie.value(1).toDouble() + 1e-9))
                          : aulasTurma;
    EXPECT_EQ(totais.value(1), QString::number(carga)) << "the transfer's workload: what the class was given";
}

void AnoLetivo::ConferirDocumentoTransferencia(const QString& pagina, const QString& aluno)
{
    SCOPED_TRACE(aluno.toStdString());
    const qsizetype inicio = pagina.indexOf(QStringLiteral("TabelaTransferencias"));
    ASSERT_GT(inicio, 0) << "the document has no transfer part";
    // Runs from the mark to the end of the page, so figures printed before the transfer part
    // cannot satisfy the checks.
    const QString parte = pagina.mid(inicio);
    // The highest code is taken as the latest transfer. The query of the grades picks its record
    // by the same rule, so date and grades come from one record.
    const QString data =
        Banco(QStringLiteral("SELECT FIRST 1 DATATRANSFERENCIA FROM TABHISTORICO WHERE TIPO = 'TRANSFERENCIA' AND "
                             "NOMEALUNO = '%1' ORDER BY CODIGOHISTORICO DESC")
                  .arg(aluno))
            .toDate()
            .toString(QStringLiteral("dd/MM/yyyy"));
    // No stored date gives empty text, which contains() would find in any page, so it is ruled out
    // first.
    EXPECT_FALSE(data.isEmpty());
    EXPECT_TRUE(parte.contains(data)) << data.toStdString() << " in the transfer part";
    for (const QStringList& c : Linhas(Banco(
             QStringLiteral("SELECT LIST(COALESCE(TRIM(D.NOTA), '') || '|' || COALESCE(TRIM(D.FALTA), '') || '|' || "
                            "COALESCE(TRIM(D.CARGAHORARIA), ''), ASCII_CHAR(10)) FROM TABDISCIPLINAHISTORICO D JOIN "
                            "TABSERIEHISTORICO S ON S.CODIGOSERIEHISTORICO = D.CODIGOSERIEHISTORICO JOIN TABHISTORICO H "
                            "ON H.CODIGOHISTORICO = S.CODIGOHISTORICO WHERE H.CODIGOHISTORICO = (SELECT FIRST 1 "
                            "CODIGOHISTORICO FROM TABHISTORICO WHERE TIPO = 'TRANSFERENCIA' AND NOMEALUNO = '%1' ORDER "
                            "BY CODIGOHISTORICO DESC)")
                 .arg(aluno)))) {
        // Stored grades use a point and the page a comma: 8.5 is looked for as "8,5". The comma
        // also tells MostraNota to accept only a number with decimals.
        if (!c.value(0).isEmpty() && c.value(0) != QLatin1String("-"))
            EXPECT_TRUE(MostraNota(parte, QString(c.value(0)).replace(QLatin1Char('.'), QLatin1Char(','))))
                << "grade " << c.value(0).toStdString();
        // Absences and lessons must fill an element by themselves: 5 is looked for between two tag
        // brackets, so it is not found inside 15.
        for (const QString& valor : c.mid(1))
            if (!valor.isEmpty())
                EXPECT_TRUE(parte.contains(QLatin1Char('>') + valor + QLatin1Char('<'))) << valor.toStdString();
    }
}

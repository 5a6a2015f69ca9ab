// The checks of where the typed values last: the grades the run types and
// what they give, the minutes and school records of a year, the transfer
// file read back, and who the class windows and the student grid count as
// enrolled.
#include "SuporteAnoLetivo.h"

#include "DialogosTeste.h"
#include "UntUICadastroTurmas.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QRegularExpression>
#include <QTreeWidget>
#include <QXmlStreamReader>

#include <cmath>

const QList<TNotaDigitada>& NotasDigitadas()
{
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

TResultadoDigitado ResultadoDigitado(const QString& aluno, const QString& turma, const QString& disciplina, int ano)
{
    TResultadoDigitado resultado;
    double soma = 0;
    int periodos = 0;
    for (const TNotaDigitada& n : NotasDigitadas())
        if (n.Ano == ano && n.Aluno == aluno && n.Turma == turma && n.Disciplina == disciplina) {
            if (n.Periodo == 0) {
                resultado.Media = n.Nota;
                continue;
            }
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
    int fim = int(texto.size());
    for (const QString& f : fins)
        if (const int j = texto.indexOf(f, comeco); j >= 0 && j < fim)
            fim = j;
    return texto.mid(comeco, fim - comeco);
}

bool MostraNota(const QString& texto, const QString& nota)
{
    double esperado = 0;
    if (!LerNumero(nota, esperado))
        return texto.contains(QRegularExpression(QStringLiteral("(^|\\s)%1(\\s|$)").arg(QRegularExpression::escape(nota))));
    // A grade is shown with its decimals, a count without.
    const bool decimal = nota.contains(QLatin1Char(','));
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
            TNoXml no = pilha.takeLast();
            no.Texto = no.Texto.trimmed();
            pilha.last().Filhos << no;
            break;
        }
        default:
            break;
        }
    }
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
    for (const QString& linha : lista.toString().split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        linhas << linha.split(QLatin1Char('|'));
    return linhas;
}

const QString kCelulasAta = QStringLiteral(
    "SELECT LIST(X, ASCII_CHAR(10)) FROM (SELECT T.NOME || '|' || L.NOMEALUNO || '|' || D.NOME || '|' || "
    "COALESCE(TRIM(N.NOTA), '') || '|' || COALESCE(TRIM(N.FALTA), '') || '|' || COALESCE(TRIM(D.CARGAHORARIA), '') "
    "|| '|' || COALESCE(L.RESULTADOFINAL, '') AS X FROM TABATA A JOIN TABTURMA T ON T.CODIGOTURMA = A.CODIGOTURMA "
    "JOIN TABCALENDARIOS K ON K.CODIGOCALENDARIO = A.CODIGOCALENDARIO JOIN TABALUNOATA L ON L.CODIGOATA = "
    "A.CODIGOATA JOIN TABDISCIPLINAATA D ON D.CODIGOATA = A.CODIGOATA LEFT JOIN TABNOTAATA N ON N.CODIGOALUNOATA = "
    "L.CODIGOALUNOATA AND N.CODIGODISCIPLINAATA = D.CODIGODISCIPLINAATA WHERE TRIM(K.ANOLETIVO) = '%1' AND "
    "L.CODIGOALUNOATAPRINCIPAL IS NULL)");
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
    for (const QStringList& c : Linhas(Banco(kCelulasAta.arg(ano))))
        if (c.size() == 7 && c[0] == turma)
            ata.insert(c[1] + '|' + c[2], c.mid(3));
    QMap<QString, QStringList> historico;  // student|discipline → grade, absences, workload
    for (const QStringList& c : Linhas(Banco(kCelulasHistorico.arg(ano))))
        if (c.size() == 6)
            historico.insert(c[0] + '|' + c[2], c.mid(3));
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
            EXPECT_GT(linha[2].toInt(), 0) << "record workload " << linha[2].toStdString();
            EXPECT_EQ(linha[2], celula[2]) << "the record's workload is the minutes' column's";
        }
}

namespace {
// A grade as one text whatever its form: "7,00", "7.000" and "7,0" alike.
QString NotaNormal(const QString& nota)
{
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
    ASSERT_EQ(alunos.size(), 1);
    const TNoXml& dados = alunos.first();
    EXPECT_EQ(dados.Filho(QStringLiteral("DADOS"))[QStringLiteral("NOME")], aluno);

    // The year he leaves: each period's grades, the disciplines known by
    // their area's code.
    const TNoXml& transferencia = dados.Filho(QStringLiteral("TRANSFERENCIA"));
    QMap<QString, QString> disciplinas;
    for (const TNoXml& d : transferencia.Filho(QStringLiteral("DISCIPLINAS")).Todos(QStringLiteral("DISCIPLINA")))
        disciplinas.insert(d[QStringLiteral("CODIGOAREADISCIPLINA")], d[QStringLiteral("NOME")]);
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
    for (const QStringList& c : Linhas(Banco(kCelulasAta.arg(ano))))
        if (c.size() == 7 && !c[3].isEmpty() && c[3] != QLatin1String("-"))
            celulas << QStringLiteral("ata|") + c.mid(0, 5).join('|');
    for (const QStringList& c : Linhas(Banco(kCelulasHistorico.arg(ano))))
        if (c.size() == 6 && !c[3].isEmpty() && c[3] != QLatin1String("-"))
            celulas << QStringLiteral("histórico|") + c.join('|');
    celulas.sort();
    return celulas;
}


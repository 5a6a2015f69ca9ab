/*
 * Builds the printed list of a class's students as one HTML page and sends it through the
 * printed-document base. Each Pagina* function turns its own kind of class into a TPagina, a
 * neutral set of title, identification and rows, and Montar alone writes the markup, so the three
 * lists share one layout. The Imprimir* functions wrap the matching Pagina* call in a lambda,
 * which the base calls back when it wants the page. The time of printing comes in as a parameter,
 * so the same data and time give the same text.
 */
#include "UntImpressaoAlunosMatriculadosTurma.h"

#include "ClsAluno.h"
#include "ClsDocumentoImpresso.h"
#include "ClsListaAlunos.h"
#include "ClsMensagem.h"
#include "ClsTurmaAEE.h"
#include "ClsTurmaComplementar.h"
#include "ClsTurmaRegular.h"
#include "NxqHtml.h"
#include "NxqImpressaoUtils.h"

#include <QList>
#include <QStringList>

#include <set>

namespace ImpressaoAlunosMatriculados {

namespace {

// One table row, already reduced to what is printed. The texts are stored raw and escaped only in
// Montar, so nothing should be escaped when a row is filled.
struct TLinha {
    qint64 Codigo = 0;
    QString Nome;
    TData Nascimento;
    TData Matricula;
    QString Movimento;
};

// Everything Montar needs, whatever the kind of class. The row number is not stored: it follows
// from the position in Linhas.
struct TPagina {
    QString Titulo;
    QList<QPair<QString, QString>> Identificacao;  // label, value
    QList<TLinha> Linhas;
    // Turned on by the regular list alone; while it is false, NaTurma is neither filled nor
    // printed.
    bool TotalNaTurma = false;
    int NaTurma = 0;  // rows whose movement in the class is MATRICULADO
};

// Only the opening half of a cell: whoever uses it must add the closing font and td tags after the
// value.
const QString kCelula = QStringLiteral("<td style=\"border: 1px solid #999999\"><font face=\"Arial\" size=\"1\">");

// An undefined date becomes a non-breaking space, which keeps the bordered cell from being empty.
// The result is already markup and must not be escaped, or the entity would show as text.
QString Data(TData data)
{
    return data.Definida() ? data.Formatar() : QStringLiteral("&nbsp;");
}

// Writes the page from top to bottom as a list of lines, joined with CRLF at the end.
QString Montar(const TPagina& p, const QDateTime& agora)
{
    QStringList l{
        QStringLiteral("<html>"),
        QStringLiteral("<STYLE TYPE=\"text/css\">.NovaPagina {page-break-after: always;}</STYLE>"),
        QStringLiteral("<head>"),
        QStringLiteral("<title>Alunos matriculados na turma | Velkor +</title>"),
        QStringLiteral("</head>"),
        QStringLiteral("<body topmargin=\"0\" leftmargin=\"0\">"),
        ImpressaoUtils::Cabecalho(11, 7),
        QStringLiteral("<p align=\"center\">&nbsp;</p>"),
        QStringLiteral("<p align=\"center\"><font face=\"Arial\"><b>%1</b></font><br><br></p>").arg(p.Titulo),
    };
    // The bold tag is opened in each item after its label and closed by the separator that
    // follows; the last one is closed after the join. For two items this gives "Escola:<b> A ...
    // </b>- ... Turma:<b> B</b>", so labels stay plain and values bold.
    QStringList itens;
    for (const auto& [rotulo, valor] : p.Identificacao)
        itens << rotulo + QStringLiteral(":<b> ") + Html::Escapar(valor);
    l << QStringLiteral("<p><font face=\"Arial\" style=\"font-size: 8pt\">") +
             itens.join(QStringLiteral("&nbsp;&nbsp; </b>-&nbsp;&nbsp;")) + QStringLiteral("</b></font></p>");
    l << QStringLiteral("<table align=\"center\" cellspacing=\"0\" cellpadding=\"2\">") << QStringLiteral("<tr>");
    for (const char* titulo : {"N°", "Código", "Nome", "Data nascimento", "Data matrícula na turma",
                               "Movimento na turma"})
        l << QStringLiteral("<td bgcolor=\"#CCCCCC\" style=\"border: 1px solid #999999\"><font face=\"Arial\" "
                            "size=\"1\"><b>%1</b></font></td>")
                 .arg(QString::fromUtf8(titulo));
    l << QStringLiteral("</tr>");
    int numero = 0;
    for (const TLinha& linha : p.Linhas) {
        l << QStringLiteral("<tr>");
        // The values must stand in the same order as the column titles above. Names and movements
        // are escaped; numbers and dates are not, since they are produced here and a date may be
        // an entity. The counter goes up before use, so the first row is 1.
        for (const QString& valor : {QString::number(++numero), QString::number(linha.Codigo),
                                     Html::Escapar(linha.Nome), Data(linha.Nascimento), Data(linha.Matricula),
                                     Html::Escapar(linha.Movimento)})
            l << kCelula + valor + QStringLiteral("</font></td>");
        l << QStringLiteral("</tr>");
    }
    l << QStringLiteral("</table>") << QStringLiteral("<p>&nbsp;</p>");
    // Counts all the rows, including students who have left the class. The second total, where
    // printed, counts only those whose movement is still MATRICULADO: 30 rows with 2 transferred
    // give 30 and 28.
    l << QStringLiteral("<p><font face=\"Arial\" style=\"font-size: 8pt\">Total de alunos matriculados: %1</font></p>")
             .arg(p.Linhas.size());
    if (p.TotalNaTurma)
        l << QStringLiteral("<p><font face=\"Arial\" style=\"font-size: 8pt\">Total de alunos na turma: %1</font></p>")
                 .arg(p.NaTurma);
    l << QStringLiteral("<p>&nbsp;</p>");
    l << QStringLiteral("<p><font face=\"Arial\" style=\"font-size: 8pt\">%1 - %2</font></p>")
             .arg(agora.toString(QStringLiteral("dd/MM/yyyy")), agora.toString(QStringLiteral("HH:mm")));
    l << QStringLiteral("</body>") << QStringLiteral("</html>");
    return l.join(QStringLiteral("\r\n"));
}

// The movements after which a student goes on in another class.
bool SaiuParaOutraTurma(EnMovimentacaoAluno::Valores movimento)
{
    using namespace EnMovimentacaoAluno;
    return movimento == MovimentoRemanejado || movimento == MovimentoTransferido || movimento == MovimentoAvancado ||
           movimento == MovimentoClassificado || movimento == MovimentoReclassificado;
}

// The movement text as seen from the class being printed, empty when there is no link to a class
// or when the student is now elsewhere for a reason that names no new class.
QString MovimentoRegular(const TAluno& aluno, const TTurmaRegular& turma, const TNomeTurma& nomeTurma)
{
    const TAlunoTurma* vinculo = aluno.AlunoTurma();
    if (!vinculo)
        return {};
    const QString texto = EnMovimentacaoAluno::ToStr(vinculo->Movimento());
    // The student's current class is this one, so the movement is shown as it stands, with no
    // destination.
    if (aluno.CodigoTurma() == turma.Codigo())
        return texto;
    if (!SaiuParaOutraTurma(vinculo->Movimento()))
        return {};
    const TMovimentacaoAluno* destino = vinculo->MovimentacaoDestino();
    // A recorded destination wins. Without one, the student's current class is taken as the
    // destination and its name asked for: printing class 5, a reassigned student now in class 8
    // shows the movement, " P/ " and the name of class 8. With no name source the part after " P/
    // " stays empty.
    const QString turmaDestino = destino && destino->CodigoTurmaRegular() > 0
                                     ? destino->NomeTurmaRegular()
                                     : (nomeTurma ? nomeTurma(int(aluno.CodigoTurma())) : QString());
    return texto + QStringLiteral(" P/ ") + turmaDestino;
}

// The page built and written through the printed-document base, which
// opens and logs it.
class TPaginaAlunosTurma : public TDocumentoImpresso {
public:
    using TMontagem = std::function<QString(const QDateTime&)>;
    TPaginaAlunosTurma(TMontagem montar, const QString& log) : TDocumentoImpresso(QString()), m_montar(std::move(montar))
    {
        SetTextoLog(log);
    }

protected:
    // Nothing to check: the class is given by the caller, and a class without students still
    // prints a page with a total of 0.
    void ValidarParametros() override {}
    QString MontarHtml() override { return m_montar(Agora()); }

private:
    TMontagem m_montar;
};

// Common end of the three prints. The page is built inside Imprimir, so an error while building it
// is caught here as well as one while writing or opening, and operacao completes the message
// shown.
void Imprimir(int codigoTurma, TPaginaAlunosTurma::TMontagem montar, const QString& operacao)
{
    try {
        TPaginaAlunosTurma(std::move(montar),
                           QStringLiteral("IMPRESSÃO DOS ALUNOS MATRICULADOS NA TURMA N° %1").arg(codigoTurma))
            .Imprimir();
    } catch (const std::exception& erro) {
        TMensagem::ErroInesperado(erro, operacao);
    }
}

const QString kTitulo = QStringLiteral("ALUNOS MATRICULADOS NA TURMA");

}  // namespace

QString PaginaTurmaRegular(const TTurmaRegular& turma, const TListaAlunos& alunos, const TNomeTurma& nomeTurma,
                           const QDateTime& agora)
{
    TPagina p;
    p.Titulo = kTitulo;
    // The order of the pairs is the order in which they appear on the identification line.
    p.Identificacao = {{QStringLiteral("Escola"), turma.NomeEscola()},
                       {QStringLiteral("Curso"), turma.NomeCurso()},
                       {QStringLiteral("Série"), turma.NomeSerie()},
                       {QStringLiteral("Turma"), turma.Nome()}};
    p.TotalNaTurma = true;
    for (int i = 0; i < alunos.Quantidade(); ++i) {
        const TAluno& aluno = *alunos.Item(i);
        const TAlunoTurma* vinculo = aluno.AlunoTurma();
        // A student without a class link is still listed, with a blank enrolment date and a blank
        // movement, but is not counted below.
        p.Linhas.append({aluno.CodigoAluno(), aluno.NomeExibicao(), aluno.DataNascimento(),
                         vinculo ? vinculo->DataMatricula() : TData(), MovimentoRegular(aluno, turma, nomeTurma)});
        if (vinculo && vinculo->Movimento() == EnMovimentacaoAluno::MovimentoMatriculado)
            ++p.NaTurma;
    }
    return Montar(p, agora);
}

// Orders the rows by the links' order numbers, in two passes over the list.
QString PaginaTurmaAEE(const TTurmaAEE& turma, const QDateTime& agora)
{
    TPagina p;
    p.Titulo = kTitulo;
    p.Identificacao = {{QStringLiteral("Escola"), turma.NomeEscola()}, {QStringLiteral("Turma"), turma.Nome()}};
    const TListaAlunosTurmasAEE& vinculos = *turma.Alunos();
    // Holds positions in the list and not student codes, so two links of the same student would
    // both be printed.
    std::set<int> listados;
    const auto listar = [&](int indice) {
        const TAlunoTurmaAEE& v = *vinculos.Item(indice);
        p.Linhas.append({v.CodigoAluno(), v.NomeAluno(), v.DataNascimento(), v.DataMatricula(),
                         EnMovimentacaoAluno::ToStr(v.Movimento())});
        listados.insert(indice);
    };
    // For each number the first link carrying it is taken. With order numbers 2, 1, 2, 7 the first
    // pass lists positions 1 and 0 and finds nothing for 3 and 4; the second pass then adds
    // positions 2 and 3, the repeat and the number outside the run.
    for (int ordem = 1; ordem <= vinculos.Quantidade(); ++ordem)
        for (int i = 0; i < vinculos.Quantidade(); ++i)
            if (vinculos.Item(i)->Ordem() == ordem && !listados.count(i)) {
                listar(i);
                break;
            }
    for (int i = 0; i < vinculos.Quantidade(); ++i)
        if (!listados.count(i))
            listar(i);
    return Montar(p, agora);
}

// Keeps the list's own order, with no sorting. Skipped students take neither a row number nor a
// place in the total, because both come from the rows.
QString PaginaTurmaComplementar(const TTurmaComplementar& turma, const QDateTime& agora)
{
    TPagina p;
    p.Titulo = kTitulo + QStringLiteral(" COMPLEMENTAR");
    p.Identificacao = {{QStringLiteral("Escola"), turma.NomeEscola()}, {QStringLiteral("Turma"), turma.Nome()}};
    const TListaAlunosTurmasComp& vinculos = *turma.Alunos();
    for (int i = 0; i < vinculos.Quantidade(); ++i) {
        const TAlunoTurmaComp& v = *vinculos.Item(i);
        // A student removed in the window but not saved yet is not in the class.
        if (v.MarcadoExclusao())
            continue;
        p.Linhas.append({v.CodigoAluno(), v.NomeAluno(), v.DataNascimento(), v.DataMatricula(),
                         EnMovimentacaoAluno::ToStr(v.Movimento())});
    }
    return Montar(p, agora);
}

void ImprimirTurmaRegular(const TTurmaRegular& turma, const TListaAlunos& alunos, const TNomeTurma& nomeTurma)
{
    // The lambda holds the arguments by reference. That is valid because the page is built and the
    // print ends before this call returns.
    Imprimir(
        turma.Codigo(),
        [&](const QDateTime& agora) { return PaginaTurmaRegular(turma, alunos, nomeTurma, agora); },
        QStringLiteral("gerar a impressão de alunos matriculados na turma"));
}

void ImprimirTurmaAEE(const TTurmaAEE& turma)
{
    Imprimir(
        turma.Codigo(), [&](const QDateTime& agora) { return PaginaTurmaAEE(turma, agora); },
        QStringLiteral("gerar a impressão de alunos matriculados na turma"));
}

void ImprimirTurmaComplementar(const TTurmaComplementar& turma)
{
    Imprimir(
        turma.Codigo(), [&](const QDateTime& agora) { return PaginaTurmaComplementar(turma, agora); },
        QStringLiteral("gerar a impressão de alunos matriculados na turma complementar"));
}

}  // namespace ImpressaoAlunosMatriculados

/*
 * Builds the HTML report of students with pending grades, for one class, for one course in one
 * school, or for a whole course. Imprimir drives it through a callback: CarregarAlunos runs the
 * query from MontarConsulta and groups its rows by class in m_turmas, then Pagina turns those
 * groups into HTML and asks GradesAluno for the tick-or-cross tables of each student. Loading must
 * come before rendering, because Pagina reads the classes and the total that CarregarAlunos left
 * in the object. The flag m_imprimirItens switches both the query and the tables from disciplines
 * to their items. Two separate lookups tell whether a course or a series is evaluated by concept.
 */
#include "ClsImpressaoRelatorioAlunosPendentes.h"

#include "ClsMensagem.h"
#include "NxqImpressaoUtils.h"
#include "UntConsultaRelatorios.h"
#include "UntDataAccess.h"
#include "UntLGImpressaoRelatorios.h"

#include <QLocale>
#include <QSet>
#include <QStringList>

using namespace ConsultaRelatorios;
using R = TLGImpressaoRelatorios;

namespace {
// The image paths are relative, so the mark shows only if the page is opened from a folder that
// has imagens beside it.
const QString kFeito = QStringLiteral("<font color=\"#008000\"><b><img src=\"../imagens/Concluido.png\" width=\"14\" "
                                      "height=\"14\"></b></font>");
const QString kFalta = QStringLiteral("<font color=\"#FF0000\"><img src=\"../imagens/Erro.png\" width=\"14\" "
                                      "height=\"14\"></font>");

QString Marca(bool presente)
{
    return QStringLiteral("<td align=\"center\">%1</td>").arg(presente ? kFeito : kFalta);
}
}  // namespace

// Only fixed text goes into the SQL here; the codes stay as named placeholders that CarregarAlunos
// binds. The class flag wins over the school flag, and with neither set the filter falls back to
// the course alone.
QString TImpressaoRelatorioAlunosPendentes::MontarConsulta() const
{
    QString filtro;
    if (m_porTurma)
        filtro = QStringLiteral("OUTCODIGOTURMA = :TURMA");
    else if (m_porEscola)
        filtro = QStringLiteral("OUTCODIGOESCOLA = :ESCOLA AND OUTCODIGOCURSO = :CURSO");
    else
        filtro = QStringLiteral("OUTCODIGOCURSO = :CURSO");
    // DISTINCT folds rows that agree in all the selected columns. The order puts classes in series
    // order, then by code, and the students of a class by code rather than by name; the page keeps
    // this order. With m_imprimirItens on and a class chosen, the text becomes
    // PROCRECUPERARALUNOSPENDENTES('SUBNOTA') WHERE OUTCODIGOTURMA = :TURMA.
    return QStringLiteral("SELECT DISTINCT OUTCODIGOALUNO, OUTCODIGOTURMA, OUTNOMEALUNO, OUTDATANASCIMENTO, "
                          "OUTRESULTADOFINAL, OUTNOMEESCOLA, OUTNOMECURSO, OUTCODIGOSERIE, OUTNOMESERIE, OUTNOMETURMA, "
                          "OUTORDEMSERIE FROM PROCRECUPERARALUNOSPENDENTES('%1') WHERE %2 ORDER BY OUTORDEMSERIE, "
                          "OUTCODIGOTURMA, OUTCODIGOALUNO")
        .arg(m_imprimirItens ? QStringLiteral("SUBNOTA") : QStringLiteral("NOTA"), filtro);
}

// Returns false, after telling the user, when the query gives no rows; m_turmas is then empty and
// there is nothing to render. On true, each class in m_turmas has at least one student.
bool TImpressaoRelatorioAlunosPendentes::CarregarAlunos()
{
    // Both results are reset first, so a second run on the same object does not add to the
    // previous one.
    m_totalAlunos = 0;
    m_turmas.clear();
    TDataAccess dados;
    TParametros parametros;
    // These branches must test the same flags in the same order as MontarConsulta, so that the
    // names bound here are exactly the placeholders in its filter.
    if (m_porTurma)
        parametros << qMakePair(QStringLiteral("TURMA"), QVariant(m_codigoTurma));
    else if (m_porEscola)
        parametros << qMakePair(QStringLiteral("ESCOLA"), QVariant(m_codigoEscola))
                   << qMakePair(QStringLiteral("CURSO"), QVariant(m_codigoCurso));
    else
        parametros << qMakePair(QStringLiteral("CURSO"), QVariant(m_codigoCurso));
    const auto linhas = Linhas(dados, MontarConsulta(), parametros);
    if (linhas.empty()) {
        TMensagem::Informacao(m_todasTurmas ? QStringLiteral("Não existem alunos pendentes para o curso informado.")
                              : m_porEscola ? QStringLiteral("Não existem alunos pendentes para a escola e curso "
                                                             "informados.")
                                            : QStringLiteral("Não existem alunos pendentes para a turma informada."));
        return false;
    }
    // The columns are read by position, so the indexes below depend on the order of the SELECT
    // list in MontarConsulta: 0 is the student, 1 the class, 7 the series code and 9 the class
    // name.
    for (const TLinha& l : linhas) {
        const int codigoTurma = l.value(1).toInt();
        // The class is searched for among those already loaded, so its disciplines and periods are
        // queried once, on its first row. Three rows of classes 8, 8 and 9 give two groups, with
        // two students and one.
        auto turma = std::find_if(m_turmas.begin(), m_turmas.end(),
                                  [&](const TTurmaPendente& t) { return t.Codigo == codigoTurma; });
        if (turma == m_turmas.end()) {
            TTurmaPendente nova;
            nova.Codigo = codigoTurma;
            nova.CodigoSerie = l.value(7).toInt();
            nova.Nome = l.value(9).toString();
            nova.Escola = l.value(5).toString();
            nova.Curso = l.value(6).toString();
            nova.Serie = l.value(8).toString();
            for (const TLinha& d : Linhas(dados,
                                          QStringLiteral("SELECT D.CODIGODISCIPLINA, D.NOME FROM "
                                                         "TABTURMA_DISCIPLINA_PROFESSOR TD JOIN TABDISCIPLINA D ON "
                                                         "D.CODIGODISCIPLINA = TD.CODIGODISCIPLINA WHERE TD.CODIGOTURMA "
                                                         "= :T ORDER BY D.ORDEM, D.CODIGODISCIPLINA"),
                                          {{QStringLiteral("T"), codigoTurma}})) {
                TDisciplinaTurma disciplina{d.value(0).toInt(), d.value(1).toString(), {}};
                for (const TLinha& i : Linhas(dados,
                                              QStringLiteral("SELECT CODIGOSUBDISCIPLINA, NOME FROM TABSUBDISCIPLINA "
                                                             "WHERE CODIGODISCIPLINA = :D ORDER BY ORDEM, "
                                                             "CODIGOSUBDISCIPLINA"),
                                              {{QStringLiteral("D"), disciplina.Codigo}}))
                    disciplina.Itens.push_back({i.value(0).toInt(), i.value(1).toString()});
                nova.Disciplinas.push_back(std::move(disciplina));
            }
            // Only periods of type NORMAL become columns, and they belong to the series of the
            // class, so two classes on the same page can have different columns.
            for (const TLinha& p : Linhas(dados,
                                          QStringLiteral("SELECT CODIGOPERIODOLETIVO, NOME FROM TABPERIODOSLETIVOS WHERE "
                                                         "CODIGOSERIE = :S AND TIPO = 'NORMAL' ORDER BY CODIGOORDEM, "
                                                         "CODIGOPERIODOLETIVO"),
                                          {{QStringLiteral("S"), nova.CodigoSerie}}))
                nova.Periodos.push_back({p.value(0).toInt(), p.value(1).toString()});
            m_turmas.push_back(std::move(nova));
            // Adding an element can invalidate iterators, and the one held here pointed at the old
            // end, so it is taken again before the student is added through it.
            turma = std::prev(m_turmas.end());
        }
        turma->Alunos.push_back({l.value(0).toLongLong(), l.value(2).toString(), l.value(3).toDate()});
        // Counts rows, not distinct people: a student returned for two classes is listed in both
        // and adds two to the total.
        ++m_totalAlunos;
    }
    return true;
}

// Returns one table per discipline in item mode, or a single table of disciplines otherwise;
// without disciplines the result is an empty string. It runs one query per call, on the connection
// object the caller passes in.
QString TImpressaoRelatorioAlunosPendentes::GradesAluno(TDataAccess& dados, const TTurmaPendente& turma,
                                                       const TAlunoPendente& aluno) const
{
    const TParametros parametros{{QStringLiteral("A"), aluno.Codigo}};
    // The (period, discipline or item) pairs that have a value or a concept.
    QSet<QPair<int, int>> presentes;
    // The second column must be the same kind of code that is later given to linha: an item code
    // in item mode, a discipline code otherwise. A row whose grade and concept are both null does
    // not count as present, so it still shows as missing.
    const QString sql = m_imprimirItens
                            ? QStringLiteral("SELECT CODIGOPERIODOLETIVO, CODIGOSUBDISCIPLINA FROM TABSUBNOTA WHERE "
                                             "CODIGOALUNO = :A AND (NOTA IS NOT NULL OR CODIGOCONCEITO IS NOT NULL)")
                            : QStringLiteral("SELECT CODIGOPERIODOLETIVO, CODIGODISCIPLINA FROM TABNOTA WHERE "
                                             "CODIGOALUNO = :A AND (NOTA IS NOT NULL OR CODIGOCONCEITO IS NOT NULL)");
    for (const TLinha& l : Linhas(dados, sql, parametros))
        presentes.insert({l.value(0).toInt(), l.value(1).toInt()});
    // The title goes in as ready HTML, so a caller passes names through R::Texto first; linha,
    // below, does that itself.
    const auto cabecalho = [&](const QString& titulo) {
        QString linha = QStringLiteral("<tr bgcolor=\"#E9E9E9\"><td width=\"60%\"><b>%1</b></td>").arg(titulo);
        for (const TPeriodo& p : turma.Periodos)
            linha += QStringLiteral("<td align=\"center\"><b>%1</b></td>").arg(R::Texto(p.Nome));
        return linha + QStringLiteral("</tr>");
    };
    const auto linha = [&](const QString& nome, int codigo) {
        QString tr = QStringLiteral("<tr><td style=\"font-size: 7pt\">%1</td>").arg(R::Texto(nome));
        // One cell per period, in the same order as the header. If the set holds only (5, 12) and
        // the periods are 5 and 6, the row of code 12 gets the done mark and then the missing
        // mark.
        for (const TPeriodo& p : turma.Periodos)
            tr += Marca(presentes.contains({p.Codigo, codigo}));
        return tr + QStringLiteral("</tr>");
    };
    const QString tabela = QStringLiteral("<table width=\"1000\" style=\"font-family: Arial; font-size: 8pt\">");
    QStringList html;
    if (m_imprimirItens) {
        for (const TDisciplinaTurma& d : turma.Disciplinas) {
            html << tabela << cabecalho(QStringLiteral("Itens da disciplina: ") + R::Texto(d.Nome));
            for (const TItem& item : d.Itens)
                html << linha(item.Nome, item.Codigo);
            // An empty cell is added for each period so that the row stays as wide as the header:
            // with four periods, the message is followed by four blank cells.
            if (d.Itens.empty())
                html << QStringLiteral("<tr><td style=\"font-size: 7pt\">Não existem itens cadastrados para a "
                                       "disciplina.</td>%1</tr>")
                            .arg(QStringLiteral("<td></td>").repeated(int(turma.Periodos.size())));
            html << QStringLiteral("</table>");
        }
    } else if (!turma.Disciplinas.empty()) {
        html << tabela << cabecalho(QStringLiteral("Disciplinas"));
        for (const TDisciplinaTurma& d : turma.Disciplinas)
            html << linha(d.Nome, d.Codigo);
        html << QStringLiteral("</table>");
    }
    return html.join(QLatin1Char('\n'));
}

// Needs a successful CarregarAlunos before it. It still reads the database while rendering, since
// GradesAluno queries the grades of each student.
QString TImpressaoRelatorioAlunosPendentes::Pagina() const
{
    TDataAccess dados;
    QString escopo;
    const auto b = [](const QString& texto) { return QStringLiteral("<b>%1</b>").arg(R::Texto(texto)); };
    if (m_porEscola)
        escopo = QStringLiteral("Escola:%1 - Curso:%2").arg(b(m_nomeEscola), b(m_nomeCurso));
    else if (m_porTurma)
        escopo = QStringLiteral("Escola:%1 - Curso:%2 - Série:%3 - Turma:%4")
                     .arg(b(m_nomeEscola), b(m_nomeCurso), b(m_nomeSerie), b(m_nomeTurma));
    else
        escopo = QStringLiteral("<b>Todas as Turmas</b>");
    QStringList html{
        QStringLiteral("<div align=\"center\">"),
        QStringLiteral("<table width=\"1000\"><tr><td>%1</td></tr></table>").arg(ImpressaoUtils::Cabecalho(11, 7)),
        QStringLiteral("<p>&nbsp;</p>"),
        QStringLiteral("<p align=\"center\"><b><font face=\"Arial\" size=\"2\">RELATÓRIO DE ALUNOS COM NOTAS PENDENTES - "
                       " ANO LETIVO DE %1</font></b></p>")
            .arg(R::Texto(m_anoLetivo)),
        QStringLiteral("<p>&nbsp;</p>"),
        QStringLiteral("<p align=\"center\" style=\"font-family: Arial; font-size: 9pt\">%1</p>").arg(escopo),
        QStringLiteral("<p>&nbsp;</p>"),
        QStringLiteral("<table width=\"1000\" style=\"border-collapse: collapse; font-family: Arial; font-size: 8pt\">"),
    };
    const QString cinza = QStringLiteral(" style=\"background-color: #CCCCCC; border: 1px solid #808080\"");
    const QString cinzaAluno = QStringLiteral(" style=\"background-color: #CCCCCC; border: 1px solid #C0C0C0\"");
    for (const TTurmaPendente& turma : m_turmas) {
        // The outer table has four columns, and the spans in each row must add up to that: 1 + 3
        // here, four single cells in the next row, 1 + 2 + 1 for a student and 4 for the grades.
        // The style is placeholder %1, repeated in each cell and filled by one argument.
        html << QStringLiteral("<tr><td%1><b>Curso: </b>%2</td><td colspan=\"3\"%1><b>Escola: </b>%3</td></tr>")
                    .arg(cinza, R::Texto(turma.Curso), R::Texto(turma.Escola))
             << QStringLiteral("<tr><td%1><b>Código da Turma: </b>%2</td><td%1><b>Turma: </b>%3</td><td%1><b>Série: "
                               "</b>%4</td><td%1><b>Alunos Pendentes: </b>%5</td></tr>")
                    .arg(cinza)
                    .arg(turma.Codigo)
                    .arg(R::Texto(turma.Nome), R::Texto(turma.Serie))
                    .arg(turma.Alunos.size());
        for (const TAlunoPendente& aluno : turma.Alunos) {
            // A student without a valid birth date gets an empty field; otherwise the date has the
            // short Brazilian format, whatever the locale of the machine.
            const QString nascimento =
                aluno.Nascimento.isValid() ? QLocale(QLocale::Portuguese, QLocale::Brazil).toString(aluno.Nascimento, QLocale::ShortFormat) : QString();
            html << QStringLiteral("<tr><td colspan=\"4\">&nbsp;</td></tr>")
                 << QStringLiteral("<tr><td%1><b>Código do Aluno: </b>%2</td><td colspan=\"2\"%1><b>Nome: </b>%3</td>"
                                   "<td%1><b>Data de Nasc: </b>%4</td></tr>")
                        .arg(cinzaAluno)
                        .arg(aluno.Codigo)
                        .arg(R::Texto(aluno.Nome), nascimento)
                 << QStringLiteral("<tr><td colspan=\"4\">%1</td></tr>").arg(GradesAluno(dados, turma, aluno));
        }
        html << QStringLiteral("<tr><td colspan=\"4\" style=\"height: 20pt\"></td></tr>");
    }
    html << QStringLiteral("</table>")
         << QStringLiteral("<p align=\"center\" style=\"font-family: Arial; font-size: 8pt\">Total de Turmas Pendentes: "
                           "<b>%1</b><br>Total de Alunos Pendentes: <b>%2</b></p>")
                .arg(m_turmas.size())
                .arg(m_totalAlunos)
         << QStringLiteral("<p align=\"center\"><font face=\"Arial\" size=\"1\">%1</font></p>").arg(R::DataHora())
         << QStringLiteral("</div>");
    return html.join(QLatin1Char('\n'));
}

void TImpressaoRelatorioAlunosPendentes::Imprimir()
{
    // The callback stops at false before any page field is filled; CarregarAlunos has already
    // shown the reason by then.
    R::Imprimir([this](R::TPagina& pagina) {
        if (!CarregarAlunos())
            return false;
        pagina.Titulo = QStringLiteral("Alunos pendentes | Velkor +");
        pagina.Corpo = Pagina();
        pagina.Log = QStringLiteral("VISUALIZAÇÃO DO RELATÓRIO DE ALUNOS PENDENTES");
        return true;
    });
}

// One series evaluated by concept is enough, so a course that mixes both kinds gives true. A
// course without series, or an unknown code, gives false. FIRST 1 ends the search at the first
// match, as only its existence matters.
bool TImpressaoRelatorioAlunosPendentes::CursoAvaliadoPorConceito(int codigoCurso)
{
    TDataAccess dados;
    return !Linhas(dados,
                   QStringLiteral("SELECT FIRST 1 1 FROM TABSERIE WHERE CODIGOCURSO = :C AND AVALIACAO = 'CONCEITO'"),
                   {{QStringLiteral("C"), codigoCurso}})
                .empty();
}

// The same existence test narrowed to a single series; a code that matches no series gives false,
// just like a series evaluated in another way.
bool TImpressaoRelatorioAlunosPendentes::SerieAvaliadaPorConceito(int codigoSerie)
{
    TDataAccess dados;
    return !Linhas(dados,
                   QStringLiteral("SELECT FIRST 1 1 FROM TABSERIE WHERE CODIGOSERIE = :S AND AVALIACAO = 'CONCEITO'"),
                   {{QStringLiteral("S"), codigoSerie}})
                .empty();
}

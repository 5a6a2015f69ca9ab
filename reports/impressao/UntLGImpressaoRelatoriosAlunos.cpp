// The students below the average and the quantitative school situation.
#include "UntLGImpressaoRelatorios.h"

#include "ClsGradeTextos.h"
#include "ClsMensagem.h"
#include "EnumResultado.h"
#include "NxqImpressaoUtils.h"
#include "UntConsultaRelatorios.h"
#include "UntDataAccess.h"
#include "UntExcecoes.h"
#include "UntLGControlUtils.h"
#include "UntLGNotasAlunos.h"

#include <map>

using namespace ConsultaRelatorios;
using R = TLGImpressaoRelatorios;

namespace {

const QString kVerdadeiro = QStringLiteral("true");

// The view's filter of the scope the parameters choose.
struct TFiltroAbaixoMedia {
    QString Condicao;
    TParametros Parametros;
};

TFiltroAbaixoMedia FiltroAbaixoMedia(const QStringList& p)
{
    QStringList condicoes;
    TParametros valores;
    const auto igual = [&](const char* coluna, const char* parametro) {
        const QString nome = QStringLiteral("P%1").arg(valores.size());
        condicoes << QStringLiteral("%1 = :%2").arg(QLatin1String(coluna), nome);
        valores << qMakePair(nome, QVariant(R::Parametro(p, QLatin1String(parametro))));
    };
    if (R::Parametro(p, QStringLiteral("FiltroEscola")) == kVerdadeiro) {
        igual("ESCOLA", "EscolaPorEscola");
        igual("CURSO", "CursoPorEscola");
    }
    if (R::Parametro(p, QStringLiteral("FiltroTurma")) == kVerdadeiro) {
        igual("ESCOLA", "EscolaPorTurma");
        igual("CURSO", "CursoPorTurma");
        igual("SERIE", "Serie");
        igual("TURMA", "Turma");
    }
    if (R::Parametro(p, QStringLiteral("FiltroTodasTurmas")) == kVerdadeiro)
        igual("CURSO", "CursoPorTodasTurmas");
    return {condicoes.isEmpty() ? QStringLiteral("1 = 1") : condicoes.join(QStringLiteral(" AND ")), valores};
}

QString MensagemSemAbaixoMedia(const QStringList& p)
{
    const auto nome = [&](const char* parametro) { return R::Parametro(p, QLatin1String(parametro)); };
    if (nome("FiltroTodasTurmas") == kVerdadeiro)
        return QStringLiteral("Não existem alunos com notas abaixo da média no curso '%1'. ").arg(nome("CursoPorTodasTurmas"));
    if (nome("FiltroEscola") == kVerdadeiro)
        return QStringLiteral("Não existem alunos com notas abaixo da média na escola '%1' no curso selecionado.")
            .arg(nome("EscolaPorEscola"));
    return QStringLiteral("Não existem alunos com notas abaixo na turma '%1' da escola '%2'.")
        .arg(nome("Turma"), nome("EscolaPorTurma"));
}

QString LinhaEscopoAbaixoMedia(const QStringList& p)
{
    const auto b = [&](const char* parametro) {
        return QStringLiteral("<b>%1</b>").arg(R::Texto(R::Parametro(p, QLatin1String(parametro))));
    };
    QString escopo;
    if (R::Parametro(p, QStringLiteral("FiltroEscola")) == kVerdadeiro)
        escopo = QStringLiteral("Escola:%1 - Curso:%2").arg(b("EscolaPorEscola"), b("CursoPorEscola"));
    else if (R::Parametro(p, QStringLiteral("FiltroTurma")) == kVerdadeiro)
        escopo = QStringLiteral("Escola:%1 - Curso:%2 - Série:%3 - Turma:%4")
                     .arg(b("EscolaPorTurma"), b("CursoPorTurma"), b("Serie"), b("Turma"));
    else
        escopo = QStringLiteral("<b>Todas as turmas</b>");
    return QStringLiteral("<p align=\"center\" style=\"font-family: Arial; font-size: 8pt\">%1</p>").arg(escopo);
}

struct TPeriodoColuna {
    int Codigo = 0;
    QString Nome;
    double Media = 0;
};

// A grade is red only when it is a number below the period's average; a
// concept, an exempt grade ("-") or a grade at the average is done.
QString CelulaNota(const QString& nota, double media, const QString& fundo)
{
    QString conteudo;
    if (!nota.isEmpty()) {
        bool numero = false;
        const double valor = QString(nota).replace(QLatin1Char(','), QLatin1Char('.')).toDouble(&numero);
        if (ControlUtils::IsNumeroDecimal(nota) && numero && valor < media)
            conteudo = QStringLiteral("<font color=\"#FF0000\">%1</font>").arg(R::Texto(nota));
        else
            conteudo = QStringLiteral("<img src=\"../imagens/Concluido.png\" width=\"14\" height=\"14\">");
    }
    return QStringLiteral("<td align=\"center\" style=\"font-family: Arial; font-size: 8pt\"%1>%2</td>")
        .arg(fundo, conteudo);
}

// One class of the view's rows: its names, how many rows it has and its
// students (each once, in class order).
struct TTurmaAbaixoMedia {
    int Codigo = 0;
    QVariantList Nomes;  // school, course, series, class
    int Linhas = 0;
    std::vector<std::pair<qint64, QString>> Alunos;
};

// The view read once for the whole scope: a report of a large school scans
// it once, not once per class.
std::vector<TTurmaAbaixoMedia> TurmasAbaixoMedia(TDataAccess& dados, const TFiltroAbaixoMedia& filtro)
{
    std::vector<TTurmaAbaixoMedia> turmas;
    for (const TLinha& l : Linhas(dados,
                                  QStringLiteral("SELECT CODIGOTURMA, CODIGOALUNO, NOME, ESCOLA, CURSO, SERIE, TURMA "
                                                 "FROM VISALUNOSABAIXOMEDIA WHERE %1 ORDER BY CODIGOTURMA, ORDEMTURMA, "
                                                 "CODIGOALUNO")
                                      .arg(filtro.Condicao),
                                  filtro.Parametros)) {
        if (turmas.empty() || turmas.back().Codigo != l.value(0).toInt())
            turmas.push_back({l.value(0).toInt(), l.mid(3, 4), 0, {}});
        TTurmaAbaixoMedia& turma = turmas.back();
        ++turma.Linhas;
        const qint64 aluno = l.value(1).toLongLong();
        if (std::none_of(turma.Alunos.begin(), turma.Alunos.end(), [&](const auto& a) { return a.first == aluno; }))
            turma.Alunos.emplace_back(aluno, l.value(2).toString());
    }
    return turmas;
}

QString TabelaTurmaAbaixoMedia(TDataAccess& dados, TLGNotasAlunos& notas, const TTurmaAbaixoMedia& turma)
{
    const int codigoTurma = turma.Codigo;
    const QVariantList& nomes = turma.Nomes;
    // The class's own series, not one found by its name: two series of a
    // course may share a name.
    const int codigoSerie = Valor(dados, QStringLiteral("SELECT CODIGOSERIE FROM TABTURMA WHERE CODIGOTURMA = :T"),
                                  {{QStringLiteral("T"), codigoTurma}})
                                .toInt();
    std::vector<TPeriodoColuna> periodos;
    for (const TLinha& l : Linhas(dados,
                                  QStringLiteral("SELECT CODIGOPERIODOLETIVO, NOME, MEDIA FROM TABPERIODOSLETIVOS "
                                                 "WHERE CODIGOSERIE = :S AND TIPO = 'NORMAL' ORDER BY CODIGOORDEM, "
                                                 "CODIGOPERIODOLETIVO"),
                                  {{QStringLiteral("S"), codigoSerie}}))
        periodos.push_back({l.value(0).toInt(), l.value(1).toString(), l.value(2).toDouble()});
    // The period columns share the width left: a series without a normal
    // period has nothing to share it with.
    if (periodos.empty())
        throw Excecao(QStringLiteral("A série %1 não possui períodos letivos do tipo NORMAL.")
                          .arg(nomes.value(2).toString()));
    const int largura = 24 / int(periodos.size());
    const int colunas = int(periodos.size()) + 5;

    const QString th = QStringLiteral("style=\"background-color: #C0C0C0; border: 1px solid #808080; font-family: "
                                      "Arial; font-size: 8pt\"");
    QStringList html;
    html << QStringLiteral("<table width=\"1000\" style=\"border-collapse: collapse\">")
         << QStringLiteral("<tr><td width=\"10%\" colspan=\"2\" %1><b>Cód. Turma:</b> %2</td>"
                           "<td width=\"46%\" %1><b>Escola:</b> %3</td><td width=\"10%\" %1><b>Série:</b> %4</td>"
                           "<td width=\"10%\" %1><b>Turma:</b> %5</td><td width=\"24%\" colspan=\"%6\" %1>"
                           "<b>Curso:</b> %7</td></tr>")
                .arg(th)
                .arg(codigoTurma)
                .arg(R::Texto(nomes.value(0).toString()), R::Texto(nomes.value(2).toString()),
                     R::Texto(nomes.value(3).toString()))
                .arg(periodos.size())
                .arg(R::Texto(nomes.value(1).toString()));
    QString linhaPeriodos = QStringLiteral("<tr><td width=\"4%\" %1><b>Cód.</b></td><td width=\"52%\" colspan=\"2\" %1>"
                                           "<b>Nome do Aluno</b></td><td width=\"20%\" colspan=\"2\" %1><b>Disciplina"
                                           "</b></td>")
                                .arg(th);
    for (const TPeriodoColuna& periodo : periodos)
        linhaPeriodos += QStringLiteral("<td align=\"center\" width=\"%1%\" %2><b>%3</b></td>")
                             .arg(largura)
                             .arg(th, R::Texto(periodo.Nome.left(6)));
    html << linhaPeriodos + QStringLiteral("</tr>");

    // The series' discipline codes by name, read once for the class (the
    // first of a name, as the grades lookup gives it).
    std::map<QString, int> disciplinaPorNome;
    for (const TLinha& l : Linhas(dados,
                                  QStringLiteral("SELECT NOME, CODIGODISCIPLINA FROM TABDISCIPLINA WHERE CODIGOSERIE = "
                                                 ":S ORDER BY CODIGODISCIPLINA DESC"),
                                  {{QStringLiteral("S"), codigoSerie}}))
        disciplinaPorNome[l.value(0).toString()] = l.value(1).toInt();
    // A student whose class this still is but who left it (transferred out
    // of the network, evaded, ...) is named with how he left.
    std::map<qint64, QString> movimentos;
    for (const TLinha& l : Linhas(dados,
                                  QStringLiteral("SELECT LT.CODIGOALUNO, LT.MOVIMENTO FROM TABALUNOSTURMAS LT WHERE "
                                                 "LT.CODIGOTURMA = :T AND NOT EXISTS (SELECT 1 FROM TABALUNOSTURMAS P "
                                                 "WHERE P.CODIGOALUNO = LT.CODIGOALUNO AND P.CODIGOTURMA = "
                                                 "LT.CODIGOTURMA AND P.CODIGOALUNOTURMA > LT.CODIGOALUNOTURMA)"),
                                  {{QStringLiteral("T"), codigoTurma}}))
        movimentos[l.value(0).toLongLong()] = l.value(1).toString();
    notas.RecuperarPeriodoAnoTurma(codigoTurma);
    int posicao = 0;
    for (const auto& [codigoAluno, nomeAluno] : turma.Alunos) {
        const QStringList disciplinas = notas.DisciplinasAbaixoMedia(codigoAluno);
        if (disciplinas.isEmpty())
            continue;
        const auto grade = notas.MontarGradeNotas(codigoAluno);
        std::map<std::pair<int, int>, QString> textos;
        for (int i = 0; grade && i < grade->Linhas(); ++i)
            textos[{grade->Celula(i, 0).toInt(), grade->Celula(i, 1).toInt()}] = grade->Celula(i, 2);
        const QString fundo = ++posicao % 2 == 0 ? QStringLiteral(" bgcolor=\"#E0E0E0\"") : QString();
        const QString td = QStringLiteral("style=\"font-family: Arial; font-size: 8pt; padding: 0 4px\"") + fundo;
        for (int d = 0; d < disciplinas.size(); ++d) {
            QString linha = QStringLiteral("<tr>");
            if (d == 0)
                // The code ends at its cell's right edge and the name starts
                // at the next one's left: a padding keeps them apart ("1 JOAO",
                // not "1JOAO").
                linha += QStringLiteral("<td align=\"right\" width=\"4%\" rowspan=\"%1\" %2 nowrap>%3</td>"
                                        "<td width=\"52%\" colspan=\"2\" rowspan=\"%1\" %2>%4</td>")
                             .arg(disciplinas.size())
                             .arg(td)
                             .arg(codigoAluno)
                             .arg(R::NomeNaTurma(nomeAluno, movimentos[codigoAluno]));
            linha += QStringLiteral("<td width=\"20%\" colspan=\"2\" %1>%2</td>").arg(td, R::Texto(disciplinas[d]));
            const int codigoDisciplina = disciplinaPorNome[disciplinas[d]];
            for (const TPeriodoColuna& periodo : periodos) {
                const auto achada = textos.find({codigoDisciplina, periodo.Codigo});
                linha += CelulaNota(achada == textos.end() ? QString() : achada->second, periodo.Media, fundo);
            }
            html << linha + QStringLiteral("</tr>");
        }
    }
    html << QStringLiteral("<tr><td colspan=\"%1\">&nbsp;</td></tr>").arg(colunas) << QStringLiteral("</table>")
         << QStringLiteral("<p align=\"center\" style=\"font-family: Arial; font-size: 8pt\">Total de Alunos: "
                           "<b>%1</b></p>")
                .arg(turma.Linhas)
         << QStringLiteral("<p>&nbsp;</p>").repeated(4);
    return html.join(QLatin1Char('\n'));
}

}  // namespace

void TLGImpressaoRelatorios::ImprimirAlunosAbaixoMedia(int codigoCurso, const QStringList& parametros)
{
    Q_UNUSED(codigoCurso);  // the decimals come from each class's own year settings
    Imprimir([&](TPagina& pagina) {
        TDataAccess dados;
        const TFiltroAbaixoMedia filtro = FiltroAbaixoMedia(parametros);
        const std::vector<TTurmaAbaixoMedia> turmas = TurmasAbaixoMedia(dados, filtro);
        if (turmas.empty()) {
            TMensagem::Informacao(MensagemSemAbaixoMedia(parametros));
            return false;
        }
        int totalAlunos = 0;
        for (const TTurmaAbaixoMedia& turma : turmas)
            totalAlunos += turma.Linhas;
        TLGNotasAlunos notas;
        QStringList corpo{
            QStringLiteral("<div align=\"center\">"),
            QStringLiteral("<table width=\"1000\"><tr><td>%1</td></tr></table>").arg(ImpressaoUtils::Cabecalho(11, 7)),
            QStringLiteral("<p>&nbsp;</p>"),
            QStringLiteral("<p align=\"center\"><b><font face=\"Arial\" size=\"2\">RELATÓRIO DE ALUNOS ABAIXO DA MÉDIA "
                           "</font><font face=\"Arial\" size=\"1\"> - </font><font face=\"Arial\" size=\"2\"> ANO "
                           "LETIVO DE %1</font></b></p>")
                .arg(Texto(Parametro(parametros, QStringLiteral("AnoLetivo")))),
            QStringLiteral("<p>&nbsp;</p>"),
            LinhaEscopoAbaixoMedia(parametros),
            QStringLiteral("<p>&nbsp;</p>"),
        };
        for (const TTurmaAbaixoMedia& turma : turmas)
            corpo << TabelaTurmaAbaixoMedia(dados, notas, turma);
        corpo << QStringLiteral("<p align=\"center\" style=\"font-family: Arial; font-size: 8pt\">Total de Turmas do "
                                "Relatório: <b>%1</b><br>Total de Alunos do Relatório: <b>%2</b></p>")
                     .arg(turmas.size())
                     .arg(totalAlunos)
              << QStringLiteral("<p align=\"center\"><font face=\"Arial\" size=\"1\">%1</font></p>").arg(DataHora())
              << QStringLiteral("</div>");
        pagina.Titulo = QStringLiteral("Alunos abaixo da média | Velkor +");
        pagina.EstiloQuebraPagina = false;
        pagina.Corpo = corpo.join(QLatin1Char('\n'));
        pagina.Log = QStringLiteral("IMPRESSÃO DO RELATÓRIO DE ALUNOS ABAIXO DA MÉDIA");
        return true;
    });
}

// ----- the quantitative school situation -----

namespace {
struct TLinhaSituacao {
    QString Serie;
    QList<int> Quantidades;
};
}  // namespace

void TLGImpressaoRelatorios::ImprimirSituacaoAlunos(int codigoEscola, int codigoCurso, const QStringList& parametros)
{
    Imprimir([&](TPagina& pagina) {
        using namespace EnResultado;
        const QStringList situacoes{QStringLiteral("MATRICULADO"), ToStr(Valores(6)), ToStr(Valores(7)),
                                    ToStr(Valores(8)),             ToStr(Valores(10)), ToStr(Valores(5))};
        const bool porEscola = Parametro(parametros, QStringLiteral("FiltroEscola")) == kVerdadeiro;
        TDataAccess dados;
        std::vector<TLinhaSituacao> linhas;
        for (const TLinha& l : Linhas(dados,
                                      QStringLiteral("SELECT NOME FROM TABSERIE WHERE CODIGOCURSO = :C ORDER BY "
                                                     "CODIGOORDEM, CODIGOSERIE"),
                                      {{QStringLiteral("C"), codigoCurso}}))
            linhas.push_back({l.value(0).toString(), QList<int>(situacoes.size(), 0)});
        TParametros valores{{QStringLiteral("C"), codigoCurso}};
        if (porEscola)
            valores << qMakePair(QStringLiteral("E"), QVariant(codigoEscola));
        // One read gives every count: per series (name and order) and final
        // result; the enrolled are all of them.
        const auto grupos =
            Linhas(dados,
                   QStringLiteral("SELECT S.NOME, S.CODIGOORDEM, A.RESULTADOFINAL, COUNT(*) FROM TABALUNO A JOIN "
                                  "TABTURMA T ON T.CODIGOTURMA = A.CODIGOTURMA JOIN TABSERIE S ON S.CODIGOSERIE = "
                                  "T.CODIGOSERIE WHERE S.CODIGOCURSO = :C%1 GROUP BY S.NOME, S.CODIGOORDEM, "
                                  "A.RESULTADOFINAL")
                       .arg(porEscola ? QStringLiteral(" AND T.CODIGOESCOLA = :E") : QString()),
                   valores);
        if (grupos.empty()) {
            TMensagem::Informacao(QStringLiteral("Não existem alunos matriculados na(s) escola(s) selecionada(s). Não "
                                                 "foi possível gerar o relatório."));
            return false;
        }
        QList<int> totais(situacoes.size(), 0);
        for (const TLinha& g : grupos) {
            // Two series of one name count in the first row of that name.
            auto linha = std::find_if(linhas.begin(), linhas.end(),
                                      [&](const TLinhaSituacao& s) { return s.Serie == g.value(0).toString(); });
            const int quantidade = g.value(3).toInt();
            const int situacao = situacoes.indexOf(g.value(2).toString());
            for (int coluna : {0, situacao > 0 ? situacao : -1}) {
                if (coluna < 0)
                    continue;
                totais[coluna] += quantidade;
                if (linha != linhas.end())
                    linha->Quantidades[coluna] += quantidade;
            }
        }
        const int matriculados = totais[0];
        const auto percentual = [&](int quantidade) {
            return Numero(quantidade * 100.0 / matriculados, 2) + QLatin1Char('%');
        };
        const QString borda = QStringLiteral("border: 1px solid #999999; font-family: Arial; font-size: 9pt");
        const QString cinza = QStringLiteral(" style=\"background-color: #C0C0C0; %1\"").arg(borda);
        const QString branca = QStringLiteral(" style=\"%1\"").arg(borda);
        QStringList html{
            QStringLiteral("<div align=\"center\">"),
            ImpressaoUtils::Cabecalho(11, 7),
            QStringLiteral("<table width=\"1000\" style=\"border-collapse: collapse\">"),
            QStringLiteral("<tr><td colspan=\"13\">&nbsp;</td></tr>"),
            QStringLiteral("<tr><td colspan=\"13\" align=\"center\" style=\"font-family: Arial; font-size: 11pt\"><b>"
                           "QUANTITATIVO DA SITUAÇÃO ESCOLAR DOS ALUNOS</b></td></tr>"),
            QStringLiteral("<tr><td colspan=\"13\">&nbsp;</td></tr>"),
            QStringLiteral("<tr><td colspan=\"13\" align=\"center\" style=\"font-family: Arial; font-size: 9pt\">%1 - "
                           "Curso:<b>%2</b></td></tr>")
                .arg(porEscola ? QStringLiteral("Escola:<b>%1</b>").arg(Texto(Parametro(parametros, QStringLiteral("Escola"))))
                               : QStringLiteral("<b>TODAS AS ESCOLAS</b>"),
                     Texto(Parametro(parametros, QStringLiteral("Curso")))),
            QStringLiteral("<tr><td colspan=\"13\">&nbsp;</td></tr>"),
        };
        QString cabecalho1 = QStringLiteral("<tr><td rowspan=\"2\" width=\"28%\"%1><b>Estágio / Ciclo / Série</b></td>")
                                 .arg(cinza);
        QString cabecalho2 = QStringLiteral("<tr>");
        for (const QString& situacao : situacoes) {
            const QString titulo = situacao == ToStr(Valores(5)) ? situacao : situacao + QLatin1Char('S');
            cabecalho1 += QStringLiteral("<td colspan=\"2\" width=\"12%\" align=\"center\"%1><b>%2</b></td>")
                              .arg(cinza, Texto(titulo));
            cabecalho2 += QStringLiteral("<td align=\"center\"%1><b>Quantidade</b></td><td align=\"center\"%1><b>%</b>"
                                         "</td>")
                              .arg(cinza);
        }
        html << cabecalho1 + QStringLiteral("</tr>") << cabecalho2 + QStringLiteral("</tr>");
        // A count or a percentage reads whole: a narrow column never breaks
        // "0,00%" over two lines.
        for (const TLinhaSituacao& linha : linhas) {
            QString tr = QStringLiteral("<tr><td%1><b>%2</b></td>").arg(cinza, Texto(linha.Serie));
            for (int quantidade : linha.Quantidades)
                tr += QStringLiteral("<td align=\"center\" nowrap%1>%2</td><td align=\"center\" nowrap%3>%4</td>")
                          .arg(branca)
                          .arg(quantidade)
                          .arg(cinza, percentual(quantidade));
            html << tr + QStringLiteral("</tr>");
        }
        QString total = QStringLiteral("<tr><td%1><b>Total de Alunos</b></td>").arg(cinza);
        for (int i = 0; i < totais.size(); ++i)
            total += QStringLiteral("<td align=\"center\" nowrap%1><b>%2</b></td><td align=\"center\" nowrap%3><b>%4"
                                    "</b></td>")
                         .arg(branca)
                         .arg(totais[i])
                         .arg(cinza, i == 0 ? QStringLiteral("100%") : percentual(totais[i]));
        html << total + QStringLiteral("</tr>") << QStringLiteral("<tr><td colspan=\"13\">&nbsp;</td></tr>")
             << QStringLiteral("<tr><td colspan=\"13\" align=\"center\"><font face=\"Arial\" size=\"1\">%1</font></td>"
                               "</tr>")
                    .arg(DataHora())
             << QStringLiteral("</table>") << QStringLiteral("</div>");
        pagina.Titulo = QStringLiteral("Situação escolar alunos | Velkor +");
        pagina.Corpo = html.join(QLatin1Char('\n'));
        pagina.Log = QStringLiteral("VISUALIZAÇÃO DO RELATÓRIO QUANTITATIVO DA SITUAÇÃO ESCOLAR DOS ALUNOS");
        return true;
    });
}

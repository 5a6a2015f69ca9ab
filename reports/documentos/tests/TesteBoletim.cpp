// The report cards: the sheets of each format, the grade cells and result
// cells, the recovery columns, the fixed number of rows, the criteria and
// the chart block, built from cards given in memory (one whole page against
// its golden file); then a card read from a real database and printed
// through the documents the reports module installs.
#include "SuporteAlunos.h"

#include "ClsAbrirDocumento.h"
#include "ClsWin1252.h"
#include "PastaTeste.h"
#include "ReferenciaDocumentos.h"
#include "UntCaminhos.h"
#include "UntDocumentosAlunos.h"
#include "UntExcecoesRelatorios.h"
#include "UntImpressaoBoletim.h"
#include "UntLGCursos.h"
#include "UntLGEscolas.h"
#include "UntLGTurmas.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QUrl>

#include <gtest/gtest.h>

namespace {

using F = EnFormatosImpressaoBoletim::Valores;
using R = EnResultado::Valores;

// A document whose page can be read without printing it.
class TBoletimTeste : public TImpressaoBoletim {
public:
    using TImpressaoBoletim::TImpressaoBoletim;
    // Runs the two steps of a print and returns the HTML. A refusal raised by either step leaves
    // here as an exception, which is how the refusal test sees it.
    QString Pagina()
    {
        ValidarParametros();
        return MontarHtml();
    }
};

// A card of student `codigo` with `disciplinas` disciplines, two normal
// periods and `recuperacoes` recovery periods; the first discipline graded.
std::unique_ptr<TCartaoBoletim> Cartao(qint64 codigo, int disciplinas = 3, int recuperacoes = 1)
{
    auto c = std::make_unique<TCartaoBoletim>();
    c->CodigoAluno = codigo;
    // Any class but 0 will do for printing, since 0 stands for a student without a class. The
    // chart test expects this same 7 in the request it records.
    c->CodigoTurma = 7;
    c->NomeCurso = QStringLiteral("FUNDAMENTAL");
    c->NomeEscola = QStringLiteral("ESCOLA <CENTRAL>");
    c->AtoCriacao = QStringLiteral("DECRETO 1");
    c->NomeSerie = QStringLiteral("5º ANO");
    c->Ano = QStringLiteral("2026");
    c->NomeAluno = QStringLiteral("ALUNO %1").arg(codigo);
    c->Nascimento = TData(2015, 4, 3);
    c->NomeTurma = QStringLiteral("5A");
    c->Turno = QStringLiteral("MATUTINO");
    // With one decimal and a minimum of 6, the grade 5.500 below prints as 5,5 and counts as below
    // the average.
    c->CasasDecimais = 1;
    c->MinimoAprovacao = 6;
    c->DiasLetivos = 200;
    c->CargaHorariaTotal = 800;
    c->TotalFaltas = 4;
    c->ResultadoFinal = R::Aprovado;
    // Only these two results have a text of the course's own. Another result prints its standard
    // name, as REPROVADO and RETIDO do in the results test.
    c->Descricoes = {{R::Aprovado, QStringLiteral("APROVADO(A)")}, {R::Promovido, QStringLiteral("PROMOVIDO(A)")}};
    c->Criterios = QStringLiteral("Média 6 para aprovação.");
    c->AssinaturaI = {QStringLiteral("DIRETOR"), QStringLiteral("JOSÉ"), QStringLiteral("PORT. 1")};
    c->Periodos = {{1, 1, QStringLiteral("1º BIMESTRE"), EnTipoPeriodoLetivo::Normal},
                   {2, 2, QStringLiteral("2º BIMESTRE"), EnTipoPeriodoLetivo::Normal}};
    // Recovery periods follow the two normal ones without repeating their numbers: r = 1 gives 11
    // and 3, r = 2 gives 12 and 4. With 0 the card has no recovery period.
    for (int r = 1; r <= recuperacoes; ++r)
        c->Periodos.append({10 + r, 2 + r, QStringLiteral("RECUPERAÇÃO %1").arg(r), EnTipoPeriodoLetivo::Recuperacao});
    for (int d = 1; d <= disciplinas; ++d) {
        TInfoDisciplina info;
        info.CodigoDisciplina = d;
        // Two digits with a leading zero: DISC01, DISC02, up to DISC30. The shared prefix lets a
        // test count the printed disciplines apart from the blank rows.
        info.NomeDisciplina = QStringLiteral("DISC%1").arg(d, 2, 10, QLatin1Char('0'));
        info.TipoAvaliacao = EnTipoAvaliacao::AvalMedia;
        info.Resultado = R::Aprovado;
        c->Disciplinas.append(info);
    }
    // The card's single grade, discipline 1 in period 1, is below the minimum on purpose: with the
    // highlight on, each card has one NotaAbaixoMedia cell whatever its results.
    // UltimoPeriodoComNotas is not set here, so for the chart the card still counts as one without
    // grades until a test sets it.
    TInfoPeriodoLetivo nota;
    nota.CodigoDisciplina = 1;
    nota.CodigoPeriodoLetivo = 1;
    nota.TipoAvaliacao = EnTipoAvaliacao::AvalMedia;
    nota.MediaPeriodo = 6;
    nota.Nota = QStringLiteral("5.500");
    nota.Faltas = 2;
    nota.AulasDadas = 40;
    c->Notas.append(nota);
    return c;
}

// Gives the document a reader that builds a fresh card for each code asked, so a change made by
// `ajustar` never passes from one card to the next. `ajustar` itself is copied into the reader,
// but what it captures by reference must live until the page is built.
TImpressaoBoletim::TLeitorCartao Leitor(std::function<void(TCartaoBoletim&)> ajustar = {})
{
    return [ajustar](qint64 codigo) {
        auto c = Cartao(codigo);
        // Calling an empty std::function throws, so without an adjustment the card is returned as
        // built.
        if (ajustar)
            ajustar(*c);
        return c;
    };
}

// The codes 1 to `quantidade`, in order, as the grid would give them; 0 gives an empty list.
QList<qint64> Codigos(int quantidade)
{
    QList<qint64> codigos;
    for (int i = 1; i <= quantidade; ++i)
        codigos << i;
    return codigos;
}

}  // namespace

// The sheets are the students divided by the cards a sheet holds, rounded up: 3 students in twos
// take 2 sheets, and 5 in fours also take 2, the last one partly filled.
TEST(Boletim, FolhasDeCadaFormatoComQuebraSoEntreFolhas)
{
    const struct {
        F Formato;
        int Alunos;
        int Folhas;
        const char* Folha;
    } casos[] = {
        {F::DoisPorPagina, 3, 2, "PaginaFixaRetrato"},
        {F::QuatroPorPaginaPaisagem, 5, 2, "PaginaFixaPaisagem"},
        {F::UmPorPagina, 2, 2, "PaginaFixaRetrato"},
        {F::UmPorPaginaComGrafico, 1, 1, "PaginaFixaRetrato"},
    };
    for (const auto& c : casos) {
        // Student code 0 makes the document take its students from the list; the other tests pass
        // one code and an empty list instead.
        TBoletimTeste boletim(c.Formato, 0, Codigos(c.Alunos), true, Leitor());
        const QString pagina = boletim.Pagina();
        EXPECT_EQ(boletim.Folhas(), c.Folhas) << int(c.Formato);
        EXPECT_EQ(pagina.count(QStringLiteral("<div id=\"%1\">").arg(QLatin1String(c.Folha))), c.Folhas) << int(c.Formato);
        // Breaks stand between sheets only, so the count is one less than the sheets and a single
        // sheet has none. A break after the last sheet would also spoil the ending checked below.
        EXPECT_EQ(pagina.count(QStringLiteral("<div id=\"QuebraPagina\"></div>")), c.Folhas - 1) << int(c.Formato);
        // The text stops before the closing tag because the course's name follows the title on the
        // same line.
        EXPECT_EQ(pagina.count(QStringLiteral("<div class=\"Titulo\">BOLETIM ESCOLAR")), c.Alunos) << int(c.Formato);
        EXPECT_TRUE(pagina.endsWith(QStringLiteral("</div>\r\n</body>\r\n</html>"))) << int(c.Formato);
        EXPECT_TRUE(pagina.contains(QLatin1String(c.Formato == F::QuatroPorPaginaPaisagem ? "BoletimPaisagem.css"
                                                                                           : "BoletimRetrato.css")));
    }
}

// The evaluation type picks which text is printed: the grade for an average, the concept for a
// concept, so a 9 under AvalConceito leaves the cell blank. In either text -1 means nothing
// entered. A grade of -2 prints a dash, also when written -2.000, and is not highlighted although
// it is below 6.
TEST(Boletim, CelulaDeNotaPorTipoCasasDecimaisEDestaque)
{
    const struct {
        const char* Texto;
        const char* Conceito;
        int Decimais;
        EnTipoAvaliacao::Valores Avaliacao;
        bool Destacar;
        const char* Celula;
    } casos[] = {
        {"-2", "-1", 1, EnTipoAvaliacao::AvalMedia, true, "<td class=\"Nota\">-</td>"},
        {"-2.000", "-1", 1, EnTipoAvaliacao::AvalMedia, true, "<td class=\"Nota\">-</td>"},
        {"-1", "-1", 1, EnTipoAvaliacao::AvalMedia, true, "<td class=\"Nota\">&nbsp;</td>"},
        {"7.5", "-1", 1, EnTipoAvaliacao::AvalMedia, true, "<td class=\"Nota\">7,5</td>"},
        {"8", "-1", 2, EnTipoAvaliacao::AvalMedia, true, "<td class=\"Nota\">8,00</td>"},
        {"5.500", "-1", 1, EnTipoAvaliacao::AvalMedia, true, "<td class=\"NotaAbaixoMedia\">5,5</td>"},
        {"5.500", "-1", 1, EnTipoAvaliacao::AvalMedia, false, "<td class=\"Nota\">5,5</td>"},
        {"-1", "B <bom>", 1, EnTipoAvaliacao::AvalConceito, true, "<td class=\"Nota\">B &lt;bom&gt;</td>"},
        {"9", "-1", 1, EnTipoAvaliacao::AvalConceito, true, "<td class=\"Nota\">&nbsp;</td>"},
    };
    for (const auto& c : casos) {
        // The reader can be empty because CelulaNota works from its arguments and the highlight
        // setting, with no card read.
        const TImpressaoBoletim boletim(F::DoisPorPagina, 1, {}, c.Destacar, {});
        EXPECT_EQ(boletim.CelulaNota(QString::fromUtf8(c.Texto), QString::fromUtf8(c.Conceito), c.Decimais, 6,
                                     c.Avaliacao),
                  QString::fromUtf8(c.Celula))
            << c.Texto << " " << c.Conceito;
    }
}

TEST(Boletim, ColunasDeRecuperacaoLinhasFixasEResultados)
{
    for (const auto& [recuperacoes, cabecalhos] :
         {std::pair{0, QStringList{}}, std::pair{1, QStringList{"Recuperação"}},
          std::pair{2, QStringList{"1ª Recuperação", "2ª Recuperação"}}}) {
        // A structured binding cannot be captured by name in C++17, so its value is copied into a
        // new capture of the same name.
        TBoletimTeste boletim(F::DoisPorPagina, 1, {}, true, [recuperacoes = recuperacoes](qint64 codigo) {
            return Cartao(codigo, 3, recuperacoes);
        });
        const QString pagina = boletim.Pagina();
        QStringList achados;
        // The free part before the word accepts both the plain heading and the numbered ones, so
        // the list compared also proves the order and that no further recovery column was printed.
        static const QRegularExpression re(QStringLiteral("<span class=\"Media\">([^<]*Recuperação)</span>"));
        for (auto it = re.globalMatch(pagina); it.hasNext();)
            achados << it.next().captured(1);
        EXPECT_EQ(achados, cabecalhos) << recuperacoes;
    }

    // 30 disciplines: the first 24 (format 0) or 14; 5: the rest blank.
    const struct {
        // Printed and blank rows add up to the format's fixed number: 5 + 19 = 24 for one card a
        // page, 5 + 9 = 14 for the others. Disciplines beyond that number are cut, and then no
        // blank row is left.
        F Formato;
        int Disciplinas;
        int Impressas;
        int EmBranco;
    } linhas[] = {{F::UmPorPagina, 30, 24, 0}, {F::DoisPorPagina, 30, 14, 0}, {F::UmPorPagina, 5, 5, 19},
                  {F::QuatroPorPaginaPaisagem, 5, 5, 9}};
    for (const auto& l : linhas) {
        TBoletimTeste boletim(l.Formato, 1, {}, true,
                              [&l](qint64 codigo) { return Cartao(codigo, l.Disciplinas); });
        const QString pagina = boletim.Pagina();
        // The open prefix matches any discipline's row, while the blank rows are matched whole on
        // the next line.
        EXPECT_EQ(pagina.count(QStringLiteral("<td class=\"Disciplina\">DISC")), l.Impressas) << l.Disciplinas;
        EXPECT_EQ(pagina.count(QStringLiteral("<td class=\"Disciplina\">&nbsp;</td>")), l.EmBranco) << l.Disciplinas;
    }

    // A final result that ends the year wins over the disciplines' own; a
    // discipline still being studied has an empty result cell; the bad
    // results are red only with the highlight on.
    const struct {
        R Final;
        R Disciplina;
        bool Destacar;
        const char* Celula;
    } resultados[] = {
        {R::Promovido, R::Reprovado, true, "<td class=\"Resultado\">PROMOVIDO(A)</td>"},
        {R::Cursando, R::Cursando, true, "<td class=\"Resultado\">&nbsp;</td>"},
        {R::Aprovado, R::Reprovado, true, "<td class=\"ResultadoRuim\">REPROVADO</td>"},
        {R::Aprovado, R::Reprovado, false, "<td class=\"Resultado\">REPROVADO</td>"},
        {R::Retido, R::Aprovado, true, "<td class=\"ResultadoRuim\">RETIDO</td>"},
    };
    for (const auto& r : resultados) {
        TBoletimTeste boletim(F::UmPorPagina, 1, {}, r.Destacar, Leitor([&r](TCartaoBoletim& c) {
                                  c.ResultadoFinal = r.Final;
                                  for (TInfoDisciplina& d : c.Disciplinas)
                                      d.Resultado = r.Disciplina;
                              }));
        const QString pagina = boletim.Pagina();
        // Three is the number of disciplines Cartao gives by default: each row must show the
        // expected result cell.
        EXPECT_EQ(pagina.count(QString::fromUtf8(r.Celula)), 3) << r.Celula;
        // With the highlight on this holds even for good results, because the 5.500 grade is
        // always marked. With it off, neither class may appear anywhere on the page.
        EXPECT_EQ(pagina.contains(QStringLiteral("ResultadoRuim")) || pagina.contains(QStringLiteral("NotaAbaixoMedia")),
                  r.Destacar)
            << r.Celula;
    }
}

TEST(Boletim, CriteriosEmNoveLinhasQuebradasEmCemBlocosExtrasForaDoFormatoQuatro)
{
    QStringList linhas;
    for (int i = 1; i <= 12; ++i)
        linhas << QStringLiteral("linha %1").arg(i);
    // The first line is 90 + 1 + 59 = 150 characters, over the limit of 100, so it must break at
    // its only space.
    linhas[0] = QString(90, QLatin1Char('a')) + QLatin1Char(' ') + QString(59, QLatin1Char('b'));
    const QString criterios = linhas.join(QLatin1Char('\n'));
    TBoletimTeste boletim(F::UmPorPagina, 1, {}, true, Leitor([&](TCartaoBoletim& c) { c.Criterios = criterios; }));
    const QString pagina = boletim.Pagina();
    const qsizetype inicio = pagina.indexOf(QStringLiteral("<h1>Critérios de avaliação:</h1>\r\n  <p>\r\n"));
    ASSERT_GE(inicio, 0);
    // Cuts the block at its closing tag; the first two pieces of the split, the heading and the
    // opening tag, are then dropped so that index 0 is the first printed line.
    const QString bloco = pagina.mid(inicio).section(QStringLiteral("</p>"), 0, 0);
    const QStringList impressas = bloco.split(QStringLiteral("\r\n")).mid(2);
    ASSERT_EQ(impressas.size(), 10) << bloco.toStdString();  // nine lines and the closing break
    EXPECT_EQ(impressas[0], QString(90, QLatin1Char('a')) + QStringLiteral("<br>"));
    EXPECT_EQ(impressas[1], QString(59, QLatin1Char('b')) + QStringLiteral("<br>"));
    // The broken first line takes two of the nine places, leaving seven for "linha 2" to "linha
    // 8"; "linha 9" to "linha 12" are not printed.
    EXPECT_EQ(impressas[8], QStringLiteral("linha 8<br>"));

    TBoletimTeste paisagem(F::QuatroPorPaginaPaisagem, 1, {}, true, Leitor());
    const QString quatro = paisagem.Pagina();
    // Each name is also looked for in the one-card page above, so its absence here cannot come
    // from a misspelt name.
    for (const char* bloco : {"AssinaturaPai", "Criterios", "AssinaturaEscola"}) {
        EXPECT_FALSE(quatro.contains(QLatin1String(bloco))) << bloco;
        EXPECT_TRUE(pagina.contains(QLatin1String(bloco))) << bloco;
    }
}

TEST(Boletim, RecusasSemAlunosESemTurma)
{
    TBoletimTeste semAlunos(F::DoisPorPagina, 0, {}, true, Leitor());
    EXPECT_THROW(semAlunos.Pagina(), TurmaSemAlunosException);
    // The card is read and then found to have no class, so this refusal depends on the reader's
    // answer and not on the student code.
    TBoletimTeste semTurma(F::DoisPorPagina, 5, {}, true, Leitor([](TCartaoBoletim& c) { c.CodigoTurma = 0; }));
    EXPECT_THROW(semTurma.Pagina(), AlunoNaoMatriculadoException);
    // The grid's students, each with a class, print.
    TBoletimTeste lista(F::DoisPorPagina, 0, Codigos(2), true, Leitor());
    EXPECT_NO_THROW(lista.Pagina());
}

namespace {

// Stands in for the chart drawer. It notes each request as three numbers in a row (student, class,
// period), even when told not to draw, and then answers with a null image.
class TGraficoFalso : public IGraficoBoletim {
public:
    QList<qint64> Pedidos;
    bool Desenha = true;
    QImage Grafico(qint64 codigoAluno, int codigoTurma, int codigoPeriodo) override
    {
        Pedidos << codigoAluno << codigoTurma << codigoPeriodo;
        if (!Desenha)
            return {};
        // A small, unusual size, so that the file read back can be recognised by its size; JPEG is
        // lossy, so colours would not compare exactly.
        QImage imagem(70, 41, QImage::Format_RGB32);
        imagem.fill(Qt::blue);
        return imagem;
    }
};

}  // namespace

TEST(Boletim, BlocoDoGraficoVazioSemNotasOuSemGraficoEImagemGravada)
{
    TPastaTeste pasta;
    QDir(pasta.Caminho(QString())).mkpath(QStringLiteral("temp"));
    const QString vazio = QStringLiteral("<div class=\"Grafico\">\r\n  <div class=\"Titulo\">GRÁFICO COMPARATIVO DO "
                                         "DESEMPENHO DO ALUNO EM RELAÇÃO À TURMA</div>\r\n  <div class=\"ImagemGrafico\">"
                                         "</div>\r\n</div>");
    // No chart installed: the empty block, whatever the grades.
    TBoletimTeste semGrafico(F::UmPorPaginaComGrafico, 3, {}, true,
                             Leitor([](TCartaoBoletim& c) { c.UltimoPeriodoComNotas = 2; }));
    // Must come before the fake is installed, since the installed chart is shared by all
    // documents.
    EXPECT_TRUE(semGrafico.Pagina().contains(vazio));

    auto grafico = std::make_shared<TGraficoFalso>();
    // The test keeps its own pointer to the fake, to read its requests and switch its drawing off
    // later.
    GraficoBoletim::Instalar(grafico);
    TBoletimTeste semNotas(F::UmPorPaginaComGrafico, 3, {}, true, Leitor());
    EXPECT_TRUE(semNotas.Pagina().contains(vazio));
    EXPECT_TRUE(grafico->Pedidos.isEmpty()) << "no chart is drawn for a student without grades";

    TBoletimTeste comNotas(F::UmPorPaginaComGrafico, 3, {}, true,
                           Leitor([](TCartaoBoletim& c) { c.UltimoPeriodoComNotas = 2; }));
    const QString pagina = comNotas.Pagina();
    // The picture is written beside the exported page and named after the student's code, which is
    // why the page can name it without a folder.
    const QString imagem = QDir(QFileInfo(CaminhoExportFile()).absolutePath()).filePath(QStringLiteral("3.jpg"));
    EXPECT_TRUE(pagina.contains(QStringLiteral("<div class=\"ImagemGrafico\"><img src=\"3.jpg\"></div>")));
    EXPECT_EQ(QImage(imagem).size(), QSize(70, 41));
    // Student 3, the class 7 set by Cartao and the last period with grades, 2. Three numbers also
    // mean a single request.
    EXPECT_EQ(grafico->Pedidos, (QList<qint64>{3, 7, 2}));

    // A chart that cannot be drawn: no block at all; other formats: none.
    grafico->Desenha = false;
    TBoletimTeste naoDesenhado(F::UmPorPaginaComGrafico, 3, {}, true,
                               Leitor([](TCartaoBoletim& c) { c.UltimoPeriodoComNotas = 2; }));
    // The quotes matter: they keep the search from matching the inner ImagemGrafico class.
    EXPECT_FALSE(naoDesenhado.Pagina().contains(QStringLiteral("class=\"Grafico\"")));
    TBoletimTeste dois(F::DoisPorPagina, 3, {}, true, Leitor([](TCartaoBoletim& c) { c.UltimoPeriodoComNotas = 2; }));
    EXPECT_FALSE(dois.Pagina().contains(QStringLiteral("class=\"Grafico\"")));
    // Takes the fake out again, so that tests run later in the same process do not find it
    // installed.
    GraficoBoletim::Instalar({});
}

TEST(Boletim, PaginaDeTresAlunosEmDoisPorFolhaIgualAReferencia)
{
    // Three cards in twos cover both a full sheet and a half-filled one, with the break between
    // them, in a single comparison.
    TBoletimTeste boletim(F::DoisPorPagina, 0, Codigos(3), true, Leitor());
    CompararComReferencia(QStringLiteral("boletim_dois_por_folha.htm"), boletim.Pagina());
}

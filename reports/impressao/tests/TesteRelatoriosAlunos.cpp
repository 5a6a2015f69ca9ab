// The students-below-the-average and school-situation reports, read back
// from the export file they write from a real database.
#include "AjudaTestes.h"
#include "BancoTeste.h"
#include "ClsAbrirDocumento.h"
#include "DialogosTeste.h"
#include "DocumentoAbertoTeste.h"
#include "JanelasTeste.h"
#include "PaginaTeste.h"
#include "SuporteRelatorios.h"
#include "UntCaminhos.h"
#include "UntLGImpressaoRelatorios.h"
#include "UntUIVisualizadorDocumento.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QRegularExpression>
#include <QSize>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextLayout>
#include <QUrl>

#include <functional>

#include <gtest/gtest.h>

namespace {

// The next page printed opens in the program's own document window (the
// desktop has no program for pages); `conferir` reads its laid-out page at
// the window's size, at a 1366-pixel screen's and in a window a user made
// narrower than the page, then as "Imprimir" and "Salvar como PDF" lay it
// out: on an A4 sheet's width inside its 2 cm margins. The window is closed.
void LerNaJanelaDoDocumento(const std::function<void()>& imprimir, const std::function<void(QTextBrowser*)>& conferir)
{
    AbridorDocumentos::Definir([](const QUrl&) { return false; });
    imprimir();
    const QList<TUIVisualizadorDocumento*> janelas = DocumentoAberto::Janelas();
    ASSERT_EQ(janelas.size(), 1) << Mensagens().join('|').toStdString();
    auto* pagina = Controle<QTextBrowser>(janelas.first(), "TxtDocumento");
    for (const QSize tamanho : {janelas.first()->size(), QSize(1366, 768 - 70), QSize(640, 360)}) {
        SCOPED_TRACE(QStringLiteral("%1 x %2").arg(tamanho.width()).arg(tamanho.height()).toStdString());
        janelas.first()->resize(tamanho);
        QApplication::processEvents();
        pagina->document()->documentLayout()->documentSize();
        conferir(pagina);
    }
    {
        SCOPED_TRACE("A4 sheet");
        QTextBrowser folha;
        folha.setDocument(pagina->document()->clone(&folha));
        // 210 mm less 2 × 20 mm at 96 dots an inch.
        folha.setLineWrapMode(QTextEdit::FixedPixelWidth);
        folha.setLineWrapColumnOrWidth(int(170 / 25.4 * 96));
        folha.resize(1366, 700);
        folha.show();
        QApplication::processEvents();
        folha.document()->documentLayout()->documentSize();
        conferir(&folha);
    }
    qDeleteAll(janelas);
}

// A school with a class of the first series: ANA is below the average in
// MATEMÁTICA (5.000 in the 1st period; 6.000, the average, in the 2nd; exempt
// in the 3rd), BRUNO in PORTUGUÊS (4.500 in the 1st, a concept in the 4th,
// evaluated by concept), CAIO nowhere.
class AbaixoMedia : public TesteRelatorios {
protected:
    void SetUp() override
    {
        TesteRelatorios::SetUp();
        m_escola = CriarEscola(QStringLiteral("ESCOLA <A&B>"));
        m_curso = CriarCurso(QStringLiteral("FUNDAMENTAL"));
        m_serie = CriarSerie(m_curso, QStringLiteral("1º ANO"), 1, &m_periodos);
        ::Executar(QStringLiteral("UPDATE TABPERIODOSLETIVOS SET AVALIACAO = 'CONCEITO', MEDIA = NULL WHERE "
                                            "CODIGOPERIODOLETIVO = :P"),
                             {{QStringLiteral("P"), m_periodos[3]}});
        m_mat = CriarDisciplina(m_serie, QStringLiteral("MATEMÁTICA"), 1);
        m_por = CriarDisciplina(m_serie, QStringLiteral("PORTUGUÊS"), 2);
        m_turma = CriarTurma(m_escola, m_serie, QStringLiteral("1º A"), {m_mat, m_por});
        const qint64 ana = CriarAluno(QStringLiteral("ANA"), m_turma, 1);
        const qint64 bruno = CriarAluno(QStringLiteral("BRUNO"), m_turma, 2);
        const qint64 caio = CriarAluno(QStringLiteral("CAIO"), m_turma, 3);
        InserirNota(ana, m_periodos[0], m_mat, QStringLiteral("5.000"));
        InserirNota(ana, m_periodos[1], m_mat, QStringLiteral("6.000"));
        InserirNota(ana, m_periodos[2], m_mat, QStringLiteral("-2.000"));
        InserirNota(ana, m_periodos[0], m_por, QStringLiteral("8.000"));
        InserirNota(bruno, m_periodos[0], m_por, QStringLiteral("4.500"));
        const int conceito = ::Executar(QStringLiteral("INSERT INTO TABCONCEITO (CODIGOCURSO, CONCEITO, "
                                                                 "DESCRICAO) VALUES (:C, 'B', 'BOM') RETURNING "
                                                                 "CODIGOCONCEITO"),
                                                  {{QStringLiteral("C"), m_curso}})
                                 .toInt();
        InserirNota(bruno, m_periodos[3], m_por, QVariant(), QVariant(), conceito);
        InserirNota(caio, m_periodos[0], m_mat, QStringLiteral("9.000"));
    }
    QStringList Todas() const
    {
        return {QStringLiteral("FiltroEscola=false"), QStringLiteral("FiltroTurma=false"),
                QStringLiteral("FiltroTodasTurmas=true"), QStringLiteral("CursoPorTodasTurmas=FUNDAMENTAL"),
                QStringLiteral("AnoLetivo=2026")};
    }
    int m_escola = 0, m_curso = 0, m_serie = 0, m_mat = 0, m_por = 0, m_turma = 0;
    QList<int> m_periodos;
};

}  // namespace

TEST_F(AbaixoMedia, VermelhoSoAbaixoDaMediaIconeNoRestoEFundoCinzaAlternado)
{
    TLGImpressaoRelatorios::ImprimirAlunosAbaixoMedia(m_curso, Todas());
    ASSERT_EQ(m_abertos.size(), 1) << Mensagens().join('|').toStdString();
    const QString pagina = Pagina();
    // Periods of type NORMAL only, their names cut to six letters.
    EXPECT_TRUE(pagina.contains(U8(">1º BIM<"))) << "the period heading";
    EXPECT_FALSE(pagina.contains(U8(">RECUPE<"))) << "a recovery period has no column";
    // ANA: 5,0 red; the average itself, and the exempt grade, done; no
    // grade, an empty cell. PORTUGUÊS is not below for her: no row.
    EXPECT_EQ(Celulas(pagina, QStringLiteral("ANA")).mid(1),
              QStringList({QStringLiteral("ANA"), U8("MATEMÁTICA"), QStringLiteral("5,0"), QStringLiteral("[ok]"),
                           QStringLiteral("[ok]"), QString()}));
    EXPECT_TRUE(pagina.contains(QStringLiteral("<font color=\"#FF0000\">5,0</font>")));
    EXPECT_FALSE(pagina.contains(QStringLiteral(">8,0<")));
    // BRUNO: the concept reads as done; the second student of the class is grey.
    const QStringList bruno = Celulas(pagina, QStringLiteral("BRUNO"));
    EXPECT_EQ(bruno.mid(1), QStringList({QStringLiteral("BRUNO"), U8("PORTUGUÊS"), QStringLiteral("4,5"), QString(),
                                         QString(), QStringLiteral("[ok]")}));
    const qsizetype inicioBruno = pagina.indexOf(QStringLiteral(">BRUNO<"));
    EXPECT_TRUE(pagina.mid(pagina.lastIndexOf(QStringLiteral("<tr>"), inicioBruno), 200).contains("#E0E0E0"));
    EXPECT_FALSE(pagina.mid(pagina.lastIndexOf(QStringLiteral("<tr>"), pagina.indexOf(">ANA<")), 200).contains("#E0E0E0"));
    EXPECT_FALSE(pagina.contains(QStringLiteral(">CAIO<")));
    EXPECT_TRUE(pagina.contains(QStringLiteral("ESCOLA &lt;A&amp;B&gt;"))) << "names are text";
    EXPECT_TRUE(pagina.contains(QStringLiteral("Total de Turmas do Relatório: <b>1</b>")));
    EXPECT_TRUE(pagina.contains(QStringLiteral("Total de Alunos do Relatório: <b>2</b>")));
    EXPECT_FALSE(pagina.contains(QStringLiteral("NovaPagina"))) << "no page-break style in this report";
    EXPECT_EQ(UltimaLinhaLog(), U8("IMPRESSÃO DO RELATÓRIO DE ALUNOS ABAIXO DA MÉDIA"));
    CompararComReferencia(QStringLiteral("AlunosAbaixoMedia.htm"));
    ImagensEntregues(pagina);
    EXPECT_TRUE(PaginaCompleta(CaminhoExportFile()));
}

// A student whose class it still is but who left it (transferred out of
// the network) is listed with his grades, named with how he left.
TEST_F(AbaixoMedia, TransferidoParaForaDaRedeDizQueSaiu)
{
    const qint64 davi = CriarAluno(QStringLiteral("DAVI"), m_turma, 4, QStringLiteral("TRANSFERIDO"));
    Vincular(davi, m_turma, 4, QStringLiteral("TRANSFERIDO"));
    InserirNota(davi, m_periodos[0], m_mat, QStringLiteral("3.000"));
    TLGImpressaoRelatorios::ImprimirAlunosAbaixoMedia(m_curso, Todas());
    const QString pagina = Pagina();
    EXPECT_EQ(Celulas(pagina, QStringLiteral("DAVI - ")).mid(1),
              QStringList({QStringLiteral("DAVI - (TRANSFERIDO)"), U8("MATEMÁTICA"), QStringLiteral("3,0"), QString(),
                           QString(), QString()}));
    EXPECT_EQ(Celulas(pagina, QStringLiteral("ANA")).value(1), QStringLiteral("ANA")) << "a student of the class";
}

// Read in the document window, a student's code and name are two words: the
// code, right-aligned in its cell, ends at least a blank's width before the
// name starts in the next ("1 ANA", not "1ANA").
TEST_F(AbaixoMedia, CodigoENomeDoAlunoSeparadosNaJanelaDoDocumento)
{
    LerNaJanelaDoDocumento(
        [this] { TLGImpressaoRelatorios::ImprimirAlunosAbaixoMedia(m_curso, Todas()); },
        [](QTextBrowser* janela) {
            int pares = 0;
            for (QTextBlock bloco = janela->document()->begin(); bloco.isValid(); bloco = bloco.next()) {
                const QTextBlock nome = bloco.next();
                if (!nome.isValid() || (nome.text() != QLatin1String("ANA") && nome.text() != QLatin1String("BRUNO")))
                    continue;
                SCOPED_TRACE(nome.text().toStdString());
                // Where the code ends and the name starts, as the window
                // draws them.
                QTextCursor fimCodigo(bloco);
                fimCodigo.movePosition(QTextCursor::EndOfBlock);
                const QTextCursor inicioNome(nome);
                const int distancia = janela->cursorRect(inicioNome).left() - janela->cursorRect(fimCodigo).left();
                const double branco = QFontMetricsF(nome.charFormat().font()).horizontalAdvance(QLatin1Char(' '));
                EXPECT_GE(distancia, branco) << bloco.text().toStdString() << "|" << nome.text().toStdString();
                ++pares;
            }
            EXPECT_EQ(pares, 2);
        });
}

TEST_F(AbaixoMedia, CadaEscopoFiltraPelosNomesEDizQuandoNaoHaNada)
{
    const struct {
        QStringList Parametros;
        bool Imprime;
        const char* Mensagem;
    } casos[] = {
        {{"FiltroEscola=true", "EscolaPorEscola=ESCOLA <A&B>", "CursoPorEscola=FUNDAMENTAL"}, true, ""},
        {{"FiltroEscola=true", "EscolaPorEscola=OUTRA", "CursoPorEscola=FUNDAMENTAL"},
         false,
         "Não existem alunos com notas abaixo da média na escola 'OUTRA' no curso selecionado."},
        {{"FiltroTurma=true", "EscolaPorTurma=ESCOLA <A&B>", "CursoPorTurma=FUNDAMENTAL", "Serie=1º ANO", "Turma=1º A"},
         true,
         ""},
        {{"FiltroTurma=true", "EscolaPorTurma=ESCOLA <A&B>", "CursoPorTurma=FUNDAMENTAL", "Serie=1º ANO", "Turma=1º B"},
         false,
         "Não existem alunos com notas abaixo na turma '1º B' da escola 'ESCOLA <A&B>'."},
        {{"FiltroTodasTurmas=true", "CursoPorTodasTurmas=MÉDIO"},
         false,
         "Não existem alunos com notas abaixo da média no curso 'MÉDIO'. "},
        // Names compare whatever the case of the parameter's name.
        {{"filtrotodasturmas=true", "CURSOPORTODASTURMAS=FUNDAMENTAL"}, true, ""},
    };
    for (const auto& c : casos) {
        Dialogos::LimparExibidos();
        m_abertos.clear();
        QFile::remove(CaminhoExportFile());
        TLGImpressaoRelatorios::ImprimirAlunosAbaixoMedia(m_curso, c.Parametros);
        EXPECT_EQ(m_abertos.size(), c.Imprime ? 1 : 0) << c.Parametros.join('|').toStdString();
        EXPECT_EQ(QFile::exists(CaminhoExportFile()), c.Imprime);
        EXPECT_EQ(Mensagens(), c.Imprime ? QStringList() : QStringList(U8(c.Mensagem)));
    }
}

TEST_F(AbaixoMedia, SerieSemPeriodoNormalMostraOErroSemDividirPorZero)
{
    const int serie = CriarSerie(m_curso, QStringLiteral("2º ANO"), 2, nullptr, QStringLiteral("MÉDIA"), 0);
    const int disciplina = CriarDisciplina(serie, QStringLiteral("CIÊNCIAS"), 1);
    const int turma = CriarTurma(m_escola, serie, QStringLiteral("2º A"), {disciplina});
    const int recuperacao =
        ::Valor(QStringLiteral("SELECT CODIGOPERIODOLETIVO FROM TABPERIODOSLETIVOS WHERE CODIGOSERIE = :S"),
                          {{QStringLiteral("S"), serie}})
            .toInt();
    InserirNota(CriarAluno(QStringLiteral("DANI"), turma), recuperacao, disciplina, QStringLiteral("3.000"));
    const QString log = UltimaLinhaLog();
    TLGImpressaoRelatorios::ImprimirAlunosAbaixoMedia(m_curso, Todas());
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_TRUE(Mensagens()[0].startsWith(U8("Ocorreu um erro inesperado ao tentar gerar o relatório.")));
    EXPECT_TRUE(Mensagens()[0].contains(QStringLiteral("NORMAL")));
    EXPECT_EQ(m_abertos.size(), 0);
    EXPECT_FALSE(QFile::exists(CaminhoExportFile()));
    EXPECT_EQ(UltimaLinhaLog(), log);
}

namespace {

// Series 1º ANO, 2º ANO, 1º ANO again and 3º ANO (no student). School A:
// 1º ANO CURSANDO, TRANSFERIDO, APROVADO; the second 1º ANO EVADIDO;
// 2º ANO FALECIDO. School B: 2º ANO DESISTENTE.
class Situacao : public TesteRelatorios {
protected:
    void SetUp() override
    {
        TesteRelatorios::SetUp();
        m_curso = CriarCurso(QStringLiteral("FUNDAMENTAL"));
        const int primeiro = CriarSerie(m_curso, QStringLiteral("1º ANO"), 1);
        const int segundo = CriarSerie(m_curso, QStringLiteral("2º ANO"), 2);
        const int homonima = CriarSerie(m_curso, QStringLiteral("1º ANO"), 3);
        CriarSerie(m_curso, QStringLiteral("3º ANO"), 4);
        m_escolaA = CriarEscola(QStringLiteral("ESCOLA A"));
        const int escolaB = CriarEscola(QStringLiteral("ESCOLA B"));
        const int a1 = CriarTurma(m_escolaA, primeiro, QStringLiteral("1A"), {});
        for (const char* resultado : {"CURSANDO", "TRANSFERIDO", "APROVADO"})
            CriarAluno(QStringLiteral("X"), a1, 1, QString::fromUtf8(resultado));
        CriarAluno(QStringLiteral("Y"), CriarTurma(m_escolaA, homonima, QStringLiteral("1H"), {}), 1,
                   QStringLiteral("EVADIDO"));
        CriarAluno(QStringLiteral("Z"), CriarTurma(m_escolaA, segundo, QStringLiteral("2A"), {}), 1,
                   QStringLiteral("FALECIDO"));
        CriarAluno(QStringLiteral("W"), CriarTurma(escolaB, segundo, QStringLiteral("2B"), {}), 1,
                   QStringLiteral("DESISTENTE"));
    }
    int m_curso = 0, m_escolaA = 0;
};

}  // namespace

TEST_F(Situacao, PercentuaisSobreOTotalMatriculadoESerieHomonimaNaPrimeiraLinha)
{
    TLGImpressaoRelatorios::ImprimirSituacaoAlunos(
        m_escolaA, m_curso, {QStringLiteral("FiltroEscola=true"), QStringLiteral("Escola=ESCOLA A"), U8("Curso=FUNDAMENTAL")});
    ASSERT_EQ(m_abertos.size(), 1) << Mensagens().join('|').toStdString();
    const QString pagina = Pagina();
    // Columns: enrolled, TRANSFERIDO, EVADIDO, DESISTENTE, FALECIDO, CURSANDO,
    // each a count and its share of the 5 enrolled.
    EXPECT_EQ(Celulas(pagina, U8("1º ANO")),
              QStringList({U8("1º ANO"), "4", "80,00%", "1", "20,00%", "1", "20,00%", "0", "0,00%", "0", "0,00%", "1",
                           "20,00%"}));
    EXPECT_EQ(Celulas(pagina, U8("2º ANO")),
              QStringList({U8("2º ANO"), "1", "20,00%", "0", "0,00%", "0", "0,00%", "0", "0,00%", "1", "20,00%", "0",
                           "0,00%"}));
    EXPECT_EQ(Celulas(pagina, U8("3º ANO")).mid(1, 2), QStringList({"0", "0,00%"}));
    EXPECT_EQ(pagina.count(U8(">1º ANO<")), 2) << "the homonymous series keeps its own row, with zeros";
    EXPECT_EQ(Celulas(pagina, QStringLiteral("Total de Alunos")),
              QStringList({"Total de Alunos", "5", "100%", "1", "20,00%", "1", "20,00%", "0", "0,00%", "1", "20,00%",
                           "1", "20,00%"}));
    for (const char* titulo : {">MATRICULADOS<", ">TRANSFERIDOS<", ">EVADIDOS<", ">DESISTENTES<", ">FALECIDOS<",
                               ">CURSANDO<"})
        EXPECT_TRUE(pagina.contains(QString::fromUtf8(titulo))) << titulo;
    EXPECT_TRUE(pagina.contains(QStringLiteral("Escola:<b>ESCOLA A</b>")));
    EXPECT_EQ(UltimaLinhaLog(), U8("VISUALIZAÇÃO DO RELATÓRIO QUANTITATIVO DA SITUAÇÃO ESCOLAR DOS ALUNOS"));
    CompararComReferencia(QStringLiteral("SituacaoAlunos.htm"));
}

// Every count and percentage of the table is on one line: its cell tells a
// browser not to break "0,00%" in a narrow column, and read in the document
// window and on its printed sheet none is broken.
TEST_F(Situacao, QuantidadesEPercentuaisInteirosNaJanelaDoDocumento)
{
    LerNaJanelaDoDocumento(
        [this] {
            TLGImpressaoRelatorios::ImprimirSituacaoAlunos(m_escolaA, m_curso,
                                                           {QStringLiteral("FiltroEscola=true"),
                                                            QStringLiteral("Escola=ESCOLA A"),
                                                            U8("Curso=FUNDAMENTAL")});
        },
        [](QTextBrowser* janela) {
            QTextDocument* pagina = janela->document();
            static const QRegularExpression valor(QStringLiteral("^\\d+(,\\d\\d)?%?$"));
            int valores = 0;
            QStringList partidos;
            for (QTextBlock bloco = pagina->begin(); bloco.isValid(); bloco = bloco.next()) {
                if (!valor.match(bloco.text()).hasMatch() || !bloco.layout())
                    continue;
                ++valores;
                if (bloco.layout()->lineCount() > 1)
                    partidos << bloco.text();
            }
            EXPECT_EQ(valores, 4 * 12 + 12) << "four series and the totals, six counts and percentages each";
            EXPECT_TRUE(partidos.isEmpty()) << partidos.join(QLatin1Char(' ')).toStdString();
        });
    static const QRegularExpression semQuebra(
        QStringLiteral("<td[^>]*\\bnowrap\\b[^>]*>(<b>)?\\d+(,\\d\\d)?%?(</b>)?</td>"));
    EXPECT_EQ(Pagina().count(semQuebra), 4 * 12 + 12);
}

TEST_F(Situacao, TodasAsEscolasContamTudoESemMatriculadosNadaSeGera)
{
    TLGImpressaoRelatorios::ImprimirSituacaoAlunos(0, m_curso, {QStringLiteral("FiltroEscola=false"),
                                                                QStringLiteral("Curso=FUNDAMENTAL")});
    const QString pagina = Pagina();
    EXPECT_TRUE(pagina.contains(QStringLiteral("<b>TODAS AS ESCOLAS</b>")));
    EXPECT_EQ(Celulas(pagina, QStringLiteral("Total de Alunos")).mid(1, 2), QStringList({"6", "100%"}));
    EXPECT_EQ(Celulas(pagina, U8("2º ANO")).mid(1, 2), QStringList({"2", "33,33%"}));

    QFile::remove(CaminhoExportFile());
    m_abertos.clear();
    const QString log = UltimaLinhaLog();
    const int vazio = CriarCurso(QStringLiteral("EJA"));
    CriarSerie(vazio, QStringLiteral("ETAPA 1"), 1);
    TLGImpressaoRelatorios::ImprimirSituacaoAlunos(0, vazio, {QStringLiteral("FiltroEscola=false")});
    EXPECT_EQ(Mensagens(), QStringList(U8("Não existem alunos matriculados na(s) escola(s) selecionada(s). Não foi "
                                          "possível gerar o relatório.")));
    EXPECT_FALSE(QFile::exists(CaminhoExportFile()));
    EXPECT_EQ(UltimaLinhaLog(), log);
}

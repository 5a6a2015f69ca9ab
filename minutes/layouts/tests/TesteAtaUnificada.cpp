// The unified minutes of several years-1-to-5 classes: the disciplines met
// by exact name, the students numbered across the classes with their own
// series, the limit of 15 columns, the pages, and the header of the record
// given.
#include "SuporteLayoutsAtas.h"

#include "UntLGImpressaoAtas.h"

#include <QRegularExpression>

using namespace EnModeloAta;

namespace {
// Classes of the school and course: 5A (5º ANO) and 4A (4º ANO).
class AtaUnificada : public LayoutsAtas {
protected:
    // Builds one class and adds it to the list to print. NovaAta numbers the disciplines from 1 in
    // every class, so the same code stands for different names in different classes. Student names
    // repeat as well, and primeiroCodigo is what tells the students of two classes apart.
    TAta& Turma(const char* turma, const char* serie, int alunos, const QStringList& disciplinas, int primeiroCodigo)
    {
        auto ata = NovaAta(alunos, int(disciplinas.size()));
        ata->SetNomeTurma(QString::fromUtf8(turma));
        ata->SetNomeSerie(QString::fromUtf8(serie));
        for (int i = 0; i < disciplinas.size(); ++i)
            ata->Disciplinas()->GetItem(i)->SetNome(disciplinas.at(i));
        for (int i = 0; i < alunos; ++i)
            ata->Alunos()->GetItem(i)->SetCodigoAluno(primeiroCodigo + i);
        // The vector holds pointers, so the record stays where it is when the vector grows. That
        // keeps both the pointer given to the list and the reference returned to the test valid.
        m_atas.push_back(std::move(ata));
        m_lista.Adicionar(m_atas.back().get());
        return *m_atas.back();
    }
    // The texts of the cells of a row, markup left out.
    static QStringList Textos(const QString& linha)
    {
        // An empty cell comes out as the text "&nbsp;", because only tags are removed and entities
        // are left as they are.
        QStringList textos;
        for (const QString& celula : Celulas(linha))
            textos << QString(celula).remove(QRegularExpression(QStringLiteral("<[^>]*>"))).trimmed();
        return textos;
    }

    std::vector<std::unique_ptr<TAta>> m_atas;
    // Declared after m_atas, so it is destroyed before the records it points to.
    TListaAtas m_lista;
};
}  // namespace

TEST_F(AtaUnificada, DisciplinasPeloNomeESerieDeCadaAluno)
{
    // Code 2 is MATEMÁTICA in this class and CIÊNCIAS in the next one. A grade placed by code
    // instead of by name would land in the wrong column.
    TAta& quinta = Turma("5A", "5º ANO", 2, {"PORTUGUÊS", "MATEMÁTICA"}, 41);
    Turma("4A", "4º ANO", 2, {"PORTUGUÊS", "CIÊNCIAS", "Matemática"}, 7);
    SetNota(*quinta.Alunos()->GetItem(0), 2, QStringLiteral("8.250"));
    const QString html = ImprimirUnificada(&quinta, m_lista, ModeloAtaFundamentalFozendra);
    ASSERT_FALSE(html.isEmpty());

    // One column per exact name, in the order met: letter case counts.
    QStringList cabecalho = Textos(html.section(QStringLiteral("<tr class=\"CabecalhoAta\">"), 1, 1).section(QStringLiteral("</tr>"), 0, 0));
    // The first three headings are the number, code and name. The fifth text taken here is the
    // first unused column, which is blank because only four names were met.
    EXPECT_EQ(cabecalho.mid(3, 5), QStringList({"PORTUGUÊS", "MATEMÁTICA", "CIÊNCIAS", "Matemática", "&nbsp;"}));
    // Three identification cells and 15 discipline columns come first, so the closing headings
    // start at index 18.
    EXPECT_EQ(cabecalho.mid(18), QStringList({"Série / Ano", "Total de Faltas", "Resultado Final"}));

    const struct {
        int Posicao;
        QStringList Inicio;  // number, code, name, the first four columns
        const char* Serie;
    } casos[] = {
        {1, {"01", "00041", "ALUNO 1", "7,00", "8,25", "-", "-"}, "5º ANO"},
        {2, {"02", "00042", "ALUNO 2", "7,00", "7,00", "-", "-"}, "5º ANO"},
        {3, {"03", "00007", "ALUNO 1", "7,00", "-", "7,00", "7,00"}, "4º ANO"},
        {4, {"04", "00008", "ALUNO 2", "7,00", "-", "7,00", "7,00"}, "4º ANO"},
    };
    for (const auto& caso : casos) {
        const QStringList textos = Textos(LinhaDoAluno(html, caso.Posicao));
        // 3 identification cells, 15 disciplines and 3 closing cells make 21, unused columns
        // included.
        ASSERT_EQ(textos.size(), 21) << caso.Posicao;
        EXPECT_EQ(textos.mid(0, 7), caso.Inicio) << caso.Posicao;
        EXPECT_EQ(textos.mid(18), QStringList({QString::fromUtf8(caso.Serie), "2", "APROVADO"})) << caso.Posicao;
    }
    EXPECT_TRUE(html.contains(QStringLiteral("dos alunos das Séries de 1° ao 5° ano, do Curso Ensino Fundamental deste "
                                             "Estabelecimento")));
    EXPECT_TRUE(html.contains(QStringLiteral("<b>Série:</b>&nbsp;1° ao 5° ano")));
    EXPECT_EQ(UltimaLinhaLog(), QStringLiteral("IMPRESSÃO DAS ATAS DE RESULTADOS FINAIS UNIFICADAS (PRINCIPAL) DAS "
                                               "TURMAS DE 1ª À 4ª/5° AO 9°, DO ANO LETIVO 2026, DA ESCOLA A"));
}

// A student who left gets one notice across all 15 discipline columns, while the series, absences
// and result keep their own cells. The dashes depend on the result: 44 on each side for a
// transfer, 34 for the longer text of a change of series.
TEST_F(AtaUnificada, AlunosQueSairamNaAtaUnificada)
{
    TAta& turma = Turma("5A", "5º ANO", 2, {"PORTUGUÊS"}, 1);
    const struct {
        EnResultado::Valores Resultado;
        QString Aviso;
    } casos[] = {
        {EnResultado::Transferido, QStringLiteral("%1 TRANSFERIDO EM: 03/03/2026 %1 ").arg(QString(44, u'-'))},
        {EnResultado::Avancado, QStringLiteral("%1 AVANÇADO PARA 6º ANO EM: 03/03/2026 %1 ").arg(QString(34, u'-'))},
    };
    for (const auto& caso : casos) {
        TAlunoAta& aluno = *turma.Alunos()->GetItem(1);
        SetResultado(aluno, caso.Resultado);
        // Set in both cases, but the transfer notice must not show it: only a change of series
        // names the new one.
        aluno.SetSerieAvanco(QStringLiteral("6º ANO"));
        aluno.SetDataSaida(TData(2026, 3, 3));
        // No record is given, so the header comes from the first class of the list.
        const QString linha = LinhaDoAluno(ImprimirUnificada(nullptr, m_lista, ModeloAtaFundamentalGeral), 2);
        EXPECT_TRUE(linha.contains(QStringLiteral("<td class=\"Negrito\" colspan=\"15\">") + caso.Aviso + QStringLiteral("</td>")))
            << linha.toStdString();
        // Number, code, name and the notice fill the first four cells, so the closing ones start
        // at index 4.
        EXPECT_EQ(Textos(linha).mid(4), QStringList({"5º ANO", "-", EnResultado::ToStr(caso.Resultado)}));
    }
}

TEST_F(AtaUnificada, LimitesEPaginas)
{
    // 15 names across the classes print; a 16th is refused.
    QStringList nomes;
    for (int i = 1; i <= 8; ++i)
        nomes << QStringLiteral("DISCIPLINA %1").arg(i);
    Turma("5A", "5º ANO", 20, nomes, 1);
    for (int i = 0; i < 8; ++i)
        nomes[i] = QStringLiteral("OUTRA %1").arg(i);
    // Leaves 7 new names, which with the 8 of the first class make exactly 15.
    nomes.removeLast();
    TAta& quarta = Turma("4A", "4º ANO", 11, nomes, 100);
    // Clears earlier messages, so the two checks on Mensagens in this test see only what its own
    // prints show.
    Dialogos::LimparExibidos();
    QString html = ImprimirUnificada(nullptr, m_lista, ModeloAtaFundamentalFozendra);
    ASSERT_FALSE(html.isEmpty());
    EXPECT_TRUE(Mensagens().isEmpty());

    // 31 students: 25 on the first page, 6 and 19 blank rows on the second.
    const QStringList paginas = Paginas(html);
    ASSERT_EQ(paginas.size(), 2);
    EXPECT_EQ(html.count(QStringLiteral("<div id=\"QuebraPagina\">")), 1);
    EXPECT_FALSE(LinhaDoAluno(paginas.at(0), 25).isEmpty());
    EXPECT_FALSE(LinhaDoAluno(paginas.at(1), 31).isEmpty());
    EXPECT_EQ(paginas.at(1).count(QStringLiteral("<tr><td class=\"tdVazio\">")), 19);
    UsarCabecalho("SIMPLIFICADO");
    MarcarAbaixoMedia(true);
    html = ImprimirUnificada(nullptr, m_lista, ModeloAtaFundamentalFozendra);
    EXPECT_EQ(Paginas(html).size(), 2);
    // The simplified header leaves room for 30 rows a page, so the second page holds student 31
    // and 29 blank rows.
    EXPECT_EQ(Paginas(html).at(1).count(QStringLiteral("<tr><td class=\"tdVazio\">")), 29);
    EXPECT_FALSE(html.contains(QStringLiteral("DadosEscola")));

    auto extra = std::make_unique<TDisciplinaAta>();
    extra->SetCodigo(99);
    extra->SetNome(QStringLiteral("A DÉCIMA SEXTA"));
    // The list points to this same record, so the next print meets 16 names with no need to build
    // the list again.
    quarta.Disciplinas()->Adicionar(std::move(extra));
    EXPECT_TRUE(ImprimirUnificada(nullptr, m_lista, ModeloAtaFundamentalFozendra).isEmpty());
    EXPECT_EQ(Mensagens(), QStringList{"Não foi possível realizar a impressão pois a quantidade de disciplinas é "
                                       "superior ao limite do modelo da ata selecionada."});
}

TEST_F(AtaUnificada, PreVisualizacaoDeReferencia)
{
    TAta& quinta = Turma("5A", "5º ANO", 2, {"PORTUGUÊS", "MATEMÁTICA"}, 41);
    Turma("4A", "4º ANO", 1, {"PORTUGUÊS", "ARTES"}, 7);
    SetResultado(*quinta.Alunos()->GetItem(1), EnResultado::Promovido);
    // A missing grade of a PROMOVIDO student, next to a 5.000 that is under the minimum of 6, puts
    // both special grade cells in the reference page.
    SetNota(*quinta.Alunos()->GetItem(1), 1, QString());
    SetNota(*quinta.Alunos()->GetItem(1), 2, QStringLiteral("5.000"));
    UsarCabecalho("SIMPLIFICADO");
    MarcarAbaixoMedia(true);
    const QString html = ImprimirUnificada(nullptr, m_lista, ModeloAtaFundamentalGeral, true);
    // Under ModeloAtaFundamentalGeral the unified minutes use the Quintelo stylesheet, which is
    // also why the reference has that name.
    EXPECT_TRUE(html.contains(QStringLiteral("AtaUnificadaFund1ao5AnoQuintelo.css")));
    EXPECT_EQ(UltimaLinhaLog(), QStringLiteral("IMPRESSÃO DA PRÉ-VISUALIZAÇÃO DAS ATAS DE RESULTADOS FINAIS UNIFICADAS "
                                               "(PRINCIPAL) DAS TURMAS DE 1ª À 4ª/5° AO 9°, DO ANO LETIVO 2026, DA "
                                               "ESCOLA A"));
    CompararComReferencia(html, QStringLiteral("AtaUnificadaFund1ao5AnoQuintelo.htm"));
}

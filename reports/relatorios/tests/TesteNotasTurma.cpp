// The class grades report from a real database: the class as the class
// logic loads it, the page read back from the export file.
#include "AjudaTestes.h"
#include "ClsDisciplina.h"
#include "ClsImpressaoRelatorioNotasTurma.h"
#include "ClsAluno.h"
#include "ClsListaAlunos.h"
#include "ClsListaDisciplina.h"
#include "ClsListaPeriodoLetivo.h"
#include "ClsLogicaUnica.h"
#include "ClsTurmaRegular.h"
#include "DialogosTeste.h"
#include "PastaTeste.h"
#include "SuporteRelatorios.h"
#include "UntCaminhos.h"
#include "UntLGConfiguracoes.h"
#include "UntLGImpressaoRelatorios.h"
#include "UntLGTurmas.h"

#include <QFile>

#include <gtest/gtest.h>

namespace {

// 1º A of 1º ANO (two decimals; four NORMAL periods of average 6, the 4th by
// concept): MATEMÁTICA with 40 lessons in the 1st period, PORTUGUÊS without.
class NotasTurma : public TesteRelatorios {
protected:
    void SetUp() override
    {
        TesteRelatorios::SetUp();
        m_turmas = std::make_unique<TUsoLogica<TLGTurmas>>();
        m_escola = CriarEscola(QStringLiteral("ESCOLA A"));
        m_curso = CriarCurso(QStringLiteral("FUNDAMENTAL"), 75, 2);
        m_serie = CriarSerie(m_curso, QStringLiteral("1º ANO"), 1, &m_periodos);
        ::Executar(QStringLiteral("UPDATE TABPERIODOSLETIVOS SET AVALIACAO = 'CONCEITO', MEDIA = NULL WHERE "
                                  "CODIGOPERIODOLETIVO = :P"),
                   {{QStringLiteral("P"), m_periodos[3]}});
        m_mat = CriarDisciplina(m_serie, QStringLiteral("MATEMÁTICA"), 1);
        m_por = CriarDisciplina(m_serie, QStringLiteral("PORTUGUÊS"), 2);
        m_turma = CriarTurma(m_escola, m_serie, QStringLiteral("1º A"), {m_mat, m_por});
        AulasDadas(m_turma, m_periodos[0], m_mat, 40);
        AulasDadas(m_turma, m_periodos[1], m_por, 0);
    }
    void TearDown() override
    {
        m_turmas.reset();
        TesteRelatorios::TearDown();
    }
    // Prints the class by period (or by discipline) as the window does.
    void Imprimir(int turma, int periodo, int disciplina)
    {
        TLGTurmas& turmas = **m_turmas;
        const auto carregada = turmas.RecuperarTurma(turma);
        const TPeriodoLetivo* p = periodo ? carregada->PeriodosLetivos()->PeriodoPorCodigo(periodo) : nullptr;
        const TDisciplina* d = disciplina ? carregada->Disciplinas()->DisciplinaPorCodigo(disciplina) : nullptr;
        TImpressaoRelatorioNotasTurma(*carregada, turmas.RecuperarPeriodoAnoTurma(turma), p, d).Imprimir();
    }
    std::unique_ptr<TUsoLogica<TLGTurmas>> m_turmas;
    int m_escola = 0, m_curso = 0, m_serie = 0, m_mat = 0, m_por = 0, m_turma = 0;
    QList<int> m_periodos;
};

}  // namespace

TEST_F(NotasTurma, PorPeriodoMovimentosIsentosVermelhoSoAbaixoDaMediaEDuasCasas)
{
    const qint64 ana = CriarAluno(QStringLiteral("ANA"), m_turma, 1);
    InserirNota(ana, m_periodos[0], m_mat, QStringLiteral("7.500"), 2);
    InserirNota(ana, m_periodos[0], m_por, QStringLiteral("5.000"), 1);
    const qint64 bruno = CriarAluno(QStringLiteral("BRUNO"), m_turma, 2);
    InserirNota(bruno, m_periodos[0], m_mat, QStringLiteral("6.000"));
    InserirNota(bruno, m_periodos[0], m_por, QStringLiteral("-2.000"), 3);
    const qint64 caio = CriarAluno(QStringLiteral("CAIO"), m_turma, 3);
    Vincular(caio, m_turma, 3, QStringLiteral("TRANSFERIDO"));
    InserirNota(caio, m_periodos[0], m_mat, QStringLiteral("8.000"));
    const qint64 dani = CriarAluno(QStringLiteral("DANI"), m_turma, 4);
    Vincular(dani, m_turma, 4, QStringLiteral("REMANEJADO"));
    InserirNota(dani, m_periodos[0], m_mat, QStringLiteral("9.000"), 1);
    const qint64 eva = CriarAluno(QStringLiteral("EVA"), m_turma, 5);
    InserirNota(eva, m_periodos[0], m_mat, QVariant(), 4);

    Imprimir(m_turma, m_periodos[0], 0);
    ASSERT_EQ(m_abertos.size(), 1) << Mensagens().join('|').toStdString();
    const QString pagina = Pagina();
    // Order, code, name; per discipline the grade and the absences.
    const auto linha = [&](const char* nome) { return Celulas(pagina, QString::fromLatin1(nome)).mid(2); };
    EXPECT_EQ(Celulas(pagina, QStringLiteral("ANA")).mid(0, 2),
              QStringList({"01", QString::number(ana).rightJustified(6, '0')}));
    EXPECT_EQ(linha("ANA"), QStringList({"ANA", "7,50", "2", "5,00", "1"}));
    EXPECT_TRUE(pagina.contains(QStringLiteral("<font color=\"#FF0000\">5,00</font>")));
    EXPECT_EQ(linha("BRUNO"), QStringList({"BRUNO", "6,00", "", "-", "3"})) << "the average itself is black";
    EXPECT_FALSE(pagina.contains(QStringLiteral("<font color=\"#FF0000\">6,00</font>")));
    EXPECT_TRUE(pagina.contains(QStringLiteral(">CAIO - <b>(TRANSFERIDO)</b><")));
    EXPECT_EQ(Celulas(pagina, QStringLiteral("CAIO - <b>(TRANSFERIDO)</b>")).mid(3), QStringList({"8,00", "", "", ""}));
    EXPECT_EQ(Celulas(pagina, QStringLiteral("DANI - <b>(REMANEJADO)</b>")).mid(3), QStringList({"", "", "", ""}))
        << "a relocated student keeps his row, empty";
    EXPECT_EQ(linha("EVA"), QStringList({"EVA", "", "4", "", ""}));
    EXPECT_TRUE(pagina.contains(QStringLiteral(">40 HORAS<")));
    EXPECT_EQ(Celulas(pagina, QStringLiteral("40 HORAS")), QStringList({"40 HORAS", "-"}));
    EXPECT_EQ(UltimaLinhaLog(), U8("IMPRESSÃO DO RELATÓRIO DE NOTAS DA TURMA N° %1.").arg(m_turma));
    CompararComReferencia(QStringLiteral("NotasTurma.htm"));

    // With the red setting off every grade is black.
    // (The settings read their files from a program folder of their own.)
    ASSERT_EQ(TLGConfiguracoes::Instancia(), nullptr);
    TPastaTeste pasta;
    TLGConfiguracoes::Criar().SetImprimirBoletim(false);
    Imprimir(m_turma, m_periodos[0], 0);
    const QString preta = Pagina();
    TLGConfiguracoes::Liberar();
    EXPECT_TRUE(preta.contains(QStringLiteral(">5,00<")));
    EXPECT_FALSE(preta.contains(QStringLiteral("#FF0000")));
}

// A stay a closed school year ended is that year's (its minutes and records
// keep it): the class's grades and attendance reports of the new year
// neither list nor number it, as the class's own list does not, and the
// student's grades now are his new class's.
TEST_F(NotasTurma, PermanenciaEncerradaComOAnoFicaComOAnoEncerrado)
{
    const qint64 bruno = CriarAluno(QStringLiteral("BRUNO"), m_turma, 1);
    Vincular(bruno, m_turma, 1, QStringLiteral("DESMATRICULADO"));
    CriarAluno(QStringLiteral("CARLA"), m_turma, 2);
    const int nova = CriarTurma(m_escola, m_serie, QStringLiteral("1º B"), {m_mat, m_por});
    Vincular(bruno, nova, 1, QStringLiteral("MATRICULADO"));
    ::Executar(QStringLiteral("UPDATE TABALUNO SET CODIGOTURMA = :T WHERE CODIGOALUNO = :A"),
               {{QStringLiteral("T"), nova}, {QStringLiteral("A"), bruno}});
    InserirNota(bruno, m_periodos[0], m_mat, QStringLiteral("4.000"), 3);

    Imprimir(m_turma, m_periodos[0], 0);
    const QString notas = Pagina();
    EXPECT_FALSE(notas.contains(QStringLiteral("BRUNO")));
    EXPECT_EQ(Celulas(notas, QStringLiteral("CARLA")).value(0), QStringLiteral("01"));
    TLGImpressaoRelatorios::ImprimirFrequenciaAlunos(
        m_serie, m_turma, m_periodos[0],
        {QStringLiteral("Frequencia=75"), QStringLiteral("Periodo=1º BIMESTRE"), QStringLiteral("Turma=1º A")});
    const QString frequencia = Pagina();
    EXPECT_FALSE(frequencia.contains(QStringLiteral("BRUNO")));
    EXPECT_EQ(Celulas(frequencia, QStringLiteral("CARLA")).value(0).toInt(), 1);
    const std::unique_ptr<TListaAlunos> lista = (*m_turmas)->RecuperarAlunosTurma(m_turma, false);
    ASSERT_NE(lista, nullptr);
    ASSERT_EQ(lista->Quantidade(), 1);
    EXPECT_EQ(lista->Item(0)->Nome(), QStringLiteral("CARLA"));

    Imprimir(nova, m_periodos[0], 0);
    EXPECT_EQ(Celulas(Pagina(), QStringLiteral("BRUNO")).mid(2), QStringList({"BRUNO", "4,00", "3", "", ""}));
}

// A student's number, in the class grades report and in the class's
// attendance report alike, is his place in the class's list (the class
// window's "N°"), not the stored order, which only orders that list: a
// class enrolled with no order applied yet (every stored order 0, and the
// students enrolled out of alphabetical order) numbers them 1, 2, 3 by the
// newest link; once applied, the applied order. A relocated student keeps
// his place in the list, though the attendance report does not name him.
TEST_F(NotasTurma, NumeroDoAlunoESeuLugarNaListaDaTurma)
{
    const qint64 carla = CriarAluno(QStringLiteral("CARLA"), m_turma, 0);
    const qint64 ana = CriarAluno(QStringLiteral("ANA"), m_turma, 0);
    const qint64 bia = CriarAluno(QStringLiteral("BIA"), m_turma, 0);
    Vincular(ana, m_turma, 0, QStringLiteral("TRANSFERIDO"));
    const qint64 davi = CriarAluno(QStringLiteral("DAVI"), m_turma, 0);
    Vincular(davi, m_turma, 0, QStringLiteral("REMANEJADO"));
    const auto ordem = [&](qint64 aluno, int numero) {
        ::Executar(QStringLiteral("UPDATE TABALUNOSTURMAS SET ORDEMTURMA = :O WHERE CODIGOALUNO = :A"),
                   {{QStringLiteral("O"), numero}, {QStringLiteral("A"), aluno}});
    };
    const struct {
        const char* Caso;
        std::vector<std::pair<qint64, int>> Ordens;  // stored before printing
        QStringList Esperados;                       // CARLA, ANA, BIA
    } casos[] = {
        {"enrolled, no order applied", {}, {"01", "03", "02"}},
        {"order applied by name", {{ana, 1}, {bia, 2}, {carla, 3}, {davi, 4}}, {"03", "01", "02"}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Caso);
        for (const auto& [aluno, numero] : caso.Ordens)
            ordem(aluno, numero);
        Imprimir(m_turma, m_periodos[0], 0);
        const QString pagina = Pagina();
        const QStringList numeros{Celulas(pagina, QStringLiteral("CARLA")).value(0),
                                  Celulas(pagina, QStringLiteral("ANA - <b>(TRANSFERIDO)</b>")).value(0),
                                  Celulas(pagina, QStringLiteral("BIA")).value(0)};
        EXPECT_EQ(numeros, caso.Esperados);
        // The class's own list, in its order, gives the same numbers.
        const std::unique_ptr<TListaAlunos> lista = (*m_turmas)->RecuperarAlunosTurma(m_turma, false);
        ASSERT_NE(lista, nullptr);
        QStringList daLista(3);
        for (int i = 0; i < lista->Quantidade(); ++i) {
            const qint64 codigo = lista->Item(i)->CodigoAluno();
            if (codigo != davi)
                daLista[codigo == carla ? 0 : codigo == ana ? 1 : 2] =
                    QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0'));
        }
        EXPECT_EQ(daLista, caso.Esperados);
        // The attendance report of the class, the same numbers.
        TLGImpressaoRelatorios::ImprimirFrequenciaAlunos(
            m_serie, m_turma, m_periodos[0],
            {QStringLiteral("Frequencia=75"), QStringLiteral("Periodo=1º BIMESTRE"), QStringLiteral("Turma=1º A")});
        const QString frequencia = Pagina();
        QStringList naFrequencia;
        for (const char* nome : {"CARLA", "ANA - ", "BIA"})
            naFrequencia << QStringLiteral("%1").arg(Celulas(frequencia, QString::fromUtf8(nome)).value(0).toInt(), 2, 10,
                                                     QLatin1Char('0'));
        EXPECT_EQ(naFrequencia, caso.Esperados);
        EXPECT_FALSE(frequencia.contains(QStringLiteral(">DAVI")));
    }
}

TEST_F(NotasTurma, PorDisciplinaOsPeriodosNormaisComOConceito)
{
    const qint64 ana = CriarAluno(QStringLiteral("ANA"), m_turma, 1);
    InserirNota(ana, m_periodos[0], m_mat, QStringLiteral("7.000"), 0);
    const int conceito = ::Executar(QStringLiteral("INSERT INTO TABCONCEITO (CODIGOCURSO, CONCEITO, DESCRICAO) VALUES "
                                                   "(:C, 'B', 'BOM') RETURNING CODIGOCONCEITO"),
                                    {{QStringLiteral("C"), m_curso}})
                             .toInt();
    InserirNota(ana, m_periodos[3], m_mat, QVariant(), QVariant(), conceito);
    Imprimir(m_turma, 0, m_mat);
    const QString pagina = Pagina();
    EXPECT_EQ(Celulas(pagina, QStringLiteral("ANA")).mid(2),
              QStringList({"ANA", "7,00", "0", "", "", "", "", "B", ""}));
    EXPECT_TRUE(pagina.contains(U8(">4º BIMESTRE<")));
    EXPECT_FALSE(pagina.contains(U8("RECUPERAÇÃO"))) << "NORMAL periods only";
}

TEST_F(NotasTurma, TurmaSemPeriodosSemAlunosOuSemDisciplinasNaoImprime)
{
    const int semPeriodos = CriarTurma(
        m_escola, CriarSerie(m_curso, QStringLiteral("2º ANO"), 2, nullptr, QStringLiteral("MÉDIA"), 0), "2A", {});
    const int semDisciplinas = CriarTurma(m_escola, m_serie, QStringLiteral("1º B"), {});
    CriarAluno(QStringLiteral("X"), semDisciplinas, 1);
    const struct {
        int Turma;
        const char* Mensagem;
    } casos[] = {
        {semPeriodos, "A série informada não possui períodos letivos cadastrados. Não foi possível imprimir o relatório."},
        {m_turma, "Não existem alunos matriculados na turma. Não foi possível imprimir o relatório."},
        {semDisciplinas, "A turma não possui disciplinas cadastradas. Não foi possível imprimir o relatório."},
    };
    const QString log = UltimaLinhaLog();
    for (const auto& c : casos) {
        Dialogos::LimparExibidos();
        Imprimir(c.Turma, c.Turma == semPeriodos ? 0 : m_periodos[0], 0);
        EXPECT_EQ(Mensagens(), QStringList(U8(c.Mensagem)));
    }
    EXPECT_TRUE(m_abertos.isEmpty());
    EXPECT_FALSE(QFile::exists(CaminhoExportFile()));
    EXPECT_EQ(UltimaLinhaLog(), log);
}

// The cancellation windows of AEE and complementary classes on a real
// database: each history's check and decision, the death cancelled from the
// AEE window (which also returns the student to the regular class), the
// complementary class chosen in the window and the class renumbered.
#include "SuporteCancelamento.h"

#include "UntGeradoresResultadoFinal.h"
#include "UntLGAlunos.h"

#include <QComboBox>
#include <QTreeWidget>

namespace {
const TData kDataCancelamento(2026, 5, 4);

class CancelamentoAEEComp : public TesteCancelamento {
protected:
    // AEE (or complementary class 1) rows of the student, oldest first.
    void Historico(qint64 codigo, const QStringList& movimentos, const QString& tabela)
    {
        for (const QString& m : movimentos)
            tabela == QLatin1String("TABALUNOSTURMASAEE") ? MatricularAEE(codigo, m) : MatricularComp(codigo, m);
    }
};
} // namespace

// Each history of an AEE or complementary class: what is left, the CANCELADO
// record, and whether the window logged and closed as saved.
TEST_F(CancelamentoAEEComp, CadaHistoricoDeAEEEComplementar)
{
    const QString semAnteriorAEE = QStringLiteral(
        "Não é possível realizar o cancelamento do movimento para a turma AEE do aluno, pois não existe a movimentação "
        "anterior de matrícula para onde o aluno deveria retornar.");
    struct TCaso {
        EnJanela Janela;
        QStringList Movimentos;
        QList<int> Respostas;
        bool Confirmado;
        QStringList Restantes;
        QStringList Cancelados;
        QString UltimaMensagem;
    };
    const QString aee = QStringLiteral("TABALUNOSTURMASAEE");
    const QString comp = QStringLiteral("TABALUNOSTURMASCOMP");
    const TCaso casos[] = {
        {EnJanela::AEE, {"MATRICULADO"}, {Dialogos::BotaoSim}, true, {},
         {"1|1|Cancelamento do movimento MATRICULADO na escola ESCOLA A, na turma de AEE SALA AEE."},
         QStringLiteral("Cancelando o movimento atual da turma de AEE, toda a matrícula AEE do aluno será cancelada. "
                        "\nTem certeza que deseja continuar?")},
        {EnJanela::AEE, {"MATRICULADO", "EVADIDO"}, {Dialogos::BotaoSim}, true, {"MATRICULADO@1"},
         {"1|1|Cancelamento do movimento EVADIDO na escola ESCOLA A, na turma de AEE SALA AEE."},
         QStringLiteral("Cancelando o movimento atual 'EVADIDO' da turma AEE, o aluno será matriculado novamente na "
                        "turma 'SALA AEE'. \nTem certeza que deseja continuar?")},
        // A transfer left earlier keeps its row: only FALECIDO rows go.
        {EnJanela::AEE, {"MATRICULADO", "TRANSFERIDO", "MATRICULADO", "FALECIDO"}, {Dialogos::BotaoSim}, true,
         {"MATRICULADO@1", "TRANSFERIDO@1", "MATRICULADO@1"}, {"1|1|Cancelamento do movimento FALECIDO."}, QString()},
        // The enrolment is the newest row and older rows exist: nothing to
        // undo, no box, the log line and the window closed as saved.
        {EnJanela::AEE, {"MATRICULADO", "TRANSFERIDO", "MATRICULADO"}, {}, true,
         {"MATRICULADO@1", "TRANSFERIDO@1", "MATRICULADO@1"}, {}, QString()},
        {EnJanela::AEE, {"TRANSFERIDO"}, {}, false, {"TRANSFERIDO@1"}, {}, semAnteriorAEE},
        {EnJanela::AEE, {"MATRICULADO", "EVADIDO"}, {Dialogos::BotaoNao}, false, {"MATRICULADO@1", "EVADIDO@1"}, {},
         QString()},
        {EnJanela::Comp, {"MATRICULADO", "DESISTENTE"}, {Dialogos::BotaoSim}, true, {"MATRICULADO@1"},
         {"1|1|Cancelamento do movimento DESISTENTE na escola ESCOLA A, na turma de atividade complementar CORAL."},
         QStringLiteral("Cancelando o movimento atual 'DESISTENTE' da turma de atividade complementar, o aluno será "
                        "matriculado novamente na turma 'CORAL'. \nTem certeza que deseja continuar?")},
        {EnJanela::Comp, {"MATRICULADO", "MATRICULADO"}, {}, true, {"MATRICULADO@1", "MATRICULADO@1"}, {}, QString()},
        {EnJanela::Comp, {"EVADIDO"}, {}, false, {"EVADIDO@1"}, {},
         QStringLiteral("Não é possível realizar o cancelamento do movimento para a turma de atividade complementar do "
                        "aluno, pois não existe a movimentação anterior de matrícula para onde o aluno deveria "
                        "retornar.")},
    };
    qint64 codigo = 0;
    for (const TCaso& caso : casos) {
        const QString tabela = caso.Janela == EnJanela::AEE ? aee : comp;
        SCOPED_TRACE((tabela + QLatin1Char(' ') + caso.Movimentos.join(',')).toStdString());
        Matricular(++codigo, 0);
        Historico(codigo, caso.Movimentos, tabela);
        Dialogos::LimparExibidos();
        const int linhasLog = LinhasLog().size();
        EXPECT_EQ(Cancelar(caso.Janela, codigo, caso.Respostas), caso.Confirmado) << Mensagens().join('|').toStdString();
        EXPECT_EQ(Vinculos(codigo, tabela), caso.Restantes);
        EXPECT_EQ(Cancelamentos(codigo), caso.Cancelados);
        EXPECT_EQ(LinhasLog().size(), linhasLog + (caso.Confirmado ? 1 : 0));
        if (!caso.UltimaMensagem.isEmpty()) {
            EXPECT_TRUE(Mensagens().contains(caso.UltimaMensagem)) << Mensagens().join('|').toStdString();
        }
        if (caso.Respostas.isEmpty() && caso.Confirmado) {
            EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join('|').toStdString();
        }
        // The newest row is the black one.
        ASSERT_EQ(Linhas.size(), caso.Movimentos.size());
        EXPECT_TRUE(Linhas.first().endsWith(QStringLiteral("preta")));
    }
    EXPECT_EQ(LinhasLog().first(), QStringLiteral("CANCELAMENTO DO MOVIMENTO DE TURMA AEE NO ALUNO N° 1"));
    EXPECT_EQ(LinhasLog().last(),
              QStringLiteral("CANCELAMENTO DO MOVIMENTO DE TURMA DE ATIVIDADE COMPLEMENTAR NO ALUNO N° %1").arg(8));
}

// A death cancelled from the AEE window: the regular, complementary and AEE
// FALECIDO rows all go and the student is back in the regular class, its
// minutes row removed, as before the death.
TEST_F(CancelamentoAEEComp, FalecidoCanceladoNoAEEVoltaTambemATurmaRegular)
{
    Matricular(1, 0);
    Executar(QStringLiteral("UPDATE TABALUNO SET SITUACAO = NULL"));
    ASSERT_TRUE(TLGAlunos::Instancia()->MatricularAlunoTurmaRegular(*Aluno(1), 1, false, TData(2026, 2, 2)));
    MatricularComp(1);
    MatricularAEE(1);
    const QStringList antes = Estado(1);
    ASSERT_TRUE(TGerarMovimentoFalecido(*Aluno(1), kDataCancelamento).Executar());
    ASSERT_EQ(Vinculos(1), QStringList({"MATRICULADO@1", "FALECIDO@1"}));
    ASSERT_TRUE(Cancelar(EnJanela::AEE, 1, {Dialogos::BotaoSim})) << Mensagens().join('|').toStdString();
    EXPECT_EQ(Estado(1), antes);
    EXPECT_EQ(Cancelamentos(1), QStringList(QStringLiteral("1|1|Cancelamento do movimento FALECIDO.")));
}

// One school and one class: chosen at once and listed on showing. The only
// enrolment of the student's only class cancelled: the other students of the
// class are numbered from 1 again.
TEST_F(CancelamentoAEEComp, TurmaUnicaEscolhidaAoMostrarERenumeradaAoSairOAluno)
{
    for (qint64 codigo : {1, 2, 3}) {
        Matricular(codigo, 0);
        Executar(QStringLiteral("INSERT INTO TABALUNOSTURMASCOMP (CODIGOALUNO, CODIGOTURMA, ORDEM, MOVIMENTO) "
                                "VALUES (:A, 1, :A, 'MATRICULADO')"),
                 {{QStringLiteral("A"), codigo}});
    }
    QString escola;
    QString turma;
    ASSERT_TRUE(Cancelar(EnJanela::Comp, 1, {Dialogos::BotaoSim}, [&](QWidget* janela) {
        escola = Controle<QComboBox>(janela, "CboEscola")->currentText();
        turma = Controle<QComboBox>(janela, "CboTurma")->currentText();
    })) << Mensagens().join('|').toStdString();
    EXPECT_EQ(escola, QStringLiteral("ESCOLA A"));
    EXPECT_EQ(turma, QStringLiteral("CORAL"));
    EXPECT_EQ(Linhas.size(), 1);
    EXPECT_EQ(ListaValores(QStringLiteral("SELECT CODIGOALUNO || ':' || ORDEM FROM TABALUNOSTURMASCOMP ORDER BY "
                                          "CODIGOALUNO")),
              QStringList({"2:1", "3:2"}));
}

// Two schools: "&OK" before a school is chosen asks for it and changes
// nothing; once the school and the class are chosen the class's rows list.
TEST_F(CancelamentoAEEComp, EscolaObrigatoriaAntesDoOK)
{
    Executar(QStringLiteral("INSERT INTO TABTURMASCOMPLEMENTARES (CODIGOTURMA, CODIGOESCOLA, NOME) "
                            "VALUES (3, 2, 'XADREZ')"));
    Matricular(1, 0);
    MatricularComp(1, QStringLiteral("MATRICULADO"), 1);
    MatricularComp(1, QStringLiteral("MATRICULADO"), 3);
    Dialogos::LimparExibidos();
    EXPECT_FALSE(Cancelar(EnJanela::Comp, 1, {}));
    EXPECT_EQ(Mensagens(), QStringList(QStringLiteral("O preenchimento do campo 'Escola' é obrigatório.")));
    EXPECT_TRUE(Linhas.isEmpty());

    ASSERT_TRUE(Cancelar(EnJanela::Comp, 1, {Dialogos::BotaoSim}, [](QWidget* janela) {
        auto* escola = Controle<QComboBox>(janela, "CboEscola");
        escola->setCurrentIndex(escola->findText(QStringLiteral("ESCOLA B")));
        emit escola->activated(escola->currentIndex());
    })) << Mensagens().join('|').toStdString();
    EXPECT_EQ(Linhas.size(), 1);
    EXPECT_EQ(Vinculos(1, QStringLiteral("TABALUNOSTURMASCOMP")), QStringList(QStringLiteral("MATRICULADO@1")));
}

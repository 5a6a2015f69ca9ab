// The pre-enrolment window: web enrolment refuses students without a CPF
// (nothing typed or only the blank mask), and a pass saves every student
// once with one grouped log line.
#include "PastaTeste.h"
#include "SuporteMatricula.h"
#include "UntLGConfiguracoes.h"
#include "UntListaCandidatos.h"
#include "UntUIPreMatriculaAlunos.h"

#include <QAction>
#include <QFile>
#include <QTreeWidget>

using namespace Matricula;

namespace {

// Fixture for the window tests. A test that needs web enrolment calls LigarMatriculaWeb itself;
// the others run with the settings as they are.
class PreMatriculaAlunos : public TesteMatricula {
protected:
    // The installation's settings with web enrolment on.
    void LigarMatriculaWeb()
    {
        m_pasta = std::make_unique<TPastaTeste>();
        // The switch is turned by replacing the exact element text in Custom.config. If that text
        // were written differently, replace would change nothing, and the assertion at the end
        // would stop the test here.
        QByteArray custom = m_pasta->Ler(QStringLiteral("Custom.config"));
        custom.replace("<MATRICULAWEB HABILITADO=\"FALSE\"/>", "<MATRICULAWEB HABILITADO=\"TRUE\"/>");
        m_pasta->Gravar(QStringLiteral("Custom.config"), custom);
        // The settings object is released after the file is written, so that Criar has to build it
        // from the edited text.
        TLGConfiguracoes::Liberar();
        ASSERT_TRUE(TLGConfiguracoes::Criar().MatriculaWeb());
    }
    void TearDown() override
    {
        // m_pasta is set just in tests that switched web enrolment on. Releasing the settings here
        // keeps the edited values from reaching the next test.
        if (m_pasta) {
            TLGConfiguracoes::Liberar();
            m_pasta.reset();
        }
        TesteMatricula::TearDown();
    }
    std::unique_ptr<TPastaTeste> m_pasta;
};

bool PreMatricular(std::unique_ptr<TListaAlunosMatricula> candidatos, std::function<void(TUIPreMatriculaAlunos*)> acao)
{
    // The handler is registered before the window is opened, because AbrirPreMatricula does not
    // return until the window is done. The window's own result becomes the return value.
    Responder<TUIPreMatriculaAlunos>([acao](TUIPreMatriculaAlunos* janela) {
        janela->show();
        acao(janela);
        return janela->result();
    });
    return TLGAlunos::Instancia()->AbrirPreMatricula(std::move(candidatos));
}

void Preencher(TUIPreMatriculaAlunos* j)
{
    // Date and time go in first, then the class is located (the one the test put in
    // m_finder->Regular), and last every student is ticked.
    DigitarData(j, "MskData", TData::DeQDate(QDate::currentDate()));
    Digitar(j, "MskHora", QStringLiteral("080000"));
    Clicar(j, "BtnLocalizarTurma");
    Controle<QAction>(j, "PmiTodos")->trigger();
}

}  // namespace

TEST_F(PreMatriculaAlunos, MatriculaWebRecusaAlunoComCpfSoComAMascara)
{
    LigarMatriculaWeb();
    const TAno ano = CriarAno(TData(2025, 2, 3));
    m_finder->Regular = CriarTurma(ano, QStringLiteral("1º A"), ano.Serie);
    const QList<qint64> alunos = {CriarAluno(QStringLiteral("SEM CPF")), CriarAluno(QStringLiteral("COM CPF"))};
    auto candidatos = Candidatos(alunos);
    // A mask with blanks still holds dots and a dash, so a plain test for empty text would let it
    // through.
    candidatos->Item(0)->SetCPF(QStringLiteral("   .   .   -  "));
    candidatos->Item(1)->SetCPF(QStringLiteral("529.982.247-25"));
    ASSERT_FALSE(PreMatricular(std::move(candidatos), [](TUIPreMatriculaAlunos* j) {
        auto* lista = Controle<QTreeWidget>(j, "LstAlunos");
        EXPECT_EQ(ListaCandidatos::Icone(lista->topLevelItem(0)), 0) << "before any class is chosen";
        EXPECT_EQ(ListaCandidatos::Icone(lista->topLevelItem(1)), -1);
        Preencher(j);
        EXPECT_EQ(ListaCandidatos::Icone(lista->topLevelItem(0)), 0);
        // Earlier messages are dropped, so the comparison below sees what BtnOk alone showed.
        Dialogos::LimparExibidos();
        Clicar(j, "BtnOk");
        EXPECT_EQ(Mensagens(), QStringList{U8("Não é possível realizar a pré-matrícula/rematrícula, pois existem "
                                               "alunos selecionados que estão matriculados em séries superiores à "
                                               "série selecionada ou não possuem CPF.")});
        // COM CPF is not saved either: one refused student stops the whole pass.
        EXPECT_EQ(Contar(QStringLiteral("TABALUNOSPREMATRICULAS")), 0);
        // The refusal leaves the window open; cancelling ends it and gives the false result
        // asserted above.
        Clicar(j, "BtnCancelar");
    }));
}

TEST_F(PreMatriculaAlunos, PreMatriculaGravaCadaAlunoUmaVezComUmaLinhaDeLog)
{
    const TAno ano = CriarAno(TData(2025, 2, 3));
    // As many places as students: no question about the places.
    m_finder->Regular = CriarTurma(ano, QStringLiteral("1º A"), ano.Serie, 3);
    const QList<qint64> alunos = CriarAlunos(QStringLiteral("ALUNO "), 3);
    const int desde = UltimoCodigoLog();
    ASSERT_TRUE(PreMatricular(Candidatos(alunos), [](TUIPreMatriculaAlunos* j) {
        Preencher(j);
        Dialogos::LimparExibidos();
        Clicar(j, "BtnOk");
        EXPECT_EQ(Mensagens(), QStringList());
    }));
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABALUNOSPREMATRICULAS")).toInt(), 3);
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABALUNO WHERE PREMATRICULADO = 'SIM'")).toInt(), 3);
    QStringList codigos;
    for (qint64 c : alunos)
        codigos << QString::number(c);
    // The expected list has a single element, so one log line per student would fail here.
    EXPECT_EQ(LinhasLog(desde), QStringList{U8("PRÉ-MATRÍCULA/REMATRÍCULA EM TURMA REGULAR REALIZADA PARA OS ALUNOS Nº ") +
                                            codigos.join(QStringLiteral(", "))});
}

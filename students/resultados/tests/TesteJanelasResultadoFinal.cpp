// The final-result windows on the offscreen platform over a real database:
// the results offered, the refusals that keep the window open with nothing
// written, the advance that clashes with a complementary class, the window
// closed as saved after a generation was attempted (a failed generator, a
// result without one, a No to a question), the complementary/AEE list and the
// batch window.
#include "SuporteResultadoFinal.h"

#include "ClsListaAlunos.h"
#include "ClsTurmaRegular.h"
#include "IntServicosAlunos.h"
#include "UntLGAlunos.h"
#include "UntLGResultadosFinais.h"
#include "UntUICadastroGeraResultadoFinal.h"
#include "UntUICadastroGeraResultadoFinalTurmas.h"
#include "UntUIGerarResultadoFinalAlunos.h"

#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTreeWidget>

namespace {
// The class finder answers with the class given (school, series, course, hours).
class TTurmasFixas : public ITurmasAlunos {
public:
    // Holds the answer of the finder. A test changes it through the fixture before pressing a
    // search button, and each search copies it as it stands then.
    TTurmaRegular Turma;
    std::unique_ptr<TTurmaRegular> LocalizarTurmaRegularFiltrada(int, qint64, bool, bool, const QString&) override
    {
        // The filtered search, like the AEE and complementary ones below, finds nothing. Just the
        // search for the target of a movement is answered here.
        return nullptr;
    }
    std::unique_ptr<TTurmaRegular> LocalizarTurmaRegularMovimento(int, int, EnResultado::Valores, qint64,
                                                                  const QString&) override
    {
        // The caller takes ownership of the result, so a new object is built on each call and the
        // template stays with the finder. The filters received are ignored: a test may offer a
        // class the real search might leave out. A field that a window starts to read must be
        // copied here too, or it arrives with its default value.
        auto turma = std::make_unique<TTurmaRegular>();
        turma->SetCodigo(Turma.Codigo());
        turma->SetCodigoEscola(Turma.CodigoEscola());
        turma->SetCodigoSerie(Turma.CodigoSerie());
        turma->SetNome(Turma.Nome());
        turma->SetNomeEscola(Turma.NomeEscola());
        turma->SetNomeSerie(Turma.NomeSerie());
        turma->SetNomeCurso(Turma.NomeCurso());
        turma->SetHoraInicial(Turma.HoraInicial());
        turma->SetMinutoInicial(Turma.MinutoInicial());
        turma->SetHoraFinal(Turma.HoraFinal());
        turma->SetMinutoFinal(Turma.MinutoFinal());
        return turma;
    }
    std::unique_ptr<TTurmaAEE> LocalizarTurmaAEE(const QString&) override { return nullptr; }
    std::unique_ptr<TTurmaComplementar> LocalizarTurmaComplementar(const QString&) override { return nullptr; }
};

// The current day in the form typed into the date fields. It is computed once, when the program
// starts.
const QString kHoje = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));

// Fixture that swaps the class finder for a fixed one and offers the steps shared by the window
// tests: setting the target class, listing the results and saving.
class JanelasResultadoFinal : public TesteResultadoFinal {
protected:
    void SetUp() override
    {
        TesteResultadoFinal::SetUp();
        // A new finder per test, so a target class set by one test does not reach the next.
        m_turmas = std::make_shared<TTurmasFixas>();
        TLGAlunos::SetTurmas(m_turmas);
    }
    void TearDown() override
    {
        // The finder is set in shared state of TLGAlunos, outside the fixture, so it has to be
        // withdrawn or later tests would go on using it.
        TLGAlunos::SetTurmas(nullptr);
        TesteResultadoFinal::TearDown();
    }

public:
    // The class the finder answers with next.
    void Alvo(int codigo, int escola, int serie, const QString& nome, const QString& curso, const QString& horas = {})
    {
        // This method is public because the tables of cases call it through a reference to the
        // fixture's type, which protected access would not allow from a test's own class.
        TTurmaRegular& t = m_turmas->Turma;
        t.SetCodigo(codigo);
        t.SetCodigoEscola(escola);
        t.SetCodigoSerie(serie);
        t.SetNome(nome);
        // School 1 is ESCOLA A and any other code is named ESCOLA B.
        t.SetNomeEscola(escola == 1 ? QStringLiteral("ESCOLA A") : QStringLiteral("ESCOLA B"));
        t.SetNomeSerie(QStringLiteral("SÉRIE"));
        t.SetNomeCurso(curso);
        // The hours are cut by position, so they must be written "HH:MM-HH:MM": "13:00-17:00"
        // gives 13, 00, 17 and 00. Without them, the hours set by an earlier call stay in place.
        if (!horas.isEmpty()) {
            t.SetHoraInicial(horas.mid(0, 2));
            t.SetMinutoInicial(horas.mid(3, 2));
            t.SetHoraFinal(horas.mid(6, 2));
            t.SetMinutoFinal(horas.mid(9, 2));
        }
    }

protected:
    QStringList Itens(QWidget* janela)
    {
        // Reads the texts in the order the window offers them, so tests can look for a result by
        // its exact name.
        auto* combo = Controle<QComboBox>(janela, "CboResultadoFinal");
        QStringList itens;
        for (int i = 0; i < combo->count(); ++i)
            itens << combo->itemText(i);
        return itens;
    }
    // Chooses the result, types the date into the field and saves.
    void Salvar(QDialog* janela, const char* resultado, const char* campoData = nullptr, const QString& data = kHoje)
    {
        Escolher(janela, "CboResultadoFinal", U8(resultado));
        // Without a field name no date is typed and the window keeps what it shows, which is how
        // the blank date is tested.
        if (campoData)
            Digitar(janela, campoData, data);
        // Messages are cleared after the fields are filled and just before the click, so what is
        // read afterwards comes from saving alone.
        Dialogos::LimparExibidos();
        Clicar(janela, "BtnSalvar");
    }
    // Kept under its concrete type so that the target class can still be changed after the finder
    // has been handed over.
    std::shared_ptr<TTurmasFixas> m_turmas;
};
} // namespace

TEST_F(JanelasResultadoFinal, AlunoCursandoNaoVeCursandoAprovadoNemReprovado)
{
    Matricular(1);
    auto aluno = Aluno(1);
    TUICadastroGeraResultadoFinal janela(*aluno);
    janela.show();
    const QStringList itens = Itens(&janela);
    // The list is searched for whole items, so "APROVADO" is not mistaken for part of "REPROVADO".
    for (const char* proibido : {"CURSANDO", "APROVADO", "REPROVADO"})
        EXPECT_FALSE(itens.contains(QString::fromLatin1(proibido))) << proibido;
    for (const char* oferecido : {"PROMOVIDO", "RETIDO", "TRANSFERIDO", "EVADIDO", "FALECIDO"})
        EXPECT_TRUE(itens.contains(QString::fromLatin1(oferecido))) << oferecido;
    EXPECT_EQ(Controle<QLabel>(&janela, "LblAnoLetivo")->text(), QStringLiteral("Ano letivo de 2026"));
}

TEST_F(JanelasResultadoFinal, RecusasDeixamAJanelaAbertaSemNadaGravado)
{
    Matricular(1);
    // The complementary class is what the advance into a class from 13:00 to 17:00 must clash
    // with. The other two cases do not depend on it.
    MatricularComp(1);
    struct Caso {
        const char* resultado;
        const char* campo;
        QString data;
        // Optional step that runs after the result is chosen and before the date is typed, used to
        // pick a target class.
        std::function<void(JanelasResultadoFinal&, QDialog*)> antes;
        const char* mensagem;
    };
    const Caso casos[] = {
        // A transfer within the same school and course is an advance.
        {"TRANSFERIDO", "MskDataTransferencia", kHoje,
         [](JanelasResultadoFinal& t, QDialog* j) {
             // Class 2 is another class but of school 1 and of the course FUNDAMENTAL, the
             // student's own, and that pair is what gets refused.
             t.Alvo(2, 1, 2, QStringLiteral("2A"), QStringLiteral("FUNDAMENTAL"));
             Clicar(j, "BtnLocalizarTurmaTransferencia");
         },
         "O aluno não pode ser transferido para a mesma escola e curso nos quais está matriculado. Neste caso, o aluno "
         "deveria ser avançado. Verifique se os campos foram preenchidos corretamente."},
        // An advance into a class at the hours of the student's complementary class.
        {"AVANÇADO", "MskDataAvanco", kHoje,
         [](JanelasResultadoFinal& t, QDialog* j) {
             t.Alvo(2, 1, 2, QStringLiteral("2A"), QStringLiteral("FUNDAMENTAL"), QStringLiteral("13:00-17:00"));
             Clicar(j, "BtnLocalizarTurmaAvanco");
         },
         "O aluno está matriculado em turma de atividade complementar no mesmo horário da turma selecionada. Infome "
         "outra turma em horário diferente ao que o aluno está matriculado nas demais."},
        // A death date that cannot be read is refused like any other.
        {"FALECIDO",
         "MskDataFalecido",
         QStringLiteral("31/02/2026"),
         {},
         "A Data informada é inválida ou foi digitada incorretamente."},
    };
    for (const Caso& caso : casos) {
        // Student and window are created anew for each case, so a result or target class chosen in
        // one does not linger in the next.
        auto aluno = Aluno(1);
        TUICadastroGeraResultadoFinal janela(*aluno);
        janela.show();
        Escolher(&janela, "CboResultadoFinal", U8(caso.resultado));
        // An empty function tests as false, so the case of the unreadable date goes straight to
        // typing it.
        if (caso.antes)
            caso.antes(*this, &janela);
        if (caso.campo)
            Digitar(&janela, caso.campo, caso.data);
        Dialogos::LimparExibidos();
        // The last log code is taken before the click. An unchanged code afterwards shows that the
        // refusal wrote no log line.
        const int log = UltimoCodigoLog();
        Clicar(&janela, "BtnSalvar");
        EXPECT_EQ(Mensagens(), QStringList(U8(caso.mensagem))) << caso.resultado;
        EXPECT_TRUE(janela.isVisible()) << caso.resultado;
        // Being visible is not enough: the dialog must not have been accepted either, since
        // accepting is what tells the opener that something was saved.
        EXPECT_NE(janela.result(), int(QDialog::Accepted)) << caso.resultado;
        EXPECT_EQ(Vinculos(1), QStringList("MATRICULADO@1")) << caso.resultado;
        EXPECT_EQ(Quantidade(QStringLiteral("TABALUNOMOVIMENTACAO")), 0) << caso.resultado;
        EXPECT_EQ(UltimoCodigoLog(), log) << caso.resultado;
    }
}

// A result chosen and its date left as the window shows it, blank: saving
// asks for the date, in the regular window and in the AEE one.
TEST_F(JanelasResultadoFinal, DataEmBrancoEPedidaAoSalvar)
{
    Matricular(1);
    MatricularAEE(1);
    const struct {
        const char* janela;
        // The two windows are different types with the same way of being built, so each case
        // supplies a function that returns its window as a plain dialog.
        std::function<std::unique_ptr<QDialog>(TAluno&)> criar;
    } casos[] = {
        {"regular", [](TAluno& a) { return std::make_unique<TUICadastroGeraResultadoFinal>(a); }},
        {"AEE", [](TAluno& a) { return std::make_unique<TUICadastroGeraResultadoFinalAEE>(a); }},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.janela);
        auto aluno = Aluno(1);
        const auto janela = caso.criar(*aluno);
        janela->show();
        // No field name is passed, so the date stays as the window shows it and the click must
        // bring up the request to fill it in.
        Salvar(janela.get(), "TRANSFERIDO");
        EXPECT_EQ(Mensagens(), QStringList(U8("O preenchimento do campo 'Data' é obrigatório.")));
        EXPECT_TRUE(janela->isVisible());
        EXPECT_EQ(Quantidade(QStringLiteral("TABALUNOMOVIMENTACAO")), 0);
    }
}

TEST_F(JanelasResultadoFinal, GeracaoConfirmadaGravaLogEConfirmaAUnidade)
{
    Matricular(1);
    TLGResultadosFinais resultados;
    // The steps are registered before the window exists, because the call below opens it and
    // returns after it has closed.
    NaJanela<TUICadastroGeraResultadoFinal>(
        [this](TUICadastroGeraResultadoFinal* janela) { Salvar(janela, "EVADIDO", "MskDataEvasao"); });
    ASSERT_TRUE(resultados.AbrirGeracaoResultadoFinal(1, nullptr)) << Mensagens().join('|').toStdString();
    // Read as committed data: the window writes and the opener commits, so a missing commit would
    // fail here even if the writes themselves were right.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT RESULTADOFINAL FROM TABALUNO WHERE CODIGOALUNO = 1")).toString(),
              QStringLiteral("EVADIDO"));
    EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABALUNOATA")), 1);
    EXPECT_EQ(UltimaLinhaLog(), U8("GERAÇÃO DO RESULTADO FINAL NO ALUNO N° 1"));
}

// A generator that fails shows why and undoes its own writes; the window
// still writes its log line and closes as saved, so the opener commits the
// log line alone.
TEST_F(JanelasResultadoFinal, GeradorQueFalhaDesfazOQueGravouERegistraOLogAoFecharComoSalva)
{
    // Each case opens its window through the same entry point as the program, and names the link
    // table to compare and the log line expected.
    struct TCaso {
        const char* Janela;
        std::function<bool(TLGResultadosFinais&)> Abrir;
        QString Tabela;
        QString Log;
    };
    const TCaso casos[] = {
        {"regular",
         [](TLGResultadosFinais& r) {
             NaJanela<TUICadastroGeraResultadoFinal>([](TUICadastroGeraResultadoFinal* janela) {
                 Escolher(janela, "CboResultadoFinal", QStringLiteral("PROMOVIDO"));
                 Clicar(janela, "BtnSalvar");
             });
             return r.AbrirGeracaoResultadoFinal(1, nullptr);
         },
         QStringLiteral("TABALUNOSTURMAS"), U8("GERAÇÃO DO RESULTADO FINAL NO ALUNO N° 1")},
        {"AEE",
         [](TLGResultadosFinais& r) {
             NaJanela<TUICadastroGeraResultadoFinalAEE>([](TUICadastroGeraResultadoFinalAEE* janela) {
                 // The classes are checked through the menu first, since this window generates for
                 // the classes marked in its list.
                 janela->PmSelecionar()->findChild<QAction*>(QStringLiteral("PmiTodos"))->trigger();
                 Escolher(janela, "CboResultadoFinal", QStringLiteral("TRANSFERIDO"));
                 Digitar(janela, "MskData", kHoje);
                 Clicar(janela, "BtnSalvar");
             });
             return r.AbrirGeracaoResultadoFinalAEE(1, nullptr);
         },
         QStringLiteral("TABALUNOSTURMASAEE"), U8("GERAÇÃO DO RESULTADO FINAL EM TURMA DE AEE NO ALUNO N° 1")},
    };
    Matricular(1);
    MatricularAEE(1);
    // One refusal serves both cases. The generators write their links before the movement record,
    // so there is something to undo each time.
    RecusarMovimentacao(1);
    TLGResultadosFinais resultados;
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.Janela);
        // The links are photographed before the window opens and compared afterwards, so the check
        // holds for either table without spelling out its rows.
        const QStringList vinculos = Vinculos(1, caso.Tabela);
        Dialogos::LimparExibidos();
        const int log = UltimoCodigoLog();
        // The opener answers true although the generator failed: the answer tells that the window
        // closed as saved, not that a result was generated. A caller cannot use it to know whether
        // the result exists.
        EXPECT_TRUE(caso.Abrir(resultados)) << Mensagens().join('|').toStdString();
        EXPECT_FALSE(Mensagens().isEmpty()) << "the generator says why";
        EXPECT_EQ(Vinculos(1, caso.Tabela), vinculos);
        EXPECT_EQ(Confirmado(QStringLiteral("SELECT RESULTADOFINAL FROM TABALUNO WHERE CODIGOALUNO = 1")).toString(),
                  QStringLiteral("CURSANDO"));
        EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABALUNOMOVIMENTACAO")), 0);
        // Exactly one new line is expected after the code taken above, the one of this window.
        EXPECT_EQ(LinhasLog(log), QStringList(caso.Log));
        // The highest committed code must equal the last one written. If the opener did not
        // commit, the committed value would lag behind.
        EXPECT_EQ(Confirmado(QStringLiteral("SELECT MAX(CODIGOACAO) FROM TABACOES")).toInt(), UltimoCodigoLog())
            << "the log line is committed";
    }
}

// A result the window has no generator for, and a No to the question of a
// transfer into another course or of an advance into a series of another
// evaluation type: nothing is generated and the window closes as saved; only
// the result without a generator writes the log line.
TEST_F(JanelasResultadoFinal, SemGeradorOuRespostaNaoFechaComoSalvaSemGerar)
{
    struct TCaso {
        const char* Resultado;
        const char* Campo;
        std::function<void(JanelasResultadoFinal&, QDialog*)> Alvo;
        QString Pergunta;
        // Tells the two ways of ending without a generation apart: a result with no generator is
        // logged, a No to the question is not.
        bool Log;
    };
    const TCaso casos[] = {
        {"NOA", nullptr, {}, QString(), true},
        {"TRANSFERIDO", "MskDataTransferencia",
         [](JanelasResultadoFinal& t, QDialog* j) {
             // Class 4 is in the student's school but in another course, so the transfer is not
             // refused as an advance would be and goes on to the question.
             t.Alvo(4, 1, 3, QStringLiteral("C1"), QStringLiteral("EJA"));
             Clicar(j, "BtnLocalizarTurmaTransferencia");
         },
         U8("Como a geração do resultado estará movimentando o aluno para outro curso, é necessário que seus dados no "
            "cadastro de notas sejam atualizados posteriormente. Deseja continuar?"),
         false},
        {"AVANÇADO", "MskDataAvanco",
         [](JanelasResultadoFinal& t, QDialog* j) {
             // The same class and hours that clash in the refusals test. Here the student has no
             // complementary class, so the advance gets as far as the question on evaluation
             // types.
             t.Alvo(2, 1, 2, QStringLiteral("2A"), QStringLiteral("FUNDAMENTAL"), QStringLiteral("13:00-17:00"));
             Clicar(j, "BtnLocalizarTurmaAvanco");
         },
         U8("Como a série seguinte possui o critério de avaliação diferente da série atual do aluno, todas as notas e "
            "faltas serão apagadas. Deseja continuar a geração do resultado final?"),
         false},
    };
    Matricular(1);
    // Series 2 is given another evaluation type than the student's series 1. Without this the
    // advance would have no question to ask.
    Executar(QStringLiteral("UPDATE TABSERIE SET AVALIACAO = 'CONCEITO' WHERE CODIGOSERIE = 2"));
    TLGResultadosFinais resultados;
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.Resultado);
        const int log = UltimoCodigoLog();
        NaJanela<TUICadastroGeraResultadoFinal>([this, &caso](TUICadastroGeraResultadoFinal* janela) {
            Escolher(janela, "CboResultadoFinal", U8(caso.Resultado));
            if (caso.Alvo)
                caso.Alvo(*this, janela);
            if (caso.Campo)
                Digitar(janela, caso.Campo, kHoje);
            Dialogos::LimparExibidos();
            // An answer is queued just when a question is expected, so that none is left waiting
            // for a later dialog.
            if (!caso.Pergunta.isEmpty())
                Dialogos::EnfileirarResposta(Dialogos::BotaoNao);
            Clicar(janela, "BtnSalvar");
        });
        EXPECT_TRUE(resultados.AbrirGeracaoResultadoFinal(1, nullptr)) << Mensagens().join('|').toStdString();
        // The question must be the one message shown, and the result without a generator closes
        // the window without any.
        EXPECT_EQ(Mensagens(), caso.Pergunta.isEmpty() ? QStringList() : QStringList(caso.Pergunta));
        EXPECT_EQ(Vinculos(1), QStringList("MATRICULADO@1"));
        EXPECT_EQ(Confirmado(QStringLiteral("SELECT RESULTADOFINAL FROM TABALUNO WHERE CODIGOALUNO = 1")).toString(),
                  QStringLiteral("CURSANDO"));
        EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABALUNOMOVIMENTACAO")), 0);
        EXPECT_EQ(LinhasLog(log),
                  caso.Log ? QStringList(U8("GERAÇÃO DO RESULTADO FINAL NO ALUNO N° 1")) : QStringList());
    }
}

TEST_F(JanelasResultadoFinal, TurmasComplementaresSoAsMatriculadasSeMarcamEFalecidoMarcaTodasEDesabilitaALista)
{
    Matricular(1);
    MatricularComp(1);
    // A second complementary class that the student has already left, listed beside the one he
    // still attends.
    MatricularComp(1, QStringLiteral("TRANSFERIDO"), 2);
    auto aluno = Aluno(1);
    TUICadastroGeraResultadoFinalComp janela(*aluno);
    janela.show();
    auto* lista = Controle<QTreeWidget>(&janela, "LstTurmas");
    ASSERT_EQ(lista->topLevelItemCount(), 2);
    // Rows are found by the class name in column 3, so the test does not depend on their order. A
    // name not found gives null, which the assertion below catches before the rows are used.
    const auto linha = [&](const char* turma) {
        return lista->findItems(QString::fromUtf8(turma), Qt::MatchExactly, 3).value(0);
    };
    ASSERT_TRUE(linha("CORAL") && linha("DANÇA"));
    // A class the student has left is grey and cannot stay checked.
    EXPECT_EQ(linha("DANÇA")->foreground(3).color(), QColor(Qt::gray));
    // Checking the row from code stands for the user's click. The window has to react to the
    // change and take the mark off again.
    linha("DANÇA")->setCheckState(0, Qt::Checked);
    EXPECT_EQ(linha("DANÇA")->checkState(0), Qt::Unchecked);
    // Inverting turns the unchecked CORAL on but must pass over DANÇA, which is unchecked as well
    // and would otherwise be marked.
    janela.PmSelecionar()->findChild<QAction*>(QStringLiteral("PmiInverter"))->trigger();
    EXPECT_EQ(linha("CORAL")->checkState(0), Qt::Checked);
    EXPECT_EQ(linha("DANÇA")->checkState(0), Qt::Unchecked);
    // The marks are cleared first, so a checked CORAL afterwards can be due to nothing but the
    // choice of FALECIDO.
    janela.PmSelecionar()->findChild<QAction*>(QStringLiteral("PmiNenhum"))->trigger();
    Escolher(&janela, "CboResultadoFinal", QStringLiteral("FALECIDO"));
    EXPECT_EQ(linha("CORAL")->checkState(0), Qt::Checked);
    EXPECT_EQ(linha("DANÇA")->checkState(0), Qt::Unchecked);
    // A death applies to all the classes still attended, so the list is locked and no class can be
    // left out. Choosing another result gives the choice back.
    EXPECT_FALSE(lista->isEnabled());
    Escolher(&janela, "CboResultadoFinal", QStringLiteral("EVADIDO"));
    EXPECT_TRUE(lista->isEnabled());
}

TEST_F(JanelasResultadoFinal, TurmasAEESaidaSoDasTurmasAbertasComLogDaJanela)
{
    Matricular(1);
    MatricularAEE(1);
    TLGResultadosFinais resultados;
    NaJanela<TUICadastroGeraResultadoFinalAEE>([this](TUICadastroGeraResultadoFinalAEE* janela) {
        // Checking all classes and then saving must close the one open AEE link, adding a
        // TRANSFERIDO row after the enrolment.
        janela->PmSelecionar()->findChild<QAction*>(QStringLiteral("PmiTodos"))->trigger();
        Salvar(janela, "TRANSFERIDO", "MskData");
    });
    ASSERT_TRUE(resultados.AbrirGeracaoResultadoFinalAEE(1, nullptr)) << Mensagens().join('|').toStdString();
    EXPECT_EQ(Vinculos(1, QStringLiteral("TABALUNOSTURMASAEE")), QStringList({"MATRICULADO@1", "TRANSFERIDO@1"}));
    // The AEE window has a log text of its own, different from the one of the regular window.
    EXPECT_EQ(UltimaLinhaLog(), U8("GERAÇÃO DO RESULTADO FINAL EM TURMA DE AEE NO ALUNO N° 1"));
}

TEST_F(JanelasResultadoFinal, LoteExigeResultadoEAlunoEGeraOsMarcados)
{
    for (qint64 codigo : {1, 2, 3})
        Matricular(codigo);
    TLGResultadosFinais resultados;
    // Three clicks on the same window: the first lacks a result, the second lacks students, the
    // third generates. The first two must leave it open, or the later steps would have no window
    // to act on.
    NaJanela<TUIGerarResultadoFinalAlunos>([this](TUIGerarResultadoFinalAlunos* janela) {
        Dialogos::LimparExibidos();
        Clicar(janela, "BtnSalvar");
        EXPECT_EQ(Mensagens(), QStringList(U8("O preenchimento do campo 'Resultado' é obrigatório.")));
        Escolher(janela, "CboResultadoFinal", QStringLiteral("RETIDO"));
        Dialogos::LimparExibidos();
        Clicar(janela, "BtnSalvar");
        EXPECT_EQ(
            Mensagens(),
            QStringList(U8("Não é possível gerar o resultado final dos alunos, pois nenhum deles foi selecionado.")));
        janela->PmSelecionar()->findChild<QAction*>(QStringLiteral("PmiTodos"))->trigger();
        // Row 1 is the second student, as rows count from 0. He is taken out after all were
        // marked, so the batch must skip him.
        Controle<QTreeWidget>(janela, "LstAlunos")->topLevelItem(1)->setCheckState(0, Qt::Unchecked);
        Clicar(janela, "BtnSalvar");
    });
    TListaAlunos alunos;
    for (qint64 codigo : {1, 2, 3})
        alunos.Adiciona(Aluno(codigo));
    ASSERT_TRUE(resultados.AbrirGeracaoResultadoFinalAlunos(alunos, 1, nullptr));
    // Code and result are joined per student: 1 and 3 are retained and 2, the one unmarked, is
    // still CURSANDO.
    EXPECT_EQ(ListaValores(QStringLiteral("SELECT CODIGOALUNO || RESULTADOFINAL FROM TABALUNO ORDER BY CODIGOALUNO")),
              QStringList({"1RETIDO", "2CURSANDO", "3RETIDO"}));
    // The batch writes one log line that names just the students generated, "1 E 3".
    EXPECT_EQ(UltimaLinhaLog().trimmed(), U8("GERAÇÃO DO RESULTADO FINAL DOS ALUNOS N° 1 E 3."));
}

// The batch list's columns keep their widths whatever they hold; the name
// takes what the list's width leaves, less room for the scroll bar.
TEST_F(JanelasResultadoFinal, LoteTemColunasDeLargurasFixasEONomeComORestoDaLista)
{
    Matricular(1);
    // A school name much longer than its column, so a width that followed the contents would show
    // in the comparison.
    Executar(QStringLiteral("UPDATE TABESCOLA SET NOME = 'ESCOLA MUNICIPAL DE ENSINO FUNDAMENTAL PROFESSORA MARIA "
                            "DAS GRAÇAS DE OLIVEIRA' WHERE CODIGOESCOLA = 1"));
    TListaAlunos alunos;
    alunos.Adiciona(Aluno(1));
    TUIGerarResultadoFinalAlunos janela(alunos, 1);
    janela.show();
    auto* lista = Controle<QTreeWidget>(&janela, "LstAlunos");
    ASSERT_EQ(lista->columnCount(), 8);
    QList<int> larguras;
    for (int coluna = 0; coluna < lista->columnCount(); ++coluna)
        larguras << lista->columnWidth(coluna);
    // The seven fixed columns add up to 616, and 25 more are kept for the scroll bar, so the name
    // gets the list's width less 641.
    const int nome = lista->width() - (21 + 45 + 70 + 170 + 180 + 60 + 70) - 25;
    // A list too narrow would leave nothing for the name, and the comparison below would say
    // nothing about sharing out the rest.
    ASSERT_GT(nome, 0);
    // The long school name does not widen its column.
    EXPECT_EQ(larguras, QList<int>({21, 45, nome, 70, 170, 180, 60, 70}));
}

// A transfer without a target class leaves the network; the export of the
// transfer file is offered afterwards and may be declined.
TEST_F(JanelasResultadoFinal, TransferenciaSemTurmaSaiDaRedeEOfereceAExportacao)
{
    Matricular(1);
    auto aluno = Aluno(1);
    TUICadastroGeraResultadoFinal janela(*aluno);
    janela.show();
    // The answer is queued before saving because the question comes up during the click. Salvar
    // clears the messages shown in between, and the queued answer has to outlast that.
    Dialogos::EnfileirarResposta(Dialogos::BotaoNao);
    // No target class was searched for, and that alone makes this a transfer out of the network.
    Salvar(&janela, "TRANSFERIDO", "MskDataTransferencia");
    EXPECT_EQ(Mensagens(), QStringList(U8("Deseja exportar a transferência do aluno agora?")));
    // Declining the export does not undo the transfer: the window closes as saved, with the new
    // link and one movement record in place.
    EXPECT_EQ(janela.result(), int(QDialog::Accepted));
    EXPECT_EQ(Vinculos(1), QStringList({"MATRICULADO@1", "TRANSFERIDO@1"}));
    EXPECT_EQ(Quantidade(QStringLiteral("TABALUNOMOVIMENTACAO")), 1);
}

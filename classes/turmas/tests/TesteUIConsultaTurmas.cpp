// The class query window on a real database: which actions each permission
// turns on, the tools each view shows, and the delete and closing flows with
// the refusals that change nothing.
#include "SuporteJanelasTurmas.h"

#include "NxqGradeConsulta.h"
#include "UntUIConsultaTurmas.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>

using namespace Turmas;

namespace {

// Drives the real window through its named actions, buttons and combo boxes, and checks the
// outcome both on screen and in the database. Each test logs in first, creates the rows it needs
// and then opens the window, so the grid starts from known data. A dialog is answered from a queue
// that must be filled before the action is triggered, and the texts shown are read back with
// Mensagens(). Messages pile up until LimparExibidos(), so that call precedes the steps whose
// messages are compared.
class ConsultaTurmas : public TesteJanelasTurmas {};

// Every action whose enabling the window decides.
const char* const kAcoes[] = {
    "ActIncluir", "ActTurmaRegular", "ActTurmaComplementar", "ActTurmaAEE", "ActExcluir", "ActAlterar",
    "ActVisualizar", "ActExibir", "ActFiltros", "ActLimparFiltros", "ActTodasTurmas", "ActRegular",
    "ActAtividadeComplementar", "ActAEE", "ActEnviadaCensoInicial", "ActNaoEnviadaCensoInicial", "ActImprimir",
    "ActFerramentas", "ActExportar", "ActLancarNotas", "PmiLancarNotas", "ActRemanejarAlunos", "PmiRemanejar",
    "ActImportacaoDiario", "ActFinalizar", "PmiFinalizar", "ActFinalizarTurmasComp", "ActFinalizarTurmasAEE",
    "ActCancelarFinalizacao", "PmiCancelarFinalizacao",
};

// One row of the permission table: the pairs granted to the user, and the actions they should turn
// on beyond the three that are on for everyone.
struct TCasoPermissao {
    Acesso::TPares Permitidas;
    QStringList Ligadas;
};

// Returns the enabled actions in kAcoes order, so a caller comparing with a list in another order
// has to sort both. An action left out of kAcoes is never looked at, whatever its state.
QStringList Ligadas(const TUIConsultaTurmas* janela)
{
    QStringList ligadas;
    for (const char* nome : kAcoes)
        if (Controle<QAction>(janela, nome)->isEnabled())
            ligadas << QString::fromLatin1(nome);
    return ligadas;
}

// "Ferramentas" plays two parts: the item granted under "Turmas", and the module under which each
// single tool is granted.
const QString kTurmas = QStringLiteral("Turmas");
const QString kFerramentas = QStringLiteral("Ferramentas");

}  // namespace

// Compares the whole set of enabled actions for each case, so a permission that turns on too much
// fails just like one that turns on too little.
TEST_F(ConsultaTurmas, CadaPermissaoLigaSuasAcoes)
{
    // Builds the two pairs a tool needs. The tool's own pair goes last because the failure text
    // takes its name from the last pair.
    const auto ferramenta = [](const char* permissao) {
        return Acesso::TPares{{kTurmas, kFerramentas}, {kFerramentas, QString::fromUtf8(permissao)}};
    };
    // What "Ferramentas" under "Turmas" turns on by itself. Each tool case adds its own actions to
    // these two.
    const QStringList comFerramentas{"ActFerramentas", "ActExportar"};
    // Example: "Remanejar alunos" expects ActFerramentas and ActExportar, plus ActRemanejarAlunos
    // and PmiRemanejar; with the three added in the loop, seven actions in all.
    const QList<TCasoPermissao> casos{
        {{}, {}},
        {{{kTurmas, "Incluir"}}, {"ActIncluir", "ActTurmaRegular", "ActTurmaComplementar", "ActTurmaAEE"}},
        {{{kTurmas, "Excluir"}}, {"ActExcluir"}},
        {{{kTurmas, "Alterar"}}, {"ActAlterar"}},
        {{{kTurmas, "Visualizar"}}, {"ActVisualizar"}},
        {{{kTurmas, "Exibir"}}, {"ActExibir"}},
        // The type filters follow "Filtros"; the AEE and census ones are on
        // for everyone (below).
        {{{kTurmas, "Filtros"}},
         {"ActFiltros", "ActLimparFiltros", "ActTodasTurmas", "ActRegular", "ActAtividadeComplementar"}},
        {{{kTurmas, "Imprimir"}}, {"ActImprimir"}},
        {{{kTurmas, kFerramentas}}, comFerramentas},
        // A tool needs the module's "Ferramentas" too.
        {{{kFerramentas, QStringLiteral("Lançar notas e aulas dadas")}}, {}},
        {ferramenta("Lançar notas e aulas dadas"), comFerramentas + QStringList{"ActLancarNotas", "PmiLancarNotas"}},
        {ferramenta("Remanejar alunos"), comFerramentas + QStringList{"ActRemanejarAlunos", "PmiRemanejar"}},
        {ferramenta("Importar diários de classe"), comFerramentas + QStringList{"ActImportacaoDiario"}},
        {ferramenta("Finalizar período letivo da turma"), comFerramentas + QStringList{"ActFinalizar", "PmiFinalizar"}},
        {ferramenta("Finalizar turmas de atividades complementares"),
         comFerramentas + QStringList{"ActFinalizarTurmasComp"}},
        {ferramenta("Finalizar turmas de AEE"), comFerramentas + QStringList{"ActFinalizarTurmasAEE"}},
        {ferramenta("Cancelar finalização do período letivo da turma"),
         comFerramentas + QStringList{"ActCancelarFinalizacao", "PmiCancelarFinalizacao"}},
    };
    for (const TCasoPermissao& caso : casos) {
        Logar(caso.Permitidas);
        TUIConsultaTurmas* janela = AbrirConsulta();
        // A user without "Filtros" still filters by the AEE and census legend.
        QStringList esperadas = caso.Ligadas
                                + QStringList{"ActAEE", "ActEnviadaCensoInicial", "ActNaoEnviadaCensoInicial"};
        QStringList ligadas = Ligadas(janela);
        // Lists compare position by position and the two orders differ: ActAEE comes before
        // ActFerramentas in kAcoes but after it in the expected list.
        esperadas.sort();
        ligadas.sort();
        // The case without permissions needs its own name, since last() must not be called on an
        // empty list.
        const QString nome = caso.Permitidas.isEmpty() ? QStringLiteral("nenhuma") : caso.Permitidas.last().second;
        EXPECT_EQ(ligadas, esperadas) << nome.toStdString();
        // The legend buttons follow their actions.
        EXPECT_EQ(Controle<QPushButton>(janela, "BtnLegenda3")->isEnabled(), esperadas.contains("ActAEE"))
            << nome.toStdString();
        // Freed by the dispatcher: the window goes with the logic.
        TLGTurmas::Liberar();
        // The next turn opens its window on a live logic object; neither the old one nor the
        // window pointer may be used after Liberar().
        m_logica = TLGTurmas::Criar();
    }
}

// Walks one open window through three views. The default view comes last, which also proves that
// the tools and legend hidden by the earlier views come back.
TEST_F(ConsultaTurmas, FerramentasELegendaDeCadaVisao)
{
    LogarAdministrador();
    const int escola = CriarEscola(QStringLiteral("ESCOLA A"));
    const int serie = CriarSerie(CriarCurso(QStringLiteral("FUNDAMENTAL")), QStringLiteral("1º ANO"));
    CriarTurma(escola, serie, QStringLiteral("1º A"));
    // Drops whatever was shown during the setup, so the check at the end covers only opening the
    // window and switching views.
    Dialogos::LimparExibidos();
    TUIConsultaTurmas* janela = AbrirConsulta();
    auto* visoes = Controle<QComboBox>(janela, "CboVisoes");
    // Visible tools are collected in this order and compared unsorted, so the lists in the cases
    // must keep it too.
    const QStringList ferramentas{"ActLancarNotas", "ActRemanejarAlunos", "ActImportacaoDiario", "ActFinalizar",
                                  "ActFinalizarTurmasComp", "ActFinalizarTurmasAEE", "ActCancelarFinalizacao",
                                  "ActExportar"};
    // Ferramentas states both whether the tools menu shows and whether the view has rows. In the
    // second view the menu action is hidden while the single tools stay visible, hence the full
    // list there. An empty Legenda1 means no visible first legend button.
    const struct {
        const char* Visao;
        bool Ferramentas;
        QStringList Visiveis;
        QString Legenda1;
    } casos[] = {
        {"CENSO INICIAL", true, {"ActRemanejarAlunos", "ActImportacaoDiario", "ActExportar"}, "Turmas enviadas"},
        {"DISCIPLINA X PROFESSOR", false, ferramentas, QString()},
        {"PADRÃO", true, ferramentas, "Turmas regulares"},
    };
    for (const auto& caso : casos) {
        const QString visao = QString::fromUtf8(caso.Visao);
        // Changing the index from code does not emit activated, which Qt keeps for a choice made
        // by the user, so the signal is sent by hand.
        visoes->setCurrentIndex(visoes->findText(visao));
        emit visoes->activated(visoes->currentIndex());
        // New legend buttons of a shown window show once events run.
        QCoreApplication::processEvents();
        EXPECT_EQ(Controle<QAction>(janela, "ActFerramentas")->isVisible(), caso.Ferramentas) << caso.Visao;
        QStringList visiveis;
        for (const QString& nome : ferramentas)
            if (Controle<QAction>(janela, nome)->isVisible())
                visiveis << nome;
        EXPECT_EQ(visiveis, caso.Visiveis) << caso.Visao;
        // Uses findChild because the button may not exist in a view; a null result then counts as
        // an empty text instead of stopping the test. It is looked up again in each turn, as a
        // view change can replace the buttons.
        QPushButton* legenda = janela->findChild<QPushButton*>(QStringLiteral("BtnLegenda1"));
        EXPECT_EQ(legenda && legenda->isVisibleTo(janela) ? legenda->text() : QString(), caso.Legenda1) << caso.Visao;
        EXPECT_EQ(janela->Grade()->TemLinhas(), caso.Ferramentas) << caso.Visao << ": its view reads its rows";
    }
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(" | ").toStdString();
}

// Follows the grid through school alone, school with type, another type, and no filter. Each step
// builds on the filters left by the one before.
TEST_F(ConsultaTurmas, LegendaEEscolaFiltramAGrade)
{
    LogarAdministrador();
    const int serie = CriarSerie(CriarCurso(QStringLiteral("FUNDAMENTAL")), QStringLiteral("1º ANO"));
    const int a = CriarTurma(CriarEscola(QStringLiteral("ESCOLA A")), serie, QStringLiteral("1º A"));
    const int b = CriarTurma(CriarEscola(QStringLiteral("ESCOLA B")), serie, QStringLiteral("1º B"));
    TUIConsultaTurmas* janela = AbrirConsulta();
    // Fetches all rows before counting, so the result does not depend on how many the grid had
    // loaded. Codes keep the grid's order, which the last comparison relies on.
    const auto linhas = [janela] {
        TConjuntoDados* dados = janela->Grade()->Dados();
        dados->BuscarTodos();
        QList<int> codigos;
        for (int i = 0; i < dados->rowCount(); ++i)
            codigos << dados->Valor(i, QStringLiteral("CODIGOTURMA")).toInt();
        return codigos;
    };
    auto* escolas = Controle<QComboBox>(janela, "CboEscolas");
    EXPECT_TRUE(escolas->isVisibleTo(janela)) << "two schools: a choice";
    escolas->setCurrentIndex(escolas->findText(QStringLiteral("ESCOLA B")));
    emit escolas->activated(escolas->currentIndex());
    EXPECT_EQ(linhas(), QList<int>{b});
    EXPECT_TRUE(Controle<QAction>(janela, "ActFiltros")->isChecked());
    // ESCOLA B has only the class b, which is not an AEE one, so both filters together leave
    // nothing.
    Controle<QAction>(janela, "ActAEE")->trigger();
    EXPECT_TRUE(linhas().isEmpty()) << "school and type together";
    // Getting b alone shows that the school filter survived the change of type; without it, a
    // would be listed too.
    Controle<QPushButton>(janela, "BtnLegenda1")->click();
    EXPECT_EQ(linhas(), QList<int>{b}) << "a type replaces the type";
    // One action clears both filters: the combo box returns to its entry for all schools, and both
    // classes come back.
    Controle<QAction>(janela, "ActLimparFiltros")->trigger();
    EXPECT_EQ(escolas->currentText(), "TODAS");
    EXPECT_EQ(linhas(), (QList<int>{a, b}));
    EXPECT_FALSE(Controle<QAction>(janela, "ActFiltros")->isChecked());
}

// Three classes cover the cases: a main one with a dependent, which must stay, and a plain one,
// which goes only after a yes.
TEST_F(ConsultaTurmas, ExcluirPrincipalComDependentesNadaMuda)
{
    LogarAdministrador();
    const int escola = CriarEscola(QStringLiteral("ESCOLA A"));
    const int serie = CriarSerie(CriarCurso(QStringLiteral("FUNDAMENTAL")), QStringLiteral("1º ANO"));
    const int principal = CriarTurma(escola, serie, QStringLiteral("MULTI"));
    const int dependente = CriarTurma(escola, serie, QStringLiteral("DEPENDENTE"));
    const int simples = CriarTurma(escola, serie, QStringLiteral("SIMPLES"));
    // Links the pair directly in the table before the window opens: the main class is marked as
    // such, and the dependent one points to it through CODIGOTURMAMULTI.
    Executar(QStringLiteral("UPDATE TABTURMA SET TURMAMULTI = 'SIM', TIPOMULTI = 'PRINCIPAL' WHERE CODIGOTURMA = :T"),
             {{QStringLiteral("T"), principal}});
    Executar(QStringLiteral("UPDATE TABTURMA SET TURMAMULTI = 'SIM', TIPOMULTI = 'DEPENDENTE', CODIGOTURMAMULTI = :P "
                            "WHERE CODIGOTURMA = :T"),
             {{QStringLiteral("P"), principal}, {QStringLiteral("T"), dependente}});
    TUIConsultaTurmas* janela = AbrirConsulta();
    const QString contar = QStringLiteral("SELECT COUNT(*) FROM TABTURMA");

    IrPara(janela, principal);
    Dialogos::LimparExibidos();
    // The answer must be queued first, because the question is asked while trigger() is still
    // running.
    Dialogos::EnfileirarResposta(Dialogos::BotaoSim);
    Controle<QAction>(janela, "ActExcluir")->trigger();
    // The order matters: the question comes first, and the dependents are refused only after the
    // yes. All three classes remain.
    EXPECT_EQ(Mensagens(),
              (QStringList{"Tem certeza que deseja excluir a turma 'MULTI'?",
                           "Não é possível excluir a turma, pois ela possui turma(s) multi dependente(s) "
                           "vinculada(s)."}));
    EXPECT_EQ(Confirmado(contar).toInt(), 3);

    // Answering no keeps it; yes deletes it and the grid follows.
    IrPara(janela, simples);
    // The count goes from 3 to 3 after the no, then to 2 after the yes.
    Dialogos::EnfileirarResposta(Dialogos::BotaoNao);
    Controle<QAction>(janela, "ActExcluir")->trigger();
    EXPECT_EQ(Confirmado(contar).toInt(), 3);
    Dialogos::EnfileirarResposta(Dialogos::BotaoSim);
    Controle<QAction>(janela, "ActExcluir")->trigger();
    EXPECT_EQ(Confirmado(contar).toInt(), 2);
    // A negative position means not found: the deleted class has left the grid as well as the
    // table.
    EXPECT_LT(janela->Grade()->Dados()->Localizar(0, simples, 1000), 0);
}

// Takes one class through a refused closing, a successful one and a failed cancellation. The steps
// share its state, so their order cannot change.
TEST_F(ConsultaTurmas, FinalizarRecusaCursandoEFinalizaComSucesso)
{
    LogarAdministrador();
    const int escola = CriarEscola(QStringLiteral("ESCOLA A"));
    const int serie = CriarSerie(CriarCurso(QStringLiteral("FUNDAMENTAL")), QStringLiteral("1º ANO"));
    // A course that keeps no school records: closing needs none.
    Executar(QStringLiteral("UPDATE TABCURSO SET GERAHISTORICOS = 'NÃO'"));
    const int turma = CriarTurma(escola, serie, QStringLiteral("1º A"));
    Executar(QStringLiteral("UPDATE TABTURMA SET SITUACAO = 'EM ABERTA' WHERE CODIGOTURMA = :T"),
             {{QStringLiteral("T"), turma}});
    // ANA already has a final result and BIA is still CURSANDO, so the refusal must name BIA
    // alone.
    const qint64 ana = CriarAluno(turma, QStringLiteral("ANA"), QStringLiteral("EM ABERTO"),
                                  QStringLiteral("MATRICULADO"), QStringLiteral("APROVADO"));
    const qint64 bia = CriarAluno(turma, QStringLiteral("BIA"), QStringLiteral("EM ABERTO"),
                                  QStringLiteral("MATRICULADO"), QStringLiteral("CURSANDO"));
    TUIConsultaTurmas* janela = AbrirConsulta();
    const QString situacao =
        QStringLiteral("SELECT SITUACAO FROM TABTURMA WHERE CODIGOTURMA = %1").arg(turma);

    IrPara(janela, turma);
    Dialogos::LimparExibidos();
    // No answer is queued: this refusal comes before any confirmation, so it is the only message.
    Controle<QAction>(janela, "ActFinalizar")->trigger();
    // Names who is still without a result and where to see what is missing.
    EXPECT_EQ(Mensagens(), QStringList{"Não é possível realizar a operação da turma selecionada, pois ainda "
                                       "existem alunos sem o resultado final definido.\n\nAluno ainda CURSANDO: "
                                       "BIA.\n\nO relatório \"Alunos pendentes\" (menu \"Relatórios\") mostra as "
                                       "notas que faltam a cada um; com as notas de todos os períodos salvas, o "
                                       "resultado é gerado."});
    EXPECT_EQ(Confirmado(situacao).toString(), "EM ABERTA");

    // Any final result will do, not just an approval: REPROVADO is enough to let the class close.
    Executar(QStringLiteral("UPDATE TABALUNO SET RESULTADOFINAL = 'REPROVADO' WHERE CODIGOALUNO = :A"),
             {{QStringLiteral("A"), bia}});
    IrPara(janela, turma);
    Dialogos::LimparExibidos();
    Dialogos::EnfileirarResposta(Dialogos::BotaoSim);
    Controle<QAction>(janela, "ActFinalizar")->trigger();
    // Message 0 is the confirmation question and 1 the outcome. value() gives an empty string when
    // the list is shorter, so a missing message fails the check without an invalid access.
    EXPECT_EQ(Mensagens().value(1), "A turma foi finalizada com sucesso.");
    EXPECT_EQ(Confirmado(situacao).toString(), "FINALIZADA");
    // Closing the class also closes its students: ANA goes from EM ABERTO to FINALIZADO.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT SITUACAO FROM TABALUNO WHERE CODIGOALUNO = %1").arg(ana))
                  .toString(),
              "FINALIZADO");
    // The earlier checks read the database; this one reads the grid's current row.
    IrPara(janela, turma);
    EXPECT_EQ(janela->CampoAtual(QStringLiteral("SITUACAO")).toString(), "FINALIZADA") << "the grid was refreshed";

    // A student step that fails stops everything after it: the class stays
    // as it was and no success is told.
    m_alunos->SituacaoFalha.insert(ana);
    Dialogos::LimparExibidos();
    Dialogos::EnfileirarResposta(Dialogos::BotaoSim);
    Controle<QAction>(janela, "ActCancelarFinalizacao")->trigger();
    const QStringList mensagens = Mensagens();
    // Asserts instead of expecting, because the next line indexes the second message.
    ASSERT_EQ(mensagens.size(), 2);
    EXPECT_TRUE(mensagens[1].contains("cancelar a finalização dos alunos da turma selecionada"));
    EXPECT_EQ(Confirmado(situacao).toString(), "FINALIZADA");
}

// A course that keeps school records refuses the closing while a student
// with a result lacks his record: the refusal names those students (the
// ones studying elsewhere or with a record are not named) and where the
// records are made.
TEST_F(ConsultaTurmas, FinalizarSemHistoricoNomeiaOsAlunos)
{
    LogarAdministrador();
    const int escola = CriarEscola(QStringLiteral("ESCOLA A"));
    const int curso = CriarCurso(QStringLiteral("FUNDAMENTAL"));
    const int serie = CriarSerie(curso, QStringLiteral("1º ANO"));
    // Makes the course require school records, the opposite of the previous test, where this check
    // was switched off.
    Executar(QStringLiteral("UPDATE TABCURSO SET GERAHISTORICOS = 'SIM'"));
    const int turma = CriarTurma(escola, serie, QStringLiteral("1º A"));
    Executar(QStringLiteral("UPDATE TABTURMA SET SITUACAO = 'EM ABERTA' WHERE CODIGOTURMA = :T"),
             {{QStringLiteral("T"), turma}});
    const qint64 ana = CriarAluno(turma, QStringLiteral("ANA"), QStringLiteral("EM ABERTO"),
                                  QStringLiteral("MATRICULADO"), QStringLiteral("APROVADO"));
    // CAIO is created before BIA, yet the refusal lists BIA first, so the names are not in order
    // of creation. DAVI has no record either, but is left out as TRANSFERIDO.
    CriarAluno(turma, QStringLiteral("CAIO"), QStringLiteral("EM ABERTO"), QStringLiteral("MATRICULADO"),
               QStringLiteral("REPROVADO"));
    CriarAluno(turma, QStringLiteral("BIA"), QStringLiteral("EM ABERTO"), QStringLiteral("MATRICULADO"),
               QStringLiteral("APROVADO"));
    CriarAluno(turma, QStringLiteral("DAVI"), QStringLiteral("EM ABERTO"), QStringLiteral("MATRICULADO"),
               QStringLiteral("TRANSFERIDO"));
    // Gives ANA a record for this course, so she must not be named.
    Executar(QStringLiteral("INSERT INTO TABHISTORICO (CODIGOCURSO, CODIGOALUNO, TIPO) VALUES (:C, :A, 'HISTORICO')"),
             {{QStringLiteral("C"), curso}, {QStringLiteral("A"), ana}});
    TUIConsultaTurmas* janela = AbrirConsulta();
    // The placeholder takes the whole opening phrase, since its noun changes between singular and
    // plural with the number of names.
    const QString recusa = QStringLiteral("Não foi possível realizar a operação, pois a turma possui aluno(s) sem "
                                          "histórico(s) cadastrado(s).\n\n%1.\n\nO histórico escolar de cada um é "
                                          "cadastrado em \"Históricos\" (menu \"Documentos\"), \"Incluir\"; com o "
                                          "histórico de todos cadastrado, a turma pode ser finalizada.");
    // The cases depend on their order: the first finds BIA and CAIO without a record, and the
    // insert at the end of that turn leaves only BIA for the second.
    const struct {
        const char* Caso;
        QString Nomes;
    } casos[] = {{"two", QStringLiteral("Alunos sem histórico: BIA, CAIO")},
                 {"one", QStringLiteral("Aluno sem histórico: BIA")}};
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Caso);
        IrPara(janela, turma);
        Dialogos::LimparExibidos();
        // Unlike the refusal for students still CURSANDO, this one comes after the confirmation,
        // so a yes is needed to reach it.
        Dialogos::EnfileirarResposta(Dialogos::BotaoSim);
        Controle<QAction>(janela, "ActFinalizar")->trigger();
        EXPECT_EQ(Mensagens(), (QStringList{"Tem certeza que deseja finalizar o período letivo da turma selecionada "
                                            "'1º A'?",
                                            recusa.arg(caso.Nomes)}));
        EXPECT_EQ(Confirmado(QStringLiteral("SELECT SITUACAO FROM TABTURMA WHERE CODIGOTURMA = %1").arg(turma))
                      .toString(),
                  "EM ABERTA");
        // Gives CAIO his record for the next turn, finding him by name because his code was not
        // kept when he was created.
        Executar(QStringLiteral("INSERT INTO TABHISTORICO (CODIGOCURSO, CODIGOALUNO, TIPO) SELECT :C, CODIGOALUNO, "
                                "'HISTORICO' FROM TABALUNO WHERE NOME = 'CAIO'"),
                 {{QStringLiteral("C"), curso}});
    }
}

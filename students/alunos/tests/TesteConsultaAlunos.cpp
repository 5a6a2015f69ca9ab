// The student query window on a real database: the view it opens with, the
// school box and the legend's quick filters, the grouped counts that follow
// the students another workstation changes, the change of view, which
// actions each permission turns on and each view shows, the export and the
// print, and the errors every action shows.
#include "SuporteAlunos.h"

#include "ClsArquivoIni.h"
#include "ClsModeloDocumento.h"
#include "ClsRegistroModulos.h"
#include "ClsSenha.h"
#include "DocumentosTeste.h"
#include "IntCancelamentoMovimentoAlunos.h"
#include "JanelasTeste.h"
#include "NxqCondicao.h"
#include "NxqFiltro.h"
#include "NxqGradeConsulta.h"
#include "NxqUtilsGrade.h"
#include "PastaTeste.h"
#include "UntAgrupamentoAlunos.h"
#include "UntCaminhos.h"
#include "UntColunasAlunos.h"
#include "UntDataAccess.h"
#include "UntLGConfiguracoes.h"
#include "UntLGControleAcesso.h"
#include "UntUIConsultaAlunos.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

namespace {

// The report cards of the grid's students without a filter: the refusal says
// which filter to set, and how.
const QString kBoletimSemFiltro = QStringLiteral(
    "Esta ferramenta necessita de ao menos um filtro ativo para ser utilizada.\n\nO boletim é impresso para os alunos "
    "que a grade mostra: filtre-os antes, por exemplo pela turma. O filtro só oferece as colunas que a grade exibe: "
    "se a coluna \"Turma\" não aparece, clique em \"Exibir\" (Ctrl+E) na barra de ferramentas, marque \"Turma\" e "
    "clique em \"Fechar\". Depois clique em \"Filtros\" (Ctrl+F), escolha em \"Exibir registros onde:\" a coluna "
    "\"Turma\", \"é igual a\" e o nome da turma, clique em \"Incluir\" e em \"Ok\"; depois imprima o boletim "
    "outra vez.");

// A school year of two schools: one course, two series, a class of each
// series in each school, and students written straight into the tables.
struct TEscolas {
    // Codes the database generated, kept so that tests can bind them. B and TurmaB1 stay 0 when
    // only one school is created, so a test that asks for one school must not use them.
    int A = 0;
    int B = 0;
    int Curso = 0;
    int Serie1 = 0;
    int Serie2 = 0;
    int TurmaA1 = 0;
    int TurmaA2 = 0;
    int TurmaB1 = 0;
};

// Expects a statement ending in RETURNING with a single code, which Executar hands back as a
// value. Without a returned value the conversion gives 0, the same number the helpers below take
// as "no class".
int Inserir(const QString& sql, const TParametros& parametros = {})
{
    return ::Executar(sql, parametros).toInt();
}

int Escola(const QString& nome)
{
    return Inserir(QStringLiteral("INSERT INTO TABESCOLA (NOME) VALUES (:NOME) RETURNING CODIGOESCOLA"),
                   {{QStringLiteral("NOME"), nome}});
}

// The course is not stored here: a class belongs to one through its series. The shift is fixed
// because no test in this group depends on it.
int Turma(int escola, int serie, const QString& nome)
{
    return Inserir(QStringLiteral("INSERT INTO TABTURMA (CODIGOESCOLA, CODIGOSERIE, NOME, TURNO) VALUES (:E, :S, :N, "
                                  "'MATUTINO') RETURNING CODIGOTURMA"),
                   {{QStringLiteral("E"), escola}, {QStringLiteral("S"), serie}, {QStringLiteral("N"), nome}});
}

// ALFA gets a class in each series, BETA one in the first series only. Groupings by series
// therefore cross both schools, while the second series exists in ALFA alone. The inserts run from
// parent to child, since each one binds the code the previous one returned.
TEscolas CriarEscolas(bool duas = true)
{
    TEscolas e;
    e.A = Escola(QStringLiteral("ESCOLA ALFA"));
    const int calendario = Inserir(QStringLiteral("INSERT INTO TABCALENDARIOS (ANOLETIVO, TITULO) VALUES ('2026', "
                                                  "'ANO LETIVO') RETURNING CODIGOCALENDARIO"));
    e.Curso = Inserir(QStringLiteral("INSERT INTO TABCURSO (NOME, CODIGOCALENDARIO) VALUES ('FUNDAMENTAL', :C) "
                                     "RETURNING CODIGOCURSO"),
                      {{QStringLiteral("C"), calendario}});
    // Captures the structure by reference and reads the course code when called, so it may only
    // run after the course is inserted. Called earlier it would bind 0 as the course.
    const auto serie = [&](int ordem, const QString& nome) {
        return Inserir(QStringLiteral("INSERT INTO TABSERIE (CODIGOCURSO, CODIGOORDEM, NOME) VALUES (:C, :O, :N) "
                                      "RETURNING CODIGOSERIE"),
                       {{QStringLiteral("C"), e.Curso}, {QStringLiteral("O"), ordem}, {QStringLiteral("N"), nome}});
    };
    e.Serie1 = serie(1, QStringLiteral("1º ANO"));
    e.Serie2 = serie(2, QStringLiteral("2º ANO"));
    e.TurmaA1 = Turma(e.A, e.Serie1, QStringLiteral("1º A"));
    e.TurmaA2 = Turma(e.A, e.Serie2, QStringLiteral("2º A"));
    // With a single school the window has nothing to choose between, which is the case the test of
    // the hidden school box needs.
    if (duas) {
        e.B = Escola(QStringLiteral("ESCOLA BETA"));
        e.TurmaB1 = Turma(e.B, e.Serie1, QStringLiteral("1º B"));
    }
    return e;
}

// A student: in a class (0: none) with its newest movement there, the
// enrolled flag, the final result and whether it came by transfer.
qint64 Aluno(const QString& nome, int turma = 0, const QString& resultado = QString(),
             const QString& movimento = QStringLiteral("MATRICULADO"), const QString& recebido = QStringLiteral("NÃO"))
{
    // One parameter decides the class code, the enrolled flag and whether a link row is written,
    // so the three agree. A student without a class gets NULL, "NÃO" and no link. Tests that need
    // them to disagree change the tables afterwards with their own statements.
    const bool matriculado = turma > 0;
    // An empty result is bound as NULL, not as empty text, so a student without a result looks the
    // way the database keeps a missing value. The birth date is the same for everybody, 10 March
    // 2015, and the month filters in the tests count on it.
    const qint64 codigo =
        ::Executar(QStringLiteral("INSERT INTO TABALUNO (NOME, DATANASCIMENTO, CODIGOTURMA, MATRICULADO, "
                                            "RESULTADOFINAL) VALUES (:N, '2015-03-10', :T, :M, :R) RETURNING "
                                            "CODIGOALUNO"),
                             {{QStringLiteral("N"), nome},
                              {QStringLiteral("T"), matriculado ? QVariant(turma) : QVariant()},
                              {QStringLiteral("M"), matriculado ? QStringLiteral("SIM") : QStringLiteral("NÃO")},
                              {QStringLiteral("R"), resultado.isEmpty() ? QVariant() : QVariant(resultado)}})
            .toLongLong();
    // The movement lives in the link between student and class, not in the student's row. That is
    // how a student can keep the enrolled flag while the link already says "TRANSFERIDO", a
    // difference the grouped counts are tested on.
    if (matriculado)
        ::Executar(QStringLiteral("INSERT INTO TABALUNOSTURMAS (CODIGOALUNO, CODIGOTURMA, MOVIMENTO, "
                                            "RECEBIDOTRANSFERENCIA) VALUES (:A, :T, :M, :R)"),
                             {{QStringLiteral("A"), codigo},
                              {QStringLiteral("T"), turma},
                              {QStringLiteral("M"), movimento},
                              {QStringLiteral("R"), recebido}});
    return codigo;
}

// The condition the grid's filter manager gives its data source for the
// filters (field, type, operator, value, joint), the student grid's fields
// taken as they are.
struct TFiltroGrade {
    // The texts are plain pointers, meant for string literals that outlive the definition.
    // FiltroGrade converts them from UTF-8, so accented values such as "1º B" arrive whole.
    const char* Campo;
    const char* Tipo;
    int Operador;
    const char* Valor;
    // How this filter joins the one before it. The value is ignored for the first filter of a
    // list, which has nothing to join.
    int Logico = Filtros::E;
};

// Builds real filter objects and lets the production code turn them into SQL, so the resulting
// condition has the same form as the one the grid produces. For ESCOLA = "ESCOLA GAMA" followed by
// TURMA = "1º B" with Ou, the first filter gets Nenhum and the second gets Ou.
TCondicao FiltroGrade(const QList<TFiltroGrade>& definicoes)
{
    // Owns the filters while the second vector only borrows them. Holding each one by unique_ptr
    // keeps its address fixed when the vector grows, so the borrowed pointers stay valid until
    // MontaWhere has run.
    std::vector<std::unique_ptr<TFiltro>> filtros;
    std::vector<const TFiltro*> lista;
    for (const TFiltroGrade& d : definicoes) {
        auto f = std::make_unique<TFiltro>();
        f->SetAtivo(true);
        f->SetNomeColuna(QString::fromUtf8(d.Campo));
        f->SetCampoBD(QString::fromUtf8(d.Campo));
        f->SetTipoDados(QString::fromUtf8(d.Tipo));
        f->SetOperador(d.Operador);
        f->SetValor(QString::fromUtf8(d.Valor));
        // The borrowed list is still empty while the first filter is being prepared, so this test
        // picks out the first one. It has to come before the push_back below, or no filter would
        // ever be marked as the first.
        f->SetOperadorLogico(lista.empty() ? Filtros::Nenhum : d.Logico);
        lista.push_back(f.get());
        filtros.push_back(std::move(f));
    }
    // The function passed in translates a field name into its SQL column. Here each field maps to
    // itself and none is turned down.
    return Condicao::MontaWhere(lista, [](const QString& campo) { return std::optional<TCampoSQL>(TCampoSQL{campo}); });
}

// Fixture for the window tests. A test logs in, writes its rows, and then opens the window,
// because the window is built from the session, settings and data of that moment. The controls are
// found by object name and driven as a user would drive them, and the dialogs they open are
// answered from a queue.
class ConsultaAlunos : public TesteAlunos {
protected:
    void SetUp() override
    {
        TesteAlunos::SetUp();
        Senha::SetIteracoes(1000);
        // The declaration has to be registered before a window can be opened through the logic
        // object. TearDown clears the registry, so each test registers it again.
        RegistroConsultas::Registrar(DeclaracaoConsultaAlunos());
        // Mensagens reports the dialogs recorded so far, and many tests require it to be empty or
        // to hold exact texts. Anything left from an earlier test would break those comparisons.
        Dialogos::LimparExibidos();
    }

    // Takes the window down before the session, settings and registry it was built on. The base
    // fixture goes last, since the database it set up has to outlive all of them.
    void TearDown() override
    {
        TLGAlunos::Liberar();
        // No event loop is running here, so objects handed to deleteLater would linger. Sending
        // the deferred deletions explicitly destroys them now, while the session and settings are
        // still there.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TLGAlunos::SetDocumentos({});
        TLGControleAcesso::Destruir();
        TLGConfiguracoes::Liberar();
        RegistroConsultas::Limpar();
        // A leftover reply means that a dialog the test counted on never came up, which no other
        // expectation might show. The queue is emptied right after, so that the next test does not
        // receive the stale reply.
        EXPECT_EQ(Dialogos::RespostasPendentes(), 0) << "an answered dialog never opened";
        Dialogos::LimparRespostas();
        TesteAlunos::TearDown();
    }

    // Any earlier session is destroyed first, so the login starts from a clean access object
    // whatever the test did before.
    void LogarAdministrador()
    {
        TLGControleAcesso::Destruir();
        ASSERT_NE(Acesso::LogarAdministrador(), nullptr);
    }

    // The counter gives each call its own login and profile, USUARIO1 with PERFIL USUARIO1, then
    // USUARIO2 and so on. A test can thus log in many times in one database without a clash of
    // names and without one case inheriting the permissions of another.
    void Logar(const Acesso::TPares& permitidas)
    {
        TLGControleAcesso::Destruir();
        const QString login = QStringLiteral("USUARIO%1").arg(++m_contas);
        Acesso::CriarConta(login, QStringLiteral("SENHA"),
                           Acesso::CriarPerfil(QStringLiteral("PERFIL ") + login, permitidas));
        ASSERT_NE(Acesso::Logar(login, QStringLiteral("SENHA")), nullptr);
    }

    // The window as the dispatcher opens it, over a new logic object.
    TUIConsultaAlunos* Abrir()
    {
        // An existing logic object is reused, and a new one is made only when there is none, as at
        // the start of a test or after Fechar. To see changed settings or permissions, a test has
        // to close first and open again.
        if (!TLGAlunos::Instancia())
            m_logica = TLGAlunos::Criar();
        // The window exists only after AbrirConsulta, so the order of these two calls matters. The
        // static_cast relies on the logic object having opened the student window and no other
        // kind.
        m_logica->AbrirConsulta();
        auto* janela = static_cast<TUIConsultaAlunos*>(m_logica->JanelaConsulta());
        janela->resize(1300, 700);
        return janela;
    }

    // Releases the logic object and delivers the pending deletions, so a pointer that Abrir
    // returned earlier must not be used after this. The member is cleared because its object is
    // gone, and the next Abrir fills it again.
    void Fechar()
    {
        TLGAlunos::Liberar();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        m_logica = nullptr;
    }

    static QStringList Campo(TUIConsultaAlunos* janela, const char* campo)
    {
        TConjuntoDados* dados = janela->Grade()->Dados();
        // Rows may still be waiting to be fetched, and rowCount covers only what is loaded.
        // Fetching everything first makes the result the complete column.
        dados->BuscarTodos();
        QStringList valores;
        for (int i = 0; i < dados->rowCount(); ++i)
            valores << dados->Valor(i, QLatin1String(campo)).toString();
        return valores;
    }

    // Sorted, so that expectations on who is shown do not depend on the grid's order. Tests that
    // care about the order, such as those on grouped rows, call Campo instead.
    static QStringList Nomes(TUIConsultaAlunos* janela)
    {
        QStringList nomes = Campo(janela, "NOME");
        nomes.sort();
        return nomes;
    }

    // Setting the index from code does not emit activated, which Qt keeps for choices made by the
    // user. The signal is therefore emitted by hand, or handlers connected to it would never run.
    // A text that is not in the box gives index -1 and clears the choice.
    static void Escolher(QComboBox* combo, const QString& texto)
    {
        combo->setCurrentIndex(combo->findText(texto));
        emit combo->activated(combo->currentIndex());
    }

    // The titles of the shown columns, in grid order.
    static QStringList TitulosVisiveis(TUIConsultaAlunos* janela)
    {
        QStringList titulos;
        TGradeConsulta* grade = janela->Grade();
        for (int i = 0; i < grade->QuantidadeColunas(); ++i)
            if (grade->ColunaVisivel(i))
                titulos << grade->Coluna(i).Titulo;
        return titulos;
    }

    // Number of accounts made so far in this test; Logar raises it before use, so the first login
    // ends in 1.
    int m_contas = 0;
};

}  // namespace

// The view the settings name opens; a name that is no view (or none)
// leaves the box empty and stands for "CENSO FINAL": its legend, its
// school field, its column flags kept under the module's name alone, until
// a view is chosen.
TEST_F(ConsultaAlunos, AbreNaVisaoConfiguradaEUmNomeDesconhecidoFicaComoCensoFinal)
{
    LogarAdministrador();
    Aluno(QStringLiteral("ANA"));
    // Each case gives the configured name, the text expected in the box, the number of the view
    // and the name its column section is derived from. The last two cases have an empty box and
    // view 5 together: the box and the view number are separate state and may disagree.
    const struct {
        const char* Configurada;
        const char* Caixa;
        int Visao;
        const char* Secao;
    } casos[] = {
        {"CENSO INICIAL", "CENSO INICIAL", 4, "CENSO INICIAL"},
        {"TURMAS AEE", "TURMAS AEE", 2, "TURMAS AEE"},
        {"PADRÃO", "PADRÃO", 0, "PADRÃO"},
        {"VISÃO QUE NÃO EXISTE", "", 5, ""},
        {"", "", 5, ""},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Configurada);
        // Written before the window opens, because the opening view is what this setting decides.
        // The cast from UTF-8 matters for "PADRÃO" and for the unknown name, both of which carry
        // accents.
        TLGConfiguracoes::Criar().SetVisaoModulo(QStringLiteral("Alunos"), QString::fromUtf8(caso.Configurada));
        TUIConsultaAlunos* janela = Abrir();
        auto* visoes = Controle<QComboBox>(janela, "CboVisoes");
        EXPECT_EQ(visoes->currentText(), QString::fromUtf8(caso.Caixa));
        EXPECT_EQ(janela->VisaoAtual(), caso.Visao);
        EXPECT_EQ(janela->SecaoVisao(), ColunasVisiveis::Secao(QStringLiteral("Alunos"), QString::fromUtf8(caso.Secao)));
        // Views 4 and 5 are the two census ones and share the other legend, so the button text
        // shows which legend is in force even when the box is empty.
        EXPECT_EQ(Controle<QPushButton>(janela, "BtnLegenda1")->text(),
                  caso.Visao >= 4 ? QStringLiteral("Alunos enviados") : QStringLiteral("Alunos matriculados"));
        // For the fallback case index -1 confirms that nothing at all is selected, and not an
        // entry whose text is empty. Choosing "PADRÃO" then moves number, section and legend
        // together.
        if (caso.Visao == 5) {
            EXPECT_EQ(visoes->currentIndex(), -1);
            // Choosing a view names it again.
            Escolher(visoes, QStringLiteral("PADRÃO"));
            EXPECT_EQ(janela->VisaoAtual(), 0);
            EXPECT_EQ(janela->SecaoVisao(), ColunasVisiveis::Secao(QStringLiteral("Alunos"), QStringLiteral("PADRÃO")));
            EXPECT_EQ(Controle<QPushButton>(janela, "BtnLegenda1")->text(), QStringLiteral("Alunos matriculados"));
        }
        // Without closing here the next pass would get the same logic object and would not be a
        // fresh opening under the new setting.
        Fechar();
    }
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(" | ").toStdString();
}

TEST_F(ConsultaAlunos, UmaEscolaEscondeOSeletorEMatriculadosComEscolaFiltraPelaEscola)
{
    LogarAdministrador();
    // A single school, so the codes of the second one remain 0. The test adds ESCOLA BETA itself
    // further down, after the first window is closed.
    TEscolas uma = CriarEscolas(false);
    Aluno(QStringLiteral("ANA"), uma.TurmaA1, QStringLiteral("CURSANDO"));
    TUIConsultaAlunos* janela = Abrir();
    EXPECT_FALSE(Controle<QComboBox>(janela, "CboEscolas")->isVisibleTo(janela)) << "one school: nothing to choose";
    EXPECT_FALSE(Controle<QLabel>(janela, "LblEscola")->isVisibleTo(janela));
    Fechar();

    const int b = Escola(QStringLiteral("ESCOLA BETA"));
    // The class uses the first school's series, which makes both schools offer the same course.
    // The school is then the only thing that tells BRUNO from ANA in the filters.
    const int turmaB = Turma(b, uma.Serie1, QStringLiteral("1º B"));
    Aluno(QStringLiteral("BRUNO"), turmaB, QStringLiteral("CURSANDO"));
    // CAIO has no class. He is the student both forms of the quick filter have to leave out: by
    // the flag in the first, by the missing school in the second.
    Aluno(QStringLiteral("CAIO"));
    janela = Abrir();
    auto* escolas = Controle<QComboBox>(janela, "CboEscolas");
    EXPECT_TRUE(escolas->isVisibleTo(janela));
    EXPECT_EQ(escolas->itemText(0), "TODAS");
    // The three entries are "TODAS" and the two schools.
    EXPECT_EQ(escolas->count(), 3);

    // "Alunos matriculados" with every school: the enrolled flag.
    Controle<QPushButton>(janela, "BtnLegenda1")->click();
    EXPECT_EQ(Nomes(janela), (QStringList{"ANA", "BRUNO"}));
    EXPECT_TRUE(janela->Filtros()->DescricaoFiltros().contains(QStringLiteral("Matriculado em turma regular")));

    // With a school chosen: that school's name, and no enrolled flag.
    Escolher(escolas, QStringLiteral("ESCOLA BETA"));
    // The same button builds a different filter depending on the school box. The rows alone would
    // not prove which one, so the description is checked as well: it must name the school and must
    // not mention the enrolled flag.
    Controle<QPushButton>(janela, "BtnLegenda1")->click();
    EXPECT_EQ(Nomes(janela), QStringList{"BRUNO"});
    const QString descricao = janela->Filtros()->DescricaoFiltros();
    EXPECT_TRUE(descricao.contains(QStringLiteral("ESCOLA BETA"))) << descricao.toStdString();
    EXPECT_FALSE(descricao.contains(QStringLiteral("Matriculado"))) << descricao.toStdString();
    // The filter action doubles as an indicator: it stays checked while some filter is active.
    EXPECT_TRUE(Controle<QAction>(janela, "ActFiltros")->isChecked());
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(" | ").toStdString();
}

TEST_F(ConsultaAlunos, BotoesDaLegendaEMesesCombinamFiltrosComoOsSecretariosEsperam)
{
    LogarAdministrador();
    // Four students, each reached by a different legend button: approved, failed, received by
    // transfer and without a class. A wrong filter therefore shows up as a wrong name and not just
    // as a wrong count.
    const TEscolas e = CriarEscolas();
    Aluno(QStringLiteral("APROVADA"), e.TurmaA1, QStringLiteral("APROVADO"));
    Aluno(QStringLiteral("REPROVADO"), e.TurmaA1, QStringLiteral("REPROVADO"));
    Aluno(QStringLiteral("RECEBIDA"), e.TurmaB1, QStringLiteral("CURSANDO"), QStringLiteral("MATRICULADO"),
          QStringLiteral("SIM"));
    Aluno(QStringLiteral("SEM TURMA"));
    // A course that words its results its own way: the hint says so, the
    // filter still tests the result.
    ::Executar(QStringLiteral("INSERT INTO TABESCOLA_CURSO (CODIGOESCOLA, CODIGOCURSO, CURSOATIVO) VALUES "
                                        "(:E, :C, 'SIM')"),
                         {{QStringLiteral("E"), e.A}, {QStringLiteral("C"), e.Curso}});
    ::Executar(QStringLiteral("INSERT INTO TABCURSORESULTADO (CODIGOCURSO, CODIGORESULTADO, "
                                        "DESCRICAORESULTADO) SELECT :C, CODIGORESULTADO, 'APTO' FROM TABRESULTADO "
                                        "WHERE RESULTADO = 'APROVADO'"),
                         {{QStringLiteral("C"), e.Curso}});
    // Opened after the course's own wording is stored, since the hint checked next is built from
    // it: "APTO" in the table appears as "Apto" on the button.
    TUIConsultaAlunos* janela = Abrir();
    EXPECT_EQ(Controle<QPushButton>(janela, "BtnLegenda4")->toolTip(), "Apto");

    // The steps run on one window and build on each other, so their order is part of the test.
    // Each row gives the filters left after the click. For example, the failed result and March
    // make 2, April takes the place of March and still makes 2, but no student was born in April,
    // so the list is empty.
    const struct {
        const char* Botao;   // a legend button or a month action
        QStringList Nomes;
        int Filtros;
    } passos[] = {
        {"BtnLegenda4", {"APROVADA"}, 1},
        // A second result replaces the first.
        {"BtnLegenda6", {"REPROVADO"}, 1},
        // A month adds to it (every one of them was born in March).
        {"ActMarco", {"REPROVADO"}, 2},
        {"ActAbril", {}, 2},
        {"ActMarco", {"REPROVADO"}, 2},
        // "Todos os alunos" keeps the result and the month.
        {"BtnLegenda0", {"REPROVADO"}, 2},
        {"BtnLegenda11", {"RECEBIDA"}, 2},
        {"BtnLegenda2", {"SEM TURMA"}, 2},
    };
    for (const auto& passo : passos) {
        // The prefix of the object name tells the two kinds of control apart: names with "Btn" are
        // buttons and are clicked, the others are actions and are triggered.
        if (QByteArray(passo.Botao).startsWith("Btn"))
            Controle<QPushButton>(janela, passo.Botao)->click();
        else
            Controle<QAction>(janela, passo.Botao)->trigger();
        EXPECT_EQ(Nomes(janela), passo.Nomes) << passo.Botao;
        EXPECT_EQ(janela->Filtros()->QuantidadeAtivos(), passo.Filtros) << passo.Botao;
    }
    // "Limpar filtros" takes them all.
    Controle<QAction>(janela, "ActLimparFiltros")->trigger();
    // All four come back, including the one without a class, so neither the result nor the month
    // has survived the clearing.
    EXPECT_EQ(Nomes(janela), (QStringList{"APROVADA", "RECEBIDA", "REPROVADO", "SEM TURMA"}));
    EXPECT_FALSE(Controle<QAction>(janela, "ActFiltros")->isChecked());
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(" | ").toStdString();
}

TEST_F(ConsultaAlunos, AgrupadoPorCursoContaPorEscolaESegueOsEventosDeOutraEstacao)
{
    LogarAdministrador();
    const TEscolas e = CriarEscolas();
    Aluno(QStringLiteral("ANA"), e.TurmaA1, QStringLiteral("CURSANDO"));
    // BIA keeps the enrolled flag but her link to the class says "TRANSFERIDO". She is counted
    // among the enrolled and not among those in the class, so the two counts for ESCOLA ALFA
    // differ: 2 and 1.
    Aluno(QStringLiteral("BIA"), e.TurmaA2, QStringLiteral("CURSANDO"), QStringLiteral("TRANSFERIDO"));
    Aluno(QStringLiteral("CAIO"), e.TurmaB1, QStringLiteral("CURSANDO"));
    TUIConsultaAlunos* janela = Abrir();
    TGradeConsulta* grade = janela->Grade();
    // Kept to compare at the end: grouping swaps the shown columns, and removing the groups must
    // bring back exactly this layout.
    const QString visibilidade = grade->TextoVisibilidade();

    // With a school chosen, a row per course and school (the school filter
    // leaves only that school's).
    Escolher(Controle<QComboBox>(janela, "CboEscolas"), QStringLiteral("ESCOLA ALFA"));
    Controle<QAction>(janela, "ActPorCurso")->trigger();
    ASSERT_TRUE(janela->Agrupado());
    // The grouped rows travel in fields of the normal grid under other titles. NOME holds the
    // group, MESANIVERSARIO the number enrolled and SEXO the number in the class, which is why the
    // expectations below read counts from those two fields.
    EXPECT_EQ(TitulosVisiveis(janela), (QStringList{"Curso", "Escola", "Alunos matriculados", "Alunos na turma"}));
    EXPECT_EQ(Campo(janela, "NOME"), QStringList{"FUNDAMENTAL"});
    EXPECT_EQ(Campo(janela, "ESCOLA"), QStringList{"ESCOLA ALFA"});
    EXPECT_EQ(Campo(janela, "MESANIVERSARIO"), QStringList{"2"});
    EXPECT_EQ(Campo(janela, "SEXO"), QStringList{"1"}) << "the transferred student is no longer in the class";

    // Every school: one row per course and school split by the filter gone.
    Controle<QAction>(janela, "ActLimparFiltros")->trigger();
    EXPECT_FALSE(janela->Agrupado());
    Controle<QAction>(janela, "ActPorCurso")->trigger();
    EXPECT_EQ(TitulosVisiveis(janela), (QStringList{"Curso", "Alunos matriculados", "Alunos na turma"}));
    // Without a school filter the course is one row over both schools: ANA and BIA in ALFA plus
    // CAIO in BETA make 3.
    EXPECT_EQ(Campo(janela, "MESANIVERSARIO"), QStringList{"3"});
    Controle<QAction>(janela, "ActPorEscola")->trigger();
    EXPECT_EQ(Campo(janela, "NOME"), (QStringList{"ESCOLA ALFA", "ESCOLA BETA"}));
    // The same three students split by school, in the order of the names above: 2 in ALFA and 1 in
    // BETA.
    EXPECT_EQ(Campo(janela, "MESANIVERSARIO"), (QStringList{"2", "1"}));

    // Another workstation enrols a student: the counts follow, and no
    // student row ever shows under the grouped titles.
    BancoTeste::ExecutarOutraConexao(
        m_arquivo, QStringLiteral("INSERT INTO TABALUNO (NOME, CODIGOTURMA, MATRICULADO) VALUES ('DAVI', %1, 'SIM')")
                       .arg(e.TurmaB1));
    // The other connection's change arrives as an event some time later, so the test polls until
    // the counts are right or the wait runs out. DAVI moves BETA from 1 to 2. On failure the
    // message prints the counts last seen.
    EXPECT_TRUE(BancoTeste::EsperarAte([&] { return Campo(janela, "MESANIVERSARIO") == QStringList{"2", "2"}; }))
        << Campo(janela, "MESANIVERSARIO").join(", ").toStdString();
    EXPECT_EQ(Campo(janela, "NOME"), (QStringList{"ESCOLA ALFA", "ESCOLA BETA"}));
    EXPECT_TRUE(janela->Agrupado());

    // Counts are not students: no legend colour paints them.
    EXPECT_FALSE(grade->CorLinha(0).has_value());
    // While grouped the record commands, the school box and the quick
    // filters refuse, and the grid print too.
    Dialogos::LimparExibidos();
    // Four different ways into the window are tried one after the other: a record command, the
    // print, the school box and a legend button. Each must produce the same refusal, hence the
    // list of four equal messages below.
    Controle<QAction>(janela, "ActIncluir")->trigger();
    Controle<QAction>(janela, "ActImprimir")->trigger();
    Escolher(Controle<QComboBox>(janela, "CboEscolas"), QStringLiteral("ESCOLA BETA"));
    Controle<QPushButton>(janela, "BtnLegenda4")->click();
    const QString agrupado = QStringLiteral(
        "Este recurso não está disponível para dados agrupados. Remova o agrupamento atual e tente novamente.");
    EXPECT_EQ(Mensagens(), QStringList(4, agrupado));
    // A refusal must leave no trace: no filter is added, and the school box returns to its former
    // entry although the choice was already made in it.
    EXPECT_EQ(janela->Filtros()->QuantidadeAtivos(), 0);
    EXPECT_EQ(Controle<QComboBox>(janela, "CboEscolas")->currentText(), "TODAS") << "the box follows the grid";
    Dialogos::LimparExibidos();

    // "Limpar grupos": the students again, under their own columns.
    Controle<QAction>(janela, "ActLimpaGrupos")->trigger();
    EXPECT_FALSE(janela->Agrupado());
    EXPECT_EQ(Nomes(janela), (QStringList{"ANA", "BIA", "CAIO", "DAVI"}));
    EXPECT_EQ(grade->TextoVisibilidade(), visibilidade);
    // NOME carried the title of the group while grouped, so its own title has to be restored too,
    // not just its visibility.
    EXPECT_EQ(grade->Coluna(grade->Modelo()->ColunaPorCampo(QStringLiteral("NOME"))).Titulo, "Nome");
}

TEST_F(ConsultaAlunos, MudarDeVisaoLimpaFiltrosEGruposEUsaAsColunasDaVisao)
{
    LogarAdministrador();
    const TEscolas e = CriarEscolas();
    // ANA is the one with a row in the initial census, inserted just below, so the census view can
    // show nobody else. BRUNO is there to prove that the view really changed.
    const qint64 ana = Aluno(QStringLiteral("ANA"), e.TurmaA1, QStringLiteral("APROVADO"));
    Aluno(QStringLiteral("BRUNO"), e.TurmaB1, QStringLiteral("CURSANDO"));
    ::Executar(QStringLiteral("INSERT INTO TABALUNOSCENSO (CODIGOALUNO, CENSO, CODIGOESCOLA) VALUES (:A, 1, "
                                        ":E)"),
                         {{QStringLiteral("A"), ana}, {QStringLiteral("E"), e.A}});
    // The census view's flags under the section written another way: upper
    // and lower case, accents and all, it is the same section.
    const QString colunas = QStringLiteral("TTF");
    {
        // The inner block closes the configuration file before the window is opened, so the window
        // reads the saved text. One letter stands for each column in grid order, T for shown and F
        // for hidden. "TTF" shows the first two, Código and Nome, and the columns past the end of
        // the text stay hidden as well.
        TArquivoIni ini(CaminhoConfiguracaoIni());
        ini.GravarTexto(QStringLiteral("alunos censo inicial"), QStringLiteral("Colunas"), colunas);
        ini.Salvar();
    }
    TUIConsultaAlunos* janela = Abrir();
    // A filter and a grouping are both put in place first; without them the checks after the
    // change of view would pass even if nothing were cleared.
    Controle<QPushButton>(janela, "BtnLegenda4")->click();
    Controle<QAction>(janela, "ActPorEscola")->trigger();
    ASSERT_TRUE(janela->Agrupado());

    Escolher(Controle<QComboBox>(janela, "CboVisoes"), QStringLiteral("CENSO INICIAL"));
    EXPECT_FALSE(janela->Agrupado());
    EXPECT_EQ(janela->Filtros()->QuantidadeAtivos(), 0);
    EXPECT_EQ(Controle<QComboBox>(janela, "CboEscolas")->currentText(), "TODAS");
    EXPECT_EQ(Nomes(janela), QStringList{"ANA"});
    // Only two titles are left, so the stored flags were found although the section was written in
    // other letters.
    EXPECT_EQ(TitulosVisiveis(janela), (QStringList{"Código", "Nome"}));
    EXPECT_EQ(Controle<QPushButton>(janela, "BtnLegenda1")->text(), "Alunos enviados");

    // Back in the standard view with the flags it kept.
    Escolher(Controle<QComboBox>(janela, "CboVisoes"), QStringLiteral("PADRÃO"));
    EXPECT_EQ(Nomes(janela), (QStringList{"ANA", "BRUNO"}));
    // The expected text is as long as the grid has columns: the default flags cut to that length,
    // then one F for each column past the fortieth. With 45 columns that adds five F; with 40 or
    // fewer, qMax keeps the count at 0 and nothing is added.
    EXPECT_EQ(janela->Grade()->TextoVisibilidade(),
              ColunasVisiveis::Padrao().left(janela->Grade()->QuantidadeColunas())
                  + QString(qMax(0, janela->Grade()->QuantidadeColunas() - 40), QLatin1Char('F')));
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(" | ").toStdString();
}

namespace {

// Permissions are pairs of a group and a name. "Ferramentas" plays both parts: it is a permission
// within "Alunos" and also the group that the single tools belong to.
const QString kAlunos = QStringLiteral("Alunos");
const QString kFerramentas = QStringLiteral("Ferramentas");

// Every action whose enabling the window decides (the pop-up items follow
// their actions).
const char* const kAcoes[] = {
    "ActIncluir", "ActExcluir", "ActAlterar", "ActVisualizar", "ActExibir", "ActFiltros", "ActImprimir",
    "PmiImprimirBoletimAluno", "PmiImprimirFichaMatriculaAluno", "PmiImprimirModelo0", "ActMatricular",
    "PmiMatricularAluno", "PmiMatricularAlunoEmTurmaComplementar", "PmiMatricularAlunoEmTurmaAEE",
    "PmiPreMatricularAluno", "ActCancelarMovimento", "ActCancelarMovimentoRegular", "ActCancelarMovimentoComp",
    "ActCancelarMovimentoAEE", "PmiCancelarMovimentoRegular", "PmiCancelarMovimentoComp", "PmiCancelarMovimentoAEE",
    "ActFerramentas", "ActExportar", "ActLancarNotas", "PmiLancarNotas", "ActGerarResultadoFinal",
    "ActGerarResultadoFinalAlunos", "ActGerarResultadoFinalComp", "ActGerarResultadoFinalAEE",
    "PmiGerarResultadoFinal", "PmiGerarResultadoFinalComp", "PmiGerarResultadoFinalAEE", "ActFinalizar",
    "PmiFinalizar", "ActCancelarFinalizacao", "PmiCancelarFinalizacao", "ActExcluirPreMatriculas",
};

}  // namespace

TEST_F(ConsultaAlunos, CadaPermissaoLigaSuasAcoes)
{
    ::Executar(QStringLiteral("INSERT INTO TABMODELOSDOCUMENTOS (NOMEDOCUMENTO, MODULO, MODELO) VALUES "
                                        "('DECLARAÇÃO', 'ALUNOS', 'Declaramos que {NOME}')"));
    // A tool needs two grants, the module's "Ferramentas" and the tool itself. This builds both
    // pairs, so the cases below only have to name the tool.
    const auto ferramenta = [](const char* permissao) {
        return Acesso::TPares{{kAlunos, kFerramentas}, {kFerramentas, QString::fromUtf8(permissao)}};
    };
    // What "Ferramentas" turns on by itself. The tools' cases add their own actions to this list,
    // since they hold that permission too.
    const QStringList comFerramentas{"ActFerramentas", "ActExportar"};
    // Each case lists all the actions expected to be on, not just some of them. The comparison is
    // exact, so a permission that turns on one action too many fails as surely as one that turns
    // on too few.
    const struct {
        Acesso::TPares Permitidas;
        QStringList Ligadas;
    } casos[] = {
        {{}, {}},
        {{{kAlunos, "Incluir"}}, {"ActIncluir"}},
        {{{kAlunos, "Excluir"}}, {"ActExcluir"}},
        {{{kAlunos, "Alterar"}}, {"ActAlterar"}},
        {{{kAlunos, "Visualizar"}}, {"ActVisualizar"}},
        {{{kAlunos, "Exibir"}}, {"ActExibir"}},
        {{{kAlunos, "Filtros"}}, {"ActFiltros"}},
        {{{kAlunos, "Imprimir"}},
         {"ActImprimir", "PmiImprimirBoletimAluno", "PmiImprimirFichaMatriculaAluno", "PmiImprimirModelo0"}},
        {{{kAlunos, "Matricular"}},
         {"ActMatricular", "PmiMatricularAluno", "PmiMatricularAlunoEmTurmaComplementar",
          "PmiMatricularAlunoEmTurmaAEE", "PmiPreMatricularAluno"}},
        {{{kAlunos, "Cancelar movimento"}},
         {"ActCancelarMovimento", "ActCancelarMovimentoRegular", "ActCancelarMovimentoComp", "ActCancelarMovimentoAEE",
          "PmiCancelarMovimentoRegular", "PmiCancelarMovimentoComp", "PmiCancelarMovimentoAEE"}},
        {{{kAlunos, kFerramentas}}, comFerramentas},
        // A tool needs the module's "Ferramentas" too.
        {{{kFerramentas, QStringLiteral("Lançar notas")}}, {}},
        {ferramenta("Lançar notas"), comFerramentas + QStringList{"ActLancarNotas", "PmiLancarNotas"}},
        {ferramenta("Gerar resultado final"),
         comFerramentas + QStringList{"ActGerarResultadoFinal", "ActGerarResultadoFinalAlunos",
                                      "ActGerarResultadoFinalComp", "ActGerarResultadoFinalAEE",
                                      "PmiGerarResultadoFinal", "PmiGerarResultadoFinalComp",
                                      "PmiGerarResultadoFinalAEE"}},
        {ferramenta("Finalizar período letivo do aluno"), comFerramentas + QStringList{"ActFinalizar", "PmiFinalizar"}},
        {ferramenta("Cancelar finalização do período letivo do aluno"),
         comFerramentas + QStringList{"ActCancelarFinalizacao", "PmiCancelarFinalizacao"}},
        {ferramenta("Excluir pré-matrículas/rematrículas não efetuadas"),
         comFerramentas + QStringList{"ActExcluirPreMatriculas"}},
    };
    for (const auto& caso : casos) {
        // The login comes before the window is opened, and the window is closed at the end of the
        // pass. Each case therefore sees a window built under its own account.
        Logar(caso.Permitidas);
        TUIConsultaAlunos* janela = Abrir();
        // A hidden action is a disabled one: each is looked at in a view that
        // shows it (the standard one, and the pre-enrolments for their tool).
        QStringList ligadas;
        auto* visoes = Controle<QComboBox>(janela, "CboVisoes");
        // View 0 shows most of the listed actions, while the one that deletes pre-enrolments is
        // visible only in view 3. The index is set and the signal emitted by hand, as setting the
        // index alone does not count as a user's choice.
        for (const int visao : {0, 3}) {
            visoes->setCurrentIndex(visao);
            emit visoes->activated(visao);
            for (const char* nome : kAcoes)
                if (Controle<QAction>(janela, nome)->isEnabled())
                    ligadas << QString::fromLatin1(nome);
        }
        // An action enabled in both views was added twice. Duplicates are removed and both lists
        // sorted, so that only the set of names is compared.
        ligadas.removeDuplicates();
        QStringList esperadas = caso.Ligadas;
        esperadas.sort();
        ligadas.sort();
        // Names the case in a failure by its last permission, which for a tool is the tool itself
        // and not the "Ferramentas" before it. The empty case has no last element, so it has to be
        // handled apart.
        const QString nome = caso.Permitidas.isEmpty() ? QStringLiteral("nenhuma") : caso.Permitidas.last().second;
        EXPECT_EQ(ligadas, esperadas) << nome.toStdString();
        Fechar();
    }
}

TEST_F(ConsultaAlunos, CadaVisaoMostraSuasAcoes)
{
    // The administrator is used so that missing permissions cannot play a part here: what differs
    // between the views comes from the views. The document template is stored before the window
    // opens, because the actions ending in Modelo0 exist for it.
    LogarAdministrador();
    ::Executar(QStringLiteral("INSERT INTO TABMODELOSDOCUMENTOS (NOMEDOCUMENTO, MODULO, MODELO) VALUES "
                                        "('DECLARAÇÃO', 'ALUNOS', 'Declaramos que {NOME}')"));
    TUIConsultaAlunos* janela = Abrir();
    // Each view-dependent entry and the views that show it (0 to 5).
    const struct {
        const char* Nome;
        // The views that show the entry; in the remaining ones it must be hidden. The check below
        // tests both directions, so an entry that appears in one view too many also fails.
        QList<int> Visoes;
    } casos[] = {
        {"ActPorCurso", {0, 3, 4, 5}},
        {"ActPorSerie", {0, 3, 4, 5}},
        {"ActPorEscola", {0, 1, 2, 3, 4, 5}},
        {"ActExibirAniversariantes", {0, 3}},
        {"ActMatricular", {0, 1, 2, 3, 4}},
        {"ActMatricularAluno", {0, 1, 2, 3, 4}},
        {"PmiMatricularAluno", {0, 1, 2, 3, 4}},
        {"ActFerramentas", {0, 1, 2, 3, 4}},
        {"ActMatricularAlunos", {0, 1, 2, 3}},
        {"ActPreMatricularAluno", {0}},
        {"PmiPreMatricularAluno", {0}},
        {"ActPreMatricularAlunos", {0}},
        {"ActMatricularAlunosEmTurmaAEE", {0}},
        {"ActLancarNotas", {0}},
        {"ActGerarResultadoFinalAlunos", {0}},
        {"ActFinalizar", {0}},
        {"ActCancelarFinalizacao", {0}},
        {"ActImprimirBoletins", {0}},
        {"PmiImprimirBoletimAluno", {0}},
        {"ActImprimirModelo0", {0}},
        {"PmiImprimirModelo0", {0}},
        {"PmiImprimirFichaMatriculaAluno", {0, 1, 2, 3, 4, 5}},
        {"ActMatricularAlunoEmTurmaComplementar", {0, 1, 4}},
        {"ActCancelarMovimentoComp", {0, 1, 4}},
        {"ActGerarResultadoFinalComp", {0, 1, 4}},
        {"ActMatricularAlunosEmTurmaComplementar", {0, 1}},
        {"ActMatricularAlunoEmTurmaAEE", {0, 4}},
        {"ActCancelarMovimentoRegular", {0, 4}},
        {"ActGerarResultadoFinal", {0, 4}},
        {"PmiGerarResultadoFinal", {0, 4}},
        {"ActCancelarMovimento", {0, 1, 2, 4}},
        {"ActCancelarMovimentoAEE", {0, 2, 4}},
        {"ActGerarResultadoFinalAEE", {0, 2, 4}},
        {"ActExcluirPreMatriculas", {3}},
    };
    auto* visoes = Controle<QComboBox>(janela, "CboVisoes");
    // The loop below uses the position in the box as the view's number. A box with more or fewer
    // entries would shift that meaning, so the test stops here.
    ASSERT_EQ(visoes->count(), 6);
    for (int visao = 0; visao < 6; ++visao) {
        visoes->setCurrentIndex(visao);
        emit visoes->activated(visao);
        // QAction keeps its own visible property, independent of whether the window or menu
        // holding it is on the screen, so the check works without opening menus.
        for (const auto& caso : casos)
            EXPECT_EQ(Controle<QAction>(janela, caso.Nome)->isVisible(), caso.Visoes.contains(visao))
                << caso.Nome << " in view " << visao;
        // The census views' legend is the census one.
        EXPECT_EQ(Controle<QPushButton>(janela, "BtnLegenda1")->text(),
                  visao >= 4 ? QStringLiteral("Alunos enviados") : QStringLiteral("Alunos matriculados"));
    }
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(" | ").toStdString();
}

TEST_F(ConsultaAlunos, ExportaAsLinhasVisiveisEImprimeAGradeEscapada)
{
    LogarAdministrador();
    const TEscolas e = CriarEscolas();
    // The name holds markup and something that already looks like an entity. That tells correct
    // escaping from partial escaping: the ampersand has to become "&amp;" too, or "&AMP;" would be
    // displayed as a plain ampersand.
    Aluno(QStringLiteral("ANA <B>&AMP;"), e.TurmaA1, QStringLiteral("CURSANDO"));
    Aluno(QStringLiteral("BRUNO"), e.TurmaB1, QStringLiteral("CURSANDO"));
    // Declared before the documents helper, which receives it by reference and collects in it the
    // addresses that would be opened. It therefore outlives the helper.
    QList<QUrl> abertos;
    TDocumentosTeste documentos(abertos);
    TUIConsultaAlunos* janela = Abrir();
    // The filter leaves ANA and removes BRUNO, so the absence of his name in the outputs shows
    // that they follow the grid and not the table.
    Escolher(Controle<QComboBox>(janela, "CboEscolas"), QStringLiteral("ESCOLA ALFA"));

    for (const char* nome : {"alunos.csv", "alunos.xlsx"}) {
        const QString arquivo = documentos.Caminho(QString::fromLatin1(nome));
        // The reply is queued before the action is triggered, because the trigger does not return
        // until the file dialog is done. The reference to the file name stays valid, as the dialog
        // runs within the same pass of the loop.
        Dialogos::EnfileirarAcao([&](QWidget* w) {
            auto* dialogo = qobject_cast<QFileDialog*>(w);
            EXPECT_NE(dialogo, nullptr);
            if (dialogo)
                dialogo->selectFile(arquivo);
            // The return value is taken as the dialog's result, so the export goes on as if the
            // user had confirmed the chosen file.
            return int(QDialog::Accepted);
        });
        Controle<QAction>(janela, "ActExportar")->trigger();
        QFile saida(arquivo);
        ASSERT_TRUE(saida.open(QIODevice::ReadOnly)) << nome;
        const QByteArray conteudo = saida.readAll();
        EXPECT_GT(conteudo.size(), 0) << nome;
        // The CSV must carry the name as it is, since escaping belongs to the HTML print alone.
        // The spreadsheet is a ZIP container, so its text cannot be searched directly and only the
        // leading "PK" signature is checked.
        if (QByteArray(nome).endsWith(".csv")) {
            EXPECT_TRUE(conteudo.contains("ANA <B>&AMP;")) << conteudo.constData();
            EXPECT_FALSE(conteudo.contains("BRUNO")) << "only the rows the filter leaves";
        } else {
            EXPECT_TRUE(conteudo.startsWith("PK")) << "a spreadsheet package";
        }
    }

    Controle<QAction>(janela, "ActImprimir")->trigger();
    // Printing writes a page and opens it, and the helper caught its address. The count is
    // asserted first because first() on an empty list is not allowed.
    ASSERT_EQ(abertos.size(), 1);
    QFile pagina(abertos.first().toLocalFile());
    ASSERT_TRUE(pagina.open(QIODevice::ReadOnly));
    // Latin-1 maps each byte to one character and never fails, and the texts searched for are
    // plain ASCII, so the result does not depend on the page's encoding.
    const QString html = QString::fromLatin1(pagina.readAll());
    EXPECT_TRUE(html.contains(QStringLiteral("ANA &lt;B&gt;&amp;AMP;"))) << "escaped";
    EXPECT_FALSE(html.contains(QStringLiteral("<B>&AMP;")));
    EXPECT_FALSE(html.contains(QStringLiteral("BRUNO")));
    EXPECT_TRUE(html.contains(QStringLiteral("ESCOLA ALFA"))) << "the filter in words";
    // The two messages come from the two exports; the print adds none of its own.
    ASSERT_EQ(Mensagens().size(), 2) << Mensagens().join(" | ").toStdString();
    for (const QString& mensagem : Mensagens())
        EXPECT_TRUE(mensagem.startsWith(QStringLiteral("Exportação realizada com sucesso"))) << mensagem.toStdString();
}

namespace {

// The documents as the reports module would print them: what was asked,
// or a failure of its own.
class TDocumentosGravados : public IDocumentosAlunos {
public:
    // One entry per successful request, the document's name followed by the codes in the order
    // received. For students 4 and 7 the enrolment forms give "fichas:4,7".
    QStringList Pedidos;
    // When set, each of the three printing methods throws, since they all go through Pedir.
    bool Falhar = false;
    void ImprimirBoletins(const QList<qint64>& codigos) override { Pedir(QStringLiteral("boletins"), codigos); }
    void ImprimirFichasMatricula(const QList<qint64>& codigos) override { Pedir(QStringLiteral("fichas"), codigos); }
    void ImprimirDocumento(const TModeloDocumento& modelo, const QList<qint64>& codigos) override
    {
        Pedir(modelo.NomeDocumento(), codigos);
    }

private:
    void Pedir(const QString& documento, const QList<qint64>& codigos)
    {
        // The exception leaves before anything is recorded, so a failed print never counts as a
        // request. Its text is what the test later looks for in the error box.
        if (Falhar)
            throw std::runtime_error("impressora sem papel");
        QStringList textos;
        for (qint64 c : codigos)
            textos << QString::number(c);
        Pedidos << documento + QLatin1Char(':') + textos.join(QLatin1Char(','));
    }
};

}  // namespace

TEST_F(ConsultaAlunos, DocumentosDosAlunosExibidosEErrosNaCaixaDeErroInesperado)
{
    LogarAdministrador();
    const TEscolas e = CriarEscolas();
    const qint64 ana = Aluno(QStringLiteral("ANA"), e.TurmaA1, QStringLiteral("CURSANDO"));
    // BIA has no class but, like ANA, a birthday in March. The month filter keeps both, so if the
    // report cards leave her out, it is because of the missing class and not the filter.
    const qint64 bia = Aluno(QStringLiteral("BIA"));
    ::Executar(QStringLiteral("INSERT INTO TABMODELOSDOCUMENTOS (NOMEDOCUMENTO, MODULO, MODELO) VALUES "
                                        "('DECLARAÇÃO', 'ALUNOS', 'Declaramos que {NOME}')"));
    // Shared, so the test can read the requests and switch on the failure after handing the object
    // over. It also survives when the logic later drops its own reference.
    auto documentos = std::make_shared<TDocumentosGravados>();
    TLGAlunos::SetDocumentos(documentos);
    TUIConsultaAlunos* janela = Abrir();

    // Report cards of the shown students need a filter, and skip those
    // without a class.
    Controle<QAction>(janela, "ActImprimirBoletins")->trigger();
    EXPECT_EQ(Mensagens(), QStringList{kBoletimSemFiltro});
    // Any active filter will do for the report cards. March is handy because it hides neither of
    // the two students.
    Controle<QAction>(janela, "ActMarco")->trigger();
    Controle<QAction>(janela, "ActImprimirBoletins")->trigger();
    Controle<QAction>(janela, "ActImprimirFichasMatriculas")->trigger();
    Controle<QAction>(janela, "ActImprimirModelo0")->trigger();
    // Three requests, although four prints were triggered: the first one was refused and never
    // reached the documents object. The forms and the declaration carry both students, the report
    // cards ANA alone.
    EXPECT_EQ(documentos->Pedidos, (QStringList{QStringLiteral("boletins:%1").arg(ana),
                                                QStringLiteral("fichas:%1,%2").arg(ana).arg(bia),
                                                QStringLiteral("DECLARAÇÃO:%1,%2").arg(ana).arg(bia)}));

    // A failure below the window: the unexpected-error box names the operation.
    documentos->Falhar = true;
    Dialogos::LimparExibidos();
    // The entry of the context menu for one student is used this time, so the error box is checked
    // on a second route to the same documents object.
    Controle<QAction>(janela, "PmiImprimirFichaMatriculaAluno")->trigger();
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_TRUE(Mensagens().first().startsWith(
        QStringLiteral("Ocorreu um erro inesperado ao tentar imprimir a ficha de matrícula.")))
        << Mensagens().first().toStdString();
    EXPECT_TRUE(Mensagens().first().contains(QStringLiteral("impressora sem papel")));

    // Not installed: each print says it is not available yet.
    TLGAlunos::SetDocumentos({});
    Dialogos::LimparExibidos();
    // The window was opened while a documents object was installed and is still the same one. The
    // message therefore shows that the object is looked up when printing, not remembered from the
    // opening.
    Controle<QAction>(janela, "PmiImprimirBoletimAluno")->trigger();
    EXPECT_EQ(Mensagens(),
              QStringList{"A impressão de boletins dos alunos ainda não está disponível nesta versão do sistema."});
}

// The report cards' refusal, followed step by step on a new installation
// (no column visibility stored): the filter offers only the columns the grid
// shows, where "Turma" is hidden at first; what the message says to do makes
// it choosable, and the class's cards print.
TEST_F(ConsultaAlunos, RecusaDoBoletimSemFiltroLevaAUmFiltroPossivel)
{
    // A program folder of its own: no column visibility stored, and the one
    // this test stores is gone with it.
    const TPastaTeste pasta;
    LogarAdministrador();
    const TEscolas e = CriarEscolas();
    const qint64 ana = Aluno(QStringLiteral("ANA"), e.TurmaA1, QStringLiteral("CURSANDO"));
    const qint64 bia = Aluno(QStringLiteral("BIA"), e.TurmaA1, QStringLiteral("CURSANDO"));
    // CAIO is in another class of the same school. He must disappear once the filter on "1º A" is
    // in place, which the other two alone could not prove.
    Aluno(QStringLiteral("CAIO"), e.TurmaA2, QStringLiteral("CURSANDO"));
    auto documentos = std::make_shared<TDocumentosGravados>();
    TLGAlunos::SetDocumentos(documentos);
    TUIConsultaAlunos* janela = Abrir();
    TGradeConsulta* grade = janela->Grade();
    // The premise of the whole test. If the column were already visible, the step that shows it
    // would prove nothing, so the test stops here.
    ASSERT_FALSE(grade->ColunaVisivel(grade->Modelo()->ColunaPorTitulo(QStringLiteral("Turma"))))
        << "a new installation shows the first forty columns";

    Controle<QAction>(janela, "ActImprimirBoletins")->trigger();
    ASSERT_EQ(Mensagens(), QStringList{kBoletimSemFiltro});
    EXPECT_TRUE(documentos->Pedidos.isEmpty());
    // Opens the filter manager, copies the offered column names and leaves by rejecting the
    // dialog, so looking does not change the filters. It is called once before and once after the
    // column is shown. The list is filled while the trigger is running, which is why it can be
    // returned right after it.
    const auto colunasDoFiltro = [janela] {
        QStringList colunas;
        Dialogos::EnfileirarAcao([&colunas](QWidget* w) {
            auto* coluna = Controle<QComboBox>(w, "CboNomeColuna");
            for (int i = 0; i < coluna->count(); ++i)
                colunas << coluna->itemText(i);
            return int(QDialog::Rejected);
        });
        Controle<QAction>(janela, "ActFiltros")->trigger();
        return colunas;
    };
    // "Filtros" alone does not offer it: hence the message's first step.
    EXPECT_FALSE(colunasDoFiltro().contains(QStringLiteral("Turma")));

    // "Exibir", tick "Turma", "Fechar".
    Dialogos::EnfileirarAcao([](QWidget* w) {
        auto* lista = Controle<QListWidget>(w, "LstColunas");
        // An exact match is needed, because a partial one could also catch other titles that
        // contain the same word. The count is checked and the list tested for emptiness before
        // first() is used.
        const QList<QListWidgetItem*> turma = lista->findItems(QStringLiteral("Turma"), Qt::MatchExactly);
        EXPECT_EQ(turma.size(), 1);
        if (!turma.isEmpty())
            turma.first()->setCheckState(Qt::Checked);
        Clicar(w, "BtnFechar");
        return int(QDialog::Rejected);
    });
    Controle<QAction>(janela, "ActExibir")->trigger();
    // Asserted and not merely expected: the next dialog picks "Turma" from the same box, which
    // would be left without a choice if the column were not offered.
    ASSERT_TRUE(colunasDoFiltro().contains(QStringLiteral("Turma")));

    // "Filtros": "Turma", "é igual a", the class's name, "Incluir", "Ok".
    Dialogos::EnfileirarAcao([](QWidget* w) {
        // Makes sure that the queued action met the filter manager and not some other dialog that
        // happened to open first.
        EXPECT_EQ(Controle<QLabel>(w, "LblCabecalho")->text(), QStringLiteral("Gerenciador de filtros"));
        Escolher(Controle<QComboBox>(w, "CboNomeColuna"), QStringLiteral("Turma"));
        Escolher(Controle<QComboBox>(w, "CboOperador"), QStringLiteral("é igual a"));
        Controle<QLineEdit>(w, "EdtValor")->setText(QStringLiteral("1º A"));
        // Two separate steps: the first button adds the filter described by the three fields to
        // the list, the second accepts the list. The lambda then returns the matching result for
        // the dialog.
        Clicar(w, "BtnIncluirFiltro");
        Clicar(w, "BtnOk");
        return int(QDialog::Accepted);
    });
    Controle<QAction>(janela, "ActFiltros")->trigger();
    EXPECT_EQ(Campo(janela, "NOME"), QStringList({"ANA", "BIA"}));

    Dialogos::LimparExibidos();
    Controle<QAction>(janela, "ActImprimirBoletins")->trigger();
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(QLatin1Char('\n')).toStdString();
    // Proves that the advice leads somewhere: the same action that was refused at the start now
    // prints, with the codes of the two students of the class and without CAIO's.
    EXPECT_EQ(documentos->Pedidos, QStringList(QStringLiteral("boletins:%1,%2").arg(ana).arg(bia)));
}

// ----- the logic -----

TEST_F(ConsultaAlunos, ConsultasAgrupadasDeCadaVisaoNaoLevamAEscolaEscolhida)
{
    // The apostrophe would end a quoted SQL text early if the name were pasted into the query. The
    // loop therefore checks that no part of the name appears in the SQL, even though the school is
    // both the chosen one and the filter's value.
    const QString escola = QStringLiteral("ESCOLA D'ÁGUA");
    // One row per view and key: whether the grouping is offered, the column it groups by, the
    // field that carries the count, and whether a chosen school splits the groups further. Not all
    // combinations are offered: view 1 has no grouping by course, view 2 none by series, and view
    // 6 does not exist.
    const struct {
        int Visao;
        const char* Chave;
        bool Oferecida;
        const char* Coluna;
        const char* Contagem;
        bool PorEscola;
    } casos[] = {
        {0, "escola", true, "ESCOLA", "MESANIVERSARIO", false},
        {0, "curso", true, "CURSO", "MESANIVERSARIO", true},
        {0, "turma", true, "TURMA", "MESANIVERSARIO", true},
        {1, "escola", true, "ESCOLA", "MESANIVERSARIO", false},
        {1, "curso", false, "", "", false},
        {2, "serie", false, "", "", false},
        {2, "turma", true, "TURMA", "MESANIVERSARIO", false},
        {3, "serie", true, "SERIEPREMATRICULA", "MESANIVERSARIO", false},
        {4, "curso", true, "CURSOCENSOINICIAL", "MOVIMENTO", false},
        {5, "turma", true, "TURMACENSOFINAL", "CODIGOALUNOINEP", false},
        {6, "escola", false, "", "", false},
    };
    for (const auto& caso : casos) {
        const auto consulta = AgrupamentoAlunos::Montar(caso.Visao, QString::fromLatin1(caso.Chave), escola);
        ASSERT_EQ(consulta.has_value(), caso.Oferecida) << caso.Visao << caso.Chave;
        // For a grouping that is not offered the empty result is all there is to check, and there
        // is no query to read.
        if (!consulta)
            continue;
        const QString sql = consulta->TextoSQL(TCondicao(QStringLiteral("ESCOLA = :F1"), {{"F1", escola}}));
        EXPECT_FALSE(sql.contains(QStringLiteral("ÁGUA"))) << sql.toStdString();
        EXPECT_TRUE(sql.contains(QStringLiteral("GROUP BY %1").arg(QLatin1String(caso.Coluna)))) << sql.toStdString();
        EXPECT_TRUE(sql.contains(QStringLiteral("AS %1").arg(QLatin1String(caso.Contagem)))) << sql.toStdString();
        // Only the standard view splits by school, and there not for the key "escola", which
        // already is the school.
        EXPECT_EQ(consulta->PorEscola, caso.PorEscola) << sql.toStdString();
        EXPECT_TRUE(sql.contains(QStringLiteral("(ESCOLA = :F1)"))) << "the grid's filters, as parameters";
    }
    // Every grouped query runs on the schema.
    LogarAdministrador();
    const TEscolas e = CriarEscolas();
    Aluno(QStringLiteral("ANA"), e.TurmaA1, QStringLiteral("CURSANDO"));
    TUIConsultaAlunos* janela = Abrir();
    // The checks above only read the text of the query. Here each offered pair of the six views
    // and four keys is opened against the real tables, so a misspelt column or view would raise an
    // error and fail the test.
    for (int visao = 0; visao < 6; ++visao)
        for (const QString& chave : {AgrupamentoAlunos::kEscola, AgrupamentoAlunos::kCurso, AgrupamentoAlunos::kSerie,
                                     AgrupamentoAlunos::kTurma}) {
            const auto consulta = AgrupamentoAlunos::Montar(visao, chave, escola);
            if (!consulta)
                continue;
            TAgrupamentoAlunos agrupamento(QStringLiteral("ALUNOS"));
            EXPECT_NO_THROW(agrupamento.Abrir(*consulta, {})) << visao << chave.toStdString();
        }
    EXPECT_NE(janela, nullptr);
}

// The grouped counts against the same counts taken group by group by the
// procedures the database keeps (the former form of the query), for every
// key, with and without a school chosen, and with a grid filter: the same
// groups, the same students matriculated and in the class.
TEST_F(ConsultaAlunos, ContagensAgrupadasSaoAsDosProcedimentosGrupoAGrupo)
{
    LogarAdministrador();
    const TEscolas e = CriarEscolas();
    // Another school with a class of the same name as ALFA's: names group.
    const int gama = Escola(QStringLiteral("ESCOLA GAMA"));
    // The same name as ALFA's class. Grouping by class goes by the name, so without a chosen
    // school both classes fall into one group, and with one the school column keeps them apart.
    const int gama1 = Turma(gama, e.Serie1, QStringLiteral("1º A"));
    Aluno(QStringLiteral("ANA"), e.TurmaA1, QStringLiteral("CURSANDO"));
    Aluno(QStringLiteral("BIA"), e.TurmaA2, QStringLiteral("CURSANDO"), QStringLiteral("TRANSFERIDO"));
    Aluno(QStringLiteral("CAIO"), e.TurmaB1, QStringLiteral("CURSANDO"), QStringLiteral("REMATRICULADO"),
          QStringLiteral("SIM"));
    Aluno(QStringLiteral("DORA"), gama1, QStringLiteral("CURSANDO"));
    Aluno(QStringLiteral("EDU"), gama1, QStringLiteral("CURSANDO"), QStringLiteral("DESISTENTE"));
    Aluno(QStringLiteral("FABI"));
    // Back in a class after a transfer: the newest link there counts.
    const qint64 gil = Aluno(QStringLiteral("GIL"), e.TurmaA1, QStringLiteral("CURSANDO"), QStringLiteral("TRANSFERIDO"));
    ::Executar(QStringLiteral("INSERT INTO TABALUNOSTURMAS (CODIGOALUNO, CODIGOTURMA, MOVIMENTO) VALUES (:A, :T, "
                              "'MATRICULADO')"), {{QStringLiteral("A"), gil}, {QStringLiteral("T"), e.TurmaA1}});
    // Enrolled in ALFA's class, but the current class is BETA's.
    const qint64 hugo = Aluno(QStringLiteral("HUGO"), e.TurmaB1, QStringLiteral("CURSANDO"));
    ::Executar(QStringLiteral("INSERT INTO TABALUNOSTURMAS (CODIGOALUNO, CODIGOTURMA, MOVIMENTO) VALUES (:A, :T, "
                              "'MATRICULADO')"), {{QStringLiteral("A"), hugo}, {QStringLiteral("T"), e.TurmaA1}});
    Abrir();

    // Runs a query and turns each row into one text, its fields joined by a bar, so two queries
    // can be compared as plain lists. The comparison depends on the row order too; the reference
    // queries fix theirs with ORDER BY.
    const auto linhas = [](const QString& sql, const TParametros& parametros) {
        TDataAccess dados;
        auto comando = dados.NovoSQL(sql);
        comando->SetParametros(parametros);
        QStringList texto;
        for (comando->Executar(); !comando->Eof(); comando->Proximo()) {
            QStringList campos;
            for (int i = 0; i < comando->QuantidadeCampos(); ++i)
                campos << comando->Valor(i).toString();
            texto << campos.join(QLatin1Char('|'));
        }
        return texto;
    };
    // For each key, the column of the view and the database procedure that lists the students of
    // one group. The procedure is what the reference query counts with, independently of the code
    // under test.
    const struct {
        const QString& Chave;
        const char* Coluna;
        const char* Procedimento;
    } chaves[] = {{AgrupamentoAlunos::kEscola, "ESCOLA", "PROCRECALUNOSTURMAPORESCOLA"},
                  {AgrupamentoAlunos::kCurso, "CURSO", "PROCRECALUNOSTURMAPORCURSO"},
                  {AgrupamentoAlunos::kSerie, "SERIE", "PROCRECALUNOSTURMAPORSERIE"},
                  {AgrupamentoAlunos::kTurma, "TURMA", "PROCRECALUNOSTURMAPORTURMA"}};
    // Filters as the grid's filter manager builds them, and where each counts.
    enum EnFonte { PorTurma, PorAluno, PelaVisao };
    // Each filter names the source it should lead to. A single field can decide: school and class
    // stay with the class counts, the enrolled flag needs the students' rows, and a field such as
    // ESCOLAPREMATRICULA needs the view. The last entry shows that form matters too: the same test
    // on MATRICULADO goes through the view when it is given as ready-made text.
    const struct {
        const char* Nome;
        TCondicao Condicao;
        EnFonte Fonte;
    } filtros[] = {
        {"nenhum", TCondicao(), PorTurma},
        {"uma escola", FiltroGrade({{"ESCOLA", "texto", Filtros::Igual, "ESCOLA ALFA"}}), PorTurma},
        {"escola ou turma",
         FiltroGrade({{"ESCOLA", "texto", Filtros::Igual, "ESCOLA GAMA"},
                      {"TURMA", "texto", Filtros::Igual, "1º B", Filtros::Ou}}),
         PorTurma},
        {"matriculados", FiltroGrade({{"MATRICULADO", "texto", Filtros::Igual, "SIM"}}), PorAluno},
        {"nascidos depois", FiltroGrade({{"DATANASCIMENTO", "data", Filtros::Maior, "01/01/2015"}}), PorAluno},
        {"recebidos numa escola",
         FiltroGrade({{"RECEBIDOTRANSFERENCIA", "texto", Filtros::Igual, "SIM"},
                      {"ESCOLA", "texto", Filtros::Igual, "ESCOLA BETA"}}),
         PorAluno},
        {"censo ou mês",
         FiltroGrade({{"ENVIADOCENSOINICIAL", "texto", Filtros::Igual, "SIM"},
                      {"MESANIVERSARIO", "inteiro", Filtros::Igual, "7", Filtros::Ou},
                      {"MOVIMENTO", "texto", Filtros::ComecaCom, "REMAT", Filtros::Ou}}),
         PorAluno},
        {"coluna só da visão",
         FiltroGrade({{"ESCOLAPREMATRICULA", "texto", Filtros::Nulo, ""}, {"SEXO", "texto", Filtros::Nulo, ""}}),
         PelaVisao},
        {"escrito como texto", TCondicao(QStringLiteral("MATRICULADO = :F1"), {{"F1", QStringLiteral("SIM")}}),
         PelaVisao},
    };
    ::Executar(QStringLiteral("UPDATE TABALUNO SET DATANASCIMENTO = '2014-07-01', MATRICULADO = 'NÃO' WHERE "
                              "NOME IN ('BIA', 'DORA')"));
    ::Executar(QStringLiteral("INSERT INTO TABALUNOSCENSO (CODIGOALUNO, CENSO) VALUES (:A, 1)"),
               {{QStringLiteral("A"), hugo}});
    // Four keys, two school choices and nine filters make 72 comparisons. BIA and DORA were just
    // moved to July 2014 and marked as not enrolled, so the filters on flag, date and month really
    // separate students and do not let everybody through.
    for (const auto& c : chaves)
        for (const QString& escola : {QStringLiteral("TODAS"), QStringLiteral("ESCOLA ALFA")})
            for (const auto& f : filtros) {
                SCOPED_TRACE(f.Nome);
                const TCondicao* filtro = &f.Condicao;
                const auto consulta = AgrupamentoAlunos::Montar(0, c.Chave, escola);
                ASSERT_TRUE(consulta);
                const QString coluna = QLatin1String(c.Coluna);
                const QString procedimento = QLatin1String(c.Procedimento);
                // The reference is a template: %1 is the procedure, %2 the condition and %3 the
                // grouping column. It has three shapes, for the key "escola", for groups split by
                // school, and for groups over all schools, where the procedure is told 'TODAS'.
                QString referencia;
                if (c.Chave == AgrupamentoAlunos::kEscola)
                    referencia = QStringLiteral("SELECT ESCOLA AS NOME, COUNT(CODIGOALUNO) AS MESANIVERSARIO, (SELECT "
                                                "COUNT(OUTCODIGOALUNO) FROM %1(ESCOLA)) AS SEXO FROM VISALUNOS%2 "
                                                "GROUP BY ESCOLA ORDER BY 1 ASC");
                else if (consulta->PorEscola)
                    referencia = QStringLiteral("SELECT %3 AS NOME, ESCOLA, COUNT(CODIGOALUNO) AS MESANIVERSARIO, "
                                                "(SELECT COUNT(OUTCODIGOALUNO) FROM %1(%3, ESCOLA)) AS SEXO FROM "
                                                "VISALUNOS%2 GROUP BY %3, ESCOLA ORDER BY 1 ASC, 2 ASC");
                else
                    referencia = QStringLiteral("SELECT %3 AS NOME, COUNT(CODIGOALUNO) AS MESANIVERSARIO, (SELECT "
                                                "COUNT(OUTCODIGOALUNO) FROM %1(%3, 'TODAS')) AS SEXO FROM VISALUNOS%2 "
                                                "GROUP BY %3 ORDER BY 1 ASC");
                // The query's own condition and the grid's filter are joined into one, with the
                // parameters of both. The same set is bound to the reference and to the tested
                // query, so both select the same students.
                const TCondicao onde = TCondicao::E(consulta->Propria, *filtro);
                // All values are filled in by one call. Replacing them one at a time could mistake
                // a percent sign with a digit inside an inserted condition for another
                // placeholder.
                referencia = referencia.arg(procedimento, onde.ClausulaWhere(), coluna);
                const QStringList esperadas = linhas(referencia, onde.Parametros);
                // Two empty lists would be equal as well, so a combination that selects nobody
                // must not pass as an agreement.
                EXPECT_FALSE(esperadas.isEmpty()) << referencia.toStdString();
                // Filters of the class's columns count by class, of the students' own
                // rows over those rows, others through the view.
                const QString sql = consulta->TextoSQL(*filtro);
                // The source is recognised by how the final SQL begins. The view's text is tried
                // first, then the one by class, and whatever matches neither is taken as the
                // students' rows.
                const EnFonte fonte = sql.startsWith(consulta->Consulta)            ? PelaVisao
                                      : sql.startsWith(consulta->ConsultaPorTurma) ? PorTurma
                                                                                    : PorAluno;
                EXPECT_EQ(fonte, f.Fonte) << sql.toStdString();
                EXPECT_EQ(linhas(consulta->TextoSQL(*filtro), onde.Parametros), esperadas)
                    << coluna.toStdString() << " " << escola.toStdString() << " " << onde.ClausulaWhere().toStdString();
            }
}

// The students' own rows the grouped counts read instead of the view hold,
// for every student and every column they offer, the view's value of the
// view's type: with a class and without, with links, census marks,
// complementary and AEE enrolments, and the student's own fields set.
TEST_F(ConsultaAlunos, LinhasDosAlunosSaoAsDaVisao)
{
    // No login and no window here: the test compares two row sources directly in SQL, so only the
    // data matters.
    const TEscolas e = CriarEscolas();
    const qint64 ana = Aluno(QStringLiteral("ANA"), e.TurmaA1, QStringLiteral("CURSANDO"));
    const qint64 bia = Aluno(QStringLiteral("BIA"), e.TurmaB1, QStringLiteral("APROVADO"), QStringLiteral("TRANSFERIDO"),
                             QStringLiteral("SIM"));
    // CAIO has neither class nor links. His row is full of nulls, the values most easily lost or
    // turned into defaults when a view is rebuilt from its parts.
    Aluno(QStringLiteral("CAIO"));
    ::Executar(QStringLiteral("UPDATE TABALUNO SET SEXO = 'F', COR = 'PARDA', CERTIDAOCIVIL = 1, POSSUIDEFICIENCIA = "
                              "1, PREMATRICULADO = 'SIM', SITUACAO = 'ATIVO', CODIGOALUNOINEP = '123', BAIRRO = "
                              "'CENTRO', NOMEAFETIVO = 'NINA', DATANASCIMENTO = '2016-12-31' WHERE CODIGOALUNO = :A"),
               {{QStringLiteral("A"), ana}});
    ::Executar(QStringLiteral("UPDATE TABALUNO SET POSSUIDEFICIENCIA = 0, DATANASCIMENTO = NULL WHERE CODIGOALUNO = "
                              ":A"),
               {{QStringLiteral("A"), bia}});
    ::Executar(QStringLiteral("INSERT INTO TABALUNOSCENSO (CODIGOALUNO, CENSO) VALUES (:A, 1)"),
               {{QStringLiteral("A"), ana}});
    ::Executar(QStringLiteral("INSERT INTO TABALUNOSCENSO (CODIGOALUNO, CENSO) VALUES (:A, 2)"),
               {{QStringLiteral("A"), bia}});
    // The complementary class goes to ANA and the AEE class to BIA, in different schools. Each
    // kind of enrolment is therefore present for one student and absent for the others.
    const int complementar = Inserir(QStringLiteral("INSERT INTO TABTURMASCOMPLEMENTARES (CODIGOESCOLA, NOME) VALUES "
                                                    "(:E, 'XADREZ') RETURNING CODIGOTURMA"),
                                     {{QStringLiteral("E"), e.A}});
    const int aee = Inserir(QStringLiteral("INSERT INTO TABTURMASAEE (CODIGOESCOLA, NOME) VALUES (:E, 'SALA DE "
                                           "RECURSOS') RETURNING CODIGOTURMA"),
                            {{QStringLiteral("E"), e.B}});
    ::Executar(QStringLiteral("INSERT INTO TABALUNOSTURMASCOMP (CODIGOALUNO, CODIGOTURMA, MOVIMENTO) VALUES (:A, :C, "
                              "'MATRICULADO')"),
               {{QStringLiteral("A"), ana}, {QStringLiteral("C"), complementar}});
    ::Executar(QStringLiteral("INSERT INTO TABALUNOSTURMASAEE (CODIGOALUNO, CODIGOTURMA, MOVIMENTO) VALUES (:A, :C, "
                              "'MATRICULADO')"),
               {{QStringLiteral("A"), bia}, {QStringLiteral("C"), aee}});

    // Unlike a plain dump, this one puts the type's name before each value and marks nulls as
    // "<nulo>". A number that comes back as text, or an empty text in place of a null, would
    // otherwise look the same and go unnoticed.
    const auto linhas = [](const QString& sql) {
        TDataAccess dados;
        auto comando = dados.NovoSQL(sql);
        QStringList texto;
        for (comando->Executar(); !comando->Eof(); comando->Proximo()) {
            QStringList campos;
            for (int i = 0; i < comando->QuantidadeCampos(); ++i) {
                const QVariant valor = comando->Valor(i);
                campos << QStringLiteral("%1:%2").arg(QLatin1String(valor.metaType().name()),
                                                      valor.isNull() ? QStringLiteral("<nulo>") : valor.toString());
            }
            texto << campos.join(QLatin1Char('|'));
        }
        return texto;
    };
    // The columns are asked from the production code and not listed here, so a column added there
    // is covered by this test without any change.
    const QStringList colunas = AgrupamentoAlunos::ColunasAlunos();
    const QString lista = colunas.join(QStringLiteral(", "));
    const QStringList visao = linhas(QStringLiteral("SELECT %1 FROM VISALUNOS ORDER BY CODIGOALUNO").arg(lista));
    // One row per student. More would mean that a join doubles somebody, fewer that one was lost,
    // and the comparison below could then agree for the wrong reason.
    ASSERT_EQ(visao.size(), 3);
    EXPECT_EQ(linhas(QStringLiteral("SELECT %1 FROM %2 ORDER BY CODIGOALUNO")
                         .arg(lista, AgrupamentoAlunos::LinhasAlunos(colunas))),
              visao);
    // Column by column too: each brings only the rows it needs, the same values.
    for (const QString& coluna : colunas)
        EXPECT_EQ(linhas(QStringLiteral("SELECT CODIGOALUNO, %1 FROM %2 ORDER BY 1")
                             .arg(coluna, AgrupamentoAlunos::LinhasAlunos({QStringLiteral("CODIGOALUNO"), coluna}))),
                  linhas(QStringLiteral("SELECT CODIGOALUNO, %1 FROM VISALUNOS ORDER BY 1").arg(coluna)))
            << coluna.toStdString();
    // An empty text is the answer for a column these rows cannot supply, so a caller has to test
    // for it before putting the text into a FROM clause.
    EXPECT_TRUE(AgrupamentoAlunos::LinhasAlunos({QStringLiteral("NATURALIDADE")}).isEmpty())
        << "a column of the view's other lookups";
}

TEST_F(ConsultaAlunos, AlunosDeUmResultadoSaoOsMatriculadosComEle)
{
    LogarAdministrador();
    const TEscolas e = CriarEscolas();
    Aluno(QStringLiteral("ANA"), e.TurmaA1, QStringLiteral("CURSANDO"));
    Aluno(QStringLiteral("BIA"), e.TurmaB1, QStringLiteral("CURSANDO"));
    Aluno(QStringLiteral("CAIO"), e.TurmaA1, QStringLiteral("APROVADO"));
    // DAVI gets the result "CURSANDO" by the statement below but has no class. He matches on the
    // result alone, so his absence from the list proves that enrolment is required as well.
    const qint64 solto = Aluno(QStringLiteral("DAVI"));
    ::Executar(QStringLiteral("UPDATE TABALUNO SET RESULTADOFINAL = 'CURSANDO' WHERE CODIGOALUNO = :A"),
                         {{QStringLiteral("A"), solto}});
    TUIConsultaAlunos* janela = Abrir();
    TConjuntoDados* dados = janela->Grade()->Dados();
    // Moved away from the first row, so that a list which walks the grid and merely goes back to
    // the top would be caught by the last check.
    dados->SetRegistroAtual(2);
    const std::unique_ptr<TListaAlunos> lista = Logica().ListarAlunosResultado(*dados, QStringLiteral("CURSANDO"));
    QStringList alunos;
    // School and class are joined to the name to show that the class data is filled in for each
    // student, and that BIA gets her own school and not the one of the row before.
    for (int i = 0; i < lista->Quantidade(); ++i)
        alunos << lista->Item(i)->Nome() + QLatin1Char('/') + lista->Item(i)->AlunoTurma()->NomeEscola() +
                      QLatin1Char('/') + lista->Item(i)->AlunoTurma()->NomeTurma();
    EXPECT_EQ(alunos, (QStringList{"ANA/ESCOLA ALFA/1º A", "BIA/ESCOLA BETA/1º B"}));
    EXPECT_EQ(dados->RegistroAtual(), 2) << "the grid stays on its row";
}

TEST_F(ConsultaAlunos, EscolasDeCadaVisaoSaoAsDaColunaDaVisao)
{
    const TEscolas e = CriarEscolas();
    // A third school with no regular class. It can appear only through the complementary class and
    // the initial census, so a view that wrongly read the regular school would miss it.
    const int c = Escola(QStringLiteral("ESCOLA GAMA"));
    const qint64 ana = Aluno(QStringLiteral("ANA"), e.TurmaA1, QStringLiteral("CURSANDO"));
    const qint64 bia = Aluno(QStringLiteral("BIA"), e.TurmaB1, QStringLiteral("CURSANDO"));
    const qint64 caio = Aluno(QStringLiteral("CAIO"));
    const int complementar = Inserir(QStringLiteral("INSERT INTO TABTURMASCOMPLEMENTARES (CODIGOESCOLA, NOME) VALUES "
                                                    "(:E, 'XADREZ') RETURNING CODIGOTURMA"),
                                     {{QStringLiteral("E"), c}});
    const int aee = Inserir(QStringLiteral("INSERT INTO TABTURMASAEE (CODIGOESCOLA, NOME) VALUES (:E, 'SALA DE "
                                           "RECURSOS') RETURNING CODIGOTURMA"),
                            {{QStringLiteral("E"), e.B}});
    // The statements below share one shape: a student as :A and one code as :C, which is a class
    // for the enrolments and reservations and a school for the census rows.
    const auto executar = [](const char* sql, qint64 aluno, int codigo) {
        ::Executar(QString::fromUtf8(sql), {{QStringLiteral("A"), aluno}, {QStringLiteral("C"), codigo}});
    };
    executar("INSERT INTO TABALUNOSTURMASCOMP (CODIGOALUNO, CODIGOTURMA, MOVIMENTO) VALUES (:A, :C, 'MATRICULADO')",
             caio, complementar);
    executar("INSERT INTO TABALUNOSTURMASAEE (CODIGOALUNO, CODIGOTURMA, MOVIMENTO) VALUES (:A, :C, 'MATRICULADO')",
             ana, aee);
    // Two reservations: the first class's school is the one shown.
    executar("INSERT INTO TABALUNOSPREMATRICULAS (CODIGOALUNO, CODIGOTURMA) VALUES (:A, :C)", caio, e.TurmaA2);
    // The second reservation, in BETA, must not add that school to view 3: CAIO's first one, in
    // ALFA's class, decides.
    executar("INSERT INTO TABALUNOSPREMATRICULAS (CODIGOALUNO, CODIGOTURMA) VALUES (:A, :C)", caio, e.TurmaB1);
    executar("INSERT INTO TABALUNOSCENSO (CODIGOALUNO, CENSO, CODIGOESCOLA) VALUES (:A, 1, :C)", ana, c);
    executar("INSERT INTO TABALUNOSCENSO (CODIGOALUNO, CENSO, CODIGOESCOLA) VALUES (:A, 2, :C)", bia, e.A);

    // The position in this table is the view's number. The pre-enrolment and census views keep the
    // school in a column of their own, hence the second field.
    const struct {
        const char* Visao;
        const char* Coluna;
    } visoes[] = {
        {"VISALUNOS", "ESCOLA"},
        {"VISALUNOSTURMASCOMP", "ESCOLA"},
        {"VISALUNOSTURMASAEE", "ESCOLA"},
        {"VISALUNOSPREMATRICULAS", "ESCOLAPREMATRICULA"},
        {"VISALUNOSCENSOINICIAL", "ESCOLACENSOINICIAL"},
        {"VISALUNOSCENSOFINAL", "ESCOLACENSOFINAL"},
    };
    for (int visao = 0; visao < 6; ++visao) {
        // The expected list comes straight from the view, without nulls and repeats. Both lists
        // are sorted before the comparison, as only the set of schools matters.
        QStringList daVisao = ListaValores(QStringLiteral("SELECT DISTINCT %1 FROM %2 WHERE %1 IS NOT NULL")
                                               .arg(QLatin1String(visoes[visao].Coluna),
                                                    QLatin1String(visoes[visao].Visao)));
        QStringList listadas = Logica().ListarEscolasVisao(visao);
        daVisao.sort();
        listadas.sort();
        EXPECT_EQ(listadas, daVisao) << visoes[visao].Visao;
        // Every view has been given at least one school above, so an empty list would mean that
        // both sides failed to find it.
        EXPECT_FALSE(listadas.isEmpty()) << visoes[visao].Visao;
    }
}

// ----- the actions on the selected student -----

namespace {
// The cancellation windows' openers, recording what they were asked.
class TCancelamentoGravado : public ICancelamentoMovimentoAlunos {
public:
    // Entries have the form "regular:12", the kind of class and the student's code, so one list is
    // enough to tell which of the three openers was called and for whom.
    QStringList Pedidos;
    bool Falhar = false;
    bool AbrirCancelamentoMovimento(qint64 codigo, QWidget*) override { return Pedir("regular", codigo); }
    bool AbrirCancelamentoMovimentoAEE(qint64 codigo, QWidget*) override { return Pedir("AEE", codigo); }
    bool AbrirCancelamentoMovimentoComp(qint64 codigo, QWidget*) override { return Pedir("complementar", codigo); }

private:
    bool Pedir(const char* turma, qint64 codigo)
    {
        // Thrown before the entry is added, so a failed opening leaves the recorded requests as
        // they were.
        if (Falhar)
            throw std::runtime_error("conexão instável");
        Pedidos << QStringLiteral("%1:%2").arg(QLatin1String(turma)).arg(codigo);
        return true;
    }
};

// Looks the student up by code, as the position in the grid may change after each refresh. All
// rows are fetched first, or a student further down might not be found. A missing student is
// reported as a failure, but the test goes on with the former selection.
void Selecionar(TUIConsultaAlunos* janela, qint64 codigo)
{
    TConjuntoDados* dados = janela->Grade()->Dados();
    dados->BuscarTodos();
    for (int i = 0; i < dados->rowCount(); ++i)
        if (dados->Valor(i, QStringLiteral("CODIGOALUNO")).toLongLong() == codigo) {
            janela->Grade()->setCurrentIndex(janela->Grade()->Modelo()->index(i, 1));
            return;
        }
    ADD_FAILURE() << "no row of student " << codigo;
}

// The SITUACAO the grid shows for the student.
QString CampoAtualSituacao(TUIConsultaAlunos* janela, qint64 codigo)
{
    // CampoAtual reads the current row, so the student has to be selected first. The value comes
    // from the grid and can be compared with the one in the table.
    Selecionar(janela, codigo);
    return janela->CampoAtual(QStringLiteral("SITUACAO")).toString();
}

// Writes straight to the table, without the checks of the program, so a test can set up any
// situation. The window does not learn of it from this call, so the tests use it before opening.
void Situacao(qint64 codigo, const QString& situacao)
{
    ::Executar(QStringLiteral("UPDATE TABALUNO SET SITUACAO = :S WHERE CODIGOALUNO = :A"),
               {{QStringLiteral("S"), situacao}, {QStringLiteral("A"), codigo}});
}
}  // namespace

// Every check of the actions on the selected student refuses with its own
// text, writes nothing and opens nothing.
TEST_F(ConsultaAlunos, RecusasDasAcoesSobreOAlunoSelecionado)
{
    LogarAdministrador();
    const TEscolas e = CriarEscolas();
    // Each student is made to fail at a certain check: ANA is simply enrolled, BIA has no class,
    // CAIO already has a result, DAVI is finalized while still "CURSANDO", EVA is free for a
    // regular class but deceased elsewhere, FÁBIO is deceased in his class, and GIL was
    // transferred and finalized.
    const qint64 ana = Aluno(QStringLiteral("ANA"), e.TurmaA1, QStringLiteral("CURSANDO"));
    const qint64 bia = Aluno(QStringLiteral("BIA"));
    const qint64 caio = Aluno(QStringLiteral("CAIO"), e.TurmaA1, QStringLiteral("APROVADO"));
    const qint64 davi = Aluno(QStringLiteral("DAVI"), e.TurmaA1, QStringLiteral("CURSANDO"));
    const qint64 eva = Aluno(QStringLiteral("EVA"));
    const qint64 fabio = Aluno(QStringLiteral("FÁBIO"), e.TurmaA1, QStringLiteral("FALECIDO"), QStringLiteral("FALECIDO"));
    const qint64 gil = Aluno(QStringLiteral("GIL"), e.TurmaA1, QStringLiteral("TRANSFERIDO"), QStringLiteral("TRANSFERIDO"));
    for (qint64 codigo : {ana, caio, fabio})
        Situacao(codigo, QStringLiteral("EM ABERTO"));
    for (qint64 codigo : {davi, gil})
        Situacao(codigo, QStringLiteral("FINALIZADO"));
    // Deceased in a complementary class, not in a regular one.
    const int coral = ::Executar(QStringLiteral("INSERT INTO TABTURMASCOMPLEMENTARES (CODIGOESCOLA, NOME) VALUES "
                                                "(:E, 'CORAL') RETURNING CODIGOTURMA"),
                                 {{QStringLiteral("E"), e.A}})
                          .toInt();
    ::Executar(QStringLiteral("INSERT INTO TABALUNOSTURMASCOMP (CODIGOALUNO, CODIGOTURMA, ORDEM, MOVIMENTO) VALUES "
                              "(:A, :T, 1, 'FALECIDO')"),
               {{QStringLiteral("A"), eva}, {QStringLiteral("T"), coral}});
    // Definir takes a plain pointer, so the test remains the owner and has to uninstall the object
    // before it is destroyed.
    auto cancelamento = std::make_unique<TCancelamentoGravado>();
    CancelamentoMovimentoAlunos::Definir(cancelamento.get());
    // Uninstalls on every way out, including an ASSERT that leaves the test early. It is declared
    // after the owner and therefore destroyed before it, so the registered pointer never outlives
    // the object.
    struct TDesinstalar {
        ~TDesinstalar() { CancelamentoMovimentoAlunos::Definir(nullptr); }
    } desinstalar;
    TUIConsultaAlunos* janela = Abrir();

    const QString naoPode = QStringLiteral("Não é possível realizar a operação, pois o aluno selecionado ");
    // Several students would fail more than one check, so the texts also pin down the order of the
    // checks. FÁBIO is enrolled as well, yet is refused as deceased, and GIL has a class but is
    // refused as finalized.
    const struct {
        const char* Acao;
        qint64 Aluno;
        QString Recusa;
    } casos[] = {
        {"ActMatricularAluno", ana, naoPode + "já está matriculado."},
        {"ActMatricularAluno", gil, naoPode + "já está finalizado na turma regular."},
        {"ActMatricularAluno", fabio, naoPode + "está com o resultado final falecido."},
        {"ActMatricularAluno", eva,
         "Não é possível realizar a operação pois, o aluno selecionado está com movimento falecido em alguma outra "
         "turma que esteja matriculado."},
        {"ActMatricularAlunoEmTurmaComplementar", eva,
         "Não é possível realizar a operação pois, o aluno selecionado está com movimento falecido em alguma outra "
         "turma que esteja matriculado."},
        {"ActMatricularAlunoEmTurmaAEE", bia, naoPode + "não possui deficiência."},
        {"ActCancelarMovimentoRegular", bia, naoPode + "não está matriculado em turma regular."},
        {"ActCancelarMovimentoRegular", davi, naoPode + "está finalizado na turma regular."},
        {"ActCancelarMovimentoRegular", caio, naoPode + "já está com seu resultado final definido."},
        {"ActCancelarMovimentoComp", ana, naoPode + "não está matriculado em turma de atividade complementar."},
        {"ActCancelarMovimentoAEE", ana, naoPode + "não está matriculado em turma de AEE."},
        {"ActLancarNotas", bia, naoPode + "não está matriculado."},
        {"ActGerarResultadoFinal", davi, naoPode + "já foi finalizado no ano letivo em andamento."},
        {"ActGerarResultadoFinal", caio, naoPode + "já possui o resultado final gerado."},
        {"ActFinalizar", bia, naoPode + "não está matriculado."},
        {"ActFinalizar", fabio, naoPode + "está com o resultado final falecido."},
        {"ActFinalizar", davi, QStringLiteral("Não é possível realizar a operação, pois a situação do aluno selecionado "
                                              "não permite.")},
        {"ActFinalizar", ana, naoPode + "ainda não possui resultado final definido."},
        {"ActCancelarFinalizacao", ana, naoPode + "não está finalizado."},
        {"ActImprimirBoletins", ana, kBoletimSemFiltro},
    };
    for (const auto& caso : casos) {
        Selecionar(janela, caso.Aluno);
        // The recorded dialogs are cleared in each pass, so the comparison requires exactly one
        // message, the refusal. No reply is queued either, so no question may come up before it.
        Dialogos::LimparExibidos();
        Controle<QAction>(janela, caso.Acao)->trigger();
        EXPECT_EQ(Mensagens(), QStringList(caso.Recusa)) << caso.Acao << " " << caso.Aluno;
    }
    EXPECT_TRUE(cancelamento->Pedidos.isEmpty());
    // Read after all the refusals together. The rows follow the order of creation, ANA to GIL, and
    // "-" stands for the two students whose situation was never set, BIA and EVA.
    EXPECT_EQ(ListaValores(QStringLiteral("SELECT COALESCE(SITUACAO, '-') FROM TABALUNO ORDER BY CODIGOALUNO")),
              QStringList({"EM ABERTO", "-", "EM ABERTO", "FINALIZADO", "-", "EM ABERTO", "FINALIZADO"}));

    // A student the checks let through reaches the installed window.
    Selecionar(janela, ana);
    Controle<QAction>(janela, "ActCancelarMovimentoRegular")->trigger();
    EXPECT_EQ(cancelamento->Pedidos, QStringList(QStringLiteral("regular:%1").arg(ana)));
    // A failure below the window: the unexpected-error box names the operation.
    cancelamento->Falhar = true;
    Dialogos::LimparExibidos();
    Controle<QAction>(janela, "PmiCancelarMovimentoRegular")->trigger();
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_TRUE(Mensagens().first().startsWith(
        QStringLiteral("Ocorreu um erro inesperado ao tentar cancelar o movimento do aluno.")))
        << Mensagens().first().toStdString();
    EXPECT_TRUE(Mensagens().first().contains(QStringLiteral("conexão instável")));
    // Not installed: the action says it is not available yet.
    CancelamentoMovimentoAlunos::Definir(nullptr);
    // The same student and action as in the successful case above, so the only thing that has
    // changed is the missing implementation.
    Dialogos::LimparExibidos();
    Controle<QAction>(janela, "ActCancelarMovimentoRegular")->trigger();
    EXPECT_EQ(Mensagens(), QStringList(QStringLiteral("A operação \"Cancelar movimento do aluno selecionado em turma "
                                                      "regular\" ainda não está disponível nesta versão do sistema.")));
}

// Finalizing sets FINALIZADO and its cancellation EM ABERTO again, each after
// its question and with its information; a No changes nothing.
TEST_F(ConsultaAlunos, FinalizarECancelarFinalizacaoAlternamASituacao)
{
    LogarAdministrador();
    const TEscolas e = CriarEscolas();
    const qint64 caio = Aluno(QStringLiteral("CAIO"), e.TurmaA1, QStringLiteral("APROVADO"));
    // Finalizing depends on the situation as well as on the result. An approved student in "EM
    // ABERTO" is one the checks let through.
    Situacao(caio, QStringLiteral("EM ABERTO"));
    TUIConsultaAlunos* janela = Abrir();
    // Reads the table and not the grid, so that the two can be checked separately: first what was
    // stored, then what is shown.
    const auto situacao = [&] {
        return ::Valor(QStringLiteral("SELECT SITUACAO FROM TABALUNO WHERE CODIGOALUNO = :A"),
                       {{QStringLiteral("A"), caio}})
            .toString();
    };
    // The steps follow one another on the same student. The refusal leaves "EM ABERTO", which the
    // second step needs, and the "FINALIZADO" of the second is what the third one cancels.
    const struct {
        const char* Acao;
        int Resposta;
        QString Situacao;
        QStringList Mensagens;
    } passos[] = {
        {"ActFinalizar", Dialogos::BotaoNao, QStringLiteral("EM ABERTO"),
         {"Tem certeza que deseja finalizar o período letivo do aluno selecionado 'CAIO'?"}},
        {"ActFinalizar", Dialogos::BotaoSim, QStringLiteral("FINALIZADO"),
         {"Tem certeza que deseja finalizar o período letivo do aluno selecionado 'CAIO'?",
          "O aluno foi finalizado com sucesso."}},
        {"ActCancelarFinalizacao", Dialogos::BotaoSim, QStringLiteral("EM ABERTO"),
         {"Tem certeza que deseja cancelar a finalização do período letivo do aluno selecionado 'CAIO'?",
          "A finalização do aluno foi cancelada com sucesso."}},
    };
    for (const auto& passo : passos) {
        Selecionar(janela, caio);
        Dialogos::LimparExibidos();
        // One reply is queued for the question. The information shown after a Yes takes none, and
        // a reply left over would be reported by TearDown.
        Dialogos::EnfileirarResposta(passo.Resposta);
        Controle<QAction>(janela, passo.Acao)->trigger();
        EXPECT_EQ(situacao(), passo.Situacao) << passo.Acao;
        EXPECT_EQ(Mensagens(), passo.Mensagens) << passo.Acao;
        // The grid shows the new situation.
        EXPECT_EQ(CampoAtualSituacao(janela, caio), passo.Situacao);
    }
}

// "Excluir pré-matrículas/rematrículas não efetuadas" removes every pending
// pre-enrolment, not only the rows shown; without any it says so.
TEST_F(ConsultaAlunos, ExcluirPreMatriculasApagaTodasAsReservas)
{
    LogarAdministrador();
    const TEscolas e = CriarEscolas();
    const qint64 ana = Aluno(QStringLiteral("ANA"), e.TurmaA1, QStringLiteral("CURSANDO"));
    const qint64 bia = Aluno(QStringLiteral("BIA"));
    TUIConsultaAlunos* janela = Abrir();
    auto* visoes = Controle<QComboBox>(janela, "CboVisoes");
    // View 3 is the one that shows the tool, and its rows are the students with a reservation.
    // Index and signal are both needed, as setting the index alone does not act as a choice.
    visoes->setCurrentIndex(3);
    emit visoes->activated(3);
    // Creates a reservation and the matching flag for both students, then refreshes the window, so
    // that grid and tables agree. It runs twice, because the first half of the test deletes the
    // reservations again.
    const auto reservar = [&] {
        for (qint64 codigo : {ana, bia}) {
            ::Executar(QStringLiteral("INSERT INTO TABALUNOSPREMATRICULAS (CODIGOALUNO, CODIGOTURMA) VALUES (:A, :T)"),
                       {{QStringLiteral("A"), codigo}, {QStringLiteral("T"), e.TurmaA2}});
            ::Executar(QStringLiteral("UPDATE TABALUNO SET PREMATRICULADO = 'SIM' WHERE CODIGOALUNO = :A"),
                       {{QStringLiteral("A"), codigo}});
        }
        janela->AtualizaConsulta();
    };
    // The rows shown, their reservations gone meanwhile (another workstation).
    reservar();
    // The grid has to hold rows at this point: the refusal must then come from looking at the
    // table and not from an empty grid.
    ASSERT_TRUE(janela->Grade()->TemLinhas());
    ::Executar(QStringLiteral("DELETE FROM TABALUNOSPREMATRICULAS"));
    Dialogos::LimparExibidos();
    // No reply is queued, so the refusal has to come before the question. The flags still say
    // "SIM" here, which shows that the reservations themselves are what counts.
    Controle<QAction>(janela, "ActExcluirPreMatriculas")->trigger();
    EXPECT_EQ(Mensagens(), QStringList(QStringLiteral("Não foi possível realizar a operação pois nenhum aluno possui "
                                                      "pré-matrícula/rematrícula efetuada.")));
    reservar();
    ASSERT_TRUE(janela->Grade()->TemLinhas());
    // One row is selected while two reservations exist. Both being gone at the end shows that the
    // selection does not limit the deletion.
    janela->Grade()->selectRow(0);
    Dialogos::LimparExibidos();
    Dialogos::EnfileirarResposta(Dialogos::BotaoSim);
    Controle<QAction>(janela, "ActExcluirPreMatriculas")->trigger();
    EXPECT_EQ(Mensagens(), QStringList({"Todas as pré-matrículas/rematrículas serão excluídas. Deseja realmente "
                                        "continuar?",
                                        "Todas as pré-matrículas/rematrículas foram excluídas com sucesso."}));
    EXPECT_EQ(Quantidade(QStringLiteral("TABALUNOSPREMATRICULAS")), 0);
    // The flag in the student's row has to go together with the reservation, or the students would
    // still be marked as pre-enrolled with nothing behind it.
    EXPECT_EQ(::Valor(QStringLiteral("SELECT COUNT(*) FROM TABALUNO WHERE PREMATRICULADO = 'SIM'")).toInt(), 0);
}

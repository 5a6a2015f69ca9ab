// A record made or changed in a registration dialog opened from a search
// ("Incluir" of the calendar, course, school, student, staff, product and
// the three class searches) stays saved whatever the window that opened the search
// does afterwards: the secretary cancels that window and the record is
// still there, as another workstation reads it, with its action-log line.
// Each window is reached from the running program as a secretary reaches it.
#include "BancoTeste.h"
#include "ClsTexto.h"
#include "ClsConjuntoDados.h"
#include "DialogosTeste.h"
#include "JanelasTeste.h"
#include "NxqGradeConsulta.h"
#include "SuportePrincipal.h"
#include "UntDatabaseAccess.h"
#include "UntLGPrincipal.h"
#include "UntUICadastroAlunos.h"
#include "UntUICadastroAtividadesTurmasComplementares.h"
#include "UntUICadastroCalendarios.h"
#include "UntUICadastroConfiguracaoDisciplinasNovo.h"
#include "UntUICadastroCursos.h"
#include "UntUICadastroEntradaItens.h"
#include "UntUICadastroEntradas.h"
#include "UntUICadastroEscolas.h"
#include "UntUICadastroHistoricos.h"
#include "UntUICadastroProdutos.h"
#include "UntUICadastroServidores.h"
#include "UntUICadastroTurmas.h"
#include "UntUICadastroTurmasAEE.h"
#include "UntUICadastroTurmasComplementares.h"
#include "UntUIFinalizacaoAnoLetivo.h"
#include "UntUILocalizarAlunos.h"
#include "UntUILocalizarCalendarios.h"
#include "UntUILocalizarCursos.h"
#include "UntUILocalizarEscolas.h"
#include "UntUILocalizarEtapas.h"
#include "UntUILocalizarProdutos.h"
#include "UntUILocalizarSeries.h"
#include "UntUILocalizarServidores.h"
#include "UntUILocalizarTurmas.h"
#include "UntUIMatriculaAlunos.h"
#include "UntUIPrincipal.h"
#include "EnumModulos.h"
#include "UntVelkorLog.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTreeWidget>

#include <functional>

// Named: the test files of this folder are compiled together.
namespace NaBusca {

// A course of one series (one period, one discipline) at a school in a
// school building, a class of it and a student enrolled there, in the
// calendar of 2026: what the year closing and the windows
// below need. The keys are the first each table gives (1).
void Semear(const QString& banco)
{
    // The order of the statements fixes the keys the later ones write as literals. Courses:
    // FUNDAMENTAL 1, ATENDIMENTO 2, COMPLEMENTAR 3; their series take 1, 2 and 3 in the same
    // order; the students are ANA LIMA 1 and BIA SEM TURMA 2. A row inserted in between shifts the
    // keys after it and ties disciplines or offers to the wrong course.
    for (const char* sql : {
             "INSERT INTO TABCALENDARIOS (ANOLETIVO, TITULO, INICIO, TERMINO, DIAS, PESO, PERCENTUALAPROVACAO, "
             "CASASDECIMAISNOTA) VALUES ('2026', 'CALENDÁRIO 2026', '2026-02-02', '2026-12-15', 200, 10, 60, 1)",
             "INSERT INTO TABCURSO (CODIGOCALENDARIO, NOME, QUANTIDADESERIES) VALUES (1, 'FUNDAMENTAL', 9)",
             "INSERT INTO TABSERIE (CODIGOCURSO, NOME, CODIGOORDEM, MODULO, AULASDIA, AVALIACAO, FORMULAMEDIA, "
             "FORMULAMEDIAFINAL) VALUES (1, '1º ANO', 1, 'II', 4, 'MÉDIA', '(B1)/1#', "
             "'MAIOR_ENTRE_MEDIA_RECUPERACOES')",
             "INSERT INTO TABPERIODOSLETIVOS (CODIGOSERIE, CODIGOORDEM, NOME, TIPO, AVALIACAO, PESO, MEDIA) VALUES "
             "(1, 1, '1º BIMESTRE', 'NORMAL', 'MÉDIA', 10, 6)",
             "INSERT INTO TABDISCIPLINA (CODIGOSERIE, NOME, TIPODIARIO, ORDEM) VALUES (1, 'PORTUGUÊS', 'PRINCIPAL', 1)",
             "INSERT INTO TABESCOLA (NOME) VALUES ('ESCOLA A')",
             "INSERT INTO TABESCOLALOCAL (CODIGOESCOLA, CODIGOLOCAL) VALUES (1, 1)",
             "INSERT INTO TABESCOLA_CURSO (CODIGOESCOLA, CODIGOCURSO) VALUES (1, 1)",
             "INSERT INTO TABTURMA (CODIGOESCOLA, CODIGOSERIE, NOME) VALUES (1, 1, '1A')",
             "INSERT INTO TABALUNO (NOME, CODIGOTURMA, SITUACAO, RESULTADOFINAL, MATRICULADO) "
             "VALUES ('ANA LIMA', 1, 'EM ABERTO', 'CURSANDO', 'SIM')",
             "INSERT INTO TABALUNOSTURMAS (CODIGOALUNO, CODIGOTURMA, ORDEMTURMA, MOVIMENTO, DATAMOVIMENTO, "
             "DATAMATRICULA) VALUES (1, 1, 1, 'MATRICULADO', '2026-02-02', '2026-02-02')",
             // A student enrolled nowhere, with a disability; the AEE and the
             // complementary courses, each of one series with one discipline,
             // offered by the school.
             "INSERT INTO TABALUNO (NOME, DATANASCIMENTO, MATRICULADO, PREMATRICULADO, POSSUIDEFICIENCIA, "
             "ISENTOREPROVACAOFREQUENCIA, ISENTOREPROVACAONOTA, TOTALCARGAHORARIA) VALUES ('BIA SEM TURMA', "
             "'2019-03-09', 'NÃO', 'NÃO', 1, 'NÃO', 'NÃO', 0)",
             "INSERT INTO TABCURSO (CODIGOCALENDARIO, NOME, CODIGOMODALIDADE) VALUES (1, 'ATENDIMENTO', 5)",
             "INSERT INTO TABCURSO (CODIGOCALENDARIO, NOME, CODIGOMODALIDADE) VALUES (1, 'COMPLEMENTAR', 6)",
             "INSERT INTO TABSERIE (CODIGOCURSO, NOME, CODIGOORDEM, MODULO, AULASDIA, AVALIACAO) VALUES "
             "(2, 'AEE', 1, 'II', 4, 'MÉDIA')",
             "INSERT INTO TABSERIE (CODIGOCURSO, NOME, CODIGOORDEM, MODULO, AULASDIA, AVALIACAO) VALUES "
             "(3, 'ATIVIDADE', 1, 'II', 4, 'MÉDIA')",
             "INSERT INTO TABDISCIPLINA (CODIGOSERIE, NOME, TIPODIARIO, ORDEM) VALUES (2, 'SALA DE RECURSOS', "
             "'INDIVIDUAL', 1)",
             "INSERT INTO TABDISCIPLINA (CODIGOSERIE, NOME, TIPODIARIO, ORDEM) VALUES (3, 'XADREZ', 'INDIVIDUAL', 1)",
             "INSERT INTO TABESCOLA_CURSO (CODIGOESCOLA, CODIGOCURSO) VALUES (1, 2)",
             "INSERT INTO TABESCOLA_CURSO (CODIGOESCOLA, CODIGOCURSO) VALUES (1, 3)"})
        BancoTeste::ExecutarOutraConexao(banco, QString::fromUtf8(sql));
}

// Brings a page to the front by its object name. Where page sets are nested, callers turn the
// outer one first, as with PgcEscolas and then PgcCensoEscolar.
void Pagina(QWidget* janela, const char* abas, const char* pagina)
{
    Controle<QTabWidget>(janela, abas)->setCurrentWidget(Controle<QWidget>(janela, pagina));
}

// Ticks the row of a census list by its text, as a click on its box does.
void Marcar(QWidget* janela, const char* lista, const QString& texto)
{
    auto* arvore = Controle<QTreeWidget>(janela, lista);
    // The text is looked for in column 1, while the check box set below sits in column 0. Exactly
    // one row must match; a missing or repeated text fails here. The assertion leaves this helper
    // alone, so the caller goes on with its next step.
    const auto linhas = arvore->findItems(texto, Qt::MatchExactly, 1);
    ASSERT_EQ(linhas.size(), 1) << lista << " has no row " << texto.toStdString();
    arvore->setCurrentItem(linhas.first());
    linhas.first()->setCheckState(0, Qt::Checked);
}

// The action-log lines, as another workstation reads them, that tell of
// the record's inclusion.
int LinhasDeInclusao(const QString& banco, EnModulos::Valores modulo, qint64 codigo)
{
    // The expected line comes from the program's own log text for the module and key, put in
    // capitals as it is stored, and is compared whole. A key of 0, from a record not found,
    // matches no real inclusion and counts 0. The text goes between single quotes in the query, so
    // it can't contain an apostrophe.
    const QString linha = Texto::MaiusculaWin1252(VelkorLog::TextoInclusao(modulo, QString::number(codigo)));
    return BancoTeste::ValorConfirmado(banco, QStringLiteral("SELECT COUNT(*) FROM TABACOES WHERE ACAO = '%1'").arg(linha))
        .toInt();
}

// The next search: its "Incluir" opens the registration `cadastrar` answers,
// then the search is left without a choice.
template <class Busca>
void IncluirNaBusca(const std::function<void()>& cadastrar)
{
    // `cadastrar` is captured by value because the search opens after this function has returned,
    // when the caller's argument may be gone.
    NaJanela<Busca>([cadastrar](Busca* busca) {
        // This doesn't fill anything in yet: it prepares the answer for the registration window,
        // which the click on "Incluir" then opens. Swapped, the window would open with no answer
        // waiting.
        cadastrar();
        Clicar(busca, "BtnIncluir");
        // The registration and every window it opened must have used up their answers by now.
        // Callers therefore can't prepare answers for later windows before the search is over.
        EXPECT_EQ(Dialogos::RespostasPendentes(), 0) << "the registration opened from the search";
        Clicar(busca, "BtnCancelar");
    });
}

// The registrations a secretary fills in from a search, each saved.

// A 2027 calendar without school days (saved anyway).
void Calendario(const QString& titulo)
{
    // The title is captured by value, as in the other registrations below, since the window is
    // filled in after the function has returned.
    NaJanela<TUICadastroCalendarios>([titulo](TUICadastroCalendarios* j) {
        Controle<QComboBox>(j, "CboAnoLetivo")->setEditText(QStringLiteral("2027"));
        Escolher(j, "CboPeriodoAno", QStringLiteral("INTEGRAL"));
        Digitar(j, "EdtTitulo", titulo);
        for (const auto& [campo, texto] : {std::pair{"MskMesAnoInicio", "022027"}, std::pair{"MskMesAnoTermino", "122027"},
                                           std::pair{"MskInicio", "01022027"}, std::pair{"MskTermino", "17122027"}}) {
            // The masked fields get digits without separators: "01022027" is 1 February 2027 and
            // "122027" is December 2027. Each field is left after typing, so that what the window
            // does on leaving a field happens before the next one is filled.
            Digitar(j, campo, QString::fromLatin1(texto));
            Sair(j, campo);
        }
        Digitar(j, "EdtPeso", QStringLiteral("10"));
        Digitar(j, "EdtAprovacao", QStringLiteral("60"));
        Digitar(j, "EdtFrequencia", QStringLiteral("75"));
        Digitar(j, "EdtDias", QStringLiteral("200"));
        Escolher(j, "CboCasasDecimais", QStringLiteral("1"));
        Dialogos::EnfileirarResposta(Dialogos::BotaoSim);  // no school day: save anyway
        Clicar(j, "BtnSalvar");
        // Checked inside the window, where the messages shown so far can explain a refused save.
        EXPECT_EQ(j->result(), QDialog::Accepted) << Mensagens().join(" | ").toStdString();
    });
}

// A course of the nine-year stage on the 2026 calendar; saved, it opens
// again for its lists, which are left as they are.
void Curso(const QString& nome)
{
    NaJanela<TUICadastroCursos>([nome](TUICadastroCursos* j) {
        Digitar(j, "EdtNome", nome);
        // Each search is prepared just before the click that opens it. The same pattern holds
        // throughout these helpers: first the answer, then the button.
        NaJanela<TUILocalizarEtapas>([](TUILocalizarEtapas* busca) {
            Digitar(busca, "EdtParametrosLocalizar", QStringLiteral("9 ANOS"));
            Clicar(busca, "BtnOk");
        });
        Clicar(j, "BtnLocalizarEtapa");
        NaJanela<TUILocalizarCalendarios>([](TUILocalizarCalendarios* busca) {
            auto* grade = Controle<QTableView>(busca, "DbgLocalizaCalendario");
            // Takes the first calendar listed. In the test that uses this helper, the course is
            // made before any second calendar exists, so the row is the seeded 2026 one; moving
            // the calendar case ahead of it would make the choice depend on the list's order.
            grade->setCurrentIndex(grade->model()->index(0, 0));
            Clicar(busca, "BtnOk");
        });
        Clicar(j, "BtnLocalizarCalendario");
        // The answer for the course's second opening, which the save below brings about. It has
        // the same window type as the one being filled in, so it must be prepared here and not
        // earlier, or it could answer the first opening.
        NaJanela<TUICadastroCursos>([](TUICadastroCursos* alteracao) { Clicar(alteracao, "BtnCancelar"); });
        Clicar(j, "BtnSalvar");
    });
}

// A school with what its census pages ask; saved, it opens again for what
// needs its code, and is saved again.
void Escola(const QString& nome)
{
    // Fills the main page first, then the census pages in turn, going back to the outer page set
    // just once. The school isn't complete after the first save: the second opening, answered at
    // the end, has to be saved too.
    NaJanela<TUICadastroEscolas>([nome](TUICadastroEscolas* j) {
        Digitar(j, "EdtNome", nome);
        Digitar(j, "EdtEndereco", QStringLiteral("rua das flores"));
        Digitar(j, "EdtNumero", QStringLiteral("100"));
        Digitar(j, "EdtBairro", QStringLiteral("centro"));
        Escolher(j, "CboUF", QStringLiteral("SP"));
        Escolher(j, "CboMunicipio", QStringLiteral("Campinas"));
        // The outer page comes first, then the page inside it; the next two page changes stay
        // within the census set.
        Pagina(j, "PgcEscolas", "TabCensoEscolar");
        Pagina(j, "PgcCensoEscolar", "TabIdentificacao");
        Digitar(j, "EdtCodigoINEP", QStringLiteral("35012345"));
        Escolher(j, "CboSituacao", QStringLiteral("EM ATIVIDADE"));
        Escolher(j, "CboDepAdministrativa", QStringLiteral("MUNICIPAL"));
        Escolher(j, "CboLocalizacao", QStringLiteral("URBANA"));
        // The text must equal the row's whole text, accents and slash included, since Marcar
        // accepts only an exact match.
        Marcar(j, "LstOrgaoPublico", QStringLiteral("SECRETARIA DE EDUCAÇÃO/MINISTÉRIO DA EDUCAÇÃO"));
        Pagina(j, "PgcCensoEscolar", "TabInfraEstrutura");
        Marcar(j, "LstLocal", QStringLiteral("PRÉDIO ESCOLAR"));
        Escolher(j, "CboOcupacaoPredio", QStringLiteral("PRÓPRIO"));
        Escolher(j, "CboPredioCompartilhado", QStringLiteral("NÃO"));
        Marcar(j, "LstDestinacaoLixo", QStringLiteral("SERVIÇO DE COLETA"));
        Digitar(j, "EdtSalasDentro", QStringLiteral("6"));
        Pagina(j, "PgcCensoEscolar", "TabEquipamentos");
        Digitar(j, "EdtComputadoresDesktop", QStringLiteral("10"));
        // Unlike the course and the classes, which are cancelled when they open again, the school
        // is saved a second time.
        NaJanela<TUICadastroEscolas>([](TUICadastroEscolas* alteracao) { Clicar(alteracao, "BtnSalvar"); });
        Clicar(j, "BtnSalvar");
    });
}

// A student with no document.
void Aluno(const QString& nome)
{
    // Leaves the birth date field after typing 10/03/2016 as digits, then states that the student
    // has no document before saving. No second opening is prepared: saving a student ends the
    // registration.
    NaJanela<TUICadastroAlunos>([nome](TUICadastroAlunos* j) {
        Digitar(j, "EdtNome", nome);
        Digitar(j, "MskDataNascimento", QStringLiteral("10032016"));
        Sair(j, "MskDataNascimento");
        Controle<QRadioButton>(j, "RbtAlunoNaoPossuiDocumento")->click();
        Clicar(j, "BtnSalvar");
    });
}

// A staff member: name and birth date.
void Servidor(const QString& nome)
{
    NaJanela<TUICadastroServidores>([nome](TUICadastroServidores* j) {
        Digitar(j, "EdtNome", nome);
        // The date is set directly as digits, 12/03/1985, without the typing helper and without
        // leaving the field.
        Controle<QLineEdit>(j, "MskDataNascimento")->setText(QStringLiteral("12031985"));
        Clicar(j, "BtnSalvar");
    });
}

void Produto(const QString& nome)
{
    // A product needs just a name and a unit here. The unit is written into the combo box as text
    // instead of being picked from its list, so it doesn't matter whether KG is listed.
    NaJanela<TUICadastroProdutos>([nome](TUICadastroProdutos* j) {
        Digitar(j, "EdtNome", nome);
        Controle<QComboBox>(j, "CboUnidadeMedida")->setEditText(QStringLiteral("KG"));
        Clicar(j, "BtnSalvar");
    });
}

// A morning class of the first year with every discipline; saved, it is
// configured and opens again, left as it is.
void Turma(const QString& nome)
{
    // The series comes first, then the class data and the census page. Saving opens two more
    // windows, the discipline configuration and the class itself again, and both answers must be
    // waiting before the click on "Salvar".
    NaJanela<TUICadastroTurmas>([nome](TUICadastroTurmas* d) {
        NaJanela<TUILocalizarSeries>([](TUILocalizarSeries* busca) {
            auto* grade = Controle<QTableView>(busca, "DbgLocalizaSeries");
            // The first series listed is taken without a filter, so which one it is depends on
            // what the search offers in the window that opened it.
            grade->setCurrentIndex(grade->model()->index(0, 0));
            Clicar(busca, "BtnOk");
        });
        Clicar(d, "BtnLocalizarSerie");
        Digitar(d, "EdtTurma", nome);
        Escolher(d, "CboTurno", QStringLiteral("MATUTINO"));
        Digitar(d, "EdtVagas", QStringLiteral("30"));
        Pagina(d, "PgcTurma", "TabCensoEscolar");
        // Hours and minutes are separate combo boxes: 07 and 00 for the start, 11 and 30 for the
        // end, so the class runs from 07:00 to 11:30.
        for (const auto& [combo, valor] : {std::pair{"CboHoraInicial", "07"}, std::pair{"CboMinutoInicial", "00"},
                                           std::pair{"CboHoraFinal", "11"}, std::pair{"CboMinutoFinal", "30"}})
            Escolher(d, combo, QString::fromLatin1(valor));
        for (const char* dia : {"ChkSegunda", "ChkTerca", "ChkQuarta", "ChkQuinta", "ChkSexta"})
            Controle<QCheckBox>(d, dia)->setChecked(true);
        Escolher(d, "CboTipoMediacao", QStringLiteral("PRESENCIAL"));
        Escolher(d, "CboLocalDiferenciado",
                 QStringLiteral("A TURMA NÃO ESTÁ EM LOCAL DE FUNCIONAMENTO DIFERENCIADO"));
        // The two answers are prepared in the order in which the windows open: configuration
        // first, then the class opened again.
        NaJanela<TUICadastroConfiguracaoDisciplinasNovo>(
            [](TUICadastroConfiguracaoDisciplinasNovo* janela) { Clicar(janela, "BtnSalvar"); });
        NaJanela<TUICadastroTurmas>([](TUICadastroTurmas* alteracao) { Clicar(alteracao, "BtnCancelar"); });
        Clicar(d, "BtnSalvar");
    });
}

// An AEE or complementary class of the series shown first, in the morning
// (a complementary one with its census activity); saved, it is configured
// and opens again, left as it is.
template <class Dialogo>
void TurmaExtra(const QString& nome, bool complementar)
{
    // One body serves both registration windows because they share the control names used here.
    // They differ from the regular class in the page set's name, PgcTurmas and not PgcTurma, and
    // no mediation type is chosen.
    NaJanela<Dialogo>([nome, complementar](Dialogo* d) {
        NaJanela<TUILocalizarSeries>([](TUILocalizarSeries* busca) {
            auto* grade = Controle<QTableView>(busca, "DbgLocalizaSeries");
            grade->setCurrentIndex(grade->model()->index(0, 0));
            Clicar(busca, "BtnOk");
        });
        Clicar(d, "BtnLocalizarSerie");
        Digitar(d, "EdtTurma", nome);
        Escolher(d, "CboTurno", QStringLiteral("MATUTINO"));
        Digitar(d, "EdtVagas", QStringLiteral("30"));
        Pagina(d, "PgcTurmas", "TabCensoEscolar");
        for (const auto& [combo, valor] : {std::pair{"CboHoraInicial", "13"}, std::pair{"CboMinutoInicial", "00"},
                                           std::pair{"CboHoraFinal", "15"}, std::pair{"CboMinutoFinal", "00"}})
            Escolher(d, combo, QString::fromLatin1(valor));
        for (const char* dia : {"ChkSegunda", "ChkQuarta"})
            Controle<QCheckBox>(d, dia)->setChecked(true);
        Escolher(d, "CboLocalDiferenciado",
                 QStringLiteral("A TURMA NÃO ESTÁ EM LOCAL DE FUNCIONAMENTO DIFERENCIADO"));
        // The activity belongs to the complementary registration and is added before the class is
        // saved. An AEE call passes false and never looks for these controls.
        if (complementar) {
            Pagina(d, "PgcCensoEscolar", "TabAtividadesComplementares");
            NaJanela<TUICadastroAtividadesTurmasComplementares>(
                [](TUICadastroAtividadesTurmasComplementares* atividade) {
                    // The choices go from the general to the particular: area, sub-area, then
                    // type. Each text has to exist under the one chosen before it, "OUTRA
                    // CATEGORIA DE ESPORTE E LAZER" under "ESPORTE E LAZER", so changing one means
                    // checking the others.
                    Escolher(atividade, "CboAreaAtividadeComplementar", QStringLiteral("ESPORTE E LAZER"));
                    Escolher(atividade, "CboSubAreaAtividadeComplementar", QStringLiteral("OUTRAS"));
                    Escolher(atividade, "CboTipoAtividadeComplementar",
                             QStringLiteral("OUTRA CATEGORIA DE ESPORTE E LAZER"));
                    Clicar(atividade, "BtnSalvar");
                });
            Clicar(d, "BtnIncluirAtividadeComplementar");
        }
        NaJanela<TUICadastroConfiguracaoDisciplinasNovo>(
            [](TUICadastroConfiguracaoDisciplinasNovo* janela) { Clicar(janela, "BtnSalvar"); });
        // The reopened class has the same type `Dialogo` as the one being filled in, so its answer
        // waits until everything else in this window is done.
        NaJanela<Dialogo>([](Dialogo* alteracao) { Clicar(alteracao, "BtnCancelar"); });
        Clicar(d, "BtnSalvar");
    });
}

// Starts the running program on a fresh seeded database for each test and offers the steps the
// cases share: opening a query window from the menu, choosing a row in it and reading committed
// values. A fresh database per test keeps the seeded keys valid and the names made by one test out
// of the other.
class Fixture : public Inicio {
protected:
    void SetUp() override
    {
        Inicio::SetUp();
        m_banco = NovoBanco();
        // Seeding comes before the program starts, so its first windows already find the school,
        // courses and students.
        Semear(m_banco);
        m_principal = IniciarComAdministrador(m_banco);
        // A fatal failure in SetUp keeps the test body from running, so the tests can use
        // m_principal without checking it again.
        ASSERT_NE(m_principal, nullptr);
        m_principal->JanelaPrincipal()->show();
    }

    // The side menu's action run: the window it opened in the main area.
    QWidget* AbrirConsulta(const char* acao, const char* janela)
    {
        TUIPrincipal* principal = m_principal->JanelaPrincipal();
        Controle<QAction>(principal, acao)->trigger();
        // Windows closed by an earlier case may still wait for deferred deletion. They are
        // destroyed here, so that the active window read next is the one just opened and not a
        // leftover.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QMdiSubWindow* moldura = principal->Area()->activeSubWindow();
        // Compares the class name exactly, so a window left active by an earlier case isn't taken
        // for the new one. A fatal assertion can't be used in a function that returns a value,
        // hence the recorded failure and the null result, which each caller has to check.
        if (!moldura || !moldura->widget() ||
            QLatin1String(moldura->widget()->metaObject()->className()) != QLatin1String(janela)) {
            ADD_FAILURE() << acao << " did not open " << janela;
            return nullptr;
        }
        return moldura->widget();
    }

    // The row of the query window whose field holds the value made current.
    static bool Selecionar(QWidget* consulta, const char* campo, const QVariant& valor)
    {
        auto* grade = consulta->findChild<TGradeConsulta*>();
        if (!grade) {
            ADD_FAILURE() << "no grid in " << consulta->objectName().toStdString();
            return false;
        }
        // The rows may arrive after the window opens, so the search is repeated until the value
        // turns up or the wait ends, and the result is false in that case. A grid still without a
        // dataset just means another try.
        return BancoTeste::EsperarAte([&] {
            TConjuntoDados* dados = grade->Dados();
            if (!dados)
                return false;
            dados->BuscarTodos();
            // The first row holding the value wins, so `valor` should be unique among the rows.
            // The dataset's row number is used as the grid model's row, which relies on both
            // having the same order.
            for (int i = 0; i < dados->rowCount(); ++i)
                if (dados->Valor(i, QString::fromLatin1(campo)) == valor) {
                    // Both the current cell and the selected row are set, so that an action finds
                    // the same record whichever of the two it consults.
                    grade->setCurrentIndex(grade->Modelo()->index(i, 0));
                    grade->selectRow(i);
                    return true;
                }
            return false;
        });
    }

    // Reads over a connection of its own, so a record the program holds in an open transaction
    // isn't seen. That is what makes these checks prove the record was saved.
    QVariant Confirmado(const QString& sql) const { return BancoTeste::ValorConfirmado(m_banco, sql); }

    // The student grid's enrolment action on the student enrolled nowhere:
    // in the enrolment window, `buscar` answers the class search its
    // button opens; then the window is cancelled.
    void Matricular(const char* acao, const std::function<void()>& buscar)
    {
        // The three enrolment cases use the same student one after the other. This works because
        // each one cancels the enrolment window, which leaves the student enrolled nowhere for the
        // next.
        QWidget* alunos = AbrirConsulta("ActAlunos", "TUIConsultaAlunos");
        ASSERT_NE(alunos, nullptr);
        ASSERT_TRUE(Selecionar(alunos, "NOME", QStringLiteral("BIA SEM TURMA")));
        NaJanela<TUIMatriculaAlunos>([buscar](TUIMatriculaAlunos* j) {
            // `buscar` prepares the search's answer inside the enrolment window, right before the
            // button that opens the search. The cancellation follows once the search has closed.
            buscar();
            Clicar(j, "BtnLocalizarTurma");
            Clicar(j, "BtnCancelar");
        });
        Controle<QAction>(alunos, acao)->trigger();
    }

    // The database each test works on. It is needed after start-up too, because the committed
    // values and log lines are read from it apart from the program's connection.
    QString m_banco;
    // Null until SetUp has started the program. The fixture uses it without deleting it.
    TLGPrincipal* m_principal = nullptr;
};

}  // namespace NaBusca

using CadastroNaBusca = NaBusca::Fixture;

// Cursos › Ferramentas › "Finalizar período letivo": the next calendar made
// in the wizard's calendar search, found there and chosen; the closing then
// cancelled. The calendar stays, with its action-log line; the closing
// changed nothing.
TEST_F(CadastroNaBusca, CalendarioFeitoNaFinalizacaoCanceladaContinuaSalvo)
{
    using namespace NaBusca;
    QWidget* cursos = AbrirConsulta("ActCursos", "TUIConsultaCursos");
    ASSERT_NE(cursos, nullptr);
    // The closing acts on the selected course, so the seeded one with a class and an enrolled
    // student is chosen; otherwise "nothing closed" would prove little.
    ASSERT_TRUE(Selecionar(cursos, "NOME", QStringLiteral("FUNDAMENTAL")));
    const QString titulo = QStringLiteral("CALENDÁRIO 2027");
    QString escolhido;
    // Tells a wizard that never opened from one that opened and went wrong; without it the later
    // checks would fail with no hint of the cause.
    bool aberta = false;
    // The locals can be captured by reference because the wizard opens and closes inside the
    // trigger below, before they go out of scope.
    Responder<TUIFinalizacaoAnoLetivo>([&](TUIFinalizacaoAnoLetivo* janela) {
        aberta = true;
        janela->show();
        NaJanela<TUILocalizarCalendarios>([&](TUILocalizarCalendarios* busca) {
            Calendario(titulo);
            Clicar(busca, "BtnIncluir");
            // The filter "2027" matches the new title and not the seeded "CALENDÁRIO 2026", so
            // exactly one row must remain. This also shows that the open search lists a record
            // made after it was opened.
            Digitar(busca, "EdtParametrosLocalizar", QStringLiteral("2027"));
            QAbstractItemModel* lista = Controle<QTableView>(busca, "DbgLocalizaCalendario")->model();
            ASSERT_EQ(lista->rowCount(), 1) << "the calendar just made is in the search";
            Clicar(busca, "BtnOk");
        });
        Clicar(janela, "BtnLocalizarCalendario");
        // Read before the cancellation, while the window still holds the choice. It proves that
        // the new calendar was really in use by the wizard when the closing was given up.
        escolhido = Controle<QLineEdit>(janela, "EdtProximoCalendario")->text();
        Clicar(janela, "BtnCancelar");
        return janela->result();
    });
    Controle<QAction>(cursos, "ActFinalizarPeriodoLetivo")->trigger();
    ASSERT_TRUE(aberta) << Textos().join(" | ").toStdString();
    EXPECT_EQ(Dialogos::RespostasPendentes(), 0) << Textos().join(" | ").toStdString();
    EXPECT_EQ(escolhido, titulo) << "chosen in the wizard";
    // Cancelling must not leave a transaction open, since later work would then join it and could
    // be undone with it.
    EXPECT_TRUE(TDatabaseAccess::Instancia()->TransacaoAtual().isEmpty()) << "no unit of work left open";

    // A missing row gives an empty value, which toInt turns into 0; the check below therefore
    // fails when the calendar was undone with the wizard.
    const int codigo =
        Confirmado(QStringLiteral("SELECT CODIGOCALENDARIO FROM TABCALENDARIOS WHERE TITULO = '%1'").arg(titulo)).toInt();
    ASSERT_GT(codigo, 0) << "the calendar saved in the search is still there";
    EXPECT_EQ(LinhasDeInclusao(m_banco, EnModulos::ModuloCalendarios, codigo), 1) << "with its action-log line";
    // Every seeded course was on calendar 1. A closing that had gone ahead with the calendar just
    // made would be expected to bring its key into play.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT CODIGOCALENDARIO FROM TABCURSO")).toInt(), 1) << "nothing closed";
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT CODIGOTURMA FROM TABALUNO")).toInt(), 1);
}

// Every other window that opens a registration from a search: the record
// saved there, the window cancelled, the record still saved.
TEST_F(CadastroNaBusca, RegistroSalvoNaBuscaSobreviveAoCancelamentoDaJanela)
{
    using namespace NaBusca;
    // The cases run in this order on one database, and each leaves its record there. The names
    // must therefore differ, as the classes 1B and 1C do, since each query finds its record by
    // name, and a later case sees what the earlier ones saved.
    const struct {
        const char* Caso;
        std::function<void()> Abrir;  // opens the window, saves in its search, cancels the window
        QString Salvo;                // the saved record's key, as another workstation reads it
        EnModulos::Valores Modulo;    // whose action-log line it has
    } casos[] = {
        {"school record › school search",
         [&] {
             QWidget* historicos = AbrirConsulta("ActHistoricos", "TUIConsultaHistoricos");
             // An assertion that fails here leaves this case's function and not the test: the loop
             // goes on to its checks, which then report the missing record, and to the next case.
             ASSERT_NE(historicos, nullptr);
             NaJanela<TUICadastroHistoricos>([](TUICadastroHistoricos* h) {
                 // The windows nest: the school record opens the search, the search opens the
                 // school registration, and that one opens itself again after its save. Each level
                 // prepares the next just before its own click.
                 IncluirNaBusca<TUILocalizarEscolas>([] { Escola(QStringLiteral("ESCOLA DO HISTÓRICO")); });
                 Clicar(h, "BtnLocalizarEscola");
                 // The school record is left with "Fechar", the others in this table with
                 // "Cancelar". Nothing was entered in it, and the school made in its search has to
                 // outlive it.
                 Clicar(h, "BtnFechar");
             });
             Controle<QAction>(historicos, "ActIncluir")->trigger();
         },
         QStringLiteral("SELECT CODIGOESCOLA FROM TABESCOLA WHERE NOME = 'ESCOLA DO HISTÓRICO'"), EnModulos::ModuloEscolas},
        {"school record › course search",
         [&] {
             QWidget* historicos = AbrirConsulta("ActHistoricos", "TUIConsultaHistoricos");
             ASSERT_NE(historicos, nullptr);
             NaJanela<TUICadastroHistoricos>([](TUICadastroHistoricos* h) {
                 // Must stay ahead of the calendar case: the course takes the first calendar
                 // listed, and so far the seeded one is alone.
                 IncluirNaBusca<TUILocalizarCursos>([] { Curso(QStringLiteral("CURSO DO HISTÓRICO")); });
                 Clicar(h, "BtnLocalizarCurso");
                 Clicar(h, "BtnFechar");
             });
             Controle<QAction>(historicos, "ActIncluir")->trigger();
         },
         QStringLiteral("SELECT CODIGOCURSO FROM TABCURSO WHERE NOME = 'CURSO DO HISTÓRICO'"), EnModulos::ModuloCursos},
        {"school record › student search",
         [&] {
             QWidget* historicos = AbrirConsulta("ActHistoricos", "TUIConsultaHistoricos");
             ASSERT_NE(historicos, nullptr);
             NaJanela<TUICadastroHistoricos>([](TUICadastroHistoricos* h) {
                 IncluirNaBusca<TUILocalizarAlunos>([] { Aluno(QStringLiteral("ALUNO DO HISTÓRICO")); });
                 Clicar(h, "BtnLocalizarAluno");
                 Clicar(h, "BtnFechar");
             });
             Controle<QAction>(historicos, "ActIncluir")->trigger();
         },
         QStringLiteral("SELECT CODIGOALUNO FROM TABALUNO WHERE NOME = 'ALUNO DO HISTÓRICO'"), EnModulos::ModuloAlunos},
        {"course › calendar search",
         [&] {
             QWidget* cursos = AbrirConsulta("ActCursos", "TUIConsultaCursos");
             ASSERT_NE(cursos, nullptr);
             NaJanela<TUICadastroCursos>([](TUICadastroCursos* j) {
                 // A name is typed so that the cancelled course has something to throw away. The
                 // calendar made in its search must not go with it.
                 Digitar(j, "EdtNome", QStringLiteral("CURSO CANCELADO"));
                 IncluirNaBusca<TUILocalizarCalendarios>([] { Calendario(QStringLiteral("CALENDÁRIO DO CURSO")); });
                 Clicar(j, "BtnLocalizarCalendario");
                 Clicar(j, "BtnCancelar");
             });
             Controle<QAction>(cursos, "ActIncluir")->trigger();
         },
         QStringLiteral("SELECT CODIGOCALENDARIO FROM TABCALENDARIOS WHERE TITULO = 'CALENDÁRIO DO CURSO'"),
         EnModulos::ModuloCalendarios},
        {"school › manager's staff search",
         [&] {
             QWidget* escolas = AbrirConsulta("ActEscolas", "TUIConsultaEscolas");
             ASSERT_NE(escolas, nullptr);
             // This case changes an existing school instead of including one, so the row has to be
             // chosen before the action runs.
             ASSERT_TRUE(Selecionar(escolas, "NOME", QStringLiteral("ESCOLA A")));
             NaJanela<TUICadastroEscolas>([](TUICadastroEscolas* j) {
                 Pagina(j, "PgcEscolas", "TabCensoEscolar");
                 Pagina(j, "PgcCensoEscolar", "TabAutenticacao");
                 IncluirNaBusca<TUILocalizarServidores>([] { Servidor(QStringLiteral("SERVIDORA DA ESCOLA")); });
                 Clicar(j, "BtnLocalizarServidor");
                 Clicar(j, "BtnCancelar");
             });
             Controle<QAction>(escolas, "ActAlterar")->trigger();
         },
         QStringLiteral("SELECT CODIGOSERVIDOR FROM TABSERVIDORES WHERE NOME = 'SERVIDORA DA ESCOLA'"),
         EnModulos::ModuloServidores},
        {"stock entry › item's product search",
         [&] {
             QWidget* estoque = AbrirConsulta("ActMovEstoque", "TUIConsultaMovEstoque");
             ASSERT_NE(estoque, nullptr);
             NaJanela<TUICadastroEntradas>([](TUICadastroEntradas* j) {
                 NaJanela<TUILocalizarEscolas>([](TUILocalizarEscolas* busca) {
                     // By now the school of the first case exists as well. "ESCOLA A" is no part
                     // of "ESCOLA DO HISTÓRICO", so the text still singles out the seeded school.
                     Digitar(busca, "EdtParametrosLocalizar", QStringLiteral("ESCOLA A"));
                     Clicar(busca, "BtnOk");
                 });
                 Clicar(j, "BtnLocalizarEscola");
                 Controle<QComboBox>(j, "CboRecurso")->setEditText(QStringLiteral("PNAE"));
                 Clicar(j, "BtnSalvar");  // the header first: then the entry takes its items
                 NaJanela<TUICadastroEntradaItens>([](TUICadastroEntradaItens* item) {
                     // The deepest chain of the table: stock query, entry, item, product search,
                     // product registration. Both the item and the entry are cancelled afterwards,
                     // and the product has to survive both.
                     IncluirNaBusca<TUILocalizarProdutos>([] { Produto(QStringLiteral("FEIJÃO PRETO")); });
                     Clicar(item, "BtnLocalizarProduto");
                     Clicar(item, "BtnCancelar");
                 });
                 Clicar(j, "BtnIncluirItem");
                 Clicar(j, "BtnCancelar");
             });
             Controle<QAction>(estoque, "ActIncluir")->trigger();
         },
         QStringLiteral("SELECT CODIGOPRODUTO FROM TABPRODUTOS WHERE NOME = 'FEIJÃO PRETO'"), EnModulos::ModuloProdutos},
        {"student › pre-enrolment's class search",
         [&] {
             QWidget* alunos = AbrirConsulta("ActAlunos", "TUIConsultaAlunos");
             ASSERT_NE(alunos, nullptr);
             ASSERT_TRUE(Selecionar(alunos, "NOME", QStringLiteral("ANA LIMA")));
             NaJanela<TUICadastroAlunos>([](TUICadastroAlunos* j) {
                 // The pre-enrolment is marked first, because the class search used next serves
                 // it. Cancelling the student discards the mark and leaves the new class.
                 Controle<QCheckBox>(j, "ChkPreMatriculado")->click();
                 IncluirNaBusca<TUILocalizarTurmas>([] { Turma(QStringLiteral("1B")); });
                 Clicar(j, "BtnLocalizarTurma");
                 Clicar(j, "BtnCancelar");
             });
             Controle<QAction>(alunos, "ActAlterar")->trigger();
         },
         QStringLiteral("SELECT CODIGOTURMA FROM TABTURMA WHERE NOME = '1B'"), EnModulos::ModuloTurmas},
        {"enrolment › regular class search",
         [&] { Matricular("ActMatricularAluno", [] {
                   IncluirNaBusca<TUILocalizarTurmas>([] { Turma(QStringLiteral("1C")); });
               }); },
         QStringLiteral("SELECT CODIGOTURMA FROM TABTURMA WHERE NOME = '1C'"), EnModulos::ModuloTurmas},
        {"AEE enrolment › AEE class search",
         [&] { Matricular("ActMatricularAlunoEmTurmaAEE", [] {
                   // The class has the name of the seeded discipline of the AEE series. They don't
                   // clash, because the key is read from TABTURMASAEE alone.
                   IncluirNaBusca<TUILocalizarTurmasAEE>(
                       [] { TurmaExtra<TUICadastroTurmasAEE>(QStringLiteral("SALA DE RECURSOS"), false); });
               }); },
         QStringLiteral("SELECT CODIGOTURMA FROM TABTURMASAEE WHERE NOME = 'SALA DE RECURSOS'"),
         EnModulos::ModuloTurmasAEE},
        {"complementary enrolment › complementary class search",
         [&] { Matricular("ActMatricularAlunoEmTurmaComplementar", [] {
                   // Passing true adds the census activity to the class. Regular, AEE and
                   // complementary classes are stored in separate tables and may have equal keys,
                   // so the module given with each case is what tells their log lines apart.
                   IncluirNaBusca<TUILocalizarTurmasComplementares>(
                       [] { TurmaExtra<TUICadastroTurmasComplementares>(QStringLiteral("XADREZ"), true); });
               }); },
         QStringLiteral("SELECT CODIGOTURMA FROM TABTURMASCOMPLEMENTARES WHERE NOME = 'XADREZ'"),
         EnModulos::ModuloTurmasComplementares},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Caso);
        // Messages shown in earlier cases are dropped, so that the texts printed with a failure
        // belong to this case.
        Dialogos::LimparExibidos();
        caso.Abrir();
        EXPECT_EQ(Dialogos::RespostasPendentes(), 0) << Textos().join(" | ").toStdString();
        // After the count has been checked, answers left by a failed case are thrown away;
        // otherwise they would answer the next case's windows and spread the failure.
        Dialogos::LimparRespostas();
        EXPECT_TRUE(TDatabaseAccess::Instancia()->TransacaoAtual().isEmpty()) << "no unit of work left open";
        const qint64 codigo = Confirmado(caso.Salvo).toLongLong();
        // A record undone with its window reads as 0. The checks in this loop are non-fatal, so
        // one failing search doesn't hide the state of the others.
        EXPECT_GT(codigo, 0) << "the record saved in the search is still there; " << Textos().join(" | ").toStdString();
        // Exactly 1: 0 would mean the log line was lost with the cancelled window, and 2 that the
        // inclusion was logged twice, for instance by the second save of a school.
        EXPECT_EQ(LinhasDeInclusao(m_banco, caso.Modulo, codigo), 1)
            << "with its action-log line";
    }
}

// Step 4: the regular class of the fifth year with its disciplines, its
// teacher and its lessons, two more regular classes; an AEE class and a complementary class with an
// activity, each of a course of its own that the school offers.
#include "SuporteAnoLetivo.h"

#include "DialogosTeste.h"
#include "UntUICadastroAtividadesTurmasComplementares.h"
#include "UntUICadastroAulasDisciplinas.h"
#include "UntUICadastroConfiguracaoDisciplinasNovo.h"
#include "UntUICadastroTurmas.h"
#include "UntUICadastroTurmasAEE.h"
#include "UntUICadastroTurmasComplementares.h"
#include "UntUICadastroTurmasVinculoProfessor.h"
#include "UntUILocalizarProfessores.h"
#include "UntUILocalizarSeries.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QInputDialog>
#include <QLineEdit>
#include <QStringList>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTreeWidget>

#include <tuple>

namespace {

void Pagina(QWidget* janela, const char* abas, const char* pagina)
{
    Controle<QTabWidget>(janela, abas)->setCurrentWidget(Controle<QWidget>(janela, pagina));
}

// The class data every kind of class asks: its series, name, shift and,
// on its census page, the timetable, the days, the mediation and place.
// The regular classes are in the morning, the others in the afternoon, so
// a student of both has no clash.
// With `escola`, the series is chosen on that school's row of the finder
// (a series offered by two schools is one row for each).
void DadosTurma(QWidget* d, const QString& serie, const QString& nome, const char* abas, bool mediacao,
                const QString& escola = QString())
{
    const bool regular = mediacao;
    if (escola.isEmpty()) {
        EscolherNaBusca<TUILocalizarSeries>("DbgLocalizaSeries", serie);
    } else {
        NaJanela<TUILocalizarSeries>([serie, escola](TUILocalizarSeries* busca) {
            auto* grade = Controle<QTableView>(busca, "DbgLocalizaSeries");
            QAbstractItemModel* modelo = grade->model();
            for (int i = 0; modelo && i < modelo->rowCount(); ++i) {
                QStringList celulas;
                for (int c = 0; c < modelo->columnCount(); ++c)
                    celulas << modelo->index(i, c).data().toString();
                if (celulas.contains(serie) && celulas.contains(escola)) {
                    grade->setCurrentIndex(modelo->index(i, 0));
                    break;
                }
            }
            Clicar(busca, "BtnOk");
        });
    }
    Clicar(d, "BtnLocalizarSerie");
    if (!escola.isEmpty())
        EXPECT_EQ(Controle<QLineEdit>(d, "EdtEscola")->text(), escola);
    Digitar(d, "EdtTurma", nome);
    Escolher(d, "CboTurno", regular ? QStringLiteral("MATUTINO") : QStringLiteral("VESPERTINO"));
    Digitar(d, "EdtVagas", QStringLiteral("30"));
    Pagina(d, abas, "TabCensoEscolar");
    for (const auto& [combo, manha, tarde] :
         {std::tuple{"CboHoraInicial", "07", "13"}, std::tuple{"CboMinutoInicial", "00", "00"},
          std::tuple{"CboHoraFinal", "11", "17"}, std::tuple{"CboMinutoFinal", "30", "00"}})
        Escolher(d, combo, QString::fromLatin1(regular ? manha : tarde));
    for (const char* dia : {"ChkSegunda", "ChkTerca", "ChkQuarta", "ChkQuinta", "ChkSexta"})
        Controle<QCheckBox>(d, dia)->setChecked(true);
    if (mediacao)
        Escolher(d, "CboTipoMediacao", QStringLiteral("PRESENCIAL"));
    Escolher(d, "CboLocalDiferenciado", QStringLiteral("A TURMA NÃO ESTÁ EM LOCAL DE FUNCIONAMENTO DIFERENCIADO"));
}

// The configuration of disciplines that opens once a new class is saved:
// every discipline of the series ticked, as it comes.
void Configuracao()
{
    NaJanela<TUICadastroConfiguracaoDisciplinasNovo>(
        [](TUICadastroConfiguracaoDisciplinasNovo* janela) { Clicar(janela, "BtnSalvar"); });
}

// The teacher of the discipline, with two lessons on Monday.
void Professor(TUICadastroTurmas* d, const QString& disciplina)
{
    Pagina(d, "PgcDadosGerais", "TabProfessores");
    auto* docentes = Controle<QTreeWidget>(d, "LstDocentes");
    const auto linhas = docentes->findItems(disciplina, Qt::MatchExactly, 2);
    ASSERT_EQ(linhas.size(), 1) << "LstDocentes has no " << disciplina.toStdString();
    docentes->setCurrentItem(linhas.first());
    NaJanela<TUICadastroTurmasVinculoProfessor>([](TUICadastroTurmasVinculoProfessor* v) {
        NaJanela<TUILocalizarProfessores>([](TUILocalizarProfessores* busca) {
            Digitar(busca, "EdtParametrosLocalizar", QStringLiteral("HELENA"));
            Controle<QTableView>(busca, "DbgLocalizarProfessores")->selectRow(0);
            Clicar(busca, "BtnOk");
        });
        Clicar(v, "BtnLocalizarProfessor");
        EXPECT_EQ(Controle<QLineEdit>(v, "EdtProfessor")->text(), QStringLiteral("HELENA PRADO"));
        Controle<QTableWidget>(v, "SgrdAulas")->item(1, 1)->setText(QStringLiteral("2"));
        Clicar(v, "BtnSalvar");
    });
    Clicar(d, "BtnAlterarDiscProfessor");
}

// The lessons given of the discipline in every period.
void Aulas(TUICadastroTurmas* d, const QString& disciplina, const QString& aulas)
{
    Pagina(d, "PgcDadosGerais", "TabAulasDadas");
    auto* lista = Controle<QTreeWidget>(d, "LstAulasDadas");
    const auto linhas = lista->findItems(disciplina, Qt::MatchExactly, 1);
    ASSERT_EQ(linhas.size(), 1) << "LstAulasDadas has no " << disciplina.toStdString();
    lista->setCurrentItem(linhas.first());
    NaJanela<TUICadastroAulasDisciplinas>([&](TUICadastroAulasDisciplinas* janela) {
        auto* periodos = Controle<QTreeWidget>(janela, "LstAulasDadas");
        for (int i = 0; i < periodos->topLevelItemCount(); ++i) {
            periodos->setCurrentItem(periodos->topLevelItem(i));
            Dialogos::EnfileirarAcao([aulas](QWidget* pergunta) {
                static_cast<QInputDialog*>(pergunta)->setTextValue(aulas);
                return int(QDialog::Accepted);
            });
            Clicar(janela, "BtnAlterarAulas");
        }
        Clicar(janela, "BtnSalvar");
    });
    Clicar(d, "BtnAlterarAulas");
}

}  // namespace

void AnoLetivo::Turmas()
{
    // The courses of the special classes, each with its one series; their
    // one discipline has its own teacher (its area would make it shared
    // with a main one the series does not have).
    IncluirCurso({QStringLiteral("ATENDIMENTO EDUCACIONAL ESPECIALIZADO"), QStringLiteral("ATENDIMENTO EDUCACIONAL"),
                  {QStringLiteral("AEE")}, {{QStringLiteral("sala de recursos"), QStringLiteral("OUTRAS DISCIPLINAS")}},
                  {QStringLiteral("anual")},
                  false, QString(), "RbtIndividual", {}});
    IncluirCurso({QStringLiteral("ATIVIDADES COMPLEMENTARES"), QStringLiteral("ATIVIDADE COMPLEMENTAR"),
                  {QStringLiteral("ATIVIDADE COMPLEMENTAR")}, {{QStringLiteral("xadrez"), QStringLiteral("OUTRAS DISCIPLINAS")}},
                  {QStringLiteral("anual")}, false, QString(), "RbtIndividual", {}});
    OferecerCurso(QStringLiteral("ATENDIMENTO EDUCACIONAL ESPECIALIZADO"), QStringLiteral("AEE"),
                  QStringLiteral("ATENDIMENTO EDUCACIONAL ESPECIALIZADO"));
    OferecerCurso(QStringLiteral("ATIVIDADES COMPLEMENTARES"), QStringLiteral("ATIVIDADE COMPLEMENTAR"),
                  QStringLiteral("ATIVIDADE COMPLEMENTAR"));
    if (FalhouNoPasso())
        return;

    QWidget* turmas = AbrirConsulta("ActTurmas", "TUIConsultaTurmas");
    ASSERT_NE(turmas, nullptr);
    NaJanela<TUICadastroTurmas>([](TUICadastroTurmas* d) {
        DadosTurma(d, QStringLiteral("5º ANO"), QStringLiteral("5º ano a"), "PgcTurma", true);
        Configuracao();
        // Configured, the class opens again for its teachers and lessons.
        NaJanela<TUICadastroTurmas>([](TUICadastroTurmas* alteracao) {
            // The class teacher of the main discipline; the shared one
            // (mathematics) follows her.
            Professor(alteracao, QStringLiteral("LÍNGUA PORTUGUESA"));
            Aulas(alteracao, QStringLiteral("LÍNGUA PORTUGUESA"), QStringLiteral("80"));
            Aulas(alteracao, QStringLiteral("MATEMÁTICA"), QStringLiteral("80"));
            Clicar(alteracao, "BtnSalvar");
        });
        Clicar(d, "BtnSalvar");
    });
    Controle<QAction>(turmas, "ActIncluir")->trigger();
    ASSERT_EQ(Dialogos::RespostasPendentes(), 0) << Textos().join(" | ").toStdString();
    EXPECT_EQ(MensagensNovas(), QStringList());
    ASSERT_EQ(Contar("SELECT COUNT(*) FROM TABTURMA WHERE NOME = '5º ANO A' AND VAGAS = 30"), 1);
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM TABTURMA_DISCIPLINA_PROFESSOR V JOIN TABSERVIDORES P ON "
                     "P.CODIGOSERVIDOR = V.CODIGOSERVIDOR WHERE P.NOME = 'HELENA PRADO'"),
              2);
    // A series counted by school days: 160 days (each period's 80 count once,
    // whatever its two disciplines), five lessons a day, as the results count it.
    EXPECT_EQ(Contar("SELECT CARGAHORARIA FROM TABTURMA WHERE NOME = '5º ANO A'"), 800);

    // A second class of the series, for the relocation, and one of the
    // sixth year, for the next year's pre-enrolment.
    for (const auto& [serie, nome] : {std::pair{"5º ANO", "5º ano b"}, std::pair{"6º ANO", "6º ano a"}}) {
        NaJanela<TUICadastroTurmas>([serie = serie, nome = nome](TUICadastroTurmas* d) {
            DadosTurma(d, QString::fromUtf8(serie), QString::fromUtf8(nome), "PgcTurma", true);
            Configuracao();
            NaJanela<TUICadastroTurmas>([](TUICadastroTurmas* alteracao) { Clicar(alteracao, "BtnSalvar"); });
            Clicar(d, "BtnSalvar");
        });
        Controle<QAction>(turmas, "ActIncluir")->trigger();
        ASSERT_EQ(Dialogos::RespostasPendentes(), 0) << nome << ": " << Textos().join(" | ").toStdString();
    }
    EXPECT_EQ(MensagensNovas(), QStringList());
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM TABTURMA"), 3);

    NaJanela<TUICadastroTurmasAEE>([](TUICadastroTurmasAEE* d) {
        DadosTurma(d, QStringLiteral("AEE"), QStringLiteral("sala de recursos"), "PgcTurmas", false);
        Configuracao();
        NaJanela<TUICadastroTurmasAEE>([](TUICadastroTurmasAEE* alteracao) { Clicar(alteracao, "BtnSalvar"); });
        Clicar(d, "BtnSalvar");
    });
    Controle<QAction>(turmas, "ActTurmaAEE")->trigger();
    ASSERT_EQ(Dialogos::RespostasPendentes(), 0) << Textos().join(" | ").toStdString();
    EXPECT_EQ(MensagensNovas(), QStringList());
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM TABTURMASAEE WHERE NOME = 'SALA DE RECURSOS'"), 1);

    // A complementary class is saved with its activity, chosen on its census page.
    NaJanela<TUICadastroTurmasComplementares>([](TUICadastroTurmasComplementares* d) {
        // A series name holds 20 letters: the stage's name is cut in it.
        DadosTurma(d, QStringLiteral("ATIVIDADE COMPLEMENT"), QStringLiteral("xadrez"), "PgcTurmas", false);
        Pagina(d, "PgcTurmas", "TabCensoEscolar");
        Pagina(d, "PgcCensoEscolar", "TabAtividadesComplementares");
        NaJanela<TUICadastroAtividadesTurmasComplementares>([](TUICadastroAtividadesTurmasComplementares* atividade) {
            // Chess has no entry of its own in the census vocabulary: the
            // sport area's other category.
            Escolher(atividade, "CboAreaAtividadeComplementar", QStringLiteral("ESPORTE E LAZER"));
            Escolher(atividade, "CboSubAreaAtividadeComplementar", QStringLiteral("OUTRAS"));
            Escolher(atividade, "CboTipoAtividadeComplementar", QStringLiteral("OUTRA CATEGORIA DE ESPORTE E LAZER"));
            Clicar(atividade, "BtnSalvar");
        });
        Clicar(d, "BtnIncluirAtividadeComplementar");
        EXPECT_EQ(Controle<QTreeWidget>(d, "LstAtividades")->topLevelItemCount(), 1);
        Configuracao();
        NaJanela<TUICadastroTurmasComplementares>(
            [](TUICadastroTurmasComplementares* alteracao) { Clicar(alteracao, "BtnSalvar"); });
        Clicar(d, "BtnSalvar");
    });
    Controle<QAction>(turmas, "ActTurmaComplementar")->trigger();
    ASSERT_EQ(Dialogos::RespostasPendentes(), 0) << Textos().join(" | ").toStdString();
    EXPECT_EQ(MensagensNovas(), QStringList());
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM TABTURMASCOMPLEMENTARES WHERE NOME = 'XADREZ'"), 1);
    // The census code the export will send for the class.
    EXPECT_EQ(Contar("SELECT CODIGOTIPOATIVIDADE FROM TABATIVIDADESTURMASCOMP"), 29999);
}

void AnoLetivo::IncluirTurmaRegular(const QString& serie, const QString& escola, const QString& nome)
{
    QWidget* turmas = AbrirConsulta("ActTurmas", "TUIConsultaTurmas");
    ASSERT_NE(turmas, nullptr);
    NaJanela<TUICadastroTurmas>([&](TUICadastroTurmas* d) {
        DadosTurma(d, serie, nome, "PgcTurma", true, escola);
        Configuracao();
        NaJanela<TUICadastroTurmas>([](TUICadastroTurmas* alteracao) { Clicar(alteracao, "BtnSalvar"); });
        Clicar(d, "BtnSalvar");
    });
    Controle<QAction>(turmas, "ActIncluir")->trigger();
    ASSERT_EQ(Dialogos::RespostasPendentes(), 0) << nome.toStdString() << ": " << Textos().join(" | ").toStdString();
    EXPECT_EQ(MensagensNovas(), QStringList());
}

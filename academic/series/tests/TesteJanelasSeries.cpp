// The series dialog and the series search on the offscreen platform, over
// real database files: a course's series built whole through the dialogs,
// reopened and changed while another workstation watches; a formula that
// does not parse; a discipline in use; the search by parameter; and the
// ways out of the dialog.
#include "CelulasTeste.h"
#include "ClsBancoDados.h"
#include "ClsConjuntoDados.h"
#include "ClsEscola.h"
#include "SuporteSeries.h"
#include "UntDataAccess.h"
#include "UntDatabaseAccess.h"
#include "UntUICadastroDisciplinas.h"
#include "UntUICadastroPeriodosLetivos.h"
#include "UntUICadastroSeries.h"
#include "UntUILocalizarSeries.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRect>
#include <QScreen>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QTreeWidget>

using namespace Series;

namespace {

// Each test first queues, with NaJanela, what is to be done in a dialog, and only then makes the
// call or click that opens it. The queued function gets the dialog and works it through its
// controls' object names. The order matters: a click made before the queueing would open a dialog
// with no steps waiting for it. Queued functions may queue more, which is how a discipline's
// dialog is driven from inside the series' one.
class JanelasSeries : public TesteSeries {
protected:
    // A series ready for the dialog's checks: evaluated by average, module
    // I, two NORMAL bimesters and a recovery, a principal discipline and
    // another one.
    int SerieCompleta(int curso, const QString& nome = QStringLiteral("1º ANO"), int ordem = 1)
    {
        // The last argument rises with the order: order 1 gives 14 and order 3 gives 16, the same
        // pair that the test of the offered orders passes by hand for "3º ANO".
        const int serie = InserirSerie(curso, nome, ordem, 14 + ordem - 1);
        InserirPeriodo(serie, 1, QStringLiteral("1º BIMESTRE"));
        InserirPeriodo(serie, 2, QStringLiteral("2º BIMESTRE"));
        // The recovery is period 3, so a formula names it B3, while B1 and B2 are the bimesters.
        // The formula cases further down depend on these positions.
        InserirPeriodo(serie, 3, QStringLiteral("RECUPERAÇÃO"), QStringLiteral("RECUPERAÇÃO"));
        InserirDisciplina(serie, QStringLiteral("LÍNGUA PORTUGUESA"), 1, QStringLiteral("PRINCIPAL"));
        InserirDisciplina(serie, QStringLiteral("MATEMÁTICA"), 2, QStringLiteral("CONJUNTA"));
        // The formula goes straight into the table, so a test must call this helper before it
        // loads the course with Curso; an object loaded earlier would not hold it. The closing "#"
        // is part of the syntax, and the dialog refuses a formula that lacks it.
        Executar(QStringLiteral("UPDATE TABSERIE SET FORMULAMEDIA = '(B1+B2)/2#' WHERE CODIGOSERIE = %1").arg(serie));
        return serie;
    }

    // Includes a discipline through its dialog from the series dialog.
    static void IncluirDisciplina(TUICadastroSeries* serie, const QString& nome, const QString& area)
    {
        // Queued before the click below, because the click is what opens the dialog. The name and
        // the area are captured by value, so the function does not depend on the caller's
        // arguments.
        NaJanela<TUICadastroDisciplinas>([nome, area](TUICadastroDisciplinas* janela) {
            Digitar(janela, "CboNome", nome);
            Escolher(janela, "CboAreaDisciplinar", area);
            // A fixed 100 hours per discipline makes the totals easy to follow: five disciplines
            // give the 500 that the series dialog must show.
            Digitar(janela, "EdtCargaHoraria", QStringLiteral("100"));
            Clicar(janela, "BtnSalvar");
        });
        Clicar(serie, "BtnIncluirDisciplinas");
    }

    // Includes a period evaluated by concept, every concept ticked.
    static void IncluirPeriodo(TUICadastroSeries* serie, const QString& nome)
    {
        NaJanela<TUICadastroPeriodosLetivos>([nome](TUICadastroPeriodosLetivos* janela) {
            Digitar(janela, "EdtNome", nome);
            Escolher(janela, "CboTipo", QStringLiteral("NORMAL"));
            Digitar(janela, "EdtDiasLetivos", QStringLiteral("100"));
            auto* conceitos = Controle<QListWidget>(janela, "ChlbConceitos");
            EXPECT_TRUE(conceitos->isEnabled()) << "a series evaluated by concept";
            // Each ticked concept becomes one row of TABCONCEITOSPERIODOSLETIVOS when all is
            // saved, so the row count checked later is periods times concepts.
            for (int i = 0; i < conceitos->count(); ++i)
                conceitos->item(i)->setCheckState(Qt::Checked);
            Clicar(janela, "BtnSalvar");
        });
        Clicar(serie, "BtnIncluirPeriodos");
    }
};
}

// Three stages share the same data. Both series are included through the dialogs and counted in
// the tables, the first one is reloaded and altered, and last a change made on the other
// connection must come back to this one's grid. The later counts and names rest on what the
// earlier stages wrote, so a change to the disciplines, periods or concepts at the top moves the
// expected values below.
TEST_F(JanelasSeries, CursoComDuasSeriesQuatroPeriodosEDezDisciplinasReabertoEAlterado)
{
    LogarComPeriodos();
    // The last argument is how many series the course has; the two included below fill it.
    const int codigo = CriarCurso(QStringLiteral("ENSINO FUNDAMENTAL DE 9 ANOS"), 5, 1, 2);
    const int otimo = CriarConceito(codigo, QStringLiteral("O"), QStringLiteral("ÓTIMO"));
    CriarConceito(codigo, QStringLiteral("B"), QStringLiteral("BOM"));
    auto curso = Curso(codigo);

    // This workstation's grids, named after the events they follow.
    TDataAccess grades;
    // The first argument is the index by which OrigemDados finds the grid again below: 0 for
    // series, 1 for disciplines, 2 for periods. The second must match the event's name, or the
    // grid would not follow the changes.
    grades.CriaOrigemDados(0, QStringLiteral("SERIES"), QStringLiteral("CODIGOSERIE"), QString(),
                           QStringLiteral("SELECT CODIGOSERIE, NOME FROM TABSERIE"));
    grades.CriaOrigemDados(1, QStringLiteral("DISCIPLINAS"), QStringLiteral("CODIGODISCIPLINA"), QString(),
                           QStringLiteral("SELECT CODIGODISCIPLINA, NOME FROM TABDISCIPLINA"));
    grades.CriaOrigemDados(2, QStringLiteral("PERIODOSLETIVOS"), QStringLiteral("CODIGOPERIODOLETIVO"), QString(),
                           QStringLiteral("SELECT CODIGOPERIODOLETIVO, NOME FROM TABPERIODOSLETIVOS"));
    // The other workstation is set up before the first change, so that it is already listening
    // when the events are raised.
    TOutraEstacao outra(m_arquivo);

    // Each list of disciplines runs parallel to the areas below: the discipline at position i is
    // included with the area at position i. In the second series, for example, "HISTÓRIA" goes in
    // under "CIÊNCIAS". Both series therefore get the same classifications whatever their
    // disciplines are called, and a single expected list serves both.
    const QList<QPair<QString, QStringList>> series{
        {QStringLiteral("1º ANO"),
         {QStringLiteral("LÍNGUA PORTUGUESA"), QStringLiteral("MATEMÁTICA"), QStringLiteral("CIÊNCIAS"),
          QStringLiteral("INGLÊS"), QStringLiteral("EDUCAÇÃO FÍSICA")}},
        {QStringLiteral("2º ANO"),
         {QStringLiteral("PORTUGUÊS"), QStringLiteral("MATEMÁTICA II"), QStringLiteral("HISTÓRIA"),
          QStringLiteral("GEOGRAFIA"), QStringLiteral("ARTE")}}};
    const QStringList areas{QStringLiteral("LÍNGUA/LITERATURA PORTUGUESA"), QStringLiteral("MATEMÁTICA"),
                            QStringLiteral("CIÊNCIAS"), QStringLiteral("LÍNGUA/LITERATURA ESTRANGEIRA - INGLÊS"),
                            QStringLiteral("EDUCAÇÃO FÍSICA")};
    for (const auto& [etapa, disciplinas] : series) {
        // The stage is captured through an initialiser because, before C++20, a lambda cannot
        // capture a structured binding by its plain name. Two dialogs are queued per series, this
        // one for the inclusion and the next for the alteration that follows the save, and the
        // single AbrirCadastro at the end of the loop runs both.
        NaJanela<TUICadastroSeries>([etapa = etapa](TUICadastroSeries* janela) {
            EXPECT_EQ(Controle<QLabel>(janela, "LblAcao")->text(), QStringLiteral("Inclusão"));
            EXPECT_FALSE(Controle<QWidget>(janela, "BtnIncluirDisciplinas")->isEnabled());
            Escolher(janela, "CboSerieEtapa", etapa);
            EXPECT_EQ(Controle<QLineEdit>(janela, "EdtNome")->text(), etapa) << "the name follows the stage";
            Digitar(janela, "EdtAulasDia", QStringLiteral("5"));
            Escolher(janela, "CboAvaliacao", QStringLiteral("CONCEITO"));
            Clicar(janela, "BtnSalvar");
        });
        // Saved once, the series opens again for its disciplines and periods.
        NaJanela<TUICadastroSeries>([&, disciplinas = disciplinas](TUICadastroSeries* janela) {
            EXPECT_EQ(Controle<QLabel>(janela, "LblAcao")->text(), QStringLiteral("Alteração"));
            // Each pass opens and closes a discipline dialog on top of the series dialog. The
            // order of inclusion becomes the order in the list, which the check by position relies
            // on.
            for (int i = 0; i < disciplinas.size(); ++i)
                IncluirDisciplina(janela, disciplinas.at(i), areas.at(i));
            // Row by row, the Portuguese area gives PRINCIPAL, mathematics and sciences give
            // CONJUNTA, and English and physical education give INDIVIDUAL. The helper does not
            // choose a classification, so these values come from the dialog.
            EXPECT_EQ(Coluna(janela, "LstDisciplinas", 3),
                      (QStringList{QStringLiteral("PRINCIPAL"), QStringLiteral("CONJUNTA"), QStringLiteral("CONJUNTA"),
                                   QStringLiteral("INDIVIDUAL"), QStringLiteral("INDIVIDUAL")}))
                << "the classification follows the area in a series of module I";
            EXPECT_EQ(Controle<QLabel>(janela, "LblTotalCargaHorariaDisciplinas")->text(), QStringLiteral("500"));
            IncluirPeriodo(janela, QStringLiteral("1º BIMESTRE"));
            IncluirPeriodo(janela, QStringLiteral("2º BIMESTRE"));
            EXPECT_EQ(Coluna(janela, "LstPeriodos", 0), (QStringList{QStringLiteral("1ª"), QStringLiteral("2ª")}));
            Clicar(janela, "BtnSalvar");
        });
        // Both queued dialogs run inside this call. It sits in the loop, so each series is opened,
        // saved, reopened and saved again before the next one is queued.
        ASSERT_TRUE(Logica().AbrirCadastro(EnAcao::Inclusao, nullptr, curso.get()));
    }
    // Nothing left in the queue shows that each expected dialog did open. Without this check, a
    // dialog that failed to appear would take its expectations with it unnoticed.
    EXPECT_EQ(Dialogos::RespostasPendentes(), 0);
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(QLatin1Char('|')).toStdString();
    ASSERT_EQ(curso->ListaSeries()->Quantidade(), 2);
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABSERIE")).toInt(), 2);
    // Two series of five disciplines make 10, two series of two periods make 4, and four periods
    // with two concepts ticked make 8.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABDISCIPLINA")).toInt(), 10);
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABPERIODOSLETIVOS")).toInt(), 4);
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABCONCEITOSPERIODOSLETIVOS")).toInt(), 8);
    // 1000 hours are 5 lessons a day over 200 days, which is also what the two periods of 100 days
    // add up to.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT CARGAHORARIA FROM TABSERIE WHERE NOME = '1º ANO'")).toInt(), 1000);
    // The events arrive some time after the changes, so the condition is tried again until it
    // holds. The row counts are read anew on each try; values taken once before the wait would not
    // change.
    EXPECT_TRUE(BancoTeste::EsperarAte([&] {
        return grades.OrigemDados(0)->ClientDataSet()->rowCount() == 2 &&
               grades.OrigemDados(1)->ClientDataSet()->rowCount() == 10 &&
               grades.OrigemDados(2)->ClientDataSet()->rowCount() == 4;
    })) << "this workstation's grids follow";
    EXPECT_TRUE(BancoTeste::EsperarAte([&] {
        return outra.Eventos.contains(QStringLiteral("SERIES")) &&
               outra.Eventos.contains(QStringLiteral("DISCIPLINAS")) &&
               outra.Eventos.contains(QStringLiteral("PERIODOSLETIVOS"));
    })) << "another workstation hears every change";

    // Reopened from the database, then changed.
    auto reaberto = Curso(codigo);
    ASSERT_EQ(reaberto->ListaSeries()->Quantidade(), 2);
    TSerie* primeira = reaberto->ListaSeries()->PorOrdem(1);
    ASSERT_NE(primeira, nullptr);
    ASSERT_EQ(primeira->ListaDisciplinas()->Quantidade(), 5);
    ASSERT_EQ(primeira->ListaPeriodosLetivos()->Quantidade(), 2);
    // Looked up by its code and not by its position, so the check does not depend on the order in
    // which the period lists its concepts.
    EXPECT_TRUE(primeira->ListaPeriodosLetivos()->Item(0)->ListaConceitos()->PorCodigo(otimo)->Marcado());
    EXPECT_EQ(primeira->Avaliacao(), EnTipoAvaliacao::AvalConceito);
    // Emptied so that the wait further down can be met only by events from the alteration. Those
    // left over from the inclusion carry the same names and would satisfy it at once.
    outra.Eventos.clear();
    NaJanela<TUICadastroSeries>([&](TUICadastroSeries* janela) {
        // Row 1 is "MATEMÁTICA". Moved up, it changes places with "LÍNGUA PORTUGUESA" and leaves
        // the other rows where they were, so row 3 is still "INGLÊS" when it is renamed below.
        SelecionarLinha(janela, "LstDisciplinas", 1);
        Clicar(janela, "BtnMoverAcima");
        NaJanela<TUICadastroDisciplinas>([](TUICadastroDisciplinas* disciplina) {
            Digitar(disciplina, "CboNome", QStringLiteral("LÍNGUA INGLESA"));
            Clicar(disciplina, "BtnSalvar");
        });
        SelecionarLinha(janela, "LstDisciplinas", 3);
        Clicar(janela, "BtnAlterarDisciplinas");
        NaJanela<TUICadastroPeriodosLetivos>([](TUICadastroPeriodosLetivos* periodo) {
            Digitar(periodo, "EdtNome", QStringLiteral("PRIMEIRO BIMESTRE"));
            // Unticking one concept of one period takes one row away: 8 become 7.
            Controle<QListWidget>(periodo, "ChlbConceitos")->item(1)->setCheckState(Qt::Unchecked);
            Clicar(periodo, "BtnSalvar");
        });
        Controle<QTabWidget>(janela, "PgcSerie")->setCurrentIndex(1);
        SelecionarLinha(janela, "LstPeriodos", 0);
        Clicar(janela, "BtnAlterarPeriodos");
        Clicar(janela, "BtnSalvar");
    });
    ASSERT_TRUE(Logica().AbrirCadastro(EnAcao::Alteracao, primeira, reaberto.get()));
    // The inner query sorts by ORDEM and LIST joins the names in that sequence, so one string
    // checks both the move and the renaming.
    EXPECT_EQ(
        Confirmado(QStringLiteral("SELECT LIST(NOME, ',') FROM (SELECT NOME FROM TABDISCIPLINA WHERE CODIGOSERIE = "
                                  "%1 ORDER BY ORDEM)")
                       .arg(primeira->CodigoSerie()))
            .toString(),
        QStringLiteral("MATEMÁTICA,LÍNGUA PORTUGUESA,CIÊNCIAS,LÍNGUA INGLESA,EDUCAÇÃO FÍSICA"));
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABCONCEITOSPERIODOSLETIVOS")).toInt(), 7);
    EXPECT_EQ(
        Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABPERIODOSLETIVOS WHERE NOME = 'PRIMEIRO BIMESTRE'")).toInt(),
        1);
    EXPECT_TRUE(BancoTeste::EsperarAte([&] {
        return outra.Eventos.contains(QStringLiteral("DISCIPLINAS")) &&
               outra.Eventos.contains(QStringLiteral("PERIODOSLETIVOS"));
    }));

    // Another workstation's change reaches this one's grid.
    outra.Banco.ExecutarImediato(QStringLiteral("UPDATE TABDISCIPLINA SET NOME = 'ARTES VISUAIS' WHERE NOME = 'ARTE'"),
                                 true);
    TConjuntoDados* disciplinas = grades.OrigemDados(1)->ClientDataSet();
    // The grid's query has no ORDER BY, so the changed row may be anywhere and each try goes
    // through all the rows.
    EXPECT_TRUE(BancoTeste::EsperarAte([&] {
        for (int i = 0; i < disciplinas->rowCount(); ++i)
            if (disciplinas->Valor(i, QStringLiteral("NOME")) == QStringLiteral("ARTES VISUAIS"))
                return true;
        return false;
    }));
}

// Each wrong formula must produce exactly one message, leave the dialog open, and bring the page
// and the focus to the field at fault. The one dialog stays open through all the cases and ends
// with a formula that is accepted, which shows that the refusals did not leave it stuck.
TEST_F(JanelasSeries, FormulaQueNaoAnalisaERecusadaComOCampoFocado)
{
    const int curso = CriarCurso(QStringLiteral("ENSINO FUNDAMENTAL"));
    const int codigo = SerieCompleta(curso);
    auto carregado = Curso(curso);
    TSerie* serie = carregado->ListaSeries()->Item(0);
    // The first member says which of the two formulas the case spoils, and the second is the
    // control that must have the focus afterwards.
    struct Caso {
        QString campo;
        const char* nome;
        QString texto;
        QString mensagem;
    };
    // In order: no closing "#"; one parenthesis left open; B4 in a series with only three periods;
    // B2 in the final formula, where it is refused although the period exists, while B3, the
    // recovery, is accepted further down; and text after the "#". The fourth case gets the same
    // message as an unknown period.
    const Caso casos[] = {
        {QStringLiteral("media"), "EdtMedia", QStringLiteral("(B1+B2)/2"),
         QStringLiteral("A fórmula está incorreta. Verifique a lógica matemática. Falta o símbolo final \"#\" no fim "
                        "da fórmula.")},
        {QStringLiteral("media"), "EdtMedia", QStringLiteral("((B1+B2)/2#"),
         QStringLiteral("A fórmula está incorreta. Verifique a formatação dos parenteses.")},
        {QStringLiteral("media"), "EdtMedia", QStringLiteral("(B1+B4)/2#"),
         QStringLiteral("A fórmula está incorreta. Verifique os períodos letivos ou pesos informados.")},
        {QStringLiteral("final"), "EdtMediaFinal", QStringLiteral("(M+B2)/2#"),
         QStringLiteral("A fórmula está incorreta. Verifique os períodos letivos ou pesos informados.")},
        {QStringLiteral("final"), "EdtMediaFinal", QStringLiteral("(M+B3)/2#+1"),
         QStringLiteral("A fórmula está incorreta. Verifique a lógica matemática. O símbolo final \"#\" deve "
                        "aparecer uma única vez, no fim da fórmula.")},
    };
    NaJanela<TUICadastroSeries>([&](TUICadastroSeries* janela) {
        auto* paginas = Controle<QTabWidget>(janela, "PgcSerie");
        for (const Caso& caso : casos) {
            // Cleared for each case, so that the comparison with a single message does not also
            // see those of the cases before.
            Dialogos::LimparExibidos();
            paginas->setCurrentIndex(0);
            // A case about the final formula puts a valid average back first. Otherwise the wrong
            // average left by the previous case could be refused instead, with its own message and
            // focus.
            Digitar(janela, "EdtMedia",
                    caso.campo == QLatin1String("media") ? caso.texto : QStringLiteral("(B1+B2)/2#"));
            // Nothing in the loop undoes the choice of RdbFormula, so the average cases stand
            // before the final ones. One placed after them would be saved with a wrong final
            // formula still in its field.
            if (caso.campo == QLatin1String("final")) {
                Clicar(janela, "RdbFormula");
                Digitar(janela, "EdtMediaFinal", caso.texto);
            }
            Clicar(janela, "BtnSalvar");
            EXPECT_EQ(Mensagens(), QStringList{caso.mensagem}) << caso.texto.toStdString();
            EXPECT_EQ(janela->focusWidget(), Controle<QWidget>(janela, caso.nome)) << caso.texto.toStdString();
            EXPECT_EQ(paginas->currentWidget()->objectName(), QStringLiteral("TabCriteriosAvaliacao"));
            EXPECT_TRUE(janela->isVisible());
        }
        // The average is still the valid one set by the last case. The spaces here are deliberate
        // input: the formula must be accepted with them and, as the query below shows, stored just
        // as typed.
        Digitar(janela, "EdtMediaFinal", QStringLiteral("(M + B3) / 2#"));
        Clicar(janela, "BtnSalvar");
    });
    ASSERT_TRUE(Logica().AbrirCadastro(EnAcao::Alteracao, serie, carregado.get()));
    EXPECT_EQ(
        Confirmado(QStringLiteral("SELECT FORMULAMEDIA || '|' || FORMULAMEDIAFINAL FROM TABSERIE WHERE CODIGOSERIE "
                                  "= %1")
                       .arg(codigo))
            .toString(),
        QStringLiteral("(B1+B2)/2#|(M + B3) / 2#"));
}

// The two deletions differ in one thing, a grade entered for the first discipline. The refused one
// must leave the list, the table and the log as they were; the accepted one and an inclusion then
// show up while the dialog is open and must be gone once it is cancelled.
TEST_F(JanelasSeries, DisciplinaEmUsoNaoSaiEODialogoCanceladoDesfazOResto)
{
    GarantirNotas();
    const int curso = CriarCurso(QStringLiteral("ENSINO FUNDAMENTAL"));
    const int codigo = SerieCompleta(curso);
    // The order alone identifies the discipline because the table holds just one series at this
    // point.
    const int usada = Valor(QStringLiteral("SELECT CODIGODISCIPLINA FROM TABDISCIPLINA WHERE ORDEM = 1")).toInt();
    InserirDisciplina(codigo, QStringLiteral("ARTE"), 3, QStringLiteral("INDIVIDUAL"));
    InserirNota(Valor(QStringLiteral("SELECT MIN(CODIGOPERIODOLETIVO) FROM TABPERIODOSLETIVOS")).toInt(), usada);
    auto carregado = Curso(curso);
    // Read after the setup and before the dialog opens, as the mark against which the log is
    // compared twice: after the refused deletion and after the cancel.
    const QString ultima = UltimaLinhaLog();

    NaJanela<TUICadastroSeries>([&](TUICadastroSeries* janela) {
        SelecionarLinha(janela, "LstDisciplinas", 0);
        // The answer is queued before the click because the question appears during it. The
        // refusal comes only after the user says yes, hence two messages in this order.
        Dialogos::EnfileirarResposta(Dialogos::BotaoSim);
        Clicar(janela, "BtnExcluirDisciplinas");
        EXPECT_EQ(Mensagens(),
                  (QStringList{QStringLiteral("Tem certeza que deseja excluir a disciplina 'LÍNGUA PORTUGUESA'?"),
                               QStringLiteral("Não foi possível excluir a disciplina selecionada pois existem "
                                              "lançamentos vinculados à mesma.")}));
        EXPECT_EQ(
            Coluna(janela, "LstDisciplinas", 0),
            (QStringList{QStringLiteral("LÍNGUA PORTUGUESA"), QStringLiteral("MATEMÁTICA"), QStringLiteral("ARTE")}));
        EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM TABDISCIPLINA")).toInt(), 3);
        EXPECT_EQ(UltimaLinhaLog(), ultima) << "nothing changed";

        // A free one goes, and the rest close the gap, until the dialog is cancelled.
        SelecionarLinha(janela, "LstDisciplinas", 1);
        Dialogos::EnfileirarResposta(Dialogos::BotaoSim);
        Clicar(janela, "BtnExcluirDisciplinas");
        EXPECT_EQ(Coluna(janela, "LstDisciplinas", 0),
                  (QStringList{QStringLiteral("LÍNGUA PORTUGUESA"), QStringLiteral("ARTE")}));
        // "ARTE" was third and moves to 2 once "MATEMÁTICA" has gone. This is read from the object
        // in memory, which already follows the deletion while the dialog is open.
        EXPECT_EQ(carregado->ListaSeries()->Item(0)->ListaDisciplinas()->Item(1)->Ordem(), 2);
        IncluirDisciplina(janela, QStringLiteral("CIÊNCIAS"), QStringLiteral("CIÊNCIAS"));
        // The log line can be read here, with the dialog still open, yet it must not outlive the
        // cancel. The last line of the log is compared again at the end for that reason.
        EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM TABACOES WHERE ACAO STARTING WITH 'INCLUSÃO DA "
                                       "DISCIPLINA'"))
                      .toInt(),
                  1);
        // This cancel is accepted because the series has its periods. In a series without them, a
        // user who may include periods is kept in the dialog, as a later test shows.
        Clicar(janela, "BtnCancelar");
        EXPECT_FALSE(janela->isVisible());
    });
    EXPECT_FALSE(Logica().AbrirCadastro(EnAcao::Alteracao, carregado->ListaSeries()->Item(0), carregado.get()));
    // "MATEMÁTICA" is second again and "ARTE" third, so the renumbering was undone along with the
    // deletion, and "CIÊNCIAS" is not there.
    EXPECT_EQ(
        Valor(QStringLiteral("SELECT LIST(NOME, ',') FROM (SELECT NOME FROM TABDISCIPLINA ORDER BY ORDEM)")).toString(),
        QStringLiteral("LÍNGUA PORTUGUESA,MATEMÁTICA,ARTE"))
        << "the deletion and the inclusion went with the cancelled dialog";
    EXPECT_EQ(UltimaLinhaLog(), ultima) << "and so did their log lines";
}

// A row of the search is a series together with a school that offers it. One course with one
// series at the first school, and one with two at the second, give the three rows that the counts
// below start from.
TEST_F(JanelasSeries, BuscaPorPrefixoEPalavraComApostrofoEPercentual)
{
    GarantirEscolas();
    const int agua = CriarCurso(QStringLiteral("CURSO D'ÁGUA"));
    const int outro = CriarCurso(QStringLiteral("CURSO REGULAR"));
    const int primeira = InserirSerie(agua, QStringLiteral("1º ANO"), 1);
    InserirSerie(outro, QStringLiteral("100% INTEGRAL"), 1, 15);
    InserirSerie(outro, QStringLiteral("INTEGRAL"), 2, 16);
    const int central = InserirEscola(QStringLiteral("ESCOLA CENTRAL"), agua);
    InserirEscola(QStringLiteral("ESCOLA DO CAMPO"), outro);

    NaJanela<TUILocalizarSeries>([&](TUILocalizarSeries* janela) {
        EXPECT_EQ(Controle<QLabel>(janela, "LblNomeModulo")->text(), QStringLiteral("Localizar série"));
        auto* grade = Controle<QTableView>(janela, "DbgLocalizaSeries");
        auto* busca = Controle<QLineEdit>(janela, "EdtParametrosLocalizar");
        EXPECT_EQ(grade->model()->rowCount(), 3);
        EXPECT_TRUE(grade->isColumnHidden(0)) << "the key is not shown";
        EXPECT_EQ(grade->model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Nome"));
        struct Caso {
            QString texto;
            int linhas;
        };
        // "int" finds both INTEGRAL series, one by the start of its name and one by its second
        // word, and small letters make no difference. "%" must find only "100% INTEGRAL" and "_"
        // nothing; taken as SQL wildcards, they would match every row. The apostrophe cases match
        // the course's name, "CURSO D'ÁGUA", and would break a query that pasted the text in
        // unescaped. The empty text comes last and brings back all three rows.
        const Caso casos[] = {{QStringLiteral("int"), 2},    {QStringLiteral("INTEGRAL"), 2},
                              {QStringLiteral("100%"), 1},   {QStringLiteral("%"), 1},
                              {QStringLiteral("d'água"), 1}, {QStringLiteral("D'"), 1},
                              {QStringLiteral("_"), 0},      {QString(), 3}};
        for (const Caso& caso : casos) {
            Digitar(janela, "EdtParametrosLocalizar", caso.texto);
            EXPECT_EQ(grade->model()->rowCount(), caso.linhas) << caso.texto.toStdString();
        }
        EXPECT_EQ(busca->text(), QString());
        // Both courses begin with this word, so the list still has a second row for the Down key
        // to reach.
        Digitar(janela, "EdtParametrosLocalizar", QStringLiteral("curso"));
        EXPECT_EQ(busca->text(), QStringLiteral("CURSO")) << "typed in capitals";
        // Taken before the key is pressed, because the field keeps the focus and could itself
        // react to the arrow.
        const int caret = busca->cursorPosition();
        QTest::keyClick(busca, Qt::Key_Down);
        EXPECT_EQ(grade->currentIndex().row(), 1) << "Down moves the grid";
        EXPECT_EQ(busca->cursorPosition(), caret) << "and not the caret";
        // Going back up puts the first row under the cursor again, and that is the row BtnOk
        // returns below.
        QTest::keyClick(busca, Qt::Key_Up);
        EXPECT_EQ(grade->currentIndex().row(), 0);
        Clicar(janela, "BtnOk");
    });
    std::unique_ptr<TEscola> escola;
    // The series is the return value and its school comes back through the first argument, which
    // starts out empty.
    auto serie = Logica().LocalizarSerie(escola, 1);
    ASSERT_NE(serie, nullptr);
    ASSERT_NE(escola, nullptr);
    EXPECT_EQ(serie->CodigoSerie(), primeira) << "ordered by school name first";
    EXPECT_EQ(escola->CodigoEscola(), central);
    EXPECT_EQ(escola->Nome(), QStringLiteral("ESCOLA CENTRAL"));

    // Cancelled: nothing, and the school given stays.
    NaJanela<TUILocalizarSeries>([](TUILocalizarSeries* janela) { Clicar(janela, "BtnCancelar"); });
    // The pointer still holds the school from the search before, so this shows that a cancel
    // returns null without emptying or replacing it.
    EXPECT_EQ(Logica().LocalizarSerieTitulo(escola, 1, QStringLiteral("Séries")), nullptr);
    ASSERT_NE(escola, nullptr);
    EXPECT_EQ(escola->CodigoEscola(), central);
}

// A class of a modality no school offers finds no series: the empty list
// says which course is missing and where it is linked. Typed text that
// matches nothing, and a list with rows, show no such word.
TEST_F(JanelasSeries, BuscaSemSeriesDizQualCursoFaltaEOndeSeVincula)
{
    GarantirEscolas();
    const int regular = CriarCurso(QStringLiteral("ENSINO FUNDAMENTAL"));
    InserirSerie(regular, QStringLiteral("1º ANO"), 1);
    InserirEscola(QStringLiteral("ESCOLA CENTRAL"), regular);
    const QString motivo = QStringLiteral("Nenhuma escola oferece %1 com séries. Cadastre as séries no curso e "
                                          "vincule-o à escola, na página \"Cursos vinculados\" do cadastro de escolas.");
    // An empty notice means the label must be hidden. Filter 1 has a row to show, from the one
    // course created above, while filters 3 and 2 have none and each names its own modality.
    const struct {
        int Filtro;
        QString Aviso;
    } casos[] = {
        {3, motivo.arg(QStringLiteral("um curso da modalidade \"AEE\""))},
        {2, motivo.arg(QStringLiteral("um curso da modalidade \"ATIVIDADE COMPLEMENTAR\""))},
        {1, QString()},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Filtro);
        QString aviso;
        // Starts as true, the wrong value, so that the check at the end fails if the dialog did
        // not open and the function did not run.
        bool avisoAoDigitar = true;
        NaJanela<TUILocalizarSeries>([&](TUILocalizarSeries* janela) {
            auto* rotulo = Controle<QLabel>(janela, "DbgLocalizaSeriesVazia");
            aviso = rotulo->isVisible() ? rotulo->text() : QString();
            // The list is now empty under all three filters, but because of the typed text, so the
            // notice must not be in sight, even where it was a moment ago.
            Digitar(janela, "EdtParametrosLocalizar", QStringLiteral("NADA ASSIM"));
            EXPECT_EQ(Controle<QTableView>(janela, "DbgLocalizaSeries")->model()->rowCount(), 0);
            avisoAoDigitar = rotulo->isVisible();
            Clicar(janela, "BtnCancelar");
        });
        std::unique_ptr<TEscola> escola;
        EXPECT_EQ(Logica().LocalizarSerie(escola, caso.Filtro), nullptr);
        EXPECT_EQ(aviso, caso.Aviso);
        EXPECT_FALSE(avisoAoDigitar);
    }
}

// Two schools whose names share a long beginning offer the same series: each
// row shows its school's whole name, in sight without scrolling, so the row
// chosen is the school seen.
TEST_F(JanelasSeries, BuscaMostraONomeInteiroDeCadaEscola)
{
    GarantirEscolas();
    const int curso = CriarCurso(QStringLiteral("ENSINO FUNDAMENTAL"));
    InserirSerie(curso, QStringLiteral("1º ANO"), 1);
    const QStringList escolas{QStringLiteral("ESCOLA MUNICIPAL JOSÉ DE ALENCAR"),
                              QStringLiteral("ESCOLA MUNICIPAL MARIA DE NAZARÉ")};
    // Filled in the same order as the names, so one index gives both the name and the code of a
    // school.
    QList<int> codigos;
    for (const QString& nome : escolas)
        codigos << InserirEscola(nome, curso);

    NaJanela<TUILocalizarSeries>([&](TUILocalizarSeries* janela) {
        auto* grade = Controle<QTableView>(janela, "DbgLocalizaSeries");
        // An ASSERT that fails here leaves only this function, not the test: the checks after
        // LocalizarSerie still run.
        ASSERT_EQ(grade->model()->rowCount(), 2);
        int coluna = 0;
        // The column is found by its heading, so the test does not depend on its position. The
        // increment inside the assertion also ends the loop: with no such heading, the index
        // reaches the column count and the assertion fails.
        while (grade->model()->headerData(coluna, Qt::Horizontal).toString() != QStringLiteral("Escola"))
            ASSERT_LT(++coluna, grade->model()->columnCount());
        for (int linha = 0; linha < 2; ++linha) {
            const QModelIndex celula = grade->model()->index(linha, coluna);
            // The list is sorted by school, and "JOSÉ" comes before "MARIA", so the row number is
            // also the index into the names.
            EXPECT_EQ(celula.data().toString(), escolas[linha]);
            EXPECT_TRUE(CelulaInteira(grade, celula));
        }
        // Grown before it reached the screen, and placed as a dialog is.
        const QRect tela = janela->screen()->availableGeometry();
        EXPECT_TRUE(tela.contains(janela->frameGeometry())) << "the window still fits the screen";
        // One pixel of difference is allowed, since the centre of a rectangle is a whole number
        // and the window and the screen may round differently.
        EXPECT_LE(qAbs(janela->frameGeometry().center().x() - tela.center().x()), 1) << "centred";
        // The second row is chosen because a search that ignored the choice and returned the first
        // would otherwise pass.
        grade->setCurrentIndex(grade->model()->index(1, coluna));
        Clicar(janela, "BtnOk");
    });
    std::unique_ptr<TEscola> escola;
    ASSERT_NE(Logica().LocalizarSerie(escola, 1), nullptr);
    ASSERT_NE(escola, nullptr);
    EXPECT_EQ(escola->CodigoEscola(), codigos[1]);
    EXPECT_EQ(escola->Nome(), escolas[1]);
}

// A series saved without periods opens again; a user who may not include
// periods must still be able to leave it.
TEST_F(JanelasSeries, QuemNaoTemDireitoAosPeriodosPodeSairDaSerie)
{
    const int curso = CriarCurso(QStringLiteral("ENSINO FUNDAMENTAL"));
    const int codigo = InserirSerie(curso, QStringLiteral("1º ANO"), 1);
    InserirDisciplina(codigo, QStringLiteral("LÍNGUA PORTUGUESA"), 1, QStringLiteral("PRINCIPAL"));
    auto carregado = Curso(curso);

    // This user lacks the right to the periods, and the series was set up with a discipline but no
    // period. In the next test only the right differs, and there the same click on Cancel keeps
    // the dialog open.
    LogarComPeriodos(false);
    NaJanela<TUICadastroSeries>([](TUICadastroSeries* janela) {
        EXPECT_FALSE(Controle<QWidget>(janela, "TabPeriodos")->isEnabled());
        EXPECT_FALSE(Controle<QWidget>(janela, "BtnIncluirPeriodos")->isEnabled());
        Clicar(janela, "BtnCancelar");
        EXPECT_FALSE(janela->isVisible()) << "the dialog closes";
        EXPECT_TRUE(Mensagens().isEmpty());
    });
    EXPECT_FALSE(Logica().AbrirCadastro(EnAcao::Alteracao, carregado->ListaSeries()->Item(0), carregado.get()));
}

// The counterpart of the test before: with the right to include periods, Cancel is refused, one
// message says why, and the dialog turns to the page where the periods are added.
TEST_F(JanelasSeries, QuemPodeIncluirPeriodosOuveQueFaltamEFica)
{
    const int curso = CriarCurso(QStringLiteral("ENSINO FUNDAMENTAL"));
    const int codigo = InserirSerie(curso, QStringLiteral("1º ANO"), 1);
    InserirDisciplina(codigo, QStringLiteral("LÍNGUA PORTUGUESA"), 1, QStringLiteral("PRINCIPAL"));
    auto carregado = Curso(curso);
    LogarComPeriodos(true);
    NaJanela<TUICadastroSeries>([](TUICadastroSeries* janela) {
        EXPECT_TRUE(Controle<QWidget>(janela, "BtnIncluirPeriodos")->isEnabled());
        Clicar(janela, "BtnCancelar");
        EXPECT_TRUE(janela->isVisible());
        EXPECT_EQ(Mensagens(), QStringList{QStringLiteral("A inclusão dos períodos letivos é obrigatória.")});
        EXPECT_EQ(Controle<QTabWidget>(janela, "PgcSerie")->currentWidget()->objectName(),
                  QStringLiteral("TabPeriodos"));
    });
    // The result is still false: a dialog that refused to close on Cancel does not count as saved.
    EXPECT_FALSE(Logica().AbrirCadastro(EnAcao::Alteracao, carregado->ListaSeries()->Item(0), carregado.get()));
}

// The record under edit belongs to the call: each new series goes to the
// course's list once, however many dialogs follow one another.
TEST_F(JanelasSeries, InclusaoReabreEmAlteracaoEOfereceAsSeriesQueFaltam)
{
    // No other test here calls this. With it, the single AbrirCadastro below goes on from one
    // inclusion to the next, where the first test makes one call per series.
    ManterJanelasAbertas();
    const int curso = CriarCurso(QStringLiteral("ENSINO FUNDAMENTAL"), 5, 1, 3);
    InserirSerie(curso, QStringLiteral("1º ANO"), 1);
    DefinirDiasAno(curso, 100);
    auto carregado = Curso(curso);
    // Queues two dialogs per series: the inclusion, which saves, and the alteration that follows
    // it, which is cancelled. The cancel drops only the second dialog, because the series was
    // already stored by the first.
    const auto incluir = [](const QString& etapa) {
        NaJanela<TUICadastroSeries>([etapa](TUICadastroSeries* janela) {
            Escolher(janela, "CboSerieEtapa", etapa);
            Digitar(janela, "EdtAulasDia", QStringLiteral("4,1"));
            Escolher(janela, "CboAvaliacao", QStringLiteral("MÉDIA"));
            Clicar(janela, "BtnSalvar");
        });
        NaJanela<TUICadastroSeries>([etapa](TUICadastroSeries* janela) {
            EXPECT_EQ(Controle<QLabel>(janela, "LblAcao")->text(), QStringLiteral("Alteração"));
            EXPECT_EQ(Controle<QLineEdit>(janela, "EdtNome")->text(), etapa);
            Clicar(janela, "BtnCancelar");
        });
    };
    incluir(QStringLiteral("2º ANO"));
    incluir(QStringLiteral("3º ANO"));
    ASSERT_TRUE(Logica().AbrirCadastro(EnAcao::Inclusao, nullptr, carregado.get()));
    // The four queued dialogs have all run: two inclusions, each followed by its alteration.
    EXPECT_EQ(Dialogos::RespostasPendentes(), 0) << "no fourth inclusion was offered";
    // One series from the setup and two included here. A series added again on reopening would
    // make this four or more.
    ASSERT_EQ(carregado->ListaSeries()->Quantidade(), 3);
    EXPECT_EQ(carregado->ListaSeries()->Item(2)->Nome(), QStringLiteral("3º ANO"));
    EXPECT_EQ(
        Confirmado(QStringLiteral("SELECT LIST(CODIGOORDEM, ',') FROM (SELECT CODIGOORDEM FROM TABSERIE ORDER BY 1)"))
            .toString(),
        QStringLiteral("1,2,3"));
    // In binary floating point, 4.1 times 100 comes out just under 410 and would be cut to 409.
    // Counted as 410 hundredths over 100 days, it is exactly 410.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT CARGAHORARIA FROM TABSERIE WHERE CODIGOORDEM = 2")).toInt(), 410)
        << "100 days of 4,1 lessons, counted in whole hundredths";
}

// Ctrl+A in the series' name selects the name, and what is typed then
// replaces it; the disciplines' "Alterar (Ctrl + A)" answers from their list.
TEST_F(JanelasSeries, CtrlANoNomeSelecionaONomeEAlterarFicaNaLista)
{
    const int curso = CriarCurso(QStringLiteral("ENSINO FUNDAMENTAL"));
    SerieCompleta(curso);
    auto carregado = Curso(curso);
    LogarComPeriodos();
    // Filled inside the dialog and compared after the call, so the test ends with a plain list of
    // what was selected, typed and opened.
    QString selecionado, digitado;
    QStringList abertas;
    NaJanela<TUICadastroSeries>([&](TUICadastroSeries* janela) {
        Dialogos::LimparExibidos();
        Controle<QTabWidget>(janela, "PgcSerie")->setCurrentWidget(Controle<QWidget>(janela, "TabDisciplinas"));
        // With a discipline selected, a shortcut that leaked from the name field would have a row
        // to open, so its absence means something.
        SelecionarLinha(janela, "LstDisciplinas", 0);
        auto* nome = Controle<QLineEdit>(janela, "EdtNome");
        nome->setFocus();
        QTest::keyClick(nome, Qt::Key_A, Qt::ControlModifier);
        selecionado = nome->selectedText();
        // The keys go in without the field being cleared first, so the new name replaces the old
        // only if Ctrl+A had selected it; otherwise the old text would remain beside it.
        Teclar(nome, QStringLiteral("PRIMEIRO ANO"));
        digitado = nome->text();
        // Whatever the first Ctrl+A opened is noted here, before the second. The final comparison
        // allows a single entry, the one from the list, so any dialog opened from the name field
        // makes it fail.
        for (const auto& exibido : Dialogos::Exibidos())
            abertas << exibido.Tipo;

        Responder<TUICadastroDisciplinas>([&](TUICadastroDisciplinas* disciplina) {
            abertas << disciplina->objectName() + QStringLiteral(" da lista");
            return int(QDialog::Rejected);
        });
        QTest::keyClick(Controle<QTreeWidget>(janela, "LstDisciplinas"), Qt::Key_A, Qt::ControlModifier);
        Clicar(janela, "BtnCancelar");
    });
    EXPECT_FALSE(Logica().AbrirCadastro(EnAcao::Alteracao, carregado->ListaSeries()->Item(0), carregado.get()));
    EXPECT_EQ(selecionado, QStringLiteral("1º ANO"));
    EXPECT_EQ(digitado, QStringLiteral("PRIMEIRO ANO"));
    EXPECT_EQ(abertas, QStringList{QStringLiteral("TUICadastroDisciplinas da lista")});
}

// Orders 1 and 3 of a course of four series are taken. A new series is offered the two that are
// free, and an existing one those two and its own.
TEST_F(JanelasSeries, OrdensCargaHorariaEAvaliacoesOferecidas)
{
    const int curso = CriarCurso(QStringLiteral("ENSINO FUNDAMENTAL"), 5, 1, 4);
    InserirSerie(curso, QStringLiteral("1º ANO"), 1);
    const int terceira = InserirSerie(curso, QStringLiteral("3º ANO"), 3, 16);
    InserirPeriodo(terceira, 1, QStringLiteral("1º BIMESTRE"));
    // The first period keeps the default evaluation and this one is by concept; the mix leaves a
    // single choice in CboAvaliacao.
    InserirPeriodo(terceira, 2, QStringLiteral("CONCEITUAL"), QStringLiteral("NORMAL"), QStringLiteral("CONCEITO"));
    InserirDisciplina(terceira, QStringLiteral("LÍNGUA PORTUGUESA"), 1, QStringLiteral("PRINCIPAL"));
    // There is only one discipline, so no condition is needed. Its 820 hours lie between the two
    // loads tried below, 796 and 895.
    Executar(QStringLiteral("UPDATE TABDISCIPLINA SET CARGAHORARIA = 820"));
    auto carregado = Curso(curso);
    DefinirDiasAno(curso, 199);

    NaJanela<TUICadastroSeries>([](TUICadastroSeries* janela) {
        auto* ordens = Controle<QComboBox>(janela, "CboCodigoOrdem");
        EXPECT_EQ(ordens->count(), 2);
        EXPECT_EQ(ordens->itemText(0), QStringLiteral("2ª"));
        EXPECT_EQ(ordens->itemText(1), QStringLiteral("4ª"));
        EXPECT_EQ(ordens->currentText(), QStringLiteral("2ª"));
        Digitar(janela, "EdtAulasDia", QStringLiteral("4.5"));
        EXPECT_EQ(Controle<QLineEdit>(janela, "EdtAulasDia")->text(), QStringLiteral("4,5"))
            << "a point becomes a comma";
        Clicar(janela, "BtnCancelar");
    });
    Logica().AbrirCadastro(EnAcao::Inclusao, nullptr, carregado.get());

    NaJanela<TUICadastroSeries>([](TUICadastroSeries* janela) {
        auto* ordens = Controle<QComboBox>(janela, "CboCodigoOrdem");
        // Its own order, 3, is in the list beside the free 2 and 4; without it, the series could
        // not keep its place.
        EXPECT_EQ(ordens->count(), 3);
        EXPECT_EQ(ordens->currentText(), QStringLiteral("3ª"));
        auto* avaliacoes = Controle<QComboBox>(janela, "CboAvaliacao");
        EXPECT_EQ(avaliacoes->count(), 1) << "periods by average and by concept allow only a custom evaluation";
        EXPECT_EQ(avaliacoes->currentText(), QStringLiteral("PERSONALIZADA"));
        // 199 days of 4,5 lessons are 895 hours; of 4 lessons, 796, less
        // than the disciplines' 820.
        Digitar(janela, "EdtAulasDia", QStringLiteral("4,5"));
        Clicar(janela, "BtnSalvar");
        // 199 times 4,5 is 895,5, and the fraction is dropped rather than rounded up.
        EXPECT_EQ(janela->CargaHorariaCalculada(), 895);
        // Clears whatever the first save showed, so that the comparison below sees only the
        // message about the hours.
        Dialogos::LimparExibidos();
        Digitar(janela, "EdtAulasDia", QStringLiteral("4"));
        Clicar(janela, "BtnSalvar");
        EXPECT_EQ(janela->CargaHorariaCalculada(), 796);
        // 796 is less than 820, so this save is refused, while the 895 of the one before covers
        // the discipline.
        EXPECT_EQ(Mensagens(),
                  QStringList{QStringLiteral("A carga horária informada é inferior à soma das disciplinas da lista.")});
    });
    Logica().AbrirCadastro(EnAcao::Alteracao, carregado->ListaSeries()->PorOrdem(3), carregado.get());

    // A course of specialised assistance evaluates by concept only.
    const int aee = CriarCurso(QStringLiteral("ATENDIMENTO"), 16, 5, 1);
    auto cursoAee = Curso(aee);
    NaJanela<TUICadastroSeries>([](TUICadastroSeries* janela) {
        auto* avaliacoes = Controle<QComboBox>(janela, "CboAvaliacao");
        ASSERT_EQ(avaliacoes->count(), 1);
        EXPECT_EQ(avaliacoes->itemText(0), QStringLiteral("CONCEITO"));
        EXPECT_EQ(Controle<QComboBox>(janela, "CboSerieEtapa")->itemText(0), QStringLiteral("AEE"));
        Clicar(janela, "BtnCancelar");
    });
    Logica().AbrirCadastro(EnAcao::Inclusao, nullptr, cursoAee.get());
}

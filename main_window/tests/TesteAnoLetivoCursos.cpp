// Step 2: the school calendar of 2026 with its event types, its two
// semesters and a holiday; the fundamental course with its stage, calendar,
// a concept, a result's wording and a series with its disciplines and
// periods.
#include "SuporteAnoLetivo.h"

#include "DialogosTeste.h"
#include "UntUICadastroCalendarios.h"
#include "UntUICadastroConceitoCurso.h"
#include "UntUICadastroCursos.h"
#include "UntUICadastroDisciplinas.h"
#include "UntUICadastroPeriodosLetivos.h"
#include "UntUICadastroResultadoCurso.h"
#include "UntUICadastroSeries.h"
#include "UntUICadastroTiposEventos.h"
#include "UntUILocalizarCalendarios.h"
#include "UntUILocalizarEtapas.h"

#include <QAction>
#include <QColorDialog>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QTreeWidget>

#include <utility>

namespace {

// An event type made from the calendar dialog, its colour chosen in Qt's
// colour dialog.
void IncluirTipoEvento(QWidget* calendario, const QString& tipo, const QString& sigla, bool diaLetivo,
                       const QColor& cor)
{
    // The handler is registered before the click that opens its window, because that click returns
    // only once the window has been worked through and closed. The same order holds inside it: the
    // colour dialog's action is queued before BtnSelecionarCor raises the dialog.
    NaJanela<TUICadastroTiposEventos>([=](TUICadastroTiposEventos* janela) {
        // setEditText writes free text into an editable combo, so the type need not be in the list
        // yet; Escolher serves where the item is already offered.
        Controle<QComboBox>(janela, "CboTipo")->setEditText(tipo);
        Digitar(janela, "EdtSigla", sigla);
        Escolher(janela, "CboDiaLetivo", diaLetivo ? QStringLiteral("SIM") : QStringLiteral("NÃO"));
        Dialogos::EnfileirarAcao([cor](QWidget* dialogo) {
            auto* cores = qobject_cast<QColorDialog*>(dialogo);
            // EXPECT_NE lets the lambda go on, and ASSERT_NE would not compile in one that returns
            // a value, so the null case is handled by hand: any other dialog is rejected and the
            // test marked as failed.
            EXPECT_NE(cores, nullptr) << "the colour dialog was expected";
            if (!cores)
                return int(QDialog::Rejected);
            cores->setCurrentColor(cor);
            return int(QDialog::Accepted);
        });
        Clicar(janela, "BtnSelecionarCor");
        Clicar(janela, "BtnSalvar");
    });
    Clicar(calendario, "BtnIncluirTipoEvento");
}

// The order matters: the event types come first, since the period start, period end and class
// council combos are chosen by those names; then the fields; then the events, whose day count is
// read from the label before saving.
void Calendario(TUICadastroCalendarios* j)
{
    // A new database has no event types: the calendar's own button makes them.
    IncluirTipoEvento(j, QStringLiteral("DIA LETIVO"), QStringLiteral("DL"), true, Qt::white);
    IncluirTipoEvento(j, QStringLiteral("INÍCIO DO PERÍODO LETIVO"), QStringLiteral("IPL"), true, Qt::green);
    IncluirTipoEvento(j, QStringLiteral("TÉRMINO DO PERÍODO LETIVO"), QStringLiteral("TPL"), true, Qt::red);
    IncluirTipoEvento(j, QStringLiteral("FERIADO"), QStringLiteral("FER"), false, Qt::blue);
    IncluirTipoEvento(j, QStringLiteral("CONSELHO DE CLASSE"), QStringLiteral("CC"), false, Qt::magenta);

    Controle<QComboBox>(j, "CboAnoLetivo")->setEditText(QStringLiteral("2026"));
    Escolher(j, "CboPeriodoAno", QStringLiteral("INTEGRAL"));
    Digitar(j, "EdtTitulo", QStringLiteral("CALENDÁRIO 2026"));
    DigitarData(j, "MskMesAnoInicio", QStringLiteral("02/2026"));
    DigitarData(j, "MskMesAnoTermino", QStringLiteral("12/2026"));
    DigitarData(j, "MskInicio", QStringLiteral("02/02/2026"));
    DigitarData(j, "MskTermino", QStringLiteral("18/12/2026"));
    Digitar(j, "EdtPeso", QStringLiteral("10"));
    Digitar(j, "EdtAprovacao", QStringLiteral("60"));
    Digitar(j, "EdtFrequencia", QStringLiteral("75"));
    // The calendar will count 229 days, not 200, and this difference is what raises the second
    // question on saving.
    Digitar(j, "EdtDias", QStringLiteral("200"));
    Escolher(j, "CboCasasDecimais", QStringLiteral("1"));
    Escolher(j, "CboInicioPeriodo", QStringLiteral("INÍCIO DO PERÍODO LETIVO"));
    Escolher(j, "CboTerminoPeriodo", QStringLiteral("TÉRMINO DO PERÍODO LETIVO"));
    Escolher(j, "CboConselhoClasse", QStringLiteral("CONSELHO DE CLASSE"));

    // The school days, then the two semesters' bounds and a holiday over them.
    Evento(j, 0, 2, QStringLiteral("DIA LETIVO"), "BtnIncluirEvento", QStringLiteral("02/02/2026"),
           QStringLiteral("18/12/2026"));
    // The first number is the month counted from the calendar's first one, February, and the
    // second is the day: 0, 2 is 2 February; 5, 10 is 10 July; 5, 27 is 27 July; 10, 18 is 18
    // December; 7, 7 is 7 September. The range above has already put DIA LETIVO on these days, so
    // they are altered, not included.
    Evento(j, 0, 2, QStringLiteral("INÍCIO DO PERÍODO LETIVO"), "BtnAlterarEvento");
    Evento(j, 5, 10, QStringLiteral("TÉRMINO DO PERÍODO LETIVO"), "BtnAlterarEvento");
    Evento(j, 5, 27, QStringLiteral("INÍCIO DO PERÍODO LETIVO"), "BtnAlterarEvento");
    Evento(j, 10, 18, QStringLiteral("TÉRMINO DO PERÍODO LETIVO"), "BtnAlterarEvento");
    Evento(j, 7, 7, QStringLiteral("FERIADO"), "BtnAlterarEvento");
    // Monday 2 February to Friday 18 December 2026 is 320 days, or 45 weeks and five weekdays: 45
    // * 5 + 5 = 230. The holiday on Monday 7 September takes one off, leaving 229. The ten
    // weekdays from 13 to 24 July still count, though they lie between the semesters.
    EXPECT_EQ(Controle<QLabel>(j, "LblTotalDiasLetivos")->text(), QStringLiteral("229"));
    Dialogos::EnfileirarResposta(Dialogos::BotaoSim);  // the July break lies between the semesters
    Dialogos::EnfileirarResposta(Dialogos::BotaoSim);  // the counted total replaces the typed one
    // Both answers must be queued by now, as the questions come up while this click is still
    // running.
    Clicar(j, "BtnSalvar");
}

}  // namespace

// The calendar has to be saved before the course, because the course window picks it from a
// search. Each half ends by comparing the messages shown and then the rows stored, so a wrong
// record is caught here and not in a later step.
void AnoLetivo::CalendarioECurso()
{
    QWidget* calendarios = AbrirConsulta("ActCalendarios", "TUIConsultaCalendarios");
    ASSERT_NE(calendarios, nullptr);
    // Registered before ActIncluir is triggered: when trigger() returns, the window has closed and
    // the checks below read what it saved.
    NaJanela<TUICadastroCalendarios>(Calendario);
    Controle<QAction>(calendarios, "ActIncluir")->trigger();
    // An answer still in the queue means that an expected question was never asked; it would
    // otherwise be given to some later dialog.
    ASSERT_EQ(Dialogos::RespostasPendentes(), 0) << Textos().join(" | ").toStdString();
    EXPECT_EQ(MensagensNovas(),
              QStringList({"Existe um ou mais dias letivos fora do intervalo de início e término do período letivo "
                           "no calendário. Deseja salvá-lo assim mesmo?",
                           "A quantidade de total de dias letivos informada no campo 'Total de dias letivos' (200) é "
                           "diferente da quantidade contabilizada no calendário (229). Deseja atualizar a quantidade "
                           "de total de dias letivos do calendário?"}));
    // DIAS is 229 and not the typed 200 only if the second question was answered yes and the total
    // replaced.
    ASSERT_EQ(Contar("SELECT COUNT(*) FROM TABCALENDARIOS WHERE ANOLETIVO = '2026' AND DIAS = 229"), 1);
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM TABTIPOSEVENTOS"), 5);
    // Two period starts, two period ends and one holiday make five. The DIA LETIVO range is left
    // out by the filter, and the class council type was given no day.
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM TABEVENTOSCALENDARIOS E JOIN TABTIPOSEVENTOS T ON T.CODIGO = "
                     "E.CODIGOTIPOEVENTO WHERE T.SIGLA IN ('IPL', 'TPL', 'FER')"),
              5);
    EXPECT_TRUE(Selecionar(calendarios, "TITULO", QStringLiteral("CALENDÁRIO 2026")));

    // The sixth year is evaluated by concept.
    IncluirCurso({QStringLiteral("ENSINO FUNDAMENTAL DE 9 ANOS"), QStringLiteral("9 ANOS"),
                  {QStringLiteral("5º ANO"), QStringLiteral("6º ANO")},
                  {{QStringLiteral("língua portuguesa"), QStringLiteral("LÍNGUA/LITERATURA PORTUGUESA")},
                   {QStringLiteral("matemática"), QStringLiteral("MATEMÁTICA")}},
                  {QStringLiteral("1º semestre"), QStringLiteral("2º semestre")},
                  true,
                  QStringLiteral("MÉDIA"),
                  nullptr,
                  {{QStringLiteral("6º ANO"), QStringLiteral("CONCEITO")}}});
    ASSERT_EQ(Dialogos::RespostasPendentes(), 0) << Textos().join(" | ").toStdString();
    EXPECT_EQ(MensagensNovas(), QStringList());
    // The join finds the course only if it is linked to a calendar, and CODIGOETAPA > 0 only if
    // the stage search filled it in.
    ASSERT_EQ(Contar("SELECT COUNT(*) FROM TABCURSO C JOIN TABCALENDARIOS K ON K.CODIGOCALENDARIO = "
                     "C.CODIGOCALENDARIO WHERE C.NOME = 'ENSINO FUNDAMENTAL DE 9 ANOS' AND C.CODIGOETAPA > 0"),
              1);
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM TABCONCEITO WHERE CONCEITO IN ('A', 'B')"), 2);
    // Both texts were typed in lower case and are looked up in capitals, so this also checks the
    // conversion.
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM TABCURSORESULTADO WHERE DESCRICAORESULTADO = 'APROVADO' AND "
                     "TEXTODOCUMENTO = 'CONCLUIU O ANO COM ÊXITO'"),
              1);
    // NULLIF and COALESCE turn an empty or null formula into '-', which is what the sixth year
    // must show: a series evaluated by concept is given no formula. The inner ORDER BY puts the
    // fifth year first.
    EXPECT_EQ(Banco("SELECT LIST(NOME || ':' || AVALIACAO || ':' || COALESCE(NULLIF(FORMULAMEDIA, ''), '-'), '|') FROM "
                    "(SELECT NOME, AVALIACAO, FORMULAMEDIA FROM TABSERIE WHERE NOME IN ('5º ANO', '6º ANO') ORDER BY "
                    "NOME)")
                  .toString(),
              QStringLiteral("5º ANO:MÉDIA:(B1+B2)/2#|6º ANO:CONCEITO:-"));
    // The sixth year's periods take both concepts of the course.
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM TABCONCEITOSPERIODOSLETIVOS V JOIN TABPERIODOSLETIVOS P ON "
                     "P.CODIGOPERIODOLETIVO = V.CODIGOPERIODOLETIVO JOIN TABSERIE S ON S.CODIGOSERIE = P.CODIGOSERIE "
                     "WHERE S.NOME = '6º ANO'"),
              4);
    // Two series with two disciplines each, and below two series with two periods each. Both
    // counts take in the whole table, so they hold only while this is the one course saved.
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM TABDISCIPLINA"), 4);
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM TABPERIODOSLETIVOS"), 4);
}

// Works through nested windows: each handler registers the next window's handler before clicking
// the button that opens it. The whole chain runs inside the single trigger() near the end, which
// is why the lambdas can capture novo and the loop variables by reference.
void AnoLetivo::IncluirCurso(const TCursoNovo& novo)
{
    QWidget* cursos = AbrirConsulta("ActCursos", "TUIConsultaCursos");
    ASSERT_NE(cursos, nullptr);
    // Its data and stage first; saved, it opens again for the lists that
    // need its code.
    NaJanela<TUICadastroCursos>([&](TUICadastroCursos* janela) {
        Digitar(janela, "EdtNome", novo.Nome);
        Digitar(janela, "EdtFundamentacao", QStringLiteral("LEI 9394/96"));
        NaJanela<TUILocalizarEtapas>([&](TUILocalizarEtapas* busca) {
            Digitar(busca, "EdtParametrosLocalizar", novo.Etapa);
            Clicar(busca, "BtnOk");
        });
        Clicar(janela, "BtnLocalizarEtapa");
        // No text is searched for: the first row is taken, so CALENDÁRIO 2026 has to be the first
        // calendar listed. The check after the click fails if another one was picked.
        NaJanela<TUILocalizarCalendarios>([](TUILocalizarCalendarios* busca) {
            auto* grade = Controle<QTableView>(busca, "DbgLocalizaCalendario");
            grade->setCurrentIndex(grade->model()->index(0, 0));
            Clicar(busca, "BtnOk");
        });
        Clicar(janela, "BtnLocalizarCalendario");
        EXPECT_EQ(Controle<QLineEdit>(janela, "EdtCalendario")->text(), QStringLiteral("CALENDÁRIO 2026"));
        // Registered from inside the first window, so it meets the second opening of the same
        // class, the one that BtnSalvar of janela brings up.
        NaJanela<TUICadastroCursos>([&](TUICadastroCursos* alteracao) {
            if (novo.ConceitoEResultado) {
                for (const auto& [sigla, descricao] : {std::pair{"A", "ótimo"}, std::pair{"B", "bom"}}) {
                    // The init captures copy the structured bindings under their own names, since
                    // C++17 does not let a lambda capture a structured binding directly.
                    NaJanela<TUICadastroConceitoCurso>([sigla = sigla, descricao = descricao](TUICadastroConceitoCurso* conceito) {
                        Digitar(conceito, "EdtConceito", QString::fromUtf8(sigla));
                        Digitar(conceito, "EdtDescricao", QString::fromUtf8(descricao));
                        Clicar(conceito, "BtnSalvar");
                    });
                    Clicar(alteracao, "BtnIncluirConceitos");
                }
                auto* resultados = Controle<QTreeWidget>(alteracao, "LstResultados");
                // The result is altered, not included, so the reopened course must already list at
                // least one.
                resultados->setCurrentItem(resultados->topLevelItem(0));
                NaJanela<TUICadastroResultadoCurso>([](TUICadastroResultadoCurso* resultado) {
                    Digitar(resultado, "EdtDescricaoResultado", QStringLiteral("aprovado"));
                    Digitar(resultado, "EdtDeclaracoes", QStringLiteral("concluiu o ano com êxito"));
                    Clicar(resultado, "BtnSalvar");
                });
                Clicar(alteracao, "BtnAlterarResultados");
            }
            // Each series: saved once, it opens again for its disciplines and periods.
            for (const QString& nomeSerie : novo.Series) {
                // A series without an entry of its own falls back to the course's evaluation: in
                // this step 5º ANO gets MÉDIA and 6º ANO gets CONCEITO.
                const QString avaliacao = novo.AvaliacaoDaSerie.value(nomeSerie, novo.Avaliacao);
                const bool conceito = avaliacao == QLatin1String("CONCEITO");
                NaJanela<TUICadastroSeries>([&](TUICadastroSeries* serie) {
                    Escolher(serie, "CboSerieEtapa", nomeSerie);
                    Digitar(serie, "EdtAulasDia", QStringLiteral("5"));
                    // An empty evaluation leaves the combo as the window opened it.
                    if (!avaliacao.isEmpty())
                        Escolher(serie, "CboAvaliacao", avaliacao);
                    NaJanela<TUICadastroSeries>([&](TUICadastroSeries* s) {
                        for (const auto& [nome, area] : novo.Disciplinas) {
                            NaJanela<TUICadastroDisciplinas>([&, nome = nome, area = area](TUICadastroDisciplinas* d) {
                                Digitar(d, "CboNome", nome);
                                Escolher(d, "CboAreaDisciplinar", area);
                                // Diario is the object name of a radio button; null keeps the
                                // window's own choice.
                                if (novo.Diario)
                                    Controle<QRadioButton>(d, novo.Diario)->click();
                                Digitar(d, "EdtCargaHoraria", QStringLiteral("400"));
                                Clicar(d, "BtnSalvar");
                            });
                            Clicar(s, "BtnIncluirDisciplinas");
                        }
                        for (const QString& nome : novo.Periodos) {
                            NaJanela<TUICadastroPeriodosLetivos>([&](TUICadastroPeriodosLetivos* p) {
                                Digitar(p, "EdtNome", nome);
                                Escolher(p, "CboTipo", QStringLiteral("NORMAL"));
                                Digitar(p, "EdtDiasLetivos", QStringLiteral("100"));
                                if (conceito) {
                                    auto* conceitos = Controle<QListWidget>(p, "ChlbConceitos");
                                    // Ticks each concept on offer: with A and B in two periods,
                                    // the sixth year ends up with the four links counted in
                                    // CalendarioECurso.
                                    for (int i = 0; i < conceitos->count(); ++i)
                                        conceitos->item(i)->setCheckState(Qt::Checked);
                                } else {
                                    Digitar(p, "EdtPeso", QStringLiteral("10"));
                                    Digitar(p, "EdtMedia", QStringLiteral("6"));
                                }
                                Clicar(p, "BtnSalvar");
                            });
                            Clicar(s, "BtnIncluirPeriodos");
                        }
                        QStringList termos;
                        // Builds one term for each period: two periods give B1 and B2, hence
                        // "(B1+B2)/2#". Without periods the list stays empty and no formula is
                        // typed, which avoids a division by zero.
                        for (int i = 1; i <= novo.Periodos.size(); ++i)
                            termos << QStringLiteral("B%1").arg(i);
                        if (!termos.isEmpty() && !conceito)
                            Digitar(s, "EdtMedia", QStringLiteral("(%1)/%2#").arg(termos.join('+')).arg(termos.size()));
                        Clicar(s, "BtnSalvar");
                    });
                    Clicar(serie, "BtnSalvar");
                });
                Clicar(alteracao, "BtnIncluirSeries");
            }
            Clicar(alteracao, "BtnSalvar");
        });
        // This click opens the course again, so the concepts, result and series are all entered
        // before it returns.
        Clicar(janela, "BtnSalvar");
    });
    Controle<QAction>(cursos, "ActIncluir")->trigger();
    ASSERT_EQ(Dialogos::RespostasPendentes(), 0) << Textos().join(" | ").toStdString();
    EXPECT_EQ(MensagensNovas(), QStringList());
    EXPECT_TRUE(Selecionar(cursos, "NOME", novo.Nome));
}

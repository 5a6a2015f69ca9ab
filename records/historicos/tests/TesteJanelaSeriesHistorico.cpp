// The series-entry window on a real database: the checks before saving and
// the tab each one selects, the protected and youth-and-adult entries, the
// absences field, the discipline grid (rows, erasing, repeated names, the
// weight, decimals, Enter), period data kept through an edit, and the
// entry window as the record logic opens it: a copy handed back only on a
// confirmed save, a failed save leaving no entry behind; the keyboard (Enter
// from field to field and into the grid, Delete in the cells), the first
// field of each tab and the locks of an entry made by minutes or by the
// student's current class.
#include "SuporteHistoricos.h"

#include "ClsCalendario.h"
#include "ClsCoresQt.h"
#include "ClsDisciplinaHistorico.h"
#include "ClsHistorico.h"
#include "ClsGerenciadorFoco.h"
#include "DialogosTeste.h"
#include "IntDialogos.h"
#include "JanelasTeste.h"
#include "UntControlesHistoricos.h"
#include "UntLGConfiguracoes.h"
#include "UntLGHistoricos.h"
#include "UntUICadastroSeriesHistorico.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>

using namespace RegrasSerieHistorico;

namespace {

// Fixture for tests that drive the real window over a real database. SetUp prepares a calendar,
// the record logic and the record header in m_historico. SerieGravada stores a ready entry through
// the logic, and Janela opens a window that the static helpers reach by control name. Tests
// compare what the window showed, through the list of messages, with what the tables then hold.
class TesteJanelaSerie : public TesteHistoricosBase {
protected:
    void SetUp() override
    {
        // The base prepares the database the insert below writes to, so it runs first. TearDown
        // undoes the steps in the opposite direction and calls the base last.
        TesteHistoricosBase::SetUp();
        // Calendar 2 feeds the figures the tests rely on: year 2025 makes the year and order
        // collisions, one decimal turns a grade of 7 into 7,0, and weight 10 accepts 10 but
        // refuses 10,5.
        Executar(QStringLiteral("INSERT INTO TABCALENDARIOS (CODIGOCALENDARIO, ANOLETIVO, TITULO, CASASDECIMAISNOTA, "
                                "PESO, PERCENTUALFREQUENCIA, DIAS, AULASDIA) "
                                "VALUES (2, '2025', 'CALENDÁRIO 2025', 1, 10, 75, 200, 4)"));
        TLGHistoricos::Criar();
        TLGHistoricos::InstalarJanelas();
        // The header takes the code of a record that really exists in the database, since the
        // entries saved by the tests are stored under it.
        m_historico.SetCodigoHistorico(CriarHistorico());
        m_historico.SetCodigoCurso(1);
        m_historico.SetCodigoAluno(7);
        m_historico.SetTipo(EnTipoHistorico::TipoDocHistorico);
        m_historico.SetQuantidadeSeries(9);
        // Messages shown while setting up are dropped, so UltimaMensagem answers only for what the
        // test itself causes.
        Dialogos::LimparExibidos();
    }
    void TearDown() override
    {
        // An answer queued but not used would otherwise be taken by a dialog of the next test. The
        // window hook is emptied for the same reason: a handler left by Responder captures locals
        // and fixtures that no longer exist.
        Dialogos::LimparRespostas();
        TLGSeriesHistorico::SetJanela({});
        TLGHistoricos::Liberar();
        TesteHistoricosBase::TearDown();
    }
    // The pointer is not checked, so this may be called only while the instance exists, between
    // SetUp and TearDown.
    TLGSeriesHistorico& Logica() { return *TLGSeriesHistorico::Instancia(); }

    // The window works on the caller's entry, where tests read the saved values afterwards, so the
    // entry must be declared before the window and outlive it. It is opened with show() and not
    // exec(): the test keeps control, clicks the buttons itself and reads result(), which is still
    // 0 while nothing has closed the window.
    std::unique_ptr<TUICadastroSeriesHistorico> Janela(EnAcao::Valores acao, TSerieHistorico& serie)
    {
        auto janela = std::make_unique<TUICadastroSeriesHistorico>(Logica(), acao, m_historico, serie);
        // The calendar button gets calendar 2 straight from the logic, so a click on it needs no
        // choice from a user.
        janela->SetLocalizadorCalendario([this] { return Logica().RecuperarCalendario(2); });
        janela->show();
        return janela;
    }
    // Everything a new entry needs, calendar 2 included.
    static void Preencher(QWidget* janela)
    {
        // The order is not set here: the window's own initial order stays, which is 1 for a new
        // entry, as the youth-and-adult test confirms. Tests that store an entry of order 1 first
        // therefore collide, and those that store order 2 do not.
        Clicar(janela, "BtnLocalizarCalendario");
        Controle<QComboBox>(janela, "CboSerie")->setEditText(QStringLiteral("3º ANO"));
        Escolher(janela, "CboModulo", QStringLiteral("II - Carga Horária por Disciplinas"));
        Controle<QComboBox>(janela, "CboEscola")->setEditText(QStringLiteral("ESCOLA DE FORA"));
        Controle<QComboBox>(janela, "CboResultadoFinal")->setEditText(QStringLiteral("APROVADO"));
        // With no workload there is nothing to compare with the sum of lessons, so the totals
        // question stays out of tests that are not about it. The totals test fills in 41 against
        // 40 lessons to bring it up.
        Controle<QLineEdit>(janela, "EdtCargaHoraria")->clear();
    }
    static QTableWidget* Grade(QWidget* janela) { return Controle<QTableWidget>(janela, "SgrdDisciplinas"); }
    static void Celula(QWidget* janela, int linha, int coluna, const QString& texto)
    {
        // Writes the item straight into the grid, without opening an editor, so the key filters
        // and the column locks are not consulted. The grid takes ownership of the new item and
        // deletes the one it replaces.
        Grade(janela)->setItem(linha, coluna, new QTableWidgetItem(texto));
    }
    static QString Texto(QWidget* janela, int linha, int coluna)
    {
        // A cell never written has no item at all; it reads as an empty text, the same as one that
        // was erased.
        const QTableWidgetItem* item = Grade(janela)->item(linha, coluna);
        return item ? item->text() : QString();
    }
    // Opens the cell's editor and hands it back (a list's line for a list).
    static QLineEdit* Editar(QWidget* janela, int linha, int coluna)
    {
        // Returns null when the cell opens no editor, which the lock test uses as its proof that a
        // column is closed. Other callers assert the pointer before typing. The line belongs to
        // the grid and goes away with the editor, so it must be fetched again after moving to
        // another cell.
        QTableWidget* grade = Grade(janela);
        // Selecting the cell opens its editor, as a click does.
        grade->setCurrentCell(linha, coluna);
        // Qt removes a closed editor with a deferred delete. Without flushing it here, the search
        // by name below could find the editor of the previous cell, as the line editors share the
        // name "EdtCelula".
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QString nome = TDelegadoDisciplinasSerie::NomeLista(coluna);
        // A list's column shows a line instead for an entry of the current year.
        if (auto* combo = nome.isEmpty() ? nullptr : grade->findChild<QComboBox*>(nome))
            return combo->lineEdit();
        return grade->findChild<QLineEdit*>(QStringLiteral("EdtCelula"));
    }
    // The window as the user has it: active, keys going to the focus.
    static void Ativar(QWidget* janela)
    {
        // Asking the window system for activation may take effect late or not at all, so the
        // application is also told directly which window is active. Without an active window
        // QApplication::focusWidget() is null and Pressionar has nowhere to send its key.
        janela->activateWindow();
        QApplication::setActiveWindow(janela);
        QApplication::processEvents();
    }
    // A key pressed where the focus is, as the keyboard does it.
    static void Pressionar(Qt::Key tecla)
    {
        QWidget* foco = QApplication::focusWidget();
        // A failed ASSERT leaves only this helper, not the test that called it; it does keep the
        // key from being sent to a null widget.
        ASSERT_NE(foco, nullptr);
        QTest::keyClick(foco, tecla);
        QApplication::processEvents();
    }
    // The control with the focus (a list's line stands for its list).
    static QWidget* ControleFocado(QWidget* janela)
    {
        // Asks the window for its own focus child, not the application for the global one, so the
        // answer does not depend on which window is active.
        QWidget* foco = janela->focusWidget();
        // An editable list hands the focus to the line edit inside it. Returning the parent lets
        // tests name the list, such as "CboSerie", whichever of the two holds the focus.
        if (foco && qobject_cast<QLineEdit*>(foco) && qobject_cast<QComboBox*>(foco->parentWidget()))
            return foco->parentWidget();
        return foco;
    }
    static QString Focado(QWidget* janela)
    {
        QWidget* foco = ControleFocado(janela);
        return foco ? foco->objectName() : QString();
    }
    static QString UltimaMensagem()
    {
        return Dialogos::Exibidos().isEmpty() ? QString() : Dialogos::Exibidos().last().Texto;
    }
    int SerieGravada(int ordem, const QString& ano = QStringLiteral("2025"))
    {
        // Stores the entry through the logic rather than with plain SQL, so it has the shape a
        // saved entry has, and returns the code generated for it. With the default year it shares
        // 2025 with calendar 2, which makes any later inclusion from that calendar raise the
        // repeated-year question.
        auto serie = std::make_unique<TSerieHistorico>();
        serie->SetCodigoHistorico(m_historico.CodigoHistorico());
        serie->SetCodigoCalendario(2);
        serie->SetCodigoOrdem(ordem);
        serie->SetAno(ano);
        serie->SetNomeSerie(QStringLiteral("2º ANO"));
        serie->SetModulo(QStringLiteral("II"));
        serie->SetNomeEscola(QStringLiteral("ESCOLA DE FORA"));
        serie->SetResultadoFinal(QStringLiteral("APROVADO"));
        auto d = std::make_unique<TDisciplinaHistorico>();
        d->SetNomeDisciplinaHistorico(QStringLiteral("MATEMÁTICA"));
        d->SetNota(QStringLiteral("7,0"));
        // The period's order, name and average are filled in so that the editing test can check
        // that a save from the grid leaves them as they were.
        d->SetOrdemPeriodo(1);
        d->SetNomePeriodo(QStringLiteral("1º BIMESTRE"));
        d->SetMediaPeriodo(QStringLiteral("6,0"));
        // The row is marked as an inclusion before the list takes it over; after the move below, d
        // is empty and must not be used.
        d->SetAcoes(EnAcoes{EnAcao::Inclusao});
        serie->ListaDisciplinasHistorico()->Adiciona(std::move(d));
        // An ASSERT cannot be used here, because it returns without a value and this function
        // returns an int. A failed save is still reported, and the test then goes on with whatever
        // code the entry has.
        EXPECT_TRUE(Logica().PersistirSerie(EnAcao::Nenhuma, EnTipoHistorico::TipoDocHistorico, *serie, -1));
        return serie->CodigoSerieHistorico();
    }

    // Passed to each window and to the logic calls of the test. Its list of entries is what a
    // cancelled or failed inclusion must leave at the same size.
    THistorico m_historico;
};

}  // namespace

TEST_F(TesteJanelaSerie, ValidacaoMensagensEAbas)
{
    const QString obrigatorio = QStringLiteral("O preenchimento do campo '%1' é obrigatório.");
    // Apart from the first, each case fills in a complete entry and then spoils one field, so the
    // message can come only from that field's check. The first fills in nothing and still ends on
    // the calendar message, which shows that the calendar is reported ahead of the other blanks.
    const struct {
        const char* caso;
        std::function<void(QWidget*)> preparar;
        QString mensagem;
        const char* aba;
    } casos[] = {
        {"sem calendário", [](QWidget*) {}, obrigatorio.arg(QStringLiteral("Calendário")), "TabCalendario"},
        {"sem ordem", [](QWidget* j) { Preencher(j); Controle<QComboBox>(j, "CboOrdem")->setCurrentIndex(-1); },
         obrigatorio.arg(QStringLiteral("Ordem")), "TabSerie"},
        {"sem nome", [](QWidget* j) { Preencher(j); Controle<QComboBox>(j, "CboSerie")->setEditText(QString()); },
         obrigatorio.arg(QStringLiteral("Nome")), "TabSerie"},
        {"sem módulo", [](QWidget* j) { Preencher(j); Controle<QComboBox>(j, "CboModulo")->setCurrentIndex(0); },
         obrigatorio.arg(QStringLiteral("Módulo")), "TabSerie"},
        {"sem escola", [](QWidget* j) { Preencher(j); Controle<QComboBox>(j, "CboEscola")->setEditText(QString()); },
         obrigatorio.arg(QStringLiteral("Escola")), "TabEscola"},
        {"sem resultado",
         [](QWidget* j) { Preencher(j); Controle<QComboBox>(j, "CboResultadoFinal")->setEditText(QString()); },
         obrigatorio.arg(QStringLiteral("Resultado final")), "TabResultados"},
        {"item de área sem área",
         [](QWidget* j) {
             // The rule concerns a grid row, not a field: an area item needs its area. The row's
             // discipline name goes into the message, and a null tab means that the selected tab
             // is not compared.
             Preencher(j);
             Celula(j, 0, ColDisciplina, QStringLiteral("ARTE"));
             Celula(j, 0, ColItemArea, QStringLiteral("ARTES VISUAIS"));
         },
         QStringLiteral("O preenchimento do campo Área de conhecimento para a disciplina 'ARTE' é obrigatório quando a "
                        "disciplina possuir o item da área de conhecimento preenchido."),
         nullptr},
    };
    for (const auto& c : casos) {
        TSerieHistorico serie;
        serie.SetCodigoHistorico(m_historico.CodigoHistorico());
        auto janela = Janela(EnAcao::Inclusao, serie);
        c.preparar(janela.get());
        // Cleared after the preparation and before the click, so that the message compared below
        // is one the save produced.
        Dialogos::LimparExibidos();
        Clicar(janela.get(), "BtnSalvar");
        EXPECT_EQ(UltimaMensagem(), c.mensagem) << c.caso;
        if (c.aba) {
            EXPECT_EQ(Controle<QTabWidget>(janela.get(), "PgcSerie")->currentWidget()->objectName(),
                      QString::fromLatin1(c.aba))
                << c.caso;
        }
        EXPECT_EQ(janela->result(), 0) << c.caso << ": the window stays open";
    }
    // Checked once after the loop: had one of the seven refused saves written a row, the count
    // would no longer be 0.
    EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABSERIEHISTORICO")), 0);
}

TEST_F(TesteJanelaSerie, MesmoAnoEOrdemSoNaEjaEAmparadaSemEscolaNemResultado)
{
    // Takes year 2025 and order 1, exactly what Preencher leaves in a new entry, so both the year
    // question and the refusal of a repeated order come up.
    SerieGravada(1);
    const QString repetida = QStringLiteral("Não é possível salvar a série, pois o histórico já possui outra série "
                                            "cadastrada com o mesmo ano letivo e ordem.");
    TSerieHistorico serie;
    serie.SetCodigoHistorico(m_historico.CodigoHistorico());
    {
        auto janela = Janela(EnAcao::Inclusao, serie);
        Preencher(janela.get());
        // The year is taken: without a Yes nothing more is checked.
        Clicar(janela.get(), "BtnSalvar");
        EXPECT_TRUE(UltimaMensagem().startsWith(QStringLiteral("O ano letivo do calendário já foi cadastrado")));
        // The answer is queued before the click because the question is asked and answered while
        // the click is being handled. With the Yes the checks go on to the next rule, year and
        // order together, which refuses without asking.
        Dialogos::EnfileirarResposta(Dialogos::BotaoSim);
        Clicar(janela.get(), "BtnSalvar");
        EXPECT_EQ(UltimaMensagem(), repetida);
        EXPECT_EQ(janela->result(), 0);
    }
    // Youth and adult education takes two entries of one order in one year;
    // a protected entry needs neither school nor result.
    m_historico.SetEnsinoCurso(EnEnsino::EnsinoEja);
    // Opened after the course changed its kind of teaching, with the same entry the closed window
    // was using. School and result are blanked and the protected box ticked, so an accepted save
    // shows both exemptions at once.
    auto janela = Janela(EnAcao::Inclusao, serie);
    Preencher(janela.get());
    Controle<QComboBox>(janela.get(), "CboEscola")->setEditText(QString());
    Controle<QComboBox>(janela.get(), "CboResultadoFinal")->setEditText(QString());
    Clicar(janela.get(), "ChkSerieAmparada");
    // The year is still taken for this kind of course, so the question comes again and needs its
    // own Yes; only the refusal of the repeated order is lifted.
    Dialogos::EnfileirarResposta(Dialogos::BotaoSim);
    Clicar(janela.get(), "BtnSalvar");
    EXPECT_EQ(janela->result(), int(QDialog::Accepted)) << UltimaMensagem().toStdString();
    EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABSERIEHISTORICO")), 2);
    EXPECT_TRUE(serie.SerieAmparada());
    EXPECT_EQ(serie.CodigoOrdem(), 1);
}

// Typed or pasted beyond their size, the shift and both memos stop at what
// they take, and what they take is saved whole: a longer text than the
// stored column used to end the save in an error, losing the year typed.
TEST_F(TesteJanelaSerie, TurnoEMemosParamNoTamanhoESalvamInteiros)
{
    TSerieHistorico serie;
    serie.SetCodigoHistorico(m_historico.CodigoHistorico());
    auto janela = Janela(EnAcao::Inclusao, serie);
    Preencher(janela.get());
    // Sent as key strokes to the list's inner line, since a limit on length and the change to
    // capitals act on typed input: 30 small letters are expected to end as 25 capitals.
    QTest::keyClicks(Controle<QComboBox>(janela.get(), "CboTurno")->lineEdit(), QString(30, QLatin1Char('m')));
    Clicar(janela.get(), "ChkSerieAmparada");
    auto* amparo = Controle<QPlainTextEdit>(janela.get(), "MemAmparoLegal");
    // Emptied after the box is ticked, so that the 120 characters expected below are made up only
    // of the letters inserted here and not of text the memo may already hold.
    amparo->clear();
    amparo->insertPlainText(QString(300, QLatin1Char('L')));
    Controle<QPlainTextEdit>(janela.get(), "MemObservacao")->insertPlainText(QString(300, QLatin1Char('O')));
    Clicar(janela.get(), "BtnSalvar");
    ASSERT_EQ(janela->result(), int(QDialog::Accepted)) << UltimaMensagem().toStdString();

    const TParametros chave{{QStringLiteral("CODIGO"), serie.CodigoSerieHistorico()}};
    // A column name cannot be a bound parameter, so it is placed in the text while the key stays
    // bound. Reading from the table, and not from the entry in memory, shows what was really
    // stored.
    auto coluna = [&chave](const char* nome) {
        return Valor(QStringLiteral("SELECT %1 FROM TABSERIEHISTORICO WHERE CODIGOSERIEHISTORICO = :CODIGO")
                         .arg(QLatin1String(nome)),
                     chave)
            .toString();
    };
    // The figures are what remains of the longer inputs: 25 of 30 for the shift, 120 of 300 for
    // the legal basis and 200 of 300 for the remarks.
    EXPECT_EQ(coluna("TURNO"), QString(25, QLatin1Char('M')));
    EXPECT_EQ(coluna("AMPAROLEGAL"), QString(120, QLatin1Char('L')));
    EXPECT_EQ(coluna("OBSERVACAO"), QString(200, QLatin1Char('O')));
}

TEST_F(TesteJanelaSerie, FaltasEmPercentualEDataNaSaida)
{
    TSerieHistorico serie;
    auto janela = Janela(EnAcao::Inclusao, serie);
    auto* faltas = Controle<QLineEdit>(janela.get(), "EdtFaltas");
    const QString incorreto = QStringLiteral("O valor do percentual informado no campo Faltas está incorreto.");
    for (const auto& [digitado, recusado] : {std::pair{"20%", false}, {"%", true}, {"20%5", true}, {"2:30", false}}) {
        // setText skips the key filter, so a malformed value can reach the check made on leaving
        // the field. "20%" passes, a lone "%" has no number, "20%5" has digits after the sign, and
        // "2:30" is accepted as another form of absences.
        faltas->setText(QString::fromLatin1(digitado));
        Dialogos::LimparExibidos();
        Sair(faltas);
        EXPECT_EQ(UltimaMensagem() == incorreto, recusado) << digitado;
    }
    // Keys: a percent sign after a comma, a second colon, letters.
    for (const auto& [antes, tecla, depois] :
         {std::tuple{"20,", "%", "20,"}, {"2:3", ":", "2:3"}, {"20", "a", "20"}, {"20", ".", "20,"}}) {
        faltas->setText(QString::fromLatin1(antes));
        // The key must land at the end to give the cases their meaning: "20" and a point become
        // "20,", while "2:3" refuses a second colon and stays as it was.
        faltas->setCursorPosition(faltas->text().size());
        Teclar(faltas, QString::fromLatin1(tecla));
        EXPECT_EQ(faltas->text(), QString::fromLatin1(depois)) << antes << " + " << tecla;
    }
    auto* data = Controle<QLineEdit>(janela.get(), "MskDataTerminoAno");
    // February has no 31st day, so the text is complete in form but is no date. Leaving the field
    // must both warn and blank it, and the blank is tested with a helper because a masked field
    // may still hold its separators.
    data->setText(QStringLiteral("31/02/2025"));
    Dialogos::LimparExibidos();
    Sair(data);
    EXPECT_EQ(UltimaMensagem(), QStringLiteral("A data de término informada é inválida ou foi digitada incorretamente."));
    EXPECT_TRUE(ControlesHistoricos::DataEmBranco(data->text()));
}

TEST_F(TesteJanelaSerie, GradeLinhasNomesPesoDecimaisEEnter)
{
    // 25 rows open as 25 (26 with the header); 3 as the 20 of an empty grid.
    TSerieHistorico grande;
    for (int i = 0; i < 25; ++i) {
        auto d = std::make_unique<TDisciplinaHistorico>();
        d->SetCodigoDisciplinaHistorico(100 + i);
        d->SetNomeDisciplinaHistorico(QStringLiteral("D%1").arg(i));
        grande.ListaDisciplinasHistorico()->Adiciona(std::move(d));
    }
    // The temporary window lives until the end of this full expression, long enough for its row
    // count to be read.
    EXPECT_EQ(Grade(Janela(EnAcao::Visualizacao, grande).get())->rowCount(), 25);

    TSerieHistorico serie;
    auto janela = Janela(EnAcao::Inclusao, serie);
    Clicar(janela.get(), "BtnLocalizarCalendario");  // weight 10, 1 decimal
    // A new entry has no disciplines, so the grid opens with its minimum number of rows; later
    // steps count on these empty rows being there.
    EXPECT_EQ(Grade(janela.get())->rowCount(), kLinhasMinimas);

    // A discipline chosen twice is cleared from the second row, result too.
    QLineEdit* nome = Editar(janela.get(), 0, ColDisciplina);
    ASSERT_NE(nome, nullptr);
    nome->setText(QStringLiteral("ARTE"));
    // Enter commits the editor, and the check for repeated names runs on that commit; setting the
    // text alone would not reach it.
    QTest::keyClick(nome, Qt::Key_Return);
    EXPECT_EQ(Texto(janela.get(), 0, ColDisciplina), QStringLiteral("ARTE"));
    // The result is written before the repeated name is typed, so that the empty cell found
    // afterwards shows it was cleared and not merely never filled.
    Celula(janela.get(), 1, ColResultado, QStringLiteral("APROVADO"));
    nome = Editar(janela.get(), 1, ColDisciplina);
    ASSERT_NE(nome, nullptr);
    nome->setText(QStringLiteral("ARTE"));
    QTest::keyClick(nome, Qt::Key_Return);
    EXPECT_EQ(Texto(janela.get(), 1, ColDisciplina), QString());
    EXPECT_EQ(Texto(janela.get(), 1, ColResultado), QString());
    // The typed name is offered again.
    nome = Editar(janela.get(), 2, ColDisciplina);
    ASSERT_NE(nome, nullptr);
    EXPECT_GE(qobject_cast<QComboBox*>(nome->parentWidget())->findText(QStringLiteral("ARTE")), 0);
    // Escape closes the list without committing, so row 2 stays empty and does not disturb the
    // steps that follow.
    QTest::keyClick(nome, Qt::Key_Escape);

    // Weight 10: 10 stands, 10,5 is warned about and erased.
    QLineEdit* nota = Editar(janela.get(), 0, ColNota);
    ASSERT_NE(nota, nullptr);
    Dialogos::LimparExibidos();
    // Typed in two parts to test both sides of the limit. 10 equals the weight and stays; the
    // point then becomes a comma, and the 5 makes 10,5, which is above 10, so the warning appears
    // and the whole text is erased, not just the last key.
    Teclar(nota, QStringLiteral("10"));
    EXPECT_EQ(nota->text(), QStringLiteral("10"));
    Teclar(nota, QStringLiteral(".5"));
    EXPECT_EQ(UltimaMensagem(), QStringLiteral("O valor da nota: 10,5 é superior ao peso do ano: 10."));
    EXPECT_EQ(nota->text(), QString());
    // One decimal: Enter on 7 writes 7,0 and moves down (by columns).
    Teclar(nota, QStringLiteral("7"));
    QTest::keyClick(nota, Qt::Key_Return);
    EXPECT_EQ(Texto(janela.get(), 0, ColNota), QStringLiteral("7,0"));
    EXPECT_EQ(Grade(janela.get())->currentRow(), 1);
    EXPECT_EQ(Grade(janela.get())->currentColumn(), ColNota);

    // By columns, Enter in the last row of the last column goes to "&Salvar".
    Grade(janela.get())->setCurrentCell(kLinhasMinimas - 1, ColProfessor);
    // Rows count from 0, so the last one is kLinhasMinimas - 1. No cell remains below or to the
    // right of it, which is why the focus has to leave the grid.
    QTest::keyClick(Grade(janela.get()), Qt::Key_Return);
    EXPECT_EQ(janela->focusWidget(), Controle<QPushButton>(janela.get(), "BtnSalvar"));
}

TEST_F(TesteJanelaSerie, EdicaoGuardaPeriodoENomeApagadoExcluiALinha)
{
    const int codigo = SerieGravada(1);
    std::unique_ptr<TSerieHistorico> serie = Logica().RecuperarSerie(codigo, true);
    ASSERT_NE(serie, nullptr);
    {
        auto janela = Janela(EnAcao::Alteracao, *serie);
        EXPECT_EQ(Texto(janela.get(), 0, ColDisciplina), QStringLiteral("MATEMÁTICA"));
        // Row 0 is a change to a stored discipline and row 1 a new one, so a single save has to
        // update and insert together.
        Celula(janela.get(), 0, ColNota, QStringLiteral("8,0"));
        Celula(janela.get(), 1, ColDisciplina, QStringLiteral("ARTE"));
        Clicar(janela.get(), "BtnSalvar");
        ASSERT_EQ(janela->result(), int(QDialog::Accepted)) << UltimaMensagem().toStdString();
    }
    // Read again from the database into a new object, so the comparisons below are with what was
    // stored and not with what the window left in memory.
    std::unique_ptr<TSerieHistorico> lida = Logica().RecuperarSerie(codigo, true);
    ASSERT_NE(lida, nullptr);
    const TDisciplinaHistorico* matematica = lida->ListaDisciplinasHistorico()->PorNome(QStringLiteral("MATEMÁTICA"));
    ASSERT_NE(matematica, nullptr);
    EXPECT_EQ(matematica->Nota(), QStringLiteral("8,0"));
    EXPECT_EQ(matematica->OrdemPeriodo(), 1);
    EXPECT_EQ(matematica->NomePeriodo(), QStringLiteral("1º BIMESTRE"));
    EXPECT_EQ(matematica->MediaPeriodo(), QStringLiteral("6,0"));
    EXPECT_NE(lida->ListaDisciplinasHistorico()->PorNome(QStringLiteral("ARTE")), nullptr);

    // Erasing the name of a stored row deletes it.
    auto janela = Janela(EnAcao::Alteracao, *lida);
    // The order in which the two stored rows come back is not taken for granted, so the row to
    // erase is found by its name.
    const int linha = Texto(janela.get(), 0, ColDisciplina) == QStringLiteral("MATEMÁTICA") ? 0 : 1;
    Celula(janela.get(), linha, ColDisciplina, QString());
    Clicar(janela.get(), "BtnSalvar");
    ASSERT_EQ(janela->result(), int(QDialog::Accepted)) << UltimaMensagem().toStdString();
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABDISCIPLINAHISTORICO WHERE NOME = 'MATEMÁTICA'")).toInt(),
              0);
}

TEST_F(TesteJanelaSerie, TotaisRecusadosNaoViramAlteracaoEAnoNaoEPerguntadoDeNovo)
{
    // Same year but order 2, while the new entry has order 1: the repeated-year question is raised
    // without the refusal for a repeated order.
    SerieGravada(2);
    TSerieHistorico serie;
    serie.SetCodigoHistorico(m_historico.CodigoHistorico());
    auto janela = Janela(EnAcao::Inclusao, serie);
    Preencher(janela.get());
    Celula(janela.get(), 0, ColDisciplina, QStringLiteral("ARTE"));
    Celula(janela.get(), 0, ColAulas, QStringLiteral("40"));
    // The only lessons in the grid are 40, so a workload of 41 differs by one, enough to bring up
    // the totals question.
    Controle<QLineEdit>(janela.get(), "EdtCargaHoraria")->setText(QStringLiteral("41"));
    // Answers are taken in the order queued, so this sequence also fixes the order of the
    // questions: the year first, then the totals.
    Dialogos::EnfileirarResposta(Dialogos::BotaoSim);  // the year again: yes
    Dialogos::EnfileirarResposta(Dialogos::BotaoNao);  // the totals: no
    Clicar(janela.get(), "BtnSalvar");
    EXPECT_TRUE(UltimaMensagem().startsWith(QStringLiteral("A soma dos valores das aulas dadas")));
    EXPECT_EQ(Controle<QTabWidget>(janela.get(), "PgcSerie")->currentWidget()->objectName(), QStringLiteral("TabResultados"));
    // A save refused at the totals has stored nothing, so the window must still be including. Had
    // it switched to editing, the next try would have no stored row to change.
    EXPECT_EQ(janela->Acao(), EnAcao::Inclusao);
    // Saved on the next try: only the totals are asked.
    Dialogos::LimparExibidos();
    Dialogos::EnfileirarResposta(Dialogos::BotaoSim);
    Clicar(janela.get(), "BtnSalvar");
    // A single question means that the window remembered the earlier Yes about the year, and the
    // one answer queued went to the totals.
    EXPECT_EQ(Dialogos::Exibidos().size(), 1);
    EXPECT_EQ(janela->result(), int(QDialog::Accepted));
    EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABSERIEHISTORICO")), 2);
}

TEST_F(TesteJanelaSerie, JanelaDoRegistroDevolveACopiaSoNoOK)
{
    const int codigo = SerieGravada(1);
    std::unique_ptr<TSerieHistorico> serie = Logica().RecuperarSerie(codigo, true);
    ASSERT_NE(serie, nullptr);
    // Typed and then cancelled: the record's entry is as it was.
    Responder<TUICadastroSeriesHistorico>([](TUICadastroSeriesHistorico* janela) {
        // The handler edits the entry and then returns Rejected itself, so the logic sees a
        // cancelled window that holds changes in both a field and the grid. The original values
        // found afterwards show that the window was given a copy.
        janela->show();
        Controle<QComboBox>(janela, "CboSerie")->setEditText(QStringLiteral("OUTRA"));
        Celula(janela, 0, ColNota, QStringLiteral("1,0"));
        return int(QDialog::Rejected);
    });
    EXPECT_FALSE(Logica().AlterarSerie(m_historico, *serie));
    EXPECT_EQ(serie->NomeSerie(), QStringLiteral("2º ANO"));
    EXPECT_EQ(serie->ListaDisciplinasHistorico()->Item(0)->Nota(), QStringLiteral("7,0"));

    // A save that fails: the error box, Cancel, no entry in the list or the table.
    Executar(QStringLiteral("CREATE EXCEPTION EXCTESTESERIE 'linha recusada'"));
    // Created only now because SerieGravada also inserts a discipline, which this trigger would
    // refuse. From here on, saving an entry with a new grid row fails in the database, after the
    // window's own checks have passed.
    Executar(QStringLiteral("CREATE TRIGGER TRGTESTESERIE FOR TABDISCIPLINAHISTORICO BEFORE INSERT AS "
                            "BEGIN EXCEPTION EXCTESTESERIE; END"));
    const int antes = m_historico.ListaSeriesHistorico()->Quantidade();
    Responder<TUICadastroSeriesHistorico>([this](TUICadastroSeriesHistorico* janela) {
        // This window is opened by the logic and not by Janela, so the calendar locator has to be
        // set here before Preencher clicks its button.
        janela->SetLocalizadorCalendario([this] { return Logica().RecuperarCalendario(2); });
        janela->show();
        Preencher(janela);
        // Order 1 of 2025 is already stored; with order 2 the checks pass after one Yes about the
        // year, and the save gets as far as the trigger.
        Escolher(janela, "CboOrdem", QStringLiteral("2ª"));
        Celula(janela, 0, ColDisciplina, QStringLiteral("ARTE"));
        Dialogos::EnfileirarResposta(Dialogos::BotaoSim);
        Clicar(janela, "BtnSalvar");
        // The save failed, so the window has not been accepted and this returns the value of a
        // cancelled one, as if the user gave up after the error.
        return janela->result();
    });
    Dialogos::LimparExibidos();
    EXPECT_FALSE(Logica().IncluirSerie(m_historico));
    EXPECT_EQ(m_historico.ListaSeriesHistorico()->Quantidade(), antes);
    // The one row is the entry stored at the start. The new series row must not remain either,
    // although the trigger refuses only its discipline.
    EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABSERIEHISTORICO")), 1);
    bool erro = false;
    // The messages are searched one by one because the question about the year is among them too,
    // and the place of the error box in the list is not part of what is tested.
    for (const auto& exibido : Dialogos::Exibidos())
        erro = erro || exibido.Texto.startsWith(QStringLiteral("Ocorreu um erro inesperado ao tentar salvar a série no "
                                                               "histórico."));
    EXPECT_TRUE(erro) << UltimaMensagem().toStdString();
}

TEST_F(TesteJanelaSerie, ChaveDoCustomConfigPreencheOResultadoDaDisciplina)
{
    // The program's Custom.config turns the switch on.
    TLGConfiguracoes::Criar();
    ASSERT_TRUE(TLGConfiguracoes::Instancia()->InserirResultadoFinalDisciplinas());
    TSerieHistorico serie;
    {
        auto janela = Janela(EnAcao::Inclusao, serie);
        // The final result is filled in before the discipline name, since it is the commit of the
        // name that copies it into the row's result cell.
        Controle<QComboBox>(janela.get(), "CboResultadoFinal")->setEditText(QStringLiteral("APROVADO"));
        QLineEdit* nome = Editar(janela.get(), 0, ColDisciplina);
        ASSERT_NE(nome, nullptr);
        nome->setText(QStringLiteral("ARTE"));
        QTest::keyClick(nome, Qt::Key_Return);
        EXPECT_EQ(Texto(janela.get(), 0, ColResultado), QStringLiteral("APROVADO"));
    }
    TLGConfiguracoes::Liberar();
}

TEST_F(TesteJanelaSerie, EnterDeCampoEmCampoEDoNomeDiasOuResultadoParaAGrade)
{
    // Each row gives the tab to show, the field where Enter is pressed and the field expected
    // next. A null next field stands for the three that lead into the grid: the series name, the
    // school days and the final result.
    const struct {
        const char* aba;
        const char* campo;
        const char* proximo;  // nullptr: the grid, first row, "Disciplina"
    } casos[] = {
        {"TabSerie", "CboOrdem", "CboSerie"},
        {"TabSerie", "CboSerie", nullptr},
        {"TabSerie", "CboModulo", "CboTurno"},
        {"TabSerie", "CboTurno", "ChkSerieConcluida"},
        {"TabEscola", "CboEscola", "CboUF"},
        {"TabEscola", "CboUF", "CboMunicipio"},
        {"TabEscola", "CboMunicipio", "EdtResponsavel"},
        {"TabEscola", "EdtResponsavel", "EdtAutorizacao"},
        {"TabEscola", "EdtAutorizacao", "CboTurma"},
        {"TabResultados", "EdtDiasLetivos", nullptr},
        {"TabResultados", "EdtCargaHoraria", "EdtFaltas"},
        {"TabResultados", "EdtFaltas", "EdtMinimoAprovacao"},
        {"TabResultados", "EdtMinimoAprovacao", "CboResultadoFinal"},
        {"TabResultados", "CboResultadoFinal", nullptr},
    };
    // The same value goes to the focus manager and, through ParaQColor, into the comparison with
    // the list's palette, so the test does not depend on the colour the program itself uses.
    constexpr Cores::TCor kCorFoco = 0x00CCEEFF;
    // The window alone, and under the program's focus manager, which turns
    // Enter into Tab in every field but those that lead into the grid and
    // paints the field with the focus.
    for (const bool programa : {false, true}) {
        // Declared before the entry and the window, so it is destroyed after them and stays in
        // place for as long as the window can receive events. In the first round it stays null and
        // the window handles Enter alone.
        std::unique_ptr<TGerenciadorFoco> gerenciador;
        if (programa)
            gerenciador = std::make_unique<TGerenciadorFoco>(kCorFoco);
        TSerieHistorico serie;
        auto janela = Janela(EnAcao::Inclusao, serie);
        Ativar(janela.get());
        auto* abas = Controle<QTabWidget>(janela.get(), "PgcSerie");
        QTableWidget* grade = Grade(janela.get());
        for (const auto& c : casos) {
            const std::string caso = std::string(c.campo) + (programa ? " (programa)" : " (janela)");
            // A field on a hidden tab cannot take the keyboard focus, so its tab is shown before
            // setFocus is called.
            abas->setCurrentWidget(Controle<QWidget>(janela.get(), c.aba));
            Controle<QWidget>(janela.get(), c.campo)->setFocus();
            QApplication::processEvents();
            Pressionar(Qt::Key_Return);
            if (c.proximo) {
                EXPECT_EQ(Focado(janela.get()), QString::fromLatin1(c.proximo)) << caso;
                continue;
            }
            EXPECT_EQ(grade->currentRow(), 0) << caso;
            EXPECT_EQ(grade->currentColumn(), ColDisciplina) << caso;
            EXPECT_EQ(Focado(janela.get()), QStringLiteral("CboDisciplinas")) << caso;
            if (programa) {
                // Events are processed once more, so that the colour set in answer to the focus
                // change has reached the list before its palette is read.
                QApplication::processEvents();
                EXPECT_EQ(ControleFocado(janela.get())->palette().color(QPalette::Base), Cores::ParaQColor(kCorFoco))
                    << caso << ": the list in the cell shows the focused-field colour";
            }
        }
        // Enter in the cell's list moves on by columns (the default order).
        abas->setCurrentWidget(Controle<QWidget>(janela.get(), "TabSerie"));
        // The first Enter goes from the series name to the list in row 0; the second leaves that
        // list. Moving by columns means going down, so it ends in row 1 of the same column.
        Controle<QWidget>(janela.get(), "CboSerie")->setFocus();
        Pressionar(Qt::Key_Return);
        Pressionar(Qt::Key_Return);
        EXPECT_EQ(grade->currentRow(), 1) << programa;
        EXPECT_EQ(grade->currentColumn(), ColDisciplina) << programa;
    }
}

TEST_F(TesteJanelaSerie, CadaAbaFocaSeuPrimeiroCampoQuandoHabilitado)
{
    TSerieHistorico serie;
    auto janela = Janela(EnAcao::Inclusao, serie);
    Ativar(janela.get());
    auto* abas = Controle<QTabWidget>(janela.get(), "PgcSerie");
    // The calendar tab comes last, after two others, so selecting it is a real change; setting the
    // tab that is already current would signal nothing and move no focus.
    const std::pair<const char*, const char*> casos[] = {{"TabEscola", "CboEscola"},
                                                         {"TabResultados", "EdtDiasLetivos"},
                                                         {"TabCalendario", "EdtCalendario"}};
    for (const auto& [aba, campo] : casos) {
        abas->setCurrentWidget(Controle<QWidget>(janela.get(), aba));
        QApplication::processEvents();
        EXPECT_EQ(Focado(janela.get()), QString::fromLatin1(campo)) << aba;
    }
    // The legal basis is focused once it may be typed: ticked on its tab,
    // and from then on whenever the tab shows.
    abas->setCurrentWidget(Controle<QWidget>(janela.get(), "TabInformacoesAdicionais"));
    EXPECT_NE(Focado(janela.get()), QStringLiteral("MemAmparoLegal"));
    // Until the box is ticked the legal basis cannot be typed in and must not take the focus. The
    // tick itself has to move it there, because the tab is already showing and no tab change will
    // follow.
    Clicar(janela.get(), "ChkSerieAmparada");
    EXPECT_EQ(Focado(janela.get()), QStringLiteral("MemAmparoLegal"));
    // Leaves the tab and comes back, so that the focus must be set again by the tab change, now
    // that the box is ticked.
    abas->setCurrentWidget(Controle<QWidget>(janela.get(), "TabCalendario"));
    abas->setCurrentWidget(Controle<QWidget>(janela.get(), "TabInformacoesAdicionais"));
    EXPECT_EQ(Focado(janela.get()), QStringLiteral("MemAmparoLegal"));

    // A view: its disabled tabs take no focus.
    TSerieHistorico vista;
    auto visualizacao = Janela(EnAcao::Visualizacao, vista);
    Ativar(visualizacao.get());
    // The tab can still be selected in a view, but its fields are disabled, so the first one must
    // not receive the focus that an editable window gives it.
    Controle<QTabWidget>(visualizacao.get(), "PgcSerie")->setCurrentWidget(Controle<QWidget>(visualizacao.get(), "TabEscola"));
    QApplication::processEvents();
    EXPECT_NE(Focado(visualizacao.get()), QStringLiteral("CboEscola"));
}

TEST_F(TesteJanelaSerie, DeleteApagaSoNasColunasQueODeixam)
{
    TSerieHistorico serie;
    auto janela = Janela(EnAcao::Inclusao, serie);
    Ativar(janela.get());
    // Pairs each column with whether Delete may erase in it. The discipline, the lessons and the
    // result keep their text.
    const std::pair<int, bool> casos[] = {{ColDisciplina, false}, {ColNota, true},     {ColAulas, false},
                                          {ColFaltas, true},      {ColResultado, false}, {ColArea, true},
                                          {ColItemArea, true},    {ColProfessor, true}};
    for (const auto& [coluna, apaga] : casos) {
        Celula(janela.get(), 3, coluna, QStringLiteral("7"));
        QLineEdit* linha = Editar(janela.get(), 3, coluna);
        ASSERT_NE(linha, nullptr) << coluna;
        // Delete removes the character after the cursor, so the cursor goes before the single "7".
        // At the end of the text the key would do nothing in any column, and the columns that keep
        // their text would pass without being tested. Setting the position also drops a selection.
        linha->setCursorPosition(0);
        Pressionar(Qt::Key_Delete);
        EXPECT_EQ(linha->text(), apaga ? QString() : QStringLiteral("7")) << "column " << coluna;
    }
}

TEST_F(TesteJanelaSerie, BloqueiosDaAtaEDaTurmaAtualNaJanela)
{
    Executar(QStringLiteral("INSERT INTO TABTURMA (CODIGOTURMA, CODIGOESCOLA, CODIGOSERIE, NOME) "
                            "VALUES (1, 1, 1, '3º ANO A')"));  // series 1: course 1, order 3
    Executar(QStringLiteral("INSERT INTO TABATA (CODIGOATA, CODIGOCALENDARIO) VALUES (5, 2)"));
    const QStringList calendario{QStringLiteral("BtnLocalizarCalendario"), QStringLiteral("EdtCalendario")};
    const QStringList serieTurma{QStringLiteral("CboOrdem"), QStringLiteral("CboSerie"), QStringLiteral("CboModulo")};
    const QStringList escola{QStringLiteral("CboEscola"), QStringLiteral("CboUF"), QStringLiteral("CboMunicipio"),
                             QStringLiteral("CboTurma")};
    // Names whole containers where the lock closes them: a disabled group or tab disables its
    // children too, so there is no need to list every field inside.
    const QStringList ata{QStringLiteral("BtnLocalizarCalendario"), QStringLiteral("EdtCalendario"),
                          QStringLiteral("GrpSerie"), QStringLiteral("TabEscola"), QStringLiteral("TabResultados")};
    const QStringList livresNaAta{QStringLiteral("MskDataTerminoAno"), QStringLiteral("ChkSerieConcluida"),
                                  QStringLiteral("ChkImprimiSerie"), QStringLiteral("TabInformacoesAdicionais")};
    // Varies the student's situation, the calendar, the order and the result around a class of
    // order 3. An entry of order 3 in the current year is locked by the class, or as if by minutes
    // once the class is finished. Order 2 is locked only when the result is "AVANÇADO", and then
    // the school fields stay free; with "APROVADO" there is no lock.
    const struct {
        const char* caso;
        const char* situacao;  // nullptr: the student is in no class
        int calendario;        // 1 is the course's current year
        int ordem;
        const char* resultado;
        int codigoAta;
        EnBloqueio bloqueio;
        QStringList desabilitados;
        QStringList habilitados;
    } casos[] = {
        {"ata de outro ano", nullptr, 2, 3, "APROVADO", 5, EnBloqueio::Ata, ata, livresNaAta},
        {"sem ata, de outro ano", nullptr, 2, 3, "APROVADO", 0, EnBloqueio::Nenhum, {}, ata + serieTurma + escola},
        {"turma atual finalizada", "FINALIZADO", 1, 3, "APROVADO", 0, EnBloqueio::Ata, ata, livresNaAta},
        {"turma atual", "CURSANDO", 1, 3, "APROVADO", 0, EnBloqueio::Turma, calendario + serieTurma + escola,
         {QStringLiteral("CboTurno"), QStringLiteral("EdtResponsavel"), QStringLiteral("TabResultados")}},
        {"avançado noutra ordem", "CURSANDO", 1, 2, "AVANÇADO", 0, EnBloqueio::Turma, calendario + serieTurma, escola},
        {"aprovado noutra ordem", "CURSANDO", 1, 2, "APROVADO", 0, EnBloqueio::Nenhum, {},
         calendario + serieTurma + escola},
    };
    for (const auto& c : casos) {
        // Leaves one entry per case. Since the delete comes at the start of a round, the entry of
        // the last case is still there after the loop and is used again below.
        Executar(QStringLiteral("DELETE FROM TABSERIEHISTORICO"));
        // A null situation clears both the class and the situation, so a class given in an earlier
        // case does not carry over.
        Executar(QStringLiteral("UPDATE TABALUNO SET CODIGOTURMA = :TURMA, SITUACAO = :SITUACAO WHERE CODIGOALUNO = 7"),
                 {{QStringLiteral("TURMA"), c.situacao ? QVariant(1) : QVariant()},
                  {QStringLiteral("SITUACAO"), c.situacao ? QVariant(QString::fromUtf8(c.situacao)) : QVariant()}});
        const int codigo = SerieGravada(c.ordem);
        // SerieGravada stores a fixed calendar and result and no minutes. The case's values are
        // written over them directly, then read back through the logic, so that the window works
        // out its lock from stored data.
        Executar(QStringLiteral("UPDATE TABSERIEHISTORICO SET CODIGOCALENDARIO = :CALENDARIO, CODIGOATA = :ATA, "
                                "RESULTADOFINAL = :RESULTADO WHERE CODIGOSERIEHISTORICO = :CODIGO"),
                 {{QStringLiteral("CALENDARIO"), c.calendario},
                  {QStringLiteral("ATA"), c.codigoAta > 0 ? QVariant(c.codigoAta) : QVariant()},
                  {QStringLiteral("RESULTADO"), QString::fromUtf8(c.resultado)},
                  {QStringLiteral("CODIGO"), codigo}});
        std::unique_ptr<TSerieHistorico> serie = Logica().RecuperarSerie(codigo, true);
        ASSERT_NE(serie, nullptr) << c.caso;
        auto janela = Janela(EnAcao::Alteracao, *serie);
        EXPECT_EQ(janela->Bloqueio(), c.bloqueio) << c.caso;
        for (const QString& nome : c.desabilitados)
            EXPECT_FALSE(Controle<QWidget>(janela.get(), nome.toLatin1().constData())->isEnabled())
                << c.caso << ": " << nome.toStdString();
        for (const QString& nome : c.habilitados)
            EXPECT_TRUE(Controle<QWidget>(janela.get(), nome.toLatin1().constData())->isEnabled())
                << c.caso << ": " << nome.toStdString();
        EXPECT_EQ(Controle<QComboBox>(janela.get(), "CboOrdem")->currentText(), TextoDaOrdem(c.ordem)) << c.caso;
        // Entries made by minutes change only their areas.
        const bool somenteAreas = c.bloqueio == EnBloqueio::Ata;
        // The grade cell opens an editor in every case but those locked by minutes, while the area
        // item below opens in all of them; a null from Editar is the sign of a closed cell.
        EXPECT_EQ(Editar(janela.get(), 0, ColNota) == nullptr, somenteAreas) << c.caso;
        EXPECT_NE(Editar(janela.get(), 0, ColItemArea), nullptr) << c.caso;
    }

    // Saved under the minutes lock: the area changes, the grade typed past
    // the lock does not.
    Executar(QStringLiteral("UPDATE TABSERIEHISTORICO SET CODIGOCALENDARIO = 2, CODIGOATA = 5"));
    Executar(QStringLiteral("UPDATE TABALUNO SET CODIGOTURMA = NULL WHERE CODIGOALUNO = 7"));
    // No condition is needed, because the loop left a single entry; the one discipline it has is
    // also why the two final queries name no row.
    const int codigo = Confirmado(QStringLiteral("SELECT CODIGOSERIEHISTORICO FROM TABSERIEHISTORICO")).toInt();
    std::unique_ptr<TSerieHistorico> serie = Logica().RecuperarSerie(codigo, true);
    ASSERT_NE(serie, nullptr);
    auto janela = Janela(EnAcao::Alteracao, *serie);
    ASSERT_EQ(janela->Bloqueio(), EnBloqueio::Ata);
    // Both cells are written past the editors. The area is a permitted change and is stored; the
    // grade of 1,0 reaches the grid but must be left out by the save, so the table still has the
    // 7,0 from SerieGravada.
    Celula(janela.get(), 0, ColArea, QStringLiteral("LINGUAGENS"));
    Celula(janela.get(), 0, ColNota, QStringLiteral("1,0"));
    Clicar(janela.get(), "BtnSalvar");
    ASSERT_EQ(janela->result(), int(QDialog::Accepted)) << UltimaMensagem().toStdString();
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT AREA FROM TABDISCIPLINAHISTORICO")).toString(), QStringLiteral("LINGUAGENS"));
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT NOTA FROM TABDISCIPLINAHISTORICO")).toString(), QStringLiteral("7,0"));
}

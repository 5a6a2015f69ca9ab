// The series-entry window on a real database: the checks before saving and
// the tab each one selects, the protected and youth-and-adult entries, the
// absences field, the discipline grid (rows, erasing, repeated names, the
// weight, decimals, Enter), period data kept through an edit, and the
// entry window as the record logic opens it: a copy handed back only on a
// confirmed save, a failed save leaving no entry behind.
#include "SuporteHistoricos.h"

#include "ClsCalendario.h"
#include "ClsDisciplinaHistorico.h"
#include "ClsHistorico.h"
#include "DialogosTeste.h"
#include "IntDialogos.h"
#include "JanelasTeste.h"
#include "UntControlesHistoricos.h"
#include "UntLGConfiguracoes.h"
#include "UntLGHistoricos.h"
#include "UntUICadastroSeriesHistorico.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

using namespace RegrasSerieHistorico;

namespace {

class TesteJanelaSerie : public TesteHistoricosBase {
protected:
    void SetUp() override
    {
        TesteHistoricosBase::SetUp();
        Executar(QStringLiteral("INSERT INTO TABCALENDARIOS (CODIGOCALENDARIO, ANOLETIVO, TITULO, CASASDECIMAISNOTA, "
                                "PESO, PERCENTUALFREQUENCIA, DIAS, AULASDIA) "
                                "VALUES (2, '2025', 'CALENDÁRIO 2025', 1, 10, 75, 200, 4)"));
        TLGHistoricos::Criar();
        TLGHistoricos::InstalarJanelas();
        m_historico.SetCodigoHistorico(CriarHistorico());
        m_historico.SetCodigoCurso(1);
        m_historico.SetCodigoAluno(7);
        m_historico.SetTipo(EnTipoHistorico::TipoDocHistorico);
        m_historico.SetQuantidadeSeries(9);
        Dialogos::LimparExibidos();
    }
    void TearDown() override
    {
        Dialogos::LimparRespostas();
        TLGSeriesHistorico::SetJanela({});
        TLGHistoricos::Liberar();
        TesteHistoricosBase::TearDown();
    }
    TLGSeriesHistorico& Logica() { return *TLGSeriesHistorico::Instancia(); }

    std::unique_ptr<TUICadastroSeriesHistorico> Janela(EnAcao::Valores acao, TSerieHistorico& serie)
    {
        auto janela = std::make_unique<TUICadastroSeriesHistorico>(Logica(), acao, m_historico, serie);
        janela->SetLocalizadorCalendario([this] { return Logica().RecuperarCalendario(2); });
        janela->show();
        return janela;
    }
    // Everything a new entry needs, calendar 2 included.
    static void Preencher(QWidget* janela)
    {
        Clicar(janela, "BtnLocalizarCalendario");
        Controle<QComboBox>(janela, "CboSerie")->setEditText(QStringLiteral("3º ANO"));
        Escolher(janela, "CboModulo", QStringLiteral("II - Carga Horária por Disciplinas"));
        Controle<QComboBox>(janela, "CboEscola")->setEditText(QStringLiteral("ESCOLA DE FORA"));
        Controle<QComboBox>(janela, "CboResultadoFinal")->setEditText(QStringLiteral("APROVADO"));
        Controle<QLineEdit>(janela, "EdtCargaHoraria")->clear();
    }
    static QTableWidget* Grade(QWidget* janela) { return Controle<QTableWidget>(janela, "SgrdDisciplinas"); }
    static void Celula(QWidget* janela, int linha, int coluna, const QString& texto)
    {
        Grade(janela)->setItem(linha, coluna, new QTableWidgetItem(texto));
    }
    static QString Texto(QWidget* janela, int linha, int coluna)
    {
        const QTableWidgetItem* item = Grade(janela)->item(linha, coluna);
        return item ? item->text() : QString();
    }
    // Opens the cell's editor and hands it back (a list's line for a list).
    static QLineEdit* Editar(QWidget* janela, int linha, int coluna)
    {
        QTableWidget* grade = Grade(janela);
        // Selecting the cell opens its editor, as a click does.
        grade->setCurrentCell(linha, coluna);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        const QString nome = TDelegadoDisciplinasSerie::NomeLista(coluna);
        if (!nome.isEmpty()) {
            auto* combo = grade->findChild<QComboBox*>(nome);
            return combo ? combo->lineEdit() : nullptr;
        }
        return grade->findChild<QLineEdit*>(QStringLiteral("EdtCelula"));
    }
    static QString UltimaMensagem()
    {
        return Dialogos::Exibidos().isEmpty() ? QString() : Dialogos::Exibidos().last().Texto;
    }
    int SerieGravada(int ordem, const QString& ano = QStringLiteral("2025"))
    {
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
        d->SetOrdemPeriodo(1);
        d->SetNomePeriodo(QStringLiteral("1º BIMESTRE"));
        d->SetMediaPeriodo(QStringLiteral("6,0"));
        d->SetAcoes(EnAcoes{EnAcao::Inclusao});
        serie->ListaDisciplinasHistorico()->Adiciona(std::move(d));
        EXPECT_TRUE(Logica().PersistirSerie(EnAcao::Nenhuma, EnTipoHistorico::TipoDocHistorico, *serie, -1));
        return serie->CodigoSerieHistorico();
    }

    THistorico m_historico;
};

}  // namespace

TEST_F(TesteJanelaSerie, ValidacaoMensagensEAbas)
{
    const QString obrigatorio = QStringLiteral("O preenchimento do campo '%1' é obrigatório.");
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
        Dialogos::LimparExibidos();
        Clicar(janela.get(), "BtnSalvar");
        EXPECT_EQ(UltimaMensagem(), c.mensagem) << c.caso;
        if (c.aba)
            EXPECT_EQ(Controle<QTabWidget>(janela.get(), "PgcSerie")->currentWidget()->objectName(),
                      QString::fromLatin1(c.aba))
                << c.caso;
        EXPECT_EQ(janela->result(), 0) << c.caso << ": the window stays open";
    }
    EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABSERIEHISTORICO")), 0);
}

TEST_F(TesteJanelaSerie, MesmoAnoEOrdemSoNaEjaEAmparadaSemEscolaNemResultado)
{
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
        Dialogos::EnfileirarResposta(Dialogos::BotaoSim);
        Clicar(janela.get(), "BtnSalvar");
        EXPECT_EQ(UltimaMensagem(), repetida);
        EXPECT_EQ(janela->result(), 0);
    }
    // Youth and adult education takes two entries of one order in one year;
    // a protected entry needs neither school nor result.
    m_historico.SetEnsinoCurso(EnEnsino::EnsinoEja);
    auto janela = Janela(EnAcao::Inclusao, serie);
    Preencher(janela.get());
    Controle<QComboBox>(janela.get(), "CboEscola")->setEditText(QString());
    Controle<QComboBox>(janela.get(), "CboResultadoFinal")->setEditText(QString());
    Clicar(janela.get(), "ChkSerieAmparada");
    Dialogos::EnfileirarResposta(Dialogos::BotaoSim);
    Clicar(janela.get(), "BtnSalvar");
    EXPECT_EQ(janela->result(), int(QDialog::Accepted)) << UltimaMensagem().toStdString();
    EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABSERIEHISTORICO")), 2);
    EXPECT_TRUE(serie.SerieAmparada());
    EXPECT_EQ(serie.CodigoOrdem(), 1);
}

TEST_F(TesteJanelaSerie, FaltasEmPercentualEDataNaSaida)
{
    TSerieHistorico serie;
    auto janela = Janela(EnAcao::Inclusao, serie);
    auto* faltas = Controle<QLineEdit>(janela.get(), "EdtFaltas");
    const QString incorreto = QStringLiteral("O valor do percentual informado no campo Faltas está incorreto.");
    for (const auto& [digitado, recusado] : {std::pair{"20%", false}, {"%", true}, {"20%5", true}, {"2:30", false}}) {
        faltas->setText(QString::fromLatin1(digitado));
        Dialogos::LimparExibidos();
        Sair(faltas);
        EXPECT_EQ(UltimaMensagem() == incorreto, recusado) << digitado;
    }
    // Keys: a percent sign after a comma, a second colon, letters.
    for (const auto& [antes, tecla, depois] :
         {std::tuple{"20,", "%", "20,"}, {"2:3", ":", "2:3"}, {"20", "a", "20"}, {"20", ".", "20,"}}) {
        faltas->setText(QString::fromLatin1(antes));
        faltas->setCursorPosition(faltas->text().size());
        Teclar(faltas, QString::fromLatin1(tecla));
        EXPECT_EQ(faltas->text(), QString::fromLatin1(depois)) << antes << " + " << tecla;
    }
    auto* data = Controle<QLineEdit>(janela.get(), "MskDataTerminoAno");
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
    EXPECT_EQ(Grade(Janela(EnAcao::Visualizacao, grande).get())->rowCount(), 25);

    TSerieHistorico serie;
    auto janela = Janela(EnAcao::Inclusao, serie);
    Clicar(janela.get(), "BtnLocalizarCalendario");  // weight 10, 1 decimal
    EXPECT_EQ(Grade(janela.get())->rowCount(), kLinhasMinimas);

    // A discipline chosen twice is cleared from the second row, result too.
    QLineEdit* nome = Editar(janela.get(), 0, ColDisciplina);
    ASSERT_NE(nome, nullptr);
    nome->setText(QStringLiteral("ARTE"));
    QTest::keyClick(nome, Qt::Key_Return);
    EXPECT_EQ(Texto(janela.get(), 0, ColDisciplina), QStringLiteral("ARTE"));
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
    QTest::keyClick(nome, Qt::Key_Escape);

    // Weight 10: 10 stands, 10,5 is warned about and erased.
    QLineEdit* nota = Editar(janela.get(), 0, ColNota);
    ASSERT_NE(nota, nullptr);
    Dialogos::LimparExibidos();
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
        Celula(janela.get(), 0, ColNota, QStringLiteral("8,0"));
        Celula(janela.get(), 1, ColDisciplina, QStringLiteral("ARTE"));
        Clicar(janela.get(), "BtnSalvar");
        ASSERT_EQ(janela->result(), int(QDialog::Accepted)) << UltimaMensagem().toStdString();
    }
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
    const int linha = Texto(janela.get(), 0, ColDisciplina) == QStringLiteral("MATEMÁTICA") ? 0 : 1;
    Celula(janela.get(), linha, ColDisciplina, QString());
    Clicar(janela.get(), "BtnSalvar");
    ASSERT_EQ(janela->result(), int(QDialog::Accepted)) << UltimaMensagem().toStdString();
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABDISCIPLINAHISTORICO WHERE NOME = 'MATEMÁTICA'")).toInt(),
              0);
}

TEST_F(TesteJanelaSerie, TotaisRecusadosNaoViramAlteracaoEAnoNaoEPerguntadoDeNovo)
{
    SerieGravada(2);
    TSerieHistorico serie;
    serie.SetCodigoHistorico(m_historico.CodigoHistorico());
    auto janela = Janela(EnAcao::Inclusao, serie);
    Preencher(janela.get());
    Celula(janela.get(), 0, ColDisciplina, QStringLiteral("ARTE"));
    Celula(janela.get(), 0, ColAulas, QStringLiteral("40"));
    Controle<QLineEdit>(janela.get(), "EdtCargaHoraria")->setText(QStringLiteral("41"));
    Dialogos::EnfileirarResposta(Dialogos::BotaoSim);  // the year again: yes
    Dialogos::EnfileirarResposta(Dialogos::BotaoNao);  // the totals: no
    Clicar(janela.get(), "BtnSalvar");
    EXPECT_TRUE(UltimaMensagem().startsWith(QStringLiteral("A soma dos valores das aulas dadas")));
    EXPECT_EQ(Controle<QTabWidget>(janela.get(), "PgcSerie")->currentWidget()->objectName(), QStringLiteral("TabResultados"));
    EXPECT_EQ(janela->Acao(), EnAcao::Inclusao);
    // Saved on the next try: only the totals are asked.
    Dialogos::LimparExibidos();
    Dialogos::EnfileirarResposta(Dialogos::BotaoSim);
    Clicar(janela.get(), "BtnSalvar");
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
    Executar(QStringLiteral("CREATE TRIGGER TRGTESTESERIE FOR TABDISCIPLINAHISTORICO BEFORE INSERT AS "
                            "BEGIN EXCEPTION EXCTESTESERIE; END"));
    const int antes = m_historico.ListaSeriesHistorico()->Quantidade();
    Responder<TUICadastroSeriesHistorico>([this](TUICadastroSeriesHistorico* janela) {
        janela->SetLocalizadorCalendario([this] { return Logica().RecuperarCalendario(2); });
        janela->show();
        Preencher(janela);
        Escolher(janela, "CboOrdem", QStringLiteral("2ª"));
        Celula(janela, 0, ColDisciplina, QStringLiteral("ARTE"));
        Dialogos::EnfileirarResposta(Dialogos::BotaoSim);
        Clicar(janela, "BtnSalvar");
        return janela->result();
    });
    Dialogos::LimparExibidos();
    EXPECT_FALSE(Logica().IncluirSerie(m_historico));
    EXPECT_EQ(m_historico.ListaSeriesHistorico()->Quantidade(), antes);
    EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABSERIEHISTORICO")), 1);
    bool erro = false;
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
        Controle<QComboBox>(janela.get(), "CboResultadoFinal")->setEditText(QStringLiteral("APROVADO"));
        QLineEdit* nome = Editar(janela.get(), 0, ColDisciplina);
        ASSERT_NE(nome, nullptr);
        nome->setText(QStringLiteral("ARTE"));
        QTest::keyClick(nome, Qt::Key_Return);
        EXPECT_EQ(Texto(janela.get(), 0, ColResultado), QStringLiteral("APROVADO"));
    }
    TLGConfiguracoes::Liberar();
}

// The filter window and the search window over the fixture grid, driven on
// the offscreen platform.
#include "ClsDialogos.h"
#include "NxqUIGerenciadorFiltros.h"
#include "NxqUILocalizar.h"
#include "SuporteConsulta.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QFrame>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace {

// Chooses the item of a fixed drop-down list as the user does.
void Escolher(QComboBox* caixa, const QString& texto)
{
    // A failed ASSERT here ends only this helper, so the calling test goes on with the drop-down
    // list as it was.
    ASSERT_NE(caixa, nullptr);
    const int i = caixa->findText(texto, Qt::MatchExactly);
    ASSERT_GE(i, 0) << texto.toStdString();
    caixa->setCurrentIndex(i);
    // setCurrentIndex does not emit activated, which Qt reserves for a choice made by the user, so
    // the signal is emitted by hand for the slots that listen to it.
    emit caixa->activated(i);
}

// Finds the action by its object name, not by its caption. A null menu gives a null action, so the
// failure names the missing item instead of crashing on the menu.
void Acionar(QMenu* menu, const char* item)
{
    QAction* a = menu ? menu->findChild<QAction*>(QLatin1String(item)) : nullptr;
    ASSERT_NE(a, nullptr) << item;
    a->trigger();
}

// Compares only the start of the text, so a caller may leave out the end of a long message. The
// record it searches keeps earlier messages until Dialogos::LimparExibidos() is called, which is
// why tests that use it clear the record first.
bool MensagemExibida(const QString& inicio)
{
    for (const auto& m : Dialogos::Exibidos())
        if (m.Tipo == QStringLiteral("mensagem") && m.Texto.startsWith(inicio))
            return true;
    return false;
}

}

// Every test of this fixture starts with the grid open and one active filter, Sexo equal to F, so
// a count or row list read in the window includes that filter.
class JanelaFiltros : public TesteConsulta {
protected:
    void SetUp() override
    {
        TesteConsulta::SetUp();
        AbrirGrade();
        auto sexo = std::make_unique<TFiltro>();
        sexo->SetAtivo(true);
        sexo->SetNomeColuna(QStringLiteral("Sexo"));
        sexo->SetCampoBD(QStringLiteral("SEXO"));
        sexo->SetTipoDados(Filtros::kTexto);
        sexo->SetOperador(Filtros::Igual);
        sexo->SetValor(QStringLiteral("F"));
        m_filtros->AdicionaFiltro(std::move(sexo));
    }
};

TEST_F(JanelaFiltros, AplicaAoVivoECancelarVoltaAosFiltrosDaAbertura)
{
    // The baseline is that F alone leaves rows 1, 3, 6 and 7. The later expectations are subsets
    // of it, or additions to it through "ou".
    ASSERT_EQ(Codigos(), QList<int>({1, 3, 6, 7}));
    // The action has to be queued before MostraFiltros, because that call does not return until
    // the window closes. The lambda plays the user inside the window, and the value it returns is
    // the dialog's result.
    Dialogos::EnfileirarAcao([this](QWidget* w) {
        auto* janela = qobject_cast<TUIGerenciadorFiltros*>(w);
        EXPECT_NE(janela, nullptr);
        EXPECT_EQ(janela->windowTitle(), "Filtrar");
        auto* coluna = Controle<QComboBox>(janela, "CboNomeColuna");
        EXPECT_EQ(coluna->currentText(), "Nome") << "the column the user was on";
        EXPECT_FALSE(Controle<QFrame>(janela, "PnlLogico")->isHidden()) << "the list already holds a filter";
        EXPECT_EQ(Controle<QListWidget>(janela, "LstFiltros")->count(), 1);

        // Joined by "e" to the existing filter, CARLA narrows rows 1, 3, 6 and 7 to 3 and 6.
        Escolher(Controle<QComboBox>(janela, "CboOperador"), QStringLiteral("contém"));
        Controle<QLineEdit>(janela, "EdtValor")->setText(QStringLiteral("CARLA"));
        Clicar(janela, "BtnIncluirFiltro");
        EXPECT_EQ(Codigos(), QList<int>({3, 6})) << "applied at once";
        EXPECT_EQ(Controle<QLineEdit>(janela, "EdtValor")->text(), "ANA SILVA") << "the row was reset";

        Controle<QRadioButton>(janela, "RbtOu")->setChecked(true);
        // Only the value is filled in again. The operator is not chosen a second time, yet the
        // line added below reads "contém", so that is what the row holds after its reset.
        Controle<QLineEdit>(janela, "EdtValor")->setText(QStringLiteral("ANA M"));
        Clicar(janela, "BtnIncluirFiltro");
        // "e" binds tighter than "ou": the filter reads (Sexo is F and Nome contains CARLA) or
        // Nome contains ANA M. Row 5 is not among the F rows, so it could not appear if the "ou"
        // were grouped inside the F condition.
        EXPECT_EQ(Codigos(), QList<int>({3, 5, 6}));
        auto* lista = Controle<QListWidget>(janela, "LstFiltros");
        EXPECT_EQ(lista->count(), 3);
        EXPECT_EQ(lista->item(2)->text(), "ou Nome contém ANA M");

        // Switching a line off and deleting the first one reach the grid too.
        lista->item(2)->setCheckState(Qt::Unchecked);
        // An unchecked line stays in the list but no longer counts in the filter, so row 5 drops
        // out again.
        EXPECT_EQ(Codigos(), QList<int>({3, 6}));
        // The menu's delete works on the current line, so the line has to be selected before the
        // action is triggered.
        lista->setCurrentRow(0);
        Acionar(janela->PmnOpcoesFiltro(), "PmiExcluirFiltro");
        EXPECT_EQ(lista->count(), 2);
        // With the Sexo line gone and ANA M still unchecked, only CARLA filters. The rows stay 3
        // and 6 because both CARLA rows were already F rows.
        EXPECT_EQ(Codigos(), QList<int>({3, 6}));
        Acionar(janela->PmnOpcoesFiltro(), "PmiExcluirTodos");
        EXPECT_EQ(Codigos().size(), 8);
        // With an empty list there is no earlier filter to join to, so the choice between "e" and
        // "ou" is hidden.
        EXPECT_TRUE(Controle<QFrame>(janela, "PnlLogico")->isHidden());
        return int(QDialog::Rejected);
    });
    // Rejecting returns false and brings back the filters held when the window opened, although
    // every change had already reached the grid and the list had been emptied.
    EXPECT_FALSE(m_filtros->MostraFiltros(QStringLiteral("Nome")));
    ASSERT_EQ(m_filtros->Filtros().size(), 1u);
    EXPECT_EQ(m_filtros->Filtros().front()->NomeColuna(), "Sexo");
    EXPECT_EQ(Codigos(), QList<int>({1, 3, 6, 7}));
}

TEST_F(JanelaFiltros, OkMantemOQueAGradeMostraEIncluirExigeOsCampos)
{
    // Drops messages recorded earlier, so that the check for the refusal below can match only one
    // shown by this window.
    Dialogos::LimparExibidos();
    Dialogos::EnfileirarAcao([this](QWidget* janela) {
        Escolher(Controle<QComboBox>(janela, "CboNomeColuna"), QStringLiteral("Nascimento"));
        // isVisibleTo asks whether the control would show if the window did, so the check does not
        // depend on the window being on screen.
        EXPECT_TRUE(Controle<QDateEdit>(janela, "DtpValor")->isVisibleTo(janela));
        EXPECT_FALSE(Controle<QLineEdit>(janela, "EdtValor")->isVisibleTo(janela));
        Escolher(Controle<QComboBox>(janela, "CboOperador"), QStringLiteral("está entre"));
        Controle<QDateEdit>(janela, "DtpLimiteInferior")->setDate(QDate(2010, 1, 1));
        Controle<QDateEdit>(janela, "DtpLimiteSuperior")->setDate(QDate(2011, 12, 31));
        Clicar(janela, "BtnIncluirFiltro");
        EXPECT_EQ(Codigos(), QList<int>({1})) << "F and born in 2010 or 2011";

        // "é nulo" needs only the column; a blank value is refused.
        Escolher(Controle<QComboBox>(janela, "CboNomeColuna"), QStringLiteral("Observação"));
        Escolher(Controle<QComboBox>(janela, "CboOperador"), QStringLiteral("é igual a"));
        Controle<QLineEdit>(janela, "EdtValor")->clear();
        Clicar(janela, "BtnIncluirFiltro");
        // The refused filter must not enter the list. The count of 3 further down proves it: Sexo,
        // Nascimento and the "é nulo" filter, with nothing from this attempt.
        EXPECT_TRUE(MensagemExibida(QStringLiteral("O preenchimento de todos os campos é obrigatório.")));
        Escolher(Controle<QComboBox>(janela, "CboOperador"), QStringLiteral("é nulo"));
        // An operator that takes no value hides the value field, and the inclusion below then
        // passes without one.
        EXPECT_FALSE(Controle<QLineEdit>(janela, "EdtValor")->isVisibleTo(janela));
        Controle<QRadioButton>(janela, "RbtOu")->setChecked(true);
        Clicar(janela, "BtnIncluirFiltro");
        EXPECT_EQ(m_filtros->Filtros().size(), 3u);
        Clicar(janela, "BtnOk");
        return int(QDialog::Accepted);
    });
    EXPECT_TRUE(m_filtros->MostraFiltros(QStringLiteral("Código")));
    // The description joins the filters in list order with each one's own connective; the first
    // filter shows none.
    EXPECT_EQ(m_filtros->DescricaoFiltros(),
              "Sexo é igual a F e Nascimento está entre 01/01/2010 e 31/12/2011 ou Observação é nulo");
    // Row 1 meets both F and the date range. Rows 2, 3 and 8 come in through the "ou" on a null
    // Observação, and 2 and 8 are not even F rows.
    EXPECT_EQ(Codigos(), QList<int>({1, 2, 3, 8}));
}

TEST_F(JanelaFiltros, TeclasSeguemOTipoDaColuna)
{
    Dialogos::EnfileirarAcao([this](QWidget* janela) {
        auto* valor = Controle<QLineEdit>(janela, "EdtValor");
        Escolher(Controle<QComboBox>(janela, "CboNomeColuna"), QStringLiteral("Código"));
        valor->clear();
        // The keys are sent one at a time so that the field's key handling sees each of them. For
        // a whole-number column the letter, the quote and the point are dropped, leaving 123.
        QTest::keyClicks(valor, QStringLiteral("1a2'.3"));
        EXPECT_EQ(valor->text(), "123");
        Escolher(Controle<QComboBox>(janela, "CboNomeColuna"), QStringLiteral("Valor"));
        valor->clear();
        // A decimal column accepts the comma but not the point: "1234.5,6x" loses the point and
        // the x and becomes 1234,56.
        QTest::keyClicks(valor, QStringLiteral("1234.5,6x"));
        EXPECT_EQ(valor->text(), "1234,56");
        valor->setText(QStringLiteral("1234,5"));
        Escolher(Controle<QComboBox>(janela, "CboOperador"), QStringLiteral("é igual a"));
        // The text is set again after the operator is chosen, so the inclusion reads this value
        // whatever that choice did to the field.
        valor->setText(QStringLiteral("1234,5"));
        Clicar(janela, "BtnIncluirFiltro");
        // The filter keeps the value normalised, with a thousands point and two decimals: 1234,5
        // is stored as 1.234,50. back() is the filter just included.
        EXPECT_EQ(m_filtros->Filtros().back()->Valor(), "1.234,50");
        EXPECT_EQ(Codigos(), QList<int>()) << "F and 1234.50: none";
        Escolher(Controle<QComboBox>(janela, "CboNomeColuna"), QStringLiteral("Nome"));
        valor->clear();
        // In a text column the apostrophe is dropped while typing, so it does not reach the
        // filter's value.
        QTest::keyClicks(valor, QStringLiteral("D'AVILA"));
        EXPECT_EQ(valor->text(), "DAVILA");
        return int(QDialog::Accepted);
    });
    EXPECT_TRUE(m_filtros->MostraFiltros(QStringLiteral("Nome")));
}

TEST_F(JanelaFiltros, AbrirESalvarArquivoPelaJanela)
{
    const QString arquivo = m_pasta.filePath(QStringLiteral("meus filtros.flt"));
    const QString outro = m_pasta.filePath(QStringLiteral("outro.flt"));
    QFile f(outro);
    f.open(QIODevice::WriteOnly);
    // This is well-formed XML whose Modulo names another grid, so the refusal tested below
    // concerns the owner of the filters and not the syntax.
    f.write("<?xml version=\"1.0\"?><Filtros Modulo=\"DbgConsultaAlunos\"><Filtro NomeColuna=\"Nome\"/></Filtros>");
    f.close();
    Dialogos::LimparExibidos();
    Dialogos::EnfileirarAcao([&](QWidget* janela) {
        Clicar(janela, "BtnSalvarFiltros");
        Clicar(janela, "BtnAbrirFiltro");
        EXPECT_TRUE(MensagemExibida(
            QStringLiteral("O arquivo de filtros é inválido ou não contém filtros para este módulo.\n"
                           "O arquivo contém filtros de outra grade (\"DbgConsultaAlunos\").")));
        // The list is emptied first, so the single filter counted after the next opening can only
        // have come from the saved file.
        Acionar(qobject_cast<TUIGerenciadorFiltros*>(janela)->PmnOpcoesFiltro(), "PmiExcluirTodos");
        Clicar(janela, "BtnAbrirFiltro");
        EXPECT_EQ(Controle<QListWidget>(janela, "LstFiltros")->count(), 1);
        EXPECT_FALSE(Controle<QFrame>(janela, "PnlLogico")->isHidden());
        return int(QDialog::Accepted);
    });
    const auto escolher = [](const QString& caminho) {
        // The path is captured by value because the returned lambda runs long after this call has
        // ended.
        return [caminho](QWidget* w) {
            auto* dialogo = qobject_cast<QFileDialog*>(w);
            EXPECT_NE(dialogo, nullptr);
            dialogo->selectFile(caminho);
            return int(QDialog::Accepted);
        };
    };
    // The queue is consumed in order, and the window's own action, queued first, triggers the
    // rest: save to "meus filtros.flt", open "outro.flt", answer the refusal, then open the saved
    // file. Changing the order would hand a dialog the wrong path.
    Dialogos::EnfileirarAcao(escolher(arquivo));
    Dialogos::EnfileirarAcao(escolher(outro));
    Dialogos::EnfileirarResposta(QMessageBox::Ok);  // the refusal's box
    Dialogos::EnfileirarAcao(escolher(arquivo));
    EXPECT_TRUE(m_filtros->MostraFiltros(QStringLiteral("Nome")));
    EXPECT_TRUE(QFile::exists(arquivo));
    // The filter read back gives the same rows as the original F filter, so saving and opening
    // lost nothing that matters to the query.
    EXPECT_EQ(Codigos(), QList<int>({1, 3, 6, 7}));
    // Nothing left in the queue means that each expected dialog really appeared.
    EXPECT_EQ(Dialogos::RespostasPendentes(), 0);
}

// Unlike JanelaFiltros, this fixture adds no filter, so the search runs over all the rows.
class JanelaLocalizar : public TesteConsulta {};

TEST_F(JanelaLocalizar, MoveALinhaEnquantoODigitaSemFiltrar)
{
    // Rows past the first packet are reached too.
    BancoTeste::ExecutarOutraConexao(
        m_arquivo,
        QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 100; BEGIN WHILE (I < 220) DO BEGIN "
                       "INSERT INTO TABFIXTURACONSULTA (CODIGO, NOME) VALUES (:I, 'ZZ ' || :I); "
                       "I = I + 1; END END"));
    // The grid is opened only after the insert, so its query sees the 120 new rows, with codes 100
    // to 219. Their Observação is not given a value.
    AbrirGrade();
    const auto codigoAtual = [this] { return m_grade->Dados()->Campo(QStringLiteral("CODIGO")).toInt(); };
    m_grade->SetColunaAtual(m_grade->Modelo()->ColunaPorTitulo(QStringLiteral("Nome")));
    Dialogos::EnfileirarAcao([&](QWidget* w) {
        EXPECT_NE(qobject_cast<TUILocalizar*>(w), nullptr);
        EXPECT_EQ(w->windowTitle(), "Localizar");
        auto* coluna = Controle<QComboBox>(w, "CboNomeColuna");
        auto* valor = Controle<QLineEdit>(w, "EdtValor");
        auto* inteiro = Controle<QCheckBox>(w, "ChkCoincidirCampo");
        EXPECT_EQ(coluna->currentText(), "Nome");
        EXPECT_FALSE(inteiro->isChecked());
        QTest::keyClicks(valor, QStringLiteral("carla 50"));
        EXPECT_EQ(valor->text(), "CARLA 50") << "letters typed become capitals";
        EXPECT_EQ(codigoAtual(), 3) << "the first row that begins so";
        // One more key turns the text into CARLA 500 and the search runs again at once, moving
        // from row 3 to row 6.
        QTest::keyClicks(valor, QStringLiteral("0"));
        EXPECT_EQ(codigoAtual(), 6);
        inteiro->setChecked(true);
        EXPECT_EQ(codigoAtual(), 6) << "no whole match: the row stays";
        // setText places the text directly, without typing, so this also tries a lower-case value
        // against the stored "ZZ 150".
        valor->setText(QStringLiteral("zz 150"));
        EXPECT_EQ(codigoAtual(), 150) << "a whole match, case-blind, beyond the first packet";
        valor->setText(QStringLiteral("nada assim"));
        EXPECT_EQ(codigoAtual(), 150);
        // Blank looks for a null value.
        Escolher(coluna, QStringLiteral("Observação"));
        EXPECT_EQ(m_grade->ColunaAtual(), m_grade->Modelo()->ColunaPorTitulo(QStringLiteral("Observação")))
            << "choosing a column focuses it in the grid";
        valor->clear();
        // The search starts again from the top: the current row, 150, was inserted without an
        // Observação, yet row 2 is the one found.
        EXPECT_EQ(codigoAtual(), 2);
        return int(QDialog::Rejected);
    });
    m_filtros->Localizar(QStringLiteral("Nome"), 0, 0);
    // Closing with Rejected leaves the grid on the row found. The search window undoes nothing,
    // unlike the filter window.
    EXPECT_EQ(codigoAtual(), 2);
    EXPECT_FALSE(m_filtros->PossuiFiltros());
    EXPECT_EQ(m_grade->Dados()->Vazio(), false);
}

// The registration-dialog base over a tiny entity and a tiny form: modes,
// the validation table, the copy handed back only on a confirmed save, the
// slots' errors and the initialisation that runs once.
#include "ClsBaseEntidade.h"
#include "ClsDialogos.h"
#include "ClsMensagem.h"
#include "DialogosTeste.h"
#include "JanelasTeste.h"
#include "UntExcecoes.h"
#include "UntUICadastro.h"

#include <QApplication>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

// Test entity with just enough fields to cover a text, a number and a flag. The fixture keeps one
// as the caller's record, and TUIFicha edits it through Entidade() and Original().
class TFicha : public TEntidade {
    // A field added here also needs a line in Atribuir, which copies member by member; otherwise
    // its value is silently left behind in the copy.
    VELKOR_CAMPO(QString, Nome)
    VELKOR_CAMPO(int, Idade)
    VELKOR_CAMPO(bool, Ativa)
public:
    // Copies the fields of `outra` over this object. A null source leaves the current values as
    // they are instead of clearing them.
    void Atribuir(const TFicha* outra)
    {
        if (!outra)
            return;
        m_Nome = outra->m_Nome;
        m_Idade = outra->m_Idade;
        m_Ativa = outra->m_Ativa;
    }
};

// Two separate types, because the form declares a different reaction for each: one shows the
// exception's own text, the other a text fixed by the dialog.
VELKOR_EXCECAO(TExcecaoIdade)
VELKOR_EXCECAO(TExcecaoNome)

// Two pages: the name and a flag on the first, the age, a list to browse
// and two buttons on the second (one opens a child dialog, one fails).
class TUIFicha : public TUICadastroEntidade<TFicha> {
public:
    using TUICadastro::Salvando;

    // Builds the form by hand and gives the controls object names, since the tests look them up by
    // name. The operation text passed to the base comes back in the unexpected-error message when
    // a save fails.
    explicit TUIFicha(EnAcao::Valores acao) : TUICadastroEntidade(acao, QStringLiteral("salvar a ficha"), nullptr)
    {
        auto* layout = new QVBoxLayout(this);
        auto* rotulo = new QLabel(this);
        // The form never writes this label's text, yet the tests expect it to show the current
        // mode, so the object name has to stay as it is.
        rotulo->setObjectName(QStringLiteral("LblAcao"));
        Abas = new QTabWidget(this);
        Geral = new QWidget;
        Geral->setObjectName(QStringLiteral("TabGeral"));
        auto* geral = new QVBoxLayout(Geral);
        Nome = Com<QLineEdit>(geral, "EdtNome");
        Ativa = Com<QCheckBox>(geral, "ChkAtiva");
        Outros = new QWidget;
        Outros->setObjectName(QStringLiteral("TabOutros"));
        auto* outros = new QVBoxLayout(Outros);
        Idade = Com<QSpinBox>(outros, "SpnIdade");
        // The minimum is below zero on purpose: with a range starting at 0, setValue(-1) would be
        // clamped to 0 and the negative-age validation step could never fail.
        Idade->setRange(-10, 150);
        Historico = Com<QListWidget>(outros, "LstHistorico");
        // Two rows are needed: the Esc test clicks the second and then moves up to the first to
        // browse without editing.
        Historico->addItems({QStringLiteral("2024"), QStringLiteral("2025")});
        auto* filho = Com<QPushButton>(outros, "BtnFilho");
        auto* falhar = Com<QPushButton>(outros, "BtnFalhar");
        Abas->addTab(Geral, QStringLiteral("Geral"));
        Abas->addTab(Outros, QStringLiteral("Outros"));
        layout->addWidget(rotulo);
        layout->addWidget(Abas);
        Com<QPushButton>(layout, "BtnSalvar");
        Com<QPushButton>(layout, "BtnCancelar")->setText(QStringLiteral("&Cancelar"));
        // Slots are connected through Conectar rather than connect, with the name of the
        // operation. When the slot throws, that name appears in the error shown, as the next
        // button proves with "calcular a idade".
        Conectar(filho, &QPushButton::clicked, QStringLiteral("abrir o histórico"), [this] { AbrirFilho(); });
        Conectar(falhar, &QPushButton::clicked, QStringLiteral("calcular a idade"),
                 [] { throw std::runtime_error("divisão por zero"); });
        // A TExcecaoIdade raised while saving becomes a warning with the exception's own text, and
        // the focus goes to the age, switching page if needed.
        RecusaFocar<TExcecaoIdade>(Idade);
        // Here the given sentence replaces the exception's text, so the raw "%s" wording thrown by
        // Persistir must not reach the user.
        RecusaComMensagem<TExcecaoNome>(Nome, QStringLiteral("O nome informado não é aceito."));
    }

    // Creates a named control and puts it in the layout. The control starts without a parent;
    // addWidget gives it the widget the layout is installed on, so that widget must already own
    // the layout.
    template <class T>
    T* Com(QBoxLayout* layout, const char* nome)
    {
        auto* controle = new T;
        controle->setObjectName(QString::fromLatin1(nome));
        layout->addWidget(controle);
        return controle;
    }

    // Plain pointers into the Qt widget tree: the parents delete these objects, so nothing here
    // frees them. They are public so that the tests can drive the controls directly.
    QTabWidget* Abas;
    QWidget* Geral;
    QWidget* Outros;
    QLineEdit* Nome;
    QCheckBox* Ativa;
    QSpinBox* Idade;
    QListWidget* Historico;
    // Counts calls to Inicializar. Together with Exibicoes it shows whether hiding and showing the
    // dialog repeats work that should happen once.
    int Inicializacoes = 0;
    int Exibicoes = 0;
    // What the save does: raise, or fail with this text; the name the caller's entity had at that moment.
    bool RecusarIdade = false;
    bool RecusarNome = false;
    bool EmUso = false;  // another workstation holds the row
    // Empty means the save succeeds. Any text makes Persistir return false, and UltimoErro then
    // hands that text over as the reason.
    QString Falha;
    QString OriginalAoSalvar;
    bool SalvandoAoPersistir = false;
    // Each save clears the form and goes on altering instead of closing.
    bool Seguir = false;
    // Counts the calls that reach Persistir, including those that then throw or fail; a save
    // stopped by validation does not add to it.
    int Salvos = 0;

protected:
    void Inicializar() override { ++Inicializacoes; }
    // Loads the controls from the entity. A second call would overwrite what was typed, which is
    // why the calls are counted.
    void EntidadeParaControles() override
    {
        ++Exibicoes;
        Nome->setText(Entidade().Nome());
        Idade->setValue(Entidade().Idade());
        Ativa->setChecked(Entidade().Ativa());
    }
    // The opposite direction of EntidadeParaControles. The name is trimmed on the way, so "
    // BEATRIZ " in the input reaches the entity as "BEATRIZ".
    void ControlesParaEntidade() override
    {
        Entidade().SetNome(Nome->text().trimmed());
        Entidade().SetIdade(Idade->value());
        Entidade().SetAtiva(Ativa->isChecked());
    }
    // Each condition answers true when the input is wrong, not when it is right. They are lambdas
    // so that they read the controls at the moment of the save; the message and the control to
    // focus go with them.
    QList<TPasso> PassosValidacao() override
    {
        return {
            {[this] { return Nome->text().trimmed().isEmpty(); }, MensagemCampoObrigatorio(QStringLiteral("Nome")), Nome},
            {[this] { return Idade->value() < 0; }, QStringLiteral("A idade não pode ser negativa."), Idade, 2},
        };
    }
    // Stands in for the real save. It notes what it sees before any throw, so the tests can
    // inspect those values whatever the outcome, then raises or returns according to the switches
    // the test has set.
    bool Persistir() override
    {
        SalvandoAoPersistir = Salvando();
        OriginalAoSalvar = Original().Nome();
        ++Salvos;
        // The switches are tested in this order, so a test that wants the name refusal has to turn
        // RecusarIdade off first.
        if (RecusarIdade)
            throw TExcecaoIdade(QStringLiteral("A idade informada não é aceita."));
        if (RecusarNome)
            throw TExcecaoNome(QStringLiteral("O campo '%s' não é aceito."));
        // The first text is what the user should read; the last is technical detail, and the
        // cancel-and-save test expects only the first in the message.
        if (EmUso)
            throw EConflitoBanco(QStringLiteral("Este registro está sendo alterado por outro usuário neste momento."),
                                 {}, QStringLiteral("lock conflict on no wait transaction"));
        return Falha.isEmpty();
    }
    QString UltimoErro() const override { return Falha; }
    // Returning true keeps the dialog open after a good save. The name is cleared and the mode
    // goes to Alteracao, so an immediate second save is stopped by the required-name step.
    bool ContinuarAposSalvar() override
    {
        if (Seguir) {
            Nome->clear();
            MudarAcao(EnAcao::Alteracao);
        }
        return Seguir;
    }

private:
    // A child dialog, really run, while this one is hidden and shown again.
    void AbrirFilho()
    {
        hide();
        QDialog filho(this);
        // Queued before exec, because exec blocks: the timer fires inside the child's own event
        // loop and accepts it. Without it the test would hang here.
        QTimer::singleShot(0, &filho, &QDialog::accept);
        filho.exec();
        show();
        // Activation is sent by hand so that this dialog handles it even where the platform
        // delivers none after show. sendEvent is synchronous, so an event on the stack is fine.
        QEvent ativar(QEvent::WindowActivate);
        QApplication::sendEvent(this, &ativar);
    }
};

// Dialogos keeps its queued answers and shown messages outside any fixture object, so they would
// carry over from one test to the next. The fixture clears them and gives each test a fresh ANA,
// aged 30.
class TesteUICadastro : public ::testing::Test {
protected:
    void SetUp() override
    {
        Dialogos::LimparExibidos();
        Dialogos::LimparRespostas();
        m_ficha.SetNome(QStringLiteral("ANA"));
        m_ficha.SetIdade(30);
    }
    void TearDown() override { Dialogos::LimparRespostas(); }

    // Builds the one-message list expected for an unexpected error. Carriage returns become line
    // feeds so that it compares equal to the text as Mensagens returns it.
    static QStringList ErroInesperado(const char* operacao, const char* descricao)
    {
        return {TMensagem::TextoErroInesperado(QString::fromUtf8(operacao), QString::fromUtf8(descricao))
                    .replace(QLatin1Char('\r'), QLatin1Char('\n'))};
    }

    // Editar with the next dialog run by `acao` (its own result closes it).
    bool Editar(TUIFicha& janela, std::function<void(TUIFicha&)> acao)
    {
        // The action must be queued before janela.Editar runs, as that call consumes it. `acao` is
        // captured by copy and the dialog by reference, which holds because the caller's dialog
        // outlives the call. The value returned is the dialog's own result: accepted gives true,
        // anything closed by Cancel gives false.
        Dialogos::EnfileirarAcao([&janela, acao](QWidget*) {
            janela.show();
            acao(janela);
            return janela.result();
        });
        return janela.Editar(m_ficha);
    }

    TFicha m_ficha;
};

// Opens the form in each mode and compares label, inputs and buttons. The mode that only shows the
// record also hides the save button and renames "&Cancelar" to "&Fechar".
TEST_F(TesteUICadastro, ModoDefineRotuloEntradasEBotoes)
{
    struct {
        EnAcao::Valores acao;
        const char* rotulo;
        bool editavel;
    } casos[] = {
        {EnAcao::Inclusao, "Inclusão", true},
        {EnAcao::Alteracao, "Alteração", true},
        {EnAcao::Visualizacao, "Visualização", false},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.rotulo);
        TUIFicha janela(caso.acao);
        EXPECT_FALSE(Editar(janela, [&caso](TUIFicha& j) {
            EXPECT_EQ(Controle<QLabel>(&j, "LblAcao")->text(), QString::fromUtf8(caso.rotulo));
            EXPECT_EQ(j.Nome->text(), QStringLiteral("ANA")) << "the entity is shown";
            for (const char* entrada : {"EdtNome", "ChkAtiva", "SpnIdade", "BtnFilho", "BtnFalhar", "BtnSalvar"})
                EXPECT_EQ(Controle<QWidget>(&j, entrada)->isEnabled(), caso.editavel) << entrada;
            EXPECT_EQ(Controle<QWidget>(&j, "BtnSalvar")->isVisible(), caso.editavel);
            auto* cancelar = Controle<QPushButton>(&j, "BtnCancelar");
            EXPECT_EQ(cancelar->text(), caso.editavel ? QStringLiteral("&Cancelar") : QStringLiteral("&Fechar"));
            // What is only looked at stays usable: the list, the pages, the close button.
            EXPECT_TRUE(cancelar->isEnabled());
            // In Qt a child of a disabled widget counts as disabled too, so this holds only if the
            // inputs are disabled one by one and the page around the list is left enabled.
            EXPECT_TRUE(j.Historico->isEnabled());
            EXPECT_TRUE(j.Abas->tabBar()->isEnabled());
            cancelar->click();
        }));
    }
}

// Each case breaks exactly one step: a blank name with a valid age of 40, then a valid name with
// age -1, so the first step passes and the second is the one that stops the save.
TEST_F(TesteUICadastro, PassoQueFalhaMostraAbrePaginaEFoca)
{
    struct {
        const char* nome;
        int idade;
        const char* mensagem;
        const char* pagina;
        const char* controle;
    } casos[] = {
        {"  ", 40, "O preenchimento do campo 'Nome' é obrigatório.", "TabGeral", "EdtNome"},
        {"BIA", -1, "A idade não pode ser negativa.", "TabOutros", "SpnIdade"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.controle);
        // Shown messages accumulate, and the check below expects exactly one, so the list is
        // emptied for each case.
        Dialogos::LimparExibidos();
        TUIFicha janela(EnAcao::Alteracao);
        EXPECT_FALSE(Editar(janela, [&caso](TUIFicha& j) {
            j.Nome->setText(QString::fromUtf8(caso.nome));
            j.Idade->setValue(caso.idade);
            // Start from the other page than the failing control's.
            j.Abas->setCurrentIndex(QLatin1String(caso.pagina) == QLatin1String("TabGeral") ? 1 : 0);
            Clicar(&j, "BtnSalvar");
            EXPECT_EQ(Mensagens(), QStringList{QString::fromUtf8(caso.mensagem)});
            EXPECT_EQ(j.Abas->currentWidget()->objectName(), QLatin1String(caso.pagina));
            // Asks the dialog for its focus widget, not the application: this answer does not
            // depend on the window being active.
            EXPECT_EQ(j.focusWidget(), Controle<QWidget>(&j, caso.controle));
            EXPECT_TRUE(j.isVisible()) << "a refused save keeps the dialog open";
            Clicar(&j, "BtnCancelar");
        }));
    }
}

// Four dialogs run over the same entity. The first three must leave ANA in place, which the last
// one relies on when it checks the name before the confirmation.
TEST_F(TesteUICadastro, CancelarNaoMudaEntidadeSalvarDevolveCopia)
{
    {
        TUIFicha janela(EnAcao::Alteracao);
        EXPECT_FALSE(Editar(janela, [](TUIFicha& j) {
            j.Nome->setText(QStringLiteral("BEATRIZ"));
            j.Idade->setValue(41);
            j.Ativa->setChecked(true);
            Clicar(&j, "BtnCancelar");
        }));
        EXPECT_EQ(m_ficha.Nome(), QStringLiteral("ANA"));
        EXPECT_EQ(m_ficha.Idade(), 30);
        EXPECT_FALSE(m_ficha.Ativa());
    }
    {
        // A save that fails shows the error and closes cancelled: nothing is handed back.
        TUIFicha janela(EnAcao::Alteracao);
        janela.Falha = QStringLiteral("disco cheio");
        EXPECT_FALSE(Editar(janela, [](TUIFicha& j) {
            j.Nome->setText(QStringLiteral("BEATRIZ"));
            Clicar(&j, "BtnSalvar");
        }));
        // Nothing was cleared since the first dialog, so a single message here also shows that
        // cancelling changed inputs with the button displayed none.
        EXPECT_EQ(Mensagens(), ErroInesperado("salvar a ficha", "disco cheio"));
        EXPECT_EQ(m_ficha.Nome(), QStringLiteral("ANA"));
    }
    {
        // A row another workstation holds is no unexpected error: its own words.
        Dialogos::LimparExibidos();
        TUIFicha janela(EnAcao::Alteracao);
        janela.EmUso = true;
        EXPECT_FALSE(Editar(janela, [](TUIFicha& j) {
            j.Nome->setText(QStringLiteral("BEATRIZ"));
            Clicar(&j, "BtnSalvar");
        }));
        EXPECT_EQ(Mensagens(),
                  QStringList{QStringLiteral("Este registro está sendo alterado por outro usuário neste momento.")});
        EXPECT_EQ(m_ficha.Nome(), QStringLiteral("ANA"));
    }
    TUIFicha janela(EnAcao::Alteracao);
    EXPECT_TRUE(Editar(janela, [](TUIFicha& j) {
        j.Nome->setText(QStringLiteral(" BEATRIZ "));
        j.Idade->setValue(41);
        j.Ativa->setChecked(true);
        Clicar(&j, "BtnSalvar");
    }));
    // Persistir noted this while the form already held BEATRIZ, so the edits were in a separate
    // copy at that point.
    EXPECT_EQ(janela.OriginalAoSalvar, QStringLiteral("ANA")) << "the caller's entity waits for the confirmation";
    EXPECT_EQ(m_ficha.Nome(), QStringLiteral("BEATRIZ"));
    EXPECT_EQ(m_ficha.Idade(), 41);
    EXPECT_TRUE(m_ficha.Ativa());
}

// BEATRIZ is saved and the form cleared, the empty name is refused, then CARLA is saved. Editar
// still answers false, because the dialog is finally closed with Cancel.
TEST_F(TesteUICadastro, InclusaoSeguidaSalvaSemFecharEValidaDeNovo)
{
    TUIFicha janela(EnAcao::Inclusao);
    janela.Seguir = true;
    EXPECT_FALSE(Editar(janela, [](TUIFicha& j) {
        j.Nome->setText(QStringLiteral("BEATRIZ"));
        Clicar(&j, "BtnSalvar");
        EXPECT_TRUE(j.isVisible()) << "saved and open for the next one";
        EXPECT_EQ(j.Nome->text(), QString());
        EXPECT_EQ(j.Acao(), EnAcao::Alteracao);
        EXPECT_EQ(Controle<QLabel>(&j, "LblAcao")->text(), EnAcao::ToStr(EnAcao::Alteracao));
        Clicar(&j, "BtnSalvar");
        EXPECT_EQ(Mensagens(), QStringList{MensagemCampoObrigatorio(QStringLiteral("Nome"))});
        j.Nome->setText(QStringLiteral("CARLA"));
        Clicar(&j, "BtnSalvar");
        Clicar(&j, "BtnCancelar");
    })) << "Cancel closes it";
    // Three clicks on save but two calls to Persistir: the one with the empty name stopped at
    // validation.
    EXPECT_EQ(janela.Salvos, 2);
}

// Salvando answers true only while a save runs, a failed one included.
TEST_F(TesteUICadastro, SalvandoSoEnquantoOSalvarCorre)
{
    // The failing save closes the dialog, but `janela` lives on the stack, so its flags can still
    // be read after the click.
    TUIFicha janela(EnAcao::Alteracao);
    janela.Falha = QStringLiteral("disco cheio");
    EXPECT_FALSE(Editar(janela, [](TUIFicha& j) {
        EXPECT_FALSE(j.Salvando());
        Clicar(&j, "BtnSalvar");
        EXPECT_TRUE(j.SalvandoAoPersistir);
        EXPECT_FALSE(j.Salvando());
    }));
}

TEST_F(TesteUICadastro, ExcecaoNoSlotMostraErroInesperadoEJanelaSegue)
{
    TUIFicha janela(EnAcao::Alteracao);
    // The ASSERT lines inside this lambda leave only the lambda when they fail. The dialog is then
    // not accepted, so this outer check fails as well.
    EXPECT_TRUE(Editar(janela, [](TUIFicha& j) {
        Clicar(&j, "BtnFalhar");
        EXPECT_EQ(Mensagens(), ErroInesperado("calcular a idade", "divisão por zero"));
        EXPECT_TRUE(j.isVisible());
        // A refusal the dialog declared: a warning on its control, the dialog stays open.
        Dialogos::LimparExibidos();
        j.RecusarIdade = true;
        // Starts on the page without the age, so the refusal has to switch pages to reach its
        // control. The next refusal starts from there and has to switch back.
        j.Abas->setCurrentIndex(0);
        Clicar(&j, "BtnSalvar");
        EXPECT_EQ(Mensagens(), QStringList{QStringLiteral("A idade informada não é aceita.")});
        EXPECT_EQ(j.Abas->currentWidget(), j.Outros);
        EXPECT_EQ(j.focusWidget(), j.Idade);
        ASSERT_TRUE(j.isVisible());
        // One declared with the dialog's own words: those are shown instead.
        Dialogos::LimparExibidos();
        j.RecusarIdade = false;
        j.RecusarNome = true;
        Clicar(&j, "BtnSalvar");
        EXPECT_EQ(Mensagens(), QStringList{QStringLiteral("O nome informado não é aceito.")});
        EXPECT_EQ(j.Abas->currentWidget(), j.Geral);
        EXPECT_EQ(j.focusWidget(), j.Nome);
        ASSERT_TRUE(j.isVisible());
        // Still usable: the next save goes through.
        j.RecusarNome = false;
        j.Nome->setText(QStringLiteral("CARLA"));
        Clicar(&j, "BtnSalvar");
    }));
    EXPECT_EQ(m_ficha.Nome(), QStringLiteral("CARLA"));
}

// Opening the child hides and shows this dialog again and sends it an activation. None of that may
// initialise it a second time or reload the controls over "DIGITADO".
TEST_F(TesteUICadastro, InicializaUmaVezMesmoDepoisDeJanelaFilha)
{
    TUIFicha janela(EnAcao::Alteracao);
    EXPECT_TRUE(Editar(janela, [](TUIFicha& j) {
        j.Nome->setText(QStringLiteral("DIGITADO"));
        Clicar(&j, "BtnFilho");
        QApplication::processEvents();
        EXPECT_TRUE(j.isVisible());
        EXPECT_EQ(j.Inicializacoes, 1);
        EXPECT_EQ(j.Exibicoes, 1);
        EXPECT_EQ(j.Nome->text(), QStringLiteral("DIGITADO")) << "typed input is never reloaded";
        Clicar(&j, "BtnSalvar");
    }));
    EXPECT_EQ(m_ficha.Nome(), QStringLiteral("DIGITADO"));

    // Shown without Executar, the first show initialises it, once.
    TUIFicha mostrada(EnAcao::Inclusao);
    mostrada.show();
    mostrada.hide();
    mostrada.show();
    EXPECT_EQ(mostrada.Inicializacoes, 1);
    EXPECT_EQ(Controle<QLabel>(&mostrada, "LblAcao")->text(), QStringLiteral("Inclusão"));
}

// Checks when AbrirRepetindo opens again: only an inclusion repeats, only after a confirmation,
// and not when the flag to close windows is set.
TEST_F(TesteUICadastro, InclusoesRepetemAteCancelarOuFecharJanelas)
{
    struct {
        EnAcao::Valores acao;
        bool fecharJanelas;
        int confirmadas;  // before the one that is cancelled
        int aberturas;
        bool resultado;
    } casos[] = {
        {EnAcao::Inclusao, false, 2, 3, true},
        {EnAcao::Inclusao, true, 2, 1, true},
        {EnAcao::Inclusao, false, 0, 1, false},
        {EnAcao::Alteracao, false, 2, 1, true},
    };
    for (const auto& caso : casos) {
        int aberturas = 0;
        const bool resultado = TUICadastro::AbrirRepetindo(caso.acao, caso.fecharJanelas, [&] {
            // Answers "confirmed" for the first `confirmadas` openings. With 2, it returns true,
            // true, false: three openings, and the overall result is still true because something
            // was confirmed.
            return ++aberturas <= caso.confirmadas;
        });
        EXPECT_EQ(aberturas, caso.aberturas);
        EXPECT_EQ(resultado, caso.resultado);
    }
}

// Escape and the close box ask before what the inputs hold differs from what
// was shown is thrown away: Yes saves it, No leaves, Cancel stays with it.
// Only looking asks nothing, nor does a text typed and erased again, nor
// "Cancelar", which says what it does.
TEST_F(TesteUICadastro, EscEFecharPerguntamAntesDeDescartarODigitado)
{
    const QStringList pergunta{QStringLiteral("Deseja salvar as alterações antes de fechar o cadastro?")};
    enum EnSaida { Esc, Fechar, Cancelar };
    const struct {
        const char* Nome;
        std::function<void(TUIFicha&)> Fazer;
        EnSaida Saida;
        int Resposta;  // 0: none queued
        bool Pergunta;
        bool Aberta;
        const char* Salvo;  // the name handed back; null: nothing
    } casos[] = {
        {"looking, Esc",
         [](TUIFicha& j) {
             // Changes the page and the selected row with real mouse and key events. Neither
             // belongs to the record, so leaving afterwards must not ask.
             QTest::mouseClick(j.Abas->tabBar(), Qt::LeftButton, {}, j.Abas->tabBar()->tabRect(1).center());
             QTest::mouseClick(j.Historico->viewport(), Qt::LeftButton, {},
                               j.Historico->visualItemRect(j.Historico->item(1)).center());
             QTest::keyClick(j.Historico, Qt::Key_Up);
         },
         Esc, 0, false, false, nullptr},
        {"typed and erased, Esc",
         [](TUIFicha& j) {
             // The name goes from ANA to ANAX and back to ANA. A check that merely noted that a
             // key was typed would ask here; comparing the contents does not.
             QTest::keyClick(j.Nome, Qt::Key_End);
             Teclar(j.Nome, QStringLiteral("X"));
             QTest::keyClick(j.Nome, Qt::Key_Backspace);
         },
         Esc, 0, false, false, nullptr},
        {"typed, Esc, Cancel", [](TUIFicha& j) { Teclar(j.Nome, QStringLiteral("X")); }, Esc, Dialogos::BotaoCancelar,
         true, true, nullptr},
        {"typed, Esc, No", [](TUIFicha& j) { Teclar(j.Nome, QStringLiteral("X")); }, Esc, Dialogos::BotaoNao, true,
         false, nullptr},
        {"typed, Esc, Yes", [](TUIFicha& j) { Teclar(j.Nome, QStringLiteral("X")); }, Esc, Dialogos::BotaoSim, true,
         false, "ANAX"},
        {"age stepped, close box, No", [](TUIFicha& j) { QTest::keyClick(j.Idade, Qt::Key_Up); }, Fechar,
         Dialogos::BotaoNao, true, false, nullptr},
        {"flag ticked, close box, Cancel", [](TUIFicha& j) { QTest::mouseClick(j.Ativa, Qt::LeftButton, {}, QPoint(6, j.Ativa->height() / 2)); }, Fechar,
         Dialogos::BotaoCancelar, true, true, nullptr},
        {"typed, Cancelar", [](TUIFicha& j) { Teclar(j.Nome, QStringLiteral("X")); }, Cancelar, 0, false, false,
         nullptr},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        Dialogos::LimparExibidos();
        // The "Yes" case leaves ANAX in the shared entity, so the name is put back before each
        // case.
        m_ficha.SetNome(QStringLiteral("ANA"));
        TUIFicha janela(EnAcao::Alteracao);
        bool aberta = false;
        const bool salvo = Editar(janela, [&caso, &aberta](TUIFicha& j) {
            // QApplication::focusWidget answers null while no window is active, and the Esc key
            // below is sent to the widget it returns.
            QApplication::setActiveWindow(&j);
            j.Nome->setFocus();
            caso.Fazer(j);
            // The answer has to be waiting before the exit is tried, since the question is asked
            // and answered inside that same call.
            if (caso.Resposta)
                Dialogos::EnfileirarResposta(caso.Resposta);
            if (caso.Saida == Esc)
                QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &j, Qt::Key_Escape);
            else if (caso.Saida == Fechar)
                j.close();
            else
                Clicar(&j, "BtnCancelar");
            // Read before the cleanup: a dialog that stayed open is then closed with Cancelar,
            // which does not ask, so the list of messages is not disturbed.
            aberta = j.isVisible();
            if (aberta)
                Clicar(&j, "BtnCancelar");
        });
        EXPECT_EQ(Mensagens(), caso.Pergunta ? pergunta : QStringList());
        EXPECT_EQ(aberta, caso.Aberta);
        EXPECT_EQ(salvo, caso.Salvo != nullptr);
        EXPECT_EQ(m_ficha.Nome(), caso.Salvo ? QString::fromUtf8(caso.Salvo) : QStringLiteral("ANA"));
        // An answer left in the queue means the question did not appear. The queue is emptied
        // afterwards so that a failing case does not feed its answer to the next one.
        EXPECT_EQ(Dialogos::RespostasPendentes(), 0) << "a question answered that never came";
        Dialogos::LimparRespostas();
    }
}

}  // namespace

// The wizard on the offscreen platform: the checks of its first page, the
// option rules, and that nothing closes it while the closing runs.
#include "SuporteFinalizacao.h"

#include "ClsTransacaoLogica.h"
#include "UntLGCalendarios.h"
#include "UntLGCursos.h"
#include "UntUIFinalizacaoAnoLetivo.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

class JanelaFinalizacao : public TesteFinalizacao {
protected:
    void SetUp() override
    {
        TesteFinalizacao::SetUp();
        m_curso = (*m_cursos)->RecuperarCurso(1, false);
        m_janela = std::make_unique<TUIFinalizacaoAnoLetivo>(m_finalizacao, *m_curso);
    }
    void TearDown() override
    {
        m_janela.reset();
        m_finalizacaoDono.reset();
        m_curso.reset();
        m_cursos.reset();
        TesteFinalizacao::TearDown();
    }
    std::unique_ptr<TCalendario> Calendario(int codigo)
    {
        TUsoLogica<TLGCalendarios> calendarios;
        return calendarios->RecuperarCalendarioCompleto(codigo);
    }
    template <class T> T* C(const char* nome) { return Controle<T>(m_janela.get(), nome); }
    QWidget* Pagina() { return C<QTabWidget>("PgcFinalizacao")->currentWidget(); }

    std::unique_ptr<TUsoLogica<TLGCursos>> m_cursos = std::make_unique<TUsoLogica<TLGCursos>>();
    std::unique_ptr<TCurso> m_curso;
    std::unique_ptr<TLGFinalizacaoAnoLetivo> m_finalizacaoDono = std::make_unique<TLGFinalizacaoAnoLetivo>();
    TLGFinalizacaoAnoLetivo& m_finalizacao = *m_finalizacaoDono;
    std::unique_ptr<TUIFinalizacaoAnoLetivo> m_janela;
};

TEST_F(JanelaFinalizacao, ChecagensDaPrimeiraPagina)
{
    // The question's line break is shown as a new line.
    static const char* const kAntesDoInicio =
        "A data da matrícula '10/01/2027' é menor que a data de início '01/02/2027' do próximo calendário.\n"
        "Tem certeza que deseja finalizar o ano letivo com a data informada?";
    // A calendar that cannot follow the current one is refused as it is
    // chosen: the box comes at once, the calendar is not kept and there is
    // nothing to advance to.
    static const char* const kSemCalendario = "";
    const struct {
        const char* caso;
        std::function<void(TCalendario&)> calendario;
        const char* data;  // typed after the calendar; null keeps the default
        int resposta;      // to a question, when one comes
        const char* mensagem;  // the box shown, if any
        bool passa;
        const char* recusa = nullptr;  // the box shown as the calendar is chosen
        int codigo = 2;                // the calendar chosen
    } casos[] = {
        {"ano que não é número", [](TCalendario& c) { c.SetAnoLetivo(QStringLiteral("20X7")); }, nullptr, 0,
         kSemCalendario, false, "O ano letivo '20X7' do calendário próximo não é um número."},
        {"ano anterior", [](TCalendario& c) { c.SetAnoLetivo(QStringLiteral("2025")); }, nullptr, 0, kSemCalendario,
         false,
         "O ano letivo '2025' do próximo calendário não pode ser menor que o ano letivo '2026' do calendário atual."},
        {"início antes do término do atual", [](TCalendario& c) { c.SetInicio(TData::DeQDate(QDate(2026, 12, 1))); },
         nullptr, 0, kSemCalendario, false,
         "A data de início '01/12/2026' do próximo calendário não pode ser menor que a data de término "
         "'15/12/2026' do calendário atual."},
        // The course's own calendar, and the same without its dates.
        {"o calendário atual", {}, nullptr, 0, kSemCalendario, false,
         "A data de início '02/02/2026' do próximo calendário não pode ser menor que a data de término "
         "'15/12/2026' do calendário atual.", 1},
        {"o calendário atual sem datas", [](TCalendario& c) { c.SetInicio(TData()); }, nullptr, 0, kSemCalendario,
         false, "O calendário 'CALENDÁRIO 2026' é o calendário atual do curso e não pode ser o próximo calendário.", 1},
        {"data em branco", {}, "", 0, "O preenchimento do campo 'Data da matrícula' é obrigatório.", false},
        {"data inválida", {}, "31/02/2027", 0, "A Data da matrícula informada é inválida ou foi digitada incorretamente.",
         false},
        {"data depois do término", {}, "20/12/2027", 0,
         "A data da matrícula '20/12/2027' não pode ser maior que a data de término '14/12/2027' do próximo "
         "calendário.", false},
        {"data antes do início, não", {}, "10/01/2027", Dialogos::BotaoNao, kAntesDoInicio, false},
        // The same year, starting on the current calendar's last day, with
        // the enrolment on the next calendar's last day: no box.
        {"limites aceitos",
         [](TCalendario& c) {
             c.SetAnoLetivo(QStringLiteral("2026"));
             c.SetInicio(TData::DeQDate(QDate(2026, 12, 15)));
         },
         "14/12/2027", 0, "", true},
        {"data antes do início, sim", {}, "10/01/2027", Dialogos::BotaoSim, kAntesDoInicio, true},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.caso);
        m_janela = std::make_unique<TUIFinalizacaoAnoLetivo>(m_finalizacao, *m_curso);
        auto calendario = Calendario(caso.codigo);
        if (caso.calendario)
            caso.calendario(*calendario);
        Dialogos::LimparExibidos();
        m_janela->DefinirProximoCalendario(std::move(calendario));
        EXPECT_EQ(Mensagens(), caso.recusa ? QStringList(QString::fromUtf8(caso.recusa)) : QStringList());
        EXPECT_EQ(m_janela->ProximoCalendario() != nullptr, caso.recusa == nullptr);
        EXPECT_EQ(C<QPushButton>("BtnAvancar")->isEnabled(), caso.recusa == nullptr);
        if (caso.recusa)
            EXPECT_EQ(C<QLineEdit>("EdtProximoCalendario")->text(),
                      QStringLiteral("(SELECIONE UM CALENDÁRIO ESCOLAR CLICANDO NO BOTÃO AO LADO)"));
        if (caso.data)
            C<QLineEdit>("MskDataRematricula")->setText(QString::fromUtf8(caso.data));
        if (caso.resposta)
            Dialogos::EnfileirarResposta(caso.resposta);
        Dialogos::LimparExibidos();
        C<QPushButton>("BtnAvancar")->click();
        const QString mensagem = QString::fromUtf8(caso.mensagem);
        EXPECT_EQ(Mensagens(), mensagem.isEmpty() ? QStringList() : QStringList(mensagem));
        EXPECT_EQ(Pagina()->objectName(), caso.passa ? QStringLiteral("TabFinalizacao") : QStringLiteral("TabInicial"));
        EXPECT_EQ(Dialogos::RespostasPendentes(), 0);
    }
    // The page passed: the step of the calendar names its year, and the
    // button concludes.
    EXPECT_EQ(C<QPushButton>("BtnAvancar")->text(), QStringLiteral("&Concluir"));
}

TEST_F(JanelaFinalizacao, RegrasDasOpcoes)
{
    auto* rematricula = C<QCheckBox>("ChkRematricula");
    auto* cadastrados = C<QCheckBox>("ChkMatriculaCadastrados");
    auto* usarData = C<QCheckBox>("ChkUsarDataPreMatricula");
    auto* data = C<QLineEdit>("MskDataRematricula");
    // At the start: no next calendar, nothing to advance to; the course
    // keeps school records, so they are not offered for deletion.
    EXPECT_FALSE(C<QPushButton>("BtnAvancar")->isEnabled());
    EXPECT_FALSE(C<QCheckBox>("ChkExcluiHistoricos")->isEnabled());
    EXPECT_EQ(C<QLineEdit>("EdtCalendarioAtual")->text(), QStringLiteral("CALENDÁRIO 2026"));
    EXPECT_EQ(C<QLineEdit>("EdtProximoCalendario")->text(),
              QStringLiteral("(SELECIONE UM CALENDÁRIO ESCOLAR CLICANDO NO BOTÃO AO LADO)"));
    EXPECT_TRUE(rematricula->isChecked() && cadastrados->isChecked() && !usarData->isChecked());

    m_janela->DefinirProximoCalendario(Calendario(2));
    EXPECT_TRUE(C<QPushButton>("BtnAvancar")->isEnabled());
    EXPECT_TRUE(data->isEnabled());
    EXPECT_EQ(data->text(), QStringLiteral("01/02/2027"));
    EXPECT_TRUE(C<QLabel>("LblDataRematricula")->font().bold());

    usarData->click();
    EXPECT_FALSE(data->isEnabled());
    EXPECT_FALSE(C<QLabel>("LblDataRematricula")->font().bold());

    rematricula->click();
    EXPECT_FALSE(cadastrados->isEnabled() || cadastrados->isChecked());
    EXPECT_FALSE(usarData->isEnabled() || usarData->isChecked());
    EXPECT_FALSE(data->isEnabled());
    EXPECT_EQ(data->text(), QStringLiteral("//"));
}

// While the closing runs, the window's close, Esc and "Cancelar" do
// nothing; at the end only "Fechar" is left.
TEST_F(JanelaFinalizacao, NaoFechaEnquantoAFinalizacaoRoda)
{
    TTransacaoLogica unidade(TLGFinalizacaoAnoLetivo::kTransacao);
    m_janela->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(m_janela.get()));
    m_janela->DefinirProximoCalendario(Calendario(2));
    C<QPushButton>("BtnAvancar")->click();
    ASSERT_EQ(Pagina()->objectName(), QStringLiteral("TabFinalizacao"));

    bool tentou = false;
    const QString pasta = QFileInfo(m_arquivo).absolutePath();
    m_finalizacao.SetCopiaBanco([&](const QString&) {
        tentou = true;
        EXPECT_TRUE(m_janela->Processando());
        EXPECT_FALSE(m_janela->close()) << "the window's close";
        QTest::keyClick(m_janela.get(), Qt::Key_Escape);
        C<QPushButton>("BtnCancelar")->click();
        QApplication::processEvents();
        EXPECT_TRUE(m_janela->isVisible());
        EXPECT_FALSE(C<QPushButton>("BtnCancelar")->isEnabled());
        EXPECT_FALSE(C<QPushButton>("BtnAvancar")->isEnabled());
        EXPECT_EQ(C<QLabel>("LblStatusProcesso")->text(), QStringLiteral("Status do processo: Em andamento..."));
    });
    Dialogos::EnfileirarResposta(Dialogos::BotaoSim);
    C<QPushButton>("BtnAvancar")->click();
    EXPECT_TRUE(tentou);
    EXPECT_EQ(m_janela->result(), int(QDialog::Accepted)) << Mensagens().join(" | ").toStdString();
    EXPECT_FALSE(m_janela->Processando());
    // The end stays on the screen until the secretary closes it, and the
    // closing is kept whichever way the window is closed.
    EXPECT_TRUE(m_janela->isVisible());
    EXPECT_EQ(C<QLabel>("LblStatusProcesso")->text(), QStringLiteral("Status do processo: Concluído."));
    EXPECT_EQ(C<QLabel>("LblResultadoTarefa")->text(), QStringLiteral("O período letivo foi finalizado com sucesso."));
    EXPECT_EQ(C<QPushButton>("BtnCancelar")->text(), QStringLiteral("Fechar"));
    EXPECT_TRUE(C<QPushButton>("BtnCancelar")->isEnabled());
    EXPECT_FALSE(C<QPushButton>("BtnAvancar")->isVisible());
    QTest::keyClick(m_janela.get(), Qt::Key_Escape);
    EXPECT_FALSE(m_janela->isVisible());
    EXPECT_EQ(m_janela->result(), int(QDialog::Accepted));
    m_janela->show();
    C<QPushButton>("BtnCancelar")->click();
    EXPECT_FALSE(m_janela->isVisible());
    EXPECT_EQ(m_janela->result(), int(QDialog::Accepted));
}

// The school query window on the shared framework: its view and order from
// the settings, its actions, filters, search, print, export, column schemes,
// the refresh another workstation's save brings, and the module as the
// dispatcher opens and closes it.
#include "GradeTeste.h"
#include "SuporteEscolas.h"

#include "ClsAbrirDocumento.h"
#include "ClsRegistroModulos.h"
#include "ControleTeste.h"
#include "NxqFiltro.h"
#include "NxqGradeConsulta.h"
#include "NxqUtilsGrade.h"
#include "PastaTeste.h"
#include "UntColunasEscolas.h"
#include "UntDataAccess.h"
#include "UntDatabaseAccess.h"
#include "UntLGConfiguracoes.h"
#include "UntLGControleAcesso.h"
#include "UntModulosEscolas.h"
#include "UntOrigemDados.h"
#include "UntUIConsultaEscolas.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>

using namespace Escolas;

// Sets up three schools whose insertion order differs from their name order, so a test can tell
// the two apart: m_codigos[0] is CENTRO, m_codigos[1] ALFA and m_codigos[2] BETA. By name the grid
// must therefore list indexes 1, 2, 0.
class ConsultaEscolas : public TesteEscolas {
protected:
    void SetUp() override
    {
        // The base fixture goes first, because the schools inserted below need the database and
        // logic it prepares.
        TesteEscolas::SetUp();
        RegistroConsultas::Registrar(DeclaracaoConsultaEscolas());
        m_pasta = std::make_unique<TPastaTeste>();
        QDir(m_pasta->Caminho(QString())).mkpath(QStringLiteral("temp"));
        TLGConfiguracoes::Criar();
        for (const char* nome : {"CENTRO", "ALFA", "BETA"})
            m_codigos.append(Incluir(QString::fromUtf8(nome)));
        Acesso::LogarAdministrador();
    }
    void TearDown() override
    {
        // The logic is freed before the settings and the folder. The posted deletions are then
        // delivered by hand, since no event loop runs here to carry out a deleteLater().
        TLGEscolas::Liberar();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        RegistroModulos::Limpar();
        TLGConfiguracoes::Liberar();
        m_pasta.reset();
        TesteEscolas::TearDown();
    }
    // Opens the window through the logic, as the program does, and hands back a borrowed pointer.
    // It is valid until the window closes or the logic is freed, so the tests that do either must
    // not use it afterwards. The cast relies on the logic's query window being of this type.
    TUIConsultaEscolas* Abrir()
    {
        Logica().ExibirConsulta();
        auto* janela = static_cast<TUIConsultaEscolas*>(Logica().JanelaConsulta());
        janela->resize(1200, 600);
        return janela;
    }
    static QList<int> Codigos(TUIConsulta* janela)
    {
        return ::Codigos(janela->Grade(), QStringLiteral("CODIGOESCOLA"));
    }
    static void IrPara(TUIConsulta* janela, int codigo)
    {
        ::IrPara(janela->Grade(), QStringLiteral("CODIGOESCOLA"), codigo);
    }
    std::unique_ptr<TPastaTeste> m_pasta;
    QList<int> m_codigos;
};

TEST_F(ConsultaEscolas, OrdemDasConfiguracoesEAs24ColunasDaVisao)
{
    // Each case pairs a configured column title and direction with the ORDER BY text it must give.
    // The last one has an unknown title and an unknown direction, and falls back to the code,
    // descending.
    const struct {
        const char* campo;
        const char* ordem;
        const char* esperado;
    } casos[] = {
        {"Código", "Crescente", "CODIGOESCOLA ASC"},
        {"Código", "Decrescente", "CODIGOESCOLA DESC"},
        {"Nome", "Crescente", "NOME ASC"},
        {"Coluna que não existe", "qualquer", "CODIGOESCOLA DESC"},
    };
    for (const auto& c : casos) {
        TLGConfiguracoes::Instancia()->SetCampoModulo(QStringLiteral("Escolas"), U8(c.campo));
        TLGConfiguracoes::Instancia()->SetOrdemModulo(QStringLiteral("Escolas"), U8(c.ordem));
        TUIConsultaEscolas* janela = Abrir();
        EXPECT_EQ(Logica().Dados().OrigemDados(0)->Ordenacao().Texto(), QString::fromUtf8(c.esperado)) << c.campo;
        EXPECT_EQ(Logica().Dados().OrigemDados(0)->Nome(), QStringLiteral("ESCOLAS"));
        janela->close();
        // Closing only schedules the deletion. Delivering it here makes the window, and the logic
        // with it, disappear before the singleton is checked.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(TLGEscolas::Instancia(), nullptr) << "closing the window frees the logic";
        // The fixture's logic went with the window, so the next round needs a new one before
        // Abrir() can be called.
        m_logica = TLGEscolas::Criar();
    }
    TLGConfiguracoes::Instancia()->SetCampoModulo(QStringLiteral("Escolas"), U8("Nome"));
    TLGConfiguracoes::Instancia()->SetOrdemModulo(QStringLiteral("Escolas"), U8("Crescente"));
    TUIConsultaEscolas* janela = Abrir();
    EXPECT_EQ(janela->objectName(), QStringLiteral("TUIConsultaEscolas"));
    EXPECT_EQ(janela->CboVisoes()->currentText(), U8("PADRÃO"));
    TGradeConsulta* grade = janela->Grade();
    EXPECT_EQ(grade->objectName(), QStringLiteral("DbgConsultaEscolas"));
    // This has to stop the test when it fails, because column 23 is read by index just below.
    ASSERT_EQ(grade->QuantidadeColunas(), 24);
    EXPECT_EQ(grade->Coluna(0).Modelo.Titulo, U8("Código"));
    EXPECT_EQ(grade->Coluna(23).Modelo.Titulo, U8("CPF diretor/responsável"));
    EXPECT_EQ(Codigos(janela), (QList<int>{m_codigos[1], m_codigos[2], m_codigos[0]})) << "ALFA, BETA, CENTRO";
}

TEST_F(ConsultaEscolas, AcoesAbremOCadastroEExcluirPerguntaComONome)
{
    // The replacement form returns false, as a cancelled one would, and each opening is recorded
    // as "action:code". Including gives "1:0", as there is no code yet; altering gives 2 and
    // viewing gives 4, each with the current school's code. The double click must give the same
    // entry as altering.
    const auto aberturas = UsarCadastro([](TEscola&, EnAcao::Valores) { return false; });
    TUIConsultaEscolas* janela = Abrir();
    IrPara(janela, m_codigos[0]);
    Controle<QAction>(janela, "ActIncluir")->trigger();
    Controle<QAction>(janela, "ActAlterar")->trigger();
    Controle<QAction>(janela, "ActVisualizar")->trigger();
    emit janela->Grade()->doubleClicked(janela->Grade()->currentIndex());
    const QString c = QString::number(m_codigos[0]);
    EXPECT_EQ(*aberturas, (QStringList{"1:0", "2:" + c, "4:" + c, "2:" + c}));

    // Earlier dialogs are dropped so that index 0 below is the deletion question.
    Dialogos::LimparExibidos();
    // The answer is queued before the trigger, because the question is asked and answered inside
    // that call.
    Dialogos::EnfileirarResposta(Dialogos::BotaoNao);
    Controle<QAction>(janela, "ActExcluir")->trigger();
    ASSERT_EQ(Dialogos::Exibidos().size(), 1);
    EXPECT_EQ(Dialogos::Exibidos()[0].Texto, U8("Tem certeza que deseja excluir a escola 'CENTRO'?"));
    EXPECT_EQ(Dialogos::Exibidos()[0].Padrao, Dialogos::BotaoNao);
    EXPECT_EQ(Codigos(janela).size(), 3) << "No changes nothing";

    Dialogos::EnfileirarResposta(Dialogos::BotaoSim);
    Controle<QAction>(janela, "ActExcluir")->trigger();
    EXPECT_FALSE(Codigos(janela).contains(m_codigos[0])) << "deleted and the grid refreshed";
    EXPECT_EQ(BancoTeste::ValorConfirmado(m_arquivo, QStringLiteral("SELECT COUNT(*) FROM TABESCOLA")).toInt(), 2);
}

TEST_F(ConsultaEscolas, PermissoesDoModuloLigamAsAcoes)
{
    // SetUp() logged in the administrator. That session is discarded so that the restricted
    // account decides what the window enables.
    TLGControleAcesso::Destruir();
    Acesso::CriarConta("CONSULTA", "SENHA",
                       Acesso::CriarPerfil("SO CONSULTA", {{"Escolas", "Visualizar"}, {"Escolas", "Imprimir"}}));
    ASSERT_NE(Acesso::Logar("CONSULTA", "SENHA"), nullptr);
    TUIConsultaEscolas* janela = Abrir();
    for (const char* acao : {"ActIncluir", "ActAlterar", "ActExcluir", "ActExibir", "ActFiltros", "ActFerramentas"})
        EXPECT_FALSE(Controle<QAction>(janela, acao)->isEnabled()) << acao;
    for (const char* acao : {"ActVisualizar", "ActImprimir"})
        EXPECT_TRUE(Controle<QAction>(janela, acao)->isEnabled()) << acao;
    const auto aberturas = UsarCadastro([](TEscola&, EnAcao::Valores) { return false; });
    Controle<QAction>(janela, "ActAlterar")->trigger();
    // The signal is emitted straight from the grid and so does not pass through a disabled button.
    // The empty record shows that a double click respects the missing permission too.
    emit janela->Grade()->doubleClicked(janela->Grade()->currentIndex());
    EXPECT_TRUE(aberturas->isEmpty());
}

TEST_F(ConsultaEscolas, FiltroImpressaoExportacaoEEsquemaDeColunas)
{
    // The opener installed next writes to this local list by reference, so Restaurar() has to take
    // it out again before the list goes away.
    QList<QUrl> abertos;
    AbridorDocumentos::Definir([&](const QUrl& url) {
        abertos << url;
        return true;
    });
    TUIConsultaEscolas* janela = Abrir();
    TGradeConsulta* grade = janela->Grade();
    auto filtro = std::make_unique<TFiltro>();
    filtro->SetAtivo(true);
    filtro->SetNomeColuna(QStringLiteral("Nome"));
    filtro->SetCampoBD(QStringLiteral("NOME"));
    filtro->SetTipoDados(Filtros::kTexto);
    filtro->SetOperador(Filtros::Igual);
    filtro->SetValor(QStringLiteral("BETA"));
    // The window's filter list takes ownership, and filtro is null from here on. The grid shows
    // the effect after AtualizarFiltros().
    janela->Filtros()->AdicionaFiltro(std::move(filtro));
    janela->AtualizarFiltros();
    EXPECT_EQ(Codigos(janela), QList<int>{m_codigos[2]});
    EXPECT_TRUE(Controle<QAction>(janela, "ActFiltros")->isChecked());
    // A save re-runs the grid with its filters.
    ASSERT_TRUE(Logica().PersistirEscola(EnAcao::Alteracao, *Logica().RecuperarEscola(m_codigos[2], true, false, false)));
    EXPECT_EQ(Codigos(janela), QList<int>{m_codigos[2]});

    const QString csv = m_pasta->Caminho(QStringLiteral("escolas.csv"));
    // Runs on the file dialog when the export opens it: it picks the target path and returns
    // Accepted, so no user is needed.
    Dialogos::EnfileirarAcao([&](QWidget* w) {
        qobject_cast<QFileDialog*>(w)->selectFile(csv);
        return int(QDialog::Accepted);
    });
    Controle<QAction>(janela, "ActExportar")->trigger();
    QFile arquivo(csv);
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly));
    // Every line ends in CR LF, so the split leaves an empty piece after the last one. Skipping
    // empty parts keeps the count at two.
    const QStringList linhas = QString::fromLatin1(arquivo.readAll()).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
    ASSERT_EQ(linhas.size(), 2) << "titles and the filtered row";
    EXPECT_TRUE(linhas[1].contains(QStringLiteral("BETA")));

    Controle<QAction>(janela, "ActImprimir")->trigger();
    ASSERT_EQ(abertos.size(), 1);
    QFile pagina(abertos.first().toLocalFile());
    ASSERT_TRUE(pagina.open(QIODevice::ReadOnly));
    const QString html = QString::fromLatin1(pagina.readAll());
    EXPECT_TRUE(html.contains(QStringLiteral("Escolas")));
    EXPECT_TRUE(html.contains(QStringLiteral("BETA")));
    EXPECT_FALSE(html.contains(QStringLiteral("CENTRO")));
    AbridorDocumentos::Restaurar();

    // A hidden column stays hidden for the view once the window closes.
    grade->SetColunaVisivel(grade->Modelo()->ColunaPorTitulo(QStringLiteral("Complemento")), false);
    // Closing stores the column state. After the deletion on the next line, both janela and grade
    // dangle, which is why the window is opened again under another name.
    janela->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const QString secao = ColunasVisiveis::Secao(QStringLiteral("Escolas"), U8("PADRÃO"));
    EXPECT_EQ(secao, U8("ESCOLAS PADRÃO"));
    // One letter per column in grid order, T for visible and F for hidden. The F in fifth place is
    // Complemento, at index 4 counting from zero.
    EXPECT_EQ(ColunasVisiveis::Ler(secao), QStringLiteral("TTTTFTTTTTTTTTTTTTTTTTTT"));
    m_logica = TLGEscolas::Criar();
    TUIConsultaEscolas* reaberta = Abrir();
    EXPECT_FALSE(reaberta->Grade()->isColumnHidden(0));
    EXPECT_TRUE(reaberta->Grade()->isColumnHidden(reaberta->Grade()->Modelo()->ColunaPorTitulo("Complemento")));
}

TEST_F(ConsultaEscolas, LocalizarMoveALinhaEOMenuDoTituloOrdena)
{
    TUIConsultaEscolas* janela = Abrir();
    TGradeConsulta* grade = janela->Grade();
    const int nome = grade->Modelo()->ColunaPorTitulo(QStringLiteral("Nome"));
    // The queued action types a value but names no column, so the current column is set to Nome
    // first.
    grade->SetColunaAtual(nome);
    // The dialog ends as Rejected and the row must still have moved: the search acts as the text
    // is set, not when the dialog is accepted.
    Dialogos::EnfileirarAcao([](QWidget* w) {
        Controle<QLineEdit>(w, "EdtValor")->setText(QStringLiteral("BETA"));
        return int(QDialog::Rejected);
    });
    Controle<QAction>(janela, "ActLocalizar")->trigger();
    EXPECT_EQ(grade->Dados()->Campo(QStringLiteral("CODIGOESCOLA")).toInt(), m_codigos[2]);
    EXPECT_EQ(Codigos(janela).size(), 3) << "searching does not filter";

    // The false asks for descending order. The reload must keep the current school by its code,
    // because rows change position when the order does.
    janela->Ordenar(nome, false);
    EXPECT_EQ(Logica().Dados().OrigemDados(0)->Ordenacao().Texto(), QStringLiteral("NOME DESC"));
    EXPECT_EQ(Codigos(janela), (QList<int>{m_codigos[0], m_codigos[2], m_codigos[1]})) << "CENTRO, BETA, ALFA";
    EXPECT_EQ(grade->Dados()->Campo(QStringLiteral("CODIGOESCOLA")).toInt(), m_codigos[2]) << "still on BETA";
}

TEST_F(ConsultaEscolas, GravacaoDeOutraEstacaoAtualizaAGrade)
{
    TUIConsultaEscolas* janela = Abrir();
    IrPara(janela, m_codigos[2]);
    // A second connection plays the other workstation. Its row becomes visible, and a Firebird
    // event is delivered, only once its transaction commits, so nothing can reach the grid before
    // Confirmar().
    TBancoDados outra;
    outra.Conectar(m_arquivo, QStringLiteral("SYSDBA"), QString(), QStringLiteral("WIN1252"));
    outra.ExecutarImediato(QStringLiteral("INSERT INTO TABESCOLA (NOME) VALUES ('AAA OUTRA ESTAÇÃO')"));
    outra.Confirmar();
    // The notice arrives asynchronously, hence the wait: three schools from SetUp() plus this one
    // make four rows.
    ASSERT_TRUE(BancoTeste::EsperarAte([&] { return janela->Grade()->Modelo()->rowCount() == 4; }));
    EXPECT_EQ(janela->Grade()->Dados()->Campo(QStringLiteral("CODIGOESCOLA")).toInt(), m_codigos[2])
        << "the same school stays current";
}

TEST_F(ConsultaEscolas, ModuloAbertoPeloDespachanteEFechadoComAJanela)
{
    // The fixture's own logic is freed so that opening the module has to create one.
    TLGEscolas::Liberar();
    RegistrarModulosEscolas();
    THospedeModulo* hospede = RegistroModulos::Hospede(EnModulos::ModuloEscolas);
    ASSERT_NE(hospede, nullptr);
    hospede->Abrir();
    ASSERT_NE(TLGEscolas::Instancia(), nullptr);
    // A QPointer turns null when the window is destroyed, which a plain pointer could not show.
    QPointer<QWidget> janela = TLGEscolas::Instancia()->JanelaConsulta();
    ASSERT_FALSE(janela.isNull());
    hospede->Abrir();
    EXPECT_EQ(TLGEscolas::Instancia()->JanelaConsulta(), janela.data()) << "opened again: the same window";

    // The argument is a module other than the hosted one, and the schools window must close all
    // the same.
    hospede->Fechar(EnModulos::ModuloCursos);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(janela.isNull());
    EXPECT_EQ(TLGEscolas::Instancia(), nullptr);

    // Without a window the logic alone is freed; freed with its window open,
    // the window goes with it.
    TLGEscolas::Criar();
    hospede->Fechar(EnModulos::ModuloCursos);
    EXPECT_EQ(TLGEscolas::Instancia(), nullptr);
    hospede->Abrir();
    janela = TLGEscolas::Instancia()->JanelaConsulta();
    // No posted events are delivered between this call and the check, so the window must be
    // destroyed at once and not scheduled for later.
    TLGEscolas::Liberar();
    EXPECT_TRUE(janela.isNull());
    // The fixture's pointer was left behind by the frees above, so it gets a live logic again
    // before TearDown().
    m_logica = TLGEscolas::Criar();
}

// The minutes query window on a real database and the offscreen platform:
// the school box and its filter, what each view shows and prints, the
// refusal of a unified print of NOA minutes, the configured order, the
// section of the visible columns and the options of a unified print.
#include "SuporteAtas.h"

#include "ClsConjuntoDados.h"
#include "ClsDocumentoImpresso.h"
#include "NxqGradeConsulta.h"
#include "NxqModeloGrade.h"
#include "NxqUtilsGrade.h"
#include "UntLGConfiguracoes.h"
#include "UntLGControleAcesso.h"
#include "UntLGImpressaoAtas.h"
#include "UntModulosAtas.h"
#include "UntUIConsultaAtas.h"
#include "UntUIOpcoesAtasUnificadas.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {
// Drives the query window as a user would: controls are found by object name, actions are
// triggered, and the result is read back from the grid's data set, the messages shown or a
// recorder of prints. The usual order is to create minutes and settings, open the window, choose a
// view, select a row and trigger an action. The window comes from the minutes logic and is deleted
// through a posted event, so tests that open a second one close the first, flush deferred
// deletions and create the logic again.
class ConsultaAtas : public TesteAtasEdicao {
protected:
    // The pointer belongs to the logic, not to the test, and must not be used once the window is
    // closed and its deletion flushed. The cast relies on the query window being a
    // TUIConsultaAtas.
    TUIConsultaAtas* AbrirConsulta()
    {
        Logica().AbrirConsulta();
        auto* janela = static_cast<TUIConsultaAtas*>(Logica().JanelaConsulta());
        janela->resize(1200, 600);
        return janela;
    }
    static void MudarVisao(TUIConsultaAtas* janela, const QString& visao)
    {
        auto* visoes = Controle<QComboBox>(janela, "CboVisoes");
        visoes->setCurrentIndex(visoes->findText(visao));
        // Qt emits activated only for a choice made by the user, not for setCurrentIndex, so the
        // signal is sent by hand to make the window react.
        emit visoes->activated(visoes->currentIndex());
    }
    // Gives one field of the rows in the data set's order, so a position found in the result can
    // be passed to IrParaLinha. BuscarTodos comes first so that rowCount covers all the rows and
    // not just those loaded so far.
    static QStringList Coluna(TUIConsultaAtas* janela, const char* campo)
    {
        TConjuntoDados* dados = janela->Grade()->Dados();
        dados->BuscarTodos();
        QStringList valores;
        for (int i = 0; i < dados->rowCount(); ++i)
            valores << dados->Valor(i, QLatin1String(campo)).toString();
        return valores;
    }
    static void IrParaLinha(TUIConsultaAtas* janela, int linha)
    {
        janela->Grade()->setCurrentIndex(janela->Grade()->Modelo()->index(linha, 1));
    }
};
}  // namespace

TEST_F(ConsultaAtas, EscolaFiltradaPorParametroEVisaoLimpaOsFiltros)
{
    NovaAta(QStringLiteral("FINALIZADA"), 1);
    TUIConsultaAtas* janela = AbrirConsulta();
    auto* escolas = Controle<QComboBox>(janela, "CboEscolas");
    // isVisibleTo asks whether the control would show if the window did, so the answer does not
    // depend on the window itself being on screen.
    EXPECT_FALSE(escolas->isVisibleTo(janela)) << "one school: nothing to choose";
    EXPECT_FALSE(Controle<QLabel>(janela, "LblEscola")->isVisibleTo(janela));
    janela->close();
    // Deferred deletions need an event loop, which a test body does not run. Sending them here
    // makes sure the first window is gone before a second one is opened.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    TLGAtas::Criar();
    NovaAta(QStringLiteral("FINALIZADA"), 0, QStringLiteral("ESCOLA D'ÁGUA"));
    janela = AbrirConsulta();
    escolas = Controle<QComboBox>(janela, "CboEscolas");
    ASSERT_TRUE(escolas->isVisibleTo(janela));
    EXPECT_EQ(escolas->itemText(0), "TODAS");
    // A name with an apostrophe: the value goes as a parameter.
    escolas->setCurrentIndex(escolas->findText(QStringLiteral("ESCOLA D'ÁGUA")));
    emit escolas->activated(escolas->currentIndex());
    EXPECT_EQ(Coluna(janela, "NOMEESCOLA"), QStringList{"ESCOLA D'ÁGUA"});
    // The school box counts as a filter like those of the columns, so the filter action shows as
    // checked.
    EXPECT_TRUE(Controle<QAction>(janela, "ActFiltros")->isChecked());

    // "Todos os filtros" of the column menu takes the school's along.
    Controle<QAction>(janela, "PmiRemoverTodos")->trigger();
    EXPECT_EQ(escolas->currentText(), "TODAS");
    EXPECT_EQ(Coluna(janela, "NOMEESCOLA").size(), 2);
    // Filters again so that the change of view below has something to clear. Without it the
    // "TODAS" check would pass on a window that was already unfiltered.
    escolas->setCurrentIndex(escolas->findText(QStringLiteral("ESCOLA A")));
    emit escolas->activated(escolas->currentIndex());
    EXPECT_EQ(Coluna(janela, "NOMEESCOLA"), QStringList{"ESCOLA A"});

    MudarVisao(janela, QStringLiteral("PRINCIPAL E NOA"));
    EXPECT_EQ(escolas->currentText(), "TODAS");
    EXPECT_FALSE(janela->Filtros()->PossuiFiltros());
    EXPECT_EQ(Coluna(janela, "NOMEESCOLA").size(), 2);
    // Streams the messages into the failure text, so an error the window reported can be read in
    // the test output.
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(" | ").toStdString();
}

TEST_F(ConsultaAtas, NaoFinalizadasEscondeAlterarEImprimeAPrevia)
{
    NovaAta(QStringLiteral("EM ABERTA"), 1);
    // An open class without minutes is listed too.
    Executar(QStringLiteral("INSERT INTO TABTURMA (CODIGOTURMA, CODIGOESCOLA, CODIGOSERIE, NOME) VALUES (2, 1, 1, '5C')"));
    // Records what is printed in place of real layouts. It is created before the action is
    // triggered and has to live until the last check.
    TImpressaoAtasRegistro registro;
    TUIConsultaAtas* janela = AbrirConsulta();
    EXPECT_TRUE(Controle<QAction>(janela, "ActAlterar")->isVisible());
    MudarVisao(janela, QStringLiteral("NÃO FINALIZADAS"));
    EXPECT_FALSE(Controle<QAction>(janela, "ActAlterar")->isVisible());
    EXPECT_FALSE(Controle<QAction>(janela, "ActVisualizar")->isVisible());
    QStringList turmas = Coluna(janela, "NOMETURMA");
    // The order of the rows is not under test here, so it is taken out of the comparison.
    turmas.sort();
    EXPECT_EQ(turmas, QStringList({"5B", "5C"}));
    // Picks the class without stored minutes, the harder case: what is printed below can only come
    // from the class's live data.
    IrParaLinha(janela, int(Coluna(janela, "NOMETURMA").indexOf(QStringLiteral("5C"))));

    // A double click edits nothing here.
    auto janelas = std::make_shared<TJanelasAtasTeste>();
    int editadas = 0;
    // Counts the openings of the edit window and answers false, as if the user had cancelled, so
    // nothing is changed.
    janelas->Ata = [&](TAta&, EnAcao::Valores) { return ++editadas, false; };
    TLGAtas::SetJanelas(janelas);
    emit janela->Grade()->doubleClicked(janela->Grade()->currentIndex());
    EXPECT_EQ(editadas, 0);

    Controle<QAction>(janela, "ActImprimirAtaIndividual")->trigger();
    ASSERT_EQ(registro.Impressas.size(), 1) << Mensagens().join(" | ").toStdString();
    // The view decides the kind of print: the same action that prints stored minutes elsewhere
    // gives a preview here.
    EXPECT_TRUE(registro.Impressas[0].Previa);
    EXPECT_EQ(registro.Impressas[0].Titulo, U8("PRÉ-VISUALIZAÇÃO DA ATA DOS RESULTADOS FINAIS"));

    MudarVisao(janela, QStringLiteral("PADRÃO"));
    EXPECT_TRUE(Controle<QAction>(janela, "ActAlterar")->isVisible());
    EXPECT_EQ(Coluna(janela, "NOMETURMA"), QStringList{"5B"});
    IrParaLinha(janela, 0);
    emit janela->Grade()->doubleClicked(janela->Grade()->currentIndex());
    // The same hook now fires, which shows that the count of 0 above came from the view and not
    // from a hook that was never connected.
    EXPECT_EQ(editadas, 1);
}

// The view the settings name opens; a name that is no view (or none) leaves
// the box empty and shows the minutes not yet final, without Alterar and
// Visualizar, until a view is chosen.
TEST_F(ConsultaAtas, VisaoConfiguradaQueNaoExisteFicaComoNaoFinalizadas)
{
    NovaAta(QStringLiteral("EM ABERTA"), 1);
    // An open class without minutes: only the view of those not final lists it.
    Executar(QStringLiteral("INSERT INTO TABTURMA (CODIGOTURMA, CODIGOESCOLA, CODIGOSERIE, NOME) VALUES (2, 1, 1, '5C')"));
    // Visao is the number the window reports: 0, 1 and 2 follow the three named views. An unknown
    // or empty name also gives 2, but with nothing selected in the box.
    const struct {
        const char* Configurada;
        const char* Caixa;
        int Visao;
    } casos[] = {
        {"PADRÃO", "PADRÃO", 0},
        {"PRINCIPAL E NOA", "PRINCIPAL E NOA", 1},
        {"NÃO FINALIZADAS", "NÃO FINALIZADAS", 2},
        {"VISÃO QUE NÃO EXISTE", "", 2},
        {"", "", 2},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Configurada);
        // Written before the logic and the window are made, because the window takes its starting
        // view from the setting when it opens.
        TLGConfiguracoes::Criar().SetVisaoModulo(QStringLiteral("Atas"), QString::fromUtf8(caso.Configurada));
        TLGAtas::Criar();
        TUIConsultaAtas* janela = AbrirConsulta();
        auto* visoes = Controle<QComboBox>(janela, "CboVisoes");
        EXPECT_EQ(visoes->currentText(), QString::fromUtf8(caso.Caixa));
        EXPECT_EQ(janela->VisaoAtual(), caso.Visao);
        EXPECT_EQ(Controle<QAction>(janela, "ActAlterar")->isVisible(), caso.Visao != 2);
        EXPECT_EQ(Controle<QAction>(janela, "ActVisualizar")->isVisible(), caso.Visao != 2);
        EXPECT_EQ(Coluna(janela, "NOMETURMA").contains(QStringLiteral("5C")), caso.Visao == 2);
        if (QString::fromUtf8(caso.Caixa).isEmpty()) {
            EXPECT_EQ(visoes->currentIndex(), -1);
            // Choosing a view from the empty box must bring the window back to normal, with its
            // actions visible again.
            MudarVisao(janela, QStringLiteral("PADRÃO"));
            EXPECT_EQ(janela->VisaoAtual(), 0);
            EXPECT_TRUE(Controle<QAction>(janela, "ActAlterar")->isVisible());
        }
        janela->close();
        // Each pass needs a new window to read the next setting, so the old one is really deleted
        // here.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(" | ").toStdString();
}

TEST_F(ConsultaAtas, UnificadaDeAtaNoaERecusada)
{
    const int ata = NovaAta(QStringLiteral("FINALIZADA"), 1);
    // Gives the minutes a NOA row, so the view "PRINCIPAL E NOA" lists the same minutes twice,
    // once for each type.
    NovaLinhaNoa(ata, 1);
    auto janelas = std::make_shared<TJanelasAtasTeste>();
    int opcoes = 0;
    janelas->Opcoes = [&](TAta&, EnModeloAta::Valores, bool) { return ++opcoes, true; };
    TLGAtas::SetJanelas(janelas);
    // Uses a model that has a unified layout, so the refusal below can only be due to the type of
    // the row.
    Executar(QStringLiteral("UPDATE TABCURSO SET MODELOATA = 'FUNDAMENTAL - FOZENDRA'"));
    // Printing a selected row is refused while these fields are empty, so they are filled to leave
    // the type as the one obstacle.
    Executar(QStringLiteral("UPDATE TABATA SET RESPONSAVELATA = 'MARIA', CARGOATA = 'SECRETÁRIA', "
                            "RESPONSAVELESCOLA = 'JOSÉ', CARGOESCOLA = 'DIRETOR'"));
    TUIConsultaAtas* janela = AbrirConsulta();
    MudarVisao(janela, QStringLiteral("PRINCIPAL E NOA"));
    const QStringList tipos = Coluna(janela, "TIPOATA");
    ASSERT_EQ(tipos.size(), 2);
    const int noa = int(tipos.indexOf(QStringLiteral("NOA")));
    ASSERT_GE(noa, 0);
    IrParaLinha(janela, noa);
    Controle<QAction>(janela, "ActImprimirAtasUnificadas")->trigger();
    EXPECT_EQ(Mensagens(), QStringList{"Não é possível imprimir atas unificadas para o tipo da ata selecionado."});
    EXPECT_EQ(opcoes, 0);
    // There are exactly two rows, asserted above, so 1 - noa is the other one: 0 when the NOA row
    // is 1, and 1 when it is 0.
    IrParaLinha(janela, 1 - noa);
    Controle<QAction>(janela, "ActImprimirAtasUnificadas")->trigger();
    EXPECT_EQ(opcoes, 1) << "the main minutes open the options";

    // Alterar opens the record of the row's type: the NOA rows.
    EnTipoAta::Valores tipo = EnTipoAta::NenhumTipoAta;
    int linhas = -1;
    // Set after SetJanelas, but the object is shared, so the logic sees the new function. It notes
    // what the edit window would receive and cancels.
    janelas->Ata = [&](TAta& aberta, EnAcao::Valores) {
        tipo = aberta.Tipo();
        linhas = aberta.Alunos()->Count();
        return false;
    };
    IrParaLinha(janela, noa);
    Controle<QAction>(janela, "ActAlterar")->trigger();
    EXPECT_EQ(tipo, EnTipoAta::AtaNoa);
    EXPECT_EQ(linhas, 1);
}

TEST_F(ConsultaAtas, CadaPermissaoLigaSuasAcoes)
{
    NovaAta(QStringLiteral("FINALIZADA"), 1);
    const QString modulo = QStringLiteral("Atas de resultados finais");
    // The enabled actions are gathered in this order and compared as a list, so the rows below
    // have to name theirs in the same order.
    const char* const acoes[] = {"ActAlterar", "ActVisualizar", "ActExibir", "ActFiltros", "ActImprimir",
                                 "ActImprimirAtaIndividual", "ActImprimirAtasUnificadas", "PmiImprimirAta",
                                 "PmiImprimirAtasUnificadas", "ActFerramentas", "ActExportar"};
    // One permission can govern several actions: "Imprimir" turns on the menu entries along with
    // the toolbar ones, and "Ferramentas" also turns on the export. Everything not named in a row
    // must stay disabled.
    const struct {
        const char* Permissao;
        QStringList Ligadas;
    } casos[] = {
        {"Alterar", {"ActAlterar"}},
        {"Visualizar", {"ActVisualizar"}},
        {"Exibir", {"ActExibir"}},
        {"Filtros", {"ActFiltros"}},
        {"Imprimir",
         {"ActImprimir", "ActImprimirAtaIndividual", "ActImprimirAtasUnificadas", "PmiImprimirAta",
          "PmiImprimirAtasUnificadas"}},
        {"Ferramentas", {"ActFerramentas", "ActExportar"}},
    };
    int conta = 0;
    for (const auto& caso : casos) {
        // The order matters: the logic is released, its window deleted, and only then is the
        // access control destroyed, so nothing left from the previous user is in use when the next
        // one logs in.
        TLGAtas::Liberar();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TLGControleAcesso::Destruir();
        // A new login and profile for each pass, so the permissions of one row never add to those
        // of another.
        const QString login = QStringLiteral("USUARIO%1").arg(++conta);
        Acesso::CriarConta(login, QStringLiteral("SENHA"),
                           Acesso::CriarPerfil(QStringLiteral("PERFIL ") + login,
                                               {{modulo, QString::fromLatin1(caso.Permissao)}}));
        ASSERT_NE(Acesso::Logar(login, QStringLiteral("SENHA")), nullptr);
        TLGAtas::Criar();
        TUIConsultaAtas* janela = AbrirConsulta();
        QStringList ligadas;
        for (const char* nome : acoes)
            if (Controle<QAction>(janela, nome)->isEnabled())
                ligadas << QString::fromLatin1(nome);
        EXPECT_EQ(ligadas, caso.Ligadas) << caso.Permissao;
    }
}

TEST_F(ConsultaAtas, OrdemConfiguradaESecaoDasColunas)
{
    const int primeira = NovaAta(QStringLiteral("FINALIZADA"), 1);
    const int segunda = NovaAta(QStringLiteral("FINALIZADA"), 0);
    TLGConfiguracoes& configuracoes = TLGConfiguracoes::Criar();
    // The unknown column makes the window fall back on the code, but the configured direction is
    // kept: the second minutes, with the higher code, come first.
    configuracoes.SetCampoModulo(QStringLiteral("Atas"), QStringLiteral("Coluna que não existe"));
    configuracoes.SetOrdemModulo(QStringLiteral("Atas"), QStringLiteral("Decrescente"));
    TUIConsultaAtas* janela = AbrirConsulta();
    EXPECT_EQ(Coluna(janela, "CODIGOATA"), QStringList({QString::number(segunda), QString::number(primeira)}))
        << "ordered by the code";
    // The section joins the title of the window and the name of the view, so each view keeps its
    // own set of columns.
    EXPECT_EQ(janela->SecaoVisao(), U8("ATAS DE RESULTADOS FINAIS PADRÃO"));

    // Closing keeps the visible columns under the view's section.
    janela->Grade()->SetColunaVisivel(2, false);
    // Read while the grid still exists, since the window is deleted a few lines below.
    const QString visiveis = janela->Grade()->TextoVisibilidade();
    janela->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(ColunasVisiveis::Ler(U8("ATAS DE RESULTADOS FINAIS PADRÃO")), visiveis);
    // Makes sure that hiding the column changed the text. Otherwise the check above could pass
    // with nothing saved but the default.
    EXPECT_NE(visiveis, ColunasVisiveis::Padrao());
}

TEST_F(ConsultaAtas, OpcoesDaImpressaoUnificada)
{
    const int ata = NovaAta(QStringLiteral("FINALIZADA"), 1);
    NovaAta(QStringLiteral("FINALIZADA"), 0);
    Executar(QStringLiteral("UPDATE TABCURSO SET MODELOATA = 'FUNDAMENTAL - FOZENDRA'"));
    // Puts the real dialogs in place, since this test works the options window itself rather than
    // a counting hook.
    InstalarJanelasAtas();
    struct {
        int Atas = -1;
        bool Principal = false;
        QString Series;
    } impressa;
    const QString classe = TLGImpressaoAtas::ClasseLayoutUnificado(EnModeloAta::ModeloAtaFundamentalFozendra);
    // Notes the arguments and returns no document. The print still counts as done, since the call
    // below is expected to return true.
    TLGImpressaoAtas::RegistrarLayoutUnificado(
        classe, [&](const TAta* principal, const TListaAtas& atas, bool, const QString& series) {
            impressa = {atas.Count(), principal != nullptr, series};
            return std::unique_ptr<TDocumentoImpresso>();
        });
    auto registro = Logica().RecuperarAta(ata, EnTipoAta::AtaPrincipal);
    // Prepares the answer to the dialog before it is opened. The function runs in place of the
    // user, and the value it returns is taken as the dialog's result.
    Responder<TUIOpcoesAtasUnificadas>([](TUIOpcoesAtasUnificadas* dialogo) {
        dialogo->show();
        EXPECT_EQ(Controle<QLineEdit>(dialogo, "EdtAnoLetivo")->text(), "2026");
        EXPECT_EQ(Controle<QLineEdit>(dialogo, "EdtEscola")->text(), "ESCOLA A");
        EXPECT_EQ(Controle<QLineEdit>(dialogo, "EdtDescricaoSeries")->text(), U8("1ª à 4ª série"));
        // The series text follows the radio button, and this changed text, not the initial one,
        // has to reach the layout.
        Controle<QRadioButton>(dialogo, "RbtAnosIniciais")->click();
        EXPECT_EQ(Controle<QLineEdit>(dialogo, "EdtDescricaoSeries")->text(), U8("1° ao 5° ano"));
        Controle<QPushButton>(dialogo, "BtnImprimir")->click();
        return dialogo->result();
    });
    EXPECT_TRUE(Logica().AbrirOpcoesImpressaoUnificada(*registro, EnModeloAta::ModeloAtaFundamentalFozendra, false));
    // Both final minutes of the school are printed, and the one the dialog was opened for is also
    // passed apart as the main one.
    EXPECT_EQ(impressa.Atas, 2);
    EXPECT_TRUE(impressa.Principal);
    EXPECT_EQ(impressa.Series, U8("1° ao 5° ano"));

    // No open class of another school: nothing to print, the dialog cancels.
    registro->SetCodigoEscola(2);
    Responder<TUIOpcoesAtasUnificadas>([](TUIOpcoesAtasUnificadas* dialogo) {
        dialogo->show();
        Controle<QPushButton>(dialogo, "BtnImprimir")->click();
        return dialogo->result();
    });
    EXPECT_FALSE(Logica().AbrirOpcoesImpressaoUnificada(*registro, EnModeloAta::ModeloAtaFundamentalFozendra, true));
    EXPECT_EQ(Mensagens(), QStringList{"Não existe nenhuma ata para os dados informados."});
    // The layout refers to locals of this test and the registration would outlast it, so it is
    // removed by hand; this fixture has no clean-up of its own for it.
    TLGImpressaoAtas::RegistrarLayoutUnificado(classe, {});
}

TEST_F(ConsultaAtas, ImpressaoDaAtaSelecionadaConfereResponsaveisEDataNoa)
{
    const int ata = NovaAta(QStringLiteral("FINALIZADA"), 1);
    NovaLinhaNoa(ata, 1);
    TImpressaoAtasRegistro registro;
    TUIConsultaAtas* janela = AbrirConsulta();
    MudarVisao(janela, QStringLiteral("PRINCIPAL E NOA"));
    const int noa = int(Coluna(janela, "TIPOATA").indexOf(QStringLiteral("NOA")));
    ASSERT_GE(noa, 0);
    // Clears the messages, selects the NOA row again and prints, so each call returns only the
    // messages of its own attempt.
    const auto imprimir = [&] {
        Dialogos::LimparExibidos();
        IrParaLinha(janela, noa);
        Controle<QAction>(janela, "ActImprimirAtaIndividual")->trigger();
        return Mensagens();
    };
    // The checks run one at a time: the NOA date is missing here too, but only the missing people
    // are reported.
    EXPECT_EQ(imprimir(), QStringList{U8("O preenchimento dos dados de 'responsáveis da ata' é obrigatório.\n É "
                                         "necessário informá-los para realizar a impressão da ata selecionada.")});
    Executar(QStringLiteral("UPDATE TABATA SET RESPONSAVELATA = 'MARIA', CARGOATA = 'SECRETÁRIA', "
                            "RESPONSAVELESCOLA = 'JOSÉ', CARGOESCOLA = 'DIRETOR'"));
    // With the people filled in, the second check is reached and reports the date on its own.
    EXPECT_EQ(imprimir(), QStringList{U8("O preenchimento do campo Data da avaliação NOA no cadastro do calendário é "
                                         "obrigatório, para impressão de atas do tipo NOA.")});
    // Neither refused attempt reached a layout, so the single print counted below belongs to the
    // last call.
    EXPECT_TRUE(registro.Impressas.isEmpty());
    Executar(QStringLiteral("UPDATE TABCALENDARIOS SET DATAAVALIACAONOA = '2026-12-20'"));
    EXPECT_TRUE(imprimir().isEmpty());
    ASSERT_EQ(registro.Impressas.size(), 1);
    EXPECT_EQ(registro.Impressas[0].Titulo, U8("ATA DE RECUPERAÇÃO ESPECIAL"));
    // Stored minutes in this view print as the real document, with the NOA title, and not as a
    // preview.
    EXPECT_FALSE(registro.Impressas[0].Previa);
}

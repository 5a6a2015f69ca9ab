// The school dialog as the user meets it: its three modes, the answers a new
// school starts with, the name, the state-municipality-district cascade with
// the postal code, the checks made on leaving the general fields, the lists
// with an exclusive answer and the keys of the course page.
#include "SuporteCadastroEscolas.h"

#include "ClsGerenciadorFoco.h"
#include "UntLGConfiguracoes.h"
#include "UntUICadastroEscolas.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

using namespace CadastroEscolas;

// Opens the school dialog in its inclusion, alteration and viewing modes and works it with typing,
// clicks and keys. Most tests use Abrir, whose lambda gets the open dialog and its TEscola. Those
// that need the result of CadastrarEscola, or a second opening, register callbacks with NaJanela
// first: the call then opens the dialog, the callbacks run in the order the windows appear, and
// each must close its window for the call to return. What a callback sees is kept in locals and
// checked afterwards, together with the messages and the database.
class UICadastroEscolas : public TesteCadastroEscolas {};

TEST_F(UICadastroEscolas, NomeVazioMostraAMensagemNaPaginaDadosGeraisComFocoNoNome)
{
    // These are filled while the dialog exists and checked after it is gone.
    QString paginas;
    QWidget* foco = nullptr;
    bool aberta = false;
    NaJanela<TUICadastroEscolas>([&](TUICadastroEscolas* janela) {
        // Leaves the general page, so that finding it open after the save shows that the message
        // brought the user back.
        Controle<QTabWidget>(janela, "PgcEscolas")->setCurrentIndex(1);
        Dialogos::LimparExibidos();
        Clicar(janela, "BtnSalvar");
        paginas = Paginas(janela);
        // Kept only if the name field has the focus, and null otherwise. After the dialog closes
        // the pointer is compared with null and not followed.
        foco = janela->focusWidget() == Controle<QWidget>(janela, "EdtNome") ? janela->focusWidget() : nullptr;
        aberta = janela->isVisible();
        // The refused save leaves the dialog open, so it is cancelled here; CadastrarEscola can
        // then return, with false.
        Clicar(janela, "BtnCancelar");
    });
    EXPECT_FALSE(Logica().CadastrarEscola(EnAcao::Inclusao, 0));
    EXPECT_EQ(Mensagens(), QStringList{U8("O preenchimento do campo 'Nome' é obrigatório.")}) << "nothing else is checked";
    EXPECT_TRUE(paginas.startsWith(QStringLiteral("TabDadosGerais/"))) << paginas.toStdString();
    EXPECT_NE(foco, nullptr) << "the name has the focus";
    EXPECT_TRUE(aberta);
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABESCOLA")).toInt(), 0);
}

TEST_F(UICadastroEscolas, NovaEscolaComecaNoEstabelecimentoEComAsRespostasPadrao)
{
    Abrir(EnAcao::Inclusao, 0, [](TUICadastroEscolas& j, TEscola&) {
        EXPECT_EQ(Controle<QLabel>(&j, "LblAcao")->text(), U8("Inclusão"));
        EXPECT_EQ(Paginas(&j), QStringLiteral("TabDadosGerais/TabResolucoes"));
        EXPECT_EQ(j.focusWidget(), Controle<QWidget>(&j, "EdtNome"));
        // Nothing has been chosen yet: state, municipality and postal code are already filled in
        // when the dialog opens.
        EXPECT_EQ(Texto(&j, "CboUF"), QStringLiteral("SP"));
        EXPECT_EQ(Texto(&j, "CboMunicipio"), U8("São Paulo"));
        EXPECT_EQ(Texto(&j, "MskCEP"), QStringLiteral("01001-000"));
        for (const char* botao : {"BtnIncluirCursoEscola", "BtnAlterarCursoEscola", "BtnExcluirCursoEscola"})
            EXPECT_FALSE(Controle<QWidget>(&j, botao)->isEnabled()) << botao << ": links need the school's code";
        // One row for each list, with the single item that should be checked from the start.
        const struct {
            const char* Lista;
            const char* Padrao;  // empty: none
        } listas[] = {
            {"LstLocal", "OUTROS"},
            {"LstAgua", "NÃO HÁ ABASTECIMENTO DE ÁGUA"},
            {"LstEnergia", "NÃO HÁ ENERGIA ELÉTRICA"},
            {"LstEsgoto", "NÃO HÁ ESGOTAMENTO SANITÁRIO"},
            {"LstDestinacaoLixo", ""},
            {"LstTratamentoLixo", "NÃO FAZ TRATAMENTO"},
            {"LstDependencia", "NENHUMA DAS DEPENDÊNCIAS RELACIONADAS"},
            {"LstAcessibilidade", "NENHUM DOS RECURSOS DE ACESSIBILIDADE LISTADOS"},
            {"LstInternet", "NÃO POSSUI ACESSO À INTERNET"},
            {"LstRedeLocal", ""},
            {"LstOrgaoColegiado", "NÃO HÁ ÓRGÃOS COLEGIADOS EM FUNCIONAMENTO"},
            // Its default goes with the admission exam answer "Não".
            {"LstReservaCota", ""},
        };
        // An empty default fails the test on its first character and becomes an empty list, so
        // those rows require that nothing at all is checked.
        for (const auto& l : listas)
            EXPECT_EQ(Marcadas(&j, l.Lista), *l.Padrao ? QStringList{U8(l.Padrao)} : QStringList()) << l.Lista;
        for (const char* nao : {"RbtAguaPotavelNao", "RbtExameIngressoAlunosNao", "RbtPossuiSiteNao",
                                "RbtEspacoComunidadeNao", "RbtEspacoAlunosNao", "RbtPossuiProjetoPedagogicoNao",
                                "RbtNaoOfereceAlimentacao", "RbtEscolaIndigenaNao", "RbtNaoOfertante", "RbtOutroCargo"})
            EXPECT_TRUE(Controle<QRadioButton>(&j, nao)->isChecked()) << nao;
        // This and the next line follow from the defaults above: the answer of no internet access
        // keeps the broadband disabled, and OUTROS as the only place keeps the building's
        // occupation disabled.
        EXPECT_FALSE(Controle<QWidget>(&j, "CboBandaLarga")->isEnabled()) << "no internet yet";
        EXPECT_FALSE(Controle<QWidget>(&j, "CboOcupacaoPredio")->isEnabled()) << "no school building";
        EXPECT_TRUE(Negrito(&j, "LblSalasFora")) << "the rooms outside are required then";
        EXPECT_EQ(Texto(&j, "EdtGestor"), U8("(SELECIONE UM SERVIDOR CLICANDO NO BOTÃO AO LADO)"));
    });
}

TEST_F(UICadastroEscolas, NomeComEspacosDuplosEGravadoComEspacosSimples)
{
    QString mostrado;
    // The first callback serves the new school and the one registered below serves the reopening.
    // Both must be in place before CadastrarEscola, which goes through both windows in a single
    // call.
    NaJanela<TUICadastroEscolas>([&](TUICadastroEscolas* janela) {
        PreencherMinimo(janela, QStringLiteral("escola  de   artes "));
        Clicar(janela, "BtnSalvar");
        mostrado = Texto(janela, "EdtNome");
    });
    // Confirmed, it opens again for what needs the new code.
    QString reaberto;
    NaJanela<TUICadastroEscolas>([&](TUICadastroEscolas* janela) {
        reaberto = Texto(janela, "EdtNome");
        Clicar(janela, "BtnCancelar");
    });
    // The result is true although the second window was cancelled, because the school had already
    // been saved in the first.
    ASSERT_TRUE(Logica().CadastrarEscola(EnAcao::Inclusao, 0));
    // "escola  de   artes " goes to upper case, each run of blanks becomes one and the blank at
    // the end goes.
    EXPECT_EQ(mostrado, QStringLiteral("ESCOLA DE ARTES")) << "reduced in the field before the duplicate check";
    EXPECT_EQ(reaberto, QStringLiteral("ESCOLA DE ARTES"));
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT NOME FROM TABESCOLA")).toString(), QStringLiteral("ESCOLA DE ARTES"));
}

TEST_F(UICadastroEscolas, CascataDeUFMunicipioDistritoEOrgaoRegional)
{
    // SÉ exists in both municipalities, with code 5 in one and 9 in the other, so keeping it
    // across the change can only be a match by name. MOOCA belongs to the first alone.
    Executar(QStringLiteral("INSERT INTO TABDISTRITO (CODIGOMUNICIPIO, CODIGODISTRITO, NOME) VALUES (3550308, 5, 'SÉ')"));
    Executar(QStringLiteral("INSERT INTO TABDISTRITO (CODIGOMUNICIPIO, CODIGODISTRITO, NOME) VALUES (3550308, 6, 'MOOCA')"));
    Executar(QStringLiteral("INSERT INTO TABDISTRITO (CODIGOMUNICIPIO, CODIGODISTRITO, NOME) VALUES (3509502, 9, 'SÉ')"));
    // The regional body hangs from the state and not from a municipality, so it is the change of
    // state that loses it below.
    Executar(QStringLiteral("INSERT INTO TABORGAOREGIONAL (CODIGOUF, CODIGOORGAOREGIONAL, NOME) VALUES (35, '35001', "
                            "'DIRETORIA CENTRO')"));
    Abrir(EnAcao::Inclusao, 0, [](TUICadastroEscolas& j, TEscola& escola) {
        // The two typed and the city's seat district.
        EXPECT_EQ(Controle<QComboBox>(&j, "CboDistrito")->count(), 3);
        Escolher(&j, "CboDistrito", U8("SÉ"));
        Escolher(&j, "CboOrgaoRegional", QStringLiteral("DIRETORIA CENTRO"));

        // Another municipality: its first postal code; the district of the same name stays.
        Escolher(&j, "CboMunicipio", QStringLiteral("Campinas"));
        EXPECT_EQ(Texto(&j, "MskCEP"), QStringLiteral("13000-000"));
        EXPECT_EQ(Texto(&j, "CboDistrito"), U8("SÉ"));

        // No state: nothing below it, and no postal code.
        Escolher(&j, "CboUF", QString());
        // The empty state must empty all three lists, not just their selection, or a municipality
        // of no state could still be chosen.
        EXPECT_EQ(Controle<QComboBox>(&j, "CboMunicipio")->count(), 0);
        EXPECT_EQ(Controle<QComboBox>(&j, "CboDistrito")->count(), 0);
        EXPECT_EQ(Controle<QComboBox>(&j, "CboOrgaoRegional")->count(), 0);
        EXPECT_EQ(Texto(&j, "MskCEP"), QStringLiteral("     -   "));
        // The state again: its municipalities, none chosen.
        Escolher(&j, "CboUF", QStringLiteral("SP"));
        // The list is filled again in full, while the next line shows that the municipality chosen
        // before is not restored.
        EXPECT_GT(Controle<QComboBox>(&j, "CboMunicipio")->count(), 600);
        EXPECT_EQ(Controle<QComboBox>(&j, "CboMunicipio")->currentIndex(), -1);
        EXPECT_EQ(Controle<QComboBox>(&j, "CboOrgaoRegional")->currentIndex(), -1);
        Escolher(&j, "CboMunicipio", U8("São Paulo"));
        // MOOCA can be chosen only if the districts were loaded again for this municipality.
        Escolher(&j, "CboDistrito", QStringLiteral("MOOCA"));

        // A postal code outside the municipality is wiped; an empty one passes.
        Dialogos::LimparExibidos();
        // Typing alone raises no message; the postal code is compared with the municipality when
        // Sair leaves the field.
        Digitar(&j, "MskCEP", QStringLiteral("20000000"));
        Sair(&j, "MskCEP");
        EXPECT_EQ(Mensagens(), QStringList{U8("O Cep informado é inválido para o município selecionado.")});
        EXPECT_EQ(Texto(&j, "MskCEP"), QStringLiteral("     -   "));
        Digitar(&j, "MskCEP", QStringLiteral("04001000"));
        Sair(&j, "MskCEP");
        // The list was not cleared after the refusal, so a size still at 1 means that the second
        // postal code added no message.
        EXPECT_EQ(Mensagens().size(), 1);

        // The minimum is filled in after the cascade and has to leave the place alone: the codes
        // and the postal code checked after saving are those chosen above.
        PreencherMinimo(&j, QStringLiteral("ESCOLA DA MOOCA"));
        Clicar(&j, "BtnSalvar");
        EXPECT_EQ(escola.CodigoUf(), 35);
        EXPECT_EQ(escola.CodigoMunicipio(), 3550308);
        // Code 6 is MOOCA, inserted at the start of the test, and not the SÉ chosen first.
        EXPECT_EQ(escola.CodigoDistrito(), 6);
        EXPECT_EQ(escola.CodigoOrgaoRegional(), QString()) << "the regional body was lost with the state";
        EXPECT_EQ(escola.Cep(), QStringLiteral("04001-000"));
    });
}

TEST_F(UICadastroEscolas, DatasFuturasOuImpossiveisSaoRecusadasEApagadas)
{
    // Both dates come from the current day, so the cases stay valid whenever the test runs. They
    // have no separators because the mask holds the slashes.
    const QString hoje = QDate::currentDate().toString(QStringLiteral("ddMMyyyy"));
    const QString amanha = QDate::currentDate().addDays(1).toString(QStringLiteral("ddMMyyyy"));
    const QString futura = U8("A data informada deve ser menor do que a data atual.");
    // Covers both sides of the limit, as today passes and tomorrow is refused, and two kinds of
    // impossible date: 31022020 is 31 February and "3102" stops after the month.
    const struct {
        const char* Campo;
        QString Digitado;
        QString Mensagem;  // empty: accepted
    } casos[] = {
        {"MskDataCriacaoEscola", amanha, futura},
        {"MskDataCriacaoEscola", hoje, {}},
        {"MskDataCriacaoEscola", QStringLiteral("31022020"),
         U8("A Data de criação informada é inválida ou foi digitada incorretamente.")},
        {"MskDataAprovacaoEscola", QStringLiteral("3102"),
         U8("A Data de aprovação informada é inválida ou foi digitada incorretamente.")},
        {"MskDataAprovacaoEscola", amanha, futura},
        {"MskDataAprovacaoEscola", QString(), {}},
    };
    Abrir(EnAcao::Inclusao, 0, [&](TUICadastroEscolas& j, TEscola& escola) {
        // All cases run in one dialog, so the messages are cleared each time and the comparison
        // sees only those of the current case: exactly one, or none.
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string(c.Campo) + " " + c.Digitado.toStdString());
            Dialogos::LimparExibidos();
            Digitar(&j, c.Campo, c.Digitado);
            Sair(&j, c.Campo);
            EXPECT_EQ(Mensagens(), c.Mensagem.isEmpty() ? QStringList() : QStringList{c.Mensagem});
            if (!c.Mensagem.isEmpty()) {
                EXPECT_EQ(Texto(&j, c.Campo), QStringLiteral("  /  /    ")) << "wiped";
                // After a refusal the focus goes back to the field, although Sair had just left
                // it.
                EXPECT_EQ(j.focusWidget(), Controle<QWidget>(&j, c.Campo));
            }
        }
        // Today's creation date is kept; a blank approval date is no date.
        PreencherMinimo(&j, QStringLiteral("ESCOLA DATADA"));
        // Typed again because the last creation date tried in the cases was refused and wiped.
        Digitar(&j, "MskDataCriacaoEscola", hoje);
        Clicar(&j, "BtnSalvar");
        EXPECT_EQ(escola.DataCriacaoEscola(), TData::DeQDate(QDate::currentDate()));
        EXPECT_FALSE(escola.DataAprovacaoEscola().Definida());
    });
}

TEST_F(UICadastroEscolas, EmailInvalidoAvisaEMantemOTexto)
{
    Abrir(EnAcao::Inclusao, 0, [](TUICadastroEscolas& j, TEscola&) {
        Digitar(&j, "EdtEmail", QStringLiteral("secretaria@"));
        Sair(&j, "EdtEmail");
        EXPECT_EQ(Mensagens(), QStringList{U8("O e-mail informado é inválido.")});
        // Unlike a refused date, the address stays for the user to correct, in the upper case the
        // field gives it.
        EXPECT_EQ(Texto(&j, "EdtEmail"), QStringLiteral("SECRETARIA@"));
        Dialogos::LimparExibidos();
        Digitar(&j, "EdtEmail", QString());
        Sair(&j, "EdtEmail");
        EXPECT_TRUE(Mensagens().isEmpty());
    });
}

TEST_F(UICadastroEscolas, ItemExclusivoDesmarcaOsOutrosEOsOutrosODesmarcam)
{
    // For each list, an ordinary item and the one that excludes it. In LstLocal that part is
    // played by OUTROS.
    const struct {
        const char* Lista;
        const char* Outro;
        const char* Exclusivo;
    } casos[] = {
        {"LstAgua", "REDE PÚBLICA", "NÃO HÁ ABASTECIMENTO DE ÁGUA"},
        {"LstAcessibilidade", "RAMPAS", "NENHUM DOS RECURSOS DE ACESSIBILIDADE LISTADOS"},
        {"LstDependencia", "AUDITÓRIO", "NENHUMA DAS DEPENDÊNCIAS RELACIONADAS"},
        {"LstOrgaoColegiado", "CONSELHO ESCOLAR", "NÃO HÁ ÓRGÃOS COLEGIADOS EM FUNCIONAMENTO"},
        {"LstLocal", "PRÉDIO ESCOLAR", "OUTROS"},
    };
    Abrir(EnAcao::Inclusao, 0, [&](TUICadastroEscolas& j, TEscola&) {
        for (const auto& c : casos) {
            SCOPED_TRACE(c.Lista);
            // The exclusive item is checked by default in all these lists, so checking the other
            // one first tests one direction, and checking the exclusive one again tests the way
            // back.
            Marcar(&j, c.Lista, U8(c.Outro));
            EXPECT_EQ(Marcadas(&j, c.Lista), QStringList{U8(c.Outro)});
            Marcar(&j, c.Lista, U8(c.Exclusivo));
            EXPECT_EQ(Marcadas(&j, c.Lista), QStringList{U8(c.Exclusivo)});
        }
        // Waste destinations combine freely.
        Marcar(&j, "LstDestinacaoLixo", QStringLiteral("QUEIMA"));
        Marcar(&j, "LstDestinacaoLixo", QStringLiteral("ENTERRA"));
        EXPECT_EQ(Marcadas(&j, "LstDestinacaoLixo").size(), 2);
    });
}

TEST_F(UICadastroEscolas, VisualizacaoSoMostraEFecha)
{
    int codigo = 0;
    Abrir(EnAcao::Inclusao, 0, [&](TUICadastroEscolas& j, TEscola& escola) {
        PreencherMinimo(&j, QStringLiteral("ESCOLA VISTA"));
        Clicar(&j, "BtnSalvar");
        codigo = escola.CodigoEscola();
    });
    // Without a stored school there is nothing to view, so the test stops here if the save failed.
    ASSERT_GT(codigo, 0);
    Abrir(EnAcao::Visualizacao, codigo, [](TUICadastroEscolas& j, TEscola&) {
        EXPECT_EQ(Controle<QLabel>(&j, "LblAcao")->text(), U8("Visualização"));
        // isVisibleTo asks whether the button itself is hidden within the dialog, whatever the
        // state of the dialog's own window.
        EXPECT_FALSE(Controle<QWidget>(&j, "BtnSalvar")->isVisibleTo(&j));
        EXPECT_EQ(Controle<QAbstractButton>(&j, "BtnCancelar")->text(), QStringLiteral("&Fechar"));
        for (const char* campo : {"EdtNome", "MskCEP", "CboUF", "EdtCodigoINEP", "BtnLocalizarServidor",
                                  "BtnAlterarEquipamento", "BtnIncluirCursoEscola", "RbtAguaPotavelSim"})
            EXPECT_FALSE(Controle<QWidget>(&j, campo)->isEnabled()) << campo;
        // Viewing opens on the courses page, while an inclusion opens on TabResolucoes.
        EXPECT_EQ(Paginas(&j), QStringLiteral("TabDadosGerais/TabCursos"));
        // The lists can be browsed, not changed: no rule runs.
        auto* cotas = Controle<QTreeWidget>(&j, "LstReservaCota");
        // Without this flag a click or the space bar cannot change the check box, although the
        // item can still be selected and read.
        EXPECT_FALSE(cotas->topLevelItem(0)->flags() & Qt::ItemIsUserCheckable);
        EXPECT_EQ(Texto(&j, "EdtNome"), QStringLiteral("ESCOLA VISTA"));
    });
}

TEST_F(UICadastroEscolas, TeclasDaPaginaDeCursosSoComOBotaoHabilitado)
{
    Abrir(EnAcao::Inclusao, 0, [](TUICadastroEscolas& j, TEscola&) {
        // The courses page has to be the current one; otherwise the silence expected below could
        // come merely from the keys being pressed on another page.
        Controle<QTabWidget>(&j, "PgcDadosGerais")->setCurrentWidget(Controle<QWidget>(&j, "TabCursos"));
        for (const auto& [tecla, modificador] : {std::pair{Qt::Key_I, Qt::ControlModifier},
                                                 std::pair{Qt::Key_A, Qt::ControlModifier},
                                                 std::pair{Qt::Key_Delete, Qt::NoModifier}})
            QTest::keyClick(&j, tecla, modificador);
        EXPECT_TRUE(Dialogos::Exibidos().isEmpty()) << "the buttons are disabled in an inclusion";
    });
}

TEST_F(UICadastroEscolas, CnpjRepetidoEmQualquerOutraEscolaAvisaAoSair)
{
    // Both settings are switched on before the dialog opens, as the cases below expect the message
    // for an invalid CNPJ as well as the one for a repeated CNPJ.
    TLGConfiguracoes::Instancia()->SetValidarCPF_CNPJ(true);
    TLGConfiguracoes::Instancia()->SetVerificarDocsRepetidos(true);
    // The repeated CNPJ is in the last of three other schools.
    Executar(QStringLiteral("INSERT INTO TABESCOLA (NOME, CNPJ) VALUES ('PRIMEIRA', '11.444.777/0001-61')"));
    Executar(QStringLiteral("INSERT INTO TABESCOLA (NOME) VALUES ('SEGUNDA')"));
    // Being the last of the three, and after one with no CNPJ, this school is found only if the
    // search goes through all of them. It has the number in both columns, so each field has a
    // repetition to find.
    Executar(QStringLiteral("INSERT INTO TABESCOLA (NOME, CNPJ, CNPJESCOLAPRIVADA) "
                            "VALUES ('TERCEIRA', '11.222.333/0001-81', '11.222.333/0001-81')"));
    // The second number differs from the first only in its last check digit, 2 instead of 1, and
    // so is invalid rather than repeated.
    const struct {
        const char* Campo;
        const char* Digitado;
        QString Mensagem;  // empty: accepted
    } casos[] = {
        {"MskCNPJ", "11222333000181", U8("O CNPJ informado já está sendo utilizado por outra escola.")},
        {"MskCNPJ", "11222333000182", U8("O CNPJ informado é inválido ou foi digitado incorretamente.")},
        {"MskCNPJ", "06990590000123", {}},
        {"MskCNPJEscolaPrivada", "11222333000181",
         U8("O CNPJ da escola privada informado já está sendo utilizado por outra escola privada.")},
        {"MskCNPJEscolaPrivada", "11444777000161", {}},
    };
    Abrir(EnAcao::Inclusao, 0, [&](TUICadastroEscolas& j, TEscola&) {
        // The private school's CNPJ is enabled only under this answer, so it must come before the
        // cases that type into that field.
        Escolher(&j, "CboDepAdministrativa", QStringLiteral("PRIVADA"));
        for (const auto& c : casos) {
            SCOPED_TRACE(std::string(c.Campo) + " " + c.Digitado);
            Dialogos::LimparExibidos();
            Digitar(&j, c.Campo, QString::fromUtf8(c.Digitado));
            Sair(&j, c.Campo);
            EXPECT_EQ(Mensagens(), c.Mensagem.isEmpty() ? QStringList() : QStringList{c.Mensagem});
        }
    });
}

namespace {

// Makes the field's page the one shown by every page control it is in.
void MostrarPaginaDe(QWidget* campo)
{
    // Climbs from the field to the window. Whenever the parent is a stacked widget, the current
    // widget is one of its pages and is brought to the front; a QTabWidget keeps its pages in such
    // a stack, so nested tabs are covered too.
    for (QWidget* w = campo; w; w = w->parentWidget())
        if (auto* pilha = qobject_cast<QStackedWidget*>(w->parentWidget()))
            pilha->setCurrentWidget(w);
    // Lets the page change and its layout take effect before the caller clicks or types.
    QApplication::processEvents();
}

}  // namespace

// Every field of the census pages either takes what is typed into it or
// shows that it takes nothing: the focus colour, painted on every field of
// the window, once made a disabled field as white as an editable one.
TEST_F(UICadastroEscolas, CamposDoCensoAceitamDigitacaoOuMostramQueEstaoDesabilitados)
{
    // Has to live for the whole test, since the colours compared below are those painted while it
    // is installed.
    const TGerenciadorFoco foco(0x00CCEEFF);  // as the program installs it
    Abrir(EnAcao::Inclusao, 0, [](TUICadastroEscolas& j, TEscola&) {
        // Qt gives the keyboard focus only to widgets of the active window.
        QApplication::setActiveWindow(&j);
        // The names are collected and checked after the loop, so that one run reports every field
        // at fault instead of stopping at the first.
        QStringList recusam;
        QStringList desabilitados;
        QStringList parecemHabilitados;
        const auto campos = Controle<QWidget>(&j, "TabCensoEscolar")->findChildren<QWidget*>();
        for (QWidget* campo : campos) {
            // Only line edits and spin boxes are tried; any other child gives null in both casts
            // and is skipped.
            auto* edicao = qobject_cast<QLineEdit*>(campo);
            auto* numero = qobject_cast<QAbstractSpinBox*>(campo);
            // A combo's or a spin box's own line is its owner's.
            if ((!edicao && !numero) || (edicao && campo->parentWidget()->inherits("QComboBox"))
                || (edicao && campo->parentWidget()->inherits("QAbstractSpinBox")))
                continue;
            MostrarPaginaDe(campo);
            // A field that takes nothing is not typed into; its colours are examined instead.
            if (!campo->isEnabled() || (edicao && edicao->isReadOnly()) || (numero && numero->isReadOnly())) {
                desabilitados << campo->objectName();
                const QPalette cores = campo->palette();
                // Equal background colours in the disabled and active groups mean that the user
                // could not tell this field from an editable one.
                if (cores.color(QPalette::Disabled, QPalette::Base) == cores.color(QPalette::Active, QPalette::Base))
                    parecemHabilitados << campo->objectName();
                continue;
            }
            if (edicao) {
                Digitar(edicao, QStringLiteral("1"));
            } else {
                numero->setFocus();
                // The selected value is replaced by the typed digit. Added to the existing value,
                // it could go beyond the maximum and be refused for that reason alone.
                numero->selectAll();
                Teclar(numero, QStringLiteral("1"));
            }
            QApplication::processEvents();
            const QString texto = edicao ? edicao->text() : numero->text();
            // Looks for the digit anywhere in the text, because a mask or a suffix may surround
            // it.
            if (!texto.contains(QLatin1Char('1')))
                recusam << QStringLiteral("%1 (\"%2\")").arg(campo->objectName(), texto);
        }
        EXPECT_TRUE(recusam.isEmpty()) << recusam.join(QStringLiteral(", ")).toStdString();
        // Also shows that the loop really reached the fields: with none found, the other two lists
        // would be empty and pass.
        EXPECT_TRUE(desabilitados.contains(QStringLiteral("EdtSalasDentro"))) << "no school building yet";
        EXPECT_TRUE(parecemHabilitados.isEmpty()) << parecemHabilitados.join(QStringLiteral(", ")).toStdString();
    });
}

// The rooms inside the building, once "PRÉDIO ESCOLAR" is checked from the
// keyboard on the list: digits only, four at most, and the school saves with
// them alone (no room outside).
TEST_F(UICadastroEscolas, SalasDentroDoPredioRecebemDigitosESalvamSemSalasFora)
{
    Abrir(EnAcao::Inclusao, 0, [](TUICadastroEscolas& j, TEscola& escola) {
        // The fields are filled in by hand and not with PreencherMinimo, so that just the answers
        // given here are at work and the rooms outside stay empty.
        Digitar(&j, "EdtNome", QStringLiteral("escola do prédio"));
        // The waste destination has no default answer, so a new school has to be given one.
        Marcar(&j, "LstDestinacaoLixo", U8("SERVIÇO DE COLETA"));
        auto* locais = Controle<QTreeWidget>(&j, "LstLocal");
        MostrarPaginaDe(locais);
        locais->setFocus();
        // Makes the building the current item without checking it; the space bar below toggles
        // whichever item is current.
        for (int i = 0; i < locais->topLevelItemCount(); ++i)
            if (locais->topLevelItem(i)->text(1) == U8("PRÉDIO ESCOLAR"))
                locais->setCurrentItem(locais->topLevelItem(i));
        QTest::keyClick(locais, Qt::Key_Space);
        EXPECT_EQ(Marcadas(&j, "LstLocal"), QStringList{U8("PRÉDIO ESCOLAR")});
        auto* dentro = Controle<QLineEdit>(&j, "EdtSalasDentro");
        MostrarPaginaDe(dentro);
        // Typing into a disabled field would prove nothing, so the test stops here if checking the
        // building did not enable it.
        ASSERT_TRUE(dentro->isEnabled());
        // The letter, the hyphen and the blank are dropped, which leaves 12345; the fifth digit no
        // longer fits, so the field keeps 1234.
        Digitar(dentro, QStringLiteral("1a2-34 5"));
        EXPECT_EQ(dentro->text(), QStringLiteral("1234")) << "digits only, four at most";
        Escolher(&j, "CboOcupacaoPredio", U8("PRÓPRIO"));
        Escolher(&j, "CboPredioCompartilhado", U8("NÃO"));
        Dialogos::LimparExibidos();
        Clicar(&j, "BtnSalvar");
        EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(QLatin1Char('|')).toStdString();
        EXPECT_GT(escola.CodigoEscola(), 0);
    });
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT SALASDENTRO FROM TABESCOLA")).toInt(), 1234);
    // COALESCE turns a missing value into -1. Read directly, NULL would become 0 through toInt and
    // look like a typed zero.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COALESCE(SALASFORA, -1) FROM TABESCOLA")).toInt(), -1);
}

namespace {

// Kept as UTF-8 text and converted with U8 where it is compared with the message shown.
const char* const kSalvarAntesDeFechar = "Deseja salvar as alterações antes de fechar o cadastro?";

// Escape pressed where the focus is, as the keyboard sends it.
void Esc(QWidget* janela)
{
    // The focus may be nowhere or in another window; the key then goes to the dialog itself.
    QWidget* foco = QApplication::focusWidget();
    QTest::keyClick(foco && foco->window() == janela ? foco : janela, Qt::Key_Escape);
    QApplication::processEvents();
}

// A new school's name and address typed, then the building's occupation,
// still disabled (no school building checked), clicked.
void DigitarEClicarNaOcupacao(TUICadastroEscolas* janela)
{
    // Without an active window there would be no focus widget for Esc to find.
    QApplication::setActiveWindow(janela);
    Digitar(janela, "EdtNome", QStringLiteral("ESCOLA DIGITADA"));
    Digitar(janela, "EdtEndereco", QStringLiteral("RUA DAS FLORES"));
    ClicarAba(janela, "TabLocal");
    auto* ocupacao = Controle<QWidget>(janela, "CboOcupacaoPredio");
    // A failed ASSERT leaves only this function; the calling test goes on.
    ASSERT_FALSE(ocupacao->isEnabled());
    // A disabled control does not take the focus, so the Escape that follows starts from wherever
    // the focus was before the click.
    QTest::mouseClick(ocupacao, Qt::LeftButton);
}

}  // namespace

// Escape in a new school after typing asks before anything is thrown away:
// Cancel goes back with what was typed, No leaves with nothing saved, Yes
// saves (and the school opens again for its courses).
TEST_F(UICadastroEscolas, EscDepoisDeDigitarPerguntaAntesDeDescartar)
{
    // Compared as a whole list, so the question must appear exactly once and with no other message
    // beside it.
    const QStringList pergunta{U8(kSalvarAntesDeFechar)};
    bool aberta = false;
    QString nome;
    NaJanela<TUICadastroEscolas>([&](TUICadastroEscolas* janela) {
        DigitarEClicarNaOcupacao(janela);
        Dialogos::LimparExibidos();
        // The answer is queued before the key is pressed, because the question is asked and
        // answered while Esc is still running.
        Dialogos::EnfileirarResposta(Dialogos::BotaoCancelar);
        Esc(janela);
        EXPECT_EQ(Mensagens(), pergunta);
        // Read between the two presses, while the dialog should still be open after Cancel.
        aberta = janela->isVisible();
        nome = Texto(janela, "EdtNome");
        // Asked again, No leaves.
        Dialogos::LimparExibidos();
        Dialogos::EnfileirarResposta(Dialogos::BotaoNao);
        Esc(janela);
        EXPECT_EQ(Mensagens(), pergunta);
    });
    // This call opens the dialog for the callback above and returns false, as the school was left
    // without saving.
    EXPECT_FALSE(Logica().CadastrarEscola(EnAcao::Inclusao, 0));
    EXPECT_TRUE(aberta) << "Cancel goes back to the school";
    EXPECT_EQ(nome, QStringLiteral("ESCOLA DIGITADA")) << "with what was typed";
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABESCOLA")).toInt(), 0);

    // Yes saves what was typed.
    NaJanela<TUICadastroEscolas>([&](TUICadastroEscolas* janela) {
        DigitarEClicarNaOcupacao(janela);
        // Adds the required answers, without which the save behind Yes would be refused. The same
        // name is given again, and the address typed before stays, as the final query shows.
        PreencherMinimo(janela, QStringLiteral("ESCOLA DIGITADA"));
        Dialogos::LimparExibidos();
        Dialogos::EnfileirarResposta(Dialogos::BotaoSim);
        Esc(janela);
        EXPECT_EQ(Mensagens(), pergunta);
        // Registered from inside the first callback, in time for the reopening that follows the
        // save; cancelling that window lets CadastrarEscola finish.
        NaJanela<TUICadastroEscolas>([](TUICadastroEscolas* reaberta) { Clicar(reaberta, "BtnCancelar"); });
    });
    EXPECT_TRUE(Logica().CadastrarEscola(EnAcao::Inclusao, 0));
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT NOME || '/' || ENDERECO FROM TABESCOLA")).toString(),
              QStringLiteral("ESCOLA DIGITADA/RUA DAS FLORES"));
}

// Only looking asks nothing: after going through every page, a list and the
// fields of a stored school, Escape closes it at once.
TEST_F(UICadastroEscolas, EscDepoisDeSoOlharFechaSemPerguntar)
{
    // The school is stored beforehand, so the dialog opens in alteration with nothing typed by the
    // user.
    const int codigo = IncluirEscola(QStringLiteral("ESCOLA OLHADA"));
    bool fechada = false;
    NaJanela<TUICadastroEscolas>([&](TUICadastroEscolas* janela) {
        QApplication::setActiveWindow(janela);
        OlharTodasAsPaginas(janela);
        ClicarAba(janela, "TabLocal");
        auto* locais = Controle<QTreeWidget>(janela, "LstLocal");
        // An item view receives its clicks on the viewport, and visualRect gives coordinates in
        // it. The click falls in the middle of the text column of the second row, so it selects
        // the item without changing its check.
        QTest::mouseClick(locais->viewport(), Qt::LeftButton, {},
                          locais->visualRect(locais->model()->index(1, 1)).center());
        QTest::mouseClick(Controle<QWidget>(janela, "CboOcupacaoPredio"), Qt::LeftButton);
        ClicarAba(janela, "TabDadosGerais");
        // Tab takes the focus through several fields, so entering and leaving them must not count
        // as a change either.
        for (int i = 0; i < 5; ++i)
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : janela, Qt::Key_Tab);
        // Cleared just before the key, so the empty list expected at the end speaks of Escape
        // alone.
        Dialogos::LimparExibidos();
        Esc(janela);
        fechada = !janela->isVisible();
    });
    // Closing without a save gives false for a stored school too.
    EXPECT_FALSE(Logica().CadastrarEscola(EnAcao::Alteracao, codigo));
    EXPECT_TRUE(fechada);
    EXPECT_EQ(Mensagens(), QStringList());
}

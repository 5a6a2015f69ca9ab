// The staff query window on the shared query window: its views, legends and
// school box, the quick filters (link, census, birthday month), the
// registration actions, and the module as the dispatcher opens it.
#include "SuporteJanelasServidores.h"

#include "BancoTeste.h"
#include "ClsConjuntoDados.h"
#include "ClsRegistroModulos.h"
#include "NxqGradeConsulta.h"
#include "UntColunasServidores.h"
#include "UntLGConfiguracoes.h"
#include "UntModulosServidores.h"
#include "UntUIConsultaServidores.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QMenu>
#include <QRegularExpression>
#include <QPushButton>

using namespace Servidores;

namespace {

// Seeds the same small staff for each test: ANA (10 March, ESCOLA A), BIA (5 March, ESCOLA B) and
// CAIO (1 April), who gets no school link. The expected lists and counts below follow from these
// three, so changing a month or a link here changes the results of several tests.
class ConsultaServidores : public JanelasServidores {
protected:
    void SetUp() override
    {
        JanelasServidores::SetUp();
        // The query's declaration has to be registered before a test calls Abrir.
        RegistroConsultas::Registrar(DeclaracaoConsultaServidores());
        m_escolaA = IncluirEscola(QStringLiteral("ESCOLA A"));
        m_escolaB = IncluirEscola(QStringLiteral("ESCOLA B"));
        m_ana = Salvar(QStringLiteral("ANA"), QDate(1980, 3, 10), m_escolaA);
        m_bia = Salvar(QStringLiteral("BIA"), QDate(1985, 3, 5), m_escolaB);
        m_caio = IncluirNascido(QStringLiteral("CAIO"), QStringLiteral("01/04/1990"));
    }
    void TearDown() override
    {
        // The registry is reached through static calls, so modules registered by the dispatcher
        // test would outlive it. Clearing it for each test keeps them independent.
        RegistroModulos::Limpar();
        JanelasServidores::TearDown();
    }
    // Goes through the logic's own inclusion, so the link to the school is saved together with the
    // staff member. The check is not fatal: on failure it prints the logic's last error and the
    // test carries on.
    qint64 Salvar(const QString& nome, const QDate& nascimento, int escola)
    {
        TServidor servidor;
        servidor.SetNome(nome);
        servidor.SetDataNascimento(TData::DeQDate(nascimento));
        NovoVinculo(servidor, escola, EnFuncaoProfessor::FuncaoDocente);
        EXPECT_TRUE(Logica().PersistirServidor(EnAcao::Inclusao, servidor)) << Logica().UltimoErro().toStdString();
        return servidor.Codigo();
    }
    // The window is created by the logic and fetched back from it, so the caller must not delete
    // it. The cast is unchecked and relies on the logic opening a TUIConsultaServidores.
    TUIConsultaServidores* Abrir()
    {
        Logica().ExibirConsulta();
        auto* janela = static_cast<TUIConsultaServidores*>(Logica().JanelaConsulta());
        janela->resize(1200, 600);
        return janela;
    }
    static QStringList Nomes(TUIConsulta* janela)
    {
        TConjuntoDados* dados = janela->Grade()->Dados();
        // The dataset loads in packets, so rowCount covers only the rows fetched so far. Fetching
        // everything first makes the list complete, and its order is the grid's order, which the
        // comparisons therefore check too.
        dados->BuscarTodos();
        QStringList nomes;
        for (int i = 0; i < dados->rowCount(); ++i)
            nomes.append(dados->Valor(i, QStringLiteral("NOME")).toString());
        return nomes;
    }
    static void Disparar(QWidget* janela, const char* acao) { Controle<QAction>(janela, acao)->trigger(); }
    // Writes each active filter as field=value, for example MESANIVERSARIO=3, in the order the
    // window holds them. Comparing whole lists thus also catches a leftover or repeated filter.
    static QStringList Filtros(TUIConsulta* janela)
    {
        QStringList filtros;
        for (const auto& f : janela->Filtros()->Filtros())
            filtros.append(f->CampoBD() + QLatin1Char('=') + f->Valor());
        return filtros;
    }
    int m_escolaA = 0;
    int m_escolaB = 0;
    qint64 m_ana = 0;
    qint64 m_bia = 0;
    qint64 m_caio = 0;
};

}  // namespace

TEST_F(ConsultaServidores, AniversariantesDeMarcoEUmFiltroRapidoDeCadaTipo)
{
    TUIConsultaServidores* janela = Abrir();
    EXPECT_EQ(janela->objectName(), QStringLiteral("TUIConsultaServidores"));
    EXPECT_EQ(Nomes(janela), QStringList({"ANA", "BIA", "CAIO"}));
    Disparar(janela, "ActMarco");
    EXPECT_EQ(Filtros(janela), QStringList("MESANIVERSARIO=3"));
    // The filter action's checked state shows whether a filter is active; it is unchecked again
    // once the list is empty.
    EXPECT_TRUE(Controle<QAction>(janela, "ActFiltros")->isChecked());
    EXPECT_EQ(Nomes(janela), QStringList({"ANA", "BIA"}));
    // Another month takes the place of the first.
    Disparar(janela, "ActAbril");
    EXPECT_EQ(Filtros(janela), QStringList("MESANIVERSARIO=4"));
    EXPECT_EQ(Nomes(janela), QStringList("CAIO"));

    // The legend's link filters: one at a time, with the month kept.
    Disparar(janela, "ActMarco");
    Disparar(janela, "ActVinculado");
    Disparar(janela, "ActNaoVinculado");
    // VINCULADO=NÃO has replaced the SIM set just before, while the month stays first in the list.
    // ANA and BIA are the only March birthdays and both have a school, so no row is left.
    EXPECT_EQ(Filtros(janela), QStringList({"MESANIVERSARIO=3", U8("VINCULADO=NÃO")}));
    EXPECT_TRUE(Nomes(janela).isEmpty());
    Controle<QPushButton>(janela, "BtnLegenda1")->click();
    EXPECT_EQ(Filtros(janela), QStringList({"MESANIVERSARIO=3", "VINCULADO=SIM"}));
    EXPECT_EQ(Nomes(janela), QStringList({"ANA", "BIA"}));
    // "Todos os servidores": back to the filters last confirmed (none).
    Controle<QPushButton>(janela, "BtnLegenda0")->click();
    EXPECT_TRUE(Filtros(janela).isEmpty());
    EXPECT_FALSE(Controle<QAction>(janela, "ActFiltros")->isChecked());
    EXPECT_EQ(Nomes(janela).size(), 3);
}

TEST_F(ConsultaServidores, VisoesComSuasLegendasCaixaDeEscolasEImpressoes)
{
    // The generated code becomes part of the print actions' object names, so it is kept. Both
    // models are inserted before the window opens, as its actions are looked up right after.
    const int codigo = Executar("INSERT INTO TABMODELOSDOCUMENTOS (NOMEDOCUMENTO, MODULO, MODELO) VALUES "
                                "('DECLARAÇÃO', 'SERVIDORES', '<p>{NOME SERVIDOR}</p>') RETURNING CODIGOMODELODOCUMENTO")
                           .toInt();
    Executar("INSERT INTO TABMODELOSDOCUMENTOS (NOMEDOCUMENTO, MODULO, MODELO) VALUES ('BOLETIM', 'ALUNOS', 'x')");
    TUIConsultaServidores* janela = Abrir();
    const QString todos = QStringLiteral("ActImprimirModelo%1").arg(codigo);
    const QString atual = QStringLiteral("PmiImprimirModelo%1").arg(codigo);
    // The model's name is lowered inside the caption, accents included: DECLARAÇÃO becomes
    // declaração.
    EXPECT_EQ(Controle<QAction>(janela, todos)->text(), U8("Imprimir declaração dos servidores"));
    EXPECT_EQ(Controle<QAction>(janela, atual)->text(), U8("Imprimir declaração do servidor selecionado"));
    // The anchored pattern leaves out the Pmi actions for the selected row, so a count of one
    // shows that the ALUNOS model produced no action.
    EXPECT_EQ(janela->findChildren<QAction*>(QRegularExpression(QStringLiteral("^ActImprimirModelo"))).size(), 1)
        << "only the staff's models";
    EXPECT_EQ(Controle<QAction>(janela, "ActImprimirFicha")->text(), "Imprimir ficha do servidor");
    EXPECT_EQ(Controle<QAction>(janela, "PmiImprimirFicha")->text(), "Imprimir ficha do servidor selecionado");
    EXPECT_EQ(Controle<QPushButton>(janela, "BtnLegenda2")->text(), U8("Servidores não vinculados"));
    EXPECT_FALSE(janela->CboEscolas()->isVisibleTo(janela)) << "view 0 has no school";

    // What each view must show: legend, print actions and school box. The order matters: the third
    // view hides all three, so ending on PADRÃO checks that the legend and the prints come back.
    const struct {
        const char* Visao;
        bool Legenda;
        bool Impressoes;
        bool Escolas;
    } casos[] = {
        {"SERVIDOR X ESCOLA", false, true, true},
        {"CENSO INICIAL", true, false, true},
        {"FUNCIONÁRIOS CENSO INICIAL", false, false, false},
        {"PADRÃO", true, true, false},
    };
    for (const auto& caso : casos) {
        Escolher(janela->CboVisoes(), U8(caso.Visao));
        EXPECT_EQ(janela->BtnGpLegenda()->isVisibleTo(janela), caso.Legenda) << caso.Visao;
        EXPECT_EQ(Controle<QAction>(janela, todos)->isVisible(), caso.Impressoes) << caso.Visao;
        EXPECT_EQ(Controle<QMenu>(janela, "MnuExibir")->menuAction()->isVisible(), caso.Impressoes) << caso.Visao;
        EXPECT_EQ(janela->CboEscolas()->isVisibleTo(janela), caso.Escolas) << caso.Visao;
    }

    // The link view: the school box filters by school.
    Escolher(janela->CboVisoes(), U8("SERVIDOR X ESCOLA"));
    EXPECT_EQ(janela->CboEscolas()->itemText(0), "TODAS");
    Escolher(janela->CboEscolas(), "ESCOLA B");
    EXPECT_EQ(Filtros(janela), QStringList("NOMEESCOLA=ESCOLA B"));
    EXPECT_EQ(Nomes(janela), QStringList("BIA"));
    Escolher(janela->CboEscolas(), "TODAS");
    EXPECT_TRUE(Filtros(janela).isEmpty());
    // With one school in the view the box hides.
    Executar("DELETE FROM TABESCOLA_PROFESSOR WHERE CODIGOESCOLA = :E", {{"E", m_escolaB}});
    // The link was deleted by direct SQL, so the box is refilled by hand. Only ANA's link to
    // ESCOLA A remains, which leaves a single school.
    janela->PreencherEscolas();
    EXPECT_FALSE(janela->CboEscolas()->isVisibleTo(janela));
}

// The link view repeats a staff member's code (a row per school link): its
// rows are told apart by the link's key, so a link whose name another
// workstation moves past the end between two packets is held once.
TEST_F(ConsultaServidores, VinculoMudadoPorOutraEstacaoEntrePacotesApareceUmaVez)
{
    // ANA's second link, and sixty staff members with a link each.
    BancoTeste::ExecutarOutraConexao(
        m_arquivo,
        QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; DECLARE S BIGINT; BEGIN "
                       "INSERT INTO TABESCOLA_PROFESSOR (CODIGOSERVIDOR, CODIGOESCOLA) VALUES (%1, %2); "
                       "WHILE (I < 60) DO BEGIN "
                       "INSERT INTO TABSERVIDORES (NOME) VALUES ('SERV ' || LPAD(:I, 2, '0')) "
                       "RETURNING CODIGOSERVIDOR INTO :S; "
                       "INSERT INTO TABESCOLA_PROFESSOR (CODIGOSERVIDOR, CODIGOESCOLA) VALUES (:S, %3); "
                       "I = I + 1; END END")
            .arg(m_ana)
            .arg(m_escolaB)
            .arg(m_escolaA));
    // SERV 10 sorts after ANA's two rows, BIA's one and SERV 00 to 09, which puts it at index 13,
    // well inside the first packet of 50.
    const qint64 movido = Executar("SELECT CODIGOSERVIDOR FROM TABSERVIDORES WHERE NOME = 'SERV 10'").toLongLong();
    // Set before the window opens, because the test depends on rows ordered by name.
    Configuracoes().SetCampoModulo(QStringLiteral("Servidores"), QStringLiteral("Nome"));
    TUIConsultaServidores* janela = Abrir();
    Escolher(janela->CboVisoes(), U8("SERVIDOR X ESCOLA"));
    TConjuntoDados* dados = janela->Grade()->Dados();
    ASSERT_EQ(dados->rowCount(), 50) << "the first packet only";
    // The row must already be held before it is moved; otherwise finding it once at the end would
    // prove nothing.
    ASSERT_GE(dados->Localizar(dados->IndiceCampo(QStringLiteral("CODIGOSERVIDOR")), movido, 50), 0);

    // ZZZ sorts after SERV 59, so the next packets bring the same link again under its new name.
    BancoTeste::ExecutarOutraConexao(m_arquivo, QStringLiteral("UPDATE TABSERVIDORES SET NOME = 'ZZZ' WHERE "
                                                               "CODIGOSERVIDOR = %1")
                                                    .arg(movido));
    dados->BuscarTodos();
    int vezes = 0;
    // Counting by staff code works here because SERV 10 has a single link; ANA's code rightly
    // appears twice.
    for (int i = 0; i < dados->rowCount(); ++i)
        vezes += dados->Valor(i, QStringLiteral("CODIGOSERVIDOR")).toLongLong() == movido ? 1 : 0;
    EXPECT_EQ(vezes, 1);
    // Two links for ANA, one for BIA and sixty for the SERV rows make 63; CAIO has none and adds
    // no row.
    EXPECT_EQ(dados->rowCount(), 63) << "every link once";
}

TEST_F(ConsultaServidores, ExcluirPerguntaComONomeEAtualizaAGrade)
{
    TUIConsultaServidores* janela = Abrir();
    TConjuntoDados* dados = janela->Grade()->Dados();
    // Finds CAIO's row by his code in column 0 and makes it current, since the deletion acts on
    // the current row.
    janela->Grade()->setCurrentIndex(janela->Grade()->Modelo()->index(dados->Localizar(0, m_caio, 100), 1));
    Disparar(janela, "ActExcluir");
    EXPECT_EQ(Mensagens(), QStringList(U8("Tem certeza que deseja excluir o servidor 'CAIO'?")));
    EXPECT_EQ(Nomes(janela).size(), 3) << "No is the default";
    // The answer is queued before the action runs, because the question is asked during the
    // trigger. With nothing queued, the first attempt fell to the default and deleted nobody.
    Dialogos::EnfileirarResposta(Dialogos::BotaoSim);
    Disparar(janela, "ActExcluir");
    EXPECT_EQ(Nomes(janela), QStringList({"ANA", "BIA"}));
}

TEST_F(ConsultaServidores, ModuloAbertoPeloDespachanteEFechadoComAJanela)
{
    // Frees the fixture's logic first, so the instance found after Abrir can only be the one the
    // module created.
    TLGServidores::Liberar();
    RegistrarModulosServidores();
    THospedeModulo* hospede = RegistroModulos::Hospede(EnModulos::ModuloServidores);
    ASSERT_NE(hospede, nullptr);
    hospede->Abrir();
    ASSERT_NE(TLGServidores::Instancia(), nullptr);
    // A QPointer turns null when its object is destroyed, which lets the test observe the window's
    // end without touching freed memory.
    QPointer<QWidget> janela = TLGServidores::Instancia()->JanelaConsulta();
    ASSERT_FALSE(janela.isNull());
    janela->close();
    // The window is deleted through a deferred event, and no event loop runs here to deliver it,
    // so it is sent by hand.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(janela.isNull());
    EXPECT_EQ(TLGServidores::Instancia(), nullptr) << "closing the window frees the logic";
    // Gives the fixture a live logic again before TearDown, as the one m_logica pointed to was
    // freed at the start of this test.
    m_logica = TLGServidores::Criar();
}

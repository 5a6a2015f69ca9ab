// The settings window's page of event types, which this module gives the
// settings (IntTiposEventosConfiguracoes.h): types added, changed and
// deleted from the window on a real database, kept by OK and undone by
// Cancel; a type the database refuses or one in use stays as it is stored.
#include "ClsListaTiposEventos.h"
#include "ListasTeste.h"
#include "UntDatabaseAccess.h"
#include "UntLGCalendarios.h"
#include "UntLGControleAcesso.h"
#include "UntTiposEventosConfiguracoes.h"
#include "UntUICadastroCalendarios.h"
#include "UntUICadastroTiposEventos.h"

#include <QLineEdit>

using namespace EnModuloConfiguracoes;

namespace {

// Works the settings page of event types through its window and compares the list on screen with
// the table. SetUp installs the page and TearDown takes it out again. Inside Abrir each test gets
// the open window, acts on it and closes it. The steps for a dialog and the answers to questions
// are set before the click or key that brings them up. Changes wait for OK, so Valor and
// Confirmado are used to look at the table from inside and from outside the window's work.
class PaginaTiposEventos : public ListasTeste {
protected:
    void SetUp() override
    {
        ListasTeste::SetUp();
        InstalarTiposEventosConfiguracoes();
    }
    void TearDown() override
    {
        // The page is taken out before the base fixture closes down, in the reverse order of
        // SetUp, so it does not reach tests that never installed it.
        TLGConfiguracoes::SetTiposEventos(nullptr);
        ListasTeste::TearDown();
    }

    // Fills and saves the event-type dialog.
    static void SalvarTipo(const QString& nome, const QString& sigla, const QString& diaLetivo, const QColor& cor)
    {
        // Captures by copy, because the steps run later, when the dialog opens, and the arguments
        // of this call may be gone by then.
        NaJanela<TUICadastroTiposEventos>([=](TUICadastroTiposEventos* dialogo) {
            Controle<QComboBox>(dialogo, "CboTipo")->setEditText(nome);
            Controle<QLineEdit>(dialogo, "EdtSigla")->setText(sigla);
            // In a box that is not editable, a text that is not among its items changes nothing,
            // so the value must be one the dialog offers.
            Controle<QComboBox>(dialogo, "CboDiaLetivo")->setCurrentText(diaLetivo);
            // The colour is set before the click, which needs an answer ready for it.
            EscolherCor(cor);
            Clicar(dialogo, "BtnSelecionarCor");
            Clicar(dialogo, "BtnSalvar");
        });
    }

    static int NovoTipo(const QString& sigla, const QString& nome)
    {
        // Writes straight to the table, past the window and its checks, as data that was there
        // before or came from elsewhere.
        Executar(QStringLiteral("INSERT INTO TABTIPOSEVENTOS (SIGLA, TIPO, COR, DIALETIVO) "
                                "VALUES (:SIGLA, :TIPO, '$000000FF', 'NÃO')"),
                 {{QStringLiteral("SIGLA"), sigla}, {QStringLiteral("TIPO"), nome}});
        // The new code is taken to be the highest, which holds as long as codes grow and nobody
        // else inserts in between.
        return Valor(QStringLiteral("SELECT MAX(CODIGO) FROM TABTIPOSEVENTOS")).toInt();
    }
};

}  // namespace

TEST_F(PaginaTiposEventos, TiposEventosIncluirAlterarExcluirCancelarEOk)
{
    // The same steps run twice, cancelled first. The table is emptied and given the same two rows
    // each time, so nothing of the first round can explain the result of the second.
    for (const bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancelar");
        Executar(QStringLiteral("DELETE FROM TABTIPOSEVENTOS"));
        NovoTipo(QStringLiteral("FER"), QStringLiteral("FERIADO"));
        NovoTipo(QStringLiteral("REC"), QStringLiteral("RECESSO"));
        // The login from the first round is still valid in the second, so it is done once.
        if (!TLGControleAcesso::Instancia())
            LogarComTudo();
        Abrir([this, ok](TUIConfiguracoes* janela) {
            QTreeWidget* lista = Pagina(janela, CalendariosEscolares);
            EXPECT_EQ(Coluna(lista, 0), QStringList({QStringLiteral("FER"), QStringLiteral("REC")}));
            EXPECT_EQ(Coluna(lista, 2), QStringList({QStringLiteral("NÃO"), QStringLiteral("NÃO")}));
            // The colour column is painted in the type's colour ($000000FF is red).
            EXPECT_EQ(lista->topLevelItem(0)->background(3).color(), QColor(Qt::red));

            // Prepared before Ctrl+I, the key that opens the dialog. The new type goes to the end
            // of the list, where last() finds it.
            SalvarTipo(QStringLiteral("DIA LETIVO"), QStringLiteral("DL"), QStringLiteral("SIM"), QColor(Qt::green));
            Tecla(lista, Qt::Key_I, Qt::ControlModifier);
            EXPECT_EQ(Coluna(lista, 1).last(), QStringLiteral("DIA LETIVO"));
            EXPECT_EQ(Coluna(lista, 2).last(), QStringLiteral("SIM"));

            Selecionar(lista, 0, QStringLiteral("REC"));
            // Only the short form is changed; the other fields keep what the dialog loaded, and
            // the row keeps its place in the list.
            NaJanela<TUICadastroTiposEventos>([](TUICadastroTiposEventos* dialogo) {
                Controle<QLineEdit>(dialogo, "EdtSigla")->setText(QStringLiteral("RE"));
                Clicar(dialogo, "BtnSalvar");
            });
            DuploClique(lista);
            EXPECT_EQ(Coluna(lista, 0), QStringList({QStringLiteral("FER"), QStringLiteral("RE"), QStringLiteral("DL")}));

            // Deleted: gone from the page at once, its row waits for OK.
            Selecionar(lista, 0, QStringLiteral("FER"));
            Dialogos::LimparExibidos();
            // The answer is queued before Delete is pressed, because the question waits for one.
            Dialogos::EnfileirarResposta(Dialogos::BotaoSim);
            Tecla(lista, Qt::Key_Delete);
            EXPECT_EQ(Mensagens(), QStringList(QStringLiteral("Deseja excluir o tipo de evento selecionado ?")));
            EXPECT_EQ(Coluna(lista, 0), QStringList({QStringLiteral("RE"), QStringLiteral("DL")}));
            EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM TABTIPOSEVENTOS WHERE SIGLA = 'FER'")).toInt(), 1);
            // Confirmado still gives the two original rows: neither RE nor DL is visible to it
            // before the window closes.
            EXPECT_EQ(Confirmado(QStringLiteral("SELECT LIST(SIGLA) FROM (SELECT SIGLA FROM TABTIPOSEVENTOS ORDER BY CODIGO)"))
                .toString(),
                      QStringLiteral("FER,REC"));
            return Fechar(janela, ok);
        });
        // Ordered by code, RE comes before DL because it is still the row of REC, altered and not
        // inserted anew. After Cancel all three changes are gone.
        EXPECT_EQ(Confirmado(QStringLiteral("SELECT LIST(SIGLA || ':' || DIALETIVO, '|') FROM "
                                            "(SELECT SIGLA, DIALETIVO FROM TABTIPOSEVENTOS ORDER BY CODIGO)"))
                      .toString(),
                  ok ? QStringLiteral("RE:NÃO|DL:SIM") : QStringLiteral("FER:NÃO|REC:NÃO"));
        // Either way of closing must end the transaction, or the next round would start inside it.
        EXPECT_TRUE(TDatabaseAccess::Instancia()->TransacaoAtual().isEmpty());
    }
    // Inclusion, alteration and exclusion of the OK round, each with its line.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABACOES WHERE ACAO LIKE '%DE TIPOS DE EVENTOS'")).toInt(),
              3);
}

TEST_F(PaginaTiposEventos, TipoEventoQueNaoSalvaNaoFicaNaLista)
{
    LogarComTudo();
    Abrir([](TUIConfiguracoes* janela) {
        QTreeWidget* lista = Pagina(janela, CalendariosEscolares);
        // The window has already read the empty table, so the row stored next is unknown to it.
        EXPECT_EQ(lista->topLevelItemCount(), 0);
        // The name is stored after the window read its list (as another
        // workstation may do): the window's check passes, the database
        // refuses the save.
        NovoTipo(QStringLiteral("FER"), QStringLiteral("FERIADO"));
        // The short form FE is new and only the name repeats, so the name is what the save is
        // refused for.
        SalvarTipo(QStringLiteral("FERIADO"), QStringLiteral("FE"), QStringLiteral("NÃO"), QColor(Qt::blue));
        Clicar(janela, "BtnIncluirTipoEvento");
        EXPECT_EQ(lista->topLevelItemCount(), 0);
        // The type must be missing from the list in memory as well as from the screen, or OK would
        // still have it to deal with.
        EXPECT_EQ(janela->TiposEventos()->Quantidade(), 0);
        EXPECT_FALSE(Mensagens().isEmpty());

        // The next one that saves is listed.
        SalvarTipo(QStringLiteral("RECESSO"), QStringLiteral("REC"), QStringLiteral("NÃO"), QColor(Qt::blue));
        Clicar(janela, "BtnIncluirTipoEvento");
        EXPECT_EQ(Coluna(lista, 0), QStringList(QStringLiteral("REC")));
        return Ok(janela);
    });
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT LIST(SIGLA) FROM (SELECT SIGLA FROM TABTIPOSEVENTOS ORDER BY CODIGO)"))
                .toString(), QStringLiteral("FER,REC"));
}

TEST_F(PaginaTiposEventos, TipoEventoEmUsoFicaNaLista)
{
    const int inicio = NovoTipo(QStringLiteral("IAL"), QStringLiteral("INÍCIO DO ANO LETIVO"));
    NovoTipo(QStringLiteral("FER"), QStringLiteral("FERIADO"));
    // The calendar names the first type as the start of its period, which is enough to put it in
    // use; it needs no days.
    Executar(QStringLiteral("INSERT INTO TABCALENDARIOS (ANOLETIVO, TITULO, CODIGOTIPOEVENTOINICIOPERIODO) "
                            "VALUES ('2026', 'CALENDÁRIO 2026', :TIPO)"),
             {{QStringLiteral("TIPO"), inicio}});
    LogarComTudo();
    Abrir([](TUIConfiguracoes* janela) {
        QTreeWidget* lista = Pagina(janela, CalendariosEscolares);
        Selecionar(lista, 0, QStringLiteral("IAL"));
        Dialogos::EnfileirarResposta(Dialogos::BotaoSim);
        Clicar(janela, "BtnExcluirTipoEvento");
        // Looks at the last message because the question about deleting comes before it: the
        // refusal follows a Yes.
        EXPECT_EQ(Mensagens().last(), QStringLiteral("Não foi possível excluir o Tipo de evento selecionado pois "
                                                     "existem lançamentos vinculados ao mesmo."));
        EXPECT_EQ(Coluna(lista, 0), QStringList({QStringLiteral("IAL"), QStringLiteral("FER")}));
        // The type carries no pending action, so OK has nothing to delete and both rows remain.
        EXPECT_EQ(janela->TiposEventos()->Item(0)->Acao(), EnAcao::Nenhuma);
        return Ok(janela);
    });
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABTIPOSEVENTOS")).toInt(), 2);
}

// A database made from the schema holds no event type: the page lists none.
// What a user adds there is what a calendar's period boxes offer.
TEST_F(PaginaTiposEventos, BancoNovoSemTiposOsDaPaginaVaoAoCalendario)
{
    LogarComTudo();
    Abrir([](TUIConfiguracoes* janela) {
        QTreeWidget* lista = Pagina(janela, CalendariosEscolares);
        EXPECT_EQ(lista->topLevelItemCount(), 0);
        // The two types differ in whether they are school days, which must not decide where they
        // are offered below.
        SalvarTipo(QStringLiteral("INÍCIO DO PERÍODO LETIVO"), QStringLiteral("IPL"), QStringLiteral("SIM"),
                   QColor(Qt::green));
        Clicar(janela, "BtnIncluirTipoEvento");
        SalvarTipo(QStringLiteral("CONSELHO DE CLASSE"), QStringLiteral("CC"), QStringLiteral("NÃO"), QColor(Qt::magenta));
        Clicar(janela, "BtnIncluirTipoEvento");
        return Ok(janela);
    });
    NaJanela<TUICadastroCalendarios>([](TUICadastroCalendarios* calendario) {
        // All three boxes offer the full list in the order the types were added, whatever role the
        // box has.
        for (const char* nome : {"CboInicioPeriodo", "CboTerminoPeriodo", "CboConselhoClasse"}) {
            const auto* lista = Controle<QComboBox>(calendario, nome);
            QStringList itens;
            for (int i = 0; i < lista->count(); ++i)
                itens << lista->itemText(i);
            EXPECT_EQ(itens, QStringList({QStringLiteral("INÍCIO DO PERÍODO LETIVO"), QStringLiteral("CONSELHO DE CLASSE")}))
                << nome;
        }
        Clicar(calendario, "BtnCancelar");
    });
    // Opens the dialog for a new calendar, code 0, and so runs the steps above. Cancel makes it
    // return false.
    EXPECT_FALSE(TLGCalendarios::Criar()->Editar(EnAcao::Inclusao, 0));
    // Comes last, once the dialog has closed and nothing here needs the logic object any more.
    TLGCalendarios::Liberar();
}

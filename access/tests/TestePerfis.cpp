// Profiles: the profile window with its permission tree, the new-profile
// dialog, and what is saved and logged.
#include "SuporteAcesso.h"

#include "ClsAplicacao.h"
#include "ClsPerfisDAO.h"
#include "UntDatabaseAccess.h"
#include "UntLGControleAcesso.h"
#include "UntLGPerfis.h"
#include "UntUICadastroPerfil.h"
#include "UntUIGerenciamentoContas.h"
#include "UntUIGerenciamentoPerfil.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>

using namespace Acesso;

namespace {
using TJanela = TUIGerenciamentoPerfil;

QTreeWidget* Arvore(TJanela& janela)
{
    return Controle<QTreeWidget>(&janela, "TrePermissoes");
}

// The ID alone is not enough to find a node, since "Alunos" / "Alunos" and "Alunos" / "Incluir"
// share one; ID and description together pick it. ADD_FAILURE records the miss but does not stop
// the test, so callers may go on with null.
QTreeWidgetItem* No(TJanela& janela, const QString& id, const QString& descricao)
{
    for (QTreeWidgetItemIterator it(Arvore(janela)); *it; ++it)
        if ((*it)->data(0, TJanela::kPapelId).toString() == id &&
            (*it)->data(0, TJanela::kPapelDescricao).toString() == descricao)
            return *it;
    ADD_FAILURE() << "no node " << id.toStdString() << " / " << descricao.toStdString();
    return nullptr;
}

// Gives 1 for permitted and 0 for denied. A missing node gives -1, which matches neither, so a
// comparison on it fails instead of crashing.
int Icone(QTreeWidgetItem* no)
{
    return no ? no->data(0, TJanela::kPapelIcone).toInt() : -1;
}

// Every node's icon, in tree order.
QList<int> Icones(TJanela& janela)
{
    QList<int> icones;
    for (QTreeWidgetItemIterator it(Arvore(janela)); *it; ++it)
        icones.append(Icone(*it));
    return icones;
}

int QuantidadeNos(TJanela& janela)
{
    return int(Icones(janela).size());
}

// The node must become current before the action fires, because the menu actions work on the
// current item. The ASSERT leaves only this helper; the calling test carries on.
void Acionar(TJanela& janela, QTreeWidgetItem* no, const char* acao)
{
    Arvore(janela)->setCurrentItem(no);
    QAction* a = Controle<QAction>(&janela, acao);
    ASSERT_TRUE(janela.MenuPermissoes()->actions().contains(a)) << acao << " is in the tree's menu";
    a->trigger();
}

// Setting the index from code does not make Qt emit activated(), which it keeps for choices made
// by the user. The signal is therefore emitted by hand, after the index is set.
void EscolherPerfil(TJanela& janela, const QString& nome)
{
    auto* combo = Controle<QComboBox>(&janela, "CboPerfis");
    const int indice = combo->findText(nome);
    // findText() returns -1 for an unknown name, and setting that index would clear the selection.
    ASSERT_GE(indice, 0) << nome.toStdString();
    combo->setCurrentIndex(indice);
    emit combo->activated(indice);
}

QStringList NomesNoCombo(TJanela& janela)
{
    auto* combo = Controle<QComboBox>(&janela, "CboPerfis");
    QStringList nomes;
    for (int i = 0; i < combo->count(); ++i)
        nomes.append(combo->itemText(i));
    return nomes;
}

// Holds plain values, so a list taken before saving can be compared with one read from the
// database later, where the entry objects are different ones.
struct TEntradaLida {
    QString Id, Descricao;
    bool Permitido;
    bool operator==(const TEntradaLida&) const = default;
};

// Keeps the order of the entries, so comparing two results checks their sequence as well as their
// contents.
QList<TEntradaLida> Entradas(const TAcoesPerfil* acoes)
{
    QList<TEntradaLida> lista;
    for (const TAcaoPerfil* a : *acoes)
        lista.append({a->IdAcao(), a->Descricao(), a->Permitido()});
    return lista;
}
}

class Perfis : public TesteAcesso {
protected:
    // The base set-up has to run before the login. The profile list is a snapshot taken here, so a
    // test that creates profiles afterwards must call ListarPerfis() again before it opens the
    // window.
    void SetUp() override
    {
        TesteAcesso::SetUp();
        LogarAdministrador();
        m_perfis = m_logica.ListarPerfis();
    }
    TLGPerfis m_logica;
    // The window gets a raw pointer to this list, so the list must outlive it. Replace it only
    // before a window is built on it.
    std::unique_ptr<TListaPerfis> m_perfis;
};

TEST_F(Perfis, AdministradorTudoPermitidoEIntocavel)
{
    TJanela janela(m_perfis.get(), &m_logica);
    EXPECT_EQ(janela.PerfilAtual()->Nome(), "ADMINISTRADOR");
    // Kept as the baseline for the comparison after the attempts to change the tree.
    const QList<int> icones = Icones(janela);
    EXPECT_EQ(icones.count(1), icones.size());
    // Readable: a disabled tree would grey every icon, allowed and denied alike.
    EXPECT_TRUE(Arvore(janela)->isEnabled());
    // Pixel (8, 8) is the middle of the 16-pixel icon. Green must exceed red by more than 60,
    // which a grey icon, with its nearly equal channels, cannot meet.
    const QColor verde = No(janela, "Alunos", "Alunos")->icon(0).pixmap(16, QIcon::Normal).toImage().pixelColor(8, 8);
    EXPECT_GT(verde.green(), verde.red() + 60) << "permitted shows in its own colour";

    // But nothing changes it: not the menu, not the space bar.
    for (const char* acao : {"ActPermitirItem", "ActNegarItem", "ActPermitirGrupo", "ActNegarGrupo",
                             "ActPermitirTodas", "ActNegarTodas"})
        EXPECT_FALSE(Controle<QAction>(&janela, acao)->isEnabled()) << acao;
    QTreeWidgetItem* alunos = No(janela, "Alunos", "Alunos");
    Arvore(janela)->setCurrentItem(alunos);
    QTest::keyClick(Arvore(janela), Qt::Key_Space);
    // Qt ignores trigger() on a disabled action, so this must leave the tree as it was.
    Controle<QAction>(&janela, "ActNegarTodas")->trigger();
    EXPECT_EQ(Icones(janela), icones);
    EXPECT_FALSE(janela.PerfilAlterado(janela.PerfilAtual()));

    // Refused before any question, and says why.
    Dialogos::LimparExibidos();
    // No answer is queued, because the refusal has to come as a plain message and not after a
    // confirmation.
    QTest::keyClick(Controle<QComboBox>(&janela, "CboPerfis"), Qt::Key_Delete);
    EXPECT_EQ(Mensagens(), QStringList({U8("Não é possível excluir o perfil selecionado.\n\nO perfil 'ADMINISTRADOR' "
                                           "é o dos administradores do sistema: ele não pode ser excluído nem "
                                           "alterado.")}));
    EXPECT_GT(CodigoPerfil("ADMINISTRADOR"), 0);
}

TEST_F(Perfis, ArvoreSalvaERecarregaIgual)
{
    // The profile starts with a single permitted entry. Nodes that have no entry of their own,
    // such as "Alunos" / "Incluir", show as denied.
    CriarPerfil("SECRETARIA", {{"Alunos", "Alunos"}});
    m_perfis = m_logica.ListarPerfis();
    TJanela janela(m_perfis.get(), &m_logica);
    EscolherPerfil(janela, "SECRETARIA");
    EXPECT_TRUE(Arvore(janela)->isEnabled());
    EXPECT_EQ(Icone(No(janela, "Alunos", "Alunos")), 1);
    EXPECT_EQ(Icone(No(janela, "Alunos", "Incluir")), 0);

    // Item.
    Acionar(janela, No(janela, "Alunos", "Incluir"), "ActPermitirItem");
    EXPECT_EQ(Icone(No(janela, "Alunos", "Incluir")), 1);
    Acionar(janela, No(janela, "Alunos", "Alunos"), "ActNegarItem");
    EXPECT_EQ(Icone(No(janela, "Alunos", "Alunos")), 0);
    EXPECT_EQ(Icone(No(janela, "Alunos", "Incluir")), 1) << "an item alone leaves its children";

    // Space toggles the selected node.
    QTreeWidgetItem* escolas = No(janela, "Escolas", "Escolas");
    // Three presses take the node from 0 to 1, back to 0 and again to 1. It ends permitted, and
    // that state is part of what is saved further down.
    Arvore(janela)->setCurrentItem(escolas);
    QTest::keyClick(Arvore(janela), Qt::Key_Space);
    EXPECT_EQ(Icone(escolas), 1);
    QTest::keyClick(Arvore(janela), Qt::Key_Space);
    EXPECT_EQ(Icone(escolas), 0);
    QTest::keyClick(Arvore(janela), Qt::Key_Space);
    EXPECT_EQ(Icone(escolas), 1);

    // Group: every level below, then the tools of one action denied again.
    Acionar(janela, No(janela, "Turmas", "Turmas"), "ActPermitirGrupo");
    EXPECT_EQ(Icone(No(janela, "Turmas", "Aulas dadas")), 1);
    // Two levels below the chosen node: "Turmas" / "Ferramentas" is a child of "Turmas", and the
    // tool beneath it carries the ID "Ferramentas", not "Turmas". The lookup therefore uses a
    // different ID although the node is in the same branch.
    EXPECT_EQ(Icone(No(janela, "Ferramentas", "Remanejar alunos")), 1);
    Acionar(janela, No(janela, "Turmas", "Ferramentas"), "ActNegarGrupo");
    EXPECT_EQ(Icone(No(janela, "Turmas", "Ferramentas")), 0);
    EXPECT_EQ(Icone(No(janela, "Ferramentas", "Remanejar alunos")), 0);
    // Denying the inner group must not reach its siblings, so "Incluir" keeps what the outer group
    // gave it.
    EXPECT_EQ(Icone(No(janela, "Turmas", "Incluir")), 1);

    // The group entries of the menu only for a node with children.
    Arvore(janela)->setCurrentItem(No(janela, "Turmas", "Incluir"));
    EXPECT_TRUE(Controle<QAction>(&janela, "ActPermitirItem")->isVisible());
    EXPECT_FALSE(Controle<QAction>(&janela, "ActPermitirGrupo")->isVisible());
    Arvore(janela)->setCurrentItem(No(janela, "Turmas", "Turmas"));
    EXPECT_TRUE(Controle<QAction>(&janela, "ActNegarGrupo")->isVisible());

    // Tree and entries are captured before saving, to be compared with what comes back from the
    // database.
    const QList<int> mostrados = Icones(janela);
    const auto entradas = Entradas(janela.PerfilAtual()->Acoes());
    const int linhasAntes = LinhasLog().size();
    Clicar(&janela, "BtnSalvar");
    EXPECT_EQ(janela.result(), int(QDialog::Accepted));
    // mid() drops the lines logged earlier. Exactly one line may remain, so the unchanged
    // ADMINISTRADOR profile in the same list must not be logged.
    EXPECT_EQ(LinhasLog().mid(linhasAntes), QStringList({U8("ALTERAÇÃO DO PERFIL SECRETARIA.")}))
        << "what changed is saved, and logged as a change";

    // Read back: the same entries in the same order, the same tree.
    TPerfisDAO dao;
    auto relido = dao.RecuperarPerfil(CodigoPerfil("SECRETARIA"));
    EXPECT_TRUE(Entradas(relido->Acoes()) == entradas);
    // A new list and a second window are used so that the comparison rests on stored data and not
    // on objects the first window edited.
    auto outraLista = m_logica.ListarPerfis();
    TJanela outra(outraLista.get(), &m_logica);
    EscolherPerfil(outra, "SECRETARIA");
    EXPECT_EQ(Icones(outra), mostrados);
    EXPECT_FALSE(outra.PerfilAlterado(outra.PerfilAtual())) << "showing it again changes nothing";
}

TEST_F(Perfis, NovoPerfilComecaNegadoEPermitirGrupoCriaChavesExtras)
{
    TJanela janela(m_perfis.get(), &m_logica);
    const int nos = QuantidadeNos(janela);
    // The handler is registered before the shortcut is pressed, since the dialog opens while that
    // key press is being handled. It tries two bad names, then a good one.
    Responder<TUICadastroPerfil>([](TUICadastroPerfil* dialogo) {
        Dialogos::LimparExibidos();
        // A name made of blanks counts as empty, and "administrador" clashes with ADMINISTRADOR
        // because the duplicate check ignores case.
        Digitar(dialogo, "EdtNome", "   ");
        Clicar(dialogo, "BtnSalvar");
        Digitar(dialogo, "EdtNome", "administrador");
        Clicar(dialogo, "BtnSalvar");
        EXPECT_EQ(Mensagens(), QStringList({MensagemCampoObrigatorio("Nome"),
                                            U8("Já existe um perfil com esse nome cadastrado no sistema.")}));
        // After both refusals the result is still 0, so the dialog has not been accepted and can
        // take another name.
        EXPECT_EQ(dialogo->result(), 0);
        Digitar(dialogo, "EdtNome", "novo");
        Clicar(dialogo, "BtnSalvar");
        return dialogo->result();
    });
    QTest::keyClick(Controle<QComboBox>(&janela, "CboPerfis"), Qt::Key_I, Qt::ControlModifier);
    // The name typed as "novo" is kept in capitals, and the new profile becomes the selected one.
    EXPECT_EQ(NomesNoCombo(janela), QStringList({"ADMINISTRADOR", "NOVO"}));
    ASSERT_EQ(janela.PerfilAtual()->Nome(), "NOVO");
    EXPECT_GT(janela.PerfilAtual()->Codigo(), 0);
    EXPECT_EQ(LinhasLog().last(), U8("INCLUSÃO DO PERFIL NOVO."));
    EXPECT_EQ(Icones(janela).count(0), nos) << "nothing copied from the selected profile";

    // The action covers the whole tree whichever node is current; "Alunos" merely serves as a
    // selection.
    Acionar(janela, No(janela, "Alunos", "Alunos"), "ActPermitirTodas");
    EXPECT_EQ(Icones(janela).count(1), nos);
    EXPECT_EQ(janela.PerfilAtual()->Acoes()->Quantidade(), nos) << "all actions: no extra entries";

    // Acting on a group also writes an entry whose key is the child's ID and whose text is the
    // node's ID. The node here is ("Cursos", "Ferramentas") and its child has the ID
    // "Ferramentas", so the pair ("Ferramentas", "Cursos") is added. No node has that pair, hence
    // nos + 1.
    Acionar(janela, No(janela, "Cursos", "Ferramentas"), "ActNegarGrupo");
    EXPECT_EQ(janela.PerfilAtual()->Acoes()->Quantidade(), nos + 1);
    const TAcaoPerfil* extra = janela.PerfilAtual()->Acoes()->Localizar("Ferramentas", "Cursos");
    ASSERT_NE(extra, nullptr) << "keyed (child's ID, node's ID)";
    EXPECT_FALSE(extra->Permitido());
    EXPECT_EQ(Icone(No(janela, "Ferramentas", U8("Finalizar período letivo do curso"))), 0);
}

TEST_F(Perfis, RemoverPerfis)
{
    const int emUso = CriarPerfil("EM USO");
    // MARIA's account is active and JOAO's is not, yet both must block the removal. The notice
    // puts JOAO first although that account was created second.
    CriarConta("MARIA", "X", emUso, true, "MARIA DA SILVA");
    CriarConta("JOAO", "X", emUso, false, "JOÃO SOUZA");
    CriarConta("PEDRO", "X", CriarPerfil("UMA CONTA"), true, "PEDRO LIMA");
    CriarPerfil("LIVRE");
    // The list made during set-up predates these profiles, so it is read again before the window
    // uses it.
    m_perfis = m_logica.ListarPerfis();
    TJanela janela(m_perfis.get(), &m_logica);
    auto* combo = Controle<QComboBox>(&janela, "CboPerfis");

    // Refused before any question, naming the accounts (active or not):
    // one account is as many as two.
    const struct {
        // The two notices differ in more than the names: the wording turns from plural to singular
        // when a single account uses the profile.
        const char* Perfil;
        const char* Aviso;
    } recusas[] = {
        {"EM USO", "Não é possível excluir o perfil pois ele está vinculado à uma conta.\n\nContas que usam o perfil "
                   "'EM USO': JOAO (JOÃO SOUZA), MARIA (MARIA DA SILVA).\n\nDê outro perfil a essas contas em "
                   "\"Contas de usuários\" (\"Alterar\") e exclua o perfil depois."},
        {"UMA CONTA", "Não é possível excluir o perfil pois ele está vinculado à uma conta.\n\nConta que usa o perfil "
                      "'UMA CONTA': PEDRO (PEDRO LIMA).\n\nDê outro perfil a essa conta em \"Contas de usuários\" "
                      "(\"Alterar\") e exclua o perfil depois."},
    };
    for (const auto& recusa : recusas) {
        SCOPED_TRACE(recusa.Perfil);
        EscolherPerfil(janela, recusa.Perfil);
        // Clears earlier messages so that each round compares just its own notice.
        Dialogos::LimparExibidos();
        Clicar(&janela, "BtnRemoverPerfil");
        EXPECT_EQ(Mensagens(), QStringList({U8(recusa.Aviso)}));
        EXPECT_GT(CodigoPerfil(recusa.Perfil), 0);
    }
    // No refusal took anything out of the combo, and its entries stand in order of creation, not
    // of the alphabet.
    EXPECT_EQ(NomesNoCombo(janela), QStringList({"ADMINISTRADOR", "EM USO", "UMA CONTA", "LIVRE"}));

    EscolherPerfil(janela, "LIVRE");
    // The answer has to be queued before the click, because the question is asked during the
    // click. Answering No leaves the row in the table.
    Dialogos::EnfileirarResposta(QMessageBox::No);
    Clicar(&janela, "BtnRemoverPerfil");
    EXPECT_GT(CodigoPerfil("LIVRE"), 0);

    EscolherPerfil(janela, "LIVRE");
    Dialogos::EnfileirarResposta(QMessageBox::Yes);
    // The Delete key in the combo leads to the same confirmation as the button.
    QTest::keyClick(combo, Qt::Key_Delete);
    // CodigoPerfil() gives 0 once no profile has that name.
    EXPECT_EQ(CodigoPerfil("LIVRE"), 0);
    EXPECT_EQ(NomesNoCombo(janela), QStringList({"ADMINISTRADOR", "EM USO", "UMA CONTA"}));
    // The window also removes the profile from the list it was given, so the caller's four
    // profiles become three.
    EXPECT_EQ(m_perfis->Quantidade(), 3);
    EXPECT_EQ(LinhasLog().last(), U8("EXCLUSÃO DO PERFIL LIVRE."));
}

TEST_F(Perfis, FalhaAoSalvarMantemAJanelaEOQueFoiSalvo)
{
    CriarPerfil("PRIMEIRO");
    CriarPerfil("SEGUNDO");
    m_perfis = m_logica.ListarPerfis();
    TJanela janela(m_perfis.get(), &m_logica);
    // Edits stay with each profile while the combo moves on. Both changes are therefore pending
    // when the save button is pressed once.
    EscolherPerfil(janela, "PRIMEIRO");
    Acionar(janela, No(janela, "Escolas", "Escolas"), "ActPermitirItem");
    EscolherPerfil(janela, "SEGUNDO");
    Acionar(janela, No(janela, "Escolas", "Escolas"), "ActPermitirItem");

    // Another workstation removed the second profile meanwhile.
    TComandoSQL apagar(TDatabaseAccess::Instancia()->Database());
    // The row is deleted directly in the database, so the window's list still holds the profile
    // and tries to save it.
    apagar.SetSQL("DELETE FROM TABPERFIS WHERE NOME = 'SEGUNDO'");
    apagar.Executar();

    const int linhasAntes = LinhasLog().size();
    Dialogos::LimparExibidos();
    Clicar(&janela, "BtnSalvar");
    EXPECT_EQ(janela.result(), 0) << "the window stays open";
    // An ASSERT, because first() below must not be called on an empty list.
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_TRUE(Mensagens().first().startsWith(U8("Ocorreu um erro inesperado ao tentar salvar os perfis.")))
        << Mensagens().first().toStdString();
    // Profiles are saved one by one in list order. PRIMEIRO is stored and logged before SEGUNDO
    // fails, and that failure does not roll it back.
    EXPECT_EQ(LinhasLog().mid(linhasAntes), QStringList({U8("ALTERAÇÃO DO PERFIL PRIMEIRO.")}));
    TPerfisDAO dao;
    EXPECT_TRUE(dao.RecuperarPerfil(CodigoPerfil("PRIMEIRO"))->Acoes()->Localizar("Escolas", "Escolas")->Permitido());
}

TEST_F(Perfis, PelaJanelaDeContasEComArquivoAusente)
{
    TUIGerenciamentoContas contas;
    // Returning Rejected ends the profile window without saving, so the click on the button can
    // return.
    Responder<TJanela>([](TJanela* janela) {
        EXPECT_EQ(janela->PerfilAtual()->Nome(), "ADMINISTRADOR");
        return int(QDialog::Rejected);
    });
    Clicar(&contas, "BtnGerenciarPerfis");
    EXPECT_EQ(Janelas(), QStringList({"TUIControleAcesso", "TUIGerenciamentoPerfil"}));

    // The program folder is global state. It is put back right after the click, before any check,
    // so that later code finds the real folder again.
    const QString pasta = Aplicacao::PastaPrograma();
    // An empty folder stands for an installation without the action file; QTemporaryDir deletes it
    // at the end of the test.
    QTemporaryDir vazia;
    Aplicacao::SetPastaPrograma(vazia.path());
    Dialogos::LimparExibidos();
    Clicar(&contas, "BtnGerenciarPerfis");
    Aplicacao::SetPastaPrograma(pasta);
    EXPECT_EQ(Mensagens(), QStringList({U8("O arquivo Ações.xml não foi encontrado na pasta do sistema. Por favor "
                                           "entre em contato com o suporte técnico.")}));
    // The missing file is reported before any profile window is opened.
    EXPECT_TRUE(Janelas().isEmpty());
}

// Derives straight from the base fixture, so there is no administrator login and no profile list
// loaded beforehand.
class PerfisSemLogin : public TesteAcesso {};

TEST_F(PerfisSemLogin, BancoSemPerfis)
{
    TComandoSQL apagar(TDatabaseAccess::Instancia()->Database());
    // The table is emptied before ListarPerfis() runs, so the window starts from an empty list.
    apagar.SetSQL("DELETE FROM TABPERFIS");
    apagar.Executar();
    TLGPerfis logica;
    auto perfis = logica.ListarPerfis();
    TJanela janela(perfis.get(), &logica);
    EXPECT_TRUE(NomesNoCombo(janela).isEmpty());
    // With nothing to select the current profile is null, but the tree is still built, with its
    // nodes shown as denied.
    EXPECT_EQ(janela.PerfilAtual(), nullptr);
    EXPECT_EQ(Icones(janela).count(0), QuantidadeNos(janela));
    // Keeps the check above from passing on an empty tree, where it would compare 0 with 0.
    EXPECT_GT(QuantidadeNos(janela), 100);
    // Without a selection the button must stop at a message instead of using the null profile.
    Clicar(&janela, "BtnRemoverPerfil");
    EXPECT_EQ(Mensagens(), QStringList({U8("Selecione um perfil para excluí-lo.")}));
}

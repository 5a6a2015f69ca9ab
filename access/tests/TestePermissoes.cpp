// The permission rules, the named checks and the shipped permission tree.
#include "ClsArquivoAcoes.h"
#include "ClsPermissoes.h"
#include "ClsTexto.h"
#include "UntLGControleAcesso.h"
#include "UntLGPerfis.h"

#include <QSet>

#include <gtest/gtest.h>

namespace {
// Texts are UTF-8 literals so the case tables stay simple; Acoes() turns them into QString.
struct TEntrada {
    const char* Id;
    const char* Descricao;
    bool Permitido;
};

// Entries are appended in the given order and repeated keys are kept. The cases depend on both,
// since the first entry of a key decides module access.
std::unique_ptr<TAcoesPerfil> Acoes(std::initializer_list<TEntrada> entradas)
{
    auto acoes = std::make_unique<TAcoesPerfil>();
    for (const TEntrada& e : entradas)
        acoes->Adiciona(std::make_unique<TAcaoPerfil>(QString::fromUtf8(e.Id), QString::fromUtf8(e.Descricao),
                                                      e.Permitido));
    return acoes;
}

using EnModulos::Valores;
}

TEST(Permissoes, RegrasDeAcessoEPermissao)
{
    struct TCaso {
        const char* Nome;
        // An initializer_list does not own its elements. The arrays behind it live as long as the
        // local table, so do not keep a copy of the list beyond that.
        std::initializer_list<TEntrada> Entradas;
        Valores Modulo;
        const char* Acao;  // null: module access
        bool Esperado;
    };
    // Access looks at the first entry of the key, whatever its text, while an action needs an
    // entry with its exact text. With ("Alunos", "Alunos") denied and then ("Alunos", "Incluir")
    // permitted, access is false but "Incluir" is true. Keys are compared after raising a-z alone:
    // "Calendários" becomes "CALENDáRIOS", which matches that spelling but not "CALENDÁRIOS".
    const TCaso casos[] = {
        {"a primeira entrada da chave decide o acesso", {{"Alunos", "Alunos", false}, {"Alunos", "Incluir", true}},
         EnModulos::ModuloAlunos, nullptr, false},
        {"...mas não a permissão de uma ação", {{"Alunos", "Alunos", false}, {"Alunos", "Incluir", true}},
         EnModulos::ModuloAlunos, "Incluir", true},
        {"acesso pela primeira entrada permitida", {{"ALUNOS", "Alunos", true}, {"Alunos", "Alunos", false}},
         EnModulos::ModuloAlunos, nullptr, true},
        {"chave em minúsculas serve", {{"alunos", "Incluir", true}}, EnModulos::ModuloAlunos, "Incluir", true},
        {"texto da ação é exato", {{"Alunos", "incluir", true}}, EnModulos::ModuloAlunos, "Incluir", false},
        {"entrada negada não permite", {{"Alunos", "Incluir", false}}, EnModulos::ModuloAlunos, "Incluir", false},
        {"ferramenta fica sob Ferramentas", {{"Ferramentas", "Lançar notas", true}}, EnModulos::ModuloFerramentas,
         "Lançar notas", true},
        {"ferramenta não vale sob o módulo", {{"Ferramentas", "Lançar notas", true}}, EnModulos::ModuloAlunos,
         "Lançar notas", false},
        {"letra acentuada deve vir como escrita", {{"CALENDÁRIOS ESCOLARES", "Incluir", true}},
         EnModulos::ModuloCalendarios, "Incluir", false},
        {"só a-z sobem na comparação", {{"CALENDáRIOS ESCOLARES", "Incluir", true}}, EnModulos::ModuloCalendarios,
         "Incluir", true},
        {"nenhuma entrada, nenhum acesso", {}, EnModulos::ModuloAlunos, nullptr, false},
        {"módulo 0 nunca", {{"", "", true}}, EnModulos::NenhumModulo, nullptr, false},
    };
    for (const TCaso& caso : casos) {
        const auto acoes = Acoes(caso.Entradas);
        // A null action selects the module access rule; any other value asks for that action under
        // the module's key.
        const bool obtido = caso.Acao ? TLGControleAcesso::Permissao(acoes.get(), caso.Modulo, QString::fromUtf8(caso.Acao))
                                      : TLGControleAcesso::AcessoModulo(acoes.get(), caso.Modulo);
        EXPECT_EQ(obtido, caso.Esperado) << caso.Nome;
    }
    // A null entry list is a valid argument and denies both kinds of question.
    EXPECT_FALSE(TLGControleAcesso::AcessoModulo(nullptr, EnModulos::ModuloAlunos));
    EXPECT_FALSE(TLGControleAcesso::Permissao(nullptr, EnModulos::ModuloAlunos, "Incluir"));
}

// Charts, reports, census and tool entries need two grants: access to their group and a permitted
// entry under the group's key. Plain modules need access alone, and user accounts are open to
// everybody.
TEST(Permissoes, EntradasDoMenuLateral)
{
    struct TCaso {
        const char* Nome;
        std::initializer_list<TEntrada> Entradas;
        Valores Modulo;
        bool Esperado;
    };
    // In the first case the pair for the chart is permitted further down, but the first "Gráficos"
    // entry is denied, so the group is closed and the answer is false. In the "Log de ações" case
    // the entry stands under its own key, while the question goes to the group, so it does not
    // count.
    const TCaso casos[] = {
        {"sem acesso ao grupo, gráfico desabilitado", {{"Gráficos", "Desempenho dos alunos", false},
                                                       {"Gráficos", "Desempenho dos alunos", true}},
         EnModulos::ModuloDesempenhoAlunos, false},
        {"grupo negado vence a entrada permitida", {{"Gráficos", "Gráficos", false},
                                                    {"Gráficos", "Desempenho dos alunos", true}},
         EnModulos::ModuloDesempenhoAlunos, false},
        {"grupo e entrada permitidos", {{"Gráficos", "Gráficos", true}, {"Gráficos", "Desempenho dos alunos", true}},
         EnModulos::ModuloDesempenhoAlunos, true},
        {"grupo permitido sem a entrada", {{"Gráficos", "Gráficos", true}}, EnModulos::ModuloRendimentoAlunos, false},
        {"relatório pelo grupo 18", {{"Relatórios", "Relatórios", true}, {"Relatórios", "Frequência", true}},
         EnModulos::ModuloFrequencia, true},
        {"censo pelo grupo 19", {{"Censo escolar", "Censo escolar", true},
                                 {"Censo escolar", "Importação dos dados do censo", true}},
         EnModulos::ModuloImportacaoCenso, true},
        {"configurações pelo grupo 20", {{"Ferramentas", "Ferramentas", true}, {"Ferramentas", "Configurações", true}},
         EnModulos::ModuloConfiguracoes, true},
        {"log de ações pelo grupo 20, não pela própria chave", {{"Log de ações", "Log de ações", true}},
         EnModulos::ModuloLogAcoes, false},
        {"módulo pelo acesso", {{"Turmas", "Turmas", true}}, EnModulos::ModuloTurmas, true},
        {"cálculo de merenda pelo acesso", {{"Cálculo de merenda", "Cálculo de merenda", false}},
         EnModulos::ModuloCalculoMerenda, false},
        {"contas de usuários sempre", {}, EnModulos::ModuloUsuarios, true},
    };
    for (const TCaso& caso : casos) {
        const auto acoes = Acoes(caso.Entradas);
        EXPECT_EQ(TLGControleAcesso::EntradaMenu(acoes.get(), caso.Modulo), caso.Esperado) << caso.Nome;
    }

    // A profile without entries sees every module and group entry disabled.
    const auto vazio = Acoes({});
    for (int modulo = 1; modulo <= 47; ++modulo) {
        // User accounts are skipped because their menu entry stays enabled even for an empty
        // profile.
        if (modulo != EnModulos::ModuloUsuarios) {
            EXPECT_FALSE(TLGControleAcesso::EntradaMenu(vazio.get(), Valores(modulo))) << modulo;
        }
    }
}

TEST(Permissoes, ChecagensNomeadas)
{
    const auto& checagens = Permissoes::Checagens();
    // An exact count: adding or removing a named check means changing this number and the one for
    // the distinct names below.
    EXPECT_EQ(checagens.size(), 133u);
    // The set drops repeated "group.operation" names, so two checks sharing a name would make it
    // smaller than the table.
    QSet<QString> nomes;
    int ferramentas = 0;
    for (const auto& c : checagens) {
        nomes.insert(QString::fromLatin1(c.Grupo) + "." + QString::fromLatin1(c.Operacao));
        // Counts the checks asked under the shared tools key instead of under a module of their
        // own.
        if (c.Chave == EnModulos::ModuloFerramentas)
            ++ferramentas;
        // Nobody is logged in: every check answers no, none raises.
        EXPECT_FALSE(c.Checar()) << c.Grupo << "." << c.Operacao;
    }
    EXPECT_EQ(nomes.size(), 133) << "no check is named twice";
    EXPECT_EQ(ferramentas, 16);
    EXPECT_TRUE(nomes.contains("TPermissaoTurma.LancarNotasEAulasDadas"));
    EXPECT_TRUE(nomes.contains("TPermissaoAluno.ExcluirPreMatriculasRematriculasNaoEfetuadas"));
    EXPECT_TRUE(nomes.contains("TPermissaoAcao.Ferramentas"));
}

namespace {
// The (key, action) pairs the program asks outside the named checks.
QList<QPair<QString, QString>> PerguntasDiretas()
{
    using namespace EnModulos;
    // This list is kept by hand. A question the program asks directly has to be added here, or the
    // test of the shipped tree will not notice that it cannot be granted.
    QList<QPair<QString, QString>> pares;
    // Module access is represented by the pair (name, name), which is the header node of that key
    // in the tree.
    for (Valores m : {ModuloCalendarios, ModuloCursos, ModuloEscolas, ModuloServidores, ModuloTurmas, ModuloAlunos,
                      ModuloHistoricos, ModuloTransferencias, ModuloAtas, ModuloLivros, ModuloProdutos,
                      ModuloMovimentacaoEstoque, ModuloRefeicoes, ModuloCalculoMerenda, ModuloGraficos,
                      ModuloRelatorios, ModuloCensoEscolar, ModuloFerramentas})
        pares.append({ToStr(m), ToStr(m)});
    // The loop relies on consecutive enum values between its two ends. A chart added between them
    // is covered automatically, one added outside them is not. The same holds for the two loops
    // that follow.
    for (int m = ModuloDesempenhoAlunos; m <= ModuloRendimentoAlunos; ++m)
        pares.append({ToStr(ModuloGraficos), ToStr(Valores(m))});
    for (int m = ModuloNotasTurma; m <= ModuloSituacaoEscolarAlunos; ++m)
        pares.append({ToStr(ModuloRelatorios), ToStr(Valores(m))});
    for (int m = ModuloCensoInicial; m <= ModuloImportacaoCenso; ++m)
        pares.append({ToStr(ModuloCensoEscolar), ToStr(Valores(m))});
    // These texts contain accents, so they go through fromUtf8; fromLatin1 would turn each
    // accented letter into two wrong characters.
    for (const char* t : {"Configurações", "Log de ações", "Contas de usuários"})
        pares.append({ToStr(ModuloFerramentas), QString::fromUtf8(t)});
    for (const char* area : {"Geral", "Exibir", "Módulos", "Documentos", "Biblioteca", "Merenda", "Censo escolar",
                             "Cargos", "Calendários escolares", "Estab. de ensino", "Ent. mantenedora"})
        pares.append({ToStr(ModuloConfiguracoes), QString::fromUtf8(area)});
    // Three modules with three actions each give nine pairs, each under the module's own key.
    for (Valores m : {ModuloModelosDocumentos, ModuloCargos, ModuloTiposEventos})
        for (const char* t : {"Incluir", "Alterar", "Excluir"})
            pares.append({ToStr(m), QString::fromLatin1(t)});
    return pares;
}
}

TEST(Permissoes, ArvoreDistribuidaConcedeCadaPergunta)
{
    // Loads the action file from the path the program itself uses. The node pointers collected
    // next point into this object, so it must stay alive until the end of the test.
    const auto arquivo = TArquivoAcoes::Carregar(TLGPerfis::CaminhoArquivoAcoes());
    const auto nos = arquivo->TodosOsNos();
    QSet<QPair<QString, QString>> pares;
    for (const TNoAcao* no : nos)
        pares.insert({no->ID, no->Descricao});
    EXPECT_EQ(pares.size(), int(nos.size())) << "no pair twice in the tree";

    // The check runs one way: a question needs a node, otherwise no profile could be given that
    // permission. A node that nothing asks about would pass.
    for (const auto& c : Permissoes::Checagens())
        EXPECT_TRUE(pares.contains({EnModulos::ToStr(c.Chave), c.Acao}))
            << c.Grupo << "." << c.Operacao << " cannot be granted";
    for (const auto& par : PerguntasDiretas())
        EXPECT_TRUE(pares.contains(par)) << par.first.toStdString() << " / " << par.second.toStdString();

    // Module access goes by the first entry of a key, and a new profile gets
    // its entries in tree order: each key's first node is its own header.
    QSet<QString> vistas;
    // Keys are folded as in the permission rules, so spellings that differ in a-z case count as
    // one key. If "Ferramentas" / "Remanejar alunos" came before "Ferramentas" / "Ferramentas",
    // the tool's entry would decide access to the whole group.
    for (const TNoAcao* no : nos) {
        const QString chave = Texto::MaiusculaAZ(no->ID);
        if (vistas.contains(chave))
            continue;
        vistas.insert(chave);
        EXPECT_EQ(no->ID, no->Descricao) << "first node of key " << no->ID.toStdString();
    }
}

TEST(Permissoes, LeituraDoArquivoDeAcoes)
{
    // Any element name, any depth, a missing attribute is empty, comments
    // are skipped, and the encoding is the one the file declares.
    const QByteArray xml = QByteArray("<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n"
                                      "<Raiz><!-- c --><Acoes>\n"
                                      "  <Modulo ID=\"Alunos\" Descricao=\"Alunos\">\n"
                                      "    <Qualquer Descricao=\"Lan\xe7" "ar\">\n"
                                      "      <Fundo ID=\"X\"/>\n"
                                      "    </Qualquer>\n"
                                      "  </Modulo>\n"
                                      "  <Outro ID=\"Y\" Descricao=\"Z\"/>\n"
                                      "</Acoes></Raiz>");
    const auto arquivo = TArquivoAcoes::Ler(xml);
    ASSERT_EQ(arquivo->Nos().size(), 2u);
    const auto nos = arquivo->TodosOsNos();
    ASSERT_EQ(nos.size(), 4u);
    EXPECT_EQ(nos[0]->ID, "Alunos");
    EXPECT_EQ(nos[1]->ID, QString());
    // Byte E7 is "ç" in windows-1252, so reading the file as UTF-8 would spoil this text. The
    // literal above is split after \xe7 because the "a" that follows is a hex digit and would be
    // taken into the escape.
    EXPECT_EQ(nos[1]->Descricao, "Lançar");
    EXPECT_EQ(nos[2]->ID, "X");
    EXPECT_EQ(nos[2]->Descricao, QString());
    EXPECT_EQ(nos[3]->Descricao, "Z");

    // Malformed XML and a file that cannot be found raise the same exception type, so a caller can
    // handle both in one place.
    EXPECT_THROW(TArquivoAcoes::Ler("<Acoes><sem-fim></Acoes>"), EDOMParseError);
    EXPECT_THROW(TArquivoAcoes::Carregar("/nao/existe/Ações.xml"), EDOMParseError);
}

// The registry of the modules' query grids: what it keeps, what it refuses.
#include "NxqRegistroConsultas.h"
#include "UntExcecoes.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

// Builds a declaration that the registry accepts, so each test changes only what it is about. For
// the name "Livros" the Origem is LIVROS and the first view reads from VISLIVROS.
TDeclaracaoConsulta Grade(EnModulos::Valores modulo, const QString& nome, const QString& chave)
{
    TDeclaracaoConsulta d;
    d.Modulo = modulo;
    d.Nome = nome;
    d.Origem = nome.toUpper();
    d.Colunas = {{"CODIGO", "Código", 60}, {"NOME", "Nome", 300}};
    d.Visoes = {{QStringLiteral("PADRÃO"), QStringLiteral("SELECT * FROM VIS") + nome.toUpper(), {}, {}},
                {QStringLiteral("OUTRA"), QStringLiteral("SELECT * FROM VISOUTRA"), {}, {}}};
    d.Ordem.Chave = chave;
    // The order fields are given by column title, not by field name, and have to match titles in
    // Colunas.
    d.Ordem.Campos = {QStringLiteral("Código"), QStringLiteral("Nome")};
    return d;
}

class RegistroConsultasTeste : public ::testing::Test {
protected:
    // The registry is shared by the whole process, so it is emptied before each test and again
    // after it.
    void SetUp() override { RegistroConsultas::Limpar(); }
    void TearDown() override { RegistroConsultas::Limpar(); }
};

}  // namespace

TEST_F(RegistroConsultasTeste, GuardaPorModuloEPorChaveNaOrdemDosModulos)
{
    // Livros is registered before Cursos on purpose: the list below returns Cursos first, so the
    // order comes from the module and not from the registration.
    RegistroConsultas::Registrar(Grade(EnModulos::ModuloLivros, QStringLiteral("Livros"), QStringLiteral("Livros")));
    RegistroConsultas::Registrar(Grade(EnModulos::ModuloCursos, QStringLiteral("Cursos"), QStringLiteral("Cursos")));
    // A grid may go without a key when it also offers no order fields, and is still accepted.
    TDeclaracaoConsulta semOrdem = Grade(EnModulos::ModuloLogAcoes, QStringLiteral("Acoes"), QString());
    semOrdem.Ordem.Campos.clear();
    RegistroConsultas::Registrar(semOrdem);

    const QList<const TDeclaracaoConsulta*> todas = RegistroConsultas::Consultas();
    ASSERT_EQ(todas.size(), 3);
    EXPECT_EQ(todas[0]->Modulo, EnModulos::ModuloCursos);
    EXPECT_EQ(todas[1]->Modulo, EnModulos::ModuloLivros);
    EXPECT_EQ(todas[2]->Modulo, EnModulos::ModuloLogAcoes);
    // Both lookups must reach the same stored object as the list, hence the comparison of
    // addresses and not of contents.
    EXPECT_EQ(RegistroConsultas::Consulta(EnModulos::ModuloLivros), todas[1]);
    EXPECT_EQ(&RegistroConsultas::Declaracao(EnModulos::ModuloCursos), todas[0]);
    // The key as the INI compares it; a grid without one has none.
    EXPECT_EQ(RegistroConsultas::PorChave(QStringLiteral("LIVROS")), todas[1]);
    // An empty key finds nothing, although the Acoes grid above was registered with one.
    EXPECT_EQ(RegistroConsultas::PorChave(QString()), nullptr);
    EXPECT_EQ(RegistroConsultas::PorChave(QStringLiteral("Alunos")), nullptr);
    EXPECT_EQ(todas[0]->NomesVisoes(), QStringList({"PADRÃO", "OUTRA"}));
}

TEST_F(RegistroConsultasTeste, RegistrarDeNovoSubstitui)
{
    RegistroConsultas::Registrar(Grade(EnModulos::ModuloCursos, QStringLiteral("Cursos"), QStringLiteral("Cursos")));
    // The same module, name and key count as a new version of the same grid and not as a conflict,
    // so the list keeps one entry with the new content.
    TDeclaracaoConsulta outra = Grade(EnModulos::ModuloCursos, QStringLiteral("Cursos"), QStringLiteral("Cursos"));
    outra.Ordem.Campo = QStringLiteral("Nome");
    RegistroConsultas::Registrar(outra);
    ASSERT_EQ(RegistroConsultas::Consultas().size(), 1);
    EXPECT_EQ(RegistroConsultas::Declaracao(EnModulos::ModuloCursos).Ordem.Campo, "Nome");
}

TEST_F(RegistroConsultasTeste, ModuloSemConsultaEhRecusadoComSeuNome)
{
    try {
        // Declaracao throws for a module without a grid, while Consulta, checked at the end,
        // returns null. Callers choose between them by whether the absence is an error.
        RegistroConsultas::Declaracao(EnModulos::ModuloAlunos);
        FAIL() << "no grid was registered";
    } catch (const Excecao& e) {
        EXPECT_TRUE(e.Mensagem().contains(QStringLiteral("Alunos"))) << e.Mensagem().toStdString();
    }
    EXPECT_EQ(RegistroConsultas::Consulta(EnModulos::ModuloAlunos), nullptr);
}

TEST_F(RegistroConsultasTeste, DeclaracoesIncompletasOuEmConflitoSaoRecusadas)
{
    // This valid grid is what the last two cases collide with. The key CURSOS differs from its key
    // only in case, which still counts as the same key.
    RegistroConsultas::Registrar(Grade(EnModulos::ModuloCursos, QStringLiteral("Cursos"), QStringLiteral("Cursos")));
    using TAjuste = std::function<void(TDeclaracaoConsulta&)>;
    const struct {
        const char* Caso;
        TAjuste Ajuste;
    } casos[] = {
        {"no module", [](auto& d) { d.Modulo = EnModulos::NenhumModulo; }},
        {"unknown module", [](auto& d) { d.Modulo = EnModulos::Valores(200); }},
        {"no name", [](auto& d) { d.Nome.clear(); }},
        {"no columns", [](auto& d) { d.Colunas.clear(); }},
        {"no views", [](auto& d) { d.Visoes.clear(); }},
        {"a view without name", [](auto& d) { d.Visoes[1].Nome = QStringLiteral(" "); }},
        {"default not offered", [](auto& d) { d.Ordem.Campos = {QStringLiteral("Nome")}; }},
        {"offered title of no column", [](auto& d) { d.Ordem.Campos << QStringLiteral("Série"); }},
        {"restored title not offered", [](auto& d) { d.Ordem.CampoRestaurado = QStringLiteral("Série"); }},
        {"fixed order of no column",
         [](auto& d) {
             // The whole order is reset first, so the fixed field "Data", which is no column's
             // title, is the only thing wrong.
             d.Ordem = {};
             d.Ordem.Campo = QStringLiteral("Data");
         }},
        {"another grid's key", [](auto& d) { d.Ordem.Chave = QStringLiteral("CURSOS"); }},
        {"another grid's module", [](auto& d) { d.Modulo = EnModulos::ModuloCursos; }},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Caso);
        // Each case starts from a fresh valid declaration, so the refusal can come only from its
        // single adjustment.
        TDeclaracaoConsulta d = Grade(EnModulos::ModuloLivros, QStringLiteral("Livros"), QStringLiteral("Livros"));
        caso.Ajuste(d);
        EXPECT_THROW(RegistroConsultas::Registrar(d), Excecao);
        ASSERT_EQ(RegistroConsultas::Consultas().size(), 1);
        // A refusal must leave the registry untouched. This matters most in the last case, where a
        // Livros grid claims the module of Cursos: it has to be refused, not treated as a
        // replacement.
        EXPECT_EQ(RegistroConsultas::Declaracao(EnModulos::ModuloCursos).Nome, "Cursos");
    }
}

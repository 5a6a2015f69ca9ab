// Staff and school entities: presets, ownership, web access, repeated and
// manager links, higher-education slots, the address and the course-link
// filters.
#include "ClsCargo.h"
#include "ClsCredenciais.h"
#include "ClsEscola.h"
#include "ClsServidor.h"
#include "EnumAbastecimentoEscola.h"
#include "EnumLinguaEnsino.h"
#include "AjudaTestes.h"

#include <gtest/gtest.h>

#include <QSet>

namespace {

// A new staff member already has its registry object and its lists, so a caller can fill or read
// them at once instead of creating them first.
TEST(Servidor, CriadoVazioComSuasListas)
{
    TServidor servidor;
    EXPECT_EQ(servidor.Codigo(), 0);
    // The preset is the answer NÃO DECLARADA and not the separate not-informed value of the same
    // enumeration.
    EXPECT_EQ(servidor.Cor(), EnCor::CorNaoDeclarada);
    EXPECT_FALSE(servidor.DataNascimento().Definida());
    EXPECT_NE(servidor.Cartorio(), nullptr);
    EXPECT_TRUE(servidor.VinculosEscolas()->Vazia());
    EXPECT_TRUE(servidor.Deficiencias()->Vazia());
    EXPECT_TRUE(servidor.PosGraduacoes()->Vazia());
    EXPECT_TRUE(servidor.OutrosCursos()->Vazia());
    EXPECT_TRUE(servidor.CursosSuperiores()->Vazia());
    // PossuiItens tells that the list owns its items, not that it has any: it is true for this new
    // list, and false for the filtered water list further down, which has five entries.
    EXPECT_TRUE(servidor.VinculosTurmas()->PossuiItens());
    EXPECT_TRUE(servidor.AulasTurmas()->Vazia());
}

// The list of class links can own its items or merely refer to links owned by the classes. The
// test replaces an owning list by a referring one and then destroys both sides in turn; a
// referring list that freed its items would release the link twice.
TEST(Servidor, VinculosDeTurmaTrocadosPeloCensoSemDuplaLiberacao)
{
    auto turma = std::make_unique<TTurmaRegular>();
    auto servidor = std::make_unique<TServidor>();
    // This link belongs to the first list, so it has to go when that list is replaced.
    servidor->VinculosTurmas()->Adiciona(std::make_unique<TVinculoProfessorTurma>());
    // The census export gathers links owned by the classes.
    auto doCenso = std::make_unique<TListaVinculosProfessorTurma>(false);
    // The class list takes ownership and Adiciona returns a plain pointer, which the list built
    // with false only refers to.
    doCenso->Adiciona(turma->Professores()->Adiciona(std::make_unique<TVinculoProfessorTurma>()));
    servidor->SetVinculosTurmas(std::move(doCenso));
    EXPECT_EQ(servidor->VinculosTurmas()->Quantidade(), 1);
    // The staff member goes first, while the class is still alive: the class must still hold its
    // link, and destroying the class afterwards frees it once.
    servidor.reset();
    EXPECT_EQ(turma->Professores()->Quantidade(), 1);
    turma.reset();

    TServidor outro;
    // Null does not leave the accessor without a list; what it returns afterwards is again a list
    // that owns its items.
    outro.SetVinculosTurmas(nullptr);
    EXPECT_TRUE(outro.VinculosTurmas()->PossuiItens());

    // Weekly lessons owned by a discipline-teacher link, listed for the
    // staff member by reference.
    TDisciplinaProfessor link;
    auto aula = std::make_unique<TAulaSemanaDisciplinaProfessorTurma>();
    aula->SetAulasDiaSemana(2);
    auto doProfessor = std::make_unique<TListaAulasDisciplinaProfessorTurma>(false);
    // The referring list must not outlive link, which owns the lesson. Declaring link before the
    // inner block guarantees that order.
    doProfessor->Adiciona(link.ListaAulasSemana()->Adiciona(std::move(aula)));
    {
        TServidor professor;
        professor.SetAulasTurmas(std::move(doProfessor));
        // TotalAulas adds up the lessons of the entries instead of counting them: one entry with 2
        // lessons gives 2.
        EXPECT_EQ(professor.AulasTurmas()->TotalAulas(), 2);
    }
    // No weekday was set, so the lesson is found under NenhumDia. Reading its 2 lessons after the
    // staff member has gone shows that the lesson was not freed with the referring list.
    EXPECT_EQ(link.ListaAulasSemana()->PorDiaSemana(EnDiaSemana::NenhumDia)->AulasDiaSemana(), 2);
}

// Connecting words such as da and dos stay in lower case while the other words keep a capital. The
// É of JOSÉ becomes é, so this conversion has to handle accented letters, which the lookups in the
// enumeration tables leave alone.
TEST(Servidor, NomeFormatado)
{
    TServidor servidor;
    servidor.SetNome(U8("JOSÉ DA SILVA DOS SANTOS"));
    EXPECT_EQ(servidor.NomeFormatado(), U8("José da Silva dos Santos"));
}

// The login is the code filled with zeros on the left up to six digits. Six is a minimum and not a
// limit: 42 gives 000042, but 1234567 keeps its seven digits. The last case does not fit in 32
// bits, so the code must stay a qint64 all the way.
TEST(Servidor, LoginComZerosAEsquerda)
{
    const struct {
        qint64 codigo;
        const char* login;
    } casos[] = {{42, "000042"}, {123456, "123456"}, {1234567, "1234567"}, {0, "000000"}, {12345678901LL, "12345678901"}};
    for (const auto& c : casos) {
        TServidor servidor;
        servidor.SetCodigo(c.codigo);
        // The code has to be set before this call, since the login is made from it.
        servidor.GerarLogin();
        EXPECT_EQ(servidor.Login(), U8(c.login));
    }
}

// Both staff members get the same code, name and birth date, so a password or salt derived from
// these data would give two equal strings.
TEST(Servidor, SenhaGuardadaSoComoHashSalgado)
{
    TServidor a;
    a.SetCodigo(42);
    a.SetNome(U8("ANA"));
    a.SetDataNascimento(TData(1980, 1, 2));
    a.GerarSenha();
    TServidor b;
    b.SetCodigo(42);
    b.SetNome(U8("ANA"));
    b.SetDataNascimento(TData(1980, 1, 2));
    b.GerarSenha();
    EXPECT_TRUE(a.Senha().startsWith(QStringLiteral("pbkdf2-sha256$")));
    // The same person's data give different passwords (and salts).
    EXPECT_NE(a.Senha(), b.Senha());
    EXPECT_FALSE(a.Senha().contains(QStringLiteral("000042")));
    // The code filled with zeros, which is also the login, must not work as the password.
    EXPECT_FALSE(Credenciais::ConfereHashSalgado(QStringLiteral("000042"), a.Senha()));
}

TEST(Credenciais, SenhaAleatoriaEHashSalgado)
{
    // A repeated password would not enlarge the set, so a final size of 200 shows that all of them
    // differ.
    QSet<QString> vistas;
    for (int i = 0; i < 200; ++i) {
        const QString senha = Credenciais::GerarSenhaAleatoria();
        ASSERT_EQ(senha.size(), 8);
        // isLetterOrNumber also accepts accented letters and other scripts; the limit of 128 is
        // what narrows the passwords to plain ASCII letters and digits.
        for (const QChar c : senha)
            ASSERT_TRUE(c.isLetterOrNumber() && c.unicode() < 128) << senha.toStdString();
        vistas.insert(senha);
    }
    EXPECT_EQ(vistas.size(), 200);
    // Eight is the least length handed out: a request for 3 still gives 8, while 12 is honoured.
    EXPECT_EQ(Credenciais::GerarSenhaAleatoria(3).size(), 8);
    EXPECT_EQ(Credenciais::GerarSenhaAleatoria(12).size(), 12);

    const QString hash = Credenciais::HashSalgado(QStringLiteral("Segredo9"));
    EXPECT_TRUE(Credenciais::ConfereHashSalgado(QStringLiteral("Segredo9"), hash));
    EXPECT_FALSE(Credenciais::ConfereHashSalgado(QStringLiteral("segredo9"), hash));
    // One character near the end is swapped for a different one, so the length and the Base64
    // alphabet stay valid and only the hash differs. A 32-byte hash in padded Base64 has 44
    // characters: the last is the padding and the one before it carries two unused bits, so the
    // third from the end is the last whose change surely alters the decoded bytes.
    QString adulterado = hash;
    adulterado[adulterado.size() - 3] = adulterado[adulterado.size() - 3] == QLatin1Char('A') ? QLatin1Char('B')
                                                                                                : QLatin1Char('A');
    EXPECT_FALSE(Credenciais::ConfereHashSalgado(QStringLiteral("Segredo9"), adulterado));
    // A text without the expected parts must be refused like a wrong password.
    EXPECT_FALSE(Credenciais::ConfereHashSalgado(QStringLiteral("Segredo9"), QStringLiteral("abc")));

    // The published PBKDF2-HMAC-SHA256 vector (RFC 7914, section 11):
    // "passwd", salt "salt", one iteration.
    const QByteArray esperado =
        QByteArray::fromHex("55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc");
    // A stored hash has four parts separated by $: the scheme, the number of iterations, the salt
    // and the hash, the last two in Base64. The check has to honour the count in the string, here
    // 1, or this vector would not match.
    const QString vetor = QStringLiteral("pbkdf2-sha256$1$%1$%2")
                              .arg(QString::fromLatin1(QByteArray("salt").toBase64()),
                                   QString::fromLatin1(esperado.toBase64()));
    EXPECT_TRUE(Credenciais::ConfereHashSalgado(QStringLiteral("passwd"), vetor));
    EXPECT_FALSE(Credenciais::ConfereHashSalgado(QStringLiteral("passwd!"), vetor));
    // An empty stored hash has to refuse the password instead of counting as nothing to check.
    EXPECT_FALSE(Credenciais::ConfereHashSalgado(QStringLiteral("Segredo9"), QString()));
}

// Builds a link with the fields that the test of repeated links varies, and hands its ownership to
// the caller. The staff member is not among them, so a test that searches by staff member has to
// set it afterwards. Key 0 stands for a new link.
std::unique_ptr<TVinculoServidorEscola> Vinculo(int codigo, int escola, const char* cargo, const char* funcao,
                                                EnFuncaoProfessor::Valores papel = EnFuncaoProfessor::FuncaoNaoInformada,
                                                EnSituacaoFuncional::Valores situacao =
                                                    EnSituacaoFuncional::NenhumaSituacaoFuncional)
{
    auto v = std::make_unique<TVinculoServidorEscola>();
    v->SetCodigoEscolaServidor(codigo);
    v->SetCodigoEscola(escola);
    v->SetCargo(U8(cargo));
    v->SetFuncao(U8(funcao));
    v->SetFuncaoProfessor(papel);
    v->SetSituacaoFuncional(situacao);
    return v;
}

// A link is repeated when school, post, function and role all agree, capitals included, and it is
// not the very same link. For roles 1 and 6 a different employment situation makes two links
// distinct, so a teacher may hold the same post twice; for role 2 the situation does not count.
TEST(VinculosServidorEscola, VinculoRepetido)
{
    using F = EnFuncaoProfessor::Valores;
    using S = EnSituacaoFuncional::Valores;
    // The suffix P marks the link that is already in the list and V the one being checked against
    // it.
    const struct {
        const char* caso;
        int codigoP, escolaP;
        const char* cargoP;
        const char* funcaoP;
        F papelP;
        S situacaoP;
        int codigoV, escolaV;
        const char* cargoV;
        const char* funcaoV;
        F papelV;
        S situacaoV;
        bool repetido;
    } casos[] = {
        {"mesmo cargo, outra função", 1, 7, "AUXILIAR", "SECRETARIA", F(0), S(0), 2, 7, "AUXILIAR", "LIMPEZA", F(0), S(0), false},
        {"não professor igual", 1, 7, "AUXILIAR", "SECRETARIA", F(0), S(0), 2, 7, "AUXILIAR", "SECRETARIA", F(0), S(0), true},
        {"ele mesmo (mesma chave)", 3, 7, "AUXILIAR", "SECRETARIA", F(0), S(0), 3, 7, "AUXILIAR", "SECRETARIA", F(0), S(0), false},
        {"dois novos (chave 0)", 0, 7, "AUXILIAR", "SECRETARIA", F(0), S(0), 0, 7, "AUXILIAR", "SECRETARIA", F(0), S(0), true},
        {"outra escola", 1, 8, "AUXILIAR", "SECRETARIA", F(0), S(0), 2, 7, "AUXILIAR", "SECRETARIA", F(0), S(0), false},
        {"caixa conta", 1, 7, "auxiliar", "SECRETARIA", F(0), S(0), 2, 7, "AUXILIAR", "SECRETARIA", F(0), S(0), false},
        {"docente, situações diferentes", 1, 7, "PROF", "PROFESSOR", F(1), S(1), 2, 7, "PROF", "PROFESSOR", F(1), S(2), false},
        {"docente, mesma situação", 1, 7, "PROF", "PROFESSOR", F(1), S(2), 2, 7, "PROF", "PROFESSOR", F(1), S(2), true},
        {"tutor EAD, situações diferentes", 1, 7, "PROF", "PROFESSOR", F(6), S(1), 2, 7, "PROF", "PROFESSOR", F(6), S(3), false},
        {"titular EAD, mesma situação", 1, 7, "PROF", "PROFESSOR", F(5), S(4), 2, 7, "PROF", "PROFESSOR", F(5), S(4), true},
        {"auxiliar, situações diferentes", 1, 7, "PROF", "PROFESSOR", F(2), S(1), 2, 7, "PROF", "PROFESSOR", F(2), S(2), true},
        {"papéis diferentes", 1, 7, "PROF", "PROFESSOR", F(1), S(1), 2, 7, "PROF", "PROFESSOR", F(2), S(1), false},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        // Each case needs its own list, since a link left from an earlier case could match as
        // well.
        TListaVinculosServidorEscola lista;
        lista.Adiciona(Vinculo(c.codigoP, c.escolaP, c.cargoP, c.funcaoP, c.papelP, c.situacaoP));
        // This link is not added to the list. An equal key marks it as the same link only when the
        // key is not 0: 3 against 3 is not a repetition, but 0 against 0 is, because new links all
        // share key 0.
        auto v = Vinculo(c.codigoV, c.escolaV, c.cargoV, c.funcaoV, c.papelV, c.situacaoV);
        EXPECT_EQ(lista.ExisteVinculoRepetido(v.get()), c.repetido);
    }
}

// A new link inside the list cannot be told from its neighbours by key 0, so it has to be
// recognised as the same object. Alone it is no repetition; once an equal second link is added, it
// is.
TEST(VinculosServidorEscola, OVinculoNaListaNaoRepeteASiMesmo)
{
    TListaVinculosServidorEscola lista;
    TVinculoServidorEscola* novo = lista.Adiciona(Vinculo(0, 7, "AUXILIAR", "SECRETARIA"));
    EXPECT_FALSE(lista.ExisteVinculoRepetido(novo));
    lista.Adiciona(Vinculo(0, 7, "AUXILIAR", "SECRETARIA"));
    EXPECT_TRUE(lista.ExisteVinculoRepetido(novo));
    EXPECT_FALSE(lista.ExisteVinculoRepetido(nullptr));
}

// The rows become items 0 to 4 in this order, and the lookups below depend on it whenever more
// than one link fits.
TEST(VinculosServidorEscola, GestorSelecionadoEPorCodigo)
{
    TListaVinculosServidorEscola lista;
    const struct {
        int codigo;
        // The first staff code does not fit in 32 bits, so a lookup that narrows it to int would
        // not find it.
        qint64 servidor;
        EnTipoCargoEscola::Valores tipo;
        bool selecionado;
    } linhas[] = {
        {1, 50000000000LL, EnTipoCargoEscola::OutroCargo, true},
        {2, 50000000000LL, EnTipoCargoEscola::Diretor, false},
        {3, 50000000000LL, EnTipoCargoEscola::OutroCargo, true},
        {4, 9, EnTipoCargoEscola::Diretor, false},
        {3, 9, EnTipoCargoEscola::OutroCargo, false},
    };
    for (const auto& l : linhas) {
        auto v = std::make_unique<TVinculoServidorEscola>();
        v->SetCodigoEscolaServidor(l.codigo);
        v->SetCodigoServidor(l.servidor);
        v->SetTipoCargo(l.tipo);
        v->SetSelecionado(l.selecionado);
        lista.Adiciona(std::move(v));
    }
    // The director link wins even when another post comes after it.
    EXPECT_EQ(lista.VinculoGestorPorServidor(50000000000LL), lista.Item(1));
    EXPECT_EQ(lista.VinculoGestorPorServidor(9), lista.Item(3));
    // Link key 1 exists but staff member 1 does not: the search must use the staff code and not
    // the key of the link.
    EXPECT_EQ(lista.VinculoGestorPorServidor(1), nullptr);
    // With two director links for the same staff member the later one wins, so this one takes over
    // from item 1.
    auto segundoDiretor = std::make_unique<TVinculoServidorEscola>();
    segundoDiretor->SetCodigoServidor(50000000000LL);
    segundoDiretor->SetTipoCargo(EnTipoCargoEscola::Diretor);
    TVinculoServidorEscola* ultimo = lista.Adiciona(std::move(segundoDiretor));
    EXPECT_EQ(lista.VinculoGestorPorServidor(50000000000LL), ultimo);

    TListaVinculosServidorEscola soOutros;
    soOutros.Adiciona(Vinculo(1, 1, "A", "B"));
    soOutros.Item(0)->SetCodigoServidor(3);
    soOutros.Item(0)->SetTipoCargo(EnTipoCargoEscola::OutroCargo);
    // Without a director link, another post of the staff member is returned as the fallback.
    EXPECT_EQ(soOutros.VinculoGestorPorServidor(3), soOutros.Item(0));

    // Items 0 and 2 are selected, and the later one is returned.
    EXPECT_EQ(lista.UltimoSelecionado(), lista.Item(2));
    EXPECT_EQ(lista.PorCodigo(3), lista.Item(4));  // the last one with the key
    EXPECT_EQ(lista.PorCodigo(8), nullptr);
    EXPECT_EQ(TListaVinculosServidorEscola().UltimoSelecionado(), nullptr);
}

// Higher-education courses sit in numbered slots. Lookups go by slot or by course code, and a
// separate check names a course that is entered twice in a row.
TEST(CursosSuperiores, VagasRepetidosEInstituicao)
{
    TListaCursosSuperiores lista;
    // With no course the last slot is 0, one below the first slot number used here.
    EXPECT_EQ(lista.UltimaOrdem(), 0);
    EXPECT_EQ(lista.PorOrdem(1), nullptr);
    EXPECT_EQ(lista.NomeCursoRepetido(), QString());

    // The slot number goes into the name as well, so a returned name shows which of two courses
    // with the same code was found.
    const auto preencher = [](TListaCursosSuperiores& l, std::initializer_list<const char*> codigos) {
        int ordem = 0;
        for (const char* codigo : codigos) {
            auto c = std::make_unique<TCursoSuperior>();
            c->SetCodigoCursoSuperior(U8(codigo));
            // The counter is raised here, before SetOrdemCursoSuperior reads it, so name and slot
            // carry the same number. With the two calls swapped, the slots would start at 0.
            c->SetNomeCurso(QStringLiteral("CURSO %1 %2").arg(U8(codigo)).arg(++ordem));
            c->SetOrdemCursoSuperior(ordem);
            l.Adiciona(std::move(c));
        }
    };
    preencher(lista, {"A", "B", "A"});
    EXPECT_EQ(lista.NomeCursoRepetido(), QString());  // only neighbours are compared
    EXPECT_EQ(lista.UltimaOrdem(), 3);
    EXPECT_EQ(lista.PorOrdem(2)->CodigoCursoSuperior(), U8("B"));
    // Code A is in slots 1 and 3 and the first one is returned, the opposite of PorCodigo for
    // staff links, which returns the last. The code is compared with its capitals, so a finds
    // nothing.
    EXPECT_EQ(lista.PorCodigoCurso(U8("A"))->OrdemCursoSuperior(), 1);
    EXPECT_EQ(lista.PorCodigoCurso(U8("a")), nullptr);

    TListaCursosSuperiores segundos;
    preencher(segundos, {"A", "B", "B"});
    // The name comes from the first course of the equal pair: slots 2 and 3 match, and slot 2 is
    // reported.
    EXPECT_EQ(segundos.NomeCursoRepetido(), U8("CURSO B 2"));
    TListaCursosSuperiores primeiros;
    preencher(primeiros, {"C", "C", "C"});
    EXPECT_EQ(primeiros.NomeCursoRepetido(), U8("CURSO C 1"));

    TCursoSuperior curso;
    ASSERT_NE(curso.InstituicaoSuperior(), nullptr);
    auto instituicao = std::make_unique<TInstituicaoSuperior>();
    instituicao->SetNome(U8("UNIVERSIDADE"));
    curso.SetInstituicaoSuperior(std::move(instituicao));
    EXPECT_EQ(curso.InstituicaoSuperior()->Nome(), U8("UNIVERSIDADE"));
    // Null takes the old institution away and leaves an empty one in its place, so the name can
    // still be read without a null check.
    curso.SetInstituicaoSuperior(nullptr);
    ASSERT_NE(curso.InstituicaoSuperior(), nullptr);
    EXPECT_TRUE(curso.InstituicaoSuperior()->Nome().isEmpty());
}

// A member of a built-in type left without an initial value would be indeterminate, which is why
// the plain defaults are checked too.
TEST(Cargo, NovoCargoVazio)
{
    TCargo cargo;
    EXPECT_EQ(cargo.Codigo(), 0);
    EXPECT_TRUE(cargo.Cargo().isEmpty());
    EXPECT_FALSE(cargo.Predefinido());
    EXPECT_EQ(cargo.CargoCenso(), EnCargoCenso::NenhumCargoCenso);
}

// Questions not yet answered must differ from a no or a zero: the yes/no fields checked here start
// at 255 and the counts at -1.
TEST(Escola, PresetsDoCenso)
{
    TEscola escola;
    EXPECT_EQ(escola.CredencialPublica(), 255);
    EXPECT_EQ(escola.PredioCompartilhado(), 255);
    EXPECT_EQ(escola.BandaLarga(), 255);
    EXPECT_EQ(escola.ProjetoPedagogico(), 255);
    EXPECT_EQ(EnCredencialPublica::ToCodigo(escola.CredencialPublica()), -1);
    // A count of 0 would state that the school has no such room or computer, so -1 marks a count
    // that was not given. Code that adds or shows these counts has to test for it first.
    for (int contagem : {escola.SalasClimatizadas(), escola.SalasFora(), escola.SalasAcessibilidade(),
                         escola.SalasDentro(), escola.ComputadoresDesktop(), escola.ComputadoresTablets(),
                         escola.ComputadoresPortateis()})
        EXPECT_EQ(contagem, -1);
    EXPECT_EQ(escola.AcessoCargoGestor(), EnAcessoCargoGestor::NenhumAcesso);
    EXPECT_EQ(escola.OcupacaoPredio(), 0);
    EXPECT_EQ(escola.CodigoEscola(), 0);
    EXPECT_TRUE(escola.Turmas()->Vazia());
    EXPECT_TRUE(escola.Funcionarios()->Vazia());
    EXPECT_TRUE(escola.Abastecimentos()->Vazia());
}

// The address joins street, district, municipality and state with a dash and skips empty parts
// together with their separator. The number hangs on the street with a comma. A space before the
// street does not reach the result.
TEST(Escola, EnderecoCompleto)
{
    const struct {
        const char *endereco, *numero, *bairro, *municipio, *uf, *esperado;
    } casos[] = {
        {"RUA A", "10", "", "X", "ES", "RUA A, 10 - X - ES"},
        {"", "10", "", "", "ES", "ES"},  // a number without a street is dropped
        {"RUA A", "", "CENTRO", "X", "ES", "RUA A - CENTRO - X - ES"},
        {"", "", "", "", "", ""},
        {" RUA A", "", "", "", "", "RUA A"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.esperado);
        TEscola escola;
        escola.SetEndereco(U8(c.endereco));
        escola.SetNumero(U8(c.numero));
        escola.SetBairro(U8(c.bairro));
        escola.SetMunicipio(U8(c.municipio));
        escola.SetUF(U8(c.uf));
        EXPECT_EQ(escola.EnderecoCompleto(), U8(c.esperado));
    }
}

TEST(Escola, NomesFormatados)
{
    TEscola escola;
    escola.SetNome(U8("EMEF JOÃO DE BARRO"));
    escola.SetMunicipio(U8("SÃO JOSÉ DOS CAMPOS"));
    escola.SetUF(U8("SP"));
    // The limit counts characters, and one beyond the length returns the whole name. A negative
    // limit needs its own handling, because QString::left would return the entire text for it and
    // not an empty one.
    EXPECT_EQ(escola.NomeLimitado(4), U8("EMEF"));
    EXPECT_EQ(escola.NomeLimitado(100), escola.Nome());
    EXPECT_EQ(escola.NomeLimitado(-1), QString());
    // The abbreviation EMEF keeps its capitals while JOÃO and BARRO are lowered after the first
    // letter, so the conversion cannot treat all words alike.
    EXPECT_EQ(escola.NomeFormatado(false), U8("EMEF João de Barro"));
    EXPECT_EQ(escola.NomeFormatado(true), U8("EMEF João de Barro - São José dos Campos, SP"));
}

// A school keeps regular, AEE and complementary classes in three separate lists, and both lookups
// have to search all of them. Each list gets one class, so leaving a list out makes one of the
// codes 1 to 3 disappear.
TEST(Escola, TurmasEMediacao)
{
    TEscola escola;
    EXPECT_FALSE(escola.PossuiTurma(1));
    EXPECT_FALSE(escola.PossuiTurmaMediacao(EnTipoMediacao::Presencial));
    auto regular = std::make_unique<TTurmaRegular>();
    regular->SetCodigo(1);
    regular->SetTipoMediacao(EnTipoMediacao::Distancia);
    escola.Turmas()->Adiciona(std::move(regular));
    auto aee = std::make_unique<TTurmaAEE>();
    aee->SetCodigo(2);
    aee->SetTipoMediacao(EnTipoMediacao::Presencial);
    escola.TurmasAEE()->Adiciona(std::move(aee));
    auto comp = std::make_unique<TTurmaComplementar>();
    comp->SetCodigo(3);
    comp->SetTipoMediacao(EnTipoMediacao::Presencial);
    escola.TurmasComplementares()->Adiciona(std::move(comp));
    for (int codigo : {1, 2, 3})
        EXPECT_TRUE(escola.PossuiTurma(codigo));
    EXPECT_FALSE(escola.PossuiTurma(4));
    EXPECT_TRUE(escola.PossuiTurmaMediacao(EnTipoMediacao::Distancia));
    // The only regular class is a distance one, so this answer has to come from one of the other
    // two lists.
    EXPECT_TRUE(escola.PossuiTurmaMediacao(EnTipoMediacao::Presencial));
    EXPECT_FALSE(escola.PossuiTurmaMediacao(EnTipoMediacao::SemiPresencial));
}

// The filters pass over links that are inactive or marked for exclusion. When nothing fits they
// return null and not an empty list, so a caller has to test the result before using it.
TEST(Escola, VinculosDeCursoFiltros)
{
    TListaVinculosCursoEscola lista;
    EXPECT_EQ(lista.AtivosAteAno(U8("2021"), EnTipoPeriodoAno::PeriodoIntegral), nullptr);
    EXPECT_FALSE(lista.ExisteAtivoOutroAno(U8("2021")));
    const struct {
        const char* ano;
        bool ativo;
        // The pending action matters only for exclusion: a link marked for alteration still
        // counts, whereas one marked for exclusion is left out although it is still active and in
        // the list.
        EnAcoes acoes;
        EnTipoPeriodoAno::Valores periodo;
        int modalidade, etapa;
    } linhas[] = {
        {"2019", true, {}, EnTipoPeriodoAno::PeriodoIntegral, 1, 4},
        {"2021", true, {EnAcao::Alteracao}, EnTipoPeriodoAno::PeriodoIntegral, 1, 5},
        {"2022", true, {}, EnTipoPeriodoAno::PeriodoIntegral, 1, 5},
        {"2020", false, {}, EnTipoPeriodoAno::PeriodoIntegral, 1, 5},
        {"2020", true, {EnAcao::Exclusao}, EnTipoPeriodoAno::PeriodoIntegral, 1, 5},
        {"2021", true, {}, EnTipoPeriodoAno::Periodo1Semestre, 3, 11},
    };
    for (const auto& l : linhas) {
        auto v = std::make_unique<TVinculoCursoEscola>();
        v->SetAno(U8(l.ano));
        v->SetCursoAtivo(l.ativo);
        v->SetAcoes(l.acoes);
        v->SetPeriodoAno(l.periodo);
        v->SetCodigoModalidade(l.modalidade);
        v->SetCodigoEtapa(l.etapa);
        lista.Adiciona(std::move(v));
    }
    auto ate2021 = lista.AtivosAteAno(U8("2021"), EnTipoPeriodoAno::PeriodoIntegral);
    ASSERT_NE(ate2021, nullptr);
    // Of the six rows 2019 and 2021 remain: 2022 lies past the limit, one 2020 is inactive, the
    // other is marked for exclusion, and the last row has another period. The limit year itself is
    // included.
    ASSERT_EQ(ate2021->Quantidade(), 2);
    EXPECT_EQ(ate2021->Item(0)->Ano(), U8("2019"));
    EXPECT_EQ(ate2021->Item(1)->Ano(), U8("2021"));
    EXPECT_EQ(lista.AtivosAteAno(U8("2021"), EnTipoPeriodoAno::Periodo1Semestre)->Quantidade(), 1);
    EXPECT_EQ(lista.AtivosAteAno(U8("2018"), EnTipoPeriodoAno::PeriodoIntegral), nullptr);

    // Four rows have modality 1 and stage 5; the inactive one and the excluded one drop out. No
    // year limit applies here, so 2022 counts.
    EXPECT_EQ(lista.AtivosPorModalidadeEtapa(1, 5)->Quantidade(), 2);
    EXPECT_EQ(lista.AtivosPorModalidadeEtapa(2, 5), nullptr);
    EXPECT_TRUE(lista.ExisteAtivoOutroAno(U8("2021")));

    TListaVinculosCursoEscola mesmoAno;
    auto v = std::make_unique<TVinculoCursoEscola>();
    v->SetAno(U8("2021"));
    v->SetCursoAtivo(true);
    mesmoAno.Adiciona(std::move(v));
    // The active flag is not set on this link, so the test relies on a new link being inactive.
    // The 2020 link then does not count as active in another year.
    auto inativo = std::make_unique<TVinculoCursoEscola>();
    inativo->SetAno(U8("2020"));
    mesmoAno.Adiciona(std::move(inativo));
    EXPECT_FALSE(mesmoAno.ExisteAtivoOutroAno(U8("2021")));
}

// One list holds the supply items of all groups, and the group of each is kept as text in its
// type. The filters build smaller lists that refer to the same items.
TEST(Escola, ItensDoCensoEAbastecimentos)
{
    TEscola escola;
    for (int codigo = 1; codigo <= 22; ++codigo) {
        auto item = std::make_unique<TAbastecimentoEscola>();
        const auto valor = EnAbastecimentoEscola::Valores(codigo);
        item->SetCodigo(codigo);
        item->SetNome(EnAbastecimentoEscola::ToStr(valor));
        item->SetTipo(EnAbastecimentoEscola::Grupo(valor));
        // Item 6 belongs to ENERGIA, so the two marked water items found below are 1 and 3.
        item->SetMarcado(codigo == 1 || codigo == 3 || codigo == 6);
        escola.Abastecimentos()->Adiciona(std::move(item));
    }
    {
        auto agua = escola.Abastecimentos()->PorTipo(EnAbastecimentoEscola::GrupoAgua());
        ASSERT_NE(agua, nullptr);
        EXPECT_EQ(agua->Quantidade(), 5);
        // The filtered list does not own its five items. If it did, the end of this block would
        // free items that the school still holds.
        EXPECT_FALSE(agua->PossuiItens());
        EXPECT_EQ(escola.Abastecimentos()->MarcadosPorTipo(EnAbastecimentoEscola::GrupoAgua())->Quantidade(), 2);
        // No sewage item is marked, and the answer is null, not an empty list.
        EXPECT_EQ(escola.Abastecimentos()->MarcadosPorTipo(EnAbastecimentoEscola::GrupoEsgoto()), nullptr);
        EXPECT_EQ(escola.Abastecimentos()->PorTipo(U8("agua")), nullptr);
        EXPECT_EQ(escola.Abastecimentos()->PorCodigo(6)->Tipo(), U8("ENERGIA"));
        // Item 7 exists but is not marked, so it must not be found by this lookup.
        EXPECT_EQ(escola.Abastecimentos()->MarcadoPorCodigo(7), nullptr);
    }  // the filtered lists go first; the school's items stay
    EXPECT_EQ(escola.Abastecimentos()->Quantidade(), 22);

    TAbastecimentoEscola copia;
    copia.Atribuir(escola.Abastecimentos()->PorCodigo(6));
    EXPECT_EQ(copia.Codigo(), 6);
    EXPECT_EQ(copia.Tipo(), U8("ENERGIA"));
    EXPECT_TRUE(copia.Marcado());
    // Assigning from null leaves the copy as it was instead of clearing it.
    copia.Atribuir(nullptr);
    EXPECT_EQ(copia.Codigo(), 6);

    const char* locais[] = {"PRÉDIO ESCOLAR", "SALA(S) EM OUTRA ESCOLA"};
    for (int i = 0; i < 2; ++i) {
        auto item = std::make_unique<TItemVinculoEscola>();
        item->SetCodigo(i + 1);
        item->SetNome(U8(locais[i]));
        item->SetMarcado(true);
        escola.LocaisFuncionamento()->Adiciona(std::move(item));
    }
    // Marked and selected are separate flags: both places are marked, but the school building
    // counts here only once it is also selected.
    EXPECT_EQ(escola.LocaisFuncionamento()->PredioEscolarSelecionado(), nullptr);
    escola.LocaisFuncionamento()->Item(0)->SetSelecionado(true);
    EXPECT_EQ(escola.LocaisFuncionamento()->PredioEscolarSelecionado(), escola.LocaisFuncionamento()->Item(0));
    EXPECT_EQ(escola.LocaisFuncionamento()->MarcadoPorCodigo(2)->Codigo(), 2);
    EXPECT_EQ(escola.LocaisFuncionamento()->QuantidadeMarcados(), 2);
    EXPECT_EQ(escola.OrgaosPublicos()->PorCodigo(1), nullptr);

    // Code 0 is a real entry here, the indigenous language, and not a sign for none. It is added
    // second, so LinguaIndigena has to look for it and cannot take the first item.
    for (int v : {1, 0}) {
        auto lingua = std::make_unique<TLinguaEnsinoEscola>();
        lingua->SetCodigo(v);
        lingua->SetNome(EnLinguaEnsino::ToStr(EnLinguaEnsino::Valores(v)));
        escola.LinguasEnsino()->Adiciona(std::move(lingua));
    }
    EXPECT_EQ(escola.LinguasEnsino()->LinguaIndigena()->Codigo(), 0);
    EXPECT_EQ(escola.LinguasEnsino()->PorCodigo(1)->Nome(), U8("LÍNGUA PORTUGUESA"));
}

TEST(Escola, CompartilhadasFuncionariosEEtapas)
{
    TEscola escola;
    // The schools are added in reverse, so finding 101 for order 1 shows that PorOrdem compares
    // the order field and not the position.
    for (int ordem : {2, 1}) {
        auto e = std::make_unique<TEscolaCompartilhada>();
        e->SetOrdemEscolaCompartilhada(ordem);
        e->SetCodigoEscolaCompartilhada(100 + ordem);
        escola.EscolasCompartilhadas()->Adiciona(std::move(e));
    }
    EXPECT_EQ(escola.EscolasCompartilhadas()->PorOrdem(1)->CodigoEscolaCompartilhada(), 101);
    EXPECT_EQ(escola.EscolasCompartilhadas()->PorOrdem(6), nullptr);

    EXPECT_EQ(escola.Funcionarios()->QuantidadePorCargoCenso(11), 0);
    // The other post between the two equal ones must not be counted, and the staff code needs more
    // than 32 bits.
    for (int cargo : {11, 7, 11}) {
        auto f = std::make_unique<TFuncionarioEscola>();
        f->SetCodigoCargoCenso(cargo);
        f->SetCodigoServidor(40000000000LL);
        escola.Funcionarios()->Adiciona(std::move(f));
    }
    EXPECT_EQ(escola.Funcionarios()->QuantidadePorCargoCenso(11), 2);

    const struct {
        int modalidade, etapa;
        bool selecionado;
    } etapas[] = {{1, 4, true}, {1, 5, false}, {1, 5, true}, {3, 11, false}};
    for (const auto& l : etapas) {
        auto e = std::make_unique<TEtapaEscola>();
        e->SetCodigoModalidade(l.modalidade);
        e->SetCodigoEtapa(l.etapa);
        e->SetSelecionado(l.selecionado);
        escola.Etapas()->Adiciona(std::move(e));
    }
    // Modality 1 has three rows, of which the first and the third are selected.
    EXPECT_EQ(escola.Etapas()->SelecionadasPorModalidade(1)->Quantidade(), 2);
    EXPECT_EQ(escola.Etapas()->SelecionadasPorModalidade(3), nullptr);
    // Modality 1 with stage 5 occurs twice, and the row at index 1 is not selected, so the first
    // result is item 2. Comparing pointers also shows that the filter returns the school's own
    // item and not a copy.
    EXPECT_EQ(escola.Etapas()->SelecionadasPorModalidadeEtapa(1, 5)->Item(0), escola.Etapas()->Item(2));
    EXPECT_EQ(escola.Etapas()->SelecionadasPorModalidadeEtapa(1, 6), nullptr);
}

}  // namespace

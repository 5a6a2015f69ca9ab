// The school's course links, classes and staff as the school logic reads
// them through the class module, and the unlinking of a course.
#include "SuporteTurmas.h"

#include "ClsEscola.h"
#include "ClsListaTurmas.h"
#include "ClsVinculoCursoEscola.h"
#include "IntDialogos.h"
#include "UntVinculosEscolaTurmas.h"

#include <gtest/gtest.h>

using namespace Turmas;

namespace {

// Each test starts with one school, one course and an active link between the two, so Vinculos()
// is 1 before the body of the test acts.
class VinculosDaEscola : public TesteTurmas {
protected:
    void SetUp() override
    {
        TesteTurmas::SetUp();
        // The link object between schools and classes is handed over before Criar(), and TearDown
        // takes the two steps back in reverse: the school logic is released first, then the links
        // are cleared.
        TLGEscolas::SetLigacoes(std::make_shared<TLigacoesEscolaTurmas>());
        m_escolas = TLGEscolas::Criar();
        m_escola = CriarEscola(QStringLiteral("ESCOLA A"));
        m_curso = CriarCurso(QStringLiteral("FUNDAMENTAL"));
        // There is no WHERE: each row of TABCURSO gets the lowest stage code, which here covers
        // the course just created.
        Executar(QStringLiteral("UPDATE TABCURSO SET CODIGOETAPA = (SELECT MIN(CODIGOETAPA) FROM TABETAPA)"));
        TVinculoCursoEscola vinculo;
        vinculo.SetCodigoEscola(m_escola);
        vinculo.SetCodigoCurso(m_curso);
        vinculo.SetCursoAtivo(true);
        // The log position is read after the school and course exist, so LinhasLog(antes) holds
        // only what saving the link wrote.
        const int antes = UltimoCodigoLog();
        EXPECT_TRUE(m_escolas->PersistirCursoNaEscola(vinculo)) << m_escolas->UltimoErro().toStdString();
        // The whole list is compared, so a second log line would fail this as surely as a wrong
        // text. %1 is the course and %2 the school.
        EXPECT_EQ(LinhasLog(antes), QStringList{QStringLiteral("INCLUSÃO DO VÍNCULO DO CURSO N° %1 NO REGISTRO N° %2 "
                                                               "DE CURSOS")
                                                    .arg(m_curso)
                                                    .arg(m_escola)});
    }
    void TearDown() override
    {
        TLGEscolas::Liberar();
        TLGEscolas::SetLigacoes({});
        TesteTurmas::TearDown();
    }
    // Unlinking as the school registration does it: refused before any delete
    // while classes or school records use the course.
    bool Desvincular()
    {
        // The && keeps the order: when PodeDesvincularCurso answers false, ExcluirCursoDaEscola is
        // not called at all, so a refusal cannot have deleted anything.
        return m_escolas->PodeDesvincularCurso(m_escola, m_curso) &&
               m_escolas->ExcluirCursoDaEscola(m_escola, m_curso);
    }
    int Vinculos()
    {
        // Counts the whole table, with no filter by school. That is enough because SetUp saves a
        // single link: 1 means still linked, 0 means unlinked.
        return Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABESCOLA_CURSO")).toInt();
    }
    TLGEscolas* m_escolas = nullptr;
    int m_escola = 0;
    int m_curso = 0;
};

}  // namespace

// One class in a grade of the course is enough to refuse the unlinking; the link, the message
// shown and the log are then checked in turn.
TEST_F(VinculosDaEscola, DesvincularCursoComTurmasERecusadoAntesDeApagar)
{
    const int turma = CriarTurma(m_escola, CriarSerie(m_curso, QStringLiteral("1º ANO")), QStringLiteral("1º A"));
    const int antes = UltimoCodigoLog();
    EXPECT_FALSE(Desvincular());
    EXPECT_EQ(Vinculos(), 1);
    // ASSERT and not EXPECT: last() on an empty list is not allowed, so the test must stop here if
    // no message was shown.
    ASSERT_FALSE(Dialogos::Exibidos().isEmpty());
    EXPECT_EQ(Dialogos::Exibidos().last().Texto,
              QStringLiteral("Não é possível desvincular o curso selecionado, pois existem lançamentos vinculados ao "
                             "mesmo."));
    EXPECT_TRUE(LinhasLog(antes).isEmpty()) << "nothing was deleted, nothing is logged";

    // The school reads its course and its class through the class module.
    auto escola = m_escolas->RecuperarEscola(m_escola, false, true, true);
    // The quantity is asserted before Item(0) is read, so an empty list ends the test instead of
    // reaching for a missing item.
    ASSERT_EQ(escola->VinculosCursos()->Quantidade(), 1);
    EXPECT_EQ(escola->VinculosCursos()->Item(0)->NomeCurso(), QStringLiteral("FUNDAMENTAL"));
    EXPECT_TRUE(escola->VinculosCursos()->Item(0)->CursoAtivo());
    EXPECT_EQ(escola->VinculosCursos()->Item(0)->Ano(), QStringLiteral("2026"));
    ASSERT_EQ(escola->Turmas()->Quantidade(), 1);
    EXPECT_EQ(escola->Turmas()->Item(0)->Codigo(), turma);
}

TEST_F(VinculosDaEscola, DesvincularCursoComHistoricoERecusadoESemNadaApaga)
{
    // This row names the school and the course but no class, so the refusal below comes from the
    // school record alone.
    Executar(QStringLiteral("INSERT INTO TABHISTORICO (CODIGOESCOLA, CODIGOCURSO, TIPO) VALUES (:E, :C, "
                            "'HISTORICO')"),
             {{QStringLiteral("E"), m_escola}, {QStringLiteral("C"), m_curso}});
    EXPECT_FALSE(Desvincular());
    EXPECT_EQ(Vinculos(), 1);
    // With the history row gone, this school no longer uses the course, and the second attempt
    // differs from the first only in that.
    Executar(QStringLiteral("DELETE FROM TABHISTORICO"));

    // Another school's classes of the course are that school's: they keep
    // nobody from unlinking the course here.
    CriarTurma(CriarEscola(QStringLiteral("ESCOLA B")), CriarSerie(m_curso, QStringLiteral("1º ANO")),
               QStringLiteral("1º B"));
    // Drops the message of the refusal above, so that value(0) in the failure text below can only
    // show one from the new attempt. On an empty list it yields a default item.
    Dialogos::LimparExibidos();
    const int antes = UltimoCodigoLog();
    EXPECT_TRUE(Desvincular()) << "refused: " << Dialogos::Exibidos().value(0).Texto.toStdString();
    EXPECT_EQ(Vinculos(), 0);
    EXPECT_EQ(LinhasLog(antes), QStringList{QStringLiteral("EXCLUSÃO DO VÍNCULO DO CURSO N° %1 NO REGISTRO N° %2 "
                                                           "DE ESCOLAS")
                                                .arg(m_curso)
                                                .arg(m_escola)});
}

TEST_F(VinculosDaEscola, ServidoresDaEscolaComSeuCargo)
{
    const auto professor = CriarProfessor(m_escola, QStringLiteral("MARIA"));
    // The lowest post code is taken from the catalogue instead of a fixed number, so the test does
    // not depend on which posts exist.
    const QVariant cargo = Valor(QStringLiteral("SELECT FIRST 1 CODIGOCARGO FROM TABCARGOS ORDER BY CODIGOCARGO"));
    ASSERT_TRUE(cargo.isValid()) << "the posts catalogue comes with the schema";
    // professor.second is the key of the link between school and staff member, and the post is
    // stored on that link.
    Executar(QStringLiteral("UPDATE TABESCOLA_PROFESSOR SET CODIGOCARGO = :C WHERE CODIGOESCOLASERVIDOR = :V"),
             {{QStringLiteral("C"), cargo}, {QStringLiteral("V"), professor.second}});
    // The counter-example: a second staff link that is given no post, which the count of 1 below
    // must leave out.
    CriarProfessor(m_escola, QStringLiteral("SEM CARGO"));
    // The flags select what is loaded. Here the first is true and the staff list is read; the
    // unlinking test passes false, true, true and reads courses and classes.
    auto escola = m_escolas->RecuperarEscola(m_escola, true, false, false);
    ASSERT_EQ(escola->VinculosServidores()->Quantidade(), 1) << "a link without a post is not listed";
    EXPECT_EQ(escola->VinculosServidores()->Item(0)->NomeServidor(), QStringLiteral("MARIA"));
    EXPECT_FALSE(escola->VinculosServidores()->Item(0)->Cargo().isEmpty());
}

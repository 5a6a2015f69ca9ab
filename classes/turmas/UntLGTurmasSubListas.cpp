// TLGTurmas: the four sub-lists every class carries (class teachers,
// disciplines with their teacher, weekly lessons, lessons given). Each
// family is written once; one row of the table below per kind of class
// names its tables, procedures, transactions and warnings.
#include "UntLGTurmas.h"
#include "UntLGTurmasPassos.h"

#include "ClsDisciplina.h"
#include "ClsMensagem.h"
#include "ClsTransacaoLogica.h"
#include "UntDataAccess.h"
#include "UntServicosTurmas.h"

using namespace ServicosTurmas;

namespace {

// One row of table, procedure, transaction and warning names for a kind of class. The rows in
// Tabelas() fill it by position and almost every member is a plain string, so swapping two members
// here without swapping them in all three rows still compiles and sends the wrong name to the
// database.
struct TTabelasTipo {
    // class teachers
    const char* TabelaProfessores;
    // The teacher tables name the class column differently per kind, so it is kept as data. The
    // discipline and lessons-given tables use CODIGOTURMA for every kind, which is why their SQL
    // spells it out.
    const char* ColunaTurmaProfessores;
    const char* ProcProfessor;
    // Varies together with the column above: the complementary row has INCODIGOTURMACOMP where the
    // other two have INCODIGOTURMA. The discipline and lessons-given procedures take INCODIGOTURMA
    // for all kinds.
    const char* ParametroTurmaProfessor;
    const char* TransacaoPersistirProfessor;
    const char* TransacaoExcluirProfessor;
    // Holds UTF-8 text with accents, so it must go through Nome() before it is shown.
    const char* AvisoExcluirProfessor;
    // discipline-teacher links
    const char* TabelaDisciplinas;
    const char* ProcDisciplina;
    const char* TransacaoListaDisciplinas;
    const char* TransacaoPersistirDisciplina;
    const char* TransacaoExcluirDisciplina;
    // lessons given
    const char* TabelaAulasDadas;
    const char* ProcAulaDada;
    const char* TransacaoListaAulasDadas;
    const char* TransacaoPersistirAulaDada;
    // When false, the weekly table TABAULASTURMASDISCPROF is neither read, written nor cleared for
    // that kind, and its links get no weekday entries from LerDisciplinasProfessores.
    bool AulasSemana;  // regular classes keep weekly lessons per discipline
};

// The regular row speaks of changing the teacher, the other two of removing the teacher from the
// class; apart from that, both warnings give the same reason.
const char* const kAvisoProfessorRegular =
    "Não é possível alterar o professor selecionado, pois existem lançamentos vinculados ao mesmo.";
const char* const kAvisoProfessorOutros =
    "Não é possível excluir o professor selecionado da turma, pois existem lançamentos vinculados ao mesmo.";

// Maps a kind of class to its row. The rows are function statics, built once on first use, so the
// returned reference stays valid and callers may keep it across lambdas and nested calls.
const TTabelasTipo& Tabelas(EnTipoTurma::Valores tipo)
{
    // The values follow the member order of TTabelasTipo: seven for class teachers, five for
    // discipline links, four for lessons given, then the weekly flag.
    static const TTabelasTipo regular{
        "TABTURMAPROFESSOR", "CODIGOTURMA", "PROCPERSISTIRTURMAPROFESSOR", "INCODIGOTURMA",
        "PersistirTurmaProfessor", "ExcluirTurmaProfessor", kAvisoProfessorRegular,
        "TABTURMA_DISCIPLINA_PROFESSOR", "PROCPERSISTIRTURMADISCPROF", "PersistirListaDisciplinasProfessores",
        "PersistirTurmaDisciplinaProfessor", "ExcluirTurmaDisciplinaProfessor",
        "TABAULADADA", "PROCPERSISTIRAULADADA", "PersistirListaAulasDadasTurma", "PersistirAulasDadas", true};
    static const TTabelasTipo aee{
        "TABTURMASAEEPROFESSORES", "CODIGOTURMA", "PROCPERSISTIRTURMAAEEPROFESSOR", "INCODIGOTURMA",
        "PersistirTurmaAEEProfessor", "ExcluirTurmaAEEProfessor", kAvisoProfessorOutros,
        "TABTURMASAEEDISCIPLINASPROF", "PROCPERSISTIRTURMAAEEDISCPROF", "PersistirListaDisciplinasProfessoresAEE",
        "PersistirTurmaAEEDisciplinaProfessor", "ExcluirTurmaAEEDisciplinaProfessor",
        "TABAULASDADASAEE", "PROCPERSISTIRAULADADAAEE", "PersistirListaAulasDadasTurmaAEE", "PersistirAulaDadaAEE",
        false};
    // The one row whose teacher table and teacher procedure use their own class column and
    // parameter, CODIGOTURMACOMP and INCODIGOTURMACOMP.
    static const TTabelasTipo complementar{
        "TABTURMASCOMPPROFESSORES", "CODIGOTURMACOMP", "PROCPERSISTIRTURMACOMPPROFESSOR", "INCODIGOTURMACOMP",
        "PersistirTurmaComplementarProfessor", "ExcluirTurmaComplementarProfessor", kAvisoProfessorOutros,
        "TABTURMASCOMPDISCIPLINASPROF", "PROCPERSISTIRTURMACOMPDISCPROF", "PersistirListaDisciplinasProfessoresComp",
        "PersistirTurmaCompDisciplinaProfessor", "ExcluirTurmaCompDisciplinaProfessor",
        "TABAULASDADASCOMP", "PROCPERSISTIRAULADADACOMP", "PersistirListaAulasDadasTurmaComp",
        "PersistirAulaDadaComp", false};
    switch (tipo) {
    case EnTipoTurma::TipoTurmaAEE: return aee;
    case EnTipoTurma::TipoTurmaComplementar: return complementar;
    // Any value other than the two above gets the regular row, so a new kind of class would
    // silently work on the regular tables until it has a case here.
    default: return regular;
    }
}

// Decodes as UTF-8 because the warnings carry accented letters. This relies on the literals being
// stored as UTF-8, so the source encoding has to stay that way.
QString Nome(const char* texto)
{
    return QString::fromUtf8(texto);
}

// True when the set of pending actions holds Exclusao and nothing else. A set with Exclusao plus
// another action compares unequal, so the list routines treat that item as one to save, not to
// delete.
bool SomenteExclusao(const EnAcoes& acao)
{
    return acao == EnAcoes{EnAcao::Exclusao};
}

// Short names for the kinds, used by the thin public methods below. Each of those fixes one kind
// and hands over to the shared routine, so a change of behaviour belongs in the shared routine and
// reaches all three kinds.
constexpr EnTipoTurma::Valores kTurmaRegular = EnTipoTurma::TipoTurmaRegular;
constexpr EnTipoTurma::Valores kAEE = EnTipoTurma::TipoTurmaAEE;
constexpr EnTipoTurma::Valores kComplementar = EnTipoTurma::TipoTurmaComplementar;
}  // namespace

// ----- class teachers -----

void TLGTurmas::LerProfessores(EnTipoTurma::Valores tipo, int codigoTurma, int codigoEscola,
                               TListaVinculosProfessorTurma& lista)
{
    // The school code comes from the caller because the query does not read the class itself. It
    // is stored as CodigoEscola, apart from CodigoEscolaProfessor, which comes from the teacher's
    // own row.
    const TTabelasTipo& t = Tabelas(tipo);
    try {
        // Table and column names cannot be bound as SQL parameters, so they are filled in from the
        // fixed row, while the class code is bound. The teacher is matched on both the person and
        // the school-link code, since one person may have several links. Inner joins leave out
        // teachers without a match, and DISTINCT folds equal rows into one.
        auto c = Consultar(QStringLiteral("SELECT DISTINCT EP.CODIGOESCOLASERVIDOR, EP.CODIGOSERVIDOR, S.NOME, "
                                          "EP.FUNCAOPROFESSOR FROM %1 P JOIN TABESCOLA_PROFESSOR EP "
                                          "ON EP.CODIGOSERVIDOR = P.CODIGOSERVIDOR "
                                          "AND EP.CODIGOESCOLASERVIDOR = P.CODIGOESCOLASERVIDOR "
                                          "JOIN TABSERVIDORES S ON S.CODIGOSERVIDOR = P.CODIGOSERVIDOR "
                                          "WHERE P.%2 = :TURMA ORDER BY S.NOME")
                               .arg(Nome(t.TabelaProfessores), Nome(t.ColunaTurmaProfessores)),
                           {{QStringLiteral("TURMA"), codigoTurma}});
        // Rows are added to whatever the list already holds; nothing is cleared first, so reading
        // twice into the same list would add the teachers again. With no rows the list stays as it
        // was.
        for (; !c->Eof(); c->Proximo()) {
            auto vinculo = std::make_unique<TVinculoProfessorTurma>();
            vinculo->SetCodigoEscolaProfessor(c->Valor(0).toInt());
            vinculo->SetCodigoProfessor(c->Valor(1).toLongLong());
            vinculo->SetCodigoEscola(codigoEscola);
            vinculo->SetCodigoTurma(codigoTurma);
            vinculo->SetNomeProfessor(c->Valor(2).toString());
            const int funcao = c->Valor(3).toInt();
            // Only 1 to 8 are cast as they are; anything else becomes 0. A stored 3 stays 3, while
            // 9 or -1 turns into 0, so the enum never receives a number outside 0 to 8.
            vinculo->SetFuncaoProfessor(EnFuncaoProfessor::Valores(funcao >= 1 && funcao <= 8 ? funcao : 0));
            vinculo->SetTipoTurma(tipo);
            lista.Adiciona(std::move(vinculo));
        }
    } catch (const DBConnectionException&) {
        // A lost connection goes up to the caller. Any other standard exception ends the reading
        // quietly, and the rows added before it stay in the list. The specific handler must stay
        // ahead of the general one, or it could be shadowed.
        throw;
    } catch (const std::exception&) {
    }
}

// Shared by the three public persist methods. The kind picks the transaction name, the procedure
// and the name of the class parameter; the link supplies the three codes that identify the teacher
// in the class.
bool TLGTurmas::SalvarProfessor(EnTipoTurma::Valores tipo, const TVinculoProfessorTurma& vinculo)
{
    const TTabelasTipo& t = Tabelas(tipo);
    return PassosTurmas::EmTransacao(Nome(t.TransacaoPersistirProfessor), [&] {
        auto p = m_dados->NovoProcedimento(Nome(t.ProcProfessor));
        p->SetParametro(Nome(t.ParametroTurmaProfessor), vinculo.CodigoTurma());
        p->SetParametro(QStringLiteral("INCODIGOSERVIDOR"), vinculo.CodigoProfessor());
        // The teacher's school-link code, not the school of the class. LerProfessores joins on
        // this same pair of codes to find the teacher again.
        p->SetParametro(QStringLiteral("INCODIGOESCOLASERVIDOR"), vinculo.CodigoEscolaProfessor());
        p->Executar();
        return true;
    });
}

// Runs the delete through ExcluirComAviso with the warning of this kind, so the text shown follows
// the class row and not the calling method.
bool TLGTurmas::ApagarProfessor(EnTipoTurma::Valores tipo, const TVinculoProfessorTurma& vinculo)
{
    const TTabelasTipo& t = Tabelas(tipo);
    return ExcluirComAviso(Nome(t.TransacaoExcluirProfessor), Nome(t.AvisoExcluirProfessor), [&] {
        // All three keys are needed: without CODIGOESCOLASERVIDOR the delete would also take the
        // same person's other links to this class.
        Executar(QStringLiteral("DELETE FROM %1 WHERE %2 = :TURMA AND CODIGOSERVIDOR = :SERVIDOR "
                                "AND CODIGOESCOLASERVIDOR = :VINCULO")
                     .arg(Nome(t.TabelaProfessores), Nome(t.ColunaTurmaProfessores)),
                 {{QStringLiteral("TURMA"), vinculo.CodigoTurma()},
                  {QStringLiteral("SERVIDOR"), vinculo.CodigoProfessor()},
                  {QStringLiteral("VINCULO"), vinculo.CodigoEscolaProfessor()}});
    });
}

void TLGTurmas::RecuperarProfessoresTurma(TTurmaRegular& turma)
{
    // The list pointer is dereferenced without a check, here and in the similar methods below, so
    // the class object must already own its list.
    LerProfessores(kTurmaRegular, turma.Codigo(), turma.CodigoEscola(), *turma.Professores());
}

void TLGTurmas::RecuperarProfessoresTurmaAEE(TTurmaAEE& turma)
{
    LerProfessores(kAEE, turma.Codigo(), turma.CodigoEscola(), *turma.Professores());
}

void TLGTurmas::RecuperarProfessoresTurmaComp(TTurmaComplementar& turma)
{
    // The class code is passed just as for the other kinds; that it is matched against
    // CODIGOTURMACOMP is settled by the table row.
    LerProfessores(kComplementar, turma.Codigo(), turma.CodigoEscola(), *turma.Professores());
}

bool TLGTurmas::PersistirTurmaProfessor(const TVinculoProfessorTurma& v) { return SalvarProfessor(kTurmaRegular, v); }
bool TLGTurmas::PersistirTurmaAEEProfessor(const TVinculoProfessorTurma& v) { return SalvarProfessor(kAEE, v); }
bool TLGTurmas::PersistirTurmaComplementarProfessor(const TVinculoProfessorTurma& v)
{
    return SalvarProfessor(kComplementar, v);
}
bool TLGTurmas::ExcluirTurmaProfessor(const TVinculoProfessorTurma& v) { return ApagarProfessor(kTurmaRegular, v); }
bool TLGTurmas::ExcluirTurmaAEEProfessor(const TVinculoProfessorTurma& v) { return ApagarProfessor(kAEE, v); }
bool TLGTurmas::ExcluirTurmaComplementarProfessor(const TVinculoProfessorTurma& v)
{
    return ApagarProfessor(kComplementar, v);
}

// ----- disciplines of a class -----

void TLGTurmas::LerDisciplinas(EnTipoTurma::Valores tipo, int codigoTurma, TListaDisciplina& lista)
{
    try {
        // The disciplines are found through the discipline-teacher links, so a class has exactly
        // the disciplines it has links for. They come in the order of D.ORDEM, not by name.
        auto c = Consultar(QStringLiteral("SELECT D.CODIGODISCIPLINA, D.NOME FROM %1 V JOIN TABDISCIPLINA D "
                                          "ON D.CODIGODISCIPLINA = V.CODIGODISCIPLINA WHERE V.CODIGOTURMA = :TURMA "
                                          "ORDER BY D.ORDEM")
                               .arg(Nome(Tabelas(tipo).TabelaDisciplinas)),
                           {{QStringLiteral("TURMA"), codigoTurma}});
        // The query only supplies codes; each full object comes from RecuperarDisciplina. A code
        // that yields no object is skipped, so the list can be shorter than the result. The list
        // takes ownership through the move.
        for (; !c->Eof(); c->Proximo())
            if (auto disciplina = RecuperarDisciplina(c->Valor(0).toInt()))
                lista.Adiciona(std::move(disciplina));
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception&) {
    }
}

void TLGTurmas::RecuperarDisciplinasTurma(TTurmaRegular& turma)
{
    LerDisciplinas(kTurmaRegular, turma.Codigo(), *turma.Disciplinas());
}

void TLGTurmas::RecuperarDisciplinasTurmaAEE(TTurmaAEE& turma)
{
    LerDisciplinas(kAEE, turma.Codigo(), *turma.Disciplinas());
}

void TLGTurmas::RecuperarDisciplinasTurmaComp(TTurmaComplementar& turma)
{
    LerDisciplinas(kComplementar, turma.Codigo(), *turma.Disciplinas());
}

// Reads the regular link table only, whatever the code stands for. It gives codes in the same
// D.ORDEM order as LerDisciplinas, without building discipline objects.
QStringList TLGTurmas::ListarCodigosDisciplinasTurma(int codigoTurma)
{
    return ConsultarTextos(QStringLiteral("SELECT V.CODIGODISCIPLINA FROM TABTURMA_DISCIPLINA_PROFESSOR V "
                                          "JOIN TABDISCIPLINA D ON D.CODIGODISCIPLINA = V.CODIGODISCIPLINA "
                                          "WHERE V.CODIGOTURMA = :TURMA ORDER BY D.ORDEM"),
                           {{QStringLiteral("TURMA"), codigoTurma}});
}

// ----- discipline-teacher links -----

void TLGTurmas::LerDisciplinasProfessores(EnTipoTurma::Valores tipo, int codigoTurma,
                                          TListaDisciplinasProfessores& lista)
{
    const TTabelasTipo& t = Tabelas(tipo);
    try {
        // The LEFT JOIN keeps disciplines that have no teacher yet; an inner join would drop them
        // from the class. Values are read below by position: 0 discipline, 1 lessons, 2 teacher, 3
        // order, 4 teacher's name. Changing the SELECT order means changing those indexes.
        auto c = Consultar(QStringLiteral("SELECT D.CODIGODISCIPLINA, V.AULASDADAS, V.CODIGOSERVIDOR, D.ORDEM, S.NOME "
                                          "FROM %1 V JOIN TABDISCIPLINA D ON D.CODIGODISCIPLINA = V.CODIGODISCIPLINA "
                                          "LEFT JOIN TABSERVIDORES S ON S.CODIGOSERVIDOR = V.CODIGOSERVIDOR "
                                          "WHERE V.CODIGOTURMA = :TURMA ORDER BY D.ORDEM")
                               .arg(Nome(t.TabelaDisciplinas)),
                           {{QStringLiteral("TURMA"), codigoTurma}});
        for (; !c->Eof(); c->Proximo()) {
            auto vinculo = std::make_unique<TDisciplinaProfessor>();
            vinculo->SetCodigoTurma(codigoTurma);
            vinculo->SetCodigoDisciplina(c->Valor(0).toInt());
            // A discipline that cannot be loaded only leaves name and diary type unset; the link
            // is still added, unlike in LerDisciplinas. RemoverProfessor later depends on this
            // diary type to find the main and joint-diary disciplines.
            if (const auto disciplina = RecuperarDisciplina(vinculo->CodigoDisciplina())) {
                vinculo->SetNomeDisciplina(disciplina->Nome());
                vinculo->SetTipoDiario(disciplina->TipoDiario());
            }
            vinculo->SetAulas(c->Valor(1).toInt());
            vinculo->SetOrdemDisciplina(c->Valor(3).toInt());
            vinculo->SetCodigoProfessor(c->Valor(2).toLongLong());
            // Code 0 means no teacher, and the name is then left unset.
            if (vinculo->CodigoProfessor() > 0)
                vinculo->SetNomeProfessor(c->Valor(4).toString());
            // Must come after the class, discipline and teacher codes are set, because
            // RecuperarAulasSemana takes its query keys from the link and copies them into each
            // weekday.
            if (t.AulasSemana)
                RecuperarAulasSemana(*vinculo);
            lista.Adiciona(std::move(vinculo));
        }
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception&) {
    }
}

// Walks the links and acts on each one's pending actions: none means skip, pure deletion means
// delete, anything else means save. The single saves and deletes open their own named transaction
// inside this one, so the same routines also serve the public one-link methods.
bool TLGTurmas::SalvarListaDisciplinasProfessores(EnTipoTurma::Valores tipo, int codigoTurma,
                                                  TListaDisciplinasProfessores& lista)
{
    const TTabelasTipo& t = Tabelas(tipo);
    return PassosTurmas::EmTransacao(Nome(t.TransacaoListaDisciplinas), [&] {
        for (TDisciplinaProfessor* vinculo : lista) {
            // Done before the skip so that links without changes also carry the code. For a class
            // just saved for the first time, the links may have been created before its code
            // existed.
            vinculo->SetCodigoTurma(codigoTurma);
            if (vinculo->Acao().Vazio())
                continue;
            if (SomenteExclusao(vinculo->Acao())) {
                // Uses the code passed in and the discipline alone; the teacher plays no part in
                // which rows are deleted.
                ApagarDisciplinaProfessor(tipo, codigoTurma, vinculo->CodigoDisciplina());
            } else if (SalvarDisciplinaProfessor(tipo, *vinculo) && t.AulasSemana) {
                // Weekly lessons are saved only after the link itself was saved, and only for
                // regular classes, since they belong to that link.
                PersistirListaAulasTurmaDisciplinaProfessor(*vinculo);
            }
        }
        return true;
    });
}

bool TLGTurmas::SalvarDisciplinaProfessor(EnTipoTurma::Valores tipo, const TDisciplinaProfessor& vinculo)
{
    const TTabelasTipo& t = Tabelas(tipo);
    return PassosTurmas::EmTransacao(Nome(t.TransacaoPersistirDisciplina), [&] {
        auto p = m_dados->NovoProcedimento(Nome(t.ProcDisciplina));
        p->SetParametro(QStringLiteral("INCODIGOTURMA"), vinculo.CodigoTurma());
        p->SetParametro(QStringLiteral("INCODIGODISCIPLINA"), vinculo.CodigoDisciplina());
        // A link without a teacher has code 0, which is no real person's code, so it goes through
        // NuloSeZero instead of being sent as it is. This is the path LimparProfessor uses to
        // empty the teacher.
        p->SetParametro(QStringLiteral("INCODIGOSERVIDOR"), NuloSeZero(vinculo.CodigoProfessor()));
        // The link keeps its discipline's total of lessons given: a class
        // opened again reads it back (its "Total" column and workload).
        p->SetParametro(QStringLiteral("INAULASDADAS"), NuloSeZero(vinculo.Aulas()));
        p->Executar();
        return true;
    });
}

bool TLGTurmas::ApagarDisciplinaProfessor(EnTipoTurma::Valores tipo, int codigoTurma, int codigoDisciplina)
{
    const TTabelasTipo& t = Tabelas(tipo);
    // One pair of keys serves all the deletes below. The teacher is left out on purpose of the
    // key: whatever teacher the rows name, everything under this class and discipline goes.
    const TParametros chave{{QStringLiteral("TURMA"), codigoTurma}, {QStringLiteral("DISCIPLINA"), codigoDisciplina}};
    return ExcluirComAviso(
        Nome(t.TransacaoExcluirDisciplina),
        QStringLiteral("Não foi possível excluir o %1 selecionado pois existem lançamentos vinculados ao mesmo.")
            .arg(QStringLiteral("professor")),
        [&] {
            // The lessons given refer to the link: they go first; the weekly
            // lessons go with it.
            Executar(QStringLiteral("DELETE FROM %1 WHERE CODIGOTURMA = :TURMA AND CODIGODISCIPLINA = :DISCIPLINA")
                         .arg(Nome(t.TabelaAulasDadas)),
                     chave);
            // For AEE and complementary classes this step is skipped, leaving two deletes instead
            // of three.
            if (t.AulasSemana)
                Executar(QStringLiteral("DELETE FROM TABAULASTURMASDISCPROF WHERE CODIGOTURMA = :TURMA "
                                        "AND CODIGODISCIPLINA = :DISCIPLINA"),
                         chave);
            // The link goes last, after the rows that depend on it.
            Executar(QStringLiteral("DELETE FROM %1 WHERE CODIGOTURMA = :TURMA AND CODIGODISCIPLINA = :DISCIPLINA")
                         .arg(Nome(t.TabelaDisciplinas)),
                     chave);
        });
}

// Takes the teacher off one discipline but keeps the link and its total of lessons given. Database
// rows and the object in memory are both updated, so the caller need not read the list again.
bool TLGTurmas::LimparProfessor(EnTipoTurma::Valores tipo, TDisciplinaProfessor& vinculo)
{
    // Has to run before the teacher code is reset: the delete filters by CODIGOSERVIDOR taken from
    // the link, and with 0 already set it would look for the wrong rows. For the other kinds the
    // flag short-circuits and nothing is deleted here.
    if (Tabelas(tipo).AulasSemana && !ExcluirAulasTurmaDisciplinaProfessor(vinculo))
        return false;
    vinculo.SetCodigoProfessor(0);
    vinculo.SetNomeProfessor(QString());
    // The weekday entries still carry the old teacher's code, so they are dropped from memory as
    // well. The list may be absent, hence the check.
    if (vinculo.ListaAulasSemana())
        vinculo.ListaAulasSemana()->Limpar();
    // The same save as for any link; with the code now 0, it stores the discipline without a
    // teacher.
    if (SalvarDisciplinaProfessor(tipo, vinculo))
        return true;
    TMensagem::FalhaAoSalvar(QStringLiteral("remover o professor da disciplina"));
    return false;
}

bool TLGTurmas::RemoverProfessor(EnTipoTurma::Valores tipo, TListaDisciplinasProfessores& lista,
                                 TDisciplinaProfessor& vinculo)
{
    // A failed removal is reported as such, never as success.
    if (!LimparProfessor(tipo, vinculo))
        return false;
    // Only the main-diary discipline passes the removal on. Removing the teacher of a joint-diary
    // or any other discipline touches that one link and ends here.
    if (vinculo.TipoDiario() != EnTipoDiario::TipoDiarioPrincipal)
        return true;
    // The joint-diary disciplines follow the main one's teacher.
    for (TDisciplinaProfessor* outro : lista)
        if (outro != &vinculo && outro->TipoDiario() == EnTipoDiario::TipoDiarioConjunta &&
            !LimparProfessor(tipo, *outro))
            return false;
    // Reached when every joint-diary link was cleared, or there was none. For example, one main
    // and two joint disciplines take three LimparProfessor calls; if the second fails, the third
    // is not tried and the result is false.
    return true;
}

void TLGTurmas::RecuperarDisciplinasProfessores(TTurmaRegular& turma)
{
    LerDisciplinasProfessores(kTurmaRegular, turma.Codigo(), *turma.DisciplinasProfessores());
}

void TLGTurmas::RecuperarDisciplinasProfessoresAEE(TTurmaAEE& turma)
{
    LerDisciplinasProfessores(kAEE, turma.Codigo(), *turma.DisciplinasProfessores());
}

void TLGTurmas::RecuperarDisciplinasProfessoresComp(TTurmaComplementar& turma)
{
    LerDisciplinasProfessores(kComplementar, turma.Codigo(), *turma.DisciplinasProfessores());
}

// The three list methods below differ only in the kind they pass. The class code is taken at the
// time of the call, so a new class must have been given its code before its lists are saved.
bool TLGTurmas::PersistirListaDisciplinasProfessores(TTurmaRegular& turma)
{
    return SalvarListaDisciplinasProfessores(kTurmaRegular, turma.Codigo(), *turma.DisciplinasProfessores());
}

bool TLGTurmas::PersistirListaDisciplinasProfessoresAEE(TTurmaAEE& turma)
{
    return SalvarListaDisciplinasProfessores(kAEE, turma.Codigo(), *turma.DisciplinasProfessores());
}

bool TLGTurmas::PersistirListaDisciplinasProfessoresComp(TTurmaComplementar& turma)
{
    return SalvarListaDisciplinasProfessores(kComplementar, turma.Codigo(), *turma.DisciplinasProfessores());
}

bool TLGTurmas::PersistirTurmaDisciplinaProfessor(const TDisciplinaProfessor& v)
{
    return SalvarDisciplinaProfessor(kTurmaRegular, v);
}
bool TLGTurmas::PersistirTurmaAEEDisciplinaProfessor(const TDisciplinaProfessor& v)
{
    return SalvarDisciplinaProfessor(kAEE, v);
}
bool TLGTurmas::PersistirTurmaCompDisciplinaProfessor(const TDisciplinaProfessor& v)
{
    return SalvarDisciplinaProfessor(kComplementar, v);
}
bool TLGTurmas::ExcluirTurmaDisciplinaProfessor(int turma, int disciplina)
{
    return ApagarDisciplinaProfessor(kTurmaRegular, turma, disciplina);
}
bool TLGTurmas::ExcluirTurmaAEEDisciplinaProfessor(int turma, int disciplina)
{
    return ApagarDisciplinaProfessor(kAEE, turma, disciplina);
}
bool TLGTurmas::ExcluirTurmaCompDisciplinaProfessor(int turma, int disciplina)
{
    return ApagarDisciplinaProfessor(kComplementar, turma, disciplina);
}
// These three clear a single link and do not look at its diary type. The RemoverProfessor methods
// that follow also need the class, because they search its list for the joint-diary disciplines.
bool TLGTurmas::LimparProfessorDisciplina(TDisciplinaProfessor& v) { return LimparProfessor(kTurmaRegular, v); }
bool TLGTurmas::LimparProfessorDisciplinaAEE(TDisciplinaProfessor& v) { return LimparProfessor(kAEE, v); }
bool TLGTurmas::LimparProfessorDisciplinaComp(TDisciplinaProfessor& v) { return LimparProfessor(kComplementar, v); }
bool TLGTurmas::RemoverProfessorDisciplina(TTurmaRegular& turma, TDisciplinaProfessor& v)
{
    return RemoverProfessor(kTurmaRegular, *turma.DisciplinasProfessores(), v);
}
bool TLGTurmas::RemoverProfessorDisciplinaAEE(TTurmaAEE& turma, TDisciplinaProfessor& v)
{
    return RemoverProfessor(kAEE, *turma.DisciplinasProfessores(), v);
}
bool TLGTurmas::RemoverProfessorDisciplinaComp(TTurmaComplementar& turma, TDisciplinaProfessor& v)
{
    return RemoverProfessor(kComplementar, *turma.DisciplinasProfessores(), v);
}

// ----- weekly lessons (regular classes) -----

void TLGTurmas::RecuperarAulasSemana(TDisciplinaProfessor& vinculo)
{
    // One entry per weekday, 0 lessons where nothing is stored; one
    // statement for the whole week.
    QHash<int, int> aulas;
    // The map is filled first and the weekday entries built afterwards, so a query that fails with
    // anything but a lost connection still leaves a full week, with zeros for the days not read.
    try {
        auto c = Consultar(QStringLiteral("SELECT DIASEMANA, AULASDIASEMANA FROM TABAULASTURMASDISCPROF "
                                          "WHERE CODIGOTURMA = :TURMA AND CODIGODISCIPLINA = :DISCIPLINA "
                                          "AND CODIGOSERVIDOR = :SERVIDOR"),
                           {{QStringLiteral("TURMA"), vinculo.CodigoTurma()},
                            {QStringLiteral("DISCIPLINA"), vinculo.CodigoDisciplina()},
                            {QStringLiteral("SERVIDOR"), vinculo.CodigoProfessor()}});
        for (; !c->Eof(); c->Proximo())
            aulas.insert(c->Valor(0).toInt(), c->Valor(1).toInt());
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception&) {
    }
    // Runs over the whole enum range instead of the rows, so each day gets an entry. If only one
    // day is stored, with 3 lessons, that day gets 3 and the others 0. Entries are added without
    // clearing the list, so a second call on the same link would double the week.
    for (int dia = EnDiaSemana::Domingo; dia <= EnDiaSemana::Sabado; ++dia) {
        auto aula = std::make_unique<TAulaSemanaDisciplinaProfessorTurma>();
        aula->SetCodigoTurma(vinculo.CodigoTurma());
        aula->SetCodigoDisciplina(vinculo.CodigoDisciplina());
        aula->SetCodigoProfessor(vinculo.CodigoProfessor());
        aula->SetDiaSemana(EnDiaSemana::Valores(dia));
        aula->SetAulasDiaSemana(aulas.value(dia, 0));
        vinculo.ListaAulasSemana()->Adiciona(std::move(aula));
    }
}

// Hands the codes of the link to its weekdays, then saves those with pending actions. The list is
// dereferenced unchecked, so the link must have one; an empty list, as LimparProfessor leaves it,
// saves nothing.
bool TLGTurmas::PersistirListaAulasTurmaDisciplinaProfessor(const TDisciplinaProfessor& vinculo)
{
    return PassosTurmas::EmTransacao(QStringLiteral("PersistirListaAulasTurmaDisciplinaProfessor"), [&] {
        for (TAulaSemanaDisciplinaProfessorTurma* aula : *vinculo.ListaAulasSemana()) {
            // The weekdays belong to the link: a link saved for the first time
            // (or given another teacher) passes its codes on to them.
            aula->SetCodigoTurma(vinculo.CodigoTurma());
            // Set for every entry, changed or not, so the whole week in memory agrees with the
            // link; only then is it decided whether the entry is saved.
            aula->SetCodigoDisciplina(vinculo.CodigoDisciplina());
            aula->SetCodigoProfessor(vinculo.CodigoProfessor());
            if (!aula->Acao().Vazio())
                PersistirAulaTurmaDisciplinaProfessor(*aula);
        }
        return true;
    });
}

// Stores one weekday, identified by class, discipline, teacher and day. The codes come from the
// entry itself, so when called directly they must already be right; the list method above sets
// them first.
bool TLGTurmas::PersistirAulaTurmaDisciplinaProfessor(const TAulaSemanaDisciplinaProfessorTurma& aula)
{
    return PassosTurmas::EmTransacao(QStringLiteral("PersistirAulaTurmaDisciplinaProfessor"), [&] {
        auto p = m_dados->NovoProcedimento(QStringLiteral("PROCPERSISTIRAULATURMADISCPROF"));
        p->SetParametro(QStringLiteral("INCODIGOTURMA"), aula.CodigoTurma());
        p->SetParametro(QStringLiteral("INCODIGODISCIPLINA"), aula.CodigoDisciplina());
        p->SetParametro(QStringLiteral("INCODIGOSERVIDOR"), aula.CodigoProfessor());
        // The enum is sent as its plain number, the same number RecuperarAulasSemana reads back
        // from DIASEMANA and uses as its key.
        p->SetParametro(QStringLiteral("INDIASEMANA"), int(aula.DiaSemana()));
        p->SetParametro(QStringLiteral("INAULASDIASEMANA"), aula.AulasDiaSemana());
        p->Executar();
        return true;
    });
}

// Deletes the week of one teacher in one discipline. Unlike ApagarDisciplinaProfessor, it does
// filter by teacher, so the link must still hold the teacher whose lessons are to go.
bool TLGTurmas::ExcluirAulasTurmaDisciplinaProfessor(const TDisciplinaProfessor& vinculo)
{
    return ExcluirComAviso(
        QStringLiteral("ExcluirAulasTurmaDisciplinaProfessor"),
        QStringLiteral("Não foi possível excluir a %1 selecionada pois existem lançamentos vinculados à mesma.")
            .arg(QStringLiteral("aula")),
        [&] {
            Executar(QStringLiteral("DELETE FROM TABAULASTURMASDISCPROF WHERE CODIGOTURMA = :TURMA "
                                    "AND CODIGODISCIPLINA = :DISCIPLINA AND CODIGOSERVIDOR = :SERVIDOR"),
                     {{QStringLiteral("TURMA"), vinculo.CodigoTurma()},
                      {QStringLiteral("DISCIPLINA"), vinculo.CodigoDisciplina()},
                      {QStringLiteral("SERVIDOR"), vinculo.CodigoProfessor()}});
        });
}

// ----- lessons given -----

void TLGTurmas::LerAulasDadas(EnTipoTurma::Valores tipo, int codigoTurma, TListaAulasDadas& lista)
{
    try {
        // There is no ORDER BY, so the order of the entries is up to the database; look them up by
        // period and discipline, not by position.
        auto c = Consultar(QStringLiteral("SELECT CODIGOPERIODOLETIVO, CODIGODISCIPLINA, AULASDADAS FROM %1 "
                                          "WHERE CODIGOTURMA = :TURMA")
                               .arg(Nome(Tabelas(tipo).TabelaAulasDadas)),
                           {{QStringLiteral("TURMA"), codigoTurma}});
        // One entry per row, which means per teaching period and discipline. Nothing is filled in
        // for missing combinations, in contrast to the weekly lessons.
        for (; !c->Eof(); c->Proximo()) {
            auto aula = std::make_unique<TAulaDada>();
            aula->SetCodigoTurma(codigoTurma);
            aula->SetCodigoPeriodoLetivo(c->Valor(0).toInt());
            aula->SetCodigoDisciplina(c->Valor(1).toInt());
            aula->SetAulasDadas(c->Valor(2).toInt());
            lista.Adiciona(std::move(aula));
        }
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception&) {
    }
}

// Saves new and changed entries only. An entry marked purely for deletion is passed over here;
// rows of this table are deleted by ApagarDisciplinaProfessor, together with the link they refer
// to.
bool TLGTurmas::SalvarListaAulasDadas(EnTipoTurma::Valores tipo, const TListaAulasDadas& lista)
{
    return PassosTurmas::EmTransacao(Nome(Tabelas(tipo).TransacaoListaAulasDadas), [&] {
        for (const TAulaDada* aula : lista)
            if (!aula->Acao().Vazio() && !SomenteExclusao(aula->Acao()))
                SalvarAulaDada(tipo, *aula);
        return true;
    });
}

// Writes the count for one class, period and discipline. The class code is taken from the entry,
// since the list method, unlike the one for discipline links, does not set it beforehand.
bool TLGTurmas::SalvarAulaDada(EnTipoTurma::Valores tipo, const TAulaDada& aula)
{
    const TTabelasTipo& t = Tabelas(tipo);
    return PassosTurmas::EmTransacao(Nome(t.TransacaoPersistirAulaDada), [&] {
        auto p = m_dados->NovoProcedimento(Nome(t.ProcAulaDada));
        p->SetParametro(QStringLiteral("INCODIGOTURMA"), aula.CodigoTurma());
        p->SetParametro(QStringLiteral("INCODIGOPERIODOLETIVO"), aula.CodigoPeriodoLetivo());
        p->SetParametro(QStringLiteral("INCODIGODISCIPLINA"), aula.CodigoDisciplina());
        // Only the count goes through NuloSeZero; the three codes before it are the key and are
        // sent unchanged.
        p->SetParametro(QStringLiteral("INAULASDADAS"), NuloSeZero(aula.AulasDadas()));
        p->Executar();
        return true;
    });
}

void TLGTurmas::RecuperarAulasDadas(TTurmaRegular& turma) { LerAulasDadas(kTurmaRegular, turma.Codigo(), *turma.AulasDadas()); }
void TLGTurmas::RecuperarAulasDadasAEE(TTurmaAEE& turma) { LerAulasDadas(kAEE, turma.Codigo(), *turma.AulasDadas()); }
void TLGTurmas::RecuperarAulasDadasComp(TTurmaComplementar& turma)
{
    LerAulasDadas(kComplementar, turma.Codigo(), *turma.AulasDadas());
}
// Takes the class as const and passes just its list: the entries must already carry the class code
// when this is called.
bool TLGTurmas::PersistirListaAulasDadasTurma(const TTurmaRegular& turma)
{
    return SalvarListaAulasDadas(kTurmaRegular, *turma.AulasDadas());
}
bool TLGTurmas::PersistirListaAulasDadasTurmaAEE(const TTurmaAEE& turma)
{
    return SalvarListaAulasDadas(kAEE, *turma.AulasDadas());
}
bool TLGTurmas::PersistirListaAulasDadasTurmaComp(const TTurmaComplementar& turma)
{
    return SalvarListaAulasDadas(kComplementar, *turma.AulasDadas());
}
bool TLGTurmas::PersistirAulasDadas(const TAulaDada& aula) { return SalvarAulaDada(kTurmaRegular, aula); }
bool TLGTurmas::PersistirAulaDadaAEE(const TAulaDada& aula) { return SalvarAulaDada(kAEE, aula); }
bool TLGTurmas::PersistirAulaDadaComp(const TAulaDada& aula) { return SalvarAulaDada(kComplementar, aula); }

// Fetches a single count straight from the regular table, without loading the class's list. It is
// returned as text, and codes of AEE or complementary classes are not looked up in their own
// tables.
QString TLGTurmas::RecuperarAulasDadasDisciplina(int codigoTurma, int codigoPeriodo, int codigoDisciplina)
{
    return ConsultarValor(QStringLiteral("SELECT AULASDADAS FROM TABAULADADA WHERE CODIGOTURMA = :TURMA "
                                         "AND CODIGOPERIODOLETIVO = :PERIODO AND CODIGODISCIPLINA = :DISCIPLINA"),
                          {{QStringLiteral("TURMA"), codigoTurma},
                           {QStringLiteral("PERIODO"), codigoPeriodo},
                           {QStringLiteral("DISCIPLINA"), codigoDisciplina}})
        .toString();
}

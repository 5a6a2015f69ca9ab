// TLGTurmas: the regular class record (TABTURMA), its small updates and
// lookups, its free places, its students and their grades.
#include "UntLGTurmas.h"
#include "UntLGTurmasExtras.h"

#include "ClsAluno.h"
#include "ClsBancoDados.h"
#include "ClsListaAlunos.h"
#include "ClsMensagem.h"
#include "ClsNota.h"
#include "ClsComandosGuardados.h"
#include "ClsTransacaoLogica.h"
#include "UntDataAccess.h"
#include "UntLGConfiguracoes.h"
#include "UntLGPeriodosLetivos.h"
#include "UntServicosTurmas.h"
#include "UntVelkorLog.h"

#include <functional>
#include <map>

using namespace ServicosTurmas;

namespace {
// The sentence is built around a feminine noun ("a %1 selecionada", "à mesma"), so whatever fills
// %1 must be feminine, as "turma" is.
const QString kAvisoExclusao =
    QStringLiteral("Não foi possível excluir a %1 selecionada pois existem lançamentos vinculados à mesma.");

// Census codes outside their range read as none.
int CodigoNaFaixa(const QVariant& valor, int minimo, int maximo)
{
    // toInt gives 0 for null and for text that is not a number. With ranges that start at 1, as
    // both callers use, a missing code and a bad one end up the same: for 1 to 3, a stored 3 stays
    // 3 and a stored 4 becomes 0.
    const int codigo = valor.toInt();
    return codigo >= minimo && codigo <= maximo ? codigo : 0;
}

// A differentiated location is read only when informed: 0 to 3 kept, any
// other code "not informed".
EnLocalDiferenciadoTurma::Valores LocalDiferenciado(const QVariant& valor, EnLocalDiferenciadoTurma::Valores atual)
{
    // Null leaves the object's present value alone, which is why the caller passes it in as
    // `atual`. This differs from a code outside the range, which replaces it: 2 is kept as 2, 7
    // becomes LocalNaoInformado.
    if (valor.isNull())
        return atual;
    const int codigo = valor.toInt();
    return codigo >= 0 && codigo <= 3 ? EnLocalDiferenciadoTurma::Valores(codigo)
                                      : EnLocalDiferenciadoTurma::LocalNaoInformado;
}

// The writing side of LocalDiferenciado. NuloSeZero would not do here, because 0 is a valid
// location and must reach the column as 0; only LocalNaoInformado is stored as NULL.
QVariant LocalParaBanco(EnLocalDiferenciadoTurma::Valores local)
{
    // The cast to int makes the parameter carry the numeric code that LocalDiferenciado reads back
    // with toInt.
    return local == EnLocalDiferenciadoTurma::LocalNaoInformado ? QVariant() : QVariant(int(local));
}

// The student-class link tables whose order a class dialog may change,
// with their order column.
const std::map<QString, QString>& TabelasOrdem()
{
    // Built on the first call and shared afterwards. The lookup compares names exactly, so a table
    // name in lower case is not found. A new link table needs its own order column here, since the
    // column is not the same in the three.
    static const std::map<QString, QString> tabelas{{QStringLiteral("TABALUNOSTURMAS"), QStringLiteral("ORDEMTURMA")},
                                                    {QStringLiteral("TABALUNOSTURMASAEE"), QStringLiteral("ORDEM")},
                                                    {QStringLiteral("TABALUNOSTURMASCOMP"), QStringLiteral("ORDEM")}};
    return tabelas;
}

// The student's newest row in the class: its movement there now.
const QString kUltimaMovimentacao =
    QStringLiteral("NOT EXISTS (SELECT 1 FROM TABALUNOSTURMAS P WHERE P.CODIGOALUNO = LT.CODIGOALUNO "
                   "AND P.CODIGOTURMA = LT.CODIGOTURMA AND P.CODIGOALUNOTURMA > LT.CODIGOALUNOTURMA)");

}  // namespace

// ----- the record -----

namespace {
// The class's fields from PROCRECUPERARTURMA's outputs (or a row naming its
// columns the same way).
void AplicarCamposTurma(TTurmaRegular& turma, int codigo, const std::function<QVariant(const char*)>& campo)
{
    // Every stored class has its multi-grade flag (the column's default):
    // all outputs null means there is no such class.
    if (campo("OUTTURMAMULTI").isNull() && campo("OUTNOME").isNull() && campo("OUTCODIGOSERIE").isNull() &&
        campo("OUTCODIGOESCOLA").isNull())
        return;
    // The code is set only after the check above, so an object whose Codigo() is still not
    // positive means that the class was not found. RecuperarTurma relies on this.
    turma.SetCodigo(codigo);
    turma.SetCodigoSerie(campo("OUTCODIGOSERIE").toInt());
    turma.SetCodigoEscola(campo("OUTCODIGOESCOLA").toInt());
    turma.SetCodigoCurso(campo("OUTCODIGOCURSO").toInt());
    // The range is checked before the cast, so the enum never receives a number from the database
    // outside 1 to 3; anything else becomes 0, which PersistirTurma writes back as NULL.
    turma.SetTipoMediacao(EnTipoMediacao::Valores(CodigoNaFaixa(campo("OUTCODIGOTIPOMEDIACAO"), 1, 3)));
    turma.SetCodigoTurmaMulti(campo("OUTCODIGOTURMAMULTI").toInt());
    turma.SetCodigoSerieEtapa(campo("OUTCODIGOSERIEETAPA").toInt());
    turma.SetCodigoSerieEtapaMulti(campo("OUTCODIGOSERIEETAPAMULTI").toInt());
    turma.SetNome(campo("OUTNOME").toString());
    turma.SetNomeEscola(campo("OUTNOMEESCOLA").toString());
    turma.SetNomeSerie(campo("OUTNOMESERIE").toString());
    turma.SetNomeCurso(campo("OUTNOMECURSO").toString());
    turma.SetTurno(EnTurno::StrToTurno(campo("OUTTURNO").toString()));
    turma.SetVagas(campo("OUTVAGAS").toInt());
    turma.SetCargaHoraria(campo("OUTCARGAHORARIA").toInt());
    turma.SetSituacao(EnSituacaoTurma::StrToSituacaoTurma(campo("OUTSITUACAO").toString()));
    // The same guard as for the mediation type, with 1 to 8 as the accepted codes: 8 is kept, 9
    // reads as 0.
    turma.SetFuncaoDocente(EnFuncaoProfessor::Valores(CodigoNaFaixa(campo("OUTFUNCAODOCENTE"), 1, 8)));
    turma.SetHoraInicial(campo("OUTHORAINICIAL").toString());
    turma.SetMinutoInicial(campo("OUTMINUTOINICIAL").toString());
    turma.SetHoraFinal(campo("OUTHORAFINAL").toString());
    turma.SetMinutoFinal(campo("OUTMINUTOFINAL").toString());
    turma.SetTurmaMulti(Sim(campo("OUTTURMAMULTI")));
    turma.SetTipoMulti(EnTipoMulti::StrToTipoMulti(campo("OUTTIPOMULTI").toString()));
    turma.SetEstudaDomingo(Sim(campo("OUTESTUDADOMINGO")));
    turma.SetEstudaSegunda(Sim(campo("OUTESTUDASEGUNDA")));
    turma.SetEstudaTerca(Sim(campo("OUTESTUDATERCA")));
    turma.SetEstudaQuarta(Sim(campo("OUTESTUDAQUARTA")));
    turma.SetEstudaQuinta(Sim(campo("OUTESTUDAQUINTA")));
    turma.SetEstudaSexta(Sim(campo("OUTESTUDASEXTA")));
    turma.SetEstudaSabado(Sim(campo("OUTESTUDASABADO")));
    turma.SetSemDocente(Sim(campo("OUTSEMDOCENTE")));
    // The current value goes in as the fallback, so a NULL column does not overwrite what the
    // object already holds.
    turma.SetLocalDiferenciado(LocalDiferenciado(campo("OUTLOCALDIFERENCIADO"), turma.LocalDiferenciado()));
    turma.SetNumeroLinhaArquivoCenso(campo("OUTNUMEROLINHAARQUIVOCENSO").toInt());
    turma.SetObservacao(campo("OUTOBSERVACAO").toString());
}
}  // namespace

void TLGTurmas::LerCamposTurma(TTurmaRegular& turma, int codigo)
{
    // The procedure's outputs pass through AplicarCamposTurma, the same mapping that
    // RecuperarTurmasEscola uses for its rows. A field added there therefore has to exist both as
    // an output of PROCRECUPERARTURMA and as an alias in that query.
    TurmasExtras::LerCamposDoProcedimento(*m_dados, QStringLiteral("PROCRECUPERARTURMA"), turma, codigo,
                                          AplicarCamposTurma);
}

// Reads a whole school with one query instead of one procedure call per class. The objects hold
// the record's own fields only: the subjects, teachers, periods and dependents that RecuperarTurma
// loads are not read here. A school without classes gives an empty map.
std::map<int, std::unique_ptr<TTurmaRegular>> TLGTurmas::RecuperarTurmasEscola(int codigoEscola)
{
    // PROCRECUPERARTURMA's own statement over the school's classes, the
    // names cast to its output widths; the same text for every school,
    // compiled once per connection.
    TComandoSQL& c = ConsultarGuardado(m_dados->GetDatabase(), 
        QStringLiteral(
            "SELECT T.CODIGOTURMA, T.CODIGOSERIE AS OUTCODIGOSERIE, T.CODIGOESCOLA AS OUTCODIGOESCOLA, "
            "S.CODIGOCURSO AS OUTCODIGOCURSO, T.CODIGOTIPOMEDIACAO AS OUTCODIGOTIPOMEDIACAO, "
            "T.CODIGOTURMAMULTI AS OUTCODIGOTURMAMULTI, S.CODIGOSERIEETAPA AS OUTCODIGOSERIEETAPA, "
            "T.CODIGOSERIEETAPAMULTI AS OUTCODIGOSERIEETAPAMULTI, CAST(T.NOME AS VARCHAR(60)) AS OUTNOME, "
            "CAST(E.NOME AS VARCHAR(100)) AS OUTNOMEESCOLA, CAST(S.NOME AS VARCHAR(20)) AS OUTNOMESERIE, "
            "CAST(C.NOME AS VARCHAR(60)) AS OUTNOMECURSO, T.TURNO AS OUTTURNO, T.VAGAS AS OUTVAGAS, "
            "T.CARGAHORARIA AS OUTCARGAHORARIA, T.SITUACAO AS OUTSITUACAO, T.FUNCAODOCENTE AS OUTFUNCAODOCENTE, "
            "T.HORAINICIAL AS OUTHORAINICIAL, T.MINUTOINICIAL AS OUTMINUTOINICIAL, T.HORAFINAL AS OUTHORAFINAL, "
            "T.MINUTOFINAL AS OUTMINUTOFINAL, T.TURMAMULTI AS OUTTURMAMULTI, T.TIPOMULTI AS OUTTIPOMULTI, "
            "T.ESTUDADOMINGO AS OUTESTUDADOMINGO, T.ESTUDASEGUNDA AS OUTESTUDASEGUNDA, "
            "T.ESTUDATERCA AS OUTESTUDATERCA, T.ESTUDAQUARTA AS OUTESTUDAQUARTA, T.ESTUDAQUINTA AS OUTESTUDAQUINTA, "
            "T.ESTUDASEXTA AS OUTESTUDASEXTA, T.ESTUDASABADO AS OUTESTUDASABADO, T.SEMDOCENTE AS OUTSEMDOCENTE, "
            "T.LOCALDIFERENCIADO AS OUTLOCALDIFERENCIADO, T.NUMEROLINHAARQUIVOCENSO AS OUTNUMEROLINHAARQUIVOCENSO, "
            "T.OBSERVACAO AS OUTOBSERVACAO FROM TABTURMA T "
            "LEFT JOIN TABSERIE S ON S.CODIGOSERIE = T.CODIGOSERIE "
            "LEFT JOIN TABCURSO C ON C.CODIGOCURSO = S.CODIGOCURSO "
            "LEFT JOIN TABESCOLA E ON E.CODIGOESCOLA = T.CODIGOESCOLA WHERE T.CODIGOESCOLA = :ESCOLA"),
        {{QStringLiteral("ESCOLA"), codigoEscola}});
    // Column positions are looked up once by name, before the loop, so that each field of each row
    // costs a hash lookup and not a search through the column names.
    QHash<QString, int> indices;
    for (int i = 0; i < c.QuantidadeCampos(); ++i)
        indices.insert(c.NomeCampo(i), i);
    std::map<int, std::unique_ptr<TTurmaRegular>> turmas;
    // `c` is a reference to the stored command, not a copy owned by this method, so the rows are
    // consumed here and nothing returned may keep pointing to it.
    for (; !c.Eof(); c.Proximo()) {
        // The class code is read by position because it has no OUT alias; T.CODIGOTURMA must stay
        // the first column of the SELECT.
        const int codigo = c.Valor(0).toInt();
        auto turma = std::make_unique<TTurmaRegular>();
        // The WHERE matches CODIGOESCOLA, so that column is never null here and the "no such
        // class" check in AplicarCamposTurma does not stop any row. A name absent from the SELECT
        // would ask for position -1.
        AplicarCamposTurma(*turma, codigo,
                           [&](const char* nome) { return c.Valor(indices.value(QLatin1String(nome), -1)); });
        // The map orders the classes by code, which is why the query needs no ORDER BY.
        turmas.emplace(codigo, std::move(turma));
    }
    return turmas;
}

// The result is never a null pointer, even for a class that does not exist; callers recognise that
// case by a Codigo() that is not positive. With somenteDados only the record's own fields are
// filled.
std::unique_ptr<TTurmaRegular> TLGTurmas::RecuperarTurma(int codigo, bool somenteDados)
{
    auto turma = std::make_unique<TTurmaRegular>();
    LerCamposTurma(*turma, codigo);
    // The steps below work on an object that carries a valid class code, so a class that was not
    // found stops here, as does a caller who wants the record alone.
    if (somenteDados || turma->Codigo() <= 0)
        return turma;
    RecuperarDisciplinasTurma(*turma);
    RecuperarDisciplinasProfessores(*turma);
    RecuperarProfessoresTurma(*turma);
    RecuperarPeriodosLetivosTurma(turma.get());
    RecuperarAulasDadas(*turma);
    RecuperarTurmasMultiDependentes(*turma);
    RecuperarPeriodoAnoTurma(turma->Codigo());
    return turma;
}

// One procedure serves both new and existing classes: a code of 0 goes in as NULL, and the code to
// use from then on comes back in OUTCODIGOTURMA. `acao` does not change what is saved, only which
// log entry is written.
bool TLGTurmas::PersistirTurma(EnAcao::Valores acao, TTurmaRegular& turma)
{
    // Kept because the object receives its new code before the transaction is confirmed; if a
    // later step fails, that code would point to a row that was rolled back.
    const int codigoAnterior = turma.Codigo();
    try {
        // Covers the procedure and the list of dependents together, so a class is not left saved
        // with only part of its list.
        TTransacaoLogica transacao(QStringLiteral("PersistirTurma"));
        auto p = m_dados->NovoProcedimento(QStringLiteral("PROCPERSISTIRTURMA"));
        const auto par = [&](const char* nome, const QVariant& valor) { p->SetParametro(QLatin1String(nome), valor); };
        par("INCODIGOTURMA", NuloSeZero(turma.Codigo()));
        par("INCODIGOSERIE", NuloSeZero(turma.CodigoSerie()));
        par("INCODIGOESCOLA", NuloSeZero(turma.CodigoEscola()));
        par("INCODIGOTIPOMEDIACAO", NuloSeZero(turma.TipoMediacao()));
        par("INCODIGOTURMAMULTI", NuloSeZero(turma.CodigoTurmaMulti()));
        par("INCODIGOSERIEETAPAMULTI", NuloSeZero(turma.CodigoSerieEtapaMulti()));
        par("INNOME", NuloSeVazio(turma.Nome()));
        // An enum at 0 means no shift was chosen and goes in as NULL instead of as whatever text
        // ToStr would give; SITUACAO and TIPOMULTI follow the same rule.
        par("INTURNO", turma.Turno() ? QVariant(EnTurno::ToStr(turma.Turno())) : QVariant());
        // Zero places is stored as NULL and read back as 0, which CalcularVagasDisponiveis treats
        // as a class without a limit, not as a full one.
        par("INVAGAS", NuloSeZero(turma.Vagas()));
        // Unlike the places, a workload of 0 is stored as 0 and not as NULL.
        par("INCARGAHORARIA", turma.CargaHoraria());
        par("INSITUACAO", turma.Situacao() ? QVariant(EnSituacaoTurma::ToStr(turma.Situacao())) : QVariant());
        par("INFUNCAODOCENTE", NuloSeZero(turma.FuncaoDocente()));
        par("INHORAINICIAL", NuloSeVazio(turma.HoraInicial()));
        par("INMINUTOINICIAL", NuloSeVazio(turma.MinutoInicial()));
        par("INHORAFINAL", NuloSeVazio(turma.HoraFinal()));
        par("INMINUTOFINAL", NuloSeVazio(turma.MinutoFinal()));
        par("INTURMAMULTI", SimNao(turma.TurmaMulti()));
        par("INTIPOMULTI", turma.TipoMulti() ? QVariant(EnTipoMulti::ToStr(turma.TipoMulti())) : QVariant());
        par("INESTUDADOMINGO", SimNao(turma.EstudaDomingo()));
        par("INESTUDASEGUNDA", SimNao(turma.EstudaSegunda()));
        par("INESTUDATERCA", SimNao(turma.EstudaTerca()));
        par("INESTUDAQUARTA", SimNao(turma.EstudaQuarta()));
        par("INESTUDAQUINTA", SimNao(turma.EstudaQuinta()));
        par("INESTUDASEXTA", SimNao(turma.EstudaSexta()));
        par("INESTUDASABADO", SimNao(turma.EstudaSabado()));
        par("INSEMDOCENTE", SimNao(turma.SemDocente()));
        par("INLOCALDIFERENCIADO", LocalParaBanco(turma.LocalDiferenciado()));
        par("INOBSERVACAO", NuloSeVazio(turma.Observacao()));
        p->Executar();
        // Must come before the dependents are saved: that step receives only the object, and a new
        // class has its code only from this point on.
        turma.SetCodigo(p->Saida(QStringLiteral("OUTCODIGOTURMA")).toInt());
        // A false answer is turned into an exception so that it takes the same way out as a
        // database error: the transaction is left unconfirmed and the previous code is put back.
        if (!PersistirListaTurmasMultiDependentes(turma))
            throw Excecao(QStringLiteral("Não foi possível gravar as turmas multi dependentes."));
        transacao.Confirmar();
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception&) {
        turma.SetCodigo(codigoAnterior);  // a new class has no code yet
        return false;
    }
    // Logged only after the confirmation, so a save that was rolled back leaves no entry. An
    // action other than Inclusao or Alteracao saves the class without logging it.
    if (acao == EnAcao::Inclusao)
        VelkorLog::RegistraInclusao(EnModulos::ModuloTurmas, turma.Codigo());
    else if (acao == EnAcao::Alteracao)
        VelkorLog::RegistraAlteracao(EnModulos::ModuloTurmas, turma.Codigo());
    return true;
}

// Runs `apagar` in a logical transaction and turns its failures into false. `apagar` reports
// failure by throwing, since its return value is void. When `aviso` is given, a foreign key
// violation also shows it to the user; with an empty one the caller gets only the false.
bool TLGTurmas::ExcluirComAviso(const QString& transacao, const QString& aviso, const std::function<void()>& apagar)
{
    try {
        TTransacaoLogica escopo(transacao);
        // If this throws, Confirmar is skipped and the scope rolls back while the exception is on
        // its way to the handlers below.
        apagar();
        escopo.Confirmar();
        return true;
    } catch (const DBConnectionException&) {
        // C++ tries the handlers in order, so this one has to stay ahead of the broader ones;
        // otherwise a lost connection could be answered as a plain false.
        throw;
    } catch (const Excecao& erro) {
        // Only a foreign key violation means that linked records hold the row. For other database
        // errors the text about linked entries would be untrue, so they return false without a
        // message.
        if (!aviso.isEmpty() && TBancoDados::EhViolacaoChaveEstrangeira(erro))
            TMensagem::Aviso(aviso);
        return false;
    } catch (const std::exception&) {
        return false;
    }
}

bool TLGTurmas::ExcluirTurma(int codigo)
{
    // The log entry is part of the deletion step and is written before the confirmation, unlike in
    // PersistirTurma. If logging throws, the deletion is rolled back too.
    return ExcluirComAviso(QStringLiteral("TURMAS"), kAvisoExclusao.arg(QStringLiteral("turma")), [&] {
        auto p = m_dados->NovoProcedimento(QStringLiteral("PROCEXCLUIRTURMA"));
        p->SetParametro(QStringLiteral("INCODIGOTURMA"), codigo);
        p->Executar();
        VelkorLog::RegistraExclusao(EnModulos::ModuloTurmas, codigo);
    });
}

// Deletes the class together with its minutes, when these have no students. The refusals come
// first and are each explained to the user; only then does the transaction open, so a refused
// deletion has changed nothing.
bool TLGTurmas::ExcluirTurmaComAta(int codigo)
{
    // The check below needs the list of dependents, which the short form of RecuperarTurma
    // (somenteDados) does not load.
    const auto turma = RecuperarTurma(codigo);
    if (turma->TipoMulti() == EnTipoMulti::MultiPrincipal && turma->TurmasMultiDependentes()->Quantidade() > 0) {
        TMensagem::Aviso(QStringLiteral("Não é possível excluir a turma, pois ela possui turma(s) multi "
                                        "dependente(s) vinculada(s)."));
        return false;
    }
    const std::shared_ptr<IAtasTurmas> atas = Atas();
    // Without the minutes service the code is 0, the same as for a class that has no minutes, and
    // the deletion goes on with the class alone. A positive code therefore also proves that `atas`
    // is not null further down.
    const int codigoAta = atas ? atas->RecuperarCodigoAtaTurma(codigo) : 0;
    // Minutes that already list students block the deletion, with the same text that ExcluirTurma
    // shows for linked records.
    if (codigoAta > 0 && PossuiAlunosAta(codigo)) {
        TMensagem::Aviso(kAvisoExclusao.arg(QStringLiteral("turma")));
        return false;
    }
    // The empty minutes refer to the class: they go first, and both go or
    // neither does.
    try {
        TTransacaoLogica transacao(QStringLiteral("TURMAS"));
        // This return, like the next one, leaves the scope unconfirmed. That is what restores the
        // minutes when they were deleted but the class could not be.
        if (codigoAta > 0 && !atas->ExcluirAta(codigoAta))
            return false;
        // ExcluirTurma has already warned the user if linked records were the cause, so no second
        // message is shown here.
        if (!ExcluirTurma(codigo))
            return false;
        transacao.Confirmar();
        return true;
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception& erro) {
        // ExcluirTurma answers its own failures with false, so what arrives here comes from the
        // transaction itself or from deleting the minutes, and the user has not yet been told.
        TMensagem::ErroInesperado(erro, QStringLiteral("excluir a turma"));
        return false;
    }
}

bool TLGTurmas::AlterarCargaHorariaTurma(int codigo, int cargaHoraria)
{
    // Updates this one column directly, so the rest of the record does not have to be loaded and
    // sent through PROCPERSISTIRTURMA.
    return ExecutarEm(QStringLiteral("AlterarCargaHorariaTurma"),
                      QStringLiteral("UPDATE TABTURMA SET CARGAHORARIA = :CARGA WHERE CODIGOTURMA = :TURMA"),
                      {{QStringLiteral("CARGA"), cargaHoraria}, {QStringLiteral("TURMA"), codigo}});
}

// ----- lookups -----

int TLGTurmas::RecuperarCodigoTurma(int codigoEscola, int codigoSerie, const QString& nome)
{
    // If several classes share school, series and name, the ORDER BY makes the answer the lowest
    // code instead of an arbitrary one. No match gives 0.
    return ConsultarValor(QStringLiteral("SELECT CODIGOTURMA FROM TABTURMA WHERE CODIGOESCOLA = :ESCOLA "
                                         "AND CODIGOSERIE = :SERIE AND NOME = :NOME ORDER BY CODIGOTURMA"),
                          {{QStringLiteral("ESCOLA"), codigoEscola},
                           {QStringLiteral("SERIE"), codigoSerie},
                           {QStringLiteral("NOME"), nome}})
        .toInt();
}

QString TLGTurmas::RecuperarNomeTurma(int codigo)
{
    return ConsultarValor(QStringLiteral("SELECT NOME FROM TABTURMA WHERE CODIGOTURMA = :TURMA"),
                          {{QStringLiteral("TURMA"), codigo}})
        .toString();
}

EnSituacaoTurma::Valores TLGTurmas::RecuperarSituacaoTurma(int codigo)
{
    // A class that does not exist and a class whose SITUACAO is NULL both reach the conversion as
    // empty text, so the caller cannot tell them apart from this answer.
    return EnSituacaoTurma::StrToSituacaoTurma(
        ConsultarValor(QStringLiteral("SELECT SITUACAO FROM TABTURMA WHERE CODIGOTURMA = :TURMA"),
                       {{QStringLiteral("TURMA"), codigo}})
            .toString());
}

// Passing 0 as codigoTurma, as for a class not saved yet, excludes no stored class. The answer
// depends on whether a row came back, not on its value.
bool TLGTurmas::NomeTurmaEmUso(int codigoEscola, int codigoSerie, const QString& nome, int codigoTurma)
{
    // Any other class of the school and series with the name: a class
    // never collides with itself, whichever row comes first.
    return ConsultarValor(QStringLiteral("SELECT FIRST 1 CODIGOTURMA FROM TABTURMA WHERE CODIGOESCOLA = :ESCOLA "
                                         "AND CODIGOSERIE = :SERIE AND NOME = :NOME AND CODIGOTURMA <> :TURMA"),
                          {{QStringLiteral("ESCOLA"), codigoEscola},
                           {QStringLiteral("SERIE"), codigoSerie},
                           {QStringLiteral("NOME"), nome},
                           {QStringLiteral("TURMA"), codigoTurma}})
        .isValid();
}

QStringList TLGTurmas::ListarNomesTurmasAbertas(int codigoEscola, int codigoCurso, int codigoExcluir,
                                                int codigoSerie)
{
    // COALESCE matters here: a NULL SITUACAO compared with 'FINALIZADA' is neither true nor false
    // in SQL, and the class would drop out of the list instead of counting as open. Classes whose
    // series has stage 13 or 23 are listed whatever codigoSerie is, but still only within the same
    // school and course.
    return ConsultarTextos(
        QStringLiteral("SELECT DISTINCT T.NOME FROM TABTURMA T JOIN TABSERIE S ON S.CODIGOSERIE = T.CODIGOSERIE "
                       "WHERE COALESCE(T.SITUACAO, '') <> 'FINALIZADA' AND T.CODIGOTURMA <> :EXCLUIR "
                       "AND T.CODIGOESCOLA = :ESCOLA AND S.CODIGOCURSO = :CURSO "
                       "AND (T.CODIGOSERIE = :SERIE OR S.CODIGOSERIEETAPA IN (13, 23))"),
        {{QStringLiteral("EXCLUIR"), codigoExcluir},
         {QStringLiteral("ESCOLA"), codigoEscola},
         {QStringLiteral("CURSO"), codigoCurso},
         {QStringLiteral("SERIE"), codigoSerie}});
}

// Counts by the student's current class in TABALUNO, while ContarMatriculadosTurma counts by
// movements in TABALUNOSTURMAS; the two can differ for the same class.
int TLGTurmas::ContarAlunosTurma(int codigo)
{
    return ConsultarValor(QStringLiteral("SELECT COUNT(*) FROM TABALUNO WHERE CODIGOTURMA = :TURMA"),
                          {{QStringLiteral("TURMA"), codigo}})
        .toInt();
}

int TLGTurmas::ContarAlunosEmAberto(int codigo)
{
    return ConsultarValor(QStringLiteral("SELECT COUNT(*) FROM TABALUNO WHERE CODIGOTURMA = :TURMA "
                                         "AND SITUACAO = 'EM ABERTO'"),
                          {{QStringLiteral("TURMA"), codigo}})
        .toInt();
}

// ----- places -----

int TLGTurmas::ContarMatriculados(const QString& procedimento, int codigoTurma)
{
    // The procedure's name comes from this module's own calls only.
    return ConsultarValor(QStringLiteral("SELECT COUNT(*) FROM %1(:TURMA) WHERE OUTMOVIMENTO = 'MATRICULADO'")
                              .arg(procedimento),
                          {{QStringLiteral("TURMA"), codigoTurma}})
        .toInt();
}

int TLGTurmas::ContarMatriculadosTurma(int codigoTurma)
{
    // The shared condition refers to the outer row as LT, so the table must keep that alias.
    // Example: a student with row 10 MATRICULADO and a later row 15 with another movement is not
    // counted, because only row 15 is the newest; a further row 20 MATRICULADO counts the student
    // once.
    return ConsultarValor(QStringLiteral("SELECT COUNT(*) FROM TABALUNOSTURMAS LT WHERE LT.CODIGOTURMA = :TURMA "
                                         "AND LT.MOVIMENTO = 'MATRICULADO' AND ") +
                              kUltimaMovimentacao,
                          {{QStringLiteral("TURMA"), codigoTurma}})
        .toInt();
}

int TLGTurmas::CalcularVagasDisponiveis(const TTurmaRegular* turma, int modo)
{
    // A missing class and a class without a number of places both answer kSemLimiteVagas. Callers
    // must tell that value apart from 0, which means the class is full.
    if (!turma || turma->Vagas() <= 0)
        return kSemLimiteVagas;
    // Mode 2 measures the places against the pre-enrolments alone; any other mode measures them
    // against the students enrolled now. The two counts are never added together.
    const int ocupadas =
        modo == 2 ? ConsultarValor(QStringLiteral("SELECT COUNT(*) FROM TABALUNOSPREMATRICULAS "
                                                  "WHERE CODIGOTURMA = :TURMA"),
                                   {{QStringLiteral("TURMA"), turma->Codigo()}})
                        .toInt()
                  : ContarMatriculadosTurma(turma->Codigo());
    // Never negative: with 30 places, 28 taken gives 2, and 32 taken gives 0 instead of -2.
    return ocupadas < turma->Vagas() ? turma->Vagas() - ocupadas : 0;
}

// ----- students -----

// The year's closing ends every stay of a class it closes with a
// DESMATRICULADO dated the closed calendar's last day (no other operation
// writes that movement in a regular class); a stay whose newest movement
// took the student out of the class on or before that day belongs to the
// closed year, which its minutes and school records keep. A stay still open,
// or ended after it (a student re-enrolled for the new year and transferred
// before its classes began), is the year's.
QString TLGTurmas::CondicaoPermanenciaDoAno(const QString& alias)
{
    // `alias` must name a TABALUNOSTURMAS row, and arg puts it in each %1. Example: with a closing
    // dated 20 December, a transfer of 10 March is left out, since a DESMATRICULADO on or after it
    // exists, while a transfer of 15 January that follows is kept. A dated DESMATRICULADO row
    // finds itself through the >= and is always left out.
    return QStringLiteral("(%1.MOVIMENTO IN ('MATRICULADO', 'REMATRICULADO', 'PROMOVIDO', 'RETIDO', 'CURSANDO') "
                          "OR NOT EXISTS (SELECT 1 FROM TABALUNOSTURMAS F WHERE F.CODIGOTURMA = %1.CODIGOTURMA "
                          "AND F.MOVIMENTO = 'DESMATRICULADO' AND F.DATAMOVIMENTO >= %1.DATAMOVIMENTO))")
        .arg(alias);
}

// Lists the students whose latest movement in the class belongs to the current year, including
// those who have since left. The result is null, not an empty list, when there are no students or
// when the reading fails before the first one, so callers must check it.
std::unique_ptr<TListaAlunos> TLGTurmas::RecuperarAlunosTurma(int codigo, bool porNome)
{
    std::unique_ptr<TListaAlunos> alunos;
    try {
        // Both conditions are needed: the first reduces each student to the newest row in the
        // class, the second drops the stays that belong to a closed year. In class order, students
        // with the same ORDEMTURMA follow their link code, which keeps the order stable.
        auto c = Consultar(
            QStringLiteral("SELECT A.CODIGOALUNO AS OUTCODIGOALUNO, A.CODIGOTURMA AS OUTCODIGOTURMAATUAL, "
                           "A.NOME AS OUTNOME, A.SEXO AS OUTSEXO, A.DATANASCIMENTO AS OUTDATANASCIMENTO, "
                           "A.CODIGONATURALIDADE AS OUTCODIGONATURALIDADE, A.CODIGOUFNATURALIDADE AS "
                           "OUTCODIGOUFNATURALIDADE, A.NOMEPAI AS OUTNOMEPAI, A.NOMEMAE AS OUTNOMEMAE, "
                           "A.RESULTADOFINAL AS OUTRESULTADOFINAL, A.SITUACAO AS OUTSITUACAO, "
                           "A.ISENTOREPROVACAOFREQUENCIA AS OUTISENTOREPROVACAOFREQUENCIA, A.ISENTOREPROVACAONOTA AS "
                           "OUTISENTOREPROVACAONOTA, A.TOTALCARGAHORARIA AS OUTTOTALCARGAHORARIA, A.TOTALFALTA AS "
                           "OUTTOTALFALTA FROM TABALUNOSTURMAS LT JOIN TABALUNO A ON A.CODIGOALUNO = LT.CODIGOALUNO "
                           "WHERE LT.CODIGOTURMA = :TURMA AND ") +
                kUltimaMovimentacao + QStringLiteral(" AND ") + CondicaoPermanenciaDoAno(QStringLiteral("LT")) +
                (porNome ? QStringLiteral(" ORDER BY A.NOME ASC")
                         : QStringLiteral(" ORDER BY LT.ORDEMTURMA ASC, LT.CODIGOALUNOTURMA")),
            {{QStringLiteral("TURMA"), codigo}});
        TLGConfiguracoes* configuracoes = TLGConfiguracoes::Instancia();
        const std::shared_ptr<IAlunosTurmas> servico = Alunos();
        for (; !c->Eof(); c->Proximo()) {
            // Created with the first row, which is what makes a null result mean that no student
            // was read.
            if (!alunos)
                alunos = std::make_unique<TListaAlunos>();
            auto aluno = std::make_unique<TAluno>();
            aluno->SetCodigoAluno(c->Campo(QStringLiteral("OUTCODIGOALUNO")).toLongLong());
            // This is the student's current class from TABALUNO, which for someone who has moved
            // differs from the `codigo` being listed.
            aluno->SetCodigoTurma(c->Campo(QStringLiteral("OUTCODIGOTURMAATUAL")).toLongLong());
            aluno->SetNome(c->Campo(QStringLiteral("OUTNOME")).toString());
            aluno->SetSexo(EnSexo::StrToSexo(c->Campo(QStringLiteral("OUTSEXO")).toString()));
            aluno->SetDataNascimento(TData::DeQDate(c->Campo(QStringLiteral("OUTDATANASCIMENTO")).toDate()));
            const int naturalidade = c->Campo(QStringLiteral("OUTCODIGONATURALIDADE")).toInt();
            const int uf = c->Campo(QStringLiteral("OUTCODIGOUFNATURALIDADE")).toInt();
            aluno->SetCodigoNaturalidade(naturalidade);
            aluno->SetCodigoUFNaturalidade(uf);
            // The birthplace codes are set either way; without the configuration object only their
            // names stay unfilled.
            if (configuracoes) {
                aluno->SetNaturalidade(configuracoes->NomeMunicipio(naturalidade));
                aluno->SetUFNaturalidade(configuracoes->SiglaUF(uf));
            }
            aluno->SetNomePai(c->Campo(QStringLiteral("OUTNOMEPAI")).toString());
            aluno->SetNomeMae(c->Campo(QStringLiteral("OUTNOMEMAE")).toString());
            aluno->SetResultadoFinal(EnResultado::StrToResultado(c->Campo(QStringLiteral("OUTRESULTADOFINAL")).toString()));
            aluno->SetSituacao(EnSituacaoAluno::StrToSituacaoAluno(c->Campo(QStringLiteral("OUTSITUACAO")).toString()));
            aluno->SetIsentoReprovacaoFrequencia(Sim(c->Campo(QStringLiteral("OUTISENTOREPROVACAOFREQUENCIA"))));
            aluno->SetIsentoReprovacaoNota(Sim(c->Campo(QStringLiteral("OUTISENTOREPROVACAONOTA"))));
            aluno->SetTotalCargaHoraria(c->Campo(QStringLiteral("OUTTOTALCARGAHORARIA")).toInt());
            aluno->SetTotalFalta(c->Campo(QStringLiteral("OUTTOTALFALTA")).toInt());
            if (servico)
                servico->CompletarAlunoTurma(*aluno, codigo);
            // Added as the last step, so a student whose reading fails halfway never enters the
            // list. The list takes ownership and `aluno` is empty afterwards.
            alunos->Adiciona(std::move(aluno));
        }
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception&) {
        // The students read so far stand.
    }
    return alunos;
}

// Narrower than RecuperarAlunosTurma: only students whose newest movement in the class is
// MATRICULADO. It also differs in its answer, which is always a list, empty when there is nobody
// or when the query fails.
std::unique_ptr<TListaAlunos> TLGTurmas::RecuperarAlunosMatriculados(int codigo, bool porNome)
{
    auto alunos = std::make_unique<TListaAlunos>();
    try {
        // ORDER BY goes by position: 2 is A.NOME and 11 is LT.ORDEMTURMA. The reads below also go
        // by position but count from 0, so A.NOME is Valor(1). Inserting or moving a column means
        // correcting both.
        auto c = Consultar(
            QStringLiteral("SELECT A.CODIGOALUNO, A.NOME, A.NOMEAFETIVO, A.DATANASCIMENTO, "
                           "A.RESULTADOFINAL, A.SITUACAO, A.ISENTOREPROVACAOFREQUENCIA, A.ISENTOREPROVACAONOTA, "
                           "A.TOTALCARGAHORARIA, A.TOTALFALTA, LT.ORDEMTURMA FROM TABALUNO A "
                           "JOIN TABALUNOSTURMAS LT ON LT.CODIGOALUNO = A.CODIGOALUNO "
                           "WHERE LT.CODIGOTURMA = :TURMA AND LT.MOVIMENTO = 'MATRICULADO' AND ") +
                kUltimaMovimentacao +
                (porNome ? QStringLiteral(" ORDER BY 2 ASC") : QStringLiteral(" ORDER BY 11 ASC")),
            {{QStringLiteral("TURMA"), codigo}});
        const std::shared_ptr<IAlunosTurmas> servico = Alunos();
        for (; !c->Eof(); c->Proximo()) {
            auto aluno = std::make_unique<TAluno>();
            aluno->SetCodigoAluno(c->Valor(0).toLongLong());
            // The class that was asked for, not the TABALUNO column that RecuperarAlunosTurma
            // uses.
            aluno->SetCodigoTurma(codigo);
            aluno->SetNome(c->Valor(1).toString());
            aluno->SetNomeAfetivo(c->Valor(2).toString());
            aluno->SetDataNascimento(TData::DeQDate(c->Valor(3).toDate()));
            aluno->SetResultadoFinal(EnResultado::StrToResultado(c->Valor(4).toString()));
            aluno->SetSituacao(EnSituacaoAluno::StrToSituacaoAluno(c->Valor(5).toString()));
            aluno->SetIsentoReprovacaoFrequencia(Sim(c->Valor(6)));
            aluno->SetIsentoReprovacaoNota(Sim(c->Valor(7)));
            aluno->SetTotalCargaHoraria(c->Valor(8).toInt());
            aluno->SetTotalFalta(c->Valor(9).toInt());
            if (servico)
                servico->CompletarAlunoTurma(*aluno, 0);
            alunos->Adiciona(std::move(aluno));
        }
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception&) {
        // The list read so far stands.
    }
    return alunos;
}

// Returns the student codes as text. SITUACAO is compared in the text form given by ToStr, and the
// single TURMA value serves both places where the query names it.
QStringList TLGTurmas::ListarCodigosAlunosPorSituacao(int codigo, EnSituacaoAluno::Valores situacao)
{
    // Students who are in the class now (their current class) and have
    // their movements there; one who moved to another class is not touched.
    return ConsultarTextos(QStringLiteral("SELECT A.CODIGOALUNO FROM TABALUNO A WHERE A.SITUACAO = :SITUACAO "
                                          "AND A.CODIGOTURMA = :TURMA AND EXISTS (SELECT 1 FROM TABALUNOSTURMAS LT "
                                          "WHERE LT.CODIGOALUNO = A.CODIGOALUNO AND LT.CODIGOTURMA = :TURMA) "
                                          "ORDER BY A.CODIGOALUNO"),
                           {{QStringLiteral("SITUACAO"), EnSituacaoAluno::ToStr(situacao)},
                            {QStringLiteral("TURMA"), codigo}});
}

bool TLGTurmas::ReordenarAlunoNaTurma(qint64 codigoAluno, int codigoTurma, const QString& tabela, int ordem)
{
    // Only the known link tables: a name from outside never shapes the SQL.
    const auto coluna = TabelasOrdem().find(tabela);
    // An unknown table is refused before any SQL is built, and the answer is the same false as for
    // a failed update.
    if (coluna == TabelasOrdem().end())
        return false;
    // Table and column names cannot be bound as parameters, so they are put into the text, both of
    // them taken from entries that match TabelasOrdem. The update reaches every row the student
    // has in the class, not only the newest, so earlier movements get the same order.
    return ExecutarEm(QStringLiteral("ReordenarAlunoNaTurma"),
                      QStringLiteral("UPDATE %1 SET %2 = :ORDEM WHERE CODIGOALUNO = :ALUNO "
                                     "AND CODIGOTURMA = :TURMA")
                          .arg(tabela, coluna->second),
                      {{QStringLiteral("ORDEM"), ordem},
                       {QStringLiteral("ALUNO"), codigoAluno},
                       {QStringLiteral("TURMA"), codigoTurma}});
}

// ----- grades -----

void TLGTurmas::RecuperarNotasTurma(TListaAlunos& alunos, int codigoTurma, int codigoPeriodo, int codigoDisciplina)
{
    try {
        // The class is matched through the student's current one in TABALUNO, so grades come along
        // with a student who has moved into this class and are not found for one who has left it.
        auto c = Consultar(QStringLiteral("SELECT DISTINCT N.CODIGOALUNO, N.NOTA, N.CODIGOCONCEITO, N.FALTA "
                                          "FROM TABNOTA N JOIN TABALUNO A ON A.CODIGOALUNO = N.CODIGOALUNO "
                                          "WHERE A.CODIGOTURMA = :TURMA AND N.CODIGOPERIODOLETIVO = :PERIODO "
                                          "AND N.CODIGODISCIPLINA = :DISCIPLINA"),
                           {{QStringLiteral("TURMA"), codigoTurma},
                            {QStringLiteral("PERIODO"), codigoPeriodo},
                            {QStringLiteral("DISCIPLINA"), codigoDisciplina}});
        for (; !c->Eof(); c->Proximo()) {
            // The list belongs to the caller and may be shorter than the class; a grade whose
            // student is not in it is skipped.
            TAluno* aluno = alunos.ObterPorCodigo(c->Valor(0).toLongLong());
            if (!aluno)
                continue;
            auto nota = std::make_unique<TNota>();
            nota->SetCodigoAluno(aluno->CodigoAluno());
            nota->SetCodigoPeriodoLetivo(codigoPeriodo);
            nota->SetCodigoDisciplina(codigoDisciplina);
            const int conceito = c->Valor(2).toInt();
            // A concept takes precedence over the numeric grade, and a NULL concept reads as 0 and
            // falls to the numeric one. When both are missing, SetSemNota(false) is not called,
            // yet the entry is still added because it may carry absences.
            if (conceito <= 0) {
                if (!c->Valor(1).isNull()) {
                    nota->SetSemNota(false);
                    nota->Aproveitamento()->SetNota(c->Valor(1).toString());
                }
            } else {
                nota->Aproveitamento()->SetCodigoConceito(conceito);
                // The concept's text becomes the displayed grade. Without the periods object only
                // the concept's code is set, and the entry still counts as graded.
                if (TLGPeriodosLetivos* periodos = TLGPeriodosLetivos::Instancia())
                    nota->Aproveitamento()->SetNota(periodos->RecuperarConceito(conceito));
                nota->SetSemNota(false);
            }
            // -1 stands for absences never entered, which keeps them apart from an entered 0.
            nota->SetFalta(c->Valor(3).isNull() ? -1 : c->Valor(3).toInt());
            // Nothing here clears the notes a student already has, so a list used for several
            // periods or subjects gathers them from call to call.
            aluno->Notas()->Adiciona(std::move(nota));
        }
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception&) {
    }
}

// A single entry with a concept, a grade or absences is enough, and an absence count of 0 is an
// entry too. FIRST 1 stops at the first one found, since only the presence of a row matters.
bool TLGTurmas::PossuiNotasLancadas(int codigo)
{
    return ConsultarValor(QStringLiteral("SELECT FIRST 1 1 FROM TABNOTA N JOIN TABALUNO A "
                                         "ON A.CODIGOALUNO = N.CODIGOALUNO WHERE A.CODIGOTURMA = :TURMA AND "
                                         "(N.CODIGOCONCEITO IS NOT NULL OR N.NOTA IS NOT NULL OR "
                                         "N.FALTA IS NOT NULL)"),
                          {{QStringLiteral("TURMA"), codigo}})
        .isValid();
}

bool TLGTurmas::PersistirMovimentacao(const TMovimentacaoAluno& movimentacao)
{
    const std::shared_ptr<IAlunosTurmas> alunos = Alunos();
    // Without the student service nothing is saved and the answer is false, the same as when the
    // service itself reports a failure.
    return alunos && alunos->PersistirMovimentacao(movimentacao);
}

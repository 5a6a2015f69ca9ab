// TLGTurmas: closing a regular class and its students at the end of the
// school period, the minutes of the class, the cancellation of a closing
// and the period of year the minutes and the reports read.
#include "UntLGTurmas.h"
#include "UntLGTurmasPassos.h"

#include "ClsTransacaoLogica.h"
#include "UntDataAccess.h"
#include "UntLGCalendarios.h"
#include "UntLGConfiguracoes.h"
#include "UntServicosTurmas.h"

using namespace ServicosTurmas;

// The record is generated only when gerarHistoricos is set and the new situation is
// AlunoFinalizado; for another situation the flag has no effect. The UPDATE and the record share
// one logical transaction, so a student is not left finished without the record that was asked
// for.
bool TLGTurmas::FinalizarAluno(int codigoTurma, qint64 codigoAluno, bool gerarHistoricos,
                               EnSituacaoAluno::Valores situacao)
{
    return PassosTurmas::EmTransacao(QStringLiteral("FinalizarAluno"), [&] {
        Executar(QStringLiteral("UPDATE TABALUNO SET SITUACAO = :SITUACAO WHERE CODIGOALUNO = :ALUNO"),
                 {{QStringLiteral("SITUACAO"), EnSituacaoAluno::ToStr(situacao)},
                  {QStringLiteral("ALUNO"), codigoAluno}});
        if (gerarHistoricos && situacao == EnSituacaoAluno::AlunoFinalizado) {
            // Loads *m_periodoAno, which GerarHistoricoAluno receives below. Without this step the
            // record would be made with the period of whichever class or course was read last.
            RecuperarPeriodoAnoTurma(codigoTurma);
            const std::shared_ptr<IAlunosTurmas> alunos = Alunos();
            // Without the students' logic no record can be made, and that counts as a failure: the
            // false also undoes the UPDATE above.
            if (!alunos || !alunos->GerarHistoricoAluno(codigoAluno, codigoTurma, *m_periodoAno))
                return false;
        }
        return true;
    });
}

// Only students in AlunoEmAberto are taken, so those already finished are not processed again. A
// class with no open student returns true without writing anything.
bool TLGTurmas::FinalizarAlunosTurma(int codigoTurma, bool gerarHistoricos)
{
    return PassosTurmas::EmTransacao(QStringLiteral("FinalizarAlunosTurma"), [&] {
        // The list is read once, before the first student is updated, so changing SITUACAO inside
        // the loop does not change the codes being walked.
        for (const QString& codigo : ListarCodigosAlunosPorSituacao(codigoTurma, EnSituacaoAluno::AlunoEmAberto))
            // One student that cannot be finished undoes them all: a class is
            // never left half closed while the caller believes it closed.
            if (!FinalizarAluno(codigoTurma, codigo.toLongLong(), gerarHistoricos, EnSituacaoAluno::AlunoFinalizado))
                return false;
        return true;
    });
}

// The class takes its situation from its students: one finished student is enough. With 1 finished
// and 29 open it becomes TurmaFinalizada; with none finished it is written as TurmaEmAberta,
// without minutes, and the result is still true. Run FinalizarAlunosTurma first when the students
// are to be closed too.
bool TLGTurmas::FinalizarTurma(int codigoTurma)
{
    return PassosTurmas::EmTransacao(QStringLiteral("FinalizarTurma"), [&] {
        const bool finalizada = !ListarCodigosAlunosPorSituacao(codigoTurma, EnSituacaoAluno::AlunoFinalizado).isEmpty();
        const EnSituacaoTurma::Valores situacao =
            finalizada ? EnSituacaoTurma::TurmaFinalizada : EnSituacaoTurma::TurmaEmAberta;
        if (finalizada) {
            // Must come before GerarAtaTurma, which takes the calendar's code from m_periodoAno
            // and does not load it.
            RecuperarPeriodoAnoTurma(codigoTurma);
            if (!GerarAtaTurma(codigoTurma, EnSituacaoTurma::TurmaFinalizada))
                return false;
        }
        Executar(QStringLiteral("UPDATE TABTURMA SET SITUACAO = :SITUACAO WHERE CODIGOTURMA = :TURMA"),
                 {{QStringLiteral("SITUACAO"), EnSituacaoTurma::ToStr(situacao)}, {QStringLiteral("TURMA"), codigoTurma}});
        return true;
    });
}

// Students go first because FinalizarTurma looks for finished ones: in the other order, a class
// whose students are all still open would be written as open. The || stops at the first failure,
// and the outer transaction covers both halves.
bool TLGTurmas::FinalizarPeriodoLetivoTurma(int codigoTurma, bool gerarHistoricos)
{
    return PassosTurmas::EmTransacao(QStringLiteral("FinalizarPeriodoLetivoTurma"), [&] {
        if (!FinalizarAlunosTurma(codigoTurma, gerarHistoricos) || !FinalizarTurma(codigoTurma))
            return false;
        return true;
    });
}

// The caller must have loaded m_periodoAno for this same class, as FinalizarTurma does; a period
// left from another class would put the minutes in the wrong calendar. A failure comes back as
// false, which the caller has to turn into its own failure.
bool TLGTurmas::GerarAtaTurma(int codigoTurma, EnSituacaoTurma::Valores situacao)
{
    return PassosTurmas::Tentar([&] {
        const TLGConfiguracoes* configuracoes = TLGConfiguracoes::Instancia();
        // An invalid QDate stands both for having no configuration object and for a date not set;
        // either way INDATAREFERENCIA goes as null.
        const QDate referencia = configuracoes ? configuracoes->DataReferenciaCensoInicial() : QDate();
        auto p = m_dados->NovoProcedimento(QStringLiteral("PROCGERARATATURMA"));
        p->SetParametro(QStringLiteral("INCODIGOTURMA"), NuloSeZero(codigoTurma));
        p->SetParametro(QStringLiteral("INCODIGOCALENDARIO"), NuloSeZero(m_periodoAno->CodigoCalendario()));
        p->SetParametro(QStringLiteral("INSITUACAO"), EnSituacaoTurma::ToStr(situacao));
        p->SetParametro(QStringLiteral("INDATAREFERENCIA"), referencia.isValid() ? QVariant(referencia) : QVariant());
        p->Executar();
    });
}

// The reverse of FinalizarAlunosTurma. The students' logic is tested inside the loop, so a class
// with no finished student succeeds even when that logic is absent.
bool TLGTurmas::CancelarFinalizacaoAlunosPorTurma(int codigoTurma)
{
    return PassosTurmas::EmTransacao(QStringLiteral("CancelarFinalizacaoAlunosPorTurma"), [&] {
        const std::shared_ptr<IAlunosTurmas> alunos = Alunos();
        for (const QString& codigo : ListarCodigosAlunosPorSituacao(codigoTurma, EnSituacaoAluno::AlunoFinalizado))
            // As with the closing, a student that cannot be reopened undoes
            // the whole cancellation instead of being reported as done.
            if (!alunos || !alunos->AlterarSituacaoAluno(codigo.toLongLong(), EnSituacaoAluno::AlunoEmAberto))
                return false;
        return true;
    });
}

// Decides by open students, where FinalizarTurma decides by finished ones: a single open student
// makes the class TurmaEmAberta, and with none it is written as TurmaFinalizada. For this reason
// CancelarFinalizacaoAlunosPorTurma has to run first when the students are to be reopened.
bool TLGTurmas::CancelarFinalizacaoTurma(int codigoTurma)
{
    return PassosTurmas::EmTransacao(QStringLiteral("CancelarFinalizacaoTurma"), [&] {
        const bool aberta = !ListarCodigosAlunosPorSituacao(codigoTurma, EnSituacaoAluno::AlunoEmAberto).isEmpty();
        const QString situacao = EnSituacaoTurma::ToStr(aberta ? EnSituacaoTurma::TurmaEmAberta
                                                               : EnSituacaoTurma::TurmaFinalizada);
        // The class has no calendar of its own here: it is reached through the series and the
        // course. It limits the next UPDATE to the minutes of that calendar, so minutes of the
        // same class in another calendar keep their situation.
        const QVariant calendario = ConsultarValor(
            QStringLiteral("SELECT C.CODIGOCALENDARIO FROM TABTURMA T JOIN TABSERIE S ON S.CODIGOSERIE = "
                           "T.CODIGOSERIE JOIN TABCURSO C ON C.CODIGOCURSO = S.CODIGOCURSO WHERE T.CODIGOTURMA = :TURMA"),
            {{QStringLiteral("TURMA"), codigoTurma}});
        Executar(QStringLiteral("UPDATE TABATA SET SITUACAO = :SITUACAO WHERE CODIGOTURMA = :TURMA "
                                "AND CODIGOCALENDARIO = :CALENDARIO"),
                 {{QStringLiteral("SITUACAO"), situacao},
                  {QStringLiteral("TURMA"), codigoTurma},
                  {QStringLiteral("CALENDARIO"), calendario}});
        // Writes the same text as the minutes received, in the same transaction, so the class and
        // its current minutes do not disagree.
        Executar(QStringLiteral("UPDATE TABTURMA SET SITUACAO = :SITUACAO WHERE CODIGOTURMA = :TURMA"),
                 {{QStringLiteral("SITUACAO"), situacao}, {QStringLiteral("TURMA"), codigoTurma}});
        return true;
    });
}

// The query returns a constant from at most one row, so a valid value means that a student was
// found and an invalid one that there is none.
bool TLGTurmas::ExisteAlunoComResultado(int codigoTurma, const QString& resultado)
{
    return ConsultarValor(QStringLiteral("SELECT FIRST 1 1 FROM TABALUNO WHERE CODIGOTURMA = :TURMA "
                                         "AND RESULTADOFINAL = :RESULTADO"),
                          {{QStringLiteral("TURMA"), codigoTurma}, {QStringLiteral("RESULTADO"), resultado}})
        .isValid();
}

// Keeps the same filter as ExisteAlunoComResultado, so that the names listed are those of the
// students it tests for; change both together.
QStringList TLGTurmas::NomesAlunosComResultado(int codigoTurma, const QString& resultado)
{
    return ConsultarTextos(QStringLiteral("SELECT NOME FROM TABALUNO WHERE CODIGOTURMA = :TURMA "
                                          "AND RESULTADOFINAL = :RESULTADO ORDER BY NOME"),
                           {{QStringLiteral("TURMA"), codigoTurma}, {QStringLiteral("RESULTADO"), resultado}});
}

namespace {
// The class's students with a final result that goes into a school record
// and no school record in the class's course.
const QString kAlunosSemHistorico = QStringLiteral(
    "FROM TABALUNO A WHERE A.CODIGOTURMA = :TURMA AND A.RESULTADOFINAL IN ('APROVADO', 'REPROVADO', 'PROMOVIDO', "
    "'RETIDO') AND NOT EXISTS (SELECT 1 FROM TABHISTORICO H WHERE H.CODIGOALUNO = A.CODIGOALUNO AND H.TIPO = "
    "'HISTORICO' AND H.CODIGOCURSO = (SELECT S.CODIGOCURSO FROM TABTURMA T JOIN TABSERIE S ON S.CODIGOSERIE = "
    "T.CODIGOSERIE WHERE T.CODIGOTURMA = :TURMA))");
}  // namespace

// Looks for a counterexample: true means that no student was found lacking a record. A class
// without students therefore gives true, as does one whose students have a null result or a result
// outside the four in the condition.
bool TLGTurmas::TodosAlunosPossuemHistorico(int codigoTurma)
{
    return !ConsultarValor(QStringLiteral("SELECT FIRST 1 1 ") + kAlunosSemHistorico,
                           {{QStringLiteral("TURMA"), codigoTurma}})
                .isValid();
}

QStringList TLGTurmas::NomesAlunosSemHistorico(int codigoTurma)
{
    return ConsultarTextos(QStringLiteral("SELECT A.NOME ") + kAlunosSemHistorico + QStringLiteral(" ORDER BY A.NOME"),
                           {{QStringLiteral("TURMA"), codigoTurma}});
}

// The inner join makes minutes without students count as none. Neither the calendar nor the
// situation is looked at, so minutes of any period satisfy it.
bool TLGTurmas::PossuiAlunosAta(int codigoTurma)
{
    return ConsultarValor(QStringLiteral("SELECT FIRST 1 1 FROM TABATA A JOIN TABALUNOATA L ON L.CODIGOATA = "
                                         "A.CODIGOATA WHERE A.CODIGOTURMA = :TURMA"),
                          {{QStringLiteral("TURMA"), codigoTurma}})
        .isValid();
}

// Overwrites the shared m_periodoAno and returns a reference to it, not a copy: a later call for
// another class or for a course changes what an earlier caller still holds. Copy the period if it
// has to outlast the next reading.
const TPeriodoAno& TLGTurmas::RecuperarPeriodoAnoTurma(int codigoTurma)
{
    // The calendar logic is borrowed for the call when nobody holds it.
    TUsoCalendarios()->RecuperarPeriodoAnoTurma(codigoTurma, *m_periodoAno);
    return *m_periodoAno;
}

// Fills the same m_periodoAno as RecuperarPeriodoAnoTurma, so a call made between loading a
// class's period and generating its minutes would change the calendar used.
const TPeriodoAno& TLGTurmas::RecuperarPeriodoAnoCurso(int codigoCurso)
{
    // The calendar logic is borrowed for the call when nobody holds it.
    TUsoCalendarios()->RecuperarPeriodoAnoCurso(codigoCurso, *m_periodoAno);
    return *m_periodoAno;
}

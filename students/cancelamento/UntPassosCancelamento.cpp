/*
 * Carries out the single steps that a cancellation is composed of, answering true or false so that
 * callers can chain them with || and &&. Link rows are deleted through the caller's TLGAlunos,
 * while minutes, courses and series are reached through a logic object opened for the call.
 * CanceladoRegular fills a TCancelado from a row, and GravarCancelado copies it into the movement
 * that PassosResultado writes.
 */
#include "UntPassosCancelamento.h"

#include "ClsCalendario.h"
#include "ClsMensagem.h"
#include "UntLGAlunos.h"
#include "UntLGAtas.h"
#include "UntLGCursos.h"
#include "UntLGSeries.h"
#include "UntPassosResultadoFinal.h"

#include <QDate>

namespace PassosCancelamento {

bool AvisarFalha(const QString& operacao)
{
    TMensagem::Aviso(TMensagem::TextoErroInesperado(operacao, QString()));
    return false;
}

bool ExcluirVinculo(TLGAlunos& alunos, const TAlunoTurma& vinculo, const QString& operacao)
{
    return alunos.ExcluirAlunoTurma(vinculo.CodigoAlunoTurma(), vinculo.CodigoTurma()) || AvisarFalha(operacao);
}

bool ExcluirLinhaAta(qint64 codigoAluno, int codigoTurma)
{
    TUsoLogica<TLGAtas> atas;
    const int ata = atas->RecuperarCodigoAtaTurma(codigoTurma);
    // 0 means there is nothing to delete, which is a success: without minutes, ata 0 gives linha 0
    // and the step returns true without a deletion.
    const int linha = ata > 0 ? atas->RecuperarCodigoAlunoAta(codigoAluno, ata) : 0;
    if (linha <= 0 || atas->ExcluirAlunoAta(linha))
        return true;
    return AvisarFalha(QStringLiteral("excluir o aluno da ata de resultados finais"));
}

std::unique_ptr<TCurso> CursoDoVinculo(const TAlunoTurma& vinculo)
{
    if (vinculo.CodigoCurso() <= 0)
        return std::make_unique<TCurso>();
    TUsoLogica<TLGCursos> cursos;
    auto curso = cursos->RecuperarCurso(vinculo.CodigoCurso(), true);
    // The result is never null, so callers dereference it without a test; a course not found
    // becomes an empty one.
    return curso ? std::move(curso) : std::make_unique<TCurso>();
}

std::unique_ptr<TSerie> SerieDoVinculo(const TAlunoTurma& vinculo)
{
    TUsoLogica<TLGSeries> series;
    // As with the course, a missing code or series ends in an empty TSerie, not in null.
    auto serie = vinculo.CodigoSerie() > 0 ? series->RecuperarSerie(vinculo.CodigoSerie()) : nullptr;
    return serie ? std::move(serie) : std::make_unique<TSerie>();
}

QString AnoLetivo(const TCurso& curso)
{
    return curso.Calendario() ? curso.Calendario()->AnoLetivo() : QString();
}

bool GravarCancelado(TLGAlunos& alunos, qint64 codigoAluno, const TCancelado& cancelado, const QString& operacao)
{
    PassosResultado::TMovimento registro;
    registro.CodigoEscola = cancelado.CodigoEscola;
    registro.CodigoTurmaRegular = cancelado.CodigoTurmaRegular;
    registro.CodigoTurmaComplementar = cancelado.CodigoTurmaComplementar;
    registro.CodigoTurmaAEE = cancelado.CodigoTurmaAEE;
    registro.Movimento = EnMovimentacaoAluno::MovimentoCancelado;
    // The day of the cancellation, not the date of the cancelled movement.
    registro.Data = TData::DeQDate(QDate::currentDate());
    registro.Descricao = cancelado.Descricao;
    return PassosResultado::GravarMovimentacao(alunos, codigoAluno, registro, operacao);
}

TCancelado CanceladoRegular(const TAlunoTurma& vinculo, const QString& descricao)
{
    TCancelado cancelado;
    cancelado.CodigoEscola = vinculo.CodigoEscola();
    cancelado.CodigoTurmaRegular = vinculo.CodigoTurma();
    cancelado.Descricao = descricao;
    return cancelado;
}

} // namespace PassosCancelamento

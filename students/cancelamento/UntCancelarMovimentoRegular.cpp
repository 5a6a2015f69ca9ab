// The commands that delete a regular link row and what its movement wrote:
// the enrolment, a relocation, a transfer, a drop-out, an advance, a
// promotion or retention.
#include "UntComandosCancelamento.h"

#include "ClsAluno.h"
#include "EnumTipoHistorico.h"
#include "UntGeradorHistoricos.h"
#include "UntLGAlunos.h"
#include "UntLGHistoricos.h"
#include "UntPassosCancelamento.h"

using namespace PassosCancelamento;

#include <functional>

namespace {
// "Cancelamento do movimento MATRICULADO na escola ..., no curso ..., na série ..., na turma ...".
QString DescricaoCompleta(const QString& movimento, const TAlunoTurma& v)
{
    return QStringLiteral("Cancelamento do movimento %1 na escola %2, no curso %3, na série %4, na turma %5.")
        .arg(movimento, v.NomeEscola(), v.NomeCurso(), v.NomeSerie(), v.NomeTurma());
}

// "Cancelamento do movimento <desc> no curso ..., na série ..., na turma ...".
QString DescricaoCurso(TLGAlunos& alunos, const TAlunoTurma& v)
{
    return QStringLiteral("Cancelamento do movimento %1 no curso %2, na série %3, na turma %4.")
        .arg(alunos.DescricaoMovimento(v), v.NomeCurso(), v.NomeSerie(), v.NomeTurma());
}

// The row, its minutes row and the record; the transfer's own step between
// the minutes and the record.
bool CancelarComAta(TAluno& aluno, const TAlunoTurma& v, const QString& descricao,
                    const std::function<bool()>& passoExtra = {})
{
    TUsoLogica<TLGAlunos> alunos;
    if (!ExcluirVinculo(*alunos, v) || !ExcluirLinhaAta(aluno.CodigoAluno(), v.CodigoTurma()))
        return false;
    if (passoExtra && !passoExtra())
        return false;
    return GravarCancelado(*alunos, aluno.CodigoAluno(), CanceladoRegular(v, descricao));
}
} // namespace

bool TCancelarMovimentoMatriculado::Executar()
{
    TUsoLogica<TLGAlunos> alunos;
    const TAlunoTurma& v = *m_aluno.AlunoTurma();
    if (!ExcluirVinculo(*alunos, v))
        return false;
    const auto curso = CursoDoVinculo(v);
    TGeradorHistoricos historicos;
    if (!historicos.ExcluirSerieHistoricoCursando(m_aluno.CodigoAluno(), v.CodigoCurso(), AnoLetivo(*curso),
                                                  v.CodigoSerie()))
        return AvisarFalha(QStringLiteral("excluir a série do histórico ou o próprio histórico do aluno"));
    // The only row: the student was never enrolled anywhere else this year.
    if (m_aluno.AlunosTurmas()->Quantidade() == 1 && !alunos->DesvincularAluno(m_aluno))
        return AvisarFalha(QStringLiteral("excluir a matrícula do aluno"));
    return GravarCancelado(*alunos, m_aluno.CodigoAluno(),
                           CanceladoRegular(v, DescricaoCompleta(QStringLiteral("MATRICULADO"), v)));
}

bool TCancelarMovimentoRemanejado::Executar()
{
    TUsoLogica<TLGAlunos> alunos;
    if (!ExcluirVinculo(*alunos, m_vinculo))
        return false;
    // Only a correction-of-flow series keeps the relocation in its minutes.
    if (SerieDoVinculo(m_vinculo)->IsCorrecaoFluxo() && !ExcluirLinhaAta(m_aluno.CodigoAluno(), m_vinculo.CodigoTurma()))
        return false;
    return GravarCancelado(*alunos, m_aluno.CodigoAluno(),
                           CanceladoRegular(m_vinculo, DescricaoCompleta(QStringLiteral("REMANEJADO"), m_vinculo)));
}

bool TCancelarMovimentoTransferido::Executar()
{
    TUsoLogica<TLGAlunos> alunos;
    const QString descricao = QStringLiteral("Cancelamento do movimento %1 na escola %2.")
                                  .arg(alunos->DescricaoMovimento(m_vinculo), m_vinculo.NomeEscola());
    return CancelarComAta(m_aluno, m_vinculo, descricao, [this] {
        TUsoLogica<TLGHistoricos> historicos;
        const QString ano = AnoLetivo(*CursoDoVinculo(m_vinculo));
        const int codigo = historicos->RecuperarCodigoHistorico(m_vinculo.CodigoEscola(), m_aluno.CodigoAluno(),
                                                                m_vinculo.CodigoCurso(),
                                                                EnTipoHistorico::TipoDocTransferencia, ano);
        return codigo <= 0 || historicos->ExcluirHistorico(codigo, EnTipoHistorico::TipoDocTransferencia) ||
               AvisarFalha(QStringLiteral("excluir a transferência do aluno"));
    });
}

bool TCancelarMovimentoEvadido::Executar()
{
    TUsoLogica<TLGAlunos> alunos;
    const TAlunoTurma& v = *m_aluno.AlunoTurma();
    return CancelarComAta(m_aluno, v,
                          QStringLiteral("Cancelamento do movimento %1 na escola %2.")
                              .arg(alunos->DescricaoMovimento(v), v.NomeEscola()));
}

bool TCancelarMovimentoAvancado::Executar()
{
    TUsoLogica<TLGAlunos> alunos;
    return CancelarComAta(m_aluno, m_vinculo, DescricaoCurso(*alunos, m_vinculo));
}

bool TCancelarMovimentoPromovidoRetido::Executar()
{
    TUsoLogica<TLGAlunos> alunos;
    const TAlunoTurma& v = *m_aluno.AlunoTurma();
    return ExcluirVinculo(*alunos, v) &&
           GravarCancelado(*alunos, m_aluno.CodigoAluno(), CanceladoRegular(v, DescricaoCurso(*alunos, v)));
}

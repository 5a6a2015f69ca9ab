// The commands that put the student back where an earlier regular row left
// it: enrolled (CURSANDO) in that row's class, or transferred from it.
#include "UntComandosCancelamento.h"

#include "ClsAluno.h"
#include "ClsMensagem.h"
#include "ClsTurmaRegular.h"
#include "UntGeradorHistoricos.h"
#include "UntLGAlunos.h"
#include "UntLGNotasAlunos.h"
#include "UntPassosCancelamento.h"
#include "UntPassosResultadoFinal.h"

using namespace PassosCancelamento;

namespace {
bool FalhaVincular()
{
    TMensagem::Erro(TMensagem::TextoErroInesperado(QStringLiteral("vincular o aluno na turma"), QString()));
    return false;
}

// The averages and final values computed again in the class with its year settings.
bool CalcularResultados(TAluno& aluno, int codigoTurma, const TSerie& serie)
{
    TLGNotasAlunos notas;
    notas.RecuperarPeriodoAnoTurma(codigoTurma);
    return notas.CalcularResultadosAluno(
        aluno, codigoTurma, QStringLiteral("salvar as médias do aluno em disciplina(s) não existente(s) da turma atual"),
        QStringLiteral("a(s) média(s) do aluno em disciplina(s) não existente(s) da turma anterior"), notas.PeriodoAno(),
        serie);
}

// The year's entry of the school record as the enrolment wrote it.
bool GerarSerieHistorico(const TAluno& aluno, const TAlunoTurma& vinculo, const TSerie& serie)
{
    TGeradorHistoricos gerador;
    return gerador.GerarSerieHistorico(vinculo.CodigoEscola(), aluno.CodigoAluno(), EnResultado::Cursando,
                                       QStringLiteral(": '%1'").arg(aluno.NomeExibicao()), aluno.NomeExibicao(), serie,
                                       0, vinculo.CodigoTurma(), vinculo.CodigoCurso());
}
} // namespace

bool TPersistirMovimentoMatriculado::Executar()
{
    const auto serie = SerieDoVinculo(m_vinculo);
    // Promoted or retained: still in the class, only studying again.
    if (m_aluno.ResultadoFinal() == EnResultado::Promovido || m_aluno.ResultadoFinal() == EnResultado::Retido) {
        m_aluno.SetResultadoFinal(EnResultado::Cursando);
        return CalcularResultados(m_aluno, m_vinculo.CodigoTurma(), *serie);
    }
    TUsoLogica<TLGAlunos> alunos;
    if (!alunos->AtualizarCodigoTurma(m_aluno.CodigoAluno(), m_vinculo.CodigoTurma()))
        return FalhaVincular();
    m_aluno.SetResultadoFinal(EnResultado::Cursando);
    const TAlunoTurma& atual = *m_aluno.AlunoTurma();
    const auto serieAtual = SerieDoVinculo(atual);
    TLGNotasAlunos notas;
    if (!notas.AjustarNotasNovaTurma(m_aluno, atual.CodigoTurma(), QStringLiteral(": '%1'").arg(m_aluno.NomeExibicao()),
                                     serie.get(), *serieAtual, m_vinculo.CodigoTurma()) ||
        !CalcularResultados(m_aluno, m_vinculo.CodigoTurma(), *serie))
        return false;
    return !CursoDoVinculo(m_vinculo)->GeraHistoricos() || GerarSerieHistorico(m_aluno, m_vinculo, *serie);
}

bool TPersistirMovimentoTransferido::Executar()
{
    const auto serie = SerieDoVinculo(m_vinculo);
    const auto curso = CursoDoVinculo(m_vinculo);
    TUsoLogica<TLGAlunos> alunos;
    if (!alunos->AtualizarCodigoTurma(m_aluno.CodigoAluno(), m_vinculo.CodigoTurma()))
        return FalhaVincular();
    m_aluno.SetResultadoFinal(EnResultado::Transferido);
    if (!CalcularResultados(m_aluno, m_vinculo.CodigoTurma(), *serie))
        return false;
    if (curso->GeraHistoricos()) {
        TGeradorHistoricos gerador;
        const auto turma = gerador.RecuperarTurmaRegular(m_vinculo.CodigoTurma());
        if (!turma ||
            !gerador.GerarTransferencia(m_aluno, *turma,
                                        m_vinculo.DataMovimento().ParaQDate().toString(QStringLiteral("dd/MM/yyyy")),
                                        *curso, *serie) ||
            !GerarSerieHistorico(m_aluno, m_vinculo, *serie))
            return false;
    }
    // The student is back in that class: its link, read again, is the
    // current one the minutes row is written from.
    alunos->RecuperarAlunoTurma(m_aluno, m_vinculo.CodigoTurma());
    PassosResultado::TContexto contexto(m_aluno);
    PassosResultado::TLinhaAta linha;
    linha.Resultado = EnResultado::Transferido;
    linha.DataSaida = m_vinculo.DataMovimento();
    linha.EscolaOrigem = m_vinculo.NomeEscola();
    return PassosResultado::GravarLinhaAta(contexto, linha) ||
           AvisarFalha(QStringLiteral("registrar o resultado do aluno na ata da turma"));
}

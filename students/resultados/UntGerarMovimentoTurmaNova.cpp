// The generators that move the student out of the current regular class:
// the advance (classification, reclassification) into a class of another
// series, and the transfer out of the network or into another class of it.
#include "UntGeradoresResultadoFinal.h"

#include "ClsAluno.h"
#include "ClsMensagem.h"
#include "ClsTurmaRegular.h"
#include "UntGeradorHistoricos.h"
#include "ClsCalendario.h"
#include "UntLGAtas.h"
#include "UntLGNotasAlunos.h"
#include "UntLGHistoricos.h"
#include "UntNotasTransferido.h"
#include "UntPassosResultadoFinal.h"

using namespace PassosResultado;

namespace {
const QString kVincular = QStringLiteral("vincular o aluno na turma");

// The new MATRICULADO link of the student in the target class.
bool VincularTurmaNova(TContexto& contexto, const TTurmaRegular& turma, const TCurso& curso, TData data,
                       bool recebidoTransferencia)
{
    TAlunoTurma novo;
    novo.SetCodigoAluno(contexto.Aluno.CodigoAluno());
    novo.SetCodigoCurso(curso.Codigo());
    novo.SetCodigoTurma(turma.Codigo());
    novo.SetMovimento(EnMovimentacaoAluno::MovimentoMatriculado);
    novo.SetDataMovimento(data);
    novo.SetRecebidoTransferencia(recebidoTransferencia);
    if (contexto.Alunos->PersistirAlunoTurma(novo))
        return true;
    TMensagem::FalhaAoSalvar(kVincular);
    return false;
}

// The enrolment data: the target class, CURSANDO.
bool MatricularTurmaNova(TContexto& contexto, const TTurmaRegular& turma)
{
    contexto.Aluno.SetCodigoTurma(turma.Codigo());
    contexto.Aluno.SetResultadoFinal(EnResultado::Cursando);
    if (contexto.Alunos->PersistirMatricula(contexto.Aluno))
        return true;
    TMensagem::FalhaAoSalvar(QStringLiteral("alterar a matrícula do aluno"));
    return false;
}

// The grades carried from the current class to the target one and the
// results calculated there.
bool LevarNotas(TContexto& contexto, int turmaAtual, const TTurmaRegular& turma, const TSerie& serie)
{
    TNotasTransferido notas;
    TTurmaRegular anterior;
    anterior.SetCodigo(turmaAtual);
    const QString nome = QStringLiteral(": '%1'").arg(contexto.Aluno.NomeExibicao());
    return notas.AjustarNotasNovaTurma(contexto.Aluno, anterior, nome, serie, *contexto.Serie, turma) &&
           notas.CalcularResultadosAluno(
               contexto.Aluno, turma,
               QStringLiteral("salvar as médias do aluno em disciplina(s) não existente(s) da turma atual"),
               QStringLiteral("a(s) média(s) do aluno em disciplina(s) não existente(s) da turma anterior"), serie);
}

bool GerarSerieHistorico(TContexto& contexto, int escola, EnResultado::Valores resultado, const TSerie& serie,
                         int turma, int curso)
{
    TGeradorHistoricos gerador;
    return gerador.GerarSerieHistorico(escola, contexto.Aluno.CodigoAluno(), resultado,
                                       QStringLiteral(": '%1'").arg(contexto.Aluno.NomeExibicao()),
                                       contexto.Aluno.NomeExibicao(), serie, 0, turma, curso);
}

TMovimento Matricula(const TAlunoTurma& atual, const TTurmaRegular& turma, const TCurso& curso, const TSerie& serie,
                     const QString& escola, TData data)
{
    const TMovimento registro = TMovimento::Regular(
        atual.CodigoEscola(), turma.Codigo(), EnMovimentacaoAluno::MovimentoMatriculado, data,
        TLGAlunos::DescricaoMatricula(escola, curso.Nome(), EnMovimentacaoAluno::MovimentoMatriculado, turma.Nome(),
                                      serie.Nome()));
    return registro;
}
} // namespace

// ----- advance, classification, reclassification -----

TGerarMovimentoRegularAvancado::TGerarMovimentoRegularAvancado(TAluno& aluno, const TTurmaRegular& turma,
                                                               const TSerie& serie, const TCurso& curso, TData data,
                                                               EnResultado::Valores resultado)
    : m_aluno(aluno), m_turma(turma), m_serie(serie), m_curso(curso), m_data(data), m_resultado(resultado)
{
}

bool TGerarMovimentoRegularAvancado::Executar()
{
    return EmSavepoint(QStringLiteral("GerarMovimentoRegularAvancado"), [this] {
        TContexto contexto(m_aluno);
        const TAlunoTurma& v = contexto.Vinculo;
        const int turmaAtual = v.CodigoTurma();
        const auto movimento = GeradoresResultado::MovimentoDoResultado(m_resultado);
        if (!GravarVinculo(contexto, movimento, m_data, kVincular) ||
            !VincularTurmaNova(contexto, m_turma, m_curso, m_data, v.RecebidoTransferencia()))
            return false;
        TLinhaAta linha;
        linha.Resultado = m_resultado;
        linha.DataSaida = m_data;
        linha.SerieAvanco = m_serie.Nome();
        if (!GravarLinhaAta(contexto, linha)) {
            TMensagem::FalhaAoSalvar(QStringLiteral("registrar o resultado do aluno na ata da turma"));
            return false;
        }
        if (!MatricularTurmaNova(contexto, m_turma))
            return false;
        RegistrarAlteracaoMatricula(m_aluno.CodigoAluno());
        if (contexto.Curso->GeraHistoricos() &&
            !GerarSerieHistorico(contexto, v.CodigoEscola(), m_resultado, *contexto.Serie, turmaAtual, v.CodigoCurso()))
            return false;
        if (m_curso.GeraHistoricos() && !GerarSerieHistorico(contexto, v.CodigoEscola(), EnResultado::Cursando, m_serie,
                                                             m_turma.Codigo(), m_curso.Codigo()))
            return false;
        if (!LevarNotas(contexto, turmaAtual, m_turma, m_serie))
            return false;
        const TMovimento registro = TMovimento::Regular(
            v.CodigoEscola(), turmaAtual, movimento, m_data,
            contexto.MovimentoCapitalizado() + QStringLiteral(" para o curso %1, na série %2, na turma %3.")
                                                   .arg(m_curso.Nome(), m_serie.Nome(), m_turma.Nome()));
        return GravarMovimentacao(*contexto.Alunos, m_aluno.CodigoAluno(), registro) &&
               GravarMovimentacao(*contexto.Alunos, m_aluno.CodigoAluno(),
                                  Matricula(v, m_turma, m_curso, m_serie, v.NomeEscola(), m_data));
    });
}

// ----- transfer -----

TGerarMovimentoRegularTransferido::TGerarMovimentoRegularTransferido(TAluno& aluno, const TTurmaRegular& turma,
                                                                     const TSerie& serie, const TCurso& curso,
                                                                     const QString& escolaDestino,
                                                                     int codigoEscolaDestino, TData data)
    : m_aluno(aluno), m_turma(turma), m_serie(serie), m_curso(curso), m_escolaDestino(escolaDestino),
      m_codigoEscolaDestino(codigoEscolaDestino), m_data(data)
{
}

bool TGerarMovimentoRegularTransferido::Executar()
{
    return EmSavepoint(QStringLiteral("GerarMovimentoRegularTransferido"), [this] {
        TContexto contexto(m_aluno);
        // A student the year's closing re-enrolled for a year that had not
        // begun when he left (in the holidays) never was in that stay: it is
        // undone, and he leaves from the stay he really had. The closed year
        // ended that stay and keeps it in its minutes and school records, so
        // no minutes row, workload or class row is written for it again.
        const bool antesDaPermanencia = !PermanenciaIniciada(contexto, m_data);
        if (antesDaPermanencia && !DesfazerPermanenciaNaoIniciada(contexto))
            return false;
        const TAlunoTurma& v = contexto.Vinculo;
        const int turmaAtual = v.CodigoTurma();
        const bool naRede = m_codigoEscolaDestino > 0;
        const auto falha = [](const QString& operacao) {
            TMensagem::FalhaAoSalvar(operacao);
            return false;
        };
        // A move within the same school and course keeps the student in these minutes.
        if (!antesDaPermanencia && !(m_codigoEscolaDestino == v.CodigoEscola() && m_curso.Codigo() == v.CodigoCurso())) {
            TLinhaAta linha;
            linha.Resultado = EnResultado::Transferido;
            linha.DataSaida = m_data;
            linha.EscolaOrigem = v.NomeEscola();
            linha.EscolaDestino = m_escolaDestino;
            if (!GravarLinhaAta(contexto, linha))
                return falha(QStringLiteral("registrar o resultado do aluno na ata da turma"));
        }
        TLGNotasAlunos notas;
        if (!antesDaPermanencia && !notas.AlterarCargaHorariaTransferencia(m_aluno.CodigoAluno(), turmaAtual))
            return falha(QStringLiteral("atualizar a carga horária do aluno transferido"));
        if (contexto.Curso->GeraHistoricos()) {
            TUsoLogica<TLGHistoricos> historicos;
            TGeradorHistoricos gerador;
            const auto turma = gerador.RecuperarTurmaRegular(turmaAtual);
            const auto curso = historicos->RecuperarCurso(v.CodigoCurso());
            if (!turma || !curso ||
                !gerador.GerarTransferencia(m_aluno, *turma, m_data.ParaQDate().toString(QStringLiteral("dd/MM/yyyy")),
                                            *curso, *contexto.Serie) ||
                !gerador.AtualizarSerieHistoricoCursando(m_aluno.CodigoAluno(), *curso, *turma, *contexto.Serie))
                return false;
        }
        if (antesDaPermanencia) {
            contexto.Vinculo.SetMovimento(EnMovimentacaoAluno::MovimentoTransferido);
            contexto.Vinculo.SetDataMovimento(m_data);
        } else if (!GravarVinculo(contexto, EnMovimentacaoAluno::MovimentoTransferido, m_data, kVincular)) {
            return false;
        }
        if (!naRede) {
            if (antesDaPermanencia) {
                if (!DeixarSemTurma(contexto, EnResultado::Transferido))
                    return false;
            } else if (!Recalcular(m_aluno, turmaAtual, EnResultado::Transferido, *contexto.Serie)) {
                return falha(QStringLiteral("atualizar os resultados das disciplinas do aluno"));
            }
        } else {
            TUsoLogica<TLGAtas> atas;
            const int ata = atas->RecuperarCodigoAtaTurma(m_turma.Codigo());
            const int linha = ata > 0 ? atas->RecuperarCodigoAlunoAta(m_aluno.CodigoAluno(), ata) : 0;
            if (linha > 0 && !atas->ExcluirAlunoAta(linha))
                return false;
            if (!MatricularTurmaNova(contexto, m_turma) || !VincularTurmaNova(contexto, m_turma, m_curso, m_data, true))
                return false;
            if (!notas.AlterarCargaHorariaTransferencia(m_aluno.CodigoAluno(), m_turma.Codigo()))
                return falha(QStringLiteral("atualizar a carga horária do aluno transferido"));
            RegistrarAlteracaoMatricula(m_aluno.CodigoAluno());
            if (m_curso.GeraHistoricos() && !GerarSerieHistorico(contexto, m_codigoEscolaDestino, EnResultado::Cursando,
                                                                 m_serie, m_turma.Codigo(), m_curso.Codigo()))
                return false;
            if (contexto.Curso->GeraHistoricos() && m_curso.Codigo() != v.CodigoCurso()) {
                TGeradorHistoricos gerador;
                const QString ano =
                    contexto.Curso->Calendario() ? contexto.Curso->Calendario()->AnoLetivo() : QString();
                if (!gerador.ExcluirSerieHistoricoCursando(m_aluno.CodigoAluno(), v.CodigoCurso(), ano,
                                                           v.CodigoSerie()))
                    return false;
            }
            // A stay that never began has no grades to carry.
            if (!antesDaPermanencia && !LevarNotas(contexto, turmaAtual, m_turma, m_serie))
                return false;
        }
        const TMovimento registro = TMovimento::Regular(
            v.CodigoEscola(), turmaAtual, EnMovimentacaoAluno::MovimentoTransferido, m_data,
            contexto.MovimentoCapitalizado() +
                (m_escolaDestino.trimmed().isEmpty()
                     ? QStringLiteral(" da escola %1.").arg(v.NomeEscola())
                     : QStringLiteral(" para escola %1 na turma %2.").arg(m_escolaDestino, m_turma.Nome())));
        if (!GravarMovimentacao(*contexto.Alunos, m_aluno.CodigoAluno(), registro))
            return false;
        return !naRede || GravarMovimentacao(*contexto.Alunos, m_aluno.CodigoAluno(),
                                             Matricula(v, m_turma, m_curso, m_serie, m_escolaDestino, m_data));
    });
}

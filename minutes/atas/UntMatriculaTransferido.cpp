/*
 * Enrols a student transferred within the network as one chain of steps in which the first failure
 * ends the run with false. The old class and series are read before anything is written, because
 * the later grade steps need both sides of the move. Writes go through the student, minutes and
 * record logics, and the grade steps through the object held in g_notas, so SetNotas has to run
 * before an enrolment that should carry grades. Nothing is undone here and an exception also ends
 * as false, so after false some of the steps may already have been done.
 */
#include "UntMatriculaTransferido.h"

#include "ClsAluno.h"
#include "ClsAlunoTurma.h"
#include "ClsCurso.h"
#include "ClsMensagem.h"
#include "ClsMovimentacaoAluno.h"
#include "ClsSerie.h"
#include "ClsTurmaRegular.h"
#include "UntGeradorHistoricos.h"
#include "UntLGAlunos.h"
#include "UntLGHistoricos.h"
#include "UntLGAtas.h"

namespace {
// One pointer for the whole program, null until SetNotas runs. The object behind it must outlive
// the enrolments that use it.
INotasTransferido* g_notas = nullptr;

void Falha(const QString& operacao)
{
    TMensagem::FalhaAoSalvar(operacao);
}
}  // namespace

void MatriculaTransferido::SetNotas(INotasTransferido* notas)
{
    g_notas = notas;
}

// The aluno object is changed as well as read: from step 2 on it carries the new class code and
// the result CURSANDO, even when a later step fails.
bool MatriculaTransferido::MatricularAlunoTransferido(TAluno& aluno, const TTurmaRegular& turma,
                                                      bool recebidoTransferencia, const TSerie& serie,
                                                      const TCurso& curso, TData dataMatricula)
{
    try {
        TLGAlunos* alunos = TLGAlunos::Instancia();
        TGeradorHistoricos gerador;
        TLGHistoricos& historicos = *TLGHistoricos::Instancia();
        if (!alunos)
            return false;
        const QString nome = QStringLiteral("'%1'").arg(aluno.NomeExibicao());
        const QString contexto = QStringLiteral(": ") + nome;

        // 1. The class the student was transferred from.
        alunos->RecuperarAlunoTurmaAtual(aluno);
        // Series and class both come from the student's current link, so they are read before step
        // 3 stores another one. Either may come back null, which step 7 tests.
        const std::unique_ptr<TSerie> serieAnterior = historicos.RecuperarSerie(aluno.AlunoTurma()->CodigoSerie());
        const std::unique_ptr<TTurmaRegular> turmaAnterior = gerador.RecuperarTurmaRegular(aluno.AlunoTurma()->CodigoTurma());

        // 2. The enrolment data: the new class, "CURSANDO".
        aluno.SetCodigoTurma(turma.Codigo());
        aluno.SetResultadoFinal(EnResultado::Cursando);
        if (!alunos->PersistirMatricula(aluno)) {
            Falha(QStringLiteral("matricular o aluno") + contexto);
            return false;
        }
        // 3. The new link.
        TAlunoTurma vinculo;
        vinculo.SetCodigoAluno(aluno.CodigoAluno());
        vinculo.SetCodigoTurma(turma.Codigo());
        vinculo.SetOrdemTurma(0);
        vinculo.SetMovimento(EnMovimentacaoAluno::MovimentoMatriculado);
        // The link takes the same date as movement date and as enrolment date, and step 9 uses it
        // again for the movement record.
        vinculo.SetDataMovimento(dataMatricula);
        vinculo.SetDataMatricula(dataMatricula);
        vinculo.SetRecebidoTransferencia(recebidoTransferencia);
        if (!alunos->PersistirAlunoTurma(vinculo)) {
            Falha(QStringLiteral("vincular o aluno ") + contexto + QStringLiteral(" na turma"));
            return false;
        }
        // 4. The student's row in the new class's minutes.
        const bool criouAtas = !TLGAtas::Instancia();
        TLGAtas* atas = TLGAtas::Criar();
        const int ata = atas->RecuperarCodigoAtaTurma(turma.Codigo());
        const int linha = ata > 0 ? atas->RecuperarCodigoAlunoAta(aluno.CodigoAluno(), ata) : 0;
        // Having no minutes for the class, or no row for the student, counts as removed: with ata
        // 0 the row lookup is skipped, linha is 0 and ExcluirAlunoAta is not called.
        const bool removido = linha <= 0 || atas->ExcluirAlunoAta(linha);
        if (criouAtas)
            TLGAtas::Liberar();
        if (!removido) {
            Falha(QStringLiteral("remover o aluno ") + contexto + QStringLiteral(" da ata de resultado final como Transferido"));
            return false;
        }
        // 5. An earlier transfer record of this school, course and year.
        const int transferencia = historicos.RecuperarCodigoHistorico(
            turma.CodigoEscola(), aluno.CodigoAluno(), curso.Codigo(), EnTipoHistorico::TipoDocTransferencia,
            historicos.RecuperarPeriodoAnoCurso(curso.Codigo()).AnoLetivo());
        // Only a positive code is a record to delete; with no earlier transfer the step passes
        // without calling ExcluirHistorico.
        if (transferencia > 0 && !historicos.ExcluirHistorico(transferencia, EnTipoHistorico::TipoDocTransferencia)) {
            Falha(QStringLiteral("excluir a transferência do aluno ") + contexto + QStringLiteral(" na turma"));
            return false;
        }
        // 6. The school record of the year.
        if (curso.GeraHistoricos()) {
            if (!gerador.GerarSerieHistorico(turma.CodigoEscola(), aluno.CodigoAluno(), EnResultado::Cursando, contexto,
                                             aluno.NomeExibicao(), serie, 0, turma.Codigo(), curso.Codigo())) {
                Falha(QStringLiteral("vincular o aluno ") + contexto + QStringLiteral(" na turma"));
                return false;
            }
        } else {
            const int registro = historicos.RecuperarCodigoHistorico(turma.CodigoEscola(), aluno.CodigoAluno(),
                                                                     curso.Codigo(), EnTipoHistorico::TipoDocHistorico,
                                                                     QString());
            if (registro > 0 && !historicos.ExcluirHistorico(registro, EnTipoHistorico::TipoDocHistorico))
                return false;
        }
        // 7, 8. The grades carried over and the results recalculated.
        if (g_notas && turmaAnterior && serieAnterior) {
            if (!g_notas->AjustarNotasNovaTurma(aluno, *turmaAnterior, contexto, serie, *serieAnterior, turma))
                return false;
            // The recalculation has to follow the carrying, since the results depend on the grades
            // the new class has received.
            if (!g_notas->CalcularResultadosAluno(aluno, turma,
                                                  QStringLiteral("salvar as notas e resultados finais do aluno ") + nome,
                                                  QStringLiteral("as notas e resultados finais do aluno ") + nome, serie))
                return false;
        }
        // 9. The movement.
        TMovimentacaoAluno movimentacao;
        movimentacao.SetCodigoAluno(aluno.CodigoAluno());
        movimentacao.SetCodigoEscola(turma.CodigoEscola());
        movimentacao.SetCodigoTurmaRegular(turma.Codigo());
        movimentacao.SetData(dataMatricula);
        movimentacao.SetMovimento(EnMovimentacaoAluno::MovimentoMatriculado);
        movimentacao.SetDescricao(TLGAlunos::DescricaoMatricula(turma.NomeEscola(), curso.Nome(),
                                                                EnMovimentacaoAluno::MovimentoMatriculado, turma.Nome(),
                                                                serie.Nome()));
        if (!alunos->PersistirMovimentacao(&movimentacao)) {
            TMensagem::Erro(QStringLiteral("Não foi possível %1, pois algum erro ocorreu ao tentar registrar a Movimentação.")
                                .arg(QStringLiteral("realizar a operação para o aluno") + contexto));
            return false;
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

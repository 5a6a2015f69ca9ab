// The generators that close the student's stay in the current regular class
// without a new class: promoted or retained, evaded or dropped out, deceased.
#include "UntGeradoresResultadoFinal.h"

#include "ClsAluno.h"
#include "ClsAlunoTurmaAEE.h"
#include "ClsAlunoTurmaComp.h"
#include "ClsMensagem.h"
#include "UntLGControlUtils.h"
#include "UntPassosResultadoFinal.h"

#include <QDate>

using namespace PassosResultado;

EnMovimentacaoAluno::Valores GeradoresResultado::MovimentoDoResultado(EnResultado::Valores resultado)
{
    switch (resultado) {
    case EnResultado::Promovido: return EnMovimentacaoAluno::MovimentoPromovido;
    case EnResultado::Retido: return EnMovimentacaoAluno::MovimentoRetido;
    case EnResultado::Transferido: return EnMovimentacaoAluno::MovimentoTransferido;
    case EnResultado::Evadido: return EnMovimentacaoAluno::MovimentoEvadido;
    case EnResultado::Desistente: return EnMovimentacaoAluno::MovimentoDesistente;
    case EnResultado::Avancado: return EnMovimentacaoAluno::MovimentoAvancado;
    case EnResultado::Falecido: return EnMovimentacaoAluno::MovimentoFalecido;
    case EnResultado::Classificado: return EnMovimentacaoAluno::MovimentoClassificado;
    case EnResultado::Reclassificado: return EnMovimentacaoAluno::MovimentoReclassificado;
    default: return EnMovimentacaoAluno::MovimentoCursando;
    }
}

// ----- promoted or retained -----

TGerarMovimentoRegularPromovidoRetido::TGerarMovimentoRegularPromovidoRetido(TAluno& aluno,
                                                                             EnResultado::Valores resultado)
    : m_aluno(aluno), m_resultado(resultado)
{
}

bool TGerarMovimentoRegularPromovidoRetido::Executar()
{
    return EmSavepoint(QStringLiteral("GerarMovimentoRegularPromovidoRetido"), [this] {
        TContexto contexto(m_aluno);
        const TData hoje = TData::DeQDate(QDate::currentDate());
        const auto movimento = GeradoresResultado::MovimentoDoResultado(m_resultado);
        if (!GravarVinculo(contexto, movimento, hoje, QStringLiteral("vincular o aluno na turma")))
            return false;
        if (!Recalcular(m_aluno, contexto.Vinculo.CodigoTurma(), m_resultado, *contexto.Serie)) {
            TMensagem::FalhaAoSalvar(QStringLiteral("atualizar os resultados das disciplinas do aluno"));
            return false;
        }
        const TAlunoTurma& v = contexto.Vinculo;
        const TMovimento registro = TMovimento::Regular(
            v.CodigoEscola(), v.CodigoTurma(), movimento, hoje,
            contexto.MovimentoCapitalizado() + QStringLiteral(" na escola %1, no curso %2, na série %3, na turma %4.")
                                                   .arg(v.NomeEscola(), v.NomeCurso(), v.NomeSerie(), v.NomeTurma()));
        return GravarMovimentacao(*contexto.Alunos, m_aluno.CodigoAluno(), registro);
    });
}

// ----- evaded or dropped out -----

namespace {
// A student the year's closing re-enrolled for a year that had not begun
// when he left (in the holidays) never was in that stay: it is undone, and
// he leaves from the stay he really had. The closed year ended that stay and
// keeps its class rows, minutes, grades and school record, so none is
// written again: he is in no class of the year, as the closing leaves a
// student it did not re-enrol, and his result says he left. The context's
// link is then the stay he left, with the leaving's movement and date.
bool SairAntesDaPermanencia(TContexto& contexto, EnResultado::Valores resultado,
                            EnMovimentacaoAluno::Valores movimento, TData data)
{
    if (!DesfazerPermanenciaNaoIniciada(contexto))
        return false;
    contexto.Vinculo.SetMovimento(movimento);
    contexto.Vinculo.SetDataMovimento(data);
    return DeixarSemTurma(contexto, resultado);
}
} // namespace

TGerarMovimentoRegularEvadidoDesistente::TGerarMovimentoRegularEvadidoDesistente(TAluno& aluno, TData data,
                                                                                 EnResultado::Valores resultado)
    : m_aluno(aluno), m_data(data), m_resultado(resultado)
{
}

bool TGerarMovimentoRegularEvadidoDesistente::Executar()
{
    return EmSavepoint(QStringLiteral("GerarMovimentoRegularEvadidoDesistente"), [this] {
        TContexto contexto(m_aluno);
        const auto movimento = m_resultado == EnResultado::Evadido ? EnMovimentacaoAluno::MovimentoEvadido
                                                                   : EnMovimentacaoAluno::MovimentoDesistente;
        const TAlunoTurma& v = contexto.Vinculo;
        if (!PermanenciaIniciada(contexto, m_data)) {
            if (!SairAntesDaPermanencia(contexto, m_resultado, movimento, m_data))
                return false;
        } else {
            if (!GravarVinculo(contexto, movimento, m_data, QStringLiteral("registrar o resultado do aluno na turma")))
                return false;
            TLinhaAta linha;
            linha.Resultado = m_resultado;
            linha.DataSaida = m_data;
            linha.EscolaOrigem = v.NomeEscola();
            if (!GravarLinhaAta(contexto, linha)) {
                TMensagem::FalhaAoSalvar(QStringLiteral("registrar o resultado do aluno na ata da turma"));
                return false;
            }
            if (!Recalcular(m_aluno, v.CodigoTurma(), m_resultado, *contexto.Serie)) {
                TMensagem::FalhaAoSalvar(QStringLiteral("atualizar os resultados das disciplinas do aluno"));
                return false;
            }
        }
        const TMovimento registro = TMovimento::Regular(v.CodigoEscola(), v.CodigoTurma(), movimento, m_data,
                                                        contexto.MovimentoCapitalizado() +
                                                            QStringLiteral(" na escola %1.").arg(v.NomeEscola()));
        return GravarMovimentacao(*contexto.Alunos, m_aluno.CodigoAluno(), registro);
    });
}

// ----- deceased -----

namespace {
// Every MATRICULADO link of the list gets a FALECIDO row; the first failure
// shows `operacao` and stops.
template <class TLista, class FGravar>
bool MarcarFalecido(TLista* lista, TData data, const QString& operacao, FGravar gravar)
{
    if (!lista)
        return true;
    for (int i = 0; i < lista->Quantidade(); ++i) {
        auto* vinculo = lista->Item(i);
        if (vinculo->Movimento() != EnMovimentacaoAluno::MovimentoMatriculado)
            continue;
        vinculo->SetCodigoAlunoTurma(0);
        vinculo->SetMovimento(EnMovimentacaoAluno::MovimentoFalecido);
        vinculo->SetDataMovimento(data);
        if (!gravar(*vinculo)) {
            TMensagem::FalhaAoSalvar(operacao);
            return false;
        }
    }
    return true;
}
} // namespace

TGerarMovimentoFalecido::TGerarMovimentoFalecido(TAluno& aluno, TData data) : m_aluno(aluno), m_data(data) {}

bool TGerarMovimentoFalecido::Executar()
{
    return EmSavepoint(QStringLiteral("GerarMovimentoFalecido"), [this] {
        TContexto contexto(m_aluno);
        TAlunoTurma& v = contexto.Vinculo;
        // The regular class only while the student is still studying in it;
        // a stay that had not begun is left as a leaving in the holidays.
        const bool estudando = v.CodigoAlunoTurma() > 0 && m_aluno.ResultadoFinal() == EnResultado::Cursando;
        if (estudando && !PermanenciaIniciada(contexto, m_data)) {
            if (!SairAntesDaPermanencia(contexto, EnResultado::Falecido, EnMovimentacaoAluno::MovimentoFalecido,
                                        m_data))
                return false;
        } else if (estudando) {
            if (!GravarVinculo(contexto, EnMovimentacaoAluno::MovimentoFalecido, m_data,
                               QStringLiteral("registrar o resultado do aluno na turma regular")))
                return false;
            TLinhaAta linha;
            linha.Resultado = EnResultado::Falecido;
            linha.DataSaida = m_data;
            if (!GravarLinhaAta(contexto, linha)) {
                TMensagem::FalhaAoSalvar(QStringLiteral("registrar o resultado do aluno na ata da turma"));
                return false;
            }
            if (!Recalcular(m_aluno, v.CodigoTurma(), EnResultado::Falecido, *contexto.Serie)) {
                TMensagem::FalhaAoSalvar(QStringLiteral("atualizar os resultados das disciplinas do aluno"));
                return false;
            }
        }
        TLGAlunos& alunos = *contexto.Alunos;
        if (!MarcarFalecido(m_aluno.AlunosTurmasComp(), m_data,
                            QStringLiteral("registrar o resultado do aluno na turma de atividade complementar"),
                            [&](const TAlunoTurmaComp& c) { return alunos.PersistirAlunoTurmaComp(c); }))
            return false;
        if (!MarcarFalecido(m_aluno.AlunosTurmasAEE(), m_data,
                            QStringLiteral("registrar o resultado do aluno na turma de AEE"),
                            [&](const TAlunoTurmaAEE& a) { return alunos.PersistirAlunoTurmaAEE(a); }))
            return false;

        TMovimento registro;
        registro.Movimento = EnMovimentacaoAluno::MovimentoFalecido;
        registro.Data = m_data;
        const bool temMovimento = v.Movimento() != EnMovimentacaoAluno::NenhumMovimento;
        registro.Descricao = QStringLiteral("Aluno %1.")
                                 .arg(temMovimento ? contexto.MovimentoCapitalizado()
                                                   : ControlUtils::CapitalizarTitulo(QStringLiteral("FALECIDO")));
        if (v.CodigoEscola() > 0 && m_aluno.ResultadoFinal() == EnResultado::Falecido) {
            registro.CodigoEscola = v.CodigoEscola();
            registro.CodigoTurmaRegular = v.CodigoTurma();
        } else if (m_aluno.AlunosTurmasAEE() && m_aluno.AlunosTurmasAEE()->Quantidade() > 0) {
            if (const TAlunoTurmaAEE* aee = PrimeiroFalecido(m_aluno.AlunosTurmasAEE())) {
                registro.CodigoEscola = aee->CodigoEscola();
                registro.CodigoTurmaAEE = aee->CodigoTurma();
            }
        } else if (const TAlunoTurmaComp* comp = PrimeiroFalecido(m_aluno.AlunosTurmasComp())) {
            registro.CodigoEscola = comp->CodigoEscola();
            registro.CodigoTurmaComplementar = comp->CodigoTurma();
        }
        return GravarMovimentacao(alunos, m_aluno.CodigoAluno(), registro,
                                  QStringLiteral("registrar a movimentação do aluno"));
    });
}

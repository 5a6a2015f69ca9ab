// The student grade window's save: every period's grade and absences
// written (or deleted), the concepts typed as averages, then the engine's
// averages and results and the log line; a failure leaves nothing of it.
#include "UntUICadastroNotas.h"

#include "ClsAluno.h"
#include "ClsMensagem.h"
#include "ClsPeriodoLetivo.h"
#include "ClsSerie.h"
#include "ClsTextoNota.h"
#include "UntAvisoCelula.h"
#include "UntVelkorLog.h"
#include "ui_UntUICadastroNotas.h"

bool TUICadastroNotas::SalvarPeriodo(int codigoDisciplina, const TPeriodoLetivo& periodo, const QString& celula,
                                     const QString& textoFaltas, bool recuperacao)
{
    QString valor;
    int conceito = 0;
    if (celula == QStringLiteral("-") && !recuperacao)
        valor = QStringLiteral("-2.000");
    else if (!celula.isEmpty() && periodo.TipoAvaliacao() == EnTipoAvaliacao::AvalConceito)
        conceito = m_notas.CodigoConceitoPorNome(m_serie->CodigoCurso(), celula);
    else if (!celula.isEmpty() && celula != QStringLiteral("-"))
        valor = ::TextoNota::ParaBanco(celula);
    const int faltas = recuperacao || textoFaltas.isEmpty() ? -1 : textoFaltas.toInt();
    const bool existe = m_notas.ExisteLancamento(EnLancamento::NotaDisciplina, codigoDisciplina, periodo.Codigo(),
                                                 m_aluno.CodigoAluno());
    const bool algo = !valor.isEmpty() || conceito > 0 || faltas >= 0;
    // A failure names what was being done: saving or deleting the grade.
    if (algo) {
        if (m_notas.PersistirNota(codigoDisciplina, periodo.Codigo(), faltas, valor, conceito, m_aluno.CodigoAluno()))
            return true;
        TMensagem::FalhaAoSalvar(QStringLiteral("lançar as notas e faltas"));
        return false;
    }
    if (!existe || m_notas.ExcluirNota(codigoDisciplina, periodo.Codigo(), m_aluno.CodigoAluno()))
        return true;
    TMensagem::FalhaAoSalvar(QStringLiteral("alterar as notas e faltas"));
    return false;
}

// Nothing to save where nothing could be typed.
QList<TUICadastro::TPasso> TUICadastroNotas::PassosValidacao()
{
    // A refusal still to be told is told before the save, not after it.
    m_aviso->Avisar();
    return {{[this] { return !m_editavel; }, QString(), nullptr}};
}

// Each step that fails shows its own failure box.
bool TUICadastroNotas::Persistir()
{
    Calcular();
    for (size_t i = 0; i < m_calculo.Disciplinas.size(); ++i) {
        const TLinhaDisciplina& d = m_calculo.Disciplinas[i];
        for (size_t p = 0; p < m_normais.size(); ++p)
            if (!SalvarPeriodo(d.Codigo, *m_normais[p], Celula(int(i), ColunaNota(int(p))),
                               Celula(int(i), ColunaFaltas(int(p))), false))
                return false;
        for (size_t j = 0; j < m_recuperacoes.size(); ++j)
            if (!SalvarPeriodo(d.Codigo, *m_recuperacoes[j], Celula(int(i), ColunaRecuperacao(int(j))), QString(), true))
                return false;
        // The concepts typed as averages are the engine's input: stored first.
        if (SerieConceito() && (d.CodigoConceitoParcial > 0 || d.CodigoConceito > 0) &&
            !m_notas.PersistirMedia(m_aluno.CodigoAluno(), d.Codigo, EnResultado::ToStr(d.Resultado), d.AulasDadas,
                                    d.Faltas, QString(), QString(), QString(), d.CodigoConceito,
                                    d.CodigoConceitoParcial)) {
            TMensagem::FalhaAoSalvar(QStringLiteral("lançar as notas e faltas"));
            return false;
        }
    }
    // The averages and final values are the engine's, computed from what was
    // just stored: what the window showed and what is saved cannot differ.
    m_aluno.SetIsentoReprovacaoFrequencia(m_ui->ChkIsentoRepFreq->isChecked());
    m_aluno.SetIsentoReprovacaoNota(m_ui->ChkIsentoRepNota->isChecked());
    const QString nome = QStringLiteral("'%1'").arg(m_aluno.NomeExibicao());
    if (!m_notas.CalcularResultadosAluno(m_aluno, m_codigoTurma, QStringLiteral("alterar os lançamentos do aluno ") + nome,
                                         QStringLiteral("as médias do aluno ") + nome, m_notas.PeriodoAno(), *m_serie))
        return false;
    if (!m_inclusao)
        VelkorLog::Registra(QStringLiteral("ALTERAÇÃO DE NOTAS NO ALUNO Nº %1").arg(m_aluno.CodigoAluno()));
    else if (m_notas.PossuiNotas(m_aluno.CodigoAluno()))
        VelkorLog::Registra(QStringLiteral("INCLUSÃO DE NOTAS NO ALUNO Nº %1").arg(m_aluno.CodigoAluno()));
    return true;
}

// The failed step said why; what it wrote goes with the unit, begun again so
// a later save never commits part of this one.
void TUICadastroNotas::MostrarFalha()
{
    m_unidade.DesfazerERetomar();
}

void TUICadastroNotas::ErroAoSalvar(const std::exception& erro)
{
    TUICadastro::ErroAoSalvar(erro);
    m_unidade.DesfazerERetomar();
}

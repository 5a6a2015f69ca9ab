// "Cancelamento de movimento do aluno em turma de AEE".
#include "UntUICancelamentoMovimento.h"

#include "ClsAluno.h"
#include "ClsAlunoTurmaAEE.h"
#include "ui_UntUICancelamentoMovimentoAEE.h"

TUICancelamentoMovimentoAEE::TUICancelamentoMovimentoAEE(TAluno& aluno, QWidget* pai)
    : TUIBaseCancelamento(aluno, QStringLiteral("CANCELAMENTO DO MOVIMENTO DE TURMA AEE NO ALUNO N° "), pai),
      m_ui(std::make_unique<Ui::TUICancelamentoMovimentoAEE>()), m_regras(std::make_unique<TRegrasCancelamentoAEE>(aluno))
{
    m_ui->setupUi(this);
    LigarControles();
}

TUICancelamentoMovimentoAEE::~TUICancelamentoMovimentoAEE() = default;

void TUICancelamentoMovimentoAEE::Mostrar()
{
    // A death cancelled here also returns the student to the regular class.
    RegrasCancelamento::ListarHistoricoRegular(m_aluno);
    PreencherHistorico(m_regras->Historico());
}

bool TUICancelamentoMovimentoAEE::Verificar()
{
    return m_regras->Verificar();
}

EnDecisaoCancelamento TUICancelamentoMovimentoAEE::Decidir()
{
    return m_regras->Decidir();
}

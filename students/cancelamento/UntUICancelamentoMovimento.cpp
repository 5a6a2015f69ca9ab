// "Cancelamento de movimento do aluno em turma regular".
#include "UntUICancelamentoMovimento.h"

#include "ClsAluno.h"
#include "UntLGAlunos.h"
#include "ui_UntUICancelamentoMovimento.h"

TUICancelamentoMovimento::TUICancelamentoMovimento(TAluno& aluno, QWidget* pai)
    : TUIBaseCancelamento(aluno, QStringLiteral("CANCELAMENTO DO MOVIMENTO DE TURMA REGULAR NO ALUNO N° "), pai),
      m_ui(std::make_unique<Ui::TUICancelamentoMovimento>())
{
    m_ui->setupUi(this);
    LigarControles();
}

TUICancelamentoMovimento::~TUICancelamentoMovimento() = default;

void TUICancelamentoMovimento::Mostrar()
{
    m_regras = std::make_unique<TRegrasCancelamentoRegular>(m_aluno);
    TUsoLogica<TLGAlunos> alunos;
    const TAlunoTurma& atual = *m_aluno.AlunoTurma();
    QList<TLinha> linhas;
    for (int i = 0; i < m_regras->Quantidade(); ++i) {
        const TAlunoTurma& v = *m_regras->Linha(i);
        // The current row, and the previous one a cancellation of the
        // enrolment also deletes (a relocation, an advance, a transfer from
        // another class).
        bool destacada = v.CodigoAlunoTurma() == atual.CodigoAlunoTurma();
        if (i == 1) {
            using namespace EnMovimentacaoAluno;
            const auto m = v.Movimento();
            destacada = destacada || m == MovimentoRemanejado || m == MovimentoAvancado ||
                        m == MovimentoClassificado || m == MovimentoReclassificado ||
                        (m == MovimentoTransferido && v.CodigoTurma() != atual.CodigoTurma());
        }
        linhas.append({v.DataMovimento(), alunos->DescricaoMovimento(v), v.NomeEscola(), v.NomeTurma(), v.Turno(),
                       destacada});
    }
    PreencherLista(linhas);
}

bool TUICancelamentoMovimento::Verificar()
{
    if (!m_regras)
        m_regras = std::make_unique<TRegrasCancelamentoRegular>(m_aluno);
    return m_regras->Verificar();
}

EnDecisaoCancelamento TUICancelamentoMovimento::Decidir()
{
    return m_regras->Decidir();
}

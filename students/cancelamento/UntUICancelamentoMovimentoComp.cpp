// "Cancelamento de movimento do aluno em turma de atividade complementar":
// the school and the class are chosen first (at once when there is only one).
#include "UntUICancelamentoMovimento.h"

#include "ClsAluno.h"
#include "ClsAlunoTurmaComp.h"
#include "ClsMensagem.h"
#include "ui_UntUICancelamentoMovimentoComp.h"

TUICancelamentoMovimentoComp::TUICancelamentoMovimentoComp(TAluno& aluno, QWidget* pai)
    : TUIBaseCancelamento(aluno,
                          QStringLiteral("CANCELAMENTO DO MOVIMENTO DE TURMA DE ATIVIDADE COMPLEMENTAR NO ALUNO N° "), pai),
      m_ui(std::make_unique<Ui::TUICancelamentoMovimentoComp>())
{
    m_ui->setupUi(this);
    LigarControles();
    connect(m_ui->CboEscola, &QComboBox::activated, this, [this] {
        try {
            CboEscolaSelect();
        } catch (const std::exception& erro) {
            TMensagem::ErroInesperado(erro, QStringLiteral("selecionar a escola"));
        }
    });
    connect(m_ui->CboTurma, &QComboBox::activated, this, [this] {
        try {
            CboTurmaSelect();
        } catch (const std::exception& erro) {
            TMensagem::ErroInesperado(erro, QStringLiteral("selecionar a turma"));
        }
    });
}

TUICancelamentoMovimentoComp::~TUICancelamentoMovimentoComp() = default;

void TUICancelamentoMovimentoComp::Mostrar()
{
    const QStringList escolas = m_aluno.AlunosTurmasComp()->NomesEscolas();
    m_ui->CboEscola->addItems(escolas);
    m_ui->CboEscola->setCurrentIndex(-1);
    if (escolas.size() == 1) {
        m_ui->CboEscola->setCurrentIndex(0);
        CboEscolaSelect();
    }
}

void TUICancelamentoMovimentoComp::CboEscolaSelect()
{
    const QString nome = m_ui->CboEscola->currentText().trimmed();
    m_codigoEscola = 0;
    const TListaAlunosTurmasComp& vinculos = *m_aluno.AlunosTurmasComp();
    for (int i = 0; i < vinculos.Quantidade() && m_codigoEscola == 0; ++i)
        if (vinculos.Item(i)->NomeEscola().trimmed() == nome)
            m_codigoEscola = vinculos.Item(i)->CodigoEscola();
    const QStringList turmas = vinculos.NomesTurmasPorEscola(m_codigoEscola);
    m_ui->CboTurma->clear();
    m_ui->CboTurma->addItems(turmas);
    m_ui->CboTurma->setCurrentIndex(-1);
    m_codigoTurma = 0;
    m_regras.reset();
    if (turmas.size() == 1) {
        m_ui->CboTurma->setCurrentIndex(0);
        CboTurmaSelect();
        return;
    }
    Lista()->clear();
}

void TUICancelamentoMovimentoComp::CboTurmaSelect()
{
    m_codigoTurma = m_aluno.AlunosTurmasComp()->CodigoTurmaPorNomeEEscola(m_ui->CboTurma->currentText().trimmed(),
                                                                            m_codigoEscola);
    m_regras = std::make_unique<TRegrasCancelamentoComp>(m_aluno, m_codigoTurma);
    // A death cancelled here also returns the student to the regular class.
    RegrasCancelamento::ListarHistoricoRegular(m_aluno);
    PreencherHistorico(m_regras->Historico());
}

bool TUICancelamentoMovimentoComp::Verificar()
{
    const auto exigir = [](QWidget* campo, const QString& nome) {
        TMensagem::Informacao(QStringLiteral("O preenchimento do campo '%1' é obrigatório.").arg(nome));
        campo->setFocus();
        return false;
    };
    if (m_codigoEscola <= 0)
        return exigir(m_ui->CboEscola, QStringLiteral("Escola"));
    if (m_codigoTurma <= 0 || !m_regras)
        return exigir(m_ui->CboTurma, QStringLiteral("Turma"));
    return m_regras->Verificar();
}

EnDecisaoCancelamento TUICancelamentoMovimentoComp::Decidir()
{
    return m_regras->Decidir();
}

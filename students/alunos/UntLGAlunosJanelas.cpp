// The windows of the student module, as its logic opens them: the query
// window, the student search, the registration window behind the
// registration seam, the occurrence window, and the enrolment and
// pre-enrolment windows behind IJanelasMatricula.
#include "ClsDialogos.h"
#include "ClsMensagem.h"
#include "ClsTransacaoLogica.h"
#include "UntDataAccess.h"
#include "UntLGAlunos.h"
#include "UntLGConfiguracoes.h"
#include "UntUICadastroAlunos.h"
#include "UntUICadastroOcorrencias.h"
#include "UntUIConsultaAlunos.h"
#include "UntUILocalizarAlunos.h"

#include <QApplication>

namespace {
// The registration window: a new dialog for every opening, over the window
// active when it opens.
class TCadastroAlunoJanela : public ICadastroAluno {
public:
    // The dialog works on the caller's own TAluno, taken by reference, so aluno must outlive the
    // call. Any way of closing the window other than acceptance returns false.
    bool Executar(TAluno& aluno, int acao) override
    {
        TUICadastroAlunos janela(*TLGAlunos::Instancia(), aluno, EnAcao::Valores(acao), QApplication::activeWindow());
        return janela.Executar() == QDialog::Accepted;
    }
};

// The one holder of the enrolment windows for the whole process. It stays null until
// SetJanelasMatricula fills it, and AbrirLote tests for that.
std::shared_ptr<IJanelasMatricula>& JanelasMatricula()
{
    static std::shared_ptr<IJanelasMatricula> janelas;
    return janelas;
}

// A batch window in its named unit of work: committed only on OK.
bool AbrirLote(const QString& transacao, const std::function<bool(IJanelasMatricula&)>& abrir)
{
    // A copy of the shared pointer, not a reference to the holder: the windows stay alive until
    // the batch ends even if SetJanelasMatricula replaces them meanwhile.
    const std::shared_ptr<IJanelasMatricula> janelas = JanelasMatricula();
    if (!janelas) {
        TMensagem::Informacao(QStringLiteral("A janela de matrícula ainda não está disponível nesta versão do sistema."));
        return false;
    }
    TTransacaoLogica unidade(transacao);
    const bool confirmado = abrir(*janelas);
    if (confirmado)
        unidade.Confirmar();
    return confirmado;
}

// Used in both directions by AbrirCadastroOcorrencia, to fill the working copy and to take the
// edit back. A field added to TOcorrencia must be added here too, or the edit of it is lost.
void CopiarOcorrencia(const TOcorrencia& origem, TOcorrencia& destino)
{
    destino.SetCodigo(origem.Codigo());
    destino.SetCodigoServidor(origem.CodigoServidor());
    destino.SetNomeServidor(origem.NomeServidor());
    destino.SetData(origem.Data());
    destino.SetHora(origem.Hora());
    destino.SetDescricao(origem.Descricao());
}
}  // namespace

// ----- the query window -----

QWidget* TLGAlunos::JanelaConsulta() const
{
    return m_janela;
}

void TLGAlunos::AbrirConsulta()
{
    ConsultaModulo::Abrir<TUIConsultaAlunos>(*this, &TLGAlunos::m_janela, EnModulos::ModuloAlunos);
}

bool TLGAlunos::FecharConsulta()
{
    // The result tells whether there was a window to close; what close() itself answers is not
    // passed on.
    if (!m_janela)
        return false;
    m_janela->close();
    return true;
}

void TLGAlunos::AtualizarConsulta()
{
    // The static_cast relies on m_janela being filled by AbrirConsulta, which opens a
    // TUIConsultaAlunos. With no window open, the query's data source is refreshed directly, if it
    // exists.
    if (auto* janela = static_cast<TUIConsultaAlunos*>(m_janela.data()))
        janela->AtualizaConsulta();
    else if (TOrigemDados* origem = m_dados->OrigemDados(0))
        origem->Atualiza();
}

void TLGAlunos::FecharJanelaAoLiberar()
{
    ConsultaModulo::FecharAoLiberar(m_janela);
}

void TLGAlunos::InstalarCadastro()
{
    SetFabricaCadastro([] { return std::make_unique<TCadastroAlunoJanela>(); });
}

void TLGAlunos::SetJanelasMatricula(std::shared_ptr<IJanelasMatricula> janelas)
{
    JanelasMatricula() = std::move(janelas);
}

bool TLGAlunos::AbrirMatricula(std::unique_ptr<TListaAlunosMatricula> candidatos, int tipoTurma)
{
    if (!candidatos)
        return false;
    // The lambda may capture by reference and move the candidates out because AbrirLote calls it
    // at once and at most once. When no windows are installed it is not called, and the candidates
    // are freed on return.
    return AbrirLote(QStringLiteral("MatricularAlunos"), [&](IJanelasMatricula& janelas) {
        return janelas.Matricular(tipoTurma, std::move(candidatos));
    });
}

bool TLGAlunos::AbrirPreMatricula(std::unique_ptr<TListaAlunosMatricula> candidatos)
{
    if (!candidatos)
        return false;
    return AbrirLote(QStringLiteral("PreMatricularAlunos"), [&](IJanelasMatricula& janelas) {
        return janelas.PreMatricular(std::move(candidatos));
    });
}

std::unique_ptr<TAluno> TLGAlunos::AbrirBusca(const QString& titulo, QWidget* pai)
{
    TUILocalizarAlunos dialogo(*this, m_condicaoBusca, pai);
    dialogo.SetTitulo(titulo);
    // A null result means the search was left without acceptance; otherwise the caller becomes the
    // owner of the student.
    if (Dialogos::Executar(&dialogo) != QDialog::Accepted)
        return nullptr;
    return dialogo.TomarAluno();
}

// Edits a listed occurrence once, or adds new ones turn after turn when ocorrencia is null. The
// result is that of the first turn only.
bool TLGAlunos::AbrirCadastroOcorrencia(EnAcao::Valores acao, TOcorrencia* ocorrencia, TAluno& aluno, QWidget* pai)
{
    bool primeiro = true;
    bool resultado = false;
    // Each turn edits its own occurrence: a new one joins the student's list
    // only once saved, a listed one takes the edit only once confirmed.
    for (;;) {
        bool confirmado = false;
        {
            TTransacaoLogica transacao(QStringLiteral("Ocorrencia"));
            TOcorrencia editada;
            if (ocorrencia)
                CopiarOcorrencia(*ocorrencia, editada);
            // Without an occurrence the window opens for inclusion, whatever acao says.
            TUICadastroOcorrencias janela(*this, aluno, editada, ocorrencia ? acao : EnAcao::Inclusao, pai);
            confirmado = janela.Executar() == QDialog::Accepted;
            if (confirmado) {
                transacao.Confirmar();
                if (ocorrencia) {
                    CopiarOcorrencia(editada, *ocorrencia);
                } else {
                    auto nova = std::make_unique<TOcorrencia>();
                    CopiarOcorrencia(editada, *nova);
                    aluno.Ocorrencias()->Adiciona(std::move(nova));
                }
            }
        }
        // Example: the first new occurrence is saved and the second, blank window is cancelled;
        // the result stays true, since something was saved.
        if (primeiro)
            resultado = confirmado;
        primeiro = false;
        if (!confirmado || ocorrencia)
            break;
        const TLGConfiguracoes* configuracoes = TLGConfiguracoes::Instancia();
        // Another blank window follows only when the configuration exists and does not ask for
        // windows to close after saving.
        if (!configuracoes || configuracoes->FecharJanelas())
            break;
    }
    return resultado;
}

// The windows of the minutes module, as its logic opens them: the query
// window (its closing frees the logic object) and the windows behind
// IJanelasAtas, installed at registration: the editing form, its
// discipline and student-row dialogs and the options of a unified print.
#include "UntLGAtas.h"

#include "ClsDialogos.h"
#include "ClsMensagem.h"
#include "UntDataAccess.h"
#include "UntExcecoes.h"
#include "UntOrigemDados.h"
#include "UntUICadastroAlunosAta.h"
#include "UntUICadastroAtas.h"
#include "UntUICadastroDisciplinasAta.h"
#include "UntUIConsultaAtas.h"
#include "UntUIOpcoesAtasUnificadas.h"

#include <QApplication>

// ----- the query window -----

void TLGAtas::AbrirConsulta()
{
    ConsultaModulo::Abrir<TUIConsultaAtas>(*this, &TLGAtas::m_janela, EnModulos::ModuloAtas);
}

bool TLGAtas::FecharConsulta()
{
    if (!m_janela)
        return false;
    m_janela->close();
    return true;
}

QWidget* TLGAtas::JanelaConsulta() const
{
    return m_janela;
}

void TLGAtas::AtualizarConsulta()
{
    ConsultaModulo::AtualizarAposMudanca("Grade de atas", [this] {
        if (auto* janela = static_cast<TUIConsultaAtas*>(m_janela.data()))
            janela->Atualizar();
        else if (TOrigemDados* origem = m_dados->OrigemDados(0))
            origem->Atualiza();
    });
}

void TLGAtas::FecharJanelaAoLiberar()
{
    ConsultaModulo::FecharAoLiberar(m_janela);
}

// ----- the windows the logic asks for -----

namespace {

class TJanelasAtas : public IJanelasAtas {
public:
    bool CadastrarAta(TAta& ata, EnAcao::Valores acao) override
    {
        TUICadastroAtas form(*TLGAtas::Instancia(), ata, acao, QApplication::activeWindow());
        return form.Executar() == QDialog::Accepted;
    }
    bool CadastrarDisciplinaAta(TAta& ata, TDisciplinaAta& disciplina, EnAcao::Valores acao) override
    {
        TUICadastroDisciplinasAta dialogo(disciplina, ata, acao, QApplication::activeWindow());
        return dialogo.Executar() == QDialog::Accepted;
    }
    bool CadastrarAlunoAta(TAta& ata, TAlunoAta& aluno, EnAcao::Valores acao) override
    {
        TUICadastroAlunosAta form(*TLGAtas::Instancia(), ata, acao, QApplication::activeWindow());
        return form.Editar(aluno);
    }
    bool OpcoesImpressaoUnificada(TAta& ata, EnModeloAta::Valores modelo, bool previa) override
    {
        TUIOpcoesAtasUnificadas dialogo(*TLGAtas::Instancia(), ata, modelo, previa, QApplication::activeWindow());
        return Dialogos::Executar(&dialogo) == QDialog::Accepted;
    }
};

}  // namespace

void InstalarJanelasAtas()
{
    TLGAtas::SetJanelas(std::make_shared<TJanelasAtas>());
}

// The windows of the minutes module, as its logic opens them: the query
// window (its closing frees the logic object) and the windows behind
// IJanelasAtas, installed at registration. The editing form and its two
// dialogs are not part of this build: they say so and answer Cancel.
#include "UntLGAtas.h"

#include "ClsDialogos.h"
#include "ClsMensagem.h"
#include "ClsRegistroModulos.h"
#include "UntDataAccess.h"
#include "UntExcecoes.h"
#include "UntOrigemDados.h"
#include "UntUIConsultaAtas.h"
#include "UntUIOpcoesAtasUnificadas.h"

#include <QApplication>

// ----- the query window -----

void TLGAtas::AbrirConsulta()
{
    if (!m_janela) {
        auto* janela = new TUIConsultaAtas(*this, RegistroModulos::JanelaPrincipal());
        m_janela = janela;
        ConsultaModulo::LigarFechamento(janela, &TLGAtas::m_janela);
    }
    static_cast<TUIConsultaAtas*>(m_janela.data())->Exibir();
    m_janela->raise();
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

void Indisponivel(const QString& janela)
{
    TMensagem::Informacao(QStringLiteral("A janela de %1 ainda não está disponível nesta versão do sistema.").arg(janela));
}

class TJanelasAtas : public IJanelasAtas {
public:
    bool CadastrarAta(TAta&, EnAcao::Valores) override
    {
        Indisponivel(QStringLiteral("cadastro de atas de resultados finais"));
        return false;
    }
    bool CadastrarDisciplinaAta(TAta&, TDisciplinaAta&, EnAcao::Valores) override
    {
        Indisponivel(QStringLiteral("disciplinas da ata"));
        return false;
    }
    bool CadastrarAlunoAta(TAta&, TAlunoAta&, EnAcao::Valores) override
    {
        Indisponivel(QStringLiteral("alunos da ata"));
        return false;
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

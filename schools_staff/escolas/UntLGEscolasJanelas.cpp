// The windows of the school module, as its logic opens them: the query
// window (its closing frees the logic object) and the school search.
#include "ClsDialogos.h"
#include "NxqGerenciadorFiltros.h"
#include "UntConfiguracaoConsultas.h"
#include "UntDataAccess.h"
#include "UntLGEscolas.h"
#include "UntOrigemDados.h"
#include "UntUIConsultaEscolas.h"
#include "UntUILocalizarEscolas.h"

#include <QDialog>

// Runs the search dialog modally and hands its result to the caller, who then owns it. Any outcome
// but Accepted gives nullptr and leaves varias untouched; after an accepted search, varias (when
// given) receives the list taken from the dialog, which must happen before the dialog goes out of
// scope.
std::unique_ptr<TEscola> TLGEscolas::AbrirBusca(const TBusca& busca, std::unique_ptr<TListaEscolas>* varias,
                                                QWidget* pai)
{
    TUILocalizarEscolas dialogo(*this, busca.Multipla, busca.CarregarListas, m_condicaoBusca, pai);
    dialogo.SetTitulo(busca.Titulo);
    if (Dialogos::Executar(&dialogo) != QDialog::Accepted)
        return nullptr;
    if (varias)
        *varias = dialogo.TomarEscolas();
    return dialogo.TomarEscola();
}

QWidget* TLGEscolas::JanelaConsulta() const
{
    return m_janela;
}

void TLGEscolas::ExibirConsulta()
{
    ConsultaModulo::Abrir<TUIConsultaEscolas>(*this, &TLGEscolas::m_janela, EnModulos::ModuloEscolas,
                                              [this](TUIConsultaEscolas& janela) {
                                                  janela.Configurar(ConfiguracaoConsultaModulo(
                                                      EnModulos::ModuloEscolas, m_dados.get()));
                                              });
}

bool TLGEscolas::FecharConsulta()
{
    // False tells the caller that there was no window to close.
    if (!m_janela)
        return false;
    m_janela->close();
    return true;
}

void TLGEscolas::AtualizarConsulta()
{
    ConsultaModulo::AtualizarAposMudanca("Grade de escolas", [this] {
        // The cast relies on m_janela being filled by ExibirConsulta, which opens a
        // TUIConsultaEscolas.
        auto* janela = static_cast<TUIConsultaEscolas*>(m_janela.data());
        // With an open window the filters are applied again, so the user's selection survives;
        // otherwise data source 0 is refreshed, if there is one.
        if (janela && janela->Filtros())
            janela->Filtros()->AplicaFiltros();
        else if (TOrigemDados* origem = m_dados->OrigemDados(0))
            origem->Atualiza();
    });
}

void TLGEscolas::FecharJanelaAoLiberar()
{
    ConsultaModulo::FecharAoLiberar(m_janela);
}

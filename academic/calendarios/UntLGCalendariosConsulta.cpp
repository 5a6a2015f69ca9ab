// The calendar logic's query window: opening it, refreshing its grid after a
// save, and closing it, which frees the logic.
#include "ClsRegistroModulos.h"
#include "NxqGerenciadorFiltros.h"
#include "UntConfiguracaoConsultas.h"
#include "UntDataAccess.h"
#include "UntLGCalendarios.h"
#include "UntUIConsultaCalendarios.h"

TUIConsultaCalendarios* TLGCalendarios::JanelaConsulta() const
{
    return static_cast<TUIConsultaCalendarios*>(m_consulta.data());
}

void TLGCalendarios::AbrirConsulta()
{
    if (!m_consulta) {
        auto* janela = new TUIConsultaCalendarios(*this, RegistroModulos::JanelaPrincipal());
        m_consulta = janela;
        // The window goes once its closing is over, and the logic with it:
        // the grid shows the logic's data source until then.
        QObject::connect(janela, &TUIConsulta::Fechada, janela, [janela] {
            TLGCalendarios* logica = Instancia();
            if (logica && logica->m_consulta == janela) {
                logica->m_consulta = nullptr;
                QObject::connect(janela, &QObject::destroyed, [] { TLGCalendarios::Liberar(); });
            }
            janela->deleteLater();
        });
        janela->Configurar(ConfiguracaoConsultaModulo(EnModulos::ModuloCalendarios, m_dados.get()));
    }
    JanelaConsulta()->Exibir();
    JanelaConsulta()->raise();
}

bool TLGCalendarios::FecharConsulta()
{
    if (!m_consulta)
        return false;
    JanelaConsulta()->close();
    return true;
}

void TLGCalendarios::AtualizarConsulta()
{
    try {
        if (m_consulta && JanelaConsulta()->Filtros()) {
            JanelaConsulta()->Filtros()->AplicaFiltros();
        } else if (TOrigemDados* origem = m_dados->OrigemDados(0)) {
            origem->Atualiza();
        }
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception&) {
        // The save is done; the grid keeps the rows it had.
    }
}

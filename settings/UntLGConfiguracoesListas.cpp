// The document models and the event types kept with the settings. Both are
// handled by their own logic objects (the document models' and, through the
// interface the calendar module installs, the calendars' event types'); the
// settings hand their calls over, so the settings window and the other
// callers share one behaviour.
#include "UntLGConfiguracoes.h"

#include "ClsListaTiposEventos.h"
#include "ClsMensagem.h"
#include "ClsModeloDocumento.h"
#include "IntTiposEventosConfiguracoes.h"
#include "UntLGModelosDocumentos.h"

TLGModelosDocumentos& TLGConfiguracoes::ModelosDocumentos()
{
    if (!m_modelosDocumentos)
        m_modelosDocumentos = std::make_unique<TLGModelosDocumentos>();
    return *m_modelosDocumentos;
}

// Document models ----------------------------------------------------------

std::unique_ptr<TListaModelosDocumentos> TLGConfiguracoes::ListarModelosDocumentos()
{
    if (!m_Conectado)
        return std::make_unique<TListaModelosDocumentos>();
    return ModelosDocumentos().Listar();
}

bool TLGConfiguracoes::AbrirModeloDocumento(EnAcao::Valores acao, TModeloDocumento* modelo, QWidget* pai)
{
    return m_Conectado && ModelosDocumentos().Abrir(acao, modelo, m_FecharJanelas, pai);
}

bool TLGConfiguracoes::PersistirModeloDocumento(EnAcao::Valores acao, TModeloDocumento& modelo)
{
    return m_Conectado && ModelosDocumentos().Persistir(acao, modelo);
}

bool TLGConfiguracoes::ExcluirModeloDocumento(int codigo)
{
    return m_Conectado && ModelosDocumentos().Excluir(codigo);
}

bool TLGConfiguracoes::ModeloDocumentoExistente(const TModeloDocumento& modelo)
{
    return m_Conectado && ModelosDocumentos().Existente(modelo);
}

// Event types ---------------------------------------------------------------

namespace {
std::shared_ptr<ITiposEventosConfiguracoes>& Tipos()
{
    static std::shared_ptr<ITiposEventosConfiguracoes> tipos;
    return tipos;
}
}  // namespace

void TLGConfiguracoes::SetTiposEventos(std::shared_ptr<ITiposEventosConfiguracoes> tipos)
{
    Tipos() = std::move(tipos);
}

std::unique_ptr<TListaTiposEventos> TLGConfiguracoes::RecuperarTiposEventos()
{
    if (!m_Conectado || !Tipos())
        return std::make_unique<TListaTiposEventos>();
    return Tipos()->RecuperarTiposEventos();
}

bool TLGConfiguracoes::IncluirTipoEvento(TListaTiposEventos& lista, QWidget* pai)
{
    return m_Conectado && Tipos() && Tipos()->IncluirTipoEvento(lista, pai);
}

bool TLGConfiguracoes::AlterarTipoEvento(TCalendario* calendario, TListaTiposEventos& lista, TTipoEvento& tipo,
                                         QWidget* pai)
{
    return m_Conectado && Tipos() && Tipos()->AlterarTipoEvento(calendario, lista, tipo, pai);
}

bool TLGConfiguracoes::PersistirTipoEvento(EnAcao::Valores acao, TTipoEvento& tipo)
{
    return m_Conectado && Tipos() && Tipos()->PersistirTipoEvento(acao, tipo);
}

bool TLGConfiguracoes::ExcluirTipoEvento(TListaTiposEventos& lista, TTipoEvento* tipo)
{
    return m_Conectado && Tipos() && Tipos()->ExcluirTipoEvento(lista, tipo);
}

bool TLGConfiguracoes::MarcarExclusaoTipoEvento(TListaTiposEventos& lista, TTipoEvento* tipo)
{
    if (!m_Conectado || !Tipos() || !tipo)
        return false;
    // Never saved: there is no row to delete, and no calendar can use it.
    if (tipo->Codigo() <= 0)
        return Tipos()->ExcluirTipoEvento(lista, tipo);
    // In use: refused now, with the warning the deletion would give.
    if (!Tipos()->TipoEventoSemUso(tipo->Codigo())) {
        TMensagem::Aviso(QStringLiteral("Não foi possível excluir o %1 selecionado pois existem lançamentos "
                                        "vinculados ao mesmo.")
                             .arg(QStringLiteral("Tipo de evento")));
        return false;
    }
    tipo->SetAcao(EnAcao::Exclusao);
    return true;
}

void TLGConfiguracoes::AplicarAlteracoesTiposEventos(TListaTiposEventos* lista)
{
    if (!m_Conectado || !Tipos() || !lista)
        return;
    Tipos()->AplicarAlteracoesTiposEventos(lista);
    // A type still listed for exclusion was refused (another workstation
    // used it meanwhile, and the user was told): it stays as it is stored.
    for (int i = 0; i < lista->Quantidade(); ++i)
        if (EnAcao::IsExclusao(lista->Item(i)->Acao()))
            lista->Item(i)->SetAcao(EnAcao::Nenhuma);
}

void TLGConfiguracoes::ValidarTipoEvento(const TCalendario* calendario, const TTipoEvento* tipo,
                                         const TListaTiposEventos* lista)
{
    if (Tipos())
        Tipos()->ValidarTipoEvento(calendario, tipo, lista);
}

bool TLGConfiguracoes::TipoEventoSemUso(int codigo)
{
    return !m_Conectado || !Tipos() || Tipos()->TipoEventoSemUso(codigo);
}

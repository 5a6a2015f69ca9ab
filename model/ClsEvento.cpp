/*
 * Holds a day entry whose type object is created once and afterwards only refilled or emptied, so
 * pointers from Tipo() stay valid while the entry lives.
 */
#include "ClsEvento.h"

TEvento::TEvento() : m_tipo(std::make_unique<TTipoEvento>()) {}

TEvento::~TEvento() = default;

QString TEvento::Descricao() const
{
    if (m_descricao.trimmed().isEmpty())
        return m_tipo->Descricao();
    return m_descricao;
}

void TEvento::SetAcao(EnAcao::Valores acao)
{
    m_acao = acao;
    if (acao == EnAcao::Exclusao) {
        m_descricao.clear();
        SetIsImprimir(false);
        // Emptied in place: the calendar's legend may still point at this type.
        m_tipo->Limpar();
    }
}

bool TEvento::IsDefinido() const
{
    const QString nome = m_tipo->Descricao().trimmed();
    return !nome.isEmpty() && nome != QLatin1String("SAB") && nome != QLatin1String("DOM");
}

void TEvento::Atribuir(const TEvento* outro)
{
    if (!outro || outro == this)
        return;
    SetCodigo(outro->Codigo());
    SetData(outro->Data());
    // Takes the resolved text: a source with a blank description and a type named "Feriado" leaves
    // "Feriado" here as the entry's own description.
    m_descricao = outro->Descricao();
    m_tipo->Copia(outro->Tipo(), false);
    SetIsIntervaloDatas(outro->IsIntervaloDatas());
    SetDataFinal(outro->DataFinal());
    SetDataInicial(outro->DataInicial());
    // Set directly, since SetAcao with Exclusao would wipe the description and type just copied.
    m_acao = outro->m_acao;
    SetIsImprimir(outro->IsImprimir());
}

/*
 * Holds attachments by counted reference, so several lists can keep the same object, and hands out
 * plain pointers that do not prolong its life.
 */
#include "ClsListaAnexosMovEstoque.h"

#include "ClsBaseLista.h"

TAnexoMovEstoque* TListaAnexosMovEstoque::Adicionar(std::shared_ptr<TAnexoMovEstoque> anexo)
{
    if (!anexo)
        return nullptr;
    m_anexos.push_back(std::move(anexo));
    return m_anexos.back().get();
}

TAnexoMovEstoque* TListaAnexosMovEstoque::GetItem(int indice) const
{
    if (indice < 0 || indice >= Count())
        throw EErroLista(QStringLiteral("Índice %1 fora da lista de %2 itens.").arg(indice).arg(Count()));
    return m_anexos[size_t(indice)].get();
}

TAnexoMovEstoque* TListaAnexosMovEstoque::PorCaminho(const QString& caminho) const
{
    // The empty test keeps an empty caminho from matching an attachment that has no path.
    for (const auto& anexo : m_anexos)
        if (anexo->CaminhoArquivo() == caminho && !anexo->CaminhoArquivo().isEmpty() && !anexo->Excluido())
            return anexo.get();
    return nullptr;
}

void TListaAnexosMovEstoque::Compartilhar(const TListaAnexosMovEstoque* outra)
{
    if (outra == this)
        return;
    m_anexos.clear();
    // Only the references are copied: attachments added to either list later do not appear in the
    // other.
    if (outra)
        m_anexos = outra->m_anexos;
}

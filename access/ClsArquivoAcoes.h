#pragma once
// The permission tree file "Ações.xml": under the element named Acoes, every
// element (whatever its name) is a node, its child elements its children, in
// file order; each node's ID is the permission key and its Descricao the
// action text shown in the tree. A missing attribute reads as empty.
#include <QString>

#include <memory>
#include <vector>

struct TNoAcao {
    QString ID;
    QString Descricao;
    std::vector<std::unique_ptr<TNoAcao>> Filhos;
};

class TArquivoAcoes {
public:
    // Raises EDOMParseError when the file cannot be read or is not XML.
    static std::unique_ptr<TArquivoAcoes> Carregar(const QString& caminho);
    // The same from bytes already read (the encoding the XML declares).
    static std::unique_ptr<TArquivoAcoes> Ler(const QByteArray& conteudo);

    const std::vector<std::unique_ptr<TNoAcao>>& Nos() const { return m_nos; }
    // Every node, depth first in file order.
    std::vector<const TNoAcao*> TodosOsNos() const;

private:
    std::vector<std::unique_ptr<TNoAcao>> m_nos;
};

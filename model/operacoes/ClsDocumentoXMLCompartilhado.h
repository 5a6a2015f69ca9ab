#pragma once
// TDocumentoXMLCompartilhado: a loaded class-diary XML document shared by
// the diary objects read from it (GUI thread) and the writer thread that
// marks a period as imported and saves the file.
//
// Holders keep it through a std::shared_ptr (a counted reference), so a
// writer thread that took its reference keeps the document alive even when
// the import window frees the diary document meanwhile. Every access to the
// libxml2 tree goes through the one lock: Usar runs a function on the tree,
// Salvar writes it out, Copiar gives a private copy to work on without the
// lock.
#include "ClsXMLUtils.h"
#include "UntExcecoes.h"

#include <QString>

#include <memory>
#include <mutex>

VELKOR_EXCECAO(EErroDocumentoXML)

class TDocumentoXMLCompartilhado {
public:
    // Takes the document over; null is refused (EErroDocumentoXML).
    explicit TDocumentoXMLCompartilhado(std::unique_ptr<TDocumentoXML> documento);
    ~TDocumentoXMLCompartilhado();
    TDocumentoXMLCompartilhado(const TDocumentoXMLCompartilhado&) = delete;
    TDocumentoXMLCompartilhado& operator=(const TDocumentoXMLCompartilhado&) = delete;

    // The file the document was loaded from (empty for one made in memory).
    QString NomeArquivo() const { return m_nomeArquivo; }

    // Runs f(TDocumentoXML&) holding the lock; gives what f gives. The tree
    // must not be kept or used after f returns.
    template <class F>
    decltype(auto) Usar(F&& f)
    {
        std::lock_guard<std::mutex> trava(m_trava);
        return f(*m_documento);
    }

    // Writes the whole document to the file in the encoding it was read with,
    // through a temporary file beside it that replaces the file only when
    // complete: a failed save leaves the previous file as it was. Raises
    // EErroDocumentoXML when the file cannot be written.
    void Salvar(const QString& arquivo);
    // A separate deep copy of the tree, made under the lock.
    std::unique_ptr<TDocumentoXML> Copiar();

private:
    std::mutex m_trava;
    std::unique_ptr<TDocumentoXML> m_documento;
    QString m_nomeArquivo;
};

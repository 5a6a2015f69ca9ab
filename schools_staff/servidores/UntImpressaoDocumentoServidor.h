#pragma once
// A document model printed for staff members: one filled copy of the model
// per staff member, in list order, one after the other (the model carries
// its own markup, page breaks included). The printed-document base writes
// the page, opens it and logs "IMPRESSÃO DO MODELO DE DOCUMENTO <name>".
//
// Each copy speaks of one school link: the member's only link, or else the
// last one marked Selecionado (the grid row's link when printing per link);
// none otherwise. The school is that link's, read once per school however
// many copies name it.
#include "ClsImpressaoModeloDocumento.h"
#include "ClsServidor.h"

#include <functional>
#include <map>
#include <memory>

class TEscola;

class TImpressaoDocumentoServidor : public TImpressaoModeloDocumento {
public:
    // Reads a school by its code (no sub-lists); null when there is none.
    using TLeitorEscola = std::function<std::unique_ptr<TEscola>(int codigo)>;

    // The document owns the model and the list (and, when the list says so,
    // its staff members).
    TImpressaoDocumentoServidor(std::unique_ptr<TModeloDocumento> modelo, const QString& observacoes,
                                std::unique_ptr<TListaServidores> servidores, TLeitorEscola lerEscola);
    ~TImpressaoDocumentoServidor() override;

    // The model text filled for one staff member, its school and its link
    // (either may be null: their placeholders stay as written).
    QString PreencherModelo(const TServidor& servidor, const TEscola* escola,
                            const TVinculoServidorEscola* vinculo) const;

    // The link a copy speaks of (see above); null when none.
    static const TVinculoServidorEscola* VinculoDocumento(const TServidor& servidor);

protected:
    QString MontarHtml() override;

private:
    const TEscola* Escola(int codigo);

    std::unique_ptr<TListaServidores> m_servidores;
    TLeitorEscola m_lerEscola;
    std::map<int, std::unique_ptr<TEscola>> m_escolas;
};

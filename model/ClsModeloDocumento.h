#pragma once
// TModeloDocumento: a user-made document model (a row of
// TABMODELOSDOCUMENTOS): a text with placeholders in braces that the module
// named in Modulo fills when it prints the document.
#include "ClsBaseEntidade.h"
#include "ClsBaseLista.h"

#include <QString>

class TModeloDocumento : public TEntidade {
    VELKOR_CAMPO(int, Codigo)  // CODIGOMODELODOCUMENTO
    VELKOR_CAMPO(QString, NomeDocumento)
    VELKOR_CAMPO(QString, Modulo)  // the upper-case EnModulos name of the printing module
    VELKOR_CAMPO(QString, Modelo)
};

// Owning list of the models, in code order as loaded.
class TListaModelosDocumentos : public TListaBase<TModeloDocumento> {
public:
    explicit TListaModelosDocumentos(bool possuiItens = true) : TListaBase(possuiItens) {}

    TModeloDocumento* PorCodigo(int codigo) const;
    // A new list, never null, of the models whose Modulo equals the text
    // exactly; it does not own them.
    std::unique_ptr<TListaModelosDocumentos> PorModulo(const QString& modulo) const;
    // The same for a list that may be absent: an absent list gives an empty one.
    static std::unique_ptr<TListaModelosDocumentos> PorModulo(const TListaModelosDocumentos* lista,
                                                              const QString& modulo);
};

#pragma once
// The document models kept in the database (TABMODELOSDOCUMENTOS): listing,
// the duplicate check, saving, deleting, and the models window opened inside
// its logical transaction. The settings logic and the printing modules reach
// the models through here.
#include "ClsModeloDocumento.h"
#include "EnumAcao.h"

#include <memory>

class QWidget;
class TDataAccess;

class TLGModelosDocumentos {
public:
    TLGModelosDocumentos();
    ~TLGModelosDocumentos();
    TLGModelosDocumentos(const TLGModelosDocumentos&) = delete;
    TLGModelosDocumentos& operator=(const TLGModelosDocumentos&) = delete;

    // Every model, in code order; the caller owns the list.
    std::unique_ptr<TListaModelosDocumentos> Listar();
    // True when another model (another code) has the same document name and
    // the same module.
    bool Existente(const TModeloDocumento& modelo);
    // Saves the model (PROCPERSISTIRMODELODOCUMENTO), which takes its code,
    // and logs its inclusion or alteration. False, rolled back and silent on
    // failure.
    bool Persistir(EnAcao::Valores acao, TModeloDocumento& modelo);
    // Deletes the model and logs it. False on failure; a model that
    // documents still use is warned of.
    bool Excluir(int codigo);

    // Opens the models window for the model (none: a new one) inside the
    // logical transaction "ModelosDocumentos": committed on OK, rolled back
    // otherwise. After an inclusion, unless the windows close after a save
    // (`fecharJanelas`), the window opens again for a further new model.
    // True when at least one model was saved.
    bool Abrir(EnAcao::Valores acao, TModeloDocumento* modelo, bool fecharJanelas, QWidget* pai = nullptr);

private:
    std::unique_ptr<TDataAccess> m_dados;
};

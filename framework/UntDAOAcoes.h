#pragma once
// Writes the lines of the action log and gives the data source that lists
// them (newest first), named after the "ACOES" event so open grids follow.
#include "ClsAcao.h"
#include "ClsDAOObject.h"

class TDAOAcoes : public TDAOObject {
public:
    // Writes the line under the logical transaction "ACOES" (inside another
    // caller's transaction it is committed or undone with that one). False
    // without a connection; a failure rolls "ACOES" back and raises, and
    // VelkorLog drops it there, so the log never stops its caller.
    bool Persistir(const TAcao& acao);

    bool IniciarTransacao();
    bool ConfirmarTransacao();
    bool CancelarTransacao();

    // The first data source: "SELECT * FROM VISACOES" ordered by
    // "CODIGOACAO DESC", listening for the event of its name.
    QAbstractItemModel* NovaOrigemDados(const QString& nome) override;
};

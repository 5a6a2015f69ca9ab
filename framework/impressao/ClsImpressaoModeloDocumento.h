#pragma once
// The base of the documents printed from a user's document model for the
// people of a module (students, staff): it owns the model and the typed
// observation, refuses a missing or empty model, logs "IMPRESSÃO DO MODELO
// DE DOCUMENTO <name>", and fills the model with what every such document
// shares (logos, letterhead, today's date, the observation) besides the
// values the subclass gives.
#include "ClsDocumentoImpresso.h"
#include "ClsModeloDocumento.h"
#include "NxqImpressaoUtils.h"

#include <memory>

class TImpressaoModeloDocumento : public TDocumentoImpresso {
public:
    TImpressaoModeloDocumento(std::unique_ptr<TModeloDocumento> modelo, const QString& observacoes);
    ~TImpressaoModeloDocumento() override;

protected:
    // Refuses a missing or empty model (DocumentoSemModeloException).
    void ValidarParametros() override;
    // The model text filled with `valores` (escaped) and `blocos` (the
    // program's own HTML), and the shared ones.
    QString Preencher(ImpressaoUtils::TValoresModelo valores, ImpressaoUtils::TValoresModelo blocos = {}) const;

private:
    std::unique_ptr<TModeloDocumento> m_modelo;
    QString m_observacoes;
};

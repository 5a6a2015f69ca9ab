#pragma once
// "Modelos de documentos": creates or changes one document model: its
// document name, the module it belongs to and its model text, which is
// imported from an HTML file and can be exported to one (in view mode too).
// Closes with OK after a successful save; the model takes what was typed and
// imported only then.
#include "UntUICadastro.h"

#include <memory>

class TLGModelosDocumentos;
class TModeloDocumento;

namespace Ui {
class TUICadastroModelosDocumentos;
}

class TUICadastroModelosDocumentos : public TUICadastro {
    Q_OBJECT
public:
    // The model (not owned; none: a new one the window creates and keeps).
    TUICadastroModelosDocumentos(TLGModelosDocumentos& logica, TModeloDocumento* modelo, EnAcao::Valores acao,
                                 QWidget* pai = nullptr);
    ~TUICadastroModelosDocumentos() override;

    TModeloDocumento& Modelo() const { return *m_modelo; }

    // The modules whose printed documents take models.
    static QStringList Modulos();

protected:
    void Inicializar() override;
    void EntidadeParaControles() override;
    QList<TPasso> PassosValidacao() override;
    void ControlesParaEntidade() override;
    bool Persistir() override;

private:
    void MostrarEstadoModelo();
    void EdtDocumentoEdited();
    void BtnImportarModeloClick();
    void BtnExportarModeloClick();
    // Another model of the module already has the typed name.
    bool NomeEmUso() const;

    std::unique_ptr<Ui::TUICadastroModelosDocumentos> m_ui;
    TLGModelosDocumentos& m_logica;
    std::unique_ptr<TModeloDocumento> m_novo;
    TModeloDocumento* m_modelo;
    // The model text as imported, kept here until the save.
    QString m_texto;
};

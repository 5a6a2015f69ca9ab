#pragma once
// "Modelos de documentos": creates or changes one document model: its
// document name, the module it belongs to and its model text, which is
// imported from an HTML file and can be exported to one. Closes with OK after
// a successful save.
#include "EnumAcao.h"

#include <QDialog>

#include <memory>

class TLGModelosDocumentos;
class TModeloDocumento;

namespace Ui {
class TUICadastroModelosDocumentos;
}

class TUICadastroModelosDocumentos : public QDialog {
    Q_OBJECT
public:
    // The model (not owned; none: a new one the window creates and keeps).
    TUICadastroModelosDocumentos(TLGModelosDocumentos& logica, TModeloDocumento* modelo, EnAcao::Valores acao,
                                 QWidget* pai = nullptr);
    ~TUICadastroModelosDocumentos() override;

    TModeloDocumento& Modelo() const { return *m_modelo; }

    // The modules whose printed documents take models.
    static QStringList Modulos();

private:
    void MostrarEstadoModelo();
    void BtnSalvarClick();
    void BtnImportarModeloClick();
    void BtnExportarModeloClick();
    void Informar(const QString& texto, QWidget* campo);

    std::unique_ptr<Ui::TUICadastroModelosDocumentos> m_ui;
    TLGModelosDocumentos& m_logica;
    std::unique_ptr<TModeloDocumento> m_novo;
    TModeloDocumento* m_modelo;
    EnAcao::Valores m_acao;
};

#pragma once
// What the output tests share: a program folder of their own (the export
// file and the stylesheets live there), the browser and the progress window
// replaced by recorders, and a fixture grid over a real table.
#include "ArquivosTeste.h"
#include "BancoTeste.h"
#include "ClsGradeSaida.h"
#include "DialogosTeste.h"
#include "DocumentosTeste.h"
#include "JanelasTeste.h"
#include "ProgressoTeste.h"
#include "UntDataAccess.h"

#include <QList>
#include <QStringList>
#include <QUrl>
#include <QWidget>

#include <memory>

class TesteImpressao : public TesteComBanco {
protected:
    void SetUp() override;
    void TearDown() override;

    // A file path in the test's own folder.
    QString Caminho(const QString& nome) const { return m_documentos->Caminho(nome); }
    // A letterhead of both sides with their logos on every page from now on.
    void TimbreComLogos() { m_documentos->TimbreComLogos(); }

    // The fixture grid: TABGRADETESTE's rows by code, over a real data source,
    // with its column templates (one hidden).
    TGradeSaida& Grade();
    static QList<TColunaSaida> ColunasGrade();

    TProgressoTeste m_progresso;
    QList<QUrl> m_abertos;

private:
    std::unique_ptr<TDocumentosTeste> m_documentos;
    std::unique_ptr<TDataAccess> m_dados;
    std::unique_ptr<TGradeSaida> m_grade;
};

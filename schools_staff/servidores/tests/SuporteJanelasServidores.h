#pragma once
// The staff windows under test: the staff logic with the module's own
// registration and link windows, the settings read from the test's database
// (states, municipalities, the establishment), a program folder for the
// printed documents with the documents opened recorded instead of shown,
// and helpers that drive the controls as a user would.
#include "PastaTeste.h"
#include "SuporteServidores.h"

#include <QString>
#include <QStringList>

#include <memory>

class QComboBox;
class TLGConfiguracoes;

class JanelasServidores : public TesteServidores {
protected:
    void SetUp() override;
    void TearDown() override;

    TLGConfiguracoes& Configuracoes() { return *m_config; }
    // The page printed last (temp/ExportFile.htm), as the browser reads it,
    // less the charset declaration put in front of a template (checked).
    QString PaginaImpressa() const;
    QStringList Abertos;  // the documents opened, in order

    std::unique_ptr<TPastaTeste> m_pasta;
    TLGConfiguracoes* m_config = nullptr;
};

namespace Servidores {
// The item with that text, chosen as a user chooses it (the box's
// "activated" handlers run).
void Escolher(QComboBox* caixa, const QString& texto);
// A staff member saved with its name and birth date ("dd/mm/yyyy") as the
// dialog would save it; its code. The initial password into `senha`.
qint64 IncluirNascido(const QString& nome, const QString& nascimento, QString* senha = nullptr);
}

#pragma once
// Shared pieces of the start-up and main-window tests: a program folder of
// the test's own, and a fixture that leaves nothing of the program behind.
#include "SuporteAcesso.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

class TLGPrincipal;
class TUIPrincipal;

// A program folder of the test's own: the installed files the settings need,
// and room for Configuracao.ini, temp/ and Dados/.
class PastaPrograma {
public:
    PastaPrograma();
    ~PastaPrograma();
    QString Caminho(const QString& relativo) const { return m_pasta.path() + "/" + relativo; }

private:
    QTemporaryDir m_pasta;
    QString m_original;
};

// Commits a statement in the database file, through a connection of its own.
void Executar(const QString& banco, const QString& sql);
void PreencherEstabelecimento(const QString& banco);
// The message texts and, in brackets, the dialogs shown, in order.
QStringList Textos();
TUIPrincipal* JanelaPrincipal();

class Inicio : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // A new database file, which the settings point at.
    QString NovoBanco();
    // A complete establishment and an administrator "ANA" who logs in.
    TLGPrincipal* IniciarComAdministrador(const QString& banco);

    std::unique_ptr<PastaPrograma> m_pasta;
};

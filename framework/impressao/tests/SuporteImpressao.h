#pragma once
// What the output tests share: a program folder of their own (the export
// file and the stylesheets live there), the browser and the progress window
// replaced by recorders, and a fixture grid over a real table.
#include "BancoTeste.h"
#include "ClsComandoSQL.h"
#include "ClsGradeSaida.h"
#include "IntProgresso.h"
#include "UntDataAccess.h"

#include <QList>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>
#include <QWidget>

#include <memory>

// Records what the outputs ask of the progress window; cancels as the user
// would when told to.
class TProgressoTeste : public IProgresso {
public:
    void Iniciar(int maximo, const QString& legenda, const QString& tarefa) override;
    void Incrementar(int passo) override;
    void Finalizar() override;

    int CancelarNoPasso = -1;  // the step (from 1) at which Cancelar is pressed
    int Passos = 0;
    int Maximo = 0;
    bool Aberto = false;
    int Finalizacoes = 0;
    QStringList Tarefas;
    QString Legenda;
};

// The named child of the window, failing the test when it is missing.
template <class T>
T* Controle(QWidget* janela, const char* nome)
{
    T* controle = janela ? janela->findChild<T*>(QLatin1String(nome)) : nullptr;
    EXPECT_NE(controle, nullptr) << nome;
    return controle;
}

// Types the text key by key, as the keyboard would (accented letters too).
void Digitar(QWidget* campo, const QString& texto);

class TesteImpressao : public TesteComBanco {
protected:
    void SetUp() override;
    void TearDown() override;

    // A file path in the test's own folder.
    QString Caminho(const QString& nome) const;
    static QByteArray Ler(const QString& caminho);
    static void Gravar(const QString& caminho, const QByteArray& conteudo);
    // The texts of the message boxes since the last clear (line breaks as \n).
    static QStringList Mensagens();
    // Runs a statement in a committed unit.
    static void Executar(const QString& sql, const TParametros& parametros = {});
    // The first column of the first row.
    static QVariant Consultar(const QString& sql, const TParametros& parametros = {});

    // The fixture grid: TABGRADETESTE's rows by code, over a real data source,
    // with its column templates (one hidden).
    TGradeSaida& Grade();
    static QList<TColunaSaida> ColunasGrade();

    TProgressoTeste m_progresso;
    QList<QUrl> m_abertos;

private:
    QTemporaryDir m_pasta;
    QString m_pastaAnterior;
    std::unique_ptr<TDataAccess> m_dados;
    std::unique_ptr<TGradeSaida> m_grade;
};

#pragma once
// What the library tests share: a database of their own with the library
// logic registered as the program registers it, a loan period of 7 days,
// borrower searches answered in advance, rows written as another part of the
// program (or another workstation) would leave them, and what the message
// boxes said.
#include "IntLocatarios.h"
#include "PastaTeste.h"
#include "SuporteAcesso.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <map>

// The borrower searches of the tests: each search answers the next queued
// borrower (none: cancelled); the readings answer from the known borrowers.
class TLocatariosTeste : public ILocatariosLivros {
public:
    std::optional<TLocatario> LocalizarAluno(QWidget*) override { return Proximo(m_alunosEscolhidos); }
    std::optional<TLocatario> LocalizarServidor(QWidget*) override { return Proximo(m_servidoresEscolhidos); }
    std::optional<TLocatario> RecuperarAluno(qint64 codigo) override { return Ler(m_alunos, codigo); }
    std::optional<TLocatario> RecuperarServidor(qint64 codigo) override { return Ler(m_servidores, codigo); }

    QList<std::optional<TLocatario>> m_alunosEscolhidos;
    QList<std::optional<TLocatario>> m_servidoresEscolhidos;
    std::map<qint64, QString> m_alunos;
    std::map<qint64, QString> m_servidores;

private:
    static std::optional<TLocatario> Proximo(QList<std::optional<TLocatario>>& fila)
    {
        return fila.isEmpty() ? std::nullopt : fila.takeFirst();
    }
    static std::optional<TLocatario> Ler(const std::map<qint64, QString>& nomes, qint64 codigo)
    {
        const auto achado = nomes.find(codigo);
        if (achado == nomes.end())
            return std::nullopt;
        return TLocatario{codigo, achado->second};
    }
};

class TesteLivros : public TesteComBanco {
protected:
    void SetUp() override;
    void TearDown() override;
    TLocatariosTeste* m_locatarios = nullptr;  // owned by the library's borrower slot
    std::unique_ptr<TPastaTeste> m_pasta;
};

namespace Livros {
QString Emprestado(int livro);
// A book as another part of the program would leave it; its code.
int IncluirLivro(const QString& identificacao, const QString& titulo = QStringLiteral("DOM CASMURRO"));
// An open loan written directly (a loan made days ago); its key.
int IncluirEmprestimo(int livro, qint64 aluno, const QDate& data, const QDate& prevista);
// The lines of the action log that contain the text.
QStringList Log(const QString& contendo);
inline QString Data(const QDate& data)
{
    return data.toString(QStringLiteral("dd/MM/yyyy"));
}
}

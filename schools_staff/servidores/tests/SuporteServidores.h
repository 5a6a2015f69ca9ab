#pragma once
// Shared pieces of the staff tests: a database with the staff logic, the
// class tables the staff logic reads (made here where the build lacks the
// class module; the library tests, which load staff, make them through
// here too) and small builders of schools, posts and staff members.
#include "SuporteAcesso.h"
#include "UntLGServidores.h"

#include <QStringList>

class TesteServidores : public TesteAcesso {
protected:
    void SetUp() override;
    void TearDown() override;
    TLGServidores& Logica() { return *m_logica; }
    TLGServidores* m_logica = nullptr;
};

namespace Servidores {
// The class module's link tables, with the columns the staff logic reads.
void CriarTabelasTurmas();
int IncluirEscola(const QString& nome);
int CodigoCargo(const QString& cargo);
// A staff member saved as an inclusion; its code.
qint64 Incluir(const QString& nome, QString* senha = nullptr);
// A link of the staff member to the school with the teacher role (pending
// action Inclusão), appended to its list.
TVinculoServidorEscola* NovoVinculo(TServidor& servidor, int codigoEscola, EnFuncaoProfessor::Valores funcao,
                                    const QString& cargo = QStringLiteral("PROFESSOR"));
// Logs in with a profile that holds these actions of the staff module.
void Logar(const QStringList& acoes);
}

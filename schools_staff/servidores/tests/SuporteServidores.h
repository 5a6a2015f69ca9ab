#pragma once
// Shared pieces of the staff tests: a database with the staff logic, the
// class tables the staff logic reads (made here while the class module's
// own are not in the schema yet), statements on the test's connection and
// small builders of schools, posts and staff members.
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
// Runs a statement on the test's connection; committed when no unit of work
// is open. Its first output value, if any.
QVariant Executar(const QString& sql, const TParametros& parametros = {});
QVariant Valor(const QString& sql, const TParametros& parametros = {});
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

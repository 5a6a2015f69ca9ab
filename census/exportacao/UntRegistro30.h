#pragma once
// Record 30: one person of the school, a staff member or a student, in the
// same 63 columns: identification, documents, disabilities, address and,
// for staff, schooling. The staff member's critics go under "Servidores",
// the student's under "Alunos", each with the person's own code. The
// builders write the cleaned names (trimmed, single blanks) back into the
// person.
#include "ClsRegistro.h"

#include <QStringList>

class IConsultasPessoasCenso;
class TAluno;
class TAlunoEscolaCenso;
class TListaCriticas;
class TServidor;

class TRegistro30Professor : public TRegistro {
public:
    TRegistro30Professor();
    // gestor: the school's manager (older minimum age, e-mail required).
    TRegistro30Professor* Preencher(qint64 codigoEscolaInep, TServidor& servidor, IConsultasPessoasCenso& consultas,
                                    TListaCriticas& criticas, bool gestor);
};

class TRegistro30Aluno : public TRegistro {
public:
    TRegistro30Aluno();
    // alunoEscola: the student's classes in the school (may be null).
    TRegistro30Aluno* Preencher(qint64 codigoEscolaInep, TAluno& aluno, IConsultasPessoasCenso& consultas,
                                TListaCriticas& criticas, const TAlunoEscolaCenso* alunoEscola);
};

namespace Registro30 {
// The census column names of the item codes: deficiencies (1-10),
// assessment resources (1-12), post-graduation (1-4), other courses (1-17).
// A code outside its table has an empty name.
QString NomeDeficiencia(int codigo);
QString NomeRecurso(int codigo);
QString NomePosGraduacao(int codigo);
QString NomeOutroCurso(int codigo);
const QStringList& Deficiencias();
const QStringList& Recursos();
const QStringList& PosGraduacoes();
const QStringList& OutrosCursos();
// "Valor do campo inválido. O nome deve possuir mais de uma palavra ..."
QString NomeInvalido();
}

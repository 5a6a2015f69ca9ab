#pragma once
// Record 60: one student's enrolment in one exported class of the school
// (kind as EnTipoTurma): the multi-stage class, the AEE services, schooling
// elsewhere and school transport. Critics go under "Alunos" with the
// student's code; those of the multi-stage class name the class as well.
#include "ClsRegistro.h"
#include "EnumTipoMediacao.h"

#include <QStringList>

class IConsultasPessoasCenso;
class TAluno;
class TEscola;
class TListaCriticas;

class TRegistro60 : public TRegistro {
public:
    TRegistro60();
    TRegistro60* Preencher(const TAluno& aluno, int codigoTurma, IConsultasPessoasCenso& consultas,
                           TListaCriticas& criticas, const TEscola& escola, EnTipoMediacao::Valores mediacao,
                           int tipoTurma);

    // The census column names of the AEE service (1-11) and transport
    // (1-10) codes.
    static const QStringList& TiposAEE();
    static const QStringList& TiposTransporte();
    // The census stages a multi-stage class code allows; empty when the
    // code is not one that asks the student's stage.
    static QList<int> EtapasTurmaMulti(int codigoSerieEtapaMulti);
};

#pragma once
// Record 20: one class of a school. The three kinds of class write the same
// 56 columns; the kind decides which carry values. Identification, schedule,
// place and disciplines are criticised under the class's module and code,
// the modality and stage of a regular class under the school's.
#include "ClsRegistro.h"

class IConsultasCenso;
class TEscola;
class TListaCriticas;
class TTurmaAEE;
class TTurmaComplementar;
class TTurmaRegular;

class TRegistro20Regular : public TRegistro {
public:
    TRegistro20Regular();
    TRegistro20Regular* Preencher(const TTurmaRegular& turma, const TEscola& escola, IConsultasCenso& consultas,
                                  TListaCriticas& criticas);
};

class TRegistro20AEE : public TRegistro {
public:
    TRegistro20AEE();
    TRegistro20AEE* Preencher(const TTurmaAEE& turma, const TEscola& escola, IConsultasCenso& consultas,
                              TListaCriticas& criticas);
};

class TRegistro20Complementar : public TRegistro {
public:
    TRegistro20Complementar();
    TRegistro20Complementar* Preencher(TTurmaComplementar& turma, const TEscola& escola, IConsultasCenso& consultas,
                                       TListaCriticas& criticas);
};

namespace Registro20 {
// The code a class goes by in the file ("CODIGO TURMA ENTIDADE" of its
// record 20 and of the records 50 and 60 that name it; tipoTurma as
// EnTipoTurma). Regular, AEE and complementary classes are numbered by
// tables of their own, so their bare numbers meet: a school's regular
// class 1 and its AEE class 1 would be one class to the census and to an
// import of the file. A regular class keeps its bare number (the import
// finds its minutes by it); the others carry their kind before it.
QString CodigoNoArquivo(int tipoTurma, int codigoTurma);
// The critic of a class whose differentiated place the school's operating
// places do not allow (tipoTurma as EnTipoTurma).
void CriticarLocalDiferenciado(int codigoTurma, int localDiferenciado, TListaCriticas& criticas, int tipoTurma);
// The place fits the school's operating places.
bool LocalDiferenciadoValido(int localDiferenciado, const TEscola& escola);
}

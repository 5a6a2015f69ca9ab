#pragma once
// What the class, person and link builders ask of the export they belong
// to: lookups in the database and the checks several of them share. The
// initial census builder answers them; a database error reaches the caller
// (the export shows it), only a missing row is an answer.
#include "UntItensCenso.h"

#include <QList>

#include <optional>

class TEscola;
class TListaCriticas;

class IConsultasCenso {
public:
    virtual ~IConsultasCenso() = default;
    // TABCURSO.CODIGOMODALIDADE of the course of the class's series; 0 for none.
    virtual int ModalidadeTurma(int codigoTurma) = 0;
    // TABCURSO.CODIGOCURSOPROFISSIONAL of the class's course; 0 for none.
    virtual int CursoProfissionalTurma(int codigoTurma) = 0;
    // CODIGOSERIEETAPACENSO of the series stage; 0 for none.
    virtual int EtapaCenso(int codigoSerieEtapa) = 0;
    // One item per discipline area, in area order, telling whether the
    // class (and, above 0, the staff member) teaches a discipline of it;
    // none when the area table is empty.
    virtual std::optional<QList<TItemAreaDisciplinaCenso>> ListarAreasDisciplinas(int codigoTurma,
                                                                                   qint64 codigoServidor) = 0;
    // The teacher-role checks of one class of the school (tipoTurma as
    // EnTipoTurma); their critics are added to the list.
    virtual void ValidarFuncoesProfessores(const TEscola& escola, int codigoTurma, TListaCriticas& criticas,
                                           int tipoTurma) = 0;
};

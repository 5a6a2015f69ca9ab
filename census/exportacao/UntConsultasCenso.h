#pragma once
// What the class, person and link builders ask of the export they belong
// to: lookups in the database and the checks several of them share. The
// initial census builder answers them; a database error reaches the caller
// (the export shows it), only a missing row is an answer.
#include "ClsBaseData.h"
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

// What the person and link builders (records 30 to 60) ask besides: the
// census dates and the student and address lookups.
class IConsultasPessoasCenso : public IConsultasCenso {
public:
    // The initial census's base year and reference date (settings).
    virtual int AnoBaseCenso() = 0;
    virtual TData DataReferenciaCenso() = 0;
    // CODIGOSERIEETAPA of the series of the student's current class, and
    // CODIGOSERIEETAPAMULTI of that class; 0 for none.
    virtual int SerieEtapaAluno(qint64 codigoAluno) = 0;
    virtual int SerieEtapaMultiAluno(qint64 codigoAluno) = 0;
    // The message when the age on the reference date does not fit the
    // stage; empty when it fits.
    virtual QString CriticaIdadeSerie(TData nascimento, int codigoSerieEtapa) = 0;
    // Another student (not this one) holds the certificate number.
    virtual bool CertidaoUtilizadaOutroAluno(const QString& numero, qint64 codigoAluno) = 0;
    // The CEP lies in the municipality's range (an empty CEP passes).
    virtual bool CEPValidoMunicipio(int codigoMunicipio, const QString& cep) = 0;
};

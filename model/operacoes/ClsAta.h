#pragma once
// TAta: the minutes of final results of a class (a row of TABATA), with its
// three signers, discipline columns, student rows and the calendar of its
// school year, all owned and freed with it. A new record is of type
// "PRINCIPAL" and has empty signers, lists and calendar.
#include "ClsAlunoAta.h"
#include "ClsBaseEntidade.h"
#include "ClsCalendario.h"
#include "ClsListaAlunoAta.h"
#include "ClsListaDisciplinaAta.h"
#include "ClsResponsavelDocumento.h"
#include "EnumSituacaoTurma.h"
#include "EnumTipoAta.h"
#include "EnumTipoMulti.h"
#include "EnumTiposEnumerados.h"
#include "EnumTurno.h"

#include <QString>
#include <memory>

class TAta : public TEntidade {
    VELKOR_CAMPO(int, Codigo)  // 0 until stored
    VELKOR_CAMPO(int, CodigoTurma)
    VELKOR_CAMPO(int, CodigoEscola)
    VELKOR_CAMPO(int, CodigoCurso)
    VELKOR_CAMPO(int, CodigoSerie)
    VELKOR_CAMPO(int, CodigoCalendario)
public:
    EnTipoAta::Valores Tipo() const { return m_tipo; }
    void SetTipo(EnTipoAta::Valores tipo) { m_tipo = tipo; }

private:
    EnTipoAta::Valores m_tipo = EnTipoAta::AtaPrincipal;
    VELKOR_CAMPO(QString, NomeEscola)
    VELKOR_CAMPO(QString, NomeCurso)
    VELKOR_CAMPO(QString, NomeSerie)
    VELKOR_CAMPO(QString, NomeTurma)
    VELKOR_CAMPO(int, OrdemSerie)
    // A module other than 0 ("I") selects the layouts of the later years.
    VELKOR_CAMPO(TiposEnumerados::Modulo, Modulo)
    VELKOR_CAMPO(QString, EntidadeMantenedora)
    VELKOR_CAMPO(QString, AtoAprovacaoEscola)
    VELKOR_CAMPO(TData, DataAprovacaoEscola)
    VELKOR_CAMPO(EnSituacaoTurma::Valores, Situacao)
    VELKOR_CAMPO(QString, CodigoTurmaInep)
    VELKOR_CAMPO(QString, TotalCargaHoraria)
    VELKOR_CAMPO(EnTurno::Valores, Turno)
public:
    TAta();
    ~TAta() override;

    TResponsavelDocumento* ResponsavelAta() const { return m_responsavelAta.get(); }
    TResponsavelDocumento* ResponsavelEscola() const { return m_responsavelEscola.get(); }
    TResponsavelDocumento* SegundoResponsavelAta() const { return m_segundoResponsavelAta.get(); }

private:
    VELKOR_CAMPO(QString, Observacao)
    VELKOR_CAMPO(QString, ObservacaoNoa)
public:
    TListaDisciplinaAta* Disciplinas() const { return m_disciplinas.get(); }
    TListaAlunoAta* Alunos() const { return m_alunos.get(); }
    // Never null.
    TCalendario* Calendario() const { return m_calendario.get(); }
    // The minutes logic hands over the calendar it loaded; null leaves an
    // empty calendar.
    void SetCalendario(std::unique_ptr<TCalendario> calendario);

private:
    VELKOR_CAMPO(int, CodigoTurmaCenso)
    VELKOR_CAMPO(EnTipoMulti::Valores, TipoMulti)
    VELKOR_CAMPO(int, CodigoSerieEtapa)
    VELKOR_CAMPO(int, CodigoTurmaMulti)
public:
    // The calendar's figures.
    QString AnoLetivo() const { return m_calendario->AnoLetivo(); }
    int DiasLetivos() const { return m_calendario->Dias(); }
    int CasasDecimaisNota() const { return m_calendario->CasasDecimaisNota(); }
    int Peso() const { return m_calendario->Peso(); }

    // Copies every field; the signers' texts into this record's own signers;
    // copies of the other's columns and rows (with their cells); and its
    // calendar (TCalendario::Atribuir). Nothing for null or for itself.
    void Atribuir(const TAta* outro);

private:
    std::unique_ptr<TResponsavelDocumento> m_responsavelAta;
    std::unique_ptr<TResponsavelDocumento> m_responsavelEscola;
    std::unique_ptr<TResponsavelDocumento> m_segundoResponsavelAta;
    std::unique_ptr<TListaDisciplinaAta> m_disciplinas;
    std::unique_ptr<TListaAlunoAta> m_alunos;
    std::unique_ptr<TCalendario> m_calendario;
};

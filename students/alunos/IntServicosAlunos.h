#pragma once
// What the student logic asks of other modules' logic objects, each through
// one narrow interface installed by the module that owns it (its tests
// install recording fakes). Nothing installed: the operation reports that
// the service is missing and the enrolment step fails.
#include "ClsTurmaAEE.h"
#include "ClsTurmaComplementar.h"
#include "ClsTurmaRegular.h"
#include "EnumResultado.h"

#include <QList>
#include <QString>

#include <memory>

class TAluno;
class TListaAlunosMatricula;
class TModeloDocumento;

// The school records: the entry of the year an enrolment writes for a
// course that keeps school records, and the one a class's closing writes.
class IHistoricosAlunos {
public:
    virtual ~IHistoricosAlunos() = default;
    // Writes the series entry of the student's school record for the class
    // (school, series, course) with the result; false after the failure was
    // reported to the user.
    virtual bool GerarSerieHistorico(const TAluno& aluno, int codigoEscola, int codigoSerie, qint64 codigoTurma,
                                     int codigoCurso, EnResultado::Valores resultado,
                                     const QString& complementoMensagem) = 0;
    // The entry the database builds for the student of a class being
    // closed, with the class's year settings; false when it could not.
    virtual bool GeraHistoricoAlunoBanco(qint64 codigoAluno, int codigoTurma) = 0;
};

// The final minutes: the student's row in the minutes of a class.
class IAtasAlunos {
public:
    virtual ~IAtasAlunos() = default;
    // The code of the class's minutes, 0 when it has none.
    virtual int RecuperarCodigoAtaTurma(qint64 codigoTurma) = 0;
    // The student's main row in the minutes, 0 when none.
    virtual int RecuperarCodigoAlunoAta(qint64 codigoAluno, int codigoAta) = 0;
    virtual bool ExcluirAlunoAta(int codigoAlunoAta) = 0;
};

// The registration window of a student: edits the student it is given
// (loaded by the logic, owned by the caller) and answers whether the user
// confirmed.
class ICadastroAluno {
public:
    virtual ~ICadastroAluno() = default;
    virtual bool Executar(TAluno& aluno, int acao) = 0;
};

// The class finders of the class logic: each shows the class search dialog
// with the caption given and answers the chosen class (the caller's), or
// null when the user cancels.
class ITurmasAlunos {
public:
    virtual ~ITurmasAlunos() = default;
    virtual std::unique_ptr<TTurmaRegular> LocalizarTurmaRegularFiltrada(int codigoSerie, qint64 codigoTurma,
                                                                         bool somenteCursosRegulares,
                                                                         bool somenteAbertas, const QString& titulo) = 0;
    virtual std::unique_ptr<TTurmaRegular> LocalizarTurmaRegularMovimento(int codigoEscola, int codigoSerie,
                                                                          EnResultado::Valores resultado,
                                                                          qint64 codigoTurma, const QString& titulo) = 0;
    virtual std::unique_ptr<TTurmaAEE> LocalizarTurmaAEE(const QString& titulo) = 0;
    virtual std::unique_ptr<TTurmaComplementar> LocalizarTurmaComplementar(const QString& titulo) = 0;
};

// The batch windows of enrolment (class kind 1 regular, 2 complementary
// activity, 3 AEE) and of pre-enrolment, built by a later module: each takes
// the candidates and answers whether the user closed it with OK.
class IJanelasMatricula {
public:
    virtual ~IJanelasMatricula() = default;
    virtual bool Matricular(int tipoTurma, std::unique_ptr<TListaAlunosMatricula> candidatos) = 0;
    virtual bool PreMatricular(std::unique_ptr<TListaAlunosMatricula> candidatos) = 0;
};

// The student documents the reports module prints: report cards, enrolment
// forms and documents made from the user's models, each of the students
// given by code (in the order given).
class IDocumentosAlunos {
public:
    virtual ~IDocumentosAlunos() = default;
    virtual void ImprimirBoletins(const QList<qint64>& codigos) = 0;
    virtual void ImprimirFichasMatricula(const QList<qint64>& codigos) = 0;
    virtual void ImprimirDocumento(const TModeloDocumento& modelo, const QList<qint64>& codigos) = 0;
};

// A student's grade entry (the grade windows, built by a later module and
// installed when it registers): true when the user saved.
class ILancamentoNotasAluno {
public:
    virtual ~ILancamentoNotasAluno() = default;
    virtual bool LancarNotasAluno(TAluno& aluno) = 0;
};

namespace LancamentoNotasAluno {
// The installed entry, or null (the dialog then offers no grade entry).
ILancamentoNotasAluno* Atual();
// Installs one (not owned); null removes it.
void Definir(ILancamentoNotasAluno* lancamento);
}

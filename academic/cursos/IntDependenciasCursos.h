#pragma once
// What the course logic asks of its neighbours: the series logic (series of
// a course, the series dialog, the census stages of a course's series), the
// calendar logic (the calendar search and loading) and the year closing.
// Each is a narrow interface, so the course logic works and is tested before
// and apart from those modules; the program installs the real ones
// (UntDependenciasCursos.cpp).
#include "ClsCalendario.h"
#include "ClsCurso.h"
#include "ClsSerie.h"
#include "EnumAcao.h"

#include <QStringList>

#include <functional>
#include <memory>

class QWidget;

class ISeriesCurso {
public:
    virtual ~ISeriesCurso() = default;
    // The series dialog for the course; on a confirmed inclusion the new
    // series is appended to the course's ListaSeries. True on OK.
    virtual bool AbrirSerie(EnAcao::Valores acao, TSerie* serie, TCurso& curso, QWidget* pai) = 0;
    // A loaded series (its periods and disciplines) that the caller owns;
    // null when there is none.
    virtual std::unique_ptr<TSerie> RecuperarSerie(int codigo, TCurso* curso) = 0;
    // Deletes the series; false when refused (the refusal is shown there).
    virtual bool ExcluirSerie(int codigo) = 0;
    // The census series-stage texts offered for a course of that stage and
    // modality: their number bounds the series of teaching levels 2 and 3.
    virtual QStringList ListarSeriesEtapa(int codigoEtapa, int codigoModalidade) = 0;
};

class ICalendariosCurso {
public:
    virtual ~ICalendariosCurso() = default;
    // The calendar chosen in the search over all calendars, fully loaded and
    // the caller's; null when cancelled.
    virtual std::unique_ptr<TCalendario> LocalizarCalendario(QWidget* pai) = 0;
    // The calendar with its events and event types; an empty one for a code
    // of 0 or less.
    virtual std::unique_ptr<TCalendario> RecuperarCalendario(int codigo) = 0;
};

class IFinalizacaoCurso {
public:
    virtual ~IFinalizacaoCurso() = default;
    // Runs the year closing of the course (its own dialog and transaction);
    // the course stays the caller's.
    virtual void FinalizarCurso(TCurso& curso) = 0;
};

// The logic objects the course logic depends on, as the program builds them.
// Each held part creates its module's single instance when none exists and
// frees it again only then.
struct TDependenciasCursos {
    std::unique_ptr<ISeriesCurso> Series;
    std::unique_ptr<ICalendariosCurso> Calendarios;
    std::unique_ptr<IFinalizacaoCurso> Finalizacao;
};

namespace DependenciasCursos {
// The program's neighbours (absent parts stay null until their module is
// built: the course logic then goes without them).
TDependenciasCursos Criar();
// The year closing is a later module: it installs how its part is made when
// it registers itself; until then Criar leaves the part null.
void DefinirFinalizacao(std::function<std::unique_ptr<IFinalizacaoCurso>()> fabrica);
}

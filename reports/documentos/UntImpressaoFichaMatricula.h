#pragma once
// The enrolment form of one student or of a list: one form per student, made
// of the numbered sections the installation switches on (Custom.config),
// each ending with the signature block; a student after another starts on a
// new sheet. Most sections print the student's registered data, the others
// are grids and questions to fill in by hand. Written to the export file,
// opened in the browser and logged; a failure is shown as an unexpected
// error and nothing is opened or logged.
#include "ClsValoresCustomConfig.h"

#include <QString>

#include <array>
#include <functional>
#include <memory>

class TAluno;
class TEscola;
class TListaAlunos;

namespace FichaMatriculaImpressa {

using TSessoes = std::array<TSessaoFicha, kQuantidadeSessoesFicha>;

struct TFontes {
    // The school of the student's class link, without its lists; null when none.
    std::function<std::unique_ptr<TEscola>(int codigo)> Escola;
    // The name of the regional body of a school.
    std::function<QString(const TEscola& escola)> OrgaoRegional;
};

// The whole page for the students, in list order.
QString Pagina(const TListaAlunos& alunos, const TSessoes& sessoes, const TFontes& fontes);

// Writes, opens and logs the forms; codigoAluno > 0 names the one student
// printed (the log says which), otherwise the list's.
void Imprimir(qint64 codigoAluno, const TListaAlunos& alunos, const TSessoes& sessoes, const TFontes& fontes);

}  // namespace FichaMatriculaImpressa

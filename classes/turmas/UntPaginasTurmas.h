#pragma once
// The pieces every class dialog (regular, AEE, complementary) shows alike:
// the time boxes, the notes field, the teachers' and professionals' lists,
// the lessons-given list with its workload, and the lessons a restore
// spreads over the periods. Each works on the controls and lists it is
// given; the dialogs keep what differs.
#include <QString>

class QComboBox;
class QPlainTextEdit;
class QTreeWidget;
class TListaAulasDadas;
class TListaDisciplina;
class TListaDisciplinasProfessores;
class TListaPeriodosLetivos;
class TListaVinculosProfessorTurma;
class TSerie;

namespace PaginasTurmas {

// An empty item, then "00" to "23" in the hour boxes and "00" to "55" in
// steps of 5 in the minute boxes; nothing chosen.
void PreencherHorarios(QComboBox* horaInicial, QComboBox* minutoInicial, QComboBox* horaFinal, QComboBox* minutoFinal);
// Capitals, no apostrophe, at most 1000 characters, as it is typed.
void LimitarObservacao(QPlainTextEdit* memo);

void ListarDocentes(QTreeWidget* lista, TListaDisciplinasProfessores& vinculos);
void ListarOutrosProfissionais(QTreeWidget* lista, const TListaVinculosProfessorTurma& profissionais);

// "por dias letivos" for a series of module "I", "por carga horária" otherwise.
QString TituloAulasDadas(const TSerie* serie);
// The lessons list: a hidden code column, the disciplines, one column per
// normal period (when there are periods and links) and the total. A class
// not saved yet lists no row. Answers the sum of the links' lessons.
int ListarAulasDadas(QTreeWidget* lista, bool salva, TListaDisciplinasProfessores& vinculos,
                     const TListaAulasDadas& aulas, const TListaPeriodosLetivos* periodos);
// The discipline's lessons of the normal periods become 0, pending alteration.
void ZerarAulasDisciplina(TListaAulasDadas& aulas, int codigoDisciplina, const TListaPeriodosLetivos* periodos);
// The lessons of the marked disciplines in the marked periods: the school
// days of each period for a series of module "I", otherwise each
// discipline's workload spread over the class's `normais` periods (the last
// marked one taking what is left). Entries missing are added; each link
// takes the sum of its discipline.
void RestaurarAulas(const TSerie& serie, const TListaPeriodosLetivos* marcados, const TListaDisciplina* disciplinas,
                    int normais, int codigoTurma, TListaAulasDadas& aulas, TListaDisciplinasProfessores& vinculos);

}  // namespace PaginasTurmas

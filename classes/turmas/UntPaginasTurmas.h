#pragma once
// The pieces every class dialog (regular, AEE, complementary) shows alike:
// the time boxes, the notes field, the teachers' and professionals' lists,
// the lessons-given list with its workload, and the lessons a restore
// spreads over the periods. Each works on the controls and lists it is
// given; the dialogs keep what differs.
#include <QString>

#include <functional>
#include <initializer_list>

class QComboBox;
class QKeyEvent;
class QPushButton;
class TDisciplinaProfessor;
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
// What the workload beside the lessons list counts: lessons, which a series
// of module "I" reaches from its school days times its lessons per day.
QString UnidadeCargaHoraria(const TSerie* serie);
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

// Removing the teacher of a link: refused with its warning for a joint-diary
// discipline, otherwise asked; true when the user confirmed.
bool ConfirmarRemocaoProfessor(const TDisciplinaProfessor& vinculo);
// Saves the lessons given, then each link with the sum of its discipline's
// lessons; the first failure shows the error box and answers false.
bool SalvarAulasEVinculos(const TListaAulasDadas& aulas, TListaDisciplinasProfessores& vinculos,
                          const std::function<bool()>& salvarAulas,
                          const std::function<bool(const TDisciplinaProfessor&)>& salvarVinculo);

// A shortcut of a dialog: the key (with Ctrl or not) clicks the button while
// the page it belongs to is shown.
struct TAtalho {
    bool Pagina;
    bool Ctrl;
    int Tecla;
    QPushButton* Botao;
};
// Clicks the button of the first shortcut the key matches when that button
// is enabled and visible; true when it clicked (the key is then used up).
bool ExecutarAtalho(const QKeyEvent* evento, std::initializer_list<TAtalho> atalhos);

}  // namespace PaginasTurmas

#pragma once
// What the enrolment, pre-enrolment and relocation windows share: the
// check-box list of students with its pop-up (all, none, invert), the state
// icons of its rows, the date typed in a mask, the vacancy question and the
// action-log lines of a batch (the codes in lines of at most 20, the plural
// text for a line of several codes, the singular one for a last line of one).
#include "ClsBaseData.h"

#include <QList>
#include <QString>
#include <QStringList>

class QLineEdit;
class QMenu;
class QTreeWidget;
class QTreeWidgetItem;

namespace ListaCandidatos {

// The pop-up "PmSelecionar" of the list with "Selecionar todos" (PmiTodos),
// "Limpar seleção" (PmiNenhum) and "Inverter seleção" (PmiInverter); the
// caller may add items above them.
QMenu* InstalarPopup(QTreeWidget* lista);
// 0 checks every row, 1 unchecks every row, 2 inverts each row.
void Marcar(QTreeWidget* lista, int modo);
// A checkable row with the texts of its columns, unchecked.
QTreeWidgetItem* NovaLinha(QTreeWidget* lista, const QStringList& colunas, qint64 codigo);
qint64 Codigo(const QTreeWidgetItem* linha);
// Every column as wide as its title and its longest text.
void AjustarColunas(QTreeWidget* lista);
// The edit as wide as the text it shows before a class is chosen.
void AjustarLargura(QLineEdit* campo);
QList<QTreeWidgetItem*> Marcadas(const QTreeWidget* lista);

// The state icon of a row: -1 none, 0 the error mark, 1 the warning mark.
void SetIcone(QTreeWidgetItem* linha, int icone);
int Icone(const QTreeWidgetItem* linha);
// The picture of an icon, for the legends.
QPixmap Imagem(int icone);

// The date of a "dd/mm/yyyy" mask: blank, or not a valid date.
bool DataEmBranco(const QLineEdit* campo);
TData Data(const QLineEdit* campo);

// "A quantidade de alunos selecionados: ..." or, for one student, "A
// quantidade de vagas ... já foi atingida."; both end asking to continue.
QString PerguntaVagas(int marcados, int vagas, bool varios);

// The log lines of the batch, each ending with `final`; nothing for an
// empty list.
void RegistrarCodigos(const QStringList& codigos, const QString& plural, const QString& singular,
                      const QString& final = QString());

}  // namespace ListaCandidatos

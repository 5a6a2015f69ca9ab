#pragma once
// What a linked course asks of the school's census stages, said the same way
// by the course-link dialog and by the school's save: a course of a stage
// (ENSINO FUNDAMENTAL DE 9 ANOS) stands for several census stages (its years,
// MULTI, ...), and one of them ticked is enough.
#include <QString>
#include <QStringList>

#include <vector>

class TEtapaEscola;
class TListaEtapasEscola;

namespace EtapasDoCurso {

// The school's census stages of the course's modality and stage, in order.
std::vector<const TEtapaEscola*> Da(const TListaEtapasEscola& etapas, int codigoModalidade, int codigoEtapa);

// "a", "a ou b", "a, b ou c" (or "e"), each in single quotes.
QString Enumerar(const QStringList& itens, const QString& conjuncao);

// "O curso 'X' precisa da etapa 'A' da modalidade 'M' marcada na escola", or
// "... de ao menos uma das etapas 'A', 'B' ou 'C' ..." for several; `vinculado`
// says the course is already linked to the school.
QString Necessidade(const QString& curso, const std::vector<const TEtapaEscola*>& etapas, bool vinculado);

// Where the stages are ticked in the school window.
QString Pagina();

}  // namespace EtapasDoCurso

#pragma once
// The reading of each element family of a class-diary file into the diary
// entities: teacher, school, course with its calendar, and the diaries with
// their series, class, disciplines, students and periods (with concepts).
// A missing element gives no object, a missing list an empty one, a missing
// or malformed value its default (empty text, 0, no date).
#include "ClsDocumentoDiario.h"

struct _xmlNode;

namespace ElementosDiario {
// Fills the document from the root element DIARIOELETRONICO.
void LerDocumento(_xmlNode* raiz, TDocumentoDiario& documento);
}

#pragma once
// The refusals of printed documents: a document model with no model text
// (schools and staff, school records and reports print from models).
#include "UntExcecoes.h"

VELKOR_EXCECAO(DocumentoSemModeloException)

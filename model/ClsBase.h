#pragma once
// The conventions base of the domain model, in one include:
//  - ClsBaseEntidade.h   TEntidade and VELKOR_CAMPO: fields, presets, Atribuir
//  - ClsBaseLista.h      TListaBase: owning and non-owning lists, lookups, filters
//  - ClsBaseEnumeracao.h enumeration helpers as data tables; TConjunto sets
//  - ClsBaseData.h       TData, the date where 0 means no date
//  - EnumAcao.h          EnAcao and EnAcoes, the pending action of an entity
#include "ClsBaseData.h"
#include "ClsBaseEntidade.h"
#include "ClsBaseEnumeracao.h"
#include "ClsBaseLista.h"
#include "EnumAcao.h"

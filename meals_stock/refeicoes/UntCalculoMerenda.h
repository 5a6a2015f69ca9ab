#pragma once
// The meal calculation: how much of each product of a programme a number of
// students needs over a number of weeks, and the dialog in which the days and
// meals of one product are changed for one calculation only. Nothing of it
// is stored.
#include "ClsCalculoMerenda.h"

class QWidget;

namespace CalculoMerenda {

// The quantity of the product, in its unit: days a week x weeks x meals a
// day x students x per-capita, when all five are above 0; 0 otherwise. The
// four counts hold up to eight digits each: their product is taken in
// extended floating point, so it never wraps as a 32- or 64-bit integer would.
double Total(int dias, int semanas, int refeicoes, int alunos, double percapita);
double Total(const TProgramaPercapita& link, int alunos, int semanas);
// Every link's Total for the students and weeks.
void CalcularTotais(TListaProgramasPercapita& links, int alunos, int semanas);
// "90.300,000": thousand points and three decimals.
QString FormatarTotal(double total);

// The product dialog of the calculation on the link, inside the unit
// "ProdutosCalculoMerenda" (nothing is written: the link changes in memory
// only when the dialog ends with OK). True when it did; any failure gives
// false and no change.
bool AlterarProdutoCalculo(TCalculoMerenda& calculo, TProgramaPercapita& link, QWidget* pai = nullptr);

}  // namespace CalculoMerenda

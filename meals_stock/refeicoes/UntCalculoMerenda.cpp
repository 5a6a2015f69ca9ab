/*
 * Works out how much of a product the students need and opens the dialog that changes one
 * product's days and meals. The overload on a link passes the link's own values to the five-factor
 * product, and the list version stores each result on its link, so stored totals hold only for the
 * students and weeks last given.
 */
#include "UntCalculoMerenda.h"

#include "ClsDialogos.h"
#include "ClsTransacaoLogica.h"
#include "NxqMorUtils.h"
#include "UntExcecoes.h"
#include "UntUIProdutosCalculoMerenda.h"

namespace CalculoMerenda {

double Total(int dias, int semanas, int refeicoes, int alunos, double percapita)
{
    // The negated test also catches a per-capita that is not a number, for which a plain
    // comparison with 0 would be false.
    if (dias <= 0 || semanas <= 0 || refeicoes <= 0 || alunos <= 0 || !(percapita > 0))
        return 0;
    // 99999999 to the fourth power is far beyond 64 bits; a long double keeps
    // every product of small counts exact and the large ones finite.
    const long double vezes = static_cast<long double>(dias) * semanas * refeicoes * alunos;
    // For 5 days, 4 weeks, 2 meals and 100 students the count is 4000; at 0.025 per capita the
    // total is 100.
    return static_cast<double>(vezes * static_cast<long double>(percapita));
}

double Total(const TProgramaPercapita& link, int alunos, int semanas)
{
    return Total(link.NumeroDias(), semanas, link.NumeroRefeicoes(), alunos, link.Percapita());
}

void CalcularTotais(TListaProgramasPercapita& links, int alunos, int semanas)
{
    for (TProgramaPercapita* link : links)
        link->SetTotal(Total(*link, alunos, semanas));
}

QString FormatarTotal(double total)
{
    return MorUtils::FormatarNumero(3, total);
}

bool AlterarProdutoCalculo(TCalculoMerenda& calculo, TProgramaPercapita& link, QWidget* pai)
{
    try {
        TTransacaoLogica transacao(QStringLiteral("ProdutosCalculoMerenda"));
        TUIProdutosCalculoMerenda janela(link, calculo, EnAcao::Alteracao, pai);
        if (Dialogos::Executar(&janela) != QDialog::Accepted)
            return false;
        transacao.Confirmar();
        return true;
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception& e) {
        qWarning("Produto do cálculo não editado: %s", e.what());
        return false;
    }
}

}  // namespace CalculoMerenda

/*
 * Finds the census stages that match a course and words the message that asks for one of them. The
 * stages returned by Da can go straight into Necessidade, which quotes their names through
 * Enumerar.
 */
#include "UntEtapasDoCurso.h"

#include "ClsItemVinculoEscola.h"
#include "ClsListaEtapasEscola.h"

namespace EtapasDoCurso {

// The pointers still belong to the list and are valid only while its items are; no match gives an
// empty vector.
std::vector<const TEtapaEscola*> Da(const TListaEtapasEscola& etapas, int codigoModalidade, int codigoEtapa)
{
    std::vector<const TEtapaEscola*> da;
    for (int i = 0; i < etapas.Quantidade(); ++i)
        if (etapas.Item(i)->CodigoModalidade() == codigoModalidade && etapas.Item(i)->CodigoEtapa() == codigoEtapa)
            da.push_back(etapas.Item(i));
    return da;
}

QString Enumerar(const QStringList& itens, const QString& conjuncao)
{
    QStringList aspas;
    for (const QString& item : itens)
        aspas << QLatin1Char('\'') + item + QLatin1Char('\'');
    // No item gives an empty text and a single item just its quotes, so the conjunction appears
    // only from two items on.
    if (aspas.size() < 2)
        return aspas.join(QString());
    return aspas.mid(0, aspas.size() - 1).join(QStringLiteral(", ")) + QLatin1Char(' ') + conjuncao +
           QLatin1Char(' ') + aspas.last();
}

QString Necessidade(const QString& curso, const std::vector<const TEtapaEscola*>& etapas, bool vinculado)
{
    QStringList nomes;
    for (const TEtapaEscola* etapa : etapas)
        nomes << etapa->NomeEtapa();
    // One modality name serves all, as stages chosen by Da share a modality code.
    const QString modalidade = etapas.empty() ? QString() : etapas.front()->NomeModalidade();
    return QStringLiteral("O curso '%1'%2 precisa %3 %4 da modalidade '%5' marcada na escola")
        .arg(curso, vinculado ? QStringLiteral(", vinculado à escola,") : QString(),
             nomes.size() > 1 ? QStringLiteral("de ao menos uma das etapas") : QStringLiteral("da etapa"),
             Enumerar(nomes, QStringLiteral("ou")), modalidade);
}

QString Pagina()
{
    return QStringLiteral("'Censo escolar' › 'Dados educacionais' › 'Etapas / Formas do ensino'");
}

}  // namespace EtapasDoCurso

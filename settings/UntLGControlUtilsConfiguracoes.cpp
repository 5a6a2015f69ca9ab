#include "UntLGControlUtilsConfiguracoes.h"

#include "ClsCoresQt.h"
#include "UntLGConfiguracoes.h"

#include <QAbstractItemModel>
#include <QTableView>

namespace ControlUtils {

void AplicarFonteGrid(QAbstractItemView* grade)
{
    const TLGConfiguracoes* config = TLGConfiguracoes::Instancia();
    if (!grade || !config)
        return;
    QFont fonte = grade->font();
    fonte.setFamily(config->Nome());
    if (config->Tamanho() > 0)
        fonte.setPointSize(config->Tamanho());
    fonte.setBold(config->Negrito());
    fonte.setItalic(config->Italico());
    fonte.setUnderline(config->Sublinhado());
    grade->setFont(fonte);
    QPalette paleta = grade->palette();
    paleta.setColor(QPalette::Text, Cores::ParaQColor(config->Cor()));
    grade->setPalette(paleta);
    if (auto* tabela = qobject_cast<QTableView*>(grade))
        tabela->setShowGrid(true);
}

void CorCampoFocado(QWidget* controle)
{
    const TLGConfiguracoes* config = TLGConfiguracoes::Instancia();
    if (!controle || !config)
        return;
    QPalette paleta = controle->palette();
    paleta.setColor(QPalette::Base, Cores::ParaQColor(config->CorCampoSelecionado()));
    controle->setPalette(paleta);
}

void CarregarColunasVisiveis(const QString& secao, QTableView* grade)
{
    TLGConfiguracoes* config = TLGConfiguracoes::Instancia();
    if (!grade || !grade->model() || !config)
        return;
    config->LerColunas(secao);
    const QString colunas = config->ColunasGrade();
    for (int i = 0; i < grade->model()->columnCount(); ++i)
        grade->setColumnHidden(i, !(i < colunas.size() && colunas.at(i) == QLatin1Char('T')));
}

void SalvarColunasVisiveis(const QString& secao, QTableView* grade)
{
    TLGConfiguracoes* config = TLGConfiguracoes::Instancia();
    if (!grade || !grade->model() || !config)
        return;
    QString colunas;
    for (int i = 0; i < grade->model()->columnCount(); ++i)
        colunas += grade->isColumnHidden(i) ? QLatin1Char('F') : QLatin1Char('T');
    config->SetColunasGrade(colunas);
    config->GravarColunas(secao);
}

}

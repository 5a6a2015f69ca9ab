/*
 * Runs a checkable list whose rows point at the school's items. Preencher builds the rows, and a
 * change of a check mark then passes through the exclusive rule, the page rule and Sincronizar, in
 * that order. Selecionado thus holds the marks as of the last synchronisation, which is how
 * LinhaAlterada recognises the row just changed. Aplicar later turns the marks into pending link
 * actions. The flag m_ocupada keeps changes made by the code itself from starting the rules again.
 */
#include "UntListaCensoEscola.h"

#include "ClsItemVinculoEscola.h"

#include <QScopedValueRollback>
#include <QTreeWidget>

namespace {
const int kColunaMarca = 0;
const int kPapelItem = Qt::UserRole;
}  // namespace

TListaCensoEscola::TListaCensoEscola(TDescricao descricao, bool somenteLeitura, QObject* pai)
    : QObject(pai), m_descricao(std::move(descricao)), m_somenteLeitura(somenteLeitura)
{
    // A click, the space bar or a mouse press on the box: each change of a
    // check mark, whatever made it.
    connect(m_descricao.Lista, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem*, int coluna) {
        // Filling rows and setting marks in code emit this signal too, so the flag is what
        // separates them from a change by the user.
        if (coluna == kColunaMarca && !m_ocupada)
            ExecutarRegras();
    });
}

void TListaCensoEscola::Preencher(bool inclusao)
{
    QScopedValueRollback ocupada(m_ocupada, true);
    QTreeWidget* lista = m_descricao.Lista;
    lista->clear();
    for (TItemVinculoEscola* item : m_descricao.Itens()) {
        QStringList textos = m_descricao.Textos ? m_descricao.Textos(*item) : QStringList{item->Nome()};
        // The empty text belongs to the check column, so the item's first text lands in column 1,
        // where the searches by text and the exclusive rule look.
        textos.prepend(QString());
        auto* linha = new QTreeWidgetItem(lista, textos);  // owned by the list
        // The row keeps a bare pointer and does not own the item, so the items must outlive the
        // rows.
        linha->setData(kColunaMarca, kPapelItem, QVariant::fromValue(static_cast<void*>(item)));
        Qt::ItemFlags opcoes = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
        // This flag only stops the user from toggling the box; setCheckState still works in view
        // mode.
        if (!m_somenteLeitura)
            opcoes |= Qt::ItemIsUserCheckable;
        linha->setFlags(opcoes);
        const bool marcada = m_descricao.PorSelecionado ? item->Selecionado() : item->Marcado();
        linha->setCheckState(kColunaMarca, marcada ? Qt::Checked : Qt::Unchecked);
    }
    for (int coluna = 0; coluna < lista->columnCount(); ++coluna)
        lista->resizeColumnToContents(coluna);
    if (inclusao && m_descricao.Padrao && !m_descricao.Exclusivo.isEmpty())
        if (QTreeWidgetItem* padrao = Linha(m_descricao.Exclusivo))
            padrao->setCheckState(kColunaMarca, Qt::Checked);
    // Brings Selecionado level with the marks, including the default one, so the first click
    // afterwards is the only difference found.
    Sincronizar();
}

void TListaCensoEscola::Sincronizar()
{
    for (int i = 0; i < QuantidadeLinhas(); ++i)
        Item(Linha(i))->SetSelecionado(Marcada(Linha(i)));
}

QTreeWidgetItem* TListaCensoEscola::LinhaAlterada() const
{
    for (int i = 0; i < QuantidadeLinhas(); ++i)
        if (Marcada(Linha(i)) != Item(Linha(i))->Selecionado())
            return Linha(i);
    return nullptr;
}

void TListaCensoEscola::ExecutarRegras()
{
    if (m_somenteLeitura)
        return;
    // The rollback restores the former value rather than false, so a page rule may call Marcar,
    // which sets the flag too, without releasing it early.
    QScopedValueRollback ocupada(m_ocupada, true);
    if (!m_descricao.Exclusivo.isEmpty())
        if (QTreeWidgetItem* alterada = LinhaAlterada())
            AplicarExclusivo(alterada);
    if (m_descricao.Regra)
        m_descricao.Regra();
    Sincronizar();
}

void TListaCensoEscola::AplicarExclusivo(QTreeWidgetItem* alterada)
{
    // With rows NENHUM, A and B and NENHUM exclusive, a change of A clears NENHUM and leaves B,
    // while a change of NENHUM clears both A and B.
    const bool exclusivo = alterada->text(1) == m_descricao.Exclusivo;
    for (int i = 0; i < QuantidadeLinhas(); ++i) {
        QTreeWidgetItem* linha = Linha(i);
        if (linha != alterada && (exclusivo || linha->text(1) == m_descricao.Exclusivo))
            linha->setCheckState(kColunaMarca, Qt::Unchecked);
    }
}

void TListaCensoEscola::Aplicar()
{
    for (int i = 0; i < QuantidadeLinhas(); ++i) {
        TItemVinculoEscola* item = Item(Linha(i));
        const bool marcada = Marcada(Linha(i));
        // Compares with Marcado, the link as it stands, so a row checked and unchecked again
        // before saving gets no action, and a second call changes nothing.
        if (marcada && !item->Marcado()) {
            item->SetMarcado(true);
            item->SetAcao({EnAcao::Alteracao});
        } else if (!marcada && item->Marcado()) {
            item->SetMarcado(false);
            item->SetAcao({EnAcao::Exclusao});
        }
    }
}

int TListaCensoEscola::QuantidadeLinhas() const
{
    return m_descricao.Lista->topLevelItemCount();
}

QTreeWidgetItem* TListaCensoEscola::Linha(int indice) const
{
    return m_descricao.Lista->topLevelItem(indice);
}

QTreeWidgetItem* TListaCensoEscola::Linha(const QString& texto) const
{
    for (int i = 0; i < QuantidadeLinhas(); ++i)
        if (Linha(i)->text(1) == texto)
            return Linha(i);
    return nullptr;
}

TItemVinculoEscola* TListaCensoEscola::Item(const QTreeWidgetItem* linha) const
{
    return linha ? static_cast<TItemVinculoEscola*>(linha->data(kColunaMarca, kPapelItem).value<void*>()) : nullptr;
}

bool TListaCensoEscola::Marcada(const QTreeWidgetItem* linha) const
{
    return linha && linha->checkState(kColunaMarca) == Qt::Checked;
}

bool TListaCensoEscola::Marcada(const QString& texto) const
{
    return Marcada(Linha(texto));
}

int TListaCensoEscola::QuantidadeMarcadas() const
{
    int marcadas = 0;
    for (int i = 0; i < QuantidadeLinhas(); ++i)
        marcadas += Marcada(Linha(i)) ? 1 : 0;
    return marcadas;
}

void TListaCensoEscola::Marcar(QTreeWidgetItem* linha, bool marcada)
{
    // Accepts null, so the result of a search by text can be passed on directly.
    if (!linha)
        return;
    QScopedValueRollback ocupada(m_ocupada, true);
    linha->setCheckState(kColunaMarca, marcada ? Qt::Checked : Qt::Unchecked);
}

void TListaCensoEscola::DesmarcarTodas()
{
    // Marcar leaves Selecionado alone; without the synchronisation after the loop, these rows
    // would look changed at the next click.
    for (int i = 0; i < QuantidadeLinhas(); ++i)
        Marcar(Linha(i), false);
    Sincronizar();
}

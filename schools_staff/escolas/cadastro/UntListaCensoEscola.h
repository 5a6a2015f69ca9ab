#pragma once
// TListaCensoEscola: one checkable census list of the school dialog. Every
// list works the same way and differs only by its description: which items
// of the school it shows, the item that excludes the others ("NENHUM..."),
// whether a new school starts with that item checked, and the page rule that
// runs after each change. A row keeps its item; the check mark is copied
// into the item's Selecionado after every change (the rules read it), and
// into Marcado with a pending action only when the school is saved.
#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

class QTreeWidget;
class QTreeWidgetItem;
class TItemVinculoEscola;

class TListaCensoEscola : public QObject {
public:
    using TItens = std::vector<TItemVinculoEscola*>;

    struct TDescricao {
        QTreeWidget* Lista = nullptr;
        // The school's items the list shows, in order.
        std::function<TItens()> Itens;
        // The item that excludes every other; empty when the list has none.
        QString Exclusivo;
        // A new school starts with the exclusive item checked.
        bool Padrao = false;
        // Checked from Selecionado (items the school keeps selected apart
        // from their link: equipment, stages) rather than from Marcado.
        bool PorSelecionado = false;
        // The page's own rule, after the exclusive one, before the copy into
        // Selecionado.
        std::function<void()> Regra;
        // The texts after the check column; the item's name when not given.
        std::function<QStringList(const TItemVinculoEscola&)> Textos;
    };

    // Read only: rows cannot be checked and no rule runs (view mode).
    TListaCensoEscola(TDescricao descricao, bool somenteLeitura, QObject* pai);

    QTreeWidget* Lista() const { return m_descricao.Lista; }
    const QString& Exclusivo() const { return m_descricao.Exclusivo; }

    // Rows from the school's items; the default answer of a new school.
    void Preencher(bool inclusao);
    // Copies each row's check mark into its item's Selecionado.
    void Sincronizar();
    // The first row whose check mark differs from its item's Selecionado.
    QTreeWidgetItem* LinhaAlterada() const;
    // Checked rows become linked ({Alteração}), unchecked linked rows
    // unlinked ({Exclusão}); other items are left as they are.
    void Aplicar();

    int QuantidadeLinhas() const;
    QTreeWidgetItem* Linha(int indice) const;
    QTreeWidgetItem* Linha(const QString& texto) const;
    TItemVinculoEscola* Item(const QTreeWidgetItem* linha) const;
    bool Marcada(const QTreeWidgetItem* linha) const;
    bool Marcada(const QString& texto) const;
    int QuantidadeMarcadas() const;
    // What a change by the user runs: the exclusive rule on the changed row,
    // the page rule, the copy into Selecionado.
    void ExecutarRegras();
    // Changes check marks without running the list's rules.
    void Marcar(QTreeWidgetItem* linha, bool marcada);
    void DesmarcarTodas();

private:
    void AplicarExclusivo(QTreeWidgetItem* alterada);

    TDescricao m_descricao;
    bool m_somenteLeitura;
    bool m_ocupada = false;  // the list's own changes do not run its rules again
};

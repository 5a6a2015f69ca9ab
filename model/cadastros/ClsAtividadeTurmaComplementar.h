#pragma once
// TAtividadeTurmaComplementar: a census activity offered by a complementary
// class. TListaAtividadesTurmaComplementar: the activities of one class, with
// their type names kept parallel for the window's list; it owns them.
//
// The activity takes (school, class) and the list (class, school): the codes
// are distinct types, so swapping them does not compile.
#include "ClsBaseEntidade.h"
#include "ClsBaseLista.h"
#include "ClsCodigosTipados.h"

#include <QString>
#include <QStringList>
#include <memory>

class TAtividadeTurmaComplementar : public TEntidade {
    VELKOR_CAMPO(int, CodigoEscola)
    VELKOR_CAMPO(int, CodigoTurma)
    VELKOR_CAMPO(QString, NomeTipoAtividade)  // OUTTIPOATIVIDADECOMPLEMENTAR
    VELKOR_CAMPO(QString, NomeArea)           // OUTAREAATIVIDADECOMPLEMENTAR
    VELKOR_CAMPO(QString, NomeSubArea)        // OUTSUBAREAATIVIDADECOMPLEMENTAR
    VELKOR_CAMPO(int, CodigoTipoAtividade)    // the census activity code
    VELKOR_CAMPO(int, Codigo)                 // 0 until saved
    VELKOR_CAMPO(int, CodigoArea)
public:
    TAtividadeTurmaComplementar(TCodigoEscola escola, TCodigoTurma turma)
        : m_CodigoEscola(escola.Valor()), m_CodigoTurma(turma.Valor())
    {
    }
    // Copies every field of `outra`; nothing for null.
    void Atribuir(const TAtividadeTurmaComplementar* outra);
};

class TListaAtividadesTurmaComplementar {
public:
    TListaAtividadesTurmaComplementar(TCodigoTurma turma, TCodigoEscola escola);
    ~TListaAtividadesTurmaComplementar();
    TListaAtividadesTurmaComplementar(const TListaAtividadesTurmaComplementar&) = delete;
    TListaAtividadesTurmaComplementar& operator=(const TListaAtividadesTurmaComplementar&) = delete;

    int CodigoEscola() const { return m_codigoEscola; }
    void SetCodigoEscola(int codigo) { m_codigoEscola = codigo; }
    // The class with which every activity is saved (INCODIGOTURMACOMP).
    int CodigoTurma() const { return m_codigoTurma; }
    // A class saved for the first time gets its key: the list and its
    // activities take it.
    void SetCodigoTurma(int codigo);

    const QStringList& Nomes() const { return m_nomes; }
    int Quantidade() const { return m_itens.Quantidade(); }
    TAtividadeTurmaComplementar* Item(int indice) const { return m_itens.Item(indice); }
    // Appends the activity (the list takes it) and its type name; null is
    // ignored. Gives the activity.
    TAtividadeTurmaComplementar* Adicionar(std::unique_ptr<TAtividadeTurmaComplementar> atividade);
    // Frees the first activity of that census type and drops its name. True
    // when one was removed.
    bool Remover(int codigoTipoAtividade);

private:
    TListaBase<TAtividadeTurmaComplementar> m_itens;
    QStringList m_nomes;
    int m_codigoTurma;
    int m_codigoEscola;
};

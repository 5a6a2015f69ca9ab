#pragma once
// The lines of one school of a census file indexed once by the codes the
// import finds people and classes by, so that finding each person's lines
// does not walk the whole school again: a school of thousands of students
// would take a time that grows with the square of its size. Only the
// school's classes and people are kept, never one entry per link line: a
// file of millions of link lines costs no more here than its people.
#include <QHash>
#include <QList>
#include <QString>

class TRegistro;

class TIndiceLinhasEscola {
public:
    explicit TIndiceLinhasEscola(const TRegistro* registro00);

    // The person line (record "30") a line is of: the school's first record
    // "30" with the line's own key ("CODIGO PESSOA ENTIDADE") when it gives
    // one a record "30" has, otherwise the first with its census code; null
    // when none.
    const TRegistro* Pessoa(const TRegistro* linha) const;
    // Some line of this type ("40", "50" or "60") is of the person of the
    // record "30": names it by its key, or carries its census code.
    bool TemVinculo(const TRegistro* registro30, const QString& tipo) const;
    // The records "60" of the person of a record "30", in file order.
    QList<TRegistro*> Vinculos60(const TRegistro* registro30) const;
    // The class (record "20") of a link line: by its census code when a
    // class has it, otherwise by the system's own class code; null when
    // none.
    TRegistro* Turma(const TRegistro* vinculo) const;
    // The class line a link names by the class's key alone (the first of
    // that key), null when it gives no key.
    TRegistro* TurmaPelaChave(const TRegistro* vinculo) const;

private:
    enum : quint8 { Vinculo40 = 1, Vinculo50 = 2, Vinculo60 = 4 };
    static quint8 Bit(const QString& tipo);

    QHash<QString, const TRegistro*> m_pessoasPorChave;
    QHash<qint64, const TRegistro*> m_pessoasPorInep;
    // The link kinds of each person line, and of each census code of one.
    QHash<const TRegistro*, quint8> m_vinculosPorPessoa;
    QHash<qint64, quint8> m_vinculosPorInep;
    QHash<const TRegistro*, QList<TRegistro*>> m_vinculos60;
    QHash<qint64, TRegistro*> m_turmasPorInep;
    QHash<QString, TRegistro*> m_turmasPorEntidade;
};

#pragma once
// The lines of one school of a census file indexed once by the codes the
// import finds people and classes by, so that finding each person's lines
// does not walk the whole school again: a school of thousands of students
// would take a time that grows with the square of its size.
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

class TRegistro;

class TIndiceLinhasEscola {
public:
    explicit TIndiceLinhasEscola(const TRegistro* registro00);

    // A line of this type (say "40", "50", "60") carries the person's census code.
    bool TemPessoa(const QString& tipo, qint64 codigoInep) const;
    // The records "60" of the person of a record "30", in file order: by
    // census code when the person's is above 0, otherwise by the system's
    // own person key on lines without a census code.
    QList<TRegistro*> Vinculos60(const TRegistro* registro30) const;
    // The class (record "20") of a link line: by its census code when above
    // 0, otherwise by the system's own class code; null when none.
    TRegistro* Turma(const TRegistro* vinculo) const;

    // The person a line is of: "I" and the census code when above 0,
    // otherwise "E" and the system's own key; empty when it has neither.
    static QString ChavePessoa(const TRegistro* registro);

private:

    QSet<QString> m_pessoasPorTipo;  // type, then the census code
    QHash<QString, QList<TRegistro*>> m_vinculos60;
    QHash<qint64, TRegistro*> m_turmasPorInep;
    QHash<QString, TRegistro*> m_turmasPorEntidade;  // classes without a census code
};

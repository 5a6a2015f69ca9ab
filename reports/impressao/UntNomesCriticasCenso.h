#pragma once
// The census critics reports name what a critic is about beside its code:
// the student, staff member, class, school or course of that code in this
// database, so a secretary finds the record without looking the code up.
#include <QHash>
#include <QString>

class TDataAccess;

class TNomesCriticasCenso {
public:
    explicit TNomesCriticasCenso(TDataAccess& dados);

    // The name of the record of the module's code (the module as the
    // critics name it: "Alunos", "Servidores", "Turmas", ...); empty for a
    // module that names no record, a code that is no number or no record.
    QString Nome(const QString& modulo, const QString& codigo);
    // "code - name", or the code alone when there is no name.
    QString CodigoENome(const QString& modulo, const QString& codigo);

private:
    TDataAccess& m_dados;
    QHash<QString, QString> m_lidos;  // by module and code
};

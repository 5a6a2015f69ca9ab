#pragma once
// Shared pieces of the census import's person and class tests: census lines
// built field by field (as the parser package hands them over), a school's
// record "00" holding its lines, and a database with the settings, places
// and posts the persisters read.
#include "ProgressoTeste.h"
#include "SuporteAcesso.h"
#include "UntImportacaoCenso.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <memory>

class TRegistro;
class TListaCriticas;

namespace ImportacaoPessoas {
// The census code of the school the files of these tests come from.
inline constexpr qint64 kEscolaInep = 35000001;
using TCampos = QList<QPair<QString, QVariant>>;
// A census line of the code: integers (int, qint64) become integer fields,
// dates date fields, anything else text fields. A field given as an invalid
// QVariant is an empty field.
std::unique_ptr<TRegistro> Registro(const QString& tipo, const TCampos& campos);
// The base fields with those of `campos` put in place (or added).
TCampos Mesclar(TCampos base, const TCampos& campos);
// The school's record "00" (census code, in activity unless told) with its
// lines.
std::unique_ptr<TRegistro> Escola(qint64 inep, std::vector<std::unique_ptr<TRegistro>> linhas, int situacao = 1);
// "Campo|Descricao" of every critic, in order.
QStringList Criticas(const TListaCriticas& criticas);
QString Cpf(int n);  // a valid CPF's 11 digits, different for each n from 1 to 9
}  // namespace ImportacaoPessoas

class TesteImportacaoPessoas : public TesteAdministrador {
protected:
    void SetUp() override;
    void TearDown() override;

    // The import of one school, a run of its own: the class persister (for
    // a school that already existed) and the dispatcher over the record
    // "00".
    void Importar(TRegistro& registro00, quint8 acaoEscola = 2);
    QStringList Criticas() const;
    // A stored school with that census code; its key.
    int NovaEscola(qint64 inep);
    // The minutes of 2019 of a class (census class code, multi-grade group,
    // multi kind), with a row per student given; its key.
    int NovaAta(int turmaCenso, int turmaMulti = 0, const QString& tipoMulti = QString(),
                const QList<QPair<qint64, QString>>& alunos = {});

    std::unique_ptr<TImportacaoCenso> m_importacao;
    TProgressoTeste m_progresso;
};

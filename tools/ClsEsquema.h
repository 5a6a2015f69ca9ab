#pragma once
// Builds a new Velkor database and brings one of an earlier build up to the
// program's schema. The schema is the *.sql scripts installed beside the
// program, applied in name order; a script, once released, is never edited:
// a change comes as a new script. Each database records the scripts it
// holds (TABESQUEMAS) besides its version rows (TABATUALIZACOES).
#include "UntExcecoes.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

class TBancoDados;

// The database belongs to a newer program, or to none this program knows.
VELKOR_EXCECAO(EsquemaIncompativelException)
// An upgrade failed; the database was put back as it was before it.
VELKOR_EXCECAO(AtualizacaoEsquemaException)

namespace Esquema {

// Splits a script into statements: ";" ends one, "SET TERM x ;" changes the
// terminator (for procedures and triggers); comments and literals are kept
// whole and a terminator inside them ends nothing.
QStringList DividirScript(const QString& script);

// The *.sql of the folder, in the order they are applied.
QStringList ScriptsDaPasta(const QString& pastaScripts);

// The scripts every database of the first release holds: one made before
// the databases recorded their scripts holds exactly these.
const QStringList& ScriptsPrimeiraVersao();

// What a database says of itself.
struct TEstado {
    QString Versao;                        // its last version row, trimmed; empty when none
    std::optional<QStringList> Aplicados;  // the scripts it records; none before they were recorded
};

// What a database needs: the scripts it lacks, in order, or why this program
// must not touch it (empty when it may).
struct TPlano {
    QString Incompatibilidade;
    QStringList Faltantes;
    QStringList Registrar;  // scripts it holds without a row (the first release's)
    bool NovaVersao = false;
};
TPlano Planejar(const TEstado& estado, const QStringList& disponiveis, const QString& versaoPrograma);

// A three-part version against another: <0, 0, >0; an unreadable part
// counts as higher than any number.
int CompararVersoes(const QString& a, const QString& b);

TEstado LerEstado(TBancoDados& banco);

// What is being done now ("Aplicando 07a_alunos_schema.sql").
using TProgresso = std::function<void(const QString& passo)>;

// Creates `caminho` and applies every script of `pastaScripts`, recording
// them and the program's version. Raises Excecao (with the script and the
// statement that failed) on any error; a half-built file is removed.
void CriarBanco(const QString& caminho, const QString& pastaScripts, const QString& usuario = QStringLiteral("SYSDBA"),
                const QString& senha = QString(), const TProgresso& progresso = {});

struct TResultadoAtualizacao {
    QStringList Aplicados;
    QString Copia;  // the backup made before, empty when nothing was done
};

// Brings the database up to the scripts of `pastaScripts`: when it lacks any
// (or carries an older version), a backup is written beside it through the
// service manager, the missing scripts are applied in order, then recorded
// with the version row and an action-log line in one transaction. Any failure
// restores the backup over the database and raises
// AtualizacaoEsquemaException; a database of a newer program raises
// EsquemaIncompativelException and is left alone. A database it cannot
// attach raises EErroBanco.
TResultadoAtualizacao Atualizar(const QString& caminho, const QString& pastaScripts, const QString& usuario,
                                const QString& senha, const TProgresso& progresso = {});

}

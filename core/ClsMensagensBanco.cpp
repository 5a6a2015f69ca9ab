/*
 * Sorts the status codes of a Firebird error into the kinds a user can act on and supplies the
 * Portuguese text for each. One error may carry several codes, so ParaUsuario tests them in a
 * fixed order and the first match decides the message. The predicates answer for a single kind,
 * letting callers choose how to react. Nothing here keeps state.
 */
#include "ClsMensagensBanco.h"

#include <ibase.h>

namespace MensagensBanco {

QString ParaUsuario(const QList<long>& codigos, const QString& original)
{
    const auto tem = [&](long codigo) { return codigos.contains(codigo); };
    // This kind alone is also recognised by the server's text; the ones below need their code in
    // the list.
    if (EhTextoLiberado(codigos, original))
        return QStringLiteral("Os dados deste registro foram alterados por outro usuário enquanto eram lidos. Feche "
                              "a janela e abra o registro novamente para ver os dados atuais.");
    // An update conflict comes under the deadlock code: test it first.
    if (tem(isc_update_conflict) || tem(isc_lock_conflict))
        return QStringLiteral("Este registro está sendo alterado por outro usuário neste momento. Nada foi "
                              "gravado: aguarde alguns instantes e tente novamente.");
    // Reached only when no update or lock conflict code came along; with isc_deadlock and
    // isc_update_conflict together, the message above is given.
    if (tem(isc_deadlock))
        return QStringLiteral("A operação entrou em conflito com a de outro usuário e foi cancelada. Nada foi "
                              "gravado: tente novamente.");
    if (tem(isc_lock_timeout))
        return QStringLiteral("O registro continua bloqueado por outro usuário e o tempo de espera terminou. Nada "
                              "foi gravado: tente novamente em alguns instantes.");
    // A duplicate may be refused by a key constraint or by a unique index, each with its own code.
    if (tem(isc_unique_key_violation) || tem(isc_no_dup))
        return QStringLiteral("Já existe um registro com estes dados. Verifique os campos que não podem se repetir "
                              "e tente novamente.");
    // This code covers both deleting a record still referred to and referring to one that is
    // absent, so the message names both.
    if (tem(isc_foreign_key))
        return QStringLiteral("Não foi possível concluir a operação: o registro está vinculado a outros "
                              "lançamentos ou se refere a um registro que não existe mais.");
    if (tem(isc_string_truncation))
        return QStringLiteral("Um dos textos informados é maior do que o banco de dados permite. Nada foi "
                              "gravado: reduza o texto e tente novamente.");
    return QString();
}

bool EhConflito(const QList<long>& codigos)
{
    // These are the codes of the three conflict messages in ParaUsuario; a code added to one place
    // belongs in the other, since FalhaAoSalvar picks warning or error by this answer.
    for (long codigo : {isc_update_conflict, isc_lock_conflict, isc_deadlock, isc_lock_timeout})
        if (codigos.contains(codigo))
            return true;
    return false;
}

bool EhTextoLiberado(const QList<long>& codigos, const QString& original)
{
    return codigos.contains(isc_bad_segstr_id) || original.contains(QLatin1String("BLOB not found"), Qt::CaseInsensitive);
}

bool EhReferenciaAusente(const QList<long>& codigos)
{
    return codigos.contains(isc_foreign_key_target_doesnt_exist);
}

QString ReferenciaNaoSalvaNaUnidadeAberta()
{
    return QStringLiteral("Não foi possível salvar: este cadastro se refere a um registro que a janela que o abriu "
                          "ainda não salvou (ou que não existe mais). Nada foi gravado: cancele este cadastro, salve "
                          "primeiro o registro daquela janela e inclua este de novo.");
}

QString ConflitoComUnidadeAberta()
{
    return QStringLiteral("Este registro está em uso na janela que abriu este cadastro ou por outro usuário. Nada "
                          "foi gravado: conclua ou cancele aquela janela, ou aguarde alguns instantes, e tente "
                          "novamente.");
}

}

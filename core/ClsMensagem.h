#pragma once
// Message boxes captioned with the application title. Once the connection to
// the database is lost the program is ending and they stay silent.
#include "IntDialogos.h"

#include <QString>

#include <exception>

namespace TMensagem {
void Aviso(const QString& texto);
void Erro(const QString& texto);
// The error's own message: the program's exceptions carry it in Portuguese.
void Erro(const std::exception& erro);
// "Ocorreu um erro inesperado ao tentar %s. ..." with the operation being
// attempted (an infinitive phrase) and the error's message.
void ErroInesperado(const std::exception& erro, const QString& operacao = QString());
QString TextoErroInesperado(const QString& operacao, const QString& descricao);
// A row held by another workstation (EConflitoBanco) is no unexpected error:
// its own message, as a warning, once per refusal. True when `erro` is one;
// Erro and ErroInesperado show one this way.
bool Conflito(const std::exception& erro);
// A save that answered false, with the reason its caller has (may be empty).
// What the database refused it with (TBancoDados::UltimaRecusa) completes
// it: a conflict is told as Conflito does (nothing more when the save told
// it already); anything else is the unexpected-error box, whose description
// is the refusal's message when the caller has none.
void FalhaAoSalvar(const QString& operacao, const QString& descricao = QString());
void Informacao(const QString& texto);
// Yes and No; true exactly when Yes is chosen. The question of a destructive
// action defaults to No, so a hurried Enter does not confirm it.
bool Confirmacao(const QString& pergunta, Dialogos::EnBotao padrao = Dialogos::BotaoSim);
// Yes, No and Cancel, Yes the default; the button chosen. Cancel (and
// Escape) goes back to what was being done.
Dialogos::EnBotao ConfirmacaoCancelavel(const QString& pergunta);
}

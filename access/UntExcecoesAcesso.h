#pragma once
// The refusals of access control: the fields of accounts and profiles, the
// login and the password.
#include "UntExcecoes.h"

VELKOR_EXCECAO(NomeNaoPreenchidoException)
VELKOR_EXCECAO(DataException)
VELKOR_EXCECAO(ExclusaoContaUsuarioException)
VELKOR_EXCECAO(LoginNaoPreenchidoException)
VELKOR_EXCECAO(LoginNaoRealizadoException)
VELKOR_EXCECAO(ContaExistenteException)
VELKOR_EXCECAO(ExclusaoPerfilException)
// A profile that accounts still use: they are named.
VELKOR_EXCECAO(PerfilVinculadoContaException)
VELKOR_EXCECAO(PerfilExistenteException)
VELKOR_EXCECAO(ContaUsuarioInvalidaException)
VELKOR_EXCECAO(ContaUsuarioInativaException)
VELKOR_EXCECAO(SenhaNaoDefinidaException)
VELKOR_EXCECAO(SenhaInvalidaException)
// A save or deletion that would leave no active account able to manage the
// accounts and profiles.
VELKOR_EXCECAO(UltimoAdministradorException)

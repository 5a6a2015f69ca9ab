#pragma once
// Who the program is on the database. The user is a workstation setting
// (GERAL/UsuarioBanco, "SYSDBA" by default). The password is a secret of the
// installation: never in the code nor in Configuracao.ini; it comes from the
// environment variable VELKOR_SENHA_BANCO or from the file Dados/senha_banco
// beside the program, readable and writable by its owner only. The embedded
// database of a single workstation needs none.
#include "UntExcecoes.h"

#include <QString>

// The password file cannot be trusted or read; the message names the file
// and the reason, never its content.
VELKOR_EXCECAO(ArquivoSenhaBancoException)

namespace CredenciaisBanco {
QString Usuario();
// Empty without the variable and the file. Raises ArquivoSenhaBancoException
// when group or others may read the file (the password is no secret then) or
// write it (someone else chooses the password the program sends), or when it
// cannot be read.
QString Senha();
// The file that holds the password.
QString CaminhoArquivoSenha();
}

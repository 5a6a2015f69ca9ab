#pragma once
// Who the program is on the database. The user is a workstation setting
// (GERAL/UsuarioBanco, "SYSDBA" by default). The password is a secret of the
// installation: never in the code nor in Configuracao.ini; it comes from the
// environment variable VELKOR_SENHA_BANCO or from the file Dados/senha_banco
// beside the program, readable by its owner only. The embedded database of a
// single workstation needs none.
#include <QString>

namespace CredenciaisBanco {
QString Usuario();
QString Senha();
// The file that holds the password.
QString CaminhoArquivoSenha();
}

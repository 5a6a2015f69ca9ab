/*
 * Reads the database user and password anew at each call and stores neither, so a changed setting
 * counts from the next call on.
 */
#include "ClsCredenciaisBanco.h"

#include "ClsArquivoIni.h"
#include "UntCaminhos.h"
#include "UntLGConfiguracoes.h"

#include <QFile>
#include <QFileInfo>

namespace CredenciaisBanco {

QString Usuario()
{
    const TArquivoIni ini(TLGConfiguracoes::CaminhoArquivoIni());
    const QString usuario = ini.LerTexto(QStringLiteral("GERAL"), QStringLiteral("UsuarioBanco")).trimmed();
    return usuario.isEmpty() ? QStringLiteral("SYSDBA") : usuario;
}

QString CaminhoArquivoSenha()
{
    return QFileInfo(CaminhoBancoPadrao()).absolutePath() + QStringLiteral("/senha_banco");
}

QString Senha()
{
    // Being set is what counts: a variable set to an empty text still wins over the file.
    if (qEnvironmentVariableIsSet("VELKOR_SENHA_BANCO"))
        return qEnvironmentVariable("VELKOR_SENHA_BANCO");
    QFile arquivo(CaminhoArquivoSenha());
    if (!arquivo.exists())
        return QString();
    // A password others can read is no secret: refuse to use it.
    if (arquivo.permissions() & (QFile::ReadGroup | QFile::ReadOther)) {
        qWarning("O arquivo de senha do banco de dados pode ser lido por outros usuários e foi ignorado.");
        return QString();
    }
    if (!arquivo.open(QIODevice::ReadOnly))
        return QString();
    // The first line alone is the password; spaces around it are dropped.
    return QString::fromUtf8(arquivo.readLine()).trimmed();
}

}

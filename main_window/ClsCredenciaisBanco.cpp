#include "ClsCredenciaisBanco.h"

#include "ClsArquivoIni.h"
#include "UntCaminhos.h"
#include "UntLGConfiguracoes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace CredenciaisBanco {

namespace {
// The permissions as the octal of chmod (the owner's as the file reports them).
QString Octal(QFileDevice::Permissions p)
{
    const auto digito = [p](QFileDevice::Permission r, QFileDevice::Permission w, QFileDevice::Permission x) {
        return QString::number((p & r ? 4 : 0) + (p & w ? 2 : 0) + (p & x ? 1 : 0));
    };
    return QStringLiteral("0") + digito(QFile::ReadOwner, QFile::WriteOwner, QFile::ExeOwner) +
           digito(QFile::ReadGroup, QFile::WriteGroup, QFile::ExeGroup) +
           digito(QFile::ReadOther, QFile::WriteOther, QFile::ExeOther);
}

[[noreturn]] void Recusar(const QString& arquivo, const QString& motivo)
{
    throw ArquivoSenhaBancoException(
        QStringLiteral("O arquivo de senha do banco de dados \"%1\" %2 e não foi usado. Deixe-o legível e gravável "
                       "somente pelo seu dono (chmod 600) e inicie o sistema novamente.")
            .arg(QDir::toNativeSeparators(arquivo), motivo));
}
}  // namespace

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
    if (qEnvironmentVariableIsSet("VELKOR_SENHA_BANCO"))
        return qEnvironmentVariable("VELKOR_SENHA_BANCO");
    const QString caminho = CaminhoArquivoSenha();
    QFile arquivo(caminho);
    if (!arquivo.exists())
        return QString();
    const QFileDevice::Permissions permissoes = arquivo.permissions();
    if (permissoes & (QFile::WriteGroup | QFile::WriteOther))
        Recusar(caminho, QStringLiteral("pode ser alterado por outros usuários (permissões %1)").arg(Octal(permissoes)));
    if (permissoes & (QFile::ReadGroup | QFile::ReadOther))
        Recusar(caminho, QStringLiteral("pode ser lido por outros usuários (permissões %1)").arg(Octal(permissoes)));
    if (!arquivo.open(QIODevice::ReadOnly))
        Recusar(caminho, QStringLiteral("não pôde ser lido (%1)").arg(arquivo.errorString()));
    return QString::fromUtf8(arquivo.readLine()).trimmed();
}

}  // namespace CredenciaisBanco

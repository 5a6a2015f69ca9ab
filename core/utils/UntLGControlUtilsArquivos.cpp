// Colours in hexadecimal, files and the password digest.
#include "UntLGControlUtils.h"

#include "ClsErroConversao.h"
#include "ClsWin1252.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace ControlUtils {

Cores::TCor HexParaCor(const QString& hex)
{
    if (hex.size() != 6)
        ErroConversao::Cor(hex);
    int partes[3] = {};
    for (int i = 0; i < 3; ++i) {
        bool ok = false;
        // The pairs run red, green, blue: "FF8000" gives 255, 128 and 0.
        partes[i] = hex.mid(i * 2, 2).toInt(&ok, 16);
        if (!ok)
            ErroConversao::Cor(hex);
    }
    return Cores::Rgb(partes[0], partes[1], partes[2]);
}

QString CorParaHex(Cores::TCor cor)
{
    // Red is the lowest byte of the colour, so the value 0x0080FF comes out as "#FF8000".
    const quint32 v = quint32(cor);
    return QStringLiteral("#%1%2%3")
        .arg(v & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((v >> 8) & 0xFF, 2, 16, QLatin1Char('0'))
        .arg((v >> 16) & 0xFF, 2, 16, QLatin1Char('0'))
        .toUpper();
}

bool ArquivoEmUso(const QString& arquivo)
{
    // Opening for reading and writing would create a missing file, so existence is tested first. A
    // file without write permission also counts as in use.
    if (!QFileInfo::exists(arquivo))
        return false;
    QFile f(arquivo);
    if (!f.open(QIODevice::ReadWrite))
        return true;
    f.close();
    return false;
}

void ApagarArquivos(const QString& mascara, const QString& pasta)
{
    const QDir dir(pasta);
    if (!dir.exists())
        return;
    // Hidden and system files are listed explicitly, or they would be left behind. A file that
    // cannot be removed is skipped silently.
    for (const QString& nome : dir.entryList({mascara}, QDir::Files | QDir::Hidden | QDir::System))
        QFile::remove(dir.filePath(nome));
}

QString MD5Hex(const QString& texto)
{
    return QString::fromLatin1(QCryptographicHash::hash(Win1252::Codificar(texto), QCryptographicHash::Md5).toHex().toUpper());
}


}

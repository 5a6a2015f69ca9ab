/*
 * Keeps the named column schemes of a grid on disk, one INI file per scheme. Gravar and Ler both
 * take their path from Arquivo, which passes the name through NomeValido and gives an empty path
 * for a refused one; Gravar turns that into an exception, Ler into marks that are all true. Listar
 * recognises a grid's schemes by the grid name that Gravar stored inside the file, not by the file
 * name.
 */
#include "NxqEsquemas.h"

#include "ClsAplicacao.h"
#include "ClsArquivoIni.h"
#include "UntExcecoes.h"

#include <QDir>
#include <QFileInfo>

namespace Esquemas {

namespace {
const QString kExtensao = QStringLiteral(".esf");
const QString kModulo = QStringLiteral("MODULO");
const QString kColunas = QStringLiteral("COLUNAS");
const QString kNome = QStringLiteral("Nome");
}

QString Pasta()
{
    return Aplicacao::PastaPrograma();
}

bool NomeValido(const QString& nome)
{
    // The length counts the name as typed, outer blanks included: 200 characters pass, 201 do not.
    if (nome.trimmed().isEmpty() || nome.size() > 200)
        return false;
    static const QString kProibidos = QStringLiteral("\\/:*?\"<>|");
    for (const QChar c : nome)
        if (c.unicode() < 32 || kProibidos.contains(c))
            return false;
    // "." and ".." (and any name of dots only) are not files of the folder.
    return !std::all_of(nome.begin(), nome.end(), [](QChar c) { return c == QLatin1Char('.'); });
}

QString Arquivo(const QString& pasta, const QString& nome)
{
    if (!NomeValido(nome))
        return QString();
    return QDir(pasta).filePath(nome + kExtensao);
}

QStringList Listar(const QString& pasta, const QString& grade)
{
    QStringList nomes;
    const QFileInfoList arquivos =
        QDir(pasta).entryInfoList({QStringLiteral("*") + kExtensao}, QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
    for (const QFileInfo& arquivo : arquivos) {
        if (arquivo.isSymLink() || !arquivo.isFile())
            continue;
        // A file without the key reads as "None", so it is listed only for a grid of that very
        // name.
        if (TArquivoIni(arquivo.filePath()).LerTexto(kModulo, kNome, QStringLiteral("None")) == grade)
            nomes.append(arquivo.completeBaseName());
    }
    nomes.sort(Qt::CaseInsensitive);
    return nomes;
}

void Gravar(const QString& pasta, const QString& nome, const QString& grade, const QList<QPair<QString, bool>>& colunas)
{
    const QString arquivo = Arquivo(pasta, nome);
    if (arquivo.isEmpty())
        throw Excecao(QStringLiteral("Nome de esquema inválido."));
    TArquivoIni ini(arquivo);
    // Without this, keys of titles that are no longer in the list would survive an overwrite.
    ini.ApagarSecao(kColunas);
    ini.GravarTexto(kModulo, kNome, grade);
    for (const auto& [titulo, marcada] : colunas)
        ini.GravarBooleano(kColunas, titulo, marcada);
    ini.Salvar();
}

QList<bool> Ler(const QString& pasta, const QString& nome, const QStringList& titulos)
{
    QList<bool> marcas;
    const QString arquivo = Arquivo(pasta, nome);
    const TArquivoIni ini(arquivo.isEmpty() ? QString() : arquivo);
    // An empty path short-circuits to true, so a refused name shows every column.
    for (const QString& titulo : titulos)
        marcas.append(arquivo.isEmpty() || ini.LerBooleano(kColunas, titulo, true));
    return marcas;
}

}

/*
 * Keeps an INI file in memory as sections of lines in file order, so that it can be read, edited
 * and written back with its comments and unknown entries in place. The constructor loads the file
 * once; after that reads and edits work on memory alone, and an edit reaches the disk only through
 * Salvar. The typed readers and writers all end in LerTexto and GravarTexto, which find entries by
 * normalized names. An entry not changed since loading is written from its raw text, a changed or
 * new one from its key and value.
 */
#include "ClsArquivoIni.h"

#include "ClsTexto.h"
#include "ClsWin1252.h"
#include "UntExcecoes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <algorithm>

namespace {

// NUL counts as a break because Carregar takes that byte for damage: one stored value holding it
// would make the whole file unreadable at the next start.
bool TemQuebra(const QString& texto)
{
    return texto.contains(QLatin1Char('\n')) || texto.contains(QLatin1Char('\r')) || texto.contains(QChar(0));
}

// Takes off one pair only, so a value that was itself quoted keeps its inner quotes.
QString TirarAspas(const QString& valor)
{
    // A lone quote is both the first and the last character; without the size check it would match
    // itself and be lost.
    if (valor.size() >= 2) {
        const QChar primeira = valor.front();
        if ((primeira == QLatin1Char('"') || primeira == QLatin1Char('\'')) && valor.back() == primeira)
            return valor.mid(1, valor.size() - 2);
    }
    return valor;
}

// A value that would not read back as written (blanks at its ends, enclosing
// quotes) is written inside double quotes, which reading removes.
QString ValorParaGravar(const QString& valor)
{
    // A value 'a' with its single quotes is written as "'a'", and reading then removes only the
    // outer pair.
    if (valor != valor.trimmed() || TirarAspas(valor) != valor)
        return QLatin1Char('"') + valor + QLatin1Char('"');
    return valor;
}

void Recusar(const QString& oque, const QString& texto)
{
    throw Excecao(QStringLiteral("O %1 '%2' não pode ser gravado no arquivo de configuração.").arg(oque, texto));
}

}

TArquivoIni::TArquivoIni(const QString& arquivo) : m_arquivo(arquivo)
{
    Carregar();
}

// Both sides of every name comparison pass through here, so a stored name keeps its own spelling
// and is still found as " TELA " or "tela".
QString TArquivoIni::Normalizar(const QString& nome)
{
    return Texto::MaiusculaWin1252(nome.trimmed());
}

// Decodes the bytes, checks all section headers, then sorts the lines into m_preambulo and
// m_secoes. Damage ends in Danificar and leaves the object empty; an irregular or oversized file
// throws instead.
void TArquivoIni::Carregar()
{
    QFile f(m_arquivo);
    // A device or a pipe has no size to check and may never end: only a
    // regular file is read.
    const QFileInfo info(m_arquivo);
    if (info.exists() && !info.isFile())
        throw Excecao(QStringLiteral("O arquivo de configuração \"%1\" não é um arquivo comum e não foi lido. "
                                     "Substitua-o por uma cópia válida ou apague-o para que o sistema volte às "
                                     "configurações padrão.")
                          .arg(QDir::toNativeSeparators(m_arquivo)));
    // A missing file ends here with no sections, so every read gives its default.
    if (!f.open(QIODevice::ReadOnly))
        return;
    // The message rounds the size up: 1048577 bytes are shown as 1025 KB, so the size never looks
    // equal to the limit of 1024 KB.
    if (f.size() > kTamanhoMaximo)
        throw Excecao(QStringLiteral("O arquivo de configuração \"%1\" tem %2 KB, mais do que o limite de %3 KB, e não "
                                     "foi lido. Ele pode estar corrompido: substitua-o por uma cópia válida ou "
                                     "apague-o para que o sistema volte às configurações padrão.")
                          .arg(QDir::toNativeSeparators(m_arquivo))
                          .arg((f.size() + 1023) / 1024)
                          .arg(kTamanhoMaximo / 1024));
    // The read has its own bound, since the file may grow after its size was checked.
    QByteArray bytes = f.read(kTamanhoMaximo + 1);
    // Bytes that no text editor writes: the file was damaged, and what it
    // holds is no setting.
    const auto binario = std::find_if(bytes.cbegin(), bytes.cend(), [](char c) {
        // Where char is signed, bytes from 0x80 up are negative and would pass as below 0x20:
        // without the cast any accented letter would mark the file as binary.
        const auto b = static_cast<uchar>(c);
        return (b < 0x20 && b != '\t' && b != '\r' && b != '\n') || b == 0x7F;
    });
    if (binario != bytes.cend())
        return Danificar(QStringLiteral("contém bytes que não são texto"));
    QString texto;
    // The UTF-8 mark alone decides the encoding. Salvar writes Windows-1252 without a mark, so
    // such a file changes encoding when it is saved.
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        QStringDecoder utf8(QStringDecoder::Utf8);
        texto = utf8.decode(bytes.mid(3));
        if (utf8.hasError())
            return Danificar(QStringLiteral("começa como UTF-8, mas o texto não é UTF-8 válido"));
    } else {
        texto = Win1252::Decodificar(bytes);
    }
    // The pairs go first: replacing single CRs before them would turn each CR LF into two breaks
    // and put an empty line after every line.
    texto.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    texto.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    QStringList linhas = texto.split(QLatin1Char('\n'));
    // Text that ends in a line break splits into one empty piece too many. Kept, it would add a
    // blank line to the file at each save.
    if (!linhas.isEmpty() && linhas.last().isEmpty())
        linhas.removeLast();

    // An unclosed header would pass below as a plain line, and its keys would land in the section
    // before it.
    for (qsizetype i = 0; i < linhas.size(); ++i) {
        const QString limpa = linhas.at(i).trimmed();
        if (limpa.startsWith(QLatin1Char('[')) && !limpa.contains(QLatin1Char(']')))
            return Danificar(QStringLiteral("a seção da linha %1 não foi fechada com \"]\"").arg(i + 1));
    }

    // Appending to m_secoes may move its elements, so this pointer is taken again right after each
    // append.
    TSecao* atual = nullptr;
    for (const QString& linha : linhas) {
        const QString limpa = linha.trimmed();
        if (limpa.startsWith(QLatin1Char('[')) && limpa.contains(QLatin1Char(']'))) {
            // The name runs to the first "]": in "[Tela]" that is index 5, so 4 characters are
            // taken from index 1.
            m_secoes.append(TSecao{limpa.mid(1, limpa.indexOf(QLatin1Char(']')) - 1).trimmed(), {}, false});
            atual = &m_secoes.last();
            continue;
        }
        TLinha entrada;
        entrada.Bruta = linha;
        entrada.Original = true;
        const qsizetype igual = limpa.indexOf(QLatin1Char('='));
        // The first "=" divides the line, so "a=b=c" is key "a" with value "b=c". A line without
        // "=" (-1) or without a name before it (0) keeps an empty Chave and is only carried along
        // as raw text.
        if (!limpa.startsWith(QLatin1Char(';')) && igual > 0) {
            entrada.Chave = limpa.left(igual).trimmed();
            entrada.Valor = TirarAspas(limpa.mid(igual + 1).trimmed());
        }
        // Lines before the first header belong to no section: no lookup sees them, and Salvar puts
        // them back first.
        if (atual)
            atual->Linhas.append(entrada);
        else
            m_preambulo.append(linha);
    }
}

void TArquivoIni::Danificar(const QString& motivo)
{
    m_preambulo.clear();
    m_secoes.clear();
    m_danificado = QStringLiteral("O arquivo de configuração \"%1\" está danificado (%2) e não foi lido: o sistema "
                                  "usa as configurações padrão. Substitua-o por uma cópia válida ou apague-o.")
                       .arg(QDir::toNativeSeparators(m_arquivo), motivo);
}

// The first section of that name wins; keys in a later one with the same name are not found. The
// pointer holds only until m_secoes changes.
const TArquivoIni::TSecao* TArquivoIni::LocalizarSecao(const QString& secao) const
{
    const QString nome = Normalizar(secao);
    for (const TSecao& s : m_secoes)
        if (Normalizar(s.Nome) == nome)
            return &s;
    return nullptr;
}

TArquivoIni::TSecao* TArquivoIni::LocalizarSecao(const QString& secao)
{
    // The cast only takes back the const added on this same line.
    return const_cast<TSecao*>(static_cast<const TArquivoIni*>(this)->LocalizarSecao(secao));
}

const TArquivoIni::TLinha* TArquivoIni::Localizar(const QString& secao, const QString& chave) const
{
    const TSecao* s = LocalizarSecao(secao);
    if (!s)
        return nullptr;
    const QString nome = Normalizar(chave);
    // Comments and other lines without a key are passed over, so an empty key name finds nothing.
    for (const TLinha& l : s->Linhas)
        if (!l.Chave.isEmpty() && Normalizar(l.Chave) == nome)
            return &l;
    return nullptr;
}

// The default stands for an absent key only; a key with an empty value gives the empty text.
QString TArquivoIni::LerTexto(const QString& secao, const QString& chave, const QString& padrao) const
{
    const TLinha* l = Localizar(secao, chave);
    return l ? l->Valor : padrao;
}

int TArquivoIni::LerInteiro(const QString& secao, const QString& chave, int padrao) const
{
    // An absent key gives an empty text, which fails the conversion below and so ends in the
    // default.
    const QString texto = LerTexto(secao, chave).trimmed();
    bool ok = false;
    qint64 valor = 0;
    if (texto.startsWith(QLatin1Char('$')))
        valor = texto.mid(1).toLongLong(&ok, 16);
    else if (texto.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        valor = texto.mid(2).toLongLong(&ok, 16);
    else
        valor = texto.toLongLong(&ok, 10);
    // Signed and unsigned 32-bit values are both taken: "$FF000005" is 4278190085, which fits only
    // the unsigned range and comes back as -16777211.
    if (!ok || valor < INT32_MIN || valor > qint64(UINT32_MAX))
        return padrao;
    return int(qint32(quint32(valor)));
}

// Only numbers count, so a word such as "true" gives the default.
bool TArquivoIni::LerBooleano(const QString& secao, const QString& chave, bool padrao) const
{
    return LerInteiro(secao, chave, padrao ? 1 : 0) != 0;
}

Cores::TCor TArquivoIni::LerCor(const QString& secao, const QString& chave, Cores::TCor padrao) const
{
    Cores::TCor cor = padrao;
    if (!Cores::TentarTextoParaCor(LerTexto(secao, chave), cor))
        return padrao;
    return cor;
}

void TArquivoIni::GravarTexto(const QString& secao, const QString& chave, const QString& valor)
{
    // All checks come before the first change; a refusal further down could leave a new empty
    // section behind.
    if (secao.trimmed().isEmpty() || TemQuebra(secao) || secao.contains(QLatin1Char(']')))
        Recusar(QStringLiteral("nome de seção"), secao);
    // A key beginning with ";" or "[" would be read back as a comment or as a section header.
    if (chave.trimmed().isEmpty() || TemQuebra(chave) || chave.contains(QLatin1Char('='))
        || chave.trimmed().startsWith(QLatin1Char(';')) || chave.trimmed().startsWith(QLatin1Char('[')))
        Recusar(QStringLiteral("nome de chave"), chave);
    if (TemQuebra(valor))
        Recusar(QStringLiteral("valor"), valor);

    TSecao* s = LocalizarSecao(secao);
    if (!s) {
        m_secoes.append(TSecao{secao.trimmed(), {}, true});
        s = &m_secoes.last();
    }
    const QString nome = Normalizar(chave);
    for (TLinha& l : s->Linhas) {
        if (!l.Chave.isEmpty() && Normalizar(l.Chave) == nome) {
            l.Valor = valor;
            // Without this Salvar would write the old raw line and the new value would be lost.
            l.Original = false;
            return;
        }
    }
    // New keys go after the last entry of the section, before its blank lines.
    qsizetype posicao = s->Linhas.size();
    // With the lines "a=1", "b=2" and two blank ones the position goes from 4 back to 2, right
    // below "b=2".
    while (posicao > 0 && s->Linhas.at(posicao - 1).Chave.isEmpty() && s->Linhas.at(posicao - 1).Bruta.trimmed().isEmpty())
        --posicao;
    s->Linhas.insert(posicao, TLinha{chave.trimmed(), valor, QString(), false});
}

void TArquivoIni::GravarInteiro(const QString& secao, const QString& chave, int valor)
{
    GravarTexto(secao, chave, QString::number(valor));
}

void TArquivoIni::GravarBooleano(const QString& secao, const QString& chave, bool valor)
{
    GravarTexto(secao, chave, valor ? QStringLiteral("1") : QStringLiteral("0"));
}

void TArquivoIni::GravarCor(const QString& secao, const QString& chave, Cores::TCor cor)
{
    GravarTexto(secao, chave, Cores::CorParaTexto(cor));
}

bool TArquivoIni::SecaoExiste(const QString& secao) const
{
    return LocalizarSecao(secao) != nullptr;
}

bool TArquivoIni::ChaveExiste(const QString& secao, const QString& chave) const
{
    return Localizar(secao, chave) != nullptr;
}

QStringList TArquivoIni::Secoes() const
{
    QStringList nomes;
    for (const TSecao& s : m_secoes)
        nomes << s.Nome;
    return nomes;
}

QStringList TArquivoIni::Chaves(const QString& secao) const
{
    QStringList nomes;
    if (const TSecao* s = LocalizarSecao(secao))
        for (const TLinha& l : s->Linhas)
            if (!l.Chave.isEmpty())
                nomes << l.Chave;
    return nomes;
}

void TArquivoIni::ApagarChave(const QString& secao, const QString& chave)
{
    TSecao* s = LocalizarSecao(secao);
    if (!s)
        return;
    const QString nome = Normalizar(chave);
    // Repeated entries go too; removing just the first would let the next one show through as the
    // value.
    s->Linhas.removeIf([&](const TLinha& l) { return !l.Chave.isEmpty() && Normalizar(l.Chave) == nome; });
}

void TArquivoIni::ApagarSecao(const QString& secao)
{
    const QString nome = Normalizar(secao);
    // Every section of that name goes, with its comments, so that no later one takes the place of
    // the first.
    m_secoes.removeIf([&](const TSecao& s) { return Normalizar(s.Nome) == nome; });
}

void TArquivoIni::Salvar() const
{
    QString texto;
    const QString fim = QStringLiteral("\r\n");
    for (const QString& linha : m_preambulo)
        texto += linha + fim;
    for (const TSecao& s : m_secoes) {
        // A new section is kept apart from what comes before by a blank line.
        if (s.Nova && !texto.isEmpty() && !texto.endsWith(fim + fim))
            texto += fim;
        texto += QLatin1Char('[') + s.Nome + QLatin1Char(']') + fim;
        for (const TLinha& l : s.Linhas) {
            if (l.Chave.isEmpty() || l.Original)
                texto += l.Bruta + fim;
            else
                texto += l.Chave + QLatin1Char('=') + ValorParaGravar(l.Valor) + fim;
        }
    }
    const QByteArray bytes = Win1252::Codificar(texto);
    // QSaveFile collects the bytes in a temporary file that replaces the target only in commit, so
    // a failed open or a short write leaves the target as it was.
    QSaveFile f(m_arquivo);
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        throw Excecao(QStringLiteral("Não foi possível gravar o arquivo de configuração '%1': %2")
                          .arg(m_arquivo, f.errorString()));
}

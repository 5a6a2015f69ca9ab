/*
 * Runs data through zlib from one Qt device to another in 64 KB blocks, so memory use does not
 * grow with the file. Both directions read a block, then call zlib until it has no more output for
 * it, writing each piece as it comes. The version for file names opens both ends, uses the stream
 * version and commits last. Errors leave as Excecao, with the zlib state released by the
 * destructor of its owner.
 */
#include "ClsCompactador.h"

#include "UntExcecoes.h"

#include <QFile>
#include <QSaveFile>

#include <zlib.h>

#include <vector>

namespace {

constexpr int kBloco = 64 * 1024;

// Owns a zlib stream for the lifetime of one operation.
class TFluxoZlib {
public:
    explicit TFluxoZlib(bool compactar) : m_compactar(compactar)
    {
        const int rc = compactar ? deflateInit(&m_z, Z_BEST_COMPRESSION) : inflateInit(&m_z);
        if (rc != Z_OK)
            throw Excecao(QStringLiteral("Não foi possível iniciar a compactação (zlib %1).").arg(rc));
    }
    ~TFluxoZlib()
    {
        if (m_compactar)
            deflateEnd(&m_z);
        else
            inflateEnd(&m_z);
    }
    // Two copies would each release the same zlib state.
    TFluxoZlib(const TFluxoZlib&) = delete;
    TFluxoZlib& operator=(const TFluxoZlib&) = delete;
    z_stream* operator->() { return &m_z; }
    z_stream* get() { return &m_z; }

private:
    // The zeroed fields matter: null allocator pointers make zlib use its own, and inflateInit
    // looks at the input fields.
    z_stream m_z{};
    // Tells the destructor which of the two end calls matches the init that ran.
    bool m_compactar;
};

// A block may give no output yet, so a size of zero is normal and skipped; a short write counts as
// an error.
void Escrever(QIODevice& destino, const char* dados, qint64 tamanho)
{
    if (tamanho > 0 && destino.write(dados, tamanho) != tamanho)
        throw Excecao(QStringLiteral("Não foi possível gravar os dados: %1").arg(destino.errorString()));
}

// Returns 0 when there is nothing more to read; only a negative count is an error.
qint64 Ler(QIODevice& origem, std::vector<char>& buffer)
{
    const qint64 lidos = origem.read(buffer.data(), qint64(buffer.size()));
    if (lidos < 0)
        throw Excecao(QStringLiteral("Não foi possível ler os dados: %1").arg(origem.errorString()));
    return lidos;
}

}

void TCompactador::Compactar(const QString& origem, const QString& destino)
{
    QFile entrada(origem);
    if (!entrada.open(QIODevice::ReadOnly))
        throw Excecao(QStringLiteral("Não foi possível abrir o arquivo '%1': %2").arg(origem, entrada.errorString()));
    QSaveFile saida(destino);
    if (!saida.open(QIODevice::WriteOnly))
        throw Excecao(QStringLiteral("Não foi possível criar o arquivo '%1': %2").arg(destino, saida.errorString()));
    Compactar(entrada, saida);
    if (!saida.commit())
        throw Excecao(QStringLiteral("Não foi possível gravar o arquivo '%1': %2").arg(destino, saida.errorString()));
}

void TCompactador::Compactar(QIODevice& origem, QIODevice& destino)
{
    TFluxoZlib z(true);
    std::vector<char> entrada(kBloco), saida(kBloco);
    int flush = Z_NO_FLUSH;
    do {
        const qint64 lidos = Ler(origem, entrada);
        // The final flush goes with the last block, or with an empty one when the end shows only
        // on reading. An empty source thus still gives a complete zlib stream.
        flush = (lidos == 0 || origem.atEnd()) ? Z_FINISH : Z_NO_FLUSH;
        z->next_in = reinterpret_cast<Bytef*>(entrada.data());
        z->avail_in = uInt(lidos);
        // A full output buffer means more may be waiting. Once room is left over, the input is
        // used up and its buffer can be filled again.
        do {
            z->next_out = reinterpret_cast<Bytef*>(saida.data());
            z->avail_out = uInt(saida.size());
            const int rc = deflate(z.get(), flush);
            // Z_BUF_ERROR is no failure here: it comes when the previous round filled the buffer
            // exactly and nothing was left to do.
            if (rc == Z_STREAM_ERROR)
                throw Excecao(QStringLiteral("Erro na compactação dos dados."));
            Escrever(destino, saida.data(), qint64(saida.size()) - z->avail_out);
        } while (z->avail_out == 0);
    } while (flush != Z_FINISH);
}

// Reads whole blocks, so `origem` may end up past the end of the zlib stream; bytes after that end
// are not written.
void TCompactador::Descompactar(QIODevice& origem, QIODevice& destino)
{
    TFluxoZlib z(false);
    std::vector<char> entrada(kBloco), saida(kBloco);
    int rc = Z_OK;
    do {
        const qint64 lidos = Ler(origem, entrada);
        if (lidos == 0)
            break;
        z->next_in = reinterpret_cast<Bytef*>(entrada.data());
        z->avail_in = uInt(lidos);
        do {
            z->next_out = reinterpret_cast<Bytef*>(saida.data());
            z->avail_out = uInt(saida.size());
            rc = inflate(z.get(), Z_NO_FLUSH);
            // Z_BUF_ERROR is left out on purpose of the loop: it only says that more input is
            // needed, and the next read brings it.
            if (rc == Z_NEED_DICT || rc == Z_DATA_ERROR || rc == Z_MEM_ERROR || rc == Z_STREAM_ERROR)
                throw Excecao(QStringLiteral("O arquivo compactado está corrompido e não pôde ser restaurado."));
            Escrever(destino, saida.data(), qint64(saida.size()) - z->avail_out);
        } while (z->avail_out == 0 && rc != Z_STREAM_END);
    } while (rc != Z_STREAM_END);
    // Reached without Z_STREAM_END when the source ran out first, an empty source included, as rc
    // is then still Z_OK.
    if (rc != Z_STREAM_END)
        throw Excecao(QStringLiteral("O arquivo compactado está incompleto e não pôde ser restaurado."));
}

/*
 * Runs one SQL statement on a TBancoDados connection and hands its rows out one at a time as Qt
 * values. SetSQL and SetParametro only store; Executar closes the previous run, prepares the
 * statement if needed, picks the transaction and lets Rodar bind the values and fetch the first
 * row, after which Proximo moves on. TPreparado owns the engine's objects and the two message
 * buffers, and each row is copied out of them, texts included, as soon as it is fetched.
 * FecharSeEm and AoEncerrarLeitura must run while the transaction they are given is still open.
 * Database errors raised by Executar and Proximo leave through Falha, so that the connection can
 * classify them.
 */
#include "ClsComandoSQL.h"

#include "ClsBancoDados.h"
#include "ClsFirebird.h"
#include "ClsTexto.h"
#include "ClsWin1252.h"
#include "UntExcecoes.h"

#include <QDateTime>

#include <ibase.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <utility>

using namespace Firebird;

namespace {
// Compared with the character set number in a field's metadata: a match makes the field raw bytes,
// which never go through the Windows-1252 conversion.
constexpr unsigned kCharsetOctets = 1;

// Factor between a scaled column's stored integer and its value: a scale of -2 calls this with 2
// and gets 100. Zero or less gives 1. The largest power that fits 64 bits is 10^18.
qint64 Potencia10(int expoente)
{
    qint64 p = 1;
    while (expoente-- > 0)
        p *= 10;
    return p;
}

// A colon followed by anything else, such as a digit or a blank, is not a parameter and stays in
// the text as it is.
bool EhInicioNome(QChar c)
{
    return c.isLetter() || c == QLatin1Char('_');
}
}

// The engine takes only ? marks, so each :name becomes one and its name goes to Nomes in the same
// order: "A = :cod AND B = ':x'" gives "A = ? AND B = ':x'" with Nomes holding just COD. A name
// used twice appears twice, since each mark is a separate input. Literals, quoted names and
// comments are copied untouched, so a colon inside them is never taken for a parameter.
TSQLPosicional TraduzirParametros(const QString& sql)
{
    TSQLPosicional r;
    r.Texto.reserve(sql.size());
    const qsizetype n = sql.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = sql[i];
        if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            // Copy the literal or quoted name whole; doubled quotes stay inside.
            const qsizetype inicio = i++;
            // For 'a''b' the scan meets the quote at index 2, sees another at 3 and jumps to 4,
            // then stops at the closing quote at 5; the copy takes all 6 characters. The outer
            // loop's ++i then steps past the closing quote. If the quote is never closed, the rest
            // of the text is copied.
            while (i < n) {
                if (sql[i] == c) {
                    if (i + 1 < n && sql[i + 1] == c) {
                        i += 2;
                        continue;
                    }
                    break;
                }
                ++i;
            }
            r.Texto += sql.mid(inicio, i - inicio + 1);
        } else if (c == QLatin1Char('-') && i + 1 < n && sql[i + 1] == QLatin1Char('-')) {
            const qsizetype fim = sql.indexOf(QLatin1Char('\n'), i);
            const qsizetype ate = fim < 0 ? n : fim;
            r.Texto += sql.mid(i, ate - i);
            // One short of the end, because the loop's ++i follows; the line break itself is
            // copied by the next pass.
            i = ate - 1;
        } else if (c == QLatin1Char('/') && i + 1 < n && sql[i + 1] == QLatin1Char('*')) {
            const qsizetype fim = sql.indexOf(QLatin1String("*/"), i + 2);
            const qsizetype ate = fim < 0 ? n : fim + 2;
            r.Texto += sql.mid(i, ate - i);
            i = ate - 1;
        } else if (c == QLatin1Char(':') && i + 1 < n && EhInicioNome(sql[i + 1])) {
            qsizetype j = i + 1;
            while (j < n && (sql[j].isLetterOrNumber() || sql[j] == QLatin1Char('_') || sql[j] == QLatin1Char('$')))
                ++j;
            // Upper-cased as SetParametro does with its names, so that both sides meet whatever
            // case the SQL or the caller used.
            r.Nomes.append(Texto::MaiusculaAZ(sql.mid(i + 1, j - i - 1)));
            r.Texto += QLatin1Char('?');
            i = j - 1;
        } else {
            r.Texto += c;
        }
    }
    return r;
}

namespace {
// What reading a field of a row (or binding a parameter) needs from the
// statement's metadata, taken once when the statement is prepared: asked of
// the metadata at every field of every row, it cost a status object and six
// interface calls per value, most of a grid refresh's time on the client.
struct TCampoSaida {
    unsigned Tipo = 0;  // SQL_VARYING, SQL_LONG, ... (without the nullable bit)
    int Escala = 0;
    unsigned Deslocamento = 0;
    unsigned DeslocamentoNulo = 0;
    unsigned Tamanho = 0;
    bool Octetos = false;     // CHARACTER SET OCTETS: bytes, not text
    bool TextoLongo = false;  // a text blob (else a binary one)
};
}  // namespace

// Everything that lives as long as the prepared statement. Cursor, metadata and statement are
// owned and let go in the destructor; the transaction is only pointed to. Both buffers are reused
// at each run and BufSaida is overwritten by each fetch, so a row must be copied out before the
// next one is asked for.
struct TComandoSQL::TPreparado {
    IStatement* Comando = nullptr;
    IMessageMetadata* Entrada = nullptr;
    IMessageMetadata* Saida = nullptr;
    IResultSet* Cursor = nullptr;
    ITransaction* Transacao = nullptr;  // of the last execution (its blobs, its cursor)
    // Set for binary blobs as well as text ones. Executar uses it to move a read out of the read
    // transaction and into the unit of reading.
    bool TemTexto = false;  // an output field is a blob
    std::vector<unsigned char> BufEntrada;
    std::vector<unsigned char> BufSaida;
    std::vector<TCampoSaida> CamposSaida;
    std::vector<TCampoSaida> CamposEntrada;
    QStringList NomesParametros;
    // Each input's parameter slot (-1: none given), resolved when the
    // statement had this many slots.
    std::vector<int> PosicoesEntrada;
    // How many parameter slots there were when PosicoesEntrada was worked out; a different count
    // now means a name once missing may have its slot.
    size_t PosicoesConhecidas = 0;
    unsigned Tipo = 0;

    // Can be called any number of times. A successful close also releases the engine's cursor
    // object, while a failed one leaves it to be released here. The error itself is dropped,
    // because this runs in the destructor and on paths that already carry another error.
    void FecharCursor()
    {
        if (Cursor) {
            CheckStatusWrapper st(Fb::Master()->getStatus());
            Cursor->close(&st);
            if (st.getState() & IStatus::STATE_ERRORS)
                Cursor->release();
            st.dispose();
            Cursor = nullptr;
        }
    }

    // The cursor goes first, as it belongs to the statement. As with the cursor, free releases the
    // statement object only when it succeeds.
    ~TPreparado()
    {
        FecharCursor();
        if (Entrada)
            Entrada->release();
        if (Saida)
            Saida->release();
        if (Comando) {
            CheckStatusWrapper st(Fb::Master()->getStatus());
            Comando->free(&st);
            if (st.getState() & IStatus::STATE_ERRORS)
                Comando->release();
            st.dispose();
        }
    }
};

namespace {

// Writes bytes in the layout the message expects: a VARCHAR is a two-byte length followed by the
// bytes, a CHAR fills its whole declared length, padded with blanks. The size check comes first,
// as a longer value would run over the fields that follow in the buffer. The message can speak of
// characters because Windows-1252 uses one byte for each.
void GravarTexto(unsigned char* destino, unsigned tipo, unsigned tamanho, const QByteArray& bytes,
                 const QString& nome)
{
    if (unsigned(bytes.size()) > tamanho)
        throw Excecao(QStringLiteral("O valor informado para %1 excede o tamanho máximo de %2 caracteres.")
                          .arg(nome)
                          .arg(tamanho));
    if (tipo == SQL_VARYING) {
        const auto len = static_cast<unsigned short>(bytes.size());
        std::memcpy(destino, &len, sizeof(len));
        std::memcpy(destino + 2, bytes.constData(), bytes.size());
    } else {
        std::memset(destino, ' ', tamanho);
        std::memcpy(destino, bytes.constData(), bytes.size());
    }
}

// A text written straight into the message, with no byte array made for
// each value (an import binds hundreds of texts a second). One too long is
// refused as the bytes would be: a character outside Windows-1252 first.
void GravarTexto(unsigned char* destino, unsigned tipo, unsigned tamanho, const QString& texto, const QString& nome)
{
    // One character becomes one byte in Windows-1252, so the count can be checked before anything
    // is encoded into the buffer.
    const auto quantidade = unsigned(texto.size());
    if (quantidade > tamanho) {
        GravarTexto(destino, tipo, tamanho, Win1252::Codificar(texto), nome);
        return;
    }
    if (tipo == SQL_VARYING) {
        const auto len = static_cast<unsigned short>(quantidade);
        std::memcpy(destino, &len, sizeof(len));
        Win1252::CodificarEm(texto, reinterpret_cast<char*>(destino + 2));
    } else {
        Win1252::CodificarEm(texto, reinterpret_cast<char*>(destino));
        std::memset(destino + quantidade, ' ', tamanho - quantidade);
    }
}

// A byte array is passed on unchanged even for a text field, so it must already be in
// Windows-1252. Other values are encoded from their text when `texto` is set, or turned into bytes
// by Qt when it is not.
QByteArray BytesDe(const QVariant& valor, bool texto)
{
    if (valor.typeId() == QMetaType::QByteArray)
        return valor.toByteArray();
    if (texto)
        return Win1252::Codificar(valor.toString());
    return valor.toByteArray();
}

// Stores the data as a new blob and returns its id, which is what the parameter message carries.
// The blob must be created in the transaction the statement will run in. Empty data gives an empty
// blob, not a null.
ISC_QUAD GravarBlob(TBancoDados* banco, ITransaction* transacao, const QByteArray& dados)
{
    ISC_QUAD id{};
    Fb::Chamar([&](ThrowStatusWrapper* st) {
        IBlob* blob = banco->Anexo()->createBlob(st, transacao, &id, 0, nullptr);
        try {
            // Written in pieces, since a segment's length is limited: 70000 bytes go as 32000,
            // 32000 and 6000.
            for (qsizetype pos = 0; pos < dados.size(); pos += 32000) {
                const qsizetype parte = std::min<qsizetype>(32000, dados.size() - pos);
                blob->putSegment(st, unsigned(parte), dados.constData() + pos);
            }
            blob->close(st);
        } catch (...) {
            // The cancel gets a status of its own, so that the failure on its way out is not
            // overwritten.
            CheckStatusWrapper st2(Fb::Master()->getStatus());
            blob->cancel(&st2);
            st2.dispose();
            throw;
        }
    });
    return id;
}

// Reads a whole blob into memory, segment by segment; `transacao` must be the one its row was read
// in and still be open.
QByteArray LerBlob(TBancoDados* banco, ITransaction* transacao, ISC_QUAD id)
{
    QByteArray dados;
    Fb::Chamar([&](ThrowStatusWrapper* st) {
        IBlob* blob = banco->Anexo()->openBlob(st, transacao, &id, 0, nullptr);
        char parte[32768];
        for (;;) {
            unsigned lidos = 0;
            const int r = blob->getSegment(st, sizeof(parte), parte, &lidos);
            // Only "no data" ends the loop. A segment longer than the buffer comes in parts with a
            // result of its own, and those bytes count too.
            if (r == IStatus::RESULT_NO_DATA)
                break;
            dados.append(parte, lidos);
        }
        blob->close(st);
    });
    return dados;
}

// Gives the integer the engine stores for a value: for scale -2, 12.34 becomes 1234. A value that
// cannot be read as a number raises, with the parameter's name in the message.
qint64 InteiroEscalado(const QVariant& valor, int escala, const QString& nome)
{
    // The common case, an int for an integer column, without conversion.
    if (escala >= 0 && valor.typeId() == QMetaType::Int)
        return *static_cast<const int*>(valor.constData());
    if (escala < 0) {
        bool ok = false;
        const double d = valor.toDouble(&ok);
        if (!ok)
            throw Excecao(QStringLiteral("Valor numérico inválido para %1.").arg(nome));
        // Rounded, not cut: 0.29 * 100 is 28.999999999999996 in a double, which must be stored as
        // 29 and not 28.
        return qint64(std::llround(d * double(Potencia10(-escala))));
    }
    bool ok = false;
    const qint64 i = valor.toLongLong(&ok);
    if (ok)
        return i;
    // Reached by texts that are not plain integers: "12.0" is accepted as 12, while "12.5" raises
    // because it has a fraction.
    const double d = valor.toDouble(&ok);
    if (!ok || std::trunc(d) != d)
        throw Excecao(QStringLiteral("Valor inteiro inválido para %1.").arg(nome));
    return qint64(d);
}

// Writes one parameter into the input message at the offsets taken at prepare time, with its null
// flag. For a blob it also creates the blob, which is why it needs the connection and the
// transaction. Values are copied with memcpy, as the buffer is plain bytes with no typed objects
// in it.
void Vincular(TBancoDados* banco, ITransaction* transacao, const TCampoSaida& campo, unsigned char* buf,
              const QVariant& valor, const QString& nome)
{
    auto* nulo = reinterpret_cast<short*>(buf + campo.DeslocamentoNulo);
    unsigned char* dado = buf + campo.Deslocamento;
    // A parameter that was never given arrives here as an invalid QVariant and so is bound as
    // null. The data bytes of the previous run may stay behind, since the engine looks at the flag
    // first.
    if (!valor.isValid() || valor.isNull()) {
        *nulo = -1;
        return;
    }
    *nulo = 0;
    const unsigned tipo = campo.Tipo;
    const unsigned tamanho = campo.Tamanho;
    const int escala = campo.Escala;
    switch (tipo) {
    case SQL_VARYING:
    case SQL_TEXT:
        if (!campo.Octetos && valor.typeId() == QMetaType::QString)
            GravarTexto(dado, tipo, tamanho, *static_cast<const QString*>(valor.constData()), nome);
        else
            GravarTexto(dado, tipo, tamanho, BytesDe(valor, !campo.Octetos), nome);
        break;
    case SQL_SHORT: {
        const auto v = static_cast<short>(InteiroEscalado(valor, escala, nome));
        std::memcpy(dado, &v, sizeof(v));
        break;
    }
    case SQL_LONG: {
        const auto v = static_cast<ISC_LONG>(InteiroEscalado(valor, escala, nome));
        std::memcpy(dado, &v, sizeof(v));
        break;
    }
    case SQL_INT64: {
        const auto v = static_cast<ISC_INT64>(InteiroEscalado(valor, escala, nome));
        std::memcpy(dado, &v, sizeof(v));
        break;
    }
    case SQL_FLOAT: {
        const float v = valor.toFloat();
        std::memcpy(dado, &v, sizeof(v));
        break;
    }
    case SQL_DOUBLE:
    case SQL_D_FLOAT: {
        const double v = valor.toDouble();
        std::memcpy(dado, &v, sizeof(v));
        break;
    }
    case SQL_TYPE_DATE: {
        const QDate d = valor.typeId() == QMetaType::QDateTime ? valor.toDateTime().date() : valor.toDate();
        if (!d.isValid())
            throw Excecao(QStringLiteral("Data inválida para %1.").arg(nome));
        const ISC_DATE v = Fb::Util()->encodeDate(unsigned(d.year()), unsigned(d.month()), unsigned(d.day()));
        std::memcpy(dado, &v, sizeof(v));
        break;
    }
    case SQL_TYPE_TIME: {
        const QTime t = valor.typeId() == QMetaType::QDateTime ? valor.toDateTime().time() : valor.toTime();
        if (!t.isValid())
            throw Excecao(QStringLiteral("Hora inválida para %1.").arg(nome));
        // The engine counts time in ten-thousandths of a second, so 250 ms is passed as 2500;
        // LerValor divides by 10 on the way back.
        const ISC_TIME v = Fb::Util()->encodeTime(unsigned(t.hour()), unsigned(t.minute()), unsigned(t.second()),
                                                  unsigned(t.msec()) * 10);
        std::memcpy(dado, &v, sizeof(v));
        break;
    }
    case SQL_TIMESTAMP: {
        QDateTime dt = valor.toDateTime();
        if (valor.typeId() == QMetaType::QDate)
            dt = valor.toDate().startOfDay();
        if (!dt.isValid())
            throw Excecao(QStringLiteral("Data e hora inválidas para %1.").arg(nome));
        ISC_TIMESTAMP v;
        v.timestamp_date = Fb::Util()->encodeDate(unsigned(dt.date().year()), unsigned(dt.date().month()),
                                                  unsigned(dt.date().day()));
        v.timestamp_time = Fb::Util()->encodeTime(unsigned(dt.time().hour()), unsigned(dt.time().minute()),
                                                  unsigned(dt.time().second()), unsigned(dt.time().msec()) * 10);
        std::memcpy(dado, &v, sizeof(v));
        break;
    }
    case SQL_BOOLEAN: {
        const FB_BOOLEAN v = valor.toBool() ? FB_TRUE : FB_FALSE;
        std::memcpy(dado, &v, sizeof(v));
        break;
    }
    case SQL_BLOB: {
        // Each run creates a new blob, so running again in another transaction binds an id that
        // belongs to that one.
        const ISC_QUAD id = GravarBlob(banco, transacao, BytesDe(valor, campo.TextoLongo));
        std::memcpy(dado, &id, sizeof(id));
        break;
    }
    default:
        throw Excecao(QStringLiteral("Tipo de parâmetro não suportado em %1.").arg(nome));
    }
}

// Copies what Vincular and LerValor need out of the metadata, so that neither has to call the
// engine's interfaces for it again.
TCampoSaida DescreverCampo(IMessageMetadata* meta, ThrowStatusWrapper* st, unsigned indice)
{
    TCampoSaida campo;
    // The lowest bit only says the field may be null: 449 is a nullable SQL_VARYING, whose own
    // code is 448. Cleared here so the switches need one case for each type.
    campo.Tipo = meta->getType(st, indice) & ~1u;
    campo.Escala = meta->getScale(st, indice);
    campo.Deslocamento = meta->getOffset(st, indice);
    campo.DeslocamentoNulo = meta->getNullOffset(st, indice);
    campo.Tamanho = meta->getLength(st, indice);
    campo.Octetos =
        (campo.Tipo == SQL_VARYING || campo.Tipo == SQL_TEXT) && meta->getCharSet(st, indice) == kCharsetOctets;
    campo.TextoLongo = campo.Tipo == SQL_BLOB && meta->getSubType(st, indice) == 1;
    return campo;
}

// Turns one field of the fetched message into a Qt value; null gives an invalid QVariant. A blob's
// content is read here and then, so the value no longer depends on the transaction once this
// returns.
QVariant LerValor(TBancoDados* banco, ITransaction* transacao, const TCampoSaida& campo, const unsigned char* buf)
{
    short nulo;
    std::memcpy(&nulo, buf + campo.DeslocamentoNulo, sizeof(nulo));
    if (nulo)
        return QVariant();
    const unsigned char* dado = buf + campo.Deslocamento;
    const unsigned tipo = campo.Tipo;
    const int escala = campo.Escala;
    // With scale -2 a stored 1234 comes out as the double 12.34; with no scale the value stays a
    // 64-bit integer.
    const auto escalar = [&](qint64 v) -> QVariant {
        if (escala < 0)
            return double(v) / double(Potencia10(-escala));
        return v;
    };
    switch (tipo) {
    case SQL_VARYING: {
        unsigned short len;
        std::memcpy(&len, dado, sizeof(len));
        const char* p = reinterpret_cast<const char*>(dado + 2);
        if (campo.Octetos)
            return QByteArray(p, len);
        return Win1252::Decodificar(p, len);
    }
    case SQL_TEXT: {
        // A CHAR has no length of its own in the message, so the whole declared width is decoded,
        // padding blanks included.
        const unsigned len = campo.Tamanho;
        const char* p = reinterpret_cast<const char*>(dado);
        if (campo.Octetos)
            return QByteArray(p, len);
        return Win1252::Decodificar(p, int(len));
    }
    case SQL_SHORT: {
        short v;
        std::memcpy(&v, dado, sizeof(v));
        return escala < 0 ? escalar(v) : QVariant(int(v));
    }
    case SQL_LONG: {
        ISC_LONG v;
        std::memcpy(&v, dado, sizeof(v));
        return escala < 0 ? escalar(v) : QVariant(int(v));
    }
    case SQL_INT64: {
        ISC_INT64 v;
        std::memcpy(&v, dado, sizeof(v));
        return escalar(v);
    }
    case SQL_FLOAT: {
        float v;
        std::memcpy(&v, dado, sizeof(v));
        return double(v);
    }
    case SQL_DOUBLE:
    case SQL_D_FLOAT: {
        double v;
        std::memcpy(&v, dado, sizeof(v));
        return v;
    }
    case SQL_TYPE_DATE: {
        ISC_DATE v;
        std::memcpy(&v, dado, sizeof(v));
        unsigned a, m, d;
        Fb::Util()->decodeDate(v, &a, &m, &d);
        return QDate(int(a), int(m), int(d));
    }
    case SQL_TYPE_TIME: {
        ISC_TIME v;
        std::memcpy(&v, dado, sizeof(v));
        unsigned h, mi, s, f;
        Fb::Util()->decodeTime(v, &h, &mi, &s, &f);
        // Ten-thousandths back to milliseconds: 2505 becomes 250, the last digit being more than a
        // QTime can hold.
        return QTime(int(h), int(mi), int(s), int(f / 10));
    }
    case SQL_TIMESTAMP: {
        ISC_TIMESTAMP v;
        std::memcpy(&v, dado, sizeof(v));
        unsigned a, m, d, h, mi, s, f;
        Fb::Util()->decodeDate(v.timestamp_date, &a, &m, &d);
        Fb::Util()->decodeTime(v.timestamp_time, &h, &mi, &s, &f);
        return QDateTime(QDate(int(a), int(m), int(d)), QTime(int(h), int(mi), int(s), int(f / 10)));
    }
    case SQL_BOOLEAN:
        return *dado != FB_FALSE;
    case SQL_BLOB: {
        ISC_QUAD id;
        std::memcpy(&id, dado, sizeof(id));
        const QByteArray bytes = LerBlob(banco, transacao, id);
        if (campo.TextoLongo)
            return Win1252::Decodificar(bytes);
        return bytes;
    }
    // A column type not listed above reads as if it were null, whereas Vincular raises for a
    // parameter of such a type.
    default:
        return QVariant();
    }
}

// The type a field's values are read as (LerValor), from its metadata.
int TipoDoCampo(IMessageMetadata* meta, ThrowStatusWrapper* st, unsigned indice)
{
    const unsigned tipo = meta->getType(st, indice) & ~1u;
    const bool escalado = meta->getScale(st, indice) < 0;
    switch (tipo) {
    case SQL_VARYING:
    case SQL_TEXT:
        return meta->getCharSet(st, indice) == kCharsetOctets ? QMetaType::QByteArray : QMetaType::QString;
    case SQL_SHORT:
        return escalado ? QMetaType::Double : QMetaType::Short;
    case SQL_LONG:
        return escalado ? QMetaType::Double : QMetaType::Int;
    case SQL_INT64:
        return escalado ? QMetaType::Double : QMetaType::LongLong;
    case SQL_FLOAT:
    case SQL_DOUBLE:
    case SQL_D_FLOAT:
        return QMetaType::Double;
    case SQL_TYPE_DATE:
        return QMetaType::QDate;
    case SQL_TYPE_TIME:
        return QMetaType::QTime;
    case SQL_TIMESTAMP:
        return QMetaType::QDateTime;
    case SQL_BOOLEAN:
        return QMetaType::Bool;
    case SQL_BLOB:
        return meta->getSubType(st, indice) == 1 ? QMetaType::QString : QMetaType::QByteArray;
    default:
        return QMetaType::UnknownType;
    }
}

}

TComandoSQL::TComandoSQL(TBancoDados* banco) : m_banco(banco)
{
    if (m_banco)
        m_banco->Registrar(this);
}

// The statement is freed while the connection still knows this object. With no connection there is
// nothing left to free, as Desligar has already dropped the prepared statement.
TComandoSQL::~TComandoSQL()
{
    if (m_banco) {
        m_prep.reset();
        m_banco->Desregistrar(this);
    }
}

// Cuts the object off from its connection. The engine's objects are freed first, while the
// attachment can still serve the calls; afterwards a null m_banco makes Preparar raise instead of
// touching the connection.
void TComandoSQL::Desligar()
{
    m_prep.reset();
    m_banco = nullptr;
    EsquecerLinhas();
}

// Drops the prepared statement as well as the rows, unlike Fechar, so the next run compiles it
// again. The SQL, the parameters and the field names stay.
void TComandoSQL::Liberar()
{
    m_prep.reset();
    EsquecerLinhas();
}

// Back to the state of having no row. It also clears m_interrompido, so whoever wants that mark
// must set it after this call.
void TComandoSQL::EsquecerLinhas()
{
    m_eof = true;
    m_linha.clear();
    m_restantes.clear();
    m_falhaRestantes.reset();
    m_interrompido = false;
}

// The transaction is compared because a statement reading in another one must keep its cursor and
// its rows.
void TComandoSQL::FecharSeEm(ITransaction* transacao)
{
    if (m_prep && m_prep->Cursor && m_prep->Transacao == transacao) {
        m_prep->FecharCursor();
        EsquecerLinhas();
    }
}

// Deals with a cursor still open in a read transaction about to end. A resumable one is closed and
// marked interrupted, losing its current row. Any other has its remaining rows read into
// m_restantes now, texts included, while the snapshot can still supply them; the current row
// stays, and Proximo serves the stored ones later.
void TComandoSQL::AoEncerrarLeitura(ITransaction* transacao)
{
    if (!m_prep || !m_prep->Cursor || m_prep->Transacao != transacao)
        return;
    if (m_retomavel) {
        m_prep->FecharCursor();
        EsquecerLinhas();
        m_interrompido = true;
        return;
    }
    // Mostly a read of one row whose cursor nobody closed: nothing comes.
    // A walk over rows that let the event loop run midway gets the rest of
    // them as the snapshot saw them.
    try {
        for (;;) {
            const int r = Fb::Chamar(
                [&](ThrowStatusWrapper* st) { return m_prep->Cursor->fetchNext(st, m_prep->BufSaida.data()); });
            if (r != IStatus::RESULT_OK)
                break;
            m_restantes.emplace_back();
            LerLinha(m_restantes.back());
        }
    } catch (const EErroBanco& e) {
        // Kept instead of raised: the failure belongs to whoever walks the rows, and Proximo
        // raises it once the rows read before it have been handed out.
        m_falhaRestantes = std::make_unique<EErroBanco>(e);
    }
    m_prep->FecharCursor();
}

// Giving the same text again changes nothing: the statement stays prepared and an open cursor
// stays open. A new text drops both, but the parameters already given are kept.
void TComandoSQL::SetSQL(const QString& sql)
{
    if (sql == m_sql)
        return;
    m_prep.reset();
    m_sql = sql;
    EsquecerLinhas();
    m_nomesCampos.clear();
    m_tiposCampos.clear();
}

void TComandoSQL::SetParametro(const QString& nome, const QVariant& valor)
{
    const QString chave = Texto::MaiusculaAZ(nome.startsWith(QLatin1Char(':')) ? nome.mid(1) : nome);
    // Values are mostly given in the same order at every run: the slot after
    // the last one given is tried before the names' table.
    int posicao = m_ultimaPosicao + 1;
    // With A, B and C given in that order at each run, each is found in slot 0, 1 and 2 without a
    // lookup. If B is skipped, C is compared with slot 1, does not match, and the table gives slot
    // 2. A new name gets a slot at the end, so existing positions never move.
    if (size_t(posicao) >= m_parametros.size() || m_parametros[size_t(posicao)].Nome != chave) {
        auto achada = m_posicaoParametros.constFind(chave);
        if (achada == m_posicaoParametros.cend()) {
            achada = m_posicaoParametros.insert(chave, int(m_parametros.size()));
            m_parametros.push_back({chave, QVariant(), 0});
        }
        posicao = *achada;
    }
    m_ultimaPosicao = posicao;
    TParametro& parametro = m_parametros[size_t(posicao)];
    // The first value given in this round puts the slot on the list of defined ones; giving it
    // again only replaces the value, so the list has no duplicates.
    if (parametro.Rodada != m_rodada) {
        parametro.Rodada = m_rodada;
        m_definidos.push_back(posicao);
    }
    parametro.Valor = valor;
}

void TComandoSQL::SetParametros(const TParametros& valores)
{
    for (const auto& par : valores)
        SetParametro(par.first, par.second);
}

// Forgets the values but keeps the names and their slots, so the positions resolved by Rodar stay
// valid from one run to the next. Raising the round is what makes each slot count as not given,
// and -1 makes the next SetParametro try slot 0 first.
void TComandoSQL::LimparParametros()
{
    for (const int posicao : m_definidos)
        m_parametros[size_t(posicao)].Valor = QVariant();
    m_definidos.clear();
    m_ultimaPosicao = -1;
    ++m_rodada;
}

// Null for position -1 and for a slot given no value since the last LimparParametros. The pointer
// leads into the slot itself, so it should not be kept across a SetParametro, which may add slots.
const QVariant* TComandoSQL::ValorDefinido(int posicao) const
{
    if (posicao < 0)
        return nullptr;
    const TParametro& parametro = m_parametros[size_t(posicao)];
    return parametro.Rodada == m_rodada ? &parametro.Valor : nullptr;
}

QVariant TComandoSQL::Parametro(const QString& nome) const
{
    const auto posicao = m_posicaoParametros.constFind(Texto::MaiusculaAZ(nome));
    const QVariant* valor = posicao == m_posicaoParametros.cend() ? nullptr : ValorDefinido(*posicao);
    return valor ? *valor : QVariant();
}

QStringList TComandoSQL::ParametrosDefinidos() const
{
    QStringList nomes;
    for (const int posicao : m_definidos)
        nomes.append(m_parametros[size_t(posicao)].Nome);
    return nomes;
}

bool TComandoSQL::Aberto() const
{
    return m_prep && m_prep->Cursor;
}

// Speaks of the last run, even when its cursor is closed already. A read made in the unit of
// reading or in a write transaction answers false.
bool TComandoSQL::LeuNaTransacaoDeLeitura() const
{
    return m_prep && m_banco && m_prep->Transacao && m_prep->Transacao == m_banco->TransacaoLeitura();
}

// Never returns. Lancar logs the error and keeps it as the last refusal, so an error that may
// still be recovered from must not come through here.
void TComandoSQL::Falha(const EErroBanco& erro)
{
    if (m_banco)
        m_banco->Lancar(erro);
    throw erro;
}

// Compiles the SQL on first use and does nothing while it is still prepared, so its connection
// checks are not repeated at later runs.
void TComandoSQL::Preparar()
{
    if (m_prep)
        return;
    if (!m_banco)
        throw DBConnectionException(QStringLiteral("A conexão com o banco de dados foi encerrada."),
                                    {isc_bad_db_handle}, QStringLiteral("Cannot perform operation -- DB is not open"));
    if (m_banco->ConexaoPerdida())
        m_banco->LancarPerdida();
    if (!m_banco->Conectado())
        Falha(EErroBanco(QStringLiteral("Cannot perform operation -- DB is not open"), {isc_bad_db_handle}));
    const TSQLPosicional pos = TraduzirParametros(m_sql);
    const QByteArray texto = Win1252::Codificar(pos.Texto);
    m_banco->ContarPreparacao();
    // Built aside and moved to m_prep only when complete: if anything fails, what was obtained is
    // freed and the next call starts afresh.
    auto prep = std::make_unique<TPreparado>();
    prep->NomesParametros = pos.Nomes;
    try {
        Fb::Chamar([&](ThrowStatusWrapper* st) {
            // Asking for a transaction with false begins no write transaction just to compile. The
            // statement is not bound to the one used here; Executar chooses for each run. The 0
            // means the text ends at its null byte, and 3 is the SQL dialect.
            prep->Comando = m_banco->Anexo()->prepare(st, m_banco->TransacaoPara(false), 0, texto.constData(), 3,
                                                      IStatement::PREPARE_PREFETCH_METADATA);
            prep->Tipo = prep->Comando->getType(st);
            prep->Entrada = prep->Comando->getInputMetadata(st);
            prep->Saida = prep->Comando->getOutputMetadata(st);
            prep->BufEntrada.assign(prep->Entrada->getMessageLength(st), 0);
            for (unsigned i = 0; i < prep->Entrada->getCount(st); ++i)
                prep->CamposEntrada.push_back(DescreverCampo(prep->Entrada, st, i));
            prep->BufSaida.assign(prep->Saida->getMessageLength(st), 0);
            m_nomesCampos.clear();
            m_tiposCampos.clear();
            for (unsigned i = 0; i < prep->Saida->getCount(st); ++i) {
                m_nomesCampos.append(QString::fromUtf8(prep->Saida->getAlias(st, i)).trimmed());
                m_tiposCampos.append(TipoDoCampo(prep->Saida, st, i));
                prep->CamposSaida.push_back(DescreverCampo(prep->Saida, st, i));
                prep->TemTexto = prep->TemTexto || prep->CamposSaida.back().Tipo == SQL_BLOB;
            }
        });
    } catch (const EErroBanco& e) {
        Falha(e);
    }
    m_prep = std::move(prep);
}

QString TComandoSQL::Plano()
{
    Preparar();
    QString plano;
    try {
        Fb::Chamar([&](ThrowStatusWrapper* st) {
            const char* texto = m_prep->Comando->getPlan(st, false);
            // The plan's text belongs to the statement, so it is copied at once; a statement
            // without a plan gives an empty string.
            plano = texto ? Win1252::Decodificar(QByteArray(texto)) : QString();
        });
    } catch (const EErroBanco& e) {
        Falha(e);
    }
    return plano.trimmed();
}

// Binds the parameters and runs the prepared statement in `transacao`. Database errors go up raw,
// not through Falha, because Executar may answer one by running again.
void TComandoSQL::Rodar(ITransaction* transacao)
{
    TPreparado& p = *m_prep;
    p.Transacao = transacao;
    // Names are looked up only when the slots have grown. With :A and :B in the SQL and only A
    // given, the positions are 0 and -1; once B is given there are 2 slots instead of 1, and they
    // become 0 and 1.
    if (p.PosicoesEntrada.size() != p.CamposEntrada.size() || p.PosicoesConhecidas != m_parametros.size()) {
        // The statement's names are upper-cased already.
        p.PosicoesEntrada.clear();
        for (size_t i = 0; i < p.CamposEntrada.size(); ++i)
            p.PosicoesEntrada.push_back(m_posicaoParametros.value(p.NomesParametros.value(qsizetype(i)), -1));
        p.PosicoesConhecidas = m_parametros.size();
    }
    for (size_t i = 0; i < p.CamposEntrada.size(); ++i) {
        const QVariant* valor = ValorDefinido(p.PosicoesEntrada[i]);
        Vincular(m_banco, transacao, p.CamposEntrada[i], p.BufEntrada.data(), valor ? *valor : QVariant(),
                 p.NomesParametros.value(qsizetype(i)));
    }
    Fb::Chamar([&](ThrowStatusWrapper* st) {
        if (p.Tipo == isc_info_sql_stmt_select || p.Tipo == isc_info_sql_stmt_select_for_upd)
            p.Cursor = p.Comando->openCursor(st, transacao, p.Entrada, p.BufEntrada.data(), p.Saida, 0);
        else
            p.Comando->execute(st, transacao, p.Entrada, p.BufEntrada.data(), p.Saida, p.BufSaida.data());
    });
    // With a cursor the first row is fetched at once, so after Executar the object is on a row or
    // at the end. Without one, output fields mean a single row that is already in the buffer, as
    // from a procedure; the next Proximo finds no cursor and reports the end.
    if (p.Cursor) {
        BuscarProxima();
    } else if (!m_nomesCampos.isEmpty()) {
        LerLinha(m_linha);
        m_eof = false;
    }
}

// Closes the previous run before anything else, so a failure cannot leave old rows looking like
// new ones. A detached object has no prepared statement either, so Preparar raises before m_banco
// is used below.
void TComandoSQL::Executar()
{
    Fechar();
    // Once the connection is lost nothing goes near the network again.
    if (m_banco && m_banco->ConexaoPerdida())
        m_banco->LancarPerdida();
    Preparar();
    m_banco->ContarExecucao();
    const unsigned tipo = m_prep->Tipo;
    const bool consulta = tipo == isc_info_sql_stmt_select;
    // A procedure may only read (the usual recovering procedures): outside a
    // unit of work it must not leave a write transaction open behind it.
    const bool talvezLeitura = consulta || tipo == isc_info_sql_stmt_exec_procedure;
    // A statement set to read only keeps to the read transaction even while a write one is open.
    // Otherwise an open write transaction is used by reads too, and only a statement that surely
    // writes begins one; SELECT FOR UPDATE counts as such.
    ITransaction* transacao = m_somenteLeitura ? m_banco->TransacaoLeitura()
                                               : m_banco->TransacaoPara(!talvezLeitura);
    // Decided before the unit of reading may replace `transacao`, so a statement with texts can
    // still be repeated as a write.
    const bool leitura = transacao == m_banco->TransacaoLeitura();
    try {
        // Rows with texts outside a unit of work: the unit of reading (see
        // TBancoDados::TransacaoDeLeitura).
        if (leitura && m_prep->TemTexto)
            transacao = m_banco->TransacaoDeLeitura();
        try {
            Rodar(transacao);
        } catch (const EErroBanco& e) {
            // The engine's refusal to write in a read-only transaction shows that the procedure,
            // or a query that calls one, does write. It is run once more, in the write
            // transaction; a statement set to read only is not, and its error goes up.
            const bool repetir = !m_somenteLeitura && leitura && e.PossuiCodigo(isc_read_only_trans);
            if (!repetir)
                throw;
            // The refusal can come at the first fetch, with the cursor already open; it must be
            // closed before Rodar opens another.
            Fechar();
            Rodar(m_banco->TransacaoPara(true));
        }
    } catch (const EErroBanco& e) {
        m_prep->FecharCursor();
        EsquecerLinhas();
        Falha(e);
    }
}

// Rows set aside by AoEncerrarLeitura come first, then the failure that cut them short, then the
// live cursor. If three rows were stored before a failure, three calls return them, the fourth
// raises and the fifth reports the end.
void TComandoSQL::Proximo()
{
    if (!m_restantes.empty()) {
        m_linha = std::move(m_restantes.front());
        m_restantes.pop_front();
        m_eof = false;
        return;
    }
    if (m_falhaRestantes) {
        // Copied, because EsquecerLinhas destroys the stored one before it is raised.
        const EErroBanco erro = *m_falhaRestantes;
        EsquecerLinhas();
        Falha(erro);
    }
    if (!Aberto()) {
        m_eof = true;
        m_linha.clear();
        return;
    }
    try {
        BuscarProxima();
    } catch (const EErroBanco& e) {
        Falha(e);
    }
}

// Used both for the first row and for the following ones. At the end the cursor is closed at once,
// so a fully read statement holds nothing open in its transaction but stays prepared.
void TComandoSQL::BuscarProxima()
{
    const int r =
        Fb::Chamar([&](ThrowStatusWrapper* st) { return m_prep->Cursor->fetchNext(st, m_prep->BufSaida.data()); });
    if (r == IStatus::RESULT_OK) {
        LerLinha(m_linha);
        m_eof = false;
    } else {
        m_eof = true;
        m_linha.clear();
        m_prep->FecharCursor();
    }
}

// Reads blobs in the transaction of the run, which must therefore still be open. The row goes
// where the caller says: the current row, or one being stored for later.
void TComandoSQL::LerLinha(QVector<QVariant>& linha)
{
    linha.resize(m_nomesCampos.size());
    for (int i = 0; i < m_nomesCampos.size(); ++i)
        linha[i] = LerValor(m_banco, m_prep->Transacao, m_prep->CamposSaida[size_t(i)], m_prep->BufSaida.data());
}

// Ends the run but keeps the statement prepared, so that the next Executar has nothing to compile.
void TComandoSQL::Fechar()
{
    if (m_prep)
        m_prep->FecharCursor();
    EsquecerLinhas();
}

// Case is ignored for A to Z only. When two columns share a name, the first one is found.
int TComandoSQL::IndiceCampo(const QString& nome) const
{
    const QString chave = Texto::MaiusculaAZ(nome);
    for (int i = 0; i < m_nomesCampos.size(); ++i)
        if (Texto::MaiusculaAZ(m_nomesCampos[i]) == chave)
            return i;
    return -1;
}

// An unknown name raises, but a known one with no current row gives an invalid QVariant, just as a
// null column does; the end of the rows must be checked separately.
QVariant TComandoSQL::Campo(const QString& nome) const
{
    const int i = IndiceCampo(nome);
    if (i < 0)
        throw Excecao(QStringLiteral("Campo %1 não encontrado.").arg(nome));
    return m_linha.value(i);
}

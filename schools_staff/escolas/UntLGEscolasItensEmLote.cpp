// TLGEscolas: many census items of one school linked by one statement. A
// census import links a school's dozens of items at once; one round trip
// for all of them instead of one per item. Each item runs in a nested block
// whose handler undoes that item alone: a key-only link is inserted, and
// when it is there already the family's procedure (the one PersistirItem
// calls) takes it as it would one by one; the other links always go through
// their procedure. So every item ends as it would have one by one.
#include "UntLGEscolas.h"

#include "ClsBancoDados.h"
#include "ClsTransacaoLogica.h"
#include "UntDataAccess.h"
#include "UntExcecoes.h"

#include <array>
#include <functional>
#include <optional>
#include <string>

using namespace VinculosEscola;

namespace {

// Each item travels as fixed-width digits: the family (2) and the code (10);
// then the quantity (10) for equipment, the three indigenous languages (10
// each) for a teaching language. The other families read nothing more.
constexpr int kLarguraFamilia = 2;
constexpr int kLarguraValor = 10;
constexpr int kLarguraItem = kLarguraFamilia + kLarguraValor;
// The list travels in a VARCHAR of the smallest size below that holds it.
// The engine copies an input's whole declared size at every call: a census
// school's few hundred characters in a 32,000-character input cost the
// school about a tenth of its links' work.
constexpr std::array kTamanhosLista{1000, 4000, 32000};
using TTextosPorTamanho = std::array<QString, kTamanhosLista.size()>;

bool EmLote(EnFamilia familia)
{
    return familia != Etapas && familia != EscolasCompartilhadas;
}

// A family whose link is the school and the item alone: a new link is a
// plain INSERT; the family's procedure runs only when the link is there.
bool SoChave(EnFamilia familia)
{
    return familia != Equipamentos && familia != LinguasEnsino;
}

// One IF chain over the families the block links, each branch made by
// `chamada` (names come only from the module's fixed family table).
QString Cadeia(const std::function<QString(EnFamilia)>& chamada)
{
    QString cadeia;
    for (int n = 0; n < kQuantidade; ++n) {
        const auto familia = static_cast<EnFamilia>(n);
        if (!EmLote(familia))
            continue;
        if (!cadeia.isEmpty())
            cadeia += QStringLiteral(" ELSE ");
        cadeia += QStringLiteral("IF (F = %1) THEN %2").arg(n).arg(chamada(familia));
    }
    return cadeia;
}

QString Procedimento(EnFamilia familia)
{
    QString argumentos = QStringLiteral("E, C");
    if (familia == Equipamentos)
        argumentos += QStringLiteral(", Q");
    if (familia == LinguasEnsino)
        argumentos += QStringLiteral(", NULLIF(L1, 0), NULLIF(L2, 0), NULLIF(L3, 0)");
    return QStringLiteral("EXECUTE PROCEDURE %1(%2);").arg(QString::fromUtf8(Familia(familia).Procedimento), argumentos);
}

// The link itself: an INSERT of the key for the key-only families (cheaper
// than the procedure's UPDATE OR INSERT, which finds nothing for a link not
// yet there), the procedure for the others.
QString Insercao(EnFamilia familia)
{
    if (!SoChave(familia))
        return Procedimento(familia);
    const TFamilia& f = Familia(familia);
    // The block's variables need their colon here; written apart from the
    // name, the statement layer does not take them for parameters.
    return QStringLiteral("INSERT INTO %1 (CODIGOESCOLA, %2) VALUES (: E, : C);")
        .arg(QString::fromUtf8(f.TabelaVinculo), QString::fromUtf8(f.ColunaChave));
}

// The loop over the list: each item read, then linked by `ligar`.
QString Laco(const QString& ligar)
{
    const auto campo = [](int inicio, int largura) {
        return QStringLiteral("CAST(SUBSTRING(L FROM I + %1 FOR %2) AS INTEGER)").arg(inicio).arg(largura);
    };
    const int v = kLarguraValor;
    // The family and the code read as one number and split: one SUBSTRING
    // and CAST less an item (about a tenth of the loop's own work).
    const QString divisor = QLatin1Char('1') + QString(v, QLatin1Char('0'));
    return QStringLiteral(
               "I = 1; WHILE (I < CHAR_LENGTH(L)) DO BEGIN "
               "V = CAST(SUBSTRING(L FROM I FOR %1) AS BIGINT); F = V / %2; C = V - F * %2; I = I + %3; "
               "IF (F = %4) THEN BEGIN Q = %5; I = I + %6; END "
               "IF (F = %7) THEN BEGIN L1 = %5; L2 = %8; L3 = %9; I = I + %10; END "
               "%11 END ")
        .arg(kLarguraItem)
        .arg(divisor)
        .arg(kLarguraItem)
        .arg(int(Equipamentos))
        .arg(campo(0, v))
        .arg(v)
        .arg(int(LinguasEnsino))
        .arg(campo(v, v), campo(2 * v, v))
        .arg(3 * v)
        .arg(ligar);
}

// All the items at once, with no handler of their own: the usual case, where
// every link goes through. When one is refused, the whole try is undone and
// the items run again each in its own nested block, whose handler undoes
// that item alone: a link already there (the INSERT's key taken) goes
// through the family's procedure as one at a time; any other refusal marks
// the item '0'.
QString TextoBloco(int tamanho)
{
    const QString insercoes = Cadeia(&Insercao);
    // One handler a block: the engine runs every WHEN that matches, so the
    // procedure's handler sits in a block of its own, and what it cannot
    // take reaches the item's handler.
    const QString cadaUm = QStringLiteral(
                               "BEGIN BEGIN %1 WHEN GDSCODE UNIQUE_KEY_VIOLATION DO BEGIN %2 END END "
                               "R = R || '1'; WHEN ANY DO R = R || '0'; END")
                               .arg(insercoes, Cadeia(&Procedimento));
    return QStringLiteral(
               "EXECUTE BLOCK (E INTEGER = :ESCOLA, L VARCHAR(%1) = :ITENS) RETURNS (R VARCHAR(%2)) AS "
               "DECLARE I INTEGER; DECLARE F INTEGER; DECLARE C INTEGER; DECLARE Q INTEGER; "
               "DECLARE L1 INTEGER; DECLARE L2 INTEGER; DECLARE L3 INTEGER; DECLARE V BIGINT; "
               "BEGIN "
               "BEGIN R = ''; %3 "
               "WHEN ANY DO BEGIN R = ''; %4 END "
               "END "
               "SUSPEND; END")
        .arg(tamanho)
        .arg(tamanho / kLarguraItem + 1)
        .arg(Laco(insercoes + QStringLiteral(" R = R || '1';")), Laco(cadaUm));
}

// The items of a school with no links yet, all in one statement with no
// handler at all: a handler's savepoint costs each link about a tenth of
// its insert, and a refused link undoes the whole statement anyway, after
// which TextoBloco takes the items again. The school's row, inserted in
// this transaction, posted the schools' event: the mark spares each link's
// trigger posting it again.
QString TextoNovos(int tamanho)
{
    return QStringLiteral(
               "EXECUTE BLOCK (E INTEGER = :ESCOLA, L VARCHAR(%1) = :ITENS) AS "
               "DECLARE I INTEGER; DECLARE F INTEGER; DECLARE C INTEGER; DECLARE Q INTEGER; "
               "DECLARE L1 INTEGER; DECLARE L2 INTEGER; DECLARE L3 INTEGER; DECLARE V BIGINT; "
               "BEGIN Q = RDB$SET_CONTEXT('USER_TRANSACTION', 'ESCOLA_POSTA_EVENTO', 1); %2 END")
        .arg(tamanho)
        .arg(Laco(Cadeia(&Insercao)));
}

// The items as the block reads them; nothing when one does not fit (a
// negative code or quantity, a family the block does not call, too many).
std::optional<QString> Lista(const std::vector<TLGEscolas::TItemEmLote>& itens)
{
    // Written as bytes: formatting each number as text cost more than the
    // links' statement on the client.
    std::string lista;
    lista.reserve(itens.size() * kLarguraItem);
    // Zero-padded digits written from the right (snprintf cost ≈ 800
    // instructions a number); a number wider than its field does not fit.
    const auto valor = [&lista](int n, int largura) {
        if (n < 0)
            return false;
        const size_t inicio = lista.size();
        lista.append(size_t(largura), '0');
        for (size_t p = lista.size(); n > 0 && p > inicio; n /= 10)
            lista[--p] = char('0' + n % 10);
        return n == 0;
    };
    for (const auto& item : itens) {
        if (!EmLote(item.Familia) || !valor(item.Familia, kLarguraFamilia) || !valor(item.Codigo, kLarguraValor))
            return std::nullopt;
        if (item.Familia == Equipamentos && !valor(item.Quantidade, kLarguraValor))
            return std::nullopt;
        // A language not given is null, as PersistirItem sends it.
        if (item.Familia == LinguasEnsino)
            for (const int lingua : item.LinguasIndigenas)
                valor(std::max(lingua, 0), kLarguraValor);
    }
    if (lista.size() > size_t(kTamanhosLista.back()))
        return std::nullopt;
    return QString::fromLatin1(lista.data(), qsizetype(lista.size()));
}

// The first of kTamanhosLista that holds a list of `tamanho` characters.
size_t IndiceTamanho(qsizetype tamanho)
{
    size_t t = 0;
    while (t + 1 < kTamanhosLista.size() && tamanho > kTamanhosLista[t])
        ++t;
    return t;
}

// The text of size `t`, made the first time it is asked for: making it
// costs more than the school's whole batch.
const QString& TextoDoTamanho(TTextosPorTamanho& textos, size_t t, QString (*fazer)(int))
{
    if (textos[t].isEmpty())
        textos[t] = fazer(kTamanhosLista[t]);
    return textos[t];
}

}  // namespace

std::optional<std::vector<bool>> TLGEscolas::PersistirItens(int codigoEscola, const std::vector<TItemEmLote>& itens,
                                                            bool semVinculos)
{
    if (itens.empty())
        return std::vector<bool>();
    const std::optional<QString> lista = Lista(itens);
    if (!lista)
        return std::nullopt;
    const TParametros parametros{{QStringLiteral("ESCOLA"), codigoEscola}, {QStringLiteral("ITENS"), *lista}};
    const size_t t = IndiceTamanho(lista->size());
    // Per size, the statement for a school with no links yet and the one
    // with a handler for each item.
    static TTextosPorTamanho novos, blocos;
    try {
        TTransacaoLogica transacao(QStringLiteral("PersistirItensEscola"), TTransacaoLogica::EnEscopo::SoSemUnidade);
        // The school's row can have been inserted in this transaction only
        // when the caller's unit is open.
        const bool unidadeAberta = !transacao.Dono();
        QString resultados;
        if (semVinculos && unidadeAberta) {
            try {
                Executar(TextoDoTamanho(novos, t, &TextoNovos), parametros);
                resultados.fill(QLatin1Char('1'), qsizetype(itens.size()));
            } catch (const DBConnectionException&) {
                throw;
            } catch (const std::exception&) {
                // A refused link: the engine undid the statement whole.
            }
        }
        if (resultados.isEmpty()) {
            resultados = ConsultarValor(TextoDoTamanho(blocos, t, &TextoBloco), parametros).toString();
        }
        transacao.Confirmar();
        std::vector<bool> gravados;
        for (int i = 0; i < int(itens.size()); ++i)
            gravados.push_back(i < resultados.size() && resultados.at(i) == QLatin1Char('1'));
        return gravados;
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception& erro) {
        m_ultimoErro = QString::fromUtf8(erro.what());
        return std::nullopt;
    }
}

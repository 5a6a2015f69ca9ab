// TLGEscolas: many census items of one school linked by one statement. A
// census import links a school's dozens of items at once; one round trip
// for all of them instead of one per item. The block calls the same link
// procedures PersistirItem calls, each in a nested block whose handler undoes
// that item alone, so every item ends as it would have one by one.
#include "UntLGEscolas.h"

#include "ClsBancoDados.h"
#include "ClsTransacaoLogica.h"
#include "UntDataAccess.h"
#include "UntDatabaseAccess.h"
#include "UntExcecoes.h"

#include <cstdio>
#include <optional>
#include <string>

using namespace VinculosEscola;

namespace {

// Each item travels as fixed-width digits: the family (2), then the code,
// the quantity and the three indigenous languages (10 each).
constexpr int kLarguraFamilia = 2;
constexpr int kLarguraValor = 10;
constexpr int kLarguraItem = kLarguraFamilia + 5 * kLarguraValor;
constexpr int kTamanhoLista = 32000;

bool EmLote(EnFamilia familia)
{
    return familia != Etapas && familia != EscolasCompartilhadas;
}

// The call of each family's procedure, chosen by the family's number. Names
// come only from the module's fixed family table.
QString TextoBloco()
{
    QString chamadas;
    for (int n = 0; n < kQuantidade; ++n) {
        const auto familia = static_cast<EnFamilia>(n);
        if (!EmLote(familia))
            continue;
        QString argumentos = QStringLiteral("E, C");
        if (familia == Equipamentos)
            argumentos += QStringLiteral(", Q");
        if (familia == LinguasEnsino)
            argumentos += QStringLiteral(", NULLIF(L1, 0), NULLIF(L2, 0), NULLIF(L3, 0)");
        if (!chamadas.isEmpty())
            chamadas += QStringLiteral(" ELSE ");
        chamadas += QStringLiteral("IF (F = %1) THEN EXECUTE PROCEDURE %2(%3);")
                        .arg(n)
                        .arg(QString::fromUtf8(Familia(familia).Procedimento), argumentos);
    }
    const auto campo = [](int inicio, int largura) {
        return QStringLiteral("CAST(SUBSTRING(L FROM I + %1 FOR %2) AS INTEGER)").arg(inicio).arg(largura);
    };
    const int v = kLarguraValor;
    return QStringLiteral(
               "EXECUTE BLOCK (E INTEGER = :ESCOLA, L VARCHAR(%1) = :ITENS) RETURNS (R VARCHAR(%2)) AS "
               "DECLARE I INTEGER = 1; DECLARE F INTEGER; DECLARE C INTEGER; DECLARE Q INTEGER; "
               "DECLARE L1 INTEGER; DECLARE L2 INTEGER; DECLARE L3 INTEGER; "
               "BEGIN R = ''; "
               "WHILE (I < CHAR_LENGTH(L)) DO BEGIN "
               "F = %3; C = %4; Q = %5; L1 = %6; L2 = %7; L3 = %8; "
               "BEGIN %9 R = R || '1'; WHEN ANY DO R = R || '0'; END "
               "I = I + %10; END "
               "SUSPEND; END")
        .arg(kTamanhoLista)
        .arg(kTamanhoLista / kLarguraItem + 1)
        .arg(campo(0, kLarguraFamilia), campo(kLarguraFamilia, v), campo(kLarguraFamilia + v, v),
             campo(kLarguraFamilia + 2 * v, v), campo(kLarguraFamilia + 3 * v, v), campo(kLarguraFamilia + 4 * v, v),
             chamadas)
        .arg(kLarguraItem);
}

// The items as the block reads them; nothing when one does not fit (a
// negative code or quantity, a family the block does not call, too many).
std::optional<QString> Lista(const std::vector<TLGEscolas::TItemEmLote>& itens)
{
    // Written as bytes: formatting each number as text cost more than the
    // links' statement on the client.
    std::string lista;
    lista.reserve(itens.size() * kLarguraItem);
    const auto valor = [&lista](int n, int largura) {
        if (n < 0)
            return false;
        char texto[16];
        const int tamanho = std::snprintf(texto, sizeof texto, "%0*d", largura, n);
        lista.append(texto, static_cast<size_t>(tamanho));
        return true;
    };
    for (const auto& item : itens) {
        if (!EmLote(item.Familia) || !valor(item.Familia, kLarguraFamilia) || !valor(item.Codigo, kLarguraValor)
            || !valor(item.Quantidade, kLarguraValor))
            return std::nullopt;
        // A language not given is null, as PersistirItem sends it.
        for (const int lingua : item.LinguasIndigenas)
            valor(std::max(lingua, 0), kLarguraValor);
    }
    if (lista.size() > size_t(kTamanhoLista))
        return std::nullopt;
    return QString::fromLatin1(lista.data(), qsizetype(lista.size()));
}

}  // namespace

std::optional<std::vector<bool>> TLGEscolas::PersistirItens(int codigoEscola, const std::vector<TItemEmLote>& itens)
{
    if (itens.empty())
        return std::vector<bool>();
    const std::optional<QString> lista = Lista(itens);
    if (!lista)
        return std::nullopt;
    TComandoSQL& comando = Preparado(m_itensEmLote, &TextoBloco);
    try {
        std::optional<TTransacaoLogica> transacao;
        if (TDatabaseAccess::Instancia()->TransacaoAtual().isEmpty())
            transacao.emplace(QStringLiteral("PersistirItensEscola"));
        comando.SetParametros({{QStringLiteral("ESCOLA"), codigoEscola}, {QStringLiteral("ITENS"), *lista}});
        ++m_comandos;
        comando.Executar();
        const QString resultados = comando.Valor(0).toString();
        comando.Fechar();
        if (transacao)
            transacao->Confirmar();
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

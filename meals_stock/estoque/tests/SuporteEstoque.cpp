#include "SuporteEstoque.h"

#include "operacoes/ClsDecimal.h"  // the stock amounts (a results header shares the name)
#include "ClsRegistroLogicas.h"
#include "UntCaminhos.h"
#include "UntColunasMovEstoque.h"
#include "UntDatabaseAccess.h"
#include "UntModulosMerenda.h"

void TesteEstoque::SetUp()
{
    TesteMerenda::SetUp();
    RegistrarLogicasMerenda();
    RegistroConsultas::Registrar(DeclaracaoConsultaMovEstoque());
    m_documentos = std::make_unique<TDocumentosTeste>(m_abertos);
    m_escola = Merenda::IncluirEscola(QStringLiteral("ESCOLA A"));
    m_logica = TLGMovEstoque::Criar();
}

void TesteEstoque::TearDown()
{
    m_documentos.reset();
    TesteMerenda::TearDown();
}

QString TesteEstoque::PaginaImpressa() const
{
    return CaminhoExportFile();
}

namespace Estoque {

int Entrada(TLGMovEstoque& logica, int escola, const QList<TItemEntrada>& itens, const QDate& data,
            const QString& recurso)
{
    TMovEstoque movimentacao;
    movimentacao.SetTipo(EnTipoOperacao::OperacaoEntrada);
    movimentacao.SetCodigoEscola(escola);
    movimentacao.SetData(TData::DeQDate(data));
    movimentacao.SetRecurso(recurso);
    EXPECT_TRUE(logica.PersistirMovimentacao(EnAcao::Inclusao, movimentacao)) << logica.UltimoErro().toStdString();
    for (const TItemEntrada& dados : itens) {
        TItemMovEstoque item;
        item.SetCodigoMovEstoque(movimentacao.Codigo());
        item.SetCodigoEscola(escola);
        item.SetCodigoProduto(dados.Produto);
        item.SetUnidadeMedida(QStringLiteral("KG"));
        item.SetQuantidade(dados.Quantidade);
        item.Lote()->SetCodigoEscola(escola);
        item.Lote()->SetValidade(TData::DeQDate(dados.Validade.isValid() ? dados.Validade : QDate(2030, 1, 1)));
        item.Lote()->SetFornecedor(dados.Fornecedor);
        item.Lote()->SetSaldo(dados.Quantidade);
        EXPECT_TRUE(logica.GravarItemEntrada(item)) << logica.UltimoErro().toStdString();
    }
    return movimentacao.Codigo();
}

std::unique_ptr<TMovEstoque> MontarSaida(TLGMovEstoque& logica, int escola, const QMap<int, double>& consumos,
                                         const QDate& data, int numero)
{
    auto movimentacao = std::make_unique<TMovEstoque>();
    movimentacao->SetTipo(EnTipoOperacao::OperacaoSaida);
    movimentacao->SetCodigoEscola(escola);
    movimentacao->SetData(TData::DeQDate(data));
    movimentacao->SetMotivo(QStringLiteral("CONSUMO"));
    movimentacao->SetNumeroDocumento(numero > 0 ? numero : logica.ProximoNumeroDocumento());
    if (auto saldos = logica.RecuperarSaldosEscola(escola))
        movimentacao->Saldos()->Copiar(saldos.get());
    for (TSaldoEstoque* saldo : *movimentacao->Saldos()) {
        if (!consumos.contains(saldo->CodigoProduto()))
            continue;
        double resta = consumos.value(saldo->CodigoProduto());
        auto lotes = logica.RecuperarLotesSaida(*saldo);
        for (int i = 0; lotes && i < lotes->Count(); ++i) {
            TItemMovEstoque* lote = lotes->GetItem(i);
            const double tirado = std::min(resta, lote->SaldoAnterior());
            resta = Decimal::Arredondar(resta - tirado);
            auto item = std::make_unique<TItemMovEstoque>();
            item->Atribuir(lote);
            item->SetConsumo(tirado);
            item->SetSaldoAtual(Decimal::Arredondar(lote->SaldoAnterior() - tirado));
            item->Lote()->SetSaldo(item->SaldoAtual());
            movimentacao->Itens()->Adicionar(std::move(item));
        }
        const double total = movimentacao->Itens()->TotalSaldoAtual(saldo->CodigoProduto());
        saldo->SetConsumo(Decimal::Arredondar(saldo->SaldoAnterior() - total));
        saldo->SetSaldo(total);
        saldo->SetSaldoInformado(total);
    }
    return movimentacao;
}

int Saida(TLGMovEstoque& logica, int escola, const QMap<int, double>& consumos, const QDate& data, int numero)
{
    const auto movimentacao = MontarSaida(logica, escola, consumos, data, numero);
    EXPECT_TRUE(logica.PersistirMovimentacao(EnAcao::Inclusao, *movimentacao)) << logica.UltimoErro().toStdString();
    return movimentacao->Codigo();
}

double SaldoLote(int lote)
{
    return Merenda::Real(QStringLiteral("SELECT SALDO FROM TABLOTESPRODUTOS WHERE CODIGOLOTEPRODUTO = :L"),
                         {{QStringLiteral("L"), lote}});
}

int LoteDoItem(int movimentacao, int produto)
{
    return Valor(QStringLiteral("SELECT FIRST 1 CODIGOLOTEPRODUTO FROM TABITENSMOVESTOQUE WHERE "
                                "CODIGOMOVESTOQUE = :M AND CODIGOPRODUTO = :P ORDER BY CODIGOITEMMOVESTOQUE"),
                 {{QStringLiteral("M"), movimentacao}, {QStringLiteral("P"), produto}})
        .toInt();
}

QStringList Divergencias()
{
    QStringList divergencias;
    const auto comparar = [&](const QString& sql) {
        TComandoSQL c(TDatabaseAccess::Instancia()->Database());
        c.SetSQL(sql);
        for (c.Executar(); !c.Eof(); c.Proximo())
            if (!Decimal::Iguais(c.Campo(QStringLiteral("SALDO")).toDouble(), c.Campo(QStringLiteral("ESPERADO")).toDouble()))
                divergencias << QStringLiteral("%1: saldo %2, entradas - saídas %3")
                                    .arg(c.Campo(QStringLiteral("NOME")).toString(),
                                         c.Campo(QStringLiteral("SALDO")).toString(),
                                         c.Campo(QStringLiteral("ESPERADO")).toString());
    };
    // What the items moved: an entry's quantity in, an exit's consumption out.
    const QString movido = QStringLiteral(
        "COALESCE((SELECT SUM(IIF(M.TIPO = 'E', I.QUANTIDADE, -I.CONSUMO)) FROM TABITENSMOVESTOQUE I "
        "JOIN TABMOVESTOQUE M ON M.CODIGOMOVESTOQUE = I.CODIGOMOVESTOQUE WHERE %1), 0)");
    comparar(QStringLiteral("SELECT 'lote ' || L.CODIGOLOTEPRODUTO AS NOME, L.SALDO, %1 AS ESPERADO "
                            "FROM TABLOTESPRODUTOS L")
                 .arg(movido.arg(QStringLiteral("I.CODIGOLOTEPRODUTO = L.CODIGOLOTEPRODUTO"))));
    comparar(QStringLiteral("SELECT 'produto ' || S.CODIGOPRODUTO || ' na escola ' || S.CODIGOESCOLA AS NOME, "
                            "S.SALDO, %1 AS ESPERADO FROM TABSALDOSESTOQUE S")
                 .arg(movido.arg(QStringLiteral("I.CODIGOPRODUTO = S.CODIGOPRODUTO AND "
                                                "M.CODIGOESCOLA = S.CODIGOESCOLA"))));
    return divergencias;
}

int Negativos()
{
    return Merenda::Contar(
        QStringLiteral("SELECT (SELECT COUNT(*) FROM TABLOTESPRODUTOS WHERE SALDO < 0) + "
                       "(SELECT COUNT(*) FROM TABSALDOSESTOQUE WHERE SALDO < 0) FROM RDB$DATABASE"));
}

}

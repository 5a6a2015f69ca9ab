#include "SuporteEstoque.h"

#include "operacoes/ClsDecimal.h"  // the stock amounts (a results header shares the name)
#include "ClsRegistroLogicas.h"
#include "UntCaminhos.h"
#include "UntColunasMovEstoque.h"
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
        auto saldo = logica.RecuperarSaldo(dados.Produto, escola);
        saldo->SetSaldo(saldo->Saldo() + dados.Quantidade);
        EXPECT_TRUE(logica.GravarItemEntrada(item, saldo.get())) << logica.UltimoErro().toStdString();
    }
    return movimentacao.Codigo();
}

int Saida(TLGMovEstoque& logica, int escola, const QMap<int, double>& consumos, const QDate& data, int numero)
{
    TMovEstoque movimentacao;
    movimentacao.SetTipo(EnTipoOperacao::OperacaoSaida);
    movimentacao.SetCodigoEscola(escola);
    movimentacao.SetData(TData::DeQDate(data));
    movimentacao.SetMotivo(QStringLiteral("CONSUMO"));
    movimentacao.SetNumeroDocumento(numero > 0 ? numero : logica.ProximoNumeroDocumento());
    if (auto saldos = logica.RecuperarSaldosEscola(escola))
        movimentacao.Saldos()->Copiar(saldos.get());
    for (TSaldoEstoque* saldo : *movimentacao.Saldos()) {
        if (!consumos.contains(saldo->CodigoProduto()))
            continue;
        double resta = consumos.value(saldo->CodigoProduto());
        auto lotes = logica.RecuperarLotesSaida(*saldo);
        for (int i = 0; lotes && i < lotes->Count(); ++i) {
            TItemMovEstoque* lote = lotes->GetItem(i);
            const double tirado = std::min(resta, lote->SaldoAnterior());
            resta -= tirado;
            auto item = std::make_unique<TItemMovEstoque>();
            item->Atribuir(lote);
            item->SetConsumo(tirado);
            item->SetSaldoAtual(Decimal::Arredondar(lote->SaldoAnterior() - tirado));
            item->Lote()->SetSaldo(item->SaldoAtual());
            movimentacao.Itens()->Adicionar(std::move(item));
        }
        const double total = movimentacao.Itens()->TotalSaldoAtual(saldo->CodigoProduto());
        saldo->SetConsumo(Decimal::Arredondar(saldo->SaldoAnterior() - total));
        saldo->SetSaldo(total);
        saldo->SetSaldoInformado(total);
    }
    EXPECT_TRUE(logica.PersistirMovimentacao(EnAcao::Inclusao, movimentacao)) << logica.UltimoErro().toStdString();
    return movimentacao.Codigo();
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
}

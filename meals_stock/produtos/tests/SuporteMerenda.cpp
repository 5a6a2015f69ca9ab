#include "SuporteMerenda.h"

#include "ClsRegistroLogicas.h"
#include "UntColunasProdutos.h"
#include "UntLGEscolas.h"
#include "UntLGProdutos.h"
#include "UntLogicasMerenda.h"

void TesteMerenda::SetUp()
{
    TesteComBanco::SetUp();
    LogicasMerenda::RegistrarProdutos();
    RegistroConsultas::Registrar(DeclaracaoConsultaProdutos());
    Dialogos::LimparExibidos();
}

void TesteMerenda::TearDown()
{
    EXPECT_EQ(Dialogos::RespostasPendentes(), 0) << "an answer was queued for a dialog that never opened";
    Dialogos::LimparRespostas();
    for (auto modulo : {EnModulos::ModuloMovimentacaoEstoque, EnModulos::ModuloProdutos, EnModulos::ModuloEscolas})
        RegistroLogicas::Liberar(modulo);
    RegistroLogicas::Limpar();
    TesteComBanco::TearDown();
}

namespace Merenda {

double Real(const QString& sql, const TParametros& parametros)
{
    return Valor(sql, parametros).toDouble();
}

int Contar(const QString& sql, const TParametros& parametros)
{
    return Valor(sql, parametros).toInt();
}

int IncluirEscola(const QString& nome)
{
    return Executar(QStringLiteral("INSERT INTO TABESCOLA (NOME, SITUACAO) VALUES (:NOME, 1) RETURNING CODIGOESCOLA"),
                    {{QStringLiteral("NOME"), nome}})
        .toInt();
}

int IncluirProduto(const QString& nome, const QString& grupo, const QString& marca, const QString& unidade)
{
    return Executar(QStringLiteral("INSERT INTO TABPRODUTOS (NOME, GRUPO, MARCA, UNIDADEMEDIDA) "
                                   "VALUES (:NOME, :GRUPO, :MARCA, :UNIDADE) RETURNING CODIGOPRODUTO"),
                    {{QStringLiteral("NOME"), nome},
                     {QStringLiteral("GRUPO"), grupo},
                     {QStringLiteral("MARCA"), marca},
                     {QStringLiteral("UNIDADE"), unidade}})
        .toInt();
}

int IncluirLote(int produto, int escola, double saldo, const QDate& validade)
{
    const int lote = Executar(QStringLiteral("INSERT INTO TABLOTESPRODUTOS (CODIGOPRODUTO, CODIGOESCOLA, VALIDADE, "
                                             "SALDO) VALUES (:PRODUTO, :ESCOLA, :VALIDADE, :SALDO) "
                                             "RETURNING CODIGOLOTEPRODUTO"),
                              {{QStringLiteral("PRODUTO"), produto},
                               {QStringLiteral("ESCOLA"), escola},
                               {QStringLiteral("VALIDADE"), validade},
                               {QStringLiteral("SALDO"), saldo}})
                         .toInt();
    Executar(QStringLiteral("UPDATE OR INSERT INTO TABSALDOSESTOQUE (CODIGOPRODUTO, CODIGOESCOLA, SALDO) "
                            "VALUES (:PRODUTO, :ESCOLA, COALESCE((SELECT SALDO FROM TABSALDOSESTOQUE WHERE "
                            "CODIGOPRODUTO = :PRODUTO AND CODIGOESCOLA = :ESCOLA), 0) + :SALDO) "
                            "MATCHING (CODIGOPRODUTO, CODIGOESCOLA)"),
             {{QStringLiteral("PRODUTO"), produto}, {QStringLiteral("ESCOLA"), escola},
              {QStringLiteral("SALDO"), saldo}});
    return lote;
}

double SaldoProduto(int produto, int escola)
{
    return Real(QStringLiteral("SELECT SALDO FROM TABSALDOSESTOQUE WHERE CODIGOPRODUTO = :P AND CODIGOESCOLA = :E"),
                {{QStringLiteral("P"), produto}, {QStringLiteral("E"), escola}});
}
}

#include "SuporteMerenda.h"

#include "ClsRegistroLogicas.h"
#include "ClsTransacaoLogica.h"
#include "UntColunasProdutos.h"
#include "UntDatabaseAccess.h"
#include "UntLGEscolas.h"
#include "UntLGProdutos.h"
#include "UntLogicasMerenda.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDate>
#include <QKeyEvent>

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

void Executar(const QString& sql, const TParametros& parametros)
{
    TTransacaoLogica transacao(QStringLiteral("TesteMerenda"));
    TComandoSQL c(TDatabaseAccess::Instancia()->Database());
    c.SetSQL(sql);
    c.SetParametros(parametros);
    c.Executar();
    transacao.Confirmar();
}

QVariant Valor(const QString& sql, const TParametros& parametros)
{
    TComandoSQL c(TDatabaseAccess::Instancia()->Database());
    c.SetSQL(sql);
    c.SetParametros(parametros);
    c.Executar();
    return c.Eof() ? QVariant() : c.Valor(0);
}

double Real(const QString& sql, const TParametros& parametros)
{
    return Valor(sql, parametros).toDouble();
}

int Quantidade(const QString& tabela)
{
    return Valor(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabela)).toInt();
}

namespace {
int Inserir(const QString& sql, const TParametros& parametros)
{
    TTransacaoLogica transacao(QStringLiteral("TesteMerenda"));
    TComandoSQL c(TDatabaseAccess::Instancia()->Database());
    c.SetSQL(sql);
    c.SetParametros(parametros);
    c.Executar();
    const int codigo = c.Valor(0).toInt();
    transacao.Confirmar();
    return codigo;
}
}  // namespace

int IncluirEscola(const QString& nome)
{
    return Inserir(QStringLiteral("INSERT INTO TABESCOLA (NOME, SITUACAO) VALUES (:NOME, 1) RETURNING CODIGOESCOLA"),
                   {{QStringLiteral("NOME"), nome}});
}

int IncluirProduto(const QString& nome, const QString& grupo, const QString& marca, const QString& unidade)
{
    return Inserir(QStringLiteral("INSERT INTO TABPRODUTOS (NOME, GRUPO, MARCA, UNIDADEMEDIDA) "
                                  "VALUES (:NOME, :GRUPO, :MARCA, :UNIDADE) RETURNING CODIGOPRODUTO"),
                   {{QStringLiteral("NOME"), nome},
                    {QStringLiteral("GRUPO"), grupo},
                    {QStringLiteral("MARCA"), marca},
                    {QStringLiteral("UNIDADE"), unidade}});
}

int IncluirLote(int produto, int escola, double saldo, const QDate& validade)
{
    const int lote = Inserir(QStringLiteral("INSERT INTO TABLOTESPRODUTOS (CODIGOPRODUTO, CODIGOESCOLA, VALIDADE, "
                                            "SALDO) VALUES (:PRODUTO, :ESCOLA, :VALIDADE, :SALDO) "
                                            "RETURNING CODIGOLOTEPRODUTO"),
                             {{QStringLiteral("PRODUTO"), produto},
                              {QStringLiteral("ESCOLA"), escola},
                              {QStringLiteral("VALIDADE"), validade},
                              {QStringLiteral("SALDO"), saldo}});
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

QStringList Mensagens()
{
    QStringList textos;
    for (const Dialogos::TExibido& exibido : Dialogos::Exibidos())
        if (exibido.Tipo == QLatin1String("mensagem"))
            textos << exibido.Texto;
    return textos;
}

void Digitar(QWidget* campo, const QString& texto)
{
    campo->setFocus();
    for (const QChar c : texto) {
        QKeyEvent pressionada(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(campo, &pressionada);
        QKeyEvent solta(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(campo, &solta);
    }
}

void Sair(QWidget* campo)
{
    QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(campo, &saida);
}

void Clicar(QWidget* janela, const char* botao)
{
    Controle<QAbstractButton>(janela, botao)->click();
}

}

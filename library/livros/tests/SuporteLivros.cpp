#include "SuporteLivros.h"

#include "ClsRegistroLogicas.h"
#include "ClsRegistroModulos.h"
#include "ClsTransacaoLogica.h"
#include "UntDatabaseAccess.h"
#include "UntLGConfiguracoes.h"
#include "UntLGControleAcesso.h"
#include "UntLGLivros.h"
#include "UntModulosBiblioteca.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

void TesteLivros::SetUp()
{
    TesteComBanco::SetUp();
    RegistrarModulosBiblioteca();
    m_pasta = std::make_unique<TPastaTeste>();
    TLGConfiguracoes::Criar().SetPrazoDevolucaoLivro(7);
    auto locatarios = std::make_unique<TLocatariosTeste>();
    m_locatarios = locatarios.get();
    Locatarios::Substituir(std::move(locatarios));
    // The borrowers the tests lend to: two students and a staff member.
    Livros::Executar(QStringLiteral("INSERT INTO TABALUNO (CODIGOALUNO, NOME) VALUES (41, 'ANA SOUZA')"));
    Livros::Executar(QStringLiteral("INSERT INTO TABALUNO (CODIGOALUNO, NOME) VALUES (42, 'BRUNO LIMA')"));
    Livros::Executar(QStringLiteral("INSERT INTO TABSERVIDORES (CODIGOSERVIDOR, NOME) VALUES (7, 'CARLOS MESTRE')"));
    Dialogos::LimparExibidos();
}

void TesteLivros::TearDown()
{
    EXPECT_EQ(Dialogos::RespostasPendentes(), 0) << "an answer was queued for a dialog that never opened";
    Dialogos::LimparRespostas();
    RegistroLogicas::Liberar(EnModulos::ModuloLivros);
    TLGLivros::Liberar();
    RegistroLogicas::Limpar();
    RegistroModulos::Limpar();
    Locatarios::Substituir(nullptr);
    m_locatarios = nullptr;
    TLGControleAcesso::Destruir();
    TLGConfiguracoes::Liberar();
    m_pasta.reset();
    TesteComBanco::TearDown();
}

namespace Livros {

void Executar(const QString& sql, const TParametros& parametros)
{
    TTransacaoLogica transacao(QStringLiteral("TesteLivros"));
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

int Quantidade(const QString& tabela)
{
    return Valor(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabela)).toInt();
}

QString Emprestado(int livro)
{
    return Valor(QStringLiteral("SELECT EMPRESTADO FROM TABLIVROS WHERE CODIGOLIVRO = :L"), {{QStringLiteral("L"), livro}})
        .toString();
}

namespace {
int Inserir(const QString& sql, const TParametros& parametros)
{
    TTransacaoLogica transacao(QStringLiteral("TesteLivros"));
    TComandoSQL c(TDatabaseAccess::Instancia()->Database());
    c.SetSQL(sql);
    c.SetParametros(parametros);
    c.Executar();
    const int codigo = c.Valor(0).toInt();
    transacao.Confirmar();
    return codigo;
}
}  // namespace

int IncluirLivro(const QString& identificacao, const QString& titulo)
{
    return Inserir(QStringLiteral("INSERT INTO TABLIVROS (IDENTIFICACAO, TITULO, AUTORES) VALUES (:ID, :TITULO, "
                                  "'MACHADO DE ASSIS') RETURNING CODIGOLIVRO"),
                   {{QStringLiteral("ID"), identificacao}, {QStringLiteral("TITULO"), titulo}});
}

int IncluirEmprestimo(int livro, qint64 aluno, const QDate& data, const QDate& prevista)
{
    const int codigo = Inserir(QStringLiteral("INSERT INTO TABHISTORICOSLIVROS (CODIGOLIVRO, CODIGOALUNO, DATAEMPRESTIMO, "
                                              "HORAEMPRESTIMO, USUARIOEMPRESTIMO, DATADEVOLUCAOPREVISTA) VALUES (:L, :A, "
                                              ":D, '10:00', 'BIBLIOTECARIA', :P) RETURNING CODIGOHISTORICOLIVRO"),
                               {{QStringLiteral("L"), livro},
                                {QStringLiteral("A"), aluno},
                                {QStringLiteral("D"), data},
                                {QStringLiteral("P"), prevista}});
    Executar(QStringLiteral("UPDATE TABLIVROS SET EMPRESTADO = 'SIM' WHERE CODIGOLIVRO = :L"), {{QStringLiteral("L"), livro}});
    return codigo;
}

QStringList Log(const QString& contendo)
{
    QStringList linhas;
    TComandoSQL c(TDatabaseAccess::Instancia()->Database());
    c.SetSQL(QStringLiteral("SELECT ACAO FROM TABACOES WHERE ACAO CONTAINING :T ORDER BY CODIGOACAO"));
    c.SetParametros({{QStringLiteral("T"), contendo}});
    for (c.Executar(); !c.Eof(); c.Proximo())
        linhas << c.Valor(0).toString();
    return linhas;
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
    if (auto* edit = qobject_cast<QLineEdit*>(campo)) {
        edit->setFocus();
        edit->selectAll();
        edit->del();
        edit->setCursorPosition(0);
    }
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

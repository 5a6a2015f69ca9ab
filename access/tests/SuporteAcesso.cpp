#include "SuporteAcesso.h"

#include "ClsContasUsuariosDAO.h"
#include "ClsPerfisDAO.h"
#include "ClsSenha.h"
#include "UntDatabaseAccess.h"
#include "UntLGControleAcesso.h"
#include "UntUIControleAcesso.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QDialog>
#include <QLineEdit>
#include <QTest>

void TesteAcesso::SetUp()
{
    TesteComBanco::SetUp();
    Senha::SetIteracoes(1000);
}

void TesteAcesso::TearDown()
{
    TLGControleAcesso::Destruir();
    TLGControleAcesso::SetAoAtualizarUsuario({});
    EXPECT_EQ(Dialogos::RespostasPendentes(), 0) << "an answered dialog never opened";
    TesteComBanco::TearDown();
}

namespace Acesso {

int CriarPerfil(const QString& nome, const TPares& permitidas)
{
    TPerfil perfil;
    perfil.SetNome(nome);
    for (const auto& [id, descricao] : permitidas)
        perfil.Acoes()->ObterAcao(id, descricao)->SetPermitido(true);
    TPerfisDAO dao;
    dao.PersistirPerfil(perfil);
    return perfil.Codigo();
}

int CodigoPerfil(const QString& nome)
{
    TComandoSQL c(TDatabaseAccess::Instancia()->Database());
    c.SetSQL(QStringLiteral("SELECT CODIGO FROM TABPERFIS WHERE NOME = :NOME"));
    c.SetParametro("NOME", nome);
    c.Executar();
    return c.Eof() ? 0 : c.Campo("CODIGO").toInt();
}

int CriarConta(const QString& login, const QString& senha, int codigoPerfil, bool ativa, const QString& nome)
{
    TContaUsuario conta;
    conta.SetNomeUsuario(nome.isEmpty() ? QStringLiteral("USUÁRIO ") + login : nome);
    conta.SetLogin(login);
    conta.SetDataCadastro(TData(2024, 3, 1));
    conta.SetContaAtiva(ativa);
    conta.SetSenha(Senha::Gerar(senha));
    conta.SetAlterarSenha(true);
    TPerfisDAO perfis;
    conta.SetPerfil(perfis.RecuperarPerfil(codigoPerfil));
    TContasUsuariosDAO dao;
    dao.PersistirContaUsuario(conta);
    return conta.Codigo();
}

void GravarSenhaArmazenada(const QString& login, const QString& armazenada)
{
    TComandoSQL c(TDatabaseAccess::Instancia()->Database());
    c.SetSQL(QStringLiteral("UPDATE TABCONTASUSUARIOS SET SENHA = :S WHERE LOGIN = :L"));
    c.SetParametro("S", armazenada);
    c.SetParametro("L", login);
    c.Executar();
}

QString SenhaArmazenada(const QString& login)
{
    TComandoSQL c(TDatabaseAccess::Instancia()->Database());
    c.SetSQL(QStringLiteral("SELECT SENHA FROM TABCONTASUSUARIOS WHERE LOGIN = :L"));
    c.SetParametro("L", login);
    c.Executar();
    return c.Eof() ? QString() : c.Campo("SENHA").toString();
}

int QuantidadeContas()
{
    TComandoSQL c(TDatabaseAccess::Instancia()->Database());
    c.SetSQL(QStringLiteral("SELECT COUNT(*) AS N FROM TABCONTASUSUARIOS"));
    c.Executar();
    return c.Campo("N").toInt();
}

void Digitar(QWidget* janela, const char* campo, const QString& texto)
{
    auto* edit = janela->findChild<QLineEdit*>(QLatin1String(campo));
    ASSERT_NE(edit, nullptr) << campo;
    edit->clear();
    for (const QChar c : texto) {
        if (c.unicode() < 128) {
            QTest::keyClicks(edit, QString(c));
        } else {
            // Keys the test library cannot name arrive by their text alone.
            QKeyEvent tecla(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(edit, &tecla);
        }
    }
}

void Clicar(QWidget* janela, const char* botao)
{
    auto* b = janela->findChild<QAbstractButton*>(QLatin1String(botao));
    ASSERT_NE(b, nullptr) << botao;
    b->click();
}

void ResponderLogin(const QString& login, const QString& senha)
{
    Responder<TUIControleAcesso>([login, senha](TUIControleAcesso* janela) {
        Digitar(janela, "EdtLogin", login);
        Digitar(janela, "EdtSenha", senha);
        Clicar(janela, "BbtnOk");
        return janela->result();
    });
}

TLGControleAcesso* Logar(const QString& login, const QString& senha)
{
    ResponderLogin(login, senha);
    TLGControleAcesso* controle = nullptr;
    EXPECT_NO_THROW(controle = TLGControleAcesso::Create());
    EXPECT_NE(controle, nullptr);
    return controle;
}

TLGControleAcesso* LogarAdministrador()
{
    CriarConta(QStringLiteral("ADMIN"), QStringLiteral("SENHA"), CodigoPerfil(QStringLiteral("ADMINISTRADOR")), true,
               QStringLiteral("ADMINISTRADOR DO SISTEMA"));
    return Logar(QStringLiteral("ADMIN"), QStringLiteral("SENHA"));
}

QStringList LinhasLog()
{
    TComandoSQL c(TDatabaseAccess::Instancia()->Database());
    c.SetSQL(QStringLiteral("SELECT ACAO FROM TABACOES ORDER BY CODIGOACAO"));
    QStringList linhas;
    for (c.Executar(); !c.Eof(); c.Proximo())
        linhas.append(c.Campo("ACAO").toString());
    return linhas;
}

QStringList Mensagens()
{
    QStringList textos;
    for (const auto& exibido : Dialogos::Exibidos())
        if (exibido.Tipo == QLatin1String("mensagem"))
            textos.append(exibido.Texto);
    return textos;
}

QStringList Janelas()
{
    QStringList nomes;
    for (const auto& exibido : Dialogos::Exibidos())
        if (exibido.Tipo != QLatin1String("mensagem"))
            nomes.append(exibido.Tipo);
    return nomes;
}

}

#include "JanelaTeste.h"

#include "ClsAplicacao.h"
#include "ClsSenha.h"
#include "EnumModuloConfiguracoes.h"
#include "GradesTeste.h"
#include "UntDataAccess.h"
#include "UntDatabaseAccess.h"
#include "UntLGControleAcesso.h"
#include "UntUIControleAcesso.h"

#include <QApplication>
#include <QFocusEvent>

void JanelaTeste::SetUp()
{
    TesteComBanco::SetUp();
    // The database is built from the program folder's scripts first.
    m_pasta = std::make_unique<TPastaTeste>();
    Senha::SetIteracoes(1000);
    GradesTeste::Registrar();
    m_config = &TLGConfiguracoes::Criar();
    m_config->SetConectado(true);
    ASSERT_TRUE(m_config->CarregarConfiguracoesBanco());
}

void JanelaTeste::TearDown()
{
    EXPECT_EQ(Dialogos::RespostasPendentes(), 0) << "an answer was queued for a dialog that never opened";
    TLGConfiguracoes::Liberar();
    TLGControleAcesso::Destruir();
    RegistroConsultas::Limpar();
    m_pasta.reset();
    TesteComBanco::TearDown();
}

QStringList JanelaTeste::TodasAreas()
{
    return EnModuloConfiguracoes::Lista();
}

void JanelaTeste::Executar(const QString& sql, const QList<QPair<QString, QVariant>>& parametros)
{
    TDataAccess dados;
    dados.IniciaTransacao(QStringLiteral("TESTE"));
    TComandoSQL comando(TDatabaseAccess::Instancia()->Database());
    comando.SetSQL(sql);
    for (const auto& [nome, valor] : parametros)
        comando.SetParametro(nome, valor);
    comando.Executar();
    dados.ConfirmaTransacao(QStringLiteral("TESTE"));
}

QVariant JanelaTeste::Consultar(const QString& sql)
{
    TComandoSQL comando(TDatabaseAccess::Instancia()->Database());
    comando.SetSQL(sql);
    comando.Executar();
    const QVariant valor = comando.Eof() ? QVariant() : comando.Valor(0);
    comando.Fechar();
    return valor;
}

QStringList JanelaTeste::Mensagens()
{
    QStringList textos;
    for (const auto& exibido : Dialogos::Exibidos())
        if (exibido.Tipo == QLatin1String("mensagem"))
            textos << exibido.Texto;
    return textos;
}

void JanelaTeste::Logar(const QStringList& areas, const QList<QPair<QString, QString>>& acoes)
{
    Executar(QStringLiteral("INSERT INTO TABPERFIS (NOME) VALUES ('PERFIL DE TESTE')"));
    const int perfil = Consultar(QStringLiteral("SELECT CODIGO FROM TABPERFIS WHERE NOME = 'PERFIL DE TESTE'")).toInt();
    int ordem = 0;
    QList<QPair<QString, QString>> permitidas;
    for (const QString& area : areas)
        permitidas << qMakePair(QStringLiteral("Configurações"), area);
    permitidas << acoes;
    for (const auto& [id, descricao] : permitidas)
        Executar(QStringLiteral("INSERT INTO TABACOESPERFIL (CODIGOPERFIL, IDACAO, DESCRICAOACAO, PERMITIDO, ORDEM) "
                                "VALUES (:PERFIL, :ID, :DESCRICAO, 'SIM', :ORDEM)"),
                 {{QStringLiteral("PERFIL"), perfil},
                  {QStringLiteral("ID"), id},
                  {QStringLiteral("DESCRICAO"), descricao},
                  {QStringLiteral("ORDEM"), ++ordem}});
    Executar(QStringLiteral("INSERT INTO TABCONTASUSUARIOS (NOMEUSUARIO, DATACADASTRO, LOGIN, SENHA, CONTAATIVA, "
                            "CODIGOPERFIL) VALUES ('USUÁRIO DE TESTE', CURRENT_DATE, 'TESTE', :SENHA, 'SIM', :PERFIL)"),
             {{QStringLiteral("SENHA"), Senha::Gerar(QStringLiteral("SENHA"))}, {QStringLiteral("PERFIL"), perfil}});

    Dialogos::EnfileirarAcao([](QWidget* janela) {
        auto* login = qobject_cast<TUIControleAcesso*>(janela);
        if (!login) {
            ADD_FAILURE() << "the login window was expected";
            return int(QDialog::Rejected);
        }
        Controle<QLineEdit>(login, "EdtLogin")->setText(QStringLiteral("TESTE"));
        Controle<QLineEdit>(login, "EdtSenha")->setText(QStringLiteral("SENHA"));
        Controle<QAbstractButton>(login, "BbtnOk")->click();
        return login->result();
    });
    ASSERT_NO_THROW(TLGControleAcesso::Create());
    Dialogos::LimparExibidos();
}

void JanelaTeste::GravarEstabelecimentoCompleto()
{
    Executar(QStringLiteral("UPDATE TABCONFIGURACOES SET RAZAOSOCIALEMITENTE = 'EMEF MODELO', "
                            "CODIGOUFEMITENTE = 32, CODIGOMUNICIPIOEMITENTE = 3205309, "
                            "ANOBASECENSOINICIAL = 2024, DATAREFERENCIACENSOINICIAL = '2024-05-29', "
                            "ANOBASECENSOFINAL = 2024, DATAREFERENCIACENSOFINAL = '2024-11-30'"));
    ASSERT_TRUE(m_config->CarregarConfiguracoesBanco());
}

int JanelaTeste::Abrir(const std::function<int(TUIConfiguracoes*)>& acao)
{
    int resposta = -1;
    Dialogos::EnfileirarAcao([&](QWidget* janela) {
        auto* configuracoes = qobject_cast<TUIConfiguracoes*>(janela);
        if (!configuracoes) {
            ADD_FAILURE() << "the settings window was expected";
            return int(QDialog::Rejected);
        }
        configuracoes->show();
        QApplication::processEvents();
        resposta = acao(configuracoes);
        return resposta;
    });
    m_config->ExibirConfiguracoes();
    return resposta;
}

int JanelaTeste::Ok(TUIConfiguracoes* janela)
{
    Controle<QAbstractButton>(janela, "BtnOk")->click();
    QApplication::processEvents();
    return janela->result();
}

void Escolher(QWidget* janela, const char* combo, const QString& texto)
{
    auto* c = Controle<QComboBox>(janela, combo);
    const int indice = texto.isEmpty() ? -1 : c->findText(texto);
    ASSERT_TRUE(texto.isEmpty() || indice >= 0) << combo << " has no " << texto.toStdString();
    c->setCurrentIndex(indice);
}

void Sair(QWidget* janela, const char* campo)
{
    QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(Controle<QWidget>(janela, campo), &saida);
    QApplication::processEvents();
}

// The settings window's modes, the areas it offers, OK's checks and what a
// failed save leaves behind.
#include "ClsAplicacao.h"
#include "ClsArquivoIni.h"
#include "JanelaTeste.h"
#include "UntDatabaseAccess.h"
#include "UntExcecoes.h"
#include "UntLGControleAcesso.h"

#include <QApplication>
#include <QFile>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

using namespace EnModuloConfiguracoes;

namespace {
using Janela = JanelaTeste;

QStringList ListaOpcoes(QWidget* janela)
{
    QStringList textos;
    auto* lista = Controle<QListWidget>(janela, "LstOpcoes");
    for (int i = 0; i < lista->count(); ++i)
        textos << lista->item(i)->text();
    return textos;
}
}  // namespace

TEST_F(Janela, SemAreaPermitidaNadaAbre)
{
    // The text of a permission is compared exactly: "geral" is not "Geral".
    Logar({QStringLiteral("geral")});
    EXPECT_TRUE(m_config->ModulosConfiguracaoPermitidos().isEmpty());
    try {
        m_config->ExibirConfiguracoes();
        FAIL() << "PermissaoNegadaException expected";
    } catch (const PermissaoNegadaException& e) {
        EXPECT_EQ(e.Mensagem(), QStringLiteral("Este usuário não possui permissão para acessar as configurações do sistema."));
    }
    EXPECT_TRUE(Dialogos::Exibidos().isEmpty());
    EXPECT_TRUE(TDatabaseAccess::Instancia()->TransacaoAtual().isEmpty());
}

TEST_F(Janela, OfereceAsAreasPermitidas)
{
    GravarEstabelecimentoCompleto();
    Logar({QStringLiteral("Estab. de ensino"), QStringLiteral("Cargos"), QStringLiteral("Merenda")});
    // In area order, whatever the order of the profile.
    EXPECT_EQ(m_config->ModulosConfiguracaoPermitidos(),
              QStringList({QStringLiteral("Merenda"), QStringLiteral("Cargos"), QStringLiteral("Estab. de ensino")}));

    const int resposta = Abrir([](TUIConfiguracoes* janela) {
        EXPECT_EQ(janela->windowTitle(), QStringLiteral("Configurações"));
        EXPECT_EQ(janela->Modo(), TUIConfiguracoes::EnModo::Normal);
        EXPECT_EQ(ListaOpcoes(janela), QStringList({QStringLiteral("Merenda"), QStringLiteral("Cargos"),
                                                    QStringLiteral("Estab. de ensino")}));
        EXPECT_EQ(janela->AreaAtiva(), Merenda);
        EXPECT_TRUE(Controle<QPushButton>(janela, "BtnRestaurarPadroes")->isVisible());
        Controle<QListWidget>(janela, "LstOpcoes")->setCurrentRow(2);
        EXPECT_EQ(janela->AreaAtiva(), EstabelecimentoEnsino);
        Controle<QAbstractButton>(janela, "BtnCancelar")->click();
        return janela->result();
    });
    EXPECT_EQ(resposta, QDialog::Rejected);
    EXPECT_TRUE(TDatabaseAccess::Instancia()->TransacaoAtual().isEmpty());
}

TEST_F(Janela, CargosEEstabelecimentoAbreNosCargos)
{
    GravarEstabelecimentoCompleto();
    Logar({QStringLiteral("Cargos"), QStringLiteral("Estab. de ensino")});
    const int resposta = Abrir([](TUIConfiguracoes* janela) {
        EXPECT_EQ(ListaOpcoes(janela), QStringList({QStringLiteral("Cargos"), QStringLiteral("Estab. de ensino")}));
        EXPECT_EQ(janela->AreaAtiva(), Cargos);
        EXPECT_TRUE(Controle<QWidget>(janela, "LstCargos")->isVisible());
        Controle<QAbstractButton>(janela, "BtnCancelar")->click();
        return janela->result();
    });
    EXPECT_EQ(resposta, QDialog::Rejected);
    EXPECT_TRUE(Mensagens().isEmpty());
}

TEST_F(Janela, NaoConectadoSoOCaminhoDoBancoESalvo)
{
    m_config->SetConectado(false);
    const int resposta = Abrir([](TUIConfiguracoes* janela) {
        EXPECT_EQ(janela->Modo(), TUIConfiguracoes::EnModo::NaoConectado);
        EXPECT_EQ(ListaOpcoes(janela), QStringList(QStringLiteral("Geral")));
        EXPECT_FALSE(Controle<QPushButton>(janela, "BtnRestaurarPadroes")->isVisible());
        EXPECT_TRUE(Controle<QWidget>(janela, "ChkValidarCPF_CNPJ")->isVisible());
        Controle<QLineEdit>(janela, "EdtCaminhoBanco")->setText(QStringLiteral("  /srv/velkor/escola.fdb  "));
        Controle<QAbstractButton>(janela, "ChkValidarCPF_CNPJ")->setChecked(false);
        return Ok(janela);
    });
    EXPECT_EQ(resposta, QDialog::Accepted);
    EXPECT_EQ(TLGControleAcesso::Instancia(), nullptr) << "no login without a database";
    const TArquivoIni ini(TLGConfiguracoes::CaminhoArquivoIni());
    EXPECT_EQ(ini.LerTexto(QStringLiteral("GERAL"), QStringLiteral("CaminhoBanco")), QStringLiteral("/srv/velkor/escola.fdb"));
    EXPECT_TRUE(ini.LerBooleano(QStringLiteral("GERAL"), QStringLiteral("ValidarCPF_CNPJ"), false));
    EXPECT_FALSE(Aplicacao::TerminoSolicitado());
}

TEST_F(Janela, EstabelecimentoIncompletoSoExigeOEstabelecimento)
{
    // A fresh database: no establishment, no census dates, and the user may
    // see every area. Only the establishment is offered, checked and saved.
    Logar(TodasAreas());
    const int resposta = Abrir([](TUIConfiguracoes* janela) {
        EXPECT_EQ(janela->Modo(), TUIConfiguracoes::EnModo::SomenteEstabelecimento);
        EXPECT_EQ(ListaOpcoes(janela), QStringList(QStringLiteral("Estab. de ensino")));
        EXPECT_EQ(janela->AreaAtiva(), EstabelecimentoEnsino);
        EXPECT_FALSE(Controle<QPushButton>(janela, "BtnRestaurarPadroes")->isVisible());
        EXPECT_EQ(QApplication::focusWidget(), Controle<QWidget>(janela, "EdtNomeEstabelecimento"));

        EXPECT_EQ(Ok(janela), QDialog::Rejected);
        EXPECT_EQ(Mensagens().value(0), QStringLiteral("O preenchimento do campo \"Nome\" é obrigatório."));

        Controle<QLineEdit>(janela, "EdtNomeEstabelecimento")->setText(QStringLiteral("  EMEF NOVA  "));
        Escolher(janela, "CbxUFEstabelecimento", QStringLiteral("ES"));
        Escolher(janela, "CbxCidadeEstabelecimento", QStringLiteral("Vitória"));
        const int r = Ok(janela);
        EXPECT_EQ(janela->AreaAtiva(), EstabelecimentoEnsino) << "never switched to a page it does not offer";
        return r;
    });
    EXPECT_EQ(resposta, QDialog::Accepted);
    EXPECT_EQ(Mensagens().size(), 1);
    EXPECT_EQ(Valor(QStringLiteral("SELECT RAZAOSOCIALEMITENTE FROM TABCONFIGURACOES")).toString(),
              QStringLiteral("EMEF NOVA"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT CODIGOUFEMITENTE FROM TABCONFIGURACOES")).toInt(), 32);
    EXPECT_EQ(Valor(QStringLiteral("SELECT CODIGOMUNICIPIOEMITENTE FROM TABCONFIGURACOES")).toInt(), 3205309);
    EXPECT_TRUE(Valor(QStringLiteral("SELECT ANOBASECENSOINICIAL FROM TABCONFIGURACOES")).isNull());
    EXPECT_TRUE(TDatabaseAccess::Instancia()->TransacaoAtual().isEmpty()) << "committed";
}

TEST_F(Janela, OkConfereNaOrdemEVaiAoCampo)
{
    GravarEstabelecimentoCompleto();
    Logar(TodasAreas());
    struct Caso {
        const char* mensagem;
        Valores area;
        const char* campo;
        std::function<void(QWidget*)> estragar;
    };
    const QList<Caso> casos = {
        {"O preenchimento do campo \"Nome\" é obrigatório.", EstabelecimentoEnsino, "EdtNomeEstabelecimento",
         [](QWidget* j) { Controle<QLineEdit>(j, "EdtNomeEstabelecimento")->setText(QStringLiteral("   ")); }},
        {"O campo Nome precisa ter no mínimo dois caracteres.", EstabelecimentoEnsino, "EdtNomeEstabelecimento",
         [](QWidget* j) { Controle<QLineEdit>(j, "EdtNomeEstabelecimento")->setText(QStringLiteral(" E ")); }},
        {"O preenchimento do campo \"UF\" é obrigatório.", EstabelecimentoEnsino, nullptr,
         [](QWidget* j) { Escolher(j, "CbxUFEstabelecimento", QString()); }},
        {"O preenchimento do campo \"Cidade\" é obrigatório.", EstabelecimentoEnsino, nullptr,
         [](QWidget* j) { Escolher(j, "CbxCidadeEstabelecimento", QString()); }},
        {"O CEP informado é inválido.", EstabelecimentoEnsino, "MskCEPEstabelecimento",
         [](QWidget* j) { Controle<QLineEdit>(j, "MskCEPEstabelecimento")->setText(QStringLiteral("29010")); }},
        {"O CEP informado é inválido.", EstabelecimentoEnsino, "MskCEPEstabelecimento",
         [](QWidget* j) { Controle<QLineEdit>(j, "MskCEPEstabelecimento")->setText(QStringLiteral("2901000")); }},
        {"O CNPJ informado é inválido.", EstabelecimentoEnsino, "MskCNPJEstabelecimento",
         [](QWidget* j) { Controle<QLineEdit>(j, "MskCNPJEstabelecimento")->setText(QStringLiteral("11222333000180")); }},
        {"O preenchimento da data é obrigatório quando a opção 'Data informada' estiver marcada.", Documentos,
         "MskDataValidadeCarteira",
         [](QWidget* j) { Controle<QRadioButton>(j, "RdbDataInformada")->setChecked(true); }},
        {"O preenchimento do campo 'Ano letivo base - Censo inicial' é obrigatório.", CensoEscolar,
         "EdtAnoBaseCensoInicial",
         [](QWidget* j) { Controle<QLineEdit>(j, "EdtAnoBaseCensoInicial")->setText(QStringLiteral("0")); }},
        {"O preenchimento do campo 'Data de referência - Censo inicial' é obrigatório.", CensoEscolar,
         "MskDataReferenciaCensoInicial",
         [](QWidget* j) { Controle<QLineEdit>(j, "MskDataReferenciaCensoInicial")->clear(); }},
        {"O preenchimento do campo 'Ano letivo base - Censo final' é obrigatório.", CensoEscolar,
         "EdtAnoBaseCensoFinal", [](QWidget* j) { Controle<QLineEdit>(j, "EdtAnoBaseCensoFinal")->clear(); }},
        {"O preenchimento do campo 'Data de referência - Censo final' é obrigatório.", CensoEscolar,
         "MskDataReferenciaCensoFinal",
         [](QWidget* j) { Controle<QLineEdit>(j, "MskDataReferenciaCensoFinal")->clear(); }},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.mensagem);
        Dialogos::LimparExibidos();
        const int resposta = Abrir([&](TUIConfiguracoes* janela) {
            caso.estragar(janela);
            EXPECT_EQ(Ok(janela), QDialog::Rejected);
            EXPECT_TRUE(janela->isVisible());
            EXPECT_EQ(janela->AreaAtiva(), caso.area);
            EXPECT_EQ(Controle<QListWidget>(janela, "LstOpcoes")->currentItem()->text(), ToStr(caso.area));
            if (caso.area == Documentos) {
                EXPECT_EQ(Controle<QTabWidget>(janela, "PgcDocumentos")->currentIndex(), 2) << "Carteira estudantil";
            }
            if (caso.campo) {
                EXPECT_EQ(QApplication::focusWidget(), Controle<QWidget>(janela, caso.campo));
            }
            Controle<QAbstractButton>(janela, "BtnCancelar")->click();
            return janela->result();
        });
        EXPECT_EQ(resposta, QDialog::Rejected);
        EXPECT_EQ(Mensagens(), QStringList(QString::fromUtf8(caso.mensagem)));
    }
}

// Two characters make a name: the least the establishment's name may have.
TEST_F(Janela, NomeDeDoisCaracteresAceito)
{
    GravarEstabelecimentoCompleto();
    Logar(TodasAreas());
    const int resposta = Abrir([](TUIConfiguracoes* janela) {
        Controle<QLineEdit>(janela, "EdtNomeEstabelecimento")->setText(QStringLiteral(" EE "));
        return Ok(janela);
    });
    EXPECT_EQ(resposta, QDialog::Accepted);
    EXPECT_TRUE(Mensagens().isEmpty());
    EXPECT_EQ(Valor(QStringLiteral("SELECT RAZAOSOCIALEMITENTE FROM TABCONFIGURACOES")).toString(), QStringLiteral("EE"));
}

TEST_F(Janela, AreaNaoOferecidaNaoEConferidaNemGravada)
{
    // Census empty, "Data informada" without a date, a font of its own: the
    // user sees only "Geral" and "Estab. de ensino", so none of that matters.
    Executar(QStringLiteral("UPDATE TABCONFIGURACOES SET RAZAOSOCIALEMITENTE = 'EMEF MODELO', "
                            "CODIGOUFEMITENTE = 32, CODIGOMUNICIPIOEMITENTE = 3205309"));
    ASSERT_TRUE(m_config->CarregarConfiguracoesBanco());
    m_pasta->Gravar(QStringLiteral("Configuracao.ini"),
                    "[EXIBIR]\r\nNome=Arial\r\n[DOCUMENTOS]\r\nValidadeCarteiraTermino=0\r\n"
                    "ValidadeCarteiraInformada=1\r\n[MODULOS]\r\nCampoAlunos=Nome\r\n");
    m_config->LerArquivoIni();
    Logar({QStringLiteral("Geral"), QStringLiteral("Estab. de ensino")});

    const int resposta = Abrir([](TUIConfiguracoes* janela) {
        Controle<QAbstractButton>(janela, "ChkPreencherCidades_UFs")->setChecked(false);
        Controle<QLineEdit>(janela, "EdtNomeEstabelecimento")->setText(QStringLiteral("EMEF RENOMEADA"));
        const int r = Ok(janela);
        EXPECT_EQ(janela->AreaAtiva(), Geral);
        return r;
    });
    EXPECT_EQ(resposta, QDialog::Accepted);
    EXPECT_TRUE(Mensagens().isEmpty());
    const TArquivoIni ini(TLGConfiguracoes::CaminhoArquivoIni());
    EXPECT_FALSE(ini.LerBooleano(QStringLiteral("GERAL"), QStringLiteral("PreencherCidades_UFs"), true));
    EXPECT_EQ(ini.LerTexto(QStringLiteral("EXIBIR"), QStringLiteral("Nome")), QStringLiteral("Arial"));
    EXPECT_EQ(ini.LerTexto(QStringLiteral("MODULOS"), QStringLiteral("CampoAlunos")), QStringLiteral("Nome"));
    EXPECT_TRUE(ini.LerBooleano(QStringLiteral("DOCUMENTOS"), QStringLiteral("ValidadeCarteiraInformada"), false));
    EXPECT_EQ(Valor(QStringLiteral("SELECT RAZAOSOCIALEMITENTE FROM TABCONFIGURACOES")).toString(),
              QStringLiteral("EMEF RENOMEADA"));
}

TEST_F(Janela, FalhaAoGravarNoBancoMantemAJanelaAberta)
{
    GravarEstabelecimentoCompleto();
    Logar(TodasAreas());
    const int resposta = Abrir([this](TUIConfiguracoes* janela) {
        Controle<QLineEdit>(janela, "EdtNomeEstabelecimento")->setText(QStringLiteral("EMEF RENOMEADA"));
        Controle<QLineEdit>(janela, "EdtPrazoDevolucaoLivro")->setText(QStringLiteral("21"));
        // Inside the window's transaction: the save finds no settings row.
        Executar(QStringLiteral("DELETE FROM TABCONFIGURACOES"));
        EXPECT_EQ(Ok(janela), QDialog::Rejected);
        EXPECT_TRUE(janela->isVisible());
        EXPECT_EQ(Mensagens(), QStringList(QStringLiteral(
                                   "Ocorreu um erro ao tentar salvar as configurações. A operação não pôde ser realizada.")));
        // Everything was undone, the settings object shows what is stored,
        // nothing was written, and the window holds a new transaction.
        EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM TABCONFIGURACOES")).toInt(), 1);
        EXPECT_EQ(m_config->RazaoSocialEmitente(), QStringLiteral("EMEF MODELO"));
        EXPECT_EQ(m_config->PrazoDevolucaoLivro(), 0);
        EXPECT_FALSE(QFile::exists(TLGConfiguracoes::CaminhoArquivoIni()));
        EXPECT_EQ(TDatabaseAccess::Instancia()->TransacaoAtual(), QStringLiteral("CONFIGURACOES"));
        // The fields are kept: OK again saves them.
        return Ok(janela);
    });
    EXPECT_EQ(resposta, QDialog::Accepted);
    EXPECT_TRUE(TDatabaseAccess::Instancia()->TransacaoAtual().isEmpty());
    EXPECT_EQ(Valor(QStringLiteral("SELECT RAZAOSOCIALEMITENTE FROM TABCONFIGURACOES")).toString(),
              QStringLiteral("EMEF RENOMEADA"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT PRAZODEVOLUCAOLIVRO FROM TABCONFIGURACOES")).toInt(), 21);
    EXPECT_TRUE(QFile::exists(TLGConfiguracoes::CaminhoArquivoIni()));
}

TEST_F(Janela, CancelarNaoGravaNada)
{
    GravarEstabelecimentoCompleto();
    Logar(TodasAreas());
    const int resposta = Abrir([](TUIConfiguracoes* janela) {
        Controle<QLineEdit>(janela, "EdtNomeEstabelecimento")->setText(QStringLiteral("OUTRO NOME"));
        Controle<QLineEdit>(janela, "EdtCaminhoBanco")->setText(QStringLiteral("/outro.fdb"));
        Controle<QAbstractButton>(janela, "ChkFecharJanelas")->setChecked(false);
        Controle<QAbstractButton>(janela, "BtnCancelar")->click();
        return janela->result();
    });
    EXPECT_EQ(resposta, QDialog::Rejected);
    EXPECT_FALSE(QFile::exists(TLGConfiguracoes::CaminhoArquivoIni()));
    EXPECT_EQ(m_config->RazaoSocialEmitente(), QStringLiteral("EMEF MODELO"));
    EXPECT_TRUE(m_config->FecharJanelas());
    EXPECT_EQ(Valor(QStringLiteral("SELECT RAZAOSOCIALEMITENTE FROM TABCONFIGURACOES")).toString(),
              QStringLiteral("EMEF MODELO"));
    EXPECT_FALSE(Aplicacao::TerminoSolicitado());
}

// The settings window's pages: loading, saving, "Restaurar padrão", the
// checks made while editing, and the file choosers.
#include "ClsAbrirDocumento.h"
#include "ClsAplicacao.h"
#include "ClsArquivoIni.h"
#include "JanelaTeste.h"
#include "UntDatabaseAccess.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QMessageBox>
#include <QRadioButton>
#include <QTest>

using namespace EnModuloConfiguracoes;

namespace {
using Campos = JanelaTeste;

// Finds the control by its object name through Controle and asks only for a QAbstractButton, so
// one helper serves check boxes and radio buttons alike. In Qt, setChecked emits toggled when the
// state changes but does not emit clicked.
void Marcar(QWidget* janela, const char* nome, bool marcado)
{
    Controle<QAbstractButton>(janela, nome)->setChecked(marcado);
}

// Sets the text from code, which goes through the field's input mask if it has one but sends no
// key events. Whatever the window does while the user types is therefore not exercised; a test
// that needs it uses QTest::keyClicks instead.
void Texto(QWidget* janela, const char* nome, const QString& texto)
{
    Controle<QLineEdit>(janela, nome)->setText(texto);
}

// Returns what QLineEdit reports, and with an input mask that includes the mask's fixed
// characters. An empty CEP therefore reads as "-" and an empty date as "//", which is what the
// tests compare with after a field is cleared.
QString Texto(QWidget* janela, const char* nome)
{
    return Controle<QLineEdit>(janela, nome)->text();
}

// Gives the text shown rather than the index, so a test can tell which item a stored code or an
// unknown value ended up selecting.
QString Combo(QWidget* janela, const char* nome)
{
    return Controle<QComboBox>(janela, nome)->currentText();
}
}  // namespace

// Follows values all the way round: the database row and the INI file are loaded, the window is
// checked as loaded, the pages are edited and OK is pressed. Both stores are then read back by new
// objects, so a value that only stayed in memory would not pass.
TEST_F(Campos, TodasAsPaginasGravadasNoIniENoBanco)
{
    GravarEstabelecimentoCompleto();
    // Code 32 with 3205200 is what the window must later show as ES and Vila Velha for the entity.
    // The CEP is given its own value so that, once loaded, it can be told from one filled in by
    // choosing a city.
    Executar(QStringLiteral("UPDATE TABCONFIGURACOES SET NOMESECRETARIA = 'SECRETARIA', CODIGOUFSECRETARIA = 32, "
                            "CODIGOMUNICIPIOSECRETARIA = 3205200, CEPEMITENTE = '29010-000'"));
    // Loading comes after the UPDATE because the window shows what the settings object holds;
    // loaded earlier, it would lack the entity's values and the new CEP.
    ASSERT_TRUE(m_config->CarregarConfiguracoesBanco());
    // Fonts and colours the window has no control for.
    m_pasta->Gravar(QStringLiteral("Configuracao.ini"),
                    "[EXIBIR]\r\nNome=Arial\r\nTamanho=14\r\nNegrito=1\r\nCor=clRed\r\n"
                    "[MODULOS]\r\nVisaoAlunos=INEXISTENTE\r\nCampoCursos=Coisa\r\n");
    // The file has just been rewritten under a living settings object, so it must be read again
    // before the window opens.
    m_config->LerArquivoIni();
    Logar(TodasAreas());

    // Abrir hands back what the lambda returns, here the result of pressing OK. The checks of what
    // was loaded come first in the lambda, before the edits change the same controls.
    const int resposta = Abrir([](TUIConfiguracoes* janela) {
        // As loaded: the establishment's UF and city are locked, the entity's are not.
        EXPECT_EQ(Combo(janela, "CbxUFEstabelecimento"), QStringLiteral("ES"));
        EXPECT_EQ(Combo(janela, "CbxCidadeEstabelecimento"), QStringLiteral("Vitória"));
        EXPECT_FALSE(Controle<QWidget>(janela, "CbxUFEstabelecimento")->isEnabled());
        EXPECT_FALSE(Controle<QWidget>(janela, "LblUFEstabelecimento")->isEnabled());
        EXPECT_FALSE(Controle<QWidget>(janela, "CbxCidadeEstabelecimento")->isEnabled());
        EXPECT_FALSE(Controle<QWidget>(janela, "LblCidadeEstabelecimento")->isEnabled());
        EXPECT_EQ(Combo(janela, "CbxUFEntidade"), QStringLiteral("ES"));
        EXPECT_EQ(Combo(janela, "CbxCidadeEntidade"), QStringLiteral("Vila Velha"));
        EXPECT_TRUE(Controle<QWidget>(janela, "CbxUFEntidade")->isEnabled());
        EXPECT_TRUE(Controle<QWidget>(janela, "CbxCidadeEntidade")->isEnabled());
        EXPECT_EQ(Texto(janela, "MskCEPEstabelecimento"), QStringLiteral("29010-000")) << "not replaced on loading";
        EXPECT_EQ(Texto(janela, "EdtAnoBaseCensoInicial"), QStringLiteral("2024"));
        EXPECT_EQ(Texto(janela, "MskDataReferenciaCensoFinal"), QStringLiteral("30/11/2024"));
        EXPECT_EQ(Combo(janela, "CbxVisaoAlunos"), QStringLiteral("PADRÃO")) << "an unknown view shows the first";
        // "Coisa" in the file is no field of the courses list, so the window falls back to
        // "Código". OK later writes that fallback over the unknown text.
        EXPECT_EQ(Combo(janela, "CbxCampoCursos"), QStringLiteral("Código"));
        // The file written above has no key for this order, for the report cards per page or for
        // the filling order, so these three values do not come from it.
        EXPECT_EQ(Combo(janela, "CbxOrdemCalendarios"), QStringLiteral("Decrescente"));
        EXPECT_EQ(Combo(janela, "CbxBoletinsImpressos"), QStringLiteral("2 por página"));
        EXPECT_TRUE(Controle<QRadioButton>(janela, "RdbPorColunas")->isChecked());
        // The date can be typed only while RdbDataInformada is chosen. It is seen disabled here
        // and enabled right after that button is checked below.
        EXPECT_FALSE(Controle<QWidget>(janela, "MskDataValidadeCarteira")->isEnabled());

        // The blanks at both ends are deliberate: the file must end up with
        // "/srv/velkor/novo.fdb". Changing this path also leads to the message about closing the
        // system and to the request to end the application, both checked after OK.
        Texto(janela, "EdtCaminhoBanco", QStringLiteral(" /srv/velkor/novo.fdb "));
        Marcar(janela, "ChkValidarCPF_CNPJ", false);
        Marcar(janela, "ChkFecharJanelas", false);
        Escolher(janela, "CbxCampoAlunos", QStringLiteral("Nome"));
        Escolher(janela, "CbxOrdemAlunos", QStringLiteral("Decrescente"));
        Escolher(janela, "CbxVisaoAlunos", QStringLiteral("TURMAS AEE"));
        Escolher(janela, "CbxVisaoEstoque", QStringLiteral("ITENS MOVIMENTAÇÃO"));
        Marcar(janela, "ChkImprimirAta", false);
        Escolher(janela, "CbxBoletinsImpressos", QStringLiteral("4 por página (paisagem)"));
        // Filling by rows is stored as OrdemPreenchimento=1, while by columns, the button checked
        // on loading, is stored as 2.
        Marcar(janela, "RdbPorLinhas", true);
        // Choosing one validity option must also clear the other: the file is expected to hold
        // ValidadeCarteiraInformada true and ValidadeCarteiraTermino false. RdbSaldoAtual below is
        // checked in the same way against SaidaConsumido.
        Marcar(janela, "RdbDataInformada", true);
        EXPECT_TRUE(Controle<QWidget>(janela, "MskDataValidadeCarteira")->isEnabled());
        Texto(janela, "MskDataValidadeCarteira", QStringLiteral("31/12/2030"));
        Texto(janela, "EdtPrazoDevolucaoLivro", QStringLiteral("15"));
        Marcar(janela, "RdbSaldoAtual", true);
        Texto(janela, "EdtAnoBaseCensoFinal", QStringLiteral("2025"));
        Texto(janela, "MskDataReferenciaCensoFinal", QStringLiteral("01/12/2025"));
        // Bare digits go in and the punctuated form must come out of the database: 11222333000181
        // becomes 11.222.333/0001-81, and the telephone 2733224455 becomes (27)33224455.
        Texto(janela, "MskCNPJEstabelecimento", QStringLiteral("11222333000181"));
        Texto(janela, "MskTelefoneEstabelecimento", QStringLiteral("2733224455"));
        Controle<QLineEdit>(janela, "EdtEmailEstabelecimento")->clear();
        QTest::keyClicks(Controle<QLineEdit>(janela, "EdtEmailEstabelecimento"), QStringLiteral("escola@exemplo.org"));
        // Text set from code keeps its mixed case, unlike the typed e-mail, but loses its outer
        // blanks when saved: "  Rua A, 1  " is read back as "Rua A, 1".
        Texto(janela, "EdtEnderecoEstabelecimento", QStringLiteral("  Rua A, 1  "));
        Texto(janela, "EdtNomeEntidade", QStringLiteral(" Secretaria de Educação "));
        // The UF goes first because the cities offered depend on it; Niterói belongs to RJ and
        // could not be picked while ES was selected. The pair must be saved as 33 and 3303302.
        Escolher(janela, "CbxUFEntidade", QStringLiteral("RJ"));
        Escolher(janela, "CbxCidadeEntidade", QStringLiteral("Niterói"));
        return Ok(janela);
    });
    // An ASSERT, since everything below reads what OK saved and would only add misleading failures
    // if the window had refused to close.
    ASSERT_EQ(resposta, QDialog::Accepted);
    EXPECT_EQ(Mensagens(), QStringList(QStringLiteral("O sistema será finalizado para que as configurações sejam atualizadas.")));
    EXPECT_TRUE(Aplicacao::TerminoSolicitado());
    // An empty current transaction shows that the window finished its unit of work and left
    // nothing pending on the connection.
    EXPECT_TRUE(TDatabaseAccess::Instancia()->TransacaoAtual().isEmpty());

    // Opened only after the window has closed, so it reads the file as OK left it.
    const TArquivoIni ini(TLGConfiguracoes::CaminhoArquivoIni());
    const auto texto = [&](const char* secao, const char* chave) {
        return ini.LerTexto(QString::fromLatin1(secao), QString::fromLatin1(chave));
    };
    // A missing key reads as false here, so each true expectation below also proves that the key
    // was written.
    const auto booleano = [&](const char* secao, const char* chave) {
        return ini.LerBooleano(QString::fromLatin1(secao), QString::fromLatin1(chave), false);
    };
    EXPECT_EQ(texto("GERAL", "CaminhoBanco"), QStringLiteral("/srv/velkor/novo.fdb"));
    EXPECT_FALSE(booleano("GERAL", "ValidarCPF_CNPJ"));
    EXPECT_TRUE(booleano("GERAL", "VerificarDocsRepetidos"));
    EXPECT_FALSE(booleano("EXIBIR", "FecharJanelas"));
    // OK puts the fonts and colours back to their defaults.
    EXPECT_EQ(texto("EXIBIR", "Nome"), QStringLiteral("Calibri"));
    // The file had 14 and the window has no control for the size, so 10 can only come from OK
    // putting the default back. A default of 0 on reading keeps a missing key from passing.
    EXPECT_EQ(ini.LerInteiro(QStringLiteral("EXIBIR"), QStringLiteral("Tamanho"), 0), 10);
    EXPECT_FALSE(booleano("EXIBIR", "Negrito"));
    EXPECT_EQ(ini.LerCor(QStringLiteral("EXIBIR"), QStringLiteral("Cor"), 0), Cores::TCor(0x0059544A));
    EXPECT_EQ(ini.LerCor(QStringLiteral("EXIBIR"), QStringLiteral("CorCampoSelecionado"), 0), Cores::TCor(0x00FFF3E5));
    EXPECT_EQ(texto("MODULOS", "CampoAlunos"), QStringLiteral("Nome"));
    EXPECT_EQ(texto("MODULOS", "OrdemAlunos"), QStringLiteral("Decrescente"));
    EXPECT_EQ(texto("MODULOS", "VisaoAlunos"), QStringLiteral("TURMAS AEE"));
    EXPECT_EQ(texto("MODULOS", "VisaoEstoque"), QStringLiteral("ITENS MOVIMENTAÇÃO"));
    EXPECT_EQ(texto("MODULOS", "CampoCursos"), QStringLiteral("Código"));
    EXPECT_EQ(texto("MODULOS", "CampoTransferencias"), QStringLiteral("Código transferência"));
    EXPECT_TRUE(booleano("DOCUMENTOS", "ImprimirBoletim"));
    EXPECT_FALSE(booleano("DOCUMENTOS", "ImprimirAta"));
    // The fourth item, "4 por página (paisagem)", is stored as 3. The fallback of -1 is not a
    // value the window is expected to save, so a missing key cannot be taken for a choice.
    EXPECT_EQ(ini.LerInteiro(QStringLiteral("DOCUMENTOS"), QStringLiteral("BoletinsImpressos"), -1), 3);
    EXPECT_EQ(ini.LerInteiro(QStringLiteral("DOCUMENTOS"), QStringLiteral("OrdemPreenchimento"), -1), 1);
    EXPECT_FALSE(booleano("DOCUMENTOS", "ValidadeCarteiraTermino"));
    EXPECT_TRUE(booleano("DOCUMENTOS", "ValidadeCarteiraInformada"));
    EXPECT_FALSE(booleano("MERENDA", "SaidaConsumido"));
    EXPECT_TRUE(booleano("MERENDA", "SaidaSaldoAtual"));

    // The database, read back by a settings object of its own.
    TLGConfiguracoes::Liberar();
    // Liberar above lets the old object go, so the values checked below come from the database and
    // not from memory filled while the window was in use. The new object has to be marked as
    // connected and loaded before it is read.
    TLGConfiguracoes& lidas = TLGConfiguracoes::Criar();
    lidas.SetConectado(true);
    ASSERT_TRUE(lidas.CarregarConfiguracoesBanco());
    EXPECT_EQ(lidas.RazaoSocialEmitente(), QStringLiteral("EMEF MODELO"));
    EXPECT_EQ(lidas.CNPJEmitente(), QStringLiteral("11.222.333/0001-81"));
    EXPECT_EQ(lidas.EnderecoEmitente(), QStringLiteral("Rua A, 1"));
    EXPECT_EQ(lidas.TelefoneEmitente(), QStringLiteral("(27)33224455"));
    EXPECT_EQ(lidas.EmailEmitente(), QStringLiteral("ESCOLA@EXEMPLO.ORG")) << "upper case as typed";
    EXPECT_EQ(lidas.CEPEmitente(), QStringLiteral("29010-000"));
    EXPECT_EQ(lidas.CodigoUFEmitente(), 32);
    EXPECT_EQ(lidas.NomeSecretaria(), QStringLiteral("Secretaria de Educação"));
    EXPECT_EQ(lidas.CodigoUFSecretaria(), 33);
    EXPECT_EQ(lidas.CodigoMunicipioSecretaria(), 3303302);
    EXPECT_EQ(lidas.DataValidadeCarteira(), QDate(2030, 12, 31));
    EXPECT_EQ(lidas.PrazoDevolucaoLivro(), 15);
    EXPECT_EQ(lidas.AnoBaseCensoInicial(), 2024);
    EXPECT_EQ(lidas.AnoBaseCensoFinal(), 2025);
    EXPECT_EQ(lidas.DataReferenciaCensoFinal(), QDate(2025, 12, 1));
    // The object the fixture was pointing to has been released, so m_config is moved to the one
    // now in use before the test ends.
    m_config = &lidas;
}

// Opens the window twice over the same starting values. The first pass shows that refusing the
// question, or accepting it and then cancelling, leaves the file untouched; the second accepts and
// presses OK, then checks which values were reset and which were left alone.
TEST_F(Campos, RestaurarPadrao)
{
    GravarEstabelecimentoCompleto();
    // 30 days is away from the default of 7, so the restored value can be recognised in the window
    // and again in the table.
    Executar(QStringLiteral("UPDATE TABCONFIGURACOES SET PRAZODEVOLUCAOLIVRO = 30"));
    ASSERT_TRUE(m_config->CarregarConfiguracoesBanco());
    // Kept as raw bytes so that the file can be compared whole after Cancel; even a rewrite with
    // the same values in another layout would be noticed.
    const QByteArray original = "[DOCUMENTOS]\r\nBoletinsImpressos=0\r\nOrdemPreenchimento=1\r\n"
                                "[MODULOS]\r\nCampoTransferencias=Aluno\r\nCampoHistoricos=Aluno\r\n"
                                "VisaoAlunos=CENSO FINAL\r\n";
    m_pasta->Gravar(QStringLiteral("Configuracao.ini"), original);
    m_config->LerArquivoIni();
    Logar(TodasAreas());

    // "No" keeps everything; "Yes" then Cancel saves nothing.
    Abrir([](TUIConfiguracoes* janela) {
        // The answer is queued before the click because the question opens inside click(), which
        // returns only once it has been answered.
        Dialogos::EnfileirarResposta(QMessageBox::No);
        Controle<QAbstractButton>(janela, "BtnRestaurarPadroes")->click();
        EXPECT_EQ(Combo(janela, "CbxBoletinsImpressos"), QStringLiteral("1 por página"));
        Dialogos::EnfileirarResposta(QMessageBox::Yes);
        Controle<QAbstractButton>(janela, "BtnRestaurarPadroes")->click();
        // After the reset the list has no item selected, yet OK still has to save a proper number:
        // the second pass expects 2 in the file, not -1.
        EXPECT_EQ(Controle<QComboBox>(janela, "CbxBoletinsImpressos")->currentIndex(), -1);
        Controle<QAbstractButton>(janela, "BtnCancelar")->click();
        return janela->result();
    });
    EXPECT_EQ(m_pasta->Ler(QStringLiteral("Configuracao.ini")), original);

    Dialogos::LimparExibidos();
    const int resposta = Abrir([](TUIConfiguracoes* janela) {
        Dialogos::EnfileirarResposta(QMessageBox::Yes);
        Controle<QAbstractButton>(janela, "BtnRestaurarPadroes")->click();
        EXPECT_EQ(Texto(janela, "EdtPrazoDevolucaoLivro"), QStringLiteral("7"));
        EXPECT_TRUE(Controle<QRadioButton>(janela, "RdbPorColunas")->isChecked());
        // The file had OrdemPreenchimento=1, so this button was the checked one before the reset.
        // Both buttons are looked at to show that the choice really moved.
        EXPECT_FALSE(Controle<QRadioButton>(janela, "RdbPorLinhas")->isChecked());
        return Ok(janela);
    });
    ASSERT_EQ(resposta, QDialog::Accepted);
    const TArquivoIni ini(TLGConfiguracoes::CaminhoArquivoIni());
    EXPECT_EQ(ini.LerInteiro(QStringLiteral("DOCUMENTOS"), QStringLiteral("BoletinsImpressos"), -1), 2);
    EXPECT_EQ(ini.LerInteiro(QStringLiteral("DOCUMENTOS"), QStringLiteral("OrdemPreenchimento"), -1), 2);
    EXPECT_TRUE(ini.LerBooleano(QStringLiteral("DOCUMENTOS"), QStringLiteral("ValidadeCarteiraTermino"), false));
    // Transfers go back to "Ano letivo" in descending order, while the histories below return to
    // their own code field; the default is not the same for each module.
    EXPECT_EQ(ini.LerTexto(QStringLiteral("MODULOS"), QStringLiteral("CampoTransferencias")), QStringLiteral("Ano letivo"));
    EXPECT_EQ(ini.LerTexto(QStringLiteral("MODULOS"), QStringLiteral("OrdemTransferencias")), QStringLiteral("Decrescente"));
    EXPECT_EQ(ini.LerTexto(QStringLiteral("MODULOS"), QStringLiteral("CampoHistoricos")), QStringLiteral("Código histórico"));
    EXPECT_EQ(ini.LerTexto(QStringLiteral("MODULOS"), QStringLiteral("CampoCalendarios")), QStringLiteral("Ano letivo"));
    EXPECT_EQ(ini.LerTexto(QStringLiteral("MODULOS"), QStringLiteral("VisaoAlunos")), QStringLiteral("PADRÃO"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT PRAZODEVOLUCAOLIVRO FROM TABCONFIGURACOES")).toInt(), 7);
    // The census and the establishment are left as they were.
    EXPECT_EQ(Valor(QStringLiteral("SELECT ANOBASECENSOINICIAL FROM TABCONFIGURACOES")).toInt(), 2024);
    EXPECT_FALSE(Aplicacao::TerminoSolicitado()) << "the database path was not touched";
}

// Compares two settings objects through one list of readers: the first is created over the file OK
// wrote, the second after that file is deleted. A key that the reset or the save forgot shows up
// as a difference under its own name.
TEST_F(Campos, RestaurarPadraoEOkDeixamOArquivoComoSeNovo)
{
    // Every key away from its default; "Restaurar padrão" and OK must leave
    // the settings a missing file gives, but for the window's own choices.
    GravarEstabelecimentoCompleto();
    // Each value is chosen against that key's own default. Calendars, for instance, are set to
    // "Código" and "Crescente" because they start as "Ano letivo" and "Decrescente".
    m_pasta->Gravar(QStringLiteral("Configuracao.ini"),
                    "[GERAL]\r\nValidarCPF_CNPJ=0\r\nVerificarDocsRepetidos=0\r\nPreencherCidades_UFs=0\r\n"
                    "[EXIBIR]\r\nCorCampoSelecionado=clRed\r\nNome=Arial\r\nTamanho=14\r\nCor=clRed\r\n"
                    "Negrito=1\r\nItalico=1\r\nSublinhado=1\r\nFecharJanelas=0\r\n"
                    "[MODULOS]\r\nCampoAlunos=Nome\r\nOrdemAlunos=Decrescente\r\nVisaoAlunos=CENSO FINAL\r\n"
                    "CampoCalendarios=Código\r\nOrdemCalendarios=Crescente\r\nCampoHistoricos=Aluno\r\n"
                    "[DOCUMENTOS]\r\nImprimirBoletim=0\r\nImprimirTransferencia=0\r\nImprimirHistorico=0\r\n"
                    "ImprimirAta=0\r\nBoletinsImpressos=0\r\nOrdemPreenchimento=1\r\n"
                    "[MERENDA]\r\nSaidaConsumido=0\r\nSaidaSaldoAtual=1\r\n");
    m_config->LerArquivoIni();
    Logar(TodasAreas());
    const int resposta = Abrir([](TUIConfiguracoes* janela) {
        Dialogos::EnfileirarResposta(QMessageBox::Yes);
        Controle<QAbstractButton>(janela, "BtnRestaurarPadroes")->click();
        return Ok(janela);
    });
    ASSERT_EQ(resposta, QDialog::Accepted);

    using TLeitura = std::function<QVariant(const TLGConfiguracoes&)>;
    // QVariant gives booleans, numbers, texts and colours one comparable type, and the name is
    // printed when a comparison fails. The position in this list is what links a saved value to
    // its default, so both passes must walk it in the same order; a new setting needs a line here
    // to be covered.
    const QList<QPair<const char*, TLeitura>> leituras = {
        {"ValidarCPF_CNPJ", [](auto& c) { return QVariant(c.ValidarCPF_CNPJ()); }},
        {"VerificarDocsRepetidos", [](auto& c) { return QVariant(c.VerificarDocsRepetidos()); }},
        {"PreencherCidades_UFs", [](auto& c) { return QVariant(c.PreencherCidades_UFs()); }},
        {"CorCampoSelecionado", [](auto& c) { return QVariant(c.CorCampoSelecionado()); }},
        {"Nome", [](auto& c) { return QVariant(c.Nome()); }},
        {"Tamanho", [](auto& c) { return QVariant(c.Tamanho()); }},
        {"Cor", [](auto& c) { return QVariant(c.Cor()); }},
        {"Negrito", [](auto& c) { return QVariant(c.Negrito()); }},
        {"Italico", [](auto& c) { return QVariant(c.Italico()); }},
        {"Sublinhado", [](auto& c) { return QVariant(c.Sublinhado()); }},
        {"FecharJanelas", [](auto& c) { return QVariant(c.FecharJanelas()); }},
        {"ImprimirBoletim", [](auto& c) { return QVariant(c.ImprimirBoletim()); }},
        {"ImprimirTransferencia", [](auto& c) { return QVariant(c.ImprimirTransferencia()); }},
        {"ImprimirHistorico", [](auto& c) { return QVariant(c.ImprimirHistorico()); }},
        {"ImprimirAta", [](auto& c) { return QVariant(c.ImprimirAta()); }},
        {"BoletinsImpressos", [](auto& c) { return QVariant(c.BoletinsImpressos()); }},
        {"OrdemPreenchimento", [](auto& c) { return QVariant(c.OrdemPreenchimento()); }},
        {"ValidadeCarteiraTermino", [](auto& c) { return QVariant(c.ValidadeCarteiraTermino()); }},
        {"ValidadeCarteiraInformada", [](auto& c) { return QVariant(c.ValidadeCarteiraInformada()); }},
        {"SaidaConsumido", [](auto& c) { return QVariant(c.SaidaConsumido()); }},
        {"SaidaSaldoAtual", [](auto& c) { return QVariant(c.SaidaSaldoAtual()); }},
    };
    // What OK wrote, then what a workstation without the file reads.
    TLGConfiguracoes::Liberar();
    // Values are copied out of the first object, because it is released before the second one
    // exists and the two cannot be compared side by side.
    QList<QVariant> gravados;
    QStringList ordens;
    {
        // This reference is good only until the Liberar that follows the block; the braces keep it
        // from being used later.
        const TLGConfiguracoes& c = TLGConfiguracoes::Criar();
        for (const auto& [nome, ler] : leituras)
            gravados << ler(c);
        // Field, order and view are joined into one text per module, such as "Ano letivo
        // Decrescente PADRÃO", so a single comparison covers all three.
        for (const QString& m : TLGConfiguracoes::ChavesModulos())
            ordens << c.CampoModulo(m) + " " + c.OrdemModulo(m) + " " + c.VisaoModulo(m);
    }
    TLGConfiguracoes::Liberar();
    // The removal must succeed: with the file still there, both objects would read the same values
    // and the comparison would prove nothing.
    ASSERT_TRUE(QFile::remove(TLGConfiguracoes::CaminhoArquivoIni()));
    const TLGConfiguracoes& padrao = TLGConfiguracoes::Criar();
    // The fixture's pointer still referred to an object already released, so it is renewed as soon
    // as the new one exists.
    m_config = TLGConfiguracoes::Instancia();
    for (int i = 0; i < leituras.size(); ++i)
        EXPECT_EQ(gravados[i], leituras[i].second(padrao)) << leituras[i].first;
    for (int i = 0; i < ordens.size(); ++i) {
        const QString m = TLGConfiguracoes::ChavesModulos()[i];
        // Transfers are the one module where the window's reset differs from the default of a
        // missing file, so the expected text is written out instead of being read from padrao.
        const QString esperado = m == QLatin1String("Transferencias")
            ? QStringLiteral("Ano letivo Decrescente PADRÃO")  // the window's own choice
            : padrao.CampoModulo(m) + " " + padrao.OrdemModulo(m) + " " + padrao.VisaoModulo(m);
        EXPECT_EQ(ordens[i], esperado) << m.toStdString();
    }
}

// Starts without a saved establishment, so the UF and the city can be chosen, and follows the
// chain from UF to city list, municipality code and CEP. Each change higher up must clear what
// depended on it.
TEST_F(Campos, UFCidadeECEPDoEndereco)
{
    // Gives Vitória a known range. Its start, 29000001, is what choosing the city fills in as
    // 29000-001; 30100-000 lies above the range and 29010-000 inside it.
    Executar(QStringLiteral("UPDATE TABMUNICIPIO SET CEPINICIAL = '29000001', CEPFINAL = '29099999' "
                            "WHERE CODIGOMUNICIPIO = 3205309"));
    Logar(TodasAreas());
    Abrir([](TUIConfiguracoes* janela) {
        auto* cidades = Controle<QComboBox>(janela, "CbxCidadeEstabelecimento");
        EXPECT_TRUE(Controle<QWidget>(janela, "CbxUFEstabelecimento")->isEnabled()) << "UF missing: it can be chosen";
        EXPECT_EQ(cidades->count(), 0);

        Escolher(janela, "CbxUFEstabelecimento", QStringLiteral("ES"));
        EXPECT_EQ(janela->CodigoUFEstabelecimento(), 32);
        // Choosing the UF fills the list with its 78 cities but selects none, so the municipality
        // code stays 0 until the user picks one.
        EXPECT_EQ(cidades->count(), 78);
        EXPECT_EQ(cidades->currentIndex(), -1);
        EXPECT_EQ(janela->CodigoMunicipioEstabelecimento(), 0);

        Escolher(janela, "CbxCidadeEstabelecimento", QStringLiteral("Vitória"));
        EXPECT_EQ(janela->CodigoMunicipioEstabelecimento(), 3205309);
        EXPECT_EQ(Texto(janela, "MskCEPEstabelecimento"), QStringLiteral("29000-001"));

        // A CEP outside the city's range is refused on leaving the field.
        Texto(janela, "MskCEPEstabelecimento", QStringLiteral("30100-000"));
        // The range is checked on leaving the field, not while the text changes, so the test has
        // to leave it explicitly.
        Sair(janela, "MskCEPEstabelecimento");
        EXPECT_EQ(Mensagens(), QStringList(QStringLiteral("O Cep informado é inválido para o município selecionado.")));
        // The refused CEP is cleared, and the lone hyphen is what the input mask leaves in an
        // empty field.
        EXPECT_EQ(Texto(janela, "MskCEPEstabelecimento"), QStringLiteral("-"));
        // Pending events are let through before the focus is looked at, so that a return to the
        // field that is still queued has taken place.
        QApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), Controle<QWidget>(janela, "MskCEPEstabelecimento"));
        // Written with an extra dot on purpose: the digits 29010000 are inside the range, and the
        // message count staying at 1 shows that it was accepted.
        Texto(janela, "MskCEPEstabelecimento", QStringLiteral("29.010-000"));
        Sair(janela, "MskCEPEstabelecimento");
        EXPECT_EQ(Mensagens().size(), 1);

        // Another UF without that city: no city, no code, no CEP.
        Escolher(janela, "CbxUFEstabelecimento", QStringLiteral("RJ"));
        EXPECT_EQ(janela->CodigoUFEstabelecimento(), 33);
        EXPECT_EQ(cidades->currentIndex(), -1);
        EXPECT_EQ(janela->CodigoMunicipioEstabelecimento(), 0);
        EXPECT_EQ(Texto(janela, "MskCEPEstabelecimento"), QStringLiteral("-"));
        Escolher(janela, "CbxCidadeEstabelecimento", QStringLiteral("Niterói"));
        EXPECT_EQ(janela->CodigoMunicipioEstabelecimento(), 3303302);
        // An empty choice must undo the code set by the previous one, not leave Niterói's 3303302
        // behind.
        Escolher(janela, "CbxCidadeEstabelecimento", QString());
        EXPECT_EQ(janela->CodigoMunicipioEstabelecimento(), 0);

        // Clearing the UF takes the city list with it, back to the state in which the window
        // opened.
        Escolher(janela, "CbxUFEstabelecimento", QString());
        EXPECT_EQ(janela->CodigoUFEstabelecimento(), 0);
        EXPECT_EQ(cidades->count(), 0);
        Controle<QAbstractButton>(janela, "BtnCancelar")->click();
        return janela->result();
    });
}

// Invalid entries are reported when the field is left, but treated differently: a wrong e-mail
// stays for the user to correct, while an impossible date is cleared.
TEST_F(Campos, EmailEDatasConferidosAoSair)
{
    GravarEstabelecimentoCompleto();
    Logar(TodasAreas());
    Abrir([](TUIConfiguracoes* janela) {
        Texto(janela, "EdtEmailEstabelecimento", QStringLiteral("ESCOLA@"));
        Sair(janela, "EdtEmailEstabelecimento");
        EXPECT_EQ(Mensagens(), QStringList(QStringLiteral("O e-mail informado é inválido.")));
        EXPECT_EQ(Texto(janela, "EdtEmailEstabelecimento"), QStringLiteral("ESCOLA@")) << "kept for correcting";
        Texto(janela, "EdtEmailEstabelecimento", QString());
        Sair(janela, "EdtEmailEstabelecimento");

        for (const char* data : {"MskDataReferenciaCensoInicial", "MskDataReferenciaCensoFinal"}) {
            // The recorded messages are cleared for each field so that the count is its own: one
            // for the invalid date, and still one after the valid date.
            Dialogos::LimparExibidos();
            Texto(janela, data, QStringLiteral("31/02/2024"));
            Sair(janela, data);
            EXPECT_EQ(Mensagens(),
                      QStringList(QStringLiteral("A Data informada é inválida ou foi digitada incorretamente.")));
            EXPECT_EQ(Texto(janela, data), QStringLiteral("//")) << data;
            // 2024 is a leap year, so 29 February must pass where 31 February did not.
            Texto(janela, data, QStringLiteral("29/02/2024"));
            Sair(janela, data);
            EXPECT_EQ(Mensagens().size(), 1) << "a valid date passes";
        }
        Controle<QAbstractButton>(janela, "BtnCancelar")->click();
        return janela->result();
    });
}

// A chosen logo goes into the shared settings object at once, before OK or Cancel. Cancel
// therefore leaves it in use for the session, and only OK puts its path in the file.
TEST_F(Campos, LogoEscolhidaValeAteOFimESoOkGrava)
{
    GravarEstabelecimentoCompleto();
    Logar(TodasAreas());
    const QString imagem = m_pasta->Caminho(QStringLiteral("logo.jpg"));
    QImage(30, 20, QImage::Format_RGB32).save(imagem, "JPG");
    const QString invalida = m_pasta->Caminho(QStringLiteral("texto.jpg"));
    // The name ends in .jpg but the content is text, so the refusal has to come from trying to
    // load the picture and not from the extension.
    m_pasta->Gravar(QStringLiteral("texto.jpg"), "não é uma imagem");

    // Only queues what to do in the next dialog, so it must be called before the button is
    // clicked. The path is captured by value because the action runs later, after this lambda has
    // returned.
    const auto escolher = [](const QString& arquivo) {
        Dialogos::EnfileirarAcao([arquivo](QWidget* dialogo) {
            auto* arquivos = qobject_cast<QFileDialog*>(dialogo);
            EXPECT_NE(arquivos, nullptr);
            EXPECT_EQ(dialogo->windowTitle(), QStringLiteral("Localizar imagem"));
            arquivos->selectFile(arquivo);
            return int(QDialog::Accepted);
        });
    };
    Abrir([&](TUIConfiguracoes* janela) {
        escolher(imagem);
        Controle<QAbstractButton>(janela, "BtnLocalizarLogoEstabelecimento")->click();
        EXPECT_EQ(m_config->CaminhoLogoEstabelecimento(), imagem);
        EXPECT_FALSE(Controle<QLabel>(janela, "ImgLogoEstabelecimento")->pixmap().isNull());
        EXPECT_TRUE(Mensagens().isEmpty());

        escolher(invalida);
        Controle<QAbstractButton>(janela, "BtnLocalizarLogoEntidade")->click();
        EXPECT_EQ(Mensagens(), QStringList(QStringLiteral("Não foi possível localizar a imagem desejada.")));
        // A file that cannot be loaded leaves no path in the settings and no picture in the label,
        // so the message is the only effect.
        EXPECT_TRUE(m_config->CaminhoLogoEntidade().isEmpty());
        EXPECT_TRUE(Controle<QLabel>(janela, "ImgLogoEntidade")->pixmap().isNull());
        Controle<QAbstractButton>(janela, "BtnCancelar")->click();
        return janela->result();
    });
    // Cancel writes nothing, but the logo stays in use.
    EXPECT_FALSE(QFile::exists(TLGConfiguracoes::CaminhoArquivoIni()));
    EXPECT_EQ(m_config->CaminhoLogoEstabelecimento(), imagem);

    // No logo is chosen in this second window; the path OK writes is the one kept in the settings
    // object since the cancelled window.
    Abrir([](TUIConfiguracoes* janela) { return Ok(janela); });
    const TArquivoIni ini(TLGConfiguracoes::CaminhoArquivoIni());
    EXPECT_EQ(ini.LerTexto(QStringLiteral("GERAL"), QStringLiteral("CaminhoLogoEstabelecimento")), imagem);
    // The fallback "x" tells an empty value from a missing key: the text is empty only if the key
    // was written with nothing in it.
    EXPECT_TRUE(ini.LerTexto(QStringLiteral("GERAL"), QStringLiteral("CaminhoLogoEntidade"), QStringLiteral("x")).isEmpty());
}

TEST_F(Campos, LocalizarBancoPoeOArquivoNoCampo)
{
    // Marked as not connected, the window is opened without any login, and the database can still
    // be located from it.
    m_config->SetConectado(false);
    const QString banco = m_pasta->Caminho(QStringLiteral("escola.fdb"));
    // The file exists so that the chooser can select it; its content plays no part, since the test
    // cancels and checks only the path in the field.
    m_pasta->Gravar(QStringLiteral("escola.fdb"), "x");
    Abrir([&](TUIConfiguracoes* janela) {
        // Capturing by reference works here because the click below runs the action while banco is
        // still in scope.
        Dialogos::EnfileirarAcao([&](QWidget* dialogo) {
            EXPECT_EQ(dialogo->windowTitle(), QStringLiteral("Localizar arquivo"));
            qobject_cast<QFileDialog*>(dialogo)->selectFile(banco);
            return int(QDialog::Accepted);
        });
        Controle<QAbstractButton>(janela, "BtnLocalizarBanco")->click();
        EXPECT_EQ(Texto(janela, "EdtCaminhoBanco"), banco);
        // An apostrophe is never taken.
        QTest::keyClicks(Controle<QLineEdit>(janela, "EdtCaminhoBanco"), QStringLiteral("'"));
        EXPECT_EQ(Texto(janela, "EdtCaminhoBanco"), banco);
        Controle<QAbstractButton>(janela, "BtnCancelar")->click();
        return janela->result();
    });
}

// Covers the "about" window and the release notes button, first without an address and then with
// one that may be opened and one that must be refused.
TEST_F(Campos, SobreENotasDeVersao)
{
    m_config->SetConectado(false);
    // Without an address of the installation there are no release notes.
    Abrir([](TUIConfiguracoes* janela) {
        EXPECT_FALSE(Controle<QWidget>(janela, "BtnNotasVersao")->isEnabled());
        Controle<QAbstractButton>(janela, "BtnSobre")->click();
        // Dialogs are recorded by class name, so the last entry shows which window the button
        // opened.
        EXPECT_EQ(Dialogos::Exibidos().last().Tipo, QStringLiteral("TUISobre"));
        Controle<QAbstractButton>(janela, "BtnCancelar")->click();
        return janela->result();
    });

    QList<QUrl> abertos;
    // Replaces the system's opener with one that only notes the address and reports success, so no
    // browser starts during the test.
    AbridorDocumentos::Definir([&](const QUrl& url) {
        abertos << url;
        return true;
    });
    // Both addresses go through the same steps, but only the https one may reach the opener; the
    // other must end in a message. The address is set before each window opens.
    for (const char* endereco : {"https://exemplo.org/notas", "javascript:alert(1)"}) {
        m_config->SetEnderecoNotasVersao(QString::fromLatin1(endereco));
        Abrir([](TUIConfiguracoes* janela) {
            Controle<QAbstractButton>(janela, "BtnNotasVersao")->click();
            Controle<QAbstractButton>(janela, "BtnCancelar")->click();
            return janela->result();
        });
    }
    // The replacement holds a reference to the local list, so it has to be taken out before the
    // test ends.
    AbridorDocumentos::Restaurar();
    EXPECT_EQ(abertos, QList<QUrl>({QUrl(QStringLiteral("https://exemplo.org/notas"))}));
    EXPECT_EQ(Mensagens().size(), 1) << "the refused address is reported";
}

// The settings of Configuracao.ini: defaults, round trip, grid columns.
#include "ClsAplicacao.h"
#include "ClsArquivoIni.h"
#include "ClsCoresQt.h"
#include "ClsDialogos.h"
#include "GradesTeste.h"
#include "PastaTeste.h"
#include "UntCaminhos.h"
#include "UntExcecoes.h"
#include "UntLGConfiguracoes.h"
#include "UntLGControlUtilsConfiguracoes.h"
#include "UntLGControlUtilsControles.h"

#include <QFile>
#include <QStandardItemModel>
#include <QTableView>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// Covers the settings file in the program folder: defaults without it, refusal of unusable or
// damaged files, the exact text written, and what grids and fields take from the settings. A test
// prepares the file or leaves it out, calls Criar(), which reads it when it builds the object, and
// then checks the getters or the bytes left by GravarArquivoIni(). Setters touch memory only. The
// settings object and the grid registry are shared by the whole process, so both are emptied after
// each test, and a test that wants the file read again must call Liberar() first.
class ConfiguracoesIni : public ::testing::Test {
protected:
    void SetUp() override { GradesTeste::Registrar(); }
    // Runs before m_pasta is destroyed, so the settings object is released while its folder still
    // exists.
    void TearDown() override
    {
        TLGConfiguracoes::Liberar();
        RegistroConsultas::Limpar();
    }
    // Built before SetUp and destroyed after TearDown. Files written through it are the ones the
    // program folder shows to the settings.
    TPastaTeste m_pasta;
};

}

TEST_F(ConfiguracoesIni, SemArquivoValemOsPadroes)
{
    TLGConfiguracoes& c = TLGConfiguracoes::Criar();
    // Ends with a separator, which is why file names are appended to it directly.
    const QString pasta = Aplicacao::PastaPrograma();
    EXPECT_EQ(c.CaminhoBanco(), pasta + QStringLiteral("Dados/velkor.fdb"));
    EXPECT_EQ(c.CaminhoBanco(), CaminhoBancoPadrao());
    EXPECT_TRUE(c.ValidarCPF_CNPJ());
    EXPECT_TRUE(c.VerificarDocsRepetidos());
    EXPECT_TRUE(c.PreencherCidades_UFs());
    EXPECT_EQ(c.CaminhoLogoEstabelecimento(), pasta + QStringLiteral("LogoDefault.jpg"));
    EXPECT_EQ(c.CaminhoLogoEntidade(), pasta + QStringLiteral("LogoDefaultEntidade.jpg"));
    // Colours are held as 0x00BBGGRR: this one is red E5, green F3, blue FF, as the focused-field
    // test below confirms.
    EXPECT_EQ(c.CorCampoSelecionado(), Cores::TCor(0x00FFF3E5));
    EXPECT_EQ(c.Nome(), QStringLiteral("Calibri"));
    EXPECT_EQ(c.Tamanho(), 10);
    EXPECT_EQ(c.Cor(), Cores::TCor(0x0059544A));
    EXPECT_FALSE(c.Negrito());
    EXPECT_FALSE(c.Italico());
    EXPECT_FALSE(c.Sublinhado());
    EXPECT_TRUE(c.FecharJanelas());
    EXPECT_TRUE(c.EnderecoAjuda().isEmpty()) << "no help page unless one is set";
    // The order and view of each grid are what the grid declares.
    EXPECT_EQ(TLGConfiguracoes::ChavesModulos(), QStringList({"Calendarios", "Cursos", "Alunos", "Historicos",
                                                              "Transferencias", "Estoque"}));
    for (const QString& m : TLGConfiguracoes::ChavesModulos()) {
        EXPECT_EQ(c.VisaoModulo(m), QStringLiteral("PADRÃO")) << m.toStdString();
        // The calendars grid is the exception: it declares descending order, checked further down.
        if (m != QLatin1String("Calendarios")) {
            EXPECT_EQ(c.OrdemModulo(m), QStringLiteral("Crescente")) << m.toStdString();
        }
    }
    EXPECT_EQ(c.CampoModulo(QStringLiteral("Alunos")), QStringLiteral("Código"));
    EXPECT_EQ(c.CampoModulo(QStringLiteral("Transferencias")), QStringLiteral("Código transferência"));
    EXPECT_EQ(c.CampoModulo(QStringLiteral("Historicos")), QStringLiteral("Código histórico"));
    EXPECT_EQ(c.CampoModulo(QStringLiteral("Calendarios")), QStringLiteral("Ano letivo"));
    EXPECT_EQ(c.OrdemModulo(QStringLiteral("Calendarios")), QStringLiteral("Decrescente"));
    // A grid nobody registered has nothing to give.
    EXPECT_EQ(c.CampoModulo(QStringLiteral("Refeicoes")), QString());
    EXPECT_TRUE(c.ImprimirBoletim());
    EXPECT_TRUE(c.ImprimirTransferencia());
    EXPECT_TRUE(c.ImprimirHistorico());
    EXPECT_TRUE(c.ImprimirAta());
    EXPECT_EQ(c.BoletinsImpressos(), 2);
    EXPECT_EQ(c.OrdemPreenchimento(), 2);
    EXPECT_TRUE(c.ValidadeCarteiraTermino());
    EXPECT_FALSE(c.ValidadeCarteiraInformada());
    EXPECT_TRUE(c.SaidaConsumido());
    EXPECT_FALSE(c.SaidaSaldoAtual());
    EXPECT_FALSE(c.Conectado());
    // Reading columns takes two steps: LerColunas fills the object's single column text, and
    // ColunasGrade returns whatever was read or set last.
    c.LerColunas(QStringLiteral("ALUNOS PADRÃO"));
    // Nothing was saved for this grid, so all 40 positions come back as T, meaning visible.
    EXPECT_EQ(c.ColunasGrade(), QString(40, QLatin1Char('T')));
    // Creating again keeps the same object.
    EXPECT_EQ(&TLGConfiguracoes::Criar(), &c);
}

// A device or a pipe in the settings file's place is refused by name before
// anything is read: its size reads 0 and its reading never ends.
TEST_F(ConfiguracoesIni, DispositivoOuFilaNoLugarDoArquivoSaoRecusados)
{
    const QString arquivo = Aplicacao::PastaPrograma() + QStringLiteral("Configuracao.ini");
    for (const bool fila : {false, true}) {
        SCOPED_TRACE(fila ? "fila" : "/dev/zero");
        // Both mkfifo and link fail if the name already exists, so the entry of the previous round
        // has to go first. On a link this removes the link and not the device; in the first round
        // there is nothing to remove and the result is ignored.
        QFile::remove(arquivo);
        if (fila)
            ASSERT_EQ(::mkfifo(QFile::encodeName(arquivo).constData(), 0600), 0);
        else
            ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), arquivo));
        // Opening a pipe that has no writer blocks, so the refusal must come before the file is
        // opened, or the test would hang here.
        try {
            TArquivoIni ini(arquivo);
            ADD_FAILURE() << "read";
        } catch (const Excecao& e) {
            EXPECT_TRUE(e.Mensagem().contains(QStringLiteral("não é um arquivo comum"))) << e.what();
            EXPECT_TRUE(e.Mensagem().contains(QStringLiteral("Configuracao.ini")));
        }
    }
    // Leaves no pipe or link behind under the settings file's name.
    QFile::remove(arquivo);
}

// A damaged file is not read as settings: the defaults hold, and the user is
// told once, at start, with the reason; a sound file says nothing.
TEST_F(ConfiguracoesIni, ArquivoDanificadoAvisaUmaVezEUsaOsPadroes)
{
    // Each case is a whole file with the reason expected in the warning; a null Motivo marks the
    // sound file, which must give no warning.
    const struct {
        const char* Nome;
        // The binary case passes its length because a plain C string would end at the zero byte:
        // 10 bytes for the section line, 12 for the name line and 4 binary ones make 26. In the
        // UTF-8 case the leading mark EF BB BF declares the encoding, and E1 followed by "l" is
        // not a valid sequence in it.
        QByteArray Conteudo;
        const char* Motivo;
    } casos[] = {
        {"binário", QByteArray("[EXIBIR]\r\nNome=Arial\r\n\x00\x01\x02\xff", 26), "contém bytes que não são texto"},
        {"seção aberta", "[EXIBIR]\r\nNome=Arial\r\n[FONTE\r\nTamanho=14\r\n",
         "a seção da linha 3 não foi fechada com \"]\""},
        {"UTF-8 inválido", "\xEF\xBB\xBF[EXIBIR]\r\nNome=Ari\xE1l\r\n", "o texto não é UTF-8 válido"},
        {"sem defeito", "[EXIBIR]\r\nNome=Arial\r\n", nullptr},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        m_pasta.Gravar(QStringLiteral("Configuracao.ini"), caso.Conteudo);
        // The list of shown dialogs outlives each round, so it is emptied to count only this
        // one's.
        Dialogos::LimparExibidos();
        TLGConfiguracoes& c = TLGConfiguracoes::Criar();
        // The second call finds the object already built and must not show the warning again.
        TLGConfiguracoes::Criar();
        if (!caso.Motivo) {
            EXPECT_TRUE(Dialogos::Exibidos().isEmpty());
            EXPECT_TRUE(c.AvisoArquivoIni().isEmpty());
            EXPECT_EQ(c.Nome(), QStringLiteral("Arial"));
        } else {
            ASSERT_EQ(Dialogos::Exibidos().size(), 1) << "once";
            const QString texto = Dialogos::Exibidos().first().Texto;
            // The name, the reason and the consequence are looked for separately, so the wording
            // between them may change.
            EXPECT_TRUE(texto.contains(QStringLiteral("Configuracao.ini\" está danificado ("))) << texto.toStdString();
            EXPECT_TRUE(texto.contains(QString::fromUtf8(caso.Motivo))) << texto.toStdString();
            EXPECT_TRUE(texto.contains(QStringLiteral("o sistema usa as configurações padrão")));
            EXPECT_EQ(c.Nome(), QStringLiteral("Calibri")) << "the default, not what the damaged file holds";
            EXPECT_EQ(c.Tamanho(), 10);
        }
        // Without this the next round's Criar() would return this object and never read the new
        // file.
        TLGConfiguracoes::Liberar();
    }

    // Over the limit by one byte: the size is rounded up.
    m_pasta.Gravar(QStringLiteral("Configuracao.ini"), QByteArray(TArquivoIni::kTamanhoMaximo + 1, ' '));
    try {
        TArquivoIni ini(Aplicacao::PastaPrograma() + QStringLiteral("Configuracao.ini"));
        ADD_FAILURE() << "read";
    } catch (const Excecao& e) {
        EXPECT_TRUE(e.Mensagem().contains(QStringLiteral("tem 1025 KB, mais do que o limite de 1024 KB")))
            << e.Mensagem().toStdString();
    }
}

TEST_F(ConfiguracoesIni, ValoresGravadosVoltamIguais)
{
    {
        // This reference lives in its own block because Liberar() ends the object it refers to.
        TLGConfiguracoes& c = TLGConfiguracoes::Criar();
        // Every value set in this block differs from its default, so a setting that is not written
        // or not read back shows up as the default below.
        c.SetCaminhoBanco(QStringLiteral("servidor:/dados/Secretaria de Educação/velkor.fdb"));
        c.SetValidarCPF_CNPJ(false);
        c.SetVerificarDocsRepetidos(false);
        c.SetPreencherCidades_UFs(false);
        c.SetCaminhoLogoEstabelecimento(QStringLiteral("/logos/São José.jpg"));
        c.SetCaminhoLogoEntidade(QStringLiteral("/logos/Prefeitura.jpg"));
        c.SetCorCampoSelecionado(Cores::clWhite);
        c.SetNome(QStringLiteral("Tahoma"));
        c.SetTamanho(12);
        c.SetCor(0x00123456);
        c.SetNegrito(true);
        c.SetItalico(true);
        c.SetSublinhado(true);
        c.SetFecharJanelas(false);
        c.SetCampoModulo(QStringLiteral("Alunos"), QStringLiteral("Data de nascimento"));
        c.SetOrdemModulo(QStringLiteral("Alunos"), QStringLiteral("Decrescente"));
        c.SetVisaoModulo(QStringLiteral("Alunos"), QStringLiteral("CENSO"));
        c.SetCampoModulo(QStringLiteral("Calendarios"), QStringLiteral("Código"));
        c.SetOrdemModulo(QStringLiteral("Calendarios"), QStringLiteral("Crescente"));
        c.SetImprimirAta(false);
        c.SetBoletinsImpressos(3);
        c.SetOrdemPreenchimento(1);
        c.SetValidadeCarteiraTermino(false);
        c.SetValidadeCarteiraInformada(true);
        c.SetSaidaConsumido(false);
        c.SetSaidaSaldoAtual(true);
        // Up to here only memory has changed; this is what writes the file.
        c.GravarArquivoIni();
        TLGConfiguracoes::Liberar();
    }
    TLGConfiguracoes& c = TLGConfiguracoes::Criar();
    EXPECT_EQ(c.CaminhoBanco(), QStringLiteral("servidor:/dados/Secretaria de Educação/velkor.fdb"));
    EXPECT_FALSE(c.ValidarCPF_CNPJ());
    EXPECT_FALSE(c.VerificarDocsRepetidos());
    EXPECT_FALSE(c.PreencherCidades_UFs());
    EXPECT_EQ(c.CaminhoLogoEstabelecimento(), QStringLiteral("/logos/São José.jpg"));
    EXPECT_EQ(c.CaminhoLogoEntidade(), QStringLiteral("/logos/Prefeitura.jpg"));
    EXPECT_EQ(c.CorCampoSelecionado(), Cores::clWhite);
    EXPECT_EQ(c.Nome(), QStringLiteral("Tahoma"));
    EXPECT_EQ(c.Tamanho(), 12);
    EXPECT_EQ(c.Cor(), Cores::TCor(0x00123456));
    EXPECT_TRUE(c.Negrito());
    EXPECT_TRUE(c.Italico());
    EXPECT_TRUE(c.Sublinhado());
    EXPECT_FALSE(c.FecharJanelas());
    EXPECT_EQ(c.CampoModulo(QStringLiteral("Alunos")), QStringLiteral("Data de nascimento"));
    EXPECT_EQ(c.OrdemModulo(QStringLiteral("Alunos")), QStringLiteral("Decrescente"));
    EXPECT_EQ(c.VisaoModulo(QStringLiteral("Alunos")), QStringLiteral("CENSO"));
    EXPECT_EQ(c.CampoModulo(QStringLiteral("Calendarios")), QStringLiteral("Código"));
    EXPECT_EQ(c.OrdemModulo(QStringLiteral("Calendarios")), QStringLiteral("Crescente"));
    // Not set above: changing the grids of students and calendars must leave the others with what
    // they declare.
    EXPECT_EQ(c.CampoModulo(QStringLiteral("Cursos")), QStringLiteral("Código"));
    EXPECT_FALSE(c.ImprimirAta());
    EXPECT_TRUE(c.ImprimirBoletim());
    EXPECT_EQ(c.BoletinsImpressos(), 3);
    EXPECT_EQ(c.OrdemPreenchimento(), 1);
    EXPECT_FALSE(c.ValidadeCarteiraTermino());
    EXPECT_TRUE(c.ValidadeCarteiraInformada());
    EXPECT_FALSE(c.SaidaConsumido());
    EXPECT_TRUE(c.SaidaSaldoAtual());

    // On disk: Windows-1252, booleans as 1/0, colours as text.
    const QByteArray ini = m_pasta.Ler(QStringLiteral("Configuracao.ini"));
    // One byte per accented letter, E3 for ã and E9 for é; UTF-8 would take two for each.
    EXPECT_TRUE(ini.contains("CaminhoLogoEstabelecimento=/logos/S\xE3o Jos\xE9.jpg\r\n"));
    EXPECT_TRUE(ini.contains("Negrito=1\r\n"));
    EXPECT_TRUE(ini.contains("FecharJanelas=0\r\n"));
    // A colour with a known name is written by that name; one without, as in the next check, as $
    // and eight hexadecimal digits.
    EXPECT_TRUE(ini.contains("CorCampoSelecionado=clWhite\r\n"));
    EXPECT_TRUE(ini.contains("Cor=$00123456\r\n"));
}

TEST_F(ConfiguracoesIni, ArquivoEscritoEmOutraCaixaEhLidoIgual)
{
    // Section names, keys and grid names are all in a different case from the one the program
    // writes, and must still be found.
    m_pasta.Gravar(QStringLiteral("Configuracao.ini"),
                   "[geral]\r\ncaminhobanco=/outro/banco.fdb\r\nVALIDARCPF_CNPJ=0\r\n"
                   "[Exibir]\r\ncorcamposelecionado=clYellow\r\ntamanho=14\r\n"
                   "[modulos]\r\nORDEMALUNOS=Decrescente\r\n"
                   "[Documentos]\r\nboletinsimpressos=0\r\n");
    TLGConfiguracoes& c = TLGConfiguracoes::Criar();
    EXPECT_EQ(c.CaminhoBanco(), QStringLiteral("/outro/banco.fdb"));
    EXPECT_FALSE(c.ValidarCPF_CNPJ());
    // Yellow is red FF, green FF and blue 00, which in blue-green-red order reads 0x00FFFF.
    EXPECT_EQ(c.CorCampoSelecionado(), Cores::TCor(0x00FFFF));
    EXPECT_EQ(c.Tamanho(), 14);
    EXPECT_EQ(c.OrdemModulo(QStringLiteral("Alunos")), QStringLiteral("Decrescente"));
    EXPECT_EQ(c.OrdemModulo(QStringLiteral("ALUNOS")), QStringLiteral("Decrescente"));
    // A 0 in the file is a value of its own and is not replaced by the default of 2.
    EXPECT_EQ(c.BoletinsImpressos(), 0);
    // Writing keeps one section per name.
    c.GravarArquivoIni();
    const QByteArray ini = m_pasta.Ler(QStringLiteral("Configuracao.ini"));
    // The existing section is reused with the spelling it already had, instead of a second one
    // being added beside it.
    EXPECT_EQ(ini.count("[geral]"), 1);
    EXPECT_FALSE(ini.contains("[GERAL]"));
    EXPECT_TRUE(ini.contains("ORDEMALUNOS=Decrescente"));
}

TEST_F(ConfiguracoesIni, OrdemDasGradesPelaChaveDeixaOArquivoComoEstava)
{
    // A file of an earlier build, read before any grid registers (as at
    // start-up): the grids registered afterwards read it, and writing it
    // again gives the same text.
    RegistroConsultas::Limpar();
    // Windows-1252 text with three keys for each of six grids. The literals are split after \xF3
    // because the "d" that follows is itself a hexadecimal digit and would be taken into the
    // escape.
    const QByteArray modulos =
        "[MODULOS]\r\nCampoAlunos=Nome\r\nOrdemAlunos=Decrescente\r\nVisaoAlunos=CENSO FINAL\r\n"
        "CampoCursos=C\xF3" "digo\r\nOrdemCursos=Crescente\r\nVisaoCursos=PADR\xC3" "O\r\n"
        "CampoEstoque=C\xF3" "digo\r\nOrdemEstoque=Crescente\r\nVisaoEstoque=ITENS MOVIMENTA\xC7\xC3" "O\r\n"
        "CampoTransferencias=Ano letivo\r\nOrdemTransferencias=Decrescente\r\nVisaoTransferencias=PADR\xC3" "O\r\n"
        "CampoHistoricos=Aluno\r\nOrdemHistoricos=Crescente\r\nVisaoHistoricos=PADR\xC3" "O\r\n"
        "CampoCalendarios=C\xF3" "digo\r\nOrdemCalendarios=Crescente\r\nVisaoCalendarios=PADR\xC3" "O\r\n";
    m_pasta.Gravar(QStringLiteral("Configuracao.ini"), modulos);
    TLGConfiguracoes& c = TLGConfiguracoes::Criar();
    c.GravarArquivoIni();
    const QByteArray completo = m_pasta.Ler(QStringLiteral("Configuracao.ini"));
    // Only the beginning is compared, since the write may add other sections after this one.
    ASSERT_TRUE(completo.startsWith(modulos)) << "no grid is registered: the section is left alone";

    // The settings object is not created again: it was built before any grid was known and must
    // now answer for these.
    GradesTeste::Registrar();
    EXPECT_EQ(c.VisaoModulo(QStringLiteral("Estoque")), QStringLiteral("ITENS MOVIMENTAÇÃO"));
    // The value from the file wins over the "Código transferência" that the grid declares.
    EXPECT_EQ(c.CampoModulo(QStringLiteral("Transferencias")), QStringLiteral("Ano letivo"));
    c.GravarArquivoIni();
    // Registering grids adds, drops and reorders nothing in a file that already holds all their
    // keys.
    EXPECT_EQ(m_pasta.Ler(QStringLiteral("Configuracao.ini")), completo);

    // A change goes to its own key; a key of a grid nobody registered is
    // written as set, and only that one.
    c.SetCampoModulo(QStringLiteral("Alunos"), QStringLiteral("Data de nascimento"));
    c.SetVisaoModulo(QStringLiteral("Refeicoes"), QStringLiteral("OUTRA"));
    c.GravarArquivoIni();
    // Built from the earlier text with just two edits, so any other byte that changes fails the
    // comparison. The new key goes to the end of its section, after VisaoCalendarios, and no
    // CampoRefeicoes or OrdemRefeicoes appears with it.
    QByteArray esperado = completo;
    esperado.replace("CampoAlunos=Nome\r\n", "CampoAlunos=Data de nascimento\r\n");
    esperado.replace("VisaoCalendarios=PADR\xC3" "O\r\n", "VisaoCalendarios=PADR\xC3" "O\r\nVisaoRefeicoes=OUTRA\r\n");
    EXPECT_EQ(m_pasta.Ler(QStringLiteral("Configuracao.ini")), esperado);
}

TEST_F(ConfiguracoesIni, ArquivoNovoGanhaAsTresChavesDeCadaGrade)
{
    // No file exists yet, so everything written comes from the defaults.
    TLGConfiguracoes::Criar().GravarArquivoIni();
    const TArquivoIni ini(TLGConfiguracoes::CaminhoArquivoIni());
    QStringList esperadas;
    for (const QString& m : TLGConfiguracoes::ChavesModulos())
        esperadas << QStringLiteral("Campo") + m << QStringLiteral("Ordem") + m << QStringLiteral("Visao") + m;
    // Six grids with three keys each: exactly these 18, in this order and with no others.
    EXPECT_EQ(ini.Chaves(QStringLiteral("MODULOS")), esperadas);
    EXPECT_EQ(ini.LerTexto(QStringLiteral("MODULOS"), QStringLiteral("CampoHistoricos")),
              QStringLiteral("Código histórico"));
    EXPECT_EQ(ini.LerTexto(QStringLiteral("MODULOS"), QStringLiteral("OrdemCalendarios")),
              QStringLiteral("Decrescente"));
    EXPECT_EQ(ini.LerTexto(QStringLiteral("MODULOS"), QStringLiteral("VisaoEstoque")), QStringLiteral("PADRÃO"));
}

TEST_F(ConfiguracoesIni, ColunasVisiveisDasGrades)
{
    TLGConfiguracoes& c = TLGConfiguracoes::Criar();
    // The text is placed in the object first, and GravarColunas then stores it under the given
    // name.
    c.SetColunasGrade(QStringLiteral("TTF"));
    c.GravarColunas(QStringLiteral("Alunos PADRÃO"));

    // Five columns against the three letters of "TTF": columns 0 and 1 are shown, 2 is hidden by
    // its F, and 3 and 4, which have no letter, are hidden too. The model is declared before the
    // view so that it outlives it, since setModel does not take ownership.
    QStandardItemModel modelo(1, 5);
    QTableView grade;
    grade.setModel(&modelo);
    ControlUtils::CarregarColunasVisiveis(QStringLiteral("ALUNOS PADRÃO"), &grade);
    EXPECT_FALSE(grade.isColumnHidden(0));
    EXPECT_FALSE(grade.isColumnHidden(1));
    EXPECT_TRUE(grade.isColumnHidden(2));
    EXPECT_TRUE(grade.isColumnHidden(3));
    EXPECT_TRUE(grade.isColumnHidden(4));

    grade.setColumnHidden(4, false);
    // Saved in small letters and read back in capitals: the name must match regardless of case,
    // the accented ã included.
    ControlUtils::SalvarColunasVisiveis(QStringLiteral("alunos padrão"), &grade);
    c.LerColunas(QStringLiteral("ALUNOS PADRÃO"));
    // One letter for each of the five columns; only the last changed, from hidden to shown.
    EXPECT_EQ(c.ColunasGrade(), QStringLiteral("TTFFT"));
}

TEST_F(ConfiguracoesIni, FonteDasGradesECorDoCampoFocado)
{
    TLGConfiguracoes& c = TLGConfiguracoes::Criar();
    c.SetNome(QStringLiteral("Courier"));
    c.SetTamanho(13);
    c.SetNegrito(true);
    QTableView grade;
    // Turned off first, so that finding the grid lines on afterwards proves that applying the font
    // enables them.
    grade.setShowGrid(false);
    ControlUtils::AplicarFonteGrid(&grade);
    EXPECT_EQ(grade.font().pointSize(), 13);
    EXPECT_TRUE(grade.font().bold());
    EXPECT_FALSE(grade.font().italic());
    EXPECT_TRUE(grade.showGrid());
    // No colour was set in this test, so the text takes the default one.
    EXPECT_EQ(grade.palette().color(QPalette::Text), Cores::ParaQColor(0x0059544A));

    QWidget campo;
    ControlUtils::CorCampoFocado(&campo);
    // The default 0x00FFF3E5 with its bytes turned round into red, green, blue.
    EXPECT_EQ(campo.palette().color(QPalette::Base), QColor(0xE5, 0xF3, 0xFF));
    ControlUtils::CorCampoNormal(&campo);
    EXPECT_EQ(campo.palette().color(QPalette::Base), QColor(Qt::white));
}

TEST_F(ConfiguracoesIni, SobreAbreModal)
{
    // Removes dialogs recorded earlier, so the count below belongs to this call alone.
    Dialogos::LimparExibidos();
    TLGConfiguracoes::Criar().ExibirSobre();
    // The modal window is recorded and the call returns, so the test does not wait for somebody to
    // close it.
    ASSERT_EQ(Dialogos::Exibidos().size(), 1);
    EXPECT_EQ(Dialogos::Exibidos().first().Tipo, QStringLiteral("TUISobre"));
    Dialogos::LimparExibidos();
}

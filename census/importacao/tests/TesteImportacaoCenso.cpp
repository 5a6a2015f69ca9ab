// The import flow: the checks of the two files and their years, the import
// window as the user drives it (the file's schools listed for choice, the
// warning with none ticked, success, cancelling, errors and their report),
// and a hostile file read line by line, what was read imported.
#include "AjudaTestes.h"
#include "BancoTeste.h"
#include "ClsDataSet.h"
#include "ClsDialogos.h"
#include "ClsEscola.h"
#include "ClsEscolaCenso.h"
#include "ClsListaCriticas.h"
#include "DialogosTeste.h"
#include "DocumentosTeste.h"
#include "JanelasTeste.h"
#include "SuporteCenso.h"
#include "SuporteImportacao.h"
#include "UntCaminhos.h"
#include "UntExcecoesCenso.h"
#include "UntImportacaoCenso.h"
#include "UntLGConfiguracoes.h"
#include "UntLGImportacaoCenso.h"
#include "UntUIImportacaoCenso.h"

#include <QAction>
#include <QFile>
#include <QFileDialog>
#include <QDate>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMap>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <algorithm>

using namespace ArquivoImportacao;

namespace {

const QString kCensoInvalido = U8("O arquivo selecionado não é um arquivo do censo escolar válido. Verifique se o "
                                  "campo de localização do arquivo do censo escolar foi preenchido corretamente.");
const QString kLayoutAno = U8("O ano letivo do arquivo de layout do sistema não é compatível com o ano letivo do "
                              "layout selecionado.");
const QString kCensoAno = U8("O ano letivo do arquivo do censo escolar selecionado não é compatível com o ano "
                             "letivo do layout selecionado.");

// "Class: message" of what the call raised; "" when nothing.
QString Recusa(const std::function<void()>& acao)
{
    try {
        acao();
    } catch (const TExceptionArquivoCenso& e) {
        return QStringLiteral("censo: ") + e.Mensagem();
    } catch (const TExceptionArquivoLayout& e) {
        return QStringLiteral("layout: ") + e.Mensagem();
    }
    return QString();
}

// The extensions are compared as written: ".TXT" and ".XML" are not the
// census file's and the layout's; a census file without any is read.
TEST(ValidarArquivos, ExtensoesExatasEmMinusculasEArquivoSemExtensao)
{
    struct {
        const char* layout;
        const char* censo;
        QString recusa;
    } const casos[] = {
        {"/censo/LayoutCensoEscolar_2019.xml", "/censo/CENSO.txt", ""},
        {"/censo/layout.xml", "/censo/CENSO2019", ""},
        {"/censo/LAYOUT.xml", "/censo.2019/CENSO", ""},
        {"/censo/layout.xml", "/censo/ARQ.TXT", "censo: " + kCensoInvalido},
        {"/censo/layout.xml", "/censo/ARQ.Txt", "censo: " + kCensoInvalido},
        {"/censo/layout.xml", "/censo/CENSO.", "censo: " + kCensoInvalido},
        {"/censo/LAYOUT.XML", "/censo/CENSO.txt", U8("layout: Arquivo de layout inválido.")},
        {"  ", "/censo/CENSO.txt",
         U8("layout: O preenchimento do campo 'Localização do arquivo de layout' é obrigatório.")},
        {"/censo/layout.txt", "/censo/CENSO.txt", U8("layout: Arquivo de layout inválido.")},
        {"/censo/layout.xml", " ",
         U8("censo: O preenchimento do campo 'Localização do arquivo do censo escolar' é obrigatório.")},
        {"/censo/layout.xml", "/censo/CENSO.csv", "censo: " + kCensoInvalido},
    };
    for (const auto& caso : casos) {
        TImportacaoCenso importacao;
        importacao.SetCaminhoArquivoLayout(QString::fromUtf8(caso.layout));
        importacao.SetCaminhoArquivoCenso(QString::fromUtf8(caso.censo));
        EXPECT_EQ(Recusa([&] { TLGImportacaoCenso::ValidarArquivos(importacao); }), caso.recusa)
            << caso.layout << " " << caso.censo;
    }
}

class ImportacaoCenso : public TesteImportacao {
protected:
    // Two schools written by our exporter, then edited: the municipal
    // school in activity and a paralysed state school.
    TArquivo DuasEscolas(int ano = 2019)
    {
        TArquivo arquivo;
        auto central = EscolaExportavel(35000017, QStringLiteral("ESCOLA MUNICIPAL CENTRAL"));
        arquivo.AdicionarEscola(*central, ano);
        arquivo.Linha("00").Definir("AUTORIZACAO MUNICIPAL", "1");
        arquivo.Linha("10").Definir(QStringList{"EQUIPAMENTOS DVD=2", "MATERIAIS MULTIMIDIA=1"});
        auto paralisada = EscolaExportavel(35000025, QStringLiteral("ESCOLA ESTADUAL PARALISADA"));
        paralisada->SetSituacao(EnSituacaoEscola::Paralisada);
        paralisada->SetCodigoDepAdministrativa(EnDependenciaAdministrativa::DependenciaEstadual);
        arquivo.AdicionarEscola(*paralisada, ano);
        return arquivo;
    }
    // Bytes as they are, in the test's folder.
    QString Gravar(const QByteArray& bytes, const QString& nome)
    {
        const QString caminho = m_pasta.filePath(nome);
        QFile arquivo(caminho);
        EXPECT_TRUE(arquivo.open(QIODevice::WriteOnly));
        arquivo.write(bytes);
        return caminho;
    }
    using TesteImportacao::Gravar;
    // A layout of another year beside the test's files.
    QString LayoutDoAno(const QString& ano)
    {
        QFile original(CaminhoLayoutCensoImportacao());
        EXPECT_TRUE(original.open(QIODevice::ReadOnly));
        QByteArray texto = original.readAll();
        texto.replace("ano=\"2019\"", "ano=\"" + ano.toLatin1() + "\"");
        // Beside the schema the layout names.
        QFile::copy(CaminhoCenso() + QStringLiteral("LayoutCenso.xsd"), m_pasta.filePath("LayoutCenso.xsd"));
        const QString caminho = m_pasta.filePath(QStringLiteral("Layout_%1.xml").arg(ano));
        QFile copia(caminho);
        EXPECT_TRUE(copia.open(QIODevice::WriteOnly));
        copia.write(texto);
        return caminho;
    }
    QString Ler(const QString& layout, const QString& censo)
    {
        return Recusa([&] {
            TImportacaoCenso importacao;
            importacao.SetAnoLetivo(QStringLiteral("2019"));
            importacao.SetCaminhoArquivoLayout(layout);
            importacao.SetCaminhoArquivoCenso(censo);
            TLGImportacaoCenso::Criar()->LerArquivo(importacao);
        });
    }
    // The next file dialog chooses the file.
    static void EscolherArquivo(const QString& arquivo)
    {
        Dialogos::EnfileirarAcao([arquivo](QWidget* w) {
            auto* dialogo = qobject_cast<QFileDialog*>(w);
            EXPECT_EQ(w ? w->objectName() : QString(), "DlgAbrirArquivoCenso");
            if (!dialogo)
                return int(QDialog::Rejected);
            dialogo->selectFile(arquivo);
            return int(QDialog::Accepted);
        });
    }
    static QStringList Linhas(QWidget* janela)
    {
        auto* lista = Controle<QTreeWidget>(janela, "LstEscolas");
        QStringList linhas;
        for (int i = 0; i < lista->topLevelItemCount(); ++i) {
            const QTreeWidgetItem* item = lista->topLevelItem(i);
            linhas << QStringLiteral("%1|%2|%3")
                          .arg(item->checkState(0) == Qt::Checked ? "x" : " ", item->text(1), item->text(2));
        }
        return linhas;
    }
    static void Marcar(QWidget* janela, int linha)
    {
        Controle<QTreeWidget>(janela, "LstEscolas")->topLevelItem(linha)->setCheckState(0, Qt::Checked);
    }
    // Opens the window as module 42 does and hands it to the test.
    void NaJanelaImportacao(const std::function<void(TUIImportacaoCenso*)>& acao)
    {
        bool vista = false;
        NaJanela<TUIImportacaoCenso>([&](TUIImportacaoCenso* janela) {
            vista = true;
            acao(janela);
            Clicar(janela, "BtnCancelar");
        });
        TLGImportacaoCenso::Criar()->Executar();
        EXPECT_TRUE(vista);
    }
};

// The export writes the later years with the same layout: a file of the
// layout's year or after is read, so the program reads back what it wrote;
// an older file, or a layout of another year, is refused.
TEST_F(ImportacaoCenso, ArquivoAnteriorAoLayoutOuLayoutDeOutroAnoSaoRecusadosOLayoutPrimeiro)
{
    const QString censo2019 = Gravar(DuasEscolas(), "CENSO2019.txt");
    const QString censo2018 = Gravar(DuasEscolas(2018), "CENSO2018.txt");
    const QString layout = CaminhoLayoutCensoImportacao();
    EXPECT_EQ(Ler(layout, censo2019), QString());
    EXPECT_EQ(Ler(layout, Gravar(DuasEscolas(2026), "CENSO2026.txt")), QString());
    EXPECT_EQ(Ler(layout, censo2018), "censo: " + kCensoAno);
    EXPECT_EQ(Ler(LayoutDoAno("2018"), censo2019), "layout: " + kLayoutAno);
    EXPECT_EQ(Ler(LayoutDoAno("2018"), censo2018), "layout: " + kLayoutAno) << "the layout is checked first";
    // A file with no school record is no census file.
    const QString vazio = m_pasta.filePath("VAZIO.txt");
    QFile(vazio).open(QIODevice::WriteOnly);
    EXPECT_EQ(Ler(layout, vazio), "censo: " + kCensoInvalido);
}

TEST_F(ImportacaoCenso, JanelaListaAsEscolasDoArquivoEImportaAsMarcadas)
{
    const QString arquivo = Gravar(DuasEscolas());
    NaJanelaImportacao([&](TUIImportacaoCenso* janela) {
        EXPECT_EQ(janela->windowTitle(), "Censo escolar");
        EXPECT_EQ(Controle<QLineEdit>(janela, "EdtAnoBase")->text(), "2019");
        Dialogos::LimparExibidos();
        Clicar(janela, "BtnOk");
        EXPECT_EQ(Mensagens(), QStringList{U8("O preenchimento de pelo menos uma escola é obrigatório.")})
            << "before any file";

        EscolherArquivo(arquivo);
        Clicar(janela, "BtnLocalizarArquivoCenso");
        EXPECT_EQ(Controle<QLineEdit>(janela, "EdtLocalizacaoArquivoCenso")->text(), arquivo);
        EXPECT_EQ(Linhas(janela), (QStringList{" |35000017|ESCOLA MUNICIPAL CENTRAL",
                                               " |35000025|ESCOLA ESTADUAL PARALISADA"}));
        Dialogos::LimparExibidos();
        // Enter in the file's edit imports nothing; OK with none ticked warns.
        auto* edicao = Controle<QLineEdit>(janela, "EdtLocalizacaoArquivoCenso");
        edicao->setFocus();
        QTest::keyClick(edicao, Qt::Key_Return);
        EXPECT_EQ(Mensagens(), QStringList());
        Clicar(janela, "BtnOk");
        EXPECT_EQ(Mensagens(), QStringList{U8("O preenchimento de pelo menos uma escola é obrigatório.")});
        EXPECT_EQ(Quantidade("TABESCOLA"), 0);

        // The menu ticks them all, inverts, clears.
        Controle<QAction>(janela, "PmiTodos")->trigger();
        EXPECT_EQ(Linhas(janela), (QStringList{"x|35000017|ESCOLA MUNICIPAL CENTRAL",
                                               "x|35000025|ESCOLA ESTADUAL PARALISADA"}));
        Controle<QAction>(janela, "PmiNenhum")->trigger();
        Marcar(janela, 1);
        Controle<QAction>(janela, "PmiInverter")->trigger();
        EXPECT_EQ(Linhas(janela), (QStringList{"x|35000017|ESCOLA MUNICIPAL CENTRAL",
                                               " |35000025|ESCOLA ESTADUAL PARALISADA"}));

        Dialogos::LimparExibidos();
        Clicar(janela, "BtnOk");
        EXPECT_EQ(Mensagens(), QStringList{TLGImportacaoCenso::MensagemSucesso()});
        EXPECT_EQ(ContarConfirmadas("TABESCOLA"), 1);
        EXPECT_EQ(ColunaEscola(35000017, "NOME"), "ESCOLA MUNICIPAL CENTRAL");
        // The window starts over.
        EXPECT_EQ(Controle<QLineEdit>(janela, "EdtLocalizacaoArquivoCenso")->text(), QString());
        EXPECT_EQ(Linhas(janela), QStringList());
        EXPECT_EQ(janela->Importacao().Escolas().size(), 0);
        EXPECT_EQ(janela->Importacao().Criticas()->GetCount(), 0) << "critics never carry over";
    });
}

// The file the import reads is the census office's return of the initial
// census, whose reference date its students' birth dates are checked
// against: the window shows that census's year and date, and says whose they
// are, before and after the file is read.
TEST_F(ImportacaoCenso, JanelaMostraEDizQueSaoAsDatasDoCensoInicial)
{
    TLGConfiguracoes& config = *TLGConfiguracoes::Instancia();
    config.SetAnoBaseCensoInicial(2019);
    config.SetDataReferenciaCensoInicial(QDate(2019, 5, 29));
    config.SetAnoBaseCensoFinal(2018);
    config.SetDataReferenciaCensoFinal(QDate(2018, 12, 18));
    const QString arquivo = Gravar(DuasEscolas());
    NaJanelaImportacao([&](TUIImportacaoCenso* janela) {
        const auto datas = [janela] {
            return QStringList{Controle<QGroupBox>(janela, "GbDatasCenso")->title(),
                               Controle<QLineEdit>(janela, "EdtAnoBase")->text(),
                               Controle<QLineEdit>(janela, "MskDataReferencia")->text()};
        };
        const QStringList iniciais{QStringLiteral("Datas do censo inicial"), QStringLiteral("2019"),
                                   QStringLiteral("29/05/2019")};
        EXPECT_EQ(datas(), iniciais);
        EscolherArquivo(arquivo);
        Clicar(janela, "BtnLocalizarArquivoCenso");
        EXPECT_EQ(Linhas(janela).size(), 2) << "the initial census's file was read";
        EXPECT_EQ(datas(), iniciais);
    });
}

// The census codes a file brings go into the minutes of the file's own
// school year, whatever year the settings name: the window shows that year
// once the file is read, and nothing before a file or after the import.
TEST_F(ImportacaoCenso, JanelaMostraOAnoDasAtasQueRecebemOsCodigos)
{
    TLGConfiguracoes& config = *TLGConfiguracoes::Instancia();
    config.SetAnoBaseCensoInicial(2019);
    config.SetAnoBaseCensoFinal(2019);
    const QString arquivo = Gravar(DuasEscolas(2020), "CENSO2020.txt");
    NaJanelaImportacao([&](TUIImportacaoCenso* janela) {
        auto* ano = Controle<QLineEdit>(janela, "EdtAnoLetivoAtas");
        EXPECT_EQ(Controle<QLabel>(janela, "LblAnoLetivoAtas")->text(),
                  U8("Gravar os códigos INEP nas atas do ano letivo:"));
        EXPECT_FALSE(ano->isEnabled());
        EXPECT_EQ(ano->text(), QString()) << "no file yet";
        EscolherArquivo(arquivo);
        Clicar(janela, "BtnLocalizarArquivoCenso");
        EXPECT_EQ(ano->text(), "2020");
        EXPECT_EQ(Controle<QLineEdit>(janela, "EdtAnoBase")->text(), "2019") << "the initial census's, as before";
        Marcar(janela, 0);
        Dialogos::LimparExibidos();
        Clicar(janela, "BtnOk");
        EXPECT_EQ(Mensagens(), QStringList{TLGImportacaoCenso::MensagemSucesso()});
        EXPECT_EQ(ano->text(), QString()) << "the window starts over";
    });
}

TEST_F(ImportacaoCenso, ArquivoRecusadoNaLeituraMostraOAvisoEAJanelaContinua)
{
    const QString csv = Gravar(DuasEscolas(), "CENSO.csv");
    // A whole census file, but its extension written in capitals.
    const QString maiusculas = Gravar(DuasEscolas(), "CENSO2019.TXT");
    NaJanelaImportacao([&](TUIImportacaoCenso* janela) {
        for (const QString& arquivo : {csv, maiusculas}) {
            Dialogos::LimparExibidos();
            EscolherArquivo(arquivo);
            Clicar(janela, "BtnLocalizarArquivoCenso");
            EXPECT_EQ(Mensagens(), QStringList{kCensoInvalido}) << arquivo.toStdString();
            EXPECT_EQ(Linhas(janela), QStringList()) << arquivo.toStdString();
        }
    });
}

// A file the reader finds no school in is refused with the box's sentence
// and, below it, what the reader found: the user learns why.
TEST_F(ImportacaoCenso, ArquivoSemEscolaLegivelMostraOMotivoDoLeitor)
{
    QFile original(Gravar(DuasEscolas()));
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    const QString texto = QString::fromLatin1(original.readAll());
    QByteArray utf16("\xFF\xFE");
    for (const QChar c : texto)
        utf16 += QByteArray(1, char(c.unicode() & 0xFF)) + QByteArray(1, char(c.unicode() >> 8));
    TArquivo longa;
    longa.AdicionarTexto("00|35000017|1|" + QByteArray(17000, 'A'));
    // A later layout, one column more on each line.
    TArquivo posterior;
    auto escola = EscolaExportavel(35000017, QStringLiteral("ESCOLA MUNICIPAL CENTRAL"));
    posterior.AdicionarEscola(*escola);
    for (const char* codigo : {"00", "10"})
        posterior.SubstituirPorTexto(codigo, 0, posterior.Linha(codigo).Texto().toLatin1() + "|NOVA");
    const auto colunas = [](const char* codigo) { return Censo00::ColunasLayout(QString::fromLatin1(codigo)).size(); };
    const struct {
        QString Arquivo;
        QString Motivo;
    } casos[] = {
        {Gravar(utf16, "UTF16.txt"),
         U8("Linha 1: O arquivo está gravado em UTF-16 e não pode ser lido; os arquivos do censo escolar são "
            "gravados em ISO-8859-1. Grave o arquivo novamente nessa codificação.")},
        {Gravar(longa, "LONGA.txt"),
         U8("Linha 1: A linha excede o tamanho máximo de 16384 caracteres e foi ignorada.")},
        {Gravar(posterior, "POSTERIOR.txt"),
         U8("Linha 1: A linha possui %1 campos, mas o layout do registro 00 prevê %2; a linha foi ignorada.\n"
            "Linha 2: A linha possui %3 campos, mas o layout do registro 10 prevê %4; a linha foi ignorada.")
             .arg(colunas("00") + 1)
             .arg(colunas("00"))
             .arg(colunas("10") + 1)
             .arg(colunas("10"))},
    };
    NaJanelaImportacao([&](TUIImportacaoCenso* janela) {
        for (const auto& caso : casos) {
            SCOPED_TRACE(caso.Arquivo.toStdString());
            Dialogos::LimparExibidos();
            EscolherArquivo(caso.Arquivo);
            Clicar(janela, "BtnLocalizarArquivoCenso");
            EXPECT_EQ(Mensagens(), QStringList{kCensoInvalido + QStringLiteral("\n\n") + caso.Motivo});
            EXPECT_EQ(Linhas(janela), QStringList());
        }
    });
}

TEST_F(ImportacaoCenso, CancelarNaoGravaNadaEAJanelaRecomecaSemMensagem)
{
    TArquivo arquivo = DuasEscolas();
    // A person line of the school, so the progress window shows.
    arquivo.Inserir(2, "30").Definir(QStringList{"CODIGO ESCOLA INEP=35000017", "CODIGO PESSOA ENTIDADE=ALU1",
                                                "NOME=ANA LIMA"});
    const QString caminho = Gravar(arquivo);
    m_progresso.CancelarNoPasso = 1;
    NaJanelaImportacao([&](TUIImportacaoCenso* janela) {
        janela->LerArquivo(caminho);
        Controle<QAction>(janela, "PmiTodos")->trigger();
        Dialogos::LimparExibidos();
        Clicar(janela, "BtnOk");
        EXPECT_EQ(Mensagens(), QStringList());
        EXPECT_EQ(Quantidade("TABESCOLA"), 0) << "the whole run is undone";
        EXPECT_EQ(Linhas(janela), QStringList()) << "the window starts over";
        EXPECT_FALSE(m_progresso.Aberto);
        EXPECT_EQ(m_progresso.Maximo, 1);
    });
}

TEST_F(ImportacaoCenso, ComErrosPerguntaEMostraORelatorioComModuloELinha)
{
    TArquivo arquivo = DuasEscolas();
    const QString layouts = CaminhoCenso();
    QList<QUrl> abertos;
    TDocumentosTeste documentos(abertos);
    // The page is written into the test's program folder, which needs the
    // layout the window reads with.
    CopiarLayouts(layouts, documentos.Caminho(QString()));
    // A value that HTML reads as mark-up, and a postal code of another city.
    arquivo.Linha("00").Definir(QStringList{"CEP=01001000", "COMPLEMENTO=<B>&"});
    const QString caminho = Gravar(arquivo);
    for (const bool ver : {false, true}) {
        SCOPED_TRACE(ver ? "Yes" : "No");
        abertos.clear();
        NaJanelaImportacao([&](TUIImportacaoCenso* janela) {
            janela->LerArquivo(caminho);
            Marcar(janela, 0);
            Dialogos::LimparExibidos();
            Dialogos::EnfileirarResposta(ver ? QMessageBox::Yes : QMessageBox::No);
            Clicar(janela, "BtnOk");
            EXPECT_EQ(Mensagens(), QStringList{QString(TLGImportacaoCenso::PerguntaErros()).replace('\r', '\n')});
        });
        EXPECT_EQ(ContarConfirmadas("TABESCOLA"), 1) << "committed all the same";
        ASSERT_EQ(abertos.size(), ver ? 1 : 0);
    }
    QFile pagina(documentos.Caminho("temp/ExportFile.htm"));
    ASSERT_TRUE(pagina.open(QIODevice::ReadOnly));
    const QString html = QString::fromLatin1(pagina.readAll());
    EXPECT_TRUE(html.contains(U8("Número do Erro 1"))) << html.left(400).toStdString();
    EXPECT_TRUE(html.contains("<td class=\"ColunaDescricao\">01001000</td>")) << "the value refused";
    EXPECT_TRUE(html.contains("<td class=\"ColunaDescricao\">Escolas</td>")) << "the module";
    EXPECT_TRUE(html.contains("<td class=\"ColunaDescricao\">1</td>")) << "the line of record 00";
    EXPECT_FALSE(html.contains("<B>&"));
}

TEST_F(ImportacaoCenso, SemErroDasEscolasEscolhidasDaSucessoMesmoComCriticasDeOutras)
{
    TArquivo arquivo = DuasEscolas();
    // The paralysed school's postal code is refused, but it is not chosen.
    arquivo.Linha("00", 1).Definir("CEP", "01001000");
    Dialogos::LimparExibidos();
    ASSERT_TRUE(Importar(Gravar(arquivo), {35000017}));
    EXPECT_EQ(Mensagens(), QStringList{TLGImportacaoCenso::MensagemSucesso()});
}

// A school whose line "00" the reader refused is in no list to choose from:
// the run names it in its question and its report, with the reader's
// reason, and is never a success.
TEST_F(ImportacaoCenso, EscolaRecusadaNaLeituraEhNomeadaNaPerguntaENoRelatorio)
{
    TArquivo arquivo = DuasEscolas();
    // The paralysed school's line (line 3) loses its last column.
    QString texto = arquivo.Linha("00", 1).Texto();
    texto.truncate(texto.lastIndexOf(QLatin1Char('|')));
    arquivo.SubstituirPorTexto("00", 1, texto.toLatin1());
    const QString layouts = CaminhoCenso();
    QList<QUrl> abertos;
    TDocumentosTeste documentos(abertos);
    CopiarLayouts(layouts, documentos.Caminho(QString()));
    Dialogos::LimparExibidos();
    Dialogos::EnfileirarResposta(QMessageBox::Yes);
    ASSERT_TRUE(Importar(Gravar(arquivo)));
    EXPECT_EQ(m_importacao->Escolas().size(), 1) << "only the school read is listed";
    EXPECT_EQ(Quantidade("TABESCOLA"), 1);
    const QStringList mensagens = Mensagens();
    ASSERT_EQ(mensagens.size(), 1);
    EXPECT_NE(mensagens.first(), TLGImportacaoCenso::MensagemSucesso());
    EXPECT_TRUE(mensagens.first().contains(U8("A linha 3 do arquivo, do registro 00 da escola de código INEP 35000025, "
                                              "foi recusada na leitura do arquivo: A linha possui")))
        << mensagens.first().toStdString();
    ASSERT_EQ(abertos.size(), 1);
    QFile pagina(documentos.Caminho("temp/ExportFile.htm"));
    ASSERT_TRUE(pagina.open(QIODevice::ReadOnly));
    const QString html = QString::fromLatin1(pagina.readAll());
    EXPECT_TRUE(html.contains("35000025")) << "the refused school's reading critics";
    EXPECT_TRUE(html.contains(U8("mas o layout do registro 00 prevê"))) << html.left(2000).toStdString();
}

TEST_F(ImportacaoCenso, ArquivoHostilEhCriticadoLinhaALinhaEOQueFoiLidoEhImportado)
{
    TArquivo arquivo = DuasEscolas();
    // A byte of another encoding in the paralysed school's address is
    // refused as a value.
    arquivo.Linha("00", 1).Definir("ENDERECO", QString::fromLatin1("RUA S\xc3\xa3O JO\xc3\x83O"));
    QFile bruto(Gravar(arquivo));
    ASSERT_TRUE(bruto.open(QIODevice::ReadOnly));
    const QList<QByteArray> escritas = bruto.readAll().split('\n');
    bruto.close();
    // The municipal school's record 10 cut short (too few columns), a line
    // of too many columns, then a junk line.
    const QList<QByteArray> linhas = {escritas[0], "10|35000017|1|0\r", "20|35000017|" + QByteArray(60, '|') + "\r",
                                      "lixo sem separador\r", escritas[2], "99|\r", ""};
    ASSERT_TRUE(bruto.open(QIODevice::WriteOnly | QIODevice::Truncate));
    bruto.write(linhas.join('\n'));
    bruto.close();

    ASSERT_TRUE(Importar(bruto.fileName()));
    EXPECT_EQ(ColunaEscola(35000017, "NOME"), "ESCOLA MUNICIPAL CENTRAL") << "two refused lines keep nothing else out";
    EXPECT_EQ(ColunaEscola(35000025, "NOME"), "ESCOLA ESTADUAL PARALISADA");
    EXPECT_EQ(ColunaEscola(35000025, "ENDERECO").trimmed(), QString()) << "the refused value stays out";
    // Each broken line is a critic with its line number.
    QStringList linhasCriticadas;
    const TListaCriticas* criticas = m_importacao->Criticas();
    for (int i = 0; i < criticas->GetCount(); ++i)
        if (!criticas->GetItens(i)->NumeroLinha().isEmpty())
            linhasCriticadas << criticas->GetItens(i)->NumeroLinha();
    linhasCriticadas.removeDuplicates();
    EXPECT_TRUE(linhasCriticadas.contains("2")) << linhasCriticadas.join(',').toStdString();
    EXPECT_TRUE(linhasCriticadas.contains("3")) << linhasCriticadas.join(',').toStdString();
    EXPECT_TRUE(linhasCriticadas.contains("4")) << linhasCriticadas.join(',').toStdString();
    EXPECT_TRUE(linhasCriticadas.contains("5")) << linhasCriticadas.join(',').toStdString();
    EXPECT_FALSE(Criticas("35000017").join('\n').contains(U8("Nenhum dado da escola foi importado")));
}

TEST_F(ImportacaoCenso, CemMilLinhasQuebradasParamALeituraEAEscolaLidaEhImportada)
{
    TArquivo arquivo;
    auto central = EscolaExportavel(35000017, QStringLiteral("ESCOLA MUNICIPAL CENTRAL"));
    arquivo.AdicionarEscola(*central);
    const QByteArray lixo = "30|35000017|" + QByteArray(5, '|');
    for (int i = 0; i < 100000; ++i)
        arquivo.AdicionarTexto(lixo);
    ASSERT_TRUE(Importar(Gravar(arquivo), {35000017}));
    EXPECT_EQ(Quantidade("TABESCOLA"), 1) << "what was read before the reading stopped";
    const TListaCriticas* criticas = m_importacao->Criticas();
    EXPECT_GT(criticas->GetCount(), 10000);
    EXPECT_EQ(criticas->GetItens(0)->NumeroLinha(), "3") << "the first broken line";
    EXPECT_TRUE(Criticas("35000017").join('\n').contains(U8("A leitura foi interrompida")));
}

// The reading gives up at 10,000 critics, not one earlier or later: a file
// with exactly 10,000 broken lines is read to its end with a critic for
// each; one more broken line is not read, and the stop says so in its place.
TEST_F(ImportacaoCenso, LeituraParaNaDecimaMilesimaCritica)
{
    const QString parada = U8("A leitura foi interrompida: o arquivo possui erros demais.");
    const QByteArray lixo = "30|35000017|" + QByteArray(5, '|');
    // The school's two lines come first; line 3 is the first broken one.
    for (const int quebradas : {10000, 10001}) {
        SCOPED_TRACE(quebradas);
        TArquivo arquivo;
        auto central = EscolaExportavel(35000017, QStringLiteral("ESCOLA MUNICIPAL CENTRAL"));
        arquivo.AdicionarEscola(*central);
        for (int i = 0; i < quebradas; ++i)
            arquivo.AdicionarTexto(lixo);
        TesteImportacao::Ler(Gravar(arquivo, QStringLiteral("CENSO%1.txt").arg(quebradas)), QList<int>{35000017});
        const TListaCriticas* criticas = m_importacao->Criticas();
        QMap<int, int> porLinha;
        QStringList paradas;
        for (int i = 0; i < criticas->GetCount(); ++i) {
            const TCritica* critica = criticas->GetItens(i);
            if (critica->Descricao() == parada)
                paradas << critica->NumeroLinha();
            else if (critica->NumeroLinha().toInt() >= 3)
                ++porLinha[critica->NumeroLinha().toInt()];
        }
        EXPECT_EQ(porLinha.size(), 10000) << "every broken line up to the limit is read";
        EXPECT_EQ(porLinha.firstKey(), 3);
        EXPECT_EQ(porLinha.lastKey(), 10002);
        EXPECT_EQ(std::count(porLinha.cbegin(), porLinha.cend(), 1), 10000) << "one critic a line";
        EXPECT_EQ(paradas, quebradas == 10000 ? QStringList() : QStringList{QStringLiteral("10003")});
        // The lines read: the school's two and the 10,000 broken ones; not
        // the stop's line, nor any after it.
        const TRegistro* escola = m_dataSet->GetRegistro00PorEscola(m_importacao->Escolas().first());
        EXPECT_EQ(m_importacao->ContarLinhas({escola}).Total.Lidas, 10002);
    }
}

}  // namespace

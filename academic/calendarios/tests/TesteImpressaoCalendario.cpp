// The calendar print: the options dialog, the page in portrait and landscape
// against golden files, opened through the browser seam, the summary and
// period texts, and a file that cannot be written.
#include "ClsCoresQt.h"
#include "ClsDialogos.h"
#include "ClsResumoCalendario.h"
#include "ClsWin1252.h"
#include "PaginaTeste.h"
#include "SuporteCalendarios.h"
#include "UntLGCalendarios.h"
#include "UntLGControlUtils.h"
#include "UntLGImpressaoCalendario.h"
#include "UntUIVisualizadorDocumento.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRect>
#include <QStringList>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextDocument>
#include <QTextLayout>
#include <QTreeWidget>

#include <utility>

namespace {

class ImpressaoCalendario : public TesteCalendarios {
protected:
    void SetUp() override
    {
        TesteCalendarios::SetUp();
        CriarTipos();
    }

    std::unique_ptr<TEvento> Descrito(const char* sigla, TData data, const char* descricao) const
    {
        auto evento = Evento(QLatin1String(sigla), data);
        evento->SetDescricao(QString::fromUtf8(descricao));
        return evento;
    }

    // February to May 2026: two periods, holidays of two descriptions, a
    // recess, a council on the day after a period's end, and text that must
    // be escaped.
    std::unique_ptr<TCalendario> Calendario() const
    {
        auto c = std::make_unique<TCalendario>();
        c->SetAnoLetivo(QStringLiteral("2026"));
        c->SetTitulo(QStringLiteral("CALENDÁRIO <ENSINO> & EJA"));
        c->SetInicio(TData(2026, 2, 2));
        c->SetTermino(TData(2026, 5, 29));
        c->SetMesAnoInicio(2026, 2);
        c->SetMesAnoTermino(2026, 5);
        c->SetDias(75);
        c->SetInformacoesAdicionais(QStringLiteral("AULAS AOS SÁBADOS\r\nREPOSIÇÃO <A DEFINIR>"));
        c->SetTipoEventoInicio(Tipo(QStringLiteral("IPL")));
        c->SetTipoEventoTermino(Tipo(QStringLiteral("TPL")));
        c->SetTipoEventoConselhoClasse(Tipo(QStringLiteral("CC")));
        c->AdicionarEvento(Intervalo(QStringLiteral("DL"), TData(2026, 2, 2), TData(2026, 5, 29)));
        c->AdicionarEvento(Evento(QStringLiteral("IPL"), TData(2026, 2, 2)));
        c->AdicionarEvento(Evento(QStringLiteral("TPL"), TData(2026, 4, 2)));
        c->AdicionarEvento(Descrito("CC", TData(2026, 4, 6), "CONSELHO DO 1º BIMESTRE"));
        c->AdicionarEvento(Evento(QStringLiteral("IPL"), TData(2026, 4, 7)));
        c->AdicionarEvento(Evento(QStringLiteral("TPL"), TData(2026, 5, 29)));
        c->AdicionarEvento(Intervalo(QStringLiteral("REC"), TData(2026, 2, 16), TData(2026, 2, 18)));
        c->AdicionarEvento(Descrito("FER", TData(2026, 4, 3), "PAIXÃO DE CRISTO"));
        c->AdicionarEvento(Descrito("FER", TData(2026, 4, 21), "TIRADENTES"));
        c->AdicionarEvento(Descrito("FER", TData(2026, 5, 1), "DIA DO TRABALHO"));
        c->Recalcular();
        return c;
    }

    // The options dialog checks the types of those abbreviations and takes the layout.
    static void Opcoes(const QStringList& siglas, bool paisagem)
    {
        Dialogos::EnfileirarAcao([siglas, paisagem](QWidget* janela) {
            auto* lista = Controle<QTreeWidget>(janela, "LvwTiposEventos");
            if (!lista)
                return int(QDialog::Rejected);
            for (int i = 0; i < lista->topLevelItemCount(); ++i)
                if (siglas.contains(lista->topLevelItem(i)->text(1)))
                    lista->topLevelItem(i)->setCheckState(0, Qt::Checked);
            Controle<QRadioButton>(janela, paisagem ? "RbtPaisagem" : "RbtRetrato")->setChecked(true);
            Controle<QPushButton>(janela, "BtnOk")->click();
            return static_cast<QDialog*>(janela)->result();
        });
    }

    QByteArray Pagina() const { return Ler(Caminho(QStringLiteral("temp/ExportFile.htm"))); }

    // The page as the program's own document window lays it out, drawn
    // whole (the stylesheets and fonts the program ships installed beside
    // it first).
    struct TPaginaDesenhada {
        QImage Imagem;
        // Per block of text, the rectangles of its lines on the page.
        QList<std::pair<QString, QList<QRect>>> Blocos;

        // The lines of the blocks whose text is `texto` (those drawn over
        // `fundo` only, when given).
        QList<QRect> Linhas(const QString& texto, const QColor& fundo = QColor()) const
        {
            QList<QRect> linhas;
            for (const auto& [bloco, retangulos] : Blocos)
                if (bloco == texto)
                    for (const QRect& r : retangulos)
                        if (!fundo.isValid() || Imagem.pixelColor(r.topLeft()) == fundo)
                            linhas << r;
            return linhas;
        }

        // Each pair of lines of two blocks side by side on the page with
        // less than 3 pixels between them, or covering one another: they
        // read as one text ("<one> | <other>").
        QStringList Juntas() const
        {
            QStringList juntas;
            for (int a = 0; a < Blocos.size(); ++a)
                for (int b = a + 1; b < Blocos.size(); ++b)
                    for (const QRect& ra : Blocos[a].second)
                        for (const QRect& rb : Blocos[b].second) {
                            if (ra.bottom() <= rb.top() + 1 || rb.bottom() <= ra.top() + 1)
                                continue;  // on different lines
                            const int espaco = ra.left() < rb.left() ? rb.left() - ra.right() : ra.left() - rb.right();
                            if (espaco < 3)
                                juntas << Blocos[a].first + QStringLiteral(" | ") + Blocos[b].first;
                        }
            return juntas;
        }
    };

    TPaginaDesenhada Desenhar()
    {
        QDir().mkpath(Caminho(QStringLiteral("css")));
        QDir().mkpath(Caminho(QStringLiteral("fonts")));
        for (const char* instalado :
             {"css/Common.css", "css/Commonprn.css", "fonts/DejaVuSans.ttf", "fonts/DejaVuSans-Bold.ttf"}) {
            const QString destino = Caminho(QLatin1String(instalado));
            if (!QFile::exists(destino))
                EXPECT_TRUE(QFile::copy(qEnvironmentVariable("VELKOR_PROGRAM_DIR") + QLatin1Char('/') +
                                            QLatin1String(instalado),
                                        destino))
                    << instalado;
        }
        TPaginaDesenhada desenho;
        TUIVisualizadorDocumento* janela = TUIVisualizadorDocumento::Mostrar(Caminho(QStringLiteral("temp/ExportFile.htm")));
        if (!janela) {
            ADD_FAILURE() << "the page did not open in the document window";
            return desenho;
        }
        janela->resize(1300, 900);
        janela->show();
        QApplication::processEvents();
        QTextDocument* pagina = Controle<QTextBrowser>(janela, "TxtDocumento")->document();
        QAbstractTextDocumentLayout* leiaute = pagina->documentLayout();
        desenho.Imagem = QImage(leiaute->documentSize().toSize(), QImage::Format_RGB32);
        desenho.Imagem.fill(Qt::white);
        {
            QPainter pintor(&desenho.Imagem);
            pagina->drawContents(&pintor);
        }
        for (QTextBlock bloco = pagina->begin(); bloco.isValid(); bloco = bloco.next()) {
            const QTextLayout* linhas = bloco.layout();
            if (!linhas || bloco.text().trimmed().isEmpty())
                continue;
            const QPointF origem = leiaute->blockBoundingRect(bloco).topLeft();
            QList<QRect> retangulos;
            for (int i = 0; i < linhas->lineCount(); ++i)
                if (linhas->lineAt(i).naturalTextWidth() > 0)
                    retangulos << linhas->lineAt(i).naturalTextRect().translated(origem).toAlignedRect();
            // A blank of the page may be a non-breaking one.
            desenho.Blocos.append({bloco.text().replace(QChar::Nbsp, QLatin1Char(' ')).trimmed(), retangulos});
        }
        janela->close();
        return desenho;
    }

    void ConferirReferencia(const char* referencia)
    {
        const QString caminho = QStringLiteral(VELKOR_GOLDEN "/") + QLatin1String(referencia);
        if (qEnvironmentVariableIntValue("VELKOR_GRAVAR_REFERENCIAS") == 1) {
            QFile arquivo(caminho);
            ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
            arquivo.write(Pagina());
        }
        EXPECT_EQ(Pagina(), Ler(caminho)) << referencia;
    }
};

TEST_F(ImpressaoCalendario, PaisagemIgualAReferenciaEAbertaNoNavegador)
{
    std::unique_ptr<TCalendario> calendario = Calendario();
    const int dias = calendario->CountDias();
    Opcoes({QStringLiteral("FER"), QStringLiteral("CC")}, true);
    TLGCalendarios::Criar()->ImprimirCalendario(*calendario);
    ConferirReferencia("calendario_paisagem.htm");
    ASSERT_EQ(m_abertos.size(), 1);
    EXPECT_EQ(QDir::cleanPath(m_abertos.first().toLocalFile()), QDir::cleanPath(Caminho(QStringLiteral("temp/ExportFile.htm"))));
    EXPECT_EQ(calendario->ModeloImpressao(), TLGImpressaoCalendario::Paisagem);
    EXPECT_EQ(calendario->CountDias(), dias) << "printing changes no day";

    const QString pagina = Win1252::Decodificar(Pagina());
    // Every month has one cell per day of 31: a 28-day February ends in three grey ones.
    EXPECT_EQ(pagina.count(QStringLiteral("<td bgcolor=\"#DDDDDD\"></td>")), 3 + 0 + 1 + 0);
    EXPECT_TRUE(pagina.contains(QStringLiteral("CALENDÁRIO &lt;ENSINO&gt; &amp; EJA")));
    EXPECT_FALSE(pagina.contains(QStringLiteral("<ENSINO>")));
}

TEST_F(ImpressaoCalendario, RetratoIgualAReferencia)
{
    std::unique_ptr<TCalendario> calendario = Calendario();
    Opcoes({QStringLiteral("FER")}, false);
    TLGCalendarios::Criar()->ImprimirCalendario(*calendario);
    ConferirReferencia("calendario_retrato.htm");
    EXPECT_EQ(m_abertos.size(), 1);
    const QString pagina = Win1252::Decodificar(Pagina());
    EXPECT_EQ(pagina.count(QStringLiteral("<p><b>D. LETIVOS: ")), 4);
    EXPECT_EQ(pagina.count(QStringLiteral("width=\"219\"")), 4) << "more than two months: three to a row";
}

TEST_F(ImpressaoCalendario, SemTiposEscolhidos)
{
    std::unique_ptr<TCalendario> calendario = Calendario();
    Opcoes({}, true);
    TLGCalendarios::Criar()->ImprimirCalendario(*calendario);
    QString pagina = Win1252::Decodificar(Pagina());
    EXPECT_FALSE(pagina.contains(QStringLiteral("RESUMO"))) << "landscape without types prints no summary";
    EXPECT_TRUE(pagina.contains(QStringLiteral("PERÍODOS")));

    Opcoes({}, false);
    TLGCalendarios::Criar()->ImprimirCalendario(*calendario);
    pagina = Win1252::Decodificar(Pagina());
    EXPECT_EQ(pagina.count(QStringLiteral("<p><b>D. LETIVOS: ")), 4);

    // Cancelled options print nothing.
    Dialogos::EnfileirarResposta(QDialog::Rejected);
    TLGCalendarios::Criar()->ImprimirCalendario(*calendario);
    EXPECT_EQ(m_abertos.size(), 2);
}

TEST_F(ImpressaoCalendario, PaginaNomeiaSoArquivosQueExistemEDeclaraSeuCharset)
{
    TimbreComLogos();
    std::unique_ptr<TCalendario> calendario = Calendario();
    for (const bool paisagem : {true, false}) {
        Opcoes({QStringLiteral("FER")}, paisagem);
        TLGCalendarios::Criar()->ImprimirCalendario(*calendario);
        EXPECT_TRUE(PaginaCompleta(Caminho(QStringLiteral("temp/ExportFile.htm")))) << (paisagem ? "landscape" : "portrait");
    }
    EXPECT_EQ(m_abertos.size(), 2);
}

// Days without an entry (a calendar whose school year is not set has only
// its stored days) still take their cells: every month's row has 31 day
// cells, each day under its own number.
TEST_F(ImpressaoCalendario, DiaSemEntradaOcupaSuaCelula)
{
    TCalendario calendario;
    calendario.SetTitulo(QStringLiteral("SEM ANO LETIVO"));
    calendario.SetMesAnoInicio(2026, 2);
    calendario.SetMesAnoTermino(2026, 3);
    calendario.AdicionarEvento(Evento(QStringLiteral("FER"), TData(2026, 2, 17)));
    calendario.AdicionarEvento(Evento(QStringLiteral("FER"), TData(2026, 3, 20)));
    calendario.Recalcular();
    ASSERT_EQ(calendario.CountDias(), 2);
    Opcoes({}, true);
    TLGCalendarios::Criar()->ImprimirCalendario(calendario);
    const QString pagina = Win1252::Decodificar(Pagina());
    const QStringList linhas = pagina.split(QLatin1Char('\n'));
    for (const char* mes : {"FEVEREIRO", "MARÇO"}) {
        const int inicio = int(linhas.indexOf(QStringLiteral("<td class=\"Descricao\">%1</td>").arg(QString::fromUtf8(mes))));
        ASSERT_GE(inicio, 0) << mes;
        const int fim = int(linhas.indexOf(QStringLiteral("</tr>"), inicio));
        EXPECT_EQ(fim - inicio - 1, 32) << mes << ": 31 day cells and the school days";
        const int feriado = QLatin1String(mes) == QLatin1String("FEVEREIRO") ? 17 : 20;
        EXPECT_EQ(linhas.value(inicio + feriado), QStringLiteral("<td bgcolor=\"#FF0000\" style=\"color:#000000;font-weight:bold\">FER</td>")) << mes;
    }
}

// The printed days and legend of a type of any colour, in the program's own
// document window: the abbreviation (or the portrait's day number) is
// written in the one of black and white that contrasts more with the cell,
// named on the cell, and the letters as drawn keep that colour (read from
// the page's pixels) instead of blending into the cell's.
TEST_F(ImpressaoCalendario, SiglaLegivelSobreACorDoTipo)
{
    CriarTiposColoridos();
    const QList<Calendarios::TCorTipo>& cores = Calendarios::CoresDeTipos();
    TCalendario calendario;
    calendario.SetTitulo(QStringLiteral("CORES"));
    calendario.SetMesAnoInicio(2026, 3);
    calendario.SetMesAnoTermino(2026, 4);
    for (int i = 0; i < cores.size(); ++i)
        calendario.AdicionarEvento(Evento(QLatin1String(cores[i].Sigla), TData(2026, 3, 2 + i)));
    calendario.Recalcular();
    for (const bool paisagem : {true, false}) {
        SCOPED_TRACE(paisagem ? "landscape" : "portrait");
        Opcoes({}, paisagem);
        TLGCalendarios::Criar()->ImprimirCalendario(calendario);
        const QString pagina = Win1252::Decodificar(Pagina());
        const TPaginaDesenhada desenho = Desenhar();
        for (int i = 0; i < cores.size(); ++i) {
            const Calendarios::TCorTipo& cor = cores[i];
            SCOPED_TRACE(cor.Sigla);
            const QString celula = QStringLiteral("<td bgcolor=\"%1\" style=\"color:%2;font-weight:bold\">%3</td>")
                                       .arg(ControlUtils::CorParaHex(cor.Cor), ControlUtils::CorParaHex(cor.Texto));
            // The landscape grid shows the abbreviation, the portrait months
            // the day's number; both print the legend.
            const QString dia = paisagem ? QLatin1String(cor.Sigla) : QString::number(2 + i).rightJustified(2, u'0');
            EXPECT_TRUE(pagina.contains(celula.arg(dia)));
            EXPECT_TRUE(pagina.contains(celula.arg(QLatin1String(cor.Sigla)))) << "in the legend";
            const QColor fundo = Cores::ParaQColor(cor.Cor);
            EXPECT_GE(Calendarios::Contraste(fundo, Cores::ParaQColor(cor.Texto)), 4.5);
            const QColor texto = Cores::ParaQColor(cor.Texto);
            QList<QRect> escritas = desenho.Linhas(QLatin1String(cor.Sigla));
            if (!paisagem)  // the day's number in March's block
                escritas += desenho.Linhas(dia, fundo).mid(0, 1);
            EXPECT_EQ(escritas.size(), 2) << "the legend and the day";
            for (const QRect& escrita : escritas) {
                EXPECT_EQ(desenho.Imagem.pixelColor(escrita.topLeft()), fundo) << "written over the type's colour";
                EXPECT_GE(Calendarios::TintaCheia(desenho.Imagem, escrita, fundo, texto), Calendarios::kTintaMinima)
                    << "the letters as drawn blend into the cell";
            }
        }
    }
}

// A calendar of long summaries (every school day listed) in both layouts,
// as the program's own document window lays it out: no two texts side by
// side run together, so each month's summary stays in its own column, apart
// from the next month's, and a description from the next one's dates.
TEST_F(ImpressaoCalendario, TextosDaPaginaNaoSeJuntam)
{
    std::unique_ptr<TCalendario> calendario = Calendario();
    for (const bool paisagem : {true, false}) {
        SCOPED_TRACE(paisagem ? "landscape" : "portrait");
        Opcoes({QStringLiteral("DL"), QStringLiteral("IPL"), QStringLiteral("FER"), QStringLiteral("CC")}, paisagem);
        TLGCalendarios::Criar()->ImprimirCalendario(*calendario);
        const TPaginaDesenhada desenho = Desenhar();
        ASSERT_FALSE(desenho.Linhas(QStringLiteral("DIA LETIVO")).isEmpty()) << "the school days' summary";
        EXPECT_EQ(desenho.Juntas(), QStringList());
    }
}

TEST_F(ImpressaoCalendario, ArquivoQueNaoPodeSerGravado)
{
    std::unique_ptr<TCalendario> calendario = Calendario();
    QDir(Caminho(QStringLiteral("temp"))).removeRecursively();
    QFile bloqueio(Caminho(QStringLiteral("temp")));
    ASSERT_TRUE(bloqueio.open(QIODevice::WriteOnly));
    bloqueio.close();
    Opcoes({}, true);
    TLGCalendarios::Criar()->ImprimirCalendario(*calendario);
    EXPECT_TRUE(m_abertos.isEmpty());
    ASSERT_EQ(Mensagens().size(), 1);
    EXPECT_TRUE(Mensagens().first().startsWith(
        QStringLiteral("Ocorreu um erro inesperado ao tentar gerar o calendário escolar. A operação não pôde ser realizada.")))
        << Mensagens().first().toStdString();
}

// --- the texts of the summary and of the periods

TEST(TextoDatasResumo, CorridasDeDiasConsecutivos)
{
    const QList<TData> maio{TData(2026, 5, 3), TData(2026, 5, 4), TData(2026, 5, 5), TData(2026, 5, 10), TData(2026, 5, 12)};
    EXPECT_EQ(ResumoCalendario::TextoDatas(maio, true, false), QStringLiteral("03 à 05/05, 10/05 e 12/05"));
    EXPECT_EQ(ResumoCalendario::TextoDatas(maio, false, false), QStringLiteral("03 à 05, 10 e 12"));
    EXPECT_EQ(ResumoCalendario::TextoDatas({TData(2026, 12, 31), TData(2027, 1, 1)}, true, true),
              QStringLiteral("31 à 01/01/2027"));
    EXPECT_EQ(ResumoCalendario::TextoDatas({TData(2026, 6, 9)}, true, false), QStringLiteral("09/06"));
    EXPECT_EQ(ResumoCalendario::TextoDatas({TData(2026, 6, 9), TData(2026, 6, 11)}, true, false),
              QStringLiteral("09/06 e 11/06"));
    EXPECT_TRUE(ResumoCalendario::TextoDatas({}, true, false).isEmpty());
}

TEST_F(ImpressaoCalendario, ResumoEPeriodos)
{
    std::unique_ptr<TCalendario> calendario = Calendario();
    TListaTiposEventos tipos;
    tipos.Adiciona(std::make_unique<TTipoEvento>())->Copia(Tipo(QStringLiteral("FER")), false);
    const TResumoCalendario resumo(calendario.get(), &tipos);
    ASSERT_EQ(resumo.Count(), 3) << "one line per description of the type";
    EXPECT_EQ(resumo.Item(0).Descricao, QStringLiteral("PAIXÃO DE CRISTO"));
    EXPECT_EQ(resumo.Item(1).Datas, QStringLiteral("21/04"));

    const TPeriodosCalendario periodos(calendario.get());
    ASSERT_EQ(periodos.Count(), 2);
    EXPECT_EQ(periodos.Item(0).Datas, QStringLiteral("02/02 à 02/04"));
    // The council the day after the end, and the school day between the end
    // and the next start, belong to the first period.
    EXPECT_EQ(periodos.Item(0).Conselho, QStringLiteral("06/04"));
    EXPECT_EQ(periodos.Item(1).Numero, 2);
    EXPECT_EQ(periodos.Item(0).DiasLetivos + periodos.Item(1).DiasLetivos, calendario->TotalDiasLetivos());

    // A period whose end is the last day of the list is left out.
    TCalendario curto;
    curto.SetTipoEventoInicio(Tipo(QStringLiteral("IPL")));
    curto.SetTipoEventoTermino(Tipo(QStringLiteral("TPL")));
    curto.AdicionarEvento(Evento(QStringLiteral("IPL"), TData(2026, 2, 2)));
    curto.AdicionarEvento(Evento(QStringLiteral("DL"), TData(2026, 2, 3)));
    curto.AdicionarEvento(Evento(QStringLiteral("TPL"), TData(2026, 2, 4)));
    EXPECT_EQ(TPeriodosCalendario(&curto).Count(), 0);
    curto.AdicionarEvento(Evento(QStringLiteral("FER"), TData(2026, 2, 5)));
    EXPECT_EQ(TPeriodosCalendario(&curto).Count(), 1);
    EXPECT_THROW(TPeriodosCalendario(nullptr), Excecao);
    EXPECT_THROW(TResumoCalendario(nullptr, &tipos), Excecao);
    EXPECT_THROW(TLGImpressaoCalendario(calendario.get(), nullptr), Excecao);
}

}  // namespace

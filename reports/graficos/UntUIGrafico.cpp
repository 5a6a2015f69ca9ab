/*
 * Draws the bar or pie chart shared by the chart windows, with its title, value marks and
 * clickable legend, and prints it or saves it as JPEG. Montar comes first: it builds the chart and
 * either the bar or the pie objects, which the other methods then use. A load clears the chart,
 * adds title lines and series with points, or slices, and ends with ConcluirBarras or
 * ConcluirPizza, which puts on the marks. Colours and hidden states are kept as properties on the
 * bar sets and slices themselves, so hiding one and showing it again needs no reload. The printed
 * and saved versions are both rendered by Imagem.
 */
#include "UntUIGrafico.h"

#include "ClsDialogos.h"
#include "ClsIconesBotoes.h"
#include "ClsMensagem.h"
#include "ClsTurmaRegular.h"
#include "EnumTipoPeriodoAno.h"
#include "NxqUtilsGrade.h"
#include "UntLGGraficos.h"
#include "UntVelkorLog.h"

#include <QBarCategoryAxis>
#include <QBarLegendMarker>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QFileInfo>
#include <QGraphicsLayout>
#include <QGuiApplication>
#include <QLegend>
#include <QLineEdit>
#include <QLegendMarker>
#include <QLocale>
#include <QPainter>
#include <QPieLegendMarker>
#include <QPieSeries>
#include <QPieSlice>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QRadioButton>
#include <QToolButton>
#include <QVBoxLayout>
#include <QValueAxis>

namespace {

// Keys of the dynamic properties set on bar sets and slices: whether it is hidden, the colour to
// give back when shown again, and a slice's padded legend name.
const char* const kOculta = "velkorOculta";
const char* const kCor = "velkorCor";
const char* const kRotulo = "velkorRotulo";

QLocale Brasil() { return QLocale(QLocale::Portuguese, QLocale::Brazil); }

QFont FonteTitulo()
{
    QFont fonte;
    fonte.setPixelSize(16);
    fonte.setBold(true);
    return fonte;
}

}  // namespace

// There are 14 colours and the callers index modulo the size, so the 15th series or slice (14 % 14
// = 0) takes the first colour again.
const QList<QColor>& TUIGrafico::Paleta()
{
    // Strong, clearly different colours that print well on white.
    static const QList<QColor> cores = {
        QColor(0x1F, 0x77, 0xB4), QColor(0xFF, 0x7F, 0x0E), QColor(0x2C, 0xA0, 0x2C), QColor(0xD6, 0x27, 0x28),
        QColor(0x94, 0x67, 0xBD), QColor(0x8C, 0x56, 0x4B), QColor(0xE3, 0x77, 0xC2), QColor(0x7F, 0x7F, 0x7F),
        QColor(0xBC, 0xBD, 0x22), QColor(0x17, 0xBE, 0xCF), QColor(0x39, 0x3B, 0x79), QColor(0xAD, 0x49, 0x4A),
        QColor(0x63, 0x79, 0x39), QColor(0xE7, 0xBA, 0x52),
    };
    return cores;
}

QString TextoSelecione(const QString& artigo, const QString& nome)
{
    return QStringLiteral("(SELECIONE %1 %2 CLICANDO NO BOTÃO AO LADO)").arg(artigo, nome);
}

// With a null class the first field shows the prompt to choose one and the other three are
// emptied, so no data of an earlier class stays on screen.
void MostrarTurma(const TTurmaRegular* turma, QLineEdit* edtTurma, QLineEdit* edtSerie, QLineEdit* edtCurso,
                  QLineEdit* edtEscola)
{
    edtTurma->setText(turma ? turma->Nome() : TextoSelecione(QStringLiteral("UMA"), QStringLiteral("TURMA")));
    edtSerie->setText(turma ? turma->NomeSerie() : QString());
    edtCurso->setText(turma ? turma->NomeCurso() : QString());
    edtEscola->setText(turma ? turma->NomeEscola() : QString());
}

// Cuts each name to its first `tamanho` characters before joining: MATEMATICA and HISTORIA with 3
// give "MAT; HIS".
QString NomesJuntos(const QStringList& nomes, int tamanho)
{
    QStringList cortados;
    for (const QString& nome : nomes)
        cortados << nome.left(tamanho);
    return cortados.join(QStringLiteral("; "));
}

QString CodigosTexto(const QList<int>& codigos)
{
    QStringList textos;
    for (int codigo : codigos)
        textos << QString::number(codigo);
    return textos.join(QStringLiteral(", "));
}

// Qt stacks override cursors, so each set needs exactly one restore. Tying the pair to an object's
// lifetime keeps them matched when an exception leaves the scope.
TCursorEspera::TCursorEspera() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }

TCursorEspera::~TCursorEspera() { QGuiApplication::restoreOverrideCursor(); }

// The logic object is only borrowed and must outlive the window. Deleting on close is what fires
// the destroyed signal on which the module host frees that logic.
TUIGrafico::TUIGrafico(TLGGraficos& logica, QWidget* pai) : QWidget(pai), m_logica(logica)
{
    setAttribute(Qt::WA_DeleteOnClose);
}

TUIGrafico::~TUIGrafico() = default;

// Call once, before any other chart method. The panel must already have a layout, since the view
// is added to it. Only the objects of the chosen kind are created, so the bar methods need
// EnTipo::Barras and the pie methods the other kind.
void TUIGrafico::Montar(QWidget* painel, QToolButton* imprimir, QToolButton* salvar, EnTipo tipo)
{
    m_grafico = new QChart();  // owned by the view
    m_grafico->setAnimationOptions(QChart::NoAnimation);
    m_grafico->setTitleFont(FonteTitulo());
    m_grafico->setTitleBrush(Qt::black);
    m_grafico->setLocalizeNumbers(true);
    m_grafico->setLocale(Brasil());
    m_grafico->legend()->setAlignment(Qt::AlignBottom);
    m_vista = new QChartView(m_grafico, painel);
    m_vista->setObjectName(QStringLiteral("VisGrafico"));
    m_vista->setRenderHint(QPainter::Antialiasing);
    painel->layout()->addWidget(m_vista);

    if (tipo == EnTipo::Barras) {
        m_barras = new QBarSeries(m_grafico);
        m_barras->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
        m_grafico->addSeries(m_barras);
        m_eixoRotulos = new QBarCategoryAxis(m_grafico);
        m_eixoRotulos->setLabelsAngle(-90);
        m_eixoValores = new QValueAxis(m_grafico);
        // With localized numbers the chart formats only the number and
        // keeps the text around it as written: a printf "%%" would show twice.
        m_eixoValores->setLabelFormat(QStringLiteral("%.0f%"));
        m_eixoValores->setRange(0, 100);
        m_eixoValores->setGridLineColor(QColor(0xE0, 0xE0, 0xE0));
        m_grafico->addAxis(m_eixoRotulos, Qt::AlignBottom);
        m_grafico->addAxis(m_eixoValores, Qt::AlignLeft);
        // An axis can be attached only when both it and the series already belong to the chart,
        // hence the addSeries and addAxis calls before this.
        m_barras->attachAxis(m_eixoRotulos);
        m_barras->attachAxis(m_eixoValores);
        m_grafico->legend()->setAlignment(Qt::AlignRight);
    } else {
        m_pizza = new QPieSeries(m_grafico);
        m_pizza->setPieSize(0.6);
        m_grafico->addSeries(m_pizza);
        // The legend names are padded with spaces to one width, which lines up the " = " signs
        // only in a fixed-pitch font. The style hint asks for another monospaced one where
        // Consolas is not installed.
        QFont fonte(QStringLiteral("Consolas"), 9);
        fonte.setStyleHint(QFont::Monospace);
        fonte.setFixedPitch(true);
        m_grafico->legend()->setFont(fonte);
        m_grafico->legend()->setAlignment(Qt::AlignBottom);
    }

    // The save button has no verb of its own among the buttons' icons.
    salvar->setIcon(IconesBotoes::Icone(QStringLiteral("BtnExportar")));
    imprimir->setIcon(IconesBotoes::Icone(QStringLiteral("BtnImprimir")));
    connect(imprimir, &QToolButton::clicked, this,
            [this] { Tratar(QStringLiteral("imprimir o gráfico"), [this] { BtnImprimirClick(); }); });
    connect(salvar, &QToolButton::clicked, this,
            [this] { Tratar(QStringLiteral("salvar o gráfico"), [this] { BtnSalvarClick(); }); });
}

void TUIGrafico::Exibir() { ControlUtils::AjustarFormConsulta(this); }

void TUIGrafico::MostrarErro(const std::exception& e, const QString& operacao)
{
    TMensagem::ErroInesperado(e, operacao);
}

// ----- title

void TUIGrafico::LimparTitulo()
{
    m_linhasTitulo.clear();
    m_grafico->setTitle(QString());
}

// The lines are kept unescaped and the whole title is rebuilt on each call. Escaping stops a name
// holding & or < from being read as HTML, but it also escapes the line breaks used as separators,
// so the replace turns those back.
void TUIGrafico::AdicionarTitulo(const QString& linha)
{
    m_linhasTitulo << linha;
    m_grafico->setTitle(m_linhasTitulo.join(QStringLiteral("<br>")).toHtmlEscaped().replace(
        QStringLiteral("&lt;br&gt;"), QStringLiteral("<br>")));
}

// Uses the year settings the logic object holds at that moment, so those of the class or course
// shown must be loaded first. TURMA A in 2024 gives "TURMA A - 2024"; the semester's name follows
// only for the two semester kinds.
QString TUIGrafico::TituloAno(const QString& nome) const
{
    const TPeriodoAno& ano = m_logica.PeriodoAno();
    QString titulo = nome + QStringLiteral(" - ") + ano.AnoLetivo();
    if (ano.PeriodoAno() == EnTipoPeriodoAno::Periodo1Semestre || ano.PeriodoAno() == EnTipoPeriodoAno::Periodo2Semestre)
        titulo += QStringLiteral(" - ") + EnTipoPeriodoAno::ToStr(ano.PeriodoAno());
    return titulo;
}

// ----- bars

QList<QBarSet*> TUIGrafico::Series() const { return m_barras ? m_barras->barSets() : QList<QBarSet*>(); }

QStringList TUIGrafico::Rotulos() const { return m_eixoRotulos ? m_eixoRotulos->categories() : QStringList(); }

// A set without the property gives an invalid variant, which reads as false: new series start
// visible.
bool TUIGrafico::Oculta(const QBarSet* serie) { return serie->property(kOculta).toBool(); }

void TUIGrafico::OcultarSerie(QBarSet* serie, bool oculta)
{
    // A bar set cannot leave its series: a hidden one is drawn transparent,
    // its marks too, and its legend entry greyed.
    serie->setProperty(kOculta, oculta);
    // The colour comes from the property because a hidden set's own colour is already transparent
    // and could not be restored from it.
    const QColor cor = serie->property(kCor).value<QColor>();
    serie->setColor(oculta ? QColor(Qt::transparent) : cor);
    serie->setBorderColor(oculta ? QColor(Qt::transparent) : cor);
    serie->setLabelColor(oculta ? QColor(Qt::transparent) : QColor(Qt::black));
    for (QLegendMarker* marcador : m_grafico->legend()->markers(m_barras))
        if (auto* barra = qobject_cast<QBarLegendMarker*>(marcador); barra && barra->barset() == serie)
            barra->setLabelBrush(oculta ? QBrush(Qt::gray) : QBrush(Qt::black));
}

// Clearing the series also deletes its bar sets, so pointers returned earlier by AdicionarSerie
// are no longer valid. The labels go too, or the next load's bars would stand under the old ones.
void TUIGrafico::LimparSeries()
{
    m_barras->clear();
    m_eixoRotulos->clear();
}

// The returned set belongs to the bar series. Its colour is picked from the count before the
// append, so the first set gets colour 0, and the markers are connected after it, once the new
// legend entry exists.
QBarSet* TUIGrafico::AdicionarSerie(const QString& titulo)
{
    auto* serie = new QBarSet(titulo);
    const QColor cor = Paleta().at(m_barras->count() % Paleta().size());
    serie->setProperty(kCor, cor);
    serie->setColor(cor);
    serie->setBorderColor(cor);
    serie->setLabelColor(Qt::black);
    serie->setSelectedColor(Qt::black);
    m_barras->append(serie);
    ConectarMarcadores();
    return serie;
}

// Bars match labels by position, not by name: every set must receive its points in the same label
// order, and a label may occur only once within a set, because a known one is not added to the
// axis again.
void TUIGrafico::AdicionarPonto(QBarSet* serie, double valor, const QString& rotulo)
{
    if (!m_eixoRotulos->categories().contains(rotulo))
        m_eixoRotulos->append(rotulo);
    // A negative value means no grade. It still takes a place, as a zero bar marked selected; left
    // out, the later bars of this set would move one label to the left.
    serie->append(valor < 0 ? 0 : valor);
    if (valor < 0)
        serie->selectBar(serie->count() - 1);
    // Values above 100 % stay in sight.
    double maximo = 100;
    for (QBarSet* s : m_barras->barSets())
        for (int i = 0; i < s->count(); ++i)
            maximo = std::max(maximo, s->at(i));
    // The maximum is taken over all sets, hidden ones included. A greatest value of 120 gives a
    // range up to 132; with nothing above 100 the axis stays at 0 to 100.
    m_eixoValores->setRange(0, maximo > 100 ? maximo * 1.1 : 100);
}

void TUIGrafico::AplicarMarcasBarras(bool visiveis)
{
    m_barras->setLabelsVisible(visiveis);
    // "#,##0.#%": the value with at most one decimal and the percent sign.
    m_barras->setLabelsFormat(QStringLiteral("@value%"));
    // Counts significant digits, not decimals: 66.666 is shown with two decimals as 66.67, and
    // 133.33 with one as 133.3.
    m_barras->setLabelsPrecision(4);
    for (QBarSet* serie : m_barras->barSets()) {
        QFont fonte(QStringLiteral("Tahoma"));
        fonte.setPointSize(8);
        serie->setLabelFont(fonte);
        // Without this test, switching the marks on would bring back the numbers of a hidden
        // series over its transparent bars.
        if (!Oculta(serie))
            serie->setLabelColor(Qt::black);
    }
}

void TUIGrafico::LigarExibirValores(QCheckBox* exibir)
{
    m_exibirValores = exibir;
    connect(exibir, &QCheckBox::toggled, this, [this](bool marcado) {
        Tratar(QStringLiteral("exibir os valores"), [this, marcado] { AplicarMarcasBarras(marcado); });
    });
}

// Call after the last point: the label font is set on each existing bar set, so one added later
// would miss it. With no linked check box the marks stay off, and an empty log line writes
// nothing.
void TUIGrafico::ConcluirBarras(const QString& linhaLog)
{
    AplicarMarcasBarras(m_exibirValores && m_exibirValores->isChecked());
    if (!linhaLog.isEmpty())
        VelkorLog::Registra(linhaLog);
}

// Keeps -1 for a missing grade, because Percentual would make it 0, the same as a real zero. A 7
// in a period worth 10 gives 70.
double TUIGrafico::Ponto(double nota, double peso) { return nota < 0 ? -1 : TLGGraficos::Percentual(nota, peso); }

void TUIGrafico::ConectarMarcadores()
{
    for (QLegendMarker* marcador : m_grafico->legend()->markers()) {
        // This runs after each added series and visits all the markers again. Without dropping the
        // earlier connection, one click would toggle twice and seem to do nothing.
        marcador->disconnect(this);
        connect(marcador, &QLegendMarker::clicked, this, [this, marcador] {
            if (auto* barra = qobject_cast<QBarLegendMarker*>(marcador))
                OcultarSerie(barra->barset(), !Oculta(barra->barset()));
            else if (auto* fatia = qobject_cast<QPieLegendMarker*>(marcador)) {
                QPieSlice* s = fatia->slice();
                // A hidden slice only loses its fill. Its value stays in the pie, so the
                // percentages of the other slices do not change.
                const bool oculta = !s->property(kOculta).toBool();
                s->setProperty(kOculta, oculta);
                s->setColor(oculta ? QColor(Qt::transparent) : s->property(kCor).value<QColor>());
                fatia->setLabelBrush(oculta ? QBrush(Qt::gray) : QBrush(Qt::black));
            }
        });
    }
}

// ----- the pie

void TUIGrafico::LimparPizza() { m_pizza->clear(); }

void TUIGrafico::AdicionarFatias(const QList<QPair<QString, double>>& fatias)
{
    m_pizza->clear();
    qsizetype largura = 0;
    for (const auto& fatia : fatias)
        largura = std::max(largura, fatia.first.size());
    for (const auto& fatia : fatias) {
        auto* s = new QPieSlice(fatia.first, fatia.second);
        const QColor cor = Paleta().at(m_pizza->count() % Paleta().size());
        s->setProperty(kCor, cor);
        // Kept apart from the slice's label, which AplicarMarcasPizza overwrites with the mark.
        // Beside MATUTINO (8 letters), TARDE is padded with three spaces before the " = ".
        s->setProperty(kRotulo, fatia.first.leftJustified(largura) + QStringLiteral(" = "));
        s->setColor(cor);
        s->setBorderColor(cor);
        s->setLabelArmLengthFactor(0.08);
        m_pizza->append(s);
    }
    ConectarMarcadores();
}

void TUIGrafico::AplicarMarcasPizza(bool visiveis, bool porcentagem)
{
    const QLocale brasil = Brasil();
    // One student in three gives "33,33%" as a percentage; as a count, 7 gives "07" and 123 stays
    // "123".
    const auto marca = [&](const QPieSlice* s) {
        return porcentagem ? brasil.toString(s->percentage() * 100, 'f', 2) + QLatin1Char('%')
                           : QStringLiteral("%1").arg(qRound(s->value()), 2, 10, QLatin1Char('0'));
    };
    for (QPieSlice* s : m_pizza->slices()) {
        s->setLabel(marca(s));
        s->setLabelVisible(visiveis);
        s->setLabelBrush(Qt::black);
    }
    // By default a legend entry repeats its slice's label, which is now just the mark, so the name
    // is put back in front. The legend shows the value even when the marks on the pie are off.
    for (QLegendMarker* marcador : m_grafico->legend()->markers(m_pizza))
        if (auto* fatia = qobject_cast<QPieLegendMarker*>(marcador))
            fatia->setLabel(fatia->slice()->property(kRotulo).toString() + marca(fatia->slice()));
}

void TUIGrafico::LigarMarcasPizza(QCheckBox* exibir, QRadioButton* valores, QRadioButton* porcentagem)
{
    m_exibirMarcador = exibir;
    m_valores = valores;
    m_porcentagem = porcentagem;
    const auto aplicar = [this] {
        Tratar(QStringLiteral("exibir os marcadores"), [this] {
            m_valores->setEnabled(m_exibirMarcador->isChecked());
            m_porcentagem->setEnabled(m_exibirMarcador->isChecked());
            AplicarMarcasPizza(m_exibirMarcador->isChecked(), m_porcentagem->isChecked());
        });
    };
    connect(exibir, &QCheckBox::toggled, this, aplicar);
    // Connecting one of the two buttons is enough as long as they exclude each other: choosing
    // either one toggles this one, and the marks are redone once instead of twice.
    connect(valores, &QRadioButton::toggled, this, aplicar);
}

void TUIGrafico::LimparGraficoPizza()
{
    LimparTitulo();
    m_pizza->clear();
}

void TUIGrafico::ConcluirPizza(const QList<QPair<QString, double>>& fatias, const QString& linhaLog)
{
    AdicionarFatias(fatias);
    // Must follow AdicionarFatias: the percentages depend on the sum of all slices, and the legend
    // texts are written to the markers of the new ones.
    AplicarMarcasPizza(m_exibirMarcador && m_exibirMarcador->isChecked(), m_porcentagem && m_porcentagem->isChecked());
    VelkorLog::Registra(linhaLog);
}

QStringList TUIGrafico::LegendaPizza() const
{
    QStringList linhas;
    for (QLegendMarker* marcador : m_grafico->legend()->markers(m_pizza))
        linhas << marcador->label();
    return linhas;
}

// ----- image, print, save

QImage TUIGrafico::Imagem(const QSize& tamanho) const
{
    // The chart is laid out at that size in its own scene and drawn there,
    // so a window never shown (the report card's) renders as well.
    const QRectF antes = m_grafico->geometry();
    // A resize only schedules the new layout. Activating it at once places title, axes and legend
    // for this size before the drawing; otherwise they could be drawn at their old positions.
    m_grafico->resize(tamanho);
    if (QGraphicsLayout* layout = m_grafico->layout())
        layout->activate();
    QImage imagem(tamanho, QImage::Format_RGB32);
    // A new QImage holds uninitialised memory, so the background has to be painted first.
    imagem.fill(Qt::white);
    {
        QPainter pintor(&imagem);
        pintor.setRenderHint(QPainter::Antialiasing);
        m_grafico->scene()->render(&pintor, QRectF(QPointF(0, 0), tamanho), m_grafico->geometry());
    }
    // Gives the on-screen chart its former geometry back. A chart that had no size yet has nothing
    // to restore and keeps the image's.
    if (antes.isValid() && !antes.isEmpty() && antes.size() != QSizeF(tamanho))
        m_grafico->setGeometry(antes);
    return imagem;
}

bool TUIGrafico::SalvarJPEG(const QString& arquivo) const
{
    // A visible chart is saved at its size on screen, one not shown at 700 by 415.
    const QSize tamanho = m_vista && m_vista->isVisible() ? m_vista->viewport()->size() : QSize(700, 415);
    return Imagem(tamanho).save(arquivo, "JPG", 95);
}

void TUIGrafico::BtnImprimirClick()
{
    QPrinter impressora(QPrinter::HighResolution);
    impressora.setPageOrientation(QPageLayout::Landscape);
    QPrintPreviewDialog previa(&impressora, this);
    previa.setObjectName(QStringLiteral("DlgPreviaGrafico"));
    // The preview asks for painting again when the page setup changes and when printing, so the
    // page is measured inside the handler each time.
    connect(&previa, &QPrintPreviewDialog::paintRequested, this, [this](QPrinter* destino) {
        QPainter pintor(destino);
        const QRect pagina = pintor.viewport();
        // The margins are percentages of the page, taken off both sides: 10 on a width of 5000
        // leaves 4000.
        const int dx = pagina.width() * m_margemHorizontal / 100;
        const int dy = pagina.height() * m_margemVertical / 100;
        const QRect area = pagina.adjusted(dx, dy, -dx, -dy);
        // The image is 1000 wide with the print area's proportions, so stretching it over the area
        // does not distort it: 4000 by 2500 gives 1000 by 625. The max avoids a division by zero.
        const QImage imagem = Imagem(QSize(1000, 1000 * area.height() / std::max(1, area.width())));
        pintor.drawImage(area, imagem);
    });
    Dialogos::Executar(&previa);
}

void TUIGrafico::BtnSalvarClick()
{
    Dialogos::TPedidoArquivo pedido;
    pedido.Nome = QStringLiteral("DlgSalvaGrafico");
    pedido.Titulo = QStringLiteral("Salvar gráfico como...");
    pedido.Filtro = QStringLiteral("JPG (*.jpg)");
    pedido.Salvar = true;
    if (!Dialogos::EscolherArquivo(pedido) || pedido.Arquivo.trimmed().isEmpty())
        return;
    QString arquivo = pedido.Arquivo.trimmed();
    // Only a name without an extension gets one: "grafico" becomes "grafico.JPG". Another
    // extension is kept, though the content is still JPEG.
    if (QFileInfo(arquivo).suffix().isEmpty())
        arquivo += QStringLiteral(".JPG");
    // Raised rather than shown here: the click handler set up in Montar runs this method through
    // Tratar, together with the operation's name.
    if (!SalvarJPEG(arquivo))
        throw std::runtime_error(QStringLiteral("Não foi possível gravar o arquivo %1.").arg(arquivo).toStdString());
}

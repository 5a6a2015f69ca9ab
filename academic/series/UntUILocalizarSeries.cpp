#include "UntUILocalizarSeries.h"

#include "ClsAjusteConteudo.h"
#include "ClsAvisoVazio.h"
#include "ClsConjuntoDados.h"
#include "ClsEscola.h"
#include "ClsFiltroCampos.h"
#include "ClsMensagem.h"
#include "ClsPermissoes.h"
#include "ClsTexto.h"
#include "UntLGSeries.h"
#include "UntUIUtilsSeries.h"
#include "ui_UntUILocalizarSeries.h"

#include <QHeaderView>
#include <QIdentityProxyModel>
#include <QKeyEvent>
#include <QLineEdit>

// The grid's column titles over the data source's field names.
class TTitulosLocalizarSeries : public QIdentityProxyModel {
public:
    using QIdentityProxyModel::QIdentityProxyModel;

    QVariant headerData(int secao, Qt::Orientation orientacao, int papel) const override
    {
        if (orientacao == Qt::Horizontal && papel == Qt::DisplayRole) {
            const QString campo = QIdentityProxyModel::headerData(secao, orientacao, papel).toString();
            static const QHash<QString, QString> titulos{
                {QStringLiteral("CODIGOSERIE"), QStringLiteral("Código")},
                {QStringLiteral("CODIGOESCOLA"), QStringLiteral("Código escola")},
                {QStringLiteral("SERIE"), QStringLiteral("Nome")},
                {QStringLiteral("CURSO"), QStringLiteral("Curso")},
                {QStringLiteral("ESCOLA"), QStringLiteral("Escola")}};
            return titulos.value(campo, campo);
        }
        return QIdentityProxyModel::headerData(secao, orientacao, papel);
    }
};

TUILocalizarSeries::TUILocalizarSeries(TLGSeries& logica, const TCondicao& condicaoBase, QWidget* pai)
    : QDialog(pai),
      m_ui(std::make_unique<Ui::TUILocalizarSeries>()),
      m_logica(logica),
      m_condicaoBase(condicaoBase),
      m_titulos(std::make_unique<TTitulosLocalizarSeries>())
{
    m_ui->setupUi(this);
    setMinimumSize(482, 471);
    // Upper case as typed; the text is a parameter, so an apostrophe is
    // looked for like any letter. Enter stays with the dialog (OK).
    connect(m_ui->EdtParametrosLocalizar, &QLineEdit::textEdited, this, [this](const QString& texto) {
        const QString maiusculas = Texto::MaiusculaWin1252(texto);
        if (maiusculas == texto)
            return;
        const int cursor = m_ui->EdtParametrosLocalizar->cursorPosition();
        m_ui->EdtParametrosLocalizar->setText(maiusculas);
        m_ui->EdtParametrosLocalizar->setCursorPosition(cursor);
    });
    m_ui->EdtParametrosLocalizar->installEventFilter(this);
    m_ui->DbgLocalizaSeries->setStyleSheet(
        QStringLiteral("QTableView { selection-background-color: navy; selection-color: white; }"));
    m_ui->DbgLocalizaSeries->verticalHeader()->hide();
    m_ui->BtnVisualizar->setEnabled(TPermissaoSerie::Visualizar());

    connect(m_ui->EdtParametrosLocalizar, &QLineEdit::textChanged, this,
            [this](const QString& texto) { m_logica.FiltrarLocalizarSeries(texto, m_condicaoBase); });
    connect(m_ui->BtnOk, &QPushButton::clicked, this, &TUILocalizarSeries::BtnOkClick);
    connect(m_ui->BtnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->BtnVisualizar, &QPushButton::clicked, this, &TUILocalizarSeries::BtnVisualizarClick);
    connect(m_ui->DbgLocalizaSeries, &QTableView::doubleClicked, this, &TUILocalizarSeries::BtnOkClick);
    m_avisoVazio = new TAvisoVazio(m_ui->DbgLocalizaSeries, [this] {  // owned by the grid
        return m_ui->EdtParametrosLocalizar->text().trimmed().isEmpty() ? m_motivoVazio : QString();
    });
    FiltroCampos::PreVisualizarTeclas(this, [this](QKeyEvent* tecla) {
        if (tecla->modifiers() == Qt::ControlModifier && tecla->key() == Qt::Key_S) {
            if (m_ui->BtnVisualizar->isEnabled())
                BtnVisualizarClick();
            return true;
        }
        return false;
    });
}

TUILocalizarSeries::~TUILocalizarSeries()
{
    UISeries::Desligar(this);
}

void TUILocalizarSeries::SetTitulo(const QString& titulo)
{
    m_ui->LblNomeModulo->setText(titulo);
}

void TUILocalizarSeries::SetMotivoVazio(const QString& motivo)
{
    m_motivoVazio = motivo;
    m_avisoVazio->Atualizar();
}

void TUILocalizarSeries::Vincular(TConjuntoDados* dados)
{
    m_dados = dados;
    m_titulos->setSourceModel(dados);
    m_ui->DbgLocalizaSeries->setModel(m_titulos.get());
    m_avisoVazio->Ligar();
    if (!dados)
        return;
    const auto coluna = [dados](const char* campo) { return dados->IndiceCampo(QLatin1String(campo)); };
    for (const char* oculto : {"CODIGOSERIE", "CODIGOESCOLA", "CODIGOETAPA", "CODIGOORDEM"})
        if (coluna(oculto) >= 0)
            m_ui->DbgLocalizaSeries->setColumnHidden(coluna(oculto), true);
    const QList<QPair<const char*, int>> larguras{{"SERIE", 150}, {"CURSO", 220}, {"ESCOLA", 220}};
    for (const auto& [campo, largura] : larguras)
        if (coluna(campo) >= 0)
            m_ui->DbgLocalizaSeries->setColumnWidth(coluna(campo), largura);
    // Rows of two schools may differ in the school's name alone, far along
    // it: the columns grow to what they hold and the window to the columns.
    AjusteConteudo::AcompanharComJanela(m_ui->DbgLocalizaSeries);
    // The data source follows the grid's current row.
    connect(m_ui->DbgLocalizaSeries->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& atual) {
                if (m_dados && atual.isValid())
                    m_dados->SetRegistroAtual(atual.row());
            });
    MoverLinha(0);
}

int TUILocalizarSeries::LinhaAtual() const
{
    const QModelIndex atual = m_ui->DbgLocalizaSeries->currentIndex();
    return atual.isValid() ? atual.row() : (m_titulos->rowCount() > 0 ? 0 : -1);
}

void TUILocalizarSeries::MoverLinha(int deslocamento)
{
    const int linhas = m_titulos->rowCount();
    if (linhas == 0)
        return;
    const QModelIndex atual = m_ui->DbgLocalizaSeries->currentIndex();
    const int linha = qBound(0, (atual.isValid() ? atual.row() : 0) + deslocamento, linhas - 1);
    int coluna = 0;
    while (coluna < m_titulos->columnCount() && m_ui->DbgLocalizaSeries->isColumnHidden(coluna))
        ++coluna;
    m_ui->DbgLocalizaSeries->setCurrentIndex(m_titulos->index(linha, coluna));
}

// Up and Down in the search text move the grid; the caret stays.
bool TUILocalizarSeries::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == m_ui->EdtParametrosLocalizar && evento->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        if (tecla->key() == Qt::Key_Down || tecla->key() == Qt::Key_Up) {
            MoverLinha(tecla->key() == Qt::Key_Down ? 1 : -1);
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void TUILocalizarSeries::BtnOkClick()
{
    const int linha = LinhaAtual();
    if (!m_dados || linha < 0) {
        reject();
        return;
    }
    try {
        m_serie = m_logica.RecuperarSerie(m_dados->Valor(linha, QStringLiteral("CODIGOSERIE")).toInt());
    } catch (const std::exception& erro) {
        TMensagem::ErroInesperado(erro, QStringLiteral("carregar a série"));
        return;
    }
    if (!m_serie) {
        reject();
        return;
    }
    m_escola = std::make_unique<TEscola>();
    m_escola->SetCodigoEscola(m_dados->Valor(linha, QStringLiteral("CODIGOESCOLA")).toInt());
    m_escola->SetNome(m_dados->Valor(linha, QStringLiteral("ESCOLA")).toString());
    accept();
}

void TUILocalizarSeries::BtnVisualizarClick()
{
    const int linha = LinhaAtual();
    if (!m_dados || linha < 0)
        return;
    try {
        auto serie = m_logica.RecuperarSerie(m_dados->Valor(linha, QStringLiteral("CODIGOSERIE")).toInt());
        if (!serie)
            return;
        auto curso = m_logica.RecuperarCurso(serie->CodigoCurso());
        m_logica.AbrirCadastro(EnAcao::Visualizacao, serie.get(), curso.get(), this);
    } catch (const std::exception& erro) {
        TMensagem::ErroInesperado(erro, QStringLiteral("visualizar a série"));
    }
}

std::unique_ptr<TSerie> TUILocalizarSeries::TomarSerie()
{
    return std::move(m_serie);
}

std::unique_ptr<TEscola> TUILocalizarSeries::TomarEscola()
{
    return std::move(m_escola);
}

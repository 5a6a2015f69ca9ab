/*
 * Runs the dialog that adds, changes or shows one calendar event, on a single day or over an
 * interval of dates. EntidadeParaControles puts the event in the fields, ControlesParaEntidade
 * reads them back, Persistir has the calendar rules judge the result, and Devolver writes it into
 * the calendar's own entry. The list of types and the calendar are the caller's, held by
 * reference, so a type added or changed here reaches the caller's list even if the event is then
 * given up; m_tiposAlterados records that.
 */
#include "UntUICadastroEventos.h"

#include "ClsCampoData.h"
#include "ClsCoresQt.h"
#include "ClsMensagem.h"
#include "UntExcecoesAcademico.h"
#include "UntLGCalendarios.h"
#include "UntLGControlUtilsControles.h"
#include "UntLGTiposEventos.h"
#include "ui_UntUICadastroEventos.h"

#include <QApplication>
#include <QScreen>
#include <QShortcut>

namespace {
void MostrarCor(QLabel* amostra, Cores::TCor cor)
{
    QPalette paleta = amostra->palette();
    paleta.setColor(QPalette::Window, Cores::ParaQColor(cor));
    amostra->setPalette(paleta);
}
}

TUICadastroEventos::TUICadastroEventos(TLGCalendarios& logica, EnAcao::Valores modo, TListaTiposEventos& tipos,
                                       TCalendario& calendario, int topo, QWidget* pai)
    : TUICadastroEntidade(modo, QStringLiteral("salvar o evento"), pai,
                          Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                              Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_ui(std::make_unique<Ui::TUICadastroEventos>()), m_logica(logica), m_tipos(tipos), m_calendario(calendario)
{
    m_ui->setupUi(this);
    // Centres the dialog across the screen at the height the caller gives: 1920 pixels available
    // and a width of 600 put it at x = 660.
    if (const QScreen* tela = QApplication::primaryScreen())
        move((tela->availableGeometry().width() - sizeHint().width()) / 2, topo);
    // A refused event keeps the dialog open with the field to correct.
    SetFecharAoFalhar(false);
    RecusaFocar<TExceptionTipo>(m_ui->CboTipo);
    RecusaFocar<TExceptionDescricao>(m_ui->EdtDescricao);
    RecusaFocar<TExceptionDataInicial>(m_ui->MskDataInicial);
    RecusaFocar<TExceptionDataFinal>(m_ui->MskDataFinal);
    // The user has just answered the overwrite question.
    RecusaFocar<TExceptionEventoJaInformado>(m_ui->MskDataInicial, false);

    connect(m_ui->EdtDescricao, &QLineEdit::textEdited, this,
            [this] { ControlUtils::MaiusculasSemApostrofo(m_ui->EdtDescricao); });
    // activated fires on the user's choice and not when code sets the index, so the methods that
    // fill the list call CboTipoSelect themselves.
    connect(m_ui->CboTipo, &QComboBox::activated, this, &TUICadastroEventos::CboTipoSelect);
    connect(m_ui->RbtUnicaData, &QRadioButton::toggled, this, &TUICadastroEventos::ModoData);
    Conectar(m_ui->BtnAdicionarTipoEvento, &QToolButton::clicked, QStringLiteral("incluir o tipo de evento"),
             [this] { EditarTipo(nullptr); });
    Conectar(m_ui->BtnAlterarTipoEvento, &QToolButton::clicked, QStringLiteral("alterar o tipo de evento"), [this] {
        if (TTipoEvento* tipo = TipoEscolhido())
            EditarTipo(tipo);
    });
    if (!Visualizacao()) {
        connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_A), this), &QShortcut::activated, m_ui->BtnAlterarTipoEvento,
                &QToolButton::click);
        connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_I), this), &QShortcut::activated,
                m_ui->BtnAdicionarTipoEvento, &QToolButton::click);
    }
}

// Defined here, where the Ui class is complete, because unique_ptr needs the full type to delete
// it.
TUICadastroEventos::~TUICadastroEventos() = default;

// The order matters: CboTipoSelect writes the type's description into the field, so the event's
// own description has to be set after it.
void TUICadastroEventos::EntidadeParaControles()
{
    PreencherTipos(Entidade().Tipo()->Descricao());
    CboTipoSelect();
    m_ui->EdtDescricao->setText(Entidade().Descricao());
    m_ui->MskDataInicial->setText(CampoData::TextoData(Entidade().Data()));
    ModoData();
    m_ui->CboTipo->setFocus(Qt::OtherFocusReason);
}

// The type names, sorted, each with its type.
void TUICadastroEventos::PreencherTipos(const QString& escolher)
{
    // A copy of the pointers is sorted, so m_tipos keeps its own order; EditarTipo relies on that
    // to find a new type at the end.
    QList<TTipoEvento*> ordenados(m_tipos.begin(), m_tipos.end());
    std::stable_sort(ordenados.begin(), ordenados.end(),
                     [](const TTipoEvento* a, const TTipoEvento* b) { return a->Descricao() < b->Descricao(); });
    m_ui->CboTipo->clear();
    for (TTipoEvento* tipo : ordenados)
        m_ui->CboTipo->addItem(tipo->Descricao(), QVariant::fromValue<void*>(tipo));
    m_ui->CboTipo->setCurrentIndex(escolher.isEmpty() ? -1 : m_ui->CboTipo->findText(escolher));
}

TTipoEvento* TUICadastroEventos::TipoEscolhido() const
{
    const int indice = m_ui->CboTipo->currentIndex();
    return indice < 0 ? nullptr : static_cast<TTipoEvento*>(m_ui->CboTipo->itemData(indice).value<void*>());
}

void TUICadastroEventos::CboTipoSelect()
{
    const TTipoEvento* tipo = TipoEscolhido();
    m_ui->LblSiglaValor->setText(tipo ? tipo->Sigla() : QString());
    m_ui->LblDiaLetivoValor->setText(tipo ? ControlUtils::BoolParaSimNao(tipo->IsDiaLetivo()) : QString());
    MostrarCor(m_ui->ShpCor, tipo ? tipo->Cor() : Cores::clBtnFace);
    if (tipo)
        m_ui->EdtDescricao->setText(tipo->Descricao());
}

// A single date is the day chosen in the calendar; an interval is typed.
void TUICadastroEventos::ModoData()
{
    const bool intervalo = m_ui->RbtIntervaloDatas->isChecked();
    m_ui->MskDataInicial->setEnabled(intervalo);
    m_ui->LblDataInicial->setText(intervalo ? QStringLiteral("Data inicial:") : QStringLiteral("Data:"));
    m_ui->LblDataFinal->setVisible(intervalo);
    m_ui->MskDataFinal->setVisible(intervalo);
}

// A new type (null) or the chosen one, saved and chosen.
void TUICadastroEventos::EditarTipo(TTipoEvento* tipo)
{
    TLGTiposEventos tipos;
    if (!(tipo ? tipos.AlterarTipoEvento(&m_calendario, m_tipos, *tipo, this)
               : tipos.IncluirTipoEventoProprio(m_tipos, this)))
        return;
    tipos.AplicarAlteracoesTiposEventos(&m_tipos);
    m_tiposAlterados = true;
    // A new type is taken as the last of m_tipos, so this has to follow
    // AplicarAlteracoesTiposEventos, which brings the list up to date.
    if (!tipo)
        tipo = m_tipos.Ultimo();
    PreencherTipos(tipo ? tipo->Descricao() : QString());
    CboTipoSelect();
}

void TUICadastroEventos::ControlesParaEntidade()
{
    TEvento& evento = Entidade();
    const TTipoEvento* escolhido = TipoEscolhido();
    evento.SetAcao(Acao());
    evento.SetDescricao(m_ui->EdtDescricao->text());
    evento.SetIsIntervaloDatas(m_ui->RbtIntervaloDatas->isChecked());
    // A school day turned into another school day is already counted.
    if (evento.IsIntervaloDatas() && escolhido && escolhido->IsDiaLetivo() && evento.IsDiaLetivo())
        evento.Tipo()->SetFoiDiaLetivo(true);
    // The check above needs the event as it was, so the chosen type is copied over it only now.
    if (escolhido)
        evento.Tipo()->Copia(escolhido, false);
    const TData primeira = CampoData::Data(m_ui->MskDataInicial->text());
    // In interval mode the event keeps the clicked day as its date and the typed dates go to the
    // two ends. A single date does the reverse and leaves both ends undefined.
    if (!evento.IsIntervaloDatas())
        evento.SetData(primeira);
    evento.SetDataInicial(evento.IsIntervaloDatas() ? primeira : TData());
    evento.SetDataFinal(evento.IsIntervaloDatas() ? CampoData::Data(m_ui->MskDataFinal->text()) : TData());
}

// ValidarEvento refuses by throwing, and the constructor ties those exceptions to their fields, so
// reaching the return means that the event was accepted.
bool TUICadastroEventos::Persistir()
{
    // The calendar saves its days; here the event is only judged, against
    // the calendar in which the original entry is the one being edited.
    m_logica.ValidarEvento(&m_calendario, Entidade(), &Original());
    return true;
}

void TUICadastroEventos::ErroAoSalvar(const std::exception&)
{
    TMensagem::Aviso(QStringLiteral("Ocorreu um erro inesperado ao salvar o evento."));
}

void TUICadastroEventos::Devolver(TEvento& original)
{
    // An interval is carried by its first day's entry; the clicked day stays.
    const TEvento& editado = Entidade();
    // With 10/03 clicked and an interval from 12/03 to 14/03, the entry of 12/03 takes the event.
    // If the interval starts on 10/03, or no entry is found for its first day, the clicked entry
    // takes it.
    TEvento* primeiro = editado.IsIntervaloDatas() && original.Data() != editado.DataInicial()
                            ? m_calendario.EventoNaData(TCalendario::ModoTodos, editado.DataInicial())
                            : nullptr;
    m_resultado = primeiro ? primeiro : &original;
    // Read before Atribuir overwrites them: the edited event carries the clicked day's date and
    // code, and another day's entry must get its own back.
    const TData data = m_resultado->Data();
    const int codigo = m_resultado->Codigo();
    m_resultado->Atribuir(&editado);
    if (primeiro) {
        primeiro->SetData(data);
        primeiro->SetCodigo(codigo);
    }
    // Atribuir leaves the mark out; the clicked day's type takes it.
    if (editado.Tipo()->FoiDiaLetivo())
        original.Tipo()->SetFoiDiaLetivo(true);
}

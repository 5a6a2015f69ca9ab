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
#include <QScopeGuard>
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
                                       TCalendario& calendario, TEvento& evento, int topo, QWidget* pai)
    : QDialog(pai, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowCloseButtonHint),
      m_ui(std::make_unique<Ui::TUICadastroEventos>()),
      m_logica(logica),
      m_modo(modo),
      m_tipos(tipos),
      m_calendario(calendario),
      m_evento(evento),
      m_resultado(&evento)
{
    m_ui->setupUi(this);
    m_copia.Atribuir(&evento);
    if (const QScreen* tela = QApplication::primaryScreen())
        move((tela->availableGeometry().width() - sizeHint().width()) / 2, topo);

    connect(m_ui->EdtDescricao, &QLineEdit::textEdited, this,
            [this] { ControlUtils::MaiusculasSemApostrofo(m_ui->EdtDescricao); });
    connect(m_ui->CboTipo, &QComboBox::activated, this, &TUICadastroEventos::CboTipoSelect);
    connect(m_ui->RbtUnicaData, &QRadioButton::toggled, this, &TUICadastroEventos::ModoData);
    connect(m_ui->BtnAdicionarTipoEvento, &QToolButton::clicked, this, &TUICadastroEventos::BtnAdicionarTipoEventoClick);
    connect(m_ui->BtnAlterarTipoEvento, &QToolButton::clicked, this, &TUICadastroEventos::BtnAlterarTipoEventoClick);
    connect(m_ui->BtnSalvar, &QPushButton::clicked, this, &TUICadastroEventos::BtnSalvarClick);
    connect(m_ui->BtnCancelar, &QPushButton::clicked, this, &TUICadastroEventos::BtnCancelarClick);
    if (m_modo != EnAcao::Visualizacao) {
        connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_A), this), &QShortcut::activated, m_ui->BtnAlterarTipoEvento,
                &QToolButton::click);
        connect(new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_I), this), &QShortcut::activated,
                m_ui->BtnAdicionarTipoEvento, &QToolButton::click);
    }

    m_ui->LblAcao->setText(EnAcao::ToStr(m_modo));
    PreencherTipos(m_evento.Tipo()->Descricao());
    CboTipoSelect();
    m_ui->EdtDescricao->setText(m_evento.Descricao());
    m_ui->MskDataInicial->setText(CampoData::TextoData(m_evento.Data()));
    ModoData();
    if (m_modo == EnAcao::Visualizacao) {
        for (QWidget* campo : {static_cast<QWidget*>(m_ui->GbxDadosEvento), static_cast<QWidget*>(m_ui->GbxDataEvento)})
            campo->setEnabled(false);
        m_ui->BtnSalvar->hide();
        m_ui->BtnCancelar->setText(QStringLiteral("&Fechar"));
    }
}

TUICadastroEventos::~TUICadastroEventos() = default;

void TUICadastroEventos::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    m_ui->CboTipo->setFocus(Qt::OtherFocusReason);
}

// The type names, sorted, each with its type.
void TUICadastroEventos::PreencherTipos(const QString& escolher)
{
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
    if (!tipo) {
        m_ui->LblSiglaValor->clear();
        m_ui->LblDiaLetivoValor->clear();
        MostrarCor(m_ui->ShpCor, Cores::clBtnFace);
        return;
    }
    m_ui->LblSiglaValor->setText(tipo->Sigla());
    m_ui->LblDiaLetivoValor->setText(ControlUtils::BoolParaSimNao(tipo->IsDiaLetivo()));
    MostrarCor(m_ui->ShpCor, tipo->Cor());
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

void TUICadastroEventos::BtnAdicionarTipoEventoClick()
{
    TLGTiposEventos tipos;
    if (!tipos.IncluirTipoEvento(m_tipos, this))
        return;
    tipos.AplicarAlteracoesTiposEventos(&m_tipos);
    m_tiposAlterados = true;
    PreencherTipos(m_tipos.Ultimo() ? m_tipos.Ultimo()->Descricao() : QString());
    CboTipoSelect();
}

void TUICadastroEventos::BtnAlterarTipoEventoClick()
{
    TTipoEvento* tipo = TipoEscolhido();
    if (!tipo)
        return;
    TLGTiposEventos tipos;
    if (!tipos.AlterarTipoEvento(&m_calendario, m_tipos, *tipo, this))
        return;
    tipos.AplicarAlteracoesTiposEventos(&m_tipos);
    m_tiposAlterados = true;
    PreencherTipos(tipo->Descricao());
    CboTipoSelect();
}

void TUICadastroEventos::BtnCancelarClick()
{
    m_evento.Atribuir(&m_copia);
    reject();
}

void TUICadastroEventos::BtnSalvarClick()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto cursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    try {
        Salvar();
    } catch (const TExceptionTipo& erro) {
        ControlUtils::ExibirMensagemFocar(erro.Mensagem(), m_ui->CboTipo, 2);
    } catch (const TExceptionDescricao& erro) {
        ControlUtils::ExibirMensagemFocar(erro.Mensagem(), m_ui->EdtDescricao, 2);
    } catch (const TExceptionDataInicial& erro) {
        ControlUtils::ExibirMensagemFocar(erro.Mensagem(), m_ui->MskDataInicial, 2);
    } catch (const TExceptionDataFinal& erro) {
        ControlUtils::ExibirMensagemFocar(erro.Mensagem(), m_ui->MskDataFinal, 2);
    } catch (const TExceptionEventoJaInformado&) {
        // The user has just answered the overwrite question.
        ControlUtils::ExibirMensagemFocar(QString(), m_ui->MskDataInicial, 2);
    } catch (const std::exception&) {
        TMensagem::Aviso(QStringLiteral("Ocorreu um erro inesperado ao salvar o evento."));
    }
}

void TUICadastroEventos::Salvar()
{
    const TTipoEvento* escolhido = TipoEscolhido();
    m_evento.SetAcao(m_modo);
    m_evento.SetDescricao(m_ui->EdtDescricao->text());
    m_evento.SetIsIntervaloDatas(m_ui->RbtIntervaloDatas->isChecked());
    if (m_evento.IsIntervaloDatas()) {
        // A school day turned into another school day is already counted.
        if (escolhido && escolhido->IsDiaLetivo() && m_evento.IsDiaLetivo())
            m_evento.Tipo()->SetFoiDiaLetivo(true);
        if (escolhido)
            m_evento.Tipo()->Copia(escolhido, false);
        m_evento.SetDataInicial(CampoData::Data(m_ui->MskDataInicial->text()));
        m_evento.SetDataFinal(CampoData::Data(m_ui->MskDataFinal->text()));
    } else {
        if (escolhido)
            m_evento.Tipo()->Copia(escolhido, false);
        m_evento.SetData(CampoData::Data(m_ui->MskDataInicial->text()));
        m_evento.SetDataInicial(TData());
        m_evento.SetDataFinal(TData());
    }
    m_logica.ValidarEvento(&m_calendario, m_evento);

    // An interval is carried by its first day's entry; the clicked day stays.
    m_resultado = &m_evento;
    if (m_evento.IsIntervaloDatas() && m_copia.Data() != m_evento.DataInicial()) {
        if (TEvento* primeiro = m_calendario.EventoNaData(TCalendario::ModoTodos, m_evento.DataInicial())) {
            const TData data = primeiro->Data();
            const int codigo = primeiro->Codigo();
            primeiro->Atribuir(&m_evento);
            primeiro->SetData(data);
            primeiro->SetCodigo(codigo);
            m_evento.Atribuir(&m_copia);
            m_resultado = primeiro;
        }
    }
    accept();
}

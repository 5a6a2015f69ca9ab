/*
 * Keeps one progress window for the whole program and drives it by free functions. Iniciar creates
 * the window or updates the one already there, Incrementar moves the bar and lets events run, and
 * Finalizar destroys it. Pressing the cancel button only sets a flag; the work stops when the next
 * Incrementar reads it and throws. Instalar offers the same functions through the IProgresso
 * interface.
 */
#include "NxqUIProgresso.h"

#include "IntProgresso.h"
#include "NxqExcecoes.h"
#include "ui_NxqUIProgresso.h"

#include <QApplication>
#include <QPointer>

namespace {
// A QPointer turns null by itself when the window is destroyed elsewhere, for instance together
// with its parent, so Instancia gives null rather than a dangling pointer.
QPointer<TUIProgresso> g_janela;
}

TUIProgresso* TUIProgresso::Instancia()
{
    return g_janela.data();
}

TUIProgresso* TUIProgresso::Criar(QWidget* pai)
{
    Liberar();
    g_janela = new TUIProgresso(pai ? pai : QApplication::activeWindow());
    return g_janela.data();
}

void TUIProgresso::Liberar()
{
    delete g_janela.data();
    g_janela = nullptr;
}

TUIProgresso::TUIProgresso(QWidget* pai) : QDialog(pai), ui(std::make_unique<Ui::TUIProgresso>())
{
    ui->setupUi(this);
    // Above every other window while the work runs.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint);
    setFixedSize(394, 149);
    connect(ui->BbtnCancelar, &QPushButton::clicked, this, [this] { BbtnCancelarClick(); });
}

TUIProgresso::~TUIProgresso() = default;

QLabel* TUIProgresso::LblNomeModulo() const { return ui->LblNomeModulo; }
QLabel* TUIProgresso::LblTarefa() const { return ui->LblTarefa; }
QLabel* TUIProgresso::ImgIconeModulo() const { return ui->ImgIconeModulo; }
QProgressBar* TUIProgresso::PgrExportacao() const { return ui->PgrExportacao; }
QPushButton* TUIProgresso::BbtnCancelar() const { return ui->BbtnCancelar; }

void TUIProgresso::BbtnCancelarClick()
{
    m_cancelado = true;
    // The window is hidden, not deleted: the next Incrementar must still find it to read the flag.
    hide();
}

void TUIProgresso::showEvent(QShowEvent* evento)
{
    m_cancelado = false;
    QDialog::showEvent(evento);
}

namespace TLGProgresso {

namespace {
class TProgressoJanela : public IProgresso {
public:
    void Iniciar(int maximo, const QString& legenda, const QString& tarefa) override
    {
        // The namespace must be written out; a plain Iniciar would name this method and call
        // itself without end.
        TLGProgresso::Iniciar(maximo, legenda, tarefa);
    }
    void Incrementar(int passo) override { TLGProgresso::Incrementar(passo); }
    void Finalizar() override { TLGProgresso::Finalizar(); }
};
}

void Instalar()
{
    // Static, so the pointer handed to Definir stays valid after this function returns.
    static TProgressoJanela janela;
    Progresso::Definir(&janela);
}

void Iniciar(int maximo, const QString& titulo, const QString& mensagem)
{
    TUIProgresso* janela = TUIProgresso::Instancia();
    if (!janela) {
        if (maximo <= 0)
            return;
        janela = TUIProgresso::Criar();
        janela->PgrExportacao()->setRange(0, maximo);
        janela->PgrExportacao()->setValue(0);
        // No icon: the header takes its place.
        janela->ImgIconeModulo()->hide();
        janela->setWindowTitle(titulo);
        janela->LblNomeModulo()->setText(titulo);
        janela->LblTarefa()->setText(mensagem);
        janela->show();
        janela->repaint();
        return;
    }
    // The bar's value is kept: at 30 of 100, a new maximum of 200 gives 30 of 200.
    if (maximo > 0)
        janela->PgrExportacao()->setMaximum(maximo);
    janela->setWindowTitle(titulo);
    janela->LblNomeModulo()->setText(titulo);
    janela->LblTarefa()->setText(mensagem);
}

void Incrementar(int passo)
{
    TUIProgresso* janela = TUIProgresso::Instancia();
    if (!janela)
        return;
    // QProgressBar ignores a value above its maximum: at 98 of 100, a step of 5 leaves 98.
    janela->PgrExportacao()->setValue(janela->PgrExportacao()->value() + passo);
    QCoreApplication::processEvents();
    // The window may have been freed while events ran.
    janela = TUIProgresso::Instancia();
    // The throw leaves the window hidden but alive; Finalizar is what frees it.
    if (janela && janela->Cancelado())
        throw OperacaoCanceladaException(QStringLiteral("cancelado"));
}

void Finalizar()
{
    if (TUIProgresso* janela = TUIProgresso::Instancia())
        janela->close();
    TUIProgresso::Liberar();
}

}

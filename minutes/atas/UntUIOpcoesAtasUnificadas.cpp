/*
 * Collects the words describing the series, then lists and prints the unified minutes. The first
 * show fills the fields from the record and its calendar and picks the first description; the
 * radio buttons overwrite it, and the print reads whatever text stands there. The logic and the
 * record are held by reference, so both must outlive the dialog.
 */
#include "UntUIOpcoesAtasUnificadas.h"

#include "ClsCalendario.h"
#include "ClsMensagem.h"
#include "UntExcecoes.h"
#include "UntLGAtas.h"
#include "ui_UntUIOpcoesAtasUnificadas.h"

TUIOpcoesAtasUnificadas::TUIOpcoesAtasUnificadas(TLGAtas& logica, TAta& ata, EnModeloAta::Valores modelo,
                                                 bool previa, QWidget* pai)
    : QDialog(pai, Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                       | Qt::WindowCloseButtonHint),
      m_ui(std::make_unique<Ui::TUIOpcoesAtasUnificadas>()),
      m_logica(logica),
      m_ata(ata),
      m_modelo(modelo),
      m_previa(previa)
{
    m_ui->setupUi(this);
    connect(m_ui->RbtSeriesIniciais, &QRadioButton::clicked, this, &TUIOpcoesAtasUnificadas::RbtSeriesIniciaisClick);
    connect(m_ui->RbtAnosIniciais, &QRadioButton::clicked, this, &TUIOpcoesAtasUnificadas::RbtAnosIniciaisClick);
    // No exception may leave a slot into Qt's event loop. After an error the dialog stays open,
    // because done() was not reached, and the user can try again.
    connect(m_ui->BtnImprimir, &QPushButton::clicked, this, [this] {
        try {
            BtnImprimirClick();
        } catch (const Excecao& erro) {
            TMensagem::Erro(erro);
        } catch (const std::exception& erro) {
            TMensagem::ErroInesperado(erro, QStringLiteral("imprimir as atas unificadas"));
        }
    });
    connect(m_ui->BtnFechar, &QPushButton::clicked, this, &QDialog::reject);
}

TUIOpcoesAtasUnificadas::~TUIOpcoesAtasUnificadas() = default;

void TUIOpcoesAtasUnificadas::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    // A dialog can be shown more than once; filling it again would overwrite a description already
    // typed.
    if (m_preenchido)
        return;
    m_preenchido = true;
    PreencherDados();
    RbtSeriesIniciaisClick();
    m_ui->EdtDescricaoSeries->setFocus();
}

void TUIOpcoesAtasUnificadas::PreencherDados()
{
    const std::unique_ptr<TCalendario> calendario = m_logica.RecuperarCalendario(m_ata.CodigoCalendario());
    m_ui->EdtAnoLetivo->setText(calendario ? calendario->AnoLetivo() : QString());
    m_ui->EdtEscola->setText(m_ata.NomeEscola());
    m_ui->EdtCurso->setText(m_ata.NomeCurso());
}

void TUIOpcoesAtasUnificadas::RbtSeriesIniciaisClick()
{
    // Needed for the direct call from showEvent, where no click has checked the button. setChecked
    // emits toggled, not clicked, so this does not call itself.
    m_ui->RbtSeriesIniciais->setChecked(true);
    m_ui->EdtDescricaoSeries->setText(QStringLiteral("1ª à 4ª série"));
}

void TUIOpcoesAtasUnificadas::RbtAnosIniciaisClick()
{
    m_ui->RbtAnosIniciais->setChecked(true);
    m_ui->EdtDescricaoSeries->setText(QStringLiteral("1° ao 5° ano"));
}

void TUIOpcoesAtasUnificadas::BtnImprimirClick()
{
    // Previews are listed by calendar, school and course, the final minutes from the record
    // itself. The list is owned here and lives until the print returns.
    const std::unique_ptr<TAtasUnificadas> atas =
        m_previa ? m_logica.ListarAtasPreviasUnificadas(m_ata.CodigoCalendario(), m_ata.CodigoEscola(),
                                                        m_ata.CodigoCurso())
                 : m_logica.ListarAtasUnificadas(m_ata);
    const bool impressas = m_logica.ImprimirAtasUnificadas(m_previa ? nullptr : &m_ata, atas.get(), m_modelo,
                                                           m_previa, m_ui->EdtDescricaoSeries->text().trimmed());
    // A print that returns false also closes the dialog, as Rejected.
    done(impressas ? QDialog::Accepted : QDialog::Rejected);
}

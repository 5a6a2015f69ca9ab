/*
 * Runs the search it was given each time the name text changes and lists the codes and names
 * found. The rows are kept in m_linhas in the same order as the list, which lets Escolhido turn
 * the current position back into a borrower.
 */
#include "UntUILocalizarLocatarios.h"

#include "ui_UntUILocalizarLocatarios.h"

TUILocalizarLocatarios::TUILocalizarLocatarios(const QString& titulo, TBusca buscar, QWidget* pai)
    : QDialog(pai), m_ui(std::make_unique<Ui::TUILocalizarLocatarios>()), m_buscar(std::move(buscar))
{
    m_ui->setupUi(this);
    setWindowTitle(titulo);
    connect(m_ui->EdtNome, &QLineEdit::textChanged, this, &TUILocalizarLocatarios::Filtrar);
    connect(m_ui->LstLocatarios, &QTreeWidget::itemDoubleClicked, this, &QDialog::accept);
    connect(m_ui->BtnOk, &QPushButton::clicked, this, [this] {
        // With nothing selected, OK leaves the dialog open.
        if (Escolhido())
            accept();
    });
    connect(m_ui->BtnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    Filtrar();
}

TUILocalizarLocatarios::~TUILocalizarLocatarios() = default;

void TUILocalizarLocatarios::Filtrar()
{
    m_linhas = m_buscar ? m_buscar(m_ui->EdtNome->text().trimmed()) : std::vector<TLocatario>();
    m_ui->LstLocatarios->clear();
    for (const TLocatario& locatario : m_linhas) {
        auto* linha = new QTreeWidgetItem(m_ui->LstLocatarios);  // owned by the list
        linha->setText(0, QString::number(locatario.Codigo));
        linha->setText(1, locatario.Nome);
    }
    // The first match is preselected, so OK works without a click on the list.
    if (m_ui->LstLocatarios->topLevelItemCount() > 0)
        m_ui->LstLocatarios->setCurrentItem(m_ui->LstLocatarios->topLevelItem(0));
}

std::optional<TLocatario> TUILocalizarLocatarios::Escolhido() const
{
    // No current item gives index -1, which becomes an empty result.
    const int indice = m_ui->LstLocatarios->indexOfTopLevelItem(m_ui->LstLocatarios->currentItem());
    if (indice < 0 || indice >= int(m_linhas.size()))
        return std::nullopt;
    return m_linhas[size_t(indice)];
}

/*
 * Searches the stages in the course logic's SlotEtapas source and loads the one picked. Typed text
 * goes to the logic's filter. OK or a double click reads two codes from the current row and asks
 * the logic for the stage, which waits in m_etapa until TomarEtapa moves it out; cancelling leaves
 * m_etapa null.
 */
#include "UntUILocalizarEtapas.h"

#include "ClsModeloColunas.h"
#include "ClsPesquisaGrade.h"
#include "UntLGCursos.h"
#include "UntOrigemDados.h"
#include "ui_UntUILocalizarEtapas.h"

TUILocalizarEtapas::TUILocalizarEtapas(TLGCursos& logica, const QString& titulo, QWidget* pai)
    : QDialog(pai), m_ui(std::make_unique<Ui::TUILocalizarEtapas>()), m_logica(logica)
{
    m_ui->setupUi(this);
    m_ui->LblNomeModulo->setText(titulo);
    // Two codes side by side: each title says whose it is.
    auto* colunas = new TModeloColunas({{QStringLiteral("CODIGOETAPA"), QStringLiteral("Código etapa")},
                                        {QStringLiteral("CODIGOMODALIDADE"), QStringLiteral("Código modalidade")},
                                        {QStringLiteral("ETAPA"), QStringLiteral("Etapa")},
                                        {QStringLiteral("ENSINO"), QStringLiteral("Ensino")},
                                        {QStringLiteral("MODALIDADE"), QStringLiteral("Modalidade")}},
                                       this);
    if (TOrigemDados* origem = m_logica.OrigemDados(TLGCursos::SlotEtapas))
        colunas->setSourceModel(origem->DataSource());
    m_ui->DbgLocalizaEtapa->setModel(colunas);
    m_pesquisa = new TPesquisaGrade(m_ui->EdtParametrosLocalizar, m_ui->DbgLocalizaEtapa);
    connect(m_pesquisa, &TPesquisaGrade::TextoAlterado, this,
            [this](const QString& texto) { m_logica.FiltrarLocalizarEtapa(texto); });
    connect(m_ui->BtnOk, &QPushButton::clicked, this, &TUILocalizarEtapas::BtnOkClick);
    connect(m_ui->DbgLocalizaEtapa, &QTableView::doubleClicked, this, &TUILocalizarEtapas::BtnOkClick);
    connect(m_ui->BtnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    m_pesquisa->IrParaPrimeira();
    m_ui->EdtParametrosLocalizar->setFocus();
}

// Kept out of the header because destroying m_ui needs the complete Ui class.
TUILocalizarEtapas::~TUILocalizarEtapas() = default;

void TUILocalizarEtapas::BtnOkClick()
{
    TOrigemDados* origem = m_logica.OrigemDados(TLGCursos::SlotEtapas);
    const int linha = m_pesquisa->LinhaAtual();
    // A missing source or row ends as a cancel, so acceptance means that a row was read.
    if (!origem || linha < 0) {
        reject();
        return;
    }
    TConjuntoDados* dados = origem->ClientDataSet();
    // A stage is identified by its code together with that of its modality, so the source must
    // carry both columns. The grid's row index is applied directly to the data set.
    m_etapa = m_logica.RecuperarEtapa(dados->Valor(linha, QStringLiteral("CODIGOETAPA")).toInt(),
                                      dados->Valor(linha, QStringLiteral("CODIGOMODALIDADE")).toInt());
    accept();
}

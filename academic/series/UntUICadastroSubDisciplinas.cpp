#include "UntUICadastroSubDisciplinas.h"

#include "UntExcecoes.h"
#include "UntLGDisciplinas.h"
#include "UntUIUtilsSeries.h"
#include "ui_UntUICadastroSubDisciplinas.h"

namespace {
// The list already used, with the item's own text when it is not there.
QStringList ComProprio(QStringList lista, const QString& proprio)
{
    if (!lista.contains(proprio))
        lista << proprio;
    lista.sort();
    return lista;
}
}

TUICadastroSubDisciplinas::TUICadastroSubDisciplinas(TLGDisciplinas& logica, TSubDisciplina& item,
                                                     EnAcao::Valores acao, QWidget* pai)
    : QDialog(pai), m_ui(std::make_unique<Ui::TUICadastroSubDisciplinas>()), m_item(item)
{
    m_ui->setupUi(this);
    UISeries::PrepararTexto(m_ui->CboNome, 250);
    UISeries::PrepararTexto(m_ui->CboGrupo, 80);
    connect(m_ui->BtnSalvar, &QPushButton::clicked, this, &TUICadastroSubDisciplinas::BtnSalvarClick);
    connect(m_ui->BtnCancelar, &QPushButton::clicked, this, &QDialog::reject);

    m_ui->LblAcao->setText(EnAcao::ToStr(acao));
    m_ui->CboNome->addItems(ComProprio(logica.ListarNomesSubDisciplinas(), m_item.Nome()));
    m_ui->CboGrupo->addItems(ComProprio(logica.ListarGruposSubDisciplinas(), m_item.Grupo()));
    m_ui->CboNome->setCurrentIndex(UISeries::Indice(m_ui->CboNome, m_item.Nome()));
    m_ui->CboGrupo->setCurrentIndex(UISeries::Indice(m_ui->CboGrupo, m_item.Grupo()));
    if (acao == EnAcao::Visualizacao) {
        m_ui->CboNome->setEnabled(false);
        m_ui->CboGrupo->setEnabled(false);
        m_ui->BtnSalvar->hide();
        m_ui->BtnCancelar->setText(QStringLiteral("&Fechar"));
    }
}

TUICadastroSubDisciplinas::~TUICadastroSubDisciplinas()
{
    UISeries::Desligar(this);
}

void TUICadastroSubDisciplinas::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    m_ui->CboNome->setFocus();
}

void TUICadastroSubDisciplinas::BtnSalvarClick()
{
    const QString nome = m_ui->CboNome->currentText().trimmed();
    if (nome.isEmpty()) {
        UISeries::Informar(MensagemCampoObrigatorio(QStringLiteral("Nome")), m_ui->CboNome);
        return;
    }
    m_item.SetNome(nome);
    m_item.SetGrupo(m_ui->CboGrupo->currentText().trimmed());
    accept();
}

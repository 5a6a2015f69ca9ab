#include "UntUICadastroItemPlanoEnsino.h"

#include "UntExcecoes.h"
#include "UntLGDisciplinas.h"
#include "UntUIUtilsSeries.h"
#include "ui_UntUICadastroItemPlanoEnsino.h"

TUICadastroItemPlanoEnsino::TUICadastroItemPlanoEnsino(TLGDisciplinas& logica, TItemPlanoEnsino& item,
                                                       EnAcao::Valores acao, QWidget* pai)
    : QDialog(pai), m_ui(std::make_unique<Ui::TUICadastroItemPlanoEnsino>()), m_item(item)
{
    m_ui->setupUi(this);
    UISeries::PrepararTexto(m_ui->EdtDescricao, 1000);
    UISeries::PrepararTexto(m_ui->CboGrupo, 80);
    connect(m_ui->BtnSalvar, &QPushButton::clicked, this, &TUICadastroItemPlanoEnsino::BtnSalvarClick);
    connect(m_ui->BtnCancelar, &QPushButton::clicked, this, &QDialog::reject);

    m_ui->LblAcao->setText(EnAcao::ToStr(acao));
    QStringList grupos = logica.ListarGruposPlanoEnsino();
    if (!grupos.contains(m_item.Grupo()))
        grupos << m_item.Grupo();
    grupos.sort();
    m_ui->CboGrupo->addItems(grupos);
    m_ui->EdtDescricao->setText(m_item.Descricao());
    m_ui->CboGrupo->setCurrentIndex(UISeries::Indice(m_ui->CboGrupo, m_item.Grupo()));
    if (acao == EnAcao::Visualizacao) {
        m_ui->EdtDescricao->setEnabled(false);
        m_ui->CboGrupo->setEnabled(false);
        m_ui->BtnSalvar->hide();
        m_ui->BtnCancelar->setText(QStringLiteral("&Fechar"));
    }
}

TUICadastroItemPlanoEnsino::~TUICadastroItemPlanoEnsino()
{
    UISeries::Desligar(this);
}

void TUICadastroItemPlanoEnsino::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    m_ui->EdtDescricao->setFocus();
}

void TUICadastroItemPlanoEnsino::BtnSalvarClick()
{
    const QString descricao = m_ui->EdtDescricao->text().trimmed();
    if (descricao.isEmpty()) {
        UISeries::Informar(MensagemCampoObrigatorio(QStringLiteral("Descrição")), m_ui->EdtDescricao);
        return;
    }
    m_item.SetDescricao(descricao);
    m_item.SetGrupo(m_ui->CboGrupo->currentText().trimmed());
    accept();
}

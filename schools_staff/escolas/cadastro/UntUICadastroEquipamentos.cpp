/*
 * Edits the quantity of one equipment item: EntidadeParaControles shows the item, and
 * ControlesParaEntidade writes the typed quantity straight back into the caller's object. A
 * quantity above zero also makes the item selected.
 */
#include "UntUICadastroEquipamentos.h"

#include "ClsItemVinculoEscola.h"
#include "UntLGControlUtilsControles.h"
#include "ui_UntUICadastroEquipamentos.h"

#include <QRegularExpressionValidator>

TUICadastroEquipamentos::TUICadastroEquipamentos(TItemVinculoEscola& equipamento, EnAcao::Valores acao,
                                                 QWidget* pai)
    : TUICadastro(acao, QStringLiteral("alterar o equipamento"), pai),
      m_ui(std::make_unique<Ui::TUICadastroEquipamentos>()), m_equipamento(equipamento)
{
    m_ui->setupUi(this);
    // At most four digits are accepted, so the value stays within 0 to 9999 and toInt cannot
    // overflow; the field may be empty, which counts as 0.
    m_ui->EdtQuantidade->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,4}")), m_ui->EdtQuantidade));
}

TUICadastroEquipamentos::~TUICadastroEquipamentos() = default;

void TUICadastroEquipamentos::EntidadeParaControles()
{
    if (Acao() != EnAcao::Alteracao && Acao() != EnAcao::Visualizacao)
        return;
    m_ui->EdtNomeEquipamento->setText(m_equipamento.Nome());
    m_ui->EdtQuantidade->setText(QString::number(m_equipamento.Quantidade()));
    m_ui->EdtQuantidade->setFocus();
}

void TUICadastroEquipamentos::ControlesParaEntidade()
{
    const QString texto = m_ui->EdtQuantidade->text().trimmed();
    const int quantidade = texto.isEmpty() ? 0 : texto.toInt();
    // Compared before SetQuantidade overwrites the old value. Going from 3 to 5 sets the
    // alteration; going from 3 to 0 leaves the action alone and only clears Selecionado.
    if (quantidade > 0 && quantidade != m_equipamento.Quantidade())
        m_equipamento.SetAcao({EnAcao::Alteracao});
    m_equipamento.SetQuantidade(quantidade);
    m_equipamento.SetSelecionado(quantidade > 0);
}

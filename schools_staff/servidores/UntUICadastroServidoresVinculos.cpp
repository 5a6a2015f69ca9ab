// TUICadastroServidores: the page of the staff member's school links. The
// links are edited one at a time in the link dialog and kept in the staff
// member's list with their pending action until the staff member is saved.
#include "UntUICadastroServidores.h"

#include "ClsMensagem.h"
#include "UntLGServidores.h"
#include "ui_UntUICadastroServidores.h"

#include <QTreeWidget>

void TUICadastroServidores::PreencherVinculos()
{
    QTreeWidget* lista = m_ui->LstVinculos;
    lista->clear();
    for (TVinculoServidorEscola* v : *m_servidor.VinculosEscolas()) {
        // A link marked for deletion goes with the save: it is no longer shown.
        if (v->Acao() == EnAcao::Exclusao)
            continue;
        auto* linha = new QTreeWidgetItem(  // owned by the list
            lista, {v->CodigoEscolaServidor() > 0 ? QString::number(v->CodigoEscolaServidor()) : QString(),
                    QString::number(v->CodigoEscola()), v->NomeEscola(), v->Cargo(), v->Funcao(),
                    EnFuncaoProfessor::ToStr(v->FuncaoProfessor()), EnSituacaoFuncional::ToStr(v->SituacaoFuncional()),
                    v->DataIngresso().Definida() ? v->DataIngresso().Formatar() : QString(),
                    v->CargaHoraria() > 0 ? QString::number(v->CargaHoraria()) : QString()});
        linha->setData(0, Qt::UserRole, QVariant::fromValue<quintptr>(reinterpret_cast<quintptr>(v)));
    }
    for (int coluna = 0; coluna < lista->columnCount(); ++coluna)
        lista->resizeColumnToContents(coluna);
    if (lista->topLevelItemCount() > 0)
        lista->setCurrentItem(lista->topLevelItem(0));
}

TVinculoServidorEscola* TUICadastroServidores::VinculoSelecionado() const
{
    const QTreeWidgetItem* linha = m_ui->LstVinculos->currentItem();
    if (!linha)
        return nullptr;
    // The row names a link of the staff member's own list.
    auto* vinculo = reinterpret_cast<TVinculoServidorEscola*>(linha->data(0, Qt::UserRole).value<quintptr>());
    return m_servidor.VinculosEscolas()->Contem(vinculo) ? vinculo : nullptr;
}

void TUICadastroServidores::BtnAdicionarVinculoClick()
{
    if (!m_ui->BtnAdicionarVinculo->isEnabled())
        return;
    m_logica.CadastrarEscolaServidor(EnAcao::Inclusao, m_servidor, nullptr);
    PreencherVinculos();
}

void TUICadastroServidores::BtnAlterarVinculoClick()
{
    TVinculoServidorEscola* vinculo = VinculoSelecionado();
    if (!m_ui->BtnAlterarVinculo->isEnabled() || !vinculo)
        return;
    m_logica.CadastrarEscolaServidor(EnAcao::Alteracao, m_servidor, vinculo);
    PreencherVinculos();
}

void TUICadastroServidores::BtnVisualizarVinculoClick()
{
    TVinculoServidorEscola* vinculo = VinculoSelecionado();
    if (!m_ui->BtnVisualizarVinculo->isEnabled() || !vinculo)
        return;
    m_logica.CadastrarEscolaServidor(EnAcao::Visualizacao, m_servidor, vinculo);
}

void TUICadastroServidores::BtnExcluirVinculoClick()
{
    TVinculoServidorEscola* vinculo = VinculoSelecionado();
    if (!m_ui->BtnExcluirVinculo->isEnabled() || !vinculo)
        return;
    if (m_logica.VinculoPossuiTurmas(m_servidor.Codigo(), vinculo->CodigoEscola(), vinculo->FuncaoProfessor(),
                                     vinculo->CodigoEscolaServidor())) {
        TMensagem::Aviso(QStringLiteral("Não foi possível excluir o %1 selecionado pois existem lançamentos vinculados "
                                        "ao mesmo.")
                             .arg(QStringLiteral("vínculo")));
        return;
    }
    if (!TMensagem::Confirmacao(QStringLiteral("Tem certeza que deseja %1 '%2'?")
                                    .arg(QStringLiteral("excluir o vínculo"))
                                    .arg(vinculo->CodigoEscolaServidor())))
        return;
    // Deleted from the database when the staff member is saved.
    vinculo->SetAcao(EnAcao::Exclusao);
    PreencherVinculos();
}

void TUICadastroServidores::LstVinculosDblClick()
{
    if (Visualizacao())
        BtnVisualizarVinculoClick();
    else
        BtnAlterarVinculoClick();
}

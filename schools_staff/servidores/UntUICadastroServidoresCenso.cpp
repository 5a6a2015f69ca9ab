// TUICadastroServidores: the census pages. The census teacher code and NIS,
// the schooling rule, the deficiency group, and the check lists with their
// exclusive items (the higher-education course slots are in
// UntUICadastroServidoresCursos.cpp).
#include "UntUICadastroServidores.h"

#include "ClsMensagem.h"
#include "UntControlesServidores.h"
#include "UntExcecoes.h"
#include "UntLGConfiguracoes.h"
#include "UntLGControlUtilsControles.h"
#include "UntLGServidores.h"
#include "ui_UntUICadastroServidores.h"

#include <QTreeWidget>

using namespace ControlesServidores;

namespace {

// The selector carries the group's object name, so the bold stays on that one box and does not
// match other group boxes nested in it. Passing false puts an empty sheet in place, which drops
// the whole style sheet of the group and not just the weight.
void TituloNegrito(QGroupBox* grupo, bool negrito)
{
    grupo->setStyleSheet(negrito ? QStringLiteral("QGroupBox#%1 { font-weight: bold; }").arg(grupo->objectName())
                                 : QString());
}

}  // namespace

// Needs m_controlesCursos already filled, since the loop goes through its pointers. The course,
// municipality and institution boxes are not filled here, because their contents depend on what is
// chosen in the boxes that are.
void TUICadastroServidores::PreencherListasCenso()
{
    auto& u = *m_ui;
    Preencher(u.CboEscolaridade, EnEscolaridade::Lista());
    Preencher(u.CboEnsinoMedioCursado, EnEnsinoMedioCursado::Lista(), true);
    const QStringList areas = m_logica.ListarAreasCursoSuperior();
    QStringList ufs = Configuracoes().ListarUFs();
    ufs.sort();
    for (const TControlesCurso& c : m_controlesCursos) {
        Preencher(c.Area, areas);
        // Sorted: the empty item comes first.
        Preencher(c.UF, ufs, true);
        Preencher(c.Grau, EnGrauCursoSuperior::Lista(), true);
    }
}

// ----- check lists -----

void TUICadastroServidores::PreencherItens(QTreeWidget* lista, const TListaItens& itens)
{
    // Setting a check state emits itemChanged, so signals stay blocked while the rows are rebuilt.
    // Row i stands for item i from here on: CopiarMarcas and AplicarItemExclusivo pair them by
    // position, so the rows must keep the order of the items.
    const QSignalBlocker bloqueio(lista);
    lista->clear();
    for (const TItem* item : itens) {
        auto* linha = new QTreeWidgetItem(lista, {item->Nome()});  // owned by the list
        linha->setFlags((linha->flags() | Qt::ItemIsUserCheckable) & ~Qt::ItemIsEditable);
        linha->setCheckState(0, item->VinculadoServidor() ? Qt::Checked : Qt::Unchecked);
    }
}

void TUICadastroServidores::CopiarMarcas(QTreeWidget* lista, TListaItens& itens) const
{
    // Stops at the shorter of the two, so an item without a row keeps the mark it had.
    for (int i = 0; i < itens.Quantidade() && i < lista->topLevelItemCount(); ++i)
        itens.Item(i)->SetMarcado(lista->topLevelItem(i)->checkState(0) == Qt::Checked);
}

// Checked now and not linked when loaded: to include; unchecked now and
// linked: to delete; any other keeps its action.
void TUICadastroServidores::MarcarPendencias(TListaItens& itens) const
{
    // Reads the marks and not the rows, so CopiarMarcas has to have run after the last change of
    // the list. An item linked when loaded and now unmarked becomes a deletion, and one unmarked
    // both times is left alone.
    for (TItem* item : itens) {
        if (item->Marcado() && !item->VinculadoServidor())
            item->SetAcao({EnAcao::Inclusao});
        else if (!item->Marcado() && item->VinculadoServidor())
            item->SetAcao({EnAcao::Exclusao});
    }
}

// "None" and the other items exclude each other, whichever was toggled.
void TUICadastroServidores::AplicarItemExclusivo(QTreeWidget* lista, TListaItens& itens, int codigoExclusivo,
                                                 QTreeWidgetItem*)
{
    // Unchecking rows below would emit itemChanged again and re-enter the rule.
    const QSignalBlocker bloqueio(lista);
    // The toggled row is the first whose check state differs from the mark kept in its item, so
    // the marks must match the rows before each toggle. With "none" in row 0 and rows 2 and 3
    // marked, ticking row 0 gives mudada 0 and unchecks 2 and 3; ticking row 2 afterwards gives
    // mudada 2 and unchecks only row 0.
    int mudada = -1;
    for (int i = 0; i < itens.Quantidade() && i < lista->topLevelItemCount() && mudada < 0; ++i)
        if ((lista->topLevelItem(i)->checkState(0) == Qt::Checked) != itens.Item(i)->Marcado())
            mudada = i;
    if (mudada >= 0) {
        const bool exclusivo = itens.Item(mudada)->Codigo() == codigoExclusivo;
        for (int i = 0; i < itens.Quantidade() && i < lista->topLevelItemCount(); ++i) {
            const bool desmarcar = exclusivo ? i != mudada : itens.Item(i)->Codigo() == codigoExclusivo;
            if (desmarcar)
                lista->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
        }
    }
    // Brings the marks level with the rows again, which the search for the next toggled row relies
    // on.
    CopiarMarcas(lista, itens);
}

// ----- identification -----

bool TUICadastroServidores::EdtCodigoINEPExit()
{
    // An empty code is accepted without a query, as the field is optional here. The staff member's
    // own code goes along with the search, since only another person's use of the value is to be
    // refused.
    const QString codigo = m_ui->EdtCodigoINEP->text().trimmed();
    // Whatever the setting on repeated documents: the census refuses it.
    if (codigo.isEmpty() ||
        !m_logica.ExisteValorDuplicado(QStringLiteral("CODIGOPROFESSORINEP"), QStringLiteral("TABSERVIDORES"),
                                       m_servidor.Codigo(), codigo, QStringLiteral("CodigoServidor")))
        return true;
    ControlUtils::ExibirMensagemFocar(QStringLiteral("O %1 informado já está sendo utilizado %2.")
                                          .arg(QStringLiteral("Código professor INEP"), QStringLiteral("por outro Servidor")),
                                      m_ui->EdtCodigoINEP, 3);
    return false;
}

bool TUICadastroServidores::EdtNISExit()
{
    const QString nis = m_ui->EdtNIS->text().trimmed();
    if (nis.isEmpty())
        return true;
    // The number is validated before the duplicate search, so a malformed one gets its own message
    // and costs no query.
    if (!ControlUtils::ValidarNIS(nis)) {
        ControlUtils::ExibirMensagemFocar(
            MensagemCampoInvalido(QStringLiteral("NIS")),
            m_ui->EdtNIS, 2);
        return false;
    }
    if (!m_logica.ExisteValorDuplicado(QStringLiteral("NIS"), QStringLiteral("TABSERVIDORES"), m_servidor.Codigo(), nis,
                                       QStringLiteral("CodigoServidor")))
        return true;
    ControlUtils::ExibirMensagemFocar(
        QStringLiteral("O %1 informado já está sendo utilizado %2.").arg(QStringLiteral("NIS"), QStringLiteral("por outro Servidor")),
        m_ui->EdtNIS, 3);
    return false;
}

// ----- schooling and deficiency -----

void TUICadastroServidores::CboEscolaridadeChange()
{
    // The member is set first because AplicarRegrasEscolaridade decides by m_escolaridade and not
    // by the box.
    m_escolaridade = EnEscolaridade::StrToEscolaridade(m_ui->CboEscolaridade->currentText());
    AplicarRegrasEscolaridade();
}

void TUICadastroServidores::CboEnsinoMedioCursadoChange()
{
    m_ensinoMedio = EnEnsinoMedioCursado::StrToEnsinoMedioCursado(m_ui->CboEnsinoMedioCursado->currentText());
}

void TUICadastroServidores::AplicarRegrasEscolaridade()
{
    auto& u = *m_ui;
    const bool superior = m_escolaridade == EnEscolaridade::EscolaridadeSuperior;
    const bool medio = m_escolaridade == EnEscolaridade::EscolaridadeMedio;
    u.CboEnsinoMedioCursado->setEnabled(superior || medio);
    Negrito(u.LblEnsinoMedioCursado, medio);
    // Box and member are cleared together; otherwise a type of secondary schooling chosen earlier
    // would stay in the state with nothing shown on screen.
    if (!superior && !medio) {
        u.CboEnsinoMedioCursado->setCurrentIndex(-1);
        m_ensinoMedio = EnEnsinoMedioCursado::NenhumEnsinoMedioCursado;
    }
    if (superior) {
        if (Visualizacao())
            return;
        // Slot 1 has no slot before it, so it is opened directly. HabilitarCursosSuperiores then
        // decides on slots 2 and 3 by what the earlier ones hold.
        HabilitarSlot(1, true);
        u.TabPosGraduacao->setEnabled(true);
        TituloNegrito(u.GrpPosGraduacao, true);
        HabilitarCursosSuperiores();
        return;
    }
    // Without higher education there is no course nor post-graduation.
    for (int n = 1; n <= 3; ++n)
        LimparSlot(n, true);
    // LimparSlot has also reset the slot codes, so AtualizarCursosSuperiores will mark the courses
    // loaded for those slots for deletion.
    u.TabPosGraduacao->setEnabled(false);
    TituloNegrito(u.GrpPosGraduacao, false);
    const QSignalBlocker bloqueio(u.LstPosGraduacao);
    for (int i = 0; i < u.LstPosGraduacao->topLevelItemCount(); ++i)
        u.LstPosGraduacao->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
    // The rows were unchecked with signals blocked, so no handler has updated the items and the
    // marks are copied by hand. MarcarPendencias can then turn the links that were loaded into
    // deletions.
    CopiarMarcas(u.LstPosGraduacao, *m_servidor.PosGraduacoes());
}

void TUICadastroServidores::DefinirDeficiencia(bool possui)
{
    auto& u = *m_ui;
    // Both buttons are set because Qt ignores unchecking the checked button of an exclusive group:
    // for false it is the second call that moves the choice.
    u.RbtDeficienciaSim->setChecked(possui);
    u.RbtDeficienciaNao->setChecked(!possui);
    u.GrpDeficiencia->setEnabled(possui);
    TituloNegrito(u.GrpDeficiencia, possui);
    if (possui)
        return;
    const QSignalBlocker bloqueio(u.LstDeficiencia);
    for (int i = 0; i < u.LstDeficiencia->topLevelItemCount(); ++i)
        u.LstDeficiencia->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
}

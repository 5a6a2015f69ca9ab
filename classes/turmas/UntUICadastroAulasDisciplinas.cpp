/*
 * Shows one row per academic period for a single discipline and lets a prompt change the number in
 * the selected row. The constructor fills a working list from the class's entries, Preencher
 * rebuilds the rows and the total from it, and BtnAlterarAulasClick changes the working list and
 * calls Preencher again. Rows and entries are matched by the period code in the first column. The
 * class's own list is touched only in ControlesParaEntidade.
 */
#include "UntUICadastroAulasDisciplinas.h"

#include "ClsAulaDada.h"
#include "ClsListaPeriodoLetivo.h"
#include "ClsMensagem.h"
#include "ClsSerie.h"
#include "IntDialogos.h"
#include "ui_UntUICadastroAulasDisciplinas.h"

#include <QKeyEvent>

TUICadastroAulasDisciplinas::TUICadastroAulasDisciplinas(const TListaPeriodosLetivos* periodos, int codigoDisciplina,
                                                         const QString& nomeDisciplina, TListaAulasDadas& aulasTurma,
                                                         int codigoTurma, const TSerie* serie, QWidget* pai)
    : TUICadastro(EnAcao::Alteracao, QStringLiteral("salvar as aulas dadas"), pai),
      m_ui(std::make_unique<Ui::TUICadastroAulasDisciplinas>()), m_periodos(periodos),
      m_codigoDisciplina(codigoDisciplina), m_nomeDisciplina(nomeDisciplina), m_aulasTurma(aulasTurma),
      m_codigoTurma(codigoTurma), m_serie(serie), m_aulas(std::make_unique<TListaAulasDadas>())
{
    m_ui->setupUi(this);
    // Copies the whole class list, not just this discipline's entries, because
    // ControlesParaEntidade later copies the whole list back.
    m_aulas->Copiar(&aulasTurma);
    Conectar(m_ui->BtnAlterarAulas, &QAbstractButton::clicked, QStringLiteral("alterar as aulas dadas"),
             &TUICadastroAulasDisciplinas::BtnAlterarAulasClick);
    // click() does nothing on a disabled button, so a double-click obeys the same lock as the
    // button.
    connect(m_ui->LstAulasDadas, &QTreeWidget::itemDoubleClicked, m_ui->BtnAlterarAulas, &QAbstractButton::click);
}

TUICadastroAulasDisciplinas::~TUICadastroAulasDisciplinas() = default;

void TUICadastroAulasDisciplinas::EntidadeParaControles()
{
    m_ui->EdtDisciplina->setText(m_nomeDisciplina);
    // Without a series the title falls back to the workload wording.
    m_ui->GbAulas->setTitle(m_serie && m_serie->Modulo() == TiposEnumerados::ModuloI
                                ? QStringLiteral("Aulas dadas por dias letivos")
                                : QStringLiteral("Aulas dadas por carga horária"));
    Preencher();
}

void TUICadastroAulasDisciplinas::Preencher()
{
    // clear() destroys the items, so the selection is kept as a row number and set again after the
    // rebuild.
    const int atual = m_ui->LstAulasDadas->currentItem()
                          ? m_ui->LstAulasDadas->indexOfTopLevelItem(m_ui->LstAulasDadas->currentItem())
                          : -1;
    m_ui->LstAulasDadas->clear();
    int total = 0;
    // A null period list gives no rows and a total of 0.
    for (int i = 0; m_periodos && i < m_periodos->Quantidade(); ++i) {
        const TPeriodoLetivo* periodo = m_periodos->Item(i);
        TAulaDada* aula = m_aulas->PorDisciplinaPeriodo(periodo->Codigo(), m_codigoDisciplina);
        // A period without an entry gets one, saved with 0 unless edited.
        if (!aula) {
            auto nova = std::make_unique<TAulaDada>();
            nova->SetCodigoTurma(m_codigoTurma);
            nova->SetCodigoDisciplina(m_codigoDisciplina);
            nova->SetCodigoPeriodoLetivo(periodo->Codigo());
            nova->SetAulasDadas(0);
            nova->SetAcao(EnAcoes{EnAcao::Inclusao});
            // The new entry joins the working list, so the next Preencher finds it instead of
            // adding a second one.
            aula = m_aulas->Adiciona(std::move(nova));
        }
        total += aula->AulasDadas();
        new QTreeWidgetItem(m_ui->LstAulasDadas,
                            {QString::number(periodo->Codigo()), periodo->Nome(),
                             aula->AulasDadas() == 0 ? QString() : QString::number(aula->AulasDadas())});
    }
    m_ui->LblTotalCargaHoraria->setText(QString::number(total));
    if (atual >= 0 && atual < m_ui->LstAulasDadas->topLevelItemCount())
        m_ui->LstAulasDadas->setCurrentItem(m_ui->LstAulasDadas->topLevelItem(atual));
}

void TUICadastroAulasDisciplinas::BtnAlterarAulasClick()
{
    const QTreeWidgetItem* item = m_ui->LstAulasDadas->currentItem();
    if (!item || !m_ui->BtnAlterarAulas->isEnabled())
        return;
    // Preencher made sure that each row has an entry, so the result is used without a null test.
    TAulaDada* aula = m_aulas->PorDisciplinaPeriodo(item->text(0).toInt(), m_codigoDisciplina);
    Dialogos::TPedidoTexto pedido;
    pedido.Nome = QStringLiteral("InpAulasDadas");
    pedido.Titulo = QStringLiteral("Aulas dadas");
    pedido.Rotulo = QStringLiteral("Aulas dadas do período letivo");
    pedido.Valor = QString::number(aula->AulasDadas());
    if (!Dialogos::PedirTexto(pedido))
        return;
    bool numero = false;
    const int aulas = pedido.Valor.toInt(&numero);
    if (pedido.Valor.isEmpty() || !numero) {
        TMensagem::Informacao(QStringLiteral("Esse campo só permite números."));
        return;
    }
    // The limit is on the typed characters, not on the value: "999" passes, while "0100" is
    // refused although it reads as 100.
    if (pedido.Valor.size() >= 4) {
        TMensagem::Informacao(QStringLiteral("Esse campo só permite que informe até 3 números."));
        return;
    }
    // Confirming the same number leaves the entry's action as it was.
    if (aulas != aula->AulasDadas()) {
        aula->SetAulasDadas(aulas);
        aula->SetAcao(EnAcoes{EnAcao::Alteracao});
    }
    Preencher();
}

void TUICadastroAulasDisciplinas::ControlesParaEntidade()
{
    m_aulasTurma.Copiar(m_aulas.get());
}

void TUICadastroAulasDisciplinas::keyPressEvent(QKeyEvent* evento)
{
    if ((evento->modifiers() & Qt::ControlModifier) && evento->key() == Qt::Key_A && m_ui->BtnAlterarAulas->isEnabled()) {
        m_ui->BtnAlterarAulas->click();
        return;
    }
    TUICadastro::keyPressEvent(evento);
}

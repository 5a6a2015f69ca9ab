/*
 * Shows the rows of one of the course logic's data sources, picked by slot, and turns the selected
 * rows into loaded courses. Typed text goes to the logic, which filters that slot, while the
 * include and change buttons open the registration through the same logic and then refresh the
 * source. OK fills either m_curso or m_cursos, depending on m_multipla, and the caller collects
 * the result with the matching Tomar method. Rows are addressed by their index in the slot's data
 * set, so the grid and that data set have to keep the same row order.
 */
#include "UntUILocalizarCursos.h"

#include "ClsModeloColunas.h"
#include "ClsTransacaoLogica.h"
#include "ClsPermissoes.h"
#include "ClsPesquisaGrade.h"
#include "UntLGCursos.h"
#include "UntOrigemDados.h"
#include "ui_UntUILocalizarCursos.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScopeGuard>

TUILocalizarCursos::TUILocalizarCursos(TLGCursos& logica, bool multipla, int slot, const QString& titulo, QWidget* pai)
    : QDialog(pai), m_ui(std::make_unique<Ui::TUILocalizarCursos>()), m_logica(logica), m_multipla(multipla),
      m_slot(slot)
{
    m_ui->setupUi(this);
    if (!titulo.isEmpty())
        m_ui->LblNomeModulo->setText(titulo);
    auto* colunas = new TModeloColunas({{QStringLiteral("CODIGOCURSO"), QStringLiteral("Código")},
                                        {QStringLiteral("NOME"), QStringLiteral("Nome")},
                                        {QStringLiteral("MODALIDADE"), QStringLiteral("Modalidade")},
                                        {QStringLiteral("ETAPA"), QStringLiteral("Etapa")}},
                                       this);
    // The slot may have no data source; the model then stays without one, and CodigoLinha and
    // Atualizar repeat this null check.
    if (TOrigemDados* origem = m_logica.OrigemDados(m_slot))
        colunas->setSourceModel(origem->DataSource());
    m_ui->DbgLocalizaCurso->setModel(colunas);
    m_ui->DbgLocalizaCurso->setSelectionMode(m_multipla ? QAbstractItemView::ExtendedSelection
                                                        : QAbstractItemView::SingleSelection);
    m_ui->LblAvisoSelecaoMultipla->setVisible(m_multipla);
    m_pesquisa = new TPesquisaGrade(m_ui->EdtParametrosLocalizar, m_ui->DbgLocalizaCurso);
    connect(m_pesquisa, &TPesquisaGrade::TextoAlterado, this,
            [this](const QString& texto) { m_logica.FiltrarLocalizarCurso(m_slot, texto); });
    connect(m_ui->BtnOk, &QPushButton::clicked, this, &TUILocalizarCursos::BtnOkClick);
    connect(m_ui->DbgLocalizaCurso, &QTableView::doubleClicked, this, &TUILocalizarCursos::BtnOkClick);
    connect(m_ui->BtnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_ui->BtnIncluir, &QToolButton::clicked, this, &TUILocalizarCursos::BtnIncluirClick);
    connect(m_ui->BtnAlterar, &QToolButton::clicked, this, &TUILocalizarCursos::BtnAlterarClick);
    connect(m_ui->BtnVisualizar, &QToolButton::clicked, this, &TUILocalizarCursos::BtnVisualizarClick);
    // Must come after setModel, which is what creates the view's selection model; calling setModel
    // again later would leave this connection on the old one.
    connect(m_ui->DbgLocalizaCurso->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &TUILocalizarCursos::AtualizarBotoesSelecao);
    // A model reset clears the selection without emitting selectionChanged, so the buttons need
    // this second trigger.
    connect(colunas, &QAbstractItemModel::modelReset, this, &TUILocalizarCursos::AtualizarBotoesSelecao);

    m_ui->BtnIncluir->setEnabled(TPermissaoCurso::Incluir());
    AtualizarBotoesSelecao();
    m_pesquisa->IrParaPrimeira();
    m_ui->EdtParametrosLocalizar->setFocus();
}

// Defined here because deleting m_ui needs the complete Ui class, which the header only declares.
TUILocalizarCursos::~TUILocalizarCursos() = default;

// Gives up ownership, so a second call returns null; it is also null after a cancel and in
// multiple mode, where OK fills m_cursos instead.
std::unique_ptr<TCurso> TUILocalizarCursos::TomarCurso()
{
    return std::move(m_curso);
}

std::unique_ptr<TListaCursos> TUILocalizarCursos::TomarCursos()
{
    return std::move(m_cursos);
}

// Gives 0, the code BtnIncluirClick passes for a new course, when the row is negative or the slot
// has no data source.
int TUILocalizarCursos::CodigoLinha(int linha) const
{
    TOrigemDados* origem = m_logica.OrigemDados(m_slot);
    return origem && linha >= 0 ? origem->ClientDataSet()->Valor(linha, QStringLiteral("CODIGOCURSO")).toInt() : 0;
}

void TUILocalizarCursos::AtualizarBotoesSelecao()
{
    // Changing or viewing is for one course at a time.
    const bool umaLinha = !m_multipla || m_ui->DbgLocalizaCurso->selectionModel()->selectedRows().size() < 2;
    // In multiple mode 0 or 1 selected rows leave both buttons to the permissions, and 2 rows turn
    // them off; the click handlers deal with the absence of a current row.
    m_ui->BtnAlterar->setEnabled(umaLinha && TPermissaoCurso::Alterar());
    m_ui->BtnVisualizar->setEnabled(umaLinha && TPermissaoCurso::Visualizar());
}

void TUILocalizarCursos::Atualizar()
{
    if (TOrigemDados* origem = m_logica.OrigemDados(m_slot))
        origem->Atualiza();
}

void TUILocalizarCursos::keyPressEvent(QKeyEvent* evento)
{
    if (evento->modifiers() & Qt::ControlModifier) {
        QAbstractButton* botao = nullptr;
        switch (evento->key()) {
        case Qt::Key_I: botao = m_ui->BtnIncluir; break;
        case Qt::Key_A: botao = m_ui->BtnAlterar; break;
        case Qt::Key_S: botao = m_ui->BtnVisualizar; break;
        default: break;
        }
        if (botao) {
            // A disabled button still consumes the key, so permission and selection limit the
            // shortcuts just as they limit the mouse.
            if (botao->isEnabled())
                botao->click();
            return;
        }
    }
    QDialog::keyPressEvent(evento);
}

void TUILocalizarCursos::BtnIncluirClick()
{
    {
        // Saved for good, whatever the window that opened the search does.
        TUnidadePropria propria;
        m_logica.AbrirCadastro(EnAcao::Inclusao, 0, this);
    }
    // Stays outside the block so that propria is destroyed before the source is read again.
    Atualizar();
}

void TUILocalizarCursos::BtnAlterarClick()
{
    const int linha = m_pesquisa->LinhaAtual();
    if (linha < 0)
        return;
    {
        TUnidadePropria propria;
        m_logica.AbrirCadastro(EnAcao::Alteracao, CodigoLinha(linha), this);
    }
    Atualizar();
}

void TUILocalizarCursos::BtnVisualizarClick()
{
    const int linha = m_pesquisa->LinhaAtual();
    if (linha >= 0)
        m_logica.AbrirCadastro(EnAcao::Visualizacao, CodigoLinha(linha), this);
}

void TUILocalizarCursos::BtnOkClick()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Override cursors stack, so the one set above needs exactly one restore on either way out,
    // including the early return.
    auto cursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    const int atual = m_pesquisa->LinhaAtual();
    // Without a current row OK ends as a cancel, and the caller finds nothing to take.
    if (atual < 0) {
        reject();
        return;
    }
    if (!m_multipla) {
        m_curso = m_logica.RecuperarCurso(CodigoLinha(atual), false);
    } else {
        m_cursos = std::make_unique<TListaCursos>();
        QList<int> linhas;
        // Ranges may share rows, so each row is kept once: ranges 2-4 and 4-5 give 2, 3, 4, 5.
        // Courses are loaded in the order of the ranges, not sorted by row.
        for (const QItemSelectionRange& faixa : m_ui->DbgLocalizaCurso->selectionModel()->selection())
            for (int linha = faixa.top(); linha <= faixa.bottom(); ++linha)
                if (!linhas.contains(linha))
                    linhas << linha;
        // With nothing selected the current row is the choice, so an accepted dialog has at least
        // one row to load.
        if (linhas.isEmpty())
            linhas << atual;
        for (int linha : linhas)
            m_cursos->Adiciona(m_logica.RecuperarCurso(CodigoLinha(linha), false));
    }
    accept();
}

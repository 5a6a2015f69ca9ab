/*
 * Builds the staff query window on top of the shared TUIConsulta: a school box, quick filters, a
 * birthday menu and printing by document model. PrepararVisao fills these for the opening view,
 * and VisaoEscolhida adapts them when the user picks another. The view number decides the legend,
 * the schools listed and whether the model and birthday entries show. Filters and printing run
 * through Rodar, which handles the wait cursor and errors and then refreshes the filter display.
 * Queries, filters, printing and registration themselves are left to m_logica, and Atualizar
 * brings the list up to date after a change.
 */
#include "UntUIConsultaServidores.h"

#include "ClsConjuntoDados.h"
#include "ClsMensagem.h"
#include "ClsModeloDocumento.h"
#include "NxqGradeConsulta.h"
#include "UntColunasServidores.h"
#include "UntLGServidores.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace {

const QString kTodas = QStringLiteral("TODAS");
// Position is month number minus one, so kMeses[2] is the name for month 3. The bytes are read as
// UTF-8 because of the cedilla in March.
const char* const kMeses[] = {"Janeiro", "Fevereiro", "Março",    "Abril",   "Maio",     "Junho",
                              "Julho",   "Agosto",    "Setembro", "Outubro", "Novembro", "Dezembro"};

// The owner deletes the action. The object name matters as well: MontarLegendaVisao asks for the
// legend's actions by the names given here.
QAction* NovaAcao(QObject* dono, const QString& nome, const QString& texto = QString())
{
    auto* acao = new QAction(texto, dono);
    acao->setObjectName(nome);
    return acao;
}

// Views 0 and 1 speak of staff members; views 2 and 3 of census rows.
bool VisaoDeServidores(int visao)
{
    return visao == 0 || visao == 1;
}

}  // namespace

// The logic object is kept by reference and has to outlive the window.
TUIConsultaServidores::TUIConsultaServidores(TLGServidores& logica, QWidget* pai)
    : TUIConsulta(pai), m_logica(logica)
{
    // The school box beside the view box.
    m_lblEscolas = new QLabel(QStringLiteral("Escola:"), this);
    m_lblEscolas->setObjectName(QStringLiteral("LblEscolas"));
    m_cboEscolas = new QComboBox(this);
    m_cboEscolas->setObjectName(QStringLiteral("CboEscolas"));
    m_cboEscolas->setMaxVisibleItems(20);
    m_cboEscolas->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_cboEscolas->setMinimumContentsLength(20);
    if (auto* barra = findChild<QHBoxLayout*>(QStringLiteral("LayBarra"))) {
        barra->addWidget(m_lblEscolas);
        barra->addWidget(m_cboEscolas);
    }
    // Hidden until PreencherEscolas finds enough schools to choose from.
    m_lblEscolas->hide();
    m_cboEscolas->hide();
    connect(m_cboEscolas, &QComboBox::activated, this, [this] { EscolaEscolhida(); });
    // The menus must exist before PrepararVisao runs, since CarregarModelos adds to m_menuImprimir
    // and AjustarImpressao uses the actions created here.
    CriarMenus();
    // After the shared window has opened the view the user chose.
    connect(CboVisoes(), &QComboBox::activated, this, [this] { VisaoEscolhida(); });
}

TUIConsultaServidores::~TUIConsultaServidores() = default;

void TUIConsultaServidores::CriarMenus()
{
    // The legend's quick filters: the buttons show them, they have no caption.
    const struct {
        const char* Nome;
        const char* Tipo;
        const char* Valor;
    } legendas[] = {
        {"ActVinculado", "vinculo", "vinculado"},
        {"ActNaoVinculado", "vinculo", "nao vinculado"},
        {"ActEnviadoCensoInicial", "censo inicial", "enviado"},
        {"ActNaoEnviadoCensoInicial", "censo inicial", "nao enviado"},
    };
    QAction* todos = NovaAcao(this, QStringLiteral("ActTodos"));
    connect(todos, &QAction::triggered, this, [this] { Rodar(QStringLiteral("filtrar os registros"), [this] { Todos(); }); });
    for (const auto& l : legendas) {
        QAction* acao = NovaAcao(this, QLatin1String(l.Nome));
        // Turned into strings and captured by value, because the table is local and the action is
        // triggered long after this method has returned.
        const QString tipo = QString::fromLatin1(l.Tipo);
        const QString valor = QString::fromLatin1(l.Valor);
        connect(acao, &QAction::triggered, this, [this, tipo, valor] {
            Rodar(QStringLiteral("filtrar os registros"), [this, tipo, valor] { m_logica.FiltrarPorTipo(tipo, valor); });
        });
    }

    // Filtros › Exibir › Aniversariantes › the months.
    QMenu* filtros = Acao("ActFiltros")->menu();
    m_menuExibir = new QMenu(QStringLiteral("Exibir"), this);
    m_menuExibir->setObjectName(QStringLiteral("MnuExibir"));
    QMenu* aniversariantes = m_menuExibir->addMenu(QStringLiteral("Aniversariantes"));
    aniversariantes->setObjectName(QStringLiteral("MnuAniversariantes"));
    for (int mes = 1; mes <= 12; ++mes) {
        const QString nome = QString::fromUtf8(kMeses[mes - 1]);
        // The object name is kept free of the cedilla: "Março" becomes "ActMarco". The replacement
        // works on a copy, as replace changes the string in place and the caption needs the
        // original.
        QAction* acao = NovaAcao(this, QStringLiteral("Act") + QString(nome).replace(QStringLiteral("ç"), QStringLiteral("c")),
                                 nome);
        aniversariantes->addAction(acao);
        connect(acao, &QAction::triggered, this, [this, mes] {
            Rodar(QStringLiteral("filtrar os registros"),
                  [this, mes] { m_logica.FiltrarPorTipo(QStringLiteral("aniversario"), QString::number(mes)); });
        });
    }
    // Inserted before the action that clears the filters, so the submenu sits right above it.
    filtros->insertMenu(Acao("ActLimparFiltros"), m_menuExibir);

    // Imprimir: the record sheet, then one entry per document model.
    m_menuImprimir = new QMenu(this);
    m_menuImprimir->setObjectName(QStringLiteral("MnuImprimir"));
    m_imprimirFicha = NovaAcao(this, QStringLiteral("ActImprimirFicha"), QStringLiteral("Imprimir ficha do servidor"));
    m_menuImprimir->addAction(m_imprimirFicha);
    QAction* imprimir = Acao("ActImprimir");
    imprimir->setMenu(m_menuImprimir);
    // The button then has a separate arrow for the menu, and a click on its main part still
    // triggers the print action itself.
    if (auto* botao = qobject_cast<QToolButton*>(Barra()->widgetForAction(imprimir)))
        botao->setPopupMode(QToolButton::MenuButtonPopup);
    // A second action is needed for the popup menu because its caption differs; both lead to
    // ImprimirFicha.
    m_pmiImprimirFicha =
        NovaAcao(this, QStringLiteral("PmiImprimirFicha"), QStringLiteral("Imprimir ficha do servidor selecionado"));
    PmOpcao()->addAction(m_pmiImprimirFicha);
    for (QAction* ficha : {m_imprimirFicha, m_pmiImprimirFicha})
        connect(ficha, &QAction::triggered, this, [this] { ImprimirFicha(); });
}

// ----- the view -----

void TUIConsultaServidores::PrepararVisao()
{
    // CarregarModelos comes before AjustarImpressao, which sets the visibility of the model
    // actions just created; reversed, new entries would keep their default state.
    MontarLegendaVisao();
    CarregarModelos();
    AjustarImpressao();
    PreencherEscolas();
}

void TUIConsultaServidores::VisaoEscolhida()
{
    // The shared window has cleared the filters and opened the view.
    m_cboEscolas->setCurrentIndex(-1);
    // With no entry current there is no earlier school to restore, so the refilled box falls back
    // to the entry for all schools.
    PreencherEscolas();
    AjustarImpressao();
    MontarLegendaVisao();
    Grade()->setFocus();
}

void TUIConsultaServidores::MontarLegendaVisao()
{
    // Views 0 and 2 have a legend, each with its own filter actions; in the others an empty one
    // replaces what the previous view left.
    const int visao = VisaoAtual();
    if (visao == 0)
        MontaLegenda(EnLegendaServidores::Entradas(),
                     {Acao("ActTodos"), Acao("ActVinculado"), Acao("ActNaoVinculado")});
    else if (visao == 2)
        MontaLegenda(EnLegendaServidoresCenso::Entradas(),
                     {Acao("ActTodos"), Acao("ActEnviadoCensoInicial"), Acao("ActNaoEnviadoCensoInicial")});
    else
        MontaLegenda({});
}

void TUIConsultaServidores::PreencherEscolas()
{
    // The choice is remembered by its text, as its index may shift when the list is rebuilt.
    const QString atual = m_cboEscolas->currentText();
    // Clearing and refilling changes the current index several times; the blocker keeps those
    // passing states from reaching connected code.
    const QSignalBlocker bloqueio(m_cboEscolas);
    m_cboEscolas->clear();
    QStringList escolas = m_logica.ListarNomesEscolas(VisaoAtual());
    // Sorted before the entry for all schools is added, which keeps that entry at the top.
    escolas.sort();
    m_cboEscolas->addItem(kTodas);
    m_cboEscolas->addItems(escolas);
    // The count includes the entry for all schools: one school gives 2 and hides the box, two
    // schools give 3 and show it.
    const bool visivel = m_cboEscolas->count() >= 3;
    m_lblEscolas->setVisible(visivel);
    m_cboEscolas->setVisible(visivel);
    const int indice = m_cboEscolas->findText(atual);
    // A school that is no longer listed falls back to the entry for all schools.
    m_cboEscolas->setCurrentIndex(indice >= 0 ? indice : 0);
}

void TUIConsultaServidores::EscolaEscolhida()
{
    Rodar(QStringLiteral("filtrar os registros"), [this] {
        m_logica.FiltrarPorEscola(m_cboEscolas->currentText().trimmed(), CboVisoes()->currentText().trimmed(), true);
    });
}

void TUIConsultaServidores::Todos()
{
    m_cboEscolas->setCurrentIndex(0);
    if (Filtros()) {
        // Back to the filters last confirmed in the filter window: every
        // quick filter since goes.
        Filtros()->RestauraFiltros();
        Filtros()->AplicaFiltros();
    }
    AtualizarFiltros();
}

void TUIConsultaServidores::Atualizar()
{
    // The order matters: this settles which school is current, the query is then reloaded, and the
    // filter is applied last with the text left in the box.
    PreencherEscolas();
    m_logica.AtualizarConsulta();
    m_logica.FiltrarPorEscola(m_cboEscolas->currentText().trimmed(), CboVisoes()->currentText().trimmed(), false);
    AtualizarFiltros();
}

// ----- the document models -----

void TUIConsultaServidores::CarregarModelos()
{
    // Deleting a QAction also takes it out of the menus it was added to. The list is emptied right
    // after so that no dangling pointer is used on the next load.
    for (QAction* acao : m_acoesModelos)
        delete acao;
    m_acoesModelos.clear();
    m_modelos = m_logica.ModelosDocumentos();
    for (const TModeloDocumento* modelo : *m_modelos) {
        // The handlers below capture the code, not the model pointer, because ImprimirModelo
        // replaces m_modelos and the old models may go with it.
        const int codigo = modelo->Codigo();
        const QString nome = modelo->NomeDocumento().toLower();
        QAction* todos = NovaAcao(this, QStringLiteral("ActImprimirModelo%1").arg(codigo),
                                  QStringLiteral("Imprimir %1 dos servidores").arg(nome));
        QAction* atual = NovaAcao(this, QStringLiteral("PmiImprimirModelo%1").arg(codigo),
                                  QStringLiteral("Imprimir %1 do servidor selecionado").arg(nome));
        todos->setData(codigo);
        atual->setData(codigo);
        m_menuImprimir->addAction(todos);
        PmOpcao()->addAction(atual);
        connect(todos, &QAction::triggered, this, [this, codigo] { ImprimirModelo(codigo, true); });
        connect(atual, &QAction::triggered, this, [this, codigo] { ImprimirModelo(codigo, false); });
        m_acoesModelos << todos << atual;
    }
}

void TUIConsultaServidores::AjustarImpressao()
{
    // In view 2 with printing enabled, the model entries and the birthday menu are hidden while
    // the record sheet stays available. When ActImprimir is disabled, the model entries are hidden
    // and the sheet is greyed out.
    const bool servidores = VisaoDeServidores(VisaoAtual());
    const bool imprimir = Acao("ActImprimir")->isEnabled();
    for (QAction* acao : m_acoesModelos) {
        acao->setVisible(servidores && imprimir);
        acao->setEnabled(imprimir);
    }
    m_imprimirFicha->setEnabled(imprimir);
    m_pmiImprimirFicha->setEnabled(imprimir);
    // A submenu is shown or hidden through its menuAction; setVisible on the QMenu itself would
    // open or close the popup.
    m_menuExibir->menuAction()->setVisible(servidores);
}

void TUIConsultaServidores::ImprimirModelo(int codigo, bool todos)
{
    if (!Acao("ActImprimir")->isEnabled() || !Grade()->TemLinhas())
        return;
    Rodar(QStringLiteral("imprimir o documento"), [this, codigo, todos] {
        // Read again: another workstation may have changed the model.
        m_modelos = m_logica.ModelosDocumentos();
        const TModeloDocumento* modelo = m_modelos->PorCodigo(codigo);
        if (!modelo) {
            // The model was removed after the menu was built, so the shared window's print action
            // runs instead.
            TUIConsulta::ActImprimirExecute();
            return;
        }
        // A return here leaves the lambda only; Rodar still restores the cursor and refreshes the
        // filters.
        if (!todos) {
            m_logica.ImprimirDocumentoServidor(*modelo, *Grade()->Dados());
            return;
        }
        if (!m_logica.PossuiFiltros()) {
            TMensagem::Aviso(QStringLiteral("Esta ferramenta necessita de ao menos um filtro ativo para ser utilizada."));
            return;
        }
        m_logica.ImprimirDocumentoServidores(*modelo, *Grade()->Dados());
    });
}

void TUIConsultaServidores::ImprimirFicha()
{
    if (!Acao("ActImprimir")->isEnabled() || !Grade()->TemLinhas())
        return;
    const qint64 codigo = CodigoAtual();
    Rodar(QStringLiteral("imprimir a ficha do servidor"), [this, codigo] { m_logica.ExibirOpcoesFicha(codigo, this); });
}

// ----- the registration -----

qint64 TUIConsultaServidores::CodigoAtual() const
{
    // A value that cannot be converted to a number gives 0.
    return CampoAtual(QStringLiteral("CODIGOSERVIDOR")).toLongLong();
}

// Runs an action under the wait cursor and turns its exceptions into messages. An Excecao is shown
// as it is, while another standard exception is reported together with the operation text, so that
// text should read as what was being attempted.
void TUIConsultaServidores::Rodar(const QString& operacao, const std::function<void()>& acao)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        acao();
    } catch (const Excecao& e) {
        TMensagem::Erro(e);
    } catch (const std::exception& e) {
        TMensagem::ErroInesperado(e, operacao);
    }
    // Override cursors are stacked, so each one set needs one restore. The handlers above do not
    // rethrow, which lets a failed action reach this line and the filter refresh too.
    QApplication::restoreOverrideCursor();
    AtualizarFiltros();
}

void TUIConsultaServidores::ActIncluirExecute()
{
    // The code is 0 because the staff member does not exist yet. The list is refreshed afterwards
    // whether or not anything was saved.
    m_logica.CadastrarServidor(EnAcao::Inclusao, 0);
    Atualizar();
}

void TUIConsultaServidores::ActAlterarExecute()
{
    m_logica.CadastrarServidor(EnAcao::Alteracao, CodigoAtual());
    Atualizar();
}

void TUIConsultaServidores::ActVisualizarExecute()
{
    // Viewing calls for no refresh, so the list and its filters stay as they are.
    m_logica.CadastrarServidor(EnAcao::Visualizacao, CodigoAtual());
}

void TUIConsultaServidores::ActExcluirExecute()
{
    // A hurried Enter keeps the staff member: No is the default.
    if (!TMensagem::Confirmacao(QStringLiteral("Tem certeza que deseja %1 '%2'?")
                                    .arg(QStringLiteral("excluir o servidor"),
                                         CampoAtual(QStringLiteral("NOME")).toString()),
                                Dialogos::BotaoNao))
        return;
    // The list is reloaded only when the deletion reports success.
    if (m_logica.ExcluirServidor(CodigoAtual()))
        Atualizar();
}

/*
 * Drives the school-record query window: the legend filters, the document-model prints, and the
 * opening and deleting of records. The constructor builds the toolbar and menu actions, applies
 * the module configuration, creates the prints and then fits legend and prints to the chosen view.
 * After that the user's actions work on the selected grid row, read through CampoAtual, or on the
 * rows the filters leave. Data changes, dialogs and printing go through m_logica, which the window
 * refers to but does not own. The print actions in m_acoesModelos are shared by CriarAcoesModelos,
 * which rebuilds them, and AjustarVisao, which shows or hides them.
 */
#include "UntUIConsultaHistoricos.h"

#include "ClsAluno.h"
#include "ClsMensagem.h"
#include "ClsHistorico.h"
#include "ClsModeloDocumento.h"
#include "ClsSerie.h"
#include "NxqGradeConsulta.h"
#include "UntColunasHistoricos.h"
#include "UntConfiguracaoConsultas.h"
#include "UntLGConfiguracoes.h"
#include "UntLGHistoricos.h"
#include "UntUIImpressaoDocumentos.h"
#include "NxqImpressaoUtils.h"
#include "ClsConjuntoDados.h"

#include <QAction>
#include <QComboBox>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace {
// %1 takes the action with its object and %2 the student's name.
const QString kPergunta = QStringLiteral("Tem certeza que deseja %1 '%2'?");

// The document models of "HISTÓRICOS"; the list owns what it reads.
std::unique_ptr<TListaModelosDocumentos> Modelos()
{
    // Without a configuration instance an empty list comes back instead of null, so callers can
    // search or loop over it without a check.
    TLGConfiguracoes* configuracoes = TLGConfiguracoes::Instancia();
    return configuracoes ? configuracoes->ListarModelosDocumentos() : std::make_unique<TListaModelosDocumentos>();
}
}  // namespace

// Compared with the text of the view combo box, so it has to match the view's title there letter
// by letter.
const QString TUIConsultaHistoricos::kVisaoSeries = QStringLiteral("SÉRIES DOS HISTÓRICOS");

TUIConsultaHistoricos::TUIConsultaHistoricos(TLGHistoricos& logica, QWidget* pai) : TUIConsulta(pai), m_logica(logica)
{
    // The enrolled and not-enrolled legend filters.
    const struct {
        const char* Nome;
        const char* Valor;
    } legendas[] = {{"ActTodos", ""}, {"ActMatriculado", "SIM"}, {"ActNaoMatriculado", "NÃO"}};
    // ActTodos carries the empty value, which FiltrarMatriculados takes as "remove the filter and
    // add none".
    for (const auto& l : legendas) {
        QAction* acao = NovaAcao(l.Nome, QString());
        // The lambda needs its own copy, because l ends with each turn of the loop. The text goes
        // through UTF-8 for the accent in "NÃO".
        const QString valor = QString::fromUtf8(l.Valor);
        connect(acao, &QAction::triggered, this, [this, acao, valor] {
            if (acao->isEnabled())
                Executar(QStringLiteral("filtrar os históricos"), [this, valor] { FiltrarMatriculados(valor); });
        });
    }
    // The model prints come after a separator in the print button's menu.
    auto* menuImprimir = new QMenu(this);
    menuImprimir->setObjectName(QStringLiteral("MnuImprimir"));
    menuImprimir->addSeparator();
    // The menu is attached here because CriarAcoesModelos later gets it back from ActImprimir and
    // adds the prints to it.
    QAction* imprimir = Acao("ActImprimir");
    imprimir->setMenu(menuImprimir);
    // With MenuButtonPopup the button itself still triggers the action and only its arrow opens
    // the menu. The cast gives null when the bar shows the action with another kind of widget.
    if (auto* botao = qobject_cast<QToolButton*>(Barra()->widgetForAction(imprimir)))
        botao->setPopupMode(QToolButton::MenuButtonPopup);
    Acao("ActExportar")->setText(QStringLiteral("Exportar dados..."));

    // The signal activated comes from the user's choice and not from changes made in code, so the
    // constructor calls AjustarVisao itself.
    connect(CboVisoes(), &QComboBox::activated, this,
            [this] { Executar(QStringLiteral("mudar a visão"), [this] { AjustarVisao(); }); });

    // The enabled states of ActFiltros and ActImprimir are read after this call and copied to the
    // actions that depend on them.
    Configurar(ConfiguracaoConsultaModulo(EnModulos::ModuloHistoricos, &m_logica.Dados()));
    const bool filtros = Acao("ActFiltros")->isEnabled();
    for (const char* nome : {"ActTodos", "ActMatriculado", "ActNaoMatriculado"})
        Acao(nome)->setEnabled(filtros);
    // The prints must exist before AjustarVisao runs: a new QAction is visible, and that call
    // hides them outside the series view.
    CriarAcoesModelos();
    AjustarVisao();
}

TUIConsultaHistoricos::~TUIConsultaHistoricos() = default;

QAction* TUIConsultaHistoricos::NovaAcao(const char* nome, const QString& texto)
{
    // The window is the parent and deletes the action with itself.
    auto* acao = new QAction(texto, this);
    acao->setObjectName(QLatin1String(nome));
    return acao;
}

void TUIConsultaHistoricos::AjustarVisao()
{
    // The two views are exclusive here: the series view gets the prints and an empty legend, the
    // other one the legend with its three filter actions.
    const bool series = CboVisoes()->currentText() == kVisaoSeries;
    if (series)
        MontaLegenda({});
    else
        MontaLegenda(EnLegendaHistoricos::Entradas(),
                     {Acao("ActTodos"), Acao("ActMatriculado"), Acao("ActNaoMatriculado")});
    for (QAction* acao : m_acoesModelos)
        acao->setVisible(series);
    Grade()->setFocus();
}

void TUIConsultaHistoricos::CriarAcoesModelos()
{
    // Deleting a QAction also takes it out of the menus it was added to. The list is then cleared
    // so that no deleted pointer stays in it.
    for (QAction* acao : m_acoesModelos)
        delete acao;
    m_acoesModelos.clear();
    QMenu* menuImprimir = Acao("ActImprimir")->menu();
    const bool permitido = Acao("ActImprimir")->isEnabled();
    // The actions keep just the model's code, so both lists may end with this method.
    const std::unique_ptr<TListaModelosDocumentos> todos = Modelos();
    const std::unique_ptr<TListaModelosDocumentos> modelos = todos->PorModulo(QStringLiteral("HISTÓRICOS"));
    for (int i = 0; i < modelos->Quantidade(); ++i) {
        const TModeloDocumento* modelo = modelos->Item(i);
        const QString nome = modelo->NomeDocumento().toLower();
        // Each model gives two actions. A model of code 5 gives "ActModelo5Series" in the print
        // menu, for all rows, and "ActModelo5Serie" in the grid's pop-up, for the selected row.
        for (const bool todas : {true, false}) {
            // Both texts go in with one arg call, so a "%" sequence in the document's name is not
            // taken for a place marker.
            auto* acao = new QAction(QStringLiteral("Imprimir %1 %2").arg(
                                         nome, todas ? QStringLiteral("das séries") : QStringLiteral("da série selecionada")),
                                     this);
            acao->setObjectName(QStringLiteral("ActModelo%1%2").arg(modelo->Codigo()).arg(todas ? "Series" : "Serie"));
            acao->setData(modelo->Codigo());
            acao->setEnabled(permitido);
            (todas ? menuImprimir : PmOpcao())->addAction(acao);
            connect(acao, &QAction::triggered, this, [this, acao, todas] {
                if (acao->isEnabled() && Grade()->TemLinhas())
                    Executar(QStringLiteral("imprimir o documento"), [this, acao, todas] { ImprimirModelo(acao, todas); });
            });
            m_acoesModelos << acao;
        }
    }
}

void TUIConsultaHistoricos::ImprimirModelo(QAction* acao, bool todasSeries)
{
    // The prints of all rows need a filter: the whole table is never printed.
    if (todasSeries && (!Filtros() || !Filtros()->PossuiFiltros())) {
        TMensagem::Aviso(QStringLiteral("Esta ferramenta necessita de ao menos um filtro ativo para ser utilizada."));
        return;
    }
    // Read again: another workstation may have changed the model.
    const std::unique_ptr<TListaModelosDocumentos> modelos = Modelos();
    // The action holds the code and not the model. A code no longer in the list ends the print
    // silently.
    const TModeloDocumento* modelo = modelos->PorCodigo(acao->data().toInt());
    if (!modelo)
        return;
    // The observation is asked for only when the model's text has its marker, in upper or lower
    // case. A false answer from the dialog gives up the print.
    QString observacao;
    if (modelo->Modelo().contains(ImpressaoUtils::kMarcadorObservacoes, Qt::CaseInsensitive)
        && !TUIImpressaoDocumentos::PedirObservacao(observacao, this))
        return;
    TConjuntoDados* dados = Grade()->Dados();
    // Holds the codes of the series entries to print, in grid order: three filtered rows give
    // three codes, a single-row print gives one.
    QList<int> series;
    if (todasSeries) {
        // Every row the filters leave, not only those the grid has fetched.
        dados->BuscarTodos();
        for (int i = 0; i < dados->rowCount(); ++i)
            series << dados->Valor(i, QStringLiteral("CODIGOSERIEHISTORICO")).toInt();
    } else {
        series << CampoAtual(QStringLiteral("CODIGOSERIEHISTORICO")).toInt();
    }
    m_logica.ImprimirDocumentoSeries(*modelo, observacao, series);
}

// Replaces the enrolment filter with the given value. Filters on other columns stay as they are.
void TUIConsultaHistoricos::FiltrarMatriculados(const QString& valor)
{
    TGerenciadorFiltros* filtros = Filtros();
    if (!filtros)
        return;
    // The column declaration has to keep a field MATRICULADO, because its title and field name
    // build the filter below.
    const TListaColunas colunas(DeclaracaoConsultaHistoricos().Colunas);
    const TColunaGrade* coluna = colunas.ColunaPorCampo(QStringLiteral("MATRICULADO"));
    // The old filter goes first. Otherwise choosing "SIM" and then "NÃO" would join both with "E",
    // and no row could satisfy them together.
    filtros->ExcluiFiltrosColuna(coluna->Titulo);
    if (!valor.isEmpty()) {
        auto filtro = std::make_unique<TFiltro>();
        filtro->SetAtivo(true);
        filtro->SetNomeColuna(coluna->Titulo);
        filtro->SetCampoBD(coluna->Campo);
        filtro->SetTipoDados(Filtros::kTexto);
        filtro->SetOperador(Filtros::Igual);
        filtro->SetValor(valor);
        filtro->SetOperadorLogico(Filtros::E);
        filtros->AdicionaFiltro(std::move(filtro));
    }
    // Runs for the empty value too, so that ActTodos brings the other rows back.
    filtros->AplicaFiltros();
    AtualizarFiltros();
}

// ----- include, alter, view, delete -----

void TUIConsultaHistoricos::Cadastrar(int acao)
{
    // A new record has no key yet, so 0 is passed and the selected row is not read.
    const int codigo = acao == EnAcao::Inclusao ? 0 : CampoAtual(QStringLiteral("CODIGOHISTORICO")).toInt();
    // The grid is read again only when the dialog reports true.
    if (m_logica.AbrirCadastro(EnAcao::Valores(acao), codigo, EnTipoHistorico::TipoDocHistorico))
        m_logica.AtualizarConsulta();
}

void TUIConsultaHistoricos::ActIncluirExecute()
{
    Cadastrar(EnAcao::Inclusao);
}

void TUIConsultaHistoricos::ActAlterarExecute()
{
    Cadastrar(EnAcao::Alteracao);
}

void TUIConsultaHistoricos::ActVisualizarExecute()
{
    Cadastrar(EnAcao::Visualizacao);
}

// Refuses to delete a record in use, then asks for confirmation. The checks come first, so the
// user is not asked about something that will be refused.
void TUIConsultaHistoricos::ActExcluirExecute()
{
    const int codigo = CampoAtual(QStringLiteral("CODIGOHISTORICO")).toInt();
    const QString nome = CampoAtual(QStringLiteral("NOMEALUNO")).toString();
    const std::unique_ptr<THistorico> historico = m_logica.RecuperarHistorico(codigo, true);
    const std::unique_ptr<TAluno> aluno = m_logica.RecuperarAluno(historico->CodigoAluno());
    // In use: the student is enrolled in a series of this course that the
    // record holds, or has a transfer in the course.
    bool emUso = false;
    // A student without a class or a class without a readable series skips this check. For a
    // student in the series of order 3 of course 1, the record is in use if it is of course 1 and
    // has an entry of order 3.
    if (aluno && aluno->AlunoTurma())
        if (const std::unique_ptr<TSerie> serie = m_logica.RecuperarSerie(aluno->AlunoTurma()->CodigoSerie()))
            emUso = serie->CodigoCurso() == historico->CodigoCurso()
                    && m_logica.RecuperarCodigoSerieHistorico(codigo, serie->CodigoOrdem()) > 0;
    // The transfer lookup is made only when the enrolment has not already settled the answer.
    emUso = emUso || m_logica.RecuperarCodigoHistoricoAlunoCurso(historico->CodigoAluno(), historico->CodigoCurso(),
                                                                 EnTipoHistorico::TipoDocTransferencia) > 0;
    if (emUso) {
        TMensagem::Aviso(QStringLiteral("Não é possível excluir o %1 '%2', pois existem lançamentos vinculados ao mesmo.")
                             .arg(QStringLiteral("histórico do aluno"), nome));
        return;
    }
    if (!TMensagem::Confirmacao(kPergunta.arg(QStringLiteral("excluir o histórico do aluno"), nome), Dialogos::BotaoNao))
        return;
    m_logica.ExcluirHistorico(codigo, EnTipoHistorico::TipoDocHistorico);
}

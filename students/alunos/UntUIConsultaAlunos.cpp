#include "UntUIConsultaAlunos.h"

#include "ClsMensagem.h"
#include "ClsModeloDocumento.h"
#include "NxqGradeConsulta.h"
#include "NxqUtilsGrade.h"
#include "UntAcoesConsultaAlunos.h"
#include "UntAgrupamentoAlunos.h"
#include "UntColunasAlunos.h"
#include "UntConfiguracaoConsultas.h"
#include "UntDataAccess.h"
#include "UntLGAlunos.h"
#include "UntLGControleAcesso.h"

#include <QAction>
#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QToolBar>
#include <QToolButton>

namespace {

using namespace AcoesConsultaAlunos;

const QString kTodas = QStringLiteral("TODAS");
const QString kAgrupado = QStringLiteral(
    "Este recurso não está disponível para dados agrupados. Remova o agrupamento atual e tente novamente.");
// Where the column flags wait while the grid is grouped.
const QString kSecaoAgrupada = QStringLiteral("ALUNOS");

bool PermissaoFerramenta(const QString& acao)
{
    const TLGControleAcesso* acesso = TLGControleAcesso::Instancia();
    return acesso && acesso->TemPermissao(EnModulos::ModuloFerramentas, acao);
}

void MenuNoBotao(QToolBar* barra, QAction* acao, QMenu* menu, QToolButton::ToolButtonPopupMode modo)
{
    acao->setMenu(menu);
    if (auto* botao = qobject_cast<QToolButton*>(barra->widgetForAction(acao)))
        botao->setPopupMode(modo);
}

// The student actions' buttons show their icon, their caption as the hint:
// the tool bar and the view box keep to a small screen's width.
void SomenteIcone(QToolBar* barra, QAction* acao)
{
    if (auto* botao = qobject_cast<QToolButton*>(barra->widgetForAction(acao)))
        botao->setToolButtonStyle(Qt::ToolButtonIconOnly);
}

}  // namespace

TUIConsultaAlunos::TUIConsultaAlunos(TLGAlunos& logica, QWidget* pai) : TUIConsulta(pai), m_logica(logica)
{
    m_modelos = m_logica.ModelosDocumentos();
    MontarFiltros();
    MontarImpressao();
    MontarMatricula();
    MontarCancelamento();
    MontarFerramentas();
    MontarMenuGrade();
    MontarLegendas();
    MontarEscolas();

    // After the shared window has opened the new view; "Limpar filtros"
    // after the shared window has cleared the filters.
    connect(CboVisoes(), &QComboBox::activated, this,
            [this] { Executar(QStringLiteral("mudar a visão"), [this] { VisaoMudou(); }); });
    connect(Acao("ActLimparFiltros"), &QAction::triggered, this, [this] {
        if (!Acao("ActFiltros")->isEnabled())
            return;
        Executar(QStringLiteral("limpar os filtros"), [this] {
            MostrarTodas();
            LimparGrupos();
            AtualizarFiltros();
        });
    });

    // A view name the settings keep that names no view stands for "CENSO
    // FINAL": its grid, filters and groups, with the view box left empty.
    TConfiguracaoConsulta configuracao = ConfiguracaoConsultaModulo(EnModulos::ModuloAlunos, &m_logica.Dados());
    configuracao.VisaoForaDaLista = QStringLiteral("CENSO FINAL");
    // A grid filtered by one school re-reads only for that school's changes.
    configuracao.SinalMudancas = &TLGAlunos::SinalMudancasGrade;
    Configurar(std::move(configuracao));
    if (Filtros())
        Filtros()->SetCamposOcultos(TLGAlunos::CamposFiltroRapido());
    HabilitarAcoes();
    AjustaAcoesVisao();
    MontaLegendaVisao();
    CarregaEscolas();
}

TUIConsultaAlunos::~TUIConsultaAlunos() = default;

QAction* TUIConsultaAlunos::NovaAcao(const char* nome, const QString& texto, const QKeySequence& atalho)
{
    auto* acao = new QAction(texto, this);
    acao->setObjectName(QLatin1String(nome));
    if (!atalho.isEmpty()) {
        acao->setShortcut(atalho);
        acao->setShortcutContext(Qt::WidgetWithChildrenShortcut);
        addAction(acao);
    }
    return acao;
}

bool TUIConsultaAlunos::RecusarAgrupado() const
{
    if (Agrupado())
        TMensagem::Informacao(kAgrupado);
    return Agrupado();
}

void TUIConsultaAlunos::Ligar(QAction* acao, const QString& operacao, bool exigeLinhas,
                              std::function<void()> executar)
{
    connect(acao, &QAction::triggered, this, [this, acao, operacao, exigeLinhas, executar] {
        if (!acao->isEnabled() || !acao->isVisible())
            return;
        Executar(operacao, [this, exigeLinhas, executar] {
            if (RecusarAgrupado() || (exigeLinhas && !Grade()->TemLinhas()))
                return;
            executar();
        });
    });
}

// ----- the drop-downs -----

void TUIConsultaAlunos::MontarFiltros()
{
    QMenu* filtros = Acao("ActFiltros")->menu();
    QAction* limpar = Acao("ActLimparFiltros");

    auto* agrupar = new QMenu(QStringLiteral("&Agrupar"), this);
    agrupar->menuAction()->setObjectName(QStringLiteral("ActAgrupar"));
    const char* const textos[] = {"&Por escola", "P&or curso", "Po&r série", "Por &turma"};
    for (int i = 0; i < 4; ++i) {
        QAction* acao = NovaAcao(kAgrupamentos[i].first, QString::fromUtf8(textos[i]));
        agrupar->addAction(acao);
        const QString chave = *kAgrupamentos[i].second;
        connect(acao, &QAction::triggered, this, [this, acao, chave] {
            if (acao->isEnabled() && acao->isVisible())
                Executar(QStringLiteral("agrupar os registros"), [this, chave] { Agrupar(chave); });
        });
    }
    agrupar->addSeparator();
    QAction* limparGrupos = NovaAcao("ActLimpaGrupos", QStringLiteral("&Limpar grupos"));
    agrupar->addAction(limparGrupos);
    connect(limparGrupos, &QAction::triggered, this, [this, limparGrupos] {
        if (limparGrupos->isEnabled())
            Executar(QStringLiteral("remover o agrupamento"), [this] { LimparGrupos(); });
    });

    auto* exibir = new QMenu(QStringLiteral("&Exibir"), this);
    exibir->menuAction()->setObjectName(QStringLiteral("ActExibirAniversariantes"));
    QMenu* meses = exibir->addMenu(QStringLiteral("An&iversariantes"));
    for (int mes = 0; mes < 12; ++mes) {
        QAction* acao = NovaAcao(kMeses[mes].first, QString::fromUtf8(kMeses[mes].second));
        meses->addAction(acao);
        const QString numero = QString::number(mes + 1);
        Ligar(acao, QStringLiteral("filtrar os aniversariantes"), false,
              [this, numero] { FiltroRapido(QStringLiteral("aniversario"), numero); });
    }
    filtros->insertMenu(limpar, agrupar);
    filtros->insertMenu(limpar, exibir);
}

void TUIConsultaAlunos::MontarImpressao()
{
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("MnuImprimir"));
    QAction* boletins = NovaAcao("ActImprimirBoletins", QStringLiteral("&Imprimir boletim dos alunos"));
    QAction* fichas = NovaAcao("ActImprimirFichasMatriculas", QStringLiteral("Imprimir ficha de matrícula dos alunos"));
    menu->addActions({boletins, fichas});
    Ligar(boletins, QStringLiteral("imprimir os boletins"), true, [this] { ImprimirBoletins(true); });
    Ligar(fichas, QStringLiteral("imprimir as fichas de matrícula"), true, [this] { ImprimirFichas(true); });
    // The single student's, from the grid's pop-up menu.
    Ligar(NovaAcao("ActImprimirBoletimAluno", QStringLiteral("Imprimir boletim do aluno selecionado")),
          QStringLiteral("imprimir o boletim"), true, [this] { ImprimirBoletins(false); });
    Ligar(NovaAcao("ActImprimirFichaMatriculaAluno", QStringLiteral("Imprimir ficha de matrícula do aluno selecionado")),
          QStringLiteral("imprimir a ficha de matrícula"), true, [this] { ImprimirFichas(false); });
    for (int i = 0; i < m_modelos->Quantidade(); ++i) {
        const QString nome = m_modelos->Item(i)->NomeDocumento().toLower();
        QAction* acao = NovaAcao("ActImprimirModelo", QStringLiteral("Imprimir %1 dos alunos").arg(nome));
        acao->setObjectName(QStringLiteral("ActImprimirModelo%1").arg(i));
        menu->addAction(acao);
        Ligar(acao, QStringLiteral("imprimir o documento"), true, [this, i] { ImprimirDocumento(i, true); });
        m_acoesModelos.append(acao);
    }
    MenuNoBotao(Barra(), Acao("ActImprimir"), menu, QToolButton::MenuButtonPopup);
}

void TUIConsultaAlunos::AvisarIndisponivel(const QAction& acao)
{
    TMensagem::Informacao(QStringLiteral("A operação \"%1\" ainda não está disponível nesta versão do sistema.")
                              .arg(acao.text().remove(QLatin1Char('&'))));
}

QMenu* TUIConsultaAlunos::BotaoComMenu(const char* nome, const QString& texto)
{
    // Before "Ferramentas"; its main click runs the first entry.
    QAction* botao = NovaAcao(nome, texto);
    Barra()->insertAction(Acao("ActFerramentas"), botao);
    auto* menu = new QMenu(this);
    menu->setObjectName(QStringLiteral("Mnu") + QLatin1String(nome).mid(3));
    MenuNoBotao(Barra(), botao, menu, QToolButton::MenuButtonPopup);
    SomenteIcone(Barra(), botao);
    connect(botao, &QAction::triggered, this, [menu] {
        if (!menu->actions().isEmpty())
            menu->actions().first()->trigger();
    });
    return menu;
}

void TUIConsultaAlunos::MontarMatricula()
{
    QMenu* menu = BotaoComMenu("ActMatricular", QStringLiteral("Matricular"));
    for (const TAcaoAluno& a : kMatricula) {
        const QString nome = QLatin1String(a.Nome);
        if (nome == QLatin1String("ActMatricularAlunoEmTurmaComplementar"))
            m_sepComplementar = menu->addSeparator();
        else if (nome == QLatin1String("ActMatricularAlunoEmTurmaAEE"))
            m_sepAEE = menu->addSeparator();
        else if (nome == QLatin1String("ActPreMatricularAluno"))
            m_sepPreMatricula = menu->addSeparator();
        menu->addAction(AcaoMatricula(a));
    }
}

void TUIConsultaAlunos::MontarCancelamento()
{
    QMenu* menu = BotaoComMenu("ActCancelarMovimento", QStringLiteral("Cancelar movimento"));
    for (const TAcaoAluno& a : kCancelamento)
        menu->addAction(AcaoCancelarMovimento(a));
}

void TUIConsultaAlunos::MontarFerramentas()
{
    QMenu* menu = MenuFerramentas();
    QAction* exportar = Acao("ActExportar");
    exportar->setText(QStringLiteral("Ex&portar dados..."));
    for (const TFerramenta& f : kFerramentas) {
        const QString nome = QLatin1String(f.Acao.Nome);
        if (nome == QLatin1String("ActLancarNotas") || nome == QLatin1String("ActGerarResultadoFinal") ||
            nome == QLatin1String("ActFinalizar"))
            menu->insertSeparator(exportar);
        menu->insertAction(exportar, nome == QLatin1String("ActLancarNotas") ? AcaoLancarNotas(f.Acao)
                                     : nome.startsWith(QLatin1String("ActGerarResultadoFinal"))
                                         ? AcaoResultadoFinal(f.Acao)
                                     : nome == QLatin1String("ActExcluirPreMatriculas")
                                         ? AcaoExcluirPreMatriculas(f.Acao)
                                         : AcaoSituacao(f.Acao, nome == QLatin1String("ActFinalizar")));
    }
    menu->insertSeparator(exportar);
}

void TUIConsultaAlunos::MontarMenuGrade()
{
    QMenu* menu = PmOpcao();
    for (const auto& [item, acaoNome] : kItensGrade) {
        if (!item) {
            menu->addSeparator();
            continue;
        }
        QAction* acao = Acao(acaoNome);
        QAction* pmi = menu->addAction(acao->text());
        pmi->setObjectName(QLatin1String(item));
        connect(pmi, &QAction::triggered, acao, &QAction::trigger);
    }
    for (int i = 0; i < m_modelos->Quantidade(); ++i) {
        const QString nome = m_modelos->Item(i)->NomeDocumento().toLower();
        QAction* pmi = menu->addAction(QStringLiteral("Imprimir %1 do aluno selecionado").arg(nome));
        pmi->setObjectName(QStringLiteral("PmiImprimirModelo%1").arg(i));
        connect(pmi, &QAction::triggered, this, [this, pmi, i] {
            if (pmi->isEnabled() && pmi->isVisible())
                Executar(QStringLiteral("imprimir o documento"), [this, i] {
                    if (!RecusarAgrupado() && Grade()->TemLinhas())
                        ImprimirDocumento(i, false);
                });
        });
        m_itensModelos.append(pmi);
    }
}

void TUIConsultaAlunos::MontarLegendas()
{
    for (const TLegenda& l : kLegendas) {
        QAction* acao = NovaAcao(l.Acao, QString());
        if (!l.Tipo) {
            Ligar(acao, QStringLiteral("filtrar os alunos"), false, [this] { Todos(); });
            continue;
        }
        const QString tipo = QString::fromUtf8(l.Tipo);
        const QString opcao = QString::fromUtf8(l.Opcao);
        Ligar(acao, QStringLiteral("filtrar os alunos"), false, [this, tipo, opcao] { FiltroRapido(tipo, opcao); });
    }
    for (const TLegenda& l : kLegendasCenso) {
        QAction* acao = NovaAcao(l.Acao, QString());
        const QString tipo = QString::fromUtf8(l.Tipo);
        const QString opcao = QString::fromUtf8(l.Opcao);
        Ligar(acao, QStringLiteral("filtrar os alunos"), false, [this, tipo, opcao] { FiltroRapido(tipo, opcao); });
    }
}

void TUIConsultaAlunos::MontarEscolas()
{
    m_lblEscola = new QLabel(QStringLiteral("Escola:"), this);
    m_lblEscola->setObjectName(QStringLiteral("LblEscola"));
    m_cboEscolas = new QComboBox(this);
    m_cboEscolas->setObjectName(QStringLiteral("CboEscolas"));
    m_cboEscolas->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    m_cboEscolas->setMaxVisibleItems(20);
    if (auto* barra = findChild<QHBoxLayout*>(QStringLiteral("LayBarra"))) {
        const int visoes = barra->indexOf(findChild<QWidget*>(QStringLiteral("LblVisoes")));
        barra->insertWidget(visoes, m_cboEscolas);
        barra->insertWidget(visoes, m_lblEscola);
    }
    connect(m_cboEscolas, &QComboBox::activated, this,
            [this] { Executar(QStringLiteral("filtrar os alunos da escola"), [this] { CboEscolasClick(); }); });
}

// ----- permissions, views, legend, schools -----

void TUIConsultaAlunos::HabilitarAcoes()
{
    const auto& permissao = Configuracao().TemPermissao;
    const auto tem = [&](const char* acao) { return !permissao || permissao(QString::fromUtf8(acao)); };
    const bool filtros = Acao("ActFiltros")->isEnabled();
    const bool imprimir = Acao("ActImprimir")->isEnabled();
    const bool matricular = tem("Matricular");
    const bool cancelar = tem("Cancelar movimento");
    const bool ferramentas = Acao("ActFerramentas")->isEnabled();

    // Filters of every kind follow "Filtros": the legend, the months, the groups.
    for (const TLegenda& l : kLegendas)
        Acao(l.Acao)->setEnabled(filtros);
    for (const TLegenda& l : kLegendasCenso)
        Acao(l.Acao)->setEnabled(filtros);
    for (const auto& m : kMeses)
        Acao(m.first)->setEnabled(filtros);
    for (const auto& a : kAgrupamentos)
        Acao(a.first)->setEnabled(filtros);
    Acao("ActLimpaGrupos")->setEnabled(filtros);
    for (const char* nome : {"ActImprimirBoletins", "ActImprimirFichasMatriculas", "ActImprimirBoletimAluno",
                             "ActImprimirFichaMatriculaAluno"})
        Acao(nome)->setEnabled(imprimir);
    for (QAction* acao : m_acoesModelos)
        acao->setEnabled(imprimir);
    for (QAction* item : m_itensModelos)
        item->setEnabled(imprimir);
    Acao("ActMatricular")->setEnabled(matricular);
    for (const TAcaoAluno& a : kMatricula)
        Acao(a.Nome)->setEnabled(matricular);
    Acao("ActCancelarMovimento")->setEnabled(cancelar);
    for (const TAcaoAluno& a : kCancelamento)
        Acao(a.Nome)->setEnabled(cancelar);
    // Without the module's "Ferramentas" no tool is asked about.
    for (const TFerramenta& f : kFerramentas)
        Acao(f.Acao.Nome)->setEnabled(ferramentas && PermissaoFerramenta(QString::fromUtf8(f.Permissao)));
    for (const auto& [item, acao] : kItensGrade)
        if (item)
            findChild<QAction*>(QLatin1String(item))->setEnabled(Acao(acao)->isEnabled());
}

void TUIConsultaAlunos::AjustaAcoesVisao()
{
    const unsigned visao = 1u << qBound(0, VisaoAtual(), 5);
    for (const auto& [nome, visoes] : kVisibilidade)
        Acao(nome)->setVisible(visoes & visao);
    for (QAction* acao : m_acoesModelos)
        acao->setVisible(visao & Visoes({0}));
    for (QAction* item : m_itensModelos)
        item->setVisible(visao & Visoes({0}));
    m_sepComplementar->setVisible(visao & Visoes({0, 1}));
    m_sepAEE->setVisible(visao & Visoes({0, 2}));
    m_sepPreMatricula->setVisible(visao & Visoes({0}));
    for (const auto& [item, acao] : kItensGrade)
        if (item)
            findChild<QAction*>(QLatin1String(item))->setVisible(Acao(acao)->isVisible());
}

void TUIConsultaAlunos::MontaLegendaVisao()
{
    const int visao = VisaoAtual();
    if (visao == 4 || visao == 5) {
        const int base = visao == 4 ? 0 : 2;
        MontaLegenda(EnLegendaAlunosCenso::Entradas(), {Acao("ActLimparFiltros"), Acao(kLegendasCenso[base].Acao),
                                                        Acao(kLegendasCenso[base + 1].Acao)});
        return;
    }
    // The hints name the wordings the active courses give each result: read
    // once per window.
    if (m_dicas.isEmpty())
        for (int entrada = 0; entrada < int(std::size(kLegendas)); ++entrada)
            m_dicas.append(m_logica.DicaLegenda(EnLegendaAlunos::Resultado(entrada)));
    QList<QAction*> acoes;
    for (const TLegenda& l : kLegendas)
        acoes.append(Acao(l.Acao));
    MontaLegenda(EnLegendaAlunos::Entradas(), acoes, m_dicas);
}

void TUIConsultaAlunos::CarregaEscolas()
{
    const QString atual = m_cboEscolas->currentText();
    const QSignalBlocker bloqueio(m_cboEscolas);
    m_cboEscolas->clear();
    m_cboEscolas->addItem(kTodas);
    QStringList escolas = m_logica.ListarEscolasVisao(VisaoAtual());
    escolas.sort(Qt::CaseInsensitive);
    m_cboEscolas->addItems(escolas);
    // One school or none: nothing to choose.
    const bool varias = m_cboEscolas->count() >= 3;
    m_lblEscola->setVisible(varias);
    m_cboEscolas->setVisible(varias);
    const int indice = m_cboEscolas->findText(atual);
    m_cboEscolas->setCurrentIndex(indice < 0 ? 0 : indice);
    m_escolaFiltrada = m_cboEscolas->currentText();
}

void TUIConsultaAlunos::MostrarTodas()
{
    m_cboEscolas->setCurrentIndex(0);
    m_escolaFiltrada = m_cboEscolas->currentText();
}

void TUIConsultaAlunos::CboEscolasClick()
{
    if (RecusarAgrupado() || !Filtros()) {
        // The box keeps showing the school the grid is filtered by.
        const QSignalBlocker bloqueio(m_cboEscolas);
        m_cboEscolas->setCurrentIndex(qMax(0, m_cboEscolas->findText(m_escolaFiltrada)));
        return;
    }
    m_escolaFiltrada = m_cboEscolas->currentText();
    TLGAlunos::FiltrarEscola(*Filtros(), m_cboEscolas->currentText(), VisaoAtual(), true);
    AtualizarFiltros();
}

void TUIConsultaAlunos::VisaoMudou()
{
    // The shared window has cleared the filters and opened the view: the
    // groups, if any, went with the old grid.
    SetAgrupado(false);
    m_logica.DesagruparConsulta();
    if (Filtros())
        Filtros()->SetCamposOcultos(TLGAlunos::CamposFiltroRapido());
    MostrarTodas();
    CarregaEscolas();
    AjustaAcoesVisao();
    MontaLegendaVisao();
    AtualizarFiltros();
    Grade()->setFocus();
}

void TUIConsultaAlunos::AtualizaConsulta()
{
    CarregaEscolas();
    // Grouped counts follow the "ALUNOS" events by themselves.
    if (Agrupado() || !Filtros())
        return;
    Filtros()->AplicaFiltros();
    TLGAlunos::FiltrarEscola(*Filtros(), m_cboEscolas->currentText(), VisaoAtual(), false);
    AtualizarFiltros();
}

// ----- filters and groups -----

void TUIConsultaAlunos::FiltroRapido(const QString& tipo, const QString& opcao)
{
    if (!Filtros())
        return;
    TLGAlunos::AplicarFiltroRapido(*Filtros(), tipo, opcao, m_cboEscolas->currentText());
    AtualizarFiltros();
}

void TUIConsultaAlunos::Todos()
{
    // The box shows every school, and the grid follows it: the school's
    // filter goes with the enrolled one; the result, received, census and
    // month filters stay.
    if (!Filtros())
        return;
    MostrarTodas();
    TLGAlunos::FiltrarEscola(*Filtros(), kTodas, VisaoAtual(), true);
    TLGAlunos::RemoverFiltroMatriculado(*Filtros());
    AtualizarFiltros();
}

void TUIConsultaAlunos::Agrupar(const QString& chave)
{
    if (!Acao("ActFiltros")->isEnabled())
        return;
    const std::optional<TConsultaAgrupada> consulta =
        AgrupamentoAlunos::Montar(VisaoAtual(), chave, m_cboEscolas->currentText());
    if (!consulta)
        return;
    TGradeConsulta* grade = Grade();
    if (!Agrupado())
        ColunasVisiveis::Gravar(kSecaoAgrupada, grade->TextoVisibilidade());
    TConjuntoDados* dados = m_logica.AgruparConsulta(*consulta);
    if (!dados)
        return;
    SetAgrupado(true);
    grade->SetDados(dados);
    MorUtils::MontarColunasGrid(*Configuracao().CriarColunas(), grade);
    TModeloGrade* modelo = grade->Modelo();
    for (int i = 0; i < grade->QuantidadeColunas(); ++i)
        grade->SetColunaVisivel(i, false);
    const auto mostrar = [&](const QString& campo, const QString& titulo, int largura) {
        const int coluna = modelo->ColunaPorCampo(campo);
        if (coluna < 0)
            return;
        grade->SetColunaVisivel(coluna, true);
        modelo->SetTitulo(coluna, titulo);
        if (largura > 0)
            grade->setColumnWidth(coluna, largura);
    };
    mostrar(QStringLiteral("NOME"), consulta->TituloGrupo, 0);
    if (consulta->PorEscola)
        mostrar(QStringLiteral("ESCOLA"), QStringLiteral("Escola"), 0);
    for (const TContagemGrupo& contagem : consulta->Contagens)
        mostrar(contagem.Campo, contagem.Titulo, contagem.Largura);
}

void TUIConsultaAlunos::LimparGrupos()
{
    if (!Agrupado())
        return;
    SetAgrupado(false);
    TOrigemDados* origem = m_logica.Dados().OrigemDados(0);
    Grade()->SetDados(origem ? origem->ClientDataSet() : nullptr);
    m_logica.DesagruparConsulta();
    MontaColunasVisoes(*Configuracao().CriarColunas());
    Grade()->AplicarVisibilidade(ColunasVisiveis::Ler(kSecaoAgrupada));
    AtualizaConsulta();
}

// ----- the record -----

qint64 TUIConsultaAlunos::CodigoLinha() const
{
    return CampoAtual(QStringLiteral("CODIGOALUNO")).toLongLong();
}

QString TUIConsultaAlunos::NomeLinha() const
{
    return TLGAlunos::NomeAlunoRegistro(CampoAtual(QStringLiteral("NOME")).toString(),
                                        CampoAtual(QStringLiteral("NOMEAFETIVO")).toString());
}

void TUIConsultaAlunos::ActIncluirExecute()
{
    if (RecusarAgrupado())
        return;
    m_logica.AbrirCadastroAluno(EnAcao::Inclusao, 0);
    AtualizaConsulta();
}

void TUIConsultaAlunos::ActAlterarExecute()
{
    if (RecusarAgrupado())
        return;
    m_logica.AbrirCadastroAluno(EnAcao::Alteracao, CodigoLinha());
    AtualizaConsulta();
}

void TUIConsultaAlunos::ActVisualizarExecute()
{
    if (RecusarAgrupado())
        return;
    m_logica.AbrirCadastroAluno(EnAcao::Visualizacao, CodigoLinha());
}

void TUIConsultaAlunos::ActExcluirExecute()
{
    if (RecusarAgrupado())
        return;
    // A hurried Enter keeps the student.
    if (!TMensagem::Confirmacao(QStringLiteral("Tem certeza que deseja %1 '%2'?")
                                    .arg(QStringLiteral("excluir o aluno"), NomeLinha()),
                                Dialogos::BotaoNao))
        return;
    if (m_logica.ExcluirAluno(CodigoLinha()))
        AtualizaConsulta();
}

void TUIConsultaAlunos::ActImprimirExecute()
{
    if (RecusarAgrupado())
        return;
    TUIConsulta::ActImprimirExecute();
}

// ----- documents -----

void TUIConsultaAlunos::ImprimirBoletins(bool todos)
{
    if (!todos) {
        TLGAlunos::Documentos().ImprimirBoletins({CodigoLinha()});
        return;
    }
    if (!Filtros() || Filtros()->QuantidadeAtivos() == 0) {
        // Which filter, and how to set one: the grid's students are the ones
        // printed. The filter offers only the columns the grid shows, and
        // "Turma" is hidden until the user shows it.
        TMensagem::Aviso(QStringLiteral(
            "Esta ferramenta necessita de ao menos um filtro ativo para ser utilizada.\n\nO boletim é impresso para os "
            "alunos que a grade mostra: filtre-os antes, por exemplo pela turma. O filtro só oferece as colunas que a "
            "grade exibe: se a coluna \"Turma\" não aparece, clique em \"Exibir\" (Ctrl+E) na barra de ferramentas, "
            "marque \"Turma\" e clique em \"Fechar\". Depois clique em \"Filtros\" (Ctrl+F), escolha em \"Exibir "
            "registros onde:\" a coluna \"Turma\", \"é igual a\" e o nome da turma, clique em \"Incluir\" e em "
            "\"Ok\"; depois imprima o boletim outra vez."));
        return;
    }
    // Report cards only of students in a class.
    TLGAlunos::Documentos().ImprimirBoletins(TLGAlunos::CodigosAlunos(*Grade()->Dados(), true));
}

void TUIConsultaAlunos::ImprimirFichas(bool todos)
{
    TLGAlunos::Documentos().ImprimirFichasMatricula(todos ? TLGAlunos::CodigosAlunos(*Grade()->Dados())
                                                          : QList<qint64>{CodigoLinha()});
}

void TUIConsultaAlunos::ImprimirDocumento(int indice, bool todos)
{
    const TModeloDocumento* modelo = m_modelos->Item(indice);
    if (!modelo)
        return;
    // Never the whole table of students: the grid's rows need a filter.
    if (todos && (!Filtros() || Filtros()->QuantidadeAtivos() == 0)) {
        TMensagem::Aviso(QStringLiteral("Esta ferramenta necessita de ao menos um filtro ativo para ser utilizada."));
        return;
    }
    TLGAlunos::Documentos().ImprimirDocumento(
        *modelo, todos ? TLGAlunos::CodigosAlunos(*Grade()->Dados()) : QList<qint64>{CodigoLinha()});
}

// The school dialog's frame: its controls, the census lists as data, the
// filling when first shown, the save, the keys and the focus of each page.
#include "UntUICadastroEscolas.h"

#include "ClsMascara.h"
#include "ClsServidor.h"
#include "ClsTexto.h"
#include "EnumAbastecimentoEscola.h"
#include "EnumLocalFuncionamentoEscola.h"
#include "UntLGConfiguracoes.h"
#include "UntLGControlUtilsControles.h"
#include "UntGestorEscola.h"
#include "UntLGEscolas.h"
#include "UntListaCensoEscola.h"
#include "ui_UntUICadastroEscolas.h"

#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QRegularExpressionValidator>
#include <QScopedValueRollback>

namespace {

const int kTamanhoObservacao = 1000;

// A drop-down list whose entries are the texts of an enumeration.
template <class V>
std::function<int(const QString&)> ValorDe(V (*deTexto)(const QString&))
{
    return [deTexto](const QString& texto) { return int(deTexto(texto)); };
}

template <class V>
std::function<QString(int)> TextoDe(QString (*paraTexto)(V))
{
    return [paraTexto](int valor) { return paraTexto(V(valor)); };
}

QString Aparado(const QLineEdit* edit)
{
    return edit->text().trimmed();
}

// The largest the two pages get: with the header and the tab bar the dialog
// fits the main area of a 1366x768 screen; what a page holds beyond it
// scrolls.
constexpr QSize kMaiorPagina(1000, 520);

// Puts what the page holds in a scroll area of its own, as large as it needs
// up to kMaiorPagina.
void RolarPagina(QWidget* pagina)
{
    auto* conteudo = new QWidget;
    conteudo->setObjectName(pagina->objectName() + QStringLiteral("Conteudo"));
    // Taking the page's layout takes its controls with it.
    conteudo->setLayout(pagina->layout());
    auto* rolagem = new QScrollArea(pagina);
    rolagem->setObjectName(pagina->objectName() + QStringLiteral("Rolagem"));
    rolagem->setFrameShape(QFrame::NoFrame);
    rolagem->setWidgetResizable(true);
    rolagem->setWidget(conteudo);
    const QSize margem(2 * rolagem->frameWidth() + rolagem->verticalScrollBar()->sizeHint().width(),
                       2 * rolagem->frameWidth() + rolagem->horizontalScrollBar()->sizeHint().height());
    rolagem->setMinimumSize((conteudo->sizeHint() + margem).boundedTo(kMaiorPagina));
    auto* layout = new QVBoxLayout(pagina);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(rolagem);
}

}  // namespace

TUICadastroEscolas::TUICadastroEscolas(TLGEscolas& logica, TEscola& escola, EnAcao::Valores acao, QWidget* pai)
    : TUICadastro(acao, QStringLiteral("salvar a escola"), pai,
                  Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_ui(std::make_unique<Ui::TUICadastroEscolas>()), m_logica(logica), m_escola(escola)
{
    m_ui->setupUi(this);
    for (int i = 0; i < m_ui->PgcEscolas->count(); ++i)
        RolarPagina(m_ui->PgcEscolas->widget(i));
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // The logic has undone a failed save: the user corrects and tries again.
    SetFecharAoFalhar(false);

    m_estado.CodigoUf = escola.CodigoUf();
    m_estado.CodigoMunicipio = escola.CodigoMunicipio();
    m_estado.CodigoDistrito = escola.CodigoDistrito();
    m_estado.CodigoOrgaoRegional = escola.CodigoOrgaoRegional();
    m_estado.DependenciaAdministrativa = escola.CodigoDepAdministrativa();
    m_estado.Situacao = escola.Situacao();
    m_estado.Localizacao = escola.Localizacao();
    m_estado.LocalizacaoDiferenciada = escola.LocalizacaoDiferenciada();
    m_estado.CredencialPublica = escola.CredencialPublica();
    m_estado.CategoriaPrivada = escola.CategoriaPrivada();
    m_estado.ConvenioPublico = escola.ConvenioPublico();
    m_estado.AcessoCargoGestor = escola.AcessoCargoGestor();
    m_estado.OcupacaoPredio = escola.OcupacaoPredio();
    m_estado.PredioCompartilhado = escola.PredioCompartilhado();
    m_estado.AguaPotavel = escola.AguaPotavel();
    m_estado.BandaLarga = escola.BandaLarga();
    m_estado.Alimentacao = escola.Alimentacao();
    m_estado.ExameIngressoAlunos = escola.ExameIngressoAlunos();
    m_estado.PossuiSite = escola.PossuiSite();
    m_estado.EspacoComunidade = escola.EspacoComunidade();
    m_estado.EspacoAlunos = escola.EspacoAlunos();
    m_estado.ProjetoPedagogico = escola.ProjetoPedagogico();
    m_estado.UnidadeOfertante = escola.UnidadeOfertanteEs();
    m_estado.EscolaIndigena = escola.EscolaIndigena();

    PrepararControles();
    CriarListas();
    ConectarPaginas();
}

TUICadastroEscolas::~TUICadastroEscolas() = default;

void TUICadastroEscolas::PrepararControles()
{
    auto& ui = *m_ui;
    // Masked fields keep their stored form ("     -   ").
    ControlUtils::DefinirMascara(ui.MskCEP, Mascaras::Cep());
    ControlUtils::DefinirMascara(ui.MskTelefone, Mascaras::Telefone());
    ControlUtils::DefinirMascara(ui.MskOutroTelefone, Mascaras::Telefone());
    ControlUtils::DefinirMascara(ui.MskDataCriacaoEscola, Mascaras::Data());
    ControlUtils::DefinirMascara(ui.MskDataAprovacaoEscola, Mascaras::Data());
    for (QLineEdit* cnpj : {ui.MskCNPJ, ui.MskCNPJEscolaPrivada, ui.MskCNPJMantenedoraPrivada})
        ControlUtils::DefinirMascara(cnpj, Mascaras::Cnpj());
    ControlUtils::DefinirMascara(ui.MskCPFDiretor, Mascaras::Cpf());

    // Typed letters in capitals, no apostrophe (the posts' combos too).
    for (QLineEdit* edit : findChildren<QLineEdit*>()) {
        if (!edit->inputMask().isEmpty() || edit->isReadOnly())
            continue;
        connect(edit, &QLineEdit::textEdited, edit, [edit] { ControlUtils::MaiusculasSemApostrofo(edit); });
    }
    for (QComboBox* cargo : {ui.CboCargoI, ui.CboCargoII})
        cargo->lineEdit()->setMaxLength(60);
    // Digits only; coordinates also take "-" and ".".
    const auto digitos = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), this);
    for (QLineEdit* edit :
         {ui.EdtCodigoINEP, ui.EdtCodigoEscola1, ui.EdtCodigoEscola2, ui.EdtCodigoEscola3, ui.EdtCodigoEscola4,
          ui.EdtCodigoEscola5, ui.EdtCodigoEscola6, ui.EdtSalasDentro, ui.EdtSalasFora, ui.EdtSalasClimatizadas,
          ui.EdtSalasAcessibilidade, ui.EdtComputadoresDesktop, ui.EdtComputadoresPortateis,
          ui.EdtComputadoresTablets, ui.EdtCodigoEscolaSede, ui.EdtCodigoIES})
        edit->setValidator(digitos);
    const auto coordenada = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[-.0-9]*")), this);
    ui.EdtLatitude->setValidator(coordenada);
    ui.EdtLongitude->setValidator(coordenada);

    // Checks made on leaving a field, and the observations' keys.
    for (QWidget* campo : std::initializer_list<QWidget*>{
             ui.MskCEP, ui.EdtEmail, ui.MskDataCriacaoEscola, ui.MskDataAprovacaoEscola, ui.MemObservacao,
             ui.EdtCodigoINEP, ui.EdtLatitude, ui.EdtLongitude, ui.MskCNPJ, ui.MskCNPJEscolaPrivada,
             ui.MskCNPJMantenedoraPrivada, ui.CboOrgaoRegional})
        campo->installEventFilter(this);

    m_combos = {
        {ui.CboSituacao, EnSituacaoEscola::Lista(), ValorDe(EnSituacaoEscola::StrToSituacaoEscola),
         TextoDe(EnSituacaoEscola::ToStr), &m_estado.Situacao, {}},
        {ui.CboDepAdministrativa, EnDependenciaAdministrativa::Lista(),
         ValorDe(EnDependenciaAdministrativa::StrToDependenciaAdministrativa),
         TextoDe(EnDependenciaAdministrativa::ToStr), &m_estado.DependenciaAdministrativa,
         [this] {
             RegraOrgaosPublicos();
             RegraEscolaPrivada();
         }},
        {ui.CboCredencialPublica, EnCredencialPublica::Lista(), ValorDe(EnCredencialPublica::StrToCredencialPublica),
         TextoDe(EnCredencialPublica::ToStr), &m_estado.CredencialPublica, {}},
        {ui.CboLocalizacao, EnLocalizacao::Lista(), ValorDe(EnLocalizacao::StrToLocalizacao),
         TextoDe(EnLocalizacao::ToStr), &m_estado.Localizacao, {}},
        {ui.CboLocalizacaoDiferenciada, EnLocalizacaoDiferenciadaEscola::Lista(),
         ValorDe(EnLocalizacaoDiferenciadaEscola::StrToLocalizacaoDiferenciadaEscola),
         TextoDe(EnLocalizacaoDiferenciadaEscola::ToStr), &m_estado.LocalizacaoDiferenciada, {}},
        {ui.CboCategoria, EnCategoriaPrivada::Lista(), ValorDe(EnCategoriaPrivada::StrToCategoriaPrivada),
         TextoDe(EnCategoriaPrivada::ToStr), &m_estado.CategoriaPrivada, {}},
        {ui.CboConvenioPublico, EnConvenioPoderPublico::Lista(),
         ValorDe(EnConvenioPoderPublico::StrToConvenioPoderPublico), TextoDe(EnConvenioPoderPublico::ToStr),
         &m_estado.ConvenioPublico, {}},
        {ui.CboAcessoCargoGestor, EnAcessoCargoGestor::Lista(), ValorDe(EnAcessoCargoGestor::StrToAcessoCargoGestor),
         TextoDe(EnAcessoCargoGestor::ToStr), &m_estado.AcessoCargoGestor, [this] { RegraAcessoCargo(); }},
        {ui.CboOcupacaoPredio, EnOcupacaoPredioEscola::Lista(),
         ValorDe(EnOcupacaoPredioEscola::StrToOcupacaoPredioEscola), TextoDe(EnOcupacaoPredioEscola::ToStr),
         &m_estado.OcupacaoPredio, {}},
        {ui.CboPredioCompartilhado, EnPredioCompartilhado::Lista(),
         ValorDe(EnPredioCompartilhado::StrToPredioCompartilhado), TextoDe(EnPredioCompartilhado::ToStr),
         &m_estado.PredioCompartilhado, [this] { RegraEscolasCompartilhadas(); }},
        {ui.CboBandaLarga, EnInternetBandaLarga::Lista(), ValorDe(EnInternetBandaLarga::StrToInternetBandaLarga),
         TextoDe(EnInternetBandaLarga::ToStr), &m_estado.BandaLarga, {}},
    };
    for (const TComboCodigo& c : m_combos)
        Conectar(c.Combo, &QComboBox::activated, QStringLiteral("alterar a escola"), [this, &c] {
            *c.Campo = c.Valor(c.Combo->currentText());
            if (c.Regra)
                c.Regra();
        });

    m_simNao = {
        {ui.RbtAguaPotavelSim, ui.RbtAguaPotavelNao, &m_estado.AguaPotavel, {}},
        {ui.RbtExameIngressoAlunosSim, ui.RbtExameIngressoAlunosNao, &m_estado.ExameIngressoAlunos,
         [this] { RegraCotas(); }},
        {ui.RbtPossuiSiteSim, ui.RbtPossuiSiteNao, &m_estado.PossuiSite, {}},
        {ui.RbtEspacoAlunosSim, ui.RbtEspacoAlunosNao, &m_estado.EspacoAlunos, {}},
        {ui.RbtEspacoComunidadeSim, ui.RbtEspacoComunidadeNao, &m_estado.EspacoComunidade, {}},
        {ui.RbtOfereceAlimentacao, ui.RbtNaoOfereceAlimentacao, &m_estado.Alimentacao, {}},
        {ui.RbtEscolaIndigenaSim, ui.RbtEscolaIndigenaNao, &m_estado.EscolaIndigena, [this] { RegraLinguas(); }},
    };
    // Checking a button (by the user or by the filling) sets its answer.
    for (const TSimNao& r : m_simNao)
        for (QRadioButton* botao : {r.Sim, r.Nao})
            Conectar(botao, &QRadioButton::toggled, QStringLiteral("alterar a escola"), [this, &r, botao] {
                if (!botao->isChecked())
                    return;
                *r.Campo = botao == r.Sim;
                if (r.Regra)
                    r.Regra();
            });
    const std::pair<QRadioButton*, int> projetos[] = {{ui.RbtPossuiProjetoPedagogicoSim, EnProjetoPedagogico::ProjetoSim},
                                                      {ui.RbtPossuiProjetoPedagogicoNao, EnProjetoPedagogico::ProjetoNao},
                                                      {ui.RbtPossuiProjetoPedagogicoEscolaNao, EnProjetoPedagogico::SemProjeto}};
    for (const auto& [botao, valor] : projetos)
        connect(botao, &QRadioButton::toggled, this, [this, botao, valor] {
            if (botao->isChecked())
                m_estado.ProjetoPedagogico = valor;
        });
    const std::pair<QRadioButton*, int> unidades[] = {{ui.RbtNaoOfertante, EnUnidadeOfertanteES::SemVinculo},
                                                      {ui.RbtEducacaoBasica, EnUnidadeOfertanteES::VinculoEducacaoBasica},
                                                      {ui.RbtEnsinoSuperior, EnUnidadeOfertanteES::VinculoEducacaoSuperior}};
    for (const auto& [botao, valor] : unidades)
        Conectar(botao, &QRadioButton::toggled, QStringLiteral("alterar a escola"), [this, botao, valor] {
            if (!botao->isChecked())
                return;
            m_estado.UnidadeOfertante = valor;
            RegraUnidadeVinculada();
        });

    // The state, municipality, district and regional body.
    Conectar(ui.CboUF, &QComboBox::activated, QStringLiteral("alterar a UF"), &TUICadastroEscolas::CboUFChange);
    Conectar(ui.CboMunicipio, &QComboBox::activated, QStringLiteral("alterar o município"),
             &TUICadastroEscolas::CboMunicipioChange);
    Conectar(ui.CboDistrito, &QComboBox::activated, QStringLiteral("alterar o distrito"),
             &TUICadastroEscolas::CboDistritoChange);
    Conectar(ui.CboOrgaoRegional, &QComboBox::activated, QStringLiteral("alterar o órgão regional"), [this] {
        const QString nome = m_ui->CboOrgaoRegional->currentText();
        m_estado.CodigoOrgaoRegional = nome.isEmpty() ? QString() : m_logica.CodigoOrgaoRegional(nome, m_estado.CodigoUf);
    });
    for (int n = 0; n < 3; ++n) {
        QComboBox* combo = findChild<QComboBox*>(QStringLiteral("CboLinguaIndigena%1").arg(n + 1));
        Conectar(combo, &QComboBox::activated, QStringLiteral("alterar a língua indígena"),
                 [this, n] { CboLinguaIndigenaChange(n); });
    }

    // The buttons.
    const struct {
        QAbstractButton* Botao;
        const char* Operacao;
        void (TUICadastroEscolas::*Slot)();
    } botoes[] = {
        {ui.BtnIncluirCursoEscola, "incluir o vínculo do curso", &TUICadastroEscolas::BtnIncluirCursoEscolaClick},
        {ui.BtnAlterarCursoEscola, "alterar o vínculo do curso", &TUICadastroEscolas::BtnAlterarCursoEscolaClick},
        {ui.BtnExcluirCursoEscola, "excluir o vínculo do curso", &TUICadastroEscolas::BtnExcluirCursoEscolaClick},
        {ui.BtnLocalizarServidor, "localizar o servidor", &TUICadastroEscolas::BtnLocalizarServidorClick},
        {ui.BtnAlterarEquipamento, "alterar o equipamento", &TUICadastroEscolas::BtnAlterarEquipamentoClick},
    };
    for (const auto& b : botoes)
        Conectar(b.Botao, &QAbstractButton::clicked, QString::fromUtf8(b.Operacao), b.Slot);
    connect(ui.LstCurso, &QTreeWidget::itemDoubleClicked, ui.BtnAlterarCursoEscola, &QToolButton::click);
    connect(ui.LstQtdeEquipamento, &QTreeWidget::itemDoubleClicked, ui.BtnAlterarEquipamento, &QToolButton::click);
}

void TUICadastroEscolas::CriarListas()
{
    using TItens = TListaCensoEscola::TItens;
    auto& ui = *m_ui;
    TEscola& e = m_escola;
    const auto itens = [](const auto* lista) {
        return [lista] {
            TItens itens;
            for (int i = 0; lista && i < lista->Quantidade(); ++i)
                itens.push_back(lista->Item(i));
            return itens;
        };
    };
    const auto equipamentos = [&e](bool comQuantidade) {
        return [&e, comQuantidade] {
            TItens itens;
            for (int i = 0; i < e.Equipamentos()->Quantidade(); ++i)
                if (e.Equipamentos()->Item(i)->PossuiQuantidade() == comQuantidade)
                    itens.push_back(e.Equipamentos()->Item(i));
            return itens;
        };
    };
    const auto grupo = [this](const QString& nome) { return [this, nome] { return Abastecimentos(nome); }; };

    // One description per list: the list, the school's items it shows, the
    // exclusive item, whether a new school starts with it, the page rule.
    const struct {
        TListaCensoEscola** Destino;
        TListaCensoEscola::TDescricao Descricao;
    } listas[] = {
        {&m_orgaosPublicos, {ui.LstOrgaoPublico, itens(e.OrgaosPublicos())}},
        {&m_mantenedoras, {ui.LstMantenedoraPrivada, itens(e.MantenedorasPrivadas())}},
        {&m_locais,
         {ui.LstLocal, itens(e.LocaisFuncionamento()),
          EnLocalFuncionamentoEscola::ToStr(EnLocalFuncionamentoEscola::OutroLocal), true, false,
          [this] { RegraPredioEscolar(); }}},
        {&m_agua, {ui.LstAgua, grupo(EnAbastecimentoEscola::GrupoAgua()), QStringLiteral("NÃO HÁ ABASTECIMENTO DE ÁGUA"), true}},
        {&m_energia, {ui.LstEnergia, grupo(EnAbastecimentoEscola::GrupoEnergia()), QStringLiteral("NÃO HÁ ENERGIA ELÉTRICA"), true}},
        {&m_esgoto,
         {ui.LstEsgoto, grupo(EnAbastecimentoEscola::GrupoEsgoto()), QStringLiteral("NÃO HÁ ESGOTAMENTO SANITÁRIO"), true}},
        {&m_destinacaoLixo, {ui.LstDestinacaoLixo, grupo(EnAbastecimentoEscola::GrupoDestinacaoLixo())}},
        {&m_tratamentoLixo,
         {ui.LstTratamentoLixo, grupo(EnAbastecimentoEscola::GrupoTratamentoLixo()), QStringLiteral("NÃO FAZ TRATAMENTO"), true}},
        {&m_dependencias,
         {ui.LstDependencia, itens(e.DependenciasFisicas()), QStringLiteral("NENHUMA DAS DEPENDÊNCIAS RELACIONADAS"), true}},
        {&m_acessibilidades,
         {ui.LstAcessibilidade, itens(e.Acessibilidades()),
          QStringLiteral("NENHUM DOS RECURSOS DE ACESSIBILIDADE LISTADOS"), true}},
        {&m_equipamentos,
         {ui.LstEquipamento, equipamentos(false), {}, false, true, [this] { RegraComputadores(); }}},
        {&m_qtdeEquipamentos,
         {ui.LstQtdeEquipamento, equipamentos(true), {}, false, true, {},
          [](const TItemVinculoEscola& i) { return QStringList{i.Nome(), QString::number(i.Quantidade())}; }}},
        {&m_internet,
         {ui.LstInternet, itens(e.AcessosInternet()), QStringLiteral("NÃO POSSUI ACESSO À INTERNET"), true, false,
          [this] { RegrasInternet(); }}},
        {&m_equipamentosInternet, {ui.LstEquipamentoInternet, itens(e.EquipamentosInternet())}},
        {&m_redesLocais,
         {ui.LstRedeLocal, itens(e.RedesLocais()), QStringLiteral("NÃO HÁ REDE LOCAL INTERLIGANDO COMPUTADORES")}},
        {&m_etapas,
         {ui.LstEtapa, itens(e.Etapas()), {}, false, true, {},
          [](const TItemVinculoEscola& i) {
              const auto& etapa = static_cast<const TEtapaEscola&>(i);
              return QStringList{etapa.NomeModalidade(), etapa.NomeEnsino(), etapa.NomeEtapa()};
          }}},
        {&m_formasEnsino, {ui.LstFormaEnsino, itens(e.FormasEnsino())}},
        {&m_materiais, {ui.LstMaterialCultural, itens(e.MateriaisCulturais())}},
        {&m_linguas, {ui.LstLinguaEnsino, itens(e.LinguasEnsino()), {}, false, false, [this] { RegraLinguas(); }}},
        {&m_cotas,
         {ui.LstReservaCota, itens(e.ReservasCotas()),
          QStringLiteral("SEM RESERVAS DE VAGAS PARA SISTEMA DE COTAS (AMPLA CONCORRÊNCIA)"), true}},
        {&m_colegiados,
         {ui.LstOrgaoColegiado, itens(e.OrgaosColegiados()), QStringLiteral("NÃO HÁ ÓRGÃOS COLEGIADOS EM FUNCIONAMENTO"),
          true}},
    };
    for (const auto& l : listas) {
        *l.Destino = new TListaCensoEscola(l.Descricao, Visualizacao(), this);  // owned by the dialog
        m_listas.push_back(*l.Destino);
    }
}

std::vector<TItemVinculoEscola*> TUICadastroEscolas::Abastecimentos(const QString& grupo) const
{
    std::vector<TItemVinculoEscola*> itens;
    const TListaAbastecimentosEscola* lista = m_escola.Abastecimentos();
    for (int i = 0; lista && i < lista->Quantidade(); ++i)
        if (lista->Item(i)->Tipo() == grupo)
            itens.push_back(lista->Item(i));
    return itens;
}

void TUICadastroEscolas::Inicializar()
{
    for (const TComboCodigo& c : m_combos) {
        c.Combo->clear();
        c.Combo->addItems(c.Textos);
    }
    for (QComboBox* cargo : {m_ui->CboCargoI, m_ui->CboCargoII}) {
        cargo->clear();
        cargo->addItems(m_logica.ListarCargosDirigentes());
    }
    const QStringList linguas = m_logica.ListarLinguasIndigenas();
    for (QComboBox* lingua : {m_ui->CboLinguaIndigena1, m_ui->CboLinguaIndigena2, m_ui->CboLinguaIndigena3}) {
        lingua->clear();
        lingua->addItems(linguas);
    }
    m_ui->CboUF->clear();
    m_ui->CboUF->addItem(QString());
    if (TLGConfiguracoes* configuracoes = TLGConfiguracoes::Instancia())
        m_ui->CboUF->addItems(configuracoes->ListarUFs());
}

void TUICadastroEscolas::EntidadeParaControles()
{
    if (Inclusao()) {
        // A new school starts in the establishment's state and municipality.
        if (const TLGConfiguracoes* configuracoes = TLGConfiguracoes::Instancia()) {
            m_estado.CodigoUf = configuracoes->CodigoUFEmitente();
            m_estado.CodigoMunicipio = configuracoes->CodigoMunicipioEmitente();
        }
    }
    PreencherListas();
    if (!Inclusao())
        CarregarEscola();
    AplicarRegras();
    PrepararModo();
}

void TUICadastroEscolas::PreencherListas()
{
    MostrarCursos();
    for (TListaCensoEscola* lista : m_listas)
        if (lista != m_linguas)
            lista->Preencher(Inclusao());
    CarregarConselhos();
    m_gestor = GestorEscola::Recuperar(m_escola.CodigoGestor());
    MostrarGestor();
    CarregarCompartilhadas();
    // The indigenous languages belong to the "LÍNGUA INDÍGENA" entry.
    if (const TLinguaEnsinoEscola* indigena = m_escola.LinguasEnsino()->LinguaIndigena()) {
        const QString nomes[] = {indigena->NomeLinguaIndigena1(), indigena->NomeLinguaIndigena2(),
                                 indigena->NomeLinguaIndigena3()};
        m_estado.LinguasIndigenas = {indigena->CodigoLinguaIndigena1(), indigena->CodigoLinguaIndigena2(),
                                     indigena->CodigoLinguaIndigena3()};
        SelecionarTexto(m_ui->CboLinguaIndigena1, nomes[0]);
        SelecionarTexto(m_ui->CboLinguaIndigena2, nomes[1]);
        SelecionarTexto(m_ui->CboLinguaIndigena3, nomes[2]);
    }
    m_linguas->Preencher(Inclusao());
}

void TUICadastroEscolas::CarregarEscola()
{
    auto& ui = *m_ui;
    const TEscola& e = m_escola;
    const struct {
        QLineEdit* Edit;
        QString Valor;
    } textos[] = {
        {ui.EdtNome, e.Nome()},
        {ui.EdtEndereco, e.Endereco()},
        {ui.EdtNumero, e.Numero()},
        {ui.EdtComplemento, e.Complemento()},
        {ui.EdtBairro, e.Bairro()},
        {ui.EdtEmail, e.Email()},
        {ui.EdtAtoCriacaoEscola, e.AtoCriacaoEscola()},
        {ui.EdtAtoAprovacaoEscola, e.AtoAprovacaoEscola()},
        {ui.EdtOrgaoPublicador, e.OrgaoPublicador()},
        {ui.EdtEntidadeMantenedora, e.EntidadeMantenedora()},
        {ui.EdtResponsavelI, e.ResponsavelI()},
        {ui.EdtAutorizacaoI, e.AutorizacaoI()},
        {ui.EdtResponsavelII, e.ResponsavelII()},
        {ui.EdtAutorizacaoII, e.AutorizacaoII()},
        {ui.EdtCodigoINEP, e.CodigoEscolaInep() > 0 ? QString::number(e.CodigoEscolaInep()) : QString()},
        {ui.EdtLatitude, e.Latitude()},
        {ui.EdtLongitude, e.Longitude()},
        {ui.EdtDescricaoAcessoCargo, e.DescricaoAcessoCargo()},
    };
    for (const auto& t : textos)
        t.Edit->setText(t.Valor);
    ControlUtils::MostrarMascarado(ui.MskCEP, Mascaras::Cep(), e.Cep());
    ControlUtils::MostrarMascarado(ui.MskTelefone, Mascaras::Telefone(), e.Telefone());
    ControlUtils::MostrarMascarado(ui.MskOutroTelefone, Mascaras::Telefone(), e.OutroTelefone());
    ControlUtils::MostrarMascarado(ui.MskCNPJ, Mascaras::Cnpj(), e.CNPJ());
    ControlUtils::MostrarMascarado(ui.MskCNPJEscolaPrivada, Mascaras::Cnpj(), e.CnpjEscolaPrivada());
    ControlUtils::MostrarMascarado(ui.MskCNPJMantenedoraPrivada, Mascaras::Cnpj(), e.CnpjMantenedoraPrivada());
    ControlUtils::MostrarMascarado(ui.MskDataCriacaoEscola, Mascaras::Data(), e.DataCriacaoEscola().Formatar());
    ControlUtils::MostrarMascarado(ui.MskDataAprovacaoEscola, Mascaras::Data(), e.DataAprovacaoEscola().Formatar());
    SelecionarTexto(ui.CboCargoI, e.CargoI());
    ui.CboCargoI->setEditText(e.CargoI());
    SelecionarTexto(ui.CboCargoII, e.CargoII());
    ui.CboCargoII->setEditText(e.CargoII());
    ui.MemObservacao->setPlainText(e.Observacao());
    CarregarLocalidade();
    for (const TComboCodigo& c : m_combos)
        SelecionarTexto(c.Combo, c.Texto(*c.Campo));
    MostrarNumero(ui.EdtSalasDentro, e.SalasDentro(), -1);
    MostrarNumero(ui.EdtSalasFora, e.SalasFora(), -1);
    MostrarNumero(ui.EdtSalasClimatizadas, e.SalasClimatizadas(), -1);
    MostrarNumero(ui.EdtSalasAcessibilidade, e.SalasAcessibilidade(), -1);
    MostrarNumero(ui.EdtComputadoresDesktop, e.ComputadoresDesktop(), -1);
    MostrarNumero(ui.EdtComputadoresPortateis, e.ComputadoresPortateis(), -1);
    MostrarNumero(ui.EdtComputadoresTablets, e.ComputadoresTablets(), -1);
    // Checking a button runs its handler, so the rules follow.
    for (const TSimNao& r : m_simNao)
        (*r.Campo ? r.Sim : r.Nao)->setChecked(true);
    switch (m_estado.ProjetoPedagogico) {
    case EnProjetoPedagogico::ProjetoSim: ui.RbtPossuiProjetoPedagogicoSim->setChecked(true); break;
    case EnProjetoPedagogico::ProjetoNao: ui.RbtPossuiProjetoPedagogicoNao->setChecked(true); break;
    case EnProjetoPedagogico::SemProjeto: ui.RbtPossuiProjetoPedagogicoEscolaNao->setChecked(true); break;
    default: break;
    }
    const int unidade = m_estado.UnidadeOfertante;
    (unidade == EnUnidadeOfertanteES::VinculoEducacaoBasica     ? ui.RbtEducacaoBasica
     : unidade == EnUnidadeOfertanteES::VinculoEducacaoSuperior ? ui.RbtEnsinoSuperior
                                                                : ui.RbtNaoOfertante)
        ->setChecked(true);
    // The codes after the button's rule; the rules run again and empty the
    // one its button does not take.
    ui.EdtCodigoEscolaSede->setText(e.CodigoEscolaSede() > 0 ? QString::number(e.CodigoEscolaSede()) : QString());
    ui.EdtCodigoIES->setText(e.CodigoIes());
}

void TUICadastroEscolas::AplicarRegras()
{
    RegraOrgaosPublicos();
    RegraEscolaPrivada();
    RegraAcessoCargo();
    RegraPredioEscolar();
    RegraEscolasCompartilhadas();
    RegraComputadores();
    RegrasInternet();
    RegraLinguas();
    RegraCotas();
    RegraUnidadeVinculada();
}

void TUICadastroEscolas::PrepararModo()
{
    auto& ui = *m_ui;
    const bool alteracao = Acao() == EnAcao::Alteracao;
    for (QWidget* botao : {ui.BtnIncluirCursoEscola, ui.BtnAlterarCursoEscola, ui.BtnExcluirCursoEscola})
        botao->setEnabled(alteracao);
    if (!Inclusao()) {
        ui.PgcEscolas->setCurrentWidget(ui.TabDadosGerais);
        ui.PgcDadosGerais->setCurrentWidget(ui.TabCursos);
        ui.EdtNome->setFocus();
        return;
    }
    ui.PgcEscolas->setCurrentIndex(0);
    ui.PgcDadosGerais->setCurrentIndex(0);
    ui.EdtNome->setText(m_escola.Nome());
    CarregarLocalidade();
    if (const TLGConfiguracoes* configuracoes = TLGConfiguracoes::Instancia())
        ControlUtils::MostrarMascarado(ui.MskCEP, Mascaras::Cep(), configuracoes->CEPEmitente());
    for (QRadioButton* nao : {ui.RbtAguaPotavelNao, ui.RbtExameIngressoAlunosNao, ui.RbtPossuiSiteNao,
                              ui.RbtEspacoComunidadeNao, ui.RbtEspacoAlunosNao, ui.RbtPossuiProjetoPedagogicoNao,
                              ui.RbtNaoOfereceAlimentacao, ui.RbtEscolaIndigenaNao, ui.RbtNaoOfertante})
        nao->setChecked(true);
    ui.EdtNome->setFocus();
}

// ----- save -----

void TUICadastroEscolas::ControlesParaEntidade()
{
    AtualizarEscola();
}

void TUICadastroEscolas::AtualizarEscola()
{
    auto& ui = *m_ui;
    TEscola& e = m_escola;
    const struct {
        const QLineEdit* Edit;
        void (TEscola::*Gravar)(const QString&);
    } textos[] = {
        {ui.EdtNome, &TEscola::SetNome},
        {ui.EdtEndereco, &TEscola::SetEndereco},
        {ui.EdtNumero, &TEscola::SetNumero},
        {ui.EdtComplemento, &TEscola::SetComplemento},
        {ui.EdtBairro, &TEscola::SetBairro},
        {ui.EdtEmail, &TEscola::SetEmail},
        {ui.EdtAtoCriacaoEscola, &TEscola::SetAtoCriacaoEscola},
        {ui.EdtAtoAprovacaoEscola, &TEscola::SetAtoAprovacaoEscola},
        {ui.EdtOrgaoPublicador, &TEscola::SetOrgaoPublicador},
        {ui.EdtEntidadeMantenedora, &TEscola::SetEntidadeMantenedora},
        {ui.EdtAutorizacaoI, &TEscola::SetAutorizacaoI},
        {ui.EdtAutorizacaoII, &TEscola::SetAutorizacaoII},
        {ui.EdtLatitude, &TEscola::SetLatitude},
        {ui.EdtLongitude, &TEscola::SetLongitude},
        {ui.EdtDescricaoAcessoCargo, &TEscola::SetDescricaoAcessoCargo},
        {ui.EdtCodigoIES, &TEscola::SetCodigoIes},
    };
    for (const auto& t : textos)
        (e.*t.Gravar)(Aparado(t.Edit));
    e.SetResponsavelI(ControlUtils::RemoverEspacosDuplicados(Aparado(ui.EdtResponsavelI)));
    e.SetResponsavelII(ControlUtils::RemoverEspacosDuplicados(Aparado(ui.EdtResponsavelII)));
    e.SetCargoI(ui.CboCargoI->currentText().trimmed());
    e.SetCargoII(ui.CboCargoII->currentText().trimmed());
    e.SetObservacao(ui.MemObservacao->toPlainText().trimmed());
    e.SetCep(ControlUtils::TextoMascarado(ui.MskCEP, Mascaras::Cep()));
    e.SetTelefone(ControlUtils::TextoMascarado(ui.MskTelefone, Mascaras::Telefone()));
    e.SetOutroTelefone(ControlUtils::TextoMascarado(ui.MskOutroTelefone, Mascaras::Telefone()));
    e.SetCNPJ(ControlUtils::TextoMascarado(ui.MskCNPJ, Mascaras::Cnpj()));
    e.SetCnpjEscolaPrivada(ControlUtils::TextoMascarado(ui.MskCNPJEscolaPrivada, Mascaras::Cnpj()));
    e.SetCnpjMantenedoraPrivada(ControlUtils::TextoMascarado(ui.MskCNPJMantenedoraPrivada, Mascaras::Cnpj()));
    const auto data = [](const QLineEdit* edit) {
        const QString texto = ControlUtils::TextoMascarado(edit, Mascaras::Data());
        return Mascaras::Data().EstaVazio(texto)
                   ? TData()
                   : TData::DeQDate(QDate::fromString(texto, QStringLiteral("dd/MM/yyyy")));
    };
    e.SetDataCriacaoEscola(data(ui.MskDataCriacaoEscola));
    e.SetDataAprovacaoEscola(data(ui.MskDataAprovacaoEscola));
    e.SetUF(ui.CboUF->currentText().trimmed());
    e.SetCodigoUf(m_estado.CodigoUf);
    e.SetMunicipio(ui.CboMunicipio->currentText().trimmed());
    e.SetCodigoMunicipio(m_estado.CodigoMunicipio);
    e.SetDistrito(ui.CboDistrito->currentText().trimmed());
    e.SetCodigoDistrito(m_estado.CodigoDistrito);
    e.SetCodigoOrgaoRegional(m_estado.CodigoOrgaoRegional);
    e.SetCodigoEscolaInep(Numero(ui.EdtCodigoINEP, 0));
    e.SetSituacao(EnSituacaoEscola::Valores(m_estado.Situacao));
    e.SetCodigoDepAdministrativa(EnDependenciaAdministrativa::Valores(m_estado.DependenciaAdministrativa));
    e.SetCredencialPublica(EnCredencialPublica::Valores(m_estado.CredencialPublica));
    e.SetLocalizacao(EnLocalizacao::Valores(m_estado.Localizacao));
    e.SetLocalizacaoDiferenciada(EnLocalizacaoDiferenciadaEscola::Valores(m_estado.LocalizacaoDiferenciada));
    e.SetCategoriaPrivada(EnCategoriaPrivada::Valores(m_estado.CategoriaPrivada));
    e.SetConvenioPublico(EnConvenioPoderPublico::Valores(m_estado.ConvenioPublico));
    e.SetCodigoGestor(m_gestor ? m_gestor->Codigo() : 0);
    e.SetAcessoCargoGestor(EnAcessoCargoGestor::Valores(m_estado.AcessoCargoGestor));
    e.SetOcupacaoPredio(EnOcupacaoPredioEscola::Valores(m_estado.OcupacaoPredio));
    e.SetPredioCompartilhado(EnPredioCompartilhado::Valores(m_estado.PredioCompartilhado));
    e.SetAguaPotavel(m_estado.AguaPotavel);
    e.SetSalasDentro(Numero(ui.EdtSalasDentro, -1));
    e.SetSalasFora(Numero(ui.EdtSalasFora, -1));
    e.SetSalasClimatizadas(Numero(ui.EdtSalasClimatizadas, -1));
    e.SetSalasAcessibilidade(Numero(ui.EdtSalasAcessibilidade, -1));
    e.SetComputadoresDesktop(Numero(ui.EdtComputadoresDesktop, -1));
    e.SetComputadoresPortateis(Numero(ui.EdtComputadoresPortateis, -1));
    e.SetComputadoresTablets(Numero(ui.EdtComputadoresTablets, -1));
    e.SetBandaLarga(EnInternetBandaLarga::Valores(m_estado.BandaLarga));
    e.SetAlimentacao(m_estado.Alimentacao);
    e.SetExameIngressoAlunos(m_estado.ExameIngressoAlunos);
    e.SetPossuiSite(m_estado.PossuiSite);
    e.SetEspacoComunidade(m_estado.EspacoComunidade);
    e.SetEspacoAlunos(m_estado.EspacoAlunos);
    e.SetProjetoPedagogico(EnProjetoPedagogico::Valores(m_estado.ProjetoPedagogico));
    e.SetEscolaIndigena(m_estado.EscolaIndigena);
    e.SetUnidadeOfertanteEs(EnUnidadeOfertanteES::Valores(m_estado.UnidadeOfertante));
    e.SetCodigoEscolaSede(Numero(ui.EdtCodigoEscolaSede, 0));

    // The lists, in the order the school saves them.
    m_orgaosPublicos->Aplicar();
    AplicarConselhos();
    m_mantenedoras->Aplicar();
    m_locais->Aplicar();
    AplicarCompartilhadas();
    for (TListaCensoEscola* lista : {m_agua, m_energia, m_esgoto, m_destinacaoLixo, m_tratamentoLixo, m_dependencias,
                                     m_acessibilidades, m_equipamentos, m_qtdeEquipamentos, m_internet,
                                     m_equipamentosInternet, m_redesLocais, m_materiais, m_etapas, m_formasEnsino})
        lista->Aplicar();
    AplicarLinguas();
    m_cotas->Aplicar();
    m_colegiados->Aplicar();
}

bool TUICadastroEscolas::Persistir()
{
    return m_logica.PersistirEscola(Acao(), m_escola);
}

QString TUICadastroEscolas::UltimoErro() const
{
    return m_logica.UltimoErro();
}

// ----- keys and pages -----

void TUICadastroEscolas::keyPressEvent(QKeyEvent* evento)
{
    auto& ui = *m_ui;
    const bool ctrl = evento->modifiers() == Qt::ControlModifier;
    QAbstractButton* botao = nullptr;
    if (ui.PgcEscolas->currentWidget() == ui.TabDadosGerais && ui.PgcDadosGerais->currentWidget() == ui.TabCursos) {
        if (ctrl && evento->key() == Qt::Key_A)
            botao = ui.BtnAlterarCursoEscola;
        else if (ctrl && evento->key() == Qt::Key_I)
            botao = ui.BtnIncluirCursoEscola;
        else if (evento->key() == Qt::Key_Delete && (evento->modifiers() & ~Qt::ControlModifier) == Qt::NoModifier)
            botao = ui.BtnExcluirCursoEscola;
    } else if (ui.PgcEscolas->currentWidget() == ui.TabCensoEscolar &&
               ui.PgcCensoEscolar->currentWidget() == ui.TabEquipamentos && ctrl && evento->key() == Qt::Key_A) {
        botao = ui.BtnAlterarEquipamento;
    }
    if (!botao) {
        TUICadastro::keyPressEvent(evento);
        return;
    }
    // Each key acts only while its button is enabled.
    if (botao->isEnabled())
        botao->click();
}

void TUICadastroEscolas::ConectarPaginas()
{
    // A page the user brings forward opens on its first sub-page and
    // focuses its first field; a page opened by a failed check keeps the
    // sub-page and field the check chose.
    for (QTabWidget* abas : findChildren<QTabWidget*>())
        connect(abas, &QTabWidget::tabBarClicked, this, [this, abas](int indice) {
            if (indice < 0)
                return;
            abas->setCurrentIndex(indice);
            MostrarPagina(abas->widget(indice));
        });
}

void TUICadastroEscolas::MostrarPagina(QWidget* pagina)
{
    auto& ui = *m_ui;
    const struct {
        QWidget* Pagina;
        QTabWidget* Primeira;  // goes to its first page
        QWidget* Foco;
    } regras[] = {
        {ui.TabDadosGerais, nullptr, ui.PnlDadosGerais->isEnabled() ? ui.EdtNome : nullptr},
        {ui.TabResolucoes, nullptr, ui.EdtAtoCriacaoEscola},
        {ui.TabResponsaveis, nullptr, ui.EdtResponsavelI},
        {ui.TabInformacoesAdicionais, nullptr, ui.MemObservacao},
        {ui.TabCensoEscolar, ui.PgcCensoEscolar, ui.EdtCodigoINEP},
        {ui.TabEscolaPrivada, nullptr, ui.CboCategoria},
        {ui.TabAutenticacao, nullptr, ui.EdtGestor},
        {ui.TabInfraEstrutura, ui.PgcInfraEstrutura, ui.CboOcupacaoPredio},
        {ui.TabLocal, nullptr, ui.CboOcupacaoPredio},
        {ui.TabAbastecimento, ui.PgcAbastecimento, nullptr},
        {ui.TabAcessibilidade, nullptr, ui.EdtSalasDentro->isEnabled() ? ui.EdtSalasDentro : ui.EdtSalasFora},
        {ui.TabEquipamentos, nullptr, ui.EdtComputadoresDesktop},
        {ui.TabInternet, nullptr, ui.CboBandaLarga},
        {ui.TabDadosEducacionais, ui.PgcDadosEducacionais, nullptr},
        {ui.TabLinguaEnsino, nullptr, ui.CboLinguaIndigena1},
        {ui.TabUnidadeOfertante, nullptr,
         ui.EdtCodigoEscolaSede->isEnabled() ? ui.EdtCodigoEscolaSede : ui.EdtCodigoIES},
    };
    for (const auto& r : regras) {
        if (r.Pagina != pagina || !pagina->isEnabled())
            continue;
        if (r.Primeira)
            r.Primeira->setCurrentIndex(0);
        if (r.Foco && r.Foco->isEnabled())
            r.Foco->setFocus();
    }
}

bool TUICadastroEscolas::eventFilter(QObject* objeto, QEvent* evento)
{
    auto& ui = *m_ui;
    if (evento->type() == QEvent::FocusOut && !Visualizacao()) {
        const auto sair = [&](QObject* campo, auto acao) {
            if (objeto == campo)
                Proteger(QStringLiteral("verificar o campo"), acao);
        };
        sair(ui.MskCEP, [this] { MskCEPExit(); });
        sair(ui.EdtEmail, [this] { EdtEmailExit(); });
        sair(ui.MskDataCriacaoEscola,
             [this] { VerificarData(m_ui->MskDataCriacaoEscola, QStringLiteral("Data de criação")); });
        sair(ui.MskDataAprovacaoEscola,
             [this] { VerificarData(m_ui->MskDataAprovacaoEscola, QStringLiteral("Data de aprovação")); });
        sair(ui.MemObservacao, [this] { MemObservacaoExit(); });
        sair(ui.EdtCodigoINEP, [this] { EdtCodigoINEPExit(); });
        sair(ui.EdtLatitude, [this] { VerificarCoordenada(m_ui->EdtLatitude, true); });
        sair(ui.EdtLongitude, [this] { VerificarCoordenada(m_ui->EdtLongitude, false); });
        sair(ui.MskCNPJ, [this] {
            VerificarCnpj(m_ui->MskCNPJ, QStringLiteral("CNPJ"), QStringLiteral("CNPJ"),
                          QStringLiteral("por outra escola"), 3);
        });
        sair(ui.MskCNPJEscolaPrivada, [this] {
            VerificarCnpj(m_ui->MskCNPJEscolaPrivada, QStringLiteral("CNPJESCOLAPRIVADA"),
                          QStringLiteral("CNPJ da escola privada"), QStringLiteral("por outra escola privada"), 2);
        });
        sair(ui.MskCNPJMantenedoraPrivada, [this] {
            VerificarCnpj(m_ui->MskCNPJMantenedoraPrivada, QStringLiteral("CNPJMANTENEDORAPRIVADA"),
                          QStringLiteral("CNPJ da mantenedora principal da escola privada"),
                          QStringLiteral("por outra escola privada"), 3);
        });
    } else if (evento->type() == QEvent::KeyPress && objeto == ui.MemObservacao) {
        // Capitals as typed, no apostrophe; Enter breaks the line.
        const QString texto = static_cast<QKeyEvent*>(evento)->text();
        if (texto == QLatin1String("'"))
            return true;
        const bool imprimivel = texto.size() == 1 && texto.at(0).isPrint();
        if (imprimivel && ui.MemObservacao->toPlainText().size() >= kTamanhoObservacao)
            return true;
        const QString maiusculas = Texto::MaiusculaWin1252(texto);
        if (imprimivel && maiusculas != texto) {
            ui.MemObservacao->insertPlainText(maiusculas);
            return true;
        }
    } else if (evento->type() == QEvent::KeyPress && objeto == ui.CboOrgaoRegional &&
               static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Backspace) {
        ui.CboOrgaoRegional->setCurrentIndex(-1);
        m_estado.CodigoOrgaoRegional.clear();
        return true;
    }
    return TUICadastro::eventFilter(objeto, evento);
}

// ----- helpers -----

void TUICadastroEscolas::Destacar(QWidget* rotulo, bool obrigatorio)
{
    if (auto* grupo = qobject_cast<QGroupBox*>(rotulo)) {
        // Only the caption: a style sheet's font does not reach the children.
        grupo->setStyleSheet(obrigatorio ? QStringLiteral("QGroupBox { font-weight: bold; }") : QString());
        return;
    }
    QFont fonte = rotulo->font();
    fonte.setBold(obrigatorio);
    rotulo->setFont(fonte);
}

void TUICadastroEscolas::DesmarcarGrupo(std::initializer_list<QRadioButton*> botoes)
{
    // Exclusive buttons do not uncheck themselves: none checked is "not answered".
    for (QRadioButton* botao : botoes) {
        botao->setAutoExclusive(false);
        botao->setChecked(false);
        botao->setAutoExclusive(true);
    }
}

int TUICadastroEscolas::Numero(const QLineEdit* edit, int vazio)
{
    const QString texto = Aparado(edit);
    return texto.isEmpty() ? vazio : texto.toInt();
}

void TUICadastroEscolas::MostrarNumero(QLineEdit* edit, int valor, int vazio)
{
    edit->setText(valor == vazio ? QString() : QString::number(valor));
}

void TUICadastroEscolas::SelecionarTexto(QComboBox* combo, const QString& texto)
{
    combo->setCurrentIndex(combo->findText(texto));
}

TListaCensoEscola* TUICadastroEscolas::ListaCenso(const QObject* lista) const
{
    for (TListaCensoEscola* l : m_listas)
        if (l->Lista() == lista)
            return l;
    return nullptr;
}

// The school dialog's frame: its controls, the census lists as data and the
// helpers its parts share.
#include "UntUICadastroEscolas.h"
#include "UntUICadastroEscolasInterno.h"

#include "ClsMascara.h"
#include "ClsServidor.h"
#include "EnumAbastecimentoEscola.h"
#include "EnumLocalFuncionamentoEscola.h"
#include "UntLGControlUtilsControles.h"
#include "UntLGEscolas.h"
#include "UntListaCensoEscola.h"
#include "ui_UntUICadastroEscolas.h"

#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>
#include <QRegularExpressionValidator>

using CadastroEscolas::Aparado;

namespace {

// A drop-down list whose entries are the texts of an enumeration.
template <class V>
std::function<int(const QString&)> ValorDe(V (*deTexto)(const QString&))
{
    // The enumeration result becomes an int, so combos of different enumerations fit the single
    // function type of TComboCodigo::Valor.
    return [deTexto](const QString& texto) { return int(deTexto(texto)); };
}

// The opposite direction, for TComboCodigo::Texto. V is deduced from the function passed, so each
// table row casts the stored int back to its own enumeration.
template <class V>
std::function<QString(int)> TextoDe(QString (*paraTexto)(V))
{
    return [paraTexto](int valor) { return paraTexto(V(valor)); };
}

// The largest the two pages get: with the header and the tab bar the dialog
// fits the main area of a 1366x768 screen; what a page holds beyond it
// scrolls.
constexpr QSize kMaiorPagina(1000, 520);

// Puts what the page holds in a scroll area of its own, as large as it needs
// up to kMaiorPagina.
void RolarPagina(QWidget* pagina)
{
    // Created without a parent; setWidget below makes the scroll area its owner.
    auto* conteudo = new QWidget;
    conteudo->setObjectName(pagina->objectName() + QStringLiteral("Conteudo"));
    // Taking the page's layout takes its controls with it.
    conteudo->setLayout(pagina->layout());
    auto* rolagem = new QScrollArea(pagina);
    rolagem->setObjectName(pagina->objectName() + QStringLiteral("Rolagem"));
    rolagem->setFrameShape(QFrame::NoFrame);
    rolagem->setWidgetResizable(true);
    rolagem->setWidget(conteudo);
    // Room for both scroll bars is added to the content's size, so that a vertical bar does not
    // take width from the content and force a horizontal one. With 16-pixel bars and no frame,
    // content of 700x600 asks for 716x616; boundedTo cuts that to 716x520, and the page scrolls
    // only vertically.
    const QSize margem(2 * rolagem->frameWidth() + rolagem->verticalScrollBar()->sizeHint().width(),
                       2 * rolagem->frameWidth() + rolagem->horizontalScrollBar()->sizeHint().height());
    rolagem->setMinimumSize((conteudo->sizeHint() + margem).boundedTo(kMaiorPagina));
    // Possible only because the old layout has moved to conteudo: a widget that still has a layout
    // does not accept another.
    auto* layout = new QVBoxLayout(pagina);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(rolagem);
}

}  // namespace

// Prepares the frame, the working state and the connections, but puts none of the school's answers
// into the controls; that is left to the filling. The school is held by reference and must outlive
// the dialog.
TUICadastroEscolas::TUICadastroEscolas(TLGEscolas& logica, TEscola& escola, EnAcao::Valores acao, QWidget* pai)
    : TUICadastro(acao, QStringLiteral("salvar a escola"), pai,
                  Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      m_ui(std::make_unique<Ui::TUICadastroEscolas>()), m_logica(logica), m_escola(escola)
{
    m_ui->setupUi(this);
    for (int i = 0; i < m_ui->PgcEscolas->count(); ++i)
        RolarPagina(m_ui->PgcEscolas->widget(i));
    // The dialog is held at the size its layout asks for, which now follows from the scroll areas'
    // bounded minimum sizes. The pages are therefore wrapped first.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    // The logic has undone a failed save: the user corrects and tries again.
    SetFecharAoFalhar(false);

    // The answers are copied, so choices made in the dialog do not reach the school through these
    // fields until they are written back. The indigenous languages and the flags kept by the rules
    // are not read here and start from their defaults in TEstado.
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

// Defined here, where TServidor and the Ui class are complete types, as the two unique_ptr members
// require.
TUICadastroEscolas::~TUICadastroEscolas() = default;

// Gives the controls their input limits and ties them to m_estado through tables of rows. The
// masks must be set first, since the loop over the line edits recognises masked fields by their
// inputMask.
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
        // textEdited is emitted for typing and not for setText, so texts placed by the filling do
        // not pass through this handler.
        connect(edit, &QLineEdit::textEdited, edit, [edit] { ControlUtils::MaiusculasSemApostrofo(edit); });
    }
    // Both combos have to stay editable in the form, because lineEdit() returns null for a combo
    // that is not.
    for (QComboBox* cargo : {ui.CboCargoI, ui.CboCargoII})
        cargo->lineEdit()->setMaxLength(60);
    // Digits only; coordinates also take "-" and ".".
    const auto digitos = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), this);
    // One validator, owned by the dialog, serves all these fields. The pattern also matches an
    // empty text, so a field can be cleared; Numero then turns the blank into the value its caller
    // names.
    for (QLineEdit* edit :
         {ui.EdtCodigoINEP, ui.EdtCodigoEscola1, ui.EdtCodigoEscola2, ui.EdtCodigoEscola3, ui.EdtCodigoEscola4,
          ui.EdtCodigoEscola5, ui.EdtCodigoEscola6, ui.EdtSalasDentro, ui.EdtSalasFora, ui.EdtSalasClimatizadas,
          ui.EdtSalasAcessibilidade, ui.EdtComputadoresDesktop, ui.EdtComputadoresPortateis,
          ui.EdtComputadoresTablets, ui.EdtCodigoEscolaSede, ui.EdtCodigoIES})
        edit->setValidator(digitos);
    // This limits the characters and not their arrangement: "1-.2" can still be typed. Whether the
    // text is a coordinate has to be decided after typing, which is one use of the event filter
    // installed below on both fields.
    const auto coordenada = new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[-.0-9]*")), this);
    ui.EdtLatitude->setValidator(coordenada);
    ui.EdtLongitude->setValidator(coordenada);

    // Checks made on leaving a field, and the observations' keys.
    for (QWidget* campo : std::initializer_list<QWidget*>{
             ui.MskCEP, ui.EdtEmail, ui.MskDataCriacaoEscola, ui.MskDataAprovacaoEscola, ui.MemObservacao,
             ui.EdtCodigoINEP, ui.EdtLatitude, ui.EdtLongitude, ui.MskCNPJ, ui.MskCNPJEscolaPrivada,
             ui.MskCNPJMantenedoraPrivada, ui.CboOrgaoRegional})
        campo->installEventFilter(this);

    // Each row ties a combo to one field of m_estado: its texts, the conversion from text to code
    // and back, the field's address and an optional rule. A rule belongs here when the choice
    // changes what other controls require or allow. The administrative dependency has two, one for
    // the public bodies and one for the private school.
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
    // The handler keeps a reference to the row inside m_combos, so the vector must not grow or be
    // refilled once this loop has run. The signal is activated, which only the user's choice
    // emits; selecting an entry by code neither writes the field nor runs the rule.
    for (const TComboCodigo& c : m_combos)
        Conectar(c.Combo, &QComboBox::activated, QStringLiteral("alterar a escola"), [this, &c] {
            *c.Campo = c.Valor(c.Combo->currentText());
            // Rows without a rule carry an empty std::function, and calling one would throw. The
            // field is already written at this point, so a rule finds the new code in m_estado.
            if (c.Regra)
                c.Regra();
        });

    // The same scheme for yes/no answers. These handlers also refer to their rows, so m_simNao has
    // to stay unchanged after the connections are made.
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
                // A change makes both buttons emit toggled. Going from Não to Sim, the Não button
                // reports that it is unchecked and is ignored here, while the Sim button stores
                // true. Unchecking both leaves the stored answer as it was.
                if (!botao->isChecked())
                    return;
                *r.Campo = botao == r.Sim;
                if (r.Regra)
                    r.Regra();
            });
    const std::pair<QRadioButton*, int> projetos[] = {{ui.RbtPossuiProjetoPedagogicoSim, EnProjetoPedagogico::ProjetoSim},
                                                      {ui.RbtPossuiProjetoPedagogicoNao, EnProjetoPedagogico::ProjetoNao},
                                                      {ui.RbtPossuiProjetoPedagogicoEscolaNao, EnProjetoPedagogico::SemProjeto}};
    // The bindings are copied into captures of their own, since C++17 does not let a lambda
    // capture a structured binding directly. The copies also keep the handlers independent of the
    // local array.
    for (const auto& [botao, valor] : projetos)
        connect(botao, &QRadioButton::toggled, this, [this, botao = botao, valor = valor] {
            if (botao->isChecked())
                m_estado.ProjetoPedagogico = valor;
        });
    const std::pair<QRadioButton*, int> unidades[] = {{ui.RbtNaoOfertante, EnUnidadeOfertanteES::SemVinculo},
                                                      {ui.RbtEducacaoBasica, EnUnidadeOfertanteES::VinculoEducacaoBasica},
                                                      {ui.RbtEnsinoSuperior, EnUnidadeOfertanteES::VinculoEducacaoSuperior}};
    for (const auto& [botao, valor] : unidades)
        Conectar(botao, &QRadioButton::toggled, QStringLiteral("alterar a escola"), [this, botao = botao, valor = valor] {
            if (!botao->isChecked())
                return;
            // Stored before the rule is called, so that the rule works with the new choice and not
            // the previous one.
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
        // The combo shows names while the state keeps a code. The name is looked up within the
        // current UF, so CodigoUf must already be the one whose bodies are listed. A blank entry
        // clears the code without a lookup.
        m_estado.CodigoOrgaoRegional = nome.isEmpty() ? QString() : m_logica.CodigoOrgaoRegional(nome, m_estado.CodigoUf);
    });
    // The control names count from 1 and the handler from 0: n = 0 is CboLinguaIndigena1 and n = 2
    // is CboLinguaIndigena3, matching the three positions of LinguasIndigenas. Renaming these
    // combos in the form breaks the search by name.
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
    // The double click goes through the button and not straight to the handler: click() does
    // nothing on a disabled button, so both ways in obey the same enabling.
    connect(ui.LstCurso, &QTreeWidget::itemDoubleClicked, ui.BtnAlterarCursoEscola, &QToolButton::click);
    connect(ui.LstQtdeEquipamento, &QTreeWidget::itemDoubleClicked, ui.BtnAlterarEquipamento, &QToolButton::click);
}

// Describes the census lists in one table and creates them in the order of its rows, which is also
// the order m_listas keeps. Moving a row therefore changes the order for whatever walks m_listas.
void TUICadastroEscolas::CriarListas()
{
    using TItens = TListaCensoEscola::TItens;
    auto& ui = *m_ui;
    TEscola& e = m_escola;
    // Returns a function and not the items themselves, so the rows are gathered from the school
    // each time it is called. It works for any list type with Quantidade and Item, and a null list
    // gives no rows. The list's address is captured, so the school must keep the same list object
    // while the dialog lives.
    const auto itens = [](const auto* lista) {
        return [lista] {
            TItens itens;
            for (int i = 0; lista && i < lista->Quantidade(); ++i)
                itens.push_back(lista->Item(i));
            return itens;
        };
    };
    // Splits the school's single equipment list between two controls: items with a quantity go to
    // one and the rest to the other, so no item appears in both. Unlike itens, this expects the
    // list to exist.
    const auto equipamentos = [&e](bool comQuantidade) {
        return [&e, comQuantidade] {
            TItens itens;
            for (int i = 0; i < e.Equipamentos()->Quantidade(); ++i)
                if (e.Equipamentos()->Item(i)->PossuiQuantidade() == comQuantidade)
                    itens.push_back(e.Equipamentos()->Item(i));
            return itens;
        };
    };
    // The group's name is copied into the function, which filters the supplies again on each call.
    const auto grupo = [this](const QString& nome) { return [this, nome] { return Abastecimentos(nome); }; };

    // One description per list: the list, the school's items it shows, the
    // exclusive item, whether a new school starts with it, the page rule.
    const struct {
        // The address of the member pointer, so that the loop below can fill the right member for
        // each row.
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
         {ui.LstEtapa, itens(e.Etapas()), {}, false, true,
          [this] {
              // Only adds to the set: a stage unticked later stays in it, which is how a stage
              // that was ticked and then cleared can be told from one that was never ticked.
              for (int i = 0; i < m_etapas->QuantidadeLinhas(); ++i)
                  if (m_etapas->Marcada(m_etapas->Linha(i)))
                      m_etapasJaMarcadas.insert(m_etapas->Item(m_etapas->Linha(i)));
          },
          [](const TItemVinculoEscola& i) {
              // The cast holds because this row's items come from e.Etapas(); a list fed from
              // elsewhere could not use this function. The three texts fill the columns modality,
              // teaching type and stage, in that order.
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
    // Afterwards each list can be reached by its own member, as the rules do, or through m_listas,
    // as ListaCenso does. The members are null until this loop runs, so no rule that uses them may
    // run earlier.
    for (const auto& l : listas) {
        *l.Destino = new TListaCensoEscola(l.Descricao, Visualizacao(), this);  // owned by the dialog
        m_listas.push_back(*l.Destino);
    }
}

// Picks the supplies whose type equals the group's name exactly, in the order of the school's
// list. The pointers are to the school's own items and not to copies. A null list or a name that
// matches nothing gives an empty result.
std::vector<TItemVinculoEscola*> TUICadastroEscolas::Abastecimentos(const QString& grupo) const
{
    std::vector<TItemVinculoEscola*> itens;
    const TListaAbastecimentosEscola* lista = m_escola.Abastecimentos();
    for (int i = 0; lista && i < lista->Quantidade(); ++i)
        if (lista->Item(i)->Tipo() == grupo)
            itens.push_back(lista->Item(i));
    return itens;
}


// ----- helpers -----

void TUICadastroEscolas::Destacar(QWidget* rotulo, bool obrigatorio)
{
    // setStyleSheet replaces the whole sheet, so a group box passed here must not depend on
    // another style sheet of its own.
    if (auto* grupo = qobject_cast<QGroupBox*>(rotulo)) {
        // Only the caption: a style sheet's font does not reach the children.
        grupo->setStyleSheet(obrigatorio ? QStringLiteral("QGroupBox { font-weight: bold; }") : QString());
        return;
    }
    // Starts from the label's present font so that only the weight changes and its family and size
    // are kept.
    QFont fonte = rotulo->font();
    fonte.setBold(obrigatorio);
    rotulo->setFont(fonte);
}

void TUICadastroEscolas::DesmarcarGrupo(std::initializer_list<QRadioButton*> botoes)
{
    // Exclusive buttons do not uncheck themselves: none checked is "not answered".
    for (QRadioButton* botao : botoes) {
        botao->setAutoExclusive(false);
        // This emits toggled for a button that was checked, but the handlers ignore a button that
        // is now unchecked. The answer in m_estado therefore keeps its last value; a caller that
        // wants it reset must do so itself.
        botao->setChecked(false);
        botao->setAutoExclusive(true);
    }
}

// vazio is the caller's code for a blank field. With vazio = -1, a blank gives -1, "0" gives 0 and
// "12" gives 12, so "not answered" stays apart from zero. Text that does not fit an int, such as
// "99999999999", gives 0 and not vazio.
int TUICadastroEscolas::Numero(const QLineEdit* edit, int vazio)
{
    const QString texto = Aparado(edit);
    return texto.isEmpty() ? vazio : texto.toInt();
}

// The reverse of Numero, and a field needs the same vazio in both. With -1, a stored -1 shows as
// blank and 0 as "0"; with 0, a stored zero shows as blank and is read back as 0.
void TUICadastroEscolas::MostrarNumero(QLineEdit* edit, int valor, int vazio)
{
    edit->setText(valor == vazio ? QString() : QString::number(valor));
}

void TUICadastroEscolas::SelecionarTexto(QComboBox* combo, const QString& texto)
{
    // A text that is not in the list gives -1 from findText, which leaves the combo with nothing
    // selected. This does not emit activated, so the combo's field and rule are not touched; code
    // that needs the rule has to call it.
    combo->setCurrentIndex(combo->findText(texto));
}

// Finds the census list that wraps a given control by comparing addresses, for code that has only
// the control, such as an event's object. Null means the object is not one of the census controls,
// so the result must be tested.
TListaCensoEscola* TUICadastroEscolas::ListaCenso(const QObject* lista) const
{
    for (TListaCensoEscola* l : m_listas)
        if (l->Lista() == lista)
            return l;
    return nullptr;
}

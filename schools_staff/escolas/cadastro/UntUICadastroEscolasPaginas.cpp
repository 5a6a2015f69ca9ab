// The school dialog's pages: filled once when first shown (the lists, the
// school, the rules of what it answered, the mode), the keys of the course
// and equipment pages, and the page and field each page opens on.
#include "UntUICadastroEscolas.h"
#include "UntUICadastroEscolasInterno.h"

#include "ClsAvisoVazio.h"
#include "ClsMascara.h"
#include "ClsServidor.h"
#include "ClsTexto.h"
#include "UntLGConfiguracoes.h"
#include "UntLGControlUtilsControles.h"
#include "UntGestorEscola.h"
#include "UntLGEscolas.h"
#include "UntListaCensoEscola.h"
#include "ui_UntUICadastroEscolas.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QStringList>
#include <QTreeWidget>

using CadastroEscolas::Repreencher;

// Fills the dialog from the school and then steers its keys, tabs and field checks. The boxes get
// their entries first, because loading a school selects among them. EntidadeParaControles then
// runs in a fixed order: lists, stored values when the school exists, the rules over the whole
// form, and last the mode, which also sets a new school's starting answers. From then on
// keyPressEvent turns shortcuts into button clicks, a click on a tab goes through MostrarPagina,
// and eventFilter runs a field's check when it loses the focus. m_estado holds the codes that the
// boxes only show as text.
void TUICadastroEscolas::Inicializar()
{
    // Repreencher gets no remembered text here, so these boxes start with nothing selected.
    for (const TComboCodigo& c : m_combos)
        Repreencher(c.Combo, c.Textos);
    const QStringList cargos = m_logica.ListarCargosDirigentes();
    for (QComboBox* cargo : {m_ui->CboCargoI, m_ui->CboCargoII})
        Repreencher(cargo, cargos);
    const QStringList linguas = m_logica.ListarLinguasIndigenas();
    for (QComboBox* lingua : {m_ui->CboLinguaIndigena1, m_ui->CboLinguaIndigena2, m_ui->CboLinguaIndigena3})
        Repreencher(lingua, linguas);
    // The leading empty entry lets the user take the state back; CboUFChange treats it as no state
    // and clears everything below it.
    QStringList ufs{QString()};
    if (TLGConfiguracoes* configuracoes = TLGConfiguracoes::Instancia())
        ufs += configuracoes->ListarUFs();
    Repreencher(m_ui->CboUF, ufs);
}

void TUICadastroEscolas::EntidadeParaControles()
{
    if (Inclusao()) {
        // A new school starts in the establishment's state and municipality.
        if (const TLGConfiguracoes* configuracoes = TLGConfiguracoes::Instancia()) {
            // Only the codes are set here; PrepararModo shows them later through
            // CarregarLocalidade. Without a configuration they keep their earlier values.
            m_estado.CodigoUf = configuracoes->CodigoUFEmitente();
            m_estado.CodigoMunicipio = configuracoes->CodigoMunicipioEmitente();
        }
    }
    PreencherListas();
    // A new school has nothing stored to show, so this step is skipped and PrepararModo fills its
    // few starting values.
    if (!Inclusao())
        CarregarEscola();
    // Has to follow the loading: the rules act on the answers just put into the controls, and they
    // empty whichever of the two linked-unit codes does not apply.
    AplicarRegras();
    PrepararModo();
}

void TUICadastroEscolas::PreencherListas()
{
    MostrarCursos();
    // m_linguas is left out of this loop and filled at the end, once the indigenous languages have
    // been put into m_estado and their boxes.
    for (TListaCensoEscola* lista : m_listas)
        if (lista != m_linguas)
            lista->Preencher(Inclusao());
    CarregarConselhos();
    // Must be set before MostrarGestor, which is given no argument.
    m_gestor = GestorEscola::Recuperar(m_escola.CodigoGestor());
    MostrarGestor();
    CarregarCompartilhadas();
    // The indigenous languages belong to the "LÍNGUA INDÍGENA" entry.
    if (const TLinguaEnsinoEscola* indigena = m_escola.LinguasEnsino()->LinguaIndigena()) {
        // Names and codes are all read before the first box is touched, so nothing a selection
        // sets off can alter the values still to be shown.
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
    // Copies the stored school into the controls. The order matters towards the end: buttons run
    // their handlers when checked, so the fields that depend on them are written after them, and
    // AplicarRegras follows.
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
    // The table pairs each edit with its text, so a new plain text field needs only a row there.
    // An INEP code of 0 is shown as an empty field, not as "0".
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
    // Selecting finds only posts that are in the list; writing the edit text as well shows a
    // stored post that the list lacks.
    ui.CboCargoI->setEditText(e.CargoI());
    SelecionarTexto(ui.CboCargoII, e.CargoII());
    ui.CboCargoII->setEditText(e.CargoII());
    ui.MemObservacao->setPlainText(e.Observacao());
    // Shows the place from the codes in m_estado, not from the school object, so those codes must
    // be loaded by now.
    CarregarLocalidade();
    // Each entry points at its code; the code is turned into its text and that text is selected in
    // the box.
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
    // A value outside these three checks no button, so the question stays visibly unanswered.
    switch (m_estado.ProjetoPedagogico) {
    case EnProjetoPedagogico::ProjetoSim: ui.RbtPossuiProjetoPedagogicoSim->setChecked(true); break;
    case EnProjetoPedagogico::ProjetoNao: ui.RbtPossuiProjetoPedagogicoNao->setChecked(true); break;
    case EnProjetoPedagogico::SemProjeto: ui.RbtPossuiProjetoPedagogicoEscolaNao->setChecked(true); break;
    default: break;
    }
    // Here any value other than the two links falls to RbtNaoOfertante, so one button of this
    // group is checked in every case.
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
    // Runs the ten rules over the whole form in one go, so the result does not depend on which
    // handlers happened to run during loading.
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
    // The three course buttons work only while a saved school is being changed. Inclusion and
    // viewing disable them, and the click handlers and shortcuts test the button, so they follow
    // this one setting.
    const bool alteracao = Acao() == EnAcao::Alteracao;
    for (QWidget* botao : {ui.BtnIncluirCursoEscola, ui.BtnAlterarCursoEscola, ui.BtnExcluirCursoEscola})
        botao->setEnabled(alteracao);
    // A link needs the school's code: until the school is saved the list
    // says why its buttons do nothing and when they will.
    if (Inclusao() && !ui.LstCurso->findChild<TAvisoVazio*>())
        new TAvisoVazio(ui.LstCurso, [] {  // owned by the list
            return QStringLiteral("Os cursos são vinculados depois que a escola for salva: ao salvar, o cadastro da "
                                  "escola abre novamente para vincular os cursos.");
        });
    // An existing school opens on its course links, and the rest of the method is for a new school
    // only.
    if (!Inclusao()) {
        ui.PgcEscolas->setCurrentWidget(ui.TabDadosGerais);
        ui.PgcDadosGerais->setCurrentWidget(ui.TabCursos);
        ui.EdtNome->setFocus();
        return;
    }
    ui.PgcEscolas->setCurrentIndex(0);
    ui.PgcDadosGerais->setCurrentIndex(0);
    // CarregarEscola was skipped for a new school, so the name it may already hold and its place
    // are shown here.
    ui.EdtNome->setText(m_escola.Nome());
    CarregarLocalidade();
    // Comes after CarregarLocalidade, which leaves the postal code alone. The establishment's own
    // code is shown here, not the municipality's first one that PreencherMunicipioDistrito would
    // give.
    if (const TLGConfiguracoes* configuracoes = TLGConfiguracoes::Instancia())
        ControlUtils::MostrarMascarado(ui.MskCEP, Mascaras::Cep(), configuracoes->CEPEmitente());
    // Starting answers for a new school. Checking runs the buttons' handlers, so the rules behind
    // them are applied although AplicarRegras has already run.
    for (QRadioButton* nao : {ui.RbtAguaPotavelNao, ui.RbtExameIngressoAlunosNao, ui.RbtPossuiSiteNao,
                              ui.RbtEspacoComunidadeNao, ui.RbtEspacoAlunosNao, ui.RbtPossuiProjetoPedagogicoNao,
                              ui.RbtNaoOfereceAlimentacao, ui.RbtEscolaIndigenaNao, ui.RbtNaoOfertante})
        nao->setChecked(true);
    ui.EdtNome->setFocus();
}

// ----- keys and pages -----

void TUICadastroEscolas::keyPressEvent(QKeyEvent* evento)
{
    auto& ui = *m_ui;
    // An exact comparison: Ctrl+Shift+A is not Ctrl+A and goes on to the base class.
    const bool ctrl = evento->modifiers() == Qt::ControlModifier;
    QAbstractButton* botao = nullptr;
    // The page in front decides what a key means: Ctrl+A changes a course link here and the
    // equipment on the census page. Delete works with or without Ctrl, but not with Shift or Alt.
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
    // Only keys with no button of their own reach the base class. A shortcut whose button is
    // disabled is used up here and does nothing.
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
            // Qt reports -1 for a click on the bar beside the tabs.
            if (indice < 0)
                return;
            // The page is brought forward first so that MostrarPagina focuses a field on the page
            // in view.
            abas->setCurrentIndex(indice);
            MostrarPagina(abas->widget(indice));
        });
}

void TUICadastroEscolas::MostrarPagina(QWidget* pagina)
{
    // The table is built on each call because some targets depend on what is enabled now: with
    // EdtSalasDentro disabled, the accessibility page focuses EdtSalasFora instead.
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
    // A page without a row, such as the course links, gets neither a reset nor a focus. A disabled
    // page is skipped as well.
    for (const auto& r : regras) {
        if (r.Pagina != pagina || !pagina->isEnabled())
            continue;
        // Going to the first sub-page does not call this method again, so the outer page's row
        // must name the sub-page's field itself: TabInfraEstrutura and TabLocal both give
        // CboOcupacaoPredio.
        if (r.Primeira)
            r.Primeira->setCurrentIndex(0);
        if (r.Foco && r.Foco->isEnabled())
            r.Foco->setFocus();
    }
}

bool TUICadastroEscolas::eventFilter(QObject* objeto, QEvent* evento)
{
    auto& ui = *m_ui;
    // Checks run only on leaving a field, and not while viewing. The event is not consumed: it
    // still reaches the base class at the end, so the field finishes losing the focus.
    if (evento->type() == QEvent::FocusOut && !Visualizacao()) {
        // Runs the action only if the event belongs to that field. The fields are distinct, so at
        // most one of the calls below acts.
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
        // Both coordinates share one check; the flag is true for the latitude and false for the
        // longitude.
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
        // Returning true consumes the key, so the apostrophe never reaches the text.
        if (texto == QLatin1String("'"))
            return true;
        // Enter, Backspace, arrows and control shortcuts carry no single printable character, so
        // they pass even when the text is full.
        const bool imprimivel = texto.size() == 1 && texto.at(0).isPrint();
        // At 999 characters one more is accepted; at 1000 printable keys are consumed.
        // MemObservacaoExit cuts whatever gets in by other ways, such as pasting.
        if (imprimivel && ui.MemObservacao->toPlainText().size() >= CadastroEscolas::kTamanhoObservacao)
            return true;
        const QString maiusculas = Texto::MaiusculaWin1252(texto);
        // For "a" the capital "A" is inserted here and the key consumed, otherwise the box would
        // add the small letter too. Characters that have no other capital form, such as digits,
        // are left to the box.
        if (imprimivel && maiusculas != texto) {
            ui.MemObservacao->insertPlainText(maiusculas);
            return true;
        }
    } else if (evento->type() == QEvent::KeyPress && objeto == ui.CboOrgaoRegional &&
               static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Backspace) {
        // Backspace takes the whole choice back. The stored code is cleared along with the box,
        // otherwise the school would keep a regional body that is no longer shown.
        ui.CboOrgaoRegional->setCurrentIndex(-1);
        m_estado.CodigoOrgaoRegional.clear();
        return true;
    }
    return TUICadastro::eventFilter(objeto, evento);
}

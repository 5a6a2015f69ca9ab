/*
 * Edits one link between a staff member and a school. EntidadeParaControles fills the lists and
 * then selects the link's values in them; from there the change handlers keep the school, post
 * code, role and situation in members beside the boxes, and put a box back when a change is
 * refused. The link itself is left alone during all this, because the handlers and PassosValidacao
 * compare the screen with its stored values. ControlesParaEntidade is the step that overwrites it,
 * so the validation has to run first.
 */
#include "UntUICadastroEscolaServidor.h"

#include "ClsMensagem.h"
#include "ClsTransacaoLogica.h"
#include "NxqMorUtils.h"
#include "UntControlesServidores.h"
#include "UntExcecoes.h"
#include "UntLGConfiguracoes.h"
#include "UntLGServidores.h"
#include "ui_UntUICadastroEscolaServidor.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QScopeGuard>
#include <QStringList>

#include <algorithm>
#include <initializer_list>

using namespace ControlesServidores;

namespace {
// Compared exactly, capitals included, with the trimmed text of both the post and the function, so
// this one constant serves the rules of the two boxes.
const QString kProfessor = QStringLiteral("PROFESSOR");
const QString kDiretor = QStringLiteral("DIRETOR");
// Shown in the school field while none is chosen. The test for a missing school is m_codigoEscola,
// never this text.
const QString kSemEscola = QStringLiteral("(SELECIONE UMA %1 CLICANDO NO BOTÃO AO LADO)").arg(QStringLiteral("ESCOLA"));
// What opens "Função exercida", said where the function is typed and on the
// closed box itself: a role typed as the function (DOCENTE) would otherwise
// leave it closed without a word.
const QString kRegraFuncaoExercida =
    QStringLiteral("A Função exercida é informada quando o Cargo e a Função forem %1.").arg(kProfessor);
const QString kFuncaoExercidaFechada =
    QStringLiteral("(INFORMADA QUANDO O CARGO E A FUNÇÃO FOREM %1)").arg(kProfessor);

// The roles whose functional situation the census requires.
bool FuncaoDocente(EnFuncaoProfessor::Valores funcao)
{
    // The same three roles are named in a message of PassosValidacao; a role added here has to be
    // added there too.
    return funcao == EnFuncaoProfessor::FuncaoDocente || funcao == EnFuncaoProfessor::FuncaoDocenteTitularEAD ||
           funcao == EnFuncaoProfessor::FuncaoDocenteTutorEAD;
}

TLGConfiguracoes* Configuracoes()
{
    // Can be null, so callers test it: PreencherListas then shows an empty list of posts and
    // BtnAdicionarCargoClick does nothing.
    return TLGConfiguracoes::Instancia();
}
}  // namespace

// Keeps references to the logic, the link and the staff member, so all three must outlive the
// dialog. Only limits, filters and connections are set up here; the link's values arrive in
// EntidadeParaControles.
TUICadastroEscolaServidor::TUICadastroEscolaServidor(TLGServidores& logica, TVinculoServidorEscola& vinculo,
                                                     TServidor& servidor, EnAcao::Valores acao, QWidget* pai)
    : TUICadastro(acao, QStringLiteral("salvar o vínculo"), pai),
      m_ui(std::make_unique<Ui::TUICadastroEscolaServidor>()),
      m_logica(logica),
      m_vinculo(vinculo),
      m_servidor(servidor)
{
    m_ui->setupUi(this);
    // QComboBox::lineEdit() is null for a box that is not editable, so these three boxes must stay
    // editable in the form.
    m_ui->CboFuncao->lineEdit()->setMaxLength(20);
    m_ui->CboSetor->lineEdit()->setMaxLength(20);
    m_ui->CboLocalOrigem->lineEdit()->setMaxLength(20);
    for (QComboBox* combo : {m_ui->CboFuncao, m_ui->CboSetor, m_ui->CboLocalOrigem})
        Maiusculas(combo);
    SoDigitos(m_ui->EdtCargaHoraria, 2);
    DefinirData(m_ui->MskDataIngresso);
    // Both filters lead to eventFilter: losing the focus runs the date check, and the mouse
    // leaving the post box refreshes its hint.
    m_ui->MskDataIngresso->installEventFilter(this);
    m_ui->CboCargo->installEventFilter(this);
    for (QWidget* campo : std::initializer_list<QWidget*>{m_ui->CboFuncao, m_ui->LblFuncaoProfessor,
                                                          m_ui->CboFuncaoProfessor})
        campo->setToolTip(kRegraFuncaoExercida);

    // QComboBox emits activated when the user picks an item, not when code changes the index.
    // Filling the form therefore runs none of these handlers, and a handler that puts a value back
    // must also update the members and captions itself.
    Conectar(m_ui->CboCargo, &QComboBox::activated, QStringLiteral("alterar o cargo"),
             [this] { CboCargoChange(m_ui->CboCargo); });
    Conectar(m_ui->CboFuncao, &QComboBox::activated, QStringLiteral("alterar a função"),
             [this] { CboCargoChange(m_ui->CboFuncao); });
    // Typing in an editable box does not emit activated letter by letter, so the typed function
    // needs its own signal. The check runs at each edit: erasing the last R of PROFESSOR already
    // counts as a change.
    Conectar(m_ui->CboFuncao->lineEdit(), &QLineEdit::textEdited, QStringLiteral("alterar a função"),
             [this] { CboCargoChange(m_ui->CboFuncao); });
    Conectar(m_ui->CboFuncaoProfessor, &QComboBox::activated, QStringLiteral("alterar a função exercida"),
             &TUICadastroEscolaServidor::CboFuncaoProfessorChange);
    Conectar(m_ui->CboSituacaoFuncional, &QComboBox::activated, QStringLiteral("alterar a situação funcional"),
             &TUICadastroEscolaServidor::CboSituacaoFuncionalChange);
    Conectar(m_ui->BtnLocalizarEscola, &QToolButton::clicked, QStringLiteral("localizar a escola"),
             &TUICadastroEscolaServidor::BtnLocalizarEscolaClick);
    Conectar(m_ui->BtnAdicionarCargo, &QToolButton::clicked, QStringLiteral("incluir o cargo"),
             &TUICadastroEscolaServidor::BtnAdicionarCargoClick);
}

// Defined here because the header only forward-declares the Ui class, and unique_ptr needs the
// complete type to delete it.
TUICadastroEscolaServidor::~TUICadastroEscolaServidor() = default;

QString TUICadastroEscolaServidor::Cargo() const
{
    // Trimmed at the source, so the rules, the repetition check and the saved link all work on the
    // same text.
    return m_ui->CboCargo->currentText().trimmed();
}

QString TUICadastroEscolaServidor::Funcao() const
{
    return m_ui->CboFuncao->currentText().trimmed();
}

// ----- showing -----

void TUICadastroEscolaServidor::PreencherListas()
{
    Preencher(m_ui->CboCargo, Configuracoes() ? Configuracoes()->ListarNomesCargos() : QStringList());
    // The functions links already use, and the one the link's rules know
    // even before any link used it.
    QStringList funcoes = m_logica.ListarFuncoes();
    // Inserted before the first name greater than PROFESSOR, which keeps an ascending list in
    // order: DIRETOR, SECRETARIO becomes DIRETOR, PROFESSOR, SECRETARIO. When no name is greater,
    // the search ends at cend() and PROFESSOR goes last.
    if (!funcoes.contains(kProfessor))
        funcoes.insert(std::find_if(funcoes.cbegin(), funcoes.cend(),
                                    [](const QString& funcao) { return funcao > kProfessor; }),
                       kProfessor);
    Preencher(m_ui->CboFuncao, funcoes);
    Preencher(m_ui->CboFuncaoProfessor, EnFuncaoProfessor::Lista(), true);
    Preencher(m_ui->CboSituacaoFuncional, EnSituacaoFuncional::Lista(), true);
    Preencher(m_ui->CboSetor, m_logica.ListarSetores());
    Preencher(m_ui->CboLocalOrigem, m_logica.ListarLocaisOrigem());
}

void TUICadastroEscolaServidor::EntidadeParaControles()
{
    // The lists come first because PreencherCampos selects values in them.
    PreencherListas();
    // A new link has nothing to show yet; the null school sets the code to 0 and puts the prompt
    // in the school field.
    if (Acao() == EnAcao::Inclusao)
        MostrarEscola(nullptr);
    else
        PreencherCampos();
    if (Visualizacao()) {
        m_ui->BtnLocalizarEscola->setEnabled(false);
        m_ui->BtnAdicionarCargo->setEnabled(false);
    }
    // Needs the post and the function already in their boxes, since it reads them from there. It
    // also empties the role when the two are not both PROFESSOR, even if the link came with one.
    AplicarRotulos();
    m_ui->EdtEscola->setFocus();
}

void TUICadastroEscolaServidor::PreencherCampos()
{
    // Taken from the link, not looked up by name; it stays as stored until CboCargoChange runs.
    m_codigoCargo = m_vinculo.CodigoCargo();
    MostrarEscola(m_logica.RecuperarEscola(m_vinculo.CodigoEscola(), false, false, false));
    Selecionar(m_ui->CboCargo, m_vinculo.Cargo());
    // What was typed in this visit shows even before it is among the stored values.
    Selecionar(m_ui->CboFuncao, m_vinculo.Funcao());
    Selecionar(m_ui->CboFuncaoProfessor, EnFuncaoProfessor::ToStr(m_vinculo.FuncaoProfessor()));
    Selecionar(m_ui->CboSituacaoFuncional, EnSituacaoFuncional::ToStr(m_vinculo.SituacaoFuncional()));
    Selecionar(m_ui->CboSetor, m_vinculo.Setor());
    Selecionar(m_ui->CboLocalOrigem, m_vinculo.LocalOrigem());
    // Read back from the boxes, not from the link, so the members start equal to what the user
    // sees.
    m_funcaoProfessor = EnFuncaoProfessor::StrToFuncaoProfessor(m_ui->CboFuncaoProfessor->currentText());
    m_situacao = EnSituacaoFuncional::StrToSituacaoFuncional(m_ui->CboSituacaoFuncional->currentText());
    MostrarData(m_ui->MskDataIngresso, m_vinculo.DataIngresso());
    // Zero hours show as an empty field, and ControlesParaEntidade reads an empty field back as 0,
    // so opening and saving does not change the value.
    m_ui->EdtCargaHoraria->setText(m_vinculo.CargaHoraria() > 0 ? QString::number(m_vinculo.CargaHoraria())
                                                                 : QString());
}

// Takes ownership of the school and keeps m_escola, m_codigoEscola and the field in step; set the
// school through here only. Null, or a school whose code is not positive, means none: the code
// becomes 0, which the first validation step refuses.
void TUICadastroEscolaServidor::MostrarEscola(std::unique_ptr<TEscola> escola)
{
    if (escola && escola->CodigoEscola() <= 0)
        escola.reset();
    m_escola = std::move(escola);
    m_codigoEscola = m_escola ? m_escola->CodigoEscola() : 0;
    m_ui->EdtEscola->setText(m_escola ? m_escola->Nome() : kSemEscola);
}

// The captions say what the post and function make required.
void TUICadastroEscolaServidor::AplicarRotulos()
{
    // The post alone makes the function required, but the role opens only when both are PROFESSOR.
    // With post PROFESSOR and function COORDENADOR, the function's caption is bold while the role
    // is closed and emptied.
    const bool professor = Cargo() == kProfessor;
    Negrito(m_ui->LblFuncao, professor);
    const bool docente = professor && Funcao() == kProfessor;
    // In view mode the box's enabled state is left as it is, so showing a teacher's link does not
    // open the role for editing.
    if (!Visualizacao())
        m_ui->CboFuncaoProfessor->setEnabled(docente);
    Negrito(m_ui->LblFuncaoProfessor, docente);
    // Clearing the index from code does not emit activated, so the member has to be reset along
    // with the box; otherwise the old role would still be saved.
    if (!docente) {
        m_ui->CboFuncaoProfessor->setCurrentIndex(-1);
        m_funcaoProfessor = EnFuncaoProfessor::FuncaoNaoInformada;
    }
    // Closed, the box shows what opens it.
    m_ui->CboFuncaoProfessor->setPlaceholderText(docente ? QString() : kFuncaoExercidaFechada);
    // Comes after the reset above: a role just cleared must no longer make the situation required.
    Negrito(m_ui->LblSituacaoFuncional, FuncaoDocente(m_funcaoProfessor) || Cargo() == kDiretor);
}

// ----- changes -----

bool TUICadastroEscolaServidor::VinculoPossuiTurmas(int codigoEscola) const
{
    // Asks with the role and link code as stored, not as shown, because the screen may already
    // hold the change being judged. Only the school is left to the caller.
    return m_logica.VinculoPossuiTurmas(m_vinculo.CodigoServidor(), codigoEscola, m_vinculo.FuncaoProfessor(),
                                        m_vinculo.CodigoEscolaServidor());
}

void TUICadastroEscolaServidor::CboCargoChange(QComboBox* origem)
{
    // Looked up before the check, for the post now shown. If the check refuses the change,
    // voltarProfessor looks it up again and redoes the captions, so nothing is left to do here.
    m_codigoCargo = m_logica.CodigoCargo(Cargo());
    if (ValidarCargoFuncao(origem))
        AplicarRotulos();
}

bool TUICadastroEscolaServidor::ValidarCargoFuncao(QComboBox* origem)
{
    // A change that arrives while a check is still running passes without a second check or
    // warning.
    if (m_validandoCargo)
        return true;
    m_validandoCargo = true;
    // Releases the flag on every way out, exceptions included; left set, it would turn off all
    // later checks.
    const auto fim = qScopeGuard([this] { m_validandoCargo = false; });
    // Puts PROFESSOR back in the given box. As the selection emits no activated, the post's code
    // and the captions are brought up to date by hand.
    const auto voltarProfessor = [this](QComboBox* combo) {
        Selecionar(combo, kProfessor);
        m_codigoCargo = m_logica.CodigoCargo(Cargo());
        AplicarRotulos();
        combo->setFocus();
    };
    // An empty post passes, so the function can be filled in first; PassosValidacao asks for the
    // post later. Post DIRETOR with function PROFESSOR is refused.
    if (!Cargo().isEmpty() && Cargo() != kProfessor && Funcao() == kProfessor) {
        TMensagem::Aviso(QStringLiteral("Não é possível informar um cargo diferente de PROFESSOR, quando a função do "
                                        "servidor for igual a PROFESSOR."));
        // It is the post that returns to PROFESSOR, even when the change came from the function
        // box.
        voltarProfessor(m_ui->CboCargo);
        return false;
    }
    // Read from the link, which still has its stored values. Only a link stored with PROFESSOR as
    // both post and function is held to the classes rule below.
    const bool eraProfessor = m_vinculo.Cargo() == kProfessor && m_vinculo.Funcao() == kProfessor;
    if (Acao() != EnAcao::Inclusao && eraProfessor && (Cargo() != kProfessor || Funcao() != kProfessor)) {
        // When both differ, the message names the function.
        const QString parte = Funcao() != kProfessor ? QStringLiteral("a Função") : QStringLiteral("o Cargo");
        // Asked last, so the classes are looked up only for a teacher's link that is really losing
        // its post or function.
        if (VinculoPossuiTurmas(m_codigoEscola)) {
            TMensagem::Aviso(QStringLiteral("Não é possível alterar %1 do servidor, pois ele está vinculado a uma ou "
                                            "mais turmas.")
                                 .arg(parte));
            voltarProfessor(origem);
            return false;
        }
    }
    return true;
}

void TUICadastroEscolaServidor::CboFuncaoProfessorChange()
{
    const EnFuncaoProfessor::Valores mostrada =
        EnFuncaoProfessor::StrToFuncaoProfessor(m_ui->CboFuncaoProfessor->currentText());
    // Choosing the stored role again passes without asking about classes, because the comparison
    // comes first.
    if (mostrada != m_vinculo.FuncaoProfessor() && VinculoPossuiTurmas(m_vinculo.CodigoEscola())) {
        TMensagem::Aviso(QStringLiteral("Não é possível alterar a função exercida do professor, pois ele está "
                                        "vinculado à uma ou mais turmas."));
        Selecionar(m_ui->CboFuncaoProfessor, EnFuncaoProfessor::ToStr(m_vinculo.FuncaoProfessor()));
        // The member must follow the box back, or the refused role would be the one saved.
        m_funcaoProfessor = m_vinculo.FuncaoProfessor();
        m_ui->CboFuncaoProfessor->setFocus();
        return;
    }
    m_funcaoProfessor = mostrada;
    // The same rule that ends AplicarRotulos; the other captions depend on the post and function,
    // which have not changed here.
    Negrito(m_ui->LblSituacaoFuncional, FuncaoDocente(m_funcaoProfessor) || Cargo() == kDiretor);
}

void TUICadastroEscolaServidor::CboSituacaoFuncionalChange()
{
    m_situacao = EnSituacaoFuncional::StrToSituacaoFuncional(m_ui->CboSituacaoFuncional->currentText());
}

void TUICadastroEscolaServidor::MskDataIngressoExit()
{
    QLineEdit* campo = m_ui->MskDataIngresso;
    // The entry date is optional, so an empty field is left without a message.
    if (DataVazia(campo))
        return;
    QString aviso;
    // The format is checked first, so LerData is reached only with a valid date. The comparison
    // with today is strict: today passes, tomorrow is refused.
    if (!MorUtils::ValidarData(TextoData(campo)))
        aviso = MensagemCampoInvalida(QStringLiteral("Data de ingresso"));
    else if (LerData(campo).ParaQDate() > QDate::currentDate())
        aviso = QStringLiteral("A data informada deve ser %1 do que %2.")
                    .arg(QStringLiteral("menor ou igual"), QStringLiteral("a data atual"));
    if (aviso.isEmpty())
        return;
    TMensagem::Aviso(aviso);
    // Emptying the field also keeps the user from being trapped: leaving it again returns at the
    // empty test above.
    campo->clear();
    campo->setFocus();
}

void TUICadastroEscolaServidor::BtnLocalizarEscolaClick()
{
    if (!m_ui->BtnLocalizarEscola->isEnabled())
        return;
    // The result replaces the school whatever it is; a null one clears the earlier choice and
    // brings the prompt back.
    MostrarEscola(m_logica.LocalizarEscola(this));
    m_ui->EdtEscola->setFocus();
}

void TUICadastroEscolaServidor::BtnAdicionarCargoClick()
{
    if (!m_ui->BtnAdicionarCargo->isEnabled() || !Configuracoes())
        return;
    {
        // The posts dialog holds its own transaction "Cargos", undone however
        // it closes unless a post was saved. A post is a registration of its
        // own: saved there, it stays whatever the staff dialog that opened
        // it does afterwards.
        TUnidadePropria propria;
        Configuracoes()->AbrirCargo(EnAcao::Inclusao, nullptr, this);
    }
    // Reads the posts again after the block above has ended propria, so a post saved in that
    // dialog can be chosen here.
    Preencher(m_ui->CboCargo, Configuracoes()->ListarNomesCargos());
}

void TUICadastroEscolaServidor::keyPressEvent(QKeyEvent* evento)
{
    if (evento->modifiers() == Qt::ControlModifier && evento->key() == Qt::Key_I && !Visualizacao()) {
        m_ui->BtnAdicionarCargo->click();
        return;
    }
    TUICadastro::keyPressEvent(evento);
}

bool TUICadastroEscolaServidor::eventFilter(QObject* objeto, QEvent* evento)
{
    // FocusOut also comes when the whole window loses activation, not just when the user moves to
    // another field. Neither branch consumes its event; the base class still receives it.
    if (objeto == m_ui->MskDataIngresso && evento->type() == QEvent::FocusOut)
        Proteger(QStringLiteral("verificar a data de ingresso"), [this] { MskDataIngressoExit(); });
    else if (objeto == m_ui->CboCargo && evento->type() == QEvent::Leave)
        m_ui->CboCargo->setToolTip(m_ui->CboCargo->currentText());
    return TUICadastro::eventFilter(objeto, evento);
}

// ----- saving -----

bool TUICadastroEscolaServidor::ConfirmarVinculoRepetido()
{
    // A throwaway link carries what is on screen into the comparison, so m_vinculo stays untouched
    // if the user answers no.
    TVinculoServidorEscola provisorio;
    provisorio.SetCodigoEscolaServidor(m_vinculo.CodigoEscolaServidor());
    provisorio.SetCodigoEscola(m_codigoEscola);
    provisorio.SetCargo(Cargo());
    provisorio.SetFuncao(Funcao());
    provisorio.SetFuncaoProfessor(m_funcaoProfessor);
    provisorio.SetSituacaoFuncional(m_situacao);
    // The link being edited is not its own repetition.
    const TListaVinculosServidorEscola* vinculos = m_servidor.VinculosEscolas();
    TListaVinculosServidorEscola outros(false);
    // The link is recognised by its address, not by its code: an edited link must be the very
    // object in the staff member's list. A new link not yet in the list leaves nothing out.
    for (TVinculoServidorEscola* v : *vinculos)
        if (v != &m_vinculo)
            outros.Adiciona(v);
    if (!outros.ExisteVinculoRepetido(&provisorio))
        return true;
    // A repetition is allowed once the user confirms it; the answer is the result.
    return TMensagem::Confirmacao(QStringLiteral("O servidor já possui outro vínculo com os mesmos dados informados. "
                                                 "Deseja realmente salvar os dados?"));
}

// Each condition returns true when the step fails. Required fields come first, then the rules
// between fields, then the lookup of classes, and the question to the user last, so it is asked
// only about data that passed the rest. That last step has no message because
// ConfirmarVinculoRepetido has already spoken to the user.
QList<TUICadastro::TPasso> TUICadastroEscolaServidor::PassosValidacao()
{
    return {
        {[this] { return m_codigoEscola <= 0; }, MensagemCampoObrigatorio(QStringLiteral("Escola")), m_ui->EdtEscola},
        {[this] { return Cargo().isEmpty(); }, MensagemCampoObrigatorio(QStringLiteral("Cargo")), m_ui->CboCargo},
        {[this] { return Funcao().isEmpty() && Cargo() == kProfessor; },
         MensagemCampoObrigatorio(QStringLiteral("Função")), m_ui->CboFuncao},
        {[this] {
             // The change handlers refuse this pair when it is chosen, but a link may be loaded
             // with it. An empty post has its own step above, so what is caught here is another
             // post, such as DIRETOR with function PROFESSOR.
             if (Cargo() == kProfessor || Funcao() != kProfessor)
                 return false;
             // The wrong post is removed, so the user has to choose again.
             m_ui->CboCargo->setCurrentIndex(-1);
             return true;
         },
         QStringLiteral("O preenchimento do campo Cargo é obrigatório como PROFESSOR, quando o campo Função for igual "
                        "a PROFESSOR."),
         m_ui->CboCargo, 2},
        {[this] { return m_ui->CboFuncaoProfessor->currentText().isEmpty() && Funcao() == kProfessor; },
         MensagemCampoObrigatorio(QStringLiteral("Função exercida")), m_ui->CboFuncaoProfessor},
        {[this] {
             return m_situacao == EnSituacaoFuncional::NenhumaSituacaoFuncional && Cargo() == kDiretor;
         },
         QStringLiteral("O preenchimento do campo Situação funcional é obrigatório, quando o campo Cargo for igual a "
                        "DIRETOR.")},
        {[this] { return m_situacao == EnSituacaoFuncional::NenhumaSituacaoFuncional && FuncaoDocente(m_funcaoProfessor); },
         QStringLiteral("O preenchimento do campo 'Situação funcional' é obrigatório, quando o campo 'Função exercida' "
                        "for igual a %1, %2 ou %3.")
             .arg(EnFuncaoProfessor::ToStr(EnFuncaoProfessor::FuncaoDocente),
                  EnFuncaoProfessor::ToStr(EnFuncaoProfessor::FuncaoDocenteTitularEAD),
                  EnFuncaoProfessor::ToStr(EnFuncaoProfessor::FuncaoDocenteTutorEAD)),
         m_ui->CboSituacaoFuncional},
        {[this] {
             // The cheap tests come first, so classes are looked up only for an edited link whose
             // school changed. With school 10 stored, 12 chosen and classes in 10, the form
             // returns to 10 and the step fails.
             if (Acao() != EnAcao::Alteracao || m_codigoEscola == m_vinculo.CodigoEscola() ||
                 !VinculoPossuiTurmas(m_vinculo.CodigoEscola()))
                 return false;
             // The link's school comes back.
             MostrarEscola(m_logica.RecuperarEscola(m_vinculo.CodigoEscola(), false, false, false));
             return true;
         },
         QStringLiteral("Não é possível alterar a escola do professor, pois ele está vinculado à uma ou mais turmas."),
         m_ui->EdtEscola, 2},
        {[this] { return !ConfirmarVinculoRepetido(); }, QString()},
    };
}

void TUICadastroEscolaServidor::ControlesParaEntidade()
{
    // From here on the link no longer has its former values, so every comparison with them must be
    // finished.
    m_vinculo.SetAcao(Acao());
    m_vinculo.SetCodigoCargo(m_codigoCargo);
    m_vinculo.SetCodigoEscola(m_codigoEscola);
    m_vinculo.SetNomeEscola(m_escola ? m_escola->Nome() : QString());
    m_vinculo.SetCargo(Cargo());
    // Derived from the post's text, so it has to be set together with the post.
    m_vinculo.SetTipoCargo(EnTipoCargoEscola::StrToTipoCargoEscola(Cargo()));
    m_vinculo.SetFuncao(Funcao());
    m_vinculo.SetSetor(m_ui->CboSetor->currentText().trimmed());
    m_vinculo.SetLocalOrigem(m_ui->CboLocalOrigem->currentText().trimmed());
    m_vinculo.SetFuncaoProfessor(m_funcaoProfessor);
    m_vinculo.SetSituacaoFuncional(m_situacao);
    m_vinculo.SetDataIngresso(LerData(m_ui->MskDataIngresso));
    // toInt() gives 0 for an empty field, the value PreencherCampos shows as empty.
    m_vinculo.SetCargaHoraria(m_ui->EdtCargaHoraria->text().toInt());
}

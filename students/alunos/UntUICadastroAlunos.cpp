// The student registration dialog: its wiring, the three modes, the lists it
// opens with and the keys of its occurrence and attachment pages. Showing a
// student is in UntUICadastroAlunosExibicao.cpp, copying the controls back
// and the save in UntUICadastroAlunosSalvar.cpp.
#include "UntUICadastroAlunos.h"
#include "UntUICadastroAlunosInterno.h"

#include "ClsAluno.h"
#include "ClsPermissoes.h"
#include "IntServicosAlunos.h"
#include "ClsMascara.h"
#include "ClsMensagem.h"
#include "ClsTexto.h"
#include "ClsTurmaRegular.h"
#include "EnumCor.h"
#include "EnumModeloCertidao.h"
#include "EnumNacionalidade.h"
#include "EnumSexo.h"
#include "EnumTipoCertidao.h"
#include "EnumTransporteMunicipal.h"
#include "UntCamposAluno.h"
#include "UntExcecoesAlunos.h"
#include "UntLGAlunos.h"
#include "UntLGConfiguracoes.h"
#include "UntLGControlUtilsControles.h"
#include "ui_UntUICadastroAlunos.h"

#include <QKeyEvent>
#include <QSignalBlocker>
#include <QTextCursor>

namespace {
// The blank first entry lets the user take back a result already chosen.
const QStringList kResultadosAnteriores = {
    QString(), QStringLiteral("APROVADO"), QStringLiteral("REPROVADO"), QStringLiteral("PROMOVIDO"),
    QStringLiteral("RETIDO"), QStringLiteral("EVADIDO"), QStringLiteral("DESISTENTE"),
    QStringLiteral("TRANSFERIDO"), QStringLiteral("NÃO FREQUENTOU")};
}  // namespace

using CadastroAlunos::MostrarData;

// Takes 32 digits in nine groups (6, 2, 2, 4, 1, 5, 3, 7 and 2) with a literal space between
// groups. The mask is built on the first call and shared by later ones.
const TMascara& TUICadastroAlunos::MascaraMatriculaCertidao()
{
    static const TMascara mascara(
        QStringLiteral("999999\\ 99\\ 99\\ 9999\\ 9\\ 99999\\ 999\\ 9999999\\ 99;1; "));
    return mascara;
}

const TMascara& TUICadastroAlunos::MascaraHora()
{
    static const TMascara mascara(QStringLiteral("!99:99:99;1; "));
    return mascara;
}

// The codes behind the combos are copied from the student into members here. Handlers wired in
// Conectar, such as the one for CboUFRG, change these copies and not the student. Cartorio() is
// dereferenced three times, so the student must come with a registry object, even an empty one.
TUICadastroAlunos::TUICadastroAlunos(TLGAlunos& logica, TAluno& aluno, EnAcao::Valores acao, QWidget* pai)
    : TUICadastro(acao, QStringLiteral("salvar o aluno"), pai), m_ui(std::make_unique<Ui::TUICadastroAlunos>()),
      m_logica(logica), m_aluno(aluno), m_codigoPais(aluno.CodigoPais()), m_codigoMunicipio(aluno.CodigoMunicipio()),
      m_codigoUF(aluno.CodigoUF()), m_zonaResidencia(aluno.ZonaResidencia()),
      m_localizacaoDiferenciada(aluno.LocalizacaoDiferenciada()), m_codigoPaisOrigem(aluno.CodigoPaisOrigem()),
      m_codigoUFNaturalidade(aluno.CodigoUFNaturalidade()), m_codigoNaturalidade(aluno.CodigoNaturalidade()),
      m_codigoCartorio(aluno.Cartorio()->Codigo()), m_codigoUFCartorio(aluno.Cartorio()->CodigoUF()),
      m_codigoMunicipioCartorio(aluno.Cartorio()->CodigoMunicipio()), m_codigoUFRG(aluno.CodigoUFRG()),
      m_codigoEmissor(aluno.CodigoEmissorIdentidade()), m_transportePublico(aluno.TransportePublico()),
      m_parentesco(aluno.Parentesco()), m_justificativa(aluno.JustificativaFaltaDocumento())
{
    // Has to come first: the masks and Conectar reach the widgets through m_ui, and findChildren
    // finds only widgets that already exist.
    m_ui->setupUi(this);
    for (QLineEdit* data : {m_ui->MskDataNascimento, m_ui->MskDataEmissaoCertidao, m_ui->MskDataEmissaoRG,
                            m_ui->MskDataMatricula, m_ui->MskDataPreMatricula})
        ControlUtils::DefinirMascara(data, Mascaras::Data());
    for (QLineEdit* telefone : {m_ui->MskTelefonePai, m_ui->MskTelefoneMae, m_ui->MskTelefoneResponsavel,
                                m_ui->MskTelefone, m_ui->MskCelular})
        ControlUtils::DefinirMascara(telefone, Mascaras::Telefone());
    ControlUtils::DefinirMascara(m_ui->MskCEP, Mascaras::Cep());
    ControlUtils::DefinirMascara(m_ui->MskCPF, Mascaras::Cpf());
    ControlUtils::DefinirMascara(m_ui->MskMatriculaCertidao, MascaraMatriculaCertidao());
    ControlUtils::DefinirMascara(m_ui->MskHoraPre, MascaraHora());
    m_ui->EdtSenha->setEchoMode(QLineEdit::Password);
    m_ui->EdtTurmaPreMatricula->setPlaceholderText(QStringLiteral("(SELECIONE UMA TURMA CLICANDO NO BOTÃO AO LADO)"));
    // Grade entry of a student opens from the grades windows.
    m_ui->BtnLancar->hide();
    // A failed save of attachments in use keeps the window open; others close it.
    RecusaFocar<AnexoIndisponivelException>(m_ui->LstAnexos);
    LiberarNaVisualizacao({m_ui->BtnVisualizarOcorrencias, m_ui->BtnVisualizarAnexo});
    Conectar();
}

TUICadastroAlunos::~TUICadastroAlunos()
{
    // Covers a window destroyed without done(). The child widgets are deleted by the QWidget base,
    // after m_ui and the other members are gone, so an exit check started by a focus change at
    // that point would use destroyed members.
    DesligarSaidas();
}

void TUICadastroAlunos::done(int resultado)
{
    // Must come before the base call, which closes the window and so moves the focus. The checks
    // are wired in the constructor and not restored here, so one dialog object serves one showing.
    DesligarSaidas();
    TUICadastro::done(resultado);
}

// A closing window takes the focus from its field: no check runs then.
void TUICadastroAlunos::DesligarSaidas()
{
    // Only editingFinished is cut, the signal the exit checks listen to; the filters on
    // textChanged and textEdited stay. The null slot means every slot of this object on that
    // signal. The search is recursive, so the line edits inside editable combos are covered too.
    for (QLineEdit* campo : findChildren<QLineEdit*>())
        disconnect(campo, &QLineEdit::editingFinished, this, nullptr);
}

// Wires the widgets from local tables of widget, operation text and handler, then adds the text
// filters and page rules. The text names the operation in progress, as it does for Proteger. It
// runs once, from the constructor; a second run would connect the handlers twice.
void TUICadastroAlunos::Conectar()
{
    using T = TUICadastroAlunos;
    // activated is emitted when the user picks an entry, not when code sets the index. Loading a
    // student therefore runs none of these handlers, and EntidadeParaControles has to call the
    // update methods it needs itself.
    const struct {
        QComboBox* Combo;
        const char* Operacao;
        void (T::*Slot)();
    } combos[] = {
        {m_ui->CboPais, "escolher o país", &T::AtualizarPaisResidencia},
        {m_ui->CboPaisOrigem, "escolher o país de origem", &T::CboPaisOrigemChange},
        {m_ui->CboNacionalidade, "escolher a nacionalidade", &T::CboNacionalidadeChange},
        {m_ui->CboUFNaturalidade, "escolher a UF de nascimento", &T::CboUFNaturalidadeChange},
        {m_ui->CboNaturalidade, "escolher a naturalidade", &T::CboNaturalidadeChange},
        {m_ui->CboUF, "escolher a UF", &T::CboUFChange},
        {m_ui->CboMunicipio, "escolher a cidade", &T::CboMunicipioChange},
        {m_ui->CboUFCartorio, "escolher a UF do cartório", &T::CboUFCartorioChange},
        {m_ui->CboMunicipioCartorio, "escolher o município do cartório", &T::CboMunicipioCartorioChange},
        {m_ui->CboNomeCartorio, "escolher o cartório", &T::CboNomeCartorioChange},
        {m_ui->CboCertidaoCivil, "escolher o modelo da certidão", &T::CboCertidaoCivilChange},
        {m_ui->CboBolsaFamilia, "escolher o bolsa família", &T::AtualizarBolsaFamilia},
        {m_ui->CboParentesco, "escolher o responsável", &T::CboParentescoSelect},
    };
    // The operation texts are narrow literals holding UTF-8, so they go through fromUtf8 to keep
    // accents such as the one in "país".
    for (const auto& c : combos)
        TUICadastro::Conectar(c.Combo, &QComboBox::activated, QString::fromUtf8(c.Operacao), c.Slot);
    TUICadastro::Conectar(m_ui->CboZonaResidencia, &QComboBox::activated, QStringLiteral("escolher a zona"), [this] {
        // The value is parsed back from the text shown, so the entries must stay the ones
        // EnLocalizacao::Lista() supplies in CarregarListas.
        m_zonaResidencia = EnLocalizacao::StrToLocalizacao(m_ui->CboZonaResidencia->currentText().trimmed());
    });
    TUICadastro::Conectar(m_ui->CboLocalizacaoDiferenciada, &QComboBox::activated,
                          QStringLiteral("escolher a localização diferenciada"), [this] {
                              m_localizacaoDiferenciada = EnLocalizacaoDiferenciada::StrToLocalizacaoDiferenciada(
                                  m_ui->CboLocalizacaoDiferenciada->currentText().trimmed());
                              m_ui->CboLocalizacaoDiferenciada->setToolTip(
                                  m_ui->CboLocalizacaoDiferenciada->currentText());
                          });
    TUICadastro::Conectar(m_ui->CboUFRG, &QComboBox::activated, QStringLiteral("escolher a UF da identidade"), [this] {
        const QString sigla = m_ui->CboUFRG->currentText().trimmed();
        // A blank choice becomes code 0 without a lookup; otherwise the code is looked up from the
        // abbreviation shown.
        m_codigoUFRG = sigla.isEmpty() ? 0 : TLGConfiguracoes::Criar().CodigoUF(sigla);
    });
    TUICadastro::Conectar(m_ui->CboOrgaoEmissorRG, &QComboBox::activated, QStringLiteral("escolher o órgão emissor"),
                          [this] {
                              const QString nome = m_ui->CboOrgaoEmissorRG->currentText().trimmed();
                              // Same rule as for the state of the identity card: blank gives 0,
                              // and a name is turned into its code by the student logic.
                              m_codigoEmissor = nome.isEmpty() ? 0 : m_logica.CodigoEmissorIdentidade(nome);
                          });

    // clicked comes from the user or from click(), not from setChecked(). Code that sets a radio
    // button must call the matching update method afterwards, while the shortcuts in
    // keyPressEvent, which use click(), do reach these handlers.
    const struct {
        QAbstractButton* Botao;
        const char* Operacao;
        void (T::*Slot)();
    } botoes[] = {
        {m_ui->ChkOutroCartorio, "escolher outro cartório", &T::ChkOutroCartorioClick},
        {m_ui->ChkPaisDivorciados, "marcar pais divorciados", &T::ChkPaisDivorciadosClick},
        {m_ui->ChkPreMatriculado, "marcar a pré-matrícula", &T::ChkPreMatriculadoClick},
        {m_ui->BtnLocalizarTurma, "localizar a turma", &T::BtnLocalizarTurmaClick},
        {m_ui->RdbTransporteSim, "marcar o transporte", &T::AtualizarTransporte},
        {m_ui->RdbTransporteNao, "marcar o transporte", &T::AtualizarTransporte},
        {m_ui->RdbEstadual, "marcar o transporte público", &T::AtualizarTransporteMunicipal},
        {m_ui->RdbMunicipal, "marcar o transporte público", &T::AtualizarTransporteMunicipal},
        {m_ui->RbtDeficienciaSim, "marcar a deficiência", &T::RbtDeficienciaSimClick},
        {m_ui->RbtDeficienciaNao, "marcar a deficiência", &T::RbtDeficienciaNaoClick},
        {m_ui->RbtAlunoNaoPossuiDocumento, "marcar a justificativa", &T::AtualizarJustificativaDocumento},
        {m_ui->RbtEscolaNaoPossuiDocumento, "marcar a justificativa", &T::AtualizarJustificativaDocumento},
        {m_ui->BtnLancar, "lançar as notas", &T::BtnLancarClick},
        {m_ui->BtnIncluirOcorrencias, "incluir a ocorrência", &T::BtnIncluirOcorrenciasClick},
        {m_ui->BtnAlterarOcorrencias, "alterar a ocorrência", &T::BtnAlterarOcorrenciasClick},
        {m_ui->BtnVisualizarOcorrencias, "visualizar a ocorrência", &T::BtnVisualizarOcorrenciasClick},
        {m_ui->BtnExcluirOcorrencias, "excluir a ocorrência", &T::BtnExcluirOcorrenciasClick},
        {m_ui->BtnIncluirAnexo, "incluir o anexo", &T::BtnIncluirAnexoClick},
        {m_ui->BtnVisualizarAnexo, "visualizar o anexo", &T::BtnVisualizarAnexoClick},
        {m_ui->BtnExcluirAnexo, "excluir o anexo", &T::BtnExcluirAnexoClick},
    };
    // Qt runs slots in the order they were connected. For RdbEstadual and RdbMunicipal this table
    // comes first, so AtualizarTransporteMunicipal has run by the time LerTransportePublico, added
    // below, reads the choice.
    for (const auto& b : botoes)
        TUICadastro::Conectar(b.Botao, &QAbstractButton::clicked, QString::fromUtf8(b.Operacao), b.Slot);
    // Leaving either transport group reads the public body chosen.
    for (QAbstractButton* b : {m_ui->RdbEstadual, m_ui->RdbMunicipal})
        TUICadastro::Conectar(b, &QAbstractButton::clicked, QStringLiteral("marcar o transporte público"),
                              &T::LerTransportePublico);
    // The list stays enabled in view mode, so a double click has to choose its own path: viewing
    // there, altering in the other modes.
    TUICadastro::Conectar(m_ui->LstOcorrencias, &QTreeWidget::itemDoubleClicked, QStringLiteral("abrir a ocorrência"),
                          [this] {
                              if (Visualizacao())
                                  BtnVisualizarOcorrenciasClick();
                              else
                                  BtnAlterarOcorrenciasClick();
                          });
    TUICadastro::Conectar(m_ui->LstAnexos, &QTreeWidget::itemDoubleClicked, QStringLiteral("visualizar o anexo"),
                          &T::BtnVisualizarAnexoClick);
    // The handler needs the row that changed, so the signal is connected directly and the call
    // wrapped in Proteger. itemChanged is also emitted when code changes a check mark, so a change
    // made to a row while handling one comes back here unless signals are blocked.
    connect(m_ui->LstRecurso, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* linha) {
        Proteger(QStringLiteral("marcar o recurso"), [this, linha] { TratarOpcaoNenhum(linha); });
    });
    // This too fires for check marks set from code, not only for those the user sets.
    TUICadastro::Conectar(m_ui->LstNecessidade, &QTreeWidget::itemChanged, QStringLiteral("marcar a deficiência"),
                          &T::AtualizarRecursos);

    // Checks on leaving a field.
    const struct {
        // A std::function, unlike the member pointers of the tables above, lets an entry bind an
        // argument: VerificarData serves two date fields, each passing itself.
        QLineEdit* Campo;
        const char* Operacao;
        std::function<void()> Verificar;
    } saidas[] = {
        {m_ui->MskDataNascimento, "verificar a data de nascimento", [this] { MskDataNascimentoExit(); }},
        {m_ui->MskDataEmissaoCertidao, "verificar a data", [this] { VerificarData(m_ui->MskDataEmissaoCertidao); }},
        {m_ui->MskDataEmissaoRG, "verificar a data", [this] { VerificarData(m_ui->MskDataEmissaoRG); }},
        {m_ui->MskDataPreMatricula, "verificar a data", [this] { MskDataPreMatriculaExit(); }},
        {m_ui->MskHoraPre, "verificar a hora", [this] { MskHoraPreExit(); }},
        {m_ui->MskCEP, "verificar o CEP", [this] { MskCEPExit(); }},
        {m_ui->MskMatriculaCertidao, "verificar o número matrícula", [this] { MskMatriculaCertidaoExit(); }},
        {m_ui->MskCPF, "verificar o CPF", [this] { MskCPFExit(); }},
        {m_ui->EdtCodigoINEP, "verificar o código INEP", [this] { EdtCodigoINEPExit(); }},
        {m_ui->EdtNIS, "verificar o NIS", [this] { EdtNISExit(); }},
        {m_ui->EdtNISResponsavel, "verificar o NIS", [this] { EdtNISResponsavelExit(); }},
        {m_ui->EdtGuardaAluno, "verificar o NIS", [this] { EdtNISResponsavelExit(); }},
        {m_ui->EdtProtocoloPreMatWeb, "verificar o protocolo", [this] { ProtocoloRecusado(); }},
    };
    for (const auto& s : saidas)
        TUICadastro::Conectar(s.Campo, &QLineEdit::editingFinished, QString::fromUtf8(s.Operacao), s.Verificar);
    // email is captured by value because the loop variable no longer exists when the signal fires.
    for (QLineEdit* email : {m_ui->EdtEmailPai, m_ui->EdtEmailMae, m_ui->EdtEmailResponsavel, m_ui->EdtEmail})
        TUICadastro::Conectar(email, &QLineEdit::editingFinished, QStringLiteral("verificar o e-mail"),
                              [this, email] { VerificarEmail(email); });

    // Numbers keep only their digits; typed texts turn upper case without apostrophes.
    for (QLineEdit* numero : {m_ui->EdtCodigoINEP, m_ui->EdtNIS, m_ui->EdtNISResponsavel, m_ui->EdtProtocoloPreMatWeb})
        connect(numero, &QLineEdit::textChanged, this, [numero] {
            // setText emits textChanged again, and the comparison ends that recursion: "12a3" is
            // replaced by "123", the second pass finds nothing to remove and stops. Listening to
            // textChanged also cleans pasted text and text set from code.
            const QString digitos = ControlUtils::ExtrairDigitos(numero->text());
            if (digitos != numero->text())
                numero->setText(digitos);
        });
    // The fields are chosen by object name, so the "Edt" prefix in the form is part of the
    // behaviour: renaming a field can add or remove this filter. E-mail fields and the password
    // keep their case. textEdited fires for user edits only, so values loaded from the student are
    // not altered here.
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        if (edit->objectName().startsWith(QLatin1String("Edt")) && !edit->objectName().startsWith(QLatin1String("EdtEmail"))
            && edit != m_ui->EdtSenha)
            connect(edit, &QLineEdit::textEdited, this, [edit] { ControlUtils::MaiusculasSemApostrofo(edit); });
    // lineEdit() is null for a combo that is not editable, hence the test before connecting.
    for (QComboBox* combo : findChildren<QComboBox*>())
        if (combo->isEditable())
            connect(combo->lineEdit(), &QLineEdit::textEdited, this, [combo] { ControlUtils::MaiusculasSemApostrofo(combo); });
    connect(m_ui->MemObservacao, &QPlainTextEdit::textChanged, this, [this] {
        QPlainTextEdit* memo = m_ui->MemObservacao;
        const QString texto = memo->toPlainText();
        // The cut to 1000 characters comes after the apostrophes are removed, so they do not use
        // up the limit.
        const QString limpo = ControlUtils::RemoverApostrofos(Texto::MaiusculaWin1252(texto)).left(1000);
        // Ends the recursion: setPlainText below emits textChanged again, and that second pass
        // finds the text already clean.
        if (limpo == texto)
            return;
        // setPlainText sends the cursor back to the start, so the position is saved first and then
        // limited to the new length. After typing an apostrophe at the end of "ANA" the position
        // is 4 but the clean text has 3 characters, so the cursor goes to 3. Replacing the text
        // also clears the undo history.
        const int posicao = memo->textCursor().position();
        memo->setPlainText(limpo);
        QTextCursor cursor = memo->textCursor();
        cursor.setPosition(std::min(posicao, int(limpo.size())));
        memo->setTextCursor(cursor);
    });

    // The focus rules of the pages; a page the user picks opens on its first
    // inner page (a page opened to show a failed check keeps the one shown).
    for (QTabWidget* paginas : {m_ui->PgcDadosAlunos, m_ui->PgcAlunos, m_ui->PgcDocumentos, m_ui->PgcMatricula,
                                m_ui->PgcCensoEscolar}) {
        // Fires on each page change, whether the user or code made it; tabBarClicked below fires
        // only for the mouse. That difference is what tells a page the user picked from one opened
        // by a check.
        connect(paginas, &QTabWidget::currentChanged, this, [this, paginas] {
            Proteger(QStringLiteral("mostrar a página"), [this, paginas] { PaginaMostrada(paginas->currentWidget()); });
        });
        // Qt passes index -1 for a click on the bar outside the tabs, and widget(-1) is null, so
        // PaginaEscolhida can receive a null page.
        connect(paginas, &QTabWidget::tabBarClicked, this, [this, paginas](int indice) {
            Proteger(QStringLiteral("mostrar a página"), [this, paginas, indice] { PaginaEscolhida(paginas->widget(indice)); });
        });
    }
}

// ----- opening -----

void TUICadastroAlunos::Inicializar()
{
    // The lists must be in place before EntidadeParaControles selects anything, because filling a
    // combo clears its selection.
    CarregarListas();
}

// Fills the combos from three sources: the database through the student and settings logic, the
// enumerations' own lists, and the fixed list of previous results. Each combo is left with nothing
// selected.
void TUICadastroAlunos::CarregarListas()
{
    TLGConfiguracoes& configuracoes = TLGConfiguracoes::Criar();
    const QStringList paises = m_logica.ListarPaises();
    const QStringList ufs = configuracoes.ListarUFs();
    const auto preencher = [](QComboBox* combo, const QStringList& itens) {
        // Keeps the combo silent while it is emptied and refilled; the blocker restores its
        // signals when the lambda returns.
        const QSignalBlocker bloqueio(combo);
        combo->clear();
        combo->addItems(itens);
        // Adding entries to an empty combo selects the first one. Without this reset a new student
        // would start with the first country or state already chosen.
        combo->setCurrentIndex(-1);
    };
    preencher(m_ui->CboPais, paises);
    preencher(m_ui->CboPaisOrigem, paises);
    preencher(m_ui->CboLocalizacaoDiferenciada, EnLocalizacaoDiferenciada::Lista());
    for (QComboBox* uf : {m_ui->CboUFNaturalidade, m_ui->CboUF, m_ui->CboUFCartorio, m_ui->CboUFRG})
        preencher(uf, ufs);
    preencher(m_ui->CboOrgaoEmissorRG, m_logica.ListarEmissoresIdentidade());
    using L = TLGAlunos::EnListaDistinta;
    const std::pair<QComboBox*, L> distintos[] = {
        {m_ui->CboReligiao, L::Religioes},
        {m_ui->CboLocalidadeTransporte, L::LocalidadesTransporte},
        {m_ui->CboNomeTransportador, L::Transportadores},
        {m_ui->CboRota, L::Rotas},
        {m_ui->CboNomePai, L::NomesPais},
        {m_ui->CboNomeMae, L::NomesMaes},
        {m_ui->CboProfissaoPai, L::ProfissoesPais},
        {m_ui->CboProfissaoMae, L::ProfissoesMaes},
    };
    for (const auto& [combo, lista] : distintos) {
        QStringList valores = m_logica.ListarDistintos(lista);
        // Sorts by character code, not by language rules, so a name starting with "Á" comes after
        // those starting with "Z".
        valores.sort();
        preencher(combo, valores);
    }
    preencher(m_ui->CboParentesco, EnParentesco::Lista());
    preencher(m_ui->CboSexo, EnSexo::Lista());
    preencher(m_ui->CboCor, EnCor::Lista());
    preencher(m_ui->CboNacionalidade, EnNacionalidade::Lista());
    preencher(m_ui->CboZonaResidencia, EnLocalizacao::Lista());
    preencher(m_ui->CboTransporteMunicipal, EnTransporteMunicipal::Lista());
    preencher(m_ui->CboCertidaoCivil, EnModeloCertidao::Lista());
    preencher(m_ui->CboTipoCertidao, EnTipoCertidao::Lista());
    preencher(m_ui->CboBolsaFamilia, {EnTipoBooleano::ToStr(EnTipoBooleano::BooleanoSim),
                                      EnTipoBooleano::ToStr(EnTipoBooleano::BooleanoNao)});
    preencher(m_ui->CboResultadoAnterior, kResultadosAnteriores);
    // The lengths the student's columns take.
    for (QComboBox* combo : {m_ui->CboNomePai, m_ui->CboNomeMae})
        combo->lineEdit()->setMaxLength(100);
    // The limits are set on the line edit inside the combo, so these combos must stay editable in
    // the form; otherwise lineEdit() is null.
    for (QComboBox* combo : {m_ui->CboProfissaoPai, m_ui->CboProfissaoMae, m_ui->CboReligiao, m_ui->CboLocalidadeTransporte})
        combo->lineEdit()->setMaxLength(30);
    for (QComboBox* combo : {m_ui->CboResponsavel, m_ui->CboNomeTransportador, m_ui->CboRota})
        combo->lineEdit()->setMaxLength(60);
}

// Brings the controls to the state of the current mode. A new student gets defaults and empty
// lists, while an existing one is loaded and then locked if the window is only for viewing. Checks
// and indexes set from code start none of the clicked or activated handlers, so the dependent
// parts are updated by explicit calls.
void TUICadastroAlunos::EntidadeParaControles()
{
    m_ui->PgcDadosAlunos->setCurrentIndex(0);
    m_ui->PgcAlunos->setCurrentIndex(0);
    if (Acao() == EnAcao::Inclusao) {
        PreencherPadroes();
        AtualizarJustificativaDocumento();
        AtualizarPreMatricula();
        CarregarListasVinculos();
        // The button is set before AtualizarTransporte because setChecked does not emit clicked;
        // called the other way round, the update would run on the old choice. The deficiency
        // button and the calls after it follow the same order.
        m_ui->RdbTransporteNao->setChecked(true);
        AtualizarTransporte();
        m_ui->RbtDeficienciaNao->setChecked(true);
        AtualizarNecessidades();
        AtualizarTiposAEE();
        AtualizarRecursos();
        m_ui->RbtAtendimentoNaoRecebe->setChecked(true);
        // The page is hidden, not removed, so the indexes of the other pages do not shift. It is
        // looked up by widget, which keeps this right if the pages are reordered.
        m_ui->PgcAlunos->setTabVisible(m_ui->PgcAlunos->indexOf(m_ui->TabMatricula), false);
        m_ui->TabRegular->setEnabled(false);
        // A default TData shows the enrolment date as not filled in.
        MostrarData(m_ui->MskDataMatricula, TData());
        m_ui->EdtLogin->setEnabled(false);
        m_ui->EdtSenha->setEnabled(false);
        AtualizarBolsaFamilia();
        CarregarOcorrencias();
        CarregarAnexos();
        m_ui->EdtNome->setFocus();
    } else {
        CarregarAluno();
        // Grade entry of a student with a current class, where the grade
        // windows are part of the program.
        m_ui->BtnLancar->setVisible(Acao() == EnAcao::Alteracao && m_aluno.CodigoTurma() != 0 &&
                                    LancamentoNotasAluno::Atual());
        // Two separate rules: the mode, the current class and the presence of the service decide
        // whether the button shows, while a missing permission only greys it. Both permissions are
        // needed.
        m_ui->BtnLancar->setEnabled(TPermissaoAluno::Ferramentas() && TPermissaoAluno::LancarNotas());
        AtualizarJustificativaDocumento();
        AtualizarPreMatricula();
        AplicarNacionalidadeCarregada();
        if (Visualizacao())
            BloquearEdicao();
        else
            m_ui->EdtNome->setFocus();
    }
    // Common to the three modes. It is the same handler the user's choice in CboPais runs, called
    // by hand because setting the country from code does not emit activated.
    AtualizarPaisResidencia();
}

void TUICadastroAlunos::BloquearEdicao()
{
    // The base disables every input but lists; the check lists go with their
    // pages. What stays is viewing occurrences and attachments.
    AtualizarPreMatricula();
    // Set after AtualizarPreMatricula so that this state is the one that remains, whatever that
    // call does to the button.
    m_ui->BtnLocalizarTurma->setEnabled(false);
    // Disabling a page disables all the widgets in it, so a control added to one of these pages
    // later is locked without further code.
    for (QWidget* pagina : std::initializer_list<QWidget*>{m_ui->TabRegular, m_ui->TabAtividadeComplementar,
                                                           m_ui->TabTransporte, m_ui->TabNecessidades,
                                                           m_ui->TabTiposAEE, m_ui->TabRecursos})
        pagina->setEnabled(false);
    m_ui->BtnLancar->hide();
}

// Opens grade entry for the student of this window. It hands over m_aluno without first copying
// the controls, and the result of the entry is not used.
void TUICadastroAlunos::BtnLancarClick()
{
    // The entry checks the student's series itself before it opens.
    ILancamentoNotasAluno* lancamento = LancamentoNotasAluno::Atual();
    // The service is fetched again instead of being remembered from loading, since Definir may
    // have changed it. Testing the button as well keeps the mode and permission rules applied in
    // EntidadeParaControles in force when the method is called in another way.
    if (!lancamento || !m_ui->BtnLancar->isVisible() || !m_ui->BtnLancar->isEnabled())
        return;
    lancamento->LancarNotasAluno(m_aluno);
}

// Maps keys to the buttons of the occurrence or attachment page, whichever is current. Going
// through the buttons keeps one path for mouse and keyboard, with the same enabling rules. A key
// the focused child widget handles itself, such as Delete in a text field, does not arrive here.
void TUICadastroAlunos::keyPressEvent(QKeyEvent* evento)
{
    const bool ctrl = evento->modifiers() & Qt::ControlModifier;
    QAbstractButton* botao = nullptr;
    if (m_ui->PgcDadosAlunos->currentWidget() == m_ui->TabOcorrencias) {
        if (evento->key() == Qt::Key_Delete)
            botao = m_ui->BtnExcluirOcorrencias;
        else if (ctrl && evento->key() == Qt::Key_A)
            botao = m_ui->BtnAlterarOcorrencias;
        else if (ctrl && evento->key() == Qt::Key_I)
            botao = m_ui->BtnIncluirOcorrencias;
        else if (ctrl && evento->key() == Qt::Key_S)
            botao = m_ui->BtnVisualizarOcorrencias;
    } else if (m_ui->PgcDadosAlunos->currentWidget() == m_ui->TabAnexos) {
        // Attachments have no alter action, so Ctrl+A on this page is not matched and goes on to
        // the base class.
        if (evento->key() == Qt::Key_Delete)
            botao = m_ui->BtnExcluirAnexo;
        else if (ctrl && evento->key() == Qt::Key_I)
            botao = m_ui->BtnIncluirAnexo;
        else if (ctrl && evento->key() == Qt::Key_S)
            botao = m_ui->BtnVisualizarAnexo;
    }
    if (botao) {
        // click() already ignores a disabled button but would still fire a hidden one, so
        // visibility has to be tested as well.
        if (botao->isVisible() && botao->isEnabled())
            botao->click();
        // A matched key ends here even when its button could not be used: Delete with the delete
        // button disabled does nothing and does not reach the base class.
        return;
    }
    TUICadastro::keyPressEvent(evento);
}

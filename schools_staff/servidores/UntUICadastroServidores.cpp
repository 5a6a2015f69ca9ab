// TUICadastroServidores: the frame. Building the form and connecting its
// controls, filling the lists, the keys of the links page and the checks
// run when a field is left.
#include "UntUICadastroServidores.h"

#include "ClsMascara.h"
#include "ClsTexto.h"
#include "EnumOutrosCursos.h"
#include "EnumPosGraduacao.h"
#include "UntControlesServidores.h"
#include "UntExcecoes.h"
#include "UntLGConfiguracoes.h"
#include "UntLGControlUtilsControles.h"
#include "UntLGServidores.h"
#include "UntUICadastroServidoresComum.h"
#include "ui_UntUICadastroServidores.h"

#include <QKeyEvent>
#include <QTreeWidget>

using namespace ControlesServidores;
using namespace CadastroServidores;

// Keeps references to the logic and the staff member, which must outlive the dialog. The order
// inside matters: the widgets, then the codes, then the table of course controls, which the loops
// further down go through.
TUICadastroServidores::TUICadastroServidores(TLGServidores& logica, TServidor& servidor, EnAcao::Valores acao,
                                             QWidget* pai)
    : TUICadastro(acao, QStringLiteral("salvar o servidor"), pai),
      m_ui(std::make_unique<Ui::TUICadastroServidores>()),
      m_logica(logica),
      m_servidor(servidor)
{
    // Creates the widgets; before this call the pointers reached through u are not valid.
    m_ui->setupUi(this);
    auto& u = *m_ui;

    // The codes behind the boxes start as the staff member has them.
    m_codigoPaisOrigem = servidor.CodigoPaisOrigem();
    m_codigoUFNaturalidade = servidor.CodigoUFNaturalidade();
    m_codigoNaturalidade = servidor.CodigoNaturalidade();
    m_codigoPais = servidor.CodigoPais();
    m_codigoUF = servidor.CodigoUF();
    m_codigoMunicipio = servidor.CodigoMunicipio();
    m_zona = servidor.ZonaResidencia();
    m_localizacaoDiferenciada = servidor.LocalizacaoDiferenciada();
    m_modeloCertidao = servidor.CertidaoCivil();
    m_tipoCertidao = servidor.TipoCertidao();
    // Cartorio() is dereferenced without a test, so the staff member must have a registry office
    // object even when no office was filled in.
    m_codigoUFCartorio = servidor.Cartorio()->CodigoUF();
    m_codigoUFRG = servidor.CodigoUFRG();
    m_codigoUFCT = servidor.CodigoUFCT();
    m_codigoEmissor = servidor.CodigoEmissorIdentidade();
    m_escolaridade = servidor.Escolaridade();
    m_ensinoMedio = servidor.EnsinoMedioCursado();

    // One row of controls for each course, so the same code serves all three pages. The values are
    // matched to the fields of TControlesCurso by position: two boxes of the same type swapped in
    // a row would compile and act on the wrong field. Course 1 is at index 0.
    m_controlesCursos = {{
        {u.TabCursoSuperior1, u.CboUFCurso1, u.CboMunicipioCurso1, u.CboInstituicao1, u.EdtTipoInstituicao1,
         u.EdtDepAdminCurso1, u.ChkInstituicao1, u.CboAreaCurso1, u.CboCursoSuperior1, u.EdtAnoConclusao1,
         u.CboGrauCurso1},
        {u.TabCursoSuperior2, u.CboUFCurso2, u.CboMunicipioCurso2, u.CboInstituicao2, u.EdtTipoInstituicao2,
         u.EdtDepAdminCurso2, u.ChkInstituicao2, u.CboAreaCurso2, u.CboCursoSuperior2, u.EdtAnoConclusao2,
         u.CboGrauCurso2},
        {u.TabCursoSuperior3, u.CboUFCurso3, u.CboMunicipioCurso3, u.CboInstituicao3, u.EdtTipoInstituicao3,
         u.EdtDepAdminCurso3, u.ChkInstituicao3, u.CboAreaCurso3, u.CboCursoSuperior3, u.EdtAnoConclusao3,
         u.CboGrauCurso3},
    }};

    // The observation memo is missing here because it is not a QLineEdit; eventFilter turns its
    // letters into capitals as they are typed.
    for (QLineEdit* e : {u.EdtNome, u.EdtEstadoCivil, u.EdtNomePai, u.EdtNomeMae, u.EdtEndereco, u.EdtNumero,
                         u.EdtComplemento, u.EdtBairro, u.EdtEmail, u.EdtNumeroCertidao, u.EdtNumeroFolha,
                         u.EdtNumeroLivro, u.EdtNumeroRG, u.EdtComplementoRG, u.EdtPassaporte, u.EdtNumeroCT,
                         u.EdtSerieCT, u.EdtNumeroTitulo, u.EdtZona, u.EdtSecao, u.EdtLogin, u.EdtSenha})
        Maiusculas(e);
    // Relies on the registry office box being editable, since lineEdit() is null otherwise.
    u.CboNomeCartorio->lineEdit()->setMaxLength(60);
    Maiusculas(u.CboNomeCartorio);
    for (QLineEdit* data : {u.MskDataNascimento, u.MskDataEmissaoCertidao, u.MskDataEmissaoRG, u.MskDataEmissaoCT})
        DefinirData(data);
    ControlUtils::DefinirMascara(u.MskCEP, Mascaras::Cep());
    ControlUtils::DefinirMascara(u.MskTelefone, Mascaras::Telefone());
    ControlUtils::DefinirMascara(u.MskCelular, Mascaras::Telefone());
    ControlUtils::DefinirMascara(u.MskCPF, Mascaras::Cpf());
    ControlUtils::DefinirMascara(u.MskMatriculaCertidao, Mascaras::MatriculaCertidao());
    SoDigitos(u.EdtCodigoINEP, 12);
    SoDigitos(u.EdtNIS, 11);
    // Goes through the table filled above, so it cannot be moved before it.
    for (const TControlesCurso& c : m_controlesCursos)
        SoDigitos(c.Ano, 4);

    // Checks run when a field is left; the memo takes capitals as it is typed.
    for (QWidget* campo : {static_cast<QWidget*>(u.MskDataNascimento), static_cast<QWidget*>(u.MskDataEmissaoCertidao),
                           static_cast<QWidget*>(u.MskDataEmissaoRG), static_cast<QWidget*>(u.MskDataEmissaoCT),
                           static_cast<QWidget*>(u.MskMatriculaCertidao), static_cast<QWidget*>(u.EdtEmail),
                           static_cast<QWidget*>(u.MskCEP), static_cast<QWidget*>(u.MskCPF),
                           static_cast<QWidget*>(u.EdtCodigoINEP), static_cast<QWidget*>(u.EdtNIS),
                           static_cast<QWidget*>(u.MemObservacao), static_cast<QWidget*>(u.CboLocalizacaoDiferenciada)})
        AoSair(campo);

    // The boxes are connected through activated, which answers to the user and not to code that
    // changes the index. Filling the lists or showing a staff member therefore does not run the
    // change handlers.
    Conectar(u.CboNacionalidade, &QComboBox::activated, QStringLiteral("alterar a nacionalidade"),
             &TUICadastroServidores::CboNacionalidadeChange);
    Conectar(u.CboPaisOrigem, &QComboBox::activated, QStringLiteral("alterar o país de origem"),
             &TUICadastroServidores::CboPaisOrigemChange);
    Conectar(u.CboUFNaturalidade, &QComboBox::activated, QStringLiteral("alterar a UF de naturalidade"),
             &TUICadastroServidores::CboUFNaturalidadeChange);
    Conectar(u.CboNaturalidade, &QComboBox::activated, QStringLiteral("alterar a naturalidade"),
             &TUICadastroServidores::CboNaturalidadeChange);
    Conectar(u.CboPais, &QComboBox::activated, QStringLiteral("alterar o país"),
             &TUICadastroServidores::AtualizarEnderecoPorPais);
    Conectar(u.CboUF, &QComboBox::activated, QStringLiteral("alterar a UF"), &TUICadastroServidores::CboUFChange);
    Conectar(u.CboMunicipio, &QComboBox::activated, QStringLiteral("alterar a cidade"),
             &TUICadastroServidores::CboMunicipioChange);
    Conectar(u.CboZonaResidencia, &QComboBox::activated, QStringLiteral("alterar a zona de residência"),
             &TUICadastroServidores::CboZonaResidenciaChange);
    Conectar(u.CboLocalizacaoDiferenciada, &QComboBox::activated, QStringLiteral("alterar a localização diferenciada"),
             &TUICadastroServidores::CboLocalizacaoDiferenciadaChange);
    Conectar(u.CboCertidaoCivil, &QComboBox::activated, QStringLiteral("alterar a certidão civil"),
             &TUICadastroServidores::CboCertidaoCivilChange);
    Conectar(u.CboTipoCertidao, &QComboBox::activated, QStringLiteral("alterar o tipo de certidão"),
             &TUICadastroServidores::CboTipoCertidaoChange);
    // These four boxes share one handler, so it has to deal with a change in any of them.
    for (QComboBox* caixa : {u.CboUFCartorio, u.CboUFRG, u.CboUFCT, u.CboOrgaoEmissorRG})
        Conectar(caixa, &QComboBox::activated, QStringLiteral("alterar o documento"),
                 &TUICadastroServidores::CodigosUFDocumentos);
    Conectar(u.CboEscolaridade, &QComboBox::activated, QStringLiteral("alterar a escolaridade"),
             &TUICadastroServidores::CboEscolaridadeChange);
    Conectar(u.CboEnsinoMedioCursado, &QComboBox::activated, QStringLiteral("alterar o ensino médio cursado"),
             &TUICadastroServidores::CboEnsinoMedioCursadoChange);
    // clicked comes from the user or from click(), not from setChecked(), so showing the stored
    // answer does not count as changing it.
    Conectar(u.RbtDeficienciaSim, &QRadioButton::clicked, QStringLiteral("alterar a deficiência"),
             [this] { DefinirDeficiencia(true); });
    Conectar(u.RbtDeficienciaNao, &QRadioButton::clicked, QStringLiteral("alterar a deficiência"),
             [this] { DefinirDeficiencia(false); });
    // Unlike activated on the boxes, itemChanged is also emitted when code changes an item.
    // Anything that ticks or unticks items in this tree comes back through here unless the tree's
    // signals are blocked.
    connect(u.LstPosGraduacao, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) {
        Proteger(QStringLiteral("marcar a pós-graduação"), [this, item] {
            AplicarItemExclusivo(m_ui->LstPosGraduacao, *m_servidor.PosGraduacoes(), EnPosGraduacao::SemPosGraduacao,
                                 item);
        });
    });
    // Wired like the list above, with CursoNenhum in the place of SemPosGraduacao; the same care
    // with changes made by code applies.
    connect(u.LstOutrosCursos, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) {
        Proteger(QStringLiteral("marcar o curso"), [this, item] {
            AplicarItemExclusivo(m_ui->LstOutrosCursos, *m_servidor.OutrosCursos(), EnOutrosCursos::CursoNenhum, item);
        });
    });
    // Courses are numbered from 1 in the methods and from 0 in m_controlesCursos: course 3 is at
    // index 2. The table must already be filled here.
    for (int n = 1; n <= 3; ++n)
        LigarCurso(n);

    Conectar(u.BtnAdicionarVinculo, &QPushButton::clicked, QStringLiteral("incluir o vínculo"),
             &TUICadastroServidores::BtnAdicionarVinculoClick);
    Conectar(u.BtnAlterarVinculo, &QPushButton::clicked, QStringLiteral("alterar o vínculo"),
             &TUICadastroServidores::BtnAlterarVinculoClick);
    Conectar(u.BtnVisualizarVinculo, &QPushButton::clicked, QStringLiteral("visualizar o vínculo"),
             &TUICadastroServidores::BtnVisualizarVinculoClick);
    Conectar(u.BtnExcluirVinculo, &QPushButton::clicked, QStringLiteral("excluir o vínculo"),
             &TUICadastroServidores::BtnExcluirVinculoClick);
    Conectar(u.LstVinculos, &QTreeWidget::itemDoubleClicked, QStringLiteral("abrir o vínculo"),
             &TUICadastroServidores::LstVinculosDblClick);

    // The focus each page gives as it is shown.
    const auto aoMostrar = [this](QTabWidget* paginas) {
        // currentChanged also fires when code changes the page, and stays silent when the current
        // page is chosen again. As the connection is made after setupUi, pages selected while the
        // form is built do not pass through here. The captured pointer belongs to the form and
        // lasts as long as the connection.
        connect(paginas, &QTabWidget::currentChanged, this, [this, paginas] {
            Proteger(QStringLiteral("exibir a página"), [this, paginas] { MostrarPagina(paginas->currentWidget()); });
        });
    };
    // The tab widgets are connected one by one because each reports only its own pages; changing
    // an inner page says nothing to the outer widget.
    for (QTabWidget* paginas : {u.PgcDadosServidores, u.PgcServidores, u.PgcDocumentos, u.PgcCensoEscolar,
                                u.PgcCursoSuperior})
        aoMostrar(paginas);

    // Viewing a link stays possible in view mode.
    if (Visualizacao())
        LiberarNaVisualizacao({u.BtnVisualizarVinculo});
}

// Placed in this file because the complete Ui class is known here, and deleting the form needs it.
TUICadastroServidores::~TUICadastroServidores() = default;

// Gives a reference, so callers need no null test: without the settings it throws, with a message
// meant for the user.
TLGConfiguracoes& TUICadastroServidores::Configuracoes() const
{
    TLGConfiguracoes* configuracoes = TLGConfiguracoes::Instancia();
    if (!configuracoes)
        throw Excecao(QStringLiteral("As configurações do sistema não foram carregadas."));
    return *configuracoes;
}

void TUICadastroServidores::AoSair(QWidget* controle)
{
    // Only makes the events arrive; what happens with them is decided in eventFilter. A field to
    // be checked when left needs both this filter and a row in the FocusOut table there.
    controle->installEventFilter(this);
}

// ----- the lists -----

void TUICadastroServidores::Inicializar()
{
    PreencherListas();
}

void TUICadastroServidores::PreencherListas()
{
    auto& u = *m_ui;
    // Fetched before any box is filled, so missing settings stop the method with the lists
    // untouched.
    TLGConfiguracoes& config = Configuracoes();
    // Read once and used for the five state boxes below.
    const QStringList ufs = config.ListarUFs();
    // The empty entry at the end lets the user take a chosen state back: AC, AL becomes AC, AL and
    // a blank. The country lists below get no such entry.
    for (QComboBox* caixa : {u.CboUFNaturalidade, u.CboUF, u.CboUFCartorio, u.CboUFRG, u.CboUFCT})
        Preencher(caixa, ufs + QStringList{QString()});
    // One reading serves both the country of residence and the country of origin.
    const QStringList paises = m_logica.ListarPaises();
    Preencher(u.CboPais, paises);
    Preencher(u.CboPaisOrigem, paises);
    Preencher(u.CboOrgaoEmissorRG, m_logica.ListarEmissoresIdentidade());
    Preencher(u.CboNomeCartorio, m_logica.ListarCartorios());
    Preencher(u.CboSexo, EnSexo::Lista());
    Preencher(u.CboCor, EnCor::Lista());
    Preencher(u.CboNacionalidade, EnNacionalidade::Lista());
    Preencher(u.CboZonaResidencia, EnLocalizacao::Lista(), true);
    Preencher(u.CboLocalizacaoDiferenciada, EnLocalizacaoDiferenciada::Lista(), true);
    Preencher(u.CboCertidaoCivil, EnModeloCertidao::Lista());
    Preencher(u.CboTipoCertidao, EnTipoCertidao::Lista());
    PreencherListasCenso();
}

// ----- keys and exits -----

void TUICadastroServidores::keyPressEvent(QKeyEvent* evento)
{
    // The links page's keys, while it is the page shown.
    if (m_ui->PgcDadosServidores->currentWidget() == m_ui->TabDadosGerais &&
        m_ui->PgcServidores->currentWidget() == m_ui->TabEscolasVinculadas) {
        // Both levels of pages are tested above because an inner tab widget keeps its current page
        // while the outer one shows another. Without the outer test, Delete could remove a link
        // that is not in view.
        QPushButton* botao = nullptr;
        // The modifiers are compared exactly: Ctrl+Shift+A is not a shortcut here, and neither is
        // a Delete that arrives with the keypad modifier. Such keys go to the base class.
        if (evento->modifiers() == Qt::ControlModifier && evento->key() == Qt::Key_A)
            botao = m_ui->BtnAlterarVinculo;
        else if (evento->modifiers() == Qt::ControlModifier && evento->key() == Qt::Key_I)
            botao = m_ui->BtnAdicionarVinculo;
        else if (evento->modifiers() == Qt::ControlModifier && evento->key() == Qt::Key_S)
            botao = m_ui->BtnVisualizarVinculo;
        else if (evento->modifiers() == Qt::NoModifier && evento->key() == Qt::Key_Delete)
            botao = m_ui->BtnExcluirVinculo;
        // A key of this page is consumed even when its button is disabled, so the base class never
        // gives it another meaning here.
        if (botao) {
            if (botao->isEnabled())
                botao->click();
            return;
        }
    }
    // Reached by every key that is not one of the links page's shortcuts, and by those too while
    // another page is shown.
    TUICadastro::keyPressEvent(evento);
}

// Sorts by event type and then by object. Returning true keeps the event from the control, which
// happens only for some key presses; Leave and FocusOut always go on to the base class. The order
// of the branches counts: all keys of the memo enter the first one, so its Backspace never gets to
// the branch that clears a course.
bool TUICadastroServidores::eventFilter(QObject* objeto, QEvent* evento)
{
    auto& u = *m_ui;
    if (evento->type() == QEvent::KeyPress && objeto == u.MemObservacao) {
        // Capitals as typed (accented letters too), no apostrophe, 1000 at most.
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        // The text the key would insert, which already takes Shift and the keyboard layout into
        // account.
        const QString texto = tecla->text();
        if (texto == QLatin1String("'"))
            return true;
        // Arrow keys carry no text, and Backspace and Enter carry control characters, so they are
        // not printable and still work when the memo is full. The empty test comes first because
        // at(0) needs at least one character.
        const bool imprimivel = !texto.isEmpty() && texto.at(0).isPrint();
        // Checked before the insertion: with 999 characters one more fits, with 1000 the key is
        // swallowed.
        if (imprimivel && u.MemObservacao->toPlainText().size() >= kTamanhoObservacao)
            return true;
        // Steps in only when the capital differs from what was typed. For a, it inserts A and
        // swallows the key, or both letters would appear; A and 7 are left to the memo itself.
        const QString maiusculas = Texto::MaiusculaWin1252(texto);
        if (imprimivel && maiusculas != texto) {
            u.MemObservacao->insertPlainText(maiusculas);
            return true;
        }
    } else if (evento->type() == QEvent::Leave && objeto == u.CboLocalizacaoDiferenciada) {
        // This box is watched for the sake of its hint; it has no row in the FocusOut table below.
        u.CboLocalizacaoDiferenciada->setToolTip(u.CboLocalizacaoDiferenciada->currentText());
    } else if (evento->type() == QEvent::Leave) {
        // The course and institution boxes show their long names in the hint.
        for (const TControlesCurso& c : m_controlesCursos)
            for (QComboBox* caixa : {c.Curso, c.Instituicao})
                if (objeto == caixa)
                    caixa->setToolTip(caixa->currentText());
    } else if (evento->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Backspace) {
        // Only the area, course and state boxes answer to Backspace. The number of the course goes
        // along with the box, so CursoBackspace knows which page to clear.
        for (int n = 1; n <= 3; ++n) {
            const TControlesCurso& c = m_controlesCursos[size_t(n - 1)];
            for (QComboBox* caixa : {c.Area, c.Curso, c.UF})
                if (objeto == caixa) {
                    Proteger(QStringLiteral("limpar o curso"), [this, n, caixa] { CursoBackspace(n, caixa); });
                    // Consumed, so the box does not act on the same key after the course was
                    // cleared.
                    return true;
                }
        }
    } else if (evento->type() == QEvent::FocusOut) {
        // Pairs each field with its check; the lambdas have different types, hence std::function.
        // The table is built again at each loss of focus, and a watched control without a row
        // simply matches nothing. FocusOut also comes when the window loses activation, so a check
        // may run several times on the same value and must bear that.
        const struct {
            QObject* Campo;
            std::function<void()> Verificar;
        } saidas[] = {
            {u.MskDataNascimento, [this] { MskDataNascimentoExit(); }},
            {u.MskDataEmissaoCertidao, [this] { MskDataEmissaoCertidaoExit(); }},
            {u.MskDataEmissaoRG, [this] { VerificarDataDocumento(m_ui->MskDataEmissaoRG); }},
            {u.MskDataEmissaoCT, [this] { VerificarDataDocumento(m_ui->MskDataEmissaoCT); }},
            {u.MskMatriculaCertidao, [this] { MskMatriculaCertidaoExit(); }},
            {u.EdtEmail, [this] { EdtEmailExit(); }},
            {u.MskCEP, [this] { MskCEPExit(); }},
            {u.MskCPF, [this] { MskCPFExit(); }},
            {u.EdtCodigoINEP, [this] { EdtCodigoINEPExit(); }},
            {u.EdtNIS, [this] { EdtNISExit(); }},
            {u.MemObservacao, [this] { MemObservacaoExit(); }},
            {u.CboCursoSuperior1, [this] { CursoCursoExit(1); }},
            {u.CboCursoSuperior2, [this] { CursoCursoExit(2); }},
            {u.CboCursoSuperior3, [this] { CursoCursoExit(3); }},
            {u.EdtAnoConclusao1, [this] { AnoConclusaoExit(1); }},
            {u.EdtAnoConclusao2, [this] { AnoConclusaoExit(2); }},
            {u.EdtAnoConclusao3, [this] { AnoConclusaoExit(3); }},
        };
        // Not while the dialog closes: Cancel leaves a field unchecked.
        for (const auto& saida : saidas)
            if (objeto == saida.Campo && isVisible())
                Proteger(QStringLiteral("verificar o campo"), saida.Verificar);
    }
    // The base class has the last word on whatever was not consumed above, including fields that
    // have just been checked.
    return TUICadastro::eventFilter(objeto, evento);
}

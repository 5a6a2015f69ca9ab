// TUICadastroServidores: the frame. Building the form, filling the lists,
// the activation of each mode, loading, the save chain, storing, the save
// itself and the focus of each page shown.
#include "UntUICadastroServidores.h"

#include "ClsCredenciais.h"
#include "ClsMascara.h"
#include "ClsMensagem.h"
#include "ClsTexto.h"
#include "EnumOutrosCursos.h"
#include "EnumPosGraduacao.h"
#include "UntControlesServidores.h"
#include "UntExcecoes.h"
#include "UntLGConfiguracoes.h"
#include "UntLGControlUtilsCadastros.h"
#include "UntLGControlUtilsControles.h"
#include "UntLGServidores.h"
#include "ui_UntUICadastroServidores.h"

#include <QKeyEvent>
#include <QTreeWidget>

using namespace ControlesServidores;

namespace {
const QString kBrasil = QStringLiteral("BRASIL");
constexpr int kTamanhoObservacao = 1000;

QString Obrigatorio(const char* campo)
{
    return MensagemCampoObrigatorio(QString::fromUtf8(campo));
}
}  // namespace

TUICadastroServidores::TUICadastroServidores(TLGServidores& logica, TServidor& servidor, EnAcao::Valores acao,
                                             QWidget* pai)
    : TUICadastro(acao, QStringLiteral("salvar o servidor"), pai),
      m_ui(std::make_unique<Ui::TUICadastroServidores>()),
      m_logica(logica),
      m_servidor(servidor)
{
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
    m_codigoUFCartorio = servidor.Cartorio()->CodigoUF();
    m_codigoUFRG = servidor.CodigoUFRG();
    m_codigoUFCT = servidor.CodigoUFCT();
    m_codigoEmissor = servidor.CodigoEmissorIdentidade();
    m_escolaridade = servidor.Escolaridade();
    m_ensinoMedio = servidor.EnsinoMedioCursado();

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

    for (QLineEdit* e : {u.EdtNome, u.EdtEstadoCivil, u.EdtNomePai, u.EdtNomeMae, u.EdtEndereco, u.EdtNumero,
                         u.EdtComplemento, u.EdtBairro, u.EdtEmail, u.EdtNumeroCertidao, u.EdtNumeroFolha,
                         u.EdtNumeroLivro, u.EdtNumeroRG, u.EdtComplementoRG, u.EdtPassaporte, u.EdtNumeroCT,
                         u.EdtSerieCT, u.EdtNumeroTitulo, u.EdtZona, u.EdtSecao, u.EdtLogin, u.EdtSenha})
        Maiusculas(e);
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
    for (QComboBox* caixa : {u.CboUFCartorio, u.CboUFRG, u.CboUFCT, u.CboOrgaoEmissorRG})
        Conectar(caixa, &QComboBox::activated, QStringLiteral("alterar o documento"),
                 &TUICadastroServidores::CodigosUFDocumentos);
    Conectar(u.CboEscolaridade, &QComboBox::activated, QStringLiteral("alterar a escolaridade"),
             &TUICadastroServidores::CboEscolaridadeChange);
    Conectar(u.CboEnsinoMedioCursado, &QComboBox::activated, QStringLiteral("alterar o ensino médio cursado"),
             &TUICadastroServidores::CboEnsinoMedioCursadoChange);
    Conectar(u.RbtDeficienciaSim, &QRadioButton::clicked, QStringLiteral("alterar a deficiência"),
             [this] { DefinirDeficiencia(true); });
    Conectar(u.RbtDeficienciaNao, &QRadioButton::clicked, QStringLiteral("alterar a deficiência"),
             [this] { DefinirDeficiencia(false); });
    connect(u.LstPosGraduacao, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) {
        Proteger(QStringLiteral("marcar a pós-graduação"), [this, item] {
            AplicarItemExclusivo(m_ui->LstPosGraduacao, *m_servidor.PosGraduacoes(), EnPosGraduacao::SemPosGraduacao,
                                 item);
        });
    });
    connect(u.LstOutrosCursos, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* item) {
        Proteger(QStringLiteral("marcar o curso"), [this, item] {
            AplicarItemExclusivo(m_ui->LstOutrosCursos, *m_servidor.OutrosCursos(), EnOutrosCursos::CursoNenhum, item);
        });
    });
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
        connect(paginas, &QTabWidget::currentChanged, this, [this, paginas] {
            Proteger(QStringLiteral("exibir a página"), [this, paginas] { MostrarPagina(paginas->currentWidget()); });
        });
    };
    for (QTabWidget* paginas : {u.PgcDadosServidores, u.PgcServidores, u.PgcDocumentos, u.PgcCensoEscolar,
                                u.PgcCursoSuperior})
        aoMostrar(paginas);

    // Viewing a link stays possible in view mode.
    if (Visualizacao())
        LiberarNaVisualizacao({u.BtnVisualizarVinculo});
}

TUICadastroServidores::~TUICadastroServidores() = default;

TLGConfiguracoes& TUICadastroServidores::Configuracoes() const
{
    TLGConfiguracoes* configuracoes = TLGConfiguracoes::Instancia();
    if (!configuracoes)
        throw Excecao(QStringLiteral("As configurações do sistema não foram carregadas."));
    return *configuracoes;
}

void TUICadastroServidores::AoSair(QWidget* controle)
{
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
    TLGConfiguracoes& config = Configuracoes();
    const QStringList ufs = config.ListarUFs();
    for (QComboBox* caixa : {u.CboUFNaturalidade, u.CboUF, u.CboUFCartorio, u.CboUFRG, u.CboUFCT})
        Preencher(caixa, ufs + QStringList{QString()});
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

// ----- activation -----

void TUICadastroServidores::EntidadeParaControles()
{
    auto& u = *m_ui;
    u.PgcDadosServidores->setCurrentWidget(u.TabDadosGerais);
    u.PgcServidores->setCurrentWidget(u.TabNaturalidade);
    switch (Acao()) {
    case EnAcao::Inclusao: {
        DefinirValoresPadrao();
        PreencherItens(u.LstDeficiencia, *m_servidor.Deficiencias());
        PreencherItens(u.LstPosGraduacao, *m_servidor.PosGraduacoes());
        PreencherItens(u.LstOutrosCursos, *m_servidor.OutrosCursos());
        // A new staff member has taken no other course until one is checked.
        if (TItem* nenhum = m_servidor.OutrosCursos()->ItemPorCodigo(EnOutrosCursos::CursoNenhum)) {
            nenhum->SetMarcado(true);
            const int linha = m_servidor.OutrosCursos()->IndiceDe(nenhum);
            const QSignalBlocker bloqueio(u.LstOutrosCursos);
            u.LstOutrosCursos->topLevelItem(linha)->setCheckState(0, Qt::Checked);
        }
        // The web access comes with the first save.
        u.EdtLogin->setEnabled(false);
        u.EdtSenha->setEnabled(false);
        AplicarRegrasEscolaridade();
        DefinirDeficiencia(false);
        break;
    }
    case EnAcao::Alteracao:
        PreencherCampos();
        CboNacionalidadeChange();
        PreencherVinculos();
        AplicarRegrasEscolaridade();
        HabilitarCursosSuperiores();
        AplicarInstituicaoNaoCadastrada();
        break;
    default:
        PreencherCampos();
        BloquearEdicao();
        PreencherVinculos();
        AplicarRegrasEscolaridade();
        AplicarInstituicaoNaoCadastrada();
        HabilitarCursosSuperiores();
        break;
    }
    AtualizarEnderecoPorPais();
    u.EdtNome->setFocus();
}

void TUICadastroServidores::BloquearEdicao()
{
    // Every input goes disabled with the mode; the check lists and the
    // add, alter and delete buttons of the links too, viewing a link stays.
    auto& u = *m_ui;
    for (QWidget* controle : {static_cast<QWidget*>(u.LstDeficiencia), static_cast<QWidget*>(u.LstPosGraduacao),
                              static_cast<QWidget*>(u.LstOutrosCursos), static_cast<QWidget*>(u.BtnAdicionarVinculo),
                              static_cast<QWidget*>(u.BtnAlterarVinculo), static_cast<QWidget*>(u.BtnExcluirVinculo)})
        controle->setEnabled(false);
}

void TUICadastroServidores::PreencherCampos()
{
    auto& u = *m_ui;
    const TServidor& s = m_servidor;
    TLGConfiguracoes& config = Configuracoes();
    u.EdtNome->setText(s.Nome());
    MostrarData(u.MskDataNascimento, s.DataNascimento());
    Selecionar(u.CboSexo, EnSexo::ToStr(s.Sexo()));
    u.EdtEstadoCivil->setText(s.EstadoCivil());
    Selecionar(u.CboCor, EnCor::ToStr(s.Cor()));
    u.EdtNomePai->setText(s.NomePai());
    u.EdtNomeMae->setText(s.NomeMae());

    Selecionar(u.CboNacionalidade, EnNacionalidade::ToStr(s.Nacionalidade()));
    Selecionar(u.CboPaisOrigem, m_logica.NomePais(m_codigoPaisOrigem));
    const QString ufNaturalidade = config.SiglaUF(m_codigoUFNaturalidade);
    Selecionar(u.CboUFNaturalidade, ufNaturalidade);
    PreencherMunicipios(u.CboNaturalidade, ufNaturalidade);
    Selecionar(u.CboNaturalidade, config.NomeMunicipio(m_codigoNaturalidade));

    u.EdtEndereco->setText(s.Endereco());
    u.EdtNumero->setText(s.Numero());
    u.EdtComplemento->setText(s.Complemento());
    u.EdtBairro->setText(s.Bairro());
    ControlUtils::MostrarMascarado(u.MskCEP, Mascaras::Cep(), s.CEP());
    Selecionar(u.CboPais, m_logica.NomePais(m_codigoPais));
    const QString uf = config.SiglaUF(m_codigoUF);
    Selecionar(u.CboUF, uf);
    PreencherMunicipios(u.CboMunicipio, uf);
    Selecionar(u.CboMunicipio, config.NomeMunicipio(m_codigoMunicipio));
    Selecionar(u.CboZonaResidencia, EnLocalizacao::ToStr(m_zona));
    Selecionar(u.CboLocalizacaoDiferenciada, EnLocalizacaoDiferenciada::ToStr(m_localizacaoDiferenciada));
    ControlUtils::MostrarMascarado(u.MskTelefone, Mascaras::Telefone(), s.Telefone());
    ControlUtils::MostrarMascarado(u.MskCelular, Mascaras::Telefone(), s.Celular());
    u.EdtEmail->setText(s.Email());

    // The model's rule first: it clears what the model does not use.
    Selecionar(u.CboCertidaoCivil, EnModeloCertidao::ToStr(m_modeloCertidao));
    if (m_modeloCertidao == EnModeloCertidao::ModeloNovo)
        HabilitarCertidaoModeloNovo();
    else
        HabilitarCertidaoModeloAntigo();
    Selecionar(u.CboTipoCertidao, EnTipoCertidao::ToStr(m_tipoCertidao));
    u.EdtNumeroCertidao->setText(s.NumeroCertidao());
    u.EdtNumeroFolha->setText(s.NumeroFolha());
    u.EdtNumeroLivro->setText(s.NumeroLivro());
    Selecionar(u.CboUFCartorio, config.SiglaUF(m_codigoUFCartorio));
    Selecionar(u.CboNomeCartorio, s.Cartorio()->Nome());
    ControlUtils::MostrarMascarado(u.MskMatriculaCertidao, Mascaras::MatriculaCertidao(), s.MatriculaCertidao());
    MostrarData(u.MskDataEmissaoCertidao, s.DataEmissaoCertidao());
    u.EdtNumeroRG->setText(s.NumeroRG());
    u.EdtComplementoRG->setText(s.ComplementoRG());
    Selecionar(u.CboOrgaoEmissorRG, m_logica.NomeEmissorIdentidade(m_codigoEmissor));
    Selecionar(u.CboUFRG, config.SiglaUF(m_codigoUFRG));
    MostrarData(u.MskDataEmissaoRG, s.DataEmissaoRG());
    ControlUtils::MostrarMascarado(u.MskCPF, Mascaras::Cpf(), s.CPF());
    u.EdtPassaporte->setText(s.Passaporte());
    u.EdtNumeroCT->setText(s.NumeroCT());
    u.EdtSerieCT->setText(s.SerieCT());
    MostrarData(u.MskDataEmissaoCT, s.DataEmissaoCT());
    Selecionar(u.CboUFCT, config.SiglaUF(m_codigoUFCT));
    u.EdtNumeroTitulo->setText(s.NumeroTitulo());
    u.EdtZona->setText(s.Zona());
    u.EdtSecao->setText(s.Secao());
    u.MemObservacao->setPlainText(s.Observacao());
    u.EdtLogin->setText(s.Login());
    // The stored password is a hash: the field starts empty and, left so,
    // keeps it.
    u.EdtSenha->clear();

    u.EdtCodigoINEP->setText(s.CodigoProfessorInep() > 0 ? QString::number(s.CodigoProfessorInep()) : QString());
    u.EdtNIS->setText(s.NIS() > 0 ? QString::number(s.NIS()) : QString());
    Selecionar(u.CboEscolaridade, EnEscolaridade::ToStr(m_escolaridade));
    Selecionar(u.CboEnsinoMedioCursado, EnEnsinoMedioCursado::ToStr(m_ensinoMedio));
    DefinirDeficiencia(s.PossuiDeficiencia());
    PreencherCursosSuperiores();
    PreencherItens(u.LstDeficiencia, *s.Deficiencias());
    PreencherItens(u.LstPosGraduacao, *s.PosGraduacoes());
    PreencherItens(u.LstOutrosCursos, *s.OutrosCursos());
}

// ----- the pages -----

void TUICadastroServidores::MostrarPagina(QWidget* pagina)
{
    auto& u = *m_ui;
    const auto focar = [this](QWidget* controle) { ControlUtils::FocarControle(this, controle); };
    if (!pagina || !pagina->isEnabled())
        return;
    if (pagina == u.TabDadosGerais) {
        if (u.PnlDadosGerais->isEnabled())
            focar(u.EdtNome);
    } else if (pagina == u.TabNaturalidade) {
        focar(u.CboNacionalidade);
    } else if (pagina == u.TabEndereco) {
        focar(u.EdtEndereco);
    } else if (pagina == u.TabDocumentos) {
        u.PgcDocumentos->setCurrentWidget(u.TabCertidao);
        focar(u.CboCertidaoCivil);
    } else if (pagina == u.TabCertidao) {
        focar(u.CboCertidaoCivil);
    } else if (pagina == u.TabRG) {
        focar(u.EdtNumeroRG);
    } else if (pagina == u.TabCPFPassaporte) {
        focar(u.MskCPF);
    } else if (pagina == u.TabCT) {
        focar(u.EdtNumeroCT);
    } else if (pagina == u.TabTituloEleitor) {
        focar(u.EdtNumeroTitulo);
    } else if (pagina == u.TabInformacoesAdicionais) {
        focar(Acao() == EnAcao::Inclusao ? static_cast<QWidget*>(u.MemObservacao) : u.EdtLogin);
    } else if (pagina == u.TabCensoEscolar) {
        u.PgcCensoEscolar->setCurrentWidget(u.TabIdentificacao);
        if (u.GrpIdentificacao->isEnabled())
            focar(u.EdtCodigoINEP);
    } else if (pagina == u.TabCursoSuperior) {
        u.PgcCursoSuperior->setCurrentWidget(u.TabCursoSuperior1);
        focar(u.EdtAnoConclusao1);
    } else if (pagina == u.TabCursoSuperior1) {
        focar(u.EdtAnoConclusao1);
    } else if (pagina == u.TabCursoSuperior2 || pagina == u.TabCursoSuperior3) {
        HabilitarCursosSuperiores();
        AplicarInstituicaoNaoCadastrada();
        focar(pagina == u.TabCursoSuperior2 ? u.EdtAnoConclusao2 : u.EdtAnoConclusao3);
    }
}

// ----- keys and exits -----

void TUICadastroServidores::keyPressEvent(QKeyEvent* evento)
{
    // The links page's keys, while it is the page shown.
    if (m_ui->PgcDadosServidores->currentWidget() == m_ui->TabDadosGerais &&
        m_ui->PgcServidores->currentWidget() == m_ui->TabEscolasVinculadas) {
        QPushButton* botao = nullptr;
        if (evento->modifiers() == Qt::ControlModifier && evento->key() == Qt::Key_A)
            botao = m_ui->BtnAlterarVinculo;
        else if (evento->modifiers() == Qt::ControlModifier && evento->key() == Qt::Key_I)
            botao = m_ui->BtnAdicionarVinculo;
        else if (evento->modifiers() == Qt::ControlModifier && evento->key() == Qt::Key_S)
            botao = m_ui->BtnVisualizarVinculo;
        else if (evento->modifiers() == Qt::NoModifier && evento->key() == Qt::Key_Delete)
            botao = m_ui->BtnExcluirVinculo;
        if (botao) {
            if (botao->isEnabled())
                botao->click();
            return;
        }
    }
    TUICadastro::keyPressEvent(evento);
}

bool TUICadastroServidores::eventFilter(QObject* objeto, QEvent* evento)
{
    auto& u = *m_ui;
    if (evento->type() == QEvent::KeyPress && objeto == u.MemObservacao) {
        // Capitals as typed (accented letters too), no apostrophe, 1000 at most.
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        const QString texto = tecla->text();
        if (texto == QLatin1String("'"))
            return true;
        const bool imprimivel = !texto.isEmpty() && texto.at(0).isPrint();
        if (imprimivel && u.MemObservacao->toPlainText().size() >= kTamanhoObservacao)
            return true;
        const QString maiusculas = Texto::MaiusculaWin1252(texto);
        if (imprimivel && maiusculas != texto) {
            u.MemObservacao->insertPlainText(maiusculas);
            return true;
        }
    } else if (evento->type() == QEvent::Leave && objeto == u.CboLocalizacaoDiferenciada) {
        u.CboLocalizacaoDiferenciada->setToolTip(u.CboLocalizacaoDiferenciada->currentText());
    } else if (evento->type() == QEvent::Leave) {
        // The course and institution boxes show their long names in the hint.
        for (const TControlesCurso& c : m_controlesCursos)
            for (QComboBox* caixa : {c.Curso, c.Instituicao})
                if (objeto == caixa)
                    caixa->setToolTip(caixa->currentText());
    } else if (evento->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(evento)->key() == Qt::Key_Backspace) {
        for (int n = 1; n <= 3; ++n) {
            const TControlesCurso& c = m_controlesCursos[size_t(n - 1)];
            for (QComboBox* caixa : {c.Area, c.Curso, c.UF})
                if (objeto == caixa) {
                    Proteger(QStringLiteral("limpar o curso"), [this, n, caixa] { CursoBackspace(n, caixa); });
                    return true;
                }
        }
    } else if (evento->type() == QEvent::FocusOut) {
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
    return TUICadastro::eventFilter(objeto, evento);
}

// ----- saving -----

QList<TUICadastro::TPasso> TUICadastroServidores::PassosValidacao()
{
    auto& u = *m_ui;
    QList<TPasso> passos{
        {[this] { return m_ui->EdtNome->text().trimmed().isEmpty(); }, Obrigatorio("Nome"), u.EdtNome},
        {[this] { return DataVazia(m_ui->MskDataNascimento); }, Obrigatorio("Data nasc."), u.MskDataNascimento},
        {[this] {
             // From here on the name has single spaces only.
             m_ui->EdtNome->setText(ControlUtils::RemoverEspacosDuplicados(m_ui->EdtNome->text()).trimmed());
             return false;
         },
         QString()},
        {[this] { return !PassoNomeNascimento(); }, QString(), u.EdtNome},
        {[this] { return !ControlUtils::PaisFazFronteira(m_codigoPais); },
         QStringLiteral("O país informado não é permitido para residência do servidor."), u.CboPais, 2},
        {[this] {
             return m_ui->CboNacionalidade->currentText() == EnNacionalidade::ToStr(EnNacionalidade::Estrangeira) &&
                    m_ui->CboPaisOrigem->currentText() == kBrasil;
         },
         QStringLiteral("O campo País de origem deve ser diferente de BRASIL quando o campo Nacionalidade for igual a "
                        "ESTRANGEIRA."),
         u.CboPaisOrigem},
        {[this] {
             return m_localizacaoDiferenciada == EnLocalizacaoDiferenciada::AreaAssentamento &&
                    m_ui->CboZonaResidencia->currentText() == EnLocalizacao::ToStr(EnLocalizacao::LocalizacaoUrbana);
         },
         QStringLiteral("O campo Localização diferenciada não pode ser preenchido com '%1', quando o campo Zona de "
                        "residência for preenchido com '%2'.")
             .arg(EnLocalizacaoDiferenciada::ToStr(EnLocalizacaoDiferenciada::AreaAssentamento),
                  EnLocalizacao::ToStr(EnLocalizacao::LocalizacaoUrbana)),
         u.CboLocalizacaoDiferenciada},
        {[this] { return Acao() == EnAcao::Alteracao && m_ui->EdtLogin->text().trimmed().isEmpty(); },
         Obrigatorio("Login"), u.EdtLogin},
        {[this] {
             return Acao() == EnAcao::Alteracao && m_ui->EdtSenha->text().trimmed().isEmpty() &&
                    m_servidor.Senha().isEmpty();
         },
         Obrigatorio("Senha"), u.EdtSenha},
        {[this] {
             return m_escolaridade == EnEscolaridade::EscolaridadeMedio &&
                    m_ensinoMedio == EnEnsinoMedioCursado::NenhumEnsinoMedioCursado;
         },
         Obrigatorio("Ensino médio cursado"), u.CboEnsinoMedioCursado},
        {[this] {
             CopiarMarcas(m_ui->LstDeficiencia, *m_servidor.Deficiencias());
             return false;
         },
         QString()},
        {[this] { return !PassoDeficiencias(); }, QString(), u.LstDeficiencia},
        {[this] {
             return m_ui->RbtDeficienciaSim->isChecked() && m_servidor.Deficiencias()->QuantidadeMarcados() == 0;
         },
         QStringLiteral("O preenchimento de pelo menos um tipo de deficiência é obrigatório quando o servidor possuir "
                        "alguma deficiência."),
         u.LstDeficiencia, 2},
    };
    if (m_escolaridade == EnEscolaridade::EscolaridadeSuperior)
        passos += PassosCursos();
    passos += QList<TPasso>{
        {[this] {
             CopiarMarcas(m_ui->LstPosGraduacao, *m_servidor.PosGraduacoes());
             return false;
         },
         QString()},
        {[this] {
             if (m_escolaridade != EnEscolaridade::EscolaridadeSuperior ||
                 m_servidor.PosGraduacoes()->QuantidadeMarcados() > 0)
                 return false;
             // The row to check is shown selected, not checked.
             const int linha = m_servidor.PosGraduacoes()->IndiceDe(
                 m_servidor.PosGraduacoes()->ItemPorCodigo(EnPosGraduacao::SemPosGraduacao));
             m_ui->LstPosGraduacao->setCurrentItem(m_ui->LstPosGraduacao->topLevelItem(linha));
             return true;
         },
         QStringLiteral("Se o servidor não possuir pós-graduação, o item '%1' deve ser selecionado.")
             .arg(EnPosGraduacao::ToStr(EnPosGraduacao::SemPosGraduacao)),
         u.LstPosGraduacao, 2},
        {[this] {
             CopiarMarcas(m_ui->LstOutrosCursos, *m_servidor.OutrosCursos());
             return false;
         },
         QString()},
        {[this] {
             if (m_servidor.OutrosCursos()->QuantidadeMarcados() > 0)
                 return false;
             const int linha = m_servidor.OutrosCursos()->IndiceDe(
                 m_servidor.OutrosCursos()->ItemPorCodigo(EnOutrosCursos::CursoNenhum));
             m_ui->LstOutrosCursos->setCurrentItem(m_ui->LstOutrosCursos->topLevelItem(linha));
             return true;
         },
         QStringLiteral("Se o servidor não possuir outros cursos, o item '%1' deve ser selecionado.")
             .arg(EnOutrosCursos::ToStr(EnOutrosCursos::CursoNenhum)),
         u.LstOutrosCursos, 2},
    };
    return passos;
}

// Steps 4 and 5: the same name and birth date is refused; the same name
// alone is asked about.
bool TUICadastroServidores::PassoNomeNascimento()
{
    const QString nome = m_ui->EdtNome->text();
    const qint64 codigo = m_servidor.Codigo();
    if (!m_logica.ExisteServidorMesmoNome(nome, codigo))
        return true;
    if (m_logica.ExisteServidorMesmoNomeNascimento(nome, codigo, TextoData(m_ui->MskDataNascimento))) {
        m_ui->PgcDadosServidores->setCurrentWidget(m_ui->TabDadosGerais);
        TMensagem::Aviso(QStringLiteral("O %1 e %2 informados já estão sendo utilizados %3.")
                             .arg(QStringLiteral("nome"), QStringLiteral("a data de nascimento"),
                                  QStringLiteral("por outro servidor")));
        return false;
    }
    return TMensagem::Confirmacao(QStringLiteral("O %1 informado já está sendo utilizado %2. Deseja cadastrá-lo?")
                                      .arg(QStringLiteral("nome"), QStringLiteral("por outro servidor")));
}

QString TUICadastroServidores::CriticaDeficiencias() const
{
    const TListaItens& itens = *m_servidor.Deficiencias();
    for (const TItem* item : itens) {
        if (!item->Marcado())
            continue;
        QString texto = ControlUtils::CriticaDeficiencias(itens, *item);
        if (texto.isEmpty())
            texto = ControlUtils::CriticaDeficienciaMultipla(itens);
        if (!texto.isEmpty())
            return texto;
    }
    return QString();
}

bool TUICadastroServidores::PassoDeficiencias()
{
    if (!m_ui->RbtDeficienciaSim->isChecked())
        return true;
    const QString critica = CriticaDeficiencias();
    if (critica.isEmpty())
        return true;
    m_ui->PgcDadosServidores->setCurrentWidget(m_ui->TabCensoEscolar);
    m_ui->PgcCensoEscolar->setCurrentWidget(m_ui->TabDeficiencia);
    TMensagem::Aviso(critica);
    return false;
}

void TUICadastroServidores::ControlesParaEntidade()
{
    auto& u = *m_ui;
    TServidor& s = m_servidor;
    const auto texto = [](const QLineEdit* e) { return e->text().trimmed(); };
    const auto combo = [](const QComboBox* c) { return c->currentText().trimmed(); };
    s.SetNome(texto(u.EdtNome));
    s.SetDataNascimento(LerData(u.MskDataNascimento));
    s.SetSexo(EnSexo::StrToSexo(u.CboSexo->currentText()));
    s.SetEstadoCivil(texto(u.EdtEstadoCivil));
    s.SetCor(EnCor::StrToCor(u.CboCor->currentText()));
    s.SetNomePai(ControlUtils::RemoverEspacosDuplicados(texto(u.EdtNomePai)));
    s.SetNomeMae(ControlUtils::RemoverEspacosDuplicados(texto(u.EdtNomeMae)));

    s.SetNacionalidade(EnNacionalidade::StrToNacionalidade(u.CboNacionalidade->currentText()));
    s.SetCodigoPaisOrigem(m_codigoPaisOrigem);
    s.SetPaisOrigem(combo(u.CboPaisOrigem));
    s.SetCodigoUFNaturalidade(m_codigoUFNaturalidade);
    s.SetUFNaturalidade(combo(u.CboUFNaturalidade));
    s.SetCodigoNaturalidade(m_codigoNaturalidade);
    s.SetNaturalidade(combo(u.CboNaturalidade));

    s.SetEndereco(texto(u.EdtEndereco));
    s.SetNumero(texto(u.EdtNumero));
    s.SetComplemento(texto(u.EdtComplemento));
    s.SetBairro(texto(u.EdtBairro));
    s.SetCEP(ControlUtils::TextoMascarado(u.MskCEP, Mascaras::Cep()).trimmed());
    s.SetCodigoPais(m_codigoPais);
    s.SetPais(combo(u.CboPais));
    s.SetCodigoUF(m_codigoUF);
    s.SetUF(combo(u.CboUF));
    s.SetCodigoMunicipio(m_codigoMunicipio);
    s.SetMunicipio(combo(u.CboMunicipio));
    s.SetZonaResidencia(m_zona);
    s.SetLocalizacaoDiferenciada(m_localizacaoDiferenciada);
    // Telephones and CPF are kept as the field shows them, blanks included.
    s.SetTelefone(ControlUtils::TextoMascarado(u.MskTelefone, Mascaras::Telefone()));
    s.SetCelular(ControlUtils::TextoMascarado(u.MskCelular, Mascaras::Telefone()));
    s.SetEmail(texto(u.EdtEmail));

    s.SetCertidaoCivil(EnModeloCertidao::StrToModeloCertidao(u.CboCertidaoCivil->currentText()));
    s.SetTipoCertidao(EnTipoCertidao::StrToTipoCertidao(u.CboTipoCertidao->currentText()));
    s.SetNumeroCertidao(texto(u.EdtNumeroCertidao));
    s.SetNumeroFolha(texto(u.EdtNumeroFolha));
    s.SetNumeroLivro(texto(u.EdtNumeroLivro));
    s.Cartorio()->SetCodigoUF(m_codigoUFCartorio);
    s.Cartorio()->SetUF(combo(u.CboUFCartorio));
    s.Cartorio()->SetNome(combo(u.CboNomeCartorio));
    s.SetMatriculaCertidao(ControlUtils::TextoMascarado(u.MskMatriculaCertidao, Mascaras::MatriculaCertidao()).trimmed());
    s.SetDataEmissaoCertidao(LerData(u.MskDataEmissaoCertidao));
    s.SetNumeroRG(texto(u.EdtNumeroRG));
    s.SetComplementoRG(texto(u.EdtComplementoRG));
    s.SetCodigoEmissorIdentidade(m_codigoEmissor);
    s.SetEmissorIdentidade(combo(u.CboOrgaoEmissorRG));
    s.SetCodigoUFRG(m_codigoUFRG);
    s.SetUFRG(combo(u.CboUFRG));
    s.SetDataEmissaoRG(LerData(u.MskDataEmissaoRG));
    s.SetCPF(ControlUtils::TextoMascarado(u.MskCPF, Mascaras::Cpf()));
    s.SetPassaporte(texto(u.EdtPassaporte));
    s.SetNumeroCT(texto(u.EdtNumeroCT));
    s.SetSerieCT(texto(u.EdtSerieCT));
    s.SetDataEmissaoCT(LerData(u.MskDataEmissaoCT));
    s.SetCodigoUFCT(m_codigoUFCT);
    s.SetUFCT(combo(u.CboUFCT));
    s.SetNumeroTitulo(texto(u.EdtNumeroTitulo));
    s.SetZona(texto(u.EdtZona));
    s.SetSecao(texto(u.EdtSecao));
    s.SetObservacao(u.MemObservacao->toPlainText().trimmed());
    s.SetLogin(texto(u.EdtLogin));
    // Only a typed password changes it, and only its hash is kept.
    if (!texto(u.EdtSenha).isEmpty())
        s.SetSenha(Credenciais::HashSalgado(texto(u.EdtSenha)));

    s.SetCodigoProfessorInep(texto(u.EdtCodigoINEP).toLongLong());
    s.SetNIS(texto(u.EdtNIS).toLongLong());
    s.SetEscolaridade(m_escolaridade);
    s.SetEnsinoMedioCursado(m_ensinoMedio);
    s.SetPossuiDeficiencia(u.RbtDeficienciaSim->isChecked());

    AtualizarCursosSuperiores();
    MarcarPendencias(*s.Deficiencias());
    MarcarPendencias(*s.PosGraduacoes());
    MarcarPendencias(*s.OutrosCursos());
}

bool TUICadastroServidores::Persistir()
{
    QString senhaInicial;
    if (!m_logica.PersistirServidor(Acao(), m_servidor, &senhaInicial)) {
        m_ultimoErro = m_logica.UltimoErro();
        return false;
    }
    // The only time the initial password exists in the clear: the operator
    // who saved reads it once and hands it to the staff member.
    if (Acao() == EnAcao::Inclusao && !senhaInicial.isEmpty())
        TMensagem::Informacao(QStringLiteral("Acesso web do servidor: login %1, senha inicial %2.\r"
                                             "Anote a senha: ela não será exibida novamente.")
                                  .arg(m_servidor.Login(), senhaInicial));
    return true;
}

QString TUICadastroServidores::UltimoErro() const
{
    return m_ultimoErro;
}

// The student registration dialog: its wiring, the three modes, showing a
// student and copying the controls back into it.
#include "UntUICadastroAlunos.h"

#include "ClsAluno.h"
#include "ClsPermissoes.h"
#include "IntServicosAlunos.h"
#include "ClsMascara.h"
#include "ClsMensagem.h"
#include "ClsTexto.h"
#include "ClsTurmaRegular.h"
#include "EnumCor.h"
#include "EnumModeloCertidao.h"
#include "EnumMovimentacaoAluno.h"
#include "EnumNacionalidade.h"
#include "EnumSexo.h"
#include "EnumTipoCertidao.h"
#include "EnumTransporteMunicipal.h"
#include "EnumTurno.h"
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
const QStringList kResultadosAnteriores = {
    QString(), QStringLiteral("APROVADO"), QStringLiteral("REPROVADO"), QStringLiteral("PROMOVIDO"),
    QStringLiteral("RETIDO"), QStringLiteral("EVADIDO"), QStringLiteral("DESISTENTE"),
    QStringLiteral("TRANSFERIDO"), QStringLiteral("NÃO FREQUENTOU")};

QString NumeroOuVazio(qint64 numero)
{
    return numero > 0 ? QString::number(numero) : QString();
}

TData DataDoTexto(const QString& texto)
{
    const QDate data = QDate::fromString(texto, QStringLiteral("dd/MM/yyyy"));
    return data.isValid() ? TData::DeQDate(data) : TData();
}

void MostrarData(QLineEdit* campo, TData data)
{
    ControlUtils::MostrarMascarado(campo, Mascaras::Data(), data.Definida() ? data.Formatar() : QString());
}
}  // namespace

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
    DesligarSaidas();
}

void TUICadastroAlunos::done(int resultado)
{
    DesligarSaidas();
    TUICadastro::done(resultado);
}

// A closing window takes the focus from its field: no check runs then.
void TUICadastroAlunos::DesligarSaidas()
{
    for (QLineEdit* campo : findChildren<QLineEdit*>())
        disconnect(campo, &QLineEdit::editingFinished, this, nullptr);
}

void TUICadastroAlunos::Conectar()
{
    using T = TUICadastroAlunos;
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
    for (const auto& c : combos)
        TUICadastro::Conectar(c.Combo, &QComboBox::activated, QString::fromUtf8(c.Operacao), c.Slot);
    TUICadastro::Conectar(m_ui->CboZonaResidencia, &QComboBox::activated, QStringLiteral("escolher a zona"), [this] {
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
        m_codigoUFRG = sigla.isEmpty() ? 0 : TLGConfiguracoes::Criar().CodigoUF(sigla);
    });
    TUICadastro::Conectar(m_ui->CboOrgaoEmissorRG, &QComboBox::activated, QStringLiteral("escolher o órgão emissor"),
                          [this] {
                              const QString nome = m_ui->CboOrgaoEmissorRG->currentText().trimmed();
                              m_codigoEmissor = nome.isEmpty() ? 0 : m_logica.CodigoEmissorIdentidade(nome);
                          });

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
    for (const auto& b : botoes)
        TUICadastro::Conectar(b.Botao, &QAbstractButton::clicked, QString::fromUtf8(b.Operacao), b.Slot);
    // Leaving either transport group reads the public body chosen.
    for (QAbstractButton* b : {m_ui->RdbEstadual, m_ui->RdbMunicipal})
        TUICadastro::Conectar(b, &QAbstractButton::clicked, QStringLiteral("marcar o transporte público"),
                              &T::LerTransportePublico);
    TUICadastro::Conectar(m_ui->LstOcorrencias, &QTreeWidget::itemDoubleClicked, QStringLiteral("abrir a ocorrência"),
                          [this] {
                              if (Visualizacao())
                                  BtnVisualizarOcorrenciasClick();
                              else
                                  BtnAlterarOcorrenciasClick();
                          });
    TUICadastro::Conectar(m_ui->LstAnexos, &QTreeWidget::itemDoubleClicked, QStringLiteral("visualizar o anexo"),
                          &T::BtnVisualizarAnexoClick);
    connect(m_ui->LstRecurso, &QTreeWidget::itemChanged, this, [this](QTreeWidgetItem* linha) {
        Proteger(QStringLiteral("marcar o recurso"), [this, linha] { TratarOpcaoNenhum(linha); });
    });
    TUICadastro::Conectar(m_ui->LstNecessidade, &QTreeWidget::itemChanged, QStringLiteral("marcar a deficiência"),
                          &T::AtualizarRecursos);

    // Checks on leaving a field.
    const struct {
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
    for (QLineEdit* email : {m_ui->EdtEmailPai, m_ui->EdtEmailMae, m_ui->EdtEmailResponsavel, m_ui->EdtEmail})
        TUICadastro::Conectar(email, &QLineEdit::editingFinished, QStringLiteral("verificar o e-mail"),
                              [this, email] { VerificarEmail(email); });

    // Numbers keep only their digits; typed texts turn upper case without apostrophes.
    for (QLineEdit* numero : {m_ui->EdtCodigoINEP, m_ui->EdtNIS, m_ui->EdtNISResponsavel, m_ui->EdtProtocoloPreMatWeb})
        connect(numero, &QLineEdit::textChanged, this, [numero] {
            const QString digitos = ControlUtils::ExtrairDigitos(numero->text());
            if (digitos != numero->text())
                numero->setText(digitos);
        });
    for (QLineEdit* edit : findChildren<QLineEdit*>())
        if (edit->objectName().startsWith(QLatin1String("Edt")) && !edit->objectName().startsWith(QLatin1String("EdtEmail"))
            && edit != m_ui->EdtSenha)
            connect(edit, &QLineEdit::textEdited, this, [edit] { ControlUtils::MaiusculasSemApostrofo(edit); });
    for (QComboBox* combo : findChildren<QComboBox*>())
        if (combo->isEditable())
            connect(combo->lineEdit(), &QLineEdit::textEdited, this, [combo] { ControlUtils::MaiusculasSemApostrofo(combo); });
    connect(m_ui->MemObservacao, &QPlainTextEdit::textChanged, this, [this] {
        QPlainTextEdit* memo = m_ui->MemObservacao;
        const QString texto = memo->toPlainText();
        const QString limpo = ControlUtils::RemoverApostrofos(Texto::MaiusculaWin1252(texto)).left(1000);
        if (limpo == texto)
            return;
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
        connect(paginas, &QTabWidget::currentChanged, this, [this, paginas] {
            Proteger(QStringLiteral("mostrar a página"), [this, paginas] { PaginaMostrada(paginas->currentWidget()); });
        });
        connect(paginas, &QTabWidget::tabBarClicked, this, [this, paginas](int indice) {
            Proteger(QStringLiteral("mostrar a página"), [this, paginas, indice] { PaginaEscolhida(paginas->widget(indice)); });
        });
    }
}

// ----- opening -----

void TUICadastroAlunos::Inicializar()
{
    CarregarListas();
}

void TUICadastroAlunos::CarregarListas()
{
    TLGConfiguracoes& configuracoes = TLGConfiguracoes::Criar();
    const QStringList paises = m_logica.ListarPaises();
    const QStringList ufs = configuracoes.ListarUFs();
    const auto preencher = [](QComboBox* combo, const QStringList& itens) {
        const QSignalBlocker bloqueio(combo);
        combo->clear();
        combo->addItems(itens);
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
    for (QComboBox* combo : {m_ui->CboProfissaoPai, m_ui->CboProfissaoMae, m_ui->CboReligiao, m_ui->CboLocalidadeTransporte})
        combo->lineEdit()->setMaxLength(30);
    for (QComboBox* combo : {m_ui->CboResponsavel, m_ui->CboNomeTransportador, m_ui->CboRota})
        combo->lineEdit()->setMaxLength(60);
}

void TUICadastroAlunos::EntidadeParaControles()
{
    m_ui->PgcDadosAlunos->setCurrentIndex(0);
    m_ui->PgcAlunos->setCurrentIndex(0);
    if (Acao() == EnAcao::Inclusao) {
        PreencherPadroes();
        AtualizarJustificativaDocumento();
        AtualizarPreMatricula();
        CarregarListasVinculos();
        m_ui->RdbTransporteNao->setChecked(true);
        AtualizarTransporte();
        m_ui->RbtDeficienciaNao->setChecked(true);
        AtualizarNecessidades();
        AtualizarTiposAEE();
        AtualizarRecursos();
        m_ui->RbtAtendimentoNaoRecebe->setChecked(true);
        m_ui->PgcAlunos->setTabVisible(m_ui->PgcAlunos->indexOf(m_ui->TabMatricula), false);
        m_ui->TabRegular->setEnabled(false);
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
        m_ui->BtnLancar->setEnabled(TPermissaoAluno::Ferramentas() && TPermissaoAluno::LancarNotas());
        AtualizarJustificativaDocumento();
        AtualizarPreMatricula();
        AplicarNacionalidadeCarregada();
        if (Visualizacao())
            BloquearEdicao();
        else
            m_ui->EdtNome->setFocus();
    }
    AtualizarPaisResidencia();
}

// ----- showing a student -----

void TUICadastroAlunos::Posicionar(QComboBox* combo, const QString& texto)
{
    const QSignalBlocker bloqueio(combo);
    const int indice = texto.trimmed().isEmpty() ? -1 : combo->findText(texto.trimmed());
    if (indice < 0 && combo->isEditable() && !texto.trimmed().isEmpty())
        combo->setEditText(texto);
    else
        combo->setCurrentIndex(indice);
}

void TUICadastroAlunos::Repreencher(QComboBox* combo, const QStringList& itens, const QString& texto)
{
    const QSignalBlocker bloqueio(combo);
    combo->clear();
    combo->addItems(itens);
    combo->setCurrentIndex(texto.trimmed().isEmpty() ? -1 : combo->findText(texto.trimmed()));
}

void TUICadastroAlunos::CarregarAluno()
{
    TLGConfiguracoes& configuracoes = TLGConfiguracoes::Criar();
    const TAluno& a = m_aluno;
    m_ui->EdtNome->setText(a.Nome());
    m_ui->EdtNomeAfetivo->setText(a.NomeAfetivo());
    MostrarData(m_ui->MskDataNascimento, a.DataNascimento());
    Posicionar(m_ui->CboSexo, EnSexo::ToStr(a.Sexo()));
    Posicionar(m_ui->CboCor, EnCor::ToStr(a.Cor()));
    Posicionar(m_ui->CboZonaResidencia, EnLocalizacao::ToStr(m_zonaResidencia));
    Posicionar(m_ui->CboReligiao, a.Religiao());
    m_ui->EdtProfissao->setText(a.Profissao());
    m_ui->EdtMatricula->setText(a.Matricula());
    m_ui->EdtArquivo->setText(a.Arquivo());

    Posicionar(m_ui->CboNomePai, a.NomePai());
    Posicionar(m_ui->CboNomeMae, a.NomeMae());
    Posicionar(m_ui->CboProfissaoPai, a.ProfissaoPai());
    Posicionar(m_ui->CboProfissaoMae, a.ProfissaoMae());
    ControlUtils::MostrarMascarado(m_ui->MskTelefonePai, Mascaras::Telefone(), a.TelefonePai());
    ControlUtils::MostrarMascarado(m_ui->MskTelefoneMae, Mascaras::Telefone(), a.TelefoneMae());
    m_ui->EdtEmailPai->setText(a.EmailPai());
    m_ui->EdtEmailMae->setText(a.EmailMae());

    Posicionar(m_ui->CboParentesco, EnParentesco::ToStr(m_parentesco));
    m_ui->EdtParentesco->setText(m_parentesco == EnParentesco::Outros ? a.ParentescoResponsavel() : QString());
    m_ui->CboResponsavel->setEditText(a.NomeResponsavel());
    m_ui->EdtNISResponsavel->setText(NumeroOuVazio(a.NISResponsavel()));
    ControlUtils::MostrarMascarado(m_ui->MskTelefoneResponsavel, Mascaras::Telefone(), a.TelefoneResponsavel());
    m_ui->EdtEmailResponsavel->setText(a.EmailResponsavel());
    CboParentescoSelect();
    m_ui->ChkPaisDivorciados->setChecked(a.PaisDivorciados());
    m_ui->EdtGuardaAluno->setText(a.GuardaAluno());
    m_ui->ChkDocsComprobatoriosGuarda->setChecked(a.DocsComprobatoriosGuarda());
    ChkPaisDivorciadosClick();

    Posicionar(m_ui->CboPais, a.Pais());
    m_ui->EdtEndereco->setText(a.Endereco());
    m_ui->EdtNumero->setText(a.Numero());
    m_ui->EdtComplemento->setText(a.Complemento());
    m_ui->EdtBairro->setText(a.Bairro());
    Posicionar(m_ui->CboUF, a.UF());
    Repreencher(m_ui->CboMunicipio, a.UF().isEmpty() ? QStringList() : configuracoes.ListarMunicipios(a.UF()),
                a.Municipio());
    ControlUtils::MostrarMascarado(m_ui->MskCEP, Mascaras::Cep(), a.CEP());
    ControlUtils::MostrarMascarado(m_ui->MskTelefone, Mascaras::Telefone(), a.Telefone());
    ControlUtils::MostrarMascarado(m_ui->MskCelular, Mascaras::Telefone(), a.Celular());
    m_ui->EdtEmail->setText(a.Email());
    m_ui->EdtCodigoInstalacaoEletrica->setText(a.CodigoInstalacaoEletrica());
    Posicionar(m_ui->CboLocalizacaoDiferenciada, EnLocalizacaoDiferenciada::ToStr(m_localizacaoDiferenciada));
    m_ui->CboLocalizacaoDiferenciada->setToolTip(m_ui->CboLocalizacaoDiferenciada->currentText());
    m_ui->ChkComprovanteResidencia->setChecked(a.ComprovanteEntregue());
    m_ui->ChkOrigemQuilombola->setChecked(a.OrigemQuilombola());
    Posicionar(m_ui->CboNacionalidade, EnNacionalidade::ToStr(a.Nacionalidade()));
    Posicionar(m_ui->CboPaisOrigem, a.PaisOrigem());
    Posicionar(m_ui->CboUFNaturalidade, a.UFNaturalidade());
    Repreencher(m_ui->CboNaturalidade,
                a.UFNaturalidade().isEmpty() ? QStringList() : configuracoes.ListarMunicipios(a.UFNaturalidade()),
                a.Naturalidade());

    Posicionar(m_ui->CboCertidaoCivil, EnModeloCertidao::ToStr(a.CertidaoCivil()));
    if (a.CertidaoCivil() == EnModeloCertidao::ModeloNovo)
        HabilitarCertidaoModeloNovo();
    else
        HabilitarCertidaoModeloAntigo();
    Posicionar(m_ui->CboTipoCertidao, EnTipoCertidao::ToStr(a.TipoCertidao()));
    m_ui->EdtNumeroCertidao->setText(a.NumeroCertidao());
    m_ui->EdtNumeroFolha->setText(a.NumeroFolha());
    m_ui->EdtNumeroLivro->setText(a.NumeroLivro());
    CarregarCartorio();
    ControlUtils::MostrarMascarado(m_ui->MskMatriculaCertidao, MascaraMatriculaCertidao(), a.MatriculaCertidao());
    MostrarData(m_ui->MskDataEmissaoCertidao, a.DataEmissaoCertidao());
    m_ui->EdtNumeroRG->setText(a.NumeroRG());
    m_ui->EdtComplementoRG->setText(a.ComplementoRG());
    Posicionar(m_ui->CboOrgaoEmissorRG, a.EmissorIdentidade());
    Posicionar(m_ui->CboUFRG, a.UFRG());
    MostrarData(m_ui->MskDataEmissaoRG, a.DataEmissaoRG());
    ControlUtils::MostrarMascarado(m_ui->MskCPF, Mascaras::Cpf(), a.CPF());
    m_ui->EdtPassaporte->setText(a.Passaporte());
    m_ui->EdtNumeroTitulo->setText(a.NumeroTitulo());
    m_ui->EdtZona->setText(a.Zona());
    m_ui->EdtSecao->setText(a.Secao());
    Posicionar(m_ui->CboBolsaFamilia,
               a.BolsaFamilia() == EnTipoBooleano::BooleanoNaoInformado ? QString() : EnTipoBooleano::ToStr(a.BolsaFamilia()));
    m_ui->EdtNumeroBolsaFamilia->setText(a.NumeroBolsaFamilia());
    AtualizarBolsaFamilia();
    m_ui->EdtNumeroSUS->setText(a.NumeroSUS());
    m_ui->RbtAlunoNaoPossuiDocumento->setChecked(m_justificativa == EnJustificativaFaltaDocumento::AlunoNaoPossui);
    m_ui->RbtEscolaNaoPossuiDocumento->setChecked(m_justificativa == EnJustificativaFaltaDocumento::EscolaNaoRecebeu);

    CarregarMatricula();
    CarregarPreMatricula();
    const bool comTurma = a.CodigoTurma() > 0;
    m_ui->EdtLogin->setText(comTurma ? a.Login() : QString());
    m_ui->EdtLogin->setEnabled(comTurma);
    m_ui->EdtSenha->setEnabled(comTurma);
    m_ui->EdtSenha->clear();  // the stored credential is never shown
    m_ui->MemObservacao->setPlainText(a.Observacao());
    Posicionar(m_ui->CboResultadoAnterior, a.AnoAnterior());
    m_ui->ChkHistoricoEntregue->setChecked(a.HistoricoEntregue());

    m_ui->EdtCodigoINEP->setText(NumeroOuVazio(a.CodigoAlunoInep()));
    m_ui->ChkIsentoCodigoInep->setChecked(a.IsentoCodigoInep());
    AtualizarIsentoInep();
    m_ui->EdtNIS->setText(NumeroOuVazio(a.NIS()));
    CarregarTransporte();
    switch (a.EscolarizacaoOutroEspaco()) {
    case EnEscolarizacaoOutroEspaco::NaoRecebe:
        m_ui->RbtAtendimentoNaoRecebe->setChecked(true);
        break;
    case EnEscolarizacaoOutroEspaco::EmHospital:
        m_ui->RbtAtendimentoHospital->setChecked(true);
        break;
    case EnEscolarizacaoOutroEspaco::EmDomicilio:
        m_ui->RbtAtendimentoDomicilio->setChecked(true);
        break;
    default:
        break;
    }
    (a.PossuiDeficiencia() ? m_ui->RbtDeficienciaSim : m_ui->RbtDeficienciaNao)->setChecked(true);
    m_ui->ChkLaudoNEE->setChecked(a.LaudoNEE());
    CarregarListasVinculos();
    AtualizarNecessidades();
    AtualizarTiposAEE();
    AtualizarRecursos();
    CarregarOcorrencias();
    m_ui->LstMovimentacoes->clear();
    for (const TMovimentacaoAluno* m : *a.Movimentacoes())
        new QTreeWidgetItem(m_ui->LstMovimentacoes,  // owned by the list
                            {m->Data().Definida() ? m->Data().Formatar() : QString(), m->Descricao()});
    CarregarAnexos();
}

void TUICadastroAlunos::CarregarCartorio()
{
    const TCartorio& cartorio = *m_aluno.Cartorio();
    Posicionar(m_ui->CboUFCartorio, cartorio.UF());
    Repreencher(m_ui->CboMunicipioCartorio,
                cartorio.UF().isEmpty() ? QStringList() : TLGConfiguracoes::Criar().ListarMunicipios(cartorio.UF()),
                QString());
    const bool outros = cartorio.Codigo() > 0 && cartorio.Nome() == QLatin1String("OUTROS") && cartorio.CodigoMunicipio() == 0;
    if (!outros) {
        Posicionar(m_ui->CboMunicipioCartorio, cartorio.Municipio());
        Repreencher(m_ui->CboNomeCartorio,
                    m_codigoMunicipioCartorio > 0 ? m_logica.ListarCartorios(m_codigoMunicipioCartorio) : QStringList(),
                    cartorio.Nome());
        return;
    }
    Repreencher(m_ui->CboMunicipioCartorio, {}, QString());
    Repreencher(m_ui->CboNomeCartorio, {}, QString());
    m_ui->CboMunicipioCartorio->setEnabled(false);
    m_ui->CboNomeCartorio->setEnabled(false);
    m_ui->ChkOutroCartorio->setChecked(true);
}

void TUICadastroAlunos::CarregarMatricula()
{
    const TAluno& a = m_aluno;
    const int pagina = m_ui->PgcAlunos->indexOf(m_ui->TabMatricula);
    if (a.CodigoTurma() > 0) {
        m_ui->PgcAlunos->setTabVisible(pagina, true);
        m_ui->TabRegular->setEnabled(true);
        const TAlunoTurma& vinculo = *a.AlunoTurma();
        MostrarData(m_ui->MskDataMatricula, vinculo.DataMatricula());
        m_ui->EdtEscola->setText(vinculo.NomeEscola());
        m_ui->EdtCurso->setText(vinculo.NomeCurso());
        m_ui->EdtSerie->setText(vinculo.NomeSerie());
        m_ui->EdtTurma->setText(vinculo.NomeTurma());
        m_ui->EdtTurno->setText(EnTurno::ToStr(vinculo.Turno()));
        m_ui->ChkRecebidoTransferencia->setChecked(vinculo.RecebidoTransferencia());
    } else {
        m_ui->TabRegular->setEnabled(false);
        MostrarData(m_ui->MskDataMatricula, TData());
        m_ui->PgcAlunos->setTabVisible(pagina, a.MatriculadoComp() == EnTipoBooleano::BooleanoSim ||
                                                   a.MatriculadoAEE() == EnTipoBooleano::BooleanoSim);
    }
    m_ui->EdtProtocoloPreMatWeb->setText(a.ProtocoloPreMatWeb() > 0 ? QString::number(a.ProtocoloPreMatWeb()) : QString());
    m_ui->LstTurmasComp->clear();
    for (const TAlunoTurmaComp* v : *a.AlunosTurmasComp())
        new QTreeWidgetItem(m_ui->LstTurmasComp,  // owned by the list
                            {v->DataMatricula().Definida() ? v->DataMatricula().Formatar() : QString(), v->NomeEscola(),
                             v->NomeTurma(), EnMovimentacaoAluno::ToStr(v->Movimento()), EnTurno::ToStr(v->Turno())});
    m_ui->LstTurmasAEE->clear();
    for (const TAlunoTurmaAEE* v : *a.AlunosTurmasAEE())
        new QTreeWidgetItem(m_ui->LstTurmasAEE,  // owned by the list
                            {v->DataMatricula().Definida() ? v->DataMatricula().Formatar() : QString(), v->NomeEscola(),
                             v->NomeTurma(), EnMovimentacaoAluno::ToStr(v->Movimento()), EnTurno::ToStr(v->Turno())});
}

void TUICadastroAlunos::CarregarPreMatricula()
{
    const TAluno& a = m_aluno;
    const bool web = TLGConfiguracoes::Criar().MatriculaWeb();
    const int pagina = m_ui->PgcAlunos->indexOf(m_ui->TabPreMatricula);
    if (web && a.CodigoTurma() <= 0) {
        m_ui->PgcAlunos->setTabVisible(pagina, false);
        return;
    }
    m_ui->PgcAlunos->setTabVisible(pagina, true);
    m_ui->ChkPreMatriculado->setChecked(a.PreMatriculado() == EnTipoBooleano::BooleanoSim);
    AtualizarPreMatricula();
    if (!m_ui->ChkPreMatriculado->isChecked())
        return;
    const TAlunoPreMatricula& pm = *a.PreMatricula();
    MostrarData(m_ui->MskDataPreMatricula, pm.Data());
    ControlUtils::MostrarMascarado(m_ui->MskHoraPre, MascaraHora(),
                                   pm.Hora().isValid() ? pm.Hora().toString(QStringLiteral("HH:mm:ss")) : QString());
    if (pm.CodigoTurma() > 0) {
        m_turmaPreMatricula = std::make_unique<TTurmaRegular>();
        m_turmaPreMatricula->SetCodigo(pm.CodigoTurma());
        m_turmaPreMatricula->SetNome(pm.NomeTurma());
        m_turmaPreMatricula->SetNomeEscola(pm.NomeEscola());
        m_turmaPreMatricula->SetNomeCurso(pm.NomeCurso());
        m_turmaPreMatricula->SetNomeSerie(pm.NomeSerie());
        m_turmaPreMatricula->SetCodigoSerie(pm.CodigoSerie());
        m_turmaPreMatricula->SetCodigoEscola(pm.CodigoEscola());
    }
    MostrarTurmaPreMatricula();
}

void TUICadastroAlunos::CarregarTransporte()
{
    const TAluno& a = m_aluno;
    (a.UtilizaTransporte() == EnTipoBooleano::BooleanoSim ? m_ui->RdbTransporteSim : m_ui->RdbTransporteNao)
        ->setChecked(true);
    AtualizarTransporte();
    m_transportePublico = a.TransportePublico();
    m_ui->RdbEstadual->setAutoExclusive(false);
    m_ui->RdbMunicipal->setAutoExclusive(false);
    m_ui->RdbEstadual->setChecked(m_transportePublico == EnTipoTransporte::TransporteEstadual);
    m_ui->RdbMunicipal->setChecked(m_transportePublico == EnTipoTransporte::TransporteMunicipalPublico);
    m_ui->RdbEstadual->setAutoExclusive(true);
    m_ui->RdbMunicipal->setAutoExclusive(true);
    const bool municipal = m_transportePublico == EnTipoTransporte::TransporteMunicipalPublico;
    Posicionar(m_ui->CboTransporteMunicipal, municipal ? EnTransporteMunicipal::ToStr(a.TransporteMunicipal()) : QString());
    m_ui->CboTransporteMunicipal->setEnabled(municipal && a.UtilizaTransporte() == EnTipoBooleano::BooleanoSim);
    Posicionar(m_ui->CboNomeTransportador, a.NomeTransportador());
    Posicionar(m_ui->CboLocalidadeTransporte, a.LocalidadeTransporte());
    Posicionar(m_ui->CboRota, a.Rota());
}

void TUICadastroAlunos::CarregarListasVinculos()
{
    PreencherLista(m_ui->LstTransporte, *m_aluno.Transportes(), true);
    PreencherLista(m_ui->LstTipoAEE, *m_aluno.TiposAEE());
    PreencherLista(m_ui->LstNecessidade, *m_aluno.Necessidades());
    PreencherLista(m_ui->LstRecurso, *m_aluno.Recursos());
}

void TUICadastroAlunos::PreencherLista(QTreeWidget* lista, const TListaItens& itens, bool comTipo)
{
    const QSignalBlocker bloqueio(lista);
    lista->clear();
    for (TItem* item : itens) {
        item->SetMarcado(item->VinculadoAluno());
        QStringList textos{QString()};
        if (comTipo)
            textos << item->Tipo();
        textos << item->Nome();
        auto* linha = new QTreeWidgetItem(lista, textos);  // owned by the list
        linha->setFlags(linha->flags() | Qt::ItemIsUserCheckable);
        linha->setCheckState(0, item->Marcado() ? Qt::Checked : Qt::Unchecked);
    }
}

void TUICadastroAlunos::CopiarMarcas(const QTreeWidget* lista, TListaItens& itens)
{
    for (int i = 0; i < lista->topLevelItemCount() && i < itens.Quantidade(); ++i)
        itens.Item(i)->SetMarcado(lista->topLevelItem(i)->checkState(0) == Qt::Checked);
}

int TUICadastroAlunos::MarcadosLista(const QTreeWidget* lista)
{
    int marcados = 0;
    for (int i = 0; i < lista->topLevelItemCount(); ++i)
        marcados += lista->topLevelItem(i)->checkState(0) == Qt::Checked ? 1 : 0;
    return marcados;
}

QString TUICadastroAlunos::TextoData(const QLineEdit* campo) const
{
    return ControlUtils::TextoMascarado(campo, Mascaras::Data());
}

void TUICadastroAlunos::BloquearEdicao()
{
    // The base disables every input but lists; the check lists go with their
    // pages. What stays is viewing occurrences and attachments.
    AtualizarPreMatricula();
    m_ui->BtnLocalizarTurma->setEnabled(false);
    for (QWidget* pagina : std::initializer_list<QWidget*>{m_ui->TabRegular, m_ui->TabAtividadeComplementar,
                                                           m_ui->TabTransporte, m_ui->TabNecessidades,
                                                           m_ui->TabTiposAEE, m_ui->TabRecursos})
        pagina->setEnabled(false);
    m_ui->BtnLancar->hide();
}

void TUICadastroAlunos::BtnLancarClick()
{
    // The entry checks the student's series itself before it opens.
    ILancamentoNotasAluno* lancamento = LancamentoNotasAluno::Atual();
    if (!lancamento || !m_ui->BtnLancar->isVisible() || !m_ui->BtnLancar->isEnabled())
        return;
    lancamento->LancarNotasAluno(m_aluno);
}

// ----- copying the controls into the student -----

void TUICadastroAlunos::ControlesParaEntidade()
{
    PreencherAluno();
}

void TUICadastroAlunos::PreencherAluno()
{
    TAluno& a = m_aluno;
    const auto texto = [](const QLineEdit* e) { return e->text().trimmed(); };
    const auto combo = [](const QComboBox* c) { return c->currentText().trimmed(); };
    const auto nomeCombo = [](const QComboBox* c) {
        return ControlUtils::RemoverEspacosDuplicados(c->currentText()).trimmed();
    };
    const auto mascarado = [](const QLineEdit* e, const TMascara& m) { return ControlUtils::TextoMascarado(e, m); };
    a.SetNome(texto(m_ui->EdtNome));
    a.SetNomeAfetivo(texto(m_ui->EdtNomeAfetivo));
    a.SetDataNascimento(DataDoTexto(TextoData(m_ui->MskDataNascimento)));
    a.SetSexo(EnSexo::StrToSexo(combo(m_ui->CboSexo)));
    a.SetCor(EnCor::StrToCor(combo(m_ui->CboCor)));
    a.SetZonaResidencia(m_zonaResidencia);
    a.SetReligiao(combo(m_ui->CboReligiao));
    a.SetProfissao(texto(m_ui->EdtProfissao));
    a.SetMatricula(texto(m_ui->EdtMatricula));
    a.SetArquivo(texto(m_ui->EdtArquivo));

    a.SetNomePai(nomeCombo(m_ui->CboNomePai));
    a.SetNomeMae(nomeCombo(m_ui->CboNomeMae));
    a.SetProfissaoPai(combo(m_ui->CboProfissaoPai));
    a.SetProfissaoMae(combo(m_ui->CboProfissaoMae));
    a.SetTelefonePai(mascarado(m_ui->MskTelefonePai, Mascaras::Telefone()));
    a.SetTelefoneMae(mascarado(m_ui->MskTelefoneMae, Mascaras::Telefone()));
    a.SetEmailPai(texto(m_ui->EdtEmailPai));
    a.SetEmailMae(texto(m_ui->EdtEmailMae));

    a.SetParentesco(m_parentesco);
    a.SetParentescoResponsavel(m_parentesco == EnParentesco::Outros ? texto(m_ui->EdtParentesco)
                                                                     : EnParentesco::ToStr(m_parentesco));
    a.SetNomeResponsavel(combo(m_ui->CboResponsavel));
    a.SetNISResponsavel(texto(m_ui->EdtNISResponsavel).toLongLong());
    a.SetTelefoneResponsavel(mascarado(m_ui->MskTelefoneResponsavel, Mascaras::Telefone()));
    a.SetEmailResponsavel(texto(m_ui->EdtEmailResponsavel));
    a.SetPaisDivorciados(m_ui->ChkPaisDivorciados->isChecked());
    a.SetGuardaAluno(m_ui->EdtGuardaAluno->text());
    a.SetDocsComprobatoriosGuarda(m_ui->ChkDocsComprobatoriosGuarda->isChecked());

    a.SetCodigoPais(m_codigoPais);
    a.SetPais(combo(m_ui->CboPais));
    a.SetEndereco(texto(m_ui->EdtEndereco));
    a.SetNumero(texto(m_ui->EdtNumero));
    a.SetComplemento(texto(m_ui->EdtComplemento));
    a.SetBairro(texto(m_ui->EdtBairro));
    a.SetCodigoUF(m_codigoUF);
    a.SetUF(combo(m_ui->CboUF));
    a.SetCodigoMunicipio(m_codigoMunicipio);
    a.SetMunicipio(combo(m_ui->CboMunicipio));
    a.SetCEP(mascarado(m_ui->MskCEP, Mascaras::Cep()));
    a.SetTelefone(mascarado(m_ui->MskTelefone, Mascaras::Telefone()));
    a.SetCelular(mascarado(m_ui->MskCelular, Mascaras::Telefone()));
    a.SetEmail(texto(m_ui->EdtEmail));
    a.SetCodigoInstalacaoEletrica(texto(m_ui->EdtCodigoInstalacaoEletrica));
    a.SetLocalizacaoDiferenciada(m_localizacaoDiferenciada);
    a.SetComprovanteEntregue(m_ui->ChkComprovanteResidencia->isChecked());
    a.SetOrigemQuilombola(m_ui->ChkOrigemQuilombola->isChecked());
    a.SetNacionalidade(EnNacionalidade::StrToNacionalidade(combo(m_ui->CboNacionalidade)));
    a.SetCodigoPaisOrigem(m_codigoPaisOrigem);
    a.SetPaisOrigem(combo(m_ui->CboPaisOrigem));
    a.SetCodigoUFNaturalidade(m_codigoUFNaturalidade);
    a.SetUFNaturalidade(combo(m_ui->CboUFNaturalidade));
    a.SetCodigoNaturalidade(m_codigoNaturalidade);
    a.SetNaturalidade(combo(m_ui->CboNaturalidade));

    a.SetCertidaoCivil(EnModeloCertidao::StrToModeloCertidao(combo(m_ui->CboCertidaoCivil)));
    a.SetTipoCertidao(EnTipoCertidao::StrToTipoCertidao(combo(m_ui->CboTipoCertidao)));
    a.SetNumeroCertidao(texto(m_ui->EdtNumeroCertidao));
    a.SetNumeroLivro(texto(m_ui->EdtNumeroLivro));
    a.SetNumeroFolha(texto(m_ui->EdtNumeroFolha));
    a.SetDataEmissaoCertidao(DataDoTexto(TextoData(m_ui->MskDataEmissaoCertidao)));
    TCartorio& cartorio = *a.Cartorio();
    cartorio.SetCodigo(m_codigoCartorio);
    cartorio.SetCodigoUF(m_codigoUFCartorio);
    cartorio.SetUF(combo(m_ui->CboUFCartorio));
    cartorio.SetCodigoMunicipio(m_codigoMunicipioCartorio);
    cartorio.SetMunicipio(combo(m_ui->CboMunicipioCartorio));
    cartorio.SetNome(m_ui->ChkOutroCartorio->isChecked() ? QStringLiteral("OUTROS") : combo(m_ui->CboNomeCartorio));
    const QString matricula = mascarado(m_ui->MskMatriculaCertidao, MascaraMatriculaCertidao());
    a.SetMatriculaCertidao(MascaraMatriculaCertidao().EstaVazio(matricula) ? QString() : matricula.trimmed());
    a.SetNumeroRG(texto(m_ui->EdtNumeroRG));
    a.SetComplementoRG(texto(m_ui->EdtComplementoRG));
    a.SetCodigoEmissorIdentidade(m_codigoEmissor);
    a.SetEmissorIdentidade(combo(m_ui->CboOrgaoEmissorRG));
    a.SetCodigoUFRG(m_codigoUFRG);
    a.SetUFRG(combo(m_ui->CboUFRG));
    a.SetDataEmissaoRG(DataDoTexto(TextoData(m_ui->MskDataEmissaoRG)));
    a.SetCPF(mascarado(m_ui->MskCPF, Mascaras::Cpf()));
    a.SetPassaporte(texto(m_ui->EdtPassaporte));
    a.SetNumeroTitulo(texto(m_ui->EdtNumeroTitulo));
    a.SetZona(texto(m_ui->EdtZona));
    a.SetSecao(texto(m_ui->EdtSecao));
    a.SetBolsaFamilia(combo(m_ui->CboBolsaFamilia).isEmpty()
                          ? EnTipoBooleano::BooleanoNaoInformado
                          : EnTipoBooleano::StrToTipoBooleano(combo(m_ui->CboBolsaFamilia)));
    a.SetNumeroBolsaFamilia(texto(m_ui->EdtNumeroBolsaFamilia));
    a.SetNumeroSUS(texto(m_ui->EdtNumeroSUS));
    a.SetJustificativaFaltaDocumento(m_justificativa);

    if (a.CodigoTurma() > 0)
        a.AlunoTurma()->SetRecebidoTransferencia(m_ui->ChkRecebidoTransferencia->isChecked());
    a.SetProtocoloPreMatWeb(texto(m_ui->EdtProtocoloPreMatWeb).toInt());
    a.SetPreMatriculado(m_ui->ChkPreMatriculado->isChecked() ? EnTipoBooleano::BooleanoSim : EnTipoBooleano::BooleanoNao);
    if (a.PreMatriculado() == EnTipoBooleano::BooleanoSim) {
        TAlunoPreMatricula& pm = *a.PreMatricula();
        if (pm.CodigoAluno() <= 0)
            pm.SetAcao(EnAcao::Inclusao);
        pm.SetData(DataDoTexto(TextoData(m_ui->MskDataPreMatricula)));
        pm.SetHora(QTime::fromString(m_ui->MskHoraPre->text(), QStringLiteral("HH:mm:ss")));
        pm.SetCodigoAluno(a.CodigoAluno());
        pm.SetCodigoTurma(m_turmaPreMatricula ? m_turmaPreMatricula->Codigo() : 0);
    }
    a.SetObservacao(m_ui->MemObservacao->toPlainText().trimmed());
    a.SetAnoAnterior(combo(m_ui->CboResultadoAnterior));
    a.SetHistoricoEntregue(m_ui->ChkHistoricoEntregue->isChecked());

    a.SetCodigoAlunoInep(texto(m_ui->EdtCodigoINEP).toLongLong());
    a.SetIsentoCodigoInep(m_ui->ChkIsentoCodigoInep->isChecked());
    a.SetNIS(texto(m_ui->EdtNIS).toLongLong());
    a.SetUtilizaTransporte(m_ui->RdbTransporteSim->isChecked() ? EnTipoBooleano::BooleanoSim
                                                              : EnTipoBooleano::BooleanoNao);
    a.SetTransportePublico(m_transportePublico);
    a.SetTransporteMunicipal(EnTransporteMunicipal::StrToTransporteMunicipal(combo(m_ui->CboTransporteMunicipal)));
    a.SetNomeTransportador(combo(m_ui->CboNomeTransportador));
    a.SetLocalidadeTransporte(combo(m_ui->CboLocalidadeTransporte));
    a.SetRota(combo(m_ui->CboRota));
    a.SetEscolarizacaoOutroEspaco(m_ui->RbtAtendimentoHospital->isChecked()      ? EnEscolarizacaoOutroEspaco::EmHospital
                                  : m_ui->RbtAtendimentoDomicilio->isChecked() ? EnEscolarizacaoOutroEspaco::EmDomicilio
                                                                                : EnEscolarizacaoOutroEspaco::NaoRecebe);
    a.SetPossuiDeficiencia(m_ui->RbtDeficienciaSim->isChecked());
    a.SetLaudoNEE(m_ui->ChkLaudoNEE->isChecked());
    MarcarAcoesItens();
    a.SetLogin(texto(m_ui->EdtLogin));
    if (!m_ui->EdtSenha->text().isEmpty())
        a.SetNovaSenha(m_ui->EdtSenha->text());
}

void TUICadastroAlunos::MarcarAcoesItens()
{
    CopiarMarcas(m_ui->LstTipoAEE, *m_aluno.TiposAEE());
    CopiarMarcas(m_ui->LstTransporte, *m_aluno.Transportes());
    CopiarMarcas(m_ui->LstNecessidade, *m_aluno.Necessidades());
    CopiarMarcas(m_ui->LstRecurso, *m_aluno.Recursos());
    for (TListaItens* lista : {m_aluno.Transportes(), m_aluno.Necessidades(), m_aluno.TiposAEE(), m_aluno.Recursos()})
        for (TItem* item : *lista) {
            if (item->Marcado() && !item->VinculadoAluno())
                item->SetAcao(EnAcoes{EnAcao::Inclusao});
            else if (!item->Marcado() && item->VinculadoAluno())
                item->SetAcao(EnAcoes{EnAcao::Exclusao});
            else
                item->SetAcao(EnAcoes{});
        }
}

bool TUICadastroAlunos::Persistir()
{
    // A file in use or gone stops here, before anything is written.
    m_logica.CompactarAnexos(m_aluno);
    return m_logica.PersistirAluno(Acao(), m_aluno);
}

QString TUICadastroAlunos::UltimoErro() const
{
    return m_logica.UltimoErro();
}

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
        if (evento->key() == Qt::Key_Delete)
            botao = m_ui->BtnExcluirAnexo;
        else if (ctrl && evento->key() == Qt::Key_I)
            botao = m_ui->BtnIncluirAnexo;
        else if (ctrl && evento->key() == Qt::Key_S)
            botao = m_ui->BtnVisualizarAnexo;
    }
    if (botao) {
        if (botao->isVisible() && botao->isEnabled())
            botao->click();
        return;
    }
    TUICadastro::keyPressEvent(evento);
}

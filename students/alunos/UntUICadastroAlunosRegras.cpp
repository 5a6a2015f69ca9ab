// The student registration dialog: how each field follows the others
// (countries, states and municipalities, registry office, certificate model,
// guardian, pre-enrolment, transport, needs and resources), the defaults of
// a new student and the focus when a page is shown.
#include "UntUICadastroAlunos.h"

#include "ClsAluno.h"
#include "ClsMascara.h"
#include "ClsMensagem.h"
#include "ClsTurmaRegular.h"
#include "EnumModeloCertidao.h"
#include "EnumNacionalidade.h"
#include "UntLGAlunos.h"
#include "UntLGConfiguracoes.h"
#include "UntLGControlUtilsControles.h"
#include "ui_UntUICadastroAlunos.h"

#include <QSignalBlocker>

namespace {
const QString kBrasil = QStringLiteral("BRASIL");
const QString kSelecioneTurma = QStringLiteral("(SELECIONE UMA %1 CLICANDO NO BOTÃO AO LADO)");
const QString kNenhum = QStringLiteral("NENHUM");

void Limpar(QComboBox* combo)
{
    const QSignalBlocker bloqueio(combo);
    combo->clear();
}

void SemSelecao(QComboBox* combo)
{
    const QSignalBlocker bloqueio(combo);
    combo->setCurrentIndex(-1);
    if (combo->isEditable())
        combo->setEditText(QString());
}

void Negrito(QWidget* controle, bool negrito)
{
    QFont fonte = controle->font();
    fonte.setBold(negrito);
    controle->setFont(fonte);
}

TLGConfiguracoes& Configuracoes()
{
    return TLGConfiguracoes::Criar();
}
}  // namespace

// ----- defaults of a new student -----

void TUICadastroAlunos::PreencherPadroes()
{
    Posicionar(m_ui->CboPais, kBrasil);
    Posicionar(m_ui->CboNacionalidade, EnNacionalidade::ToStr(EnNacionalidade::Brasileira));
    Posicionar(m_ui->CboPaisOrigem, kBrasil);
    m_ui->CboPaisOrigem->setEnabled(false);
    CboPaisOrigemChange();
    m_ui->EdtProfissao->setText(QStringLiteral("ESTUDANTE"));
    TLGConfiguracoes& configuracoes = Configuracoes();
    const QString sigla = configuracoes.SiglaUF(configuracoes.CodigoUFEmitente());
    if (!configuracoes.PreencherCidades_UFs() || sigla.isEmpty()) {
        for (QComboBox* combo : {m_ui->CboUFNaturalidade, m_ui->CboNaturalidade, m_ui->CboUF, m_ui->CboMunicipio})
            SemSelecao(combo);
        ControlUtils::MostrarMascarado(m_ui->MskCEP, Mascaras::Cep(), QString());
        return;
    }
    const QString municipio = configuracoes.NomeMunicipio(configuracoes.CodigoMunicipioEmitente());
    Posicionar(m_ui->CboUFNaturalidade, sigla);
    CboUFNaturalidadeChange();
    Posicionar(m_ui->CboNaturalidade, municipio);
    CboNaturalidadeChange();
    Posicionar(m_ui->CboUF, sigla);
    CboUFChange();
    Posicionar(m_ui->CboMunicipio, municipio);
    CboMunicipioChange();
}

// ----- country, nationality, birthplace and residence -----

void TUICadastroAlunos::AtualizarPaisResidencia()
{
    const QString nome = m_ui->CboPais->currentText().trimmed();
    m_codigoPais = nome.isEmpty() ? 0 : m_logica.CodigoPais(nome);
    const bool brasil = nome == kBrasil;
    if (!brasil) {
        for (QLineEdit* edit : {m_ui->EdtEndereco, m_ui->EdtNumero, m_ui->EdtComplemento, m_ui->EdtBairro})
            edit->clear();
        ControlUtils::MostrarMascarado(m_ui->MskCEP, Mascaras::Cep(), QString());
        for (QComboBox* combo : {m_ui->CboUF, m_ui->CboLocalizacaoDiferenciada, m_ui->CboZonaResidencia})
            SemSelecao(combo);
        Limpar(m_ui->CboMunicipio);
        m_codigoMunicipio = 0;
        m_codigoUF = 0;
        m_zonaResidencia = EnLocalizacao::NenhumaLocalizacao;
        m_localizacaoDiferenciada = EnLocalizacaoDiferenciada::NenhumaLocalizacaoDiferenciada;
    }
    for (QWidget* controle : std::initializer_list<QWidget*>{
             m_ui->EdtEndereco, m_ui->EdtNumero, m_ui->EdtComplemento, m_ui->EdtBairro, m_ui->MskCEP, m_ui->CboUF,
             m_ui->CboMunicipio, m_ui->CboZonaResidencia, m_ui->CboLocalizacaoDiferenciada})
        controle->setEnabled(brasil && !Visualizacao());
}

void TUICadastroAlunos::CboPaisOrigemChange()
{
    const QString nome = m_ui->CboPaisOrigem->currentText().trimmed();
    if (nome.isEmpty()) {
        m_codigoPaisOrigem = 0;
        return;
    }
    m_codigoPaisOrigem = m_logica.CodigoPais(nome);
    if (nome != kBrasil) {
        m_codigoUFNaturalidade = 0;
        m_codigoNaturalidade = 0;
        Limpar(m_ui->CboUFNaturalidade);
        Limpar(m_ui->CboNaturalidade);
        return;
    }
    const QString sigla = m_ui->CboUFNaturalidade->currentText().trimmed();
    const QString municipio = m_ui->CboNaturalidade->currentText().trimmed();
    Repreencher(m_ui->CboUFNaturalidade, Configuracoes().ListarUFs(), sigla);
    Repreencher(m_ui->CboNaturalidade, sigla.isEmpty() ? QStringList() : Configuracoes().ListarMunicipios(sigla),
                municipio);
}

void TUICadastroAlunos::CboNacionalidadeChange()
{
    const auto nacionalidade = EnNacionalidade::StrToNacionalidade(m_ui->CboNacionalidade->currentText().trimmed());
    const auto semNaturalidade = [this] {
        SemSelecao(m_ui->CboUFNaturalidade);
        SemSelecao(m_ui->CboNaturalidade);
        m_codigoUFNaturalidade = 0;
        m_codigoNaturalidade = 0;
        m_ui->CboUFNaturalidade->setEnabled(false);
        m_ui->CboNaturalidade->setEnabled(false);
    };
    switch (nacionalidade) {
    case EnNacionalidade::Brasileira:
        Posicionar(m_ui->CboPaisOrigem, kBrasil);
        m_codigoPaisOrigem = m_logica.CodigoPais(kBrasil);
        m_ui->CboPaisOrigem->setEnabled(false);
        if (m_ui->CboUFNaturalidade->count() == 0)
            Repreencher(m_ui->CboUFNaturalidade, Configuracoes().ListarUFs(), QString());
        m_ui->CboUFNaturalidade->setEnabled(true);
        m_ui->CboNaturalidade->setEnabled(true);
        break;
    case EnNacionalidade::BrasileiraExterior:
        Posicionar(m_ui->CboPaisOrigem, kBrasil);
        m_codigoPaisOrigem = m_logica.CodigoPais(kBrasil);
        m_ui->CboPaisOrigem->setEnabled(false);
        semNaturalidade();
        break;
    case EnNacionalidade::Estrangeira:
        if (m_ui->CboPaisOrigem->currentText().trimmed() == kBrasil) {
            SemSelecao(m_ui->CboPaisOrigem);
            m_codigoPaisOrigem = 0;
        }
        m_ui->CboPaisOrigem->setEnabled(true);
        semNaturalidade();
        break;
    default:
        break;
    }
}

void TUICadastroAlunos::AplicarNacionalidadeCarregada()
{
    if (Visualizacao())
        return;
    const auto nacionalidade = EnNacionalidade::StrToNacionalidade(m_ui->CboNacionalidade->currentText().trimmed());
    const bool brasileira = nacionalidade == EnNacionalidade::Brasileira ||
                            nacionalidade == EnNacionalidade::BrasileiraExterior;
    if (brasileira)
        m_ui->CboPaisOrigem->setEnabled(false);
    if (nacionalidade == EnNacionalidade::BrasileiraExterior || nacionalidade == EnNacionalidade::Estrangeira) {
        m_ui->CboUFNaturalidade->setEnabled(false);
        m_ui->CboNaturalidade->setEnabled(false);
    }
}

void TUICadastroAlunos::CboUFNaturalidadeChange()
{
    const QString sigla = m_ui->CboUFNaturalidade->currentText().trimmed();
    if (sigla.isEmpty()) {
        m_codigoUFNaturalidade = 0;
        m_codigoNaturalidade = 0;
        Limpar(m_ui->CboNaturalidade);
        return;
    }
    const QString municipio = m_ui->CboNaturalidade->currentText().trimmed();
    m_codigoUFNaturalidade = Configuracoes().CodigoUF(sigla);
    Repreencher(m_ui->CboNaturalidade, Configuracoes().ListarMunicipios(sigla), municipio);
    CboNaturalidadeChange();
}

void TUICadastroAlunos::CboNaturalidadeChange()
{
    const QString nome = m_ui->CboNaturalidade->currentText().trimmed();
    m_codigoNaturalidade = nome.isEmpty() ? 0 : Configuracoes().CodigoMunicipio(nome, m_codigoUFNaturalidade);
}

void TUICadastroAlunos::CboUFChange()
{
    const QString sigla = m_ui->CboUF->currentText().trimmed();
    if (sigla.isEmpty()) {
        m_codigoUF = 0;
        m_codigoMunicipio = 0;
        Limpar(m_ui->CboMunicipio);
        ControlUtils::MostrarMascarado(m_ui->MskCEP, Mascaras::Cep(), QString());
        return;
    }
    const QString municipio = m_ui->CboMunicipio->currentText().trimmed();
    m_codigoUF = Configuracoes().CodigoUF(sigla);
    Repreencher(m_ui->CboMunicipio, Configuracoes().ListarMunicipios(sigla), municipio);
    CboMunicipioChange();
    // Also when no municipality of that name exists in the new state: the
    // first CEP of the municipality now chosen, or the bare mask.
}

void TUICadastroAlunos::CboMunicipioChange()
{
    const QString nome = m_ui->CboMunicipio->currentText().trimmed();
    if (nome.isEmpty()) {
        m_codigoMunicipio = 0;
        ControlUtils::MostrarMascarado(m_ui->MskCEP, Mascaras::Cep(), QString());
        return;
    }
    m_codigoMunicipio = Configuracoes().CodigoMunicipio(nome, m_codigoUF);
    ControlUtils::MostrarMascarado(m_ui->MskCEP, Mascaras::Cep(), Configuracoes().CEPInicial(m_codigoMunicipio));
}

// ----- registry office and certificate model -----

void TUICadastroAlunos::CboUFCartorioChange()
{
    const QString sigla = m_ui->CboUFCartorio->currentText().trimmed();
    const bool outro = m_ui->ChkOutroCartorio->isChecked();
    if (sigla.isEmpty()) {
        m_codigoUFCartorio = 0;
        m_codigoMunicipioCartorio = 0;
        Limpar(m_ui->CboMunicipioCartorio);
        if (!outro) {
            m_codigoCartorio = 0;
            Limpar(m_ui->CboNomeCartorio);
        }
        return;
    }
    const QString municipio = m_ui->CboMunicipioCartorio->currentText().trimmed();
    m_codigoUFCartorio = Configuracoes().CodigoUF(sigla);
    Repreencher(m_ui->CboMunicipioCartorio, Configuracoes().ListarMunicipios(sigla), municipio);
    if (m_ui->CboMunicipioCartorio->currentIndex() >= 0) {
        m_codigoMunicipioCartorio = Configuracoes().CodigoMunicipio(municipio, m_codigoUFCartorio);
        return;
    }
    m_codigoMunicipioCartorio = 0;
    if (!outro) {
        m_codigoCartorio = 0;
        Limpar(m_ui->CboNomeCartorio);
    }
}

void TUICadastroAlunos::CboMunicipioCartorioChange()
{
    const QString nome = m_ui->CboMunicipioCartorio->currentText().trimmed();
    const bool outro = m_ui->ChkOutroCartorio->isChecked();
    if (nome.isEmpty()) {
        m_codigoMunicipioCartorio = 0;
        if (!outro) {
            m_codigoCartorio = 0;
            Limpar(m_ui->CboNomeCartorio);
        }
        return;
    }
    m_codigoMunicipioCartorio = Configuracoes().CodigoMunicipio(nome, m_codigoUFCartorio);
    const QString cartorio = m_ui->CboNomeCartorio->currentText().trimmed();
    Repreencher(m_ui->CboNomeCartorio, m_logica.ListarCartorios(m_codigoMunicipioCartorio), cartorio);
    if (m_ui->CboNomeCartorio->currentIndex() >= 0)
        m_codigoCartorio = m_logica.CodigoCartorio(m_codigoMunicipioCartorio, cartorio);
    else if (!outro)
        m_codigoCartorio = 0;
}

void TUICadastroAlunos::CboNomeCartorioChange()
{
    const QString nome = m_ui->CboNomeCartorio->currentText().trimmed();
    m_codigoCartorio = nome.isEmpty() ? 0 : m_logica.CodigoCartorio(m_codigoMunicipioCartorio, nome);
}

void TUICadastroAlunos::ChkOutroCartorioClick()
{
    const bool outro = m_ui->ChkOutroCartorio->isChecked();
    if (outro) {
        SemSelecao(m_ui->CboMunicipioCartorio);
        Limpar(m_ui->CboNomeCartorio);
        m_codigoCartorio = m_logica.CodigoCartorio(0, QStringLiteral("OUTROS"));
    } else {
        m_codigoCartorio = 0;
    }
    m_ui->CboMunicipioCartorio->setEnabled(!outro);
    m_ui->CboNomeCartorio->setEnabled(!outro);
}

void TUICadastroAlunos::CboCertidaoCivilChange()
{
    if (EnModeloCertidao::StrToModeloCertidao(m_ui->CboCertidaoCivil->currentText().trimmed()) ==
        EnModeloCertidao::ModeloNovo)
        HabilitarCertidaoModeloNovo();
    else
        HabilitarCertidaoModeloAntigo();
    AtualizarJustificativaDocumento();
}

void TUICadastroAlunos::HabilitarCertidaoModeloAntigo()
{
    for (QWidget* controle : std::initializer_list<QWidget*>{
             m_ui->CboTipoCertidao, m_ui->EdtNumeroCertidao, m_ui->EdtNumeroLivro, m_ui->EdtNumeroFolha,
             m_ui->CboUFCartorio, m_ui->CboMunicipioCartorio, m_ui->CboNomeCartorio, m_ui->MskDataEmissaoCertidao,
             m_ui->ChkOutroCartorio})
        controle->setEnabled(true);
    ControlUtils::MostrarMascarado(m_ui->MskMatriculaCertidao, MascaraMatriculaCertidao(), QString());
    m_ui->MskMatriculaCertidao->setEnabled(false);
}

void TUICadastroAlunos::HabilitarCertidaoModeloNovo()
{
    SemSelecao(m_ui->CboTipoCertidao);
    for (QLineEdit* edit : {m_ui->EdtNumeroCertidao, m_ui->EdtNumeroLivro, m_ui->EdtNumeroFolha})
        edit->clear();
    SemSelecao(m_ui->CboUFCartorio);
    Limpar(m_ui->CboMunicipioCartorio);
    SemSelecao(m_ui->CboNomeCartorio);
    m_codigoUFCartorio = 0;
    m_codigoMunicipioCartorio = 0;
    m_codigoCartorio = 0;
    ControlUtils::MostrarMascarado(m_ui->MskDataEmissaoCertidao, Mascaras::Data(), QString());
    m_ui->ChkOutroCartorio->setChecked(false);
    for (QWidget* controle : std::initializer_list<QWidget*>{
             m_ui->CboTipoCertidao, m_ui->EdtNumeroCertidao, m_ui->EdtNumeroLivro, m_ui->EdtNumeroFolha,
             m_ui->CboUFCartorio, m_ui->CboMunicipioCartorio, m_ui->CboNomeCartorio, m_ui->MskDataEmissaoCertidao,
             m_ui->ChkOutroCartorio})
        controle->setEnabled(false);
    m_ui->MskMatriculaCertidao->setEnabled(true);
}

// ----- census documents, INEP exemption, Bolsa família -----

bool TUICadastroAlunos::PossuiDocumentoCenso() const
{
    const QString matricula = ControlUtils::TextoMascarado(m_ui->MskMatriculaCertidao, MascaraMatriculaCertidao());
    return !MascaraMatriculaCertidao().EstaVazio(matricula) ||
           !TLGAlunos::CPFVazio(ControlUtils::TextoMascarado(m_ui->MskCPF, Mascaras::Cpf())) ||
           !m_ui->EdtNIS->text().trimmed().isEmpty();
}

void TUICadastroAlunos::AtualizarJustificativaDocumento()
{
    if (PossuiDocumentoCenso()) {
        m_justificativa = EnJustificativaFaltaDocumento::NenhumaJustificativa;
        for (QRadioButton* botao : {m_ui->RbtAlunoNaoPossuiDocumento, m_ui->RbtEscolaNaoPossuiDocumento}) {
            botao->setAutoExclusive(false);
            botao->setChecked(false);
            botao->setAutoExclusive(true);
        }
        m_ui->GbJustificativaDocumento->setEnabled(false);
        return;
    }
    m_ui->GbJustificativaDocumento->setEnabled(!Visualizacao());
    if (m_ui->RbtEscolaNaoPossuiDocumento->isChecked())
        m_justificativa = EnJustificativaFaltaDocumento::EscolaNaoRecebeu;
    else if (m_ui->RbtAlunoNaoPossuiDocumento->isChecked())
        m_justificativa = EnJustificativaFaltaDocumento::AlunoNaoPossui;
}

void TUICadastroAlunos::AtualizarIsentoInep()
{
    const bool comCodigo = !m_ui->EdtCodigoINEP->text().trimmed().isEmpty();
    if (comCodigo)
        m_ui->ChkIsentoCodigoInep->setChecked(false);
    m_ui->ChkIsentoCodigoInep->setEnabled(!comCodigo);
}

void TUICadastroAlunos::AtualizarBolsaFamilia()
{
    const bool sim = m_ui->CboBolsaFamilia->currentText() == EnTipoBooleano::ToStr(EnTipoBooleano::BooleanoSim);
    if (!sim)
        m_ui->EdtNumeroBolsaFamilia->clear();
    m_ui->EdtNumeroBolsaFamilia->setEnabled(sim);
}

// ----- guardian and custody -----

void TUICadastroAlunos::CboParentescoSelect()
{
    m_parentesco = EnParentesco::StrToParentesco(m_ui->CboParentesco->currentText().trimmed());
    const bool outros = m_parentesco == EnParentesco::Outros;
    for (QWidget* controle : std::initializer_list<QWidget*>{m_ui->EdtParentesco, m_ui->CboResponsavel,
                                                             m_ui->MskTelefoneResponsavel, m_ui->EdtEmailResponsavel})
        controle->setEnabled(outros);
    const auto copiar = [this](QComboBox* nome, QLineEdit* telefone, QLineEdit* email) {
        m_ui->CboResponsavel->setEditText(nome->currentText());
        ControlUtils::MostrarMascarado(m_ui->MskTelefoneResponsavel, Mascaras::Telefone(),
                                       ControlUtils::TextoMascarado(telefone, Mascaras::Telefone()));
        m_ui->EdtEmailResponsavel->setText(email->text());
    };
    const auto pai = [&] { copiar(m_ui->CboNomePai, m_ui->MskTelefonePai, m_ui->EdtEmailPai); };
    const auto mae = [&] { copiar(m_ui->CboNomeMae, m_ui->MskTelefoneMae, m_ui->EdtEmailMae); };
    switch (m_parentesco) {
    case EnParentesco::Pai:
        m_ui->EdtParentesco->clear();
        pai();
        break;
    case EnParentesco::Mae:
        m_ui->EdtParentesco->clear();
        mae();
        break;
    case EnParentesco::OsPais:
        m_ui->EdtParentesco->clear();
        if (!m_ui->CboNomeMae->currentText().trimmed().isEmpty())
            mae();
        else
            pai();
        break;
    default:
        break;
    }
}

void TUICadastroAlunos::ChkPaisDivorciadosClick()
{
    const bool divorciados = m_ui->ChkPaisDivorciados->isChecked();
    if (!divorciados) {
        m_ui->ChkDocsComprobatoriosGuarda->setChecked(false);
        m_ui->EdtGuardaAluno->clear();
    }
    m_ui->EdtGuardaAluno->setEnabled(divorciados && !Visualizacao());
    m_ui->ChkDocsComprobatoriosGuarda->setEnabled(divorciados && !Visualizacao());
}

// ----- pre-enrolment -----

void TUICadastroAlunos::AtualizarPreMatricula()
{
    const bool falecido = m_aluno.ResultadoFinal() == EnResultado::Falecido;
    if (falecido)
        m_ui->ChkPreMatriculado->setEnabled(false);
    const bool marcado = m_ui->ChkPreMatriculado->isChecked();
    const bool pre = marcado && !falecido;
    for (QWidget* controle : std::initializer_list<QWidget*>{m_ui->MskDataPreMatricula, m_ui->MskHoraPre,
                                                             m_ui->EdtTurmaPreMatricula, m_ui->BtnLocalizarTurma})
        controle->setEnabled(pre && !Visualizacao());
    QList<QWidget*> rotulos{m_ui->LblDataPreMatricula, m_ui->LblHoraPre, m_ui->LblEscolaPreMatricula,
                            m_ui->LblCursoPreMatricula, m_ui->LblSeriePreMatricula, m_ui->LblTurmaPreMatricula};
    if (Configuracoes().MatriculaWeb())
        rotulos << m_ui->LblCPF;
    for (QWidget* rotulo : rotulos)
        Negrito(rotulo, marcado);
    if (marcado)
        return;
    ControlUtils::MostrarMascarado(m_ui->MskDataPreMatricula, Mascaras::Data(), QString());
    ControlUtils::MostrarMascarado(m_ui->MskHoraPre, MascaraHora(), QString());
    m_turmaPreMatricula.reset();
    MostrarTurmaPreMatricula();
    m_ui->EdtTurmaPreMatricula->setEnabled(false);
    m_ui->BtnLocalizarTurma->setEnabled(false);
}

void TUICadastroAlunos::ChkPreMatriculadoClick()
{
    AtualizarPreMatricula();
    if (m_ui->ChkPreMatriculado->isChecked())
        CPFPreMatriculaRecusado();
}

void TUICadastroAlunos::BtnLocalizarTurmaClick()
{
    if (!m_ui->BtnLocalizarTurma->isEnabled())
        return;
    m_turmaPreMatricula = m_logica.LocalizarTurmaRegular(m_aluno.AlunoTurma()->CodigoSerie(), 0, true, false);
    MostrarTurmaPreMatricula();
    ControlUtils::FocarControle(this, m_ui->EdtTurmaPreMatricula);
}

void TUICadastroAlunos::MostrarTurmaPreMatricula()
{
    const TTurmaRegular* turma = m_turmaPreMatricula.get();
    m_ui->EdtTurmaPreMatricula->setText(turma ? turma->Nome() : kSelecioneTurma.arg(QStringLiteral("TURMA")));
    m_ui->EdtSeriePreMatricula->setText(turma ? turma->NomeSerie() : QString());
    m_ui->EdtCursoPreMatricula->setText(turma ? turma->NomeCurso() : QString());
    m_ui->EdtEscolaPreMatricula->setText(turma ? turma->NomeEscola() : QString());
}

// ----- school transport -----

void TUICadastroAlunos::AtualizarTransporte()
{
    const bool sim = m_ui->RdbTransporteSim->isChecked();
    if (sim) {
        m_transportePublico = EnTipoTransporte::TransporteMunicipalPublico;
        m_ui->RdbMunicipal->setChecked(true);
    } else {
        m_transportePublico = EnTipoTransporte::NenhumTipoTransporte;
        for (QRadioButton* botao : {m_ui->RdbEstadual, m_ui->RdbMunicipal}) {
            botao->setAutoExclusive(false);
            botao->setChecked(false);
            botao->setAutoExclusive(true);
        }
        SemSelecao(m_ui->CboTransporteMunicipal);
        for (QComboBox* combo : {m_ui->CboLocalidadeTransporte, m_ui->CboNomeTransportador, m_ui->CboRota})
            SemSelecao(combo);
        const QSignalBlocker bloqueio(m_ui->LstTransporte);
        for (int i = 0; i < m_ui->LstTransporte->topLevelItemCount(); ++i)
            m_ui->LstTransporte->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
    }
    for (QWidget* controle : std::initializer_list<QWidget*>{m_ui->GbTransportePublico, m_ui->GbTiposTransporte,
                                                             m_ui->CboLocalidadeTransporte, m_ui->CboNomeTransportador,
                                                             m_ui->CboRota})
        controle->setEnabled(sim);
    m_ui->CboTransporteMunicipal->setEnabled(sim);
}

void TUICadastroAlunos::AtualizarTransporteMunicipal()
{
    const bool estadual = m_ui->RdbEstadual->isChecked();
    if (estadual)
        SemSelecao(m_ui->CboTransporteMunicipal);
    m_ui->CboTransporteMunicipal->setEnabled(!estadual);
}

void TUICadastroAlunos::LerTransportePublico()
{
    if (m_ui->RdbEstadual->isChecked())
        m_transportePublico = EnTipoTransporte::TransporteEstadual;
    else if (m_ui->RdbMunicipal->isChecked())
        m_transportePublico = EnTipoTransporte::TransporteMunicipalPublico;
}

// ----- deficiency, AEE types and resources -----

void TUICadastroAlunos::AtualizarNecessidades()
{
    const bool sim = m_ui->RbtDeficienciaSim->isChecked();
    m_ui->GbDeficiencias->setEnabled(sim);
    Negrito(m_ui->GbDeficiencias, sim);
    if (!sim) {
        const QSignalBlocker bloqueio(m_ui->LstNecessidade);
        for (int i = 0; i < m_ui->LstNecessidade->topLevelItemCount(); ++i)
            m_ui->LstNecessidade->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
    }
}

void TUICadastroAlunos::AtualizarTiposAEE()
{
    const bool sim = m_ui->RbtDeficienciaSim->isChecked();
    m_ui->GbTiposAEE->setEnabled(sim);
    Negrito(m_ui->GbTiposAEE, sim);
    if (!sim) {
        const QSignalBlocker bloqueio(m_ui->LstTipoAEE);
        for (int i = 0; i < m_ui->LstTipoAEE->topLevelItemCount(); ++i)
            m_ui->LstTipoAEE->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
    }
}

void TUICadastroAlunos::AtualizarRecursos()
{
    CopiarMarcas(m_ui->LstNecessidade, *m_aluno.Necessidades());
    const bool habilitar = m_ui->RbtDeficienciaSim->isChecked() && m_aluno.PossuiDeficienciaOuTranstorno();
    m_ui->GbRecursos->setEnabled(habilitar);
    Negrito(m_ui->GbRecursos, habilitar);
    if (!habilitar) {
        const QSignalBlocker bloqueio(m_ui->LstRecurso);
        for (int i = 0; i < m_ui->LstRecurso->topLevelItemCount(); ++i)
            m_ui->LstRecurso->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
        CopiarMarcas(m_ui->LstRecurso, *m_aluno.Recursos());
    }
}

void TUICadastroAlunos::RbtDeficienciaSimClick()
{
    if (m_aluno.MatriculadoAEE() == EnTipoBooleano::BooleanoSim)
        return;
    AtualizarNecessidades();
    AtualizarTiposAEE();
    AtualizarRecursos();
}

void TUICadastroAlunos::RbtDeficienciaNaoClick()
{
    if (m_aluno.MatriculadoAEE() == EnTipoBooleano::BooleanoSim) {
        TMensagem::Aviso(QStringLiteral("Não é possível desmarcar a deficiência do aluno, pois ele está matriculado "
                                        "em turma de AEE."));
        m_ui->RbtDeficienciaSim->setChecked(true);
        return;
    }
    AtualizarNecessidades();
    AtualizarTiposAEE();
    AtualizarRecursos();
}

void TUICadastroAlunos::TratarOpcaoNenhum(QTreeWidgetItem* linha)
{
    if (!linha || linha->checkState(0) != Qt::Checked)
        return;
    // "NENHUM" excludes every other resource, and any other excludes it.
    const bool nenhum = linha->text(1) == kNenhum;
    const QSignalBlocker bloqueio(m_ui->LstRecurso);
    for (int i = 0; i < m_ui->LstRecurso->topLevelItemCount(); ++i) {
        QTreeWidgetItem* outra = m_ui->LstRecurso->topLevelItem(i);
        if (outra != linha && (nenhum || outra->text(1) == kNenhum))
            outra->setCheckState(0, Qt::Unchecked);
    }
    CopiarMarcas(m_ui->LstRecurso, *m_aluno.Recursos());
}

// ----- focus when a page is shown -----

void TUICadastroAlunos::PaginaMostrada(QWidget* pagina)
{
    const auto focar = [this](QWidget* controle) { ControlUtils::FocarControle(this, controle); };
    if (pagina == m_ui->TabDadosGerais) {
        if (m_ui->PnlDadosGerais->isEnabled())
            focar(m_ui->EdtNome);
    } else if (pagina == m_ui->TabFiliacao) {
        focar(m_ui->CboNomePai);
    } else if (pagina == m_ui->TabResponsavel) {
        if (!Visualizacao())
            CboParentescoSelect();
        focar(m_ui->EdtParentesco->isEnabled() ? static_cast<QWidget*>(m_ui->EdtParentesco) : m_ui->EdtNISResponsavel);
    } else if (pagina == m_ui->TabEndereco) {
        focar(m_ui->CboPais);
    } else if (pagina == m_ui->TabCertidao) {
        focar(m_ui->CboCertidaoCivil);
    } else if (pagina == m_ui->TabRG) {
        focar(m_ui->EdtNumeroRG);
    } else if (pagina == m_ui->TabCPFPassaporte) {
        focar(m_ui->MskCPF);
    } else if (pagina == m_ui->TabTituloEleitor) {
        focar(m_ui->EdtNumeroTitulo);
    } else if (pagina == m_ui->TabMatricula) {
        focar(m_ui->EdtProtocoloPreMatWeb);
    } else if (pagina == m_ui->TabInformacoesAdicionais) {
        focar(m_ui->EdtLogin->isEnabled() ? static_cast<QWidget*>(m_ui->EdtLogin) : m_ui->CboResultadoAnterior);
    } else if (pagina == m_ui->TabIdentificacao) {
        focar(m_ui->EdtCodigoINEP);
    } else if (pagina == m_ui->TabTransporte) {
        focar(m_ui->CboLocalidadeTransporte);
    }
}

void TUICadastroAlunos::PaginaEscolhida(QWidget* pagina)
{
    if (pagina == m_ui->TabDocumentos && m_ui->TabCertidao->isEnabled())
        m_ui->PgcDocumentos->setCurrentIndex(0);
    else if (pagina == m_ui->TabMatricula)
        m_ui->PgcMatricula->setCurrentIndex(0);
    else if (pagina == m_ui->TabCensoEscolar)
        m_ui->PgcCensoEscolar->setCurrentIndex(0);
}

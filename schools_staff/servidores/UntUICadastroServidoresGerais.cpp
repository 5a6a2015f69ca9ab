// TUICadastroServidores: the general-data pages. The inclusion defaults, the
// nationality and country-of-origin rules, the state → municipality → postal
// code cascades of birthplace and residence, the residence-country rule,
// the certificate model, and the checks run when a field is left.
#include "UntUICadastroServidores.h"

#include "ClsMascara.h"
#include "ClsMensagem.h"
#include "ClsTexto.h"
#include "UntChavesPessoa.h"
#include "UntControlesServidores.h"
#include "UntExcecoes.h"
#include "UntLGConfiguracoes.h"
#include "UntLGControlUtilsControles.h"
#include "UntLGServidores.h"
#include "UntUICadastroServidoresComum.h"
#include "ui_UntUICadastroServidores.h"

using namespace ControlesServidores;
using namespace CadastroServidores;

namespace {
// Both limits are inclusive and are set against a difference of calendar years. In 2024, for
// instance, birth years from 1929 (2024 - 95) to 2010 (2024 - 14) pass the birth date check.
constexpr int kIdadeMaxima = 95;
constexpr int kIdadeMinima = 14;

QString DataInvalida(const QString& campo)
{
    return MensagemCampoInvalida(campo);
}

// With "menor" and "a data atual" this gives "A data informada deve ser menor do que a data
// atual." Both texts go into one arg call, so a percent sign in the first can't be taken for a
// placeholder.
QString DataDeveSer(const QString& comparacao, const QString& outra)
{
    return QStringLiteral("A data informada deve ser %1 do que %2.").arg(comparacao, outra);
}

// The box's message, then the field (blanked when asked) takes the focus back.
bool RecusarCampo(QLineEdit* campo, const QString& mensagem, int tipo, bool limpar)
{
    // The field is blanked before the box opens, so a refused value is already gone when the
    // message is read. Callers pass false where the typed text should stay for correction, as with
    // the CPF, the e-mail and the certificate registration number.
    if (limpar)
        campo->clear();
    ControlUtils::ExibirMensagemFocar(mensagem, campo, tipo);
    // The result is fixed, which lets a check refuse with a single "return RecusarCampo(...)".
    return false;
}
}  // namespace

void TUICadastroServidores::PreencherMunicipios(QComboBox* municipios, const QString& siglaUF)
{
    // Without a state the box gets an empty list and the configuration is not asked.
    Preencher(municipios, siglaUF.isEmpty() ? QStringList() : Configuracoes().ListarMunicipios(siglaUF));
}

// ----- inclusion defaults -----

void TUICadastroServidores::DefinirValoresPadrao()
{
    auto& u = *m_ui;
    TLGConfiguracoes& config = Configuracoes();
    Selecionar(u.CboPais, kBrasil);
    Selecionar(u.CboNacionalidade, EnNacionalidade::ToStr(EnNacionalidade::Brasileira));
    Selecionar(u.CboPaisOrigem, kBrasil);
    u.CboPaisOrigem->setEnabled(false);
    // Run directly because it sets m_codigoPaisOrigem and, for Brazil, loads the birthplace
    // states. The state selected further down needs that list.
    CboPaisOrigemChange();
    if (!config.PreencherCidades_UFs())
        return;
    // The establishment's state and municipality, as most staff members
    // were born and live there.
    const QString uf = config.SiglaUF(config.CodigoUFEmitente());
    // A municipality is looked up by its own code here, while the handlers below turn its name
    // back into a code through the state selected in the box.
    const QString municipio = config.NomeMunicipio(config.CodigoMunicipioEmitente());
    Selecionar(u.CboUFNaturalidade, uf);
    // The order matters: this loads the municipalities of the state and stores the state's code.
    // Only then can the municipality be selected and its code be found by CboNaturalidadeChange.
    CboUFNaturalidadeChange();
    Selecionar(u.CboNaturalidade, municipio);
    CboNaturalidadeChange();
    Selecionar(u.CboUF, uf);
    // Same order as for the birthplace: the state's handler stores m_codigoUF, with which
    // CboMunicipioChange then looks up the municipality and fills in its postal code.
    CboUFChange();
    Selecionar(u.CboMunicipio, municipio);
    CboMunicipioChange();
}

// ----- birthplace -----

void TUICadastroServidores::CboNacionalidadeChange()
{
    auto& u = *m_ui;
    // Drops the selections and blocks the two boxes. The codes are zeroed as well because
    // ControlesParaEntidade saves them from the members, apart from the text of the boxes, and an
    // old code would otherwise be saved beside an empty name.
    const auto semNaturalidade = [this, &u] {
        for (QComboBox* caixa : {u.CboUFNaturalidade, u.CboNaturalidade}) {
            caixa->setCurrentIndex(-1);
            caixa->setEnabled(false);
        }
        m_codigoUFNaturalidade = 0;
        m_codigoNaturalidade = 0;
    };
    switch (EnNacionalidade::StrToNacionalidade(u.CboNacionalidade->currentText())) {
    case EnNacionalidade::Brasileira:
        Selecionar(u.CboPaisOrigem, kBrasil);
        m_codigoPaisOrigem = m_logica.CodigoPais(kBrasil);
        u.CboPaisOrigem->setEnabled(false);
        u.CboUFNaturalidade->setEnabled(true);
        // Loaded only when there are no states, as after CboPaisOrigemChange has handed the box an
        // empty list for a foreign country. A list already there keeps its selection.
        if (u.CboUFNaturalidade->count() == 0)
            Preencher(u.CboUFNaturalidade, Configuracoes().ListarUFs());
        u.CboNaturalidade->setEnabled(true);
        break;
    // The country of origin stays fixed to Brazil, as for the case above, but there is no
    // Brazilian state or municipality of birth to fill in.
    case EnNacionalidade::BrasileiraExterior:
        Selecionar(u.CboPaisOrigem, kBrasil);
        m_codigoPaisOrigem = m_logica.CodigoPais(kBrasil);
        u.CboPaisOrigem->setEnabled(false);
        semNaturalidade();
        break;
    case EnNacionalidade::Estrangeira:
        // Only Brazil is dropped here. A foreign country chosen earlier keeps both its selection
        // and its code, and the save refuses this nationality together with Brazil.
        if (u.CboPaisOrigem->currentText() == kBrasil) {
            u.CboPaisOrigem->setCurrentIndex(-1);
            m_codigoPaisOrigem = 0;
        }
        u.CboPaisOrigem->setEnabled(true);
        semNaturalidade();
        break;
    // A text that matches none of the three leaves boxes and codes as they were.
    default:
        break;
    }
}

void TUICadastroServidores::CboPaisOrigemChange()
{
    auto& u = *m_ui;
    const QString pais = u.CboPaisOrigem->currentText();
    // With no country only its code is reset; the birthplace boxes and their codes are not
    // touched.
    if (pais.isEmpty()) {
        m_codigoPaisOrigem = 0;
        return;
    }
    m_codigoPaisOrigem = m_logica.CodigoPais(pais);
    // States and municipalities exist here for Brazil alone, so any other country empties both
    // lists and both codes together.
    if (pais != kBrasil) {
        m_codigoUFNaturalidade = 0;
        m_codigoNaturalidade = 0;
        Preencher(u.CboUFNaturalidade, {});
        Preencher(u.CboNaturalidade, {});
        return;
    }
    // The states are reloaded first, because the municipalities are then chosen by the state text
    // the box shows after the reload. If no state is left selected, the municipality list is
    // emptied.
    Recarregar(u.CboUFNaturalidade, Configuracoes().ListarUFs());
    Recarregar(u.CboNaturalidade, u.CboUFNaturalidade->currentText().isEmpty()
                                      ? QStringList()
                                      : Configuracoes().ListarMunicipios(u.CboUFNaturalidade->currentText()));
}

void TUICadastroServidores::CboUFNaturalidadeChange()
{
    auto& u = *m_ui;
    const QString uf = u.CboUFNaturalidade->currentText();
    // A municipality has no meaning without its state, so its code and list go too.
    if (uf.isEmpty()) {
        m_codigoUFNaturalidade = 0;
        m_codigoNaturalidade = 0;
        Preencher(u.CboNaturalidade, {});
        return;
    }
    TLGConfiguracoes& config = Configuracoes();
    // Stored before CboNaturalidadeChange is called, which passes this code on to find the
    // municipality.
    m_codigoUFNaturalidade = config.CodigoUF(uf);
    Recarregar(u.CboNaturalidade, config.ListarMunicipios(uf));
    CboNaturalidadeChange();
}

void TUICadastroServidores::CboNaturalidadeChange()
{
    const QString municipio = m_ui->CboNaturalidade->currentText();
    // The state's code goes into the lookup because municipalities in different states can share a
    // name. Zero stands for no municipality, and m_codigoUFNaturalidade must already match the
    // box.
    m_codigoNaturalidade = municipio.isEmpty() ? 0 : Configuracoes().CodigoMunicipio(municipio, m_codigoUFNaturalidade);
}

// ----- residence -----

void TUICadastroServidores::CboUFChange()
{
    auto& u = *m_ui;
    const QString uf = u.CboUF->currentText();
    // Clearing the state clears what hangs on it: the municipality, its code and the postal code.
    if (uf.isEmpty()) {
        m_codigoUF = 0;
        m_codigoMunicipio = 0;
        Preencher(u.CboMunicipio, {});
        u.MskCEP->clear();
        return;
    }
    TLGConfiguracoes& config = Configuracoes();
    m_codigoUF = config.CodigoUF(uf);
    Recarregar(u.CboMunicipio, config.ListarMunicipios(uf));
    // Read after the reload, so the code belongs to the municipality the box shows now, not to one
    // of the previous state.
    const QString municipio = u.CboMunicipio->currentText();
    m_codigoMunicipio = municipio.isEmpty() ? 0 : config.CodigoMunicipio(municipio, m_codigoUF);
    DefinirCepMunicipio();
}

void TUICadastroServidores::CboMunicipioChange()
{
    const QString municipio = m_ui->CboMunicipio->currentText();
    if (municipio.isEmpty()) {
        m_codigoMunicipio = 0;
        m_ui->MskCEP->clear();
        return;
    }
    // Relies on m_codigoUF, which CboUFChange sets, so the state has to be handled before the
    // municipality.
    m_codigoMunicipio = Configuracoes().CodigoMunicipio(municipio, m_codigoUF);
    // This overwrites the postal code field each time, so one typed earlier is replaced when the
    // municipality's handler runs again.
    DefinirCepMunicipio();
}

// The municipality's first postal code, or none.
void TUICadastroServidores::DefinirCepMunicipio()
{
    // Zero is the code for no municipality, and then there is nothing to look up. An empty result
    // blanks the field and does not go through the mask's formatting.
    const QString cep = m_codigoMunicipio > 0 ? Configuracoes().CEPInicial(m_codigoMunicipio) : QString();
    ControlUtils::MostrarMascarado(m_ui->MskCEP, Mascaras::Cep(), cep.isEmpty() ? QString() : Mascaras::Cep().Formatar(cep));
}

void TUICadastroServidores::AtualizarEnderecoPorPais()
{
    auto& u = *m_ui;
    // Set for every country, since the save checks m_codigoPais to decide whether residence there
    // is allowed.
    m_codigoPais = m_logica.CodigoPais(u.CboPais->currentText());
    const bool brasil = u.CboPais->currentText() == kBrasil;
    if (!brasil) {
        // An address abroad is not kept: the census has no field for it.
        for (QLineEdit* e : {u.EdtEndereco, u.EdtNumero, u.EdtComplemento, u.EdtBairro, u.MskCEP})
            e->clear();
        u.CboUF->setCurrentIndex(-1);
        Preencher(u.CboMunicipio, {});
        u.CboZonaResidencia->setCurrentIndex(-1);
        u.CboLocalizacaoDiferenciada->setCurrentIndex(-1);
        // These members are saved separately from the boxes, so they are reset with them.
        // Otherwise an address abroad would be stored with a Brazilian state, municipality or
        // zone.
        m_codigoMunicipio = 0;
        m_codigoUF = 0;
        m_zona = EnLocalizacao::NenhumaLocalizacao;
        m_localizacaoDiferenciada = EnLocalizacaoDiferenciada::NenhumaLocalizacaoDiferenciada;
    }
    for (QWidget* controle : {static_cast<QWidget*>(u.EdtEndereco), static_cast<QWidget*>(u.EdtNumero),
                              static_cast<QWidget*>(u.EdtComplemento), static_cast<QWidget*>(u.EdtBairro),
                              static_cast<QWidget*>(u.MskCEP), static_cast<QWidget*>(u.CboUF),
                              static_cast<QWidget*>(u.CboMunicipio), static_cast<QWidget*>(u.CboZonaResidencia)})
        controle->setEnabled(brasil);
    // Needs both Brazil and a zone other than urban. With Brazil and no zone chosen yet the box is
    // enabled. m_zona has been reset above for other countries, so the test reads a current value.
    u.CboLocalizacaoDiferenciada->setEnabled(brasil && m_zona != EnLocalizacao::LocalizacaoUrbana);
}

void TUICadastroServidores::CboZonaResidenciaChange()
{
    // AtualizarEnderecoPorPais tests this member and ControlesParaEntidade saves it, so it has to
    // follow the box.
    m_zona = EnLocalizacao::StrToLocalizacao(m_ui->CboZonaResidencia->currentText());
}

void TUICadastroServidores::CboLocalizacaoDiferenciadaChange()
{
    m_localizacaoDiferenciada =
        EnLocalizacaoDiferenciada::StrToLocalizacaoDiferenciada(m_ui->CboLocalizacaoDiferenciada->currentText());
}

// ----- the civil certificate -----

void TUICadastroServidores::CboCertidaoCivilChange()
{
    m_modeloCertidao = EnModeloCertidao::StrToModeloCertidao(m_ui->CboCertidaoCivil->currentText());
    // Anything but the new model counts as the old one, an empty box included.
    if (m_modeloCertidao == EnModeloCertidao::ModeloNovo)
        HabilitarCertidaoModeloNovo();
    else
        HabilitarCertidaoModeloAntigo();
}

void TUICadastroServidores::HabilitarCertidaoModeloAntigo()
{
    // Only enables the fields. After a switch from the new model they come back empty, as
    // HabilitarCertidaoModeloNovo has cleared them.
    auto& u = *m_ui;
    for (QWidget* controle : {static_cast<QWidget*>(u.CboTipoCertidao), static_cast<QWidget*>(u.EdtNumeroCertidao),
                              static_cast<QWidget*>(u.EdtNumeroLivro), static_cast<QWidget*>(u.EdtNumeroFolha),
                              static_cast<QWidget*>(u.CboUFCartorio), static_cast<QWidget*>(u.CboNomeCartorio),
                              static_cast<QWidget*>(u.MskDataEmissaoCertidao)})
        controle->setEnabled(true);
    // The old model has no registration number.
    u.MskMatriculaCertidao->clear();
    u.MskMatriculaCertidao->setEnabled(false);
}

void TUICadastroServidores::HabilitarCertidaoModeloNovo()
{
    auto& u = *m_ui;
    // The registration number holds what the old model kept apart.
    u.CboTipoCertidao->setCurrentIndex(-1);
    // Reset along with the box, because MskDataEmissaoCertidaoExit reads this member to decide
    // whether the age rule for birth certificates applies.
    m_tipoCertidao = EnTipoCertidao::NenhumTipoCertidao;
    for (QLineEdit* e : {u.EdtNumeroCertidao, u.EdtNumeroLivro, u.EdtNumeroFolha, u.MskDataEmissaoCertidao})
        e->clear();
    u.CboUFCartorio->setCurrentIndex(-1);
    // CodigosUFDocumentos would give the same zero for the emptied box; setting it here keeps code
    // and box together at once.
    m_codigoUFCartorio = 0;
    Selecionar(u.CboNomeCartorio, QString());
    for (QWidget* controle : {static_cast<QWidget*>(u.CboTipoCertidao), static_cast<QWidget*>(u.EdtNumeroCertidao),
                              static_cast<QWidget*>(u.EdtNumeroLivro), static_cast<QWidget*>(u.EdtNumeroFolha),
                              static_cast<QWidget*>(u.CboUFCartorio), static_cast<QWidget*>(u.CboNomeCartorio),
                              static_cast<QWidget*>(u.MskDataEmissaoCertidao)})
        controle->setEnabled(false);
    u.MskMatriculaCertidao->setEnabled(true);
}

void TUICadastroServidores::CboTipoCertidaoChange()
{
    m_tipoCertidao = EnTipoCertidao::StrToTipoCertidao(m_ui->CboTipoCertidao->currentText());
    // The rules for the issue date depend on the type, so the date is checked again. In 2024 a
    // date in 2015 passes for other types but is refused and blanked for a birth certificate,
    // since 2024 - 2015 is 9, below 14.
    MskDataEmissaoCertidaoExit();
}

void TUICadastroServidores::CodigosUFDocumentos()
{
    // Derives the four codes from the texts of the boxes, with 0 for an empty one.
    // ControlesParaEntidade copies the members without looking them up, so this must have run
    // after the last change to those boxes.
    auto& u = *m_ui;
    TLGConfiguracoes& config = Configuracoes();
    const auto codigoUF = [&config](const QComboBox* caixa) {
        return caixa->currentText().isEmpty() ? 0 : config.CodigoUF(caixa->currentText());
    };
    m_codigoUFCartorio = codigoUF(u.CboUFCartorio);
    m_codigoUFRG = codigoUF(u.CboUFRG);
    m_codigoUFCT = codigoUF(u.CboUFCT);
    const QString emissor = u.CboOrgaoEmissorRG->currentText();
    m_codigoEmissor = emissor.isEmpty() ? 0 : m_logica.CodigoEmissorIdentidade(emissor);
}

// ----- checks when a field is left -----

bool TUICadastroServidores::MskDataNascimentoExit()
{
    QLineEdit* campo = m_ui->MskDataNascimento;
    // The raw text is validated before LerData converts it, so the comparisons below work on a
    // real date.
    if (!DataVazia(campo) && !MorUtils::ValidarData(TextoData(campo)))
        return RecusarCampo(campo, DataInvalida(QStringLiteral("data de nascimento")), 2, true);
    // An empty date is let through when the field is left; it is the save that requires it.
    if (DataVazia(campo))
        return true;
    const QDate data = LerData(campo).ParaQDate();
    const QDate hoje = QDate::currentDate();
    // Tested before the age, so a future date gets its own message and not the one about being too
    // young.
    if (data > hoje)
        return RecusarCampo(campo, DataDeveSer(QStringLiteral("menor"), QStringLiteral("a data atual")), 2, true);
    // Ages in calendar years: only the years are compared.
    const int idade = hoje.year() - data.year();
    if (idade > kIdadeMaxima)
        return RecusarCampo(campo, QStringLiteral("O servidor não pode ter mais de %1 anos.").arg(kIdadeMaxima), 2, true);
    if (idade < kIdadeMinima)
        return RecusarCampo(campo, QStringLiteral("O servidor não pode ter menos de %1 anos.").arg(kIdadeMinima), 2, true);
    return true;
}

bool TUICadastroServidores::MskDataEmissaoCertidaoExit()
{
    QLineEdit* campo = m_ui->MskDataEmissaoCertidao;
    if (!DataVazia(campo) && !MorUtils::ValidarData(TextoData(campo)))
        return RecusarCampo(campo, DataInvalida(QStringLiteral("Data de emissão")), 2, true);
    if (DataVazia(campo))
        return true;
    const QDate emissao = LerData(campo).ParaQDate();
    const QDate hoje = QDate::currentDate();
    // Stricter than VerificarDataDocumento: a certificate issued today is refused too.
    if (emissao >= hoje)
        return RecusarCampo(campo, DataDeveSer(QStringLiteral("menor"), QStringLiteral("a data atual")), 2, true);
    // A birth certificate is taken to be about as old as its holder, so the minimum age applies to
    // its issue date, again by calendar year.
    if (m_tipoCertidao == EnTipoCertidao::CertidaoNascimento && hoje.year() - emissao.year() < kIdadeMinima)
        return RecusarCampo(campo, QStringLiteral("O servidor não pode ter menos de %1 anos.").arg(kIdadeMinima), 2, true);
    const TData nascimento = LerData(m_ui->MskDataNascimento);
    // Compared only when a birth date has been entered. A certificate issued on the day of birth
    // is accepted.
    if (nascimento.Definida() && nascimento.ParaQDate() > emissao)
        return RecusarCampo(campo, DataDeveSer(QStringLiteral("maior ou igual"), QStringLiteral("a data de nascimento")), 2,
                       true);
    return true;
}

// Identity and work cards may be issued today.
bool TUICadastroServidores::VerificarDataDocumento(QLineEdit* campo)
{
    if (!DataVazia(campo) && !MorUtils::ValidarData(TextoData(campo)))
        return RecusarCampo(campo, DataInvalida(QStringLiteral("Data de emissão")), 2, true);
    if (DataVazia(campo))
        return true;
    // Today itself passes, as only a later date is refused.
    if (LerData(campo).ParaQDate() > QDate::currentDate())
        return RecusarCampo(campo, DataDeveSer(QStringLiteral("menor"), QStringLiteral("a data atual")), 2, true);
    return true;
}

bool TUICadastroServidores::MskMatriculaCertidaoExit()
{
    QLineEdit* campo = m_ui->MskMatriculaCertidao;
    const QString texto = ControlUtils::TextoMascarado(campo, Mascaras::MatriculaCertidao()).trimmed();
    // Trimming makes a field with nothing but mask blanks count as empty, and an empty number is
    // accepted.
    if (texto.isEmpty() || ControlUtils::ValidarMatriculaCertidao(texto, true))
        return true;
    return RecusarCampo(campo,
                   MensagemCampoInvalido(QStringLiteral("Número matrícula")),
                   2, false);
}

bool TUICadastroServidores::EdtEmailExit()
{
    // Checked without outer blanks, which is also how ControlesParaEntidade saves it.
    if (ControlUtils::ValidarEmail(m_ui->EdtEmail->text().trimmed()))
        return true;
    return RecusarCampo(m_ui->EdtEmail, QStringLiteral("O e-mail informado é inválido."), 2, false);
}

bool TUICadastroServidores::MskCEPExit()
{
    // With no municipality chosen there is no range of postal codes to compare with, so any text
    // is accepted.
    if (m_codigoMunicipio < 1)
        return true;
    const QString cep = ControlUtils::TextoMascarado(m_ui->MskCEP, Mascaras::Cep()).trimmed();
    if (Configuracoes().CEPValidoMunicipio(m_codigoMunicipio, cep))
        return true;
    return RecusarCampo(m_ui->MskCEP, QStringLiteral("O Cep informado é inválido para o município selecionado."), 2, true);
}

bool TUICadastroServidores::MskCPFExit()
{
    QLineEdit* campo = m_ui->MskCPF;
    const QString cpf = ControlUtils::TextoMascarado(campo, Mascaras::Cpf());
    // The masked text may still contain blanks, so CPFPreenchido decides whether a number was
    // typed, not isEmpty.
    if (!ChavesPessoa::CPFPreenchido(cpf))
        return true;
    TLGConfiguracoes& config = Configuracoes();
    // Two independent settings are at work: this one governs the validity of the number, while
    // CPFDeOutroServidor reads the one for repeated documents. An invalid number is refused before
    // the lookup is made.
    if (config.ValidarCPF_CNPJ() && !MorUtils::ValidarCPF(cpf))
        return RecusarCampo(campo,
                       MensagemCampoInvalido(QStringLiteral("CPF")),
                       2, false);
    if (CPFDeOutroServidor())
        return RecusarCampo(campo, MensagemCPFRepetido(), 3, false);
    return true;
}

// The CPF typed is another staff member's (compared by its digits), while
// the setting blocks repeated document numbers; unblocked, it is not looked up.
bool TUICadastroServidores::CPFDeOutroServidor()
{
    const QString cpf = ControlUtils::TextoMascarado(m_ui->MskCPF, Mascaras::Cpf());
    // The conditions run from left to right, so the lookup is made only with the setting on and a
    // CPF typed. The member's own code goes along so that their saved record does not count as a
    // repetition. The save runs this same check.
    return Configuracoes().VerificarDocsRepetidos() && ChavesPessoa::CPFPreenchido(cpf) &&
           m_logica.ExisteValorDuplicado(QStringLiteral("CPF"), QStringLiteral("TABSERVIDORES"), m_servidor.Codigo(),
                                         cpf, QStringLiteral("CodigoServidor"));
}

QString TUICadastroServidores::MensagemCPFRepetido() const
{
    return QStringLiteral("O %1 informado já está sendo utilizado %2.")
        .arg(QStringLiteral("CPF"), QStringLiteral("por outro Servidor"));
}

void TUICadastroServidores::MemObservacaoExit()
{
    QPlainTextEdit* memo = m_ui->MemObservacao;
    QString texto = Texto::MaiusculaWin1252(memo->toPlainText()).trimmed();
    texto.remove(QLatin1Char('\''));
    // Cut last, so that the apostrophes already removed do not use up part of the length allowed.
    texto.truncate(kTamanhoObservacao);
    // Written back only if something changed, because setPlainText resets the cursor and the undo
    // history.
    if (texto != memo->toPlainText())
        memo->setPlainText(texto);
}

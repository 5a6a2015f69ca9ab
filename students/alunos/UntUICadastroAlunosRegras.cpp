// The student registration dialog: how the student's own fields follow the
// others (countries, states and municipalities, registry office, certificate
// model, census documents), the defaults of a new student and the focus when
// a page is shown. The guardian, pre-enrolment, transport and needs are in
// UntUICadastroAlunosRegrasMatricula.cpp.
#include "UntUICadastroAlunos.h"

#include "ClsAluno.h"
#include "ClsMascara.h"
#include "ClsMensagem.h"
#include "ClsTurmaRegular.h"
#include "EnumModeloCertidao.h"
#include "EnumNacionalidade.h"
#include "UntChavesPessoa.h"
#include "UntLGAlunos.h"
#include "UntLGConfiguracoes.h"
#include "UntLGControlUtilsControles.h"
#include "UntUICadastroAlunosRegrasComum.h"
#include "ui_UntUICadastroAlunos.h"

#include <QSignalBlocker>

namespace {
// Compared character for character with the trimmed text of the country boxes, so it must match
// the name as the country lists spell it. The same text is used to select the entry and to look up
// the country code; a different spelling would send Brazil down the foreign branches below.
const QString kBrasil = QStringLiteral("BRASIL");
}  // namespace

// ----- defaults of a new student -----

void TUICadastroAlunos::PreencherPadroes()
{
    // A new student starts as a Brazilian living in Brazil. Further down, the boxes are set from
    // the outside in (country, state, municipality), with a direct call to the matching handler
    // after a selection, because the handlers fill the dependent lists and the m_codigo members
    // that PreencherAluno later saves.
    Posicionar(m_ui->CboPais, kBrasil);
    Posicionar(m_ui->CboNacionalidade, EnNacionalidade::ToStr(EnNacionalidade::Brasileira));
    Posicionar(m_ui->CboPaisOrigem, kBrasil);
    // Locked because the nationality set just above is Brasileira; CboNacionalidadeChange applies
    // the same lock when the user chooses that nationality.
    m_ui->CboPaisOrigem->setEnabled(false);
    // Called by hand to obtain the country code and to load the list of states, which must be
    // there before the default state of birth can be selected below.
    CboPaisOrigemChange();
    m_ui->EdtProfissao->setText(QStringLiteral("ESTUDANTE"));
    TLGConfiguracoes& configuracoes = RegrasAlunos::Configuracoes();
    const QString sigla = configuracoes.SiglaUF(configuracoes.CodigoUFEmitente());
    // The local defaults need both the lists of cities and states and an abbreviation for the
    // issuer's state. If either is absent, the four boxes are left with nothing chosen and the CEP
    // shows the bare mask, while the country, nationality and profession set above remain.
    if (!configuracoes.PreencherCidades_UFs() || sigla.isEmpty()) {
        for (QComboBox* combo : {m_ui->CboUFNaturalidade, m_ui->CboNaturalidade, m_ui->CboUF, m_ui->CboMunicipio})
            RegrasAlunos::SemSelecao(combo);
        ControlUtils::MostrarMascarado(m_ui->MskCEP, Mascaras::Cep(), QString());
        return;
    }
    const QString municipio = configuracoes.NomeMunicipio(configuracoes.CodigoMunicipioEmitente());
    // The state goes before its municipality: CboUFNaturalidadeChange loads the municipalities of
    // that state and sets m_codigoUFNaturalidade, and the municipality code is looked up with
    // both. Selecting the municipality first would search a list that does not yet belong to the
    // state.
    Posicionar(m_ui->CboUFNaturalidade, sigla);
    CboUFNaturalidadeChange();
    Posicionar(m_ui->CboNaturalidade, municipio);
    CboNaturalidadeChange();
    // Same sequence for the residence. CboMunicipioChange comes last since it also puts the first
    // CEP of the municipality into the field.
    Posicionar(m_ui->CboUF, sigla);
    CboUFChange();
    Posicionar(m_ui->CboMunicipio, municipio);
    CboMunicipioChange();
}

// ----- country, nationality, birthplace and residence -----

void TUICadastroAlunos::AtualizarPaisResidencia()
{
    const QString nome = m_ui->CboPais->currentText().trimmed();
    // An empty name gives code 0 without asking the logic. It also counts as "not Brazil" in the
    // test that follows, so leaving the country blank wipes and locks the address just as a
    // foreign country does.
    m_codigoPais = nome.isEmpty() ? 0 : m_logica.CodigoPais(nome);
    const bool brasil = nome == kBrasil;
    if (!brasil) {
        for (QLineEdit* edit : {m_ui->EdtEndereco, m_ui->EdtNumero, m_ui->EdtComplemento, m_ui->EdtBairro})
            edit->clear();
        ControlUtils::MostrarMascarado(m_ui->MskCEP, Mascaras::Cep(), QString());
        // These boxes keep their entries and lose just the selection, so a return to Brazil finds
        // the lists ready. The municipality list is emptied instead, because its content depends
        // on the state that is no longer chosen.
        for (QComboBox* combo : {m_ui->CboUF, m_ui->CboLocalizacaoDiferenciada, m_ui->CboZonaResidencia})
            RegrasAlunos::SemSelecao(combo);
        RegrasAlunos::Limpar(m_ui->CboMunicipio);
        // SemSelecao and Limpar block the signals, so no handler resets these members. They have
        // to be cleared here, because PreencherAluno saves the members and not the boxes;
        // otherwise the old codes would be stored beside empty names.
        m_codigoMunicipio = 0;
        m_codigoUF = 0;
        m_zonaResidencia = EnLocalizacao::NenhumaLocalizacao;
        m_localizacaoDiferenciada = EnLocalizacaoDiferenciada::NenhumaLocalizacaoDiferenciada;
    }
    // Runs for both cases: Brazil opens the address fields, another country locks them, and view
    // mode keeps them locked whatever the country. What was wiped for a foreign country is not
    // restored on the way back.
    for (QWidget* controle : std::initializer_list<QWidget*>{
             m_ui->EdtEndereco, m_ui->EdtNumero, m_ui->EdtComplemento, m_ui->EdtBairro, m_ui->MskCEP, m_ui->CboUF,
             m_ui->CboMunicipio, m_ui->CboZonaResidencia, m_ui->CboLocalizacaoDiferenciada})
        controle->setEnabled(brasil && !Visualizacao());
}

// Keeps the place of birth consistent with the country of origin. An empty name resets just the
// country code. A foreign country empties the state and municipality boxes, entries included, and
// zeroes their codes. Brazil reloads both lists, handing over the texts that were chosen before.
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
        RegrasAlunos::Limpar(m_ui->CboUFNaturalidade);
        RegrasAlunos::Limpar(m_ui->CboNaturalidade);
        return;
    }
    // Both texts are read before the lists are refilled, since refilling replaces the entries they
    // come from. With no state there is nothing to list, and the municipality box receives an
    // empty list.
    const QString sigla = m_ui->CboUFNaturalidade->currentText().trimmed();
    const QString municipio = m_ui->CboNaturalidade->currentText().trimmed();
    Repreencher(m_ui->CboUFNaturalidade, RegrasAlunos::Configuracoes().ListarUFs(), sigla);
    Repreencher(m_ui->CboNaturalidade,
                sigla.isEmpty() ? QStringList() : RegrasAlunos::Configuracoes().ListarMunicipios(sigla),
                municipio);
}

// Nationality decides which birth fields apply. Brasileira fixes the country to Brazil and opens
// state and municipality; BrasileiraExterior fixes the country but has no Brazilian birthplace;
// Estrangeira opens the country and has no birthplace either. An unrecognised text changes
// nothing.
void TUICadastroAlunos::CboNacionalidadeChange()
{
    const auto nacionalidade = EnNacionalidade::StrToNacionalidade(m_ui->CboNacionalidade->currentText().trimmed());
    // Clears selection and codes together and locks both boxes. The entries stay, so a later
    // change to Brasileira can use them again.
    const auto semNaturalidade = [this] {
        RegrasAlunos::SemSelecao(m_ui->CboUFNaturalidade);
        RegrasAlunos::SemSelecao(m_ui->CboNaturalidade);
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
        // The list is empty after a foreign country passed through CboPaisOrigemChange, which
        // clears it. Going from such a country back to Brasileira would otherwise open a box with
        // no states to choose. A list that still has entries is left alone, and with it the chosen
        // state.
        if (m_ui->CboUFNaturalidade->count() == 0)
            Repreencher(m_ui->CboUFNaturalidade, RegrasAlunos::Configuracoes().ListarUFs(), QString());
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
        // Brazil cannot remain the country of a foreigner, so it is deselected and its code zeroed
        // by hand, as the signals are blocked. Any other country already chosen is kept.
        if (m_ui->CboPaisOrigem->currentText().trimmed() == kBrasil) {
            RegrasAlunos::SemSelecao(m_ui->CboPaisOrigem);
            m_codigoPaisOrigem = 0;
        }
        m_ui->CboPaisOrigem->setEnabled(true);
        semNaturalidade();
        break;
    default:
        break;
    }
}

// Applies just the locks that go with the nationality of a loaded student. Unlike
// CboNacionalidadeChange it touches no selection and no code, so the loaded values survive. It
// does not enable anything either, and in view mode it leaves at once.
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

// Without a state, both birthplace codes go to 0 and the municipality list is emptied. With one,
// the list is replaced by that state's municipalities and the previous name is offered again for
// selection.
void TUICadastroAlunos::CboUFNaturalidadeChange()
{
    const QString sigla = m_ui->CboUFNaturalidade->currentText().trimmed();
    if (sigla.isEmpty()) {
        m_codigoUFNaturalidade = 0;
        m_codigoNaturalidade = 0;
        RegrasAlunos::Limpar(m_ui->CboNaturalidade);
        return;
    }
    const QString municipio = m_ui->CboNaturalidade->currentText().trimmed();
    // Must precede CboNaturalidadeChange, which looks the municipality up within
    // m_codigoUFNaturalidade.
    m_codigoUFNaturalidade = RegrasAlunos::Configuracoes().CodigoUF(sigla);
    Repreencher(m_ui->CboNaturalidade, RegrasAlunos::Configuracoes().ListarMunicipios(sigla), municipio);
    CboNaturalidadeChange();
}

// The state code takes part in the lookup because municipality names repeat across Brazil: "BOM
// JESUS", for one, exists in several states. The name alone would not identify the municipality.
void TUICadastroAlunos::CboNaturalidadeChange()
{
    const QString nome = m_ui->CboNaturalidade->currentText().trimmed();
    m_codigoNaturalidade =
        nome.isEmpty() ? 0 : RegrasAlunos::Configuracoes().CodigoMunicipio(nome, m_codigoUFNaturalidade);
}

// Counterpart of CboUFNaturalidadeChange for the residence, with the CEP as one more dependent:
// losing the state clears it here, and choosing one renews it through CboMunicipioChange.
void TUICadastroAlunos::CboUFChange()
{
    const QString sigla = m_ui->CboUF->currentText().trimmed();
    if (sigla.isEmpty()) {
        m_codigoUF = 0;
        m_codigoMunicipio = 0;
        RegrasAlunos::Limpar(m_ui->CboMunicipio);
        ControlUtils::MostrarMascarado(m_ui->MskCEP, Mascaras::Cep(), QString());
        return;
    }
    const QString municipio = m_ui->CboMunicipio->currentText().trimmed();
    m_codigoUF = RegrasAlunos::Configuracoes().CodigoUF(sigla);
    Repreencher(m_ui->CboMunicipio, RegrasAlunos::Configuracoes().ListarMunicipios(sigla), municipio);
    CboMunicipioChange();
    // Also when no municipality of that name exists in the new state: the
    // first CEP of the municipality now chosen, or the bare mask.
}

// Replaces whatever CEP was typed with the first one of the chosen municipality, so it must run
// before a stored or typed CEP is put into the field. No municipality means code 0 and the bare
// mask.
void TUICadastroAlunos::CboMunicipioChange()
{
    const QString nome = m_ui->CboMunicipio->currentText().trimmed();
    if (nome.isEmpty()) {
        m_codigoMunicipio = 0;
        ControlUtils::MostrarMascarado(m_ui->MskCEP, Mascaras::Cep(), QString());
        return;
    }
    m_codigoMunicipio = RegrasAlunos::Configuracoes().CodigoMunicipio(nome, m_codigoUF);
    ControlUtils::MostrarMascarado(m_ui->MskCEP, Mascaras::Cep(),
                                   RegrasAlunos::Configuracoes().CEPInicial(m_codigoMunicipio));
}

// ----- registry office and certificate model -----

void TUICadastroAlunos::CboUFCartorioChange()
{
    // The "other office" tick decides how far a change of state reaches. Ticked, m_codigoCartorio
    // holds the code of "OUTROS", which was looked up without a municipality, and it is therefore
    // left alone; unticked, losing the municipality also loses the office.
    const QString sigla = m_ui->CboUFCartorio->currentText().trimmed();
    const bool outro = m_ui->ChkOutroCartorio->isChecked();
    if (sigla.isEmpty()) {
        m_codigoUFCartorio = 0;
        m_codigoMunicipioCartorio = 0;
        RegrasAlunos::Limpar(m_ui->CboMunicipioCartorio);
        if (!outro) {
            m_codigoCartorio = 0;
            RegrasAlunos::Limpar(m_ui->CboNomeCartorio);
        }
        return;
    }
    const QString municipio = m_ui->CboMunicipioCartorio->currentText().trimmed();
    m_codigoUFCartorio = RegrasAlunos::Configuracoes().CodigoUF(sigla);
    Repreencher(m_ui->CboMunicipioCartorio, RegrasAlunos::Configuracoes().ListarMunicipios(sigla), municipio);
    // A valid index after the refill means the previous name also exists in the new state; its
    // code is then looked up again under that state. Otherwise the municipality code falls to 0
    // below.
    if (m_ui->CboMunicipioCartorio->currentIndex() >= 0) {
        m_codigoMunicipioCartorio = RegrasAlunos::Configuracoes().CodigoMunicipio(municipio, m_codigoUFCartorio);
        return;
    }
    m_codigoMunicipioCartorio = 0;
    if (!outro) {
        m_codigoCartorio = 0;
        RegrasAlunos::Limpar(m_ui->CboNomeCartorio);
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
            RegrasAlunos::Limpar(m_ui->CboNomeCartorio);
        }
        return;
    }
    m_codigoMunicipioCartorio = RegrasAlunos::Configuracoes().CodigoMunicipio(nome, m_codigoUFCartorio);
    // Read before the refill, then used to see whether the same office exists in the new
    // municipality. If it does, its code is taken; if not, the code becomes 0, except with the
    // "other office" tick, whose "OUTROS" code must stay.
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

// Ticking replaces the municipality and office choice by the generic "OUTROS" entry, which is
// looked up under municipality 0. Unticking drops that code, so an office has to be chosen again.
// Both boxes are open exactly while the tick is off.
void TUICadastroAlunos::ChkOutroCartorioClick()
{
    const bool outro = m_ui->ChkOutroCartorio->isChecked();
    if (outro) {
        RegrasAlunos::SemSelecao(m_ui->CboMunicipioCartorio);
        RegrasAlunos::Limpar(m_ui->CboNomeCartorio);
        m_codigoCartorio = m_logica.CodigoCartorio(0, QStringLiteral("OUTROS"));
    } else {
        m_codigoCartorio = 0;
    }
    m_ui->CboMunicipioCartorio->setEnabled(!outro);
    m_ui->CboNomeCartorio->setEnabled(!outro);
}

// Anything that is not ModeloNovo, an empty box included, is treated as the old model. The
// justification is updated last because the registration number, which the old model erases,
// counts as a census document.
void TUICadastroAlunos::CboCertidaoCivilChange()
{
    if (EnModeloCertidao::StrToModeloCertidao(m_ui->CboCertidaoCivil->currentText().trimmed()) ==
        EnModeloCertidao::ModeloNovo)
        HabilitarCertidaoModeloNovo();
    else
        HabilitarCertidaoModeloAntigo();
    AtualizarJustificativaDocumento();
}

// The old certificate is identified by number, book, page and office, the new one by a single
// registration number. This opens the first group and erases the second, so the two are not saved
// together.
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
    // Everything that belongs to the old model is erased before it is locked, codes included,
    // since the save reads fields and members without looking at whether a control is enabled.
    RegrasAlunos::SemSelecao(m_ui->CboTipoCertidao);
    for (QLineEdit* edit : {m_ui->EdtNumeroCertidao, m_ui->EdtNumeroLivro, m_ui->EdtNumeroFolha})
        edit->clear();
    RegrasAlunos::SemSelecao(m_ui->CboUFCartorio);
    RegrasAlunos::Limpar(m_ui->CboMunicipioCartorio);
    RegrasAlunos::SemSelecao(m_ui->CboNomeCartorio);
    m_codigoUFCartorio = 0;
    m_codigoMunicipioCartorio = 0;
    m_codigoCartorio = 0;
    ControlUtils::MostrarMascarado(m_ui->MskDataEmissaoCertidao, Mascaras::Data(), QString());
    // Unticked before the locking loop: ChkOutroCartorioClick enables the municipality and office
    // boxes when the tick is off, so running it after the loop would open them again.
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
    // One of three is enough: certificate registration number, CPF or NIS. The registration number
    // is tested through its mask, so a field showing nothing but mask characters does not count as
    // filled.
    const QString matricula = ControlUtils::TextoMascarado(m_ui->MskMatriculaCertidao, MascaraMatriculaCertidao());
    return !MascaraMatriculaCertidao().EstaVazio(matricula) ||
           ChavesPessoa::CPFPreenchido(ControlUtils::TextoMascarado(m_ui->MskCPF, Mascaras::Cpf())) ||
           !m_ui->EdtNIS->text().trimmed().isEmpty();
}

// A justification makes sense just while PossuiDocumentoCenso finds nothing. Once a document is
// there, the reason and both buttons are cleared and the group is locked. While none is there and
// neither button is checked, m_justificativa keeps its value.
void TUICadastroAlunos::AtualizarJustificativaDocumento()
{
    if (PossuiDocumentoCenso()) {
        m_justificativa = EnJustificativaFaltaDocumento::NenhumaJustificativa;
        for (QRadioButton* botao : {m_ui->RbtAlunoNaoPossuiDocumento, m_ui->RbtEscolaNaoPossuiDocumento}) {
            // Qt refuses to uncheck the checked button of an auto-exclusive group. Exclusivity is
            // lifted for the moment of the change and then restored, otherwise the old answer
            // would stay visible.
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

// An INEP code and the exemption from having one exclude each other: typing a code removes the
// tick and locks it, erasing the code unlocks it without ticking it again.
void TUICadastroAlunos::AtualizarIsentoInep()
{
    const bool comCodigo = !m_ui->EdtCodigoINEP->text().trimmed().isEmpty();
    if (comCodigo)
        m_ui->ChkIsentoCodigoInep->setChecked(false);
    m_ui->ChkIsentoCodigoInep->setEnabled(!comCodigo);
}

void TUICadastroAlunos::AtualizarBolsaFamilia()
{
    // Any answer but yes, the empty one included, erases the benefit number, so none is saved for
    // a student without the benefit.
    const bool sim = m_ui->CboBolsaFamilia->currentText() == EnTipoBooleano::ToStr(EnTipoBooleano::BooleanoSim);
    if (!sim)
        m_ui->EdtNumeroBolsaFamilia->clear();
    m_ui->EdtNumeroBolsaFamilia->setEnabled(sim);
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
        // The guardian may be copied from the father or mother, whose data can have changed on
        // another page since the last copy. Selecting the kinship again on arrival refreshes it.
        // View mode skips this, as it would overwrite fields and unlock them.
        if (!Visualizacao())
            CboParentescoSelect();
        // EdtParentesco is open just for the kinship Outros; for the others the focus goes to the
        // guardian's NIS.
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

// Choosing one of these outer pages returns its inner pages to the first. The documents do so just
// while the certificate page is enabled.
void TUICadastroAlunos::PaginaEscolhida(QWidget* pagina)
{
    if (pagina == m_ui->TabDocumentos && m_ui->TabCertidao->isEnabled())
        m_ui->PgcDocumentos->setCurrentIndex(0);
    else if (pagina == m_ui->TabMatricula)
        m_ui->PgcMatricula->setCurrentIndex(0);
    else if (pagina == m_ui->TabCensoEscolar)
        m_ui->PgcCensoEscolar->setCurrentIndex(0);
}

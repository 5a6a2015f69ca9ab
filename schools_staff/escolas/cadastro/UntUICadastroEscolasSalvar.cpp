// The school dialog's save: the controls and the working answers copied into
// the school, the census lists applied to its items, and the school handed to
// the logic.
#include "UntUICadastroEscolas.h"
#include "UntUICadastroEscolasInterno.h"

#include "ClsMascara.h"
#include "ClsServidor.h"
#include "UntLGControlUtilsControles.h"
#include "UntLGEscolas.h"
#include "UntListaCensoEscola.h"
#include "ui_UntUICadastroEscolas.h"

using CadastroEscolas::Aparado;

// ----- save -----

void TUICadastroEscolas::ControlesParaEntidade()
{
    AtualizarEscola();
}

// Fills m_escola in memory only: plain texts first, then masked fields, codes, enumerations and
// last the lists. Nothing is stored until Persistir hands the same object to the logic, so this
// has to run before it for the user's edits to be part of the save.
void TUICadastroEscolas::AtualizarEscola()
{
    auto& ui = *m_ui;
    TEscola& e = m_escola;
    // Each row pairs a line edit with the setter that receives its trimmed text, so another plain
    // field needs just one more row. Fields with a mask, a number or a further clean-up stay out,
    // since the loop below does nothing but trim.
    const struct {
        const QLineEdit* Edit;
        void (TEscola::*Gravar)(const QString&);
    } textos[] = {
        {ui.EdtNome, &TEscola::SetNome},
        {ui.EdtEndereco, &TEscola::SetEndereco},
        {ui.EdtNumero, &TEscola::SetNumero},
        {ui.EdtComplemento, &TEscola::SetComplemento},
        {ui.EdtBairro, &TEscola::SetBairro},
        {ui.EdtEmail, &TEscola::SetEmail},
        {ui.EdtAtoCriacaoEscola, &TEscola::SetAtoCriacaoEscola},
        {ui.EdtAtoAprovacaoEscola, &TEscola::SetAtoAprovacaoEscola},
        {ui.EdtOrgaoPublicador, &TEscola::SetOrgaoPublicador},
        {ui.EdtEntidadeMantenedora, &TEscola::SetEntidadeMantenedora},
        {ui.EdtAutorizacaoI, &TEscola::SetAutorizacaoI},
        {ui.EdtAutorizacaoII, &TEscola::SetAutorizacaoII},
        {ui.EdtLatitude, &TEscola::SetLatitude},
        {ui.EdtLongitude, &TEscola::SetLongitude},
        {ui.EdtDescricaoAcessoCargo, &TEscola::SetDescricaoAcessoCargo},
        {ui.EdtCodigoIES, &TEscola::SetCodigoIes},
    };
    for (const auto& t : textos)
        (e.*t.Gravar)(Aparado(t.Edit));
    // These two names go through RemoverEspacosDuplicados after trimming, which is why they are
    // not rows of the table.
    e.SetResponsavelI(ControlUtils::RemoverEspacosDuplicados(Aparado(ui.EdtResponsavelI)));
    e.SetResponsavelII(ControlUtils::RemoverEspacosDuplicados(Aparado(ui.EdtResponsavelII)));
    e.SetCargoI(ui.CboCargoI->currentText().trimmed());
    e.SetCargoII(ui.CboCargoII->currentText().trimmed());
    e.SetObservacao(ui.MemObservacao->toPlainText().trimmed());
    e.SetCep(ControlUtils::TextoMascarado(ui.MskCEP, Mascaras::Cep()));
    e.SetTelefone(ControlUtils::TextoMascarado(ui.MskTelefone, Mascaras::Telefone()));
    e.SetOutroTelefone(ControlUtils::TextoMascarado(ui.MskOutroTelefone, Mascaras::Telefone()));
    e.SetCNPJ(ControlUtils::TextoMascarado(ui.MskCNPJ, Mascaras::Cnpj()));
    e.SetCnpjEscolaPrivada(ControlUtils::TextoMascarado(ui.MskCNPJEscolaPrivada, Mascaras::Cnpj()));
    e.SetCnpjMantenedoraPrivada(ControlUtils::TextoMascarado(ui.MskCNPJMantenedoraPrivada, Mascaras::Cnpj()));
    // An empty mask becomes a default TData instead of going through the parser. Other text is
    // read day first, so 05/03/2020 is 5 March 2020. Text that fits the mask but is no calendar
    // date, such as 31/02/2020, makes fromString return an invalid QDate, and that is what DeQDate
    // receives.
    const auto data = [](const QLineEdit* edit) {
        const QString texto = ControlUtils::TextoMascarado(edit, Mascaras::Data());
        return Mascaras::Data().EstaVazio(texto)
                   ? TData()
                   : TData::DeQDate(QDate::fromString(texto, QStringLiteral("dd/MM/yyyy")));
    };
    e.SetDataCriacaoEscola(data(ui.MskDataCriacaoEscola));
    e.SetDataAprovacaoEscola(data(ui.MskDataAprovacaoEscola));
    e.SetUF(ui.CboUF->currentText().trimmed());
    // The name comes from the combo but the code comes from m_estado, and the same holds for the
    // municipality and the district below. Whatever changes one of these combos must keep m_estado
    // in step, or the school would get the name of one place with the code of another.
    e.SetCodigoUf(m_estado.CodigoUf);
    e.SetMunicipio(ui.CboMunicipio->currentText().trimmed());
    e.SetCodigoMunicipio(m_estado.CodigoMunicipio);
    e.SetDistrito(ui.CboDistrito->currentText().trimmed());
    e.SetCodigoDistrito(m_estado.CodigoDistrito);
    e.SetCodigoOrgaoRegional(m_estado.CodigoOrgaoRegional);
    // Codes pass 0 as the second argument of Numero, while the room and computer counts below pass
    // -1. For a count, 0 is an answer the user can type, so the two must not be swapped.
    e.SetCodigoEscolaInep(Numero(ui.EdtCodigoINEP, 0));
    // This conversion and the similar ones below do not check the range: a number in m_estado that
    // matches no enumerator would reach the school unchanged.
    e.SetSituacao(EnSituacaoEscola::Valores(m_estado.Situacao));
    e.SetCodigoDepAdministrativa(EnDependenciaAdministrativa::Valores(m_estado.DependenciaAdministrativa));
    e.SetCredencialPublica(EnCredencialPublica::Valores(m_estado.CredencialPublica));
    e.SetLocalizacao(EnLocalizacao::Valores(m_estado.Localizacao));
    e.SetLocalizacaoDiferenciada(EnLocalizacaoDiferenciadaEscola::Valores(m_estado.LocalizacaoDiferenciada));
    e.SetCategoriaPrivada(EnCategoriaPrivada::Valores(m_estado.CategoriaPrivada));
    e.SetConvenioPublico(EnConvenioPoderPublico::Valores(m_estado.ConvenioPublico));
    // With no manager chosen the code is written as 0 rather than skipped, so a manager the school
    // had before does not survive being removed in the dialog.
    e.SetCodigoGestor(m_gestor ? m_gestor->Codigo() : 0);
    e.SetAcessoCargoGestor(EnAcessoCargoGestor::Valores(m_estado.AcessoCargoGestor));
    e.SetOcupacaoPredio(EnOcupacaoPredioEscola::Valores(m_estado.OcupacaoPredio));
    e.SetPredioCompartilhado(EnPredioCompartilhado::Valores(m_estado.PredioCompartilhado));
    e.SetAguaPotavel(m_estado.AguaPotavel);
    e.SetSalasDentro(Numero(ui.EdtSalasDentro, -1));
    e.SetSalasFora(Numero(ui.EdtSalasFora, -1));
    e.SetSalasClimatizadas(Numero(ui.EdtSalasClimatizadas, -1));
    e.SetSalasAcessibilidade(Numero(ui.EdtSalasAcessibilidade, -1));
    e.SetComputadoresDesktop(Numero(ui.EdtComputadoresDesktop, -1));
    e.SetComputadoresPortateis(Numero(ui.EdtComputadoresPortateis, -1));
    e.SetComputadoresTablets(Numero(ui.EdtComputadoresTablets, -1));
    e.SetBandaLarga(EnInternetBandaLarga::Valores(m_estado.BandaLarga));
    e.SetAlimentacao(m_estado.Alimentacao);
    e.SetExameIngressoAlunos(m_estado.ExameIngressoAlunos);
    e.SetPossuiSite(m_estado.PossuiSite);
    e.SetEspacoComunidade(m_estado.EspacoComunidade);
    e.SetEspacoAlunos(m_estado.EspacoAlunos);
    e.SetProjetoPedagogico(EnProjetoPedagogico::Valores(m_estado.ProjetoPedagogico));
    e.SetEscolaIndigena(m_estado.EscolaIndigena);
    e.SetUnidadeOfertanteEs(EnUnidadeOfertanteES::Valores(m_estado.UnidadeOfertante));
    e.SetCodigoEscolaSede(Numero(ui.EdtCodigoEscolaSede, 0));

    // The lists, in the order the school saves them.
    m_orgaosPublicos->Aplicar();
    // AplicarConselhos, AplicarCompartilhadas and AplicarLinguas are steps of the dialog itself,
    // not a list's Aplicar. They stand between the lists to keep their place in the order, so they
    // cannot be moved to the end or folded into the loop.
    AplicarConselhos();
    m_mantenedoras->Aplicar();
    m_locais->Aplicar();
    AplicarCompartilhadas();
    // The loop runs in the order written, so a new list belongs at its saving position, not simply
    // at the end. Each pointer is dereferenced unchecked and must already be set.
    for (TListaCensoEscola* lista : {m_agua, m_energia, m_esgoto, m_destinacaoLixo, m_tratamentoLixo, m_dependencias,
                                     m_acessibilidades, m_equipamentos, m_qtdeEquipamentos, m_internet,
                                     m_equipamentosInternet, m_redesLocais, m_materiais, m_etapas, m_formasEnsino})
        lista->Aplicar();
    AplicarLinguas();
    m_cotas->Aplicar();
    m_colegiados->Aplicar();
}

// Does not read the controls: it sends m_escola as it stands, with the dialog's action, and
// returns the logic's result untouched.
bool TUICadastroEscolas::Persistir()
{
    return m_logica.PersistirEscola(Acao(), m_escola);
}

// The dialog keeps no copy of the message; it is read from the logic at the moment of the call, so
// ask for it right after Persistir returns false.
QString TUICadastroEscolas::UltimoErro() const
{
    return m_logica.UltimoErro();
}

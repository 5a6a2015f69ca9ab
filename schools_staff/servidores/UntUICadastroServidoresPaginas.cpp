// TUICadastroServidores: the pages. The staff member shown in each mode
// (the inclusion defaults, the fields loaded, what view mode locks) and the
// focus each page gives as it is shown.
#include "UntUICadastroServidores.h"

#include "ClsMascara.h"
#include "EnumOutrosCursos.h"
#include "UntControlesServidores.h"
#include "UntLGConfiguracoes.h"
#include "UntLGControlUtilsControles.h"
#include "UntLGServidores.h"
#include "ui_UntUICadastroServidores.h"

#include <QTreeWidget>

using namespace ControlesServidores;

// ----- activation -----

void TUICadastroServidores::EntidadeParaControles()
{
    auto& u = *m_ui;
    // Both page controls go back to a fixed page before anything is filled, so the form opens on
    // the general data and birthplace pages whatever page was left open.
    u.PgcDadosServidores->setCurrentWidget(u.TabDadosGerais);
    u.PgcServidores->setCurrentWidget(u.TabNaturalidade);
    switch (Acao()) {
    // Inclusion does not go through PreencherCampos, so the three check lists and the disability
    // answer, which the other branches get from it, have to be set here.
    case EnAcao::Inclusao: {
        DefinirValoresPadrao();
        PreencherItens(u.LstDeficiencia, *m_servidor.Deficiencias());
        PreencherItens(u.LstPosGraduacao, *m_servidor.PosGraduacoes());
        PreencherItens(u.LstOutrosCursos, *m_servidor.OutrosCursos());
        // A new staff member has taken no other course until one is checked.
        if (TItem* nenhum = m_servidor.OutrosCursos()->ItemPorCodigo(EnOutrosCursos::CursoNenhum)) {
            nenhum->SetMarcado(true);
            // The index in the model's list doubles as the row number in the widget: an item at
            // index 4 checks topLevelItem(4). This holds as long as PreencherItens adds one row
            // per item, in list order.
            const int linha = m_servidor.OutrosCursos()->IndiceDe(nenhum);
            // With the signals blocked, nothing connected to the list reacts to this check, which
            // is why the item itself is marked separately above. Setting just one of the two would
            // leave the screen and m_servidor in disagreement.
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
        // The loaded values go in first; the rule methods after them then work on the staff
        // member's data and not on an empty form.
        PreencherCampos();
        CboNacionalidadeChange();
        PreencherVinculos();
        AplicarRegrasEscolaridade();
        HabilitarCursosSuperiores();
        AplicarInstituicaoNaoCadastrada();
        break;
    // Whatever action is neither inclusion nor alteration lands here, so an unexpected mode opens
    // locked instead of editable.
    default:
        PreencherCampos();
        BloquearEdicao();
        PreencherVinculos();
        AplicarRegrasEscolaridade();
        AplicarInstituicaoNaoCadastrada();
        HabilitarCursosSuperiores();
        break;
    }
    // Common to all modes, and placed after the switch so that the defaults or the loaded fields
    // are already in place when the address follows the country.
    AtualizarEnderecoPorPais();
    u.EdtNome->setFocus();
}

void TUICadastroServidores::BloquearEdicao()
{
    // Every input goes disabled with the mode; the check lists and the
    // add, alter and delete buttons of the links too, viewing a link stays.
    auto& u = *m_ui;
    // The casts give the braced list a single element type; without them the mixed widget pointers
    // would not compile in this loop. Disabling the link buttons also stops their click methods
    // when called directly, because each one tests isEnabled() of its button before acting.
    for (QWidget* controle : {static_cast<QWidget*>(u.LstDeficiencia), static_cast<QWidget*>(u.LstPosGraduacao),
                              static_cast<QWidget*>(u.LstOutrosCursos), static_cast<QWidget*>(u.BtnAdicionarVinculo),
                              static_cast<QWidget*>(u.BtnAlterarVinculo), static_cast<QWidget*>(u.BtnExcluirVinculo)})
        controle->setEnabled(false);
}

// Values come from two places: m_servidor itself, and the m_codigo..., m_zona, m_modeloCertidao
// and similar members of the form. Both must be loaded before the call, as nothing is fetched for
// them here beyond turning codes into names.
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
    // The order matters: the state's abbreviation decides which municipalities PreencherMunicipios
    // puts in the box, and only then can the municipality's name be found there.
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
    // Same dependency as for the birthplace: state, then its municipalities, then the one
    // selected.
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
    // Any value other than ModeloNovo is treated as the old model, so one of the two rules is
    // applied in every case.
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

    // Zero or a negative number means no code and shows as a blank field, not as "0"; a code of
    // 1234 shows as "1234". The NIS below follows the same rule.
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
    // A null or disabled page gets no focus and none of the side effects below, such as returning
    // an inner page control to its first choice.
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
        // A page that holds other pages goes back to a fixed inner page each time it is shown. The
        // inner pages have branches of their own for when they are switched to directly.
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
        // On inclusion the login field is disabled by EntidadeParaControles and could not take the
        // focus, so the notes get it. The cast gives both arms of the conditional a common pointer
        // type.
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
        // The rules run again on each showing of the second or third course page, and before the
        // focus is given, so that the year field is already in its final enabled state when it is
        // focused.
        HabilitarCursosSuperiores();
        AplicarInstituicaoNaoCadastrada();
        focar(pagina == u.TabCursoSuperior2 ? u.EdtAnoConclusao2 : u.EdtAnoConclusao3);
    }
}

// TUICadastroServidores: the save. The chain of steps Salvar runs (the
// required fields, the same name and birth date, another's CPF, the residence country, the
// schooling, the deficiencies, the course slots and the check lists), the
// controls written into the staff member, and the save through the logic
// with the new web access shown once.
#include "UntUICadastroServidores.h"

#include "ClsCredenciais.h"
#include "ClsMascara.h"
#include "ClsMensagem.h"
#include "EnumOutrosCursos.h"
#include "EnumPosGraduacao.h"
#include "UntControlesServidores.h"
#include "UntLGControlUtilsCadastros.h"
#include "UntLGControlUtilsControles.h"
#include "UntLGServidores.h"
#include "UntUICadastroServidoresComum.h"
#include "ui_UntUICadastroServidores.h"

#include <QTreeWidget>

using namespace ControlesServidores;
using namespace CadastroServidores;

// Each step holds a test that returns true to refuse, its message, the control concerned and, in
// some, a message type. The order counts, since some steps only prepare data for those after them.
// An empty message marks a step that never refuses or that shows its own message.
QList<TUICadastro::TPasso> TUICadastroServidores::PassosValidacao()
{
    auto& u = *m_ui;
    QList<TPasso> passos{
        {[this] { return m_ui->EdtNome->text().trimmed().isEmpty(); }, Obrigatorio("Nome"), u.EdtNome},
        {[this] { return DataVazia(m_ui->MskDataNascimento); }, Obrigatorio("Data nasc."), u.MskDataNascimento},
        {[this] {
             // From here on the name has single spaces only.
             m_ui->EdtNome->setText(ControlUtils::RemoverEspacosDuplicados(m_ui->EdtNome->text()).trimmed());
             // Never refuses: the step is there for its effect. It has to come before
             // PassoNomeNascimento, which searches with the text of the field and would miss a
             // saved name because of an extra blank.
             return false;
         },
         QString()},
        {[this] { return !PassoNomeNascimento(); }, QString(), u.EdtNome},
        // Another staff member's CPF, refused while repeated documents are blocked.
        {[this] { return CPFDeOutroServidor(); }, MensagemCPFRepetido(), u.MskCPF},
        {[this] { return !ControlUtils::PaisFazFronteira(m_codigoPais); },
         QStringLiteral("O país informado não é permitido para residência do servidor."), u.CboPais, 2},
        {[this] {
             // CboNacionalidadeChange already takes Brazil out when this nationality is chosen;
             // the save makes sure the pair is not stored if it was selected afterwards.
             return m_ui->CboNacionalidade->currentText() == EnNacionalidade::ToStr(EnNacionalidade::Estrangeira) &&
                    m_ui->CboPaisOrigem->currentText() == kBrasil;
         },
         QStringLiteral("O campo País de origem deve ser diferente de BRASIL quando o campo Nacionalidade for igual a "
                        "ESTRANGEIRA."),
         u.CboPaisOrigem},
        {[this] {
             // A settlement area is the only differentiated location refused with the urban zone
             // here.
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
             // On an alteration a blank field is accepted if a password is already stored, because
             // ControlesParaEntidade then leaves that one in place. On an inclusion neither login
             // nor password is demanded, and Persistir may receive an initial password from the
             // logic.
             return Acao() == EnAcao::Alteracao && m_ui->EdtSenha->text().trimmed().isEmpty() &&
                    m_servidor.Senha().isEmpty();
         },
         Obrigatorio("Senha"), u.EdtSenha},
        {[this] {
             // Only secondary schooling asks for the kind of course; other levels pass with none
             // chosen.
             return m_escolaridade == EnEscolaridade::EscolaridadeMedio &&
                    m_ensinoMedio == EnEnsinoMedioCursado::NenhumEnsinoMedioCursado;
         },
         Obrigatorio("Ensino médio cursado"), u.CboEnsinoMedioCursado},
        {[this] {
             // Brings the ticks of the list on screen into the staff member. The two steps after
             // it read the entity's items and not the control, so without this they would judge
             // old ticks.
             CopiarMarcas(m_ui->LstDeficiencia, *m_servidor.Deficiencias());
             return false;
         },
         QString()},
        {[this] { return !PassoDeficiencias(); }, QString(), u.LstDeficiencia},
        {[this] {
             // Catches "yes" with nothing ticked, which PassoDeficiencias lets through because it
             // looks only at ticked items.
             return m_ui->RbtDeficienciaSim->isChecked() && m_servidor.Deficiencias()->QuantidadeMarcados() == 0;
         },
         QStringLiteral("O preenchimento de pelo menos um tipo de deficiência é obrigatório quando o servidor possuir "
                        "alguma deficiência."),
         u.LstDeficiencia, 2},
    };
    // Decided when the list of steps is built, unlike the tests inside the steps, which read the
    // members when they run. m_escolaridade must therefore be up to date before this method is
    // called.
    if (m_escolaridade == EnEscolaridade::EscolaridadeSuperior)
        passos += PassosCursos();
    passos += QList<TPasso>{
        {[this] {
             // The ticks are copied at every schooling level; only the step after this one depends
             // on higher education.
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
             // The item's position in the entity's list is used as the row of the tree, so the
             // tree must show the items in that same order.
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
             // Applies at every schooling level, unlike the postgraduate rule: someone without
             // other courses has to tick the item that says so.
             if (m_servidor.OutrosCursos()->QuantidadeMarcados() > 0)
                 return false;
             const int linha = m_servidor.OutrosCursos()->IndiceDe(
                 m_servidor.OutrosCursos()->ItemPorCodigo(EnOutrosCursos::CursoNenhum));
             // As above, the row is only made current; the operator still has to tick it.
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
    // The name is searched first, and the search with the birth date is made only if the name is
    // found. The member's own code is passed so that altering a record does not clash with itself.
    if (!m_logica.ExisteServidorMesmoNome(nome, codigo))
        return true;
    if (m_logica.ExisteServidorMesmoNomeNascimento(nome, codigo, TextoData(m_ui->MskDataNascimento))) {
        // The page is brought forward before the message, as the operator may be saving from
        // another one. The step in PassosValidacao has no message because this method shows it.
        m_ui->PgcDadosServidores->setCurrentWidget(m_ui->TabDadosGerais);
        TMensagem::Aviso(QStringLiteral("O %1 e %2 informados já estão sendo utilizados %3.")
                             .arg(QStringLiteral("nome"), QStringLiteral("a data de nascimento"),
                                  QStringLiteral("por outro servidor")));
        return false;
    }
    // The answer is the result: accepting lets the chain go on to the next step, declining stops
    // the save.
    return TMensagem::Confirmacao(QStringLiteral("O %1 informado já está sendo utilizado %2. Deseja cadastrá-lo?")
                                      .arg(QStringLiteral("nome"), QStringLiteral("por outro servidor")));
}

QString TUICadastroServidores::CriticaDeficiencias() const
{
    // Returns the first objection found, or an empty text if there is none. It works on the
    // entity's items, so their ticks must have been copied from the control beforehand.
    const TListaItens& itens = *m_servidor.Deficiencias();
    for (const TItem* item : itens) {
        if (!item->Marcado())
            continue;
        // The rule for the single item comes first; the one for multiple deficiencies is consulted
        // only if that raises nothing. With no item ticked neither is reached.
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
    // With "no" selected the ticks are not examined, whatever they are.
    if (!m_ui->RbtDeficienciaSim->isChecked())
        return true;
    const QString critica = CriticaDeficiencias();
    if (critica.isEmpty())
        return true;
    // The list sits on a page within a page, so both levels are switched before the warning
    // appears.
    m_ui->PgcDadosServidores->setCurrentWidget(m_ui->TabCensoEscolar);
    m_ui->PgcCensoEscolar->setCurrentWidget(m_ui->TabDeficiencia);
    TMensagem::Aviso(critica);
    return false;
}

void TUICadastroServidores::ControlesParaEntidade()
{
    // Copies the controls and the code members into the staff member. The codes are taken as they
    // are, so the change handlers and CodigosUFDocumentos must have run first.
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
    // Code and name are saved side by side from two sources, the member and the box, here and for
    // the other places. They agree only as long as the change handlers keep the member in step
    // with the box.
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
    // Trimmed, so an empty mask is stored as empty text, unlike the telephones and the CPF.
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
    // The dates are read without being checked again here, as this method has no way to refuse a
    // value.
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

    // toLongLong gives 0 for an empty or non-numeric text, so a blank INEP code or NIS is stored
    // as 0.
    s.SetCodigoProfessorInep(texto(u.EdtCodigoINEP).toLongLong());
    s.SetNIS(texto(u.EdtNIS).toLongLong());
    s.SetEscolaridade(m_escolaridade);
    s.SetEnsinoMedioCursado(m_ensinoMedio);
    s.SetPossuiDeficiencia(u.RbtDeficienciaSim->isChecked());

    AtualizarCursosSuperiores();
    // The ticks in these three lists were put there by the CopiarMarcas steps of PassosValidacao,
    // so the validation has to run before this method.
    MarcarPendencias(*s.Deficiencias());
    MarcarPendencias(*s.PosGraduacoes());
    MarcarPendencias(*s.OutrosCursos());
}

bool TUICadastroServidores::Persistir()
{
    // Filled in by PersistirServidor. It lives only in this call, and the message below is shown
    // only for an inclusion that produced one.
    QString senhaInicial;
    if (!m_logica.PersistirServidor(Acao(), m_servidor, &senhaInicial)) {
        // Copied so that UltimoErro can still give the reason after this method has returned
        // false.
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
    // Meaningful only after Persistir has failed, since a successful save does not clear an
    // earlier text.
    return m_ultimoErro;
}

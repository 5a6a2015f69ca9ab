// The school dialog's general data: the state-municipality-district
// cascade with the postal code and the regional body, the checks made on
// leaving the CEP, e-mail and date fields, the observations and the list of
// course links with its three buttons.
#include "UntUICadastroEscolas.h"
#include "UntUICadastroEscolasInterno.h"

#include "ClsMascara.h"
#include "ClsMensagem.h"
#include "ClsTexto.h"
#include "NxqMorUtils.h"
#include "UntExcecoes.h"
#include "UntLGConfiguracoes.h"
#include "UntLGControlUtilsControles.h"
#include "UntLGEscolas.h"
#include "UntListaCensoEscola.h"
#include "ui_UntUICadastroEscolas.h"

namespace {
// Keeps the codes in m_estado in step with the place and regional body picked on the form, checks
// single fields as they are left, and edits the school's course links. A choice runs downwards:
// the state refills municipalities and regional bodies, the municipality sets the postal code and
// refills districts, and the district gives the last code. Each step looks up its code with the
// one above it, so the upper code must be stored first. The course handlers work on the link
// behind the current row and redraw the list afterwards, because rows carry positions.
TLGConfiguracoes& Configuracoes()
{
    TLGConfiguracoes* configuracoes = TLGConfiguracoes::Instancia();
    if (!configuracoes)
        throw Excecao(QStringLiteral("As configurações do sistema não foram carregadas."));
    return *configuracoes;
}
}  // namespace

using CadastroEscolas::Repreencher;

// ----- state, municipality, district -----

void TUICadastroEscolas::CarregarLocalidade()
{
    // Shows the codes already in m_estado and writes neither them nor the postal code itself. This
    // is the reverse of the change handlers below, which read the boxes and store codes.
    auto& ui = *m_ui;
    // Without the configuration the boxes stay as they are, whereas the change handlers go through
    // Configuracoes() and throw.
    TLGConfiguracoes* configuracoes = TLGConfiguracoes::Instancia();
    if (!configuracoes)
        return;
    const QString uf = m_estado.CodigoUf > 0 ? configuracoes->SiglaUF(m_estado.CodigoUf) : QString();
    SelecionarTexto(ui.CboUF, uf);
    // A state code of 0 gives an empty uf, so the municipality list is emptied; the municipality
    // text is then empty too and the district list ends up empty as well.
    Repreencher(ui.CboMunicipio, uf.isEmpty() ? QStringList() : configuracoes->ListarMunicipios(uf),
                m_estado.CodigoMunicipio > 0 ? configuracoes->NomeMunicipio(m_estado.CodigoMunicipio) : QString());
    // Read back from the box rather than taken from the code: a stored municipality that is not in
    // this state's list leaves nothing selected, and then no districts are listed.
    const QString municipio = ui.CboMunicipio->currentText();
    Repreencher(ui.CboDistrito, municipio.isEmpty() ? QStringList() : m_logica.ListarDistritos(uf, municipio),
                m_estado.CodigoDistrito > 0 ? m_logica.NomeDistrito(m_estado.CodigoDistrito, m_estado.CodigoMunicipio)
                                            : QString());
    Repreencher(ui.CboOrgaoRegional, m_logica.ListarOrgaosRegionais(m_estado.CodigoUf),
                m_estado.CodigoOrgaoRegional.isEmpty()
                    ? QString()
                    : m_logica.NomeOrgaoRegional(m_estado.CodigoOrgaoRegional, m_estado.CodigoUf));
}

void TUICadastroEscolas::CboUFChange()
{
    auto& ui = *m_ui;
    const QString uf = ui.CboUF->currentText().trimmed();
    // The blank state resets all that hangs on it, codes and boxes alike, so that no municipality,
    // district or regional body code outlives the state it belonged to.
    if (uf.isEmpty()) {
        m_estado.CodigoUf = 0;
        m_estado.CodigoMunicipio = 0;
        m_estado.CodigoDistrito = 0;
        m_estado.CodigoOrgaoRegional.clear();
        ui.CboMunicipio->clear();
        ui.CboDistrito->clear();
        ui.CboOrgaoRegional->clear();
        ControlUtils::MostrarMascarado(ui.MskCEP, Mascaras::Cep(), QString());
        return;
    }
    TLGConfiguracoes& configuracoes = Configuracoes();
    // Must come before the refills: the municipality and regional body lookups below read this
    // code from m_estado.
    m_estado.CodigoUf = configuracoes.CodigoUF(uf);
    // The current text is read before the box is cleared, so a municipality name that also exists
    // in the new state stays selected. Otherwise nothing is selected and the next call sets
    // municipality and district to 0.
    Repreencher(ui.CboMunicipio, configuracoes.ListarMunicipios(uf), ui.CboMunicipio->currentText());
    PreencherMunicipioDistrito();
    PreencherOrgaosRegionais();
}

void TUICadastroEscolas::CboMunicipioChange()
{
    auto& ui = *m_ui;
    // Only a real, non-empty entry goes down the cascade; with nothing chosen the district and the
    // postal code are cleared along with the codes.
    if (ui.CboMunicipio->currentIndex() >= 0 && !ui.CboMunicipio->currentText().isEmpty()) {
        PreencherMunicipioDistrito();
        return;
    }
    m_estado.CodigoMunicipio = 0;
    m_estado.CodigoDistrito = 0;
    ui.CboDistrito->clear();
    ControlUtils::MostrarMascarado(ui.MskCEP, Mascaras::Cep(), QString());
}

// The municipality chosen: its code, its first postal code (the CEP typed
// before is replaced), its districts with the one of the same name kept.
void TUICadastroEscolas::PreencherMunicipioDistrito()
{
    auto& ui = *m_ui;
    TLGConfiguracoes& configuracoes = Configuracoes();
    const QString municipio = ui.CboMunicipio->currentText();
    // The name is looked up within the state, since the same municipality name can occur in more
    // than one.
    m_estado.CodigoMunicipio = municipio.isEmpty() ? 0 : configuracoes.CodigoMunicipio(municipio, m_estado.CodigoUf);
    ControlUtils::MostrarMascarado(ui.MskCEP, Mascaras::Cep(),
                                   Mascaras::Cep().Formatar(configuracoes.CEPInicial(m_estado.CodigoMunicipio)));
    Repreencher(ui.CboDistrito,
                municipio.isEmpty() ? QStringList() : m_logica.ListarDistritos(ui.CboUF->currentText(), municipio),
                ui.CboDistrito->currentText());
    // Called directly so that the district code follows whatever the refill left selected;
    // otherwise m_estado could keep a district of the previous municipality.
    CboDistritoChange();
}

void TUICadastroEscolas::CboDistritoChange()
{
    const QString distrito = m_ui->CboDistrito->currentText();
    m_estado.CodigoDistrito = distrito.isEmpty() ? 0 : m_logica.CodigoDistrito(distrito, m_estado.CodigoMunicipio);
}

void TUICadastroEscolas::PreencherOrgaosRegionais()
{
    // Keeps a regional body of the same name if the new state lists one, then takes its code again
    // under that state. With none selected the code becomes empty.
    auto& ui = *m_ui;
    Repreencher(ui.CboOrgaoRegional, m_logica.ListarOrgaosRegionais(m_estado.CodigoUf),
                ui.CboOrgaoRegional->currentText());
    const QString nome = ui.CboOrgaoRegional->currentText();
    m_estado.CodigoOrgaoRegional = nome.isEmpty() ? QString() : m_logica.CodigoOrgaoRegional(nome, m_estado.CodigoUf);
}

// ----- checks on leaving a field -----

void TUICadastroEscolas::MskCEPExit()
{
    const QString cep = ControlUtils::TextoMascarado(m_ui->MskCEP, Mascaras::Cep());
    // Nothing is compared while no municipality is chosen or the mask is blank, so the field can
    // be left empty.
    if (m_estado.CodigoMunicipio <= 0 || Mascaras::Cep().EstaVazio(cep) ||
        Configuracoes().CEPValidoMunicipio(m_estado.CodigoMunicipio, cep.trimmed()))
        return;
    TMensagem::Aviso(QStringLiteral("O Cep informado é inválido para o município selecionado."));
    // The rejected code is wiped before the focus returns, so leaving the field again without
    // typing passes the blank test above instead of repeating the warning.
    ControlUtils::MostrarMascarado(m_ui->MskCEP, Mascaras::Cep(), QString());
    m_ui->MskCEP->setFocus();
}

void TUICadastroEscolas::EdtEmailExit()
{
    const QString email = m_ui->EdtEmail->text().trimmed();
    if (email.isEmpty() || ControlUtils::ValidarEmail(email))
        return;
    TMensagem::Aviso(QStringLiteral("O e-mail informado é inválido."));
    // The rejected address stays in the field to be corrected, unlike the postal code and the
    // dates, so leaving it unchanged warns again.
    m_ui->EdtEmail->setFocus();
}

void TUICadastroEscolas::VerificarData(QLineEdit* data, const QString& campo)
{
    // Both date fields share this check; campo is the name used in the message for an invalid
    // date. At most one warning is chosen, and the field is emptied only when there is one.
    const QString texto = ControlUtils::TextoMascarado(data, Mascaras::Data());
    QString aviso;
    if (!MorUtils::ValidarData(texto)) {
        aviso = MensagemCampoInvalida(campo);
    } else if (!Mascaras::Data().EstaVazio(texto)) {
        // Today is accepted; a day after it is not.
        QDate dia;
        if (MorUtils::TextoParaData(texto, dia) && dia > QDate::currentDate())
            aviso = QStringLiteral("A data informada deve ser %1 do que %2.")
                        .arg(QStringLiteral("menor"), QStringLiteral("a data atual"));
    }
    if (aviso.isEmpty())
        return;
    TMensagem::Aviso(aviso);
    ControlUtils::MostrarMascarado(data, Mascaras::Data(), QString());
    data->setFocus();
}

void TUICadastroEscolas::MemObservacaoExit()
{
    // Also catches pasted text, which does not pass through the key handling in eventFilter.
    // Apostrophes go before the cut so they take up no room: 1002 characters with 2 apostrophes
    // become 1000 and lose nothing more.
    QString texto = Texto::MaiusculaWin1252(m_ui->MemObservacao->toPlainText()).trimmed();
    texto.remove(QLatin1Char('\''));
    texto.truncate(CadastroEscolas::kTamanhoObservacao);
    // Written back only when something changed, because setPlainText resets the cursor and the
    // undo history.
    if (texto != m_ui->MemObservacao->toPlainText())
        m_ui->MemObservacao->setPlainText(texto);
}

// ----- course links -----

void TUICadastroEscolas::MostrarCursos()
{
    QTreeWidget* lista = m_ui->LstCurso;
    // Gives -1 when no row is current; the qBound at the end turns that into the first row.
    const int atual = lista->indexOfTopLevelItem(lista->currentItem());
    lista->clear();
    const TListaVinculosCursoEscola* cursos = m_escola.VinculosCursos();
    for (int i = 0; cursos && i < cursos->Quantidade(); ++i) {
        const TVinculoCursoEscola* curso = cursos->Item(i);
        auto* linha = new QTreeWidgetItem(lista, {QString::number(curso->CodigoCurso()), curso->NomeCurso(),  // owned by the list
                                                  curso->Ano(), EnTipoPeriodoAno::ToStr(curso->PeriodoAno()),
                                                  ControlUtils::BoolParaSimNao(curso->CursoAtivo())});
        // The row remembers its position in the school's list, which CursoSelecionado uses to find
        // the link. Removing a link shifts the positions after it, so the rows must be rebuilt
        // after each change.
        linha->setData(0, Qt::UserRole, i);
    }
    for (int coluna = 0; coluna < lista->columnCount(); ++coluna)
        lista->resizeColumnToContents(coluna);
    // Stays near the row that was current: with three rows and the last one (2) removed, two
    // remain and qBound(0, 2, 1) picks row 1.
    if (lista->topLevelItemCount() > 0)
        lista->setCurrentItem(lista->topLevelItem(qBound(0, atual, lista->topLevelItemCount() - 1)));
}

TVinculoCursoEscola* TUICadastroEscolas::CursoSelecionado() const
{
    const QTreeWidgetItem* linha = m_ui->LstCurso->currentItem();
    // A row can be current without being selected; it then does not count as a choice, and the
    // change and delete handlers do nothing.
    if (!linha || !linha->isSelected())
        return nullptr;
    return m_escola.VinculosCursos()->Item(linha->data(0, Qt::UserRole).toInt());
}

void TUICadastroEscolas::BtnIncluirCursoEscolaClick()
{
    if (!m_ui->BtnIncluirCursoEscola->isEnabled())
        return;
    // The link dialog checks the stages as they are checked now.
    m_etapas->Sincronizar();
    m_logica.CadastrarCursoEscola(EnAcao::Inclusao, m_escola, nullptr);
    MostrarCursos();
}

void TUICadastroEscolas::BtnAlterarCursoEscolaClick()
{
    TVinculoCursoEscola* vinculo = CursoSelecionado();
    if (!m_ui->BtnAlterarCursoEscola->isEnabled() || !vinculo)
        return;
    m_etapas->Sincronizar();
    m_logica.CadastrarCursoEscola(EnAcao::Alteracao, m_escola, vinculo);
    MostrarCursos();
}

void TUICadastroEscolas::BtnExcluirCursoEscolaClick()
{
    TVinculoCursoEscola* vinculo = CursoSelecionado();
    if (!m_ui->BtnExcluirCursoEscola->isEnabled() || !vinculo)
        return;
    // Both codes are taken while the link is still in the list; the check and the deletion use the
    // same pair.
    const int escola = m_escola.CodigoEscola();
    const int curso = vinculo->CodigoCurso();
    if (!m_logica.PodeDesvincularCurso(escola, curso))
        return;
    if (!TMensagem::Confirmacao(QStringLiteral("Tem certeza que deseja %1 '%2'?")
                                    .arg(QStringLiteral("excluir o vínculo do curso"), vinculo->NomeCurso()),
                                Dialogos::BotaoNao))
        return;
    if (!m_logica.ExcluirCursoDaEscola(escola, curso)) {
        // A refusal by the database has been warned of; anything else says why.
        if (!m_logica.UltimoErro().isEmpty())
            TMensagem::Erro(TMensagem::TextoErroInesperado(QStringLiteral("excluir o vínculo do curso"),
                                                           m_logica.UltimoErro()));
        return;
    }
    // The link leaves the list in memory only after the deletion has succeeded, so a failure
    // leaves the list and the rows as they were. vinculo is not used after this call.
    m_escola.VinculosCursos()->Remover(vinculo);
    MostrarCursos();
}

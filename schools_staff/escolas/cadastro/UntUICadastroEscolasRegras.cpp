// The census rules of the school dialog's pages: which answers a choice
// enables, makes required (caption in bold) or clears, the manager and the
// checks made on leaving the census code, CNPJ and coordinate fields.
#include "UntUICadastroEscolas.h"

#include "ClsMascara.h"
#include "ClsServidor.h"
#include "EnumConselhoAutorizacao.h"
#include "EnumLinguaEnsino.h"
#include "EnumLocalFuncionamentoEscola.h"
#include "EnumTipoCargoEscola.h"
#include "NxqMorUtils.h"
#include "UntExcecoes.h"
#include "UntGestorEscola.h"
#include "UntLGConfiguracoes.h"
#include "UntLGControlUtilsControles.h"
#include "UntLGEscolas.h"
#include "UntListaCensoEscola.h"
#include "ui_UntUICadastroEscolas.h"

namespace {
// Shown in the manager's edit when there is none. The edit is therefore never blank after
// MostrarGestor, and whether the school has a manager must be asked of m_gestor and not of this
// text.
const QString kSemServidor = QStringLiteral("(SELECIONE UM %1 CLICANDO NO BOTÃO AO LADO)").arg(QStringLiteral("SERVIDOR"));

// Both conditions are needed: a combo may have no current row, or stand on a row whose text is
// blank. Neither counts as a choice.
bool Escolhido(const QComboBox* combo)
{
    return combo->currentIndex() >= 0 && !combo->currentText().isEmpty();
}

// Clears the combo and the code kept in m_estado together, with the 'none' value of the field's
// own enumeration. The code is written last, so it prevails over anything a change handler of the
// combo stored meanwhile.
void Esvaziar(QComboBox* combo, int* codigo, int vazio)
{
    combo->setCurrentIndex(-1);
    *codigo = vazio;
}
}  // namespace

// ----- identification and private school -----

void TUICadastroEscolas::RegraOrgaosPublicos()
{
    const int dependencia = m_estado.DependenciaAdministrativa;
    // The same three dependencies that PassosValidacao tests when it demands a public body; the
    // two places have to change together.
    const bool publica = dependencia == EnDependenciaAdministrativa::DependenciaFederal ||
                         dependencia == EnDependenciaAdministrativa::DependenciaEstadual ||
                         dependencia == EnDependenciaAdministrativa::DependenciaMunicipal;
    m_ui->GbOrgaoPublico->setEnabled(publica);
    Destacar(m_ui->GbOrgaoPublico, publica);
    // Locking the group does not untick its rows. Without this, a school changed from ESTADUAL to
    // PRIVADA would keep its public bodies with no way to remove them on screen.
    if (!publica)
        m_orgaosPublicos->DesmarcarTodas();
}

void TUICadastroEscolas::RegraEscolaPrivada()
{
    auto& ui = *m_ui;
    const bool privada = m_estado.DependenciaAdministrativa == EnDependenciaAdministrativa::DependenciaPrivada;
    // The element type is spelled out because the controls are of different classes and a plain
    // braced list would have no common type to deduce.
    for (QWidget* campo : std::initializer_list<QWidget*>{ui.CboCategoria, ui.CboConvenioPublico,
                                                          ui.MskCNPJEscolaPrivada, ui.MskCNPJMantenedoraPrivada,
                                                          ui.GbMantenedoraPrivada})
        campo->setEnabled(privada);
    // Only the maintainers are shown as required, in line with the validation step that asks for
    // at least one; the other fields are opened but not emphasised.
    Destacar(ui.GbMantenedoraPrivada, privada);
    if (privada)
        return;
    // Changing away from a private school clears its answers for good.
    Esvaziar(ui.CboCategoria, &m_estado.CategoriaPrivada, EnCategoriaPrivada::NenhumaCategoria);
    Esvaziar(ui.CboConvenioPublico, &m_estado.ConvenioPublico, EnConvenioPoderPublico::NenhumConvenio);
    // An empty value goes through the mask instead of a plain clear, so the field keeps the format
    // that TextoMascarado reads later.
    ControlUtils::MostrarMascarado(ui.MskCNPJEscolaPrivada, Mascaras::Cnpj(), QString());
    ControlUtils::MostrarMascarado(ui.MskCNPJMantenedoraPrivada, Mascaras::Cnpj(), QString());
    m_mantenedoras->DesmarcarTodas();
}

void TUICadastroEscolas::CarregarConselhos()
{
    // Matches a council code with its check box. The null result lets the loop below pass over
    // entries that have no box on this page.
    const auto caixa = [this](int codigo) -> QCheckBox* {
        switch (codigo) {
        case EnConselhoAutorizacao::ConselhoFederal: return m_ui->ChkConselhoFederal;
        case EnConselhoAutorizacao::ConselhoEstadual: return m_ui->ChkConselhoEstadual;
        case EnConselhoAutorizacao::ConselhoMunicipal: return m_ui->ChkConselhoMunicipal;
        default: return nullptr;
        }
    };
    const TListaVinculosEscola* conselhos = m_escola.ConselhosAutorizacao();
    // Only the boxes of councils found in the list are set, from their stored link; a missing list
    // leaves all three as they are.
    for (int i = 0; conselhos && i < conselhos->Quantidade(); ++i)
        if (QCheckBox* marca = caixa(conselhos->Item(i)->Codigo()))
            marca->setChecked(conselhos->Item(i)->Marcado());
}

void TUICadastroEscolas::AplicarConselhos()
{
    const TListaVinculosEscola* conselhos = m_escola.ConselhosAutorizacao();
    for (int i = 0; conselhos && i < conselhos->Quantidade(); ++i) {
        TItemVinculoEscola* conselho = conselhos->Item(i);
        const QCheckBox* marca = conselho->Codigo() == EnConselhoAutorizacao::ConselhoFederal ? m_ui->ChkConselhoFederal
                                 : conselho->Codigo() == EnConselhoAutorizacao::ConselhoEstadual
                                     ? m_ui->ChkConselhoEstadual
                                     : m_ui->ChkConselhoMunicipal;
        // Only differences are recorded. A newly checked box links the entry with action
        // Alteracao, a newly cleared one unlinks it with Exclusao, and where box and entry already
        // agree the action is not touched. Applying the page twice therefore adds nothing the
        // second time.
        if (marca->isChecked() && !conselho->Marcado()) {
            conselho->SetMarcado(true);
            conselho->SetAcao({EnAcao::Alteracao});
        } else if (!marca->isChecked() && conselho->Marcado()) {
            conselho->SetMarcado(false);
            conselho->SetAcao({EnAcao::Exclusao});
        }
    }
}

void TUICadastroEscolas::EdtCodigoINEPExit()
{
    // Runs the same rows as the save, so the verdict on leaving the field cannot differ from the
    // one given later.
    Validar(PassosCodigoInep());
}

void TUICadastroEscolas::VerificarCnpj(QLineEdit* campo, const QString& coluna, const QString& nome,
                                       const QString& termo, int tipoRepetido)
{
    const QString cnpj = ControlUtils::TextoMascarado(campo, Mascaras::Cnpj());
    const TLGConfiguracoes* configuracoes = TLGConfiguracoes::Instancia();
    // An untouched mask is not an error, because the field is optional here. Without a
    // configuration there is no telling which checks are wanted, so none is made.
    if (Mascaras::Cnpj().EstaVazio(cnpj) || !configuracoes)
        return;
    // Both settings are read before the rows are built. The rows capture these locals and the
    // arguments by reference, so they must be run before this method returns and cannot be stored
    // for later.
    const bool validar = configuracoes->ValidarCPF_CNPJ();
    const bool repetidos = configuracoes->VerificarDocsRepetidos();
    // The repeated check only for check digits that passed or were not looked at.
    Validar({
        {[&] { return validar && !MorUtils::ValidarCNPJ(cnpj); },
         MensagemCampoInvalido(QStringLiteral("CNPJ")), campo,
         2},
        {[&] { return repetidos && m_logica.ValorUtilizadoPorOutraEscola(coluna, cnpj, m_escola.CodigoEscola()); },
         QStringLiteral("O %1 informado já está sendo utilizado %2.").arg(nome, termo), campo, tipoRepetido},
    });
}

void TUICadastroEscolas::VerificarCoordenada(QLineEdit* campo, bool latitude)
{
    const QString texto = campo->text().trimmed();
    const bool valida = latitude ? ControlUtils::ValidarLatitude(texto) : ControlUtils::ValidarLongitude(texto);
    // An empty coordinate is accepted whatever the validator says of it; only text that was typed
    // and is out of order goes on to the message.
    if (texto.isEmpty() || valida)
        return;
    // The verdict is known by now, so the test simply fails. Going through Validar gives the
    // message and the focus in the same way as the other checks.
    Validar({{[] { return true; },
              MensagemCampoInvalida(latitude ? QStringLiteral("Latitude") : QStringLiteral("Longitude")),
              campo, 2}});
}

// ----- manager -----

void TUICadastroEscolas::BtnLocalizarServidorClick()
{
    if (m_ui->BtnLocalizarServidor->isEnabled()) {
        // Cancelling the search leaves the school without a manager.
        m_gestor = GestorEscola::Localizar(m_escola.CodigoEscola(), this);
        m_ui->EdtGestor->setFocus();
    }
    // Runs even when the button is disabled, so the method also serves to refresh the page. The
    // order matters: MostrarGestor sets the radio buttons, and RegraAcessoCargo reads them.
    MostrarGestor();
    RegraAcessoCargo();
}

void TUICadastroEscolas::MostrarGestor()
{
    auto& ui = *m_ui;
    if (m_gestor) {
        ui.EdtGestor->setText(m_gestor->Nome());
        ui.EdtEmailDiretor->setText(m_gestor->Email());
        ControlUtils::MostrarMascarado(ui.MskCPFDiretor, Mascaras::Cpf(), m_gestor->CPF());
        // Has to come before the links are read on the next line, since it fetches those of this
        // manager for this school.
        GestorEscola::RecuperarVinculos(*m_gestor, m_escola.CodigoEscola());
        // Without a link, or with another type of post, neither button is touched and the previous
        // choice stays.
        if (const TVinculoServidorEscola* vinculo = m_gestor->VinculosEscolas()->VinculoGestorPorServidor(m_gestor->Codigo())) {
            if (vinculo->TipoCargo() == EnTipoCargoEscola::Diretor)
                ui.RbtDiretor->setChecked(true);
            else if (vinculo->TipoCargo() == EnTipoCargoEscola::OutroCargo)
                ui.RbtOutroCargo->setChecked(true);
        }
    } else {
        ui.EdtGestor->setText(kSemServidor);
        ui.EdtEmailDiretor->clear();
        ControlUtils::MostrarMascarado(ui.MskCPFDiretor, Mascaras::Cpf(), QString());
        // With no manager the choice falls on the other post, which makes RegraAcessoCargo lock
        // and clear the access fields.
        ui.RbtOutroCargo->setChecked(true);
    }
    // Done for both branches from the state, not from the manager: the way of access is an answer
    // of the school and survives a change of person until RegraAcessoCargo clears it.
    SelecionarTexto(ui.CboAcessoCargoGestor,
                    EnAcessoCargoGestor::ToStr(EnAcessoCargoGestor::Valores(m_estado.AcessoCargoGestor)));
}

void TUICadastroEscolas::RegraAcessoCargo()
{
    auto& ui = *m_ui;
    const bool diretor = ui.RbtDiretor->isChecked();
    ui.CboAcessoCargoGestor->setEnabled(diretor);
    Destacar(ui.LblAcessoCargoGestor, diretor);
    // Must come before the test on AcessoOutros: resetting the access to NenhumAcesso makes that
    // test false, so the description is locked and cleared in the same pass. The other way round,
    // a description would remain under a post that takes none.
    if (!diretor)
        Esvaziar(ui.CboAcessoCargoGestor, &m_estado.AcessoCargoGestor, EnAcessoCargoGestor::NenhumAcesso);
    const bool outros = m_estado.AcessoCargoGestor == EnAcessoCargoGestor::AcessoOutros;
    ui.EdtDescricaoAcessoCargo->setEnabled(outros);
    Destacar(ui.LblDescricaoAcessoCargo, outros);
    if (!outros)
        ui.EdtDescricaoAcessoCargo->clear();
}

// ----- operating places and shared building -----

void TUICadastroEscolas::RegraPredioEscolar()
{
    auto& ui = *m_ui;
    const QString predio = EnLocalFuncionamentoEscola::ToStr(EnLocalFuncionamentoEscola::PredioEscolar);
    const QTreeWidgetItem* primeira = m_locais->Linha(0);
    // The building is expected in the first row, and its text is compared as well. If the list is
    // empty or starts with another place, the flag becomes false, and with it the demand for
    // inside rooms in PassosSalas.
    m_estado.PredioEscolar = primeira && primeira->text(1) == predio && m_locais->Marcada(primeira);
    // The row changed last decides the way. When it is the building, its tick on screen is
    // followed; otherwise the school's own list of places is asked.
    const QTreeWidgetItem* alterada = m_locais->LinhaAlterada();
    if (alterada && alterada->text(1) == predio) {
        const bool marcada = m_locais->Marcada(alterada);
        for (QWidget* campo : std::initializer_list<QWidget*>{ui.CboOcupacaoPredio, ui.CboPredioCompartilhado,
                                                              ui.EdtSalasDentro})
            campo->setEnabled(marcada);
        // A fresh tick opens the fields and lets the sharing rule settle the six codes; removing
        // it drops every answer that depends on the building.
        if (marcada)
            RegraEscolasCompartilhadas();
        else
            LimparPredio();
    } else if (!m_escola.LocaisFuncionamento()->PredioEscolarSelecionado()) {
        LimparPredio();
    }
    Destacar(ui.LblOcupacaoPredio, ui.CboOcupacaoPredio->isEnabled());
    Destacar(ui.LblPredioCompartilhado, ui.CboPredioCompartilhado->isEnabled());
    // Inside and outside rooms replace each other: when the inside count is locked, the outside
    // one is the only way to give the rooms, so its caption turns bold. The three captions are set
    // last because both branches above change what is enabled.
    Destacar(ui.LblSalasFora, !ui.EdtSalasDentro->isEnabled());
}

void TUICadastroEscolas::LimparPredio()
{
    auto& ui = *m_ui;
    ui.CboOcupacaoPredio->setEnabled(false);
    ui.CboPredioCompartilhado->setEnabled(false);
    Esvaziar(ui.CboOcupacaoPredio, &m_estado.OcupacaoPredio, EnOcupacaoPredioEscola::NenhumaOcupacao);
    // Must precede the call to RegraEscolasCompartilhadas, which reads this value: with
    // NaoInformado it locks and empties the six codes, with Sim still in place it would open them.
    Esvaziar(ui.CboPredioCompartilhado, &m_estado.PredioCompartilhado, EnPredioCompartilhado::NaoInformado);
    RegraEscolasCompartilhadas();
    ui.EdtSalasDentro->setEnabled(false);
    ui.EdtSalasDentro->clear();
}

void TUICadastroEscolas::RegraEscolasCompartilhadas()
{
    const bool compartilhado = m_estado.PredioCompartilhado == EnPredioCompartilhado::Sim;
    Destacar(m_ui->GbEscolasCompartilhadas, compartilhado);
    for (int n = 1; n <= 6; ++n) {
        QLineEdit* codigo = findChild<QLineEdit*>(QStringLiteral("EdtCodigoEscola%1").arg(n));
        // The codes are locked and emptied together, so a building no longer shared leaves none
        // behind for AplicarCompartilhadas to keep.
        codigo->setEnabled(compartilhado);
        if (!compartilhado)
            codigo->clear();
    }
}

void TUICadastroEscolas::CarregarCompartilhadas()
{
    const TListaEscolasCompartilhadas* compartilhadas = m_escola.EscolasCompartilhadas();
    for (int n = 1; n <= 6; ++n) {
        // Slots are looked up by their order number and not by position in the list, so gaps are
        // kept: with entries 1 and 3, field 2 is shown blank. Each field is written, which also
        // removes text left from before.
        const TEscolaCompartilhada* entrada = compartilhadas->PorOrdem(n);
        findChild<QLineEdit*>(QStringLiteral("EdtCodigoEscola%1").arg(n))
            ->setText(entrada ? QString::number(entrada->CodigoEscolaCompartilhada()) : QString());
    }
}

// Each slot keeps its own entry: a code moved from one slot to another is
// written into the new slot and the old one is emptied, slot by slot.
void TUICadastroEscolas::AplicarCompartilhadas()
{
    TListaEscolasCompartilhadas* compartilhadas = m_escola.EscolasCompartilhadas();
    for (int n = 1; n <= 6; ++n) {
        const int codigo = Numero(findChild<QLineEdit*>(QStringLiteral("EdtCodigoEscola%1").arg(n)), 0);
        TEscolaCompartilhada* entrada = compartilhadas->PorOrdem(n);
        // A blank field, or one without a positive number, removes the entry of its slot if there
        // is one. The entry is only marked with Exclusao here and stays in the list.
        if (codigo <= 0) {
            if (entrada)
                entrada->SetAcao({EnAcao::Exclusao});
            continue;
        }
        if (entrada) {
            entrada->SetAcao({EnAcao::Alteracao});
        } else {
            // The list takes ownership of the new entry, and the pointer it returns is used from
            // here on. The order number is what PorOrdem searches by, so without it the slot would
            // not be found again.
            entrada = compartilhadas->Adiciona(std::make_unique<TEscolaCompartilhada>());
            entrada->SetOrdemEscolaCompartilhada(n);
            entrada->SetAcao({EnAcao::Inclusao});
        }
        entrada->SetCodigoEscolaCompartilhada(codigo);
    }
}

// ----- equipment and internet -----

void TUICadastroEscolas::RegraComputadores()
{
    auto& ui = *m_ui;
    // If the list has no such row, the flag keeps its former value instead of turning false.
    if (const QTreeWidgetItem* computadores = m_equipamentos->Linha(QStringLiteral("COMPUTADORES")))
        m_estado.Computadores = m_equipamentos->Marcada(computadores);
    for (QLineEdit* quantidade : {ui.EdtComputadoresDesktop, ui.EdtComputadoresPortateis, ui.EdtComputadoresTablets}) {
        quantidade->setEnabled(m_estado.Computadores);
        if (!m_estado.Computadores)
            quantidade->clear();
    }
    ui.GbRedeLocal->setEnabled(m_estado.Computadores);
    // The local network question is only asked of schools with computers, so its ticks go together
    // with the computers.
    if (!m_estado.Computadores)
        m_redesLocais->DesmarcarTodas();
}

void TUICadastroEscolas::BtnAlterarEquipamentoClick()
{
    QTreeWidgetItem* linha = m_ui->LstQtdeEquipamento->currentItem();
    if (!m_ui->BtnAlterarEquipamento->isEnabled() || !linha)
        return;
    // The position is noted before the refill, because the row pointer may no longer be valid
    // after it; the same position is then selected again.
    const int indice = m_ui->LstQtdeEquipamento->indexOfTopLevelItem(linha);
    // The quantity window changes the item only; the checks follow it.
    if (!m_logica.AlterarEquipamento(*m_qtdeEquipamentos->Item(linha)))
        return;
    m_qtdeEquipamentos->Preencher(false);
    m_ui->LstQtdeEquipamento->setCurrentItem(m_qtdeEquipamentos->Linha(indice));
    RegraComputadores();
}

void TUICadastroEscolas::RegrasInternet()
{
    auto& ui = *m_ui;
    // The rows of the uses by position: the use of census code c is row c - 1.
    const auto marcada = [this](int codigo, const char* texto) {
        // Position and text must both agree. Code 5 is looked for in row 4, and if another text
        // stands there the answer is false, not that of the wrong use.
        const QTreeWidgetItem* linha = m_internet->Linha(codigo - 1);
        return linha && linha->text(1) == QString::fromUtf8(texto) && m_internet->Marcada(linha);
    };
    // Internet is true unless the row denying it is ticked. With no tick at all the school counts
    // as having access and the broadband combo opens, while PassosValidacao still asks for an
    // answer in the list.
    m_estado.Internet = !marcada(5, "NÃO POSSUI ACESSO À INTERNET");
    ui.CboBandaLarga->setEnabled(m_estado.Internet);
    Destacar(ui.LblBandaLarga, m_estado.Internet);
    if (!m_estado.Internet)
        Esvaziar(ui.CboBandaLarga, &m_estado.BandaLarga, EnInternetBandaLarga::NaoInformado);
    m_estado.InternetAlunos = marcada(3, "PARA USO DOS ALUNO(A)S");
    ui.GbEquipamentosInternet->setEnabled(m_estado.InternetAlunos);
    Destacar(ui.GbEquipamentosInternet, m_estado.InternetAlunos);
    // Also reached when access is denied, provided the students' row is then unticked: the devices
    // lose their ticks and the step demanding one no longer applies.
    if (!m_estado.InternetAlunos)
        m_equipamentosInternet->DesmarcarTodas();
}

// ----- educational data -----

void TUICadastroEscolas::RegraCotas()
{
    const bool exame = m_estado.ExameIngressoAlunos;
    m_ui->GbReservaCota->setEnabled(exame);
    Destacar(m_ui->GbReservaCota, exame);
    // Ticks left in a locked group could not be removed by the user, so they go with the exam.
    if (!exame)
        m_cotas->DesmarcarTodas();
}

void TUICadastroEscolas::RegraLinguas()
{
    auto& ui = *m_ui;
    QComboBox* combos[] = {ui.CboLinguaIndigena1, ui.CboLinguaIndigena2, ui.CboLinguaIndigena3};
    // Empties and locks a combo and zeroes its code in one go, so a code never remains in the
    // state for a field shown blank.
    const auto esvaziar = [&](int n) {
        combos[n]->setCurrentIndex(-1);
        combos[n]->setEnabled(false);
        m_estado.LinguasIndigenas[size_t(n)] = 0;
    };
    const bool indigena = m_estado.EscolaIndigena;
    ui.GbLinguaEnsino->setEnabled(indigena);
    // All three are opened here in a first pass, and the rest of the method closes those that may
    // not stay open.
    for (QComboBox* combo : combos)
        combo->setEnabled(indigena);
    Destacar(ui.GbLinguaEnsino, indigena);
    // Needs the indigenous school as well as the tick, so the flag is already right although the
    // ticks are removed only further down.
    m_estado.LinguaIndigena =
        indigena && m_linguas->Marcada(EnLinguaEnsino::ToStr(EnLinguaEnsino::LinguaIndigena));
    Destacar(ui.LblLinguaIndigena1, m_estado.LinguaIndigena);
    if (!indigena)
        m_linguas->DesmarcarTodas();
    if (!m_estado.LinguaIndigena) {
        for (int n = 0; n < 3; ++n)
            esvaziar(n);
        return;
    }
    // Each language combo only once the one before it has a language.
    combos[0]->setEnabled(true);
    // The chain runs forward, so clearing passes along it. If language 1 is blank, combo 2 is
    // emptied, and the next turn finds combo 2 blank and empties combo 3. With 1 filled and 2
    // blank, combo 2 opens and only 3 is emptied.
    for (int n = 1; n < 3; ++n) {
        if (Escolhido(combos[n - 1]))
            combos[n]->setEnabled(true);
        else
            esvaziar(n);
    }
}

void TUICadastroEscolas::CboLinguaIndigenaChange(int indice)
{
    QComboBox* combo = findChild<QComboBox*>(QStringLiteral("CboLinguaIndigena%1").arg(indice + 1));
    // A blank choice is stored as 0, the same value RegraLinguas uses for an emptied field. The
    // index counts from 0 while the combo names count from 1.
    m_estado.LinguasIndigenas[size_t(indice)] =
        Escolhido(combo) ? m_logica.CodigoLinguaIndigena(combo->currentText()) : 0;
    // The third combo has none after it to open or empty, so the rule is not needed for it.
    if (indice < 2)
        RegraLinguas();
}

void TUICadastroEscolas::AplicarLinguas()
{
    const QString indigena = EnLinguaEnsino::ToStr(EnLinguaEnsino::LinguaIndigena);
    const auto& codigos = m_estado.LinguasIndigenas;
    for (int i = 0; i < m_linguas->QuantidadeLinhas(); ++i) {
        auto* lingua = static_cast<TLinguaEnsinoEscola*>(m_linguas->Item(m_linguas->Linha(i)));
        if (!m_linguas->Marcada(m_linguas->Linha(i))) {
            // An unticked language is recorded as removed only if it was linked; one that never
            // was gets no action.
            if (lingua->Marcado()) {
                lingua->SetMarcado(false);
                lingua->SetAcao({EnAcao::Exclusao});
            }
            continue;
        }
        const bool mudou = lingua->CodigoLinguaIndigena1() != codigos[0] ||
                           lingua->CodigoLinguaIndigena2() != codigos[1] ||
                           lingua->CodigoLinguaIndigena3() != codigos[2];
        // A language already linked whose three codes match the state is left without an action,
        // so saving an unchanged page does not mark it as altered.
        if (lingua->Marcado() && !mudou)
            continue;
        // The three codes belong to the row of the indigenous language. They are copied before the
        // entry is marked, so the action recorded covers them too.
        if (lingua->Nome() == indigena) {
            lingua->SetCodigoLinguaIndigena1(codigos[0]);
            lingua->SetCodigoLinguaIndigena2(codigos[1]);
            lingua->SetCodigoLinguaIndigena3(codigos[2]);
        } else {
            lingua->SetCodigoLinguaIndigena1(0);
        }
        lingua->SetMarcado(true);
        lingua->SetAcao({EnAcao::Alteracao});
    }
}

void TUICadastroEscolas::RegraUnidadeVinculada()
{
    auto& ui = *m_ui;
    const int unidade = m_estado.UnidadeOfertante;
    // Ties each code field to the kind of unit that needs it. The unit has a single value, so at
    // most one field is active; for any other value both are closed.
    const struct {
        QLineEdit* Codigo;
        QLabel* Rotulo;
        bool Ativo;
    } campos[] = {
        {ui.EdtCodigoEscolaSede, ui.LblCodigoEscolaSede, unidade == EnUnidadeOfertanteES::VinculoEducacaoBasica},
        {ui.EdtCodigoIES, ui.LblCodigoIES, unidade == EnUnidadeOfertanteES::VinculoEducacaoSuperior},
    };
    for (const auto& c : campos) {
        c.Codigo->setEnabled(c.Ativo);
        Destacar(c.Rotulo, c.Ativo);
        // The code of the kind not chosen is removed, so switching from basic to higher education
        // does not leave the head school behind.
        if (!c.Ativo)
            c.Codigo->clear();
    }
}

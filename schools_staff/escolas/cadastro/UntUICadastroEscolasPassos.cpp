// The school dialog's validation chain: 24 steps in a fixed order, each a
// group of rows (a check, its message, the control to focus, the kind of box,
// the page to open). The first row that fails stops the chain and nothing is
// written into the school. Kinds: 3 information, 2 warning.
#include "UntUICadastroEscolas.h"

#include "ClsItemVinculoEscola.h"
#include "ClsVinculoCursoEscola.h"
#include "EnumEnsino.h"
#include "EnumLinguaEnsino.h"
#include "EnumLocalFuncionamentoEscola.h"
#include "UntEtapasDoCurso.h"
#include "UntExcecoes.h"
#include "UntLGControlUtilsControles.h"
#include "UntLGEscolas.h"
#include "UntListaCensoEscola.h"
#include "ui_UntUICadastroEscolas.h"

#include <QStringList>
#include <QTreeWidgetItem>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace {
const int kInformacao = 3;
const int kAviso = 2;

QString Aspas(const QString& texto)
{
    return QLatin1Char('\'') + texto + QLatin1Char('\'');
}

// The text is trimmed on a copy and the edit is left as it is. A field holding nothing but spaces
// therefore counts as empty in each check that reads it through here.
QString Campo(const QLineEdit* edit)
{
    return edit->text().trimmed();
}

// "É obrigatório o preenchimento do item 'X' quando a escola não possuir ..."
QString ItemObrigatorio(const QString& item, const QString& quando)
{
    // The item is quoted here, while the second part goes in as given, so callers pass the bare
    // item name. Both places are filled in a single call, so a percent sign inside the item could
    // not be taken for the second one.
    return QStringLiteral("É obrigatório o preenchimento do item %1 quando a escola não possuir %2.")
        .arg(Aspas(item), quando);
}

// Already quoted, so it goes into the messages without another call to Aspas.
const QString kEsfera =
    Aspas(QStringLiteral("Esfera administrativa do conselho ou órgão responsável pela regulamentação/autorização"));
// Kept without quotes because it is also compared with the text of the rows of m_locais; a quoted
// value would match none of them.
const QString kPredio = QStringLiteral("PRÉDIO ESCOLAR");
const QString kSalasDentro = Aspas(QStringLiteral("Salas utilizadas dentro do prédio"));
const QString kSalasFora = Aspas(QStringLiteral("Salas utilizadas fora do prédio"));
}  // namespace

// Building the list runs none of the tests it returns: they are lambdas for the caller to run in
// order. PassosEtapas, PassosLinguas and PassosSalas, however, read the dialog while building to
// choose their messages or the control to focus, so a list kept from an earlier attempt would
// carry outdated ones. Build it anew for each attempt.
QList<TUICadastro::TPasso> TUICadastroEscolas::PassosValidacao()
{
    auto* ui = m_ui.get();
    QList<TPasso> passos;
    // Groups are appended in the order of the calls, and that order is the order of the checks.
    // Moving a call changes which message the user sees first when several rows would fail.
    const auto mais = [&passos](const QList<TPasso>& grupo) { passos += grupo; };
    // A pointer and not a copy: the tests read the state at the moment they run, including what an
    // earlier step changed through the page rules. The list must not outlive the dialog.
    const TEstado* e = &m_estado;
    using EnDep = EnDependenciaAdministrativa::Valores;
    // Reads the dependency at each call, so the lambdas that copy this helper still see the
    // current value.
    const auto dependencia = [this] { return EnDep(m_estado.DependenciaAdministrativa); };

    // 1-2: the name, with its runs of spaces reduced before it is compared.
    mais({
        {[ui] { return Campo(ui->EdtNome).isEmpty(); }, MensagemCampoObrigatorio(QStringLiteral("Nome")), ui->EdtNome,
         kInformacao},
        {[this, ui] {
             // This test also writes: the edit keeps the reduced name after the check, so 'Escola
             // Rural' stays there as 'Escola Rural' and is compared in that form. An empty name
             // never gets here, because the row before it has already stopped the chain.
             ui->EdtNome->setText(ControlUtils::RemoverEspacosDuplicados(Campo(ui->EdtNome)));
             return m_logica.NomeUtilizadoPorOutraEscola(Campo(ui->EdtNome), m_escola.CodigoEscola());
         },
         QStringLiteral("O %1 informado já está sendo utilizado %2.").arg(QStringLiteral("Nome"), QStringLiteral("por outra escola")),
         ui->EdtNome, kAviso},
    });
    // 3: the census code.
    mais(PassosCodigoInep());
    // 4: the authorizing councils against the accreditation and the dependency.
    const auto algumConselho = [ui] {
        // One checked box out of the three is enough for the accreditation row below to apply.
        return ui->ChkConselhoEstadual->isChecked() || ui->ChkConselhoMunicipal->isChecked() ||
               ui->ChkConselhoFederal->isChecked();
    };
    // The template has no closing full stop. The text put in the third place brings it, so a new
    // use must end its own reason with one.
    const QString opcao = QStringLiteral("A opção %1 do campo %2 não pode ser preenchida, quando a %3");
    mais({
        {[e, algumConselho] {
             // Two accreditation values let a council stay checked: CredencialSim and
             // CredencialEmTramitacao. With another value, one checked council is enough to fail.
             // The councils have no single control to focus, hence the null pointer and the page
             // given instead.
             return algumConselho() && e->CredencialPublica != EnCredencialPublica::CredencialSim &&
                    e->CredencialPublica != EnCredencialPublica::CredencialEmTramitacao;
         },
         QStringLiteral("As opções do campo %1 não devem ser preenchidas quando a escola não possuir credencial pública.")
             .arg(kEsfera),
         nullptr, kAviso, ui->TabIdentificacao},
        {[ui, dependencia] {
             // The federal council is refused for a state or municipal school. A federal or
             // private one passes this row.
             return ui->ChkConselhoFederal->isChecked() && (dependencia() == EnDependenciaAdministrativa::DependenciaEstadual ||
                                                          dependencia() == EnDependenciaAdministrativa::DependenciaMunicipal);
         },
         opcao.arg(Aspas(QStringLiteral("Federal")), kEsfera,
                   QStringLiteral("dependência administrativa da escola for igual a ESTADUAL ou MUNICIPAL.")),
         nullptr, kAviso, ui->TabIdentificacao},
        {[ui, dependencia] {
             // The municipal council is refused for a federal or state school. With dependency
             // ESTADUAL and both the municipal and federal boxes checked, the federal row above
             // fails first, so that is the message shown, and this one comes up only at the next
             // attempt.
             return ui->ChkConselhoMunicipal->isChecked() && (dependencia() == EnDependenciaAdministrativa::DependenciaFederal ||
                                                            dependencia() == EnDependenciaAdministrativa::DependenciaEstadual);
         },
         opcao.arg(Aspas(QStringLiteral("Municipal")), kEsfera,
                   QStringLiteral("dependência administrativa da escola for igual a FEDERAL ou ESTADUAL.")),
         nullptr, kAviso, ui->TabIdentificacao},
        {[ui] { return ui->ChkConselhoMunicipal->isChecked() && ui->ChkConselhoFederal->isChecked(); },
         opcao.arg(Aspas(QStringLiteral("Municipal")), kEsfera,
                   QStringLiteral("opção %1 também estiver preenchida.").arg(Aspas(QStringLiteral("Federal")))),
         nullptr, kAviso, ui->TabIdentificacao},
    });
    // 5-8: differentiated location, public bodies, private maintainers, manager's access.
    mais({
        {[e, ui] {
             // The differentiated location is compared by its code but the location by the text
             // shown in the combo, so this row stops working if the entry 'URBANA' is ever worded
             // differently.
             return e->LocalizacaoDiferenciada == EnLocalizacaoDiferenciadaEscola::AreaAssentamento &&
                    ui->CboLocalizacao->currentText() == QLatin1String("URBANA");
         },
         QStringLiteral("O campo Localização diferenciada não pode ser preenchido com %1, quando o campo Localização for "
                        "preenchido com %2.")
             .arg(Aspas(QStringLiteral("ÁREA DE ASSENTAMENTO")), Aspas(QStringLiteral("URBANA"))),
         ui->CboLocalizacaoDiferenciada, kInformacao},
        {[this, dependencia] {
             // These are the three dependencies for which RegraOrgaosPublicos enables the group.
             // For the others that rule unmarks every body, so asking for one there would block
             // the dialog with an answer the user cannot give.
             return m_orgaosPublicos->QuantidadeMarcadas() == 0 &&
                    (dependencia() == EnDependenciaAdministrativa::DependenciaFederal ||
                     dependencia() == EnDependenciaAdministrativa::DependenciaEstadual ||
                     dependencia() == EnDependenciaAdministrativa::DependenciaMunicipal);
         },
         QStringLiteral("É obrigatório o preenchimento de pelo menos um órgão público quando a dependência administrativa "
                        "for igual a %1, %2 ou %3.")
             .arg(Aspas(QStringLiteral("FEDERAL")), Aspas(QStringLiteral("ESTADUAL")), Aspas(QStringLiteral("MUNICIPAL"))),
         nullptr, kAviso, ui->TabIdentificacao},
        {[this, dependencia] {
             // RegraEscolaPrivada enables the maintainers for this dependency alone and unmarks
             // them for the rest, so the requirement must stay tied to the same value.
             return m_mantenedoras->QuantidadeMarcadas() == 0 &&
                    dependencia() == EnDependenciaAdministrativa::DependenciaPrivada;
         },
         QStringLiteral("É obrigatório o preenchimento de pelo menos uma mantenedora privada quando a dependência "
                        "administrativa for igual a %1.")
             .arg(Aspas(QStringLiteral("PRIVADA"))),
         nullptr, kAviso, ui->TabEscolaPrivada},
        {[ui] { return ui->CboAcessoCargoGestor->isEnabled() && ui->CboAcessoCargoGestor->currentText().isEmpty(); },
         QStringLiteral("É obrigatório o preenchimento do campo %1 quando o cargo do responsável for Diretor.")
             .arg(Aspas(QStringLiteral("Acesso ao cargo"))),
         ui->CboAcessoCargoGestor, kAviso},
        {[e, ui] {
             // The enabled state is asked as well, so that a description the user cannot type into
             // is not demanded. RegraAcessoCargo opens the edit for AcessoOutros and clears it for
             // other values.
             return e->AcessoCargoGestor == EnAcessoCargoGestor::AcessoOutros && ui->EdtDescricaoAcessoCargo->isEnabled() &&
                    Campo(ui->EdtDescricaoAcessoCargo).isEmpty();
         },
         QStringLiteral("É obrigatório o preenchimento do campo %1 quando o acesso ao cargo for igual a %2.")
             .arg(Aspas(QStringLiteral("Descrição do acesso ao cargo")), Aspas(QStringLiteral("OUTROS"))),
         ui->EdtDescricaoAcessoCargo, kAviso},
    });
    // 9-11: operating places, the building, the schools sharing it.
    mais(PassosLocais());
    // Both rows look at the tick of the building in the list as it stands now. Without that tick
    // they pass, which agrees with LimparPredio, where both answers are reset and their combos
    // locked.
    mais({
        {[this, e] { return m_locais->Marcada(kPredio) && e->OcupacaoPredio == EnOcupacaoPredioEscola::NenhumaOcupacao; },
         QStringLiteral("O preenchimento do campo Ocupação do prédio é obrigatório, quando o item %1 estiver selecionado.")
             .arg(Aspas(kPredio)),
         ui->CboOcupacaoPredio, kAviso, ui->TabLocal},
        {[this, e] { return m_locais->Marcada(kPredio) && e->PredioCompartilhado == EnPredioCompartilhado::NaoInformado; },
         QStringLiteral("O preenchimento do campo Prédio compartilhado é obrigatório, quando o item %1 estiver "
                        "selecionado.")
             .arg(Aspas(kPredio)),
         ui->CboPredioCompartilhado, kAviso, ui->TabLocal},
    });
    // Placed after the row that demands an answer on sharing: by now a ticked building has one,
    // and the steps added here ask for codes when that answer is Sim.
    mais(PassosCompartilhadas());
    // 12-15: supplies, dependencies, accessibility, classrooms.
    mais(PassosAbastecimento());
    // The 'none of these' entry is itself a row of the list, so a school without such facilities
    // passes by ticking it. Zero ticks means the question was left unanswered, not that the school
    // has nothing.
    mais({
        {[this] { return m_dependencias->QuantidadeMarcadas() == 0; },
         ItemObrigatorio(QStringLiteral("NENHUMA DAS DEPENDÊNCIAS RELACIONADAS"), QStringLiteral("dependências")),
         nullptr, kAviso, ui->TabDependencia},
        {[this] { return m_acessibilidades->QuantidadeMarcadas() == 0; },
         ItemObrigatorio(QStringLiteral("NENHUM DOS RECURSOS DE ACESSIBILIDADE LISTADOS"),
                         QStringLiteral("recursos de acessibilidade")),
         nullptr, kAviso, ui->TabAcessibilidade},
    });
    mais(PassosSalas());
    // 16-19: equipment, internet, student devices, local network.
    mais(PassosEquipamentos());
    // The first row again takes no tick at all as an unanswered question. The others depend on the
    // flags Internet, InternetAlunos and Computadores, which RegrasInternet and RegraComputadores
    // keep in m_estado, so those rules must have run after the last change in the lists.
    mais({
        {[this] { return m_internet->QuantidadeMarcadas() == 0; },
         ItemObrigatorio(QStringLiteral("NÃO POSSUI ACESSO À INTERNET"), QStringLiteral("acessos à internet")), nullptr,
         kAviso, ui->TabInternet},
        {[e, ui] {
             // An answer on broadband is demanded when the combo is open and the school has
             // internet. RegrasInternet sets both from the same tick, and resets the combo to
             // NaoInformado when there is no access, which this row then lets through.
             return ui->CboBandaLarga->isEnabled() && e->Internet && e->BandaLarga == EnInternetBandaLarga::NaoInformado;
         },
         QStringLiteral("O preenchimento do campo Banda larga é obrigatório quando a escola possuir acesso à internet."),
         ui->CboBandaLarga, kAviso, ui->TabInternet},
        {[this, e] { return e->InternetAlunos && m_equipamentosInternet->QuantidadeMarcadas() == 0; },
         QStringLiteral("É obrigatório o preenchimento de algum equipamento de acesso à internet, quando a escola possuir "
                        "o acesso à internet %1.")
             .arg(Aspas(QStringLiteral("PARA USO DOS ALUNO(A)S"))),
         nullptr, kAviso, ui->TabInternet},
        {[this, e] { return e->Computadores && m_redesLocais->QuantidadeMarcadas() == 0; },
         ItemObrigatorio(QStringLiteral("NÃO HÁ REDE LOCAL INTERLIGANDO COMPUTADORES"), QStringLiteral("rede local")),
         nullptr, kAviso, ui->TabInternet},
    });
    // 20-24: stages, languages, quotas, the linked unit.
    mais(PassosEtapas());
    mais(PassosLinguas());
    // Quotas matter only to a school with an entrance exam. RegraCotas locks and unmarks the group
    // without one, so the flag has to be tested before the count.
    mais({{[this, e] { return e->ExameIngressoAlunos && m_cotas->QuantidadeMarcadas() == 0; },
           QStringLiteral("É obrigatório o preenchimento de algum item no campo %1, quando o campo %2 da escola estiver "
                          "marcado com Sim.")
               .arg(Aspas(QStringLiteral("Reserva de vagas por sistema de cotas para grupos específicos de aluno(a)s")),
                    Aspas(QStringLiteral("A escola faz exame de seleção para ingresso de seus aluno(a)s (Avaliação por "
                                         "prova e /ou análise curricular)"))),
           nullptr, kAviso, ui->TabReservaCota}});
    mais(PassosUnidadeVinculada());
    return passos;
}

// Used twice: inside the save chain and by EdtCodigoINEPExit when the user leaves the field. A
// change here changes both. An empty code passes both rows, so the code is optional as far as
// these checks go.
QList<TUICadastro::TPasso> TUICadastroEscolas::PassosCodigoInep()
{
    auto* ui = m_ui.get();
    const QString nome = QStringLiteral("Código escola INEP");
    // Every other school counts, not only the first row found.
    return {
        {[this, ui] {
             // Read inside the test and not while building, so the code compared is the one in the
             // edit when the step runs.
             const QString codigo = Campo(ui->EdtCodigoINEP);
             // The empty code is dismissed before the search, which spares the query and keeps
             // schools without a code from being compared with each other. The key of this school
             // goes along so that its own record can be told from the others.
             return !codigo.isEmpty() &&
                    m_logica.ValorUtilizadoPorOutroRegistro(QStringLiteral("CODIGOESCOLAINEP"), QStringLiteral("TABESCOLA"),
                                                            QStringLiteral("CODIGOESCOLA"), codigo, m_escola.CodigoEscola());
         },
         QStringLiteral("O %1 informado já está sendo utilizado %2.").arg(nome, QStringLiteral("por outra escola")),
         ui->EdtCodigoINEP, kInformacao, ui->TabIdentificacao},
        {[this, ui] {
             const QString codigo = Campo(ui->EdtCodigoINEP);
             // Text that is not a number converts to 0, and it is that 0 which is then validated.
             // The code is checked together with the state held in m_estado, so changing the state
             // can turn an accepted code into a refused one.
             return !codigo.isEmpty() && !TLGEscolas::ValidarCodigoInep(codigo.toLongLong(), m_estado.CodigoUf);
         },
         MensagemCampoInvalido(nome), ui->EdtCodigoINEP, kAviso,
         ui->TabIdentificacao},
    };
}

// A place still linked that a class of the school needs, and no other place
// checked suits that class: its row is checked again.
QList<TUICadastro::TPasso> TUICadastroEscolas::PassosLocais()
{
    // The first step asks for at least one ticked place. The steps that follow, one per row,
    // protect places that classes still depend on.
    QList<TPasso> passos{{[this] { return m_locais->QuantidadeMarcadas() == 0; },
                          QStringLiteral("É obrigatório o preenchimento do item %1 quando a escola não possuir nenhum dos "
                                         "locais de funcionamento.")
                              .arg(Aspas(QStringLiteral("OUTROS"))),
                          nullptr, kAviso, m_ui->TabLocal}};
    // The rows and items are captured as plain pointers, so the list must not be refilled between
    // building these steps and running them.
    for (int i = 0; i < m_locais->QuantidadeLinhas(); ++i) {
        QTreeWidgetItem* linha = m_locais->Linha(i);
        TItemVinculoEscola* local = m_locais->Item(linha);
        // Answers whether unticking this place would leave some class without a suitable one. It
        // changes nothing itself; the step below does the repair.
        const auto precisaDoLocal = [this, local] {
            // Marcado is the link the school still has and Selecionado the tick in the dialog.
            // Only a linked place whose tick was removed can be a problem; one that was never
            // linked, or is still ticked, is let through at once.
            if (!local->Marcado() || local->Selecionado())
                return false;
            const TListaTurmas* turmas = m_escola.Turmas();
            const TListaVinculosEscola* locais = m_escola.LocaisFuncionamento();
            // A school without a class list skips the loop, and the place may then be unticked
            // freely.
            for (int t = 0; turmas && t < turmas->Quantidade(); ++t) {
                const int diferenciado = turmas->Item(t)->LocalDiferenciado();
                // A class this place does not suit cannot be a reason to keep it.
                if (!TLGEscolas::LocalAtendeTurma(*local, diferenciado))
                    continue;
                // Any other ticked place that suits the class frees this one. Suppose A and B both
                // suit a class and both were unticked: the step of A finds no other, ticks A again
                // and stops the chain. At the next save the step of B finds A ticked and lets B
                // go.
                const bool outroAtende = locais->Existe([&](const TItemVinculoEscola* outro) {
                    return outro != local && outro->Selecionado() && TLGEscolas::LocalAtendeTurma(*outro, diferenciado);
                });
                // One class left without a place is enough, so the remaining classes need not be
                // looked at.
                if (!outroAtende)
                    return true;
            }
            return false;
        };
        // The step repairs as it fails. The work is inside the test, so the tick comes back only
        // when the chain really reaches this row and not when the list is built.
        passos.append({[this, linha, precisaDoLocal] {
                           if (!precisaDoLocal())
                               return false;
                           // The tick is put back first, because the rules called next read it.
                           m_locais->Marcar(linha, true);
                           // Column 1 holds the name of the place. The building reopens its own
                           // fields through RegraPredioEscolar, and the exclusive entry needs the
                           // rules of the list, which settle what may be ticked beside it.
                           if (linha->text(1) == kPredio)
                               RegraPredioEscolar();
                           else if (linha->text(1) == m_locais->Exclusivo())
                               m_locais->ExecutarRegras();
                           // Comes after the rules, since they may have changed further rows that
                           // the items must follow.
                           m_locais->Sincronizar();
                           // Still reported as a failure although the tick is back: the user has
                           // to see why it returned, and the next save finds this row in order.
                           return true;
                       },
                       QStringLiteral("O item %1 não pode ser desmarcado, pois está vinculado ao local diferenciado de "
                                      "turmas da escola.")
                           .arg(Aspas(local->Nome())),
                       nullptr, kAviso, m_ui->TabLocal});
    }
    return passos;
}

QList<TUICadastro::TPasso> TUICadastroEscolas::PassosCompartilhadas()
{
    auto* ui = m_ui.get();
    QList<QLineEdit*> codigos;
    // The six edits are found by object name, EdtCodigoEscola1 to EdtCodigoEscola6. A renamed one
    // would give a null pointer here, which the tests below would then read through, so form and
    // loop must agree.
    for (int n = 1; n <= 6; ++n)
        codigos.append(findChild<QLineEdit*>(QStringLiteral("EdtCodigoEscola%1").arg(n)));
    QList<TPasso> passos{
        {[this, codigos] {
             // Fails only when the building is shared and all six fields are blank. One code in
             // any of them is enough, and there is no need to fill them from the first on.
             return m_estado.PredioCompartilhado == EnPredioCompartilhado::Sim &&
                    std::all_of(codigos.begin(), codigos.end(), [](const QLineEdit* c) { return Campo(c).isEmpty(); });
         },
         QStringLiteral("É obrigatório o preenchimento de algum código de escola que compartilha o prédio, quando o "
                        "prédio for compartilhado."),
         codigos.first(), kAviso, ui->TabLocal}};
    // Three rows are added per field, so all the checks of field 1 come before those of field 2.
    // Each begins by dismissing a blank field, because unused slots are allowed.
    for (QLineEdit* codigo : codigos) {
        passos += QList<TPasso>{
            {[codigo, ui] { return !Campo(codigo).isEmpty() && Campo(codigo) == Campo(ui->EdtCodigoINEP); },
             QStringLiteral("O %1 informado já está sendo utilizado %2.")
                 .arg(QStringLiteral("código"), QStringLiteral("pela própria escola")),
             codigo, kInformacao},
            {[this, codigo] {
                 // The same test as for the school's own code, with the same state, so a shared
                 // code from another state is judged against this school's.
                 return !Campo(codigo).isEmpty() &&
                        !TLGEscolas::ValidarCodigoInep(Campo(codigo).toLongLong(), m_estado.CodigoUf);
             },
             MensagemCampoInvalido(QStringLiteral("código")),
             codigo, kAviso},
            {[codigo, codigos] {
                 // The field skips itself by comparing pointers, not texts. The blank test has to
                 // come first, or two unused slots would count as a repeated code. With the same
                 // code in fields 1 and 4, the row of field 1 fails first and gets the focus.
                 return !Campo(codigo).isEmpty() && std::any_of(codigos.begin(), codigos.end(), [codigo](const QLineEdit* c) {
                     return c != codigo && Campo(c) == Campo(codigo);
                 });
             },
             QStringLiteral("O código já foi digitado para outra escola que compartilha o prédio."), codigo, kInformacao},
        };
    }
    return passos;
}

QList<TUICadastro::TPasso> TUICadastroEscolas::PassosAbastecimento()
{
    auto* ui = m_ui.get();
    // Makes a test out of a list. The pointer is captured and the ticks are counted when the step
    // runs, so one helper serves all these pages.
    const auto nenhuma = [](const TListaCensoEscola* lista) {
        return [lista] { return lista->QuantidadeMarcadas() == 0; };
    };
    // The order follows the pages: water, energy, sewage, waste. On the sewage page the
    // contradictory pair is checked before the empty list; both cannot fail together, since the
    // pair needs two ticks.
    return {
        {nenhuma(m_agua),
         ItemObrigatorio(QStringLiteral("NÃO HÁ ABASTECIMENTO DE ÁGUA"), QStringLiteral("abastecimento de água")), nullptr,
         kAviso, ui->TabAgua},
        {nenhuma(m_energia),
         ItemObrigatorio(QStringLiteral("NÃO HÁ ENERGIA ELÉTRICA"), QStringLiteral("abastecimento de energia elétrica")),
         nullptr, kAviso, ui->TabEnergia},
        {[this] {
             // The two kinds of pit exclude each other, and this is where ticking both is refused.
             // The rows are asked for by their text, so these words must stay equal to those of
             // the list.
             return m_esgoto->Marcada(QStringLiteral("FOSSA SÉPTICA")) &&
                    m_esgoto->Marcada(QStringLiteral("FOSSA RUDIMENTAR / COMUM"));
         },
         QStringLiteral("Não é permitido o preenchimento do item %1, quando o item %2 já estiver marcado.")
             .arg(Aspas(QStringLiteral("FOSSA RUDIMENTAR / COMUM")), Aspas(QStringLiteral("FOSSA SÉPTICA"))),
         nullptr, kAviso, ui->TabEsgoto},
        {nenhuma(m_esgoto),
         ItemObrigatorio(QStringLiteral("NÃO HÁ ESGOTAMENTO SANITÁRIO"),
                         QStringLiteral("tratamento de esgoto sanitário")),
         nullptr, kAviso, ui->TabEsgoto},
        {nenhuma(m_destinacaoLixo), QStringLiteral("É obrigatório o preenchimento de algum item de destinação do lixo."),
         nullptr, kAviso, ui->TabLixo},
        {nenhuma(m_tratamentoLixo),
         ItemObrigatorio(QStringLiteral("NÃO FAZ TRATAMENTO"), QStringLiteral("tratamento do lixo/resíduo")), nullptr,
         kAviso, ui->TabLixo},
    };
}

QList<TUICadastro::TPasso> TUICadastroEscolas::PassosSalas()
{
    auto* ui = m_ui.get();
    // Total of the rooms inside and outside the building, with 0 used for a field that has no
    // number. It is worked out at each call, so the tests see what is typed at that moment.
    const auto salas = [ui] { return Numero(ui->EdtSalasDentro, 0) + Numero(ui->EdtSalasFora, 0); };
    // Makes the test for a count that is a part of all the rooms. With 6 inside and 2 outside the
    // limit is 8: a value of 8 passes and 9 fails. The limit is the sum, so climate-controlled
    // rooms may exceed the inside count alone.
    const auto maiorQueSalas = [salas](const QLineEdit* edit) {
        return [salas, edit] { return Numero(edit, 0) > 0 && Numero(edit, 0) > salas(); };
    };
    const QString maior = QStringLiteral("O campo %1 não pode ser preenchido com valor maior que a soma dos campos %2 e %3.");
    // The first two rows test the same zero sum but send the user to different fields: with the
    // building ticked to the inside count, otherwise to the outside one. A building with 0 inside
    // and 3 outside passes both. The extra paragraph of the second message is chosen while
    // building, from whether the inside field is open.
    return {
        {[this, salas] { return m_estado.PredioEscolar && salas() == 0; },
         QStringLiteral("É obrigatório o preenchimento do campo %1 quando o item %2 do local de funcionamento da escola "
                        "estiver marcado.")
             .arg(kSalasDentro, kPredio),
         ui->EdtSalasDentro, kAviso, ui->TabAcessibilidade},
        {[salas] { return salas() == 0; },
         QStringLiteral("É obrigatório o preenchimento do campo %1 quando o campo %2 não for preenchido.")
                 .arg(kSalasFora, kSalasDentro) +
             // The inside count cannot be typed without the building: say so,
             // and which field is left to her.
             (ui->EdtSalasDentro->isEnabled()
                  ? QString()
                  : QStringLiteral("\n\nO campo %1 só pode ser preenchido quando o item %2 do local de funcionamento "
                                   "da escola estiver marcado (página 'Local de funcionamento'): sem ele, informe as "
                                   "salas de aula da escola no campo %3.")
                        .arg(kSalasDentro, kPredio, kSalasFora)),
         ui->EdtSalasFora, kAviso, ui->TabAcessibilidade},
        {maiorQueSalas(ui->EdtSalasClimatizadas),
         maior.arg(Aspas(QStringLiteral("Salas climatizadas")), kSalasDentro, kSalasFora), ui->EdtSalasClimatizadas,
         kAviso, ui->TabAcessibilidade},
        {maiorQueSalas(ui->EdtSalasAcessibilidade),
         maior.arg(Aspas(QStringLiteral("Salas de acessibilidade a deficientes")), kSalasDentro, kSalasFora),
         ui->EdtSalasAcessibilidade, kAviso, ui->TabAcessibilidade},
    };
}

QList<TUICadastro::TPasso> TUICadastroEscolas::PassosEquipamentos()
{
    QList<TPasso> passos;
    // Each row gives two steps that hold tick and quantity together: ticked with quantity 0 fails,
    // unticked with quantity 5 fails, and ticked with 5 or unticked with 0 passes.
    for (int i = 0; i < m_qtdeEquipamentos->QuantidadeLinhas(); ++i) {
        // Row and item are captured as pointers and read when the steps run.
        // BtnAlterarEquipamentoClick refills this list, so steps built before that call should not
        // be used after it.
        const QTreeWidgetItem* linha = m_qtdeEquipamentos->Linha(i);
        const TItemVinculoEscola* item = m_qtdeEquipamentos->Item(linha);
        passos += QList<TPasso>{
            {[this, linha, item] { return m_qtdeEquipamentos->Marcada(linha) && item->Quantidade() == 0; },
             QStringLiteral("É obrigatório o preenchimento da quantidade nos equipamentos informados para a escola."),
             nullptr, kAviso, m_ui->TabEquipamentos},
            {[this, linha, item] { return !m_qtdeEquipamentos->Marcada(linha) && item->Quantidade() > 0; },
             QStringLiteral("Não é possível desmarcar equipamentos dos quais a escola possui quantidade informada."),
             nullptr, kAviso, m_ui->TabEquipamentos},
        };
    }
    return passos;
}

// A course linked to the school needs one of the census stages of its stage
// checked, as the link dialog asked when it was linked (EtapasDoCurso). When
// she unticked them all, the first one is named as the one she may not
// untick and every one she unticked is checked again, so the next save goes
// through; stages she never ticked are never said to be unticked: the course
// and the stages it needs are named, and she ticks the one the school offers.
QList<TUICadastro::TPasso> TUICadastroEscolas::PassosEtapas()
{
    // One record for each pair of modality and stage that has linked courses and not a single
    // ticked census stage.
    struct TFalta {
        QStringList Cursos;
        // Borrowed from the items of m_etapas and not owned here; the messages need their names.
        std::vector<const TEtapaEscola*> Etapas;  // of the course's stage
        // Stays empty when the user ticked none of the group before, and that difference decides
        // which message and which repair apply.
        std::vector<QTreeWidgetItem*> Desmarcadas;  // by her, to check again
    };
    std::vector<TFalta> faltas;
    // Pairs of modality and stage already dealt with. Several census stages share one pair, and
    // without this set the same courses would be reported once per row.
    std::set<std::pair<int, int>> vistas;
    for (int i = 0; i < m_etapas->QuantidadeLinhas(); ++i) {
        // The cast is unchecked, so every item placed in m_etapas has to be a TEtapaEscola.
        const auto* etapa = static_cast<const TEtapaEscola*>(m_etapas->Item(m_etapas->Linha(i)));
        // The insertion reports false for a pair seen before, so a group is handled only at its
        // first row.
        if (!vistas.insert({etapa->CodigoModalidade(), etapa->CodigoEtapa()}).second)
            continue;
        const auto vinculos =
            m_escola.VinculosCursos()->AtivosPorModalidadeEtapa(etapa->CodigoModalidade(), etapa->CodigoEtapa());
        // Without active course links the group may be left wholly unticked.
        if (!vinculos)
            continue;
        TFalta falta;
        bool alguma = false;
        // Starts at i because that is the first row of its group, so nothing before it can belong.
        // The loop ends at the first ticked stage, which leaves the record half filled; that does
        // no harm, as it is then thrown away.
        for (int j = i; j < m_etapas->QuantidadeLinhas() && !alguma; ++j) {
            QTreeWidgetItem* linha = m_etapas->Linha(j);
            const auto* outra = static_cast<const TEtapaEscola*>(m_etapas->Item(linha));
            if (outra->CodigoModalidade() != etapa->CodigoModalidade() || outra->CodigoEtapa() != etapa->CodigoEtapa())
                continue;
            alguma = m_etapas->Marcada(linha);
            falta.Etapas.push_back(outra);
            // A stage counts as unticked by the user if it is linked to the school or is among
            // those remembered as ticked earlier. The second part covers a stage ticked in the
            // dialog but not yet linked, which Marcado alone would miss.
            if (outra->Marcado() || m_etapasJaMarcadas.count(outra))
                falta.Desmarcadas.push_back(linha);
        }
        // One ticked stage satisfies all the courses of the group, whichever stage it is.
        if (alguma)
            continue;
        for (const TVinculoCursoEscola* vinculo : *vinculos)
            falta.Cursos << vinculo->NomeCurso();
        faltas.push_back(std::move(falta));
    }
    // No step is added at all when every linked course has its stage.
    if (faltas.empty())
        return {};

    QStringList partes;
    // Only the first unticked stage is named in the opening sentence, even if several groups are
    // missing one. The courses of all groups follow further down.
    const auto desmarcada = std::find_if(faltas.begin(), faltas.end(),
                                         [](const TFalta& f) { return !f.Desmarcadas.empty(); });
    if (desmarcada != faltas.end()) {
        const auto* primeira = static_cast<const TEtapaEscola*>(m_etapas->Item(desmarcada->Desmarcadas.front()));
        // For EnsinoInfantil the sentence names the whole ensino, since any of its stages would
        // do; for the others it names the stage itself. Both name the modality.
        partes << (EnEnsino::CodigoToEnsino(primeira->CodigoEnsino()) == EnEnsino::EnsinoInfantil
                       ? QStringLiteral("Não é possível desmarcar todas as etapas do ensino %1 da modalidade %2, pois "
                                        "a escola possui curso(s) vinculado(s) ao Ensino.")
                             .arg(Aspas(primeira->NomeEnsino()), Aspas(primeira->NomeModalidade()))
                       : QStringLiteral("Não é possível desmarcar a etapa %1 da modalidade %2, pois a escola possui "
                                        "curso(s) vinculado(s) à mesma.")
                             .arg(Aspas(primeira->NomeEtapa()), Aspas(primeira->NomeModalidade())));
    }
    // The two values steer the closing sentences and are independent. If one group had two stages
    // unticked and another never had any, the count is 2 and the flag is true: the plural sentence
    // and the request to tick a stage both appear.
    int devolvidas = 0;
    bool semMarca = false;
    for (const TFalta& falta : faltas) {
        for (const QString& curso : falta.Cursos)
            partes << EtapasDoCurso::Necessidade(curso, falta.Etapas, true) + QLatin1Char('.');
        // Counts rows over all the groups, so two groups with one unticked stage each also give
        // the plural sentence.
        devolvidas += int(falta.Desmarcadas.size());
        semMarca = semMarca || falta.Desmarcadas.empty();
    }
    if (devolvidas > 0)
        partes << (devolvidas > 1 ? QStringLiteral("As etapas desmarcadas foram marcadas novamente: confira e salve outra "
                                                   "vez.")
                                  : QStringLiteral("A etapa desmarcada foi marcada novamente: confira e salve outra "
                                                   "vez."));
    if (semMarca)
        partes << QStringLiteral("Marque na página %1 a etapa que a escola oferece e salve outra vez.")
                      .arg(EtapasDoCurso::Pagina());
    // The failure was established while building, so the test returns true without looking again;
    // a tick changed in between goes unnoticed. The repair waits inside it so that a chain stopped
    // by an earlier step leaves the ticks alone. The records are captured by value because the
    // local list is gone by then.
    return {{[this, faltas] {
                 for (const TFalta& falta : faltas)
                     for (QTreeWidgetItem* linha : falta.Desmarcadas) {
                         m_etapas->Marcar(linha, true);
                         // The row and its item are set together; otherwise the item would still
                         // say unselected while the screen shows the tick.
                         m_etapas->Item(linha)->SetSelecionado(true);
                     }
                 return true;
             },
             partes.join(QStringLiteral("\n\n")), nullptr, kAviso, m_ui->TabEtapasFormasEnsino}};
}

QList<TUICadastro::TPasso> TUICadastroEscolas::PassosLinguas()
{
    auto* ui = m_ui.get();
    // Index 0 to 2 stands for the fields 1 to 3, and the messages below use the field numbers.
    QComboBox* combos[] = {ui->CboLinguaIndigena1, ui->CboLinguaIndigena2, ui->CboLinguaIndigena3};
    QWidget* vazio = nullptr;
    // Picks the first open blank combo while building, to receive the focus of the 'none filled'
    // step. It stays null when no open combo is blank, and then that step does not fail either as
    // long as the first combo is open.
    for (QComboBox* combo : combos)
        if (!vazio && combo->isEnabled() && combo->currentText().trimmed().isEmpty())
            vazio = combo;
    // Two blank combos do not count as the same language. The pairs 0-1, 0-2 and 1-2 cover the
    // three combos; the message names the earlier field and the later combo gets the focus. With
    // the same language in 1 and 3, the pair 0-2 fails and combo 3 is focused.
    const auto igual = [combos](int a, int b) {
        return [combos, a, b] {
            return !combos[a]->currentText().isEmpty() && combos[a]->currentText() == combos[b]->currentText();
        };
    };
    // Wraps a test so that it counts only while the indigenous language is ticked. The flag comes
    // from RegraLinguas, and it is read when the step runs.
    const auto comBandeira = [this](std::function<bool()> falha) {
        return [this, falha] { return m_estado.LinguaIndigena && falha(); };
    };
    const QString jaInformada = QStringLiteral("A língua indígena já foi informada no campo %1.");
    QWidget* pagina = ui->TabLinguaEnsino;
    return {
        {[this] { return m_estado.EscolaIndigena && m_linguas->QuantidadeMarcadas() == 0; },
         QStringLiteral("É obrigatório o preenchimento de alguma língua de ensino, quando a educação escolar for indígena."),
         nullptr, kAviso, pagina},
        {comBandeira([combos] {
             // One filled combo is enough to pass. RegraLinguas empties the second and third when
             // the first is blank, so in practice it is the first that is missing, as the message
             // says.
             return std::all_of(std::begin(combos), std::end(combos),
                                [](const QComboBox* c) { return c->currentText().trimmed().isEmpty(); });
         }),
         QStringLiteral("É obrigatório o preenchimento do campo %1 quando o item %2 estiver preenchido.")
             .arg(Aspas(QStringLiteral("Língua indígena 1")), Aspas(EnLinguaEnsino::ToStr(EnLinguaEnsino::LinguaIndigena))),
         vazio, kAviso, pagina},
        {comBandeira(igual(0, 1)), jaInformada.arg(Aspas(QStringLiteral("Língua indígena 1"))), combos[1], kInformacao,
         pagina},
        {comBandeira(igual(0, 2)), jaInformada.arg(Aspas(QStringLiteral("Língua indígena 1"))), combos[2], kInformacao,
         pagina},
        {comBandeira(igual(1, 2)), jaInformada.arg(Aspas(QStringLiteral("Língua indígena 2"))), combos[2], kInformacao,
         pagina},
    };
}

QList<TUICadastro::TPasso> TUICadastroEscolas::PassosUnidadeVinculada()
{
    auto* ui = m_ui.get();
    // Wraps a test so that it runs only with the basic education option chosen, and hands it the
    // trimmed code of the head school. With neither option chosen, all the steps of this group
    // pass.
    const auto basica = [ui](std::function<bool(const QString&)> falha) {
        return [ui, falha] { return ui->RbtEducacaoBasica->isChecked() && falha(Campo(ui->EdtCodigoEscolaSede)); };
    };
    // The same for higher education and the code of the institution. The tests receive that code
    // as text, not as a number.
    const auto superior = [ui](std::function<bool(const QString&)> falha) {
        return [ui, falha] { return ui->RbtEnsinoSuperior->isChecked() && falha(Campo(ui->EdtCodigoIES)); };
    };
    QWidget* pagina = ui->TabUnidadeOfertante;
    // The rows go from cheap to costly: blank, length, then validity, so each can count on the
    // ones before. With basic education chosen, a code of '123' has 3 characters and stops at the
    // length row before it is converted. For higher education the institution is looked up only
    // once a code is present.
    return {
        {basica([ui](const QString& c) { return ui->EdtCodigoEscolaSede->isEnabled() && c.isEmpty(); }),
         QStringLiteral("O campo Código da escola sede deve ser informado."), ui->EdtCodigoEscolaSede, kAviso, pagina},
        {basica([](const QString& c) { return c.size() < 8; }),
         QStringLiteral("O código da escola sede informado deve possuir 8 dígitos."), ui->EdtCodigoEscolaSede, kAviso,
         pagina},
        {basica([this](const QString& c) { return !TLGEscolas::ValidarCodigoInep(c.toLongLong(), m_estado.CodigoUf); }),
         MensagemCampoInvalido(QStringLiteral("Código da escola sede")),
         ui->EdtCodigoEscolaSede, kAviso, pagina},
        {basica([ui](const QString& c) { return c == Campo(ui->EdtCodigoINEP); }),
         QStringLiteral("O código da escola informado não pode ser igual ao código INEP da escola."),
         ui->EdtCodigoEscolaSede, kAviso, pagina},
        {superior([](const QString& c) { return c.isEmpty(); }), QStringLiteral("O campo Código da IES deve ser informado."),
         ui->EdtCodigoIES, kAviso, pagina},
        {superior([this](const QString& c) { return !m_logica.InstituicaoSuperiorAtiva(c); }),
         QStringLiteral("O campo Código da IES informado é inválido ou a instituição não está mais ativa."),
         ui->EdtCodigoIES, kAviso, pagina},
    };
}

// The windows of the class module, as its logic opens them: the query
// window (its closing frees the logic object), the finders (each prepares
// the finders' data source with its base condition, shows a new window
// modally and hands the class it read to the caller, null on Cancel), and
// the class windows behind IJanelasTurmas, installed at registration.
#include "UntLGTurmas.h"

#include "ClsDialogos.h"
#include "ClsDisciplina.h"
#include "ClsMensagem.h"
#include "ClsRegistroModulos.h"
#include "NxqGerenciadorFiltros.h"
#include "UntDataAccess.h"
#include "UntExcecoes.h"
#include "UntOrigemDados.h"
#include "UntUICadastroAtividadesTurmasComplementares.h"
#include "UntUICadastroAulasDisciplinas.h"
#include "UntUICadastroConfiguracaoDisciplinasNovo.h"
#include "UntUICadastroRestauraAulas.h"
#include "UntUICadastroTurmas.h"
#include "UntUICadastroTurmasAEE.h"
#include "UntUICadastroTurmasComplementares.h"
#include "UntUICadastroTurmasVinculoProfessor.h"
#include "UntUIConsultaTurmas.h"
#include "UntUILocalizarTurmas.h"

#include <QApplication>

#include <map>

namespace {
// Turma appears only in the return type and cannot be deduced, which is why callers name both
// template arguments. Each caller passes the window type together with the kind of class its
// TomarTurma gives.
template <class Janela, class Turma>
std::unique_ptr<Turma> Mostrar(Janela& janela, const QString& titulo)
{
    janela.SetTitulo(titulo);
    if (Dialogos::Executar(&janela) != QDialog::Accepted)
        return nullptr;
    // The class is taken out of the window before the caller's local window is destroyed, and from
    // then on belongs to whoever called the finder.
    return janela.TomarTurma();
}
}  // namespace

std::unique_ptr<TTurmaRegular> TLGTurmas::LocalizarTurmaRegular(QWidget* pai)
{
    return LocalizarTurma(QStringLiteral("Localizar turma regular"), pai);
}

// The common path of the finders: prepare the slot, read its condition back, build the window,
// show it.
std::unique_ptr<TTurmaRegular> TLGTurmas::LocalizarTurma(const QString& titulo, QWidget* pai)
{
    // Has to precede the window: CondicaoLocalizacao reads the condition from the slot, so in the
    // other order the window would get the previous search's condition, or an empty one.
    PrepararLocalizacao();
    TUILocalizarTurmas janela(*this, CondicaoLocalizacao(), pai);
    return Mostrar<TUILocalizarTurmas, TTurmaRegular>(janela, titulo);
}

// Opens the same window as LocalizarTurma; only the condition left in the slot differs. Which
// codes take effect depends on the two flags, as PrepararLocalizacaoFiltrada decides.
std::unique_ptr<TTurmaRegular> TLGTurmas::LocalizarTurmaFiltrada(int codigoSerie, int codigoTurma,
                                                                 const QString& titulo, bool restringirModalidades,
                                                                 bool somenteAbertas, QWidget* pai)
{
    PrepararLocalizacaoFiltrada(codigoSerie, codigoTurma, restringirModalidades, somenteAbertas);
    TUILocalizarTurmas janela(*this, CondicaoLocalizacao(), pai);
    return Mostrar<TUILocalizarTurmas, TTurmaRegular>(janela, titulo);
}

std::unique_ptr<TTurmaRegular> TLGTurmas::LocalizarTurmaMovimentacao(int codigoEscola, int codigoSerie,
                                                                     const QString& titulo, int resultadoFinal,
                                                                     int codigoTurma, QWidget* pai)
{
    // The parameters are all plain integers, and their order differs from this method's, which has
    // the title in the middle. The compiler would accept two of them swapped.
    PrepararLocalizacaoMovimentacao(codigoEscola, codigoSerie, resultadoFinal, codigoTurma);
    TUILocalizarTurmas janela(*this, CondicaoLocalizacao(), pai);
    return Mostrar<TUILocalizarTurmas, TTurmaRegular>(janela, titulo);
}

// Uses its own window type because the AEE search reads other columns than the regular one, with
// no series and no course.
std::unique_ptr<TTurmaAEE> TLGTurmas::LocalizarTurmaAEE(const QString& titulo, QWidget* pai)
{
    PrepararLocalizacaoAEE();
    TUILocalizarTurmasAEE janela(*this, CondicaoLocalizacao(), pai);
    return Mostrar<TUILocalizarTurmasAEE, TTurmaAEE>(janela, titulo);
}

std::unique_ptr<TTurmaComplementar> TLGTurmas::LocalizarTurmaComplementar(const QString& titulo, QWidget* pai)
{
    PrepararLocalizacaoComplementares();
    TUILocalizarTurmasComplementares janela(*this, CondicaoLocalizacao(), pai);
    return Mostrar<TUILocalizarTurmasComplementares, TTurmaComplementar>(janela, titulo);
}

// ----- the query window -----

QWidget* TLGTurmas::JanelaConsulta() const
{
    // Null while no query window is open, so callers have to test it.
    return m_janela;
}

// m_janela is passed as a pointer to member, so the shared opening code can fill the field itself.
// The other methods here then find the window through it.
void TLGTurmas::ExibirConsulta()
{
    ConsultaModulo::Abrir<TUIConsultaTurmas>(*this, &TLGTurmas::m_janela, EnModulos::ModuloTurmas);
}

// False means only that there was no window to close.
bool TLGTurmas::FecharConsulta()
{
    if (!m_janela)
        return false;
    // Closing this window is what frees the logic object, so no member is used after this call.
    m_janela->close();
    return true;
}

// With the window open, the window refreshes itself; without it, source 0 is read again if it
// exists. The finders work on slot 1, so this does not disturb a search in progress.
void TLGTurmas::AtualizarConsulta()
{
    ConsultaModulo::AtualizarAposMudanca("Grade de turmas", [this] {
        // The static_cast does no checking: it holds because ExibirConsulta opens m_janela as a
        // TUIConsultaTurmas. Changing the type there means changing it here.
        if (auto* janela = static_cast<TUIConsultaTurmas*>(m_janela.data()))
            janela->Atualizar();
        else if (TOrigemDados* origem = m_dados->OrigemDados(0))
            origem->Atualiza();
    });
}

void TLGTurmas::FecharJanelaAoLiberar()
{
    ConsultaModulo::FecharAoLiberar(m_janela);
}

// ----- the class windows -----

namespace {

void Indisponivel(const QString& janela)
{
    TMensagem::Informacao(QStringLiteral("A janela de %1 ainda não está disponível nesta versão do sistema.").arg(janela));
}

// Has no state of its own: each call asks TLGTurmas::Instancia() for the logic object, which must
// exist by then. In the methods that open a registration window, true means it was accepted and
// false that it was not.
class TJanelasTurmas : public IJanelasTurmas {
public:
    bool CadastrarTurma(TTurmaRegular& turma, EnAcao::Valores acao) override
    {
        TUICadastroTurmas dialogo(*TLGTurmas::Instancia(), turma, acao, RegistroModulos::JanelaPrincipal());
        return dialogo.Executar() == QDialog::Accepted;
    }
    bool CadastrarTurmaAEE(TTurmaAEE& turma, EnAcao::Valores acao) override
    {
        TUICadastroTurmasAEE dialogo(*TLGTurmas::Instancia(), turma, acao, RegistroModulos::JanelaPrincipal());
        return dialogo.Executar() == QDialog::Accepted;
    }
    bool CadastrarTurmaComplementar(TTurmaComplementar& turma, EnAcao::Valores acao) override
    {
        TUICadastroTurmasComplementares dialogo(*TLGTurmas::Instancia(), turma, acao,
                                                RegistroModulos::JanelaPrincipal());
        return dialogo.Executar() == QDialog::Accepted;
    }
    bool Abrir(EnJanelaTurma janela, TContextoJanela& contexto) override;
};

// Opens the one window that serves the teacher links of regular, AEE and complementary classes.
// `turma` hides the kind and carries the function that saves its list; it is taken by value and
// moved into the window.
bool AbrirVinculo(EnVinculoProfessor tipo, const TContextoJanela& c, TTurmaVinculo turma)
{
    // A context without an action is treated as an inclusion; another action passes unchanged.
    TUICadastroTurmasVinculoProfessor janela(*TLGTurmas::Instancia(), tipo,
                                             c.Acao == EnAcao::Nenhuma ? EnAcao::Inclusao : c.Acao, std::move(turma),
                                             c.Vinculo, QApplication::activeWindow());
    return janela.Executar() == QDialog::Accepted;
}

// The lessons of one discipline of a class of any kind.
bool AbrirAulasDadas(const TContextoJanela& c, int codigoTurma)
{
    // The discipline and the lessons are dereferenced below, so both are required. The series is
    // passed on as it stands. A missing item gives the same false as a cancelled window.
    if (!c.Disciplina || !c.AulasDadas)
        return false;
    TUICadastroAulasDisciplinas janela(c.Periodos, c.Disciplina->Codigo(), c.Disciplina->Nome(), *c.AulasDadas,
                                       codigoTurma, c.Serie, QApplication::activeWindow());
    return janela.Executar() == QDialog::Accepted;
}

// Serves the three kinds of class, each caller giving its own discipline list. The series and the
// list are required because the window takes them by reference; Vinculos goes as the pointer it
// is.
bool AbrirRestauracao(const TContextoJanela& c, TListaDisciplina* disciplinas)
{
    if (!c.Serie || !disciplinas)
        return false;
    TUICadastroRestauraAulas janela(*disciplinas, c.Vinculos, *c.Serie, QApplication::activeWindow());
    return janela.Executar() == QDialog::Accepted;
}

bool TJanelasTurmas::Abrir(EnJanelaTurma janela, TContextoJanela& c)
{
    // An installed opening takes precedence over the switch below, even for a window that has a
    // case there. This is how another module supplies or replaces a window without this code
    // including it.
    if (const JanelasTurmasExternas::TAbertura* externa = JanelasTurmasExternas::Obter(janela))
        return (*externa)(c);
    TLGTurmas& logica = *TLGTurmas::Instancia();
    // A lambda, not a ready value, because it dereferences c.Turma: it runs only after the case
    // has tested the pointer. The inner function keeps references to the logic and the context,
    // which stay valid because Abrir does not return until the modal window closes. The other two
    // lambdas follow the same rule, each with its own saving method.
    const auto regular = [&] {
        return TTurmaVinculo::De(*c.Turma, [&logica, &c] { return logica.PersistirListaDisciplinasProfessores(*c.Turma); });
    };
    const auto aee = [&] {
        return TTurmaVinculo::De(*c.TurmaAEE, [&logica, &c] { return logica.PersistirListaDisciplinasProfessoresAEE(*c.TurmaAEE); });
    };
    const auto complementar = [&] {
        return TTurmaVinculo::De(*c.TurmaComplementar,
                         [&logica, &c] { return logica.PersistirListaDisciplinasProfessoresComp(*c.TurmaComplementar); });
    };
    // The && in the cases is a guard: a context without the class of the kind asked for gives
    // false before anything is dereferenced or opened.
    switch (janela) {
    case EnJanelaTurma::RestaurarAulas: return c.Turma && AbrirRestauracao(c, c.Turma->Disciplinas());
    case EnJanelaTurma::RestaurarAulasAEE: return c.TurmaAEE && AbrirRestauracao(c, c.TurmaAEE->Disciplinas());
    case EnJanelaTurma::RestaurarAulasComplementar:
        return c.TurmaComplementar && AbrirRestauracao(c, c.TurmaComplementar->Disciplinas());
    case EnJanelaTurma::CadastrarAulasDadas: return c.Turma && AbrirAulasDadas(c, c.Turma->Codigo());
    case EnJanelaTurma::CadastrarAulasDadasAEE: return c.TurmaAEE && AbrirAulasDadas(c, c.TurmaAEE->Codigo());
    case EnJanelaTurma::CadastrarAulasDadasComp:
        return c.TurmaComplementar && AbrirAulasDadas(c, c.TurmaComplementar->Codigo());
    // The braces limit the local window to this case; without them, the jump to a later label
    // would cross its initialization, which C++ rejects.
    case EnJanelaTurma::ReconfigurarDisciplinaTurma: {
        if (!c.Serie || !c.Vinculos)
            return false;
        TUICadastroConfiguracaoDisciplinasNovo configuracao(*c.Serie, *c.Vinculos, QApplication::activeWindow());
        return configuracao.Executar() == QDialog::Accepted;
    }
    case EnJanelaTurma::CadastrarDisciplinaProfessor:
        return c.Turma && AbrirVinculo(EnVinculoProfessor::DisciplinaRegular, c, regular());
    case EnJanelaTurma::CadastrarAEEDisciplinaProfessor:
        return c.TurmaAEE && AbrirVinculo(EnVinculoProfessor::DisciplinaAEE, c, aee());
    case EnJanelaTurma::CadastrarCompDisciplinaProfessor:
        return c.TurmaComplementar && AbrirVinculo(EnVinculoProfessor::DisciplinaComplementar, c, complementar());
    // Uses the same regular() as the discipline link, so both save through
    // PersistirListaDisciplinasProfessores; only the kind of link given to the window differs.
    case EnJanelaTurma::CadastrarOutroProfessor:
        return c.Turma && AbrirVinculo(EnVinculoProfessor::OutroProfessor, c, regular());
    case EnJanelaTurma::CadastrarAEEProfessor:
        return c.TurmaAEE && AbrirVinculo(EnVinculoProfessor::ProfessorAEE, c, aee());
    case EnJanelaTurma::CadastrarCompProfessor:
        return c.TurmaComplementar && AbrirVinculo(EnVinculoProfessor::ProfessorComplementar, c, complementar());
    // Reached only when no opening is installed for this window, since Obter is asked first. The
    // user gets a message and the caller sees the same false as for a cancelled window; the next
    // case behaves alike.
    case EnJanelaTurma::RemanejarAlunos: Indisponivel(QStringLiteral("remanejamento de alunos")); return false;
    case EnJanelaTurma::LancarNotasTurma: Indisponivel(QStringLiteral("lançamento de notas da turma")); return false;
    // The action is passed as it comes: EnAcao::Nenhuma is not turned into an inclusion here, as
    // it is in AbrirVinculo.
    case EnJanelaTurma::CadastrarAtividade: {
        if (!c.Atividade)
            return false;
        TUICadastroAtividadesTurmasComplementares atividade(logica, *c.Atividade, c.Acao, QApplication::activeWindow());
        return atividade.Executar() == QDialog::Accepted;
    }
    }
    // Reached for a value that has no case above.
    return false;
}

}  // namespace

namespace JanelasTurmasExternas {
namespace {
// The map is a static inside the function so that it is built at its first use. An installation
// made while other static objects are still being initialized finds it ready.
std::map<EnJanelaTurma, TAbertura>& Instaladas()
{
    static std::map<EnJanelaTurma, TAbertura> instaladas;
    return instaladas;
}
}  // namespace

// One opening per window: a new one replaces the earlier one, and an empty function removes it,
// after which Abrir goes back to its own switch.
void Definir(EnJanelaTurma janela, TAbertura abertura)
{
    if (abertura)
        Instaladas()[janela] = std::move(abertura);
    else
        Instaladas().erase(janela);
}

// The pointer refers to the entry inside the map. Installing other windows does not move it, but
// removing this window's entry leaves it dangling, so use it at once and do not keep it.
const TAbertura* Obter(EnJanelaTurma janela)
{
    const auto achada = Instaladas().find(janela);
    return achada == Instaladas().end() ? nullptr : &achada->second;
}
}  // namespace JanelasTurmasExternas

void TLGTurmas::InstalarJanelas()
{
    SetJanelas(std::make_shared<TJanelasTurmas>());
}

// TUICadastroServidores: the three higher-education course slots of the
// census pages. Their cascades (degree and area to course, state and
// municipality to institution), their chaining (a slot opens once the one
// before it has a course or an institution), the institution outside the
// census table, loading, storing and the save-time checks.
#include "UntUICadastroServidores.h"

#include "ClsMensagem.h"
#include "UntControlesServidores.h"
#include "UntExcecoes.h"
#include "UntLGConfiguracoes.h"
#include "UntLGControlUtilsControles.h"
#include "UntLGServidores.h"
#include "UntRelogio.h"
#include "UntUICadastroServidoresComum.h"
#include "ui_UntUICadastroServidores.h"

using namespace ControlesServidores;
using namespace CadastroServidores;

namespace {

// The argument is the name of the slot or institution as the operator reads it, such as "curso 2"
// or "instituição do curso 2".
QString DadosObrigatorios(const QString& argumento)
{
    return QStringLiteral("O preenchimento dos dados de '%1' é obrigatório.").arg(argumento);
}

}  // namespace

// Here, as in the other slot methods, n runs from 1 to 3 and is not checked; the arrays are
// indexed by n - 1.
void TUICadastroServidores::LigarCurso(int n)
{
    const TControlesCurso& c = m_controlesCursos[size_t(n - 1)];
    // QComboBox::activated is emitted only when the user picks an item, not when code selects or
    // refills. The handlers can therefore refill each other's boxes without loops, but must
    // themselves call whatever has to follow, as CursoUFChange does with ListarInstituicoes.
    const auto ligar = [this, n](QComboBox* caixa, void (TUICadastroServidores::*metodo)(int)) {
        Conectar(caixa, &QComboBox::activated, QStringLiteral("alterar o curso superior"),
                 [this, n, metodo] { (this->*metodo)(n); });
    };
    ligar(c.Grau, &TUICadastroServidores::CursoGrauChange);
    ligar(c.Area, &TUICadastroServidores::CursoAreaChange);
    ligar(c.Curso, &TUICadastroServidores::CursoCursoChange);
    ligar(c.UF, &TUICadastroServidores::CursoUFChange);
    ligar(c.Municipio, &TUICadastroServidores::CursoMunicipioChange);
    ligar(c.Instituicao, &TUICadastroServidores::CursoInstituicaoChange);
    // Like activated, clicked is not emitted by setChecked, so loading or clearing a slot does not
    // run the handler.
    Conectar(c.NaoCadastrada, &QCheckBox::clicked, QStringLiteral("alterar a instituição"),
             [this, n] { CursoNaoCadastradaClick(n); });
    for (QWidget* controle : {static_cast<QWidget*>(c.Area), static_cast<QWidget*>(c.Curso),
                              static_cast<QWidget*>(c.UF), static_cast<QWidget*>(c.Instituicao),
                              static_cast<QWidget*>(c.Ano)})
        AoSair(controle);
}

// ----- course slots -----

void TUICadastroServidores::HabilitarSlot(int n, bool habilitar)
{
    // Type and administrative dependency are left out, as they only show what the chosen
    // institution brings.
    const TControlesCurso& c = m_controlesCursos[size_t(n - 1)];
    for (QWidget* controle : {static_cast<QWidget*>(c.Ano), static_cast<QWidget*>(c.Grau),
                              static_cast<QWidget*>(c.Area), static_cast<QWidget*>(c.Curso),
                              static_cast<QWidget*>(c.UF), static_cast<QWidget*>(c.Municipio),
                              static_cast<QWidget*>(c.Instituicao), static_cast<QWidget*>(c.NaoCadastrada)})
        controle->setEnabled(habilitar);
}

// Empties both the codes behind the slot and its controls. No change handler runs on the way, so
// the codes are reset here explicitly.
void TUICadastroServidores::LimparSlot(int n, bool desabilitar)
{
    m_cursos[size_t(n - 1)] = TSlotCurso();
    const TControlesCurso& c = m_controlesCursos[size_t(n - 1)];
    c.Ano->clear();
    // Degree, area and state keep their items, which PreencherListasCenso puts in, and only lose
    // the selection. The three boxes after them hold lists that depend on a choice, so they lose
    // the items too.
    for (QComboBox* caixa : {c.Grau, c.Area, c.UF})
        caixa->setCurrentIndex(-1);
    for (QComboBox* caixa : {c.Curso, c.Municipio, c.Instituicao})
        Preencher(caixa, {});
    c.Tipo->clear();
    c.DepAdmin->clear();
    c.NaoCadastrada->setChecked(false);
    // Closed even when desabilitar is false; HabilitarSlot is what opens it again.
    c.NaoCadastrada->setEnabled(false);
    if (desabilitar)
        HabilitarSlot(n, false);
}

// A slot opens once the one before it has a course or an institution.
void TUICadastroServidores::HabilitarCursosSuperiores()
{
    if (Visualizacao() || m_escolaridade != EnEscolaridade::EscolaridadeSuperior)
        return;
    // Slots 1 and 2 are looked at in this order so that a closing carries on: when slot 1 is
    // empty, slot 2 is cleared first and then judged as the one before slot 3.
    for (int n = 1; n <= 2; ++n) {
        const TSlotCurso& anterior = m_cursos[size_t(n - 1)];
        const TSlotCurso& proximo = m_cursos[size_t(n)];
        if (anterior.Preenchido() || anterior.CodigoInstituicao != 0)
            HabilitarSlot(n + 1, true);
        else if (!proximo.Preenchido() && proximo.CodigoInstituicao == 0)
            LimparSlot(n + 1, true);
    }
}

// Goes over all three slots whichever box was clicked, and is harmless to repeat: a slot that is
// unticked with its institution box enabled is not touched.
void TUICadastroServidores::AplicarInstituicaoNaoCadastrada()
{
    for (int n = 1; n <= 3; ++n) {
        TSlotCurso& slot = m_cursos[size_t(n - 1)];
        const TControlesCurso& c = m_controlesCursos[size_t(n - 1)];
        // Without a course the tick has no effect on the codes or boxes of the slot.
        if (!slot.Preenchido())
            continue;
        // The special code takes the place of a real institution, so PassosCursos does not ask for
        // one. State and municipality are emptied because they would describe a place the slot no
        // longer refers to.
        if (c.NaoCadastrada->isChecked()) {
            slot.CodigoUF = 0;
            slot.CodigoMunicipio = 0;
            slot.CodigoInstituicao = kInstituicaoNaoCadastrada;
            c.UF->setCurrentIndex(-1);
            Preencher(c.Municipio, {});
            Preencher(c.Instituicao, {});
            c.Tipo->clear();
            c.DepAdmin->clear();
            // The disabled institution box is also the sign, read by the branch below, that the
            // slot was in this condition.
            for (QComboBox* caixa : {c.UF, c.Municipio, c.Instituicao})
                caixa->setEnabled(false);
        } else if (!c.Instituicao->isEnabled()) {
            // The tick has just been removed: the special code must go, or the slot would still
            // count as having an institution. The operator starts again from the state.
            slot.CodigoInstituicao = 0;
            for (QComboBox* caixa : {c.UF, c.Municipio, c.Instituicao})
                caixa->setEnabled(true);
        }
    }
}

// Loads each stored course into the slot of its order number; a slot without one is skipped and
// keeps what it has. Selecting by code does not run the change handlers, so every code of the slot
// is set here next to its box.
void TUICadastroServidores::PreencherCursosSuperiores()
{
    TLGConfiguracoes& config = Configuracoes();
    for (int n = 1; n <= 3; ++n) {
        const TCursoSuperior* curso = m_servidor.CursosSuperiores()->PorOrdem(n);
        if (!curso)
            continue;
        TSlotCurso& slot = m_cursos[size_t(n - 1)];
        const TControlesCurso& c = m_controlesCursos[size_t(n - 1)];
        Selecionar(c.Grau, EnGrauCursoSuperior::ToStr(curso->Grau()));
        slot.CodigoArea = curso->CodigoArea();
        Selecionar(c.Area, curso->Area());
        // Degree and area have to be selected before this, because the course list is asked for by
        // the texts of those two boxes.
        Preencher(c.Curso, m_logica.ListarCursosSuperiores(c.Area->currentText(), c.Grau->currentText()));
        Selecionar(c.Curso, curso->NomeCurso());
        // A year of 0 stands for none and shows as blank; AtualizarCursosSuperiores turns the
        // blank back into 0.
        c.Ano->setText(curso->AnoConclusao() > 0 ? QString::number(curso->AnoConclusao()) : QString());
        slot.CodigoCurso = curso->CodigoCursoSuperior();
        slot.CodigoInstituicao = curso->CodigoInstituicaoSuperior();
        // There is no state, municipality or institution to show here, so the slot gets the same
        // look that AplicarInstituicaoNaoCadastrada gives it, and the lookups below are skipped.
        if (slot.CodigoInstituicao == kInstituicaoNaoCadastrada) {
            c.UF->setCurrentIndex(-1);
            Preencher(c.Municipio, {});
            Preencher(c.Instituicao, {});
            c.Tipo->clear();
            c.DepAdmin->clear();
            for (QComboBox* caixa : {c.UF, c.Municipio, c.Instituicao})
                caixa->setEnabled(false);
            c.NaoCadastrada->setChecked(true);
            continue;
        }
        const TInstituicaoSuperior& instituicao = *curso->InstituicaoSuperior();
        Selecionar(c.UF, instituicao.UF());
        slot.CodigoUF = instituicao.UF().isEmpty() ? 0 : config.CodigoUF(instituicao.UF());
        slot.CodigoMunicipio = instituicao.CodigoMunicipio();
        // Each list is filled before its selection is made, from the state down to the
        // institution, since an item can only be selected once the box holds it.
        Preencher(c.Municipio, instituicao.UF().isEmpty() ? QStringList() : config.ListarMunicipios(instituicao.UF()));
        Selecionar(c.Municipio, instituicao.Municipio());
        Preencher(c.Instituicao, m_logica.ListarInstituicoesSuperiores(slot.CodigoMunicipio));
        // By its code: a name the municipality's list shows more than once
        // carries the code beside it.
        Selecionar(c.Instituicao, m_logica.TextoInstituicaoSuperior(slot.CodigoInstituicao, slot.CodigoMunicipio));
        for (QComboBox* caixa : {c.UF, c.Municipio, c.Instituicao})
            caixa->setEnabled(true);
        c.Tipo->setText(instituicao.TipoInstituicao());
        c.DepAdmin->setText(instituicao.DependenciaAdministrativa());
        c.NaoCadastrada->setChecked(false);
    }
}

// Carries the slots into the staff member's list and marks what the save has to do with each. For
// example, with courses loaded in slots 1 and 2, slot 2 emptied and slot 3 filled, the result is a
// change, a deletion and an inclusion.
void TUICadastroServidores::AtualizarCursosSuperiores()
{
    TListaCursosSuperiores& cursos = *m_servidor.CursosSuperiores();
    for (int n = 1; n <= 3; ++n) {
        const TSlotCurso& slot = m_cursos[size_t(n - 1)];
        TCursoSuperior* curso = cursos.PorOrdem(n);
        if (!slot.Preenchido() && slot.CodigoInstituicao <= 0) {
            // The course stays in the list marked for deletion, so the save can still see it. An
            // empty slot that had no course leaves no trace.
            if (curso)
                curso->SetAcoes({EnAcao::Exclusao});
            continue;
        }
        if (curso) {
            // Marked as changed even when the slot is as it was loaded; nothing is compared.
            curso->SetAcoes({EnAcao::Alteracao});
        } else {
            auto novo = std::make_unique<TCursoSuperior>();
            novo->SetAcoes({EnAcao::Inclusao});
            // The list takes ownership of the new course, and the pointer it gives back is used to
            // fill it in below.
            curso = cursos.Adiciona(std::move(novo));
        }
        // The logic saves by the codes: names and degree stay as loaded.
        curso->SetCodigoCursoSuperior(slot.CodigoCurso);
        curso->SetCodigoInstituicaoSuperior(slot.CodigoInstituicao);
        curso->SetOrdemCursoSuperior(n);
        // Blank text converts to 0, which loading shows as blank again.
        curso->SetAnoConclusao(m_controlesCursos[size_t(n - 1)].Ano->text().trimmed().toInt());
    }
}

void TUICadastroServidores::ListarCursos(int n)
{
    const TControlesCurso& c = m_controlesCursos[size_t(n - 1)];
    // The course shown before stays selected if the new list still has it; otherwise the box loses
    // it and the slot's code goes with it.
    Recarregar(c.Curso, m_logica.ListarCursosSuperiores(c.Area->currentText(), c.Grau->currentText()));
    // The course kept by the new list (if any) gives the slot its code.
    CursoCursoChange(n);
}

void TUICadastroServidores::ListarInstituicoes(int n)
{
    const TControlesCurso& c = m_controlesCursos[size_t(n - 1)];
    TSlotCurso& slot = m_cursos[size_t(n - 1)];
    // An institution name may also exist in the new municipality, and Recarregar then keeps it
    // selected. Its code is looked up again for this municipality, as the old one belongs to
    // another place.
    Recarregar(c.Instituicao, m_logica.ListarInstituicoesSuperiores(slot.CodigoMunicipio));
    slot.CodigoInstituicao = 0;
    if (!c.Instituicao->currentText().isEmpty())
        slot.CodigoInstituicao = m_logica.CodigoInstituicaoSuperior(c.Instituicao->currentText(), slot.CodigoMunicipio);
    MostrarInstituicao(n);
}

void TUICadastroServidores::MostrarInstituicao(int n)
{
    const TControlesCurso& c = m_controlesCursos[size_t(n - 1)];
    // The returned institution is owned here and dropped at the end; only its two texts are kept,
    // in the controls.
    const std::unique_ptr<TInstituicaoSuperior> instituicao =
        m_logica.RecuperarInstituicaoSuperior(m_cursos[size_t(n - 1)].CodigoInstituicao);
    // A failed lookup leaves the texts as they were.
    if (!instituicao)
        return;
    c.DepAdmin->setText(instituicao->DependenciaAdministrativa());
    c.Tipo->setText(instituicao->TipoInstituicao());
}

void TUICadastroServidores::CursoGrauChange(int n)
{
    const TControlesCurso& c = m_controlesCursos[size_t(n - 1)];
    // Without a degree there is no course list. The area and its code stay, so choosing a degree
    // again lists the courses at once.
    if (c.Grau->currentText().isEmpty()) {
        m_cursos[size_t(n - 1)].CodigoCurso.clear();
        Preencher(c.Curso, {});
        return;
    }
    ListarCursos(n);
}

void TUICadastroServidores::CursoAreaChange(int n)
{
    const TControlesCurso& c = m_controlesCursos[size_t(n - 1)];
    TSlotCurso& slot = m_cursos[size_t(n - 1)];
    if (c.Area->currentText().isEmpty()) {
        slot.CodigoArea = 0;
        slot.CodigoCurso.clear();
        Preencher(c.Curso, {});
        return;
    }
    // Has to come before ListarCursos, which ends by looking up the course code within this area
    // code.
    slot.CodigoArea = m_logica.CodigoAreaCursoSuperior(c.Area->currentText());
    ListarCursos(n);
}

void TUICadastroServidores::CursoCursoChange(int n)
{
    const TControlesCurso& c = m_controlesCursos[size_t(n - 1)];
    TSlotCurso& slot = m_cursos[size_t(n - 1)];
    // The code is searched by area and name together, so CodigoArea must already match the area
    // box.
    slot.CodigoCurso = c.Curso->currentText().isEmpty()
                           ? QString()
                           : m_logica.CodigoCursoSuperior(slot.CodigoArea, c.Curso->currentText());
}

void TUICadastroServidores::CursoUFChange(int n)
{
    const TControlesCurso& c = m_controlesCursos[size_t(n - 1)];
    TSlotCurso& slot = m_cursos[size_t(n - 1)];
    const QString uf = c.UF->currentText();
    if (uf.isEmpty()) {
        // Losing the state empties everything that hangs from it, and the codes are cleared with
        // the boxes so that no institution is stored without being shown.
        slot.CodigoUF = slot.CodigoMunicipio = slot.CodigoInstituicao = 0;
        Preencher(c.Municipio, {});
        Preencher(c.Instituicao, {});
        c.Tipo->clear();
        c.DepAdmin->clear();
        return;
    }
    TLGConfiguracoes& config = Configuracoes();
    slot.CodigoUF = config.CodigoUF(uf);
    Recarregar(c.Municipio, config.ListarMunicipios(uf));
    // Recarregar keeps a municipality whose name also exists in the new state, as with a Bom Jesus
    // found in more than one. The code is therefore looked up under the new state code, set just
    // above, before the institutions are listed by it.
    slot.CodigoMunicipio =
        c.Municipio->currentText().isEmpty() ? 0 : config.CodigoMunicipio(c.Municipio->currentText(), slot.CodigoUF);
    ListarInstituicoes(n);
}

void TUICadastroServidores::CursoMunicipioChange(int n)
{
    const TControlesCurso& c = m_controlesCursos[size_t(n - 1)];
    TSlotCurso& slot = m_cursos[size_t(n - 1)];
    if (c.Municipio->currentText().isEmpty()) {
        slot.CodigoMunicipio = slot.CodigoInstituicao = 0;
        Preencher(c.Instituicao, {});
        return;
    }
    // The name alone may not be unique in the country, so the state code held by the slot goes
    // with it.
    slot.CodigoMunicipio = Configuracoes().CodigoMunicipio(c.Municipio->currentText(), slot.CodigoUF);
    ListarInstituicoes(n);
}

void TUICadastroServidores::CursoInstituicaoChange(int n)
{
    const TControlesCurso& c = m_controlesCursos[size_t(n - 1)];
    TSlotCurso& slot = m_cursos[size_t(n - 1)];
    if (c.Instituicao->currentText().isEmpty()) {
        slot.CodigoInstituicao = 0;
        c.Tipo->clear();
        c.DepAdmin->clear();
        return;
    }
    // The text is resolved within the municipality of the slot, the same one its list was made
    // for.
    slot.CodigoInstituicao = m_logica.CodigoInstituicaoSuperior(c.Instituicao->currentText(), slot.CodigoMunicipio);
    MostrarInstituicao(n);
}

void TUICadastroServidores::CursoNaoCadastradaClick(int)
{
    AplicarInstituicaoNaoCadastrada();
}

// Empties one box and what depends on it, codes included: the area takes the course with it, the
// state takes municipality and institution, and the course stands alone. For a box other than
// these three it does nothing.
void TUICadastroServidores::CursoBackspace(int n, QComboBox* caixa)
{
    const TControlesCurso& c = m_controlesCursos[size_t(n - 1)];
    TSlotCurso& slot = m_cursos[size_t(n - 1)];
    if (caixa == c.Area) {
        c.Area->setCurrentIndex(-1);
        Preencher(c.Curso, {});
        slot.CodigoArea = 0;
        slot.CodigoCurso.clear();
    } else if (caixa == c.Curso) {
        c.Curso->setCurrentIndex(-1);
        slot.CodigoCurso.clear();
    } else if (caixa == c.UF) {
        c.UF->setCurrentIndex(-1);
        Preencher(c.Municipio, {});
        Preencher(c.Instituicao, {});
        c.Tipo->clear();
        c.DepAdmin->clear();
        slot.CodigoUF = slot.CodigoMunicipio = slot.CodigoInstituicao = 0;
    }
}

// Returns false when the course is already in another slot, and then clears the slot being left,
// not the other. If slots 1 and 3 hold the same code, leaving slot 3 empties the course of slot 3
// and keeps slot 1.
bool TUICadastroServidores::CursoCursoExit(int n)
{
    TSlotCurso& slot = m_cursos[size_t(n - 1)];
    if (!slot.Preenchido())
        return true;
    bool repetido = false;
    // Empty slots cannot match by accident, since the code compared is known to be filled at this
    // point.
    for (int outro = 1; outro <= 3; ++outro)
        repetido = repetido || (outro != n && m_cursos[size_t(outro - 1)].CodigoCurso == slot.CodigoCurso);
    if (!repetido)
        return true;
    const TControlesCurso& c = m_controlesCursos[size_t(n - 1)];
    TMensagem::Informacao(QStringLiteral("O curso superior selecionado já foi informado para outro curso."));
    c.Curso->setCurrentIndex(-1);
    // The institution goes with the refused course; an institution without a course would be
    // refused by PassosCursos when saving.
    Preencher(c.Instituicao, {});
    c.Tipo->clear();
    c.DepAdmin->clear();
    slot.CodigoCurso.clear();
    slot.CodigoInstituicao = 0;
    c.Curso->setFocus();
    return false;
}

// An empty year passes here, so the operator can move through the fields freely; PassosCursos asks
// for it when there is a course.
bool TUICadastroServidores::AnoConclusaoExit(int n)
{
    QLineEdit* ano = m_controlesCursos[size_t(n - 1)].Ano;
    const QString texto = ano->text().trimmed();
    if (texto.isEmpty())
        return true;
    // The staff come before the census settings in a new installation: until
    // those give a base year, a degree may be no later than this year.
    const int anoBase = Configuracoes().AnoBaseCensoInicial();
    const int anoLimite = anoBase > 0 ? anoBase : Relogio::Hoje().year();
    const int valor = texto.toInt();
    // The lower limit is excluded and the upper one included. With a base year of 2024, 2024 is
    // accepted and 2025 refused, and the message says "anterior a 2025", which is why it adds 1.
    // Text that is not a number converts to 0.
    if (valor > TLGServidores::kAnoMinimoConclusao && valor <= anoLimite)
        return true;
    ControlUtils::ExibirMensagemFocar(QStringLiteral("O campo Ano conclusão informado deve ser posterior a %1 e "
                                                     "anterior a %2.")
                                          .arg(TLGServidores::kAnoMinimoConclusao)
                                          .arg(anoLimite + 1),
                                      ano, 3);
    return false;
}

// The course checks of a staff member with higher education, slot by slot.
QList<TUICadastro::TPasso> TUICadastroServidores::PassosCursos()
{
    // Each step pairs a condition that is true when something is wrong with its message and the
    // control it concerns. The conditions read the slots when they are run, not now, and they hold
    // this dialog's pointer, so the list must not outlive it.
    QList<TPasso> passos;
    const auto slot = [this](int n) -> const TSlotCurso& { return m_cursos[size_t(n - 1)]; };
    const auto controles = [this](int n) -> const TControlesCurso& { return m_controlesCursos[size_t(n - 1)]; };
    const auto anoVazio = [controles](int n) { return controles(n).Ano->text().trimmed().isEmpty(); };
    // A disabled year field is not demanded, since the operator could not fill it in.
    const auto semAno = [slot, controles, anoVazio](int n) {
        return slot(n).Preenchido() && anoVazio(n) && controles(n).Ano->isEnabled();
    };
    const auto semInstituicao = [slot](int n) { return slot(n).Preenchido() && slot(n).CodigoInstituicao == 0; };
    // Leftovers of a slot without a course: a year or a listed institution on its own.
    const auto soResto = [slot, anoVazio](int n) {
        return !slot(n).Preenchido() && (!anoVazio(n) || slot(n).CodigoInstituicao > 0);
    };
    // Catches what the other two miss. A slot where only a state was chosen has no course, no year
    // and institution 0, so neither semInstituicao nor soResto is true for it.
    const auto localSemInstituicao = [slot, controles](int n) {
        return slot(n).CodigoInstituicao == 0 &&
               (!controles(n).UF->currentText().isEmpty() || !controles(n).Municipio->currentText().isEmpty());
    };
    // Higher education calls for at least one course. When any slot has one, this step passes and
    // the gaps between slots are left to the steps inside the loop.
    passos.append({[slot] { return !slot(1).Preenchido() && !slot(2).Preenchido() && !slot(3).Preenchido(); },
                   DadosObrigatorios(QStringLiteral("Curso 1")), controles(1).Ano});
    passos.append({[semAno] { return semAno(1); }, DadosObrigatorios(QStringLiteral("Curso 1")), controles(1).Ano});
    for (int n = 1; n <= 3; ++n) {
        const QString curso = QStringLiteral("curso %1").arg(n);
        const QString instituicao = QStringLiteral("instituição do curso %1").arg(n);
        // The year of slot 1 is already checked before the loop, under the name "Curso 1".
        if (n > 1)
            passos.append({[semAno, n] { return semAno(n); }, DadosObrigatorios(curso), controles(n).Ano});
        passos.append({[semInstituicao, n] { return semInstituicao(n); }, DadosObrigatorios(instituicao),
                       controles(n).UF});
        passos.append({[soResto, n] { return soResto(n); }, DadosObrigatorios(curso), controles(n).Ano});
        // These two gap checks can be met because HabilitarCursosSuperiores keeps a filled slot
        // open after the one before it was emptied. With courses in slots 1 and 3 only, the check
        // for slot 2 is the one that is true.
        if (n == 1)
            passos.append({[slot] { return !slot(1).Preenchido() && (slot(2).Preenchido() || slot(3).Preenchido()); },
                           QStringLiteral("O preenchimento dos dados do curso 1 é obrigatório quando o curso 2 ou o "
                                          "curso 3 estiverem sido informados."),
                           controles(1).Ano});
        if (n == 2)
            passos.append({[slot] { return !slot(2).Preenchido() && slot(3).Preenchido(); },
                           QStringLiteral("O preenchimento dos dados do curso 2 é obrigatório quando o curso 3 tiver "
                                          "sido informado."),
                           controles(2).Ano});
        passos.append({[localSemInstituicao, n] { return localSemInstituicao(n); }, DadosObrigatorios(instituicao),
                       controles(n).UF});
    }
    return passos;
}

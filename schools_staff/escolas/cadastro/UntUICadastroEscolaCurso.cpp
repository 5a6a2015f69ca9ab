/*
 * Links a course to a school or switches an existing link on and off. Filling the window reads the
 * linked course when altering; otherwise no course is chosen until the search button brings one.
 * From then on the checks, the refusal texts and the saved values all come from m_curso, the
 * course itself, and not from the text in the box. The first validation step has to refuse a
 * missing course before the others run, because they read m_curso without testing it. Saving hands
 * the logic a separate link and touches the caller's link only after success.
 */
#include "UntUICadastroEscolaCurso.h"

#include "ClsEscola.h"
#include "UntLGCursos.h"
#include "UntEtapasDoCurso.h"
#include "UntLGEscolas.h"
#include "ui_UntUICadastroEscolaCurso.h"

#include <QStringList>

namespace {
// With %1 filled in, the box reads "(SELECIONE UM CURSO CLICANDO NO BOTÃO AO LADO)". It is display
// text only: the checks look at m_curso, so this text never counts as a course.
const QString kSemCurso = QStringLiteral("(SELECIONE UM %1 CLICANDO NO BOTÃO AO LADO)").arg(QStringLiteral("CURSO"));

}  // namespace

TUICadastroEscolaCurso::TUICadastroEscolaCurso(TLGEscolas& logica, TVinculoCursoEscola& vinculo,
                                               const TEscola& escola, EnAcao::Valores acao, QWidget* pai)
    : TUICadastro(acao, QStringLiteral("salvar o vínculo do curso"), pai),
      m_ui(std::make_unique<Ui::TUICadastroEscolaCurso>()), m_logica(logica), m_vinculo(vinculo), m_escola(escola)
{
    m_ui->setupUi(this);
    // The save has been undone by the logic: the user may correct and retry.
    SetFecharAoFalhar(false);
    Conectar(m_ui->BtnLocalizarCurso, &QToolButton::clicked, QStringLiteral("localizar o curso"),
             &TUICadastroEscolaCurso::BtnLocalizarCursoClick);
}

// Defined here because the header only declares the Ui class, and unique_ptr needs the complete
// type to delete it.
TUICadastroEscolaCurso::~TUICadastroEscolaCurso() = default;

void TUICadastroEscolaCurso::EntidadeParaControles()
{
    if (Acao() == EnAcao::Alteracao) {
        // The link holds codes and names, but the checks and PreencherVinculo need the whole
        // course, calendar included, so it is read again by its code.
        m_curso = m_cursos->RecuperarCurso(m_vinculo.CodigoCurso(), true);
        MostrarCurso();
        m_ui->ChkAtivo->setChecked(m_vinculo.CursoAtivo());
        // The course of an existing link is fixed; only "Ativo" can change. PassosValidacao also
        // reads this disabled state to decide whether the box may be named as the control at
        // fault.
        m_ui->EdtCurso->setEnabled(false);
        m_ui->BtnLocalizarCurso->setEnabled(false);
        m_ui->ChkAtivo->setFocus();
        return;
    }
    m_ui->ChkAtivo->setChecked(true);
    MostrarCurso();
    m_ui->EdtCurso->setFocus();
}

void TUICadastroEscolaCurso::MostrarCurso()
{
    m_ui->EdtCurso->setText(m_curso && m_curso->Codigo() > 0 ? m_curso->Nome() : kSemCurso);
}

void TUICadastroEscolaCurso::BtnLocalizarCursoClick()
{
    if (!m_ui->BtnLocalizarCurso->isEnabled())
        return;
    // Only the courses the school does not offer yet; no choice leaves none
    // chosen. The dialog's other choices ("Ativo") stay as they were.
    m_curso = m_cursos->LocalizarCurso(m_escola.CodigoEscola(), false, this);
    MostrarCurso();
    m_ui->EdtCurso->setFocus();
}

// The course, the census stages of its stage and where they are ticked:
// the school window stays behind this dialog, so it says to leave it first.
QString TUICadastroEscolaCurso::EtapasQueFaltam() const
{
    // The text is built together with the list of steps, before the first step has refused a
    // missing course, so null must be handled here.
    if (!m_curso)
        return {};
    const auto etapas = EtapasDoCurso::Da(*m_escola.Etapas(), m_curso->CodigoModalidade(), m_curso->CodigoEtapa());
    if (etapas.empty())
        return {};
    return QStringLiteral("\n\n%1, na página %2 da escola. Cancele esta janela, marque a etapa na escola e inclua o "
                          "curso outra vez.")
        .arg(EtapasDoCurso::Necessidade(m_curso->Nome(), etapas, false), EtapasDoCurso::Pagina());
}

QList<TUICadastro::TPasso> TUICadastroEscolaCurso::PassosValidacao()
{
    const auto semCurso = [this] { return !m_curso || m_curso->Codigo() <= 0; };
    // Builds two tests from one body: false looks for any ticked stage of the course's modality,
    // true for its exact stage. As in the other steps, true means refusal. An inactive link skips
    // both, so a course can be deactivated after its stage was unticked.
    const auto etapas = [this](bool comEtapa) {
        return [this, comEtapa] {
            if (!m_ui->ChkAtivo->isChecked())
                return false;
            const TListaEtapasEscola* escolaEtapas = m_escola.Etapas();
            return comEtapa ? !escolaEtapas->SelecionadasPorModalidadeEtapa(m_curso->CodigoModalidade(),
                                                                          m_curso->CodigoEtapa())
                            : !escolaEtapas->SelecionadasPorModalidade(m_curso->CodigoModalidade());
        };
    };
    QWidget* curso = m_ui->EdtCurso->isEnabled() ? m_ui->EdtCurso : nullptr;
    // Worked out now and not when a step fails, so the message describes the course chosen when
    // the list was built.
    const QString faltam = EtapasQueFaltam();
    return {
        {semCurso, MensagemCampoObrigatorio(QStringLiteral("Curso")), m_ui->EdtCurso, 3},
        {[this] {
             // Classes of the course keep it active; the box is ticked again.
             if (Acao() != EnAcao::Alteracao || m_ui->ChkAtivo->isChecked() ||
                 !m_logica.PossuiTurmasCurso(m_escola.CodigoEscola(), m_curso->Codigo()))
                 return false;
             m_ui->ChkAtivo->setChecked(true);
             return true;
         },
         QStringLiteral("Não é possível desativar o curso na escola, pois ainda existem turmas cadastradas."), nullptr,
         2},
        {etapas(false),
         QStringLiteral("Não é possível efetuar a inclusão do curso selecionado, pois a escola não possui a modalidade "
                        "da qual o curso pertence. As modalidades e etapas devem ser incluídas na escola antes de "
                        "efetuar os vínculos com os cursos.") +
             faltam,
         curso, 2},
        {etapas(true),
         QStringLiteral("Não é possível efetuar a inclusão do curso selecionado, pois a escola não possui a etapa da "
                        "qual o curso pertence. As etapas devem ser incluídas na escola antes de efetuar os vínculos "
                        "com os cursos.") +
             faltam,
         curso, 2},
    };
}

void TUICadastroEscolaCurso::PreencherVinculo(TVinculoCursoEscola& vinculo) const
{
    vinculo.SetCodigoEscola(m_vinculo.CodigoEscola());
    vinculo.SetNomeEscola(m_vinculo.NomeEscola());
    vinculo.SetAcoes(EnAcoes{Acao()});
    vinculo.SetCodigoCurso(m_curso->Codigo());
    vinculo.SetNomeCurso(m_curso->Nome());
    vinculo.SetCodigoModalidade(m_curso->CodigoModalidade());
    vinculo.SetCodigoEtapa(m_curso->CodigoEtapa());
    vinculo.SetCodigoEnsino(m_curso->CodigoEnsino());
    vinculo.SetCursoAtivo(m_ui->ChkAtivo->isChecked());
    // A course without a calendar leaves the link's year and period as they were.
    if (const TCalendario* calendario = m_curso->Calendario()) {
        vinculo.SetAno(calendario->AnoLetivo());
        vinculo.SetPeriodoAno(calendario->PeriodoAno());
    }
}

bool TUICadastroEscolaCurso::Persistir()
{
    // The link in the school's list changes only once the database has it.
    TVinculoCursoEscola gravado;
    PreencherVinculo(gravado);
    if (!m_logica.PersistirCursoNaEscola(gravado))
        return false;
    // Filled a second time instead of copying gravado, so fields that PreencherVinculo does not
    // set keep their values in the school's link.
    PreencherVinculo(m_vinculo);
    return true;
}

QString TUICadastroEscolaCurso::UltimoErro() const
{
    return m_logica.UltimoErro();
}

/*
 * Runs six teacher-link windows from one constant table, whose row for m_tipo decides what is
 * shown, which roles are searched and how the result is saved. EntidadeParaControles loads an
 * existing link, the search button replaces the choice, and PassosValidacao refuses to go on
 * without one. All of them meet in m_escolhido, the teacher chosen so far, which Persistir needs
 * filled. Discipline windows then write that teacher into the links in memory and call the
 * SalvarVinculos callback. The others save m_escolhido itself through a method pointer from the
 * table and then hand it to the class's list.
 */
#include "UntUICadastroTurmasVinculoProfessor.h"

#include "ClsDisciplina.h"
#include "ClsDisciplinaProfessor.h"
#include "ClsMensagem.h"
#include "ClsVinculoProfessorTurma.h"
#include "EnumDiaSemana.h"
#include "EnumFuncaoProfessor.h"
#include "UntLGTurmas.h"
#include "ui_UntUICadastroTurmasVinculoProfessor.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QStyledItemDelegate>

namespace {

using EnFuncaoProfessor::FuncaoApoioDeficiencia;
using EnFuncaoProfessor::FuncaoAuxiliar;
using EnFuncaoProfessor::FuncaoDocente;
using EnFuncaoProfessor::FuncaoGuiaInterprete;
using EnFuncaoProfessor::FuncaoMonitorAtividade;
using EnFuncaoProfessor::FuncaoTradutor;

// What differs between the six windows.
struct TMembro {
    EnVinculoProfessor Tipo;
    const char* Nome;
    bool Disciplina;    // links a teacher to a discipline (else adds a professional)
    bool AulasSemana;   // edits the discipline's lessons on each weekday
    EnFuncaoProfessor::ConjuntoValores Funcoes;
    EnTipoTurma::Valores TipoTurma;
    // Null in the discipline rows, which save through the SalvarVinculos callback instead. A row
    // with Disciplina false must have it, because SalvarProfissional calls it without a test.
    bool (TLGTurmas::*SalvarProfessor)(const TVinculoProfessorTurma&);
};

// Rows are found by Tipo and not by position, but the first one is also what Membro falls back to.
// Only the regular row edits lessons per weekday.
const TMembro kMembros[] = {
    {EnVinculoProfessor::DisciplinaRegular, "TUICadastroTurmasDiscProfessores", true, true, {FuncaoDocente},
     EnTipoTurma::TipoTurmaRegular, nullptr},
    {EnVinculoProfessor::DisciplinaAEE, "TUICadastroTurmasAEEDiscProfessores", true, false,
     {FuncaoDocente, FuncaoTradutor, FuncaoGuiaInterprete, FuncaoApoioDeficiencia}, EnTipoTurma::TipoTurmaAEE, nullptr},
    {EnVinculoProfessor::DisciplinaComplementar, "TUICadastroTurmasCompDiscProfessores", true, false,
     {FuncaoDocente, FuncaoMonitorAtividade, FuncaoTradutor, FuncaoGuiaInterprete, FuncaoApoioDeficiencia},
     EnTipoTurma::TipoTurmaComplementar, nullptr},
    {EnVinculoProfessor::ProfessorAEE, "TUICadastroTurmasAEEProfessores", false, false,
     {FuncaoDocente, FuncaoTradutor, FuncaoGuiaInterprete, FuncaoApoioDeficiencia}, EnTipoTurma::TipoTurmaAEE,
     &TLGTurmas::PersistirTurmaAEEProfessor},
    {EnVinculoProfessor::ProfessorComplementar, "TUICadastroTurmasCompProfessores", false, false,
     {FuncaoDocente, FuncaoMonitorAtividade, FuncaoTradutor, FuncaoGuiaInterprete, FuncaoApoioDeficiencia},
     EnTipoTurma::TipoTurmaComplementar, &TLGTurmas::PersistirTurmaComplementarProfessor},
    {EnVinculoProfessor::OutroProfessor, "TUICadastroTurmasOutrosProfessores", false, false,
     {FuncaoAuxiliar, FuncaoTradutor, FuncaoGuiaInterprete, FuncaoApoioDeficiencia}, EnTipoTurma::TipoTurmaRegular,
     &TLGTurmas::PersistirTurmaProfessor},
};

// The fallback lets it return a reference in every case. A new kind without its own row would
// therefore behave as the regular discipline window.
const TMembro& Membro(EnVinculoProfessor tipo)
{
    for (const TMembro& m : kMembros)
        if (m.Tipo == tipo)
            return m;
    return kMembros[0];
}

// Display text only: whether a teacher was chosen is decided by m_escolhido, not by comparing with
// this.
const QString kSelecione = QStringLiteral("(SELECIONE UM %1 CLICANDO NO BOTÃO AO LADO)").arg(QStringLiteral("PROFESSOR"));
// Checked in SgrdAulasSetEditText once the cell has changed; the cell editor alone would let 99
// through.
const int kLimiteAulasDia = 5;

// Two digits at most in a weekday's cell.
class TDelegadoAulas : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* pai, const QStyleOptionViewItem&, const QModelIndex&) const override
    {
        // The validator is a child of the editor and goes away with it. Its pattern accepts an
        // empty cell, which is later saved as 0.
        auto* editor = new QLineEdit(pai);
        editor->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,2}")), editor));
        editor->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return editor;
    }
};

}  // namespace

QString TUICadastroTurmasVinculoProfessor::NomeJanela(EnVinculoProfessor tipo)
{
    return QString::fromLatin1(Membro(tipo).Nome);
}

// `vinculo` is kept as a plain pointer and written to on saving, so it must outlive the window.
// The class data is moved in, but the lists it points to still belong to the caller.
TUICadastroTurmasVinculoProfessor::TUICadastroTurmasVinculoProfessor(TLGTurmas& logica, EnVinculoProfessor tipo,
                                                                     EnAcao::Valores acao, TTurmaVinculo turma,
                                                                     TDisciplinaProfessor* vinculo, QWidget* pai)
    : TUICadastro(acao, QStringLiteral("vincular o professor"), pai),
      m_ui(std::make_unique<Ui::TUICadastroTurmasVinculoProfessor>()), m_logica(logica), m_tipo(tipo),
      m_turma(std::move(turma)), m_vinculo(vinculo)
{
    m_ui->setupUi(this);
    const TMembro& membro = Membro(tipo);
    SetFecharAoFalhar(membro.Disciplina);
    setObjectName(QString::fromLatin1(membro.Nome));
    const QString titulo =
        membro.Disciplina ? QStringLiteral("Professor vinculado à disciplina") : QStringLiteral("Professor vinculado à turma");
    setWindowTitle(titulo);
    m_ui->LblNomeModulo->setText(titulo);
    m_ui->GbDisciplina->setVisible(membro.Disciplina);
    m_ui->GbClassificacao->setVisible(membro.Disciplina);
    m_ui->GbAulasSemana->setVisible(membro.AulasSemana);
    m_ui->LblAcao->setVisible(membro.Disciplina);
    // Stands until EntidadeParaControles finds a teacher already linked or the user picks one.
    m_ui->EdtProfessor->setText(kSelecione);
    // The view does not take ownership of a column delegate, so the grid is given as its parent to
    // have it destroyed.
    m_ui->SgrdAulas->setItemDelegateForColumn(1, new TDelegadoAulas(m_ui->SgrdAulas));
    Conectar(m_ui->BtnLocalizarProfessor, &QAbstractButton::clicked, QStringLiteral("localizar o professor"),
             &TUICadastroTurmasVinculoProfessor::BtnLocalizarProfessorClick);
    // This signal also fires when the program changes a cell, which is why the code that fills or
    // corrects the grid blocks it first.
    connect(m_ui->SgrdAulas, &QTableWidget::cellChanged, this, &TUICadastroTurmasVinculoProfessor::SgrdAulasSetEditText);
}

TUICadastroTurmasVinculoProfessor::~TUICadastroTurmasVinculoProfessor() = default;

void TUICadastroTurmasVinculoProfessor::EntidadeParaControles()
{
    const TMembro& membro = Membro(m_tipo);
    if (membro.Disciplina && m_vinculo) {
        // The regular class names the discipline from its own list.
        const TDisciplina* disciplina =
            membro.AulasSemana && m_turma.Disciplinas ? m_turma.Disciplinas->DisciplinaPorCodigo(m_vinculo->CodigoDisciplina())
                                                      : nullptr;
        // When the class's list lacks the discipline, or the window does not use that list, the
        // link's own name and diary type are shown.
        m_ui->EdtDisciplina->setText(disciplina ? disciplina->Nome() : m_vinculo->NomeDisciplina());
        const EnTipoDiario::Valores diario = disciplina ? disciplina->TipoDiario() : m_vinculo->TipoDiario();
        m_ui->RbtPrincipal->setChecked(diario == EnTipoDiario::TipoDiarioPrincipal);
        m_ui->RbtIndividual->setChecked(diario == EnTipoDiario::TipoDiarioIndividual);
        m_ui->RbtConjunta->setChecked(diario == EnTipoDiario::TipoDiarioConjunta);
        // A joint discipline takes the main discipline's teacher.
        if (diario == EnTipoDiario::TipoDiarioConjunta) {
            // Both are closed: the field so that focus skips it below, the button so that
            // BtnLocalizarProfessorClick returns at once.
            m_ui->EdtProfessor->setEnabled(false);
            m_ui->BtnLocalizarProfessor->setEnabled(false);
        }
        // The linked teacher becomes the current choice, so the window can be saved without a new
        // search, for example to change only the lessons. Code and name are enough, as
        // SalvarDisciplina reads nothing else from it.
        if (m_vinculo->CodigoProfessor() > 0) {
            m_escolhido = std::make_unique<TVinculoProfessorTurma>();
            m_escolhido->SetCodigoProfessor(m_vinculo->CodigoProfessor());
            m_escolhido->SetNomeProfessor(m_vinculo->NomeProfessor());
            m_ui->EdtProfessor->setText(m_vinculo->NomeProfessor());
        }
        if (membro.AulasSemana)
            CarregarAulasSemana();
    }
    if (Visualizacao()) {
        // The lessons grid is an input here, not a list to browse.
        m_ui->SgrdAulas->setEnabled(false);
    } else if (m_ui->EdtProfessor->isEnabled()) {
        // A joint discipline has this field disabled, so its focus goes to the lessons grid where
        // there is one.
        m_ui->EdtProfessor->setFocus();
    } else if (membro.AulasSemana) {
        m_ui->SgrdAulas->setFocus();
    }
}

// Needs m_vinculo, which the caller has already tested.
void TUICadastroTurmasVinculoProfessor::CarregarAulasSemana()
{
    // Fetched only while the list is empty, so numbers already held in memory are not read over.
    if (m_vinculo->ListaAulasSemana()->Vazia())
        m_logica.RecuperarAulasSemana(*m_vinculo);
    QTableWidget* grade = m_ui->SgrdAulas;
    // Without the block, each setItem below would run SgrdAulasSetEditText.
    const QSignalBlocker bloqueio(grade);
    grade->setColumnCount(2);
    // Row i of the grid is item i of the list. SalvarDisciplina reads the cells back by the same
    // index, so the rows must not be sorted or filtered.
    grade->setRowCount(m_vinculo->ListaAulasSemana()->Quantidade());
    grade->setHorizontalHeaderLabels({QStringLiteral("Dias da semana"), QStringLiteral("Quantidade de aulas")});
    for (int i = 0; i < grade->rowCount(); ++i) {
        const TAulaSemanaDisciplinaProfessorTurma* aula = m_vinculo->ListaAulasSemana()->Item(i);
        auto* dia = new QTableWidgetItem(EnDiaSemana::ToStr(aula->DiaSemana()));
        // The weekday is a label: only the number beside it can be edited.
        dia->setFlags(dia->flags() & ~Qt::ItemIsEditable);
        grade->setItem(i, 0, dia);
        auto* quantidade = new QTableWidgetItem(QString::number(aula->AulasDiaSemana()));
        quantidade->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grade->setItem(i, 1, quantidade);
    }
    grade->resizeColumnToContents(0);
}

// Runs after a cell has taken its new text. With the limit of 5, "5" stays, while "6" brings the
// warning and goes back to "0".
void TUICadastroTurmasVinculoProfessor::SgrdAulasSetEditText(int linha, int coluna)
{
    QTableWidgetItem* celula = m_ui->SgrdAulas->item(linha, coluna);
    if (coluna != 1 || !celula)
        return;
    const QString texto = celula->text().trimmed();
    // The limit is the school day's, not the series' lessons per day.
    if (!texto.isEmpty() && texto.toInt() > kLimiteAulasDia) {
        TMensagem::Aviso(QStringLiteral("A quantidade de aulas por dia da semana não pode ser maior do que a quantidade "
                                        "de aulas por dia letivo."));
        // Keeps the correction from calling this slot again.
        const QSignalBlocker bloqueio(m_ui->SgrdAulas);
        celula->setText(QStringLiteral("0"));
    }
}

void TUICadastroTurmasVinculoProfessor::BtnLocalizarProfessorClick()
{
    if (!m_ui->BtnLocalizarProfessor->isEnabled())
        return;
    const TMembro& membro = Membro(m_tipo);
    // The result replaces the earlier choice even when it is null. The prompt then returns to the
    // field and the save is refused until a teacher is picked.
    m_escolhido = m_logica.LocalizarProfessor(m_turma.CodigoEscola, m_turma.Codigo, membro.Funcoes, membro.TipoTurma, this);
    m_ui->EdtProfessor->setText(m_escolhido ? m_escolhido->NomeProfessor() : kSelecione);
    m_ui->EdtProfessor->setFocus();
}

QList<TUICadastro::TPasso> TUICadastroTurmasVinculoProfessor::PassosValidacao()
{
    // The condition is true when the step fails, that is, when no teacher is chosen.
    return {{[this] { return !m_escolhido; },
             QStringLiteral("O preenchimento do campo '%1' é obrigatório.").arg(QStringLiteral("Professor")),
             m_ui->EdtProfessor}};
}

bool TUICadastroTurmasVinculoProfessor::Persistir()
{
    // Both branches use m_escolhido without testing it, so the validation step has to come first.
    return Membro(m_tipo).Disciplina ? SalvarDisciplina() : SalvarProfissional();
}

// A discipline link that failed closes cancelled: the opening logic rolls
// back what was written.
void TUICadastroTurmasVinculoProfessor::MostrarFalha()
{
    TMensagem::FalhaAoSalvar(Membro(m_tipo).Disciplina ? QStringLiteral("vincular o professor à disciplina")
                                                       : QStringLiteral("vincular o profissional à turma"));
}

bool TUICadastroTurmasVinculoProfessor::SalvarDisciplina()
{
    // Tested before anything is written, so a missing link or callback leaves the data untouched.
    // Calling an empty std::function would throw.
    if (!m_vinculo || !m_turma.SalvarVinculos)
        return false;
    const qint64 codigo = m_escolhido->CodigoProfessor();
    const QString nome = m_escolhido->NomeProfessor();
    const EnAcoes alteracao{EnAcao::Alteracao};
    m_vinculo->SetCodigoProfessor(codigo);
    m_vinculo->SetNomeProfessor(nome);
    m_vinculo->SetAcao(alteracao);
    const bool semana = Membro(m_tipo).AulasSemana;
    if (semana)
        for (int i = 0; i < m_vinculo->ListaAulasSemana()->Quantidade(); ++i) {
            TAulaSemanaDisciplinaProfessorTurma* aula = m_vinculo->ListaAulasSemana()->Item(i);
            const QTableWidgetItem* celula = m_ui->SgrdAulas->item(i, 1);
            aula->SetCodigoProfessor(codigo);
            // A missing or empty cell is saved as 0 lessons.
            aula->SetAulasDiaSemana(celula ? celula->text().trimmed().toInt() : 0);
            aula->SetAcao(alteracao);
        }
    // The main discipline's teacher is the joint ones' too.
    const TDisciplina* disciplina =
        m_turma.Disciplinas ? m_turma.Disciplinas->DisciplinaPorCodigo(m_vinculo->CodigoDisciplina()) : nullptr;
    // Same sources as in EntidadeParaControles: the class's list for the regular window, the link
    // itself for the others or when the list lacks the discipline.
    const EnTipoDiario::Valores diario = semana && disciplina ? disciplina->TipoDiario() : m_vinculo->TipoDiario();
    // If the main discipline gets teacher 12, each joint link of the class gets 12 too, while the
    // other links are skipped.
    if (diario == EnTipoDiario::TipoDiarioPrincipal && m_turma.Vinculos)
        for (TDisciplinaProfessor* conjunta : *m_turma.Vinculos) {
            if (conjunta->TipoDiario() != EnTipoDiario::TipoDiarioConjunta)
                continue;
            conjunta->SetCodigoProfessor(codigo);
            conjunta->SetNomeProfessor(nome);
            conjunta->SetAcao(alteracao);
            // Only the teacher changes in the joint lessons; their numbers per weekday stay.
            if (semana)
                for (TAulaSemanaDisciplinaProfessorTurma* aula : *conjunta->ListaAulasSemana()) {
                    aula->SetCodigoProfessor(codigo);
                    aula->SetAcao(alteracao);
                }
        }
    // The callback takes no arguments, so every change must already be in the links when it runs.
    return m_turma.SalvarVinculos();
}

bool TUICadastroTurmasVinculoProfessor::SalvarProfissional()
{
    // The search result becomes a new record of this class here: school, class and the inclusion
    // mark are set before the save reads them.
    m_escolhido->SetCodigoEscola(m_turma.CodigoEscola);
    m_escolhido->SetCodigoTurma(m_turma.Codigo);
    m_escolhido->SetAcao(EnAcoes{EnAcao::Inclusao});
    // The outer parentheses are required, because a call binds tighter than `.*`. On failure
    // m_escolhido is kept, so the same teacher can be saved again.
    if (!(m_logica.*Membro(m_tipo).SalvarProfessor)(*m_escolhido))
        return false;
    // Only a saved professional joins the class's list, once.
    if (m_turma.Professores)
        m_turma.Professores->Adiciona(std::move(m_escolhido));
    // Matters when the class has no list: the saved choice is dropped there as well, so it cannot
    // be saved twice.
    m_escolhido.reset();
    return true;
}

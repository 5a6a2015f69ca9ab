/*
 * Edits one minutes record: its workload and module, disciplines, signatories and ordered student
 * rows. Header fields are loaded from m_ata and return to it in ControlesParaEntidade, once the
 * validation steps pass, while changes to students and disciplines go through TLGAtas or the lists
 * of m_ata straight away. Each tree is refilled after such a change, because its row positions are
 * used as indices into those lists. Persistir stores the minutes and then the students' records,
 * and leaves its outcome in m_salvou, m_falhou and m_operacaoFalha, which the failure message and
 * the printing read.
 */
#include "UntUICadastroAtas.h"

#include "ClsAta.h"
#include "ClsCurso.h"
#include "ClsGerenciadorFoco.h"
#include "ClsMensagem.h"
#include "UntExcecoes.h"
#include "UntLGAtas.h"
#include "UntLGControlUtilsControles.h"
#include "UntUIFiltroCampos.h"
#include "UntVelkorLog.h"
#include "ui_UntUICadastroAtas.h"

#include <QApplication>
#include <QCollator>
#include <QKeyEvent>
#include <QScopeGuard>

namespace {
// Shared by the check on leaving the field and the steps of the save, so both name the field
// alike.
const QString kCargaHoraria = QStringLiteral("Carga horária anual");


QString MensagemLimite(const QString& campo, int limite)
{
    return QStringLiteral("O campo %1 não pode ultrapassar o limite de %2 digítos.").arg(campo).arg(limite);
}
}  // namespace

// The form holds a reference to the caller's minutes, not a copy. The starting workload is kept
// because the save compares against it and passes it on when the students' records are updated;
// m_modulo is a working value that reaches the minutes in ControlesParaEntidade.
TUICadastroAtas::TUICadastroAtas(TLGAtas& logica, TAta& ata, EnAcao::Valores acao, QWidget* pai)
    : TUICadastro(acao, QStringLiteral("salvar a ata de resultado final"), pai),
      m_ui(std::make_unique<Ui::TUICadastroAtas>()), m_logica(logica), m_ata(ata),
      m_cargaHorariaInicial(ata.TotalCargaHoraria()), m_modulo(ata.Modulo())
{
    m_ui->setupUi(this);
    LiberarNaVisualizacao({m_ui->BtnVisualizarAluno, m_ui->BtnImprimir});
    for (QLineEdit* edit : {m_ui->EdtAtoAprovacao, m_ui->EdtEntidadeMantenedora}) {
        FiltroCampos::SemApostrofo(edit);
        connect(edit, &QLineEdit::textEdited, edit, [edit] { ControlUtils::MaiusculasSemApostrofo(edit); });
    }
    // Field numbers are consecutive and double as positions in ComboSignatario, so one loop
    // reaches the nine combos of names, roles and authorisations.
    for (int campo = EnCamposListaOpcoes::CampoResponsavelAta; campo <= EnCamposListaOpcoes::CampoAutorizacaoEscola;
         ++campo) {
        QComboBox* combo = ComboSignatario(campo);
        const bool autorizacao = campo == EnCamposListaOpcoes::CampoAutorizacaoAta
                                 || campo == EnCamposListaOpcoes::CampoSegundaAutorizacaoAta
                                 || campo == EnCamposListaOpcoes::CampoAutorizacaoEscola;
        // The limit sits on the line edit inside the combo, so these combos have to be editable.
        // Authorisations take 20 characters, names and roles 60.
        combo->lineEdit()->setMaxLength(autorizacao ? 20 : 60);
        FiltroCampos::Maiusculas(combo);
    }
    FiltroCampos::Hora(m_ui->EdtCargaHoraria, 7);
    FiltroCampos::Numero(m_ui->EdtCodigoTurmaInep);
    ControlUtils::MaiusculasSemApostrofo(m_ui->MemObservacao, 200);
    // These two may be met again in the loop below. Installing the same filter twice does not
    // double the calls, since Qt just moves it to the front.
    m_ui->EdtCargaHoraria->installEventFilter(this);
    m_ui->MskDataAprovacao->installEventFilter(this);
    // The shortcuts of the student list work from any control of the page
    // (a text field keeps its editing keys).
    for (QWidget* controle : m_ui->TabDadosAta->findChildren<QWidget*>())
        if (controle->focusPolicy() != Qt::NoFocus)
            controle->installEventFilter(this);

    Conectar(m_ui->CboModulo, &QComboBox::activated, QStringLiteral("escolher o módulo"),
             &TUICadastroAtas::CboModuloSelect);
    Conectar(m_ui->BtnAlterarDisciplina, &QPushButton::clicked, QStringLiteral("alterar a disciplina da ata"),
             &TUICadastroAtas::BtnAlterarDisciplinaClick);
    Conectar(m_ui->LstDisciplinas, &QTreeWidget::itemDoubleClicked, QStringLiteral("alterar a disciplina da ata"),
             [this] {
                 // The list accepts double clicks even while its button is locked, so the button's
                 // state is tested here.
                 if (m_ui->BtnAlterarDisciplina->isEnabled())
                     BtnAlterarDisciplinaClick();
             });
    Conectar(m_ui->BtnIncluirAluno, &QPushButton::clicked, QStringLiteral("incluir o aluno na ata"),
             &TUICadastroAtas::BtnIncluirAlunoClick);
    Conectar(m_ui->BtnAlterarAluno, &QPushButton::clicked, QStringLiteral("alterar o aluno da ata"),
             &TUICadastroAtas::BtnAlterarAlunoClick);
    Conectar(m_ui->BtnVisualizarAluno, &QPushButton::clicked, QStringLiteral("visualizar o aluno da ata"),
             &TUICadastroAtas::BtnVisualizarAlunoClick);
    // Unlike the discipline list, this needs no test of its own: both slots look at their button
    // first.
    Conectar(m_ui->LstAlunos, &QTreeWidget::itemDoubleClicked, QStringLiteral("abrir o aluno da ata"), [this] {
        if (Visualizacao())
            BtnVisualizarAlunoClick();
        else
            BtnAlterarAlunoClick();
    });
    Conectar(m_ui->BtnExcluirAluno, &QPushButton::clicked, QStringLiteral("excluir o aluno da ata"),
             &TUICadastroAtas::BtnExcluirAlunoClick);
    Conectar(m_ui->BtnOrdenar, &QPushButton::clicked, QStringLiteral("ordenar os alunos da ata"),
             &TUICadastroAtas::BtnOrdenarClick);
    Conectar(m_ui->BtnMoverAcima, &QPushButton::clicked, QStringLiteral("mover o aluno da ata"), [this] { Mover(-1); });
    Conectar(m_ui->BtnMoverAbaixo, &QPushButton::clicked, QStringLiteral("mover o aluno da ata"), [this] { Mover(1); });
    Conectar(m_ui->BtnImprimir, &QPushButton::clicked, QStringLiteral("imprimir a ata de resultado final"),
             &TUICadastroAtas::BtnImprimirClick);
}

TUICadastroAtas::~TUICadastroAtas() = default;

// The order of this table is a contract: it follows the field numbers, and every group of three is
// name, role and authorisation of one signatory. Other methods compute positions as signatory
// times 3 plus part. There is no range check, so the number must lie from 0 to 8.
QComboBox* TUICadastroAtas::ComboSignatario(int campo) const
{
    QComboBox* const combos[] = {m_ui->CboResponsavelAta,        m_ui->CboCargoAta,        m_ui->CboAutorizacaoAta,
                                 m_ui->CboSegundoResponsavelAta, m_ui->CboSegundoCargoAta, m_ui->CboSegundaAutorizacaoAta,
                                 m_ui->CboResponsavelEscola,     m_ui->CboCargoEscola,     m_ui->CboAutorizacaoEscola};
    return combos[campo];
}

void TUICadastroAtas::Inicializar()
{
    // Kept for the save, which asks it whether students' records follow the minutes. Later uses
    // test it for null and then treat the records as not generated.
    m_curso = m_logica.RecuperarCurso(m_ata.CodigoCurso());
    for (int campo = EnCamposListaOpcoes::CampoResponsavelAta; campo <= EnCamposListaOpcoes::CampoAutorizacaoEscola;
         ++campo) {
        // The options have to be in the combos before EntidadeParaControles runs, because it looks
        // the stored values up among them.
        QStringList opcoes = m_logica.ListarOpcoes(EnCamposListaOpcoes::Valores(campo));
        opcoes.sort();
        ComboSignatario(campo)->addItems(opcoes);
    }
}

// Fills the controls from the minutes, then settles which of them are open. The mode comes first:
// a view stops before the class situation is considered.
void TUICadastroAtas::EntidadeParaControles()
{
    m_ui->PgcAtas->setCurrentWidget(m_ui->TabDadosAta);
    m_ui->EdtAnoLetivo->setText(m_ata.AnoLetivo());
    m_ui->EdtEscola->setText(m_ata.NomeEscola());
    m_ui->EdtCurso->setText(m_ata.NomeCurso());
    m_ui->EdtSerie->setText(m_ata.NomeSerie());
    m_ui->EdtTurma->setText(m_ata.NomeTurma());
    m_ui->EdtDiasLetivos->setText(QString::number(m_ata.DiasLetivos()));
    m_ui->EdtTurno->setText(EnTurno::ToStr(m_ata.Turno()));
    m_ui->EdtAtoAprovacao->setText(m_ata.AtoAprovacaoEscola());
    m_ui->MskDataAprovacao->setText(FiltroCampos::TextoData(m_ata.DataAprovacaoEscola()));
    m_ui->EdtEntidadeMantenedora->setText(m_ata.EntidadeMantenedora());
    // The module's value serves as the item's position, matching the mapping back in
    // CboModuloSelect; no module leaves the combo without a choice.
    m_ui->CboModulo->setCurrentIndex(m_modulo == TiposEnumerados::SemModulo ? -1 : int(m_modulo));
    m_ui->EdtCargaHoraria->setText(m_ata.TotalCargaHoraria());

    const TResponsavelDocumento* signatarios[] = {m_ata.ResponsavelAta(), m_ata.SegundoResponsavelAta(),
                                                  m_ata.ResponsavelEscola()};
    for (int s = 0; s < 3; ++s) {
        const TResponsavelDocumento* r = signatarios[s];
        // A signatory that is missing gives three empty values, which leave its combos without a
        // choice.
        const QString valores[] = {r ? r->Nome() : QString(), r ? r->Cargo() : QString(),
                                   r ? r->Autorizacao() : QString()};
        for (int c = 0; c < 3; ++c) {
            // For the school's signatory (2) and the role (1) the position is 2 * 3 + 1 = 7, which
            // is CboCargoEscola.
            QComboBox* combo = ComboSignatario(s * 3 + c);
            combo->setCurrentIndex(valores[c].isEmpty() ? -1 : combo->findText(valores[c]));
        }
    }
    m_ui->EdtCodigoTurmaInep->setText(m_ata.CodigoTurmaInep());
    // NOA minutes have a remark of their own; ControlesParaEntidade makes the same choice when
    // writing it back.
    m_ui->MemObservacao->setPlainText(m_ata.Tipo() == EnTipoAta::AtaNoa ? m_ata.ObservacaoNoa() : m_ata.Observacao());

    PreencherDisciplinas();
    PreencherAlunos(m_ata.Alunos()->Count() > 0 ? 0 : -1);
    if (Visualizacao()) {
        // The base disables the inputs; the two buttons the view keeps are freed.
        m_ui->BtnAlterarDisciplina->setEnabled(false);
        return;
    }
    // A finished class behaves as if its module had just been chosen: the workload is locked and,
    // outside Module I, recalculated from the disciplines at once.
    if (m_ata.Situacao() == EnSituacaoTurma::TurmaFinalizada) {
        AplicarModulo();
        m_ui->EdtAtoAprovacao->setFocus();
    } else {
        // An open class: the total stays typed until a module is chosen.
        m_ui->BtnAlterarDisciplina->setEnabled(false);
    }
}

// Rebuilds the list and keeps the same position selected. Position counts here, as
// BtnAlterarDisciplinaClick turns it into an index of the minutes' disciplines.
void TUICadastroAtas::PreencherDisciplinas()
{
    QTreeWidget* lista = m_ui->LstDisciplinas;
    // Taken before clear, which destroys the items. With nothing selected this is -1, which the
    // clamp below turns into the first row.
    const int atual = lista->indexOfTopLevelItem(lista->currentItem());
    lista->clear();
    for (const TDisciplinaAta* disciplina : *m_ata.Disciplinas()) {
        auto* item = new QTreeWidgetItem(lista, {disciplina->Nome(), disciplina->CargaHoraria()});
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
    }
    for (int c = 0; c < lista->columnCount(); ++c)
        lista->resizeColumnToContents(c);
    // The test for an empty list is required: std::clamp is undefined when its upper limit, here
    // -1, is below the lower.
    if (lista->topLevelItemCount() > 0)
        lista->setCurrentItem(lista->topLevelItem(std::clamp(atual, 0, lista->topLevelItemCount() - 1)));
}

// A negative argument means keep the current position; any other is the row to select after the
// refill. Rows follow the order of m_ata.Alunos(), which LinhaSelecionada depends on.
void TUICadastroAtas::PreencherAlunos(int selecionar)
{
    QTreeWidget* lista = m_ui->LstAlunos;
    if (selecionar < 0)
        selecionar = std::max(0, lista->indexOfTopLevelItem(lista->currentItem()));
    lista->clear();
    for (const TAlunoAta* aluno : *m_ata.Alunos()) {
        // A range test over the order of the result values: those from Aprovado to Retido show
        // their absences, the rest a dash. Inserting or reordering values there changes what is
        // shown.
        const bool rendimento = aluno->ResultadoFinal() >= EnResultado::Aprovado
                                && aluno->ResultadoFinal() <= EnResultado::Retido;
        auto* item = new QTreeWidgetItem(
            lista, {QString::number(aluno->Ordem()), QString::number(aluno->CodigoAluno()), aluno->NomeAluno(),
                    aluno->CodigoMatriculaInep() > 0 ? QString::number(aluno->CodigoMatriculaInep()) : QString(),
                    rendimento ? aluno->TotalFalta() : QStringLiteral("-"), aluno->DescricaoResultado()});
        item->setTextAlignment(1, Qt::AlignRight | Qt::AlignVCenter);
        item->setTextAlignment(4, Qt::AlignRight | Qt::AlignVCenter);
    }
    for (int c = 0; c < lista->columnCount(); ++c)
        lista->resizeColumnToContents(c);
    // The limit covers a deletion at the end: after removing row 4 of five, four remain and min(4,
    // 3) selects the new last row.
    if (lista->topLevelItemCount() > 0)
        lista->setCurrentItem(lista->topLevelItem(std::min(selecionar, lista->topLevelItemCount() - 1)));
}

int TUICadastroAtas::AlunoSelecionado() const
{
    QTreeWidgetItem* item = m_ui->LstAlunos->currentItem();
    return item ? m_ui->LstAlunos->indexOfTopLevelItem(item) : -1;
}

// Turns the list position into the row of the minutes, or null when nothing is selected. The row
// still belongs to the minutes, so the pointer must not be used once the row has been removed and
// destroyed.
TAlunoAta* TUICadastroAtas::LinhaSelecionada() const
{
    const int indice = AlunoSelecionado();
    return indice >= 0 && indice < m_ata.Alunos()->Count() ? m_ata.Alunos()->GetItem(indice) : nullptr;
}

// ----- workload module and disciplines -----

void TUICadastroAtas::CboModuloSelect()
{
    const int item = m_ui->CboModulo->currentIndex();
    // Any position other than the first two, including -1 for no choice, means no module. The
    // minutes themselves keep the old module until the save.
    m_modulo = item == 0 ? TiposEnumerados::ModuloI
                         : (item == 1 ? TiposEnumerados::ModuloII : TiposEnumerados::SemModulo);
    AplicarModulo();
}

// Once a module applies, the total is no longer typed: the field is locked and the disciplines are
// opened for editing instead.
void TUICadastroAtas::AplicarModulo()
{
    m_ui->BtnAlterarDisciplina->setEnabled(true);
    m_ui->EdtCargaHoraria->setEnabled(false);
    // Module I keeps the typed total; the others add the disciplines'.
    if (m_modulo != TiposEnumerados::ModuloI)
        m_ui->EdtCargaHoraria->setText(m_ata.Disciplinas()->TotalCargaHoraria());
    PreencherDisciplinas();
}

void TUICadastroAtas::BtnAlterarDisciplinaClick()
{
    QTreeWidgetItem* item = m_ui->LstDisciplinas->currentItem();
    // indexOfTopLevelItem gives the position in the minutes' list; the range test then covers an
    // empty selection as well.
    const int indice = item ? m_ui->LstDisciplinas->indexOfTopLevelItem(item) : -1;
    if (indice < 0 || indice >= m_ata.Disciplinas()->Count())
        return;
    // False means there is nothing to show again, so the list and the total stay as they are.
    if (!m_logica.AlterarDisciplinaAta(m_ata, *m_ata.Disciplinas()->GetItem(indice)))
        return;
    PreencherDisciplinas();
    if (m_modulo != TiposEnumerados::ModuloI)
        m_ui->EdtCargaHoraria->setText(m_ata.TotalCargaHoraria());
}

// ----- student rows -----

void TUICadastroAtas::BtnIncluirAlunoClick()
{
    // The shortcut calls this slot without going through the button, so a locked button has to be
    // respected here. The other student slots do the same.
    if (!m_ui->BtnIncluirAluno->isEnabled())
        return;
    if (!TMensagem::Confirmacao(QStringLiteral("Ao incluir um aluno na ata, será criada a série correspondente no seu "
                                               "histórico. Tem certeza que deseja incluir um aluno na ata?")))
        return;
    // Selects the last row, where the new student goes, since a new row takes the highest order
    // plus one.
    if (m_logica.IncluirAlunoAta(m_ata))
        PreencherAlunos(m_ata.Alunos()->Count() - 1);
}

void TUICadastroAtas::BtnAlterarAlunoClick()
{
    TAlunoAta* linha = LinhaSelecionada();
    if (!m_ui->BtnAlterarAluno->isEnabled() || !linha)
        return;
    if (!TMensagem::Confirmacao(QStringLiteral("Ao alterar o aluno na ata, seus dados também serão alterados na série "
                                               "correspondente do histórico. Tem certeza que deseja alterar na ata o "
                                               "aluno selecionado?")))
        return;
    // Without an argument the list keeps its selection, so the operator stays on the edited
    // student.
    if (m_logica.AlterarAlunoAta(m_ata, *linha))
        PreencherAlunos();
}

void TUICadastroAtas::BtnVisualizarAlunoClick()
{
    if (TAlunoAta* linha = LinhaSelecionada(); linha && m_ui->BtnVisualizarAluno->isEnabled())
        m_logica.VisualizarAlunoAta(m_ata, *linha);
}

// Unlike the header fields, a deletion is carried out through the logic at once, and the row
// leaves the list in memory as the last step. Main and NOA minutes differ: the first also removes
// the student's record and NOA row, the second rebuilds the record from the main row.
void TUICadastroAtas::BtnExcluirAlunoClick()
{
    const int indice = AlunoSelecionado();
    TAlunoAta* linha = LinhaSelecionada();
    if (!m_ui->BtnExcluirAluno->isEnabled() || !linha)
        return;
    // No is passed as the button for this question, unlike the ones for including and altering.
    if (!TMensagem::Confirmacao(QStringLiteral("Ao excluir o aluno da ata, a série correspondente no histórico também "
                                               "será excluída. Tem certeza que deseja excluir da ata o aluno "
                                               "selecionado?"),
                                Dialogos::BotaoNao))
        return;
    // A step that fails after something was deleted closes the form
    // cancelled: the caller undoes the whole unit, so nothing stays half done.
    const auto falhar = [this](const QString& operacao) {
        TMensagem::Erro(TMensagem::TextoErroInesperado(operacao, QString()));
        reject();
    };
    if (m_ata.Tipo() == EnTipoAta::AtaPrincipal) {
        // The record is removed before any row, while the row it is derived from still exists.
        if (!m_logica.ExcluirHistoricoAlunoPorAta(*linha))
            return falhar(QStringLiteral("excluir os dados no histórico do aluno"));
        // The NOA row points to the main row: it goes first, and the NOA
        // rows after it close up.
        bool noaExcluida = false;
        // No NOA minutes, or none of its rows linked to this one, simply means there is nothing to
        // remove first.
        if (auto noa = m_logica.RecuperarAta(m_ata.Codigo(), EnTipoAta::AtaNoa)) {
            if (const TAlunoAta* linhaNoa = noa->Alunos()->PorLinhaPrincipal(linha)) {
                // By now the student's record has been deleted, so the form closes cancelled
                // instead of staying open.
                if (!m_logica.ExcluirAlunoAta(linhaNoa->Codigo()))
                    return reject();
                // The row is taken out of the loaded list as well, so that PersistirListaAlunosAta
                // works on the students who remain.
                noa->Alunos()->Remover(noa->Alunos()->IndiceDe(linhaNoa));
                if (!m_logica.PersistirListaAlunosAta(*noa))
                    return falhar(QStringLiteral("renumerar os alunos da ata NOA"));
                noaExcluida = true;
            }
        }
        if (!m_logica.ExcluirAlunoAta(linha->Codigo())) {
            if (noaExcluida)
                reject();
            return;  // the logic said why; the row stays
        }
    } else {
        // Nothing has been changed yet in this branch, so a refusal can leave the form open with
        // the row in place.
        if (!m_logica.ExcluirAlunoAta(linha->Codigo()))
            return;
        // The student's record comes from the main row again.
        if (auto principal = m_logica.RecuperarAta(m_ata.Codigo(), EnTipoAta::AtaPrincipal))
            if (const TAlunoAta* linhaPrincipal = principal->Alunos()->ObterPorCodigoAluno(linha->CodigoAluno()))
                if (!m_logica.AtualizarHistoricoAluno(*linhaPrincipal))
                    return falhar(QStringLiteral("salvar os dados da ata nos históricos dos alunos"));
    }
    // Remover hands over ownership, which keeps the row alive for the log entry below; it is
    // destroyed when the function ends. The index is still right because this list has not changed
    // since it was read.
    const std::unique_ptr<TAlunoAta> removida = m_ata.Alunos()->Remover(indice);
    m_logica.RegistrarLogAlunoAta(EnAcao::Exclusao, *removida);
    // The same position now holds the student who came after the deleted one.
    PreencherAlunos(indice);
}

void TUICadastroAtas::BtnOrdenarClick()
{
    // With fewer than two rows there is nothing to sort.
    if (!m_ui->BtnOrdenar->isEnabled() || m_ata.Alunos()->Count() < 2)
        return;
    // The names go in the order of the operator's own language; a machine
    // that names none (the C locale) would put every accented name after Z,
    // so the program's Brazilian Portuguese stands in for it.
    const QLocale sistema = QLocale::system();
    QCollator collator(sistema.language() == QLocale::C ? QLocale(QLocale::Portuguese, QLocale::Brazil) : sistema);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    // The comparison has to be strict: equal names must give false both ways, or the sort's
    // ordering rule would be broken.
    m_ata.Alunos()->Ordenar([&collator](const TAlunoAta* a, const TAlunoAta* b) {
        return collator.compare(a->NomeAluno(), b->NomeAluno()) < 0;
    });
    // Sorting moves rows but the number shown comes from each row's order, so they are numbered
    // again before the list is refilled. The new order is stored when the minutes are saved.
    m_ata.Alunos()->Renumerar();
    PreencherAlunos(0);
}

// Takes -1 for up and 1 for down. The sign picks the direction and the value itself moves the
// selection, so other steps would select the wrong row. Moving row 3 up selects row 2; a move that
// is not possible changes nothing.
void TUICadastroAtas::Mover(int deslocamento)
{
    const int indice = AlunoSelecionado();
    if (Visualizacao() || indice < 0)
        return;
    const bool moveu = deslocamento < 0 ? m_ata.Alunos()->MoverAcima(indice) : m_ata.Alunos()->MoverAbaixo(indice);
    if (moveu)
        PreencherAlunos(indice + deslocamento);
}

// True means the key was used as a shortcut, even if the slot then found its button locked and did
// nothing. Shortcuts work on the data page alone.
bool TUICadastroAtas::TeclaAtalho(int tecla, Qt::KeyboardModifiers modificadores)
{
    if (m_ui->PgcAtas->currentWidget() != m_ui->TabDadosAta)
        return false;
    const auto executar = [this](const QString& operacao, void (TUICadastroAtas::*slot)()) {
        Proteger(operacao, [this, slot] { (this->*slot)(); });
        return true;
    };
    // Delete counts without Ctrl; with Ctrl it passes both tests and ends in the default case as
    // no shortcut.
    if (tecla == Qt::Key_Delete && !(modificadores & Qt::ControlModifier))
        return executar(QStringLiteral("excluir o aluno da ata"), &TUICadastroAtas::BtnExcluirAlunoClick);
    if (!(modificadores & Qt::ControlModifier))
        return false;
    switch (tecla) {
    case Qt::Key_A: return executar(QStringLiteral("alterar o aluno da ata"), &TUICadastroAtas::BtnAlterarAlunoClick);
    case Qt::Key_I: return executar(QStringLiteral("incluir o aluno na ata"), &TUICadastroAtas::BtnIncluirAlunoClick);
    case Qt::Key_S:
        return executar(QStringLiteral("visualizar o aluno da ata"), &TUICadastroAtas::BtnVisualizarAlunoClick);
    default: return false;
    }
}

// ----- fields checked on leaving -----

bool TUICadastroAtas::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::KeyPress) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        // The field is asked first, so Delete in a text box edits its text instead of removing a
        // student. A key used as a shortcut stops here; anything else goes on to the base.
        if (!TGerenciadorFoco::TeclaDoCampo(qobject_cast<QWidget*>(objeto), tecla) &&
            TeclaAtalho(tecla->key(), tecla->modifiers()))
            return true;
    } else if (evento->type() == QEvent::FocusOut && FiltroCampos::SaidaVerificada(this)) {
        Proteger(QStringLiteral("verificar o campo"), [this, objeto] { VerificarSaida(objeto); });
    }
    return TUICadastro::eventFilter(objeto, evento);
}

// Called for any filtered control, but just two have a rule. A bad workload stays in the field to
// be corrected, while a bad date is cleared before the message.
void TUICadastroAtas::VerificarSaida(QObject* campo)
{
    if (campo == m_ui->EdtCargaHoraria && !ControlUtils::ValidarHoraMinuto(m_ui->EdtCargaHoraria->text().trimmed())) {
        ControlUtils::ExibirMensagemFocar(FiltroCampos::MensagemInvalida(kCargaHoraria), m_ui->EdtCargaHoraria, 2);
    } else if (campo == m_ui->MskDataAprovacao && !MorUtils::ValidarData(m_ui->MskDataAprovacao->displayText())) {
        m_ui->MskDataAprovacao->clear();
        ControlUtils::ExibirMensagemFocar(FiltroCampos::MensagemInvalida(QStringLiteral("Data")),
                                          m_ui->MskDataAprovacao, 2);
    }
}

// ----- saving and printing -----

QList<TUICadastro::TPasso> TUICadastroAtas::PassosValidacao()
{
    // Read once and copied into the steps, so they all judge the same text.
    const QString carga = m_ui->EdtCargaHoraria->text().trimmed();
    // A locked field cannot take the focus, so the message is then shown without one.
    QWidget* campoCarga = m_ui->EdtCargaHoraria->isEnabled() ? m_ui->EdtCargaHoraria : nullptr;
    QWidget* dados = m_ui->TabDadosAta;
    // Makes a condition for one combo. The inner lambda copies the pointer, since it runs after
    // this function has returned.
    const auto vazio = [](QComboBox* combo) { return [combo] { return combo->currentText().trimmed().isEmpty(); }; };
    return {
        {[carga] { return carga.isEmpty() || carga == QLatin1String("0"); }, MensagemCampoObrigatorio(kCargaHoraria),
         campoCarga, 3, dados},
        {[carga] { return carga.size() > 8; }, MensagemLimite(kCargaHoraria, 8), campoCarga, 3, dados},
        {[carga] { return !ControlUtils::ValidarHoraMinuto(carga); }, FiltroCampos::MensagemInvalida(kCargaHoraria),
         campoCarga, 2, dados},
        {vazio(m_ui->CboResponsavelAta), MensagemCampoObrigatorio(QStringLiteral("Nome do responsável pela ata")),
         m_ui->CboResponsavelAta},
        {vazio(m_ui->CboCargoAta), MensagemCampoObrigatorio(QStringLiteral("Cargo do responsável pela ata")),
         m_ui->CboCargoAta},
        {vazio(m_ui->CboResponsavelEscola), MensagemCampoObrigatorio(QStringLiteral("Nome do responsável pela escola")),
         m_ui->CboResponsavelEscola},
        {vazio(m_ui->CboCargoEscola), MensagemCampoObrigatorio(QStringLiteral("Cargo do responsável pela escola")),
         m_ui->CboCargoEscola},
        // The records follow the workloads: asked only when they changed.
        {[this, carga] {
             // The last step is a question, and answering no refuses the save without a further
             // message. The order inside the condition matters too: the operator is asked only
             // after the course is known to generate records and something changed. The same
             // workload text as at opening, with no altered discipline, goes through silently.
             const bool mudou = m_ata.Disciplinas()->PossuiAlterada() || carga != m_cargaHorariaInicial;
             return m_curso && m_curso->GeraHistoricos() && mudou
                    && !TMensagem::Confirmacao(QStringLiteral("Todas as alterações realizadas na ata serão refletidas "
                                                              "nos históricos dos alunos. Tem certeza que deseja "
                                                              "continuar?"));
         },
         QString(), nullptr},
    };
}

// Moves the form into the minutes in memory; Persistir stores them afterwards. Student rows are
// not copied here, as they are already in m_ata.
void TUICadastroAtas::ControlesParaEntidade()
{
    m_ata.SetAtoAprovacaoEscola(m_ui->EdtAtoAprovacao->text().trimmed());
    m_ata.SetEntidadeMantenedora(m_ui->EdtEntidadeMantenedora->text().trimmed());
    m_ata.SetTotalCargaHoraria(m_ui->EdtCargaHoraria->text().trimmed());
    m_ata.SetCodigoTurmaInep(m_ui->EdtCodigoTurmaInep->text().trimmed());
    m_ata.SetDataAprovacaoEscola(FiltroCampos::Data(m_ui->MskDataAprovacao));
    m_ata.SetModulo(m_modulo);
    TResponsavelDocumento* signatarios[] = {m_ata.ResponsavelAta(), m_ata.SegundoResponsavelAta(),
                                            m_ata.ResponsavelEscola()};
    for (int s = 0; s < 3; ++s) {
        // The same layout as when loading: the second signatory (1) uses positions 3, 4 and 5.
        signatarios[s]->SetNome(ComboSignatario(s * 3)->currentText().trimmed());
        signatarios[s]->SetCargo(ComboSignatario(s * 3 + 1)->currentText().trimmed());
        signatarios[s]->SetAutorizacao(ComboSignatario(s * 3 + 2)->currentText().trimmed());
    }
    const QString observacao = m_ui->MemObservacao->toPlainText().trimmed();
    if (m_ata.Tipo() == EnTipoAta::AtaNoa)
        m_ata.SetObservacaoNoa(observacao);
    else
        m_ata.SetObservacao(observacao);
}

bool TUICadastroAtas::Persistir()
{
    // Set before each stage, so that MostrarFalha can name the one that failed.
    m_operacaoFalha = QStringLiteral("salvar a ata de resultado final");
    if (!m_logica.PersistirAta(m_ata))
        return false;
    // The minutes are stored first, then the records built from them. The workload from before the
    // edit goes along, since m_ata already holds the new one.
    if (m_curso && m_curso->GeraHistoricos()) {
        m_operacaoFalha = QStringLiteral("salvar os dados da ata nos históricos dos alunos");
        if (!m_logica.AtualizarHistoricoListaAlunosAta(m_ata, m_cargaHorariaInicial))
            return false;
    }
    // Reached after both stages succeeded, so a failed save leaves no such entry.
    VelkorLog::Registra(QStringLiteral("ALTERAÇÃO DO REGISTRO Nº %1 (%2) DE ATAS DE RESULTADO FINAL")
                            .arg(m_ata.Codigo())
                            .arg(EnTipoAta::ToStr(m_ata.Tipo())));
    m_salvou = true;
    return true;
}

void TUICadastroAtas::MostrarFalha()
{
    // BtnImprimirClick reads this flag after its save, to tell a failure from a save refused by
    // validation.
    m_falhou = true;
    TMensagem::FalhaAoSalvar(m_operacaoFalha);
}

void TUICadastroAtas::BtnImprimirClick()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // Restores the cursor on every way out, the early returns included.
    const auto cursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    if (Visualizacao()) {
        // A view cannot save and so does not pass the validation steps; the signatories are
        // therefore checked on the minutes as stored.
        if (!m_logica.ResponsaveisPreenchidos(m_ata)) {
            TMensagem::Informacao(QStringLiteral("É necessário que antes, seja realizada a alteração da ata informando "
                                                 "os campos obrigatórios dos responsáveis. Não é possível realizar a "
                                                 "impressão da ata sem os devidos campos."));
            return;
        }
    } else {
        m_imprimindo = true;
        // The flag is lowered even if the save leaves by an exception.
        const auto fim = qScopeGuard([this] { m_imprimindo = false; });
        // An earlier save still prints the record when this one is refused;
        // a failed one closes the form and prints nothing.
        Salvar(false);
        // m_salvou remains true from an earlier save, so it alone cannot show that this one
        // failed; m_falhou is tested first.
        if (m_falhou || !m_salvou)
            return;
    }
    // When this answers no, nothing is printed, although the save above stands.
    if (m_logica.DataAvaliacaoNoaInformada(m_ata))
        m_logica.ImprimirAta(&m_ata, false);
}

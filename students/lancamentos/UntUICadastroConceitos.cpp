/*
 * Edits a student's descriptive assessment of one discipline: a grid of items by period, each cell
 * holding a concept, and a free observation. Inicializar has to run before EntidadeParaControles,
 * since the series and the period orders it loads decide the columns. Filling the grid also
 * settles m_editavel, which the cell delegate and the validation step consult. Persistir then
 * writes cell by cell and the observation last, and a failure at any point undoes the whole unit
 * while the window stays open.
 */
#include "UntUICadastroConceitos.h"

#include "ClsAluno.h"
#include "ClsDisciplina.h"
#include "ClsMensagem.h"
#include "ClsSerie.h"
#include "EnumTurno.h"
#include "UntApoioLancamentos.h"
#include "UntDelegadoNotas.h"
#include "UntLGDisciplinas.h"
#include "ClsTexto.h"
#include "ui_UntUICadastroConceitos.h"


#include <algorithm>
#include <QKeyEvent>
#include <QPlainTextEdit>

namespace {
// Counted in QString's 16-bit units, as size() and left() count them.
constexpr int kTamanhoObservacao = 4000;

// The observation is kept in upper case: every letter typed is upper-cased
// (the Windows-1252 upper-casing, accented letters too), the apostrophe is
// refused.
class TFiltroObservacao : public QObject {
public:
    using QObject::QObject;

protected:
    // Sees key presses alone, so pasted text gets past it; that is why Persistir upper-cases the
    // whole observation again.
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() != QEvent::KeyPress)
            return false;
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        const QString texto = tecla->text();
        if (texto == QStringLiteral("'"))
            return true;
        // Keys with no text (the arrows), control characters and digits go on to the memo
        // untouched.
        if (texto.size() != 1 || !texto.at(0).isLetter())
            return false;
        const QString maiuscula = Texto::MaiusculaWin1252(texto);
        if (maiuscula == texto)
            return false;
        // The capital is inserted in place of the key: "á" puts "Á" at the cursor, over any
        // selection, and returning true stops the memo from adding the small letter as well.
        static_cast<QPlainTextEdit*>(objeto)->insertPlainText(maiuscula);
        return true;
    }
};
}  // namespace

// The student and the unit are kept by reference and must outlive the window.
TUICadastroConceitos::TUICadastroConceitos(int codigoDisciplina, TAluno& aluno, TUnidadeRetomada& unidade, QWidget* pai)
    : TUICadastro(EnAcao::Alteracao, QStringLiteral("lançar as avaliações descritivas"), pai),
      m_ui(std::make_unique<Ui::TUICadastroConceitos>()), m_codigoDisciplina(codigoDisciplina), m_aluno(aluno),
      m_unidade(unidade)
{
    m_ui->setupUi(this);
    // A failed save keeps what was typed, for another try or a cancel.
    SetFecharAoFalhar(false);
    m_ui->MemObservacaoDisciplina->installEventFilter(new TFiltroObservacao(m_ui->MemObservacaoDisciplina));
    // A longer paste than the database keeps is cut: it failed at the save.
    connect(m_ui->MemObservacaoDisciplina, &QPlainTextEdit::textChanged, this, [this] {
        QPlainTextEdit* memo = m_ui->MemObservacaoDisciplina;
        // Setting the text fires textChanged again, but the second pass ends the chain: 5000
        // characters are cut to 4000, which is no longer above the limit.
        if (memo->toPlainText().size() > kTamanhoObservacao)
            memo->setPlainText(memo->toPlainText().left(kTamanhoObservacao));
    });
    PrepararGrade();
}

void TUICadastroConceitos::PrepararGrade()
{
    auto* delegado = new TDelegadoNotas(m_ui->SgrdConceitos);
    // The delegate asks at each edit, so it can be installed here although m_editavel is settled
    // later, in EntidadeParaControles.
    delegado->SetTipoEditor([this](const QModelIndex& i) {
        return m_editavel && i.column() >= kPrimeiraColunaPeriodo ? TDelegadoNotas::EnEditor::Conceito
                                                                  : TDelegadoNotas::EnEditor::Nenhum;
    });
    delegado->SetConceitos([this](const QModelIndex& i) {
        // From column to period: the offset from the first period column indexes m_ordens, and
        // that order is turned into the period's code, which the concept list is asked by.
        const int periodo =
            m_notas.CodigoPeriodoPorOrdem(m_serie->CodigoSerie(), QString::number(m_ordens.value(i.column() - kPrimeiraColunaPeriodo)));
        return m_notas.ConceitosPeriodo(m_serie->CodigoCurso(), periodo);
    });
    delegado->SetAoEnter([this](const QModelIndex& i) {
        QTableWidget* grade = m_ui->SgrdConceitos;
        const bool ultimaLinha = i.row() + 1 >= grade->rowCount();
        if (i.column() + 1 >= grade->columnCount())
            ultimaLinha ? m_ui->BtnSalvar->setFocus() : grade->setCurrentCell(i.row() + 1, kPrimeiraColunaPeriodo);
        else
            ultimaLinha ? grade->setCurrentCell(0, i.column() + 1) : grade->setCurrentCell(i.row() + 1, i.column());
    });
    m_ui->SgrdConceitos->setItemDelegate(delegado);
    // With no editor open, Enter reaches the grid itself; without this filter the delegate would
    // not see it.
    m_ui->SgrdConceitos->installEventFilter(delegado);
    // These triggers include the change of current cell, so setCurrentCell alone opens the concept
    // editor of an editable cell.
    m_ui->SgrdConceitos->setEditTriggers(QAbstractItemView::AllEditTriggers);
}

TUICadastroConceitos::~TUICadastroConceitos() = default;

// The student's series and the periods assessed by concept.
void TUICadastroConceitos::Inicializar()
{
    m_serie = m_notas.RecuperarSerieAluno(m_aluno.CodigoAluno());
    m_notas.RecuperarPeriodoAnoTurma(int(m_aluno.CodigoTurma()));
    // These are order numbers, not period codes; the codes are looked up where needed. A
    // personalised series takes just the periods assessed by concept, the others all their
    // "NORMAL" ones. With no series the list stays empty, which keeps the per-period code below
    // from using a null m_serie.
    if (m_serie)
        m_ordens = m_serie->Avaliacao() == EnTipoAvaliacao::AvalPersonalizada
                       ? m_notas.OrdensPeriodosPorTipoAvaliacao(m_serie->CodigoSerie(), QStringLiteral("NORMAL"),
                                                                QStringLiteral("CONCEITO"))
                       : m_notas.OrdensPeriodosPorTipo(m_serie->CodigoSerie(), QStringLiteral("NORMAL"));
}

void TUICadastroConceitos::EntidadeParaControles()
{
    ApoioLancamentos::PreencherCabecalho(*m_ui, m_aluno);
    const QStringList observacao = m_notas.RecuperarObservacaoDisciplina(m_aluno.CodigoAluno(), m_codigoDisciplina);
    // Keeps what follows the first "=": "7=LÊ BEM" shows "LÊ BEM", and a later "=" stays in the
    // text.
    m_ui->MemObservacaoDisciplina->setPlainText(observacao.isEmpty() ? QString()
                                                                     : observacao.first().section(QLatin1Char('='), 1));

    QTableWidget* grade = m_ui->SgrdConceitos;
    const int periodos = int(m_ordens.size());
    grade->setColumnCount(kPrimeiraColunaPeriodo + periodos);
    QStringList cabecalho{QStringLiteral("Código"), QStringLiteral("N°"), QStringLiteral("Itens da disciplina")};
    for (int ordem : m_ordens)
        cabecalho << QStringLiteral("%1º P").arg(ordem);
    grade->setHorizontalHeaderLabels(cabecalho);
    grade->setColumnHidden(0, true);
    grade->setColumnWidth(1, 34);
    // The item column takes the width the periods leave, but at least 200: 4 periods give 698 -
    // 256 = 442, while 8 would give 186 and so get 200.
    grade->setColumnWidth(2, std::max(200, 698 - 64 * periodos));
    for (int c = kPrimeiraColunaPeriodo; c < grade->columnCount(); ++c)
        grade->setColumnWidth(c, 64);
    const std::unique_ptr<TGradeTextos> itens = m_notas.MontarGradeSubDisciplinas(m_codigoDisciplina);
    const std::unique_ptr<TGradeTextos> subNotas = m_notas.MontarGradeSubNotas(m_aluno.CodigoAluno());
    const int linhas = itens ? itens->Linhas() : 0;
    // A discipline without items still shows one blank row; m_editavel is false in that case, so
    // nothing is typed into it.
    grade->setRowCount(std::max(linhas, 1));
    for (int i = 0; i < grade->rowCount(); ++i)
        for (int c = 0; c < grade->columnCount(); ++c) {
            // Every cell gets an item, blank ones too, because the filling below and Persistir use
            // item() without testing for null.
            auto* item = new QTableWidgetItem();
            if (c < kPrimeiraColunaPeriodo)
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            if (c != 2)
                item->setTextAlignment(Qt::AlignCenter);
            grade->setItem(i, c, item);
        }
    // Looked up once per column here, so the matching loops below need no lookup for each row.
    QList<int> codigosPeriodos;
    for (int ordem : m_ordens)
        codigosPeriodos << m_notas.CodigoPeriodoPorOrdem(m_serie->CodigoSerie(), QString::number(ordem));
    for (int i = 0; i < linhas; ++i) {
        grade->item(i, 0)->setText(itens->Celula(i, 0));
        grade->item(i, 1)->setText(QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0')));
        grade->item(i, 2)->setText(itens->Celula(i, 1));
        // A saved concept lands where both its item code and its period code match. Cells without
        // a match stay blank, and if two rows match, the later one wins.
        for (int p = 0; p < periodos && subNotas; ++p)
            for (int s = 0; s < subNotas->Linhas(); ++s)
                if (subNotas->Celula(s, 0) == itens->Celula(i, 0) &&
                    subNotas->Celula(s, 1).toInt() == codigosPeriodos[p])
                    grade->item(i, kPrimeiraColunaPeriodo + p)->setText(subNotas->Celula(s, 2));
    }
    const EnResultado::Valores r = m_aluno.ResultadoFinal();
    // One flag locks the grid, the memo and the save button together: a finished student, any
    // other final result or a discipline with no items makes the window read-only.
    m_editavel = m_aluno.Situacao() != EnSituacaoAluno::AlunoFinalizado &&
                 (r == EnResultado::Aprovado || r == EnResultado::Reprovado || r == EnResultado::Cursando) && linhas > 0;
    m_ui->BtnSalvar->setEnabled(m_editavel);
    grade->setEnabled(m_editavel);
    m_ui->MemObservacaoDisciplina->setEnabled(m_editavel);
    TUsoLogica<TLGDisciplinas> disciplinas;
    const std::unique_ptr<TDisciplina> disciplina = disciplinas->RecuperarDisciplina(m_codigoDisciplina);
    m_ui->LblDisciplina->setText(QStringLiteral("Controle avaliativo descritivo do aluno  -  ") +
                                 (disciplina ? disciplina->Nome() : QString()));
    const QString ano = m_notas.PeriodoAno().AnoLetivo();
    m_ui->LblAnoLetivo->setText(ano.isEmpty() ? QString() : QStringLiteral("Ano letivo de ") + ano);
    // Has to come after m_editavel is set: making the cell current opens its editor, and the
    // delegate refuses one while the flag is false.
    if (m_editavel)
        grade->setCurrentCell(0, kPrimeiraColunaPeriodo);
}

// Nothing to save where nothing could be typed.
QList<TUICadastro::TPasso> TUICadastroConceitos::PassosValidacao()
{
    return {{[this] { return !m_editavel; }, QString(), nullptr}};
}

// Each step that fails shows its own failure box.
bool TUICadastroConceitos::Persistir()
{
    QTableWidget* grade = m_ui->SgrdConceitos;
    const qint64 aluno = m_aluno.CodigoAluno();
    for (int i = 0; i < grade->rowCount(); ++i) {
        // The hidden first column carries the item's code from the filling to the save.
        const int item = grade->item(i, 0)->text().toInt();
        for (int p = 0; p < int(m_ordens.size()); ++p) {
            const int periodo = m_notas.CodigoPeriodoPorOrdem(m_serie->CodigoSerie(), QString::number(m_ordens[p]));
            const int conceito =
                m_notas.CodigoConceitoPorNome(m_serie->CodigoCurso(), grade->item(i, kPrimeiraColunaPeriodo + p)->text().trimmed());
            // Tells a cell that was emptied from one that never had a concept. A name giving a
            // positive code is saved, a cell without one has its stored entry deleted, and if
            // nothing was stored it is passed over.
            const bool existe = m_notas.ExisteLancamento(EnLancamento::SubNotaItem, item, periodo, aluno);
            if (conceito > 0) {
                if (!m_notas.PersistirSubNota(item, periodo, QString(), conceito, aluno)) {
                    TMensagem::FalhaAoSalvar(QStringLiteral("lançar as avaliações descritivas"));
                    return false;
                }
            } else if (existe && !m_notas.ExcluirSubNota(item, periodo, aluno)) {
                TMensagem::FalhaAoSalvar(QStringLiteral("alterar as avaliações descritivas"));
                return false;
            }
        }
    }
    // Trimmed before the test for empty, so an observation of blanks alone counts as none and
    // removes the stored one.
    const QString observacao = Texto::MaiusculaWin1252(m_ui->MemObservacaoDisciplina->toPlainText().trimmed());
    if (m_notas.ExisteObservacaoDisciplina(aluno, m_codigoDisciplina)) {
        // The first argument follows what is stored: 2 when the discipline already has an
        // observation, 1 in the branch below when it has none.
        const bool ok = observacao.isEmpty() ? m_notas.ExcluirObservacaoDisciplina(aluno, m_codigoDisciplina)
                                             : m_notas.PersistirObservacaoDisciplina(2, aluno, observacao, m_codigoDisciplina);
        if (!ok) {
            TMensagem::FalhaAoSalvar(QStringLiteral("alterar as observações na disciplina"));
            return false;
        }
    } else if (!observacao.isEmpty() && !m_notas.PersistirObservacaoDisciplina(1, aluno, observacao, m_codigoDisciplina)) {
        TMensagem::FalhaAoSalvar(QStringLiteral("incluir as observações na disciplina"));
        return false;
    }
    return true;
}

// The failed step said why; what it wrote goes with the unit, begun again so
// a later save never commits part of this one.
void TUICadastroConceitos::MostrarFalha()
{
    m_unidade.DesfazerERetomar();
}

// An exception can leave the same half-written unit as a step that returned false, so after the
// base class has dealt with the error the unit is undone and begun again here too.
void TUICadastroConceitos::ErroAoSalvar(const std::exception& erro)
{
    TUICadastro::ErroAoSalvar(erro);
    m_unidade.DesfazerERetomar();
}

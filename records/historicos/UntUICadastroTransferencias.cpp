/*
 * Loads a transfer with its student, school, course and first series entry, and shows the entry as
 * a grid of one row per discipline and three columns per period. Inicializar must run before
 * EntidadeParaControles, because the grid's shape, headings and totals come from the period lists
 * and the rules it fills in. From then on the grid holds the values being edited: each cell change
 * recomputes the total labels, and the save reads both the cells and those labels. The key
 * handling makes Enter follow the order in which grades are typed, and the print date is checked
 * when its field loses the focus.
 */
#include "UntUICadastroTransferencias.h"

#include "ClsAluno.h"
#include "ClsCalendario.h"
#include "ClsCurso.h"
#include "ClsEscola.h"
#include "ClsHistorico.h"
#include "ClsListaSeries.h"
#include "ClsMensagem.h"
#include "ClsSerie.h"
#include "UntControlesHistoricos.h"
#include "UntDadosAlunosHistorico.h"
#include "UntLGHistoricos.h"

#include "ui_UntUICadastroTransferencias.h"

#include <QDate>
#include <QKeyEvent>

using namespace GradeTransferencia;

namespace {
// The same ten-character blank for both date fields, shown when the transfer has no date and after
// a refused print date.
const QString kDataVazia = QStringLiteral("  /  /    ");
}  // namespace

TUICadastroTransferencias::TUICadastroTransferencias(TLGHistoricos& logica, THistorico& transferencia,
                                                     EnAcao::Valores acao, QWidget* pai)
    : TUICadastro(acao, QStringLiteral("alterar a transferência"), pai),
      ui(std::make_unique<Ui::TUICadastroTransferencias>()),
      m_logica(logica),
      m_transferencia(transferencia)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("TUICadastroTransferencias"));
    // The delegate receives m_regras while it is still empty; Inicializar fills the rules in
    // later, before the grid gets its rows.
    ui->SgrdNotas->setItemDelegate(new TDelegadoNotasTransferencia(m_regras, ui->SgrdNotas));
    // The grid shows no context menu.
    ui->SgrdNotas->setContextMenuPolicy(Qt::PreventContextMenu);
    ui->SgrdNotas->verticalHeader()->hide();
    ui->SgrdNotas->verticalHeader()->setDefaultSectionSize(17 + 6);
    // The filter on the grid serves the Enter key, and the one on the print date serves the check
    // on leaving the field. Both arrive in eventFilter.
    ui->SgrdNotas->installEventFilter(this);
    ui->MskDataImpressao->installEventFilter(this);
    // A failed save keeps the window open: nothing of it is committed.
    SetFecharAoFalhar(false);
    // A view still prints what is stored.
    LiberarNaVisualizacao({ui->BtnImprimir, ui->BtnFechar});
    Conectar(ui->BtnImprimir, &QPushButton::clicked, QStringLiteral("imprimir a transferência"),
             &TUICadastroTransferencias::BtnImprimirClick);
    connect(ui->BtnFechar, &QPushButton::clicked, this, &QDialog::reject);
    Conectar(ui->BtnAtualizar, &QPushButton::clicked, QStringLiteral("atualizar os totais"),
             &TUICadastroTransferencias::BtnAtualizarClick);
    // Each edited cell brings the totals up to date. MontarGrade blocks this signal while it fills
    // the grid, or every cell written would run the calculation.
    Conectar(ui->SgrdNotas, &QTableWidget::itemChanged, QStringLiteral("atualizar os totais"),
             &TUICadastroTransferencias::CalcularTotais);
    ControlesHistoricos::PrepararTextos({ui->EdtComplemento, ui->EdtNomeSolicitante, ui->EdtMotivo},
                                        {{ui->MemCriteriosAvaliacao, 2000}, {ui->MemObservacao, 2000}});
}

TUICadastroTransferencias::~TUICadastroTransferencias() = default;

// A position without an item reads as empty text, so callers need no null test. The trimming also
// means that names and values are compared and saved without outer spaces.
QString TUICadastroTransferencias::Celula(int linha, int coluna) const
{
    const QTableWidgetItem* item = ui->SgrdNotas->item(linha, coluna);
    return item ? item->text().trimmed() : QString();
}

// ----- loading -----

void TUICadastroTransferencias::Inicializar()
{
    // An empty student replaces one that is not found, so the rest of the window can use m_aluno
    // without testing it. School, course, entry and calendar have no such substitute and are
    // tested where they are used.
    m_aluno = m_logica.RecuperarAluno(m_transferencia.CodigoAluno());
    if (!m_aluno)
        m_aluno = std::make_unique<TAluno>();
    m_escola = m_logica.RecuperarEscola(m_transferencia.CodigoEscola(), false, false, false);
    m_curso = m_logica.RecuperarCurso(m_transferencia.CodigoCurso());
    // Only the first entry of the transfer is edited. With no positive code m_serie stays null,
    // the grid has no rows and saving just closes the window.
    const int codigoSerie = m_logica.RecuperarCodigoPrimeiraSerie(m_transferencia.CodigoHistorico());
    if (codigoSerie > 0)
        m_serie = m_logica.RecuperarSerieHistorico(codigoSerie, true);
    if (m_serie) {
        // The position of an order in Ordens plus one is its period's group in the grid, while
        // m_nomesPeriodos decides how many groups there are. The two lists must therefore agree in
        // length and sequence.
        m_calendario = m_logica.RecuperarCalendario(m_serie->CodigoCalendario());
        for (const QString& ordem : m_logica.ListarOrdensPeriodos(m_serie->CodigoSerieHistorico()))
            m_regras.Ordens << ordem.toInt();
        // The headings name each period whole: cut to four letters, "ANUAL"
        // read "ANUA" and a heading said nothing whole.
        m_nomesPeriodos = m_transferencia.ListaSeriesHistorico()->PeriodosDaSerie(m_serie.get());
        // A plain pointer found through m_curso's list, so m_curso must be kept as long as
        // m_serieCurso is used.
        if (m_curso && m_curso->ListaSeries())
            m_serieCurso = m_curso->ListaSeries()->PorOrdem(m_serie->CodigoOrdem());
    }
    const TAlunoTurma* matricula = m_aluno->AlunoTurma();
    // Every part must match: an active enrolment in the transfer's school and course, and in the
    // series of its entry. This flag later decides whether a save also touches the student's own
    // grades.
    m_matriculado = m_serie && matricula && m_aluno->Matriculado() == EnTipoBooleano::BooleanoSim
                    && matricula->CodigoEscola() == m_transferencia.CodigoEscola()
                    && matricula->CodigoCurso() == m_transferencia.CodigoCurso()
                    && matricula->CodigoSerie() == m_serie->CodigoSerieMatricula();
    m_codigoTurma = m_matriculado ? matricula->CodigoTurma() : 0;

    // The rules borrow the course series and the entry, which the window goes on owning or
    // reaching through m_curso. Replacing either object means setting these pointers again.
    m_regras.SerieCurso = m_serieCurso;
    m_regras.Serie = m_serie.get();
    // Grades use two decimals when there is no calendar to say otherwise.
    m_regras.CasasDecimais = m_calendario ? m_calendario->CasasDecimaisNota() : 2;
    m_regras.ModuloI = m_serie && m_serie->Modulo() == QStringLiteral("I");
    if (m_matriculado) {
        const int turma = m_codigoTurma;
        // The class code is copied into the function, and each call makes its own data object. For
        // a student no longer in the class AulasTurma is left unset.
        m_regras.AulasTurma = [turma](const TPeriodoLetivo& periodo, const TDisciplina& disciplina) {
            TDadosAlunosBanco dados;
            return dados.AulasDadas(turma, periodo.Codigo(), disciplina.Codigo());
        };
    }
}

void TUICadastroTransferencias::EntidadeParaControles()
{
    ui->PgcTransferencia->setCurrentWidget(ui->TabResultadosParciais);
    ui->MskDataImpressao->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    // The grid is built before the transfer is loaded, because CarregarTransferencia ends by
    // totalling the cells.
    MontarGrade();
    CarregarTransferencia();
    ui->LblTotalAulas->setText(m_regras.ModuloI ? QStringLiteral("Total de Dias Letivos:")
                                                : QStringLiteral("Total de Aulas Dadas:"));
    if (Visualizacao()) {
        // The grid stays to browse, but takes no edit.
        ui->SgrdNotas->setEditTriggers(QAbstractItemView::NoEditTriggers);
        ui->BtnAtualizar->hide();
        return;
    }
    // Must follow CarregarTransferencia, which sets the same box by the number of series and would
    // otherwise enable it again.
    if (m_aluno->AlunoTurma() && m_aluno->AlunoTurma()->OrdemSerie() == 1)
        ui->ChkExibir1Serie->setEnabled(false);
    ui->EdtComplemento->setFocus();
}

void TUICadastroTransferencias::MontarGrade()
{
    const int periodos = m_nomesPeriodos.size();
    QTableWidget* grade = ui->SgrdNotas;
    // Silences itemChanged until the function returns. CarregarTransferencia then computes the
    // totals once, over the whole grid.
    const QSignalBlocker bloqueio(grade);
    grade->clear();
    // The name takes column 0 and each period takes three more: grade, lessons or days, absences.
    // Four periods give 3 * 4 + 1 = 13 columns.
    grade->setColumnCount(3 * periodos + 1);
    QStringList titulos{QStringLiteral("Disciplinas")};
    for (const QString& nome : m_nomesPeriodos)
        titulos << QStringLiteral("Notas ") + nome
                << (m_regras.ModuloI ? QStringLiteral("Dias ") : QStringLiteral("Aulas ")) + nome
                << QStringLiteral("Faltas ") + nome;
    grade->setHorizontalHeaderLabels(titulos);
    PreencherGrade();
    // At least the usual widths, and the whole of every heading and name.
    grade->resizeColumnsToContents();
    for (int c = 0; c < grade->columnCount(); ++c)
        grade->setColumnWidth(c, qMax(grade->columnWidth(c), c == 0 ? 175 : 64));
}

// Folds the entry's rows, one per discipline and period, into one grid row per discipline.
// Mathematics stored for orders 1 and 2 fills two groups of the same row.
void TUICadastroTransferencias::PreencherGrade()
{
    QTableWidget* grade = ui->SgrdNotas;
    grade->setRowCount(0);
    if (!m_serie || m_serie->ListaDisciplinasHistorico()->Vazia())
        return;
    const auto celula = [grade](int linha, int coluna, const QString& texto) {
        auto* item = new QTableWidgetItem(texto);
        // The discipline's name is the key by which the save finds the stored row again, so it
        // cannot be edited.
        if (coluna == 0)
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        grade->setItem(linha, coluna, item);
    };
    const TListaDisciplinasHistorico* linhas = m_serie->ListaDisciplinasHistorico();
    for (int i = 0; i < linhas->Quantidade(); ++i) {
        const TDisciplinaHistorico* d = linhas->Item(i);
        int linha = -1;
        for (int r = 0; r < grade->rowCount() && linha < 0; ++r)
            if (Celula(r, 0) == d->NomeDisciplinaHistorico().trimmed())
                linha = r;
        // A new name gets an item in each column at once. The setText calls below use item()
        // without a null test and depend on this.
        if (linha < 0) {
            linha = grade->rowCount();
            grade->insertRow(linha);
            for (int c = 0; c < grade->columnCount(); ++c)
                celula(linha, c, QString());
            grade->item(linha, 0)->setText(d->NomeDisciplinaHistorico());
        }
        // indexOf gives -1 for an order the grid does not have, so j becomes 0 and the values are
        // skipped, though the discipline keeps its row. The first order gives j = 1.
        const int j = m_regras.Ordens.indexOf(d->OrdemPeriodo()) + 1;
        if (j <= 0)
            continue;
        grade->item(linha, ColunaNota(j))->setText(d->Nota());
        grade->item(linha, ColunaAulas(j))->setText(d->CargaHoraria());
        grade->item(linha, ColunaFaltas(j))->setText(d->Falta());
    }
}

void TUICadastroTransferencias::CarregarTransferencia()
{
    ui->EdtAluno->setText(m_aluno->NomeExibicao());
    ui->EdtAnoLetivo->setText(m_transferencia.Ano());
    ui->EdtEscola->setText(m_escola ? m_escola->Nome() : QString());
    ui->EdtCurso->setText(m_transferencia.NomeCurso());
    ui->EdtComplemento->setText(m_transferencia.FundamentacaoLegalCurso());
    // The print uses the course series that matches the entry, or else the last series of the
    // course. With neither, the code stays 0.
    if (m_serieCurso)
        m_codigoSerieImpressao = m_serieCurso->CodigoSerie();
    else if (const TSerie* ultima = m_curso && m_curso->ListaSeries() ? m_curso->ListaSeries()->UltimaSerie() : nullptr)
        m_codigoSerieImpressao = ultima->CodigoSerie();
    if (m_serie) {
        ui->EdtSerie->setText(m_serie->NomeSerie());
        ui->EdtTurma->setText(m_serie->NomeTurma());
        ui->EdtTurno->setText(m_serie->Turno());
    }
    ui->MskDataTransferencia->setText(m_transferencia.DataTransferencia().Definida()
                                          ? m_transferencia.DataTransferencia().Formatar()
                                          : kDataVazia);
    ui->EdtNomeSolicitante->setText(m_transferencia.NomeSolicitante());
    ui->EdtMotivo->setText(m_transferencia.MotivoTransferencia());
    ui->MemCriteriosAvaliacao->setPlainText(m_transferencia.CriteriosAvaliacao());
    ui->MemObservacao->setPlainText(m_transferencia.Observacao());
    ui->ChkExibir1Serie->setChecked(m_transferencia.ExibirPrimeiraSerie());
    ui->ChkExibir1Serie->setEnabled(m_transferencia.QuantidadeSeries() > 8);
    CalcularTotais();
}

// ----- totals -----

void TUICadastroTransferencias::CalcularTotais()
{
    // In módulo I, two disciplines with 50 and 48 days in one period, then 45 and 50 in the next,
    // total 50 + 50 = 100. Counted as lessons, the same cells total 193. Absences are summed over
    // all rows in both cases.
    int aulas = 0;
    int faltas = 0;
    for (int k = 1; k <= m_nomesPeriodos.size(); ++k) {
        int diasPeriodo = 0;
        for (int r = 0; r < ui->SgrdNotas->rowCount(); ++r) {
            // "-" and hours with minutes count by their whole hours.
            const int dadas = NumeroInicial(Celula(r, ColunaAulas(k)));
            faltas += NumeroInicial(Celula(r, ColunaFaltas(k)));
            // A series counted in school days gives each discipline the
            // class's days: a day is one day whatever it taught, so a
            // period counts the most any discipline was given in it, as
            // the results and the student's workload count them.
            if (m_regras.ModuloI)
                diasPeriodo = qMax(diasPeriodo, dadas);
            else
                aulas += dadas;
        }
        aulas += diasPeriodo;
    }
    ui->LblTotalAulasDadas->setText(QString::number(aulas));
    ui->LblTotalFaltas->setText(QString::number(faltas));
}

void TUICadastroTransferencias::BtnAtualizarClick()
{
    // The grid must pass the absence check before the button recomputes the totals, and nothing
    // happens while another page is in front.
    if (ui->PgcTransferencia->currentWidget() == ui->TabResultadosParciais && Validar({PassoGrade()}))
        CalcularTotais();
}

// ----- keys and fields -----

bool TUICadastroTransferencias::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        if (objeto == ui->SgrdNotas) {
            // In a view every key press on the grid is consumed here, so none reaches the table.
            if (Visualizacao())
                return true;
            // Enter walks the grid: along the row, then down the period.
            if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
                QTableWidget* grade = ui->SgrdNotas;
                const int linha = grade->currentRow();
                const int coluna = grade->currentColumn();
                // The name column, a grade or a lessons cell moves one column to the right. With
                // no current cell the column is -1, and the move goes to column 0.
                if (coluna <= 0 || Tipo(coluna) != EnColuna::Faltas) {
                    grade->setCurrentCell(linha, qMin(coluna + 1, grade->columnCount() - 1));
                } else if (linha + 1 < grade->rowCount()) {
                    // From an absences cell, the next row's grade in the same period comes next.
                    grade->setCurrentCell(linha + 1, ColunaNota(Grupo(coluna)));
                } else if (coluna + 1 < grade->columnCount()) {
                    // On the last row, the column after the absences is the next period's grade,
                    // taken from the first row again.
                    grade->setCurrentCell(0, coluna + 1);
                } else {
                    // After the last absences cell there is nothing left to type, so the focus
                    // goes to the save button.
                    ui->BtnSalvar->setFocus();
                }
                // Consumed, so that Enter neither acts on the table nor goes on to the dialog,
                // where it could press a default button.
                return true;
            }
        }
    }
    if (evento->type() == QEvent::FocusOut && objeto == ui->MskDataImpressao)
        Proteger(QStringLiteral("validar a data de impressão"), [this] { SairDataImpressao(); });
    // The loss of focus is only observed: it still goes on to the base class, as do all the events
    // not consumed above.
    return TUICadastro::eventFilter(objeto, evento);
}

void TUICadastroTransferencias::SairDataImpressao()
{
    const QString aviso = ControlesHistoricos::AvisoDataImpressao(ui->MskDataImpressao->text());
    if (aviso.isEmpty())
        return;
    TMensagem::Aviso(aviso);
    // The refused date is blanked before the focus returns, so the user types it afresh and the
    // refused text cannot be printed.
    ui->MskDataImpressao->setText(kDataVazia);
    ui->MskDataImpressao->setFocus();
}

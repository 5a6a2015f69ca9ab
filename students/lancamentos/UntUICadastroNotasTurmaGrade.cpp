// The class grade window's grid: the editors of its cells, the rows and
// their colours, what a typed cell is checked against, and the stored grades
// of the period and discipline loaded into it.
#include "UntUICadastroNotasTurma.h"

#include "ClsAulaDada.h"
#include "ClsDisciplina.h"
#include "ClsListaAlunos.h"
#include "ClsListaPeriodoLetivo.h"
#include "ClsMensagem.h"
#include "ClsSerie.h"
#include "ClsTextoNota.h"
#include "ClsTurmaRegular.h"
#include "EnumMovimentacaoAluno.h"
#include "UntApoioLancamentos.h"
#include "UntAvisoCelula.h"
#include "UntDelegadoNotas.h"
#include "UntLGTurmas.h"
#include "ui_UntUICadastroNotasTurma.h"

#include <QBrush>
#include <QColor>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTableWidgetItem>

using namespace ApoioLancamentos;

void TUICadastroNotasTurma::PrepararGrade()
{
    // The grid is the delegate's parent and deletes it; setItemDelegate does not take ownership.
    auto* delegado = new TDelegadoNotas(m_ui->SgrdNotas);
    // The delegate gets functions, not values, because the period and the discipline are chosen
    // after this runs. Absences are tested before the concept, since that column keeps its own
    // editor in a concept period too. A discipline that does not validate grades gets the Isencao
    // editor.
    delegado->SetTipoEditor([this](const QModelIndex& indice) {
        const QTableWidgetItem* item = m_ui->SgrdNotas->item(indice.row(), indice.column());
        if (!item || !(item->flags() & Qt::ItemIsEditable))
            return TDelegadoNotas::EnEditor::Nenhum;
        if (indice.column() == ColFaltas)
            return TDelegadoNotas::EnEditor::Faltas;
        if (PeriodoConceito())
            return TDelegadoNotas::EnEditor::Conceito;
        return m_disciplina && !m_disciplina->ValidaNotas() ? TDelegadoNotas::EnEditor::Isencao
                                                            : TDelegadoNotas::EnEditor::Nota;
    });
    delegado->SetConceitos([this](const QModelIndex&) { return m_conceitos; });
    delegado->SetAoEnter([this](const QModelIndex& indice) { Avancar(indice.row(), indice.column()); });
    m_ui->SgrdNotas->setItemDelegate(delegado);
    m_ui->SgrdNotas->installEventFilter(delegado);
    // Installed after the delegate's, so it sees the keys first.
    m_ui->SgrdNotas->installEventFilter(this);
    m_aviso = new TAvisoCelula(m_ui->SgrdNotas);
}

// One row a student of the class, none editable before "Lançar".
void TUICadastroNotasTurma::MontarGrade()
{
    // Appends to m_linhas without clearing it, so it is meant to run once for each window. Row i
    // of the grid and m_linhas[i] are the same student from here on, and sorting the grid would
    // break that.
    QTableWidget* grade = m_ui->SgrdNotas;
    grade->setColumnCount(kColunas);
    grade->setHorizontalHeaderLabels({QStringLiteral("N°"), QStringLiteral("Código"), QStringLiteral("Aluno"),
                                      QStringLiteral("Nota"), QStringLiteral("Faltas"),
                                      QStringLiteral("Resultado final"), QStringLiteral("Situação"), QString(),
                                      QString()});
    const int larguras[kColunas] = {34, 70, 300, 64, 64, 170, 100, 0, 0};
    for (int c = 0; c < kColunas; ++c)
        grade->setColumnWidth(c, larguras[c]);
    grade->setColumnHidden(ColIsentoFreq, true);
    grade->setColumnHidden(ColIsentoNota, true);
    // Every trigger may open an editor; what really decides is the item's editable flag, which the
    // delegate's editor choice tests as well.
    grade->setEditTriggers(QAbstractItemView::AllEditTriggers);
    // Blocks the widget's cellChanged while the items are created. The view still repaints, as it
    // listens to the model and not to these signals.
    const QSignalBlocker bloqueio(grade);
    const int n = m_alunos ? m_alunos->Quantidade() : 0;
    // A class without students still gets one row: n = 0 gives 1 row, n = 30 gives 30. That blank
    // row has no entry in m_linhas, so row indexes must be checked against m_linhas and not
    // against rowCount.
    grade->setRowCount(std::max(n, 1));
    for (int i = 0; i < n; ++i) {
        TAluno* aluno = m_alunos->Item(i);
        // The TAluno stays owned by m_alunos. The other values mean nothing stored: no grade, no
        // concept, and -1 for absences, because 0 is a real count.
        m_linhas.push_back({aluno, QString(), 0, -1});
        // The number is padded to two digits: the first student gets "01", the twelfth "12", the
        // hundredth "100".
        const QString textos[kColunas] = {QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0')),
                                          QString::number(aluno->CodigoAluno()), aluno->NomeExibicao(), QString(),
                                          QString(), TextoResultado(*aluno), TextoSituacao(*aluno),
                                          aluno->IsentoReprovacaoFrequencia() ? QStringLiteral("SIM")
                                                                              : QStringLiteral("NÃO"),
                                          aluno->IsentoReprovacaoNota() ? QStringLiteral("SIM") : QStringLiteral("NÃO")};
        for (int c = 0; c < kColunas; ++c) {
            auto* item = new QTableWidgetItem(textos[c]);
            if (c != ColNota && c != ColFaltas)
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            if (c == ColNumero || c == ColCodigo)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grade->setItem(i, c, item);
        }
    }
    // Fills the blank row of an empty class; with students the items are already there. The last
    // loop uses item(i, c) without a test and depends on this.
    for (int c = 0; c < kColunas; ++c)
        if (!grade->item(0, c))
            grade->setItem(0, c, new QTableWidgetItem());
    // The texts are already in place, but the colours are set by MostrarResultado, which needs
    // both the items and m_linhas.
    for (int i = 0; i < n; ++i)
        MostrarResultado(i);
    // Nothing is typed before the start.
    for (int i = 0; i < grade->rowCount(); ++i)
        for (int c : {ColNota, ColFaltas})
            grade->item(i, c)->setFlags(grade->item(i, c)->flags() & ~Qt::ItemIsEditable);
}

namespace {
// The movements by which a student leaves a class for another class, or for
// a school outside the network, during the year.
bool MovimentoDeSaida(EnMovimentacaoAluno::Valores movimento)
{
    using namespace EnMovimentacaoAluno;
    // MovimentoDesmatriculado is left out on purpose of this list's meaning, since it is the end
    // of the year and has no destination; TextoResultado and SaiuDaTurma test it separately.
    switch (movimento) {
    case MovimentoRemanejado:
    case MovimentoTransferido:
    case MovimentoAvancado:
    case MovimentoClassificado:
    case MovimentoReclassificado: return true;
    default: return false;
    }
}
}  // namespace

QString TUICadastroNotasTurma::TextoResultado(const TAluno& aluno) const
{
    // A student of this class shows the final result in the course's wording. For the others the
    // text comes from the link to this class, and is empty when there is no such link or its
    // movement is not a leaving one.
    if (aluno.CodigoTurma() == m_turma.Codigo())
        return m_turmas.DescricaoResultadoCurso(m_codigoCurso, EnResultado::ToStr(aluno.ResultadoFinal()));
    const TAlunoTurma* vinculo = aluno.AlunoTurma();
    if (!vinculo || vinculo->CodigoTurma() != m_turma.Codigo())
        return QString();
    const EnMovimentacaoAluno::Valores movimento = vinculo->Movimento();
    // The closed year's end of his stay here: the result of that year is
    // in the class's minutes, not on the student any more.
    if (movimento == EnMovimentacaoAluno::MovimentoDesmatriculado)
        return EnMovimentacaoAluno::ToStr(movimento);
    if (!MovimentoDeSaida(movimento))
        return QString();
    // The class he went to then, not the one he may be in a year later.
    const TMovimentacaoAluno* destino = vinculo->MovimentacaoDestino();
    // The name comes from the movement's destination if it has a code, else from the student's
    // present class, else it is empty. With no destination and a present class 12, the name of
    // class 12 follows " P/ "; with class 0 the movement stands alone.
    const QString turma = destino && destino->CodigoMovimentacao() > 0 ? destino->NomeTurmaRegular()
                          : aluno.CodigoTurma() > 0 ? m_turmas.RecuperarNomeTurma(int(aluno.CodigoTurma()))
                                                    : QString();
    return turma.isEmpty() ? EnMovimentacaoAluno::ToStr(movimento)
                           : EnMovimentacaoAluno::ToStr(movimento) + QStringLiteral(" P/ ") + turma;
}

bool TUICadastroNotasTurma::SaiuDaTurma(const TAluno& aluno) const
{
    // Covers a student in another class or in none, as a code of 0 differs from this class's too.
    if (aluno.CodigoTurma() != m_turma.Codigo())
        return true;
    // The student may still point to this class while the link already records the leaving, so the
    // movement is looked at as well. Without a link he counts as present.
    const TAlunoTurma* vinculo = aluno.AlunoTurma();
    return vinculo && (MovimentoDeSaida(vinculo->Movimento()) ||
                       vinculo->Movimento() == EnMovimentacaoAluno::MovimentoDesmatriculado);
}

// The student's own situation belongs to the class he is in: in a class he
// left, his stay there is over whatever his situation now.
QString TUICadastroNotasTurma::TextoSituacao(const TAluno& aluno) const
{
    return EnSituacaoAluno::ToStr(SaiuDaTurma(aluno) ? EnSituacaoAluno::AlunoFinalizado : aluno.Situacao());
}

void TUICadastroNotasTurma::MostrarResultado(int linha)
{
    const TAluno& aluno = *m_linhas[size_t(linha)].Aluno;
    // The text goes in before the colour is chosen: the branch for students of other classes reads
    // this cell back and colours it only when it is not empty.
    SetCelula(linha, ColResultado, TextoResultado(aluno));
    SetCelula(linha, ColSituacao, TextoSituacao(aluno));
    QColor cor;
    if (aluno.CodigoTurma() == m_turma.Codigo())
        cor = CorResultado(aluno.ResultadoFinal());
    else if (aluno.AlunoTurma() && !Celula(linha, ColResultado).isEmpty())
        cor = CorMovimento(aluno.AlunoTurma()->Movimento());
    const QSignalBlocker bloqueio(m_ui->SgrdNotas);
    // An invalid colour gives an empty brush, which returns the cell to the grid's own colour and
    // removes one left by an earlier result.
    m_ui->SgrdNotas->item(linha, ColResultado)->setForeground(cor.isValid() ? QBrush(cor) : QBrush());
}

QString TUICadastroNotasTurma::Celula(int linha, int coluna) const
{
    // A missing item reads as empty, and outer spaces are dropped, so a cell holding just blanks
    // counts as not filled.
    const QTableWidgetItem* item = m_ui->SgrdNotas->item(linha, coluna);
    return item ? item->text().trimmed() : QString();
}

void TUICadastroNotasTurma::SetCelula(int linha, int coluna, const QString& texto)
{
    // With the signals blocked, CelulaAlterada does not run for text written by code. A caller
    // that wants the checks or the red colour must ask for them itself.
    const QSignalBlocker bloqueio(m_ui->SgrdNotas);
    if (QTableWidgetItem* item = m_ui->SgrdNotas->item(linha, coluna))
        item->setText(texto);
}

int TUICadastroNotasTurma::AulasDigitadas() const { return m_ui->EdtAulasDadas->text().trimmed().toInt(); }

bool TUICadastroNotasTurma::PeriodoConceito() const
{
    return m_periodo && m_periodo->TipoAvaliacao() == EnTipoAvaliacao::AvalConceito;
}

bool TUICadastroNotasTurma::Recuperacao() const
{
    // Any period that is not Normal counts, the special recovery included; with no period chosen
    // the answer is false.
    return m_periodo && m_periodo->Tipo() != EnTipoPeriodoLetivo::Normal;
}

void TUICadastroNotasTurma::Avancar(int linha, int coluna)
{
    // Asked before moving, so that Enter does not leave a cell whose value CelulaAlterada has just
    // refused.
    if (m_aviso->Reter(linha, coluna))
        return;  // the refused cell is to be typed again
    QTableWidget* grade = m_ui->SgrdNotas;
    // From row 0, Enter goes from column 3 to column 4, then to column 3 of row 1. On the last row
    // it ends at BtnSalvar. Cells that cannot be edited are not skipped.
    if (coluna < ColNota)
        grade->setCurrentCell(linha, coluna + 1);
    else if (coluna == ColNota)
        grade->setCurrentCell(linha, ColFaltas);
    else if (linha + 1 < grade->rowCount())
        grade->setCurrentCell(linha + 1, ColNota);
    else
        m_ui->BtnSalvar->setFocus();
}

bool TUICadastroNotasTurma::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == m_ui->SgrdNotas && evento->type() == QEvent::KeyPress && !m_iniciado) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        const int coluna = m_ui->SgrdNotas->currentColumn();
        // Arrows and modifier keys carry no text and pass through. Enter, Return and Tab do carry
        // text, so they are excluded by name to keep navigation working.
        const bool digitada = !tecla->text().isEmpty() && tecla->key() != Qt::Key_Return &&
                              tecla->key() != Qt::Key_Enter && tecla->key() != Qt::Key_Tab;
        // Before the start no cell has the editable flag, so LinhaEditavel tells whether the row
        // would open later; for a finalized student the key goes on as usual.
        if (digitada && (coluna == ColNota || coluna == ColFaltas) && LinhaEditavel(m_ui->SgrdNotas->currentRow())) {
            AvisarAntesDoInicio();
            return true;
        }
    }
    return TUICadastro::eventFilter(objeto, evento);
}

void TUICadastroNotasTurma::AvisarAntesDoInicio()
{
    // The tests follow the order of the user's steps, and the focus goes to the first one still to
    // be done. With BtnLancar disabled there is nothing left to ask for, so no message appears.
    if (!m_periodo) {
        TMensagem::Informacao(QStringLiteral("Selecione um período letivo para efetuar os lançamentos na turma."));
        m_ui->CboPeriodo->setFocus();
    } else if (!m_disciplina) {
        TMensagem::Informacao(QStringLiteral("Selecione uma disciplina para efetuar os lançamentos na turma."));
        m_ui->CboDisciplina->setFocus();
    } else if (m_ui->BtnLancar->isEnabled()) {
        TMensagem::Informacao(
            QStringLiteral("É necessário clicar no botão Lançar para iniciar os lançamentos na turma."));
        m_ui->BtnLancar->setFocus();
    }
}

bool TUICadastroNotasTurma::LinhaEditavel(int linha) const
{
    // Also turns away the blank row of an empty class: row 0 with an empty m_linhas is out of
    // range.
    if (linha < 0 || linha >= int(m_linhas.size()))
        return false;
    const TAluno& aluno = *m_linhas[size_t(linha)].Aluno;
    if (aluno.Situacao() == EnSituacaoAluno::AlunoFinalizado || aluno.CodigoTurma() != m_turma.Codigo())
        return false;
    const EnResultado::Valores r = aluno.ResultadoFinal();
    // These three results still depend on grades; with any other one the row stays closed.
    return r == EnResultado::Cursando || r == EnResultado::Aprovado || r == EnResultado::Reprovado;
}

bool TUICadastroNotasTurma::AceitaNotaRecuperacao(const TAluno& aluno)
{
    // Normal periods, concept periods and a missing discipline set no condition here, and answer
    // without reading the student's grades.
    if (!Recuperacao() || PeriodoConceito() || !m_disciplina)
        return true;
    const TGradeDisciplinas grade = m_notas.LerGradeDisciplinas(aluno.CodigoAluno(), m_turma.Codigo());
    for (const TLinhaDisciplina& linha : grade) {
        if (linha.Codigo != m_disciplina->Codigo())
            continue;
        // The special recovery looks at what the recovery left.
        const TNotaGrade& referencia =
            m_periodo->Tipo() == EnTipoPeriodoLetivo::RecuperacaoEspecial && !linha.MediaAposRec.IsNaoInformada()
                ? linha.MediaAposRec
                : linha.MediaParcial;
        // An average that is not a number cannot be compared with the minimum, so it opens no
        // recovery.
        if (referencia.TipoNota() != TNotaGrade::Tipo::Numero)
            return false;
        // The comparison is strict. With a minimum of 6, an average of 5.5 opens the cell and 6
        // does not. In the special recovery, a partial average of 4 raised to 6.5 by the recovery
        // is judged by the 6.5 and stays closed.
        return Numero(referencia.Texto()) < double(m_notas.PeriodoAno().MinimoAprovacao());
    }
    // The discipline is not among the student's, so there is no average to recover.
    return false;
}

void TUICadastroNotasTurma::CarregarNotas()
{
    // Set first, because CelulaAlterada ignores every call until then, including the ones made at
    // the end of this method.
    m_iniciado = true;
    m_aulaDada = m_turma.AulasDadas()->PorDisciplinaPeriodo(m_periodo->Codigo(), m_disciplina->Codigo());
    // A pair with no record gets one with 0 lessons, so m_aulaDada points to an entry of the
    // class's list in both cases.
    if (!m_aulaDada) {
        auto nova = std::make_unique<TAulaDada>();
        nova->SetCodigoTurma(m_turma.Codigo());
        nova->SetCodigoPeriodoLetivo(m_periodo->Codigo());
        nova->SetCodigoDisciplina(m_disciplina->Codigo());
        nova->SetAulasDadas(0);
        // The pointer is taken before the move, which leaves nova empty; the list owns the object
        // from then on.
        m_aulaDada = nova.get();
        m_turma.AulasDadas()->Adiciona(std::move(nova));
    }
    // Keeps the starting count, for telling later whether the lessons were changed.
    m_aulasIniciais = m_aulaDada->AulasDadas();
    m_ui->EdtAulasDadas->setText(QString::number(m_aulasIniciais));
    // The loop below copies from m_linhas to the cells, so the stored values have to be read
    // first.
    LerGravadas();
    static_cast<TDelegadoNotas*>(m_ui->SgrdNotas->itemDelegate())
        ->SetCasasDecimais(TextoNota::CasasDecimais(m_notas.PeriodoAno().CasasDecimaisNota()));
    const int casas = TextoNota::CasasDecimais(m_notas.PeriodoAno().CasasDecimaisNota());
    const bool visualizar = m_ui->BtnLancar->text() == QStringLiteral("Visualizar");
    for (size_t i = 0; i < m_linhas.size(); ++i) {
        const TLinha& linha = m_linhas[i];
        // A concept is shown as it is stored; a number goes from the stored form to the grid's,
        // with the year's decimal places.
        SetCelula(int(i), ColNota, linha.ConceitoGravado > 0 || linha.NotaGravada.isEmpty()
                                       ? linha.NotaGravada
                                       : TextoNota::ParaGradeNotas(linha.NotaGravada, casas));
        SetCelula(int(i), ColFaltas, linha.FaltaGravada >= 0 ? QString::number(linha.FaltaGravada) : QString());
        // The cheap tests come first: AceitaNotaRecuperacao may read the grades of one student,
        // and is skipped for rows that are closed anyway.
        const bool editavel = !visualizar && LinhaEditavel(int(i)) && AceitaNotaRecuperacao(*linha.Aluno);
        for (int c : {ColNota, ColFaltas}) {
            QTableWidgetItem* item = m_ui->SgrdNotas->item(int(i), c);
            // A recovery period takes grades but no absences, so its ColFaltas stays closed in
            // every row.
            const bool celula = editavel && !(c == ColFaltas && Recuperacao());
            // setFlags raises cellChanged as well, so the texts are written before it and the
            // check it sets off reads the loaded values.
            item->setFlags(celula ? item->flags() | Qt::ItemIsEditable : item->flags() & ~Qt::ItemIsEditable);
        }
        // Puts the loaded grade through the rules of a typed one: it is painted red below the
        // average, and emptied with a notice if it is above the period's weight.
        CelulaAlterada(int(i), ColNota);
    }
}

void TUICadastroNotasTurma::LerGravadas()
{
    if (m_alunos) {
        // Item(0) is taken below as the grade of this period and discipline, so grades left by an
        // earlier read must go first.
        for (TAluno* aluno : *m_alunos)
            aluno->Notas()->Limpar();
        m_turmas.RecuperarNotasTurma(*m_alunos, m_turma.Codigo(), m_periodo->Codigo(), m_disciplina->Codigo());
    }
    for (TLinha& linha : m_linhas) {
        linha.NotaGravada.clear();
        linha.ConceitoGravado = 0;
        linha.FaltaGravada = -1;
        // No record leaves the three values just reset, which is how a row without a stored grade
        // looks.
        if (linha.Aluno->Notas()->Quantidade() == 0)
            continue;
        const TNota* gravada = linha.Aluno->Notas()->Item(0);
        linha.ConceitoGravado = gravada->Aproveitamento()->CodigoConceito();
        linha.FaltaGravada = gravada->Falta();
        // A concept keeps its own text, while a number is brought to the database form so that it
        // can be compared with typed text in that form. A record without a grade still gives its
        // absences.
        if (linha.ConceitoGravado > 0)
            linha.NotaGravada = gravada->Aproveitamento()->Nota();
        else if (!gravada->SemNota())
            linha.NotaGravada = TextoNota::ParaBanco(gravada->Aproveitamento()->Nota());
    }
}

void TUICadastroNotasTurma::CelulaAlterada(int linha, int coluna)
{
    // Skips changes made while m_conferindo is set, before the start, or on the blank row that has
    // no student.
    if (m_conferindo || !m_iniciado || linha >= int(m_linhas.size()))
        return;
    const QString texto = Celula(linha, coluna);
    if (coluna == ColNota) {
        // Concepts and texts that are not numbers escape the weight limit and go straight to the
        // painting.
        const bool numero = !PeriodoConceito() && EhNumero(texto);
        // A weight of 0 sets no limit. With a weight of 10, a typed 12 is refused and 10 is
        // accepted.
        if (numero && m_disciplina && m_disciplina->ValidaNotas() && m_periodo->Peso() > 0 &&
            Numero(texto) > m_periodo->Peso()) {
            SetCelula(linha, coluna, QString());
            const QString peso = QLocale(QLocale::Portuguese, QLocale::Brazil).toString(m_periodo->Peso());
            m_aviso->Recusar(linha, coluna,
                             QStringLiteral("O valor da nota: %1 é superior ao peso do período letivo: %2.")
                                 .arg(texto, peso));
            return;
        }
        PintarNota(linha);
        return;
    }
    // Absences are checked while the lessons field is open, which leaves out recovery periods and
    // viewing. With 20 lessons, 21 absences are refused and 20 are accepted; text that is not a
    // number converts to 0 and passes.
    if (coluna == ColFaltas && !texto.isEmpty() && m_ui->EdtAulasDadas->isEnabled() &&
        texto.toInt() > AulasDigitadas()) {
        SetCelula(linha, coluna, QString());
        m_aviso->Recusar(linha, coluna,
                         QStringLiteral("O número de faltas: %1 é superior ao número de %2: %3.")
                             .arg(texto, NomeAulas())
                             .arg(AulasDigitadas()));
    }
}

void TUICadastroNotasTurma::PintarNota(int linha)
{
    QTableWidgetItem* item = m_ui->SgrdNotas->item(linha, ColNota);
    if (!item)
        return;
    const QString texto = Celula(linha, ColNota);
    // Strictly below the average: with an average of 6, 5.5 turns red and 6 does not. An empty
    // cell, a concept or a discipline that does not validate grades returns to the normal colour.
    const bool abaixo = m_periodo && !PeriodoConceito() && EhNumero(texto) && m_disciplina &&
                        m_disciplina->ValidaNotas() && Numero(texto) < m_periodo->Media();
    // Changing the colour raises cellChanged, and CelulaAlterada would call this method again
    // without end.
    const QSignalBlocker bloqueio(m_ui->SgrdNotas);
    item->setForeground(abaixo ? QBrush(Qt::red) : QBrush());
}

void TUICadastroNotasTurma::AtualizarLinha(int linha)
{
    TLinha& dados = m_linhas[size_t(linha)];
    TAluno& aluno = *dados.Aluno;
    // The student's window may have changed the final result, so it is read again before
    // MostrarResultado shows it.
    m_notas.RecuperarResultadosAluno(aluno);
    TNota nota;
    // These three codes say which grade RecuperarNota is to find; the period and the discipline
    // are those the window was started with.
    nota.SetCodigoAluno(aluno.CodigoAluno());
    nota.SetCodigoPeriodoLetivo(m_periodo->Codigo());
    nota.SetCodigoDisciplina(m_disciplina->Codigo());
    m_notas.RecuperarNota(nota);
    const int casas = TextoNota::CasasDecimais(m_notas.PeriodoAno().CasasDecimaisNota());
    // The stored values and the cells are renewed together. If the cells alone changed, the row
    // would look like unsaved typing.
    dados.ConceitoGravado = nota.Aproveitamento()->CodigoConceito();
    dados.FaltaGravada = nota.Falta();
    dados.NotaGravada = nota.SemNota() ? QString()
                        : dados.ConceitoGravado > 0 ? nota.Aproveitamento()->Nota()
                                                    : TextoNota::ParaBanco(nota.Aproveitamento()->Nota());
    SetCelula(linha, ColNota, dados.ConceitoGravado > 0 || dados.NotaGravada.isEmpty()
                                  ? dados.NotaGravada
                                  : TextoNota::ParaGradeNotas(dados.NotaGravada, casas));
    SetCelula(linha, ColFaltas, dados.FaltaGravada >= 0 ? QString::number(dados.FaltaGravada) : QString());
    MostrarResultado(linha);
    SetCelula(linha, ColIsentoFreq, aluno.IsentoReprovacaoFrequencia() ? QStringLiteral("SIM") : QStringLiteral("NÃO"));
    SetCelula(linha, ColIsentoNota, aluno.IsentoReprovacaoNota() ? QStringLiteral("SIM") : QStringLiteral("NÃO"));
}

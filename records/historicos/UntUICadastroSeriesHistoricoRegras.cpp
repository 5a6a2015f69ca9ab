// The series-entry window's rules as the user types: the checks on leaving
// a field, the keys of the fields and of the grid, and the grid of
// discipline rows (the choice of a discipline, Enter's walk, the grades'
// format).
#include "UntUICadastroSeriesHistorico.h"

#include "ClsCalendario.h"
#include "ClsMensagem.h"
#include "NxqMorUtils.h"
#include "UntControlesHistoricos.h"
#include "UntExcecoes.h"
#include "UntLGConfiguracoes.h"
#include "UntLGControlUtils.h"
#include "UntLGControlUtilsControles.h"

#include "ui_UntUICadastroSeriesHistorico.h"

#include <QKeyEvent>

using namespace RegrasSerieHistorico;

// ----- field checks -----

bool TUICadastroSeriesHistorico::ConferirData()
{
    // A blank date passes. An invalid one is reported, erased and given the focus again, and false
    // tells the caller that the check failed.
    const QString texto = ui->MskDataTerminoAno->text();
    if (ControlesHistoricos::DataEmBranco(texto) || MorUtils::ValidarData(texto))
        return true;
    TMensagem::Aviso(MensagemCampoInvalida(QStringLiteral("data de término")));
    ui->MskDataTerminoAno->clear();
    ui->MskDataTerminoAno->setFocus();
    return false;
}

bool TUICadastroSeriesHistorico::ConferirFaltas()
{
    // Unlike the date, a rejected value stays in the field so the user can correct it.
    if (ControlUtils::IsPercentualValido(ui->EdtFaltas->text()))
        return true;
    TMensagem::Aviso(QStringLiteral("O valor do percentual informado no campo Faltas está incorreto."));
    ui->EdtFaltas->setFocus();
    return false;
}

bool TUICadastroSeriesHistorico::eventFilter(QObject* objeto, QEvent* evento)
{
    // Checks run as the focus leaves, and false is returned so that the widget still handles the
    // event itself.
    if (evento->type() == QEvent::FocusOut) {
        if (objeto == ui->MskDataTerminoAno)
            ConferirData();
        else if (objeto == ui->EdtFaltas)
            ConferirFaltas();
        else if (objeto == ui->MemAmparoLegal || objeto == ui->MemObservacao) {
            // The cast holds because objeto was just compared with the two memo fields. Spaces and
            // line breaks at both ends are removed.
            auto* memo = static_cast<QPlainTextEdit*>(objeto);
            memo->setPlainText(memo->toPlainText().trimmed());
        }
        return false;
    }
    // From here on only key presses remain; returning true swallows the key, false lets the widget
    // have it.
    if (evento->type() != QEvent::KeyPress)
        return TUICadastro::eventFilter(objeto, evento);
    auto* tecla = static_cast<QKeyEvent*>(evento);
    if (objeto != ui->SgrdDisciplinas)
        return TeclaCampo(objeto, tecla);
    // The grid itself, no cell being edited.
    if (Visualizacao())
        return true;
    // The result is inverted: when DeleteApaga says yes for this column, false is returned and the
    // key goes on to the grid; otherwise it stops here.
    if (tecla->key() == Qt::Key_Delete)
        return !DeleteApaga(ui->SgrdDisciplinas->currentColumn(), m_grade.SomenteAreas);
    if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
        Avancar(ui->SgrdDisciplinas->currentRow(), ui->SgrdDisciplinas->currentColumn());
        return true;
    }
    return false;
}

// Handles Enter, then blocks apostrophes in every field, then filters the three numeric fields. A
// typed character ends up accepted, dropped or replaced by another.
bool TUICadastroSeriesHistorico::TeclaCampo(QObject* campo, QKeyEvent* tecla)
{
    // Enter with Ctrl or Alt is not treated as a move between fields.
    const bool enter = (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter)
        && !(tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    const bool memo = campo == ui->MemAmparoLegal || campo == ui->MemObservacao;
    // In the two memo fields Enter is left alone, so it breaks the line.
    if (enter && !memo) {
        // The series name, the school days and the final result lead into
        // the grid; every other field moves to the next one.
        if ((campo == ui->CboSerie || campo == ui->EdtDiasLetivos || campo == ui->CboResultadoFinal)
            && ui->SgrdDisciplinas->isEnabled()) {
            IrParaCelula(0, ColDisciplina);
        } else {
            focusNextChild();  // as Tab
        }
        return true;
    }
    const QString texto = tecla->text();
    // Keys without a printable character, such as Backspace and the arrows, pass untouched, so
    // editing and navigation keep working.
    if (texto.isEmpty() || !texto.at(0).isPrint())
        return false;
    QChar c = texto.at(0);
    if (c == QLatin1Char('\''))
        return true;
    // The cast gives null for combos and memos. Null matches none of the three edits, so the
    // function returns before edit is used.
    auto* edit = qobject_cast<QLineEdit*>(campo);
    if (edit != ui->EdtCargaHoraria && edit != ui->EdtFaltas && edit != ui->EdtMinimoAprovacao)
        return false;
    const QString atual = edit->text();
    // Lessons and absences take at most one comma or colon: with "12,5" in the field, a further
    // comma, point or colon is dropped.
    const bool virgulaOuHora = atual.contains(QLatin1Char(',')) || atual.contains(QLatin1Char(':'));
    if (edit == ui->EdtMinimoAprovacao) {
        ControlUtils::FiltrarTeclaDecimalPercentual(c, atual);
    } else if (c == QLatin1Char('.') || c == QLatin1Char(',')) {
        // A point counts as a comma: typed after "12", it gives "12,".
        c = virgulaOuHora ? QChar() : QLatin1Char(',');
    } else if (c == QLatin1Char(':')) {
        // In the absences field a colon and a percent sign exclude each other, so "10%" refuses
        // ":" and "10:30" refuses "%".
        if (virgulaOuHora || (edit == ui->EdtFaltas && atual.contains(QLatin1Char('%'))))
            c = QChar();
    } else if (c == QLatin1Char('%') && edit == ui->EdtFaltas) {
        if (virgulaOuHora || atual.contains(QLatin1Char('%')))
            c = QChar();
    } else if (!c.isDigit()) {
        c = QChar();
    }
    if (c.isNull())
        return true;
    // The character was changed, so the new one is inserted by hand and the original key is
    // swallowed; letting it through would add both.
    if (c != texto.at(0)) {
        edit->insert(QString(c));
        return true;
    }
    return false;
}

void TUICadastroSeriesHistorico::AbaMostrada(QWidget* aba)
{
    const std::pair<QWidget*, QWidget*> primeiros[] = {{ui->TabCalendario, ui->EdtCalendario},
                                                       {ui->TabEscola, ui->CboEscola},
                                                       {ui->TabResultados, ui->EdtDiasLetivos},
                                                       {ui->TabInformacoesAdicionais, ui->MemAmparoLegal}};
    // Each tab is paired with its first field. A page or field disabled by a lock gets no focus.
    for (const auto& [pagina, campo] : primeiros)
        if (pagina == aba && aba->isEnabled() && campo->isEnabled())
            campo->setFocus(Qt::OtherFocusReason);
}

// ----- the grid -----

void TUICadastroSeriesHistorico::CarregarDisciplinas()
{
    // The row count comes from QuantidadeLinhas, not straight from the entry, so rows past its
    // disciplines may exist with no items. Code that reads the grid has to expect null cells.
    const TLinhas linhas = LinhasDaSerie(m_serie);
    ui->SgrdDisciplinas->clearContents();
    ui->SgrdDisciplinas->setRowCount(QuantidadeLinhas(int(linhas.size())));
    for (int l = 0; l < linhas.size(); ++l)
        for (int c = 0; c < QuantidadeColunas; ++c)
            ui->SgrdDisciplinas->setItem(l, c, new QTableWidgetItem(linhas.at(l).at(c)));
    FormatarNotas();
}

// Missing items are read as empty texts, so each row has exactly QuantidadeColunas texts and row
// numbers match the grid's, blank rows included.
TLinhas TUICadastroSeriesHistorico::LinhasGrade() const
{
    TLinhas linhas;
    for (int l = 0; l < ui->SgrdDisciplinas->rowCount(); ++l) {
        QStringList linha;
        for (int c = 0; c < QuantidadeColunas; ++c) {
            const QTableWidgetItem* item = ui->SgrdDisciplinas->item(l, c);
            linha << (item ? item->text() : QString());
        }
        linhas << linha;
    }
    return linhas;
}

void TUICadastroSeriesHistorico::EscolherDisciplina(int linha)
{
    // Creates the cell when it does not exist yet, so the calls below can use the result without a
    // null check.
    auto celula = [this, linha](int coluna) {
        if (!ui->SgrdDisciplinas->item(linha, coluna))
            ui->SgrdDisciplinas->setItem(linha, coluna, new QTableWidgetItem);
        return ui->SgrdDisciplinas->item(linha, coluna);
    };
    const TLGConfiguracoes* configuracoes = TLGConfiguracoes::Instancia();
    // When the configuration asks for it, a chosen discipline takes the entry's final result. This
    // comes before the duplicate check, which clears both cells, so a dropped name leaves no stray
    // result behind.
    if (configuracoes && configuracoes->InserirResultadoFinalDisciplinas() && !celula(ColDisciplina)->text().isEmpty())
        celula(ColResultado)->setText(ui->CboResultadoFinal->currentText().trimmed());
    // A discipline is listed once: a repeated name is dropped without a word.
    if (DisciplinaRepetida(LinhasGrade(), linha)) {
        celula(ColDisciplina)->setText(QString());
        celula(ColResultado)->setText(QString());
    }
}

// Enter's walk, reached from an open cell editor through m_grade.AoEnter and from the grid itself
// through eventFilter. ProximaCelula decides whether to stay, go to the save button or move to
// another cell.
void TUICadastroSeriesHistorico::Avancar(int linha, int coluna)
{
    const TLGConfiguracoes* configuracoes = TLGConfiguracoes::Instancia();
    // Filling order 2 is used when no configuration is available.
    const int ordem = configuracoes ? configuracoes->OrdemPreenchimento() : 2;
    const TDestino destino = ProximaCelula(linha, coluna, ui->SgrdDisciplinas->rowCount(), ordem);
    if (destino.Parado)
        return;
    if (destino.Salvar) {
        ui->BtnSalvar->setFocus();
        return;
    }
    IrParaCelula(destino.Linha, destino.Coluna);
}

void TUICadastroSeriesHistorico::IrParaCelula(int linha, int coluna)
{
    QTableWidget* grade = ui->SgrdDisciplinas;
    grade->setFocus();
    if (grade->currentRow() == linha && grade->currentColumn() == coluna)
        grade->edit(grade->currentIndex());  // the current cell: no change opens its editor
    else
        grade->setCurrentCell(linha, coluna);
}

// Rewrites the grades with the calendar's decimals. Without a calendar they stay as typed, since
// the 0 decimals set in that case are not a real choice. Cells without an item are skipped.
void TUICadastroSeriesHistorico::FormatarNotas()
{
    if (!m_calendario)
        return;
    for (int l = 0; l < ui->SgrdDisciplinas->rowCount(); ++l)
        if (QTableWidgetItem* item = ui->SgrdDisciplinas->item(l, ColNota))
            item->setText(NotaFormatada(item->text(), m_grade.Decimais));
}

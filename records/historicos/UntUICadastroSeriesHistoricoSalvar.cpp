// The series-entry window's save: its checks in order (the questions on the
// school year and the totals included), the entry taken from the fields and
// the grid, and the save through the series-entry logic.
#include "UntUICadastroSeriesHistorico.h"

#include "ClsCalendario.h"
#include "ClsHistorico.h"
#include "ClsMensagem.h"
#include "ClsSerieHistorico.h"
#include "EnumEnsino.h"
#include "UntControlesHistoricos.h"
#include "UntExcecoes.h"
#include "UntLGSeriesHistorico.h"

#include "ui_UntUICadastroSeriesHistorico.h"

using namespace RegrasSerieHistorico;

namespace {
// Ten characters: the two slashes of a dd/mm/yyyy date with spaces for the digits. It is the one
// form in which an entry without an end date is kept.
const QString kDataEmBranco = QStringLiteral("  /  /    ");
}  // namespace

// Each step pairs a condition that returns true when the check fails with the message and the
// field to go to. The order matters: the calendar step comes first because AnoConfirmado and the
// test for a repeated year and order both dereference m_calendario without testing it.
QList<TUICadastro::TPasso> TUICadastroSeriesHistorico::PassosValidacao()
{
    // Read once while the list is built and captured by value, so the school and final result
    // steps judge the same state of the box. When it is ticked, both may stay empty.
    const bool amparada = ui->ChkSerieAmparada->isChecked();
    return {
        {[this] { return !m_calendario; }, MensagemCampoObrigatorio(QStringLiteral("Calendário")), ui->EdtCalendario},
        {[this] { return !AnoConfirmado(); }, QString(), ui->EdtCalendario},
        {[this] { return ui->CboOrdem->currentText().isEmpty(); }, MensagemCampoObrigatorio(QStringLiteral("Ordem")),
         ui->CboOrdem},
        {[this] {
             // An EJA course may repeat a year and order: the first test ends the condition and
             // the lookup is not made.
             return m_historico.EnsinoCurso() != EnEnsino::EnsinoEja
                    && m_logica.ExisteSerieNoAnoEOrdem(m_serie, m_calendario->AnoLetivo(), m_ordem);
         },
         QStringLiteral("Não é possível salvar a série, pois o histórico já possui outra série cadastrada com o mesmo "
                        "ano letivo e ordem."),
         ui->EdtCalendario, 2},
        {[this] { return ui->CboSerie->currentText().trimmed().isEmpty(); },
         MensagemCampoObrigatorio(QStringLiteral("Nome")), ui->CboSerie},
        {[this] { return ui->CboModulo->currentIndex() <= 0; }, MensagemCampoObrigatorio(QStringLiteral("Módulo")),
         ui->CboModulo},
        {[this, amparada] { return ui->CboEscola->currentText().trimmed().isEmpty() && !amparada; },
         MensagemCampoObrigatorio(QStringLiteral("Escola")), ui->CboEscola},
        {[this, amparada] { return ui->CboResultadoFinal->currentText().trimmed().isEmpty() && !amparada; },
         MensagemCampoObrigatorio(QStringLiteral("Resultado final")), ui->CboResultadoFinal},
        // The questions and the areas' check say and focus for themselves.
        {[this] { return !ConferirTotais(); }, QString(), nullptr},
        {[this] { return !ConferirAreas(); }, QString(), nullptr},
    };
}

// A new entry in a year the record has already: asked once per window.
bool TUICadastroSeriesHistorico::AnoConfirmado()
{
    // The cheap tests come first, so an edit, or a year already accepted, needs no lookup. The
    // last one needs the calendar, which the first validation step has established.
    if (Acao() != EnAcao::Inclusao || m_anoConfirmado
        || !m_logica.ExisteSerieNoAno(m_serie, m_calendario->AnoLetivo()))
        return true;
    if (!TMensagem::Confirmacao(QStringLiteral("O ano letivo do calendário já foi cadastrado para outra série do "
                                               "histórico. Deseja cadastrá-lo novamente?")))
        return false;
    // Set only after a yes. A no leaves it false, so the next save asks again.
    m_anoConfirmado = true;
    return true;
}

// Compares the typed totals with the grid through PerguntasTotais and puts each resulting question
// to the user. True means there was nothing to ask or every question was accepted.
bool TUICadastroSeriesHistorico::ConferirTotais()
{
    // With a grid of areas only, or with the results page or the workload field disabled, no
    // totals are compared.
    if (m_grade.SomenteAreas || !ui->TabResultados->isEnabled() || !ui->EdtCargaHoraria->isEnabled())
        return true;
    QStringList aulas;
    QStringList faltas;
    // Both lists grow by one text per grid row, so the same index in each means the same
    // discipline.
    for (const QStringList& linha : LinhasGrade()) {
        aulas << linha.at(ColAulas);
        faltas << linha.at(ColFaltas);
    }
    // Without a calendar, -1 is passed as the attendance percentage, a value no real percentage
    // can have.
    const double frequencia = m_calendario ? m_calendario->PercentualFrequencia() : -1;
    for (const TPergunta& pergunta :
         PerguntasTotais(aulas, faltas, ui->EdtCargaHoraria->text(), ui->EdtFaltas->text(), frequencia)) {
        if (TMensagem::Confirmacao(pergunta.Texto))
            continue;
        // Refused: the window stays open; the school-year question was
        // answered already and is not asked again.
        m_anoConfirmado = true;
        // The page is brought forward before the focus moves to the total that the question was
        // about.
        ui->PgcSerie->setCurrentWidget(ui->TabResultados);
        (pergunta.Campo == EnCampoTotal::Aulas ? ui->EdtCargaHoraria : ui->EdtFaltas)->setFocus();
        return false;
    }
    return true;
}

// Stops at the first row that has an area item but no area. An area without an item passes, and so
// does a row with both blank; texts of spaces count as blank.
bool TUICadastroSeriesHistorico::ConferirAreas()
{
    for (const QStringList& linha : LinhasGrade())
        if (linha.at(ColArea).trimmed().isEmpty() && !linha.at(ColItemArea).trimmed().isEmpty()) {
            // This step runs after the school-year question, so that question counts as settled
            // for the next save too.
            m_anoConfirmado = true;
            TMensagem::Aviso(QStringLiteral("O preenchimento do campo Área de conhecimento para a disciplina '%1' é "
                                            "obrigatório quando a disciplina possuir o item da área de conhecimento "
                                            "preenchido.")
                                 .arg(linha.at(ColDisciplina).trimmed()));
            return false;
        }
    return true;
}

// Copies the fields into m_serie, the object that Persistir saves. Texts are trimmed, so a field
// holding only spaces is stored as empty.
void TUICadastroSeriesHistorico::ControlesParaEntidade()
{
    m_serie.SetCodigoHistorico(m_historico.CodigoHistorico());
    // A missing calendar gives code 0 here and an empty year below, so the copy itself does not
    // depend on the validation.
    m_serie.SetCodigoCalendario(m_calendario ? m_calendario->Codigo() : 0);
    m_serie.SetCodigoOrdem(m_ordem);
    m_serie.SetAno(m_calendario ? m_calendario->AnoLetivo() : QString());
    m_serie.SetSerieAprovada(ui->ChkSerieConcluida->isChecked());
    const int modulo = ui->CboModulo->currentIndex();
    // Index 1 gives "I" and index 2 gives "II". Any other index gives an empty text, though
    // validation already stops index 0 and no selection.
    m_serie.SetModulo(modulo == 1 ? QStringLiteral("I") : modulo == 2 ? QStringLiteral("II") : QString());
    m_serie.SetTurno(ui->CboTurno->currentText().trimmed());
    m_serie.SetNomeSerie(ui->CboSerie->currentText().trimmed());
    m_serie.SetNomeTurma(ui->CboTurma->currentText().trimmed());
    m_serie.SetNomeEscola(ui->CboEscola->currentText().trimmed());
    m_serie.SetCidadeEscola(ui->CboMunicipio->currentText().trimmed());
    m_serie.SetEstadoEscola(ui->CboUF->currentText().trimmed());
    m_serie.SetDiretor(ui->EdtResponsavel->text().trimmed());
    m_serie.SetAutorizacaoDiretor(ui->EdtAutorizacao->text().trimmed());
    const QString termino = ui->MskDataTerminoAno->text();
    // Whatever DataEmBranco takes as blank is stored in the single form of kDataEmBranco; other
    // text goes in as typed.
    m_serie.SetDataTerminoAno(ControlesHistoricos::DataEmBranco(termino) ? kDataEmBranco : termino);
    m_serie.SetTotalCargaHoraria(ui->EdtCargaHoraria->text().trimmed());
    m_serie.SetTotalFalta(ui->EdtFaltas->text().trimmed());
    m_serie.SetMinimoAprovacao(ui->EdtMinimoAprovacao->text().trimmed());
    m_serie.SetDiasLetivos(ui->EdtDiasLetivos->text().trimmed());
    m_serie.SetResultadoFinal(ui->CboResultadoFinal->currentText().trimmed());
    m_serie.SetSerieAmparada(ui->ChkSerieAmparada->isChecked());
    m_serie.SetAmparoLegal(ui->MemAmparoLegal->toPlainText().trimmed());
    m_serie.SetImprimeSerie(ui->ChkImprimiSerie->isChecked());
    m_serie.SetObservacao(ui->MemObservacao->toPlainText().trimmed());
    // The rows are taken from the grid only while it can be edited. With editing off, the
    // disciplines already in m_serie stay untouched.
    if (ui->SgrdDisciplinas->editTriggers() != QAbstractItemView::NoEditTriggers)
        AtribuirDisciplinas(LinhasGrade(), m_serie, m_grade.SomenteAreas);
}

bool TUICadastroSeriesHistorico::Persistir()
{
    // Relies on ControlesParaEntidade having filled m_serie. The grid's number of decimals goes
    // along, and the result is returned as it comes.
    return m_logica.PersistirSerie(Acao(), m_historico.Tipo(), m_serie, m_grade.Decimais);
}

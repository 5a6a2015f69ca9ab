// The calendar dialog's months grid and legend, its date fields checked on
// leaving, and the events of its days.
#include "UntUICadastroCalendarios.h"

#include "ClsCampoData.h"
#include "ClsCorSigla.h"
#include "ClsCoresQt.h"
#include "ClsMensagem.h"
#include "ClsMesesCalendario.h"
#include "UntExcecoes.h"
#include "UntExcecoesAcademico.h"
#include "UntLGCalendarios.h"
#include "UntLGControlUtilsControles.h"
#include "UntLGTiposEventos.h"
#include "ui_UntUICadastroCalendarios.h"

#include <QApplication>
#include <QColor>
#include <QFont>
#include <QFontMetrics>
#include <QLineEdit>
#include <QScopeGuard>
#include <QSize>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QTableWidgetItem>

namespace {

// The new item has no owner until setItem gives it to a table, which then deletes it, on clear()
// too. Black is set outright, so the text does not follow the palette; Colorir replaces it in
// coloured cells.
QTableWidgetItem* Celula(const QString& texto, int alinhamento = Qt::AlignCenter)
{
    auto* celula = new QTableWidgetItem(texto);
    celula->setTextAlignment(alinhamento);
    celula->setForeground(Qt::black);
    return celula;
}

// An abbreviation is written in bold: the thin strokes of a small regular
// letter blend into a saturated colour (black on red reads dark red), a bold
// one keeps its own colour. A point smaller, so that the day columns stay
// narrow.
QFont FonteSigla(QFont fonte)
{
    fonte.setBold(true);
    // A font of 9 points comes out at 8 and one of 7.5 at 6.5, while 7 or less stays as it is. A
    // font sized in pixels reports -1 here, so it fails the test and keeps its size.
    if (fonte.pointSizeF() > 7)
        fonte.setPointSizeF(fonte.pointSizeF() - 1);
    return fonte;
}

// A cell in a type's colour, its text in the colour that reads on it.
void Colorir(QTableWidgetItem* celula, const QColor& fundo)
{
    celula->setBackground(fundo);
    celula->setForeground(Cores::ParaQColor(CorSigla::Sobre(Cores::DeQColor(fundo))));
    celula->setFont(FonteSigla(celula->font()));
}

// The width the grid gives a day cell holding the abbreviation, measured as
// the view measures its cells (the grid line included).
int LarguraSigla(const QTableWidget* grade, const QString& sigla)
{
    // The measure has to match what resizeColumnToContents gives for a real cell, or
    // MontarGradeMeses would compare two different scales. It therefore starts from the font of an
    // item with none set, which is what Celula's items have before Colorir changes it.
    QStyleOptionViewItem opcao;
    opcao.initFrom(grade);
    opcao.widget = grade;
    opcao.font = FonteSigla(QTableWidgetItem().font());
    opcao.fontMetrics = QFontMetrics(opcao.font);
    // Without HasDisplay the style leaves the text out of the size, and the abbreviation would
    // count for nothing.
    opcao.features = QStyleOptionViewItem::HasDisplay;
    opcao.displayAlignment = Qt::AlignCenter;
    opcao.text = sigla;
    return grade->style()->sizeFromContents(QStyle::CT_ItemViewItem, &opcao, QSize(), grade).width() +
           (grade->showGrid() ? 1 : 0);
}

}  // namespace

// Rebuilds the whole grid from m_calendario. The day cells hold plain pointers to events the grid
// does not own, so it has to be rebuilt before use whenever those events are replaced or freed.
// clear() deletes the current cell along with the rest, so a selection does not survive a rebuild.
void TUICadastroCalendarios::MontarGradeMeses()
{
    QTableWidget* grade = m_ui->SgrdCalendario;
    grade->clear();
    // Column 0 is the month, 1 to 31 are the days and 32 is the count of school days, so a day
    // column's number is its day of the month. EventoAtual depends on that range.
    grade->setColumnCount(33);
    QStringList titulos{QStringLiteral("MESES")};
    for (int dia = 1; dia <= 31; ++dia)
        titulos << QString::number(dia);
    titulos << QStringLiteral("D. LETIVOS");
    grade->setHorizontalHeaderLabels(titulos);
    grade->setColumnWidth(0, 84);
    for (int coluna = 1; coluna <= 31; ++coluna)
        grade->setColumnWidth(coluna, 24);
    grade->setColumnWidth(32, 69);

    const QList<TMesCalendario> meses = MesesCalendario::Montar(m_calendario);
    // An empty row keeps the header when there is no month yet.
    grade->setRowCount(qMax(1, int(meses.size())));
    const QColor cinza = Cores::ParaQColor(TCalendario::CorFimDeSemana);
    for (int linha = 0; linha < meses.size(); ++linha) {
        const TMesCalendario& mes = meses[linha];
        grade->setItem(linha, 0, Celula(mes.Nome, Qt::AlignLeft | Qt::AlignVCenter));
        for (int dia = 1; dia <= 31; ++dia) {
            // Dias is indexed from 0, so day 1 is at position 0. In a month of 28 entries, days 29
            // to 31 fall past the end and get a null event, the same as a day whose entry is null.
            TEvento* evento = dia <= mes.Dias.size() ? mes.Dias[dia - 1] : nullptr;
            QTableWidgetItem* celula = Celula(evento ? evento->Tipo()->Sigla() : QString());
            // A cell with no event gets the weekend grey and no text. An event must have a type,
            // since its abbreviation and colour come from there.
            Colorir(celula, evento ? Cores::ParaQColor(evento->Tipo()->Cor()) : cinza);
            // This pointer is how a click finds its way back to the event: EventoAtual reads it
            // from the current cell. Days without an event store a null one.
            celula->setData(Qt::UserRole, QVariant::fromValue<void*>(evento));
            grade->setItem(linha, dia, celula);
        }
        grade->setItem(linha, 32, Celula(mes.DiasLetivos));
    }
    // Every day column takes the widest abbreviation a day can hold in bold
    // ("SAB" does not fit in 24 pixels and would show as "..."), never less
    // than 24: those on the grid and those of every event type, not yet
    // marked. A column sized by its own days would widen when one of them is
    // marked, and every day to its right would move from under the pointer.
    int largura = 24;
    for (int coluna = 1; coluna <= 31; ++coluna) {
        // The column is first fitted to its own content, then its width is read back. If the
        // widest of the 31 comes to 29 pixels and a type's abbreviation needs 31, the last loop
        // gives all the day columns 31.
        grade->resizeColumnToContents(coluna);
        largura = qMax(largura, grade->columnWidth(coluna));
    }
    for (const TTipoEvento* tipo : m_tipos)
        largura = qMax(largura, LarguraSigla(grade, tipo->Sigla()));
    for (int coluna = 1; coluna <= 31; ++coluna)
        grade->setColumnWidth(coluna, largura);
}

void TUICadastroCalendarios::MontarLegenda()
{
    QTableWidget* grade = m_ui->SgrdLegenda;
    grade->clear();
    grade->setColumnCount(3);
    grade->setHorizontalHeaderLabels({QStringLiteral("SIGLA"), QStringLiteral("TIPO DE EVENTO"), QStringLiteral("DIA LETIVO")});
    grade->setColumnWidth(0, 50);
    grade->setColumnWidth(2, 60);
    // The description column takes what the two fixed columns and 25 spare pixels leave of the
    // viewport, with a floor of 100. A viewport of 400 gives 265; one of 200 would give 65, so it
    // gets 100.
    grade->setColumnWidth(1, qMax(100, grade->viewport()->width() - 50 - 60 - 25));
    const TLegendaCalendario* legenda = m_calendario.Legenda();
    grade->setRowCount(legenda->Count());
    for (int i = 0; i < legenda->Count(); ++i) {
        TTipoEvento* tipo = legenda->Item(i);
        QTableWidgetItem* sigla = Celula(tipo->Sigla());
        Colorir(sigla, Cores::ParaQColor(tipo->Cor()));
        sigla->setData(Qt::UserRole, QVariant::fromValue<void*>(tipo));
        grade->setItem(i, 0, sigla);
        grade->setItem(i, 1, Celula(tipo->Descricao(), Qt::AlignLeft | Qt::AlignVCenter));
        grade->setItem(i, 2, Celula(ControlUtils::BoolParaSimNao(tipo->IsDiaLetivo())));
    }
}

// --- leaving the date fields

void TUICadastroCalendarios::Rejeitar(QLineEdit* campo, const QString& aviso)
{
    // The text is empty when the user has just said no to a question, so no second box appears.
    // This touches the field alone: the calendar keeps the date it had. The focus is set after the
    // message, so that the field has it once the box is closed.
    if (!aviso.isEmpty())
        TMensagem::Aviso(aviso);
    campo->clear();
    campo->setFocus(Qt::OtherFocusReason);
}

// The start, the end and the two month fields follow the same path: blank or unreadable text stops
// early, an unchanged value does nothing, the typed values of the other fields are compared, and
// events that would fall outside the new limit are marked for deletion after a question. The
// calendar takes the new value last, so a refusal leaves it as it was.
void TUICadastroCalendarios::SairInicio()
{
    QLineEdit* campo = m_ui->MskInicio;
    if (CampoData::Vazio(campo->text()))
        return campo->clear();
    const TData data = CampoData::Data(campo->text());
    if (!data.Definida())
        return Rejeitar(campo, MensagemCampoInvalida(QStringLiteral("Data")));
    const TData anterior = m_calendario.Inicio();
    if (data == anterior)
        return;
    const QString ano = m_ui->CboAnoLetivo->currentText();
    const TData termino = CampoData::Data(m_ui->MskTermino->text());
    const TData mesInicio = CampoData::PrimeiroDiaMes(m_ui->MskMesAnoInicio->text());
    const TData mesTermino = CampoData::UltimoDiaMes(m_ui->MskMesAnoTermino->text());
    // The year is compared only when it has four characters: an empty list would convert to 0 and
    // refuse the date. With 2024 chosen, a start in 2023 or 2024 passes this test and one in 2025
    // does not.
    if (ano.size() == 4 && ano.toInt() < data.Ano())
        return Rejeitar(campo, QStringLiteral("O ano de início do ano letivo não pode ser maior que o Ano letivo."));
    if (termino.Definida() && termino <= data)
        return Rejeitar(campo, QStringLiteral("A Data de início do ano letivo não pode ser maior ou igual a Data de "
                                              "término do ano letivo."));
    if (mesInicio.Definida() && mesInicio > data)
        return Rejeitar(campo, QStringLiteral("O mês e ano de início do ano letivo não pode ser menor que o Mês e ano "
                                              "de início do calendário."));
    // mesTermino is the last day of its month, and equality is refused: with November as the last
    // month, a start on 29/11 passes and one on 30/11 does not.
    if (mesTermino.Definida() && mesTermino <= data)
        return Rejeitar(campo, QStringLiteral("O mês e ano de início do ano letivo não pode ser maior ou igual ao Mês "
                                              "e ano de término do calendário."));
    if (data <= anterior) {
        m_calendario.SetInicio(data);
        return;
    }
    // The range ends on the day before the new start, because that day itself stays in the school
    // year. Moving from 05/02 to 10/02 looks at 05/02 to 09/02.
    const TData vespera = data.SomarDias(-1);
    if (m_calendario.ExisteDiaLetivoEntreDatas(anterior, vespera)) {
        if (!TMensagem::Confirmacao(QStringLiteral("Existe um ou mais eventos anteriores a nova data de início do ano "
                                                   "letivo. Deseja redefir o calendário e excluir os eventos?")))
            return Rejeitar(campo);
        m_calendario.MarcarAcaoDiasLetivosEntreDatas(EnAcao::Exclusao, anterior, vespera);
    }
    m_calendario.SetInicio(data);
    Atualizar(false);
}

void TUICadastroCalendarios::SairTermino()
{
    QLineEdit* campo = m_ui->MskTermino;
    if (CampoData::Vazio(campo->text()))
        return campo->clear();
    const TData data = CampoData::Data(campo->text());
    if (!data.Definida())
        return Rejeitar(campo, MensagemCampoInvalida(QStringLiteral("Data")));
    const TData anterior = m_calendario.Termino();
    if (data == anterior)
        return;
    const QString ano = m_ui->CboAnoLetivo->currentText();
    const TData inicio = CampoData::Data(m_ui->MskInicio->text());
    const TData mesInicio = CampoData::PrimeiroDiaMes(m_ui->MskMesAnoInicio->text());
    const TData mesTermino = CampoData::UltimoDiaMes(m_ui->MskMesAnoTermino->text());
    if (ano.size() == 4 && data.Ano() < ano.toInt())
        return Rejeitar(campo, QStringLiteral("O ano de término do ano letivo não pode ser menor que o Ano letivo."));
    if (inicio.Definida() && inicio >= data)
        return Rejeitar(campo, QStringLiteral("A Data de término do ano letivo não pode ser menor ou igual a Data de "
                                              "início do ano letivo."));
    if (mesInicio.Definida() && data <= mesInicio)
        return Rejeitar(campo, QStringLiteral("O mês e ano de término do ano letivo não pode ser menor ou igual ao Mês "
                                              "e ano de início do calendário."));
    if (mesTermino.Definida() && mesTermino < data)
        return Rejeitar(campo, QStringLiteral("O mês e ano de término do ano letivo não pode ser maior que Mês e ano "
                                              "de término do calendário."));
    if (anterior.Definida() && data < anterior) {
        // Moving the end from 20/12 to 15/12 gives the range 16/12 to 20/12: it begins a day after
        // the new end, which stays in, and includes the old one.
        const TData seguinte = data.SomarDias(1);
        if (m_calendario.ExisteDiaLetivoEntreDatas(seguinte, anterior)) {
            if (!TMensagem::Confirmacao(QStringLiteral("Existe um ou mais eventos posteriores a nova data de término "
                                                       "do ano letivo. Deseja redefir o calendário e excluir os eventos?")))
                return Rejeitar(campo);
            m_calendario.MarcarAcaoDiasLetivosEntreDatas(EnAcao::Exclusao, seguinte, anterior);
        }
    }
    m_calendario.SetTermino(data);
    Atualizar(false);
}

void TUICadastroCalendarios::SairMesAnoInicio()
{
    QLineEdit* campo = m_ui->MskMesAnoInicio;
    if (CampoData::Vazio(campo->text()))
        return campo->clear();
    const TData mes = CampoData::PrimeiroDiaMes(campo->text());
    if (!mes.Definida())
        return Rejeitar(campo, MensagemCampoInvalido(QStringLiteral("Mês e ano início")));
    const TData anterior = m_calendario.MesAnoInicio();
    if (mes == anterior)
        return;
    const QString ano = m_ui->CboAnoLetivo->currentText();
    const TData inicio = CampoData::Data(m_ui->MskInicio->text());
    const TData termino = CampoData::Data(m_ui->MskTermino->text());
    const TData mesTermino = CampoData::UltimoDiaMes(m_ui->MskMesAnoTermino->text());
    if (ano.size() == 4 && ano.toInt() < mes.Ano())
        return Rejeitar(campo, QStringLiteral("O ano de início do calendário não pode ser maior que o Ano letivo."));
    if (inicio.Definida() && inicio < mes)
        return Rejeitar(campo, QStringLiteral("O Mês e ano de início do calendário não pode ser maior que o mês e ano "
                                              "de início do ano letivo."));
    if (termino.Definida() && termino <= mes)
        return Rejeitar(campo, QStringLiteral("O Mês e ano de início do calendário não pode ser maior ou igual ao mês "
                                              "e ano de término do ano letivo."));
    // The same month may be both first and last: February is read as 01/02 here and as its last
    // day there, and the last day is greater.
    if (mesTermino.Definida() && mesTermino <= mes)
        return Rejeitar(campo, QStringLiteral("O Mês e ano de início do calendário não pode ser maior ou igual ao Mês "
                                              "e ano de término do calendário."));
    if (mes > anterior) {
        const TData vespera = mes.SomarDias(-1);
        // The month fields look at the events ModoDefinidos selects, while the start and end of
        // the school year look at school days alone. Other events may therefore lie outside the
        // school year, but not outside the calendar's months.
        if (m_calendario.ExisteEventoEntreDatas(TCalendario::ModoDefinidos, anterior, vespera)) {
            if (!TMensagem::Confirmacao(QStringLiteral("Existe um ou mais eventos anteriores à data informada no campo "
                                                       "Mês e ano de início do calendário. Deseja redefir o calendário "
                                                       "e excluir os eventos?")))
                return Rejeitar(campo);
            m_calendario.MarcarAcaoEntreDatas(EnAcao::Exclusao, TCalendario::ModoDefinidos, anterior, vespera);
        }
    }
    m_calendario.SetMesAnoInicio(mes);
    Atualizar(false);
}

void TUICadastroCalendarios::SairMesAnoTermino()
{
    QLineEdit* campo = m_ui->MskMesAnoTermino;
    if (CampoData::Vazio(campo->text()))
        return campo->clear();
    const TData mes = CampoData::UltimoDiaMes(campo->text());
    if (!mes.Definida())
        return Rejeitar(campo, MensagemCampoInvalido(QStringLiteral("Mês e ano término")));
    const TData anterior = m_calendario.MesAnoTermino();
    if (mes == anterior)
        return;
    const QString ano = m_ui->CboAnoLetivo->currentText();
    const TData inicio = CampoData::Data(m_ui->MskInicio->text());
    const TData termino = CampoData::Data(m_ui->MskTermino->text());
    const TData mesInicio = CampoData::PrimeiroDiaMes(m_ui->MskMesAnoInicio->text());
    if (ano.size() == 4 && mes.Ano() < ano.toInt())
        return Rejeitar(campo, QStringLiteral("O ano de término do calendário não pode ser menor que o Ano letivo."));
    if (inicio.Definida() && mes <= inicio)
        return Rejeitar(campo, QStringLiteral("O Mês e ano de término do calendário não pode ser menor ou igual ao mês "
                                              "e ano de início do ano letivo."));
    if (termino.Definida() && mes < termino)
        return Rejeitar(campo, QStringLiteral("O Mês e ano de término do calendário não pode ser menor que o mês e ano "
                                              "de término do ano letivo."));
    if (mesInicio.Definida() && mes <= mesInicio)
        return Rejeitar(campo, QStringLiteral("O Mês e ano de término do calendário não pode ser menor ou igual ao Mês "
                                              "e ano de início do calendário."));
    if (anterior.Definida() && mes < anterior) {
        // Going back from December to November gives 01/12 to 31/12, so the whole month dropped is
        // searched, and no day of the one that stays.
        const TData seguinte = mes.SomarDias(1);
        if (m_calendario.ExisteEventoEntreDatas(TCalendario::ModoDefinidos, seguinte, anterior)) {
            if (!TMensagem::Confirmacao(QStringLiteral("Existe um ou mais eventos posteriores a data informada no "
                                                       "campo Mês e ano de término do calendário. Deseja redefir o "
                                                       "calendário e excluir os eventos?")))
                return Rejeitar(campo);
            m_calendario.MarcarAcaoEntreDatas(EnAcao::Exclusao, TCalendario::ModoDefinidos, seguinte, anterior);
        }
    }
    m_calendario.SetMesAnoTermino(mes);
    Atualizar(false);
}

// This date is checked for being readable and nothing more: the calendar is not updated here, and
// a blank field is accepted.
void TUICadastroCalendarios::SairDataNoa()
{
    QLineEdit* campo = m_ui->MskDataNoa;
    if (!CampoData::Vazio(campo->text()) && !CampoData::Data(campo->text()).Definida())
        Rejeitar(campo, MensagemCampoInvalida(QStringLiteral("Data")));
}

// The calendar's dates, before an event, a print or a save: the failing
// date's field is emptied and focused.
bool TUICadastroCalendarios::ConferirDatas()
{
    // ValidarPeriodoCalendario reports a bad date by throwing, and the exception's type picks the
    // field that Rejeitar empties. An exception of another type goes on to the caller. Rejeitar
    // shows the message here, so callers just stop on false.
    try {
        m_logica.ValidarPeriodoCalendario(m_calendario);
        return true;
    } catch (const TExceptionDataInicioAnoLetivo& erro) {
        Rejeitar(m_ui->MskInicio, erro.Mensagem());
    } catch (const TExceptionDataTerminoAnoLetivo& erro) {
        Rejeitar(m_ui->MskTermino, erro.Mensagem());
    } catch (const TExceptionMesAnoInicioCalendario& erro) {
        Rejeitar(m_ui->MskMesAnoInicio, erro.Mensagem());
    } catch (const TExceptionMesAnoTerminoCalendario& erro) {
        Rejeitar(m_ui->MskMesAnoTermino, erro.Mensagem());
    }
    return false;
}

// --- events

TEvento* TUICadastroCalendarios::EventoAtual() const
{
    // Null stands for three cases at once: no current cell, a cell in the month or total column,
    // or a day with no event. The pointer is the one the grid was built with, not a copy, so a
    // change made through it reaches the event itself.
    const QTableWidgetItem* celula = m_ui->SgrdCalendario->currentItem();
    if (!celula || celula->column() < 1 || celula->column() > 31)
        return nullptr;
    return static_cast<TEvento*>(celula->data(Qt::UserRole).value<void*>());
}

// Adds (an undefined day) or changes (a defined one) the current day's event.
// A press that cannot act says why: no day chosen in the grid, or a day
// that calls for the other button.
void TUICadastroCalendarios::EditarEvento(bool definido, EnAcao::Valores modo)
{
    TEvento* evento = EventoAtual();
    if (!evento) {
        if (ConferirDatas())
            ControlUtils::ExibirMensagemFocar(
                definido ? QStringLiteral("Selecione no calendário o dia do evento que deseja editar.")
                         : QStringLiteral("Selecione no calendário o dia em que deseja incluir o evento."),
                m_ui->SgrdCalendario, 3);
        return;
    }
    // A day can hold an event object that is not defined, and that is what an inclusion fills in.
    // Defined ones are for changing, so the two buttons split the days between them.
    if (evento->IsDefinido() != definido) {
        ControlUtils::ExibirMensagemFocar(
            definido ? QStringLiteral("O dia selecionado não possui evento. Para incluir um, use o botão \"Incluir um "
                                      "evento (Ctrl + I)\".")
                     : QStringLiteral("O dia selecionado já possui um evento. Para mudá-lo, use o botão \"Editar o "
                                      "evento selecionado (Ctrl + A)\"."),
            m_ui->SgrdCalendario, 3);
        return;
    }
    if (!ConferirDatas())
        return;
    // The position is read before the refresh, since a rebuilt grid has no current cell, and the
    // same day is selected again at the end. The user can then act on it again without another
    // click.
    const int linha = m_ui->SgrdCalendario->currentRow();
    const int coluna = m_ui->SgrdCalendario->currentColumn();
    bool tiposAlterados = false;
    if (!m_logica.EditarEvento(this, geometry().top(), m_calendario, modo, m_tipos, evento, tiposAlterados)) {
        // The types added there stay, even when the event was cancelled.
        if (tiposAlterados)
            Atualizar(true);
        return;
    }
    evento->SetAcao(modo);
    Atualizar(tiposAlterados);
    m_ui->SgrdCalendario->setCurrentCell(linha, coluna);
}

void TUICadastroCalendarios::BtnIncluirEventoClick()
{
    EditarEvento(false, EnAcao::Inclusao);
}

void TUICadastroCalendarios::BtnAlterarEventoClick()
{
    EditarEvento(true, EnAcao::Alteracao);
}

void TUICadastroCalendarios::BtnVisualizarEventoClick()
{
    TEvento* evento = EventoAtual();
    if (!evento || !evento->IsDefinido())
        return;
    bool tiposAlterados = false;
    m_logica.EditarEvento(this, geometry().top(), m_calendario, EnAcao::Visualizacao, m_tipos, evento, tiposAlterados);
}

void TUICadastroCalendarios::BtnExcluirEventoClick()
{
    TEvento* evento = EventoAtual();
    if (!evento || !evento->IsDefinido() ||
        !TMensagem::Confirmacao(QStringLiteral("Deseja excluir o evento selecionado?")))
        return;
    const int linha = m_ui->SgrdCalendario->currentRow();
    const int coluna = m_ui->SgrdCalendario->currentColumn();
    evento->SetAcao(EnAcao::Exclusao);
    Atualizar(false);
    m_ui->SgrdCalendario->setCurrentCell(linha, coluna);
}

// The double click goes through the buttons because click() does nothing on a disabled one, so
// their enabled state holds here too. View mode calls the method directly for that reason.
void TUICadastroCalendarios::SgrdCalendarioDblClick()
{
    const TEvento* evento = EventoAtual();
    if (!evento)
        return;
    // In view mode the event buttons are off, but a day still opens read-only.
    if (Visualizacao())
        BtnVisualizarEventoClick();
    else if (evento->IsDefinido())
        m_ui->BtnAlterarEvento->click();
    else
        m_ui->BtnIncluirEvento->click();
}

void TUICadastroCalendarios::BtnIncluirTipoEventoClick()
{
    TLGTiposEventos tipos;
    if (!tipos.IncluirTipoEventoProprio(m_tipos, this))
        return;
    tipos.AplicarAlteracoesTiposEventos(&m_tipos);
    PreencherTiposPeriodo();
    MostrarAvisoDiasLetivos();
}

// The print shows the calendar as the last refresh left it.
void TUICadastroCalendarios::BtnImprimirClick()
{
    // The guard restores the cursor on each way out, also when ImprimirCalendario throws. Override
    // cursors are stacked, so one left behind would keep the wait cursor on the whole application.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const auto cursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    if (ConferirDatas())
        m_logica.ImprimirCalendario(m_calendario, this);
}

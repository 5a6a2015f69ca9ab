// The checks of the calendar logic: a single event, a calendar's dates and
// its school days. Each raises the first broken rule's exception.
#include "ClsMensagem.h"
#include "UntExcecoes.h"
#include "UntExcecoesAcademico.h"
#include "UntLGCalendarios.h"

// Checks run from the event itself outwards: type and description, then its dates, then a clash
// with other events, then the limits of the calendar. Returning normally means accepted. Without a
// calendar only the event's own fields are checked. An interval and a single date take separate
// branches, and a clash is a question to the user, whereas the other broken rules are refusals.
void TLGCalendarios::ValidarEvento(const TCalendario* calendario, const TEvento& evento, const TEvento* emEdicao)
{
    // A missing type is recognised by its blank description, not by a null pointer: Tipo() is
    // dereferenced here, so the event has to carry a type object even when none was chosen.
    if (evento.Tipo()->Descricao().trimmed().isEmpty())
        throw TExceptionTipo(MensagemCampoObrigatorio(QStringLiteral("Tipo")));
    if (evento.Descricao().trimmed().isEmpty())
        throw TExceptionDescricao(MensagemCampoObrigatorio(QStringLiteral("Descrição")));
    // Decides which limits apply below: a school day must lie within the school year, while
    // another event may lie anywhere in the calendar's months.
    const bool letivo = evento.IsDiaLetivo();
    if (evento.IsIntervaloDatas()) {
        const TData inicial = evento.DataInicial();
        const TData final_ = evento.DataFinal();
        if (!inicial.Definida())
            throw TExceptionDataInicial(MensagemCampoInvalida(QStringLiteral("Data inicial")));
        if (!final_.Definida())
            throw TExceptionDataFinal(MensagemCampoInvalida(QStringLiteral("Data final")));
        // Equal dates are refused too, so an interval spans at least two days: 10 to 11 March
        // passes, 10 to 10 March has to be entered as a single date.
        if (inicial >= final_)
            throw TExceptionDataInicial(
                QStringLiteral("O valor da Data inicial não pode ser maior ou igual ao valor da Data final."));
        if (!calendario)
            return;
        // The question is asked only when there is a clash, thanks to the short circuit. Declining
        // raises the exception; accepting merely goes on, and the limits below can still refuse
        // the event. `emEdicao` is passed along so that the entry being edited does not clash with
        // its own copy.
        if (calendario->ExisteEventoNoIntervalo(&evento, TCalendario::ModoDefinidos, emEdicao) &&
            !TMensagem::Confirmacao(
                QStringLiteral("Existe um ou mais eventos no intervalo informado. Deseja sobrescrevê-los?")))
            throw TExceptionEventoJaInformado(QStringLiteral("Existe um ou mais eventos no intervalo informado."));
        // Both ends of the year are allowed. With a school year from 5 February to 13 December in
        // a calendar starting on 1 January, a school-day interval from 20 January is refused here,
        // while a holiday with the same dates passes the branch below.
        if (letivo) {
            if (inicial < calendario->Inicio())
                throw TExceptionDataInicial(QStringLiteral("A Data inicial não pode ser menor que o início do ano letivo."));
            if (inicial > calendario->Termino())
                throw TExceptionDataInicial(QStringLiteral("A Data inicial não pode ser maior que o término do ano letivo."));
            if (final_ < calendario->Inicio())
                throw TExceptionDataFinal(QStringLiteral("A Data final não pode ser menor que o início do ano letivo."));
            if (final_ > calendario->Termino())
                throw TExceptionDataFinal(QStringLiteral("A Data final não pode ser maior que o término do ano letivo."));
        } else {
            // The limits are compared as whole dates, not by month. MesAnoTermino therefore has to
            // hold the last day of its month: if it held 1 December, an event on 20 December would
            // be refused.
            if (inicial < calendario->MesAnoInicio())
                throw TExceptionDataInicial(
                    QStringLiteral("A Data inicial não pode ter o mês e ano menor que o início do calendário."));
            if (inicial > calendario->MesAnoTermino())
                throw TExceptionDataInicial(
                    QStringLiteral("A Data inicial não pode ter o mês e ano maior que o término do calendário."));
            if (final_ < calendario->MesAnoInicio())
                throw TExceptionDataFinal(
                    QStringLiteral("A Data final não pode ter o mês e ano menor que o início do calendário."));
            if (final_ > calendario->MesAnoTermino())
                throw TExceptionDataFinal(
                    QStringLiteral("A Data final não pode ter o mês e ano maior que o término do calendário."));
        }
        // An interval is finished here; its Data() is not looked at.
        return;
    }
    const TData data = evento.Data();
    // A single date raises the same exception type as an interval's first date, so a handler tells
    // the two apart only by the message.
    if (!data.Definida())
        throw TExceptionDataInicial(MensagemCampoInvalida(QStringLiteral("Data")));
    if (!calendario)
        return;
    // Works like the interval's question, but looks for another event on this one day.
    if (calendario->ExisteOutroEventoNaData(&evento, TCalendario::ModoDefinidos, emEdicao) &&
        !TMensagem::Confirmacao(QStringLiteral("Existe evento na data informada. Deseja sobrescrevê-lo?")))
        throw TExceptionEventoJaInformado(QStringLiteral("Existe evento na data informada."));
    // The same two ranges as for an interval, applied to one date: the school year for a school
    // day, the calendar's months for the rest.
    if (letivo) {
        if (data < calendario->Inicio())
            throw TExceptionDataInicial(QStringLiteral("A data não pode ser menor que o início do ano letivo."));
        if (data > calendario->Termino())
            throw TExceptionDataInicial(QStringLiteral("A data não pode ser maior que o término do ano letivo."));
    } else {
        if (data < calendario->MesAnoInicio())
            throw TExceptionDataInicial(
                QStringLiteral("A data não pode ter o mês e ano menor que o início do calendário."));
        if (data > calendario->MesAnoTermino())
            throw TExceptionDataInicial(
                QStringLiteral("A data não pode ter o mês e ano maior que o término do calendário."));
    }
}

// A calendar that passes satisfies MesAnoInicio <= Inicio < Termino <= MesAnoTermino. Each date is
// tested for being defined before it is first compared, so the order of the checks matters: an
// empty date is reported as invalid and not as out of order.
void TLGCalendarios::ValidarPeriodoCalendario(const TCalendario& calendario)
{
    const TData inicio = calendario.Inicio();
    const TData termino = calendario.Termino();
    const TData mesInicio = calendario.MesAnoInicio();
    const TData mesTermino = calendario.MesAnoTermino();
    if (!inicio.Definida())
        throw TExceptionDataInicioAnoLetivo(MensagemCampoInvalida(QStringLiteral("Data de início do ano letivo")));
    if (!termino.Definida())
        throw TExceptionDataTerminoAnoLetivo(MensagemCampoInvalida(QStringLiteral("Data de término do ano letivo")));
    // A school year of a single day is refused as well, since equal dates fail.
    if (termino <= inicio)
        throw TExceptionDataTerminoAnoLetivo(QStringLiteral(
            "A data de término do ano letivo não pode ser menor ou igual a data de início do ano letivo."));
    if (!mesInicio.Definida())
        throw TExceptionMesAnoInicioCalendario(MensagemCampoInvalido(QStringLiteral("Mês e ano de início do calendário")));
    // Equality passes, so the school year may begin on the calendar's very first day.
    if (inicio < mesInicio)
        throw TExceptionMesAnoInicioCalendario(QStringLiteral(
            "O Mês e ano de início do calendário não pode ser maior que o mês e ano de início do ano letivo."));
    if (termino <= mesInicio)
        throw TExceptionMesAnoInicioCalendario(QStringLiteral(
            "O Mês e ano de início do calendário não pode ser maior ou igual ao mês e ano de término do ano letivo."));
    if (!mesTermino.Definida())
        throw TExceptionMesAnoTerminoCalendario(MensagemCampoInvalido(QStringLiteral("Mês e ano de término do calendário")));
    // This check and the next split the wrong endings by message. For a school year from 5
    // February to 13 December, a calendar ending on 31 January stops here, one ending on 30
    // November stops at the next check, and one ending on 31 December passes.
    if (mesTermino <= inicio)
        throw TExceptionMesAnoTerminoCalendario(QStringLiteral(
            "O Mês e ano de término do calendário não pode ser menor ou igual ao mês e ano de início do ano letivo."));
    if (mesTermino < termino)
        throw TExceptionMesAnoTerminoCalendario(QStringLiteral(
            "O Mês e ano de término do calendário não pode ser menor que o mês e ano de término do ano letivo."));
}

// Reads the totals and flags that the calendar holds, hence the need for Recalcular beforehand.
// The rules on the three period types come first and cannot be overridden, then come the questions
// the user may accept. The calendar is not const because the last step may change its number of
// days.
void TLGCalendarios::ValidarDiasLetivos(TCalendario& calendario)
{
    const int total = calendario.TotalDiasLetivos();
    const TTipoEvento* inicio = calendario.TipoEventoInicio();
    const TTipoEvento* termino = calendario.TipoEventoTermino();
    const TTipoEvento* conselho = calendario.TipoEventoConselhoClasse();
    // The period types are required only once there are school days, so a calendar still without
    // them can be saved after the confirmation further down.
    if (total > 0) {
        if (inicio->Descricao().trimmed().isEmpty())
            throw TExceptionTipoEventoInicioPeriodoLetivo(MensagemCampoObrigatorio(QStringLiteral("Início período letivo")));
        if (!inicio->IsDiaLetivo())
            throw TExceptionTipoEventoInicioPeriodoLetivo(
                QStringLiteral("O tipo de evento de início do período letivo não é um dia letivo."));
        if (termino->Descricao().trimmed().isEmpty())
            throw TExceptionTipoEventoTerminoPeriodoLetivo(
                MensagemCampoObrigatorio(QStringLiteral("Término período letivo")));
        if (!termino->IsDiaLetivo())
            throw TExceptionTipoEventoTerminoPeriodoLetivo(
                QStringLiteral("O tipo de evento de término do período letivo não é um dia letivo."));
        // The class council type only has to be chosen; unlike the start and end types, it need
        // not be a school day.
        if (conselho->Descricao().trimmed().isEmpty())
            throw TExceptionTipoEventoConselhoClasse(MensagemCampoObrigatorio(QStringLiteral("Conselho de classe")));
        // Types are told apart by description, not by code, so two types with the same text count
        // as one. Blank descriptions were refused above and cannot match each other here.
        if (inicio->Descricao() == termino->Descricao())
            throw TExceptionTipoEventoInicioPeriodoLetivo(QStringLiteral(
                "Tipo de evento de início do período letivo não pode ser igual ao tipo de evento término do período "
                "letivo."));
        if (inicio->Descricao() == conselho->Descricao())
            throw TExceptionTipoEventoInicioPeriodoLetivo(QStringLiteral(
                "Tipo de evento início do período letivo não pode ser igual ao tipo de evento conselho de classe."));
        if (termino->Descricao() == conselho->Descricao())
            throw TExceptionTipoEventoTerminoPeriodoLetivo(QStringLiteral(
                "Tipo de evento término do período letivo não pode ser igual ao tipo de evento conselho de classe."));
    }
    if (total != 0) {
        // The three flags are read before the first question and asked in this order. A calendar
        // with a period that has no end and a school day outside the periods brings two questions,
        // and both must be accepted.
        const QList<QPair<bool, const char*>> perguntas{
            {calendario.PeriodoSemTermino(),
             "Existe um os mais períodos letivos com evento de início, porém sem evento de fim no calendário. Deseja "
             "salvá-lo assim mesmo?"},
            {calendario.PeriodoSemInicio(),
             "Existe um os mais períodos letivos com evento de término, porém sem evento de início no calendário. "
             "Deseja salvá-lo assim mesmo?"},
            {calendario.DiasLetivosForaPeriodo(),
             "Existe um ou mais dias letivos fora do intervalo de início e término do período letivo no calendário. "
             "Deseja salvá-lo assim mesmo?"}};
        // Despite its name, `valida` is true when the problem exists. The first refusal raises an
        // exception without a text of its own, and the remaining questions are not asked.
        for (const auto& [valida, pergunta] : perguntas)
            if (valida && !TMensagem::Confirmacao(QString::fromUtf8(pergunta)))
                throw TExceptionCalendario();
    } else if (!TMensagem::Confirmacao(
                   QStringLiteral("Não existe nenhum dia letivo no calendário. Deseja salvá-lo assim mesmo?"))) {
        throw TExceptionCalendario();
    }
    // Comes last so that a calendar refused above keeps its figure. Declining does not stop the
    // save: with 200 entered and 198 counted, yes stores 198, while no leaves 200 and returns
    // normally. A calendar with no school days is not asked, so its entered number is not set to
    // zero.
    if (total > 0 && total != calendario.Dias() &&
        // The field by its name and each count apart from it, so that a count
        // is never read as the field's name.
        TMensagem::Confirmacao(QStringLiteral("A quantidade de total de dias letivos informada no campo 'Total de dias "
                                              "letivos' (%1) é diferente da quantidade contabilizada no calendário "
                                              "(%2). Deseja atualizar a quantidade de total de dias letivos do "
                                              "calendário?")
                                   .arg(calendario.Dias())
                                   .arg(total)))
        calendario.SetDias(total);
}

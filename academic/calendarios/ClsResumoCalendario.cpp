/*
 * Reduces a calendar's day list to printable text and totals, all within the two constructors. The
 * summary filters the days by type and then by description, and TextoDatas merges their dates into
 * runs. The periods come from one pass over the days that keeps the open start, the end met so
 * far, the councils and the school-day count. Both depend on the days coming in ascending date
 * order.
 */
#include "ClsResumoCalendario.h"

#include "UntExcecoes.h"

namespace ResumoCalendario {

namespace {
QString DoisDigitos(int valor)
{
    return QString::number(valor).rightJustified(2, QLatin1Char('0'));
}
}

QString TextoDatas(const QList<TData>& datas, bool comMes, bool comAno)
{
    QStringList corridas;
    for (int i = 0; i < datas.size();) {
        int fim = i;
        // Just neighbours in the list are compared, so unsorted dates would be split into extra
        // runs, and a repeated date starts a new one.
        while (fim + 1 < datas.size() && datas[fim].SomarDias(1) == datas[fim + 1])
            ++fim;
        QString texto = DoisDigitos(datas[i].Dia());
        if (fim > i)
            texto += QStringLiteral(" à ") + DoisDigitos(datas[fim].Dia());
        if (comMes) {
            // A run that crosses months shows the last one alone: 30/04 to 02/05 becomes "30 à
            // 02/05".
            texto += QLatin1Char('/') + DoisDigitos(datas[fim].Mes());
            if (comAno)
                texto += QLatin1Char('/') + QString::number(datas[fim].Ano());
        }
        corridas << texto;
        i = fim + 1;
    }
    if (corridas.size() < 2)
        return corridas.join(QString());
    const QString ultima = corridas.takeLast();
    return corridas.join(QStringLiteral(", ")) + QStringLiteral(" e ") + ultima;
}

}

TResumoCalendario::TResumoCalendario(TCalendario* calendario, const TListaTiposEventos* tipos, bool comMes)
{
    if (!calendario)
        throw Excecao(QStringLiteral("O objeto calendário não pode ser nulo para gerar o resumo do calendário escolar."));
    if (!tipos)
        throw Excecao(
            QStringLiteral("O objeto TiposEventosResumo não pode ser nulo para gerar o resumo do calendário escolar."));
    m_mesmoAno = calendario->MesmoAno();
    for (const TTipoEvento* tipo : *tipos) {
        TCalendario* doTipo = calendario->FiltrarPorTipo(tipo);
        QStringList descricoes;
        for (const TEvento* evento : doTipo->ListaDias())
            if (!descricoes.contains(evento->Descricao()))
                descricoes << evento->Descricao();
        for (const QString& descricao : descricoes) {
            QList<TData> datas;
            for (const TEvento* evento : doTipo->FiltrarPorDescricao(descricao)->ListaDias())
                datas << evento->Data();
            m_itens << TItemResumo{descricao, ResumoCalendario::TextoDatas(datas, comMes, !m_mesmoAno)};
        }
    }
}

TPeriodosCalendario::TPeriodosCalendario(const TCalendario* calendario)
{
    if (!calendario)
        throw Excecao(
            QStringLiteral("O objeto calendário não pode ser nulo para gerar os períodos letivos do calendário escolar."));
    m_mesmoAno = calendario->MesmoAno();
    // Types are matched by description, not by code. A blank description matches nothing, so a
    // calendar without a council type, for example, collects no councils.
    const auto doTipo = [](const TEvento* evento, const TTipoEvento* tipo) {
        return !tipo->Descricao().trimmed().isEmpty() && evento->Tipo()->Descricao() == tipo->Descricao();
    };
    const auto data = [this](TData d) {
        QString texto = d.ParaQDate().toString(QStringLiteral("dd/MM"));
        if (!m_mesmoAno)
            texto += QLatin1Char('/') + QString::number(d.Ano());
        return texto;
    };
    TData inicio, termino;
    int diasLetivos = 0;
    QList<TData> conselhos;
    const int quantidade = calendario->CountDias();
    for (int i = 0; i < quantidade; ++i) {
        const TEvento* evento = calendario->GetDia(i);
        const bool ehInicio = doTipo(evento, calendario->TipoEventoInicio());
        const bool ehTermino = doTipo(evento, calendario->TipoEventoTermino());
        // The open period is closed before the current day is counted. With a start on 02/02, an
        // end on 30/04 and the next start on 04/05, the period is written on reaching 04/05, and
        // school days from 01/05 to 03/05 count in it.
        if (ehInicio || (termino.Definida() && ehTermino) || i == quantidade - 1) {
            if (inicio.Definida() && termino.Definida())
                m_itens << TItemPeriodo{data(inicio) + QStringLiteral(" à ") + data(termino), int(m_itens.size()) + 1,
                                        ResumoCalendario::TextoDatas(conselhos, true, !m_mesmoAno), diasLetivos};
            // A start day opens the next period and goes on to be counted below; a closing day of
            // another kind leaves no period open.
            inicio = ehInicio ? evento->Data() : TData();
            termino = TData();
            diasLetivos = 0;
            conselhos.clear();
        }
        if (!inicio.Definida())
            continue;
        if (doTipo(evento, calendario->TipoEventoConselhoClasse()))
            conselhos << evento->Data();
        if (evento->IsDiaLetivo())
            ++diasLetivos;
        if (ehTermino)
            termino = evento->Data();
    }
}

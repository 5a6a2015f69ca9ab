#include "ClsMesesCalendario.h"

#include "UntLGControlUtils.h"

namespace MesesCalendario {

namespace {

// The running count is appended to the month's text: the text becomes the
// number when empty; otherwise "/" and the number follow when above 0.
void Acrescentar(QString& texto, int contagem)
{
    if (texto.isEmpty())
        texto = QString::number(contagem);
    else if (contagem > 0)
        texto += QLatin1Char('/') + QString::number(contagem);
}

bool MesmoTipo(const QString& descricao, const TTipoEvento* tipo)
{
    return !descricao.isEmpty() && descricao == tipo->Descricao();
}

}  // namespace

QString NomeMes(TData primeiroDia, bool comAno)
{
    QString nome = ControlUtils::NomeMes(primeiroDia.Mes());
    if (comAno)
        nome += QLatin1Char('/') + QString::number(primeiroDia.Ano());
    return nome;
}

QList<TMesCalendario> Montar(const TCalendario& calendario, bool somenteDefinidos)
{
    QList<TMesCalendario> meses;
    if (!calendario.MesAnoInicio().Definida())
        return meses;
    const bool comAno = !calendario.MesmoAno();
    bool aberto = false;  // inside an academic period, across months
    QString descricao;    // the last day's type, kept over days without an entry
    for (TData primeiro(calendario.MesAnoInicio().Ano(), calendario.MesAnoInicio().Mes(), 1);
         primeiro <= calendario.MesAnoTermino();
         primeiro = TData(primeiro.Ano() + primeiro.Mes() / 12, primeiro.Mes() % 12 + 1, 1)) {
        TMesCalendario mes;
        mes.Primeiro = primeiro;
        mes.Nome = NomeMes(primeiro, comAno);
        const int diasNoMes = primeiro.ParaQDate().daysInMonth();
        int contagem = 0;   // school days since the last number
        int reservado = 0;  // school days outside any period, shown at the month's end
        for (int dia = 1; dia <= diasNoMes; ++dia) {
            TEvento* evento = calendario.EventoNaData(TCalendario::ModoTodos, primeiro.SomarDias(dia - 1));
            mes.Dias << evento;
            if (evento) {
                if (!somenteDefinidos || evento->IsDefinido())
                    descricao = evento->Tipo()->Descricao();
                if (evento->IsDiaLetivo())
                    ++contagem;
            }
            if (MesmoTipo(descricao, calendario.TipoEventoInicio()))
                aberto = true;
            if (aberto && MesmoTipo(descricao, calendario.TipoEventoTermino())) {
                Acrescentar(mes.DiasLetivos, contagem);
                contagem = 0;
                aberto = false;
            } else if (dia == diasNoMes) {
                Acrescentar(mes.DiasLetivos, contagem + reservado);
                contagem = 0;
            } else if (!aberto && contagem > 0) {
                reservado += contagem;
                contagem = 0;
            }
        }
        meses << mes;
    }
    return meses;
}

}

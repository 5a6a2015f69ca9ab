/*
 * Loads, validates, saves and deletes the event types of the school calendars, and works out which
 * calendars a change of type would affect. Pending changes travel on the types themselves:
 * AplicarAlteracoesTiposEventos reads each type's action and calls PersistirTipoEvento or
 * ExcluirTipoEvento, which answer with true or false. Neither of them runs ValidarTipoEvento,
 * which throws, so callers validate beforehand. The rules combine the calendar open in memory with
 * queries on the stored ones, and database access goes mainly through the shared m_dados.
 */
#include "UntLGTiposEventos.h"

#include "ClsBancoDados.h"
#include "ClsConsultaLeitura.h"
#include "ClsCores.h"
#include "ClsDialogos.h"
#include "ClsMensagem.h"
#include "ClsTransacaoLogica.h"
#include "UntDataAccess.h"
#include "UntExcecoesAcademico.h"
#include "UntLGCalendarios.h"
#include "UntVelkorLog.h"

namespace {

const QString kTransacaoPersistir = QStringLiteral("PersistirTipoEvento");
const QString kTransacaoExcluir = QStringLiteral("ExcluirTipoEvento");
// Used both for saving and as a query value, so its spelling, accent included, must agree with
// what the table holds.
const QString kNao = QStringLiteral("NÃO");

QString TextoCor(Cores::TCor cor)
{
    // The unsigned cast avoids a minus sign in the text, and the padding gives eight digits: 255
    // becomes "$000000FF".
    return QLatin1Char('$') + QString::number(quint32(cor), 16).toUpper().rightJustified(8, QLatin1Char('0'));
}

Cores::TCor LerCor(const QString& texto)
{
    // Text that is not a colour gives 0, whatever the failed attempt left in the variable.
    Cores::TCor cor = 0;
    return Cores::TentarTextoParaCor(texto.trimmed(), cor) ? cor : 0;
}

void AvisoTipoEmUso()
{
    // Shared by the check before a deletion and by the foreign key error during it, so the user
    // reads the same text in both cases.
    TMensagem::Aviso(QStringLiteral("Não foi possível excluir o %1 selecionado pois existem lançamentos vinculados "
                                    "ao mesmo.")
                         .arg(QStringLiteral("Tipo de evento")));
}

}  // namespace

TLGTiposEventos::TLGTiposEventos() : m_dados(std::make_unique<TDataAccess>())
{
}

// Defined here, where UntDataAccess.h is included, because destroying m_dados needs the complete
// type.
TLGTiposEventos::~TLGTiposEventos() = default;

std::unique_ptr<TListaTiposEventos> TLGTiposEventos::RecuperarTiposEventos()
{
    auto lista = std::make_unique<TListaTiposEventos>();
    auto consulta = ConsultaLeitura::Executar(
        *m_dados, QStringLiteral("SELECT OUTCODIGO, OUTSIGLA, OUTTIPO, OUTCOR, OUTDIALETIVO FROM PROCRECUPERARTIPOSEVENTOS"),
        {});
    // An empty result gives an empty list, not a null one. Each type ends with no pending action,
    // so AplicarAlteracoesTiposEventos passes over it until someone marks it.
    for (; !consulta->Eof(); consulta->Proximo()) {
        auto tipo = std::make_unique<TTipoEvento>();
        tipo->SetCodigo(consulta->Campo(QStringLiteral("OUTCODIGO")).toInt());
        tipo->SetSigla(consulta->Campo(QStringLiteral("OUTSIGLA")).toString());
        tipo->SetDescricao(consulta->Campo(QStringLiteral("OUTTIPO")).toString());
        tipo->SetCor(LerCor(consulta->Campo(QStringLiteral("OUTCOR")).toString()));
        // Only the exact text "SIM" means a school day; a null or another spelling reads as false.
        tipo->SetIsDiaLetivo(consulta->Campo(QStringLiteral("OUTDIALETIVO")).toString() == QLatin1String("SIM"));
        tipo->SetAcao(EnAcao::Nenhuma);
        lista->Adiciona(std::move(tipo));
    }
    return lista;
}

// --- saving and deleting

bool TLGTiposEventos::PersistirTipoEvento(EnAcao::Valores acao, TTipoEvento& tipo)
{
    // One procedure serves both new and existing types. Failures derived from std::exception are
    // turned into false here, so callers must look at the result to learn of them.
    try {
        TTransacaoLogica transacao(kTransacaoPersistir);
        auto procedimento = m_dados->NovoProcedimento(QStringLiteral("PROCPERSISTIRTIPOSEVENTOS"));
        // A type not yet saved sends a null code, and the code it ends up with comes back in
        // OUTCODIGO.
        procedimento->SetParametro(QStringLiteral("INCODIGO"), tipo.Codigo() > 0 ? QVariant(tipo.Codigo()) : QVariant());
        procedimento->SetParametro(QStringLiteral("INSIGLA"), tipo.Sigla());
        procedimento->SetParametro(QStringLiteral("INTIPO"), tipo.Descricao());
        procedimento->SetParametro(QStringLiteral("INCOR"), TextoCor(tipo.Cor()));
        procedimento->SetParametro(QStringLiteral("INDIALETIVO"), tipo.IsDiaLetivo() ? QStringLiteral("SIM") : kNao);
        procedimento->Executar();
        const int codigo = procedimento->Saida(QStringLiteral("OUTCODIGO")).toInt();
        // The action only chooses the log entry; another action saves without one. The entry is
        // written before the confirmation and uses the returned code, since a new type has none of
        // its own yet.
        if (acao == EnAcao::Inclusao)
            VelkorLog::RegistraInclusao(EnModulos::ModuloTiposEventos, codigo);
        else if (acao == EnAcao::Alteracao)
            VelkorLog::RegistraAlteracao(EnModulos::ModuloTiposEventos, codigo);
        transacao.Confirmar();
        // The object changes only after the confirmation. After a failure it keeps its old code
        // and its pending action, so the save can be tried again.
        tipo.SetCodigo(codigo);
        tipo.SetAcao(EnAcao::Nenhuma);
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool TLGTiposEventos::ExcluirTipoEvento(TListaTiposEventos& lista, TTipoEvento* tipo)
{
    if (!tipo)
        return false;
    // A type without a code was never stored, so leaving the list is all its deletion takes.
    if (tipo->Codigo() <= 0) {
        lista.Remover(tipo);
        return true;
    }
    if (!TipoEventoSemUso(tipo->Codigo())) {
        AvisoTipoEmUso();
        return false;
    }
    // Copied so that the statement and the log entry work from the same value.
    const int codigo = tipo->Codigo();
    try {
        TTransacaoLogica transacao(kTransacaoExcluir);
        // The inner block tells a foreign key violation from other database errors while the
        // transaction object still exists; the outer one also covers a failure to open the
        // transaction. Both answer false and leave the list as it was.
        try {
            auto comando = m_dados->NovoSQL(QStringLiteral("DELETE FROM TABTIPOSEVENTOS WHERE CODIGO = :CODIGO"));
            comando->SetParametro(QStringLiteral("CODIGO"), codigo);
            comando->Executar();
            VelkorLog::RegistraExclusao(EnModulos::ModuloTiposEventos, codigo);
            transacao.Confirmar();
        } catch (const Excecao& erro) {
            // Another workstation may have used the type since it was checked.
            if (TBancoDados::EhViolacaoChaveEstrangeira(erro))
                AvisoTipoEmUso();
            return false;
        }
    } catch (const std::exception&) {
        return false;
    }
    // Comes last, so the type leaves the list only once its row is gone. Do not use the pointer
    // after a true result.
    lista.Remover(tipo);
    return true;
}

void TLGTiposEventos::AplicarAlteracoesTiposEventos(TListaTiposEventos* lista)
{
    if (!lista)
        return;
    // The index does not advance after a successful removal: with A and B in the list, deleting A
    // at 0 moves B to 0. A failed deletion does reach the increment, which keeps the loop from
    // repeating the same type forever; the type stays in the list with its action still pending.
    for (int i = 0; i < lista->Quantidade();) {
        TTipoEvento* tipo = lista->Item(i);
        if (EnAcao::IsInclusaoOuAlteracao(tipo->Acao()))
            PersistirTipoEvento(tipo->Acao(), *tipo);
        else if (EnAcao::IsExclusao(tipo->Acao()) && ExcluirTipoEvento(*lista, tipo))
            continue;  // the next type took its place
        ++i;
    }
}

// --- rules

void TLGTiposEventos::ValidarTipoEvento(const TCalendario* calendario, const TTipoEvento* tipo,
                                        const TListaTiposEventos* lista)
{
    // The first broken rule throws and the rest are not tested. The exception class tells the
    // caller which field is at fault: type, abbreviation, school day or colour. Empty fields are
    // tested before duplicates, so two blank texts are not reported as equal.
    if (!tipo)
        return;
    if (tipo->Descricao().trimmed().isEmpty())
        throw TExceptionTipo(MensagemCampoObrigatorio(QStringLiteral("Tipo")));
    if (lista && lista->ExisteDescricao(tipo))
        throw TExceptionTipo(QStringLiteral("Existe outro tipo de evento com o mesmo tipo."));
    if (tipo->Sigla().trimmed().isEmpty())
        throw TExceptionSigla(MensagemCampoObrigatorio(QStringLiteral("Sigla")));
    if (lista && lista->ExisteSigla(tipo))
        throw TExceptionSigla(QStringLiteral("Existe outro tipo de evento com a mesma sigla."));
    // This rule concerns types marked as school days. The two that follow concern the opposite
    // case, as PeriodoValido accepts every school-day type.
    if (tipo->IsDiaLetivo() && !TipoEventoDiaLetivoValido(calendario, tipo))
        throw TExceptionDiaLetivo(QStringLiteral(
            "Não é possível salvar o tipo de evento selecionado como 'Dia letivo igual a SIM', pois existe um ou mais "
            "calendários que possuem eventos que não estão no intervalo de início e término do ano letivo."));
    if (!TipoEventoInicioValido(calendario, tipo))
        throw TExceptionDiaLetivo(QStringLiteral(
            "Não é possível salvar o tipo de evento selecionado como 'Dia letivo igual a NÃO', pois existe um ou mais "
            "calendários que possuem eventos 'Início do ano letivo' vinculados."));
    if (!TipoEventoTerminoValido(calendario, tipo))
        throw TExceptionDiaLetivo(QStringLiteral(
            "Não é possível salvar o tipo de evento selecionado como 'Dia letivo igual a NÃO', pois existe um ou mais "
            "calendários que possuem eventos 'Término do ano letivo' vinculados."));
    // clNone stands for no colour chosen; black, whose value is 0, is accepted.
    if (tipo->Cor() == Cores::clNone)
        throw TExceptionCor(MensagemCampoObrigatorio(QStringLiteral("Cor")));
}

bool TLGTiposEventos::TipoEventoSemUso(int codigo)
{
    // Nothing stored can refer to a type that has no code yet.
    if (codigo <= 0)
        return true;
    const TParametros parametros{{QStringLiteral("CODIGO"), codigo}};
    // A type can be used by calendar days or as a calendar's start, end or class council type. One
    // count other than zero is enough, and the remaining queries are then not run.
    const QStringList contagens{
        QStringLiteral("SELECT COUNT(*) FROM TABEVENTOSCALENDARIOS WHERE CODIGOTIPOEVENTO = :CODIGO"),
        QStringLiteral("SELECT COUNT(*) FROM TABCALENDARIOS WHERE CODIGOTIPOEVENTOINICIOPERIODO = :CODIGO"),
        QStringLiteral("SELECT COUNT(*) FROM TABCALENDARIOS WHERE CODIGOTIPOEVENTOTERMINOPERIODO = :CODIGO"),
        QStringLiteral("SELECT COUNT(*) FROM TABCALENDARIOS WHERE CODIGOTIPOEVENTOCONSELHOCLASSE = :CODIGO")};
    for (const QString& sql : contagens)
        if (ConsultaLeitura::Valor(*m_dados, sql, parametros).toInt() != 0)
            return false;
    return true;
}

bool TLGTiposEventos::TipoEventoDiaLetivoValido(const TCalendario* calendario, const TTipoEvento* tipo)
{
    if (!tipo || tipo->Codigo() <= 0)
        return true;
    // Without an open calendar there is nothing to judge in memory, and the stored ones decide
    // alone.
    const bool valido = !calendario || calendario->TipoDiaLetivoNoAnoLetivo(tipo);
    // The query below matters only when the type is changing to a school day: it counts rows whose
    // stored value is still "NÃO". The limits themselves are allowed: with a year from 1 February
    // to 15 December, a day on the 15th passes and one on the 20th counts. Code 0 stands in when
    // the open calendar is unsaved or absent.
    if (!valido || !tipo->IsDiaLetivo())
        return valido;
    // Days of the type that were stored while it was not a school day and
    // lie outside their calendar's school year (the open calendar's own days
    // were judged in memory above).
    return ConsultaLeitura::Valor(
               *m_dados,
               QStringLiteral("SELECT COUNT(*) FROM TABEVENTOSCALENDARIOS E "
                              "JOIN TABTIPOSEVENTOS T ON T.CODIGO = E.CODIGOTIPOEVENTO "
                              "JOIN TABCALENDARIOS C ON C.CODIGOCALENDARIO = E.CODIGOCALENDARIO "
                              "WHERE E.CODIGOTIPOEVENTO = :CODIGO AND T.DIALETIVO = :NAO "
                              "AND C.CODIGOCALENDARIO <> :CALENDARIO AND (E.DATA < C.INICIO OR E.DATA > C.TERMINO)"),
               {{QStringLiteral("CODIGO"), tipo->Codigo()},
                {QStringLiteral("NAO"), kNao},
                {QStringLiteral("CALENDARIO"), calendario && calendario->Codigo() > 0 ? calendario->Codigo() : 0}})
               .toInt() == 0;
}

bool TLGTiposEventos::PeriodoValido(const TCalendario* calendario, const TTipoEvento* tipo, bool inicio)
{
    if (!tipo || tipo->Codigo() <= 0)
        return true;
    // The open calendar is judged by its state in memory, which may differ from its stored row;
    // that is why the queries below leave its code out.
    if (calendario) {
        const TTipoEvento* doCalendario = inicio ? calendario->TipoEventoInicio() : calendario->TipoEventoTermino();
        if (doCalendario->Codigo() == tipo->Codigo() && !tipo->IsDiaLetivo())
            return false;
    }
    // A school-day type may mark the start or the end of a year, so the database need not be
    // asked.
    if (tipo->IsDiaLetivo())
        return true;
    const QString sql = inicio ? QStringLiteral("SELECT COUNT(*) FROM TABCALENDARIOS WHERE CODIGOTIPOEVENTOINICIOPERIODO = "
                                                ":CODIGO AND CODIGOCALENDARIO <> :CALENDARIO")
                               : QStringLiteral("SELECT COUNT(*) FROM TABCALENDARIOS WHERE CODIGOTIPOEVENTOTERMINOPERIODO = "
                                                ":CODIGO AND CODIGOCALENDARIO <> :CALENDARIO");
    return ConsultaLeitura::Valor(
               *m_dados, sql,
               {{QStringLiteral("CODIGO"), tipo->Codigo()},
                {QStringLiteral("CALENDARIO"), calendario && calendario->Codigo() > 0 ? calendario->Codigo() : 0}})
               .toInt() == 0;
}

bool TLGTiposEventos::TipoEventoInicioValido(const TCalendario* calendario, const TTipoEvento* tipo)
{
    return PeriodoValido(calendario, tipo, true);
}

bool TLGTiposEventos::TipoEventoTerminoValido(const TCalendario* calendario, const TTipoEvento* tipo)
{
    return PeriodoValido(calendario, tipo, false);
}

// --- the calendars a type's change reaches

std::unique_ptr<TListaCodigos> TLGTiposEventos::CalendariosDoTipoEvento(int codigo)
{
    // Null stands both for an unsaved type and for one that no calendar uses.
    // QuantidadeAlunosComResultado and ZeraDiasLetivos accept it and answer 0 and false.
    if (codigo <= 0)
        return nullptr;
    auto lista = std::make_unique<TListaCodigos>();
    auto consulta = ConsultaLeitura::Executar(*m_dados,
                                              QStringLiteral("SELECT DISTINCT CODIGOCALENDARIO FROM TABEVENTOSCALENDARIOS "
                                                             "WHERE CODIGOTIPOEVENTO = :CODIGO AND CODIGOCALENDARIO > 0"),
                                              {{QStringLiteral("CODIGO"), codigo}});
    for (; !consulta->Eof(); consulta->Proximo())
        lista->Adiciona(consulta->Valor(0).toInt());
    if (lista->Quantidade() == 0)
        return nullptr;
    return lista;
}

int TLGTiposEventos::QuantidadeAlunosComResultado(const TListaCodigos* calendarios)
{
    if (!calendarios)
        return 0;
    TUsoCalendarios logica;
    int total = 0;
    // A negative count is taken as 0 so it cannot lower the total: 40, -1 and 25 give 65.
    for (int i = 0; i < calendarios->Quantidade(); ++i)
        total += qMax(0, logica->QuantidadeAlunosComResultado(calendarios->Item(i)->Codigo()));
    return total;
}

bool TLGTiposEventos::ZeraDiasLetivos(const TTipoEvento* editado, const TTipoEvento* anterior,
                                      const TListaCodigos* calendarios)
{
    if (!calendarios)
        return false;
    // One affected calendar settles the answer, so the search stops at the first.
    for (int i = 0; i < calendarios->Quantidade(); ++i)
        if (CalendarioZeraDiasLetivos(editado, anterior, calendarios->Item(i)->Codigo()))
            return true;
    return false;
}

bool TLGTiposEventos::CalendarioZeraDiasLetivos(const TTipoEvento* editado, const TTipoEvento* anterior,
                                                int codigoCalendario)
{
    // Only the same type going from school day to non-school day can take days away; other edits
    // end here without a query.
    if (!editado || !anterior || editado->Codigo() != anterior->Codigo() || editado->IsDiaLetivo() ||
        !anterior->IsDiaLetivo())
        return false;
    TUsoCalendarios logica;
    // True when no school day would remain without this type's days: 200 in total with 200 of the
    // type leaves 0, while 200 with 5 of the type leaves 195 and gives false.
    return logica->TotalDiasLetivos(codigoCalendario) -
               logica->TotalDiasLetivosTipo(codigoCalendario, editado->Codigo()) <
           1;
}

/*
 * Loads, saves and deletes a discipline together with its two child lists, the sub-disciplines and
 * the teaching plan. A save writes the discipline first, because the children need its key, then
 * each list in a named transaction of its own inside the outer one. The write methods turn
 * exceptions into false, and PersistirDisciplina turns a false from a list back into an exception
 * so that the whole save is undone. The list queries go through ConsultasSeries and give an empty
 * list when the statement cannot be opened.
 */
#include "UntLGDisciplinas.h"

#include "ClsMensagem.h"
#include "ClsTransacaoLogica.h"
#include "UntAjustesSeries.h"
#include "UntConsultasSeries.h"
#include "UntDataAccess.h"
#include "UntLGControlUtils.h"
#include "UntVelkorLog.h"

#include <QHash>

using namespace ConsultasSeries;

namespace {
// "INCLUSÃO DA DISCIPLINA N° 12 DA 3ª SÉRIE DO REGISTRO N° 4 DE CURSOS"
QString LinhaLog(const QString& operacao, int codigo, const TSerie& serie, const QString& final)
{
    // Each arg call fills the lowest numbered marker left, so the calls must stay in the order of
    // the numbers.
    return QStringLiteral("%1 DA DISCIPLINA N° %2 DA %3ª SÉRIE DO REGISTRO N° %4 %5")
        .arg(operacao)
        .arg(codigo)
        .arg(serie.CodigoOrdem())
        .arg(serie.CodigoCurso())
        .arg(final);
}

// The keys a save gives out, to be put back when the save is undone: a key
// of a row rolled back must not be taken for a stored row.
class TChavesDisciplina {
public:
    // Must be built before the first procedure runs, since the save overwrites the keys it copies
    // here.
    explicit TChavesDisciplina(TDisciplina& disciplina) : m_disciplina(disciplina), m_codigo(disciplina.Codigo())
    {
        // Items are remembered by address, so the lists must keep the same objects until
        // Restaurar. Those marked as excluded are copied as well.
        for (TSubDisciplina* item : *disciplina.ListaSubDisciplinas())
            m_itens.insert(item, item->Codigo());
        for (TItemPlanoEnsino* item : *disciplina.PlanoEnsino())
            m_plano.insert(item, item->Codigo());
    }
    void Restaurar()
    {
        // A new discipline starts with 0 and may get 57 from the procedure; if its plan then
        // fails, it goes back to 0 and the next save sends NULL again, not 57.
        m_disciplina.SetCodigo(m_codigo);
        for (TSubDisciplina* item : *m_disciplina.ListaSubDisciplinas())
            item->SetCodigo(m_itens.value(item, 0));
        for (TItemPlanoEnsino* item : *m_disciplina.PlanoEnsino())
            item->SetCodigo(m_plano.value(item, 0));
    }

private:
    // A reference, not a copy: the discipline must outlive this object.
    TDisciplina& m_disciplina;
    int m_codigo;
    // The addresses serve as lookup keys only; Restaurar walks the discipline's current lists and
    // does not follow a pointer kept here.
    QHash<const TSubDisciplina*, int> m_itens;
    QHash<const TItemPlanoEnsino*, int> m_plano;
};
}

TLGDisciplinas::TLGDisciplinas() : m_dados(std::make_unique<TDataAccess>())
{
}

TLGDisciplinas::~TLGDisciplinas() = default;

std::unique_ptr<TDisciplina> TLGDisciplinas::RecuperarDisciplina(int codigo)
{
    // A key of 0 or less belongs to no stored row, so the database is not asked.
    if (codigo <= 0)
        return nullptr;
    auto procedimento = m_dados->NovoProcedimento(QStringLiteral("PROCRECUPERARDISCIPLINA"));
    procedimento->SetParametro(QStringLiteral("INCODIGODISCIPLINA"), codigo);
    procedimento->Executar();
    // The procedure answers through output parameters, not rows, so a null series is what tells
    // that the discipline was not found. An exception from Executar is not caught here and reaches
    // the caller.
    if (procedimento->Saida(QStringLiteral("OUTCODIGOSERIE")).isNull())
        return nullptr;
    auto disciplina = std::make_unique<TDisciplina>();
    disciplina->SetCodigo(codigo);
    disciplina->SetCodigoSerie(procedimento->Saida(QStringLiteral("OUTCODIGOSERIE")).toInt());
    disciplina->SetCodigoAreaDisciplina(procedimento->Saida(QStringLiteral("OUTCODIGOAREADISCIPLINA")).toInt());
    disciplina->SetNome(procedimento->Saida(QStringLiteral("OUTNOME")).toString());
    disciplina->SetNomeAreaDisciplina(procedimento->Saida(QStringLiteral("OUTNOMEAREADISCIPLINA")).toString());
    disciplina->SetCargaHoraria(procedimento->Saida(QStringLiteral("OUTCARGAHORARIA")).toInt());
    disciplina->SetValidaNotas(
        ControlUtils::SimNaoParaBool(procedimento->Saida(QStringLiteral("OUTVALIDANOTAS")).toString()));
    disciplina->SetOrdem(procedimento->Saida(QStringLiteral("OUTORDEM")).toInt());
    disciplina->SetTipoDiario(
        EnTipoDiario::StrToTipoDiario(procedimento->Saida(QStringLiteral("OUTTIPODIARIO")).toString()));
    // Both lists are separate queries by the same key, and the discipline takes over the lists
    // they return.
    disciplina->SetListaSubDisciplinas(RecuperarSubDisciplinas(codigo));
    disciplina->SetPlanoEnsino(RecuperarPlanoEnsino(codigo));
    return disciplina;
}

bool TLGDisciplinas::PersistirDisciplina(EnAcao::Valores acao, const TSerie& serie, TDisciplina& disciplina)
{
    // Stands outside the try so that the catch block can still reach it.
    TChavesDisciplina chaves(disciplina);
    try {
        // Declared inside the try, so on an exception its destructor has run before the catch
        // block puts the keys back.
        TTransacaoLogica transacao(QStringLiteral("PersistirDisciplina"));
        auto procedimento = m_dados->NovoProcedimento(QStringLiteral("PROCPERSISTIRDISCIPLINA"));
        // A discipline without a key sends NULL and receives its key in OUTCODIGODISCIPLINA. The
        // same conversion makes a workload or order of 0 a NULL, so 0 is not stored as a number.
        procedimento->SetParametro(QStringLiteral("INCODIGODISCIPLINA"), ChaveOuNulo(disciplina.Codigo()));
        procedimento->SetParametro(QStringLiteral("INCODIGOSERIE"), ChaveOuNulo(disciplina.CodigoSerie()));
        procedimento->SetParametro(QStringLiteral("INCODIGOAREADISCIPLINA"),
                                   ChaveOuNulo(disciplina.CodigoAreaDisciplina()));
        procedimento->SetParametro(QStringLiteral("INNOME"), disciplina.Nome());
        procedimento->SetParametro(QStringLiteral("INCARGAHORARIA"), ChaveOuNulo(disciplina.CargaHoraria()));
        procedimento->SetParametro(QStringLiteral("INVALIDANOTAS"),
                                   ControlUtils::BoolParaSimNao(disciplina.ValidaNotas()));
        procedimento->SetParametro(QStringLiteral("INORDEM"), ChaveOuNulo(disciplina.Ordem()));
        procedimento->SetParametro(QStringLiteral("INTIPODIARIO"), EnTipoDiario::ToStr(disciplina.TipoDiario()));
        procedimento->Executar();
        // Must come before the lists are saved: both send this key as the owner of their rows.
        disciplina.SetCodigo(procedimento->Saida(QStringLiteral("OUTCODIGODISCIPLINA")).toInt());
        // An item that is not saved fails the whole save: nothing is half kept.
        if (!PersistirSubDisciplinas(disciplina) || !PersistirPlanoEnsino(disciplina))
            throw Excecao(QStringLiteral("Os itens da disciplina não foram salvos."));
        // The log line is written before Confirmar, so an exception raised here leaves the save
        // unconfirmed. An action other than inclusion or alteration saves without a log line.
        if (acao == EnAcao::Inclusao)
            VelkorLog::Registra(LinhaLog(QStringLiteral("INCLUSÃO"), disciplina.Codigo(), serie,
                                         QStringLiteral("DE CURSOS")));
        else if (acao == EnAcao::Alteracao)
            VelkorLog::Registra(LinhaLog(QStringLiteral("ALTERAÇÃO"), disciplina.Codigo(), serie,
                                         QStringLiteral("DE CURSOS")));
        transacao.Confirmar();
        return true;
    } catch (const std::exception& erro) {
        qWarning("Disciplina não salva: %s", erro.what());
        // Puts back the keys of the discipline and of both lists, including those given to items
        // saved before the failing one.
        chaves.Restaurar();
        return false;
    }
}

bool TLGDisciplinas::ExcluirDisciplina(const TDisciplina& disciplina, const TSerie& serie)
{
    try {
        TTransacaoLogica transacao(QStringLiteral("DISCIPLINAS"));
        // Executar is used because its errors are raised: a refused deletion has to reach the
        // catch block below.
        Executar(*m_dados, QStringLiteral("DELETE FROM TABDISCIPLINA WHERE CODIGODISCIPLINA = :C"),
                 {{QStringLiteral("C"), disciplina.Codigo()}});
        VelkorLog::Registra(LinhaLog(QStringLiteral("EXCLUSÃO"), disciplina.Codigo(), serie,
                                     QStringLiteral("NA TABELA DE CURSOS")));
        transacao.Confirmar();
        return true;
    } catch (const std::exception& erro) {
        // The transaction scope has already ended here, so the warning does not keep it open while
        // the user reads. Other failures show no message and are told by the false alone.
        if (RecusaChaveEstrangeira(erro))
            TMensagem::Aviso(QStringLiteral("Não foi possível excluir a %1 selecionada pois existem lançamentos "
                                            "vinculados à mesma.")
                                 .arg(QStringLiteral("disciplina")));
        return false;
    }
}

std::unique_ptr<TListaSubDisciplinas> TLGDisciplinas::RecuperarSubDisciplinas(int codigoDisciplina)
{
    auto lista = std::make_unique<TListaSubDisciplinas>();
    // The key breaks ties between rows with the same ORDEM, so the sequence is the same on each
    // load.
    auto consulta = Abrir(*m_dados,
                          QStringLiteral("SELECT CODIGOSUBDISCIPLINA, NOME, GRUPO FROM TABSUBDISCIPLINA "
                                         "WHERE CODIGODISCIPLINA = :D ORDER BY ORDEM, CODIGOSUBDISCIPLINA"),
                          {{QStringLiteral("D"), codigoDisciplina}});
    // A null statement ends the loop at once, and the caller gets an empty list rather than null.
    for (; consulta && !consulta->Eof(); consulta->Proximo()) {
        auto item = std::make_unique<TSubDisciplina>();
        item->SetCodigo(consulta->Valor(0).toInt());
        item->SetNome(consulta->Valor(1).toString());
        item->SetGrupo(consulta->Valor(2).toString());
        // Appending renumbers: the stored sequence gives 1, 2, 3...
        lista->Adicionar(std::move(item));
    }
    return lista;
}

bool TLGDisciplinas::PersistirSubDisciplinas(TDisciplina& disciplina)
{
    try {
        // Run from PersistirDisciplina, this name is begun inside the outer transaction, whose
        // Confirmar still decides whether the rows stay.
        TTransacaoLogica transacao(QStringLiteral("PersistirSubDisciplinas"));
        TListaSubDisciplinas& lista = *disciplina.ListaSubDisciplinas();
        for (TSubDisciplina* item : lista) {
            // Excluded items remain in the list until the save, which is where their rows are
            // deleted; the others are inserted or updated.
            if (item->Excluido()) {
                // Returning here skips Confirmar, so the items already saved in this loop are not
                // confirmed either. It also leaves the loop right after the list may have been
                // renumbered.
                if (!ExcluirSubDisciplina(lista, *item))
                    return false;
                continue;
            }
            auto procedimento = m_dados->NovoProcedimento(QStringLiteral("PROCPERSISTIRSUBDISCIPLINA"));
            // NULL for a new item, its own key for a stored one; the key that comes back below
            // makes the next save address the same row.
            procedimento->SetParametro(QStringLiteral("INCODIGOSUBDISCIPLINA"), ChaveOuNulo(item->Codigo()));
            procedimento->SetParametro(QStringLiteral("INCODIGODISCIPLINA"), disciplina.Codigo());
            procedimento->SetParametro(QStringLiteral("INORDEM"), item->Ordem());
            procedimento->SetParametro(QStringLiteral("INNOME"), item->Nome());
            procedimento->SetParametro(QStringLiteral("INGRUPO"), item->Grupo());
            procedimento->Executar();
            item->SetCodigo(procedimento->Saida(QStringLiteral("OUTCODIGOSUBDISCIPLINA")).toInt());
        }
        transacao.Confirmar();
        return true;
    } catch (const std::exception& erro) {
        qWarning("Itens da disciplina não salvos: %s", erro.what());
        return false;
    }
}

bool TLGDisciplinas::ExcluirSubDisciplina(TListaSubDisciplinas& lista, TSubDisciplina& item)
{
    try {
        TTransacaoLogica transacao(QStringLiteral("ExcluirSubDisciplina"));
        // A deletion that matches no row is not an error in SQL, so it counts as success.
        Executar(*m_dados, QStringLiteral("DELETE FROM TABSUBDISCIPLINA WHERE CODIGOSUBDISCIPLINA = :C"),
                 {{QStringLiteral("C"), item.Codigo()}});
        transacao.Confirmar();
        return true;
    } catch (const std::exception& erro) {
        // Only a refusal by foreign key brings the item back; after another failure it stays
        // marked, and the next save tries the deletion again. Both return false, so the save in
        // progress fails even when the item was restored.
        if (RecusaChaveEstrangeira(erro)) {
            TMensagem::Aviso(QStringLiteral("Não é possível excluir o %1 '%2', pois existem lançamentos vinculados "
                                            "ao mesmo.")
                                 .arg(QStringLiteral("item da disciplina"), item.Nome()));
            // The item stays: it comes back into the list the user sees.
            item.SetExcluido(false);
            lista.Renumerar();
        }
        return false;
    }
}

std::unique_ptr<TPlanoEnsino> TLGDisciplinas::RecuperarPlanoEnsino(int codigoDisciplina)
{
    auto plano = std::make_unique<TPlanoEnsino>();
    // Read in stored order with the key as tie-breaker, so items sharing an ORDEM do not change
    // places between loads.
    auto consulta = Abrir(*m_dados,
                          QStringLiteral("SELECT CODIGOITEM, DESCRICAO, GRUPO FROM TABITENSPLANOENSINO "
                                         "WHERE CODIGODISCIPLINA = :D ORDER BY ORDEM, CODIGOITEM"),
                          {{QStringLiteral("D"), codigoDisciplina}});
    for (; consulta && !consulta->Eof(); consulta->Proximo()) {
        auto item = std::make_unique<TItemPlanoEnsino>();
        item->SetCodigo(consulta->Valor(0).toInt());
        item->SetDescricao(consulta->Valor(1).toString());
        item->SetGrupo(consulta->Valor(2).toString());
        plano->Adicionar(std::move(item));
    }
    return plano;
}

// Works like PersistirSubDisciplinas, on the teaching plan: deletes the excluded items, saves the
// others and confirms only when the loop reaches its end.
bool TLGDisciplinas::PersistirPlanoEnsino(TDisciplina& disciplina)
{
    try {
        TTransacaoLogica transacao(QStringLiteral("PersistirPlanoEnsino"));
        for (TItemPlanoEnsino* item : *disciplina.PlanoEnsino()) {
            if (item->Excluido()) {
                // A failed deletion abandons the remaining items and leaves this transaction
                // unconfirmed; PersistirDisciplina then raises and undoes the discipline too.
                if (!ExcluirItemPlanoEnsino(*item))
                    return false;
                continue;
            }
            auto procedimento = m_dados->NovoProcedimento(QStringLiteral("PROCPERSISTIRITEMPLANOENSINO"));
            procedimento->SetParametro(QStringLiteral("INCODIGOITEM"), ChaveOuNulo(item->Codigo()));
            procedimento->SetParametro(QStringLiteral("INCODIGODISCIPLINA"), disciplina.Codigo());
            procedimento->SetParametro(QStringLiteral("INORDEM"), item->Ordem());
            procedimento->SetParametro(QStringLiteral("INDESCRICAO"), item->Descricao());
            procedimento->SetParametro(QStringLiteral("INGRUPO"), item->Grupo());
            procedimento->Executar();
            // Kept in the item so that a later save updates this row; the copy taken by
            // PersistirDisciplina puts the old key back if the save fails.
            item->SetCodigo(procedimento->Saida(QStringLiteral("OUTCODIGOITEM")).toInt());
        }
        transacao.Confirmar();
        return true;
    } catch (const std::exception& erro) {
        qWarning("Plano de ensino não salvo: %s", erro.what());
        return false;
    }
}

// The item is const and keeps its exclusion mark on failure, so the next save tries the deletion
// again. The reason goes to the log only, without a message to the user.
bool TLGDisciplinas::ExcluirItemPlanoEnsino(const TItemPlanoEnsino& item)
{
    try {
        TTransacaoLogica transacao(QStringLiteral("ExcluirItemPlanoEnsino"));
        Executar(*m_dados, QStringLiteral("DELETE FROM TABITENSPLANOENSINO WHERE CODIGOITEM = :C"),
                 {{QStringLiteral("C"), item.Codigo()}});
        transacao.Confirmar();
        return true;
    } catch (const std::exception& erro) {
        qWarning("Item do plano de ensino não excluído: %s", erro.what());
        return false;
    }
}

QStringList TLGDisciplinas::ListarNomesDisciplinas()
{
    // DISTINCT is needed because disciplines of different series can share a name, which is listed
    // once.
    return Textos(*m_dados, QStringLiteral("SELECT DISTINCT NOME FROM TABDISCIPLINA ORDER BY NOME"));
}

QStringList TLGDisciplinas::ListarAreasDisciplinares(int codigoSerieEtapa)
{
    // Follows the rules of one stage to their areas, in the order of the area keys. Several rules
    // may lead to the same area, so the rows can repeat.
    auto consulta = Abrir(*m_dados,
                          QStringLiteral("SELECT TRIM(A.NOME) FROM TABAREADISCIPLINA A JOIN TABREGRASDISCIPLINAS R "
                                         "ON R.CODIGOAREADISCIPLINA = A.CODIGOAREADISCIPLINA "
                                         "WHERE R.CODIGOSERIEETAPA = :ETAPA ORDER BY A.CODIGOAREADISCIPLINA"),
                          {{QStringLiteral("ETAPA"), codigoSerieEtapa}});
    QStringList areas;
    for (; consulta && !consulta->Eof(); consulta->Proximo()) {
        const QString nome = consulta->Valor(0).toString();
        // Drops repeats while keeping the key order, which sorting by name would lose: keys 1
        // "Artes", 2 "Ciências" and 3 "Artes" give "Artes", "Ciências".
        if (!areas.contains(nome))
            areas << nome;
    }
    return areas;
}

QStringList TLGDisciplinas::ListarNomesSubDisciplinas()
{
    return Textos(*m_dados, QStringLiteral("SELECT DISTINCT NOME FROM TABSUBDISCIPLINA ORDER BY NOME"));
}

QStringList TLGDisciplinas::ListarGruposSubDisciplinas()
{
    // Groups that are null or only spaces are left out, so the list has no blank entry.
    return Textos(*m_dados, QStringLiteral("SELECT DISTINCT GRUPO FROM TABSUBDISCIPLINA "
                                           "WHERE GRUPO IS NOT NULL AND TRIM(GRUPO) <> '' ORDER BY GRUPO"));
}

QStringList TLGDisciplinas::ListarGruposPlanoEnsino()
{
    // The same filter as for the sub-discipline groups, on the teaching plan items.
    return Textos(*m_dados, QStringLiteral("SELECT DISTINCT GRUPO FROM TABITENSPLANOENSINO "
                                           "WHERE GRUPO IS NOT NULL AND TRIM(GRUPO) <> '' ORDER BY GRUPO"));
}

int TLGDisciplinas::CodigoAreaDisciplinarPorNome(const QString& nome)
{
    // Blank text answers 0 without a query. So does a name with no row, and ChaveOuNulo later
    // saves that 0 as NULL. When areas 4 and 9 share a trimmed name, the ordered query takes 4.
    if (nome.trimmed().isEmpty())
        return 0;
    // The names are listed trimmed: the same text finds its row.
    return Inteiro(*m_dados,
                   QStringLiteral("SELECT FIRST 1 CODIGOAREADISCIPLINA FROM TABAREADISCIPLINA WHERE TRIM(NOME) = :NOME "
                                  "ORDER BY CODIGOAREADISCIPLINA"),
                   {{QStringLiteral("NOME"), nome.trimmed()}});
}

bool TLGDisciplinas::DisciplinaTemNotas(int codigoDisciplina)
{
    // One row is enough for the answer, so FIRST 1 spares reading the rest. False also stands for
    // a query that failed.
    return Existe(*m_dados, QStringLiteral("SELECT FIRST 1 1 FROM TABNOTA WHERE CODIGODISCIPLINA = :D"),
                  {{QStringLiteral("D"), codigoDisciplina}});
}

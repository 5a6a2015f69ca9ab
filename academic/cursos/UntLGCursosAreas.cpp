// The knowledge areas of the course under edit, their divisions and their
// links to the census disciplinary areas; the professional areas and courses.
#include "UntLGCursos.h"

#include "ClsBancoDados.h"
#include "ClsMensagem.h"
#include "UntDataAccess.h"
#include "ClsTransacaoLogica.h"

#include <QScopeGuard>

namespace {
// Reads a course's knowledge areas and disciplinary areas into lists held by the course, and
// writes an edited item back through stored procedures and deletes. A save runs from
// GravarAreaConhecimento through Gravar to the Persistir and Excluir methods: first the area, then
// its division, then the links, because each step needs the code obtained by the one before. The
// deletes open their own logical transaction inside that of the save or removal. In-memory objects
// follow the database: a failed save puts them back, and a removal clears the links only after it
// is confirmed. m_curso is the course under edit, and m_ultimoErro holds the text of a failure the
// user has not been warned of. The professional area and course lookups are separate read-only
// queries.
const QString kGravarAreaConhecimento = QStringLiteral("GravarAreaConhecimento");
const QString kRemoverAreaConhecimento = QStringLiteral("RemoverAreaConhecimento");
const QString kExcluirAreaDisciplinarItem = QStringLiteral("ExcluirAreaDisciplinarItemAreaConhecimento");
const QString kExcluirItemAreaConhecimento = QStringLiteral("ExcluirItemAreaConhecimento");
const QString kExcluirAreaConhecimento = QStringLiteral("ExcluirAreaConhecimento");

// The sentence agrees in the feminine ("a %1 selecionada", "à mesma"), so tipo must be a feminine
// noun phrase such as "divisão da área de conhecimento".
QString AvisoExclusaoFeminino(const QString& tipo)
{
    return QStringLiteral("Não foi possível excluir a %1 selecionada pois existem lançamentos vinculados à mesma.")
        .arg(tipo);
}

// A refusal by a foreign key is warned of; anything else is left to the caller.
bool AvisarRecusa(const std::exception& erro, const QString& tipo)
{
    // The cast gives null for an exception that is not an Excecao, and the method then returns
    // false so that the caller records the error text.
    const auto* excecao = dynamic_cast<const Excecao*>(&erro);
    if (excecao && TBancoDados::EhViolacaoChaveEstrangeira(*excecao)) {
        TMensagem::Aviso(AvisoExclusaoFeminino(tipo));
        return true;
    }
    return false;
}

// A deletion the database refused, already warned of.
class TRecusaAvisada : public Excecao {
};

// Turns "no code yet" into a database null for the stored procedures: 0 becomes an invalid
// QVariant, while 7 stays 7. It serves new areas, new divisions and links that have no division.
QVariant CodigoAreaOuNulo(int codigo)
{
    return codigo > 0 ? QVariant(codigo) : QVariant();
}

// Collects the first column of each row in the order the query gives; no rows give an empty list.
// The statement must therefore select the name first.
QStringList Nomes(TDataAccess& dados, const QString& sql, const QList<QPair<QString, QVariant>>& parametros = {})
{
    QStringList nomes;
    auto consulta = dados.NovoSQL();
    consulta->SetSQL(sql);
    consulta->SetParametros(parametros);
    for (consulta->Executar(); !consulta->Eof(); consulta->Proximo())
        nomes << consulta->Valor(0).toString();
    return nomes;
}

// Reads the first column of the first row and ignores further rows. No row gives an invalid
// QVariant, which callers turn into 0 with toInt, into an empty string with toString, or test with
// isNull.
QVariant Valor(TDataAccess& dados, const QString& sql, const QList<QPair<QString, QVariant>>& parametros)
{
    auto consulta = dados.NovoSQL();
    consulta->SetSQL(sql);
    consulta->SetParametros(parametros);
    consulta->Executar();
    return consulta->Eof() ? QVariant() : consulta->Valor(0);
}

// What saving an item changes in it, to be put back when the save fails.
struct TEstadoItem {
    int CodigoArea = 0;
    int CodigoDivisao = 0;
    struct TArea {
        int CodigoArea, CodigoDivisao;
        bool ExisteNoBanco, ItemMarcado;
    };
    // Kept by position, with no disciplinary code, so the item's list must keep its order between
    // the snapshot and Restaurar.
    std::vector<TArea> Areas;

    explicit TEstadoItem(TItemAreaConhecimento* item)
        : CodigoArea(item->CodigoAreaConhecimento()), CodigoDivisao(item->CodigoItemAreaConhecimento())
    {
        if (!item->PossuiAreasDisciplinares())
            return;
        TListaAreasDisciplinares* areas = item->AreasDisciplinares();
        for (int i = 0; i < areas->Quantidade(); ++i) {
            const TAreaDisciplinar* a = areas->Item(i);
            Areas.push_back({a->CodigoAreaConhecimento(), a->CodigoItemAreaConhecimento(), a->ExisteNoBanco(),
                             a->ItemMarcado()});
        }
    }
    void Restaurar(TItemAreaConhecimento* item) const
    {
        item->SetCodigoAreaConhecimento(CodigoArea);
        item->SetCodigoItemAreaConhecimento(CodigoDivisao);
        if (!item->PossuiAreasDisciplinares())
            return;
        TListaAreasDisciplinares* areas = item->AreasDisciplinares();
        // Bounded by both sizes: an item that had no list when the snapshot was taken has an empty
        // Areas, and nothing is then written back.
        for (int i = 0; i < areas->Quantidade() && size_t(i) < Areas.size(); ++i) {
            TAreaDisciplinar* a = areas->Item(i);
            a->SetCodigoAreaConhecimento(Areas[size_t(i)].CodigoArea);
            a->SetCodigoItemAreaConhecimento(Areas[size_t(i)].CodigoDivisao);
            a->SetExisteNoBanco(Areas[size_t(i)].ExisteNoBanco);
            a->SetItemMarcado(Areas[size_t(i)].ItemMarcado);
        }
    }
};
}  // namespace

// --- reading

void TLGCursos::RecuperarAreasDisciplinares(TCurso& curso)
{
    // The list is built apart and handed to the course only at the end, so a query that throws
    // halfway leaves the course with its previous list.
    auto lista = std::make_unique<TListaAreasDisciplinares>();
    auto consulta = m_dados->NovoSQL();
    consulta->SetSQL(QStringLiteral("SELECT * FROM PROCRECUPERARAREASDISCCURSO(:CURSO, :ETAPA) "
                                    "ORDER BY OUTCODIGOAREADISCIPLINA"));
    consulta->SetParametro(QStringLiteral("CURSO"), curso.Codigo());
    consulta->SetParametro(QStringLiteral("ETAPA"), curso.CodigoEtapa());
    for (consulta->Executar(); !consulta->Eof(); consulta->Proximo()) {
        auto area = std::make_unique<TAreaDisciplinar>();
        area->SetCodigoAreaDisciplinar(consulta->Campo(QStringLiteral("OUTCODIGOAREADISCIPLINA")).toInt());
        area->SetCodigoCurso(curso.Codigo());
        area->SetNomeAreaDisciplinar(consulta->Campo(QStringLiteral("OUTNOMEAREADISCIPLINA")).toString());
        area->SetCodigoAreaConhecimento(consulta->Campo(QStringLiteral("OUTCODIGOAREACONHECIMENTO")).toInt());
        area->SetCodigoItemAreaConhecimento(consulta->Campo(QStringLiteral("OUTCODIGOITEMAREACONHECIMENTO")).toInt());
        area->SetNomeAreaConhecimento(consulta->Campo(QStringLiteral("OUTNOMEAREACONHECIMENTO")).toString());
        area->SetNomeItemAreaConhecimento(consulta->Campo(QStringLiteral("OUTNOMEITEMAREACONHECIMENTO")).toString());
        // A null area code reads as 0 and means the disciplinary area is not linked. Both flags
        // start equal, which SincronizarAreas takes as no pending change; a later difference
        // between them marks a link to add or to delete.
        const bool ligada = area->CodigoAreaConhecimento() > 0;
        area->SetExisteNoBanco(ligada);
        area->SetItemMarcado(ligada);
        lista->Adiciona(std::move(area));
    }
    curso.SetListaAreasDisciplinares(std::move(lista));
}

// Produces one item per division, not one per area: an area with three divisions gives three items
// that share its code and name. The areas are read completely first, and then a single division
// query is run again for each of them.
void TLGCursos::RecuperarAreasConhecimento(TCurso& curso)
{
    struct TArea {
        int Codigo;
        QString Nome;
    };
    std::vector<TArea> areas;
    {
        // This query lives only in the inner block, so it is gone before the division query is
        // created.
        auto consulta = m_dados->NovoSQL();
        consulta->SetSQL(QStringLiteral("SELECT OUTCODIGOAREACONHECIMENTO, OUTNOME FROM "
                                        "PROCRECUPERARAREASCONHECCURSO(:CURSO) ORDER BY OUTCODIGOAREACONHECIMENTO"));
        consulta->SetParametro(QStringLiteral("CURSO"), curso.Codigo());
        for (consulta->Executar(); !consulta->Eof(); consulta->Proximo())
            areas.push_back({consulta->Valor(0).toInt(), consulta->Valor(1).toString()});
    }
    auto lista = std::make_unique<TListaItensAreaConhecimento>();
    auto divisoes = m_dados->NovoSQL();
    divisoes->SetSQL(QStringLiteral("SELECT OUTCODIGOITEMAREACONHECIMENTO, OUTNOME FROM "
                                    "PROCRECUPERARITENSAREACONHEC(:AREA) ORDER BY OUTCODIGOITEMAREACONHECIMENTO"));
    for (const TArea& area : areas) {
        // Fills what all items of the same area share. The division code and name are added only
        // when there is a division.
        auto novoItem = [&] {
            auto item = std::make_unique<TItemAreaConhecimento>();
            item->SetCodigoAreaConhecimento(area.Codigo);
            item->SetCodigoCurso(curso.Codigo());
            item->SetNomeAreaConhecimento(area.Nome);
            return item;
        };
        divisoes->SetParametro(QStringLiteral("AREA"), area.Codigo);
        divisoes->Executar();
        // An area without divisions still gets one item, with no division set; otherwise it would
        // be missing from the course's list.
        if (divisoes->Eof())
            lista->Adiciona(novoItem());
        for (; !divisoes->Eof(); divisoes->Proximo()) {
            auto item = novoItem();
            item->SetCodigoItemAreaConhecimento(divisoes->Valor(0).toInt());
            item->SetNomeItemAreaConhecimento(divisoes->Valor(1).toString());
            lista->Adiciona(std::move(item));
        }
        // The same query object serves the next area, so its result is closed before the parameter
        // changes and it runs again.
        divisoes->Fechar();
    }
    curso.SetListaAreasConhecimento(std::move(lista));
}

// Brings the item's disciplinary areas into line with its codes. Gravar calls it twice: for a new
// area the first pass can only copy 0, and the second copies the codes that the database has
// returned, for example area 15 and division 31.
void TLGCursos::SincronizarAreas(TItemAreaConhecimento* item)
{
    if (!item || !item->PossuiAreasDisciplinares())
        return;
    TListaAreasDisciplinares* areas = item->AreasDisciplinares();
    for (int i = 0; i < areas->Quantidade(); ++i) {
        TAreaDisciplinar* area = areas->Item(i);
        // Flags that differ mean a pending change. A newly ticked area needs the item's codes for
        // its insertion, and a newly unticked one needs the area code because
        // ExcluirAreaDisciplinarItem filters by it.
        if (area->ItemMarcado() != area->ExisteNoBanco()) {
            area->SetCodigoAreaConhecimento(item->CodigoAreaConhecimento());
            area->SetCodigoItemAreaConhecimento(item->CodigoItemAreaConhecimento());
        } else if (!area->ItemMarcado()) {
            // Neither ticked nor stored: the area belongs to no item, so codes left from an
            // earlier tick are dropped.
            area->SetCodigoAreaConhecimento(0);
            area->SetCodigoItemAreaConhecimento(0);
        }
        // Also reaches links that are ticked and already stored, which the branches above leave
        // alone, so that they follow a division that was created, replaced or deleted. Links to
        // another area keep their division.
        if (area->CodigoAreaConhecimento() == item->CodigoAreaConhecimento())
            area->SetCodigoItemAreaConhecimento(item->CodigoItemAreaConhecimento());
    }
}

// Saves the item with its division and links under one logical transaction. On false, an empty
// m_ultimoErro means that a foreign key refused a deletion and the user was already warned;
// otherwise it holds the error text. A null item returns false before m_ultimoErro is touched.
bool TLGCursos::GravarAreaConhecimento(TItemAreaConhecimento* item)
{
    if (!item)
        return false;
    m_ultimoErro.clear();
    // Taken before anything is written, because Gravar stores new codes and flags in the objects
    // as it goes. Without it, a save that failed at the links would leave the item holding the
    // code of an area that was never confirmed.
    const TEstadoItem estado(item);
    try {
        TTransacaoLogica transacao(kGravarAreaConhecimento);
        Gravar(item);
        transacao.Confirmar();
        return true;
    } catch (const TRecusaAvisada&) {
        // This handler has to stand before the general one: the delete has already warned the user
        // or filled m_ultimoErro, and the general handler would overwrite that with the text of an
        // exception that carries no message.
        estado.Restaurar(item);
        return false;
    } catch (const std::exception& erro) {
        m_ultimoErro = QString::fromUtf8(erro.what());
        estado.Restaurar(item);
        return false;
    }
}

// Does the writing for GravarAreaConhecimento and reports each failure by exception, so it must
// run inside that method's try block and transaction.
void TLGCursos::Gravar(TItemAreaConhecimento* item)
{
    // Thrown when a step returns false; the step itself has already given the warning or stored
    // the error text.
    const TRecusaAvisada recusa;
    SincronizarAreas(item);
    // An area of the same name in this course is reused: if the name is found under code 12, the
    // item takes 12 and no area row is written. With no match the lookup gives 0, and the area is
    // persisted under the item's own code, or null if it has none.
    if (const int codigo = CodigoAreaConhecimentoPorNome(item); codigo > 0)
        item->SetCodigoAreaConhecimento(codigo);
    else if (!PersistirAreaConhecimento(item))
        throw recusa;
    // A name made only of spaces counts as no division. If the item had a division, the blank name
    // deletes it; if it had none, nothing is done.
    if (!item->NomeItemAreaConhecimento().trimmed().isEmpty()) {
        if (!PersistirItemAreaConhecimento(item))
            throw recusa;
    } else if (item->CodigoItemAreaConhecimento() > 0 && !ExcluirItemAreaConhecimento(item)) {
        throw recusa;
    }
    // The codes of a new area or division are known now.
    SincronizarAreas(item);
    // Comes last because a link row stores the area and division codes, which must both be final
    // by now.
    if (item->PossuiAreasDisciplinares() && !PersistirAreasDisciplinares(item->AreasDisciplinares()))
        throw recusa;
}

// Deletes the item's division, then its area if no division is left, and only then updates the
// course in memory. It needs a course under edit; on failure the course's lists are untouched.
bool TLGCursos::RemoverAreaConhecimento(TItemAreaConhecimento* item)
{
    if (!item || !m_curso)
        return false;
    const int codigoArea = item->CodigoAreaConhecimento();
    const int codigoDivisao = item->CodigoItemAreaConhecimento();
    // Fetched while the item still holds its codes, since deleting the division sets the item's
    // division code to 0.
    std::unique_ptr<TListaAreasDisciplinares> areas = m_curso->AreasDisciplinaresDoItem(EnAcao::Exclusao, item);
    try {
        // The division and the area go together or not at all.
        TTransacaoLogica transacao(kRemoverAreaConhecimento);
        // The division goes first so that AreaPossuiDivisoes sees only the remaining ones. With
        // divisions 8 and 9 in area 5, removing 8 keeps the area because of 9; removing 9
        // afterwards deletes area 5 as well.
        if (codigoDivisao > 0 && !ExcluirItemAreaConhecimento(item))
            throw Excecao();
        if (codigoArea > 0 && !AreaPossuiDivisoes(codigoArea) && !ExcluirAreaConhecimento(codigoArea))
            throw Excecao();
        transacao.Confirmar();
    } catch (const std::exception&) {
        // The division's delete may have succeeded and zeroed the code before the area's delete
        // failed, so the code is put back to match the unconfirmed removal.
        item->SetCodigoItemAreaConhecimento(codigoDivisao);
        return false;
    }
    // Reached only after confirmation. The areas return to the state that
    // RecuperarAreasDisciplinares gives an unlinked one, and so become free for another item.
    if (areas) {
        for (int i = 0; i < areas->Quantidade(); ++i) {
            TAreaDisciplinar* area = areas->Item(i);
            area->SetCodigoAreaConhecimento(0);
            area->SetCodigoItemAreaConhecimento(0);
            area->SetItemMarcado(false);
            area->SetExisteNoBanco(false);
            area->SetNomeAreaConhecimento(QString());
            area->SetNomeItemAreaConhecimento(QString());
        }
        m_curso->AtualizarAreasDisciplinares(areas.get());
    }
    // The item leaves the list last, once its codes and its areas have been used.
    m_curso->ListaAreasConhecimento()->Remover(item);
    return true;
}

// m_curso is set only while a course dialog is open, so outside one this method and the three
// after it answer with an empty list, null or false.
QStringList TLGCursos::NomesAreasConhecimento() const
{
    return m_curso ? m_curso->NomesAreas() : QStringList();
}

QStringList TLGCursos::NomesDivisoesAreas() const
{
    return m_curso ? m_curso->NomesDivisoes() : QStringList();
}

std::unique_ptr<TListaItensAreaConhecimento> TLGCursos::OutrasDivisoesDaArea(const TItemAreaConhecimento* item) const
{
    return m_curso ? m_curso->OutrasDivisoesDaArea(item) : nullptr;
}

bool TLGCursos::ExisteDivisao(const TItemAreaConhecimento* item) const
{
    return m_curso && m_curso->ExisteDivisao(item);
}

// Matches the name exactly as the item holds it, and only within the item's course. Duplicate
// names resolve to the lowest code, so repeated calls agree; no match gives 0, which Gravar reads
// as a new name.
int TLGCursos::CodigoAreaConhecimentoPorNome(const TItemAreaConhecimento* item)
{
    return Valor(*m_dados,
                 QStringLiteral("SELECT FIRST 1 CODIGOAREACONHECIMENTO FROM TABAREASCONHECIMENTO "
                                "WHERE CODIGOCURSO = :CURSO AND NOME = :NOME ORDER BY CODIGOAREACONHECIMENTO"),
                 {{QStringLiteral("CURSO"), item->CodigoCurso()}, {QStringLiteral("NOME"), item->NomeAreaConhecimento()}})
        .toInt();
}

// Selects the constant 1, which cannot be null, so a null value can only mean that the area has no
// division row.
bool TLGCursos::AreaPossuiDivisoes(int codigoArea)
{
    return !Valor(*m_dados,
                  QStringLiteral("SELECT FIRST 1 1 FROM TABITENSAREACONHECIMENTO WHERE CODIGOAREACONHECIMENTO = :AREA"),
                  {{QStringLiteral("AREA"), codigoArea}})
                .isNull();
}

// --- the rows

bool TLGCursos::PersistirAreaConhecimento(TItemAreaConhecimento* item)
{
    // The result is true whenever the method returns; a database failure leaves it as an
    // exception, which GravarAreaConhecimento catches.
    auto procedimento = m_dados->NovoProcedimento(QStringLiteral("PROCPERSISTIRAREACONHECIMENTO"));
    procedimento->SetParametro(QStringLiteral("INCODIGOAREACONHECIMENTO"), CodigoAreaOuNulo(item->CodigoAreaConhecimento()));
    procedimento->SetParametro(QStringLiteral("INCODIGOCURSO"), item->CodigoCurso());
    procedimento->SetParametro(QStringLiteral("INNOME"), item->NomeAreaConhecimento());
    procedimento->Executar();
    // The code comes back from the procedure, so a new area has its real code before its division
    // and links are written.
    item->SetCodigoAreaConhecimento(procedimento->Saida(QStringLiteral("OUTCODIGOAREACONHECIMENTO")).toInt());
    return true;
}

bool TLGCursos::PersistirItemAreaConhecimento(TItemAreaConhecimento* item)
{
    auto procedimento = m_dados->NovoProcedimento(QStringLiteral("PROCPERSISTIRITEMAREACONHEC"));
    procedimento->SetParametro(QStringLiteral("INCODIGOITEMAREACONHECIMENTO"),
                               CodigoAreaOuNulo(item->CodigoItemAreaConhecimento()));
    // The parent area's code is sent as it stands, without the null conversion, so the area must
    // have been found or persisted first.
    procedimento->SetParametro(QStringLiteral("INCODIGOAREACONHECIMENTO"), item->CodigoAreaConhecimento());
    procedimento->SetParametro(QStringLiteral("INNOME"), item->NomeItemAreaConhecimento());
    procedimento->Executar();
    item->SetCodigoItemAreaConhecimento(procedimento->Saida(QStringLiteral("OUTCODIGOITEMAREACONHECIMENTO")).toInt());
    return true;
}

bool TLGCursos::PersistirAreaDisciplinarItem(TAreaDisciplinar* area)
{
    auto procedimento = m_dados->NovoProcedimento(QStringLiteral("PROCPERSISTIRAREADISCITEMCONHEC"));
    procedimento->SetParametro(QStringLiteral("INCODIGOAREADISCIPLINA"), area->CodigoAreaDisciplinar());
    procedimento->SetParametro(QStringLiteral("INCODIGOAREACONHECIMENTO"), area->CodigoAreaConhecimento());
    // The division is optional: 0 is sent as null, which links the disciplinary area to the
    // knowledge area alone.
    procedimento->SetParametro(QStringLiteral("INCODIGOITEMAREACONHECIMENTO"),
                               CodigoAreaOuNulo(area->CodigoItemAreaConhecimento()));
    procedimento->Executar();
    // With both flags now true, the next save no longer sees this link as pending. If a later step
    // of this save fails, TEstadoItem puts the old flag back.
    area->SetExisteNoBanco(true);
    return true;
}

// Stops at the first refusal and returns false; links already handled are left to the caller's
// transaction and snapshot. A null list counts as success.
bool TLGCursos::PersistirAreasDisciplinares(TListaAreasDisciplinares* lista)
{
    if (!lista)
        return true;
    for (int i = 0; i < lista->Quantidade(); ++i) {
        TAreaDisciplinar* area = lista->Item(i);
        // Ticked links are sent even when already stored, so that a changed division reaches their
        // rows. Unticked ones are deleted if stored and skipped if not.
        if (area->ItemMarcado()) {
            if (!PersistirAreaDisciplinarItem(area))
                return false;
        } else if (area->ExisteNoBanco() && !ExcluirAreaDisciplinarItem(area)) {
            return false;
        }
    }
    return true;
}

// Deletes the link by the disciplinary code together with the area code held in the object, which
// SincronizarAreas must have set beforehand. Exceptions do not leave this method: they become a
// warning or m_ultimoErro, and false.
bool TLGCursos::ExcluirAreaDisciplinarItem(TAreaDisciplinar* area)
{
    try {
        TTransacaoLogica transacao(kExcluirAreaDisciplinarItem);
        auto comando = m_dados->NovoSQL();
        comando->SetSQL(QStringLiteral("DELETE FROM TABAREASDISCITEMAREACONHEC WHERE CODIGOAREADISCIPLINA = :DISC "
                                       "AND CODIGOAREACONHECIMENTO = :AREA"));
        comando->SetParametro(QStringLiteral("DISC"), area->CodigoAreaDisciplinar());
        comando->SetParametro(QStringLiteral("AREA"), area->CodigoAreaConhecimento());
        comando->Executar();
        transacao.Confirmar();
    } catch (const std::exception& erro) {
        if (!AvisarRecusa(erro, QStringLiteral("área disciplinar pertencente a área de conhecimento")))
            m_ultimoErro = QString::fromUtf8(erro.what());
        return false;
    }
    // Cleared only after the confirmation, so a failed delete leaves the object still describing
    // its link.
    area->SetCodigoAreaConhecimento(0);
    area->SetCodigoItemAreaConhecimento(0);
    area->SetExisteNoBanco(false);
    return true;
}

// Deletes one division row by its code. Failures are turned into false in the same way as for a
// link, with either a warning or m_ultimoErro.
bool TLGCursos::ExcluirItemAreaConhecimento(TItemAreaConhecimento* item)
{
    try {
        TTransacaoLogica transacao(kExcluirItemAreaConhecimento);
        auto comando = m_dados->NovoSQL();
        comando->SetSQL(
            QStringLiteral("DELETE FROM TABITENSAREACONHECIMENTO WHERE CODIGOITEMAREACONHECIMENTO = :DIVISAO"));
        comando->SetParametro(QStringLiteral("DIVISAO"), item->CodigoItemAreaConhecimento());
        comando->Executar();
        transacao.Confirmar();
    } catch (const std::exception& erro) {
        if (!AvisarRecusa(erro, QStringLiteral("divisão da área de conhecimento")))
            m_ultimoErro = QString::fromUtf8(erro.what());
        return false;
    }
    // The second SincronizarAreas in Gravar copies this 0 to the links of the same area, which are
    // then persisted with a null division.
    item->SetCodigoItemAreaConhecimento(0);
    return true;
}

// Does not look for divisions itself; RemoverAreaConhecimento checks that first. It takes a bare
// code, so no object is changed here.
bool TLGCursos::ExcluirAreaConhecimento(int codigoArea)
{
    try {
        TTransacaoLogica transacao(kExcluirAreaConhecimento);
        auto comando = m_dados->NovoSQL();
        comando->SetSQL(QStringLiteral("DELETE FROM TABAREASCONHECIMENTO WHERE CODIGOAREACONHECIMENTO = :AREA"));
        comando->SetParametro(QStringLiteral("AREA"), codigoArea);
        comando->Executar();
        transacao.Confirmar();
    } catch (const std::exception& erro) {
        if (!AvisarRecusa(erro, QStringLiteral("área de conhecimento")))
            m_ultimoErro = QString::fromUtf8(erro.what());
        return false;
    }
    return true;
}

// --- professional areas and courses

QStringList TLGCursos::AreasProfissionais()
{
    // Listed by code, unlike the professional courses, which are listed by name.
    return Nomes(*m_dados,
                 QStringLiteral("SELECT NOME FROM TABAREAPROFISSIONAL ORDER BY CODIGOAREAPROFISSIONAL"));
}

// Returns 0 for an unknown name, and the lowest code when several areas share the name.
int TLGCursos::CodigoAreaProfissional(const QString& nome)
{
    return Valor(*m_dados,
                 QStringLiteral("SELECT FIRST 1 CODIGOAREAPROFISSIONAL FROM TABAREAPROFISSIONAL WHERE NOME = :NOME "
                                "ORDER BY CODIGOAREAPROFISSIONAL"),
                 {{QStringLiteral("NOME"), nome}})
        .toInt();
}

// An unknown code, including the 0 that a failed name lookup returns, gives an empty string if no
// row has it.
QString TLGCursos::NomeAreaProfissional(int codigo)
{
    return Valor(*m_dados,
                 QStringLiteral("SELECT NOME FROM TABAREAPROFISSIONAL WHERE CODIGOAREAPROFISSIONAL = :CODIGO"),
                 {{QStringLiteral("CODIGO"), codigo}})
        .toString();
}

// An area with no courses gives an empty list, the same answer as for an area code that does not
// exist.
QStringList TLGCursos::CursosProfissionais(int codigoArea)
{
    return Nomes(*m_dados,
                 QStringLiteral("SELECT NOME FROM TABCURSOPROFISSIONAL WHERE CODIGOAREAPROFISSIONAL = :AREA "
                                "ORDER BY NOME"),
                 {{QStringLiteral("AREA"), codigoArea}});
}

// The area is part of the search, so courses of the same name in different areas stay distinct.
// Within one area the lowest code wins, and no match gives 0.
int TLGCursos::CodigoCursoProfissional(int codigoArea, const QString& nome)
{
    return Valor(*m_dados,
                 QStringLiteral("SELECT FIRST 1 CODIGOCURSOPROFISSIONAL FROM TABCURSOPROFISSIONAL "
                                "WHERE CODIGOAREAPROFISSIONAL = :AREA AND NOME = :NOME ORDER BY CODIGOCURSOPROFISSIONAL"),
                 {{QStringLiteral("AREA"), codigoArea}, {QStringLiteral("NOME"), nome}})
        .toInt();
}

QString TLGCursos::NomeCursoProfissional(int codigo)
{
    return Valor(*m_dados,
                 QStringLiteral("SELECT NOME FROM TABCURSOPROFISSIONAL WHERE CODIGOCURSOPROFISSIONAL = :CODIGO"),
                 {{QStringLiteral("CODIGO"), codigo}})
        .toString();
}

// Finds the parent area from a course code alone, the reverse of CursosProfissionais; 0 means that
// the course was not found.
int TLGCursos::AreaDoCursoProfissional(int codigo)
{
    return Valor(*m_dados,
                 QStringLiteral("SELECT CODIGOAREAPROFISSIONAL FROM TABCURSOPROFISSIONAL "
                                "WHERE CODIGOCURSOPROFISSIONAL = :CODIGO"),
                 {{QStringLiteral("CODIGO"), codigo}})
        .toInt();
}

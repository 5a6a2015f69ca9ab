// TLGEscolas: the eighteen census item lists of a school, read and saved
// through the one table of UntVinculosEscola. Reading a list costs one
// statement per link table, however many items it has.
#include "UntLGEscolas.h"

#include "ClsBancoDados.h"
#include "ClsMensagem.h"
#include "ClsProcedimento.h"
#include "EnumAbastecimentoEscola.h"
#include "EnumEnsino.h"
#include "EnumLocalDiferenciadoTurma.h"
#include "EnumLocalFuncionamentoEscola.h"
#include "UntDataAccess.h"
#include "ClsTransacaoLogica.h"

#include <QSet>

using namespace VinculosEscola;

namespace {

// Gives the list of a family whose items are plain TItemVinculoEscola. The four families with item
// types of their own get nullptr and must be reached through their own accessors. There is no
// default case, so a compiler that checks switches can point out a new family that was left out.
TListaVinculosEscola* ListaSimples(const TEscola& escola, EnFamilia familia)
{
    switch (familia) {
    case OrgaosPublicos: return escola.OrgaosPublicos();
    case ConselhosAutorizacao: return escola.ConselhosAutorizacao();
    case MantenedorasPrivadas: return escola.MantenedorasPrivadas();
    case LocaisFuncionamento: return escola.LocaisFuncionamento();
    case Dependencias: return escola.DependenciasFisicas();
    case Acessibilidades: return escola.Acessibilidades();
    case Equipamentos: return escola.Equipamentos();
    case AcessosInternet: return escola.AcessosInternet();
    case EquipamentosInternet: return escola.EquipamentosInternet();
    case RedesLocais: return escola.RedesLocais();
    case MateriaisCulturais: return escola.MateriaisCulturais();
    case FormasEnsino: return escola.FormasEnsino();
    case ReservasCotas: return escola.ReservasCotas();
    case OrgaosColegiados: return escola.OrgaosColegiados();
    case EscolasCompartilhadas:
    case Abastecimentos:
    case Etapas:
    case LinguasEnsino: break;
    }
    return nullptr;
}

// Copies only the pointers, as base-class pointers, so lists of different item types can be walked
// by the same loop. The list keeps its items, and the vector must not outlive them. A null list
// gives an empty vector.
template <class Lista>
std::vector<TItemVinculoEscola*> Itens(const Lista* lista)
{
    std::vector<TItemVinculoEscola*> itens;
    if (lista)
        for (int i = 0; i < lista->Quantidade(); ++i)
            itens.push_back(lista->Item(i));
    return itens;
}

// The school's items of a family that holds TItemVinculoEscola items.
std::vector<TItemVinculoEscola*> ItensDaFamilia(const TEscola& escola, EnFamilia familia)
{
    // Shared schools give an empty vector because their entries are TEscolaCompartilhada, not link
    // items; PossuiPendencias and PersistirLista walk that list in a branch of their own.
    switch (familia) {
    case Abastecimentos: return Itens(escola.Abastecimentos());
    case Etapas: return Itens(escola.Etapas());
    case LinguasEnsino: return Itens(escola.LinguasEnsino());
    case EscolasCompartilhadas: return {};
    default: return Itens(ListaSimples(escola, familia));
    }
}

QString Nome(const char* identificador)
{
    return QLatin1String(identificador);
}

// Turns an absent code into a database NULL: 12 stays 12, while 0 or a negative number becomes an
// empty QVariant, so no row with code 0 is ever referred to.
QVariant CodigoOuNulo(int codigo)
{
    return codigo > 0 ? QVariant(codigo) : QVariant();
}

// The pending-action set that saves an item of the family.
bool SalvaItem(const TFamilia& familia, EnAcoes acao)
{
    // The whole set is compared, not tested for membership, so an item that carries a second
    // action besides these does not match. An item with only Inclusao is written just when the
    // family has SalvaInclusao.
    return acao == EnAcoes{EnAcao::Alteracao} || (familia.SalvaInclusao && acao == EnAcoes{EnAcao::Inclusao});
}

// Used in error messages; an item built from a code alone has no name, so its number is shown
// instead.
QString DescricaoItem(const TItemVinculoEscola& item)
{
    return item.Nome().isEmpty() ? QString::number(item.Codigo()) : item.Nome();
}

}  // namespace

// ----- reading -----

void TLGEscolas::RecuperarLista(EnFamilia familia, TEscola& escola)
{
    const TFamilia& f = Familia(familia);
    // Each origin has its own reader, and the readers only add items. None of them clears the list
    // first, so the rows go after whatever it already holds.
    switch (f.Origem) {
    case EnOrigem::Enumeracao: RecuperarEnumeracao(f, escola); break;
    case EnOrigem::Catalogo: RecuperarCatalogo(f, escola); break;
    case EnOrigem::Abastecimento: RecuperarAbastecimentos(escola); break;
    case EnOrigem::Compartilhada: RecuperarEscolasCompartilhadas(escola); break;
    case EnOrigem::Etapa: RecuperarEtapas(escola); break;
    }
}

void TLGEscolas::RecuperarEnumeracao(const TFamilia& f, TEscola& escola)
{
    // The linked codes are collected first, so marking the items below is a set lookup and needs
    // no further statement. Repeated link rows fall together in the set.
    QSet<int> vinculados;
    // Table and column names cannot be bound as parameters, so they are put into the text from the
    // family's table; the school code is bound.
    for (auto comando = Consultar(QStringLiteral("SELECT %1 FROM %2 WHERE CODIGOESCOLA = :ESCOLA")
                                      .arg(Nome(f.ColunaChave), Nome(f.TabelaVinculo)),
                                  {{QStringLiteral("ESCOLA"), escola.CodigoEscola()}});
         !comando->Eof(); comando->Proximo())
        vinculados.insert(comando->Valor(0).toInt());

    // A family with this origin needs a case in ListaSimples, because the list is used directly
    // below.
    TListaVinculosEscola* lista = ListaSimples(escola, f.Familia);
    // The texts of the enumeration drive the loop, not the link rows. With texts of codes 1, 2 and
    // 3 and a single link row for 2, the school gets three items and only the second is marked; a
    // linked code that has no text does not appear.
    for (const QString& texto : f.Textos()) {
        auto item = std::make_unique<TItemVinculoEscola>();
        item->SetCodigo(f.CodigoTexto(texto));
        item->SetNome(texto);
        // Reads the code back from the item, so SetCodigo has to come first.
        item->SetMarcado(vinculados.contains(item->Codigo()));
        // Selecionado starts equal to Marcado only in families that ask for it; in the others it
        // keeps the item's initial value.
        if (f.CopiaSelecionado)
            item->SetSelecionado(item->Marcado());
        lista->Adiciona(std::move(item));
    }
}

void TLGEscolas::RecuperarCatalogo(const TFamilia& f, TEscola& escola)
{
    // Two catalogue families need more than code and name: equipment has a quantity, and teaching
    // languages have up to three indigenous languages. The flags add their columns to the
    // statement and read them back in the loop, so both places must change together.
    const bool equipamento = f.Familia == Equipamentos;
    const bool lingua = f.Familia == LinguasEnsino;
    // The catalogue with the school's link row beside each item.
    QString colunas = QStringLiteral("C.%1 AS CODIGO, C.NOME, L.CODIGOESCOLA AS VINCULADO").arg(Nome(f.ColunaCatalogo));
    QString juncoes;
    if (equipamento)
        colunas += QStringLiteral(", C.POSSUIQUANTIDADE, L.QUANTIDADE");
    // Each of the three indigenous codes needs its own join to the same name table, hence the
    // aliases I1 to I3. For n = 2 the columns are L.CODIGOLINGUAINDIGENA2 AS INDIGENA2 and I2.NOME
    // AS NOMEINDIGENA2, the names the loop below reads.
    if (lingua)
        for (int n = 1; n <= 3; ++n) {
            colunas += QStringLiteral(", L.CODIGOLINGUAINDIGENA%1 AS INDIGENA%1, I%1.NOME AS NOMEINDIGENA%1").arg(n);
            juncoes += QStringLiteral(" LEFT JOIN TABLINGUAINDIGENA I%1 ON I%1.CODIGOLINGUAINDIGENA = "
                                      "L.CODIGOLINGUAINDIGENA%1")
                           .arg(n);
        }
    // The school is tested in the ON clause, not in a WHERE: items without a link must stay in the
    // result with a null VINCULADO, and a WHERE on L would drop them. All the texts go through one
    // arg call, so a percent sign inside one of them is not taken for a placeholder.
    const QString sql = QStringLiteral("SELECT %1 FROM %2 C LEFT JOIN %3 L ON L.%4 = C.%5 AND L.CODIGOESCOLA = :ESCOLA"
                                       "%6 ORDER BY C.%5")
                            .arg(colunas, Nome(f.Catalogo), Nome(f.TabelaVinculo), Nome(f.ColunaChave),
                                 Nome(f.ColunaCatalogo), juncoes);

    for (auto c = Consultar(sql, {{QStringLiteral("ESCOLA"), escola.CodigoEscola()}}); !c->Eof(); c->Proximo()) {
        // Points at the item after the list has taken ownership of it, so the fields common to
        // both branches are filled in once, below.
        TItemVinculoEscola* item = nullptr;
        if (lingua) {
            auto linguaEnsino = std::make_unique<TLinguaEnsinoEscola>();
            const bool marcado = !c->Campo(QStringLiteral("VINCULADO")).isNull();
            // Without a link row the indigenous columns are all null, so the item keeps its
            // initial values.
            if (marcado) {
                linguaEnsino->SetCodigoLinguaIndigena1(c->Campo(QStringLiteral("INDIGENA1")).toInt());
                linguaEnsino->SetCodigoLinguaIndigena2(c->Campo(QStringLiteral("INDIGENA2")).toInt());
                linguaEnsino->SetCodigoLinguaIndigena3(c->Campo(QStringLiteral("INDIGENA3")).toInt());
                linguaEnsino->SetNomeLinguaIndigena1(c->Campo(QStringLiteral("NOMEINDIGENA1")).toString());
                linguaEnsino->SetNomeLinguaIndigena2(c->Campo(QStringLiteral("NOMEINDIGENA2")).toString());
                linguaEnsino->SetNomeLinguaIndigena3(c->Campo(QStringLiteral("NOMEINDIGENA3")).toString());
            }
            // The language must be complete in its own fields before the move, since afterwards
            // only the base-class pointer is at hand.
            item = escola.LinguasEnsino()->Adiciona(std::move(linguaEnsino));
        } else {
            item = ListaSimples(escola, f.Familia)->Adiciona(std::make_unique<TItemVinculoEscola>());
        }
        item->SetCodigo(c->Campo(QStringLiteral("CODIGO")).toInt());
        item->SetNome(c->Campo(QStringLiteral("NOME")).toString());
        // The join condition makes L.CODIGOESCOLA equal to the school in every matched row, so
        // null can only mean that no link was found.
        item->SetMarcado(!c->Campo(QStringLiteral("VINCULADO")).isNull());
        if (equipamento) {
            // The column holds text: SIM in upper or lower case counts as yes, and anything else,
            // null included, as no.
            item->SetPossuiQuantidade(
                c->Campo(QStringLiteral("POSSUIQUANTIDADE")).toString().compare(QLatin1String("SIM"),
                                                                                 Qt::CaseInsensitive) == 0);
            // A null quantity, as in an unlinked item, becomes 0.
            item->SetQuantidade(c->Campo(QStringLiteral("QUANTIDADE")).toInt());
        }
        if (f.CopiaSelecionado)
            item->SetSelecionado(item->Marcado());
    }
}

void TLGEscolas::RecuperarAbastecimentos(TEscola& escola)
{
    // One statement covers all the supply groups, because their codes share a single link table
    // and column; the group is only told apart when the items are built.
    QSet<int> vinculados;
    for (auto c = Consultar(QStringLiteral("SELECT CODIGOABASTECIMENTO FROM TABESCOLAABASTECIMENTO "
                                           "WHERE CODIGOESCOLA = :ESCOLA"),
                            {{QStringLiteral("ESCOLA"), escola.CodigoEscola()}});
         !c->Eof(); c->Proximo())
        vinculados.insert(c->Valor(0).toInt());

    // The order of this list is the order in which the items reach the school's list.
    const QStringList grupos{EnAbastecimentoEscola::GrupoAgua(), EnAbastecimentoEscola::GrupoEnergia(),
                             EnAbastecimentoEscola::GrupoEsgoto(), EnAbastecimentoEscola::GrupoDestinacaoLixo(),
                             EnAbastecimentoEscola::GrupoTratamentoLixo()};
    for (const QString& grupo : grupos)
        for (const QString& texto : EnAbastecimentoEscola::Lista(grupo)) {
            // The group goes into the conversion along with the text, since the text alone does
            // not say which supply it belongs to.
            const int codigo =
                EnAbastecimentoEscola::ToCodigo(EnAbastecimentoEscola::StrToAbastecimentoEscola(texto, grupo));
            // A text that converts to no positive code cannot be linked, so it is not offered.
            if (codigo <= 0)
                continue;
            auto item = std::make_unique<TAbastecimentoEscola>();
            item->SetCodigo(codigo);
            item->SetNome(texto);
            item->SetTipo(grupo);
            item->SetMarcado(vinculados.contains(codigo));
            escola.Abastecimentos()->Adiciona(std::move(item));
        }
}

void TLGEscolas::RecuperarEscolasCompartilhadas(TEscola& escola)
{
    // Unlike the other families, only existing rows are read: there is no catalogue of unlinked
    // entries to show beside them. The order column matters beyond sorting, as an entry is later
    // deleted by it.
    for (auto c = Consultar(QStringLiteral("SELECT CODIGOESCOLACOMPARTILHADA, ORDEMESCOLACOMPARTILHADA "
                                           "FROM TABESCOLACOMPARTILHADA WHERE CODIGOESCOLA = :ESCOLA "
                                           "ORDER BY ORDEMESCOLACOMPARTILHADA"),
                            {{QStringLiteral("ESCOLA"), escola.CodigoEscola()}});
         !c->Eof(); c->Proximo()) {
        auto entrada = std::make_unique<TEscolaCompartilhada>();
        entrada->SetCodigoEscolaCompartilhada(c->Valor(0).toInt());
        entrada->SetOrdemEscolaCompartilhada(c->Valor(1).toInt());
        escola.EscolasCompartilhadas()->Adiciona(std::move(entrada));
    }
}

void TLGEscolas::RecuperarEtapas(TEscola& escola)
{
    // A stage reaches its modalities through its teaching level, so it appears once for each of
    // them. If the level belongs to modalities 1 and 3, the stage gives two rows, and a link saved
    // for 3 marks only the second. A stage without a modality still gives one row, unmarked,
    // because a null modality matches no link.
    const QString sql = QStringLiteral(
        "SELECT TABETAPASCENSO.CODIGOETAPACENSO, TABETAPASCENSO.CODIGOETAPA, TABETAPASCENSO.NOME AS NOMEETAPA, "
        "TABENSINO.CODIGOENSINO, TABENSINO.NOME AS NOMEENSINO, TABMODALIDADE.CODIGOMODALIDADE, "
        "TABMODALIDADE.NOME AS NOMEMODALIDADE, L.CODIGOESCOLA AS VINCULADO "
        "FROM TABETAPASCENSO "
        "LEFT JOIN TABENSINO ON (TABETAPASCENSO.CODIGOENSINO = TABENSINO.CODIGOENSINO) "
        "LEFT JOIN TABMODALIDADEENSINO ON (TABMODALIDADEENSINO.CODIGOENSINO = TABENSINO.CODIGOENSINO) "
        "LEFT JOIN TABMODALIDADE ON (TABMODALIDADEENSINO.CODIGOMODALIDADE = TABMODALIDADE.CODIGOMODALIDADE) "
        "LEFT JOIN TABESCOLAMODALIDADEETAPA L ON (L.CODIGOESCOLA = :ESCOLA "
        "AND L.CODIGOMODALIDADE = TABMODALIDADE.CODIGOMODALIDADE "
        "AND L.CODIGOETAPACENSO = TABETAPASCENSO.CODIGOETAPACENSO) "
        "ORDER BY TABMODALIDADE.CODIGOMODALIDADE, TABETAPASCENSO.CODIGOETAPACENSO");
    for (auto c = Consultar(sql, {{QStringLiteral("ESCOLA"), escola.CodigoEscola()}}); !c->Eof(); c->Proximo()) {
        auto etapa = std::make_unique<TEtapaEscola>();
        etapa->SetCodigoEtapaCenso(c->Campo(QStringLiteral("CODIGOETAPACENSO")).toInt());
        etapa->SetCodigoEtapa(c->Campo(QStringLiteral("CODIGOETAPA")).toInt());
        etapa->SetNomeEtapa(c->Campo(QStringLiteral("NOMEETAPA")).toString());
        etapa->SetCodigoEnsino(c->Campo(QStringLiteral("CODIGOENSINO")).toInt());
        etapa->SetNomeEnsino(c->Campo(QStringLiteral("NOMEENSINO")).toString());
        etapa->SetCodigoModalidade(c->Campo(QStringLiteral("CODIGOMODALIDADE")).toInt());
        etapa->SetNomeModalidade(c->Campo(QStringLiteral("NOMEMODALIDADE")).toString());
        // The name is also set in the base item, where DescricaoItem looks for it when an error
        // message needs one.
        etapa->SetNome(etapa->NomeEtapa());
        etapa->SetMarcado(!c->Campo(QStringLiteral("VINCULADO")).isNull());
        // Stages copy the mark without asking CopiaSelecionado, unlike the enumeration and
        // catalogue readers.
        etapa->SetSelecionado(etapa->Marcado());
        escola.Etapas()->Adiciona(std::move(etapa));
    }
}

// ----- saving -----

bool TLGEscolas::PersistirLista(EnFamilia familia, const TEscola& escola)
{
    const TFamilia& f = Familia(familia);
    if (!PossuiPendencias(familia, escola))
        return true;  // nothing to write: no unit of work either
    try {
        // The unit of work surrounds the whole list. Any failure below leaves by exception before
        // Confirmar, so items already written are undone with it and the list is saved whole or
        // not at all.
        TTransacaoLogica transacao(QString::fromUtf8(f.TransacaoLista));
        const int codigoEscola = escola.CodigoEscola();
        const EnAcoes exclusao{EnAcao::Exclusao};
        // Shared schools have their own entry type and go through methods that return false and
        // leave the reason in m_ultimoErro. That result is raised again as an exception, so it too
        // ends the unit of work.
        if (familia == EscolasCompartilhadas) {
            const TListaEscolasCompartilhadas* lista = escola.EscolasCompartilhadas();
            for (int i = 0; lista && i < lista->Quantidade(); ++i) {
                const TEscolaCompartilhada* e = lista->Item(i);
                if (SalvaItem(f, e->Acao()) &&
                    !PersistirEscolaCompartilhada(codigoEscola, e->CodigoEscolaCompartilhada(),
                                                  e->OrdemEscolaCompartilhada()))
                    throw Excecao(m_ultimoErro);
                // An entry is removed by its position in the shared building, not by the other
                // school's code.
                if (e->Acao() == exclusao && !ExcluirEscolaCompartilhada(codigoEscola, e->OrdemEscolaCompartilhada()))
                    throw Excecao(m_ultimoErro);
            }
        } else {
            for (const TItemVinculoEscola* item : ItensDaFamilia(escola, familia)) {
                if (SalvaItem(f, item->Acao())) {
                    // The inner catch exists only to put the item's name in the message; the new
                    // exception goes on to the outer handler.
                    try {
                        SalvarItem(familia, codigoEscola, *item);
                    } catch (const std::exception& erro) {
                        throw Excecao(QStringLiteral("Não foi possível vincular \"%1\" à escola: %2")
                                          .arg(DescricaoItem(*item), QString::fromUtf8(erro.what())));
                    }
                } else if (item->Acao() == exclusao) {
                    // Passing false keeps the notice off the screen; its text comes back in
                    // m_ultimoErro and becomes part of the exception.
                    bool apagou = ExcluirComAviso(f, false, [&] { ApagarItem(familia, codigoEscola, *item); });
                    if (!apagou)
                        throw Excecao(QStringLiteral("Não foi possível desvincular \"%1\" da escola: %2")
                                          .arg(DescricaoItem(*item), m_ultimoErro));
                }
            }
        }
        // Reached only when every pending item was written.
        transacao.Confirmar();
        return true;
    } catch (const std::exception& erro) {
        // Wraps the inner message, so the user reads which list failed, then which item, then the
        // cause. It replaces whatever the inner steps had left in m_ultimoErro.
        m_ultimoErro = QStringLiteral("A lista de %1 da escola não foi gravada. %2")
                           .arg(QString::fromUtf8(f.Descricao), QString::fromUtf8(erro.what()));
        return false;
    }
}

// The family's number is the index of its slot, so m_procedimentosItens needs a place for each
// family that is saved through here.
TProcedimento& TLGEscolas::ProcedimentoItem(EnFamilia familia)
{
    return Procedimento(m_procedimentosItens[static_cast<size_t>(familia)], Nome(Familia(familia).Procedimento));
}

// Tells whether PersistirLista would write anything. It uses the same SalvaItem rule as the saving
// loop, and the two must stay in step: an action known only to the loop would never be reached,
// since the list would count as unchanged.
bool TLGEscolas::PossuiPendencias(EnFamilia familia, const TEscola& escola)
{
    const TFamilia& f = Familia(familia);
    const EnAcoes exclusao{EnAcao::Exclusao};
    const auto pendente = [&](const EnAcoes& acao) { return SalvaItem(f, acao) || acao == exclusao; };
    if (familia == EscolasCompartilhadas) {
        const TListaEscolasCompartilhadas* lista = escola.EscolasCompartilhadas();
        for (int i = 0; lista && i < lista->Quantidade(); ++i)
            if (pendente(lista->Item(i)->Acao()))
                return true;
        return false;
    }
    for (const TItemVinculoEscola* item : ItensDaFamilia(escola, familia))
        if (pendente(item->Acao()))
            return true;
    return false;
}

// Raises on failure; PersistirLista and PersistirItem turn the exception into a message and a
// false result.
void TLGEscolas::SalvarItem(EnFamilia familia, int codigoEscola, const TItemVinculoEscola& item)
{
    const TFamilia& f = Familia(familia);
    // One procedure call is undone whole by the database when it fails:
    // inside an open unit of work it needs no savepoint of its own (a
    // census import links thousands of items).
    TTransacaoLogica transacao(QString::fromUtf8(f.TransacaoItem), TTransacaoLogica::EnEscopo::SoSemUnidade);
    // The procedure object belongs to the family, not to the item, so each call sets all of the
    // family's parameters; one left out could keep the previous item's value.
    TProcedimento* procedimento = &ProcedimentoItem(familia);
    procedimento->SetParametro(QStringLiteral("INCODIGOESCOLA"), codigoEscola);
    // A stage is identified by modality and census stage together, not by Codigo. The cast is
    // unchecked, so for this family the item must really be a TEtapaEscola.
    if (familia == Etapas) {
        const auto& etapa = static_cast<const TEtapaEscola&>(item);
        procedimento->SetParametro(QStringLiteral("INCODIGOMODALIDADE"), etapa.CodigoModalidade());
        procedimento->SetParametro(QStringLiteral("INCODIGOETAPACENSO"), etapa.CodigoEtapaCenso());
    } else {
        procedimento->SetParametro(Nome(f.ParametroChave), item.Codigo());
    }
    if (familia == Equipamentos)
        procedimento->SetParametro(QStringLiteral("INQUANTIDADE"), item.Quantidade());
    if (familia == LinguasEnsino) {
        // The cast is checked here because PersistirItem with a bare code passes a plain item.
        // Such an item sends NULL for all three languages, as does a language whose code is 0.
        const auto* lingua = dynamic_cast<const TLinguaEnsinoEscola*>(&item);
        procedimento->SetParametro(QStringLiteral("INCODIGOLINGUAINDIGENA1"),
                                   CodigoOuNulo(lingua ? lingua->CodigoLinguaIndigena1() : 0));
        procedimento->SetParametro(QStringLiteral("INCODIGOLINGUAINDIGENA2"),
                                   CodigoOuNulo(lingua ? lingua->CodigoLinguaIndigena2() : 0));
        procedimento->SetParametro(QStringLiteral("INCODIGOLINGUAINDIGENA3"),
                                   CodigoOuNulo(lingua ? lingua->CodigoLinguaIndigena3() : 0));
    }
    // Counted before the call, so a statement that fails is counted too.
    ++m_comandos;
    procedimento->Executar();
    transacao.Confirmar();
}

// Removes one link row and raises on failure; ExcluirComAviso catches that. The number of rows
// deleted is not looked at here.
void TLGEscolas::ApagarItem(EnFamilia familia, int codigoEscola, const TItemVinculoEscola& item)
{
    const TFamilia& f = Familia(familia);
    TTransacaoLogica transacao(QString::fromUtf8(f.TransacaoExclusao));
    if (familia == Etapas) {
        const auto& etapa = static_cast<const TEtapaEscola&>(item);
        Executar(QStringLiteral("DELETE FROM TABESCOLAMODALIDADEETAPA WHERE CODIGOESCOLA = :ESCOLA "
                                "AND CODIGOMODALIDADE = :MODALIDADE AND CODIGOETAPACENSO = :ETAPA"),
                 {{QStringLiteral("ESCOLA"), codigoEscola},
                  {QStringLiteral("MODALIDADE"), etapa.CodigoModalidade()},
                  {QStringLiteral("ETAPA"), etapa.CodigoEtapaCenso()}});
    } else {
        // The family's key column is compared with the item's Codigo. For shared schools the
        // caller puts the position in Codigo, so their key column has to be the order column.
        Executar(QStringLiteral("DELETE FROM %1 WHERE CODIGOESCOLA = :ESCOLA AND %2 = :CODIGO")
                     .arg(Nome(f.TabelaVinculo), Nome(f.ColunaChave)),
                 {{QStringLiteral("ESCOLA"), codigoEscola}, {QStringLiteral("CODIGO"), item.Codigo()}});
    }
    transacao.Confirmar();
}

// Runs the deletion and turns exceptions into false plus a text in m_ultimoErro. Excecao is caught
// before std::exception because it carries its own message and may be a foreign key violation.
bool TLGEscolas::ExcluirComAviso(const TFamilia& familia, bool exibirAviso, const std::function<void()>& apagar)
{
    try {
        apagar();
        return true;
    } catch (const Excecao& erro) {
        const QString aviso = TextoAviso(familia);
        // The family's notice replaces the database message only if the row is still in use
        // elsewhere and the family has a notice; every other error keeps its own text.
        const bool recusa = TBancoDados::EhViolacaoChaveEstrangeira(erro) && !aviso.isEmpty();
        m_ultimoErro = recusa ? aviso : erro.Mensagem();
        if (recusa && exibirAviso)
            TMensagem::Aviso(aviso);
    } catch (const std::exception& erro) {
        m_ultimoErro = QString::fromUtf8(erro.what());
    }
    return false;
}

bool TLGEscolas::PersistirItem(EnFamilia familia, int codigoEscola, const TItemVinculoEscola& item)
{
    try {
        SalvarItem(familia, codigoEscola, item);
        return true;
    } catch (const std::exception& erro) {
        m_ultimoErro = QString::fromUtf8(erro.what());
        return false;
    }
}

// Builds a plain item, enough for families identified by one code. Stages need
// PersistirEtapaEscola, because SalvarItem casts their item to TEtapaEscola.
bool TLGEscolas::PersistirItem(EnFamilia familia, int codigoEscola, int codigoItem)
{
    TItemVinculoEscola item;
    item.SetCodigo(codigoItem);
    return PersistirItem(familia, codigoEscola, item);
}

// The deletion of a single item shows the notice to the user, whereas PersistirLista keeps it for
// its own message.
bool TLGEscolas::ExcluirItem(EnFamilia familia, int codigoEscola, const TItemVinculoEscola& item)
{
    return ExcluirComAviso(Familia(familia), true, [&] { ApagarItem(familia, codigoEscola, item); });
}

// As with saving by code, stages go through ExcluirEtapaEscola instead.
bool TLGEscolas::ExcluirItem(EnFamilia familia, int codigoEscola, int codigoItem)
{
    TItemVinculoEscola item;
    item.SetCodigo(codigoItem);
    return ExcluirItem(familia, codigoEscola, item);
}

// Only the two key fields are filled in, as SalvarItem reads nothing else from a stage.
bool TLGEscolas::PersistirEtapaEscola(int codigoEscola, int codigoModalidade, int codigoEtapaCenso)
{
    TEtapaEscola etapa;
    etapa.SetCodigoModalidade(codigoModalidade);
    etapa.SetCodigoEtapaCenso(codigoEtapaCenso);
    return PersistirItem(Etapas, codigoEscola, etapa);
}

bool TLGEscolas::ExcluirEtapaEscola(int codigoEscola, int codigoModalidade, int codigoEtapaCenso)
{
    TEtapaEscola etapa;
    etapa.SetCodigoModalidade(codigoModalidade);
    etapa.SetCodigoEtapaCenso(codigoEtapaCenso);
    return ExcluirItem(Etapas, codigoEscola, etapa);
}

bool TLGEscolas::PersistirEscolaCompartilhada(int codigoEscola, int codigoEscolaCompartilhada, int ordem)
{
    const TFamilia& f = Familia(EscolasCompartilhadas);
    try {
        TTransacaoLogica transacao(QString::fromUtf8(f.TransacaoItem));
        // A fresh procedure object is made for each call, so the family's slot in
        // m_procedimentosItens is not used for shared schools.
        auto procedimento = m_dados->NovoProcedimento(Nome(f.Procedimento));
        procedimento->SetParametro(QStringLiteral("INCODIGOESCOLA"), codigoEscola);
        procedimento->SetParametro(QStringLiteral("INORDEMESCOLACOMPARTILHADA"), ordem);
        procedimento->SetParametro(QStringLiteral("INCODIGOESCOLACOMPARTILHADA"), codigoEscolaCompartilhada);
        ++m_comandos;
        procedimento->Executar();
        transacao.Confirmar();
        return true;
    } catch (const std::exception& erro) {
        // The error text is filled in last, so a percent sign in it cannot be mistaken for one of
        // the earlier placeholders.
        m_ultimoErro = QStringLiteral("Não foi possível gravar a escola %1 no prédio compartilhado (%2ª): %3")
                           .arg(codigoEscolaCompartilhada)
                           .arg(ordem)
                           .arg(QString::fromUtf8(erro.what()));
        return false;
    }
}

bool TLGEscolas::ExcluirEscolaCompartilhada(int codigoEscola, int ordem)
{
    // A plain item serves as carrier: ApagarItem reads only Codigo, which here holds the position.
    TItemVinculoEscola slot;
    slot.SetCodigo(ordem);
    return ExcluirComAviso(Familia(EscolasCompartilhadas), true,
                           [&] { ApagarItem(EscolasCompartilhadas, codigoEscola, slot); });
}

// ----- the small checks of the lists -----

bool TLGEscolas::OutraEtapaInfantilSelecionada(const TListaEtapasEscola& etapas, const TEtapaEscola& etapa)
{
    const auto infantil = [](const TEtapaEscola* e) {
        return EnEnsino::CodigoToEnsino(e->CodigoEnsino()) == EnEnsino::EnsinoInfantil;
    };
    if (!infantil(&etapa))
        return false;
    // The stage is left out by address, not by code, so the caller must pass the very object held
    // in the list; a selected copy would find itself and give true.
    return etapas.Existe([&](const TEtapaEscola* e) { return e != &etapa && infantil(e) && e->Selecionado(); });
}

// Decides which operating places suit a class by its kind of location. Ordinary classes and annex
// rooms accept the same four places, while the socio-educational and prison units accept only
// their own; an unknown kind accepts none.
bool TLGEscolas::LocalAtendeTurma(const TItemVinculoEscola& local, int localDiferenciado)
{
    const int codigo = local.Codigo();
    switch (localDiferenciado) {
    case EnLocalDiferenciadoTurma::LocalNaoDiferenciado:
    case EnLocalDiferenciadoTurma::SalaAnexa:
        return codigo == EnLocalFuncionamentoEscola::PredioEscolar ||
               codigo == EnLocalFuncionamentoEscola::SalaOutraEscola ||
               codigo == EnLocalFuncionamentoEscola::Galpao || codigo == EnLocalFuncionamentoEscola::OutroLocal;
    case EnLocalDiferenciadoTurma::UnidadeSocioeducativa:
        return codigo == EnLocalFuncionamentoEscola::UnidadeSocioeducativa;
    case EnLocalDiferenciadoTurma::UnidadePrisional:
        return codigo == EnLocalFuncionamentoEscola::UnidadePrisional;
    default:
        return false;
    }
}

QString TLGEscolas::NomeLinguaIndigena(int codigo)
{
    // Zero or less stands for no language chosen, as in CodigoOuNulo, and is answered without a
    // query.
    if (codigo <= 0)
        return QString();
    return ConsultarValor(QStringLiteral("SELECT NOME FROM TABLINGUAINDIGENA WHERE CODIGOLINGUAINDIGENA = :CODIGO"),
                          {{QStringLiteral("CODIGO"), codigo}})
        .toString();
}

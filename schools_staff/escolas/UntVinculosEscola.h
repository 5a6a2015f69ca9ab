#pragma once
// The eighteen census item families of a school as one table: where their
// possible items come from (an enumeration, a catalogue table or a query of
// their own), the link table that says which ones the school has, the
// procedure that links one item, the pending-action set that saves an item,
// the names of their logical transactions and the warning shown when the
// database refuses an unlinking. Every table and column name the school
// logic puts into SQL for these families comes from here.
#include <QString>
#include <QStringList>

namespace VinculosEscola {

// In the order a school reads and saves them.
enum EnFamilia : int {
    OrgaosPublicos,
    ConselhosAutorizacao,
    MantenedorasPrivadas,
    LocaisFuncionamento,
    EscolasCompartilhadas,
    Abastecimentos,
    Dependencias,
    Acessibilidades,
    Equipamentos,
    AcessosInternet,
    EquipamentosInternet,
    RedesLocais,
    MateriaisCulturais,
    Etapas,
    FormasEnsino,
    LinguasEnsino,
    ReservasCotas,
    OrgaosColegiados,
};
constexpr int kQuantidade = 18;

enum class EnOrigem {
    Enumeracao,     // the texts of an enumeration helper, in code order
    Catalogo,       // the rows of a catalogue table (code column and NOME)
    Abastecimento,  // the five supply groups of EnAbastecimentoEscola
    Compartilhada,  // only the school's own entries, one per slot
    Etapa,          // the census stages in every modality they belong to
};

// The warning of a refused unlinking: "a %s selecionada" or "o %s selecionado".
enum class EnAviso { Nenhum, Feminino, Masculino };

struct TFamilia {
    EnFamilia Familia;
    EnOrigem Origem;
    // Enumeration: the item texts and the item code of a text.
    QStringList (*Textos)();
    int (*CodigoTexto)(const QString& texto);
    // Catalogue: its table and code column.
    const char* Catalogo;
    const char* ColunaCatalogo;
    const char* TabelaVinculo;
    const char* ColunaChave;
    // Selecionado is set from Marcado when loaded.
    bool CopiaSelecionado;
    const char* Procedimento;
    const char* ParametroChave;
    // {Inclusão} saves an item too, besides {Alteração}.
    bool SalvaInclusao;
    const char* TransacaoLista;
    const char* TransacaoItem;
    const char* TransacaoExclusao;
    EnAviso Aviso;
    const char* Termo;      // the warning's item word
    const char* Descricao;  // the family in a failure message ("órgãos públicos")
};

const TFamilia& Familia(EnFamilia familia);

// The warning of a refused unlinking of the family; empty when it has none.
QString TextoAviso(const TFamilia& familia);

}  // namespace VinculosEscola

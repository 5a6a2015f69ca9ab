/*
 * Holds one constant table that describes each census item family of a school, so that code
 * handling them can be driven by data rather than by a branch for each family. Familia looks a row
 * up by its enumerator, and TextoAviso builds the refusal warning from the gender and item word in
 * that row. The table is built on first use and is not changed afterwards. Its row order is part
 * of the contract, because the lookup goes by position and does not compare the row's own Familia
 * field.
 */
#include "UntVinculosEscola.h"

#include "EnumAcessibilidade.h"
#include "EnumAcessoInternet.h"
#include "EnumConselhoAutorizacao.h"
#include "EnumEquipamentoInternet.h"
#include "EnumFormaEnsino.h"
#include "EnumMaterialCultural.h"
#include "EnumOrgaoColegiado.h"
#include "EnumOrgaoPublico.h"
#include "EnumRedeLocal.h"
#include "EnumReservaCota.h"

#include <array>

namespace VinculosEscola {

namespace {

// An enumeration family: its texts and the census item code of each text.
#define VELKOR_ENUMERACAO(En, StrTo)                                                          \
    &En::Lista, [](const QString& texto) { return En::ToCodigo(En::StrTo(texto)); }, nullptr, nullptr
// Each of these macros expands to exactly four initialisers, for Textos, CodigoTexto, Catalogo and
// ColunaCatalogo in that order, so a row keeps its later fields aligned whichever one it uses. A
// catalogue family has no text functions, which leaves the first two null. Code that reads these
// fields has to look at Origem first.
#define VELKOR_CATALOGO(tabela, coluna) nullptr, nullptr, tabela, coluna
// For the origins Compartilhada, Abastecimento and Etapa: all four source fields are null, so
// their items must come from somewhere other than this table. The link table, procedure and
// transaction names are still filled in.
#define VELKOR_SEM_ORIGEM nullptr, nullptr, nullptr, nullptr

// The table is a function-local static, so it is initialised on the first call, once even if
// several threads arrive together, and references into it stay valid until the program ends.
const std::array<TFamilia, kQuantidade>& Tabela()
{
    // Rows must follow the order of EnFamilia: RedesLocais has the value 11 and therefore has to
    // be the twelfth row. A new family needs its enumerator, its row at the same position and a
    // larger kQuantidade. Too many rows do not compile, but too few do: the rest of the array is
    // zero-filled, giving rows with null names. The first flag of a row is CopiaSelecionado, set
    // for Dependencias, Equipamentos, Etapas and LinguasEnsino; the second is SalvaInclusao, set
    // only for EscolasCompartilhadas. Rows with EnAviso::Nenhum carry an empty Termo, since no
    // warning uses it.
    static const std::array<TFamilia, kQuantidade> tabela{{
        {OrgaosPublicos, EnOrigem::Enumeracao, VELKOR_ENUMERACAO(EnOrgaoPublico, StrToOrgaoPublico),
         "TABESCOLASORGAOSPUBLICOS", "CODIGOORGAOPUBLICO", false, "PROCPERSISTIRESCOLAORGAOPUBLICO",
         "INCODIGOORGAOPUBLICO", false, "PersistirListaOrgaosPublicos", "PersistirOrgaoPublico",
         "ExcluirOrgaoPublico", EnAviso::Feminino, "órgão público", "órgãos públicos"},
        {ConselhosAutorizacao, EnOrigem::Enumeracao,
         VELKOR_ENUMERACAO(EnConselhoAutorizacao, StrToConselhoAutorizacao), "TABESCOLASCONSELHOS",
         "CODIGOCONSELHO", false, "PROCPERSISTIRESCOLACONSELHO", "INCODIGOCONSELHO", false,
         "PersistirListaConselhosAutorizacao", "PersistirConselho", "ExcluirConselho", EnAviso::Masculino,
         "conselho de autorização", "conselhos de autorização"},
        {MantenedorasPrivadas, EnOrigem::Catalogo, VELKOR_CATALOGO("TABMANTENEDORAPRIVADA", "CODIGOMANTENEDORAPRIVADA"),
         "TABESCOLAMANTENEDORAPRIVADA", "CODIGOMANTENEDORAPRIVADA", false, "PROCPERSISTIRESCOLAMANTPRIVADA",
         "INCODIGOMANTENEDORAPRIVADA", false, "PersistirListaMantenedorasPrivadas", "PersistirMantenedoraEscola",
         "ExcluirMantenedoraEscola", EnAviso::Feminino, "mantenedora privada", "mantenedoras privadas"},
        {LocaisFuncionamento, EnOrigem::Catalogo, VELKOR_CATALOGO("TABLOCAL", "CODIGOLOCAL"), "TABESCOLALOCAL",
         "CODIGOLOCAL", false, "PROCPERSISTIRESCOLALOCAL", "INCODIGOLOCAL", false,
         "PersistirListaLocaisFuncionamento", "PersistirLocalEscola", "ExcluirLocalEscola", EnAviso::Masculino,
         "local de funcionamento", "locais de funcionamento"},
        {EscolasCompartilhadas, EnOrigem::Compartilhada, VELKOR_SEM_ORIGEM, "TABESCOLACOMPARTILHADA",
         "ORDEMESCOLACOMPARTILHADA", false, "PROCPERSISTIRESCOLACOMPART", "INORDEMESCOLACOMPARTILHADA", true,
         "PersistirListaEscolasCompartilhadas", "PersistirEscolaCompartilhada", "ExcluirEscolaCompartihada",
         EnAviso::Feminino, "escola compartilhada", "escolas que compartilham o prédio"},
        {Abastecimentos, EnOrigem::Abastecimento, VELKOR_SEM_ORIGEM, "TABESCOLAABASTECIMENTO",
         "CODIGOABASTECIMENTO", false, "PROCPERSISTIRESCOLAABASTEC", "INCODIGOABASTECIMENTO", false,
         "PersistirListaAbastecimentos", "PersistirAbastecimentoEscola", "ExcluirAbastecimentoEscola",
         EnAviso::Masculino, "abastecimento", "abastecimentos"},
        {Dependencias, EnOrigem::Catalogo, VELKOR_CATALOGO("TABDEPENDENCIAFISICA", "CODIGODEPENDENCIAFISICA"),
         "TABESCOLADEPENDENCIAFISICA", "CODIGODEPENDENCIAFISICA", true, "PROCPERSISTIRESCOLADEPENDENCIA",
         "INCODIGODEPENDENCIAFISICA", false, "PersistirListaDependencias", "PersistirDependenciaEscola",
         "ExcluirDependenciaEscola", EnAviso::Nenhum, "", "dependências físicas"},
        {Acessibilidades, EnOrigem::Enumeracao, VELKOR_ENUMERACAO(EnAcessibilidade, StrToAcessibilidade),
         "TABESCOLASACESSIBILIDADES", "CODIGOACESSIBILIDADE", false, "PROCPERSISTIRESCOLAACESSIBILID",
         "INCODIGOACESSIBILIDADE", false, "PersistirListaAcessibilidades", "PersistirAcessibilidadeEscola",
         "ExcluirAcessibilidadeEscola", EnAviso::Masculino, "recurso de acessibilidade",
         "recursos de acessibilidade"},
        {Equipamentos, EnOrigem::Catalogo, VELKOR_CATALOGO("TABEQUIPAMENTO", "CODIGOEQUIPAMENTO"),
         "TABESCOLAEQUIPAMENTO", "CODIGOEQUIPAMENTO", true, "PROCPERSISTIRESCOLAEQUIPAMENTO",
         "INCODIGOEQUIPAMENTO", false, "PersistirListaEquipamentos", "PersistirEquipamentoEscola",
         "ExcluirEquipamentoEscola", EnAviso::Nenhum, "", "equipamentos"},
        {AcessosInternet, EnOrigem::Enumeracao, VELKOR_ENUMERACAO(EnAcessoInternet, StrToAcessoInternet),
         "TABESCOLASACESSOSINTERNET", "CODIGOACESSOINTERNET", false, "PROCPERSISTIRESCOLAACESSOINT",
         "INCODIGOACESSOINTERNET", false, "PersistirListaAcessosInternet", "PersistirAcessoInternet",
         "ExcluirAcessoInternet", EnAviso::Masculino, "acesso à internet", "acessos à internet"},
        {EquipamentosInternet, EnOrigem::Enumeracao,
         VELKOR_ENUMERACAO(EnEquipamentoInternet, StrToEquipamentoInternet), "TABESCOLASEQUIPAMENTOSINTERNET",
         "CODIGOEQUIPAMENTOINTERNET", false, "PROCPERSISTIRESCOLAEQUIPINT", "INCODIGOEQUIPAMENTOINTERNET", false,
         "PersistirListaEquipamentosInternet", "PersistirEquipamentoInternet", "ExcluirEquipamentoInternet",
         EnAviso::Masculino, "equipamento de acesso à internet", "equipamentos de acesso à internet"},
        {RedesLocais, EnOrigem::Enumeracao, VELKOR_ENUMERACAO(EnRedeLocal, StrToRedeLocal),
         "TABESCOLASREDESLOCAIS", "CODIGOREDELOCAL", false, "PROCPERSISTIRESCOLAREDELOCAL", "INCODIGOREDELOCAL",
         false, "PersistirListaRedesLocais", "PersistirRedeLocal", "ExcluirRedeLocal", EnAviso::Feminino,
         "rede local", "redes locais"},
        {MateriaisCulturais, EnOrigem::Enumeracao, VELKOR_ENUMERACAO(EnMaterialCultural, StrToMaterialCultural),
         "TABESCOLASMATERIAISCULTURAIS", "CODIGOMATERIALCULTURAL", false, "PROCPERSISTIRESCOLAMATCULTURAL",
         "INCODIGOMATERIALCULTURAL", false, "PersistirListaMateriaisCulturais", "PersistirMaterialCulturalEscola",
         "ExcluirMaterialDidaticoCultural", EnAviso::Masculino, "material sociocultural",
         "materiais socioculturais"},
        {Etapas, EnOrigem::Etapa, VELKOR_SEM_ORIGEM, "TABESCOLAMODALIDADEETAPA", "CODIGOETAPACENSO", true,
         "PROCPERSISTIRESCOLAMODETAPA", "INCODIGOETAPACENSO", false, "PersistirListaEtapas",
         "PersistirEtapaEscola", "ExcluirEtapaEscola", EnAviso::Nenhum, "", "etapas de ensino"},
        {FormasEnsino, EnOrigem::Enumeracao, VELKOR_ENUMERACAO(EnFormaEnsino, StrToFormaEnsino),
         "TABESCOLASFORMASENSINO", "CODIGOFORMAENSINO", false, "PROCPERSISTIRESCOLAFORMAENSINO",
         "INCODIGOFORMAENSINO", false, "PersistirListaFormasEnsino", "PersistirFormaEnsino", "ExcluirFormaEnsino",
         EnAviso::Feminino, "forma de ensino", "formas de ensino"},
        {LinguasEnsino, EnOrigem::Catalogo, VELKOR_CATALOGO("TABLINGUAENSINO", "CODIGOLINGUAENSINO"),
         "TABESCOLALINGUAENSINO", "CODIGOLINGUAENSINO", true, "PROCPERSISTIRESCOLALINGUAENSINO",
         "INCODIGOLINGUAENSINO", false, "PersistirListaLinguasEnsino", "PersistirLinguaEnsinoEscola",
         "ExcluirLinguaEnsinoEscola", EnAviso::Feminino, "língua de ensino", "línguas de ensino"},
        {ReservasCotas, EnOrigem::Enumeracao, VELKOR_ENUMERACAO(EnReservaCota, StrToReservaCota),
         "TABESCOLASRESERVASCOTAS", "CODIGORESERVACOTA", false, "PROCPERSISTIRESCOLARESERVACOTA",
         "INCODIGORESERVACOTA", false, "PersistirListaReservasCotas", "PersistirReservaCota", "ExcluirReservaCota",
         EnAviso::Feminino, "reserva de vaga por cotas", "reservas de vagas por cotas"},
        {OrgaosColegiados, EnOrigem::Enumeracao, VELKOR_ENUMERACAO(EnOrgaoColegiado, StrToOrgaoColegiado),
         "TABESCOLASORGAOSCOLEGIADOS", "CODIGOORGAOCOLEGIADO", false, "PROCPERSISTIRESCOLAORGAOCOLEG",
         "INCODIGOORGAOCOLEGIADO", false, "PersistirListaOrgaosColegiados", "PersistirOrgaoColegiado",
         "ExcluirOrgaoColegiado", EnAviso::Masculino, "órgão colegiado", "órgãos colegiados"},
    }};
    return tabela;
}

#undef VELKOR_ENUMERACAO
#undef VELKOR_CATALOGO
#undef VELKOR_SEM_ORIGEM

}  // namespace

// Returns a reference into the static table, so the caller neither copies nor frees anything and
// may keep it.
const TFamilia& Familia(EnFamilia familia)
{
    // The enumerator is the index. at() checks the range, so a value outside 0 to 17 throws
    // std::out_of_range instead of reading past the table; a negative one becomes a huge size_t
    // and fails the same check.
    return Tabela().at(size_t(familia));
}

// Portuguese needs the article, the participle and the closing pronoun to agree with the item
// word, so there is one whole sentence for each gender. For RedesLocais, which is Feminino with
// the term "rede local", the text begins "Não foi possível excluir a rede local selecionada".
QString TextoAviso(const TFamilia& familia)
{
    // The table stores plain char strings with accented letters, as in "língua de ensino", so they
    // are decoded explicitly as UTF-8.
    const QString termo = QString::fromUtf8(familia.Termo);
    // There is no default label, which lets a compiler with switch warnings point out an
    // enumerator added to EnAviso but not handled here.
    switch (familia.Aviso) {
    case EnAviso::Feminino:
        return QStringLiteral("Não foi possível excluir a %1 selecionada pois existem lançamentos vinculados à mesma.")
            .arg(termo);
    case EnAviso::Masculino:
        return QStringLiteral("Não foi possível excluir o %1 selecionado pois existem lançamentos vinculados ao mesmo.")
            .arg(termo);
    // Families without a warning leave the switch and get the empty string below, which a caller
    // can test for before showing a message.
    case EnAviso::Nenhum:
        break;
    }
    return QString();
}

}  // namespace VinculosEscola

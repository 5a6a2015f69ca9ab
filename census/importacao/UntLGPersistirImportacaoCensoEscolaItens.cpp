// TLGPersistirImportacaoCensoEscola: the census items of the school's twenty
// sub-tables, one table row each. Items are numbered by their census code,
// which is the item code of the school's link table. "The school has item n"
// always means the lists as loaded with the school: what this run links is
// not added to them.
#include "UntLGPersistirImportacaoCensoEscola.h"

#include "ClsCritica.h"
#include "ClsEscola.h"
#include "ClsRegistro.h"
#include "ClsValida.h"
#include "UntGravacaoItensEscola.h"
#include "UntImportacaoCenso.h"
#include "UntLGControlUtils.h"

#include <cstring>
#include <functional>
#include <vector>

using namespace VinculosEscola;

namespace {

// The literals here carry accented Portuguese text, so they must be decoded as UTF-8; a Latin-1
// conversion would garble the critics' messages and field names.
QString C(const char* texto)
{
    return QString::fromUtf8(texto);
}

// Being consteval, this takes only names known at compile time. A column name put together at run
// time, such as the numbered "CODIGO LINGUA INDIGENA %1", has to be passed as a QString instead.
consteval TNomeColuna Coluna(const char* nome)
{
    return nome;
}

const char* const kNaoSalvou = "Não foi possível salvar no banco de dados.";

// How a sub-table takes its items.
enum class EnPadrao {
    AoMenosUm,       // add every item; none at all is a critic
    Exclusivo,       // as above, with an exclusive "none" item
    Compartilhadas,  // the six shared-building slots
    Quantidades,     // equipment with its quantity
    Linguas,         // the teaching languages
};

// Pairs a column of the file with the number stored for it. The number is the item's census code,
// except in the shared-building row, where it is the slot's order, 1 to 6.
struct TItemArquivo {
    TNomeColuna Campo;
    int Numero;
};

// Rows are filled by position, so a new field belongs at the end, with a default, or the rows of
// SubTabelas() shift. The last value, when a row gives it, is NenhumEhResposta.
struct TSubTabela {
    // Besides naming the critic, this text is the key SalvarSubTabelas compares to choose the
    // row's run condition. Renaming a row in the table alone makes it fall through to the default
    // there, and it then runs for any active school.
    const char* Nome;  // the critic's field name
    bool Registro10;   // else record "00"
    EnFamilia Familia;
    EnPadrao Padrao;
    // Left empty for the teaching languages, whose two items need more than a yes/no column and
    // are written out in Linguas().
    std::vector<TItemArquivo> Itens;
    TItemArquivo Nenhum;         // the exclusive item (Exclusivo only)
    const char* TipoOutros;      // the supply group counted as "other items"; null: any item
    std::vector<TItemArquivo> Previos;  // added unconditionally before the others, and counted
    // Two texts joined by a bar: the name of the exclusive item and the place it belongs to.
    // Exclusivo() splits them to fill %1 and %2 of kLocalizado. It is null for rows that do not
    // follow that pattern.
    const char* Conflito;
    // The critic's text for a list that ends without any item. It may be null only where the
    // pattern never calls NaoLocalizado(), as with the teaching languages.
    const char* NaoLocalizado;
    // The layout has no "none" column for the list, and the export writes
    // a school without any item with no critic: no item is an answer.
    bool NenhumEhResposta = false;
};

// With "OUTROS|nos locais de funcionamento da escola" the message opens as "Foi informado o item
// 'OUTROS' nos locais de funcionamento da escola, porém já existiam outros itens".
const QString kLocalizado = C("Foi informado o item '%1' %2, porém já existiam outros itens informados no sistema. "
                              "Não foi possível salvar o item do arquivo.");

// The table is built once, on the first call, and lives until the program ends, so a step may hold
// a reference to its row. The order of the rows is the order in which the sub-tables run and their
// critics are queued.
const std::vector<TSubTabela>& SubTabelas()
{
    // Water, energy, sewage and waste are four rows over one family, Abastecimentos, and share one
    // numbering: 1 to 5, 6 to 9, 10 to 13 and 14 to 22. A number reused between those rows would
    // make one list's item pass for another's.
    static const std::vector<TSubTabela> tabela = {
        {"Órgãos públicos", false, OrgaosPublicos, EnPadrao::AoMenosUm,
         {{"ORGAO SECRETARIA EDUCACAO", 1}, {"ORGAO SECRETARIA SEGURANCA", 2}, {"ORGAO SECRETARIA SAUDE", 3},
          {"ORGAO ADMINISTRACAO PUBLICA", 4}},
         {}, nullptr, {}, nullptr,
         "A escola está com a situação em funcionamento, porém nenhum órgão público foi localizado."},
        {"Mantenedoras privadas", false, MantenedorasPrivadas, EnPadrao::AoMenosUm,
         {{"MANTENEDORA EMPRESA", 1}, {"MANTENEDORA SINDICATO", 2}, {"MANTENEDORA ONG", 3},
          {"MANTENEDORA SEM FINS LUCRATIVOS", 4}, {"MANTENEDORA SISTEMA S", 5}, {"MANTENEDORA SOCIEDADE CIVIL", 6}},
         {}, nullptr, {}, nullptr,
         "Foi informada dependência administrativa privada, porém nenhuma mantenedora privada foi localizada."},
        {"Conselhos da autorização", false, ConselhosAutorizacao, EnPadrao::AoMenosUm,
         {{"AUTORIZACAO FEDERAL", 1}, {"AUTORIZACAO ESTADUAL", 2}, {"AUTORIZACAO MUNICIPAL", 3}},
         {}, nullptr, {}, nullptr,
         "A escola está com a situação em funcionamento, porém nenhum conselho da autorização foi localizado."},
        {"Locais de funcionamento", true, LocaisFuncionamento, EnPadrao::Exclusivo,
         {{"LOCAL PREDIO", 1}, {"LOCAL OUTRA ESCOLA", 2}, {"LOCAL GALPAO", 3}, {"LOCAL ATENDIMENTO SOCIO", 4},
          {"LOCAL PRISIONAL", 5}},
         {"LOCAL OUTROS", 6}, nullptr, {}, "OUTROS|nos locais de funcionamento da escola",
         "A escola está com a situação em funcionamento, porém os locais de funcionamento não foram localizados."},
        {"Escolas compartilhadas", true, EscolasCompartilhadas, EnPadrao::Compartilhadas,
         {{"CODIGO ESCOLA COMPARTILHA 1", 1}, {"CODIGO ESCOLA COMPARTILHA 2", 2}, {"CODIGO ESCOLA COMPARTILHA 3", 3},
          {"CODIGO ESCOLA COMPARTILHA 4", 4}, {"CODIGO ESCOLA COMPARTILHA 5", 5}, {"CODIGO ESCOLA COMPARTILHA 6", 6}},
         {}, nullptr, {}, nullptr,
         "Foi informado que a escola compartilha o prédio, porém nenhuma escola compartilhada foi localizada."},
        {"Abastecimentos de água", true, Abastecimentos, EnPadrao::Exclusivo,
         {{"AGUA REDE", 1}, {"AGUA POCO", 2}, {"AGUA CACIMBA", 3}, {"AGUA FONTE", 4}},
         {"AGUA NAO HA", 5}, "AGUA", {}, "NÃO HÁ ABASTECIMENTO DE ÁGUA|nos abastecimentos de água da escola",
         "A escola está com a situação em funcionamento, porém os abastecimentos de água não foram localizados."},
        {"Fontes de energia elétrica", true, Abastecimentos, EnPadrao::Exclusivo,
         {{"ENERGIA REDE", 6}, {"ENERGIA GERADOR FOSSIL", 7}, {"ENERGIA RENOVAVEIS", 8}},
         {"ENERGIA NAO HA", 9}, "ENERGIA", {}, "NÃO HÁ ENERGIA ELÉTRICA|nas fontes de energia elétrica da escola",
         "A escola está com a situação em funcionamento, porém as fontes de energia elétrica não foram "
         "localizadas."},
        {"Esgotamento sanitário", true, Abastecimentos, EnPadrao::Exclusivo,
         {{"ESGOTO REDE", 10}, {"ESGOTO FOSSA SEPTICA", 11}, {"ESGOTO FOSSA COMUM", 12}},
         {"ESGOTO NAO HA", 13}, "ESGOTO", {},
         "NÃO HÁ ESGOTAMENTO SANITÁRIO|nos tratamentos de esgotamento sanitário da escola",
         "A escola está com a situação em funcionamento, porém os tratamentos de esgotamento sanitário não foram "
         "localizados."},
        {"Tratamento do lixo/resíduos", true, Abastecimentos, EnPadrao::Exclusivo,
         {{"LIXO SEPARACAO", 19}, {"LIXO REUTILIZACAO", 20}, {"LIXO RECICLAGEM", 21}},
         {"LIXO NAO FAZ", 22}, "TRATAMENTO LIXO",
         {{"LIXO COLETA", 14}, {"LIXO QUEIMA", 15}, {"LIXO ENTERRA", 16}, {"LIXO PODER PUBLICO", 17},
          {"LIXO OUTRA AREA", 18}},
         "NÃO FAZ TRATAMENTO|nos tratamentos do lixo/resíduos que a escola realiza",
         "A escola está com a situação em funcionamento, porém os tratamentos do lixo/resíduos não foram "
         "localizados."},
        {"Dependências físicas", true, Dependencias, EnPadrao::Exclusivo,
         {{"DEPENDENCIAS ALMOXARIFADO", 1},          {"DEPENDENCIAS AREA VERDE", 2},
          {"DEPENDENCIAS AUDITORIO", 3},             {"DEPENDENCIAS BANHEIRO", 4},
          {"DEPENDENCIAS BANHEIRO DEFICIENCIA", 5},  {"DEPENDENCIAS BANHEIRO INFANTIL", 6},
          {"DEPENDENCIAS BANHEIRO FUNCIONARIOS", 7}, {"DEPENDENCIAS BANHEIRO CHUVEIRO", 8},
          {"DEPENDENCIAS BIBLIOTECA", 9},            {"DEPENDENCIAS COZINHA", 10},
          {"DEPENDENCIAS DESPENSA", 11},             {"DEPENDENCIAS DORMITORIO ALUNO", 12},
          {"DEPENDENCIAS DORMITORIO PROFESSOR", 13}, {"DEPENDENCIAS CIENCIAS", 14},
          {"DEPENDENCIAS INFORMATICA", 15},          {"DEPENDENCIAS PARQUE", 16},
          {"DEPENDENCIAS PATIO COBERTO", 17},        {"DEPENDENCIAS PATIO DESCOBERTO", 18},
          {"DEPENDENCIAS PISCINA", 19},              {"DEPENDENCIAS QUADRA COBERTA", 20},
          {"DEPENDENCIAS QUADRA DESCOBERTA", 21},    {"DEPENDENCIAS REFEITORIO", 22},
          {"DEPENDENCIAS REPOUSO ALUNO", 23},        {"DEPENDENCIAS ATELIE ARTES", 24},
          {"DEPENDENCIAS MUSICA", 25},               {"DEPENDENCIAS ESTUDIO DANCA", 26},
          {"DEPENDENCIAS MULTIUSO", 27},             {"DEPENDENCIAS TERREIRAO", 28},
          {"DEPENDENCIAS VIVEIRO", 29},              {"DEPENDENCIAS DIRETORIA", 30},
          {"DEPENDENCIAS LEITURA", 31},              {"DEPENDENCIAS PROFESSORES", 32},
          {"DEPENDENCIAS RECURSOS AEE", 33},         {"DEPENDENCIAS SECRETARIA", 34}},
         {"DEPENDENCIAS NENHUMA", 35}, nullptr, {}, "NENHUMA DAS DEPENDÊNCIAS RELACIONADAS|nas dependências físicas da escola",
         "A escola está em funcionamento, porém as dependências físicas não foram localizadas."},
        {"Acessibilidades", true, Acessibilidades, EnPadrao::Exclusivo,
         {{"ACESSIBILIDADE CORRIMAO", 1}, {"ACESSIBILIDADE ELEVADOR", 2}, {"ACESSIBILIDADE PISOS TATEIS", 3},
          {"ACESSIBILIDADE PORTAS VAO LIVRE", 4}, {"ACESSIBILIDADE RAMPAS", 5},
          {"ACESSIBILIDADE SINALIZACAO SONORA", 6}, {"ACESSIBILIDADE SINALIZACAO TATIL", 7},
          {"ACESSIBILIDADE SINALIZACAO VISUAL", 8}},
         {"ACESSIBILIDADE NENHUM", 9}, nullptr, {},
         "NENHUM DOS RECURSOS DE ACESSIBILIDADE LISTADOS|nas acessibilidades da escola",
         "A escola está em funcionamento, porém as acessibilidades não foram localizadas."},
        {"Equipamentos", true, Equipamentos, EnPadrao::Quantidades,
         {{"EQUIPAMENTOS PARABOLICA", 1}, {"EQUIPAMENTOS COMPUTADORES", 2}, {"EQUIPAMENTOS COPIADORA", 3},
          {"EQUIPAMENTOS IMPRESSORA", 4}, {"EQUIPAMENTOS MULTIFUNCIONAL", 5}, {"EQUIPAMENTOS SCANNER", 6},
          {"EQUIPAMENTOS DVD", 7}, {"EQUIPAMENTOS SOM", 8}, {"EQUIPAMENTOS TELEVISAO", 9},
          {"EQUIPAMENTOS LOUSA DIGITAL", 10}, {"EQUIPAMENTOS DATA SHOW", 11}},
         {}, nullptr, {}, nullptr,
         "A escola está com a situação em funcionamento, porém os equipamentos não foram localizados.", true},
        {"Acessos à internet", true, AcessosInternet, EnPadrao::Exclusivo,
         {{"INTERNET ADMINISTRATIVO", 1}, {"INTERNET ENSINO", 2}, {"INTERNET ALUNOS", 3},
          {"INTERNET COMUNIDADE", 4}},
         {"INTERNET NAO POSSUI", 5}, nullptr, {}, "NÃO POSSUI ACESSO À INTERNET|nos acessos à internet da escola",
         "A escola está em funcionamento, porém os acessos à internet não foram localizados."},
        {"Equipamentos da internet", true, EquipamentosInternet, EnPadrao::AoMenosUm,
         {{"EQUIPAMENTOS INTERNET ESCOLA", 1}, {"EQUIPAMENTOS INTERNET PESSOAIS", 2}},
         {}, nullptr, {}, nullptr,
         "A escola está com a situação em funcionamento e  possui acesso à internet para uso dos alunos, porém "
         "nenhum equipamento da internet foi localizado."},
        {"Redes locais", true, RedesLocais, EnPadrao::Exclusivo,
         {{"REDE LOCAL CABO", 1}, {"REDE LOCAL WIRELESS", 2}},
         {"REDE LOCAL NENHUM", 3}, nullptr, {},
         "NÃO HÁ REDE LOCAL INTERLIGANDO COMPUTADORES|nas redes locais da escola",
         "A escola está em funcionamento, porém as redes locais não foram localizadas."},
        {"Formas do ensino", true, FormasEnsino, EnPadrao::AoMenosUm,
         {{"ENSINO SERIES ANUAIS", 1}, {"ENSINO PERIODOS SEMESTRAIS", 2}, {"ENSINO CICLOS FUNDAMENTAL", 3},
          {"ENSINO NAO SERIADOS", 4}, {"ENSINO MODULOS", 5}, {"ENSINO ALTERNANCIA", 6}},
         {}, nullptr, {}, nullptr,
         "A escola está com a situação em funcionamento, porém nenhuma forma do ensino foi localizada.", true},
        {"Materiais culturais", true, MateriaisCulturais, EnPadrao::AoMenosUm,
         {{"MATERIAIS MULTIMIDIA", 1}, {"MATERIAIS BRINQUEDOS INFANTIL", 2}, {"MATERIAIS CIENTIFICOS", 3},
          {"MATERIAIS EQUIPAMENTO SOM", 4}, {"MATERIAIS INSTRUMENTOS MUSICAIS", 5},
          {"MATERIAIS JOGOS EDUCATIVOS", 6}, {"MATERIAIS ATIVIDADES CULTURAIS", 7}, {"MATERIAIS RECREACAO", 8},
          {"MATERIAIS EDUCACAO INDIGENA", 9}, {"MATERIAIS EDUCACAO ETNICO RACIAL", 10},
          {"MATERIAIS EDUCACAO CAMPO", 11}},
         {}, nullptr, {}, nullptr,
         "A escola está com a situação em funcionamento, porém nenhum material cultural foi localizado.", true},
        {"Línguas de ensino", true, LinguasEnsino, EnPadrao::Linguas, {}, {}, nullptr, {}, nullptr, nullptr},
        {"Reservas de cotas", true, ReservasCotas, EnPadrao::Exclusivo,
         {{"COTAS AUTODECLARADO PPI", 1}, {"COTAS CONDICAO RENDA", 2}, {"COTAS ESCOLA PUBLICA", 3},
          {"COTAS PESSOA DEFICIENCIA", 4}, {"COTAS OUTROS GRUPOS", 5}},
         {"COTAS SEM RESERVAS", 6}, nullptr, {},
         "SEM RESERVAS DE VAGAS PARA SISTEMA DE COTAS (AMPLA CONCORRÊNCIA)|nas reservas de cotas da escola",
         "A escola está em funcionamento, porém as reservas de cotas não foram localizadas."},
        {"Órgãos colegiados", true, OrgaosColegiados, EnPadrao::Exclusivo,
         {{"COLEGIADOS ASSOCIACAO PAIS", 1}, {"COLEGIADOS ASSOCIACAO PAIS MESTRES", 2},
          {"COLEGIADOS CONSELHO TUTELAR", 3}, {"COLEGIADOS GREMIO ESTUDANTIL", 4}, {"COLEGIADOS OUTROS", 5}},
         {"COLEGIADOS NAO HA", 6}, nullptr, {},
         "NÃO HÁ ÓRGÃOS COLEGIADOS EM FUNCIONAMENTO|nos órgãos colegiados da escola",
         "A escola está em funcionamento, porém os órgãos colegiados não foram localizados."},
    };
    return tabela;
}

}  // namespace

// One sub-table's run over the school as loaded. Its links go through the
// school's batch and its critics wait for the run to stand.
class TPassoSubTabela {
public:
    // Why the sub-table failed, when it did: what the critics before the
    // failure's said.
    const QString& Motivo() const { return m_motivo; }

    // The references are kept, not copied: the persister, the batch, the critics, the school and
    // the row must outlive the step. A step serves one run of one sub-table, since its count and
    // reason start empty and are never reset.
    TPassoSubTabela(TLGPersistirImportacaoCensoEscola& persistir, TGravacaoItensEscola& gravacao,
                    TCriticasAdiadas& criticas, const TEscola& escola, const TSubTabela& sub,
                    const TRegistro* registro, const QString& escolaInep)
        : m_p(persistir), m_gravacao(gravacao), m_criticas(criticas), m_escola(escola), m_sub(sub),
          m_registro(registro), m_escolaInep(escolaInep)
    {
    }

    // True means the list ended with an answer, even if single items failed and left critics of
    // their own. False makes SalvarSubTabelas add a critic on the whole sub-table, with Motivo()
    // as the reason.
    bool Executar()
    {
        switch (m_sub.Padrao) {
        case EnPadrao::AoMenosUm: return AoMenosUm();
        case EnPadrao::Exclusivo: return Exclusivo();
        case EnPadrao::Compartilhadas: return Compartilhadas();
        case EnPadrao::Quantidades: return Quantidades();
        case EnPadrao::Linguas: return Linguas();
        }
        return false;
    }

private:
    // Asks the school as loaded, so an item linked earlier in this run still answers false.
    // Supplies and languages are read from their own lists because Lista() does not cover them.
    // The shared schools have no case in either method: Compartilhadas() looks them up by slot,
    // and calling this for them would dereference null.
    bool Possui(int numero) const
    {
        switch (m_sub.Familia) {
        case Abastecimentos: return m_escola.Abastecimentos()->MarcadoPorCodigo(numero) != nullptr;
        case LinguasEnsino: return m_escola.LinguasEnsino()->MarcadoPorCodigo(numero) != nullptr;
        default: return Lista()->MarcadoPorCodigo(numero) != nullptr;
        }
    }

    // Null for the families read elsewhere: supplies, languages and shared schools. A new family
    // needs a case here before a row using AoMenosUm or Exclusivo can name it, because Possui()
    // and Outros() use the result unchecked.
    TListaVinculosEscola* Lista() const
    {
        switch (m_sub.Familia) {
        case OrgaosPublicos: return m_escola.OrgaosPublicos();
        case ConselhosAutorizacao: return m_escola.ConselhosAutorizacao();
        case MantenedorasPrivadas: return m_escola.MantenedorasPrivadas();
        case LocaisFuncionamento: return m_escola.LocaisFuncionamento();
        case Dependencias: return m_escola.DependenciasFisicas();
        case Acessibilidades: return m_escola.Acessibilidades();
        case Equipamentos: return m_escola.Equipamentos();
        case AcessosInternet: return m_escola.AcessosInternet();
        case EquipamentosInternet: return m_escola.EquipamentosInternet();
        case RedesLocais: return m_escola.RedesLocais();
        case MateriaisCulturais: return m_escola.MateriaisCulturais();
        case FormasEnsino: return m_escola.FormasEnsino();
        case ReservasCotas: return m_escola.ReservasCotas();
        case OrgaosColegiados: return m_escola.OrgaosColegiados();
        default: return nullptr;
        }
    }

    // The items the school already had that rule out the exclusive item.
    int Outros() const
    {
        // The supply family mixes four subjects, so only the row's own group may count. Counting
        // the whole family would let a stored water item rule out the answer that the school has
        // no electricity.
        if (m_sub.TipoOutros) {
            const auto marcados = m_escola.Abastecimentos()->MarcadosPorTipo(C(m_sub.TipoOutros));
            return marcados ? marcados->Quantidade() : 0;
        }
        // Exclusivo() calls this only after finding that the exclusive item is not stored, so
        // whatever is marked here is a real item.
        return Lista()->QuantidadeMarcados();
    }

    // The critic is queued, not registered, because the whole run may be repeated. The lambda
    // copies the texts and binds the persister itself: it is called after this step is destroyed,
    // so capturing the step would leave it dangling.
    void CriticaCampo(const QString& campo, const QString& descricao)
    {
        m_criticas.Adicionar([&p = m_p, r = m_registro, campo, inep = m_escolaInep, descricao] {
            p.AdicionarCriticaCampo(r, campo, inep, descricao);
        });
    }

    void Critica(const QString& campo, const QString& descricao)
    {
        m_criticas.Adicionar([&p = m_p, r = m_registro, campo, inep = m_escolaInep, descricao] {
            p.AdicionarCritica(r, campo, inep, descricao);
        });
    }

    // Queues the critic on the item's own column and keeps the reason for the sub-table's critic.
    // With several failures the last column replaces the earlier ones in m_motivo, while the
    // queued critics still name them all.
    void NaoSalvou(TNomeColuna campo)
    {
        CriticaCampo(campo.Texto(), C(kNaoSalvou));
        m_motivo = C("O banco de dados não gravou o item da coluna %1.").arg(campo.Texto());
    }

    // An item the school already has counts without the file being read, so a "no" in the file
    // never unlinks it and a "yes" does not link it twice. For example, with AGUA POCO stored and
    // only AGUA REDE answered yes, one link is written and the count ends at 2.
    void Adicionar(const TItemArquivo& item)
    {
        if (Possui(item.Numero)) {
            ++m_contagem;
            return;
        }
        if (!TLGPersistirImportacao::Sim(m_registro, item.Campo))
            return;
        if (m_gravacao.Gravar(m_sub.Familia, item.Numero))
            ++m_contagem;
        else
            NaoSalvou(item.Campo);
    }

    // Must run after the real items were added, since the count tells whether there is one to take
    // the exclusive item's place. With AGUA NAO HA (5) stored and AGUA POCO (2) answered yes, item
    // 2 is linked, the count becomes 1 and item 5 is unlinked. A failed removal leaves a critic
    // but does not fail the sub-table.
    void RetirarExclusivo()
    {
        if (!Possui(m_sub.Nenhum.Numero) || m_contagem == 0)
            return;
        // A refusal by the database shows the family's warning through the
        // message seam and counts as a failed delete.
        if (!m_gravacao.Excluir(m_sub.Familia, m_sub.Nenhum.Numero))
            NaoSalvou(m_sub.Nenhum.Campo);
    }

    void NaoLocalizado()
    {
        Critica(C(m_sub.Nome), C(m_sub.NaoLocalizado));
        const QString linha = TLGPersistirImportacao::NumeroLinha(m_registro);
        if (m_motivo.isEmpty())
            m_motivo = C("Nenhum item desta lista foi informado no registro %1%2.")
                       .arg(m_sub.Registro10 ? QStringLiteral("10") : QStringLiteral("00"),
                            linha.isEmpty() ? QString() : C(" (linha %1)").arg(linha));
    }

    bool AoMenosUm()
    {
        for (const TItemArquivo& item : m_sub.Itens)
            Adicionar(item);
        // One item, stored or just linked, is enough. A row marked NenhumEhResposta also passes
        // with no item at all, so it raises no critic for an empty list.
        if (m_contagem > 0 || m_sub.NenhumEhResposta)
            return true;
        NaoLocalizado();
        return false;
    }

    // The exclusive column decides the path. When it is not "yes", the real items are added and a
    // stored exclusive item may be removed. When it is "yes", the columns in Itens are not read at
    // all, and the exclusive item is linked only if the school has neither it nor a real item.
    bool Exclusivo()
    {
        // These come first because they are independent of the exclusive answer: a school may have
        // its rubbish collected (LIXO COLETA) and still answer LIXO NAO FAZ for treatment.
        for (const TItemArquivo& item : m_sub.Previos)
            Adicionar(item);
        const TItemArquivo& nenhum = m_sub.Nenhum;
        if (!TLGPersistirImportacao::Sim(m_registro, nenhum.Campo)) {
            for (const TItemArquivo& item : m_sub.Itens)
                Adicionar(item);
            RetirarExclusivo();
        } else if (Possui(nenhum.Numero)) {
            ++m_contagem;
        } else if (const int outros = Outros(); outros > 0) {
            // The stored items win over the file's "none". With two water sources stored and AGUA
            // NAO HA answered yes, the count rises by 2, a critic reports the conflict on that
            // column, nothing is linked, and the sub-table still succeeds.
            m_contagem += outros;
            const QStringList conflito = C(m_sub.Conflito).split(QLatin1Char('|'));
            CriticaCampo(nenhum.Campo.Texto(), kLocalizado.arg(conflito.value(0), conflito.value(1)));
        } else {
            Adicionar(nenhum);
        }
        if (m_contagem > 0)
            return true;
        NaoLocalizado();
        // With nothing counted, the critic is queued and the list is closed with its exclusive
        // item. The sub-table then fails only if that link fails, so a successful one does not
        // bring the second, general critic.
        return m_gravacao.Gravar(m_sub.Familia, nenhum.Numero);
    }

    // Slots are matched by position, not by school: a slot already filled in the database is kept
    // and counted, whatever code the file gives for it. Empty slots in the file are skipped
    // silently.
    bool Compartilhadas()
    {
        const QString propria = QString::number(m_escola.CodigoEscolaInep());
        for (const TItemArquivo& slot : m_sub.Itens) {
            if (m_escola.EscolasCompartilhadas()->PorOrdem(slot.Numero)) {
                ++m_contagem;
                continue;
            }
            const QString codigo = TLGPersistirImportacao::Texto(m_registro, slot.Campo);
            if (codigo.isEmpty())
                continue;
            if (codigo == propria) {
                CriticaCampo(slot.Campo.Texto(), C("Código do INEP da escola é igual ao código do INEP da escola com a "
                                              "qual compartilha."));
                continue;
            }
            // The order of the tests matters. Digits and length are checked before the
            // conversions, and eight digits, at most 99999999, fit an int. The write comes last,
            // so it is tried only for a code that passed the checks.
            if (!ControlUtils::IsSomenteNumeros(codigo) || codigo.size() != 8
                || !TValida::ValidaCodigoEscola(codigo.toLongLong(), m_escola.CodigoUf())
                || !m_gravacao.Compartilhada(codigo.toInt(), slot.Numero)) {
                NaoSalvou(slot.Campo);
                continue;
            }
            ++m_contagem;
        }
        if (m_contagem > 0)
            return true;
        NaoLocalizado();
        return false;
    }

    // Unlike the yes/no lists, this one does not ask what the school already has: a positive
    // quantity is written even over a stored item. Stored equipment that the file leaves out is
    // neither counted nor changed.
    bool Quantidades()
    {
        for (const TItemArquivo& item : m_sub.Itens) {
            const qint64 quantidade = TLGPersistirImportacao::Inteiro(m_registro, item.Campo);
            if (quantidade <= 0)
                continue;
            // The file's quantity replaces the stored one.
            TItemVinculoEscola vinculo;
            vinculo.SetCodigo(item.Numero);
            vinculo.SetQuantidade(static_cast<int>(quantidade));
            if (m_gravacao.Gravar(Equipamentos, vinculo))
                ++m_contagem;
            else
                NaoSalvou(item.Campo);
        }
        // An empty reason tells a file without equipment, which is an answer, from one whose
        // quantities were all refused. If the file gives only three DVD players and that link
        // fails, the count is 0 but the reason is set, so the sub-table fails.
        if (m_contagem > 0 || (m_sub.NenhumEhResposta && m_motivo.isEmpty()))
            return true;
        NaoLocalizado();
        return false;
    }

    // The two languages are separate answers, and a school may have both. Item 1, the indigenous
    // language, carries up to three language codes; item 2, Portuguese, carries none. Either one
    // is enough for the sub-table to succeed.
    bool Linguas()
    {
        const TListaLinguasEnsinoEscola* linguas = m_escola.LinguasEnsino();
        if (TLGPersistirImportacao::Sim(m_registro, Coluna("LINGUA INDIGENA"))) {
            const auto codigo = [this](int n) {
                return static_cast<int>(
                    TLGPersistirImportacao::Inteiro(m_registro, C("CODIGO LINGUA INDIGENA %1").arg(n)));
            };
            // The first code is required: without it nothing is linked for item 1, even if codes 2
            // or 3 are given. This is tested before the stored item, so the critic comes out even
            // for a school that already has an indigenous language.
            if (codigo(1) <= 0) {
                Critica(C("CODIGO LINGUA INDIGENA"),
                        C("Foi informado que a escola possui educação indígena e que a língua de ensino é a "
                          "indígena, porém o código da língua não foi localizado."));
            } else if (const TLinguaEnsinoEscola* indigena = linguas->LinguaIndigena(); indigena && indigena->Marcado()) {
                ++m_contagem;
            } else {
                TLinguaEnsinoEscola lingua;
                lingua.SetCodigo(1);
                lingua.SetCodigoLinguaIndigena1(codigo(1));
                // The second and third codes are optional, and a negative value is stored as 0.
                // With codes 5, -1 and 7 the item gets 5, 0 and 7.
                lingua.SetCodigoLinguaIndigena2(std::max(codigo(2), 0));
                lingua.SetCodigoLinguaIndigena3(std::max(codigo(3), 0));
                SalvarLingua(lingua, "LINGUA INDIGENA");
            }
        }
        if (TLGPersistirImportacao::Sim(m_registro, Coluna("LINGUA PORTUGUESA"))) {
            if (linguas->MarcadoPorCodigo(2)) {
                ++m_contagem;
            } else {
                TLinguaEnsinoEscola lingua;
                lingua.SetCodigo(2);
                SalvarLingua(lingua, "LINGUA PORTUGUESA");
            }
        }
        if (m_contagem > 0)
            return true;
        // The texts are written here because this row of the table has no NaoLocalizado message.
        // This critic comes in addition to the general one that returning false brings.
        Critica(C("Línguas de ensino - LINGUA PORTUGUESA"),
                C("Foi informado que a escola possui educação indígena, porém o tipo da língua que o ensino é "
                  "ministrado não foi localizado."));
        if (m_motivo.isEmpty())
            m_motivo = C("Nenhuma língua de ensino foi informada no registro 10.");
        return false;
    }

    void SalvarLingua(const TLinguaEnsinoEscola& lingua, TNomeColuna campo)
    {
        if (m_gravacao.Gravar(LinguasEnsino, lingua))
            ++m_contagem;
        else
            NaoSalvou(campo);
    }

    TLGPersistirImportacaoCensoEscola& m_p;
    TGravacaoItensEscola& m_gravacao;
    TCriticasAdiadas& m_criticas;
    const TEscola& m_escola;
    const TSubTabela& m_sub;
    const TRegistro* m_registro;
    const QString& m_escolaInep;
    // Items the list ends with, as far as this run knows: those already stored that were met on
    // the way plus those linked now. Zero means the list has no answer.
    int m_contagem = 0;
    QString m_motivo;
};

// Runs the table's rows for a school in activity, each through its own step, and hands the links
// to one batch. The school must already be saved, since the links need its code. A failing
// sub-table does not stop the others; it only leaves a critic.
void TLGPersistirImportacaoCensoEscola::SalvarSubTabelas()
{
    const TEscola& e = *m_escola;
    if (e.Situacao() != EnSituacaoEscola::EmAtividade)
        return;
    const bool anoDoLayout = Importacao().AnoLetivo() == TImportacaoCenso::AnoLetivoImportacao();
    const int dependencia = e.CodigoDepAdministrativa();
    // Without the school's record "10" nothing is known of the sub-tables it
    // answers: none of them runs (each would find no item, and the exclusive
    // ones would link their "none" item, an answer the file never gave); one
    // critic says why, on the line the reader refused when it did.
    const bool comRegistro10 = m_registro10->ContCampos() > 0;
    // The three sub-tables answered by record "00" still run below; only those of record "10" are
    // left out.
    if (!comRegistro10) {
        // Looks for a critic of the reading step on this school's record "10" with no field name,
        // that is, one on the line as a whole and not on a single column. When found, its line
        // number and text become the reason.
        const auto recusa = RecusaDaLeitura([this](const TCritica& c) {
            return c.Registro().trimmed() == QLatin1String("10") && c.CodigoEscolaInep() == m_escolaInep
                   && c.Campo().isEmpty();
        });
        const QString motivo =
            recusa ? C("A linha %1, do registro 10 da escola, foi recusada na leitura do arquivo (%2); a "
                       "infraestrutura da escola não foi importada.")
                         .arg(recusa->Linha, recusa->Descricao)
                   : C("O arquivo não traz a linha do registro 10 da escola, que está em atividade; a infraestrutura "
                       "da escola não foi importada.");
        AdicionarCriticaRegistro(EnRegistroCensoNovo::Registro10, C("Todos"), m_escolaInep,
                                 ComMotivo(FalhaSalvar(), motivo), recusa ? recusa->Linha : QString());
    }
    // The councils are the census answer of a school whose regulation is
    // granted or under way: the export writes them only then.
    const int credencial = static_cast<int>(Inteiro(Registro00(), Coluna("CREDENCIAL PUBLICA")));
    // A council answered "yes" is enough to run the sub-table, so the answer is not lost when the
    // credential column holds something other than 1 or 2.
    const bool algumConselho = Sim(Registro00(), Coluna("AUTORIZACAO FEDERAL"))
                               || Sim(Registro00(), Coluna("AUTORIZACAO ESTADUAL"))
                               || Sim(Registro00(), Coluna("AUTORIZACAO MUNICIPAL"));
    // When each sub-table runs, besides the school being in activity.
    const auto roda = [&](const TSubTabela& sub) {
        // Compares the text, not the pointer, because equal literals are not guaranteed to share
        // an address.
        const auto nome = [&sub](const char* texto) { return std::strcmp(sub.Nome, texto) == 0; };
        if (sub.Registro10 && !comRegistro10)
            return false;
        if (nome("Órgãos públicos"))
            return dependencia >= 1 && dependencia <= 3;
        if (nome("Mantenedoras privadas"))
            return dependencia == EnDependenciaAdministrativa::DependenciaPrivada;
        if (nome("Conselhos da autorização"))
            return credencial == 1 || credencial == 2 || algumConselho;
        if (nome("Escolas compartilhadas"))
            return Sim(m_registro10, Coluna("LOCAL PREDIO")) && e.PredioCompartilhado() == EnPredioCompartilhado::Sim;
        if (nome("Equipamentos da internet"))
            return Sim(m_registro10, Coluna("INTERNET ALUNOS"));
        // A quantity: any computer at all.
        if (nome("Redes locais"))
            return Inteiro(m_registro10, Coluna("EQUIPAMENTOS COMPUTADORES")) > 0;
        if (nome("Línguas de ensino"))
            return e.EscolaIndigena();
        // Two conditions apply: the import is for the layout's own year, and the school selects
        // its students by an entrance exam. For another year, neither this list nor the collegiate
        // bodies is touched, and no critic is raised about them.
        if (nome("Reservas de cotas"))
            return anoDoLayout && Sim(m_registro10, Coluna("EXAME INGRESSO ALUNOS"));
        if (nome("Órgãos colegiados"))
            return anoDoLayout;
        return true;
    };
    // One statement links the school's items; a second run only when some
    // link failed or an item must be unlinked.
    TGravacaoItensEscola gravacao(*m_escolas, e.CodigoEscola(), m_acao == TImportacaoCenso::EscolaIncluida);
    // A pass counts only when the batch concludes. Otherwise the steps run again from the start,
    // which gives the same decisions because the loaded school was not changed. The loop relies on
    // Concluir() returning true in the end.
    for (bool valeu = false; !valeu;) {
        // Made anew in each pass, so the critics of a pass that did not stand are dropped and not
        // reported twice.
        TCriticasAdiadas criticas;
        for (const TSubTabela& sub : SubTabelas()) {
            if (!roda(sub))
                continue;
            const TRegistro* registro = sub.Registro10 ? m_registro10 : Registro00();
            bool sucesso = false;
            QString motivo;
            // An exception ends only this sub-table: its text becomes the reason and the next row
            // goes on. Critics the step queued before throwing stay in the queue.
            try {
                TPassoSubTabela passo(*this, gravacao, criticas, e, sub, registro, m_escolaInep);
                sucesso = passo.Executar();
                motivo = passo.Motivo();
            } catch (const std::exception& erro) {
                sucesso = false;
                motivo = QString::fromUtf8(erro.what());
            }
            // The name and reason are captured by value because they are local to this turn of the
            // loop and the critic is registered only after the batch concludes. The name is
            // already a QString, and the record outlives the loop.
            if (!sucesso)
                criticas.Adicionar([this, registro, nome = C(sub.Nome), motivo] {
                    AdicionarCritica(registro, nome, m_escolaInep, ComMotivo(FalhaSalvar(), motivo));
                });
        }
        // This must come before the critics are registered, since the batch may still refuse links
        // that the steps counted as written.
        valeu = gravacao.Concluir();
        if (valeu)
            criticas.Registrar();
    }
}

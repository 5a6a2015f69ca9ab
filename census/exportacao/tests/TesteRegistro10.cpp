// Record 10 of a school in activity: a school whose infrastructure the
// census takes without a critic, and then one change at a time, each with
// the fields it gives and the critics it raises.
#include "AjudaTestes.h"
#include "ClsEscola.h"
#include "ClsListaCriticas.h"
#include "ClsRegistro.h"
#include "SuporteCenso.h"
#include "UntRegistro10.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Censo00;

namespace {

// Changes one mark in a list of the school. The item PorCodigo finds is dereferenced at once, so
// codigo has to be a code the list already holds; this marks or unmarks items and adds none.
void Marcar(TListaVinculosEscola* lista, int codigo, bool marcado = true)
{
    lista->PorCodigo(codigo)->SetMarcado(marcado);
}

// Keeps the school, the record filled from it and the critics alive together for the checks.
// Members are destroyed in reverse order, so the school goes last, after the record built from it.
struct TResultado10 {
    std::unique_ptr<TEscola> Escola;
    std::unique_ptr<TRegistro10> Registro;
    TListaCriticas Criticas;
};

// Each call starts from its own EscolaInfraestrutura() and an empty critic list, so no case sees
// another's change. The adjustment has to run before Preencher, because the record and the critics
// are both produced from the school as it stands at that call.
std::unique_ptr<TResultado10> Construir(const std::function<void(TEscola&)>& ajuste)
{
    auto r = std::make_unique<TResultado10>();
    r->Escola = EscolaInfraestrutura();
    ajuste(*r->Escola);
    // Preencher does two jobs here: it adds to r->Criticas and returns the pointer that Registro
    // then owns. The record made by new has no other owner, so the chain relies on getting that
    // same object back.
    r->Registro.reset((new TRegistro10)->Preencher(*r->Escola, r->Criticas));
    return r;
}

// The reference for the cases below: with no adjustment there is no critic, so a critic in a case
// comes from its adjustment. If this test fails, look at the shared school or the layout before
// the single cases.
TEST(Registro10, EscolaCompletaSaiSemCriticaComAsColunasDoLayout)
{
    const auto r = Construir([](TEscola&) {});
    EXPECT_EQ(Criticas(r->Criticas), QStringList());
    // Compares the complete set of field names with the layout's record 10, so a missing or extra
    // column fails here. VerificarCampos below looks only at the fields it is given.
    EXPECT_EQ(NomesCampos(*r->Registro), ColunasLayout(QStringLiteral("10")));
    VerificarCampos(*r->Registro, {"TIPO REGISTRO=10", "LOCAL PREDIO=1", "LOCAL GALPAO=0", "OCUPACAO PREDIO=1",
                                 "PREDIO COMPARTILHADO=0", "SALAS DENTRO PREDIO=5", "SALAS FORA PREDIO=(vazio)",
                                 "BANDA LARGA=(vazio)", "COLEGIADOS ASSOCIACAO PAIS=1", "ALIMENTACAO=0",
                                 "FORNECE AGUA POTAVEL=1", "PROJETO POLITICO PEDAGOGICO=1"});
}

struct TCaso10 {
    const char* Nome;
    // Receives the complete school and changes only what the case is about; an empty lambda tests
    // the base school itself.
    std::function<void(TEscola&)> Ajuste;
    QStringList Campos;  // "NAME=text", "NAME=(vazio)", or "NAME" alone for no field
    // The whole list expected, in order, each as "field|value|message"; a critic with no value
    // leaves two bars together. An empty list means that no critic may be raised.
    QStringList Criticas;
};

class Registro10Casos : public ::testing::TestWithParam<TCaso10> {};

// Fields and critics are checked on the same build, because a refused value shows in both: the
// critic is raised and, in the cases that use a bare name, the field is left out of the record.
TEST_P(Registro10Casos, CamposECriticas)
{
    const TCaso10& caso = GetParam();
    const auto r = Construir(caso.Ajuste);
    VerificarCampos(*r->Registro, caso.Campos);
    EXPECT_EQ(Criticas(r->Criticas), caso.Criticas);
    // The texts compared above carry only field, value and message, so the module and the code of
    // each critic are checked here. With no critics the loop does nothing.
    for (int i = 0; i < r->Criticas.GetCount(); ++i) {
        EXPECT_EQ(r->Criticas.GetItens(i)->Modulo(), "Escolas");
        EXPECT_EQ(r->Criticas.GetItens(i)->Codigo(), "7");
    }
}

// Field name shared by SoEmOutraEscola and SalasForaZero, which append the value and the message
// to it.
const QString kSalasDentro =
    U8("Infra-estrutura - Recursos de acessibilidade / Salas de aula - Salas utilizadas dentro do prédio");

// The lambda at the end turns Nome into the test's suffix, so each name must be unique and use
// only ASCII letters, digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(
    Casos, Registro10Casos,
    ::testing::Values(
        TCaso10{"InepZeroSemCampoESemCritica", [](TEscola& e) { e.SetCodigoEscolaInep(0); },
                {"CODIGO ESCOLA INEP", "TIPO REGISTRO=10"}, {}},
        TCaso10{"SoEmOutraEscola",
                [](TEscola& e) {
                    // Place 2 replaces the building while the 5 inside rooms stay. The fields on
                    // the building's occupation go out empty without a critic, but the room count,
                    // which needs the building, is refused.
                    Marcar(e.LocaisFuncionamento(), 1, false);
                    Marcar(e.LocaisFuncionamento(), 2);
                },
                {"OCUPACAO PREDIO=(vazio)", "PREDIO COMPARTILHADO=(vazio)", "SALAS DENTRO PREDIO"},
                {kSalasDentro + U8("|5|Valor do campo inválido. Para informar valor para o campo, a escola deve "
                                   "possuir o local 'PRÉDIO ESCOLAR' informado.")}},
        TCaso10{"SalasNaoInformadas",
                [](TEscola& e) {
                    // -1 stands for a count not informed. With both at -1 the two fields are empty
                    // and nothing is raised; in SalasForaZero only the inside count is -1, and
                    // that one is then demanded.
                    e.SetSalasDentro(-1);
                    e.SetSalasFora(-1);
                },
                {"SALAS DENTRO PREDIO=(vazio)", "SALAS FORA PREDIO=(vazio)"}, {}},
        TCaso10{"SalasForaZero", [](TEscola& e) { e.SetSalasDentro(-1); }, {"SALAS DENTRO PREDIO"},
                {kSalasDentro + U8("||Valor do campo não informado.")}},
        TCaso10{"ClimatizadasAcimaDaSoma",
                [](TEscola& e) {
                    // The limit is 3 + 2 = 5 rooms. 6 with climate control exceeds it and is
                    // refused, while 5 with accessibility equals it and passes, so the bound is
                    // inclusive.
                    e.SetSalasDentro(3);
                    e.SetSalasFora(2);
                    e.SetSalasClimatizadas(6);
                    e.SetSalasAcessibilidade(5);
                },
                {"SALAS CLIMATIZADAS", "SALAS ACESSIBILIDADE=5", "SALAS FORA PREDIO=2"},
                {U8("Infra-estrutura - Recursos de acessibilidade / Salas de aula - Salas climatizadas|6|Valor do "
                    "campo inválido. O valor do campo não pode ser maior que a soma do campo 'Salas utilizadas dentro "
                    "do prédio' com o campo 'Salas utilizadas fora do prédio'.")}},
        TCaso10{"CompartilhaComAPropriaEscola",
                [](TEscola& e) {
                    e.SetPredioCompartilhado(EnPredioCompartilhado::Sim);
                    // Slot 1 holds another school and goes out; slot 2 holds this school's own
                    // INEP code, so only that field is dropped and the critic names "Código 2".
                    // Unused slots are empty fields, not missing ones.
                    for (const auto& [slot, codigo] : {std::pair{1, 35000025}, std::pair{2, 35000017}}) {
                        auto c = std::make_unique<TEscolaCompartilhada>();
                        c->SetOrdemEscolaCompartilhada(slot);
                        c->SetCodigoEscolaCompartilhada(codigo);
                        e.EscolasCompartilhadas()->Adiciona(std::move(c));
                    }
                },
                {"PREDIO COMPARTILHADO=1", "CODIGO ESCOLA COMPARTILHA 1=35000025", "CODIGO ESCOLA COMPARTILHA 2",
                 "CODIGO ESCOLA COMPARTILHA 3=(vazio)", "CODIGO ESCOLA COMPARTILHA 6=(vazio)"},
                {U8("Infra-estrutura - Local de funcionamento - Códigos das escolas com a qual compartilha o prédio - "
                    "Código 2|35000017|Valor do campo inválido. O código não pode ser igual ao código INEP da escola "
                    "atual.")}},
        TCaso10{"SemComputadoresContagensERedeVazias",
                [](TEscola& e) {
                    // The computers equipment is not marked, so the count of 4 and the marked
                    // network are both exported empty, with no critic.
                    e.SetComputadoresDesktop(4);
                    Marcar(e.RedesLocais(), 1);
                },
                {"COMPUTADORES DESKTOP=(vazio)", "COMPUTADORES PORTATEIS=(vazio)", "COMPUTADORES TABLETS=(vazio)",
                 "REDE LOCAL CABO=(vazio)", "REDE LOCAL WIRELESS=(vazio)", "REDE LOCAL NENHUM=(vazio)"},
                {}},
        TCaso10{"ComComputadoresSemRede",
                [](TEscola& e) {
                    // Marking equipment 2 makes the same count of 4 go out. The networks turn from
                    // empty to 0, and since none is marked, one is now demanded.
                    Marcar(e.Equipamentos(), 2);
                    e.SetComputadoresDesktop(4);
                },
                {"EQUIPAMENTOS COMPUTADORES=1", "COMPUTADORES DESKTOP=4", "COMPUTADORES TABLETS=(vazio)",
                 "REDE LOCAL CABO=0"},
                {U8("Internet - Rede local de interligação de computadores existentes na escola ||Valor do campo "
                    "não informado. É obrigatório o preenchimento de pelo menos uma rede local.")}},
        TCaso10{"IndigenaComCodigos10Zero30",
                [](TEscola& e) {
                    e.SetEscolaIndigena(true);
                    TLinguaEnsinoEscola* l = e.LinguasEnsino()->PorCodigo(1);
                    l->SetMarcado(true);
                    // Code 2 is left unset between 10 and 30. The gap ends the sequence: code 3 is
                    // exported empty although it holds 30, and no critic is raised.
                    l->SetCodigoLinguaIndigena1(10);
                    l->SetCodigoLinguaIndigena3(30);
                },
                {"LINGUA INDIGENA=1", "LINGUA PORTUGUESA=1", "CODIGO LINGUA INDIGENA 1=10",
                 "CODIGO LINGUA INDIGENA 2=(vazio)", "CODIGO LINGUA INDIGENA 3=(vazio)"},
                {}},
        TCaso10{"NaoIndigenaLinguasVazias", [](TEscola&) {},
                {"ESCOLA INDIGENA=0", "LINGUA INDIGENA=(vazio)", "LINGUA PORTUGUESA=(vazio)",
                 "CODIGO LINGUA INDIGENA 1=(vazio)"},
                {}},
        TCaso10{"ColegiadoDesmarcadoVazioNaoZero", [](TEscola&) {},
                {"COLEGIADOS ASSOCIACAO PAIS=1", "COLEGIADOS OUTROS=(vazio)", "COLEGIADOS NAO HA=(vazio)"}, {}},
        TCaso10{"AlimentacaoSoComTurmasADistancia",
                [](TEscola& e) {
                    // Meals are set to true, yet the school's one class is at a distance: the
                    // critic carries 'NÃO' as its value and the field is left out. The next case
                    // differs only in its class.
                    e.SetAlimentacao(true);
                    auto t = std::make_unique<TTurmaRegular>();
                    t->SetTipoMediacao(EnTipoMediacao::Distancia);
                    e.Turmas()->Adiciona(std::move(t));
                },
                {"ALIMENTACAO"},
                {U8("Dados educacionais - Atendimento educacional - Alimentação escolar para os aluno(a)s|'NÃO'|O "
                    "campo não pode ser igual a \"NÃO\" quando o campo 'Tipo de mediação' de todas as turmas da escola "
                    "for igual a \"Educação a Distância\".")}},
        TCaso10{"AlimentacaoComTurmaPresencial",
                [](TEscola& e) {
                    e.SetAlimentacao(true);
                    // An in-person class, here one of the AEE list, lets the same setting go out
                    // as 1.
                    auto t = std::make_unique<TTurmaAEE>();
                    t->SetTipoMediacao(EnTipoMediacao::Presencial);
                    e.TurmasAEE()->Adiciona(std::move(t));
                },
                {"ALIMENTACAO=1"}, {}},
        TCaso10{"NenhumAbastecimentoDeEnergiaNemTratamento",
                [](TEscola& e) {
                    // These two codes are the base school's only marked energy source and waste
                    // treatment, so each group becomes empty and raises its own critic, energy
                    // first. Their fields still go out as 0.
                    for (int codigo : {6, 19})
                        e.Abastecimentos()->PorCodigo(codigo)->SetMarcado(false);
                },
                {"ENERGIA REDE=0", "LIXO SEPARACAO=0"},
                {U8("Infra-estrutura - Abastecimento / Tratamento - Fontes de energia elétrica||Valor do campo não "
                    "informado. É obrigatório o preenchimento de pelo menos uma fonte de energia elétrica."),
                 U8("Infra-estrutura - Abastecimento / Tratamento - Tratamento do lixo/resíduos que a escola "
                    "realiza||Valor do campo não informado. É obrigatório o preenchimento de pelo menos um tratamento "
                    "do lixo/resíduo.")}},
        TCaso10{"InternetAlunosSemBandaLarga",
                [](TEscola& e) {
                    // Access 5 is replaced by 3, the students' access, and their equipment is
                    // given. Only broadband remains unanswered, so it alone is refused.
                    Marcar(e.AcessosInternet(), 5, false);
                    Marcar(e.AcessosInternet(), 3);
                    Marcar(e.EquipamentosInternet(), 2);
                },
                {"EQUIPAMENTOS INTERNET ESCOLA=0", "EQUIPAMENTOS INTERNET PESSOAIS=1", "BANDA LARGA"},
                {U8("Internet - Banda larga||Valor do campo não informado.")}},
        // What the import asks of a school in activity, the export asks
        // first: the students' internet equipment, the schools a shared
        // building is shared with, the collegiate bodies (or "none").
        TCaso10{"InternetAlunosSemEquipamento",
                [](TEscola& e) {
                    // The reverse of the case above: broadband is answered and no equipment is
                    // marked. The critic concerns the group, so the equipment fields stay in the
                    // record as 0.
                    Marcar(e.AcessosInternet(), 5, false);
                    Marcar(e.AcessosInternet(), 3);
                    e.SetBandaLarga(EnInternetBandaLarga::Sim);
                },
                {"INTERNET ALUNOS=1", "EQUIPAMENTOS INTERNET ESCOLA=0", "EQUIPAMENTOS INTERNET PESSOAIS=0"},
                {U8("Internet - Equipamentos que os aluno(a)s usam para acessar a internet da escola||Valor do campo "
                    "não informado. É obrigatório o preenchimento de pelo menos um equipamento que os alunos usam "
                    "para acessar a internet.")}},
        TCaso10{"CompartilhadoSemEscolas",
                [](TEscola& e) { e.SetPredioCompartilhado(EnPredioCompartilhado::Sim); },
                {"PREDIO COMPARTILHADO=1", "CODIGO ESCOLA COMPARTILHA 1=(vazio)"},
                {U8("Infra-estrutura - Local de funcionamento - Códigos das escolas com a qual compartilha o "
                    "prédio||Valor do campo não informado. É obrigatório o preenchimento de pelo menos uma escola com "
                    "a qual compartilha o prédio.")}},
        TCaso10{"SemColegiado", [](TEscola& e) { Marcar(e.OrgaosColegiados(), 1, false); },
                {"COLEGIADOS ASSOCIACAO PAIS=(vazio)", "COLEGIADOS NAO HA=(vazio)"},
                {U8("Dados educacionais - Reserva de vagas por cotas / Órgãos colegiados - Órgãos colegiados em "
                    "funcionamento na escola||Valor do campo não informado. É obrigatório o preenchimento de pelo "
                    "menos um órgão colegiado (ou \"NÃO HÁ ÓRGÃOS COLEGIADOS EM FUNCIONAMENTO\").")}},
        TCaso10{"NenhumColegiadoEmFuncionamento",
                [](TEscola& e) {
                    // Body 6 is the "none" answer. Removing body 1 alone raises a critic in
                    // SemColegiado; marking 6 as well satisfies the rule.
                    Marcar(e.OrgaosColegiados(), 1, false);
                    Marcar(e.OrgaosColegiados(), 6);
                },
                {"COLEGIADOS ASSOCIACAO PAIS=(vazio)", "COLEGIADOS NAO HA=1"}, {}},
        TCaso10{"ExameSemCotas", [](TEscola& e) { e.SetExameIngressoAlunos(true); }, {"COTAS SEM RESERVAS=0"},
                {U8("Dados educacionais - Reserva de vagas por cotas / Órgãos colegiados - Reserva de vagas por "
                    "sistema de cotas para grupos específicos de aluno(a)s||Valor do campo não informado. É "
                    "obrigatório o preenchimento de pelo menos uma reserva de vaga.")}},
        TCaso10{"FuncionariosPorCargo",
                [](TEscola& e) {
                    // One employee is added per entry, so post 9 appears twice and counts 2, post
                    // 11 counts 1, and a post nobody holds is empty, not 0.
                    for (int cargo : {9, 9, 11}) {
                        auto f = std::make_unique<TFuncionarioEscola>();
                        f->SetCodigoCargoCenso(cargo);
                        e.Funcionarios()->Adiciona(std::move(f));
                    }
                },
                {"FUNCIONARIOS COZINHEIRO=2", "FUNCIONARIOS SECRETARIO ESCOLAR=1", "FUNCIONARIOS SEGURANCA=(vazio)"},
                {}}),
    [](const ::testing::TestParamInfo<TCaso10>& info) { return std::string(info.param.Nome); });

}  // namespace

// Records 40 (the manager), 50 (a staff member's class link) and 60 (a
// student's class link), with the export's lookups answered from a table.
#include "AjudaTestes.h"
#include "ClsAluno.h"
#include "ClsEscola.h"
#include "ClsListaCriticas.h"
#include "ClsServidor.h"
#include "ClsTurmaRegular.h"
#include "EnumSerieEtapa.h"
#include "SuporteCenso.h"
#include "SuportePessoasCenso.h"
#include "UntRegistro40.h"
#include "UntRegistro50.h"
#include "UntRegistro60.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Censo00;
using namespace CensoPessoas;

namespace {


// "Modulo|Codigo|CodigoTurma|Campo|Valor|Descricao" of every critic.
QStringList CriticasCompletas(const TListaCriticas& criticas)
{
    QStringList textos;
    for (int i = 0; i < criticas.GetCount(); ++i) {
        const TCritica* c = criticas.GetItens(i);
        // An empty part keeps its bar, so a critic without class code or value reads
        // "Escolas|7||Autenticação - Cargo||..." with two bars at each gap.
        textos << QStringList{c->Modulo(), c->Codigo(), c->CodigoTurma(), c->Campo(), c->Valor(), c->Descricao()}.join('|');
    }
    return textos;
}

// Ties the staff member to one school with a role and a functional situation. Calling it twice
// gives the same person links to two schools.
void VinculoEscola(TServidor& s, int escola, EnTipoCargoEscola::Valores tipo, EnSituacaoFuncional::Valores situacao)
{
    auto v = std::make_unique<TVinculoServidorEscola>();
    v->SetCodigoServidor(s.Codigo());
    v->SetCodigoEscola(escola);
    v->SetTipoCargo(tipo);
    v->SetSituacaoFuncional(situacao);
    // The list takes ownership and v is null afterwards, so the setters have to run before this
    // line.
    s.VinculosEscolas()->Adiciona(std::move(v));
}

// One case of record 40. Campos names only the columns of interest, while Criticas is compared
// with the full list, so an unexpected critic fails the case.
struct TCaso40 {
    const char* Nome;
    std::function<void(TEscola&, TServidor&)> Alterar;
    // A bare name expects no such field in the record, which is different from "NAME=(vazio)", a
    // field that is there and empty.
    QStringList Campos;
    QStringList Criticas;
};
// GoogleTest finds PrintTo through the namespace of its argument, so it has to stay beside
// TCaso40. Without it a failure would show the bytes of the struct instead of the case name.
void PrintTo(const TCaso40& c, std::ostream* os) { *os << c.Nome; }

}  // namespace

TEST(Registro40, DiretorConcursadoSaiComAsColunasDoLayout)
{
    auto escola = EscolaCompleta();
    escola->SetAcessoCargoGestor(EnAcessoCargoGestor::AcessoConcurso);
    auto gestor = ServidorCompleto();
    VinculoEscola(*gestor, 7, EnTipoCargoEscola::Diretor, EnSituacaoFuncional::ConcursadoEfetivo);
    TListaCriticas criticas;
    std::unique_ptr<TRegistro> r((new TRegistro40)->Preencher(*escola, *gestor, criticas));
    EXPECT_EQ(Criticas(criticas), QStringList());
    // With no critic the record has all its columns and can be compared with the whole layout; a
    // refused column would be missing from the names.
    EXPECT_EQ(NomesCampos(*r), ColunasLayout("40"));
    VerificarCampos(*r, {"CODIGO PESSOA ENTIDADE=PROF41", "CARGO=1", "ACESSO CARGO=4", "SITUACAO FUNCIONAL=1",
                         "ESPECIFICACAO ACESSO CARGO=(vazio)"});
}

class Registro40Casos : public ::testing::TestWithParam<TCaso40> {};

TEST_P(Registro40Casos, CamposECriticas)
{
    auto escola = EscolaCompleta();
    // Access by contest is the starting point and is set before Alterar, so that a case can
    // replace it. Set afterwards, it would undo the change.
    escola->SetAcessoCargoGestor(EnAcessoCargoGestor::AcessoConcurso);
    auto gestor = ServidorCompleto();
    GetParam().Alterar(*escola, *gestor);
    TListaCriticas criticas;
    std::unique_ptr<TRegistro> r((new TRegistro40)->Preencher(*escola, *gestor, criticas));
    VerificarCampos(*r, GetParam().Campos);
    EXPECT_EQ(CriticasCompletas(criticas), GetParam().Criticas);
}

// No name generator is given, so GoogleTest numbers these cases from 0 and PrintTo supplies the
// readable name. A case inserted in the middle shifts the numbers that test filters use.
INSTANTIATE_TEST_SUITE_P(
    Regras, Registro40Casos,
    ::testing::Values(
        TCaso40{"SoOutroCargoSemAcessoNemSituacao",
                [](TEscola& e, TServidor& s) {
                    // The exported school is 7, where the person holds another role; the
                    // director's post is at school 8. CARGO=2 instead of 1 shows that the link to
                    // school 7 is the one read. With this role, access and situation may stay
                    // empty without a critic.
                    e.SetAcessoCargoGestor(EnAcessoCargoGestor::NenhumAcesso);
                    VinculoEscola(s, 7, EnTipoCargoEscola::OutroCargo, EnSituacaoFuncional::NenhumaSituacaoFuncional);
                    VinculoEscola(s, 8, EnTipoCargoEscola::Diretor, EnSituacaoFuncional::ConcursadoEfetivo);
                },
                {"CARGO=2", "ACESSO CARGO=(vazio)", "SITUACAO FUNCIONAL=(vazio)"},
                {}},
        TCaso40{"AcessoOutrosSemDescricao",
                [](TEscola& e, TServidor& s) {
                    // Access 7 is still written when its description is missing; only the
                    // specification column is dropped, with a critic on the school.
                    e.SetAcessoCargoGestor(EnAcessoCargoGestor::AcessoOutros);
                    VinculoEscola(s, 7, EnTipoCargoEscola::Diretor, EnSituacaoFuncional::ConcursadoEfetivo);
                },
                {"ACESSO CARGO=7", "ESPECIFICACAO ACESSO CARGO"},
                {U8("Escolas|7||Autenticação - Descrição do acesso ao cargo||") + kNaoInformado}},
        TCaso40{"AcessoOutrosComDescricao",
                [](TEscola& e, TServidor& s) {
                    e.SetAcessoCargoGestor(EnAcessoCargoGestor::AcessoOutros);
                    e.SetDescricaoAcessoCargo(QStringLiteral("ELEITO PELO CONSELHO"));
                    VinculoEscola(s, 7, EnTipoCargoEscola::Diretor, EnSituacaoFuncional::ConcursadoEfetivo);
                },
                {"ESPECIFICACAO ACESSO CARGO=ELEITO PELO CONSELHO"}, {}},
        TCaso40{"SemVinculoComAEscola",
                [](TEscola&, TServidor& s) {
                    // There is no link to school 7. CARGO is left out with a single critic, and
                    // access and situation come out empty even though the school has access by
                    // contest and the link to school 8 has a situation.
                    VinculoEscola(s, 8, EnTipoCargoEscola::Diretor, EnSituacaoFuncional::ConcursadoEfetivo);
                },
                {"CARGO", "ACESSO CARGO=(vazio)", "SITUACAO FUNCIONAL=(vazio)"},
                {U8("Escolas|7||Autenticação - Cargo||Valor do campo inválido. Não foi possível localizar os dados do "
                    "vínculo do gestor com a escola.")}},
        TCaso40{"DiretorSemSituacaoFuncionalCriticaNoServidor",
                [](TEscola&, TServidor& s) {
                    // The situation is kept on the person's link, so this critic is filed under
                    // "Servidores|41" and not under the school like the others in this table.
                    VinculoEscola(s, 7, EnTipoCargoEscola::Diretor, EnSituacaoFuncional::NenhumaSituacaoFuncional);
                },
                {"SITUACAO FUNCIONAL"},
                {U8("Servidores|41||Escolas vinculadas - Situação funcional||") + kNaoInformado}}));

// ----- record 50 -----

namespace {

struct TCaso50 {
    const char* Nome;
    EnFuncaoProfessor::Valores Funcao;
    EnTipoTurma::Valores Tipo;
    EnTipoMediacao::Valores Mediacao;
    int Etapa;                 // census stage of class 10
    QList<int> AreasLecionadas;
    QStringList Campos;
    QStringList Criticas;
};
void PrintTo(const TCaso50& c, std::ostream* os) { *os << c.Nome; }

// Expects the fifteen slots filled from the left: areas {2, 3, 6} give slot 1=2, slot 2=3, slot
// 3=6 and "(vazio)" in slots 4 to 15. An empty list still expects all fifteen columns, each of
// them empty.
QStringList Disciplinas(const QList<int>& areas)
{
    QStringList campos;
    // Slots count from 1, as in the column names, and the list counts from 0, hence areas[slot -
    // 1]; comparing slot with the size first keeps that index inside the list.
    for (int slot = 1; slot <= 15; ++slot)
        campos << QStringLiteral("CODIGO DISCIPLINA %1=%2")
                      .arg(slot)
                      .arg(slot <= areas.size() ? QString::number(areas[slot - 1]) : QStringLiteral("(vazio)"));
    return campos;
}

// Bare names, so none of the fifteen columns may exist. That is the outcome when the lack of a
// discipline is an error; Disciplinas({}) is for the cases where having none is allowed.
QStringList SemDisciplinas()
{
    QStringList campos;
    for (int slot = 1; slot <= 15; ++slot)
        campos << QStringLiteral("CODIGO DISCIPLINA %1").arg(slot);
    return campos;
}

}  // namespace

class Registro50Casos : public ::testing::TestWithParam<TCaso50> {};

TEST_P(Registro50Casos, CamposECriticas)
{
    const TCaso50& caso = GetParam();
    auto escola = EscolaCompleta();
    auto turma = std::make_unique<TTurmaRegular>();
    turma->SetCodigo(10);
    turma->SetCodigoSerieEtapa(caso.Etapa);
    escola->Turmas()->Adiciona(std::move(turma));
    TConsultasPessoas consultas;
    // The stage is given both to the class and to the lookup's answer, so the two agree whichever
    // one is read.
    consultas.Etapa = caso.Etapa;
    QList<TItemAreaDisciplinaCenso> areas;
    // Seven areas are offered in each case and only the listed ones are flagged as taught. With
    // {2, 3, 6}, areas 1, 4, 5 and 7 are present but must not take a slot.
    for (int codigo : {1, 2, 3, 4, 5, 6, 7}) {
        TItemAreaDisciplinaCenso a;
        a.CodigoAreaDisciplina = codigo;
        a.Lecionada = caso.AreasLecionadas.contains(codigo);
        areas << a;
    }
    consultas.Areas = areas;
    auto servidor = ServidorCompleto();
    TVinculoProfessorTurma vinculo;
    vinculo.SetCodigoProfessor(41);
    vinculo.SetCodigoTurma(10);
    vinculo.SetFuncaoProfessor(caso.Funcao);
    vinculo.SetTipoTurma(caso.Tipo);
    vinculo.SetTipoMediacao(caso.Mediacao);
    // The situation is filled in for each case, so the assistant's empty SITUACAO FUNCIONAL does
    // not come from a missing value.
    vinculo.SetSituacaoFuncional(EnSituacaoFuncional::ConcursadoEfetivo);
    TListaCriticas criticas;
    std::unique_ptr<TRegistro> r((new TRegistro50)->Preencher(vinculo, *escola, consultas, criticas, *servidor));
    // A refused column is absent from the record, so the whole layout is compared only where no
    // critic is expected.
    if (caso.Criticas.isEmpty())
        EXPECT_EQ(NomesCampos(*r), ColunasLayout("50"));
    VerificarCampos(*r, caso.Campos);
    EXPECT_EQ(CriticasCompletas(criticas), caso.Criticas);
}

// Several cases differ in little. Without areas, a teacher at stage 14 gets a critic, a teacher at
// stage 2 gets fifteen empty slots, and so does a tutor at stage 14. A distance class refuses the
// teacher and accepts the tutor. SemFuncao has no areas either, yet the missing function is its
// only critic.
INSTANTIATE_TEST_SUITE_P(
    Regras, Registro50Casos,
    ::testing::Values(
        TCaso50{"DocenteDeTresAreas", EnFuncaoProfessor::FuncaoDocente, EnTipoTurma::TipoTurmaRegular,
                EnTipoMediacao::Presencial, 14, {2, 3, 6},
                QStringList{"FUNCAO PROFESSOR=1", "SITUACAO FUNCIONAL=1", "CODIGO TURMA ENTIDADE=10"}
                    + Disciplinas({2, 3, 6}),
                {}},
        TCaso50{"DocenteSemDisciplina", EnFuncaoProfessor::FuncaoDocente, EnTipoTurma::TipoTurmaRegular,
                EnTipoMediacao::Presencial, 14, {}, SemDisciplinas(),
                {U8("Servidores|41||Área disciplinar (campo referente às disciplinas que o professor leciona na turma "
                    "de código n° 10)||Valor do campo não informado. É obrigatório o preenchimento do campo de pelo "
                    "menos uma disciplina.")}},
        TCaso50{"DocenteDaPreEscolaSemDisciplinas", EnFuncaoProfessor::FuncaoDocente, EnTipoTurma::TipoTurmaRegular,
                EnTipoMediacao::Presencial, 2, {}, Disciplinas({}), {}},
        TCaso50{"DocenteADistancia", EnFuncaoProfessor::FuncaoDocente, EnTipoTurma::TipoTurmaRegular,
                EnTipoMediacao::Distancia, 14, {3}, {"FUNCAO PROFESSOR"},
                {U8("Servidores|41||Escolas vinculadas - Função|DOCENTE|Valor do campo inválido, para o tipo de "
                    "mediação da turma de código 10.")}},
        TCaso50{"AuxiliarEmTurmaComplementar", EnFuncaoProfessor::FuncaoAuxiliar, EnTipoTurma::TipoTurmaComplementar,
                EnTipoMediacao::Presencial, 14, {}, QStringList{"FUNCAO PROFESSOR", "SITUACAO FUNCIONAL=(vazio)"},
                {U8("Servidores|41||Escolas vinculadas - Função|AUXILIAR/ASSISTENTE EDUCACIONAL|Valor do campo para a "
                    "escola vinculada de código n° 7 não coincide com as turmas que o professor leciona na escola. "
                    "\rA função 'AUXILIAR/ASSISTENTE EDUCACIONAL' só pode ser cadastrada para o professor que leciona "
                    "apenas em turmas regulares.")}},
        TCaso50{"TutorADistancia", EnFuncaoProfessor::FuncaoDocenteTutorEAD, EnTipoTurma::TipoTurmaRegular,
                EnTipoMediacao::Distancia, 14, {}, QStringList{"FUNCAO PROFESSOR=6", "SITUACAO FUNCIONAL=1"}
                    + Disciplinas({}),
                {}},
        TCaso50{"SemFuncao", EnFuncaoProfessor::FuncaoNaoInformada, EnTipoTurma::TipoTurmaRegular,
                EnTipoMediacao::Presencial, 14, {}, {"FUNCAO PROFESSOR"},
                {U8("Servidores|41||Escolas vinculadas - Função||Valor do campo não informado para a escola vinculada "
                    "de código n° 7.")}}));

// ----- record 60 -----

namespace {

struct TCaso60 {
    const char* Nome;
    int Tipo;  // EnTipoTurma
    EnTipoMediacao::Valores Mediacao;
    std::function<void(TAluno&, TConsultasPessoas&)> Alterar;
    QStringList Campos;
    QStringList Criticas;
};
void PrintTo(const TCaso60& c, std::ostream* os) { *os << c.Nome; }

// Expects one and the same value in each transport column, or no column at all when valor is
// empty. The names come from the record class, so a type added there is checked here too.
QStringList Transportes(const QString& valor)
{
    QStringList campos;
    for (const QString& nome : TRegistro60::TiposTransporte())
        campos << (valor.isEmpty() ? nome : nome + '=' + valor);
    return campos;
}

}  // namespace

class Registro60Casos : public ::testing::TestWithParam<TCaso60> {};

TEST_P(Registro60Casos, CamposECriticas)
{
    const TCaso60& caso = GetParam();
    // No class is added to the school for this record: class code 10, the mediation and the type
    // go straight to Preencher.
    auto escola = EscolaCompleta();
    TConsultasPessoas consultas;
    auto aluno = AlunoCompleto();
    caso.Alterar(*aluno, consultas);
    TListaCriticas criticas;
    std::unique_ptr<TRegistro> r(
        (new TRegistro60)->Preencher(*aluno, 10, consultas, criticas, *escola, caso.Mediacao, caso.Tipo));
    if (caso.Criticas.isEmpty())
        EXPECT_EQ(NomesCampos(*r), ColunasLayout("60"));
    VerificarCampos(*r, caso.Campos);
    EXPECT_EQ(CriticasCompletas(criticas), caso.Criticas);
}

// The first case changes nothing and serves as the reference: not using transport is written as 0,
// while the columns that depend on that answer are empty, not 0.
INSTANTIATE_TEST_SUITE_P(
    Regras, Registro60Casos,
    ::testing::Values(
        TCaso60{"RegularPresencialSemTransporte", EnTipoTurma::TipoTurmaRegular, EnTipoMediacao::Presencial,
                [](TAluno&, TConsultasPessoas&) {},
                QStringList{"CODIGO PESSOA ENTIDADE=ALU7", "CODIGO TURMA ENTIDADE=10", "TURMA MULTI=(vazio)",
                            "OUTRO ESPACO=1", "UTILIZA TRANSPORTE=0", "TRANSPORTE PUBLICO=(vazio)",
                            "AEE LIBRAS=(vazio)"}
                    + Transportes(QStringLiteral("(vazio)")),
                {}},
        TCaso60{"MultiVinteEDoisNaEtapaQuinze", EnTipoTurma::TipoTurmaRegular, EnTipoMediacao::Presencial,
                [](TAluno&, TConsultasPessoas& c) {
                    // Multi code 22 is accepted at census stage 15, and the column receives 15,
                    // not 22.
                    c.SerieEtapaMulti = 22;
                    c.Etapa = 15;
                },
                {"TURMA MULTI=15"}, {}},
        TCaso60{"MultiVinteEDoisNaEtapaVinteECinco", EnTipoTurma::TipoTurmaRegular, EnTipoMediacao::Presencial,
                [](TAluno&, TConsultasPessoas& c) {
                    // The same multi code 22 at stage 25 does not match, so the column is dropped.
                    // The critic names the class too, hence "7|10" where the other critics of this
                    // table leave the class part empty.
                    c.SerieEtapaMulti = 22;
                    c.SerieEtapa = 25;
                    c.Etapa = 25;
                },
                {"TURMA MULTI"},
                {"Alunos|7|10|Turma multi - Cadastro da turma do aluno|" + EnSerieEtapa::CodigoToStr(25)
                 + U8("|Valor do campo inválido. A turma multi que o aluno está matriculado não confere com a etapa da "
                      "série.")}},
        TCaso60{"AeeSemTransporteMesmoUsando", EnTipoTurma::TipoTurmaAEE, EnTipoMediacao::Presencial,
                [](TAluno& a, TConsultasPessoas&) {
                    // The student does use transport, but for an AEE class the question and the
                    // ten types come out empty, without a critic.
                    a.SetUtilizaTransporte(EnTipoBooleano::BooleanoSim);
                    // Item 5 is the only one marked of the eleven AEE types; it gives AEE LIBRAS=1
                    // and leaves AEE SOROBAN at 0.
                    Itens(*a.TiposAEE(), 11, {5});
                },
                QStringList{"UTILIZA TRANSPORTE=(vazio)", "OUTRO ESPACO=(vazio)", "AEE LIBRAS=1", "AEE SOROBAN=0",
                            "TURMA MULTI=(vazio)"}
                    + Transportes(QStringLiteral("(vazio)")),
                {}},
        TCaso60{"AeeSemTipoMarcado", EnTipoTurma::TipoTurmaAEE, EnTipoMediacao::Presencial,
                [](TAluno&, TConsultasPessoas&) {}, {"AEE LIBRAS=0"},
                {U8("Alunos|7||Tipos de atendimento educacional especializado||Valor do campo não informado. É "
                    "obrigatório o preenchimento de pelo menos um tipo de AEE, quando o aluno possuir deficiência.")}},
        TCaso60{"RegularADistanciaSemTransporte", EnTipoTurma::TipoTurmaRegular, EnTipoMediacao::Distancia,
                [](TAluno& a, TConsultasPessoas&) { a.SetUtilizaTransporte(EnTipoBooleano::BooleanoSim); },
                QStringList{"UTILIZA TRANSPORTE=(vazio)", "OUTRO ESPACO=(vazio)"} + Transportes(QStringLiteral("(vazio)")),
                {}},
        TCaso60{"TodosOsDezTransportes", EnTipoTurma::TipoTurmaRegular, EnTipoMediacao::Presencial,
                [](TAluno& a, TConsultasPessoas&) {
                    // Marking all ten types is an error, yet the ten columns keep their 1: here
                    // the critic does not remove the fields.
                    a.SetUtilizaTransporte(EnTipoBooleano::BooleanoSim);
                    a.SetTransportePublico(EnTipoTransporte::TransporteMunicipalPublico);
                    Itens(*a.Transportes(), 10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
                },
                QStringList{"UTILIZA TRANSPORTE=1", "TRANSPORTE PUBLICO=2"} + Transportes(QStringLiteral("1")),
                {U8("Alunos|7||Transporte escolar - Tipos de transporte escolar||Valor do campo inválido. Não é "
                    "permitido que todos os tipos de transporte sejam preenchidos.")}},
        TCaso60{"UsaTransporteSemTipo", EnTipoTurma::TipoTurmaRegular, EnTipoMediacao::SemiPresencial,
                [](TAluno& a, TConsultasPessoas&) {
                    // A semi-presential class still asks about transport. Use is declared without
                    // details, so two critics come, the one for public transport first, and OUTRO
                    // ESPACO stays empty.
                    a.SetUtilizaTransporte(EnTipoBooleano::BooleanoSim);
                    a.SetTransportePublico(EnTipoTransporte::NenhumTipoTransporte);
                },
                {"UTILIZA TRANSPORTE=1", "TRANSPORTE PUBLICO", "OUTRO ESPACO=(vazio)"},
                {U8("Alunos|7||Transporte escolar - Transporte público||") + kNaoInformado,
                 U8("Alunos|7||Transporte escolar - Tipos de transporte escolar||Valor do campo não informado. É "
                    "obrigatório o preenchimento de pelo menos um tipo de transporte escolar.")}},
        TCaso60{"ComplementarTudoVazio", EnTipoTurma::TipoTurmaComplementar, EnTipoMediacao::Presencial,
                [](TAluno& a, TConsultasPessoas& c) {
                    // In a complementary class neither the unanswered transport question nor multi
                    // code 22 raises a critic; both columns are simply empty.
                    a.SetUtilizaTransporte(EnTipoBooleano::BooleanoNaoInformado);
                    c.SerieEtapaMulti = 22;
                },
                {"TURMA MULTI=(vazio)", "UTILIZA TRANSPORTE=(vazio)", "AEE LIBRAS=(vazio)"}, {}}));

// Records 20 of the three kinds of class, with the export's lookups answered
// from a table: a clean class of each kind, then the rules one at a time.
#include "AjudaTestes.h"
#include "ClsEscola.h"
#include "ClsListaCriticas.h"
#include "ClsRegistro.h"
#include "ClsTurmaAEE.h"
#include "ClsTurmaComplementar.h"
#include "ClsTurmaRegular.h"
#include "SuporteCenso.h"
#include "UntConsultasCenso.h"
#include "UntRegistro20.h"

#include <gtest/gtest.h>

#include <functional>

using namespace Censo00;

namespace {

// The export's answers, as a class's data would give them.
class TConsultasTabela : public IConsultasCenso {
public:
    // The defaults describe a class that the regular rules accept as it stands: modality 1 with
    // stage 14 in a classroom class. A case changes them before Preencher runs, since the record
    // asks for them while it is being filled.
    int Modalidade = 1;
    int CursoProfissional = 0;
    int Etapa = 14;  // the census stage of any series stage
    // The constructor fills this, so the cases may dereference it without a check. An empty list
    // is still an answer and differs from nullopt.
    std::optional<QList<TItemAreaDisciplinaCenso>> Areas;
    int ValidacoesFuncoes = 0;

    TConsultasTabela()
    {
        // Area codes from 1 to 14 sit in order from index 0, so index 5 is area 6. A case that
        // picks an area by index depends on this order. The codes then skip 15, 18 to 22 and 24.
        QList<TItemAreaDisciplinaCenso> areas;
        for (int codigo : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 16, 17, 23, 25, 26, 27, 28, 29, 30, 31, 32, 99}) {
            TItemAreaDisciplinaCenso a;
            a.CodigoAreaDisciplina = codigo;
            // Together with the teacher below, this gives the three values a discipline column can
            // take in a clean class: area 3 is taught and has teacher 41, so it goes out as 1;
            // area 6 is taught with teacher 0, so it goes out as 2; the others are not taught and
            // go out as 0.
            a.Lecionada = codigo == 3 || codigo == 6;
            a.CodigoServidor = codigo == 3 ? 41 : 0;
            areas << a;
        }
        Areas = areas;
    }
    // The lookups ignore their arguments and give the stored answer for whatever class or stage
    // they are asked about. A test therefore varies the answer, not the key.
    int ModalidadeTurma(int) override { return Modalidade; }
    int CursoProfissionalTurma(int) override { return CursoProfissional; }
    int EtapaCenso(int) override { return Etapa; }
    std::optional<QList<TItemAreaDisciplinaCenso>> ListarAreasDisciplinas(int, qint64) override { return Areas; }
    // Adds no criticism of its own, so what ends up in the list comes from the record's rules. The
    // count lets a test see that the check was requested.
    void ValidarFuncoesProfessores(const TEscola&, int, TListaCriticas&, int) override { ++ValidacoesFuncoes; }
};

// A template, because the three class types take the same setters. It gives a classroom class
// number 12, from 07:30 to 11:45 on Monday and Friday, which is enough to pass the rules shared by
// the three kinds.
template <class T>
void Horario(T& t)
{
    t.SetCodigo(12);
    t.SetNome(QStringLiteral("5A"));
    t.SetTipoMediacao(EnTipoMediacao::Presencial);
    t.SetHoraInicial(QStringLiteral("07"));
    t.SetMinutoInicial(QStringLiteral("30"));
    t.SetHoraFinal(QStringLiteral("11"));
    t.SetMinutoFinal(QStringLiteral("45"));
    t.SetEstudaSegunda(true);
    t.SetEstudaSexta(true);
    // This is a real answer, sent as 0. LocalNaoInformado means that nobody answered, and a
    // classroom class is criticised for it.
    t.SetLocalDiferenciado(EnLocalDiferenciadoTurma::LocalNaoDiferenciado);
}

// Adds six places of operation to the complete school and marks just code 1. The other five exist
// unmarked, so a class that claims one of them can be refused.
std::unique_ptr<TEscola> EscolaComPredio()
{
    auto e = EscolaCompleta();
    for (int codigo = 1; codigo <= 6; ++codigo) {
        auto local = std::make_unique<TItemVinculoEscola>();
        local->SetCodigo(codigo);
        local->SetMarcado(codigo == 1);
        // The list takes ownership here, so local must not be used after this line.
        e->LocaisFuncionamento()->Adiciona(std::move(local));
    }
    return e;
}

// Keeps the school, the lookups, the record and the criticisms of one run together. Registro is
// declared after Escola and Consultas, so it is destroyed before them.
struct TResultado20 {
    std::unique_ptr<TEscola> Escola = EscolaComPredio();
    TConsultasTabela Consultas;
    std::unique_ptr<TRegistro> Registro;
    TListaCriticas Criticas;
    // Flattens each criticism to its five parts joined by a bar. An empty part keeps its bars, so
    // a missing value shows as two bars in a row. Comparing the whole list also checks the number
    // of criticisms and their order.
    QStringList Textos() const
    {
        QStringList t;
        for (int i = 0; i < Criticas.GetCount(); ++i) {
            const TCritica* c = Criticas.GetItens(i);
            t << QStringList{c->Modulo(), c->Codigo(), c->Campo(), c->Valor(), c->Descricao()}.join('|');
        }
        return t;
    }
    // The qualified name is needed because this member hides the free function of the same name.
    // Registro must already be filled, as it is dereferenced without a check.
    QString Campo(const QString& nome) const { return Censo00::Campo(*Registro, nome); }
};

using TAjusteRegular = std::function<void(TTurmaRegular&, TResultado20&)>;

// Builds an accepted regular class, lets the case spoil or change it, then fills the record. The
// class is local and is gone when the caller reads the result, while the school and lookups live
// on inside it.
std::unique_ptr<TResultado20> Regular(const TAjusteRegular& ajuste)
{
    auto r = std::make_unique<TResultado20>();
    TTurmaRegular turma;
    Horario(turma);
    // A code of 0 here means that the class has no stage, which has its own criticism. The number
    // that reaches the record is the answer of EtapaCenso, not this code.
    turma.SetCodigoSerieEtapa(14);
    // Must come before Preencher, which reads the class, the school and the lookups that the case
    // may have changed.
    ajuste(turma, *r);
    // Registro owns the record that Preencher returns, and deletes it along with the result.
    r->Registro.reset((new TRegistro20Regular)->Preencher(turma, *r->Escola, r->Consultas, r->Criticas));
    return r;
}

TEST(Registro20, TurmasLimpasDeCadaTipoSaemComAsColunasDoLayout)
{
    // The three kinds are held to one list of names in one order. A column that does not apply to
    // a kind must therefore still be written, blank, instead of being left out.
    const QStringList colunas = ColunasLayout(QStringLiteral("20"));
    const auto regular = Regular([](TTurmaRegular&, TResultado20&) {});
    EXPECT_EQ(regular->Textos(), QStringList());
    EXPECT_EQ(NomesCampos(*regular->Registro), colunas);
    EXPECT_EQ(regular->Consultas.ValidacoesFuncoes, 1) << "the teacher roles are checked first";
    // A regular class sends its code bare, as 12. A column with nothing to say is written as
    // blank, while a "no" answer is written as 0, as with Sunday and AEE here.
    VerificarCampos(*regular->Registro,
         {"CODIGO TURMA ENTIDADE=12", "CODIGO TURMA INEP=(vazio)", "TIPO MEDIACAO=1", "HORA INCIAL=07",
          "DIA SEMANA SEGUNDA=1", "DIA SEMANA DOMINGO=0", "ATENDIMENTO ESCOLARIZACAO=1", "ATENDIMENTO AEE=0",
          "CODIGO ATIVIDADE 1=(vazio)", "LOCAL DIFERENCIADO=0", "MODALIDADE=1", "ETAPA=14",
          "CODIGO CURSO TECNICO=(vazio)", "DISCIPLINAS 1.QUIMICA=0", "DISCIPLINAS 3.MATEMATICA=1",
          "DISCIPLINAS 6.LINGUA PORTUGUESA=2", "DISCIPLINAS 99.OUTRAS=0"});

    TResultado20 aee;
    TTurmaAEE turmaAee;
    Horario(turmaAee);
    aee.Registro.reset((new TRegistro20AEE)->Preencher(turmaAee, *aee.Escola, aee.Consultas, aee.Criticas));
    EXPECT_EQ(aee.Textos(), QStringList());
    EXPECT_EQ(NomesCampos(*aee.Registro), colunas);
    EXPECT_EQ(aee.Campo("ATENDIMENTO AEE"), "ATENDIMENTO AEE=1");
    EXPECT_EQ(aee.Campo("CODIGO TURMA ENTIDADE"), "CODIGO TURMA ENTIDADE=AEE12") << "apart from regular class 12";
    // The lookups still answer modality 1 and a full list of areas, so the blanks come from the
    // kind of class and not from lack of data. A regular class would send 0 for a discipline it
    // does not teach.
    EXPECT_EQ(aee.Campo("MODALIDADE"), "MODALIDADE=(vazio)");
    EXPECT_EQ(aee.Campo("DISCIPLINAS 3.MATEMATICA"), "DISCIPLINAS 3.MATEMATICA=(vazio)");

    TResultado20 comp;
    TTurmaComplementar turmaComp;
    Horario(turmaComp);
    // Eight activities against six columns: types 11 to 16 fill slots 1 to 6, and 17 and 18 are
    // dropped.
    for (int tipo = 11; tipo <= 18; ++tipo) {
        auto atividade = std::make_unique<TAtividadeTurmaComplementar>(TCodigoEscola(7), TCodigoTurma(12));
        atividade->SetCodigoTipoAtividade(tipo);
        turmaComp.Atividades()->Adicionar(std::move(atividade));
    }
    comp.Registro.reset((new TRegistro20Complementar)->Preencher(turmaComp, *comp.Escola, comp.Consultas, comp.Criticas));
    // The two surplus activities draw no criticism.
    EXPECT_EQ(comp.Textos(), QStringList());
    EXPECT_EQ(NomesCampos(*comp.Registro), colunas);
    EXPECT_EQ(comp.Campo("ATENDIMENTO ATIVIDADE COMPLEMENTAR"), "ATENDIMENTO ATIVIDADE COMPLEMENTAR=1");
    // The prefix keeps this class distinct from the regular and AEE classes that share the number
    // 12.
    EXPECT_EQ(comp.Campo("CODIGO TURMA ENTIDADE"), "CODIGO TURMA ENTIDADE=COMP12");
    EXPECT_EQ(comp.Campo("CODIGO ATIVIDADE 1"), "CODIGO ATIVIDADE 1=11");
    EXPECT_EQ(comp.Campo("CODIGO ATIVIDADE 6"), "CODIGO ATIVIDADE 6=16") << "eight activities, six sent";
}

struct TCaso20 {
    // Becomes part of the test's name through the generator at the end of the suite, so it must be
    // unique and made of letters, digits or underscores.
    const char* Nome;
    TAjusteRegular Ajuste;
    QStringList Campos;  // "NAME=text", "NAME=(vazio)", or "NAME" alone for no field
    QStringList Criticas;  // "Modulo|Codigo|Campo|Valor|Descricao"
};

class Registro20Casos : public ::testing::TestWithParam<TCaso20> {};

TEST_P(Registro20Casos, CamposECriticas)
{
    const TCaso20& caso = GetParam();
    const auto r = Regular(caso.Ajuste);
    // Checks just the fields that the case lists, whereas the criticisms below must match in full,
    // with none extra and in the same order.
    VerificarCampos(*r->Registro, caso.Campos);
    EXPECT_EQ(r->Textos(), caso.Criticas);
}

// Shared by the cases whose stage is refused at a distance. The text covers several modalities at
// once, so a stage named in it, such as 30, can still be refused under modality 4.
const QString kEtapaDistancia =
    U8("Valor do campo inválido. A etapa da turma é inválida para o tipo de mediação. O campo deve ser preenchido com "
       "as etapas 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 70, 71, 73, 74, 64, 67 ou 68 quando a turma for "
       "EDUCAÇÃO A DISTÂNCIA.");

// A distance-education class whose disciplines all have their teacher.
void Distancia(TTurmaRegular& t, TResultado20& r)
{
    // Horario has already set a classroom class, so this must run after it. The timetable is left
    // filled in on purpose for the record to ignore.
    t.SetTipoMediacao(EnTipoMediacao::Distancia);
    // A distance class may not state a place, and the one set by Horario would add a criticism.
    t.SetLocalDiferenciado(EnLocalDiferenciadoTurma::LocalNaoInformado);
    // Area 6 starts without a teacher, which a distance class may not have. Giving teacher 9 to
    // the whole list removes that criticism.
    for (TItemAreaDisciplinaCenso& a : *r.Consultas.Areas)
        a.CodigoServidor = 9;
}

INSTANTIATE_TEST_SUITE_P(
    Regras, Registro20Casos,
    ::testing::Values(
        TCaso20{"DistanciaSemHorarioNemCritica",
                [](TTurmaRegular& t, TResultado20& r) {
                    Distancia(t, r);
                    // The default stage 14 is not accepted at a distance, whereas 30 is under
                    // modality 1.
                    r.Consultas.Etapa = 30;
                },
                {"TIPO MEDIACAO=3", "HORA INCIAL=(vazio)", "MINUTO FINAL=(vazio)", "DIA SEMANA SEGUNDA=(vazio)",
                 "LOCAL DIFERENCIADO=(vazio)", "MODALIDADE=1", "ETAPA=30"},
                {}},
        TCaso20{"DistanciaComLocalInformado",
                [](TTurmaRegular& t, TResultado20& r) {
                    Distancia(t, r);
                    // Comes after Distancia, which clears the place and would undo this.
                    t.SetLocalDiferenciado(EnLocalDiferenciadoTurma::SalaAnexa);
                    r.Consultas.Etapa = 30;
                },
                {"LOCAL DIFERENCIADO"},
                {U8("Turmas|12|Identificação - Local diferenciado|SALA ANEXA|Valor do campo inválido. O campo não "
                    "deve possuir informação, quando o campo 'Tipo de mediação' for diferente de 'PRESENCIAL' e "
                    "'SEMIPRESENCIAL'.")}},
        TCaso20{"PresencialSemDiasDaSemana",
                [](TTurmaRegular& t, TResultado20&) {
                    // Monday and Friday are the days Horario sets, so clearing both leaves none.
                    // The day fields are then left out of the record, and one criticism speaks for
                    // the whole week.
                    t.SetEstudaSegunda(false);
                    t.SetEstudaSexta(false);
                },
                {"DIA SEMANA DOMINGO", "DIA SEMANA SEGUNDA", "DIA SEMANA SABADO", "HORA INCIAL=07"},
                {U8("Turmas|12|Identificação - Dias da semana que a turma tem aula||Valor do campo não informado. É "
                    "obrigatório o preenchimento de pelo menos um dia da semana.")}},
        TCaso20{"PresencialSemMinutoFinal", [](TTurmaRegular& t, TResultado20&) { t.SetMinutoFinal(QString()); },
                {"MINUTO FINAL", "HORA FINAL=11"},
                {U8("Turmas|12|Identificação - Hora final - Minutos||Valor do campo não informado.")}},
        TCaso20{"SemMediacao",
                [](TTurmaRegular& t, TResultado20&) {
                    // With no mediation the record drops modality and stage without criticising
                    // them, and leaves the timetable blank. The missing mediation is the one thing
                    // reported.
                    t.SetTipoMediacao(EnTipoMediacao::NenhumTipoMediacao);
                    t.SetLocalDiferenciado(EnLocalDiferenciadoTurma::LocalNaoInformado);
                },
                {"TIPO MEDIACAO", "MODALIDADE", "ETAPA", "HORA INCIAL=(vazio)", "LOCAL DIFERENCIADO=(vazio)"},
                {U8("Turmas|12|Identificação - Tipo de mediação||Valor do campo não informado.")}},
        TCaso20{"PreEscolaSemDisciplinas",
                [](TTurmaRegular&, TResultado20& r) {
                    r.Consultas.Etapa = 2;
                    // An empty list of areas leaves the discipline columns blank and is accepted
                    // at stage 2. A list whose areas are all untaught is another matter: it sends
                    // zeros and is criticised.
                    r.Consultas.Areas = QList<TItemAreaDisciplinaCenso>();
                },
                {"ETAPA=2", "DISCIPLINAS 1.QUIMICA=(vazio)", "DISCIPLINAS 3.MATEMATICA=(vazio)",
                 "DISCIPLINAS 99.OUTRAS=(vazio)"},
                {}},
        TCaso20{"NenhumaDisciplinaLecionada",
                [](TTurmaRegular&, TResultado20& r) {
                    for (TItemAreaDisciplinaCenso& a : *r.Consultas.Areas)
                        a.Lecionada = false;
                },
                {"DISCIPLINAS 3.MATEMATICA=0", "DISCIPLINAS 6.LINGUA PORTUGUESA=0"},
                {U8("Turmas|12|Área disciplinar (campo referente às disciplinas da série da qual a turma "
                    "pertence)||Valor do campo não informado. É obrigatório o preenchimento do campo para pelo menos "
                    "uma disciplina.")}},
        TCaso20{"DistanciaDisciplinaSemDocente",
                [](TTurmaRegular& t, TResultado20& r) {
                    // Run first, because it gives all the areas a teacher and would undo the
                    // change to area 6 below. A classroom class in the same state sends 2 for the
                    // area; a distance class loses the field and is criticised.
                    Distancia(t, r);
                    (*r.Consultas.Areas)[5].CodigoServidor = 0;  // area 6
                    r.Consultas.Etapa = 30;
                },
                {"DISCIPLINAS 3.MATEMATICA=1", "DISCIPLINAS 6.LINGUA PORTUGUESA"},
                {U8("Turmas|12|Área disciplinar (campo referente às disciplinas da série da qual a turma "
                    "pertence)||Valor do campo inválido. A turma não pode oferecer disciplina sem docente vinculado "
                    "quando o tipo de mediação for igual a 'EDUCAÇÃO A DISTÂNCIA'.")}},
        TCaso20{"DistanciaModalidadeProfissionalFalhaNaEtapa",
                [](TTurmaRegular& t, TResultado20& r) {
                    Distancia(t, r);
                    // Modality 4 passes at a distance and is sent, but stage 30 does not belong to
                    // it. The criticism names the school, code 7, and not the class, because
                    // stages are part of the school's data.
                    r.Consultas.Modalidade = 4;
                    r.Consultas.Etapa = 30;
                },
                {"MODALIDADE=4", "ETAPA"}, {U8("Escolas|7|Etapas existentes na escola|1º ANO|") + kEtapaDistancia}},
        TCaso20{"DistanciaEjaEtapa72",
                [](TTurmaRegular& t, TResultado20& r) {
                    Distancia(t, r);
                    r.Consultas.Modalidade = 3;
                    // Stage 72 is accepted under modality 3, although the text of kEtapaDistancia
                    // does not mention it.
                    r.Consultas.Etapa = 72;
                },
                {"MODALIDADE=3", "ETAPA=72"}, {}},
        TCaso20{"DistanciaModalidadeEspecial",
                [](TTurmaRegular& t, TResultado20& r) {
                    Distancia(t, r);
                    // A refused modality does not stop the stage check: both are criticised,
                    // modality first, and both fields are left out.
                    r.Consultas.Modalidade = 2;
                    r.Consultas.Etapa = 30;
                },
                {"MODALIDADE", "ETAPA"},
                {U8("Escolas|7|Dados educacionais - Etapas / Formas do ensino - Etapas existentes na "
                    "escola|ESPECIAL|Valor do campo inválido. A modalidade da turma deve ser igual a 'REGULAR', 'EJA' "
                    "ou 'PROFISSIONAL', quando o campo 'Tipo de mediação' for preenchido com o valor 'EDUCAÇÃO A "
                    "DISTÂNCIA'."),
                 U8("Escolas|7|Etapas existentes na escola|1º ANO|") + kEtapaDistancia}},
        TCaso20{"SemModalidade", [](TTurmaRegular&, TResultado20& r) { r.Consultas.Modalidade = 0; },
                {"MODALIDADE", "ETAPA"},
                {U8("Escolas|7|Dados educacionais - Etapas / Formas do ensino - Etapas existentes na escola||Valor do "
                    "campo não preenchido.")}},
        TCaso20{"EtapaRegularForaDaLista", [](TTurmaRegular&, TResultado20& r) { r.Consultas.Etapa = 30; },
                {"ETAPA"},
                {U8("Escolas|7|Etapas existentes na escola|1º ANO|Valor do campo inválido. A etapa da turma é "
                    "inválida para o tipo de mediação. O campo deve ser preenchido com as etapas 1, 2, 3, 14, 15, 16, "
                    "17, 18, 19, 20, 21, 22, 23, 25, 26, 27, 28, 29, 35, 36, 37, 38, 41 ou 56 quando a turma for "
                    "Modalidade Ensino Regular - PRESENCIAL.")}},
        TCaso20{"SemSerieEtapa", [](TTurmaRegular& t, TResultado20&) { t.SetCodigoSerieEtapa(0); }, {"ETAPA"},
                {U8("Escolas|7|Etapas existentes na escola||Valor do campo não informado.")}},
        TCaso20{"MultisseriadaUsaAEtapaDoGrupo",
                [](TTurmaRegular& t, TResultado20& r) {
                    t.SetTurmaMulti(true);
                    // The group's code takes the place of the series code. The table answers the
                    // same for any code, so Etapa is also set to 56, a stage that the classroom
                    // list accepts.
                    t.SetCodigoSerieEtapaMulti(56);
                    r.Consultas.Etapa = 56;
                },
                {"ETAPA=56"}, {}},
        TCaso20{"CursoTecnicoDeEtapaProfissional",
                [](TTurmaRegular&, TResultado20& r) {
                    r.Consultas.Modalidade = 4;
                    r.Consultas.Etapa = 39;
                    // The course column carries this number as it is; the default 0 leaves it
                    // blank.
                    r.Consultas.CursoProfissional = 5005;
                },
                {"ETAPA=39", "CODIGO CURSO TECNICO=5005"}, {}},
        TCaso20{"LocalQueAEscolaNaoTem",
                [](TTurmaRegular& t, TResultado20&) {
                    // The school has this place on its list but unmarked, so the class claims a
                    // place that the school does not have.
                    t.SetLocalDiferenciado(EnLocalDiferenciadoTurma::UnidadePrisional);
                },
                {"LOCAL DIFERENCIADO"},
                {U8("Turmas|12|Identificação - Local diferenciado|UNIDADE PRISIONAL|Valor do campo inválido. O campo "
                    "só deve ser informado com esse valor, quando a escola possuir o local de funcionamento: "
                    "'UNIDADE PRISIONAL'.")}},
        TCaso20{"LocalNaoInformadoPresencial",
                [](TTurmaRegular& t, TResultado20&) {
                    // Blank and accepted for a distance class, but a classroom class must answer,
                    // even if just to say that the place is not a special one.
                    t.SetLocalDiferenciado(EnLocalDiferenciadoTurma::LocalNaoInformado);
                },
                {"LOCAL DIFERENCIADO"},
                {U8("Turmas|12|Identificação - Local diferenciado||Valor do campo não informado.")}},
        TCaso20{"EscolaSemInep",
                [](TTurmaRegular&, TResultado20& r) { r.Escola->SetCodigoEscolaInep(0); },
                {"CODIGO ESCOLA INEP", "TIPO REGISTRO=20"}, {}}),
    [](const ::testing::TestParamInfo<TCaso20>& info) { return std::string(info.param.Nome); });

TEST(Registro20, AeeEComplementarSoAceitamPresencial)
{
    // Semi-presence is refused here as well as distance; an AEE class must be held in person.
    for (const auto mediacao : {EnTipoMediacao::SemiPresencial, EnTipoMediacao::Distancia}) {
        SCOPED_TRACE(int(mediacao));
        TResultado20 aee;
        TTurmaAEE turma;
        Horario(turma);
        turma.SetTipoMediacao(mediacao);
        // Keeps a place filled in so that the second criticism appears. Even the answer that there
        // is no special place counts as information.
        turma.SetLocalDiferenciado(EnLocalDiferenciadoTurma::LocalNaoDiferenciado);
        aee.Registro.reset((new TRegistro20AEE)->Preencher(turma, *aee.Escola, aee.Consultas, aee.Criticas));
        // An empty string, not a name followed by (vazio): the field is missing from the record,
        // as happens with a refused value.
        EXPECT_EQ(aee.Campo("TIPO MEDIACAO"), QString());
        EXPECT_EQ(aee.Textos(),
                  (QStringList{U8("Turmas AEE|12|Identificação - Tipo de mediação||Valor do campo não informado."),
                               U8("Turmas AEE|12|Identificação - Local diferenciado|A TURMA NÃO ESTÁ EM LOCAL DE "
                                  "FUNCIONAMENTO DIFERENCIADO|Valor do campo inválido. O campo não deve possuir "
                                  "informação, quando o campo 'Tipo de mediação' for diferente de 'PRESENCIAL'.")}));
    }
}

TEST(Registro20, ComplementarSemAtividadeEscreveOsSeisVazios)
{
    TResultado20 comp;
    TTurmaComplementar turma;
    Horario(turma);
    comp.Registro.reset((new TRegistro20Complementar)->Preencher(turma, *comp.Escola, comp.Consultas, comp.Criticas));
    // The six columns are still written, each blank, although the lack of activities is criticised
    // once for the whole group.
    for (int slot = 1; slot <= 6; ++slot)
        EXPECT_EQ(comp.Campo(QStringLiteral("CODIGO ATIVIDADE %1").arg(slot)),
                  QStringLiteral("CODIGO ATIVIDADE %1=(vazio)").arg(slot));
    EXPECT_EQ(comp.Textos(), QStringList{U8("Turmas complementares|12|Atividades complementares da turma||Valor do "
                                            "campo não informado. É obrigatório o preenchimento do campo para pelo "
                                            "menos uma atividade complementar.")});
}

// A complementary class of 1 to 6 activities sends each in its slot, in
// the class's order, and leaves the slots after them empty.
TEST(Registro20, ComplementarComUmaTresOuSeisAtividadesEscreveCadaUmaNoSeuLugar)
{
    // One, a middle count and the full six, so the edge between filled and blank slots falls in a
    // different place each time.
    for (const int quantidade : {1, 3, 6}) {
        SCOPED_TRACE(quantidade);
        TResultado20 comp;
        TTurmaComplementar turma;
        Horario(turma);
        for (int i = 1; i <= quantidade; ++i) {
            auto atividade = std::make_unique<TAtividadeTurmaComplementar>(TCodigoEscola(7), TCodigoTurma(12));
            // The code carries its position, so an activity in the wrong slot shows up: the third
            // is 11003 and must be in slot 3.
            atividade->SetCodigoTipoAtividade(11000 + i);
            turma.Atividades()->Adicionar(std::move(atividade));
        }
        comp.Registro.reset((new TRegistro20Complementar)->Preencher(turma, *comp.Escola, comp.Consultas, comp.Criticas));
        // With three activities, slots 1 to 3 expect 11001 to 11003 and slots 4 to 6 expect a
        // blank.
        for (int slot = 1; slot <= 6; ++slot)
            EXPECT_EQ(comp.Campo(QStringLiteral("CODIGO ATIVIDADE %1").arg(slot)),
                      QStringLiteral("CODIGO ATIVIDADE %1=%2")
                          .arg(slot)
                          .arg(slot <= quantidade ? QString::number(11000 + slot) : QStringLiteral("(vazio)")));
        // Having fewer than six activities is no reason for criticism; one is enough.
        EXPECT_EQ(comp.Textos(), QStringList());
    }
}

}  // namespace

// Minutes built for printing and printed: the preview of a class from its
// live data, the lists of a unified print, the layout chosen by model and
// series module (through the layouts registered), the shared texts of the
// layouts and the checks before a print.
#include "SuporteAtas.h"

#include "ClsDocumentoImpresso.h"
#include "UntExcecoesAtas.h"
#include "UntLGImpressaoAtas.h"

namespace {
class ImpressaoAtas : public TesteAtasEdicao {
protected:
    void TearDown() override
    {
        // The registered factories hold references to TImpresso objects that were locals of the
        // test body and no longer exist here. Putting an empty function under each name keeps a
        // later test from reaching them.
        for (const QString& classe : m_registradas)
            TLGImpressaoAtas::RegistrarLayout(classe, {});
        TesteAtasEdicao::TearDown();
    }

    // A layout that records what it was asked to print, or refuses.
    struct TImpresso {
        // Counts layouts built, not prints completed: it rises in the factory, before Imprimir
        // runs, so a print refused by the layout is counted too.
        int Vezes = 0;
        bool Previa = false;
        QString Turma;
    };
    // The record is captured by reference and must outlive each print made with this layout. The
    // optional validar runs inside Imprimir, where a throw stands for a layout refusing the
    // minutes.
    void RegistrarLayout(const QString& classe, TImpresso& impresso, std::function<void()> validar = {})
    {
        m_registradas << classe;
        TLGImpressaoAtas::RegistrarLayout(classe, [&impresso, validar](const TAta& ata, bool previa) {
            class TLayout : public TDocumentoImpresso {
            public:
                explicit TLayout(std::function<void()> v) : TDocumentoImpresso(QString()), m_validar(std::move(v)) {}
                // Replaces the base printing altogether, so no document is produced and the empty
                // HTML below is enough.
                void Imprimir() override
                {
                    if (m_validar)
                        m_validar();
                }

            protected:
                QString MontarHtml() override { return {}; }

            private:
                std::function<void()> m_validar;
            };
            ++impresso.Vezes;
            impresso.Previa = previa;
            impresso.Turma = ata.NomeTurma();
            return std::make_unique<TLayout>(validar);
        });
    }

    // May hold the same class more than once when a test registers it again. Clearing a name twice
    // does no harm.
    QStringList m_registradas;
};

// Turns a student's grades into text such as "10=8.500/2": subject code, grade, absences. Grade
// and absences go into one arg call, which fills both places in a single pass, so a percent sign
// in the grade could not be taken for a placeholder.
QStringList Notas(const TAlunoAta& aluno)
{
    QStringList notas;
    for (const TNotaAta* nota : *aluno.Notas())
        notas << QStringLiteral("%1=%2/%3").arg(nota->CodigoDisciplinaAta()).arg(nota->Nota(), nota->Falta());
    return notas;
}
}  // namespace

TEST_F(ImpressaoAtas, PreviaDaTurmaComSeusDadosVivos)
{
    // A class that does not exist gives a null pointer, not an empty preview, so callers have to
    // test the result.
    EXPECT_EQ(Logica().MontarAtaPrevia(99), nullptr) << "a missing class has no preview";
    auto previa = Logica().MontarAtaPrevia(1);
    ASSERT_NE(previa, nullptr);
    EXPECT_EQ(previa->Codigo(), 0) << "the class has no stored minutes yet";
    EXPECT_EQ(previa->NomeEscola(), "ESCOLA A");
    EXPECT_EQ(previa->NomeSerie(), "5º ANO");
    EXPECT_EQ(previa->Modulo(), TiposEnumerados::ModuloI);
    EXPECT_EQ(previa->Tipo(), EnTipoAta::AtaPrincipal);
    QStringList colunas;
    for (const TDisciplinaAta* d : *previa->Disciplinas())
        colunas << QStringLiteral("%1 %2 %3").arg(d->Codigo()).arg(d->Nome(), d->CargaHoraria());
    EXPECT_EQ(colunas, QStringList({"10 PORTUGUÊS 40", "11 MATEMÁTICA 38"}));
    // An ASSERT, since the GetItem calls below rely on the three students being there.
    ASSERT_EQ(previa->Alunos()->Count(), 3);
    // The concept's text whatever the average holds; no averages, no cells.
    EXPECT_EQ(Notas(*previa->Alunos()->GetItem(0)), QStringList({"10=8.500/2", "11=MB/1"}));
    EXPECT_TRUE(previa->Alunos()->GetItem(2)->Notas()->Count() == 0);

    // Once the class has open minutes, the same preview carries their code instead of 0. That is
    // how a caller tells a class with stored minutes from one without.
    const int ata = NovaAta(QStringLiteral("EM ABERTA"));
    EXPECT_EQ(Logica().MontarAtaPrevia(1)->Codigo(), ata);
}

TEST_F(ImpressaoAtas, ListasDaImpressaoUnificada)
{
    // Three minutes that differ in one respect each: an open one, a final one of the same school
    // and a final one of another school. The apostrophe in the other school's name also puts a
    // quote character into the data.
    const int aberta = NovaAta(QStringLiteral("EM ABERTA"));
    const int finalizada = NovaAta(QStringLiteral("FINALIZADA"), 0);
    NovaAta(QStringLiteral("FINALIZADA"), 0, QStringLiteral("ESCOLA D'ÁGUA"));
    auto ata = Logica().RecuperarAta(aberta, EnTipoAta::AtaPrincipal);
    // The open minutes serve only as the reference for the search and are not in the result
    // themselves, because the list takes final ones.
    auto unificadas = Logica().ListarAtasUnificadas(*ata);
    ASSERT_NE(unificadas, nullptr);
    ASSERT_EQ(unificadas->Count(), 1) << "the open minutes and another school's stay out";
    EXPECT_EQ(unificadas->GetItem(0)->Codigo(), finalizada);

    auto previas = Logica().ListarAtasPreviasUnificadas(1, 1, 1);
    ASSERT_NE(previas, nullptr);
    ASSERT_EQ(previas->Count(), 1);
    EXPECT_EQ(previas->GetItem(0)->NomeTurma(), "5A");
    // The preview list is the counterpart for classes still open: the entry is built from the
    // class yet keeps the code of its stored open minutes.
    EXPECT_EQ(previas->GetItem(0)->Codigo(), aberta);
    EXPECT_EQ(previas->GetItem(0)->Alunos()->Count(), 3);
    // With nothing found the result is null rather than an empty list, which is why the lists
    // above are checked for null before Count.
    EXPECT_EQ(Logica().ListarAtasPreviasUnificadas(1, 2, 1), nullptr) << "no open class there";
}

TEST_F(ImpressaoAtas, LayoutPorModeloEModulo)
{
    using namespace EnModeloAta;
    using TiposEnumerados::Modulo;
    // Picoredo has one layout for ModuloI and another for a series without module, while Cafelda
    // gives the same layout for both modules tried. The general model leads to a class whose name
    // does not follow the enumerator's. No model, and the value 14 that names no model, both give
    // an empty name.
    const struct {
        Valores Modelo;
        Modulo Serie;
        const char* Classe;
    } casos[] = {
        {SemModeloAta, TiposEnumerados::ModuloI, ""},
        {ModeloAtaFundamentalPicoredo, TiposEnumerados::ModuloI, "TImpressaoAtaFund1ao5AnoPicoredo"},
        {ModeloAtaFundamentalPicoredo, TiposEnumerados::SemModulo, "TImpressaoAtaFund6ao9AnoPicoredo"},
        {ModeloAtaFundamentalIntegralCafelda, TiposEnumerados::ModuloI, "TImpressaoAtaFundIntegralCafelda"},
        {ModeloAtaFundamentalIntegralCafelda, TiposEnumerados::ModuloII, "TImpressaoAtaFundIntegralCafelda"},
        {ModeloAtaFundamentalIntegralMarinco, TiposEnumerados::ModuloII, "TImpressaoAtaFundIntegralMarinco"},
        {ModeloAtaFundamentalGeral, TiposEnumerados::ModuloI, "TImpressaoAtaFund1ao5AnoQuintelo"},
        {ModeloAtaEja1e2CicloMarinco, TiposEnumerados::ModuloII, "TImpressaoAtaEja1e2CicloMarinco"},
        {ModeloAtaEja3e4CicloMarinco, TiposEnumerados::ModuloI, "TImpressaoAtaEja3e4CicloMarinco"},
        {Valores(14), TiposEnumerados::ModuloI, ""},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(TLGImpressaoAtas::ClasseLayout(caso.Modelo, caso.Serie), QLatin1String(caso.Classe))
            << int(caso.Modelo) << " " << int(caso.Serie);
    // Unified layouts are looked up separately: a model can have an individual layout and no
    // unified one, as Picoredo does.
    EXPECT_EQ(TLGImpressaoAtas::ClasseLayoutUnificado(ModeloAtaFundamentalFozendra),
              "TImpressaoAtaUnificadaFund1ao5AnoFozendra");
    EXPECT_TRUE(TLGImpressaoAtas::ClasseLayoutUnificado(ModeloAtaFundamentalPicoredo).isEmpty());
}

TEST_F(ImpressaoAtas, ImpressaoPeloModeloDoCurso)
{
    TImpresso impresso;
    // The name has to match what ClasseLayout gives for the course's model and the ModuloI series,
    // otherwise the print would not reach this record.
    RegistrarLayout(QStringLiteral("TImpressaoAtaFund1ao5AnoPicoredo"), impresso);
    auto ata = Logica().RecuperarAta(NovaAta(), EnTipoAta::AtaPrincipal);
    Logica().ImprimirAta(ata.get(), false);
    EXPECT_EQ(impresso.Vezes, 1);
    EXPECT_FALSE(impresso.Previa);
    // The preview is a temporary, but it lives until the end of the full expression, so the raw
    // pointer stays valid for the whole call.
    Logica().ImprimirAta(Logica().MontarAtaPrevia(1).get(), true);
    EXPECT_EQ(impresso.Vezes, 2);
    EXPECT_TRUE(impresso.Previa);
    // Null minutes are passed over silently: no layout is built and, as the check below shows, no
    // message is given.
    Logica().ImprimirAta(nullptr, false);
    EXPECT_EQ(impresso.Vezes, 2) << "nothing to print";
    EXPECT_TRUE(Mensagens().isEmpty());

    // A model whose layout this build lacks says so; an unknown model prints
    // nothing; no model is warned of.
    Executar(QStringLiteral("UPDATE TABCURSO SET MODELOATA = 'FUNDAMENTAL - TORRILHA'"));
    // The minutes object was loaded before the UPDATE, yet the new model takes effect. The model
    // is read from the course at the time of the print, not kept in the object.
    Logica().ImprimirAta(ata.get(), false);
    TLGImpressaoAtas::ImprimirAta(*ata, EnModeloAta::Valores(14), false);
    Executar(QStringLiteral("UPDATE TABCURSO SET MODELOATA = NULL"));
    Logica().ImprimirAta(ata.get(), false);
    // Exactly two messages for three calls: the first is from the model without a layout, the
    // second from the course without a model. The unknown value 14 printed between them adds none.
    EXPECT_EQ(Mensagens(),
              QStringList({"A impressão de atas do modelo \"FUNDAMENTAL - TORRILHA\" ainda não está disponível nesta "
                           "versão do sistema.",
                           "O modelo de ata não foi informado para o curso da ata. Informe o modelo de ata no "
                           "cadastro do curso."}));
    EXPECT_EQ(impresso.Vezes, 2);
}

TEST_F(ImpressaoAtas, RecusasDoLayoutViramAvisos)
{
    auto ata = Logica().RecuperarAta(NovaAta(), EnTipoAta::AtaPrincipal);
    // Each refusal carries the text "x", which must not show up: the warning is chosen by the type
    // of the exception, not by its message.
    const struct {
        std::function<void()> Recusa;
        const char* Aviso;
    } casos[] = {
        {[] { throw AtaSemAlunoException(QStringLiteral("x")); },
         "Não foi possível realizar a impressão pois não existe nenhum aluno vinculado à ata selecionada."},
        {[] { throw AtaSemDisciplinaException(QStringLiteral("x")); },
         "Não foi possível realizar a impressão pois não existe nenhuma disciplina vinculada à ata selecionada."},
        {[] { throw QtdeDisciplinasAtaSuperiorException(QStringLiteral("x")); },
         "Não foi possível realizar a impressão pois a quantidade de disciplinas é superior ao limite do modelo da "
         "ata selecionada."},
    };
    for (const auto& caso : casos) {
        TImpresso impresso;
        // Registering again replaces the factory of the previous pass, whose record went out of
        // scope with that pass. It has to come before the print.
        RegistrarLayout(QStringLiteral("TImpressaoAtaFund1ao5AnoPicoredo"), impresso, caso.Recusa);
        Dialogos::LimparExibidos();
        Logica().ImprimirAta(ata.get(), false);
        EXPECT_EQ(Mensagens(), QStringList{QString::fromUtf8(caso.Aviso)});
    }
    TImpresso impresso;
    // An exception outside the three known types must not be turned into a warning. ImprimirAta
    // lets it through to its caller.
    RegistrarLayout(QStringLiteral("TImpressaoAtaFund1ao5AnoPicoredo"), impresso,
                    [] { throw Excecao(QStringLiteral("outra")); });
    EXPECT_THROW(Logica().ImprimirAta(ata.get(), false), Excecao) << "other errors reach the window";
}

TEST_F(ImpressaoAtas, TextosComunsDosLayouts)
{
    // Built in memory with no type set, and treated as main minutes by the texts below. The
    // calendar is passed separately, so no database row is involved.
    TAta ata;
    ata.SetNomeEscola(QStringLiteral("ESCOLA A"));
    ata.SetNomeSerie(QStringLiteral("5º ANO"));
    ata.SetNomeTurma(QStringLiteral("5A"));
    TCalendario calendario;
    calendario.SetAnoLetivo(QStringLiteral("2026"));
    EXPECT_EQ(TLGImpressaoAtas::TituloAta(ata, false), "ATA DOS RESULTADOS FINAIS");
    EXPECT_EQ(TLGImpressaoAtas::DescricaoTipoAta(ata), "finais");
    EXPECT_EQ(TLGImpressaoAtas::TextoLogAta(ata, calendario, false),
              U8("IMPRESSÃO DA ATA DE RESULTADOS FINAIS (PRINCIPAL) DO ANO LETIVO 2026, DA ESCOLA ESCOLA A, DA SÉRIE "
                 "5º ANO, DA TURMA 5A"));
    // A calendar without an end date prints no results date, never 30/12/1899.
    EXPECT_EQ(TLGImpressaoAtas::DataResultadoAta(ata, calendario).Formatar(), "");
    calendario.SetTermino(TData(2026, 12, 12));
    EXPECT_EQ(TLGImpressaoAtas::DataResultadoAta(ata, calendario).Formatar(), "12/12/2026");

    ata.SetTipo(EnTipoAta::AtaNoa);
    EXPECT_EQ(TLGImpressaoAtas::TituloAta(ata, false), "ATA DE RECUPERAÇÃO ESPECIAL");
    // In a preview the title ignores the type: NOA minutes also get the final results wording. The
    // log text below does the same but still names the type in parentheses.
    EXPECT_EQ(TLGImpressaoAtas::TituloAta(ata, true), U8("PRÉ-VISUALIZAÇÃO DA ATA DOS RESULTADOS FINAIS"));
    EXPECT_EQ(TLGImpressaoAtas::DescricaoTipoAta(ata), "de recuperação especial");
    EXPECT_EQ(TLGImpressaoAtas::TextoLogAta(ata, calendario, true),
              U8("IMPRESSÃO DA PRÉ-VISUALIZAÇÃO DA ATA DE RESULTADOS FINAIS (NOA) DO ANO LETIVO 2026, DA ESCOLA "
                 "ESCOLA A, DA SÉRIE 5º ANO, DA TURMA 5A"));
    // The calendar still has its end date from above, but NOA minutes do not fall back on it, so
    // the date stays undefined.
    EXPECT_FALSE(TLGImpressaoAtas::DataResultadoAta(ata, calendario).Definida());

    // Pages are rounded up: 25 lines fill one page of 25, 26 need a second, and 0 lines give 0
    // pages. Naming std::pair in the first element is enough for the type of the whole list to be
    // deduced.
    for (const auto& [linhas, paginas] : {std::pair{0, 0}, {1, 1}, {25, 1}, {26, 2}, {50, 2}, {51, 3}})
        EXPECT_EQ(TLGImpressaoAtas::QuantidadePaginas(linhas, 25), paginas) << linhas;
}

TEST_F(ImpressaoAtas, CelulaDoNomeDaDisciplina)
{
    const QString span = QStringLiteral("<span class=\"NomeDisciplina\">");
    // In these rows a line takes up to 17 characters: "EDUCAÇÃO FÍSICA E" has 17 and stays
    // together, while "LÍNGUA ESTRANGEIRA" would have 18 and is broken. A name that is not divided
    // shares its line with the span tag; a divided one starts after it. The load "null" leaves the
    // hours out, whereas an empty load still gives "<br>h".
    const struct {
        const char* Nome;
        const char* Carga;
        QStringList Linhas;
    } casos[] = {
        {"LÍNGUA ESTRANGEIRA MODERNA - INGLÊS", "80",
         {span, "LÍNGUA", "<br>", "ESTRANGEIRA", "<br>", "MODERNA - INGLÊS", "<br>80h", "</span></td>"}},
        {"EDUCAÇÃO FÍSICA E ESPORTES", "null", {span, "EDUCAÇÃO FÍSICA E", "<br>", "ESPORTES", "</span></td>"}},
        {"ARTES", "null", {span + "ARTES", "</span></td>"}},
        {"CIÊNCIAS NATURAIS", "", {span + "CIÊNCIAS NATURAIS", "<br>h", "</span></td>"}},
        {"INTERDISCIPLINARIDADES", "40", {span + "INTERDISCIPLINARIDADES", "<br>40h", "</span></td>"}},
        {"INTERDISCIPLINARIDADES E PROJETOS", "null",
         {span, "INTERDISCIPLINARIDADES", " E PROJETOS", "</span></td>"}},
        {"ENSINO RELIGIOSO INTERDISCIPLINARIDADES", "null",
         {span, "ENSINO RELIGIOSO", "<br>", "INTERDISCIPLINARIDADES", "</span></td>"}},
    };
    for (const auto& caso : casos) {
        const QString celula = TLGImpressaoAtas::CelulaNomeDisciplina(QString::fromUtf8(caso.Nome),
                                                                       QString::fromUtf8(caso.Carga));
        // Checked on its own because the split below drops empty parts and would not notice a
        // missing final line break.
        EXPECT_TRUE(celula.endsWith(QStringLiteral("\r\n")));
        EXPECT_EQ(celula.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts), caso.Linhas) << caso.Nome;
    }
}

TEST_F(ImpressaoAtas, ConferenciasAntesDeImprimir)
{
    // The second person is optional, but a name without a role is refused. The school's role is
    // required, as the last row shows by clearing it.
    const struct {
        const char* Segundo;
        const char* SegundoCargo;
        bool Escola;
        bool Preenchidos;
    } casos[] = {
        {"", "", true, true},
        {"ANA", "PROFESSORA", true, true},
        {"ANA", "", true, false},
        {"", "", false, false},
    };
    for (const auto& caso : casos) {
        Dialogos::LimparExibidos();
        TAta ata;
        // Fills in everything first, so that each row fails only through the fields it overrides.
        PreencherResponsaveis(ata);
        ata.SegundoResponsavelAta()->SetNome(QString::fromUtf8(caso.Segundo));
        ata.SegundoResponsavelAta()->SetCargo(QString::fromUtf8(caso.SegundoCargo));
        if (!caso.Escola)
            ata.ResponsavelEscola()->SetCargo(QString());
        EXPECT_EQ(Logica().ResponsaveisPreenchidos(ata), caso.Preenchidos) << caso.Segundo << caso.Escola;
        // A refusal gives exactly one message and an accepted record gives none, hence the
        // clearing at the top of each pass.
        EXPECT_EQ(Mensagens().size(), caso.Preenchidos ? 0 : 1);
    }
    TAta ata;
    EXPECT_TRUE(Logica().DataAvaliacaoNoaInformada(ata)) << "main minutes need no NOA date";
    ata.SetTipo(EnTipoAta::AtaNoa);
    EXPECT_FALSE(Logica().DataAvaliacaoNoaInformada(ata));
    ata.Calendario()->SetDataAvaliacaoNoa(TData(2026, 12, 20));
    EXPECT_TRUE(Logica().DataAvaliacaoNoaInformada(ata));

    // Drops whatever the checks above may have shown, so the comparison sees only the message of
    // the unified print.
    Dialogos::LimparExibidos();
    // A null list, which the list methods return when nothing is found, is answered with a message
    // and false. The caller need not test for it first.
    EXPECT_FALSE(Logica().ImprimirAtasUnificadas(nullptr, nullptr, EnModeloAta::ModeloAtaFundamentalFozendra, true,
                                                 QStringLiteral("1° ao 5° ano")));
    EXPECT_EQ(Mensagens(), QStringList{"Não existe nenhuma ata para os dados informados."});
}

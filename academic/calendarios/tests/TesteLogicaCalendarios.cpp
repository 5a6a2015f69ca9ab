// The calendar logic on a real database: school days counted in memory and
// by the database procedure, saving and loading a calendar with its days,
// deleting (a calendar and an event type still in use), the year data of a
// course, a class and a school record, and the search's text taken
// literally.
#include "ClsDialogos.h"
#include "ClsResumoCalendario.h"
#include "SuporteCalendarios.h"
#include "UntDataAccess.h"
#include "UntLGCalendarios.h"
#include "UntLGTiposEventos.h"

#include <QAbstractItemModel>

#include <functional>

namespace {

// Checks the calendar logic against what the database holds afterwards. Every test starts from the
// event types made in SetUp, builds calendars in memory, stores them through Salvar and then
// compares three views: the object, what Logica() reads back and what plain SQL finds. Two derived
// fixtures run the same steps over tables of cases, one for counting school days and one for the
// year data. Events must be added before Recalcular, and a calendar must be saved before its code
// can be used in a query.
class LogicaCalendarios : public TesteCalendarios {
protected:
    void SetUp() override
    {
        TesteCalendarios::SetUp();
        CriarTipos();
    }

    // Gives a reference, so callers own nothing. The search tests need what one call sets up to be
    // still there in the next: OrigemDadosLocalizar gives the model and later FiltrarLocalizar
    // calls change its rows.
    TLGCalendarios& Logica() const { return *TLGCalendarios::Criar(); }

    int Salvar(TCalendario& calendario, EnAcao::Valores modo = EnAcao::Inclusao)
    {
        // EXPECT and not ASSERT, because ASSERT needs a function that returns void. After a failed
        // save the test goes on with whatever code the calendar has, so callers that depend on it
        // check it themselves.
        EXPECT_TRUE(Logica().PersistirCalendario(modo, calendario, false));
        // Read after the save: a new calendar gets its code from it.
        return calendario.Codigo();
    }
};

// --- school days

struct CasoDiasLetivos {
    const char* nome;
    // Takes the base fixture because DiasLetivos2026 is declared further down; the cases cast it
    // back to reach Dia and Periodo.
    std::function<void(TCalendario&, const LogicaCalendarios&)> eventos;
    // The total after the events are added and the calendar recalculated.
    int esperado;
};

// The parameter is an index into kCasos, not the case itself. Dia and Periodo are public because
// the lambdas of the table, which stand outside the class, call them.
class DiasLetivos2026 : public LogicaCalendarios, public ::testing::WithParamInterface<int> {
public:
    std::unique_ptr<TEvento> Dia(const char* sigla, TData data) const { return Evento(QLatin1String(sigla), data); }
    std::unique_ptr<TEvento> Periodo(const char* sigla, TData inicio, TData fim) const
    {
        return Intervalo(QLatin1String(sigla), inicio, fim);
    }
};

// 230 weekdays from 02/02 to 18/12/2026, less the two councils on weekdays.
const CasoDiasLetivos kCasos[] = {
    {"fins de semana ficam fora", [](TCalendario&, const LogicaCalendarios&) {}, 228},
    {"feriado num dia útil",
     [](TCalendario& c, const LogicaCalendarios& t) {
         // The cast holds because the one test that runs these cases passes itself, a
         // DiasLetivos2026. 21/04/2026 is a Tuesday, so one school day is lost: 228 - 1 = 227.
         c.AdicionarEvento(static_cast<const DiasLetivos2026&>(t).Dia("FER", TData(2026, 4, 21)));
     },
     227},
    {"feriado num sábado",
     [](TCalendario& c, const LogicaCalendarios& t) {
         // 04/04/2026 is a Saturday that was not counted before, so the holiday takes nothing
         // away.
         c.AdicionarEvento(static_cast<const DiasLetivos2026&>(t).Dia("FER", TData(2026, 4, 4)));
     },
     228},
    {"sábado letivo",
     [](TCalendario& c, const LogicaCalendarios& t) {
         // A single DL placed on a Saturday makes that day count: 228 + 1 = 229.
         c.AdicionarEvento(static_cast<const DiasLetivos2026&>(t).Dia("DL", TData(2026, 6, 13)));
     },
     229},
    {"recesso de duas semanas",
     [](TCalendario& c, const LogicaCalendarios& t) {
         // Monday to Friday of the following week, both ends included: ten weekdays go, 228 - 10 =
         // 218.
         c.AdicionarEvento(
             static_cast<const DiasLetivos2026&>(t).Periodo("REC", TData(2026, 7, 13), TData(2026, 7, 24)));
     },
     218},
    {"dias letivos de 28/12 a 08/01 na virada do ano",
     [](TCalendario& c, const LogicaCalendarios& t) {
         // Monday 28/12 to Friday 08/01 adds ten weekdays beyond the end of the school year, 228 +
         // 10 = 238. The weekend inside the interval does not count, unlike a DL set on a Saturday
         // by itself, and 01/01 does, since no holiday is set on it.
         c.AdicionarEvento(
             static_cast<const DiasLetivos2026&>(t).Periodo("DL", TData(2026, 12, 28), TData(2027, 1, 8)));
     },
     238},
    {"recesso de 14/12 a 08/01 sobre dias letivos",
     [](TCalendario& c, const LogicaCalendarios& t) {
         // Only 14/12 to 18/12 were school days, so five are lost and 228 - 5 = 223; the rest of
         // the interval had none to lose. The event added later wins on a day that already has
         // one.
         c.AdicionarEvento(
             static_cast<const DiasLetivos2026&>(t).Periodo("REC", TData(2026, 12, 14), TData(2027, 1, 8)));
     },
     223},
};

// Three counts must agree for each case: the one in memory, the one the logic gives for the stored
// code and the one the procedure gives. A rule changed on one side alone fails here.
TEST_P(DiasLetivos2026, ContagemIgualADoBanco)
{
    const CasoDiasLetivos& caso = kCasos[GetParam()];
    SCOPED_TRACE(caso.nome);
    std::unique_ptr<TCalendario> calendario = Calendario2026();
    caso.eventos(*calendario, *this);
    // The events have just changed the days, so the total is read only after recalculating.
    calendario->Recalcular();
    EXPECT_EQ(calendario->TotalDiasLetivos(), caso.esperado);

    const int codigo = Salvar(*calendario);
    // The queries below are about this code, so nothing more is worth checking without it.
    ASSERT_GT(codigo, 0);
    EXPECT_EQ(Logica().TotalDiasLetivos(codigo), caso.esperado);
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT OUTTOTAL FROM PROCTOTALDIASLETIVOS(%1, NULL)").arg(codigo)).toInt(),
              caso.esperado);

    // Read back, the stored days count the same.
    std::unique_ptr<TCalendario> lido = Logica().RecuperarCalendarioCompleto(codigo);
    // The rows hold only days with an event; recalculating brings the object read back to the same
    // state as the one that was saved.
    lido->Recalcular();
    EXPECT_EQ(lido->TotalDiasLetivos(), caso.esperado);
}

// Range leaves out its end, so the indexes run from 0 to the last case. The cast gives both bounds
// the type int, which is also the parameter's type.
INSTANTIATE_TEST_SUITE_P(Casos, DiasLetivos2026, ::testing::Range(0, int(std::size(kCasos))));

TEST_F(LogicaCalendarios, ContagemPorTipoEZeroSemConsulta)
{
    std::unique_ptr<TCalendario> calendario = Calendario2026();
    const int codigo = Salvar(*calendario);
    // Two starts and two ends are school days of their own types.
    EXPECT_EQ(Logica().TotalDiasLetivosTipo(codigo, Tipo(QStringLiteral("IPL"))->Codigo()), 2);
    // The councils are stored days whose type is not a school day, hence 0. They are the same two
    // days that bring 230 weekdays down to 228.
    EXPECT_EQ(Logica().TotalDiasLetivosTipo(codigo, Tipo(QStringLiteral("CC"))->Codigo()), 0);
    // Type 0 gives 0; it does not mean every type.
    EXPECT_EQ(Logica().TotalDiasLetivosTipo(codigo, 0), 0);
    EXPECT_EQ(Logica().TotalDiasLetivos(0), 0);
    EXPECT_EQ(Logica().TotalDiasLetivos(-3), 0);
}

// --- saving and loading

TEST_F(LogicaCalendarios, SalvaELeCalendarioComSeusDiasETipos)
{
    std::unique_ptr<TCalendario> calendario = Calendario2026();
    // A fraction, so that a column or conversion that keeps whole numbers would show up when the
    // calendar is read back.
    calendario->SetAulasDia(4.5);
    calendario->SetAmparoLegal(QStringLiteral("LEI 9.394/96"));
    // The line break must come back as the same two characters, CR and LF.
    calendario->SetInformacoesAdicionais(QStringLiteral("LINHA 1\r\nLINHA 2"));
    const int codigo = Salvar(*calendario);
    EXPECT_EQ(UltimaLinhaLog(), QStringLiteral("INCLUSÃO DO REGISTRO Nº %1 DE CALENDÁRIOS ESCOLARES").arg(codigo));
    // Only days with an event have a row: the weekends filled in do not.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABEVENTOSCALENDARIOS")).toInt(), 230);

    std::unique_ptr<TCalendario> lido = Logica().RecuperarCalendarioCompleto(codigo);
    EXPECT_EQ(lido->Titulo(), QStringLiteral("CALENDÁRIO 2026"));
    EXPECT_EQ(lido->PeriodoAno(), EnTipoPeriodoAno::PeriodoIntegral);
    // The final month is held as its last day, though a month is what SetMesAnoTermino takes.
    EXPECT_EQ(lido->MesAnoTermino(), TData(2027, 1, 31));
    EXPECT_DOUBLE_EQ(lido->AulasDia(), 4.5);
    EXPECT_EQ(lido->MinimoAprovacao(), 6);
    EXPECT_EQ(lido->InformacoesAdicionais(), QStringLiteral("LINHA 1\r\nLINHA 2"));
    EXPECT_EQ(lido->TipoEventoInicio()->Descricao(), QStringLiteral("INÍCIO DO PERÍODO LETIVO"));
    EXPECT_EQ(lido->TipoEventoConselhoClasse()->Sigla(), QStringLiteral("CC"));
    EXPECT_EQ(lido->CountDias(), 230);
    EXPECT_EQ(lido->EventoNaData(TCalendario::ModoTodos, TData(2026, 5, 5))->Tipo()->Sigla(), QStringLiteral("CC"));

    // Changing a day and shortening the months removes the rows outside them.
    lido->Recalcular();
    lido->AdicionarEvento(Evento(QStringLiteral("FER"), TData(2026, 4, 21)));
    // The months and the end of the school year are separate values, so both are brought back to
    // November before saving.
    lido->SetMesAnoTermino(2026, 11);
    lido->SetTermino(TData(2026, 11, 30));
    Salvar(*lido, EnAcao::Alteracao);
    EXPECT_EQ(UltimaLinhaLog(), QStringLiteral("ALTERAÇÃO DO REGISTRO Nº %1 DE CALENDÁRIOS ESCOLARES").arg(codigo));
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABEVENTOSCALENDARIOS WHERE DATA > '2026-11-30'")).toInt(), 0);
    // The date had an ordinary school day before; its row must now carry the new type.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT T.SIGLA FROM TABEVENTOSCALENDARIOS E JOIN TABTIPOSEVENTOS T "
                                        "ON T.CODIGO = E.CODIGOTIPOEVENTO WHERE E.DATA = '2026-04-21'"))
                  .toString(),
              QStringLiteral("FER"));
    // Counts over all calendars, which works because this test stores just one. A result of 1 also
    // shows that the date was not stored twice by the repeated saves.
    const auto dias = [this](const char* data) {
        return Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABEVENTOSCALENDARIOS WHERE DATA = '%1'")
                              .arg(QLatin1String(data)))
            .toInt();
    };
    EXPECT_EQ(dias("2026-11-30"), 1) << "the last day of the last month stays";

    // Starting the months later: the first day of the first month stays too.
    lido->SetMesAnoInicio(2026, 4);
    // The same object is saved a second time without being read again, so the first alteration
    // must leave it fit for another.
    Salvar(*lido, EnAcao::Alteracao);
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABEVENTOSCALENDARIOS WHERE DATA < '2026-04-01'")).toInt(), 0);
    // 01/04/2026 is a Wednesday with an event, and it lies exactly on the new limit: rows before
    // the first month go, the limit itself stays.
    EXPECT_EQ(dias("2026-04-01"), 1);
    EXPECT_EQ(dias("2026-11-30"), 1);
}

TEST_F(LogicaCalendarios, LeituraDeCasosDeBorda)
{
    // Code 0 gives an empty calendar, not null, and its event types can be reached too, so callers
    // may read it without a check. An unknown code such as 999 reads the same way.
    std::unique_ptr<TCalendario> vazio = Logica().RecuperarCalendarioCompleto(0);
    EXPECT_EQ(vazio->Codigo(), 0);
    EXPECT_EQ(vazio->CountDias(), 0);
    EXPECT_TRUE(vazio->TipoEventoInicio()->Descricao().isEmpty());
    EXPECT_EQ(Logica().RecuperarCalendario(999)->Codigo(), 0);

    std::unique_ptr<TCalendario> calendario = Calendario2026();
    const int codigo = Salvar(*calendario);
    // A day whose type is gone from the list reads with an empty type.
    TListaTiposEventos semDiaLetivo;
    // The types are copied, not moved, so m_tipos stays whole for the rest of the test. The new
    // list owns its copies.
    for (TTipoEvento* tipo : *m_tipos)
        if (tipo->Sigla() != QLatin1String("DL"))
            semDiaLetivo.Adiciona(std::make_unique<TTipoEvento>())->Copia(tipo, false);
    std::unique_ptr<TCalendario> lido = Logica().RecuperarCalendarioCompleto(codigo, &semDiaLetivo);
    // 03/02/2026 was stored as DL. The day still has an event object, which can be asked for
    // IsDefinido, but that event has no type.
    EXPECT_FALSE(lido->EventoNaData(TCalendario::ModoTodos, TData(2026, 2, 3))->IsDefinido());
    // A calendar whose school year is not set is read without days.
    Executar(QStringLiteral("UPDATE TABCALENDARIOS SET TERMINO = INICIO WHERE CODIGOCALENDARIO = :C"),
             {{QStringLiteral("C"), codigo}});
    // The day rows are still in the table; equal start and end dates are enough for none of them
    // to be read.
    EXPECT_EQ(Logica().RecuperarCalendarioCompleto(codigo)->CountDias(), 0);
}

TEST_F(LogicaCalendarios, AnosLetivosETituloRepetido)
{
    for (const char* ano : {"2024", "2025", "2026"}) {
        std::unique_ptr<TCalendario> calendario = Calendario2026(QStringLiteral("CALENDÁRIO %1").arg(QLatin1String(ano)));
        // Only the school year and the title change; the dates stay in 2026. The lists below
        // therefore go by the stored year, not by the dates.
        calendario->SetAnoLetivo(QLatin1String(ano));
        Salvar(*calendario);
    }
    // The year given is itself left out: 2024 yields 2025 and 2026, while 0 yields all three.
    EXPECT_EQ(Logica().ListarAnosLetivos(2024), QStringList({QStringLiteral("2025"), QStringLiteral("2026")}));
    EXPECT_EQ(Logica().ListarAnosLetivos(0).size(), 3);
    const int codigo2026 =
        Valor(QStringLiteral("SELECT CODIGOCALENDARIO FROM TABCALENDARIOS WHERE ANOLETIVO = '2026'")).toInt();
    // Code 0 stands for a calendar not yet stored, so any match counts. With its own code a
    // calendar does not clash with itself, and the same title in another year is free.
    EXPECT_TRUE(Logica().ExisteTitulo(0, QStringLiteral("CALENDÁRIO 2026"), QStringLiteral("2026")));
    EXPECT_FALSE(Logica().ExisteTitulo(codigo2026, QStringLiteral("CALENDÁRIO 2026"), QStringLiteral("2026")));
    EXPECT_FALSE(Logica().ExisteTitulo(0, QStringLiteral("CALENDÁRIO 2026"), QStringLiteral("2025")));
}

// --- deleting

TEST_F(LogicaCalendarios, CalendarioEmUsoNaoEExcluido)
{
    std::unique_ptr<TCalendario> usado = Calendario2026(QStringLiteral("USADO"));
    const int codigoUsado = Salvar(*usado);
    std::unique_ptr<TCalendario> livre = Calendario2026(QStringLiteral("LIVRE"));
    const int codigoLivre = Salvar(*livre);
    // The course is what puts the first calendar in use; the second has nothing that points to it.
    NovoCurso(1, codigoUsado);
    const int linhas = LinhasLog().size();

    Dialogos::LimparExibidos();
    EXPECT_FALSE(Logica().ExcluirCalendario(codigoUsado));
    EXPECT_EQ(Mensagens(), QStringList(QStringLiteral("Não foi possível excluir o calendário escolar selecionado pois "
                                                      "existem lançamentos vinculados ao mesmo.")));
    // The refusal must leave the days as well as the calendar: all 230 are still there.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABEVENTOSCALENDARIOS WHERE CODIGOCALENDARIO = %1")
                             .arg(codigoUsado))
                  .toInt(),
              230);
    EXPECT_EQ(LinhasLog().size(), linhas) << "a refused deletion writes no log line";

    // Run after the refusal, so it also shows that a failed deletion does not hinder the next one.
    EXPECT_TRUE(Logica().ExcluirCalendario(codigoLivre));
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABCALENDARIOS WHERE CODIGOCALENDARIO = %1").arg(codigoLivre))
                  .toInt(),
              0);
    EXPECT_EQ(UltimaLinhaLog(), QStringLiteral("EXCLUSÃO DO REGISTRO Nº %1 DE CALENDÁRIOS ESCOLARES").arg(codigoLivre));
}

TEST_F(LogicaCalendarios, TipoDeEventoEmUsoNaoEExcluido)
{
    std::unique_ptr<TCalendario> calendario = Calendario2026();
    Salvar(*calendario);
    // Taken from the table before any deletion, so that the later checks compare with what was
    // really stored.
    const int tipos = Valor(QStringLiteral("SELECT COUNT(*) FROM TABTIPOSEVENTOS")).toInt();
    TLGTiposEventos logica;
    Dialogos::LimparExibidos();
    // Used by days, and as the calendar's council type.
    for (const char* sigla : {"FER", "CC"}) {
        // No day uses FER until this round stores one on 21/04. CC needs no preparation, since the
        // calendar names it as its council type.
        if (QLatin1String(sigla) == QLatin1String("FER")) {
            std::unique_ptr<TCalendario> lido = Logica().RecuperarCalendarioCompleto(calendario->Codigo());
            lido->Recalcular();
            lido->AdicionarEvento(Evento(QStringLiteral("FER"), TData(2026, 4, 21)));
            Salvar(*lido, EnAcao::Alteracao);
        }
        EXPECT_FALSE(logica.ExcluirTipoEvento(*m_tipos, Tipo(QLatin1String(sigla)))) << sigla;
    }
    // One message for each refused type, and the list in memory keeps its six entries.
    EXPECT_EQ(Mensagens().size(), 2);
    EXPECT_EQ(Mensagens().value(0), QStringLiteral("Não foi possível excluir o Tipo de evento selecionado pois existem "
                                                   "lançamentos vinculados ao mesmo."));
    EXPECT_EQ(m_tipos->Quantidade(), 6);
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM TABTIPOSEVENTOS")).toInt(), tipos);

    // A type nothing uses goes, and leaves the list.
    Dialogos::LimparExibidos();
    // The pointer belongs to m_tipos. It is used up to the deletion and not after it, because the
    // type then leaves the list.
    TTipoEvento* recesso = Tipo(QStringLiteral("REC"));
    EXPECT_TRUE(logica.TipoEventoSemUso(recesso->Codigo()));
    EXPECT_TRUE(logica.ExcluirTipoEvento(*m_tipos, recesso));
    EXPECT_EQ(m_tipos->Quantidade(), 5);
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABTIPOSEVENTOS")).toInt(), tipos - 1);
}

// --- year data

struct CasoPeriodoAno {
    const char* nome;
    int periodos;                 // academic periods of the calendar
    EnTipoPeriodoAno::Valores periodoAno;
    int peso, aprovacao;
    // The whole part of peso * aprovacao / 100: 10 and 60 give 6, 10 and 65 give 6.5 and so 6, 70
    // and 90 give 63.
    int minimo;
};

class PeriodoAnoCurso : public LogicaCalendarios, public ::testing::WithParamInterface<CasoPeriodoAno> {};

// A calendar split into `quantidade` periods of whole months from February.
std::unique_ptr<TCalendario> CalendarioPeriodos(int quantidade,
                                                const std::function<std::unique_ptr<TEvento>(const char*, TData)>& evento,
                                                std::unique_ptr<TCalendario> calendario)
{
    // Whole division over the ten months from February to November: 5 periods give 2 months each,
    // 3 give 3, 2 give 5. The count must lie between 1 and 10, as 0 cannot divide and more than 10
    // leaves no month for a period.
    const int meses = 10 / quantidade;
    for (int p = 0; p < quantidade; ++p) {
        // With 5 periods, p = 1 starts on 01/04 and ends in month 1 + 2 * 2 = 5. The start moves
        // forward off a weekend and the end moves back, so 01/02 becomes 02/02 and 31/05, a
        // Sunday, becomes 29/05.
        TData inicio(2026, 2 + p * meses, 1);
        while (inicio.FimDeSemana())
            inicio = inicio.SomarDias(1);
        TData fim = TData::UltimoDiaDoMes(2026, 1 + (p + 1) * meses);
        while (fim.FimDeSemana())
            fim = fim.SomarDias(-1);
        // The events come from the function passed in, since this one stands outside the fixture
        // and cannot call its Evento.
        calendario->AdicionarEvento(evento("IPL", inicio));
        calendario->AdicionarEvento(evento("TPL", fim));
    }
    calendario->Recalcular();
    return calendario;
}

TEST_P(PeriodoAnoCurso, DadosDoAnoDoCursoDaTurmaEDoHistorico)
{
    const CasoPeriodoAno& caso = GetParam();
    auto calendario = std::make_unique<TCalendario>();
    calendario->SetAnoLetivo(QStringLiteral("2026"));
    calendario->SetPeriodoAno(caso.periodoAno);
    calendario->SetTitulo(QLatin1String(caso.nome));
    calendario->SetInicio(TData(2026, 2, 2));
    calendario->SetTermino(TData(2026, 11, 30));
    calendario->SetMesAnoInicio(2026, 2);
    // December after the school year: the last day of the list ends no period.
    calendario->SetMesAnoTermino(2026, 12);
    calendario->SetPeso(caso.peso);
    calendario->SetPercentualAprovacao(caso.aprovacao);
    calendario->SetPercentualFrequencia(75);
    calendario->SetDias(200);
    calendario->SetCasasDecimaisNota(2);
    calendario->SetCriteriosAvaliacao(QStringLiteral("MÉDIA ANUAL"));
    calendario->SetTipoEventoInicio(Tipo(QStringLiteral("IPL")));
    calendario->SetTipoEventoTermino(Tipo(QStringLiteral("TPL")));
    calendario->SetTipoEventoConselhoClasse(Tipo(QStringLiteral("CC")));
    // The school days go in first and the starts and ends of the periods over them. The other way
    // round, DL would cover the days that mark the periods.
    calendario->AdicionarEvento(Intervalo(QStringLiteral("DL"), TData(2026, 2, 2), TData(2026, 11, 30)));
    calendario = CalendarioPeriodos(
        caso.periodos, [this](const char* s, TData d) { return Evento(QLatin1String(s), d); },
        std::move(calendario));
    // Built from a pointer to the calendar, which stays alive and unchanged while the periods are
    // read.
    const TPeriodosCalendario periodos(calendario.get());
    ASSERT_EQ(periodos.Count(), caso.periodos);
    int soma = 0;
    for (int i = 0; i < periodos.Count(); ++i)
        soma += periodos.Item(i).DiasLetivos;
    // With three periods the last TPL falls on 30/10 while DL runs to 30/11, so the sum matches
    // only if the November days belong to a period too.
    EXPECT_EQ(soma, calendario->TotalDiasLetivos()) << "every school day belongs to one period";

    const int codigo = Salvar(*calendario);
    // The rounding values are given to the course, not to the calendar, so the year data below
    // joins both. Class 700 and school record 7000 lead to this same course.
    NovoCurso(7, codigo, QStringLiteral("SIM"), QStringLiteral("0,5"));

    // One set of checks for the three ways to reach the year data; the trace names the one that
    // failed.
    const auto conferir = [&](const TPeriodoAno& ano, const char* origem) {
        SCOPED_TRACE(origem);
        EXPECT_EQ(ano.CodigoCalendario(), codigo);
        EXPECT_EQ(ano.AnoLetivo(), QStringLiteral("2026"));
        EXPECT_EQ(ano.PeriodoAno(), caso.periodoAno);
        EXPECT_EQ(ano.Dias(), 200);
        // The year data carries dates as text, day first, where the calendar holds TData. The
        // decimal places are text as well, which lets a missing calendar show them as empty
        // instead of 0.
        EXPECT_EQ(ano.Inicio(), QStringLiteral("02/02/2026"));
        EXPECT_EQ(ano.Termino(), QStringLiteral("30/11/2026"));
        EXPECT_EQ(ano.Peso(), caso.peso);
        EXPECT_EQ(ano.PercentualAprovacao(), caso.aprovacao);
        EXPECT_EQ(ano.MinimoAprovacao(), caso.minimo);
        EXPECT_DOUBLE_EQ(ano.PercentualFrequencia(), 75.0);
        EXPECT_EQ(ano.CasasDecimaisNota(), QStringLiteral("2"));
        EXPECT_TRUE(ano.ArredondaMedia());
        EXPECT_EQ(ano.RegrasArredondamento(), QStringLiteral("0,5"));
        EXPECT_EQ(ano.CriteriosAvaliacao(), QStringLiteral("MÉDIA ANUAL"));
    };
    TPeriodoAno doCurso, daTurma, doHistorico;
    Logica().RecuperarPeriodoAnoCurso(7, doCurso);
    Logica().RecuperarPeriodoAnoTurma(700, daTurma);
    Logica().RecuperarPeriodoAnoHistorico(7000, doHistorico);
    conferir(doCurso, "curso");
    conferir(daTurma, "turma");
    conferir(doHistorico, "histórico");
    // Checked before it is followed: a class without a calendar gives null here.
    ASSERT_NE(Logica().RecuperarCalendarioTurma(700), nullptr);
    EXPECT_EQ(Logica().RecuperarCalendarioTurma(700)->Codigo(), codigo);
}

// The case names become part of the test names, so they must be unique and keep to plain letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Periodos, PeriodoAnoCurso,
    ::testing::Values(CasoPeriodoAno{"BIMESTRAL", 5, EnTipoPeriodoAno::PeriodoIntegral, 10, 60, 6},
                      CasoPeriodoAno{"TRIMESTRAL", 3, EnTipoPeriodoAno::PeriodoIntegral, 10, 65, 6},
                      CasoPeriodoAno{"SEMESTRAL", 2, EnTipoPeriodoAno::Periodo1Semestre, 70, 90, 63}),
    [](const auto& info) { return std::string(info.param.nome); });

TEST_F(LogicaCalendarios, DadosDoAnoSemCalendario)
{
    NovoCurso(3, 0);
    TPeriodoAno ano(80);
    // An old value is put in first to show that reading a course without a calendar clears the
    // object instead of leaving it as it was.
    ano.SetAnoLetivo(QStringLiteral("ANTIGO"));
    Logica().RecuperarPeriodoAnoCurso(3, ano);
    EXPECT_EQ(ano.CodigoCalendario(), 0);
    EXPECT_TRUE(ano.AnoLetivo().isEmpty());
    EXPECT_EQ(ano.Dias(), 0);
    EXPECT_TRUE(ano.Inicio().isEmpty());
    EXPECT_EQ(ano.MinimoAprovacao(), 0);
    EXPECT_TRUE(ano.CasasDecimaisNota().isEmpty());
    EXPECT_FALSE(ano.ArredondaMedia());
    // A class, course or record that does not exist reads the same.
    TPeriodoAno nenhum;
    Logica().RecuperarPeriodoAnoTurma(12345, nenhum);
    EXPECT_EQ(nenhum.CodigoCalendario(), 0);
    // Class 300 goes with course 3, which has no calendar. Here the answer is null, while the year
    // data for the same situation comes back empty.
    EXPECT_EQ(Logica().RecuperarCalendarioTurma(300), nullptr);
}

// --- search

TEST_F(LogicaCalendarios, BuscaTomaOTextoLiteralmente)
{
    // Two pairs that differ only where a LIKE wildcard would stand: % would also match the second
    // 0 of 1000, and _ would also match the X of TURNOXA.
    for (const char* titulo : {"CALENDÁRIO 100% PRESENCIAL", "CALENDÁRIO 1000 PRESENCIAL", "TURNO_A", "TURNOXA"}) {
        std::unique_ptr<TCalendario> calendario = Calendario2026(QString::fromUtf8(titulo));
        Salvar(*calendario);
    }
    // The model is fetched once and watched through all the filters below; each one changes its
    // rows in place.
    QAbstractItemModel* modelo = Logica().OrigemDadosLocalizar(0, QString());
    ASSERT_NE(modelo, nullptr);
    EXPECT_EQ(modelo->rowCount(), 4);
    const auto titulos = [modelo] {
        QStringList lista;
        for (int linha = 0; linha < modelo->rowCount(); ++linha)
            lista << modelo->index(linha, 3).data().toString();
        // Sorted, so the comparison does not depend on the order in which the search lists its
        // rows.
        lista.sort();
        return lista;
    };
    Logica().FiltrarLocalizar(QStringLiteral("100%"));
    EXPECT_EQ(titulos(), QStringList(QStringLiteral("CALENDÁRIO 100% PRESENCIAL")));
    Logica().FiltrarLocalizar(QStringLiteral("TURNO_"));
    EXPECT_EQ(titulos(), QStringList(QStringLiteral("TURNO_A")));
    // Were the quote to end the text in the SQL, the condition after it would be true for all four
    // rows. None is found because no title holds these characters.
    Logica().FiltrarLocalizar(QStringLiteral("' OR 1=1 --"));
    EXPECT_EQ(modelo->rowCount(), 0);
    // No title contains 2026, so all four rows come from the school year.
    Logica().FiltrarLocalizar(QStringLiteral("2026"));
    EXPECT_EQ(modelo->rowCount(), 4) << "the school year matches too";
    // Spaces alone count as no text and bring the whole list back.
    Logica().FiltrarLocalizar(QStringLiteral("   "));
    EXPECT_EQ(modelo->rowCount(), 4);
}

TEST_F(LogicaCalendarios, BuscaPorEscolaEAno)
{
    std::unique_ptr<TCalendario> usado = Calendario2026(QStringLiteral("DA ESCOLA"));
    const int codigo = Salvar(*usado);
    std::unique_ptr<TCalendario> outro = Calendario2026(QStringLiteral("DE OUTRA"));
    Salvar(*outro);
    NovoCurso(1, codigo);
    Executar(QStringLiteral("INSERT INTO TABESCOLA (CODIGOESCOLA, NOME) VALUES (5, 'A')"));
    Executar(QStringLiteral("INSERT INTO TABESCOLA (CODIGOESCOLA, NOME) VALUES (6, 'B')"));
    // Both schools have the same course and differ only in whether it is active, which alone
    // decides whether the calendar counts as theirs.
    Executar(QStringLiteral("INSERT INTO TABESCOLA_CURSO (CODIGOESCOLA, CODIGOCURSO, CURSOATIVO) VALUES (5, 1, 'SIM')"));
    Executar(QStringLiteral("INSERT INTO TABESCOLA_CURSO (CODIGOESCOLA, CODIGOCURSO, CURSOATIVO) VALUES (6, 1, 'NÃO')"));
    QAbstractItemModel* modelo = Logica().OrigemDadosLocalizar(5, QStringLiteral("2026"));
    ASSERT_EQ(modelo->rowCount(), 1);
    EXPECT_EQ(modelo->index(0, 3).data().toString(), QStringLiteral("DA ESCOLA"));
    // The word does occur in a stored title, DE OUTRA, but that calendar is not among those of
    // school 5.
    Logica().FiltrarLocalizar(QStringLiteral("OUTRA"));
    EXPECT_EQ(modelo->rowCount(), 0) << "the typed text narrows the school's list, never widens it";
    EXPECT_TRUE(Logica().ExisteCalendarioEscola(5, QStringLiteral("2026")));
    EXPECT_FALSE(Logica().ExisteCalendarioEscola(6, QStringLiteral("2026")));
    EXPECT_FALSE(Logica().ExisteCalendarioEscola(5, QStringLiteral("2025")));
    // School 0 with no year sets no limit, so any stored calendar will do.
    EXPECT_TRUE(Logica().ExisteCalendarioEscola(0, QString()));
}

}  // namespace

// The checks of the calendar logic, each rule by the exception it raises and
// its message: an event, a calendar's dates, and its school days with their
// questions.
#include "ClsDialogos.h"
#include "UntExcecoesAcademico.h"
#include "UntLGCalendarios.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <typeinfo>

namespace {

// The code follows from the flag alone, 1 for a school day and 2 otherwise, so INÍCIO, TÉRMINO and
// AULA share code 1 and differ by description and abbreviation ("INÍ", "TÉR", "AUL"). A test that
// needs two types told apart must give them different names.
std::unique_ptr<TTipoEvento> NovoTipo(const QString& nome, bool diaLetivo)
{
    auto tipo = std::make_unique<TTipoEvento>();
    tipo->SetDescricao(nome);
    tipo->SetSigla(nome.left(3));
    tipo->SetIsDiaLetivo(diaLetivo);
    tipo->SetCodigo(diaLetivo ? 1 : 2);
    return tipo;
}

// March to November 2026, school year 02/03 to 27/11, one holiday on 10/03.
std::unique_ptr<TCalendario> Calendario()
{
    auto calendario = std::make_unique<TCalendario>();
    calendario->SetInicio(TData(2026, 3, 2));
    calendario->SetTermino(TData(2026, 11, 27));
    calendario->SetMesAnoInicio(2026, 3);
    calendario->SetMesAnoTermino(2026, 11);
    auto feriado = std::make_unique<TEvento>();
    // The type made here is a temporary that dies at the end of the statement; the event has to
    // keep a copy of its values, not its address.
    feriado->Tipo()->Copia(NovoTipo(QStringLiteral("FERIADO"), false).get(), false);
    feriado->SetData(TData(2026, 3, 10));
    // Ownership passes to the calendar and `feriado` is null afterwards, so the type and date are
    // filled in before this call.
    calendario->AdicionarEvento(std::move(feriado));
    calendario->Recalcular();
    return calendario;
}

// One row is an event as the user would fill it in, plus the outcome expected. A row with just one
// end of the interval still counts as an interval, which is how the rules for a missing start or
// end are reached. When `excecao` is null, `mensagem` is not read.
struct CasoEvento {
    const char* nome;
    const char* tipo;  // null: no type chosen
    bool diaLetivo;
    TData data, inicial, final_;  // an interval when `inicial` or `final_` is set
    bool comCalendario;
    const char* excecao;  // the class raised; null: accepted
    const char* mensagem;
};

// Must stay above the two tables: objects of one source file are initialised in order of
// definition, and both tables copy this value while they are built.
const TData n;  // no date
// The rows play on two limits, the school year by day and the calendar by month. A recess from
// 28/11 to 30/11 is past the school year's end on 27/11 but still in November, so it is accepted;
// one that runs to 02/12 leaves the calendar's last month and is refused. School days are held to
// the tighter limit, so 30/11 is already too late for them.
const CasoEvento kEventos[] = {
    {"sem tipo", nullptr, false, TData(2026, 3, 3), n, n, true, "TExceptionTipo",
     "O preenchimento do campo 'Tipo' é obrigatório."},
    {"intervalo sem início", "RECESSO", false, n, n, TData(2026, 3, 5), true, "TExceptionDataInicial",
     "A Data inicial informada é inválida ou foi digitada incorretamente."},
    {"intervalo sem fim", "RECESSO", false, n, TData(2026, 3, 5), n, true, "TExceptionDataFinal",
     "A Data final informada é inválida ou foi digitada incorretamente."},
    {"intervalo de um dia", "RECESSO", false, n, TData(2026, 3, 5), TData(2026, 3, 5), false, "TExceptionDataInicial",
     "O valor da Data inicial não pode ser maior ou igual ao valor da Data final."},
    {"intervalo sobre o feriado, sem sobrescrever", "RECESSO", false, n, TData(2026, 3, 9), TData(2026, 3, 11), true,
     "TExceptionEventoJaInformado", "Existe um ou mais eventos no intervalo informado."},
    {"dias letivos antes do ano letivo", "AULA", true, n, TData(2026, 3, 1), TData(2026, 3, 6), true,
     "TExceptionDataInicial", "A Data inicial não pode ser menor que o início do ano letivo."},
    {"dias letivos depois do ano letivo", "AULA", true, n, TData(2026, 11, 23), TData(2026, 11, 30), true,
     "TExceptionDataFinal", "A Data final não pode ser maior que o término do ano letivo."},
    {"recesso antes do calendário", "RECESSO", false, n, TData(2026, 2, 25), TData(2026, 3, 6), true,
     "TExceptionDataInicial", "A Data inicial não pode ter o mês e ano menor que o início do calendário."},
    {"recesso depois do calendário", "RECESSO", false, n, TData(2026, 11, 28), TData(2026, 12, 2), true,
     "TExceptionDataFinal", "A Data final não pode ter o mês e ano maior que o término do calendário."},
    {"recesso fora do ano letivo, dentro do calendário", "RECESSO", false, n, TData(2026, 11, 28), TData(2026, 11, 30),
     true, nullptr, nullptr},
    {"data vazia", "AULA", true, n, n, n, true, "TExceptionDataInicial",
     "A Data informada é inválida ou foi digitada incorretamente."},
    {"outro evento na data, sem sobrescrever", "AULA", true, TData(2026, 3, 10), n, n, true,
     "TExceptionEventoJaInformado", "Existe evento na data informada."},
    {"dia letivo depois do ano letivo", "AULA", true, TData(2026, 11, 30), n, n, true, "TExceptionDataInicial",
     "A data não pode ser maior que o término do ano letivo."},
    {"feriado antes do calendário", "FERIADO", false, TData(2026, 2, 27), n, n, true, "TExceptionDataInicial",
     "A data não pode ter o mês e ano menor que o início do calendário."},
    {"sem calendário, só a data", "AULA", true, TData(2030, 1, 1), n, n, false, nullptr, nullptr},
};

// Runs once per row of kEventos. The dialogue record is emptied before a row and the logic object
// freed after it, so a row starts with a new logic object and nothing left from the row before.
class ValidarEvento : public ::testing::TestWithParam<CasoEvento> {
protected:
    void SetUp() override { Dialogos::LimparExibidos(); }
    void TearDown() override { TLGCalendarios::Liberar(); }
};

// Builds the event from the row, validates it against a calendar made anew, and compares the class
// and message of what is raised. Validation stops at the first exception, so a row can check a
// single rule and should break no earlier one.
TEST_P(ValidarEvento, PrimeiraRegraQuebrada)
{
    const CasoEvento& caso = GetParam();
    std::unique_ptr<TCalendario> calendario = Calendario();
    TEvento evento;
    // With a null type the event keeps the type it was constructed with, which stands for a user
    // who chose none.
    if (caso.tipo)
        evento.Tipo()->Copia(NovoTipo(QString::fromUtf8(caso.tipo), caso.diaLetivo).get(), false);
    evento.SetData(caso.data);
    // Either end is enough: with no start and an end on 05/03 this gives false or true, hence an
    // interval. With neither set, as in the empty date row, the single date rules apply.
    evento.SetIsIntervaloDatas(caso.inicial.Definida() || caso.final_.Definida());
    evento.SetDataInicial(caso.inicial);
    evento.SetDataFinal(caso.final_);
    // The overwrite questions are answered No (test mode refuses them).
    try {
        TLGCalendarios::Criar()->ValidarEvento(caso.comCalendario ? calendario.get() : nullptr, evento);
        // Reached when nothing was raised; it fails the row if an exception was expected.
        EXPECT_EQ(caso.excecao, nullptr) << "accepted";
    } catch (const Excecao& erro) {
        // ASSERT leaves the test here when an accepted row raises something, since there is then
        // no class name or message to compare with.
        ASSERT_NE(caso.excecao, nullptr) << erro.what();
        EXPECT_STREQ(erro.NomeClasse(), caso.excecao);
        EXPECT_EQ(erro.Mensagem(), QString::fromUtf8(caso.mensagem));
    }
}

// The names use the row's index because gtest allows just letters, digits and underscores there,
// while the `nome` texts hold spaces and accents. caso0 is the first row of kEventos; a row
// inserted in the middle renumbers those after it.
INSTANTIATE_TEST_SUITE_P(Regras, ValidarEvento, ::testing::ValuesIn(kEventos), [](const auto& info) {
    return "caso" + std::to_string(info.index);
});

// The two month fields are whole dates too, which lets an undefined date stand for a month that
// was not filled in.
struct CasoPeriodo {
    TData inicio, termino, mesInicio, mesTermino;
    const char* excecao;
    const char* mensagem;
};

// Each refused row spoils one value and leaves the others valid, so the exception can be traced to
// that value. The school year from 02/03 to 02/03 shows that equal dates are refused; a calendar
// from April, or one ending in October, fails to cover a school year from 02/03 to 27/11. The last
// row is the valid period itself.
const CasoPeriodo kPeriodos[] = {
    {n, TData(2026, 11, 27), TData(2026, 3, 1), TData(2026, 11, 30), "TExceptionDataInicioAnoLetivo",
     "A Data de início do ano letivo informada é inválida ou foi digitada incorretamente."},
    {TData(2026, 3, 2), n, TData(2026, 3, 1), TData(2026, 11, 30), "TExceptionDataTerminoAnoLetivo",
     "A Data de término do ano letivo informada é inválida ou foi digitada incorretamente."},
    {TData(2026, 3, 2), TData(2026, 3, 2), TData(2026, 3, 1), TData(2026, 11, 30), "TExceptionDataTerminoAnoLetivo",
     "A data de término do ano letivo não pode ser menor ou igual a data de início do ano letivo."},
    {TData(2026, 3, 2), TData(2026, 11, 27), n, TData(2026, 11, 30), "TExceptionMesAnoInicioCalendario",
     "O Mês e ano de início do calendário informado é inválido ou foi digitado incorretamente."},
    {TData(2026, 3, 2), TData(2026, 11, 27), TData(2026, 4, 1), TData(2026, 11, 30), "TExceptionMesAnoInicioCalendario",
     "O Mês e ano de início do calendário não pode ser maior que o mês e ano de início do ano letivo."},
    {TData(2026, 3, 2), TData(2026, 11, 27), TData(2026, 3, 1), n, "TExceptionMesAnoTerminoCalendario",
     "O Mês e ano de término do calendário informado é inválido ou foi digitado incorretamente."},
    {TData(2026, 3, 2), TData(2026, 11, 27), TData(2026, 3, 1), TData(2026, 10, 31), "TExceptionMesAnoTerminoCalendario",
     "O Mês e ano de término do calendário não pode ser menor que o mês e ano de término do ano letivo."},
    {TData(2026, 3, 2), TData(2026, 11, 27), TData(2026, 3, 1), TData(2026, 11, 30), nullptr, nullptr},
};

// Walks the whole table in one test with a new calendar per row. The logic object is freed once,
// after the loop.
TEST(ValidarPeriodoCalendario, CadaRegraComSuaMensagem)
{
    for (const CasoPeriodo& caso : kPeriodos) {
        TCalendario calendario;
        calendario.SetInicio(caso.inicio);
        calendario.SetTermino(caso.termino);
        calendario.SetMesAnoInicio(caso.mesInicio);
        calendario.SetMesAnoTermino(caso.mesTermino);
        try {
            TLGCalendarios::Criar()->ValidarPeriodoCalendario(calendario);
            EXPECT_EQ(caso.excecao, nullptr);
        } catch (const Excecao& erro) {
            ASSERT_NE(caso.excecao, nullptr) << erro.what();
            EXPECT_STREQ(erro.NomeClasse(), caso.excecao);
            EXPECT_EQ(erro.Mensagem(), QString::fromUtf8(caso.mensagem));
        }
    }
    TLGCalendarios::Liberar();
}

// Base for the checks that ask the user something. A test queues the answers beforehand, runs the
// validation, and then reads back which questions were shown.
class ValidarDiasLetivos : public ::testing::Test {
protected:
    void SetUp() override
    {
        Dialogos::LimparExibidos();
        // An answer left in the queue by an earlier test would otherwise reply to this test's
        // first question.
        Dialogos::LimparRespostas();
        m_inicio = NovoTipo(QStringLiteral("INÍCIO"), true);
        m_termino = NovoTipo(QStringLiteral("TÉRMINO"), true);
        m_conselho = NovoTipo(QStringLiteral("CONSELHO"), false);
        m_aula = NovoTipo(QStringLiteral("AULA"), true);
    }
    void TearDown() override
    {
        TLGCalendarios::Liberar();
        // Holds the tests to queueing no more answers than there are questions: three answers for
        // two questions would leave 1 pending and fail.
        EXPECT_EQ(Dialogos::RespostasPendentes(), 0);
    }

    // Adds one event of the given type to the calendar, which takes ownership of it. It does not
    // recalculate; the tests call Recalcular once, after their last day.
    void Dia(TCalendario& c, const TTipoEvento* tipo, TData data) const
    {
        auto evento = std::make_unique<TEvento>();
        evento->Tipo()->Copia(tipo, false);
        evento->SetData(data);
        c.AdicionarEvento(std::move(evento));
    }

    // Gives the texts in the order shown since the last LimparExibidos, so a second validation in
    // the same test adds to the list unless the record is cleared first.
    static QStringList Perguntas()
    {
        QStringList textos;
        for (const auto& exibido : Dialogos::Exibidos())
            textos << exibido.Texto;
        return textos;
    }

    std::unique_ptr<TTipoEvento> m_inicio, m_termino, m_conselho, m_aula;
};

// The calendar has neither days nor period types. No raises the exception, while Yes lets it
// through although the start type is missing: without a school day, the rules on types are not
// enforced.
TEST_F(ValidarDiasLetivos, SemDiaLetivoSoPergunta)
{
    TCalendario calendario;
    Dialogos::EnfileirarResposta(Dialogos::BotaoNao);
    EXPECT_THROW(TLGCalendarios::Criar()->ValidarDiasLetivos(calendario), TExceptionCalendario);
    EXPECT_EQ(Perguntas(), QStringList(QStringLiteral("Não existe nenhum dia letivo no calendário. Deseja salvá-lo "
                                                      "assim mesmo?")));
    Dialogos::EnfileirarResposta(Dialogos::BotaoSim);
    EXPECT_NO_THROW(TLGCalendarios::Criar()->ValidarDiasLetivos(calendario));
}

// Mends one calendar step by step, each mend uncovering the next rule, so the order of the steps
// matters. The single school day on 03/03 keeps the question about an empty calendar away, as no
// answer is queued here.
TEST_F(ValidarDiasLetivos, TiposDoPeriodo)
{
    TCalendario calendario;
    Dia(calendario, m_aula.get(), TData(2026, 3, 3));
    calendario.Recalcular();
    // Turns the outcome into one text, "class: message", or "none" when accepted. The calendar is
    // captured by reference, so a call sees the settings made just before it.
    const auto falha = [&calendario]() -> std::string {
        try {
            TLGCalendarios::Criar()->ValidarDiasLetivos(calendario);
            return "none";
        } catch (const Excecao& erro) {
            return std::string(erro.NomeClasse()) + ": " + erro.what();
        }
    };
    EXPECT_EQ(falha(), "TExceptionTipoEventoInicioPeriodoLetivo: O preenchimento do campo 'Início período letivo' é "
                       "obrigatório.");
    calendario.SetTipoEventoInicio(m_conselho.get());
    EXPECT_EQ(falha(), "TExceptionTipoEventoInicioPeriodoLetivo: O tipo de evento de início do período letivo não é um "
                       "dia letivo.");
    // Start and end are now the same school day type, which passes the school day rule and fails
    // on being equal.
    calendario.SetTipoEventoInicio(m_inicio.get());
    calendario.SetTipoEventoTermino(m_inicio.get());
    calendario.SetTipoEventoConselhoClasse(m_conselho.get());
    EXPECT_EQ(falha(), "TExceptionTipoEventoInicioPeriodoLetivo: Tipo de evento de início do período letivo não pode "
                       "ser igual ao tipo de evento término do período letivo.");
    calendario.SetTipoEventoTermino(m_termino.get());
    calendario.SetTipoEventoConselhoClasse(m_termino.get());
    EXPECT_EQ(falha(), "TExceptionTipoEventoTerminoPeriodoLetivo: Tipo de evento término do período letivo não pode ser "
                       "igual ao tipo de evento conselho de classe.");
}

// Two school days follow no start or lie before it, and no end event exists, so the validation
// asks three things in a row: the open period, the day outside it, and the total.
TEST_F(ValidarDiasLetivos, PerguntasDosPeriodosEDoTotal)
{
    TCalendario calendario;
    calendario.SetTipoEventoInicio(m_inicio.get());
    calendario.SetTipoEventoTermino(m_termino.get());
    calendario.SetTipoEventoConselhoClasse(m_conselho.get());
    Dia(calendario, m_aula.get(), TData(2026, 3, 2));  // before any start
    Dia(calendario, m_inicio.get(), TData(2026, 3, 3));
    Dia(calendario, m_aula.get(), TData(2026, 3, 4));
    calendario.Recalcular();
    // Three school days were added, so a stated total of 200 differs from the count and brings up
    // the third question.
    calendario.SetDias(200);
    // A period without its end, then the school day outside it; both Yes.
    for (int i = 0; i < 2; ++i)
        Dialogos::EnfileirarResposta(Dialogos::BotaoSim);
    Dialogos::EnfileirarResposta(Dialogos::BotaoSim);  // take the counted total
    TLGCalendarios::Criar()->ValidarDiasLetivos(calendario);
    ASSERT_EQ(Perguntas().size(), 3);
    EXPECT_TRUE(Perguntas().value(0).startsWith(QStringLiteral("Existe um os mais períodos letivos com evento de início")));
    EXPECT_TRUE(Perguntas().value(1).startsWith(QStringLiteral("Existe um ou mais dias letivos fora do intervalo")));
    // Yes to the last question changes the calendar passed in: its total goes from 200 to the
    // counted 3.
    EXPECT_EQ(calendario.Dias(), 3);

    // No to a question stops the save without a message of its own.
    Dialogos::LimparExibidos();
    // The period still lacks its end, so the first question comes up again; one No is enough
    // because the validation stops there.
    Dialogos::EnfileirarResposta(Dialogos::BotaoNao);
    try {
        TLGCalendarios::Criar()->ValidarDiasLetivos(calendario);
        ADD_FAILURE() << "the save went on";
    } catch (const TExceptionCalendario& erro) {
        EXPECT_TRUE(erro.Mensagem().isEmpty());
    }
}

}  // namespace

/*
 * Gives the calendar tests a database, recorders in place of the progress window and the student
 * results, and sample data. SetUp creates the tables and installs the recorders, and TearDown
 * removes both. In between, a test stores event types through CriarTipos or CriarTiposColoridos,
 * which fill m_tipos. Only then can Tipo, Evento, Intervalo and Calendario2026 work, since they
 * find types by abbreviation in that list. NovoCurso adds courses by plain SQL, and Contraste and
 * TintaCheia measure whether printed text can be read.
 */
#include "SuporteCalendarios.h"

#include "ClsDialogos.h"
#include "UntLGCalendarios.h"
#include "UntLGTiposEventos.h"

#include <QColor>
#include <QImage>
#include <QRect>

#include <algorithm>
#include <cmath>

// Answers the preset Alunos whatever the calendar, so a test decides beforehand whether there are
// students to recalculate; the code asked about is kept for checking.
int TResultadosRegistro::ContarAlunosResultadoCalendario(int codigoCalendario)
{
    Contados << codigoCalendario;
    return Alunos;
}

bool TResultadosRegistro::AtualizarResultadosCalendario(const TCalendario& calendario, IProgresso* progresso)
{
    Recalculados << calendario.Codigo();
    // Dias is taken down at the moment of the call, so later changes to the calendar do not alter
    // what the test sees.
    DiasRecalculados << calendario.Dias();
    // The progress is optional. When given, it advances in one step by Alunos, the same number the
    // count answers.
    if (progresso)
        progresso->Incrementar(Alunos);
    return Sucesso;
}

void TesteCalendarios::SetUp()
{
    // The base class goes first: the tables created next reference TABCALENDARIOS, which must
    // exist by then.
    TesteComBanco::SetUp();
    CriarTabelasVizinhas();
    m_documentos = std::make_unique<TDocumentosTeste>(m_abertos);
    Progresso::Definir(&m_progresso);
    ResultadosAlunos::Definir(&m_resultados);
    Dialogos::LimparExibidos();
}

void TesteCalendarios::TearDown()
{
    // These are EXPECTs, not ASSERTs, so that the cleaning below still runs when one of them
    // fails.
    EXPECT_EQ(Dialogos::RespostasPendentes(), 0) << "an answer was queued for a dialog that never opened";
    EXPECT_FALSE(m_progresso.Aberto) << "the progress window was left open";
    // The logic is freed while the recorders and the database are still in place, before anything
    // it may use is taken away.
    TLGCalendarios::Liberar();
    m_tipos.reset();
    // The hooks were given the addresses of this fixture's members, so they are emptied before the
    // fixture is destroyed.
    ResultadosAlunos::Definir(nullptr);
    Progresso::Definir(nullptr);
    m_documentos.reset();
    TesteComBanco::TearDown();
}

// The neighbours' tables as far as the calendars read them, only where this
// build has not got the real ones.
void TesteCalendarios::CriarTabelasVizinhas()
{
    // Because of the reference to TABCALENDARIOS, a course must name a stored calendar or hold
    // NULL.
    CriarTabelaSeAusente(QStringLiteral("TABCURSO"),
                         QStringLiteral("CODIGOCURSO INTEGER NOT NULL PRIMARY KEY, CODIGOCALENDARIO INTEGER "
                                        "REFERENCES TABCALENDARIOS (CODIGOCALENDARIO), ARREDONDAMEDIA VARCHAR(3), "
                                        "REGRASARREDONDAMENTO VARCHAR(200)"));
    CriarTabelaSeAusente(QStringLiteral("TABSERIE"),
                         QStringLiteral("CODIGOSERIE INTEGER NOT NULL PRIMARY KEY, CODIGOCURSO INTEGER"));
    CriarTabelaSeAusente(QStringLiteral("TABTURMA"),
                         QStringLiteral("CODIGOTURMA INTEGER NOT NULL PRIMARY KEY, CODIGOSERIE INTEGER"));
    CriarTabelaSeAusente(QStringLiteral("TABHISTORICO"),
                         QStringLiteral("CODIGOHISTORICO INTEGER NOT NULL PRIMARY KEY, CODIGOCURSO INTEGER"));
    CriarTabelaSeAusente(QStringLiteral("TABSERIEHISTORICO"),
                         QStringLiteral("CODIGOSERIEHISTORICO INTEGER NOT NULL PRIMARY KEY, CODIGOCALENDARIO INTEGER "
                                        "REFERENCES TABCALENDARIOS (CODIGOCALENDARIO), DIASLETIVOS INTEGER, "
                                        "DATATERMINOANO DATE, MINIMOAPROVACAO VARCHAR(20)"));
    CriarTabelaSeAusente(QStringLiteral("TABESCOLA_CURSO"),
                         QStringLiteral("CODIGOESCOLA INTEGER, CODIGOCURSO INTEGER, CURSOATIVO VARCHAR(3)"));
}

int Calendarios::NovoTipo(const QString& sigla, const QString& nome, bool diaLetivo, int cor)
{
    TTipoEvento tipo;
    tipo.SetSigla(sigla);
    tipo.SetDescricao(nome);
    tipo.SetIsDiaLetivo(diaLetivo);
    tipo.SetCor(cor);
    // A failed store marks the test as failed but does not stop it: the function goes on and
    // returns whatever code the object holds.
    EXPECT_TRUE(TLGTiposEventos().PersistirTipoEvento(EnAcao::Inclusao, tipo)) << nome.toStdString();
    return tipo.Codigo();
}

void TesteCalendarios::CriarTipos()
{
    using Calendarios::NovoTipo;
    NovoTipo(QStringLiteral("DL"), QStringLiteral("DIA LETIVO"), true, 0xFFFFFF);
    // The lowest byte is red: the print tests expect 0x0000FF as #FF0000. So FER is red here and
    // TPL, 0xFF0000, is blue.
    NovoTipo(QStringLiteral("FER"), QStringLiteral("FERIADO"), false, 0x0000FF);
    NovoTipo(QStringLiteral("REC"), QStringLiteral("RECESSO ESCOLAR"), false, 0x00FFFF);
    NovoTipo(QStringLiteral("IPL"), QStringLiteral("INÍCIO DO PERÍODO LETIVO"), true, 0x00FF00);
    NovoTipo(QStringLiteral("TPL"), QStringLiteral("TÉRMINO DO PERÍODO LETIVO"), true, 0xFF0000);
    NovoTipo(QStringLiteral("CC"), QStringLiteral("CONSELHO DE CLASSE"), false, 0xFF00FF);
    // Read back only after the last type is stored, since Tipo searches this list and not the
    // database.
    m_tipos = TLGTiposEventos().RecuperarTiposEventos();
}

void TesteCalendarios::CriarTiposColoridos()
{
    for (const Calendarios::TCorTipo& c : Calendarios::CoresDeTipos())
        Calendarios::NovoTipo(QLatin1String(c.Sigla), QStringLiteral("COR ") + QLatin1String(c.Sigla), false, c.Cor);
    // The new list replaces the one CriarTipos read, so pointers obtained from Tipo before this
    // call must not be used after it.
    m_tipos = TLGTiposEventos().RecuperarTiposEventos();
}

const QList<Calendarios::TCorTipo>& Calendarios::CoresDeTipos()
{
    using Cores::Rgb;
    // Static, so the reference handed out stays valid for as long as the tests run.
    static const QList<TCorTipo> cores = {
        {"PRE", Cores::clBlack, Cores::clWhite},        {"MAR", Rgb(0, 0, 128), Cores::clWhite},
        {"AZU", Rgb(0, 0, 255), Cores::clWhite},        {"VES", Rgb(0, 100, 0), Cores::clWhite},
        {"ROX", Rgb(128, 0, 128), Cores::clWhite},      {"VER", Rgb(255, 0, 0), Cores::clBlack},
        {"CIN", Rgb(128, 128, 128), Cores::clBlack},    {"AMA", Rgb(255, 255, 0), Cores::clBlack},
        {"CIA", Rgb(224, 255, 255), Cores::clBlack},    {"BRA", Cores::clWhite, Cores::clBlack},
        // Mid-tones, where black and white come closest: a grey just
        // darker than the crossing (black 4,69:1, white 4,48:1), the
        // usual greens, reds, orange and a steel blue.
        {"CIM", Rgb(119, 119, 119), Cores::clBlack},    {"LIM", Rgb(0, 255, 0), Cores::clBlack},
        {"VDE", Rgb(0, 128, 0), Cores::clWhite},        {"BOR", Rgb(128, 0, 0), Cores::clWhite},
        {"VEE", Rgb(192, 0, 0), Cores::clWhite},        {"LAR", Rgb(255, 128, 0), Cores::clBlack},
        {"ACO", Rgb(51, 102, 204), Cores::clWhite},
    };
    return cores;
}

// The lighter colour is always on top, so the order of the arguments does not matter and the
// result is never below 1. Adding 0.05 keeps black from dividing by zero: white against black
// gives 1.05 / 0.05 = 21. The grey 119 has a luminance of about 0.184, so against black it gives
// 0.234 / 0.05, about 4.69.
double Calendarios::Contraste(const QColor& a, const QColor& b)
{
    const auto luminancia = [](const QColor& c) {
        // Turns a stored sRGB channel (0 to 1) into linear light, as the weights below apply to
        // light and not to stored values. The weights add up to 1, so white has luminance 1.
        const auto canal = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
        return 0.2126 * canal(c.redF()) + 0.7152 * canal(c.greenF()) + 0.0722 * canal(c.blueF());
    };
    const double la = luminancia(a);
    const double lb = luminancia(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

double Calendarios::TintaCheia(const QImage& imagem, const QRect& area, const QColor& fundo, const QColor& texto)
{
    // How far a pixel lies from the cell's colour towards the text's, the
    // way a letter's edge blends the two.
    const double dr = texto.red() - fundo.red(), dg = texto.green() - fundo.green(), db = texto.blue() - fundo.blue();
    const double distancia = dr * dr + dg * dg + db * db;
    // Text of the cell's own colour cannot be told from it, and the division further down would be
    // by zero.
    if (distancia == 0)
        return 0.0;
    const QRgb cor = fundo.rgb();
    int tinta = 0;
    int cheia = 0;
    // Clipped to the image so that no pixel outside it is read. An area wholly outside leaves an
    // empty rectangle, the loops do not run and the result is 0.
    const QRect dentro = area.intersected(imagem.rect());
    for (int y = dentro.top(); y <= dentro.bottom(); ++y)
        for (int x = dentro.left(); x <= dentro.right(); ++x) {
            // The alpha is forced to opaque because fundo.rgb() is opaque too; otherwise equal
            // colours could compare as different.
            const QRgb pixel = imagem.pixel(x, y) | 0xFF000000;
            if (pixel == cor)
                continue;
            ++tinta;
            // Projects the pixel on the line between the two colours: 0 is the cell's, 1 the
            // text's. With black on red, (51,0,0) gives 204 / 255 = 0.8 and is only ink, while
            // (25,0,0) gives 230 / 255, about 0.902, and counts as full.
            const double caminho = ((qRed(pixel) - fundo.red()) * dr + (qGreen(pixel) - fundo.green()) * dg +
                                    (qBlue(pixel) - fundo.blue()) * db) /
                                   distancia;
            if (caminho >= 0.9)
                ++cheia;
        }
    // No ink at all gives 0, which falls below kTintaMinima, so a missing text fails like an
    // unreadable one. Ten inked pixels with two full ones give 0.2, just enough.
    return tinta == 0 ? 0.0 : double(cheia) / tinta;
}

// Needs m_tipos filled. The pointer belongs to that list, so callers must not delete it. An
// unknown abbreviation fails the test and returns null.
TTipoEvento* TesteCalendarios::Tipo(const QString& sigla) const
{
    for (TTipoEvento* tipo : *m_tipos)
        if (tipo->Sigla() == sigla)
            return tipo;
    ADD_FAILURE() << "no type " << sigla.toStdString();
    return nullptr;
}

std::unique_ptr<TEvento> TesteCalendarios::Evento(const QString& sigla, TData data) const
{
    auto evento = std::make_unique<TEvento>();
    evento->Tipo()->Copia(Tipo(sigla), false);
    evento->SetData(data);
    evento->SetAcao(EnAcao::Inclusao);
    return evento;
}

std::unique_ptr<TEvento> TesteCalendarios::Intervalo(const QString& sigla, TData inicio, TData fim) const
{
    // The first day serves both as the event's own date and as the start of the interval.
    auto evento = Evento(sigla, inicio);
    evento->SetIsIntervaloDatas(true);
    evento->SetDataInicial(inicio);
    evento->SetDataFinal(fim);
    return evento;
}

std::unique_ptr<TCalendario> TesteCalendarios::Calendario2026(const QString& titulo) const
{
    auto calendario = std::make_unique<TCalendario>();
    calendario->SetAnoLetivo(QStringLiteral("2026"));
    calendario->SetPeriodoAno(EnTipoPeriodoAno::PeriodoIntegral);
    calendario->SetTitulo(titulo);
    calendario->SetInicio(TData(2026, 2, 2));
    calendario->SetTermino(TData(2026, 12, 18));
    // The months run past the last school day, 18/12, so the calendar also covers a December tail
    // and a January without classes.
    calendario->SetMesAnoInicio(2026, 2);
    calendario->SetMesAnoTermino(2027, 1);
    calendario->SetPeso(10);
    calendario->SetPercentualAprovacao(60);
    calendario->SetPercentualFrequencia(75);
    calendario->SetDias(200);
    calendario->SetCasasDecimaisNota(1);
    calendario->SetTipoEventoInicio(Tipo(QStringLiteral("IPL")));
    calendario->SetTipoEventoTermino(Tipo(QStringLiteral("TPL")));
    calendario->SetTipoEventoConselhoClasse(Tipo(QStringLiteral("CC")));
    // This interval also spans 11 to 26 July, between the two semesters, where no recess is
    // entered. A test that counts school days must allow for it.
    calendario->AdicionarEvento(Intervalo(QStringLiteral("DL"), TData(2026, 2, 2), TData(2026, 12, 18)));
    calendario->AdicionarEvento(Evento(QStringLiteral("IPL"), TData(2026, 2, 2)));
    calendario->AdicionarEvento(Evento(QStringLiteral("TPL"), TData(2026, 7, 10)));
    calendario->AdicionarEvento(Evento(QStringLiteral("IPL"), TData(2026, 7, 27)));
    calendario->AdicionarEvento(Evento(QStringLiteral("TPL"), TData(2026, 12, 18)));
    calendario->AdicionarEvento(Evento(QStringLiteral("CC"), TData(2026, 5, 5)));
    calendario->AdicionarEvento(Evento(QStringLiteral("CC"), TData(2026, 8, 18)));
    // Comes last, once the dates, the types and the events it works from are all in.
    calendario->Recalcular();
    return calendario;
}

// The other codes derive from the course's, so courses do not collide: course 3 gets series 30,
// class 300 and school record 3000. Each row is inserted after the one it points to.
void TesteCalendarios::NovoCurso(int curso, int calendario, const QString& arredonda, const QString& regras)
{
    Executar(QStringLiteral("INSERT INTO TABCURSO (CODIGOCURSO, NOME, CODIGOCALENDARIO, ARREDONDAMEDIA, "
                            "REGRASARREDONDAMENTO) VALUES (:C, 'CURSO ' || :C, :CAL, :A, :R)"),
             {{QStringLiteral("C"), curso},
              {QStringLiteral("CAL"), calendario > 0 ? QVariant(calendario) : QVariant()},
              {QStringLiteral("A"), arredonda},
              {QStringLiteral("R"), regras}});
    Executar(QStringLiteral("INSERT INTO TABSERIE (CODIGOSERIE, CODIGOCURSO) VALUES (:S, :C)"),
             {{QStringLiteral("S"), curso * 10}, {QStringLiteral("C"), curso}});
    Executar(QStringLiteral("INSERT INTO TABTURMA (CODIGOTURMA, CODIGOSERIE) VALUES (:T, :S)"),
             {{QStringLiteral("T"), curso * 100}, {QStringLiteral("S"), curso * 10}});
    Executar(QStringLiteral("INSERT INTO TABHISTORICO (CODIGOHISTORICO, CODIGOCURSO) VALUES (:H, :C)"),
             {{QStringLiteral("H"), curso * 1000}, {QStringLiteral("C"), curso}});
}

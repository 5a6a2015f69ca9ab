/*
 * Classifies records into coloured legend entries. Each legend is a fixed table in its own
 * namespace, and an entry is known by its position there, which the EntradaLinha functions return
 * after reading a row's fields through the TCampoLinha callback. Position 0 is the title for
 * everything, and several classifiers also return it for a row that fits no other entry.
 * Reordering a table therefore means changing its classifier too.
 */
#include "EnumLegendas.h"

#include "ClsTexto.h"

namespace {

struct TTabelaLegenda {
    const TEntradaLegenda* Entradas;
    int Quantidade;
};

QString Titulo(const TTabelaLegenda& t, int entrada)
{
    // An entry out of range falls back to the first title: entry 7 of the three in Merenda reads
    // "Todas as movimentações". The table must hold at least one entry.
    return t.Entradas[entrada >= 0 && entrada < t.Quantidade ? entrada : 0].Titulo;
}

Cores::TCor Cor(const TTabelaLegenda& t, int entrada)
{
    // Out of range gives 0, the same colour that entry 0 has in each table below.
    return entrada >= 0 && entrada < t.Quantidade ? t.Entradas[entrada].Cor : 0;
}

QList<TEntradaLegenda> Lista(const TTabelaLegenda& t)
{
    return QList<TEntradaLegenda>(t.Entradas, t.Entradas + t.Quantidade);
}

QString TextoCampo(const TCampoLinha& campo, const char* nome)
{
    return campo(QString::fromLatin1(nome)).toString();
}

// Exact match: a null field reads as empty text and, like "sim" in lower case, counts as no.
bool Sim(const TCampoLinha& campo, const char* nome)
{
    return TextoCampo(campo, nome) == QStringLiteral("SIM");
}

}

// Defines one legend's table and its public functions. The inner unnamed namespace sits inside the
// legend's own, so kEntradas and Tabela repeat without clashing. ::Cor needs its qualifier because
// the legend's Cor(int) hides the helper of the same name.
#define VELKOR_TABELA_LEGENDA(Legenda, ...)                                                 \
    namespace EnLegenda##Legenda {                                                          \
    namespace {                                                                             \
    const TEntradaLegenda kEntradas[] = {__VA_ARGS__};                                      \
    TTabelaLegenda Tabela() { return {kEntradas, int(std::size(kEntradas))}; }              \
    }                                                                                       \
    int Quantidade() { return int(std::size(kEntradas)); }                                  \
    QString ToStr(int entrada) { return Titulo(Tabela(), entrada); }                        \
    Cores::TCor Cor(int entrada) { return ::Cor(Tabela(), entrada); }                       \
    QList<TEntradaLegenda> Entradas() { return Lista(Tabela()); }                           \
    }

// Positions 3 to 10 must keep the order of kResultados, and 1, 2 and 11 are returned as plain
// numbers by EntradaLinha.
VELKOR_TABELA_LEGENDA(Alunos,
                      {QStringLiteral("Todos os alunos"), 0x000000},
                      {QStringLiteral("Alunos matriculados"), 0x59544A},
                      {QStringLiteral("Alunos não matriculados"), 0xC0C0C0},
                      {QStringLiteral("Alunos transferidos"), 0xA6633C},
                      {QStringLiteral("Alunos aprovados"), 0x81BF46},
                      {QStringLiteral("Alunos promovidos"), 0x598000},
                      {QStringLiteral("Alunos reprovados"), 0x5757F2},
                      {QStringLiteral("Alunos retidos"), 0x0F3CC8},
                      {QStringLiteral("Alunos falecidos"), 0x004080},
                      {QStringLiteral("Alunos evadidos"), 0x2B84E3},
                      {QStringLiteral("Alunos desistentes"), 0x91B5FF},
                      {QStringLiteral("Alunos recebidos"), 0xFFBA75})
VELKOR_TABELA_LEGENDA(AlunosCenso,
                      {QStringLiteral("Todos os alunos"), 0x000000},
                      {QStringLiteral("Alunos enviados"), 0x81BF46},
                      {QStringLiteral("Alunos não enviados"), 0x5757F2})
VELKOR_TABELA_LEGENDA(Servidores,
                      {QStringLiteral("Todos os servidores"), 0x000000},
                      {QStringLiteral("Servidores vinculados"), 0x59544A},
                      {QStringLiteral("Servidores não vinculados"), 0xC0C0C0})
VELKOR_TABELA_LEGENDA(ServidoresCenso,
                      {QStringLiteral("Todos os servidores"), 0x000000},
                      {QStringLiteral("Servidores enviados"), 0x81BF46},
                      {QStringLiteral("Servidores não enviados"), 0x5757F2})
VELKOR_TABELA_LEGENDA(Turmas,
                      {QStringLiteral("Todas as turmas"), 0x000000},
                      {QStringLiteral("Turmas regulares"), 0x59544A},
                      {QStringLiteral("Turmas complementares"), 0x2B84E3},
                      {QStringLiteral("Turmas AEE"), 0xA6633C})
VELKOR_TABELA_LEGENDA(TurmasCenso,
                      {QStringLiteral("Todas as turmas"), 0x000000},
                      {QStringLiteral("Turmas enviadas"), 0x81BF46},
                      {QStringLiteral("Turmas não enviadas"), 0x5757F2})
VELKOR_TABELA_LEGENDA(Historicos,
                      {QStringLiteral("Todos os alunos"), 0x000000},
                      {QStringLiteral("Alunos matriculados"), 0x59544A},
                      {QStringLiteral("Alunos não matriculados"), 0xC0C0C0})
VELKOR_TABELA_LEGENDA(Livros,
                      {QStringLiteral("Todos os livros"), 0x000000},
                      {QStringLiteral("Livros disponíveis"), 0x81BF46},
                      {QStringLiteral("Livros emprestados"), 0xA6633C},
                      {QStringLiteral("Livros atrasados"), 0x5757F2},
                      {QStringLiteral("Livros inativos"), 0xC0C0C0})
VELKOR_TABELA_LEGENDA(Merenda,
                      {QStringLiteral("Todas as movimentações"), 0x000000},
                      {QStringLiteral("Entradas"), 0x59544A},
                      {QStringLiteral("Saídas"), 0x5757F2})

namespace EnLegendaAlunos {

namespace {
// Entries 3 to 10, in order.
const char* const kResultados[] = {"TRANSFERIDO", "APROVADO", "PROMOVIDO", "REPROVADO",
                                   "RETIDO",      "FALECIDO", "EVADIDO",   "DESISTENTE"};
}

// Gives the RESULTADOFINAL value behind an entry: 4 reads kResultados[1], "APROVADO". The other
// entries give an empty string, as no single final result defines them.
QString Resultado(int entrada)
{
    return entrada >= 3 && entrada <= 10 ? QString::fromLatin1(kResultados[entrada - 3]) : QString();
}

int EntradaLinha(const TCampoLinha& campo)
{
    // Enrolment is decided first, so a row not enrolled is entry 2 even when its final result is
    // "APROVADO".
    if (!Sim(campo, "MATRICULADO"))
        return 2;
    const QString resultado = TextoCampo(campo, "RESULTADOFINAL");
    // "CURSANDO" is shared by two entries, told apart by whether the student came by transfer: 11
    // if so, 1 if not.
    if (resultado == QStringLiteral("CURSANDO"))
        return Sim(campo, "RECEBIDOTRANSFERENCIA") ? 11 : 1;
    // Searches through Resultado, so the text and its entry are paired in one place; "EVADIDO"
    // stops at 9.
    for (int entrada = 3; entrada <= 10; ++entrada)
        if (resultado == Resultado(entrada))
            return entrada;
    // Enrolled, but with an empty or unlisted result.
    return 0;
}

}

// The caller names the field to read, so the same rule serves more than one sent mark. Anything
// but "SIM", null included, counts as not sent, and 0 is never returned.
int EnLegendaAlunosCenso::EntradaLinha(const TCampoLinha& campo, const QString& campoEnviado)
{
    return campo(campoEnviado).toString() == QStringLiteral("SIM") ? 1 : 2;
}

int EnLegendaServidores::EntradaLinha(const TCampoLinha& campo)
{
    const QString vinculado = TextoCampo(campo, "VINCULADO");
    // Unlike the census legends, "NÃO" must be stated to give 2; an empty or other value gives 0.
    return vinculado == QStringLiteral("SIM") ? 1 : vinculado == QStringLiteral("NÃO") ? 2 : 0;
}

int EnLegendaServidoresCenso::EntradaLinha(const TCampoLinha& campo)
{
    return Sim(campo, "ENVIADOCENSOINICIAL") ? 1 : 2;
}

int EnLegendaTurmas::EntradaLinha(const TCampoLinha& campo)
{
    // Spaces around the type are trimmed before the comparison, which must then match one of the
    // three names in full; a blank type gives 0.
    const QString tipo = Texto::MaiusculaAZ(TextoCampo(campo, "TIPOTURMA").trimmed());
    if (tipo == QStringLiteral("REGULAR"))
        return 1;
    if (tipo == QStringLiteral("ATIVIDADE COMPLEMENTAR"))
        return 2;
    if (tipo == QStringLiteral("AEE"))
        return 3;
    return 0;
}

int EnLegendaTurmasCenso::EntradaLinha(const TCampoLinha& campo)
{
    return Sim(campo, "ENVIADACENSOINICIAL") ? 1 : 2;
}

int EnLegendaHistoricos::EntradaLinha(const TCampoLinha& campo)
{
    const QString matriculado = TextoCampo(campo, "MATRICULADO");
    return matriculado == QStringLiteral("SIM") ? 1 : matriculado == QStringLiteral("NÃO") ? 2 : 0;
}

int EnLegendaLivros::EntradaLinha(const TCampoLinha& campo, const QDate& hoje)
{
    // Checked before the loan, so an inactive book still on loan shows as inactive.
    if (Sim(campo, "INATIVO"))
        return 4;
    if (!Sim(campo, "EMPRESTADO"))
        return 1;
    const QVariant devolucao = campo(QStringLiteral("DATADEVOLUCAOPREVISTA"));
    // On loan with no due date: neither on time nor late can be told, so the row stays in entry 0.
    if (devolucao.isNull())
        return 0;
    // Reduces a date with time to its day, so the hour stored with it cannot affect the
    // comparison.
    const QDate data = devolucao.typeId() == QMetaType::QDateTime ? devolucao.toDateTime().date() : devolucao.toDate();
    // The due day itself is still on time: a book due on the 10th gives 2 on the 10th and 3 on the
    // 11th.
    return data >= hoje ? 2 : 3;
}

int EnLegendaMerenda::EntradaLinha(const TCampoLinha& campo)
{
    const QString tipo = TextoCampo(campo, "TIPO");
    // The accent in "SAÍDA" is part of the match; "SAIDA" gives 0.
    return tipo == QStringLiteral("ENTRADA") ? 1 : tipo == QStringLiteral("SAÍDA") ? 2 : 0;
}

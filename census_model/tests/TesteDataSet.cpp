// The census data set's school queries and the record-code rules.
#include "ClsDataSet.h"
#include "EnumRegistroCensoNovo.h"

#include <gtest/gtest.h>

namespace {

using Censo::TDataSet;
using Censo::TipoDataSet;
using R = EnRegistroCensoNovo;

// Passing QDate() gives an invalid date, which turns the date field's last argument to true; that
// is how the tests build a school without a start date. The record is returned as a raw pointer
// for the caller to hand to a data set.
TRegistro* Escola(const QString& Tipo, qint64 Inep, const QString& Nome, QDate Inicio)
{
    auto* Registro = new TRegistro(Tipo);
    Registro->AddCampo(new TCampoInteiro("CODIGO ESCOLA INEP", Inep, false));
    Registro->AddCampo(new TCampoData("INICIO ANO LETIVO", Inicio, !Inicio.isValid()));
    Registro->AddCampo(new TCampoString("NOME", Nome, false));
    return Registro;
}

// A child carries its own school code, which may differ from its parent's; the counting test
// relies on that.
void AddFilho(TRegistro* Pai, const QString& Tipo, qint64 Inep)
{
    auto* Filho = new TRegistro(Tipo);
    Filho->AddCampo(new TCampoInteiro("CODIGO ESCOLA INEP", Inep, false));
    Pai->AddRegistro(Filho);
}

TEST(TesteEnRegistroCensoNovo, TextosENumeros)
{
    // Surrounding spaces are dropped and a lone "0" is accepted as "00", but this isn't plain
    // number parsing: "000" is refused. So are "89", which is no record code, and "1O", which ends
    // in a letter. Each refusal gives -1.
    struct Caso { const char* Texto; int Valor; };
    const Caso Casos[] = {
        {" 0 ", 0}, {"00", 0}, {"10", 10}, {"20", 20}, {"30", 30}, {"40", 40}, {"50", 50},
        {"60", 60}, {"99", 99}, {"89", -1}, {"", -1}, {"000", -1}, {"1O", -1},
    };
    for (const Caso& C : Casos)
        EXPECT_EQ(R::ToInt(R::StrToRegistroCenso(C.Texto)), C.Valor) << C.Texto;

    EXPECT_EQ(R::IntToRegistroCenso(60), R::Registro60);
    EXPECT_EQ(R::IntToRegistroCenso(89), R::Nenhum);
    EXPECT_EQ(R::ToStr(R::Registro00), "00");
    for (const char* Texto : {"00", "10", "20", "30", "40", "50", "60", "99"})
        EXPECT_EQ(R::ToStr(R::StrToRegistroCenso(Texto)), Texto);
    EXPECT_EQ(R::ToStr(R::Nenhum), "-1");
    // The cast makes a value that is no enumerator; both conversions must fall back to -1 for it,
    // just as for Nenhum.
    EXPECT_EQ(R::ToStr(static_cast<R::Valores>(5)), "-1");
    EXPECT_EQ(R::ToInt(static_cast<R::Valores>(5)), -1);
    EXPECT_EQ(R::ToStrs({}), "");
    EXPECT_EQ(R::ToStrs({R::Registro99}), "99");
}

TEST(TesteEnRegistroCensoNovo, SequenciaEModulos)
{
    // Proximo is the single next record in the sequence, while Esperados lists all the records
    // that may follow. They differ: after 10 the next is 20, but 00, 20 and 99 are accepted.
    // Before any record (-1) there is no next, yet "00" is expected.
    struct Caso { int Valor; int Proximo; const char* Esperados; const char* Modulo; };
    const Caso Casos[] = {
        {-1, -1, "00", ""},
        {0, 10, "10", "Escolas"},
        {10, 20, "00, 20, 99", "Escolas"},
        {20, 30, "20, 30", "Turmas"},
        {30, 40, "30, 40", "Servidores | Alunos"},
        {40, 50, "50", "Gestor"},
        {50, 60, "50, 60", "Vínculo do servidor na escola"},
        {60, 0, "60, 00", "Vínculo do aluno na escola"},
        {99, -1, "-1", ""},
        {89, -1, "-1", ""},
    };
    for (const Caso& C : Casos) {
        // 89 has no enumerator and must behave like the end record 99: no next record, a list
        // holding only Nenhum (printed "-1", where an empty list would print ""), and no module.
        const auto Valor = static_cast<R::Valores>(C.Valor);
        EXPECT_EQ(R::ToInt(R::GetProximoRegistro(Valor)), C.Proximo) << C.Valor;
        EXPECT_EQ(R::ToStrs(R::GetProximosRegistrosEsperados(Valor)), C.Esperados) << C.Valor;
        EXPECT_EQ(R::ModuloRegistro(Valor), QString::fromUtf8(C.Modulo)) << C.Valor;
    }
    // A 60 may be followed by another 60 or by a new school, but not directly by the end record.
    EXPECT_FALSE(R::GetProximosRegistrosEsperados(R::Registro60).contains(R::Registro99));
    EXPECT_EQ(R::ModuloRegistro(QString(" 30 ")), "Servidores | Alunos");
    EXPECT_EQ(R::ModuloRegistro(QString("0")), "Escolas");
}

TEST(TesteDataSet, AnoLetivoEListaDeEscolas)
{
    TDataSet DataSet(TipoDataSet::DtEntrada, "censo.txt");
    EXPECT_EQ(DataSet.GetAnoLetivo(), "");
    DataSet.AddRegistro(Escola("00", 35000001, "ESCOLA UM", QDate()));
    DataSet.AddRegistro(Escola(" 00", 35000002, "ESCOLA DOIS", QDate(2019, 2, 3)));
    DataSet.AddRegistro(Escola("00", 35000003, "ESCOLA TRES", QDate(2020, 2, 3)));
    // A null record is ignored, so the count below stays at 3.
    DataSet.AddRegistro(nullptr);
    EXPECT_EQ(DataSet.ContRegistros(), 3);

    // The first school has no start date; the second, with its code " 00", counts.
    EXPECT_EQ(DataSet.GetAnoLetivo(), "2019");
    EXPECT_EQ(TDataSet::GetAnoLetivo(nullptr), "");

    // The list takes only the exact code "00".
    const auto Escolas = DataSet.GetListaEscolas();
    // The padded " 00" is left out, so index 1 is the third school, not the second.
    ASSERT_EQ(Escolas.size(), 2u);
    EXPECT_EQ(Escolas[0]->CodigoInep(), 35000001);
    EXPECT_EQ(Escolas[0]->Nome(), "ESCOLA UM");
    EXPECT_FALSE(Escolas[0]->Marcada());
    EXPECT_EQ(Escolas[1]->CodigoInep(), 35000003);
    EXPECT_TRUE(TDataSet::GetListaEscolas(nullptr).empty());

    TEscolaCenso Dois;
    Dois.SetCodigoInep(35000002);
    Dois.SetNome("ESCOLA DOIS");
    // Unlike the list, this lookup accepts the padded " 00". Code and name must both match, as the
    // changed name below shows.
    EXPECT_EQ(DataSet.GetRegistro00PorEscola(&Dois), DataSet.GetRegistro(1));
    Dois.SetNome("ESCOLA 2");
    EXPECT_EQ(DataSet.GetRegistro00PorEscola(&Dois), nullptr);
    EXPECT_EQ(DataSet.GetRegistro00PorEscola(nullptr), nullptr);
    EXPECT_EQ(TDataSet::GetRegistro00PorEscola(nullptr, &Dois), nullptr);

    EXPECT_EQ(DataSet.RegistroPorTipo("00"), DataSet.GetRegistro(0));
    // A type that isn't found gives the data set's shared empty record rather than null, unlike
    // the school lookup.
    EXPECT_EQ(DataSet.RegistroPorTipo("10"), DataSet.GetRegistroVazio());
    DataSet.Limpar();
    EXPECT_EQ(DataSet.ContRegistros(), 0);
}

// Schools out of code order, one code twice under two names, the same name
// twice under one code, a "10" with a school's code and a padded " 00": each
// lookup gives what a walk of the file in order would give.
TEST(TesteDataSet, RegistroDaEscolaComCodigosRepetidosEForaDeOrdem)
{
    TDataSet DataSet(TipoDataSet::DtEntrada, "censo.txt");
    DataSet.AddRegistro(Escola("00", 35000030, "TERCEIRA", QDate()));  // 0
    DataSet.AddRegistro(Escola("10", 35000010, "PRIMEIRA", QDate()));  // 1
    DataSet.AddRegistro(Escola("00", 35000010, "PRIMEIRA", QDate()));  // 2
    DataSet.AddRegistro(Escola("00", 35000020, "SEGUNDA A", QDate())); // 3
    DataSet.AddRegistro(Escola("00", 35000020, "SEGUNDA B", QDate())); // 4
    DataSet.AddRegistro(Escola("00", 35000010, "PRIMEIRA", QDate()));  // 5
    DataSet.AddRegistro(Escola(" 00", 35000040, "QUARTA", QDate()));   // 6

    // The first "00" with both code and name wins. For 35000010 that is position 2: position 1 has
    // the same code and name but is a "10", and position 5 is a later duplicate. For 35000020 the
    // name chooses between 3 and 4. A name belonging to another code finds nothing.
    const struct {
        qint32 Inep;
        const char* Nome;
        int Posicao; // -1: none
    } Casos[] = {
        {35000030, "TERCEIRA", 0}, {35000010, "PRIMEIRA", 2}, {35000020, "SEGUNDA A", 3},
        {35000020, "SEGUNDA B", 4}, {35000020, "SEGUNDA C", -1}, {35000040, "QUARTA", 6},
        {35000050, "QUARTA", -1},  {35000030, "PRIMEIRA", -1}, {0, "", -1},
    };
    for (const auto& Caso : Casos) {
        TEscolaCenso Procurada;
        Procurada.SetCodigoInep(Caso.Inep);
        Procurada.SetNome(Caso.Nome);
        // Position -1 is turned into nullptr here, so GetRegistro is never called with it.
        EXPECT_EQ(DataSet.GetRegistro00PorEscola(&Procurada),
                  Caso.Posicao < 0 ? nullptr : DataSet.GetRegistro(Caso.Posicao))
            << Caso.Inep << " " << Caso.Nome;
    }

    // A record added after the first lookup is found, and a cleared set
    // answers none.
    DataSet.AddRegistro(Escola("00", 35000050, "QUINTA", QDate()));
    TEscolaCenso Quinta;
    Quinta.SetCodigoInep(35000050);
    Quinta.SetNome("QUINTA");
    // The lookups above have already used the index, so it must take in records added later.
    EXPECT_EQ(DataSet.GetRegistro00PorEscola(&Quinta), DataSet.GetRegistro(7));
    // Taking the records out empties the set and passes ownership to Retirados. The lookup must
    // then forget its old pointers, or it would return a record the set no longer holds. The last
    // one, QUINTA, is released back into the set and becomes position 0; the others die with
    // Retirados.
    auto Retirados = DataSet.RetirarRegistros();
    EXPECT_EQ(DataSet.GetRegistro00PorEscola(&Quinta), nullptr);
    DataSet.AddRegistro(Retirados.back().release());
    EXPECT_EQ(DataSet.GetRegistro00PorEscola(&Quinta), DataSet.GetRegistro(0));
    DataSet.Limpar();
    EXPECT_EQ(DataSet.GetRegistro00PorEscola(&Quinta), nullptr);
}

// Finding every school of a file examines each record once to index it and
// then only the school's own "00" records, not the whole file per school.
TEST(TesteDataSet, ProcurarCadaEscolaNaoPercorreOArquivoPorEscola)
{
    constexpr int Escolas = 2000;
    TDataSet DataSet(TipoDataSet::DtEntrada, "censo.txt");
    // Schools are added in descending code order, so school i sits at position 1999 - i and the
    // lookup can't rely on a sorted file.
    for (int i = Escolas - 1; i >= 0; --i)
        DataSet.AddRegistro(Escola("00", 35000000 + i, QStringLiteral("ESCOLA %1").arg(i), QDate()));

    for (int i = 0; i < Escolas; ++i) {
        TEscolaCenso Procurada;
        Procurada.SetCodigoInep(35000000 + i);
        Procurada.SetNome(QStringLiteral("ESCOLA %1").arg(i));
        ASSERT_EQ(DataSet.GetRegistro00PorEscola(&Procurada), DataSet.GetRegistro(Escolas - 1 - i));
    }
    // Indexing examines 2000 records once, and each of the 2000 lookups examines the one record
    // with its code, 4000 in all. Walking the file for each school would examine 2000 + 1999 + ...
    // + 1, or 2001000. The exact match also fails if the index is rebuilt between lookups.
    EXPECT_EQ(DataSet.RegistrosExaminados(), 2 * Escolas);
}

TEST(TesteDataSet, ContagemDeRegistrosPorEscolaSelecionada)
{
    TDataSet DataSet(TipoDataSet::DtEntrada, "censo.txt");
    // The raw pointer is kept because the record is passed directly to the static count below; the
    // data set owns it once added.
    TRegistro* Um = Escola("00", 35000001, "ESCOLA UM", QDate());
    AddFilho(Um, "30", 35000001);
    AddFilho(Um, "30", 35000001);
    AddFilho(Um, "30", 35000009); // a line of another school under this one
    AddFilho(Um, "60", 35000001);
    DataSet.AddRegistro(Um);

    TEscolaCenso Escola1;
    Escola1.SetCodigoInep(35000001);
    Escola1.SetNome("ESCOLA UM");
    // An unmarked school counts as zero even though its records are present, both through the data
    // set and directly on the "00".
    EXPECT_EQ(DataSet.ContRegistros30PorEscolaSelecionada(&Escola1), 0); // not marked
    EXPECT_EQ(TDataSet::ContRegistros30DoRegistro00(Um, &Escola1), 0);
    Escola1.SetMarcada(true);
    // Of the three "30" children only two carry the school's own code, so being under the right
    // parent isn't enough.
    EXPECT_EQ(DataSet.ContRegistros30PorEscolaSelecionada(&Escola1), 2);
    // The same count on the "00" found before.
    EXPECT_EQ(TDataSet::ContRegistros30DoRegistro00(DataSet.GetRegistro00PorEscola(&Escola1), &Escola1), 2);
    // Null is accepted for the record, the data set and the school, and gives zero, so the result
    // of a failed lookup can be passed straight on.
    EXPECT_EQ(TDataSet::ContRegistros30DoRegistro00(nullptr, &Escola1), 0);
    EXPECT_EQ(DataSet.ContRegistros60PorEscolaSelecionada(&Escola1), 1);
    EXPECT_EQ(TDataSet::ContRegistros30PorEscolaSelecionada(nullptr, &Escola1), 0);
    EXPECT_EQ(DataSet.ContRegistros30PorEscolaSelecionada(nullptr), 0);

    TEscolaCenso ForaDoArquivo;
    ForaDoArquivo.SetCodigoInep(35000005);
    // Marked on purpose, so that the zero below comes from the school being absent from the file
    // and not from the mark.
    ForaDoArquivo.SetMarcada(true);
    EXPECT_EQ(DataSet.ContRegistros30PorEscolaSelecionada(&ForaDoArquivo), 0);
}

}

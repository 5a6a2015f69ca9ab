// Field readers and conversions, records and the value-type texts.
#include "ClsCampo.h"
#include "ClsRegistro.h"
#include "EnumTipoCampo.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

QDate Data(int Ano, int Mes, int Dia)
{
    return QDate(Ano, Mes, Dia);
}

// A text field is read through every typed reader. Text that does not convert gives 0, false or an
// invalid date rather than an error.
TEST(TesteCampos, LeitoresDeCampoTexto)
{
    struct Caso { QString Valor; QString Texto; qint64 Inteiro; bool Booleano; QString BooleanoStr; };
    // Blank text reads as empty, but other padding is kept: " 1 " stays " 1 " as text and still
    // converts to 1 and true. Leading zeros survive as text only. "SIM" is true, while "S" is not.
    const Caso Casos[] = {
        {"   ", "", 0, false, "NÃO"},
        {"00123", "00123", 123, false, "NÃO"},
        {"12a3", "12a3", 0, false, "NÃO"},
        {"SIM", "SIM", 0, true, "SIM"},
        {" 1 ", " 1 ", 1, true, "SIM"},
        {"S", "S", 0, false, "NÃO"},
        {"", "", 0, false, "NÃO"},
    };
    for (const Caso& C : Casos) {
        TCampoString Campo("NOME", C.Valor, false);
        EXPECT_EQ(Campo.GetValorString(), C.Texto) << C.Valor.toStdString();
        EXPECT_EQ(Campo.GetValorInteger(), C.Inteiro) << C.Valor.toStdString();
        EXPECT_EQ(Campo.GetValorBoolean(), C.Booleano) << C.Valor.toStdString();
        EXPECT_EQ(Campo.GetValorBooleanStr(), C.BooleanoStr) << C.Valor.toStdString();
        EXPECT_FALSE(Campo.GetValorData().isValid());
        // ToString gives the stored value untouched, so the three blanks come back here although
        // GetValorString gave an empty text.
        EXPECT_EQ(Campo.ToString(), C.Valor);
    }
}

TEST(TesteCampos, LeitoresDosOutrosTipos)
{
    // Zero is the value on which the two text readers part: GetValorString gives an empty text,
    // ToString gives "0".
    TCampoInteiro Zero("QTD", 0, false);
    EXPECT_EQ(Zero.GetValorString(), "");
    EXPECT_EQ(Zero.ToString(), "0");
    EXPECT_EQ(Zero.GetValorInteger(), 0);

    TCampoInteiro Um("LOCAL PREDIO", 1, false);
    EXPECT_EQ(Um.GetValorString(), "1");
    EXPECT_TRUE(Um.GetValorBoolean());
    EXPECT_EQ(Um.GetValorInteger(), 1);

    // Twelve digits do not fit in 32 bits, so this fails if the value passes through an int on its
    // way.
    TCampoInteiro Grande("CODIGO INEP", 123456789012LL, false);
    EXPECT_EQ(Grande.GetValorInteger(), 123456789012LL);
    EXPECT_EQ(Grande.GetValorString(), "123456789012");

    TCampoData Meia("INICIO ANO LETIVO", Data(2019, 2, 3), false);
    EXPECT_EQ(Meia.GetValorString(), "03/02/2019");
    EXPECT_EQ(Meia.ToString(), "03/02/2019");
    EXPECT_EQ(Meia.GetValorData(), Data(2019, 2, 3));
    EXPECT_EQ(Meia.GetValorInteger(), 0);

    // The field is given a full date and time, but only the time can be read back; GetValorData
    // stays invalid even though the value holds a day.
    TCampoHora Hora("HORA", QDateTime(Data(2019, 2, 3), QTime(7, 15)), false);
    EXPECT_FALSE(Hora.GetValorData().isValid());
    EXPECT_EQ(Hora.GetValorString(), "07:15:00");
    EXPECT_EQ(Hora.GetValorInteger(), 0);

    // The integer reader does not truncate a real number: 2.5 gives 0, not 2.
    TCampoReal Real("R", 2.5, false);
    EXPECT_EQ(Real.ToString(), "2.5");
    EXPECT_EQ(Real.GetValorString(), "2.5");
    EXPECT_EQ(Real.GetValorInteger(), 0);
}

// An empty date reads as empty, and a true Boolean field reads as true.
TEST(TesteCampos, DataVaziaEBooleanoVerdadeiro)
{
    // The last constructor argument marks the field as empty.
    TCampoData Vazia("TERMINO ANO LETIVO", QDate(), true);
    EXPECT_EQ(Vazia.GetValorString(), "");
    EXPECT_FALSE(Vazia.GetValorData().isValid());
    EXPECT_EQ(Vazia.ToString(), "");

    TCampoBooleano Verdadeiro("DEFICIENCIA", true, false);
    // ToString writes true as "-1", whereas the census text of the same value is "1" (see
    // TextoDoCensoIdaEVolta); the two must not be swapped when a file is written.
    EXPECT_EQ(Verdadeiro.ToString(), "-1");
    EXPECT_TRUE(Verdadeiro.GetValorBoolean());
    EXPECT_EQ(Verdadeiro.GetValorBooleanStr(), "SIM");
    TCampoBooleano Falso("DEFICIENCIA", false, false);
    EXPECT_EQ(Falso.ToString(), "0");
    EXPECT_FALSE(Falso.GetValorBoolean());
}

// The short constructor leaves the layout data at neutral values: not required, no maximum size,
// not fixed, no character list. The long one takes them from its arguments.
TEST(TesteCampos, ConstrutoresGuardamOsDadosDoLayout)
{
    TCampoString Curto("NOME", "ANA", false);
    EXPECT_EQ(Curto.GetTipo(), TipoCampo::FtString);
    EXPECT_FALSE(Curto.GetObrigatorio());
    EXPECT_EQ(Curto.GetTamanhoMaximo(), 0);
    EXPECT_FALSE(Curto.GetTamanhoFixo());
    EXPECT_EQ(Curto.GetCaracteresPermitidos(), "");

    // The value 5 has one digit although the size is fixed at 8: the constructor stores the layout
    // data without checking the value against it.
    TCampoInteiro Longo("CEP", 5, "0123456789", 8, true, true, false);
    EXPECT_EQ(Longo.GetTipo(), TipoCampo::FtInteiro);
    EXPECT_TRUE(Longo.GetObrigatorio());
    EXPECT_EQ(Longo.GetTamanhoMaximo(), 8);
    EXPECT_TRUE(Longo.GetTamanhoFixo());
    EXPECT_EQ(Longo.GetCaracteresPermitidos(), "0123456789");
    EXPECT_EQ(Longo.Valor().toLongLong(), 5);
}

TEST(TesteCampos, TiposDeCampoETextos)
{
    struct Caso { const char* Texto; TipoCampo Tipo; };
    // Names match with outer spaces and letter case ignored, with or without the "Ft" prefix. An
    // unknown or empty name falls back to FtString, so a misspelt type gives a text column and no
    // error.
    const Caso Casos[] = {
        {"  inteiro ", TipoCampo::FtInteiro}, {"FtData", TipoCampo::FtData},
        {"DATA", TipoCampo::FtData},          {"real", TipoCampo::FtReal},
        {"FTHORA", TipoCampo::FtHora},        {"Literal", TipoCampo::FtString},
        {"booleano", TipoCampo::FtBooleano},  {"FTBOOLEANO", TipoCampo::FtBooleano},
        {"palavra", TipoCampo::FtString},     {"", TipoCampo::FtString},
    };
    for (const Caso& C : Casos)
        EXPECT_EQ(EnTipoCampo::StrToTipoCampo(C.Texto), C.Tipo) << C.Texto;
    EXPECT_EQ(EnTipoCampo::ToStr(TipoCampo::FtBooleano), "Boleano");
    EXPECT_EQ(EnTipoCampo::ToStr(TipoCampo::FtString), "Literal");
    EXPECT_EQ(EnTipoCampo::ToStr(TipoCampo::FtData), "Data");
    // A number outside the enumeration gives an empty text.
    EXPECT_EQ(EnTipoCampo::ToStr(static_cast<TipoCampo>(9)), "");
}

TEST(TesteRegistro, BuscaDeCamposPorNome)
{
    TRegistro Registro("30");
    Registro.AddCampo(new TCampoString("NOME", "ANA SILVA", false));
    // A repeated name is accepted and both fields are kept. Searching by name finds the first; the
    // second can be reached only by its index.
    Registro.AddCampo(new TCampoString("NOME", "SEGUNDO", false));
    // A null field is ignored, so the count stays at 2.
    Registro.AddCampo(nullptr);
    EXPECT_EQ(Registro.ContCampos(), 2);

    EXPECT_EQ(Registro.CampoPorNome("  NOME ")->GetValorString(), "ANA SILVA");
    // GetCampo compares the name exactly and returns null when it finds nothing, while
    // CampoPorNome trims the name it is given first.
    EXPECT_EQ(Registro.GetCampo("  NOME "), nullptr);
    EXPECT_EQ(Registro.GetCampo("NOME")->GetValorString(), "ANA SILVA");

    // Letter case matters, so "nome" is not found. CampoPorNome then returns the record's one
    // empty field instead of null, which lets callers chain a reader without a test.
    TCampo* Vazio = Registro.CampoPorNome("nome");
    EXPECT_EQ(Vazio, Registro.GetCampoVazio());
    EXPECT_EQ(Registro.CampoPorNome("OUTRO"), Vazio);
    EXPECT_TRUE(Vazio->GetIsVazio());
    EXPECT_EQ(Vazio->GetValorString(), "");
    EXPECT_EQ(Vazio->GetValorInteger(), 0);
    EXPECT_FALSE(Vazio->GetValorData().isValid());
    EXPECT_FALSE(Vazio->GetValorBoolean());
    EXPECT_EQ(Registro.GetCampoPorIndice(1)->GetValorString(), "SEGUNDO");
    EXPECT_EQ(Registro.GetCampoPorIndice(2), nullptr);
}

TEST(TesteRegistro, RegistrosFilhos)
{
    TRegistro Escola("00");
    // The lambda returns the raw pointer so that later searches can be checked for identity, not
    // just for equal content; the test never deletes these records itself.
    auto AddFilho = [&Escola](const QString& Tipo, qint64 CodigoInep) {
        auto* Filho = new TRegistro(Tipo);
        Filho->AddCampo(new TCampoInteiro("CODIGO INEP", CodigoInep, false));
        Escola.AddRegistro(Filho);
        return Filho;
    };
    // The code carries a leading space on purpose: RegistroPorTipo("30") still finds this record,
    // while the search by code and number compares exactly and does not.
    TRegistro* Pessoa = AddFilho(" 30", 11);
    TRegistro* Vinculo = AddFilho("60", 11);
    TRegistro* Outro = AddFilho("60", 22);
    Escola.AddRegistro(nullptr);
    EXPECT_EQ(Escola.ContRegistros(), 3);

    EXPECT_EQ(Escola.RegistroPorTipo("30"), Pessoa);
    // As with fields, an unknown code gives the shared empty record, whereas an index outside 0 to
    // 2 gives null.
    EXPECT_EQ(Escola.RegistroPorTipo("40"), Escola.GetRegistroVazio());
    EXPECT_EQ(Escola.RegistroPorTipo("40")->ContCampos(), 0);
    EXPECT_EQ(Escola.GetRegistro(-1), nullptr);
    EXPECT_EQ(Escola.GetRegistro(Escola.ContRegistros()), nullptr);
    EXPECT_EQ(Escola.GetRegistro(1), Vinculo);

    // Both "60" records match by code, so only the number can tell them apart: 22 picks the second
    // and 11 the first.
    EXPECT_EQ(Escola.GetRegistroPorCodigoInep("60", 22), Outro);
    EXPECT_EQ(Escola.GetRegistroPorCodigoInep("60", 11), Vinculo);
    EXPECT_EQ(Escola.GetRegistroPorCodigoInep("30", 11), nullptr); // code " 30" is not "30"
    // The static form accepts a null parent and finds nothing.
    EXPECT_EQ(TRegistro::GetRegistroPorCodigoInep(nullptr, "60", 22), nullptr);

    // LimparRegistros drops the children; LimparTudo is checked on a field, which it must drop as
    // well. After the first call the child pointers above must no longer be used.
    Escola.LimparRegistros();
    EXPECT_EQ(Escola.ContRegistros(), 0);
    Escola.AddCampo(new TCampoString("NOME", "X", false));
    Escola.LimparTudo();
    EXPECT_EQ(Escola.ContCampos(), 0);
}

// A record read from a file: fields made on demand from one line of text,
// sharing the column descriptions; fields added later follow them.
TEST(TesteRegistro, RegistroLidoDeArquivo)
{
    // Of the two flags at the end, the last is the required one, as the check on GetObrigatorio
    // below shows.
    const TDefinicaoCampoPtr Nome = TDefinicaoCampo::Criar("NOME", TipoCampo::FtString, "ABC ", 100, false, true);
    const auto Definicao = TDefinicaoRegistro::Criar(
        "30", {TDefinicaoCampo::Criar("TIPO REGISTRO", TipoCampo::FtInteiro, "0123456789", 2, true, true), Nome,
               TDefinicaoCampo::Criar("DATA NASCIMENTO", TipoCampo::FtData),
               TDefinicaoCampo::Criar("HORA", TipoCampo::FtHora), TDefinicaoCampo::Criar("GRUPO", TipoCampo::FtString),
               TDefinicaoCampo::Criar("CODIGO INEP", TipoCampo::FtInteiro)},
        {QString(), QString(), QString(), QString(), QString("Servidores | Alunos")});
    // The line has five parts, the last of them empty, for six columns. GRUPO takes its constant
    // in place of the empty part, and CODIGO INEP lies past the end. The bar inside the constant
    // moves no column, because the constant is never split.
    TRegistro Registro(Definicao, QByteArray("30|ANA B|04/11/2018|07:45|"));
    EXPECT_EQ(Registro.GetTipo(), "30");
    EXPECT_EQ(Registro.ContCampos(), 6);
    EXPECT_EQ(Registro.NomeCampo(2), "DATA NASCIMENTO");
    EXPECT_EQ(Registro.TextoCampo(0), "30");
    EXPECT_EQ(Registro.TextoCampo(4), "Servidores | Alunos");

    const TCampo* Campo = Registro.CampoPorNome(" NOME ");
    EXPECT_EQ(Campo->GetValorString(), "ANA B");
    EXPECT_EQ(Campo->Definicao(), Nome); // shared, not copied
    EXPECT_EQ(Campo->GetCaracteresPermitidos(), "ABC ");
    EXPECT_TRUE(Campo->GetObrigatorio());
    EXPECT_EQ(Registro.GetCampo("NOME"), Campo); // made once
    EXPECT_EQ(Registro.GetCampoPorIndice(0)->GetValorInteger(), 30);
    EXPECT_EQ(Registro.CampoPorNome("DATA NASCIMENTO")->GetValorData(), QDate(2018, 11, 4));
    EXPECT_EQ(Registro.CampoPorNome("HORA")->GetValorString(), "07:45:00");
    EXPECT_EQ(Registro.CampoPorNome("GRUPO")->GetValorString(), "Servidores | Alunos");
    EXPECT_TRUE(Registro.CampoPorNome("CODIGO INEP")->GetIsVazio()); // past the end of the line

    // An added field takes the index after all the described columns, 6 here, even though the line
    // itself ended earlier.
    Registro.AddCampo(new TCampoInteiro("NUMEROLINHA", 5, false));
    EXPECT_EQ(Registro.ContCampos(), 7);
    EXPECT_EQ(Registro.CampoPorNome("NUMEROLINHA")->GetValorInteger(), 5);
    EXPECT_EQ(Registro.IndiceCampo("NUMEROLINHA"), 6);
    EXPECT_EQ(Registro.TextoCampo(6), "5");
    EXPECT_EQ(Registro.CampoPorNome("OUTRO"), Registro.GetCampoVazio());

    // Clearing removes the described columns too, not just the added field: the record no longer
    // finds NOME.
    Registro.LimparCampos();
    EXPECT_EQ(Registro.ContCampos(), 0);
    EXPECT_EQ(Registro.GetCampo("NOME"), nullptr);
}

TEST(TesteRegistro, ColunasDaLinhaLidasEmQualquerOrdem)
{
    // Four columns; a line may have fewer, more, or empty ones. Each column
    // reads the same whichever column was read first.
    const auto Definicao = TDefinicaoRegistro::Criar(
        "10", {TDefinicaoCampo::Criar("A", TipoCampo::FtString), TDefinicaoCampo::Criar("B", TipoCampo::FtString),
               TDefinicaoCampo::Criar("C", TipoCampo::FtString), TDefinicaoCampo::Criar("D", TipoCampo::FtString)});
    // The first column is plain text here, so even "10" or an empty start is compared as it
    // stands. A missing column and an empty one read alike, and what follows the fourth column is
    // dropped.
    const struct {
        const char* Linha;
        QStringList Colunas;
    } Casos[] = {
        {"", {"", "", "", ""}},
        {"10", {"10", "", "", ""}},
        {"10|", {"10", "", "", ""}},
        {"|X", {"", "X", "", ""}},
        {"10||Z|", {"10", "", "Z", ""}},
        {"10|X|Y|W", {"10", "X", "Y", "W"}},
        {"10|X|Y|W|SOBRA", {"10", "X", "Y", "W"}},
    };
    for (const auto& Caso : Casos) {
        SCOPED_TRACE(Caso.Linha);
        for (const bool DoFim : {false, true}) {
            // A new record for each direction, so that nothing learned about the line in the
            // forward pass can help the backward one.
            TRegistro Registro(Definicao, QByteArray(Caso.Linha));
            for (int n = 0; n < 4; ++n) {
                // Backwards, n = 0 gives column 3 and n = 3 gives column 0.
                const int i = DoFim ? 3 - n : n;
                EXPECT_EQ(Registro.TextoCampo(i), Caso.Colunas[i]) << "column " << i;
                EXPECT_EQ(Registro.GetCampoPorIndice(i)->GetTextoCenso(), Caso.Colunas[i]) << "column " << i;
            }
        }
    }
}

// A name written as a literal finds the same field as the name as text, on
// every record of the code (the column remembered by the literal's address),
// on added fields and on a record with no description.
TEST(TesteRegistro, NomeEscritoNoCodigoAchaOMesmoCampoQueOTexto)
{
    // "A" stands at columns 0 and 2, so the first must win; " C" keeps its space because the exact
    // search must tell it from "C".
    const auto Definicao = TDefinicaoRegistro::Criar(
        "10", {TDefinicaoCampo::Criar("A", TipoCampo::FtString), TDefinicaoCampo::Criar("B", TipoCampo::FtInteiro),
               TDefinicaoCampo::Criar("A", TipoCampo::FtString), TDefinicaoCampo::Criar(" C", TipoCampo::FtString)});
    TRegistro Primeiro(Definicao, QByteArray("X|7|Y|Z"));
    TRegistro Segundo(Definicao, QByteArray("U|8|V|W"));
    Segundo.AddCampo(new TCampoString("EXTRA", "E", false));
    TRegistro SemDescricao("10");
    SemDescricao.AddCampo(new TCampoString("A", "S", false));
    const struct {
        const char* Caso;
        TNomeColuna Nome;
        const char* Texto;
    } Casos[] = {
        {"the first column of a repeated name", "A", "A"},
        {"an integer column", "B", "B"},
        {"a name as the layout spells it, space included", " C", " C"},
        {"a trimmed name is another name", "C", "C"},
        {"a field added after the line's", "EXTRA", "EXTRA"},
        {"no such name", "NENHUM", "NENHUM"},
    };
    // Twice: the second time every column comes from what the first read
    // remembered.
    for (int Vez = 0; Vez < 2; ++Vez)
        for (const auto& Caso : Casos)
            for (const TRegistro* Registro : {&Primeiro, &Segundo, &SemDescricao})
                EXPECT_EQ(Registro->GetCampoColuna(Caso.Nome), Registro->GetCampo(QString::fromLatin1(Caso.Texto)))
                    << Caso.Caso << ", time " << Vez;
    // What is remembered is the column, not the value: "B" gives 8 on this record, though the
    // first record holds 7 there.
    EXPECT_EQ(Segundo.GetCampoColuna("B")->GetValorInteger(), 8);
    EXPECT_EQ(Primeiro.GetCampoColuna("A")->GetValorString(), "X");
    EXPECT_EQ(SemDescricao.GetCampoColuna("A")->GetValorString(), "S");
}

// Reading a column's census text and integer straight from the line gives
// what the field object gives, for every value type and every kind of text
// (padding, signs, Latin-1 spaces, numbers too long for the quick path),
// and makes no field object; a column whose field exists, a constant
// column, an added field and a missing name read as their fields do.
TEST(TesteRegistro, LeituraDaLinhaIgualAoCampoSemFazerCampo)
{
    const char* const Nomes[] = {"S", "I", "B", "D", "R", "H"};
    const TipoCampo Tipos[] = {TipoCampo::FtString, TipoCampo::FtInteiro, TipoCampo::FtBooleano,
                               TipoCampo::FtData,   TipoCampo::FtReal,    TipoCampo::FtHora};
    std::vector<TDefinicaoCampoPtr> Campos;
    for (int i = 0; i < 6; ++i)
        Campos.push_back(TDefinicaoCampo::Criar(Nomes[i], Tipos[i]));
    Campos.push_back(TDefinicaoCampo::Criar("K", TipoCampo::FtInteiro));
    Campos.push_back(TDefinicaoCampo::Criar("FORA", TipoCampo::FtInteiro));
    // The constant belongs to K, at index 6. FORA, at index 7, is described but has no part in the
    // lines built below.
    const auto Definicao = TDefinicaoRegistro::Criar(
        "10", Campos, {QString(), QString(), QString(), QString(), QString(), QString(), QString("0042")});
    // Some literals are split because a hexadecimal escape takes in every hexadecimal digit after
    // it: "\xA042" would be one oversized character instead of a space and "42". The
    // nineteen-digit number still fits in 64 bits, the twenty-digit one does not.
    const QByteArray Textos[] = {
        "", " ", "   ", "7", "007", "0", "1", "2", " 12 ", "12 ", "-5", "+5", "12a", "1.5", "SIM", "ANA B",
        "  ANA  B  ", "123456789012345678", "1234567890123456789", "99999999999999999999",
        "-9223372036854775808", "\xA0", "\xA0" "42", "42\xA0", "\x85" "1", "\t3\r", "\xC7" "A", "04/02/2019",
        "31/02/2019", "07:45", "24:00",
    };
    // What the persisters did with the field: its census text trimmed, and
    // that text's integer.
    const auto PeloCampo = [](const TCampo* Campo) {
        const QString Texto = Campo ? Campo->GetTextoCenso().trimmed() : QString();
        bool Ok = false;
        const qint64 Valor = Texto.toLongLong(&Ok);
        return std::pair{Texto, Ok ? Valor : 0};
    };
    for (const QByteArray& Texto : Textos) {
        SCOPED_TRACE(Texto.toHex().toStdString());
        // Every described column holds the text; the last is past the line.
        QByteArray Linha;
        // Seven parts, one for each column up to K. Text "7" gives "7|7|7|7|7|7|7" once the last
        // bar is cut; left in place, that bar would add an empty eighth part and FORA would no
        // longer be past the line.
        for (int i = 0; i < 7; ++i)
            Linha += Texto + '|';
        Linha.chop(1);
        // Two records of the same line: Referencia makes its fields, Lido must not. With a single
        // record the direct reading would find the field already made and prove nothing.
        TRegistro Lido(Definicao, Linha);
        TRegistro Referencia(Definicao, Linha);
        for (const char* Nome : {"S", "I", "B", "D", "R", "H", "FORA"}) {
            const auto [TextoCampo, InteiroCampo] = PeloCampo(Referencia.GetCampo(Nome));
            EXPECT_EQ(Lido.TextoCensoAparado(QString(Nome)), TextoCampo) << Nome;
            // QString treats a null and an empty text as equal, so the comparison above cannot
            // tell them apart; this one can.
            EXPECT_EQ(Lido.TextoCensoAparado(QString(Nome)).isNull(), TextoCampo.isNull()) << Nome;
            EXPECT_EQ(Lido.InteiroCenso(QString(Nome)), InteiroCampo) << Nome;
            // The field made first reads the same.
            EXPECT_EQ(Referencia.TextoCensoAparado(QString(Nome)), TextoCampo) << Nome;
            // Asking Referencia again takes the other path, where the field already exists.
            EXPECT_EQ(Referencia.InteiroCenso(QString(Nome)), InteiroCampo) << Nome;
        }
        EXPECT_EQ(Lido.TextoCensoAparado(TNomeColuna("I")), Lido.TextoCensoAparado(QStringLiteral("I")));
        EXPECT_EQ(Lido.InteiroCenso(TNomeColuna("S")), Lido.InteiroCenso(QStringLiteral("S")));
        EXPECT_EQ(Lido.ContCamposFeitos(), 0) << "read from the line, no field made";
        // Seven names were asked for, FORA included, so a field is made even for a column past the
        // line; K was not asked for and has none.
        EXPECT_EQ(Referencia.ContCamposFeitos(), 7);
        // The constant column reads as its field.
        EXPECT_EQ(Lido.TextoCensoAparado(TNomeColuna("K")), "42");
        EXPECT_EQ(Lido.InteiroCenso(QStringLiteral("K")), 42);
    }
    TRegistro Lido(Definicao, QByteArray("X|5"));
    EXPECT_TRUE(Lido.TextoCensoAparado(TNomeColuna("EXTRA")).isNull());
    Lido.AddCampo(new TCampoString("EXTRA", " 09 ", false));
    // The field holds 5 but is marked empty, and the mark must win over the value in both
    // readings.
    Lido.AddCampo(new TCampoInteiro("SEM VALOR", 5, true));
    EXPECT_EQ(Lido.TextoCensoAparado(TNomeColuna("EXTRA")), "09");
    EXPECT_EQ(Lido.InteiroCenso(QStringLiteral("EXTRA")), 9);
    EXPECT_TRUE(Lido.TextoCensoAparado(TNomeColuna("SEM VALOR")).isNull());
    EXPECT_EQ(Lido.InteiroCenso(TNomeColuna("SEM VALOR")), 0) << "an empty field reads 0 whatever it holds";
    EXPECT_TRUE(Lido.TextoCensoAparado(TNomeColuna("NENHUM")).isNull());
    EXPECT_EQ(Lido.InteiroCenso(QStringLiteral("NENHUM")), 0);
    TRegistro SemDescricao("10");
    EXPECT_TRUE(SemDescricao.TextoCensoAparado(TNomeColuna("S")).isNull());
    EXPECT_EQ(SemDescricao.InteiroCenso(TNomeColuna("S")), 0);
}

// Many names written in the code on records of one code: each finds its own
// column however many the record code has remembered (the table that keeps
// them grows as they come).
TEST(TesteRegistro, MuitosNomesEscritosNoCodigoAchamCadaUmSuaColuna)
{
    // One array serves both passes, so the second presents the same literal addresses as the
    // first.
    static constexpr TNomeColuna Nomes[] = {
    "C00", "C01", "C02", "C03", "C04", "C05", "C06", "C07", "C08", "C09", "C10", "C11", "C12", "C13", "C14",
    "C15", "C16", "C17", "C18", "C19", "C20", "C21", "C22", "C23", "C24", "C25", "C26", "C27", "C28", "C29",
    "C30", "C31", "C32", "C33", "C34", "C35", "C36", "C37", "C38", "C39", "C40", "C41", "C42", "C43", "C44",
    "C45", "C46", "C47", "C48", "C49", "C50", "C51", "C52", "C53", "C54", "C55", "C56", "C57", "C58", "C59",
    "C60", "C61", "C62", "C63", "C64", "C65", "C66", "C67", "C68", "C69", "C70", "C71", "C72", "C73", "C74",
    "C75", "C76", "C77", "C78", "C79"
    };
    std::vector<TDefinicaoCampoPtr> Campos;
    QByteArray Linha;
    // The columns are laid out backwards, so a name's place in the array is not its column: "C05"
    // is column 74 and holds 1005. A mixed-up entry gives a wrong number at once.
    for (int i = 79; i >= 0; --i) {
        Campos.push_back(TDefinicaoCampo::Criar(QStringLiteral("C%1").arg(i, 2, 10, QLatin1Char('0')),
                                                TipoCampo::FtInteiro));
        Linha += QByteArray::number(1000 + i) + '|';
    }
    const auto Definicao = TDefinicaoRegistro::Criar("10", Campos);
    for (int Vez = 0; Vez < 2; ++Vez) {
        TRegistro Registro(Definicao, Linha);
        for (int i = 0; i < 80; ++i)
            EXPECT_EQ(Registro.InteiroCenso(Nomes[i]), 1000 + i) << Nomes[i].Endereco() << ", time " << Vez;
        // An unknown name must still give 0 once eighty others are remembered, not the value of
        // some other column.
        EXPECT_EQ(Registro.InteiroCenso(TNomeColuna("C80")), 0);
    }
}

// The census text of a value and the field made back from it.
TEST(TesteCampos, TextoDoCensoIdaEVolta)
{
    const TCampoData Data("D", QDate(2018, 11, 4), false);
    const TCampoInteiro Inteiro("I", 76, false);
    const TCampoBooleano Booleano("B", true, false);
    const TCampoString Branco("S", "   ", false);
    EXPECT_EQ(Data.GetTextoCenso(), "04/11/2018");
    EXPECT_EQ(Inteiro.GetTextoCenso(), "76");
    EXPECT_EQ(Booleano.GetTextoCenso(), "1");
    EXPECT_EQ(Branco.GetTextoCenso(), "");
    EXPECT_EQ(TCampoInteiro("I", 5, true).GetTextoCenso(), "");

    struct Caso { TipoCampo Tipo; const char* Texto; bool Vazio; const char* ValorString; };
    const Caso Casos[] = {
        {TipoCampo::FtData, "29/02/2019", true, ""},   {TipoCampo::FtData, "04/11/2018", false, "04/11/2018"},
        {TipoCampo::FtInteiro, "12a", true, ""},       {TipoCampo::FtInteiro, "", true, ""},
        {TipoCampo::FtHora, "24:00", true, ""},        {TipoCampo::FtBooleano, "1", false, "1"},
        {TipoCampo::FtReal, "2.5", false, "2.5"},      {TipoCampo::FtString, "", true, ""},
    };
    for (const Caso& C : Casos) {
        // CriarDoTexto hands over a new object that the caller must delete, hence the unique_ptr.
        std::unique_ptr<TCampo> Campo(TCampo::CriarDoTexto(TDefinicaoCampo::Criar("X", C.Tipo), QString(C.Texto)));
        EXPECT_EQ(Campo->GetTipo(), C.Tipo) << C.Texto;
        EXPECT_EQ(Campo->GetIsVazio(), C.Vazio) << C.Texto;
        EXPECT_EQ(Campo->GetValorString(), C.ValorString) << C.Texto;
    }
}

}

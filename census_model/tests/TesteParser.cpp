// The parser facade with our census parser packages: writing the census
// files, reading them back, refusing bad input, and loading and unloading
// the packages.
#include "ClsParser.h"
#include "UntDadosCenso.h"
#include "UntExcecoesExportacao.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <future>

#include <ctime>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using DadosCenso::TLinha;

// The package's file name for the loader; for a base name such as "PacoteExcecaoRegistro" this
// function yields "PacoteExcecaoRegistro.so". As a namespace-scope constant it is computed during
// static initialisation, before a test body runs, and so stays the same when a test later changes
// the program folder.
const QString Trivelum = TParser::NomeArquivoPacote("Trivelum");
const QString Ostravim = TParser::NomeArquivoPacote("Ostravim");

// Builds the path at each call instead of holding it in a constant, because PastaPrograma()
// follows VELKOR_PROGRAM_DIR. While a TPastaProgramaTemporaria is alive the result points into the
// temporary folder, not the real one.
QString LayoutInicial()
{
    return QDir(TParser::PastaPrograma()).absoluteFilePath("censo/LayoutCensoEscolar_2019.xml");
}

// Resolved at each call for the same reason as LayoutInicial(). This layout goes with Ostravim and
// the initial one with Trivelum; a test that crosses them gets an empty data set from the reader.
QString LayoutFinal()
{
    return QDir(TParser::PastaPrograma()).absoluteFilePath("censo/LayoutCensoEscolar_Situacao_2018.xml");
}

// A file that cannot be opened yields the text "<ausente>" rather than an empty array, so a
// comparison can tell a missing file from an empty one and the failure message shows which it was.
QByteArray Ler(const QString& Caminho)
{
    QFile Arquivo(Caminho);
    return Arquivo.open(QIODevice::ReadOnly) ? Arquivo.readAll() : QByteArray("<ausente>");
}

// ASSERT_TRUE needs a function returning void, which is why this one returns nothing. A failed
// assertion leaves this helper but not the calling test, which goes on with its next statement.
// The file is closed, and its buffer flushed, when Arquivo goes out of scope, so callers can read
// the file back at once.
void Gravar(const QString& Caminho, const QByteArray& Conteudo)
{
    QFile Arquivo(Caminho);
    ASSERT_TRUE(Arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
    Arquivo.write(Conteudo);
}

// CENSO_DADOS_TESTE is a string literal supplied by the build and joined to the "/" at compile
// time, so the sample files are found whatever the working folder is.
QString Esperado(const char* Nome)
{
    return QStringLiteral(CENSO_DADOS_TESTE "/") + QString::fromLatin1(Nome);
}

// Flattens the critics to "column: description" texts. Most tests stream the result into a failed
// count assertion, so that the log says which critics came and not just how many; a few search it
// for a message.
QStringList Descricoes(const TListaCriticas& Criticas)
{
    QStringList Textos;
    for (int i = 0; i < Criticas.GetCount(); ++i)
        Textos.append(Criticas.GetItens(i)->Campo() + ": " + Criticas.GetItens(i)->Descricao());
    return Textos;
}

// Whether a library of this file name is mapped into the process now.
bool Carregado(const QString& NomeArquivo)
{
    // On Linux each line of this file describes one mapping and ends with the path of the mapped
    // file, which makes it a direct way to see whether dlclose really removed a library.
    QFile Mapa("/proc/self/maps");
    if (!Mapa.open(QIODevice::ReadOnly))
        return false;
    // The leading "/" and the closing line break pin the whole file name: "Trivelum.so" matches
    // ".../Trivelum.so" at the end of a line, but neither "OutroTrivelum.so" nor "Trivelum.so.1".
    return Mapa.readAll().contains("/" + NomeArquivo.toUtf8() + "\n");
}

// The schools of a data set read from a file and the codes of their lines:
// "35000001: 20 30".
QStringList Forma(const Censo::TDataSet& DataSet)
{
    // One text per top-level record, in file order, which lets a test compare the whole nesting in
    // a single assertion. A school left without lines gives just its code and the colon, as in
    // "35000001:".
    QStringList Escolas;
    for (int i = 0; i < DataSet.ContRegistros(); ++i) {
        const TRegistro* Escola = DataSet.GetRegistro(i);
        QString Texto = Escola->CampoPorNome("CODIGO ESCOLA INEP")->GetValorString() + ":";
        for (int j = 0; j < Escola->ContRegistros(); ++j)
            Texto += " " + Escola->GetRegistro(j)->GetTipo();
        Escolas.append(Texto);
    }
    return Escolas;
}

// Sets the process's time zone while alive.
class TFusoHorario {
public:
    // Both members are initialised before the body overwrites TZ, so they hold the earlier state.
    // The separate flag is needed because qgetenv gives an empty array both for an unset variable
    // and for an empty one.
    explicit TFusoHorario(const char* Fuso) : m_anterior(qgetenv("TZ")), m_tinha(qEnvironmentVariableIsSet("TZ"))
    {
        qputenv("TZ", Fuso);
        // The C library keeps the zone it has already worked out; tzset makes it read TZ again,
        // without which the change might not take effect for local time conversions.
        tzset();
    }
    ~TFusoHorario()
    {
        // An unset TZ means the system's zone while an empty one means UTC, so a variable that did
        // not exist has to be removed rather than set to an empty value.
        if (m_tinha)
            qputenv("TZ", m_anterior);
        else
            qunsetenv("TZ");
        // Needed after the restore as well, or the tests that follow in this process could go on
        // with the temporary zone.
        tzset();
    }

private:
    QByteArray m_anterior;
    bool m_tinha;
};

// Changes VELKOR_PROGRAM_DIR while alive.
class TPastaProgramaTemporaria {
public:
    // The old value is taken in the initialiser, before the body replaces it. The environment
    // belongs to the whole process, so objects of this class must be nested by scope: declared
    // ahead of the parser that depends on them, they outlive it and the folder does not change
    // under it.
    explicit TPastaProgramaTemporaria(const QString& Pasta) : m_anterior(qgetenv("VELKOR_PROGRAM_DIR"))
    {
        qputenv("VELKOR_PROGRAM_DIR", Pasta.toLocal8Bit());
    }
    ~TPastaProgramaTemporaria() { qputenv("VELKOR_PROGRAM_DIR", m_anterior); }

private:
    QByteArray m_anterior;
};

// Shared ground for the parser tests: a temporary folder plus helpers that write and read through
// the facade. GoogleTest builds a new fixture for each test, so names such as "censo.txt" can be
// reused without one test seeing another's files, and the folder is removed with the fixture.
class TesteParser : public ::testing::Test {
protected:
    // Just composes a path inside the temporary folder; nothing is created. Tests rely on that
    // when they check that a refused export left no file behind.
    QString Arquivo(const QString& Nome) const { return m_pasta.filePath(Nome); }

    // Writes the data set through a facade of the package, as the exports do.
    std::unique_ptr<TListaCriticas> Escrever(const QString& Pacote, const Censo::TDataSet& DataSet,
                                             const QString& Layout,
                                             std::unique_ptr<TListaCriticas> Criticas = nullptr)
    {
        // Callers with no earlier critics pass nothing and get a fresh list. A test that needs the
        // list to hold an error or alert beforehand moves its own in.
        if (!Criticas)
            Criticas = std::make_unique<TListaCriticas>();
        // The address is kept because release() empties the smart pointer in the call below, and
        // the check that follows must still know which list went in.
        TListaCriticas* Recebida = Criticas.get();
        TParser Parser(Pacote);
        // The destination is not a parameter: it travels inside the data set, which was built with
        // the file's path. ParseTo takes and returns a raw pointer, so ownership is given up here
        // and taken back in the return statement.
        TListaCriticas* Devolvida = Parser.ParseTo(&DataSet, Criticas.release(), Layout);
        // ParseTo must hand back the very list it received. Were it another object, the wrapper
        // returned below would own the wrong one and the caller's earlier critics would be lost.
        EXPECT_EQ(Devolvida, Recebida);
        return std::unique_ptr<TListaCriticas>(Devolvida);
    }

    // Reads with the initial census package and layout. The critics go into the caller's own list,
    // which remains the caller's: it may live on the stack, so nothing here may delete it.
    std::unique_ptr<Censo::TDataSet> LerCenso(const QString& Caminho, TListaCriticas& Criticas,
                                              QString* Ano = nullptr)
    {
        TParser Parser(Trivelum);
        // ParseFrom takes the list pointer by reference, since it creates a list when given null.
        // Here a list exists, so the pointer must come back unchanged, which is checked after the
        // call.
        TListaCriticas* Lista = &Criticas;
        QString AnoLayout;
        auto DataSet = Parser.ParseFrom(Lista, LayoutInicial(), Caminho, AnoLayout);
        EXPECT_EQ(Lista, &Criticas);
        // The year is passed on just to callers that ask for it; it comes from the layout file,
        // such as "2019" for the initial one.
        if (Ano)
            *Ano = AnoLayout;
        // The facade is destroyed on return while the data set goes on to the caller, so each test
        // using this helper also relies on records outliving the parser that made them.
        return DataSet;
    }

    // Declared in the fixture, so it outlives the local parsers and data sets of a test body that
    // refer to files inside it.
    QTemporaryDir m_pasta;
};

// A school line with every required column and nothing else.
TRegistro* Escola00()
{
    // Makes a new record at each call, so the function can itself serve as an entry in a table of
    // line builders and appear twice in one file. The caller passes the pointer on to a data set.
    // Code 35000001 is the one the critics of the following lines are expected to name.
    return TLinha("00")
        .Inteiro("TIPO REGISTRO", 0).Inteiro("CODIGO ESCOLA INEP", 35000001).Inteiro("SITUACAO", 1)
        .Texto("NOME", "ESCOLA MUNICIPAL CENTRO").Texto("CEP", "13000000")
        .Inteiro("MUNICIPIO", 3509502).Inteiro("DISTRITO", 350950205)
        .Texto("ENDERECO", "RUA DAS FLORES").Inteiro("LOCALIZACAO", 1)
        .Inteiro("LOCALIZACAO DIFERENCIADA", 7).Inteiro("DEPENDENCIA ADMINISTRATIVA", 3)
        .Registro();
}

// The end record closes a file: without it the writer reports an error. Its type goes in as text
// and its other column is given explicitly as empty.
TRegistro* Registro99()
{
    return TLinha("99").Texto("TIPO REGISTRO", "99").VazioTexto("CAMPO VAZIO").Registro();
}

// Compares whole files with stored samples, so separators, line ends, encoding and column order
// are all pinned, not just values. A deliberate change of the output format needs the sample files
// changed with it.
TEST_F(TesteParser, EscreveOsArquivosByteAByte)
{
    const QString Inicial = Arquivo("inicial.txt");
    auto Criticas = Escrever(Trivelum, *DadosCenso::DataSetInicial(Inicial), LayoutInicial());
    // Checked ahead of the bytes because an error critic keeps the file from being written; the
    // critics' texts then explain a mismatch that the byte comparison would show just as a missing
    // file.
    EXPECT_EQ(Criticas->GetCount(), 0) << Descricoes(*Criticas).join("\n").toStdString();
    EXPECT_EQ(Ler(Inicial), Ler(Esperado("CensoInicialEsperado.txt")));

    const QString Final = Arquivo("final.txt");
    Criticas = Escrever(Ostravim, *DadosCenso::DataSetFinal(Final), LayoutFinal());
    EXPECT_EQ(Criticas->GetCount(), 0) << Descricoes(*Criticas).join("\n").toStdString();
    EXPECT_EQ(Ler(Final), Ler(Esperado("CensoFinalEsperado.txt")));
}

// Checks the rule that an error, whoever found it, leaves the destination as it was. Three rounds
// share one path: an error already in the list, an error found while writing, and then an alert,
// which does let the file be replaced.
TEST_F(TesteParser, ErroNaListaNaoTocaOArquivoExistente)
{
    const QString Destino = Arquivo("censo.txt");
    Gravar(Destino, "ARQUIVO ANTERIOR\r\n");

    // An error of the builders.
    auto Criticas = std::make_unique<TListaCriticas>();
    // This error is in the list before the package is called and the data set itself is good, so
    // the existing critic alone must hold the file back.
    Criticas->Adicionar(EnTipoCritica::Erro, "Alunos", "", "7", "", "Nome", "", "Valor do campo não informado.");
    Criticas = Escrever(Trivelum, *DadosCenso::DataSetInicial(Destino), LayoutInicial(), std::move(Criticas));
    // Still one: the earlier critic came back in the same list and the package added none of its
    // own.
    EXPECT_EQ(Criticas->GetCount(), 1);
    EXPECT_EQ(Ler(Destino), "ARQUIVO ANTERIOR\r\n");

    // An error the package finds.
    auto DataSet = DadosCenso::DataSetInicial(Destino);
    // A column name the layout lacks, placed in the fourth record of an otherwise good data set,
    // moves the source of the error from the list to the package's own checks.
    DataSet->GetRegistro(3)->AddCampo(new TCampoString("CAMPO INEXISTENTE", "1", false));
    Criticas = Escrever(Trivelum, *DataSet, LayoutInicial());
    ASSERT_EQ(Criticas->GetCount(), 1);
    EXPECT_EQ(Criticas->GetItens(0)->Campo(), "CAMPO INEXISTENTE");
    EXPECT_EQ(Ler(Destino), "ARQUIVO ANTERIOR\r\n");

    // Alerts alone do not stop the file, which replaces the old one.
    Criticas = std::make_unique<TListaCriticas>();
    Criticas->Adicionar(EnTipoCritica::Alerta, "Alunos", "", "7", "", "Data", "", "Idade.");
    Criticas = Escrever(Trivelum, *DadosCenso::DataSetInicial(Destino), LayoutInicial(), std::move(Criticas));
    EXPECT_EQ(Criticas->GetCount(), 1);
    // Compared with the full sample, so remains of the shorter earlier content or a partly written
    // file would fail here.
    EXPECT_EQ(Ler(Destino), Ler(Esperado("CensoInicialEsperado.txt")));
}

// A destination that cannot be created is reported through the list like any other critic, not by
// an exception. The folders "nao/existe" are missing, and the last check shows that the package
// does not create them to make room for the file.
TEST_F(TesteParser, FalhaAoGravarViraCritica)
{
    const QString Destino = Arquivo("nao/existe/censo.txt");
    auto Criticas = Escrever(Trivelum, *DadosCenso::DataSetInicial(Destino), LayoutInicial());
    ASSERT_EQ(Criticas->GetCount(), 1);
    EXPECT_EQ(Criticas->GetItens(0)->Tipo(), EnTipoCritica::Erro);
    EXPECT_TRUE(Criticas->GetItens(0)->Descricao().contains("Não foi possível gravar"));
    EXPECT_EQ(Criticas->GetItens(0)->Modulo(), "Geral");
    EXPECT_FALSE(QFile::exists(Destino));
}

// Runs one faulty line per case between a good school and the end record, and checks that the
// single critic carries the value, its place and the layout's description of the column. The
// layout supplies the size, obligation and data type, so a change to the layout file may require
// changes in this table.
TEST_F(TesteParser, ViolacoesDoLayoutDetalhamAColuna)
{
    // One case: how to build the faulty line, then what its critic must say. The line is a
    // function rather than a record so that each data set receives a newly built object when its
    // case runs.
    struct Caso {
        const char* Nome;
        std::function<TRegistro*()> Linha; // the line between the school and the end
        const char* Campo;
        // The value as it would have been written, so a date appears as "01/01/2019" and a missing
        // value as an empty text.
        const char* Valor;
        const char* Registro;
        const char* Modulo;
        const char* Codigo;
        // The column's size as text. It is filled for fixed and variable columns alike, such as
        // "11" for CPF and "100" for NOME, and stays empty when the layout does not know the
        // column.
        const char* Tamanho;
        // "SIM" or "NÃO" from the layout. An optional column is still checked once it has a value:
        // CPF is "NÃO", yet "1234" is refused for having 4 characters instead of 11.
        const char* Obrigatorio;
        const char* TipoDado;
        const char* Descricao;
    };
    // Each line breaks one rule and is otherwise complete, or a second critic would appear. In
    // "caractere", "1º ANO Ç" is blamed just for "Ç", so "º" is allowed in a class name. In
    // "tipo", the date put in an integer column fails at its first "/". For the repeated column
    // the second value, 2, is the one reported. A column outside the layout leaves size,
    // obligation and type empty.
    const Caso Casos[] = {
        {"tamanho fixo", [] { return TLinha("30").Texto("CODIGO PESSOA ENTIDADE", "PROF12").Texto("CPF", "1234")
                                         .Texto("NOME", "MARIA DA SILVA").Data("DATA NASCIMENTO", 1, 2, 1980)
                                         .Inteiro("FILIACAO", 0).Inteiro("SEXO", 2).Inteiro("COR", 1)
                                         .Inteiro("NACIONALIDADE", 1).Inteiro("PAIS NACIONALIDADE", 76)
                                         .Inteiro("DEFICIENCIA", 0).Registro(); },
         "CPF", "1234", "30", "Servidores | Alunos", "PROF12", "11", "NÃO", "Literal",
         "Valor do campo deve possuir exatamente 11 caracteres."},
        {"obrigatório", [] { return TLinha("30").Texto("CODIGO PESSOA ENTIDADE", "ALU7")
                                         .Data("DATA NASCIMENTO", 1, 2, 2012).Inteiro("FILIACAO", 0)
                                         .Inteiro("SEXO", 1).Inteiro("COR", 1).Inteiro("NACIONALIDADE", 1)
                                         .Inteiro("PAIS NACIONALIDADE", 76).Inteiro("DEFICIENCIA", 0).Registro(); },
         "NOME", "", "30", "Servidores | Alunos", "ALU7", "100", "SIM", "Literal",
         "Valor do campo obrigatório não informado."},
        {"tipo", [] { return TLinha("40").Texto("CODIGO PESSOA ENTIDADE", "PROF12")
                                  .Data("CARGO", 1, 1, 2019).Registro(); },
         "CARGO", "01/01/2019", "40", "Gestor", "PROF12", "1", "SIM", "Inteiro",
         "Valor do campo possui o caractere não permitido \"/\"."},
        {"caractere", [] { return TLinha("20").Texto("CODIGO TURMA ENTIDADE", "15").Texto("NOME", "1º ANO Ç")
                                       .Inteiro("TIPO MEDIACAO", 1).Inteiro("ATENDIMENTO ESCOLARIZACAO", 1)
                                       .Inteiro("ATENDIMENTO ATIVIDADE COMPLEMENTAR", 0)
                                       .Inteiro("ATENDIMENTO AEE", 0).Registro(); },
         "NOME", "1º ANO Ç", "20", "Turmas", "15", "80", "SIM", "Literal",
         "Valor do campo possui o caractere não permitido \"Ç\"."},
        {"espaço no fim", [] { return TLinha("20").Texto("CODIGO TURMA ENTIDADE", "15").Texto("NOME", "1º ANO ")
                                           .Inteiro("TIPO MEDIACAO", 1).Inteiro("ATENDIMENTO ESCOLARIZACAO", 1)
                                           .Inteiro("ATENDIMENTO ATIVIDADE COMPLEMENTAR", 0)
                                           .Inteiro("ATENDIMENTO AEE", 0).Registro(); },
         "NOME", "1º ANO ", "20", "Turmas", "15", "80", "SIM", "Literal",
         "Valor do campo não pode começar ou terminar com espaços."},
        {"espaço no início", [] { return TLinha("20").Texto("CODIGO TURMA ENTIDADE", "15").Texto("NOME", " 1º ANO")
                                              .Inteiro("TIPO MEDIACAO", 1).Inteiro("ATENDIMENTO ESCOLARIZACAO", 1)
                                              .Inteiro("ATENDIMENTO ATIVIDADE COMPLEMENTAR", 0)
                                              .Inteiro("ATENDIMENTO AEE", 0).Registro(); },
         "NOME", " 1º ANO", "20", "Turmas", "15", "80", "SIM", "Literal",
         "Valor do campo não pode começar ou terminar com espaços."},
        {"separador", [] { return TLinha("50").Texto("CODIGO PESSOA ENTIDADE", "PROF12")
                                       .Texto("CODIGO TURMA ENTIDADE", "15|16").Inteiro("FUNCAO PROFESSOR", 1)
                                       .Registro(); },
         "CODIGO TURMA ENTIDADE", "15|16", "50", "Vínculo do servidor na escola", "PROF12", "20", "SIM",
         "Literal", "Valor do campo possui o caractere não permitido \"|\"."},
        {"número negativo", [] { return TLinha("60").Texto("CODIGO PESSOA ENTIDADE", "ALU7")
                                             .Texto("CODIGO TURMA ENTIDADE", "15").Inteiro("TURMA MULTI", -3)
                                             .Registro(); },
         "TURMA MULTI", "-3", "60", "Vínculo do aluno na escola", "ALU7", "2", "NÃO", "Inteiro",
         "Valor do campo possui o caractere não permitido \"-\"."},
        {"0/1", [] { return TLinha("60").Texto("CODIGO PESSOA ENTIDADE", "ALU7")
                                 .Texto("CODIGO TURMA ENTIDADE", "15").Inteiro("UTILIZA TRANSPORTE", 2)
                                 .Registro(); },
         "UTILIZA TRANSPORTE", "2", "60", "Vínculo do aluno na escola", "ALU7", "1", "NÃO", "Inteiro",
         "Valor do campo possui o caractere não permitido \"2\"."},
        {"campo repetido", [] { return TLinha("40").Texto("CODIGO PESSOA ENTIDADE", "PROF12")
                                            .Inteiro("CARGO", 1).Inteiro("CARGO", 2).Registro(); },
         "CARGO", "2", "40", "Gestor", "PROF12", "1", "SIM", "Inteiro",
         "Campo informado mais de uma vez no registro."},
        {"campo fora do layout", [] { return TLinha("40").Texto("CODIGO PESSOA ENTIDADE", "PROF12")
                                                  .Inteiro("CARGO", 1).Inteiro("", 1).Registro(); },
         "", "1", "40", "Gestor", "PROF12", "", "", "", "Campo não previsto no layout do registro."},
    };
    // The same destination serves each case, and the check at the end of the round that it does
    // not exist holds because none of the cases may write it.
    for (const Caso& C : Casos) {
        SCOPED_TRACE(C.Nome);
        const QString Destino = Arquivo("violacao.txt");
        // An output data set is flat: school, faulty line and end record are added side by side in
        // file order. The nesting by school exists just on reading.
        Censo::TDataSet DataSet(Censo::TipoDataSet::DtSaida, Destino);
        DataSet.AddRegistro(Escola00());
        DataSet.AddRegistro(C.Linha());
        DataSet.AddRegistro(Registro99());
        auto Criticas = Escrever(Trivelum, DataSet, LayoutInicial());
        // Exactly one. The faulty lines set neither the record type nor the school code, so this
        // also requires the writer not to complain about those two. ASSERT stops before the first
        // critic is fetched from an empty list.
        ASSERT_EQ(Criticas->GetCount(), 1) << Descricoes(*Criticas).join("\n").toStdString();
        const TCritica* Critica = Criticas->GetItens(0);
        EXPECT_EQ(Critica->Tipo(), EnTipoCritica::Erro);
        EXPECT_EQ(Critica->Campo(), C.Campo);
        EXPECT_EQ(Critica->Valor(), QString::fromUtf8(C.Valor));
        EXPECT_EQ(Critica->Registro(), C.Registro);
        EXPECT_EQ(Critica->Modulo(), QString::fromUtf8(C.Modulo));
        EXPECT_EQ(Critica->Codigo(), C.Codigo);
        EXPECT_EQ(Critica->NumeroLinha(), "2");
        EXPECT_EQ(Critica->TamanhoMaximo(), C.Tamanho);
        EXPECT_EQ(Critica->Obrigatorio(), QString::fromUtf8(C.Obrigatorio));
        EXPECT_EQ(Critica->TipoDado(), C.TipoDado);
        EXPECT_EQ(Critica->Descricao(), QString::fromUtf8(C.Descricao));
        // The faulty line does not hold the school code itself; it is taken from the school record
        // that precedes it.
        EXPECT_EQ(Critica->CodigoEscolaInep(), "35000001");
        EXPECT_FALSE(QFile::exists(Destino));
    }
}

// The critics first name a person by the prefixed code of the file, such as "PROF45". This test
// covers the later step that splits it into the module and the program's own code: "PROF45"
// becomes "Servidores" and "45", "ALU123" becomes "Alunos" and "123".
TEST_F(TesteParser, PessoasDasCriticasViramModuloECodigo)
{
    Censo::TDataSet DataSet(Censo::TipoDataSet::DtSaida, Arquivo("pessoa.txt"));
    DataSet.AddRegistro(Escola00());
    DataSet.AddRegistro(TLinha("40").Texto("CODIGO PESSOA ENTIDADE", "PROF45").Registro());
    DataSet.AddRegistro(TLinha("60").Texto("CODIGO PESSOA ENTIDADE", "ALU123").Registro());
    DataSet.AddRegistro(Registro99());
    auto Criticas = Escrever(Trivelum, DataSet, LayoutInicial());
    ASSERT_EQ(Criticas->GetCount(), 2); // "CARGO" and "CODIGO TURMA ENTIDADE" are required
    EXPECT_TRUE(Criticas->AjustarModulosRegistro30());
    EXPECT_EQ(Criticas->GetItens(0)->Modulo(), "Servidores");
    EXPECT_EQ(Criticas->GetItens(0)->Codigo(), "45");
    EXPECT_EQ(Criticas->GetItens(1)->Modulo(), "Alunos");
    EXPECT_EQ(Criticas->GetItens(1)->Codigo(), "123");
}

// Covers the order of records rather than their columns: a closing record, nothing after it, no
// line ahead of its school, known codes, and a type column that agrees with the record's code.
TEST_F(TesteParser, EstruturaDoArquivo)
{
    // Critics that belong to no record group go under the general module.
    struct Caso { const char* Nome; QList<std::function<TRegistro*()>> Linhas; const char* Descricao; const char* Modulo; };
    // In "tipo divergente" the record has code 99 but its type column says 98. It still counts as
    // the end of the file, or a second critic about the missing end would come. A misplaced record
    // whose code is known keeps its own module, such as "Escolas" for the second school.
    const Caso Casos[] = {
        {"sem o registro 99", {Escola00}, "O registro de fim de arquivo (99) não foi informado.", "Geral"},
        {"linha depois do 99", {Escola00, Registro99, Escola00},
         "Registro informado depois do registro de fim de arquivo.", "Escolas"},
        {"código desconhecido", {Escola00, [] { return TLinha("77").Registro(); }, Registro99},
         "Registro não previsto no layout do arquivo.", "Geral"},
        {"linha antes da escola", {[] { return TLinha("40").Texto("CODIGO PESSOA ENTIDADE", "PROF1")
                                                 .Inteiro("CARGO", 2).Registro(); }, Escola00, Registro99},
         "Registro informado antes do registro da escola.", "Gestor"},
        {"tipo divergente", {Escola00, [] { return TLinha("99").Inteiro("TIPO REGISTRO", 98).Registro(); }},
         "Tipo do registro diferente do código do registro.", "Geral"},
    };
    for (const Caso& C : Casos) {
        SCOPED_TRACE(C.Nome);
        Censo::TDataSet DataSet(Censo::TipoDataSet::DtSaida, Arquivo("estrutura.txt"));
        // Calls each builder at this point, so a function listed twice, as Escola00 is, gives two
        // separate records.
        for (const auto& Linha : C.Linhas)
            DataSet.AddRegistro(Linha());
        auto Criticas = Escrever(Trivelum, DataSet, LayoutInicial());
        ASSERT_EQ(Criticas->GetCount(), 1) << Descricoes(*Criticas).join("\n").toStdString();
        EXPECT_EQ(Criticas->GetItens(0)->Descricao(), QString::fromUtf8(C.Descricao));
        EXPECT_EQ(Criticas->GetItens(0)->Modulo(), C.Modulo);
        EXPECT_FALSE(QFile::exists(Arquivo("estrutura.txt")));
    }
}

// Reads the sample back and checks the tree that comes out. Each school is a top-level record
// holding its lines as children in file order, and each field carries both its value and the
// layout's rules for it.
TEST_F(TesteParser, LeOArquivoAninhadoPorEscola)
{
    TListaCriticas Criticas;
    QString Ano;
    auto DataSet = LerCenso(Esperado("CensoInicialEsperado.txt"), Criticas, &Ano);
    EXPECT_EQ(Criticas.GetCount(), 0) << Descricoes(Criticas).join("\n").toStdString();
    EXPECT_EQ(Ano, "2019");
    EXPECT_EQ(DataSet->GetTipo(), Censo::TipoDataSet::DtEntrada);
    // The sample has nine lines but one top-level record: the seven lines after the school hang
    // below it, and the end record is not kept in the tree.
    ASSERT_EQ(DataSet->ContRegistros(), 1);
    EXPECT_EQ(DataSet->GetAnoLetivo(), "2019");

    TRegistro* Escola = DataSet->GetRegistro(0);
    EXPECT_EQ(Escola->GetTipo(), "00");
    ASSERT_EQ(Escola->ContRegistros(), 7);
    QStringList Tipos;
    for (int i = 0; i < Escola->ContRegistros(); ++i)
        Tipos.append(Escola->GetRegistro(i)->GetTipo());
    EXPECT_EQ(Tipos, QStringList({"10", "20", "30", "30", "40", "50", "60"}));

    const TCampo* Inep = Escola->CampoPorNome("CODIGO ESCOLA INEP");
    // The layout decides the type, not the look of the value. This code is read as an integer,
    // while the CEP further down, also made of digits, stays a text.
    EXPECT_EQ(Inep->GetTipo(), TipoCampo::FtInteiro);
    EXPECT_EQ(Inep->GetValorInteger(), 35000001);
    EXPECT_EQ(Inep->GetTamanhoMaximo(), 8);
    EXPECT_TRUE(Inep->GetTamanhoFixo());
    EXPECT_TRUE(Inep->GetObrigatorio());
    EXPECT_EQ(Inep->GetCaracteresPermitidos(), "0123456789");
    EXPECT_EQ(Escola->CampoPorNome("INICIO ANO LETIVO")->GetTipo(), TipoCampo::FtData);
    // The file holds 04/02/2019, read with the day first: 4 February.
    EXPECT_EQ(Escola->CampoPorNome("INICIO ANO LETIVO")->GetValorData(), QDate(2019, 2, 4));
    EXPECT_EQ(Escola->CampoPorNome("NOME")->GetValorString(), "ESCOLA MUNICIPAL CENTRO");
    EXPECT_EQ(Escola->CampoPorNome("CEP")->GetTipo(), TipoCampo::FtString);
    EXPECT_TRUE(Escola->CampoPorNome("COMPLEMENTO")->GetIsVazio());
    // MODULOREGISTRO and NUMEROLINHA are not columns of the file. The reader adds them to each
    // record so that later steps can say which module and line a value came from.
    EXPECT_EQ(Escola->CampoPorNome("MODULOREGISTRO")->GetValorString(), "Escolas");
    EXPECT_EQ(Escola->CampoPorNome("NUMEROLINHA")->GetValorInteger(), 1);

    // Yes/no columns read back as written.
    const TRegistro* Registro10 = Escola->RegistroPorTipo("10");
    EXPECT_TRUE(Registro10->CampoPorNome("FORNECE AGUA POTAVEL")->GetValorBoolean());
    EXPECT_TRUE(Registro10->CampoPorNome("ALIMENTACAO")->GetValorBoolean());
    EXPECT_FALSE(Registro10->CampoPorNome("ESCOLA INDIGENA")->GetValorBoolean());
    EXPECT_EQ(Registro10->CampoPorNome("SALAS DENTRO PREDIO")->GetValorInteger(), 12);

    const TRegistro* Aluno = Escola->GetRegistro(3);
    EXPECT_EQ(Aluno->CampoPorNome("CODIGO PESSOA ENTIDADE")->GetValorString(), "ALU7");
    EXPECT_EQ(Aluno->CampoPorNome("DATA NASCIMENTO")->GetValorData(), QDate(2012, 5, 10));
    EXPECT_EQ(Aluno->CampoPorNome("MODULOREGISTRO")->GetValorString(), "Servidores | Alunos");
    EXPECT_EQ(Aluno->CampoPorNome("NUMEROLINHA")->GetValorInteger(), 5);
    // Compares pointers: the search by census code returns the record inside the tree, not a copy.
    // The LL suffix matches the code's twelve digits, which exceed 32 bits.
    EXPECT_EQ(Escola->GetRegistroPorCodigoInep("60", 123456789012LL), Escola->GetRegistro(6));

    TEscolaCenso Selecionada;
    Selecionada.SetCodigoInep(35000001);
    Selecionada.SetNome("ESCOLA MUNICIPAL CENTRO");
    Selecionada.SetMarcada(true);
    // Counts both record 30 lines of the school, the teacher's and the student's, because the
    // selection is matched by school and not by kind of person.
    EXPECT_EQ(DataSet->ContRegistros30PorEscolaSelecionada(&Selecionada), 2);
}

// The final census uses another package, layout and set of record codes: its school record is 89
// instead of 00. One facade serves two reads here, so a read must leave the parser ready for the
// next.
TEST_F(TesteParser, LeOArquivoFinalPeloSeuLayout)
{
    TParser Parser(Ostravim);
    TListaCriticas Criticas;
    TListaCriticas* Lista = &Criticas;
    QString Ano;
    auto DataSet = Parser.ParseFrom(Lista, LayoutFinal(), Esperado("CensoFinalEsperado.txt"), Ano);
    EXPECT_EQ(Ano, "2018");
    EXPECT_EQ(Criticas.GetCount(), 0) << Descricoes(Criticas).join("\n").toStdString();
    ASSERT_EQ(DataSet->ContRegistros(), 1);
    const TRegistro* Escola = DataSet->GetRegistro(0);
    EXPECT_EQ(Escola->GetTipo(), "89");
    ASSERT_EQ(Escola->ContRegistros(), 2);
    // Student codes are compared as 64-bit numbers; 123456789013 would not fit in 32 bits.
    EXPECT_EQ(Escola->GetRegistro(1)->CampoPorNome("CODIGO ALUNO INEP")->GetValorInteger(), 123456789013LL);
    EXPECT_TRUE(Escola->GetRegistro(1)->CampoPorNome("CODIGO MATRICULA")->GetIsVazio());
    EXPECT_EQ(Escola->GetRegistro(1)->CampoPorNome("MODULOREGISTRO")->GetValorString(), "Alunos");

    // The initial census file is no file of this layout.
    EXPECT_EQ(Parser.ParseFrom(Lista, LayoutFinal(), Esperado("CensoInicialEsperado.txt"), Ano)->ContRegistros(), 0);
}

// An empty optional column is a value in its own right: the field exists and is marked empty, its
// text is "", its date is invalid, and no critic is raised.
TEST_F(TesteParser, DataVaziaLidaComoVazia)
{
    QByteArray Conteudo = Ler(Esperado("CensoInicialEsperado.txt"));
    // The separators belong to the search text, so "|13/12/2019|" becomes "||" and the number of
    // columns stays the same. Removing one separator more would turn this into a test of the
    // column count.
    Conteudo.replace("|13/12/2019|", "||");
    const QString Caminho = Arquivo("sem_termino.txt");
    Gravar(Caminho, Conteudo);
    TListaCriticas Criticas;
    auto DataSet = LerCenso(Caminho, Criticas);
    ASSERT_EQ(DataSet->ContRegistros(), 1);
    const TCampo* Termino = DataSet->GetRegistro(0)->CampoPorNome("TERMINO ANO LETIVO");
    EXPECT_TRUE(Termino->GetIsVazio());
    EXPECT_EQ(Termino->GetValorString(), "");
    EXPECT_FALSE(Termino->GetValorData().isValid());
    EXPECT_EQ(Criticas.GetCount(), 0);
}

// Separates two kinds of bad input. Content that does not look like a census file gives an empty
// data set and no critics; a census file with faults gives its good schools plus critics that name
// the line.
TEST_F(TesteParser, EntradasRuinsDaoCriticasOuDataSetVazio)
{
    const QByteArray Bom = Ler(Esperado("CensoInicialEsperado.txt"));
    // Splitting at the line feed leaves the carriage return on each piece, so joining the pieces
    // with a line feed restores the original line ends.
    const QList<QByteArray> Linhas = Bom.split('\n');
    struct Caso {
        const char* Nome;
        QByteArray Conteudo;
        int Escolas;    // schools read
        int Criticas;   // critics expected
        const char* Trecho; // part of the first critic's text
        const char* Linha;  // its line
    };
    const Caso Casos[] = {
        {"binário", QByteArray("\x00\xff\xfe\x01|\x02\x03", 7), 0, 0, "", ""},
        {"vazio", QByteArray(), 0, 0, "", ""},
        {"texto qualquer", "Lorem ipsum\r\ndolor sit amet\r\n", 0, 0, "", ""},
        {"começa por outra linha", Linhas.mid(1).join('\n'), 0, 0, "", ""},
        {"truncado no meio", Bom.left(Bom.indexOf("ALU7") + 10), 1, 2, "campos", "5"},
        {"data impossível", QByteArray(Bom).replace("04/02/2019", "31/02/2019"), 1, 1, "data válida", "1"},
        {"código desconhecido", QByteArray(Bom).replace("\n40|", "\n77|"), 1, 1, "não previsto", "6"},
        {"linha longa", QByteArray(Bom).replace("\n50|", "\n50|" + QByteArray(20000, 'X')), 1, 1,
         "tamanho máximo", "7"},
        {"depois do 99", Bom + "00|35000002|1\r\n", 1, 1, "depois do registro de fim", "10"},
        {"quebras LF", QByteArray(Bom).replace("\r\n", "\n"), 1, 0, "", ""},
        {"sem o 99", Bom.left(Bom.indexOf("99|")), 1, 1, "incompleto", "8"},
        // The second copy of the school and its seven lines are refused.
        {"escola repetida", QByteArray(Bom).insert(Bom.indexOf("99|"), Bom.left(Bom.indexOf("99|"))), 1, 8,
         "A escola 35000001 já foi informada no arquivo (linha 1)", "9"},
    };
    for (const Caso& C : Casos) {
        SCOPED_TRACE(C.Nome);
        const QString Caminho = Arquivo("ruim.txt");
        Gravar(Caminho, C.Conteudo);
        TListaCriticas Criticas;
        auto DataSet = LerCenso(Caminho, Criticas);
        // The result is a data set even for content that is no census file, so callers can ask for
        // its record count without a null check.
        ASSERT_TRUE(DataSet);
        EXPECT_EQ(DataSet->ContRegistros(), C.Escolas);
        ASSERT_EQ(Criticas.GetCount(), C.Criticas) << Descricoes(Criticas).join("\n").toStdString();
        // Cases without critics stop here, as there is no first item to look at. For the others
        // just the first critic's text is compared, while the total was settled above.
        if (C.Criticas > 0) {
            const TCritica* Primeira = Criticas.GetItens(0);
            EXPECT_TRUE(Primeira->Descricao().contains(QString::fromUtf8(C.Trecho)))
                << Primeira->Descricao().toStdString();
            EXPECT_EQ(Primeira->NumeroLinha(), C.Linha);
            EXPECT_EQ(Primeira->CodigoEscolaInep(), "35000001");
            EXPECT_EQ(Primeira->Tipo(), EnTipoCritica::Erro);
        }
    }

    {
        // A missing end record is the whole file's fault.
        TListaCriticas Criticas;
        // Cuts at the first "99|" of the sample. This and the similar cases need that text not to
        // occur earlier in the file, in a code or a value.
        Gravar(Arquivo("sem99.txt"), Bom.left(Bom.indexOf("99|")));
        LerCenso(Arquivo("sem99.txt"), Criticas);
        ASSERT_EQ(Criticas.GetCount(), 1);
        EXPECT_EQ(Criticas.GetItens(0)->Modulo(), "Geral");
    }
    // The line limit counts characters, whatever ends the line: the longest
    // line allowed reads the same with CR LF or LF, one more is refused both ways.
    const qsizetype Linha50 = Bom.indexOf("\n50|") + 1;
    // Found while the file still has CR LF ends, so it marks the end of the line's characters and
    // excludes the line break.
    const qsizetype Fim50 = Bom.indexOf('\r', Linha50);
    for (const qsizetype Tamanho : {qsizetype(16384), qsizetype(16385)}) {
        QStringList Lidas;
        for (const char* Quebra : {"\r\n", "\n"}) {
            QByteArray Conteudo = Bom;
            // Pads with spaces just ahead of the line break until the line has exactly Tamanho
            // characters: the current length is Fim50 - Linha50 and the difference is inserted.
            // This must come before the line ends are replaced, since the positions refer to the
            // CR LF text.
            Conteudo.insert(Fim50, QByteArray(Tamanho - (Fim50 - Linha50), ' '));
            Conteudo.replace("\r\n", Quebra);
            Gravar(Arquivo("limite.txt"), Conteudo);
            TListaCriticas Criticas;
            LerCenso(Arquivo("limite.txt"), Criticas);
            Lidas.append(Descricoes(Criticas).join('\n'));
        }
        SCOPED_TRACE(Tamanho);
        // Equal texts for both line ends show that the carriage return is not counted as one of
        // the 16384 characters.
        EXPECT_EQ(Lidas.at(0), Lidas.at(1));
        // Other critics may come from the padding itself, so this looks just for the limit's
        // message: absent at 16384, present at 16385.
        EXPECT_EQ(Lidas.at(0).contains("tamanho máximo de 16384"), Tamanho > 16384) << Lidas.at(0).toStdString();
    }

    TListaCriticas Criticas;
    // This and the next two paths cannot be read as ordinary files: one is missing, one is a
    // folder and one is a device that never reaches an end. Each gives an empty data set without
    // critics, and the last would hang or exhaust memory if the reader simply read to the end.
    EXPECT_EQ(LerCenso(Arquivo("nao_existe.txt"), Criticas)->ContRegistros(), 0);
    EXPECT_EQ(LerCenso(m_pasta.path(), Criticas)->ContRegistros(), 0);
    EXPECT_EQ(LerCenso("/dev/zero", Criticas)->ContRegistros(), 0);
    EXPECT_EQ(Criticas.GetCount(), 0);
}

// Hostile files, each a small file of the tests: what is read and each
// critic, with its line and the school it names.
TEST_F(TesteParser, ArquivosHostisDaoAFormaEAsCriticasCertas)
{
    // What one critic must hold. Trecho is compared as the beginning of the description, so a text
    // may stop short of its variable end, while the other members must match exactly.
    struct Esperada { int Linha; const char* Escola; const char* Campo; const char* Valor; const char* Trecho; };
    struct Caso { const char* Arquivo; QStringList Forma; QList<Esperada> Criticas; };
    const char* Recusada = "A linha pertence à escola 35000002, cujo registro (linha 3) foi recusado; a linha foi ignorada.";
    const Caso Casos[] = {
        // A refused school line opens its school all the same: its lines go
        // nowhere, never to the school before.
        {"EscolaComColunaAMais.txt", {"35000001: 20", "35000003: 60"},
         {{3, "35000002", "", "", "A linha possui 43 campos, mas o layout do registro 00 prevê 42"},
          {4, "35000002", "", "", Recusada}, {5, "35000002", "", "", Recusada}}},
        {"EscolaComLinhaLonga.txt", {"35000001: 20", "35000003: 60"},
         {{3, "35000002", "", "", "A linha excede o tamanho máximo de 16384 caracteres"},
          {4, "35000002", "", "", Recusada}, {5, "35000002", "", "", Recusada}}},
        {"LinhaDeOutraEscola.txt", {"35000001: 20 30 60"},
         {{4, "35000001", "CODIGO ESCOLA INEP", "35000002",
           "A linha é de outra escola, mas está entre as linhas da escola 35000001 (linha 1); a linha foi ignorada."}}},
        {"ZerosAEsquerda.txt", {"35000001: 20"},
         {{2, "35000001", "CODIGO TURMA INEP", "0076", "Valor do campo não pode começar com zero."}}},
        {"MarcaUtf8.txt", {"35000001: 20"},
         {{1, "", "", "", "O arquivo começa com a marca de ordem de bytes do UTF-8 e foi lido como UTF-8"}}},
    };
    for (const Caso& C : Casos) {
        SCOPED_TRACE(C.Arquivo);
        const QString Caminho = Arquivo(C.Arquivo);
        // The stored file holds the mark {LONGA}, replaced here by 20000 letters so that the
        // sample itself stays short. Files without the mark pass through unchanged.
        Gravar(Caminho, Ler(Esperado(C.Arquivo)).replace("{LONGA}", QByteArray(20000, 'A')));
        TListaCriticas Criticas;
        auto DataSet = LerCenso(Caminho, Criticas);
        EXPECT_EQ(Forma(*DataSet), C.Forma);
        ASSERT_EQ(Criticas.GetCount(), C.Criticas.size()) << Descricoes(Criticas).join("\n").toStdString();
        for (int i = 0; i < Criticas.GetCount(); ++i) {
            const TCritica* Critica = Criticas.GetItens(i);
            const Esperada& E = C.Criticas.at(i);
            EXPECT_EQ(Critica->NumeroLinha(), QString::number(E.Linha));
            EXPECT_EQ(Critica->CodigoEscolaInep(), E.Escola);
            EXPECT_EQ(Critica->Campo(), E.Campo);
            EXPECT_EQ(Critica->Valor(), E.Valor);
            EXPECT_TRUE(Critica->Descricao().startsWith(QString::fromUtf8(E.Trecho))) << Critica->Descricao().toStdString();
            EXPECT_FALSE(Critica->Modulo().isEmpty());
        }
    }

    TListaCriticas Criticas;
    auto Zeros = LerCenso(Esperado("ZerosAEsquerda.txt"), Criticas);
    const TRegistro* Escola = Zeros->GetRegistro(0);
    EXPECT_EQ(Escola->CampoPorNome("DISTRITO")->GetValorInteger(), 50950205); // fixed width: kept
    // The number drops the leading zero but the text keeps it, so code that needs the nine digits
    // as they stood in the file has to take the text.
    EXPECT_EQ(Escola->TextoCampo(Escola->IndiceCampo("DISTRITO")), "050950205");
    // The refused "0076" leaves an empty field behind, not the number 76.
    EXPECT_TRUE(Escola->GetRegistro(0)->CampoPorNome("CODIGO TURMA INEP")->GetIsVazio());

    auto Utf8 = LerCenso(Esperado("MarcaUtf8.txt"), Criticas);
    EXPECT_EQ(Utf8->GetRegistro(0)->CampoPorNome("NOME")->GetValorString(), "ESCOLA MUNICIPAL Nº 1");
    // The list already served the read above, so the last critic is the one to look at, whatever
    // the earlier read left ahead of it.
    const TCritica* Marca = Criticas.GetItens(Criticas.GetCount() - 1);
    EXPECT_EQ(Marca->Tipo(), EnTipoCritica::Alerta);
    EXPECT_EQ(Marca->Modulo(), "Geral");
}

// Files written by other systems: any line end, UTF-8 without a mark told
// from ISO-8859-1 by content, UTF-16 named, the program's own codes left
// out where the census code stands for them.
TEST_F(TesteParser, ArquivosDeOutrosSistemas)
{
    // Read with the file-level Ler, which the lambda declared just below hides for the rest of
    // this test.
    const QByteArray Bom = Ler(Esperado("CensoInicialEsperado.txt"));
    // What the sample gives when nothing is lost. Most variants below must produce this same tree,
    // which shows that the foreign format did not cost a line.
    const QStringList FormaBoa = {"35000001: 10 20 30 30 40 50 60"};
    // Writes the bytes and reads them back as a census file. It reuses one file name, so each call
    // replaces the previous content; the returned data set does not depend on the file any more.
    const auto Ler = [this](const QByteArray& Conteudo, TListaCriticas& Criticas) {
        Gravar(Arquivo("outro.txt"), Conteudo);
        return LerCenso(Arquivo("outro.txt"), Criticas);
    };
    {
        SCOPED_TRACE("quebras CR e misturadas");
        // The second variant mixes the three line ends in one file: LF ahead of record 40, CR
        // alone ahead of record 60 and CR LF elsewhere.
        for (const QByteArray& Conteudo : {QByteArray(Bom).replace("\r\n", "\r"),
                                           QByteArray(Bom).replace("\r\n40|", "\n40|").replace("\r\n60|", "\r60|")}) {
            TListaCriticas Criticas;
            EXPECT_EQ(Forma(*Ler(Conteudo, Criticas)), FormaBoa);
            EXPECT_EQ(Criticas.GetCount(), 0) << Descricoes(Criticas).join("\n").toStdString();
        }
    }
    {
        SCOPED_TRACE("UTF-16");
        QByteArray Le, Be;
        // Widens each byte to two, the zero after it for little endian and before it for big
        // endian. This is valid UTF-16 because each ISO-8859-1 byte has the same number as its
        // Unicode character. The zero is added as a char, since a "\0" literal would count as an
        // empty string.
        for (const char c : Bom) {
            Le += QByteArray(1, c) + '\0';
            Be += '\0' + QByteArray(1, c);
        }
        // Little endian is tried with and without its byte-order mark, so the reader must also
        // recognise it by the zero bytes. Each form is refused with one critic that names the
        // encoding, instead of passing for an unknown file.
        for (const QByteArray& Conteudo : {"\xFF\xFE" + Le, Le, "\xFE\xFF" + Be}) {
            TListaCriticas Criticas;
            EXPECT_EQ(Ler(Conteudo, Criticas)->ContRegistros(), 0);
            ASSERT_EQ(Criticas.GetCount(), 1);
            EXPECT_TRUE(Criticas.GetItens(0)->Descricao().contains("UTF-16")) << Criticas.GetItens(0)->Descricao().toStdString();
            EXPECT_EQ(Criticas.GetItens(0)->NumeroLinha(), "1");
        }
    }
    {
        SCOPED_TRACE("UTF-8 sem marca e ISO-8859-1");
        const QString Turma = QStringLiteral("MULTI 2º3º ANO A");
        const QString Escola = QStringLiteral("ESCOLA MUNICIPAL Nº 1");
        // The separators in the search texts make the replacement hit just a whole column. The
        // names come in as bytes, so the caller chooses the encoding while the rest of the file
        // stays the same.
        const auto Com = [&Bom](const QByteArray& T, const QByteArray& E) {
            return QByteArray(Bom).replace("|1 ANO A|", "|" + T + "|").replace("|ESCOLA MUNICIPAL CENTRO|", "|" + E + "|");
        };
        // The same two names in both encodings must give equal texts. "º" is the bytes C2 BA in
        // UTF-8 but a lone BA in ISO-8859-1, and a lone BA is not valid UTF-8, which lets the
        // content decide.
        for (const bool Utf8 : {true, false}) {
            TListaCriticas Criticas;
            auto DataSet = Ler(Utf8 ? Com(Turma.toUtf8(), Escola.toUtf8()) : Com(Turma.toLatin1(), Escola.toLatin1()),
                               Criticas);
            ASSERT_EQ(Forma(*DataSet), FormaBoa);
            EXPECT_EQ(DataSet->GetRegistro(0)->CampoPorNome("NOME")->GetValorString(), Escola);
            EXPECT_EQ(DataSet->GetRegistro(0)->GetRegistro(1)->CampoPorNome("NOME")->GetValorString(), Turma);
            // Reading as UTF-8 is announced by one alert; ISO-8859-1 is the expected encoding and
            // adds nothing.
            ASSERT_EQ(Criticas.GetCount(), Utf8 ? 1 : 0) << Descricoes(Criticas).join("\n").toStdString();
            if (Utf8) {
                EXPECT_EQ(Criticas.GetItens(0)->Tipo(), EnTipoCritica::Alerta);
                EXPECT_TRUE(Criticas.GetItens(0)->Descricao().contains("lido como UTF-8"));
            }
        }
        // Accented letters in a person's name stay refused, in either encoding.
        TListaCriticas Criticas;
        Ler(QByteArray(Bom).replace("JOAO PEREIRA", QStringLiteral("JOÃO PEREIRA").toUtf8()), Criticas);
        EXPECT_TRUE(Descricoes(Criticas).join("\n").contains(QStringLiteral("caractere não permitido \"Ã\"")))
            << Descricoes(Criticas).join("\n").toStdString();
    }
    {
        SCOPED_TRACE("códigos próprios vazios");
        // Empties the program's own codes for the class, the student and the student's link. The
        // class gets the census code 1234567 in record 20, and record 60 then refers to it by that
        // code, with the column count unchanged. The critics must stay at zero, since a census
        // code stands in for each emptied one.
        const QByteArray SemProprios = QByteArray(Bom)
                                           .replace("20|35000001|15||1 ANO A", "20|35000001||1234567|1 ANO A")
                                           .replace("30|35000001|ALU7|", "30|35000001||")
                                           .replace("60|35000001|ALU7|123456789012|15||", "60|35000001||123456789012||1234567|");
        TListaCriticas Criticas;
        auto DataSet = Ler(SemProprios, Criticas);
        EXPECT_EQ(Forma(*DataSet), FormaBoa);
        EXPECT_EQ(Criticas.GetCount(), 0) << Descricoes(Criticas).join("\n").toStdString();
        // Without the census code either, the program's own code is still required.
        Ler(QByteArray(SemProprios).replace("50|35000001|PROF12||15|", "50|35000001|||15|"), Criticas);
        ASSERT_EQ(Criticas.GetCount(), 1);
        // The critic names the program's own code column, although filling the census code would
        // also have satisfied the rule.
        EXPECT_EQ(Criticas.GetItens(0)->Campo(), "CODIGO PESSOA ENTIDADE");
        EXPECT_TRUE(Criticas.GetItens(0)->Descricao().contains(QStringLiteral("obrigatório")));
    }
    for (const bool Longa : {true, false}) {
        // A line past the 200 characters a critic shows is cut; one of 200
        // exactly is shown whole.
        SCOPED_TRACE(Longa ? "linha de lixo longa" : "linha de lixo de 200 caracteres");
        // The lengths are chosen around the limit: 5 + 3000 = 3005 characters, and 4 + 196 = 200.
        // The long one states its 5 bytes explicitly because the last of them is a zero, which
        // would otherwise end the literal.
        const QByteArray Lixo = Longa ? QByteArray("LIXO\0", 5) + QByteArray(3000, 'Z') : "LIXO" + QByteArray(196, 'Z');
        TListaCriticas Criticas;
        auto DataSet = Ler(QByteArray(Bom).insert(Bom.indexOf("99|"), Lixo + "\r\n"), Criticas);
        EXPECT_EQ(Forma(*DataSet), FormaBoa) << "the valid lines are kept";
        ASSERT_EQ(Criticas.GetCount(), 1);
        const TCritica* Critica = Criticas.GetItens(0);
        EXPECT_EQ(Critica->NumeroLinha(), "9");
        // The garbage has no separator, so the whole line would count as its record code; the
        // critic keeps at most 50 characters of it.
        EXPECT_LE(Critica->Registro().size(), 50);
        if (!Longa) {
            EXPECT_EQ(Critica->Valor().toStdString(), Lixo.toStdString());
            continue;
        }
        // The zero byte is spelled out as "U+0000", so the text shown to the user holds no null
        // character that could cut it short elsewhere.
        EXPECT_TRUE(Critica->Valor().startsWith(QStringLiteral("LIXOU+0000ZZZ"))) << Critica->Valor().toStdString();
        EXPECT_FALSE(Critica->Valor().contains(QChar(0)));
        EXPECT_FALSE(Critica->Registro().contains(QChar(0)));
        // Room for the 200 characters shown, the longer spelling of the zero and the notice about
        // the cut, but not for the 3005 of the line.
        EXPECT_LT(Critica->Valor().size(), 300);
        EXPECT_TRUE(Critica->Valor().contains(QStringLiteral("cortado: mostrados os primeiros 200 de 3005 caracteres")))
            << Critica->Valor().toStdString();
    }
}

// A school that lost lines whole says how many, so that it is not taken
// in half; a value refused alone, or a clean school, adds nothing.
TEST_F(TesteParser, EscolaQuePerdeuLinhasInteirasDizQuantas)
{
    QByteArray Texto = Ler(Esperado("ZerosAEsquerda.txt"));
    // The position of the end record, ahead of which the faulty lines go, so that they still
    // belong to the school.
    const int Fim = Texto.indexOf("99|");
    // Three lines lost for different reasons: a record 20 with 3 of its 56 columns, a record 30
    // with 13 of its 82, and the unknown code XX.
    Texto.insert(Fim, "20|35000001|15\r\n30|35000001|" + QByteArray(10, '|') + "\r\nXX|35000001\r\n");
    const QString Caminho = Arquivo("LinhasPerdidas.txt");
    Gravar(Caminho, Texto);
    TListaCriticas Criticas;
    auto Quebrado = LerCenso(Caminho, Criticas);
    ASSERT_EQ(Forma(*Quebrado), QStringList{"35000001: 20"});
    // GetCampo returns null for a field that is absent, as the last check of this test shows, so
    // the pointer is tested before its value is read.
    const TCampo* Perdidas = Quebrado->GetRegistro(0)->GetCampo("LINHASRECUSADAS");
    ASSERT_NE(Perdidas, nullptr);
    EXPECT_EQ(Perdidas->GetValorInteger(), 3);

    auto Zeros = LerCenso(Esperado("ZerosAEsquerda.txt"), Criticas);
    // A school without lost lines lacks the field altogether rather than holding a zero, so code
    // that uses the count must allow for null.
    EXPECT_EQ(Zeros->GetRegistro(0)->GetCampo("LINHASRECUSADAS"), nullptr) << "a refused value loses no line";
}

// A date is a day, not a local midnight: on 2018-11-04 midnight did not
// exist in Sao Paulo, and a birth date of that day must be written and read.
TEST_F(TesteParser, DataDoInicioDoHorarioDeVerao)
{
    // Must come before the dates are built and stay until the end of the test, as both the writing
    // and the reading have to happen in this zone.
    TFusoHorario Fuso("America/Sao_Paulo");
    // Guards the test's own premise. If the zone were missing on the machine, midnight would be
    // valid and the checks below would pass without testing anything.
    ASSERT_FALSE(QDateTime(QDate(2018, 11, 4), QTime(0, 0)).isValid()) << "the time zone did not take";

    const QString Destino = Arquivo("verao.txt");
    Censo::TDataSet DataSet(Censo::TipoDataSet::DtSaida, Destino);
    DataSet.AddRegistro(Escola00());
    DataSet.AddRegistro(TLinha("30").Texto("CODIGO PESSOA ENTIDADE", "ALU7").Texto("NOME", "JOAO PEREIRA")
                            .Data("DATA NASCIMENTO", 4, 11, 2018).Inteiro("FILIACAO", 0).Inteiro("SEXO", 1)
                            .Inteiro("COR", 3).Inteiro("NACIONALIDADE", 1).Inteiro("PAIS NACIONALIDADE", 76)
                            .Inteiro("DEFICIENCIA", 0).Registro());
    DataSet.AddRegistro(Registro99());
    auto Criticas = Escrever(Trivelum, DataSet, LayoutInicial());
    EXPECT_EQ(Criticas->GetCount(), 0) << Descricoes(*Criticas).join("\n").toStdString();
    // The neighbouring name is part of the search text, so the date has to be in this person's
    // column and not merely somewhere in the file.
    EXPECT_TRUE(Ler(Destino).contains("|JOAO PEREIRA|04/11/2018|"));

    TListaCriticas Lidas;
    // Reads a stored file instead of the one just written, so a fault shared by writer and reader
    // cannot cancel itself out.
    auto Lido = LerCenso(Esperado("DataHorarioVerao.txt"), Lidas);
    EXPECT_EQ(Lidas.GetCount(), 0) << Descricoes(Lidas).join("\n").toStdString();
    ASSERT_EQ(Forma(*Lido), QStringList({"35000001: 30"}));
    const TCampo* Nascimento = Lido->GetRegistro(0)->GetRegistro(0)->CampoPorNome("DATA NASCIMENTO");
    EXPECT_FALSE(Nascimento->GetIsVazio());
    EXPECT_EQ(Nascimento->GetValorData(), QDate(2018, 11, 4));
    EXPECT_EQ(Nascimento->GetValorString(), "04/11/2018");
}

// The other way to call ParseFrom: with a null pointer it makes the list and hands it over through
// the reference, and the caller must then delete it.
TEST_F(TesteParser, ListaDeCriticasNulaECriadaParaOChamador)
{
    TParser Parser(Trivelum);
    TListaCriticas* Criticas = nullptr;
    QString Ano;
    auto DataSet = Parser.ParseFrom(Criticas, LayoutInicial(), Esperado("CensoInicialEsperado.txt"), Ano);
    // Stops the test before the pointer is wrapped and used; from the next line on the smart
    // pointer owns the list.
    ASSERT_NE(Criticas, nullptr);
    std::unique_ptr<TListaCriticas> Dono(Criticas);
    EXPECT_EQ(Dono->GetCount(), 0);
    EXPECT_EQ(DataSet->ContRegistros(), 1);
}

// What a package returned is of this library: it stays readable and
// freeable after the package is gone.
TEST_F(TesteParser, ObjetosDevolvidosSobrevivemAoPacote)
{
    QByteArray Conteudo = Ler(Esperado("CensoInicialEsperado.txt"));
    // A digit in a person's name is not allowed, so this gives one critic to keep along with the
    // data set.
    Conteudo.replace("|JOAO PEREIRA|", "|JOAO PEREIR4|");
    const QString Caminho = Arquivo("censo.txt");
    Gravar(Caminho, Conteudo);

    std::unique_ptr<Censo::TDataSet> DataSet;
    auto Criticas = std::make_unique<TListaCriticas>();
    {
        // The facade lives just in this block. Leaving it unloads the package, so what follows
        // works on objects whose maker is no longer mapped.
        TParser Parser(Trivelum);
        TListaCriticas* Lista = Criticas.get();
        QString Ano;
        DataSet = Parser.ParseFrom(Lista, LayoutInicial(), Caminho, Ano);
    }
    ASSERT_EQ(Criticas->GetCount(), 1);
    EXPECT_EQ(Criticas->GetItens(0)->Campo(), "NOME");
    EXPECT_EQ(Criticas->GetItens(0)->Codigo(), "ALU7");
    EXPECT_EQ(Criticas->GetItens(0)->Modulo(), "Servidores | Alunos");
    EXPECT_EQ(Criticas->GetItens(0)->TipoDado(), "Literal");

    int Campos = 0;
    QStringList Nomes;
    // A std::function, because the lambda has to call itself by name for the child records. It
    // calls virtual and text methods on each field: code or data still lying in the unloaded
    // package would crash here rather than in the application.
    std::function<void(const TRegistro*)> Percorrer = [&](const TRegistro* Registro) {
        for (int i = 0; i < Registro->ContCampos(); ++i) {
            const TCampo* Campo = Registro->GetCampoPorIndice(i);
            (void)Campo->ToString();
            (void)Campo->GetValorString();
            Nomes.append(Campo->GetNome());
            ++Campos;
        }
        for (int i = 0; i < Registro->ContRegistros(); ++i)
            Percorrer(Registro->GetRegistro(i));
    };
    Percorrer(DataSet->GetRegistro(0));
    // The columns of the eight records in file order, 00, 10, 20, 30, 30, 40, 50 and 60, plus the
    // two fields the reader adds to each. A column added to the layout changes its record's
    // number.
    EXPECT_EQ(Campos, 42 + 166 + 56 + 82 + 82 + 8 + 23 + 32 + 2 * 8);
    EXPECT_EQ(Nomes.count("MODULOREGISTRO"), 8);
    // One in each of the records 30, 30, 40, 50 and 60.
    EXPECT_EQ(Nomes.count("CODIGO PESSOA ENTIDADE"), 5);
    EXPECT_TRUE(DataSet->GetRegistro(0)->GetRegistro(3)->CampoPorNome("NOME")->GetIsVazio());
    // Frees the tree and the critics explicitly while the package is gone, which also puts their
    // destructors under test.
    DataSet.reset();
    Criticas.reset();
}

// A package is mapped just while a facade for it lives, and a second cycle shows that loading
// again after an unload works, including a full export.
TEST_F(TesteParser, PacotesCarregadosEDescarregadosPorOperacao)
{
    for (int Ciclo = 0; Ciclo < 2; ++Ciclo) {
        SCOPED_TRACE(Ciclo);
        {
            TParser Parser(Trivelum);
            EXPECT_TRUE(Carregado(Trivelum));
        }
        // The inner block has ended, so the facade's destructor must have brought the library's
        // reference count to zero.
        EXPECT_FALSE(Carregado(Trivelum));
        const QString Destino = Arquivo(QString("ciclo%1.txt").arg(Ciclo));
        auto Criticas = Escrever(Trivelum, *DadosCenso::DataSetInicial(Destino), LayoutInicial());
        EXPECT_EQ(Criticas->GetCount(), 0);
        EXPECT_EQ(Ler(Destino), Ler(Esperado("CensoInicialEsperado.txt")));
    }
    // Both packages at once: each has its own parser.
    TParser Inicial(Trivelum);
    TParser Final(Ostravim);
    EXPECT_TRUE(Inicial.PossuiParser());
    EXPECT_TRUE(Final.PossuiParser());
}

// A package is accepted just by its bare file name inside the program folder. A path is refused
// even when it leads to the real package, relative or absolute, and so are an unknown name and an
// empty one.
TEST_F(TesteParser, PacoteAusenteOuForaDaPastaDoPrograma)
{
    for (const QString& Nome : {QString("NaoExiste.so"), QString("../bin/") + Trivelum,
                                QDir(TParser::PastaPrograma()).absoluteFilePath(Trivelum), QString()}) {
        SCOPED_TRACE(Nome.toStdString());
        try {
            TParser Parser(Nome);
            ADD_FAILURE() << "the package was loaded";
        } catch (const PacoteCensoException& Erro) {
            // The name is shown in quotes exactly as given, so an empty name appears as a pair of
            // quotes.
            EXPECT_TRUE(Erro.Mensagem().contains("\"" + Nome + "\"")) << Erro.Mensagem().toStdString();
        }
    }
}

TEST_F(TesteParser, PacoteSemParserFalhaNaChamada)
{
    // Declared ahead of the parsers, so the real folder comes back after they are gone.
    TPastaProgramaTemporaria Pasta(QStringLiteral(CENSO_PACOTES_TESTE));
    for (const char* Base : {"PacoteSemParser", "PacoteParserIncompativel"}) {
        SCOPED_TRACE(Base);
        TParser Parser(TParser::NomeArquivoPacote(Base));
        // Loading succeeds although the package offers no usable parser; the error is put off
        // until a parse is asked for, and PossuiParser() lets a caller find out beforehand.
        EXPECT_FALSE(Parser.PossuiParser());
        TListaCriticas Criticas;
        // The data set is null on purpose: the missing parser has to be noticed before the
        // arguments are used.
        EXPECT_THROW(Parser.ParseTo(nullptr, &Criticas, LayoutInicial()), ParserIndisponivelException);
        TListaCriticas* Lista = &Criticas;
        QString Ano;
        EXPECT_THROW(Parser.ParseFrom(Lista, LayoutInicial(), "censo.txt", Ano), ParserIndisponivelException);
        EXPECT_EQ(Criticas.GetCount(), 0);
    }
}

TEST_F(TesteParser, LayoutInvalidoERecusado)
{
    const QByteArray Esquema = Ler(QDir(TParser::PastaPrograma()).absoluteFilePath("censo/LayoutCenso.xsd"));
    // The schema is looked for beside the layout file, so a copy must stand in the temporary
    // folder; without it each case would be refused for the missing schema and not for its own
    // fault.
    Gravar(Arquivo("LayoutCenso.xsd"), Esquema);
    const QByteArray Bom = Ler(LayoutInicial());
    struct Caso { const char* Nome; QByteArray Conteudo; const char* Trecho; };
    // Each case changes the good layout in one way and names a part of the message, which tells
    // the stages apart: a document type is refused as such, broken XML is "bem formado", and
    // structure is a matter for the schema. The first column's name has a message of its own.
    const Caso Casos[] = {
        {"entidade externa",
         QByteArray(Bom).replace("<LayoutCenso ", "<!DOCTYPE LayoutCenso [<!ENTITY x SYSTEM \"file:///etc/passwd\">]>\n<LayoutCenso "),
         "tipo de documento"},
        {"tipo desconhecido", QByteArray(Bom).replace("tipo=\"Literal\"", "tipo=\"Texto\""), "esquema"},
        {"sem ano", QByteArray(Bom).replace(" ano=\"2019\"", ""), "esquema"},
        {"coluna repetida",
         QByteArray(Bom).replace("name=\"SITUACAO\"", "").replace("nome=\"SITUACAO\"", "nome=\"CODIGO ESCOLA INEP\""),
         "esquema"},
        {"mal formado", Bom.left(Bom.size() / 2), "bem formado"},
        {"primeira coluna", QByteArray(Bom).replace("nome=\"TIPO REGISTRO\"", "nome=\"TIPO\""), "TIPO REGISTRO"},
    };
    for (const Caso& C : Casos) {
        SCOPED_TRACE(C.Nome);
        const QString Layout = Arquivo("Layout.xml");
        Gravar(Layout, C.Conteudo);
        TParser Parser(Trivelum);
        TListaCriticas Criticas;
        TListaCriticas* Lista = &Criticas;
        QString Ano;
        try {
            Parser.ParseFrom(Lista, Layout, Esperado("CensoInicialEsperado.txt"), Ano);
            ADD_FAILURE() << "the layout was accepted";
        } catch (const LayoutCensoException& Erro) {
            EXPECT_TRUE(Erro.Mensagem().contains(QString::fromUtf8(C.Trecho))) << Erro.Mensagem().toStdString();
        }
        // A refused layout must not leave a year behind, even when the fault lies after the
        // attribute that holds it.
        EXPECT_EQ(Ano, "");
    }

    // The same layout beside its schema is read; without the schema it is refused.
    const QString Layout = Arquivo("Layout.xml");
    Gravar(Layout, Bom);
    TParser Parser(Trivelum);
    TListaCriticas Criticas;
    TListaCriticas* Lista = &Criticas;
    QString Ano;
    EXPECT_EQ(Parser.ParseFrom(Lista, Layout, Esperado("CensoInicialEsperado.txt"), Ano)->ContRegistros(), 1);
    EXPECT_EQ(Ano, "2019");
    // The same facade has just read this layout with success, so the refusal that follows shows
    // that the schema is needed again at each call and not remembered from the first.
    QFile::remove(Arquivo("LayoutCenso.xsd"));
    EXPECT_THROW(Parser.ParseFrom(Lista, Layout, Esperado("CensoInicialEsperado.txt"), Ano), LayoutCensoException);
    // With a null data set and a missing layout, the layout's exception must come first, before
    // the data set is touched.
    EXPECT_THROW(Parser.ParseTo(nullptr, &Criticas, Arquivo("nenhum.xml")), LayoutCensoException);
}

// What cannot be a whole library never reaches the loader: a package cut
// short (the loader would kill the process with SIGBUS), a pipe (it would
// block for ever), a folder, a text file. What the loader refuses says why.
TEST_F(TesteParser, PacoteDanificadoOuQueNaoEArquivoNaoCarrega)
{
    const QByteArray Pacote = Ler(QDir(TParser::PastaPrograma()).absoluteFilePath(Trivelum));
    // Makes sure the fixed sizes below, up to 50000, really cut the package. It also catches a
    // package that could not be read, as the text "<ausente>" is far shorter.
    ASSERT_GT(Pacote.size(), 100000);
    // The cuts range from a piece of the file header to nearly the whole library. The sizes make
    // up the file names, so the list of cases further down must use the same ones.
    for (const qsizetype Tamanho : {qsizetype(40), qsizetype(100), qsizetype(4000), qsizetype(50000),
                                    Pacote.size() / 2, Pacote.size() - 100})
        Gravar(Arquivo(QString("Cortado%1.so").arg(Tamanho)), Pacote.left(Tamanho));
    // A pipe without a writer: opening it for reading in the ordinary way waits until somebody
    // opens the other end.
    ASSERT_EQ(mkfifo(QFile::encodeName(Arquivo("Fila.so")).constData(), 0600), 0);
    ASSERT_TRUE(QDir(m_pasta.path()).mkdir("Pasta.so"));
    Gravar(Arquivo("Texto.so"), "não sou uma biblioteca\n");
    // A well-formed ELF file that passes the earlier checks, so this case does reach the loader
    // and its own English reason has to appear in the message.
    ASSERT_TRUE(QFile::copy("/bin/true", Arquivo("Executavel.so")));

    struct Caso { QString Nome; const char* Motivo; };
    QList<Caso> Casos = {
        {"Fila.so", "não é um arquivo comum"},
        {"Pasta.so", "não é um arquivo comum"},
        {"Texto.so", "não é uma biblioteca"},
        {"Executavel.so", "cannot dynamically load"},
    };
    for (const qsizetype Tamanho : {qsizetype(40), qsizetype(100), qsizetype(4000), qsizetype(50000),
                                    Pacote.size() / 2, Pacote.size() - 100})
        Casos.append({QString("Cortado%1.so").arg(Tamanho), "incompleto ou danificado"});

    // Set before the loading threads start and restored after the last one has been waited for, so
    // the environment does not change while a thread may be reading it.
    TPastaProgramaTemporaria Pasta(m_pasta.path());
    for (const Caso& C : Casos) {
        SCOPED_TRACE(C.Nome.toStdString());
        // A load that blocks on the pipe would hang the test: it is run
        // aside and, if it blocks, the pipe is opened and closed so it ends.
        auto Carga = std::async(std::launch::async, [Nome = C.Nome]() -> QString {
            try {
                TParser Parser(Nome);
                // Not an error text, so an unexpected success fails the comparison of the
                // message's beginning further down.
                return QString("<carregado>");
            } catch (const PacoteCensoException& Erro) {
                return Erro.Mensagem();
            }
        });
        // Generous for a load that should fail at once; running into it means the load is blocked.
        if (Carga.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
            ADD_FAILURE() << "the load blocked";
            // With O_NONBLOCK this does not wait itself: it succeeds if the blocked load is
            // waiting as reader, which then wakes, and otherwise fails with a negative number,
            // leaving nothing to close.
            const int Escrita = open(QFile::encodeName(Arquivo(C.Nome)).constData(), O_WRONLY | O_NONBLOCK);
            if (Escrita >= 0)
                close(Escrita);
        }
        // Waits for the thread to finish, so no load is still running when the next case begins or
        // the folder is restored.
        const QString Mensagem = Carga.get();
        EXPECT_TRUE(Mensagem.startsWith("Não foi possível carregar o pacote \"" + C.Nome + "\" do censo escolar: "))
            << Mensagem.toStdString();
        EXPECT_TRUE(Mensagem.contains(QString::fromUtf8(C.Motivo))) << Mensagem.toStdString();
    }
}

// An exception of a package's own class has its code in the package: it is
// turned into this library's exception, with its text, before the package
// goes, and read safely after.
TEST_F(TesteParser, ExcecaoDoPacoteViraExcecaoDaBiblioteca)
{
    TPastaProgramaTemporaria Pasta(QStringLiteral(CENSO_PACOTES_TESTE));
    // Runs the operation and returns the text of the library's exception. The facade lives inside
    // the operation, so it is destroyed during unwinding and the package is unloaded before the
    // handler reads the text. An exception of another class is not caught here and fails the test.
    const auto Mensagem = [](const std::function<void()>& Operacao) -> QString {
        try {
            Operacao();
        } catch (const PacoteCensoException& Erro) {
            // what() has to carry the same text in UTF-8, for code that knows just std::exception.
            EXPECT_EQ(QString::fromUtf8(Erro.what()), Erro.Mensagem());
            return Erro.Mensagem();
        }
        return QString("<sem erro>");
    };

    // Here the failure comes while the package is being loaded, so the constructor itself throws
    // and there is no facade left to destroy.
    EXPECT_EQ(Mensagem([] { TParser Parser(TParser::NomeArquivoPacote("PacoteExcecaoRegistro")); }),
              "O pacote \"PacoteExcecaoRegistro.so\" do censo escolar falhou: falha própria do pacote de teste");

    TListaCriticas Criticas;
    EXPECT_EQ(Mensagem([&] {
                  TParser Parser(TParser::NomeArquivoPacote("PacoteExcecaoParser"));
                  Parser.ParseTo(nullptr, &Criticas, LayoutInicial());
              }),
              "O pacote \"PacoteExcecaoParser.so\" do censo escolar falhou: falha própria do pacote de teste");
    // Reading in the same test package fails in a way that gives no text, so the message ends in
    // "erro desconhecido." instead of the package's own words.
    EXPECT_EQ(Mensagem([&] {
                  TParser Parser(TParser::NomeArquivoPacote("PacoteExcecaoParser"));
                  TListaCriticas* Lista = &Criticas;
                  QString Ano;
                  Parser.ParseFrom(Lista, LayoutInicial(), "censo.txt", Ano);
              }),
              "O pacote \"PacoteExcecaoParser.so\" do censo escolar falhou: erro desconhecido.");
    // Two failed operations have gone through this package, and neither may have left it mapped.
    EXPECT_FALSE(Carregado("PacoteExcecaoParser.so"));
    EXPECT_EQ(Criticas.GetCount(), 0);
}

// The tests' folder override is absolute or nothing: a relative one would
// load packages from whatever folder the program was started in.
TEST_F(TesteParser, PastaDoProgramaSoPorCaminhoAbsoluto)
{
    {
        TPastaProgramaTemporaria Pasta(m_pasta.path());
        // The folder comes back in normalised form, so the expected path is cleaned the same way
        // before comparing.
        EXPECT_EQ(TParser::PastaPrograma(), QDir::cleanPath(m_pasta.path()));
    }
    for (const char* Relativa : {".", "bin", "../bin"}) {
        TPastaProgramaTemporaria Pasta(QString::fromLatin1(Relativa));
        // A relative value is ignored without an error and the executable's own folder is used,
        // the same as if no override had been given.
        EXPECT_EQ(TParser::PastaPrograma(), QCoreApplication::applicationDirPath()) << Relativa;
    }
}

}

// The filter file: saving, opening, the round trip, and every refusal with
// its message, leaving the filters and the grid as they were.
#include "NxqArquivoFiltro.h"
#include "NxqUtilsGrade.h"
#include "SuporteConsulta.h"

#include <QFile>

#include <sys/stat.h>

namespace {

// Writes the bytes as they are, with no encoding step, and returns the path. The file is closed
// when f goes out of scope, so the caller can open it at once. A repeated name overwrites the
// earlier file.
QString Gravar(const QString& nome, const QByteArray& conteudo)
{
    const QString arquivo = BancoTeste::PastaTemporaria() + QLatin1Char('/') + nome;
    QFile f(arquivo);
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(conteudo);
    return arquivo;
}

// A file of the fixture's grid with one filter whose attributes are replaced.
QByteArray UmFiltro(const QMap<QByteArray, QByteArray>& trocas, const QByteArray& modulo = "DbgConsultaFixtura")
{
    // The defaults make a valid filter that finds the names with CARLA (codes 3 and 6), so a case
    // that changes one attribute fails for that attribute alone. QMap keeps its keys sorted, so
    // the attributes come out in alphabetical order and not in the order that saving uses.
    QMap<QByteArray, QByteArray> a = {{"Descricao", ""},   {"Ativo", "True"},      {"NomeColuna", "Nome"},
                                      {"CampoBD", "NOME"}, {"TipoDados", "texto"}, {"Operador", "6"},
                                      {"Valor", "CARLA"},  {"LimiteInferior", ""}, {"LimiteSuperior", ""},
                                      {"OperadorLogico", "2"}};
    for (auto it = trocas.begin(); it != trocas.end(); ++it)
        a[it.key()] = it.value();
    QByteArray filtro = "<Filtro";
    // Values go in without XML escaping; a caller has to pass text that is already fit for an
    // attribute.
    for (auto it = a.begin(); it != a.end(); ++it)
        filtro += " " + it.key() + "=\"" + it.value() + "\"";
    return "<?xml version=\"1.0\"?>\n<Filtros Modulo=\"" + modulo + "\">" + filtro + "/></Filtros>\n";
}

// Builds a filter in memory without limits; a caller that uses Entre sets both afterwards, as the
// round trip below does.
std::unique_ptr<TFiltro> Novo(const QString& coluna, const QString& campo, const QString& tipo, int operador,
                              const QString& valor, int logico = Filtros::E, bool ativo = true)
{
    auto f = std::make_unique<TFiltro>();
    f->SetAtivo(ativo);
    f->SetNomeColuna(coluna);
    f->SetCampoBD(campo);
    f->SetTipoDados(tipo);
    f->SetOperador(operador);
    f->SetValor(valor);
    f->SetOperadorLogico(logico);
    return f;
}

}

class ArquivoFiltro : public TesteConsulta {};

TEST_F(ArquivoFiltro, SalvaEAbreOsMesmosFiltros)
{
    AbrirGrade();
    // Holds each character that XML has to escape in an attribute, plus accented letters. No row
    // contains this text, so the filter adds nothing to the result.
    m_filtros->AdicionaFiltro(Novo("Nome", "NOME", "texto", Filtros::Contem, "A & <B> \"C\" 'ção'"));
    auto entre = Novo("Nascimento", "NASCIMENTO", "data", Filtros::Entre, "");
    entre->SetLimiteInferior(QStringLiteral("01/01/2010"));
    entre->SetLimiteSuperior(QStringLiteral("31/12/2011"));
    entre->SetOperadorLogico(Filtros::Ou);
    m_filtros->AdicionaFiltro(std::move(entre));
    // Inactive on purpose: if it were applied, the condition SEXO = 'M' would leave only code 2 of
    // the three found.
    m_filtros->AdicionaFiltro(Novo("Sexo", "SEXO", "texto", Filtros::Igual, "M", Filtros::E, false));
    const QList<int> antes = Codigos();
    // The dates between 01/01/2010 and 31/12/2011 are those of code 1 (2010-03-05), code 2
    // (2011-07-20) and code 5 (2010-12-31).
    EXPECT_EQ(antes, QList<int>({1, 2, 5}));

    const QString arquivo = BancoTeste::PastaTemporaria() + QStringLiteral("/ida e volta.flt");
    ASSERT_TRUE(m_filtros->SalvaArquivo(arquivo));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(xml.contains(QStringLiteral("<Filtros Modulo=\"DbgConsultaFixtura\">"))) << xml.toStdString();
    // Fixes the exact order and spelling of the attributes, and that empty ones are still written.
    // Igual and E are both stored as 0, and the inactive filter is saved too.
    EXPECT_TRUE(xml.contains(QStringLiteral(
        "<Filtro Descricao=\"\" Ativo=\"False\" NomeColuna=\"Sexo\" CampoBD=\"SEXO\" TipoDados=\"texto\" "
        "Operador=\"0\" Valor=\"M\" LimiteInferior=\"\" LimiteSuperior=\"\" OperadorLogico=\"0\"/>")))
        << xml.toStdString();

    // Back to all eight rows, so that the codes compared after opening can come only from the
    // file.
    m_filtros->LimpaFiltros();
    EXPECT_EQ(Codigos().size(), 8);
    QString motivo;
    ASSERT_TRUE(m_filtros->AbreArquivo(arquivo, &motivo)) << motivo.toStdString();
    ASSERT_EQ(m_filtros->Filtros().size(), 3u);
    const TFiltro& primeiro = *m_filtros->Filtros()[0];
    EXPECT_EQ(primeiro.Valor(), "A & <B> \"C\" 'ção'");
    // Novo gave this filter E, but the first one has no filter before it to be joined to, so it
    // comes back as Nenhum.
    EXPECT_EQ(primeiro.OperadorLogico(), Filtros::Nenhum);
    const TFiltro& segundo = *m_filtros->Filtros()[1];
    EXPECT_EQ(segundo.LimiteSuperior(), "31/12/2011");
    EXPECT_EQ(segundo.OperadorLogico(), Filtros::Ou);
    EXPECT_EQ(segundo.TipoDados(), "data");
    EXPECT_FALSE(m_filtros->Filtros()[2]->Ativo());
    EXPECT_EQ(Codigos(), antes) << "opened filters are applied";

    // The boolean of Ativo in any letter case, or as an integer.
    for (const QByteArray ativo : {"true", "TRUE", "1", "-1"}) {
        ASSERT_TRUE(m_filtros->AbreArquivo(Gravar("ativo.flt", UmFiltro({{"Ativo", ativo}}))));
        EXPECT_TRUE(m_filtros->Filtros().front()->Ativo()) << ativo.constData();
    }
    // The filter left by the loop was active, so this also shows that opening a file replaces the
    // current filters.
    ASSERT_TRUE(m_filtros->AbreArquivo(Gravar("ativo.flt", UmFiltro({{"Ativo", "0"}}))));
    EXPECT_FALSE(m_filtros->Filtros().front()->Ativo());
}

TEST_F(ArquivoFiltro, CadaRecusaTemSuaMensagemENadaMuda)
{
    AbrirGrade();
    m_filtros->AdicionaFiltro(Novo("Sexo", "SEXO", "texto", Filtros::Igual, "F", Filtros::Nenhum));
    const QList<int> antes = Codigos();
    // Code 5 has a NULL in SEXO and matches neither F nor M.
    ASSERT_EQ(antes, QList<int>({1, 3, 6, 7}));

    // An empty Mensagem stands for the XML reader's own reason, of which only the fixed beginning
    // is compared.
    struct TCaso {
        const char* Nome;
        QByteArray Conteudo;
        const char* Mensagem;
    };
    // Most cases spoil one thing in an otherwise valid file. The field must be the very one of the
    // named column: EXTRA exists in the view, SEXO belongs to another column and "NOME) OR (1=1"
    // is a piece of SQL, yet all three get the same refusal. In data_na_hora.flt the type and the
    // value agree with each other, but not with the column, which holds times.
    const TCaso casos[] = {
        {"nao_xml.flt", "isto não é XML", ""},
        {"raiz.flt", "<?xml version=\"1.0\"?><Outra Modulo=\"DbgConsultaFixtura\"/>", "O arquivo não é um arquivo de filtros."},
        {"outra_grade.flt", UmFiltro({}, "DbgConsultaAlunos"),
         "O arquivo contém filtros de outra grade (\"DbgConsultaAlunos\")."},
        {"vazio.flt", "<?xml version=\"1.0\"?><Filtros Modulo=\"DbgConsultaFixtura\"></Filtros>",
         "O arquivo não contém filtros."},
        {"coluna.flt", UmFiltro({{"NomeColuna", "Turma"}}), "A coluna \"Turma\" não existe nesta grade."},
        {"campo.flt", UmFiltro({{"CampoBD", "EXTRA"}}), "O campo \"EXTRA\" não é o campo da coluna \"Nome\" desta grade."},
        {"injecao.flt", UmFiltro({{"CampoBD", "NOME) OR (1=1"}}),
         "O campo \"NOME) OR (1=1\" não é o campo da coluna \"Nome\" desta grade."},
        {"outro_campo.flt", UmFiltro({{"CampoBD", "SEXO"}}), "O campo \"SEXO\" não é o campo da coluna \"Nome\" desta grade."},
        {"tipo.flt", UmFiltro({{"TipoDados", "booleano"}}), "Tipo de dados inválido: \"booleano\"."},
        {"operador.flt", UmFiltro({{"Operador", "16"}}), "Operador relacional inválido: \"16\"."},
        {"operador_texto.flt", UmFiltro({{"Operador", "LIKE"}}), "Operador relacional inválido: \"LIKE\"."},
        {"logico.flt", UmFiltro({{"OperadorLogico", "3"}}), "Operador lógico inválido: \"3\"."},
        {"ativo.flt", UmFiltro({{"Ativo", "talvez"}}), "Valor inválido para Ativo: \"talvez\"."},
        {"data_na_hora.flt", UmFiltro({{"NomeColuna", "Hora"}, {"CampoBD", "HORA"}, {"TipoDados", "data"},
                                       {"Operador", "0"}, {"Valor", "01/02/2019"}}),
         "O filtro da coluna \"Hora\" é do tipo \"data\", mas a coluna é do tipo \"hora\"."},
        {"valor.flt", UmFiltro({{"NomeColuna", "Código"}, {"CampoBD", "CODIGO"}, {"TipoDados", "inteiro"},
                                {"Operador", "0"}, {"Valor", "1 OR 1=1"}}),
         "'1 OR 1=1' não é um número válido."},
    };
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        QString motivo;
        EXPECT_FALSE(m_filtros->AbreArquivo(Gravar(QString::fromLatin1(caso.Nome), caso.Conteudo), &motivo));
        if (*caso.Mensagem)
            EXPECT_EQ(motivo, QString::fromUtf8(caso.Mensagem));
        else
            EXPECT_TRUE(motivo.startsWith(QStringLiteral("O arquivo não é um documento XML válido"))) << motivo.toStdString();
        // Checked after every refusal, not once at the end, so a case that changes the filters is
        // named by its own trace.
        ASSERT_EQ(m_filtros->Filtros().size(), 1u);
        EXPECT_EQ(m_filtros->Filtros().front()->NomeColuna(), "Sexo");
        EXPECT_EQ(Codigos(), antes);
    }
    QString motivo;
    EXPECT_FALSE(m_filtros->AbreArquivo(BancoTeste::PastaTemporaria() + QStringLiteral("/nao_existe.flt"), &motivo));
    EXPECT_TRUE(motivo.endsWith(QStringLiteral("nao_existe.flt\" não existe."))) << motivo.toStdString();
}

// Files that would hold the window: refused before they are read, or where
// the parser meets their DTD, in any encoding; the filters stay as they were.
TEST_F(ArquivoFiltro, ArquivosHostisSaoRecusadosSemPrenderAJanela)
{
    AbrirGrade();
    m_filtros->AdicionaFiltro(Novo("Sexo", "SEXO", "texto", Filtros::Igual, "F", Filtros::Nenhum));
    const QString pasta = BancoTeste::PastaTemporaria();
    // One entity of 100 characters used 200000 times would grow to 20 million characters. The file
    // itself has only about 600 KB, under the 1024 KB limit, so the refusal has to come from the
    // DTD and not from the size.
    QByteArray entidade = "<?xml version=\"1.0\"?>\n<!DOCTYPE Filtros [<!ENTITY a \"" + QByteArray(100, 'A') +
                          "\">]>\n<Filtros Modulo=\"DbgConsultaFixtura\"><Filtro Descricao=\"";
    for (int i = 0; i < 200000; ++i)
        entidade += "&a;";
    entidade += "\"/></Filtros>\n";
    // Little-endian UTF-16 built by hand: the byte-order mark, then each ASCII character followed
    // by a zero byte. A search of the raw bytes for "<!DOCTYPE" would find nothing here.
    QByteArray utf16 = "\xFF\xFE";
    for (char c : QByteArray("<?xml version=\"1.0\" encoding=\"UTF-16\"?><!DOCTYPE Filtros [<!ENTITY a \"A\">]>"
                             "<Filtros Modulo=\"DbgConsultaFixtura\"/>"))
        utf16 += QByteArray(1, c) + QByteArray(1, '\0');
    QByteArray muitos = "<?xml version=\"1.0\"?>\n<Filtros Modulo=\"DbgConsultaFixtura\">";
    const QByteArray um = UmFiltro({});
    // Cuts the single element out of the whole document. The space in "<Filtro " keeps the search
    // from stopping at "<Filtros", and the 2 takes in the closing "/>".
    const QByteArray filtro = um.mid(um.indexOf("<Filtro "), um.indexOf("/>") + 2 - um.indexOf("<Filtro "));
    // Each element has 168 bytes, so 20000 of them make about 3.3 MB, well over the limit, though
    // every one is valid by itself.
    for (int i = 0; i < 20000; ++i)
        muitos += filtro;
    muitos += "</Filtros>\n";
    const QString fifo = pasta + QStringLiteral("/fila.flt");
    // Opening a FIFO for reading blocks until someone opens it for writing, and nobody does here;
    // the kind of file must be checked before it is opened.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    // The link has an ordinary name but leads to a device that never reaches an end, so the check
    // must follow links.
    QFile::link(QStringLiteral("/dev/zero"), pasta + QStringLiteral("/zero.flt"));
    // Each refusal is recognised by a piece of its message, which also shows at which check the
    // file was stopped. The binary case gives its length, 6, because its first byte is NUL and
    // would otherwise end it.
    const struct {
        QString Arquivo;
        const char* Trecho;
    } casos[] = {
        {Gravar("entidade.flt", entidade), "DTD"},
        {Gravar("utf16.flt", utf16), "DTD"},
        {Gravar("muitos.flt", muitos), "mais do que o limite de 1024 KB"},
        {Gravar("binario.flt", QByteArray("\x00\xff\xfe\x01<\x02", 6)), "não é um documento XML válido"},
        {Gravar("vazio.flt", QByteArray()), "não é um documento XML válido"},
        {fifo, "não é um arquivo comum"},
        {pasta + QStringLiteral("/zero.flt"), "não é um arquivo comum"},
        {QStringLiteral("/dev/zero"), "não é um arquivo comum"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Arquivo.toStdString());
        QString motivo;
        EXPECT_FALSE(m_filtros->AbreArquivo(caso.Arquivo, &motivo));
        EXPECT_TRUE(motivo.contains(QString::fromUtf8(caso.Trecho))) << motivo.toStdString();
        ASSERT_EQ(m_filtros->Filtros().size(), 1u);
        EXPECT_EQ(m_filtros->Filtros().front()->NomeColuna(), "Sexo");
    }
}

// Bytes of every value, over and over, as a binary file has them.
QByteArray Binario(int tamanho)
{
    // 37 is odd, so i * 37 + 11 goes through all 256 values before it repeats: 11, 48, 85 and so
    // on. The 1005 bytes the tests ask for therefore hold every value. The first byte is then set
    // to NUL, so tamanho must be at least 1.
    QByteArray bytes;
    for (int i = 0; i < tamanho; ++i)
        bytes += char((i * 37 + 11) % 256);
    bytes[0] = '\0';
    return bytes;
}

// The XML reader's reasons reach the user in Portuguese, with where they
// were found; the size over the limit is rounded up.
TEST_F(ArquivoFiltro, MotivosDoLeitorDeXmlEmPortugues)
{
    AbrirGrade();
    const QByteArray inicio = "<?xml version=\"1.0\"?>\n<Filtros Modulo=\"DbgConsultaFixtura\">";
    // Each group of three x becomes one opening tag, which gives 300 nested elements that are
    // never closed.
    const QByteArray fundo = inicio + QByteArray(300 * 3, 'x').replace("xxx", "<a>") + "\n";
    QByteArray grande = UmFiltro({});
    // Blanks after the root element keep the XML valid, so only the size can be refused. The file
    // ends up with 1048577 bytes, one more than 1024 KB, and is reported as 1025 KB.
    grande += QByteArray(1024 * 1024 + 1 - grande.size(), ' ');
    // The reasons that end in "coluna " leave the column number open. The byte counts cover the
    // whole file with what comes before the binary part: 2000 + 1005 = 3005 for the blanks, 2 +
    // 1005 = 1007 for the mark and 2 + 1 = 3 for the odd byte.
    const struct {
        const char* Nome;
        QByteArray Conteudo;
        const char* Motivo;
    } casos[] = {
        {"fundo.flt", fundo, "O arquivo não é um documento XML válido: o documento tem elementos aninhados em níveis "
                             "demais (linha 2, coluna "},
        {"troca.flt", inicio + "<Filtro></Outro></Filtros>\n",
         "O arquivo não é um documento XML válido: uma marca de fechamento não corresponde à marca aberta (linha 2, "
         "coluna "},
        {"vazio.flt", "", "O arquivo não é um documento XML válido: o arquivo está vazio"},
        // Bytes that are no text: not empty, and not a filter file.
        {"binario.flt", Binario(1005),
         "O arquivo não é um documento XML válido: o seu conteúdo (1005 bytes) não é texto, e ele não é um arquivo de "
         "filtros válido."},
        // Blanks past any first block, or a byte-order mark, do not make
        // what follows text.
        {"brancos.flt", QByteArray(2000, ' ') + Binario(1005),
         "O arquivo não é um documento XML válido: o seu conteúdo (3005 bytes) não é texto, e ele não é um arquivo de "
         "filtros válido."},
        {"marca16.flt", QByteArray("\xFF\xFE") + Binario(1005),
         "O arquivo não é um documento XML válido: o seu conteúdo (1007 bytes) não é texto, e ele não é um arquivo de "
         "filtros válido."},
        // UTF-16 is whole units: a byte left over after the mark is no
        // text, not an empty file.
        {"marca16impar.flt", QByteArray("\xFF\xFE" "x", 3),
         "O arquivo não é um documento XML válido: o seu conteúdo (3 bytes) não é texto, e ele não é um arquivo de "
         "filtros válido."},
        {"entidade.flt", inicio + "<Filtro Descricao=\"&nada;\"/></Filtros>\n",
         "O arquivo não é um documento XML válido: o arquivo usa uma entidade (&...;) desconhecida ou incompleta"},
        {"grande.flt", grande, "\" tem 1025 KB, mais do que o limite de 1024 KB de um arquivo de filtros"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        QString motivo;
        EXPECT_FALSE(m_filtros->AbreArquivo(Gravar(QString::fromLatin1(caso.Nome), caso.Conteudo), &motivo));
        // A search inside the message, since the one about size has the file's path before the
        // expected part.
        EXPECT_TRUE(motivo.contains(QString::fromUtf8(caso.Motivo))) << motivo.toStdString();
    }
}

TEST_F(ArquivoFiltro, ColunaQueAVisaoNaoTemERecusada)
{
    // The same grid name over a view that does not deliver SEXO.
    ASSERT_NE(m_dados->CriaOrigemDados(0, Fixtura::kEvento, QString(), QString(),
                                       QStringLiteral("SELECT CODIGO, NOME FROM VISFIXTURACONSULTA")),
              nullptr);
    m_grade->SetDados(m_dados->OrigemDados(0)->ClientDataSet());
    MorUtils::MontarColunasGrid(TListaColunasFixtura(), m_grade.get());
    // The fixture lists eight columns, but only CODIGO and NOME are in this data set.
    ASSERT_EQ(m_grade->QuantidadeColunas(), 2);
    QString motivo;
    EXPECT_FALSE(m_filtros->AbreArquivo(
        Gravar("sexo.flt", UmFiltro({{"NomeColuna", "Sexo"}, {"CampoBD", "SEXO"}, {"Valor", "F"}})), &motivo));
    // The same message as for a caption nobody defined: what counts is the columns the grid has
    // now, not the list they were built from.
    EXPECT_EQ(motivo, "A coluna \"Sexo\" não existe nesta grade.");
    // The refusal is about that column only; a filter on Nome still opens here and leaves the two
    // CARLA rows, codes 3 and 6.
    EXPECT_TRUE(m_filtros->AbreArquivo(Gravar("nome.flt", UmFiltro({}))));
    EXPECT_EQ(m_grade->Dados()->rowCount(), 2);
}

/*
 * Builds census files line by line, writes them to disk and runs them through the import logic
 * against a prepared database, with queries for what was stored. A school's lines come from the
 * exporter's own output, split back into columns a test can edit by name. A file keeps its lines
 * in one vector and their order in another, whose entries hold a line's index or raw text. The
 * fixture reads first, marking the chosen schools, then imports; parameters, data set and schools
 * stay in its members between the two steps.
 */
#include "SuporteImportacao.h"

#include "AjudaTestes.h"
#include "BancoTeste.h"
#include "ClsDataSet.h"
#include "ClsEscola.h"
#include "ClsEscolaCenso.h"
#include "ClsRegistroLogicas.h"
#include "IntProgresso.h"
#include "UntCaminhos.h"
#include "UntImportacaoCenso.h"
#include "UntLGConfiguracoes.h"
#include "UntLGImportacaoCenso.h"
#include "ClsListaCriticas.h"
#include "ClsParser.h"
#include "SuporteCenso.h"
#include "UntItensCenso.h"
#include "UntRegistro00.h"
#include "UntRegistro10.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace ArquivoImportacao {

namespace {
// Asks the layout for a code's columns once and keeps them for the whole run. The reference points
// into the hash, where a later insertion may move it, so TLinha copies the list at once.
const QStringList& Colunas(const QString& codigo)
{
    static QHash<QString, QStringList> colunas;
    auto it = colunas.find(codigo);
    if (it == colunas.end())
        it = colunas.insert(codigo, Censo00::ColunasLayout(codigo));
    return *it;
}
}  // namespace

TLinha::TLinha(const QString& codigo) : m_codigo(codigo), m_colunas(Colunas(codigo))
{
    for (int i = 0; i < m_colunas.size(); ++i)
        m_valores << QString();
    // A code for which the layout gives no columns leaves the line with no values, so there is no
    // first column to hold the code.
    if (!m_valores.isEmpty())
        m_valores[0] = codigo;
}

TLinha::TLinha(const QString& codigo, const QStringList& valores)
    : m_codigo(codigo), m_colunas(Colunas(codigo)), m_valores(valores)
{
    // A short line is padded so that every layout column can be set; values beyond the layout's
    // columns are kept, and Texto writes them back.
    while (m_valores.size() < m_colunas.size())
        m_valores << QString();
}

int TLinha::Indice(const QString& campo) const
{
    const int i = static_cast<int>(m_colunas.indexOf(campo));
    // This failure does not stop the test, so both callers check for -1 before they index.
    EXPECT_GE(i, 0) << "no column " << campo.toStdString() << " in record " << m_codigo.toStdString();
    return i;
}

TLinha& TLinha::Definir(const QString& campo, const QString& valor)
{
    if (const int i = Indice(campo); i >= 0)
        m_valores[i] = valor;
    return *this;
}

TLinha& TLinha::Definir(const QStringList& pares)
{
    // Splits at the first '=' only: "A=B=C" sets column A to "B=C", and "A=" blanks it.
    for (const QString& par : pares)
        Definir(par.section(QLatin1Char('='), 0, 0), par.section(QLatin1Char('='), 1));
    return *this;
}

QString TLinha::Valor(const QString& campo) const
{
    const int i = Indice(campo);
    return i >= 0 ? m_valores.value(i) : QString();
}

QString TLinha::Texto() const
{
    return m_valores.join(QLatin1Char('|'));
}

void TArquivo::AdicionarEscola(TEscola& escola, int anoLetivo)
{
    TListaCriticas criticas;
    TItemCursoCenso curso;
    curso.AnoLetivo = anoLetivo;
    curso.Inicio = QDate(anoLetivo, 2, 4);
    curso.Termino = QDate(anoLetivo, 12, 13);
    curso.QuantidadeAlunos = 1;
    curso.CodigoCurso = 1;
    QTemporaryDir pasta;
    const QString caminho = pasta.filePath(QStringLiteral("ESCOLA.txt"));
    // The data set names the file the package writes.
    Censo::TDataSet dados(Censo::TipoDataSet::DtSaida, caminho);
    dados.AddRegistro((new TRegistro00)->Preencher(escola, &curso, anoLetivo, QStringLiteral("19"), criticas));
    if (escola.Situacao() == EnSituacaoEscola::EmAtividade)
        dados.AddRegistro((new TRegistro10)->Preencher(escola, criticas));
    dados.AddRegistro((new TRegistro99)->Preencher());
    {
        // The braces destroy the parser before the file it wrote is opened for reading.
        TParser escritor(TParser::NomeArquivoPacote(QStringLiteral("Trivelum")));
        escritor.ParseTo(&dados, &criticas, Censo00::CaminhoLayout());
    }
    EXPECT_EQ(Censo00::Criticas(criticas), QStringList()) << "the exporter takes the school";
    QFile arquivo(caminho);
    // A failed assertion leaves only this function: the caller goes on without the school's lines.
    ASSERT_TRUE(arquivo.open(QIODevice::ReadOnly)) << Censo00::Criticas(criticas).join('\n').toStdString();
    for (const QByteArray& linha : arquivo.readAll().split('\n')) {
        const QString texto = QString::fromLatin1(linha).trimmed();
        // The exporter's closing line is dropped because Gravar writes its own at the end, so more
        // records or another school can follow.
        if (texto.isEmpty() || texto.startsWith(QStringLiteral("99|")))
            continue;
        const QStringList valores = texto.split(QLatin1Char('|'));
        m_linhas.emplace_back(valores.value(0), valores);
        m_ordem.push_back({m_linhas.size() - 1, {}});
    }
}

// The reference holds only until the next line is added, since the vector may then move its lines;
// m_ordem keeps indexes for the same reason.
TLinha& TArquivo::Adicionar(const QString& codigo)
{
    m_linhas.emplace_back(codigo);
    m_ordem.push_back({m_linhas.size() - 1, {}});
    return m_linhas.back();
}

// The position counts the file's entries, raw text included, and must lie between 0 and their
// number. The line itself goes to the end of m_linhas, so Linha, which counts in order of adding,
// finds it after earlier lines of its code.
TLinha& TArquivo::Inserir(int posicao, const QString& codigo)
{
    m_linhas.emplace_back(codigo);
    m_ordem.insert(m_ordem.begin() + posicao, TEntrada{m_linhas.size() - 1, {}});
    return m_linhas.back();
}

// The source folder must end with a slash, as the file names are joined straight to it.
void CopiarLayouts(const QString& origem, const QString& pasta)
{
    QDir().mkpath(pasta + QStringLiteral("/censo"));
    for (const char* nome : {"LayoutCensoEscolar_2019.xml", "LayoutCenso.xsd"}) {
        const QString destino = pasta + QStringLiteral("/censo/") + QLatin1String(nome);
        // QFile::copy refuses to overwrite, so a copy left by an earlier call goes first.
        QFile::remove(destino);
        EXPECT_TRUE(QFile::copy(origem + QLatin1String(nome), destino)) << nome;
    }
}

// The text must not be empty: an empty one marks an entry that stands for a line of m_linhas. With
// text present, the index 0 is not read.
void TArquivo::AdicionarTexto(const QByteArray& texto)
{
    m_ordem.push_back({0, texto});
}

// Counts in file order and passes over entries already replaced: with two "20" lines, replacing n
// = 0 twice replaces both. The old line stays in m_linhas, but later edits to it are not written.
void TArquivo::SubstituirPorTexto(const QString& codigo, int n, const QByteArray& texto)
{
    for (TEntrada& entrada : m_ordem)
        if (entrada.Texto.isEmpty() && m_linhas[entrada.Indice].Codigo() == codigo && n-- == 0) {
            entrada.Texto = texto;
            return;
        }
    ADD_FAILURE() << "no line " << codigo.toStdString();
}

TLinha& TArquivo::Linha(const QString& codigo, int n)
{
    for (TLinha& linha : m_linhas)
        if (linha.Codigo() == codigo && n-- == 0)
            return linha;
    ADD_FAILURE() << "no line " << codigo.toStdString();
    // The caller still needs a line to edit after the failure; this one belongs to no file.
    static TLinha ausente(codigo);
    return ausente;
}

void TArquivo::Gravar(const QString& caminho) const
{
    QFile arquivo(caminho);
    ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate));
    for (const TEntrada& entrada : m_ordem)
        arquivo.write((entrada.Texto.isEmpty() ? m_linhas[entrada.Indice].Texto().toLatin1() : entrada.Texto)
                      + "\r\n");
    arquivo.write("99|\r\n");
}

std::unique_ptr<TEscola> EscolaExportavel(int codigoInep, const QString& nome)
{
    auto escola = Censo00::EscolaInfraestrutura();
    escola->SetCodigoEscolaInep(codigoInep);
    escola->SetNome(nome);
    return escola;
}

}  // namespace ArquivoImportacao

void TesteImportacao::SetUp()
{
    TesteAdministrador::SetUp();
    PrepararBanco();
}

void TesteImportacao::PrepararBanco()
{
    TLGConfiguracoes& config = TLGConfiguracoes::Criar();
    config.SetConectado(true);
    config.SetAnoBaseCensoInicial(2019);
    config.SetAnoBaseCensoFinal(2019);
    config.SetDataReferenciaCensoFinal(QDate(2019, 5, 29));
    // Without MATCHING, Firebird matches on the primary key, so preparing a database that already
    // has these rows updates them.
    Executar("UPDATE OR INSERT INTO TABUF (CODIGOUF, SIGLA, NOME) VALUES (35, 'SP', 'SÃO PAULO')");
    Executar("UPDATE OR INSERT INTO TABMUNICIPIO (CODIGOMUNICIPIO, CODIGOUF, NOME, CEPINICIAL, CEPFINAL) "
             "VALUES (3509502, 35, 'CAMPINAS', '13000000', '13139999')");
    Progresso::Definir(&m_progresso);
}

void TesteImportacao::TearDown()
{
    // The progress window is a member of the fixture, so it is unset before the fixture dies.
    Progresso::Definir(nullptr);
    m_escolas.clear();
    m_dataSet.reset();
    m_importacao.reset();
    TLGImportacaoCenso::Liberar();
    RegistroLogicas::Limpar();
    TLGConfiguracoes::Liberar();
    TesteAdministrador::TearDown();
}

QString TesteImportacao::Gravar(const ArquivoImportacao::TArquivo& arquivo, const QString& nome)
{
    const QString caminho = m_pasta.filePath(nome);
    arquivo.Gravar(caminho);
    return caminho;
}

bool TesteImportacao::Importar(const QString& arquivo, const QList<int>& escolas)
{
    Ler(arquivo, escolas);
    return ImportarLido();
}

// Census codes absent from the file are passed over without a failure, so a list matching nothing
// leaves no school to import.
void TesteImportacao::Ler(const QString& arquivo, const QList<int>& escolas)
{
    m_importacao = std::make_unique<TImportacaoCenso>();
    m_importacao->SetAnoLetivo(TImportacaoCenso::AnoLetivoImportacao());
    m_importacao->SetCaminhoArquivoLayout(CaminhoLayoutCensoImportacao());
    m_importacao->SetCaminhoArquivoCenso(arquivo);
    m_dataSet = TLGImportacaoCenso::Criar()->LerArquivo(*m_importacao);
    m_escolas = m_dataSet->GetListaEscolas();
    for (const auto& escola : m_escolas)
        if (escolas.isEmpty() || escolas.contains(escola->CodigoInep())) {
            escola->SetMarcada(true);
            // The parameters receive bare pointers; m_escolas keeps its hold on the schools until
            // the import has run.
            m_importacao->Escolas().append(escola.get());
        }
}

// Needs Ler first, as both pointers are null until then.
bool TesteImportacao::ImportarLido()
{
    return TLGImportacaoCenso::Criar()->Importar(*m_importacao, *m_dataSet);
}

QStringList TesteImportacao::Criticas(const QString& escolaInep) const
{
    QStringList textos;
    const TListaCriticas* criticas = m_importacao->Criticas();
    for (int i = 0; i < criticas->GetCount(); ++i) {
        const TCritica* c = criticas->GetItens(i);
        if (c->Tipo() == EnTipoCritica::Erro && (escolaInep.isEmpty() || c->CodigoEscolaInep() == escolaInep))
            textos << c->Campo() + QLatin1Char('|') + c->Descricao();
    }
    return textos;
}

QString TesteImportacao::ColunaEscola(int codigoInep, const QString& coluna) const
{
    // A column name cannot be a bound parameter, so it is put into the text; the census code is
    // bound.
    return Valor(QStringLiteral("SELECT %1 FROM TABESCOLA WHERE CODIGOESCOLAINEP = :INEP").arg(coluna),
                 {{QStringLiteral("INEP"), QString::number(codigoInep)}})
        .toString();
}

QStringList TesteImportacao::Itens(int codigoInep, const QString& tabela, const QString& coluna) const
{
    // Link tables hold the internal school code, so the join reaches it from the census code. Rows
    // come sorted by the item's value, not in the order they were stored.
    return ListaValores(QStringLiteral("SELECT L.%1 FROM %2 L JOIN TABESCOLA E ON E.CODIGOESCOLA = L.CODIGOESCOLA "
                                       "WHERE E.CODIGOESCOLAINEP = :INEP ORDER BY L.%1")
                            .arg(coluna, tabela),
                        {{QStringLiteral("INEP"), QString::number(codigoInep)}});
}

// The census import of a file of 200 schools in activity (records 00 and 10,
// each school with 15 census items), all of them new: the rows the import
// writes per second (schools and their item links), next to a plain loop of
// parameterized INSERTs of the same rows on the same database, in one
// transaction (every column of the school row, each link in its own table).
// Its goal: the import at 80 % or more of that loop, the same rows written
// plainly. For scale, a narrower loop of as many rows (a school row of eight
// columns and its links in one table): it writes two tables and five indexes
// where the import must write twelve and some thirty, so even the plain loop
// of the import's rows runs well under it. A first import warms the program
// and the engine; then each round runs the three on rows of their own, every
// school code drawn from the school table's sequence, and the medians of the
// rounds are compared, with the pages each wrote (the database forces its
// writes to disk). Last, the first file imported again, every school found.
// velkor_bench_importacao_censo [schools] [rounds]
#include "ClsBancoDados.h"
#include "ClsComandoSQL.h"
#include "ClsDataSet.h"
#include "ClsEscolaCenso.h"
#include "ClsEsquema.h"
#include "ClsTransacaoLogica.h"
#include "IntProgresso.h"
#include "UntCaminhos.h"
#include "UntDatabaseAccess.h"
#include "UntImportacaoCenso.h"
#include "UntLGConfiguracoes.h"
#include "UntLGImportacaoCenso.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <algorithm>
#include <array>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// The column names of each record code of the layout, in order.
QHash<QString, QStringList> Colunas(const QString& layout)
{
    QHash<QString, QStringList> colunas;
    QFile arquivo(layout);
    arquivo.open(QIODevice::ReadOnly);
    QXmlStreamReader xml(&arquivo);
    QString codigo;
    while (!xml.atEnd()) {
        if (!xml.readNextStartElement())
            continue;
        if (xml.name() == QLatin1String("Registro"))
            codigo = xml.attributes().value("codigo").toString();
        else if (xml.name() == QLatin1String("Campo"))
            colunas[codigo] << xml.attributes().value("nome").toString();
    }
    return colunas;
}

QByteArray Linha(const QStringList& colunas, const QHash<QString, QString>& valores)
{
    QStringList texto;
    for (const QString& coluna : colunas)
        texto << valores.value(coluna);
    return texto.join('|').toLatin1() + "\r\n";
}

// A municipal school in activity of CAMPINAS/SP with one answer in every
// sub-table that needs one.
QByteArray Escola(const QHash<QString, QStringList>& colunas, int n)
{
    const QString inep = QString::number(35100000 + n);
    QHash<QString, QString> r00{{"TIPO REGISTRO", "00"}, {"CODIGO ESCOLA INEP", inep}, {"SITUACAO", "1"},
                                {"INICIO ANO LETIVO", "04/02/2019"}, {"TERMINO ANO LETIVO", "13/12/2019"},
                                {"NOME", QStringLiteral("ESCOLA MUNICIPAL NUMERO %1").arg(n)}, {"CEP", "13083970"},
                                {"MUNICIPIO", "3509502"}, {"DISTRITO", "350950205"}, {"ENDERECO", "RUA A"},
                                {"DDD", "19"}, {"TELEFONE", "32345678"}, {"LOCALIZACAO", "1"},
                                {"LOCALIZACAO DIFERENCIADA", "7"}, {"DEPENDENCIA ADMINISTRATIVA", "3"},
                                {"ORGAO SECRETARIA EDUCACAO", "1"}, {"CREDENCIAL PUBLICA", "0"},
                                {"AUTORIZACAO MUNICIPAL", "1"}, {"UNIDADE OFERTANTE ES", "0"}};
    QHash<QString, QString> r10{{"TIPO REGISTRO", "10"}, {"CODIGO ESCOLA INEP", inep}, {"LOCAL PREDIO", "1"},
                                {"OCUPACAO PREDIO", "1"}, {"PREDIO COMPARTILHADO", "0"},
                                {"FORNECE AGUA POTAVEL", "1"}, {"AGUA REDE", "1"}, {"ENERGIA REDE", "1"},
                                {"ESGOTO REDE", "1"}, {"LIXO COLETA", "1"}, {"LIXO SEPARACAO", "1"},
                                {"DEPENDENCIAS BANHEIRO", "1"}, {"ACESSIBILIDADE NENHUM", "1"},
                                {"SALAS DENTRO PREDIO", "5"}, {"EQUIPAMENTOS DVD", "2"},
                                {"INTERNET NAO POSSUI", "1"}, {"ALIMENTACAO", "1"}, {"ENSINO SERIES ANUAIS", "1"},
                                {"MATERIAIS MULTIMIDIA", "1"}, {"ESCOLA INDIGENA", "0"},
                                {"EXAME INGRESSO ALUNOS", "0"}, {"COLEGIADOS ASSOCIACAO PAIS", "1"},
                                {"PROJETO POLITICO PEDAGOGICO", "1"}};
    for (const QString& coluna : colunas.value("10"))
        if (!r10.contains(coluna) && coluna != "SALAS FORA PREDIO" && !coluna.startsWith("FUNCIONARIOS")
            && !coluna.startsWith("CODIGO") && !coluna.startsWith("SALAS") && !coluna.startsWith("COMPUTADORES")
            && coluna != "BANDA LARGA")
            r10.insert(coluna, "0");
    return Linha(colunas.value("00"), r00) + Linha(colunas.value("10"), r10);
}

class TProgressoMudo : public IProgresso {
public:
    void Iniciar(int, const QString&, const QString&) override {}
    void Incrementar(int) override {}
    void Finalizar() override {}
};

// The school's table first, then the link tables the import writes.
const char* const kTabelas[] = {"TABESCOLA", "TABESCOLASORGAOSPUBLICOS", "TABESCOLASCONSELHOS", "TABESCOLALOCAL",
                                "TABESCOLAABASTECIMENTO", "TABESCOLADEPENDENCIAFISICA", "TABESCOLASACESSIBILIDADES",
                                "TABESCOLAEQUIPAMENTO", "TABESCOLASACESSOSINTERNET", "TABESCOLASFORMASENSINO",
                                "TABESCOLASMATERIAISCULTURAIS", "TABESCOLASORGAOSCOLEGIADOS"};

int ContarLinhas(TBancoDados* bd)
{
    int total = 0;
    for (const char* tabela : kTabelas) {
        TComandoSQL c(bd);
        c.SetSQL(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(tabela)));
        c.Executar();
        total += c.Valor(0).toInt();
    }
    return total;
}

// Every row the import wrote, by table: its columns and its values.
struct TTabela {
    QString Nome;
    QStringList Colunas;
    QList<QVector<QVariant>> Linhas;
};

QList<TTabela> LinhasGravadas(TBancoDados* bd)
{
    QList<TTabela> tabelas;
    for (const char* nome : kTabelas) {
        TTabela tabela{QLatin1String(nome), {}, {}};
        TComandoSQL c(bd);
        c.SetSQL(QStringLiteral("SELECT * FROM %1 ORDER BY CODIGOESCOLA").arg(tabela.Nome));
        for (c.Executar(); !c.Eof(); c.Proximo())
            tabela.Linhas << c.Linha();
        tabela.Colunas = c.NomesCampos();
        tabelas << tabela;
    }
    return tabelas;
}

// The sequence behind the school table's codes.
QString SequenciaEscolas(TBancoDados* bd)
{
    TComandoSQL sequencia(bd);
    sequencia.SetSQL("SELECT TRIM(RDB$GENERATOR_NAME) FROM RDB$RELATION_FIELDS "
                     "WHERE RDB$RELATION_NAME = 'TABESCOLA' AND RDB$FIELD_NAME = 'CODIGOESCOLA'");
    sequencia.Executar();
    const QString nome = sequencia.Valor(0).toString();
    sequencia.Fechar();
    return nome;
}

// The next `quantidade` codes of that sequence, the first returned: every
// phase then adds its schools after all the others', as the program's own
// inserts do. Codes chosen by hand above the sequence would put the next
// import's schools in the middle of every school-code index, where a page
// split leaves two half-full pages to write.
int ReservarCodigos(TBancoDados* bd, const QString& sequencia, int quantidade)
{
    TComandoSQL reserva(bd);
    reserva.SetSQL(QStringLiteral("SELECT GEN_ID(\"%1\", %2) FROM RDB$DATABASE").arg(sequencia).arg(quantidade));
    reserva.Executar();
    const int ultimo = reserva.Valor(0).toInt();
    reserva.Fechar();
    return ultimo - quantidade + 1;
}

// The rows with the name and INEP code the file's schools numbered from
// `numero` carry: new schools' values, as an import round's are, so the
// name and INEP indexes take new keys and not copies of stored ones.
QList<TTabela> ComoEscolasNovas(QList<TTabela> tabelas, int numero)
{
    TTabela& escolas = tabelas.first();
    const qsizetype nome = escolas.Colunas.indexOf("NOME");
    const qsizetype inep = escolas.Colunas.indexOf("CODIGOESCOLAINEP");
    for (QVector<QVariant>& linha : escolas.Linhas) {
        linha[nome] = QStringLiteral("ESCOLA MUNICIPAL NUMERO %1").arg(numero);
        linha[inep] = QString::number(35100000 + numero++);
    }
    return tabelas;
}

// The goal's loop: the same rows again by one parameterized INSERT a row,
// each school's row and then its links, under new school codes from
// `primeiro` on, in one transaction.
// Not inlined, like InserirLinhasSimples: a profiler (callgrind's
// --toggle-collect) then counts each loop apart from the import.
[[gnu::noinline]] double InserirAsMesmasLinhas(TBancoDados* bd, const QList<TTabela>& tabelas, int primeiro)
{
    std::vector<std::unique_ptr<TComandoSQL>> insercoes;
    for (const TTabela& tabela : tabelas) {
        QStringList marcadores;
        for (const QString& coluna : tabela.Colunas)
            marcadores << QLatin1Char(':') + coluna;
        insercoes.push_back(std::make_unique<TComandoSQL>(bd));
        insercoes.back()->SetSQL(QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                     .arg(tabela.Nome, tabela.Colunas.join(", "), marcadores.join(", ")));
    }
    QElapsedTimer relogio;
    relogio.start();
    TTransacaoLogica transacao(QStringLiteral("InsercaoDasMesmasLinhas"));
    std::vector<qsizetype> proxima(size_t(tabelas.size()), 0);
    int novo = primeiro;
    for (const QVector<QVariant>& escola : tabelas.first().Linhas) {
        const int codigo = escola.at(int(tabelas.first().Colunas.indexOf("CODIGOESCOLA"))).toInt();
        for (qsizetype t = 0; t < tabelas.size(); ++t) {
            const TTabela& tabela = tabelas[t];
            const qsizetype coluna = tabela.Colunas.indexOf("CODIGOESCOLA");
            TComandoSQL& insercao = *insercoes[size_t(t)];
            for (qsizetype& l = proxima[size_t(t)]; l < tabela.Linhas.size(); ++l) {
                const QVector<QVariant>& linha = tabela.Linhas[l];
                if (linha.at(coluna).toInt() != codigo)
                    break;
                for (qsizetype c = 0; c < tabela.Colunas.size(); ++c)
                    insercao.SetParametro(tabela.Colunas[c], c == coluna ? QVariant(novo) : linha[c]);
                insercao.Executar();
            }
        }
        ++novo;
    }
    transacao.Confirmar();
    return relogio.nsecsElapsed() / 1e9;
}

// The narrow plain loop, for scale: a school row of eight columns and its
// links in one table, one parameterized INSERT a row, in one transaction;
// school codes from `base` + 1 on, each school's name and INEP code new
// and none an import's (the import would take it for that school).
[[gnu::noinline]] double InserirLinhasSimples(TBancoDados* bd, int escolas, int porEscola, int base)
{
    QElapsedTimer relogio;
    relogio.start();
    TTransacaoLogica transacao(QStringLiteral("InsercaoSimples"));
    TComandoSQL escola(bd);
    escola.SetSQL("INSERT INTO TABESCOLA (CODIGOESCOLA, CODIGOESCOLAINEP, NOME, ENDERECO, CEP, CODIGOUF, "
                  "CODIGOMUNICIPIO, SITUACAO) VALUES (:C, :I, :N, 'RUA A', '13083-970', 35, 3509502, 1)");
    TComandoSQL item(bd);
    item.SetSQL("INSERT INTO TABESCOLAABASTECIMENTO (CODIGOESCOLA, CODIGOABASTECIMENTO) VALUES (:C, :A)");
    for (int n = 1; n <= escolas; ++n) {
        const int codigo = base + n;
        escola.SetParametros({{"C", codigo}, {"I", QString::number(35500000 + codigo)},
                              {"N", QStringLiteral("ESCOLA ESTADUAL NUMERO %1").arg(codigo)}});
        escola.Executar();
        for (int a = 1; a <= porEscola; ++a) {
            item.SetParametros({{"C", codigo}, {"A", a}});
            item.Executar();
        }
    }
    transacao.Confirmar();
    return relogio.nsecsElapsed() / 1e9;
}

double Mediana(std::vector<double> valores)
{
    std::sort(valores.begin(), valores.end());
    const size_t meio = valores.size() / 2;
    return valores.size() % 2 ? valores[meio] : (valores[meio - 1] + valores[meio]) / 2;
}

std::string Lista(const std::vector<double>& valores)
{
    std::string texto;
    for (const double v : valores) {
        if (!texto.empty())
            texto += ' ';
        texto += std::to_string(static_cast<long long>(v));
    }
    return texto;
}

// The attachment's record counters (MON$): inserts, updates, deletes,
// indexed reads, sequential reads, back-outs.
QList<qint64> Registros(TBancoDados* bd)
{
    TComandoSQL c(bd);
    c.SetSQL("SELECT R.MON$RECORD_INSERTS, R.MON$RECORD_UPDATES, R.MON$RECORD_DELETES, R.MON$RECORD_IDX_READS, "
             "R.MON$RECORD_SEQ_READS, R.MON$RECORD_BACKOUTS FROM MON$ATTACHMENTS A "
             "JOIN MON$RECORD_STATS R ON R.MON$STAT_ID = A.MON$STAT_ID "
             "WHERE A.MON$ATTACHMENT_ID = CURRENT_CONNECTION");
    c.Executar();
    QList<qint64> valores;
    for (int i = 0; i < c.QuantidadeCampos(); ++i)
        valores << c.Valor(i).toLongLong();
    c.Fechar();
    return valores;
}

// Pages the database has written (MON$IO_STATS), read in a transaction of
// its own: one transaction sees one snapshot of the monitoring tables. Its
// writes are forced to disk, so each page written waits for the disk.
double PaginasGravadas(TBancoDados* bd)
{
    TTransacaoLogica leitura(QStringLiteral("PaginasGravadas"));
    TComandoSQL c(bd);
    c.SetSQL("SELECT I.MON$PAGE_WRITES FROM MON$DATABASE D JOIN MON$IO_STATS I ON I.MON$STAT_ID = D.MON$STAT_ID");
    c.Executar();
    const double paginas = c.Valor(0).toDouble();
    c.Fechar();
    return paginas;
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int escolas = argc > 1 ? QByteArray(argv[1]).toInt() : 200;
    const int rodadas = std::max(1, argc > 2 ? QByteArray(argv[2]).toInt() : 12);
    QTemporaryDir pasta;
    const QString banco = pasta.path() + "/importacao.fdb";
    Esquema::CriarBanco(banco, CaminhoEsquema());
    TDatabaseAccess::Create()->Conectar(banco, "SYSDBA", "WIN1252", "");
    TBancoDados* bd = TDatabaseAccess::Instancia()->Database();
    bd->ExecutarImediato("UPDATE OR INSERT INTO TABUF (CODIGOUF, SIGLA, NOME) VALUES (35, 'SP', 'SAO PAULO')");
    bd->ExecutarImediato("UPDATE OR INSERT INTO TABMUNICIPIO (CODIGOMUNICIPIO, CODIGOUF, NOME, DDD, CEPINICIAL, "
                         "CEPFINAL) VALUES (3509502, 35, 'CAMPINAS', '19', '13000000', '13139999')");
    TLGConfiguracoes::Criar().SetConectado(true);
    TProgressoMudo progresso;
    Progresso::Definir(&progresso);

    const QHash<QString, QStringList> colunas = Colunas(CaminhoLayoutCensoImportacao());
    // A file of the schools numbered from `primeira`, read and all of them
    // chosen: the import that runs on it, the reading aside.
    struct TLeitura {
        TImportacaoCenso Importacao;
        std::unique_ptr<Censo::TDataSet> Dados;
        Censo::TListaEscolasCenso Lista;
    };
    TLGImportacaoCenso* logica = TLGImportacaoCenso::Criar();
    const auto ler = [&](int primeira) {
        const QString arquivo = pasta.path() + QStringLiteral("/CENSO%1.txt").arg(primeira);
        {
            QFile censo(arquivo);
            censo.open(QIODevice::WriteOnly);
            for (int n = primeira; n < primeira + escolas; ++n)
                censo.write(Escola(colunas, n));
            censo.write("99|\r\n");
        }
        auto leitura = std::make_unique<TLeitura>();
        leitura->Importacao.SetAnoLetivo(TImportacaoCenso::AnoLetivoImportacao());
        leitura->Importacao.SetCaminhoArquivoLayout(CaminhoLayoutCensoImportacao());
        leitura->Importacao.SetCaminhoArquivoCenso(arquivo);
        leitura->Dados = logica->LerArquivo(leitura->Importacao);
        leitura->Lista = leitura->Dados->GetListaEscolas();
        for (const auto& e : leitura->Lista) {
            e->SetMarcada(true);
            leitura->Importacao.Escolas().append(e.get());
        }
        return leitura;
    };
    auto primeira = ler(1);
    TImportacaoCenso& importacao = primeira->Importacao;
    auto& dados = primeira->Dados;
    QElapsedTimer relogio;
    const qint64 comandosAntes = bd->QuantidadeExecucoes();
    const qint64 compiladosAntes = bd->QuantidadePreparacoes();
    const QList<qint64> registrosAntes = Registros(bd);
    relogio.start();
    logica->Importar(importacao, *dados);
    const double segundosImportacao = relogio.nsecsElapsed() / 1e9;
    const qint64 comandosImportacao = bd->QuantidadeExecucoes() - comandosAntes;
    const qint64 compiladosImportacao = bd->QuantidadePreparacoes() - compiladosAntes;
    QList<qint64> registros = Registros(bd);
    for (int i = 0; i < registros.size(); ++i)
        registros[i] -= registrosAntes.value(i);
    const int linhas = ContarLinhas(bd);
    const QList<TTabela> gravadas = LinhasGravadas(bd);
    const int porEscola = linhas / escolas - 1;

    // Then rounds of the three, each on rows of its own: the import of as
    // many other schools (the program's logic and the engine's metadata
    // ready, as they are for the plain loops), the narrow plain loop, and
    // the import's own rows by the same kind of loop, the goal's. Medians
    // count: one run of 0.1 s is at the mercy of the machine's other work.
    // Each phase counts the pages written while it ran. The rounds run the
    // three in each of their six orders in turn: an index page splits after
    // so many rows, and in a fixed order (or two alternating) the split can
    // fall on the same phase round after round.
    const QString sequencia = SequenciaEscolas(bd);
    std::vector<double> importacoes, simples, mesmas, paginas[3];
    const auto comPaginas = [&](std::vector<double>& lista, const std::function<void()>& fase) {
        const double antes = PaginasGravadas(bd);
        fase();
        lista.push_back(PaginasGravadas(bd) - antes);
    };
    std::array<int, 3> ordem{0, 1, 2};
    for (int rodada = 1; rodada <= rodadas; ++rodada) {
        const std::function<void()> fases[] = {
            [&] {
                auto leitura = ler(rodada * escolas + 1);
                const int antes = ContarLinhas(bd);
                double segundos = 0;
                comPaginas(paginas[0], [&] {
                    relogio.restart();
                    logica->Importar(leitura->Importacao, *leitura->Dados);
                    segundos = relogio.nsecsElapsed() / 1e9;
                });
                importacoes.push_back((ContarLinhas(bd) - antes) / segundos);
            },
            [&] {
                const int base = ReservarCodigos(bd, sequencia, escolas) - 1;
                comPaginas(paginas[1],
                           [&] { simples.push_back(linhas / InserirLinhasSimples(bd, escolas, porEscola, base)); });
            },
            [&] {
                const int primeiro = ReservarCodigos(bd, sequencia, escolas);
                const QList<TTabela> novas = ComoEscolasNovas(gravadas, (rodadas + rodada) * escolas + 1);
                comPaginas(paginas[2],
                           [&] { mesmas.push_back(linhas / InserirAsMesmasLinhas(bd, novas, primeiro)); });
            },
        };
        for (const int fase : ordem)
            fases[fase]();
        std::next_permutation(ordem.begin(), ordem.end());
    }

    // The first file once more: every school found and read, and only its
    // empty fields filled (the yearly re-import of a network's schools).
    auto reimportacao = ler(1);
    const qint64 comandosAntesReimportacao = bd->QuantidadeExecucoes();
    const qint64 compiladosAntesReimportacao = bd->QuantidadePreparacoes();
    relogio.restart();
    logica->Importar(reimportacao->Importacao, *reimportacao->Dados);
    const double segundosReimportacao = relogio.nsecsElapsed() / 1e9;
    const double comandosReimportacao = double(bd->QuantidadeExecucoes() - comandosAntesReimportacao) / escolas;
    const double compiladosReimportacao = double(bd->QuantidadePreparacoes() - compiladosAntesReimportacao) / escolas;

    const double taxaImportacao = linhas / segundosImportacao;
    const double taxaImportacoes = Mediana(importacoes);
    const double taxaSimples = Mediana(simples);
    const double taxaMesmasLinhas = Mediana(mesmas);
    std::printf("schools: %d, rows written: %d (%d per school), rounds: %d\n", escolas, linhas, linhas / escolas,
                rodadas);
    std::printf("import (median):                          %9.0f rows/s  [%s]\n", taxaImportacoes,
                Lista(importacoes).c_str());
    std::printf("plain INSERTs of the same rows (median):  %9.0f rows/s  [%s]\n", taxaMesmasLinhas,
                Lista(mesmas).c_str());
    std::printf("import / plain INSERTs of the same rows: %.1f %% (goal >= 80 %%)\n",
                100.0 * taxaImportacoes / taxaMesmasLinhas);
    std::printf("narrow plain INSERTs, for scale (median): %9.0f rows/s  [%s] (import / these: %.1f %%, the same "
                "rows plainly / these: %.1f %%)\n",
                taxaSimples, Lista(simples).c_str(), 100.0 * taxaImportacoes / taxaSimples,
                100.0 * taxaMesmasLinhas / taxaSimples);
    std::printf("pages written a round (median): import %.0f [%s], the same rows plainly %.0f [%s], narrow plain "
                "INSERTs %.0f [%s]\n",
                Mediana(paginas[0]), Lista(paginas[0]).c_str(), Mediana(paginas[2]), Lista(paginas[2]).c_str(),
                Mediana(paginas[1]), Lista(paginas[1]).c_str());
    std::printf("first import, cold: %8.3f s  %9.0f rows/s (%.1f %% of the same rows plainly)\n", segundosImportacao,
                taxaImportacao, 100.0 * taxaImportacao / taxaMesmasLinhas);
    std::printf("re-import of the first file (every school found): %.2f ms a school, %.1f statements and %.2f "
                "compiled a school\n",
                1000 * segundosReimportacao / escolas, comandosReimportacao, compiladosReimportacao);
    std::printf("import statements: %lld (%.1f per school)\n", static_cast<long long>(comandosImportacao),
                double(comandosImportacao) / escolas);
    std::printf("statements compiled: %lld (%.1f per school)\n", static_cast<long long>(compiladosImportacao),
                double(compiladosImportacao) / escolas);

    std::printf("import records: %lld inserted, %lld updated, %lld deleted, %lld read by index, %lld read in "
                "sequence, %lld backed out\n",
                registros.value(0), registros.value(1), registros.value(2), registros.value(3), registros.value(4),
                registros.value(5));

    Progresso::Definir(nullptr);
    dados.reset();
    TLGImportacaoCenso::Liberar();
    TLGConfiguracoes::Liberar();
    TDatabaseAccess::Destruir();
    return 0;
}

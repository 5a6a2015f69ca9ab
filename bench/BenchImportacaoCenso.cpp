// The census import of a file of 200 schools in activity, each with what a
// school sends: its records 00 and 10 (15 census items), a class (20), a
// teacher (30 and 50) and students (30 and 60, 10 unless told), all of them
// new: the file's reading timed apart, then the rows the import writes per
// second in every table, next to a plain loop of parameterized INSERTs of
// those same rows, in one transaction. Its goal: the import at 80 % or more
// of that loop. The rows an import wrote are the rows of every table whose
// version a transaction between two marks wrote (the import's own, read
// through RDB$RECORD_VERSION); the plain loop deletes them and inserts them
// again, table by table in the order of the foreign keys (deleted space is
// reused, so the yardstick errs in the loop's favour). For scale, a narrow
// loop of as many school rows (a school row of eight columns and its links in
// one table). A first import warms the program and the engine; then rounds
// run the import with its plain loop and the narrow loop, in alternating
// order, every school code drawn from the school table's sequence, and the
// medians of the rounds are compared, with the pages each wrote (the
// database forces its writes to disk); each round's processor time and the
// records the engine read, a line of its file, show a cost that grows with
// the schools already stored. Then the first file imported again,
// every school found. Last, the size of a school: one school's file of
// 10,000, 50,000 and 100,000 lines (its students' records 30 and 60), read
// and imported, the times side by side, so a time that grows faster than the
// file shows.
//
// With VELKOR_BENCH_MEMORIA=<megabytes> it measures only the memory of a
// file of bad lines that large: one school in activity (records 00, 10 and
// a class) and then link lines (records 60) of students the file does not
// bring, each of which the import leaves out with a critic until its limit
// of critics stops it. Printed: the file's size and lines, the time and the
// peak memory of the reading and then of the import (the process's resident
// high-water mark, reset just before the reading, less its resident size
// then: the database and the program already loaded), the critics kept and
// the peak as a multiple of the file.
// velkor_bench_importacao_censo [schools] [rounds] [students a school] [lines of the large schools, comma-separated; 0 skips them]
#include "ClsBancoDados.h"
#include "ClsComandoSQL.h"
#include "ClsCritica.h"
#include "ClsDataSet.h"
#include "ClsListaCriticas.h"
#include "ClsEscolaCenso.h"
#include "ClsEsquema.h"
#include "ClsRegistro.h"
#include "ClsTransacaoLogica.h"
#include "IntProgresso.h"
#include "UntCaminhos.h"
#include "UntDatabaseAccess.h"
#include "UntImportacaoCenso.h"
#include "UntLGConfiguracoes.h"
#include "UntLGImportacaoCenso.h"

#include <QApplication>
#include <QByteArray>
#include <QDate>
#include <QElapsedTimer>
#include <QFile>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>

#include <algorithm>
#include <array>
#include <cstring>
#include <cstdio>
#include <ctime>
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

// A person's name in the census's letters (A to Z and space): the number in
// base 26.
QString NomePessoa(const QString& inicio, qint64 numero)
{
    QString letras;
    do {
        letras.prepend(QChar(u'A' + int(numero % 26)));
        numero /= 26;
    } while (numero > 0);
    return inicio + QLatin1Char(' ') + letras;
}

// A valid CPF for a number: nine digits and their two check digits.
QString Cpf(qint64 numero)
{
    QString digitos = QStringLiteral("%1").arg(100000000 + numero % 800000000, 9, 10, QLatin1Char('0'));
    for (int tamanho = 9; tamanho <= 10; ++tamanho) {
        int soma = 0;
        for (int i = 0; i < tamanho; ++i)
            soma += digitos.at(i).digitValue() * (tamanho + 1 - i);
        const int resto = soma % 11;
        digitos += QString::number(resto < 2 ? 0 : 11 - resto);
    }
    return digitos;
}

// The school's people: one regular class, its teacher (records 30 and 50)
// and `alunos` students (records 30 and 60), each new to the census but for
// the students' census codes, numbered by the school `n` and from `primeiro`.
QByteArray Pessoas(const QHash<QString, QStringList>& colunas, int n, qint64 primeiro, qint64 alunos)
{
    const QString inep = QString::number(35100000 + n);
    QByteArray texto;
    texto += Linha(colunas.value("20"),
                   {{"TIPO REGISTRO", "20"}, {"CODIGO ESCOLA INEP", inep}, {"CODIGO TURMA ENTIDADE", "1"},
                    {"NOME", "1 ANO A"}, {"TIPO MEDIACAO", "1"}, {"HORA INCIAL", "07"}, {"MINUTO INICIAL", "30"},
                    {"HORA FINAL", "11"}, {"MINUTO FINAL", "45"}, {"DIA SEMANA DOMINGO", "0"},
                    {"DIA SEMANA SEGUNDA", "1"}, {"DIA SEMANA TERCA", "0"}, {"DIA SEMANA QUARTA", "0"},
                    {"DIA SEMANA QUINTA", "0"}, {"DIA SEMANA SEXTA", "0"}, {"DIA SEMANA SABADO", "0"},
                    {"ATENDIMENTO ESCOLARIZACAO", "1"}, {"ATENDIMENTO ATIVIDADE COMPLEMENTAR", "0"},
                    {"ATENDIMENTO AEE", "0"}, {"LOCAL DIFERENCIADO", "0"}, {"MODALIDADE", "1"}, {"ETAPA", "14"}});
    const QString professor = QStringLiteral("PROF%1").arg(n);
    texto += Linha(colunas.value("30"),
                   {{"TIPO REGISTRO", "30"}, {"CODIGO ESCOLA INEP", inep}, {"CODIGO PESSOA ENTIDADE", professor},
                    {"CPF", Cpf(n)}, {"NOME", NomePessoa(QStringLiteral("PROFESSORA"), n)},
                    {"DATA NASCIMENTO", "15/03/1980"}, {"FILIACAO", "0"}, {"SEXO", "2"}, {"COR", "1"},
                    {"NACIONALIDADE", "1"}, {"PAIS NACIONALIDADE", "76"}, {"MUNICIPIO NASCIMENTO", "3509502"},
                    {"DEFICIENCIA", "0"}, {"PAIS RESIDENCIA", "76"}, {"CEP", "13083970"}, {"MUNICIPIO", "3509502"},
                    {"LOCALIZACAO", "1"}, {"ESCOLARIDADE", "3"}, {"ENSINO MEDIO CURSADO", "1"},
                    {"POSGRADUACAO NENHUM", "1"}, {"OUTROS CURSOS NENHUM", "1"}});
    texto += Linha(colunas.value("50"), {{"TIPO REGISTRO", "50"}, {"CODIGO ESCOLA INEP", inep},
                                         {"CODIGO PESSOA ENTIDADE", professor}, {"CODIGO TURMA ENTIDADE", "1"},
                                         {"FUNCAO PROFESSOR", "1"}, {"SITUACAO FUNCIONAL", "1"}});
    QByteArray vinculos;
    for (qint64 a = primeiro; a < primeiro + alunos; ++a) {
        const QString chave = QStringLiteral("ALU%1").arg(a);
        const QString codigo = QString::number(200000000000LL + a);
        texto += Linha(colunas.value("30"),
                       {{"TIPO REGISTRO", "30"}, {"CODIGO ESCOLA INEP", inep}, {"CODIGO PESSOA ENTIDADE", chave},
                        {"CODIGO INEP", codigo}, {"NOME", NomePessoa(QStringLiteral("ALUNO"), a)},
                        {"DATA NASCIMENTO", "10/05/2012"}, {"FILIACAO", "0"}, {"SEXO", "1"}, {"COR", "3"},
                        {"NACIONALIDADE", "1"}, {"PAIS NACIONALIDADE", "76"}, {"DEFICIENCIA", "0"},
                        {"PAIS RESIDENCIA", "76"}, {"CEP", "13083970"}, {"MUNICIPIO", "3509502"},
                        {"LOCALIZACAO", "1"}});
        vinculos += Linha(colunas.value("60"), {{"TIPO REGISTRO", "60"}, {"CODIGO ESCOLA INEP", inep},
                                                {"CODIGO PESSOA ENTIDADE", chave}, {"CODIGO INEP", codigo},
                                                {"CODIGO TURMA ENTIDADE", "1"}, {"OUTRO ESPACO", "1"},
                                                {"UTILIZA TRANSPORTE", "0"}});
    }
    return texto + vinculos;
}

class TProgressoMudo : public IProgresso {
public:
    void Iniciar(int, const QString&, const QString&) override {}
    void Incrementar(int) override {}
    void Finalizar() override {}
};

// A table the import may write: its columns that take a value (computed
// ones left out) and, after a phase, the rows the phase wrote.
struct TTabela {
    QString Nome;
    QStringList Colunas;
    QList<QVector<QVariant>> Linhas;
};

QStringList ColunasGravaveis(TBancoDados* bd, const QString& tabela)
{
    TComandoSQL c(bd);
    c.SetSQL("SELECT TRIM(RF.RDB$FIELD_NAME) FROM RDB$RELATION_FIELDS RF "
             "JOIN RDB$FIELDS F ON F.RDB$FIELD_NAME = RF.RDB$FIELD_SOURCE "
             "WHERE RF.RDB$RELATION_NAME = :R AND F.RDB$COMPUTED_BLR IS NULL ORDER BY RF.RDB$FIELD_POSITION");
    c.SetParametro("R", tabela);
    QStringList colunas;
    for (c.Executar(); !c.Eof(); c.Proximo())
        colunas << c.Valor(0).toString();
    return colunas;
}

// Every table of the schema, each after the tables its foreign keys name, so
// that inserting them in this order (and deleting in the reverse) keeps
// every key satisfied.
QList<TTabela> TabelasEmOrdem(TBancoDados* bd)
{
    QStringList nomes;
    {
        TComandoSQL c(bd);
        c.SetSQL("SELECT TRIM(RDB$RELATION_NAME) FROM RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 "
                 "AND RDB$VIEW_BLR IS NULL AND COALESCE(RDB$RELATION_TYPE, 0) = 0 ORDER BY 1");
        for (c.Executar(); !c.Eof(); c.Proximo())
            nomes << c.Valor(0).toString();
    }
    QHash<QString, QSet<QString>> referidas;
    {
        TComandoSQL c(bd);
        c.SetSQL("SELECT TRIM(F.RDB$RELATION_NAME), TRIM(P.RDB$RELATION_NAME) FROM RDB$RELATION_CONSTRAINTS F "
                 "JOIN RDB$REF_CONSTRAINTS R ON R.RDB$CONSTRAINT_NAME = F.RDB$CONSTRAINT_NAME "
                 "JOIN RDB$RELATION_CONSTRAINTS P ON P.RDB$CONSTRAINT_NAME = R.RDB$CONST_NAME_UQ "
                 "WHERE F.RDB$CONSTRAINT_TYPE = 'FOREIGN KEY'");
        for (c.Executar(); !c.Eof(); c.Proximo())
            if (c.Valor(0).toString() != c.Valor(1).toString())
                referidas[c.Valor(0).toString()].insert(c.Valor(1).toString());
    }
    QList<TTabela> ordem;
    QSet<QString> postas;
    while (ordem.size() < nomes.size()) {
        bool alguma = false;
        for (const QString& nome : nomes) {
            if (postas.contains(nome))
                continue;
            const QSet<QString> faltam = referidas.value(nome) - postas;
            if (!faltam.isEmpty())
                continue;
            ordem << TTabela{nome, ColunasGravaveis(bd, nome), {}};
            postas.insert(nome);
            alguma = true;
        }
        if (alguma)
            continue;
        // A cycle of keys: the rest in name order.
        for (const QString& nome : nomes)
            if (!postas.contains(nome)) {
                ordem << TTabela{nome, ColunasGravaveis(bd, nome), {}};
                postas.insert(nome);
            }
    }
    return ordem;
}

QString Lista(const QStringList& colunas)
{
    QStringList citadas;
    for (const QString& coluna : colunas)
        citadas << QLatin1Char('"') + coluna + QLatin1Char('"');
    return citadas.join(", ");
}

// A transaction number taken now, in a transaction of its own: every
// transaction that starts later has a larger one. The rows a phase wrote are
// those whose version a transaction between the marks before and after it
// wrote.
qint64 Marca(TBancoDados* bd)
{
    TTransacaoLogica marca(QStringLiteral("MarcaDaFase"));
    TComandoSQL c(bd);
    c.SetSQL("SELECT CURRENT_TRANSACTION FROM RDB$DATABASE");
    c.Executar();
    const qint64 numero = c.Valor(0).toLongLong();
    c.Fechar();
    return numero;
}

// The rows of every table that the phase between the marks wrote; their
// count.
int LinhasDaFase(TBancoDados* bd, QList<TTabela>& tabelas, qint64 antes, qint64 depois)
{
    int total = 0;
    for (TTabela& tabela : tabelas) {
        tabela.Linhas.clear();
        if (tabela.Colunas.isEmpty())
            continue;
        TComandoSQL c(bd);
        c.SetSQL(QStringLiteral("SELECT %1 FROM \"%2\" WHERE RDB$RECORD_VERSION > :ANTES AND RDB$RECORD_VERSION < :DEPOIS")
                     .arg(Lista(tabela.Colunas), tabela.Nome));
        c.SetParametros({{"ANTES", antes}, {"DEPOIS", depois}});
        for (c.Executar(); !c.Eof(); c.Proximo())
            tabela.Linhas << c.Linha();
        total += int(tabela.Linhas.size());
    }
    return total;
}

// Deletes what the phase between the marks wrote, the tables in the reverse
// order of their keys, in one transaction.
void ApagarLinhasDaFase(TBancoDados* bd, const QList<TTabela>& tabelas, qint64 antes, qint64 depois)
{
    TTransacaoLogica transacao(QStringLiteral("ApagarLinhasDaFase"));
    for (auto tabela = tabelas.crbegin(); tabela != tabelas.crend(); ++tabela) {
        if (tabela->Linhas.isEmpty())
            continue;
        TComandoSQL c(bd);
        c.SetSQL(QStringLiteral("DELETE FROM \"%1\" WHERE RDB$RECORD_VERSION > :ANTES AND RDB$RECORD_VERSION < :DEPOIS")
                     .arg(tabela->Nome));
        c.SetParametros({{"ANTES", antes}, {"DEPOIS", depois}});
        c.Executar();
    }
    transacao.Confirmar();
}

// The goal's loop: the same rows again by one parameterized INSERT a row,
// table by table in the order of their keys, in one transaction.
// Not inlined, like InserirLinhasSimples: a profiler (callgrind's
// --toggle-collect) then counts each loop apart from the import.
[[gnu::noinline]] double InserirAsMesmasLinhas(TBancoDados* bd, const QList<TTabela>& tabelas)
{
    std::vector<std::unique_ptr<TComandoSQL>> insercoes;
    for (const TTabela& tabela : tabelas) {
        insercoes.push_back(nullptr);
        if (tabela.Linhas.isEmpty())
            continue;
        QStringList marcadores;
        for (int c = 0; c < tabela.Colunas.size(); ++c)
            marcadores << QStringLiteral(":P%1").arg(c);
        insercoes.back() = std::make_unique<TComandoSQL>(bd);
        insercoes.back()->SetSQL(QStringLiteral("INSERT INTO \"%1\" (%2) VALUES (%3)")
                                     .arg(tabela.Nome, Lista(tabela.Colunas), marcadores.join(", ")));
    }
    QElapsedTimer relogio;
    relogio.start();
    TTransacaoLogica transacao(QStringLiteral("InsercaoDasMesmasLinhas"));
    for (qsizetype t = 0; t < tabelas.size(); ++t) {
        for (const QVector<QVariant>& linha : tabelas[t].Linhas) {
            TComandoSQL& insercao = *insercoes[size_t(t)];
            for (int c = 0; c < linha.size(); ++c)
                insercao.SetParametro(QStringLiteral("P%1").arg(c), linha[c]);
            insercao.Executar();
        }
    }
    transacao.Confirmar();
    return relogio.nsecsElapsed() / 1e9;
}

// The rows of each table, by table name, when more than none: what a phase
// wrote, for the printout.
std::string PorTabela(const QList<TTabela>& tabelas)
{
    QStringList partes;
    for (const TTabela& tabela : tabelas)
        if (!tabela.Linhas.isEmpty())
            partes << QStringLiteral("%1 %2").arg(tabela.Nome).arg(tabela.Linhas.size());
    return partes.join(", ").toStdString();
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

// The same with two decimals.
std::string ListaDecimal(const std::vector<double>& valores)
{
    std::string texto;
    for (const double v : valores) {
        char numero[32];
        std::snprintf(numero, sizeof numero, "%.2f", v);
        if (!texto.empty())
            texto += ' ';
        texto += numero;
    }
    return texto;
}

// The processor time of the whole process so far, in seconds: the program's
// and the embedded engine's, every thread.
double SegundosProcessador()
{
    timespec agora{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &agora);
    return double(agora.tv_sec) + double(agora.tv_nsec) / 1e9;
}

// The attachment's record counters (MON$): inserts, updates, deletes,
// indexed reads, sequential reads, back-outs; read in a transaction of its
// own, as PaginasGravadas reads its pages.
QList<qint64> Registros(TBancoDados* bd)
{
    TTransacaoLogica leitura(QStringLiteral("RegistrosLidos"));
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

// A figure of /proc/self/status, in kB.
qint64 Status(const char* chave)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& linha : status.readAll().split('\n'))
        if (linha.startsWith(chave))
            return linha.mid(qsizetype(std::strlen(chave))).trimmed().split(' ').first().toLongLong();
    return 0;
}

// The memory of reading and importing a file of bad lines of about
// `megabytes` (see the header).
int MedirMemoria(TLGImportacaoCenso& logica, const QHash<QString, QStringList>& colunas, const QString& pasta,
                 qint64 megabytes)
{
    const QString arquivo = pasta + QStringLiteral("/RUINS.txt");
    const QString inep = QString::number(35100001);
    qint64 linhas = 0;
    qint64 bytes = 0;
    {
        QFile censo(arquivo);
        if (!censo.open(QIODevice::WriteOnly))
            return 1;
        const auto escrever = [&](const QByteArray& texto) {
            censo.write(texto);
            bytes += texto.size();
            ++linhas;
        };
        const QByteArray escola = Escola(colunas, 1);
        censo.write(escola);
        bytes += escola.size();
        linhas += 2;
        escrever(Linha(colunas.value("20"),
                       {{"TIPO REGISTRO", "20"}, {"CODIGO ESCOLA INEP", inep}, {"CODIGO TURMA ENTIDADE", "1"},
                        {"NOME", "1 ANO A"}, {"TIPO MEDIACAO", "1"}, {"ATENDIMENTO ESCOLARIZACAO", "1"}}));
        for (qint64 n = 1; bytes < megabytes * 1024 * 1024; ++n)
            escrever(Linha(colunas.value("60"), {{"TIPO REGISTRO", "60"}, {"CODIGO ESCOLA INEP", inep},
                                                 {"CODIGO PESSOA ENTIDADE", QStringLiteral("ALU%1").arg(n)},
                                                 {"CODIGO TURMA ENTIDADE", "1"}}));
        censo.write("99|\r\n");
        bytes += 5;
    }
    TImportacaoCenso importacao;
    importacao.SetAnoLetivo(TImportacaoCenso::AnoLetivoImportacao());
    importacao.SetCaminhoArquivoLayout(CaminhoLayoutCensoImportacao());
    importacao.SetCaminhoArquivoCenso(arquivo);
    // The peak starts again from here.
    {
        QFile limpar(QStringLiteral("/proc/self/clear_refs"));
        if (limpar.open(QIODevice::WriteOnly))
            limpar.write("5");
    }
    const qint64 inicio = Status("VmRSS:");
    QElapsedTimer relogio;
    relogio.start();
    std::unique_ptr<Censo::TDataSet> dados = logica.LerArquivo(importacao);
    const double segundosLeitura = relogio.nsecsElapsed() / 1e9;
    const double picoLeitura = double(Status("VmHWM:") - inicio) / 1024.0;
    const int criticasLeitura = importacao.Criticas()->GetCount();
    Censo::TListaEscolasCenso escolas = dados->GetListaEscolas();
    for (const auto& e : escolas) {
        e->SetMarcada(true);
        importacao.Escolas().append(e.get());
    }
    relogio.restart();
    logica.Importar(importacao, *dados);
    const double segundosImportacao = relogio.nsecsElapsed() / 1e9;
    const double pico = double(Status("VmHWM:") - inicio) / 1024.0;
    const double tamanho = double(bytes) / (1024.0 * 1024.0);
    QList<const TRegistro*> registros00;
    for (const TEscolaCenso* e : importacao.Escolas())
        registros00 << dados->GetRegistro00PorEscola(e);
    const TImportacaoCenso::TContagem contagem = importacao.ContarLinhas(registros00).Total;
    std::printf("file of bad lines: %.1f MB, %lld lines (a school, its class and records 60 of students the file "
                "does not bring)\n",
                tamanho, static_cast<long long>(linhas));
    std::printf("reading: %.1f s, peak %.0f MB (%.1f times the file), %d critics\n", segundosLeitura, picoLeitura,
                picoLeitura / tamanho, criticasLeitura);
    std::printf("reading and import: import %.1f s, peak %.0f MB (%.1f times the file), %d critics of the import "
                "(limit %d)\n",
                segundosImportacao, pico, pico / tamanho, importacao.Criticas()->GetCount() - criticasLeitura,
                TImportacaoCenso::MaximoCriticas());
    std::printf("lines of the school: %d read, %d not imported, %d not examined; said of the run: %s\n",
                contagem.Lidas, contagem.NaoImportadas, contagem.NaoExaminadas,
                importacao.Ressalvas().join(QStringLiteral(" | ")).toStdString().c_str());
    return 0;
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
    const qint64 alunosPorEscola = argc > 3 ? QByteArray(argv[3]).toLongLong() : 10;
    QList<qint64> tamanhos = {10000, 50000, 100000};
    if (argc > 4) {
        tamanhos.clear();
        for (const QByteArray& tamanho : QByteArray(argv[4]).split(','))
            if (tamanho.toLongLong() > 0)
                tamanhos << tamanho.toLongLong();
    }
    QTemporaryDir pasta;
    const QString banco = pasta.path() + "/importacao.fdb";
    Esquema::CriarBanco(banco, CaminhoEsquema());
    TDatabaseAccess::Create()->Conectar(banco, "SYSDBA", "WIN1252", "");
    TBancoDados* bd = TDatabaseAccess::Instancia()->Database();
    bd->ExecutarImediato("UPDATE OR INSERT INTO TABUF (CODIGOUF, SIGLA, NOME) VALUES (35, 'SP', 'SAO PAULO')");
    bd->ExecutarImediato("UPDATE OR INSERT INTO TABMUNICIPIO (CODIGOMUNICIPIO, CODIGOUF, NOME, DDD, CEPINICIAL, "
                         "CEPFINAL) VALUES (3509502, 35, 'CAMPINAS', '19', '13000000', '13139999')");
    // The census dates the students' ages are checked against.
    TLGConfiguracoes& configuracoes = TLGConfiguracoes::Criar();
    configuracoes.SetDataReferenciaCensoInicial(QDate(2019, 5, 29));
    configuracoes.SetAnoBaseCensoInicial(2019);
    configuracoes.SetAnoBaseCensoFinal(2019);
    configuracoes.SetConectado(true);
    TProgressoMudo progresso;
    Progresso::Definir(&progresso);
    QList<TTabela> tabelas = TabelasEmOrdem(bd);

    const QHash<QString, QStringList> colunas = Colunas(CaminhoLayoutCensoImportacao());
    if (const qint64 megabytes = qEnvironmentVariableIntValue("VELKOR_BENCH_MEMORIA"); megabytes > 0)
        return MedirMemoria(*TLGImportacaoCenso::Criar(), colunas, pasta.path(), megabytes);
    // A file of the schools numbered from `primeira` (each with its people),
    // read and all of them chosen: the import that runs on it, the time of
    // the reading and the lines read.
    struct TLeitura {
        TImportacaoCenso Importacao;
        std::unique_ptr<Censo::TDataSet> Dados;
        Censo::TListaEscolasCenso Lista;
        double SegundosLeitura = 0;
        qint64 Linhas = 0;
    };
    TLGImportacaoCenso* logica = TLGImportacaoCenso::Criar();
    const auto lerArquivo = [&](const QString& arquivo) {
        auto leitura = std::make_unique<TLeitura>();
        leitura->Importacao.SetAnoLetivo(TImportacaoCenso::AnoLetivoImportacao());
        leitura->Importacao.SetCaminhoArquivoLayout(CaminhoLayoutCensoImportacao());
        leitura->Importacao.SetCaminhoArquivoCenso(arquivo);
        QElapsedTimer leituraRelogio;
        leituraRelogio.start();
        leitura->Dados = logica->LerArquivo(leitura->Importacao);
        leitura->SegundosLeitura = leituraRelogio.nsecsElapsed() / 1e9;
        leitura->Lista = leitura->Dados->GetListaEscolas();
        for (const auto& e : leitura->Lista) {
            e->SetMarcada(true);
            leitura->Importacao.Escolas().append(e.get());
            leitura->Linhas += 1;
        }
        for (int i = 0; i < leitura->Dados->ContRegistros(); ++i)
            leitura->Linhas += leitura->Dados->GetRegistro(i)->ContRegistros();
        return leitura;
    };
    const auto ler = [&](int primeira) {
        const QString arquivo = pasta.path() + QStringLiteral("/CENSO%1.txt").arg(primeira);
        {
            QFile censo(arquivo);
            censo.open(QIODevice::WriteOnly);
            for (int n = primeira; n < primeira + escolas; ++n)
                censo.write(Escola(colunas, n) + Pessoas(colunas, n, qint64(n) * alunosPorEscola, alunosPorEscola));
            censo.write("99|\r\n");
        }
        return lerArquivo(arquivo);
    };
    auto primeira = ler(1);
    TImportacaoCenso& importacao = primeira->Importacao;
    auto& dados = primeira->Dados;
    QElapsedTimer relogio;
    const qint64 comandosAntes = bd->QuantidadeExecucoes();
    const qint64 compiladosAntes = bd->QuantidadePreparacoes();
    const QList<qint64> registrosAntes = Registros(bd);
    const qint64 marcaAntes = Marca(bd);
    relogio.start();
    logica->Importar(importacao, *dados);
    const double segundosImportacao = relogio.nsecsElapsed() / 1e9;
    const qint64 comandosImportacao = bd->QuantidadeExecucoes() - comandosAntes;
    const qint64 compiladosImportacao = bd->QuantidadePreparacoes() - compiladosAntes;
    QList<qint64> registros = Registros(bd);
    for (int i = 0; i < registros.size(); ++i)
        registros[i] -= registrosAntes.value(i);
    const int linhas = LinhasDaFase(bd, tabelas, marcaAntes, Marca(bd));
    const std::string linhasPorTabela = PorTabela(tabelas);
    // The narrow loop writes as many rows as the import writes in the
    // school's own tables, one school row and the rest in one link table.
    int linhasEscola = 0;
    for (const TTabela& tabela : tabelas)
        if (tabela.Nome.startsWith(QLatin1String("TABESCOLA")) && !tabela.Nome.startsWith(QLatin1String("TABESCOLA_")))
            linhasEscola += int(tabela.Linhas.size());
    const int porEscola = std::max(0, linhasEscola / escolas - 1);

    // Then rounds: the import of as many other schools (the program's logic
    // and the engine's metadata ready, as they are for the plain loops)
    // followed by the plain loop of the very rows it wrote (deleted, then
    // inserted again), and the narrow plain loop, first or last in turn.
    // Medians count: one run of 0.1 s is at the mercy of the machine's other
    // work. Each phase counts the pages written while it ran.
    const QString sequencia = SequenciaEscolas(bd);
    std::vector<double> importacoes, leituras, simples, mesmas, paginas[3];
    // Each round's processor time a line of the file (the engine is in this
    // process) and the records the engine read a line: the machine's other
    // work does not change them, so they show a cost that grows with the
    // schools already stored.
    std::vector<double> cpuPorLinha, registrosPorLinha;
    const auto comPaginas = [&](std::vector<double>& lista, const std::function<void()>& fase) {
        const double antes = PaginasGravadas(bd);
        fase();
        lista.push_back(PaginasGravadas(bd) - antes);
    };
    for (int rodada = 1; rodada <= rodadas; ++rodada) {
        const auto estreita = [&] {
            const int base = ReservarCodigos(bd, sequencia, escolas) - 1;
            comPaginas(paginas[1], [&] {
                simples.push_back(linhasEscola / InserirLinhasSimples(bd, escolas, porEscola, base));
            });
        };
        if (rodada % 2 == 0)
            estreita();
        auto leitura = ler(rodada * escolas + 1);
        leituras.push_back(leitura->SegundosLeitura * 1000);
        const qint64 antes = Marca(bd);
        double segundos = 0;
        const QList<qint64> registrosAntesRodada = Registros(bd);
        const double cpuAntes = SegundosProcessador();
        comPaginas(paginas[0], [&] {
            relogio.restart();
            logica->Importar(leitura->Importacao, *leitura->Dados);
            segundos = relogio.nsecsElapsed() / 1e9;
        });
        cpuPorLinha.push_back(1000 * (SegundosProcessador() - cpuAntes) / double(leitura->Linhas));
        const QList<qint64> registrosDepoisRodada = Registros(bd);
        registrosPorLinha.push_back(double(registrosDepoisRodada.value(3) + registrosDepoisRodada.value(4)
                                           - registrosAntesRodada.value(3) - registrosAntesRodada.value(4))
                                    / double(leitura->Linhas));
        const qint64 depois = Marca(bd);
        const int escritas = LinhasDaFase(bd, tabelas, antes, depois);
        importacoes.push_back(escritas / segundos);
        ApagarLinhasDaFase(bd, tabelas, antes, depois);
        comPaginas(paginas[2], [&] { mesmas.push_back(escritas / InserirAsMesmasLinhas(bd, tabelas)); });
        if (rodada % 2 == 1)
            estreita();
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
    std::printf("schools: %d, each with a class, a teacher and %lld students; lines read: %lld; rows written: %d "
                "(%d per school), rounds: %d\n",
                escolas, static_cast<long long>(alunosPorEscola), static_cast<long long>(primeira->Linhas), linhas,
                linhas / escolas, rodadas);
    std::printf("rows written by table: %s\n", linhasPorTabela.c_str());
    // A row the file should have given and did not shows here first.
    {
        const TListaCriticas* criticas = importacao.Criticas();
        QStringList distintas;
        for (int i = 0; i < criticas->GetCount(); ++i) {
            const TCritica* c = criticas->GetItens(i);
            const QString texto = c->Registro() + QLatin1Char(' ') + c->Campo() + QStringLiteral(": ") + c->Descricao();
            if (!distintas.contains(texto))
                distintas << texto;
        }
        std::printf("critics of the first import: %d, %lld distinct%s%s\n", criticas->GetCount(),
                    static_cast<long long>(distintas.size()), distintas.isEmpty() ? "" : ": ",
                    distintas.mid(0, 8).join(QStringLiteral(" | ")).toStdString().c_str());
    }
    std::printf("reading of the file (median):             %9.1f ms  [%s]\n", Mediana(leituras),
                Lista(leituras).c_str());
    std::printf("import (median):                          %9.0f rows/s  [%s]\n", taxaImportacoes,
                Lista(importacoes).c_str());
    std::printf("import CPU a line of the file, by round:   [%s] ms\n", ListaDecimal(cpuPorLinha).c_str());
    std::printf("records the engine read a line, by round:  [%s]\n", ListaDecimal(registrosPorLinha).c_str());
    std::printf("plain INSERTs of the same rows (median):  %9.0f rows/s  [%s]\n", taxaMesmasLinhas,
                Lista(mesmas).c_str());
    std::printf("import / plain INSERTs of the same rows: %.1f %% (goal >= 80 %%)\n",
                100.0 * taxaImportacoes / taxaMesmasLinhas);
    std::printf("narrow plain INSERTs of the school rows, for scale (median): %9.0f rows/s  [%s]\n", taxaSimples,
                Lista(simples).c_str());
    std::printf("pages written a round (median): import %.0f [%s], the same rows plainly %.0f [%s], narrow plain "
                "INSERTs %.0f [%s]\n",
                Mediana(paginas[0]), Lista(paginas[0]).c_str(), Mediana(paginas[2]), Lista(paginas[2]).c_str(),
                Mediana(paginas[1]), Lista(paginas[1]).c_str());
    std::printf("first import, cold: read %.3f s, import %8.3f s  %9.0f rows/s (%.1f %% of the same rows plainly)\n",
                primeira->SegundosLeitura, segundosImportacao, taxaImportacao,
                100.0 * taxaImportacao / taxaMesmasLinhas);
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
    std::fflush(stdout);

    // The size of a school: one school whose students fill the file to each
    // number of lines, read and imported. Linear time shows as the same
    // microseconds a line at every size.
    if (!tamanhos.isEmpty()) {
        std::printf("%10s %10s %12s %12s %14s %14s\n", "lines", "students", "read (s)", "import (s)",
                    "read (us/line)", "import (us/line)");
        int numero = (rodadas + 2) * escolas + 1;
        qint64 proximoAluno = 1000000000LL;
        for (const qint64 tamanho : tamanhos) {
            // Records 00, 10, 20, the teacher's 30 and 50, and 99: the rest
            // are the students' 30 and 60.
            const qint64 alunos = std::max<qint64>(1, (tamanho - 6) / 2);
            const QString arquivo = pasta.path() + QStringLiteral("/ESCOLA%1.txt").arg(tamanho);
            {
                QFile censo(arquivo);
                censo.open(QIODevice::WriteOnly);
                censo.write(Escola(colunas, numero) + Pessoas(colunas, numero, proximoAluno, alunos) + "99|\r\n");
            }
            auto leitura = lerArquivo(arquivo);
            relogio.restart();
            logica->Importar(leitura->Importacao, *leitura->Dados);
            const double segundos = relogio.nsecsElapsed() / 1e9;
            std::printf("%10lld %10lld %12.3f %12.3f %14.1f %14.1f\n", static_cast<long long>(leitura->Linhas + 1),
                        static_cast<long long>(alunos), leitura->SegundosLeitura, segundos,
                        1e6 * leitura->SegundosLeitura / double(leitura->Linhas + 1),
                        1e6 * segundos / double(leitura->Linhas + 1));
            std::fflush(stdout);
            ++numero;
            proximoAluno += alunos;
        }
    }

    Progresso::Definir(nullptr);
    dados.reset();
    TLGImportacaoCenso::Liberar();
    TLGConfiguracoes::Liberar();
    TDatabaseAccess::Destruir();
    return 0;
}

/*
 * Checks a census export and import round trip: for what a census file carries, it reads the same
 * data from the database that exported it and from the one that imported it, and lists what
 * differs. Comparar() parses the file and walks its schools, handing each school, person and
 * manager to TComparacao. That class builds one SELECT per row or list from the tables of columns
 * and queries below, runs it on both databases and compares the answers as text. The file decides
 * which rows and columns are looked at; its values are not themselves compared with the databases,
 * though codes and names from it find the rows.
 */
#include "ComparacaoCenso.h"

#include "ClsBancoDados.h"
#include "ClsComandoSQL.h"
#include "ClsDataSet.h"
#include "ClsListaCriticas.h"
#include "ClsParser.h"
#include "ClsRegistro.h"
#include "UntCaminhos.h"

#include <QDate>
#include <QHash>

#include <memory>
#include <vector>

namespace ComparacaoCenso {

namespace {

// A column of a row: the census field of the line that carries it, and the
// SQL expression of the row (alias T) that holds it, read as the program
// reads it (an answer whose code 0 the program stores as NULL, or a yes/no
// never stored, reads as the program's own value for it).
struct TColuna {
    const char* Campo;
    const char* Expressao;
};

// COALESCE(..., 0) makes a NULL on one side equal a 0 on the other. Columns without it get no such
// allowance: NULL reads as empty text and differs from "0". The same holds for the other column
// tables.
const std::vector<TColuna>& ColunasEscola()
{
    static const std::vector<TColuna> colunas = {
        {"NOME", "T.NOME"},
        {"SITUACAO", "T.SITUACAO"},
        {"CEP", "T.CEP"},
        {"MUNICIPIO", "T.CODIGOMUNICIPIO"},
        {"DISTRITO", "T.CODIGODISTRITO"},
        {"ENDERECO", "T.ENDERECO"},
        {"NUMERO", "T.NUMERO"},
        {"COMPLEMENTO", "T.COMPLEMENTO"},
        {"BAIRRO", "T.BAIRRO"},
        {"TELEFONE", "T.TELEFONE"},
        {"OUTRO TELEFONE", "T.OUTROTELEFONE"},
        {"EMAIL", "T.EMAIL"},
        {"CODIGO ORGAO REGIONAL", "T.CODIGOORGAOREGIONAL"},
        {"LOCALIZACAO", "T.LOCALIZACAO"},
        {"LOCALIZACAO DIFERENCIADA", "T.LOCALIZACAODIFERENCIADA"},
        {"DEPENDENCIA ADMINISTRATIVA", "T.CODIGODEPADMINISTRATIVA"},
        {"CATEGORIA PRIVADA", "COALESCE(T.CATEGORIAPRIVADA, 0)"},
        {"CONVENIO PUBLICO", "COALESCE(T.CONVENIOPUBLICO, 0)"},
        {"CNPJ MANTENEDORA PRIVADA", "T.CNPJMANTENEDORAPRIVADA"},
        {"CNPJ ESCOLA PRIVADA", "T.CNPJESCOLAPRIVADA"},
        {"CREDENCIAL PUBLICA", "T.CREDENCIALPUBLICA"},
        {"UNIDADE OFERTANTE ES", "COALESCE(T.UNIDADEOFERTANTEES, 0)"},
        {"CODIGO ESCOLA SEDE", "T.CODIGOESCOLASEDE"},
        {"CODIGO IES", "T.CODIGOIES"},
    };
    return colunas;
}

// These fields come from record "10" but live in TABESCOLA too, so Escola() reads them with the
// same filter as the columns above. With COALESCE to 'NÃO', a NULL and a stored 'NÃO' count as the
// same answer.
const std::vector<TColuna>& ColunasPredio()
{
    static const std::vector<TColuna> colunas = {
        {"OCUPACAO PREDIO", "COALESCE(T.OCUPACAOPREDIO, 0)"},
        {"PREDIO COMPARTILHADO", "T.PREDIOCOMPARTILHADO"},
        {"FORNECE AGUA POTAVEL", "COALESCE(T.AGUAPOTAVEL, 'NÃO')"},
        {"SALAS DENTRO PREDIO", "T.SALASDENTRO"},
        {"SALAS FORA PREDIO", "T.SALASFORA"},
        {"SALAS CLIMATIZADAS", "T.SALASCLIMATIZADAS"},
        {"SALAS ACESSIBILIDADE", "T.SALASACESSIBILIDADE"},
        {"COMPUTADORES DESKTOP", "T.COMPUTADORESDESKTOP"},
        {"COMPUTADORES PORTATEIS", "T.COMPUTADORESPORTATEIS"},
        {"COMPUTADORES TABLETS", "T.COMPUTADORESTABLETS"},
        {"BANDA LARGA", "T.BANDALARGA"},
        {"ALIMENTACAO", "COALESCE(T.ALIMENTACAO, 'NÃO')"},
        {"ESCOLA INDIGENA", "COALESCE(T.ESCOLAINDIGENA, 'NÃO')"},
        {"EXAME INGRESSO ALUNOS", "COALESCE(T.EXAMEINGRESSOALUNOS, 'NÃO')"},
        {"SITE REDES SOCIAIS", "COALESCE(T.POSSUISITE, 'NÃO')"},
        {"ESPACO COMUNIDADE", "COALESCE(T.ESPACOCOMUNIDADE, 'NÃO')"},
        {"ESPACO ATIVIDADE ALUNOS", "COALESCE(T.ESPACOALUNOS, 'NÃO')"},
        {"PROJETO POLITICO PEDAGOGICO", "T.PROJETOPEDAGOGICO"},
    };
    return colunas;
}

// The columns a staff member and a student share, then each one's own.
const std::vector<TColuna>& ColunasPessoa()
{
    static const std::vector<TColuna> colunas = {
        {"CPF", "T.CPF"},
        {"NOME", "T.NOME"},
        {"DATA NASCIMENTO", "T.DATANASCIMENTO"},
        {"MAE", "T.NOMEMAE"},
        {"PAI", "T.NOMEPAI"},
        {"SEXO", "T.SEXO"},
        {"COR", "T.COR"},
        {"NACIONALIDADE", "T.NACIONALIDADE"},
        {"PAIS NACIONALIDADE", "T.CODIGOPAISORIGEM"},
        {"MUNICIPIO NASCIMENTO", "T.CODIGONATURALIDADE"},
        {"DEFICIENCIA", "COALESCE(T.POSSUIDEFICIENCIA, 'NÃO')"},
        {"PAIS RESIDENCIA", "T.CODIGOPAIS"},
        {"CEP", "T.CEP"},
        {"MUNICIPIO", "T.CODIGOMUNICIPIO"},
        {"LOCALIZACAO", "T.ZONARESIDENCIA"},
        {"LOCALIZACAO DIFERENCIADA", "T.LOCALIZACAODIFERENCIADA"},
        {"EMAIL", "T.EMAIL"},
    };
    return colunas;
}

// The census code is kept out of the shared columns because its column has another name in each
// table: CODIGOPROFESSORINEP here, CODIGOALUNOINEP for students.
const std::vector<TColuna>& ColunasServidor()
{
    static const std::vector<TColuna> colunas = {
        {"CODIGO INEP", "T.CODIGOPROFESSORINEP"},
        {"ESCOLARIDADE", "T.CODIGOESCOLARIDADE"},
        {"ENSINO MEDIO CURSADO", "T.ENSINOMEDIOCURSADO"},
    };
    return colunas;
}

const std::vector<TColuna>& ColunasAluno()
{
    static const std::vector<TColuna> colunas = {
        {"CODIGO INEP", "T.CODIGOALUNOINEP"},
        {"NIS", "T.NIS"},
        {"MATRICULA CERTIDAO", "T.MATRICULACERTIDAO"},
        {"JUSTIFICATIVA FALTA DOCUMENTO", "T.JUSTIFICATIVAFALTADOCUMENTO"},
        // Of the student's regular link (record "60").
        {"OUTRO ESPACO", "T.ESCOLARIZACAOOUTROESPACO"},
        {"UTILIZA TRANSPORTE", "COALESCE(T.UTILIZATRANSPORTE, 'NÃO')"},
        {"TRANSPORTE PUBLICO", "T.TRANSPORTEPUBLICO"},
    };
    return colunas;
}

// A list of a school, a staff member or a student: the rows of the table
// that belong to the key, each as the expression gives it.
struct TLista {
    const char* Nome;
    // The text stops short of any WHERE and does not name :CHAVE itself: Escola() and Pessoa()
    // append the condition that binds it, and they rely on the alias L.
    const char* Consulta;  // one column, with the parameter :CHAVE
};

// Codes are compared as stored. Composite rows carry their details in the text: a counted item 5
// with quantity 12 gives "5=12" and an uncounted one "5"; language 2 with a single indigenous
// language 15 gives "2:15,0,0". A changed detail therefore shows as a changed row.
const std::vector<TLista>& ListasEscola()
{
    static const std::vector<TLista> listas = {
        {"TABESCOLASORGAOSPUBLICOS", "SELECT L.CODIGOORGAOPUBLICO FROM TABESCOLASORGAOSPUBLICOS L"},
        {"TABESCOLASCONSELHOS", "SELECT L.CODIGOCONSELHO FROM TABESCOLASCONSELHOS L"},
        {"TABESCOLAMANTENEDORAPRIVADA", "SELECT L.CODIGOMANTENEDORAPRIVADA FROM TABESCOLAMANTENEDORAPRIVADA L"},
        {"TABESCOLALOCAL", "SELECT L.CODIGOLOCAL FROM TABESCOLALOCAL L"},
        {"TABESCOLACOMPARTILHADA",
         "SELECT L.ORDEMESCOLACOMPARTILHADA || ':' || L.CODIGOESCOLACOMPARTILHADA FROM TABESCOLACOMPARTILHADA L"},
        {"TABESCOLAABASTECIMENTO", "SELECT L.CODIGOABASTECIMENTO FROM TABESCOLAABASTECIMENTO L"},
        {"TABESCOLADEPENDENCIAFISICA", "SELECT L.CODIGODEPENDENCIAFISICA FROM TABESCOLADEPENDENCIAFISICA L"},
        {"TABESCOLASACESSIBILIDADES", "SELECT L.CODIGOACESSIBILIDADE FROM TABESCOLASACESSIBILIDADES L"},
        // A counted item with its quantity; one the census only ticks
        // without (any quantity stored with it is no census answer).
        {"TABESCOLAEQUIPAMENTO",
         "SELECT L.CODIGOEQUIPAMENTO || IIF(Q.POSSUIQUANTIDADE = 'SIM', '=' || L.QUANTIDADE, '') "
         "FROM TABESCOLAEQUIPAMENTO L JOIN TABEQUIPAMENTO Q ON Q.CODIGOEQUIPAMENTO = L.CODIGOEQUIPAMENTO"},
        {"TABESCOLASACESSOSINTERNET", "SELECT L.CODIGOACESSOINTERNET FROM TABESCOLASACESSOSINTERNET L"},
        {"TABESCOLASEQUIPAMENTOSINTERNET", "SELECT L.CODIGOEQUIPAMENTOINTERNET FROM TABESCOLASEQUIPAMENTOSINTERNET L"},
        {"TABESCOLASREDESLOCAIS", "SELECT L.CODIGOREDELOCAL FROM TABESCOLASREDESLOCAIS L"},
        {"TABESCOLASFORMASENSINO", "SELECT L.CODIGOFORMAENSINO FROM TABESCOLASFORMASENSINO L"},
        {"TABESCOLASMATERIAISCULTURAIS", "SELECT L.CODIGOMATERIALCULTURAL FROM TABESCOLASMATERIAISCULTURAIS L"},
        {"TABESCOLALINGUAENSINO",
         "SELECT L.CODIGOLINGUAENSINO || ':' || COALESCE(L.CODIGOLINGUAINDIGENA1, 0) || ',' || "
         "COALESCE(L.CODIGOLINGUAINDIGENA2, 0) || ',' || COALESCE(L.CODIGOLINGUAINDIGENA3, 0) "
         "FROM TABESCOLALINGUAENSINO L"},
        {"TABESCOLASRESERVASCOTAS", "SELECT L.CODIGORESERVACOTA FROM TABESCOLASRESERVASCOTAS L"},
        {"TABESCOLASORGAOSCOLEGIADOS", "SELECT L.CODIGOORGAOCOLEGIADO FROM TABESCOLASORGAOSCOLEGIADOS L"},
    };
    return listas;
}

// In SQL a concatenation with NULL is NULL, which would blank the whole row; COALESCE keeps the
// rest. Course 145 in order 1, with no institution and ended in 2010, gives "1:145::2010".
const std::vector<TLista>& ListasServidor()
{
    static const std::vector<TLista> listas = {
        {"TABPROFESSORCURSOSUPERIOR",
         "SELECT L.ORDEMCURSOSUPERIOR || ':' || L.CODIGOCURSOSUPERIOR || ':' || COALESCE(L.CODIGOINSTITUICAOSUPERIOR, "
         "'') || ':' || COALESCE(L.ANOCONCLUSAO, '') FROM TABPROFESSORCURSOSUPERIOR L"},
        {"TABSERVIDORESPOSGRADUACOES", "SELECT L.CODIGOPOSGRADUACAO FROM TABSERVIDORESPOSGRADUACOES L"},
        {"TABSERVIDORESOUTROSCURSOS", "SELECT L.CODIGOOUTROCURSO FROM TABSERVIDORESOUTROSCURSOS L"},
        {"TABPROFESSORESNECESSIDADES", "SELECT L.CODIGONECESSIDADE FROM TABPROFESSORESNECESSIDADES L"},
    };
    return listas;
}

const std::vector<TLista>& ListasAluno()
{
    static const std::vector<TLista> listas = {
        {"TABALUNONECESSIDADE", "SELECT L.CODIGOTIPONECESSIDADE FROM TABALUNONECESSIDADE L"},
        {"TABALUNOSRECURSOS", "SELECT L.CODIGORECURSO FROM TABALUNOSRECURSOS L"},
        {"TABALUNOSTIPOSAEE", "SELECT L.CODIGOTIPOAEE FROM TABALUNOSTIPOSAEE L"},
        {"TABALUNOSTRANSPORTES", "SELECT L.CODIGOTIPOTRANSPORTE FROM TABALUNOSTRANSPORTES L"},
    };
    return listas;
}

// Gives both databases' values one form for comparing: NULL, empty and blank text come out equal,
// the padding of fixed-width columns is dropped, and a date reads like 2010-03-07.
QString Texto(const QVariant& valor)
{
    if (valor.isNull())
        return QString();
    if (valor.typeId() == QMetaType::QDate)
        return valor.toDate().toString(Qt::ISODate);
    return valor.toString().trimmed();
}

// One database, through a connection of the comparison's own.
class TBanco {
public:
    explicit TBanco(const QString& arquivo)
    {
        m_banco.Conectar(arquivo, QStringLiteral("SYSDBA"), QString(), QStringLiteral("WIN1252"));
    }

    // The first row's columns as text; empty when there is no row.
    QStringList Linha(const QString& sql, const TParametros& parametros)
    {
        TComandoSQL comando(&m_banco);
        comando.SetSQL(sql);
        comando.SetParametros(parametros);
        comando.Executar();
        // A row whose columns are all NULL still gives one empty text per column, so an empty list
        // means that there is no row. TComparacao::Linha() and Pessoa() depend on that difference.
        QStringList linha;
        if (!comando.Eof())
            for (int i = 0; i < comando.QuantidadeCampos(); ++i)
                linha << Texto(comando.Valor(i));
        return linha;
    }

    // The first column of every row, sorted.
    QStringList Coluna(const QString& sql, const TParametros& parametros)
    {
        TComandoSQL comando(&m_banco);
        comando.SetSQL(sql);
        comando.SetParametros(parametros);
        comando.Executar();
        QStringList valores;
        for (; !comando.Eof(); comando.Proximo())
            valores << Texto(comando.Valor(0));
        // The queries have no ORDER BY, so two equal sets could arrive in different orders. The
        // sort is by text, "10" before "9", which does no harm as both sides get the same one.
        // Duplicates are kept: a row stored twice on one side is a difference.
        valores.sort();
        return valores;
    }

private:
    TBancoDados m_banco;
};

// A field's text on the line, trimmed; empty when the line lacks it.
QString Campo(const TRegistro* registro, const char* campo)
{
    return registro ? registro->TextoCensoAparado(QString::fromLatin1(campo)) : QString();
}

// Holds both connections, open from construction on, and gathers the outcome of every call in
// m_resultado. Escola(), Gestor() and Pessoa() choose the rows and the keys for each side; the
// private Linha() and Lista() do the comparing. A difference is recorded as text and does not stop
// the run.
class TComparacao {
public:
    TComparacao(const QString& origem, const QString& destino) : m_origem(origem), m_destino(destino) {}

    void Escola(const TRegistro& registro00)
    {
        const QString inep = Campo(&registro00, "CODIGO ESCOLA INEP");
        const TRegistro* registro10 = registro00.RegistroPorTipo(QStringLiteral("10"));
        // A record "10" without fields counts as absent: only the columns of record "00" are then
        // compared, and the building columns and the school's lists are left out.
        if (registro10->ContCampos() == 0)
            registro10 = nullptr;
        const QString chave = QStringLiteral("TABESCOLA ") + inep;
        const QString filtro = QStringLiteral("FROM TABESCOLA T WHERE T.CODIGOESCOLAINEP = :CHAVE");
        const TParametros p{{QStringLiteral("CHAVE"), inep}};
        // The census code identifies the school in both databases, so the two sides share filter
        // and parameters. The same key is used again for the building columns and so can appear
        // twice in Comparados.
        Linha(chave, ColunasEscola(), {&registro00}, filtro, p, filtro, p);
        if (!registro10)
            return;
        Linha(chave, ColunasPredio(), {registro10}, filtro, p, filtro, p);
        // The list tables hold CODIGOESCOLA, not the census code, so each database finds its own
        // school code through this join. It is appended to the list's query, after any join that
        // the query already has.
        const QString daEscola = QStringLiteral(" JOIN TABESCOLA E ON E.CODIGOESCOLA = L.CODIGOESCOLA "
                                                "WHERE E.CODIGOESCOLAINEP = :CHAVE");
        for (const TLista& lista : ListasEscola())
            Lista(QString::fromLatin1(lista.Nome) + QLatin1Char(' ') + inep,
                  QString::fromLatin1(lista.Consulta) + daEscola, p, p);
    }

    // The school's manager (record "40"): who he is, how he reached the
    // post, and his link to the school.
    void Gestor(const TRegistro& registro00, const TRegistro& registro40)
    {
        const QString inep = Campo(&registro00, "CODIGO ESCOLA INEP");
        const TParametros p{{QStringLiteral("CHAVE"), inep}};
        const QString chave = QStringLiteral("GESTOR ") + inep;
        // The file's person key only decides whether the manager is compared; what is compared is
        // his name, since CODIGOSERVIDOR may differ between the databases.
        static const std::vector<TColuna> colunas = {
            {"CODIGO PESSOA ENTIDADE", "S.NOME"},
            {"ACESSO CARGO", "COALESCE(T.ACESSOCARGOGESTOR, 0)"},
            {"ESPECIFICACAO ACESSO CARGO", "T.DESCRICAOACESSOCARGO"},
        };
        // The LEFT JOIN keeps the school's row when it has no manager: the name then reads as
        // empty and shows as a difference in that field, not as a missing row.
        const QString filtro = QStringLiteral("FROM TABESCOLA T LEFT JOIN TABSERVIDORES S ON S.CODIGOSERVIDOR = "
                                              "T.CODIGOGESTOR WHERE T.CODIGOESCOLAINEP = :CHAVE");
        Linha(chave, colunas, {&registro40}, filtro, p, filtro, p);
        // Only links of the school's current manager are taken, through E.CODIGOGESTOR. The post
        // is compared by its CARGO text, not its code, and a link with neither post nor situation
        // still counts, as ":".
        Lista(QStringLiteral("TABESCOLA_PROFESSOR ") + chave,
              QStringLiteral("SELECT COALESCE(C.CARGO, '') || ':' || COALESCE(L.SITUACAOFUNCIONAL, '') "
                             "FROM TABESCOLA_PROFESSOR L JOIN TABESCOLA E ON E.CODIGOESCOLA = L.CODIGOESCOLA "
                             "AND E.CODIGOGESTOR = L.CODIGOSERVIDOR LEFT JOIN TABCARGOS C ON C.CODIGOCARGO = "
                             "L.CODIGOCARGO WHERE E.CODIGOESCOLAINEP = :CHAVE"),
              p, p);
    }

    // A person's line "30" with his links ("50", "60"): the row by the
    // file's key in the exporting database and by name in the importing one.
    void Pessoa(const TRegistro& registro30, const std::vector<const TRegistro*>& vinculos)
    {
        const QString entidade = Campo(&registro30, "CODIGO PESSOA ENTIDADE");
        // "PROF123" is a staff member with code "123". Any other key is taken as a student's and
        // loses its first three characters, whatever they are.
        const bool servidor = entidade.startsWith(QLatin1String("PROF"));
        const QString codigo = entidade.mid(servidor ? 4 : 3);
        const QString nome = Campo(&registro30, "NOME");
        const QString tabela = servidor ? QStringLiteral("TABSERVIDORES") : QStringLiteral("TABALUNO");
        const QString chaveTabela = servidor ? QStringLiteral("CODIGOSERVIDOR") : QStringLiteral("CODIGOALUNO");
        const QString chave = tabela + QLatin1Char(' ') + nome;
        // The importing database's row, by the name the file gives.
        const QStringList destino = m_destino.Linha(
            QStringLiteral("SELECT T.%1 FROM %2 T WHERE T.NOME = :NOME").arg(chaveTabela, tabela),
            {{QStringLiteral("NOME"), nome}});
        // This ends the person's comparison before Linha() or Lista() has run, so he appears in
        // Diferencas but not in Comparados.
        if (destino.isEmpty()) {
            m_resultado.Diferencas << chave + QStringLiteral(": não está no banco que importou o arquivo");
            return;
        }
        // From here on the two sides run the same SQL with different keys: the file's code in the
        // exporting database, the code just found in the importing one.
        const TParametros porOrigem{{QStringLiteral("CHAVE"), codigo}};
        const TParametros porDestino{{QStringLiteral("CHAVE"), destino.first()}};
        const QString filtro = QStringLiteral("FROM %1 T WHERE T.%2 = :CHAVE").arg(tabela, chaveTabela);
        // Some fields come only with the links, such as the transport ones of record "60", so
        // these lines also count when Linha() asks whether the file gives a field.
        std::vector<const TRegistro*> linhas{&registro30};
        linhas.insert(linhas.end(), vinculos.begin(), vinculos.end());
        Linha(chave, ColunasPessoa(), linhas, filtro, porOrigem, filtro, porDestino);
        Linha(chave, servidor ? ColunasServidor() : ColunasAluno(), linhas, filtro, porOrigem, filtro, porDestino);
        // Unlike the school's lists, these tables carry the person's own code, so a plain
        // condition is enough.
        const QString daPessoa = QStringLiteral(" WHERE L.%1 = :CHAVE").arg(chaveTabela);
        for (const TLista& lista : servidor ? ListasServidor() : ListasAluno())
            Lista(QString::fromLatin1(lista.Nome) + QLatin1Char(' ') + nome,
                  QString::fromLatin1(lista.Consulta) + daPessoa, porOrigem, porDestino);
    }

    TResultado Resultado() const { return m_resultado; }

private:
    // The columns whose field one of the lines gives, read from each
    // database's row.
    void Linha(const QString& chave, const std::vector<TColuna>& colunas, const std::vector<const TRegistro*>& linhas,
               const QString& deOrigem, const TParametros& pOrigem, const QString& deDestino,
               const TParametros& pDestino)
    {
        // Names and expressions grow together, so index i means the same column in both lists and
        // in the rows read below.
        QStringList nomes;
        QStringList expressoes;
        for (const TColuna& coluna : colunas) {
            bool dado = false;
            for (const TRegistro* linha : linhas)
                dado = dado || !Campo(linha, coluna.Campo).isEmpty();
            // A field that is empty on all the lines was not in the file, so the importing
            // database cannot be expected to hold it; comparing it would report differences the
            // import did not cause.
            if (!dado)
                continue;
            nomes << QString::fromLatin1(coluna.Campo);
            // The expressions contain 'NÃO', whose "Ã" takes two bytes in UTF-8; fromLatin1 would
            // turn it into two characters. The field names are plain ASCII.
            expressoes << QString::fromUtf8(coluna.Expressao);
        }
        // The key is noted even when no column is left to compare, so Comparados tells what was
        // visited, not how much of it was checked.
        m_resultado.Comparados << chave;
        if (expressoes.isEmpty())
            return;
        const QString selecao = QStringLiteral("SELECT ") + expressoes.join(QStringLiteral(", ")) + QLatin1Char(' ');
        const QStringList origem = m_origem.Linha(selecao + deOrigem, pOrigem);
        const QStringList destino = m_destino.Linha(selecao + deDestino, pDestino);
        // When the row is missing on both sides, only the exporting database is named.
        if (origem.isEmpty() || destino.isEmpty()) {
            m_resultado.Diferencas << chave + (origem.isEmpty() ? QStringLiteral(": não está no banco que exportou")
                                                                : QStringLiteral(": não está no banco que importou"));
            return;
        }
        // One entry per differing column, exporting value first, such as "TABESCOLA 12345678:
        // NUMERO: 10 | 12". The four texts go into a single arg() call, so a "%1" inside a value
        // is not replaced in its turn.
        for (int i = 0; i < nomes.size(); ++i)
            if (origem.value(i) != destino.value(i))
                m_resultado.Diferencas << QStringLiteral("%1: %2: %3 | %4")
                                              .arg(chave, nomes[i], origem.value(i), destino.value(i));
    }

    // Compares the list as a whole and reports both sides in full, such as "1,2,3 | 1,3" when the
    // import lost item 2. Two empty lists are equal, so an owner missing from both databases
    // raises nothing here.
    void Lista(const QString& chave, const QString& sql, const TParametros& pOrigem, const TParametros& pDestino)
    {
        m_resultado.Comparados << chave;
        const QStringList origem = m_origem.Coluna(sql, pOrigem);
        const QStringList destino = m_destino.Coluna(sql, pDestino);
        if (origem != destino)
            m_resultado.Diferencas << QStringLiteral("%1: %2 | %3")
                                          .arg(chave, origem.join(QLatin1Char(',')), destino.join(QLatin1Char(',')));
    }

    // The exporting database; m_destino is the importing one. Differences print their values in
    // this order.
    TBanco m_origem;
    TBanco m_destino;
    TResultado m_resultado;
};

}  // namespace

// Returns the keys compared and the differences found. The data set must stay alive through the
// whole walk, as the lines passed around are pointers into it.
TResultado Comparar(const QString& arquivoCenso, const QString& bancoOrigem, const QString& bancoDestino)
{
    TListaCriticas* criticas = nullptr;
    QString ano;
    std::unique_ptr<Censo::TDataSet> dados;
    {
        // The parser lives only for this block; the data set is declared outside because it is
        // used long after.
        TParser leitor(TParser::NomeArquivoPacote(QStringLiteral("Trivelum")));
        dados = leitor.ParseFrom(criticas, CaminhoLayoutCensoImportacao(), arquivoCenso, ano);
    }
    // ParseFrom() hands the list of critics back through the pointer. It is not read here, only
    // owned so that it is freed on every way out.
    std::unique_ptr<TListaCriticas> dono(criticas);
    TComparacao comparacao(bancoOrigem, bancoDestino);
    // An unread file is reported as a difference; an empty result would look like two databases
    // that agree.
    if (!dados) {
        TResultado resultado;
        resultado.Diferencas << QStringLiteral("o arquivo não foi lido");
        return resultado;
    }
    for (int i = 0; i < dados->ContRegistros(); ++i) {
        // The top-level records are the schools' "00" lines, and the other lines of a school hang
        // below its own.
        const TRegistro& registro00 = *dados->GetRegistro(i);
        comparacao.Escola(registro00);
        // Each person's links, by the person's key.
        QHash<QString, std::vector<const TRegistro*>> vinculos;
        // A line without the entity's key falls back on the census code, so code 555 gives "I555";
        // the "I" keeps it apart from an entity key made of the same digits. A person and his
        // links meet only when both lines yield the same key.
        const auto chavePessoa = [](const TRegistro* r) {
            const QString propria = Campo(r, "CODIGO PESSOA ENTIDADE");
            return propria.isEmpty() ? QStringLiteral("I") + Campo(r, "CODIGO INEP") : propria;
        };
        // A first pass gathers all the links, so a person's line finds them wherever they stand in
        // the school's lines. The table is new for each school: someone present in two schools is
        // compared in each, with that school's links.
        for (int j = 0; j < registro00.ContRegistros(); ++j) {
            const TRegistro* linha = registro00.GetRegistro(j);
            const QString tipo = linha->GetTipo().trimmed();
            if (tipo == QLatin1String("50") || tipo == QLatin1String("60"))
                vinculos[chavePessoa(linha)].push_back(linha);
        }
        for (int j = 0; j < registro00.ContRegistros(); ++j) {
            const TRegistro* linha = registro00.GetRegistro(j);
            const QString tipo = linha->GetTipo().trimmed();
            // value() gives an empty vector for a person without links, who is then compared by
            // line "30" alone. Line types other than "30" and "40" need nothing in this pass: the
            // links are already gathered, and record "10" was taken by Escola().
            if (tipo == QLatin1String("30"))
                comparacao.Pessoa(*linha, vinculos.value(chavePessoa(linha)));
            else if (tipo == QLatin1String("40"))
                comparacao.Gestor(registro00, *linha);
        }
    }
    return comparacao.Resultado();
}

}  // namespace ComparacaoCenso

/*
 * Reads grades and student counts from the database and turns them into the figures the charts
 * draw: single grades, class means, slices of a distribution and students below the average.
 * Queries run through Consultar in numbered slots, and grade texts become numbers in ValorNota,
 * with the decimal places held in m_periodoAno. Those year settings are shared by the grade
 * functions, so they must be loaded for the right class or course before grades are read. Loading
 * and searching of classes, series, students and schools is handed to the logic classes of those
 * areas.
 */
#include "UntLGGraficos.h"

#include "ClsAluno.h"
#include "ClsEscola.h"
#include "ClsSerie.h"
#include "ClsTurmaRegular.h"
#include "EnumEscolarizacaoOutroEspaco.h"
#include "EnumTipoAvaliacao.h"
#include "UntDataAccess.h"
#include "UntExcecoes.h"
#include "UntLGAlunos.h"
#include "UntLGCalendarios.h"
#include "UntLGCursos.h"
#include "UntLGEscolas.h"
#include "UntLGNotasAlunos.h"
#include "UntLGSeries.h"
#include "UntLGTurmas.h"

#include <QSet>


const QString TLGGraficos::kOutros = QStringLiteral("OUTROS (AS)");

namespace {

// Each slot has its own command. A new query closes what the same slot was reading, so a loop over
// one slot may call only functions that use another.
enum EnSlot { SlotExistencia = 0, SlotConsulta = 1, SlotContagem = 2 };

// The students of the distribution chart: current class in one of the
// schools, its series in one of the courses the school offers.
const QString kBaseAlunos = QStringLiteral(
    "FROM TABALUNO A JOIN TABTURMA T ON T.CODIGOTURMA = A.CODIGOTURMA "
    "JOIN TABESCOLA E ON E.CODIGOESCOLA = T.CODIGOESCOLA "
    "JOIN TABESCOLA_CURSO EC ON EC.CODIGOESCOLA = E.CODIGOESCOLA "
    "JOIN TABCURSO C ON C.CODIGOCURSO = EC.CODIGOCURSO "
    "JOIN TABSERIE S ON S.CODIGOCURSO = C.CODIGOCURSO AND S.CODIGOSERIE = T.CODIGOSERIE "
    "LEFT JOIN TABMUNICIPIO MN ON MN.CODIGOMUNICIPIO = A.CODIGONATURALIDADE "
    "LEFT JOIN TABUF UN ON UN.CODIGOUF = MN.CODIGOUF "
    "LEFT JOIN TABMUNICIPIO MR ON MR.CODIGOMUNICIPIO = A.CODIGOMUNICIPIO "
    "LEFT JOIN TABUF UR ON UR.CODIGOUF = MR.CODIGOUF ");

// How a grouping's values are read and labelled.
enum class EnRotulo { Texto, Serie, Municipio, SimNao, Escolarizacao };
// One row describes one grouping: how it is picked, what SQL it needs and how its values become
// labels.
struct TAgrupamento {
    // The text offered to the user and also the key ContarAgrupamento compares, so both change
    // together.
    const char* Item;
    const char* Coluna;  // the value grouped by
    const char* Rotulo;  // the text shown, when another column gives it
    bool SoPreenchidos;  // not null and not empty; otherwise not null
    EnRotulo Tipo;
};

// The order here is the order of Agrupamentos(). The rows with false hold codes, for which a test
// for blank text has no use; the others hold text that may be stored blank.
const TAgrupamento kAgrupamentos[] = {
    {"SÉRIE", "S.CODIGOSERIE", "S.NOME", false, EnRotulo::Serie},
    {"TURNO", "T.TURNO", nullptr, true, EnRotulo::Texto},
    {"SEXO", "A.SEXO", nullptr, true, EnRotulo::Texto},
    {"COR/RAÇA", "A.COR", nullptr, true, EnRotulo::Texto},
    {"BOLSA FAMÍLIA", "A.BOLSAFAMILIA", nullptr, true, EnRotulo::Texto},
    {"RELIGIÃO", "A.RELIGIAO", nullptr, true, EnRotulo::Texto},
    {"PROFISSÃO", "A.PROFISSAO", nullptr, true, EnRotulo::Texto},
    {"PROFISSÃO DA MÃE", "A.PROFISSAOMAE", nullptr, true, EnRotulo::Texto},
    {"PROFISSÃO DO PAI", "A.PROFISSAOPAI", nullptr, true, EnRotulo::Texto},
    {"NATURALIDADE", "A.CODIGONATURALIDADE", "MN.NOME || ' - ' || UN.SIGLA", false, EnRotulo::Municipio},
    {"ZONA DE RESIDÊNCIA", "A.ZONARESIDENCIA", nullptr, true, EnRotulo::Texto},
    {"BAIRRO", "A.BAIRRO", nullptr, true, EnRotulo::Texto},
    {"CIDADE", "A.CODIGOMUNICIPIO", "MR.NOME || ' - ' || UR.SIGLA", false, EnRotulo::Municipio},
    {"UTILIZA TRANSPORTE", "A.UTILIZATRANSPORTE", nullptr, true, EnRotulo::Texto},
    {"TRANSPORTE PÚBLICO", "A.TRANSPORTEPUBLICO", nullptr, true, EnRotulo::Texto},
    {"LOCALIDADE DO TRANSPORTE", "A.LOCALIDADETRANSPORTE", nullptr, true, EnRotulo::Texto},
    {"NECESSIDADES EDUCACIONAIS ESPECIAIS", "A.POSSUIDEFICIENCIA", nullptr, false, EnRotulo::SimNao},
    {"RECEBE ESCOLARIZAÇÃO EM OUTRO ESPAÇO", "A.ESCOLARIZACAOOUTROESPACO", nullptr, false, EnRotulo::Escolarizacao},
    {"SITUAÇÃO NO ANO ANTERIOR", "A.ANOANTERIOR", nullptr, true, EnRotulo::Texto},
    {"RESULTADO FINAL", "A.RESULTADOFINAL", nullptr, true, EnRotulo::Texto},
};

// Series and municipalities are grouped by code and shown by the label column; the other kinds
// build their text from the value itself and ignore the label.
QString RotuloValor(const TAgrupamento& agrupamento, const QVariant& valor, const QVariant& rotulo)
{
    switch (agrupamento.Tipo) {
    case EnRotulo::Serie:
    case EnRotulo::Municipio:
        return rotulo.toString().trimmed();
    case EnRotulo::SimNao:
        if (valor.toString() == QLatin1String("0"))
            return QStringLiteral("NÃO");
        if (valor.toString() == QLatin1String("1"))
            return QStringLiteral("SIM");
        // A value other than 0 or 1 is shown as stored, so its students are still counted in the
        // chart.
        return valor.toString();
    case EnRotulo::Escolarizacao:
        return EnEscolarizacaoOutroEspaco::ToStr(EnEscolarizacaoOutroEspaco::CodigoToEscolarizacaoOutroEspaco(valor.toInt()));
    case EnRotulo::Texto:
        break;
    }
    return valor.toString().trimmed();
}

// The text that the AVALIACAO columns are compared with, so that only periods or series assessed
// by average enter the figures.
QString TextoAvaliacaoMedia() { return EnTipoAvaliacao::ToStr(EnTipoAvaliacao::AvalMedia); }

}  // namespace

// Defined here and held by pointer, so the header does not need the definitions of these logic
// classes.
struct TLGGraficos::TVizinhos {
    TDependencia<TLGCursos> Cursos;
    TDependencia<TLGSeries> Series;
    TDependencia<TLGCalendarios> Calendarios;
    TDependencia<TLGTurmas> Turmas;
    TDependencia<TLGAlunos> Alunos;
    TDependencia<TLGEscolas> Escolas;
};

// Writes the placeholders of an IN list and appends their values to the parameters: prefix CURSO
// with codes 3 and 8 gives "(:CURSO0, :CURSO1)" and two parameters. Lists used in the same query
// need different prefixes, or their names would collide.
QString ListaParametros(const QString& prefixo, const QList<int>& codigos, TParametros& parametros)
{
    // An IN test against NULL is never true, so an empty list matches no row, while empty
    // parentheses would be invalid SQL.
    if (codigos.isEmpty())
        return QStringLiteral("(NULL)");
    QStringList marcadores;
    for (int i = 0; i < codigos.size(); ++i) {
        const QString nome = prefixo + QString::number(i);
        marcadores << QLatin1Char(':') + nome;
        parametros.append({nome, codigos.at(i)});
    }
    return QLatin1Char('(') + marcadores.join(QStringLiteral(", ")) + QLatin1Char(')');
}

// Built once at the first call; the reference stays valid afterwards.
const QStringList& TLGGraficos::Agrupamentos()
{
    static const QStringList itens = [] {
        QStringList lista;
        for (const TAgrupamento& a : kAgrupamentos)
            lista << QString::fromUtf8(a.Item);
        return lista;
    }();
    return itens;
}

TLGGraficos::TLGGraficos()
    : m_dados(std::make_unique<TDataAccess>()),
      m_periodoAno(std::make_unique<TPeriodoAno>()),
      m_vizinhos(std::make_unique<TVizinhos>())
{
}

TLGGraficos::~TLGGraficos() { LiberarDependencias(); }

// The constructor makes only the empty holders; the neighbouring logic objects are created when
// this is called.
void TLGGraficos::CriarDependencias()
{
    m_vizinhos->Cursos.Criar();
    m_vizinhos->Series.Criar();
    m_vizinhos->Calendarios.Criar();
    m_vizinhos->Turmas.Criar();
    m_vizinhos->Alunos.Criar();
    m_vizinhos->Escolas.Criar();
}

void TLGGraficos::LiberarDependencias()
{
    if (!m_vizinhos)
        return;
    m_vizinhos->Cursos.Liberar();
    m_vizinhos->Escolas.Liberar();
    m_vizinhos->Series.Liberar();
    m_vizinhos->Calendarios.Liberar();
    m_vizinhos->Turmas.Liberar();
    m_vizinhos->Alunos.Liberar();
}

// Creates the slot's command at its first use and runs the query in it. The reference returned is
// to that shared command, positioned on the result, and holds these rows only until the next query
// in the same slot.
TComandoSQL& TLGGraficos::Consultar(int slot, const QString& sql, const TParametros& parametros)
{
    if (!m_dados->SQL(slot))
        m_dados->CriaSQL(slot);
    TComandoSQL& comando = *m_dados->SQL(slot);
    // The former result is closed before the text changes, and the old parameters are cleared so
    // that none stays bound to the new query.
    comando.Fechar();
    comando.SetSQL(sql);
    comando.LimparParametros();
    comando.SetParametros(parametros);
    comando.Executar();
    return comando;
}

// ----- grades

std::optional<double> TLGGraficos::ValorNota(const QString& texto, const QString& casasDecimais)
{
    // The decimal places come as text and are checked before the grade, so a wrong setting throws
    // even when the grade is empty.
    bool casasValidas = false;
    const int casas = casasDecimais.trimmed().toInt(&casasValidas);
    if (!casasValidas || casas < 0)
        throw Excecao(QStringLiteral("'%1' não é um número de casas decimais válido.").arg(casasDecimais));
    const QString nota = texto.trimmed();
    // An empty text and this stored value both mean that there is no grade, which differs from a
    // grade of zero.
    if (nota.isEmpty() || nota == QLatin1String("-2.000"))
        return std::nullopt;
    // A minus sign is refused too, so a value returned is never negative; this lets the callers
    // use -1 for "no grade".
    for (QChar c : nota)
        if (!c.isDigit() && c != QLatin1Char(',') && c != QLatin1Char('.'))
            return std::nullopt;
    // The first point is the decimal separator, the others group thousands.
    QString normalizada = nota;
    // For example "7.5" becomes "7,5" here and "7.5" again below, while "1.234,5" becomes
    // "1,234,5" and is refused for its two commas.
    const int ponto = normalizada.indexOf(QLatin1Char('.'));
    if (ponto >= 0)
        normalizada[ponto] = QLatin1Char(',');
    normalizada.remove(QLatin1Char('.'));
    if (normalizada.count(QLatin1Char(',')) > 1)
        return std::nullopt;
    normalizada.replace(QLatin1Char(','), QLatin1Char('.'));
    bool numero = false;
    const double valor = normalizada.toDouble(&numero);
    // Reached by a text such as "," alone, which passes the character test but is no number.
    if (!numero)
        return std::nullopt;
    // Rounds by way of the text, so comparisons use the grade as it would be printed: 7.26 with
    // one place counts as 7.3.
    return QString::number(valor, 'f', casas).toDouble();
}


// Turns a grade into its share of the weight: 7.5 of 10 gives 75. The -1 of a missing grade and a
// weight of zero or less both give 0, and a grade above the weight gives more than 100.
double TLGGraficos::Percentual(double nota, double peso)
{
    if (nota < 0 || peso <= 0)
        return 0;
    return nota * 100.0 / peso;
}

// Looks only at the grades already loaded in the student and runs no query. Returns -1 when the
// grade is missing at any level or its text has no value.
double TLGGraficos::NotaAluno(const TAluno& aluno, int codigoPeriodo, int codigoDisciplina) const
{
    const TNota* nota = aluno.Notas() ? aluno.Notas()->PorDisciplinaPeriodo(codigoPeriodo, codigoDisciplina) : nullptr;
    if (!nota || !nota->Aproveitamento())
        return -1;
    return ValorNota(nota->Aproveitamento()->Nota(), m_periodoAno->CasasDecimaisNota()).value_or(-1);
}

// Averages in code, not in SQL, because the grades are stored as text and need ValorNota. With
// "8.0", an empty grade and "6.0" the mean is 14 / 2 = 7.
double TLGGraficos::MediaTurma(int codigoTurma, int codigoDisciplina, int codigoPeriodo)
{
    TComandoSQL& comando =
        Consultar(SlotConsulta,
                  QStringLiteral("SELECT N.NOTA FROM TABNOTA N JOIN TABALUNO A ON A.CODIGOALUNO = N.CODIGOALUNO "
                                 "JOIN TABPERIODOSLETIVOS P ON P.CODIGOPERIODOLETIVO = N.CODIGOPERIODOLETIVO "
                                 "WHERE A.CODIGOTURMA = :TURMA AND N.CODIGODISCIPLINA = :DISCIPLINA "
                                 "AND N.CODIGOPERIODOLETIVO = :PERIODO AND P.AVALIACAO = :AVALIACAO"),
                  {{QStringLiteral("TURMA"), codigoTurma},
                   {QStringLiteral("DISCIPLINA"), codigoDisciplina},
                   {QStringLiteral("PERIODO"), codigoPeriodo},
                   {QStringLiteral("AVALIACAO"), TextoAvaliacaoMedia()}});
    // No row at all gives -1, while rows without one usable grade give 0 at the end; callers can
    // tell the two apart.
    if (comando.Eof())
        return -1;
    double soma = 0;
    int quantidade = 0;
    for (; !comando.Eof(); comando.Proximo()) {
        const QVariant nota = comando.Campo(QStringLiteral("NOTA"));
        if (nota.isNull())
            continue;
        // A grade without a value enters neither the sum nor the count, so it does not pull the
        // mean down.
        if (const auto valor = ValorNota(nota.toString(), m_periodoAno->CasasDecimaisNota())) {
            soma += *valor;
            ++quantidade;
        }
    }
    comando.Fechar();
    return quantidade > 0 ? soma / quantidade : 0;
}

bool TLGGraficos::ExisteLinha(const QString& sql, const TParametros& parametros)
{
    TComandoSQL& comando = Consultar(SlotExistencia, sql, parametros);
    // The answer is taken before closing, as the command's position belongs to the open result.
    const bool existe = !comando.Eof();
    comando.Fechar();
    return existe;
}

// A row is enough, even when its grade is empty or the period is not assessed by average. A true
// here therefore does not promise that RendimentoPeriodo finds students to count.
bool TLGGraficos::ExistemNotasPeriodo(int codigoTurma, int codigoPeriodo)
{
    return ExisteLinha(QStringLiteral("SELECT FIRST 1 N.CODIGOALUNO FROM TABNOTA N JOIN TABALUNO A ON A.CODIGOALUNO = "
                                      "N.CODIGOALUNO WHERE A.CODIGOTURMA = :TURMA AND N.CODIGOPERIODOLETIVO = :PERIODO"),
                       {{QStringLiteral("TURMA"), codigoTurma}, {QStringLiteral("PERIODO"), codigoPeriodo}});
}

// The same test over all the periods of the discipline, with the same limit.
bool TLGGraficos::ExistemNotasDisciplina(int codigoTurma, int codigoDisciplina)
{
    return ExisteLinha(QStringLiteral("SELECT FIRST 1 N.CODIGOALUNO FROM TABNOTA N JOIN TABALUNO A ON A.CODIGOALUNO = "
                                      "N.CODIGOALUNO WHERE A.CODIGOTURMA = :TURMA AND N.CODIGODISCIPLINA = :DISCIPLINA"),
                       {{QStringLiteral("TURMA"), codigoTurma}, {QStringLiteral("DISCIPLINA"), codigoDisciplina}});
}

// ----- the distribution pie

bool TLGGraficos::ExistemAlunos(const QList<int>& codigosCursos, const QList<int>& codigosEscolas)
{
    TParametros parametros;
    // Both calls add to the same parameter list under their own prefixes. If either list of codes
    // is empty, no student matches.
    const QString escolas = ListaParametros(QStringLiteral("ESCOLA"), codigosEscolas, parametros);
    const QString cursos = ListaParametros(QStringLiteral("CURSO"), codigosCursos, parametros);
    return ExisteLinha(QStringLiteral("SELECT FIRST 1 A.CODIGOALUNO ") + kBaseAlunos +
                           QStringLiteral("WHERE E.CODIGOESCOLA IN %1 AND C.CODIGOCURSO IN %2").arg(escolas, cursos),
                       parametros);
}

// Counts the students for each value of the chosen grouping. Those without a value are filtered
// out, so the sum may be lower than the number of students. The municipality joins are outer ones,
// so a student without a birthplace or a city still counts in the other groupings.
QList<TValorAgrupamento> TLGGraficos::ContarAgrupamento(const QString& agrupamento, const QList<int>& codigosCursos,
                                                        const QList<int>& codigosEscolas)
{
    const TAgrupamento* escolhido = nullptr;
    for (const TAgrupamento& a : kAgrupamentos)
        if (agrupamento == QString::fromUtf8(a.Item))
            escolhido = &a;
    // The caller's text is only compared with the table; the column names put into the SQL come
    // from the table itself.
    if (!escolhido)
        throw Excecao(QStringLiteral("Agrupamento desconhecido: %1.").arg(agrupamento));
    const QString coluna = QString::fromLatin1(escolhido->Coluna);
    // Without a label column the value serves as its own label. A label column is read through MIN
    // because it is not part of the GROUP BY; within one code the label is the same.
    const QString rotulo = escolhido->Rotulo ? QString::fromUtf8(escolhido->Rotulo) : coluna;
    QString filtro = coluna + QStringLiteral(" IS NOT NULL");
    if (escolhido->SoPreenchidos)
        filtro += QStringLiteral(" AND TRIM(%1) <> ''").arg(coluna);
    TParametros parametros;
    const QString escolas = ListaParametros(QStringLiteral("ESCOLA"), codigosEscolas, parametros);
    const QString cursos = ListaParametros(QStringLiteral("CURSO"), codigosCursos, parametros);
    // The series keep their course order; the other values come most
    // frequent first (ties by value, so the order is always the same).
    const QString ordem = escolhido->Tipo == EnRotulo::Serie ? QStringLiteral("MIN(C.CODIGOCURSO), MIN(S.CODIGOORDEM), 1")
                                                             : QStringLiteral("3 DESC, 1");
    // The numbers in GROUP BY and ORDER BY are positions in this SELECT list: 1 is the value and 3
    // the count. Moving a column changes the grouping and the order.
    const QString sql = QStringLiteral("SELECT %1 AS VALOR, MIN(%2) AS ROTULO, COUNT(*) AS QUANTIDADE ")
                            .arg(coluna, rotulo) +
                        kBaseAlunos +
                        QStringLiteral("WHERE E.CODIGOESCOLA IN %1 AND C.CODIGOCURSO IN %2 AND %3 GROUP BY 1 ORDER BY %4")
                            .arg(escolas, cursos, filtro, ordem);
    TComandoSQL& comando = Consultar(SlotContagem, sql, parametros);
    QList<TValorAgrupamento> valores;
    for (; !comando.Eof(); comando.Proximo()) {
        const int quantidade = comando.Campo(QStringLiteral("QUANTIDADE")).toInt();
        // Grouping is by code, so two series with the same name in different courses remain two
        // entries.
        if (quantidade > 0)
            valores.append({RotuloValor(*escolhido, comando.Campo(QStringLiteral("VALOR")),
                                        comando.Campo(QStringLiteral("ROTULO"))),
                            quantidade});
    }
    comando.Fechar();
    return valores;
}

// Keeps the first values as they come and adds up the rest in one last slice, so the total does
// not change: two values over the limit with 4 and 3 students give a slice of 7. The input order
// decides what is kept, which for the groupings sorted by count means the largest ones.
QList<TValorAgrupamento> TLGGraficos::Fatias(const QList<TValorAgrupamento>& valores)
{
    QList<TValorAgrupamento> fatias;
    int outros = 0;
    for (const TValorAgrupamento& valor : valores) {
        if (fatias.size() < kMaximoFatias)
            fatias.append(valor);
        else
            outros += valor.Quantidade;
    }
    // Without a remainder there is no extra slice; with one, the result has kMaximoFatias + 1
    // entries.
    if (outros > 0)
        fatias.append({kOutros, outros});
    return fatias;
}

// ----- the rendimento pie

TRendimento TLGGraficos::ContarRendimento(const QString& sql, const TParametros& parametros, bool mediaDoPeriodo)
{
    // Each row is one grade of one student with the average it is held to.
    const QString casas = m_periodoAno->CasasDecimaisNota();
    TComandoSQL& comando = Consultar(SlotContagem, sql, parametros);
    // Sets of student codes, so a student counts once however many grades there are. One grade
    // below the average is enough for the second set: grades 8, 5 and 6 against 6 put the student
    // once in each.
    QSet<qint64> avaliados;
    QSet<qint64> abaixo;
    for (; !comando.Eof(); comando.Proximo()) {
        const auto valor = ValorNota(comando.Campo(QStringLiteral("NOTA")).toString(), casas);
        // A student with no usable grade is not counted as assessed.
        if (!valor)
            continue;
        const qint64 aluno = comando.Campo(QStringLiteral("CODIGOALUNO")).toLongLong();
        avaliados.insert(aluno);
        // The MEDIA column exists only in the queries of RendimentoNotas; the final average query
        // does not select it, so it must pass false and is held to the year's minimum.
        const double media = mediaDoPeriodo ? comando.Campo(QStringLiteral("MEDIA")).toDouble()
                                            : double(m_periodoAno->MinimoAprovacao());
        // A grade equal to the average is not below it.
        if (*valor < media)
            abaixo.insert(aluno);
    }
    comando.Fechar();
    return {int(avaliados.size()), int(abaixo.size())};
}

// Takes the grades of all disciplines in the period, so one weak discipline puts the student below
// the average.
TRendimento TLGGraficos::RendimentoPeriodo(int codigoTurma, int codigoPeriodo)
{
    return RendimentoNotas(QStringLiteral("N.CODIGOPERIODOLETIVO = :CODIGO"), codigoTurma, codigoPeriodo);
}

// Takes all periods of the discipline, each grade held to the average of its own period.
TRendimento TLGGraficos::RendimentoDisciplina(int codigoTurma, int codigoDisciplina)
{
    return RendimentoNotas(QStringLiteral("N.CODIGODISCIPLINA = :CODIGO"), codigoTurma, codigoDisciplina);
}

// The condition is fixed SQL text put in place of %1. It must name its code :CODIGO, because that
// is the parameter filled in here.
TRendimento TLGGraficos::RendimentoNotas(const QString& condicao, int codigoTurma, int codigo)
{
    return ContarRendimento(
        QStringLiteral("SELECT N.CODIGOALUNO, N.NOTA, P.MEDIA FROM TABNOTA N "
                       "JOIN TABALUNO A ON A.CODIGOALUNO = N.CODIGOALUNO "
                       "JOIN TABPERIODOSLETIVOS P ON P.CODIGOPERIODOLETIVO = N.CODIGOPERIODOLETIVO "
                       "WHERE A.CODIGOTURMA = :TURMA AND %1 AND N.NOTA IS NOT NULL AND P.AVALIACAO = :AVALIACAO")
            .arg(condicao),
        {{QStringLiteral("TURMA"), codigoTurma},
         {QStringLiteral("CODIGO"), codigo},
         {QStringLiteral("AVALIACAO"), TextoAvaliacaoMedia()}},
        true);
}

// The final average is renamed NOTA so that ContarRendimento can read it like a grade. It belongs
// to no period, hence the kind of assessment is taken from the series.
TRendimento TLGGraficos::RendimentoMediaFinal(int codigoTurma)
{
    return ContarRendimento(
        QStringLiteral("SELECT M.CODIGOALUNO, M.MEDIA AS NOTA FROM TABMEDIA M "
                       "JOIN TABALUNO A ON A.CODIGOALUNO = M.CODIGOALUNO "
                       "JOIN TABTURMA T ON T.CODIGOTURMA = A.CODIGOTURMA "
                       "JOIN TABSERIE S ON S.CODIGOSERIE = T.CODIGOSERIE "
                       "WHERE A.CODIGOTURMA = :TURMA AND M.MEDIA IS NOT NULL AND S.AVALIACAO = :AVALIACAO"),
        {{QStringLiteral("TURMA"), codigoTurma}, {QStringLiteral("AVALIACAO"), TextoAvaliacaoMedia()}}, false);
}

// ----- classes, series, students, year settings

void TLGGraficos::CarregarTurmasEscola(TEscola& escola, int codigoSerie)
{
    // Adds to the school's list without emptying it, so a second call for the same series would
    // repeat the classes.
    TComandoSQL& comando = Consultar(SlotConsulta,
                                     QStringLiteral("SELECT CODIGOTURMA, NOME FROM TABTURMA WHERE CODIGOESCOLA = :ESCOLA "
                                                    "AND CODIGOSERIE = :SERIE ORDER BY NOME"),
                                     {{QStringLiteral("ESCOLA"), escola.CodigoEscola()},
                                      {QStringLiteral("SERIE"), codigoSerie}});
    for (; !comando.Eof(); comando.Proximo()) {
        // Only code and name are filled in; RecuperarTurma gives the class in full.
        auto turma = std::make_unique<TTurmaRegular>();
        turma->SetCodigo(comando.Campo(QStringLiteral("CODIGOTURMA")).toInt());
        turma->SetNome(comando.Campo(QStringLiteral("NOME")).toString());
        escola.Turmas()->Adiciona(std::move(turma));
    }
    comando.Fechar();
}

std::unique_ptr<TTurmaRegular> TLGGraficos::RecuperarTurma(int codigoTurma)
{
    return TLGTurmas::Criar()->RecuperarTurma(codigoTurma);
}

std::unique_ptr<TSerie> TLGGraficos::RecuperarSerie(int codigoSerie)
{
    return TLGSeries::Criar()->RecuperarSerie(codigoSerie);
}

// Brings the student with the grades that NotaAluno reads. A null result is passed on to the
// caller.
std::unique_ptr<TAluno> TLGGraficos::RecuperarAluno(qint64 codigoAluno)
{
    auto aluno = TLGAlunos::Criar()->RecuperarAluno(codigoAluno);
    if (aluno) {
        // Emptied first, so that grades which came with the student do not mix with those read
        // next.
        aluno->Notas()->Limpar();
        TLGNotasAlunos notas;
        notas.RecuperarNotas(*aluno);
    }
    return aluno;
}

// Loads into the one shared object, which also sets the decimal places and the minimum used by the
// grade functions. The reference returned always points to it, so the next load changes what an
// earlier caller sees.
const TPeriodoAno& TLGGraficos::RecuperarPeriodoAnoTurma(int codigoTurma)
{
    TLGCalendarios::Criar()->RecuperarPeriodoAnoTurma(codigoTurma, *m_periodoAno);
    return *m_periodoAno;
}

// Overwrites the same object as the load by class; the last call decides.
const TPeriodoAno& TLGGraficos::RecuperarPeriodoAnoCurso(int codigoCurso)
{
    TLGCalendarios::Criar()->RecuperarPeriodoAnoCurso(codigoCurso, *m_periodoAno);
    return *m_periodoAno;
}

// ----- searches

std::unique_ptr<TListaEscolas> TLGGraficos::LocalizarEscolas(QWidget* pai)
{
    return TLGEscolas::Criar()->LocalizarEscolas(pai);
}

std::unique_ptr<TListaCursos> TLGGraficos::LocalizarCursos(const QList<int>& codigosEscolas, QWidget* pai)
{
    return TLGCursos::Criar()->LocalizarCursosTitulo(codigosEscolas, !codigosEscolas.isEmpty(),
                                                     QStringLiteral("Localizar curso"), pai);
}

std::unique_ptr<TTurmaRegular> TLGGraficos::LocalizarTurma(QWidget* pai)
{
    auto turma = TLGTurmas::Criar()->LocalizarTurma(QStringLiteral("Localizar turma regular"), pai);
    // The search result is used just for its code and the class is loaded again in full; null when
    // none was chosen.
    return turma ? RecuperarTurma(turma->Codigo()) : nullptr;
}

// The school is passed as a reference to its pointer, so the search can change which school the
// caller holds.
std::unique_ptr<TSerie> TLGGraficos::LocalizarSerie(std::unique_ptr<TEscola>& escola, QWidget* pai)
{
    // Filter 1: the AEE and complementary-activity courses are left out.
    auto serie = TLGSeries::Criar()->LocalizarSerieTitulo(escola, 1, QStringLiteral("Localizar série"), pai);
    return serie ? RecuperarSerie(serie->CodigoSerie()) : nullptr;
}

// Goes through RecuperarAluno, so the chosen student arrives with grades loaded; null when the
// search returns none.
std::unique_ptr<TAluno> TLGGraficos::LocalizarAluno(QWidget* pai)
{
    auto aluno = TLGAlunos::Criar()->LocalizarAlunoTitulo(true, QStringLiteral("Localizar aluno"), pai);
    return aluno ? RecuperarAluno(aluno->CodigoAluno()) : nullptr;
}

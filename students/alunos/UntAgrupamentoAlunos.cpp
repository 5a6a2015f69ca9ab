#include "UntAgrupamentoAlunos.h"

#include "ClsTexto.h"
#include "NxqCondicao.h"
#include "UntDatabaseAccess.h"

#include <QSet>

namespace {

// The grouped column and the view's own fields, by view (1 to 5) and key.
struct TVisaoAgrupada {
    const char* Visao;
    const char* Rotulo;     // the group of the rows whose key is empty
    const char* Contagem;   // the count's field
    int Largura;            // 0: the template's
    const char* Escola;
    const char* Curso;
    const char* Serie;
    const char* Turma;
};

const TVisaoAgrupada kVisoes[] = {
    {"VISALUNOSTURMASCOMP", "ALUNOS NÃO MATRICULADOS", "MESANIVERSARIO", 80, "ESCOLA", nullptr, nullptr, "TURMA"},
    {"VISALUNOSTURMASAEE", "ALUNOS NÃO MATRICULADOS", "MESANIVERSARIO", 80, "ESCOLA", nullptr, nullptr, "TURMA"},
    {"VISALUNOSPREMATRICULAS", "ALUNOS NÃO MATRICULADOS", "MESANIVERSARIO", 80, "ESCOLAPREMATRICULA",
     "CURSOPREMATRICULA", "SERIEPREMATRICULA", "TURMAPREMATRICULA"},
    {"VISALUNOSCENSOINICIAL", "ALUNOS NÃO ENVIADOS", "MOVIMENTO", 0, "ESCOLACENSOINICIAL", "CURSOCENSOINICIAL",
     "SERIECENSOINICIAL", "TURMACENSOINICIAL"},
    {"VISALUNOSCENSOFINAL", "ALUNOS NÃO ENVIADOS", "CODIGOALUNOINEP", 0, "ESCOLACENSOFINAL", "CURSOCENSOFINAL",
     "SERIECENSOFINAL", "TURMACENSOFINAL"},
};

// The standard view's grouped columns and the procedures counting the
// students in class.
struct TChavePadrao {
    const QString& Chave;
    const char* Coluna;
    const char* Procedimento;
    const char* Titulo;
};

const TChavePadrao kChavesPadrao[] = {
    {AgrupamentoAlunos::kEscola, "ESCOLA", "PROCRECALUNOSTURMAPORESCOLA", "Escola"},
    {AgrupamentoAlunos::kCurso, "CURSO", "PROCRECALUNOSTURMAPORCURSO", "Curso"},
    {AgrupamentoAlunos::kSerie, "SERIE", "PROCRECALUNOSTURMAPORSERIE", "Série"},
    {AgrupamentoAlunos::kTurma, "TURMA", "PROCRECALUNOSTURMAPORTURMA", "Turma"},
};

const TChavePadrao* ChavePadrao(const QString& chave)
{
    for (const TChavePadrao& c : kChavesPadrao)
        if (c.Chave == chave)
            return &c;
    return nullptr;
}

const char* ColunaVisao(const TVisaoAgrupada& v, const QString& chave)
{
    using namespace AgrupamentoAlunos;
    return chave == kEscola ? v.Escola : chave == kCurso ? v.Curso : chave == kSerie ? v.Serie
                                                                    : chave == kTurma ? v.Turma : nullptr;
}

bool EscolaEscolhida(const QString& escola)
{
    const QString texto = escola.trimmed();
    return !texto.isEmpty() && texto != QStringLiteral("TODAS");
}

// A figure by regular class, with the standard view's names of the class's
// school, course, series and class (and its other columns of the class).
QString PorTurma(const QString& contagem)
{
    return QStringLiteral(
               "(SELECT T.CODIGOTURMA, T.CODIGOESCOLA, T.CODIGOSERIE, S.CODIGOCURSO, S.CODIGOORDEM AS ORDEMSERIE, "
               "E.NOME AS ESCOLA, C.NOME AS CURSO, S.NOME AS SERIE, T.NOME AS TURMA, T.TURNO, X.N, "
               "IIF(E.CODIGOESCOLA IS NULL OR S.CODIGOSERIE IS NULL OR C.CODIGOCURSO IS NULL, 0, 1) AS COMPLETA "
               "FROM (%1) X JOIN TABTURMA T ON T.CODIGOTURMA = X.CODIGOTURMA "
               "LEFT JOIN TABSERIE S ON S.CODIGOSERIE = T.CODIGOSERIE "
               "LEFT JOIN TABCURSO C ON C.CODIGOCURSO = S.CODIGOCURSO "
               "LEFT JOIN TABESCOLA E ON E.CODIGOESCOLA = T.CODIGOESCOLA) V")
        .arg(contagem);
}

// The students whose current class is the class: the class counts the
// database keeps as the students change (a few rows a class).
const QString kAlunosPorTurma = PorTurma(QStringLiteral(
    "SELECT CODIGOTURMA, SUM(PRESENTES) AS N FROM TABTURMASCONTAGENS WHERE TIPOTURMA = 0 GROUP BY CODIGOTURMA"));
// Of those, the students "in the class": their newest link there is an
// enrolment (counted only in a class with school, series and course).
const QString kNaTurmaPorTurma = PorTurma(QStringLiteral(
    "SELECT A.CODIGOTURMA, COUNT(*) AS N FROM TABALUNO A JOIN TABALUNOSTURMAS LT ON LT.CODIGOALUNO = A.CODIGOALUNO "
    "AND LT.ULTIMONATURMA = 1 AND LT.CODIGOTURMA = A.CODIGOTURMA WHERE A.CODIGOTURMA IS NOT NULL "
    "AND LT.MOVIMENTO IN ('MATRICULADO', 'REMATRICULADO') GROUP BY A.CODIGOTURMA"));

// The grouped counts of the standard view: the matriculated students the
// grid's filters leave (by class when the filters name only the class's
// columns, over the students' own rows when they name only columns those
// rows have, else through the view) and, whatever the filters, the students
// in the class, added up by group in one statement. Counted group by group
// (a procedure per group walking every class and student again) and through
// the view's per-student lookups, a count over 50,000 students took 2.4 to
// 2.8 s.
TConsultaAgrupada MontarPadrao(const TChavePadrao& c, const QString& escola)
{
    const QString coluna = QLatin1String(c.Coluna);
    TConsultaAgrupada consulta;
    consulta.TituloGrupo = QString::fromUtf8(c.Titulo);
    consulta.Propria = TCondicao(coluna + QStringLiteral(" IS NOT NULL"));
    consulta.Contagens = {{QStringLiteral("MESANIVERSARIO"), QStringLiteral("Alunos matriculados"), 130},
                          {QStringLiteral("SEXO"), QStringLiteral("Alunos na turma"), 110}};
    consulta.PorEscola = c.Chave != AgrupamentoAlunos::kEscola && EscolaEscolhida(escola);
    const QString grupo = consulta.PorEscola ? coluna + QStringLiteral(", ESCOLA") : coluna;
    const QString externo = consulta.PorEscola ? QStringLiteral("NOME, ESCOLA") : QStringLiteral("NOME");
    const QString inicio = QStringLiteral("SELECT %1, SUM(MESANIVERSARIO) AS MESANIVERSARIO, SUM(SEXO) AS SEXO FROM "
                                          "(SELECT %2 AS NOME%3, ").arg(externo, coluna,
                                                                        consulta.PorEscola ? QStringLiteral(", ESCOLA")
                                                                                           : QString());
    consulta.Consulta = inicio + QStringLiteral("1 AS MESANIVERSARIO, 0 AS SEXO FROM VISALUNOS");
    consulta.ConsultaPorTurma = inicio + QStringLiteral("N AS MESANIVERSARIO, 0 AS SEXO FROM ") + kAlunosPorTurma;
    consulta.ConsultaPorAluno = inicio + QStringLiteral("1 AS MESANIVERSARIO, 0 AS SEXO FROM ");
    consulta.CamposPorAluno = consulta.PorEscola ? QStringList{coluna, QStringLiteral("ESCOLA")} : QStringList{coluna};
    consulta.Sufixo = QStringLiteral(" UNION ALL SELECT %1, 0, SUM(N * COMPLETA) FROM %2 WHERE %3 IS NOT NULL "
                                     "GROUP BY %1) GROUP BY %4 HAVING SUM(MESANIVERSARIO) > 0 ORDER BY %5")
                          .arg(grupo, kNaTurmaPorTurma, coluna, externo,
                               consulta.PorEscola ? QStringLiteral("1 ASC, 2 ASC") : QStringLiteral("1 ASC"));
    return consulta;
}

// The standard view's columns the students-by-class source has, with the
// same values for a student as for the student's current class.
bool ColunaDaTurma(const QString& campo)
{
    static const QSet<QString> colunas = {
        QStringLiteral("ESCOLA"), QStringLiteral("CURSO"), QStringLiteral("SERIE"), QStringLiteral("TURMA"),
        QStringLiteral("TURNO"), QStringLiteral("CODIGOESCOLA"), QStringLiteral("CODIGOTURMA"),
        QStringLiteral("CODIGOSERIE"), QStringLiteral("CODIGOCURSO"), QStringLiteral("ORDEMSERIE")};
    return colunas.contains(campo);
}

// The standard view's columns that come from the student's own row, the
// current class's row and the newest-link row alone, each with the view's
// own expression (so the same value, of the same type): a filter naming
// only these counts over those rows, without the view's other lookups.
struct TColunaAluno {
    const char* Coluna;
    const char* Expressao;
    char Tabela;  // 'A' the student, 'T' the class, 'V' the newest links
};

const TColunaAluno kColunasAluno[] = {
    {"CODIGOALUNO", "A.CODIGOALUNO", 'A'},
    {"NOME", "A.NOME", 'A'},
    {"NOMEAFETIVO", "A.NOMEAFETIVO", 'A'},
    {"DATANASCIMENTO", "A.DATANASCIMENTO", 'A'},
    {"IDADE",
     "EXTRACT(YEAR FROM CURRENT_DATE) - EXTRACT(YEAR FROM A.DATANASCIMENTO) - IIF(EXTRACT(MONTH FROM CURRENT_DATE) "
     "* 100 + EXTRACT(DAY FROM CURRENT_DATE) < EXTRACT(MONTH FROM A.DATANASCIMENTO) * 100 + EXTRACT(DAY FROM "
     "A.DATANASCIMENTO), 1, 0)",
     'A'},
    {"MESANIVERSARIO", "EXTRACT(MONTH FROM A.DATANASCIMENTO)", 'A'},
    {"SEXO", "A.SEXO", 'A'},
    {"COR", "A.COR", 'A'},
    {"RELIGIAO", "A.RELIGIAO", 'A'},
    {"ZONARESIDENCIA", "A.ZONARESIDENCIA", 'A'},
    {"POSSUICERTIDAO", "IIF(A.CERTIDAOCIVIL IS NULL, 'NÃO', 'SIM')", 'A'},
    {"BOLSAFAMILIA", "A.BOLSAFAMILIA", 'A'},
    {"BAIRRO", "A.BAIRRO", 'A'},
    {"ORIGEMQUILOMBOLA", "A.ORIGEMQUILOMBOLA", 'A'},
    {"UTILIZATRANSPORTE", "A.UTILIZATRANSPORTE", 'A'},
    {"TRANSPORTEPUBLICO", "A.TRANSPORTEPUBLICO", 'A'},
    {"TRANSPORTEMUNICIPAL", "A.TRANSPORTEMUNICIPAL", 'A'},
    {"POSSUIDEFICIENCIA", "IIF(A.POSSUIDEFICIENCIA = 1, 'SIM', 'NÃO')", 'A'},
    {"MATRICULADO", "A.MATRICULADO", 'A'},
    {"PREMATRICULADO", "A.PREMATRICULADO", 'A'},
    {"CODIGOALUNOINEP", "A.CODIGOALUNOINEP", 'A'},
    {"HISTORICOENTREGUE", "A.HISTORICOENTREGUE", 'A'},
    {"SITUACAO", "A.SITUACAO", 'A'},
    {"NACIONALIDADE", "A.NACIONALIDADE", 'A'},
    {"ISENTOCODIGOINEP", "A.ISENTOCODIGOINEP", 'A'},
    {"RESULTADOFINAL", "A.RESULTADOFINAL", 'A'},
    {"ESCOLA", "A.NOMEESCOLA", 'A'},
    {"CODIGOTURMA", "A.CODIGOTURMA", 'A'},
    {"TIPOTURMA", "CAST(IIF(A.CODIGOTURMA IS NULL, NULL, 'REGULAR') AS VARCHAR(30))", 'A'},
    // The census marks: one row a student and census at most (their key).
    {"ENVIADOCENSOINICIAL",
     "IIF(EXISTS (SELECT 1 FROM TABALUNOSCENSO CI WHERE CI.CODIGOALUNO = A.CODIGOALUNO AND CI.CENSO = 1), 'SIM', "
     "'NÃO')",
     'A'},
    {"ENVIADOCENSOFINAL",
     "IIF(EXISTS (SELECT 1 FROM TABALUNOSCENSO CF WHERE CF.CODIGOALUNO = A.CODIGOALUNO AND CF.CENSO = 2), 'SIM', "
     "'NÃO')",
     'A'},
    {"CURSO", "T.NOMECURSO", 'T'},
    {"SERIE", "T.NOMESERIE", 'T'},
    {"TURMA", "T.NOME", 'T'},
    {"TURNO", "T.TURNO", 'T'},
    {"TURMAMULTI", "T.TURMAMULTI", 'T'},
    {"CODIGOESCOLA", "T.CODIGOESCOLA", 'T'},
    {"ORDEMSERIE", "T.ORDEMSERIE", 'T'},
    {"CODIGOSERIE", "T.CODIGOSERIE", 'T'},
    {"CODIGOCURSO", "T.CODIGOCURSO", 'T'},
    {"DATAMATRICULA", "VR.DATAMATRICULA", 'V'},
    {"RECEBIDOTRANSFERENCIA", "VR.RECEBIDOTRANSFERENCIA", 'V'},
    {"MOVIMENTO", "VR.MOVIMENTOTURMA", 'V'},
    {"DATAMOVIMENTO", "VR.DATAMOVIMENTO", 'V'},
    {"MOVIMENTOCOMPLEMENTAR", "CAST(VR.MOVIMENTOCOMPLEMENTAR AS VARCHAR(20))", 'V'},
    {"MOVIMENTOAEE", "CAST(VR.MOVIMENTOAEE AS VARCHAR(20))", 'V'},
    {"MATRICULADOTURMACOMP", "IIF(VR.MATRICULADOTURMACOMP = 1, 'SIM', 'NÃO')", 'V'},
    {"MATRICULADOTURMAAEE", "IIF(VR.MATRICULADOTURMAAEE = 1, 'SIM', 'NÃO')", 'V'},
};

const TColunaAluno* ColunaAluno(const QString& campo)
{
    for (const TColunaAluno& c : kColunasAluno)
        if (campo == QLatin1String(c.Coluna))
            return &c;
    return nullptr;
}

}  // namespace

QString TConsultaAgrupada::TextoSQL(const TCondicao& filtros) const
{
    // The cheapest source whose columns hold every field the filters test
    // with the view's values; the view for anything else.
    QString inicio = Consulta;
    if (!ConsultaPorTurma.isEmpty() && Condicao::SoCampos(filtros, ColunaDaTurma))
        inicio = ConsultaPorTurma;
    else if (!ConsultaPorAluno.isEmpty()
             && Condicao::SoCampos(filtros, [](const QString& campo) { return ColunaAluno(campo) != nullptr; }))
        inicio = ConsultaPorAluno + AgrupamentoAlunos::LinhasAlunos(CamposPorAluno + Condicao::Campos(filtros));
    return inicio + TCondicao::E(Propria, filtros).ClausulaWhere() + Sufixo;
}

QString AgrupamentoAlunos::LinhasAlunos(const QStringList& campos)
{
    QStringList colunas;
    bool turma = false, vinculos = false;
    for (const QString& campo : campos) {
        const TColunaAluno* c = ColunaAluno(campo);
        if (!c)
            return {};
        const QString coluna = QStringLiteral("%1 AS %2").arg(QString::fromUtf8(c->Expressao), campo);
        if (colunas.contains(coluna))
            continue;
        colunas << coluna;
        turma = turma || c->Tabela == 'T';
        vinculos = vinculos || c->Tabela == 'V';
    }
    if (colunas.isEmpty())
        colunas << QStringLiteral("A.CODIGOALUNO");
    return QStringLiteral("(SELECT %1 FROM TABALUNO A%2%3) V")
        .arg(colunas.join(QStringLiteral(", ")),
             turma ? QStringLiteral(" LEFT JOIN TABTURMA T ON T.CODIGOTURMA = A.CODIGOTURMA") : QString(),
             vinculos ? QStringLiteral(" LEFT JOIN TABALUNOSVINCULOSRECENTES VR ON VR.CODIGOALUNO = A.CODIGOALUNO")
                      : QString());
}

QStringList AgrupamentoAlunos::ColunasAlunos()
{
    QStringList colunas;
    for (const TColunaAluno& c : kColunasAluno)
        colunas << QLatin1String(c.Coluna);
    return colunas;
}

bool AgrupamentoAlunos::ChaveOferecida(int visao, const QString& chave)
{
    if (visao == 0)
        return ChavePadrao(chave) != nullptr;
    if (visao < 1 || visao > 5)
        return false;
    return ColunaVisao(kVisoes[visao - 1], chave) != nullptr;
}

std::optional<TConsultaAgrupada> AgrupamentoAlunos::Montar(int visao, const QString& chave, const QString& escola)
{
    if (!ChaveOferecida(visao, chave))
        return std::nullopt;
    if (visao == 0)
        return MontarPadrao(*ChavePadrao(chave), escola);
    const TVisaoAgrupada& v = kVisoes[visao - 1];
    const QString coluna = QLatin1String(ColunaVisao(v, chave));
    TConsultaAgrupada consulta;
    consulta.TituloGrupo = QString::fromUtf8(ChavePadrao(chave)->Titulo);
    consulta.Consulta = QStringLiteral("SELECT CASE WHEN %1 IS NULL THEN '%2' ELSE %1 END AS NOME, COUNT(CODIGOALUNO) "
                                       "AS %3 FROM %4")
                            .arg(coluna, QString::fromUtf8(v.Rotulo), QLatin1String(v.Contagem),
                                 QLatin1String(v.Visao));
    consulta.Sufixo = QStringLiteral(" GROUP BY %1 ORDER BY 1 ASC").arg(coluna);
    consulta.Contagens = {{QLatin1String(v.Contagem), QStringLiteral("Nº de alunos"), v.Largura}};
    return consulta;
}

TAgrupamentoAlunos::TAgrupamentoAlunos(const QString& nome) : m_nome(nome)
{
    TDatabaseAccess* conexao = TDatabaseAccess::Instancia();
    m_dados = std::make_unique<TConjuntoDados>(conexao ? conexao->Database() : nullptr);
    // Committed work only, as the grid it stands in for.
    m_dados->SetLeNaUnidade(false);
    m_espera.setSingleShot(true);
    m_espera.setInterval(kEsperaEventos);
    m_espera.callOnTimeout([this] { RecontarSemErro(); });
    if (conexao)
        conexao->AdicionaOuvinte(this);
}

TAgrupamentoAlunos::~TAgrupamentoAlunos()
{
    if (TDatabaseAccess* conexao = TDatabaseAccess::Instancia())
        conexao->RemoveOuvinte(this);
    if (m_dados->Ativo())
        m_dados->Fechar();
}

void TAgrupamentoAlunos::Abrir(const TConsultaAgrupada& consulta, const TCondicao& filtros)
{
    m_consulta = consulta;
    m_filtros = filtros;
    Contar();
}

void TAgrupamentoAlunos::Contar()
{
    m_dados->SetComandoTexto(m_consulta.TextoSQL(m_filtros));
    m_dados->SetParametros(TCondicao::E(m_consulta.Propria, m_filtros).Parametros);
    m_dados->Abrir();
}

void TAgrupamentoAlunos::Notifica(const QString& evento)
{
    if (Texto::MaiusculaWin1252(evento) != Texto::MaiusculaWin1252(m_nome) || m_consulta.Consulta.isEmpty())
        return;
    m_espera.start();
}

void TAgrupamentoAlunos::RecontarSemErro()
{
    try {
        Contar();
        m_ultimoErro.clear();
    } catch (const std::exception& e) {
        // Nobody to tell: the counts on screen stay until the next event.
        m_ultimoErro = QString::fromUtf8(e.what());
        qWarning("Falha ao recontar os alunos agrupados: %s", e.what());
    }
}

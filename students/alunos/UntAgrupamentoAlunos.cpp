#include "UntAgrupamentoAlunos.h"

#include "ClsTexto.h"
#include "UntDatabaseAccess.h"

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

TConsultaAgrupada MontarPadrao(const TChavePadrao& c, const QString& escola)
{
    const QString coluna = QLatin1String(c.Coluna);
    const QString procedimento = QLatin1String(c.Procedimento);
    TConsultaAgrupada consulta;
    consulta.TituloGrupo = QString::fromUtf8(c.Titulo);
    consulta.Propria = TCondicao(coluna + QStringLiteral(" IS NOT NULL"));
    consulta.Contagens = {{QStringLiteral("MESANIVERSARIO"), QStringLiteral("Alunos matriculados"), 130},
                          {QStringLiteral("SEXO"), QStringLiteral("Alunos na turma"), 110}};
    if (c.Chave == AgrupamentoAlunos::kEscola) {
        consulta.Consulta = QStringLiteral("SELECT ESCOLA AS NOME, COUNT(CODIGOALUNO) AS MESANIVERSARIO, (SELECT "
                                           "COUNT(OUTCODIGOALUNO) FROM %1(ESCOLA)) AS SEXO FROM VISALUNOS")
                                .arg(procedimento);
        consulta.Sufixo = QStringLiteral(" GROUP BY ESCOLA ORDER BY 1 ASC");
    } else if (EscolaEscolhida(escola)) {
        consulta.PorEscola = true;
        consulta.Consulta = QStringLiteral("SELECT %1 AS NOME, ESCOLA, COUNT(CODIGOALUNO) AS MESANIVERSARIO, (SELECT "
                                           "COUNT(OUTCODIGOALUNO) FROM %2(%1, ESCOLA)) AS SEXO FROM VISALUNOS")
                                .arg(coluna, procedimento);
        consulta.Sufixo = QStringLiteral(" GROUP BY %1, ESCOLA ORDER BY 1 ASC, 2 ASC").arg(coluna);
    } else {
        consulta.Consulta = QStringLiteral("SELECT %1 AS NOME, COUNT(CODIGOALUNO) AS MESANIVERSARIO, (SELECT "
                                           "COUNT(OUTCODIGOALUNO) FROM %2(%1, 'TODAS')) AS SEXO FROM VISALUNOS")
                                .arg(coluna, procedimento);
        consulta.Sufixo = QStringLiteral(" GROUP BY %1 ORDER BY 1 ASC").arg(coluna);
    }
    return consulta;
}

}  // namespace

QString TConsultaAgrupada::TextoSQL(const TCondicao& filtros) const
{
    return Consulta + TCondicao::E(Propria, filtros).ClausulaWhere() + Sufixo;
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

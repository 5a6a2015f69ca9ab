/*
 * Fills a document model once per student and joins the copies into one text. MontarHtml walks the
 * list, gets the school and the class of each student through Ler, which keeps what it has read in
 * maps by code, and passes them to PreencherModelo. That method gathers pairs of placeholder and
 * value in groups (school, student, class link, pre-enrolment) and hands them to Preencher. The
 * attendance table goes in a separate argument because it is markup and must not be escaped like
 * the values.
 */
#include "UntImpressaoDocumentoAluno.h"

#include "ClsAluno.h"
#include "ClsAulaDada.h"
#include "ClsEscola.h"
#include "ClsListaAlunos.h"
#include "ClsListaPeriodoLetivo.h"
#include "ClsTurmaRegular.h"
#include "NxqHtml.h"
#include "NxqImpressaoUtils.h"
#include "NxqValoresModelo.h"

#include <QStringList>

namespace {

using ImpressaoUtils::TValoresModelo;
using ValoresModelo::Adicionar;
using ValoresModelo::AdicionarData;
using ValoresModelo::AdicionarNumero;

// Only SexoMasculino picks the first word, and every other value falls to the second. The literals
// are decoded as UTF-8.
QString Termo(const TAluno& aluno, const char* masculino, const char* feminino)
{
    // A sex not set reads as the feminine, as the model texts expect.
    return QString::fromUtf8(aluno.Sexo() == EnSexo::SexoMasculino ? masculino : feminino);
}

void ValoresAluno(TValoresModelo& v, const TAluno& a)
{
    Adicionar(v, "{NOME ALUNO}", a.NomeExibicao());
    AdicionarNumero(v, "{CODIGO INEP ALUNO}", a.CodigoAlunoInep());
    AdicionarNumero(v, "{NIS ALUNO}", a.NIS());
    Adicionar(v, "{CPF}", a.CPF());
    Adicionar(v, "{NATURALIDADE ALUNO}", a.Naturalidade());
    Adicionar(v, "{UF NATURALIDADE ALUNO}", a.UFNaturalidade());
    AdicionarData(v, "{DATA NASCIMENTO}", a.DataNascimento());
    Adicionar(v, "{TERMO NASCIDO}", Termo(a, "nascido", "nascida"));
    Adicionar(v, "{TERMO FILHO}", Termo(a, "filho", "filha"));
    Adicionar(v, "{TERMO ALUNO}", Termo(a, "aluno", "aluna"));
    Adicionar(v, "{TERMO MATRICULADO}", Termo(a, "matriculado", "matriculada"));
    Adicionar(v, "{NOME PAI}", a.NomePai());
    Adicionar(v, "{NOME MAE}", a.NomeMae());
    // The unset nationality adds no pair, so the text ToStr gives for it stays out of the
    // document. Colour below and the shift in ValoresVinculo follow the same rule.
    if (a.Nacionalidade() != EnNacionalidade::NenhumaNacionalidade)
        Adicionar(v, "{NACIONALIDADE}", EnNacionalidade::ToStr(a.Nacionalidade()));
    Adicionar(v, "{PAIS ORIGEM}", a.PaisOrigem());
    if (a.Cor() != EnCor::CorNaoInformada)
        Adicionar(v, "{COR}", EnCor::ToStr(a.Cor()));
    Adicionar(v, "{EMAIL}", a.Email());
}

void ValoresVinculo(TValoresModelo& v, const TAlunoTurma& vinculo)
{
    Adicionar(v, "{NOME CURSO}", vinculo.NomeCurso());
    Adicionar(v, "{NOME SERIE}", vinculo.NomeSerie());
    Adicionar(v, "{NOME TURMA}", vinculo.NomeTurma());
    Adicionar(v, "{ANO LETIVO}", vinculo.Ano());
    if (vinculo.Turno() != 0)
        Adicionar(v, "{TURNO}", EnTurno::ToStr(vinculo.Turno()));
}

void ValoresPreMatricula(TValoresModelo& v, const TAlunoPreMatricula& pre)
{
    Adicionar(v, "{NOME ESCOLA PRE-MATRICULA}", pre.NomeEscola());
    Adicionar(v, "{NOME CURSO PRE-MATRICULA}", pre.NomeCurso());
    Adicionar(v, "{NOME SERIE PRE-MATRICULA}", pre.NomeSerie());
    Adicionar(v, "{NOME TURMA PRE-MATRICULA}", pre.NomeTurma());
}

// Sums every entry with this period code, since a class may hold several for one period: entries
// of 40 and 20 lessons give 60. A null list gives 0, which TabelaPresencas shows as dashes.
int AulasPeriodo(const TTurmaRegular& turma, int codigoPeriodo)
{
    int aulas = 0;
    const TListaAulasDadas* lista = turma.AulasDadas();
    for (int i = 0; lista && i < lista->Quantidade(); ++i)
        if (lista->Item(i)->CodigoPeriodoLetivo() == codigoPeriodo)
            aulas += lista->Item(i)->AulasDadas();
    return aulas;
}

}  // namespace

// A null list becomes an empty one, so MontarHtml can use m_alunos without a test and simply
// returns an empty text.
TImpressaoDocumentoAluno::TImpressaoDocumentoAluno(std::unique_ptr<TModeloDocumento> modelo,
                                                   const QString& observacoes, std::unique_ptr<TListaAlunos> alunos,
                                                   TFontes fontes)
    : TImpressaoModeloDocumento(std::move(modelo), observacoes),
      m_alunos(alunos ? std::move(alunos) : std::make_unique<TListaAlunos>()),
      m_fontes(std::move(fontes))
{
}

// Defined here and not in the header, where TEscola, TListaAlunos and TTurmaRegular are only
// declared: the unique_ptr members need the complete types to destroy them.
TImpressaoDocumentoAluno::~TImpressaoDocumentoAluno() = default;

// The rows are built first and the table around them last, so that a class without normal periods
// gives no lone header.
QString TImpressaoDocumentoAluno::TabelaPresencas(const TTurmaRegular* turma, const TAluno& aluno)
{
    const TListaPeriodosLetivos* periodos = turma ? turma->PeriodosLetivos() : nullptr;
    QStringList normais;
    for (int i = 0; periodos && i < periodos->Quantidade(); ++i) {
        const TPeriodoLetivo& periodo = *periodos->Item(i);
        if (periodo.Tipo() != EnTipoPeriodoLetivo::Normal)
            continue;
        const int aulas = AulasPeriodo(*turma, periodo.Codigo());
        // A student without grades loaded counts as having no absences: with 50 lessons given the
        // row reads 50 and 0.
        const int faltas = aluno.Notas() ? aluno.Notas()->TotalFaltasPeriodo(periodo.Codigo()) : 0;
        normais << QStringLiteral("    <tr>")
                << QStringLiteral("      <td class=\"ValorCampoBimestres\">%1</td>").arg(Html::Escapar(periodo.Nome()));
        // Without lessons given there is nothing to subtract from, so both columns show a dash,
        // even when absences exist.
        if (aulas <= 0) {
            normais << QStringLiteral("      <td>-</td>") << QStringLiteral("      <td>-</td>");
        } else {
            // Presences are lessons minus absences, held at zero: 50 lessons and 8 absences give
            // 42, while 10 and 12 give 0 and not -2. The absences are printed as counted.
            normais << QStringLiteral("      <td>%1</td>").arg(faltas < aulas ? aulas - faltas : 0)
                    << QStringLiteral("      <td>%1</td>").arg(faltas);
        }
        normais << QStringLiteral("    </tr>");
    }
    if (normais.isEmpty())
        return {};
    QStringList l{QStringLiteral("<div align=\"center\">"),
                  QStringLiteral("  <table class=\"TabelaPresencas\">"),
                  QStringLiteral("    <tr>"),
                  QStringLiteral("      <td class=\"ValorCampoBimestres\">&nbsp;</td>"),
                  QStringLiteral("      <td class=\"LabelPresencas\">Presenças</td>"),
                  QStringLiteral("      <td class=\"LabelFaltas\">Faltas</td>"),
                  QStringLiteral("    </tr>")};
    l << normais << QStringLiteral("  </table>") << QStringLiteral("</div>");
    return l.join(QStringLiteral("\r\n"));
}

QString TImpressaoDocumentoAluno::PreencherModelo(const TAluno& aluno, const TEscola* escola,
                                                  const TTurmaRegular* turma) const
{
    TValoresModelo valores;
    if (escola)
        ValoresModelo::AdicionarEscola(valores, *escola);
    ValoresAluno(valores, aluno);
    if (const TAlunoTurma* vinculo = aluno.AlunoTurma()) {
        ValoresVinculo(valores, *vinculo);
        // The wording depends on the course as well as the result, so it needs the class link, a
        // source to ask and a result already set. Otherwise neither result placeholder gets a
        // pair.
        if (m_fontes.Resultado && aluno.ResultadoFinal() != EnResultado::SemResultado) {
            const auto [descricao, complemento] = m_fontes.Resultado(vinculo->CodigoCurso(), aluno.ResultadoFinal());
            // The course not wording the result empties the placeholder.
            valores.append({QStringLiteral("{RESULTADO FINAL}"), descricao});
            Adicionar(valores, "{RESULTADO FINAL COM COMPLEMENTO}", complemento);
        }
    }
    if (aluno.PreMatricula())
        ValoresPreMatricula(valores, *aluno.PreMatricula());
    // The table is the program's own HTML; every value is escaped.
    return Preencher(valores, {{QStringLiteral("{TABELA DE PRESENCAS}"), TabelaPresencas(turma, aluno)}});
}

// The returned pointer belongs to the map and stays valid while the document lives, because later
// insertions do not move map elements. Callers must not delete it.
template <class T>
const T* TImpressaoDocumentoAluno::Ler(std::map<int, std::unique_ptr<T>>& lidos,
                                       const std::function<std::unique_ptr<T>(int)>& ler, int codigo)
{
    if (codigo <= 0 || !ler)
        return nullptr;
    auto achado = lidos.find(codigo);
    // A null answer is stored too, so a code that finds nothing is not read again for the next
    // student. If the source throws, nothing is stored.
    if (achado == lidos.end())
        achado = lidos.emplace(codigo, ler(codigo)).first;
    return achado->second.get();
}

// The school comes from the class link, but the class comes from the code the student carries, so
// a student without a link can still get an attendance table.
QString TImpressaoDocumentoAluno::MontarHtml()
{
    QStringList copias;
    for (int i = 0; i < m_alunos->Quantidade(); ++i) {
        const TAluno& aluno = *m_alunos->Item(i);
        const TAlunoTurma* vinculo = aluno.AlunoTurma();
        const TEscola* escola = vinculo ? Ler(m_escolas, m_fontes.Escola, vinculo->CodigoEscola()) : nullptr;
        const TTurmaRegular* turma = Ler(m_turmas, m_fontes.Turma, int(aluno.CodigoTurma()));
        copias.append(PreencherModelo(aluno, escola, turma));
    }
    return copias.join(QStringLiteral("\r\n"));
}

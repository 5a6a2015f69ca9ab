/*
 * Builds the HTML of a document by filling one text model for each series entry. For every entry
 * the record is fetched first, then the student and the school by the codes the record holds, and
 * the model's placeholders are replaced with their data. Fetching goes through the replaceable
 * functions of TFonte, so the filling does not depend on where the data comes from. Data that
 * cannot be found does not stop the printing; its placeholders are simply not given a value.
 */
#include "UntImpressaoDocumentoModuloHistorico.h"

#include "ClsAluno.h"
#include "ClsEscola.h"
#include "ClsHistorico.h"
#include "NxqImpressaoUtils.h"
#include "NxqValoresModelo.h"
#include "UntExcecoesDocumentos.h"
#include "UntLGCursos.h"
#include "UntLGHistoricos.h"

#include <QStringList>

using ImpressaoUtils::TValoresModelo;
using ValoresModelo::Adicionar;

namespace {
// The student's name and the course name come from the record, the personal data from the student,
// and the school attended, class, year and shift from the entry.
void ValoresAlunoESerie(TValoresModelo& v, const TSerieHistorico& serie, const THistorico& historico,
                        const TAluno& aluno, const QString& textoResultado)
{
    Adicionar(v, "{NOME ALUNO}", historico.NomeAluno());
    ValoresModelo::AdicionarNumero(v, "{CODIGO INEP ALUNO}", aluno.CodigoAlunoInep());
    Adicionar(v, "{NATURALIDADE ALUNO}", aluno.Naturalidade());
    Adicionar(v, "{UF NATURALIDADE ALUNO}", aluno.UFNaturalidade());
    ValoresModelo::AdicionarData(v, "{DATA NASCIMENTO}", aluno.DataNascimento());
    // A sex not set reads as the feminine, as the model texts expect.
    const bool masculino = aluno.Sexo() == EnSexo::SexoMasculino;
    Adicionar(v, "{TERMO NASCIDO}", masculino ? QStringLiteral("nascido") : QStringLiteral("nascida"));
    Adicionar(v, "{TERMO FILHO}", masculino ? QStringLiteral("filho") : QStringLiteral("filha"));
    Adicionar(v, "{TERMO ALUNO}", masculino ? QStringLiteral("aluno") : QStringLiteral("aluna"));
    Adicionar(v, "{TERMO MATRICULADO}", masculino ? QStringLiteral("matriculado") : QStringLiteral("matriculada"));
    Adicionar(v, "{NOME PAI}", aluno.NomePai());
    Adicionar(v, "{NOME MAE}", aluno.NomeMae());
    Adicionar(v, "{RESULTADO FINAL}", serie.ResultadoFinal());
    // The course's text for this result replaces the plain result only when there is one;
    // otherwise both placeholders print the same words.
    Adicionar(v, "{RESULTADO FINAL COM COMPLEMENTO}", textoResultado.isEmpty() ? serie.ResultadoFinal() : textoResultado);
    Adicionar(v, "{NOME ESCOLA CURSADA}", serie.NomeEscola());
    Adicionar(v, "{NOME CURSO}", historico.NomeCurso());
    Adicionar(v, "{NOME SERIE}", serie.NomeSerie());
    Adicionar(v, "{NOME TURMA}", serie.NomeTurma());
    Adicionar(v, "{ANO LETIVO}", serie.Ano());
    Adicionar(v, "{TURNO}", serie.Turno());
}
}  // namespace

// Each function asks for the logic instance when it is called, not when the source is built, so a
// document may be created before the instance exists. Without an instance the result is null, or
// an empty text for the result.
TImpressaoDocumentoModuloHistorico::TFonte TImpressaoDocumentoModuloHistorico::FontePadrao()
{
    TFonte fonte;
    fonte.Historico = [](int codigo) {
        TLGHistoricos* logica = TLGHistoricos::Instancia();
        // The record is loaded without its entries, since the entry being printed is already at
        // hand. A code of zero or less gives an empty record, not null.
        return logica ? logica->RecuperarHistorico(codigo, false) : nullptr;
    };
    fonte.Aluno = [](qint64 codigo) {
        TLGHistoricos* logica = TLGHistoricos::Instancia();
        return logica ? logica->RecuperarAluno(codigo) : nullptr;
    };
    fonte.Escola = [](int codigo) {
        TLGHistoricos* logica = TLGHistoricos::Instancia();
        return logica ? logica->RecuperarEscola(codigo, false, false, false) : nullptr;
    };
    fonte.TextoResultado = [](int curso, const QString& resultado) {
        TLGCursos* cursos = TLGCursos::Instancia();
        return cursos ? cursos->TextoDocumentoResultado(curso, resultado) : QString();
    };
    return fonte;
}

// A null list of entries becomes an empty one, so MontarHtml can loop without a test. A null model
// is kept as null and is refused later by ValidarParametros.
TImpressaoDocumentoModuloHistorico::TImpressaoDocumentoModuloHistorico(std::unique_ptr<TModeloDocumento> modelo,
                                                                       const QString& observacao,
                                                                       std::unique_ptr<TListaSeriesHistorico> series,
                                                                       TFonte fonte)
    : TDocumentoImpresso(QString()),
      m_modelo(std::move(modelo)),
      m_observacao(observacao),
      m_series(series ? std::move(series) : std::make_unique<TListaSeriesHistorico>()),
      m_fonte(std::move(fonte))
{
    // Reads m_modelo and not the parameter, which is null once it has been moved from.
    SetTextoLog(QStringLiteral("IMPRESSÃO DO MODELO DE DOCUMENTO %1").arg(m_modelo ? m_modelo->NomeDocumento()
                                                                                   : QString()));
}

TImpressaoDocumentoModuloHistorico::~TImpressaoDocumentoModuloHistorico() = default;

void TImpressaoDocumentoModuloHistorico::ValidarParametros()
{
    if (!m_modelo || m_modelo->Modelo().isEmpty())
        throw DocumentoSemModeloException(
            QStringLiteral("Não existe nenhum modelo vinculado ao modelo de documento selecionado."));
}

// Needs a model: m_modelo is dereferenced without a test, so ValidarParametros has to pass first.
// Plain values and ready-made HTML blocks are collected in separate lists and handed over
// together.
QString TImpressaoDocumentoModuloHistorico::PreencherModelo(const TSerieHistorico& serie, const THistorico* historico,
                                                            const TAluno* aluno, const TEscola* escola) const
{
    const TDadosTimbre timbre = ImpressaoUtils::DadosTimbre();
    TValoresModelo valores{
        {QStringLiteral("{CAMINHO LOGO ESTABELECIMENTO}"), ImpressaoUtils::EnderecoLogo(timbre.Estabelecimento.Logo)},
        {QStringLiteral("{CAMINHO LOGO ENTIDADE}"), ImpressaoUtils::EnderecoLogo(timbre.Entidade.Logo)},
    };
    if (escola)
        ValoresModelo::AdicionarEscola(valores, *escola);
    TValoresModelo blocos{{QStringLiteral("{TIMBRE}"), ImpressaoUtils::Timbre(timbre)}};
    // Both are needed, because the values mix fields of the record and of the student. The
    // observations are added under the same condition, so a copy without a student does not
    // receive them either.
    if (historico && aluno) {
        // TextoResultado may be left unset in a source; the plain result is then printed.
        const QString texto = m_fonte.TextoResultado ? m_fonte.TextoResultado(historico->CodigoCurso(),
                                                                              serie.ResultadoFinal())
                                                     : QString();
        ValoresAlunoESerie(valores, serie, *historico, *aluno, texto);
        if (!m_observacao.isEmpty())
            blocos.append({ImpressaoUtils::kMarcadorObservacoes, ValoresModelo::BlocoObservacoes(m_observacao)});
    }
    ValoresModelo::AdicionarHoje(valores, Agora().date());
    return ImpressaoUtils::PreencherModelo(m_modelo->Modelo(), valores, blocos);
}

QString TImpressaoDocumentoModuloHistorico::MontarHtml()
{
    QString html;
    // An empty list gives an empty text. Three entries give three copies, each with its own
    // "<br>", the last one included.
    for (int i = 0; i < m_series->Quantidade(); ++i) {
        const TSerieHistorico& serie = *m_series->Item(i);
        // Historico, Aluno and Escola are called without a test, so a custom source must set all
        // three: an empty std::function throws when called. The fetched objects live until the end
        // of this turn, and PreencherModelo only borrows them.
        const std::unique_ptr<THistorico> historico = m_fonte.Historico(serie.CodigoHistorico());
        const std::unique_ptr<TAluno> aluno = historico ? m_fonte.Aluno(historico->CodigoAluno()) : nullptr;
        const std::unique_ptr<TEscola> escola = historico ? m_fonte.Escola(historico->CodigoEscola()) : nullptr;
        html += PreencherModelo(serie, historico.get(), aluno.get(), escola.get()) + QStringLiteral("<br>");
    }
    return html;
}

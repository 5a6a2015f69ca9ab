// A document model printed for series entries of records: placeholders
// replaced or kept as written, the sex terms, values escaped, the
// observation as escaped lines, one copy per entry, the log text and the
// refusal of an empty model.
#include "ClsAluno.h"
#include "ClsEscola.h"
#include "ClsHistorico.h"
#include "UntExcecoesDocumentos.h"
#include "UntImpressaoDocumentoModuloHistorico.h"

#include <gtest/gtest.h>

namespace {

// Builds a model with a fixed name, which the log text shows, and the given text. An empty text
// makes the model that ValidarParametros refuses.
std::unique_ptr<TModeloDocumento> Modelo(const QString& texto)
{
    auto modelo = std::make_unique<TModeloDocumento>();
    modelo->SetNomeDocumento(QStringLiteral("DECLARAÇÃO"));
    modelo->SetModelo(texto);
    return modelo;
}

// The record 1 of student 7 at school 3; results without a course text but
// "APROVADO".
TImpressaoDocumentoModuloHistorico::TFonte Fonte(EnSexo::Valores sexo)
{
    TImpressaoDocumentoModuloHistorico::TFonte fonte;
    // Answers with the same record whatever the key is. The "<B>" in the name is there to show
    // that values are escaped in the HTML.
    fonte.Historico = [](int codigo) {
        auto h = std::make_unique<THistorico>();
        h->SetCodigoHistorico(codigo);
        h->SetCodigoAluno(7);
        h->SetCodigoEscola(3);
        h->SetCodigoCurso(1);
        h->SetNomeAluno(QStringLiteral("ANA <B>"));
        h->SetNomeCurso(QStringLiteral("FUNDAMENTAL"));
        return h;
    };
    // The sex is captured by copy, because the returned source is used after this function has
    // ended. The father's name is not set, so {NOME PAI} has nothing to replace it.
    fonte.Aluno = [sexo](qint64 codigo) {
        auto a = std::make_unique<TAluno>();
        a->SetCodigoAluno(codigo);
        a->SetSexo(sexo);
        a->SetNomeMae(QStringLiteral("MARIA"));
        return a;
    };
    // Only key and name are set. The missing e-mail is what keeps {EMAIL ESCOLA} as written in the
    // expected text.
    fonte.Escola = [](int codigo) {
        auto e = std::make_unique<TEscola>();
        e->SetCodigoEscola(codigo);
        e->SetNome(QStringLiteral("ESCOLA & CIA"));
        return e;
    };
    // An empty answer means there is no course text for the result. The document then shows the
    // result itself, as the "TRANSFERIDO" case checks.
    fonte.TextoResultado = [](int, const QString& resultado) {
        return resultado == QStringLiteral("APROVADO") ? QStringLiteral("APROVADO(A) PARA O ANO SEGUINTE") : QString();
    };
    return fonte;
}

// Makes one entry per result, all of record 1 and year 2025. The number of results is thus the
// number of copies printed, and an empty list gives no entry.
std::unique_ptr<TListaSeriesHistorico> Series(const QStringList& resultados)
{
    auto lista = std::make_unique<TListaSeriesHistorico>();
    for (const QString& resultado : resultados) {
        auto s = std::make_unique<TSerieHistorico>();
        s->SetCodigoHistorico(1);
        s->SetResultadoFinal(resultado);
        s->SetAno(QStringLiteral("2025"));
        lista->Adiciona(std::move(s));
    }
    return lista;
}

// Makes the inherited constructor and two members reachable, so the tests can check the HTML and
// the validation without printing.
class TDocumentoTeste : public TImpressaoDocumentoModuloHistorico {
public:
    using TImpressaoDocumentoModuloHistorico::TImpressaoDocumentoModuloHistorico;
    using TImpressaoDocumentoModuloHistorico::MontarHtml;
    using TImpressaoDocumentoModuloHistorico::ValidarParametros;
};

}  // namespace

TEST(DocumentoModuloHistorico, MarcadoresSubstituidosOuMantidos)
{
    // Each row is a template, the student's sex, the entry's result and the HTML expected. The
    // rows cover a lower-case placeholder, which is replaced as well, and placeholders without a
    // value, which stay. They also fix that an unset sex gives the feminine term, and that an
    // empty result leaves the result placeholder in place.
    const struct {
        const char* modelo;
        EnSexo::Valores sexo;
        const char* resultado;
        const char* esperado;
    } casos[] = {
        {"{NOME ALUNO}", EnSexo::SexoFeminino, "APROVADO", "ANA &lt;B&gt;"},
        {"{nome escola}", EnSexo::SexoFeminino, "APROVADO", "ESCOLA &amp; CIA"},
        {"{EMAIL ESCOLA}", EnSexo::SexoFeminino, "APROVADO", "{EMAIL ESCOLA}"},
        {"{NOME PAI}|{NOME MAE}", EnSexo::SexoFeminino, "APROVADO", "{NOME PAI}|MARIA"},
        {"{TERMO NASCIDO} {TERMO FILHO} {TERMO ALUNO} {TERMO MATRICULADO}", EnSexo::SexoMasculino, "APROVADO",
         "nascido filho aluno matriculado"},
        {"{TERMO NASCIDO} {TERMO FILHO} {TERMO ALUNO} {TERMO MATRICULADO}", EnSexo::SexoFeminino, "APROVADO",
         "nascida filha aluna matriculada"},
        {"{TERMO ALUNO}", EnSexo::NenhumSexo, "APROVADO", "aluna"},
        {"{RESULTADO FINAL COM COMPLEMENTO}", EnSexo::SexoFeminino, "APROVADO", "APROVADO(A) PARA O ANO SEGUINTE"},
        {"{RESULTADO FINAL COM COMPLEMENTO}", EnSexo::SexoFeminino, "TRANSFERIDO", "TRANSFERIDO"},
        {"{RESULTADO FINAL COM COMPLEMENTO}", EnSexo::SexoFeminino, "", "{RESULTADO FINAL COM COMPLEMENTO}"},
        {"{ANO LETIVO} {NOME CURSO} {NOME TURMA}", EnSexo::SexoFeminino, "", "2025 FUNDAMENTAL {NOME TURMA}"},
    };
    for (const auto& c : casos) {
        TDocumentoTeste documento(Modelo(QString::fromUtf8(c.modelo)), QString(),
                                  Series({QString::fromUtf8(c.resultado)}), Fonte(c.sexo));
        // The one entry makes one copy, and each copy ends with "<br>". The template "{TERMO
        // ALUNO}" for a male student would thus give "aluno<br>".
        EXPECT_EQ(documento.MontarHtml(), QString::fromUtf8(c.esperado) + QStringLiteral("<br>")) << c.modelo;
    }
}

TEST(DocumentoModuloHistorico, CopiasObservacaoLogEModeloVazio)
{
    // Two entries with the same result: the document must repeat the whole model for each of them
    // and not join equal ones.
    TDocumentoTeste documento(Modelo(QStringLiteral("<p>{OBSERVACOES DOCUMENTOS DECLARACOES}</p>")),
                              QStringLiteral("LINHA <1>\nLINHA 2"),
                              Series({QStringLiteral("APROVADO"), QStringLiteral("APROVADO")}), Fonte(EnSexo::SexoFeminino));
    // Each line of the observation is escaped and closed with "<br>", the last one too. The "<br>"
    // after "</p>" is the one that ends the copy.
    const QString copia = QStringLiteral("<p>LINHA &lt;1&gt;<br>LINHA 2<br></p><br>");
    EXPECT_EQ(documento.MontarHtml(), copia + copia);
    EXPECT_EQ(documento.TextoLog(), QStringLiteral("IMPRESSÃO DO MODELO DE DOCUMENTO DECLARAÇÃO"));
    // The model has a text, so the validation must let it through. The refusals come at the end of
    // the test.
    EXPECT_NO_THROW(documento.ValidarParametros());

    // No record: the student's and entry's placeholders stay.
    auto fonte = Fonte(EnSexo::SexoFeminino);
    // Only the record is missing here, while the student source would still answer. {TERMO ALUNO}
    // stays all the same, since the student is reached through the record.
    fonte.Historico = [](int) { return std::unique_ptr<THistorico>(); };
    TDocumentoTeste semRegistro(Modelo(QStringLiteral("{NOME ALUNO}{TERMO ALUNO}")), QString(), Series({QString()}),
                                fonte);
    EXPECT_EQ(semRegistro.MontarHtml(), QStringLiteral("{NOME ALUNO}{TERMO ALUNO}<br>"));

    // A model with an empty text and no model at all are refused with the same exception.
    TDocumentoTeste vazio(Modelo(QString()), QString(), Series({}), Fonte(EnSexo::SexoFeminino));
    EXPECT_THROW(vazio.ValidarParametros(), DocumentoSemModeloException);
    TDocumentoTeste semModelo(nullptr, QString(), Series({}), Fonte(EnSexo::SexoFeminino));
    EXPECT_THROW(semModelo.ValidarParametros(), DocumentoSemModeloException);
}

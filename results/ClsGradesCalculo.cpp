/*
 * Turns the two grids from text cells into typed rows and back, with one pair of Ler and Textos
 * per grid. Ler converts cell by cell, and the first cell that raises abandons the whole grid, so
 * a caller gets a full grid or none. Textos gives one text row for each typed row, in the same
 * order. Both directions find their cells through the Coluna enum of their namespace, so a column
 * changed there has to be handled in both.
 */
#include "ClsGradesCalculo.h"

#include "ClsErroConversao.h"
#include "NxqMorUtils.h"
#include "UntLGControlUtils.h"

namespace {

// The whole text must be an integer: blanks around it are dropped, but an empty cell, "7,0" or a
// value beyond the int range raises with the text as it was given.
int Inteiro(const QString& texto)
{
    bool ok = false;
    const int valor = texto.trimmed().toInt(&ok);
    if (!ok)
        ErroConversao::Numero(texto);
    return valor;
}

// Blanks are not dropped here: "true" passes, " TRUE" and an empty cell raise.
bool Booleano(const QString& texto)
{
    if (texto.compare(QLatin1String("TRUE"), Qt::CaseInsensitive) == 0)
        return true;
    if (texto.compare(QLatin1String("FALSE"), Qt::CaseInsensitive) == 0)
        return false;
    throw EErroConversao(QStringLiteral("'%1' não é um valor lógico válido.").arg(texto));
}

}  // namespace

namespace GradeDisciplinas {

TGradeDisciplinas Ler(const TGradeTextos& textos)
{
    TGradeDisciplinas grade;
    grade.reserve(size_t(textos.Linhas()));
    for (int l = 0; l < textos.Linhas(); ++l) {
        const auto celula = [&](int coluna) -> const QString& { return textos.Celula(l, coluna); };
        TLinhaDisciplina linha;
        // In this namespace a bare Codigo is the column number and linha.Codigo the field.
        linha.Codigo = Inteiro(celula(Codigo));
        linha.Nome = celula(Nome);
        linha.ValidaNotas = Booleano(celula(ValidaNotas));
        linha.TipoAvaliacao = EnTipoAvaliacao::StrToTipoAvaliacao(celula(TipoAvaliacao));
        // The type read just above picks the parser of the three averages, so it must be converted
        // before them: "7,5" becomes a number in a series by average and stays plain text in a
        // series by concept.
        const auto valor = linha.TipoAvaliacao == EnTipoAvaliacao::AvalConceito ? &TNotaGrade::DeConceito
                                                                                : &TNotaGrade::DeTexto;
        linha.MediaParcial = valor(celula(MediaParcial));
        linha.Media = valor(celula(Media));
        linha.MediaAposRec = valor(celula(MediaAposRec));
        linha.Resultado = EnResultado::StrToResultado(celula(Resultado).trimmed());
        linha.Faltas = Inteiro(celula(Faltas));
        linha.AulasDadas = Inteiro(celula(AulasDadas));
        // An empty cell means no area and is tested first because Inteiro raises on it; Textos
        // writes 0 back as the empty cell.
        linha.CodigoArea = celula(CodigoArea).trimmed().isEmpty() ? 0 : Inteiro(celula(CodigoArea));
        linha.CodigoConceitoParcial = Inteiro(celula(CodigoConceitoParcial));
        linha.CodigoConceito = Inteiro(celula(CodigoConceito));
        grade.push_back(std::move(linha));
    }
    return grade;
}

TGradeTextos Textos(const TGradeDisciplinas& grade)
{
    TGradeTextos textos(Colunas);
    for (const TLinhaDisciplina& linha : grade) {
        // Created with all 13 cells empty, so they can be set by index in any order.
        QStringList c(Colunas);
        c[Codigo] = QString::number(linha.Codigo);
        c[Nome] = linha.Nome;
        c[ValidaNotas] = ControlUtils::BoolParaTrueFalse(linha.ValidaNotas);
        c[TipoAvaliacao] = EnTipoAvaliacao::ToStr(linha.TipoAvaliacao);
        c[MediaParcial] = linha.MediaParcial.Texto();
        c[Media] = linha.Media.Texto();
        c[Resultado] = EnResultado::ToStr(linha.Resultado);
        c[Faltas] = QString::number(linha.Faltas);
        c[AulasDadas] = QString::number(linha.AulasDadas);
        c[CodigoArea] = linha.CodigoArea == 0 ? QString() : QString::number(linha.CodigoArea);
        c[CodigoConceitoParcial] = QString::number(linha.CodigoConceitoParcial);
        c[CodigoConceito] = QString::number(linha.CodigoConceito);
        c[MediaAposRec] = linha.MediaAposRec.Texto();
        textos.AdicionarLinha(c);
    }
    return textos;
}

}  // namespace GradeDisciplinas

namespace GradePeriodos {

TGradeNotasPeriodos Ler(const TGradeTextos& textos)
{
    TGradeNotasPeriodos grade;
    grade.reserve(size_t(textos.Linhas()));
    for (int l = 0; l < textos.Linhas(); ++l) {
        const auto celula = [&](int coluna) -> const QString& { return textos.Celula(l, coluna); };
        // Each field is set from its cell, so the -1 defaults do not stand in for an empty one:
        // "not informed" has to arrive as the text "-1", and an empty Faltas raises.
        TLinhaPeriodo linha;
        linha.CodigoDisciplina = Inteiro(celula(CodigoDisciplina));
        linha.CodigoPeriodo = Inteiro(celula(CodigoPeriodo));
        linha.Tipo = EnTipoPeriodoLetivo::StrToTipoPeriodoLetivo(celula(Tipo));
        linha.TipoAvaliacao = EnTipoAvaliacao::StrToTipoAvaliacao(celula(TipoAvaliacao));
        linha.Ordem = Inteiro(celula(Ordem));
        linha.Peso = MorUtils::TextoParaReal(celula(Peso));
        linha.MediaPeriodo = MorUtils::TextoParaReal(celula(MediaPeriodo));
        // Nota and Conceito are both read whatever TipoAvaliacao says, so a Nota that is not a
        // valid grade text raises even in a row by concept.
        linha.Nota = TNotaGrade::DeTexto(celula(Nota));
        linha.Faltas = Inteiro(celula(Faltas));
        linha.AulasDadas = Inteiro(celula(AulasDadas));
        linha.CodigoConceito = Inteiro(celula(CodigoConceito));
        linha.Conceito = TNotaGrade::DeConceito(celula(Conceito));
        grade.push_back(std::move(linha));
    }
    return grade;
}

TGradeTextos Textos(const TGradeNotasPeriodos& grade)
{
    TGradeTextos textos(Colunas);
    for (const TLinhaPeriodo& linha : grade) {
        QStringList c(Colunas);
        c[CodigoDisciplina] = QString::number(linha.CodigoDisciplina);
        c[CodigoPeriodo] = QString::number(linha.CodigoPeriodo);
        c[Tipo] = EnTipoPeriodoLetivo::ToStr(linha.Tipo);
        c[TipoAvaliacao] = EnTipoAvaliacao::ToStr(linha.TipoAvaliacao);
        c[Ordem] = QString::number(linha.Ordem);
        c[Peso] = TextoReal(linha.Peso);
        c[MediaPeriodo] = TextoReal(linha.MediaPeriodo);
        c[Nota] = linha.Nota.Texto();
        c[Faltas] = QString::number(linha.Faltas);
        c[AulasDadas] = QString::number(linha.AulasDadas);
        c[CodigoConceito] = QString::number(linha.CodigoConceito);
        c[Conceito] = linha.Conceito.Texto();
        textos.AdicionarLinha(c);
    }
    return textos;
}

QString TextoReal(double valor)
{
    // Fifteen digits leave the binary tail out: 0.1 + 0.2 gives "0,3". The marker -1 comes out as
    // "-1", the form Ler expects.
    return QString::number(valor, 'g', 15).replace(QLatin1Char('.'), QLatin1Char(','));
}

}  // namespace GradePeriodos

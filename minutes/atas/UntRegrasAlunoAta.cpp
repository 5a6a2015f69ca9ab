/*
 * Decides, from texts, result values and cell positions alone, what the minutes editing accepts
 * and shows. The performance and movement results do not overlap, and a value in neither group,
 * such as Cursando, gets false from both tests. Grade texts go through NotaArmazenada towards
 * storage and NotaExibida towards the grid, while TeclaCelula filters keys and AvisoNota compares
 * a typed grade with the year's weight. No state is kept between calls.
 */
#include "UntRegrasAlunoAta.h"

#include "ClsErroConversao.h"
#include "UntLGControlUtils.h"
#include "UntRegrasSerieHistorico.h"

namespace RegrasAlunoAta {

namespace {
const QChar kNulo(0);

// Hours and minutes of a duration text; an empty part counts 0.
std::pair<int, int> HorasMinutos(const QString& texto)
{
    // "12:30" gives 12 and 30, ":45" gives 0 and 45, and "12" has no colon, so it gives 12 and 0.
    const qsizetype dois = texto.indexOf(QLatin1Char(':'));
    if (dois < 0)
        return {texto.trimmed().toInt(), 0};
    return {texto.left(dois).trimmed().toInt(), texto.mid(dois + 1).trimmed().toInt()};
}

// A point is the decimal separator only when the text has no comma and
// one point: "7.5" is seven and a half, never seventy-five.
QString ComVirgula(const QString& texto)
{
    // "1.234,5" and "1.234.567" come back unchanged, since their points cannot be the decimal
    // separator.
    if (!texto.contains(QLatin1Char(',')) && texto.count(QLatin1Char('.')) == 1)
        return ControlUtils::TrocarPontoPorVirgula(texto);
    return texto;
}
}  // namespace

bool ResultadoRendimento(EnResultado::Valores resultado)
{
    using namespace EnResultado;
    return resultado == Aprovado || resultado == Reprovado || resultado == Promovido || resultado == Retido
           || resultado == Noa;
}

bool ResultadoMovimentacao(EnResultado::Valores resultado)
{
    using namespace EnResultado;
    return resultado == Transferido || resultado == Evadido || resultado == Desistente || resultado == Avancado
           || resultado == Falecido || resultado == Classificado || resultado == Reclassificado;
}

bool ResultadoComSerieAvanco(EnResultado::Valores resultado)
{
    using namespace EnResultado;
    return resultado == Avancado || resultado == Classificado || resultado == Reclassificado;
}

bool FaltasMenorQueCargaHoraria(const QString& faltas, const QString& cargaHoraria)
{
    if (faltas.contains(QLatin1Char(':')) || cargaHoraria.contains(QLatin1Char(':'))) {
        const auto [hf, mf] = HorasMinutos(faltas);
        const auto [hc, mc] = HorasMinutos(cargaHoraria);
        // "10:30" against "10:45" passes on the minutes, 30 < 45. "200" against "200:00" is 200
        // and 0 on both sides, and equal is not less, so it fails.
        return hf < hc || (hf == hc && mf < mc);
    }
    // An empty or unreadable text converts to 0, so empty absences pass against any positive
    // workload.
    return faltas.trimmed().toLongLong() < cargaHoraria.trimmed().toLongLong();
}

QString NotaArmazenada(const QString& texto)
{
    const QString nota = texto.trimmed();
    if (!ControlUtils::IsNumeroDecimal(nota))
        return nota;
    return ControlUtils::FormatarCasasDecimais(ComVirgula(nota), 3);
}

QString NotaExibida(const QString& texto, int decimais)
{
    if (texto.isEmpty() || !ControlUtils::IsNumeroDecimal(texto))
        return texto;
    // A text can pass IsNumeroDecimal and still fail to convert; the grid then shows it as stored
    // instead of raising an error.
    try {
        return ControlUtils::FormatarNumeroTexto(ControlUtils::TrocarPontoPorVirgula(texto), decimais);
    } catch (const EErroConversao&) {
        return texto;
    }
}

QString AvisoNota(const QString& texto, int peso)
{
    if (texto.isEmpty() || !ControlUtils::IsNumeroDecimal(texto))
        return {};
    double valor = 0;
    try {
        valor = ControlUtils::TextoParaReal(ComVirgula(texto));
    } catch (const EErroConversao&) {
        return {};  // "1,2,3" is refused as it is typed; nothing to compare
    }
    // A grade equal to the weight stands: with a weight of 10, "10" gives no warning and "10,5"
    // does.
    if (valor <= peso)
        return {};
    return QStringLiteral("O valor da nota: %1 é superior ao peso do ano letivo: %2.").arg(texto).arg(peso);
}

QChar TeclaCelula(int coluna, const QString& texto, QChar tecla)
{
    if (coluna == ColNota) {
        // The minus is settled before the shared filter is asked, and only an empty cell takes it,
        // so it cannot follow other characters.
        if (tecla == QLatin1Char('-'))
            return texto.isEmpty() ? tecla : kNulo;
        // The grade filter of the record grids, in its concept-letters form.
        return RegrasSerieHistorico::TeclaGrade(RegrasSerieHistorico::ColNota, texto, tecla, 0, false);
    }
    if (coluna == ColFaltas)
        return RegrasSerieHistorico::TeclaGrade(RegrasSerieHistorico::ColFaltas, texto, tecla, 0, false);
    return kNulo;
}

// Tries the cells to the right in the same row first, then searches downwards. It never wraps to
// the first row, and the search down skips rows whose cell is not editable.
TCelula ProximaCelula(int linha, int coluna, int linhas, const std::function<bool(int, int)>& editavel)
{
    const TCelula aqui{linha, coluna};
    if (linha >= linhas - 1) {
        // At the last row only the cells to the right remain.
        if (coluna == ColNota && editavel(linha, ColFaltas))
            return {linha, ColFaltas};
        if ((coluna == ColNota || coluna == ColFaltas) && editavel(linha, ColNoa))
            return {linha, ColNoa};
        return aqui;
    }
    switch (coluna) {
    case ColNota:
        if (editavel(linha, ColFaltas))
            return {linha, ColFaltas};
        if (editavel(linha, ColNoa))
            return {linha, ColNoa};
        for (int l = linha + 1; l < linhas; ++l)
            if (editavel(l, ColNota))
                return {l, ColNota};
        return aqui;
    case ColFaltas:
        if (editavel(linha, ColNoa))
            return {linha, ColNoa};
        // The row is chosen by its absence cell, but the move lands on that row's grade when it is
        // editable too, so the new row is filled from the left.
        for (int l = linha + 1; l < linhas; ++l)
            if (editavel(l, ColFaltas))
                return {l, editavel(l, ColNota) ? ColNota : ColFaltas};
        return aqui;
    case ColNoa:
        // linha + 1 is a valid row here because the last row has already returned above. Only the
        // very next row is tried for its grade; after that the search goes by the NOA cell.
        if (editavel(linha + 1, ColNota))
            return {linha + 1, ColNota};
        for (int l = linha + 1; l < linhas; ++l)
            if (editavel(l, ColNoa))
                return {l, ColNoa};
        return aqui;
    default:
        return aqui;
    }
}

}  // namespace RegrasAlunoAta

/*
 * Calculates the averages and the result of each discipline in the student's series. For the
 * formula types, the series rules are read once, then each discipline goes through the partial
 * average, the average after recovery and the final average, and its result is derived from the
 * last one. Formulas become plain number text in MontarExpressao and are evaluated by TExpressao.
 * The concept type only checks that the periods are complete and fills the final concept from the
 * partial one. Grades travel as text, with "-1" for not informed and -2 for exempt.
 */
#include "UntProcessadoresDisciplina.h"

#include "ClsDecimal.h"
#include "NxqMorUtils.h"
#include "UntExcecoesResultados.h"
#include "UntExpressao.h"
#include "UntLGControlUtils.h"
#include "UntRegrasArredondamento.h"

namespace {

// Compared as text throughout, also by the student processors, so it is stored without going
// through the rounding or the decimal formatting.
const QString NaoInformado = QStringLiteral("-1");

TDecimal Numero(const QString& texto) { return TDecimal::DeTexto(texto); }

std::unique_ptr<TAproveitamento> NovaMedia(const QString& nota)
{
    return std::make_unique<TAproveitamento>(nota, EnTipoAvaliacao::AvalMedia);
}

// At least one period, and every NORMAL period informed; recovery periods
// may be empty.
bool PeriodosCompletos(const TDisciplinaCalculo& disciplina)
{
    if (disciplina.Periodos().Vazia())
        return false;
    for (const TPeriodoLetivoCalculo* periodo : disciplina.Periodos())
        if (periodo->Tipo() == EnTipoPeriodoLetivo::Normal && periodo->Nota() == NaoInformado)
            return false;
    return true;
}

// A grade of "0" counts as a value; only the exact text "-1" means that nothing was informed.
bool PossuiValor(const TDisciplinaCalculo& disciplina, EnTipoPeriodoLetivo::Valores tipo)
{
    for (const TPeriodoLetivoCalculo* periodo : disciplina.Periodos())
        if (periodo->Tipo() == tipo && periodo->Nota() != NaoInformado)
            return true;
    return false;
}

// The highest recovery grade, from "0": -1 and 0 never replace it.
QString MaiorRecuperacao(const TDisciplinaCalculo& disciplina)
{
    // The text is kept beside its decimal value so that the grade is returned as it was written.
    // The comparison is strict, so of two equal grades the first in the list stays.
    QString maior = QStringLiteral("0");
    TDecimal valorMaior;
    for (const TPeriodoLetivoCalculo* periodo : disciplina.Periodos()) {
        if (periodo->Tipo() != EnTipoPeriodoLetivo::Recuperacao)
            continue;
        const TDecimal valor = Numero(periodo->Nota());
        if (valor > valorMaior) {
            maior = periodo->Nota();
            valorMaior = valor;
        }
    }
    return maior;
}

// The last informed recovery grade, from "0": a grade replaces it when its
// period's order is not below the previous recovery period's.
QString UltimaRecuperacao(const TDisciplinaCalculo& disciplina)
{
    QString ultima = QStringLiteral("0");
    const TPeriodoLetivoCalculo* anterior = nullptr;
    for (const TPeriodoLetivoCalculo* periodo : disciplina.Periodos()) {
        if (periodo->Tipo() != EnTipoPeriodoLetivo::Recuperacao)
            continue;
        // The first recovery period is compared with itself, so its order passes the test below.
        if (!anterior)
            anterior = periodo;
        if (Numero(periodo->Nota()) > TDecimal::DeInteiro(-1) && periodo->Ordem() >= anterior->Ordem())
            ultima = periodo->Nota();
        // Moves on even when the period has no grade. The order is thus compared with the recovery
        // period just before it in the list, not with the one that gave the current grade; in a
        // list sorted by order the result is the last informed grade.
        anterior = periodo;
    }
    return ultima;
}

// The grade of the first special-recovery period above -1, unchanged; the
// empty text when there is none.
QString RecuperacaoEspecial(const TDisciplinaCalculo& disciplina)
{
    for (const TPeriodoLetivoCalculo* periodo : disciplina.Periodos())
        if (periodo->Tipo() == EnTipoPeriodoLetivo::RecuperacaoEspecial
            && Numero(periodo->Nota()) > TDecimal::DeInteiro(-1))
            return periodo->Nota();
    return QString();
}

// The series rules, read once per student.
struct TRegrasSerie {
    // Keeps a reference to the series, which must outlive this object. The exempt mark -2 is
    // prepared here with the grade decimals, so with two decimals it reads "-2,00"; it is
    // therefore compared as a number, not as text.
    explicit TRegrasSerie(const TSerieCalculo& serie)
        : serie(serie),
          regras(serie.RegrasArredondamento()),
          arredondar(serie.ArredondaMedia() && serie.CasasDecimais() > 0),
          minimo(TDecimal::DeReal(serie.MinimoAprovacao())),
          isento(MorUtils::FormatarNumeroTexto(ControlUtils::TrocarPontoPorVirgula(QStringLiteral("-2")),
                                               serie.CasasDecimais()))
    {
    }

    // Format with the grade decimals, then the course's rounding table.
    QString Arredondar(const QString& media) const
    {
        // The formatting must come first because RoundByRules acts on the last character. With no
        // decimals that character would be the units digit, and an action 0 would turn 7 into 0,
        // so the table is skipped then.
        return arredondar ? RoundByRules(MorUtils::FormatarNumeroTexto(media, serie.CasasDecimais()), regras) : media;
    }

    const TSerieCalculo& serie;
    TRegrasArredondamento regras;
    bool arredondar;
    TDecimal minimo;
    QString isento;
};

QString Avaliar(const TDisciplinaCalculo& disciplina, const QString& formula, const QString& media)
{
    return TExpressao::Avaliar(TProcessadorMedia::MontarExpressao(disciplina, formula, media));
}

// Called with the rounded partial average, and only when some recovery period has a value. The
// chosen grade or formula result is rounded once more at the end, whatever the criterion.
QString MediaAposRecuperacao(const TDisciplinaCalculo& disciplina, const TRegrasSerie& regras, const QString& media)
{
    QString recuperacao;
    switch (regras.serie.CriterioMediaFinal()) {
    case EnCriterioMediaFinal::MaiorEntreRecuperacoes:
        recuperacao = MaiorRecuperacao(disciplina);
        break;
    case EnCriterioMediaFinal::MaiorEntreMediaRecuperacoes: {
        const QString maior = MaiorRecuperacao(disciplina);
        // With an average of 5 and a best recovery of 4 this keeps 5, whereas the criterion above
        // gives 4. On a tie the average stays.
        recuperacao = Numero(maior) > Numero(media) ? maior : media;
        break;
    }
    case EnCriterioMediaFinal::UltimaRecuperacao:
        recuperacao = UltimaRecuperacao(disciplina);
        break;
    default: {
        // Criterion 1 (and any value without a criterion of its own, as the
        // stored text gives 1 for anything else): the final-average formula,
        // M standing for the average.
        const QString expandida =
            TProcessadorMedia::MontarExpressao(disciplina, regras.serie.FormulaMediaFinal(), media);
        recuperacao = expandida == NaoInformado ? media : TExpressao::Avaliar(expandida);
        break;
    }
    }
    return regras.Arredondar(recuperacao);
}

// The marks -1 and -2 are tested before the failure because both are normally below the minimum:
// an exempt discipline would otherwise come out as failed. A grade equal to the minimum is
// approved.
EnResultado::Valores ResultadoDisciplina(const QString& media, const TDecimal& minimo)
{
    const TDecimal valor = Numero(media);
    if (valor == TDecimal::DeInteiro(-1))
        return EnResultado::Cursando;
    if (valor == TDecimal::DeInteiro(-2) || valor >= minimo)
        return EnResultado::Aprovado;
    return EnResultado::Reprovado;
}

// The values are worked out in local texts and stored only at the end, so an error raised by a
// formula leaves this discipline as it was. Missing grades are tested before ValidaNotas, so a
// discipline with an uninformed normal period stays CURSANDO even when its grades are not
// validated.
void CalcularDisciplina(TDisciplinaCalculo& disciplina, const TRegrasSerie& regras)
{
    QString parcial, aposRecuperacao, final;
    if (!PeriodosCompletos(disciplina)) {
        parcial = aposRecuperacao = final = NaoInformado;
    } else if (!disciplina.ValidaNotas()) {
        parcial = aposRecuperacao = final = regras.isento;
    } else {
        // The average formula has no average to refer to yet, so an M in it expands to nothing.
        parcial = regras.Arredondar(Avaliar(disciplina, regras.serie.FormulaMedia(), QString()));
        // The rounded value is what meets the minimum: with a minimum of 7,5 and the action 7 →
        // 10, a calculated 7,47 becomes 7,50 and passes. Recovery and special-recovery grades are
        // then ignored.
        if (Numero(parcial) >= regras.minimo) {
            aposRecuperacao = final = parcial;
        } else {
            aposRecuperacao = PossuiValor(disciplina, EnTipoPeriodoLetivo::Recuperacao)
                                  ? MediaAposRecuperacao(disciplina, regras, parcial)
                                  : parcial;
            // The special-recovery grade replaces the final average as it is.
            final = PossuiValor(disciplina, EnTipoPeriodoLetivo::RecuperacaoEspecial) ? RecuperacaoEspecial(disciplina)
                                                                                        : aposRecuperacao;
        }
    }
    disciplina.SetMediaParcial(NovaMedia(parcial));
    disciplina.SetMediaAposRec(NovaMedia(aposRecuperacao));
    disciplina.SetMedia(NovaMedia(final));
    disciplina.SetResultado(ResultadoDisciplina(final, regras.minimo));
}

}  // namespace

void TProcessadorMedia::Processar(TAlunoCalculo& aluno)
{
    const TRegrasSerie regras(*aluno.SerieCalculo());
    for (TDisciplinaCalculo* disciplina : aluno.SerieCalculo()->Disciplinas())
        CalcularDisciplina(*disciplina, regras);
}

// Plain text substitution in one pass; the arithmetic is left to TExpressao. With grades 7,5 and 8
// and weights 1 and 2, "(B1*P1+B2*P2)/(P1+P2)#" becomes "(7,5*1+8*2)/(1+2)". The tokens are the
// capitals M, B and P; other characters are copied as they are.
QString TProcessadorMedia::MontarExpressao(const TDisciplinaCalculo& disciplina, const QString& formula,
                                           const QString& media)
{
    QStringView texto = formula;
    if (texto.endsWith(QLatin1Char('#')))
        texto.chop(1);
    QString expandida;
    expandida.reserve(texto.size() * 3);
    for (qsizetype i = 0; i < texto.size(); ++i) {
        const QChar c = texto[i];
        if (c == QLatin1Char('M')) {
            expandida += media;
            continue;
        }
        if (c != QLatin1Char('B') && c != QLatin1Char('P')) {
            expandida += c;
            continue;
        }
        if (i + 1 >= texto.size() || texto[i + 1] < QLatin1Char('0') || texto[i + 1] > QLatin1Char('9'))
            throw EFormulaInvalida(
                QStringLiteral("A fórmula '%1' tem '%2' sem o número do período letivo.").arg(formula, c));
        // One digit is read, so a token reaches the orders 0 to 9. The increment steps over the
        // digit, which would otherwise be copied after the value.
        const int ordem = texto[++i].unicode() - '0';
        const TPeriodoLetivoCalculo* periodo = PeriodoPorOrdem(disciplina, ordem);
        if (!periodo)
            throw EFormulaInvalida(QStringLiteral("A fórmula '%1' usa o período letivo de ordem %2, que a disciplina "
                                                  "%3 não tem.")
                                       .arg(formula)
                                       .arg(ordem)
                                       .arg(disciplina.CodigoDisciplina()));
        if (c == QLatin1Char('P'))
            expandida += TDecimal::DeReal(periodo->Peso()).TextoGeral();
        else
            expandida += periodo->Nota() == NaoInformado ? QStringLiteral("0") : periodo->Nota();
    }
    return expandida;
}

TPeriodoLetivoCalculo* TProcessadorMedia::PeriodoPorOrdem(const TDisciplinaCalculo& disciplina, int ordem)
{
    return disciplina.Periodos().Primeiro([ordem](const TPeriodoLetivoCalculo* p) { return p->Ordem() == ordem; });
}

// A final concept already chosen is kept only while the partial one is informed: when the partial
// is "-1", the copy puts "-1" in the final too and the discipline is CURSANDO. A concept never
// gives REPROVADO.
void TProcessadorConceito::Processar(TAlunoCalculo& aluno)
{
    for (TDisciplinaCalculo* disciplina : aluno.SerieCalculo()->Disciplinas()) {
        if (!PeriodosCompletos(*disciplina)) {
            disciplina->SetMediaParcial(NovaMedia(NaoInformado));
            disciplina->SetMedia(NovaMedia(NaoInformado));
        } else if (disciplina->Media()->Nota() == NaoInformado || disciplina->MediaParcial()->Nota() == NaoInformado) {
            // The final concept falls back to the partial one (an empty
            // partial concept leaves the final one empty too). A copy: the
            // two values stay independent objects.
            auto copia = std::make_unique<TAproveitamento>();
            copia->Atribuir(disciplina->MediaParcial());
            disciplina->SetMedia(std::move(copia));
        }
        disciplina->SetResultado(disciplina->Media()->Nota() == NaoInformado ? EnResultado::Cursando
                                                                             : EnResultado::Promovido);
    }
}

std::unique_ptr<IProcessadorDisciplina> TProcessadorDisciplinaFactory::CriarProcessador(
    EnTipoAvaliacao::Valores tipo) const
{
    switch (tipo) {
    case EnTipoAvaliacao::AvalMedia:
        return std::make_unique<TProcessadorMedia>();
    case EnTipoAvaliacao::AvalConceito:
        return std::make_unique<TProcessadorConceito>();
    case EnTipoAvaliacao::AvalPersonalizada:
        return std::make_unique<TProcessadorPersonalizado>();
    default:
        throw ETipoAvaliacaoInvalido(
            QStringLiteral("O tipo de avaliação %1 da série não tem cálculo de resultados.").arg(int(tipo)));
    }
}

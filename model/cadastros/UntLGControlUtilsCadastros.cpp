/*
 * Builds Portuguese messages on two subjects: conflicting or incomplete deficiency marks, and a
 * student's movements in complementary-activity or AEE classes. The critics look items up by code
 * in the list they are given, leave it unchanged, and answer with an empty text when there is
 * nothing to report. A change to the multiple-deficiency item is passed from the first critic to
 * the second. The two movement functions differ only in the class wording they hand to a shared
 * helper.
 */
#include "UntLGControlUtilsCadastros.h"

#include "EnumDeficiencia.h"

#include <QStringList>

#include <QList>

namespace ControlUtils {

namespace {

QString Aspas(const QString& texto) { return QLatin1Char('\'') + texto + QLatin1Char('\''); }

// "'A'", "'A' e 'B'", "'A', 'B' e 'C'".
QString JuntarComE(const QStringList& nomes)
{
    // Handles zero or one name here, because last() below needs a non-empty list.
    if (nomes.size() < 2)
        return nomes.join(QString());
    return nomes.mid(0, nomes.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" e ") + nomes.last();
}

// The pairs are symmetric: 1 lists 3 and 3 lists 1, so a clash is found whichever of the two items
// was changed. A new pair must go into both cases.
QList<int> Excluidos(int codigo)
{
    switch (codigo) {
    case EnDeficiencia::Cegueira:
        return {EnDeficiencia::BaixaVisao, EnDeficiencia::Surdez, EnDeficiencia::Surdocegueira};
    case EnDeficiencia::BaixaVisao:
        return {EnDeficiencia::Cegueira, EnDeficiencia::Surdocegueira};
    case EnDeficiencia::Surdez:
        return {EnDeficiencia::Cegueira, EnDeficiencia::DeficienciaAuditiva, EnDeficiencia::Surdocegueira};
    case EnDeficiencia::DeficienciaAuditiva:
        return {EnDeficiencia::Surdez, EnDeficiencia::Surdocegueira};
    case EnDeficiencia::Surdocegueira:
        return {EnDeficiencia::Cegueira, EnDeficiencia::BaixaVisao, EnDeficiencia::Surdez,
                EnDeficiencia::DeficienciaAuditiva};
    default:
        return {};
    }
}

QString DescricaoMovimento(const QString& escola, const QString& turma, EnMovimentacaoAluno::Valores movimento,
                           const QString& tipoTurma)
{
    // The names are joined, never used as a format: a "%1" in a name stays.
    const auto local = [&](const char* preposicao) {
        // With "na", school X and AEE class Y this gives "escola X, na turma de AEE Y.".
        return QStringLiteral("escola ") + escola + QStringLiteral(", ") + QLatin1String(preposicao)
               + QLatin1Char(' ') + tipoTurma + QLatin1Char(' ') + turma + QLatin1Char('.');
    };
    switch (movimento) {
    case EnMovimentacaoAluno::MovimentoMatriculado:
        return QString::fromUtf8("Matrícula realizada na ") + local("na");
    case EnMovimentacaoAluno::MovimentoTransferido:
        return QStringLiteral("Transferido da ") + local("da");
    case EnMovimentacaoAluno::MovimentoEvadido:
        return QStringLiteral("Evadido na ") + local("na");
    case EnMovimentacaoAluno::MovimentoDesistente:
        return QStringLiteral("Desistente na ") + local("na");
    case EnMovimentacaoAluno::MovimentoFalecido:
        return QStringLiteral("Aluno falecido.");
    default:
        return QString();
    }
}

}  // namespace

QString CriticaDeficiencias(const TListaItens& itens, const TItem& alterado)
{
    // Must come before the loop: Excluidos has no entry for code 8, so the change would otherwise
    // pass without a critic.
    if (alterado.Codigo() == EnDeficiencia::DeficienciaMultipla)
        return CriticaDeficienciaMultipla(itens);
    QStringList nomes;
    bool algumMarcado = false;
    for (int codigo : Excluidos(alterado.Codigo())) {
        const TItem* item = itens.ItemPorCodigo(codigo);
        if (!item)
            continue;
        // Unchecked items are named too: with 4 changed and only 3 checked, the message names both
        // 3 and 5.
        nomes << Aspas(item->Nome());
        algumMarcado = algumMarcado || item->Marcado();
    }
    if (!algumMarcado)
        return QString();
    return QString::fromUtf8("Quando a deficiência ") + Aspas(alterado.Nome())
           + QString::fromUtf8(" for selecionada, nenhuma das outras deficiências ") + JuntarComE(nomes)
           + QStringLiteral(" podem ser selecionadas.");
}

QString CriticaDeficienciaMultipla(const TListaItens& itens)
{
    const TItem* multipla = itens.ItemPorCodigo(EnDeficiencia::DeficienciaMultipla);
    if (multipla && multipla->Marcado())
        return QString();
    QStringList nomes;
    int marcados = 0;
    // Relies on the codes 1 to 7 being consecutive in the enum; the order of the names follows the
    // codes, not the list.
    for (int codigo = EnDeficiencia::Cegueira; codigo <= EnDeficiencia::DeficienciaIntelectual; ++codigo) {
        const TItem* item = itens.ItemPorCodigo(codigo);
        if (!item)
            continue;
        nomes << QLatin1Char('\r') + Aspas(item->Nome());
        if (item->Marcado())
            ++marcados;
    }
    if (marcados < 2)
        return QString();
    // A list without code 8 also gets here, with a null pointer, hence the fallback to an empty
    // name.
    return QStringLiteral("O preenchimento da ") + Aspas(multipla ? multipla->Nome() : QString())
           + QString::fromUtf8(" é obrigatório quando duas ou mais das deficiências estiverem preenchidas: ")
           + nomes.join(QStringLiteral(", ")) + QStringLiteral(".");
}

QString DescricaoMovimentoComplementar(const QString& escola, const QString& turma,
                                       EnMovimentacaoAluno::Valores movimento)
{
    return DescricaoMovimento(escola, turma, movimento, QStringLiteral("turma de atividade complementar"));
}

QString DescricaoMovimentoAEE(const QString& escola, const QString& turma, EnMovimentacaoAluno::Valores movimento)
{
    return DescricaoMovimento(escola, turma, movimento, QStringLiteral("turma de AEE"));
}

}  // namespace ControlUtils

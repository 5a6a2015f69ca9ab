/*
 * Turns a loaded diary document into display text: three heading lines and a list of rows. The
 * headings return an empty text when their teacher, school or course is absent, and otherwise pass
 * through the two case helpers, capitals last. The rows come from a walk over the diaries and,
 * inside each, its periods, and they borrow pointers from the document, so they must not outlive
 * it.
 */
#include "ClsLinhasImportacao.h"

#include "ClsDocumentoDiario.h"
#include "ClsTexto.h"
#include "EnumTurno.h"
#include "UntLGControlUtils.h"

namespace {
QString Proprio(const QString& texto)
{
    return ControlUtils::NomeProprio(texto);
}
QString Maiusculas(const QString& texto)
{
    return Texto::MaiusculaWin1252(texto);
}
}  // namespace

namespace LinhasImportacao {

QString Professor(const TDocumentoDiario& documento)
{
    return documento.Professor() ? Maiusculas(Proprio(documento.Professor()->Nome())) : QString();
}

QString Escola(const TDocumentoDiario& documento)
{
    const TEscola* escola = documento.Escola();
    if (!escola)
        return QString();
    return Maiusculas(QStringLiteral("%1 - %2, %3").arg(Proprio(escola->Nome()), Proprio(escola->Municipio()),
                                                        escola->UF()));
}

QString Curso(const TDocumentoDiario& documento)
{
    const TCurso* curso = documento.Curso();
    if (!curso)
        return QString();
    // A course without a calendar still gets its line; the year is then empty and the text ends
    // after the slash.
    const QString ano = curso->Calendario() ? curso->Calendario()->AnoLetivo() : QString();
    return Maiusculas(Proprio(QStringLiteral("%1 (%2) / %3").arg(curso->Nome(), curso->Ensino(), ano)));
}

QList<TLinhaImportacao> Linhas(const TDocumentoDiario& documento)
{
    QList<TLinhaImportacao> linhas;
    // Both lists are dereferenced without a check, so they must exist, even if empty; an empty one
    // simply adds no rows.
    for (TDiario* diario : *documento.Diarios()) {
        const TDisciplina* principal = diario->DisciplinaPrincipal();
        for (TPeriodoLetivo* periodo : *diario->Periodos()) {
            TLinhaImportacao l;
            l.Diario = diario;
            l.Periodo = periodo;
            l.Serie = diario->Serie() ? Proprio(diario->Serie()->Nome()) : QString();
            if (const TTurmaRegular* turma = diario->Turma())
                l.Turma = Proprio(QStringLiteral("%1 - %2").arg(turma->Nome(), EnTurno::ToStr(turma->Turno())));
            l.Disciplina = principal ? principal->NomeExibicao() : QString();
            l.NomePeriodo = Proprio(periodo->Nome());
            l.Importado = periodo->Importado();
            // The import wins over the lesson count: an imported period with 0 lessons reads
            // "Importado", while one not imported with 0 lessons reads "Sem lançamentos".
            l.SemLancamentos = !l.Importado && periodo->AulasDadas() <= 0;
            if (l.Importado) {
                l.Situacao = QStringLiteral("Importado");
                l.DataHora = periodo->DataHoraImportacaoTexto();
            } else {
                l.Situacao = l.SemLancamentos ? QStringLiteral("Sem lançamentos") : QStringLiteral("Não importado");
            }
            linhas << l;
        }
    }
    return linhas;
}

}  // namespace LinhasImportacao

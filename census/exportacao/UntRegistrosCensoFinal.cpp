/*
 * Fills the lines of the final census and turns a student's final result into the census
 * situation. Record 89 takes the school and the manager's link to it; records 90 and 91 share
 * Aluno for their first columns and Situacao for the final one, and differ in the enrolment and
 * class columns between. A value that fails its check is replaced by a critic, filed under the
 * school, the class or the student, whichever has to be mended. The critics list is also read
 * back, so the same list has to be passed for all students if a class without a code is to be
 * named once.
 */
#include "UntRegistrosCensoFinal.h"

#include "ClsCritica.h"
#include "ClsEscola.h"
#include "ClsListaCriticas.h"
#include "ClsServidor.h"
#include "EnumModulos.h"
#include "EnumResultado.h"
#include "UntChavesPessoa.h"
#include "UntConstrutorRegistro.h"
#include "UntLGControlUtils.h"
#include "UntRegistro40.h"

#include <QRegularExpression>

#include <QSet>

using C = TConstrutorRegistro;

namespace {

// A CPF mask with nothing typed in it, shown as the critic's value when there is no CPF to show.
const QString kCpfVazio = QStringLiteral("   .   .   -  ");

QString NaoInformadoObrigatorio(const QString& campo)
{
    return QStringLiteral("Valor do campo não informado. O campo '%1' é uma informação obrigatória.").arg(campo);
}

QString TamanhoDiferente(const QString& campo)
{
    return QStringLiteral("Valor do campo inválido. O campo '%1' está com tamanho diferente do especificado.").arg(campo);
}

// Reports only the first check that fails: missing, wrong length, then extinct school. The length
// is counted in decimal digits, so 35000017 passes and 3500001 does not. Only record 89 asks for
// the extinct check; Aluno passes false.
void EscolaInep(C& c, const TEscola& escola, bool extinta)
{
    const QString rotulo = QStringLiteral("Código da escola INEP");
    const qint64 inep = escola.CodigoEscolaInep();
    if (inep <= 0)
        c.Erro(rotulo, QString(), NaoInformadoObrigatorio(QStringLiteral("Código escola INEP")));
    else if (QString::number(inep).size() != 8)
        c.Erro(rotulo, QString::number(inep), TamanhoDiferente(QStringLiteral("Código escola INEP")));
    else if (extinta)
        c.Erro(QStringLiteral("Situação"), EnSituacaoEscola::ToStr(escola.Situacao()),
               QStringLiteral("Valor do campo inválido. A escola não pode ter a situação igual a 'EXTINTA'."));
    else
        c.Inteiro(QStringLiteral("CODIGO ESCOLA INEP"), inep);
}

// Searches the list from the start for a critic with the same class, field and module. The module
// is part of the match because a school or a student may bear the same number as the class.
bool CriticaDaTurma(const TListaCriticas& criticas, const QString& modulo, const QString& turma, const QString& campo)
{
    for (int i = 0; i < criticas.GetCount(); ++i) {
        const TCritica* critica = criticas.GetItens(i);
        if (critica->Codigo() == turma && critica->Campo() == campo && critica->Modulo() == modulo)
            return true;
    }
    return false;
}

// Columns 1 to 6 of records 90 and 91; critics of the school, the class
// and the student under their own modules.
void Aluno(C& c, int tipo, const TAlunoSituacaoCenso& a, const TEscola& escola)
{
    c.Inteiro(QStringLiteral("TIPO REGISTRO"), tipo);
    // A second builder over the same record and list: the columns land in this line, but the
    // critics carry the school's module and code instead of the student's.
    C escolas(c.Registro(), c.Criticas(), EnModulos::ToStr(EnModulos::ModuloEscolas),
              QString::number(escola.CodigoEscola()));
    EscolaInep(escolas, escola, false);
    c.Texto(QStringLiteral("CODIGO TURMA ENTIDADE"), QString::number(a.CodigoTurma));
    // Trimmed first, so a code made of blanks counts as missing and not as badly typed.
    const QString turmaInep = a.TurmaInep.trimmed();
    if (turmaInep.isEmpty()) {
        // A class without its code is one thing to mend, named once however
        // many of its students are sent; each of their lines still lacks it.
        const QString modulo = EnModulos::ToStr(EnModulos::ModuloTurmas);
        const QString turma = QString::number(a.CodigoTurma);
        const QString campo = QStringLiteral("Código turma INEP");
        // The search and c.Erro are given the same module, class and field; if they differed, the
        // critic would not be found again. For 30 such students of one class the first adds the
        // critic, and the other 29 only mark their record as having refused columns.
        if (CriticaDaTurma(c.Criticas(), modulo, turma, campo))
            c.Registro().SetColunasRecusadas(true);
        else
            c.Erro(modulo, turma, campo, QString(), NaoInformadoObrigatorio(campo));
    } else {
        // A code typed with something else than digits is a critic of the
        // class, not the end of the export.
        C turmas(c.Registro(), c.Criticas(), EnModulos::ToStr(EnModulos::ModuloTurmas), QString::number(a.CodigoTurma));
        turmas.InteiroDeTexto(QStringLiteral("CODIGO TURMA INEP"), turmaInep, QStringLiteral("Código turma INEP"));
    }
    const QString inep = QString::number(a.CodigoAlunoInep);
    // Missing is tested before length, otherwise 0 would be reported as a code of the wrong size.
    // A code that is present must have exactly 12 digits.
    if (a.CodigoAlunoInep <= 0)
        c.Erro(QStringLiteral("Código aluno INEP"), QString(), NaoInformadoObrigatorio(QStringLiteral("Código aluno INEP")));
    else if (inep.size() != 12)
        c.Erro(QStringLiteral("Código aluno INEP"), inep, TamanhoDiferente(QStringLiteral("Código aluno INEP")));
    else
        c.Inteiro(QStringLiteral("CODIGO ALUNO INEP"), a.CodigoAlunoInep);
    c.Texto(QStringLiteral("CODIGO ALUNO ENTIDADE"), QString::number(a.CodigoAluno));
}

void Situacao(C& c, const TAlunoSituacaoCenso& a)
{
    // 0 means that no situation fits the result at this stage; the critic then shows the name of
    // the result, not the stage.
    const int situacao = CensoFinal::SituacaoCenso(a.Resultado, a.Etapa);
    if (situacao > 0)
        c.Inteiro(QStringLiteral("SITUACAO"), situacao);
    else
        c.Erro(QStringLiteral("Resultado final"), EnResultado::ToStr(EnResultado::Valores(a.Resultado)),
               QStringLiteral("Não foi possível identificar a situação final do aluno através do seu resultado final. "
                              "A informação é obrigatória."));
}

}  // namespace

// Works in two steps: results that settle the situation at any stage are answered by the switch,
// and the others depend on the stage. Aprovado gives 6 at stage 41, 5 at stage 14 and 7 at stage
// 1; Reprovado gives 4 at stages 41 and 14, but 7 at stage 1.
int CensoFinal::SituacaoCenso(int resultado, int etapa)
{
    switch (resultado) {
    case EnResultado::Transferido:
        return 1;
    case EnResultado::Evadido:
    case EnResultado::Desistente:
        return 2;
    case EnResultado::Falecido:
        return 3;
    case EnResultado::Avancado:
    case EnResultado::Classificado:
    case EnResultado::Reclassificado:
        return 5;
    default:
        break;
    }
    // The stages where passing gives 6 instead of 5.
    static const QSet<int> concluintes = {11, 27, 28, 29, 32, 33, 34, 37, 38, 39, 40, 41, 44,
                                          45, 47, 48, 60, 61, 62, 63, 65, 67, 68, 69, 70};
    // Stages 1 and 2 skip the pass and fail answers, so Aprovado and Reprovado there fall through
    // to the last set and give 7.
    if (etapa != 1 && etapa != 2) {
        if (resultado == EnResultado::Aprovado || resultado == EnResultado::Promovido)
            return concluintes.contains(etapa) ? 6 : 5;
        if (resultado == EnResultado::Reprovado || resultado == EnResultado::Retido)
            return 4;
    }
    // Reached by stages 1 and 2 and by results not settled above. An unsettled result gives 7 at
    // stage 43 and 0 at stage 14. Reprovado at stage 39 does not get here, though 39 is in the
    // set: it has already returned 4.
    static const QSet<int> semReprovacao = {1, 2, 39, 40, 43, 44, 45, 46, 47, 48, 60, 61, 62, 63, 65, 67, 68, 69, 70};
    return semReprovacao.contains(etapa) ? 7 : 0;
}

TRegistro89::TRegistro89() : TRegistro(QStringLiteral("89"))
{
}

// Checks the school, then the manager's CPF, name, post and e-mail one by one. A failed check does
// not stop the next, so one run gathers the critics of all of them.
TRegistro89* TRegistro89::Preencher(const TEscola& escola, const TServidor* gestor, TListaCriticas& criticas)
{
    C c(*this, criticas, EnModulos::ToStr(EnModulos::ModuloEscolas), QString::number(escola.CodigoEscola()));
    c.Inteiro(QStringLiteral("TIPO REGISTRO"), 89);
    EscolaInep(c, escola, escola.Situacao() == EnSituacaoEscola::Extinta);
    // The manager's data are his own; the post is his link's to this school.
    const TVinculoServidorEscola* vinculo = gestor ? TRegistro40::VinculoGestor(*gestor, escola.CodigoEscola()) : nullptr;
    // A link exists only when there is a manager, so testing vinculo also guards the use of gestor
    // here and below. Without a link, a known manager is reported as missing data just the same.
    const QString cpf = vinculo ? gestor->CPF() : QString();
    // The two refused numbers are compared after the punctuation is taken off, so 000.000.000-00
    // is caught however it was typed. The critic shows the CPF as typed, while the column gets
    // digits only.
    if (!vinculo || !ChavesPessoa::CPFPreenchido(cpf))
        c.Erro(QStringLiteral("CPF do diretor"), kCpfVazio, NaoInformadoObrigatorio(QStringLiteral("CPF")));
    else if (const QString digitos = ChavesPessoa::Digitos(cpf);
             digitos == QLatin1String("00000000000") || digitos == QLatin1String("00000000191"))
        c.Erro(QStringLiteral("CPF do diretor"), cpf, QStringLiteral("Campo 'CPF' com valor inválido."));
    else
        c.Texto(QStringLiteral("CPF DIRETOR"), ControlUtils::SomenteNumeros(cpf));
    const QString nome = vinculo ? gestor->Nome().trimmed() : QString();
    // The pattern matches a character other than a blank followed by three more of itself: NNN
    // does not match, NNNN does.
    if (nome.isEmpty())
        c.Erro(QStringLiteral("Diretor/Responsável"), QString(), NaoInformadoObrigatorio(QStringLiteral("Diretor/Responsável")));
    else if (!ControlUtils::ValidarNomeCenso(nome) || nome.contains(QRegularExpression(QStringLiteral("([^ ])\\1{3}"))))
        c.Erro(QStringLiteral("Diretor/Responsável"), nome,
               QStringLiteral("Valor do campo inválido. O valor do campo deve possuir mais de uma palavra e não pode "
                              "conter mais de 4 dígitos repetidos."));
    else
        c.TextoCenso(QStringLiteral("DIRETOR"), nome);
    // No link and a link without a post give the same critic, since the post is read from the link
    // alone.
    if (!vinculo || vinculo->TipoCargo() == EnTipoCargoEscola::NenhumTipoCargoEscola)
        c.Erro(QStringLiteral("Cargo do Diretor/Responsável"), QString(),
               QStringLiteral("Valor do campo não informado ou incorreto. O campo 'Cargo do Diretor/Responsável' é uma "
                              "informação obrigatória."));
    else
        c.Inteiro(QStringLiteral("CARGO DIRETOR"), EnTipoCargoEscola::ToCodigo(vinculo->TipoCargo()));
    const QString email = vinculo ? gestor->Email().trimmed() : QString();
    if (email.isEmpty())
        c.Erro(QStringLiteral("E-mail do Diretor/Responsável"), QString(),
               NaoInformadoObrigatorio(QStringLiteral("E-mail do Diretor/Responsável")));
    else if (!ControlUtils::ValidarEmail(email))
        c.Erro(QStringLiteral("E-mail do Diretor/Responsável"), email, C::Invalido());
    else
        c.Texto(QStringLiteral("EMAIL DIRETOR"), email);
    return this;
}

TRegistro90::TRegistro90() : TRegistro(QStringLiteral("90"))
{
}

// The student's own critics use the builder made here; Aluno files those of the school and the
// class under their own codes.
TRegistro90* TRegistro90::Preencher(const TAlunoSituacaoCenso& a, const TEscola& escola, TListaCriticas& criticas)
{
    C c(*this, criticas, EnModulos::ToStr(EnModulos::ModuloAlunos), QString::number(a.CodigoAluno));
    Aluno(c, 90, a, escola);
    // An enrolment that was not a number arrives as 0 and gets the same critic as a missing one.
    if (a.MatriculaInep > 0)
        c.Inteiro(QStringLiteral("CODIGO MATRICULA"), a.MatriculaInep);
    else
        c.Erro(QStringLiteral("Código da matrícula"), QString(),
               QStringLiteral("O campo 'Código da matrícula' é obrigatório para os alunos que foram admitidos na escola "
                              "até a data de referência do censo."));
    Situacao(c, a);
    return this;
}

TRegistro91::TRegistro91() : TRegistro(QStringLiteral("91"))
{
}

TRegistro91* TRegistro91::Preencher(const TAlunoSituacaoCenso& a, const TEscola& escola, TListaCriticas& criticas)
{
    C c(*this, criticas, EnModulos::ToStr(EnModulos::ModuloAlunos), QString::number(a.CodigoAluno));
    Aluno(c, 91, a, escola);
    // Unlike record 90, a missing enrolment is no critic here: the column goes out empty whatever
    // the student's data hold.
    c.InteiroVazio(QStringLiteral("CODIGO MATRICULA"));
    c.InteiroVazio(QStringLiteral("TIPO MEDIACAO"));
    // A class the census knows already says its modality and stage.
    const QString turmaInep = a.TurmaInep.trimmed();
    // A typed "0" counts as no code, so such a class still has to state its modality and stage.
    const bool conhecida = !turmaInep.isEmpty() && turmaInep != QLatin1String("0");
    // The last argument blanks the column: with a known class both values are left out even when
    // the student's data have them.
    c.InteiroOuVazio(QStringLiteral("CODIGO MODALIDADE"), a.Modalidade, conhecida);
    c.InteiroOuVazio(QStringLiteral("CODIGO ETAPA"), a.Etapa, conhecida);
    Situacao(c, a);
    return this;
}

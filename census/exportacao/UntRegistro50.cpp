/*
 * Fills record 50, which ties a staff member to one class: the function held there, the functional
 * situation and up to fifteen discipline areas. The function decides most of the rest, since it is
 * checked against the class's mediation and type and then settles whether the situation and the
 * areas are asked for. Missing or clashing values become critics under the staff member's code,
 * and a critic on the function does not stop the later columns from being filled.
 */
#include "UntRegistro50.h"

#include "ClsEscola.h"
#include "ClsListaCriticas.h"
#include "ClsServidor.h"
#include "ClsTurmaRegular.h"
#include "EnumModulos.h"
#include "UntConstrutorRegistro.h"
#include "UntConsultasCenso.h"
#include "UntRegistro20.h"

using C = TConstrutorRegistro;

namespace {

// Number of discipline columns in the record. It bounds both the areas collected and the loops
// that write them, so these stay in step.
constexpr int kDisciplinas = 15;

// Slots count from 1 and carry no leading zero: slot 3 gives "CODIGO DISCIPLINA 3".
QString Disciplina(int slot)
{
    return QStringLiteral("CODIGO DISCIPLINA ") + QString::number(slot);
}

// Writes the function column or adds one critic, never both. The class's mediation and type come
// from the link itself, so the class need not be found in the school.
void Funcao(C& c, const TVinculoProfessorTurma& v, const TEscola& escola)
{
    const QString rotulo = QStringLiteral("Escolas vinculadas - Função");
    const auto f = v.FuncaoProfessor();
    const int m = v.TipoMediacao();
    const int k = v.TipoTurma();
    const QString texto = EnFuncaoProfessor::ToStr(f);
    const QString mediacao =
        QStringLiteral("Valor do campo inválido, para o tipo de mediação da turma de código %1.").arg(v.CodigoTurma());
    const bool presencial = m == 1 || m == 2;
    // For functions tied to a single class type. Mediation is tested first, so a class failing
    // both tests gets only the mediation critic. In the message the school code fills %1 by
    // itself, then the function and the kind of classes fill %2 and %3 together.
    const auto soNasTurmas = [&](int tipo, const QString& quais) {
        if (!presencial)
            c.Erro(rotulo, texto, mediacao);
        else if (k == tipo)
            c.Inteiro(QStringLiteral("FUNCAO PROFESSOR"), EnFuncaoProfessor::ToCodigo(f));
        else
            c.Erro(rotulo, texto,
                   QStringLiteral("Valor do campo para a escola vinculada de código n° %1 não coincide com as turmas que "
                                  "o professor leciona na escola. \rA função '%2' só pode ser cadastrada para o "
                                  "professor que leciona apenas em %3.")
                       .arg(escola.CodigoEscola())
                       .arg(texto, quais));
    };
    switch (f) {
    case EnFuncaoProfessor::FuncaoNaoInformada:
        c.Erro(rotulo, QString(),
               QStringLiteral("Valor do campo não informado para a escola vinculada de código n° %1.")
                   .arg(escola.CodigoEscola()));
        break;
    case EnFuncaoProfessor::FuncaoAuxiliar:
        soNasTurmas(EnTipoTurma::TipoTurmaRegular, QStringLiteral("turmas regulares"));
        break;
    case EnFuncaoProfessor::FuncaoMonitorAtividade:
        soNasTurmas(EnTipoTurma::TipoTurmaComplementar, QStringLiteral("turmas de atividade complementar"));
        break;
    // These two functions need mediation 3, the reverse of the others, which need 1 or 2. The
    // class type is not checked.
    case EnFuncaoProfessor::FuncaoDocenteTitularEAD:
    case EnFuncaoProfessor::FuncaoDocenteTutorEAD:
        if (m == 3)
            c.Inteiro(QStringLiteral("FUNCAO PROFESSOR"), EnFuncaoProfessor::ToCodigo(f));
        else
            c.Erro(rotulo, texto, mediacao);
        break;
    // The remaining functions, the plain teacher's among them, depend on mediation alone and
    // accept any class type.
    default:
        if (presencial)
            c.Inteiro(QStringLiteral("FUNCAO PROFESSOR"), EnFuncaoProfessor::ToCodigo(f));
        else
            c.Erro(rotulo, texto, mediacao);
        break;
    }
}

// Decides who must name discipline areas. The distance tutor is left out on purpose of this test
// and is added separately where the functional situation is asked for.
bool Docente(EnFuncaoProfessor::Valores f)
{
    return f == EnFuncaoProfessor::FuncaoDocente || f == EnFuncaoProfessor::FuncaoDocenteTitularEAD;
}

}  // namespace

TRegistro50::TRegistro50() : TRegistro(QStringLiteral("50"))
{
}

TRegistro50* TRegistro50::Preencher(const TVinculoProfessorTurma& v, const TEscola& escola, IConsultasCenso& consultas,
                                    TListaCriticas& criticas, const TServidor& servidor)
{
    C c(*this, criticas, EnModulos::ToStr(EnModulos::ModuloServidores), QString::number(servidor.Codigo()));
    c.Inteiro(QStringLiteral("TIPO REGISTRO"), 50);
    if (escola.CodigoEscolaInep() > 0)
        c.Inteiro(QStringLiteral("CODIGO ESCOLA INEP"), escola.CodigoEscolaInep());
    c.Texto(QStringLiteral("CODIGO PESSOA ENTIDADE"), QStringLiteral("PROF") + QString::number(servidor.Codigo()));
    c.InteiroOuVazio(QStringLiteral("CODIGO INEP"), servidor.CodigoProfessorInep(), servidor.CodigoProfessorInep() <= 0);
    // The class identifier comes from the record 20 code instead of being composed here, so a
    // change of its format there reaches this record too.
    c.Texto(QStringLiteral("CODIGO TURMA ENTIDADE"),
            Registro20::CodigoNoArquivo(v.TipoTurma(), v.CodigoTurma()));
    c.InteiroVazio(QStringLiteral("CODIGO TURMA INEP"));
    Funcao(c, v, escola);
    const auto f = v.FuncaoProfessor();
    const int dependencia = EnDependenciaAdministrativa::ToCodigo(escola.CodigoDepAdministrativa());
    // With dependency code 2, a teacher or a distance tutor must have a situation, while an
    // assistant gets an empty column. With code 4 the column is empty for everyone.
    if (!(Docente(f) || f == EnFuncaoProfessor::FuncaoDocenteTutorEAD) || dependencia < 1 || dependencia > 3)
        c.InteiroVazio(QStringLiteral("SITUACAO FUNCIONAL"));
    else if (v.SituacaoFuncional() == EnSituacaoFuncional::NenhumaSituacaoFuncional)
        c.Erro(QStringLiteral("Escolas vinculadas - Situação funcional"), QString(), C::NaoInformado());
    else
        c.Inteiro(QStringLiteral("SITUACAO FUNCIONAL"), EnSituacaoFuncional::ToCodigo(v.SituacaoFuncional()));
    // The discipline areas: only a teacher of a regular class past the
    // infant stages names them.
    int etapa = 0;
    if (const TTurmaRegular* turma = escola.Turmas()->PorCodigo(v.CodigoTurma())) {
        // A multi-stage class keeps its stage in a separate field. A code below 1 is not looked up
        // and leaves the stage at 0, as does a class not found in the school; 0 is outside 1 to 3,
        // so the areas are still required.
        const int serieEtapa = turma->TurmaMulti() ? turma->CodigoSerieEtapaMulti() : turma->CodigoSerieEtapa();
        etapa = serieEtapa >= 1 ? consultas.EtapaCenso(serieEtapa) : 0;
    }
    // All fifteen columns are written as empty before leaving, so the record keeps its full set of
    // discipline columns.
    if (!Docente(f) || v.TipoTurma() != EnTipoTurma::TipoTurmaRegular || (etapa >= 1 && etapa <= 3)) {
        for (int slot = 1; slot <= kDisciplinas; ++slot)
            c.InteiroVazio(Disciplina(slot));
        return this;
    }
    // Keeps the areas marked as taught, in the order the query returns them, up to the number of
    // columns.
    QList<int> areas;
    if (const auto lista = consultas.ListarAreasDisciplinas(v.CodigoTurma(), servidor.Codigo()))
        for (const TItemAreaDisciplinaCenso& area : *lista)
            if (area.Lecionada && areas.size() < kDisciplinas)
                areas << area.CodigoAreaDisciplina;
    if (areas.isEmpty()) {
        // No area table at all counts as no discipline taught.
        c.Erro(QStringLiteral("Área disciplinar (campo referente às disciplinas que o professor leciona na turma de "
                              "código n° %1)")
                   .arg(v.CodigoTurma()),
               QString(),
               QStringLiteral("Valor do campo não informado. É obrigatório o preenchimento do campo de pelo menos uma "
                              "disciplina."));
        return this;
    }
    // Areas fill the slots from the left: with areas 3 and 6, slot 1 gets 3, slot 2 gets 6 and
    // slots 3 to 15 are empty. The value is worked out before the call even for an empty slot, so
    // the size test is needed to avoid reading past the end of the list.
    for (int slot = 1; slot <= kDisciplinas; ++slot)
        c.InteiroOuVazio(Disciplina(slot), slot <= areas.size() ? areas[slot - 1] : 0, slot > areas.size());
    return this;
}

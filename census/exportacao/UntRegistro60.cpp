/*
 * Fills the columns of one record 60 from a student, a class and the two lookup answers about the
 * student's grade. Preencher ties a builder to this record, the critics list and the student's
 * code, then sets the columns, leaving the multi-stage class and transport to two local helpers.
 * The kind of class and the mediation decide which blocks apply: a block that does not apply goes
 * out as empty columns, while one that applies but lacks its data gets a critic. The two name
 * tables serve both cases, naming the column of a ticked item and listing the columns to blank.
 */
#include "UntRegistro60.h"

#include "ClsAluno.h"
#include "ClsEscola.h"
#include "ClsListaCriticas.h"
#include "EnumModulos.h"
#include "EnumSerieEtapa.h"
#include "EnumTipoTurma.h"
#include "UntConstrutorRegistro.h"
#include "UntConsultasCenso.h"
#include "UntRegistro20.h"

using C = TConstrutorRegistro;

namespace {

// Both ends are included, so Faixa(14, 21) gives eight stages; when ate is below de the list is
// empty.
QList<int> Faixa(int de, int ate)
{
    QList<int> etapas;
    for (int e = de; e <= ate; ++e)
        etapas << e;
    return etapas;
}

// Compares the census stage of the student's own grade with the stages his multi-stage class
// allows. With multi-stage code 3 the allowed stages are 1 and 2: a grade at stage 2 writes TURMA
// MULTI = 2, a grade at stage 14 gives a critic and no value.
void TurmaMulti(C& c, const TAluno& aluno, int codigoTurma, IConsultasPessoasCenso& consultas)
{
    const QList<int> permitidas = TRegistro60::EtapasTurmaMulti(consultas.SerieEtapaMultiAluno(aluno.CodigoAluno()));
    // An empty list means the class does not ask the student's stage, so the column is blanked
    // without a critic and the grade is not looked up.
    if (permitidas.isEmpty()) {
        c.InteiroVazio(QStringLiteral("TURMA MULTI"));
        return;
    }
    const QString rotulo = QStringLiteral("Turma multi - Cadastro da turma do aluno");
    // Goes straight to the critics list because the class code has to travel with the critic; the
    // c.Erro calls in this file pass no class.
    const auto critica = [&](const QString& valor, const QString& descricao) {
        c.Criticas().Adicionar(EnTipoCritica::Erro, c.Modulo(), QString(), c.Codigo(), QString::number(codigoTurma),
                               rotulo, valor, descricao);
    };
    const int serieEtapa = consultas.SerieEtapaAluno(aluno.CodigoAluno());
    // A code of zero or less counts as no grade and stops here, before EtapaCenso is asked to
    // translate it.
    if (serieEtapa <= 0) {
        critica(QString(), C::NaoInformado());
        return;
    }
    const int etapa = consultas.EtapaCenso(serieEtapa);
    if (permitidas.contains(etapa))
        c.Inteiro(QStringLiteral("TURMA MULTI"), etapa);
    else
        critica(EnSerieEtapa::CodigoToStr(serieEtapa),
                QStringLiteral("Valor do campo inválido. A turma multi que o aluno está matriculado não confere com a "
                               "etapa da série."));
}

void Transporte(C& c, const TAluno& aluno)
{
    // The answer has three states, and "not informed" is a critic rather than a no.
    const auto utiliza = aluno.UtilizaTransporte();
    if (utiliza == EnTipoBooleano::BooleanoNaoInformado)
        c.Erro(QStringLiteral("Transporte escolar - Utiliza transporte"), QString(), C::NaoInformado());
    else
        c.Inteiro(QStringLiteral("UTILIZA TRANSPORTE"), utiliza == EnTipoBooleano::BooleanoSim ? 1 : 0);
    // "Not informed" is treated as no from here on, so the remaining transport columns go out
    // empty and the critic above stands alone.
    const bool sim = utiliza == EnTipoBooleano::BooleanoSim;
    if (!sim)
        c.InteiroVazio(QStringLiteral("TRANSPORTE PUBLICO"));
    else if (aluno.TransportePublico() == EnTipoTransporte::NenhumTipoTransporte)
        c.Erro(QStringLiteral("Transporte escolar - Transporte público"), QString(), C::NaoInformado());
    else
        c.Inteiro(QStringLiteral("TRANSPORTE PUBLICO"), EnTipoTransporte::ToCodigo(aluno.TransportePublico()));
    if (!sim || !aluno.Transportes()) {
        c.InteirosVazios(TRegistro60::TiposTransporte());
        return;
    }
    const QString rotulo = QStringLiteral("Transporte escolar - Tipos de transporte escolar");
    // The first function turns an item's code into its column name, the second tells whether the
    // item is ticked for this student; the result is used as the number of ticked types.
    const int marcados = c.ItensPorCodigo(
        aluno.Transportes(), [](int codigo) { return C::NomeTabela(TRegistro60::TiposTransporte(), codigo); },
        [](const TItem& i) { return i.VinculadoAluno(); });
    // Both extremes are refused: with ten types, 0 and 10 raise a critic and 1 to 9 pass. The
    // upper limit follows the size of the name table.
    if (marcados == 0)
        c.Erro(rotulo, QString(),
               QStringLiteral("Valor do campo não informado. É obrigatório o preenchimento de pelo menos um tipo de "
                              "transporte escolar."));
    else if (marcados == TRegistro60::TiposTransporte().size())
        c.Erro(rotulo, QString(),
               QStringLiteral("Valor do campo inválido. Não é permitido que todos os tipos de transporte sejam "
                              "preenchidos."));
}

}  // namespace

TRegistro60::TRegistro60() : TRegistro(QStringLiteral("60"))
{
}

const QStringList& TRegistro60::TiposAEE()
{
    // Order matters: an item's code, 1 to 11, finds its column through this list, so a name
    // inserted in the middle would shift the ones after it.
    static const QStringList t = {"AEE FUNCOES COGNITIVAS", "AEE VIDA AUTONOMA", "AEE CURRICULAR",
                                  "AEE INFORMATICA ACESSIVEL", "AEE LIBRAS", "AEE LINGUA PORTUGUESA", "AEE SOROBAN",
                                  "AEE BRAILLE", "AEE MOBILIDADE", "AEE COMUNICACAO CAA", "AEE RECURSOS OPTICOS"};
    return t;
}

const QStringList& TRegistro60::TiposTransporte()
{
    // Kept in code order, 1 to 10, like the AEE names. Its size is also the limit Transporte uses
    // to refuse "all types ticked".
    static const QStringList t = {
        "TRANSPORTE RODOVIARIO BICICLETA", "TRANSPORTE RODOVIARIO MICROONIBUS", "TRANSPORTE RODOVIARIO ONIBUS",
        "TRANSPORTE RODOVIARIO ANIMAL",    "TRANSPORTE RODOVIARIO VAN",         "TRANSPORTE RODOVIARIO OUTRO",
        "TRANSPORTE AQUAVIARIO ATE 5",     "TRANSPORTE AQUAVIARIO 5 A 15",      "TRANSPORTE AQUAVIARIO 15 A 35",
        "TRANSPORTE AQUAVIARIO ACIMA 35"};
    return t;
}

QList<int> TRegistro60::EtapasTurmaMulti(int codigoSerieEtapaMulti)
{
    switch (codigoSerieEtapaMulti) {
    case 3:
        return {1, 2};
    case 22:
    case 23:
        // Nine stages: 14 to 21, then 41 appended to the temporary list.
        return Faixa(14, 21) << 41;
    case 56:
        // Appending a list to a list adds its items, giving the eleven stages 1, 2, 14 to 21 and
        // 41.
        return QList<int>{1, 2} << Faixa(14, 21) << 41;
    case 64:
        return {39, 40};
    case 72:
        // The youth and adult multi-stage class: its initial or final years.
        return {69, 70};
    // A code not listed above ends as an empty column in TurmaMulti, so a new multi-stage code
    // goes unchecked until it gets a case here.
    default:
        return {};
    }
}

TRegistro60* TRegistro60::Preencher(const TAluno& aluno, int codigoTurma, IConsultasPessoasCenso& consultas,
                                    TListaCriticas& criticas, const TEscola& escola, EnTipoMediacao::Valores mediacao,
                                    int tipoTurma)
{
    // The builder carries the module and the student's code, which is why the c.Erro calls below
    // name only the field, the value and the text.
    C c(*this, criticas, EnModulos::ToStr(EnModulos::ModuloAlunos), QString::number(aluno.CodigoAluno()));
    const bool regular = tipoTurma == EnTipoTurma::TipoTurmaRegular;
    c.Inteiro(QStringLiteral("TIPO REGISTRO"), 60);
    if (escola.CodigoEscolaInep() > 0)
        c.Inteiro(QStringLiteral("CODIGO ESCOLA INEP"), escola.CodigoEscolaInep());
    c.Texto(QStringLiteral("CODIGO PESSOA ENTIDADE"), QStringLiteral("ALU") + QString::number(aluno.CodigoAluno()));
    // The last argument asks for an empty column, here for a code of zero or less; a student
    // without an INEP code is no critic in this record.
    c.InteiroOuVazio(QStringLiteral("CODIGO INEP"), aluno.CodigoAlunoInep(), aluno.CodigoAlunoInep() <= 0);
    c.Texto(QStringLiteral("CODIGO TURMA ENTIDADE"), Registro20::CodigoNoArquivo(tipoTurma, codigoTurma));
    c.InteiroVazio(QStringLiteral("CODIGO TURMA INEP"));
    c.InteiroVazio(QStringLiteral("CODIGO MATRICULA"));
    if (regular)
        TurmaMulti(c, aluno, codigoTurma, consultas);
    else
        c.InteiroVazio(QStringLiteral("TURMA MULTI"));
    // Only an AEE class must have at least one service ticked; for the other kinds all eleven
    // columns are blanked.
    if (tipoTurma == EnTipoTurma::TipoTurmaAEE) {
        const int marcados = c.ItensPorCodigo(
            aluno.TiposAEE(), [](int codigo) { return C::NomeTabela(TiposAEE(), codigo); },
            [](const TItem& i) { return i.VinculadoAluno(); });
        if (marcados == 0)
            c.Erro(QStringLiteral("Tipos de atendimento educacional especializado"), QString(),
                   QStringLiteral("Valor do campo não informado. É obrigatório o preenchimento de pelo menos um tipo de "
                                  "AEE, quando o aluno possuir deficiência."));
    } else {
        c.InteirosVazios(TiposAEE());
    }
    // Asked only of a regular class taught face to face. Transport, below, also covers the
    // semi-presential one: there this column is empty while Transporte still runs.
    if (!regular || mediacao != EnTipoMediacao::Presencial) {
        c.InteiroVazio(QStringLiteral("OUTRO ESPACO"));
    } else {
        const int codigo = EnEscolarizacaoOutroEspaco::ToCodigo(aluno.EscolarizacaoOutroEspaco());
        if (codigo <= 0)
            c.Erro(QStringLiteral("Recebe escolarização em outro espaço"), QString(), C::NaoInformado());
        else
            c.Inteiro(QStringLiteral("OUTRO ESPACO"), codigo);
    }
    if (regular && (mediacao == EnTipoMediacao::Presencial || mediacao == EnTipoMediacao::SemiPresencial)) {
        Transporte(c, aluno);
    } else {
        // Blanks the same twelve columns that Transporte deals with: the two answers and the ten
        // types.
        c.InteiroVazio(QStringLiteral("UTILIZA TRANSPORTE"));
        c.InteiroVazio(QStringLiteral("TRANSPORTE PUBLICO"));
        c.InteirosVazios(TiposTransporte());
    }
    return this;
}

/*
 * Converts teacher roles between value, text and census code over one table. Two functions build
 * on that: one gives the role texts a class can offer for its mediation, the other writes a role
 * set as a list of codes.
 */
#include "EnumFuncaoProfessor.h"

#include "ClsBaseEnumeracao.h"

namespace EnFuncaoProfessor {

namespace {
const Enumeracao::TTabela& Tabela()
{
    static const Enumeracao::TTabela tabela{
        {FuncaoDocente, "DOCENTE"},
        {FuncaoAuxiliar, "AUXILIAR/ASSISTENTE EDUCACIONAL"},
        {FuncaoMonitorAtividade, "PROFISSIONAL/MONITOR DE ATIVIDADE COMPLEMENTAR"},
        {FuncaoTradutor, "TRADUTOR E INTÉRPRETE DE LIBRAS"},
        {FuncaoDocenteTitularEAD, "DOCENTE TITULAR EAD"},
        {FuncaoDocenteTutorEAD, "DOCENTE TUTOR EAD"},
        {FuncaoGuiaInterprete, "GUIA-INTÉRPRETE DE LIBRAS"},
        {FuncaoApoioDeficiencia, "PROFISSIONAL DE APOIO ESCOLAR PARA ALUNO(A)S COM DEFICIÊNCIA"},
    };
    return tabela;
}
}  // namespace

QString ToStr(Valores valor) { return Tabela().Texto(valor); }

Valores StrToFuncaoProfessor(const QString& texto) { return Valores(Tabela().Valor(texto, FuncaoNaoInformada)); }

int ToCodigo(Valores valor) { return int(valor); }

Valores CodigoToFuncaoProfessor(int codigo) { return Valores(Tabela().ValorDoCodigo(codigo, FuncaoNaoInformada)); }

QStringList Lista() { return QStringList{QString()} + Tabela().Lista(); }

QStringList ListaPorTipoMediacao(EnTipoMediacao::Valores mediacao)
{
    // The texts come from ToStr, so they equal the table rows and StrToFuncaoProfessor can read a
    // chosen one back.
    switch (mediacao) {
    // With no mediation informed, the roles of both cases below are offered together.
    case EnTipoMediacao::NenhumTipoMediacao:
        return {ToStr(FuncaoDocente), ToStr(FuncaoDocenteTitularEAD), ToStr(FuncaoDocenteTutorEAD)};
    case EnTipoMediacao::Presencial:
    case EnTipoMediacao::SemiPresencial:
        return {ToStr(FuncaoDocente)};
    case EnTipoMediacao::Distancia:
        return {ToStr(FuncaoDocenteTitularEAD), ToStr(FuncaoDocenteTutorEAD)};
    }
    return {};
}

QString ConjuntoToCodigos(ConjuntoValores conjunto)
{
    QStringList codigos;
    // Relies on the roles being contiguous from 1 to 8; a role numbered above
    // FuncaoApoioDeficiencia is skipped unless the bound moves too. A set of roles 5 and 1 gives
    // "1, 5".
    for (int v = FuncaoDocente; v <= FuncaoApoioDeficiencia; ++v)
        if (conjunto.Contem(Valores(v)))
            codigos << QString::number(ToCodigo(Valores(v)));
    return codigos.join(QStringLiteral(", "));
}

}  // namespace EnFuncaoProfessor

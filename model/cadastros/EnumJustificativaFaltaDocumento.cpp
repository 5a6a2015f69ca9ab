/*
 * Converts the reason for a student's missing documents between value, text and census code, with
 * one table behind the texts and the code lookup.
 */
#include "EnumJustificativaFaltaDocumento.h"

#include "ClsBaseEnumeracao.h"

namespace EnJustificativaFaltaDocumento {

namespace {
const Enumeracao::TTabela& Tabela()
{
    static const Enumeracao::TTabela tabela{
        {AlunoNaoPossui, "Aluno não possui os documentos pessoais solicitados"},
        {EscolaNaoRecebeu, "A escola não dispõe ou não recebeu os documentos pessoais do aluno"},
    };
    return tabela;
}
}  // namespace

QString ToStr(Valores valor) { return Tabela().Texto(valor); }

Valores StrToJustificativaFaltaDocumento(const QString& texto)
{
    // The rows are in mixed case and only a to z are folded, so an accented letter must keep its
    // case: "NÃO" does not match "não".
    return Valores(Tabela().Valor(texto, NenhumaJustificativa));
}

int ToCodigo(Valores valor) { return int(valor); }

Valores CodigoToJustificativaFaltaDocumento(int codigo)
{
    return Valores(Tabela().ValorDoCodigo(codigo, NenhumaJustificativa));
}

QStringList Lista() { return QStringList{QString()} + Tabela().Lista(); }

}  // namespace EnJustificativaFaltaDocumento

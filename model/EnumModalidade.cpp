/*
 * Converts course modalities between enum value, text and integer code. One table answers each
 * request, and NenhumaModalidade stands for whatever it does not hold.
 */
#include "EnumModalidade.h"

#include "ClsBaseEnumeracao.h"

namespace EnModalidade {

namespace {
const Enumeracao::TTabela& Tabela()
{
    static const Enumeracao::TTabela tabela{
        {ModalidadeRegular, "REGULAR"},
        {ModalidadeEspecial, "ESPECIAL"},
        {ModalidadeEja, "EJA"},
        {ModalidadeProfissional, "PROFISSIONAL"},
        {ModalidadeAEE, "AEE"},
        {ModalidadeAtividadeComplementar, "ATIVIDADE COMPLEMENTAR"},
    };
    return tabela;
}
}  // namespace

QString ToStr(Valores valor) { return Tabela().Texto(valor); }

// Passes the integer on without a cast to Valores, which would wrap it to eight bits and show 257
// as "REGULAR".
QString CodigoToStr(int codigo) { return Tabela().Texto(codigo); }

Valores StrToModalidade(const QString& texto) { return Valores(Tabela().Valor(texto, NenhumaModalidade)); }

int ToCodigo(Valores valor) { return Tabela().Codigo(valor, NenhumaModalidade); }

Valores CodigoToModalidade(int codigo) { return Valores(Tabela().ValorDoCodigo(codigo, NenhumaModalidade)); }

QStringList Lista() { return Tabela().Lista(); }

}  // namespace EnModalidade

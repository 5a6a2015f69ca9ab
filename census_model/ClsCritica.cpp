/*
 * Holds one finding as a kind plus a dozen texts, filled by a constructor or field by field
 * through the setters. Each text that comes in passes through Copiar before it is stored, and the
 * getters hand back what was stored, so a new text field needs Copiar in both its constructor and
 * its setter. Nothing here checks one field against another. ValorMostrado is the one reader that
 * interprets its field instead of returning it as it is.
 */
#include "ClsCritica.h"

#include "UntTextoProprio.h"

using TextoProprio::Copiar;

// The kind starts as Indefinido and every text as null, for callers that fill the finding through
// the setters.
TCritica::TCritica() = default;

TCritica::TCritica(EnTipoCritica Tipo, const QString& Registro, const QString& Codigo,
                   const QString& Campo, const QString& Valor, const QString& Descricao)
    : m_tipo(Tipo), m_registro(Copiar(Registro)), m_codigo(Copiar(Codigo)), m_campo(Copiar(Campo)),
      m_valor(Copiar(Valor)), m_descricao(Copiar(Descricao))
{
}

// CodigoTurma comes between Codigo and Campo here. All arguments after the kind are texts, so two
// of them swapped still compile; the number of arguments alone picks the overload.
TCritica::TCritica(EnTipoCritica Tipo, const QString& Modulo, const QString& Registro,
                   const QString& Codigo, const QString& CodigoTurma, const QString& Campo,
                   const QString& Valor, const QString& Descricao)
    : m_tipo(Tipo), m_modulo(Copiar(Modulo)), m_registro(Copiar(Registro)), m_codigo(Copiar(Codigo)),
      m_campo(Copiar(Campo)), m_valor(Copiar(Valor)), m_descricao(Copiar(Descricao)),
      m_codigoTurma(Copiar(CodigoTurma))
{
}

// The layout form takes the school's code last and leaves the class code empty.
TCritica::TCritica(EnTipoCritica Tipo, const QString& Modulo, const QString& Registro,
                   const QString& Codigo, const QString& Campo, const QString& Valor,
                   const QString& NumeroLinha, const QString& TamanhoMaximo,
                   const QString& Obrigatorio, const QString& TipoDado, const QString& Descricao,
                   const QString& CodigoEscolaInep)
    : m_tipo(Tipo), m_codigoEscolaInep(Copiar(CodigoEscolaInep)), m_modulo(Copiar(Modulo)),
      m_registro(Copiar(Registro)), m_codigo(Copiar(Codigo)), m_campo(Copiar(Campo)),
      m_valor(Copiar(Valor)), m_numeroLinha(Copiar(NumeroLinha)),
      m_tamanhoMaximo(Copiar(TamanhoMaximo)), m_obrigatorio(Copiar(Obrigatorio)),
      m_tipoDado(Copiar(TipoDado)), m_descricao(Copiar(Descricao))
{
}

TCritica::~TCritica() = default;

EnTipoCritica TCritica::Tipo() const { return m_tipo; }
QString TCritica::CodigoEscolaInep() const { return m_codigoEscolaInep; }
QString TCritica::Modulo() const { return m_modulo; }
QString TCritica::ModuloGeral() { return QStringLiteral("Geral"); }
QString TCritica::Registro() const { return m_registro; }
QString TCritica::Codigo() const { return m_codigo; }
QString TCritica::Campo() const { return m_campo; }
QString TCritica::Valor() const { return m_valor; }

// One character that is neither space nor mask punctuation makes the whole value count, mask
// included: "12/  /    " comes back unchanged, while "  /  /    " gives a null text. Valor still
// returns the stored text in both cases.
QString TCritica::ValorMostrado() const
{
    for (QChar Caractere : m_valor)
        if (!Caractere.isSpace() && !QStringView(u".-/():").contains(Caractere))
            return m_valor;
    // An empty value also ends here, as the loop has nothing to examine.
    return QString();
}
QString TCritica::NumeroLinha() const { return m_numeroLinha; }
QString TCritica::TamanhoMaximo() const { return m_tamanhoMaximo; }
QString TCritica::Obrigatorio() const { return m_obrigatorio; }
QString TCritica::TipoDado() const { return m_tipoDado; }
QString TCritica::Descricao() const { return m_descricao; }
QString TCritica::CodigoTurma() const { return m_codigoTurma; }

void TCritica::SetTipo(EnTipoCritica Tipo) { m_tipo = Tipo; }
void TCritica::SetCodigoEscolaInep(const QString& Texto) { m_codigoEscolaInep = Copiar(Texto); }
void TCritica::SetModulo(const QString& Texto) { m_modulo = Copiar(Texto); }
void TCritica::SetRegistro(const QString& Texto) { m_registro = Copiar(Texto); }
void TCritica::SetCodigo(const QString& Texto) { m_codigo = Copiar(Texto); }
void TCritica::SetCampo(const QString& Texto) { m_campo = Copiar(Texto); }
void TCritica::SetValor(const QString& Texto) { m_valor = Copiar(Texto); }
void TCritica::SetNumeroLinha(const QString& Texto) { m_numeroLinha = Copiar(Texto); }
void TCritica::SetTamanhoMaximo(const QString& Texto) { m_tamanhoMaximo = Copiar(Texto); }
void TCritica::SetObrigatorio(const QString& Texto) { m_obrigatorio = Copiar(Texto); }
void TCritica::SetTipoDado(const QString& Texto) { m_tipoDado = Copiar(Texto); }
void TCritica::SetDescricao(const QString& Texto) { m_descricao = Copiar(Texto); }
void TCritica::SetCodigoTurma(const QString& Texto) { m_codigoTurma = Copiar(Texto); }

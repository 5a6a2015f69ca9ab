/*
 * Builds the pairs of placeholder and value that fill a document model, appending them to the
 * caller's list. Dates and numbers are first turned into text and then go through Adicionar, so
 * the rule for empty values stands in one place. BlocoObservacoes is apart: it returns finished
 * HTML, which belongs among the blocks of PreencherModelo, since the values there are escaped.
 */
#include "NxqValoresModelo.h"

#include "ClsEscola.h"
#include "NxqHtml.h"
#include "UntLGControlUtils.h"

namespace ValoresModelo {

void Adicionar(TValoresModelo& valores, const char* marcador, const QString& valor)
{
    if (!valor.isEmpty())
        valores.append({QString::fromLatin1(marcador), valor});
}

void AdicionarData(TValoresModelo& valores, const char* marcador, TData data)
{
    if (data.Definida())
        Adicionar(valores, marcador, data.Formatar());
}

void AdicionarNumero(TValoresModelo& valores, const char* marcador, qint64 numero)
{
    // Zero and negative numbers count as not given: 0 adds nothing, 12 adds "12".
    if (numero > 0)
        Adicionar(valores, marcador, QString::number(numero));
}

void AdicionarEscola(TValoresModelo& v, const TEscola& escola)
{
    Adicionar(v, "{NOME ESCOLA}", escola.Nome());
    Adicionar(v, "{ENDERECO COMPLETO ESCOLA}", escola.EnderecoCompleto());
    Adicionar(v, "{EMAIL ESCOLA}", escola.Email());
    Adicionar(v, "{TELEFONE ESCOLA}", escola.Telefone());
    Adicionar(v, "{ATO CRIACAO ESCOLA}", escola.AtoCriacaoEscola());
    AdicionarData(v, "{DATA ATO CRIACAO}", escola.DataCriacaoEscola());
    Adicionar(v, "{ATO APROVACAO ESCOLA}", escola.AtoAprovacaoEscola());
    AdicionarData(v, "{DATA ATO APROVACAO}", escola.DataAprovacaoEscola());
    Adicionar(v, "{CIDADE ESCOLA}", escola.Municipio());
    Adicionar(v, "{UF ESCOLA}", escola.UF());
    Adicionar(v, "{RESPONSAVEL I}", escola.ResponsavelI());
    Adicionar(v, "{CARGO I}", escola.CargoI());
    Adicionar(v, "{AUTORIZACAO I}", escola.AutorizacaoI());
    Adicionar(v, "{RESPONSAVEL II}", escola.ResponsavelII());
    Adicionar(v, "{CARGO II}", escola.CargoII());
    Adicionar(v, "{AUTORIZACAO II}", escola.AutorizacaoII());
}

void AdicionarHoje(TValoresModelo& valores, const QDate& hoje)
{
    // The day always has two digits: 5 March 2024 gives "05" and "2024".
    valores.append({QStringLiteral("{DIA}"), hoje.toString(QStringLiteral("dd"))});
    valores.append({QStringLiteral("{MES}"), ControlUtils::NomeMes(hoje.month())});
    valores.append({QStringLiteral("{ANO}"), hoje.toString(QStringLiteral("yyyy"))});
}

QString BlocoObservacoes(const QString& observacoes)
{
    QString texto = observacoes;
    // CR LF is reduced before the lone CR; in the other order one CR LF would end as two breaks.
    // "a", CR LF, "b", CR, "c" gives three lines.
    texto.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
    texto.replace(QLatin1Char('\n'), QLatin1String("\r\n"));
    QString bloco;
    for (const QString& linha : ControlUtils::QuebrarLinhas(texto))
        bloco += Html::Escapar(linha) + QStringLiteral("<br>");
    return bloco;
}

}  // namespace ValoresModelo

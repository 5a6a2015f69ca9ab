/*
 * Holds the helpers a persister uses to read a record's fields, format and check values, and turn
 * a refusal into a critic. Field reads go through Texto and Inteiro, which accept a null record,
 * so the checks built on them need no guard of their own. The critic methods gather the record's
 * module, type and line, add the code from GetCodigoInep() and hand it all to the shared
 * TImportacaoCenso. The critics left there by the reading step are searched again to explain why a
 * field arrived empty.
 */
#include "UntLGPersistirImportacao.h"

#include "ClsCampo.h"
#include "ClsListaCriticas.h"
#include "ClsMascara.h"
#include "ClsRegistro.h"
#include "UntImportacaoCenso.h"
#include "UntLGConfiguracoes.h"
#include "UntLGControlUtils.h"

#include <QHash>

#include <algorithm>

namespace {
// The detail texts of a record a critic points at.
struct TOrigem {
    QString Modulo;
    QString Registro;
    QString NumeroLinha;
};

TOrigem Origem(const TRegistro* registro)
{
    // Without a record the three texts stay empty, so a critic can still be raised when there is
    // no line to point at.
    if (!registro)
        return {};
    return {TLGPersistirImportacao::Texto(registro, TNomeColuna("MODULOREGISTRO")), registro->GetTipo().trimmed(),
            TLGPersistirImportacao::Texto(registro, TNomeColuna("NUMEROLINHA"))};
}
}  // namespace

// The record "00" is borrowed: one school's record is handed to one persister after another, so it
// must outlive each of them.
TLGPersistirImportacao::TLGPersistirImportacao(TImportacaoCenso& importacao, TRegistro* registro00)
    : m_importacao(importacao), m_registro00(registro00)
{
}

TLGPersistirImportacao::~TLGPersistirImportacao() = default;

QString TLGPersistirImportacao::FormatarMascara(const QString& mascara, const QString& valor)
{
    const QString texto = valor.trimmed();
    // A blank value returns here, before the mask is looked up or read.
    if (texto.isEmpty())
        return QString();
    // Each mask read once: an import formats postal codes and telephones for
    // every school, and reading the mask cost more than formatting.
    thread_local QHash<QString, TMascara> mascaras;
    // The cache is per thread and so needs no lock; its key is the mask's exact text, and entries
    // stay until the thread ends.
    auto lida = mascaras.constFind(mascara);
    if (lida == mascaras.constEnd())
        lida = mascaras.insert(mascara, TMascara(mascara));
    return lida->Formatar(texto);
}

bool TLGPersistirImportacao::CEPNoMunicipio(int municipio, const QString& cep)
{
    const TImportacaoCenso::TMunicipio& m = m_importacao.Municipio(municipio);
    return TLGConfiguracoes::CEPNaFaixa(cep, m.CepInicial, m.CepFinal);
}

// Returns false only after adding the critic itself, so a caller must not add a second one. An
// empty postal code or a municipality of zero or less passes, having nothing to compare; the order
// of the tests also keeps such a municipality from being looked up.
bool TLGPersistirImportacao::ValidarCEP(const TRegistro* registro, const QString& campo)
{
    const QString cep = Texto(registro, campo);
    const QString escolaInep = Texto(registro, TNomeColuna("CODIGO ESCOLA INEP"));
    const int municipio = static_cast<int>(Inteiro(registro, TNomeColuna("MUNICIPIO")));
    if (cep.isEmpty() || municipio <= 0 || CEPNoMunicipio(municipio, cep))
        return true;
    AdicionarCriticaCampo(registro, campo, escolaInep, QString::fromUtf8("Valor do campo é inválido."));
    return false;
}

void TLGPersistirImportacao::AdicionarCriticaCampo(const TRegistro* registro, const QString& campo,
                                                   const QString& codigoEscolaInep, const QString& descricao,
                                                   EnTipoCritica tipo)
{
    const TOrigem origem = Origem(registro);
    // A field the record does not have gives no details, rather than the
    // neutral ones of an empty field.
    const TCampo* c = registro ? registro->GetCampo(campo) : nullptr;
    const QString valor = c ? c->GetTextoCenso() : QString();
    const QString tamanho = c ? QString::number(c->GetTamanhoMaximo()) : QString();
    const QString obrigatorio = c ? ControlUtils::BoolParaSimNao(c->GetObrigatorio()) : QString();
    const QString tipoDado = c ? EnTipoCampo::ToStr(c->GetTipo()) : QString();
    // GetCodigoInep() is asked as the critic is raised, so whatever it depends on must be set
    // before a check runs.
    m_importacao.AdicionarCritica(origem.Modulo, origem.Registro, GetCodigoInep(), campo, valor, origem.NumeroLinha,
                                  tamanho, obrigatorio, tipoDado, descricao, codigoEscolaInep, tipo);
}

// For a finding that is not about one field's content: the value, size, required and data type
// details go out empty.
void TLGPersistirImportacao::AdicionarCritica(const TRegistro* registro, const QString& campo,
                                              const QString& codigoEscolaInep, const QString& descricao)
{
    const TOrigem origem = Origem(registro);
    m_importacao.AdicionarCritica(origem.Modulo, origem.Registro, GetCodigoInep(), campo, QString(),
                                  origem.NumeroLinha, QString(), QString(), QString(), descricao, codigoEscolaInep);
}

// For when there is no record to read from: module and type come from the enumeration, and the
// caller supplies the line number.
void TLGPersistirImportacao::AdicionarCriticaRegistro(EnRegistroCensoNovo::Valores registro, const QString& campo,
                                                      const QString& codigoEscolaInep, const QString& descricao,
                                                      const QString& numeroLinha)
{
    m_importacao.AdicionarCritica(EnRegistroCensoNovo::ModuloRegistro(registro), EnRegistroCensoNovo::ToStr(registro),
                                  GetCodigoInep(), campo, QString(), numeroLinha, QString(), QString(), QString(),
                                  descricao, codigoEscolaInep);
}

QString TLGPersistirImportacao::NumeroLinha(const TRegistro* registro)
{
    return Texto(registro, TNomeColuna("NUMEROLINHA"));
}

QString TLGPersistirImportacao::ComMotivo(const QString& frase, const QString& motivo)
{
    // The reason goes on its own line; an empty one leaves the sentence without a trailing line
    // break.
    return motivo.isEmpty() ? frase : frase + QLatin1Char('\n') + motivo;
}

std::optional<TLGPersistirImportacao::TRecusaLeitura>
TLGPersistirImportacao::RecusaDaLeitura(const std::function<bool(const TCritica&)>& escolhe) const
{
    const TListaCriticas* criticas = m_importacao.Criticas();
    // The reader's critics come first in the list, and their number was noted when reading ended.
    // With 3 of them in a list of 10, only indexes 0 to 2 are searched, so critics raised by the
    // import itself are not taken for reading refusals.
    const int daLeitura = std::min(m_importacao.CriticasDaLeitura(), criticas->GetCount());
    for (int i = 0; i < daLeitura; ++i) {
        const TCritica* critica = criticas->GetItens(i);
        // Alerts are passed over, and the first error the caller's test accepts wins.
        if (critica->Tipo() == EnTipoCritica::Erro && escolhe(*critica))
            return TRecusaLeitura{critica->NumeroLinha(), critica->Campo(), critica->Descricao()};
    }
    return std::nullopt;
}

QString TLGPersistirImportacao::MotivoCampoVazio(const TRegistro* registro, const QString& campo) const
{
    const QString linha = NumeroLinha(registro);
    // With no line number the search is skipped, since an empty one would match reading critics
    // that carry no line either.
    const auto recusa = linha.isEmpty() ? std::nullopt : RecusaDaLeitura([&](const TCritica& c) {
        return c.NumeroLinha() == linha && c.Campo() == campo;
    });
    const QString onde = linha.isEmpty() ? QString() : QStringLiteral(" (linha %1)").arg(linha);
    // One arg call fills all three places, so a percent sign inside the reader's description is
    // not taken for a placeholder.
    if (recusa)
        return QStringLiteral("O valor do campo %1%2 foi recusado na leitura do arquivo: %3")
            .arg(campo, onde, recusa->Descricao);
    return QStringLiteral("O campo %1 não foi informado%2.").arg(campo, onde);
}

QString TLGPersistirImportacao::Texto(const TRegistro* registro, const QString& campo)
{
    return registro ? registro->TextoCensoAparado(campo) : QString();
}

qint64 TLGPersistirImportacao::Inteiro(const TRegistro* registro, const QString& campo)
{
    // A null record reads as 0, which a caller cannot tell from a field holding 0.
    return registro ? registro->InteiroCenso(campo) : 0;
}

bool TLGPersistirImportacao::Preenchido(const TRegistro* registro, const QString& campo)
{
    return !Texto(registro, campo).isEmpty();
}

bool TLGPersistirImportacao::Sim(const TRegistro* registro, const QString& campo)
{
    // Only 1 counts as yes; 0, 2 or a null record all give false.
    return Inteiro(registro, campo) == 1;
}

// This and the three methods below repeat the ones above for a TNomeColuna; a change to one set's
// rules belongs in the other too.
QString TLGPersistirImportacao::Texto(const TRegistro* registro, TNomeColuna campo)
{
    return registro ? registro->TextoCensoAparado(campo) : QString();
}

qint64 TLGPersistirImportacao::Inteiro(const TRegistro* registro, TNomeColuna campo)
{
    return registro ? registro->InteiroCenso(campo) : 0;
}

bool TLGPersistirImportacao::Preenchido(const TRegistro* registro, TNomeColuna campo)
{
    return !Texto(registro, campo).isEmpty();
}

bool TLGPersistirImportacao::Sim(const TRegistro* registro, TNomeColuna campo)
{
    return Inteiro(registro, campo) == 1;
}

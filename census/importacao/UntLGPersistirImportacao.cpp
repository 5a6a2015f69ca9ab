#include "UntLGPersistirImportacao.h"

#include "ClsCampo.h"
#include "ClsListaCriticas.h"
#include "ClsMascara.h"
#include "ClsRegistro.h"
#include "UntImportacaoCenso.h"
#include "UntLGConfiguracoes.h"
#include "UntLGControlUtils.h"

namespace {
// The detail texts of a record a critic points at.
struct TOrigem {
    QString Modulo;
    QString Registro;
    QString NumeroLinha;
};

TOrigem Origem(const TRegistro* registro)
{
    if (!registro)
        return {};
    return {TLGPersistirImportacao::Texto(registro, QStringLiteral("MODULOREGISTRO")), registro->GetTipo().trimmed(),
            TLGPersistirImportacao::Texto(registro, QStringLiteral("NUMEROLINHA"))};
}
}  // namespace

TLGPersistirImportacao::TLGPersistirImportacao(TImportacaoCenso& importacao, TRegistro* registro00)
    : m_importacao(importacao), m_registro00(registro00)
{
}

TLGPersistirImportacao::~TLGPersistirImportacao() = default;

QString TLGPersistirImportacao::FormatarMascara(const QString& mascara, const QString& valor)
{
    const QString texto = valor.trimmed();
    return texto.isEmpty() ? QString() : TMascara(mascara).Formatar(texto);
}

bool TLGPersistirImportacao::CEPNoMunicipio(int municipio, const QString& cep)
{
    const TImportacaoCenso::TMunicipio& m = m_importacao.Municipio(municipio);
    return TLGConfiguracoes::CEPNaFaixa(cep, m.CepInicial, m.CepFinal);
}

bool TLGPersistirImportacao::ValidarCEP(const TRegistro* registro, const QString& campo)
{
    const QString cep = Texto(registro, campo);
    const QString escolaInep = Texto(registro, QStringLiteral("CODIGO ESCOLA INEP"));
    const int municipio = static_cast<int>(Inteiro(registro, QStringLiteral("MUNICIPIO")));
    if (cep.isEmpty() || municipio <= 0 || CEPNoMunicipio(municipio, cep))
        return true;
    AdicionarCriticaCampo(registro, campo, escolaInep, QString::fromUtf8("Valor do campo é inválido."));
    return false;
}

void TLGPersistirImportacao::AdicionarCriticaCampo(const TRegistro* registro, const QString& campo,
                                                   const QString& codigoEscolaInep, const QString& descricao)
{
    const TOrigem origem = Origem(registro);
    // A field the record does not have gives no details, rather than the
    // neutral ones of an empty field.
    const TCampo* c = registro ? registro->GetCampo(campo) : nullptr;
    const QString valor = c ? c->GetTextoCenso() : QString();
    const QString tamanho = c ? QString::number(c->GetTamanhoMaximo()) : QString();
    const QString obrigatorio = c ? ControlUtils::BoolParaSimNao(c->GetObrigatorio()) : QString();
    const QString tipo = c ? EnTipoCampo::ToStr(c->GetTipo()) : QString();
    m_importacao.Criticas()->Adicionar(EnTipoCritica::Erro, origem.Modulo, origem.Registro, GetCodigoInep(), campo,
                                       valor, origem.NumeroLinha, tamanho, obrigatorio, tipo, descricao,
                                       codigoEscolaInep);
}

void TLGPersistirImportacao::AdicionarCritica(const TRegistro* registro, const QString& campo,
                                              const QString& codigoEscolaInep, const QString& descricao)
{
    const TOrigem origem = Origem(registro);
    m_importacao.Criticas()->Adicionar(EnTipoCritica::Erro, origem.Modulo, origem.Registro, GetCodigoInep(), campo,
                                       QString(), origem.NumeroLinha, QString(), QString(), QString(), descricao,
                                       codigoEscolaInep);
}

void TLGPersistirImportacao::AdicionarCriticaRegistro(EnRegistroCensoNovo::Valores registro, const QString& campo,
                                                      const QString& codigoEscolaInep, const QString& descricao)
{
    m_importacao.Criticas()->Adicionar(EnTipoCritica::Erro, EnRegistroCensoNovo::ModuloRegistro(registro),
                                       EnRegistroCensoNovo::ToStr(registro), GetCodigoInep(), campo, QString(),
                                       QString(), QString(), QString(), QString(), descricao, codigoEscolaInep);
}

QString TLGPersistirImportacao::TextoDoCampo(const TCampo* campo)
{
    return campo ? campo->GetTextoCenso().trimmed() : QString();
}

qint64 TLGPersistirImportacao::InteiroDoTexto(const QString& texto)
{
    bool ok = false;
    const qint64 valor = texto.toLongLong(&ok);
    return ok ? valor : 0;
}

QString TLGPersistirImportacao::Texto(const TRegistro* registro, const QString& campo)
{
    return registro ? TextoDoCampo(registro->GetCampo(campo)) : QString();
}

qint64 TLGPersistirImportacao::Inteiro(const TRegistro* registro, const QString& campo)
{
    return InteiroDoTexto(Texto(registro, campo));
}

bool TLGPersistirImportacao::Preenchido(const TRegistro* registro, const QString& campo)
{
    return !Texto(registro, campo).isEmpty();
}

bool TLGPersistirImportacao::Sim(const TRegistro* registro, const QString& campo)
{
    return Inteiro(registro, campo) == 1;
}

QString TLGPersistirImportacao::Texto(const TRegistro* registro, TNomeColuna campo)
{
    return registro ? TextoDoCampo(registro->GetCampoColuna(campo)) : QString();
}

qint64 TLGPersistirImportacao::Inteiro(const TRegistro* registro, TNomeColuna campo)
{
    return InteiroDoTexto(Texto(registro, campo));
}

bool TLGPersistirImportacao::Preenchido(const TRegistro* registro, TNomeColuna campo)
{
    return !Texto(registro, campo).isEmpty();
}

bool TLGPersistirImportacao::Sim(const TRegistro* registro, TNomeColuna campo)
{
    return Inteiro(registro, campo) == 1;
}

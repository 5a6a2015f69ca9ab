#include "UntConstrutorRegistro.h"

#include "ClsCampo.h"
#include "ClsListaCriticas.h"
#include "ClsListaItens.h"
#include "ClsRegistro.h"

#include <QRegularExpression>

TConstrutorRegistro::TConstrutorRegistro(TRegistro& registro, TListaCriticas& criticas, const QString& modulo,
                                         const QString& codigo)
    : m_registro(registro), m_criticas(criticas), m_modulo(modulo), m_codigo(codigo)
{
}

QString TConstrutorRegistro::NaoInformado()
{
    return QStringLiteral("Valor do campo não informado.");
}

QString TConstrutorRegistro::Invalido()
{
    return QStringLiteral("Valor do campo inválido.");
}

void TConstrutorRegistro::Inteiro(const QString& nome, qint64 valor)
{
    m_registro.AddCampo(new TCampoInteiro(nome, valor, false));
}

void TConstrutorRegistro::Texto(const QString& nome, const QString& valor)
{
    m_registro.AddCampo(new TCampoString(nome, valor, false));
}

void TConstrutorRegistro::Data(const QString& nome, const QDate& valor)
{
    m_registro.AddCampo(new TCampoData(nome, valor, false));
}

void TConstrutorRegistro::InteiroVazio(const QString& nome)
{
    m_registro.AddCampo(new TCampoInteiro(nome, 0, true));
}

void TConstrutorRegistro::TextoVazio(const QString& nome)
{
    m_registro.AddCampo(new TCampoString(nome, QString(), true));
}

void TConstrutorRegistro::DataVazia(const QString& nome)
{
    m_registro.AddCampo(new TCampoData(nome, QDate(), true));
}

void TConstrutorRegistro::InteirosVazios(const QStringList& nomes)
{
    for (const QString& nome : nomes)
        InteiroVazio(nome);
}

int TConstrutorRegistro::ItensPorCodigo(const TListaItens* itens, const std::function<QString(int)>& nome,
                                        const std::function<bool(const TItem&)>& marcado)
{
    int quantidade = 0;
    if (!itens)
        return 0;
    for (const TItem* item : *itens) {
        const bool sim = marcado(*item);
        Inteiro(nome(item->Codigo()), sim ? 1 : 0);
        quantidade += sim ? 1 : 0;
    }
    return quantidade;
}

void TConstrutorRegistro::InteiroOuVazio(const QString& nome, qint64 valor, bool vazio)
{
    if (vazio)
        InteiroVazio(nome);
    else
        Inteiro(nome, valor);
}

void TConstrutorRegistro::TextoOuVazio(const QString& nome, const QString& valor)
{
    if (valor.isEmpty())
        TextoVazio(nome);
    else
        Texto(nome, valor);
}

void TConstrutorRegistro::Erro(const QString& campo, const QString& valor, const QString& descricao)
{
    Adicionar(EnTipoCritica::Erro, m_modulo, m_codigo, campo, valor, descricao);
}

void TConstrutorRegistro::Erro(const QString& modulo, const QString& codigo, const QString& campo,
                               const QString& valor, const QString& descricao)
{
    Adicionar(EnTipoCritica::Erro, modulo, codigo, campo, valor, descricao);
}

void TConstrutorRegistro::Alerta(const QString& campo, const QString& valor, const QString& descricao)
{
    Adicionar(EnTipoCritica::Alerta, m_modulo, m_codigo, campo, valor, descricao);
}

bool TConstrutorRegistro::InteiroDeTexto(const QString& nome, const QString& texto, const QString& campo)
{
    // Digits only: a text that is not a number is refused rather than sent
    // as 0.
    static const QRegularExpression kDigitos(QStringLiteral("^[0-9]{1,18}$"));
    const QString limpo = texto.trimmed();
    if (!kDigitos.match(limpo).hasMatch()) {
        Erro(campo, texto, Invalido());
        return false;
    }
    Inteiro(nome, limpo.toLongLong());
    return true;
}

void TConstrutorRegistro::Adicionar(EnTipoCritica tipo, const QString& modulo, const QString& codigo,
                                    const QString& campo, const QString& valor, const QString& descricao)
{
    m_criticas.Adicionar(tipo, modulo, QString(), codigo, QString(), campo, valor, descricao);
}

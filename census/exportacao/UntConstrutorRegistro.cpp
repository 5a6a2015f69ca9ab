#include "UntConstrutorRegistro.h"

#include "ClsCampo.h"
#include "ClsListaCriticas.h"
#include "ClsListaItens.h"
#include "ClsRegistro.h"
#include "UntLGControlUtils.h"

#include <QHash>
#include <QRegularExpression>

#include <algorithm>
#include <array>

namespace {
// The description of a column of the type, made once and shared by that
// column's field on every line built (each field used to carry its own
// copy of the name: tens of thousands of them a school). Builders name
// their columns with literals and constant lists, the same text at the same
// address on every line: a small table by that address answers most calls
// without hashing the name (hashing it cost more than building the field).
// A slot answers only when its description has exactly this name and type,
// so a text at a reused address is looked up by its name as before. The
// address picks a set of four slots that keeps the names found last: a few
// constant names that land in one set all stay, instead of pushing each
// other out at every line.
const TDefinicaoCampoPtr& Definicao(const QString& nome, TipoCampo tipo)
{
    struct TRecente {
        const QChar* Endereco = nullptr;
        TDefinicaoCampoPtr Definicao;
    };
    static std::array<std::array<TRecente, 4>, 1024> recentes;
    static QHash<QString, TDefinicaoCampoPtr> porTipo[3];
    const int indice = tipo == TipoCampo::FtInteiro ? 0 : tipo == TipoCampo::FtString ? 1 : 2;
    const quintptr endereco = reinterpret_cast<quintptr>(nome.constData());
    auto& conjunto = recentes[((endereco >> 3) ^ (endereco >> 13) ^ quintptr(indice)) % recentes.size()];
    for (auto slot = conjunto.begin(); slot != conjunto.end(); ++slot) {
        if (slot->Endereco == nome.constData() && slot->Definicao->Tipo() == tipo && slot->Definicao->Nome() == nome) {
            std::rotate(conjunto.begin(), slot, slot + 1);
            return conjunto.front().Definicao;
        }
    }
    TDefinicaoCampoPtr& definicao = porTipo[indice][nome];
    if (!definicao)
        definicao = TDefinicaoCampo::Criar(nome, tipo);
    std::rotate(conjunto.begin(), conjunto.end() - 1, conjunto.end());
    conjunto.front() = {nome.constData(), definicao};
    return definicao;
}
}  // namespace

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

QString TConstrutorRegistro::Aspas(const QString& texto)
{
    return QLatin1Char('\'') + texto + QLatin1Char('\'');
}

QString TConstrutorRegistro::NomeTabela(const QStringList& tabela, int codigo)
{
    return codigo >= 1 && codigo <= tabela.size() ? tabela.at(codigo - 1) : QString();
}

void TConstrutorRegistro::Inteiro(const QString& nome, qint64 valor)
{
    m_registro.AddCampo(new TCampoInteiro(Definicao(nome, TipoCampo::FtInteiro), valor, false));
}

void TConstrutorRegistro::Texto(const QString& nome, const QString& valor)
{
    m_registro.AddCampo(new TCampoString(Definicao(nome, TipoCampo::FtString), valor, false));
}

void TConstrutorRegistro::Data(const QString& nome, const QDate& valor)
{
    m_registro.AddCampo(new TCampoData(Definicao(nome, TipoCampo::FtData), valor, false));
}

void TConstrutorRegistro::InteiroVazio(const QString& nome)
{
    m_registro.AddCampo(new TCampoInteiro(Definicao(nome, TipoCampo::FtInteiro), 0, true));
}

void TConstrutorRegistro::TextoVazio(const QString& nome)
{
    m_registro.AddCampo(new TCampoString(Definicao(nome, TipoCampo::FtString), QString(), true));
}

void TConstrutorRegistro::DataVazia(const QString& nome)
{
    m_registro.AddCampo(new TCampoData(Definicao(nome, TipoCampo::FtData), QDate(), true));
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

void TConstrutorRegistro::TextoCenso(const QString& nome, const QString& valor)
{
    Texto(nome, ControlUtils::RemoverAcentosMaiusculas(valor));
}

void TConstrutorRegistro::TextoCensoOuVazio(const QString& nome, const QString& valor)
{
    TextoOuVazio(nome, ControlUtils::RemoverAcentosMaiusculas(valor));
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
    // An error stands for the column's field, left out.
    if (tipo == EnTipoCritica::Erro)
        m_registro.SetColunasRecusadas(true);
}

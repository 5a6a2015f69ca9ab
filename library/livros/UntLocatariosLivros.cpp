// The borrower searches in use: the staff logic's search and reading of a
// staff member (the staff logic created when missing, and freed with the
// library logic when the library created it), and, for students, the
// library's own plain search over TABALUNO by name.
#include "IntLocatarios.h"

#include "ClsServidor.h"
#include "UntLGServidores.h"

#include "ClsDialogos.h"
#include "UntDataAccess.h"
#include "UntExcecoes.h"
#include "UntUILocalizarLocatarios.h"

namespace {
struct TTabela {
    const char* Sql;       // the names containing :TEXTO, by name
    const char* SqlCodigo; // the name of :CODIGO
};
const TTabela kAlunos = {
    "SELECT FIRST 200 CODIGOALUNO, NOME FROM TABALUNO WHERE NOME CONTAINING :TEXTO ORDER BY NOME",
    "SELECT NOME FROM TABALUNO WHERE CODIGOALUNO = :CODIGO"};

std::vector<TLocatario> Buscar(const TTabela& tabela, const QString& texto)
{
    std::vector<TLocatario> linhas;
    try {
        TDataAccess dados;
        auto c = dados.NovoSQL();
        c->SetSQL(QString::fromLatin1(tabela.Sql));
        c->SetParametros({{QStringLiteral("TEXTO"), texto}});
        for (c->Executar(); !c->Eof(); c->Proximo())
            linhas.push_back({c->Valor(0).toLongLong(), c->Valor(1).toString()});
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception& e) {
        qWarning("Locatários não lidos: %s", e.what());
    }
    return linhas;
}

std::optional<TLocatario> Ler(const TTabela& tabela, qint64 codigo)
{
    try {
        TDataAccess dados;
        auto c = dados.NovoSQL();
        c->SetSQL(QString::fromLatin1(tabela.SqlCodigo));
        c->SetParametros({{QStringLiteral("CODIGO"), codigo}});
        c->Executar();
        if (!c->Eof())
            return TLocatario{codigo, c->Valor(0).toString()};
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception& e) {
        qWarning("Locatário %lld não lido: %s", codigo, e.what());
    }
    return std::nullopt;
}

std::optional<TLocatario> Localizar(const QString& titulo, const TTabela& tabela, QWidget* pai)
{
    TUILocalizarLocatarios janela(titulo, [&tabela](const QString& texto) { return Buscar(tabela, texto); }, pai);
    if (Dialogos::Executar(&janela) != QDialog::Accepted)
        return std::nullopt;
    return janela.Escolhido();
}

bool g_criouServidores = false;

TLGServidores& Servidores()
{
    if (!TLGServidores::Instancia()) {
        TLGServidores::Criar();
        g_criouServidores = true;
    }
    return *TLGServidores::Instancia();
}

std::optional<TLocatario> DoServidor(const std::unique_ptr<TServidor>& servidor)
{
    if (!servidor || servidor->Codigo() <= 0)
        return std::nullopt;
    return TLocatario{servidor->Codigo(), servidor->Nome()};
}

class TLocatariosPrograma : public ILocatariosLivros {
public:
    std::optional<TLocatario> LocalizarAluno(QWidget* pai) override
    {
        return Localizar(QStringLiteral("Localizar aluno"), kAlunos, pai);
    }
    std::optional<TLocatario> LocalizarServidor(QWidget* pai) override
    {
        return DoServidor(Servidores().LocalizarServidor(0, false, QStringLiteral("Localizar servidor"), pai));
    }
    std::optional<TLocatario> RecuperarAluno(qint64 codigo) override { return Ler(kAlunos, codigo); }
    std::optional<TLocatario> RecuperarServidor(qint64 codigo) override
    {
        try {
            return DoServidor(Servidores().RecuperarServidor(codigo));
        } catch (const DBConnectionException&) {
            throw;
        } catch (const std::exception& e) {
            qWarning("Servidor %lld não lido: %s", codigo, e.what());
            return std::nullopt;
        }
    }
};

std::unique_ptr<ILocatariosLivros>& Atuais()
{
    static std::unique_ptr<ILocatariosLivros> atuais;
    return atuais;
}
}  // namespace

namespace Locatarios {

ILocatariosLivros& Atual()
{
    if (!Atuais())
        Atuais() = std::make_unique<TLocatariosPrograma>();
    return *Atuais();
}

void Substituir(std::unique_ptr<ILocatariosLivros> locatarios)
{
    Atuais() = std::move(locatarios);
}

void LiberarDependencias()
{
    if (g_criouServidores && TLGServidores::Instancia())
        TLGServidores::Liberar();
    g_criouServidores = false;
}

}

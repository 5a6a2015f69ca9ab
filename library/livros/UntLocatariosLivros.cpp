// The borrower searches in use: the student and staff modules' searches and
// readings. Their logic objects are created when missing and freed with the
// library logic when the library created them.
#include "IntLocatarios.h"

#include "ClsAluno.h"
#include "ClsServidor.h"
#include "UntExcecoes.h"
#include "UntLGAlunos.h"
#include "UntLGServidores.h"

namespace {
bool g_criouAlunos = false;
bool g_criouServidores = false;

TLGAlunos& Alunos()
{
    if (!TLGAlunos::Instancia()) {
        TLGAlunos::Criar();
        g_criouAlunos = true;
    }
    return *TLGAlunos::Instancia();
}

TLGServidores& Servidores()
{
    if (!TLGServidores::Instancia()) {
        TLGServidores::Criar();
        g_criouServidores = true;
    }
    return *TLGServidores::Instancia();
}

std::optional<TLocatario> DoAluno(const std::unique_ptr<TAluno>& aluno)
{
    // A code that is not stored reads as a student without a name.
    if (!aluno || aluno->CodigoAluno() <= 0 || aluno->Nome().isEmpty())
        return std::nullopt;
    return TLocatario{aluno->CodigoAluno(), aluno->NomeExibicao()};
}

std::optional<TLocatario> DoServidor(const std::unique_ptr<TServidor>& servidor)
{
    if (!servidor || servidor->Codigo() <= 0)
        return std::nullopt;
    return TLocatario{servidor->Codigo(), servidor->Nome()};
}

// A stored loan whose borrower cannot be read still shows; it only has no name.
template <class F>
std::optional<TLocatario> Ler(qint64 codigo, F ler)
{
    try {
        return ler();
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception& e) {
        qWarning("Locatário %lld não lido: %s", codigo, e.what());
        return std::nullopt;
    }
}

class TLocatariosPrograma : public ILocatariosLivros {
public:
    std::optional<TLocatario> LocalizarAluno(QWidget* pai) override
    {
        return DoAluno(Alunos().LocalizarAluno(false, pai));
    }
    std::optional<TLocatario> LocalizarServidor(QWidget* pai) override
    {
        return DoServidor(Servidores().LocalizarServidor(0, false, QStringLiteral("Localizar servidor"), pai));
    }
    std::optional<TLocatario> RecuperarAluno(qint64 codigo) override
    {
        return Ler(codigo, [codigo] { return DoAluno(Alunos().RecuperarAluno(codigo, true)); });
    }
    std::optional<TLocatario> RecuperarServidor(qint64 codigo) override
    {
        return Ler(codigo, [codigo] { return DoServidor(Servidores().RecuperarServidor(codigo)); });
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
    if (g_criouAlunos && TLGAlunos::Instancia())
        TLGAlunos::Liberar();
    g_criouAlunos = false;
}

}

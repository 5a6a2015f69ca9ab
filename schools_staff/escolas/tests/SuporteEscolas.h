#pragma once
// Shared pieces of the school tests: a database with the school logic, the
// fakes of the windows and of the logic objects the school logic reaches
// through the registry (each records what it was asked), and builders of
// schools.
#include "SuporteAcesso.h"
#include "EnumModulos.h"
#include "UntLGEscolas.h"

#include <QStringList>

#include <functional>
#include <memory>
#include <vector>

// Records the creations and freeings of a module's logic object made through
// the registry, as its module would answer them.
struct TLogicaFalsa {
    bool Existe = false;
    QStringList Chamadas;  // "Criar", "Liberar"
    void Registrar(EnModulos::Valores modulo);
};

// The registration window: hands the school to `acao` (which may change and
// save it) and answers its result; records each opening as "acao:codigo".
class TCadastroFalso : public ICadastroEscola {
public:
    using TAcao = std::function<bool(TEscola&, EnAcao::Valores)>;
    explicit TCadastroFalso(std::shared_ptr<QStringList> registro, TAcao acao)
        : m_registro(std::move(registro)), m_acao(std::move(acao)) {}
    bool Executar(TEscola& escola, EnAcao::Valores acao) override;

private:
    std::shared_ptr<QStringList> m_registro;
    TAcao m_acao;
};

// The readers of classes and staff: record what was read.
class TLigacoesFalsas : public ILigacoesEscola {
public:
    QStringList Chamadas;
    void RecuperarTurmasEscola(TEscola& escola) override;
    void RecuperarServidoresEscola(TEscola& escola) override;
    void RecuperarFuncionariosCenso(TEscola& escola) override;
};

class TesteEscolas : public TesteAcesso {
protected:
    void SetUp() override;
    void TearDown() override;

    TLGEscolas& Logica() { return *m_logica; }
    // Installs the fake registration window; `acao` decides what it does.
    std::shared_ptr<QStringList> UsarCadastro(TCadastroFalso::TAcao acao);

    TLGEscolas* m_logica = nullptr;
};

namespace Escolas {
// A school with a name, in the state and municipality given, saved as an
// inclusion; its code.
int Incluir(const QString& nome, int codigoUF = 0, int codigoMunicipio = 0);
// The family's items of the school as their common base, in list order
// (none for the shared schools, which are no such items).
std::vector<TItemVinculoEscola*> Itens(const TEscola& escola, VinculosEscola::EnFamilia familia);
// The code a family's item is known by in Marcados (the census stage for stages).
int Chave(VinculosEscola::EnFamilia familia, const TItemVinculoEscola* item);
// The codes of the family's items marked in the school's list, in list order
// (every shared school for that family).
QList<int> Marcados(const TEscola& escola, VinculosEscola::EnFamilia familia);
}

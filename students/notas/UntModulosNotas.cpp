#include "UntModulosNotas.h"

#include "IntTurmasNotas.h"
#include "UntLGTurmas.h"

namespace {

// The class logic's single instance for one call: the existing one, or one
// made for the call and freed after it.
class TUsoTurmas {
public:
    TUsoTurmas() : m_criou(!TLGTurmas::Instancia()), m_logica(TLGTurmas::Criar()) {}
    ~TUsoTurmas()
    {
        if (m_criou)
            TLGTurmas::Liberar();
    }
    TUsoTurmas(const TUsoTurmas&) = delete;
    TUsoTurmas& operator=(const TUsoTurmas&) = delete;
    TLGTurmas* operator->() const { return m_logica; }

private:
    bool m_criou;
    TLGTurmas* m_logica;
};

class TTurmasNotasPrograma : public ITurmasNotas {
public:
    std::unique_ptr<TTurmaRegular> RecuperarTurma(int codigoTurma) override
    {
        TUsoTurmas turmas;
        return turmas->RecuperarTurma(codigoTurma);
    }
    void RecuperarDisciplinasTurma(TTurmaRegular& turma) override
    {
        TUsoTurmas turmas;
        turmas->RecuperarDisciplinasTurma(turma);
    }
    void RecuperarPeriodosTurma(TTurmaRegular& turma) override
    {
        TUsoTurmas turmas;
        turmas->RecuperarPeriodosLetivosTurma(&turma);
    }
};

}  // namespace

void RegistrarModulosNotas()
{
    static TTurmasNotasPrograma turmas;
    TurmasNotas::Definir(&turmas);
}

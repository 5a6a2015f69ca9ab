#include "UntModulosDiarios.h"

#include "UntLGDiariosClasse.h"
#include "UntLGTurmas.h"

namespace {
// The class logic's way to the diary logic: made on first use, freed with
// the class logic only when made here.
class TDiariosTurmas : public IDiariosTurmas {
public:
    void ImportarDiarios() override { m_logica.Criar()->ImportarDiarios(); }
    std::unique_ptr<TListaNotasDiario> LerNotas(const QString& arquivo, const TDiario& diario,
                                                const TDisciplina& disciplina, const TPeriodoLetivo& periodo) override
    {
        return m_logica.Criar()->LerNotas(arquivo, diario, disciplina, periodo);
    }
    void Liberar() override { m_logica.Liberar(); }

private:
    TDependencia<TLGDiariosClasse> m_logica;
};
}  // namespace

void RegistrarModulosDiarios()
{
    TLGTurmas::SetDiarios(std::make_shared<TDiariosTurmas>());
}

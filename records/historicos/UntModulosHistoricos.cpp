#include "UntModulosHistoricos.h"

#include "ClsExportacaoAlunos.h"
#include "ClsRegistroLogicas.h"
#include "ClsRegistroModulos.h"
#include "UntColunasHistoricos.h"
#include "UntColunasTransferencias.h"
#include "UntLGAlunos.h"
#include "UntLGHistoricos.h"
#include "UntLGImpressaoHistoricos.h"
#include "UntServicosHistoricos.h"

namespace {
// The two modules share one logic object and one window at a time. Closing a
// module frees the logic now, its own window with it (a window closed the
// usual way frees the logic later, when the next module may already be
// using it); the other module's window is left alone.
class THospedeHistoricos : public THospedeModulo {
public:
    explicit THospedeHistoricos(EnModulos::Valores modulo) : m_modulo(modulo) {}
    void Abrir() override { TLGHistoricos::Criar()->ExibirConsulta(m_modulo); }
    void Fechar(EnModulos::Valores) override
    {
        TLGHistoricos* logica = TLGHistoricos::Instancia();
        if (!logica)
            return;
        const EnModulos::Valores aberto = logica->ModuloConsulta();
        if (aberto == m_modulo || aberto == EnModulos::NenhumModulo)
            TLGHistoricos::Liberar();
    }

private:
    EnModulos::Valores m_modulo;
};
}  // namespace

void RegistrarModulosHistoricos()
{
    RegistroConsultas::Registrar(DeclaracaoConsultaHistoricos());
    RegistroConsultas::Registrar(DeclaracaoConsultaTransferencias());
    for (EnModulos::Valores modulo : {EnModulos::ModuloHistoricos, EnModulos::ModuloTransferencias}) {
        TLGHistoricos::RegistrarLogica(modulo);
        RegistroModulos::Registrar(modulo, std::make_unique<THospedeHistoricos>(modulo));
    }
    TLGHistoricos::SetExportador([](const QList<const TAluno*>& alunos, const QString& arquivo, bool transferencia) {
        TFonteExportacaoHistoricos fonte;
        ExportacaoAlunos::Exportar(alunos, arquivo, transferencia, fonte);
    });
    TLGHistoricos::InstalarJanelas();
    // Prints go to the layout of the course's record model.
    TLGHistoricos::SetImpressora(&TLGImpressaoHistoricos::ImprimirHistorico);
    // The entry of the year that an enrolment writes.
    TLGAlunos::SetHistoricos(std::make_shared<TServicosHistoricosAlunos>());
}

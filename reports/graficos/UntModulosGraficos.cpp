#include "UntModulosGraficos.h"

#include "ClsRegistroModulos.h"
#include "UntLGGraficos.h"
#include "UntUIGraficoAlunos.h"
#include "UntUIGraficoAlunosPorSerie.h"
#include "UntUIGraficoAlunosTurmas.h"
#include "UntUIGraficoRendimentoAlunos.h"
#include "UntUIGraficoTurmas.h"
#include "UntUIGraficoTurmasDisciplinas.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMdiSubWindow>
#include <QPointer>

#include <functional>

namespace {

using TCriarJanela = std::function<TUIGrafico*(TLGGraficos&, QWidget*)>;

bool EhGrafico(EnModulos::Valores modulo)
{
    return modulo >= EnModulos::ModuloDesempenhoAlunos && modulo <= EnModulos::ModuloRendimentoAlunos;
}

// A chart module: opening it makes the chart logic (or only its missing
// neighbours) and shows the module's window, made once; opening another
// module closes the window and frees the logic object (which another chart
// then makes again). Closing the window itself keeps the logic object until
// a module other than a chart opens.
class THospedeGrafico : public THospedeModulo {
public:
    explicit THospedeGrafico(TCriarJanela criar) : m_criar(std::move(criar)) {}

    void Abrir() override
    {
        TLGGraficos* logica = TLGGraficos::Criar();
        if (!m_janela)
            m_janela = m_criar(*logica, RegistroModulos::JanelaPrincipal());
        m_janela->Exibir();
    }

    void Fechar(EnModulos::Valores aberto) override
    {
        if (!m_janela) {
            // Another chart keeps the logic object; any other module frees it.
            if (!EhGrafico(aberto))
                TLGGraficos::Liberar();
            return;
        }
        QWidget* janela = m_janela;
        if (auto* sub = qobject_cast<QMdiSubWindow*>(janela->parentWidget()))
            janela = sub;
        janela->close();
        // Gone before the logic object it refers to.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TLGGraficos::Liberar();
    }

private:
    TCriarJanela m_criar;
    QPointer<TUIGrafico> m_janela;
};

template <class T>
TCriarJanela Criador()
{
    return [](TLGGraficos& logica, QWidget* pai) -> TUIGrafico* { return new T(logica, pai); };  // freed on close
}

}  // namespace

void RegistrarModulosGraficos()
{
    const std::pair<EnModulos::Valores, TCriarJanela> modulos[] = {
        {EnModulos::ModuloDesempenhoAlunos, Criador<TUIGraficoAlunos>()},
        {EnModulos::ModuloDesempenhoTurmas, Criador<TUIGraficoTurmas>()},
        {EnModulos::ModuloAlunosTurmas, Criador<TUIGraficoAlunosTurmas>()},
        {EnModulos::ModuloDesempenhoEntreTurmas, Criador<TUIGraficoTurmasDisciplinas>()},
        {EnModulos::ModuloDistribuicaoAlunos, Criador<TUIGraficoAlunosPorSerie>()},
        {EnModulos::ModuloRendimentoAlunos, Criador<TUIGraficoRendimentoAlunos>()},
    };
    for (const auto& [modulo, criar] : modulos) {
        TLGGraficos::RegistrarLogica(modulo);
        RegistroModulos::Registrar(modulo, std::make_unique<THospedeGrafico>(criar));
    }
}

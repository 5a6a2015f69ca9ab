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

// A chart module: opening it makes the chart logic (or only its missing
// neighbours) and shows the module's window, made once; the logic object
// goes with the window, whether the user closes it or another module opens
// (another chart then makes it again).
class THospedeGrafico : public THospedeModulo {
public:
    explicit THospedeGrafico(TCriarJanela criar) : m_criar(std::move(criar)) {}

    void Abrir() override
    {
        TLGGraficos* logica = TLGGraficos::Criar();
        if (!m_janela) {
            m_janela = m_criar(*logica, RegistroModulos::JanelaPrincipal());
            // The logic object lives as long as the chart window, as every
            // module's does with its window.
            QObject::connect(m_janela, &QObject::destroyed, [] { TLGGraficos::Liberar(); });
        }
        m_janela->Exibir();
    }

    void Fechar(EnModulos::Valores) override
    {
        if (!m_janela)
            return;
        QWidget* janela = m_janela;
        if (auto* sub = qobject_cast<QMdiSubWindow*>(janela->parentWidget()))
            janela = sub;
        janela->close();
        // Gone now, and the logic object with it.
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

// The courses module's query window: its configuration from the settings
// and the user's permissions, and the course logic's life with it.
#include "UntLGCursos.h"

#include "ClsCores.h"
#include "ClsRegistroModulos.h"
#include "EnumModulos.h"
#include "EnumVisoes.h"
#include "NxqListaColunas.h"
#include "UntLGConfiguracoes.h"
#include "UntLGControlUtilsConfiguracoes.h"
#include "UntLGControleAcesso.h"
#include "UntUIConsultaCursos.h"

#include <QCoreApplication>
#include <QMdiSubWindow>

void TLGCursos::AbrirConsulta()
{
    // Already open: shown again as it is.
    if (m_consulta) {
        m_consulta->Exibir();
        return;
    }
    m_consulta = new TUIConsultaCursos(*this, RegistroModulos::JanelaPrincipal());
    // Closing the window frees the course logic, once the window's own
    // close has finished.
    QObject::connect(m_consulta.data(), &TUIConsulta::Fechada, qApp,
                     [] { QMetaObject::invokeMethod(qApp, [] { TLGCursos::Liberar(); }, Qt::QueuedConnection); });
    const TLGConfiguracoes* configuracoes = TLGConfiguracoes::Instancia();
    TConfiguracaoConsulta c;
    c.Modulo = EnModulos::ToStr(EnModulos::ModuloCursos);
    c.Titulo = QStringLiteral(" Cursos");
    c.NomeGrade = QStringLiteral("DbgConsultaCursos");
    c.NomeBarra = QStringLiteral("TbrCursos");
    c.NomeOrigem = QStringLiteral("CURSOS");
    c.CriarColunas = [] { return std::make_unique<TListaColunasCursos>(); };
    for (const QString& visao : EnVisoesCursos::Lista())
        c.Visoes.append({visao, QStringLiteral("SELECT * FROM VISCURSOS"), {}, {}});
    c.VisaoInicial = configuracoes ? configuracoes->VisaoCursos() : QString();
    c.TituloOrdem = configuracoes ? configuracoes->CampoCursos() : QStringLiteral("Código");
    c.DirecaoOrdem = configuracoes ? configuracoes->OrdemCursos() : QStringLiteral("Crescente");
    c.CampoChave = QStringLiteral("CODIGOCURSO");
    c.TemPermissao = [](const QString& acao) {
        const TLGControleAcesso* acesso = TLGControleAcesso::Instancia();
        return acesso && acesso->TemPermissao(EnModulos::ModuloCursos, acao);
    };
    if (configuracoes) {
        c.CorCampoFocado = Cores::CorParaTexto(configuracoes->CorCampoSelecionado());
        c.AplicarFonteGrid = [](QAbstractItemView* grade) { ControlUtils::AplicarFonteGrid(grade); };
    }
    c.TituloImpressao = QStringLiteral("Cursos");
    c.Dados = m_dados.get();
    m_consulta->Configurar(std::move(c));
    m_consulta->HabilitarFinalizacao();
    m_consulta->Exibir();
}

void TLGCursos::FecharConsulta()
{
    if (!m_consulta)
        return;
    QObject::disconnect(m_consulta.data(), &TUIConsulta::Fechada, qApp, nullptr);
    // Placed in the main window, the window closes with its frame.
    if (auto* moldura = qobject_cast<QMdiSubWindow*>(m_consulta->parentWidget()))
        moldura->close();
    else
        m_consulta->close();
}

TUIConsultaCursos* TLGCursos::JanelaConsulta() const
{
    return m_consulta.data();
}

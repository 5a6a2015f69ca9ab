/*
 * Drives the query window of transfer documents: alter, view, delete, and export of the selected
 * student's transfer file. The constructor creates the export action, puts it in the tools menu
 * and the grid's pop-up, and sets its permission once the module is configured. The other actions
 * read the selected row through CampoAtual and hand its key to m_logica with the transfer document
 * type, since the same logic also serves the school records. The export collects record and
 * student, validates them, asks for a file name and only then writes.
 */
#include "UntUIConsultaTransferencias.h"

#include "ClsAluno.h"
#include "ClsHistorico.h"
#include "ClsMensagem.h"
#include "UntExcecoes.h"
#include "NxqGradeConsulta.h"
#include "UntConfiguracaoConsultas.h"
#include "UntLGControleAcesso.h"
#include "UntLGHistoricos.h"

#include <QAction>
#include <QMenu>

TUIConsultaTransferencias::TUIConsultaTransferencias(TLGHistoricos& logica, QWidget* pai)
    : TUIConsulta(pai), m_logica(logica)
{
    // The transfer file, first in the tools and alone in the grid's pop-up.
    QAction* exportar = Acao("ActExportar");
    exportar->setText(QStringLiteral("Exportar dados..."));
    auto* transferencia = new QAction(QStringLiteral("Exportar transferência do aluno selecionado"), this);
    transferencia->setObjectName(QStringLiteral("ActExportarTransferencia"));
    transferencia->setShortcut(Qt::CTRL | Qt::Key_T);
    // This context makes the shortcut work while the focus is in the window or one of its
    // children. For that the action must belong to the window itself, hence addAction below.
    transferencia->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    addAction(transferencia);
    // Both inserts go before exportar, which gives the order transfer, separator, general export.
    MenuFerramentas()->insertAction(exportar, transferencia);
    MenuFerramentas()->insertSeparator(exportar);
    // The pop-up entry is an action of its own that only triggers the main one, so the check and
    // the export exist in one place.
    QAction* pmi = PmOpcao()->addAction(transferencia->text());
    pmi->setObjectName(QStringLiteral("PmiExportarTransferencia"));
    connect(pmi, &QAction::triggered, transferencia, &QAction::trigger);
    connect(transferencia, &QAction::triggered, this, [this, transferencia] {
        if (transferencia->isEnabled() && Grade()->TemLinhas())
            ActExportarTransferenciaExecute();
    });

    Configurar(ConfiguracaoConsultaModulo(EnModulos::ModuloTransferencias, &m_logica.Dados()));
    // Both the module's tools and the tools module's own permission.
    const TLGControleAcesso* acesso = TLGControleAcesso::Instancia();
    // Without an access-control instance the export stays disabled. The test for null comes before
    // TemPermissao is called on it.
    transferencia->setEnabled(Acao("ActFerramentas")->isEnabled() && acesso
                              && acesso->TemPermissao(EnModulos::ModuloFerramentas,
                                                      QStringLiteral("Exportar transferência")));
    // The state is copied once and not linked: code that later enables or disables one action must
    // do the same with the other.
    pmi->setEnabled(transferencia->isEnabled());
    MontaLegenda({});
}

TUIConsultaTransferencias::~TUIConsultaTransferencias() = default;

void TUIConsultaTransferencias::ActAlterarExecute()
{
    if (m_logica.AbrirCadastro(EnAcao::Alteracao, CampoAtual(QStringLiteral("CODIGOHISTORICO")).toInt(),
                               EnTipoHistorico::TipoDocTransferencia))
        m_logica.AtualizarConsulta();
}

void TUIConsultaTransferencias::ActVisualizarExecute()
{
    // Viewing changes nothing, so the result is ignored and the query is not read again.
    m_logica.AbrirCadastro(EnAcao::Visualizacao, CampoAtual(QStringLiteral("CODIGOHISTORICO")).toInt(),
                           EnTipoHistorico::TipoDocTransferencia);
}

void TUIConsultaTransferencias::ActExcluirExecute()
{
    const QString nome = CampoAtual(QStringLiteral("NOMEALUNO")).toString();
    if (!TMensagem::Confirmacao(QStringLiteral("Tem certeza que deseja %1 '%2'?")
                                    .arg(QStringLiteral("excluir a transferência"), nome),
                                Dialogos::BotaoNao))
        return;
    m_logica.ExcluirHistorico(CampoAtual(QStringLiteral("CODIGOHISTORICO")).toInt(),
                              EnTipoHistorico::TipoDocTransferencia);
}

void TUIConsultaTransferencias::ActExportarTransferenciaExecute()
{
    Executar(QStringLiteral("exportar a transferência"), [this] {
        // This inner try adds the export's own error message. Lost connections pass through it to
        // the caller.
        try {
            std::unique_ptr<THistorico> transferencia =
                m_logica.RecuperarHistorico(CampoAtual(QStringLiteral("CODIGOHISTORICO")).toInt(), true);
            std::unique_ptr<TAluno> aluno = m_logica.RecuperarAluno(transferencia->CodigoAluno());
            // A student that cannot be read is one without an enrolment.
            if (!aluno)
                aluno = std::make_unique<TAluno>();
            // The class the student left is read into the student before the validation and the
            // export, which both receive that same object.
            m_logica.LerTurmaDeixada(*aluno);
            if (!m_logica.ValidarExportacaoTransferencia(*aluno, *transferencia))
                return;
            const QString arquivo = m_logica.SolicitarArquivoTransferencia(aluno->NomeExibicao());
            // A blank name ends the export without a message.
            if (arquivo.trimmed().isEmpty())
                return;
            // The student takes ownership here and transferencia becomes null, so this must stay
            // after the validation that still reads it.
            aluno->SetHistorico(std::move(transferencia));
            m_logica.ExportarTransferencia(*aluno, arquivo);
            TMensagem::Informacao(QStringLiteral("A transferência do aluno foi exportada com sucesso."));
        } catch (const DBConnectionException&) {
            // This handler must stand before the general one, which would otherwise show a lost
            // connection as a failed export.
            throw;
        } catch (const std::exception& erro) {
            TMensagem::ErroInesperado(erro, QStringLiteral("exportar a transferência"));
        }
    });
}

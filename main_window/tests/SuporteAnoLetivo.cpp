#include "SuporteAnoLetivo.h"

#include "ClsConjuntoDados.h"
#include "ClsDialogos.h"
#include "DialogosTeste.h"
#include "NxqGradeConsulta.h"
#include "UntUICadastroEventos.h"
#include "UntLGPrincipal.h"
#include "UntUIPrincipal.h"

#include <QAction>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTableView>
#include <QTreeWidget>

void Marcar(QWidget* janela, const char* lista, const QString& texto)
{
    auto* arvore = Controle<QTreeWidget>(janela, lista);
    for (int i = 0; i < arvore->topLevelItemCount(); ++i)
        if (arvore->topLevelItem(i)->text(1) == texto) {
            arvore->setCurrentItem(arvore->topLevelItem(i));
            arvore->topLevelItem(i)->setCheckState(0, Qt::Checked);
            return;
        }
    ADD_FAILURE() << lista << " has no row " << texto.toStdString();
}

void DigitarData(QWidget* janela, const char* campo, const QString& texto)
{
    auto* edicao = Controle<QLineEdit>(janela, campo);
    edicao->setText(texto);
    emit edicao->editingFinished();
}

void Evento(QWidget* calendario, int mes, int dia, const QString& tipo, const char* botao, const QString& inicio,
            const QString& fim)
{
    NaJanela<TUICadastroEventos>([=](TUICadastroEventos* e) {
        Escolher(e, "CboTipo", tipo);
        if (!inicio.isEmpty()) {
            Controle<QRadioButton>(e, "RbtIntervaloDatas")->setChecked(true);
            Controle<QLineEdit>(e, "MskDataInicial")->setText(inicio);
            Controle<QLineEdit>(e, "MskDataFinal")->setText(fim);
        }
        Clicar(e, "BtnSalvar");
    });
    Controle<QTableWidget>(calendario, "SgrdCalendario")->setCurrentCell(mes, dia);
    Clicar(calendario, botao);
}

void AnoLetivo::ExecutarPassos(const QList<QPair<const char*, TPasso>>& passos)
{
    const char* falhou = nullptr;
    for (const auto& [nome, passo] : passos) {
        if (falhou) {
            ADD_FAILURE() << "step \"" << nome << "\" not run: step \"" << falhou << "\" failed";
            continue;
        }
        SCOPED_TRACE(nome);
        try {
            (this->*passo)();
        } catch (const TControleAusente&) {
            // Already recorded with the control's name.
        }
        if (HasFailure())
            falhou = nome;
        else
            std::printf("[ ano letivo ] %s\n", nome);
    }
}

TUIPrincipal* AnoLetivo::Principal() const
{
    return TLGPrincipal::Instancia() ? TLGPrincipal::Instancia()->JanelaPrincipal() : nullptr;
}

QWidget* AnoLetivo::AbrirConsulta(const char* acao, const char* janela)
{
    TUIPrincipal* principal = Principal();
    if (!principal) {
        ADD_FAILURE() << "no main window to run " << acao;
        return nullptr;
    }
    Controle<QAction>(principal, acao)->trigger();
    // The program is back in its event loop after a menu action: the windows
    // the dispatcher closed for this one are gone before the next click.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QStringList abertas;
    BancoTeste::EsperarAte([&] { return !principal->Area()->subWindowList().isEmpty(); }, 2000);
    for (QMdiSubWindow* moldura : principal->Area()->subWindowList()) {
        // A query window is named after its module ("TUIConsultaCalendários
        // escolares"): its class names it as well.
        QWidget* w = moldura->widget();
        if (w && (w->objectName() == QLatin1String(janela) || QLatin1String(w->metaObject()->className()) == janela))
            return w;
        if (moldura->widget())
            abertas << moldura->widget()->objectName();
    }
    ADD_FAILURE() << acao << " did not open " << janela << "; open: " << abertas.join(", ").toStdString()
                  << "; messages: " << Mensagens().join(" | ").toStdString();
    return nullptr;
}

namespace {
TGradeConsulta* GradeDe(QWidget* consulta)
{
    auto* grade = consulta ? consulta->findChild<TGradeConsulta*>() : nullptr;
    if (!grade) {
        ADD_FAILURE() << "no grid in " << (consulta ? consulta->objectName().toStdString() : "no window");
        throw TControleAusente{"TGradeConsulta"};
    }
    return grade;
}
}  // namespace

bool AnoLetivo::Selecionar(QWidget* consulta, const char* campo, const QVariant& valor)
{
    TGradeConsulta* dbg = GradeDe(consulta);
    TConjuntoDados* dados = dbg->Dados();
    const bool achou = BancoTeste::EsperarAte([&] {
        if (!dados)
            dados = dbg->Dados();
        if (!dados)
            return false;
        dados->BuscarTodos();
        for (int i = 0; i < dados->rowCount(); ++i)
            if (dados->Valor(i, QString::fromLatin1(campo)) == valor) {
                dbg->setCurrentIndex(dbg->Modelo()->index(i, 0));
                dbg->selectRow(i);
                return true;
            }
        return false;
    });
    if (!achou)
        ADD_FAILURE() << consulta->objectName().toStdString() << " has no row whose " << campo << " is "
                      << valor.toString().toStdString() << "; it shows "
                      << Valores(consulta, campo).join(", ").toStdString();
    return achou;
}

QStringList AnoLetivo::Valores(QWidget* consulta, const char* campo)
{
    QStringList valores;
    TConjuntoDados* dados = GradeDe(consulta)->Dados();
    if (!dados)
        return valores;
    dados->BuscarTodos();
    for (int i = 0; i < dados->rowCount(); ++i)
        valores << dados->Valor(i, QString::fromLatin1(campo)).toString();
    return valores;
}

QVariant AnoLetivo::Banco(const QString& sql) const
{
    return BancoTeste::ValorConfirmado(m_banco, sql);
}

QStringList AnoLetivo::MensagensNovas()
{
    const QStringList textos = Mensagens();
    Dialogos::LimparExibidos();
    return textos;
}

#include "UntUICadastroTurmasComplementares.h"

#include "ClsMensagem.h"
#include "UntExcecoesTurmas.h"
#include "UntLGControlUtilsControles.h"
#include "ui_UntUICadastroTurmasExtras.h"


namespace {

const TOperacoesTurma<TTurmaComplementar> kOperacoesComplementar{
    &TLGTurmas::RecuperarAlunosTurmaComp,
    &TLGTurmas::CadastrarCompDisciplinaProfessor,
    &TLGTurmas::RemoverProfessorDisciplinaComp,
    &TLGTurmas::CadastrarCompProfessor,
    &TLGTurmas::ExcluirTurmaComplementarProfessor,
    &TLGTurmas::RecuperarPeriodosLetivosTurmaComp,
    &TLGTurmas::CadastrarAulasDadasComp,
    &TLGTurmas::PersistirListaAulasDadasTurmaComp,
    &TLGTurmas::PersistirTurmaCompDisciplinaProfessor,
    &TLGTurmas::RestaurarAulasComplementar,
    &TLGTurmas::RecuperarDisciplinasTurmaComp,
    &TLGTurmas::PersistirListaDisciplinasProfessoresComp,
    &TLGTurmas::RecuperarDisciplinasProfessoresComp,
    &TLGTurmas::RecuperarAulasDadasComp,
    " DE TURMAS DE ATIVIDADE COMPLEMENTAR",
};

const QString kLimiteAtividades =
    QStringLiteral("Não é possível incluir mais que (06) seis atividades complementares por turma.");

// Brings forward every page that holds the widget.
void AbrirPaginas(QWidget* controle)
{
    for (QWidget* w = controle; w && !w->isWindow(); w = w->parentWidget())
        if (auto* abas = qobject_cast<QTabWidget*>(w->parentWidget() ? w->parentWidget()->parentWidget() : nullptr))
            abas->setCurrentWidget(w);
}

}  // namespace

TUICadastroTurmasComplementares::TUICadastroTurmasComplementares(TLGTurmas& logica, TTurmaComplementar& turma,
                                                                 EnAcao::Valores acao, QWidget* pai)
    : TUICadastroTurmasDe(logica, turma, acao, kOperacoesComplementar,
                          QStringLiteral("Turmas de atividades complementares"), 2, pai)
{
    setObjectName(QStringLiteral("TUICadastroTurmasComplementares"));
    Ui::TUICadastroTurmasExtras& f = Form();
    const struct {
        QAbstractButton* Botao;
        const char* Operacao;
        void (TUICadastroTurmasComplementares::*Slot)();
    } botoes[] = {
        {f.BtnIncluirAtividadeComplementar, "incluir a atividade complementar",
         &TUICadastroTurmasComplementares::BtnIncluirAtividadeComplementarClick},
        {f.BtnAlterarAtividadeComplementar, "alterar a atividade complementar",
         &TUICadastroTurmasComplementares::BtnAlterarAtividadeComplementarClick},
        {f.BtnVisualizarAtividadeComplementar, "visualizar a atividade complementar",
         &TUICadastroTurmasComplementares::BtnVisualizarAtividadeComplementarClick},
        {f.BtnExcluirAtividadeComplementar, "excluir a atividade complementar",
         &TUICadastroTurmasComplementares::BtnExcluirAtividadeComplementarClick},
    };
    for (const auto& b : botoes)
        Conectar(b.Botao, &QAbstractButton::clicked, QString::fromUtf8(b.Operacao), b.Slot);
    Conectar(f.LstAtividades, &QTreeWidget::itemDoubleClicked, QStringLiteral("abrir a atividade complementar"),
             [this] {
                 if (Visualizacao())
                     BtnVisualizarAtividadeComplementarClick();
                 else
                     BtnAlterarAtividadeComplementarClick();
             });
}

void TUICadastroTurmasComplementares::EntidadeParaControles()
{
    ListarAtividades();
    TUICadastroTurmasExtras::EntidadeParaControles();
}

// ----- activities -----

void TUICadastroTurmasComplementares::ListarAtividades()
{
    QTreeWidget* lista = Form().LstAtividades;
    lista->clear();
    TListaAtividadesTurmaComplementar* atividades = Classe().Atividades();
    for (int i = 0; i < atividades->Quantidade(); ++i)
        new QTreeWidgetItem(lista, {atividades->Item(i)->NomeTipoAtividade()});
}

TAtividadeTurmaComplementar* TUICadastroTurmasComplementares::AtividadeSelecionada() const
{
    const QTreeWidget* lista = Form().LstAtividades;
    const int linha = lista->currentItem() ? lista->indexOfTopLevelItem(lista->currentItem()) : -1;
    return linha >= 0 && linha < Classe().Atividades()->Quantidade() ? Classe().Atividades()->Item(linha) : nullptr;
}

void TUICadastroTurmasComplementares::BtnIncluirAtividadeComplementarClick()
{
    if (Visualizacao())
        return;
    if (CodigoEscola() <= 0) {
        TMensagem::Aviso(QStringLiteral("Não é possível incluir atividades complementares sem informar a escola."));
        return;
    }
    if (Classe().Atividades()->Quantidade() >= kMaximoAtividades) {
        TMensagem::Aviso(kLimiteAtividades);
        return;
    }
    auto atividade = std::make_unique<TAtividadeTurmaComplementar>(TCodigoEscola(CodigoEscola()),
                                                                   TCodigoTurma(Classe().Codigo()));
    if (!Logica().CadastrarAtividade(*atividade, EnAcao::Inclusao))
        return;
    Classe().Atividades()->Adicionar(std::move(atividade));
    ListarAtividades();
}

void TUICadastroTurmasComplementares::BtnAlterarAtividadeComplementarClick()
{
    TAtividadeTurmaComplementar* atividade = AtividadeSelecionada();
    if (Visualizacao() || !atividade || CodigoEscola() <= 0)
        return;
    if (Logica().CadastrarAtividade(*atividade, EnAcao::Alteracao))
        ListarAtividades();
}

void TUICadastroTurmasComplementares::BtnVisualizarAtividadeComplementarClick()
{
    if (TAtividadeTurmaComplementar* atividade = AtividadeSelecionada())
        Logica().CadastrarAtividade(*atividade, EnAcao::Visualizacao);
}

void TUICadastroTurmasComplementares::BtnExcluirAtividadeComplementarClick()
{
    TAtividadeTurmaComplementar* atividade = AtividadeSelecionada();
    if (Visualizacao() || !atividade ||
        !TMensagem::Confirmacao(QStringLiteral("Deseja excluir a atividade complementar selecionada?")))
        return;
    if (Classe().Atividades()->Remover(atividade->CodigoTipoAtividade()))
        ListarAtividades();
}

// ----- save -----

QList<TUICadastro::TPasso> TUICadastroTurmasComplementares::PassosValidacao()
{
    // The rules are the class logic's: the step shows the refusal itself.
    return {{[this] { return !ValidarNaLogica(); }, QString(), nullptr}};
}

bool TUICadastroTurmasComplementares::ValidarNaLogica()
{
    ControlesParaEntidade();
    Ui::TUICadastroTurmasExtras& f = Form();
    const auto recusar = [](const Excecao& erro, QWidget* controle, int tipo, QWidget* pagina) {
        AbrirPaginas(pagina ? pagina : controle);
        ControlUtils::ExibirMensagemFocar(erro.Mensagem(), controle, tipo);
        return false;
    };
    try {
        return Logica().ValidarTurmaComplementar(Classe());
    } catch (const TExceptionSerie& e) {
        return recusar(e, f.EdtSerie, 3, nullptr);
    } catch (const TExceptionNomeTurma& e) {
        return recusar(e, f.EdtTurma, 3, nullptr);
    } catch (const TExceptionTurno& e) {
        return recusar(e, f.CboTurno, 3, nullptr);
    } catch (const TExceptionTipoMediacao& e) {
        return recusar(e, f.CboTipoMediacao, 3, nullptr);
    } catch (const TExceptionHoraInicial& e) {
        return recusar(e, f.CboHoraInicial, 3, nullptr);
    } catch (const TExceptionMinutoInicial& e) {
        return recusar(e, f.CboMinutoInicial, 3, nullptr);
    } catch (const TExceptionHoraFinal& e) {
        return recusar(e, f.CboHoraFinal, 3, nullptr);
    } catch (const TExceptionMinutoFinal& e) {
        return recusar(e, f.CboMinutoFinal, 3, nullptr);
    } catch (const TExceptionDiaQueTurmaTemAula& e) {
        return recusar(e, f.ChkSegunda, 3, nullptr);
    } catch (const TExceptionLocalDiferenciado& e) {
        return recusar(e, f.CboLocalDiferenciado, 3, nullptr);
    } catch (const TExceptionExisteConflitoHorario& e) {
        return recusar(e, f.CboHoraInicial, 3, nullptr);
    } catch (const TExceptionAtividadeComplementar& e) {
        return recusar(e, nullptr, 2, f.TabAtividadesComplementares);
    }
}

bool TUICadastroTurmasComplementares::Persistir()
{
    return Logica().PersistirTurmaComplementar(Classe(), Acao());
}

void TUICadastroTurmasComplementares::ErroAoSalvar(const std::exception& erro)
{
    Form().PgcTurmas->setCurrentWidget(Form().TabDadosGerais);
    // The window's own sentence, then the reason on a line of its own.
    if (!TMensagem::Conflito(erro))
        TMensagem::Aviso(QStringLiteral("Ocorreu um erro inesperado ao salvar a turma de atividade complementar.\r%1")
                             .arg(QString::fromUtf8(erro.what())));
}

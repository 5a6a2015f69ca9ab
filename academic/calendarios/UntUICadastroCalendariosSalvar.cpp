// The calendar dialog's checks and save: the year data checked in order,
// the question of a change that recalculates final results, the save.
#include "UntUICadastroCalendarios.h"

#include "ClsCampoData.h"
#include "ClsMensagem.h"
#include "IntProgresso.h"
#include "UntExcecoes.h"
#include "UntExcecoesAcademico.h"
#include "UntLGCalendarios.h"
#include "ui_UntUICadastroCalendarios.h"

#include <QLineEdit>

namespace {
const QString kOperacaoSalvarCalendario = QStringLiteral("salvar o calendário escolar");
}

QList<TUICadastro::TPasso> TUICadastroCalendarios::PassosValidacao()
{
    // The rules read the calendar itself: it takes what was typed first.
    ControlesParaEntidade();
    const TCalendario* c = &m_calendario;
    const QString ano = c->AnoLetivo().trimmed();
    const auto obrigatorio = [](const char* campo) { return MensagemCampoObrigatorio(QString::fromUtf8(campo)); };
    const auto acima100 = [](QLineEdit* campo) { return CampoData::Inteiro(campo->text()) > 100; };
    return {
        {[=] { return ano.isEmpty(); }, obrigatorio("Ano letivo"), m_ui->CboAnoLetivo, 2},
        {[=] { return ano.size() != 4; }, MensagemCampoInvalido(QStringLiteral("Ano letivo")), m_ui->CboAnoLetivo, 2},
        {[=] { return c->PeriodoAno() == EnTipoPeriodoAno::NenhumPeriodoAno; }, obrigatorio("Período do ano"),
         m_ui->CboPeriodoAno, 2},
        {[=] { return c->Titulo().trimmed().isEmpty(); }, obrigatorio("Título"), m_ui->EdtTitulo, 2},
        {[=, this] { return m_logica.ExisteTitulo(c->Codigo(), c->Titulo().trimmed(), ano); },
         QStringLiteral("O título informado já foi cadastrado com o mesmo ano letivo. Informe outro título."),
         m_ui->EdtTitulo, 2},
        // It names and empties the failing date field itself.
        {[this] { return !ConferirDatas(); }},
        {[=] { return c->Peso() == 0; }, obrigatorio("Peso letivo"), m_ui->EdtPeso, 2},
        {[=] { return c->PercentualAprovacao() == 0; }, obrigatorio("Aprovação(%)"), m_ui->EdtAprovacao, 2},
        {[=, this] { return acima100(m_ui->EdtAprovacao); },
         QStringLiteral("O valor do campo Aprovação(%) não pode ser superior a 100%."), m_ui->EdtAprovacao, 2},
        {[=] { return c->PercentualFrequencia() == 0; }, obrigatorio("Frequência(%)"), m_ui->EdtFrequencia, 2},
        {[=, this] { return acima100(m_ui->EdtFrequencia); },
         QStringLiteral("O valor do campo Frequência(%) não pode ser superior a 100%."), m_ui->EdtFrequencia, 2},
        {[=] { return c->Dias() == 0; }, obrigatorio("Total de dias letivos"), m_ui->EdtDias, 2},
        {[this] { return m_ui->CboCasasDecimais->currentText().isEmpty(); }, obrigatorio("Nº casas decimais"),
         m_ui->CboCasasDecimais, 2},
    };
}

// The school days and the period's event types raise their refusals; a
// save the database refused and a recalculation that failed close the
// dialog, so the unit of work is undone.
bool TUICadastroCalendarios::Persistir()
{
    m_logica.ValidarDiasLetivos(m_calendario);
    // The total may have been taken from the count.
    m_ui->EdtDias->setText(CampoData::TextoNumero(m_calendario.Dias()));
    bool recalculoFalhou = false;
    if (Acao() == EnAcao::Alteracao && !ConfirmarAlteracao(recalculoFalhou)) {
        if (!recalculoFalhou)
            return false;
        // The students' results could not follow the calendar: nothing is saved.
        TMensagem::Erro(TMensagem::TextoErroInesperado(
            kOperacaoSalvarCalendario, QStringLiteral("Os resultados finais dos alunos não puderam ser recalculados.")));
        reject();
        return false;
    }
    if (m_logica.PersistirCalendario(Acao(), m_calendario, m_historicos))
        return true;
    TUICadastro::MostrarFalha();
    reject();
    return false;
}

// Every way Persistir stops has told the user already.
void TUICadastroCalendarios::MostrarFalha() {}

void TUICadastroCalendarios::ErroAoSalvar(const std::exception& erro)
{
    const auto* recusa = dynamic_cast<const Excecao*>(&erro);
    const QString mensagem = recusa ? recusa->Mensagem() : QString();
    const auto limpar = [this, &mensagem](QComboBox* lista) {
        TMensagem::Aviso(mensagem);
        lista->setCurrentIndex(-1);
        AplicarTiposPeriodo();
        lista->setFocus(Qt::OtherFocusReason);
    };
    if (dynamic_cast<const TExceptionDataInicioAnoLetivo*>(&erro))
        Rejeitar(m_ui->MskInicio, mensagem);
    else if (dynamic_cast<const TExceptionDataTerminoAnoLetivo*>(&erro))
        Rejeitar(m_ui->MskTermino, mensagem);
    else if (dynamic_cast<const TExceptionMesAnoInicioCalendario*>(&erro))
        Rejeitar(m_ui->MskMesAnoInicio, mensagem);
    else if (dynamic_cast<const TExceptionMesAnoTerminoCalendario*>(&erro))
        Rejeitar(m_ui->MskMesAnoTermino, mensagem);
    else if (dynamic_cast<const TExceptionTipoEventoInicioPeriodoLetivo*>(&erro))
        limpar(m_ui->CboInicioPeriodo);
    else if (dynamic_cast<const TExceptionTipoEventoTerminoPeriodoLetivo*>(&erro))
        limpar(m_ui->CboTerminoPeriodo);
    else if (dynamic_cast<const TExceptionTipoEventoConselhoClasse*>(&erro))
        limpar(m_ui->CboConselhoClasse);
    else if (dynamic_cast<const TExceptionCalendario*>(&erro))
        // The user has just answered the question that stopped the save.
        m_ui->SgrdCalendario->setFocus(Qt::OtherFocusReason);
    else
        TMensagem::Aviso(QStringLiteral("Ocorreu um erro inesperado ao salvar o calendário escolar."));
}

// A change of the figures the final results depend on recalculates the
// results of the students of the calendar's courses; `falhou` tells a
// recalculation that did not succeed.
bool TUICadastroCalendarios::ConfirmarAlteracao(bool& falhou)
{
    falhou = false;
    if (m_historicos && m_logica.VinculadoSeriesHistorico(m_calendario.Codigo()) &&
        !TMensagem::Confirmacao(QStringLiteral("O calendário está vinculado em algumas séries do histórico. Alterando "
                                               "os dados no cadastro, as séries dos históricos serão modificadas.\r"
                                               "Deseja continuar e salvar essas alterações?"))) {
        m_ui->CboAnoLetivo->setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (!m_copia.DiferenteDe(&m_calendario))
        return true;
    const int alunos = m_logica.QuantidadeAlunosComResultado(m_calendario.Codigo());
    if (alunos <= 0)
        return true;
    if (!TMensagem::Confirmacao(QStringLiteral("O calendário escolar já foi cadastrado para um ou mais cursos que "
                                               "possuem alunos com resultado final como: 'APROVADO', 'REPROVADO' ou "
                                               "'REP. FREQ.'. Alterando os dados do calendário, os resultados finais "
                                               "desses alunos serão recalculados.\rDeseja continuar e recalcular os "
                                               "resultados finais?")))
        return false;
    IProgresso* progresso = m_logica.IniciarProgresso(alunos, QStringLiteral("Cálculo do resultado final dos alunos"),
                                                      QStringLiteral("Calculando resultados finais..."));
    const bool recalculou = m_logica.AtualizarResultadosFinais(m_calendario, progresso);
    m_logica.FinalizarProgresso(progresso);
    falhou = !recalculou;
    return recalculou;
}

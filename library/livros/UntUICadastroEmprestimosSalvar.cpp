// The loan window's save: its checks in order (each field's own check made
// again for a value typed without leaving it) and the writes of a loan, a
// return or an extension, each step's failure told as it happens.
#include "UntUICadastroEmprestimos.h"

#include "ClsLivro.h"
#include "ClsMensagem.h"
#include "UntExcecoes.h"
#include "UntLGLivros.h"
#include "UntRelogio.h"
#include "ui_UntUICadastroEmprestimos.h"

#include <QDateTime>

QList<TUICadastro::TPasso> TUICadastroEmprestimos::PassosValidacao()
{
    const auto vazio = [](QLineEdit* campo, bool soHabilitado = false) {
        return [=] { return (!soHabilitado || campo->isEnabled()) && Vazio(campo); };
    };
    const bool emprestimo = m_acao == EnAcaoEmprestimo::Emprestimo;
    return {
        {[this] { return !m_ui->RbtAluno->isChecked() && !m_ui->RbtServidor->isChecked(); },
         QStringLiteral("O preenchimento dos campos '%1' %2 '%3' é obrigatório.")
             .arg(QStringLiteral("Servidor"), QStringLiteral("ou"), QStringLiteral("Aluno")),
         m_ui->RbtAluno},
        {[this] { return m_ui->RbtAluno->isChecked() && !m_aluno; }, MensagemCampoObrigatorio(QStringLiteral("Aluno")),
         m_ui->EdtAluno},
        {[this] { return m_ui->RbtServidor->isChecked() && !m_servidor; }, MensagemCampoObrigatorio(QStringLiteral("Servidor")),
         m_ui->EdtServidor},
        {vazio(m_ui->MskDataEmprestimo), MensagemCampoObrigatorio(QStringLiteral("Data do empréstimo")), m_ui->MskDataEmprestimo},
        {vazio(m_ui->MskHoraEmprestimo), MensagemCampoObrigatorio(QStringLiteral("Hora do empréstimo")), m_ui->MskHoraEmprestimo},
        {vazio(m_ui->MskDataPrevDevolucao), MensagemCampoObrigatorio(QStringLiteral("Data de devolução prevista")),
         m_ui->MskDataPrevDevolucao},
        {vazio(m_ui->MskDataDevolucao, true), MensagemCampoObrigatorio(QStringLiteral("Data da devolução")),
         m_ui->MskDataDevolucao},
        {vazio(m_ui->MskHoraDevolucao, true), MensagemCampoObrigatorio(QStringLiteral("Hora da devolução")),
         m_ui->MskHoraDevolucao},
        // The checks of the fields again (each says why it refuses): a value
        // typed without leaving its field is refused as one that was left.
        {[=, this] {
             return emprestimo && !(ChecarData(m_ui->MskDataEmprestimo, true) && ChecarHora(m_ui->MskHoraEmprestimo));
         }},
        {[this] { return m_ui->MskDataPrevDevolucao->isEnabled() && !MskDataPrevDevolucaoExit(); }},
        {[this] {
             return m_ui->MskDataDevolucao->isEnabled() &&
                    !(ChecarData(m_ui->MskDataDevolucao, true) && ChecarHora(m_ui->MskHoraDevolucao));
         }},
        {[this] {
             return !ChecarDatasHoras() || Vazio(m_ui->MskDataEmprestimo) || Vazio(m_ui->MskDataPrevDevolucao);
         }},
    };
}

bool TUICadastroEmprestimos::Falhar(const QString& operacao)
{
    // Another workstation changed the book's loan meanwhile: say so plainly.
    if (m_logica.Conflito())
        TMensagem::Aviso(m_logica.UltimoErro());
    else
        TMensagem::FalhaAoSalvar(operacao);
    return false;
}

bool TUICadastroEmprestimos::Salvar()
{
    const int livro = m_livro.Codigo();
    const qint64 servidor = m_ui->RbtServidor->isChecked() && m_servidor ? m_servidor->Codigo : 0;
    const qint64 aluno = m_ui->RbtAluno->isChecked() && m_aluno ? m_aluno->Codigo : 0;
    const QString dataEmprestimo = m_ui->MskDataEmprestimo->displayText();
    const QString horaEmprestimo = m_ui->MskHoraEmprestimo->displayText();
    const QString usuarioEmprestimo = m_ui->EdtUsuarioEmprestimo->text();
    const QString prevista = m_ui->MskDataPrevDevolucao->displayText();
    switch (m_acao) {
    case EnAcaoEmprestimo::Emprestimo: {
        int codigo = 0;
        if (!m_logica.PersistirHistoricoLivro(EnAcaoEmprestimo::Emprestimo, livro, codigo,
                                              m_ui->EdtUsuarioDevolucao->text(), m_ui->MskHoraDevolucao->displayText(),
                                              m_ui->MskDataDevolucao->displayText(), prevista, usuarioEmprestimo,
                                              horaEmprestimo, dataEmprestimo, servidor, aluno))
            return Falhar(QStringLiteral("inserir o empréstimo do livro"));
        m_codigoHistorico = codigo;
        if (!m_logica.AlterarEmprestado(livro, true))
            return Falhar(QStringLiteral("realizar o empréstimo do livro"));
        return true;
    }
    case EnAcaoEmprestimo::Devolucao: {
        if (m_codigoHistorico <= 0) {
            TMensagem::Aviso(
                QStringLiteral("Não é possível realizar a operação, pois o livro selecionado ainda não foi emprestado."));
            return false;
        }
        if (!m_logica.PersistirHistoricoLivro(EnAcaoEmprestimo::Devolucao, livro, m_codigoHistorico,
                                              m_ui->EdtUsuarioDevolucao->text(), m_ui->MskHoraDevolucao->displayText(),
                                              m_ui->MskDataDevolucao->displayText(), prevista, usuarioEmprestimo,
                                              horaEmprestimo, dataEmprestimo, servidor, aluno))
            return Falhar(QStringLiteral("alterar o empréstimo do livro"));
        if (!m_logica.AlterarEmprestado(livro, false))
            return Falhar(QStringLiteral("realizar a devolução do livro"));
        return true;
    }
    case EnAcaoEmprestimo::Prorrogacao: {
        if (m_codigoHistorico <= 0) {
            TMensagem::Aviso(
                QStringLiteral("Não é possível realizar a operação, pois o livro selecionado ainda não foi emprestado."));
            return false;
        }
        // The open loan ends now, the day and hour the extension is made
        // (its expected date may still lie ahead: no row is dated in the
        // future), keeping the date it was expected back; the new loan starts
        // at that very moment, read once. The book's history reads one loan
        // after the other, none starting before the one it follows ended.
        const QDateTime agora = Relogio::Agora();
        const QString dia = TextoData(agora.date());
        const QString hora = TextoHora(agora.time());
        if (!m_logica.PersistirHistoricoLivro(EnAcaoEmprestimo::Nenhuma, livro, m_codigoHistorico, m_usuario, hora,
                                              dia, m_dataRetida, usuarioEmprestimo, horaEmprestimo, dataEmprestimo,
                                              servidor, aluno))
            return Falhar(QStringLiteral("realizar a devolução da prorrogação do livro"));
        int codigo = 0;
        if (!m_logica.PersistirHistoricoLivro(EnAcaoEmprestimo::Prorrogacao, livro, codigo, m_usuario, QString(),
                                              QString(), prevista, usuarioEmprestimo, hora, dia, servidor, aluno))
            return Falhar(QStringLiteral("inserir o empréstimo da prorrogação do livro"));
        m_codigoHistorico = codigo;
        return true;
    }
    default:
        return false;
    }
}

bool TUICadastroEmprestimos::Persistir()
{
    // A refusal leaves the writes to the caller's unit of work, undone as
    // the dialog closes cancelled.
    return Salvar();
}

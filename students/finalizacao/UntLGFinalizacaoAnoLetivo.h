#pragma once
// TLGFinalizacaoAnoLetivo: the closing of one course's school year. In a
// fixed order it checks the course, writes a backup of the database, brings
// the school records and the final minutes up to date, keeps every student's
// result as the previous-year situation, cleans the year's period data,
// re-enrols the pre-enrolled students (unlinking the others) and moves the
// course to the next calendar. Everything it writes belongs to one unit of
// work, which the wizard's OK commits; a failing step undoes all the steps
// before it. Only the backup, a file outside the database, stays.
#include "ClsCalendario.h"
#include "ClsCurso.h"
#include "ClsListaAlunos.h"
#include "ClsLogicaUnica.h"
#include "ClsBaseData.h"
#include "ClsComandoSQL.h"
#include "IntDependenciasCursos.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <memory>

class EErroBanco;
class QWidget;
class TAluno;
class TDataAccess;
class TLGAlunos;
class TLGTurmas;

// What the closing shows while it runs: the wizard's second page.
class IPainelFinalizacao {
public:
    // The icons of a step's node.
    enum EnIcone { IconeFeito = 0, IconeFalhou = 1, IconeIntocado = 2 };
    virtual ~IPainelFinalizacao() = default;
    virtual void MarcarPasso(int passo, EnIcone icone) = 0;
    virtual void SetProgresso(int valor) = 0;
    virtual void SetStatus(const QString& texto) = 0;
    virtual void SetResultado(const QString& texto) = 0;
    // Set while the closing runs: the wizard cannot be closed then.
    virtual void SetProcessando(bool processando) = 0;
    virtual void HabilitarAvancar(bool habilitado) = 0;
    virtual void HabilitarCancelar(bool habilitado) = 0;
    // The end of a closing that went through: only "Fechar" is left.
    virtual void Encerrar() = 0;
};

// The options gathered on the wizard's first page.
struct TOpcoesFinalizacao {
    bool ExcluirHistoricos = false;
    bool Rematricular = true;
    bool MatricularCadastrados = true;
    bool UsarDataPreMatricula = false;
    TData DataMatricula;  // undefined when the text typed is no date
};

class TLGFinalizacaoAnoLetivo {
public:
    // The step numbers of the wizard's nodes.
    enum EnPasso {
        PassoVerificacao = 0,
        PassoBackup,
        PassoCalendario,
        PassoHistoricos,
        PassoAtas,
        PassoAnoAnterior,
        PassoLimpeza,
        PassoRematricula,
        QuantidadePassos
    };
    // The unit of work the wizard holds.
    static const QString kTransacao;

    // Makes sure the student and class logic objects exist (creating the
    // missing ones, freed again with this object).
    TLGFinalizacaoAnoLetivo();
    ~TLGFinalizacaoAnoLetivo();
    TLGFinalizacaoAnoLetivo(const TLGFinalizacaoAnoLetivo&) = delete;
    TLGFinalizacaoAnoLetivo& operator=(const TLGFinalizacaoAnoLetivo&) = delete;

    // ----- the windows (UntLGFinalizacaoAnoLetivoJanelas.cpp) -----
    // The wizard for the course inside the unit of work kTransacao: its OK
    // commits the closing, anything else rolls it back.
    void FinalizarAnoLetivo(TCurso& curso, QWidget* pai = nullptr);
    // The calendar chosen in "Localizar calendário escolar"; null when none.
    std::unique_ptr<TCalendario> LocalizarProximoCalendario(QWidget* pai);

    // ----- the closing -----
    // Keeps what the closing needs (none of it owned) and reads the
    // students of the course and the registered students pre-enrolled in it.
    void DefinirParametros(const TCalendario& atual, const TCalendario& proximo, TCurso& curso,
                           const TOpcoesFinalizacao& opcoes, IPainelFinalizacao& painel);
    // Runs the steps; true when the closing went through (the wizard then
    // closes with OK), false when it was declined or a step failed (the
    // failure shown on the panel, everything written undone).
    bool Processar();

    int PassoFalho() const { return m_passoFalho; }
    const QString& MensagemFalha() const { return m_mensagemFalha; }
    // The backup file of the last run (empty when none was written).
    const QString& ArquivoBackup() const { return m_arquivoBackup; }
    const TListaAlunos& Alunos() const { return *m_alunos; }
    const TListaAlunos& Cadastrados() const { return *m_cadastrados; }

    // The backup's file: the database setting's folder (with its host, for
    // a server) + "Velkor Backup DD-MM-YYYY_HH-MM.fbk".
    static QString NomeBackup(const QString& caminhoBanco, const QDateTime& momento);
    // The line appended to a student's notes: a carriage return, then the
    // enrolment date of the closing year.
    static QString LinhaObservacao(const QString& observacao, const QString& anoLetivo, TData dataMatricula);

    // Tests replace how the backup is written (the program's: the
    // connection's service manager); raising is a failed backup.
    using TCopiaBanco = std::function<void(const QString& arquivo)>;
    void SetCopiaBanco(TCopiaBanco copia) { m_copia = std::move(copia); }

private:
    // A step that failed: the node, the panel and the rollback.
    bool Falhar(int passo, const QString& mensagem);
    // The students' logic, whichever instance is alive now.
    TLGAlunos& Alunos();
    void ExecutarProcedimento(const QString& nome, const TParametros& parametros);
    void ExecutarSQL(const QString& sql, const TParametros& parametros);

    // Runs a step that the database may refuse: a refusal fails the step
    // with the text `recusa` gives it or, when that is empty (or there is
    // no `recusa`), "Ocorreu um erro ao tentar <operacao>."; otherwise the
    // node gets its icon and the bar its progress.
    using TRecusaPasso = std::function<QString(const EErroBanco&)>;
    bool ExecutarPasso(int passo, const QString& operacao, const std::function<void()>& acao, int progresso,
                       IPainelFinalizacao::EnIcone icone = IPainelFinalizacao::IconeFeito,
                       const TRecusaPasso& recusa = {});
    void Passo1Backup();
    void Passo3Historicos();
    void Passo5AnoAnterior();
    TCurso* CursoPreMatricula(int codigoCurso);
    bool RematricularLista(TListaAlunos& alunos);
    bool RematricularAluno(TAluno& aluno);
    bool Desvincular(TAluno& aluno, const QString& operacao);
    // The newest link of the student's current class, when it still counts
    // the student there, gets the closed year's end (DESMATRICULADO).
    bool EncerrarVinculoAtual(const TAluno& aluno);
    // The cleaning's refusal of a class whose grades are not in its minutes
    // or its students' records, said with the class's name (the refusal's
    // text names it); empty when the error is another.
    static QString RecusaLimpeza(const EErroBanco& erro);
    void ErroRematricula(const QString& operacao);
    QString MinimoAprovacao(const TCalendario& calendario) const;

    std::unique_ptr<TDataAccess> m_dados;
    std::unique_ptr<TUsoLogica<TLGAlunos>> m_usoAlunos;
    std::unique_ptr<TUsoLogica<TLGTurmas>> m_usoTurmas;
    const TCalendario* m_atual = nullptr;
    const TCalendario* m_proximo = nullptr;
    TCurso* m_curso = nullptr;
    IPainelFinalizacao* m_painel = nullptr;
    TOpcoesFinalizacao m_opcoes;
    std::unique_ptr<TListaAlunos> m_alunos;
    std::unique_ptr<TListaAlunos> m_cadastrados;
    // The courses of pre-enrolments into other courses, loaded once each.
    std::vector<std::unique_ptr<TCurso>> m_outrosCursos;
    TCopiaBanco m_copia;
    int m_passoFalho = -1;
    QString m_mensagemFalha;
    QString m_arquivoBackup;
    int m_passoAtual = -1;
};

// The course logic's year closing (installed at registration).
class TFinalizacaoCurso : public IFinalizacaoCurso {
public:
    void FinalizarCurso(TCurso& curso) override;
};

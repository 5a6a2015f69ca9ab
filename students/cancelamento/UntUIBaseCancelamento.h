#pragma once
// "Cancelamento de movimento do aluno": what the three cancellation windows
// (each its own form) share: the student's name and birth date, the list of
// the student's movements in one kind of class, newest first, with the rows
// a cancellation deletes in black and the others in grey, and "&OK", which
// runs the kind's check and decision and, only once the cancellation was
// done, writes the log line and closes as saved. A refusal, a No, a failed
// command (undone) or an unexpected error leave the window open.
#include "ClsBaseData.h"
#include "EnumMovimentacaoAluno.h"
#include "EnumTurno.h"
#include "UntRegrasCancelamento.h"

#include <QDialog>
#include <QList>

class QLineEdit;
class QTreeWidget;
class TAluno;

// Shows a student's movements and runs one kind of cancellation; no record is edited in it.
class TUIBaseCancelamento : public QDialog {
    Q_OBJECT
public:
    ~TUIBaseCancelamento() override;
    QTreeWidget* Lista() const { return m_lista; }

protected:
    // `log`: the log line, before the student's code.
    TUIBaseCancelamento(TAluno& aluno, const QString& log, QWidget* pai);
    // Once the subclass has built its form: its common controls, by name.
    void LigarControles();

    // One row of the list.
    struct TLinha {
        TData Data;
        QString Movimento;
        QString Escola;
        QString Turma;
        EnTurno::Valores Turno{};
        bool Destacada = false; // black: a row the cancellation deletes
    };
    void PreencherLista(const QList<TLinha>& linhas);
    // The rows of an AEE or complementary history (newest first), the newest black.
    template <class TVinculo> void PreencherHistorico(const QList<TVinculo*>& historico)
    {
        QList<TLinha> linhas;
        for (const TVinculo* v : historico)
            linhas.append({v->DataMovimento(), EnMovimentacaoAluno::ToStr(v->Movimento()), v->NomeEscola(),
                           v->NomeTurma(), v->Turno(), v == historico.first()});
        PreencherLista(linhas);
    }
    // The kind's own filling on the first showing, its check and decision.
    virtual void Mostrar() = 0;
    virtual bool Verificar() = 0;
    virtual EnDecisaoCancelamento Decidir() = 0;

    void showEvent(QShowEvent* evento) override;

    TAluno& m_aluno;

private:
    void BtnOkClick();

    QString m_log;
    QTreeWidget* m_lista = nullptr;
    QLineEdit* m_edtAluno = nullptr;
    QLineEdit* m_mskDataNascimento = nullptr;
    bool m_mostrada = false;
};

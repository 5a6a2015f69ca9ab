#pragma once
// "Alunos - Geração do resultado final" of a student's current regular class:
// the result to generate (the course's wordings; a student still CURSANDO is
// not offered CURSANDO, APROVADO or REPROVADO), the page of its date and
// target class, the checks, and the generator of the result.
//
// A refused check keeps it open with nothing written. Once the checks pass
// it closes with OK whatever the generation gave: a generator that failed
// showed why and undid its own writes, a result without a generator and a No
// to the course or evaluation question write nothing. The log line follows a
// generation that no unexpected error stopped, when the result changes, and
// for a transfer or an advance only when the operator went on. Only an
// advance into a class that clashes with the student's complementary
// timetable keeps it open, for another class.
#include "ClsBaseData.h"
#include "EnumResultado.h"
#include "UntUICadastro.h"

#include <memory>

namespace Ui {
class TUICadastroGeraResultadoFinal;
}
class QLineEdit;
class TAluno;
class TCurso;
class TSerie;
class TTurmaRegular;

class TUICadastroGeraResultadoFinal : public TUICadastro {
    Q_OBJECT
public:
    // The student stays the caller's; the generators change it in place.
    explicit TUICadastroGeraResultadoFinal(TAluno& aluno, QWidget* pai = nullptr);
    ~TUICadastroGeraResultadoFinal() override;

    EnResultado::Valores ResultadoSelecionado() const { return m_resultado; }

protected:
    void Inicializar() override;
    void EntidadeParaControles() override;
    QList<TPasso> PassosValidacao() override;
    void ControlesParaEntidade() override {}
    // Runs the generator and writes the log line; false only when the window stays open.
    bool Persistir() override;
    // A generation that keeps the window open has said why.
    void MostrarFalha() override {}

private:
    struct TAlvo;
    // How a generation ended: the operator went on (or had nothing to
    // confirm), answered No to its question, or must choose another class.
    enum class EnGeracao { Confirmada, NaoConfirmada, ManterAberta };

    void CboResultadoFinalChange();
    void LocalizarTurma(bool transferencia);
    EnGeracao GerarTransferencia(TData data);
    EnGeracao GerarAvanco(TData data);
    // Writes the student's transfer file of the course, when the operator chooses one.
    void ExportarTransferencia(int codigoCurso);
    QLineEdit* CampoData() const;

    // What bounds the date of a leaving of the current class. A movement
    // dated after today (an enrolment for a year that has not begun) has not
    // happened yet: the leaving, never later than today and before the end
    // of the class's school year, comes after the newest movement at the
    // school that has, and is not earlier than the enrolment in the class
    // once that has begun. A student re-enrolled for the next year leaves in
    // the holidays before his new stay begins, never before the end of the
    // stay he really had.
    struct TLimitesSaida {
        TData Hoje;
        TData UltimoMovimento; // none: no movement that has happened, or one without a date
        TData Matricula;       // none: no enrolment date, or one still to come
        TData Termino;         // of the class's school year; none when the year has no end date
        // The sentence naming the days taken ("Informe uma data entre 16/12/2026
        // e 18/12/2026."), empty when there is none.
        QString Aceitas() const;
    };
    TLimitesSaida LimitesSaida() const;

    std::unique_ptr<Ui::TUICadastroGeraResultadoFinal> m_ui;
    TAluno& m_aluno;
    std::unique_ptr<TCurso> m_curso;
    std::unique_ptr<TSerie> m_serie;
    EnResultado::Valores m_resultado = EnResultado::SemResultado;
    std::unique_ptr<TAlvo> m_transferencia;
    std::unique_ptr<TAlvo> m_avanco;
    QString m_anoLetivo;
    QString m_terminoAno;
};

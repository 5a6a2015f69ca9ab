#pragma once
// "Alunos - Geração do resultado final" of a student's complementary-activity
// or AEE classes (the two windows differ only in their texts, links and
// generators): EVADIDO, DESISTENTE, TRANSFERIDO or FALECIDO at a date for the
// classes checked. Only MATRICULADO classes can be checked; FALECIDO checks
// them all (and also closes the regular class while the student studies).
// Once the checks pass it closes with OK: after the generation (a failed
// generator undid its own writes) with the window's log line, or after an
// unexpected error without it.
#include "ClsBaseData.h"
#include "EnumMovimentacaoAluno.h"
#include "EnumResultado.h"
#include "EnumTurno.h"
#include "UntUICadastro.h"

#include <QDate>
#include <QList>

#include <memory>

namespace Ui {
class TUICadastroGeraResultadoFinalTurmas;
}
class QMenu;
class TAluno;

class TUICadastroGeraResultadoFinalTurmas : public TUICadastro {
    Q_OBJECT
public:
    ~TUICadastroGeraResultadoFinalTurmas() override;
    QMenu* PmSelecionar() const { return m_menu; }

    // One row of the list: a link of the student.
    struct TLinha {
        TData DataMatricula;
        QString Escola;
        QString Turma;
        EnMovimentacaoAluno::Valores Movimento = EnMovimentacaoAluno::NenhumMovimento;
        EnTurno::Valores Turno{};
    };

protected:
    struct TTextos {
        QString Cabecalho;
        QString Lista;
        QString ColunaMovimento;
        QString SemSelecao;
        QString Log;
        QString Operacao;
    };
    TUICadastroGeraResultadoFinalTurmas(TAluno& aluno, const TTextos& textos, QWidget* pai);
    void Inicializar() override;
    void EntidadeParaControles() override;
    QList<TPasso> PassosValidacao() override;
    void ControlesParaEntidade() override;
    // The generation; the window closes with OK whatever it gave.
    bool Persistir() override;

    virtual QList<TLinha> Linhas() const = 0;
    // The generator of the result for the links of the checked rows (indices into Linhas).
    virtual bool GerarVinculos(EnResultado::Valores resultado, TData data, const QList<int>& marcadas) = 0;

    TAluno& m_aluno;

private:
    void CboResultadoFinalChange();
    bool ValidarData();
    void Marcar(int modo);
    void DesmarcarFechadas();
    // The checked rows (indices into Linhas).
    QList<int> Marcadas() const;

    std::unique_ptr<Ui::TUICadastroGeraResultadoFinalTurmas> m_ui;
    TTextos m_textos;
    QList<TLinha> m_linhas;
    QMenu* m_menu = nullptr;
    EnResultado::Valores m_resultado = EnResultado::SemResultado;
    QDate m_data;
    QList<int> m_marcadas;
};

class TUICadastroGeraResultadoFinalComp : public TUICadastroGeraResultadoFinalTurmas {
    Q_OBJECT
public:
    explicit TUICadastroGeraResultadoFinalComp(TAluno& aluno, QWidget* pai = nullptr);

protected:
    QList<TLinha> Linhas() const override;
    bool GerarVinculos(EnResultado::Valores resultado, TData data, const QList<int>& marcadas) override;
};

class TUICadastroGeraResultadoFinalAEE : public TUICadastroGeraResultadoFinalTurmas {
    Q_OBJECT
public:
    explicit TUICadastroGeraResultadoFinalAEE(TAluno& aluno, QWidget* pai = nullptr);

protected:
    QList<TLinha> Linhas() const override;
    bool GerarVinculos(EnResultado::Valores resultado, TData data, const QList<int>& marcadas) override;
};

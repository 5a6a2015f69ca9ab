#pragma once
// TUIGraficoAlunosPorSerie (module 28, "Distribuição de alunos"): the
// students of the chosen schools and courses divided by one of twenty
// attributes, one slice per value (the 15 most frequent, the others summed
// into "OUTROS (AS)").
#include "UntUIGrafico.h"

#include <QList>

#include <memory>

class TListaCursos;
class TListaEscolas;
namespace Ui {
class TUIGraficoAlunosPorSerie;
}

class TUIGraficoAlunosPorSerie : public TUIGrafico {
    Q_OBJECT

public:
    TUIGraficoAlunosPorSerie(TLGGraficos& logica, QWidget* pai);
    ~TUIGraficoAlunosPorSerie() override;

    // The chosen schools / courses (null: none); the chart is rebuilt.
    void SetEscolas(std::unique_ptr<TListaEscolas> escolas);
    void SetCursos(std::unique_ptr<TListaCursos> cursos);
    void MontarGrafico();

    QString CodigosEscolas() const { return CodigosTexto(m_codigosEscolas); }
    QString CodigosCursos() const { return CodigosTexto(m_codigosCursos); }

protected:
    void showEvent(QShowEvent* evento) override;

private:
    void BtnLocalizarEscolaClick();
    void BtnLocalizarCursoClick();

    std::unique_ptr<Ui::TUIGraficoAlunosPorSerie> ui;
    std::unique_ptr<TListaEscolas> m_escolas;
    std::unique_ptr<TListaCursos> m_cursos;
    QList<int> m_codigosEscolas;
    QList<int> m_codigosCursos;
};

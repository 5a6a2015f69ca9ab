#pragma once
// TGraficoBoletim: the report card's chart of a student against the mean of
// the class in one period, drawn by the student-against-class chart window
// without showing it (it works on a screenless platform too) into an image
// of 700 by 415 pixels. It uses the chart logic object, creating it when
// missing and then freeing it with itself.
#include "ClsLogicaUnica.h"
#include "UntLGGraficos.h"

#include <QImage>
#include <QString>

#include <memory>

class TAluno;
class TPeriodoLetivo;
class TTurmaRegular;
class TUIGraficoAlunosTurmas;

class TGraficoBoletim {
public:
    TGraficoBoletim();
    ~TGraficoBoletim();
    TGraficoBoletim(const TGraficoBoletim&) = delete;
    TGraficoBoletim& operator=(const TGraficoBoletim&) = delete;

    // Builds the chart of the student (loaded with its class link and
    // grades), its class (with disciplines and periods) and a period of the
    // class's series; false when an error occurred (the card then leaves the
    // image out).
    bool Gerar(const TAluno& aluno, const TTurmaRegular& turma, const TPeriodoLetivo& periodo);
    // The chart as built last, 700 × 415.
    QImage Imagem() const;
    // That image written as JPEG (quality 95); false when it cannot be.
    bool SalvarJPEG(const QString& arquivo) const;
    TUIGraficoAlunosTurmas& Janela() const { return *m_janela; }

private:
    TUsoLogica<TLGGraficos> m_logica;
    std::unique_ptr<TUIGraficoAlunosTurmas> m_janela;
};

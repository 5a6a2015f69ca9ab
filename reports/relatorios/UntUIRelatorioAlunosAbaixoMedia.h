#pragma once
// The below-average report's options: one school and course, one regular
// class, or all classes of a course.
#include "UntUIRelatorioEscopos.h"

namespace Ui {
class TUIRelatorioAlunosAbaixoMedia;
}

class TUIRelatorioAlunosAbaixoMedia : public TUIRelatorioEscopos {
    Q_OBJECT
public:
    TUIRelatorioAlunosAbaixoMedia(TLGTurmas& turmas, QWidget* pai = nullptr);
    ~TUIRelatorioAlunosAbaixoMedia() override;

private:
    void Imprimir() override;

    std::unique_ptr<Ui::TUIRelatorioAlunosAbaixoMedia> ui;
    QStringList m_parametros;
};

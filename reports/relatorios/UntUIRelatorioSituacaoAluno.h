#pragma once
// The school-situation report's options: one school and course, or a
// course over all schools. The window owns what the finders returned and
// replaces it on each search.
#include "UntUIRelatorio.h"

#include <memory>

namespace Ui {
class TUIRelatorioSituacaoAluno;
}
class TCurso;
class TEscola;

class TUIRelatorioSituacaoAluno : public TUIRelatorio {
    Q_OBJECT
public:
    TUIRelatorioSituacaoAluno(TLGTurmas& turmas, QWidget* pai = nullptr);
    ~TUIRelatorioSituacaoAluno() override;

private:
    void FormShow() override;
    void Imprimir() override;
    void EscopoClick();
    void BtnLocalizarEscolaClick();
    void BtnLocalizarCursoPorEscolaClick();
    void BtnLocalizarCursoPorEscolasClick();

    std::unique_ptr<Ui::TUIRelatorioSituacaoAluno> ui;
    std::unique_ptr<TEscola> m_escola;
    std::unique_ptr<TCurso> m_curso;
    QStringList m_parametros;
};

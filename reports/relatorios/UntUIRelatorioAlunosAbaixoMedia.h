#pragma once
// The below-average report's options: one school and course, one regular
// class, or all classes of a course. The window owns what the finders
// returned and replaces it on each search.
#include "UntUIRelatorio.h"

#include <memory>

namespace Ui {
class TUIRelatorioAlunosAbaixoMedia;
}
class TCurso;
class TEscola;
class TTurmaRegular;

class TUIRelatorioAlunosAbaixoMedia : public TUIRelatorio {
    Q_OBJECT
public:
    TUIRelatorioAlunosAbaixoMedia(TLGTurmas& turmas, QWidget* pai = nullptr);
    ~TUIRelatorioAlunosAbaixoMedia() override;

private:
    void FormShow() override;
    void Imprimir() override;
    void EscopoClick();
    void BtnLocalizarEscolaPorEscolaClick();
    void BtnLocalizarCursoPorEscolaClick();
    void BtnLocalizarTurmaClick();
    void BtnLocalizarCursoPorTurmasClick();

    std::unique_ptr<Ui::TUIRelatorioAlunosAbaixoMedia> ui;
    std::unique_ptr<TEscola> m_escola;
    std::unique_ptr<TCurso> m_curso;
    std::unique_ptr<TTurmaRegular> m_turma;
    QStringList m_parametros;
};

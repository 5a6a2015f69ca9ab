/*
 * Draws the report card's chart through a window that stays hidden; Gerar comes first, as the
 * image and the JPEG show what it built last.
 */
#include "UntGraficoBoletim.h"

#include "UntUIGraficoAlunosTurmas.h"

// The window takes a reference to the logic object, so m_logica must stay declared before
// m_janela.
TGraficoBoletim::TGraficoBoletim() : m_janela(std::make_unique<TUIGraficoAlunosTurmas>(*m_logica, nullptr))
{
    // Never shown: closing it must not delete it under its owner.
    m_janela->setAttribute(Qt::WA_DeleteOnClose, false);
}

TGraficoBoletim::~TGraficoBoletim() = default;

bool TGraficoBoletim::Gerar(const TAluno& aluno, const TTurmaRegular& turma, const TPeriodoLetivo& periodo)
{
    return m_janela->GerarGraficoBoletim(aluno, turma, periodo);
}

QImage TGraficoBoletim::Imagem() const
{
    return m_janela->Imagem(QSize(TUIGraficoAlunosTurmas::kLarguraBoletim, TUIGraficoAlunosTurmas::kAlturaBoletim));
}

bool TGraficoBoletim::SalvarJPEG(const QString& arquivo) const { return Imagem().save(arquivo, "JPG", 95); }

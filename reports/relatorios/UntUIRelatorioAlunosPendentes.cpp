#include "UntUIRelatorioAlunosPendentes.h"

#include "ClsCurso.h"
#include "ClsEscola.h"
#include "ClsTurmaRegular.h"
#include "UntLGTurmas.h"

#include "ui_UntUIRelatorioAlunosPendentes.h"

TUIRelatorioAlunosPendentes::TUIRelatorioAlunosPendentes(TLGTurmas& turmas, QWidget* pai)
    : TUIRelatorioEscopos(turmas, pai), ui(std::make_unique<Ui::TUIRelatorioAlunosPendentes>())
{
    ui->setupUi(this);
    LigarBotoes();
    LigarEscopos();
}

TUIRelatorioAlunosPendentes::~TUIRelatorioAlunosPendentes() = default;

void TUIRelatorioAlunosPendentes::CursoOuTurmaEscolhido()
{
    bool conceito = false;
    if (PorTurma() && m_turma)
        conceito = TImpressaoRelatorioAlunosPendentes::SerieAvaliadaPorConceito(m_turma->CodigoSerie());
    else if (!PorTurma() && m_curso)
        conceito = TImpressaoRelatorioAlunosPendentes::CursoAvaliadoPorConceito(m_curso->Codigo());
    ui->ChkItensDisciplinas->setEnabled(conceito);
    if (!conceito)
        ui->ChkItensDisciplinas->setChecked(false);
}

void TUIRelatorioAlunosPendentes::Imprimir()
{
    TAmpulheta ampulheta;
    if (!Validar())
        return;
    TImpressaoRelatorioAlunosPendentes& r = m_relatorio;
    r.SetImprimirItens(ui->ChkItensDisciplinas->isChecked());
    r.SetPorEscola(PorEscola());
    r.SetPorTurma(PorTurma());
    r.SetTodasTurmas(!PorEscola() && !PorTurma());
    r.SetNomeSerie(QString());
    r.SetNomeTurma(QString());
    r.SetNomeEscola(QString());
    if (PorEscola()) {
        r.SetCodigoEscola(m_escola->CodigoEscola());
        r.SetCodigoCurso(m_curso->Codigo());
        r.SetCodigoTurma(0);
        r.SetNomeEscola(Texto("EdtEscolaPorEscola"));
        r.SetNomeCurso(Texto("EdtCursoPorEscola"));
    } else if (PorTurma()) {
        r.SetCodigoEscola(m_turma->CodigoEscola());
        r.SetCodigoCurso(m_turma->CodigoCurso());
        r.SetCodigoTurma(m_turma->Codigo());
        r.SetNomeEscola(Texto("EdtEscolaPorTurma"));
        r.SetNomeCurso(Texto("EdtCursoPorTurma"));
        r.SetNomeSerie(Texto("EdtSerie"));
        r.SetNomeTurma(Texto("EdtTurma"));
    } else {
        r.SetCodigoEscola(0);
        r.SetCodigoCurso(m_curso->Codigo());
        r.SetCodigoTurma(0);
        r.SetNomeCurso(Texto("EdtCursoPorTurmas"));
    }
    const int curso = PorTurma() ? m_turma->CodigoCurso() : m_curso->Codigo();
    r.SetAnoLetivo(AnoLetivo(m_turmas.RecuperarPeriodoAnoCurso(curso)));
    r.Imprimir();
}

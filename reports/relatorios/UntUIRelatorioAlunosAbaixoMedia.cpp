#include "UntUIRelatorioAlunosAbaixoMedia.h"

#include "ClsCurso.h"
#include "ClsTurmaRegular.h"
#include "UntLGImpressaoRelatorios.h"
#include "UntLGTurmas.h"

#include "ui_UntUIRelatorioAlunosAbaixoMedia.h"

TUIRelatorioAlunosAbaixoMedia::TUIRelatorioAlunosAbaixoMedia(TLGTurmas& turmas, QWidget* pai)
    : TUIRelatorioEscopos(turmas, pai), ui(std::make_unique<Ui::TUIRelatorioAlunosAbaixoMedia>())
{
    ui->setupUi(this);
    LigarBotoes();
    LigarEscopos();
}

TUIRelatorioAlunosAbaixoMedia::~TUIRelatorioAlunosAbaixoMedia() = default;

void TUIRelatorioAlunosAbaixoMedia::Imprimir()
{
    if (!Validar())
        return;
    m_parametros.clear();
    int codigoCurso = 0;
    if (PorEscola()) {
        m_parametros << QStringLiteral("FiltroEscola=true") << QStringLiteral("FiltroTurma=false")
                     << QStringLiteral("FiltroTodasTurmas=false")
                     << QStringLiteral("EscolaPorEscola=") + Texto("EdtEscolaPorEscola")
                     << QStringLiteral("CursoPorEscola=") + Texto("EdtCursoPorEscola");
        codigoCurso = m_curso->Codigo();
    } else if (PorTurma()) {
        m_parametros << QStringLiteral("FiltroTurma=true") << QStringLiteral("FiltroEscola=false")
                     << QStringLiteral("FiltroTodasTurmas=false")
                     << QStringLiteral("EscolaPorTurma=") + Texto("EdtEscolaPorTurma")
                     << QStringLiteral("CursoPorTurma=") + Texto("EdtCursoPorTurma")
                     << QStringLiteral("Serie=") + Texto("EdtSerie") << QStringLiteral("Turma=") + Texto("EdtTurma");
        codigoCurso = m_turma->CodigoCurso();
    } else {
        m_parametros << QStringLiteral("FiltroTodasTurmas=true") << QStringLiteral("FiltroEscola=false")
                     << QStringLiteral("FiltroTurma=false")
                     << QStringLiteral("CursoPorTodasTurmas=") + Texto("EdtCursoPorTurmas");
        codigoCurso = m_curso->Codigo();
    }
    m_parametros << QStringLiteral("AnoLetivo=") + AnoLetivo(m_turmas.RecuperarPeriodoAnoCurso(codigoCurso));
    {
        TAmpulheta ampulheta;
        TLGImpressaoRelatorios::ImprimirAlunosAbaixoMedia(codigoCurso, m_parametros);
    }
    ui->BtnFechar->setFocus();
}

#include "UntUIRelatorioAlunosAbaixoMedia.h"

#include "ClsCurso.h"
#include "ClsEscola.h"
#include "ClsTurmaRegular.h"
#include "UntLGImpressaoRelatorios.h"
#include "UntLGTurmas.h"

#include "ui_UntUIRelatorioAlunosAbaixoMedia.h"

namespace {
const QString kEscola = QStringLiteral("ESCOLA");
const QString kCurso = QStringLiteral("CURSO");
const QString kTurma = QStringLiteral("TURMA");
}  // namespace

TUIRelatorioAlunosAbaixoMedia::TUIRelatorioAlunosAbaixoMedia(TLGTurmas& turmas, QWidget* pai)
    : TUIRelatorio(turmas, pai), ui(std::make_unique<Ui::TUIRelatorioAlunosAbaixoMedia>())
{
    ui->setupUi(this);
    LigarBotoes();
    for (QRadioButton* radio : {ui->RdbEscola, ui->RdbTurma, ui->RdbTodasTurmas})
        Ligar(radio, QStringLiteral("escolher o filtro"), [this] { EscopoClick(); });
    Ligar(ui->BtnLocalizarEscolaPorEscola, QStringLiteral("localizar a escola"),
          [this] { BtnLocalizarEscolaPorEscolaClick(); });
    Ligar(ui->BtnLocalizarCursoPorEscola, QStringLiteral("localizar o curso"),
          [this] { BtnLocalizarCursoPorEscolaClick(); });
    Ligar(ui->BtnLocalizarTurma, QStringLiteral("localizar a turma"), [this] { BtnLocalizarTurmaClick(); });
    Ligar(ui->BtnLocalizarCursoPorTurmas, QStringLiteral("localizar o curso"),
          [this] { BtnLocalizarCursoPorTurmasClick(); });
}

TUIRelatorioAlunosAbaixoMedia::~TUIRelatorioAlunosAbaixoMedia() = default;

void TUIRelatorioAlunosAbaixoMedia::FormShow()
{
    ui->RdbTodasTurmas->setChecked(true);
    EscopoClick();
}

void TUIRelatorioAlunosAbaixoMedia::EscopoClick()
{
    m_escola.reset();
    m_curso.reset();
    m_turma.reset();
    AplicarEscopos({
        {ui->RdbEscola,
         {ui->EdtEscolaPorEscola, ui->BtnLocalizarEscolaPorEscola, ui->EdtCursoPorEscola, ui->BtnLocalizarCursoPorEscola},
         {{ui->EdtEscolaPorEscola, Prompt(kEscola)}, {ui->EdtCursoPorEscola, Prompt(kCurso, false)}},
         {}},
        {ui->RdbTurma,
         {ui->EdtTurma, ui->BtnLocalizarTurma},
         {{ui->EdtTurma, Prompt(kTurma)}},
         {ui->EdtEscolaPorTurma, ui->EdtCursoPorTurma, ui->EdtSerie}},
        {ui->RdbTodasTurmas,
         {ui->EdtCursoPorTurmas, ui->BtnLocalizarCursoPorTurmas},
         {{ui->EdtCursoPorTurmas, Prompt(kCurso, false)}},
         {}},
    });
}

void TUIRelatorioAlunosAbaixoMedia::BtnLocalizarEscolaPorEscolaClick()
{
    if (!ui->BtnLocalizarEscolaPorEscola->isEnabled())
        return;
    m_escola = m_turmas.LocalizarEscola(m_curso ? m_curso->Codigo() : 0, this);
    ui->EdtEscolaPorEscola->setText(m_escola ? m_escola->Nome().toUpper() : Prompt(kEscola));
    ui->EdtEscolaPorEscola->setFocus();
}

void TUIRelatorioAlunosAbaixoMedia::BtnLocalizarCursoPorEscolaClick()
{
    if (!ui->BtnLocalizarCursoPorEscola->isEnabled())
        return;
    m_curso = m_turmas.LocalizarCurso(m_escola ? m_escola->CodigoEscola() : 0, this);
    ui->EdtCursoPorEscola->setText(m_curso ? m_curso->Nome().toUpper() : Prompt(kCurso, false));
    ui->EdtCursoPorEscola->setFocus();
}

void TUIRelatorioAlunosAbaixoMedia::BtnLocalizarTurmaClick()
{
    if (!ui->BtnLocalizarTurma->isEnabled())
        return;
    {
        TAmpulheta ampulheta;
        m_turma = m_turmas.LocalizarTurmaRegular(this);
    }
    ui->EdtTurma->setText(m_turma ? m_turma->Nome().toUpper() : Prompt(kTurma));
    ui->EdtEscolaPorTurma->setText(m_turma ? m_turma->NomeEscola().toUpper() : QString());
    ui->EdtCursoPorTurma->setText(m_turma ? m_turma->NomeCurso().toUpper() : QString());
    ui->EdtSerie->setText(m_turma ? m_turma->NomeSerie().toUpper() : QString());
    ui->EdtTurma->setFocus();
}

void TUIRelatorioAlunosAbaixoMedia::BtnLocalizarCursoPorTurmasClick()
{
    if (!ui->BtnLocalizarCursoPorTurmas->isEnabled())
        return;
    m_curso = m_turmas.LocalizarCursoTodos(this);
    ui->EdtCursoPorTurmas->setText(m_curso ? m_curso->Nome().toUpper() : Prompt(kCurso, false));
    ui->EdtCursoPorTurmas->setFocus();
}

void TUIRelatorioAlunosAbaixoMedia::Imprimir()
{
    const bool porEscola = ui->RdbEscola->isChecked();
    const bool porTurma = ui->RdbTurma->isChecked();
    if (porEscola && (!Exigir(m_escola != nullptr, QStringLiteral("Escola"), ui->EdtEscolaPorEscola) ||
                      !Exigir(m_curso != nullptr, QStringLiteral("Curso"), ui->EdtCursoPorEscola)))
        return;
    if (porTurma && !Exigir(m_turma != nullptr, QStringLiteral("Turma"), ui->EdtTurma))
        return;
    if (!porEscola && !porTurma && !Exigir(m_curso != nullptr, QStringLiteral("Curso"), ui->EdtCursoPorTurmas))
        return;
    const auto texto = [](const QLineEdit* edit) { return edit->text().trimmed(); };
    m_parametros.clear();
    int codigoCurso = 0;
    if (porEscola) {
        m_parametros << QStringLiteral("FiltroEscola=true") << QStringLiteral("FiltroTurma=false")
                     << QStringLiteral("FiltroTodasTurmas=false")
                     << QStringLiteral("EscolaPorEscola=") + texto(ui->EdtEscolaPorEscola)
                     << QStringLiteral("CursoPorEscola=") + texto(ui->EdtCursoPorEscola);
        codigoCurso = m_curso->Codigo();
    } else if (porTurma) {
        m_parametros << QStringLiteral("FiltroTurma=true") << QStringLiteral("FiltroEscola=false")
                     << QStringLiteral("FiltroTodasTurmas=false")
                     << QStringLiteral("EscolaPorTurma=") + texto(ui->EdtEscolaPorTurma)
                     << QStringLiteral("CursoPorTurma=") + texto(ui->EdtCursoPorTurma)
                     << QStringLiteral("Serie=") + texto(ui->EdtSerie) << QStringLiteral("Turma=") + texto(ui->EdtTurma);
        codigoCurso = m_turma->CodigoCurso();
    } else {
        m_parametros << QStringLiteral("FiltroTodasTurmas=true") << QStringLiteral("FiltroEscola=false")
                     << QStringLiteral("FiltroTurma=false")
                     << QStringLiteral("CursoPorTodasTurmas=") + texto(ui->EdtCursoPorTurmas);
        codigoCurso = m_curso->Codigo();
    }
    m_parametros << QStringLiteral("AnoLetivo=") + AnoLetivo(m_turmas.RecuperarPeriodoAnoCurso(codigoCurso));
    {
        TAmpulheta ampulheta;
        TLGImpressaoRelatorios::ImprimirAlunosAbaixoMedia(codigoCurso, m_parametros);
    }
    ui->BtnFechar->setFocus();
}

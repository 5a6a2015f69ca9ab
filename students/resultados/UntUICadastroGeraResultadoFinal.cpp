/*
 * Loads and drives the controls of the final-result window. Opening it reads the course's
 * wordings, the series and the school year, and these must be in the members before the fields are
 * filled. Choosing a wording turns it back into a result code in m_resultado, and that code
 * decides the page shown, the date field the checks read and the kind of class search. The class
 * found, with its series, is kept in one of two targets, from which the save takes it.
 */
#include "UntUICadastroGeraResultadoFinal.h"

#include "ClsAluno.h"
#include "ClsAlunoTurma.h"
#include "ClsCurso.h"
#include "ClsMensagem.h"
#include "ClsPeriodoAno.h"
#include "ClsSerie.h"
#include "ClsTurmaRegular.h"
#include "UntAlvoResultadoFinal.h"
#include "UntControlesResultadoFinal.h"
#include "UntLGAlunos.h"
#include "UntLGNotasAlunos.h"
#include "ui_UntUICadastroGeraResultadoFinal.h"

#include <QDate>

using ControlesResultado::kDataVazia;

namespace {
const QString kSemTurma = QStringLiteral("(SELECIONE UMA TURMA CLICANDO NO BOTÃO AO LADO)");
}

// Transfer and advance have separate targets, so a class found for one is not taken for the other
// when the operator changes the result. Both objects exist from the start, so later code tests
// their Turma without testing the holder.
TUICadastroGeraResultadoFinal::TUICadastroGeraResultadoFinal(TAluno& aluno, QWidget* pai)
    : TUICadastro(EnAcao::Inclusao, QStringLiteral("gerar o resultado final do aluno para a turma regular"), pai),
      m_ui(std::make_unique<Ui::TUICadastroGeraResultadoFinal>()), m_aluno(aluno),
      m_transferencia(std::make_unique<TAlvo>()), m_avanco(std::make_unique<TAlvo>())
{
    m_ui->setupUi(this);
    // A refused check or a class that clashes keeps the window open to correct.
    SetFecharAoFalhar(false);
    Conectar(m_ui->CboResultadoFinal, &QComboBox::currentIndexChanged, QStringLiteral("escolher o resultado final"),
             &TUICadastroGeraResultadoFinal::CboResultadoFinalChange);
    // The accepted days are handed over as a function, so LimitesSaida, which lists the student's
    // links, runs when a date is checked and not when the window is built.
    for (QLineEdit* data :
         {m_ui->MskDataTransferencia, m_ui->MskDataEvasao, m_ui->MskDataAvanco, m_ui->MskDataFalecido})
        Conectar(data, &QLineEdit::editingFinished, QStringLiteral("validar a data"), [this, data] {
            ControlesResultado::ValidarDataSaida(data, [this] { return LimitesSaida().Aceitas(); });
        });
    Conectar(m_ui->BtnLocalizarTurmaTransferencia, &QPushButton::clicked, QStringLiteral("localizar a turma"),
             [this] { LocalizarTurma(true); });
    Conectar(m_ui->BtnLocalizarTurmaAvanco, &QPushButton::clicked, QStringLiteral("localizar a turma"),
             [this] { LocalizarTurma(false); });
}

TUICadastroGeraResultadoFinal::~TUICadastroGeraResultadoFinal()
{
    // A date field losing the focus as the window goes must not run its check on a half-destroyed window.
    for (QLineEdit* campo : findChildren<QLineEdit*>())
        campo->disconnect(this);
}

// The student's course and series, the results offered and the school year.
void TUICadastroGeraResultadoFinal::Inicializar()
{
    const TAlunoTurma& v = *m_aluno.AlunoTurma();
    TLGNotasAlunos notas;
    m_curso = notas.RecuperarCurso(v.CodigoCurso());
    TUsoLogica<TLGAlunos> alunos;
    m_serie = alunos->RecuperarSerie(v.CodigoSerie());
    // An empty series stands in when none is found, because the class search and the checks
    // dereference m_serie without testing it.
    if (!m_serie)
        m_serie = std::make_unique<TSerie>();
    QStringList descricoes = notas.ListaDescricoesResultadosCurso(v.CodigoCurso());
    // The list holds wordings, not codes, so each result is removed by the text this course gives
    // it. Another result with the same text goes too.
    if (m_aluno.ResultadoFinal() == EnResultado::Cursando)
        for (EnResultado::Valores proibido : {EnResultado::Cursando, EnResultado::Aprovado, EnResultado::Reprovado})
            descricoes.removeAll(notas.DescricaoResultadoCurso(v.CodigoCurso(), EnResultado::ToStr(proibido)));
    // Filling an empty combo box selects its first item. Without the blocker that would run
    // CboResultadoFinalChange and switch the page before the operator has chosen anything.
    const QSignalBlocker bloqueio(m_ui->CboResultadoFinal);
    m_ui->CboResultadoFinal->addItems(descricoes);
    m_ui->CboResultadoFinal->setCurrentIndex(-1);
    // The period is held by reference, so what is needed later is copied into members while the
    // logic object is alive. The end stays as text and LimitesSaida parses it.
    const TPeriodoAno& ano = alunos->RecuperarPeriodoAnoTurma(v.CodigoTurma());
    m_anoLetivo = ano.AnoLetivo();
    m_terminoAno = ano.Termino();
}

void TUICadastroGeraResultadoFinal::EntidadeParaControles()
{
    const TAlunoTurma& v = *m_aluno.AlunoTurma();
    TLGNotasAlunos notas;
    m_ui->EdtAluno->setText(m_aluno.NomeExibicao());
    m_ui->EdtDataNasc->setText(m_aluno.DataNascimento().Definida() ? m_aluno.DataNascimento().Formatar() : kDataVazia);
    m_ui->EdtEscola->setText(v.NomeEscola());
    m_ui->EdtCurso->setText(v.NomeCurso());
    m_ui->EdtSerie->setText(v.NomeSerie());
    m_ui->EdtTurma->setText(v.NomeTurma());
    // Persistir compares this text with the chosen wording to decide whether the result changed,
    // so both must come from the course's wordings.
    m_ui->EdtResultadoFinal->setText(
        notas.DescricaoResultadoCurso(v.CodigoCurso(), EnResultado::ToStr(m_aluno.ResultadoFinal())));
    m_ui->LblAnoLetivo->setText(m_anoLetivo.isEmpty() ? QString() : QStringLiteral("Ano letivo de ") + m_anoLetivo);
    for (QLineEdit* turma : {m_ui->EdtTurmaTransferencia, m_ui->EdtTurmaAvanco})
        turma->setText(kSemTurma);
    m_ui->EdtEscolaTransferencia->setEnabled(false);
    m_ui->PgcResultados->setCurrentWidget(m_ui->TabInicial);
    m_ui->CboResultadoFinal->setFocus();
}

void TUICadastroGeraResultadoFinal::CboResultadoFinalChange()
{
    const QString texto = m_ui->CboResultadoFinal->currentText().trimmed();
    const int curso = m_aluno.AlunoTurma()->CodigoCurso();
    TLGNotasAlunos notas;
    // Wordings belong to the course, so the text is translated through it. With no course (code 0)
    // the text itself is parsed as the result.
    m_resultado = EnResultado::StrToResultado(curso > 0 ? notas.ResultadoPorDescricao(curso, texto) : texto);
    QWidget* pagina = m_ui->TabInicial;
    QLineEdit* data = nullptr;
    // PROMOVIDO, RETIDO and the other results without a case keep the initial page and ask for no
    // date. These groups must match the ones in CampoData, or the checks would read a field on a
    // hidden page.
    switch (m_resultado) {
    case EnResultado::Transferido:
        pagina = m_ui->TabTransferencia;
        data = m_ui->MskDataTransferencia;
        break;
    case EnResultado::Evadido:
    case EnResultado::Desistente:
        pagina = m_ui->TabEvasao;
        data = m_ui->MskDataEvasao;
        break;
    case EnResultado::Avancado:
    case EnResultado::Classificado:
    case EnResultado::Reclassificado:
        pagina = m_ui->TabAvanco;
        data = m_ui->MskDataAvanco;
        break;
    case EnResultado::Falecido:
        pagina = m_ui->TabFalecido;
        data = m_ui->MskDataFalecido;
        break;
    default: break;
    }
    m_ui->PgcResultados->setCurrentWidget(pagina);
    // EVADIDO and DESISTENTE share a field, yet going from one to the other still clears the date
    // typed. The death date is kept.
    if (data && data != m_ui->MskDataFalecido)
        data->setText(kDataVazia);
    if (data && data->isEnabled())
        data->setFocus();
}

void TUICadastroGeraResultadoFinal::LocalizarTurma(bool transferencia)
{
    TAlvo& alvo = transferencia ? *m_transferencia : *m_avanco;
    QLineEdit* turma = transferencia ? m_ui->EdtTurmaTransferencia : m_ui->EdtTurmaAvanco;
    const TAlunoTurma& v = *m_aluno.AlunoTurma();
    TUsoLogica<TLGAlunos> alunos;
    alvo.Turma = alunos->LocalizarTurmaRegularMovimento(v.CodigoEscola(), m_serie->CodigoSerie(), m_resultado,
                                                        transferencia ? 0 : v.CodigoTurma());
    alvo.Serie = alvo.Turma ? alunos->RecuperarSerie(alvo.Turma->CodigoSerie()) : nullptr;
    // A class whose series cannot be read is dropped, so a set Turma implies a set Serie. The
    // checks and GerarAvanco rely on that when they dereference Serie after testing only Turma.
    if (!alvo.Serie)
        alvo.Turma.reset();
    // A search that gives no class also discards the one found before, and its fields return to
    // the placeholder and to blanks.
    const bool escolhida = bool(alvo.Turma);
    turma->setText(escolhida ? alvo.Turma->Nome() : kSemTurma);
    (transferencia ? m_ui->EdtSerieTransferencia : m_ui->EdtSerieAvanco)
        ->setText(escolhida ? alvo.Turma->NomeSerie() : QString());
    (transferencia ? m_ui->EdtCursoTransferencia : m_ui->EdtCursoAvanco)
        ->setText(escolhida ? alvo.Turma->NomeCurso() : QString());
    if (transferencia)
        m_ui->EdtEscolaTransferencia->setText(escolhida ? alvo.Turma->NomeEscola() : QString());
    turma->setFocus();
}

// Null means the result takes no date, and the date checks then let it pass.
QLineEdit* TUICadastroGeraResultadoFinal::CampoData() const
{
    switch (m_resultado) {
    case EnResultado::Transferido: return m_ui->MskDataTransferencia;
    case EnResultado::Evadido:
    case EnResultado::Desistente: return m_ui->MskDataEvasao;
    case EnResultado::Avancado:
    case EnResultado::Classificado:
    case EnResultado::Reclassificado: return m_ui->MskDataAvanco;
    case EnResultado::Falecido: return m_ui->MskDataFalecido;
    default: return nullptr;
    }
}

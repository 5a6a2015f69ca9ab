#include "UntUICadastroNotasTurma.h"

#include "ClsAluno.h"
#include "ClsListaPeriodoLetivo.h"
#include "ClsSerie.h"
#include "ClsAulaDada.h"
#include "ClsListaAlunos.h"
#include "ClsDisciplina.h"
#include "ClsDisciplinaProfessor.h"
#include "ClsMensagem.h"
#include "ClsPermissoes.h"
#include "ClsTextoNota.h"
#include "ClsTurmaRegular.h"
#include "EnumMovimentacaoAluno.h"
#include "EnumSituacaoTurma.h"
#include "EnumTipoDiario.h"
#include "EnumTurno.h"
#include "IntDiarioNotasTurma.h"
#include "UntApoioLancamentos.h"
#include "UntDelegadoNotas.h"
#include "UntLGLancamentosJanelas.h"
#include "UntLGTurmas.h"
#include "UntVelkorLog.h"
#include "ui_UntUICadastroNotasTurma.h"

#include <QApplication>
#include <QIntValidator>
#include <QKeyEvent>
#include <QScopeGuard>
#include <QStyle>

namespace {

const QString kTracoMantem = QStringLiteral("—");  // keeps the stored grade
const QString kIsento = QStringLiteral("-");

}  // namespace

using namespace ApoioLancamentos;

TUICadastroNotasTurma::TUICadastroNotasTurma(TLGTurmas& turmas, TTurmaRegular& turma, int codigoCurso,
                                             TUnidadeRetomada& unidade, IDiarioNotasTurma* diario,
                                             TPeriodoLetivo* periodoDiario, QWidget* pai)
    : QDialog(pai), m_ui(std::make_unique<Ui::TUICadastroNotasTurma>()), m_turmas(turmas), m_turma(turma),
      m_codigoCurso(codigoCurso > 0 ? codigoCurso : turma.CodigoCurso()), m_unidade(unidade), m_diario(diario),
      m_periodoDiario(periodoDiario)
{
    m_ui->setupUi(this);
    setObjectName(QStringLiteral("TUICadastroNotasTurma"));
    m_serie = m_turmas.RecuperarSerie(m_turma.CodigoSerie());
    m_alunos = m_turmas.RecuperarAlunosTurma(m_turma.Codigo(), false);
    m_notas.RecuperarPeriodoAnoTurma(m_turma.Codigo());
    if (m_turma.AulasDadas()->Quantidade() == 0)
        m_turmas.RecuperarAulasDadas(m_turma);
    if (m_turma.DisciplinasProfessores()->Quantidade() == 0)
        m_turmas.RecuperarDisciplinasProfessores(m_turma);
    m_ui->ImgAtencao->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(16, 16));
    auto* delegado = new TDelegadoNotas(m_ui->SgrdNotas);
    delegado->SetTipoEditor([this](const QModelIndex& indice) {
        const QTableWidgetItem* item = m_ui->SgrdNotas->item(indice.row(), indice.column());
        if (!item || !(item->flags() & Qt::ItemIsEditable))
            return TDelegadoNotas::EnEditor::Nenhum;
        if (indice.column() == ColFaltas)
            return TDelegadoNotas::EnEditor::Faltas;
        if (PeriodoConceito())
            return TDelegadoNotas::EnEditor::Conceito;
        return m_disciplina && !m_disciplina->ValidaNotas() ? TDelegadoNotas::EnEditor::Isencao
                                                            : TDelegadoNotas::EnEditor::Nota;
    });
    delegado->SetConceitos([this](const QModelIndex&) { return m_conceitos; });
    delegado->SetAoEnter([this](const QModelIndex& indice) { Avancar(indice.row(), indice.column()); });
    m_ui->SgrdNotas->setItemDelegate(delegado);
    m_ui->SgrdNotas->installEventFilter(delegado);
    // Installed after the delegate's, so it sees the keys first.
    m_ui->SgrdNotas->installEventFilter(this);
    Preencher();
    Conectar();
}

TUICadastroNotasTurma::~TUICadastroNotasTurma() = default;

void TUICadastroNotasTurma::Conectar()
{
    connect(m_ui->CboPeriodo, &QComboBox::activated, this,
            [this] { Protegido("selecionar o período letivo", [this] { CboPeriodoSelect(); }); });
    connect(m_ui->CboDisciplina, &QComboBox::activated, this,
            [this] { Protegido("selecionar a disciplina", [this] { CboDisciplinaSelect(); }); });
    connect(m_ui->BtnLancar, &QAbstractButton::clicked, this,
            [this] { Protegido("iniciar o lançamento das notas", [this] { BtnLancarClick(); }); });
    connect(m_ui->BtnSalvar, &QAbstractButton::clicked, this,
            [this] { Protegido("salvar as notas da turma", [this] { BtnSalvarClick(); }); });
    connect(m_ui->BtnFechar, &QAbstractButton::clicked, this,
            [this] { Protegido("fechar o lançamento de notas", [this] { BtnFecharClick(); }); });
    connect(m_ui->SgrdNotas, &QTableWidget::cellDoubleClicked, this, [this](int linha, int) {
        Protegido("abrir o cadastro de notas do aluno", [this, linha] { SgrdNotasDblClick(linha); });
    });
    connect(m_ui->SgrdNotas, &QTableWidget::cellChanged, this, [this](int linha, int coluna) {
        Protegido("conferir a nota digitada", [this, linha, coluna] { CelulaAlterada(linha, coluna); });
    });
    connect(m_ui->EdtAulasDadas, &QLineEdit::editingFinished, this,
            [this] { Protegido("conferir as aulas dadas", [this] { EdtAulasDadasExit(); }); });
}

void TUICadastroNotasTurma::Preencher()
{
    m_ui->EdtEscola->setText(m_turma.NomeEscola());
    m_ui->EdtCurso->setText(m_turma.NomeCurso());
    m_ui->EdtSerie->setText(m_turma.NomeSerie());
    m_ui->EdtTurma->setText(m_turma.Nome());
    m_ui->EdtTurno->setText(EnTurno::ToStr(m_turma.Turno()));
    m_ui->CboPeriodo->addItem(QString());
    if (m_serie)
        m_ui->CboPeriodo->addItems(m_serie->ListaPeriodosLetivos()->Nomes());
    m_ui->CboDisciplina->addItem(QString());
    m_ui->CboDisciplina->addItems(m_turma.Disciplinas()->Nomes());
    m_ui->EdtAulasDadas->setValidator(new QIntValidator(0, 9999, m_ui->EdtAulasDadas));

    QTableWidget* grade = m_ui->SgrdNotas;
    grade->setColumnCount(kColunas);
    grade->setHorizontalHeaderLabels({QStringLiteral("N°"), QStringLiteral("Código"), QStringLiteral("Aluno"),
                                      QStringLiteral("Nota"), QStringLiteral("Faltas"),
                                      QStringLiteral("Resultado final"), QStringLiteral("Situação"), QString(),
                                      QString()});
    const int larguras[kColunas] = {34, 70, 300, 64, 64, 170, 100, 0, 0};
    for (int c = 0; c < kColunas; ++c)
        grade->setColumnWidth(c, larguras[c]);
    grade->setColumnHidden(ColIsentoFreq, true);
    grade->setColumnHidden(ColIsentoNota, true);
    grade->setEditTriggers(QAbstractItemView::AllEditTriggers);
    const QSignalBlocker bloqueio(grade);
    const int n = m_alunos ? m_alunos->Quantidade() : 0;
    grade->setRowCount(std::max(n, 1));
    for (int i = 0; i < n; ++i) {
        TAluno* aluno = m_alunos->Item(i);
        m_linhas.push_back({aluno, QString(), 0, -1});
        const QString textos[kColunas] = {QStringLiteral("%1").arg(i + 1, 2, 10, QLatin1Char('0')),
                                          QString::number(aluno->CodigoAluno()), aluno->NomeExibicao(), QString(),
                                          QString(), TextoResultado(*aluno),
                                          EnSituacaoAluno::ToStr(aluno->Situacao()),
                                          aluno->IsentoReprovacaoFrequencia() ? QStringLiteral("SIM")
                                                                              : QStringLiteral("NÃO"),
                                          aluno->IsentoReprovacaoNota() ? QStringLiteral("SIM") : QStringLiteral("NÃO")};
        for (int c = 0; c < kColunas; ++c) {
            auto* item = new QTableWidgetItem(textos[c]);
            if (c != ColNota && c != ColFaltas)
                item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            if (c == ColNumero || c == ColCodigo)
                item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
            grade->setItem(i, c, item);
        }
    }
    for (int c = 0; c < kColunas; ++c)
        if (!grade->item(0, c))
            grade->setItem(0, c, new QTableWidgetItem());
    for (int i = 0; i < n; ++i)
        MostrarResultado(i);
    // Nothing is typed before the start.
    for (int i = 0; i < grade->rowCount(); ++i)
        for (int c : {ColNota, ColFaltas})
            grade->item(i, c)->setFlags(grade->item(i, c)->flags() & ~Qt::ItemIsEditable);

    m_ui->LblAnoLetivo->setText(m_notas.PeriodoAno().AnoLetivo().isEmpty()
                                    ? QString()
                                    : QStringLiteral("Ano letivo de ") + m_notas.PeriodoAno().AnoLetivo());
    m_ui->LblAulasDadas->setText(NomeAulas() == QStringLiteral("dias letivos") ? QStringLiteral("Dias letivos:")
                                                                               : QStringLiteral("Aulas dadas:"));
    if (m_turma.Situacao() == EnSituacaoTurma::TurmaFinalizada) {
        m_ui->BtnLancar->setText(QStringLiteral("Visualizar"));
        m_ui->BtnSalvar->hide();
        m_ui->ImgAtencao->show();
        m_ui->LblAtencao->show();
    }
    m_ui->EdtAulasDadas->setEnabled(false);
    if (m_diario && m_periodoDiario) {
        m_disciplinasDiario = m_diario->Disciplinas();
        IniciarDisciplinaDiario();
    } else {
        m_pendente = false;
        m_ui->CboPeriodo->setFocus();
    }
}

QString TUICadastroNotasTurma::NomeAulas() const
{
    const bool dias = m_serie && m_serie->Modulo() == TiposEnumerados::ModuloI && m_serie->AulasDia() != 0;
    return dias ? QStringLiteral("dias letivos") : QStringLiteral("aulas dadas");
}

QString TUICadastroNotasTurma::TextoResultado(const TAluno& aluno) const
{
    if (aluno.CodigoTurma() == m_turma.Codigo())
        return m_turmas.DescricaoResultadoCurso(m_codigoCurso, EnResultado::ToStr(aluno.ResultadoFinal()));
    const TAlunoTurma* vinculo = aluno.AlunoTurma();
    if (!vinculo || vinculo->CodigoTurma() != m_turma.Codigo())
        return QString();
    using namespace EnMovimentacaoAluno;
    switch (vinculo->Movimento()) {
    case MovimentoRemanejado:
    case MovimentoTransferido:
    case MovimentoAvancado:
    case MovimentoClassificado:
    case MovimentoReclassificado:
        return EnMovimentacaoAluno::ToStr(vinculo->Movimento()) + QStringLiteral(" P/ ") +
               m_turmas.RecuperarNomeTurma(int(aluno.CodigoTurma()));
    default: return QString();
    }
}

void TUICadastroNotasTurma::MostrarResultado(int linha)
{
    const TAluno& aluno = *m_linhas[size_t(linha)].Aluno;
    SetCelula(linha, ColResultado, TextoResultado(aluno));
    QColor cor;
    if (aluno.CodigoTurma() == m_turma.Codigo())
        cor = CorResultado(aluno.ResultadoFinal());
    else if (aluno.AlunoTurma() && !Celula(linha, ColResultado).isEmpty())
        cor = CorMovimento(aluno.AlunoTurma()->Movimento());
    const QSignalBlocker bloqueio(m_ui->SgrdNotas);
    m_ui->SgrdNotas->item(linha, ColResultado)->setForeground(cor.isValid() ? QBrush(cor) : QBrush());
}

QString TUICadastroNotasTurma::Celula(int linha, int coluna) const
{
    const QTableWidgetItem* item = m_ui->SgrdNotas->item(linha, coluna);
    return item ? item->text().trimmed() : QString();
}

void TUICadastroNotasTurma::SetCelula(int linha, int coluna, const QString& texto)
{
    const QSignalBlocker bloqueio(m_ui->SgrdNotas);
    if (QTableWidgetItem* item = m_ui->SgrdNotas->item(linha, coluna))
        item->setText(texto);
}

int TUICadastroNotasTurma::AulasDigitadas() const { return m_ui->EdtAulasDadas->text().trimmed().toInt(); }

bool TUICadastroNotasTurma::PeriodoConceito() const
{
    return m_periodo && m_periodo->TipoAvaliacao() == EnTipoAvaliacao::AvalConceito;
}

bool TUICadastroNotasTurma::Recuperacao() const
{
    return m_periodo && m_periodo->Tipo() != EnTipoPeriodoLetivo::Normal;
}

void TUICadastroNotasTurma::Avancar(int linha, int coluna)
{
    QTableWidget* grade = m_ui->SgrdNotas;
    if (coluna < ColNota)
        grade->setCurrentCell(linha, coluna + 1);
    else if (coluna == ColNota)
        grade->setCurrentCell(linha, ColFaltas);
    else if (linha + 1 < grade->rowCount())
        grade->setCurrentCell(linha + 1, ColNota);
    else
        m_ui->BtnSalvar->setFocus();
}

void TUICadastroNotasTurma::CboPeriodoSelect()
{
    m_periodo = m_serie ? m_serie->ListaPeriodosLetivos()->PeriodoPorNome(m_ui->CboPeriodo->currentText()) : nullptr;
    m_conceitos = m_periodo ? m_notas.ConceitosPeriodo(m_codigoCurso, m_periodo->Codigo()) : QStringList();
}

void TUICadastroNotasTurma::CboDisciplinaSelect()
{
    m_disciplina = m_turma.Disciplinas()->DisciplinaPorNome(m_ui->CboDisciplina->currentText());
}

bool TUICadastroNotasTurma::eventFilter(QObject* objeto, QEvent* evento)
{
    if (objeto == m_ui->SgrdNotas && evento->type() == QEvent::KeyPress && !m_iniciado) {
        const auto* tecla = static_cast<QKeyEvent*>(evento);
        const int coluna = m_ui->SgrdNotas->currentColumn();
        const bool digitada = !tecla->text().isEmpty() && tecla->key() != Qt::Key_Return &&
                              tecla->key() != Qt::Key_Enter && tecla->key() != Qt::Key_Tab;
        if (digitada && (coluna == ColNota || coluna == ColFaltas) && LinhaEditavel(m_ui->SgrdNotas->currentRow())) {
            AvisarAntesDoInicio();
            return true;
        }
    }
    return QDialog::eventFilter(objeto, evento);
}

void TUICadastroNotasTurma::AvisarAntesDoInicio()
{
    if (!m_periodo) {
        TMensagem::Informacao(QStringLiteral("Selecione um período letivo para efetuar os lançamentos na turma."));
        m_ui->CboPeriodo->setFocus();
    } else if (!m_disciplina) {
        TMensagem::Informacao(QStringLiteral("Selecione uma disciplina para efetuar os lançamentos na turma."));
        m_ui->CboDisciplina->setFocus();
    } else if (m_ui->BtnLancar->isEnabled()) {
        TMensagem::Informacao(
            QStringLiteral("É necessário clicar no botão Lançar para iniciar os lançamentos na turma."));
        m_ui->BtnLancar->setFocus();
    }
}

bool TUICadastroNotasTurma::LinhaEditavel(int linha) const
{
    if (linha < 0 || linha >= int(m_linhas.size()))
        return false;
    const TAluno& aluno = *m_linhas[size_t(linha)].Aluno;
    if (aluno.Situacao() == EnSituacaoAluno::AlunoFinalizado || aluno.CodigoTurma() != m_turma.Codigo())
        return false;
    const EnResultado::Valores r = aluno.ResultadoFinal();
    return r == EnResultado::Cursando || r == EnResultado::Aprovado || r == EnResultado::Reprovado;
}

bool TUICadastroNotasTurma::AceitaNotaRecuperacao(const TAluno& aluno)
{
    if (!Recuperacao() || PeriodoConceito() || !m_disciplina)
        return true;
    const TGradeDisciplinas grade = m_notas.LerGradeDisciplinas(aluno.CodigoAluno(), m_turma.Codigo());
    for (const TLinhaDisciplina& linha : grade) {
        if (linha.Codigo != m_disciplina->Codigo())
            continue;
        // The special recovery looks at what the recovery left.
        const TNotaGrade& referencia =
            m_periodo->Tipo() == EnTipoPeriodoLetivo::RecuperacaoEspecial && !linha.MediaAposRec.IsNaoInformada()
                ? linha.MediaAposRec
                : linha.MediaParcial;
        if (referencia.TipoNota() != TNotaGrade::Tipo::Numero)
            return false;
        return Numero(referencia.Texto()) < double(m_notas.PeriodoAno().MinimoAprovacao());
    }
    return false;
}

void TUICadastroNotasTurma::BtnLancarClick()
{
    if (!m_periodo || !m_disciplina) {
        TMensagem::Informacao(QStringLiteral("É necessário informar os campos Período letivo e Disciplina."));
        return;
    }
    m_pendente = true;
    CarregarNotas();
    m_ui->CboPeriodo->setEnabled(false);
    m_ui->CboDisciplina->setEnabled(false);
    m_ui->BtnLancar->setEnabled(false);
    m_ui->EdtAulasDadas->setEnabled(!Recuperacao());
    if (m_ui->BtnLancar->text() == QStringLiteral("Visualizar")) {
        m_ui->EdtAulasDadas->setEnabled(false);
        m_pendente = false;
    }
    if (m_ui->EdtAulasDadas->isEnabled())
        m_ui->EdtAulasDadas->setFocus();
}

void TUICadastroNotasTurma::CarregarNotas()
{
    m_iniciado = true;
    m_aulaDada = m_turma.AulasDadas()->PorDisciplinaPeriodo(m_periodo->Codigo(), m_disciplina->Codigo());
    if (!m_aulaDada) {
        auto nova = std::make_unique<TAulaDada>();
        nova->SetCodigoTurma(m_turma.Codigo());
        nova->SetCodigoPeriodoLetivo(m_periodo->Codigo());
        nova->SetCodigoDisciplina(m_disciplina->Codigo());
        nova->SetAulasDadas(0);
        m_aulaDada = nova.get();
        m_turma.AulasDadas()->Adiciona(std::move(nova));
    }
    m_aulasIniciais = m_aulaDada->AulasDadas();
    m_ui->EdtAulasDadas->setText(QString::number(m_aulasIniciais));
    if (m_alunos) {
        for (TAluno* aluno : *m_alunos)
            aluno->Notas()->Limpar();
        m_turmas.RecuperarNotasTurma(*m_alunos, m_turma.Codigo(), m_periodo->Codigo(), m_disciplina->Codigo());
    }
    static_cast<TDelegadoNotas*>(m_ui->SgrdNotas->itemDelegate())
        ->SetCasasDecimais(TextoNota::CasasDecimais(m_notas.PeriodoAno().CasasDecimaisNota()));
    const int casas = TextoNota::CasasDecimais(m_notas.PeriodoAno().CasasDecimaisNota());
    const bool visualizar = m_ui->BtnLancar->text() == QStringLiteral("Visualizar");
    for (size_t i = 0; i < m_linhas.size(); ++i) {
        TLinha& linha = m_linhas[i];
        linha.NotaGravada.clear();
        linha.ConceitoGravado = 0;
        linha.FaltaGravada = -1;
        QString nota, faltas;
        if (linha.Aluno->Notas()->Quantidade() > 0) {
            const TNota* gravada = linha.Aluno->Notas()->Item(0);
            linha.ConceitoGravado = gravada->Aproveitamento()->CodigoConceito();
            linha.FaltaGravada = gravada->Falta();
            if (linha.ConceitoGravado > 0) {
                nota = gravada->Aproveitamento()->Nota();
                linha.NotaGravada = nota;
            } else if (!gravada->SemNota()) {
                linha.NotaGravada = TextoNota::ParaBanco(gravada->Aproveitamento()->Nota());
                nota = TextoNota::ParaGradeNotas(linha.NotaGravada, casas);
            }
            if (linha.FaltaGravada >= 0)
                faltas = QString::number(linha.FaltaGravada);
        }
        SetCelula(int(i), ColNota, nota);
        SetCelula(int(i), ColFaltas, faltas);
        const bool editavel = !visualizar && LinhaEditavel(int(i)) && AceitaNotaRecuperacao(*linha.Aluno);
        for (int c : {ColNota, ColFaltas}) {
            QTableWidgetItem* item = m_ui->SgrdNotas->item(int(i), c);
            const bool celula = editavel && !(c == ColFaltas && Recuperacao());
            item->setFlags(celula ? item->flags() | Qt::ItemIsEditable : item->flags() & ~Qt::ItemIsEditable);
        }
        CelulaAlterada(int(i), ColNota);
    }
}

void TUICadastroNotasTurma::CelulaAlterada(int linha, int coluna)
{
    if (m_conferindo || !m_iniciado || linha >= int(m_linhas.size()))
        return;
    const QString texto = Celula(linha, coluna);
    if (coluna == ColNota) {
        QTableWidgetItem* item = m_ui->SgrdNotas->item(linha, coluna);
        const bool numero = !PeriodoConceito() && EhNumero(texto);
        if (numero && m_disciplina && m_disciplina->ValidaNotas() && m_periodo->Peso() > 0 &&
            Numero(texto) > m_periodo->Peso()) {
            TMensagem::Aviso(QStringLiteral("O valor da nota: %1 é superior ao peso do período letivo: %2.")
                                 .arg(texto, QLocale(QLocale::Portuguese, QLocale::Brazil).toString(m_periodo->Peso())));
            SetCelula(linha, coluna, QString());
            return;
        }
        // Below the period's passing average the grade shows in red.
        const bool abaixo = numero && m_disciplina && m_disciplina->ValidaNotas() && Numero(texto) < m_periodo->Media();
        const QSignalBlocker bloqueio(m_ui->SgrdNotas);
        item->setForeground(abaixo ? QBrush(Qt::red) : QBrush());
        return;
    }
    if (coluna == ColFaltas && !texto.isEmpty() && m_ui->EdtAulasDadas->isEnabled() &&
        texto.toInt() > AulasDigitadas()) {
        TMensagem::Aviso(QStringLiteral("O número de faltas: %1 é superior ao número de %2: %3.")
                             .arg(texto, NomeAulas())
                             .arg(AulasDigitadas()));
        SetCelula(linha, coluna, QString());
    }
}

void TUICadastroNotasTurma::EdtAulasDadasExit()
{
    if (!m_iniciado || m_salvando)
        return;
    if (m_ui->EdtAulasDadas->text().trimmed().isEmpty())
        m_ui->EdtAulasDadas->setText(QStringLiteral("0"));
    ConferirAulasFaltas();
}

bool TUICadastroNotasTurma::ConferirAulasFaltas()
{
    const int aulas = AulasDigitadas();
    for (size_t i = 0; i < m_linhas.size(); ++i) {
        const QString faltas = Celula(int(i), ColFaltas);
        if (!faltas.isEmpty() && faltas.toInt() > aulas) {
            const QString inicio = NomeAulas() == QStringLiteral("dias letivos") ? QStringLiteral("O número de dias letivos")
                                                                                 : QStringLiteral("O número de aulas dadas");
            TMensagem::Aviso(QStringLiteral("%1: %2 é inferior ao número de faltas: %3 do aluno nº %4.")
                                 .arg(inicio)
                                 .arg(aulas)
                                 .arg(faltas, Celula(int(i), ColNumero)));
            m_ui->SgrdNotas->setCurrentCell(int(i), ColFaltas);
            m_ui->SgrdNotas->setFocus();
            return false;
        }
    }
    return true;
}

void TUICadastroNotasTurma::BtnSalvarClick()
{
    m_salvando = true;
    const auto fim = qScopeGuard([this] { m_salvando = false; });
    if (!Salvar())
        return;
    if (m_diario && m_periodoDiario && m_proximaDisciplina < m_disciplinasDiario.size()) {
        IniciarDisciplinaDiario();
        return;
    }
    if (m_diario && m_periodoDiario) {
        m_periodoDiario->SetImportado(true);
        m_diario->MarcarImportado(*m_periodoDiario);
        m_continuar = false;
    }
    accept();
}

bool TUICadastroNotasTurma::Salvar()
{
    const QString obrigatorio = QStringLiteral("O preenchimento do campo '%1' é obrigatório.");
    if (!m_periodo) {
        TMensagem::Informacao(obrigatorio.arg(QStringLiteral("Período letivo")));
        m_ui->CboPeriodo->setFocus();
        return false;
    }
    if (!m_disciplina) {
        TMensagem::Informacao(obrigatorio.arg(QStringLiteral("Disciplina")));
        m_ui->CboDisciplina->setFocus();
        return false;
    }
    if (!m_iniciado) {
        TMensagem::Informacao(QStringLiteral("Clique no botão Lançar para iniciar o lançamento de notas e aulas."));
        m_ui->BtnLancar->setFocus();
        return false;
    }
    if (m_ui->EdtAulasDadas->isEnabled()) {
        if (m_ui->EdtAulasDadas->text().trimmed().isEmpty() && NomeAulas() == QStringLiteral("aulas dadas")) {
            TMensagem::Informacao(obrigatorio.arg(QStringLiteral("Aulas dadas")));
            return false;
        }
        if (!ConferirAulasFaltas())
            return false;
    }
    // A failure leaves nothing of this save, the lessons given included.
    if (!SalvarNaUnidade(m_unidade, [this] { return SalvarAulasDadas() && SalvarNotas(); })) {
        m_aulaDada->SetAulasDadas(m_aulasIniciais);
        return false;
    }
    VelkorLog::Registra(QStringLiteral("ALTERAÇÃO DE NOTAS NOS ALUNOS DA TURMA N° %1").arg(m_turma.Codigo()));
    if (m_diario && m_periodoDiario)
        TMensagem::Informacao(QStringLiteral("Os dados da disciplina '%1' foram importados com sucesso.")
                                  .arg(m_disciplina->Nome()));
    m_aulasIniciais = m_aulaDada->AulasDadas();
    m_pendente = false;
    return true;
}

bool TUICadastroNotasTurma::SalvarAulasDadas()
{
    const int aulas = AulasDigitadas();
    if (!m_ui->EdtAulasDadas->isEnabled() || aulas == m_aulasIniciais)
        return true;
    m_aulaDada->SetAulasDadas(aulas);
    const auto falha = [](const char* operacao) {
        TMensagem::FalhaAoSalvar(QString::fromUtf8(operacao));
        return false;
    };
    if (!m_turmas.PersistirAulasDadas(*m_aulaDada))
        return falha("lançar as aulas dadas da turma");
    if (TDisciplinaProfessor* vinculo = m_turma.DisciplinasProfessores()->PorCodigoDisciplina(m_disciplina->Codigo())) {
        vinculo->SetAulas(m_turma.AulasDadas()->TotalDisciplina(m_disciplina->Codigo()));
        if (!m_turmas.PersistirTurmaDisciplinaProfessor(*vinculo))
            return falha("lançar as aulas dadas da turma");
    }
    int carga = m_turma.AulasDadas()->Total();
    if (m_serie && m_serie->Modulo() == TiposEnumerados::ModuloI && m_serie->AulasDia() != 0)
        carga = int(carga * m_serie->AulasDia());
    if (!m_turmas.AlterarCargaHorariaTurma(m_turma.Codigo(), carga))
        return falha("alterar as aulas dadas da turma");
    m_turma.SetCargaHoraria(carga);
    VelkorLog::Registra(QStringLiteral("ALTERAÇÃO DE AULAS DADAS NA TURMA N° %1").arg(m_turma.Codigo()));
    m_aulasAlteradas = true;
    return true;
}

bool TUICadastroNotasTurma::SalvarNotas()
{
    // The class's disciplines, periods and lessons are read once for all
    // the students computed again.
    const TLGNotasAlunos::TTurmaFixa turma(m_notas, m_turma.Codigo());
    const int casas = TextoNota::CasasDecimais(m_notas.PeriodoAno().CasasDecimaisNota());
    for (size_t i = 0; i < m_linhas.size(); ++i) {
        TLinha& linha = m_linhas[i];
        TAluno& aluno = *linha.Aluno;
        const EnResultado::Valores r = aluno.ResultadoFinal();
        if (aluno.Situacao() == EnSituacaoAluno::AlunoFinalizado || aluno.CodigoTurma() != m_turma.Codigo() ||
            r < EnResultado::Aprovado || r > EnResultado::Cursando)
            continue;
        const QString celula = Celula(int(i), ColNota);
        QString nota;
        int conceito = 0;
        if (celula == kTracoMantem) {
            nota = linha.NotaGravada;
            conceito = linha.ConceitoGravado;
        } else if (celula == kIsento) {
            nota = QStringLiteral("-2.000");
        } else if (!celula.isEmpty()) {
            if (PeriodoConceito()) {
                conceito = m_notas.CodigoConceitoPorNome(m_codigoCurso, celula);
                nota = celula;
            } else {
                nota = TextoNota::ParaBanco(celula);
            }
        }
        const QString textoFaltas = Celula(int(i), ColFaltas);
        const int faltas = textoFaltas.isEmpty() ? -1 : textoFaltas.toInt();
        const bool mudou = nota != linha.NotaGravada || conceito != linha.ConceitoGravado || faltas != linha.FaltaGravada;
        if (mudou) {
            const bool algo = !nota.isEmpty() || conceito > 0 || faltas >= 0;
            const bool gravado = !linha.NotaGravada.isEmpty() || linha.ConceitoGravado > 0 || linha.FaltaGravada >= 0;
            const bool ok = algo ? m_notas.PersistirNota(m_disciplina->Codigo(), m_periodo->Codigo(), faltas,
                                                         conceito > 0 ? QString() : nota, conceito, aluno.CodigoAluno())
                                 : !gravado || m_notas.ExcluirNota(m_disciplina->Codigo(), m_periodo->Codigo(),
                                                                   aluno.CodigoAluno());
            if (!ok) {
                TMensagem::FalhaAoSalvar(QStringLiteral("alterar as notas e faltas do aluno '%1'").arg(aluno.NomeExibicao()));
                return false;
            }
            linha.NotaGravada = conceito > 0 ? nota : nota;
            linha.ConceitoGravado = conceito;
            linha.FaltaGravada = faltas;
            if (!PeriodoConceito() && !nota.isEmpty())
                SetCelula(int(i), ColNota, TextoNota::ParaGradeNotas(nota, casas));
        }
        if (mudou || m_aulasAlteradas) {
            const QString nome = QStringLiteral("'%1'").arg(aluno.NomeExibicao());
            if (!m_serie ||
                !m_notas.CalcularResultadosAluno(aluno, m_turma.Codigo(),
                                                 QStringLiteral("salvar as notas e resultados finais do aluno ") + nome,
                                                 QStringLiteral("as notas e resultados finais do aluno ") + nome,
                                                 m_notas.PeriodoAno(), *m_serie))
                return false;
            MostrarResultado(int(i));
            SetCelula(int(i), ColSituacao, EnSituacaoAluno::ToStr(aluno.Situacao()));
        }
    }
    m_aulasAlteradas = false;
    return true;
}

void TUICadastroNotasTurma::IniciarDisciplinaDiario()
{
    const int codigo = m_disciplinasDiario.value(m_proximaDisciplina);
    ++m_proximaDisciplina;
    m_pendente = true;
    m_periodo = m_serie ? m_serie->ListaPeriodosLetivos()->PeriodoPorCodigo(m_periodoDiario->Codigo()) : nullptr;
    if (!m_periodo)
        m_periodo = m_periodoDiario;
    m_disciplina = m_turma.Disciplinas()->DisciplinaPorCodigo(codigo);
    if (!m_disciplina)
        return;
    m_ui->CboPeriodo->setCurrentText(m_periodo->Nome());
    m_ui->CboDisciplina->setCurrentText(m_disciplina->Nome());
    m_ui->CboPeriodo->setEnabled(false);
    m_ui->CboDisciplina->setEnabled(false);
    m_ui->BtnLancar->setEnabled(false);
    m_conceitos = m_notas.ConceitosPeriodo(m_codigoCurso, m_periodo->Codigo());
    CarregarNotas();
    const bool contaAulas = !Recuperacao() && m_disciplina->TipoDiario() != EnTipoDiario::TipoDiarioConjunta &&
                            !(m_disciplina->TipoDiario() == EnTipoDiario::TipoDiarioIndividual && m_serie &&
                              m_serie->Modulo() == TiposEnumerados::ModuloI);
    m_ui->EdtAulasDadas->setEnabled(!Recuperacao());
    m_ui->EdtAulasDadas->setText(QString::number(contaAulas ? m_diario->AulasDadas(codigo, *m_periodo) : 0));
    const QMap<qint64, TNotaLidaDiario> notas = m_diario->LerNotas(codigo, *m_periodo);
    for (size_t i = 0; i < m_linhas.size(); ++i) {
        const TAluno& aluno = *m_linhas[i].Aluno;
        const EnResultado::Valores r = aluno.ResultadoFinal();
        const bool recebe = aluno.Situacao() == EnSituacaoAluno::AlunoEmAberto &&
                            (r == EnResultado::Aprovado || r == EnResultado::Reprovado || r == EnResultado::Cursando) &&
                            notas.contains(aluno.CodigoAluno());
        const TNotaLidaDiario nota = notas.value(aluno.CodigoAluno());
        SetCelula(int(i), ColNota, recebe ? nota.Nota : QString());
        SetCelula(int(i), ColFaltas, recebe && contaAulas && nota.Faltas >= 0 ? QString::number(nota.Faltas) : QString());
    }
}

void TUICadastroNotasTurma::SgrdNotasDblClick(int linha)
{
    if (m_linhas.empty() || !TPermissaoAluno::LancarNotas())
        return;
    if (!m_periodo || !m_disciplina) {
        TMensagem::Informacao(QStringLiteral("Para acessar o cadastro de notas do aluno é necessário preencher os "
                                             "campos 'Período letivo' e 'Disciplina'."));
        return;
    }
    if (!m_iniciado) {
        TMensagem::Informacao(QStringLiteral("Para acessar o cadastro de notas do aluno é necessário iniciar o "
                                             "lançamento clicando no botão Lançar."));
        m_ui->BtnLancar->setFocus();
        return;
    }
    if (linha < 0 || linha >= int(m_linhas.size()))
        return;
    TAluno& aluno = *m_linhas[size_t(linha)].Aluno;
    if (aluno.CodigoTurma() != m_turma.Codigo()) {
        TMensagem::Aviso(QStringLiteral("Não é possível abrir o cadastro de notas do aluno selecionado nesta turma, "
                                        "pois ele está matriculado em outra turma."));
        return;
    }
    // The student's window owns its own unit: what this one did so far is
    // committed first, and this one goes on in a new unit whatever it answers.
    {
        const TUnidadeRetomada::TSuspensao suspensao(m_unidade);
        LancamentosJanelas::LancarNotasAlunoPorCodigo(aluno.CodigoAluno());
    }
    AtualizarLinha(linha);
}

void TUICadastroNotasTurma::AtualizarLinha(int linha)
{
    TLinha& dados = m_linhas[size_t(linha)];
    TAluno& aluno = *dados.Aluno;
    m_notas.RecuperarResultadosAluno(aluno);
    TNota nota;
    nota.SetCodigoAluno(aluno.CodigoAluno());
    nota.SetCodigoPeriodoLetivo(m_periodo->Codigo());
    nota.SetCodigoDisciplina(m_disciplina->Codigo());
    m_notas.RecuperarNota(nota);
    const int casas = TextoNota::CasasDecimais(m_notas.PeriodoAno().CasasDecimaisNota());
    dados.ConceitoGravado = nota.Aproveitamento()->CodigoConceito();
    dados.FaltaGravada = nota.Falta();
    dados.NotaGravada = nota.SemNota() ? QString()
                        : dados.ConceitoGravado > 0 ? nota.Aproveitamento()->Nota()
                                                    : TextoNota::ParaBanco(nota.Aproveitamento()->Nota());
    SetCelula(linha, ColNota, dados.ConceitoGravado > 0 || dados.NotaGravada.isEmpty()
                                  ? dados.NotaGravada
                                  : TextoNota::ParaGradeNotas(dados.NotaGravada, casas));
    SetCelula(linha, ColFaltas, dados.FaltaGravada >= 0 ? QString::number(dados.FaltaGravada) : QString());
    MostrarResultado(linha);
    SetCelula(linha, ColSituacao, EnSituacaoAluno::ToStr(aluno.Situacao()));
    SetCelula(linha, ColIsentoFreq, aluno.IsentoReprovacaoFrequencia() ? QStringLiteral("SIM") : QStringLiteral("NÃO"));
    SetCelula(linha, ColIsentoNota, aluno.IsentoReprovacaoNota() ? QStringLiteral("SIM") : QStringLiteral("NÃO"));
}

void TUICadastroNotasTurma::BtnFecharClick()
{
    m_continuar = false;
    close();
}

void TUICadastroNotasTurma::done(int resultado)
{
    if (resultado != QDialog::Accepted && m_pendente) {
        m_pendente = false;
        if (TMensagem::Confirmacao(QStringLiteral("Deseja salvar as alterações antes de fechar o cadastro?"))) {
            m_continuar = false;
            m_salvando = true;
            bool salvo = false;
            Protegido("salvar as notas da turma", [this, &salvo] { salvo = Salvar(); });
            m_salvando = false;
            if (salvo) {
                QDialog::done(QDialog::Accepted);
                return;
            }
        }
    }
    QDialog::done(resultado);
}

/*
 * Shows one student's grades, concepts and absences in a grid of disciplines by periods, takes
 * what is typed and displays the averages, results and attendance worked out from it. Data goes
 * from m_notas into m_calculo and from there into the cells; typed values stay in the cells until
 * LerGrade copies them back, the engine then runs on m_calculo and MostrarCalculo redraws the
 * computed columns. The period lists filled by Inicializar fix the column positions, so they must
 * be ready before EntidadeParaControles builds the grid. Meanwhile the delegate decides which
 * cells open, CelulaAlterada refuses values out of range and Avancar moves the cursor.
 */
#include "UntUICadastroNotas.h"

#include "ClsAluno.h"
#include "ClsListaPeriodoLetivo.h"
#include "ClsMensagem.h"
#include "ClsPeriodoLetivo.h"
#include "ClsSerie.h"
#include "ClsTextoNota.h"
#include "EnumTurno.h"
#include "UntApoioLancamentos.h"
#include "UntAvisoCelula.h"
#include "UntDelegadoNotas.h"
#include "UntLGLancamentosJanelas.h"
#include "ui_UntUICadastroNotas.h"

#include <QApplication>
#include <QLocale>
#include <QPalette>
#include <QScopeGuard>
#include <QStyle>

#include <algorithm>

using namespace ApoioLancamentos;

namespace {

QString Brasileiro(double valor, int casas)
{
    return QLocale(QLocale::Portuguese, QLocale::Brazil).toString(valor, 'f', casas);
}

}  // namespace

// The student and the unit of work are kept by reference, so both must outlive the dialog.
TUICadastroNotas::TUICadastroNotas(TAluno& aluno, TUnidadeRetomada& unidade, QWidget* pai)
    : TUICadastro(EnAcao::Alteracao, QStringLiteral("lançar as notas e faltas"), pai),
      m_ui(std::make_unique<Ui::TUICadastroNotas>()), m_aluno(aluno), m_unidade(unidade)
{
    m_ui->setupUi(this);
    // A failed save keeps what was typed, for another try or a cancel.
    SetFecharAoFalhar(false);
    m_codigoTurma = int(aluno.CodigoTurma());
    m_ui->ImgAtencao->setPixmap(style()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(16, 16));
    // The series is not loaded yet at this point. The delegate's functions set up here read the
    // members when they are called, not now, so they see the periods that Inicializar brings
    // later.
    PrepararGrade();
    Conectar(m_ui->BtnAtualizar, &QAbstractButton::clicked, QStringLiteral("calcular os resultados do aluno"),
             &TUICadastroNotas::BtnAtualizarClick);
    connect(m_ui->SgrdNotas, &QTableWidget::cellDoubleClicked, this, [this](int linha, int) {
        Proteger(QStringLiteral("abrir as avaliações descritivas"), [this, linha] { SgrdNotasDblClick(linha); });
    });
    // The grid also emits this signal when code changes an item, which is why the methods that
    // fill cells block its signals first.
    connect(m_ui->SgrdNotas, &QTableWidget::cellChanged, this, [this](int linha, int coluna) {
        Proteger(QStringLiteral("conferir a nota digitada"), [this, linha, coluna] { CelulaAlterada(linha, coluna); });
    });
}

// Defined here, where the generated form class is complete: the header just declares it, and the
// unique_ptr needs the full type to delete it.
TUICadastroNotas::~TUICadastroNotas() = default;

// The student's series, its periods in order and the school year's rules.
void TUICadastroNotas::Inicializar()
{
    m_serie = m_notas.RecuperarSerieAluno(m_aluno.CodigoAluno());
    m_notas.RecuperarPeriodoAnoTurma(m_codigoTurma);
    m_casas = ::TextoNota::CasasDecimais(m_notas.PeriodoAno().CasasDecimaisNota());
    // The delegate was created before the school year's rules were read, so it receives the number
    // of decimal places now.
    if (auto* delegado = qobject_cast<TDelegadoNotas*>(m_ui->SgrdNotas->itemDelegate()))
        delegado->SetCasasDecimais(Casas());
    if (!m_serie)
        return;
    // Whatever is not a normal period goes to the recoveries. The pointers come from the series'
    // own list, so m_serie must stay in place as long as they are used.
    for (TPeriodoLetivo* p : *m_serie->ListaPeriodosLetivos())
        (p->Tipo() == EnTipoPeriodoLetivo::Normal ? m_normais : m_recuperacoes).push_back(p);
    const auto ordem = [](const TPeriodoLetivo* a, const TPeriodoLetivo* b) { return a->CodigoOrdem() < b->CodigoOrdem(); };
    // A period's position in its vector gives its column, so this sort decides the left-to-right
    // order of the grid and must come before anything is placed in it.
    std::sort(m_normais.begin(), m_normais.end(), ordem);
    std::sort(m_recuperacoes.begin(), m_recuperacoes.end(), ordem);
}

void TUICadastroNotas::PrepararGrade()
{
    auto* delegado = new TDelegadoNotas(m_ui->SgrdNotas);
    // Chooses the editor of one cell, or none to keep it closed. The name column and those from
    // the lessons given onwards are closed, as is the whole grid while m_editavel is false.
    delegado->SetTipoEditor([this](const QModelIndex& i) {
        using E = TDelegadoNotas::EnEditor;
        const int c = i.column();
        if (!m_editavel || i.row() >= int(m_calculo.Disciplinas.size()) || c == 0 || c >= ColunaAulas())
            return E::Nenhum;
        const TLinhaDisciplina& d = m_calculo.Disciplinas[size_t(i.row())];
        // The averages are typed just in a series assessed by concept; elsewhere the engine
        // computes them.
        if (c == ColunaMedia() || c == ColunaMediaFinal())
            return SerieConceito() ? E::Conceito : E::Nenhum;
        if (c < ColunaMedia()) {
            // Each normal period takes two columns, grade then absences. With four periods, column
            // 6 gives (6 - 1) / 2 = 2, the third period, and the odd remainder of 5 marks its
            // absences.
            const TPeriodoLetivo* p = m_normais[size_t((c - 1) / 2)];
            if ((c - 1) % 2 == 1)
                return E::Faltas;
            if (p->TipoAvaliacao() == EnTipoAvaliacao::AvalConceito)
                return E::Conceito;
            return d.ValidaNotas ? E::Nota : E::Isencao;
        }
        // Recovery: only after a filled cell on its left, and for grades
        // only below the minimum passing average.
        const QString esquerda = Celula(i.row(), c - 1);
        // Recoveries start right after the average: with four normal periods the average is column
        // 9, so column 10 is index 0. The cell on the left is therefore the average for the first
        // recovery and the previous recovery for the others.
        const TPeriodoLetivo* p = m_recuperacoes[size_t(c - ColunaMedia() - 1)];
        if (Celula(i.row(), ColunaMedia()) == QStringLiteral("-") || esquerda.isEmpty())
            return E::Nenhum;
        if (p->TipoAvaliacao() == EnTipoAvaliacao::AvalConceito)
            return E::Conceito;
        // The comparison is strict, so a value equal to the minimum opens nothing. With a minimum
        // of 6, an average of 5 opens the first recovery, and a 7 typed there keeps the second
        // closed.
        return EhNumero(esquerda) && Numero(esquerda) < m_notas.PeriodoAno().MinimoAprovacao() ? E::Nota : E::Nenhum;
    });
    // The averages offer the course's concepts, while a period's cell offers those of that period.
    // The column arithmetic is the same as in the editor choice above and must change together
    // with it.
    delegado->SetConceitos([this](const QModelIndex& i) {
        const int c = i.column();
        if (c == ColunaMedia() || c == ColunaMediaFinal())
            return m_notas.ConceitosCurso(m_serie->CodigoCurso());
        const TPeriodoLetivo* p =
            c < ColunaMedia() ? m_normais[size_t((c - 1) / 2)] : m_recuperacoes[size_t(c - ColunaMedia() - 1)];
        return m_notas.ConceitosPeriodo(m_serie->CodigoCurso(), p->Codigo());
    });
    delegado->SetAoEnter([this](const QModelIndex& i) { Avancar(i.row(), i.column()); });
    m_ui->SgrdNotas->setItemDelegate(delegado);
    // As the grid's event filter too, the delegate sees events that reach the grid itself and not
    // an open editor.
    m_ui->SgrdNotas->installEventFilter(delegado);
    // These triggers include the change of current cell, so moving with setCurrentCell opens the
    // next editor without a click or key.
    m_ui->SgrdNotas->setEditTriggers(QAbstractItemView::AllEditTriggers);
    m_aviso = new TAvisoCelula(m_ui->SgrdNotas);
}

// Tells how the series as a whole is assessed. A single period has its own type of assessment,
// which the period cells follow instead.
bool TUICadastroNotas::SerieConceito() const { return m_serie && m_serie->Avaliacao() == EnTipoAvaliacao::AvalConceito; }


bool TUICadastroNotas::ModuloI() const { return m_serie && m_serie->Modulo() == TiposEnumerados::ModuloI; }

void TUICadastroNotas::EntidadeParaControles()
{
    PreencherCabecalho(*m_ui, m_aluno);
    m_ui->ChkIsentoRepFreq->setChecked(m_aluno.IsentoReprovacaoFrequencia());
    m_ui->ChkIsentoRepNota->setChecked(m_aluno.IsentoReprovacaoNota());
    m_ui->LblRotuloAulasDadas->setText(ModuloI() ? QStringLiteral("Dias Letivos: ") : QStringLiteral("Aulas Dadas: "));
    // This replaces the whole of m_calculo, so the disciplines and periods have to be loaded after
    // it.
    m_calculo = TLGNotasAlunos::ParametrosCalculo(m_aluno, m_notas.PeriodoAno(), *m_serie);
    {
        // The inner block ends the life of this object right after the two reads that need it,
        // before the grid is built.
        TLGNotasAlunos::TTurmaFixa fixa(m_notas, m_codigoTurma);
        m_calculo.Disciplinas = m_notas.LerGradeDisciplinas(m_aluno.CodigoAluno(), m_codigoTurma);
        m_calculo.Periodos = m_notas.LerGradeNotasPeriodos(m_aluno.CodigoAluno(), m_codigoTurma, m_serie->CodigoSerie());
    }
    // The order matters: building the grid also fills LblResultado, which is compared further
    // down, and the editability must be known before a current cell is set, because that asks the
    // delegate for an editor.
    MontarGrade();
    DefinirEditabilidade();
    const QString ano = m_notas.PeriodoAno().AnoLetivo();
    m_ui->LblAnoLetivo->setText(ano.isEmpty() ? QString() : QStringLiteral("Ano letivo de ") + ano);
    // Must follow DefinirEditabilidade, which shows this box again whenever the grid can be
    // edited.
    if (SerieConceito())
        m_ui->ChkIsentoRepNota->hide();
    const QString cursando = m_notas.DescricaoResultadoCurso(m_serie->CodigoCurso(), EnResultado::ToStr(EnResultado::Cursando));
    // Decided on opening, because after a save the student may have grades. True when the result
    // shown is the course's text for a student still attending and no grade exists; the save uses
    // it to choose its log line.
    m_inclusao = m_ui->LblResultado->text() == cursando && !m_notas.PossuiNotas(m_aluno.CodigoAluno());
    if (m_editavel) {
        m_ui->SgrdNotas->setCurrentCell(0, 1);
    } else {
        m_ui->LblAtencao->setText(m_aluno.Situacao() == EnSituacaoAluno::AlunoFinalizado
                                      ? QStringLiteral("Não é mais possível alterar os dados do aluno, pois sua "
                                                       "situação já foi finalizada.")
                                      : QStringLiteral("Não é mais possível alterar os dados do aluno, pois seu "
                                                       "resultado final já foi gerado."));
    }
}

void TUICadastroNotas::MontarGrade()
{
    QTableWidget* grade = m_ui->SgrdNotas;
    // Putting items in the grid emits cellChanged, which would run the checks meant for typing.
    // Blockers nest: each restores the state it found, so those inside SetCelula do not lift this
    // one.
    const QSignalBlocker bloqueio(grade);
    // The last column's index plus one. Four normal periods and two recoveries give the average at
    // 9, recoveries at 10 and 11, final average at 12, then lessons, absences, result and a hidden
    // column at 16: 17 columns.
    grade->setColumnCount(ColunaAposRec() + 1);
    QStringList cabecalho{QStringLiteral("Disciplinas")};
    for (const TPeriodoLetivo* p : m_normais) {
        const QString curto = QStringLiteral("%1º P").arg(p->CodigoOrdem());
        cabecalho << QStringLiteral("Notas ") + curto << QStringLiteral("Faltas ") + curto;
    }
    cabecalho << QStringLiteral("Média");
    // The number in the title is the position among the recoveries, special ones included: a plain
    // recovery after a special one in first place is titled "2ª Rec.".
    for (size_t j = 0; j < m_recuperacoes.size(); ++j)
        cabecalho << (m_recuperacoes[j]->Tipo() == EnTipoPeriodoLetivo::RecuperacaoEspecial
                          ? QStringLiteral("Rec. especial")
                          : QStringLiteral("%1ª Rec.").arg(j + 1));
    cabecalho << QStringLiteral("Média final") << (ModuloI() ? QStringLiteral("Dias letivos") : QStringLiteral("Aulas dadas"))
              << QStringLiteral("Faltas") << QStringLiteral("Resultado final") << QString();
    // The titles must follow the order of the column functions and match their count. In the
    // example with 17 columns: 1 name, 8 for periods, 1 average, 2 recoveries and 5 closing ones,
    // the last empty.
    grade->setHorizontalHeaderLabels(cabecalho);
    grade->setColumnWidth(0, 175);
    for (int c = 1; c < ColunaAposRec(); ++c)
        grade->setColumnWidth(c, c == ColunaMedia() || (c > ColunaMedia() && c < ColunaMediaFinal()) ? 60 : 64);
    grade->setColumnWidth(ColunaResultado(), 100);
    // The average after recovery is kept in the grid but not shown.
    grade->setColumnHidden(ColunaAposRec(), true);
    grade->setRowCount(int(m_calculo.Disciplinas.size()));
    // Every cell needs its item now: SetCelula ignores a cell without one, and MostrarCalculo uses
    // the items of the computed columns without testing them.
    for (int i = 0; i < grade->rowCount(); ++i)
        for (int c = 0; c < grade->columnCount(); ++c)
            grade->setItem(i, c, new QTableWidgetItem());
    for (size_t i = 0; i < m_calculo.Disciplinas.size(); ++i) {
        const TLinhaDisciplina& d = m_calculo.Disciplinas[i];
        SetCelula(int(i), 0, d.Nome);
        for (size_t p = 0; p < m_normais.size(); ++p) {
            const TLinhaPeriodo* linha = LinhaPeriodo(d.Codigo, m_normais[p]->Codigo());
            SetCelula(int(i), ColunaNota(int(p)), TextoPeriodo(linha));
            // Negative absences mean none were entered and leave the cell empty, while a real 0 is
            // shown as "0".
            SetCelula(int(i), ColunaFaltas(int(p)), linha && linha->Faltas >= 0 ? QString::number(linha->Faltas) : QString());
        }
        for (size_t j = 0; j < m_recuperacoes.size(); ++j)
            SetCelula(int(i), ColunaRecuperacao(int(j)), TextoPeriodo(LinhaPeriodo(d.Codigo, m_recuperacoes[j]->Codigo())));
    }
    MostrarCalculo();
}

// Redraws what the engine produces: averages, results, lessons, total absences and the footer. It
// reads m_calculo and computes no grades; the period cells keep what was typed.
void TUICadastroNotas::MostrarCalculo()
{
    const int curso = m_serie->CodigoCurso();
    const QSignalBlocker bloqueio(m_ui->SgrdNotas);
    const EnResultado::Valores resultado = m_calculo.ResultadoFinal;
    const bool saiu = resultado == EnResultado::Transferido || resultado == EnResultado::Evadido ||
                      resultado == EnResultado::Desistente;
    for (size_t i = 0; i < m_calculo.Disciplinas.size(); ++i) {
        const TLinhaDisciplina& d = m_calculo.Disciplinas[i];
        SetCelula(int(i), ColunaMedia(), TextoMedia(d.MediaParcial));
        SetCelula(int(i), ColunaMediaFinal(), TextoMedia(d.Media));
        SetCelula(int(i), ColunaAposRec(), TextoMedia(d.MediaAposRec));
        QString texto;
        // Failure by attendance keeps the enumeration's own text instead of the course's
        // description, and a discipline still in progress shows nothing.
        if (d.Resultado == EnResultado::ReprovadoFrequencia)
            texto = EnResultado::ToStr(d.Resultado);
        else if (d.Resultado != EnResultado::Cursando)
            texto = m_notas.DescricaoResultadoCurso(curso, EnResultado::ToStr(d.Resultado));
        SetCelula(int(i), ColunaResultado(), texto);
        const bool reprovado = d.Resultado == EnResultado::Reprovado || d.Resultado == EnResultado::Retido ||
                               d.Resultado == EnResultado::ReprovadoFrequencia;
        // The empty brush restores the default colour. It is needed because the same item is
        // reused and may be red from an earlier calculation.
        m_ui->SgrdNotas->item(int(i), ColunaResultado())->setForeground(reprovado ? QBrush(Qt::red) : QBrush());
        SetCelula(int(i), ColunaAulas(), saiu ? QStringLiteral("-") : QString::number(d.AulasDadas));
        SetCelula(int(i), ColunaTotalFaltas(), QString::number(d.Faltas));
        for (int c : {ColunaMedia(), ColunaMediaFinal()}) {
            const QString valor = Celula(int(i), c);
            const bool abaixo = !SerieConceito() && EhNumero(valor) && Numero(valor) < m_notas.PeriodoAno().MinimoAprovacao();
            m_ui->SgrdNotas->item(int(i), c)->setForeground(abaixo ? QBrush(Qt::red) : QBrush());
        }
    }
    m_ui->LblResultado->setText(m_notas.DescricaoResultadoCurso(curso, EnResultado::ToStr(resultado)));
    if (const QColor cor = CorResultado(resultado); cor.isValid()) {
        QPalette paletaResultado = m_ui->LblResultado->palette();
        paletaResultado.setColor(QPalette::WindowText, cor);
        m_ui->LblResultado->setPalette(paletaResultado);
    }
    const TTotaisRodape totais = TotaisRodape(saiu);
    m_ui->LblTotalFaltas->setText(QString::number(totais.Faltas));
    m_ui->LblTotalAulasDadas->setText(QString::number(totais.Base));
    // A class with no lessons or school days yet has no attendance to show:
    // what is missing is said instead of a figure (a 0 % in red beside a
    // passing result would read as a fault of the student's).
    QPalette paleta = m_ui->LblPercentualFrequencia->palette();
    // Leaving here also avoids dividing by zero below. The colour is put back first, since an
    // earlier calculation may have left it red.
    if (totais.Base <= 0) {
        m_ui->LblPercentualFrequencia->setText(SemBaseDeFrequencia());
        paleta.setColor(QPalette::WindowText, palette().color(QPalette::WindowText));
        m_ui->LblPercentualFrequencia->setPalette(paleta);
        return;
    }
    // With 200 lessons and 30 absences this is 170 * 100 / 200, shown as "85,00 %". The test
    // against the minimum uses the unrounded figure, and reaching it exactly is enough.
    const double percentual = double(totais.Base - totais.Faltas) * 100.0 / totais.Base;
    m_ui->LblPercentualFrequencia->setText(Brasileiro(percentual, 2) + QStringLiteral(" %"));
    paleta.setColor(QPalette::WindowText, percentual >= m_notas.PeriodoAno().PercentualFrequencia()
                                              ? palette().color(QPalette::WindowText)
                                              : QColor(Qt::red));
    m_ui->LblPercentualFrequencia->setPalette(paleta);
}

QString TUICadastroNotas::SemBaseDeFrequencia() const
{
    if (!ModuloI())
        return QStringLiteral("aulas dadas não lançadas");
    // Counted in school days, which come from the lessons given and the
    // series' lessons per day.
    if (!m_serie || m_serie->AulasDia() <= 0)
        return QStringLiteral("a série não informa as aulas por dia");
    return QStringLiteral("dias letivos não lançados");
}

// The footer's totals are those of the rows above it: the absences and
// the lessons each row shows, which are the engine's totals after a
// calculation. Read from the student's stored totals they would stay 0 until
// the first save. Counted in school days (module "I"), the footer shows the
// class's days as the engine counts them for the attendance, each day once
// whatever its disciplines: the rows' days added up would count a day once
// per discipline. A student who left the class shows "-" for his lessons:
// his stored total stays.
TUICadastroNotas::TTotaisRodape TUICadastroNotas::TotaisRodape(bool saiu) const
{
    const double aulasDia = m_serie ? m_serie->AulasDia() : 0;
    TTotaisRodape totais;
    int aulas = 0;
    for (const TLinhaDisciplina& d : m_calculo.Disciplinas) {
        // A negative count adds nothing, so a missing value cannot lower the total.
        totais.Faltas += std::max(d.Faltas, 0);
        aulas += std::max(d.AulasDadas, 0);
    }
    if (ModuloI())
        aulas = int(TResultadoAdapter::BaseFrequencia(m_calculo));
    // The division is made in floating point and then cut, not rounded: 98 lessons at 5 a day give
    // 19.6 and count as 19 days.
    if (saiu)
        aulas = ModuloI() && aulasDia > 0 ? int(m_aluno.TotalCargaHoraria() / aulasDia) : m_aluno.TotalCargaHoraria();
    // Without lessons per day a module "I" series keeps no school days: the
    // engine's attendance test has no base either.
    totais.Base = !ModuloI() || aulasDia > 0 ? aulas : 0;
    return totais;
}

// Opens the grid for a student not finalised whose result is approved, failed or still attending.
// Promoted and retained students also need averages in this class, which are looked up just for
// them. Other results leave the window read-only, with its cancel button turned into a close
// button.
void TUICadastroNotas::DefinirEditabilidade()
{
    const EnResultado::Valores r = m_aluno.ResultadoFinal();
    const bool aberto = m_aluno.Situacao() != EnSituacaoAluno::AlunoFinalizado;
    m_editavel = aberto && (r == EnResultado::Aprovado || r == EnResultado::Reprovado || r == EnResultado::Cursando ||
                            ((r == EnResultado::Promovido || r == EnResultado::Retido) &&
                             m_notas.PossuiMediasTurma(m_aluno.CodigoAluno(), m_codigoTurma)));
    m_ui->LblAtencao->setVisible(!m_editavel);
    m_ui->ImgAtencao->setVisible(!m_editavel);
    for (QWidget* w : std::initializer_list<QWidget*>{m_ui->ChkIsentoRepFreq, m_ui->ChkIsentoRepNota, m_ui->BtnAtualizar,
                                                      m_ui->BtnSalvar, m_ui->LblFrequencia,
                                                      m_ui->LblPercentualFrequencia})
        w->setVisible(m_editavel);
    m_ui->BtnCancelar->setText(m_editavel ? QStringLiteral("&Cancelar") : QStringLiteral("&Fechar"));
}

// Returns null when the student has no row for that discipline and period. The pointer leads into
// m_calculo.Periodos, so it must not be kept after that list is loaded again.
TLinhaPeriodo* TUICadastroNotas::LinhaPeriodo(int codigoDisciplina, int codigoPeriodo)
{
    for (TLinhaPeriodo& linha : m_calculo.Periodos)
        if (linha.CodigoDisciplina == codigoDisciplina && linha.CodigoPeriodo == codigoPeriodo)
            return &linha;
    return nullptr;
}

// Accepts null and gives an empty text, so the result of LinhaPeriodo can be passed straight in.
QString TUICadastroNotas::TextoPeriodo(const TLinhaPeriodo* linha) const
{
    if (!linha)
        return QString();
    if (linha->TipoAvaliacao == EnTipoAvaliacao::AvalConceito)
        return linha->Conceito.IsConceito() ? linha->Conceito.Texto() : QString();
    return TextoMedia(linha->Nota);
}

QString TUICadastroNotas::TextoMedia(const TNotaGrade& nota) const
{
    switch (nota.TipoNota()) {
    case TNotaGrade::Tipo::NaoInformada:
    case TNotaGrade::Tipo::Vazia: return QString();
    // The dash is the sign of exemption across the window: the recovery rule tests for it, and
    // LerGrade turns it back into an exempt grade.
    case TNotaGrade::Tipo::Isenta: return QStringLiteral("-");
    case TNotaGrade::Tipo::Numero: return ::TextoNota::ParaExibicao(nota.ParaBanco(), Casas());
    default: return nota.Texto();
    }
}

// A missing item and a cell holding just spaces both read as empty, which the rest of the code
// takes as nothing entered.
QString TUICadastroNotas::Celula(int linha, int coluna) const
{
    const QTableWidgetItem* item = m_ui->SgrdNotas->item(linha, coluna);
    return item ? item->text().trimmed() : QString();
}

// Writes a text without setting off CelulaAlterada, so values placed by code are not checked as if
// they had been typed.
void TUICadastroNotas::SetCelula(int linha, int coluna, const QString& texto)
{
    const QSignalBlocker bloqueio(m_ui->SgrdNotas);
    if (QTableWidgetItem* item = m_ui->SgrdNotas->item(linha, coluna))
        item->setText(texto);
}

// Checks a cell just typed: absences against the lessons given in the period, grades against the
// period's weight. The name, the averages and the computed columns are left out.
void TUICadastroNotas::CelulaAlterada(int linha, int coluna)
{
    if (linha >= int(m_calculo.Disciplinas.size()) || coluna == 0 || coluna >= ColunaMediaFinal() ||
        coluna == ColunaMedia())
        return;
    const QString texto = Celula(linha, coluna);
    // An emptied cell has nothing to check. Clearing is also how an entry is removed: the save
    // deletes it once neither grade nor absences remain.
    if (texto.isEmpty())
        return;
    const int disciplina = m_calculo.Disciplinas[size_t(linha)].Codigo;
    if (coluna < ColunaMedia() && (coluna - 1) % 2 == 1) {
        const TPeriodoLetivo* p = m_normais[size_t((coluna - 1) / 2)];
        const int aulas = m_notas.AulasDadasPeriodo(m_codigoTurma, p->Codigo(), disciplina);
        // As many absences as lessons are accepted: with 20 lessons given, 20 passes and 21 is
        // refused.
        if (aulas < texto.toInt()) {
            // The cell is emptied before the refusal is recorded, so a refused value cannot reach
            // LerGrade.
            SetCelula(linha, coluna, QString());
            m_aviso->Recusar(linha, coluna,
                             QStringLiteral("O número de faltas: %1 é superior ao número de %2: %3.")
                                 .arg(texto, ModuloI() ? QStringLiteral("dias letivos") : QStringLiteral("aulas dadas"))
                                 .arg(aulas));
        }
        return;
    }
    const TPeriodoLetivo* p =
        coluna < ColunaMedia() ? m_normais[size_t((coluna - 1) / 2)] : m_recuperacoes[size_t(coluna - ColunaMedia() - 1)];
    // The weight is the highest grade allowed: with a weight of 10, a 10 passes and a 10.5 does
    // not. A period assessed by concept gets a limit of 0, so a positive number is refused there.
    const double peso = p->TipoAvaliacao() == EnTipoAvaliacao::AvalConceito ? 0 : p->Peso();
    if (EhNumero(texto) && Numero(texto) > peso) {
        SetCelula(linha, coluna, QString());
        m_aviso->Recusar(linha, coluna,
                         QStringLiteral("O valor da nota: %1 é superior ao peso do período letivo: %2.")
                             .arg(texto, Brasileiro(peso, 0)));
        return;
    }
    // A grade below the period's passing average shows in red.
    const bool abaixo = coluna < ColunaMedia() && EhNumero(texto) && Numero(texto) < p->Media();
    // Changing the colour also emits cellChanged, which would call this method again from within
    // itself.
    const QSignalBlocker bloqueio(m_ui->SgrdNotas);
    m_ui->SgrdNotas->item(linha, coluna)->setForeground(abaixo ? QBrush(Qt::red) : QBrush());
}

// Moves on after Enter. In the normal periods it goes from grade to absences, then to the next
// row's grade; the other columns are walked downwards. With three disciplines the path is (0,1),
// (0,2), (1,1) and so on to (2,2), then (0,3).
void TUICadastroNotas::Avancar(int linha, int coluna)
{
    if (m_aviso->Reter(linha, coluna))
        return;  // the refused cell is to be typed again
    QTableWidget* grade = m_ui->SgrdNotas;
    const int ultima = grade->rowCount() - 1;
    if (coluna == ColunaResultado()) {
        m_ui->BtnSalvar->setFocus();
    } else if (coluna < ColunaMedia() && (coluna - 1) % 2 == 0) {
        grade->setCurrentCell(linha, coluna + 1);
    } else if (coluna < ColunaMedia() && (coluna - 1) % 2 == 1) {
        if (linha < ultima)
            grade->setCurrentCell(linha + 1, coluna - 1);
        else
            grade->setCurrentCell(0, coluna + 1);
    } else if (linha < ultima) {
        grade->setCurrentCell(linha + 1, coluna);
    } else {
        grade->setCurrentCell(0, coluna + 1);
    }
}

// Copies the cells into m_calculo, the reverse of MontarGrade. In a series assessed by grades the
// averages are left alone, because the engine is what fills them.
void TUICadastroNotas::LerGrade()
{
    const int curso = m_serie->CodigoCurso();
    for (size_t i = 0; i < m_calculo.Disciplinas.size(); ++i) {
        TLinhaDisciplina& d = m_calculo.Disciplinas[i];
        const auto ler = [&](TLinhaPeriodo* linha, const QString& celula) {
            if (!linha)
                return;
            // The old values are cleared first, so a cell emptied by the user does not keep its
            // former grade or concept in the calculation.
            linha->Nota = TNotaGrade::NaoInformada();
            linha->Conceito = TNotaGrade::NaoInformada();
            linha->CodigoConceito = 0;
            if (celula == QStringLiteral("-"))
                linha->Nota = TNotaGrade::Isenta(Casas());
            else if (celula.isEmpty())
                return;
            else if (linha->TipoAvaliacao == EnTipoAvaliacao::AvalConceito) {
                // The concept's text serves the display and the calculation, while the code found
                // by its name is kept beside it in the same row.
                linha->Conceito = TNotaGrade::DeConceito(celula);
                linha->CodigoConceito = m_notas.CodigoConceitoPorNome(curso, celula);
            } else {
                linha->Nota = TNotaGrade::DeBanco(::TextoNota::ParaBanco(celula), Casas());
            }
        };
        for (size_t p = 0; p < m_normais.size(); ++p) {
            TLinhaPeriodo* linha = LinhaPeriodo(d.Codigo, m_normais[p]->Codigo());
            ler(linha, Celula(int(i), ColunaNota(int(p))));
            if (linha) {
                const QString faltas = Celula(int(i), ColunaFaltas(int(p)));
                // An empty cell becomes -1, not entered, and stays distinct from a typed 0.
                // SalvarPeriodo follows the same convention.
                linha->Faltas = faltas.isEmpty() ? -1 : faltas.toInt();
            }
        }
        for (size_t j = 0; j < m_recuperacoes.size(); ++j)
            ler(LinhaPeriodo(d.Codigo, m_recuperacoes[j]->Codigo()), Celula(int(i), ColunaRecuperacao(int(j))));
        // Here the averages were typed, so they are input to the engine, and Persistir stores
        // their codes before the final calculation.
        if (SerieConceito()) {
            d.MediaParcial = TNotaGrade::DeConceito(Celula(int(i), ColunaMedia()));
            d.Media = TNotaGrade::DeConceito(Celula(int(i), ColunaMediaFinal()));
            d.CodigoConceitoParcial = m_notas.CodigoConceitoPorNome(curso, Celula(int(i), ColunaMedia()));
            d.CodigoConceito = m_notas.CodigoConceitoPorNome(curso, Celula(int(i), ColunaMediaFinal()));
        }
    }
}

// Reads the cells, runs the engine and redraws, both for the button and at the start of the save.
// It stores nothing.
void TUICadastroNotas::Calcular()
{
    LerGrade();
    const EnResultado::Valores r = m_aluno.ResultadoFinal();
    // A student whose result lies outside this range is not recalculated: the cells have been
    // read, but the engine does not run and the screen stays as it was.
    if (r < EnResultado::Aprovado || r > EnResultado::Cursando)
        return;
    // Each run starts from the student's own result and situation, not from what the previous run
    // left in m_calculo, so repeated calculations do not build on one another.
    m_calculo.ResultadoFinal = r;
    m_calculo.Situacao = m_aluno.Situacao();
    // The exemptions come from the boxes as they stand now; the student object receives them
    // later, during the save.
    m_calculo.IsentoReprovacaoFrequencia = m_ui->ChkIsentoRepFreq->isChecked();
    m_calculo.IsentoReprovacaoNota = m_ui->ChkIsentoRepNota->isChecked();
    const TResultadoAdapter adapter(m_notas.PeriodoAno().PercentualFrequencia());
    adapter.CalculaResultados(m_calculo);
    MostrarCalculo();
}

void TUICadastroNotas::BtnAtualizarClick()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    // The guard restores the cursor on leaving the method even if the calculation throws;
    // otherwise the wait cursor would stay over the application.
    const auto cursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    Calcular();
}

// Opens the descriptive assessments of the discipline in the row double-clicked, whichever column
// was hit. It does nothing for a row outside the disciplines or a series assessed neither by
// concept nor in the personalised way.
void TUICadastroNotas::SgrdNotasDblClick(int linha)
{
    if (!m_serie || linha < 0 || linha >= int(m_calculo.Disciplinas.size()))
        return;
    if (m_serie->Avaliacao() != EnTipoAvaliacao::AvalConceito && m_serie->Avaliacao() != EnTipoAvaliacao::AvalPersonalizada)
        return;
    LancamentosJanelas::LancarConceitosAluno(m_calculo.Disciplinas[size_t(linha)].Codigo, m_aluno);
}

// TUICadastroAlunosAta: showing the row, the student search, the result-type
// rule with its confirmations, and the fields checked on leaving.
#include "UntUICadastroAlunosAta.h"

#include "ClsAluno.h"
#include "ClsAta.h"
#include "ClsMensagem.h"
#include "UntExcecoes.h"
#include "UntLGAtas.h"
#include "UntLGControlUtilsControles.h"
#include "UntRegrasAlunoAta.h"
#include "UntUIFiltroCampos.h"
#include "ui_UntUICadastroAlunosAta.h"

#include <QApplication>
#include <QCheckBox>

using namespace RegrasAlunoAta;

namespace {
// The %1 takes the kind of person to select, filled in when the text is shown.
const QString kSemAluno = QStringLiteral("(SELECIONE UM %1 CLICANDO NO BOTÃO AO LADO)");
}  // namespace

// The text a NOA cell holds when the mark is set; an empty cell means it is not.
const QString TUICadastroAlunosAta::kSim = QStringLiteral("SIM");
const QString TUICadastroAlunosAta::kFalta = QStringLiteral("Falta");

TUICadastroAlunosAta::TUICadastroAlunosAta(TLGAtas& logica, TAta& ata, EnAcao::Valores acao, QWidget* pai)
    : TUICadastroEntidade(acao, QStringLiteral("salvar o aluno da ata"), pai),
      m_ui(std::make_unique<Ui::TUICadastroAlunosAta>()), m_logica(logica), m_ata(ata)
{
    m_ui->setupUi(this);
    // lineEdit() is null on a combo box that is not editable, so both must stay editable in the
    // form.
    for (QComboBox* combo : {m_ui->CboDescricaoResultado, m_ui->CboSerieAvanco}) {
        combo->lineEdit()->setMaxLength(20);
        FiltroCampos::Maiusculas(combo);
    }
    FiltroCampos::Numero(m_ui->EdtCodigoMatriculaInep);
    FiltroCampos::Hora(m_ui->EdtTotalFaltas, 6);
    // These are the same three fields VerificarSaida knows how to check; a field added to one
    // place needs its case in the other.
    for (QWidget* campo : {static_cast<QWidget*>(m_ui->EdtCodigoMatriculaInep),
                           static_cast<QWidget*>(m_ui->MskDataMovimentacao),
                           static_cast<QWidget*>(m_ui->EdtTotalFaltas)})
        campo->installEventFilter(this);

    PrepararGrade();

    Conectar(m_ui->BtnLocalizarAluno, &QToolButton::clicked, QStringLiteral("localizar o aluno"),
             &TUICadastroAlunosAta::BtnLocalizarAlunoClick);
    // activated is emitted for a choice made by the user, not for setCurrentIndex. MostrarLinha
    // and VoltarResultado can therefore set the combo without starting the result rule and its
    // questions again.
    Conectar(m_ui->CboResultadoFinal, &QComboBox::activated, QStringLiteral("escolher o tipo de resultado"),
             &TUICadastroAlunosAta::CboResultadoFinalSelect);
}

TUICadastroAlunosAta::~TUICadastroAlunosAta() = default;

bool TUICadastroAlunosAta::AtaNoa() const
{
    return m_ata.Tipo() == EnTipoAta::AtaNoa;
}

// ----- showing -----

void TUICadastroAlunosAta::Inicializar()
{
    // The copy keeps what earlier edits of the row marked and are not saved yet.
    Entidade().SetAcoes(Original().Acoes());
    Entidade().SetCodigoMatriculaInep(Original().CodigoMatriculaInep());
    // The marks are matched by position, so the copy's grades must be in the same order as the
    // original's. The double bound keeps the loop inside the shorter list.
    for (int i = 0; i < Entidade().Notas()->Count() && i < Original().Notas()->Count(); ++i)
        Entidade().Notas()->GetItem(i)->SetAcoes(Original().Notas()->GetItem(i)->Acoes());

    // The main minutes are loaded under the same code even when the form edits the NOA ones,
    // because ProcurarAlunoAtaPrincipal looks the student up there.
    m_ataPrincipal = m_logica.RecuperarAta(m_ata.Codigo(), EnTipoAta::AtaPrincipal);
    if (Entidade().CodigoAluno() > 0)
        m_aluno = m_logica.RecuperarAluno(Entidade().CodigoAluno());
    using namespace EnResultado;
    // NOA minutes offer only the four final performance results: no movement, and no NOA again.
    if (AtaNoa()) {
        m_ui->CboResultadoFinal->addItems(ListaConjunto(ConjuntoValores{Aprovado, Reprovado, Promovido, Retido}));
    } else {
        m_ui->CboResultadoFinal->addItems(ListaConjunto(ConjuntoValores{Aprovado, Reprovado, Promovido, Retido,
                                                                        Transferido, Evadido, Desistente, Avancado,
                                                                        Falecido, Classificado, Reclassificado}));
        // NOA is added apart from the set so that it comes last in the list.
        m_ui->CboResultadoFinal->addItem(ToStr(Noa));
    }
    QStringList descricoes = m_logica.ListarDescricoesResultado();
    descricoes.sort();
    m_ui->CboDescricaoResultado->addItems(descricoes);
    QStringList series = m_logica.ListarSeriesAvanco();
    series.sort();
    m_ui->CboSerieAvanco->addItems(series);
    MontarGrade();
}

// A new row starts with the performance group disabled. An existing one being edited is shown
// first and the rule applied afterwards, since the rule reads the m_resultado that MostrarLinha
// sets. Other actions only show the row.
void TUICadastroAlunosAta::EntidadeParaControles()
{
    switch (Acao()) {
    case EnAcao::Inclusao:
        m_ui->GbRendimento->setEnabled(false);
        HabilitarTotalFaltas();
        m_ui->EdtAluno->setFocus();
        break;
    case EnAcao::Alteracao:
        MostrarLinha();
        AplicarRegraResultado();
        HabilitarTotalFaltas();
        (AtaNoa() ? static_cast<QWidget*>(m_ui->CboResultadoFinal) : m_ui->EdtAluno)->setFocus();
        break;
    default:
        MostrarLinha();
        break;
    }
    Pintar();
}

void TUICadastroAlunosAta::HabilitarTotalFaltas()
{
    // The total is typed only under ModuloI; under the other modules MostrarLinha fills absences
    // per discipline in the grid instead, so the two forms do not mix.
    const bool moduloI = m_ata.Modulo() == TiposEnumerados::ModuloI;
    m_ui->EdtTotalFaltas->setEnabled(moduloI);
    m_ui->EdtTotalFaltas->setReadOnly(!moduloI);
}

void TUICadastroAlunosAta::ProcurarAlunoAtaPrincipal()
{
    // A student picked in the search takes precedence over the one the row already has. Without
    // main minutes the result is null.
    const qint64 codigo = m_aluno ? m_aluno->CodigoAluno() : Entidade().CodigoAluno();
    m_alunoAtaPrincipal = m_ataPrincipal ? m_ataPrincipal->Alunos()->ObterPorCodigoAluno(codigo) : nullptr;
}

// Fills the fields from the working copy, then the grid by discipline key. It expects the combo
// lists and the grid rows to be in place already, which Inicializar sees to.
void TUICadastroAlunosAta::MostrarLinha()
{
    const TAlunoAta& linha = Entidade();
    ProcurarAlunoAtaPrincipal();
    m_ui->EdtAluno->setText(linha.NomeAluno());
    if (AtaNoa()) {
        // The student of a NOA row is the main row's.
        m_ui->EdtAluno->setEnabled(false);
        m_ui->BtnLocalizarAluno->setEnabled(false);
    }
    // findText gives -1 for a result the list does not offer, which leaves the combo with no
    // selection. m_resultado still takes the row's real value.
    m_ui->CboResultadoFinal->setCurrentIndex(m_ui->CboResultadoFinal->findText(EnResultado::ToStr(linha.ResultadoFinal())));
    m_resultado = linha.ResultadoFinal();
    m_ui->CboDescricaoResultado->setCurrentIndex(m_ui->CboDescricaoResultado->findText(linha.DescricaoResultado()));
    // A description that is not in the list gives index -1 and an empty text, so the stored text
    // is written afterwards. In the opposite order setCurrentIndex would wipe it. The series below
    // follows the same order.
    m_ui->CboDescricaoResultado->setEditText(linha.DescricaoResultado());
    m_ui->MskDataMovimentacao->setText(FiltroCampos::TextoData(linha.DataSaida()));
    // A code of 0 means none was given and shows as an empty field.
    m_ui->EdtCodigoMatriculaInep->setText(linha.CodigoMatriculaInep() > 0 ? QString::number(linha.CodigoMatriculaInep())
                                                                          : QString());
    m_ui->CboSerieAvanco->setCurrentIndex(m_ui->CboSerieAvanco->findText(linha.SerieAvanco()));
    m_ui->CboSerieAvanco->setEditText(linha.SerieAvanco());
    m_ui->EdtTotalFaltas->setText(linha.TotalFalta());
    if (linha.Notas()->Count() == 0)
        return;
    const int decimais = m_ata.CasasDecimaisNota();
    for (int l = 0; l < m_ui->SgrdRendimento->rowCount(); ++l) {
        // A grid row without a discipline key has no grade to look for.
        if (Texto(l, ColCodigo).isEmpty())
            continue;
        const int codigo = Texto(l, ColCodigo).toInt();
        const TNotaAta* nota = nullptr;
        for (const TNotaAta* n : *linha.Notas())
            if (n->CodigoDisciplinaAta() == codigo)
                nota = n;  // the last one of the discipline, as it was stored
        if (!nota)
            continue;
        SetTexto(l, ColNota, NotaExibida(nota->Nota(), decimais));
        SetTexto(l, ColFaltas, m_ata.Modulo() != TiposEnumerados::ModuloI ? nota->Falta() : QString());
        SetTexto(l, ColNoa, nota->NotaNoa() ? kSim : QString());
    }
}

// ----- the student -----

void TUICadastroAlunosAta::BtnLocalizarAlunoClick()
{
    // Clicks do not reach a disabled button, so this matters when the method is called in another
    // way; a NOA row must keep its student.
    if (!m_ui->BtnLocalizarAluno->isEnabled())
        return;
    // The answer replaces the earlier choice even when it is null, so a search that returns nobody
    // also drops the student picked before.
    m_aluno = m_logica.LocalizarAluno(Acao() == EnAcao::Inclusao, m_ata, Entidade().CodigoAluno(), this);
    if (m_aluno) {
        m_ui->EdtAluno->setText(m_aluno->NomeExibicao());
        ProcurarAlunoAtaPrincipal();
    } else {
        // Set directly instead of through ProcurarAlunoAtaPrincipal, which would fall back to the
        // row's own student when m_aluno is null.
        m_alunoAtaPrincipal = nullptr;
        m_ui->EdtAluno->setText(kSemAluno.arg(QStringLiteral("ALUNO")));
    }
    Pintar();
    m_ui->EdtAluno->setFocus();
}

// ----- the type of result -----

void TUICadastroAlunosAta::CboResultadoFinalSelect()
{
    // The choice is stored first because AplicarRegraResultado and LimparRendimento read
    // m_resultado, not the combo.
    m_resultado = EnResultado::StrToResultado(m_ui->CboResultadoFinal->currentText().trimmed());
    AplicarRegraResultado();
    Pintar();
}

// Combo and m_resultado go back together, so that what is shown and what the rule reads stay
// equal.
void TUICadastroAlunosAta::VoltarResultado()
{
    const EnResultado::Valores r = ResultadoArmazenado();
    m_ui->CboResultadoFinal->setCurrentIndex(m_ui->CboResultadoFinal->findText(EnResultado::ToStr(r)));
    m_resultado = r;
}

// Compares the chosen result s with r, the answer of ResultadoArmazenado, not with the choice made
// just before. Crossing from movement to performance or back erases the other side's data, so it
// asks first; staying on one side asks only when NOA is being left. Each group of fields is then
// enabled or disabled to suit the choice.
void TUICadastroAlunosAta::AplicarRegraResultado()
{
    const EnResultado::Valores s = m_resultado, r = ResultadoArmazenado();
    const bool alteracao = Acao() == EnAcao::Alteracao;
    if (ResultadoRendimento(s)) {
        if (ResultadoMovimentacao(r)) {
            if (!TMensagem::Confirmacao(QStringLiteral("Ao realizar esta alteração no tipo do resultado do aluno, os "
                                                       "dados de movimentação serão apagados. Tem certeza que deseja "
                                                       "continuar?"))) {
                // The refusal comes before any clearing on this path, so the movement fields are
                // still intact.
                VoltarResultado();
                return;
            }
            LimparMovimentacao();
            if (alteracao)
                m_ui->GbRendimento->setEnabled(true);
            m_ui->GbMovimentacao->setEnabled(false);
            return;
        }
        LimparMovimentacao();
        m_ui->GbMovimentacao->setEnabled(false);
        m_ui->GbRendimento->setEnabled(true);
        // When r is not NOA its marks go without a question. When both r and s are NOA neither
        // branch runs, so opening a NOA row for editing keeps its marks.
        if (r != EnResultado::Noa) {
            LimparColuna(ColNoa);
        } else if (s != EnResultado::Noa) {
            if (TMensagem::Confirmacao(QStringLiteral("Ao realizar esta alteração no tipo do resultado do aluno, os "
                                                      "dados de NOA serão apagados, inclusive seus dados na ata NOA. "
                                                      "Tem certeza que deseja continuar?")))
                LimparColuna(ColNoa);
            else
                VoltarResultado();
        }
        return;
    }
    // A result in neither group, such as Cursando, leaves the fields as they are.
    if (!ResultadoMovimentacao(s))
        return;
    // Avancado, Classificado and Reclassificado keep the series field open; Falecido, for example,
    // disables and empties it.
    const bool serie = ResultadoComSerieAvanco(s);
    m_ui->CboSerieAvanco->setEnabled(serie);
    if (!serie)
        m_ui->CboSerieAvanco->setCurrentIndex(-1);
    // With r already a movement, or in neither group, there is no performance result to lose, so
    // the performance data is cleared without asking. This is also the path taken when a movement
    // row is opened for editing.
    if (!ResultadoRendimento(r)) {
        LimparRendimento();
        m_ui->GbRendimento->setEnabled(s == EnResultado::Evadido);
        m_ui->GbMovimentacao->setEnabled(true);
        return;
    }
    if (!TMensagem::Confirmacao(QStringLiteral("Ao realizar esta alteração no tipo do resultado do aluno, os dados de "
                                               "rendimento serão apagados. Tem certeza que deseja continuar?"))) {
        VoltarResultado();
        return;
    }
    LimparRendimento();
    if (alteracao)
        m_ui->GbMovimentacao->setEnabled(true);
    const bool evadido = s == EnResultado::Evadido;
    // A student who left keeps the absences, so the grid stays open for Evadido, but only where
    // absences are kept per discipline. Under ModuloI they are in the total field.
    m_ui->GbRendimento->setEnabled(evadido && m_ata.Modulo() != TiposEnumerados::ModuloI);
    if (evadido && m_ata.Modulo() != TiposEnumerados::ModuloI) {
        Pintar();
        // The grade column has just been emptied, so typing continues at the absences of the first
        // row.
        m_ui->SgrdRendimento->setCurrentCell(0, ColFaltas);
    }
}

void TUICadastroAlunosAta::LimparMovimentacao()
{
    m_ui->MskDataMovimentacao->clear();
    m_ui->CboSerieAvanco->setCurrentIndex(-1);
    // The combo is editable, so text typed by hand has to be emptied along with the selection.
    m_ui->CboSerieAvanco->setEditText(QString());
}

// Reads m_resultado, so the new choice must be set before the call. Grades are always cleared;
// absences, NOA marks and the total survive only for Evadido.
void TUICadastroAlunosAta::LimparRendimento()
{
    // Marks the copy's cells: nothing reaches the row unless the form is saved.
    const bool evadido = m_resultado == EnResultado::Evadido;
    LimparColuna(ColNota);
    if (!evadido) {
        LimparColuna(ColFaltas);
        LimparColuna(ColNoa);
        m_ui->EdtTotalFaltas->clear();
    }
    for (int l = 0; l < m_ui->SgrdRendimento->rowCount(); ++l) {
        if (Texto(l, ColCodigo).isEmpty())
            continue;
        TNotaAta* nota = Entidade().Notas()->ObterPorDisciplina(Texto(l, ColCodigo).toInt());
        // A discipline for which the copy holds no grade has nothing to mark.
        if (!nota)
            continue;
        if (evadido) {
            nota->SetNota(QString());
            // Evadido keeps the grade entry because it also carries the absences, so it is marked
            // as changed with an empty grade. For the other movements the whole entry is marked
            // for deletion. Either mark replaces those the entry had before.
            nota->SetAcoes(EnAcoes{EnAcao::Alteracao});
        } else {
            nota->SetAcoes(EnAcoes{EnAcao::Exclusao});
        }
    }
}

// Checks one field by comparing its pointer, and ignores objects it does not know. Problems are
// reported in a message that returns to the field.
void TUICadastroAlunosAta::VerificarSaida(QObject* campo)
{
    // A total that cannot be typed is not checked, so the user is never held at a field they
    // cannot correct.
    if (campo == m_ui->EdtTotalFaltas && m_ui->EdtTotalFaltas->isEnabled() && !m_ui->EdtTotalFaltas->isReadOnly()) {
        if (!ControlUtils::ValidarHoraMinuto(m_ui->EdtTotalFaltas->text().trimmed()))
            ControlUtils::ExibirMensagemFocar(FiltroCampos::MensagemInvalida(kFalta), m_ui->EdtTotalFaltas, 2);
        return;
    }
    if (campo == m_ui->MskDataMovimentacao) {
        QLineEdit* mascara = m_ui->MskDataMovimentacao;
        QString aviso;
        if (!MorUtils::ValidarData(mascara->displayText())) {
            aviso = FiltroCampos::MensagemInvalida(QStringLiteral("Data"));
        } else if (const TData data = FiltroCampos::Data(mascara); data.Definida()) {
            // Each bound of the school year counts only when the calendar has it.
            const TCalendario* calendario = m_ata.Calendario();
            // Both bounds belong to the year: if it starts on 1 February, that day is accepted and
            // 31 January is refused. A date that is not defined skips the comparison.
            if ((calendario->Inicio().Definida() && data < calendario->Inicio())
                || (calendario->Termino().Definida() && data > calendario->Termino()))
                aviso = QStringLiteral("A data informada deve estar dentro do intervalo do ano letivo da ata.");
        }
        if (!aviso.isEmpty()) {
            // The refused date is removed before the message, so it cannot stay in the form and be
            // saved.
            mascara->clear();
            ControlUtils::ExibirMensagemFocar(aviso, mascara, 2);
        }
        return;
    }
    if (campo == m_ui->EdtCodigoMatriculaInep) {
        const QString texto = m_ui->EdtCodigoMatriculaInep->text().trimmed();
        // The code is optional, so leaving it empty is accepted without a lookup.
        if (texto.isEmpty())
            return;
        const qint64 codigo = texto.toLongLong();
        const qint64 aluno = m_aluno ? m_aluno->CodigoAluno() : Entidade().CodigoAluno();
        // A throwaway row that carries the identity of the one being edited, so the lookup can
        // tell it from the others without the working copy being changed.
        TAlunoAta linha;
        linha.SetCodigo(Entidade().Codigo());
        linha.SetCodigoAluno(aluno);
        bool usado = m_logica.CodigoMatriculaInepUtilizadoPorOutro(linha, codigo);
        // The minutes in memory are searched too, since their rows may hold changes not saved yet.
        // The edited row and other rows of the same student do not count: if student 10 is given
        // code 555, a row of student 20 with 555 blocks it, while another row of student 10 does
        // not.
        for (const TAlunoAta* outra : *m_ata.Alunos())
            usado = usado || (outra != &Original() && outra->CodigoAluno() != aluno
                              && outra->CodigoMatriculaInep() == codigo);
        if (usado)
            ControlUtils::ExibirMensagemFocar(QStringLiteral("O Código matrícula INEP informado já está sendo utilizado "
                                                             "por outro aluno."),
                                              m_ui->EdtCodigoMatriculaInep, 3);
    }
}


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
#include <QHeaderView>
#include <QKeyEvent>
#include <QStyledItemDelegate>

using namespace RegrasAlunoAta;

namespace {
const QString kSemAluno = QStringLiteral("(SELECIONE UM %1 CLICANDO NO BOTÃO AO LADO)");
const QString kSim = QStringLiteral("SIM");
const QString kFalta = QStringLiteral("Falta");

}  // namespace

// The grade and absence editors: the grade filter of the record grids, the
// hour filter for absences, each change checked at once by the form, and
// Enter handed to the form to move on.
class TDelegadoRendimento : public QStyledItemDelegate {
public:
    TDelegadoRendimento(TUICadastroAlunosAta& form, QObject* pai) : QStyledItemDelegate(pai), m_form(form) {}

    QWidget* createEditor(QWidget* pai, const QStyleOptionViewItem&, const QModelIndex& indice) const override
    {
        const int linha = indice.row(), coluna = indice.column();
        if ((coluna != ColNota && coluna != ColFaltas) || !m_form.CelulaEditavel(linha, coluna))
            return nullptr;
        auto* edit = new QLineEdit(pai);
        edit->setObjectName(QStringLiteral("EdtCelula"));
        ControlUtils::FiltrarTeclas(edit, [coluna](QChar& tecla, const QString& texto) {
            tecla = TeclaCelula(coluna, texto, tecla);
        });
        connect(edit, &QLineEdit::textEdited, edit, [this, edit, linha, coluna] {
            m_form.Proteger(QStringLiteral("verificar a nota"), [=, this] { m_form.TextoEditado(linha, coluna, edit); });
        });
        edit->installEventFilter(const_cast<TDelegadoRendimento*>(this));
        edit->setProperty("linha", linha);
        edit->setProperty("coluna", coluna);
        return edit;
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        auto* edit = qobject_cast<QLineEdit*>(objeto);
        if (edit && evento->type() == QEvent::KeyPress) {
            const int tecla = static_cast<QKeyEvent*>(evento)->key();
            if (tecla == Qt::Key_Return || tecla == Qt::Key_Enter) {
                emit commitData(edit);
                emit closeEditor(edit, QAbstractItemDelegate::NoHint);
                const int linha = edit->property("linha").toInt(), coluna = edit->property("coluna").toInt();
                m_form.Proteger(QStringLiteral("mover para a próxima célula"),
                                [=, this] { m_form.AoEnter(linha, coluna); });
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(objeto, evento);
    }

private:
    TUICadastroAlunosAta& m_form;
};

TUICadastroAlunosAta::TUICadastroAlunosAta(TLGAtas& logica, TAta& ata, EnAcao::Valores acao, QWidget* pai)
    : TUICadastroEntidade(acao, QStringLiteral("salvar o aluno da ata"), pai),
      m_ui(std::make_unique<Ui::TUICadastroAlunosAta>()), m_logica(logica), m_ata(ata)
{
    m_ui->setupUi(this);
    for (QComboBox* combo : {m_ui->CboDescricaoResultado, m_ui->CboSerieAvanco}) {
        combo->lineEdit()->setMaxLength(20);
        FiltroCampos::Maiusculas(combo);
    }
    FiltroCampos::Numero(m_ui->EdtCodigoMatriculaInep);
    FiltroCampos::Hora(m_ui->EdtTotalFaltas, 6);
    for (QWidget* campo : {static_cast<QWidget*>(m_ui->EdtCodigoMatriculaInep),
                           static_cast<QWidget*>(m_ui->MskDataMovimentacao),
                           static_cast<QWidget*>(m_ui->EdtTotalFaltas)})
        campo->installEventFilter(this);

    QTableWidget* grade = m_ui->SgrdRendimento;
    grade->setColumnCount(QuantidadeColunas);
    grade->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Disciplinas"), QStringLiteral("Nota"),
                                      QStringLiteral("Faltas"), QStringLiteral("Noa")});
    grade->verticalHeader()->hide();
    grade->verticalHeader()->setDefaultSectionSize(18);
    grade->setColumnHidden(ColCodigo, true);
    const int larguras[] = {0, 265, 74, 74, 68};
    for (int c = ColDisciplina; c < QuantidadeColunas; ++c)
        grade->setColumnWidth(c, larguras[c]);
    grade->setEditTriggers(QAbstractItemView::AllEditTriggers);
    grade->setItemDelegate(new TDelegadoRendimento(*this, grade));
    grade->installEventFilter(this);
    connect(grade, &QTableWidget::currentCellChanged, this,
            [this](int linha, int coluna) { Proteger(QStringLiteral("escolher a célula"), [=, this] { CelulaAtual(linha, coluna); }); });

    m_chkNoa = new QCheckBox(kSim, grade->viewport());
    m_chkNoa->setObjectName(QStringLiteral("ChkNoa"));
    m_chkNoa->hide();
    m_chkNoa->installEventFilter(this);

    Conectar(m_ui->BtnLocalizarAluno, &QToolButton::clicked, QStringLiteral("localizar o aluno"),
             &TUICadastroAlunosAta::BtnLocalizarAlunoClick);
    Conectar(m_ui->CboResultadoFinal, &QComboBox::activated, QStringLiteral("escolher o tipo de resultado"),
             &TUICadastroAlunosAta::CboResultadoFinalSelect);
}

TUICadastroAlunosAta::~TUICadastroAlunosAta() = default;

bool TUICadastroAlunosAta::AtaNoa() const
{
    return m_ata.Tipo() == EnTipoAta::AtaNoa;
}

QString TUICadastroAlunosAta::Texto(int linha, int coluna) const
{
    const QTableWidgetItem* item = m_ui->SgrdRendimento->item(linha, coluna);
    return item ? item->text() : QString();
}

void TUICadastroAlunosAta::SetTexto(int linha, int coluna, const QString& texto)
{
    QTableWidget* grade = m_ui->SgrdRendimento;
    if (!grade->item(linha, coluna))
        grade->setItem(linha, coluna, new QTableWidgetItem);
    grade->item(linha, coluna)->setText(texto);
}

// ----- showing -----

void TUICadastroAlunosAta::Inicializar()
{
    // The copy keeps what earlier edits of the row marked and are not saved yet.
    Entidade().SetAcoes(Original().Acoes());
    Entidade().SetCodigoMatriculaInep(Original().CodigoMatriculaInep());
    for (int i = 0; i < Entidade().Notas()->Count() && i < Original().Notas()->Count(); ++i)
        Entidade().Notas()->GetItem(i)->SetAcoes(Original().Notas()->GetItem(i)->Acoes());

    m_ataPrincipal = m_logica.RecuperarAta(m_ata.Codigo(), EnTipoAta::AtaPrincipal);
    if (Entidade().CodigoAluno() > 0)
        m_aluno = m_logica.RecuperarAluno(Entidade().CodigoAluno());
    using namespace EnResultado;
    if (AtaNoa()) {
        m_ui->CboResultadoFinal->addItems(ListaConjunto(ConjuntoValores{Aprovado, Reprovado, Promovido, Retido}));
    } else {
        m_ui->CboResultadoFinal->addItems(ListaConjunto(ConjuntoValores{Aprovado, Reprovado, Promovido, Retido,
                                                                        Transferido, Evadido, Desistente, Avancado,
                                                                        Falecido, Classificado, Reclassificado}));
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

void TUICadastroAlunosAta::MontarGrade()
{
    QTableWidget* grade = m_ui->SgrdRendimento;
    const TListaDisciplinaAta* disciplinas = m_ata.Disciplinas();
    grade->setRowCount(std::max(1, disciplinas->Count()));
    for (int linha = 0; linha < grade->rowCount(); ++linha)
        for (int coluna = 0; coluna < QuantidadeColunas; ++coluna)
            grade->setItem(linha, coluna, new QTableWidgetItem);
    for (int i = 0; i < disciplinas->Count(); ++i) {
        SetTexto(i, ColCodigo, QString::number(disciplinas->GetItem(i)->Codigo()));
        SetTexto(i, ColDisciplina, disciplinas->GetItem(i)->Nome());
    }
    grade->clearSelection();
    grade->setCurrentCell(-1, -1);
}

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
    const bool moduloI = m_ata.Modulo() == TiposEnumerados::ModuloI;
    m_ui->EdtTotalFaltas->setEnabled(moduloI);
    m_ui->EdtTotalFaltas->setReadOnly(!moduloI);
}

void TUICadastroAlunosAta::ProcurarAlunoAtaPrincipal()
{
    const qint64 codigo = m_aluno ? m_aluno->CodigoAluno() : Entidade().CodigoAluno();
    m_alunoAtaPrincipal = m_ataPrincipal ? m_ataPrincipal->Alunos()->ObterPorCodigoAluno(codigo) : nullptr;
}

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
    m_ui->CboResultadoFinal->setCurrentIndex(m_ui->CboResultadoFinal->findText(EnResultado::ToStr(linha.ResultadoFinal())));
    m_resultado = linha.ResultadoFinal();
    m_ui->CboDescricaoResultado->setCurrentIndex(m_ui->CboDescricaoResultado->findText(linha.DescricaoResultado()));
    m_ui->CboDescricaoResultado->setEditText(linha.DescricaoResultado());
    m_ui->MskDataMovimentacao->setText(FiltroCampos::TextoData(linha.DataSaida()));
    m_ui->EdtCodigoMatriculaInep->setText(linha.CodigoMatriculaInep() > 0 ? QString::number(linha.CodigoMatriculaInep())
                                                                          : QString());
    m_ui->CboSerieAvanco->setCurrentIndex(m_ui->CboSerieAvanco->findText(linha.SerieAvanco()));
    m_ui->CboSerieAvanco->setEditText(linha.SerieAvanco());
    m_ui->EdtTotalFaltas->setText(linha.TotalFalta());
    if (linha.Notas()->Count() == 0)
        return;
    const int decimais = m_ata.CasasDecimaisNota();
    for (int l = 0; l < m_ui->SgrdRendimento->rowCount(); ++l) {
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

// ----- editability and painting -----

bool TUICadastroAlunosAta::DisciplinaNoaDoPrincipal(int linha) const
{
    if (!m_alunoAtaPrincipal || m_alunoAtaPrincipal->Notas()->Count() == 0)
        return true;
    const int codigo = Texto(linha, ColCodigo).toInt();
    for (const TNotaAta* nota : *m_alunoAtaPrincipal->Notas())
        if (nota->CodigoDisciplinaAta() == codigo && nota->NotaNoa())
            return true;
    return false;
}

bool TUICadastroAlunosAta::CelulaEditavel(int linha, int coluna) const
{
    if (Visualizacao() || linha < 0 || linha >= m_ui->SgrdRendimento->rowCount())
        return false;
    switch (coluna) {
    case ColNota:
        if (m_resultado == EnResultado::Evadido)
            return false;
        return !AtaNoa() || DisciplinaNoaDoPrincipal(linha);
    case ColFaltas:
        if (m_ata.Modulo() == TiposEnumerados::ModuloI)
            return false;
        return !AtaNoa() || DisciplinaNoaDoPrincipal(linha);
    case ColNoa:
        return !AtaNoa() && m_resultado == EnResultado::Noa;
    default:
        return false;
    }
}

void TUICadastroAlunosAta::Pintar()
{
    QTableWidget* grade = m_ui->SgrdRendimento;
    const QPalette paleta = grade->palette();
    for (int l = 0; l < grade->rowCount(); ++l) {
        for (int c = ColNota; c < QuantidadeColunas; ++c) {
            QTableWidgetItem* item = grade->item(l, c);
            const bool editavel = CelulaEditavel(l, c);
            // A cell that cannot be typed into cannot become current either.
            item->setFlags(editavel ? Qt::ItemIsEnabled | Qt::ItemIsSelectable | (c == ColNoa ? Qt::NoItemFlags
                                                                                                : Qt::ItemIsEditable)
                                    : Qt::NoItemFlags);
            item->setBackground(paleta.color(editavel ? QPalette::Base : QPalette::Midlight));
            item->setForeground(Qt::black);
            const bool direita = c == ColNota || (c == ColFaltas && m_ata.Modulo() != TiposEnumerados::ModuloI);
            item->setTextAlignment((c == ColNoa || !direita ? Qt::AlignHCenter : Qt::AlignRight) | Qt::AlignVCenter);
        }
        for (int c : {ColCodigo, ColDisciplina})
            grade->item(l, c)->setFlags(Qt::ItemIsEnabled);
    }
}

// ----- the student -----

void TUICadastroAlunosAta::BtnLocalizarAlunoClick()
{
    if (!m_ui->BtnLocalizarAluno->isEnabled())
        return;
    m_aluno = m_logica.LocalizarAluno(Acao() == EnAcao::Inclusao, m_ata, Entidade().CodigoAluno(), this);
    if (m_aluno) {
        m_ui->EdtAluno->setText(m_aluno->NomeExibicao());
        ProcurarAlunoAtaPrincipal();
    } else {
        m_alunoAtaPrincipal = nullptr;
        m_ui->EdtAluno->setText(kSemAluno.arg(QStringLiteral("ALUNO")));
    }
    Pintar();
    m_ui->EdtAluno->setFocus();
}

// ----- the type of result -----

void TUICadastroAlunosAta::CboResultadoFinalSelect()
{
    m_resultado = EnResultado::StrToResultado(m_ui->CboResultadoFinal->currentText().trimmed());
    AplicarRegraResultado();
    Pintar();
}

void TUICadastroAlunosAta::VoltarResultado()
{
    const EnResultado::Valores r = ResultadoArmazenado();
    m_ui->CboResultadoFinal->setCurrentIndex(m_ui->CboResultadoFinal->findText(EnResultado::ToStr(r)));
    m_resultado = r;
}

void TUICadastroAlunosAta::AplicarRegraResultado()
{
    const EnResultado::Valores s = m_resultado, r = ResultadoArmazenado();
    const bool alteracao = Acao() == EnAcao::Alteracao;
    if (ResultadoRendimento(s)) {
        if (ResultadoMovimentacao(r)) {
            if (!TMensagem::Confirmacao(QStringLiteral("Ao realizar esta alteração no tipo do resultado do aluno, os "
                                                       "dados de movimentação serão apagados. Tem certeza que deseja "
                                                       "continuar?"))) {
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
    if (!ResultadoMovimentacao(s))
        return;
    const bool serie = ResultadoComSerieAvanco(s);
    m_ui->CboSerieAvanco->setEnabled(serie);
    if (!serie)
        m_ui->CboSerieAvanco->setCurrentIndex(-1);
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
    m_ui->GbRendimento->setEnabled(evadido && m_ata.Modulo() != TiposEnumerados::ModuloI);
    if (evadido && m_ata.Modulo() != TiposEnumerados::ModuloI) {
        Pintar();
        m_ui->SgrdRendimento->setCurrentCell(0, ColFaltas);
    }
}

void TUICadastroAlunosAta::LimparMovimentacao()
{
    m_ui->MskDataMovimentacao->clear();
    m_ui->CboSerieAvanco->setCurrentIndex(-1);
    m_ui->CboSerieAvanco->setEditText(QString());
}

void TUICadastroAlunosAta::LimparColuna(int coluna)
{
    for (int l = 0; l < m_ui->SgrdRendimento->rowCount(); ++l)
        SetTexto(l, coluna, QString());
}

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
        if (!nota)
            continue;
        if (evadido) {
            nota->SetNota(QString());
            nota->SetAcoes(EnAcoes{EnAcao::Alteracao});
        } else {
            nota->SetAcoes(EnAcoes{EnAcao::Exclusao});
        }
    }
}

void TUICadastroAlunosAta::RecalcularTotalFaltas()
{
    if (m_ata.Modulo() == TiposEnumerados::ModuloI)
        return;
    QString total;
    for (int l = 0; l < m_ui->SgrdRendimento->rowCount(); ++l) {
        const QString falta = Texto(l, ColFaltas).trimmed();
        if (!falta.isEmpty())
            total = total.isEmpty() ? ControlUtils::SomarHoras(falta, QStringLiteral("0"))
                                    : ControlUtils::SomarHoras(total, falta);
    }
    m_ui->EdtTotalFaltas->setText(total);
}

// ----- the grid -----

void TUICadastroAlunosAta::TextoEditado(int linha, int coluna, QLineEdit* editor)
{
    const QString texto = editor->text();
    SetTexto(linha, coluna, texto);
    if (coluna == ColNota) {
        const QString aviso = m_ata.Peso() > 0 ? AvisoNota(texto, m_ata.Peso()) : QString();
        if (aviso.isEmpty())
            return;
        editor->clear();
        SetTexto(linha, coluna, QString());
        TMensagem::Aviso(aviso);
        return;
    }
    if (coluna != ColFaltas)
        return;
    const auto esvaziar = [&](const QString& aviso) {
        editor->clear();
        SetTexto(linha, coluna, QString());
        RecalcularTotalFaltas();
        TMensagem::Aviso(aviso);
    };
    if (!ControlUtils::ValidarMinutos(texto))
        return esvaziar(FiltroCampos::MensagemInvalida(kFalta));
    RecalcularTotalFaltas();
    const QString total = m_ui->EdtTotalFaltas->text().trimmed();
    if (!total.isEmpty() && !FaltasMenorQueCargaHoraria(total, m_ata.TotalCargaHoraria()))
        esvaziar(QStringLiteral("O total de faltas: %1 não pode ser igual ou maior que o total da carga Horária da "
                                "Ata: %2.")
                     .arg(total, m_ata.TotalCargaHoraria()));
}

bool TUICadastroAlunosAta::FaltasValidasAntesDeMover(int linha)
{
    if (ControlUtils::ValidarHoraMinuto(Texto(linha, ColFaltas).trimmed()))
        return true;
    SetTexto(linha, ColFaltas, QString());
    RecalcularTotalFaltas();
    TMensagem::Aviso(FiltroCampos::MensagemInvalida(kFalta));
    return false;
}

void TUICadastroAlunosAta::AoEnter(int linha, int coluna)
{
    QTableWidget* grade = m_ui->SgrdRendimento;
    const TCelula proxima = ProximaCelula(linha, coluna, grade->rowCount(),
                                          [this](int l, int c) { return CelulaEditavel(l, c); });
    if (proxima.Coluna != ColFaltas && !FaltasValidasAntesDeMover(linha))
        return;
    if (proxima == TCelula{linha, coluna}) {
        (m_ui->EdtTotalFaltas->isEnabled() ? static_cast<QWidget*>(m_ui->EdtTotalFaltas) : m_ui->BtnSalvar)->setFocus();
        return;
    }
    grade->setCurrentCell(proxima.Linha, proxima.Coluna);
    grade->setFocus();
}

void TUICadastroAlunosAta::CelulaAtual(int linha, int coluna)
{
    if (coluna != ColNoa || !CelulaEditavel(linha, coluna)) {
        m_chkNoa->hide();
        return;
    }
    // The NOA mark is ticked in a box laid over the cell.
    const QRect celula = m_ui->SgrdRendimento->visualRect(m_ui->SgrdRendimento->model()->index(linha, coluna));
    m_chkNoa->setGeometry(celula.adjusted(1, 1, 0, 0));
    m_chkNoa->setChecked(Texto(linha, ColNoa) == kSim);
    m_linhaNoa = linha;
    m_chkNoa->show();
    m_chkNoa->setFocus();
}

void TUICadastroAlunosAta::SairChkNoa()
{
    if (m_linhaNoa >= 0)
        SetTexto(m_linhaNoa, ColNoa, m_chkNoa->isChecked() ? kSim : QString());
    m_chkNoa->hide();
}

bool TUICadastroAlunosAta::eventFilter(QObject* objeto, QEvent* evento)
{
    QTableWidget* grade = m_ui->SgrdRendimento;
    if (evento->type() == QEvent::KeyPress) {
        const int tecla = static_cast<QKeyEvent*>(evento)->key();
        const bool enter = tecla == Qt::Key_Return || tecla == Qt::Key_Enter;
        if (objeto == m_chkNoa && enter) {
            const int linha = m_linhaNoa;
            SairChkNoa();
            grade->setFocus();
            Proteger(QStringLiteral("mover para a próxima célula"), [this, linha] { AoEnter(linha, ColNoa); });
            return true;
        }
        if (objeto == grade) {
            if (enter && grade->currentRow() >= 0) {
                Proteger(QStringLiteral("mover para a próxima célula"),
                         [this, grade] { AoEnter(grade->currentRow(), grade->currentColumn()); });
                return true;
            }
            if (grade->currentColumn() == ColNoa)
                return true;  // the mark is set in its box only
        }
    } else if (evento->type() == QEvent::FocusOut) {
        if (objeto == m_chkNoa)
            SairChkNoa();
        else if (objeto == grade && FiltroCampos::SaidaVerificada(this) && !grade->isAncestorOf(QApplication::focusWidget()))
            Proteger(QStringLiteral("verificar as faltas"), [this] { SgrdRendimentoExit(); });
        else if (FiltroCampos::SaidaVerificada(this))
            Proteger(QStringLiteral("verificar o campo"), [this, objeto] { VerificarSaida(objeto); });
    }
    return TUICadastroEntidade::eventFilter(objeto, evento);
}

void TUICadastroAlunosAta::SgrdRendimentoExit()
{
    // The first row whose absences are no duration is mended before leaving.
    QTableWidget* grade = m_ui->SgrdRendimento;
    for (int l = 0; l < grade->rowCount(); ++l) {
        if (ControlUtils::ValidarHoraMinuto(Texto(l, ColFaltas).trimmed()))
            continue;
        FaltasValidasAntesDeMover(l);
        grade->setCurrentCell(l, ColFaltas);
        grade->setFocus();
        return;
    }
}

void TUICadastroAlunosAta::VerificarSaida(QObject* campo)
{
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
            if ((calendario->Inicio().Definida() && data < calendario->Inicio())
                || (calendario->Termino().Definida() && data > calendario->Termino()))
                aviso = QStringLiteral("A data informada deve estar dentro do intervalo do ano letivo da ata.");
        }
        if (!aviso.isEmpty()) {
            mascara->clear();
            ControlUtils::ExibirMensagemFocar(aviso, mascara, 2);
        }
        return;
    }
    if (campo == m_ui->EdtCodigoMatriculaInep) {
        const QString texto = m_ui->EdtCodigoMatriculaInep->text().trimmed();
        if (texto.isEmpty())
            return;
        const qint64 codigo = texto.toLongLong();
        const qint64 aluno = m_aluno ? m_aluno->CodigoAluno() : Entidade().CodigoAluno();
        TAlunoAta linha;
        linha.SetCodigo(Entidade().Codigo());
        linha.SetCodigoAluno(aluno);
        bool usado = m_logica.CodigoMatriculaInepUtilizadoPorOutro(linha, codigo);
        for (const TAlunoAta* outra : *m_ata.Alunos())
            usado = usado || (outra != &Original() && outra->CodigoAluno() != aluno
                              && outra->CodigoMatriculaInep() == codigo);
        if (usado)
            ControlUtils::ExibirMensagemFocar(QStringLiteral("O Código matrícula INEP informado já está sendo utilizado "
                                                             "por outro aluno."),
                                              m_ui->EdtCodigoMatriculaInep, 3);
    }
}

// ----- saving -----

QList<TUICadastro::TPasso> TUICadastroAlunosAta::PassosValidacao()
{
    QTableWidget* grade = m_ui->SgrdRendimento;
    const auto marcadas = [this, grade] {
        QList<int> linhas;
        for (int l = 0; l < grade->rowCount(); ++l)
            if (Texto(l, ColNoa) == kSim)
                linhas << l;
        return linhas;
    };
    const QString faltas = m_ui->EdtTotalFaltas->text().trimmed();
    const bool noa = m_resultado == EnResultado::Noa;
    return {
        {[this] { return !m_aluno; }, MensagemCampoObrigatorio(QStringLiteral("Nome")), m_ui->EdtAluno},
        {[this] { return m_ui->CboResultadoFinal->currentText().trimmed().isEmpty(); },
         MensagemCampoObrigatorio(QStringLiteral("Tipo resultado")), m_ui->CboResultadoFinal},
        {[this] { return m_ui->CboDescricaoResultado->currentText().trimmed().isEmpty(); },
         MensagemCampoObrigatorio(QStringLiteral("Resultado final")), m_ui->CboDescricaoResultado},
        {[this] {
             return ResultadoMovimentacao(m_resultado) && MorUtils::DataVazia(m_ui->MskDataMovimentacao->displayText());
         },
         MensagemCampoObrigatorio(QStringLiteral("Data da movimentação")), m_ui->MskDataMovimentacao},
        {[this] {
             return ResultadoComSerieAvanco(m_resultado) && m_ui->CboSerieAvanco->currentText().trimmed().isEmpty();
         },
         MensagemCampoObrigatorio(QStringLiteral("Série avançada")), m_ui->CboSerieAvanco},
        {[=] { return noa && marcadas().isEmpty(); },
         QStringLiteral("É necessário informar alguma disciplina como NOA, para que o resultado final do aluno possa "
                        "ser salvo na ata."),
         nullptr},
        {[=, this] {
             if (!noa)
                 return false;
             for (int l : marcadas())
                 if (Texto(l, ColNota).trimmed().isEmpty()) {
                     grade->setCurrentCell(l, ColNota);
                     return true;
                 }
             return false;
         },
         QStringLiteral("É necessário que todas as notas das disciplinas NOA possuam valor informado."), grade},
        {[this, grade] {
             if (!AtaNoa() || !m_alunoAtaPrincipal)
                 return false;
             for (int l = 0; l < grade->rowCount(); ++l)
                 if (!Texto(l, ColCodigo).isEmpty() && DisciplinaNoaDoPrincipal(l)
                     && m_alunoAtaPrincipal->Notas()->Count() > 0 && Texto(l, ColNota).trimmed().isEmpty())
                     return true;
             return false;
         },
         QStringLiteral("É necessário informar todas as notas das disciplinas em que o aluno ficou NOA na ata "
                        "principal."),
         grade},
        {[faltas] { return faltas.size() > 8; },
         QStringLiteral("O campo Total de faltas não pode ultrapassar o limite de 8 digítos."),
         m_ui->EdtTotalFaltas->isEnabled() ? m_ui->EdtTotalFaltas : nullptr},
        {[this, faltas] { return !faltas.isEmpty() && !FaltasMenorQueCargaHoraria(faltas, m_ata.TotalCargaHoraria()); },
         QStringLiteral("O total de faltas: %1 não pode ser igual ou maior que o total da carga horária da ata: %2.")
             .arg(faltas, m_ata.TotalCargaHoraria()),
         nullptr, 2},
    };
}

void TUICadastroAlunosAta::ControlesParaEntidade()
{
    TAlunoAta& linha = Entidade();
    linha.SetCodigoAluno(m_aluno->CodigoAluno());
    linha.SetCodigoAlunoAtaPrincipal(AtaNoa() && m_alunoAtaPrincipal ? m_alunoAtaPrincipal->Codigo() : 0);
    if (Acao() == EnAcao::Inclusao)
        linha.SetOrdem(m_ata.Alunos()->MaiorOrdem() + 1);
    linha.SetNomeAluno(m_ui->EdtAluno->text().trimmed());
    linha.SetTotalFalta(m_ui->EdtTotalFaltas->text().trimmed());
    linha.SetDescricaoResultado(m_ui->CboDescricaoResultado->currentText().trimmed());
    linha.SetResultadoFinal(EnResultado::StrToResultado(m_ui->CboResultadoFinal->currentText().trimmed()));
    linha.SetCodigoMatriculaInep(m_ui->EdtCodigoMatriculaInep->text().trimmed().toLongLong());
    linha.SetDataSaida(FiltroCampos::Data(m_ui->MskDataMovimentacao));
    linha.SetSerieAvanco(m_ui->CboSerieAvanco->currentText().trimmed());
    if (linha.ResultadoFinal() != EnResultado::Transferido) {
        linha.SetEscolaOrigem(QString());
        linha.SetEscolaDestino(QString());
    }
    linha.SetAcoes(EnAcoes{Acao() == EnAcao::Inclusao ? EnAcao::Inclusao : EnAcao::Alteracao});

    if (!m_ui->GbRendimento->isEnabled())
        return;
    for (int l = 0; l < m_ui->SgrdRendimento->rowCount(); ++l) {
        if (AtaNoa() && !DisciplinaNoaDoPrincipal(l))
            continue;
        const int codigo = Texto(l, ColCodigo).toInt();
        const QString falta = Texto(l, ColFaltas).trimmed();
        const QString nota = NotaArmazenada(Texto(l, ColNota));
        const bool notaNoa = ControlUtils::SimNaoParaBool(Texto(l, ColNoa));
        if (TNotaAta* celula = linha.Notas()->ObterPorDisciplina(codigo)) {
            if (nota.isEmpty() && falta.isEmpty()) {
                celula->SetAcoes(EnAcoes{EnAcao::Exclusao});
                continue;
            }
            celula->SetNota(nota);
            celula->SetFalta(falta);
            celula->SetNotaNoa(notaNoa);
            celula->SetAcoes(EnAcoes{EnAcao::Alteracao});
        } else if (codigo > 0) {
            auto nova = std::make_unique<TNotaAta>();
            nova->SetCodigoAlunoAta(linha.Codigo());
            nova->SetCodigoDisciplinaAta(codigo);
            nova->SetNota(nota);
            nova->SetFalta(falta);
            nova->SetNotaNoa(notaNoa);
            nova->SetAcoes(EnAcoes{EnAcao::Inclusao});
            linha.Notas()->Adicionar(std::move(nova));
        }
    }
}

bool TUICadastroAlunosAta::Persistir()
{
    // The NOA row of a main row that was NOA follows the marks kept: gone
    // with the result, or without the grades of the disciplines unmarked.
    if (AtaNoa() || ResultadoArmazenado() != EnResultado::Noa)
        return true;
    const auto noa = m_logica.RecuperarAta(m_ata.Codigo(), EnTipoAta::AtaNoa);
    const TAlunoAta* linhaNoa = noa ? noa->Alunos()->ObterPorCodigoAluno(Entidade().CodigoAluno()) : nullptr;
    if (!linhaNoa)
        return true;
    if (m_resultado != EnResultado::Noa) {
        m_logica.ExcluirAlunoAta(linhaNoa->Codigo());  // says why itself when refused
        return true;
    }
    for (const TNotaAta* nota : *linhaNoa->Notas()) {
        bool marcada = false;
        for (int l = 0; l < m_ui->SgrdRendimento->rowCount(); ++l)
            if (Texto(l, ColCodigo).toInt() == nota->CodigoDisciplinaAta())
                marcada = Texto(l, ColNoa) == kSim;
        if (!marcada)
            m_logica.ExcluirNotaAta(*nota);
    }
    return true;
}

void TUICadastroAlunosAta::Devolver(TAlunoAta& original)
{
    original.Atribuir(&Entidade());
    original.SetAcoes(Entidade().Acoes());
    original.SetCodigoMatriculaInep(Entidade().CodigoMatriculaInep());
    for (int i = 0; i < original.Notas()->Count() && i < Entidade().Notas()->Count(); ++i)
        original.Notas()->GetItem(i)->SetAcoes(Entidade().Notas()->GetItem(i)->Acoes());
}

#include "UntUICadastroGeraResultadoFinalTurmas.h"

#include "ClsAluno.h"
#include "ClsAlunoTurmaAEE.h"
#include "ClsAlunoTurmaComp.h"
#include "ClsMensagem.h"
#include "NxqMorUtils.h"
#include "UntControlesResultadoFinal.h"
#include "UntGeradoresResultadoFinal.h"
#include "UntVelkorLog.h"
#include "ui_UntUICadastroGeraResultadoFinalTurmas.h"

#include <QDate>
#include <QMenu>

using ControlesResultado::kDataVazia;

namespace {
// The rows of a list of complementary or AEE links, in its order.
template <class TLista>
QList<TUICadastroGeraResultadoFinalTurmas::TLinha> LinhasVinculos(const TLista& lista)
{
    QList<TUICadastroGeraResultadoFinalTurmas::TLinha> linhas;
    for (int i = 0; i < lista.Quantidade(); ++i) {
        const auto& v = *lista.Item(i);
        linhas.append({v.DataMatricula(), v.NomeEscola(), v.NomeTurma(), v.Movimento(), v.Turno()});
    }
    return linhas;
}

// The student's links of the checked rows.
template <class TLista>
auto VinculosMarcados(const TLista& lista, const QList<int>& marcadas)
{
    QList<decltype(lista.Item(0))> vinculos;
    for (int i : marcadas)
        vinculos.append(lista.Item(i));
    return vinculos;
}

// The results these windows generate, in the order offered.
const EnResultado::Valores kResultadosSaida[] = {EnResultado::Evadido, EnResultado::Desistente,
                                                 EnResultado::Transferido, EnResultado::Falecido};
} // namespace

TUICadastroGeraResultadoFinalTurmas::TUICadastroGeraResultadoFinalTurmas(TAluno& aluno, const TTextos& textos,
                                                                         QWidget* pai)
    : TUICadastro(EnAcao::Inclusao, textos.Operacao, pai),
      m_aluno(aluno),
      m_ui(std::make_unique<Ui::TUICadastroGeraResultadoFinalTurmas>()),
      m_textos(textos)
{
    m_ui->setupUi(this);
    m_menu = ControlesResultado::CriarMenuSelecao(this, m_ui->LstTurmas, [this](int modo) { Marcar(modo); });
    connect(m_ui->LstTurmas, &QTreeWidget::itemChanged, this, [this] { DesmarcarFechadas(); });
    Conectar(m_ui->CboResultadoFinal, &QComboBox::currentIndexChanged, QStringLiteral("escolher o resultado final"),
             &TUICadastroGeraResultadoFinalTurmas::CboResultadoFinalChange);
    Conectar(m_ui->MskData, &QLineEdit::editingFinished, QStringLiteral("validar a data"), [this] { ValidarData(); });
}

TUICadastroGeraResultadoFinalTurmas::~TUICadastroGeraResultadoFinalTurmas()
{
    // The date losing the focus as the window goes must not run its check on a half-destroyed window.
    m_ui->MskData->disconnect(this);
}

void TUICadastroGeraResultadoFinalTurmas::Inicializar()
{
    const QSignalBlocker bloqueio(m_ui->CboResultadoFinal);
    for (EnResultado::Valores resultado : kResultadosSaida)
        m_ui->CboResultadoFinal->addItem(EnResultado::ToStr(resultado));
    m_ui->CboResultadoFinal->setCurrentIndex(-1);
}

void TUICadastroGeraResultadoFinalTurmas::EntidadeParaControles()
{
    m_ui->LblCabecalho->setText(m_textos.Cabecalho);
    m_ui->GrpTurmas->setTitle(m_textos.Lista);
    m_ui->EdtAluno->setText(m_aluno.NomeExibicao());
    m_ui->EdtDataNasc->setText(m_aluno.DataNascimento().Definida() ? m_aluno.DataNascimento().Formatar() : kDataVazia);
    m_ui->MskData->setText(kDataVazia);
    QTreeWidget* lista = m_ui->LstTurmas;
    lista->setHeaderLabels({QString(), QStringLiteral("Data matrícula na turma"), QStringLiteral("Escola"),
                            QStringLiteral("Turma"), m_textos.ColunaMovimento, QStringLiteral("Turno")});
    m_linhas = Linhas();
    const QSignalBlocker bloqueio(lista);
    for (const TLinha& linha : m_linhas) {
        auto* item = new QTreeWidgetItem(
            lista,
            {QString(), linha.DataMatricula.Definida() ? linha.DataMatricula.Formatar() : QString(), linha.Escola,
             linha.Turma, EnMovimentacaoAluno::ToStr(linha.Movimento), EnTurno::ToStr(linha.Turno)});
        item->setCheckState(0, Qt::Unchecked);
        // Classes the student has left are grey.
        if (linha.Movimento != EnMovimentacaoAluno::MovimentoMatriculado)
            for (int coluna = 0; coluna < lista->columnCount(); ++coluna)
                item->setForeground(coluna, Qt::gray);
    }
    for (int coluna = 0; coluna < lista->columnCount(); ++coluna)
        lista->resizeColumnToContents(coluna);
    m_ui->CboResultadoFinal->setFocus();
}

void TUICadastroGeraResultadoFinalTurmas::CboResultadoFinalChange()
{
    m_resultado = EnResultado::StrToResultado(m_ui->CboResultadoFinal->currentText().trimmed());
    const bool falecido = m_resultado == EnResultado::Falecido;
    if (falecido)
        Marcar(0);
    m_ui->LstTurmas->setEnabled(!falecido);
}

bool TUICadastroGeraResultadoFinalTurmas::ValidarData()
{
    return ControlesResultado::ValidarDataSaida(m_ui->MskData);
}

void TUICadastroGeraResultadoFinalTurmas::Marcar(int modo)
{
    const QSignalBlocker bloqueio(m_ui->LstTurmas);
    for (int i = 0; i < m_linhas.size(); ++i) {
        QTreeWidgetItem* item = m_ui->LstTurmas->topLevelItem(i);
        const bool aberta = m_linhas[i].Movimento == EnMovimentacaoAluno::MovimentoMatriculado;
        const bool marcada = item->checkState(0) == Qt::Checked;
        const bool nova = aberta && (modo == 0 || (modo == 2 && !marcada));
        item->setCheckState(0, nova ? Qt::Checked : Qt::Unchecked);
    }
}

void TUICadastroGeraResultadoFinalTurmas::DesmarcarFechadas()
{
    const QSignalBlocker bloqueio(m_ui->LstTurmas);
    for (int i = 0; i < m_linhas.size(); ++i)
        if (m_linhas[i].Movimento != EnMovimentacaoAluno::MovimentoMatriculado)
            m_ui->LstTurmas->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
}

QList<int> TUICadastroGeraResultadoFinalTurmas::Marcadas() const
{
    QList<int> marcadas;
    for (int i = 0; i < m_linhas.size(); ++i)
        if (m_ui->LstTurmas->topLevelItem(i)->checkState(0) == Qt::Checked)
            marcadas.append(i);
    return marcadas;
}

QList<TUICadastro::TPasso> TUICadastroGeraResultadoFinalTurmas::PassosValidacao()
{
    QDate data;
    MorUtils::TextoParaData(m_ui->MskData->text(), data);
    const QList<int> marcadas = Marcadas();
    // The first checked class the student joined on or after the date.
    int anterior = -1;
    for (int i : marcadas)
        if (anterior < 0 && m_linhas[i].DataMatricula.Definida() && !(data > m_linhas[i].DataMatricula.ParaQDate()))
            anterior = i;
    return {
        {[this] { return m_ui->CboResultadoFinal->currentText().trimmed().isEmpty(); },
         QStringLiteral("O preenchimento do campo 'Resultado' é obrigatório."), m_ui->CboResultadoFinal},
        {[this] { return ControlesResultado::DataEmBranco(m_ui->MskData); },
         QStringLiteral("O preenchimento do campo 'Data' é obrigatório."), m_ui->MskData},
        // The date's own check says why and focuses it.
        {[this] { return !ValidarData(); }, QString(), nullptr},
        {[=] { return marcadas.isEmpty(); }, m_textos.SemSelecao, m_ui->LstTurmas},
        {[=] { return anterior >= 0; },
         QStringLiteral("A data informada deve ser maior do que a data da matrícula do aluno na turma '%1'.")
             .arg(anterior >= 0 ? m_linhas[anterior].Turma : QString()),
         m_ui->MskData, 2},
    };
}

void TUICadastroGeraResultadoFinalTurmas::ControlesParaEntidade()
{
    m_data = QDate();
    MorUtils::TextoParaData(m_ui->MskData->text(), m_data);
    m_marcadas = Marcadas();
}

bool TUICadastroGeraResultadoFinalTurmas::Persistir()
{
    try {
        // A generator that fails shows why and undoes its own writes.
        if (m_resultado == EnResultado::Falecido)
            TGerarMovimentoFalecido(m_aluno, TData::DeQDate(m_data)).Executar();
        else
            GerarVinculos(m_resultado, TData::DeQDate(m_data), m_marcadas);
    } catch (const std::exception& erro) {
        TMensagem::ErroInesperado(erro, m_textos.Operacao);
        return true;
    }
    VelkorLog::Registra(m_textos.Log.arg(m_aluno.CodigoAluno()));
    return true;
}

// ----- the complementary-activity classes -----

TUICadastroGeraResultadoFinalComp::TUICadastroGeraResultadoFinalComp(TAluno& aluno, QWidget* pai)
    : TUICadastroGeraResultadoFinalTurmas(
          aluno,
          {QStringLiteral("Geração do resultado final em turma de atividade complementar"),
           QStringLiteral("Selecione a(s) turma(s) de atividade complementar que deseja gerar o resultado do aluno"),
           QStringLiteral("Movimento na turma complementar"),
           QStringLiteral("É necessário a seleção de alguma turma de atividade complementar."),
           QStringLiteral("GERAÇÃO DO RESULTADO FINAL EM TURMA COMPLEMENTAR NO ALUNO N° %1"),
           QStringLiteral("gerar o resultado final do aluno para a turma complementar")},
          pai)
{
    setObjectName(QStringLiteral("TUICadastroGeraResultadoFinalComp"));
}

QList<TUICadastroGeraResultadoFinalTurmas::TLinha> TUICadastroGeraResultadoFinalComp::Linhas() const
{
    return LinhasVinculos(*m_aluno.AlunosTurmasComp());
}

bool TUICadastroGeraResultadoFinalComp::GerarVinculos(EnResultado::Valores resultado, TData data,
                                                      const QList<int>& marcadas)
{
    const auto vinculos = VinculosMarcados(*m_aluno.AlunosTurmasComp(), marcadas);
    if (resultado == EnResultado::Transferido)
        return TGerarMovimentoCompTransferido(m_aluno, data, vinculos).Executar();
    return TGerarMovimentoCompEvadidoDesistente(m_aluno, data, resultado, vinculos).Executar();
}

// ----- the AEE classes -----

TUICadastroGeraResultadoFinalAEE::TUICadastroGeraResultadoFinalAEE(TAluno& aluno, QWidget* pai)
    : TUICadastroGeraResultadoFinalTurmas(
          aluno,
          {QStringLiteral("Geração do resultado final em turma de AEE"),
           QStringLiteral("Selecione a(s) turma(s) de AEE que deseja gerar o resultado do aluno"),
           QStringLiteral("Movimento na turma AEE"), QStringLiteral("É necessário a seleção de alguma turma de AEE."),
           QStringLiteral("GERAÇÃO DO RESULTADO FINAL EM TURMA DE AEE NO ALUNO N° %1"),
           QStringLiteral("gerar o resultado final do aluno para a turma de AEE")},
          pai)
{
    setObjectName(QStringLiteral("TUICadastroGeraResultadoFinalAEE"));
}

QList<TUICadastroGeraResultadoFinalTurmas::TLinha> TUICadastroGeraResultadoFinalAEE::Linhas() const
{
    return LinhasVinculos(*m_aluno.AlunosTurmasAEE());
}

bool TUICadastroGeraResultadoFinalAEE::GerarVinculos(EnResultado::Valores resultado, TData data,
                                                     const QList<int>& marcadas)
{
    const auto vinculos = VinculosMarcados(*m_aluno.AlunosTurmasAEE(), marcadas);
    if (resultado == EnResultado::Transferido)
        return TGerarMovimentoAEETransferido(m_aluno, data, vinculos).Executar();
    return TGerarMovimentoAEEEvadidoDesistente(m_aluno, data, resultado, vinculos).Executar();
}

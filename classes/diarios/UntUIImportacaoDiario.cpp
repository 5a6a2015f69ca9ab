/*
 * Drives the dialog that loads a diary file and imports one of its periods, leaving parsing,
 * database and file writing to the logic object. The button handlers run through Executar, which
 * turns what they throw into messages. CarregarArquivo sets m_documento; the rows are built from
 * it, and each keeps its index in LinhasImportacao::Linhas, by which the import finds the diary
 * and period again. A confirmed import goes to the database first, then to the file, and then the
 * rows are rebuilt.
 */
#include "UntUIImportacaoDiario.h"

#include "ClsDialogos.h"
#include "ClsLinhasImportacao.h"
#include "ClsMensagem.h"
#include "ClsAplicacao.h"
#include "UntExcecoes.h"
#include "UntExcecoesTurmas.h"
#include "UntLGDiariosClasse.h"
#include "ui_UntUIImportacaoDiario.h"

#include <QApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QStyle>

namespace {

// The order matches the texts given to each item in PreencherDiarios, so a column moved here must
// move there too. ColSerie and ColDataHora are also the ends of the loop that fades a row.
enum EnColuna { ColSerie, ColTurma, ColDisciplina, ColPeriodo, ColSituacao, ColDataHora };
constexpr int kPapelLinha = Qt::UserRole;

// The hourglass for a scope.
struct TCursorEspera {
    // Qt stacks override cursors, so every set needs its restore; the destructor gives it on early
    // returns and exceptions too.
    TCursorEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TCursorEspera() { QApplication::restoreOverrideCursor(); }
};

// A pointer dynamic_cast gives null for another type, so the listed types and those derived from
// them match. A refusal type not listed here is shown as an unexpected error.
bool RecusaDoDiario(const Excecao& erro)
{
    return dynamic_cast<const ImpossivelAbrirException*>(&erro) || dynamic_cast<const TipoArquivoInvalidoException*>(&erro)
           || dynamic_cast<const ArquivoSomenteLeitura*>(&erro) || dynamic_cast<const ArquivoCorrompidoException*>(&erro)
           || dynamic_cast<const ArquivoInexistenteException*>(&erro)
           || dynamic_cast<const ErroSalvarDiarioException*>(&erro);
}

}  // namespace

// The logic is kept by reference and must outlive the window.
TUIImportacaoDiario::TUIImportacaoDiario(TLGDiariosClasse& logica, QWidget* pai)
    : QDialog(pai), m_ui(std::make_unique<Ui::TUIImportacaoDiario>()), m_logica(logica)
{
    m_ui->setupUi(this);
    m_ui->LstDiarios->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // Handlers go through Executar because an exception must not leave a Qt slot.
    connect(m_ui->BtnLocalizarArquivo, &QAbstractButton::clicked, this,
            [this] { Executar(QStringLiteral("abrir o arquivo de diário"), [this] { BtnLocalizarArquivoClick(); }); });
    connect(m_ui->BtnImportar, &QAbstractButton::clicked, this,
            [this] { Executar(QStringLiteral("importar o diário"), [this] { BtnImportarClick(); }); });
    connect(m_ui->LstDiarios, &QTreeWidget::itemDoubleClicked, this,
            [this] { Executar(QStringLiteral("importar o diário"), [this] { BtnImportarClick(); }); });
    connect(m_ui->BtnImprimir, &QAbstractButton::clicked, this,
            [this] { Executar(QStringLiteral("imprimir a lista de diários"), [this] { BtnImprimirClick(); }); });
    connect(m_ui->BtnFechar, &QAbstractButton::clicked, this, &QDialog::reject);
}

// Defined here, where the Ui type is complete, because unique_ptr needs the whole type to delete
// it.
TUIImportacaoDiario::~TUIImportacaoDiario() = default;

// The operation text is used only for unexpected errors. What is neither an Excecao nor a
// std::exception passes through.
void TUIImportacaoDiario::Executar(const QString& operacao, const std::function<void()>& acao)
{
    try {
        acao();
    } catch (const Excecao& erro) {
        // The refusals of the diary files and of the writer, in their own
        // words; anything else is unexpected.
        if (RecusaDoDiario(erro))
            TMensagem::Aviso(erro.Mensagem());
        else
            TMensagem::ErroInesperado(erro, operacao);
    } catch (const std::exception& erro) {
        TMensagem::ErroInesperado(erro, operacao);
    }
}

void TUIImportacaoDiario::BtnLocalizarArquivoClick()
{
    const QString atual = m_ui->EdtNomeArquivo->text();
    // Opens where the listed file lies: with "/dados/a.diario" loaded, in "/dados". A failed load
    // empties the field, so the next search starts from the program's folder.
    const QString pasta = atual.isEmpty() ? Aplicacao::PastaPrograma() : QFileInfo(atual).absolutePath();
    QFileDialog dialogo(this, QStringLiteral("Abrir arquivo"), pasta,
                        QStringLiteral("Diários de classe eletrônicos (*.diario)"));
    dialogo.setObjectName(QStringLiteral("DlgAbrirArquivo"));
    dialogo.setOption(QFileDialog::DontUseNativeDialog);
    dialogo.setAcceptMode(QFileDialog::AcceptOpen);
    dialogo.setFileMode(QFileDialog::ExistingFile);
    // Cancelling keeps the file already loaded, since only CarregarArquivo clears the window.
    if (Dialogos::Executar(&dialogo) != QDialog::Accepted || dialogo.selectedFiles().isEmpty())
        return;
    CarregarArquivo(dialogo.selectedFiles().constFirst());
}

// Only the missing school year is handled here; other failures reach the caller, which is Executar
// for the button but the direct caller otherwise.
void TUIImportacaoDiario::CarregarArquivo(const QString& arquivo)
{
    TCursorEspera espera;
    // What was listed goes first: a file that fails leaves nothing to import
    // from under another file's name.
    LimparDados();
    try {
        // The work is done on a local document, which becomes m_documento only when neither call
        // threw. Until then the member stays null and the import has nothing to act on.
        std::unique_ptr<TDocumentoDiario> documento = m_logica.LerDocumento(arquivo);
        const QStringList divergentes = m_logica.RecuperarImportacoes(*documento);
        m_documento = std::move(documento);
        m_ui->EdtNomeArquivo->setText(QDir::toNativeSeparators(arquivo));
        PreencherDiarios();
        if (!divergentes.isEmpty())
            TMensagem::Aviso(QStringLiteral("O arquivo não registra a situação de importação destes períodos letivos, "
                                            "pois a sua última gravação falhou:\n%1\nImporte-os novamente para "
                                            "atualizar o arquivo.")
                                 .arg(divergentes.join(QLatin1Char('\n'))));
    } catch (const AnoLetivoNaoVinculadoException&) {
        TMensagem::Aviso(QStringLiteral("Não foi possível determinar o ano letivo de algumas turmas do diário. A "
                                        "importação não poderá ser realizada para esse arquivo."));
    }
}

// Needs m_documento set. It deletes the old items, so no item pointer may be kept across a call.
void TUIImportacaoDiario::PreencherDiarios()
{
    m_ui->LblProfessor->setText(LinhasImportacao::Professor(*m_documento));
    m_ui->LblEscola->setText(LinhasImportacao::Escola(*m_documento));
    m_ui->LblCurso->setText(LinhasImportacao::Curso(*m_documento));
    QTreeWidget* lista = m_ui->LstDiarios;
    lista->clear();
    const QIcon importado = style()->standardIcon(QStyle::SP_DialogApplyButton);
    const QIcon pendente = style()->standardIcon(QStyle::SP_DialogCancelButton);
    int indice = 0;
    for (const TLinhaImportacao& l : LinhasImportacao::Linhas(*m_documento)) {
        auto* item = new QTreeWidgetItem(lista, {l.Serie, l.Turma, l.Disciplina, l.NomePeriodo, l.Situacao, l.DataHora});
        // The position among the rows, not among the diaries: with two diaries of three periods,
        // the second diary's first row holds 3. BtnImportarClick builds the rows again and looks
        // up this position, so Linhas must keep the same order between the two calls.
        item->setData(ColSerie, kPapelLinha, indice++);
        item->setIcon(ColSituacao, l.Importado ? importado : pendente);
        // A period with nothing entered yet is shown faded.
        if (l.SemLancamentos)
            for (int c = ColSerie; c <= ColDataHora; ++c)
                item->setForeground(c, QColor(192, 192, 192));
    }
}

void TUIImportacaoDiario::LimparDados()
{
    m_ui->EdtNomeArquivo->clear();
    m_ui->LblProfessor->clear();
    m_ui->LblEscola->clear();
    m_ui->LblCurso->clear();
    m_ui->LstDiarios->clear();
    m_documento.reset();
}

// Every refusal comes before the grade window opens, so a refused period changes neither the
// database nor the file.
void TUIImportacaoDiario::BtnImportarClick()
{
    TCursorEspera espera;
    QTreeWidgetItem* item = m_ui->LstDiarios->currentItem();
    if (!item || !m_documento) {
        TMensagem::Informacao(QStringLiteral("É necessário selecionar um diário da lista de diários do arquivo."));
        return;
    }
    // value() gives a default row for an index out of range, which is why the two pointers are
    // tested next.
    const TLinhaImportacao linha =
        LinhasImportacao::Linhas(*m_documento).value(item->data(ColSerie, kPapelLinha).toInt());
    if (!linha.Diario || !linha.Periodo)
        return;
    TDiario& diario = *linha.Diario;
    TPeriodoLetivo& periodo = *linha.Periodo;
    // Only a normal period needs lessons: one with 0 is refused, while a recovery period with 0
    // goes on.
    if (periodo.Tipo() == EnTipoPeriodoLetivo::Normal && periodo.AulasDadas() <= 0) {
        TMensagem::Aviso(QStringLiteral("O período letivo do diário selecionado não possui aulas dadas. É provável "
                                        "que esse período letivo ainda não tenha sido preenchido pelo professor."));
        return;
    }
    // Asked at each import, not at load, so a class finished while the window is open is refused
    // too.
    if (m_logica.SituacaoTurma(diario.Turma()->Codigo()) == EnSituacaoTurma::TurmaFinalizada) {
        TMensagem::Aviso(QStringLiteral("O período letivo do diário selecionado não pode ser importado porque a "
                                        "turma já foi finalizada."));
        return;
    }
    // On false nothing is saved or marked, and the rows stay as they are.
    if (!m_logica.ImportarNotas(diario, periodo, m_documento->CaminhoArquivo()))
        return;
    RegistrarImportacao(diario, periodo);
    PreencherDiarios();
}

void TUIImportacaoDiario::RegistrarImportacao(TDiario& diario, TPeriodoLetivo& periodo)
{
    // The file is marked only for a status the database kept.
    if (!m_logica.PersistirImportacao(diario, periodo)) {
        TMensagem::FalhaAoSalvar(QStringLiteral("salvar a situação da importação do diário"));
        return;
    }
    // The mark can still be waiting for the file's lock when this returns. If its save fails
    // later, the database and the file differ, and the next load warns about the period.
    m_logica.MarcarImportado(*m_documento, diario, periodo);
}

void TUIImportacaoDiario::BtnImprimirClick()
{
    // The null test comes first because the second one reads the document.
    if (!m_documento || m_documento->Diarios()->Vazia())
        return;
    TCursorEspera espera;
    m_logica.ImprimirImportacao(*m_documento);
}

/*
 * Runs the dialog that shows or hides a grid's columns and saves or loads those marks as named
 * schemes. Row i of the list stands for column i of the grid. A single click travels through
 * itemChanged to LstColunasClickCheck, while bulk changes from the menu or a scheme silence the
 * list, set the marks and then send them to the grid together through AplicarMarcas. The scheme
 * box keeps an empty first item for marks that belong to no named scheme.
 */
#include "NxqGerenciadorColunas.h"

#include "ClsDialogos.h"
#include "ClsMensagem.h"
#include "NxqEsquemas.h"
#include "NxqGradeConsulta.h"
#include "ui_NxqUIGerenciadorColunas.h"

#include <QApplication>
#include <QInputDialog>
#include <QMenu>

TUIGerenciadorColunas::TUIGerenciadorColunas(TGradeConsulta* grade, const QString& pastaEsquemas, QWidget* pai)
    : QDialog(pai), ui(std::make_unique<Ui::TUIGerenciadorColunas>()), m_grade(grade), m_pasta(pastaEsquemas)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);

    m_menu = new QMenu(this);
    m_menu->setObjectName(QStringLiteral("PmnOpcoesSelecao"));
    // The mode is captured by value, so each menu action keeps its own code for MarcarLinhas.
    const auto item = [this](const char* nome, const QString& texto, int modo) {
        QAction* a = m_menu->addAction(texto);
        a->setObjectName(QLatin1String(nome));
        connect(a, &QAction::triggered, this, [this, modo] { MarcarLinhas(modo); });
    };
    item("PmiMarcarTodas", QStringLiteral("Marcar todas"), 0);
    item("PmiDesmarcarTodas", QStringLiteral("Desmarcar todas"), 1);
    m_menu->addSeparator();
    item("PmiInverterMarcacao", QStringLiteral("Inverter marcação"), 2);
    connect(ui->LstColunas, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& p) { m_menu->popup(ui->LstColunas->viewport()->mapToGlobal(p)); });

    for (int i = 0; i < m_grade->QuantidadeColunas(); ++i) {
        auto* linha = new QListWidgetItem(m_grade->Coluna(i).Modelo.Titulo, ui->LstColunas);
        linha->setFlags(linha->flags() | Qt::ItemIsUserCheckable);
        linha->setCheckState(m_grade->ColunaVisivel(i) ? Qt::Checked : Qt::Unchecked);
    }
    PreencherEsquemas();

    // Connected only after the rows are filled; earlier, each initial mark would come back as a
    // click and be written to the grid.
    connect(ui->LstColunas, &QListWidget::itemChanged, this, [this](QListWidgetItem* i) {
        LstColunasClickCheck(ui->LstColunas->row(i), i->checkState() == Qt::Checked);
    });
    // The activated signal comes from the user's choice only, so the setCurrentIndex calls in this
    // class do not load a scheme.
    connect(ui->CboEsquemas, &QComboBox::activated, this, [this] { CboEsquemasSelect(); });
    connect(ui->BtnSalvar, &QPushButton::clicked, this, [this] { BtnSalvarClick(); });
    connect(ui->BtnFechar, &QPushButton::clicked, this, &QDialog::accept);
}

TUIGerenciadorColunas::~TUIGerenciadorColunas() = default;

void TUIGerenciadorColunas::PreencherEsquemas()
{
    ui->CboEsquemas->clear();
    ui->CboEsquemas->addItem(QString());
    ui->CboEsquemas->addItems(Esquemas::Listar(m_pasta, m_grade->objectName()));
    ui->CboEsquemas->setCurrentIndex(0);
}

void TUIGerenciadorColunas::LstColunasClickCheck(int linha, bool marcado)
{
    if (linha >= 0 && linha < m_grade->QuantidadeColunas())
        m_grade->SetColunaVisivel(linha, marcado);
    // After a manual change the marks may no longer be those of the chosen scheme, so the box
    // returns to its empty item.
    ui->CboEsquemas->setCurrentIndex(0);
}

void TUIGerenciadorColunas::AplicarMarcas()
{
    for (int i = 0; i < ui->LstColunas->count() && i < m_grade->QuantidadeColunas(); ++i)
        m_grade->SetColunaVisivel(i, ui->LstColunas->item(i)->checkState() == Qt::Checked);
}

void TUIGerenciadorColunas::MarcarLinhas(int modo)
{
    {
        // Without the blocker each setCheckState would call LstColunasClickCheck and update the
        // grid line by line. The inner block ends the silence before the grid is updated.
        const QSignalBlocker bloqueio(ui->LstColunas);
        for (int i = 0; i < ui->LstColunas->count(); ++i) {
            QListWidgetItem* linha = ui->LstColunas->item(i);
            // Marks on, off, on become off, on, off under mode 2; any mode other than 0 and 1
            // inverts.
            const bool marcada = modo == 0 ? true : modo == 1 ? false : linha->checkState() != Qt::Checked;
            linha->setCheckState(marcada ? Qt::Checked : Qt::Unchecked);
        }
    }
    AplicarMarcas();
    ui->CboEsquemas->setCurrentIndex(0);
}

void TUIGerenciadorColunas::CboEsquemasSelect()
{
    const QString nome = ui->CboEsquemas->currentText();
    // Choosing the empty item leaves the marks as they are.
    if (nome.isEmpty())
        return;
    QStringList titulos;
    for (int i = 0; i < ui->LstColunas->count(); ++i)
        titulos.append(ui->LstColunas->item(i)->text());
    // The titles are gathered in row order, so marcas[i] belongs to row i. A column the file does
    // not know comes back shown.
    const QList<bool> marcas = Esquemas::Ler(m_pasta, nome, titulos);
    {
        // Blocking also keeps LstColunasClickCheck from blanking the box, so the chosen name stays
        // visible.
        const QSignalBlocker bloqueio(ui->LstColunas);
        for (int i = 0; i < marcas.size(); ++i)
            ui->LstColunas->item(i)->setCheckState(marcas[i] ? Qt::Checked : Qt::Unchecked);
    }
    AplicarMarcas();
}

void TUIGerenciadorColunas::BtnSalvarClick()
{
    QInputDialog pergunta(this);
    pergunta.setObjectName(QStringLiteral("DlgSalvarEsquema"));
    pergunta.setWindowTitle(QStringLiteral("Salvar Esquema"));
    pergunta.setLabelText(QStringLiteral("Salvar Esquema atual como:"));
    pergunta.setTextValue(QString());
    if (Dialogos::Executar(&pergunta) != QDialog::Accepted)
        return;
    const QString nome = pergunta.textValue().trimmed();
    if (nome.isEmpty())
        return;
    QList<QPair<QString, bool>> colunas;
    for (int i = 0; i < ui->LstColunas->count(); ++i)
        colunas.append({ui->LstColunas->item(i)->text(), ui->LstColunas->item(i)->checkState() == Qt::Checked});
    try {
        Esquemas::Gravar(m_pasta, nome, m_grade->objectName(), colunas);
    } catch (const std::exception&) {
        // A name that leaves the folder, or a file that cannot be written.
        TMensagem::Erro(QStringLiteral("'%1' não é um nome de arquivo válido. O Esquema não pôde ser salvo.").arg(nome));
        return;
    }
    // Saving under a listed name rewrites its file but must not add a second entry.
    if (ui->CboEsquemas->findText(nome, Qt::MatchExactly) < 0) {
        // Sorted, after the empty first item.
        int posicao = 1;
        // With "", "Alfa" and "Gama" in the box, "Beta" passes "Alfa", stops at "Gama" and goes in
        // at position 2.
        while (posicao < ui->CboEsquemas->count() &&
               ui->CboEsquemas->itemText(posicao).compare(nome, Qt::CaseInsensitive) < 0)
            ++posicao;
        ui->CboEsquemas->insertItem(posicao, nome);
    }
    ui->CboEsquemas->setCurrentIndex(ui->CboEsquemas->findText(nome, Qt::MatchExactly));
}

TGerenciadorColunas::TGerenciadorColunas(TGradeConsulta* grade)
{
    if (!grade)
        return;
    // The wait cursor covers only the construction, which opens the scheme files to list them; it
    // is restored before the modal loop, where the user needs the normal one.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    TUIGerenciadorColunas janela(grade, Esquemas::Pasta(), grade->window());
    QApplication::restoreOverrideCursor();
    Dialogos::Executar(&janela);
}

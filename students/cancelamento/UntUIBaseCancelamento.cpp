#include "UntUIBaseCancelamento.h"

#include "ClsAluno.h"
#include "ClsMensagem.h"
#include "UntVelkorLog.h"
#include "ui_UntUIBaseCancelamento.h"

#include <QApplication>
#include <QBrush>
#include <QHeaderView>
#include <QTreeWidget>

namespace {
const QString kDataVazia = QStringLiteral("  /  /    ");

// The hourglass while the cancellation runs, whatever way it ends.
struct TCursorEspera {
    TCursorEspera() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TCursorEspera() { QApplication::restoreOverrideCursor(); }
};
} // namespace

TUIBaseCancelamento::TUIBaseCancelamento(TAluno& aluno, const TTextos& textos, QWidget* pai)
    : QDialog(pai), m_ui(std::make_unique<Ui::TUIBaseCancelamento>()), m_aluno(aluno), m_textos(textos)
{
    m_ui->setupUi(this);
    setObjectName(textos.Janela);
    m_ui->LblCabecalho->setText(textos.Cabecalho);
    m_ui->GrpMovimentos->setTitle(textos.Grupo);
    m_ui->LstMovimentos->setObjectName(textos.NomeLista);
    QStringList colunas{QStringLiteral("Data movimento"), textos.ColunaMovimento};
    if (textos.ComEscolaTurma)
        colunas << QStringLiteral("Escola") << QStringLiteral("Turma");
    colunas << QStringLiteral("Turno");
    m_ui->LstMovimentos->setHeaderLabels(colunas);
    m_ui->PnlTurma->setVisible(false);
    connect(m_ui->BtnOk, &QPushButton::clicked, this, &TUIBaseCancelamento::BtnOkClick);
    connect(m_ui->BtnCancelar, &QPushButton::clicked, this, &QDialog::reject);
}

TUIBaseCancelamento::~TUIBaseCancelamento() = default;

QTreeWidget* TUIBaseCancelamento::Lista() const
{
    return m_ui->LstMovimentos;
}

void TUIBaseCancelamento::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    if (m_mostrada)
        return;
    m_mostrada = true;
    m_ui->EdtAluno->setText(m_aluno.NomeExibicao());
    m_ui->MskDataNascimento->setText(m_aluno.DataNascimento().Definida() ? m_aluno.DataNascimento().Formatar()
                                                                         : kDataVazia);
    try {
        Mostrar();
    } catch (const std::exception& erro) {
        TMensagem::ErroInesperado(erro, QStringLiteral("listar os movimentos do aluno"));
    }
}

void TUIBaseCancelamento::PreencherLista(const QList<TLinha>& linhas)
{
    QTreeWidget* lista = m_ui->LstMovimentos;
    lista->clear();
    for (const TLinha& l : linhas) {
        QStringList textos{l.Data.Definida() ? l.Data.Formatar() : QString(), l.Movimento};
        if (m_textos.ComEscolaTurma)
            textos << l.Escola << l.Turma;
        textos << EnTurno::ToStr(l.Turno);
        auto* item = new QTreeWidgetItem(lista, textos);
        const QBrush cor(l.Destacada ? QColor(Qt::black) : QColor(Qt::gray));
        for (int c = 0; c < textos.size(); ++c)
            item->setForeground(c, cor);
    }
    for (int c = 0; c < lista->columnCount(); ++c)
        lista->resizeColumnToContents(c);
}

void TUIBaseCancelamento::BtnOkClick()
{
    try {
        TCursorEspera espera;
        if (!Verificar() || Decidir() != EnDecisaoCancelamento::Cancelado)
            return;
        VelkorLog::Registra(m_textos.Log + QString::number(m_aluno.CodigoAluno()));
        accept();
    } catch (const std::exception& erro) {
        TMensagem::ErroInesperado(erro, QStringLiteral("cancelar o movimento"));
    }
}

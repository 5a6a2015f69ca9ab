// The meal record dialog's grid: its cells' editors, the rows of the
// quarter's days (blocked ones in their colours), the limits of what is
// typed, the keys, and the grid read back into the record's days.
#include "UntUICadastroRefeicoes.h"

#include "ClsCoresQt.h"
#include "ClsMensagem.h"
#include "ClsRefeicao.h"
#include "ClsTexto.h"
#include "NxqMorUtils.h"
#include "UntControlesMerenda.h"
#include "UntLGControlUtils.h"
#include "UntLGRefeicoes.h"
#include "ui_UntUICadastroRefeicoes.h"

#include <QKeyEvent>
#include <QLineEdit>
#include <QStyledItemDelegate>
#include <QTableWidget>

namespace {
const QString kAcimaDoPermitido = QStringLiteral("O valor informado é superior ao valor permitido para o campo.");
constexpr int kCorFimDeSemana = TCalendario::CorFimDeSemana;
constexpr int kCorDiaUtil = TCalendario::CorDiaUtil;

bool Vazio(const QString& texto)
{
    return texto.trimmed().isEmpty();
}

// A leftover as typed or shown ("1.234,5") with two decimals; blank stays blank.
QString DuasCasas(const QString& texto)
{
    if (Vazio(texto) || texto.trimmed() == QLatin1String(","))
        return texto.trimmed();
    return MorUtils::FormatarNumero(2, ControlUtils::StrParaFloatSemMilhar(texto));
}

bool EhPaste(const QKeyEvent* tecla)
{
    return tecla->matches(QKeySequence::Paste) ||
           (tecla->key() == Qt::Key_V && (tecla->modifiers() & Qt::ControlModifier));
}

// The editors of the grid's cells: the menu in upper case up to 100
// characters, whole quantities, leftovers with one decimal comma; no
// apostrophe and no pasting anywhere. Enter commits and moves on.
class TDelegadoItens : public QStyledItemDelegate {
public:
    explicit TDelegadoItens(TUICadastroRefeicoes* janela) : QStyledItemDelegate(janela), m_janela(janela) {}

    QWidget* createEditor(QWidget* pai, const QStyleOptionViewItem& opcao, const QModelIndex& indice) const override
    {
        auto* editor = qobject_cast<QLineEdit*>(QStyledItemDelegate::createEditor(pai, opcao, indice));
        if (!editor)
            return nullptr;
        editor->setContextMenuPolicy(Qt::NoContextMenu);
        switch (indice.column()) {
        case TUICadastroRefeicoes::ColRefeicao:
            ControlesMerenda::FiltrarTeclas(editor, [](QChar& tecla, const QString& texto) {
                ControlUtils::FiltrarTeclaConjunto(tecla, QStringLiteral("'"));
                if (!tecla.isNull() && texto.size() >= TUICadastroRefeicoes::kTamanhoRefeicao)
                    tecla = QChar();
                else if (!tecla.isNull())
                    tecla = Texto::MaiusculaWin1252(QString(tecla)).at(0);
            });
            break;
        case TUICadastroRefeicoes::ColSolicitada:
        case TUICadastroRefeicoes::ColServida:
            ControlesMerenda::SomenteNumeros(editor);
            break;
        case TUICadastroRefeicoes::ColSobraLimpa:
        case TUICadastroRefeicoes::ColSobraSuja:
            ControlesMerenda::SomenteDecimal(editor);
            break;
        default:
            break;
        }
        return editor;
    }

    void setModelData(QWidget* editor, QAbstractItemModel* modelo, const QModelIndex& indice) const override
    {
        auto* edit = qobject_cast<QLineEdit*>(editor);
        if (!edit)
            return;
        QString texto = edit->text();
        switch (indice.column()) {
        case TUICadastroRefeicoes::ColRefeicao:
            texto = Texto::MaiusculaWin1252(texto).remove(QLatin1Char('\'')).left(TUICadastroRefeicoes::kTamanhoRefeicao);
            break;
        case TUICadastroRefeicoes::ColSobraLimpa:
        case TUICadastroRefeicoes::ColSobraSuja:
            if (m_janela->ValorPermitido(indice.column(), texto))
                texto = DuasCasas(texto);
            break;
        default:
            break;
        }
        if (!m_janela->ValorPermitido(indice.column(), texto)) {
            modelo->setData(indice, QString());
            const int linha = indice.row();
            const int coluna = indice.column();
            QMetaObject::invokeMethod(
                m_janela, [janela = m_janela, linha, coluna] { janela->RecusarCelula(linha, coluna); },
                Qt::QueuedConnection);
            return;
        }
        modelo->setData(indice, texto);
    }

protected:
    bool eventFilter(QObject* objeto, QEvent* evento) override
    {
        if (evento->type() == QEvent::KeyPress) {
            auto* tecla = static_cast<QKeyEvent*>(evento);
            if (EhPaste(tecla))
                return true;
            if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
                auto* editor = qobject_cast<QWidget*>(objeto);
                emit commitData(editor);
                emit closeEditor(editor, QAbstractItemDelegate::NoHint);
                m_janela->AvancarComEnter();
                return true;
            }
        }
        return QStyledItemDelegate::eventFilter(objeto, evento);
    }

private:
    TUICadastroRefeicoes* m_janela;
};

QTableWidgetItem* Celula(const QString& texto, bool editavel, Qt::Alignment alinhamento = Qt::AlignLeft | Qt::AlignVCenter)
{
    auto* celula = new QTableWidgetItem(texto);  // owned by the grid
    Qt::ItemFlags flags = Qt::ItemIsEnabled;
    if (editavel)
        flags |= Qt::ItemIsSelectable | Qt::ItemIsEditable;
    celula->setFlags(flags);
    celula->setTextAlignment(alinhamento);
    return celula;
}
}  // namespace

void TUICadastroRefeicoes::PrepararGrade()
{
    QTableWidget* grade = m_ui->SgrdItens;
    grade->setItemDelegate(new TDelegadoItens(this));  // owned by the dialog
    grade->setColumnCount(QuantidadeColunas);
    const int larguras[QuantidadeColunas] = {0, 0, 40, 300, 70, 70, 70, 70};
    for (int coluna = 0; coluna < QuantidadeColunas; ++coluna) {
        grade->setColumnWidth(coluna, larguras[coluna]);
        if (QTableWidgetItem* titulo = grade->horizontalHeaderItem(coluna))
            titulo->setTextAlignment(coluna >= ColDia ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
    }
    grade->setColumnHidden(ColCodigo, true);
    grade->setColumnHidden(ColEvento, true);
    LimparGrade();
}

void TUICadastroRefeicoes::LimparGrade()
{
    // Without a year and a quarter the grid keeps its two empty rows.
    m_ui->SgrdItens->clearContents();
    m_ui->SgrdItens->setRowCount(1);
}

void TUICadastroRefeicoes::MontarGrade()
{
    if (m_ano.isEmpty() || m_trimestre == 0)
        return;
    QTableWidget* grade = m_ui->SgrdItens;
    grade->clearContents();
    grade->setRowCount(0);
    const TData inicio = TLGRefeicoes::DataInicioTrimestre(m_trimestre, m_ano);
    const TData fim = TLGRefeicoes::DataFimTrimestre(m_trimestre, m_ano);
    m_refeicao.SetDataInicial(inicio);
    m_refeicao.SetDataFinal(fim);
    if (!inicio.Definida() || !fim.Definida())
        return;
    const bool editavel = !Visualizacao();
    const Qt::Alignment direita = Qt::AlignRight | Qt::AlignVCenter;
    for (TData dia = inicio; dia <= fim; dia = dia.SomarDias(1)) {
        const int linha = grade->rowCount();
        grade->insertRow(linha);
        grade->setRowHeight(linha, 18);
        const TEvento* evento = m_calendario ? m_calendario->EventoNaData(TCalendario::ModoTodos, dia) : nullptr;
        const QString diaMes = dia.ParaQDate().toString(QStringLiteral("dd/MM"));
        QStringList textos(QuantidadeColunas);
        textos[ColDia] = diaMes;
        bool bloqueada = false;
        int cor = kCorDiaUtil;
        bool corDoEvento = false;
        if (const TItemRefeicao* item = m_refeicao.Itens()->PorData(dia)) {
            // A saved day stays editable whatever the calendar says.
            textos[ColCodigo] = QString::number(item->Codigo());
            textos[ColRefeicao] = item->Refeicao();
            textos[ColSolicitada] = QString::number(item->QuantidadeSolicitada());
            textos[ColServida] = QString::number(item->QuantidadeServida());
            textos[ColSobraLimpa] = MorUtils::FormatarNumero(2, item->SobraLimpa().toDouble());
            textos[ColSobraSuja] = MorUtils::FormatarNumero(2, item->SobraSuja().toDouble());
        } else {
            QString descricao;
            bool definido = false;
            if (evento && !evento->IsDiaLetivo()) {
                // A non-school day of the calendar, in its type's name and colour.
                bloqueada = true;
                descricao = evento->Tipo()->Descricao();
                cor = evento->Tipo()->Cor();
                corDoEvento = true;
                for (int coluna = ColSolicitada; coluna <= ColSobraSuja; ++coluna)
                    textos[coluna] = QStringLiteral(" ");
                definido = evento->IsDefinido();
            }
            if (!definido) {
                if (dia.Sabado() || dia.Domingo()) {
                    bloqueada = true;
                    descricao = dia.Sabado() ? QStringLiteral("SÁBADO") : QStringLiteral("DOMINGO");
                    cor = kCorFimDeSemana;
                    for (int coluna = ColSolicitada; coluna <= ColSobraSuja; ++coluna)
                        textos[coluna] = QStringLiteral(" ");
                } else {
                    cor = kCorDiaUtil;
                }
            }
            textos[ColRefeicao] = descricao;
        }
        if (bloqueada)
            textos[ColEvento] = QStringLiteral("S");
        for (int coluna = 0; coluna < QuantidadeColunas; ++coluna) {
            const bool dados = coluna >= ColRefeicao;
            const Qt::Alignment alinhamento =
                coluna >= ColSolicitada ? direita : coluna == ColDia ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter;
            QTableWidgetItem* celula = Celula(textos[coluna], editavel && dados && !bloqueada, alinhamento);
            if (coluna == ColDia)
                celula->setData(Qt::UserRole, dia.ParaQDate());
            if (bloqueada) {
                // The cells that refer to the event take its colour, the others grey.
                const int corCelula = dados && corDoEvento ? cor : kCorFimDeSemana;
                celula->setBackground(Cores::ParaQColor(corCelula));
                celula->setForeground(Qt::black);
            }
            grade->setItem(linha, coluna, celula);
        }
    }
}

bool TUICadastroRefeicoes::LinhaBloqueada(int linha) const
{
    const QTableWidgetItem* evento = m_ui->SgrdItens->item(linha, ColEvento);
    return evento && !evento->text().isEmpty();
}

bool TUICadastroRefeicoes::ValorPermitido(int coluna, const QString& texto) const
{
    if (Vazio(texto))
        return true;
    switch (coluna) {
    case ColSolicitada:
    case ColServida:
        return texto.trimmed().toDouble() <= kMaiorQuantidade;
    case ColSobraLimpa:
    case ColSobraSuja:
        return ControlUtils::StrParaFloatSemMilhar(texto) <= kMaiorSobra;
    default:
        return true;
    }
}

void TUICadastroRefeicoes::RecusarCelula(int linha, int coluna)
{
    TMensagem::Informacao(kAcimaDoPermitido);
    QTableWidget* grade = m_ui->SgrdItens;
    if (QTableWidgetItem* celula = grade->item(linha, coluna))
        celula->setText(QString());
    grade->setFocus();
    grade->setCurrentCell(linha, coluna);
}

void TUICadastroRefeicoes::AvancarComEnter()
{
    QTableWidget* grade = m_ui->SgrdItens;
    const int linha = grade->currentRow();
    const int coluna = grade->currentColumn();
    if (linha < 0)
        return;
    if (coluna < ColSobraSuja) {
        grade->setCurrentCell(linha, std::max<int>(coluna + 1, ColRefeicao));
        return;
    }
    for (int proxima = linha + 1; proxima < grade->rowCount(); ++proxima) {
        if (!LinhaBloqueada(proxima)) {
            grade->setCurrentCell(proxima, ColRefeicao);
            return;
        }
    }
    // The last open row: on to saving.
    m_ui->BtnSalvar->setFocus();
}

bool TUICadastroRefeicoes::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        const bool enter = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
        if (objeto == m_ui->SgrdItens) {
            if (Visualizacao()) {
                // Only the arrows move on the grid; Escape and Tab still
                // close the dialog and leave the grid.
                const int k = tecla->key();
                return k != Qt::Key_Up && k != Qt::Key_Down && k != Qt::Key_Left && k != Qt::Key_Right &&
                       k != Qt::Key_Escape && k != Qt::Key_Tab && k != Qt::Key_Backtab;
            }
            if (EhPaste(tecla) || tecla->text() == QLatin1String("'"))
                return true;
            if (enter) {
                AvancarComEnter();
                return true;
            }
            return false;
        }
        if ((objeto == m_ui->MskAno || objeto == m_ui->CboTrimestre) && enter) {
            focusNextChild();
            return true;
        }
    }
    if (objeto == m_ui->MskAno && evento->type() == QEvent::FocusOut)
        SairAno();
    return TUICadastro::eventFilter(objeto, evento);
}

void TUICadastroRefeicoes::LerGrade()
{
    m_refeicao.Itens()->Limpar();
    QTableWidget* grade = m_ui->SgrdItens;
    const auto texto = [grade](int linha, int coluna) {
        const QTableWidgetItem* celula = grade->item(linha, coluna);
        return celula ? celula->text() : QString();
    };
    const auto sobra = [](const QString& valor) {
        const QString limpo = valor.trimmed();
        if (limpo.isEmpty() || limpo == QLatin1String(","))
            return QStringLiteral("0");
        return QString::number(MorUtils::DecimalParaSQL(MorUtils::FormatarNumeroTexto(limpo, 2)), 'f', 2);
    };
    for (int linha = 0; linha < grade->rowCount(); ++linha) {
        const QTableWidgetItem* dia = grade->item(linha, ColDia);
        if (!dia || LinhaBloqueada(linha))
            continue;
        const QString codigo = texto(linha, ColCodigo).trimmed();
        const QString menu = texto(linha, ColRefeicao).trimmed();
        auto item = std::make_unique<TItemRefeicao>();
        if (codigo.isEmpty() && menu.isEmpty())
            continue;  // a day never saved and left blank adds nothing
        if (!codigo.isEmpty() && menu.isEmpty()) {
            // A saved day whose menu was blanked: deleted.
            item->SetCodigo(codigo.toInt());
            item->SetAcoes({EnAcao::Exclusao});
            m_refeicao.Itens()->Adicionar(std::move(item));
            continue;
        }
        item->SetAcoes({codigo.isEmpty() ? EnAcao::Inclusao : EnAcao::Alteracao});
        item->SetCodigo(codigo.toInt());
        item->SetCodigoRefeicao(m_refeicao.Codigo());
        item->SetData(TData::DeQDate(dia->data(Qt::UserRole).toDate()));
        item->SetRefeicao(menu);
        item->SetQuantidadeSolicitada(texto(linha, ColSolicitada).trimmed().toInt());
        item->SetQuantidadeServida(texto(linha, ColServida).trimmed().toInt());
        item->SetSobraLimpa(sobra(texto(linha, ColSobraLimpa)));
        item->SetSobraSuja(sobra(texto(linha, ColSobraSuja)));
        m_refeicao.Itens()->Adicionar(std::move(item));
    }
}

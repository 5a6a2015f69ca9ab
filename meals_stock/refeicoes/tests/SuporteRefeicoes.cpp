#include "SuporteRefeicoes.h"

#include "ClsRegistroLogicas.h"
#include "ClsRegistroModulos.h"
#include "UntCaminhos.h"
#include "UntLGCalendarios.h"
#include "UntModulosRefeicoes.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTableWidget>

using namespace Merenda;

void TesteRefeicoes::SetUp()
{
    TesteMerenda::SetUp();
    RegistrarModulosRefeicoes();
    m_documentos = std::make_unique<TDocumentosTeste>(m_abertos);
    m_escola = IncluirEscola(QStringLiteral("ESCOLA A"));
    m_logica = TLGRefeicoes::Criar();
}

void TesteRefeicoes::TearDown()
{
    RegistroLogicas::Liberar(EnModulos::ModuloRefeicoes);
    TLGCalendarios::Liberar();
    RegistroModulos::Limpar();
    m_documentos.reset();
    TesteMerenda::TearDown();
}

QString TesteRefeicoes::PaginaImpressa() const
{
    return CaminhoExportFile();
}

namespace Refeicoes {

int NovoCalendario(int escola, const QString& ano, const QString& titulo, const QList<QPair<QDate, int>>& dias)
{
    const int numero = ano.toInt();
    Executar(QStringLiteral("INSERT INTO TABCALENDARIOS (ANOLETIVO, TITULO, INICIO, TERMINO, MESANOINICIO, "
                            "MESANOTERMINO) VALUES (:ANO, :TITULO, :INICIO, :TERMINO, :INICIO, :TERMINO)"),
             {{QStringLiteral("ANO"), ano},
              {QStringLiteral("TITULO"), titulo},
              {QStringLiteral("INICIO"), QDate(numero, 1, 1)},
              {QStringLiteral("TERMINO"), QDate(numero, 12, 31)}});
    const int calendario = Valor(QStringLiteral("SELECT MAX(CODIGOCALENDARIO) FROM TABCALENDARIOS")).toInt();
    for (const auto& dia : dias)
        Executar(QStringLiteral("INSERT INTO TABEVENTOSCALENDARIOS (CODIGOCALENDARIO, CODIGOTIPOEVENTO, DATA) "
                                "VALUES (:C, :T, :D)"),
                 {{QStringLiteral("C"), calendario}, {QStringLiteral("T"), dia.second}, {QStringLiteral("D"), dia.first}});
    Executar(QStringLiteral("INSERT INTO TABCURSO (NOME, CODIGOCALENDARIO) VALUES (:NOME, :C)"),
             {{QStringLiteral("NOME"), QStringLiteral("CURSO ") + titulo}, {QStringLiteral("C"), calendario}});
    const int curso = Valor(QStringLiteral("SELECT MAX(CODIGOCURSO) FROM TABCURSO")).toInt();
    Executar(QStringLiteral("INSERT INTO TABESCOLA_CURSO (CODIGOESCOLA, CODIGOCURSO, CURSOATIVO) VALUES (:E, :C, 'SIM')"),
             {{QStringLiteral("E"), escola}, {QStringLiteral("C"), curso}});
    return calendario;
}

int NovaRefeicao(int escola, int trimestre, const QString& ano, const QList<TDia>& dias, int calendario)
{
    Executar(QStringLiteral("INSERT INTO TABREFEICOES (CODIGOESCOLA, CODIGOCALENDARIO, TRIMESTRE, ANO) "
                            "VALUES (:E, :C, :T, :A)"),
             {{QStringLiteral("E"), escola},
              {QStringLiteral("C"), calendario > 0 ? QVariant(calendario) : QVariant()},
              {QStringLiteral("T"), trimestre},
              {QStringLiteral("A"), ano}});
    const int refeicao = Valor(QStringLiteral("SELECT MAX(CODIGOREFEICAO) FROM TABREFEICOES")).toInt();
    for (const TDia& dia : dias)
        Executar(QStringLiteral("INSERT INTO TABITENSREFEICAO (CODIGOREFEICAO, DATA, REFEICAO, QUANTIDADESOLICITADA, "
                                "QUANTIDADESERVIDA) VALUES (:R, :D, :M, :S, :V)"),
                 {{QStringLiteral("R"), refeicao},
                  {QStringLiteral("D"), dia.Data},
                  {QStringLiteral("M"), dia.Refeicao},
                  {QStringLiteral("S"), dia.Solicitada},
                  {QStringLiteral("V"), dia.Servida}});
    return refeicao;
}

QTableWidget* Grade(QWidget* janela)
{
    return Controle<QTableWidget>(janela, "SgrdItens");
}

int Linha(QTableWidget* grade, const QDate& data)
{
    const QString dia = data.toString(QStringLiteral("dd/MM"));
    for (int linha = 0; linha < grade->rowCount(); ++linha)
        if (grade->item(linha, 2) && grade->item(linha, 2)->text() == dia)
            return linha;
    ADD_FAILURE() << "no row of " << dia.toStdString();
    return -1;
}

QString Texto(QTableWidget* grade, int linha, int coluna)
{
    const QTableWidgetItem* celula = grade->item(linha, coluna);
    return celula ? celula->text() : QString();
}

QColor Fundo(QTableWidget* grade, int linha, int coluna)
{
    const QTableWidgetItem* celula = grade->item(linha, coluna);
    return celula && celula->background().style() != Qt::NoBrush ? celula->background().color() : QColor(Qt::white);
}

bool Editavel(QTableWidget* grade, int linha, int coluna)
{
    const QTableWidgetItem* celula = grade->item(linha, coluna);
    return celula && (celula->flags() & Qt::ItemIsEditable);
}

void Editar(QTableWidget* grade, int linha, int coluna, const QString& texto)
{
    grade->setCurrentCell(linha, coluna);
    QTableWidgetItem* celula = grade->item(linha, coluna);
    grade->editItem(celula);
    auto* editor = qobject_cast<QLineEdit*>(QApplication::focusWidget());
    if (!editor)
        editor = grade->findChild<QLineEdit*>();
    if (!editor) {
        ADD_FAILURE() << "no editor on row " << linha << " column " << coluna;
        return;
    }
    editor->selectAll();
    editor->del();
    Digitar(editor, texto);
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(editor, &enter);
    QCoreApplication::processEvents();
}

}

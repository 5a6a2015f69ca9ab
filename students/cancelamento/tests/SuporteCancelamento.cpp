#include "SuporteCancelamento.h"

#include "ClsDialogos.h"
#include "UntLGCancelamentoMovimento.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTreeWidget>

QStringList TesteCancelamento::Estado(qint64 codigo)
{
    const TParametros a{{QStringLiteral("A"), codigo}};
    const auto lista = [&](const char* sql) { return ListaValores(QString::fromUtf8(sql), a).join(QLatin1Char(',')); };
    return {
        QStringLiteral("regular: ") + Vinculos(codigo).join(QLatin1Char(',')),
        QStringLiteral("complementar: ") + Vinculos(codigo, QStringLiteral("TABALUNOSTURMASCOMP")).join(QLatin1Char(',')),
        QStringLiteral("AEE: ") + Vinculos(codigo, QStringLiteral("TABALUNOSTURMASAEE")).join(QLatin1Char(',')),
        QStringLiteral("matrícula: ") +
            lista("SELECT COALESCE(CODIGOTURMA, 0) || '|' || COALESCE(MATRICULADO, '') || '|' || "
                  "COALESCE(RESULTADOFINAL, '') || '|' || COALESCE(SITUACAO, '') FROM TABALUNO WHERE CODIGOALUNO = :A"),
        QStringLiteral("grade de alunos: ") +
            lista("SELECT COALESCE(ESCOLA, '') || '|' || COALESCE(TURMA, '') || '|' || COALESCE(MATRICULADO, '') || "
                  "'|' || COALESCE(RESULTADOFINAL, '') FROM VISALUNOS WHERE CODIGOALUNO = :A"),
        QStringLiteral("atas: ") +
            lista("SELECT A.CODIGOTURMA || '|' || COALESCE(AA.RESULTADOFINAL, '') || '|' || "
                  "COALESCE(AA.ESCOLAORIGEM, '') FROM TABALUNOATA AA JOIN TABATA A ON A.CODIGOATA = AA.CODIGOATA "
                  "WHERE AA.CODIGOALUNO = :A ORDER BY 1"),
        QStringLiteral("históricos: ") +
            lista("SELECT H.TIPO || '|' || H.CODIGOCURSO || '|' || COALESCE(H.CODIGOESCOLA, 0) || '|' || "
                  "COALESCE(S.CODIGOORDEM, 0) || '|' || COALESCE(S.RESULTADOFINAL, '') FROM TABHISTORICO H "
                  "LEFT JOIN TABSERIEHISTORICO S ON S.CODIGOHISTORICO = H.CODIGOHISTORICO "
                  "WHERE H.CODIGOALUNO = :A ORDER BY 1"),
        // What the school-record and transfer query windows show of the student.
        QStringLiteral("consulta de históricos: ") +
            lista("SELECT COALESCE(NOMEESCOLA, '') || '|' || COALESCE(NOMECURSO, '') || '|' || "
                  "COALESCE(MATRICULADO, '') || '|' || COALESCE(ORDEMSERIEHISTORICO, 0) || '|' || "
                  "COALESCE(RESULTADOFINAL, '') FROM VISSERIESHISTORICOS WHERE CODIGOALUNO = :A ORDER BY 1"),
        QStringLiteral("consulta de transferências: ") +
            lista("SELECT COALESCE(NOMEANOLETIVO, '') || '|' || COALESCE(NOMEESCOLA, '') || '|' || "
                  "COALESCE(NOMECURSO, '') FROM VISTRANSFERENCIAS WHERE CODIGOALUNO = :A ORDER BY 1"),
    };
}

QStringList TesteCancelamento::Cancelamentos(qint64 codigo)
{
    return ListaValores(QStringLiteral("SELECT COALESCE(CODIGOESCOLA, 0) || '|' || COALESCE(CODIGOTURMAREGULAR, "
                                       "CODIGOTURMACOMPLEMENTAR, CODIGOTURMAAEE, 0) || '|' || COALESCE(DESCRICAO, '') "
                                       "FROM TABALUNOMOVIMENTACAO WHERE CODIGOALUNO = :A AND MOVIMENTO = 'CANCELADO' "
                                       "ORDER BY CODIGOMOVIMENTACAO"),
                        {{QStringLiteral("A"), codigo}});
}

QStringList TesteCancelamento::LinhasLog()
{
    return ListaValores(
        QStringLiteral("SELECT ACAO FROM TABACOES WHERE ACAO LIKE 'CANCELAMENTO DO MOVIMENTO%' ORDER BY CODIGOACAO"));
}

bool TesteCancelamento::Cancelar(EnJanela tipo, qint64 codigo, const QList<int>& respostas,
                                 const std::function<void(QWidget*)>& antes)
{
    Linhas.clear();
    Dialogos::EnfileirarAcao([&](QWidget* janela) {
        if (!janela)
            return int(QDialog::Rejected);
        janela->show();
        QApplication::processEvents();
        if (antes)
            antes(janela);
        for (QTreeWidget* lista : janela->findChildren<QTreeWidget*>()) {
            for (int i = 0; i < lista->topLevelItemCount(); ++i) {
                const QTreeWidgetItem* item = lista->topLevelItem(i);
                QStringList textos;
                for (int c = 0; c < item->columnCount(); ++c)
                    textos << item->text(c);
                Linhas << textos.join(QLatin1Char(';')) + QLatin1Char('|') +
                              (item->foreground(0).color() == QColor(Qt::black) ? QStringLiteral("preta")
                                                                                : QStringLiteral("cinza"));
            }
        }
        for (int resposta : respostas)
            Dialogos::EnfileirarResposta(resposta);
        Controle<QPushButton>(janela, "BtnOk")->click();
        auto* dialogo = static_cast<QDialog*>(janela);
        dialogo->hide();
        return dialogo->result() == QDialog::Accepted ? int(QDialog::Accepted) : int(QDialog::Rejected);
    });
    TLGCancelamentoMovimento cancelamento;
    switch (tipo) {
    case EnJanela::Regular: return cancelamento.AbrirCancelamentoMovimento(codigo, nullptr);
    case EnJanela::AEE: return cancelamento.AbrirCancelamentoMovimentoAEE(codigo, nullptr);
    case EnJanela::Comp: return cancelamento.AbrirCancelamentoMovimentoComp(codigo, nullptr);
    }
    return false;
}

#include "ClsImpressaoRelatorioNotasTurma.h"

#include "ClsAulaDada.h"
#include "ClsDisciplina.h"
#include "ClsListaDisciplina.h"
#include "ClsListaPeriodoLetivo.h"
#include "ClsMensagem.h"
#include "ClsPeriodoAno.h"
#include "ClsTurmaRegular.h"
#include "EnumMovimentacaoAluno.h"
#include "NxqHtml.h"
#include "NxqImpressaoUtils.h"
#include "NxqMorUtils.h"
#include "UntConsultaRelatorios.h"
#include "UntDataAccess.h"
#include "UntLGImpressaoRelatorios.h"
#include "UntLGTurmas.h"
#include "UntLGConfiguracoes.h"
#include "UntLGControlUtils.h"

#include <QStringList>

using namespace ConsultaRelatorios;

namespace {
const QString kBorda = QStringLiteral("border: 1px solid #C0C0C0");
const QString kIsento = QStringLiteral("-2.000");

bool ImprimirAbaixoMediaEmVermelho()
{
    const TLGConfiguracoes* configuracoes = TLGConfiguracoes::Instancia();
    return !configuracoes || configuracoes->ImprimirBoletim();
}
}  // namespace

TImpressaoRelatorioNotasTurma::TImpressaoRelatorioNotasTurma(const TTurmaRegular& turma,
                                                             const TPeriodoAno& periodoAno,
                                                             const TPeriodoLetivo* periodo,
                                                             const TDisciplina* disciplina)
    : TDocumentoImpresso(QStringLiteral("Notas da turma | Velkor +")),
      m_turma(turma),
      m_periodoAno(periodoAno),
      m_periodo(periodo),
      m_disciplina(disciplina)
{
    SetTextoLog(QStringLiteral("IMPRESSÃO DO RELATÓRIO DE NOTAS DA TURMA N° %1.").arg(turma.Codigo()));
    if (const TListaPeriodosLetivos* periodos = turma.PeriodosLetivos())
        for (int i = 0; i < periodos->Quantidade(); ++i)
            if (periodos->Item(i)->Tipo() == EnTipoPeriodoLetivo::Normal)
                m_periodosNormais.push_back(periodos->Item(i));
}

TImpressaoRelatorioNotasTurma::~TImpressaoRelatorioNotasTurma() = default;

void TImpressaoRelatorioNotasTurma::Imprimir()
{
    if (m_periodosNormais.empty()) {
        TMensagem::Aviso(QStringLiteral("A série informada não possui períodos letivos cadastrados. Não foi possível "
                                        "imprimir o relatório."));
        return;
    }
    CarregarAlunos();
    if (m_alunos.empty()) {
        TMensagem::Informacao(QStringLiteral("Não existem alunos matriculados na turma. Não foi possível imprimir o "
                                             "relatório."));
        return;
    }
    if (!m_turma.Disciplinas() || m_turma.Disciplinas()->Vazia()) {
        TMensagem::Aviso(QStringLiteral("A turma não possui disciplinas cadastradas. Não foi possível imprimir o "
                                        "relatório."));
        return;
    }
    TDocumentoImpresso::Imprimir();
}

void TImpressaoRelatorioNotasTurma::CarregarAlunos()
{
    TDataAccess dados;
    const TParametros turma{{QStringLiteral("T"), m_turma.Codigo()}};
    // Every student with a link to the class in its current school year, by
    // his last movement there (a stay the closed year ended is that year's).
    // His number is his place in the class's list, the "N°" the class
    // window shows: the stored number only orders the list, and stays 0
    // until the class's order is applied or the year is closed.
    m_alunos.clear();
    for (const TLinha& l : Linhas(dados,
                                  QStringLiteral("SELECT LT.CODIGOALUNO, LT.ORDEMTURMA, LT.MOVIMENTO, A.NOME, "
                                                 "A.NOMEAFETIVO FROM TABALUNOSTURMAS LT JOIN TABALUNO A ON "
                                                 "A.CODIGOALUNO = LT.CODIGOALUNO WHERE LT.CODIGOTURMA = :T AND NOT "
                                                 "EXISTS (SELECT 1 FROM TABALUNOSTURMAS P WHERE P.CODIGOALUNO = "
                                                 "LT.CODIGOALUNO AND P.CODIGOTURMA = LT.CODIGOTURMA AND "
                                                 "P.CODIGOALUNOTURMA > LT.CODIGOALUNOTURMA) AND ") +
                                      TLGTurmas::CondicaoPermanenciaDoAno(QStringLiteral("LT")) +
                                      QStringLiteral(" ORDER BY LT.ORDEMTURMA, LT.CODIGOALUNOTURMA"),
                                  turma)) {
        const QString afetivo = l.value(4).toString().trimmed();
        m_alunos.push_back({l.value(0).toLongLong(), int(m_alunos.size()) + 1,
                            afetivo.isEmpty() ? l.value(3).toString() : l.value(4).toString(), l.value(2).toString()});
    }
    m_notas.clear();
    for (const TLinha& l : Linhas(dados,
                                  QStringLiteral("SELECT N.CODIGOALUNO, N.CODIGOPERIODOLETIVO, N.CODIGODISCIPLINA, "
                                                 "N.NOTA, N.FALTA, C.CONCEITO FROM TABNOTA N LEFT JOIN TABCONCEITO C "
                                                 "ON C.CODIGOCONCEITO = N.CODIGOCONCEITO WHERE N.CODIGOALUNO IN "
                                                 "(SELECT CODIGOALUNO FROM TABALUNOSTURMAS WHERE CODIGOTURMA = :T)"),
                                  turma))
        m_notas[{l.value(0).toLongLong(), l.value(1).toInt(), l.value(2).toInt()}] = {l.value(3), l.value(4),
                                                                                     l.value(5)};
}

std::vector<TImpressaoRelatorioNotasTurma::TColuna> TImpressaoRelatorioNotasTurma::Colunas() const
{
    std::vector<TColuna> colunas;
    if (m_periodo) {
        const TListaDisciplina* disciplinas = m_turma.Disciplinas();
        for (int i = 0; disciplinas && i < disciplinas->Quantidade(); ++i)
            colunas.push_back({disciplinas->Item(i)->Nome(), m_periodo, disciplinas->Item(i)->Codigo()});
    } else if (m_disciplina) {
        for (const TPeriodoLetivo* periodo : m_periodosNormais)
            colunas.push_back({periodo->Nome(), periodo, m_disciplina->Codigo()});
    }
    return colunas;
}

QString TImpressaoRelatorioNotasTurma::CelulasNota(const TAlunoTurma& aluno, const TColuna& coluna) const
{
    const QString celula = QStringLiteral("<td align=\"center\" style=\"%1; font-family: Arial; font-size: 8pt\">%2</td>");
    const auto vazias = celula.arg(kBorda, QString()) + celula.arg(kBorda, QString());
    // A relocated student's grades went with him to his new class.
    if (EnMovimentacaoAluno::StrToMovimentacaoAluno(aluno.Movimento) == EnMovimentacaoAluno::MovimentoRemanejado)
        return vazias;
    const auto achada = m_notas.find({aluno.Codigo, coluna.Periodo->Codigo(), coluna.CodigoDisciplina});
    if (achada == m_notas.end())
        return vazias;
    const TNotaLida& nota = achada->second;
    QString texto;
    if (coluna.Periodo->TipoAvaliacao() == EnTipoAvaliacao::AvalMedia) {
        const QString armazenada = nota.Nota.toString().trimmed();
        if (armazenada == kIsento) {
            texto = QStringLiteral("-");
        } else if (!nota.Nota.isNull() && !armazenada.isEmpty()) {
            const int casas = m_periodoAno.CasasDecimaisNota().trimmed().toInt();
            const QString valor = ControlUtils::TrocarPontoPorVirgula(armazenada);
            texto = Html::Escapar(MorUtils::FormatarNumeroTexto(valor, casas));
            if (ImprimirAbaixoMediaEmVermelho() && MorUtils::TextoParaReal(valor) < coluna.Periodo->Media())
                texto = QStringLiteral("<font color=\"#FF0000\">%1</font>").arg(texto);
        }
    } else {
        texto = Html::Escapar(nota.Conceito.toString());
    }
    const QString faltas = nota.Falta.isNull() || nota.Falta.toInt() < 0 ? QString() : QString::number(nota.Falta.toInt());
    return celula.arg(kBorda, texto) + celula.arg(kBorda, faltas);
}

QString TImpressaoRelatorioNotasTurma::MontarHtml()
{
    const std::vector<TColuna> colunas = Colunas();
    const int n = int(colunas.size());
    const int total = 2 * n + 3;
    const auto negrito = [](const QString& texto) { return QStringLiteral("<b>%1</b>").arg(Html::Escapar(texto)); };
    QStringList html{
        QStringLiteral("<html>"),
        QStringLiteral("<STYLE TYPE=\"text/css\">"),
        QStringLiteral(".NovaPagina {page-break-after: always;}"),
        QStringLiteral("</STYLE>"),
        QStringLiteral("<head>"),
        QStringLiteral("<meta http-equiv=\"Content-Language\" content=\"pt-br\">"),
        QStringLiteral("<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"),
        QStringLiteral("<title>Notas da turma | Velkor +</title>"),
        QStringLiteral("</head>"),
        QStringLiteral("<body>"),
        QStringLiteral("<div align=\"center\">"),
        ImpressaoUtils::Cabecalho(11, 7),
        QStringLiteral("<table width=\"100%\" style=\"border-collapse: collapse\">"),
        QStringLiteral("<tr><td>&nbsp;</td></tr>"),
        QStringLiteral("<tr><td align=\"center\"><b>RELATÓRIO DE NOTAS DA TURMA</b></td></tr>"),
        QStringLiteral("<tr><td style=\"height: 5px\"></td></tr>"),
        QStringLiteral("<tr><td align=\"center\" height=\"30\" style=\"font-family: Arial; font-size: 9pt\">Escola:%1"
                       "&nbsp;-&nbsp;Curso:%2&nbsp;-&nbsp;Série:%3&nbsp;-&nbsp;Turma:%4</td></tr>")
            .arg(negrito(m_turma.NomeEscola()), negrito(m_turma.NomeCurso()), negrito(m_turma.NomeSerie()),
                 negrito(m_turma.Nome())),
        QStringLiteral("<tr><td><table width=\"100%\" cellspacing=\"0\" style=\"border-collapse: collapse\">"),
    };
    const QString titulo = QStringLiteral("<tr><td colspan=\"%1\" align=\"center\" height=\"25\" style=\"%2; "
                                          "font-family: Arial; font-size: 9pt\"><b>%3</b></td></tr>");
    html << titulo.arg(total).arg(kBorda, QStringLiteral("AVALIAÇÃO DO APROVEITAMENTO ESCOLAR"))
         << titulo.arg(total).arg(kBorda, Html::Escapar(m_periodo ? m_periodo->Nome() : m_disciplina->Nome()));
    const QString th = QStringLiteral("style=\"%1; font-family: Arial; font-size: 8pt\"").arg(kBorda);
    QString linha1 = QStringLiteral("<tr><td colspan=\"3\" rowspan=\"2\" align=\"center\" %1><b>ALUNO</b></td>").arg(th);
    QString linha2 = QStringLiteral("<tr>");
    QString linha3 = QStringLiteral("<tr><td %1><font size=\"1\"><b>N°</b></font></td><td %1><font size=\"1\"><b>CÓDIGO"
                                    "</b></font></td><td %1><font size=\"1\"><b>NOME</b></font></td>")
                         .arg(QStringLiteral("style=\"%1; font-family: Arial\"").arg(kBorda));
    const QString th6 = QStringLiteral("style=\"%1; font-family: Arial; font-size: 6pt\"").arg(kBorda);
    for (const TColuna& coluna : colunas) {
        const TAulaDada* aulas = m_turma.AulasDadas() ? m_turma.AulasDadas()->PorDisciplinaPeriodo(
                                                            coluna.Periodo->Codigo(), coluna.CodigoDisciplina)
                                                      : nullptr;
        linha1 += QStringLiteral("<td colspan=\"2\" align=\"center\" %1><b>%2</b></td>").arg(th, Html::Escapar(coluna.Nome));
        linha2 += QStringLiteral("<td colspan=\"2\" align=\"center\" %1>%2</td>")
                      .arg(th, aulas && aulas->AulasDadas() >= 1 ? QStringLiteral("%1 HORAS").arg(aulas->AulasDadas())
                                                                 : QStringLiteral("-"));
        linha3 += QStringLiteral("<td width=\"4%\" align=\"center\" %1><b>NOTA</b></td><td width=\"4%\" "
                                 "align=\"center\" %1><b>FALTAS</b></td>")
                      .arg(th6);
    }
    html << linha1 + QStringLiteral("</tr>") << linha2 + QStringLiteral("</tr>") << linha3 + QStringLiteral("</tr>");
    const QString td = QStringLiteral("style=\"%1; font-family: Arial; font-size: 8pt\"").arg(kBorda);
    for (const TAlunoTurma& aluno : m_alunos) {
        const QString nome = TLGImpressaoRelatorios::NomeNaTurma(aluno.Nome, aluno.Movimento);
        QString tr = QStringLiteral("<tr><td align=\"center\" %1>%2</td><td align=\"center\" %1>%3</td><td nowrap %1>%4"
                                    "</td>")
                         .arg(td, MorUtils::IntParaStrZeros(aluno.Ordem, 2), MorUtils::IntParaStrZeros(aluno.Codigo, 6),
                              nome);
        for (const TColuna& coluna : colunas)
            tr += CelulasNota(aluno, coluna);
        html << tr + QStringLiteral("</tr>");
    }
    html << QStringLiteral("</table></td></tr>") << QStringLiteral("<tr><td>&nbsp;</td></tr>")
         << QStringLiteral("</table>") << QStringLiteral("</div>") << QStringLiteral("</body>")
         << QStringLiteral("</html>");
    return html.join(QStringLiteral("\r\n"));
}

/*
 * Builds a two-page record as one HTML string: the school, the student and a single grid for all
 * series on the first page, the transfer results, certificate and signatures on the second.
 * MontarHtml puts the pages together, with Grade and PaginaDois doing most of the work. The grid
 * uses one discipline list for every series, so a column means the same discipline all the way
 * down. The small text helpers also serve a derived layout that arranges its pages differently.
 * Whether the print is a transfer decides if the certificate rows appear at all.
 */
#include "ClsImpressaoHistoricoFundamentalMarinco.h"

#include "ClsAluno.h"
#include "ClsEscola.h"
#include "EnumCor.h"
#include "EnumSexo.h"
#include "NxqImpressaoUtils.h"
#include "UntCaminhos.h"

namespace {
// Number of discipline columns in the grid, also used as the discipline limit. The spans given to
// LinhaAno in Grade are written for this width and must change with it.
constexpr int kColunasMarinco = 13;
// What the telephone field holds when nothing was typed in its mask.
const QString kTelefoneVazio = QStringLiteral("(  )              ");
}  // namespace

TImpressaoHistoricoFundamentalMarinco::TImpressaoHistoricoFundamentalMarinco(
    const TLGHistoricos::TImpressao& impressao, TOpcoesLayoutHistorico opcoes, TConsultasLayoutHistorico consultas)
    : TImpressaoHistoricoFundamentalMarinco(impressao, std::move(opcoes), std::move(consultas),
                                            CaminhoCssHistoricoFundamentalMarinco(), true)
{
}

// Lets a derived layout bring its own stylesheet and its own choice for disciplinasImpressao, both
// handed on to the base. The public constructor comes through here too, with this layout's
// stylesheet and true.
TImpressaoHistoricoFundamentalMarinco::TImpressaoHistoricoFundamentalMarinco(
    const TLGHistoricos::TImpressao& impressao, TOpcoesLayoutHistorico opcoes, TConsultasLayoutHistorico consultas,
    const QString& css, bool disciplinasImpressao)
    : TImpressaoHistoricoFundamentalTorrilha(impressao, std::move(opcoes), std::move(consultas), css,
                                             disciplinasImpressao)
{
}

// The 10 for transfers is the same width that PaginaDois passes to DadosTransferencia, so the two
// numbers have to be changed together. It is smaller than the grid's 13 because the results share
// their row with the evaluation column.
TLayoutHistorico::TLimites TImpressaoHistoricoFundamentalMarinco::Limites() const
{
    TLimites l;
    l.Disciplinas = kColunasMarinco;
    l.DisciplinasTransferencia = 10;
    return l;
}

// Only the exact upper-case text BRASIL leads to city and state; other values, an empty one
// included, print the country instead. Both forms close their own strong tags, so callers can go
// on with plain text.
QString TImpressaoHistoricoFundamentalMarinco::Origem() const
{
    const TAluno& a = Aluno();
    if (a.PaisOrigem() != QLatin1String("BRASIL"))
        return QStringLiteral("país de origem: <strong>") + E(a.PaisOrigem()) + QStringLiteral("</strong>");
    return QStringLiteral("natural de <strong>") + E(a.Naturalidade()) + QStringLiteral("</strong>&nbsp;&nbsp;&nbsp; UF: <strong>")
           + E(a.UFNaturalidade()) + QStringLiteral("</strong>");
}

// The form is filled in only when the last approved series has order code 9. If that series has
// code 8, or none is approved, the blank form is printed. The transfer test comes first, so a
// transfer is never reported as completed, even with the ninth approved.
bool TImpressaoHistoricoFundamentalMarinco::CertificadoPreenchido() const
{
    if (ImpressaoTransferencia())
        return false;
    const TSerieHistorico* aprovada = Historico().ListaSeriesHistorico()->UltimaSerieAprovada();
    return aprovada && aprovada->CodigoOrdem() == 9;
}

// Returns bare rows, so the caller must have a table open and pass that table's column count: the
// title and text cells span it. The closing words in fim follow both the filled and the blank
// form, which keeps the legal wording the same in either case.
QStringList TImpressaoHistoricoFundamentalMarinco::LinhasCertificado(bool separar, const QString& classeRotulo,
                                                                     int colunas, const QString& preenchido,
                                                                     const QString& emBranco, const QString& fim) const
{
    // A transfer is given to a student who leaves the course unfinished:
    // it carries no certificate of completion, not even its blank form.
    if (ImpressaoTransferencia())
        return {};
    QStringList linhas;
    if (separar)
        linhas << Tr({Td(kEspaco, QStringLiteral("LinhaSeparacao"))});
    linhas << Tr({Td(QStringLiteral("CERTIFICADO DE CONCLUSÃO DE ENSINO FUNDAMENTAL"), classeRotulo, colunas)})
           << QStringLiteral("<tr>") << QStringLiteral("    <br>") << QStringLiteral("    <br>")
           << Td((CertificadoPreenchido() ? preenchido : emBranco) + fim, QStringLiteral("CampoCertificado"), colunas)
           << QStringLiteral("</tr>");
    return linhas;
}

// The returned text stops inside an open strong tag, after the state. The caller must start its
// own part by closing it, or the bold type would run on into the rest of the certificate.
QString TImpressaoHistoricoFundamentalMarinco::InicioCertificado() const
{
    const TAluno& a = Aluno();
    return QStringLiteral("Certificamos que:\t<strong>") + E(Historico().NomeAluno())
           + QStringLiteral("</strong>&nbsp;&nbsp; Sexo: <strong>") + E(EnSexo::ToStr(a.Sexo()))
           + QStringLiteral("</strong>&nbsp;&nbsp; Cor/Raça: <strong>") + E(EnCor::ToStr(a.Cor()))
           + QStringLiteral("</strong>&nbsp;&nbsp; filho(a) de: ") + Filiacao()
           + QStringLiteral("&nbsp;&nbsp; natural de: <strong>") + E(a.Naturalidade())
           + QStringLiteral("</strong>&nbsp;&nbsp; UF: <strong>") + E(a.UFNaturalidade());
}

// The second number is added only if something was typed. Trimming alone would not show this,
// because the brackets of an untouched mask remain, so the exact mask text is compared as well,
// spaces included. A field of blanks is caught by the trim. In both cases a filler follows the
// first number instead.
QString TImpressaoHistoricoFundamentalMarinco::TelefonesEscola() const
{
    const TEscola& e = Escola();
    return E(e.Telefone())
           + (e.OutroTelefone() != kTelefoneVazio && !e.OutroTelefone().trimmed().isEmpty()
                  ? QStringLiteral(" e ") + E(e.OutroTelefone())
                  : kEspaco);
}

// The fourth argument of Td is the row span: 3 lets the name stand beside the grade, hours and
// absence rows of a detailed series. A null series keeps its cell, so the columns after it do not
// shift.
QString TImpressaoHistoricoFundamentalMarinco::CelulaNome(const TSerieHistorico* s, int linhas) const
{
    return Td(s ? E(s->NomeSerie()) : kEspaco, QStringLiteral("ValorCampoSerie"), 0, linhas);
}

QStringList TImpressaoHistoricoFundamentalMarinco::TabelaEscola() const
{
    const TEscola& e = Escola();
    const QString classe = QStringLiteral("ValorCampo");
    // The stamp cell beside the school's name spans 9 rows: that row and the eight after it, down
    // to the e-mail, counting the two blank ones. Adding or removing a row means changing this
    // number.
    return {QStringLiteral("<table class=\"DadosEscola\">"),
            Tr({Td(QStringLiteral("Escola: <strong><u>") + E(e.Nome()) + QStringLiteral("</u></strong>"), classe),
                Td(QString(), QStringLiteral("ValorCampoCarimbo"), 0, 9)}),
            Tr({Td(kEspaco, classe)}),
            Tr({Td(QStringLiteral("Endereço: <strong>") + E(e.EnderecoCompleto()) + QStringLiteral("</strong>"), classe)}),
            Tr({Td(QStringLiteral("Entidade Mantenedora: <strong>") + E(e.EntidadeMantenedora())
                       + QStringLiteral("</strong>"),
                   classe)}),
            LinhaAto("Ato de Criação", e.AtoCriacaoEscola(), e.DataCriacaoEscola()),
            LinhaAto("Ato de Aprovação", e.AtoAprovacaoEscola(), e.DataAprovacaoEscola()),
            Tr({Td(QStringLiteral("Telefone(s): <strong>") + TelefonesEscola() + QStringLiteral("</strong>"), classe)}),
            Tr({Td(kEspaco, classe)}),
            Tr({Td(QStringLiteral("E-mail: <strong>") + E(e.Email().toLower()) + QStringLiteral("</strong>"), classe)}),
            QStringLiteral("</table>")};
}

QString TImpressaoHistoricoFundamentalMarinco::MontarHtml()
{
    const TAluno& a = Aluno();
    QStringList p1;
    p1 << ImpressaoUtils::Timbre() << QStringLiteral("<br>") << QStringLiteral("<br>") << TabelaEscola()
       << QStringLiteral("<br>") << QStringLiteral("<br>") << Titulo5e6() << QStringLiteral("<br>")
       << QStringLiteral("<br>");
    const QString frase = InicioFrase(QStringLiteral("Nome: <strong>")) + Origem()
                          + QStringLiteral("&nbsp;&nbsp;&nbsp; nascido na data de: <strong> ") + Data(a.DataNascimento())
                          + FimFrase();
    p1 << QStringLiteral("<table class=\"DadosAluno\">") << Tr({Td(frase, QStringLiteral("ValorCampoAluno"))})
       << QStringLiteral("</table>") << QStringLiteral("<br>") << Grade();
    QStringList html = Inicio();
    html << QStringLiteral("<div id=\"QuebraPagina\">") << Pagina(p1, false) << Pagina(PaginaDois(), false)
         << QStringLiteral("</div>") << Fim();
    return html.join(QLatin1Char('\n'));
}

// Every full row has 19 columns: 3 leading ones, 13 disciplines and 3 closing ones. Each pass of
// the loop writes one series, as one row or three, followed by its year line. Ordem turns the row
// index into a series order, and an order without an entry is drawn blank.
QStringList TImpressaoHistoricoFundamentalMarinco::Grade() const
{
    const TGeometria g = Geometria();
    QStringList linhas{QStringLiteral("<table class=\"TabelaSeries\">")};
    linhas << Tr(QStringList{Td(QStringLiteral("Ciclo / Série"), QStringLiteral("Ciclo")),
                             Td(QStringLiteral("Dias<br>Letivos"), QStringLiteral("DiasLetivos")),
                             Td(QStringLiteral("Carga<br>Horária"), QStringLiteral("CargaHoraria"))}
                     + CabecasDisciplinas(kColunasMarinco)
                     + QStringList{Td(QStringLiteral("<span class=\"TotalHoras\">C/H Horas</span>"),
                                      QStringLiteral("tdDisciplina")),
                                   Td(QStringLiteral("<span class=\"PercentualFaltas\">% Faltas</span>"),
                                      QStringLiteral("tdDisciplina")),
                                   Td(QStringLiteral("Resultado Final"), QStringLiteral("ResultadoFinal"))},
                 QStringLiteral("CabecalhoSeries"));
    for (int k = 0; k < g.Linhas; ++k) {
        const int ordem = g.Ordem(k);
        const TSerieHistorico* s = SeriePorOrdem(ordem);
        const bool detalhe = ordem > g.OrdemDetalhe;
        const int altura = detalhe ? 3 : 0;
        // For orders above OrdemDetalhe the third cell becomes the label of the grade row, as the
        // hours and absence rows below need labels in the same column. The series' hours then
        // appear only in the total column.
        QStringList celulas{CelulaNome(s, altura), Td(DiasOuCarga(s, true), QString(), 0, altura),
                            detalhe ? Td(QStringLiteral("NOTA")) : Td(DiasOuCarga(s, false))};
        celulas << CelulasDisciplinas(s, DisciplinasImpressao(), kColunasMarinco, EnValorDisciplina::Nota, kEspaco, kEspaco);
        // The null test must stay first, since the later conditions read the series. When the
        // totals are not shown, the hours cell falls back to DiasOuCarga, which is handed the
        // pointer as it is, null included.
        const bool totais = s && NotasVisiveis(s) && s->ResultadoFinal() != QLatin1String("CURSANDO");
        celulas << Td(totais ? Ou(s->TotalCargaHoraria(), QStringLiteral("-")) : DiasOuCarga(s, false), QString(), 0,
                      altura)
                << Td(Percentual(s), QString(), 0, altura)
                << Td(TextoResultado(s), QStringLiteral("ValorCampoResultado"), 0, altura);
        linhas << Tr(celulas);
        // A label and 13 values make 14 cells; the remaining 5 of the 19 columns are covered by
        // the name, day and closing cells that span down from the first row.
        if (detalhe) {
            linhas << Tr(QStringList{Td(QStringLiteral("AULAS"))}
                         + CelulasDisciplinas(s, DisciplinasImpressao(), kColunasMarinco, EnValorDisciplina::CargaHoraria,
                                              kEspaco, kEspaco));
            linhas << Tr(QStringList{Td(QStringLiteral("FALTAS"))}
                         + CelulasDisciplinas(s, DisciplinasImpressao(), kColunasMarinco, EnValorDisciplina::Falta, kEspaco,
                                              kEspaco));
        }
        // The spans 1 + 10 + 7 + 1 add up to the grid's 19 columns.
        linhas << LinhaAno(s, 1, 10, 7, 1);
    }
    linhas << QStringLiteral("</table>");
    return linhas;
}

// The outer table has three columns: results or observations, a narrow separator, and the
// evaluation or resolution text. Rows added here have to keep to that layout.
QStringList TImpressaoHistoricoFundamentalMarinco::PaginaDois() const
{
    const TAluno& a = Aluno();
    QStringList p;
    p << QStringLiteral("<table class=\"TabelaTransferencias\">") << QStringLiteral("<tr>") << QStringLiteral("<td>")
      << DadosTransferencia(10, QStringLiteral("CampoDadosTransferencia"), QStringLiteral("tdDisciplina"), LinhaParcial())
      << QStringLiteral("</td>") << Td(kEspaco, QStringLiteral("ColunaSeparacao"))
      << QStringLiteral(
             "      <td class=\"CampoSistemaAvaliacao\"><br><p class=\"LabelSistemaAvaliacao\">SISTEMA <br>DE<br>"
             "AVALIAÇÃO</p>  <br>  <u>Trimestral dividida em</u>:  <br>  <br>* 1º Trimestre - 0 a 30 pontos.  <br>* 2º "
             "Trimestre - 0 a 30 pontos.  <br>* 3º Trimestre - 0 a 40 pontos.  <br><br><br><br><br><u>Índice de "
             "Aprovação</u>  <br>  <br>  * Mínimo de 60 pontos com 75% de Frequência.</td>")
      << QStringLiteral("</tr>") << Tr({Td(kEspaco, QStringLiteral("LinhaSeparacao"))})
      << Tr({Td(TextoObservacoes(), QStringLiteral("CampoObservacoes")), Td(kEspaco, QStringLiteral("ColunaSeparacao")),
             Td(QStringLiteral("<table>") + Tr({Td(QStringLiteral("Resoluções VORBE"), QStringLiteral("LabelResolucaoVorbe"))})
                    + Tr({Td(QStringLiteral(
                                 "&nbsp;&nbsp;&nbsp; A Secretária Municipal de Educação de Marinco de acordo com a "
                                 "resolução VORBE nº 03/2004 de 07/12/2004, amplia de oito para nove anos o Ensino "
                                 "Fundamental nas Escolas Municipais, sendo assim organizada: <br>De 2006 a 2009 - Os "
                                 "dois anos iniciais são organizados em um ciclo, denominados de 1º e 2º Ano do Ciclo "
                                 "Básico da Alfabetização, nos quais os alunos foram avaliados através de ficha "
                                 "descritiva, conforme Parecer VORBE nº 02/2006, aprovado em 26/07/2006.<br>A partir do "
                                 "ano de 2010, de acordo com a Resolução VORBE nº 001/2009, de 20/08/2009, o Ensino "
                                 "Fundamental passou a ser organizado em anos (1º ao 9º ano), permanecendo a avaliação "
                                 "por ficha descritiva para os dois primeiros anos.<br>A partir de 2013, de acordo com a "
                                 "Portaria MEC nº 867 de 04.07.2012, os três primeiros anos do Ensino Fundamental passam "
                                 "a compor o Ciclo de Alfabetização, permanecendo a avaliação por ficha descritiva para "
                                 "os dois primeiros anos."),
                             QStringLiteral("CampoResolucaoVorbe"))})
                    + QStringLiteral("</table>"))});
    // The certificate spans those three columns and asks for a separating row before it. The
    // filled text starts by closing the tag left open by InicioCertificado. The ruled date given
    // to Data is the same one the blank form shows.
    p << LinhasCertificado(
        true, QStringLiteral("LabelCertificado"), 3,
        InicioCertificado() + QStringLiteral("</strong>,&nbsp; nascido na data de: <strong>")
            + Data(a.DataNascimento(), QStringLiteral("___/___/______")) + QStringLiteral("</strong>"),
        QStringLiteral(
            "Certificamos que:___________________________&nbsp;&nbsp;Sexo:__________&nbsp;&nbsp;Cor/Raça:__________"
            "&nbsp;&nbsp;filho(a) de:___________________________ e de ___________________________&nbsp;&nbsp;natural "
            "de:____________________&nbsp;&nbsp; UF: ____,&nbsp; nascido na data de: ___/___/______"),
        QStringLiteral(", concluiu o Ensino Fundamental nos termos da Lei nº 9394 de 20/12/1996 e normas "
                       "complementares do Sistema de Ensino."));
    // The certificate's table must be closed before this one opens, as the signatures use columns
    // of their own: a block of 3, a separator and the exemption notice.
    p << QStringLiteral("</table>") << QStringLiteral("  <br><br><br>")
      << QStringLiteral("<table class=\"TabelaAssinaturas\">")
      << Tr({Td(LocalData() + QStringLiteral("."), QStringLiteral("CampoLocalData"), 3)})
      << Tr({Td(Assinaturas().join(QLatin1Char('\n')), QString(), 3), Td(kEspaco, QStringLiteral("ColunaSeparacao")),
             Td(QStringLiteral("DOCUMENTO ISENTO DE AUT. ESCOLAR, CONF. O QUE SE DISPÕE A RESOLUÇÃO VORBE - 02/2001"),
                QStringLiteral("CampoDocumentoIsento"))})
      << Tr({Td(kEspaco, QStringLiteral("LinhaVaziaAssinatura"), 3)})
      << Tr({Td(kEspaco), Td(kEspaco), Td(QStringLiteral("AUTENTICAÇÃO/CARIMBO"), QStringLiteral("CampoAutenticacao"))})
      << QStringLiteral("</table>");
    return p;
}

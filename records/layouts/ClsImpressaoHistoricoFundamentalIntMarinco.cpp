/*
 * Builds a record as one HTML string in which every series has its own table with its own
 * discipline columns. MontarHtml runs the whole job: it fills a fixed number of record pages from
 * one counter that continues from page to page, then appends the transfer page. DisciplinasSerie
 * is the common source of areas and names, used both to draw a table and to measure the widest one
 * for the limit. The origin, telephone and certificate texts come from the base layout. The
 * methods assign no member, so all they share is what the base accessors return.
 */
#include "ClsImpressaoHistoricoFundamentalIntMarinco.h"

#include "ClsAluno.h"
#include "ClsEscola.h"
#include "NxqImpressaoUtils.h"
#include "UntCaminhos.h"

namespace {
// Width of the discipline block in a series table. The filler heads, the name row, the value cells
// and both limits follow it, but the spans given to LinhaAno in TabelaSerie are plain numbers and
// must be changed along with it.
constexpr int kColunasIntMarinco = 20;
constexpr int kPaginas = 4;

// The knowledge areas of one series entry and its discipline names in their order.
struct TDisciplinasSerie {
    std::unique_ptr<TListaAreasConhecHistorico> Areas;
    QStringList Nomes;
    QStringList AreaDaColuna;  // the area name of each named column
};

// Puts the one entry into a temporary list so that AreasConhecimento answers for that series
// alone. A null entry, or a null answer, gives empty lists. The result owns the areas, so the area
// pointers read from it hold only while it lives.
TDisciplinasSerie DisciplinasSerie(const THistorico& historico, const TSerieHistorico* serie)
{
    TDisciplinasSerie d;
    if (!serie)
        return d;
    TListaSeriesHistorico lista(false);
    lista.Adiciona(const_cast<TSerieHistorico*>(serie));
    d.Areas = historico.AreasConhecimento(&lista);
    if (!d.Areas)
        return d;
    d.Nomes = d.Areas->NomesDisciplinas();
    // Repeats the area's name once per discipline, so that an index into AreaDaColuna means the
    // same column as in Nomes. Areas A and B with 3 and 2 disciplines give A, A, A, B, B. This
    // depends on NomesDisciplinas listing the names area by area.
    for (int a = 0; a < d.Areas->Quantidade(); ++a) {
        const TAreaConhecHistorico* area = d.Areas->Item(a);
        for (int n = area->ListaItensAreaConhecimento()->QuantidadeDisciplinas(); n > 0; --n)
            d.AreaDaColuna << area->NomeAreaConhecimento();
    }
    return d;
}
}  // namespace

TImpressaoHistoricoFundamentalIntMarinco::TImpressaoHistoricoFundamentalIntMarinco(
    const TLGHistoricos::TImpressao& impressao, TOpcoesLayoutHistorico opcoes, TConsultasLayoutHistorico consultas)
    : TImpressaoHistoricoFundamentalMarinco(impressao, std::move(opcoes), std::move(consultas),
                                            CaminhoCssHistoricoFundamentalIntegralMarinco(), false)
{
}

TLayoutHistorico::TLimites TImpressaoHistoricoFundamentalIntMarinco::Limites() const
{
    TLimites l;
    l.Disciplinas = kColunasIntMarinco;
    l.DisciplinasTransferencia = kColunasIntMarinco;
    return l;
}

// Returns the widest single table, not the number of different names in the course: series with
// 12, 15 and 18 disciplines give 18. Without a series list the result is 0.
int TImpressaoHistoricoFundamentalIntMarinco::QuantidadeDisciplinasVerificada() const
{
    // The limit holds for each series' own table.
    int maior = 0;
    const TListaSeriesHistorico* series = SeriesImpressao();
    for (int i = 0; series && i < series->Quantidade(); ++i)
        maior = std::max(maior, int(DisciplinasSerie(Historico(), series->Item(i)).Nomes.size()));
    return maior;
}

QString TImpressaoHistoricoFundamentalIntMarinco::MontarHtml()
{
    const TAluno& a = Aluno();
    const TGeometria g = Geometria();
    const bool ordemZero = Historico().ListaSeriesHistorico()->PossuiSerieOrdemZero();
    const int quantidade = Historico().QuantidadeSeries();
    const QString frase = InicioFrase(QStringLiteral("O(a) Aluno(a): <strong>")) + Origem()
                          + QStringLiteral("&nbsp;&nbsp;&nbsp; nascido na data de: <strong> ") + Data(a.DataNascimento())
                          + FimFrase();
    QStringList html = Inicio();
    int contador = 0;
    for (int pagina = 1; pagina <= kPaginas; ++pagina) {
        // Pages two to four hold two tables; only the first page varies. Nine series give 3 + 2 +
        // 2 + 2 = 9 tables, and a series of order zero adds a fourth to page one. Hiding the first
        // series takes one away, unless it is the only one. A course of eight, all shown and
        // without order zero, gets 2 on each page.
        int tabelas = 2;
        if (pagina == 1)
            tabelas += (quantidade == 9 ? 1 : 0) + (ordemZero ? 1 : 0)
                       - (!Historico().ExibirPrimeiraSerie() && quantidade > 1 ? 1 : 0);
        QStringList linhas;
        linhas << ImpressaoUtils::Timbre() << QStringLiteral("<br>") << TabelaEscola() << QStringLiteral("<div class=\"Titulo\">")
               << QStringLiteral("  <h1>HISTÓRICO ESCOLAR  -  ENSINO FUNDAMENTAL</h1>") << QStringLiteral("</div>")
               << QStringLiteral("<table class=\"DadosAluno\">") << Tr({Td(frase, QStringLiteral("ValorCampoAluno"))})
               << QStringLiteral("</table>");
        // The counter is not reset between pages, so Ordem carries on with the next series where
        // the last page stopped. An order without an entry still gets its table, with blank cells.
        for (int t = 0; t < tabelas; ++t, ++contador)
            linhas << QStringLiteral("<br>") << TabelaSerie(g.Ordem(contador), g.OrdemDetalhe);
        html << QStringLiteral("<div id=\"QuebraPagina\">") << Pagina(linhas, true) << QStringLiteral("</div>");
    }
    html << Pagina(PaginaTransferencia(), true) << Fim();
    return html.join(QLatin1Char('\n'));
}

QStringList TImpressaoHistoricoFundamentalIntMarinco::TabelaEscola() const
{
    const TEscola& e = Escola();
    const QString separa = QStringLiteral("&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;&nbsp;");
    const QString classe = QStringLiteral("ValorCampo");
    return {QStringLiteral("<table class=\"DadosEscola\">"),
            Tr({Td(QStringLiteral("Escola: <strong><u>") + E(e.Nome()) + QStringLiteral("</u></strong>"),
                   QStringLiteral("ValorCampoEscola"))}),
            Tr({Td(QStringLiteral("Endereço: <strong>") + E(e.EnderecoCompleto()) + QStringLiteral("</strong>") + separa
                       + QStringLiteral("Entidade Mantenedora: <strong>") + E(e.EntidadeMantenedora())
                       + QStringLiteral("</strong>"),
                   classe)}),
            Tr({Td(QStringLiteral("Ato de Criação: <strong>") + E(e.AtoCriacaoEscola()) + separa + QStringLiteral("</strong>")
                       + QStringLiteral("Data: <strong>") + Data(e.DataCriacaoEscola()) + QStringLiteral("</strong>") + separa
                       + QStringLiteral("Ato de Aprovação: <strong>") + E(e.AtoAprovacaoEscola()) + separa
                       + QStringLiteral("</strong>") + separa + QStringLiteral("Data: <strong>")
                       + Data(e.DataAprovacaoEscola()) + QStringLiteral("</strong>") + separa
                       + QStringLiteral("Telefone(s): <strong>") + TelefonesEscola() + QStringLiteral("</strong>"),
                   classe)}),
            QStringLiteral("</table>")};
}

// Orders above ordemDetalhe get three rows, for grade, hours and absences; the others get one.
// With ordemDetalhe 5, order 5 is a single row and order 6 is detailed. A null series is allowed
// and keeps the full grid.
QStringList TImpressaoHistoricoFundamentalIntMarinco::TabelaSerie(int ordem, int ordemDetalhe) const
{
    const TSerieHistorico* s = SeriePorOrdem(ordem);
    const TDisciplinasSerie d = DisciplinasSerie(Historico(), s);
    const bool detalhe = ordem > ordemDetalhe;
    const int altura = detalhe ? 3 : 0;
    QStringList linhas{QStringLiteral("<table class=\"TabelaSeries\">")};
    QStringList cabeca{Td(QStringLiteral("Ciclo / Série"), QStringLiteral("Ciclo"), 0, 2),
                       Td(QStringLiteral("<span class=\"DiasLetivos\">Dias Letivos</span>"), QStringLiteral("tdDisciplina"), 0, 2),
                       Td(QStringLiteral("<span class=\"CargaHoraria\">Carga Horária</span>"), QStringLiteral("tdDisciplina"), 0, 2)};
    // The area heads must add up to 20 columns, or they would not line up with the names below.
    // Areas of 8 and 5 disciplines leave a filler of 7; a series without areas gets one filler
    // over all 20.
    if (!d.Areas || d.Areas->Vazia()) {
        cabeca << Td(kEspaco, QStringLiteral("NomeArea"), kColunasIntMarinco);
    } else {
        for (int a = 0; a < d.Areas->Quantidade(); ++a) {
            const TAreaConhecHistorico* area = d.Areas->Item(a);
            cabeca << Td(E(area->NomeAreaConhecimento()), QStringLiteral("NomeArea"),
                         area->ListaItensAreaConhecimento()->QuantidadeDisciplinas());
        }
        if (d.Nomes.size() < kColunasIntMarinco)
            cabeca << Td(kEspaco, QStringLiteral("NomeArea"), kColunasIntMarinco - d.Nomes.size());
    }
    cabeca << Td(QStringLiteral("<span class=\"CargaHoraria\">C/H Horas</span>"), QStringLiteral("tdDisciplina"), 0, 2)
           << Td(QStringLiteral("<span class=\"PercentualFaltas\">Total de Faltas</span>"), QStringLiteral("tdDisciplina"), 0, 2)
           << Td(QStringLiteral("<span class=\"PercentualFaltas\">% Faltas</span>"), QStringLiteral("tdDisciplina"), 0, 2)
           << Td(QStringLiteral("Resultado Final"), QStringLiteral("ResultadoFinal"), 0, 2);
    linhas << Tr(cabeca, QStringLiteral("CabecalhoSeries"));
    QStringList nomes;
    for (int i = 0; i < kColunasIntMarinco; ++i)
        nomes << Td(QStringLiteral("<span class=\"NomeDisciplina\">%1</span>").arg(i < d.Nomes.size() ? E(d.Nomes.at(i)) : kEspaco),
                    QStringLiteral("tdDisciplina"));
    linhas << Tr(nomes, QStringLiteral("CabecalhoSeries"));

    // In a detailed table the third column holds the row labels, because the name and day cells
    // stretch over all three rows. The plain table has no labels and shows the hours there.
    QStringList celulas{CelulaNome(s, altura), Td(DiasOuCarga(s, true), QString(), 0, altura)};
    if (detalhe)
        celulas << Td(QStringLiteral("Nota"), QStringLiteral("LabelNota"));
    else
        celulas << (s ? Td(DiasOuCarga(s, false)) : Td(kEspaco, QStringLiteral("LabelNota")));
    // A column's grade is the discipline of that name in the column's area:
    // the same name may stand under two areas.
    const TBuscaDisciplina porArea = [&d](const TSerieHistorico& serie, int coluna) {
        // The lookup holds d by reference, so it must not be kept after this method returns. The
        // column has to be below the number of names, as at() requires it.
        return serie.ListaDisciplinasHistorico()->PorNomeEArea(d.Nomes.at(coluna), d.AreaDaColuna.value(coluna));
    };
    celulas << CelulasDisciplinas(s, d.Nomes, kColunasIntMarinco, EnValorDisciplina::Nota, QStringLiteral("*"), kEspaco, porArea);
    QStringList totais;
    // The null test comes first because the later branches read the series. Hidden grades and a
    // series still in progress get placeholders instead of figures, and all branches give three
    // cells, one for each total column.
    if (!s)
        totais = QStringList{kEspaco, kEspaco, kEspaco};
    else if (!NotasVisiveis(s))
        totais = QStringList(3, Serie() ? QStringLiteral("-") : kEspaco);
    else if (s->ResultadoFinal() == QLatin1String("CURSANDO"))
        totais = QStringList(3, QStringLiteral("-"));
    else
        totais = QStringList{Ou(s->TotalCargaHoraria(), QStringLiteral("-")), E(s->TotalFalta()), TextoPercentual(*s)};
    for (const QString& total : totais)
        celulas << Td(total, QString(), 0, altura);
    celulas << Td(TextoResultado(s), QStringLiteral("ValorCampoResultado"), 0, altura);
    linhas << Tr(celulas);
    // These rows bring only a label and 20 values, 21 cells; the other 6 columns are filled by the
    // cells that span down from the grade row.
    if (detalhe) {
        linhas << Tr(QStringList{Td(QStringLiteral("C.H."), QStringLiteral("LabelNota"))}
                     + CelulasDisciplinas(s, d.Nomes, kColunasIntMarinco, EnValorDisciplina::CargaHoraria, QStringLiteral("*"), kEspaco));
        linhas << Tr(QStringList{Td(QStringLiteral("Faltas"), QStringLiteral("LabelNota"))}
                     + CelulasDisciplinas(s, d.Nomes, kColunasIntMarinco, EnValorDisciplina::Falta, QStringLiteral("*"), kEspaco));
    }
    // The spans add up to the table's width: 1 + 17 + 8 + 1 = 27, which is 3 leading columns, 20
    // disciplines and 4 closing ones.
    linhas << LinhaAno(s, 1, 17, 8, 1) << QStringLiteral("</table>");
    return linhas;
}

QStringList TImpressaoHistoricoFundamentalIntMarinco::PaginaTransferencia() const
{
    const TAluno& a = Aluno();
    const TEscola& e = Escola();
    const QString data = SerieTransferencia() ? DataTransferencia(kEspaco) : kEspaco;
    QStringList p;
    p << QStringLiteral("<table class=\"TabelaTransferencias\">") << QStringLiteral("<tr>") << QStringLiteral("<td>")
      << DadosTransferencia(kColunasIntMarinco, QStringLiteral("TabelaTransferencias"), QStringLiteral("tdDisciplina"),
                            QStringLiteral("Resultado parcial para fins de transferência até: ") + data)
      << QStringLiteral("</td>")
      << QStringLiteral("<td class=\"CampoSistemaAvaliacao\"><u><strong>SISTEMA <br>DE<br>AVALIAÇÃO</strong></u>"
                        "<br><br><u>Trimestral dividida em</u>:<br><br>* 1º Trimestre - 0 a 30 pts.<br>* 2º Trimestre - "
                        "0 a 30 pts.<br>* 3º Trimestre - 0 a 40 pts.<br><br><u>Índice de Aprovação</u><br><br>* Mínimo de "
                        "60 pontos com 75% de Frequência.</td>")
      << QStringLiteral("</tr>")
      << Tr({QStringLiteral("<td class=\"CampoObservacoes\"><strong>Observações:</strong>") + TextoObservacoes()
                 + QStringLiteral("</td>"),
             Td(QString())});
    // InicioCertificado ends inside an open strong tag, so the text joined to it has to begin by
    // closing that tag. The width of 2 matches the results and evaluation columns of the table
    // opened above.
    p << LinhasCertificado(
        false, QStringLiteral("CertificadoLabel"), 2,
        InicioCertificado() + QStringLiteral("</strong>&nbsp; data de nasc.: <strong>")
            + Data(a.DataNascimento(), QStringLiteral("___/___/______")) + QStringLiteral("</strong>, ")
            + QStringLiteral("CONCLUIU o ") + QStringLiteral("9") + QStringLiteral("º ANO "),
        QStringLiteral(
            "Certificamos que: ___________________________&nbsp;&nbsp; Sexo: __________&nbsp;&nbsp;Cor/Raça: "
            "__________&nbsp;&nbsp; filho(a) de: ___________________________ e de ___________________________&nbsp;&nbsp; "
            "natural de: ____________________&nbsp;&nbsp; UF: ____&nbsp; data de nasc.: ___/___/______"),
        QStringLiteral(" CONCLUIU o Ensino Fundamental nos termos da Lei nº 9394 de 20/12/1996 e normas "
                       "complementares do Sistema de Ensino."));
    p << QStringLiteral("</table>") << QStringLiteral("  <br>") << QStringLiteral("  <br>");
    QStringList assinaturas;
    auto signatario = [](const QString& nome, const QString& cargo, const QString& autorizacao) {
        return Td(QStringLiteral("<h1>%1</h1><h2>%2</h2><h3>%3</h3>").arg(E(nome), E(cargo), E(autorizacao)),
                  QStringLiteral("CampoValorAssinatura"));
    };
    // The post decides whether a signatory appears, not the name. The second signatory stands on
    // the left, and the spacer is added only when both are there, so a single signatory gets no
    // empty cell beside it.
    if (!e.CargoII().isEmpty())
        assinaturas << signatario(e.ResponsavelII(), e.CargoII(), e.AutorizacaoII());
    if (!e.CargoI().isEmpty() && !e.CargoII().isEmpty())
        assinaturas << Td(kEspaco, QStringLiteral("CampoEspaco"));
    if (!e.CargoI().isEmpty())
        assinaturas << signatario(e.ResponsavelI(), e.CargoI(), e.AutorizacaoI());
    // The stamp cell spans both rows, which is why the second row has just the signatures cell.
    p << QStringLiteral("<table class=\"TabelaAssinaturas\">")
      << Tr({Td(LocalData(true) + QStringLiteral("."), QStringLiteral("CampoLocalData")),
             Td(QStringLiteral("Documento isento de registros<br>e autenticação, conforme dispõe<br>a lei nº 9394/96 e "
                               "Resolução<br>VORBE nº 002/2001<br><br>AUTENTICAÇÃO / CARIMBO"),
                QStringLiteral("CampoCarimbo"), 0, 2)})
      << Tr({Td(QStringLiteral("<table class=\"TabelaAssinaturas\">") + Tr(assinaturas) + QStringLiteral("</table>"),
                QStringLiteral("CampoAssinaturas"))})
      << QStringLiteral("</table>");
    return p;
}

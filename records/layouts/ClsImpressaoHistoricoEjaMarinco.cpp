/*
 * Builds the two sides of a landscape school record for the adult-education cycles as one HTML
 * string. The base class here lays out the front, with criteria, transfer and signatures on the
 * left leaf and school and student on the right, and leaves the transfer wording and the back to
 * its derived classes. What differs between cycles on the front travels in a TFrente value, fixed
 * at construction, which also feeds the limits. The 1st and 2nd cycle class gathers its component
 * names in its constructor, and both the discipline count and the back table read that list
 * afterwards.
 */
#include "ClsImpressaoHistoricoEjaMarinco.h"

#include "ClsAluno.h"
#include "ClsCalendario.h"
#include "ClsEscola.h"
#include "NxqImpressaoUtils.h"
#include "UntCaminhos.h"

namespace {
// The non-breaking space gives the row some content, so that it keeps a line's height as a
// vertical spacer between blocks.
QString LinhaVazia()
{
    return QStringLiteral("<tr><td>&nbsp;</td></tr>");
}

// A free function, because its result is an argument to the base constructor and no member of the
// layout exists yet at that point. Only the stylesheet varies between the cycles.
TLayoutHistorico::TConfiguracao Configuracao(const QString& css)
{
    TLayoutHistorico::TConfiguracao c;
    c.Css = css;
    c.UsaDisciplinasImpressao = false;
    c.TextoSemNota = false;
    return c;
}
}  // namespace

// The base class is initialised before m_frente, so frente.Css is read while the parameter is
// still whole and the move into the member comes after. Nothing in the initialiser list may read
// frente once it has been moved.
TImpressaoHistoricoEjaMarinco::TImpressaoHistoricoEjaMarinco(const TLGHistoricos::TImpressao& impressao,
                                                             TOpcoesLayoutHistorico opcoes,
                                                             TConsultasLayoutHistorico consultas, TFrente frente)
    : TLayoutHistorico(impressao, std::move(opcoes), std::move(consultas), Configuracao(frente.Css)),
      m_frente(std::move(frente))
{
}

// The highest order and the number of series come from the same field: the 1st and 2nd cycles give
// 2 for both, with order zero accepted and up to 15 disciplines.
TLayoutHistorico::TLimites TImpressaoHistoricoEjaMarinco::Limites() const
{
    TLimites l;
    l.OrdemZero = true;
    l.OrdemMaxima = m_frente.Series;
    l.Series = m_frente.Series;
    l.Disciplinas = m_frente.Disciplinas;
    return l;
}

// Shifts the position by one when the first series is hidden: position 1 then reads order 2, and
// position 2 reads order 3. The result may be null, so callers test it before use.
const TSerieHistorico* TImpressaoHistoricoEjaMarinco::SerieDaPosicao(int posicao) const
{
    return SeriePorOrdem(Historico().ExibirPrimeiraSerie() ? posicao : posicao + 1);
}

QString TImpressaoHistoricoEjaMarinco::DatasCalendario(const TSerieHistorico* serie) const
{
    // A null series skips the calendar lookup altogether. A calendar lacking either date yields an
    // empty text rather than half a range, and the caller decides what fills the cell.
    const TCalendario* calendario = serie ? Calendario(serie->CodigoCalendario()) : nullptr;
    if (!calendario || !calendario->Inicio().Definida() || !calendario->Termino().Definida())
        return QString();
    return calendario->Inicio().Formatar() + QStringLiteral(" à ") + calendario->Termino().Formatar();
}

QString TImpressaoHistoricoEjaMarinco::MontarHtml()
{
    // The front is one table row of three cells: left leaf, a gap column and right leaf. Each leaf
    // method returns a complete table that is nested inside its cell.
    QStringList frente{QStringLiteral("<table class=\"TabelaFrente\">"), QStringLiteral("<tr>"),
                       QStringLiteral("<td class=\"TabelaFolhaFrente\">")};
    frente << FolhaEsquerda() << QStringLiteral("</td>")
           << QStringLiteral("<td class=\"SeparacaoFolhasFrente\">&nbsp;</td>")
           << QStringLiteral("<td class=\"TabelaFolhaFrente\">") << FolhaDireita() << QStringLiteral("</td>")
           << QStringLiteral("</tr>") << QStringLiteral("</table>");
    // Front and back are wrapped as separate pages inside the same page-break block. Verso() is
    // virtual and is reached only here, when the derived object is fully built, so it can rely on
    // the derived class's own lists.
    QStringList html = Inicio();
    html << QStringLiteral("<div id=\"QuebraPagina\">") << Pagina(frente, true) << Pagina(Verso(), true)
         << QStringLiteral("</div>") << Fim();
    return html.join(QLatin1Char('\n'));
}

QStringList TImpressaoHistoricoEjaMarinco::FolhaEsquerda() const
{
    // This value only decides whether the criteria cell stays blank; the text printed comes from
    // TextoCriterios(). The source is the transfer in a transfer print and the record otherwise,
    // and text made of spaces alone counts as empty.
    const QString criterios = ImpressaoTransferencia() ? Transferencia().CriteriosAvaliacao()
                                                       : Historico().CriteriosAvaliacao();
    QStringList linhas{QStringLiteral("<table>")};
    linhas << Tr({Td(QStringLiteral("- CRITÉRIOS DE AVALIAÇÃO"), QStringLiteral("LabelCriteriosAvaliacao"))})
           << LinhaVazia()
           << Tr({Td(criterios.trimmed().isEmpty() ? QString() : TextoCriterios(), QStringLiteral("CriteriosAvaliacao"))});
    // The flag is off for the 1st and 2nd cycles, which get a single spacer row here in place of
    // the legal text.
    if (m_frente.AspectosLegais)
        linhas << Tr({Td(QStringLiteral("- ASPECTOS LEGAIS"), QStringLiteral("LabelAspectosLegais"))}) << LinhaVazia()
               << Tr({Td(QStringLiteral(
                             " O CURSO DE ED. DE JOVENS E ADULTOS - 3º E 4º CICLOS, APROVADO PELO CONSELHO MUNICIPAL DE "
                             "EDUCAÇÃO, ATRAVÉS DA RESOLUÇÃO Nº 002 DE 09/07/2013. <br><br>O PROCESSO DE ESTUDOS ESTÁ "
                             "ESTRUTURADO PEDAGOGICAMENTE EM 04 (QUATRO PERÍODOS) COM CARGA HORÁRIA TOTAL FIXADA EM 1.600 "
                             "(HUM MIL E SEISCENTAS HORAS/ AULAS), EM REGIME ESCOLAR PRÓPRIO, EQUIVALENTE À 04 (QUATRO) "
                             "SÉRIES FINAIS DE ENSINO FUNDAMENTAL."),
                         QStringLiteral("CriteriosAvaliacao"))})
               << LinhaVazia();
    else
        linhas << LinhaVazia();
    // The statement stands whenever the student has a transfer, in a record print too.
    if (!Transferencia().ListaSeriesHistorico()->Vazia())
        linhas << Tr({Td(QStringLiteral("- TRANSFERÊNCIA"), QStringLiteral("LabelTransferencia"))}) << LinhaVazia()
               << Tr({Td(TextoTransferencia(), QStringLiteral("Transferencia"))});
    else
        linhas << QStringLiteral("<br>") << QStringLiteral("<br>") << Tr({Td(QString(), QStringLiteral("Transferencia"))});
    // The signature line is a small table nested in one cell, so its three columns (director, gap,
    // secretary) do not force columns onto the leaf's single-column table.
    linhas << Tr({Td(LocalData() + QStringLiteral("."), QStringLiteral("LocalDataFrente"))})
           << Tr({Td(QStringLiteral("<table class=\"TabelaAssinaturas\">")
                     + Tr({Td(QStringLiteral("Diretor(a)"), QStringLiteral("CampoValorAssinatura")),
                           Td(Espaco(), QStringLiteral("CampoEspaco")),
                           Td(QStringLiteral("Secretário(a) Escolar"), QStringLiteral("CampoValorAssinatura"))})
                     + QStringLiteral("</table>"))})
           << QStringLiteral("</table>");
    return linhas;
}

QStringList TImpressaoHistoricoEjaMarinco::FolhaDireita() const
{
    const TEscola& e = Escola();
    const TAluno& a = Aluno();
    // The labels are narrow literals with accented letters, so they must be read as UTF-8 before
    // they are placed in the bold tag. The helper does not touch the value, which callers append
    // after it.
    auto negrito = [](const char* rotulo) { return QStringLiteral("<strong>%1</strong>").arg(QString::fromUtf8(rotulo)); };
    // Each location is tested by itself, so a value that is neither urban nor rural leaves both
    // boxes unmarked.
    const bool urbana = e.Localizacao() == EnLocalizacao::LocalizacaoUrbana;
    const bool rural = e.Localizacao() == EnLocalizacao::LocalizacaoRural;
    // The country is compared with the exact text "BRASIL". Only that value prints the birthplace
    // and state; another value, even an empty one, prints the country line instead.
    const QString origem = a.PaisOrigem() != QLatin1String("BRASIL")
                               ? negrito("País de origem: ") + E(a.PaisOrigem())
                               : negrito("Naturalidade: ") + E(a.Naturalidade() + QStringLiteral(" - ") + a.UFNaturalidade());
    // The opening row here holds just the letterhead. The school and student tables, the line
    // breaks and the footer with the equivalence and the act share one later cell, whose closing
    // tags are the last ones added, so blocks inserted between them must stay balanced. The
    // fourteen spaces before the mother's label push it in under the father's.
    QStringList linhas{QStringLiteral("<table>"), QStringLiteral("<tr><td class=\"Centralizado\">")};
    linhas << ImpressaoUtils::Timbre() << QStringLiteral("</td></tr>") << LinhaVazia() << LinhaVazia()
           << QStringLiteral("<tr><td class=\"TabelaFolhaFrente\">") << QStringLiteral("<div class=\"Titulo\">")
           << QStringLiteral("  <h1>HISTÓRICO ESCOLAR</h1>") << QStringLiteral("  <h2>ENSINO FUNDAMENTAL</h2>")
           << QStringLiteral("  <h2>EDUCAÇÃO DE JOVENS E ADULTOS - %1</h2>").arg(m_frente.Ciclos)
           << QStringLiteral("</div>") << QStringLiteral("</td></tr>") << LinhaVazia() << LinhaVazia() << LinhaVazia()
           << QStringLiteral("<tr><td>") << QStringLiteral("<table class=\"DadosEscola\">")
           << Tr({Td(negrito("Escola: ") + E(e.Nome()), QStringLiteral("CampoEscola"), 2)})
           << Tr({Td(negrito("Endereço: ") + E(e.Endereco()) + QStringLiteral(", nº ")
                         + (e.Numero().isEmpty() ? Espaco() : E(e.Numero())) + QStringLiteral(" - ") + E(e.Bairro()),
                     QStringLiteral("CampoEscola"), 2)})
           << Tr({Td(negrito("Município: ") + E(e.Municipio() + QStringLiteral(" - ") + e.UF()), QStringLiteral("CampoMunicipio")),
                  Td(negrito("CEP: ") + E(e.Cep()), QStringLiteral("CampoMunicipio"))})
           << Tr({Td(negrito("Localização:") + (urbana ? QStringLiteral("Urbana ( X ) ") : QStringLiteral("Urbana (   ) "))
                         + (rural ? QStringLiteral("Rural ( X )") : QStringLiteral("Rural (   )")),
                     QStringLiteral("CampoMunicipio")),
                  Td(negrito("Tel:") + E(e.Telefone()), QStringLiteral("CampoMunicipio"))})
           << Tr({Td(negrito("Ato de Criação:") + E(e.AtoCriacaoEscola()), QStringLiteral("CampoMunicipio")),
                  Td(negrito("Data de Publicação:") + Data(e.DataCriacaoEscola()), QStringLiteral("CampoMunicipio"))})
           << QStringLiteral("</table>") << QStringLiteral("<br>") << QStringLiteral("<table class=\"DadosAluno\">")
           << Tr({Td(negrito("Aluno: ") + E(Historico().NomeAluno()), QStringLiteral("CampoAluno"))})
           << Tr({Td(negrito("Data de Nascimento: ") + Data(a.DataNascimento()), QStringLiteral("CampoAluno"))})
           << Tr({Td(origem, QStringLiteral("CampoAluno"))})
           << Tr({Td(negrito("Filiação: Pai: ") + E(a.NomePai()), QStringLiteral("CampoAluno"))})
           << Tr({Td(QStringLiteral("<strong>%1 Mãe: </strong>").arg(Espaco().repeated(14)) + E(a.NomeMae()),
                     QStringLiteral("CampoAluno"))})
           << QStringLiteral("</table>") << QStringList(5, QStringLiteral("<br>"))
           << QStringLiteral("<table class=\"TabelaRodape\">")
           << Tr({Td(E(Opcoes().Municipio) + QStringLiteral(" - ") + E(Opcoes().UF), QStringLiteral("Local"))})
           << Tr({Td(QStringLiteral("<strong>%1</strong>").arg(m_frente.Equivalencia), QStringLiteral("DescricaoCurso"))})
           << Tr({Td(m_frente.Ato)}) << QStringLiteral("</table>") << QStringLiteral("</td></tr>")
           << QStringLiteral("</table>");
    return linhas;
}

// ----- 1st and 2nd cycles -----

TImpressaoHistoricoEja1e2CicloMarinco::TImpressaoHistoricoEja1e2CicloMarinco(const TLGHistoricos::TImpressao& impressao,
                                                                             TOpcoesLayoutHistorico opcoes,
                                                                             TConsultasLayoutHistorico consultas)
    : TImpressaoHistoricoEjaMarinco(
          impressao, std::move(opcoes), std::move(consultas),
          TFrente{CaminhoCssHistoricoEja1e2CicloMarinco(), 2, 15, QStringLiteral("1º E 2º CICLOS"),
                  QStringLiteral("EQUIVALENTE ÀS 04 (QUATRO) SÉRIES INICIAIS DO ENSINO FUNDAMENTAL"),
                  QStringLiteral("ATO DE AUTORIZAÇÃO RESOLUÇÃO Nº 001/2002 VORBE"), false})
{
    // Both sources append to the same list, so this order fixes the order of the printed rows: the
    // transfer's components come ahead of the record's. The list has to be filled here because
    // QuantidadeDisciplinasVerificada() simply returns its size.
    if (ImpressaoTransferencia())
        Transferencia().ListaSeriesHistorico()->NomesDisciplinas(m_nomes);
    // The list of series to print may be null, in which case only the transfer's names, if there
    // are any, remain.
    if (SeriesImpressao())
        SeriesImpressao()->NomesDisciplinas(m_nomes);
}

QString TImpressaoHistoricoEja1e2CicloMarinco::TextoTransferencia() const
{
    // Without a defined date the sentence ends in two blank spaces instead of a bold date and full
    // stop.
    return QStringLiteral("A PRESENTE TRANSFERÊNCIA FOI EXPEDIDA EM VISTA A SOLICITAÇÃO EM ")
           + (Transferencia().DataTransferencia().Definida()
                  ? QStringLiteral("<strong>%1</strong>.").arg(DataTransferencia(QString()))
                  : QStringLiteral("&nbsp;&nbsp;"));
}

QStringList TImpressaoHistoricoEja1e2CicloMarinco::Verso() const
{
    // The results and observations follow the printed positions, so they shift when the first
    // series is hidden, unlike the calendar dates further down.
    const TSerieHistorico* ciclos[] = {SerieDaPosicao(1), SerieDaPosicao(2)};
    QStringList linhas{QStringLiteral("<table class=\"TabelaSeries\">")};
    // The table has five columns: one for the component, two under the final result and two for
    // the cycles. The component heading spans all three heading rows and the result heading the
    // first two, which is why the next row supplies only the two date cells.
    linhas << Tr({Td(QStringLiteral("Componentes Curriculares"), QString(), 0, 3),
                  Td(QStringLiteral("Resultado Final"), QStringLiteral("Ciclo"), 2, 2),
                  Td(QStringLiteral("1º CICLO"), QStringLiteral("Ciclo")), Td(QStringLiteral("2º CICLO"), QStringLiteral("Ciclo"))},
                 QStringLiteral("CabecalhoSeries"));
    // The dates are those of the series of orders 1 and 2, whether printed or not.
    QStringList datas;
    for (int ordem : {1, 2}) {
        const QString texto = DatasCalendario(SeriePorOrdem(ordem));
        datas << Td(texto.isEmpty() ? Espaco() : texto, QStringLiteral("Ciclo"));
    }
    linhas << Tr(datas, QStringLiteral("CabecalhoSeries"))
           << Tr({Td(QStringLiteral("1º CICLO"), QStringLiteral("AlturaLinhaMenor")),
                  Td(QStringLiteral("2º CICLO"), QStringLiteral("AlturaLinhaMenor")),
                  Td(QStringLiteral("Observações"), QStringLiteral("AlturaLinhaMenor"), 2)},
                 QStringLiteral("CabecalhoSeries"));
    // Equals the discipline limit of 15 passed by the constructor, and serves both as the row
    // count and as the height of the spanning cells. Change them together, since names past this
    // row are not printed.
    constexpr int kLinhas = 15;
    for (int r = 0; r < kLinhas; ++r) {
        // Rows beyond the last name still get a blank cell, so the table keeps its full height;
        // with 9 names, rows 9 to 14 are empty.
        QStringList celulas{Td(r < m_nomes.size() ? E(m_nomes.at(r)) : Espaco(), QStringLiteral("NomeDisciplina"))};
        // Results and observations are written once per cycle and span all the rows, so only the
        // first row carries five cells. Repeating them in later rows would push the table wider.
        if (r == 0) {
            for (const TSerieHistorico* s : ciclos)
                celulas << Td(QStringLiteral("<span class=\"ResultadoSerie\">%1</span>").arg(s ? TextoResultado(s) : Espaco()),
                              QStringLiteral("tdResultadoSerie"), 0, kLinhas);
            for (const TSerieHistorico* s : ciclos)
                celulas << Td(s ? Ou(s->Observacao(), Espaco()) : Espaco(), QStringLiteral("ObservacaoSerie"), 0, kLinhas);
        }
        linhas << Tr(celulas);
    }
    // The closing rows span the five columns counted in the heading.
    linhas << Tr({Td(TextoObservacoes(), QStringLiteral("Observacao"), 5)})
           << Tr({Td(LocalData(), QStringLiteral("LocalDataVerso"), 5)}) << QStringLiteral("</table>");
    return linhas;
}

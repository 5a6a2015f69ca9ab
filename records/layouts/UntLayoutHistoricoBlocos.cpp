// The blocks the layouts build their pages from: cells and grids, texts,
// signatories and the guide by period.
#include "UntLayoutHistorico.h"

#include "ClsErroConversao.h"
#include "ClsAluno.h"
#include "ClsAreasConhecHistorico.h"
#include "ClsEscola.h"
#include "EnumNacionalidade.h"
#include "EnumSexo.h"
#include "UntLGControlUtils.h"

// ----- cells and grids -----

QString TLayoutHistorico::Td(const QString& conteudo, const QString& classe, int colspan, int rowspan)
{
    // The class, like the content, goes into the tag exactly as given, so callers pass plain class
    // names and escape any text that comes from data.
    QString abertura = QStringLiteral("<td");
    if (!classe.isEmpty())
        abertura += QStringLiteral(" class=\"%1\"").arg(classe);
    // A span of 0 writes no attribute, which lets callers pass a computed count directly: Td(x, c,
    // 0, 2) gives a rowspan only.
    if (colspan > 0)
        abertura += QStringLiteral(" colspan=\"%1\"").arg(colspan);
    if (rowspan > 0)
        abertura += QStringLiteral(" rowspan=\"%1\"").arg(rowspan);
    // The content is concatenated rather than passed through arg(), so a "%1" inside a school's or
    // student's text stays literal.
    return abertura + QLatin1Char('>') + conteudo + QStringLiteral("</td>");
}

QString TLayoutHistorico::Tr(const QStringList& celulas, const QString& classe)
{
    return (classe.isEmpty() ? QStringLiteral("<tr>") : QStringLiteral("<tr class=\"%1\">").arg(classe))
           + celulas.join(QString()) + QStringLiteral("</tr>");
}

// A count of 0 or less gives an empty list, so the result can be appended to a row without a
// check.
QStringList TLayoutHistorico::Vazias(int n, const QString& classe)
{
    QStringList celulas;
    for (int i = 0; i < n; ++i)
        celulas << Td(QStringLiteral("&nbsp;"), classe);
    return celulas;
}

// Works out which series orders the grid's row blocks stand for. With 9 series, no order 0 and the
// first one shown, there are 9 blocks for orders 1 to 9 and the detail threshold is 5. With the
// first one hidden there are 8 blocks, Deslocamento is 1, and Ordem(0) to Ordem(7) give 2 to 9.
TLayoutHistorico::TGeometria TLayoutHistorico::Geometria() const
{
    TGeometria g;
    const int quantidade = m_historico->QuantidadeSeries();
    const bool ordemZero = m_historico->ListaSeriesHistorico()->PossuiSerieOrdemZero();
    const bool exibirPrimeira = m_historico->ExibirPrimeiraSerie();
    g.Linhas = quantidade;
    // A series of order 0 is added on top of QuantidadeSeries, so 9 series plus order 0 give 10
    // blocks, starting at order 0.
    if (ordemZero) {
        g.PrimeiraOrdem = 0;
        ++g.Linhas;
    }
    if (!exibirPrimeira && quantidade > 1)
        --g.Linhas;
    // This reads the final Linhas, so it must come after both adjustments above. Eight blocks
    // start from 4, other counts from 5; an order 0 lowers the threshold by one and a hidden first
    // series raises it by one. Nine series with the first hidden give 8 blocks and 4 - 0 + 1 = 5;
    // nine plus order 0, all shown, give 5 - 1 + 0 = 4.
    g.OrdemDetalhe = (g.Linhas == 8 ? 4 : 5) - (ordemZero ? 1 : 0) + (exibirPrimeira ? 0 : 1);
    g.Deslocamento = exibirPrimeira ? 0 : 1;
    return g;
}

// Fills one row of the grid, keeping its width at `colunas` on every path: blank cells, one
// spanning cell, or one cell per column. `semDisciplina` goes into the page unescaped, so it has
// to be ready markup such as "&nbsp;" or "-".
QStringList TLayoutHistorico::CelulasDisciplinas(const TSerieHistorico* serie, const QStringList& nomes, int colunas,
                                                 EnValorDisciplina valor, const QString& semDisciplina,
                                                 const QString& semValor, const TBuscaDisciplina& busca) const
{
    // Without an entry or names there is nothing to look up, and the row is still filled so that
    // the table keeps its shape.
    if (!serie || nomes.isEmpty())
        return Vazias(colunas);
    // A series covered by a legal provision shows it across the grades.
    if (valor == EnValorDisciplina::Nota && serie->SerieAmparada())
        return {Td(E(serie->AmparoLegal()), QString(), colunas)};
    // The legal provision has already returned above, so it is printed even for an entry whose
    // values are hidden.
    const bool visivel = NotasVisiveis(serie);
    QStringList celulas;
    for (int i = 0; i < colunas; ++i) {
        // Columns past the last name stay blank and never take `semDisciplina`, which marks a
        // named discipline the series lacks. With 10 names and 12 columns, the last two cells are
        // blank.
        if (i >= nomes.size()) {
            celulas << Td(QStringLiteral("&nbsp;"));
            continue;
        }
        // `busca` replaces the search by name when a layout supplies one. It gets the column
        // index, which is below nomes.size() here.
        const TDisciplinaHistorico* disciplina =
            busca ? busca(*serie, i) : serie->ListaDisciplinasHistorico()->PorNome(nomes.at(i));
        // Absence is tested before visibility: a hidden entry shows "-" only for disciplines it
        // has, and `semDisciplina` for the others.
        if (!disciplina)
            celulas << Td(semDisciplina);
        else if (!visivel)
            celulas << Td(QStringLiteral("-"));
        else if (valor == EnValorDisciplina::Nota)
            celulas << CelulaNota(*serie, disciplina, semValor);
        else
            celulas << Td(Ou(valor == EnValorDisciplina::CargaHoraria ? disciplina->CargaHoraria() : disciplina->Falta(),
                             semValor));
    }
    return celulas;
}

// Flattens the three levels into one row per discipline. The rows hold plain pointers into
// `areas`, so the list must outlive them. `minimo` only pads and never cuts: an area whose items
// have 2 and 1 disciplines gives 3 rows, and a minimum of 5 adds 2 fillers.
QList<TLayoutHistorico::TLinhaArvore> TLayoutHistorico::LinhasArvore(const TListaAreasConhecHistorico& areas,
                                                                      int minimo)
{
    QList<TLinhaArvore> linhas;
    for (int a = 0; a < areas.Quantidade(); ++a) {
        const TAreaConhecHistorico* area = areas.Item(a);
        bool primeiraArea = true;
        for (int i = 0; i < area->ListaItensAreaConhecimento()->Quantidade(); ++i) {
            const TItemAreaConhecHistorico* item = area->ListaItensAreaConhecimento()->Item(i);
            for (int d = 0; d < item->ListaAreasCurricularesHistorico()->Quantidade(); ++d) {
                linhas << TLinhaArvore{area, item, item->ListaAreasCurricularesHistorico()->Item(d), primeiraArea, d == 0};
                // Cleared only once a row exists, so an area whose first item has no disciplines
                // still gets its opening row from a later item.
                primeiraArea = false;
            }
        }
    }
    while (linhas.size() < minimo)
        linhas << TLinhaArvore{};
    return linhas;
}

// Keeps each row at the same width: 3 columns when `possuiItens`, else 2. With items, that is area
// + item + name (1+1+1), area + name where the item has no name (1+2), a named area without items
// + name (2+1), or the name alone (3).
QStringList TLayoutHistorico::CelulasArvore(const TLinhaArvore& l, bool possuiItens, bool areaEmSpan)
{
    QStringList celulas;
    const bool areaNomeada = l.Area && !l.Area->NomeAreaConhecimento().isEmpty();
    const bool itemNomeado = l.Item && !l.Item->NomeItemAreaConhecimento().isEmpty();
    const bool areaComItens = l.Area && l.Area->PossuiItensAreaConhecimento();
    // These become rowspans, so they have to match the number of rows LinhasArvore made for the
    // same area and item. They stay 0 for a missing or unnamed one, which also covers filler rows,
    // whose pointers are null.
    const int a = areaNomeada ? l.Area->ListaItensAreaConhecimento()->QuantidadeDisciplinas() : 0;
    const int i = itemNomeado ? l.Item->ListaAreasCurricularesHistorico()->Quantidade() : 0;
    if (areaNomeada && areaComItens) {
        // Only the opening row carries the area cell. Its rowspan reaches over the following rows,
        // and repeating it there would push their cells to the right.
        if (l.PrimeiraDaArea)
            celulas << (areaEmSpan ? Td(QStringLiteral("<span class=\"AreaConhecimento\">%1</span>")
                                            .arg(E(l.Area->NomeAreaConhecimento())),
                                        QStringLiteral("tdAreaConhecimento"), 0, a)
                                   : Td(E(l.Area->NomeAreaConhecimento()), QStringLiteral("AreaConhecimento"), 0, a));
        if (itemNomeado && l.PrimeiraDoItem)
            celulas << Td(E(l.Item->NomeItemAreaConhecimento()), QStringLiteral("ItemAreaConhecimento"), 0, i);
    } else if (areaNomeada && l.PrimeiraDaArea) {
        // An area without items of its own takes the item column too when the grid has one, so the
        // discipline names stay aligned.
        celulas << Td(E(l.Area->NomeAreaConhecimento()), QStringLiteral("AreaConhecimentoComItem"), possuiItens ? 2 : 0, a);
    }
    const QString nome = l.Disciplina ? E(l.Disciplina->NomeAreaCurricular()) : QString();
    // With neither an area nor an item named, the discipline takes the full width; a filler row
    // comes here as well, with empty text.
    if (a > 0 || i > 0)
        celulas << Td(nome, QStringLiteral("NomeDisciplina"), !itemNomeado && areaComItens ? 2 : 0);
    else
        celulas << Td(nome, QStringLiteral("AreaConhecimentoComDisciplina"), possuiItens ? 3 : 2);
    return celulas;
}

// ----- blocks of the first page -----

QStringList TLayoutHistorico::TabelaEscolaUnidade() const
{
    const TEscola& e = Escola();
    // Each row fills six columns: a label with a value spanning 5, or three pairs of label and
    // value. A changed cell count needs the spans changed with it. The dates come from Data() as
    // ready markup, so they are not escaped again.
    return {QStringLiteral("<table class=\"DadosEscola\">"),
            Tr({Td(QStringLiteral("Unidade Escolar: "), QStringLiteral("LabelEscola")),
                Td(E(e.Nome()), QStringLiteral("ValorCampoEscola"), 5)}),
            Tr({Td(QStringLiteral("Endereço: "), QStringLiteral("LabelEndereco")),
                Td(E(e.EnderecoCompleto() + QStringLiteral(" - ") + e.Cep()), QStringLiteral("ValorCampoEndereco"), 5)}),
            Tr({Td(QStringLiteral("Ato Criação: "), QStringLiteral("LabelAtoCriacao")),
                Td(E(e.AtoCriacaoEscola()), QStringLiteral("ValorCampoAtoCriacao")),
                Td(QStringLiteral("Data Publicação: "), QStringLiteral("LabelDataPublicacao")),
                Td(Data(e.DataCriacaoEscola()), QStringLiteral("ValorCampoDataPublicacao")),
                Td(QStringLiteral("Telefone: "), QStringLiteral("LabelTelefone")),
                Td(E(e.Telefone()), QStringLiteral("ValorCampoTelefone"))}),
            Tr({Td(QStringLiteral("Ato Aprovação: "), QStringLiteral("LabelAtoAprovacao")),
                Td(E(e.AtoAprovacaoEscola()), QStringLiteral("ValorCampoAtoAprovacao")),
                Td(QStringLiteral("Data Publicação: "), QStringLiteral("LabelDataPublicacao")),
                Td(Data(e.DataAprovacaoEscola()), QStringLiteral("ValorCampoDataPublicacao")),
                Td(QStringLiteral("E-mail: "), QStringLiteral("LabelEmail")),
                Td(E(e.Email().toLower()), QStringLiteral("ValorCampoEmail"))}),
            QStringLiteral("</table>")};
}

// Returns rows only; the layout opens the table, may add rows of its own and closes it. The rows
// use the same six columns as the school table. The name comes from the record, the other data
// from the student's registration.
QStringList TLayoutHistorico::LinhasAlunoFiliacao() const
{
    const TAluno& a = Aluno();
    return {Tr({Td(QStringLiteral("Aluno: "), QStringLiteral("LabelAluno")),
                Td(E(Historico().NomeAluno()), QStringLiteral("ValorCampoAluno"), 5)}),
            Tr({Td(QStringLiteral("Data Nasc.: "), QStringLiteral("LabelDataNascimento")),
                Td(Data(a.DataNascimento()), QStringLiteral("ValorCampoDataNascimento")),
                Td(QStringLiteral("Naturalidade: "), QStringLiteral("LabelNaturalidade")),
                Td(E(a.Naturalidade() + QStringLiteral(" - ") + a.UFNaturalidade()), QStringLiteral("ValorCampoNaturalidade")),
                Td(QStringLiteral("Pai: "), QStringLiteral("LabelPai")), Td(E(a.NomePai()), QStringLiteral("ValorCampoPai"))}),
            Tr({Td(QStringLiteral("Sexo: "), QStringLiteral("LabelSexo")),
                Td(E(EnSexo::ToStr(a.Sexo())), QStringLiteral("ValorCampoSexo")),
                Td(QStringLiteral("Nacionalidade: "), QStringLiteral("LabelNacionalidade")),
                Td(E(EnNacionalidade::ToStr(a.Nacionalidade())), QStringLiteral("ValorCampoNacionalidade")),
                Td(QStringLiteral("Mãe: "), QStringLiteral("LabelMae")), Td(E(a.NomeMae()), QStringLiteral("ValorCampoMae"))})};
}

// ----- blocks of the second page -----

QStringList TLayoutHistorico::SeparacaoCabecalho()
{
    return {QStringLiteral("<div class=\"SeparacaoCabecalho\">"), QStringLiteral("  <td>&nbsp;</td>"),
            QStringLiteral("</div>"), QStringLiteral("<br>")};
}

// The first head spans both rows, so the second row starts directly with the first period's
// labels. Three periods with three labels give 1 + 3 cells above and 9 below, 10 columns in all.
// LinhasGuia writes three cells per period, so `rotulos` needs three entries to line up. Head and
// labels are inserted unescaped.
QStringList TLayoutHistorico::CabecasGuia(const QString& cabeca, const QString& classeCabeca,
                                          const QString& classePeriodo, const QStringList& rotulos) const
{
    QStringList linha1{Td(cabeca, classeCabeca, 0, 2)};
    QStringList linha2;
    for (int p = 0; p < m_quantidadePeriodos; ++p) {
        linha1 << Td(NomePeriodo(p), classePeriodo, int(rotulos.size()));
        for (const QString& rotulo : rotulos)
            linha2 << Td(rotulo, QStringLiteral("LabelNota"));
    }
    return {Tr(linha1), Tr(linha2)};
}

// Returns exactly `linhas` rows whatever the number of disciplines: 12 rows with 9 names give 9
// discipline rows and 3 without a name, while names past the last row are not printed.
QStringList TLayoutHistorico::LinhasGuia(int linhas, const std::function<QString(int)>& linhaSemNome) const
{
    const QString espaco = QStringLiteral("&nbsp;");
    const QStringList& nomes = m_disciplinasTransferencia;
    // Without the transfer's series, or without names, every row goes through the path for rows
    // without a name.
    const bool comNomes = m_serieTransferencia && !nomes.isEmpty();
    QStringList resultado;
    for (int i = 0; i < linhas; ++i) {
        if (comNomes && i < nomes.size()) {
            QStringList celulas{Td(E(nomes.at(i)), QStringLiteral("NomeDisciplinas"))};
            // Periods count from 1 here because DisciplinaPeriodo takes the period's order,
            // whereas NomePeriodo takes an index from 0.
            for (int p = 1; p <= m_quantidadePeriodos; ++p) {
                // A discipline may lack an entry in some period; three blanks then hold that
                // period's place, so later periods stay under their heads.
                const TDisciplinaHistorico* d = DisciplinaPeriodo(nomes.at(i), p);
                if (d)
                    celulas << CelulaNotaPeriodo(d, espaco) << Td(Ou(d->CargaHoraria(), espaco)) << Td(Ou(d->Falta(), espaco));
                else
                    celulas << Vazias(3);
            }
            resultado << Tr(celulas);
            continue;
        }
        // The function is tested first because calling an empty std::function throws. It receives
        // the row's index in the whole guide, not its distance from the last name: with 9 names,
        // the first call gets 9.
        const QString propria = linhaSemNome ? linhaSemNome(i) : QString();
        // A text from `linhaSemNome` stands for the complete row, tags included, and must fill the
        // same width as the blank one: 1 + 3 cells per period, so 10 cells for three periods.
        resultado << (propria.isEmpty() ? Tr(QStringList{Td(espaco, QStringLiteral("NomeDisciplinas"))}
                                             + Vazias(3 * m_quantidadePeriodos))
                                        : propria);
    }
    return resultado;
}

QStringList TLayoutHistorico::TabelaCriteriosObservacoes() const
{
    // `texto` arrives escaped and with its "<br>" marks from LinhasTexto; escaping it again would
    // print the tags as text. The titles are read as UTF-8 because they hold accented letters,
    // while the class names are plain ASCII.
    auto tabela = [](const char* classe, const char* titulo, const char* classeCampo, const QString& texto) {
        return QStringLiteral("<table class=\"%1\">").arg(QLatin1String(classe))
               + Tr({Td(QString::fromUtf8(titulo), QStringLiteral("Titulo"))})
               + Tr({Td(texto, QLatin1String(classeCampo))}) + QStringLiteral("</table>");
    };
    // Each inner table sits in a cell of one outer row, which keeps the two side by side, with a
    // blank cell as the gap.
    return {QStringLiteral("<table class=\"TabelaCriteriosObservacoes\">"),
            Tr({Td(tabela("TabelaCriterios", "Critérios de Avaliação", "CampoCriteriosAvaliacao", TextoCriterios()),
                   QStringLiteral("tdCriterios")),
                Td(QStringLiteral("&nbsp;")),
                Td(tabela("TabelaObservacoes", "Observações", "CampoObservacoes", TextoObservacoes()),
                   QStringLiteral("tdObservacoes"))}),
            QStringLiteral("</table>")};
}

QStringList TLayoutHistorico::TabelaAssinaturasEscola() const
{
    // The spans of 3 match the widest form of LinhasSignatarios: signatory, gap, signatory.
    // LocalData throws on an invalid print date, so in that case no part of the table is returned.
    return QStringList{QStringLiteral("<table class=\"TabelaAssinaturas\">"),
                       Tr({Td(LocalData(), QStringLiteral("CampoLocalData"), 3)}),
                       Tr({Td(QStringLiteral("&nbsp;"), QStringLiteral("LinhaEspacoAssinatura"), 3)})}
           + LinhasSignatarios() + QStringList{QStringLiteral("</table>")};
}

// ----- texts -----

QString TLayoutHistorico::TextoCriterios() const
{
    // The print kind alone picks the source. A transfer print with no criteria shows a blank and
    // does not fall back to the record's text.
    return LinhasTexto(ImpressaoTransferencia() ? m_transferencia->CriteriosAvaliacao()
                                                : m_historico->CriteriosAvaliacao());
}

QString TLayoutHistorico::TextoObservacoes() const
{
    return LinhasTexto(ImpressaoTransferencia() ? m_transferencia->Observacao() : m_historico->Observacao());
}

QString TLayoutHistorico::LocalData() const
{
    return LocalData(false);
}

// `separador` counts only with `tituloMinusculo`; otherwise a plain ", " is used. It is inserted
// unescaped, which is what lets the default carry "&nbsp;".
QString TLayoutHistorico::LocalData(bool tituloMinusculo, const QString& separador) const
{
    QDate data;
    // The print date is held as text and has to be converted before the month's name and the year
    // can be taken from it. The error leaves through every block that prints the date.
    if (!MorUtils::TextoParaData(m_dataImpressao, data))
        throw EErroConversao(QStringLiteral("'%1' não é uma data válida.").arg(m_dataImpressao));
    const QString municipio = tituloMinusculo ? ControlUtils::CapitalizarTitulo(m_opcoes.Municipio) : m_opcoes.Municipio;
    const QString mes = ControlUtils::NomeMes(data.month());
    return E(municipio) + QStringLiteral(" - ") + E(m_opcoes.UF) + (tituloMinusculo ? separador : QStringLiteral(", "))
           + ControlUtils::FormatarDiaMes(QStringLiteral("DAY"), data) + QStringLiteral(" de ")
           + (tituloMinusculo ? mes.toLower() : mes) + QStringLiteral(" de ") + QString::number(data.year());
}

// A signatory counts as present by the post, not by the name: a name without a post is left out,
// and a post without a name prints with an empty name cell.
QStringList TLayoutHistorico::LinhasSignatarios() const
{
    const TEscola& e = *m_escola;
    const bool primeiro = !e.CargoI().isEmpty();
    const bool segundo = !e.CargoII().isEmpty();
    // Both values go in through a single arg() call, which replaces the markers in one pass, so a
    // "%1" or "%2" in a person's name is not taken for a marker.
    auto celula = [](const char* classe, const QString& valor) {
        return QStringLiteral("      <td class=\"%1\">%2</td>").arg(QLatin1String(classe), E(valor));
    };
    QStringList linhas;
    if (primeiro && segundo) {
        // The second signatory stands on the left and the first on the right. The gap cell spans
        // three rows, so the rows for post and authorisation hold only two cells each.
        linhas << QStringLiteral("    <tr>") << celula("CampoNomeAssinatura", e.ResponsavelII())
               << QStringLiteral("      <td class=\"CampoEspaco\" rowspan=\"3\">&nbsp;</td>")
               << celula("CampoNomeAssinatura", e.ResponsavelI()) << QStringLiteral("    </tr>");
        linhas << QStringLiteral("    <tr>") << celula("CampoCargoAssinatura", e.CargoII())
               << celula("CampoCargoAssinatura", e.CargoI()) << QStringLiteral("    </tr>");
        linhas << QStringLiteral("    <tr>") << celula("CampoAutorizacaoAssinatura", e.AutorizacaoII())
               << celula("CampoAutorizacaoAssinatura", e.AutorizacaoI()) << QStringLiteral("    </tr>");
        return linhas;
    }
    if (!primeiro && !segundo)
        return linhas;
    // Exactly one of the two is present from here on, so this flag also says whose name, post and
    // authorisation to read.
    const bool i = primeiro;
    for (const auto& [classe, valor] : {std::pair{"CampoNomeAssinatura", i ? e.ResponsavelI() : e.ResponsavelII()},
                                        std::pair{"CampoCargoAssinatura", i ? e.CargoI() : e.CargoII()},
                                        std::pair{"CampoAutorizacaoAssinatura", i ? e.AutorizacaoI() : e.AutorizacaoII()}})
        linhas << QStringLiteral("    <tr>") << celula(classe, valor) << QStringLiteral("    </tr>");
    return linhas;
}

QString TLayoutHistorico::DataTransferencia(const QString& vazio) const
{
    return Data(m_transferencia->DataTransferencia(), vazio);
}

// The transfer's own period list, once set, replaces the defaults entirely: with two names in it,
// index 2 gives an empty text even if a third default exists. Its names are escaped, whereas the
// defaults belong to the layout and go in as written.
QString TLayoutHistorico::NomePeriodo(int indice) const
{
    if (m_periodosTransferencia)
        return indice < m_periodosTransferencia->size() ? E(m_periodosTransferencia->at(indice)) : QString();
    return indice < m_configuracao.NomesPeriodosPadrao.size() ? m_configuracao.NomesPeriodosPadrao.at(indice)
                                                              : QString();
}

// `ordemPeriodo` starts at 1. The result still belongs to the series' list and is null when there
// is no transfer series, so callers test it before use.
TDisciplinaHistorico* TLayoutHistorico::DisciplinaPeriodo(const QString& nome, int ordemPeriodo) const
{
    return m_serieTransferencia ? m_serieTransferencia->ListaDisciplinasHistorico()->PorNomeEOrdem(nome, ordemPeriodo)
                                : nullptr;
}

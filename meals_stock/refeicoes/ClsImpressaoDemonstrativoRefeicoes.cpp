/*
 * Prints the quarterly statement of school meals, a two-page HTML form partly filled from the
 * records and partly left blank for handwriting. LerDados first collects the school, the three
 * months, the daily items, the sums and the stock movement into one data object. The page object
 * takes that over, and the methods that build the markup read it without going back to the logic
 * layer. Both daily grids find their dates through Dia and their holidays through Feriado. A
 * quarter without items ends in ValidarParametros, whose exception Imprimir turns into an
 * information box.
 */
#include "ClsImpressaoDemonstrativoRefeicoes.h"

#include "operacoes/ClsDecimal.h"  // the stock amounts (a results header shares the name)
#include "ClsEscola.h"
#include "ClsMensagem.h"
#include "NxqHtml.h"
#include "NxqImpressaoUtils.h"
#include "UntControlesMerenda.h"
#include "UntExcecoesMerenda.h"
#include "UntLGControlUtils.h"
#include "UntLGRefeicoes.h"

#include <cmath>

namespace {
// Applied to the texts that come from the records. The helpers below take finished markup and do
// not escape it again, so the escaping has to happen before a text reaches them.
QString E(const QString& texto)
{
    return Html::Escapar(texto);
}

// A bordered cell with its attributes and its (already escaped) content.
QString Td(const QString& conteudo, const QString& atributos = QString())
{
    // The attributes get a leading blank so that they do not run into the quote that closes the
    // style. Both values go in by one arg call, so a width such as "20%" or a "%1" inside the
    // content is not taken for a marker.
    return QStringLiteral("<td style=\"border: 1px solid #999999;\"%1>%2</td>")
        .arg(atributos.isEmpty() ? QString() : QLatin1Char(' ') + atributos, conteudo);
}

// The text is inserted as markup, which lets callers pass tags such as <b> or <br>. A text from
// the records has to go through E first.
QString Fonte(int pontos, const QString& texto, bool negrito = false)
{
    return QStringLiteral("<span style=\"font-family: Arial; font-size: %1pt;%2\">%3</span>")
        .arg(QString::number(pontos), negrito ? QStringLiteral(" font-weight: bold;") : QString(), texto);
}

// The unmarked case gives a non-breaking space instead of nothing, so the cell still has content
// and keeps its height.
QString Marca(bool marcada)
{
    return marcada ? QStringLiteral("X") : QStringLiteral("&nbsp;");
}

// Takes text that is already escaped. Escaping the result instead would turn the "&nbsp;" into
// visible characters.
QString TextoOuBranco(const QString& texto)
{
    return texto.isEmpty() ? QStringLiteral("&nbsp;") : texto;
}

// Travels in the exception thrown by ValidarParametros and reaches the user through Imprimir.
const QString kSemMovimentacao =
    QStringLiteral("O relatório não foi gerado, pois não existe movimentação para o período informado.");
}  // namespace

// The data is taken by value and moved in, so the page works on its own set. The calendar in it
// was handed over as a plain pointer and has to stay alive until the markup is built.
TImpressaoDemonstrativoRefeicoes::TImpressaoDemonstrativoRefeicoes(TDadosDemonstrativoRefeicoes dados)
    : TDocumentoImpresso(QStringLiteral("Demonstrativo de refeições")), m_dados(std::move(dados))
{
}

// Gathers what the form needs in one go. Today's date comes in as a parameter, so the reading does
// not look at the clock and the same arguments give the same printed date. The school and the
// months are filled before the items are tested, so even the early return hands back a usable
// heading.
TDadosDemonstrativoRefeicoes TImpressaoDemonstrativoRefeicoes::LerDados(TLGRefeicoes& logica, const QString& ano,
                                                                        EnTrimestre::Valores trimestre,
                                                                        const TCalendario* calendario,
                                                                        int codigoEscola, const QDate& hoje)
{
    TDadosDemonstrativoRefeicoes dados;
    dados.Ano = ano.trimmed();
    dados.Trimestre = EnTrimestre::ToNumero(trimestre);
    dados.Calendario = calendario;
    dados.Hoje = hoje;
    // When the school is not found its fields keep their initial values and the reading goes on.
    if (const auto escola = logica.RecuperarEscola(codigoEscola)) {
        dados.NomeEscola = escola->Nome();
        dados.Endereco = escola->Endereco();
        dados.Numero = escola->Numero();
        dados.Bairro = escola->Bairro();
        dados.Municipio = escola->Municipio();
        dados.UF = escola->UF();
        // The location and the dependency are stored as plain numbers because the form compares
        // them with box positions: 1 or 2 for the zone in Cabecalho, 1 to 4 for the dependency in
        // Quadros2a12.
        dados.Localizacao = int(escola->Localizacao());
        dados.Dependencia = int(escola->CodigoDepAdministrativa());
        dados.Cargo = escola->CargoI();
        dados.Responsavel = escola->ResponsavelI();
    }
    // The two bounds serve the stock movement further down. The monthly sums work out their own
    // first and last days.
    const TData inicio = TLGRefeicoes::DataInicioTrimestre(dados.Trimestre, dados.Ano);
    const TData fim = TLGRefeicoes::DataFimTrimestre(dados.Trimestre, dados.Ano);
    // "1º - JANEIRO/FEVEREIRO/MARÇO": the names from the fifth character on.
    const QString meses = EnTrimestre::ToStr(trimestre).mid(4);
    // The arrays count the months from 0 while MesTrimestre is asked for 1 to 3, hence the i + 1.
    // Name and number of a month share one index, and the later methods rely on that.
    for (int i = 0; i < 3; ++i) {
        dados.Meses[size_t(i)] = TLGRefeicoes::MesTrimestre(meses, i + 1);
        dados.NumerosMeses[size_t(i)] = ControlUtils::NumeroMes(dados.Meses[size_t(i)]);
    }
    dados.Itens = logica.RecuperarItensTrimestre(codigoEscola, dados.Ano, dados.Trimestre);
    // Without items the sums and the stock are not queried. ValidarParametros rejects data in this
    // state.
    if (dados.Itens->Count() == 0)
        return dados;
    // A year that is not a number becomes 0 here, and the test in the loop then skips the sums.
    const int numeroAno = dados.Ano.toInt();
    // Fills the sums of students and meals month by month, from the first day to the last. In a
    // quarter of January to March, i = 1 covers the whole of February, with its end taken from the
    // year. A month whose number is not positive is passed over and keeps its initial sums.
    for (int i = 0; i < 3; ++i) {
        const int mes = dados.NumerosMeses[size_t(i)];
        if (mes > 0 && numeroAno > 0)
            logica.TotalizarPeriodo(codigoEscola, TData(numeroAno, mes, 1), TData::UltimoDiaDoMes(numeroAno, mes),
                                    dados.Alunos[size_t(i)], dados.Refeicoes[size_t(i)]);
    }
    // The movement needs both ends of the quarter. If one is undefined the stock list stays as it
    // was created, and Quadro13 draws blank rows in its place.
    if (inicio.Definida() && fim.Definida())
        dados.Estoque = logica.MovimentacaoRefeicoes(codigoEscola, inicio, fim);
    return dados;
}

void TImpressaoDemonstrativoRefeicoes::Imprimir(TLGRefeicoes& logica, const QString& ano,
                                                EnTrimestre::Valores trimestre, const TCalendario* calendario,
                                                int codigoEscola)
{
    // The reading stands inside the try as well, so a failure while collecting the data ends in
    // the same handlers as a failure while printing.
    try {
        TImpressaoDemonstrativoRefeicoes demonstrativo(
            LerDados(logica, ano, trimestre, calendario, codigoEscola, QDate::currentDate()));
        // The base class is named because the static method of the same name hides its Imprimir.
        demonstrativo.TDocumentoImpresso::Imprimir();
    } catch (const DBConnectionException&) {
        // A lost connection is left to the caller. The narrow handlers have to come before the one
        // for std::exception, which would otherwise catch what derives from it.
        throw;
    } catch (const RelatorioSemDadosException& e) {
        // A quarter without movement is an ordinary outcome, so it is shown as information and not
        // as an error.
        TMensagem::Informacao(e.Mensagem());
    } catch (const std::exception&) {
        TMensagem::Erro(
            TMensagem::TextoErroInesperado(QStringLiteral("gerar o relatório demonstrativo trimestral"), QString()));
    }
}

// Formats averages and stock amounts for the form, dropping the decimals when there are none to
// show.
QString TImpressaoDemonstrativoRefeicoes::Numero(double valor)
{
    // Rounding comes before the test for a whole number. 12.004 becomes 12 and prints as "12", and
    // 2.999 becomes 3 and prints as "3", while 12.5 keeps its fraction and goes to Quantidade. A
    // tiny negative such as -0.001 rounds to zero and, through the integer, prints without a minus
    // sign.
    const double arredondado = Decimal::Arredondar(valor, 2);
    if (arredondado == std::trunc(arredondado))
        return QString::number(qint64(arredondado));
    return ControlesMerenda::Quantidade(arredondado);
}

// Accepts the data if at least one item was read. A missing list counts as an empty one, which
// covers a page built from data that did not pass through LerDados.
void TImpressaoDemonstrativoRefeicoes::ValidarParametros()
{
    if (!m_dados.Itens || m_dados.Itens->Count() == 0)
        throw RelatorioSemDadosException(kSemMovimentacao);
}

// Overridden with an empty body, so this hook writes no log entry for the statement.
void TImpressaoDemonstrativoRefeicoes::RegistrarLog(const QString&)
{
}

// The month is a position in the quarter, 0 to 2, not a month of the year. With the months 1, 2
// and 3, Dia(1, 30) asks for 30 February and gives an undefined date. That lets the grids run to
// day 31 for every month and test the result instead of knowing month lengths.
TData TImpressaoDemonstrativoRefeicoes::Dia(int mes, int dia) const
{
    const int mesDoAno = m_dados.NumerosMeses[size_t(mes)];
    if (mesDoAno <= 0)
        return {};
    return TData(m_dados.Ano.toInt(), mesDoAno, dia);  // no date for an impossible day
}

// Gives the event that makes a date a day without classes, or null. Without a calendar there are
// no holidays, and the grids then fall back on Saturdays and Sundays.
const TEvento* TImpressaoDemonstrativoRefeicoes::Feriado(TData data) const
{
    if (!m_dados.Calendario)
        return nullptr;
    const TEvento* evento = m_dados.Calendario->EventoNaData(TCalendario::ModoTodos, data);
    // An event on a school day is treated as no event, so it does not replace the cell's text in
    // the grids.
    return evento && !evento->IsDiaLetivo() ? evento : nullptr;
}

// Counts the dates that have an item, so a date adds 1 at the most, whatever its quantities.
// Saturdays and holidays count too if an item exists for them. The result is part of the divisor
// of the daily average in Quadros2a12.
int TImpressaoDemonstrativoRefeicoes::DiasDistribuicao(int mes) const
{
    int dias = 0;
    for (int dia = 1; dia <= 31; ++dia) {
        const TData data = Dia(mes, dia);
        if (data.Definida() && m_dados.Itens && m_dados.Itens->PorData(data))
            ++dias;
    }
    return dias;
}

// Puts the parts together in page order. The methods called here return closed tables, so the
// frame of columns opened and closed in this method stays intact when one of them changes.
QString TImpressaoDemonstrativoRefeicoes::MontarHtml()
{
    QString html = QStringLiteral(
        "<html>\n<style type=\"text/css\">.NovaPagina {page-break-after: always;}</style>\n<head>\n"
        "<meta http-equiv=\"Content-Language\" content=\"pt-br\">\n"
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">\n"
        "<title>Demonstrativo de refeições | Velkor +</title>\n</head>\n<body>\n<div>\n");
    html += Cabecalho();
    // The first page is one row with three columns: the daily grid at 20%, boxes 2 to 12 at 36%
    // and the stock at 40%, with a 2% gap after the first.
    html += QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\">\n<tr>\n"
                           "<td width=\"20%\" valign=\"top\">\n");
    html += Quadro1();
    html += QStringLiteral("</td>\n<td width=\"2%\">&nbsp;</td>\n<td width=\"36%\" valign=\"top\">\n");
    html += Quadros2a12();
    html += QStringLiteral("</td>\n<td width=\"40%\" valign=\"top\">\n");
    html += Quadro13();
    html += QStringLiteral("</td>\n</tr>\n</table>\n");
    // The empty block carries the class whose style forces a page break after it, so the menu
    // starts on a new sheet.
    html += QStringLiteral("<div class=\"NovaPagina\"></div>\n");
    html += Pagina2();
    html += QStringLiteral("</div>\n</body>\n</html>\n");
    return html;
}

QString TImpressaoDemonstrativoRefeicoes::Cabecalho() const
{
    const TDadosDemonstrativoRefeicoes& d = m_dados;
    // The namespace has to be written out, since the plain name would mean this very method.
    QString html = ImpressaoUtils::Cabecalho(11, 7) + QLatin1Char('\n');
    html += QStringLiteral("<table width=\"100%\"><tr><td align=\"center\"><font face=\"Arial\" size=\"4\"><b>"
                           "DEMONSTRATIVO TRIMESTRAL DA\tDISTRIBUIÇÃO DE REFEIÇÕES E CONSUMO DE GÊNEROS NA ESCOLA - "
                           "%1</b></font></td></tr></table>\n")
                .arg(E(d.Ano));
    html += QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"1\" style=\"font-family: Arial; "
                           "font-size: 8pt; border-collapse: collapse;\">\n");
    // The width is left open as a marker, which the helper below fills for each title.
    const QString cinza = QStringLiteral("bgcolor=\"#CCCCCC\" width=\"%1\"");
    // The titles are read as UTF-8 because they contain accented letters. The widths are plain
    // ASCII, so the Latin-1 wrapper is enough for them.
    const auto titulo = [&](const char* texto, const char* largura, const QString& extra = QString()) {
        return Td(QStringLiteral("<b>%1</b>").arg(QString::fromUtf8(texto)), cinza.arg(QLatin1String(largura)) + extra);
    };
    // The table has ten columns: four single titles, two under ZONA and four under TRIMESTRE. The
    // two rows below have to add up to the same ten.
    html += QStringLiteral("<tr>") + titulo("NOME DA ESCOLA", "33%") + titulo("ENDEREÇO", "33%") +
            titulo("MUNICÍPIO", "10%") + titulo("ESTADO", "5%") + titulo("ZONA", "7%", QStringLiteral(" colspan=\"2\"")) +
            titulo("TRIMESTRE", "12%", QStringLiteral(" colspan=\"4\"")) + QStringLiteral("</tr>\n");
    // Joined raw and escaped as a whole when placed. The separators stay when parts are missing,
    // so this cell has content even with an empty address and needs no TextoOuBranco.
    const QString endereco = d.Endereco + QStringLiteral(", ") + d.Numero + QStringLiteral(" - ") + d.Bairro;
    const QString duasLinhas = QStringLiteral("rowspan=\"2\"");
    // The first four cells span two rows, so the next row supplies just the remaining six: RURAL,
    // its mark and the four quarter marks.
    html += QStringLiteral("<tr>") + Td(QStringLiteral("<b>%1</b>").arg(E(d.NomeEscola)), duasLinhas) +
            Td(E(endereco), duasLinhas) + Td(TextoOuBranco(E(d.Municipio)), duasLinhas) +
            Td(TextoOuBranco(E(d.UF)), duasLinhas) + Td(QStringLiteral("URBANA")) + Td(Marca(d.Localizacao == 1));
    for (const char* trimestre : {"1º", "2º", "3º", "4º"})
        html += Td(QString::fromUtf8(trimestre), QStringLiteral("align=\"center\""));
    html += QStringLiteral("</tr>\n<tr>") + Td(QStringLiteral("RURAL")) + Td(Marca(d.Localizacao == 2));
    // Runs over the same four positions as the quarter titles above, so the X falls below its own
    // number. A quarter outside 1 to 4 leaves the four boxes blank.
    for (int trimestre = 1; trimestre <= 4; ++trimestre)
        html += Td(Marca(d.Trimestre == trimestre), QStringLiteral("align=\"center\""));
    html += QStringLiteral("</tr>\n</table>\n");
    return html;
}

// Draws box 1, one row per day and two columns per month, with a row of totals. The text of a cell
// is chosen in a fixed order: the day's item, then a holiday, then Saturday or Sunday, otherwise
// blank.
QString TImpressaoDemonstrativoRefeicoes::Quadro1() const
{
    const TDadosDemonstrativoRefeicoes& d = m_dados;
    QString html = QStringLiteral("<table class=\"Quadro1\" width=\"100%\" cellspacing=\"0\" cellpadding=\"1\" "
                                  "style=\"font-family: Arial; border-collapse: collapse;\">\n");
    html += QStringLiteral("<tr>") + Td(Fonte(7, QStringLiteral("DIAS"), true), QStringLiteral("rowspan=\"3\"")) +
            Td(Fonte(7, QStringLiteral("1 - MESES DO TRIMESTRE"), true), QStringLiteral("colspan=\"6\" align=\"center\"")) +
            QStringLiteral("</tr>\n<tr>");
    for (const QString& mes : d.Meses)
        html += Td(Fonte(7, E(mes), true), QStringLiteral("colspan=\"2\" align=\"center\""));
    html += QStringLiteral("</tr>\n<tr>");
    const char* titulos[] = {"\tAlunos", "Refeições", "Alunos", "Refeições", "Alunos", "Refeições"};
    for (const char* titulo : titulos)
        html += Td(Fonte(5, QString::fromUtf8(titulo), true), QStringLiteral("align=\"center\""));
    html += QStringLiteral("</tr>\n");
    // The rows run to 31 whatever the months are. A day that a month does not have keeps its
    // blanks, so the columns stay aligned.
    for (int dia = 1; dia <= 31; ++dia) {
        html += QStringLiteral("<tr class=\"Dia\">") + Td(Fonte(7, QString::number(dia), true), QStringLiteral("align=\"center\""));
        for (int mes = 0; mes < 3; ++mes) {
            const TData data = Dia(mes, dia);
            QString alunos = QStringLiteral("&nbsp;");
            // Copies the blank before either text changes, so both cells start out empty.
            QString refeicoes = alunos;
            if (data.Definida()) {
                // The item is asked for first, so meals recorded on a Saturday or a holiday show
                // their figures instead of the day's label. The first column prints
                // QuantidadeSolicitada and the second QuantidadeServida.
                if (const TItemRefeicao* item = d.Itens ? d.Itens->PorData(data) : nullptr) {
                    alunos = QString::number(item->QuantidadeSolicitada());
                    refeicoes = QString::number(item->QuantidadeServida());
                } else if (const TEvento* feriado = Feriado(data)) {
                    // The short code of the event type fills both columns. A holiday that falls on
                    // a Sunday shows this code, because the weekend is tested later.
                    alunos = refeicoes = E(feriado->Tipo()->Sigla());
                } else if (data.Sabado()) {
                    alunos = refeicoes = QStringLiteral("SÁB");
                } else if (data.Domingo()) {
                    alunos = refeicoes = QStringLiteral("DOM");
                }
            }
            html += Td(Fonte(7, alunos), QStringLiteral("align=\"center\"")) +
                    Td(Fonte(7, refeicoes), QStringLiteral("align=\"center\""));
        }
        html += QStringLiteral("</tr>\n");
    }
    html += QStringLiteral("<tr>") + Td(Fonte(7, QStringLiteral("TOTAL"), true));
    // The totals are the sums LerDados obtained for the month, not an addition of the rows printed
    // above.
    for (int mes = 0; mes < 3; ++mes)
        html += Td(Fonte(7, QString::number(d.Alunos[size_t(mes)]), true), QStringLiteral("align=\"center\"")) +
                Td(Fonte(7, QString::number(d.Refeicoes[size_t(mes)]), true), QStringLiteral("align=\"center\""));
    html += QStringLiteral("</tr>\n</table>\n");
    return html;
}

// Draws the middle column. The figures are worked out first because several boxes share them, and
// the boxes to be filled by hand are printed with blank cells.
QString TImpressaoDemonstrativoRefeicoes::Quadros2a12() const
{
    const TDadosDemonstrativoRefeicoes& d = m_dados;
    // Opening and closing markup shared by the boxes. A box that starts with the first has to end
    // with a closing table tag, or the next one would nest inside it.
    const QString tabela = QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"1\" "
                                          "style=\"font-family: Arial; font-size: 7pt; border-collapse: collapse;\">\n");
    const QString fim = QStringLiteral("</table>\n<br>\n");
    qint64 alunos = 0;
    int dias = 0;
    qint64 maior = 0;
    std::array<int, 3> diasMes{};
    // Monthly sums of 900, 1200 and 1000 on 20, 22 and 20 days give alunos 3100, dias 62 and maior
    // 1200. The days of a month are kept in diasMes because box 10 prints them again and each
    // count walks through 31 dates.
    for (int mes = 0; mes < 3; ++mes) {
        alunos += d.Alunos[size_t(mes)];
        diasMes[size_t(mes)] = DiasDistribuicao(mes);
        dias += diasMes[size_t(mes)];
        maior = std::max(maior, d.Alunos[size_t(mes)]);
    }
    // A quarter without distribution days prints "0" instead of dividing by zero. The cast keeps
    // the fraction: 3100 over 62 gives 50, but 100 over 3 gives 33.33 and not 33.
    const QString media = dias > 0 ? Numero(double(alunos) / dias) : QStringLiteral("0");

    // 2: the grade of teaching, by hand.
    QString html = tabela + QStringLiteral("<tr>") +
                   Td(QStringLiteral("<b>2 - </b>ASSINALE COM 'X' O GRAU DE ENSINO DA ESCOLA"),
                      QStringLiteral("colspan=\"5\"")) +
                   QStringLiteral("</tr>\n<tr>");
    // Five labels, matched by the five blank cells below and by the span of the title row.
    for (const char* grau : {"Pré-escola", "Supletivo", "1ª a 4ª Série", "5ª a 8ª Série", "1ª a 8ª Série"})
        html += Td(QString::fromUtf8(grau), QStringLiteral("align=\"center\""));
    html += QStringLiteral("</tr>\n<tr>");
    for (int i = 0; i < 5; ++i)
        html += Td(QStringLiteral("&nbsp;"));
    html += QStringLiteral("</tr>\n") + fim;

    // 3: the administrative dependency.
    html += tabela + QStringLiteral("<tr>") +
            Td(QStringLiteral("<b>3 - </b>ASSINALE COM 'X' A DEPENDÊNCIA ADM. DA ESCOLA"), QStringLiteral("colspan=\"4\"")) +
            QStringLiteral("</tr>\n<tr>");
    for (const char* dependencia : {"Federal", "Estadual", "Municipal", "Particular"})
        html += Td(QString::fromUtf8(dependencia), QStringLiteral("align=\"center\""));
    html += QStringLiteral("</tr>\n<tr>");
    // The mark depends on the position: 1 is Federal, 2 Estadual, 3 Municipal and 4 Particular.
    // Changing the order of the labels above would move the X to the wrong one. Another value
    // marks none.
    for (int dependencia = 1; dependencia <= 4; ++dependencia)
        html += Td(Marca(d.Dependencia == dependencia), QStringLiteral("align=\"center\""));
    html += QStringLiteral("</tr>\n") + fim;

    // 4 to 7: one figure each.
    const QList<QPair<QString, QString>> linhas = {
        {QStringLiteral("<b>4 - </b>Nº de Escolares Matriculados"), QStringLiteral("&nbsp;")},
        {QStringLiteral("<b>5 - </b>Maior nº de Escolares Atendidos durante o Trimestre"), QString::number(maior)},
        {QStringLiteral("<b>6 - </b>Nº de vezes Diárias que o escolar Recebe Refeição"), QStringLiteral("&nbsp;")},
        {QStringLiteral("<b>7 - </b>Nº de refeições Servidas durante o Trimestre a Professores e Merendeiras"),
         QStringLiteral("&nbsp;")},
    };
    html += tabela;
    for (const auto& linha : linhas)
        html += QStringLiteral("<tr>") + Td(linha.first, QStringLiteral("width=\"85%\"")) +
                Td(linha.second, QStringLiteral("width=\"15%\" align=\"center\"")) + QStringLiteral("</tr>\n");
    html += fim;

    // 8: the kitchen staff, by hand.
    html += tabela + QStringLiteral("<tr>") +
            Td(QStringLiteral("<b>8 - </b>PESSOAL QUE TRABALHA NO PREPARO DA MERENDA"), QStringLiteral("rowspan=\"2\"")) +
            Td(QStringLiteral("Quantidade"), QStringLiteral("colspan=\"2\" align=\"center\"")) +
            QStringLiteral("</tr>\n<tr>") + Td(QStringLiteral("Com Curso"), QStringLiteral("align=\"center\"")) +
            Td(QStringLiteral("Sem Curso"), QStringLiteral("align=\"center\"")) + QStringLiteral("</tr>\n");
    // The labels are inserted unescaped, since the last one carries its own bold tag. A row has
    // three cells, the label and the two columns Com Curso and Sem Curso.
    for (const char* pessoal : {"Merendeira", "Servente", "Professor", "<b>Outros</b> (alunos, mães, etc.)"})
        html += QStringLiteral("<tr>") + Td(QString::fromUtf8(pessoal)) + Td(QStringLiteral("&nbsp;")) +
                Td(QStringLiteral("&nbsp;")) + QStringLiteral("</tr>\n");
    html += fim;

    // 9: other contributions, by hand.
    html += tabela + QStringLiteral("<tr>") +
            Td(QStringLiteral("<b>9 -</b> Colaborações para a Merenda escolar do Governo Estadual, Municipal, "
                              "Entidades Públicas ou Particulares (carvão, combustível, transporte, serviços, "
                              "etc... exceto alimentos e trabalho de merendeiras)"),
               QStringLiteral("colspan=\"4\"")) +
            QStringLiteral("</tr>\n<tr>") + Td(QStringLiteral("Discriminação"), QStringLiteral("colspan=\"2\"")) +
            Td(QStringLiteral("Recurso(s)")) + Td(QStringLiteral("R$")) + QStringLiteral("</tr>\n");
    // Four empty lines to write on. The first cell spans two columns, so a row still covers the
    // four columns of the title.
    for (int i = 0; i < 4; ++i)
        html += QStringLiteral("<tr>") + Td(QStringLiteral("&nbsp;"), QStringLiteral("colspan=\"2\"")) +
                Td(QStringLiteral("&nbsp;")) + Td(QStringLiteral("&nbsp;")) + QStringLiteral("</tr>\n");
    html += QStringLiteral("<tr>") + Td(QStringLiteral("Total"), QStringLiteral("colspan=\"3\" align=\"right\"")) +
            Td(QStringLiteral("&nbsp;")) + QStringLiteral("</tr>\n") + fim;

    html += QStringLiteral("<p align=\"center\">%1</p>\n")
                .arg(Fonte(7, QStringLiteral("OS DADOS\tABAIXO SERÃO PREENCHIDOS NA ESCOLA"), true));

    // 10: the quarter's sums and the daily average.
    html += QStringLiteral("<table class=\"Quadro10\" width=\"100%\" cellspacing=\"0\" cellpadding=\"1\" "
                           "style=\"font-family: Arial; font-size: 7pt; border-collapse: collapse;\">\n") +
            QStringLiteral("<tr>") + Td(QStringLiteral("<b>10 -</b> MESES DO TRIMESTRE"), QStringLiteral("colspan=\"5\"")) +
            QStringLiteral("</tr>\n<tr>");
    for (const char* titulo : {"Discriminação", "1º Mês", "2º Mês", "3º Mês", "Total"})
        html += Td(QString::fromUtf8(titulo), QStringLiteral("align=\"center\""));
    html += QStringLiteral("</tr>\n<tr class=\"SomaAlunos\">") + Td(QStringLiteral("Soma dos\tEscolares Atendidos"));
    // The months follow the order of the quarter, to match the column titles, and the sum worked
    // out at the start closes the row.
    for (int mes = 0; mes < 3; ++mes)
        html += Td(QString::number(d.Alunos[size_t(mes)]), QStringLiteral("align=\"center\""));
    html += Td(QString::number(alunos), QStringLiteral("align=\"center\"")) +
            QStringLiteral("</tr>\n<tr class=\"TotalDias\">") + Td(QStringLiteral("Total dos Dias - Distrib. de Refeição"));
    for (int mes = 0; mes < 3; ++mes)
        html += Td(QString::number(diasMes[size_t(mes)]), QStringLiteral("align=\"center\""));
    html += Td(QString::number(dias), QStringLiteral("align=\"center\"")) + QStringLiteral("</tr>\n<tr>") +
            Td(QStringLiteral("Média Diária\tde Escolares Atendidos"), QStringLiteral("colspan=\"4\"")) +
            Td(media, QStringLiteral("class=\"Media\" align=\"center\"")) + QStringLiteral("</tr>\n<tr>") +
            Td(Fonte(6, QStringLiteral("Média = Total de Escolares Atendidos / Total de Dias de Distribuição\tde "
                                       "Refeição.")),
               QStringLiteral("colspan=\"5\"")) +
            QStringLiteral("</tr>\n") + fim;

    // 11 and 12.
    html += tabela + QStringLiteral("<tr>") +
            Td(QStringLiteral("<b>11 -</b> Total de refeições servidas aos escolares no\ttrimestre"),
               QStringLiteral("width=\"85%\"")) +
            Td(QString::number(alunos), QStringLiteral("width=\"15%\" align=\"center\"")) + QStringLiteral("</tr>\n") +
            fim;
    html += tabela + QStringLiteral("<tr>") +
            Td(QStringLiteral("<b>12 -</b> Custo Unitário avaliado de cada refeição"), QStringLiteral("width=\"85%\"")) +
            Td(media, QStringLiteral("width=\"15%\" align=\"center\"")) + QStringLiteral("</tr>\n</table>\n");
    return html;
}

// Draws the stock movement, one row per product, and fills the rest of the box with empty rows so
// that its height does not depend on a short list.
QString TImpressaoDemonstrativoRefeicoes::Quadro13() const
{
    QString html = QStringLiteral("<table class=\"Quadro13\" width=\"100%\" cellspacing=\"0\" cellpadding=\"1\" "
                                  "style=\"font-family: Arial; border-collapse: collapse;\">\n");
    html += QStringLiteral("<tr>") +
            Td(Fonte(7, QStringLiteral("<b>13 - </b>MOVIMENTO TRIMESTRAL DE GÊNEROS")), QStringLiteral("colspan=\"5\"")) +
            QStringLiteral("</tr>\n<tr>") + Td(Fonte(7, QStringLiteral("DISCRIMINAÇÃO"), true), QStringLiteral("width=\"55%\"")) +
            Td(Fonte(7, QStringLiteral("Recurso(s)"), true)) + Td(Fonte(7, QStringLiteral("Recebido<br>Kg"), true)) +
            Td(Fonte(7, QStringLiteral("Consumo<br>Kg"), true)) +
            Td(Fonte(7, QStringLiteral("Saldo no final do <br>Trimestre - Kg"), true)) + QStringLiteral("</tr>\n");
    int linhas = 0;
    for (const TItemMovImpressao& linha : m_dados.Estoque) {
        // The text is cut before it is escaped, here and for the product name. Cutting afterwards
        // could split an entity: "A&B" becomes "A&amp;B", whose first four characters are "A&am".
        const QString recurso = linha.Recurso.left(6);
        html += QStringLiteral("<tr class=\"LinhaEstoque\">") + Td(Fonte(7, E(linha.NomeProduto.left(35)))) +
                Td(Fonte(7, recurso.isEmpty() ? QStringLiteral("&nbsp;") : E(recurso))) +
                Td(Fonte(8, Numero(linha.Recebido)), QStringLiteral("align=\"right\"")) +
                Td(Fonte(8, Numero(linha.Consumo)), QStringLiteral("align=\"right\"")) +
                Td(Fonte(8, Numero(linha.Saldo), true), QStringLiteral("align=\"right\"")) + QStringLiteral("</tr>\n");
        ++linhas;
    }
    // Continues from the number of rows already printed. Three products are followed by
    // kLinhasEstoque minus 3 empty rows. A longer list is printed in full, and then the loop does
    // not run.
    for (; linhas < kLinhasEstoque; ++linhas) {
        html += QStringLiteral("<tr class=\"LinhaVazia\">");
        for (int coluna = 0; coluna < 5; ++coluna)
            html += Td(QStringLiteral("&nbsp;"));
        html += QStringLiteral("</tr>\n");
    }
    html += QStringLiteral("</table>\n");
    return html;
}

// Draws the second sheet as an outer table with two cells. The left one holds the menu, box 15 and
// the signature, the right one the instructions. The left cell is opened in this first statement
// and closed far below, so the parts between have to be balanced.
QString TImpressaoDemonstrativoRefeicoes::Pagina2() const
{
    const TDadosDemonstrativoRefeicoes& d = m_dados;
    QString html = QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"1\" style=\"font-family: "
                                  "Arial; border-collapse: collapse;\">\n<tr>") +
                   Td(Fonte(8, QStringLiteral("14 -\tCARDÁPIO"), true), QStringLiteral("width=\"80%\"")) +
                   Td(Fonte(8, QStringLiteral("INSTRUÇÕES"), true), QStringLiteral("width=\"20%\"")) +
                   QStringLiteral("</tr>\n<tr>\n<td width=\"75%\" valign=\"top\">\n");

    // 14: the menu of every day.
    html += QStringLiteral("<table class=\"Quadro14\" width=\"100%\" cellspacing=\"0\" cellpadding=\"1\" "
                           "style=\"font-family: Arial; border-collapse: collapse;\">\n<tr>");
    // From the second month on, the heading begins with a line break. The prefix is therefore
    // joined as markup, and just the month name is escaped.
    const QString prefixos[] = {QStringLiteral("1º MÊS DO TRIMESTRE "), QStringLiteral("<br>2º MÊS DO TRIMESTRE "),
                                QStringLiteral("<br>3º MÊS DO TRIMESTRE ")};
    for (int mes = 0; mes < 3; ++mes)
        html += Td(Fonte(8, QStringLiteral("DIA"), true), QStringLiteral("width=\"3%\"")) +
                Td(Fonte(8, prefixos[mes] + E(d.Meses[size_t(mes)]), true), QStringLiteral("width=\"22%\""));
    html += QStringLiteral("</tr>\n");
    // The grid runs to day 31 like the one in Quadro1 and has to follow the same order of choice,
    // or the two pages would disagree about a day.
    for (int dia = 1; dia <= 31; ++dia) {
        html += QStringLiteral("<tr class=\"Cardapio\">");
        for (int mes = 0; mes < 3; ++mes) {
            const TData data = Dia(mes, dia);
            QString cardapio;
            if (data.Definida()) {
                // The item's menu comes first, then the description of the holiday, then the
                // weekend. The texts are cut to 57 characters before the escaping, which keeps
                // entities whole.
                if (const TItemRefeicao* item = d.Itens ? d.Itens->PorData(data) : nullptr)
                    cardapio = E(item->Refeicao().left(57));
                else if (const TEvento* feriado = Feriado(data))
                    cardapio = E(feriado->Tipo()->Descricao().left(57));
                else if (data.Sabado())
                    cardapio = QStringLiteral("SÁBADO");
                else if (data.Domingo())
                    cardapio = QStringLiteral("DOMINGO");
            }
            // The day number is printed beside each month, even for a day the month does not have.
            // In April, row 31 shows the number with a blank menu.
            html += Td(Fonte(7, QString::number(dia), true), QStringLiteral("align=\"center\"")) +
                    Td(Fonte(5, TextoOuBranco(cardapio)));
        }
        html += QStringLiteral("</tr>\n");
    }
    html += QStringLiteral("</table>\n");
    html += QStringLiteral("<p>%1</p>\n<p>&nbsp;</p>\n")
                .arg(Fonte(8,
                           QStringLiteral("\tObs.: No caso de dúvida no preenchimento deste Formulário consultar o "
                                          "Setor competente na Coordenação -\tDOLVE"),
                           true));

    // 15, and the place, date and signature beside it.
    html += QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"1\" style=\"font-family: Arial; "
                           "font-size: 8pt; border-collapse: collapse;\">\n<tr>\n<td width=\"50%\" valign=\"top\">\n"
                           "<table width=\"100%\" cellspacing=\"0\" cellpadding=\"1\" style=\"border-collapse: "
                           "collapse;\">\n<tr>") +
            Td(QStringLiteral("<b>15</b> - Relacione os Números das Guias de Remessa Expedidas pela<br>PEAE "
                              "recebidas durante o Trimestre."),
               QStringLiteral("colspan=\"4\"")) +
            QStringLiteral("</tr>\n");
    // Three rows with two pairs of label and blank give room for six guide numbers, and the four
    // cells match the span of the title.
    for (int linha = 0; linha < 3; ++linha)
        html += QStringLiteral("<tr>") + Td(QStringLiteral("Nº")) + Td(QStringLiteral("&nbsp;")) +
                Td(QStringLiteral("Nº")) + Td(QStringLiteral("&nbsp;")) + QStringLiteral("</tr>\n");
    html += QStringLiteral("</table>\n</td>\n<td width=\"50%\" valign=\"top\" align=\"center\">\n");
    // The date is the one handed to LerDados, so the place line does not read the clock again. The
    // place comes from the school's own record.
    html += QStringLiteral("<p style=\"font-size: 8pt;\">%1 - %2, %3 de %4 de %5</p>\n")
                .arg(E(d.Municipio), E(d.UF), ControlUtils::FormatarDiaMes(QStringLiteral("DAY"), d.Hoje),
                     ControlUtils::NomeMes(d.Hoje.month()), QString::number(d.Hoje.year()));
    // The top border of the cell is the line to sign on, with the name and the post below it. An
    // empty name is replaced by a blank, so its line keeps its height.
    html += QStringLiteral("<table width=\"80%\"><tr><td align=\"center\" style=\"border-top: 1px solid #999999;\">"
                           "<b style=\"font-size: 8pt;\">%1</b><br><span style=\"font-size: 6pt;\">%2</span></td></tr>"
                           "</table>\n")
                .arg(TextoOuBranco(E(d.Responsavel)), E(d.Cargo));
    html += QStringLiteral("</td>\n</tr>\n</table>\n");
    html += QStringLiteral("<p align=\"center\">%1</p>\n")
                .arg(Fonte(8, QStringLiteral("IMPORTANTE: Este\tmapa deverá ser entregue à Supervisora, Orientadora de "
                                             "Programa, Setor Municipal ou\tSetor Regional até o último dia do "
                                             "trimestre impreterivelmente.")));
    // Closes the left cell of the outer table and opens the right one.
    html += QStringLiteral("</td>\n<td width=\"25%\" valign=\"top\">\n");

    // The instructions.
    html += QStringLiteral("<p align=\"justify\">%1</p>\n")
                .arg(Fonte(7, QStringLiteral("Foram relacionados abaixo algumas instruções e os números dos quadros "
                                             "onde as mesmas se fazem necessárias. Os números de quadros que não "
                                             "foram relacionados é porque dispensam\texplicações.")));
    html += QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"1\" style=\"font-family: Arial; "
                           "border-collapse: collapse;\">\n<tr>") +
            Td(Fonte(7, QStringLiteral("Quadros Nº"), true)) + Td(Fonte(7, QStringLiteral("EXPLICAÇÕES"), true)) +
            QStringLiteral("</tr>\n");
    // The numbers refer to the boxes printed on the two pages, so renumbering a box means changing
    // its entry here too. Boxes 2, 3, 4 and 15 have no entry, which the paragraph above explains
    // to the reader. The texts go into the cells unescaped, so a literal "<" or "&" would have to
    // be written as an entity.
    const QList<QPair<int, QString>> instrucoes = {
        {1, QStringLiteral("Registrar diariamente o número de alunos que recebem merenda escolar e o total de "
                           "refeições servidas. O número de refeições servidas não pode ser maior que o nº de alunos "
                           "atendidos, exceto quando a escola fornece mais de uma refeição por dia ao mesmo aluno.")},
        {5, QStringLiteral("Registre o maior número de alunos que receberam merenda\tdurante o trimestre.")},
        {6, QStringLiteral("Informe se esta escola fornece ao mesmo aluno, uma, duas\tou mais refeições diárias. "
                           "Exemplo uma refeição ao entrar na escola, e outra no recreio, ou nos casos de\tinternato, "
                           "uma pela manhã outra à tarde.")},
        {7, QStringLiteral("No caso em que professores merendeiras, recebam Merenda Escolar junto com os alunos, "
                           "essas merendeiras devem ser contadas separadamente e no final do trimestre lançadas neste "
                           "quadro.")},
        {8, QStringLiteral("Indique o número de pessoas que trabalham no preparo da\tmerenda, destacando quem fez ou "
                           "não curso de merendeira.")},
        {9, QStringLiteral("Indique todo o material ou serviço recebido durante este trimestre (menos alimentos e "
                           "merendeiras) que tenha possibilitado a distribuição da merenda (carvão,\tcombustível, "
                           "transporte, etc.).")},
        {10, QStringLiteral("Este quadro será preenchido pela supervisora ou orientadora do programa. Na falta "
                            "dessas, pelo Setor Regional.")},
        {11, QStringLiteral("Somar o total de refeições dos três meses do quadro nº\t1, para o total de refeições "
                            "servidas.")},
        {12, QStringLiteral("A supervisora, orientadora de programa ou Setor Regional\tobterão o custo avaliado da "
                            "refeição dividindo o total em Reais dos gêneros consumidos (quadro 10) pelo total\tde "
                            "refeições servidas.")},
        {13, QStringLiteral("Relacione o nome, a quantidade, o valor total de cada gênero consumido (gasto no "
                            "preparo da merenda) e o saldo no final do trimestre. Separe os gêneros pela procedência, "
                            "de modo que a coluna recurso(s), apareça na seguinte ordem: FAE - Federal - Estadual - "
                            "Municipal -\tComunidade - Caixa Escolar.")},
        {14, QStringLiteral("Informar diariamente o cardápio servido.")},
    };
    for (const auto& instrucao : instrucoes)
        html += QStringLiteral("<tr>") + Td(Fonte(7, QString::number(instrucao.first), true), QStringLiteral("align=\"center\"")) +
                Td(Fonte(7, instrucao.second)) + QStringLiteral("</tr>\n");
    // Ends the list of instructions and then the right cell, the row and the outer table opened at
    // the start of the method.
    html += QStringLiteral("</table>\n</td>\n</tr>\n</table>\n");
    return html;
}

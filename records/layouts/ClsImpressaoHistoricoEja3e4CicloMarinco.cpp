// The 3rd and 4th cycles of model 13: a block of eight disciplines and a
// year row for each of the four periods on the back of the sheet.
#include "ClsImpressaoHistoricoEjaMarinco.h"

#include "ClsCalendario.h"
#include "UntCaminhos.h"

#include <algorithm>

namespace {
constexpr int kPeriodos = 4;
// Sets the discipline rows of a block and the height of the cells that run down it; a ninth row
// follows for the year.
constexpr int kDisciplinas = 8;

QString Resultados(const QString& texto)
{
    return QStringLiteral("<span class=\"Resultados\">%1</span>").arg(texto);
}
}  // namespace

// The front receives the same two counts the back loops on, so a change to either constant reaches
// both sides of the sheet.
TImpressaoHistoricoEja3e4CicloMarinco::TImpressaoHistoricoEja3e4CicloMarinco(const TLGHistoricos::TImpressao& impressao,
                                                                             TOpcoesLayoutHistorico opcoes,
                                                                             TConsultasLayoutHistorico consultas)
    : TImpressaoHistoricoEjaMarinco(
          impressao, std::move(opcoes), std::move(consultas),
          TFrente{CaminhoCssHistoricoEja3e4CicloMarinco(), kPeriodos, kDisciplinas, QStringLiteral("3º E 4º CICLOS"),
                  QStringLiteral("EQUIVALENTE ÀS 04 (QUATRO) SÉRIES FINAIS DO ENSINO FUNDAMENTAL"),
                  QStringLiteral("ATO DE AUTORIZAÇÃO RESOLUÇÃO Nº 002/2013 VORBE DE 09/07/2013"), true})
{
}

// Takes the largest count of distinct names among the printed series, or 0 when there are none:
// series with 6 and 9 names give 9. Bloco draws the first eight names, so a higher figure means
// names without a row.
int TImpressaoHistoricoEja3e4CicloMarinco::QuantidadeDisciplinasVerificada() const
{
    int maior = 0;
    if (SeriesImpressao())
        for (const TSerieHistorico* s : *SeriesImpressao())
            maior = std::max(maior, int(s->ListaDisciplinasHistorico()->Nomes().size()));
    return maior;
}

QString TImpressaoHistoricoEja3e4CicloMarinco::TextoTransferencia() const
{
    const THistorico& t = Transferencia();
    // Each piece fills its own placeholder before the pieces are joined, so a percent sign and
    // digit inside the requester's name cannot be taken for a later placeholder. Without a defined
    // date, blanks stand between the slashes.
    return QStringLiteral("A PRESENTE TRANSFERÊNCIA FOI EXPEDIDA EM VISTA A SOLICITAÇÃO DE <strong>%1</strong> DATADA EM ")
               .arg(E(t.NomeSolicitante()))
           + (t.DataTransferencia().Definida() ? QStringLiteral("<strong>%1</strong>").arg(DataTransferencia(QString()))
                                               : QStringLiteral("&nbsp;&nbsp;/&nbsp;&nbsp;/&nbsp;&nbsp;&nbsp;&nbsp;"))
           + QStringLiteral(" POR MOTIVOS <strong>%1</strong>.<br><br>COM OS RESULTADOS APURADOS ATÉ")
                 .arg(E(t.MotivoTransferencia()));
}

// The product is taken in 64 bits, since absences times 1000 can pass the range of int. A workload
// of 0 or less returns early, which also keeps the division from a zero divisor.
QString TImpressaoHistoricoEja3e4CicloMarinco::PercentualFaltas(const TSerieHistorico& serie)
{
    const int faltas = Inteiro(serie.TotalFalta());
    const int carga = Inteiro(serie.TotalCargaHoraria());
    if (carga <= 0)
        return QStringLiteral("0 %");
    // Tenths in whole numbers, cut: 7 of 60 are 11,6.
    const qint64 decimos = qint64(faltas) * 1000 / carga;
    // 116 tenths give 11 and a remainder of 6, so 11,6 %; 100 tenths leave no remainder and read
    // 10 %.
    const QString inteiro = QString::number(decimos / 10);
    return (decimos % 10 ? inteiro + QLatin1Char(',') + QString::number(decimos % 10) : inteiro) + QStringLiteral(" %");
}

QStringList TImpressaoHistoricoEja3e4CicloMarinco::Verso() const
{
    QStringList linhas{QStringLiteral("<br>"), QStringLiteral("<table class=\"TabelaSeries\">")};
    const QString classe = QStringLiteral("CabecalhoSerie");
    // The table has 14 columns: 2 under the component heading, 2 for points, 3 for results and 7
    // with a heading of their own. A new column has to be added here and in the rows of Bloco.
    QStringList cabeca{Td(QStringLiteral("Componentes Curriculares"), classe, 2, 2), Td(QStringLiteral("Pontos"), classe, 2),
                       Td(QStringLiteral("Resultados"), classe, 3)};
    for (const char* rotulo : {"Períodos", "Nº de Dias <br>Letivos", "Carga <br>Horária", "Faltas", "% de <br>Faltas",
                               "Resultado <br>Final", "Observação"})
        cabeca << Td(QString::fromUtf8(rotulo), classe, 0, 2);
    linhas << Tr(cabeca)
           << Tr({Td(QStringLiteral("1º BIM"), classe), Td(QStringLiteral("2º BIM"), classe), Td(QStringLiteral("Média"), classe),
                  Td(QStringLiteral("Res. após <br>Recuperação"), classe), Td(QStringLiteral("Média Final"), classe)});
    for (int k = 1; k <= kPeriodos; ++k)
        linhas << Bloco(k);
    linhas << QStringLiteral("</table>") << QStringLiteral("<table class=\"RodapeVerso\">") << QStringLiteral("<br>")
           << Tr({Td(QStringLiteral("OS TEMAS TRANSVERSAIS: A SAÚDE, A SEXUALIDADE, A VIDA FAMILIAR E SOCIAL, O MEIO "
                                    "AMBIENTE, O TRABALHO, A CIÊNCIA E A TECNOLOGIA, A CULTURA E AS LINGUAGENS FORAM "
                                    "TRABALHADOS DE FORMA INTEGRADA. (RES, CEB/CNE Nº 002/98)"),
                     QString(), 14)})
           << QStringLiteral("</table>");
    return linhas;
}

// Draws eight discipline rows and the year row for position k, blank where there is no series or
// no discipline. A dash marks a value that an existing entry does not show on this print, so dash
// and blank are not interchangeable.
QStringList TImpressaoHistoricoEja3e4CicloMarinco::Bloco(int k) const
{
    // Only the period label uses this: with the first series hidden, block 1 is labelled as
    // position 2, while the lookup below still takes k.
    const int posicao = Historico().ExibirPrimeiraSerie() ? k : k + 1;
    const TSerieHistorico* s = SerieDaPosicao(k);
    const TSerieHistorico* st = SerieTransferencia();
    // When this is true the code below reads st with no null check, so it relies on SeriePropria
    // being true only when there is a transfer series.
    const bool propria = SeriePropria(s);
    // On a transfer, a printed series other than the one being left counts as finished; on other
    // prints, one whose result is not CURSANDO. True also implies that s is not null, which the
    // grade cell relies on.
    const bool concluida = s && (ImpressaoTransferencia() ? st && !propria
                                                          : s->ResultadoFinal() != QLatin1String("CURSANDO"));
    const QString traco = QStringLiteral("-");
    // Row i shows the first entry of the i-th distinct discipline.
    const QStringList nomes = s ? s->ListaDisciplinasHistorico()->Nomes() : QStringList();
    QStringList linhas;
    for (int i = 0; i < kDisciplinas; ++i) {
        // Without a series nomes is empty, so a non-null e also proves that s is there. Rows past
        // the last name get a null e and stay blank.
        const TDisciplinaHistorico* e = i < nomes.size() ? s->ListaDisciplinasHistorico()->PorNome(nomes.at(i)) : nullptr;
        QStringList celulas;
        // Cells that run down the block belong to the first row alone; repeated in later rows,
        // they would push the other cells out of their columns.
        if (i == 0) {
            // Positions 1 and 3 open a cycle of two periods, 2 and 4 close it. Position 5, reached
            // by the last block when the first series is hidden, gets no label.
            const QString periodo = posicao == 1 || posicao == 3 ? QStringLiteral("1º PERÍODO -<br> ")
                                    : posicao == 2 || posicao == 4 ? QStringLiteral("2º PERÍODO -<br> ")
                                                                   : Espaco();
            celulas << Td(QStringLiteral("<span class=\"NomeSerie\">%1</span>").arg(s ? periodo + E(s->NomeSerie()) : Espaco()),
                          QStringLiteral("tdNomeSerie"), 0, kDisciplinas + 1);
        }
        celulas << Td(e ? E(e->NomeDisciplinaHistorico()) : Espaco(), QStringLiteral("NomeDisciplina"));
        // Bimester grades are shown only for the series being left and come from the transfer
        // series. They are looked up by name and bimester, since e is just the first entry of its
        // discipline.
        for (int bimestre : {1, 2}) {
            if (!e)
                celulas << Td(Espaco());
            else if (!propria)
                celulas << Td(traco);
            else
                celulas << CelulaNotaPeriodo(st->ListaDisciplinasHistorico()->PorNomeEOrdem(e->NomeDisciplinaHistorico(), bimestre),
                                             Espaco());
        }
        celulas << Td(e ? traco : Espaco()) << Td(e ? traco : Espaco());
        celulas << (!e ? Td(Espaco()) : concluida ? CelulaNota(*s, e, Espaco()) : Td(traco));
        if (i == 0) {
            // Blank without a series and a dash for an unfinished one. A finished series replaces
            // the first dash when its calendar gives dates, and the second when the day count is
            // not the text 0.
            QString datas = Espaco(), dias = Espaco();
            if (s) {
                datas = dias = traco;
                if (concluida) {
                    const QString calendario = DatasCalendario(s);
                    if (!calendario.isEmpty())
                        datas = calendario;
                    if (s->DiasLetivos() != QLatin1String("0"))
                        dias = E(s->DiasLetivos()) + QStringLiteral(" dias");
                }
            }
            celulas << Td(Resultados(datas), QStringLiteral("tdResultados"), 0, kDisciplinas)
                    << Td(Resultados(dias), QStringLiteral("tdResultados"), 0, kDisciplinas);
        }
        // For the series being left, hours and absences are totals per discipline in the transfer
        // series; for the others they are those of e alone.
        if (!e)
            celulas << Td(Espaco()) << Td(Espaco());
        else if (propria)
            celulas << Td(QString::number(st->ListaDisciplinasHistorico()->TotalCargaHorariaDisciplina(e->NomeDisciplinaHistorico())))
                    << Td(QString::number(st->ListaDisciplinasHistorico()->TotalFaltasDisciplina(e->NomeDisciplinaHistorico())));
        else
            celulas << Td(Ou(e->CargaHoraria(), Espaco())) << Td(Ou(e->Falta(), Espaco()));
        if (i == 0) {
            // Testing e first keeps s from being read when null, and leaves the rate blank for a
            // series with no disciplines.
            const QString taxa = !e ? Espaco()
                                 : propria || s->ResultadoFinal() == QLatin1String("CURSANDO") ? traco
                                                                                               : PercentualFaltas(*s);
            celulas << Td(Resultados(taxa), QStringLiteral("tdResultados"), 0, kDisciplinas);
            if (s) {
                const QString observacao = propria ? Transferencia().Observacao() : s->Observacao();
                celulas << Td(Resultados(TextoResultado(s)), QStringLiteral("tdResultados"), 0, kDisciplinas)
                        << Td(Ou(observacao, Espaco()), QStringLiteral("ObservacaoSerie"), 0, kDisciplinas);
            } else {
                celulas << Td(Espaco(), QString(), 0, kDisciplinas) << Td(Espaco(), QString(), 0, kDisciplinas);
            }
        }
        linhas << Tr(celulas);
    }
    // The year row: the semester of a half-year calendar after the year.
    QString ano = QStringLiteral("Ano: ");
    QString escola, cidade, uf;
    if (s) {
        const TCalendario* calendario = Calendario(s->CodigoCalendario());
        // A half-year calendar turns 2026 into 2026/1 or 2026/2; with no calendar, or another kind
        // of period, the year stands alone.
        const QString semestre = !calendario ? QString()
                                 : calendario->PeriodoAno() == EnTipoPeriodoAno::Periodo1Semestre ? QStringLiteral("/1")
                                 : calendario->PeriodoAno() == EnTipoPeriodoAno::Periodo2Semestre ? QStringLiteral("/2")
                                                                                                   : QString();
        ano += E(s->Ano()) + semestre;
        escola = E(s->NomeEscola());
        cidade = E(s->CidadeEscola());
        uf = E(s->EstadoEscola());
    } else {
        ano = QStringLiteral("Ano:");
    }
    // 1, 6, 5 and 1 make 13 columns; the period name, one row taller than the disciplines, fills
    // the 14th.
    linhas << Tr({Td(ano, QStringLiteral("DadosAno")),
                  Td(QStringLiteral("<strong>Estabelecimento:</strong>") + escola, QStringLiteral("DadosAno"), 6),
                  Td(QStringLiteral("<strong>Localidade:</strong>") + cidade, QStringLiteral("DadosAno"), 5),
                  Td(QStringLiteral("<strong>UF:</strong>") + uf, QStringLiteral("DadosAno"))});
    return linhas;
}

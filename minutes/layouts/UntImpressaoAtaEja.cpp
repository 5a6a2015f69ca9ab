/*
 * Lays out the EJA minutes in two forms, chosen by Ciclos3e4 in the model: one with grade and
 * absence columns per discipline, the other with grades alone. The base class drives the print and
 * calls back here for the page blocks, the table heading and each row. Heading, student rows and
 * blank rows are built separately, so a change to Vagas, ColunasVaga or a span in one of them has
 * to be matched in the others. The signature footer comes from the base class.
 */
#include "UntImpressaoAtaEja.h"

#include "ClsCalendario.h"
#include "EnumTipoPeriodoAno.h"
#include "EnumTurno.h"
#include "NxqHtml.h"
#include "UntLGControlUtils.h"
#include "UntLGImpressaoAtas.h"

using namespace KitAtas;

TImpressaoAtaEja::TImpressaoAtaEja(const TAta& ata, bool previa, const TModeloAtaEja& modelo)
    : TImpressaoAta(ata, previa, modelo.Css), m_modelo(modelo)
{
    // Set at construction, before MontarHtml derives the page count and first positions from it:
    // page 2 starts at student 25 with 24 rows and at 24 with 23.
    SetLinhasPorPagina(modelo.Ciclos3e4 ? 24 : 23);
}

void TImpressaoAtaEja::ValidarParametros()
{
    // The slot count is the limit because the loops below stop at Vagas(); a further discipline
    // would drop out of the print without notice.
    ValidarAta(Vagas(), QStringLiteral("Não existe nenhum aluno vinculado à Ata selecionada."));
}

QStringList TImpressaoAtaEja::MontarCorpoPagina(int pagina)
{
    QStringList linhas = MontarTitulo();
    // The footer sentence is built before MontarRodapeInspetor checks for a preview, so both
    // signers must exist in a preview too. Their names are escaped here because the footer inserts
    // the sentence as HTML.
    linhas << MontarDescricaoAta() << MontarTabelaAta(pagina) << QStringLiteral("<br>")
           << MontarRodapeInspetor(QStringLiteral("E para constar, eu, ")
                                   + E(ControlUtils::CapitalizarTitulo(Ata().ResponsavelAta()->Nome()))
                                   + QStringLiteral(", lavrei a presente Ata que vai assinada por mim e pelo diretor ")
                                   + E(ControlUtils::CapitalizarTitulo(Ata().ResponsavelEscola()->Nome()))
                                   + QStringLiteral("."));
    return linhas;
}

QStringList TImpressaoAtaEja::MontarDescricaoAta() const
{
    // The flags ask for a lower-case month and one bold run over the whole date.
    const QString texto = DataPorExtenso(true, false, true)
                          + QStringLiteral(", terminou-se o processo de apuração dos resultados finais dos alunos do <b>")
                          + E(Ata().NomeSerie()) + QStringLiteral("</b> - <b>") + E(Ata().NomeTurma())
                          + QStringLiteral("</b>, do Ensino Fundamental/EJA (")
                          + E(EnTipoPeriodoAno::ToStr(Calendario().PeriodoAno())) + QStringLiteral("), turno <b>")
                          + E(EnTurno::ToStr(Ata().Turno()))
                          + QStringLiteral("</b> deste estabelecimento de ensino, com os seguintes resultados:");
    return {QStringLiteral("<table class=\"DescricaoAta\">"), Linha(Celula(texto, QStringLiteral("ValorCampo"))),
            QStringLiteral("</table>")};
}

QStringList TImpressaoAtaEja::MontarCabecalhoTabela()
{
    // The number of heading rows; the student, absence and result headings span all of them, so
    // they appear in the first row alone.
    const int altura = m_modelo.Ciclos3e4 ? 2 : 3;
    const QString aluno = Celula(QStringLiteral("Nº"), QStringLiteral("Aluno"), 1, altura)
                          + Celula(QStringLiteral("Código"), QStringLiteral("Aluno"), 1, altura)
                          + Celula(QStringLiteral("Nome do Aluno"), QStringLiteral("Aluno"), 1, altura);
    QString resultados;
    for (const char* rotulo : {"Nº de Faltas", "% Faltas"})
        resultados += Celula(QStringLiteral("<span class=\"CampoLabelTotalFaltas\">%1</span>").arg(QString::fromUtf8(rotulo)),
                             QStringLiteral("ResultadoTotalFaltas"), 1, altura);
    resultados += Celula(QStringLiteral("<span class=\"CampoLabelResultadoFinal\">Resultado Final</span>"),
                         QStringLiteral("ResultadoFinal"), 1, altura);
    const QString carga = E(Ata().TotalCargaHoraria());

    if (!m_modelo.Ciclos3e4) {
        QString disciplinas;
        for (int i = 1; i <= Vagas(); ++i)
            disciplinas += CelulaDisciplina(Disciplina(i));
        // Three rows: total workload, the word "Disciplinas", then the names. The first two span a
        // fixed 4 columns, which lines up with the names when Vagas() is 4.
        return {Linha(aluno + Celula(QStringLiteral("Carga Horária Total ") + carga + QStringLiteral(" h"),
                                     QStringLiteral("CampoCargaHoraria"), 4)
                          + resultados,
                      "CabecalhoAta"),
                Linha(Celula(QStringLiteral("Disciplinas"), QStringLiteral("CampoDisciplinas"), 4), "CabecalhoAta"),
                Linha(disciplinas, "CabecalhoAta")};
    }
    QString primeira = aluno + Celula(QStringLiteral("<span class=\"CampoLabelDisciplina\">DISCIPLINA</span>"));
    QString segunda = Celula(QStringLiteral("Carga <br>horária<br>") + carga + QStringLiteral("h"),
                             QStringLiteral("CampoLabelCargaHoraria"));
    for (int i = 1; i <= Vagas(); ++i) {
        const TDisciplinaAta* d = Disciplina(i);
        // Each name covers a grade and an absence column and carries its workload in the same
        // cell. The second row prints both subheadings for unused slots as well.
        primeira += CelulaDisciplina(d, 2, d ? d->CargaHoraria() : QString());
        segunda += Celula(QStringLiteral("<span class=\"CampoLabelNota\">Nota</span>"), QStringLiteral("Nota"))
                   + Celula(QStringLiteral("<span class=\"CampoLabelFalta\">Falta</span>"), QStringLiteral("Falta"));
    }
    return {Linha(primeira + resultados, "CabecalhoAta"), Linha(segunda, "CabecalhoAta")};
}

QStringList TImpressaoAtaEja::MontarLinhaAluno(int k)
{
    const TAlunoAta* aluno = Aluno(k);
    // Blank rows are made of single cells, so the count must equal the heading's columns: 3 for
    // the student, the slots, 3 for the results, plus 1 for the DISCIPLINA column. With 8 slots of
    // two columns that is 3 + 16 + 3 + 1 = 23.
    if (!aluno)
        return {Linha(QString(Celula(kNbsp, QStringLiteral("tdVazio"))).repeated(3 + Vagas() * ColunasVaga() + 3
                                                                                    + (m_modelo.Ciclos3e4 ? 1 : 0)))};
    // The number is the position in the whole document, so it goes on counting from page to page.
    // The name spans 2 where the heading has the DISCIPLINA column.
    QString celulas = Celula(Zeros(k, 2)) + Celula(Zeros(aluno->CodigoAluno(), 5))
                      + Celula(E(aluno->NomeAluno()), QStringLiteral("NomeAluno"), m_modelo.Ciclos3e4 ? 2 : 1);
    const EnResultado::Valores resultado = aluno->ResultadoFinal();
    // For a student who left, one notice covers all the grade columns. A transfer adds the leaving
    // date, a change of series adds the new series, and the other cases show the description
    // alone. The result cells still follow.
    if (Saiu(resultado)) {
        QString aviso = aluno->DescricaoResultado();
        if (resultado == EnResultado::Transferido)
            aviso += QStringLiteral(" EM ") + aluno->DataSaida().Formatar();
        else if (MudouDeSerie(resultado))
            aviso += QStringLiteral(" PARA ") + aluno->SerieAvanco();
        celulas += Celula(E(aviso), QStringLiteral("ResultadoNegrito"), Vagas() * ColunasVaga());
    } else {
        for (int i = 1; i <= Vagas(); ++i)
            celulas += MontarCelulasNota(i, *aluno);
    }
    return {Linha(celulas + MontarCelulasResultado(*aluno))};
}

QString TImpressaoAtaEja::MontarCelulasNota(int i, const TAlunoAta& aluno) const
{
    const TDisciplinaAta* d = Disciplina(i);
    // An unused slot still gives its full number of cells, or the results would shift left.
    if (!d)
        return QString(Celula(kNbsp)).repeated(ColunasVaga());
    const TNota nota = Nota(aluno, *d, TracoSemNota(aluno.ResultadoFinal()));
    QString celulas = Celula(nota.Html, nota.AbaixoMedia ? QStringLiteral("NotaAbaixoMedia") : QString());
    if (m_modelo.Ciclos3e4)
        celulas += Celula(Falta(aluno, *d));
    return celulas;
}

QString TImpressaoAtaEja::MontarCelulasResultado(const TAlunoAta& aluno) const
{
    // Three dashes, one for each result column, keep the row as wide as the others.
    if (ResultadoEmTracos(aluno.ResultadoFinal()))
        return QString(Celula(QStringLiteral("-"))).repeated(3);
    // Ciclos3e4 goes in for both flags: that form needs the total workload and divides by it, the
    // other divides by the school days. With 20 absences, a workload of 160 gives 12,5, while 200
    // days give 10 percent.
    return Celula(aluno.TotalFalta().isEmpty() ? QStringLiteral("-") : E(aluno.TotalFalta()))
           + Celula(PercentualFaltasAluno(aluno, m_modelo.Ciclos3e4, m_modelo.Ciclos3e4))
           + Celula(Valor(aluno.DescricaoResultado()), ClasseResultado(aluno));
}

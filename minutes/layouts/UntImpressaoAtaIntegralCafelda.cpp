/*
 * Builds the HTML of class minutes whose table has 19 discipline slots. The page joins shared
 * blocks of the base class; the particular part is MontarLinhaAluno, which returns two table rows
 * for a student still in the class and a single one for a student who left or an empty position.
 */
#include "UntImpressaoAtaIntegralCafelda.h"

#include "NxqHtml.h"
#include "UntCaminhos.h"

using namespace KitAtas;

TImpressaoAtaIntegralCafelda::TImpressaoAtaIntegralCafelda(const TAta& ata, bool previa)
    : TImpressaoAta(ata, previa, &CaminhoCssAtaFundIntegralCafelda)
{
    SetLinhasPorPagina(CabecalhoDetalhado() ? 13 : 15);
}

void TImpressaoAtaIntegralCafelda::ValidarParametros()
{
    ValidarAta(kVagas);
}

QStringList TImpressaoAtaIntegralCafelda::MontarCorpoPagina(int pagina)
{
    QStringList linhas = MontarTitulo();
    if (CabecalhoDetalhado())
        linhas << MontarDadosEscolaPadrao() << QStringLiteral("<br>");
    linhas << MontarDescricaoPadrao(false) << MontarTabelaAta(pagina) << QStringLiteral("<br>") << MontarRodapePadrao();
    return linhas;
}

QStringList TImpressaoAtaIntegralCafelda::MontarCabecalhoTabela()
{
    return MontarCabecalhoComCargas(kVagas, false, {QStringLiteral("Total de Faltas")});
}

QStringList TImpressaoAtaIntegralCafelda::MontarLinhaAluno(int k)
{
    const TAlunoAta* aluno = Aluno(k);
    // Number, code, name, the "DISCIPLINA" column, the slots, absences, result.
    if (!aluno)
        return {Linha(QString(Celula(kNbsp, QStringLiteral("tdVazio"))).repeated(3 + 1 + kVagas + 2))};

    const EnResultado::Valores resultado = aluno->ResultadoFinal();
    const bool saiu = Saiu(resultado);
    // Number, code and name span both rows of a student. One who left has a single row, and a span
    // of 2 would reach into the next student's.
    const int linhas = saiu ? 1 : 2;
    QString celulas = Celula(Zeros(k, 2), {}, 1, linhas) + Celula(Zeros(aluno->CodigoAluno(), 5), {}, 1, linhas)
                      + Celula(Html::Escapar(aluno->NomeAluno()), QStringLiteral("NomeAluno"), 1, linhas);
    // The notice spans 1 + 19 + 2 = 22 columns, which with the three cells before it make the 25
    // of a blank row.
    if (saiu)
        return {Linha(celulas + Celula(AvisoComTracos(*aluno, 56), QStringLiteral("Negrito"), 1 + kVagas + 2))};
    // Filled alongside the grades but with only 1 + 19 cells, since number, code, name and both
    // results reach down from the first row.
    QString faltas = Celula(QStringLiteral("Faltas"), QStringLiteral("CampoLabelNotasFaltas"));
    celulas += Celula(QStringLiteral("Notas"), QStringLiteral("CampoLabelNotasFaltas"));
    for (int i = 1; i <= kVagas; ++i) {
        const TDisciplinaAta* d = Disciplina(i);
        if (!d) {
            celulas += Celula(kNbsp);
            faltas += Celula(kNbsp);
            continue;
        }
        const TNota nota = Nota(*aluno, *d, TracoSemNota(resultado));
        celulas += Celula(nota.Html, nota.AbaixoMedia ? QStringLiteral("NotaAbaixoMedia") : QString());
        faltas += Celula(Falta(*aluno, *d));
    }
    celulas += Celula(Valor(aluno->TotalFalta()), {}, 1, 2)
               + Celula(Valor(aluno->DescricaoResultado()), ClasseResultado(*aluno), 1, 2);
    return {Linha(celulas), Linha(faltas)};
}

/*
 * Builds the HTML of class minutes in four shapes, chosen by two flags of the model: years 1 to 5
 * or years 6 to 9, each with or without the Torrilha changes. The constructor settles texts and
 * rows a page; MontarCorpoPagina then joins shared blocks of the base class, with the table
 * between the opening sentence and the footer. Heading rows and student rows are built apart and
 * line up only because both take the slot count from Vagas() and use one column a slot in years 1
 * to 5, two in years 6 to 9.
 */
#include "UntImpressaoAtaFundamental.h"

#include "NxqHtml.h"
#include "UntLGControlUtils.h"
#include "UntLGImpressaoAtas.h"

using namespace KitAtas;

TImpressaoAtaFundamental::TImpressaoAtaFundamental(const TAta& ata, bool previa, const TModeloAtaFundamental& modelo)
    : TImpressaoAta(ata, previa, modelo.Css), m_modelo(modelo)
{
    if (modelo.Torrilha) {
        // A preview keeps the title it already has, while the type words below are replaced in
        // both cases. Types other than these two get an empty text.
        if (!previa)
            TextoTitulo = ata.Tipo() == EnTipoAta::AtaPrincipal ? QStringLiteral("ATA DE RESULTADOS FINAIS")
                          : ata.Tipo() == EnTipoAta::AtaNoa    ? QStringLiteral("ATA DE RECUPERAÇÃO ESPECIAL")
                                                                : QString();
        DescricaoTipo = ata.Tipo() == EnTipoAta::AtaPrincipal ? QStringLiteral("resultados finais")
                        : ata.Tipo() == EnTipoAta::AtaNoa    ? QStringLiteral("Estudos Especiais de Recuperação")
                                                              : QString();
        SetLinhasPorPagina(CabecalhoDetalhado() ? 20 : 25);
    } else if (modelo.AnosFinais) {
        SetLinhasPorPagina(CabecalhoDetalhado() ? 30 : 35);
    } else {
        SetLinhasPorPagina(CabecalhoDetalhado() ? 25 : 30);
    }
}

int TImpressaoAtaFundamental::Vagas() const
{
    // Torrilha changes the count only in years 6 to 9. ValidarAta receives this number, and the
    // headers, blank rows and column spans are computed from it.
    return !m_modelo.AnosFinais ? 16 : m_modelo.Torrilha ? 9 : 10;
}

void TImpressaoAtaFundamental::ValidarParametros()
{
    ValidarAta(Vagas());
}

QStringList TImpressaoAtaFundamental::MontarCorpoPagina(int pagina)
{
    QStringList linhas = MontarTitulo();
    if (CabecalhoDetalhado())
        linhas << MontarDadosEscolaPadrao() << QStringLiteral("<br>");
    linhas << MontarDescricaoPadrao(m_modelo.Torrilha) << MontarTabelaAta(pagina) << QStringLiteral("<br>")
           << MontarRodapePadrao();
    return linhas;
}

QStringList TImpressaoAtaFundamental::MontarCabecalhoTabela()
{
    return m_modelo.AnosFinais ? MontarCabecalhoAnosFinais() : MontarCabecalhoAnosIniciais();
}

// Gives 21 cells: three for the student, 16 slots and two results. MontarLinhaAluno fills the same
// columns in the same order, so a column added here must be added there too.
QStringList TImpressaoAtaFundamental::MontarCabecalhoAnosIniciais() const
{
    QString celulas = m_modelo.Torrilha ? Celula(QStringLiteral("Nº"), QStringLiteral("Aluno"))
                                              + Celula(QStringLiteral("Nascimento"), QStringLiteral("Aluno"))
                                        : Celula(QStringLiteral("Nº"), QStringLiteral("NumeroAluno"))
                                              + Celula(QStringLiteral("Código"), QStringLiteral("CodigoAluno"));
    celulas += Celula(QStringLiteral("Nome do Aluno"), QStringLiteral("Aluno"));
    for (int i = 1; i <= Vagas(); ++i) {
        celulas += CelulaDisciplina(Disciplina(i));
    }
    celulas += Celula(QStringLiteral("<span class=\"CampoLabelTotalFaltas\">Total de Faltas</span>"),
                      QStringLiteral("ResultadoTotalFaltas"))
               + Celula(QStringLiteral("<span class=\"CampoLabelResultadoFinal\">Resultado Final</span>"),
                        QStringLiteral("ResultadoFinal"));
    return {Linha(celulas, "CabecalhoAta")};
}

QStringList TImpressaoAtaFundamental::MontarCabecalhoAnosFinais() const
{
    // Cells with a row span of 3 go only into the first row. The second and third rows hold slot
    // cells alone, and anything else added to them would push the slots aside.
    QString primeira = Celula(QStringLiteral("Nº"), QStringLiteral("Aluno"), 1, 3)
                       + Celula(m_modelo.Torrilha ? QStringLiteral("Nascimento") : QStringLiteral("Código"),
                                QStringLiteral("Aluno"), 1, 3)
                       + Celula(QStringLiteral("Nome do Aluno"), QStringLiteral("Aluno"), 1, 3);
    QString segunda, terceira;
    for (int i = 1; i <= Vagas(); ++i) {
        const TDisciplinaAta* d = Disciplina(i);
        // An empty slot still takes two columns in each of the three rows, otherwise whatever
        // follows it would shift left.
        if (!d) {
            primeira += Celula(kNbsp, QStringLiteral("NomeDisciplina"), 2);
            segunda += Celula(kNbsp, {}, 2);
            terceira += Celula(kNbsp) + Celula(kNbsp);
            continue;
        }
        QStringList palavras;
        // Each word is escaped before the join, so the line-break tags put between the words
        // remain markup.
        for (const QString& palavra : ControlUtils::DividirPalavras(d->Nome()))
            palavras << Html::Escapar(palavra);
        primeira += Celula(QStringLiteral("<p>%1</p>").arg(palavras.join(QStringLiteral("<br>"))),
                           QStringLiteral("NomeDisciplina"), 2);
        // An empty workload reads "0 Aulas", so a discipline that exists has no gap in this row.
        segunda += Celula(d->CargaHoraria().isEmpty() ? QStringLiteral("0 Aulas")
                                                      : Html::Escapar(d->CargaHoraria()) + QStringLiteral(" Aulas"),
                          QStringLiteral("Negrito"), 2);
        terceira += Celula(QStringLiteral("Nota"), QStringLiteral("CampoLabelNota"))
                    + Celula(QStringLiteral("Faltas"), QStringLiteral("CampoLabelNota"));
    }
    primeira += Celula(QStringLiteral("Total<br>de<br>Faltas"), QStringLiteral("CampoLabelTotalFaltas"), 1, 3)
                + Celula(QStringLiteral("Resultado<br>Final"), QStringLiteral("CampoLabelResultadoFinal"), 1, 3);
    return {Linha(primeira, "CabecalhoAta"), Linha(segunda, "CabecalhoAta"), Linha(terceira, "CabecalhoAta")};
}

QStringList TImpressaoAtaFundamental::MontarLinhaAluno(int k)
{
    const int colunasVaga = m_modelo.AnosFinais ? 2 : 1;
    const TAlunoAta* aluno = Aluno(k);
    // With no student at k the row is blank but keeps the full width: 3 + 16 + 2 = 21 cells in
    // years 1 to 5, 3 + 10 * 2 + 2 = 25 in years 6 to 9, or 23 there with the 9 slots of Torrilha.
    if (!aluno)
        return {Linha(QString(Celula(kNbsp, QStringLiteral("tdVazio"))).repeated(3 + Vagas() * colunasVaga + 2))};

    QString celulas;
    if (m_modelo.Torrilha) {
        const TData nascimento = aluno->DataNascimento();
        celulas = Celula(Zeros(k, 2), QStringLiteral("OrdemAluno"))
                  + Celula(nascimento.Definida() ? nascimento.Formatar() : kNbsp, QStringLiteral("DataNascAluno"))
                  + Celula(kNbsp + Html::Escapar(aluno->NomeAluno()), QStringLiteral("NomeAluno"));
    } else {
        celulas = Celula(Zeros(k, 2)) + Celula(Zeros(aluno->CodigoAluno(), 5))
                  + Celula(Html::Escapar(aluno->NomeAluno()), QStringLiteral("NomeAluno"));
    }
    const EnResultado::Valores resultado = aluno->ResultadoFinal();
    if (Saiu(resultado)) {
        // One notice replaces the grades and both results, so it spans the slot columns plus 2: 18
        // in years 1 to 5, 22 in years 6 to 9, or 20 there for Torrilha. With the three cells
        // before it, the row is as wide as a blank one.
        celulas += Celula(AvisoComTracos(*aluno, m_modelo.AnosFinais ? 62 : 56), QStringLiteral("Negrito"),
                          Vagas() * colunasVaga + 2);
    } else {
        for (int i = 1; i <= Vagas(); ++i)
            celulas += MontarCelulasNota(i, *aluno);
        celulas += MontarCelulasResultado(*aluno);
    }
    return {Linha(celulas)};
}

QString TImpressaoAtaFundamental::MontarCelulasNota(int i, const TAlunoAta& aluno) const
{
    const TDisciplinaAta* d = Disciplina(i);
    if (!d)
        return m_modelo.AnosFinais ? Celula(kNbsp) + Celula(kNbsp) : Celula(kNbsp);
    // Years 6 to 9 print no dash for a missing grade, whatever the result.
    const TNota nota = Nota(aluno, *d, !m_modelo.AnosFinais && TracoSemNota(aluno.ResultadoFinal()));
    QString celulas = Celula(nota.Html, nota.AbaixoMedia ? QStringLiteral("NotaAbaixoMedia") : QString());
    if (m_modelo.AnosFinais)
        celulas += Celula(Falta(aluno, *d));
    return celulas;
}

QString TImpressaoAtaFundamental::MontarCelulasResultado(const TAlunoAta& aluno) const
{
    return Celula(Valor(aluno.TotalFalta())) + Celula(Valor(aluno.DescricaoResultado()), ClasseResultado(aluno));
}

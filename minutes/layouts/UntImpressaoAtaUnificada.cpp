/*
 * Builds one set of minutes that lists the students of several classes in a single table. A header
 * TAta is made first, with the data of one class and the union of the disciplines but no students,
 * and the base class works on it. Students come from m_atas instead: MontarLinhaAluno turns a
 * running position into a class and a student, and MontarCelulaNota finds the column's discipline
 * again in that class. Disciplina(i) therefore stands for a column here, not for the discipline
 * that holds a student's grade.
 */
#include "UntImpressaoAtaUnificada.h"

#include "ClsCalendario.h"
#include "EnumTipoAta.h"
#include "NxqHtml.h"
#include "NxqImpressaoUtils.h"
#include "UntLGControlUtils.h"
#include "UntLGImpressaoAtas.h"

using namespace KitAtas;

TAtaCabecalhoUnificada::TAtaCabecalhoUnificada(const TAta* ata, const TListaAtas& atas)
    : Cabecalho(std::make_unique<TAta>())
{
    // The given minutes are preferred, then the first of the list; with neither, Atribuir receives
    // null.
    Cabecalho->Atribuir(ata ? ata : atas.Count() > 0 ? atas.GetItem(0) : nullptr);
    // The students taken over from that one class are dropped, since rows are drawn from m_atas.
    Cabecalho->Alunos()->Limpar();
    // The union gives a column even to a discipline found in just one class. Without a union the
    // list is emptied, so it can't go on showing the disciplines of the copied class.
    if (const std::unique_ptr<TListaDisciplinaAta> uniao = atas.UniaoDisciplinas())
        Cabecalho->Disciplinas()->Copiar(uniao.get());
    else
        Cabecalho->Disciplinas()->Limpar();
}

// TImpressaoAta receives *Cabecalho, so TAtaCabecalhoUnificada must stay ahead of it in the class
// declaration: bases are initialized in that order, not in the order written here.
TImpressaoAtaUnificada::TImpressaoAtaUnificada(const TAta* ata, const TListaAtas& atas, bool previa,
                                               const QString& descricaoSeries, TCaminhoCss css)
    : TAtaCabecalhoUnificada(ata, atas), TImpressaoAta(*Cabecalho, previa, css), m_atas(atas),
      m_descricaoSeries(descricaoSeries)
{
    SetLinhasPorPagina(CabecalhoDetalhado() ? 25 : 30);
    // A print reads "IMPRESSÃO DAS ATAS" and a preview "IMPRESSÃO DA PRÉ-VISUALIZAÇÃO DAS ATAS".
    // All four values go in through one arg call, so a percent sign in a school name isn't taken
    // for a placeholder.
    SetTextoLog(QStringLiteral("IMPRESSÃO DA%1 ATAS DE RESULTADOS FINAIS UNIFICADAS (%2) DAS TURMAS DE 1ª À 4ª/5° AO "
                               "9°, DO ANO LETIVO %3, DA %4")
                    .arg(previa ? QStringLiteral(" PRÉ-VISUALIZAÇÃO DAS") : QStringLiteral("S"),
                         EnTipoAta::ToStr(Cabecalho->Tipo()), Calendario().AnoLetivo(), Cabecalho->NomeEscola()));
}

int TImpressaoAtaUnificada::TotalLinhas() const
{
    return m_atas.TotalAlunos();
}

void TImpressaoAtaUnificada::ValidarParametros()
{
    // The count covers the students of all the classes, as the header minutes hold none.
    Validar(TotalLinhas(), Disciplinas(), kVagas, QStringLiteral("Não existe nenhum aluno vinculado às atas unificadas."),
            QStringLiteral("Não existe nenhuma disciplina vinculada às atas unificadas."));
}

QStringList TImpressaoAtaUnificada::MontarCorpoPagina(int pagina)
{
    QStringList linhas = MontarTitulo();
    if (CabecalhoDetalhado())
        linhas << MontarDadosEscola() << QStringLiteral("<br>");
    linhas << MontarDescricaoAta() << MontarTabelaAta(pagina) << QStringLiteral("<br>") << MontarRodapePadrao();
    return linhas;
}

QStringList TImpressaoAtaUnificada::MontarDadosEscola() const
{
    // valorHtml goes in as markup, so callers escape their text first. Labels carry accents and
    // are read as UTF-8; the class names are plain ASCII.
    auto campo = [](const char* classe, const char* rotulo, const QString& valorHtml) {
        return Celula(QStringLiteral("<b>%1</b>&nbsp;%2").arg(QString::fromUtf8(rotulo), valorHtml),
                      QString::fromLatin1(classe));
    };
    const TData aprovacao = Ata().DataAprovacaoEscola();
    return {QStringLiteral("<table class=\"DadosEscola\">"),
            Linha(campo("CampoAnoLetivo", "Ano Letivo:", E(Calendario().AnoLetivo()))
                  + campo("CampoDiasLetivos", "Dias Letivos:", QString::number(Calendario().Dias()))
                  + campo("CampoAnoLetivo", "Entidade Mantenedora:", E(Ata().EntidadeMantenedora()))),
            Linha(campo("CampoAnoLetivo", "Escola:", E(Ata().NomeEscola()))
                  + campo("CampoDiasLetivos", "Ato de Aprovação:", E(Ata().AtoAprovacaoEscola()))
                  + campo("CampoAnoLetivo", "Data de Aprovação:", aprovacao.Definida() ? aprovacao.Formatar() : kNbsp)),
            Linha(campo("CampoAnoLetivo", "Curso:", E(Ata().NomeCurso()))
                  + campo("CampoDiasLetivos", "Série:", E(m_descricaoSeries))
                  + campo("CampoAnoLetivo", "Carga Horária Total:", E(Ata().TotalCargaHoraria()))),
            QStringLiteral("</table>")};
}

QStringList TImpressaoAtaUnificada::MontarDescricaoAta() const
{
    const QString texto = ImpressaoUtils::Espacos(9) + DataPorExtenso(false, false)
                          + QStringLiteral(", terminou-se o processo de apuração dos resultados ") + E(DescricaoTipo)
                          + QStringLiteral(" dos alunos das Séries de ") + E(m_descricaoSeries)
                          + QStringLiteral(", do Curso ") + E(ControlUtils::CapitalizarTitulo(Ata().NomeCurso()))
                          + QStringLiteral(" deste Estabelecimento, com os seguintes resultados:");
    return {QStringLiteral("<table class=\"DescricaoAta\">"), Linha(Celula(texto, QStringLiteral("ValorCampo"))),
            QStringLiteral("</table>")};
}

QStringList TImpressaoAtaUnificada::MontarCabecalhoTabela()
{
    QString celulas = Celula(QStringLiteral("Nº"), QStringLiteral("NumeroAluno"))
                      + Celula(QStringLiteral("Código"), QStringLiteral("CodigoAluno"))
                      + Celula(QStringLiteral("Nome do Aluno"), QStringLiteral("Aluno"));
    for (int i = 1; i <= kVagas; ++i)
        celulas += CelulaDisciplina(Disciplina(i));
    celulas += Celula(QStringLiteral("<span class=\"CampoLabelSerieAno\">Série / Ano</span>"),
                      QStringLiteral("ResultadoSerieAno"))
               + Celula(QStringLiteral("<span class=\"CampoLabelTotalFaltas\">Total de Faltas</span>"),
                        QStringLiteral("ResultadoTotalFaltas"))
               + Celula(QStringLiteral("<span class=\"CampoLabelResultadoFinal\">Resultado Final</span>"),
                        QStringLiteral("ResultadoFinal"));
    return {Linha(celulas, "CabecalhoAta")};
}

QStringList TImpressaoAtaUnificada::MontarLinhaAluno(int k)
{
    // The row at position k, counted across the classes in order, and its class.
    const TAlunoAta* aluno = nullptr;
    const TAta* turma = nullptr;
    // Reduced class by class. With classes of 30 and 25, k = 32 starts at 31, drops to 1 after the
    // first class and picks index 1, the second student, of the second. k = 56 runs through both
    // and leaves aluno null, which gives a blank row. A class without a student list counts as
    // zero rows.
    int resto = k - 1;
    for (int i = 0; i < m_atas.Count() && !aluno && resto >= 0; ++i) {
        const TAta* ata = m_atas.GetItem(i);
        const int linhas = ata->Alunos() ? ata->Alunos()->Count() : 0;
        if (resto < linhas) {
            aluno = ata->Alunos()->GetItem(resto);
            turma = ata;
        }
        resto -= linhas;
    }
    if (!aluno)
        return {Linha(QString(Celula(kNbsp, QStringLiteral("tdVazio"))).repeated(3 + kVagas + 3))};

    // turma was set together with aluno, so it isn't null from here on. The printed number is k
    // itself and doesn't restart with each class.
    QString celulas = Celula(Zeros(k, 2)) + Celula(Zeros(aluno->CodigoAluno(), 5))
                      + Celula(E(aluno->NomeAluno()), QStringLiteral("NomeAluno"));
    const EnResultado::Valores resultado = aluno->ResultadoFinal();
    if (Saiu(resultado)) {
        // Covers just the slots, because the series, absences and result cells below are added for
        // a student who left as well.
        celulas += Celula(AvisoComTracos(*aluno, MudouDeSerie(resultado) ? 34 : 44), QStringLiteral("Negrito"), kVagas);
    } else {
        for (int i = 1; i <= kVagas; ++i)
            celulas += MontarCelulaNota(i, *aluno, *turma);
    }
    celulas += Celula(Valor(turma->NomeSerie()))
               + Celula(Saiu(resultado) ? QStringLiteral("-") : Valor(aluno->TotalFalta()))
               + Celula(Valor(aluno->DescricaoResultado()), ClasseResultado(*aluno));
    return {Linha(celulas)};
}

QString TImpressaoAtaUnificada::MontarCelulaNota(int i, const TAlunoAta& aluno, const TAta& turma) const
{
    const TDisciplinaAta* coluna = Disciplina(i);
    if (!coluna)
        return Celula(kNbsp);
    // Classes meet in a column by the discipline's exact name.
    const TDisciplinaAta* d = turma.Disciplinas() ? turma.Disciplinas()->PorNome(coluna->Nome()) : nullptr;
    // A dash marks a discipline the student's class doesn't have, while a column with no
    // discipline stays blank.
    if (!d)
        return Celula(QStringLiteral("-"));
    // The grade is looked up with the class's own discipline, not with the entry of the union.
    const TNota nota = Nota(aluno, *d, TracoSemNota(aluno.ResultadoFinal()));
    return Celula(nota.Html, nota.AbaixoMedia ? QStringLiteral("NotaAbaixoMedia") : QString());
}

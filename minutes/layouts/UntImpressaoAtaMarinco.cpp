/*
 * Builds the HTML of class minutes in three formats that share one page: school table, title,
 * opening sentence, grade table and a footer with the closing statement. The format in m_modelo
 * decides the slot count, the spans and whether absences go into a second column of the slot or a
 * second row of the student. PrepararImpressao has to run before the pages are built, as it loads
 * the school whose address MontarDadosEscola prints. The three result cells come from
 * MontarCelulasResultado, also for a student who left.
 */
#include "UntImpressaoAtaMarinco.h"

#include "ClsCalendario.h"
#include "ClsEscola.h"
#include "ClsLogicaUnica.h"
#include "EnumTurno.h"
#include "NxqHtml.h"
#include "UntLGControlUtils.h"
#include "UntLGEscolas.h"
#include "UntLGImpressaoAtas.h"

using namespace KitAtas;

TImpressaoAtaMarinco::TImpressaoAtaMarinco(const TAta& ata, bool previa, const TModeloAtaMarinco& modelo)
    : TImpressaoAta(ata, previa, modelo.Css), m_modelo(modelo)
{
    SetLinhasPorPagina(modelo.Formato == TModeloAtaMarinco::Integral ? 12 : 25);
}

// Defined here, where TEscola is a complete type: the header only forward-declares it, and
// unique_ptr needs the full definition to delete it.
TImpressaoAtaMarinco::~TImpressaoAtaMarinco() = default;

int TImpressaoAtaMarinco::Vagas() const
{
    switch (m_modelo.Formato) {
    case TModeloAtaMarinco::AnosIniciais: return 16;
    case TModeloAtaMarinco::AnosFinais: return 8;
    default: return 19;
    }
}

// Comes to 4 + 16 + 3 = 23 in years 1 to 5, 4 + 8 * 2 + 3 = 23 in years 6 to 9 and 4 + 19 + 3 = 26
// for Integral. Student rows have to add up to it, spans included.
int TImpressaoAtaMarinco::Colunas() const
{
    // Number, code, name, the "DISCIPLINA" column, the slots, the three results.
    return 4 + Vagas() * (m_modelo.Formato == TModeloAtaMarinco::AnosFinais ? 2 : 1) + 3;
}

void TImpressaoAtaMarinco::ValidarParametros()
{
    ValidarAta(Vagas());
}

void TImpressaoAtaMarinco::PrepararImpressao()
{
    // Once a print: every page shows the same address.
    TUsoLogica<TLGEscolas> escolas;
    m_escola = escolas->RecuperarEscola(Ata().CodigoEscola(), false, false, false);
}

QStringList TImpressaoAtaMarinco::MontarCorpoPagina(int pagina)
{
    QStringList linhas = MontarDadosEscola();
    linhas << MontarTitulo() << MontarDescricaoAta() << MontarTabelaAta(pagina) << QStringLiteral("<br>")
           << MontarRodapeInspetor(
                  QStringLiteral("E para constar eu <b>") + E(ControlUtils::CapitalizarTitulo(Ata().ResponsavelAta()->Nome()))
                  + QStringLiteral(", ") + E(ControlUtils::CapitalizarTitulo(Ata().ResponsavelAta()->Cargo()))
                  + QStringLiteral("</b>, lavrei a presente Ata que vai por mim assinada e pelo Diretor deste "
                                   "estabelecimento."));
    return linhas;
}

QStringList TImpressaoAtaMarinco::MontarDadosEscola() const
{
    // Without a school the whole address is left empty, so no CEP label stands alone.
    const QString endereco = m_escola ? m_escola->EnderecoCompleto() + QStringLiteral(" - CEP: ") + m_escola->Cep()
                                      : QString();
    return {QStringLiteral("<table class=\"DadosEscola\">"),
            Linha(Celula(QStringLiteral("Ano Letivo:<b> %1</b>").arg(E(Calendario().AnoLetivo())),
                         QStringLiteral("CampoAnoLetivo"))
                  + Celula(QStringLiteral("Dias Letivos:<b> %1</b>").arg(Calendario().Dias()),
                           QStringLiteral("CampoDiasLetivos"))),
            Linha(Celula(QStringLiteral("Escola: <b>%1</b>").arg(E(Ata().NomeEscola())), QStringLiteral("CampoEscola"))
                  + Celula(QStringLiteral("Endereço:<b> %1</b>").arg(E(endereco)), QStringLiteral("CampoEndereco"))),
            QStringLiteral("</table>")};
}

QStringList TImpressaoAtaMarinco::MontarDescricaoAta() const
{
    const QString texto = DataPorExtenso(true, true)
                          + QStringLiteral(", terminou-se o processo de apuração dos resultados finais dos alunos do <b>")
                          + E(Ata().NomeTurma()) + QStringLiteral("</b>, do Ensino Fundamental, turno <b>")
                          + E(EnTurno::ToStr(Ata().Turno()))
                          + QStringLiteral("</b> deste estabelecimento, com os seguintes resultados:");
    return {QStringLiteral("<table class=\"DescricaoAta\">"), Linha(Celula(texto, QStringLiteral("ValorCampo"))),
            QStringLiteral("</table>")};
}

QStringList TImpressaoAtaMarinco::MontarCabecalhoTabela()
{
    return MontarCabecalhoComCargas(Vagas(), m_modelo.Formato == TModeloAtaMarinco::AnosFinais,
                                    {QStringLiteral("Nº de Faltas"), QStringLiteral("% Faltas")});
}

QStringList TImpressaoAtaMarinco::MontarLinhaAluno(int k)
{
    const TAlunoAta* aluno = Aluno(k);
    if (!aluno)
        return {Linha(QString(Celula(kNbsp, QStringLiteral("tdVazio"))).repeated(Colunas()))};

    const bool integral = m_modelo.Formato == TModeloAtaMarinco::Integral;
    const EnResultado::Valores resultado = aluno->ResultadoFinal();
    const bool saiu = Saiu(resultado);
    // An integral student still in the class takes a row of grades and one of absences.
    const int linhas = integral && !saiu ? 2 : 1;
    // Outside Integral no "Notas" or "Faltas" label follows the name, so the name takes two
    // columns to cover the "DISCIPLINA" one as well.
    QString celulas = Celula(Zeros(k, 2), {}, 1, linhas) + Celula(Zeros(aluno->CodigoAluno(), 5), {}, 1, linhas)
                      + Celula(E(aluno->NomeAluno()), QStringLiteral("NomeAluno"), integral ? 1 : 2, linhas);
    if (saiu) {
        // The notice reads as the description, then PARA and SerieAvanco() if the student changed
        // series, then EM and the leaving date. It is escaped once, as a whole, when it goes into
        // the cell.
        QString aviso = aluno->DescricaoResultado();
        if (MudouDeSerie(resultado))
            aviso += QStringLiteral(" PARA ") + aluno->SerieAvanco();
        aviso += QStringLiteral(" EM ") + aluno->DataSaida().Formatar();
        // Spans 19 slots plus the label column in Integral, and 16 columns otherwise, be it 16
        // slots of one column or 8 of two. With the three result cells the row totals 3 + 20 + 3 =
        // 26 or 4 + 16 + 3 = 23.
        celulas += Celula(E(aviso), QStringLiteral("Negrito"), integral ? Vagas() + 1 : 16);
        return {Linha(celulas + MontarCelulasResultado(*aluno, 1))};
    }
    if (integral)
        celulas += Celula(QStringLiteral("Notas"), QStringLiteral("CampoLabelNotasFaltas"));
    for (int i = 1; i <= Vagas(); ++i)
        celulas += MontarCelulaNota(i, *aluno);
    // For Integral linhas is 2 here, so the results reach down into the absences row, which must
    // add none of its own.
    celulas += MontarCelulasResultado(*aluno, linhas);
    if (!integral)
        return {Linha(celulas)};
    QString faltas = Celula(QStringLiteral("Faltas"), QStringLiteral("CampoLabelNotasFaltas"));
    for (int i = 1; i <= Vagas(); ++i) {
        const TDisciplinaAta* d = Disciplina(i);
        faltas += Celula(d ? Falta(*aluno, *d) : kNbsp);
    }
    return {Linha(celulas), Linha(faltas)};
}

QString TImpressaoAtaMarinco::MontarCelulaNota(int i, const TAlunoAta& aluno) const
{
    const bool finais = m_modelo.Formato == TModeloAtaMarinco::AnosFinais;
    const TDisciplinaAta* d = Disciplina(i);
    if (!d)
        return finais ? Celula(kNbsp) + Celula(kNbsp) : Celula(kNbsp);
    const TNota nota = Nota(aluno, *d, TracoSemNota(aluno.ResultadoFinal()));
    QStringList classes;
    // Years 1 to 5 get no bold class; the other formats do unless the grade is empty. Both classes
    // can apply, giving "Negrito NotaAbaixoMedia".
    if (m_modelo.Formato != TModeloAtaMarinco::AnosIniciais && !nota.Vazia)
        classes << QStringLiteral("Negrito");
    if (nota.AbaixoMedia)
        classes << QStringLiteral("NotaAbaixoMedia");
    QString celulas = Celula(nota.Html, classes.join(QLatin1Char(' ')));
    if (finais)
        celulas += Celula(Falta(aluno, *d));
    return celulas;
}

QString TImpressaoAtaMarinco::MontarCelulasResultado(const TAlunoAta& aluno, int linhas) const
{
    const QString negrito = QStringLiteral("Negrito");
    // These results print dashes for absences and percentage and asterisks for the result,
    // whatever values the student holds.
    if (ResultadoEmTracos(aluno.ResultadoFinal()))
        return Celula(QStringLiteral("-"), negrito, 1, linhas) + Celula(QStringLiteral("-"), negrito, 1, linhas)
               + Celula(QStringLiteral("************"), negrito, 1, linhas);
    const bool anosIniciais = m_modelo.Formato == TModeloAtaMarinco::AnosIniciais;
    // False in years 1 to 5, true in years 6 to 9, and in Integral true unless the module is
    // ModuloI. PercentualFaltasAluno receives it to choose the base of the percentage.
    const bool baseCarga = m_modelo.Formato == TModeloAtaMarinco::AnosFinais
                           || (m_modelo.Formato == TModeloAtaMarinco::Integral
                               && Ata().Modulo() != TiposEnumerados::ModuloI);
    return Celula(aluno.TotalFalta().isEmpty() ? QStringLiteral("-") : E(aluno.TotalFalta()), negrito, 1, linhas)
           + Celula(PercentualFaltasAluno(aluno, !anosIniciais, baseCarga), negrito, 1, linhas)
           + Celula(Valor(aluno.DescricaoResultado()), ClasseResultado(aluno, negrito), 1, linhas);
}

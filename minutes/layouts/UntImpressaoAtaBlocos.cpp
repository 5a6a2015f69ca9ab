// The blocks of a minutes page the layouts share: school data, opening
// sentence, headings with workloads and the footers with their signatures.
#include "UntImpressaoAta.h"

#include "ClsCalendario.h"
#include "EnumTipoAta.h"
#include "EnumTurno.h"
#include "NxqHtml.h"
#include "NxqImpressaoUtils.h"
#include "UntLGControlUtils.h"
#include "UntLGImpressaoAtas.h"

using namespace KitAtas;

namespace {
// Already HTML, so it is joined to cell content without escaping.
const QString kEspacos9 = ImpressaoUtils::Espacos(9);

// Capitalizes first and escapes last; the other way round, the capitalizing could alter the
// letters inside an entity such as the one for an ampersand.
QString Capitalizado(const QString& texto)
{
    return E(ControlUtils::CapitalizarTitulo(texto));
}
}  // namespace

QStringList TImpressaoAta::MontarDadosEscolaPadrao() const
{
    // The value must arrive as finished HTML, since it is placed in the cell as it is; the calls
    // below escape the texts first. The labels hold accented letters, hence fromUtf8.
    auto campo = [](const char* rotulo, const QString& valorHtml, int colunas = 1) {
        return Celula(QStringLiteral("<b>%1</b>&nbsp;%2").arg(QString::fromUtf8(rotulo), valorHtml), {}, colunas);
    };
    const TData aprovacao = m_ata.DataAprovacaoEscola();
    // The second and third rows fill five columns: the approval act spans two, lying over the
    // series and class cells of the row below. The first row fills three and leaves the rest of
    // its width empty.
    return {QStringLiteral("<table class=\"DadosEscola\">"),
            Linha(campo("Ano Letivo:", E(m_calendario->AnoLetivo()))
                  + campo("Dias Letivos:", QString::number(m_calendario->Dias()), 2)),
            Linha(campo("Escola:", E(m_ata.NomeEscola())) + campo("Ato de Aprovação:", E(m_ata.AtoAprovacaoEscola()), 2)
                  + campo("Data de Aprovação:", aprovacao.Definida() ? aprovacao.Formatar() : kNbsp)
                  + campo("Entidade Mantenedora:", E(m_ata.EntidadeMantenedora()))),
            Linha(campo("Curso:", E(m_ata.NomeCurso())) + campo("Série:", E(m_ata.NomeSerie()))
                  + campo("Turma:", E(m_ata.NomeTurma())) + campo("Turno:", E(EnTurno::ToStr(m_ata.Turno())))
                  + campo("Carga Horária Total:", E(m_ata.TotalCargaHoraria()))),
            QStringLiteral("</table>")};
}

// Both rows have to describe the same columns. The number, code, name, absences and result
// headings go into the first row and span two, while the discipline slots have cells in each row.
// With 10 slots, absence columns and 2 absence labels, that is 4 + 20 + 2 + 1 = 27 columns, and
// the student rows of the layout must add up to the same.
QStringList TImpressaoAta::MontarCabecalhoComCargas(int vagas, bool colunaFaltas,
                                                   const QStringList& rotulosFaltas) const
{
    const QString classeNumero = colunaFaltas ? QStringLiteral("Aluno") : QStringLiteral("NumeroAluno");
    const QString classeCodigo = colunaFaltas ? QStringLiteral("Aluno") : QStringLiteral("CodigoAluno");
    const QString disciplina = QStringLiteral("Disciplina");
    QString primeira = Celula(QStringLiteral("Nº"), classeNumero, 1, 2) + Celula(QStringLiteral("Código"), classeCodigo, 1, 2)
                       + Celula(QStringLiteral("Nome do Aluno"), QStringLiteral("Aluno"), 1, 2)
                       + Celula(QStringLiteral("<span class=\"NomeDisciplina\">DISCIPLINA</span>"), disciplina);
    // Sits under the DISCIPLINA heading, the one fixed heading that spans a single row. That
    // column has no data of its own, so student rows must cover it too, for example with a wider
    // name cell.
    QString segunda = Celula(QStringLiteral("C. H.<br>") + E(m_ata.TotalCargaHoraria()),
                             QStringLiteral("CampoLabelCargaHoraria"));
    // Runs over the slots, not the disciplines: Disciplina gives null past the last one, and blank
    // cells then keep the two rows equally wide.
    for (int i = 1; i <= vagas; ++i) {
        const TDisciplinaAta* d = Disciplina(i);
        // Called without a workload, because here the workload has its own cell in the second row.
        primeira += CelulaDisciplina(d);
        segunda += d ? Celula(Valor(d->CargaHoraria()), QStringLiteral("CampoLabelCargaHoraria")) : Celula(kNbsp);
        if (colunaFaltas) {
            primeira += Celula(d ? QStringLiteral("<span class=\"CampoLabelFaltas\">Faltas</span>") : kNbsp, disciplina);
            segunda += Celula(kNbsp);
        }
    }
    // The labels are inserted without escaping, so callers may pass markup in them but must not
    // pass values from the minutes.
    for (const QString& rotulo : rotulosFaltas)
        primeira += Celula(QStringLiteral("<span class=\"CampoLabelTotalFaltas\">%1</span>").arg(rotulo),
                           QStringLiteral("ResultadoTotalFaltas"), 1, 2);
    primeira += Celula(QStringLiteral("<span class=\"CampoLabelResultadoFinal\">Resultado Final</span>"),
                       QStringLiteral("ResultadoFinal"), 1, 2);
    return {Linha(primeira, "CabecalhoAta"), Linha(segunda, "CabecalhoAta")};
}

// Gives HTML. The word "Aos" stays outside the bold in both bold forms, and negritoInteiro takes
// precedence over negrito.
QString TImpressaoAta::DataPorExtenso(bool negrito, bool mesTitulo, bool negritoInteiro) const
{
    // No results date prints blanks, never the day the dates count from.
    const bool definida = DataResultado.Definida();
    const QString dia = definida ? QString::number(DataResultado.Dia()) : QString();
    const QString mes = definida ? ControlUtils::NomeMes(DataResultado.Mes()) : QString();
    const QString ano = definida ? QString::number(DataResultado.Ano()) : QString();
    // The month is lower case unless mesTitulo asks for a title, whatever case NomeMes gives.
    const QString nomeMes = E(mesTitulo ? ControlUtils::CapitalizarTitulo(mes) : mes.toLower());
    auto b = [negrito](const QString& texto) { return negrito ? QStringLiteral("<b>%1</b>").arg(texto) : texto; };
    const QString data = QStringLiteral("%1 dias do mês de %2 de %3");
    // For 12 December 2026, this form bolds the whole stretch from "12 dias" to "2026"; the one
    // below bolds just the 12, the month and the 2026, each on its own.
    if (negritoInteiro)
        return QStringLiteral("Aos <b>%1</b>").arg(data.arg(dia, nomeMes, ano));
    return QStringLiteral("Aos ") + data.arg(b(dia), b(nomeMes), b(ano));
}

QStringList TImpressaoAta::MontarDescricaoPadrao(bool torrilha) const
{
    // The flag changes only the middle of the sentence, between the date and the series name. The
    // date is plain with a lower-case month, and the shift is lowered before escaping so that
    // entities are not touched.
    const QString texto =
        kEspacos9 + DataPorExtenso(false, false)
        + (torrilha ? QStringLiteral(", terminou-se o processo de apuração dos ") + E(DescricaoTipo)
                          + QStringLiteral(" dos alunos do ")
                    : QStringLiteral(", terminou-se o processo de apuração dos resultados ") + E(DescricaoTipo)
                          + QStringLiteral(" dos alunos da Série "))
        + Capitalizado(m_ata.NomeSerie()) + QStringLiteral(" - Turma ") + E(m_ata.NomeTurma()) + QStringLiteral(", do Curso ")
        + Capitalizado(m_ata.NomeCurso()) + QStringLiteral(" turno ") + E(EnTurno::ToStr(m_ata.Turno()).toLower())
        + QStringLiteral(" deste Estabelecimento, com os seguintes resultados:");
    return {QStringLiteral("<table class=\"DescricaoAta\">"), Linha(Celula(texto, QStringLiteral("ValorCampo"))),
            QStringLiteral("</table>")};
}

// Other types give an empty text. MontarRodapePadrao then prints a blank row in its place, and
// MontarRodapeInspetor leaves the row out.
QString TImpressaoAta::ObservacaoDoTipo() const
{
    switch (m_ata.Tipo()) {
    case EnTipoAta::AtaPrincipal: return m_ata.Observacao();
    case EnTipoAta::AtaNoa: return m_ata.ObservacaoNoa();
    default: return {};
    }
}

QStringList TImpressaoAta::MontarRodapePrevia(bool negrito) const
{
    QString aviso = QStringLiteral("Observação: Este documento não tem valor como Ata de Resultado Final, é apenas uma "
                                   "pré-visualização dos dados contidos no sistema antes da finalização da turma ou do "
                                   "período letivo.");
    if (negrito)
        aviso = QStringLiteral("<b>%1</b>").arg(aviso);
    return {QStringLiteral("<table class=\"TabelaRodape\">"), Linha(Celula(aviso, QStringLiteral("Observacao"))),
            QStringLiteral("</table>")};
}

QStringList TImpressaoAta::MontarRodapePadrao() const
{
    // Returns before the signers are read, so this footer needs no signer data in a preview.
    if (m_previa)
        return MontarRodapePrevia(false);
    // All three are dereferenced at once, so a final print needs all three objects. A missing
    // second signer is expressed by an empty name, not by a null.
    const TResponsavelDocumento& primeiro = *m_ata.ResponsavelAta();
    const TResponsavelDocumento& segundo = *m_ata.SegundoResponsavelAta();
    const TResponsavelDocumento& escola = *m_ata.ResponsavelEscola();
    // Decides the sentence (plural for two signers, singular for one) and also whether the middle
    // signature column holds a person or a spacer.
    const bool dois = !segundo.Nome().isEmpty();
    const QString frase =
        dois ? QStringLiteral("E para constar, nós, ") + Capitalizado(primeiro.Nome()) + QStringLiteral(" e ")
                   + Capitalizado(segundo.Nome()) + QStringLiteral(", ") + Capitalizado(primeiro.Cargo()) + QStringLiteral(" e ")
                   + Capitalizado(segundo.Cargo())
                   + QStringLiteral(", respectivamente, lavramos a presente ata que vai assinada por nós e pelo "
                                    "Responsável do Estabelecimento.")
             : QStringLiteral("E para constar, eu, ") + Capitalizado(primeiro.Nome()) + QStringLiteral(", ")
                   + Capitalizado(primeiro.Cargo())
                   + QStringLiteral(", lavrei a presente ata que vai assinada por mim e pelo Responsável do "
                                    "Estabelecimento.");
    const QString observacao = ObservacaoDoTipo();
    QStringList linhas{QStringLiteral("<table class=\"TabelaRodape\">")};
    // The row is kept when there is no observation, so the sentence and the signatures below stay
    // at the same place.
    linhas << Linha(Celula(observacao.isEmpty() ? kNbsp
                                                : kEspacos9 + QStringLiteral("Observação: ")
                                                      + Html::EscaparComQuebras(observacao),
                           QStringLiteral("Observacao")))
           << Linha(Celula(kEspacos9 + frase, QStringLiteral("TextoResponsavel")))
           << Linha(Celula(kNbsp, QStringLiteral("LinhaEspacoAssinatura")));
    // Without a position for both the first signer and the school's, the footer ends after the
    // blank signing line.
    if (!primeiro.Cargo().isEmpty() && !escola.Cargo().isEmpty()) {
        // Builds one row by reading the same field from each signer through a member pointer. The
        // table has three columns either way: with two minutes signers the second takes the
        // middle, with one a spacer does. That spacer spans three rows, so just the first call
        // passes true; adding it again in the later rows would push the school's cell into a
        // fourth column.
        auto linha = [&](const char* classe, auto campo, bool espaco) {
            const QString c = QString::fromLatin1(classe);
            QString celulas = Celula(Valor((primeiro.*campo)()), c);
            if (dois)
                celulas += Celula(Valor((segundo.*campo)()), c);
            else if (espaco)
                celulas += Celula(kNbsp, QStringLiteral("CampoEspaco"), 1, 3);
            return Linha(celulas + Celula(Valor((escola.*campo)()), c));
        };
        linhas << QStringLiteral("<tr><td class=\"CampoAssinaturas\">") << QStringLiteral("<table class=\"TabelaAssinaturas\">")
               << linha("CampoNomeAssinatura", &TResponsavelDocumento::Nome, true)
               << linha("CampoCargoAssinatura", &TResponsavelDocumento::Cargo, false)
               << linha("CampoAutorizacaoAssinatura", &TResponsavelDocumento::Autorizacao, false)
               << QStringLiteral("</table>") << QStringLiteral("</td></tr>");
    }
    linhas << QStringLiteral("</table>");
    return linhas;
}

// The sentence goes into its cell unescaped, so the caller must escape the names it puts there.
// The signature table is printed whether or not the signers' positions are filled in, unlike in
// MontarRodapePadrao.
QStringList TImpressaoAta::MontarRodapeInspetor(const QString& frase) const
{
    if (m_previa)
        return MontarRodapePrevia(true);
    const TResponsavelDocumento& primeiro = *m_ata.ResponsavelAta();
    const TResponsavelDocumento& escola = *m_ata.ResponsavelEscola();
    QStringList linhas{QStringLiteral("<table class=\"TabelaRodape\">")};
    const QString observacao = ObservacaoDoTipo();
    // Here the observation brings its own blank row, and both are left out when it is empty.
    if (!observacao.isEmpty())
        linhas << Linha(Celula(QStringLiteral("<b>OBS:</b> ") + Html::EscaparComQuebras(observacao),
                               QStringLiteral("Observacao")))
               << Linha(Celula(kNbsp));
    // Position, fixed text and authorization are joined first and escaped as a whole; an empty
    // position still prints the registration text.
    auto cargo = [](const TResponsavelDocumento& r) {
        return Celula(E(r.Cargo() + QStringLiteral(" - Reg. Aut, Nº") + r.Autorizacao()),
                      QStringLiteral("CampoCargoAssinatura"));
    };
    // The signature table keeps three columns: the spacer between the names spans two rows, so the
    // positions row gives just two cells, the blank signing row spans all three, and the stamp row
    // gives three of its own.
    linhas << Linha(Celula(frase, QStringLiteral("TextoResponsavel")))
           << Linha(Celula(kNbsp, QStringLiteral("LinhaEspacoAssinatura")))
           << QStringLiteral("<tr><td class=\"CampoAssinaturas\">") << QStringLiteral("<table class=\"TabelaAssinaturas\">")
           << Linha(Celula(Valor(primeiro.Nome()), QStringLiteral("CampoNomeAssinatura"))
                    + Celula(kNbsp, QStringLiteral("CampoEspaco"), 1, 2)
                    + Celula(Valor(escola.Nome()), QStringLiteral("CampoNomeAssinatura")))
           << Linha(cargo(primeiro) + cargo(escola))
           << Linha(Celula(kNbsp, QStringLiteral("LinhaEspacoAssinatura"), 3))
           << Linha(Celula(QStringLiteral("Visto em ___/___/______"), QStringLiteral("CampoVisto"))
                    + Celula(kNbsp, QStringLiteral("CampoEspaco"))
                    + Celula(QStringLiteral("Inspetor Escolar/SEMED"), QStringLiteral("CampoInspetor")))
           << QStringLiteral("</table>") << QStringLiteral("</td></tr>") << QStringLiteral("</table>");
    return linhas;
}

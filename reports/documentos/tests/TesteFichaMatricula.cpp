// The enrolment forms built from students in memory: the numbering over the
// sections switched on, their page breaks, the boxes of the coded answers,
// the responsible person and the custody question, the signature block
// between students, and one whole form against its golden file.
#include "ClsAluno.h"
#include "ClsEscola.h"
#include "ClsListaAlunos.h"
#include "ReferenciaDocumentos.h"
#include "UntImpressaoFichaMatricula.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

using namespace FichaMatriculaImpressa;
using S = EnSessaoFichaMatricula;

// Starts with each section off and stores each pair at the index of its enum value, so the order
// of the list has no effect on the form; a section given twice keeps the last break flag.
TSessoes Somente(std::initializer_list<std::pair<S, bool>> ligadas)
{
    TSessoes sessoes{};
    for (const auto& [sessao, quebra] : ligadas)
        sessoes[size_t(sessao)] = {true, quebra};
    return sessoes;
}

// Only the enabled flag is touched, so no section asks for a page break of its own.
TSessoes Todas()
{
    TSessoes sessoes{};
    for (TSessaoFicha& s : sessoes)
        s.Habilitado = true;
    return sessoes;
}

// The coded answers are set to their "not informed" values, which leave the boxes unmarked, so
// that a test marks only the boxes it sets itself. The caller owns the student until it is moved
// into a list.
std::unique_ptr<TAluno> Aluno(const QString& nome)
{
    auto a = std::make_unique<TAluno>();
    a->SetCodigoAluno(77);
    a->SetNome(nome);
    a->SetCor(EnCor::CorNaoInformada);
    a->SetBolsaFamilia(EnTipoBooleano::BooleanoNaoInformado);
    a->SetUtilizaTransporte(EnTipoBooleano::BooleanoNaoInformado);
    a->AlunoTurma()->SetCodigoEscola(1);
    return a;
}

// Stands in for the database: the first function ignores its number and hands over a new school at
// each call, the second gives a fixed text. The angle brackets in the school's name give the page
// characters that HTML has to escape.
TFontes Fontes()
{
    return {[](int) {
                auto escola = std::make_unique<TEscola>();
                escola->SetNome(QStringLiteral("ESCOLA <CENTRAL>"));
                escola->SetEmail(QStringLiteral("ESCOLA@EXEMPLO.ORG"));
                escola->SetLocalizacao(EnLocalizacao::LocalizacaoRural);
                return escola;
            },
            [](const TEscola&) { return QStringLiteral("NRE NORTE"); }};
}

// The qualified name selects the three-argument function of the namespace and not this helper of
// the same name.
QString Pagina(const TListaAlunos& alunos, const TSessoes& sessoes)
{
    return FichaMatriculaImpressa::Pagina(alunos, sessoes, Fontes());
}

// Gives the numbered headings in page order, such as "1 - DADOS DO ENDEREÇO". The pattern depends
// on the 10pt font tag, so a change to the heading style leaves this list empty.
QStringList Titulos(const QString& pagina)
{
    static const QRegularExpression re(QStringLiteral("font-size: 10pt\">(\\d+ - [^<]+)</font>"));
    QStringList titulos;
    for (auto it = re.globalMatch(pagina); it.hasNext();)
        titulos << it.next().captured(1);
    return titulos;
}

}  // namespace

TEST(FichaMatricula, NumeracaoSoDasSessoesLigadasEQuebras)
{
    TListaAlunos alunos;
    alunos.Adiciona(Aluno(QStringLiteral("ANA")));
    // With no section on there must be no heading at all, not even a number alone.
    EXPECT_EQ(Titulos(Pagina(alunos, TSessoes{})), QStringList());
    // The observations are passed before the vaccines yet must come out after them: the form
    // follows its own section order, and the numbers skip the sections that are off.
    const QString pagina =
        Pagina(alunos, Somente({{S::Endereco, true}, {S::Observacoes, true}, {S::VacinasTomadas, false}}));
    EXPECT_EQ(Titulos(pagina), (QStringList{QStringLiteral("1 - DADOS DO ENDEREÇO"),
                                            QStringLiteral("2 - VACINAS TOMADAS PELO ALUNO"),
                                            QStringLiteral("3 - OBSERVAÇÕES")}));
    // The address ends its sheet; no break ever follows the observations.
    EXPECT_EQ(pagina.count(QStringLiteral("class=\"NovaPagina\"")), 1);
    // The class is on markup opened before the address heading, so it is found between the form's
    // title and that heading. The count checked above matters here, as a missing class would give
    // -1 and pass the first comparison.
    const qsizetype quebra = pagina.indexOf(QStringLiteral("class=\"NovaPagina\""));
    EXPECT_LT(quebra, pagina.indexOf(QStringLiteral("1 - DADOS DO ENDEREÇO")));
    EXPECT_GT(quebra, pagina.indexOf(QStringLiteral("Ficha de Matrícula</font>")));
    // Every section switched on: fourteen, numbered in order.
    const QStringList todas = Titulos(Pagina(alunos, Todas()));
    // Stops the test on a wrong size, since last() must not be called on an empty list.
    ASSERT_EQ(todas.size(), 14);
    EXPECT_EQ(todas.last(), QStringLiteral("14 - OBSERVAÇÕES"));
}

TEST(FichaMatricula, CaixasResponsavelGuardaEAssinaturasEntreAlunos)
{
    // A marked box holds a bold X between two hard spaces; with the label included, the match
    // proves which answer is marked.
    const QString marcadaNaoDeclarada = QStringLiteral("(&nbsp;<b>X</b>&nbsp;) Não declarada");
    // "Not informed" leaves each colour box empty, while "not declared" is an answer with a box of
    // its own.
    const struct {
        EnCor::Valores Cor;
        bool Marcada;
    } cores[] = {{EnCor::CorNaoInformada, false}, {EnCor::CorNaoDeclarada, true}};
    for (const auto& c : cores) {
        TListaAlunos alunos;
        alunos.Adiciona(Aluno(QStringLiteral("ANA")));
        alunos.Item(0)->SetCor(c.Cor);
        const QString pagina = Pagina(alunos, Somente({{S::IdentificacaoAluno, false}}));
        EXPECT_EQ(pagina.contains(marcadaNaoDeclarada), c.Marcada) << int(c.Cor);
        // Cuts out the colour cell alone, from its label to the end of the cell, so marks of other
        // questions are not counted.
        const QString cor = pagina.section(QStringLiteral("Cor / Raça: "), 1).section(QStringLiteral("</td>"), 0, 0);
        EXPECT_EQ(cor.count(QStringLiteral("<b>X</b>")), c.Marcada ? 1 : 0) << cor.toStdString();
        // Empty birth date and INEP code 0: empty fields.
        EXPECT_TRUE(pagina.contains(QStringLiteral("Data de Nascimento: </font></b><font face=\"Arial\" style=\"font-size: "
                                                   "8pt\">&nbsp;</font>")));
        EXPECT_TRUE(pagina.contains(QStringLiteral("Código INEP: </font></b><font face=\"Arial\" style=\"font-size: "
                                                   "8pt\">&nbsp;</font>")));
    }

    // The custody question depends on the divorce: without it neither box is marked, and with it
    // the documents decide between "Sim" and "Não".
    const struct {
        bool Divorciados;
        bool Documentos;
        const char* Marcada;  // null: neither box
    } guardas[] = {{true, false, "Não"}, {false, false, nullptr}, {true, true, "Sim"}};
    for (const auto& g : guardas) {
        TListaAlunos alunos;
        auto aluno = Aluno(QStringLiteral("ANA"));
        aluno->SetNomeMae(QStringLiteral("MARIA & CIA"));
        // No name is given for the responsible person, so the form has to take the mother's from
        // the kinship, with its ampersand escaped.
        aluno->SetParentesco(EnParentesco::Mae);
        aluno->SetPaisDivorciados(g.Divorciados);
        aluno->SetDocsComprobatoriosGuarda(g.Documentos);
        alunos.Adiciona(std::move(aluno));
        const QString pagina = Pagina(alunos, Somente({{S::FiliacaoResponsavel, false}}));
        EXPECT_TRUE(pagina.contains(QStringLiteral("Responsável:</font></b><font face=\"Arial\" style=\"font-size: 8pt\">"
                                                   "MARIA &amp; CIA</font>")));
        const QString caixas =
            pagina.section(QStringLiteral("comprobatórios de guarda?"), 1).section(QStringLiteral("</td>"), 0, 0);
        // The count rules out a second mark; the check below then tells which box has it.
        EXPECT_EQ(caixas.count(QStringLiteral("<b>X</b>")), g.Marcada ? 1 : 0) << caixas.toStdString();
        if (g.Marcada) {
            EXPECT_TRUE(caixas.contains(QStringLiteral("(&nbsp;<b>X</b>&nbsp;) ") + QString::fromUtf8(g.Marcada)));
        }
    }

    // Three students: three forms, a page break after the first two only;
    // notes of three lines in one cell with two breaks.
    TListaAlunos tres;
    for (const char* nome : {"ANA", "BIA", "CAIO"}) {
        tres.Adiciona(Aluno(QString::fromUtf8(nome)));
        // Mixes both line endings: "\r\n" must give one break, not two, and the text between angle
        // brackets must come out escaped.
        tres.Item(tres.Quantidade() - 1)->SetObservacao(QStringLiteral("um\r\ndois <2>\nTRÊS"));
    }
    const QString pagina = Pagina(tres, Somente({{S::Observacoes, false}}));
    EXPECT_EQ(pagina.count(QStringLiteral("Ficha de Matrícula</font>")), 3);
    EXPECT_EQ(pagina.count(QStringLiteral("Assinatura do Diretor (a) do Estabelecimento")), 3);
    EXPECT_EQ(pagina.count(QStringLiteral("class=\"NovaPagina\"")), 2);
    // The breaks are the signature tables' own.
    for (const QString& depois : pagina.split(QStringLiteral("class=\"NovaPagina\"")).mid(1))
        EXPECT_TRUE(depois.section(QStringLiteral("</table>"), 0, 0).contains(QStringLiteral("Data da Matrícula")));
    EXPECT_EQ(pagina.count(QStringLiteral("um<br>dois &lt;2&gt;<br>TRÊS&nbsp;")), 3);
}

// Fills fields of several sections and leaves the others unset, so the reference covers both
// filled and empty fields. The whole page is compared, hence a change in markup, order or wording
// shows up here even when the other tests pass.
TEST(FichaMatricula, FichaCompletaIgualAReferencia)
{
    TListaAlunos alunos;
    auto aluno = Aluno(QStringLiteral("ANA <B>"));
    aluno->SetSexo(EnSexo::SexoFeminino);
    aluno->SetDataNascimento(TData(2015, 4, 3));
    // Twelve digits do not fit in 32 bits, so a step that narrowed the code would change the page.
    aluno->SetCodigoAlunoInep(123456789012LL);
    aluno->SetCor(EnCor::CorParda);
    aluno->SetBolsaFamilia(EnTipoBooleano::BooleanoSim);
    aluno->SetUtilizaTransporte(EnTipoBooleano::BooleanoNao);
    aluno->SetNomePai(QStringLiteral("PEDRO"));
    aluno->SetCertidaoCivil(EnModeloCertidao::ModeloNovo);
    aluno->SetMatriculaCertidao(QStringLiteral("1234 5678"));
    aluno->SetHistoricoEntregue(true);
    aluno->AlunoTurma()->SetNomeCurso(QStringLiteral("FUNDAMENTAL"));
    aluno->AlunoTurma()->SetTurno(EnTurno::Vespertino);
    alunos.Adiciona(std::move(aluno));
    const QString pagina = Pagina(alunos, Todas());
    CompararComReferencia(QStringLiteral("ficha_matricula.htm"), pagina);
}

// The student transfer file: a seeded transferred student written and read
// back against the file kept beside this test (element order, values, the
// date never set, the grades of the earlier series), the cases that leave
// elements out, and the file left whole when the writing fails.
#include "ClsAluno.h"
#include "ClsConceito.h"
#include "ClsCurso.h"
#include "ClsExportacaoAlunos.h"
#include "ClsHistorico.h"
#include "ClsListaConceitos.h"
#include "ClsSerie.h"
#include "ClsTurmaRegular.h"
#include "ClsXMLUtils.h"

#include <libxml/tree.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Course 4 (modality 1, stage 14), its series 30 of order 3 with two
// disciplines and two periods (one by average, one by concept), class 50.
class TFonteSemeada : public IFonteExportacaoAlunos {
public:
    // Knows one key and answers null for the others, which is how a series that does not exist
    // looks to the export. The series it builds is new at each call and belongs to the caller.
    std::unique_ptr<TSerie> Serie(int codigoSerie) override
    {
        if (codigoSerie != 30)
            return nullptr;
        auto serie = std::make_unique<TSerie>();
        serie->SetCodigoSerie(30);
        serie->SetCodigoCurso(4);
        serie->SetCodigoSerieEtapa(16);
        serie->SetCodigoOrdem(3);
        serie->SetModulo(TiposEnumerados::ModuloII);
        serie->SetAvaliacao(EnTipoAvaliacao::AvalMedia);
        // Names and area codes are given together. Area 2, MATEMÁTICA, is also the area of the one
        // discipline of class 50.
        for (const auto& [nome, area] : {std::pair{"LÍNGUA PORTUGUESA", 1}, std::pair{"MATEMÁTICA", 2}}) {
            auto d = std::make_unique<TDisciplina>();
            d->SetNome(QString::fromUtf8(nome));
            d->SetCodigoAreaDisciplina(area);
            serie->ListaDisciplinas()->Adiciona(std::move(d));
        }
        // The period assessed by average: it has an average and a weight, and its list of concepts
        // is present but empty.
        auto primeiro = std::make_unique<TPeriodoLetivo>();
        primeiro->SetCodigoOrdem(1);
        primeiro->SetNome(QStringLiteral("1º BIMESTRE"));
        primeiro->SetTipoAvaliacao(EnTipoAvaliacao::AvalMedia);
        primeiro->SetMedia(6);
        primeiro->SetPeso(10);
        primeiro->SetDiasLetivos(50);
        primeiro->SetListaConceitos(std::make_unique<TListaConceitos>());
        serie->ListaPeriodosLetivos()->Adiciona(std::move(primeiro));
        // The period assessed by concept: average and weight are not set, and the concepts say
        // what counts instead.
        auto segundo = std::make_unique<TPeriodoLetivo>();
        segundo->SetCodigoOrdem(2);
        segundo->SetNome(QStringLiteral("2º BIMESTRE"));
        segundo->SetTipoAvaliacao(EnTipoAvaliacao::AvalConceito);
        segundo->SetDiasLetivos(48);
        auto conceitos = std::make_unique<TListaConceitos>();
        // The marked and unmarked concepts alternate, so the expected file can tell whether the
        // mark of each one is kept.
        for (const auto& [sigla, marcado] : {std::pair{"A", true}, std::pair{"B", false}, std::pair{"C", true}}) {
            auto c = std::make_unique<TConceito>();
            c->SetConceito(QString::fromLatin1(sigla));
            c->SetMarcado(marcado);
            conceitos->Adiciona(std::move(c));
        }
        segundo->SetListaConceitos(std::move(conceitos));
        serie->ListaPeriodosLetivos()->Adiciona(std::move(segundo));
        return serie;
    }
    std::unique_ptr<TCurso> Curso(int codigoCurso) override
    {
        if (codigoCurso != 4)
            return nullptr;
        auto curso = std::make_unique<TCurso>();
        curso->SetCodigo(4);
        curso->SetCodigoModalidade(1);
        curso->SetCodigoEtapa(14);
        return curso;
    }
    // The class lists only MATEMÁTICA, with its hours, while the series has two disciplines.
    // LÍNGUA PORTUGUESA therefore has no class entry to go with it.
    std::unique_ptr<TTurmaRegular> TurmaRegular(qint64 codigoTurma) override
    {
        if (codigoTurma != 50)
            return nullptr;
        auto turma = std::make_unique<TTurmaRegular>();
        auto disciplinas = std::make_unique<TListaDisciplina>();
        auto d = std::make_unique<TDisciplina>();
        d->SetOrdem(1);
        d->SetCodigoAreaDisciplina(2);
        d->SetNome(QStringLiteral("MATEMÁTICA"));
        d->SetCargaHoraria(160);
        d->SetValidaNotas(true);
        disciplinas->Adiciona(std::move(d));
        turma->SetDisciplinas(std::move(disciplinas));
        return turma;
    }
    // Gives the student's earlier record in the course, which is a different object from the
    // transfer document that AlunaTransferida attaches to the student.
    std::unique_ptr<THistorico> HistoricoAluno(qint64 codigoAluno, int codigoCurso) override
    {
        if (codigoAluno != 77 || codigoCurso != 4 || !ComHistorico)
            return nullptr;
        auto historico = std::make_unique<THistorico>();
        historico->SetQuantidadeSeries(9);
        // The "&" makes the written file depend on correct XML escaping.
        historico->SetObservacao(QStringLiteral("APROVADO & PROMOVIDO"));
        // Adds an entry of the given order and result. The year follows from the order: 1 gives
        // 2024 and 3 gives 2026. The pointer returned is the one Adiciona gives back, and the list
        // keeps the ownership.
        auto entrada = [&](int ordem, const QString& resultado) {
            auto s = std::make_unique<TSerieHistorico>();
            s->SetCodigoOrdem(ordem);
            s->SetCodigoCalendario(8);
            s->SetAno(QString::number(2024 + ordem - 1));
            s->SetNomeSerie(QStringLiteral("%1º ANO").arg(ordem));
            s->SetResultadoFinal(resultado);
            s->SetSerieAprovada(resultado == QStringLiteral("APROVADO"));
            s->SetImprimeSerie(true);
            return historico->ListaSeriesHistorico()->Adiciona(std::move(s));
        };
        TSerieHistorico* primeira = entrada(1, QStringLiteral("APROVADO"));
        // Four kinds of grade: the value "-2.000", a number with a comma, a number with a point,
        // and a letter. With the 2 decimals of calendar 8 the file must show "-", "7,50", "8,25"
        // and "B".
        for (const auto& [nome, nota] : {std::pair{"ARTE", "-2.000"}, std::pair{"MATEMÁTICA", "7,5"},
                                         std::pair{"CIÊNCIAS", "8.250"}, std::pair{"INGLÊS", "B"}}) {
            auto d = std::make_unique<TDisciplinaHistorico>();
            d->SetNomeDisciplinaHistorico(QString::fromUtf8(nome));
            d->SetNota(QString::fromUtf8(nota));
            d->SetFalta(QStringLiteral("2"));
            d->SetCargaHoraria(QStringLiteral("80"));
            d->SetResultadoFinal(QStringLiteral("APROVADO"));
            primeira->ListaDisciplinasHistorico()->Adiciona(std::move(d));
        }
        // The series in progress is left out while its result is "CURSANDO".
        entrada(3, ResultadoAtual);
        return historico;
    }
    // Calendar 8 is the one the entries above use. For others the answer is -1, with which
    // NotaHistorico leaves the grade as it is.
    int CasasDecimaisNota(int codigoCalendario) override { return codigoCalendario == 8 ? 2 : -1; }

    // These two fields are the switches of the tests. They must be set before the export calls
    // HistoricoAluno, which reads them at each call.
    bool ComHistorico = true;
    QString ResultadoAtual = QStringLiteral("CURSANDO");
};

// Ana, transferred from series 30 (class 50), with her transfer document.
std::unique_ptr<TAluno> AlunaTransferida()
{
    // The keys have to agree with TFonteSemeada: student 77, class 50 and series 30. With another
    // key the source answers null and parts of the file go missing.
    auto aluno = std::make_unique<TAluno>();
    aluno->SetCodigoAluno(77);
    aluno->SetCodigoTurma(50);
    aluno->SetNome(QStringLiteral("ANA SOUZA"));
    aluno->SetDataNascimento(TData(2015, 3, 9));
    // The number does not fit in 32 bits, hence the LL suffix.
    aluno->SetCodigoAlunoInep(123456789012LL);
    aluno->SetNacionalidade(EnNacionalidade::Brasileira);
    aluno->SetSexo(EnSexo::SexoFeminino);
    aluno->SetCor(EnCor::CorNaoInformada);
    aluno->SetBolsaFamilia(EnTipoBooleano::BooleanoSim);
    aluno->SetOrigemQuilombola(false);
    // The angle brackets must be escaped in the file and come back unchanged when it is parsed.
    aluno->SetNomeMae(QStringLiteral("MARIA <SOUZA>"));
    aluno->SetProtocoloPreMatWeb(5512);
    aluno->SetTotalFalta(4);
    aluno->SetPaisDivorciados(true);
    aluno->SetCertidaoCivil(EnModeloCertidao::ModeloNovo);
    aluno->AlunoTurma()->SetCodigoSerie(30);
    // One need is linked to the student and the other is not, so both states of the flag pass
    // through the export.
    for (const auto& [codigo, vinculado] : {std::pair{3, true}, std::pair{5, false}}) {
        auto item = std::make_unique<TItem>();
        item->SetCodigo(codigo);
        item->SetVinculadoAluno(vinculado);
        aluno->Necessidades()->Adiciona(std::move(item));
    }
    // The transfer document holds a single entry, with the grades of the current series by
    // discipline and period.
    auto transferencia = std::make_unique<THistorico>();
    auto entrada = std::make_unique<TSerieHistorico>();
    const struct {
        const char* Nome;
        int Periodo;
        const char* Nota;
        const char* Falta;
        const char* Aulas;
    } linhas[] = {
        {"LÍNGUA PORTUGUESA", 1, "7,50", "", "40"},  // absences not informed: "0"
        {"MATEMÁTICA", 1, "9,00", "3", "38"},
        {"MATEMÁTICA", 2, "", "", ""},                // nothing in the period: left out
        {"LÍNGUA PORTUGUESA", 2, "A", "1", ""},
    };
    // The order of the period ties each line to a period of series 30. In period 1 the grades are
    // numbers, in period 2 the grade is a concept, as the assessment types of the source ask.
    for (const auto& l : linhas) {
        auto d = std::make_unique<TDisciplinaHistorico>();
        d->SetNomeDisciplinaHistorico(QString::fromUtf8(l.Nome));
        d->SetOrdemPeriodo(l.Periodo);
        d->SetNota(QString::fromUtf8(l.Nota));
        d->SetFalta(QString::fromUtf8(l.Falta));
        d->SetCargaHoraria(QString::fromUtf8(l.Aulas));
        entrada->ListaDisciplinasHistorico()->Adiciona(std::move(d));
    }
    transferencia->ListaSeriesHistorico()->Adiciona(std::move(entrada));
    // The student owns the transfer document from here on. One of the cases below sets it to null
    // again.
    aluno->SetHistorico(std::move(transferencia));
    return aluno;
}

// Replaces the generation date and time with "D" and "H", because they change at each run and
// would break the comparison with the stored file. Values of another length or form do not match
// and stay, so the comparison then fails.
QString SemHoraDeGeracao(QString xml)
{
    xml.replace(QRegularExpression(QStringLiteral("DATAGERACAO=\"[0-9-]{10}\"")), QStringLiteral("DATAGERACAO=\"D\""));
    xml.replace(QRegularExpression(QStringLiteral("HORAGERACAO=\"[0-9:]{8}\"")), QStringLiteral("HORAGERACAO=\"H\""));
    return xml;
}

// Reads an expected file from the folder the build gives as the string macro VELKOR_DADOS_TESTE.
QString Esperado(const char* nome)
{
    QFile arquivo(QStringLiteral(VELKOR_DADOS_TESTE "/") + QLatin1String(nome));
    // EXPECT is used because ASSERT needs a function that returns void. When the file does not
    // open, the text comes back empty.
    EXPECT_TRUE(arquivo.open(QIODevice::ReadOnly)) << nome;
    return QString::fromUtf8(arquivo.readAll());
}

// The element names under a node, in order.
QStringList Filhos(xmlNodePtr no, const QString& xpath)
{
    QStringList nomes;
    for (xmlNodePtr filho : XmlUtils::SelecionarNos(no, xpath + QStringLiteral("/*")))
        nomes << QString::fromUtf8(reinterpret_cast<const char*>(filho->name));
    return nomes;
}

}  // namespace

// Checks the file in four steps: raw text, stored copy, xmllint, and the values found by XPath
// after parsing. The raw checks come first because parsing would hide differences in the
// declaration or in the form.
TEST(ExportacaoAlunos, AlunaTransferidaDaOArquivoGuardadoComXmllintEXPath)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("ana.transferencia"));
    TFonteSemeada fonte;
    const auto aluno = AlunaTransferida();
    ExportacaoAlunos::Exportar({aluno.get()}, arquivo, true, fonte);

    QFile lido(arquivo);
    ASSERT_TRUE(lido.open(QIODevice::ReadOnly));
    const QByteArray bruto = lido.readAll();
    // The declaration names no encoding: UTF-8 is the default.
    EXPECT_TRUE(bruto.startsWith("<?xml version=\"1.0\"?>\n")) << bruto.left(60).toStdString();
    // The form of date and time is checked here on the original text, since the next comparison
    // masks them.
    EXPECT_TRUE(QString::fromUtf8(bruto).contains(QRegularExpression(
        QStringLiteral("DATAGERACAO=\"\\d{4}-\\d{2}-\\d{2}\" HORAGERACAO=\"\\d{2}:\\d{2}:\\d{2}\""))));
    // Both sides are std::string so that a failure prints readable text.
    EXPECT_EQ(SemHoraDeGeracao(QString::fromUtf8(bruto)).toStdString(),
              Esperado("transferencia_esperada.xml").toStdString());

    QProcess xmllint;
    xmllint.start(QStringLiteral("xmllint"), {QStringLiteral("--noout"), arquivo});
    // Needs xmllint on the machine: the wait also fails when the program cannot start, and
    // otherwise gives it up to 30 seconds.
    ASSERT_TRUE(xmllint.waitForFinished(30000));
    EXPECT_EQ(xmllint.exitCode(), 0) << xmllint.readAllStandardError().toStdString();

    // From here on the file is read back through the parser, so escaped characters appear as plain
    // ones.
    const auto documento = XmlUtils::CriarDocumento(arquivo, false);
    xmlNodePtr raiz = documento->Raiz();
    EXPECT_EQ(XmlUtils::LerTexto(raiz, QStringLiteral("/EXPORTACAOALUNO/@VERSAO")), QStringLiteral("1.4"));
    const QString aluno0 = QStringLiteral("/EXPORTACAOALUNO/ALUNOS/ALUNO");
    EXPECT_EQ(Filhos(raiz, aluno0), QStringList({"DADOS", "TRANSFERENCIA", "HISTORICO"}));
    const QStringList dados = Filhos(raiz, aluno0 + QStringLiteral("/DADOS"));
    // The 86 elements are 82 single values, at indexes 0 to 81, followed by 4 lists. OBSERVACAO at
    // index 81 is the last of the single values, and mid(82) takes the lists. A new field changes
    // these numbers and the stored file together.
    ASSERT_EQ(dados.size(), 86);
    EXPECT_EQ(dados.first(), QStringLiteral("NOME"));
    EXPECT_EQ(dados.at(81), QStringLiteral("OBSERVACAO"));
    EXPECT_EQ(dados.mid(82), QStringList({"NECESSIDADES", "TIPOSAEE", "RECURSOS", "TRANSPORTES"}));
    // This is what a date that was never set looks like in the file. The element is still written.
    EXPECT_EQ(XmlUtils::LerTexto(raiz, aluno0 + QStringLiteral("/DADOS/DATAEMISSAORG")), QStringLiteral("1899-12-30"));
    EXPECT_EQ(XmlUtils::LerTexto(raiz, aluno0 + QStringLiteral("/DADOS/NOMEMAE")), QStringLiteral("MARIA <SOUZA>"));
    EXPECT_EQ(XmlUtils::LerTexto(raiz, aluno0 + QStringLiteral("/DADOS/PROTOCOLOPREMATWEB")), QStringLiteral("5512"));
    EXPECT_EQ(Filhos(raiz, aluno0 + QStringLiteral("/TRANSFERENCIA")),
              QStringList({"CURSO", "SERIE", "DISCIPLINAS", "BIMESTRES"}));
    // %1 is the position of the discipline. XPath counts from 1, so the loop passes i + 1.
    const QString notas = aluno0 + QStringLiteral("/HISTORICO/SERIESHISTORICO/SERIEHISTORICO/DISCIPLINASHISTORICO/"
                                                  "DISCIPLINAHISTORICO[%1]/NOTA");
    // Same order as the grades in HistoricoAluno: "-2.000", "7,5", "8.250" and "B".
    const char* const esperadas[] = {"-", "7,50", "8,25", "B"};
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(XmlUtils::LerTexto(raiz, notas.arg(i + 1)), QString::fromUtf8(esperadas[i])) << i;
    // The source gives two entries, but the one of order 3 is still "CURSANDO", so only that of
    // order 1 is written.
    EXPECT_EQ(XmlUtils::SelecionarNos(raiz, aluno0 + QStringLiteral("/HISTORICO/SERIESHISTORICO/SERIEHISTORICO")).size(), 1);
}

TEST(ExportacaoAlunos, SemTransferenciaNaoHaTransferenciaNemProtocolo)
{
    // With the flag false the student still has a transfer document and the protocol 5512. The
    // file must nevertheless leave out the first and show 0 for the second, while the course
    // record stays.
    TFonteSemeada fonte;
    const auto aluno = AlunaTransferida();
    const QString xml = QString::fromUtf8(ExportacaoAlunos::Gerar({aluno.get()}, false, fonte));
    EXPECT_FALSE(xml.contains(QStringLiteral("<TRANSFERENCIA>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<PROTOCOLOPREMATWEB>0</PROTOCOLOPREMATWEB>")));
    EXPECT_TRUE(xml.contains(QStringLiteral("<HISTORICO>")));
}

TEST(ExportacaoAlunos, ElementosQueFaltamFicamDeFora)
{
    // Each case changes one thing in the complete student or source and says which of the two
    // blocks remains. Without a current series both go. Without the transfer document only
    // TRANSFERENCIA goes, and without a course record only HISTORICO. A finished series removes
    // nothing.
    const struct {
        const char* Caso;
        std::function<void(TFonteSemeada&, TAluno&)> Preparar;
        bool Transferencia;
        bool Historico;
    } casos[] = {
        {"sem série atual", [](TFonteSemeada&, TAluno& a) { a.AlunoTurma()->SetCodigoSerie(0); }, false, false},
        {"transferência sem séries", [](TFonteSemeada&, TAluno& a) { a.SetHistorico(nullptr); }, false, true},
        {"sem histórico", [](TFonteSemeada& f, TAluno&) { f.ComHistorico = false; }, true, false},
        {"série atual concluída", [](TFonteSemeada& f, TAluno&) { f.ResultadoAtual = QStringLiteral("APROVADO"); },
         true, true},
    };
    // Source and student are made anew for each case, so that a change cannot reach the next one.
    // DADOS must be there in all cases.
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Caso);
        TFonteSemeada fonte;
        auto aluno = AlunaTransferida();
        caso.Preparar(fonte, *aluno);
        const QString xml = QString::fromUtf8(ExportacaoAlunos::Gerar({aluno.get()}, true, fonte));
        EXPECT_TRUE(xml.contains(QStringLiteral("<DADOS>")));
        EXPECT_EQ(xml.contains(QStringLiteral("<TRANSFERENCIA>")), caso.Transferencia);
        EXPECT_EQ(xml.contains(QStringLiteral("<HISTORICO>")), caso.Historico);
    }
    // The current series once it has a result is written too.
    TFonteSemeada fonte;
    // Any result other than "CURSANDO" would do for this purpose in the source. With this one the
    // entries of orders 1 and 3 are both written, which gives the count of 2.
    fonte.ResultadoAtual = QStringLiteral("TRANSFERIDO");
    const auto aluno = AlunaTransferida();
    EXPECT_EQ(QString::fromUtf8(ExportacaoAlunos::Gerar({aluno.get()}, true, fonte)).count(QStringLiteral("<SERIEHISTORICO>")), 2);
}

// Exports twice to the same path, first with a source that fails and then with one that works, to
// show that the old file is kept until the new one is complete.
TEST(ExportacaoAlunos, ArquivoExistenteFicaInteiroQuandoAEscritaFalha)
{
    QTemporaryDir pasta;
    const QString arquivo = pasta.filePath(QStringLiteral("ana.transferencia"));
    {
        // The inner block closes the file, so its content is on disk before the export starts.
        QFile antigo(arquivo);
        ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
        antigo.write("<ANTIGO/>");
    }
    // A source whose lookup fails in the middle of the document.
    class TFonteQueFalha : public TFonteSemeada {
    public:
        // The other lookups are inherited and work, so the failure comes after the export has
        // begun to collect data.
        std::unique_ptr<TTurmaRegular> TurmaRegular(qint64) override { throw std::runtime_error("falha na leitura"); }
    } falha;
    const auto aluno = AlunaTransferida();
    // The error must reach the caller and not be swallowed by the export.
    EXPECT_THROW(ExportacaoAlunos::Exportar({aluno.get()}, arquivo, true, falha), std::runtime_error);
    QFile lido(arquivo);
    ASSERT_TRUE(lido.open(QIODevice::ReadOnly));
    EXPECT_EQ(lido.readAll(), QByteArray("<ANTIGO/>"));
    // A replaced file holds the new document whole.
    TFonteSemeada fonte;
    ExportacaoAlunos::Exportar({aluno.get()}, arquivo, true, fonte);
    // The file is closed and opened again to read what now stands under that name, not the old
    // content.
    lido.close();
    ASSERT_TRUE(lido.open(QIODevice::ReadOnly));
    EXPECT_TRUE(lido.readAll().trimmed().endsWith("</EXPORTACAOALUNO>"));
    // The old file was replaced under its own name, and no temporary file is left beside it.
    EXPECT_EQ(QDir(pasta.path()).entryList(QDir::Files), QStringList({"ana.transferencia"}));
}

TEST(ExportacaoAlunos, NotaDoHistorico)
{
    // Numbers take the calendar's decimals and a comma: "7.500" with 1 decimal gives "7,5", and
    // "10" with 0 stays "10". Letters and empty grades pass unchanged, and so does a number when
    // the decimals are -1. "-2.000" becomes "-" but "-1" stays, so a negative sign alone does not
    // give the dash.
    const struct {
        const char* Nota;
        int Decimais;
        const char* Esperada;
    } casos[] = {{"-2.000", 2, "-"}, {"7,5", 2, "7,50"}, {"7.500", 1, "7,5"}, {"10", 0, "10"},
                 {"B", 2, "B"},      {"", 2, ""},        {"7,5", -1, "7,5"}, {"-1", 2, "-1"}};
    for (const auto& c : casos)
        EXPECT_EQ(ExportacaoAlunos::NotaHistorico(QString::fromUtf8(c.Nota), c.Decimais), QString::fromUtf8(c.Esperada))
            << c.Nota << " " << c.Decimais;
}

/*
 * Prepares the database, settings and records that the layout tests print from, and reads the
 * printed pages back as text. A test builds a record in memory, changes the grades or results it
 * cares about, prints it through the print logic and then picks rows and cells out of the page.
 * The calendar and school rows changed in SetUp are the ones the records point to by code 1, so
 * both sides have to agree. The settings are one shared instance that UsarCabecalho replaces and
 * MarcarAbaixoMedia changes, which makes the order of those two calls matter.
 */
#include "SuporteLayoutsAtas.h"

#include "ArquivosTeste.h"
#include "ClsAplicacao.h"
#include "ClsWin1252.h"
#include "PastaTeste.h"
#include "UntCaminhos.h"
#include "UntLGConfiguracoes.h"
#include "UntLGImpressaoAtas.h"
#include "UntLayoutsAtas.h"

#include <QFile>
#include <QRegularExpression>

void LayoutsAtas::SetUp()
{
    TesteAtasEdicao::SetUp();
    // The minimum grade comes from these values: 60 percent of a weight of 10 is 6, the limit the
    // grade cell cases are built around.
    Executar(QStringLiteral("UPDATE TABCALENDARIOS SET DIAS = 200, CASASDECIMAISNOTA = 2, PESO = 10, "
                            "PERCENTUALAPROVACAO = 60 WHERE CODIGOCALENDARIO = 1"));
    Executar(QStringLiteral("UPDATE TABESCOLA SET ENDERECO = 'RUA DAS FLORES', NUMERO = '10', BAIRRO = 'CENTRO', "
                            "CEP = '12345-000' WHERE CODIGOESCOLA = 1"));
    m_documentos = std::make_unique<TDocumentosTeste>(m_abertos);
    RegistrarLayoutsAtas();
    UsarCabecalho("DETALHADO");
    // Comes after UsarCabecalho, which releases the settings instance and creates another.
    MarcarAbaixoMedia(true);
}

void LayoutsAtas::TearDown()
{
    // Released before the base fixture is torn down, the reverse of the order in SetUp.
    m_documentos.reset();
    TesteAtasEdicao::TearDown();
}

std::unique_ptr<TAta> LayoutsAtas::NovaAta(int alunos, int disciplinas, TiposEnumerados::Modulo modulo)
{
    auto ata = std::make_unique<TAta>();
    ata->SetCodigoCalendario(1);
    ata->SetCodigoEscola(1);
    ata->SetCodigoCurso(1);
    ata->SetNomeEscola(QStringLiteral("ESCOLA A"));
    ata->SetNomeCurso(QStringLiteral("ENSINO FUNDAMENTAL"));
    ata->SetNomeSerie(modulo == TiposEnumerados::ModuloI ? QStringLiteral("5º ANO") : QStringLiteral("7º ANO"));
    ata->SetNomeTurma(QStringLiteral("5A"));
    ata->SetModulo(modulo);
    ata->SetTurno(EnTurno::StrToTurno(QStringLiteral("MATUTINO")));
    ata->SetTotalCargaHoraria(QStringLiteral("800"));
    PreencherResponsaveis(*ata);
    for (int d = 1; d <= disciplinas; ++d) {
        auto coluna = std::make_unique<TDisciplinaAta>();
        coluna->SetCodigo(d);
        coluna->SetNome(QStringLiteral("DISCIPLINA %1").arg(d));
        coluna->SetCargaHoraria(QStringLiteral("80"));
        ata->Disciplinas()->Adicionar(std::move(coluna));
    }
    for (int a = 1; a <= alunos; ++a) {
        auto linha = std::make_unique<TAlunoAta>();
        linha->SetCodigoAluno(a);
        linha->SetNomeAluno(QStringLiteral("ALUNO %1").arg(a));
        // The total is set by itself and is not the sum of the absences by discipline: with 3
        // disciplines of 1 absence each it still says 2.
        linha->SetTotalFalta(QStringLiteral("2"));
        SetResultado(*linha, EnResultado::Aprovado);
        for (int d = 1; d <= disciplinas; ++d)
            SetNota(*linha, d, QStringLiteral("7.000"), QStringLiteral("1"));
        ata->Alunos()->Adicionar(std::move(linha));
    }
    return ata;
}

// Replaces the cell of the discipline or adds it when the student has none. The absence is written
// as well, so a call that leaves it out clears the one NovaAta had set.
void LayoutsAtas::SetNota(TAlunoAta& aluno, int disciplina, const QString& nota, const QString& falta)
{
    TNotaAta* celula = aluno.Notas()->ObterPorDisciplina(disciplina);
    if (!celula) {
        auto nova = std::make_unique<TNotaAta>();
        nova->SetCodigoDisciplinaAta(disciplina);
        celula = aluno.Notas()->Adicionar(std::move(nova));
    }
    celula->SetNota(nota);
    celula->SetFalta(falta);
}

void LayoutsAtas::SetResultado(TAlunoAta& aluno, EnResultado::Valores resultado)
{
    aluno.SetResultadoFinal(resultado);
    aluno.SetDescricaoResultado(EnResultado::ToStr(resultado));
}

QString LayoutsAtas::Imprimir(const TAta& ata, EnModeloAta::Valores modelo, bool previa)
{
    // A page left by an earlier print would otherwise pass for the result of a print that was
    // refused.
    QFile::remove(CaminhoExportFile());
    TLGImpressaoAtas::ImprimirAta(ata, modelo, previa);
    return QFile::exists(CaminhoExportFile()) ? Win1252::Decodificar(Ler(CaminhoExportFile())) : QString();
}

QString LayoutsAtas::ImprimirUnificada(const TAta* ata, const TListaAtas& atas, EnModeloAta::Valores modelo,
                                       bool previa, const QString& series)
{
    QFile::remove(CaminhoExportFile());
    TLGImpressaoAtas::ImprimirAtaUnificada(ata, atas, modelo, previa, series);
    return QFile::exists(CaminhoExportFile()) ? Win1252::Decodificar(Ler(CaminhoExportFile())) : QString();
}

void LayoutsAtas::UsarCabecalho(const char* formato)
{
    TLGConfiguracoes::Liberar();
    TPastaTeste pasta(TPastaTeste::ComCustomConfig);
    QByteArray custom = pasta.Ler(QStringLiteral("Custom.config"));
    // The installed file holds the header's element; its format is replaced.
    const qsizetype inicio = custom.indexOf("<CABECALHO FORMATO=\"");
    // The opening text is 20 characters long, so the search starts at the value and finds its
    // closing quote. The replacement below takes in that quote and writes it again.
    const qsizetype fim = custom.indexOf('"', inicio + 20);
    ASSERT_GT(inicio, 0);
    custom.replace(inicio, fim - inicio + 1, QByteArray("<CABECALHO FORMATO=\"") + formato + '"');
    pasta.Gravar(QStringLiteral("Custom.config"), custom);
    // Runs while the test folder still exists, since pasta goes away at the end of this method.
    TLGConfiguracoes::Criar();
}

void LayoutsAtas::MarcarAbaixoMedia(bool marcar)
{
    TLGConfiguracoes::Instancia()->SetImprimirAta(marcar);
}

QString LayoutsAtas::SemPasta(const QString& pagina)
{
    QString saida = pagina;
    return saida.replace(Aplicacao::PastaPrograma(), QStringLiteral("PASTA/"));
}

void LayoutsAtas::CompararComReferencia(const QString& pagina, const QString& nome)
{
    const QString caminho = QStringLiteral(VELKOR_GOLDEN "/") + nome;
    // Runs of equal lines (the blank rows that fill a page) kept as one line
    // and their count, so the references stay small to read.
    QStringList linhas;
    QString anterior;
    int repeticoes = 0;
    // Closes a run: a line found 20 times in a row is kept once, followed by a mark saying 19
    // more.
    const auto fechar = [&] {
        if (repeticoes > 0)
            linhas << QStringLiteral("<!-- mais %1 vezes -->").arg(repeticoes);
        repeticoes = 0;
    };
    const QStringList todas = SemPasta(pagina).split(QStringLiteral("\r\n"));
    for (int i = 0; i < todas.size(); ++i) {
        if (i > 0 && todas.at(i) == anterior) {
            ++repeticoes;
            continue;
        }
        fechar();
        linhas << todas.at(i);
        anterior = todas.at(i);
    }
    fechar();
    const QByteArray obtido = linhas.join(QLatin1Char('\n')).toUtf8();
    // When the references are being rewritten, the comparison below reads back what was just
    // saved, so it checks nothing in that run.
    if (qEnvironmentVariableIntValue("VELKOR_GRAVAR_REFERENCIAS") == 1)
        Gravar(caminho, obtido);
    EXPECT_EQ(obtido, Ler(caminho)) << nome.toStdString();
}

QString LayoutsAtas::LinhaDoAluno(const QString& pagina, int k)
{
    // The number is padded to two digits and must be the row's first cell: k = 1 looks for 01. The
    // second row of a student in the integral layouts has no number and is not found here.
    const QRegularExpression inicio(QStringLiteral("^<tr><td[^>]*>%1</td>").arg(k, 2, 10, QLatin1Char('0')));
    for (const QString& linha : pagina.split(QStringLiteral("\r\n")))
        if (inicio.match(linha).hasMatch())
            return linha;
    return {};
}

QStringList LayoutsAtas::Celulas(const QString& linha)
{
    static const QRegularExpression celula(QStringLiteral("<td[^>]*>.*?</td>"),
                                          QRegularExpression::DotMatchesEverythingOption);
    QStringList celulas;
    for (auto it = celula.globalMatch(linha); it.hasNext();)
        celulas << it.next().captured(0);
    return celulas;
}

QStringList LayoutsAtas::Paginas(const QString& pagina)
{
    QStringList paginas = pagina.split(QStringLiteral("<div id=\"PaginaFixaPaisagem\">"));
    // What comes before the first page is dropped. An empty text splits into one empty part, so a
    // refused print gives an empty list.
    paginas.removeFirst();
    return paginas;
}

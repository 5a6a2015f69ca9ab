/*
 * Prepares what the layout tests print: rows in the database, a school and a student in memory,
 * and builders for records and transfers. SetUp has to run before a page is made, because the
 * print data points at the fixture's school and student. A test builds a record, and a transfer if
 * it needs one, wraps them with Impressao and passes the result to Layout or Pagina. The print
 * data holds bare pointers, so the record and the transfer must live until the page has been
 * produced.
 */
#include "SuporteLayouts.h"

#include "ClsAluno.h"
#include "ClsEscola.h"
#include "EnumSexo.h"
#include "ClsImpressaoHistoricoEjaFozendra.h"
#include "ClsImpressaoHistoricoEjaLontravo.h"
#include "ClsImpressaoHistoricoEjaMarinco.h"
#include "ClsImpressaoHistoricoFundamentalCafelda.h"
#include "ClsImpressaoHistoricoFundamentalCafelda1ao5Ano.h"
#include "ClsImpressaoHistoricoFundamentalFozendra.h"
#include "ClsImpressaoHistoricoFundamentalIntMarinco.h"
#include "ClsImpressaoHistoricoFundamentalMarinco.h"
#include "ClsImpressaoHistoricoFundamentalPicoredo.h"
#include "ClsImpressaoHistoricoFundamentalQuintelo.h"
#include "ClsImpressaoHistoricoFundamentalSerrabel.h"
#include "ClsImpressaoHistoricoFundamentalTorrilha.h"
#include "UntLGHistoricos.h"


// The base class is set up first, then the rows, then the record logic, and last the objects kept
// in memory.
void TesteLayouts::SetUp()
{
    TesteAdministrador::SetUp();
    // Rows go in from parent to child: calendars, the course that names calendar 1, its result and
    // series, then the periods of series 3. The literals hold accented text, which is why each is
    // converted as UTF-8 before it runs.
    for (const char* sql : {
             "INSERT INTO TABCALENDARIOS (CODIGOCALENDARIO, ANOLETIVO, TITULO, PESO, PERCENTUALAPROVACAO, "
             "CASASDECIMAISNOTA) VALUES (1, '2026', 'CALENDÁRIO 2026', 100, 60, 1)",
             "INSERT INTO TABCALENDARIOS (CODIGOCALENDARIO, ANOLETIVO, TITULO, PESO, PERCENTUALAPROVACAO, "
             "CASASDECIMAISNOTA) VALUES (2, '2025', 'CALENDÁRIO 2025', 10, 60, 2)",
             "INSERT INTO TABCURSO (CODIGOCURSO, CODIGOCALENDARIO, NOME, QUANTIDADESERIES) "
             "VALUES (1, 1, 'ENSINO FUNDAMENTAL', 9)",
             "INSERT INTO TABCURSORESULTADO (CODIGOCURSO, CODIGORESULTADO, DESCRICAORESULTADO) VALUES (1, 1, 'APROVADO(A)')",
             "INSERT INTO TABSERIE (CODIGOSERIE, CODIGOCURSO, CODIGOORDEM, NOME, MODULO, AULASDIA) "
             "VALUES (3, 1, 3, '3º ANO', 'I', 4)",
             "INSERT INTO TABPERIODOSLETIVOS (CODIGOSERIE, CODIGOORDEM, NOME, TIPO) VALUES (3, 1, '1º TRI', 'NORMAL')",
             "INSERT INTO TABPERIODOSLETIVOS (CODIGOSERIE, CODIGOORDEM, NOME, TIPO) VALUES (3, 2, '2º TRI', 'NORMAL')",
             "INSERT INTO TABPERIODOSLETIVOS (CODIGOSERIE, CODIGOORDEM, NOME, TIPO) VALUES (3, 3, '3º TRI', 'NORMAL')",
             "INSERT INTO TABPERIODOSLETIVOS (CODIGOSERIE, CODIGOORDEM, NOME, TIPO) "
             "VALUES (3, 4, 'RECUPERAÇÃO', 'RECUPERAÇÃO')",
         })
        Executar(QString::fromUtf8(sql));
    // This pointer is only borrowed for the next lines; TearDown ends the logic through Liberar.
    TLGHistoricos* logica = TLGHistoricos::Criar();
    logica->CriarDependencias();
    // Selects the calendar of course 1. NovaSerie gives entries of order 3 and up this same code,
    // and orders 1 and 2 the code of calendar 2.
    logica->PeriodoAno().SetCodigoCalendario(1);

    m_escola = std::make_unique<TEscola>();
    // The ampersand is a special character in HTML, so an escaped name reads "JOÃO &amp; MARIA" in
    // the page source.
    m_escola->SetNome(QStringLiteral("EMEF JOÃO & MARIA"));
    m_escola->SetEndereco(QStringLiteral("RUA DAS FLORES"));
    m_escola->SetNumero(QStringLiteral("10"));
    m_escola->SetMunicipio(QStringLiteral("VITÓRIA"));
    m_escola->SetUF(QStringLiteral("ES"));
    m_escola->SetCep(QStringLiteral("29000-000"));
    m_escola->SetTelefone(QStringLiteral("(27) 3333-4444"));
    // A phone mask with no digits: the text is not empty, yet it holds no number.
    m_escola->SetOutroTelefone(QStringLiteral("(  )              "));
    m_escola->SetEmail(QStringLiteral("EMEF@ESCOLA.ES"));
    m_escola->SetAtoCriacaoEscola(QStringLiteral("DECRETO 12"));
    m_escola->SetDataCriacaoEscola(TData(1990, 3, 1));
    m_escola->SetAtoAprovacaoEscola(QStringLiteral("PORTARIA 7"));
    m_escola->SetEntidadeMantenedora(QStringLiteral("PREFEITURA"));
    m_escola->SetCargoI(QStringLiteral("DIRETORA"));
    m_escola->SetResponsavelI(QStringLiteral("CARLA"));
    m_escola->SetAutorizacaoI(QStringLiteral("AUT. 1"));
    m_escola->SetCargoII(QStringLiteral("SECRETÁRIA"));
    m_escola->SetResponsavelII(QStringLiteral("DORA"));
    m_escola->SetAutorizacaoII(QStringLiteral("AUT. 2"));

    // The student gets no name here; Historico and Transferencia write "ANA CLARA" on the
    // documents themselves.
    m_aluno = std::make_unique<TAluno>();
    m_aluno->SetCodigoAluno(7);
    // Arguments run year, month, day, so this is 9 April 2012. Swapping day and month would still
    // give a valid date, so a test has to compare the exact text.
    m_aluno->SetDataNascimento(TData(2012, 4, 9));
    m_aluno->SetNomePai(QStringLiteral("PEDRO"));
    m_aluno->SetNomeMae(QStringLiteral("LÚCIA"));
    m_aluno->SetNaturalidade(QStringLiteral("SERRA"));
    m_aluno->SetUFNaturalidade(QStringLiteral("ES"));
    m_aluno->SetPaisOrigem(QStringLiteral("BRASIL"));
    m_aluno->SetSexo(EnSexo::StrToSexo(QStringLiteral("FEMININO")));
    // Twelve digits do not fit in 32 bits, so the code needs a 64-bit type all the way to the
    // page.
    m_aluno->SetCodigoAlunoInep(123456789012);
}

// Undoes SetUp in reverse: the logic goes before the base class takes down what it set up. The
// school and the student are freed with the fixture.
void TesteLayouts::TearDown()
{
    TLGHistoricos::Liberar();
    TesteAdministrador::TearDown();
}

// The first five indices give real subject names; later ones give a numbered name, so a test can
// ask for as many rows as it wants. The index must not be negative.
QString TesteLayouts::NomeDisciplina(int indice)
{
    static const char* const nomes[] = {"LÍNGUA PORTUGUESA", "MATEMÁTICA", "CIÊNCIAS", "HISTÓRIA", "GEOGRAFIA"};
    // The number is one above the index and padded to two digits: index 5 gives "DISCIPLINA 06",
    // index 11 "DISCIPLINA 12".
    return indice < 5 ? QString::fromUtf8(nomes[indice]) : QStringLiteral("DISCIPLINA %1").arg(indice + 1, 2, 10, QLatin1Char('0'));
}

// Fills in a finished, approved year, with values derived from the order. The record's list takes
// ownership, and the returned pointer lets the caller adjust the entry, as Transferencia does,
// while the record lives.
TSerieHistorico* TesteLayouts::NovaSerie(THistorico& historico, int ordem)
{
    auto serie = std::make_unique<TSerieHistorico>();
    // Order 3 gets key 103. Two entries of the same order would share a key, so a record should
    // hold each order once.
    serie->SetCodigoSerieHistorico(100 + ordem);
    serie->SetCodigoOrdem(ordem);
    // Order 1 falls in 2017 and order 9 in 2025, so no entry built here reaches 2026 unless the
    // caller sets it.
    serie->SetAno(QString::number(2016 + ordem));
    serie->SetNomeSerie(QStringLiteral("%1º ANO").arg(ordem));
    serie->SetNomeTurma(QStringLiteral("T%1").arg(ordem));
    serie->SetTurno(QStringLiteral("MATUTINO"));
    serie->SetNomeEscola(QStringLiteral("EMEF CENTRAL"));
    serie->SetCidadeEscola(QStringLiteral("VITÓRIA"));
    serie->SetEstadoEscola(QStringLiteral("ES"));
    serie->SetDiasLetivos(QStringLiteral("200"));
    serie->SetTotalCargaHoraria(QStringLiteral("800"));
    serie->SetTotalFalta(QString::number(ordem * 2));
    serie->SetResultadoFinal(QStringLiteral("APROVADO"));
    serie->SetSerieAprovada(true);
    // Order 5 is still module "I" and order 6 is the first in "II"; series 3 in the database is
    // "I" as well.
    serie->SetModulo(ordem <= 5 ? QStringLiteral("I") : QStringLiteral("II"));
    // The oldest years are of another calendar: their results print as stored.
    serie->SetCodigoCalendario(ordem >= 3 ? 1 : 2);
    serie->SetImprimeSerie(true);
    return historico.ListaSeriesHistorico()->Adiciona(std::move(serie));
}

// Hours and absences are the same on each row; name, grade, area and period come from the caller.
// With the default arguments the row has period order 0 and no period name, which is how Historico
// adds its rows.
TDisciplinaHistorico* TesteLayouts::NovaDisciplina(TSerieHistorico& serie, const QString& nome, const QString& nota,
                                                   const QString& area, int ordemPeriodo, const QString& periodo)
{
    // Rows of a record are told apart by their keys.
    static int codigo = 0;
    auto disciplina = std::make_unique<TDisciplinaHistorico>();
    // The counter lasts for the whole test run and never restarts, so a key depends on which tests
    // ran before. No expectation should rest on a particular value.
    disciplina->SetCodigoDisciplinaHistorico(++codigo);
    disciplina->SetNomeDisciplinaHistorico(nome);
    disciplina->SetNota(nota);
    disciplina->SetCargaHoraria(QStringLiteral("80"));
    disciplina->SetFalta(QStringLiteral("1"));
    disciplina->SetNomeAreaConhecimento(area);
    disciplina->SetOrdemPeriodo(ordemPeriodo);
    disciplina->SetNomePeriodo(periodo);
    // The key is copied now, so the series must already have its own; changing that later would
    // leave this row with the old one.
    disciplina->SetCodigoSerieHistorico(serie.CodigoSerieHistorico());
    return serie.ListaDisciplinasHistorico()->Adiciona(std::move(disciplina));
}

// The area goes by position, not by subject: indices 0 and 1, MATEMÁTICA included, share the first
// area and the rest the second. Three disciplines thus form a group of two and a group of one.
QString TesteLayouts::Area(int indice)
{
    return indice < 2 ? QStringLiteral("LINGUAGENS") : QStringLiteral("CIÊNCIAS DA NATUREZA");
}

// Entries are added in the order of the list given, neither sorted nor checked for repeats.
std::unique_ptr<THistorico> TesteLayouts::Historico(const QList<int>& ordens, int disciplinas)
{
    auto historico = std::make_unique<THistorico>();
    historico->SetCodigoCurso(1);
    historico->SetNomeAluno(QStringLiteral("ANA CLARA"));
    historico->SetNomeCurso(QStringLiteral("ENSINO FUNDAMENTAL"));
    historico->SetQuantidadeSeries(9);
    historico->SetExibirPrimeiraSerie(true);
    // The line break inside the text lets a test see how a layout carries a text of two lines.
    historico->SetCriteriosAvaliacao(QStringLiteral("Média 6,0.\nRecuperação trimestral."));
    historico->SetObservacao(QStringLiteral("Aluna assídua."));
    // Grades that show each way a value prints: a decimal, a whole one
    // below the minimum, a concept.
    const QString notas[] = {QStringLiteral("7.5"), QStringLiteral("5"), QStringLiteral("B")};
    // Grades repeat every three disciplines: five of them get 7.5, 5, B, 7.5 and 5.
    for (int ordem : ordens) {
        TSerieHistorico* serie = NovaSerie(*historico, ordem);
        for (int d = 0; d < disciplinas; ++d)
            NovaDisciplina(*serie, NomeDisciplina(d), notas[d % 3], Area(d));
    }
    return historico;
}

// Starts from the finished year that NovaSerie makes and overwrites what differs in a year still
// in progress.
std::unique_ptr<THistorico> TesteLayouts::Transferencia(int ordem, int disciplinas)
{
    auto transferencia = std::make_unique<THistorico>();
    transferencia->SetCodigoCurso(1);
    transferencia->SetTipo(EnTipoHistorico::TipoDocTransferencia);
    transferencia->SetNomeAluno(QStringLiteral("ANA CLARA"));
    transferencia->SetDataTransferencia(TData(2026, 6, 15));
    transferencia->SetCriteriosAvaliacao(QStringLiteral("Critério da transferência."));
    transferencia->SetObservacao(QStringLiteral("Transferida a pedido."));
    TSerieHistorico* serie = NovaSerie(*transferencia, ordem);
    serie->SetAno(QStringLiteral("2026"));
    serie->SetResultadoFinal(QStringLiteral("CURSANDO"));
    serie->SetSerieAprovada(false);
    // Set outright because NovaSerie would give orders 1 and 2 the older calendar, while a
    // transfer belongs to the current year.
    serie->SetCodigoCalendario(1);
    serie->SetTotalCargaHoraria(QStringLiteral("300"));
    serie->SetTotalFalta(QStringLiteral("9"));
    const QString periodos[] = {QStringLiteral("1º TRIMESTRE"), QStringLiteral("2º TRIMESTRE"),
                                QStringLiteral("3º TRIMESTRE")};
    // One row per discipline and period, grouped by period: three disciplines give nine rows.
    for (int p = 1; p <= 3; ++p)
        for (int d = 0; d < disciplinas; ++d) {
            // The grade is 5 + d + p, so the first discipline has 6.0 and 7.0 and the third 8.0
            // and 9.0. The third period has its rows but an empty grade, as a term not yet
            // assessed.
            TDisciplinaHistorico* disciplina =
                NovaDisciplina(*serie, NomeDisciplina(d), p == 3 ? QString() : QStringLiteral("%1.0").arg(5 + d + p),
                               Area(d), p, periodos[p - 1]);
            // The period average is 7.0 on every row, including those of the third period, which
            // have no grade.
            disciplina->SetMediaPeriodo(QStringLiteral("7.0"));
        }
    return transferencia;
}

// Stores the addresses of its arguments, so neither may be destroyed before the page is made.
// Without a model the print data carries SemModeloHistorico, for which Layout returns null.
TLGHistoricos::TImpressao TesteLayouts::Impressao(const THistorico& historico, const THistorico* transferencia,
                                                  EnModeloHistorico::Valores modelo) const
{
    TLGHistoricos::TImpressao impressao;
    impressao.Historico = &historico;
    impressao.Transferencia = transferencia;
    // Handed a transfer, the transfer is printed.
    impressao.Tipo = transferencia ? EnTipoHistorico::TipoDocTransferencia : EnTipoHistorico::TipoDocHistorico;
    // The series row that SetUp inserted, whatever orders the record itself holds.
    impressao.CodigoSerie = 3;
    impressao.Escola = m_escola.get();
    impressao.Aluno = m_aluno.get();
    // A fixed text, so pages do not change with the day the tests run.
    impressao.DataImpressao = QStringLiteral("05/03/2026");
    impressao.Modelo = modelo;
    return impressao;
}

// The town differs from the school's, VILA VELHA against VITÓRIA, so a page shows which of the two
// a layout used. Options not set here keep their defaults.
TOpcoesLayoutHistorico TesteLayouts::Opcoes()
{
    TOpcoesLayoutHistorico opcoes;
    opcoes.TracosSemNota = true;
    opcoes.Municipio = QStringLiteral("VILA VELHA");
    opcoes.UF = QStringLiteral("ES");
    opcoes.NomeSecretaria = QStringLiteral("SECRETARIA MUNICIPAL DE EDUCAÇÃO");
    return opcoes;
}

// Builds the class directly instead of going through the registered factories, so a test can pass
// its own options and lookups. The lookups arrive by value and are moved into the one layout that
// gets built.
std::unique_ptr<TLayoutHistorico> TesteLayouts::Layout(const TLGHistoricos::TImpressao& i,
                                                       const TOpcoesLayoutHistorico& o, TConsultasLayoutHistorico c)
{
    switch (i.Modelo) {
    case EnModeloHistorico::ModeloFundamentalPicoredo:
        return std::make_unique<TImpressaoHistoricoFundamentalPicoredo>(i, o, std::move(c));
    case EnModeloHistorico::ModeloFundamentalCafelda:
        return std::make_unique<TImpressaoHistoricoFundamentalCafelda>(i, o, std::move(c));
    case EnModeloHistorico::ModeloFundamentalCafelda1ao5Ano:
        return std::make_unique<TImpressaoHistoricoFundamentalCafelda1ao5Ano>(i, o, std::move(c));
    case EnModeloHistorico::ModeloFundamentalFozendra:
        return std::make_unique<TImpressaoHistoricoFundamentalFozendra>(i, o, std::move(c));
    case EnModeloHistorico::ModeloFundamentalTorrilha:
        return std::make_unique<TImpressaoHistoricoFundamentalTorrilha>(i, o, std::move(c));
    case EnModeloHistorico::ModeloFundamentalMarinco:
        return std::make_unique<TImpressaoHistoricoFundamentalMarinco>(i, o, std::move(c));
    case EnModeloHistorico::ModeloFundamentalMarincoInt:
        return std::make_unique<TImpressaoHistoricoFundamentalIntMarinco>(i, o, std::move(c));
    case EnModeloHistorico::ModeloFundamentalQuintelo:
        return std::make_unique<TImpressaoHistoricoFundamentalQuintelo>(i, o, std::move(c));
    case EnModeloHistorico::ModeloFundamentalSerrabel8Anos:
        return std::make_unique<TImpressaoHistoricoFundamental8Serrabel>(i, o, std::move(c));
    case EnModeloHistorico::ModeloFundamentalSerrabel9Anos:
        return std::make_unique<TImpressaoHistoricoFundamental9Serrabel>(i, o, std::move(c));
    case EnModeloHistorico::ModeloEjaFozendra:
        return std::make_unique<TImpressaoHistoricoEjaFozendra>(i, o, std::move(c));
    case EnModeloHistorico::ModeloEjaLontravo:
        return std::make_unique<TImpressaoHistoricoEjaLontravo>(i, o, std::move(c));
    case EnModeloHistorico::ModeloEjaMarinco1e2Ciclo:
        return std::make_unique<TImpressaoHistoricoEja1e2CicloMarinco>(i, o, std::move(c));
    case EnModeloHistorico::ModeloEjaMarinco3e4Ciclo:
        return std::make_unique<TImpressaoHistoricoEja3e4CicloMarinco>(i, o, std::move(c));
    case EnModeloHistorico::ModeloEjaSerrabel:
        return std::make_unique<TImpressaoHistoricoEjaSerrabel>(i, o, std::move(c));
    // A model with no case gives null, so a caller that may pass one has to check the result.
    default:
        return nullptr;
    }
}

// The model must have a case in Layout, since the result is dereferenced at once; pass one to
// Impressao rather than rely on its default. The layout is destroyed when the statement ends, and
// only the text is returned.
QString TesteLayouts::Pagina(const TLGHistoricos::TImpressao& impressao, const TOpcoesLayoutHistorico& opcoes)
{
    return Layout(impressao, opcoes)->Html();
}

// The minutes a class's closing generates, on a real database, against the
// preview the secretary saw before closing it: class 5A of a course that
// keeps school records, with PORTUGUÊS and MATEMÁTICA graded by number and
// ARTES by concept, the lessons given of each, and three students: ANA and
// BRUNO who end the year in it, CAIO who was transferred out in June. They
// enrolled out of their names' order, BRUNO first and ANA last, and are
// numbered in the class as they came, so the class's order is not the
// alphabetical one. The class is closed through the class logic, as its
// window does.
#include "BancoTeste.h"
#include "ClsRegistroLogicas.h"
#include "ClsRegistroModulos.h"
#include "ClsAluno.h"
#include "ClsListaAlunos.h"
#include "ClsSerie.h"
#include "SuporteAcesso.h"
#include "UntGeradorHistoricos.h"
#include "UntLGAlunos.h"
#include "UntLGAtas.h"
#include "UntLGConfiguracoes.h"
#include "UntLGTurmas.h"
#include "UntModulosHistoricos.h"
#include "UntServicosAlunosTurmas.h"

#include <QString>
#include <QStringList>

namespace {
class AtaGeradaDaTurma : public TesteAdministrador {
protected:
    void SetUp() override
    {
        TesteAdministrador::SetUp();
        for (const char* sql : {
                 "INSERT INTO TABCALENDARIOS (CODIGOCALENDARIO, ANOLETIVO, TITULO, INICIO, TERMINO, DIAS, PESO, "
                 "PERCENTUALAPROVACAO, CASASDECIMAISNOTA) VALUES (1, '2026', 'CALENDÁRIO 2026', '2026-02-02', "
                 "'2026-12-15', 200, 10, 60, 1)",
                 "INSERT INTO TABCURSO (CODIGOCURSO, CODIGOCALENDARIO, NOME, GERAHISTORICOS, QUANTIDADESERIES) "
                 "VALUES (1, 1, 'FUNDAMENTAL', 'SIM', 9)",
                 "INSERT INTO TABSERIE (CODIGOSERIE, CODIGOCURSO, CODIGOORDEM, NOME, MODULO) VALUES (1, 1, 5, '5º ANO', 'I')",
                 "INSERT INTO TABESCOLA (CODIGOESCOLA, NOME) VALUES (1, 'ESCOLA A')",
                 "INSERT INTO TABTURMA (CODIGOTURMA, CODIGOESCOLA, CODIGOSERIE, NOME, TURNO, SITUACAO) "
                 "VALUES (1, 1, 1, '5A', 'MATUTINO', 'EM ABERTA')",
                 "INSERT INTO TABDISCIPLINA (CODIGODISCIPLINA, CODIGOSERIE, NOME, ORDEM, CARGAHORARIA) "
                 "VALUES (10, 1, 'PORTUGUÊS', 1, 200)",
                 "INSERT INTO TABDISCIPLINA (CODIGODISCIPLINA, CODIGOSERIE, NOME, ORDEM) VALUES (11, 1, 'MATEMÁTICA', 2)",
                 "INSERT INTO TABDISCIPLINA (CODIGODISCIPLINA, CODIGOSERIE, NOME, ORDEM) VALUES (12, 1, 'ARTES', 3)",
                 "INSERT INTO TABTURMA_DISCIPLINA_PROFESSOR (CODIGOTURMA, CODIGODISCIPLINA, AULASDADAS) VALUES (1, 10, 160)",
                 "INSERT INTO TABTURMA_DISCIPLINA_PROFESSOR (CODIGOTURMA, CODIGODISCIPLINA, AULASDADAS) VALUES (1, 11, 150)",
                 "INSERT INTO TABTURMA_DISCIPLINA_PROFESSOR (CODIGOTURMA, CODIGODISCIPLINA, AULASDADAS) VALUES (1, 12, 40)",
                 "INSERT INTO TABCONCEITO (CODIGOCONCEITO, CODIGOCURSO, CONCEITO, DESCRICAO) VALUES (5, 1, 'MB', 'MUITO BOM')",
                 "INSERT INTO TABCONCEITO (CODIGOCONCEITO, CODIGOCURSO, CONCEITO, DESCRICAO) VALUES (6, 1, 'R', 'REGULAR')",
                 // The students; each link carries the student's number in
                 // the class (BRUNO 1, CAIO 2, ANA 3), CAIO's transfer row
                 // the number he had.
                 "INSERT INTO TABALUNO (CODIGOALUNO, NOME, CODIGOTURMA, SITUACAO, RESULTADOFINAL, TOTALFALTA, MATRICULADO) "
                 "VALUES (1, 'ANA', 1, 'EM ABERTO', 'APROVADO', 3, 'SIM')",
                 "INSERT INTO TABALUNO (CODIGOALUNO, NOME, CODIGOTURMA, SITUACAO, RESULTADOFINAL, TOTALFALTA, MATRICULADO) "
                 "VALUES (2, 'BRUNO', 1, 'EM ABERTO', 'REPROVADO', 9, 'SIM')",
                 "INSERT INTO TABALUNO (CODIGOALUNO, NOME, RESULTADOFINAL, TOTALFALTA, MATRICULADO) "
                 "VALUES (3, 'CAIO', 'TRANSFERIDO', 0, 'NÃO')",
                 "INSERT INTO TABALUNOSTURMAS (CODIGOALUNO, CODIGOTURMA, ORDEMTURMA, MOVIMENTO, DATAMOVIMENTO, "
                 "DATAMATRICULA) VALUES (2, 1, 1, 'MATRICULADO', '2026-02-02', '2026-02-02')",
                 "INSERT INTO TABALUNOSTURMAS (CODIGOALUNO, CODIGOTURMA, ORDEMTURMA, MOVIMENTO, DATAMOVIMENTO, "
                 "DATAMATRICULA) VALUES (3, 1, 2, 'MATRICULADO', '2026-02-03', '2026-02-03')",
                 "INSERT INTO TABALUNOSTURMAS (CODIGOALUNO, CODIGOTURMA, ORDEMTURMA, MOVIMENTO, DATAMOVIMENTO, "
                 "DATAMATRICULA) VALUES (1, 1, 3, 'MATRICULADO', '2026-02-04', '2026-02-04')",
                 "INSERT INTO TABALUNOSTURMAS (CODIGOALUNO, CODIGOTURMA, ORDEMTURMA, MOVIMENTO, DATAMOVIMENTO, "
                 "DATAMATRICULA) VALUES (3, 1, 2, 'TRANSFERIDO', '2026-06-10', '2026-02-03')",
                 // The year's averages: a stale number beside ANA's concept,
                 // BRUNO exempt in MATEMÁTICA, CAIO's as he left.
                 "INSERT INTO TABMEDIA (CODIGOALUNO, CODIGODISCIPLINA, MEDIA, FALTA) VALUES (1, 10, '8.500', 2)",
                 "INSERT INTO TABMEDIA (CODIGOALUNO, CODIGODISCIPLINA, MEDIA, FALTA) VALUES (1, 11, '7.000', 1)",
                 "INSERT INTO TABMEDIA (CODIGOALUNO, CODIGODISCIPLINA, CODIGOCONCEITO, MEDIA, FALTA) VALUES (1, 12, 5, '3.000', 0)",
                 "INSERT INTO TABMEDIA (CODIGOALUNO, CODIGODISCIPLINA, MEDIA, FALTA) VALUES (2, 10, '4.000', 5)",
                 "INSERT INTO TABMEDIA (CODIGOALUNO, CODIGODISCIPLINA, MEDIA, FALTA) VALUES (2, 11, '-2.000', 0)",
                 "INSERT INTO TABMEDIA (CODIGOALUNO, CODIGODISCIPLINA, CODIGOCONCEITO, FALTA) VALUES (2, 12, 6, 4)",
                 "INSERT INTO TABMEDIA (CODIGOALUNO, CODIGODISCIPLINA, MEDIA, FALTA) VALUES (3, 10, '6.000', 3)",
                 "INSERT INTO TABMEDIA (CODIGOALUNO, CODIGODISCIPLINA, MEDIA, FALTA) VALUES (3, 11, '5.500', 2)",
             })
            Executar(QString::fromUtf8(sql));
        TLGAtas::Criar();
        // CAIO's record holds the entry his transfer wrote.
        TGeradorHistoricos gerador;
        auto serie = TGeradorHistoricos::RecuperarSerieEntrada(1);
        ASSERT_TRUE(serie);
        ASSERT_TRUE(gerador.GerarSerieHistorico(1, 3, EnResultado::Transferido, QStringLiteral(": 'CAIO'"),
                                                QStringLiteral("CAIO"), *serie, 0, 1, 1));
    }
    void TearDown() override
    {
        TLGTurmas::SetAlunos(nullptr);
        TLGAlunos::SetTurmas(nullptr);
        TLGAlunos::SetHistoricos(nullptr);
        TLGAtas::Liberar();
        RegistroLogicas::Limpar();
        RegistroModulos::Limpar();
        TLGConfiguracoes::Liberar();
        TesteAdministrador::TearDown();
    }
    TLGAtas& Logica() { return *TLGAtas::Instancia(); }

    // The class closed as its window closes it: the students' records, then
    // the minutes.
    void FinalizarTurma()
    {
        InstalarServicosAlunosTurmas();
        RegistrarModulosHistoricos();
        TUsoLogica<TLGTurmas> turmas;
        ASSERT_TRUE(turmas->FinalizarPeriodoLetivoTurma(1, true)) << Mensagens().join('|').toStdString();
    }
    static const TAlunoAta* Linha(const TAta& ata, qint64 aluno)
    {
        for (const TAlunoAta* linha : *ata.Alunos())
            if (linha->CodigoAluno() == aluno)
                return linha;
        return nullptr;
    }
    static const TDisciplinaAta* Coluna(const TAta& ata, int disciplina)
    {
        for (const TDisciplinaAta* coluna : *ata.Disciplinas())
            if (coluna->CodigoDisciplina() == disciplina)
                return coluna;
        return nullptr;
    }
};

// "student|discipline|grade|absences|workload" of every cell of the stored
// minutes, and of every discipline row of the students' record entries of
// the year.
const char* const kCelulasAta =
    "SELECT L.CODIGOALUNO || '|' || X.NOME || '|' || COALESCE(N.NOTA, '~') || '|' || COALESCE(N.FALTA, '~') || '|' "
    "|| COALESCE(X.CARGAHORARIA, '~') FROM TABNOTAATA N JOIN TABALUNOATA L ON L.CODIGOALUNOATA = N.CODIGOALUNOATA "
    "JOIN TABDISCIPLINAATA X ON X.CODIGODISCIPLINAATA = N.CODIGODISCIPLINAATA ORDER BY 1";
const char* const kLinhasHistoricos =
    "SELECT H.CODIGOALUNO || '|' || R.NOME || '|' || COALESCE(R.NOTA, '~') || '|' || COALESCE(R.FALTA, '~') || '|' "
    "|| COALESCE(R.CARGAHORARIA, '~') FROM TABDISCIPLINAHISTORICO R "
    "JOIN TABSERIEHISTORICO E ON E.CODIGOSERIEHISTORICO = R.CODIGOSERIEHISTORICO "
    "JOIN TABHISTORICO H ON H.CODIGOHISTORICO = E.CODIGOHISTORICO "
    "WHERE H.TIPO = 'HISTORICO' AND E.ANOLETIVO = '2026' ORDER BY 1";
}  // namespace

// Every cell of the stored minutes is what the preview showed (the grade or
// the concept's text, the absences), every row keeps its number, result,
// absences and dates, and every student's record entry of the series holds
// the same grades, workloads and absences.
TEST_F(AtaGeradaDaTurma, AtaGuardadaIgualAPreviaEHistoricosComAsMesmasNotas)
{
    const std::unique_ptr<TAta> previa = Logica().MontarAtaPrevia(1);
    ASSERT_TRUE(previa);
    ASSERT_EQ(previa->Alunos()->Count(), 3);
    FinalizarTurma();
    const std::unique_ptr<TAta> ata = Logica().RecuperarAta(Logica().RecuperarCodigoAtaTurma(1), EnTipoAta::AtaPrincipal);
    ASSERT_TRUE(ata);
    EXPECT_EQ(ata->Situacao(), EnSituacaoTurma::TurmaFinalizada);
    ASSERT_EQ(ata->Alunos()->Count(), previa->Alunos()->Count());

    // The rows follow the class's numbers, not the names: BRUNO, CAIO, ANA
    // numbered 1, 2, 3 in the preview, in the stored rows and in the
    // minutes read back.
    const auto numerados = [](const TAta& minutas) {
        QStringList linhas;
        for (const TAlunoAta* linha : *minutas.Alunos())
            linhas << QStringLiteral("%1|%2").arg(linha->Ordem()).arg(linha->NomeAluno());
        return linhas;
    };
    const QStringList naTurma = {QStringLiteral("1|BRUNO"), QStringLiteral("2|CAIO"), QStringLiteral("3|ANA")};
    EXPECT_EQ(numerados(*previa), naTurma);
    EXPECT_EQ(numerados(*ata), naTurma);
    EXPECT_EQ(ListaValores(QStringLiteral("SELECT ORDEM || '|' || NOMEALUNO FROM TABALUNOATA ORDER BY ORDEM")), naTurma);

    int celulas = 0;
    for (int i = 0; i < previa->Alunos()->Count(); ++i) {
        const TAlunoAta* visto = previa->Alunos()->GetItem(i);
        SCOPED_TRACE(visto->NomeAluno().toStdString());
        const TAlunoAta* guardado = Linha(*ata, visto->CodigoAluno());
        ASSERT_TRUE(guardado);
        EXPECT_EQ(guardado->Ordem(), i + 1) << "numbered in the class's order, from 1";
        EXPECT_EQ(guardado->Ordem(), visto->Ordem());
        EXPECT_EQ(guardado->ResultadoFinal(), visto->ResultadoFinal());
        EXPECT_EQ(guardado->TotalFalta(), visto->TotalFalta());
        EXPECT_EQ(guardado->DataSaida().ParaQDate().toString(Qt::ISODate), visto->DataSaida().ParaQDate().toString(Qt::ISODate));
        for (const TNotaAta* nota : *visto->Notas()) {
            const TDisciplinaAta* coluna = Coluna(*ata, nota->CodigoDisciplinaAta());
            ASSERT_TRUE(coluna) << nota->CodigoDisciplinaAta();
            const TNotaAta* celula = guardado->Notas()->ObterPorDisciplina(coluna->Codigo());
            ASSERT_TRUE(celula) << coluna->Nome().toStdString();
            EXPECT_EQ(celula->Nota(), nota->Nota()) << coluna->Nome().toStdString();
            EXPECT_EQ(celula->Falta(), nota->Falta()) << coluna->Nome().toStdString();
            ++celulas;
        }
    }
    EXPECT_EQ(celulas, 8);
    for (const TDisciplinaAta* visto : *previa->Disciplinas()) {
        const TDisciplinaAta* coluna = Coluna(*ata, visto->CodigoDisciplina());
        ASSERT_TRUE(coluna);
        EXPECT_EQ(coluna->CargaHoraria(), visto->CargaHoraria()) << coluna->Nome().toStdString();
    }

    // What the cells say, one by one, and what the records hold of them.
    const QStringList esperadas = {
        QStringLiteral("1|ARTES|MB|0|40"),          QString::fromUtf8("1|MATEMÁTICA|7.000|1|150"),
        QString::fromUtf8("1|PORTUGUÊS|8.500|2|160"), QStringLiteral("2|ARTES|R|4|40"),
        QString::fromUtf8("2|MATEMÁTICA|-2.000|0|150"), QString::fromUtf8("2|PORTUGUÊS|4.000|5|160"),
        QStringLiteral("3|ARTES|~|~|40"),           QString::fromUtf8("3|MATEMÁTICA|5.500|2|150"),
        QString::fromUtf8("3|PORTUGUÊS|6.000|3|160")};
    EXPECT_EQ(ListaValores(QString::fromLatin1(kCelulasAta)), esperadas);
    EXPECT_EQ(ListaValores(QString::fromLatin1(kLinhasHistoricos)), esperadas);
    // Each entry: the row's result and absences, and the school days the
    // record's absence rate is taken on.
    EXPECT_EQ(ListaValores(QStringLiteral(
                  "SELECT H.CODIGOALUNO || '|' || E.RESULTADOFINAL || '|' || E.TOTALFALTA || '|' || E.DIASLETIVOS "
                  "|| '|' || E.CODIGOATA FROM TABSERIEHISTORICO E JOIN TABHISTORICO H ON H.CODIGOHISTORICO = "
                  "E.CODIGOHISTORICO WHERE H.TIPO = 'HISTORICO' ORDER BY 1")),
              QStringList({QStringLiteral("1|APROVADO|3|200|%1").arg(ata->Codigo()),
                           QStringLiteral("2|REPROVADO|9|200|%1").arg(ata->Codigo()),
                           QStringLiteral("3|TRANSFERIDO|5|200|%1").arg(ata->Codigo())}));
}

// The minutes' columns, in the preview, as stored and read back, and the
// rows of the records the closing writes from them, follow the series'
// order of the disciplines, not their keys.
TEST_F(AtaGeradaDaTurma, DisciplinasNaOrdemDaSerieNaoNaDaChave)
{
    Executar(QStringLiteral("UPDATE TABDISCIPLINA SET ORDEM = 4 - ORDEM"));  // keys 12, 11, 10
    const QStringList naSerie = {QStringLiteral("ARTES"), QString::fromUtf8("MATEMÁTICA"),
                                 QString::fromUtf8("PORTUGUÊS")};
    const auto colunas = [](const TAta& ata) {
        QStringList nomes;
        for (const TDisciplinaAta* coluna : *ata.Disciplinas())
            nomes << coluna->Nome();
        return nomes;
    };
    const std::unique_ptr<TAta> previa = Logica().MontarAtaPrevia(1);
    ASSERT_TRUE(previa);
    EXPECT_EQ(colunas(*previa), naSerie);
    FinalizarTurma();
    const std::unique_ptr<TAta> ata = Logica().RecuperarAta(Logica().RecuperarCodigoAtaTurma(1), EnTipoAta::AtaPrincipal);
    ASSERT_TRUE(ata);
    EXPECT_EQ(colunas(*ata), naSerie);
    EXPECT_EQ(ListaValores(QStringLiteral(
                  "SELECT R.NOME FROM TABDISCIPLINAHISTORICO R JOIN TABSERIEHISTORICO E ON E.CODIGOSERIEHISTORICO = "
                  "R.CODIGOSERIEHISTORICO JOIN TABHISTORICO H ON H.CODIGOHISTORICO = E.CODIGOHISTORICO "
                  "WHERE H.TIPO = 'HISTORICO' AND H.CODIGOALUNO = 1 ORDER BY R.CODIGODISCIPLINAHISTORICO")),
              naSerie)
        << "the records read their rows in the order written";
}

// The row of a student transferred out mid-year: the enrolment date and the
// leaving date each in its own column, as generated, as read back, and
// after the row is saved again from the editing form's copy.
TEST_F(AtaGeradaDaTurma, DatasDeMatriculaEDeSaidaCadaUmaEmSuaColuna)
{
    FinalizarTurma();
    const char* const datas = "SELECT CODIGOALUNO || '|' || COALESCE(DATAMATRICULA, '~') || '|' || "
                              "COALESCE(DATASAIDA, '~') FROM TABALUNOATA ORDER BY 1";
    const QStringList esperadas = {QStringLiteral("1|2026-02-04|~"), QStringLiteral("2|2026-02-02|~"),
                                   QStringLiteral("3|2026-02-03|2026-06-10")};
    EXPECT_EQ(ListaValores(QString::fromLatin1(datas)), esperadas);

    const int codigo = Logica().RecuperarCodigoAtaTurma(1);
    std::unique_ptr<TAta> ata = Logica().RecuperarAta(codigo, EnTipoAta::AtaPrincipal);
    ASSERT_TRUE(ata);
    TAlunoAta* caio = const_cast<TAlunoAta*>(Linha(*ata, 3));
    ASSERT_TRUE(caio);
    EXPECT_EQ(caio->DataMatricula().ParaQDate().toString(Qt::ISODate), QStringLiteral("2026-02-03"));
    EXPECT_EQ(caio->DataSaida().ParaQDate().toString(Qt::ISODate), QStringLiteral("2026-06-10"));
    EXPECT_EQ(caio->ResultadoFinal(), EnResultado::Transferido);

    caio->SetAcoes(EnAcoes{EnAcao::Alteracao});
    ASSERT_TRUE(Logica().PersistirAlunoAta(*caio));
    EXPECT_EQ(ListaValores(QString::fromLatin1(datas)), esperadas);
    ata = Logica().RecuperarAta(codigo, EnTipoAta::AtaPrincipal);
    const TAlunoAta* lido = Linha(*ata, 3);
    ASSERT_TRUE(lido);
    EXPECT_EQ(lido->DataMatricula().ParaQDate().toString(Qt::ISODate), QStringLiteral("2026-02-03"));
    EXPECT_EQ(lido->DataSaida().ParaQDate().toString(Qt::ISODate), QStringLiteral("2026-06-10"));
}

// The minutes number the students as the class's list does (its window's
// "N°"): by the number the class gave each link and, with none given yet,
// in the order they joined the class, whatever their names; the preview
// and the minutes the closing stores alike.
TEST_F(AtaGeradaDaTurma, AlunosNumeradosComoNaListaDaTurma)
{
    // Names that no longer follow the order the students joined the class.
    Executar(QStringLiteral("UPDATE TABALUNO SET NOME = 'ZECA' WHERE CODIGOALUNO = 1"));
    Executar(QStringLiteral("UPDATE TABALUNO SET NOME = 'ALICE' WHERE CODIGOALUNO = 3"));
    const auto numeros = [](const TAta& ata) {
        QStringList lista;
        for (int i = 0; i < ata.Alunos()->Count(); ++i) {
            const TAlunoAta* linha = ata.Alunos()->GetItem(i);
            lista << QStringLiteral("%1:%2").arg(linha->Ordem()).arg(linha->CodigoAluno());
        }
        return lista;
    };
    const auto daTurma = [] {
        TUsoLogica<TLGTurmas> turmas;
        const std::unique_ptr<TListaAlunos> alunos = turmas->RecuperarAlunosTurma(1, false);
        QStringList lista;
        for (int i = 0; alunos && i < alunos->Quantidade(); ++i)
            lista << QStringLiteral("%1:%2").arg(i + 1).arg(alunos->Item(i)->CodigoAluno());
        return lista;
    };
    const struct {
        const char* Caso;
        const char* Ordens;  // the class's numbers
        QStringList Esperados;
    } casos[] = {
        // With no numbers, in the order of their last rows in the class:
        // BRUNO (2), ANA (1), then CAIO (3), whose last row is his transfer.
        {"no order applied", "UPDATE TABALUNOSTURMAS SET ORDEMTURMA = 0", {"1:2", "2:1", "3:3"}},
        {"order applied", "UPDATE TABALUNOSTURMAS SET ORDEMTURMA = CASE CODIGOALUNO WHEN 3 THEN 1 WHEN 1 THEN 2 ELSE 3 "
                          "END",
         {"1:3", "2:1", "3:2"}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Caso);
        Executar(QString::fromLatin1(caso.Ordens));
        EXPECT_EQ(daTurma(), caso.Esperados);
        const std::unique_ptr<TAta> previa = Logica().MontarAtaPrevia(1);
        ASSERT_TRUE(previa);
        EXPECT_EQ(numeros(*previa), caso.Esperados);
    }
    FinalizarTurma();
    const std::unique_ptr<TAta> ata = Logica().RecuperarAta(Logica().RecuperarCodigoAtaTurma(1), EnTipoAta::AtaPrincipal);
    ASSERT_TRUE(ata);
    EXPECT_EQ(numeros(*ata), casos[1].Esperados);
}

// Minutes that are final already (the closing of the year generates them
// again) keep a grade the secretary corrected in them and only take what
// they lack; minutes of another year are never touched, and the class's
// minutes of the course's calendar are the ones its services find.
TEST_F(AtaGeradaDaTurma, AtaFinalGuardaOQueFoiCorrigidoEAtaDeOutroAnoNaoMuda)
{
    FinalizarTurma();
    const int codigo = Logica().RecuperarCodigoAtaTurma(1);
    Executar(QStringLiteral("UPDATE TABNOTAATA N SET NOTA = '9.000' WHERE NOTA = '8.500'"));
    Executar(QStringLiteral("UPDATE TABNOTAATA N SET NOTA = NULL, FALTA = NULL WHERE NOTA = 'R'"));
    ASSERT_TRUE(Logica().GerarAtaTurma(1, 1, QStringLiteral("FINALIZADA"), TData()));
    EXPECT_EQ(Logica().RecuperarCodigoAtaTurma(1), codigo);
    QStringList celulas = ListaValores(QString::fromLatin1(kCelulasAta));
    EXPECT_TRUE(celulas.contains(QString::fromUtf8("1|PORTUGUÊS|9.000|2|160")));
    EXPECT_TRUE(celulas.contains(QStringLiteral("2|ARTES|R|4|40")));

    // The next year: the course on calendar 2, the class open again with a
    // new student; last year's minutes stay as they are.
    Executar(QStringLiteral("INSERT INTO TABCALENDARIOS (CODIGOCALENDARIO, ANOLETIVO, TITULO, INICIO, TERMINO, DIAS) "
                            "VALUES (2, '2027', 'CALENDÁRIO 2027', '2027-02-01', '2027-12-14', 200)"));
    Executar(QStringLiteral("UPDATE TABCURSO SET CODIGOCALENDARIO = 2"));
    Executar(QStringLiteral("UPDATE TABALUNO SET CODIGOTURMA = NULL WHERE CODIGOALUNO IN (1, 2)"));
    Executar(QStringLiteral("INSERT INTO TABALUNOSTURMAS (CODIGOALUNO, CODIGOTURMA, MOVIMENTO, DATAMOVIMENTO) "
                            "SELECT CODIGOALUNO, 1, 'DESMATRICULADO', '2026-12-15' FROM TABALUNO WHERE CODIGOALUNO IN (1, 2)"));
    Executar(QStringLiteral("INSERT INTO TABALUNO (CODIGOALUNO, NOME, CODIGOTURMA, RESULTADOFINAL) "
                            "VALUES (4, 'DORA', 1, 'APROVADO')"));
    Executar(QStringLiteral("INSERT INTO TABALUNOSTURMAS (CODIGOALUNO, CODIGOTURMA, MOVIMENTO, DATAMOVIMENTO) "
                            "VALUES (4, 1, 'MATRICULADO', '2027-02-01')"));
    EXPECT_EQ(Logica().RecuperarCodigoAtaTurma(1), 0) << "the class has no minutes of 2027 yet";
    celulas = ListaValores(QString::fromLatin1(kCelulasAta));
    ASSERT_TRUE(Logica().GerarAtaTurma(1, 2, QStringLiteral("FINALIZADA"), TData()));
    const int nova = Logica().RecuperarCodigoAtaTurma(1);
    EXPECT_GT(nova, codigo);
    EXPECT_EQ(ListaValores(QStringLiteral("SELECT CODIGOALUNO FROM TABALUNOATA WHERE CODIGOATA = %1").arg(nova)),
              QStringList({QStringLiteral("4")}));
    EXPECT_EQ(ListaValores(QStringLiteral("SELECT CODIGOALUNO FROM TABALUNOATA WHERE CODIGOATA = %1 ORDER BY 1")
                               .arg(codigo)),
              QStringList({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
    EXPECT_EQ(ListaValores(QStringLiteral("SELECT L.CODIGOALUNO || '|' || X.NOME || '|' || COALESCE(N.NOTA, '~') || "
                                          "'|' || COALESCE(N.FALTA, '~') || '|' || COALESCE(X.CARGAHORARIA, '~') "
                                          "FROM TABNOTAATA N JOIN TABALUNOATA L ON L.CODIGOALUNOATA = N.CODIGOALUNOATA "
                                          "JOIN TABDISCIPLINAATA X ON X.CODIGODISCIPLINAATA = N.CODIGODISCIPLINAATA "
                                          "WHERE L.CODIGOATA = %1 ORDER BY 1")
                               .arg(codigo)),
              celulas);

    // Last year's minutes without a calendar, as older minutes are: the
    // class's minutes are still the course calendar's, read and generated
    // again, and the older ones stay as they are.
    Executar(QStringLiteral("UPDATE TABATA SET CODIGOCALENDARIO = NULL WHERE CODIGOATA = %1").arg(codigo));
    EXPECT_EQ(Logica().RecuperarCodigoAtaTurma(1), nova);
    ASSERT_TRUE(Logica().GerarAtaTurma(1, 2, QStringLiteral("FINALIZADA"), TData()));
    EXPECT_EQ(ListaValores(QStringLiteral("SELECT CODIGOALUNO FROM TABALUNOATA WHERE CODIGOATA = %1").arg(nova)),
              QStringList({QStringLiteral("4")}));
    EXPECT_EQ(ListaValores(QStringLiteral("SELECT CODIGOALUNO FROM TABALUNOATA WHERE CODIGOATA = %1 ORDER BY 1")
                               .arg(codigo)),
              QStringList({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")}));
}

// The minutes a closing makes carry the class's census code, the code the
// census files name the class by: the census import finds them by it (a
// multi-grade group's dependent class through its principal class) to write
// the class's INEP code into every minutes of the group.
TEST_F(AtaGeradaDaTurma, AtaDaTurmaFinalizadaLevaOCodigoDaTurmaNoCenso)
{
    Executar(QStringLiteral("UPDATE TABTURMA SET TURMAMULTI = 'SIM', TIPOMULTI = 'PRINCIPAL' WHERE CODIGOTURMA = 1"));
    Executar(QStringLiteral("INSERT INTO TABTURMA (CODIGOTURMA, CODIGOESCOLA, CODIGOSERIE, NOME, TURNO, SITUACAO, "
                            "TURMAMULTI, TIPOMULTI, CODIGOTURMAMULTI) "
                            "VALUES (2, 1, 1, '5B', 'MATUTINO', 'EM ABERTA', 'SIM', 'DEPENDENTE', 1)"));
    FinalizarTurma();
    ASSERT_TRUE(Logica().GerarAtaTurma(2, 1, QStringLiteral("FINALIZADA"), TData()));
    EXPECT_EQ(ListaValores(QStringLiteral("SELECT CODIGOTURMA || '|' || COALESCE(CAST(CODIGOTURMACENSO AS VARCHAR(11)), '~') || "
                                          "'|' || COALESCE(CAST(CODIGOTURMAMULTI AS VARCHAR(11)), '~') FROM TABATA ORDER BY CODIGOTURMA")),
              QStringList({QStringLiteral("1|1|~"), QStringLiteral("2|2|1")}));

    const int principal = Logica().RecuperarCodigoAtaTurma(1);
    const int dependente = Logica().RecuperarCodigoAtaTurma(2);
    for (const int turma : {1, 2}) {
        SCOPED_TRACE(turma);
        const std::unique_ptr<TAta> doCenso = Logica().RecuperarAtaPorTurmaCenso(turma, 1, 2026);
        ASSERT_TRUE(doCenso);
        EXPECT_EQ(doCenso->Codigo(), turma == 1 ? principal : dependente);
    }
    const std::unique_ptr<TAta> grupo = Logica().RecuperarAtaPorTurmaCenso(1, 1, 2026);
    ASSERT_TRUE(grupo);
    EXPECT_EQ(Logica().ListarCodigosAtasMulti(*grupo, 2026), QList<int>({principal, dependente}));
}

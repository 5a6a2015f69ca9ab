#include "SuporteFinalizacao.h"

#include "ClsRegistroLogicas.h"
#include "EnumResultado.h"
#include "UntLGAlunos.h"
#include "UntLGCalendarios.h"
#include "UntLGConfiguracoes.h"
#include "UntLGCursos.h"
#include "UntModulosFinalizacao.h"
#include "UntUIFinalizacaoAnoLetivo.h"

#include <QCheckBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeWidget>

void TesteFinalizacao::PrepararArquivo(const QString& arquivo)
{
    for (const char* sql :
         {"CREATE TABLE TABFALHATESTE (PASSO INTEGER)", "CREATE EXCEPTION EXCFALHATESTE 'falha provocada pelo teste'",
          "CREATE TRIGGER TRGFALHATESTE_ATA FOR TABATA BEFORE INSERT AS BEGIN "
          "IF (EXISTS (SELECT 1 FROM TABFALHATESTE WHERE PASSO = 4)) THEN EXCEPTION EXCFALHATESTE; END",
          "CREATE TRIGGER TRGFALHATESTE_AULA FOR TABAULADADA BEFORE DELETE AS BEGIN "
          "IF (EXISTS (SELECT 1 FROM TABFALHATESTE WHERE PASSO = 6)) THEN EXCEPTION EXCFALHATESTE; END",
          "CREATE TRIGGER TRGFALHATESTE_HISTORICO FOR TABSERIEHISTORICO BEFORE INSERT AS BEGIN "
          "IF (NEW.ANOLETIVO = '2027' AND EXISTS (SELECT 1 FROM TABFALHATESTE WHERE PASSO = 7)) THEN "
          "EXCEPTION EXCFALHATESTE; END",
          "CREATE TRIGGER TRGFALHATESTE_CURSO FOR TABCURSO BEFORE UPDATE AS BEGIN "
          "IF (EXISTS (SELECT 1 FROM TABFALHATESTE WHERE PASSO = 8)) THEN EXCEPTION EXCFALHATESTE; END",
          "CREATE TRIGGER TRGFALHATESTE_NOTAATA FOR TABNOTAATA BEFORE INSERT OR UPDATE AS BEGIN "
          "IF (EXISTS (SELECT 1 FROM TABFALHATESTE WHERE PASSO = 9)) THEN NEW.NOTA = NULL; END"})
        BancoTeste::ExecutarOutraConexao(arquivo, QString::fromUtf8(sql));
}

void TesteFinalizacao::SetUp()
{
    TesteAdministrador::SetUp();
    for (const char* sql : {
             "INSERT INTO TABCALENDARIOS (CODIGOCALENDARIO, ANOLETIVO, TITULO, INICIO, TERMINO, DIAS, PESO, "
             "PERCENTUALAPROVACAO, PERCENTUALFREQUENCIA, CASASDECIMAISNOTA, CRITERIOSAVALIACAO) VALUES (1, '2026', "
             "'CALENDÁRIO 2026', '2026-02-02', '2026-12-15', 200, 10, 60, 75, 1, 'MÉDIA 6')",
             "INSERT INTO TABCALENDARIOS (CODIGOCALENDARIO, ANOLETIVO, TITULO, INICIO, TERMINO, DIAS, PESO, "
             "PERCENTUALAPROVACAO, PERCENTUALFREQUENCIA, CASASDECIMAISNOTA) VALUES (2, '2027', 'CALENDÁRIO 2027', "
             "'2027-02-01', '2027-12-14', 200, 10, 70, 75, 1)",
             "INSERT INTO TABCURSO (CODIGOCURSO, CODIGOCALENDARIO, NOME, GERAHISTORICOS, QUANTIDADESERIES) "
             "VALUES (1, 1, 'FUNDAMENTAL', 'SIM', 9)",
             "INSERT INTO TABCURSO (CODIGOCURSO, CODIGOCALENDARIO, NOME) VALUES (2, 1, 'EJA')",
             "INSERT INTO TABCURSORESULTADO (CODIGOCURSO, CODIGORESULTADO, DESCRICAORESULTADO) "
             "SELECT C.CODIGOCURSO, R.CODIGORESULTADO, R.RESULTADO FROM TABCURSO C CROSS JOIN TABRESULTADO R",
             "INSERT INTO TABSERIE (CODIGOSERIE, CODIGOCURSO, CODIGOORDEM, NOME) VALUES (1, 1, 1, '1º ANO')",
             "INSERT INTO TABSERIE (CODIGOSERIE, CODIGOCURSO, CODIGOORDEM, NOME) VALUES (2, 1, 2, '2º ANO')",
             "INSERT INTO TABSERIE (CODIGOSERIE, CODIGOCURSO, CODIGOORDEM, NOME) VALUES (3, 2, 1, 'ETAPA I')",
             "INSERT INTO TABESCOLA (CODIGOESCOLA, NOME) VALUES (1, 'ESCOLA A')",
             "INSERT INTO TABTURMA (CODIGOTURMA, CODIGOESCOLA, CODIGOSERIE, NOME, TURNO) "
             "VALUES (1, 1, 1, '1A', 'MATUTINO')",
             "INSERT INTO TABTURMA (CODIGOTURMA, CODIGOESCOLA, CODIGOSERIE, NOME, TURNO) "
             "VALUES (2, 1, 2, '2A', 'MATUTINO')",
             "INSERT INTO TABTURMA (CODIGOTURMA, CODIGOESCOLA, CODIGOSERIE, NOME) VALUES (3, 1, 3, 'E1')",
             "INSERT INTO TABPERIODOSLETIVOS (CODIGOPERIODOLETIVO, CODIGOSERIE, CODIGOORDEM, NOME, TIPO, "
             "AVALIACAO, PESO, MEDIA) VALUES (1, 1, 1, 'B1', 'NORMAL', 'MÉDIA', 10, 6)",
             "INSERT INTO TABDISCIPLINA (CODIGODISCIPLINA, CODIGOSERIE, NOME, VALIDANOTAS, ORDEM) "
             "VALUES (10, 1, 'MATEMÁTICA', 'SIM', 1)",
             "INSERT INTO TABDISCIPLINA (CODIGODISCIPLINA, CODIGOSERIE, NOME, VALIDANOTAS, ORDEM) "
             "VALUES (20, 2, 'MATEMÁTICA', 'SIM', 1)",
             "INSERT INTO TABDISCIPLINA (CODIGODISCIPLINA, CODIGOSERIE, NOME, VALIDANOTAS, ORDEM) "
             "VALUES (11, 1, 'ARTES', 'NÃO', 2)",
             "INSERT INTO TABCONCEITO (CODIGOCONCEITO, CODIGOCURSO, CONCEITO, DESCRICAO) VALUES (5, 1, 'MB', 'MUITO BOM')",
             "INSERT INTO TABTURMA_DISCIPLINA_PROFESSOR (CODIGOTURMA, CODIGODISCIPLINA, AULASDADAS) VALUES (1, 10, 160)",
             "INSERT INTO TABTURMA_DISCIPLINA_PROFESSOR (CODIGOTURMA, CODIGODISCIPLINA, AULASDADAS) VALUES (1, 11, 40)",
             "INSERT INTO TABTURMA_DISCIPLINA_PROFESSOR (CODIGOTURMA, CODIGODISCIPLINA) VALUES (2, 20)"})
        Executar(QString::fromUtf8(sql));

    struct TAlunoInicial {
        qint64 codigo;
        const char* nome;
        int turma;
        EnResultado::Valores resultado;
        int preMatricula;
    };
    const TAlunoInicial alunos[] = {
        {1, "ANA", 1, EnResultado::Aprovado, 2},      {2, "BRUNO", 1, EnResultado::Reprovado, 0},
        {3, "CAIO", 0, EnResultado::SemResultado, 1}, {4, "DORA", 1, EnResultado::Avancado, 2},
        {5, "EDU", 1, EnResultado::SemResultado, 0},  {6, "FABI", 0, EnResultado::SemResultado, 0},
    };
    for (const auto& a : alunos) {
        const QString resultado = EnResultado::ToStr(a.resultado);
        Executar(QStringLiteral("INSERT INTO TABALUNO (CODIGOALUNO, NOME, DATANASCIMENTO, CODIGOTURMA, SITUACAO, "
                                "RESULTADOFINAL, MATRICULADO, PREMATRICULADO, TOTALFALTA) VALUES (:A, :N, "
                                "'2018-05-01', :T, 'EM ABERTO', :R, :M, :P, 3)"),
                 {{QStringLiteral("A"), a.codigo},
                  {QStringLiteral("N"), QString::fromUtf8(a.nome)},
                  {QStringLiteral("T"), a.turma > 0 ? QVariant(a.turma) : QVariant()},
                  {QStringLiteral("R"), resultado.isEmpty() ? QVariant() : QVariant(resultado)},
                  {QStringLiteral("M"), a.turma > 0 ? QStringLiteral("SIM") : QStringLiteral("NÃO")},
                  {QStringLiteral("P"), a.preMatricula > 0 ? QStringLiteral("SIM") : QStringLiteral("NÃO")}});
        if (a.turma > 0)
            Executar(QStringLiteral("INSERT INTO TABALUNOSTURMAS (CODIGOALUNO, CODIGOTURMA, ORDEMTURMA, MOVIMENTO, "
                                    "DATAMOVIMENTO, DATAMATRICULA) VALUES (:A, :T, :A, 'MATRICULADO', '2026-02-02', "
                                    "'2026-02-02')"),
                     {{QStringLiteral("A"), a.codigo}, {QStringLiteral("T"), a.turma}});
        if (a.preMatricula > 0)
            Executar(QStringLiteral("INSERT INTO TABALUNOSPREMATRICULAS (CODIGOALUNO, CODIGOTURMA, DATA, HORA) "
                                    "VALUES (:A, :T, '2026-11-10', '10:00')"),
                     {{QStringLiteral("A"), a.codigo}, {QStringLiteral("T"), a.preMatricula}});
    }
    Executar(QStringLiteral("UPDATE TABALUNO SET LOGIN = '000002', SENHA = :S WHERE CODIGOALUNO = 2"),
             {{QStringLiteral("S"), QString(32, QLatin1Char('a'))}});
    Executar(QStringLiteral("UPDATE TABALUNO SET ANOANTERIOR = 'APROVADO' WHERE CODIGOALUNO = 6"));
    Executar(QStringLiteral("UPDATE TABALUNO SET OBSERVACAO = :O WHERE CODIGOALUNO = 1"),
             {{QStringLiteral("O"), QString(40000, QLatin1Char('x'))}});
    Executar(QStringLiteral("INSERT INTO TABNOTA (CODIGOALUNO, CODIGOPERIODOLETIVO, CODIGODISCIPLINA, NOTA, FALTA) "
                            "VALUES (1, 1, 10, '8.000', 1)"));
    Executar(QStringLiteral("INSERT INTO TABAULADADA (CODIGOTURMA, CODIGOPERIODOLETIVO, CODIGODISCIPLINA, "
                            "AULASDADAS) VALUES (1, 1, 10, 20)"));
    // The year's averages in class 1: a number in MATEMÁTICA, a concept in ARTES.
    for (const char* sql : {"INSERT INTO TABMEDIA (CODIGOALUNO, CODIGODISCIPLINA, MEDIA, FALTA) VALUES (1, 10, '8.000', 1)",
                            "INSERT INTO TABMEDIA (CODIGOALUNO, CODIGODISCIPLINA, CODIGOCONCEITO, FALTA) VALUES (1, 11, 5, 0)",
                            "INSERT INTO TABMEDIA (CODIGOALUNO, CODIGODISCIPLINA, MEDIA, FALTA) VALUES (2, 10, '4.500', 6)",
                            "INSERT INTO TABMEDIA (CODIGOALUNO, CODIGODISCIPLINA, MEDIA, FALTA) VALUES (4, 10, '9.000', 2)"})
        Executar(QString::fromUtf8(sql));
    TLGConfiguracoes::Criar();
    RegistrarModulosFinalizacao();
}

void TesteFinalizacao::TearDown()
{
    RegistroLogicas::Limpar();
    TLGConfiguracoes::Liberar();
    TesteAdministrador::TearDown();
}

void TesteFinalizacao::FalharPasso(int passo)
{
    Executar(QStringLiteral("DELETE FROM TABFALHATESTE"));
    if (passo >= 0)
        Executar(QStringLiteral("INSERT INTO TABFALHATESTE (PASSO) VALUES (:P)"), {{QStringLiteral("P"), passo}});
}

TesteFinalizacao::TFim TesteFinalizacao::Finalizar(int proximo, const QList<int>& respostas,
                                                   const std::function<void(TUIFinalizacaoAnoLetivo&)>& preparar,
                                                   TLGFinalizacaoAnoLetivo::TCopiaBanco copia)
{
    TFim fim;
    TUsoLogica<TLGCursos> cursos;
    TUsoLogica<TLGCalendarios> calendarios;
    auto curso = cursos->RecuperarCurso(1, false);
    auto calendario = calendarios->RecuperarCalendarioCompleto(std::abs(proximo));
    if (proximo < 0)
        calendario->SetCodigo(0);
    TLGFinalizacaoAnoLetivo finalizacao;
    if (copia)
        finalizacao.SetCopiaBanco(copia);
    Responder<TUIFinalizacaoAnoLetivo>([&](TUIFinalizacaoAnoLetivo* janela) {
        janela->DefinirProximoCalendario(std::move(calendario));
        if (preparar)
            preparar(*janela);
        Controle<QPushButton>(janela, "BtnAvancar")->click();
        Controle<QPushButton>(janela, "BtnAvancar")->click();
        auto* arvore = Controle<QTreeWidget>(janela, "TrePermissoes");
        for (int i = 0; i < arvore->topLevelItemCount(); ++i)
            fim.Icones << arvore->topLevelItem(i)->data(0, TUIFinalizacaoAnoLetivo::kPapelIcone).toInt();
        fim.Status = Controle<QLabel>(janela, "LblStatusProcesso")->text();
        fim.ResultadoTarefa = Controle<QLabel>(janela, "LblResultadoTarefa")->text();
        fim.Progresso = Controle<QProgressBar>(janela, "PgrProgresso")->value();
        fim.Resultado = janela->result();
        return janela->result();
    });
    for (int resposta : respostas)
        Dialogos::EnfileirarResposta(resposta);
    finalizacao.FinalizarAnoLetivo(*curso);
    fim.Backup = finalizacao.ArquivoBackup();
    return fim;
}

QMap<QString, int> TesteFinalizacao::Contagens(const QString& arquivo) const
{
    QMap<QString, int> contagens;
    for (const char* tabela : {"TABALUNO", "TABALUNOSTURMAS", "TABALUNOMOVIMENTACAO", "TABALUNOSPREMATRICULAS",
                               "TABHISTORICO", "TABSERIEHISTORICO", "TABATA", "TABNOTAATA", "TABNOTA", "TABMEDIA",
                               "TABAULADADA", "TABACOES"})
        contagens[QString::fromLatin1(tabela)] =
            BancoTeste::ValorConfirmado(arquivo, QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(tabela)))
                .toInt();
    return contagens;
}

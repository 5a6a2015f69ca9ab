// The grade windows on a real database, opened as the program opens them:
// the class grade window through the class logic, a student's grades and
// descriptive assessment through their openers.
#include "BancoTeste.h"
#include "ClsAluno.h"
#include "ClsPeriodoLetivo.h"
#include "ClsRegistroLogicas.h"
#include "ClsSenha.h"
#include "ClsTransacaoLogica.h"
#include "IntServicosTurmas.h"
#include "ClsDialogos.h"
#include "ClsTurmaRegular.h"
#include "ControleTeste.h"
#include "DialogosTeste.h"
#include "JanelasTeste.h"
#include "SuporteAcesso.h"
#include "UntDatabaseAccess.h"
#include "UntLGAlunos.h"
#include "UntLGControleAcesso.h"
#include "UntLGLancamentosJanelas.h"
#include "UntLGNotasAlunos.h"
#include "UntLGTurmas.h"
#include "IntDiarioNotasTurma.h"
#include "UntModulosLancamentos.h"
#include "UntResultadoAdapter.h"
#include "UntServicosAlunosTurmas.h"
#include "UntUICadastroConceitos.h"
#include "UntUICadastroNotas.h"
#include "UntUICadastroNotasTurma.h"

#include <QApplication>
#include <QBrush>
#include <QColor>
#include <QComboBox>
#include <QDialog>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QList>
#include <QMap>
#include <QMessageBox>
#include <QPushButton>
#include <QPalette>
#include <QPlainTextEdit>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <functional>
#include <random>
#include <utility>

namespace {

class NotasTurma : public TesteComBanco {
protected:
    void SetUp() override
    {
        TesteComBanco::SetUp();
        Senha::SetIteracoes(1000);
        TLGControleAcesso::Destruir();
        ASSERT_NE(Acesso::LogarAdministrador(), nullptr);
        Dialogos::LimparRespostas();
        Dialogos::LimparExibidos();
        TLGTurmas::InstalarJanelas();
        RegistrarModulosLancamentos();
        m_calendario = Executar(QStringLiteral("INSERT INTO TABCALENDARIOS (ANOLETIVO, TITULO, DIAS, PESO, "
                                               "PERCENTUALAPROVACAO, PERCENTUALFREQUENCIA, CASASDECIMAISNOTA) VALUES "
                                               "('2026', 'CALENDÁRIO 2026', 200, 10, 60, 75, 1) RETURNING "
                                               "CODIGOCALENDARIO"))
                           .toInt();
        m_escola = Executar(QStringLiteral("INSERT INTO TABESCOLA (NOME) VALUES ('ESCOLA CENTRAL') RETURNING "
                                           "CODIGOESCOLA"))
                       .toInt();
        m_curso = Executar(QStringLiteral("INSERT INTO TABCURSO (NOME, CODIGOCALENDARIO) VALUES ('FUNDAMENTAL', :C) "
                                          "RETURNING CODIGOCURSO"),
                           {{QStringLiteral("C"), m_calendario}})
                      .toInt();
        m_serie = Executar(QStringLiteral("INSERT INTO TABSERIE (CODIGOCURSO, CODIGOORDEM, NOME, MODULO, AULASDIA, "
                                          "AVALIACAO, FORMULAMEDIA, FORMULAMEDIAFINAL) VALUES (:C, 1, '1º ANO', 'II', "
                                          "4, 'MÉDIA', '(B1+B2+B3+B4)/4#', :F) RETURNING CODIGOSERIE"),
                           {{QStringLiteral("C"), m_curso},
                            {QStringLiteral("F"),
                             EnCriterioMediaFinal::ToStr(EnCriterioMediaFinal::MaiorEntreMediaRecuperacoes)}})
                      .toInt();
        for (int p = 1; p <= 5; ++p)
            m_periodos << Executar(QStringLiteral("INSERT INTO TABPERIODOSLETIVOS (CODIGOSERIE, CODIGOORDEM, NOME, "
                                                  "TIPO, AVALIACAO, PESO, MEDIA) VALUES (:S, :O, :N, :T, 'MÉDIA', 10, "
                                                  "6) RETURNING CODIGOPERIODOLETIVO"),
                                   {{QStringLiteral("S"), m_serie},
                                    {QStringLiteral("O"), p},
                                    {QStringLiteral("N"), p < 5 ? QStringLiteral("%1º BIMESTRE").arg(p)
                                                                : QStringLiteral("RECUPERAÇÃO")},
                                    {QStringLiteral("T"), p < 5 ? QStringLiteral("NORMAL") : QStringLiteral("RECUPERAÇÃO")}})
                              .toInt();
        m_portugues = Disciplina(QStringLiteral("PORTUGUÊS"), 1, true);
        m_arte = Disciplina(QStringLiteral("ARTE"), 2, false);
        m_turma = Executar(QStringLiteral("INSERT INTO TABTURMA (CODIGOSERIE, CODIGOESCOLA, NOME) VALUES "
                                          "(:S, :E, '1º A') RETURNING CODIGOTURMA"),
                           {{QStringLiteral("S"), m_serie}, {QStringLiteral("E"), m_escola}})
                      .toInt();
        for (int d : {m_portugues, m_arte}) {
            Executar(QStringLiteral("INSERT INTO TABTURMA_DISCIPLINA_PROFESSOR (CODIGOTURMA, CODIGODISCIPLINA) VALUES "
                                    "(:T, :D)"),
                     {{QStringLiteral("T"), m_turma}, {QStringLiteral("D"), d}});
            Executar(QStringLiteral("INSERT INTO TABAULADADA (CODIGOTURMA, CODIGOPERIODOLETIVO, CODIGODISCIPLINA, "
                                    "AULASDADAS) SELECT :T, CODIGOPERIODOLETIVO, :D, 40 FROM TABPERIODOSLETIVOS "
                                    "WHERE CODIGOSERIE = :S AND TIPO = 'NORMAL'"),
                     {{QStringLiteral("T"), m_turma}, {QStringLiteral("D"), d}, {QStringLiteral("S"), m_serie}});
        }
    }
    void TearDown() override
    {
        JanelasTurmasExternas::Definir(EnJanelaTurma::LancarNotasTurma, {});
        TLGTurmas::SetJanelas({});
        TLGTurmas::SetAlunos({});
        TLGAlunos::SetTurmas({});
        TLGTurmas::Liberar();
        TLGAlunos::Liberar();
        RegistroLogicas::Limpar();
        TLGControleAcesso::Destruir();
        EXPECT_TRUE(TDatabaseAccess::Instancia()->TransacaoAtual().isEmpty())
            << "a logical name survived the window: " << TDatabaseAccess::Instancia()->TransacaoAtual().toStdString();
        EXPECT_EQ(TDatabaseAccess::Instancia()->QuantidadeAninhadas(), 0);
        Dialogos::LimparExibidos();
        Dialogos::LimparRespostas();
        TesteComBanco::TearDown();
    }

    int Disciplina(const QString& nome, int ordem, bool valida)
    {
        return Executar(QStringLiteral("INSERT INTO TABDISCIPLINA (CODIGOSERIE, NOME, VALIDANOTAS, ORDEM, TIPODIARIO) "
                                       "VALUES (:S, :N, :V, :O, 'PRINCIPAL') RETURNING CODIGODISCIPLINA"),
                        {{QStringLiteral("S"), m_serie},
                         {QStringLiteral("N"), nome},
                         {QStringLiteral("V"), valida ? QStringLiteral("SIM") : QStringLiteral("NÃO")},
                         {QStringLiteral("O"), ordem}})
            .toInt();
    }
    qint64 Aluno(const QString& nome, const QString& resultado = QStringLiteral("CURSANDO"))
    {
        const qint64 codigo =
            Executar(QStringLiteral("INSERT INTO TABALUNO (NOME, CODIGOTURMA, RESULTADOFINAL, SITUACAO, "
                                    "ISENTOREPROVACAOFREQUENCIA, ISENTOREPROVACAONOTA, TOTALCARGAHORARIA) VALUES (:N, "
                                    ":T, :R, 'EM ABERTO', 'NÃO', 'NÃO', 0) RETURNING CODIGOALUNO"),
                     {{QStringLiteral("N"), nome}, {QStringLiteral("T"), m_turma}, {QStringLiteral("R"), resultado}})
                .toLongLong();
        Executar(QStringLiteral("INSERT INTO TABALUNOSTURMAS (CODIGOALUNO, CODIGOTURMA, ORDEMTURMA, MOVIMENTO) VALUES "
                                "(:A, :T, (SELECT COUNT(*) + 1 FROM TABALUNOSTURMAS WHERE CODIGOTURMA = :T), "
                                "'MATRICULADO')"),
                 {{QStringLiteral("A"), codigo}, {QStringLiteral("T"), m_turma}});
        return codigo;
    }
    void Nota(qint64 aluno, int periodo, int disciplina, const QVariant& nota, const QVariant& falta = {})
    {
        Executar(QStringLiteral("INSERT INTO TABNOTA (CODIGOALUNO, CODIGOPERIODOLETIVO, CODIGODISCIPLINA, NOTA, "
                                "FALTA) VALUES (:A, :P, :D, :N, :F)"),
                 {{QStringLiteral("A"), aluno},
                  {QStringLiteral("P"), periodo},
                  {QStringLiteral("D"), disciplina},
                  {QStringLiteral("N"), nota},
                  {QStringLiteral("F"), falta}});
    }
    QString NotaConfirmada(qint64 aluno, int periodo, int disciplina)
    {
        const QVariant v = Confirmado(QStringLiteral("SELECT COALESCE(NOTA, 'NULL') || '|' || COALESCE(FALTA, -1) FROM "
                                                     "TABNOTA WHERE CODIGOALUNO = %1 AND CODIGOPERIODOLETIVO = %2 AND "
                                                     "CODIGODISCIPLINA = %3")
                                          .arg(aluno)
                                          .arg(periodo)
                                          .arg(disciplina));
        return v.isNull() ? QStringLiteral("none") : v.toString();
    }
    QStringList Mensagens()
    {
        QStringList textos;
        for (const auto& e : Dialogos::Exibidos())
            if (e.Tipo == QStringLiteral("mensagem"))
                textos << e.Texto;
        return textos;
    }
    // The class grade window, opened by the class logic, handed to `acao`.
    bool AbrirJanelaTurma(std::function<void(TUICadastroNotasTurma*)> acao)
    {
        NaJanela<TUICadastroNotasTurma>(acao);
        TUsoLogica<TLGTurmas> turmas;
        return turmas->LancarNotasTurma(m_turma, m_curso);
    }
    static QTableWidget* Grade(QWidget* janela, const char* nome = "SgrdNotas")
    {
        return Controle<QTableWidget>(janela, nome);
    }
    static void Lancar(TUICadastroNotasTurma* j, const QString& periodo, const QString& disciplina)
    {
        Escolher(j, "CboPeriodo", periodo);
        Escolher(j, "CboDisciplina", disciplina);
        Clicar(j, "BtnLancar");
    }
    static void Celula(QTableWidget* grade, int linha, int coluna, const QString& texto)
    {
        grade->item(linha, coluna)->setText(texto);
    }

    int m_calendario = 0, m_escola = 0, m_curso = 0, m_serie = 0, m_portugues = 0, m_arte = 0, m_turma = 0;
    QList<int> m_periodos;
};

// A grade typed, the exempt "-", "—" keeping the stored grade and a cleared
// cell deleting it; the save commits, recomputes and writes its log line.
TEST_F(NotasTurma, LancaMantemIsentaEApagaEAoSalvarConfirma)
{
    const qint64 ana = Aluno(QStringLiteral("ANA")), bia = Aluno(QStringLiteral("BIA")),
                 caio = Aluno(QStringLiteral("CAIO")), davi = Aluno(QStringLiteral("DAVI"));
    Nota(caio, m_periodos[0], m_portugues, QStringLiteral("5.000"), 2);
    Nota(davi, m_periodos[0], m_portugues, QStringLiteral("4.000"), 1);
    EXPECT_TRUE(AbrirJanelaTurma([&](TUICadastroNotasTurma* j) {
        Lancar(j, QStringLiteral("1º BIMESTRE"), QStringLiteral("PORTUGUÊS"));
        QTableWidget* g = Grade(j);
        EXPECT_EQ(g->item(2, TUICadastroNotasTurma::ColNota)->text(), QStringLiteral("5,0"));
        EXPECT_EQ(TDatabaseAccess::Instancia()->TransacaoAtual(), QStringLiteral("NOTASTURMA"));
        Celula(g, 0, TUICadastroNotasTurma::ColNota, QStringLiteral("7,5"));
        Celula(g, 0, TUICadastroNotasTurma::ColFaltas, QStringLiteral("3"));
        Celula(g, 1, TUICadastroNotasTurma::ColNota, QStringLiteral("-"));
        Celula(g, 2, TUICadastroNotasTurma::ColNota, QStringLiteral("—"));
        Celula(g, 3, TUICadastroNotasTurma::ColNota, QString());
        Celula(g, 3, TUICadastroNotasTurma::ColFaltas, QString());
        Clicar(j, "BtnSalvar");
        EXPECT_EQ(g->item(1, TUICadastroNotasTurma::ColNota)->text(), QStringLiteral("-"));
    }));
    EXPECT_EQ(NotaConfirmada(ana, m_periodos[0], m_portugues), QStringLiteral("7.500|3"));
    EXPECT_EQ(NotaConfirmada(bia, m_periodos[0], m_portugues), QStringLiteral("-2.000|-1"));
    EXPECT_EQ(NotaConfirmada(caio, m_periodos[0], m_portugues), QStringLiteral("5.000|2"));
    EXPECT_EQ(NotaConfirmada(davi, m_periodos[0], m_portugues), QStringLiteral("none"));
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABACOES WHERE ACAO = 'ALTERAÇÃO DE NOTAS NOS ALUNOS DA "
                                        "TURMA N° %1'")
                             .arg(m_turma))
                  .toInt(),
              1);
}

// A grade equal to the period's weight is taken and one above it refused,
// in the class's window (a discipline that checks its grades) and in the
// student's.
TEST_F(NotasTurma, NotaIgualAoPesoAceitaEAcimaRecusada)
{
    const qint64 ana = Aluno(QStringLiteral("ANA")), bia = Aluno(QStringLiteral("BIA"));
    const QString acima = QStringLiteral("O valor da nota: 10,5 é superior ao peso do período letivo: 10.");
    EXPECT_TRUE(AbrirJanelaTurma([&](TUICadastroNotasTurma* j) {
        Lancar(j, QStringLiteral("1º BIMESTRE"), QStringLiteral("PORTUGUÊS"));
        Celula(Grade(j), 0, TUICadastroNotasTurma::ColNota, QStringLiteral("10"));
        Celula(Grade(j), 1, TUICadastroNotasTurma::ColNota, QStringLiteral("10,5"));
        Clicar(j, "BtnSalvar");
    }));
    EXPECT_EQ(Mensagens(), QStringList{acima});
    EXPECT_EQ(NotaConfirmada(ana, m_periodos[0], m_portugues), QStringLiteral("10.000|-1"));
    EXPECT_EQ(NotaConfirmada(bia, m_periodos[0], m_portugues), QStringLiteral("none"));

    Dialogos::LimparExibidos();
    Executar(QStringLiteral("DELETE FROM TABNOTA"));
    TUsoLogica<TLGAlunos> alunos;
    std::unique_ptr<TAluno> aluno = alunos->RecuperarAluno(ana);
    NaJanela<TUICadastroNotas>([&](TUICadastroNotas* n) {
        Celula(Grade(n), 0, n->ColunaNota(0), QStringLiteral("10"));
        Celula(Grade(n), 1, n->ColunaNota(0), QStringLiteral("10,5"));
        Clicar(n, "BtnSalvar");
    });
    EXPECT_TRUE(LancamentosJanelas::LancarNotasAluno(*aluno));
    EXPECT_EQ(Mensagens(), QStringList{acima});
    EXPECT_EQ(NotaConfirmada(ana, m_periodos[0], m_portugues), QStringLiteral("10.000|-1"));
    EXPECT_EQ(NotaConfirmada(ana, m_periodos[0], m_arte), QStringLiteral("none"));
}

// Closing without saving rolls "NotasTurma" back and holds no name
// afterwards, so a later save of the student module commits on its own.
TEST_F(NotasTurma, FecharSemSalvarDesfazENadaSobrevive)
{
    const qint64 ana = Aluno(QStringLiteral("ANA"));
    EXPECT_FALSE(AbrirJanelaTurma([&](TUICadastroNotasTurma* j) {
        Lancar(j, QStringLiteral("1º BIMESTRE"), QStringLiteral("PORTUGUÊS"));
        Controle<QLineEdit>(j, "EdtAulasDadas")->setText(QStringLiteral("30"));
        Celula(Grade(j), 0, TUICadastroNotasTurma::ColNota, QStringLiteral("8"));
        Dialogos::EnfileirarResposta(Dialogos::BotaoNao);  // "Deseja salvar ... antes de fechar?"
        Clicar(j, "BtnFechar");
    }));
    EXPECT_EQ(NotaConfirmada(ana, m_periodos[0], m_portugues), QStringLiteral("none"));
    ASSERT_TRUE(TDatabaseAccess::Instancia()->TransacaoAtual().isEmpty());
    {
        TTransacaoLogica alunos(QStringLiteral("ALUNOS"));
        ASSERT_TRUE(alunos.Dono());
        Executar(QStringLiteral("UPDATE TABALUNO SET NOME = 'ANA MARIA' WHERE CODIGOALUNO = %1").arg(ana));
        alunos.Confirmar();
    }
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT NOME FROM TABALUNO WHERE CODIGOALUNO = %1").arg(ana)).toString(),
              QStringLiteral("ANA MARIA"));
}

// A failed save undoes what it had written (the lessons given too) and
// begins "NotasTurma" again: the next save commits the whole, nothing of
// the failed one piecemeal.
TEST_F(NotasTurma, SalvarQueFalhaDesfazTudoERecomeca)
{
    const qint64 ana = Aluno(QStringLiteral("ANA"));
    Executar(QStringLiteral("CREATE EXCEPTION ENOTARECUSADA 'nota recusada'"));
    Executar(QStringLiteral("CREATE TRIGGER TRGRECUSANOTA FOR TABNOTA BEFORE INSERT OR UPDATE AS BEGIN IF (NEW.NOTA = "
                            "'9.900') THEN EXCEPTION ENOTARECUSADA; END"));
    const QString aulas = QStringLiteral("SELECT AULASDADAS FROM TABAULADADA WHERE CODIGOTURMA = %1 AND "
                                         "CODIGOPERIODOLETIVO = %2 AND CODIGODISCIPLINA = %3")
                              .arg(m_turma)
                              .arg(m_periodos[0])
                              .arg(m_portugues);
    EXPECT_TRUE(AbrirJanelaTurma([&](TUICadastroNotasTurma* j) {
        Lancar(j, QStringLiteral("1º BIMESTRE"), QStringLiteral("PORTUGUÊS"));
        Controle<QLineEdit>(j, "EdtAulasDadas")->setText(QStringLiteral("35"));
        Celula(Grade(j), 0, TUICadastroNotasTurma::ColNota, QStringLiteral("9,9"));
        Clicar(j, "BtnSalvar");
        EXPECT_TRUE(j->isVisible()) << "the window stays open";
        EXPECT_EQ(TDatabaseAccess::Instancia()->TransacaoAtual(), QStringLiteral("NOTASTURMA"));
        EXPECT_EQ(Confirmado(aulas).toInt(), 40);
        Celula(Grade(j), 0, TUICadastroNotasTurma::ColNota, QStringLiteral("8"));
        Clicar(j, "BtnSalvar");
    }));
    EXPECT_TRUE(Mensagens().join(QLatin1Char('\n')).contains(QStringLiteral("alterar as notas e faltas do aluno 'ANA'")))
        << Mensagens().join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(NotaConfirmada(ana, m_periodos[0], m_portugues), QStringLiteral("8.000|-1"));
    EXPECT_EQ(Confirmado(aulas).toInt(), 35);
}

// A save refused at the second student's grade undoes the first one's too:
// the next save writes the first again although its cell did not change.
TEST_F(NotasTurma, SalvarQueFalhaNoSegundoAlunoGravaDeNovoOPrimeiro)
{
    const qint64 ana = Aluno(QStringLiteral("ANA"));
    const qint64 bia = Aluno(QStringLiteral("BIA"));
    Executar(QStringLiteral("CREATE EXCEPTION ENOTARECUSADA 'nota recusada'"));
    Executar(QStringLiteral("CREATE TRIGGER TRGRECUSANOTA FOR TABNOTA BEFORE INSERT OR UPDATE AS BEGIN IF (NEW.NOTA = "
                            "'9.900') THEN EXCEPTION ENOTARECUSADA; END"));
    EXPECT_TRUE(AbrirJanelaTurma([&](TUICadastroNotasTurma* j) {
        Lancar(j, QStringLiteral("1º BIMESTRE"), QStringLiteral("PORTUGUÊS"));
        QTableWidget* g = Grade(j);
        ASSERT_EQ(g->item(0, TUICadastroNotasTurma::ColAluno)->text(), QStringLiteral("ANA"));
        Celula(g, 0, TUICadastroNotasTurma::ColNota, QStringLiteral("8"));
        Celula(g, 1, TUICadastroNotasTurma::ColNota, QStringLiteral("9,9"));
        Clicar(j, "BtnSalvar");
        EXPECT_TRUE(j->isVisible()) << "the window stays open";
        Celula(g, 1, TUICadastroNotasTurma::ColNota, QStringLiteral("7"));
        Clicar(j, "BtnSalvar");
    }));
    EXPECT_EQ(NotaConfirmada(ana, m_periodos[0], m_portugues), QStringLiteral("8.000|-1"));
    EXPECT_EQ(NotaConfirmada(bia, m_periodos[0], m_portugues), QStringLiteral("7.000|-1"));
}

// New lessons given recompute every eligible student, also those whose row
// did not change; absences above the lessons are refused and the cell
// cleared; a finalized student's row is neither typed into nor saved.
TEST_F(NotasTurma, AulasDadasRecalculamTodosEFaltasAcimaSaoRecusadas)
{
    const qint64 ana = Aluno(QStringLiteral("ANA")), bia = Aluno(QStringLiteral("BIA"));
    for (int p = 0; p < 4; ++p)
        for (qint64 a : {ana, bia})
            Nota(a, m_periodos[p], m_portugues, QStringLiteral("7.000"), 0);
    EXPECT_TRUE(AbrirJanelaTurma([&](TUICadastroNotasTurma* j) {
        Lancar(j, QStringLiteral("1º BIMESTRE"), QStringLiteral("PORTUGUÊS"));
        Controle<QLineEdit>(j, "EdtAulasDadas")->setText(QStringLiteral("30"));
        Celula(Grade(j), 0, TUICadastroNotasTurma::ColFaltas, QStringLiteral("31"));
        EXPECT_EQ(Grade(j)->item(0, TUICadastroNotasTurma::ColFaltas)->text(), QString());
        Clicar(j, "BtnSalvar");
    }));
    EXPECT_TRUE(Mensagens().contains(QStringLiteral("O número de faltas: 31 é superior ao número de aulas dadas: 30.")))
        << Mensagens().join(QLatin1Char('\n')).toStdString();
    for (qint64 a : {ana, bia})
        EXPECT_EQ(Confirmado(QStringLiteral("SELECT TOTALCARGAHORARIA FROM TABALUNO WHERE CODIGOALUNO = %1").arg(a)).toInt(),
                  30 + 3 * 40 + 4 * 40)
            << "both students' lessons follow the new count";
}

// A student's own grade window opened from the class window: the class
// window's work is committed first, the student's window owns its unit,
// and "NotasTurma" is held again afterwards whatever it answered.
TEST_F(NotasTurma, NotasDoAlunoPelaTurmaConfirmaAntesERecomecaDepois)
{
    const qint64 ana = Aluno(QStringLiteral("ANA"));
    Aluno(QStringLiteral("BIA"));
    EXPECT_TRUE(AbrirJanelaTurma([&](TUICadastroNotasTurma* j) {
        Lancar(j, QStringLiteral("1º BIMESTRE"), QStringLiteral("PORTUGUÊS"));
        Controle<QLineEdit>(j, "EdtAulasDadas")->setText(QStringLiteral("38"));
        Clicar(j, "BtnSalvar");
    }));
    EXPECT_TRUE(AbrirJanelaTurma([&](TUICadastroNotasTurma* j) {
        Lancar(j, QStringLiteral("1º BIMESTRE"), QStringLiteral("PORTUGUÊS"));
        Celula(Grade(j), 1, TUICadastroNotasTurma::ColNota, QStringLiteral("6"));
        NaJanela<TUICadastroNotas>([&](TUICadastroNotas* n) {
            EXPECT_EQ(TDatabaseAccess::Instancia()->TransacaoAtual(), QStringLiteral("NOTASALUNO"));
            Celula(Grade(n), 0, n->ColunaNota(0), QStringLiteral("9"));
            Clicar(n, "BtnSalvar");
        });
        emit Grade(j)->cellDoubleClicked(0, 2);
        EXPECT_EQ(TDatabaseAccess::Instancia()->TransacaoAtual(), QStringLiteral("NOTASTURMA"));
        EXPECT_EQ(Grade(j)->item(0, TUICadastroNotasTurma::ColNota)->text(), QStringLiteral("9,0"))
            << "the row shows what the student's window saved";
        NaJanela<TUICadastroNotas>([](TUICadastroNotas* n) { Clicar(n, "BtnCancelar"); });
        emit Grade(j)->cellDoubleClicked(0, 2);
        EXPECT_EQ(TDatabaseAccess::Instancia()->TransacaoAtual(), QStringLiteral("NOTASTURMA"));
        Clicar(j, "BtnSalvar");
    }));
    EXPECT_EQ(NotaConfirmada(ana, m_periodos[0], m_portugues), QStringLiteral("9.000|-1"));
}

// A student's window: one grade and one absences column per NORMAL period,
// the average, one column per recovery period, then the totals; a recovery
// grade only below the minimum; absences above the lessons refused; "-" of
// a discipline outside the criterion stored as "-2.000"; the log line of
// the inclusion, then of the alteration.
TEST_F(NotasTurma, NotasDoAlunoColunasRecuperacaoIsencaoELog)
{
    const qint64 ana = Aluno(QStringLiteral("ANA"));
    TUsoLogica<TLGAlunos> alunos;
    std::unique_ptr<TAluno> aluno = alunos->RecuperarAluno(ana);
    ASSERT_NE(aluno, nullptr);
    const auto abrir = [&](std::function<void(TUICadastroNotas*)> acao) {
        NaJanela<TUICadastroNotas>(acao);
        return LancamentosJanelas::LancarNotasAluno(*aluno);
    };
    EXPECT_TRUE(abrir([&](TUICadastroNotas* n) {
        QTableWidget* g = Grade(n);
        QStringList cabecalho;
        for (int c = 0; c < g->columnCount(); ++c)
            cabecalho << g->horizontalHeaderItem(c)->text();
        EXPECT_EQ(cabecalho, (QStringList{"Disciplinas", "Notas 1º P", "Faltas 1º P", "Notas 2º P", "Faltas 2º P",
                                          "Notas 3º P", "Faltas 3º P", "Notas 4º P", "Faltas 4º P", "Média", "1ª Rec.",
                                          "Média final", "Aulas dadas", "Faltas", "Resultado final", ""}));
        for (int p = 0; p < 4; ++p)
            Celula(g, 0, n->ColunaNota(p), QStringLiteral("5"));
        Celula(g, 1, n->ColunaNota(0), QStringLiteral("-"));
        Celula(g, 0, n->ColunaFaltas(0), QStringLiteral("41"));
        EXPECT_EQ(g->item(0, n->ColunaFaltas(0))->text(), QString()) << "above the 40 lessons given";
        Clicar(n, "BtnAtualizar");
        EXPECT_EQ(g->item(0, n->ColunaMedia())->text(), QStringLiteral("5,0"));
        // F2 on the cell, as a user asks for its editor.
        const auto editavel = [g](int linha, int coluna) {
            g->setCurrentCell(linha, coluna);
            QTest::keyClick(g, Qt::Key_F2);
            const bool editando = g->indexWidget(g->model()->index(linha, coluna)) != nullptr;
            g->setCurrentCell(0, 0);
            return editando;
        };
        EXPECT_TRUE(editavel(0, n->ColunaRecuperacao(0))) << "5,0 is below the minimum of 6";
        for (int p = 0; p < 4; ++p)
            Celula(g, 0, n->ColunaNota(p), QStringLiteral("8"));
        Clicar(n, "BtnAtualizar");
        EXPECT_FALSE(editavel(0, n->ColunaRecuperacao(0))) << "8,0 reaches it";
        Clicar(n, "BtnSalvar");
    }));
    EXPECT_TRUE(Mensagens().contains(QStringLiteral("O número de faltas: 41 é superior ao número de aulas dadas: 40.")));
    EXPECT_EQ(NotaConfirmada(ana, m_periodos[0], m_arte), QStringLiteral("-2.000|-1"));
    EXPECT_EQ(NotaConfirmada(ana, m_periodos[3], m_portugues), QStringLiteral("8.000|-1"));
    const QString log = QStringLiteral("SELECT COUNT(*) FROM TABACOES WHERE ACAO = '%1 DE NOTAS NO ALUNO Nº %2'");
    EXPECT_EQ(Confirmado(log.arg(QStringLiteral("INCLUSÃO")).arg(ana)).toInt(), 1);
    EXPECT_TRUE(abrir([&](TUICadastroNotas* n) { Clicar(n, "BtnSalvar"); }));
    EXPECT_EQ(Confirmado(log.arg(QStringLiteral("ALTERAÇÃO")).arg(ana)).toInt(), 1);
}

// The class logic's grade entry of one student is the student module's
// window: the student of the code read when none is given, the given one
// otherwise, and the window's result comes back.
TEST_F(NotasTurma, NotasDoAlunoPelaLogicaDasTurmas)
{
    Aluno(QStringLiteral("ANA"));
    const qint64 bia = Aluno(QStringLiteral("BIA"));
    InstalarServicosAlunosTurmas();
    TUsoLogica<TLGTurmas> turmas;
    QStringList vistos;
    NaJanela<TUICadastroNotas>([&](TUICadastroNotas* n) {
        vistos << Controle<QLineEdit>(n, "EdtAluno")->text();
        Celula(Grade(n), 0, n->ColunaNota(0), QStringLiteral("7"));
        Clicar(n, "BtnSalvar");
    });
    EXPECT_TRUE(turmas->LancarNotasAluno(nullptr, bia));
    TUsoLogica<TLGAlunos> alunos;
    std::unique_ptr<TAluno> aluno = alunos->RecuperarAluno(bia);
    NaJanela<TUICadastroNotas>([&](TUICadastroNotas* n) {
        vistos << Controle<QLineEdit>(n, "EdtAluno")->text();
        Clicar(n, "BtnCancelar");
    });
    EXPECT_FALSE(turmas->LancarNotasAluno(aluno.get(), 0));
    EXPECT_EQ(vistos, (QStringList{QStringLiteral("BIA"), QStringLiteral("BIA")}));
    EXPECT_EQ(NotaConfirmada(bia, m_periodos[0], m_portugues), QStringLiteral("7.000|-1"))
        << "the first window's save is committed";
}

// A PROMOVIDO student stays editable while every discipline of the class
// has its final average, and turns read-only when one is missing.
TEST_F(NotasTurma, PromovidoComTodasAsMediasFinaisEditavel)
{
    const qint64 ana = Aluno(QStringLiteral("ANA"), QStringLiteral("PROMOVIDO"));
    for (int d : {m_portugues, m_arte})
        Executar(QStringLiteral("INSERT INTO TABMEDIA (CODIGOALUNO, CODIGODISCIPLINA, MEDIA, RESULTADOFINAL) VALUES "
                                "(%1, %2, '7.000', 'PROMOVIDO')")
                     .arg(ana)
                     .arg(d));
    TUsoLogica<TLGAlunos> alunos;
    std::unique_ptr<TAluno> aluno = alunos->RecuperarAluno(ana);
    bool editavel = false;
    NaJanela<TUICadastroNotas>([&](TUICadastroNotas* n) {
        editavel = n->Editavel();
        EXPECT_EQ(Controle<QPushButton>(n, "BtnCancelar")->text(), QStringLiteral("&Cancelar"));
        Clicar(n, "BtnCancelar");
    });
    LancamentosJanelas::LancarNotasAluno(*aluno);
    EXPECT_TRUE(editavel);
    Executar(QStringLiteral("DELETE FROM TABMEDIA WHERE CODIGODISCIPLINA = %1").arg(m_arte));
    NaJanela<TUICadastroNotas>([&](TUICadastroNotas* n) {
        editavel = n->Editavel();
        EXPECT_EQ(Controle<QPushButton>(n, "BtnCancelar")->text(), QStringLiteral("&Fechar"));
        Clicar(n, "BtnCancelar");
    });
    LancamentosJanelas::LancarNotasAluno(*aluno);
    EXPECT_FALSE(editavel);
}

// The descriptive assessment: a text that is no concept of the course
// deletes the stored sub-grade; the observation typed in lower case is
// stored in upper case.
TEST_F(NotasTurma, ConceitosTextoForaDaListaApagaEObservacaoMaiuscula)
{
    Executar(QStringLiteral("UPDATE TABSERIE SET AVALIACAO = 'CONCEITO' WHERE CODIGOSERIE = %1").arg(m_serie));
    Executar(QStringLiteral("UPDATE TABPERIODOSLETIVOS SET AVALIACAO = 'CONCEITO', PESO = NULL, MEDIA = NULL"));
    const int otimo = Executar(QStringLiteral("INSERT INTO TABCONCEITO (CODIGOCURSO, CONCEITO, DESCRICAO) VALUES "
                                              "(%1, 'Ó', 'ÓTIMO') RETURNING CODIGOCONCEITO")
                                   .arg(m_curso))
                          .toInt();
    const int item = Executar(QStringLiteral("INSERT INTO TABSUBDISCIPLINA (CODIGODISCIPLINA, ORDEM, NOME) VALUES (%1, "
                                             "1, 'LEITURA') RETURNING CODIGOSUBDISCIPLINA")
                                  .arg(m_portugues))
                         .toInt();
    const qint64 ana = Aluno(QStringLiteral("ANA"));
    Executar(QStringLiteral("INSERT INTO TABSUBNOTA (CODIGOALUNO, CODIGOPERIODOLETIVO, CODIGOSUBDISCIPLINA, "
                            "CODIGOCONCEITO) VALUES (%1, %2, %3, %4)")
                 .arg(ana)
                 .arg(m_periodos[0])
                 .arg(item)
                 .arg(otimo));
    TUsoLogica<TLGAlunos> alunos;
    std::unique_ptr<TAluno> aluno = alunos->RecuperarAluno(ana);
    NaJanela<TUICadastroConceitos>([&](TUICadastroConceitos* c) {
        QTableWidget* g = Grade(c, "SgrdConceitos");
        EXPECT_EQ(g->item(0, TUICadastroConceitos::kPrimeiraColunaPeriodo)->text(), QStringLiteral("Ó"));
        Celula(g, 0, TUICadastroConceitos::kPrimeiraColunaPeriodo, QStringLiteral("XYZ"));
        Teclar(Controle<QPlainTextEdit>(c, "MemObservacaoDisciplina"), QStringLiteral("lê bem"));
        Clicar(c, "BtnSalvar");
    });
    EXPECT_TRUE(LancamentosJanelas::LancarConceitosAluno(m_portugues, *aluno));
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABSUBNOTA WHERE CODIGOALUNO = %1").arg(ana)).toInt(), 0);
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT OBSERVACAO FROM TABDISCIPLINAALUNO WHERE CODIGOALUNO = %1").arg(ana))
                  .toString(),
              QStringLiteral("LÊ BEM"));
}

// The results the class window shows after a save are the engine's, for a
// class of 30 students with seeded grades.
TEST_F(NotasTurma, ResultadosDaJanelaIguaisAoMotorEmTurmaDe30)
{
    std::mt19937 gerador(20261215);
    std::vector<qint64> alunos;
    for (int a = 0; a < 30; ++a) {
        const qint64 codigo = Aluno(QStringLiteral("ALUNO %1").arg(a + 1, 2, 10, QLatin1Char('0')));
        alunos.push_back(codigo);
        for (int p = 0; p < 4; ++p)
            if (gerador() % 15 != 0)
                Nota(codigo, m_periodos[p], m_portugues,
                     QStringLiteral("%1.000").arg(2 + int(gerador() % 9)), int(gerador() % (a % 5 == 0 ? 40 : 5)));
    }
    QStringList mostrados;
    EXPECT_TRUE(AbrirJanelaTurma([&](TUICadastroNotasTurma* j) {
        Lancar(j, QStringLiteral("2º BIMESTRE"), QStringLiteral("PORTUGUÊS"));
        Controle<QLineEdit>(j, "EdtAulasDadas")->setText(QStringLiteral("39"));  // every row recomputed
        Clicar(j, "BtnSalvar");
        for (int i = 0; i < 30; ++i)
            mostrados << Grade(j)->item(i, TUICadastroNotasTurma::ColResultado)->text();
    }));
    TLGNotasAlunos notas;
    TUsoLogica<TLGTurmas> turmas;
    const std::unique_ptr<TSerie> serie = turmas->RecuperarSerie(m_serie);
    QStringList motor;
    for (qint64 codigo : alunos) {
        notas.RecuperarPeriodoAnoTurma(m_turma);
        TAluno aluno;
        aluno.SetCodigoAluno(codigo);
        aluno.SetResultadoFinal(EnResultado::Cursando);
        aluno.SetSituacao(EnSituacaoAluno::AlunoEmAberto);
        TParametrosCalculo calculo = TLGNotasAlunos::ParametrosCalculo(aluno, notas.PeriodoAno(), *serie);
        calculo.Disciplinas = notas.LerGradeDisciplinas(codigo, m_turma);
        calculo.Periodos = notas.LerGradeNotasPeriodos(codigo, m_turma, m_serie);
        TResultadoAdapter(notas.PeriodoAno().PercentualFrequencia()).CalculaResultados(calculo);
        motor << notas.DescricaoResultadoCurso(m_curso, EnResultado::ToStr(calculo.ResultadoFinal));
    }
    EXPECT_EQ(mostrados, motor);
}

// A class diary read as the diary reader gives it: its disciplines, the
// lessons of each, one student's grade; records the period marked.
class TDiarioFalso : public IDiarioNotasTurma {
public:
    QList<int> Codigos;
    qint64 Aluno = 0;
    QStringList Marcados;
    QList<int> Disciplinas() const override { return Codigos; }
    int AulasDadas(int, const TPeriodoLetivo&) override { return 33; }
    QMap<qint64, TNotaLidaDiario> LerNotas(int, const TPeriodoLetivo&) override
    {
        return {{Aluno, TNotaLidaDiario{QStringLiteral("7,0"), 2}}};
    }
    void MarcarImportado(const TPeriodoLetivo& periodo) override { Marcados << periodo.Nome(); }
};

// Diary mode: one discipline after another, prefilled from the diary and
// confirmed with "Salvar"; after the last one the period is marked
// imported and the window closes asking not to be opened again. A student
// no longer EM ABERTO gets empty cells.
TEST_F(NotasTurma, DiarioPercorreAsDisciplinasEMarcaOPeriodo)
{
    const qint64 ana = Aluno(QStringLiteral("ANA"));
    const qint64 bia = Aluno(QStringLiteral("BIA"), QStringLiteral("TRANSFERIDO"));
    TDiarioFalso diario;
    diario.Codigos = {m_portugues, m_arte};
    diario.Aluno = ana;
    TPeriodoLetivo periodo;
    periodo.SetCodigo(m_periodos[0]);
    periodo.SetNome(QStringLiteral("1º BIMESTRE"));
    TUsoLogica<TLGTurmas> turmas;
    std::unique_ptr<TTurmaRegular> turma = turmas->RecuperarTurma(m_turma);
    {
        TTransacaoLogica transacao(QStringLiteral("NotasTurma"));
        TUnidadeRetomada unidade(QStringLiteral("NotasTurma"));
        TUICadastroNotasTurma janela(*turmas, *turma, m_curso, unidade, &diario, &periodo);
        janela.show();
        QTableWidget* g = Grade(&janela);
        EXPECT_EQ(Controle<QComboBox>(&janela, "CboDisciplina")->currentText(), QStringLiteral("PORTUGUÊS"));
        EXPECT_FALSE(Controle<QComboBox>(&janela, "CboDisciplina")->isEnabled());
        EXPECT_EQ(Controle<QLineEdit>(&janela, "EdtAulasDadas")->text(), QStringLiteral("33"));
        EXPECT_EQ(g->item(0, TUICadastroNotasTurma::ColNota)->text(), QStringLiteral("7,0"));
        EXPECT_EQ(g->item(0, TUICadastroNotasTurma::ColFaltas)->text(), QStringLiteral("2"));
        EXPECT_EQ(g->item(1, TUICadastroNotasTurma::ColNota)->text(), QString());
        Clicar(&janela, "BtnSalvar");
        EXPECT_TRUE(janela.isVisible());
        EXPECT_EQ(Controle<QComboBox>(&janela, "CboDisciplina")->currentText(), QStringLiteral("ARTE"));
        EXPECT_TRUE(diario.Marcados.isEmpty());
        Clicar(&janela, "BtnSalvar");
        EXPECT_EQ(janela.result(), int(QDialog::Accepted));
        EXPECT_FALSE(janela.Continuar());
        transacao.Confirmar();
    }
    EXPECT_EQ(diario.Marcados, QStringList{QStringLiteral("1º BIMESTRE")});
    EXPECT_TRUE(periodo.Importado());
    EXPECT_TRUE(Mensagens().contains(QStringLiteral("Os dados da disciplina 'PORTUGUÊS' foram importados com sucesso.")));
    EXPECT_EQ(NotaConfirmada(ana, m_periodos[0], m_portugues), QStringLiteral("7.000|2"));
    EXPECT_EQ(NotaConfirmada(ana, m_periodos[0], m_arte), QStringLiteral("7.000|2"));
    EXPECT_EQ(NotaConfirmada(bia, m_periodos[0], m_portugues), QStringLiteral("none"));
}

// A diary whose grades are given per student.
class TDiarioComNotas : public IDiarioNotasTurma {
public:
    QList<int> Codigos;
    QMap<qint64, TNotaLidaDiario> Notas;
    QList<int> Disciplinas() const override { return Codigos; }
    int AulasDadas(int, const TPeriodoLetivo&) override { return 40; }
    QMap<qint64, TNotaLidaDiario> LerNotas(int, const TPeriodoLetivo&) override { return Notas; }
    void MarcarImportado(const TPeriodoLetivo&) override {}
};

// A grade from the diary is painted by the period's passing average (0,6 in
// a period of weight 1), whatever grade the student had stored before, and
// as "Lançar notas" then paints the same grade.
TEST_F(NotasTurma, DiarioPintaANotaPelaMediaDoPeriodo)
{
    Executar(QStringLiteral("UPDATE TABPERIODOSLETIVOS SET PESO = 1, MEDIA = 0.6 WHERE CODIGOPERIODOLETIVO = %1")
                 .arg(m_periodos[0]));
    const struct {
        const char* Nome;
        const char* Gravada;  // stored before the import; empty for none
        const char* DoDiario;
        bool Vermelha;
    } casos[] = {
        {"ANA", "0.300", "0,9", false},
        {"BIA", "0.900", "0,3", true},
        {"CAIO", "", "0,9", false},
        {"DAVI", "", "0,5", true},
        {"EVA", "", "0,6", false},  // the average itself passes
    };
    TDiarioComNotas diario;
    diario.Codigos = {m_portugues};
    QList<bool> esperadas;
    for (const auto& caso : casos) {
        const qint64 aluno = Aluno(QString::fromLatin1(caso.Nome));
        if (*caso.Gravada)
            Nota(aluno, m_periodos[0], m_portugues, QString::fromLatin1(caso.Gravada));
        diario.Notas.insert(aluno, TNotaLidaDiario{QString::fromLatin1(caso.DoDiario), 0});
        esperadas << caso.Vermelha;
    }
    const auto vermelhas = [](QTableWidget* g) {
        QList<bool> cores;
        for (int i = 0; i < g->rowCount(); ++i) {
            const QBrush cor = g->item(i, TUICadastroNotasTurma::ColNota)->foreground();
            cores << (cor.style() != Qt::NoBrush && cor.color() == QColor(Qt::red));
        }
        return cores;
    };
    TPeriodoLetivo periodo;
    periodo.SetCodigo(m_periodos[0]);
    periodo.SetNome(QStringLiteral("1º BIMESTRE"));
    TUsoLogica<TLGTurmas> turmas;
    std::unique_ptr<TTurmaRegular> turma = turmas->RecuperarTurma(m_turma);
    {
        TTransacaoLogica transacao(QStringLiteral("NotasTurma"));
        TUnidadeRetomada unidade(QStringLiteral("NotasTurma"));
        TUICadastroNotasTurma janela(*turmas, *turma, m_curso, unidade, &diario, &periodo);
        janela.show();
        EXPECT_EQ(vermelhas(Grade(&janela)), esperadas) << "as the diary fills the grid";
        Clicar(&janela, "BtnSalvar");
        EXPECT_EQ(janela.result(), int(QDialog::Accepted)) << Mensagens().join(" | ").toStdString();
        transacao.Confirmar();
    }
    QList<bool> lancadas;
    EXPECT_FALSE(AbrirJanelaTurma([&](TUICadastroNotasTurma* j) {
        Lancar(j, QStringLiteral("1º BIMESTRE"), QStringLiteral("PORTUGUÊS"));
        lancadas = vermelhas(Grade(j));
        Dialogos::EnfileirarResposta(Dialogos::BotaoNao);  // "Deseja salvar ... antes de fechar?"
        Clicar(j, "BtnFechar");
    }));
    EXPECT_EQ(lancadas, esperadas) << "the stored grades in \"Lançar notas\"";
}

// Without a diary reader the import says it is not available and opens
// nothing; a series counted in school days with no lessons per day says so
// where the attendance would be, instead of dividing by a base of 0.
TEST_F(NotasTurma, DiarioIndisponivelEFrequenciaSemBase)
{
    TUsoLogica<TLGTurmas> turmas;
    std::unique_ptr<TTurmaRegular> turma = turmas->RecuperarTurma(m_turma);
    TPeriodoLetivo periodo;
    EXPECT_FALSE(LancamentosJanelas::ImportarNotasDiario(*turma, m_curso, nullptr, periodo));
    EXPECT_TRUE(Mensagens().contains(QStringLiteral("A importação das notas do diário de classe ainda não está "
                                                    "disponível nesta versão do sistema.")));

    Executar(QStringLiteral("UPDATE TABSERIE SET MODULO = 'I', AULASDIA = 0 WHERE CODIGOSERIE = %1").arg(m_serie));
    const qint64 ana = Aluno(QStringLiteral("ANA"));
    Executar(QStringLiteral("UPDATE TABALUNO SET TOTALCARGAHORARIA = 120, TOTALFALTA = 10 WHERE CODIGOALUNO = %1").arg(ana));
    Nota(ana, m_periodos[0], m_portugues, QStringLiteral("7.000"), 10);
    TUsoLogica<TLGAlunos> alunos;
    std::unique_ptr<TAluno> aluno = alunos->RecuperarAluno(ana);
    QString frequencia;
    NaJanela<TUICadastroNotas>([&](TUICadastroNotas* n) {
        Clicar(n, "BtnAtualizar");
        frequencia = Controle<QLabel>(n, "LblPercentualFrequencia")->text();
        Clicar(n, "BtnCancelar");
    });
    LancamentosJanelas::LancarNotasAluno(*aluno);
    EXPECT_EQ(frequencia, QStringLiteral("a série não informa as aulas por dia"));
}

// With no lessons given (or, counted in school days, no days) the student's
// attendance has no base: the window says what is missing instead of a
// figure, in the window's own colour, whatever the result beside it; with
// lessons it shows the figure.
TEST_F(NotasTurma, FrequenciaSemAulasDadasDizOQueFalta)
{
    const qint64 ana = Aluno(QStringLiteral("ANA"));
    const struct {
        const char* Caso;
        const char* Modulo;
        int AulasDia;
        bool AulasDadas;
        const char* Frequencia;
    } casos[] = {
        {"aulas dadas vazias", "II", 4, false, "aulas dadas não lançadas"},
        {"dias letivos vazios", "I", 4, false, "dias letivos não lançados"},
        {"série sem aulas por dia", "I", 0, true, "a série não informa as aulas por dia"},
        {"aulas dadas lançadas", "II", 4, true, "100,00 %"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Caso);
        Executar(QStringLiteral("UPDATE TABSERIE SET MODULO = :M, AULASDIA = :A WHERE CODIGOSERIE = :S"),
                 {{QStringLiteral("M"), QString::fromUtf8(caso.Modulo)},
                  {QStringLiteral("A"), caso.AulasDia},
                  {QStringLiteral("S"), m_serie}});
        Executar(QStringLiteral("UPDATE TABAULADADA SET AULASDADAS = :A WHERE CODIGOTURMA = :T"),
                 {{QStringLiteral("A"), caso.AulasDadas ? 40 : 0}, {QStringLiteral("T"), m_turma}});
        TUsoLogica<TLGAlunos> alunos;
        std::unique_ptr<TAluno> aluno = alunos->RecuperarAluno(ana);
        QString frequencia, resultado;
        bool vermelho = true;
        NaJanela<TUICadastroNotas>([&](TUICadastroNotas* n) {
            QTableWidget* g = Grade(n);
            for (int linha = 0; linha < g->rowCount(); ++linha)
                for (int p = 0; p < 4; ++p)
                    Celula(g, linha, n->ColunaNota(p), QStringLiteral("7"));
            Clicar(n, "BtnAtualizar");
            auto* rotulo = Controle<QLabel>(n, "LblPercentualFrequencia");
            frequencia = rotulo->text();
            vermelho = rotulo->palette().color(QPalette::WindowText) == QColor(Qt::red);
            resultado = Controle<QLabel>(n, "LblResultado")->text();
            Clicar(n, "BtnCancelar");
        });
        LancamentosJanelas::LancarNotasAluno(*aluno);
        EXPECT_EQ(frequencia, QString::fromUtf8(caso.Frequencia));
        EXPECT_FALSE(vermelho);
        EXPECT_EQ(resultado, QStringLiteral("APROVADO"));
    }
}

// A student's grades open only for a series with disciplines and periods:
// each missing one is said before anything opens.
TEST_F(NotasTurma, NotasDoAlunoPedemDisciplinasEPeriodosDaSerie)
{
    const qint64 ana = Aluno(QStringLiteral("ANA"));
    TUsoLogica<TLGAlunos> alunos;
    std::unique_ptr<TAluno> aluno = alunos->RecuperarAluno(ana);
    Executar(QStringLiteral("DELETE FROM TABAULADADA"));
    Executar(QStringLiteral("DELETE FROM TABPERIODOSLETIVOS"));
    EXPECT_FALSE(LancamentosJanelas::LancarNotasAluno(*aluno));
    Executar(QStringLiteral("DELETE FROM TABTURMA_DISCIPLINA_PROFESSOR"));
    Executar(QStringLiteral("DELETE FROM TABDISCIPLINA"));
    EXPECT_FALSE(LancamentosJanelas::LancarNotasAluno(*aluno));
    EXPECT_EQ(Mensagens(), (QStringList{
                               QStringLiteral("É necessário cadastrar os períodos letivos da série antes de efetuar os "
                                              "lançamentos do aluno!"),
                               QStringLiteral("É necessário cadastrar as disciplinas da série antes de efetuar os "
                                              "lançamentos do aluno."),
                           }));
}

// An error the engine raises in a handler is shown in the unexpected-error
// box with the operation's name, and the window goes on.
TEST_F(NotasTurma, ErroDoMotorNumBotaoMostraACaixaEAJanelaContinua)
{
    Executar(QStringLiteral("UPDATE TABSERIE SET FORMULAMEDIA = '(B1+B2' WHERE CODIGOSERIE = %1").arg(m_serie));
    const qint64 ana = Aluno(QStringLiteral("ANA"));
    TUsoLogica<TLGAlunos> alunos;
    std::unique_ptr<TAluno> aluno = alunos->RecuperarAluno(ana);
    bool aberta = false;
    NaJanela<TUICadastroNotas>([&](TUICadastroNotas* n) {
        for (int p = 0; p < 4; ++p)
            Celula(Grade(n), 0, n->ColunaNota(p), QStringLiteral("7"));
        Clicar(n, "BtnAtualizar");
        aberta = n->isVisible();
        Clicar(n, "BtnCancelar");
    });
    LancamentosJanelas::LancarNotasAluno(*aluno);
    EXPECT_TRUE(aberta);
    ASSERT_FALSE(Mensagens().isEmpty());
    EXPECT_TRUE(Mensagens().first().startsWith(
        QStringLiteral("Ocorreu um erro inesperado ao tentar calcular os resultados do aluno.")))
        << Mensagens().join(QLatin1Char('\n')).toStdString();
}

}  // namespace

// Before "Lançar" a key typed into a grade cell says what is still missing,
// in order: the period, the discipline, then the button itself.
TEST_F(NotasTurma, TeclaAntesDeLancarDizOQueFalta)
{
    Aluno(QStringLiteral("ANA"));
    QStringList vistas;
    ASSERT_FALSE(AbrirJanelaTurma([&](TUICadastroNotasTurma* j) {
        j->show();
        QTableWidget* g = Grade(j);
        const auto digitar = [&] {
            Dialogos::LimparExibidos();
            g->setFocus();
            g->setCurrentCell(0, TUICadastroNotasTurma::ColNota);
            QTest::keyClicks(g, QStringLiteral("7"));
            vistas << Mensagens().join(" | ");
        };
        digitar();
        Escolher(j, "CboPeriodo", QStringLiteral("1º BIMESTRE"));
        digitar();
        Escolher(j, "CboDisciplina", QStringLiteral("PORTUGUÊS"));
        digitar();
        EXPECT_EQ(g->item(0, TUICadastroNotasTurma::ColNota)->text(), QString());
        Clicar(j, "BtnFechar");
    }));
    EXPECT_EQ(vistas, (QStringList{QStringLiteral("Selecione um período letivo para efetuar os lançamentos na turma."),
                                   QStringLiteral("Selecione uma disciplina para efetuar os lançamentos na turma."),
                                   QStringLiteral("É necessário clicar no botão Lançar para iniciar os lançamentos "
                                                  "na turma.")}));
}

// A stored grade the student's window fails to delete is reported as a
// change of the grades ("alterar"), a failed write as an entry ("lançar");
// the window stays open and the grade stays stored.
TEST_F(NotasTurma, NotasDoAlunoFalhaAoExcluirDizAlterar)
{
    const qint64 ana = Aluno(QStringLiteral("ANA"));
    Nota(ana, m_periodos[0], m_portugues, QStringLiteral("5.000"), 2);
    Executar(QStringLiteral("CREATE EXCEPTION ENOTAPRESA 'nota presa'"));
    Executar(QStringLiteral("CREATE TRIGGER TRGPRENDENOTA FOR TABNOTA BEFORE DELETE AS BEGIN EXCEPTION ENOTAPRESA; "
                            "END"));
    TUsoLogica<TLGAlunos> alunos;
    std::unique_ptr<TAluno> aluno = alunos->RecuperarAluno(ana);
    ASSERT_NE(aluno, nullptr);
    bool aberta = false;
    NaJanela<TUICadastroNotas>([&](TUICadastroNotas* n) {
        QTableWidget* g = Grade(n);
        Celula(g, 0, n->ColunaNota(0), QString());
        Celula(g, 0, n->ColunaFaltas(0), QString());
        Clicar(n, "BtnSalvar");
        aberta = n->isVisible();
        Clicar(n, "BtnCancelar");
    });
    EXPECT_FALSE(LancamentosJanelas::LancarNotasAluno(*aluno));
    EXPECT_TRUE(aberta) << "the window stays open";
    const QString textos = Mensagens().join(QLatin1Char('\n'));
    EXPECT_TRUE(textos.contains(QStringLiteral("alterar as notas e faltas"))) << textos.toStdString();
    EXPECT_FALSE(textos.contains(QStringLiteral("lançar as notas e faltas"))) << textos.toStdString();
    EXPECT_EQ(NotaConfirmada(ana, m_periodos[0], m_portugues), QStringLiteral("5.000|2"));
}

namespace {

// Keys as a user types them, one after the other: into the cell editor that
// is open, or into the grid, which opens the current cell's for a key.
// "\n" is Enter; what it posts (the move, a warning) runs before the next
// key, as it does between two keystrokes.
void TeclarNaGrade(QTableWidget* grade, const QString& teclas)
{
    for (const QChar c : teclas) {
        QWidget* alvo = grade->indexWidget(grade->currentIndex());
        if (!alvo)
            alvo = grade;
        if (c == QLatin1Char('\n')) {
            QTest::keyClick(alvo, Qt::Key_Return);
            QApplication::processEvents();
        } else {
            QTest::keyClick(alvo, c.toLatin1());
        }
    }
}

// A cell editor of the grid is open (a closed one is hidden, then deleted).
bool EditorAberto(QTableWidget* grade)
{
    for (QWidget* editor : grade->viewport()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
        if (editor->isVisible())
            return true;
    return false;
}

}  // namespace

// The footer of a student's grades sums what its rows show: the absences
// and the lessons; counted in school days (module "I"), the class's days,
// each day once whatever its disciplines (two disciplines given the same
// 160 days are 160 days, not 320), and the attendance on those days. A
// student never calculated (stored totals 0) still reads his attendance,
// and a calculation moves the footer with the rows.
TEST_F(NotasTurma, RodapeDoAlunoSomaOQueAsLinhasMostram)
{
    const qint64 ana = Aluno(QStringLiteral("ANA"));
    Nota(ana, m_periodos[0], m_portugues, QStringLiteral("7.000"), 3);
    Nota(ana, m_periodos[1], m_arte, QStringLiteral("-2.000"), 1);
    // Each row 4 periods of 40: 160; 3 + 1 absences, then 3 + 8 + 1.
    const struct {
        const char* Modulo;
        QStringList Antes;
        QStringList Depois;
    } casos[] = {
        {"II", {"Aulas Dadas: ", "320", "4", "98,75 %"}, {"Aulas Dadas: ", "320", "12", "96,25 %"}},
        {"I", {"Dias Letivos: ", "160", "4", "97,50 %"}, {"Dias Letivos: ", "160", "12", "92,50 %"}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Modulo);
        Executar(QStringLiteral("UPDATE TABSERIE SET MODULO = '%1', AULASDIA = 5 WHERE CODIGOSERIE = %2")
                     .arg(QLatin1String(caso.Modulo))
                     .arg(m_serie));
        TUsoLogica<TLGAlunos> alunos;
        std::unique_ptr<TAluno> aluno = alunos->RecuperarAluno(ana);
        ASSERT_NE(aluno, nullptr);
        ASSERT_EQ(aluno->TotalCargaHoraria(), 0);
        QStringList rodape, depois;
        int somaLinhas = 0;
        NaJanela<TUICadastroNotas>([&](TUICadastroNotas* n) {
            QTableWidget* g = Grade(n);
            for (int i = 0; i < g->rowCount(); ++i)
                somaLinhas += g->item(i, n->ColunaAulas())->text().toInt();
            const auto ler = [n] {
                return QStringList{Controle<QLabel>(n, "LblRotuloAulasDadas")->text(),
                                   Controle<QLabel>(n, "LblTotalAulasDadas")->text(),
                                   Controle<QLabel>(n, "LblTotalFaltas")->text(),
                                   Controle<QLabel>(n, "LblPercentualFrequencia")->text()};
            };
            rodape = ler();
            DigitarCelula(g, 0, n->ColunaFaltas(1), QStringLiteral("8"));
            Clicar(n, "BtnAtualizar");
            depois = ler();
            Clicar(n, "BtnCancelar");
        });
        LancamentosJanelas::LancarNotasAluno(*aluno);
        // The rows show each discipline's own lessons or days.
        EXPECT_EQ(somaLinhas, 320);
        EXPECT_EQ(rodape, caso.Antes);
        EXPECT_EQ(depois, caso.Depois);
    }
}

// Absences typed through the grid's editor above the lessons given (none
// given yet) are refused with the warning once, when the cell is left:
// the editor is closed by then, the cell is cleared and current again with
// the focus, and what is typed next goes into it and on from it; nothing
// typed before or after is lost. The same in the student's window and in
// the class's.
TEST_F(NotasTurma, FaltasAcimaDasAulasAvisamAoSairDaCelulaSemPerderTeclas)
{
    Executar(QStringLiteral("UPDATE TABSERIE SET MODULO = 'I', AULASDIA = 5 WHERE CODIGOSERIE = %1").arg(m_serie));
    Executar(QStringLiteral("UPDATE TABDISCIPLINA SET VALIDANOTAS = 'SIM'"));
    Executar(QStringLiteral("DELETE FROM TABAULADADA"));
    const qint64 ana = Aluno(QStringLiteral("ANA"));
    const qint64 bia = Aluno(QStringLiteral("BIA"));
    const QString aviso = QStringLiteral("O número de faltas: 2 é superior ao número de dias letivos: 0.");
    // Types a grade, refused absences, then the right ones and the next
    // row's grade, as one run of keys; records what the box saw.
    const auto digitar = [&](QWidget* janela, QTableWidget* g, int colunaNota, int colunaFaltas) {
        QApplication::setActiveWindow(janela);
        bool editandoNaCaixa = true;
        int celulaNaCaixa = -1;
        Dialogos::EnfileirarAcao(std::function<int(QObject*)>([&](QObject*) {
            editandoNaCaixa = EditorAberto(g);
            celulaNaCaixa = g->currentColumn();
            // A real box runs its own loop: what was posted meanwhile runs.
            QApplication::processEvents();
            return int(Dialogos::BotaoOk);
        }));
        g->setFocus();
        g->setCurrentCell(0, colunaNota);
        TeclarNaGrade(g, QStringLiteral("7\n2\n"));
        EXPECT_FALSE(editandoNaCaixa) << "the box waits until the cell is left";
        EXPECT_EQ(celulaNaCaixa, colunaFaltas) << "the grid stays on the refused cell";
        EXPECT_EQ(g->item(0, colunaFaltas)->text(), QString());
        EXPECT_EQ(std::make_pair(g->currentRow(), g->currentColumn()), std::make_pair(0, colunaFaltas));
        EXPECT_EQ(janela->focusWidget(), g) << "the focus is back on the grid";
        TeclarNaGrade(g, QStringLiteral("0\n8\n"));
        EXPECT_EQ(g->item(0, colunaNota)->text(), QStringLiteral("7"));
        EXPECT_EQ(g->item(0, colunaFaltas)->text(), QStringLiteral("0"));
        EXPECT_EQ(g->item(1, colunaNota)->text(), QStringLiteral("8"));
        EXPECT_EQ(std::make_pair(g->currentRow(), g->currentColumn()), std::make_pair(1, colunaFaltas));
        EXPECT_EQ(Dialogos::RespostasPendentes(), 0);
    };

    TUsoLogica<TLGAlunos> alunos;
    std::unique_ptr<TAluno> aluno = alunos->RecuperarAluno(ana);
    NaJanela<TUICadastroNotas>([&](TUICadastroNotas* n) {
        digitar(n, Grade(n), n->ColunaNota(0), n->ColunaFaltas(0));
        Clicar(n, "BtnSalvar");
    });
    EXPECT_TRUE(LancamentosJanelas::LancarNotasAluno(*aluno));
    EXPECT_EQ(Mensagens(), QStringList{aviso});
    EXPECT_EQ(NotaConfirmada(ana, m_periodos[0], m_portugues), QStringLiteral("7.000|0"));
    EXPECT_EQ(NotaConfirmada(ana, m_periodos[0], m_arte), QStringLiteral("8.000|-1"));

    Dialogos::LimparExibidos();
    Executar(QStringLiteral("DELETE FROM TABNOTA"));
    EXPECT_TRUE(AbrirJanelaTurma([&](TUICadastroNotasTurma* j) {
        Lancar(j, QStringLiteral("1º BIMESTRE"), QStringLiteral("PORTUGUÊS"));
        ASSERT_EQ(Controle<QLineEdit>(j, "EdtAulasDadas")->text(), QStringLiteral("0"));
        digitar(j, Grade(j), TUICadastroNotasTurma::ColNota, TUICadastroNotasTurma::ColFaltas);
        Clicar(j, "BtnSalvar");
    }));
    EXPECT_EQ(Mensagens(), QStringList{aviso});
    EXPECT_EQ(NotaConfirmada(ana, m_periodos[0], m_portugues), QStringLiteral("7.000|0"));
    EXPECT_EQ(NotaConfirmada(bia, m_periodos[0], m_portugues), QStringLiteral("8.000|-1"));
}

// Refused absences are warned about however the cell is left: by Tab, or by
// a click on a cell of another row, as by Enter. The box comes once, after
// the refused cell's editor has closed and the cell was cleared (the cell
// moved to may have opened its own); then the refused cell is current again
// with the focus, and what is typed next goes into it. The same in the
// student's window and in the class's.
TEST_F(NotasTurma, FaltasAcimaDasAulasAvisamAoSairPorTabOuClique)
{
    Executar(QStringLiteral("UPDATE TABSERIE SET MODULO = 'I', AULASDIA = 5 WHERE CODIGOSERIE = %1").arg(m_serie));
    Executar(QStringLiteral("UPDATE TABDISCIPLINA SET VALIDANOTAS = 'SIM'"));
    Executar(QStringLiteral("DELETE FROM TABAULADADA"));
    const qint64 ana = Aluno(QStringLiteral("ANA"));
    const qint64 bia = Aluno(QStringLiteral("BIA"));
    const QString aviso = QStringLiteral("O número de faltas: 2 é superior ao número de dias letivos: 0.");
    enum class EnSaida { Tab, Clique };
    const struct {
        const char* Nome;
        EnSaida Saida;
        int Linha;  // the row typed in; the click goes to the other row's grade
    } casos[] = {{"Tab", EnSaida::Tab, 0}, {"clique", EnSaida::Clique, 1}};

    // Each way of leaving on its own row: a grade, refused absences, the
    // cell left, then the right absences typed where the grid stands.
    const auto digitar = [&](QWidget* janela, QTableWidget* g, int colunaNota, int colunaFaltas) {
        QApplication::setActiveWindow(janela);
        for (const auto& caso : casos) {
            SCOPED_TRACE(caso.Nome);
            Celula(g, caso.Linha, colunaNota, QStringLiteral("7"));
            int caixas = 0;
            bool editandoNaCaixa = true;
            QString celulaNaCaixa = QStringLiteral("?");
            Dialogos::EnfileirarAcao(std::function<int(QObject*)>([&](QObject*) {
                ++caixas;
                editandoNaCaixa = g->indexWidget(g->model()->index(caso.Linha, colunaFaltas)) != nullptr;
                celulaNaCaixa = g->item(caso.Linha, colunaFaltas)->text();
                QApplication::processEvents();
                return int(Dialogos::BotaoOk);
            }));
            g->setFocus();
            g->setCurrentCell(caso.Linha, colunaFaltas);
            TeclarNaGrade(g, QStringLiteral("2"));
            ASSERT_TRUE(EditorAberto(g));
            if (caso.Saida == EnSaida::Tab) {
                QTest::keyClick(g->indexWidget(g->currentIndex()), Qt::Key_Tab);
            } else {
                const QRect outra = g->visualItemRect(g->item(1 - caso.Linha, colunaNota));
                QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, outra.center());
            }
            QApplication::processEvents();
            EXPECT_EQ(caixas, 1) << "the box comes when the cell is left";
            EXPECT_FALSE(editandoNaCaixa) << "after the refused cell's editor has closed";
            EXPECT_EQ(celulaNaCaixa, QString());
            EXPECT_EQ(Dialogos::RespostasPendentes(), 0);
            EXPECT_EQ(g->item(caso.Linha, colunaFaltas)->text(), QString());
            EXPECT_EQ(std::make_pair(g->currentRow(), g->currentColumn()), std::make_pair(caso.Linha, colunaFaltas))
                << "the grid is back on the refused cell";
            EXPECT_TRUE(janela->focusWidget() == g || janela->focusWidget() == g->indexWidget(g->currentIndex()))
                << "the focus is on the refused cell, the grid's or its open editor's";
            TeclarNaGrade(g, QStringLiteral("0\n"));
            EXPECT_EQ(g->item(caso.Linha, colunaFaltas)->text(), QStringLiteral("0"));
            EXPECT_EQ(g->item(caso.Linha, colunaNota)->text(), QStringLiteral("7"));
            if (Dialogos::RespostasPendentes() > 0)
                Dialogos::LimparRespostas();
        }
    };

    TUsoLogica<TLGAlunos> alunos;
    std::unique_ptr<TAluno> aluno = alunos->RecuperarAluno(ana);
    NaJanela<TUICadastroNotas>([&](TUICadastroNotas* n) {
        digitar(n, Grade(n), n->ColunaNota(0), n->ColunaFaltas(0));
        Clicar(n, "BtnSalvar");
    });
    EXPECT_TRUE(LancamentosJanelas::LancarNotasAluno(*aluno));
    EXPECT_EQ(Mensagens(), QStringList({aviso, aviso}));
    EXPECT_EQ(NotaConfirmada(ana, m_periodos[0], m_portugues), QStringLiteral("7.000|0"));
    EXPECT_EQ(NotaConfirmada(ana, m_periodos[0], m_arte), QStringLiteral("7.000|0"));

    Dialogos::LimparExibidos();
    Executar(QStringLiteral("DELETE FROM TABNOTA"));
    EXPECT_TRUE(AbrirJanelaTurma([&](TUICadastroNotasTurma* j) {
        Lancar(j, QStringLiteral("1º BIMESTRE"), QStringLiteral("PORTUGUÊS"));
        ASSERT_EQ(Controle<QLineEdit>(j, "EdtAulasDadas")->text(), QStringLiteral("0"));
        digitar(j, Grade(j), TUICadastroNotasTurma::ColNota, TUICadastroNotasTurma::ColFaltas);
        Clicar(j, "BtnSalvar");
    }));
    EXPECT_EQ(Mensagens(), QStringList({aviso, aviso}));
    EXPECT_EQ(NotaConfirmada(ana, m_periodos[0], m_portugues), QStringLiteral("7.000|0"));
    EXPECT_EQ(NotaConfirmada(bia, m_periodos[0], m_portugues), QStringLiteral("7.000|0"));
}

// Tab from a row's name goes to its first grade cell, and what is typed
// there stays in that row's cell when the focus then leaves the grid, by a
// click on "Salvar", with the cell's editor still open: saved for that
// student, nobody else's cell touched. The same in the class's window (a row
// a student) and in the student's (a row a discipline).
TEST_F(NotasTurma, TabDoNomeLevaANotaEODigitadoFicaNaLinhaAoSairDaGrade)
{
    const qint64 ana = Aluno(QStringLiteral("ANA"));
    const qint64 bia = Aluno(QStringLiteral("BIA"));
    // Clicks the name of the row, presses Tab, types the grade and clicks
    // "Salvar", every input as the window system delivers it.
    const auto digitar = [](QWidget* janela, QTableWidget* g, int linha, int colunaNome, int colunaNota) {
        QApplication::setActiveWindow(janela);
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualItemRect(g->item(linha, colunaNome)).center());
        ASSERT_EQ(std::make_pair(g->currentRow(), g->currentColumn()), std::make_pair(linha, colunaNome));
        QTest::keyClick(g, Qt::Key_Tab);
        EXPECT_EQ(std::make_pair(g->currentRow(), g->currentColumn()), std::make_pair(linha, colunaNota))
            << "Tab did not reach the grade";
        QWidget* editor = g->indexWidget(g->currentIndex());
        ASSERT_NE(editor, nullptr) << "the grade cell opened no editor";
        QTest::keyClicks(editor, QStringLiteral("7"));
        QTest::mouseClick(Controle<QPushButton>(janela, "BtnSalvar"), Qt::LeftButton);
        QApplication::processEvents();
    };

    EXPECT_TRUE(AbrirJanelaTurma([&](TUICadastroNotasTurma* j) {
        Lancar(j, QStringLiteral("1º BIMESTRE"), QStringLiteral("PORTUGUÊS"));
        QTableWidget* g = Grade(j);
        ASSERT_EQ(g->item(1, TUICadastroNotasTurma::ColAluno)->text(), QStringLiteral("BIA"));
        // Saved, the window opens again for the next launch: closed.
        NaJanela<TUICadastroNotasTurma>([](TUICadastroNotasTurma* outra) { Clicar(outra, "BtnFechar"); });
        digitar(j, g, 1, TUICadastroNotasTurma::ColAluno, TUICadastroNotasTurma::ColNota);
        EXPECT_EQ(g->item(0, TUICadastroNotasTurma::ColNota)->text(), QString());
    }));
    EXPECT_EQ(Dialogos::RespostasPendentes(), 0) << "the save did not close the window";
    EXPECT_EQ(NotaConfirmada(bia, m_periodos[0], m_portugues), QStringLiteral("7.000|-1"));
    EXPECT_EQ(NotaConfirmada(ana, m_periodos[0], m_portugues), QStringLiteral("none"));

    TUsoLogica<TLGAlunos> alunos;
    std::unique_ptr<TAluno> aluno = alunos->RecuperarAluno(ana);
    ASSERT_NE(aluno, nullptr);
    NaJanela<TUICadastroNotas>([&](TUICadastroNotas* n) {
        QTableWidget* g = Grade(n);
        ASSERT_EQ(g->item(0, 0)->text(), QStringLiteral("PORTUGUÊS"));
        digitar(n, g, 0, 0, n->ColunaNota(0));
        EXPECT_EQ(g->item(1, n->ColunaNota(0))->text(), QString());
    });
    EXPECT_TRUE(LancamentosJanelas::LancarNotasAluno(*aluno));
    EXPECT_EQ(NotaConfirmada(ana, m_periodos[0], m_portugues), QStringLiteral("7.000|-1"));
    EXPECT_EQ(NotaConfirmada(ana, m_periodos[0], m_arte), QStringLiteral("none"));
}

// Looking is not changing: the class's grades shown and their cells walked
// through by Tab, editors opening and closing on them, the window closes by
// "Fechar" or by Escape asking nothing and storing nothing. Lessons given,
// or a grade, typed and not saved still ask.
TEST_F(NotasTurma, SoOlharFechaSemPerguntar)
{
    const qint64 ana = Aluno(QStringLiteral("ANA"));
    Aluno(QStringLiteral("BIA"));
    Nota(ana, m_periodos[0], m_portugues, QStringLiteral("5.000"), 2);
    const QString pergunta = QStringLiteral("Deseja salvar as alterações antes de fechar o cadastro?");
    enum class EnSaida { Fechar, Escape };
    const struct {
        const char* Nome;
        EnSaida Saida;
        std::function<void(TUICadastroNotasTurma*)> Digitar;  // none: only looking
        QStringList Mensagens;
    } casos[] = {
        {"Fechar", EnSaida::Fechar, {}, {}},
        {"Escape", EnSaida::Escape, {}, {}},
        {"aulas dadas", EnSaida::Fechar,
         [](TUICadastroNotasTurma* j) { Digitar(j, "EdtAulasDadas", QStringLiteral("39")); }, {pergunta}},
        {"nota", EnSaida::Escape,
         [](TUICadastroNotasTurma* j) {
             DigitarCelula(Grade(j), 1, TUICadastroNotasTurma::ColNota, QStringLiteral("7"));
         },
         {pergunta}},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        Dialogos::LimparExibidos();
        EXPECT_FALSE(AbrirJanelaTurma([&](TUICadastroNotasTurma* j) {
            QApplication::setActiveWindow(j);
            Lancar(j, QStringLiteral("1º BIMESTRE"), QStringLiteral("PORTUGUÊS"));
            QTableWidget* g = Grade(j);
            ASSERT_EQ(g->item(0, TUICadastroNotasTurma::ColNota)->text(), QStringLiteral("5,0"));
            if (caso.Digitar)
                caso.Digitar(j);
            g->setFocus();
            g->setCurrentCell(0, TUICadastroNotasTurma::ColNota);
            for (int i = 0; i < 4; ++i) {
                QWidget* alvo = g->indexWidget(g->currentIndex());
                QTest::keyClick(alvo ? alvo : g, Qt::Key_Tab);
                QApplication::processEvents();
            }
            if (!caso.Mensagens.isEmpty())
                Dialogos::EnfileirarResposta(Dialogos::BotaoNao);  // not saved
            if (caso.Saida == EnSaida::Fechar) {
                QTest::mouseClick(Controle<QPushButton>(j, "BtnFechar"), Qt::LeftButton);
            } else {
                // The first Escape closes the open cell's editor, the next
                // one the window.
                for (int i = 0; i < 3 && j->isVisible(); ++i) {
                    QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : j, Qt::Key_Escape);
                    QApplication::processEvents();
                }
            }
            EXPECT_FALSE(j->isVisible());
        }));
        EXPECT_EQ(Mensagens(), caso.Mensagens);
        EXPECT_EQ(Dialogos::RespostasPendentes(), 0);
        Dialogos::LimparRespostas();
        EXPECT_EQ(NotaConfirmada(ana, m_periodos[0], m_portugues), QStringLiteral("5.000|2"));
    }
}

namespace {

// The next box is a real modal box, over the active window as the program
// shows it: it takes the activation and the focus, and is closed by Enter
// pressed on its button once it is up, as a user closes it. What the
// window does around a box (its editors losing the focus, the activation
// coming back afterwards) happens as on a screen.
void ResponderComCaixaReal(const QString& texto)
{
    Dialogos::EnfileirarAcao(std::function<int(QObject*)>([texto](QObject*) {
        QMessageBox caixa(QMessageBox::Warning, QStringLiteral("Atenção"), texto, QMessageBox::Ok,
                          QApplication::activeWindow());
        QTimer fechar;
        fechar.setInterval(5);
        QObject::connect(&fechar, &QTimer::timeout, &caixa, [&caixa] {
            if (caixa.isVisible() && caixa.isActiveWindow() && QApplication::focusWidget() &&
                caixa.isAncestorOf(QApplication::focusWidget()))
                QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
        });
        fechar.start();
        QWidget* janela = QApplication::activeWindow();
        const int resposta = caixa.exec();
        // The window manager gives the activation back to the window under
        // the box, afterwards.
        if (janela)
            janela->activateWindow();
        return resposta;
    }));
}

// Keys as a user types them: each to the widget that has the focus.
void TeclarNoFoco(const QString& teclas)
{
    for (const QChar c : teclas) {
        QWidget* foco = QApplication::focusWidget();
        ASSERT_NE(foco, nullptr) << "no widget has the focus";
        if (c == QLatin1Char('\t'))
            QTest::keyClick(foco, Qt::Key_Tab);
        else
            QTest::keyClick(foco, c.toLatin1());
        QApplication::processEvents();
    }
}

// Lets the window system's events (activation, focus) arrive.
void Assentar()
{
    for (int i = 0; i < 5; ++i) {
        QTest::qWait(10);
        QApplication::processEvents();
    }
}

}  // namespace

// A grade above the period's weight typed and the cell left by Tab, or by a
// click on another row's cell, shows the box once (a real one, that takes
// the focus); after it, the refused cell is the current cell, and what is
// typed goes into it, through keys sent where the focus is, as a user's
// keys go: "8" and Tab leave 8 in the refused cell. The same in the
// student's window and in the class's.
TEST_F(NotasTurma, NotaRecusadaEDigitadaDeNovoOndeFoiRecusada)
{
    Executar(QStringLiteral("UPDATE TABDISCIPLINA SET VALIDANOTAS = 'SIM'"));
    const qint64 ana = Aluno(QStringLiteral("ANA"));
    const qint64 bia = Aluno(QStringLiteral("BIA"));
    const QString aviso = QStringLiteral("O valor da nota: 14 é superior ao peso do período letivo: 10.");
    enum class EnSaida { Tab, Clique };
    const struct {
        const char* Nome;
        EnSaida Saida;
        int Linha;  // the row typed in; the click goes to the other row
    } casos[] = {{"Tab", EnSaida::Tab, 0}, {"clique", EnSaida::Clique, 1}};

    const auto digitar = [&](QWidget* janela, QTableWidget* g, int colunaNota, int colunaClique) {
        janela->activateWindow();
        Assentar();
        for (const auto& caso : casos) {
            SCOPED_TRACE(caso.Nome);
            const int antes = Mensagens().size();
            const QString outraAntes = g->item(1 - caso.Linha, colunaNota)->text();
            ResponderComCaixaReal(aviso);
            g->setFocus();
            g->setCurrentCell(caso.Linha, colunaNota);
            Assentar();
            TeclarNoFoco(QStringLiteral("14"));
            if (caso.Saida == EnSaida::Tab) {
                TeclarNoFoco(QStringLiteral("\t"));
            } else {
                const QRect outra = g->visualItemRect(g->item(1 - caso.Linha, colunaClique));
                QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, outra.center());
            }
            Assentar();
            EXPECT_EQ(Mensagens().mid(antes), QStringList{aviso}) << "one box, when the cell is left";
            EXPECT_EQ(Dialogos::RespostasPendentes(), 0);
            Dialogos::LimparRespostas();
            EXPECT_EQ(g->item(caso.Linha, colunaNota)->text(), QString()) << "the refused grade is emptied";
            EXPECT_EQ(std::make_pair(g->currentRow(), g->currentColumn()), std::make_pair(caso.Linha, colunaNota))
                << "the refused cell is the current cell";
            TeclarNoFoco(QStringLiteral("8\t"));
            Assentar();
            EXPECT_EQ(g->item(caso.Linha, colunaNota)->text(), QStringLiteral("8")) << "typed where it was refused";
            EXPECT_EQ(g->item(1 - caso.Linha, colunaNota)->text(), outraAntes) << "nothing typed in the other row";
        }
    };

    TUsoLogica<TLGAlunos> alunos;
    std::unique_ptr<TAluno> aluno = alunos->RecuperarAluno(ana);
    NaJanela<TUICadastroNotas>([&](TUICadastroNotas* n) {
        digitar(n, Grade(n), n->ColunaNota(0), n->ColunaNota(1));
        Clicar(n, "BtnSalvar");
    });
    EXPECT_TRUE(LancamentosJanelas::LancarNotasAluno(*aluno));
    EXPECT_EQ(NotaConfirmada(ana, m_periodos[0], m_portugues), QStringLiteral("8.000|-1"));
    EXPECT_EQ(NotaConfirmada(ana, m_periodos[0], m_arte), QStringLiteral("8.000|-1"));

    Dialogos::LimparExibidos();
    Executar(QStringLiteral("DELETE FROM TABNOTA"));
    EXPECT_TRUE(AbrirJanelaTurma([&](TUICadastroNotasTurma* j) {
        Lancar(j, QStringLiteral("1º BIMESTRE"), QStringLiteral("PORTUGUÊS"));
        digitar(j, Grade(j), TUICadastroNotasTurma::ColNota, TUICadastroNotasTurma::ColNota);
        Clicar(j, "BtnSalvar");
    }));
    EXPECT_EQ(NotaConfirmada(ana, m_periodos[0], m_portugues), QStringLiteral("8.000|-1"));
    EXPECT_EQ(NotaConfirmada(bia, m_periodos[0], m_portugues), QStringLiteral("8.000|-1"));
}

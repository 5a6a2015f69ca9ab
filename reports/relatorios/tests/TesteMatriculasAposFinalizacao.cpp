// Who is enrolled where once a course's school year is closed, asked of
// every window and report that lists a class's students, on the year of the
// closing's tests (SuporteFinalizacao) closed into 2027: ANA re-enrolled
// into 2A, BRUNO and EDU unlinked, CAIO (registered) enrolled into 1A for
// the new year, DORA re-enrolled into 2A and then transferred out of the
// network, in May or (a fixture of its own) in the days between the closed
// year's end and the new one's beginning. Each gives one answer: 1A holds
// CAIO, 2A holds ANA; DORA, gone in May, is shown as transferred in 2A, the
// class she left; gone in the holidays, she never was in 2A, and no class of
// the new year shows her.
#include "SuporteFinalizacao.h"
#include "SuporteRelatorios.h"

#include "ClsAluno.h"
#include "ClsCoresQt.h"
#include "ClsCurso.h"
#include "ClsImpressaoRelatorioAlunosPendentes.h"
#include "ClsImpressaoRelatorioNotasTurma.h"
#include "ClsListaAlunos.h"
#include "ClsListaPeriodoLetivo.h"
#include "ClsLogicaUnica.h"
#include "ClsPeriodoLetivo.h"
#include "ClsRegistroModulos.h"
#include "ClsSerie.h"
#include "ClsTransacaoLogica.h"
#include "ClsTurmaRegular.h"
#include "DocumentosTeste.h"
#include "NxqGradeConsulta.h"
#include "UntCaminhos.h"
#include "UntColunasAlunos.h"
#include "UntGeradoresResultadoFinal.h"
#include "UntLGAlunos.h"
#include "UntLGAtas.h"
#include "UntLGImpressaoRelatorios.h"
#include "UntLGTurmas.h"
#include "UntModulosAlunos.h"
#include "UntModulosAtas.h"
#include "UntModulosHistoricos.h"
#include "UntModulosLancamentos.h"
#include "UntModulosNotas.h"
#include "UntModulosResultadosFinais.h"
#include "UntModulosTurmas.h"
#include "UntUICadastroNotas.h"
#include "UntUICadastroNotasTurma.h"
#include "UntUIConsultaAlunos.h"
#include "UntUIFinalizacaoAnoLetivo.h"

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QTableWidget>
#include <QTreeWidget>
#include <QTreeWidgetItem>

#include <map>

namespace {

const int k1A = 1, k2A = 2;
const qint64 kAna = 1, kBruno = 2, kCaio = 3, kDora = 4, kEdu = 5;
// The first day of the calendar the closing goes into.
const TData kInicioAnoNovo(2027, 2, 1);

// Students by class name, each list sorted.
using TPorTurma = std::map<QString, QStringList>;

// What one window or report says: who is enrolled in each class, who is
// shown there as transferred out, and who as a stay the closing ended.
struct TResposta {
    TPorTurma Matriculados;
    TPorTurma Transferidos;
    TPorTurma Desmatriculados;
};

const TPorTurma kMatriculados{{QStringLiteral("1A"), {QStringLiteral("CAIO")}},
                              {QStringLiteral("2A"), {QStringLiteral("ANA")}}};
const TPorTurma kTransferidos{{QStringLiteral("2A"), {QStringLiteral("DORA")}}};

void Anotar(TPorTurma& lista, const QString& turma, const QString& aluno)
{
    QStringList& nomes = lista[turma];
    nomes << aluno;
    nomes.sort();
}

std::string Texto(const TPorTurma& lista)
{
    QStringList partes;
    for (const auto& [turma, nomes] : lista)
        partes << turma + QLatin1Char(':') + nomes.join(QLatin1Char(','));
    return partes.join(QStringLiteral(" | ")).toStdString();
}

// The students named in a page's cells, by what the cell says after the
// name: nothing (a student of the class), or " - (MOVEMENT)".
std::map<QString, QString> AlunosDaPagina(const QString& pagina, const QString& prefixo = QString())
{
    static const QRegularExpression marcacao(QStringLiteral("<[^>]*>"));
    static const QRegularExpression aluno(QStringLiteral("^(ANA|BRUNO|CAIO|DORA|EDU)(?: - \\((.+)\\))?$"));
    std::map<QString, QString> alunos;
    for (QString celula : pagina.split(QStringLiteral("</td>"))) {
        celula = celula.replace(marcacao, QString()).replace(QStringLiteral("&nbsp;"), QStringLiteral(" ")).trimmed();
        if (!prefixo.isEmpty()) {
            if (!celula.startsWith(prefixo))
                continue;
            celula = celula.mid(prefixo.size()).trimmed();
        }
        const auto achado = aluno.match(celula);
        if (achado.hasMatch())
            alunos[achado.captured(1)] = achado.captured(2);
    }
    return alunos;
}

// A page's students of one class, read into the answer.
void AnotarPagina(TResposta& resposta, const QString& turma, const std::map<QString, QString>& alunos)
{
    for (const auto& [nome, movimento] : alunos) {
        if (movimento.isEmpty())
            Anotar(resposta.Matriculados, turma, nome);
        else if (movimento == QStringLiteral("TRANSFERIDO"))
            Anotar(resposta.Transferidos, turma, nome);
        else if (movimento == QStringLiteral("DESMATRICULADO"))
            Anotar(resposta.Desmatriculados, turma, nome);
        else
            ADD_FAILURE() << nome.toStdString() << " shown in " << turma.toStdString() << " as "
                          << movimento.toStdString();
    }
}

class MatriculasAposFinalizacao : public TesteFinalizacao {
protected:
    void SetUp() override
    {
        TesteFinalizacao::SetUp();
        m_documentos = std::make_unique<TDocumentosTeste>(m_abertos);
        RegistrarModulosTurmas();
        RegistrarModulosAlunos();
        RegistrarModulosHistoricos();
        RegistrarModulosAtas();
        RegistrarModulosResultadosFinais();
        RegistrarModulosNotas();
        RegistrarModulosLancamentos();
        // DORA passed as well: she goes on to 2A with ANA.
        Executar(QStringLiteral("UPDATE TABALUNO SET RESULTADOFINAL = 'APROVADO' WHERE CODIGOALUNO = 4"));
        AntesDaFinalizacao();
        const TData rematricula = DataRematricula();
        QList<int> respostas;
        if (rematricula < kInicioAnoNovo)
            respostas << Dialogos::BotaoSim;  // yes, an enrolment dated before the new calendar begins
        respostas << Dialogos::BotaoSim;
        const TFim fim = Finalizar(2, respostas, [rematricula](TUIFinalizacaoAnoLetivo& janela) {
            Controle<QLineEdit>(&janela, "MskDataRematricula")->setText(rematricula.Formatar());
        });
        ASSERT_EQ(fim.Resultado, 1) << fim.ResultadoTarefa.toStdString() << " | "
                                    << Mensagens().join(" | ").toStdString();
        Dialogos::LimparExibidos();
        AnoNovo();
        TransferirDora();
    }
    void TearDown() override
    {
        TLGAlunos::Liberar();
        TLGTurmas::Liberar();
        TLGAtas::Liberar();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        TLGTurmas::SetAlunos({});
        TLGAlunos::SetTurmas({});
        RegistroConsultas::Limpar();
        m_documentos.reset();
        TesteFinalizacao::TearDown();
    }

    // What else the closed year held, for a fixture of its own.
    virtual void AntesDaFinalizacao() {}
    // The closing's date of the new enrolments and the day DORA leaves.
    virtual TData DataRematricula() const { return kInicioAnoNovo; }
    virtual TData DataTransferencia() const { return TData(2027, 5, 10); }
    // DORA left before the new year began: her stay in 2A never began.
    bool SaiuAntesDoAno() const { return DataTransferencia() < kInicioAnoNovo; }
    // Where each window and report shows DORA as transferred.
    TPorTurma Transferidos() const { return SaiuAntesDoAno() ? TPorTurma() : kTransferidos; }

    // What each window and report says, asked by the tests below of each
    // fixture.
    void ConferirJanelasDasTurmas();
    void ConferirPaginaDaTurma();
    void ConferirGradeDeAlunos();
    void ConferirRelatorios();

    // The new year as a school begins it: the series' formulas, 2º ANO's
    // first period and a second discipline in 2A, lessons given in both
    // classes, a grade of each student below the average (so the
    // below-average report lists them) and none in ARTES (so the pending
    // one does too).
    void AnoNovo()
    {
        for (const char* sql :
             {"UPDATE TABSERIE SET MODULO = 'II', AULASDIA = 4, AVALIACAO = 'MÉDIA', FORMULAMEDIA = '(B1)/1#', "
              "FORMULAMEDIAFINAL = 'MAIOR_ENTRE_MEDIA_RECUPERACOES' WHERE CODIGOCURSO = 1",
              "INSERT INTO TABPERIODOSLETIVOS (CODIGOPERIODOLETIVO, CODIGOSERIE, CODIGOORDEM, NOME, TIPO, AVALIACAO, "
              "PESO, MEDIA) VALUES (2, 2, 1, 'B1', 'NORMAL', 'MÉDIA', 10, 6)",
              "INSERT INTO TABDISCIPLINA (CODIGODISCIPLINA, CODIGOSERIE, NOME, VALIDANOTAS, ORDEM) "
              "VALUES (21, 2, 'ARTES', 'NÃO', 2)",
              "INSERT INTO TABTURMA_DISCIPLINA_PROFESSOR (CODIGOTURMA, CODIGODISCIPLINA) VALUES (2, 21)",
              "INSERT INTO TABAULADADA (CODIGOTURMA, CODIGOPERIODOLETIVO, CODIGODISCIPLINA, AULASDADAS) "
              "VALUES (1, 1, 10, 40)",
              "INSERT INTO TABAULADADA (CODIGOTURMA, CODIGOPERIODOLETIVO, CODIGODISCIPLINA, AULASDADAS) "
              "VALUES (2, 2, 20, 40)",
              "INSERT INTO TABNOTA (CODIGOALUNO, CODIGOPERIODOLETIVO, CODIGODISCIPLINA, NOTA, FALTA) "
              "VALUES (3, 1, 10, '3.000', 2)",
              "INSERT INTO TABNOTA (CODIGOALUNO, CODIGOPERIODOLETIVO, CODIGODISCIPLINA, NOTA, FALTA) "
              "VALUES (1, 2, 20, '5.000', 4)",
              "INSERT INTO TABNOTA (CODIGOALUNO, CODIGOPERIODOLETIVO, CODIGODISCIPLINA, NOTA, FALTA) "
              "VALUES (4, 2, 20, '4.000', 1)"})
            Executar(QString::fromUtf8(sql));
    }

    // DORA leaves 2A for a school outside the network.
    void TransferirDora()
    {
        TUsoLogica<TLGAlunos> alunos;
        const std::unique_ptr<TAluno> dora = alunos->RecuperarAluno(kDora);
        ASSERT_NE(dora, nullptr);
        const TTurmaRegular nenhuma;
        const TSerie semSerie;
        const TCurso semCurso;
        TTransacaoLogica unidade(QStringLiteral("GerarResultadoFinal"));
        ASSERT_TRUE(
            TGerarMovimentoRegularTransferido(*dora, nenhuma, semSerie, semCurso, QString(), 0, DataTransferencia())
                .Executar())
            << Mensagens().join(" | ").toStdString();
        unidade.Confirmar();
        ASSERT_EQ(Confirmado(QStringLiteral("SELECT COALESCE(CODIGOTURMA, '-') || '|' || RESULTADOFINAL FROM TABALUNO "
                                            "WHERE CODIGOALUNO = 4"))
                      .toString(),
                  SaiuAntesDoAno() ? QStringLiteral("-|TRANSFERIDO") : QStringLiteral("2|TRANSFERIDO"));
        // Her stay in 2A: the closing's enrolment, ended by the transfer;
        // none when she left before it began.
        ASSERT_EQ(Confirmado(QStringLiteral("SELECT COALESCE(LIST(V, '|'), '-') FROM (SELECT MOVIMENTO || '@' || "
                                            "DATAMOVIMENTO AS V FROM TABALUNOSTURMAS WHERE CODIGOALUNO = 4 AND "
                                            "CODIGOTURMA = 2 ORDER BY CODIGOALUNOTURMA)"))
                      .toString(),
                  SaiuAntesDoAno() ? QStringLiteral("-")
                                   : QStringLiteral("MATRICULADO@%1|TRANSFERIDO@%2")
                                         .arg(DataRematricula().ParaQDate().toString(Qt::ISODate),
                                              DataTransferencia().ParaQDate().toString(Qt::ISODate)));
    }

    static QString NomeTurma(int codigo)
    {
        return Valor(QStringLiteral("SELECT NOME FROM TABTURMA WHERE CODIGOTURMA = :T"), {{QStringLiteral("T"), codigo}})
            .toString();
    }

    // The class dialog's students page, opened to view the class: each
    // row's "Movimento na turma" by the student's name; the totals under
    // the list are checked against the rows.
    std::map<QString, QString> LinhasDaJanelaDaTurma(int turma)
    {
        std::map<QString, QString> linhas;
        TUsoLogica<TLGTurmas> turmas;
        Responder<QDialog>([&](QDialog* d) {
            d->show();
            QApplication::processEvents();
            auto* lista = Controle<QTreeWidget>(d, "LstAlunos");
            int matriculados = 0;
            for (int i = 0; i < lista->topLevelItemCount(); ++i) {
                linhas[lista->topLevelItem(i)->text(2)] = lista->topLevelItem(i)->text(5);
                matriculados += lista->topLevelItem(i)->text(5) == QStringLiteral("MATRICULADO");
            }
            EXPECT_EQ(Controle<QLabel>(d, "LblTotalAlunos")->text(), QString::number(lista->topLevelItemCount()));
            EXPECT_EQ(Controle<QLabel>(d, "LblTotalAlunosTurma")->text(), QString::number(matriculados));
            return int(QDialog::Rejected);
        });
        turmas->CadastrarTurma(EnAcao::Visualizacao, turma);
        return linhas;
    }

    // The class dialog's students page as it reads: each row's "N°", name
    // and "Movimento na turma", then its two totals.
    QStringList PaginaDaTurma(int turma)
    {
        QStringList pagina;
        TUsoLogica<TLGTurmas> turmas;
        Responder<QDialog>([&](QDialog* d) {
            d->show();
            QApplication::processEvents();
            auto* lista = Controle<QTreeWidget>(d, "LstAlunos");
            for (int i = 0; i < lista->topLevelItemCount(); ++i) {
                const QTreeWidgetItem* linha = lista->topLevelItem(i);
                pagina << QStringList{linha->text(0), linha->text(2), linha->text(5)}.join(QLatin1Char(' '));
            }
            pagina << QStringLiteral("Total de alunos: ") + Controle<QLabel>(d, "LblTotalAlunos")->text()
                   << QStringLiteral("Matriculados: ") + Controle<QLabel>(d, "LblTotalAlunosTurma")->text();
            return int(QDialog::Rejected);
        });
        turmas->CadastrarTurma(EnAcao::Visualizacao, turma);
        return pagina;
    }

    // The class grade window ("Lançar notas" of the class): each row's
    // "Resultado final" and "Situação", as "RESULT|SITUATION".
    std::map<QString, QString> LinhasDoLancamentoDeNotas(int turma)
    {
        std::map<QString, QString> linhas;
        TUsoLogica<TLGTurmas> turmas;
        NaJanela<TUICadastroNotasTurma>([&](TUICadastroNotasTurma* j) {
            auto* grade = Controle<QTableWidget>(j, "SgrdNotas");
            for (int i = 0; i < grade->rowCount(); ++i)
                linhas[grade->item(i, TUICadastroNotasTurma::ColAluno)->text()] =
                    grade->item(i, TUICadastroNotasTurma::ColResultado)->text() + QLatin1Char('|') +
                    grade->item(i, TUICadastroNotasTurma::ColSituacao)->text();
            Clicar(j, "BtnFechar");
        });
        turmas->LancarNotasTurma(turma, 1);
        return linhas;
    }

    // The answer of a window from its rows: `leitura` gives what a row says.
    TResposta DasLinhas(const std::function<std::map<QString, QString>(int turma)>& linhas,
                        const std::map<QString, TPorTurma TResposta::*>& leitura)
    {
        TResposta resposta;
        for (int turma : {k1A, k2A}) {
            SCOPED_TRACE(NomeTurma(turma).toStdString());
            for (const auto& [nome, texto] : linhas(turma)) {
                const auto lista = leitura.find(texto);
                if (lista == leitura.end())
                    ADD_FAILURE() << nome.toStdString() << ": \"" << texto.toStdString() << "\"";
                else
                    Anotar(resposta.*(lista->second), NomeTurma(turma), nome);
            }
        }
        return resposta;
    }

    // The class reports, printed for each class as their windows print them.
    TResposta RelatorioPorTurma(const std::function<void(int turma)>& imprimir, const QString& prefixo = QString())
    {
        TResposta resposta;
        for (int turma : {k1A, k2A}) {
            SCOPED_TRACE(NomeTurma(turma).toStdString());
            QFile::remove(CaminhoExportFile());
            imprimir(turma);
            const QString pagina = Relatorios::PaginaEscrita();
            EXPECT_FALSE(pagina.isEmpty()) << Mensagens().join(" | ").toStdString();
            AnotarPagina(resposta, NomeTurma(turma), AlunosDaPagina(pagina, prefixo));
        }
        return resposta;
    }

    static QStringList Escopo(int turma)
    {
        return {QStringLiteral("Escola=ESCOLA A"), QStringLiteral("Curso=FUNDAMENTAL"),
                turma == k1A ? QStringLiteral("Serie=1º ANO") : QStringLiteral("Serie=2º ANO"),
                QStringLiteral("Turma=") + NomeTurma(turma)};
    }

    QList<QUrl> m_abertos;
    std::unique_ptr<TDocumentosTeste> m_documentos;
};

}  // namespace

// The class dialog lists the stays of the class's new year with their own
// movement there, and the class grade window each with its result and its
// situation in the class: both name the same enrolled students, DORA as
// transferred where she was; the closed year's stays of 1A, which its
// minutes keep, are in neither.
void MatriculasAposFinalizacao::ConferirJanelasDasTurmas()
{
    const struct {
        const char* Fonte;
        std::function<TResposta()> Perguntar;
    } fontes[] = {
        {"class dialog",
         [this] {
             return DasLinhas([this](int turma) { return LinhasDaJanelaDaTurma(turma); },
                              {{QStringLiteral("MATRICULADO"), &TResposta::Matriculados},
                               {QStringLiteral("TRANSFERIDO"), &TResposta::Transferidos},
                               {QStringLiteral("DESMATRICULADO"), &TResposta::Desmatriculados}});
         }},
        {"class grade window",
         [this] {
             return DasLinhas([this](int turma) { return LinhasDoLancamentoDeNotas(turma); },
                              {{QStringLiteral("CURSANDO|EM ABERTO"), &TResposta::Matriculados},
                               {QStringLiteral("TRANSFERIDO|FINALIZADO"), &TResposta::Transferidos},
                               {QStringLiteral("DESMATRICULADO|FINALIZADO"), &TResposta::Desmatriculados}});
         }},
    };
    for (const auto& fonte : fontes) {
        SCOPED_TRACE(fonte.Fonte);
        const TResposta resposta = fonte.Perguntar();
        EXPECT_EQ(resposta.Matriculados, kMatriculados) << Texto(resposta.Matriculados);
        EXPECT_EQ(resposta.Transferidos, Transferidos()) << Texto(resposta.Transferidos);
        EXPECT_EQ(resposta.Desmatriculados, TPorTurma()) << Texto(resposta.Desmatriculados);
    }
    // The students page prints the enrolled students of its class's list.
    TUsoLogica<TLGTurmas> turmas;
    TPorTurma impressos;
    for (int turma : {k1A, k2A}) {
        const std::unique_ptr<TListaAlunos> lista = turmas->RecuperarAlunosMatriculados(turma, false);
        for (int i = 0; i < lista->Quantidade(); ++i)
            Anotar(impressos, NomeTurma(turma), lista->Item(i)->Nome());
    }
    EXPECT_EQ(impressos, kMatriculados) << Texto(impressos);
    // The class grid's count of enrolments is the dialogs' too.
    EXPECT_EQ(Valor(QStringLiteral("SELECT LIST(NOME || ':' || MATRICULAS, ' ') FROM (SELECT NOME, MATRICULAS FROM "
                                   "VISTURMAS WHERE CODIGOCURSO = 1 ORDER BY NOME)"))
                  .toString(),
              QStringLiteral("1A:1 2A:1"));
}

// The student grid says where each student is, the transferred one in the
// transferred colour; grouped by class it counts in each class the
// students the class dialog calls enrolled; and each student's grade
// window, reached from the grid, names the same class (the unlinked ones
// are refused as not enrolled).
void MatriculasAposFinalizacao::ConferirGradeDeAlunos()
{
    TLGAlunos::Criar()->AbrirConsulta();
    auto* janela = static_cast<TUIConsultaAlunos*>(TLGAlunos::Instancia()->JanelaConsulta());
    ASSERT_NE(janela, nullptr);
    janela->resize(1300, 700);
    TGradeConsulta* grade = janela->Grade();
    TConjuntoDados* dados = grade->Dados();
    const QList<TEntradaLegenda> legenda = EnLegendaAlunos::Entradas();
    // The row of a student, found again before each use (a window the
    // grid opens may have refreshed it).
    const auto linha = [&](qint64 codigo) {
        dados->BuscarTodos();
        for (int i = 0; i < dados->rowCount(); ++i)
            if (dados->Valor(i, QStringLiteral("CODIGOALUNO")).toLongLong() == codigo)
                return i;
        ADD_FAILURE() << "no row of student " << codigo;
        return 0;
    };

    TResposta daGrade, dasNotas;
    QStringList naoMatriculados, recusas;
    for (qint64 codigo : {kAna, kBruno, kCaio, kDora, kEdu}) {
        const int i = linha(codigo);
        const QString nome = dados->Valor(i, QStringLiteral("NOME")).toString();
        const QString turma = dados->Valor(i, QStringLiteral("TURMA")).toString();
        const QString resultado = dados->Valor(i, QStringLiteral("RESULTADOFINAL")).toString();
        const bool naGrade = dados->Valor(i, QStringLiteral("MATRICULADO")).toString() == QStringLiteral("SIM");
        if (!naGrade)
            naoMatriculados << nome;
        else if (resultado == QStringLiteral("CURSANDO"))
            Anotar(daGrade.Matriculados, turma, nome);
        else if (resultado == QStringLiteral("TRANSFERIDO"))
            Anotar(daGrade.Transferidos, turma, nome);
        // Transferred out of her class, or, gone before her stay began, in
        // no class at all.
        if (resultado == QStringLiteral("TRANSFERIDO"))
            EXPECT_EQ(grade->CorLinha(i), std::optional<QColor>(Cores::ParaQColor(legenda[naGrade ? 3 : 2].Cor)))
                << nome.toStdString();

        // The student's grades, from the grid's "Lançar notas": the window
        // for an enrolled student, a refusal for the others.
        grade->setCurrentIndex(grade->Modelo()->index(i, 1));
        Dialogos::LimparExibidos();
        const bool matriculado = !naoMatriculados.contains(nome);
        if (matriculado)
            NaJanela<TUICadastroNotas>([&](TUICadastroNotas* n) {
                const QString resultadoJanela = Controle<QLabel>(n, "LblResultado")->text();
                const QString turmaJanela = Controle<QLineEdit>(n, "EdtTurma")->text();
                if (resultadoJanela == QStringLiteral("CURSANDO"))
                    Anotar(dasNotas.Matriculados, turmaJanela, nome);
                else if (resultadoJanela == QStringLiteral("TRANSFERIDO"))
                    Anotar(dasNotas.Transferidos, turmaJanela, nome);
                else
                    ADD_FAILURE() << nome.toStdString() << ": " << resultadoJanela.toStdString();
                Clicar(n, "BtnCancelar");
            });
        Controle<QAction>(janela, "ActLancarNotas")->trigger();
        if (!matriculado)
            recusas << nome + QStringLiteral(": ") + Mensagens().join(QLatin1Char('|'));
        EXPECT_EQ(Dialogos::RespostasPendentes(), 0) << nome.toStdString();
    }
    // Unlinked by the closing, and DORA when she left before her stay began.
    QStringList fora{QStringLiteral("BRUNO"), QStringLiteral("EDU")};
    if (SaiuAntesDoAno())
        fora << QStringLiteral("DORA");
    fora.sort();
    naoMatriculados.sort();
    EXPECT_EQ(naoMatriculados, fora);
    EXPECT_EQ(daGrade.Matriculados, kMatriculados) << Texto(daGrade.Matriculados);
    EXPECT_EQ(daGrade.Transferidos, Transferidos()) << Texto(daGrade.Transferidos);
    EXPECT_EQ(dasNotas.Matriculados, kMatriculados) << Texto(dasNotas.Matriculados);
    EXPECT_EQ(dasNotas.Transferidos, Transferidos()) << Texto(dasNotas.Transferidos);
    recusas.sort();
    const QString naoMatriculado =
        QStringLiteral("Não é possível realizar a operação, pois o aluno selecionado não está matriculado.");
    QStringList recusasEsperadas;
    for (const QString& nome : fora)
        recusasEsperadas << nome + QStringLiteral(": ") + naoMatriculado;
    EXPECT_EQ(recusas, recusasEsperadas);

    // Grouped by class: "Alunos na turma" is who the class dialog calls
    // enrolled; "Alunos matriculados" every student whose class it is.
    Controle<QAction>(janela, "ActPorTurma")->trigger();
    ASSERT_TRUE(janela->Agrupado());
    dados = grade->Dados();
    dados->BuscarTodos();
    QStringList contagens;
    for (int i = 0; i < dados->rowCount(); ++i)
        contagens << QStringLiteral("%1:%2:%3")
                         .arg(dados->Valor(i, QStringLiteral("NOME")).toString(),
                              dados->Valor(i, QStringLiteral("MESANIVERSARIO")).toString(),
                              dados->Valor(i, QStringLiteral("SEXO")).toString());
    EXPECT_EQ(contagens,
              (QStringList{QStringLiteral("1A:1:1"), SaiuAntesDoAno() ? QStringLiteral("2A:1:1") : QStringLiteral("2A:2:1")}));
}

// The reports of one class list its students as the class dialog does, each
// student who left it in the new year named with how (the attendance and
// grades reports; the closed year's stays are that year's, in none of them);
// the pending and below-average reports of a class list only its students; the quantitative situation
// counts per series the same enrolled students, and DORA as transferred.
void MatriculasAposFinalizacao::ConferirRelatorios()
{
    TUsoLogica<TLGTurmas> turmas;
    const auto frequencia = [&](int turma) {
        const int periodo = turma == k1A ? 1 : 2;
        TLGImpressaoRelatorios::ImprimirFrequenciaAlunos(
            turma, turma, periodo,
            Escopo(turma) << QStringLiteral("Periodo=B1") << QStringLiteral("Frequencia=75"));
    };
    const auto notasDaTurma = [&](int turma) {
        const auto carregada = turmas->RecuperarTurma(turma);
        const TPeriodoLetivo* periodo = carregada->PeriodosLetivos()->PeriodoPorCodigo(turma == k1A ? 1 : 2);
        TImpressaoRelatorioNotasTurma(*carregada, turmas->RecuperarPeriodoAnoTurma(turma), periodo, nullptr).Imprimir();
    };
    const auto pendentes = [&](int turma) {
        TImpressaoRelatorioAlunosPendentes relatorio;
        relatorio.SetPorTurma(true);
        relatorio.SetCodigoTurma(turma);
        relatorio.SetCodigoCurso(1);
        relatorio.SetCodigoEscola(1);
        relatorio.SetAnoLetivo(QStringLiteral("2027"));
        relatorio.Imprimir();
    };
    const auto abaixoDaMedia = [&](int turma) {
        TLGImpressaoRelatorios::ImprimirAlunosAbaixoMedia(
            1, {QStringLiteral("FiltroEscola=false"), QStringLiteral("FiltroTurma=true"),
                QStringLiteral("FiltroTodasTurmas=false"), QStringLiteral("EscolaPorTurma=ESCOLA A"),
                QStringLiteral("CursoPorTurma=FUNDAMENTAL"),
                turma == k1A ? QStringLiteral("Serie=1º ANO") : QStringLiteral("Serie=2º ANO"),
                QStringLiteral("Turma=") + NomeTurma(turma), QStringLiteral("AnoLetivo=2027")});
    };
    const struct {
        const char* Fonte;
        std::function<void(int)> Imprimir;
        QString Prefixo;  // before the name in the student's cell
    } relatorios[] = {
        {"attendance", frequencia, QString()},
        {"class grades", notasDaTurma, QString()},
        {"pending students", pendentes, QStringLiteral("Nome:")},
        {"below the average", abaixoDaMedia, QString()},
    };
    for (const auto& relatorio : relatorios) {
        SCOPED_TRACE(relatorio.Fonte);
        const TResposta resposta = RelatorioPorTurma(relatorio.Imprimir, relatorio.Prefixo);
        EXPECT_EQ(resposta.Matriculados, kMatriculados) << Texto(resposta.Matriculados);
        // The pending students are those still enrolled: DORA is not.
        EXPECT_EQ(resposta.Transferidos, relatorio.Prefixo.isEmpty() ? Transferidos() : TPorTurma())
            << Texto(resposta.Transferidos);
        EXPECT_EQ(resposta.Desmatriculados, TPorTurma()) << Texto(resposta.Desmatriculados);
    }

    // The quantitative situation of the course: per series, those whose
    // class is of it, and among them the transferred.
    QFile::remove(CaminhoExportFile());
    TLGImpressaoRelatorios::ImprimirSituacaoAlunos(0, 1, {QStringLiteral("FiltroEscola=false"),
                                                          QStringLiteral("Curso=FUNDAMENTAL")});
    const QString pagina = Relatorios::PaginaEscrita();
    static const QRegularExpression marcacao(QStringLiteral("<[^>]*>"));
    QStringList series;
    for (const QString& linha : pagina.split(QStringLiteral("</tr>"))) {
        QStringList celulas;
        for (QString celula : linha.split(QStringLiteral("</td>")))
            if (celula.contains(QStringLiteral("<td")))
                celulas << celula.replace(marcacao, QString()).trimmed();
        // Series, MATRICULADOS, TRANSFERIDOS (each with its percentage).
        if (celulas.size() == 13 && celulas[0].contains(QStringLiteral("ANO")))
            series << QStringLiteral("%1:%2:%3").arg(celulas[0], celulas[1], celulas[3]);
    }
    EXPECT_EQ(series, (QStringList{QStringLiteral("1º ANO:1:0"),
                                   SaiuAntesDoAno() ? QStringLiteral("2º ANO:1:0") : QStringLiteral("2º ANO:2:1")}));
}

namespace {

// The secretary re-enrols on the closing's day, before the new calendar
// begins, and DORA leaves two days later, still before it begins: she never
// was in 2A, and the new year holds her nowhere.
class TransferidaAntesDoAnoNovo : public MatriculasAposFinalizacao {
protected:
    TData DataRematricula() const override { return TData(2026, 12, 16); }
    TData DataTransferencia() const override { return TData(2026, 12, 18); }
};

}  // namespace

// The class dialog of the new year numbers and counts the year's students
// only: in 1A, whose four stays the closed year ended, CAIO is the first and
// only one; 2A holds ANA and DORA, who left it (not DORA when she left before
// her stay there began).
void MatriculasAposFinalizacao::ConferirPaginaDaTurma()
{
    EXPECT_EQ(PaginaDaTurma(k1A), (QStringList{QStringLiteral("1 CAIO MATRICULADO"), QStringLiteral("Total de alunos: 1"),
                                               QStringLiteral("Matriculados: 1")}));
    EXPECT_EQ(PaginaDaTurma(k2A),
              SaiuAntesDoAno()
                  ? (QStringList{QStringLiteral("1 ANA MATRICULADO"), QStringLiteral("Total de alunos: 1"),
                                 QStringLiteral("Matriculados: 1")})
                  : (QStringList{QStringLiteral("1 ANA MATRICULADO"), QStringLiteral("2 DORA TRANSFERIDO"),
                                 QStringLiteral("Total de alunos: 2"), QStringLiteral("Matriculados: 1")}));
}

TEST_F(MatriculasAposFinalizacao, JanelasDasTurmasDizemOMesmo) { ConferirJanelasDasTurmas(); }
TEST_F(MatriculasAposFinalizacao, JanelaDaTurmaNumeraEContaOsAlunosDoAno) { ConferirPaginaDaTurma(); }
TEST_F(MatriculasAposFinalizacao, GradeDeAlunosENotasDoAlunoDizemOMesmo) { ConferirGradeDeAlunos(); }
TEST_F(MatriculasAposFinalizacao, RelatoriosDizemOMesmo) { ConferirRelatorios(); }
TEST_F(TransferidaAntesDoAnoNovo, JanelasDasTurmasDizemOMesmo) { ConferirJanelasDasTurmas(); }
TEST_F(TransferidaAntesDoAnoNovo, JanelaDaTurmaNumeraEContaOsAlunosDoAno) { ConferirPaginaDaTurma(); }
TEST_F(TransferidaAntesDoAnoNovo, GradeDeAlunosENotasDoAlunoDizemOMesmo) { ConferirGradeDeAlunos(); }
TEST_F(TransferidaAntesDoAnoNovo, RelatoriosDizemOMesmo) { ConferirRelatorios(); }

namespace {

// EDU was relocated from 1A to a new class 1B of the same series in June of
// the closed year, passed, and was re-enrolled into 2A.
class RemanejadoNoAnoFinalizado : public MatriculasAposFinalizacao {
protected:
    void AntesDaFinalizacao() override
    {
        for (const char* sql :
             {"INSERT INTO TABTURMA (CODIGOTURMA, CODIGOESCOLA, CODIGOSERIE, NOME, TURNO) VALUES (4, 1, 1, '1B', "
              "'VESPERTINO')",
              "INSERT INTO TABTURMA_DISCIPLINA_PROFESSOR (CODIGOTURMA, CODIGODISCIPLINA) VALUES (4, 10)",
              "INSERT INTO TABALUNOSTURMAS (CODIGOALUNO, CODIGOTURMA, ORDEMTURMA, MOVIMENTO, DATAMOVIMENTO) "
              "VALUES (5, 1, 5, 'REMANEJADO', '2026-06-01')",
              "INSERT INTO TABALUNOMOVIMENTACAO (CODIGOALUNO, CODIGOESCOLA, CODIGOTURMAREGULAR, MOVIMENTO, DATA) "
              "VALUES (5, 1, 1, 'REMANEJADO', '2026-06-01')",
              "INSERT INTO TABALUNOSTURMAS (CODIGOALUNO, CODIGOTURMA, ORDEMTURMA, MOVIMENTO, DATAMOVIMENTO) "
              "VALUES (5, 4, 1, 'MATRICULADO', '2026-06-01')",
              "INSERT INTO TABALUNOMOVIMENTACAO (CODIGOALUNO, CODIGOESCOLA, CODIGOTURMAREGULAR, MOVIMENTO, DATA) "
              "VALUES (5, 1, 4, 'MATRICULADO', '2026-06-01')",
              "UPDATE TABALUNO SET CODIGOTURMA = 4, RESULTADOFINAL = 'APROVADO', PREMATRICULADO = 'SIM' "
              "WHERE CODIGOALUNO = 5",
              "INSERT INTO TABALUNOSPREMATRICULAS (CODIGOALUNO, CODIGOTURMA, DATA, HORA) VALUES (5, 2, '2026-11-10', "
              "'10:00')"})
            Executar(QString::fromUtf8(sql));
    }
};

}  // namespace

// EDU's stays in 1A (left for 1B in June) and in 1B (ended by the closing)
// are the closed year's: the new year's class windows list him only in 2A,
// where he is now. A relocation in the new year is the year's: CAIO, moved
// from 1A to 1B in April, shows in 1A with the class he went to then, no
// longer EM ABERTO there, and in 1B as enrolled.
TEST_F(RemanejadoNoAnoFinalizado, TurmaDeixadaDizParaOndeOAlunoFoiEntao)
{
    const int k1B = 4;
    for (int turma : {k1A, k1B}) {
        SCOPED_TRACE(NomeTurma(turma).toStdString());
        EXPECT_EQ(LinhasDaJanelaDaTurma(turma).count(QStringLiteral("EDU")), 0u);
        EXPECT_EQ(LinhasDoLancamentoDeNotas(turma).count(QStringLiteral("EDU")), 0u);
    }
    EXPECT_EQ(LinhasDaJanelaDaTurma(k2A)[QStringLiteral("EDU")], QStringLiteral("MATRICULADO"));
    EXPECT_EQ(LinhasDoLancamentoDeNotas(k2A)[QStringLiteral("EDU")], QStringLiteral("CURSANDO|EM ABERTO"));
    for (const char* sql :
         {"INSERT INTO TABALUNOSTURMAS (CODIGOALUNO, CODIGOTURMA, ORDEMTURMA, MOVIMENTO, DATAMOVIMENTO) "
          "VALUES (3, 1, 1, 'REMANEJADO', '2027-04-01')",
          "INSERT INTO TABALUNOMOVIMENTACAO (CODIGOALUNO, CODIGOESCOLA, CODIGOTURMAREGULAR, MOVIMENTO, DATA) "
          "VALUES (3, 1, 1, 'REMANEJADO', '2027-04-01')",
          "INSERT INTO TABALUNOSTURMAS (CODIGOALUNO, CODIGOTURMA, ORDEMTURMA, MOVIMENTO, DATAMOVIMENTO) "
          "VALUES (3, 4, 1, 'MATRICULADO', '2027-04-01')",
          "INSERT INTO TABALUNOMOVIMENTACAO (CODIGOALUNO, CODIGOESCOLA, CODIGOTURMAREGULAR, MOVIMENTO, DATA) "
          "VALUES (3, 1, 4, 'MATRICULADO', '2027-04-01')",
          "UPDATE TABALUNO SET CODIGOTURMA = 4 WHERE CODIGOALUNO = 3"})
        Executar(QString::fromUtf8(sql));
    EXPECT_EQ(LinhasDaJanelaDaTurma(k1A)[QStringLiteral("CAIO")], QStringLiteral("REMANEJADO P/ 1B"));
    EXPECT_EQ(LinhasDaJanelaDaTurma(k1B)[QStringLiteral("CAIO")], QStringLiteral("MATRICULADO"));
    EXPECT_EQ(LinhasDoLancamentoDeNotas(k1A)[QStringLiteral("CAIO")], QStringLiteral("REMANEJADO P/ 1B|FINALIZADO"));
    EXPECT_EQ(LinhasDoLancamentoDeNotas(k1B)[QStringLiteral("CAIO")], QStringLiteral("CURSANDO|EM ABERTO"));
}

// Step 12, the year closed: a second school of the network opens with a
// fifth year; Carla, retained and re-enrolled in the fifth year B from
// 01/02/2027, moves away in the holidays, on 21/12/2026, before the year
// begins: the closed year's last day, typed first, is refused with the days
// the window takes; the transfer's class finder shows
// her the new school's class and its school, but she leaves the network. Her
// transfer file, exported from the transfers' window, carries the finished
// year of 2026 her record holds; her transfer document, printed, says she
// left and shows that year. Her stay of 2027, which never began, is undone:
// no stay of hers ends before it begins, her school record, printed, ends
// with 2026, and the class window and the student grid no longer count her.
#include "SuporteAnoLetivo.h"

#include "DialogosTeste.h"
#include "UntRelogio.h"
#include "UntUICadastroGeraResultadoFinal.h"
#include "UntUICadastroTransferencias.h"
#include "UntUILocalizarTurmas.h"

#include <QAction>
#include <QDate>
#include <QDir>
#include <QLineEdit>
#include <QStringList>

#include <utility>

namespace {
// The step's day, the system clock's again after it.
struct THojeFixo {
    explicit THojeFixo(QDate hoje) { Relogio::Fixar([hoje] { return hoje; }); }
    ~THojeFixo() { Relogio::Fixar({}); }
    THojeFixo(const THojeFixo&) = delete;
    THojeFixo& operator=(const THojeFixo&) = delete;
};
}  // namespace

void AnoLetivo::TransferenciaNoAnoSeguinte()
{
    // The day the secretary records it, whatever day the run is on.
    const THojeFixo hoje(QDate(2026, 12, 21));
    const QString carla = QStringLiteral("CARLA DIAS MOURA");
    const QString turma = QStringLiteral("5º ANO B");
    // A second school of the network opens, with a fifth year of its own.
    const QString outraEscola = QStringLiteral("ESCOLA MUNICIPAL RUI BARBOSA");
    const QString outraTurma = QStringLiteral("5º ANO C");
    const QString curso = QStringLiteral("ENSINO FUNDAMENTAL DE 9 ANOS");
    IncluirEscola(QStringLiteral("escola municipal rui barbosa"), QStringLiteral("35012353"));
    OferecerCurso(curso, QStringLiteral("REGULAR"), curso, outraEscola);
    IncluirTurmaRegular(QStringLiteral("5º ANO"), outraEscola, QStringLiteral("5º ano c"));
    if (FalhouNoPasso())
        return;

    QWidget* alunos = AbrirConsulta("ActAlunos", "TUIConsultaAlunos");
    ASSERT_NE(alunos, nullptr);
    ASSERT_TRUE(Selecionar(alunos, "NOME", carla));
    NaJanela<TUICadastroGeraResultadoFinal>([&](TUICadastroGeraResultadoFinal* j) {
        Escolher(j, "CboResultadoFinal", QStringLiteral("TRANSFERIDO"));
        // The closed year's last day ended the only stay of hers that has
        // begun: she leaves after it, and the refusal says when.
        Digitar(j, "MskDataTransferencia", QStringLiteral("18122026"));
        Sair(j, "MskDataTransferencia");
        Dialogos::EnfileirarResposta(Dialogos::BotaoOk);  // the refusal read
        Clicar(j, "BtnSalvar");
        EXPECT_TRUE(j->isVisible());
        Digitar(j, "MskDataTransferencia", QStringLiteral("21122026"));
        Sair(j, "MskDataTransferencia");
        // "Escola:" is not typed into: it shows the school of the class
        // chosen through "..." ("Localizar uma turma"), a class of the
        // network outside her school.
        const auto campos = [j] {
            QStringList textos;
            for (const char* campo :
                 {"EdtTurmaTransferencia", "EdtSerieTransferencia", "EdtCursoTransferencia", "EdtEscolaTransferencia"})
                textos << Controle<QLineEdit>(j, campo)->text();
            return textos;
        };
        EXPECT_FALSE(Controle<QLineEdit>(j, "EdtEscolaTransferencia")->isEnabled());
        EscolherNaBusca<TUILocalizarTurmas>("DbgLocalizaTurma", outraTurma);
        Clicar(j, "BtnLocalizarTurmaTransferencia");
        EXPECT_EQ(campos(), (QStringList{outraTurma, QStringLiteral("5º ANO"), curso, outraEscola}))
            << "the class chosen fills its series, course and school";
        // She moves to another town after all: the finder closed without a
        // class leaves none, and no school.
        NaJanela<TUILocalizarTurmas>([](TUILocalizarTurmas* busca) { Clicar(busca, "BtnCancelar"); });
        Clicar(j, "BtnLocalizarTurmaTransferencia");
        EXPECT_EQ(campos(), (QStringList{QStringLiteral("(SELECIONE UMA TURMA CLICANDO NO BOTÃO AO LADO)"), QString(),
                                         QString(), QString()}));
        Dialogos::EnfileirarResposta(Dialogos::BotaoNao);  // the file later, from the transfers' window
        Clicar(j, "BtnSalvar");
    });
    Controle<QAction>(alunos, "ActGerarResultadoFinal")->trigger();
    ASSERT_EQ(Dialogos::RespostasPendentes(), 0) << Textos().join(" | ").toStdString();
    EXPECT_EQ(MensagensNovas(),
              QStringList({"A data informada deve ser maior do que a data da última movimentação do aluno na escola: "
                           "18/12/2026. Informe uma data entre 19/12/2026 e 21/12/2026.",
                           "Deseja exportar a transferência do aluno agora?"}));
    ASSERT_EQ(Banco("SELECT RESULTADOFINAL FROM TABALUNO WHERE NOME = 'CARLA DIAS MOURA'").toString(), "TRANSFERIDO");
    // She leaves from her stay of 2026: none of hers ends before it begins,
    // and 2027 holds no stay of hers.
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM TABALUNOSTURMAS L JOIN TABALUNO A ON A.CODIGOALUNO = L.CODIGOALUNO WHERE "
                     "A.NOME = 'CARLA DIAS MOURA' AND (L.DATAMOVIMENTO < L.DATAMATRICULA OR L.DATAMATRICULA >= "
                     "'2027-01-01')"),
              0);

    // The file, from the transfers' window.
    QWidget* transferencias = AbrirConsulta("ActTransferencias", "TUIConsultaTransferencias");
    ASSERT_NE(transferencias, nullptr);
    ASSERT_TRUE(Selecionar(transferencias, "NOMEALUNO", carla));
    const QString arquivo = QDir(BancoTeste::PastaTemporaria()).filePath(QStringLiteral("carla.transferencia"));
    ConferirSemParar([&] {
        EscolherArquivoNoDialogo(arquivo);
        Dialogos::EnfileirarResposta(Dialogos::BotaoOk);  // exported
        Controle<QAction>(transferencias, "ActExportarTransferencia")->trigger();
        if (Dialogos::RespostasPendentes() > 0) {
            ADD_FAILURE() << "no file was asked for";
            Dialogos::LimparRespostas();
        }
        EXPECT_EQ(MensagensNovas(), QStringList({"A transferência do aluno foi exportada com sucesso."}));
    });
    // Her record's fifth year of 2026: the grades of the minutes (her
    // Portuguese raised there) and the absences the grids were given.
    const QString portugues = QStringLiteral("LÍNGUA PORTUGUESA");
    const QString matematica = QStringLiteral("MATEMÁTICA");
    TResultadoDigitado portugues2026 = ResultadoDigitado(carla, QStringLiteral("5º ANO A"), portugues);
    portugues2026.Media = QStringLiteral("5,5");
    const TAnosHistorico historico = {
        {QStringLiteral("2026"),
         {{portugues, portugues2026}, {matematica, ResultadoDigitado(carla, QStringLiteral("5º ANO A"), matematica)}}}};
    ConferirSemParar([&] { ConferirArquivoTransferencia(arquivo, carla, turma, 2027, &historico); });

    // Her transfer document, printed from its window while it is open.
    ASSERT_TRUE(Selecionar(transferencias, "NOMEALUNO", carla));
    const QString documento = ImprimirPelaJanela<TUICadastroTransferencias>(transferencias);
    const QString documentoImpresso = PaginaImpressa();
    // Its transfer part against her stored transfer.
    ConferirSemParar([&] { ConferirDocumentoTransferencia(documentoImpresso, carla); });
    ConferirSemParar([&] {
        // Its series table, where the years are.
        const std::string series = Trecho(documento, QStringLiteral("Resultado Final"), {QStringLiteral("Estabelecimento:")})
                                       .toStdString();
        EXPECT_TRUE(documento.contains(carla)) << documento.left(600).toStdString();
        // The year she leaves is no year in progress: its partial results
        // are those up to the day she left.
        EXPECT_FALSE(documento.contains(QStringLiteral("CURSANDO"))) << series;
        EXPECT_TRUE(documento.contains(QStringLiteral("transferência até: 21/12/2026"))) << documento.toStdString();
        // The finished year's averages.
        for (const auto& [disciplina, nota] :
             {std::pair{portugues, portugues2026.Media},
              std::pair{matematica, historico.first().value(matematica).Media}})
            EXPECT_TRUE(MostraNota(documento, nota))
                << disciplina.toStdString() << " " << nota.toStdString() << " of 2026: " << series;
    });

    // Her school record, printed: her last year is 2026's, which she
    // finished; she was never in 2027's.
    const QString registro = ImprimirHistorico(carla);
    ConferirSemParar([&registro] {
        EXPECT_TRUE(registro.contains(QStringLiteral("5º ANO"))) << registro.toStdString();
        EXPECT_FALSE(registro.contains(QStringLiteral("CURSANDO"))) << registro.toStdString();
        EXPECT_FALSE(registro.contains(QStringLiteral("2027"))) << registro.toStdString();
    });

    // The fifth year B's minutes of 2026, printed: Bruno's row says when he
    // left.
    const QString ataB = ImprimirAta(turma, QStringLiteral("2026"));
    ConferirSemParar([&ataB] {
        const QString linha = Trecho(ataB, QStringLiteral("BRUNO COSTA LIMA"), {QStringLiteral("E para constar")});
        EXPECT_TRUE(linha.contains(QStringLiteral("TRANSFERIDO EM: 15/10/2026"))) << linha.toStdString();
    });

    // The class window and the student grid: she is enrolled nowhere, and
    // transferred out of the fifth year B.
    ConferirSemParar([this, turma] { ConferirMatriculados({turma}); });
}

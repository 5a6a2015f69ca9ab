// A whole school year run through the real windows from an empty database,
// as a secretary does it, and the next year's first steps: each step feeds
// the next and checks what the database holds afterwards; every grade typed
// into a grid is followed to the minutes, the records, the report card and
// the transfer file; every document printed is used in the program's own
// document window while the window that printed it is still open.
#include "SuporteAnoLetivo.h"

#include "ClsAplicacao.h"
#include "ClsDialogos.h"
#include "DialogosTeste.h"
#include "UntLGConfiguracoes.h"
#include "UntLGPrincipal.h"
#include "UntUICadastroContasUsuarios.h"
#include "UntUICadastroSenha.h"
#include "UntUIConfiguracoes.h"
#include "UntUIPrincipal.h"

#include <QApplication>
#include <QLabel>
#include <QStringList>

TEST_F(AnoLetivo, DoBancoVazioAoCensoPelasJanelas)
{
    ExecutarPassos({
        {"1. primeiro uso: estabelecimento, primeira conta, reinício e login", &AnoLetivo::PrimeiroUso},
        {"2. calendário com períodos e eventos; curso com etapa, séries, disciplinas, resultados e conceito",
         &AnoLetivo::CalendarioECurso},
        {"3. escola com o censo e o curso oferecido; professor e gestor vinculados; o gestor na escola",
         &AnoLetivo::EscolaEServidores},
        {"4. turma regular com disciplinas, professor e aulas; turma de AEE; turma complementar com atividade",
         &AnoLetivo::Turmas},
        {"5. três alunos depois das recusas; matrícula, remanejamento, pré-matrícula; o aluno visto da turma",
         &AnoLetivo::Alunos},
        {"6. notas e faltas de todos os períodos: pela janela da aluna e pela da turma", &AnoLetivo::NotasEFaltas},
        {"7a. resultados finais, boletim, transferência e cancelamento", &AnoLetivo::ResultadosFinais},
        {"7b. históricos, ata gerada, alterada e impressa", &AnoLetivo::AtaEHistorico},
        {"8. censo inicial com o relatório de críticas, censo final e importação em outro banco", &AnoLetivo::Censo},
        {"9. relatórios e gráficos; produto com entrada e saída; livro emprestado e devolvido",
         &AnoLetivo::RelatoriosEstoqueBiblioteca},
        {"10. finalização do ano letivo do curso no calendário seguinte", &AnoLetivo::FinalizacaoAnoLetivo},
        {"11. censo final do ano encerrado, pelas atas de resultados finais", &AnoLetivo::CensoFinal},
        {"12. 2027: segunda escola com turma; Carla no quinto ano de novo, transferida nas férias (a escola da turma "
         "escolhida vista); arquivo e documento de transferência com 2026",
         &AnoLetivo::TransferenciaNoAnoSeguinte},
        {"13. 2027: o sexto ano por conceito; os conceitos de Ana na ata e no histórico", &AnoLetivo::TurmaPorConceito},
    });
}

// The first start on a new database takes two runs: the first asks for the
// first account and the establishment and ends; the second logs in.
void AnoLetivo::PrimeiroUso()
{
    m_banco = NovoBanco();
    PrimeiroUsoEm(m_banco);
}

void AnoLetivo::PrimeiroUsoEm(const QString& banco)
{
    TLGConfiguracoes::Criar().SetCaminhoBanco(banco);
    Dialogos::EnfileirarResposta(Dialogos::BotaoOk);  // the establishment is missing
    Dialogos::EnfileirarResposta(Dialogos::BotaoOk);  // there are no users yet
    // Each answer is queued in the order its dialog or box opens.
    Responder<TUICadastroContasUsuario>([](TUICadastroContasUsuario* janela) {
        janela->show();
        Digitar(janela, "EdtNome", QStringLiteral("maria secretária"));
        Digitar(janela, "EdtLogin", QStringLiteral("maria"));
        Clicar(janela, "BtnDefinirSenha");
        Clicar(janela, "BtnSalvar");
        return janela->result();
    });
    Responder<TUICadastroSenha>([](TUICadastroSenha* senha) {
        Digitar(senha, "EdtSenha", QStringLiteral("ano2026"));
        Digitar(senha, "EdtConfirmarSenha", QStringLiteral("ano2026"));
        Clicar(senha, "BtnSalvar");
        return senha->result();
    });
    Acesso::ResponderLogin(QStringLiteral("maria"), QStringLiteral("ano2026"));
    Responder<TUIConfiguracoes>([](TUIConfiguracoes* janela) {
        janela->show();
        Digitar(janela, "EdtNomeEstabelecimento", QStringLiteral("SECRETARIA MUNICIPAL DE EDUCAÇÃO"));
        Escolher(janela, "CbxUFEstabelecimento", QStringLiteral("SP"));
        Escolher(janela, "CbxCidadeEstabelecimento", QStringLiteral("Campinas"));
        Clicar(janela, "BtnOk");
        return janela->result();
    });
    Dialogos::EnfileirarResposta(Dialogos::BotaoOk);  // the program ends
    TLGPrincipal::Create();
    ASSERT_EQ(Dialogos::RespostasPendentes(), 0) << Textos().join(" | ").toStdString();
    ASSERT_TRUE(Aplicacao::TerminoSolicitado()) << Textos().join(" | ").toStdString();
    EXPECT_EQ(MensagensNovas(),
              QStringList({"Os campos Nome, UF e Cidade do estabelecimento de ensino estão incorretos ou não estão "
                           "preenchidos. Verifique as configurações do sistema.",
                           "Não existem usuários cadastrados. Cadastre um novo usuário para acessar o sistema.",
                           "O sistema será finalizado para que as configurações sejam atualizadas."}));
    const auto valor = [&banco](const char* sql) { return BancoTeste::ValorConfirmado(banco, QString::fromUtf8(sql)); };
    EXPECT_EQ(valor("SELECT COUNT(*) FROM TABCONTASUSUARIOS WHERE LOGIN = 'MARIA'").toInt(), 1);
    EXPECT_EQ(valor("SELECT CODIGOUFEMITENTE || '/' || CODIGOMUNICIPIOEMITENTE FROM TABCONFIGURACOES").toString(),
              "35/3509502");
    EXPECT_EQ(valor("SELECT RAZAOSOCIALEMITENTE FROM TABCONFIGURACOES").toString(),
              "SECRETARIA MUNICIPAL DE EDUCAÇÃO");

    // The restart, in the same process: the main logic made again.
    Entrar(banco);
}

void AnoLetivo::Entrar(const QString& banco)
{
    TLGPrincipal::Liberar();
    // The earlier run's main window goes as the program's end takes it: a
    // query window opens in the one main window there is.
    QList<TUIPrincipal*> anteriores;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* anterior = qobject_cast<TUIPrincipal*>(w))
            anteriores << anterior;
    qDeleteAll(anteriores);
    Aplicacao::RedefinirTermino();
    EXPECT_EQ(MensagensNovas(), QStringList()) << "boxes of the run before the restart, which no check read";
    TLGConfiguracoes::Criar().SetCaminhoBanco(banco);
    Acesso::ResponderLogin(QStringLiteral("maria"), QStringLiteral("ano2026"));
    TLGPrincipal* principal = TLGPrincipal::Create();
    ASSERT_NE(principal, nullptr);
    ASSERT_NE(Principal(), nullptr) << Textos().join(" | ").toStdString();
    ASSERT_TRUE(BancoTeste::EsperarAte([&] { return Principal()->LoginRealizado(); }))
        << Textos().join(" | ").toStdString();
    EXPECT_EQ(Controle<QLabel>(Principal(), "LblUsuarioLogado")->text(), "Usuário logado: MARIA SECRETÁRIA");
    Principal()->show();
    EXPECT_EQ(MensagensNovas(), QStringList());
}

// Step 3: the school with its census pages and the course it offers; a
// teacher and a manager with their links to it; the manager chosen in the
// school.
#include "SuporteAnoLetivo.h"

#include "DialogosTeste.h"
#include "UntUICadastroEscolaCurso.h"
#include "UntUICadastroEscolaServidor.h"
#include "UntUICadastroEscolas.h"
#include "UntUICadastroServidores.h"
#include "UntUILocalizarCursos.h"
#include "UntUILocalizarEscolas.h"
#include "UntUILocalizarServidores.h"

#include <algorithm>

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QStringList>
#include <QTabWidget>
#include <QTableView>
#include <QTreeWidget>

namespace {

// Ticks the school's offer of a course's stage in the modality, on the
// census page of stages: the census rows of that stage, each by its exact
// text (saving refuses any of them left unticked while a course of the
// school uses the stage).
void MarcarEtapas(QWidget* janela, const QString& modalidade, const QStringList& etapasCenso)
{
    // Rows are matched on the modality and the stage together, since either text alone could tick
    // rows of another offer.
    auto* etapas = Controle<QTreeWidget>(janela, "LstEtapa");
    int marcadas = 0;
    for (int i = 0; i < etapas->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = etapas->topLevelItem(i);
        QStringList textos;
        // Starts at 1 because column 0 is the one that holds the check box.
        for (int c = 1; c < etapas->columnCount(); ++c)
            textos << item->text(c);
        // contains() on a QStringList compares whole texts, so a stage whose name merely begins
        // like another's is not taken for it.
        const bool daEtapa = std::any_of(textos.begin(), textos.end(),
                                         [&](const QString& texto) { return etapasCenso.contains(texto); });
        if (textos.contains(modalidade) && daEtapa) {
            etapas->setCurrentItem(item);
            item->setCheckState(0, Qt::Checked);
            ++marcadas;
        }
    }
    // With nothing ticked the trouble would only show later, at saving; failing here names the
    // modality and stages that were looked for. ADD_FAILURE does not leave the function.
    if (marcadas == 0)
        ADD_FAILURE() << "LstEtapa has no " << modalidade.toStdString() << " / "
                      << etapasCenso.join(" | ").toStdString();
}

void Pagina(QWidget* janela, const char* abas, const char* pagina)
{
    // The page must belong to the tab widget named in abas. For nested tabs the callers open the
    // outer page first and then the inner one.
    Controle<QTabWidget>(janela, abas)->setCurrentWidget(Controle<QWidget>(janela, pagina));
}

// A search window answered with the first row its parameter finds.
template <class T>
void Localizar(const QString& parametro, const char* grade)
{
    // The capture has to be by value: Localizar returns before the caller's click opens the
    // search, and by then a temporary passed as parametro is gone.
    NaJanela<T>([=](T* busca) {
        Digitar(busca, "EdtParametrosLocalizar", parametro);
        auto* dbg = Controle<QTableView>(busca, grade);
        // If nothing is found, no row is selected and BtnOk is clicked all the same; callers that
        // compare the filled field afterwards notice it there.
        if (dbg->model() && dbg->model()->rowCount() > 0)
            dbg->selectRow(0);
        Clicar(busca, "BtnOk");
    });
}

// Only fills in the form; IncluirEscola does the saving, after registering the handler for the
// window that opens next.
void Escola(TUICadastroEscolas* j, const QString& nome, const QString& codigoInep)
{
    Digitar(j, "EdtNome", nome);
    Digitar(j, "EdtEndereco", QStringLiteral("rua das flores"));
    Digitar(j, "EdtNumero", QStringLiteral("100"));
    Digitar(j, "EdtBairro", QStringLiteral("centro"));
    Escolher(j, "CboUF", QStringLiteral("SP"));
    Escolher(j, "CboMunicipio", QStringLiteral("Campinas"));
    Pagina(j, "PgcEscolas", "TabCensoEscolar");
    Pagina(j, "PgcCensoEscolar", "TabIdentificacao");
    Digitar(j, "EdtCodigoINEP", codigoInep);
    Escolher(j, "CboSituacao", QStringLiteral("EM ATIVIDADE"));
    Escolher(j, "CboDepAdministrativa", QStringLiteral("MUNICIPAL"));
    Escolher(j, "CboLocalizacao", QStringLiteral("URBANA"));
    // Not chosen, not shown: the census export will ask for it.
    EXPECT_EQ(Controle<QComboBox>(j, "CboLocalizacaoDiferenciada")->currentText(), QString());
    Marcar(j, "LstOrgaoPublico", QStringLiteral("SECRETARIA DE EDUCAÇÃO/MINISTÉRIO DA EDUCAÇÃO"));
    Pagina(j, "PgcCensoEscolar", "TabInfraEstrutura");
    Marcar(j, "LstLocal", QStringLiteral("PRÉDIO ESCOLAR"));
    Escolher(j, "CboOcupacaoPredio", QStringLiteral("PRÓPRIO"));
    Escolher(j, "CboPredioCompartilhado", QStringLiteral("NÃO"));
    Marcar(j, "LstDestinacaoLixo", QStringLiteral("SERVIÇO DE COLETA"));
    // The school building ticked, its rooms are typed as inside it.
    Digitar(j, "EdtSalasDentro", QStringLiteral("6"));
    Pagina(j, "PgcCensoEscolar", "TabEquipamentos");
    Digitar(j, "EdtComputadoresDesktop", QStringLiteral("10"));
}

// The staff member's link to the school, with the post, the function and
// the role a secretary chooses.
void Vinculo(QWidget* servidor, const QString& cargo, const QString& funcao, const QString& funcaoProfessor)
{
    // Registered first, as the window opens only with BtnAdicionarVinculo at the end. Its own
    // school search is nested in the same way, registered before BtnLocalizarEscola is clicked.
    NaJanela<TUICadastroEscolaServidor>([=](TUICadastroEscolaServidor* v) {
        // Searches by part of the name and takes the first row, so the school must be saved
        // already and come first among the matches.
        Localizar<TUILocalizarEscolas>(QStringLiteral("MONTEIRO"), "DbgLocalizaEscola");
        Clicar(v, "BtnLocalizarEscola");
        Escolher(v, "CboCargo", cargo);
        Digitar(v, "CboFuncao", funcao);
        // The manager in this step comes with an empty role, so the combo is left untouched for
        // him.
        if (!funcaoProfessor.isEmpty())
            Escolher(v, "CboFuncaoProfessor", funcaoProfessor);
        Escolher(v, "CboSituacaoFuncional", QStringLiteral("CONCURSADO/EFETIVO/ESTÁVEL"));
        Digitar(v, "EdtCargaHoraria", QStringLiteral("40"));
        Clicar(v, "BtnSalvar");
    });
    Pagina(servidor, "PgcServidores", "TabEscolasVinculadas");
    Clicar(servidor, "BtnAdicionarVinculo");
}

}  // namespace

// The order follows the links: the school must exist before a course is offered in it or staff are
// linked to it, and the manager must be saved staff before the school can choose him.
void AnoLetivo::EscolaEServidores()
{
    IncluirEscola(QStringLiteral("escola municipal monteiro lobato"), QStringLiteral("35012345"));
    // An ASSERT that fails inside IncluirEscola leaves only that method, so the failure has to be
    // asked for here before going on without a school.
    if (FalhouNoPasso())
        return;
    // The six rooms typed must be stored as inside the building, with the outside count null and
    // not zero.
    ASSERT_EQ(Contar("SELECT COUNT(*) FROM TABESCOLA WHERE NOME = 'ESCOLA MUNICIPAL MONTEIRO LOBATO' AND "
                     "CODIGOESCOLAINEP = '35012345' AND SALASDENTRO = 6 AND SALASFORA IS NULL"),
              1);
    // The school is not passed, so the default in the method's declaration applies.
    OferecerCurso(QStringLiteral("ENSINO FUNDAMENTAL DE 9 ANOS"), QStringLiteral("REGULAR"),
                  QStringLiteral("ENSINO FUNDAMENTAL DE 9 ANOS"));

    // The teacher and the manager, each linked to the school.
    QWidget* servidores = AbrirConsulta("ActServidores", "TUIConsultaServidores");
    ASSERT_NE(servidores, nullptr);
    const struct {
        const char* nome;
        const char* nascimento;
        const char* cargo;
        const char* funcao;
        const char* funcaoProfessor;
    } pessoas[] = {
        {"helena prado", "12031985", "PROFESSOR", "PROFESSOR", "DOCENTE"},
        {"carlos mendes", "30061975", "DIRETOR", "DIRETOR", ""},
    };
    for (const auto& p : pessoas) {
        NaJanela<TUICadastroServidores>([&](TUICadastroServidores* s) {
            Digitar(s, "EdtNome", QString::fromUtf8(p.nome));
            // The date is given as digits alone, day first: "30061975" is 30 June 1975.
            Controle<QLineEdit>(s, "MskDataNascimento")->setText(QString::fromUtf8(p.nascimento));
            Vinculo(s, QString::fromUtf8(p.cargo), QString::fromUtf8(p.funcao), QString::fromUtf8(p.funcaoProfessor));
            // Queued after Vinculo has finished with its own windows and just before the save that
            // shows the message.
            Dialogos::EnfileirarResposta(Dialogos::BotaoOk);  // the staff member's web access, told once
            Clicar(s, "BtnSalvar");
        });
        Controle<QAction>(servidores, "ActIncluir")->trigger();
        // Checked on each pass so that a failure names the person it belongs to.
        ASSERT_EQ(Dialogos::RespostasPendentes(), 0) << p.nome << ": " << Textos().join(" | ").toStdString();
    }
    // Read once after the loop, so it gathers one message for each of the two people.
    const QStringList acessos = MensagensNovas();
    ASSERT_EQ(acessos.size(), 2) << acessos.join(" | ").toStdString();
    // Only the fixed start is compared, as the rest of the text depends on the login given.
    for (const QString& acesso : acessos)
        EXPECT_TRUE(acesso.startsWith("Acesso web do servidor: login ")) << acesso.toStdString();
    // Counts links, not people: one for each gives 2, and a link saved twice would give 3.
    EXPECT_EQ(Contar("SELECT COUNT(*) FROM TABSERVIDORES S JOIN TABESCOLA_PROFESSOR V ON V.CODIGOSERVIDOR = "
                     "S.CODIGOSERVIDOR JOIN TABESCOLA E ON E.CODIGOESCOLA = V.CODIGOESCOLA WHERE S.NOME IN "
                     "('HELENA PRADO', 'CARLOS MENDES')"),
              2);

    // The manager chosen in the school.
    QWidget* escolas = AbrirConsulta("ActEscolas", "TUIConsultaEscolas");
    ASSERT_NE(escolas, nullptr);
    // ActAlterar works on the row selected in the grid, so the school has to be selected before it
    // is triggered.
    ASSERT_TRUE(Selecionar(escolas, "NOME", QStringLiteral("ESCOLA MUNICIPAL MONTEIRO LOBATO")));
    NaJanela<TUICadastroEscolas>([](TUICadastroEscolas* j) {
        Pagina(j, "PgcEscolas", "TabCensoEscolar");
        Pagina(j, "PgcCensoEscolar", "TabAutenticacao");
        Localizar<TUILocalizarServidores>(QStringLiteral("CARLOS"), "DbgLocalizarServidores");
        Clicar(j, "BtnLocalizarServidor");
        // Confirms that the search brought the right person before the school is saved with him as
        // manager.
        EXPECT_EQ(Controle<QLineEdit>(j, "EdtGestor")->text(), QStringLiteral("CARLOS MENDES"));
        Escolher(j, "CboAcessoCargoGestor", QStringLiteral("CONCURSO PÚBLICO ESPECÍFICO PARA O CARGO DE GESTOR ESCOLAR"));
        Clicar(j, "BtnSalvar");
    });
    Controle<QAction>(escolas, "ActAlterar")->trigger();
    ASSERT_EQ(Dialogos::RespostasPendentes(), 0) << Textos().join(" | ").toStdString();
    EXPECT_EQ(MensagensNovas(), QStringList());
    // The name comes back only if CODIGOGESTOR holds the code of a saved staff member.
    EXPECT_EQ(Banco("SELECT S.NOME FROM TABESCOLA E JOIN TABSERVIDORES S ON S.CODIGOSERVIDOR = E.CODIGOGESTOR")
                  .toString(),
              "CARLOS MENDES");
}

// Saving a new school opens it a second time, so two handlers are needed. The inner one is
// registered while the first window is still open and saves again without changing anything.
void AnoLetivo::IncluirEscola(const QString& nome, const QString& codigoInep)
{
    QWidget* escolas = AbrirConsulta("ActEscolas", "TUIConsultaEscolas");
    ASSERT_NE(escolas, nullptr);
    NaJanela<TUICadastroEscolas>([&](TUICadastroEscolas* j) {
        Escola(j, nome, codigoInep);
        // Saved, the school opens again for what needs its code.
        NaJanela<TUICadastroEscolas>([](TUICadastroEscolas* alteracao) { Clicar(alteracao, "BtnSalvar"); });
        Clicar(j, "BtnSalvar");
    });
    Controle<QAction>(escolas, "ActIncluir")->trigger();
    ASSERT_EQ(Dialogos::RespostasPendentes(), 0) << Textos().join(" | ").toStdString();
    EXPECT_EQ(MensagensNovas(), QStringList());
}

// Ticks the stage on the census page before linking the course, because saving is refused while a
// course's stage is unticked. Both changes go in under the same BtnSalvar.
void AnoLetivo::OferecerCurso(const QString& curso, const QString& modalidade, const QString& etapa,
                              const QString& escola)
{
    // The census rows of the course's stage (the stage it was given in the
    // academic structure); a stage without census rows is its own row.
    const QStringList etapasCenso =
        Banco(QStringLiteral("SELECT LIST(EC.NOME, '|') FROM TABCURSO C JOIN TABETAPASCENSO EC ON EC.CODIGOETAPA = "
                             "C.CODIGOETAPA WHERE C.NOME = '%1'")
                  .arg(curso))
            .toString()
            .split('|', Qt::SkipEmptyParts);
    QWidget* escolas = AbrirConsulta("ActEscolas", "TUIConsultaEscolas");
    ASSERT_NE(escolas, nullptr);
    ASSERT_TRUE(Selecionar(escolas, "NOME", escola));
    NaJanela<TUICadastroEscolas>([&](TUICadastroEscolas* j) {
        Pagina(j, "PgcEscolas", "TabCensoEscolar");
        Pagina(j, "PgcCensoEscolar", "TabDadosEducacionais");
        // SkipEmptyParts turns an empty query result into an empty list, not a list holding one
        // empty text, so isEmpty() is true for a stage without census rows and etapa itself is
        // looked for.
        MarcarEtapas(j, modalidade, etapasCenso.isEmpty() ? QStringList{etapa} : etapasCenso);
        Pagina(j, "PgcEscolas", "TabDadosGerais");
        Pagina(j, "PgcDadosGerais", "TabCursos");
        NaJanela<TUICadastroEscolaCurso>([&](TUICadastroEscolaCurso* vinculo) {
            // Registered inside the link's window, because the course search opens from there.
            Localizar<TUILocalizarCursos>(curso, "DbgLocalizaCurso");
            Clicar(vinculo, "BtnLocalizarCurso");
            EXPECT_EQ(Controle<QLineEdit>(vinculo, "EdtCurso")->text(), curso);
            Clicar(vinculo, "BtnSalvar");
        });
        // Opens the link's window, which is filled in and saved before this click returns; the
        // school is saved after it.
        Clicar(j, "BtnIncluirCursoEscola");
        Clicar(j, "BtnSalvar");
    });
    Controle<QAction>(escolas, "ActAlterar")->trigger();
    ASSERT_EQ(Dialogos::RespostasPendentes(), 0) << Textos().join(" | ").toStdString();
    EXPECT_EQ(MensagensNovas(), QStringList());
    // The list is split so that the course is compared by its whole name, and the school may offer
    // other courses besides it.
    EXPECT_TRUE(Banco(QStringLiteral("SELECT LIST(C.NOME, '|') FROM TABESCOLA_CURSO EC JOIN TABCURSO C ON "
                                     "C.CODIGOCURSO = EC.CODIGOCURSO JOIN TABESCOLA E ON E.CODIGOESCOLA = "
                                     "EC.CODIGOESCOLA WHERE E.NOME = '%1'")
                          .arg(escola))
                    .toString()
                    .split('|')
                    .contains(curso));
}

/*
 * Prepares the surroundings in which the school dialog is tested and drives it through its
 * widgets. The fixture sets up configuration, logic objects and login before each test and undoes
 * them afterwards, because much of that state is static and would leak into the next test. Abrir
 * shows a dialog over a school read from the logic and lends both to a callback; IncluirEscola
 * builds on it to save a new school. The free functions find widgets by object name to act on or
 * read them, while the Criar functions insert rows straight through SQL, without any dialog.
 */
#include "SuporteCadastroEscolas.h"

#include "ClsDialogos.h"
#include "ClsRegistroLogicas.h"
#include "ClsTurmaRegular.h"
#include "PastaTeste.h"
#include "UntCadastroEscolas.h"
#include "UntDatabaseAccess.h"
#include "UntLGConfiguracoes.h"
#include "UntLGCursos.h"
#include "UntLGServidores.h"
#include "UntUICadastroEscolas.h"

#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QTabWidget>
#include <QTreeWidget>

// Adds one class per entry, repeats included: {2, 2, 3} gives three classes, and an empty list
// gives none. The school takes ownership of each through the moved pointer.
void TTurmasTeste::RecuperarTurmasEscola(TEscola& escola)
{
    for (int local : LocaisDiferenciados) {
        auto turma = std::make_unique<TTurmaRegular>();
        turma->SetLocalDiferenciado(EnLocalDiferenciadoTurma::Valores(local));
        escola.Turmas()->Adiciona(std::move(turma));
    }
}

void TesteCadastroEscolas::SetUp()
{
    TesteAcesso::SetUp();
    m_pasta = std::make_unique<TPastaTeste>();
    TLGConfiguracoes& configuracoes = TLGConfiguracoes::Criar();
    configuracoes.SetConectado(true);
    // The establishment is in São Paulo, whose postal codes go from 01000-000.
    configuracoes.SetCodigoUFEmitente(35);
    configuracoes.SetCodigoMunicipioEmitente(3550308);
    configuracoes.SetCEPEmitente(QStringLiteral("01001-000"));
    // The ranges are digits without the hyphen. The establishment's 01001-000, as 01001000, lies
    // inside this one, while the municipality below gets 13000000 to 13139999. The two do not
    // overlap, so a postal code can belong to one and be foreign to the other.
    Executar(QStringLiteral("UPDATE TABMUNICIPIO SET CEPINICIAL = '01000000', CEPFINAL = '05999999' "
                                             "WHERE CODIGOMUNICIPIO = 3550308"));
    Executar(QStringLiteral("UPDATE TABMUNICIPIO SET CEPINICIAL = '13000000', CEPFINAL = '13139999' "
                                             "WHERE CODIGOMUNICIPIO = 3509502"));
    TLGCursos::RegistrarLogica(EnModulos::ModuloCursos);
    TLGServidores::RegistrarLogica(EnModulos::ModuloServidores);
    // The fixture keeps its own share of this object, so a test can fill LocaisDiferenciados after
    // SetUp and have the logic see it on the next read.
    m_turmas = std::make_shared<TTurmasTeste>();
    TLGEscolas::SetLigacoes(m_turmas);
    m_logica = TLGEscolas::Criar();
    RegistrarCadastroEscolas();
    Acesso::LogarAdministrador();
    Dialogos::LimparExibidos();
}

// Logic objects go first, then the static factories and links are replaced by empty ones, and the
// base fixture is torn down last, the reverse of SetUp.
void TesteCadastroEscolas::TearDown()
{
    TLGEscolas::Liberar();
    TLGServidores::Liberar();
    TLGCursos::Liberar();
    TLGEscolas::SetFabricaCadastro({});
    TLGEscolas::SetFabricaEquipamento({});
    TLGEscolas::SetFabricaCursoEscola({});
    TLGEscolas::SetLigacoes({});
    RegistroLogicas::Limpar();
    // Objects given to deleteLater die only when their event is delivered, and no event loop is
    // running here. The null receiver delivers it for every object, before the configuration and
    // the folder disappear.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    TLGConfiguracoes::Liberar();
    m_pasta.reset();
    Dialogos::LimparRespostas();
    Dialogos::LimparExibidos();
    TesteAcesso::TearDown();
}

// Inclusao ignores the code and asks for school 0. The school is declared before the window, so it
// is destroyed after it; both references end with this call and must not be kept by the callback.
void TesteCadastroEscolas::Abrir(EnAcao::Valores acao, int codigo,
                                 const std::function<void(TUICadastroEscolas&, TEscola&)>& fazer)
{
    auto escola = m_logica->RecuperarEscola(acao == EnAcao::Inclusao ? 0 : codigo, true, true, true);
    TUICadastroEscolas janela(*m_logica, *escola, acao);
    // show returns at once, so the callback runs with the window visible.
    janela.show();
    fazer(janela, *escola);
}

int TesteCadastroEscolas::IncluirEscola(const QString& nome)
{
    int codigo = 0;
    Abrir(EnAcao::Inclusao, 0, [&](TUICadastroEscolas& janela, TEscola& escola) {
        CadastroEscolas::PreencherMinimo(&janela, nome);
        Clicar(&janela, "BtnSalvar");
        // Copied out here because the school no longer exists once Abrir returns.
        codigo = escola.CodigoEscola();
    });
    // A failed save reports the messages the dialogs showed and the function still returns, with a
    // code that is not positive; callers that depend on the school should check it.
    EXPECT_GT(codigo, 0) << Mensagens().join(QLatin1Char('|')).toStdString();
    Dialogos::LimparExibidos();
    return codigo;
}

namespace CadastroEscolas {

// Compares the whole text of the second column and stops at the first match. A missing row fails
// the test without ending it.
void Marcar(QWidget* janela, const char* lista, const QString& texto, bool marcada)
{
    auto* arvore = Controle<QTreeWidget>(janela, lista);
    for (int i = 0; i < arvore->topLevelItemCount(); ++i)
        if (arvore->topLevelItem(i)->text(1) == texto) {
            // The row becomes current before its box changes, as it would under a user's click, so
            // handlers that look at the current row see the right one.
            arvore->setCurrentItem(arvore->topLevelItem(i));
            arvore->topLevelItem(i)->setCheckState(0, marcada ? Qt::Checked : Qt::Unchecked);
            return;
        }
    ADD_FAILURE() << lista << " has no row " << texto.toStdString();
}

// Gives the texts in row order, from top-level rows only; a partially checked row does not count.
QStringList Marcadas(QWidget* janela, const char* lista)
{
    QStringList marcadas;
    auto* arvore = Controle<QTreeWidget>(janela, lista);
    for (int i = 0; i < arvore->topLevelItemCount(); ++i)
        if (arvore->topLevelItem(i)->checkState(0) == Qt::Checked)
            marcadas << arvore->topLevelItem(i)->text(1);
    return marcadas;
}

QString Texto(QWidget* janela, const char* campo)
{
    if (auto* combo = qobject_cast<QComboBox*>(Controle<QWidget>(janela, campo)))
        return combo->currentText();
    // A masked field as the user sees it: its blanks too ("     -   ").
    auto* edit = Controle<QLineEdit>(janela, campo);
    return edit->inputMask().isEmpty() ? edit->text() : edit->displayText();
}

// Follows only the visible page at each level and stops at the first page with no tab widget
// inside it.
QString Paginas(QWidget* janela)
{
    QStringList paginas;
    auto* abas = Controle<QTabWidget>(janela, "PgcEscolas");
    while (abas) {
        QWidget* pagina = abas->currentWidget();
        paginas << pagina->objectName();
        abas = pagina->findChild<QTabWidget*>();
    }
    return paginas.join(QLatin1Char('/'));
}

bool Negrito(QWidget* janela, const char* rotulo)
{
    auto* controle = Controle<QWidget>(janela, rotulo);
    // A font set by a style sheet is applied when the widget is polished, which may not have
    // happened yet if its page was never shown.
    controle->ensurePolished();
    return controle->font().bold();
}

void PreencherMinimo(QWidget* janela, const QString& nome)
{
    Digitar(janela, "EdtNome", nome);
    Marcar(janela, "LstDestinacaoLixo", QStringLiteral("SERVIÇO DE COLETA"));
    Digitar(janela, "EdtSalasFora", QStringLiteral("1"));
}

// Without a positive modality both codes are replaced, so a stage passed alone is lost. With a
// modality given, the stage is used as it came, even when 0.
int CriarCurso(const QString& nome, int codigoModalidade, int codigoEtapa)
{
    if (codigoModalidade <= 0) {
        // This query and the next share join and ordering so that both read the same first row;
        // changing just one could pair a modality with a stage of another.
        codigoModalidade = Valor(QStringLiteral("SELECT FIRST 1 M.CODIGOMODALIDADE FROM TABETAPASCENSO E "
                                                "JOIN TABMODALIDADEENSINO M ON M.CODIGOENSINO = E.CODIGOENSINO "
                                                "ORDER BY M.CODIGOMODALIDADE, E.CODIGOETAPACENSO"))
                               .toInt();
        codigoEtapa = Valor(QStringLiteral("SELECT FIRST 1 E.CODIGOETAPA FROM TABETAPASCENSO E "
                                           "JOIN TABMODALIDADEENSINO M ON M.CODIGOENSINO = E.CODIGOENSINO "
                                           "ORDER BY M.CODIGOMODALIDADE, E.CODIGOETAPACENSO"))
                          .toInt();
    }
    // Each call inserts a calendar of its own, whose returned code the course then refers to.
    const QVariant calendario =
        Executar(QStringLiteral("INSERT INTO TABCALENDARIOS (ANOLETIVO, TITULO, PERIODOANO) "
                                "VALUES ('2026', 'CALENDÁRIO 2026', 'INTEGRAL') RETURNING CODIGOCALENDARIO"));
    return Executar(QStringLiteral("INSERT INTO TABCURSO (NOME, CODIGOMODALIDADE, CODIGOETAPA, CODIGOCALENDARIO) "
                                   "VALUES (:NOME, :MODALIDADE, :ETAPA, :CALENDARIO) RETURNING CODIGOCURSO"),
                    {{QStringLiteral("NOME"), nome},
                     {QStringLiteral("MODALIDADE"), codigoModalidade},
                     {QStringLiteral("ETAPA"), codigoEtapa},
                     {QStringLiteral("CALENDARIO"), calendario}})
        .toInt();
}

void CriarTurma(int codigoEscola, int codigoCurso)
{
    // The series comes first because the class stores its code. Two calls for one course create
    // two series of the same name.
    const QVariant serie = Executar(QStringLiteral("INSERT INTO TABSERIE (CODIGOCURSO, NOME) VALUES (:CURSO, '1º ANO') "
                                                   "RETURNING CODIGOSERIE"),
                                    {{QStringLiteral("CURSO"), codigoCurso}});
    Executar(QStringLiteral("INSERT INTO TABTURMA (CODIGOESCOLA, CODIGOSERIE) VALUES (:ESCOLA, :SERIE)"),
             {{QStringLiteral("ESCOLA"), codigoEscola}, {QStringLiteral("SERIE"), serie}});
}

qint64 CriarServidor(const QString& nome, int codigoEscola, const QString& cargo)
{
    const QVariant servidor =
        Executar(QStringLiteral("INSERT INTO TABSERVIDORES (NOME, EMAIL, CPF) VALUES (:NOME, :EMAIL, '123.456.780-62') "
                                "RETURNING CODIGOSERVIDOR"),
                 {{QStringLiteral("NOME"), nome}, {QStringLiteral("EMAIL"), nome.toLower() + QStringLiteral("@escola.br")}});
    // The post's code and title are looked up by name. If no post matches, the SELECT yields no
    // row: the staff member exists without a link to the school, and no error is raised.
    Executar(QStringLiteral("INSERT INTO TABESCOLA_PROFESSOR (CODIGOSERVIDOR, CODIGOESCOLA, CODIGOCARGO, FUNCAO) "
                            "SELECT :SERVIDOR, :ESCOLA, CODIGOCARGO, CARGO FROM TABCARGOS WHERE CARGO = :CARGO"),
             {{QStringLiteral("SERVIDOR"), servidor}, {QStringLiteral("ESCOLA"), codigoEscola},
              {QStringLiteral("CARGO"), cargo}});
    return servidor.toLongLong();
}

}  // namespace CadastroEscolas

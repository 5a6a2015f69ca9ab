#include "SuporteLivros.h"

#include "ClsBancoDados.h"
#include "ClsRegistroLogicas.h"
#include "ClsRegistroModulos.h"
#include "ClsTransacaoLogica.h"
#include "UntDatabaseAccess.h"
#include "UntLGConfiguracoes.h"
#include "UntLGControleAcesso.h"
#include "UntLGAlunos.h"
#include "UntLGLivros.h"
#include "UntLGServidores.h"
#include "UntModulosBiblioteca.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>

namespace {
// The class module's link tables the staff logic reads when it loads a staff
// member, made only where the schema does not have them yet.
const char* const kTabelasTurmas[][2] = {
    {"TABTURMAPROFESSOR", "CODIGOTURMA INTEGER NOT NULL, CODIGOESCOLASERVIDOR INTEGER NOT NULL"},
    {"TABTURMASAEEPROFESSORES", "CODIGOTURMA INTEGER NOT NULL, CODIGOESCOLASERVIDOR INTEGER NOT NULL"},
    {"TABTURMASCOMPPROFESSORES",
     "CODIGOTURMACOMP INTEGER NOT NULL, CODIGOSERVIDOR BIGINT NOT NULL, CODIGOESCOLASERVIDOR INTEGER"},
    {"TABTURMA_DISCIPLINA_PROFESSOR",
     "CODIGOTURMA INTEGER NOT NULL, CODIGODISCIPLINA INTEGER NOT NULL, CODIGOSERVIDOR BIGINT NOT NULL"},
    {"TABAULASTURMASDISCPROF",
     "CODIGOTURMA INTEGER NOT NULL, CODIGODISCIPLINA INTEGER NOT NULL, CODIGOSERVIDOR BIGINT NOT NULL, "
     "DIASEMANA SMALLINT, AULASDIASEMANA SMALLINT"},
};
}  // namespace

void TesteLivros::SetUp()
{
    TesteComBanco::SetUp();
    for (const auto& [tabela, colunas] : kTabelasTurmas)
        if (Livros::Valor(QStringLiteral("SELECT 1 FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = :T"),
                          {{QStringLiteral("T"), QString::fromLatin1(tabela)}})
                .isNull())
            TDatabaseAccess::Instancia()->Database()->ExecutarImediato(
                QStringLiteral("CREATE TABLE %1 (%2)").arg(QLatin1String(tabela), QLatin1String(colunas)), true);
    RegistrarModulosBiblioteca();
    m_pasta = std::make_unique<TPastaTeste>();
    TLGConfiguracoes::Criar().SetPrazoDevolucaoLivro(7);
    auto locatarios = std::make_unique<TLocatariosTeste>();
    m_locatarios = locatarios.get();
    Locatarios::Substituir(std::move(locatarios));
    // The borrowers the tests lend to: two students and a staff member.
    Livros::Executar(QStringLiteral("INSERT INTO TABALUNO (CODIGOALUNO, NOME) VALUES (41, 'ANA SOUZA')"));
    Livros::Executar(QStringLiteral("INSERT INTO TABALUNO (CODIGOALUNO, NOME) VALUES (42, 'BRUNO LIMA')"));
    Livros::Executar(QStringLiteral("INSERT INTO TABSERVIDORES (CODIGOSERVIDOR, NOME) VALUES (7, 'CARLOS MESTRE')"));
    Dialogos::LimparExibidos();
}

void TesteLivros::TearDown()
{
    EXPECT_EQ(Dialogos::RespostasPendentes(), 0) << "an answer was queued for a dialog that never opened";
    Dialogos::LimparRespostas();
    RegistroLogicas::Liberar(EnModulos::ModuloLivros);
    TLGLivros::Liberar();
    TLGServidores::Liberar();
    TLGAlunos::Liberar();
    RegistroLogicas::Limpar();
    RegistroModulos::Limpar();
    Locatarios::Substituir(nullptr);
    m_locatarios = nullptr;
    TLGControleAcesso::Destruir();
    TLGConfiguracoes::Liberar();
    m_pasta.reset();
    TesteComBanco::TearDown();
}

namespace Livros {

void Executar(const QString& sql, const TParametros& parametros)
{
    TTransacaoLogica transacao(QStringLiteral("TesteLivros"));
    TComandoSQL c(TDatabaseAccess::Instancia()->Database());
    c.SetSQL(sql);
    c.SetParametros(parametros);
    c.Executar();
    transacao.Confirmar();
}

QVariant Valor(const QString& sql, const TParametros& parametros)
{
    TComandoSQL c(TDatabaseAccess::Instancia()->Database());
    c.SetSQL(sql);
    c.SetParametros(parametros);
    c.Executar();
    return c.Eof() ? QVariant() : c.Valor(0);
}

int Quantidade(const QString& tabela)
{
    return Valor(QStringLiteral("SELECT COUNT(*) FROM %1").arg(tabela)).toInt();
}

QString Emprestado(int livro)
{
    return Valor(QStringLiteral("SELECT EMPRESTADO FROM TABLIVROS WHERE CODIGOLIVRO = :L"), {{QStringLiteral("L"), livro}})
        .toString();
}

namespace {
int Inserir(const QString& sql, const TParametros& parametros)
{
    TTransacaoLogica transacao(QStringLiteral("TesteLivros"));
    TComandoSQL c(TDatabaseAccess::Instancia()->Database());
    c.SetSQL(sql);
    c.SetParametros(parametros);
    c.Executar();
    const int codigo = c.Valor(0).toInt();
    transacao.Confirmar();
    return codigo;
}
}  // namespace

int IncluirLivro(const QString& identificacao, const QString& titulo)
{
    return Inserir(QStringLiteral("INSERT INTO TABLIVROS (IDENTIFICACAO, TITULO, AUTORES) VALUES (:ID, :TITULO, "
                                  "'MACHADO DE ASSIS') RETURNING CODIGOLIVRO"),
                   {{QStringLiteral("ID"), identificacao}, {QStringLiteral("TITULO"), titulo}});
}

int IncluirEmprestimo(int livro, qint64 aluno, const QDate& data, const QDate& prevista)
{
    const int codigo = Inserir(QStringLiteral("INSERT INTO TABHISTORICOSLIVROS (CODIGOLIVRO, CODIGOALUNO, DATAEMPRESTIMO, "
                                              "HORAEMPRESTIMO, USUARIOEMPRESTIMO, DATADEVOLUCAOPREVISTA) VALUES (:L, :A, "
                                              ":D, '10:00', 'BIBLIOTECARIA', :P) RETURNING CODIGOHISTORICOLIVRO"),
                               {{QStringLiteral("L"), livro},
                                {QStringLiteral("A"), aluno},
                                {QStringLiteral("D"), data},
                                {QStringLiteral("P"), prevista}});
    Executar(QStringLiteral("UPDATE TABLIVROS SET EMPRESTADO = 'SIM' WHERE CODIGOLIVRO = :L"), {{QStringLiteral("L"), livro}});
    return codigo;
}

QStringList Log(const QString& contendo)
{
    QStringList linhas;
    TComandoSQL c(TDatabaseAccess::Instancia()->Database());
    c.SetSQL(QStringLiteral("SELECT ACAO FROM TABACOES WHERE ACAO CONTAINING :T ORDER BY CODIGOACAO"));
    c.SetParametros({{QStringLiteral("T"), contendo}});
    for (c.Executar(); !c.Eof(); c.Proximo())
        linhas << c.Valor(0).toString();
    return linhas;
}

QStringList Mensagens()
{
    QStringList textos;
    for (const Dialogos::TExibido& exibido : Dialogos::Exibidos())
        if (exibido.Tipo == QLatin1String("mensagem"))
            textos << exibido.Texto;
    return textos;
}

void Digitar(QWidget* campo, const QString& texto)
{
    if (auto* edit = qobject_cast<QLineEdit*>(campo)) {
        edit->setFocus();
        edit->selectAll();
        edit->del();
        edit->setCursorPosition(0);
    }
    for (const QChar c : texto) {
        QKeyEvent pressionada(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(campo, &pressionada);
        QKeyEvent solta(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(campo, &solta);
    }
}

void Sair(QWidget* campo)
{
    QFocusEvent saida(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(campo, &saida);
}

void Clicar(QWidget* janela, const char* botao)
{
    Controle<QAbstractButton>(janela, botao)->click();
}

}

// Who a person line is, through the import on a real database: a key is
// empty in every form a row keeps it and compared as its digits, a stored
// person is taken by one line of a school at most, no choice is made between
// equal candidates, and what the report says of a line matches what became
// of it.
#include "AjudaTestes.h"
#include "BancoTeste.h"
#include "ClsAluno.h"
#include "ClsComandoSQL.h"
#include "ClsListaCriticas.h"
#include "ClsRegistro.h"
#include "ClsServidor.h"
#include "SuporteImportacaoPessoas.h"
#include "SuportePessoasCenso.h"
#include "UntDatabaseAccess.h"
#include "UntLGAlunos.h"
#include "UntLGPersistirImportacaoCensoAluno.h"
#include "UntLGPersistirImportacaoCensoProfessor.h"
#include "UntLGServidores.h"
#include "UntRegistro30.h"

#include <gtest/gtest.h>

using namespace ImportacaoPessoas;

namespace {

const QDate kNascidoEm(2010, 6, 1);
const QString kMascaraVaziaCPF = QStringLiteral("   .   .   -  ");

QString CPFMascarado(const QString& cpf)
{
    return cpf.left(3) + "." + cpf.mid(3, 3) + "." + cpf.mid(6, 3) + "-" + cpf.right(2);
}

class TesteIdentidadePessoas : public TesteImportacaoPessoas {
protected:
    void SetUp() override
    {
        TesteImportacaoPessoas::SetUp();
        m_escola = NovaEscola(kEscolaInep);
    }

    qint64 NovoAluno(const QString& nome = QStringLiteral("PEDRO H SOUZA"), qint64 inep = 0,
                     const QString& cpf = QString(), const QString& mae = QStringLiteral("MARIA SOUZA"),
                     EnSexo::Valores sexo = EnSexo::SexoMasculino)
    {
        TDependencia<TLGAlunos> logica;
        auto a = logica.Criar()->RecuperarAluno(0);
        a->SetNome(nome);
        a->SetDataNascimento(TData::DeQDate(kNascidoEm));
        a->SetCodigoAlunoInep(inep);
        a->SetIsentoCodigoInep(inep <= 0);
        a->SetCPF(cpf);
        a->SetNomeMae(mae);
        a->SetSexo(sexo);
        a->SetCor(EnCor::CorBranca);
        a->SetJustificativaFaltaDocumento(EnJustificativaFaltaDocumento::CodigoToJustificativaFaltaDocumento(1));
        EXPECT_TRUE(logica.Criar()->PersistirAluno(EnAcao::Inclusao, *a)) << logica.Criar()->UltimoErro().toStdString();
        return a->CodigoAluno();
    }
    qint64 NovoServidor(const QString& nome)
    {
        TDependencia<TLGServidores> logica;
        auto s = logica.Criar()->RecuperarServidor(0);
        s->SetNome(nome);
        s->SetDataNascimento(TData::DeQDate(QDate(1980, 3, 10)));
        s->SetSexo(EnSexo::SexoFeminino);
        EXPECT_TRUE(logica.Criar()->PersistirServidor(EnAcao::Inclusao, *s)) << logica.Criar()->UltimoErro().toStdString();
        return s->Codigo();
    }

    // A student's record "30" (PEDRO H SOUZA unless told) and his link.
    static void AdicionarAluno(std::vector<std::unique_ptr<TRegistro>>& linhas, const QString& chave,
                               const TCampos& campos)
    {
        const TCampos base = {{"CODIGO PESSOA ENTIDADE", chave},
                              {"NOME", QStringLiteral("PEDRO H SOUZA")},
                              {"DATA NASCIMENTO", kNascidoEm},
                              {"SEXO", 1},
                              {"COR", 1},
                              {"NACIONALIDADE", 1},
                              {"PAIS NACIONALIDADE", 76},
                              {"DEFICIENCIA", 0}};
        linhas.push_back(Registro("30", Mesclar(base, campos)));
        linhas.push_back(Registro("60", {{"CODIGO PESSOA ENTIDADE", chave}}));
    }
    QVariant DoAluno(const char* coluna, qint64 codigo)
    {
        return Valor(QStringLiteral("SELECT %1 FROM TABALUNO WHERE CODIGOALUNO = :A").arg(QLatin1String(coluna)),
                     {{"A", codigo}});
    }
    QStringList Contendo(const QString& texto) const { return Criticas().filter(texto); }

    static const char* Tabela(bool servidor) { return servidor ? "TABSERVIDORES" : "TABALUNO"; }
    static const char* Chave(bool servidor) { return servidor ? "CODIGOSERVIDOR" : "CODIGOALUNO"; }
    // The only stored person, a staff member or a student of that name,
    // whose column then holds `valor`, as a window or an older build may
    // have left it; a new run of the import. His code.
    qint64 Unico(bool servidor, const QString& nome, const char* coluna, const QVariant& valor)
    {
        Executar("DELETE FROM TABALUNO");
        Executar("DELETE FROM TABSERVIDORES");
        m_importacao = std::make_unique<TImportacaoCenso>();
        const qint64 codigo = servidor ? NovoServidor(nome) : NovoAluno(nome);
        Executar(QStringLiteral("UPDATE %1 SET %2 = :V WHERE %3 = :C")
                     .arg(QLatin1String(Tabela(servidor)), QLatin1String(coluna), QLatin1String(Chave(servidor))),
                 {{"V", valor}, {"C", codigo}});
        return codigo;
    }
    // A staff member's record "30", born on the day NovoServidor gives.
    static std::unique_ptr<TRegistro> Servidor30(const TCampos& campos)
    {
        return Registro("30", Mesclar({{"CODIGO PESSOA ENTIDADE", QStringLiteral("PROF1")},
                                       {"NOME", QStringLiteral("MARIA APARECIDA")},
                                       {"DATA NASCIMENTO", QDate(1980, 3, 10)},
                                       {"SEXO", 2},
                                       {"NACIONALIDADE", 1},
                                       {"ESCOLARIDADE", 7},
                                       {"OUTROS CURSOS NENHUM", 1}},
                                      campos));
    }

    int m_escola = 0;
};

// A CPF stored as the window's blank mask is no CPF: the file's is written,
// with no critic. One stored as bare digits, or in any other form with the
// same digits (a mask half typed, blanks between the groups), is the file's
// CPF: the person is found by it, however his name was written, and keeps
// it, in the window's form; no second person is made.
TEST_F(TesteIdentidadePessoas, CPFVazioEmQualquerFormaEComparadoPelosDigitos)
{
    const QString cpf = Cpf(1);
    struct TCaso {
        const char* Nome;
        bool Servidor;
        QString Gravado;  // the stored CPF
        QString NomeGravado;
    } casos[] = {
        {"aluno com a máscara vazia", false, kMascaraVaziaCPF, QStringLiteral("PEDRO H SOUZA")},
        {"servidor com a máscara vazia", true, kMascaraVaziaCPF, QStringLiteral("MARIA APARECIDA")},
        // Found by the CPF alone: the stored name is another spelling.
        {"aluno com os dígitos só", false, cpf, QStringLiteral("PEDRO HENRIQUE DE SOUZA")},
        {"servidor com os dígitos só", true, cpf, QStringLiteral("MARIA APARECIDA DA SILVA")},
        {"aluno com a máscara pela metade", false, cpf.left(9) + "-" + cpf.right(2),
         QStringLiteral("PEDRO HENRIQUE DE SOUZA")},
        {"servidor com a máscara pela metade", true, cpf.left(9) + "-" + cpf.right(2),
         QStringLiteral("MARIA APARECIDA DA SILVA")},
        {"aluno com brancos entre os grupos", false,
         cpf.left(3) + " " + cpf.mid(3, 3) + " " + cpf.mid(6, 3) + " " + cpf.right(2),
         QStringLiteral("PEDRO HENRIQUE DE SOUZA")},
        {"servidor com brancos em volta", true, " " + cpf + " ",
         QStringLiteral("MARIA APARECIDA DA SILVA")},
    };
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        const char* tabela = Tabela(caso.Servidor);
        const char* chave = Chave(caso.Servidor);
        // As the window or an older build left it.
        const qint64 codigo = Unico(caso.Servidor, caso.NomeGravado, "CPF", caso.Gravado);
        std::vector<std::unique_ptr<TRegistro>> linhas;
        if (caso.Servidor)
            linhas.push_back(Servidor30({{"CPF", cpf}}));
        else
            AdicionarAluno(linhas, QStringLiteral("ALU1"), {{"CPF", cpf}});
        auto escola = Escola(kEscolaInep, std::move(linhas));
        Importar(*escola, 2);
        EXPECT_EQ(Quantidade(QString::fromLatin1(tabela)), 1) << Criticas().join('\n').toStdString();
        EXPECT_EQ(Valor(QStringLiteral("SELECT CPF FROM %1 WHERE %2 = :C").arg(QLatin1String(tabela), QLatin1String(chave)),
                        {{"C", codigo}})
                      .toString(),
                  CPFMascarado(cpf));
        EXPECT_TRUE(Contendo(QStringLiteral("não substitui")).isEmpty()) << Criticas().join('\n').toStdString();
    }
}

// A line whose keys name nobody is the stored person of its name and birth
// date however the name was stored: letter case, accents and blanks of any
// kind aside (a tab, a no-break space, a blank before the name), as the
// import compares names; a stored name that runs two of its words together
// is another person's.
TEST_F(TesteIdentidadePessoas, NomeENascimentoEmQualquerGrafiaDoNomeGravado)
{
    struct TCaso {
        const char* Nome;
        bool Servidor;
        QString Gravado;  // the stored name
        bool Mesma;       // the line is that stored person
    } casos[] = {
        {"aluno, capitais e acentos", false, U8("José da Silva"), true},
        {"aluno, brancos de toda sorte", false, U8("  JOSÉ \t DA") + QChar(0xA0) + QStringLiteral("SILVA "), true},
        {"aluno, duas palavras juntas", false, QStringLiteral("JOSEDA SILVA"), false},
        {"servidor, capitais, acentos e brancos", true, U8("josé  da\tsilva"), true},
        {"servidor, outro nome", true, U8("JOSÉ DE SILVA"), false},
    };
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        Unico(caso.Servidor, QStringLiteral("JOSE DA SILVA"), "NOME", caso.Gravado);
        const TCampos nome = {{"NOME", QStringLiteral("JOSE DA SILVA")}};
        std::vector<std::unique_ptr<TRegistro>> linhas;
        if (caso.Servidor)
            linhas.push_back(Servidor30(nome));
        else
            AdicionarAluno(linhas, QStringLiteral("ALU1"), nome);
        auto escola = Escola(kEscolaInep, std::move(linhas));
        Importar(*escola, 2);
        EXPECT_EQ(Quantidade(QString::fromLatin1(Tabela(caso.Servidor))), caso.Mesma ? 1 : 2)
            << Criticas().join('\n').toStdString();
        EXPECT_EQ(m_importacao->ContarLinhas({escola.get()}).PorRegistro.value("30").Atualizadas, caso.Mesma ? 1 : 0)
            << Criticas().join('\n').toStdString();
    }
}

// The stored people of a line's name and birth date are looked up by the
// name: forty other students born that day add nothing to the records the
// import of a line reads (this connection's counters, as the engine's
// monitoring tables give them).
TEST_F(TesteIdentidadePessoas, NomeENascimentoNaoLeTodosOsNascidosNoDia)
{
    // The stored student of the name, and `outros` students of other names,
    // all born on `dia`.
    const auto gravar = [this](const QString& nome, const QDate& dia, int outros) {
        QList<qint64> codigos{NovoAluno(nome)};
        for (int i = 0; i < outros; ++i)
            codigos << NovoAluno(QStringLiteral("%1 OUTRO %2").arg(nome).arg(i));
        for (const qint64 codigo : codigos)
            Executar("UPDATE TABALUNO SET DATANASCIMENTO = :D WHERE CODIGOALUNO = :A", {{"D", dia}, {"A", codigo}});
    };
    // The records the import of that name's line reads; it finds him.
    const auto importar = [&](const QString& nome, const QDate& dia) {
        m_importacao = std::make_unique<TImportacaoCenso>();
        std::vector<std::unique_ptr<TRegistro>> linhas;
        AdicionarAluno(linhas, QStringLiteral("ALU1"), {{"NOME", nome}, {"DATA NASCIMENTO", dia}});
        auto escola = Escola(kEscolaInep, std::move(linhas));
        const qint64 antes = RegistrosLidos();
        Importar(*escola, 2);
        const qint64 depois = RegistrosLidos();
        EXPECT_EQ(m_importacao->ContarLinhas({escola.get()}).PorRegistro.value("30").Atualizadas, 1)
            << Criticas().join('\n').toStdString();
        return depois - antes;
    };
    gravar(QStringLiteral("ANA LIMA"), QDate(2010, 6, 2), 1);
    gravar(QStringLiteral("BIA LIMA"), QDate(2010, 6, 3), 40);
    gravar(QStringLiteral("CARLA LIMA"), QDate(2010, 6, 4), 1);
    // The first import reads the metadata of what it names.
    importar(QStringLiteral("CARLA LIMA"), QDate(2010, 6, 4));
    const qint64 aoLadoDeUm = importar(QStringLiteral("ANA LIMA"), QDate(2010, 6, 2));
    EXPECT_EQ(importar(QStringLiteral("BIA LIMA"), QDate(2010, 6, 3)), aoLadoDeUm);
}

// A line's CPF and certificate are looked up through the index each key
// column has on its digits: a probe of the few rows that hold the key,
// whatever the number of stored people, never a read of the whole table
// (NATURAL) nor a walk of its primary key (ORDER) for each line.
TEST_F(TesteIdentidadePessoas, ChavesProcuradasPeloIndiceDosDigitos)
{
    const struct {
        QString Sql;
        const char* Indice;
    } consultas[] = {
        {TLGPersistirImportacaoCensoAluno::ConsultaPorCPF(), "IDXALUNO_CPFDIGITOS"},
        {TLGPersistirImportacaoCensoAluno::ConsultaPorCertidao(), "IDXALUNO_CERTIDAODIGITOS"},
        {TLGPersistirImportacaoCensoProfessor::ConsultaPorCPF(), "IDXSERVIDORES_CPFDIGITOS"},
    };
    for (const auto& consulta : consultas) {
        TComandoSQL comando(TDatabaseAccess::Instancia()->Database());
        comando.SetSQL(consulta.Sql);
        const QString plano = comando.Plano();
        EXPECT_TRUE(plano.contains(QLatin1String(consulta.Indice))) << plano.toStdString();
        EXPECT_FALSE(plano.contains(QStringLiteral("NATURAL"))) << plano.toStdString();
        EXPECT_FALSE(plano.contains(QStringLiteral(" ORDER "))) << plano.toStdString();
    }
}

// Two lines of one school, without keys, of one name and birth date: the
// second is not written over the first. Lines of two schools that name one
// person stay one person.
TEST_F(TesteIdentidadePessoas, PessoaGravadaEhDeUmaSoLinhaDaEscola)
{
    std::vector<std::unique_ptr<TRegistro>> linhas;
    AdicionarAluno(linhas, QStringLiteral("ALU1"), {{"MAE", QStringLiteral("ANA SOUZA")}, {"SEXO", 1}, {"COR", 1}});
    AdicionarAluno(linhas, QStringLiteral("ALU2"), {{"MAE", QStringLiteral("RITA SOUZA")}, {"SEXO", 2}, {"COR", 3}});
    auto escola = Escola(kEscolaInep, std::move(linhas));
    Importar(*escola, 1);
    ASSERT_EQ(Quantidade("TABALUNO"), 1) << Criticas().join('\n').toStdString();
    const qint64 codigo = Valor("SELECT CODIGOALUNO FROM TABALUNO").toLongLong();
    EXPECT_EQ(DoAluno("NOMEMAE", codigo).toString(), QStringLiteral("ANA SOUZA"));
    const QStringList recusa = Contendo(QStringLiteral("que a linha"));
    ASSERT_EQ(recusa.size(), 1) << Criticas().join('\n').toStdString();
    EXPECT_TRUE(recusa.first().startsWith(QStringLiteral("Todos|"))) << recusa.first().toStdString();
    EXPECT_TRUE(recusa.first().contains(QStringLiteral("(aluno de código %1)").arg(codigo)))
        << recusa.first().toStdString();
    EXPECT_EQ(m_importacao->ContarLinhas({escola.get()}).PorRegistro.value("30").NaoImportadas, 1);

    // Another school's line of the same person is that person.
    NovaEscola(35000002);
    m_importacao = std::make_unique<TImportacaoCenso>();
    std::vector<std::unique_ptr<TRegistro>> outras;
    AdicionarAluno(outras, QStringLiteral("ALU1"), {{"MAE", QStringLiteral("ANA SOUZA")}});
    auto outra = Escola(35000002, std::move(outras));
    Importar(*outra, 2);
    EXPECT_EQ(Quantidade("TABALUNO"), 1) << Criticas().join('\n').toStdString();
    EXPECT_EQ(m_importacao->ContarLinhas({outra.get()}).PorRegistro.value("30").Atualizadas, 1)
        << Criticas().join('\n').toStdString();
}

// The program's own export of two students without census code, CPF or
// certificate who share a name and birth date, imported into the same
// database: neither is chosen, and no stored value of either changes.
TEST_F(TesteIdentidadePessoas, ExportacaoDeDoisHomonimosSemChavesNaoMudaNenhum)
{
    const qint64 primeiro = NovoAluno();
    const qint64 outro = NovoAluno(QStringLiteral("PEDRO H SOUZA"), 0, QString(), QStringLiteral("RITA SOUZA"),
                                   EnSexo::SexoFeminino);
    const auto valores = [&] {
        return ListaValores("SELECT CODIGOALUNO || ' ' || NOME || ' ' || NOMEMAE || ' ' || SEXO || ' ' || "
                            "COALESCE(CPF, '') FROM TABALUNO ORDER BY CODIGOALUNO");
    };
    const QStringList antes = valores();
    CensoPessoas::TConsultasPessoas consultas;
    TListaCriticas criticas;
    TDependencia<TLGAlunos> alunos;
    std::vector<std::unique_ptr<TRegistro>> linhas;
    for (const qint64 codigo : {primeiro, outro}) {
        auto aluno = alunos.Criar()->RecuperarAluno(codigo, true);
        auto registro = std::make_unique<TRegistro30Aluno>();
        registro->Preencher(kEscolaInep, *aluno, consultas, criticas, nullptr);
        linhas.push_back(std::move(registro));
        linhas.push_back(Registro("60", {{"CODIGO PESSOA ENTIDADE", QStringLiteral("ALU%1").arg(codigo)}}));
    }
    auto escola = Escola(kEscolaInep, std::move(linhas));
    Importar(*escola, 2);
    EXPECT_EQ(valores(), antes) << Criticas().join('\n').toStdString();
    // Each line is refused naming both.
    const QStringList recusas = Contendo(QStringLiteral("não escolhe"));
    ASSERT_EQ(recusas.size(), 2) << Criticas().join('\n').toStdString();
    for (const QString& recusa : recusas)
        for (const qint64 codigo : {primeiro, outro})
            EXPECT_TRUE(recusa.contains(QStringLiteral("(aluno de código %1)").arg(codigo))) << recusa.toStdString();
}

// A new person made beside a stored namesake of another census code is
// said, naming the stored one.
TEST_F(TesteIdentidadePessoas, NovaPessoaAoLadoDeUmHomonimoEhDita)
{
    const qint64 gravado = NovoAluno(QStringLiteral("PEDRO H SOUZA"), 800);
    std::vector<std::unique_ptr<TRegistro>> linhas;
    AdicionarAluno(linhas, QStringLiteral("ALU1"), {{"CODIGO INEP", 900LL}});
    auto escola = Escola(kEscolaInep, std::move(linhas));
    Importar(*escola, 2);
    EXPECT_EQ(Quantidade("TABALUNO"), 2);
    const QStringList aviso = Contendo(QStringLiteral("nova pessoa"));
    ASSERT_EQ(aviso.size(), 1) << Criticas().join('\n').toStdString();
    EXPECT_TRUE(aviso.first().contains(QStringLiteral("(aluno de código %1), com o código INEP 800").arg(gravado)))
        << aviso.first().toStdString();
}

// A line refused after one of its keys was found different from the stored
// one says only why it was refused: nothing of it was imported.
TEST_F(TesteIdentidadePessoas, LinhaRecusadaNaoDizQueORestanteFoiImportado)
{
    const qint64 codigo = NovoAluno(QStringLiteral("PEDRO H SOUZA"), 800, CPFMascarado(Cpf(1)));
    std::vector<std::unique_ptr<TRegistro>> linhas;
    // Born on the census reference date: refused by the birth-date rule.
    AdicionarAluno(linhas, QStringLiteral("ALU1"),
                   {{"CODIGO INEP", 800LL}, {"CPF", Cpf(2)}, {"DATA NASCIMENTO", QDate(2019, 5, 29)}});
    auto escola = Escola(kEscolaInep, std::move(linhas));
    Importar(*escola, 2);
    EXPECT_EQ(DoAluno("DATANASCIMENTO", codigo).toDate(), kNascidoEm);
    EXPECT_TRUE(Contendo(QStringLiteral("O restante da linha foi importado")).isEmpty())
        << Criticas().join('\n').toStdString();
    EXPECT_EQ(m_importacao->ContarLinhas({escola.get()}).PorRegistro.value("30").NaoImportadas, 1);

    // The same line with a valid birth date is imported: the stored CPF
    // stays, and the critic says so.
    m_importacao = std::make_unique<TImportacaoCenso>();
    std::vector<std::unique_ptr<TRegistro>> valida;
    AdicionarAluno(valida, QStringLiteral("ALU1"), {{"CODIGO INEP", 800LL}, {"CPF", Cpf(2)}});
    auto outra = Escola(kEscolaInep, std::move(valida));
    Importar(*outra, 2);
    EXPECT_EQ(DoAluno("CPF", codigo).toString(), CPFMascarado(Cpf(1)));
    EXPECT_EQ(Contendo(QStringLiteral("O restante da linha foi importado")).size(), 1)
        << Criticas().join('\n').toStdString();
}

// A student's enrolment code goes only into the minutes of the imported
// school, though another school's minutes carry the same class code.
TEST_F(TesteIdentidadePessoas, CodigoDeMatriculaSoNaAtaDaEscolaImportada)
{
    const qint64 aluno = NovoAluno(QStringLiteral("PEDRO H SOUZA"), 800);
    // The other school's minutes first: the lower key.
    const int outraEscola = NovaEscola(35000002);
    const int ataOutra = Executar("INSERT INTO TABATA (CODIGOCALENDARIO, CODIGOESCOLA, CODIGOTURMACENSO, "
                                  "CODIGOTURMAINEP) VALUES (1, :E, 20, '5001') RETURNING CODIGOATA",
                                  {{"E", outraEscola}})
                             .toInt();
    Executar("INSERT INTO TABALUNOATA (CODIGOATA, CODIGOALUNO, RESULTADOFINAL) VALUES (:A, :L, 'APROVADO')",
             {{"A", ataOutra}, {"L", aluno}});
    const int ata = NovaAta(10, 0, QString(), {{aluno, QStringLiteral("APROVADO")}});
    Executar("UPDATE TABATA SET CODIGOTURMAINEP = '5001' WHERE CODIGOATA = :A", {{"A", ata}});
    std::vector<std::unique_ptr<TRegistro>> linhas;
    linhas.push_back(Registro("20", {{"CODIGO TURMA ENTIDADE", 10}, {"CODIGO TURMA INEP", 5001LL},
                                     {"ATENDIMENTO ESCOLARIZACAO", 1}}));
    AdicionarAluno(linhas, QStringLiteral("ALU1"), {{"CODIGO INEP", 800LL}});
    linhas.pop_back();
    linhas.push_back(Registro("60", {{"CODIGO PESSOA ENTIDADE", QStringLiteral("ALU1")}, {"CODIGO INEP", 800LL},
                                     {"CODIGO TURMA INEP", 5001LL}, {"CODIGO TURMA ENTIDADE", QStringLiteral("10")},
                                     {"CODIGO MATRICULA", 9001LL}}));
    auto escola = Escola(kEscolaInep, std::move(linhas));
    Importar(*escola, 2);
    EXPECT_EQ(ListaValores("SELECT CODIGOATA || '=' || COALESCE(CODIGOMATRICULAINEP, '') FROM TABALUNOATA "
                           "ORDER BY CODIGOATA"),
              QStringList({QStringLiteral("%1=").arg(ataOutra), QStringLiteral("%1=9001").arg(ata)}))
        << Criticas().join('\n').toStdString();
}

}  // namespace

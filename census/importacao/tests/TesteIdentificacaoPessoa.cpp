// Who a person line of a census file is, decided from every key at once: a
// table of the stored holders of each key, the earlier lines of the run and
// the line itself, and the one answer each gives.
#include "UntIdentificacaoPessoaCenso.h"

#include <QMap>

#include <gtest/gtest.h>

namespace {

using TPessoa = TIdentificacaoPessoaCenso::TPessoa;
using TLinha = TIdentificacaoPessoaCenso::TLinha;
using EnDesfecho = TIdentificacaoPessoaCenso::EnDesfecho;

const QString kCpfB = QStringLiteral("11144477735");
const QString kCpfC = QStringLiteral("22233344405");
const QString kCertidaoB = QStringLiteral("10453901552013100012021000012321");

TPessoa Pessoa(qint64 codigo, const char* nome, QDate nascimento, qint64 inep = 0, const QString& cpf = QString(),
               const QString& certidao = QString())
{
    TPessoa p;
    p.Codigo = codigo;
    p.Nome = QString::fromUtf8(nome);
    p.Nascimento = nascimento;
    p.CodigoInep = inep;
    p.CPF = cpf;
    p.Certidao = certidao;
    return p;
}

TLinha Linha(const TPessoa& pessoa, qint64 escola = 35000017, const char* numero = "9",
             const char* chave = "PROF9")
{
    TLinha l;
    l.Pessoa = pessoa;
    l.Pessoa.Codigo = 0;
    l.Escola = escola;
    l.Numero = QString::fromLatin1(numero);
    l.ChaveArquivo = QString::fromLatin1(chave);
    return l;
}

const QDate kDia(1980, 1, 2);
const QDate kOutroDia(1975, 5, 5);
// The database: A holds census code 111; B a CPF and a certificate; C is
// A's namesake born the same day with keys of his own; D and E have no key.
const TPessoa kA = Pessoa(1, "ANA LIMA", kDia, 111);
const TPessoa kB = Pessoa(2, "BRUNO SOUZA", kOutroDia, 0, kCpfB, kCertidaoB);
const TPessoa kC = Pessoa(3, "ANA LIMA", kDia, 222, kCpfC);
const TPessoa kD = Pessoa(4, "MARIA  DA SILVA", kDia);
const TPessoa kE = Pessoa(5, "JOSÉ PEREIRA", kDia);
// F and G: two people of one name and birth date, neither with a key.
const TPessoa kF = Pessoa(6, "CARLA DIAS", kOutroDia);
const TPessoa kG = Pessoa(7, "Carla  Dias", kOutroDia);
// H and I: one CPF stored for two people (one row formatted, the other not).
const QString kCpfH = QStringLiteral("33344455560");
const TPessoa kH = Pessoa(8, "HELENA ROCHA", kOutroDia, 0, kCpfH);
const TPessoa kI = Pessoa(9, "IVO ROCHA", kOutroDia, 0, kCpfH);
const QString kCpfNinguem = QStringLiteral("44455566607");

TIdentificacaoPessoaCenso::TBuscas Banco(const QList<TPessoa>& pessoas)
{
    TIdentificacaoPessoaCenso::TBuscas buscas;
    const auto todas = [pessoas](auto condicao) {
        QList<TPessoa> achadas;
        for (const TPessoa& p : pessoas)
            if (condicao(p))
                achadas << p;
        return achadas;
    };
    buscas.PorCodigoInep = [todas](qint64 inep) { return todas([&](const TPessoa& p) { return p.CodigoInep == inep; }); };
    buscas.PorCPF = [todas](const QString& cpf) { return todas([&](const TPessoa& p) { return p.CPF == cpf; }); };
    buscas.PorCertidao = [todas](const QString& c) { return todas([&](const TPessoa& p) { return p.Certidao == c; }); };
    // Every one born that day, whatever his name: the decision compares
    // the names.
    buscas.PorNomeENascimento = [pessoas](const QString&, const QDate& dia) {
        QList<TPessoa> nascidas;
        for (const TPessoa& p : pessoas)
            if (p.Nascimento == dia)
                nascidas << p;
        return nascidas;
    };
    return buscas;
}

TEST(IdentificacaoPessoaCenso, UmaDecisaoPorLinhaDeTodasAsChavesDeUmaVez)
{
    const QList<TPessoa> banco = {kA, kB, kC, kD, kE, kF, kG, kH, kI};
    // The stored people the school's earlier lines took: D, by line 7.
    TIdentificacaoPessoaCenso::TTomadas tomadasD;
    tomadasD.insert(kD.Codigo, Linha(Pessoa(0, "MARIA DA SILVA", kDia), 35000017, "7", "PROF7"));
    struct TCaso {
        const char* Nome;
        TLinha Linha;
        QList<TLinha> Anteriores;
        EnDesfecho Desfecho;
        qint64 Gravada;         // the stored person taken
        QString Campo;          // of a refusal
        QStringList Nomeados;   // what the refusal (or the note of a new person) names
        TIdentificacaoPessoaCenso::TTomadas Tomadas = {};
    } casos[] = {
        {"chaves de ninguém e nome de ninguém", Linha(Pessoa(0, "CARLOS NOVO", kDia, 999)), {}, EnDesfecho::Nova, 0},
        {"o código INEP de A", Linha(Pessoa(0, "ANA LIMA", kDia, 111)), {}, EnDesfecho::Gravada, 1},
        {"o código INEP de A, o nome corrigido", Linha(Pessoa(0, "ANA LIMA SOUZA", kDia, 111)), {},
         EnDesfecho::Gravada, 1},
        {"o código INEP de A, o nascimento corrigido", Linha(Pessoa(0, "ANA LIMA", kOutroDia, 111)), {},
         EnDesfecho::Gravada, 1},
        {"o código INEP de A com outro nome e outro nascimento", Linha(Pessoa(0, "JOAO OUTRO", kOutroDia, 111)), {},
         EnDesfecho::Recusada, 0, "CODIGO INEP",
         {"O código INEP 111", "ANA LIMA, nascido(a) em 02/01/1980 (aluno de código 1)", "Nome e data de nascimento "
                                                                                       "diferentes"}},
        // The CPF of B would have been written onto A.
        {"o código INEP de A e o CPF de B", Linha(Pessoa(0, "ANA LIMA", kDia, 111, kCpfB)), {}, EnDesfecho::Recusada,
         0, "CPF",
         {"O código INEP 111 é de ANA LIMA", "(aluno de código 1)", "O CPF 111.444.777-35 é de BRUNO SOUZA",
          "(aluno de código 2)"}},
        {"o código INEP de A e a certidão de B", Linha(Pessoa(0, "ANA LIMA", kDia, 111, QString(), kCertidaoB)), {},
         EnDesfecho::Recusada, 0, "MATRICULA CERTIDAO", {"A matrícula da certidão " + kCertidaoB, "BRUNO SOUZA"}},
        {"o CPF de B e um código INEP de ninguém", Linha(Pessoa(0, "BRUNO SOUZA", kOutroDia, 999, kCpfB)), {},
         EnDesfecho::Gravada, 2},
        // Two people of one name and birth date, each with his own keys: the
        // new one is said beside them.
        {"o nome e o nascimento de A e C, com outro código INEP", Linha(Pessoa(0, "ANA LIMA", kDia, 333)), {},
         EnDesfecho::Nova, 0, "",
         {"nova pessoa", "ANA LIMA, nascido(a) em 02/01/1980 (aluno de código 1), com o código INEP 111",
          "(aluno de código 3), com o código INEP 222"}},
        // The census code of C, another CPF and another name: not C renamed.
        {"o código INEP de C com outro CPF e outro nome",
         Linha(Pessoa(0, "JOAO OUTRO", kDia, 222, kCpfNinguem)), {}, EnDesfecho::Recusada, 0, "CPF",
         {"O código INEP 222", "JOAO OUTRO, nascido(a) em 02/01/1980", "ANA LIMA, nascido(a) em 02/01/1980 (aluno de "
                                                                     "código 3)",
          "o CPF 222.333.444-05"}},
        {"o código INEP de C com outro CPF, o mesmo nome", Linha(Pessoa(0, "ANA LIMA", kDia, 222, kCpfNinguem)), {},
         EnDesfecho::Gravada, 3},
        {"o código INEP de C, o nome corrigido e o mesmo CPF", Linha(Pessoa(0, "ANA LIMA SOUZA", kDia, 222, kCpfC)),
         {}, EnDesfecho::Gravada, 3},
        {"a certidão de B com outro CPF e outro nome",
         Linha(Pessoa(0, "BRUNA SOUZA", kOutroDia, 0, kCpfNinguem, kCertidaoB)), {}, EnDesfecho::Recusada, 0, "CPF",
         {"A matrícula da certidão", "BRUNO SOUZA", "o CPF 111.444.777-35"}},
        // No choice between equals.
        {"o nome e o nascimento de F e G, sem chaves", Linha(Pessoa(0, "CARLA DIAS", kOutroDia)), {},
         EnDesfecho::Recusada, 0, "Todos",
         {"CARLA DIAS, nascido(a) em 05/05/1975 (aluno de código 6)",
          "Carla  Dias, nascido(a) em 05/05/1975 (aluno de código 7)", "não escolhe"}},
        {"o CPF de H e de I", Linha(Pessoa(0, "HELENA ROCHA", kOutroDia, 0, kCpfH)), {}, EnDesfecho::Recusada, 0,
         "CPF", {"HELENA ROCHA, nascido(a) em 05/05/1975 (aluno de código 8)", "IVO ROCHA", "(aluno de código 9)"}},
        // C carries another CPF; A carries none, and takes the line's.
        {"o nome e o nascimento de A e C, com um CPF de ninguém",
         Linha(Pessoa(0, "ANA LIMA", kDia, 0, kCpfB.left(10) + "0")), {}, EnDesfecho::Gravada, 1},
        {"o nome de D, outra caixa e um espaço só", Linha(Pessoa(0, "Maria da Silva", kDia, 444)), {},
         EnDesfecho::Gravada, 4},
        {"o nome de E sem acento", Linha(Pessoa(0, "JOSE  PEREIRA ", kDia)), {}, EnDesfecho::Gravada, 5},
        {"o nome de D, outro nascimento", Linha(Pessoa(0, "MARIA DA SILVA", kOutroDia)), {}, EnDesfecho::Nova, 0},
        // A stored person is one line's of a school.
        {"o nome de D, que a linha 7 da escola já importou", Linha(Pessoa(0, "MARIA DA SILVA", kDia)), {},
         EnDesfecho::Recusada, 0, "Todos", {"(aluno de código 4)", "a linha 7 (MARIA DA SILVA"}, tomadasD},
        {"o código INEP de A, D tomado por outra linha", Linha(Pessoa(0, "ANA LIMA", kDia, 111)), {},
         EnDesfecho::Gravada, 1, "", {}, tomadasD},
        // The run's earlier lines.
        {"a chave de outra pessoa na linha 4 da escola", Linha(Pessoa(0, "ANA LIMA", kDia, 555)),
         {Linha(Pessoa(0, "BRUNO SOUZA", kOutroDia, 555), 35000017, "4", "PROF4")}, EnDesfecho::Recusada, 0,
         "CODIGO INEP", {"já foi informado na linha 4 para BRUNO SOUZA", "O código INEP 555"}},
        {"a mesma pessoa duas vezes na escola", Linha(Pessoa(0, "ANA  LIMA", kDia, 555)),
         {Linha(Pessoa(0, "Ana Lima", kDia, 555), 35000017, "4", "PROF4")}, EnDesfecho::Recusada, 0, "Todos",
         {"repete a pessoa da linha 4", "o mesmo código INEP 555"}},
        {"a mesma pessoa numa escola e noutra", Linha(Pessoa(0, "ANA LIMA", kDia, 111), 35000025),
         {Linha(Pessoa(0, "ANA  LIMA", kDia, 111), 35000017, "4")}, EnDesfecho::Gravada, 1},
        {"outra pessoa com a chave numa escola anterior", Linha(Pessoa(0, "ANA LIMA", kDia, 111), 35000025),
         {Linha(Pessoa(0, "BRUNO SOUZA", kOutroDia, 111), 35000017, "4")}, EnDesfecho::Recusada, 0, "CODIGO INEP",
         {"na linha 4"}},
        // The first line of the key was on another school's lines: the
        // repeat inside the second school is still seen.
        {"a mesma pessoa duas vezes na segunda escola", Linha(Pessoa(0, "ANA LIMA", kDia, 111), 35000025, "12"),
         {Linha(Pessoa(0, "ANA LIMA", kDia, 111), 35000017, "4"),
          Linha(Pessoa(0, "ANA LIMA", kDia, 111), 35000025, "11", "PROF7")},
         EnDesfecho::Recusada, 0, "Todos", {"repete a pessoa da linha 11"}},
        {"a chave do arquivo de outra escola", Linha(Pessoa(0, "CARLOS NOVO", kDia), 35000025, "12", "PROF4"),
         {Linha(Pessoa(0, "BRUNO SOUZA", kOutroDia), 35000017, "4", "PROF4")}, EnDesfecho::Nova, 0},
        {"a chave do arquivo de outra pessoa na escola", Linha(Pessoa(0, "CARLOS NOVO", kDia), 35000017, "12", "PROF4"),
         {Linha(Pessoa(0, "BRUNO SOUZA", kOutroDia), 35000017, "4", "PROF4")}, EnDesfecho::Recusada, 0,
         "CODIGO PESSOA ENTIDADE", {"A chave PROF4", "na linha 4"}},
        // One file key, two census codes: two people, not one line twice.
        {"a chave do arquivo de um homônimo de outro código na escola",
         Linha(Pessoa(0, "ANA LIMA", kDia, 556), 35000017, "12", "PROF4"),
         {Linha(Pessoa(0, "ANA LIMA", kDia, 555), 35000017, "4", "PROF4")}, EnDesfecho::Recusada, 0,
         "CODIGO PESSOA ENTIDADE", {"A chave PROF4", "já foi informada na linha 4"}},
        {"o mesmo nome e nascimento com outro código na escola", Linha(Pessoa(0, "ANA LIMA", kDia, 556)),
         {Linha(Pessoa(0, "ANA LIMA", kDia, 555), 35000017, "4", "PROF4")}, EnDesfecho::Nova, 0, "",
         {"(aluno de código 1)", "(aluno de código 3)"}},
    };
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        const auto decisao =
            TIdentificacaoPessoaCenso::Decidir(caso.Linha, caso.Anteriores, caso.Tomadas, Banco(banco), false);
        EXPECT_EQ(int(decisao.Desfecho), int(caso.Desfecho)) << decisao.Motivo.toStdString();
        if (caso.Desfecho == EnDesfecho::Gravada)
            EXPECT_EQ(decisao.Gravada.Codigo, caso.Gravada);
        // What a refusal says, or what is said of a new person beside his
        // namesakes (nothing when none).
        const QString dito = caso.Desfecho == EnDesfecho::Recusada ? decisao.Motivo : decisao.Aviso;
        if (caso.Desfecho != EnDesfecho::Recusada && caso.Nomeados.isEmpty())
            EXPECT_TRUE(dito.isEmpty()) << dito.toStdString();
        for (const QString& nomeado : caso.Nomeados)
            EXPECT_TRUE(dito.contains(nomeado)) << nomeado.toStdString() << "\n" << dito.toStdString();
        if (caso.Desfecho == EnDesfecho::Recusada)
            EXPECT_EQ(decisao.Campo, caso.Campo);
    }
}

}  // namespace

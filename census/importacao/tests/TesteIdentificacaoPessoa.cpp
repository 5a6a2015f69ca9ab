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

TIdentificacaoPessoaCenso::TBuscas Banco(const QList<TPessoa>& pessoas)
{
    TIdentificacaoPessoaCenso::TBuscas buscas;
    const auto primeira = [pessoas](auto condicao) {
        for (const TPessoa& p : pessoas)
            if (condicao(p))
                return p;
        return TPessoa();
    };
    buscas.PorCodigoInep = [primeira](qint64 inep) { return primeira([&](const TPessoa& p) { return p.CodigoInep == inep; }); };
    buscas.PorCPF = [primeira](const QString& cpf) { return primeira([&](const TPessoa& p) { return p.CPF == cpf; }); };
    buscas.PorCertidao = [primeira](const QString& c) { return primeira([&](const TPessoa& p) { return p.Certidao == c; }); };
    buscas.PorNascimento = [pessoas](const QDate& dia) {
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
    const QList<TPessoa> banco = {kA, kB, kC, kD, kE};
    struct TCaso {
        const char* Nome;
        TLinha Linha;
        QList<TLinha> Anteriores;
        EnDesfecho Desfecho;
        qint64 Gravada;         // the stored person taken
        QString Campo;          // of a refusal
        QStringList Nomeados;   // what the refusal names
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
        // Two people of one name and birth date, each with his own keys.
        {"o nome e o nascimento de A e C, com outro código INEP", Linha(Pessoa(0, "ANA LIMA", kDia, 333)), {},
         EnDesfecho::Nova, 0},
        // C carries another CPF; A carries none, and takes the line's.
        {"o nome e o nascimento de A e C, com um CPF de ninguém",
         Linha(Pessoa(0, "ANA LIMA", kDia, 0, kCpfB.left(10) + "0")), {}, EnDesfecho::Gravada, 1},
        {"o nome de D, outra caixa e um espaço só", Linha(Pessoa(0, "Maria da Silva", kDia, 444)), {},
         EnDesfecho::Gravada, 4},
        {"o nome de E sem acento", Linha(Pessoa(0, "JOSE  PEREIRA ", kDia)), {}, EnDesfecho::Gravada, 5},
        {"o nome de D, outro nascimento", Linha(Pessoa(0, "MARIA DA SILVA", kOutroDia)), {}, EnDesfecho::Nova, 0},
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
         {Linha(Pessoa(0, "ANA LIMA", kDia, 555), 35000017, "4", "PROF4")}, EnDesfecho::Nova, 0},
    };
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        const auto decisao = TIdentificacaoPessoaCenso::Decidir(caso.Linha, caso.Anteriores, Banco(banco), false);
        EXPECT_EQ(int(decisao.Desfecho), int(caso.Desfecho)) << decisao.Motivo.toStdString();
        if (caso.Desfecho == EnDesfecho::Gravada)
            EXPECT_EQ(decisao.Gravada.Codigo, caso.Gravada);
        if (caso.Desfecho != EnDesfecho::Recusada)
            continue;
        EXPECT_EQ(decisao.Campo, caso.Campo);
        for (const QString& nomeado : caso.Nomeados)
            EXPECT_TRUE(decisao.Motivo.contains(nomeado)) << nomeado.toStdString() << "\n" << decisao.Motivo.toStdString();
    }
}

}  // namespace

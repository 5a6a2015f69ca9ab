// The staff members and school managers of a census file on a real
// database: how a person is found, which stored values the file may change,
// the item families with their exclusive "none" item, the courses and the
// manager's link.
#include "BancoTeste.h"
#include "ClsRegistro.h"
#include "ClsServidor.h"
#include "SuporteImportacaoPessoas.h"
#include "UntLGServidores.h"

#include <gtest/gtest.h>

using namespace ImportacaoPessoas;

namespace {

// Both the stored member of NovoServidor and the default line of Escola30 use this date, so the
// two agree on the birth date unless a case gives its own.
const QDate kNascimento(1980, 3, 10);

// Each test stores a member straight through the staff logic, builds a small school file around
// the same person, imports it and reads the tables back. The stored member and the file meet by
// census code 111, by CPF, or by name with birth date, so a case that changes one of these fields
// changes who is found.
class TesteImportacaoServidores : public TesteImportacaoPessoas {
protected:
    void SetUp() override
    {
        // The base set-up comes first because NovaEscola belongs to it; m_escola then keeps the
        // school's key for the queries on TABESCOLA.
        TesteImportacaoPessoas::SetUp();
        m_escola = NovaEscola(kEscolaInep);
    }

    // A stored staff member saved through the staff logic; its key.
    qint64 NovoServidor(const QString& nome, qint64 inep = 0, const QString& cpf = QString(),
                        EnEscolaridade::Valores escolaridade = EnEscolaridade::EscolaridadeMedio,
                        const QString& email = QString())
    {
        TDependencia<TLGServidores> logica;
        // Key 0 is asked for to get an object to fill in; the insertion below then turns it into a
        // stored row.
        auto s = logica.Criar()->RecuperarServidor(0);
        s->SetNome(nome);
        s->SetDataNascimento(TData::DeQDate(kNascimento));
        s->SetCodigoProfessorInep(inep);
        s->SetCPF(cpf);
        s->SetEscolaridade(escolaridade);
        s->SetEmail(email);
        s->SetSexo(EnSexo::SexoFeminino);
        // EXPECT is used because a fatal ASSERT cannot stand in a function that returns a value. A
        // failed insertion is therefore reported with the logic's last error, and the test goes
        // on.
        EXPECT_TRUE(logica.Criar()->PersistirServidor(EnAcao::Inclusao, *s)) << logica.Criar()->UltimoErro().toStdString();
        // The key is read from the same object after the insertion, so callers must not ask for it
        // any earlier.
        return s->Codigo();
    }

    // A teacher's record "30" (and, with a census code, the record "50"
    // that makes the line a staff member's), the school's record "00".
    std::unique_ptr<TRegistro> Escola30(TCampos campos, std::vector<std::unique_ptr<TRegistro>> outras = {})
    {
        // These defaults describe the very person the tests store, and a case lists just the
        // fields that differ. OUTROS CURSOS NENHUM is 1 here, so a test about other courses has to
        // state that field itself.
        TCampos base = {{"CODIGO PESSOA ENTIDADE", QStringLiteral("PROF1")},
                        {"NOME", QStringLiteral("MARIA APARECIDA DA SILVA")},
                        {"DATA NASCIMENTO", kNascimento},
                        {"SEXO", 2},
                        {"COR", 1},
                        {"NACIONALIDADE", 1},
                        {"PAIS NACIONALIDADE", 76},
                        {"ESCOLARIDADE", 7},
                        {"OUTROS CURSOS NENHUM", 1}};
        base = Mesclar(base, campos);
        std::vector<std::unique_ptr<TRegistro>> linhas;
        linhas.push_back(Registro("30", base));
        // The code is looked up in the merged fields, not in the caller's, so the record "50"
        // repeats exactly what the record "30" carries.
        const auto inep = std::find_if(base.begin(), base.end(), [](const auto& b) { return b.first == "CODIGO INEP"; });
        // A missing code, a zero or a text that is not a number adds no record "50"; with 111 the
        // school gets the lines "30" and "50", in that order.
        if (inep != base.end() && inep->second.toLongLong() > 0)
            linhas.push_back(Registro("50", {{"CODIGO INEP", inep->second}}));
        // The records are owned by unique_ptr and have to be moved. They land after the teacher's
        // own lines, so a manager's record "40" follows the "30" of the same person.
        for (auto& outra : outras)
            linhas.push_back(std::move(outra));
        return Escola(kEscolaInep, std::move(linhas));
    }

    int ContarServidores() { return Valor("SELECT COUNT(*) FROM TABSERVIDORES").toInt(); }
    QStringList Itens(const char* tabela, const char* coluna, qint64 servidor)
    {
        // Table and column names cannot be bound as parameters, so they are put into the text,
        // while the key is bound. Ordering by the first column gives the comparisons a fixed
        // sequence.
        return ListaValores(QStringLiteral("SELECT %1 FROM %2 WHERE CODIGOSERVIDOR = :S ORDER BY 1")
                                .arg(QLatin1String(coluna), QLatin1String(tabela)),
                            {{"S", servidor}});
    }

    static constexpr qint64 kEscolaInep = 35000001;
    int m_escola = 0;
};

TEST_F(TesteImportacaoServidores, EncontraPorInepDepoisCpfDepoisNomeENascimento)
{
    const QString cpf = Cpf(1);
    // The stored CPF is punctuated and the file's is plain digits: 12345678901 would be stored as
    // 123.456.789-01. The cases that match by CPF therefore also prove that the mask does not
    // matter.
    const QString cpfMascarado = cpf.left(3) + "." + cpf.mid(3, 3) + "." + cpf.mid(6, 3) + "-" + cpf.right(2);
    // The cases go down the order of the search. Code 111 finds the member although CPF and name
    // differ; the unknown code 999 does not end the search, since the CPF still finds her; the
    // same name born in 1981 instead of 1980 is another person.
    struct TCaso {
        const char* Nome;
        TCampos Campos;
        bool Encontra;
    } casos[] = {
        {"pelo INEP, o resto diferente", {{"CODIGO INEP", 111LL}, {"CPF", Cpf(2)}, {"NOME", "JOAO OUTRO NOME"}}, true},
        {"pelo CPF, sem INEP", {{"CPF", cpf}, {"NOME", "JOAO OUTRO NOME"}}, true},
        {"INEP desconhecido e CPF dele", {{"CODIGO INEP", 999LL}, {"CPF", cpf}}, true},
        {"pelo nome (outra grafia) e nascimento", {{"NOME", "Maria Aparecida da Silva"}}, true},
        {"nome igual, outro nascimento", {{"DATA NASCIMENTO", QDate(1981, 3, 10)}}, false},
        {"nada confere", {{"CODIGO INEP", 999LL}, {"CPF", Cpf(3)}, {"NOME", "JOAO OUTRO NOME"}}, false},
    };
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        // Each case starts with no staff at all, so that the row counts below speak of this case
        // alone.
        Executar("DELETE FROM TABSERVIDORES");
        const qint64 codigo = NovoServidor(QStringLiteral("MARIA APARECIDA DA SILVA"), 111, cpfMascarado,
                                           EnEscolaridade::EscolaridadeMedio, QStringLiteral("maria@escola.br"));
        // A new importer for each case keeps whatever the previous one gathered out of this one's
        // result.
        m_importacao = std::make_unique<TImportacaoCenso>();
        auto escola = Escola30(caso.Campos);
        Importar(*escola);
        // A member who is found leaves the single stored row; one who is not found is inserted
        // beside it, which makes two.
        EXPECT_EQ(ContarServidores(), caso.Encontra ? 1 : 2) << Criticas().join('\n').toStdString();
        if (!caso.Encontra) {
            continue;
        }
        // The database wins for the e-mail; the file's census answers replace.
        EXPECT_EQ(Valor("SELECT EMAIL FROM TABSERVIDORES WHERE CODIGOSERVIDOR = :S", {{"S", codigo}}).toString(),
                  QStringLiteral("maria@escola.br"));
        EXPECT_EQ(Valor("SELECT SEXO FROM TABSERVIDORES WHERE CODIGOSERVIDOR = :S", {{"S", codigo}}).toString(),
                  EnSexo::ToStr(EnSexo::SexoFeminino));
    }
}

TEST_F(TesteImportacaoServidores, EscolaridadeSobeMasNuncaDesce)
{
    using namespace EnEscolaridade;
    // A case reads as stored level, file code, level afterwards. A stored Fundamental with code 7
    // rises to Medio, while a stored Medio with code 2, which stands for Fundamental in another
    // case, stays Medio.
    struct TCaso {
        Valores Guardada;
        int Arquivo;
        Valores Esperada;
    } casos[] = {
        {NenhumaEscolaridade, 7, EscolaridadeMedio},   {NaoConcluiuFundamental, 2, EscolaridadeFundamental},
        {EscolaridadeFundamental, 1, EscolaridadeFundamental}, {EscolaridadeFundamental, 7, EscolaridadeMedio},
        {EscolaridadeMedio, 6, EscolaridadeSuperior},  {EscolaridadeSuperior, 7, EscolaridadeSuperior},
        {EscolaridadeMedio, 2, EscolaridadeMedio},
    };
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(QStringLiteral("%1 -> %2").arg(int(caso.Guardada)).arg(caso.Arquivo).toStdString());
        Executar("DELETE FROM TABSERVIDORES");
        // The code 111 ties this row to the file line below, so the import updates it instead of
        // adding a second person.
        const qint64 codigo = NovoServidor(QStringLiteral("MARIA APARECIDA DA SILVA"), 111, QString(), caso.Guardada);
        auto escola = Escola30({{"CODIGO INEP", 111LL}, {"ESCOLARIDADE", caso.Arquivo}});
        Importar(*escola);
        TDependencia<TLGServidores> logica;
        // The member is fetched again by key through new logic, so the level compared is the
        // stored one and not one left in an object of the test.
        EXPECT_EQ(logica.Criar()->RecuperarServidor(codigo)->Escolaridade(), caso.Esperada);
    }
}

TEST_F(TesteImportacaoServidores, IdadeDoProfessorDe14A95Anos)
{
    // Births are placed on 1 January, so the birthday has already come whatever day the test runs,
    // and the year difference is the exact age. In 2024, for instance, age 14 gives 01/01/2010.
    const int ano = QDate::currentDate().year();
    const QString critica =
        QStringLiteral("DATA NASCIMENTO|Valor do campo é inválido. A idade do professor deve estar entre 14 a 95 anos.");
    // The values sit on both sides of each limit: 13 and 96 are refused, 14 and 95 pass. Only the
    // first element has to name std::pair; the list takes its type from it and the others follow.
    for (const auto& [idade, aceita] : {std::pair{13, false}, {14, true}, {95, true}, {96, false}}) {
        SCOPED_TRACE(idade);
        Executar("DELETE FROM TABSERVIDORES");
        m_importacao = std::make_unique<TImportacaoCenso>();
        auto escola = Escola30({{"DATA NASCIMENTO", QDate(ano - idade, 1, 1)}});
        Importar(*escola);
        // Nobody is stored beforehand, so one row means the line was accepted and none means it
        // was refused.
        EXPECT_EQ(ContarServidores(), aceita ? 1 : 0);
        // The list is searched for the whole text of a critic, not for a part of it, so any change
        // in the wording breaks this test.
        EXPECT_EQ(Criticas().contains(critica), !aceita) << Criticas().join('\n').toStdString();
        // The failure says its cause: the age rule, not the database.
        if (!aceita) {
            // A refused birth date gives two critics: the one of the field, checked above, and
            // this one of the whole line, which repeats the date and points to the first.
            EXPECT_TRUE(Criticas().contains(
                QStringLiteral("Todos|Não foi possível salvar no banco de dados. Dados inválidos ou não encontrados.\n"
                               "A data de nascimento 01/01/%1 foi recusada pela regra da idade do professor (veja a "
                               "crítica do campo DATA NASCIMENTO).")
                    .arg(ano - idade)))
                << Criticas().join('\n').toStdString();
        }
    }
}

TEST_F(TesteImportacaoServidores, CursosSuperioresAteTresCadaUmNoSeuLugar)
{
    // The courses are inserted once, outside the loop, because the cases clear the staff and not
    // the course table.
    for (const char* curso : {"C1", "C2", "C3", "C4"})
        Executar("INSERT INTO TABCURSOSUPERIOR (CODIGOCURSOSUPERIOR, NOME, GRAU) VALUES (:C, :N, 'LICENCIATURA')",
                 {{"C", QString::fromLatin1(curso)}, {"N", QStringLiteral("CURSO ") + QString::fromLatin1(curso)}});
    // Institution 1 is the census's, as every new database holds it.
    const QString maximo = QStringLiteral("Cursos superiores|O professor já possui a quantidade máxima de cursos "
                                          "superiores. Não foi possível salvar o curso superior do arquivo.");
    // In the first case C1 is already in slot 1, so the file's C1 adds nothing and C2 takes slot
    // 2. In the second the three slots are full: C4 is turned away with the critic and the stored
    // courses stay where they were.
    struct TCaso {
        const char* Nome;
        QStringList Guardados;
        TCampos Arquivo;
        QStringList Esperados;  // "slot=code"
        bool CriticaMaximo;
    } casos[] = {
        {"um novo depois do que já tem", {"C1"},
         {{"CODIGO CURSO 1", "C1"}, {"INSTITUICAO 1", 1}, {"ANO CONCLUSAO 1", 2005},
          {"CODIGO CURSO 2", "C2"}, {"INSTITUICAO 2", 1}, {"ANO CONCLUSAO 2", 2010}},
         {"1=C1", "2=C2"}, false},
        {"um quarto curso", {"C1", "C2", "C3"},
         {{"CODIGO CURSO 1", "C4"}, {"INSTITUICAO 1", 1}, {"ANO CONCLUSAO 1", 2012}},
         {"1=C1", "2=C2", "3=C3"}, true},
    };
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        Executar("DELETE FROM TABSERVIDORES");
        m_importacao = std::make_unique<TImportacaoCenso>();
        const qint64 codigo =
            NovoServidor(QStringLiteral("MARIA APARECIDA DA SILVA"), 111, QString(), EnEscolaridade::EscolaridadeSuperior);
        // Slots count from 1, so the course at index 0 is stored with order 1.
        for (int i = 0; i < caso.Guardados.size(); ++i)
            Executar("INSERT INTO TABPROFESSORCURSOSUPERIOR (CODIGOSERVIDOR, ORDEMCURSOSUPERIOR, CODIGOCURSOSUPERIOR, "
                     "CODIGOINSTITUICAOSUPERIOR, ANOCONCLUSAO) VALUES (:S, :O, :C, '1', 2000)",
                     {{"S", codigo}, {"O", i + 1}, {"C", caso.Guardados[i]}});
        // The case's fields are copied and completed with what all cases share: the code that
        // finds the stored member, and schooling 6, which agrees with the higher education she was
        // stored with.
        TCampos campos = caso.Arquivo;
        campos << qMakePair(QStringLiteral("CODIGO INEP"), QVariant(111LL)) << qMakePair(QStringLiteral("ESCOLARIDADE"), QVariant(6))
               << qMakePair(QStringLiteral("POSGRADUACAO NENHUM"), QVariant(1));
        auto escola = Escola30(campos);
        Importar(*escola);
        // Slot and course are joined into one text such as "2=C2", so one list checks both which
        // courses are stored and in which place.
        EXPECT_EQ(ListaValores("SELECT ORDEMCURSOSUPERIOR || '=' || CODIGOCURSOSUPERIOR FROM TABPROFESSORCURSOSUPERIOR "
                               "WHERE CODIGOSERVIDOR = :S ORDER BY 1",
                               {{"S", codigo}}),
                  caso.Esperados);
        EXPECT_EQ(Criticas().contains(maximo), caso.CriticaMaximo) << Criticas().join('\n').toStdString();
    }
}

TEST_F(TesteImportacaoServidores, ItemNenhumDosOutrosCursosEDasPosGraduacoesEExclusivo)
{
    const QString conflito = QStringLiteral("OUTROS CURSOS NENHUM|Foi informado o item 'NENHUM' nos outros cursos do "
                                            "professor, porém já existiam outros itens informados no sistema. Não foi "
                                            "possível salvar o item do arquivo.");
    const QString nenhumItem = QStringLiteral("Outros cursos|Foi informado que o professor possui outros cursos, porém "
                                              "nenhum item foi localizado.");
    // The cases show 17 as the code of the "none" item, 1 as the nursery course and 6 as EJA. A
    // real item replaces a stored 17, but a "none" from the file never removes a stored real item:
    // with 1 stored, 1 stays and the conflict is reported.
    struct TCaso {
        const char* Nome;
        QStringList Guardados;  // other-course codes
        TCampos Arquivo;
        QStringList Esperados;
        // An empty text means that no critic about other courses may appear.
        QString Critica;
    } casos[] = {
        {"um item novo", {}, {{"OUTROS CURSOS CRECHE", 1}, {"OUTROS CURSOS NENHUM", 0}}, {"1"}, QString()},
        {"um item real tira o nenhum", {"17"}, {{"OUTROS CURSOS EJA", 1}, {"OUTROS CURSOS NENHUM", 0}}, {"6"}, QString()},
        {"nenhum com itens guardados", {"1"}, {{"OUTROS CURSOS NENHUM", 1}}, {"1"}, conflito},
        {"nenhum sem itens", {}, {{"OUTROS CURSOS NENHUM", 1}}, {"17"}, QString()},
        {"nenhum que já estava", {"17"}, {{"OUTROS CURSOS NENHUM", 1}}, {"17"}, QString()},
        {"nada no arquivo nem no banco", {}, {{"OUTROS CURSOS NENHUM", 0}}, {}, nenhumItem},
    };
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        Executar("DELETE FROM TABSERVIDORES");
        m_importacao = std::make_unique<TImportacaoCenso>();
        const qint64 codigo = NovoServidor(QStringLiteral("MARIA APARECIDA DA SILVA"), 111);
        for (const QString& item : caso.Guardados)
            Executar("INSERT INTO TABSERVIDORESOUTROSCURSOS (CODIGOSERVIDOR, CODIGOOUTROCURSO) VALUES (:S, :I)",
                     {{"S", codigo}, {"I", item.toInt()}});
        TCampos campos = caso.Arquivo;
        campos << qMakePair(QStringLiteral("CODIGO INEP"), QVariant(111LL));
        auto escola = Escola30(campos);
        Importar(*escola);
        EXPECT_EQ(Itens("TABSERVIDORESOUTROSCURSOS", "CODIGOOUTROCURSO", codigo), caso.Esperados);
        const QStringList criticas = Criticas();
        if (caso.Critica.isEmpty()) {
            // Both spellings are filtered because the search is case-sensitive: one critic begins
            // with the field name in capitals, the other with "Outros cursos".
            EXPECT_TRUE(criticas.filter("OUTROS CURSOS").isEmpty() && criticas.filter("Outros cursos").isEmpty())
                << criticas.join('\n').toStdString();
        } else {
            EXPECT_TRUE(criticas.contains(caso.Critica)) << criticas.join('\n').toStdString();
        }
    }

    // The post-graduations follow the same rule, for higher education only.
    Executar("DELETE FROM TABSERVIDORES");
    const qint64 codigo =
        NovoServidor(QStringLiteral("MARIA APARECIDA DA SILVA"), 111, QString(), EnEscolaridade::EscolaridadeSuperior);
    // The stored 4 plays the part that 17 plays above: a real post-graduation in the file has to
    // push it out.
    Executar("INSERT INTO TABSERVIDORESPOSGRADUACOES (CODIGOSERVIDOR, CODIGOPOSGRADUACAO) VALUES (:S, 4)", {{"S", codigo}});
    auto escola = Escola30({{"CODIGO INEP", 111LL}, {"ESCOLARIDADE", 6}, {"POSGRADUACAO MESTRADO", 1},
                            {"POSGRADUACAO NENHUM", 0}});
    Importar(*escola);
    // Only the master's degree, 2, is left. A list holding both 2 and 4 would mean that the
    // exclusive item had survived.
    EXPECT_EQ(Itens("TABSERVIDORESPOSGRADUACOES", "CODIGOPOSGRADUACAO", codigo), QStringList{"2"});
}

TEST_F(TesteImportacaoServidores, GestorGanhaOVinculoDoSeuCargoEEscolaComGestorFicaComOSeu)
{
    // The record "40" repeats the entity code PROF1 and the census code 111 of the teacher's line,
    // so both speak of one person.
    const auto gestor = [](int cargo) {
        return Registro("40", {{"CODIGO PESSOA ENTIDADE", QStringLiteral("PROF1")}, {"CODIGO INEP", 111LL},
                               {"CARGO", cargo}, {"ACESSO CARGO", 4}, {"SITUACAO FUNCIONAL", 1}});
    };
    // The link keeps only the key of the post, so the join fetches its name, which does not depend
    // on the order in which posts were inserted.
    const auto cargoDoVinculo = [](qint64 servidor) {
        return Valor("SELECT C.CARGO FROM TABESCOLA_PROFESSOR V JOIN TABCARGOS C ON C.CODIGOCARGO = V.CODIGOCARGO "
                     "WHERE V.CODIGOSERVIDOR = :S",
                     {{"S", servidor}})
            .toString();
    };
    // Post 1 is expected as DIRETOR and post 2 as OUTRO CARGO. The last two cases differ only in
    // whether OUTRO CARGO is there beforehand, to cover both creating the post and reusing it.
    struct TCaso {
        const char* Nome;
        int Cargo;
        bool OutroCargoExiste;
        const char* CargoEsperado;
    } casos[] = {
        {"diretor", 1, false, "DIRETOR"},
        {"outro cargo criado", 2, false, "OUTRO CARGO"},
        {"outro cargo que já existe", 2, true, "OUTRO CARGO"},
    };
    for (const TCaso& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        // Links go first and the school's manager is cleared next, so that nothing refers to the
        // staff members when they are deleted. Keep this order.
        Executar("DELETE FROM TABESCOLA_PROFESSOR");
        Executar("UPDATE TABESCOLA SET CODIGOGESTOR = NULL");
        Executar("DELETE FROM TABSERVIDORES");
        // The post is removed even when the case inserts it again, so a row made by the previous
        // case can neither hide a failed creation nor be counted twice.
        Executar("DELETE FROM TABCARGOS WHERE CARGO = 'OUTRO CARGO'");
        if (caso.OutroCargoExiste)
            Executar("INSERT INTO TABCARGOS (CARGO, PREDEFINIDO) VALUES ('OUTRO CARGO', 'NÃO')");
        m_importacao = std::make_unique<TImportacaoCenso>();
        std::vector<std::unique_ptr<TRegistro>> outras;
        outras.push_back(gestor(caso.Cargo));
        auto escola = Escola30({{"CODIGO INEP", 111LL}}, std::move(outras));
        Importar(*escola);
        // The staff table was emptied and the file brings one person, so the query needs no
        // condition.
        const qint64 servidor = Valor("SELECT CODIGOSERVIDOR FROM TABSERVIDORES").toLongLong();
        EXPECT_EQ(Valor("SELECT CODIGOGESTOR FROM TABESCOLA WHERE CODIGOESCOLA = :E", {{"E", m_escola}}).toLongLong(),
                  servidor);
        EXPECT_EQ(cargoDoVinculo(servidor), QString::fromUtf8(caso.CargoEsperado)) << Criticas().join('\n').toStdString();
        // Post 2 must end as exactly one row, whether the import created it or found it; post 1
        // must not create it at all.
        EXPECT_EQ(Valor("SELECT COUNT(*) FROM TABCARGOS WHERE CARGO = 'OUTRO CARGO'").toInt(), caso.Cargo == 2 ? 1 : 0);
    }

    // A school that has a manager keeps him: the file's manager gets no link.
    Executar("DELETE FROM TABESCOLA_PROFESSOR");
    Executar("UPDATE TABESCOLA SET CODIGOGESTOR = NULL");
    Executar("DELETE FROM TABSERVIDORES");
    // The present manager has another name and no census code or CPF, so the file's person cannot
    // be taken for him although they share a birth date.
    const qint64 atual = NovoServidor(QStringLiteral("JOSE GESTOR ATUAL"));
    Executar("UPDATE TABESCOLA SET CODIGOGESTOR = :G WHERE CODIGOESCOLA = :E", {{"G", atual}, {"E", m_escola}});
    m_importacao = std::make_unique<TImportacaoCenso>();
    std::vector<std::unique_ptr<TRegistro>> outras;
    outras.push_back(gestor(1));
    auto escola = Escola30({{"CODIGO INEP", 111LL}}, std::move(outras));
    Importar(*escola);
    EXPECT_EQ(Valor("SELECT CODIGOGESTOR FROM TABESCOLA WHERE CODIGOESCOLA = :E", {{"E", m_escola}}).toLongLong(), atual);
    // The refusal has to come without a half-done result: the school keeps its manager and no row
    // of the link table is left behind.
    EXPECT_EQ(Quantidade("TABESCOLA_PROFESSOR"), 0);
    EXPECT_TRUE(Criticas().contains(
        QStringLiteral("Todos|Não foi possível salvar no banco de dados. Dados inválidos ou não encontrados.\n"
                       "A escola já tem o seu gestor (servidor de código %1), que é mantido; MARIA APARECIDA DA SILVA "
                       "não foi definido como gestor.")
            .arg(atual)))
        << Criticas().join('\n').toStdString();
}

}  // namespace

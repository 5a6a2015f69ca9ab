// The lists a staff member carries (school links, items, higher-education
// courses, weekly lessons), the classes of a link by teacher role, the
// lookups, the duplicate checks and the checks of a higher-education course.
#include "SuporteServidores.h"

#include "ClsBancoDados.h"
#include "UntDatabaseAccess.h"
#include "UntExcecoesEscolasServidores.h"
#include "UntLGConfiguracoes.h"

using namespace Servidores;

namespace {

class ListasServidores : public TesteServidores {};

// Finds an item by its code, unlike the lists' own Item(), which takes a position. The tests use
// the result unchecked, so the code has to be one the list holds.
TItem* Item(TListaItens* lista, int codigo)
{
    return lista->ItemPorCodigo(codigo);
}

}  // namespace

// Saving a staff member writes its links according to the pending action each one carries. The
// test follows three links through one save, then alters and deletes the survivor with further
// saves.
TEST_F(ListasServidores, VinculosGravadosPorAcaoPendenteComSuasLinhasDeLog)
{
    const int escola = IncluirEscola(QStringLiteral("ESCOLA A"));
    TServidor servidor;
    servidor.SetNome(QStringLiteral("ANA"));
    // NovoVinculo returns a pointer to the link held by servidor. docente is read again after the
    // save for the codes written into it, so the save must not replace that object.
    TVinculoServidorEscola* docente = NovoVinculo(servidor, escola, EnFuncaoProfessor::FuncaoDocente);
    docente->SetSituacaoFuncional(EnSituacaoFuncional::ContratoTemporario);
    docente->SetDataIngresso(TData(2020, 2, 1));
    docente->SetCargaHoraria(40);
    TVinculoServidorEscola* parado = NovoVinculo(servidor, escola, EnFuncaoProfessor::FuncaoAuxiliar);
    parado->SetAcao(EnAcao::Nenhuma);  // nothing to do
    TVinculoServidorEscola* desfeito = NovoVinculo(servidor, escola, EnFuncaoProfessor::FuncaoAuxiliar);
    desfeito->SetAcao(EnAcao::Exclusao);  // added and removed before saving
    ASSERT_TRUE(Logica().PersistirServidor(EnAcao::Inclusao, servidor)) << Logica().UltimoErro().toStdString();
    // Of three links one reaches the table: the idle one is skipped, and the one marked for
    // deletion had never been stored.
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM TABESCOLA_PROFESSOR")).toInt(), 1);
    EXPECT_GT(docente->CodigoEscolaServidor(), 0);
    EXPECT_EQ(docente->CodigoServidor(), servidor.Codigo()) << "the new code reaches its links";
    EXPECT_TRUE(LinhasLog().contains(U8("INCLUSÃO DO VÍNCULO %1 COM A ESCOLA %2 NO REGISTRO Nº %3 DE SERVIDORES")
                                         .arg(docente->CodigoEscolaServidor())
                                         .arg(escola)
                                         .arg(servidor.Codigo())));

    // A link whose post was never chosen is not read back.
    Executar(QStringLiteral("INSERT INTO TABESCOLA_PROFESSOR (CODIGOSERVIDOR, CODIGOESCOLA) VALUES (:S, :E)"),
             {{QStringLiteral("S"), servidor.Codigo()}, {QStringLiteral("E"), escola}});
    auto lido = Logica().RecuperarServidor(servidor.Codigo());
    // Two rows now exist for this staff member, and the one without CODIGOCARGO must not come
    // back.
    ASSERT_EQ(lido->VinculosEscolas()->Quantidade(), 1);
    // A reference into the list of lido. It is still read for the log line after the deletion is
    // saved, so the list has to keep the object until then.
    const TVinculoServidorEscola& vinculo = *lido->VinculosEscolas()->Item(0);
    EXPECT_EQ(vinculo.NomeEscola(), QStringLiteral("ESCOLA A"));
    EXPECT_EQ(vinculo.Cargo(), QStringLiteral("PROFESSOR"));
    // PROFESSOR counts as OutroCargo, so the teaching role is found in FuncaoProfessor and not in
    // TipoCargo.
    EXPECT_EQ(vinculo.TipoCargo(), EnTipoCargoEscola::OutroCargo);
    EXPECT_EQ(vinculo.FuncaoProfessor(), EnFuncaoProfessor::FuncaoDocente);
    EXPECT_EQ(vinculo.SituacaoFuncional(), EnSituacaoFuncional::ContratoTemporario);
    EXPECT_EQ(vinculo.DataIngresso().ParaQDate(), QDate(2020, 2, 1));
    EXPECT_EQ(vinculo.CargaHoraria(), 40);
    const int escolaB = IncluirEscola(QStringLiteral("ESCOLA B"));
    // The read by school is given the staff code and nothing else of the record. The link is with
    // school A, so asking for school B must leave the list empty.
    TServidor soB;
    soB.SetCodigo(servidor.Codigo());
    Logica().RecuperarEscolasServidorNaEscola(soB, escolaB);
    EXPECT_EQ(soB.VinculosEscolas()->Quantidade(), 0);

    // Alteration and deletion by pending action.
    lido->VinculosEscolas()->Item(0)->SetSetor(QStringLiteral("SECRETARIA"));
    // The action is set along with the field because the save goes by the action: the idle link
    // above was skipped although it held data.
    lido->VinculosEscolas()->Item(0)->SetAcao(EnAcao::Alteracao);
    ASSERT_TRUE(Logica().PersistirServidor(EnAcao::Alteracao, *lido));
    // The condition on CODIGOCARGO leaves out the row inserted by hand, which stays in the table
    // to the end of the test.
    EXPECT_EQ(Valor(QStringLiteral("SELECT SETOR FROM TABESCOLA_PROFESSOR WHERE CODIGOCARGO IS NOT NULL")).toString(),
              QStringLiteral("SECRETARIA"));
    EXPECT_TRUE(LinhasLog().last().startsWith(U8("ALTERAÇÃO DO REGISTRO")));
    lido->VinculosEscolas()->Item(0)->SetAcao(EnAcao::Exclusao);
    ASSERT_TRUE(Logica().PersistirServidor(EnAcao::Alteracao, *lido));
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM TABESCOLA_PROFESSOR WHERE CODIGOCARGO IS NOT NULL")).toInt(), 0);
    EXPECT_TRUE(LinhasLog().contains(U8("EXCLUSÃO DO VÍNCULO %1 COM A ESCOLA %2 NO REGISTRO Nº %3 DE SERVIDORES")
                                         .arg(vinculo.CodigoEscolaServidor())
                                         .arg(escola)
                                         .arg(servidor.Codigo())));
}

// Crosses ten teacher roles with five situations, one of them having no class at all. The answer
// must depend on the role too: a class of a kind the role does not look for counts as none, even
// when its row names this very link.
TEST_F(ListasServidores, VinculoPossuiTurmasPorFuncaoETipoDeTurma)
{
    const int escola = IncluirEscola(QStringLiteral("ESCOLA"));
    enum Tipo { Nenhuma, Disciplinas, Regular, AEE, Complementar };
    // The queries each role asks, in the order of the role table.
    const std::map<int, std::set<Tipo>> encontra{
        {0, {}},
        {1, {Disciplinas, Regular, AEE, Complementar}},
        {2, {Regular}},
        {3, {Complementar}},
        {4, {Regular, AEE, Complementar}},
        {5, {Disciplinas}},
        {6, {Disciplinas}},
        {7, {Regular, AEE, Complementar}},
        {8, {Regular, AEE, Complementar}},
        {9, {}},
    };
    // Incremented before use, so the codes run from 1001 to 1050 and no class row is shared
    // between combinations.
    int turma = 1000;
    for (Tipo tipo : {Nenhuma, Disciplinas, Regular, AEE, Complementar}) {
        for (const auto& [funcao, tipos] : encontra) {
            SCOPED_TRACE(QStringLiteral("função %1, tipo %2").arg(funcao).arg(int(tipo)).toStdString());
            // A new staff member and a new link for each pair keep the rows of earlier pairs from
            // answering for this one.
            TServidor servidor;
            servidor.SetNome(QStringLiteral("S%1%2").arg(funcao).arg(int(tipo)));
            NovoVinculo(servidor, escola, EnFuncaoProfessor::CodigoToFuncaoProfessor(funcao));
            ASSERT_TRUE(Logica().PersistirServidor(EnAcao::Inclusao, servidor));
            const int vinculo = servidor.VinculosEscolas()->Item(0)->CodigoEscolaServidor();
            // One set of values serves all the inserts below. None of them uses all five names, so
            // Executar has to accept the surplus.
            const TParametros p{{QStringLiteral("T"), ++turma}, {QStringLiteral("E"), escola},
                                {QStringLiteral("V"), vinculo}, {QStringLiteral("S"), servidor.Codigo()},
                                {QStringLiteral("F"), funcao}};
            switch (tipo) {
            case Disciplinas:
                // This kind is tied to the staff code and not to the link: the class row supplies
                // the school and the role, the second row supplies the teacher.
                Executar(QStringLiteral("INSERT INTO TABTURMA (CODIGOTURMA, CODIGOESCOLA, FUNCAODOCENTE, NOME) "
                                        "VALUES (:T, :E, :F, 'T')"), p);
                Executar(QStringLiteral("INSERT INTO TABTURMA_DISCIPLINA_PROFESSOR (CODIGOTURMA, CODIGODISCIPLINA, "
                                        "CODIGOSERVIDOR) VALUES (:T, 1, :S)"), p);
                break;
            case Regular:
                Executar(QStringLiteral("INSERT INTO TABTURMAPROFESSOR (CODIGOTURMA, CODIGOESCOLASERVIDOR) "
                                        "VALUES (:T, :V)"), p);
                break;
            case AEE:
                Executar(QStringLiteral("INSERT INTO TABTURMASAEEPROFESSORES (CODIGOTURMA, CODIGOESCOLASERVIDOR) "
                                        "VALUES (:T, :V)"), p);
                break;
            case Complementar:
                // The class row supplies the school; the teacher row names both the staff code and
                // the link.
                Executar(QStringLiteral("INSERT INTO TABTURMASCOMPLEMENTARES (CODIGOTURMA, CODIGOESCOLA, NOME) "
                                        "VALUES (:T, :E, 'C')"), p);
                Executar(QStringLiteral("INSERT INTO TABTURMASCOMPPROFESSORES (CODIGOTURMACOMP, CODIGOSERVIDOR, "
                                        "CODIGOESCOLASERVIDOR) VALUES (:T, :S, :V)"), p);
                break;
            // Without a row, all ten roles must answer no.
            case Nenhuma:
                break;
            }
            // Take role 2 with an AEE class: the row exists, but the set for 2 holds Regular
            // alone, so count gives 0 and the expected answer is false.
            EXPECT_EQ(Logica().VinculoPossuiTurmas(servidor.Codigo(), escola,
                                                   EnFuncaoProfessor::Valores(funcao), vinculo),
                      tipos.count(tipo) > 0);
        }
    }
}

TEST_F(ListasServidores, ItensMarcadosEDesmarcadosEAulasDaSemana)
{
    TServidor servidor;
    servidor.SetNome(QStringLiteral("ANA"));
    // Code 0 yields a blank record whose item lists are already filled, which is why items can be
    // picked by code before the first save.
    auto novo = Logica().RecuperarServidor(0);
    novo->SetNome(QStringLiteral("ANA"));
    Item(novo->Deficiencias(), 3)->SetAcao({EnAcao::Inclusao});
    Item(novo->PosGraduacoes(), 2)->SetAcao({EnAcao::Inclusao});
    Item(novo->OutrosCursos(), 17)->SetAcao({EnAcao::Inclusao});
    Item(novo->OutrosCursos(), 5)->SetMarcado(true);  // checked but without a pending action: not saved
    ASSERT_TRUE(Logica().PersistirServidor(EnAcao::Inclusao, *novo)) << Logica().UltimoErro().toStdString();
    // The lesson is put in by SQL. Day 3 has to read back as Terca, and the 4 as the number of
    // lessons on that day.
    Executar(QStringLiteral("INSERT INTO TABAULASTURMASDISCPROF (CODIGOTURMA, CODIGODISCIPLINA, CODIGOSERVIDOR, "
                            "DIASEMANA, AULASDIASEMANA) VALUES (7, 2, :S, 3, 4)"),
             {{QStringLiteral("S"), novo->Codigo()}});

    auto lido = Logica().RecuperarServidor(novo->Codigo());
    EXPECT_TRUE(Item(lido->Deficiencias(), 3)->Marcado());
    EXPECT_TRUE(Item(lido->Deficiencias(), 3)->VinculadoServidor());
    EXPECT_TRUE(Item(lido->PosGraduacoes(), 2)->Marcado());
    EXPECT_TRUE(Item(lido->OutrosCursos(), 17)->Marcado());
    EXPECT_FALSE(Item(lido->OutrosCursos(), 5)->Marcado());
    // One item from each list. The sum would catch an item marked by mistake under some other
    // code, which the checks by code above would miss.
    EXPECT_EQ(lido->Deficiencias()->QuantidadeMarcados() + lido->PosGraduacoes()->QuantidadeMarcados() +
                  lido->OutrosCursos()->QuantidadeMarcados(),
              3);
    ASSERT_EQ(lido->AulasTurmas()->Quantidade(), 1);
    EXPECT_EQ(lido->AulasTurmas()->Item(0)->DiaSemana(), EnDiaSemana::Terca);
    EXPECT_EQ(lido->AulasTurmas()->Item(0)->AulasDiaSemana(), 4);

    // The stored item leaves the table through a pending deletion, just as it came in through a
    // pending inclusion.
    Item(lido->PosGraduacoes(), 2)->SetAcao({EnAcao::Exclusao});
    ASSERT_TRUE(Logica().PersistirServidor(EnAcao::Alteracao, *lido));
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM TABSERVIDORESPOSGRADUACOES")).toInt(), 0);
    // An item that cannot be saved raises its family's message.
    try {
        // The call is expected to throw, and ADD_FAILURE reports the case where it returns.
        // EXPECT_THROW would check the type but not the start of the message.
        Logica().PersistirOutroCursoServidor(novo->Codigo(), 99);
        ADD_FAILURE() << "no such course";
    } catch (const Excecao& erro) {
        EXPECT_TRUE(erro.Mensagem().startsWith(QStringLiteral("Erro ao PersistirOutroCursoServidor\r\nMensagem original: ")));
    }
}

TEST_F(ListasServidores, CursosSuperioresComSuaInstituicao)
{
    // Pedagogy (142P01) and institution 573 are the census's, as every new
    // database holds them; the census names no type, so the one a user
    // records is read too.
    Executar(QStringLiteral("UPDATE TABINSTITUICAOSUPERIOR SET CODIGOTIPOINSTITUICAO = 1 "
                            "WHERE CODIGOINSTITUICAOSUPERIOR = '573'"));
    TServidor servidor;
    servidor.SetNome(QStringLiteral("ANA"));
    // Course 1 is in the catalogue, course 2 (999X99) is not. The save accepts both and writes two
    // rows; the difference shows when the record is read back.
    for (int ordem : {1, 2}) {
        auto curso = std::make_unique<TCursoSuperior>();
        curso->SetOrdemCursoSuperior(ordem);
        curso->SetCodigoCursoSuperior(ordem == 1 ? QStringLiteral("142P01") : QStringLiteral("999X99"));
        curso->SetCodigoInstituicaoSuperior(573);
        curso->SetAnoConclusao(2005);
        curso->SetAcoes({EnAcao::Inclusao});
        servidor.CursosSuperiores()->Adiciona(std::move(curso));
    }
    ASSERT_TRUE(Logica().PersistirServidor(EnAcao::Inclusao, servidor)) << Logica().UltimoErro().toStdString();
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM TABPROFESSORCURSOSUPERIOR")).toInt(), 2);
    auto lido = Logica().RecuperarServidor(servidor.Codigo());
    ASSERT_EQ(lido->CursosSuperiores()->Quantidade(), 1) << "a course missing from the catalogue is not read";
    const TCursoSuperior& curso = *lido->CursosSuperiores()->Item(0);
    EXPECT_EQ(curso.NomeCurso(), QStringLiteral("PEDAGOGIA - LICENCIATURA"));
    EXPECT_EQ(curso.Grau(), EnGrauCursoSuperior::Licenciatura);
    EXPECT_EQ(curso.AnoConclusao(), 2005);
    // ASSERT, because the lines after it dereference the pointer.
    ASSERT_NE(curso.InstituicaoSuperior(), nullptr);
    EXPECT_EQ(curso.InstituicaoSuperior()->Nome(), QStringLiteral("UNIVERSIDADE FEDERAL DO ESPIRITO SANTO"));
    EXPECT_EQ(curso.InstituicaoSuperior()->Municipio(), QStringLiteral("Vitória"));
    EXPECT_EQ(curso.InstituicaoSuperior()->TipoInstituicao(), QStringLiteral("UNIVERSIDADE"));
    EXPECT_EQ(curso.InstituicaoSuperior()->DependenciaAdministrativa(), QStringLiteral("FEDERAL"));
    // For this constant the result is an object with code 0 and not a null pointer, so it can be
    // used without a check.
    EXPECT_EQ(Logica().RecuperarInstituicaoSuperior(TCursoSuperior::InstituicaoNaoCadastrada)->Codigo(), 0)
        << "none: empty";
    EXPECT_EQ(Logica().GrauCursoSuperior(QStringLiteral("142P01")), EnGrauCursoSuperior::Licenciatura);
    EXPECT_TRUE(Logica()
                    .ListarCursosSuperiores(U8("EDUCAÇÃO"), QStringLiteral("LICENCIATURA"))
                    .contains(QStringLiteral("PEDAGOGIA - LICENCIATURA")));
    // Area and degree both narrow the list: the equality shows that the LICENCIATURA course found
    // above is left out here.
    EXPECT_EQ(Logica().ListarCursosSuperiores(U8("EDUCAÇÃO"), QStringLiteral("BACHARELADO")),
              QStringList{U8("PEDAGOGIA (CIÊNCIAS DA EDUCAÇÃO) - BACHARELADO")});
    // Takes the name just as the list shows it, degree included, together with the code of the
    // area.
    EXPECT_EQ(Logica().CodigoCursoSuperior(1, QStringLiteral("PEDAGOGIA - LICENCIATURA")), QStringLiteral("142P01"));
    EXPECT_EQ(Logica().CodigoAreaCursoSuperior(U8("EDUCAÇÃO")), 1);
    const QStringList areas = Logica().ListarAreasCursoSuperior();
    EXPECT_EQ(areas.size(), 9);
    EXPECT_EQ(areas.first(), U8("EDUCAÇÃO")) << "in the order of the area codes";
    EXPECT_EQ(areas.last(), QStringLiteral("OUTROS"));

    // lido holds course 1 alone, because the unknown one was not read. That one's row must survive
    // the save, so the row left has order 2.
    lido->CursosSuperiores()->Item(0)->SetAcoes({EnAcao::Exclusao});
    ASSERT_TRUE(Logica().PersistirServidor(EnAcao::Alteracao, *lido));
    EXPECT_EQ(Valor(QStringLiteral("SELECT ORDEMCURSOSUPERIOR FROM TABPROFESSORCURSOSUPERIOR")).toInt(), 2);
}

// ValidarCursoSuperior answers true for a course with nothing to report. Otherwise it answers
// false and fills the list with lines made of a field, the course's order and a message.
TEST_F(ListasServidores, LinhasDoCursoSuperiorEAnoDeConclusao)
{
    // The upper limit for the year of completion. It has to be set before the cases run, as two of
    // them sit at 2024 and 2025.
    TLGConfiguracoes::Criar().SetAnoBaseCensoInicial(2024);
    // One row of the case table. Ordem reappears in the expected lines, as in INSTITUICAO 2, and
    // an empty Linhas means the course is valid.
    struct Caso {
        const char* Nome;
        int Ordem;
        const char* Codigo;
        int Instituicao;
        int Ano;
        QStringList Linhas;
    };
    const QString semInstituicao = U8("INSTITUICAO 2=Código do curso superior informado, porém o código da "
                                      "instituição não foi localizado.");
    const QString naoExiste = U8("CODIGO CURSO 2=Código do curso superior informado não existe na tabela de cursos "
                                 "de formação superior do censo.");
    // The lists are compared whole, so order counts: in the first case the institution line comes
    // before the course line. At the limits, 1940 is refused and 1941 accepted, 2024 accepted and
    // 2025 refused. A year of 0 means none was given: the second case has one and gets no line
    // about it.
    const std::vector<Caso> casos{
        {"curso fora da tabela e sem instituição", 2, "777X77", 0, 0, {semInstituicao, naoExiste}},
        {"instituição sem curso", 3, "", 573, 0,
         {U8("CODIGO CURSO 3=Código da instituição do curso informado, porém o código do curso não foi localizado.")}},
        {"tudo certo", 1, "142P01", 573, 2000, {}},
        {"ano 1940", 1, "142P01", 573, 1940,
         {U8("ANO CONCLUSAO 1=Ano de conclusão do curso foi informado, porém ele é anterior a 1940.")}},
        {"ano 1941", 1, "142P01", 573, 1941, {}},
        {"ano base do censo", 1, "142P01", 573, 2024, {}},
        {"depois do ano base", 1, "142P01", 573, 2025,
         {U8("ANO CONCLUSAO 1=Ano de conclusão do curso foi informado, porém ele é posterior a 2024.")}},
        {"ano sem curso nem instituição", 1, "", 0, 2000,
         {U8("CODIGO CURSO 1=Ano de conclusão do curso foi informado, porém o código do curso não foi localizado."),
          U8("INSTITUICAO 1=Ano de conclusão do curso foi informado, porém o código da instituição não foi "
             "localizado.")}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        TCursoSuperior curso;
        curso.SetOrdemCursoSuperior(caso.Ordem);
        curso.SetCodigoCursoSuperior(QString::fromUtf8(caso.Codigo));
        curso.SetCodigoInstituicaoSuperior(caso.Instituicao);
        curso.SetAnoConclusao(caso.Ano);
        // The leftover line must be gone afterwards, in the valid cases too, so the check has to
        // empty the list and not just add to it.
        QStringList linhas{QStringLiteral("antiga")};
        EXPECT_EQ(Logica().ValidarCursoSuperior(curso, linhas), caso.Linhas.isEmpty());
        EXPECT_EQ(linhas, caso.Linhas);
    }
    // Surrounding spaces are ignored, and a code made of spaces alone is no course.
    EXPECT_TRUE(Logica().VerificarCursoSuperiorExiste(QStringLiteral(" 142P01 ")));
    EXPECT_FALSE(Logica().VerificarCursoSuperiorExiste(QStringLiteral("  ")));
    TLGConfiguracoes::Liberar();
}

// Lookups come first, then the checks for duplicates. Those take the code of the record being
// edited and leave its row out of the search.
TEST_F(ListasServidores, ConsultasDeApoioEDuplicidadesContraQualquerOutraLinha)
{
    EXPECT_EQ(Logica().CodigoPais(QStringLiteral("BRASIL")), 76);
    EXPECT_EQ(Logica().NomePais(76), QStringLiteral("BRASIL"));
    // Code 0 gives an empty name and not an error.
    EXPECT_TRUE(Logica().NomePais(0).isEmpty());
    EXPECT_EQ(Logica().ListarPaises().first(), U8("AFEGANISTÃO"));
    EXPECT_EQ(Logica().CodigoPais(QStringLiteral("ALEMANHA")), 276);
    // The code itself is not fixed here, so the test asks that it be positive and lead back to the
    // same name.
    const int emissor = Logica().CodigoEmissorIdentidade(QStringLiteral("DETRAN"));
    EXPECT_GT(emissor, 0);
    EXPECT_EQ(Logica().NomeEmissorIdentidade(emissor), QStringLiteral("DETRAN"));
    EXPECT_TRUE(Logica().ListarEmissoresIdentidade().contains(QStringLiteral("DETRAN")));
    EXPECT_EQ(Logica().CodigoCargo(QStringLiteral("DIRETOR")), CodigoCargo(QStringLiteral("DIRETOR")));
    // An unknown post gives 0, so callers can tell it from a real code without catching anything.
    EXPECT_EQ(Logica().CodigoCargo(QStringLiteral("NENHUM")), 0);

    const int escola = IncluirEscola(QStringLiteral("ESCOLA"));
    TServidor ana;
    ana.SetNome(QStringLiteral("ANA"));
    ana.SetCPF(QStringLiteral("111.111.111-11"));
    ana.Cartorio()->SetNome(QStringLiteral("CARTÓRIO A"));
    // One sector of spaces and one real one, which ListarSetores has to tell apart. Both links
    // share the function PROFESSOR, which must be listed once.
    NovoVinculo(ana, escola, EnFuncaoProfessor::FuncaoDocente)->SetSetor(QStringLiteral("   "));
    NovoVinculo(ana, escola, EnFuncaoProfessor::FuncaoAuxiliar)->SetSetor(QStringLiteral("PÁTIO"));
    ASSERT_TRUE(Logica().PersistirServidor(EnAcao::Inclusao, ana));
    EXPECT_EQ(Logica().ListarSetores(), QStringList{U8("PÁTIO")}) << "blank sectors left out";
    EXPECT_EQ(Logica().ListarFuncoes(), QStringList{"PROFESSOR"});
    EXPECT_TRUE(Logica().ListarLocaisOrigem().isEmpty());
    EXPECT_EQ(Logica().ListarCartorios(), QStringList{U8("CARTÓRIO A")});

    // Duplicates: the own row alone is no duplicate; any other row is, even
    // when the own row comes first.
    EXPECT_FALSE(Logica().ExisteServidorMesmoNome(QStringLiteral("ANA"), ana.Codigo()));
    EXPECT_TRUE(Logica().ExisteServidorMesmoNome(QStringLiteral("ANA"), 0));
    TServidor outra;
    outra.SetNome(QStringLiteral("ANA"));
    outra.SetCPF(QStringLiteral("111.111.111-11"));
    outra.SetDataNascimento(TData(1990, 1, 2));
    // The save accepts the same name and CPF a second time: looking for duplicates is a separate
    // call and does not block it.
    ASSERT_TRUE(Logica().PersistirServidor(EnAcao::Inclusao, outra));
    EXPECT_TRUE(Logica().ExisteServidorMesmoNome(QStringLiteral("ANA"), ana.Codigo()));
    // The table and columns are passed as text, and the key column is recognised in mixed case as
    // well.
    EXPECT_TRUE(Logica().ExisteValorDuplicado(QStringLiteral("CPF"), QStringLiteral("TABSERVIDORES"), ana.Codigo(),
                                              QStringLiteral("111.111.111-11"), QStringLiteral("CodigoServidor")));
    // An empty CPF is no duplicate, so records without one do not clash with each other.
    EXPECT_FALSE(Logica().ExisteValorDuplicado(QStringLiteral("CPF"), QStringLiteral("TABSERVIDORES"), ana.Codigo(),
                                               QString(), QStringLiteral("CODIGOSERVIDOR")));
    // SENHA is a real column of TABSERVIDORES but not one this check accepts, so the call throws
    // instead of searching.
    EXPECT_THROW(Logica().ExisteValorDuplicado(QStringLiteral("SENHA"), QStringLiteral("TABSERVIDORES"), 0,
                                               QStringLiteral("x"), QStringLiteral("CODIGOSERVIDOR")),
                 IdentificadorDesconhecidoException);
    // The date is written day/month/year: 02/01/1990 is the 2 January given to outra. Leaving out
    // ana finds outra; leaving out outra finds nothing, as ana has the name but no birth date.
    EXPECT_TRUE(Logica().ExisteServidorMesmoNomeNascimento(QStringLiteral("ANA"), ana.Codigo(), "02/01/1990"));
    EXPECT_FALSE(Logica().ExisteServidorMesmoNomeNascimento(QStringLiteral("ANA"), outra.Codigo(), "02/01/1990"));
    // 31 February is not a date, and the check answers no instead of throwing.
    EXPECT_FALSE(Logica().ExisteServidorMesmoNomeNascimento(QStringLiteral("ANA"), 0, "31/02/1990"));
}

TEST_F(ListasServidores, ErroDeConsultaNaoEhNadaEncontrado)
{
    // With the table gone the queries fail in the database. The list and the codes must pass that
    // on as an exception, since an empty list or a 0 would look like a valid answer.
    Executar(QStringLiteral("DROP TABLE TABCURSOSUPERIOR"));
    EXPECT_THROW(Logica().ListarAreasCursoSuperior(), Excecao);
    EXPECT_THROW(Logica().CodigoAreaCursoSuperior(QStringLiteral("EDUCAÇÃO")), Excecao);
    EXPECT_THROW(Logica().GrauCursoSuperior(QStringLiteral("142P01")), Excecao);
    EXPECT_FALSE(Logica().VerificarCursoSuperiorExiste(QStringLiteral("142P01"))) << "this check answers no";
}

TEST_F(ListasServidores, VinculoEmUsoNaoSeExcluiEOAvisoNaoImpedeGravarOServidor)
{
    const int escola = IncluirEscola(QStringLiteral("ESCOLA"));
    TServidor servidor;
    servidor.SetNome(QStringLiteral("ANA"));
    NovoVinculo(servidor, escola, EnFuncaoProfessor::FuncaoDocente);
    ASSERT_TRUE(Logica().PersistirServidor(EnAcao::Inclusao, servidor));
    // A reference to the link inside servidor itself, so the action set on it later is seen when
    // servidor is saved.
    TVinculoServidorEscola& vinculo = *servidor.VinculosEscolas()->Item(0);
    // A foreign key without a delete rule: while a row of this table names the link, the database
    // refuses to delete it.
    TDatabaseAccess::Instancia()->Database()->ExecutarImediato(
        QStringLiteral("CREATE TABLE TABTESTEUSO (CODIGOESCOLASERVIDOR INTEGER REFERENCES TABESCOLA_PROFESSOR)"), true);
    Executar(QStringLiteral("INSERT INTO TABTESTEUSO VALUES (:V)"), {{QStringLiteral("V"), vinculo.CodigoEscolaServidor()}});
    const QString aviso = U8("Não foi possível excluir o vínculo selecionado pois existem lançamentos vinculados ao mesmo.");

    Dialogos::LimparExibidos();
    // Direct deletion reports the refusal through the false result and the warning box, and does
    // not throw.
    EXPECT_FALSE(Logica().ExcluirEscolaServidor(vinculo));
    EXPECT_EQ(Mensagens(), QStringList{aviso});

    // Saving the record with that link removed: the warning box, the link
    // kept, the rest saved.
    servidor.SetNome(QStringLiteral("ANA MARIA"));
    vinculo.SetAcao(EnAcao::Exclusao);
    // Cleared again, so that the one warning expected below comes from the save and not from the
    // direct deletion.
    Dialogos::LimparExibidos();
    // A link in use does not fail the save: the result is true, the new name is stored and the
    // link row remains. The box is what tells the user that the link was kept.
    EXPECT_TRUE(Logica().PersistirServidor(EnAcao::Alteracao, servidor)) << Logica().UltimoErro().toStdString();
    EXPECT_EQ(Mensagens(), QStringList{aviso});
    EXPECT_EQ(Valor(QStringLiteral("SELECT NOME FROM TABSERVIDORES")).toString(), QStringLiteral("ANA MARIA"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM TABESCOLA_PROFESSOR")).toInt(), 1);

    TVinculoServidorEscola nuncaGravado;
    EXPECT_FALSE(Logica().ExcluirEscolaServidor(nuncaGravado)) << "a link never saved is left alone";
}

TEST_F(ListasServidores, JanelaDoVinculoAcrescentaOConfirmadoSemGravarNada)
{
    // No window factory has been set yet, so the request throws. This check has to stay ahead of
    // SetFabricaCadastroEscola below.
    EXPECT_THROW(Logica().CadastrarEscolaServidor(EnAcao::Inclusao, *Logica().RecuperarServidor(0), nullptr),
                 CadastroIndisponivelException);
    const int escola = IncluirEscola(QStringLiteral("ESCOLA"));
    int aberturas = 0;
    // The factory builds a new window on each call, so the count of openings lives outside the
    // windows and is reached through a pointer.
    TLGServidores::SetFabricaCadastroEscola([&] {
        // A local class cannot use the local variables of the function around it, so the counter
        // and the school are handed over through members.
        struct TJanela : ICadastroEscolaServidor {
            int* Aberturas;
            int Escola;
            // True confirms the window and false cancels it. A confirmed window fills in the link
            // it was given, here with just the school and the action.
            bool Executar(TVinculoServidorEscola& vinculo, TServidor&, EnAcao::Valores acao) override
            {
                // Counts first and compares afterwards: openings 1 and 2 confirm, opening 3
                // cancels and ends the series.
                if (++*Aberturas > 2)
                    return false;  // the third window is cancelled
                vinculo.SetCodigoEscola(Escola);
                vinculo.SetAcao(acao);
                return true;
            }
        };
        auto janela = std::make_unique<TJanela>();
        janela->Aberturas = &aberturas;
        janela->Escola = escola;
        return janela;
    });
    const qint64 codigo = Incluir(QStringLiteral("ANA"));
    auto servidor = Logica().RecuperarServidor(codigo);
    // With this setting off, a confirmed inclusion leads to another window, and the cancelled
    // third one is what stops the series.
    TLGConfiguracoes::Criar().SetFecharJanelas(false);
    // The result is true even though the last window was cancelled, two links having been
    // confirmed before it.
    EXPECT_TRUE(Logica().CadastrarEscolaServidor(EnAcao::Inclusao, *servidor, nullptr));
    EXPECT_EQ(aberturas, 3) << "each confirmed inclusion opens the next";
    ASSERT_EQ(servidor->VinculosEscolas()->Quantidade(), 2);
    // The window above does not set the staff code, so the link has to receive it from servidor.
    EXPECT_EQ(servidor->VinculosEscolas()->Item(0)->CodigoServidor(), codigo);
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM TABESCOLA_PROFESSOR")).toInt(), 0) << "the staff save writes them";
    TLGConfiguracoes::Liberar();
}

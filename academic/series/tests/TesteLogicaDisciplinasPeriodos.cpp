// The discipline and academic-period logic on a real database: items and
// teaching plan saved with their discipline as one unit, a failing item
// failing the whole save, deletions the database refuses, and periods with
// the course concepts they take.
#include "ClsDialogos.h"
#include "SuporteSeries.h"
#include "UntDatabaseAccess.h"
#include "UntLGDisciplinas.h"
#include "UntLGPeriodosLetivos.h"

namespace {

// Exercises the discipline and period singletons against a real database, checking the stored
// rows, the last log line and the messages shown after a save or deletion. The fixture creates one
// course and one series, and the tests hang their disciplines, items, periods and grades on them.
// Rows a test needs beforehand go in through direct SQL or inherited helpers, while the object
// under test is loaded or built, changed in memory and handed to the logic class. Counts over
// whole tables expect a database that starts without rows in them, so the order of inserts and
// checks within a test matters.
class LogicaDisciplinas : public TesteSeries {
protected:
    // The base setup runs first because the course and series are inserted through its helpers. A
    // fatal assertion here makes GoogleTest skip the test body, which is why the tests dereference
    // m_serie without checking it again.
    void SetUp() override
    {
        TesteSeries::SetUp();
        m_curso = CriarCurso(QStringLiteral("ENSINO FUNDAMENTAL"));
        m_serie = Logica().RecuperarSerie(InserirSerie(m_curso, QStringLiteral("3º ANO"), 3, 16));
        ASSERT_NE(m_serie, nullptr);
    }

    TLGDisciplinas& Disciplinas() { return *TLGDisciplinas::Instancia(); }
    TLGPeriodosLetivos& Periodos() { return *TLGPeriodosLetivos::Instancia(); }

    // The default condition keeps the WHERE clause valid when a whole table is counted. The
    // two-argument form of arg replaces both markers in one pass, so a percent sign inside the
    // condition is not taken for a marker.
    int Linhas(const QString& tabela, const QString& condicao = QStringLiteral("1 = 1"))
    {
        return Valor(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE %2").arg(tabela, condicao)).toInt();
    }

    // Writes the row by SQL instead of through the logic class, so a test can store gaps or an odd
    // order in ORDEM. The group is fixed to 'LEITURA', and the test of the choice lists counts on
    // that value.
    void InserirItem(int disciplina, int ordem, const QString& nome)
    {
        Executar(QStringLiteral("INSERT INTO TABSUBDISCIPLINA (CODIGODISCIPLINA, ORDEM, NOME, GRUPO) "
                                "VALUES (:D, :O, :N, 'LEITURA')"),
                 {{QStringLiteral("D"), disciplina}, {QStringLiteral("O"), ordem}, {QStringLiteral("N"), nome}});
    }

    // Ownership passes to the discipline's list; the returned pointer is borrowed and must not be
    // deleted by the caller. No order or key is set here: both are left to the list and the save.
    static TSubDisciplina* NovoItem(TDisciplina& disciplina, const QString& nome)
    {
        auto item = std::make_unique<TSubDisciplina>();
        item->SetNome(nome);
        return disciplina.ListaSubDisciplinas()->Adicionar(std::move(item));
    }

    int m_curso = 0;
    std::unique_ptr<TSerie> m_serie;
};

}

TEST_F(LogicaDisciplinas, ItensCarregadosRenumeradosESalvosComADisciplina)
{
    const int codigo = InserirDisciplina(m_serie->CodigoSerie(), QStringLiteral("LÍNGUA PORTUGUESA"), 1);
    // Inserted as 9, 2, 5 so that neither insertion order nor key order can pass for the order by
    // ORDEM. Sorted, they are LEITURA, ORALIDADE, ESCRITA.
    InserirItem(codigo, 9, QStringLiteral("ESCRITA"));
    InserirItem(codigo, 2, QStringLiteral("LEITURA"));
    InserirItem(codigo, 5, QStringLiteral("ORALIDADE"));
    Executar(QStringLiteral("UPDATE TABDISCIPLINA SET VALIDANOTAS = 'sim' WHERE CODIGODISCIPLINA = %1").arg(codigo));

    auto disciplina = Disciplinas().RecuperarDisciplina(codigo);
    ASSERT_NE(disciplina, nullptr);
    EXPECT_TRUE(disciplina->ValidaNotas()) << "\"sim\" in any letter case";
    EXPECT_EQ(disciplina->NomeAreaDisciplina(), QStringLiteral("MATEMÁTICA"));
    TListaSubDisciplinas& itens = *disciplina->ListaSubDisciplinas();
    ASSERT_EQ(itens.Quantidade(), 3);
    EXPECT_EQ(itens.Item(0)->Nome(), QStringLiteral("LEITURA"));
    EXPECT_EQ(itens.Item(2)->Ordem(), 3) << "stored 2, 5, 9 load as 1, 2, 3";

    // Position 1 is ORALIDADE, the middle item. Taking it out moves ESCRITA from 3 to 2, and the
    // item added next lands at 3, which is the sequence expected in the table after the save.
    itens.Remover(itens.Item(1));
    NovoItem(*disciplina, QStringLiteral("PRODUÇÃO DE TEXTO"));
    auto plano = std::make_unique<TItemPlanoEnsino>();
    plano->SetDescricao(QStringLiteral("GÊNEROS TEXTUAIS"));
    disciplina->PlanoEnsino()->Adicionar(std::move(plano));
    ASSERT_TRUE(Disciplinas().PersistirDisciplina(EnAcao::Alteracao, *m_serie, *disciplina));
    // The inner select does the ordering, since LIST is given none of its own. Joining name and
    // order into one string checks the surviving items, their sequence and their renumbering at
    // once.
    EXPECT_EQ(Valor(QStringLiteral("SELECT LIST(NOME || ORDEM, ',') FROM (SELECT NOME, ORDEM FROM TABSUBDISCIPLINA "
                                   "WHERE CODIGODISCIPLINA = %1 ORDER BY ORDEM)")
                        .arg(codigo))
                  .toString(),
              QStringLiteral("LEITURA1,ESCRITA2,PRODUÇÃO DE TEXTO3"));
    EXPECT_EQ(Linhas(QStringLiteral("TABITENSPLANOENSINO"), QStringLiteral("CODIGODISCIPLINA = %1").arg(codigo)), 1);
    EXPECT_EQ(UltimaLinhaLog(), QStringLiteral("ALTERAÇÃO DA DISCIPLINA N° %1 DA 3ª SÉRIE DO REGISTRO N° %2 DE CURSOS")
                                    .arg(codigo)
                                    .arg(m_curso));
}

TEST_F(LogicaDisciplinas, DisciplinaNovaComNulosChaveDosItensELinhaDeLog)
{
    // Area, hours and order are left unset on purpose: the save has to store them as NULL, not as
    // zero, while the grade validation flag falls back to 'NÃO'.
    auto disciplina = std::make_unique<TDisciplina>();
    disciplina->SetCodigoSerie(m_serie->CodigoSerie());
    disciplina->SetNome(QStringLiteral("ARTE"));
    disciplina->SetTipoDiario(EnTipoDiario::TipoDiarioConjunta);
    NovoItem(*disciplina, QStringLiteral("DESENHO"));
    TSubDisciplina* nuncaSalvo = NovoItem(*disciplina, QStringLiteral("PINTURA"));
    // This item has no row yet, so its removal leaves nothing to delete. The save must still
    // succeed and write DESENHO alone.
    disciplina->ListaSubDisciplinas()->Remover(nuncaSalvo);

    ASSERT_TRUE(Disciplinas().PersistirDisciplina(EnAcao::Inclusao, *m_serie, *disciplina));
    // The save writes the generated key back into the object, and the item rows are then looked up
    // by it.
    const int codigo = disciplina->Codigo();
    ASSERT_GT(codigo, 0);
    EXPECT_EQ(Linhas(QStringLiteral("TABDISCIPLINA"),
                     QStringLiteral("CODIGODISCIPLINA = %1 AND CODIGOAREADISCIPLINA IS NULL AND CARGAHORARIA IS NULL "
                                    "AND ORDEM IS NULL AND VALIDANOTAS = 'NÃO' AND TIPODIARIO = 'CONJUNTA'")
                         .arg(codigo)),
              1);
    EXPECT_EQ(Linhas(QStringLiteral("TABSUBDISCIPLINA"), QStringLiteral("CODIGODISCIPLINA = %1").arg(codigo)), 1)
        << "the new item takes the new key; the one removed before any save touches nothing";
    EXPECT_GT(disciplina->ListaSubDisciplinas()->Item(0)->Codigo(), 0);
    EXPECT_EQ(UltimaLinhaLog(), QStringLiteral("INCLUSÃO DA DISCIPLINA N° %1 DA 3ª SÉRIE DO REGISTRO N° %2 DE CURSOS")
                                    .arg(codigo)
                                    .arg(m_curso));
}

TEST_F(LogicaDisciplinas, ItemQueNaoSalvaFalhaADisciplinaInteira)
{
    GarantirNotas();
    // A forced database error on an item of a new discipline.
    auto nova = std::make_unique<TDisciplina>();
    nova->SetCodigoSerie(m_serie->CodigoSerie());
    nova->SetNome(QStringLiteral("CIÊNCIAS"));
    TSubDisciplina* bom = NovoItem(*nova, QStringLiteral("SERES VIVOS"));
    // The 300-character name is what makes this item fail. A valid item stands ahead of it in the
    // list, so the checks below can show that the good one is undone as well.
    NovoItem(*nova, QString(300, QLatin1Char('X')));
    // Kept before the attempt, so that finding the same last line afterwards shows the failed save
    // logged nothing.
    const QString ultima = UltimaLinhaLog();
    EXPECT_FALSE(Disciplinas().PersistirDisciplina(EnAcao::Inclusao, *m_serie, *nova));
    EXPECT_EQ(nova->Codigo(), 0) << "a key rolled back is not kept";
    EXPECT_EQ(bom->Codigo(), 0);
    // Counting the whole table works because this test has inserted no discipline so far; the
    // check has to stay ahead of the HISTÓRIA insert below.
    EXPECT_EQ(Linhas(QStringLiteral("TABDISCIPLINA")), 0);
    EXPECT_EQ(Linhas(QStringLiteral("TABSUBDISCIPLINA")), 0);
    EXPECT_EQ(UltimaLinhaLog(), ultima);

    // An item that grades use cannot go: the discipline's other changes
    // are not kept either, and the item comes back into the list.
    const int codigo = InserirDisciplina(m_serie->CodigoSerie(), QStringLiteral("HISTÓRIA"), 1);
    InserirItem(codigo, 1, QStringLiteral("BRASIL COLÔNIA"));
    auto disciplina = Disciplinas().RecuperarDisciplina(codigo);
    TSubDisciplina* usado = disciplina->ListaSubDisciplinas()->Item(0);
    // The partial grade points at the item's row, and this reference is what makes the database
    // refuse its deletion.
    InserirSubNota(usado->Codigo(), QStringLiteral("8"));
    disciplina->ListaSubDisciplinas()->Remover(usado);
    disciplina->SetNome(QStringLiteral("HISTÓRIA DO BRASIL"));
    // The failed save above may have shown a message of its own; clearing the record leaves just
    // what the next call shows.
    Dialogos::LimparExibidos();
    EXPECT_FALSE(Disciplinas().PersistirDisciplina(EnAcao::Alteracao, *m_serie, *disciplina));
    EXPECT_EQ(Mensagens(),
              QStringList{QStringLiteral("Não é possível excluir o item da disciplina "
                                         "'BRASIL COLÔNIA', pois existem lançamentos "
                                         "vinculados ao mesmo.")});
    // The pointer is read after Remover, so the list has to keep a removed item alive until the
    // save is settled. After the refusal the item is unmarked and has its old position 1 back.
    EXPECT_FALSE(usado->Excluido());
    EXPECT_EQ(usado->Ordem(), 1);
    // The object in memory was renamed to HISTÓRIA DO BRASIL, but the row must still hold the old
    // name, since the rename belongs to the same refused save.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT NOME FROM TABDISCIPLINA WHERE CODIGODISCIPLINA = %1").arg(codigo)),
              QStringLiteral("HISTÓRIA"));
    // A refused save must also close its transaction, not merely report false.
    EXPECT_TRUE(TDatabaseAccess::Instancia()->TransacaoAtual().isEmpty());
}

TEST_F(LogicaDisciplinas, ExcluirDisciplinaEmUsoNaoMudaNada)
{
    GarantirNotas();
    const int periodo = InserirPeriodo(m_serie->CodigoSerie(), 1, QStringLiteral("1º BIMESTRE"));
    const int usada = InserirDisciplina(m_serie->CodigoSerie(), QStringLiteral("GEOGRAFIA"), 1);
    const int livre = InserirDisciplina(m_serie->CodigoSerie(), QStringLiteral("FILOSOFIA"), 2);
    InserirItem(livre, 1, QStringLiteral("ÉTICA"));
    // The grade ties the period to GEOGRAFIA and leaves FILOSOFIA free, so one test covers both
    // the refused and the accepted deletion.
    InserirNota(periodo, usada);
    auto emUso = Disciplinas().RecuperarDisciplina(usada);
    EXPECT_TRUE(Disciplinas().DisciplinaTemNotas(usada));
    const QString ultima = UltimaLinhaLog();
    Dialogos::LimparExibidos();

    EXPECT_FALSE(Disciplinas().ExcluirDisciplina(*emUso, *m_serie));
    EXPECT_EQ(Mensagens(),
              QStringList{QStringLiteral("Não foi possível excluir a disciplina selecionada pois "
                                         "existem lançamentos vinculados à mesma.")});
    EXPECT_EQ(Linhas(QStringLiteral("TABDISCIPLINA"), QStringLiteral("CODIGODISCIPLINA = %1").arg(usada)), 1);
    EXPECT_EQ(UltimaLinhaLog(), ultima);

    ASSERT_TRUE(Disciplinas().ExcluirDisciplina(*Disciplinas().RecuperarDisciplina(livre), *m_serie));
    // ÉTICA was the sole item inserted in this test, so an empty table means it went with its
    // discipline.
    EXPECT_EQ(Linhas(QStringLiteral("TABSUBDISCIPLINA")), 0) << "its items go with it";
    EXPECT_EQ(UltimaLinhaLog(),
              QStringLiteral("EXCLUSÃO DA DISCIPLINA N° %1 DA 3ª SÉRIE DO REGISTRO N° %2 NA TABELA DE CURSOS")
                  .arg(livre)
                  .arg(m_curso));
}

TEST_F(LogicaDisciplinas, ListasDeEscolhaDaJanela)
{
    const int codigo = InserirDisciplina(m_serie->CodigoSerie(), QStringLiteral("MATEMÁTICA"), 1);
    InserirDisciplina(m_serie->CodigoSerie(), QStringLiteral("ARTE"), 2);
    InserirItem(codigo, 1, QStringLiteral("NÚMEROS"));
    // Written out by hand because InserirItem fixes the group. With one blank group and one
    // 'LEITURA', the group list below must offer 'LEITURA' alone.
    Executar(QStringLiteral("INSERT INTO TABSUBDISCIPLINA (CODIGODISCIPLINA, ORDEM, NOME, GRUPO) VALUES (%1, 2, "
                            "'GEOMETRIA', '')").arg(codigo));
    // MATEMÁTICA was inserted first, so getting ARTE first shows the names come back sorted. The
    // item names below are checked the same way.
    EXPECT_EQ(Disciplinas().ListarNomesDisciplinas(),
              (QStringList{QStringLiteral("ARTE"), QStringLiteral("MATEMÁTICA")}));
    EXPECT_EQ(Disciplinas().ListarNomesSubDisciplinas(),
              (QStringList{QStringLiteral("GEOMETRIA"), QStringLiteral("NÚMEROS")}));
    EXPECT_EQ(Disciplinas().ListarGruposSubDisciplinas(), QStringList{QStringLiteral("LEITURA")});
    EXPECT_TRUE(Disciplinas().ListarGruposPlanoEnsino().isEmpty());
    EXPECT_TRUE(Disciplinas().ListarAreasDisciplinares(1).isEmpty()) << "a crèche has no disciplines";
    const QStringList areas = Disciplinas().ListarAreasDisciplinares(16);
    // Fatal on purpose: calling first() on an empty list is not allowed.
    ASSERT_FALSE(areas.isEmpty());
    EXPECT_EQ(areas.first(), QStringLiteral("QUÍMICA"));
    EXPECT_EQ(Disciplinas().CodigoAreaDisciplinarPorNome(QStringLiteral("EDUCAÇÃO FÍSICA")), 11);
    // Zero stands for "no area", both for a blank name and for one that is not found.
    EXPECT_EQ(Disciplinas().CodigoAreaDisciplinarPorNome(QStringLiteral("  ")), 0);
    EXPECT_EQ(Disciplinas().CodigoAreaDisciplinarPorNome(QStringLiteral("ALQUIMIA")), 0);
}

TEST_F(LogicaDisciplinas, PeriodoComConceitosDoCursoSemTocarOsDoCurso)
{
    GarantirNotas();
    const int otimo = CriarConceito(m_curso, QStringLiteral("O"), QStringLiteral("ÓTIMO"));
    const int bom = CriarConceito(m_curso, QStringLiteral("B"), QStringLiteral("BOM"));
    auto curso = Curso(m_curso);

    auto periodo = std::make_unique<TPeriodoLetivo>();
    periodo->SetCodigoSerie(m_serie->CodigoSerie());
    periodo->SetCodigoCurso(m_curso);
    periodo->SetCodigoOrdem(1);
    periodo->SetNome(QStringLiteral("RECUPERAÇÃO"));
    periodo->SetNomeSerie(m_serie->Nome());
    periodo->SetTipo(EnTipoPeriodoLetivo::Recuperacao);
    periodo->SetTipoAvaliacao(EnTipoAvaliacao::AvalConceito);
    // Fills the period's list from the course's two concepts, with ÓTIMO at position 0. The period
    // needs its own TConceito objects, as the loop further down checks that marking one leaves the
    // course's list untouched.
    Periodos().RecuperarConceitosPeriodo(*periodo, curso.get());
    ASSERT_EQ(periodo->ListaConceitos()->Quantidade(), 2);
    TConceito* marcado = periodo->ListaConceitos()->Item(0);
    marcado->SetMarcado(true);
    // The mark states that the period takes the concept; the pending action states that the link
    // is still to be inserted. BOM gets neither, so one link row is expected.
    marcado->SetAcao({EnAcao::Inclusao});

    ASSERT_TRUE(Periodos().PersistirPeriodoLetivo(EnAcao::Inclusao, *periodo));
    const int codigo = periodo->Codigo();
    EXPECT_EQ(
        Linhas(QStringLiteral("TABPERIODOSLETIVOS"),
               QStringLiteral("CODIGOPERIODOLETIVO = %1 AND DIASLETIVOS IS NULL AND PESO IS NULL AND MEDIA IS NULL")
                   .arg(codigo)),
        1);
    EXPECT_EQ(Valor(QStringLiteral("SELECT LIST(CODIGOCONCEITO) FROM TABCONCEITOSPERIODOSLETIVOS WHERE "
                                   "CODIGOPERIODOLETIVO = %1")
                        .arg(codigo))
                  .toString(),
              QString::number(otimo));
    EXPECT_EQ(UltimaLinhaLog(),
              QStringLiteral("INCLUSÃO DO PERÍODO LETIVO RECUPERAÇÃO DA SÉRIE 3º ANO DO REGISTRO N° %1 DE CURSOS")
                  .arg(m_curso));
    EXPECT_TRUE(marcado->Acao().Vazio()) << "a saved link is no longer pending";
    for (const TConceito* doCurso : *curso->ListaConceitos()) {
        EXPECT_FALSE(doCurso->Marcado()) << "the course's own concepts are not the period's";
        EXPECT_TRUE(doCurso->Acao().Vazio());
    }

    auto lido = Periodos().RecuperarPeriodoLetivo(codigo);
    ASSERT_NE(lido, nullptr);
    EXPECT_EQ(lido->Tipo(), EnTipoPeriodoLetivo::Recuperacao);
    EXPECT_EQ(lido->NomeSerie(), QStringLiteral("3º ANO"));
    // Both course concepts are loaded again, not just the linked one; Marcado tells them apart, so
    // a concept not taken can still be offered.
    ASSERT_EQ(lido->ListaConceitos()->Quantidade(), 2);
    EXPECT_TRUE(lido->ListaConceitos()->PorCodigo(otimo)->Marcado());
    EXPECT_FALSE(lido->ListaConceitos()->PorCodigo(bom)->Marcado());

    EXPECT_EQ(Periodos().CodigoPeriodoPorOrdem(m_serie->CodigoSerie(), 1), codigo);
    EXPECT_EQ(Periodos().CodigoPeriodoPorNome(m_serie->CodigoSerie(), QStringLiteral("RECUPERAÇÃO")), codigo);
    EXPECT_EQ(Periodos().OrdemPeriodo(codigo), 1);
    EXPECT_EQ(Periodos().RecuperarCodigoConceito(m_curso, QStringLiteral("B")), bom);
    EXPECT_EQ(Periodos().RecuperarConceito(otimo), QStringLiteral("O"));
    // As with the areas, an unknown concept gives 0 instead of an error.
    EXPECT_EQ(Periodos().RecuperarCodigoConceito(m_curso, QStringLiteral("X")), 0);

    // A period that grades use is not deleted.
    const int disciplina = InserirDisciplina(m_serie->CodigoSerie(), QStringLiteral("ARTE"), 1);
    // The grade uses ÓTIMO in this period, so the two checks below separate a concept already
    // graded from one that is merely available in the course.
    InserirNota(codigo, disciplina, otimo);
    EXPECT_TRUE(Periodos().ConceitoLancadoNoPeriodo(otimo, codigo));
    EXPECT_FALSE(Periodos().ConceitoLancadoNoPeriodo(bom, codigo));
    Dialogos::LimparExibidos();
    EXPECT_FALSE(Periodos().ExcluirPeriodoLetivo(*lido));
    EXPECT_EQ(Mensagens(),
              QStringList{QStringLiteral("Não foi possível excluir o período letivo selecionado "
                                         "pois existem lançamentos vinculados ao mesmo.")});
    EXPECT_EQ(Linhas(QStringLiteral("TABPERIODOSLETIVOS")), 1);
}

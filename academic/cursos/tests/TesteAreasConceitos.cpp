// Knowledge areas and concepts through the course logic: an area reused by
// name, divisions and disciplinary-area links stored and deleted as the ticks
// say, a refused removal that changes nothing, and concepts with one owner.
#include "SuporteCursos.h"

#include "ClsDialogos.h"
#include "UntDatabaseAccess.h"
#include "UntUICadastroCursos.h"

namespace {
// A new item of the course with the free disciplinary areas offered to it.
TItemAreaConhecimento* NovoItem(TCurso& curso, const QString& area, const QString& divisao)
{
    auto item = std::make_unique<TItemAreaConhecimento>();
    item->SetCodigoCurso(curso.Codigo());
    item->SetNomeAreaConhecimento(area);
    item->SetNomeItemAreaConhecimento(divisao);
    // The list comes with single ownership, and release hands it to the shared_ptr that the item
    // takes. It is requested while the item is still held here, before Adiciona moves it away.
    std::shared_ptr<TListaAreasDisciplinares> areas(
        curso.AreasDisciplinaresDoItem(EnAcao::Inclusao, item.get()).release());
    item->SetAreasDisciplinares(areas);
    // From here on the course owns the item, so the returned pointer must not be used after the
    // course is gone.
    return curso.ListaAreasConhecimento()->Adiciona(std::move(item));
}

// Looks for the exact name. A name that is not in the list changes nothing and gives no error, so
// a misspelling would only show up later in the counts.
void Marcar(TItemAreaConhecimento* item, const QString& nome, bool marcada)
{
    TListaAreasDisciplinares* areas = item->AreasDisciplinares();
    for (int i = 0; i < areas->Quantidade(); ++i)
        if (areas->Item(i)->NomeAreaDisciplinar() == nome)
            areas->Item(i)->SetItemMarcado(marcada);
}
}  // namespace

TEST_F(TesteCursos, AreasReusadasPeloNomeDivisoesEVinculosSeguemAsMarcas)
{
    const int codigo = CriarCurso(QStringLiteral("CURSO"));
    auto curso = Logica().RecuperarCurso(codigo);
    // Nothing in this test adds disciplinary areas: the 26 come with the database, and the number
    // has to follow if that stock changes.
    ASSERT_EQ(curso->ListaAreasDisciplinares()->Quantidade(), 26);

    TItemAreaConhecimento* portugues = NovoItem(*curso, QStringLiteral("LINGUAGENS"), QStringLiteral("LÍNGUA"));
    Marcar(portugues, QStringLiteral("LÍNGUA/LITERATURA PORTUGUESA"), true);
    ASSERT_TRUE(Logica().GravarAreaConhecimento(portugues));
    // Carries the first item's ticks back to the course before the second item asks for the areas
    // still free.
    curso->AtualizarAreasDisciplinares(portugues->AreasDisciplinares());
    TItemAreaConhecimento* artes = NovoItem(*curso, QStringLiteral("LINGUAGENS"), QStringLiteral("ARTE"));
    Marcar(artes, QStringLiteral("ARTES"), true);
    Marcar(artes, QStringLiteral("EDUCAÇÃO FÍSICA"), true);
    ASSERT_TRUE(Logica().GravarAreaConhecimento(artes));
    EXPECT_EQ(artes->CodigoAreaConhecimento(), portugues->CodigoAreaConhecimento()) << "one area of that name";
    Executar(QStringLiteral("SELECT 1 FROM RDB$DATABASE"));  // commits the work of the calls
    // Both items name "LINGUAGENS", which makes 1 area; "LÍNGUA" and "ARTE" make 2 divisions, and
    // their 1 + 2 ticks make 3 links.
    EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABAREASCONHECIMENTO")), 1);
    EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABITENSAREACONHECIMENTO")), 2);
    EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABAREASDISCITEMAREACONHEC")), 3);

    // Unticking a stored link deletes it; the others stay with their division.
    Marcar(artes, QStringLiteral("EDUCAÇÃO FÍSICA"), false);
    ASSERT_TRUE(Logica().GravarAreaConhecimento(artes));
    Executar(QStringLiteral("SELECT 1 FROM RDB$DATABASE"));
    // Of the 3 links, the unticked one is gone. The query below shows that "ARTE" keeps 1, so the
    // other still belongs to "LÍNGUA".
    EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABAREASDISCITEMAREACONHEC")), 2);
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABAREASDISCITEMAREACONHEC WHERE "
                                        "CODIGOITEMAREACONHECIMENTO = %1")
                             .arg(artes->CodigoItemAreaConhecimento()))
                  .toInt(),
              1);

    // Reloaded, the course shows its two items and the links.
    auto recarregado = Logica().RecuperarCurso(codigo);
    // Stops the test here if an item is missing, since Item(1) below needs two of them.
    ASSERT_EQ(recarregado->ListaAreasConhecimento()->Quantidade(), 2);
    EXPECT_EQ(recarregado->ListaAreasConhecimento()->Item(1)->NomeItemAreaConhecimento(), QStringLiteral("ARTE"));
    // The same link seen from the other side: the disciplinary area itself has to know that it is
    // stored and which division holds it.
    const TAreaDisciplinar* artesLigada = recarregado->ListaAreasDisciplinares()->PorCodigo(10);
    ASSERT_NE(artesLigada, nullptr);
    EXPECT_TRUE(artesLigada->ExisteNoBanco());
    EXPECT_EQ(artesLigada->NomeItemAreaConhecimento(), QStringLiteral("ARTE"));
}

TEST_F(TesteCursos, RemoverAreaRecusadaNaoMudaNada)
{
    const int codigo = CriarCurso(QStringLiteral("CURSO"));
    {
        // This copy of the course, and item with it, is gone before the dialog opens, so the
        // checks below run on what was stored.
        auto curso = Logica().RecuperarCurso(codigo);
        TItemAreaConhecimento* item = NovoItem(*curso, QStringLiteral("MATEMÁTICA"), QStringLiteral("ÁLGEBRA"));
        Marcar(item, QStringLiteral("MATEMÁTICA"), true);
        ASSERT_TRUE(Logica().GravarAreaConhecimento(item));
        // Saved without any tick, so this division has no links of its own.
        NovoItem(*curso, QStringLiteral("MATEMÁTICA"), QStringLiteral("GEOMETRIA"));
        ASSERT_TRUE(Logica().GravarAreaConhecimento(curso->ListaAreasConhecimento()->Item(1)));
        // Another module keeps the division "ÁLGEBRA".
        Executar(QStringLiteral("INSERT INTO TABTESTEUSODIVISAO VALUES (:D)"),
                 {{QStringLiteral("D"), item->CodigoItemAreaConhecimento()}});
    }
    // The checks are handed over before AbrirCadastro opens the window, and they work on the
    // course being edited there, not on a copy loaded by the test.
    Responder<TUICadastroCursos>([this](TUICadastroCursos* janela) {
        TCurso* curso = Logica().CursoEmEdicao();
        EXPECT_EQ(curso->ListaAreasConhecimento()->Quantidade(), 2);
        TItemAreaConhecimento* algebra = curso->ListaAreasConhecimento()->Item(0);
        const int divisao = algebra->CodigoItemAreaConhecimento();
        // Empties the record of shown messages so that the comparison below sees only the refusal.
        Dialogos::LimparExibidos();
        // The row in TABTESTEUSODIVISAO refers to this division by a foreign key, so the database
        // cannot delete it.
        EXPECT_FALSE(Logica().RemoverAreaConhecimento(algebra));
        EXPECT_EQ(Mensagens(), QStringList{QStringLiteral("Não foi possível excluir a divisão da área de conhecimento "
                                                          "selecionada pois existem lançamentos vinculados à mesma.")});
        EXPECT_EQ(curso->ListaAreasConhecimento()->Quantidade(), 2) << "the item stays";
        EXPECT_EQ(algebra->CodigoItemAreaConhecimento(), divisao);
        // The division nobody else keeps goes; its area stays for "ÁLGEBRA".
        EXPECT_TRUE(Logica().RemoverAreaConhecimento(curso->ListaAreasConhecimento()->Item(1)));
        EXPECT_EQ(curso->ListaAreasConhecimento()->Quantidade(), 1);
        Clicar(janela, "BtnCancelar");
        return janela->result();
    });
    Logica().AbrirCadastro(EnAcao::Alteracao, codigo);
    // The removal of "GEOMETRIA" was accepted inside the dialog, yet cancelling brings it back, so
    // both divisions are still counted. The single link is the one ticked for "ÁLGEBRA".
    EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABITENSAREACONHECIMENTO")), 2) << "cancelled with the dialog";
    EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABAREASDISCITEMAREACONHEC")), 1);
}

TEST_F(TesteCursos, ConceitoTemUmDonoENadaPendenteDepoisDeGravado)
{
    const int codigo = CriarCurso(QStringLiteral("CURSO"));
    auto curso = Logica().RecuperarCurso(codigo);
    // A series with a period that owns copies and one that borrows the course's.
    auto serie = std::make_unique<TSerie>();
    auto proprio = std::make_unique<TPeriodoLetivo>();
    auto emprestado = std::make_unique<TPeriodoLetivo>();
    emprestado->EmprestarConceitos(*curso->ListaConceitos());
    // Adiciona takes the period and returns it in its new place, so the list is reached through
    // that result; proprio is empty after the move.
    TListaConceitos* listaPropria = serie->ListaPeriodosLetivos()->Adiciona(std::move(proprio))->ListaConceitos();
    TListaConceitos* listaEmprestada =
        serie->ListaPeriodosLetivos()->Adiciona(std::move(emprestado))->ListaConceitos();
    // Only the unique_ptr of the series moves, not the series itself, so the two list pointers
    // taken above stay valid.
    curso->ListaSeries()->Adiciona(std::move(serie));

    TConceito* conceito = curso->ListaConceitos()->NovoConceito();
    conceito->SetCodigoCurso(codigo);
    conceito->SetConceito(QStringLiteral("A"));
    conceito->SetDescricao(QStringLiteral("ÓTIMO"));
    // Marked as a change although it has no code yet: the save is still expected to give it one
    // and to clear the mark.
    conceito->SetAcao(EnAcoes{EnAcao::Alteracao});
    ASSERT_TRUE(Logica().PersistirConceito(*conceito));
    EXPECT_GT(conceito->CodigoConceito(), 0);
    EXPECT_TRUE(conceito->Acao().Vazio()) << "a later save must not insert it again";

    Logica().PropagarConceito(EnAcao::Inclusao, conceito, *curso);
    ASSERT_EQ(listaPropria->Quantidade(), 1);
    EXPECT_NE(listaPropria->Item(0), conceito) << "an owning list gets a copy of its own";
    EXPECT_EQ(listaPropria->Item(0)->CodigoConceito(), conceito->CodigoConceito());
    EXPECT_TRUE(listaPropria->Item(0)->Acao().Vazio());
    // The borrowing period already sees the concept through the course's list, so propagating must
    // not add it twice: the count stays at 1 and the object is the same.
    ASSERT_EQ(listaEmprestada->Quantidade(), 1);
    EXPECT_EQ(listaEmprestada->Item(0), conceito);

    conceito->SetDescricao(QStringLiteral("EXCELENTE"));
    ASSERT_TRUE(Logica().PersistirConceito(*conceito));
    Logica().PropagarConceito(EnAcao::Alteracao, conceito, *curso);
    // The copy is a separate object, so the new description reaches it only through
    // PropagarConceito.
    EXPECT_EQ(listaPropria->Item(0)->Descricao(), QStringLiteral("EXCELENTE"));
    Executar(QStringLiteral("SELECT 1 FROM RDB$DATABASE"));
    // Two saves of the same concept leave one row, which shows that the second updated the first.
    EXPECT_EQ(ContarConfirmadas(QStringLiteral("TABCONCEITO")), 1);

    // Removed from the course, it leaves every period (no reference outlives it).
    ASSERT_TRUE(Logica().ExcluirConceito(conceito->CodigoConceito()));
    // Comes after the deletion, which still reads the code from conceito. The course's list owns
    // the concept, so the pointer must not be used once this call has removed it.
    Logica().RemoverConceito(conceito, *curso);
    EXPECT_TRUE(curso->ListaConceitos()->Vazia());
    EXPECT_TRUE(listaPropria->Vazia());
    EXPECT_TRUE(listaEmprestada->Vazia());
}

// Minutes: enumerations, copies, row numbering and moving, detaching and
// freeing rows, and unified minutes walked across records.
#include "ClsListaAtas.h"
#include "EnumCamposListaOpcoes.h"
#include "EnumTipoAta.h"
#include "ClsErroConversao.h"
#include "AjudaTestes.h"

#include <gtest/gtest.h>

namespace {

// Sets of a single action, used both to preset rows and as the mark expected after a change.
const EnAcoes Alteracao{EnAcao::Alteracao};
const EnAcoes Inclusao{EnAcao::Inclusao};

TEST(EnumTipoAta, Tabela)
{
    // Indexed by the value itself; the empty first and last entries cover NenhumTipoAta and 3, one
    // past the last kind.
    const char* textos[] = {"", "PRINCIPAL", "NOA", ""};
    for (int v = 0; v <= 3; ++v) {
        SCOPED_TRACE(v);
        EXPECT_EQ(EnTipoAta::ToStr(EnTipoAta::Valores(v)), U8(textos[v]));
    }
    EXPECT_EQ(EnTipoAta::StrToTipoAta(U8("PRINCIPAL")), EnTipoAta::AtaPrincipal);
    // Lower case is accepted, but the next check shows that a trailing space is not trimmed.
    EXPECT_EQ(EnTipoAta::StrToTipoAta(U8("noa")), EnTipoAta::AtaNoa);
    EXPECT_EQ(EnTipoAta::StrToTipoAta(U8("NOA ")), EnTipoAta::NenhumTipoAta);
    EXPECT_EQ(EnTipoAta::StrToTipoAta(QString()), EnTipoAta::NenhumTipoAta);
}

TEST(EnumCamposListaOpcoes, Tabela)
{
    // Listed in value order, so the loop index serves as both the enumeration value and the
    // expected column.
    const char* colunas[] = {"RESPONSAVELATA",    "CARGOATA",    "AUTORIZACAOATA",
                             "SEGUNDORESPONSAVELATA", "SEGUNDOCARGOATA", "SEGUNDAAUTORIZACAOATA",
                             "RESPONSAVELESCOLA", "CARGOESCOLA", "AUTORIZACAOESCOLA"};
    for (int v = 0; v <= 8; ++v) {
        SCOPED_TRACE(v);
        EXPECT_EQ(EnCamposListaOpcoes::ToStr(EnCamposListaOpcoes::Valores(v)), U8(colunas[v]));
    }
    // 9 is the first value past the table and has to give the empty text.
    EXPECT_EQ(EnCamposListaOpcoes::ToStr(EnCamposListaOpcoes::Valores(9)), QString());
}

// Builds a row whose name is derived from the student's code, so a test can recognise a row by
// either one. Acoes is left unset, which lets later checks attribute a mark to the operation under
// test.
std::unique_ptr<TAlunoAta> Linha(int codigo, qint64 aluno, int ordem)
{
    auto linha = std::make_unique<TAlunoAta>();
    linha->SetCodigo(codigo);
    linha->SetCodigoAluno(aluno);
    linha->SetOrdem(ordem);
    linha->SetNomeAluno(QStringLiteral("ALUNO %1").arg(aluno));
    return linha;
}

// Builds a grade cell for one column; CodigoAlunoAta and Acoes are left for the caller to set.
std::unique_ptr<TNotaAta> Celula(int disciplina, const char* nota)
{
    auto celula = std::make_unique<TNotaAta>();
    celula->SetCodigoDisciplinaAta(disciplina);
    celula->SetNota(QString::fromUtf8(nota));
    return celula;
}

// Rows 1..n for students 101..100+n, numbered and without pending actions.
void Preencher(TListaAlunoAta& lista, int n)
{
    // Ordem already equals position plus one, so renumbering an untouched list would change
    // nothing, and any Alteracao seen later comes from the tested call.
    for (int i = 1; i <= n; ++i)
        lista.Adicionar(Linha(i, 100 + i, i));
}

// Reduces a list to its student codes in list order, so one comparison checks both which rows
// remain and how they are arranged.
QList<qint64> Alunos(const TListaAlunoAta& lista)
{
    QList<qint64> codigos;
    for (const TAlunoAta* a : lista)
        codigos << a->CodigoAluno();
    return codigos;
}

// Fills the source row with recognisable values, copies it over a row that already has a cell, and
// checks the two exceptions: the enrolment code and the pending actions do not travel.
TEST(AlunoAta, CopiaSemInepNemAcoesComCelulasProprias)
{
    TAlunoAta origem;
    origem.SetCodigo(9);
    // Larger than a 32-bit integer can hold, so a narrowing anywhere in the copy would show.
    origem.SetCodigoAluno(5000000000LL);
    origem.SetCodigoAta(3);
    origem.SetCodigoAlunoAtaPrincipal(8);
    origem.SetOrdem(4);
    origem.SetNomeAluno(U8("JOÃO"));
    origem.SetDataNascimento(TData(2012, 6, 30));
    origem.SetTotalFalta(QStringLiteral("12"));
    origem.SetDescricaoResultado(QStringLiteral("APROVADO"));
    origem.SetResultadoFinal(EnResultado::Aprovado);
    origem.SetDataSaida(TData(2024, 11, 1));
    origem.SetEscolaOrigem(QStringLiteral("A"));
    origem.SetEscolaDestino(QStringLiteral("B"));
    origem.SetSerieAvanco(QStringLiteral("6º ANO"));
    origem.SetAcoes(Alteracao);
    origem.SetDataMatricula(TData(2024, 2, 5));
    origem.SetRecebidoTransferencia(true);
    origem.SetCodigoMatriculaInep(123456789012LL);
    TNotaAta* celula = origem.Notas()->Adicionar(Celula(7, "7.500"));
    celula->SetFalta(QStringLiteral("3"));
    celula->SetNotaNoa(true);
    celula->SetCodigoAlunoAta(9);
    // The cell gets its own pending action because TNotaAta::Atribuir leaves Acoes out, which is
    // checked separately from the row's.
    celula->SetAcoes(Inclusao);

    auto copia = std::make_unique<TAlunoAta>();
    copia->Notas()->Adicionar(Celula(99, "1.000"));  // replaced
    copia->Atribuir(&origem);
    EXPECT_EQ(copia->Codigo(), 9);
    EXPECT_EQ(copia->CodigoAluno(), 5000000000LL);
    EXPECT_EQ(copia->CodigoAta(), 3);
    EXPECT_EQ(copia->CodigoAlunoAtaPrincipal(), 8);
    EXPECT_EQ(copia->Ordem(), 4);
    EXPECT_EQ(copia->NomeAluno(), U8("JOÃO"));
    EXPECT_EQ(copia->DataNascimento(), TData(2012, 6, 30));
    EXPECT_EQ(copia->TotalFalta(), QStringLiteral("12"));
    EXPECT_EQ(copia->DescricaoResultado(), QStringLiteral("APROVADO"));
    EXPECT_EQ(copia->ResultadoFinal(), EnResultado::Aprovado);
    EXPECT_EQ(copia->DataSaida(), TData(2024, 11, 1));
    EXPECT_EQ(copia->EscolaOrigem(), QStringLiteral("A"));
    EXPECT_EQ(copia->EscolaDestino(), QStringLiteral("B"));
    EXPECT_EQ(copia->SerieAvanco(), U8("6º ANO"));
    EXPECT_EQ(copia->DataMatricula(), TData(2024, 2, 5));
    EXPECT_TRUE(copia->RecebidoTransferencia());
    // The source holds 123456789012 here; the copy must stay at 0, meaning no code.
    EXPECT_EQ(copia->CodigoMatriculaInep(), 0);
    EXPECT_TRUE(copia->Acoes().Vazio());

    // One cell, not two: the cell for column 99 that was there before gives way to the source's
    // cell.
    ASSERT_EQ(copia->Notas()->Count(), 1);
    TNotaAta* copiada = copia->Notas()->ObterPorDisciplina(7);
    ASSERT_NE(copiada, nullptr);
    // A different address proves that the cell was duplicated; a shared one would be owned by two
    // rows.
    EXPECT_NE(copiada, celula);
    EXPECT_EQ(copiada->Nota(), QStringLiteral("7.500"));
    EXPECT_EQ(copiada->Falta(), QStringLiteral("3"));
    EXPECT_TRUE(copiada->NotaNoa());
    EXPECT_EQ(copiada->CodigoAlunoAta(), 9);
    EXPECT_TRUE(copiada->Acoes().Vazio());
    EXPECT_EQ(copia->Notas()->ObterPorDisciplina(99), nullptr);
}

// A refused removal must report failure and also skip the renumbering, so both the numbers and the
// marks are checked afterwards.
TEST(ListaAlunoAta, ExcluirForaDaListaNaoMudaNada)
{
    TListaAlunoAta lista;
    Preencher(lista, 3);
    // With three rows the valid indexes are 0 to 2, so 3 is the nearest invalid one above and -1
    // the nearest below.
    for (int indice : {-1, 3, 50}) {
        SCOPED_TRACE(indice);
        EXPECT_FALSE(lista.Excluir(indice));
        EXPECT_EQ(lista.Remover(indice), nullptr);
    }
    ASSERT_EQ(lista.Count(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(lista.GetItem(i)->Ordem(), i + 1);
        EXPECT_TRUE(lista.GetItem(i)->Acoes().Vazio());
    }
    // On an empty list even index 0 is out of range.
    TListaAlunoAta vazia;
    EXPECT_FALSE(vazia.Excluir(0));
    EXPECT_EQ(vazia.Remover(0), nullptr);
}

// Contrasts the two ways of taking a row out: Excluir only reports success, while Remover passes
// the live row to the caller, who then owns it.
TEST(ListaAlunoAta, ExcluirLiberaERemoverEntregaALinhaViva)
{
    TListaAlunoAta lista;
    Preencher(lista, 4);

    // Students 102, 103 and 104 move up from numbers 2, 3, 4 to 1, 2, 3, so all three are marked
    // as changed.
    EXPECT_TRUE(lista.Excluir(0));
    EXPECT_EQ(Alunos(lista), (QList<qint64>{102, 103, 104}));

    // The form deletes the stored row, logs it and frees it after taking it out.
    std::unique_ptr<TAlunoAta> removida = lista.Remover(1);
    ASSERT_NE(removida, nullptr);
    // Reading the fields after removal shows that the row was detached, not destroyed.
    EXPECT_EQ(removida->CodigoAluno(), 103);
    EXPECT_EQ(removida->NomeAluno(), QStringLiteral("ALUNO 103"));
    // The list must no longer know the row, or it would hold a dangling pointer once the caller
    // frees it.
    EXPECT_EQ(lista.IndiceDe(removida.get()), -1);
    EXPECT_EQ(Alunos(lista), (QList<qint64>{102, 104}));
    // Rows after the gap are renumbered and marked; the first kept its number.
    EXPECT_EQ(lista.GetItem(0)->Ordem(), 1);
    EXPECT_EQ(lista.GetItem(0)->Acoes(), Alteracao);  // was 2, now 1 after Excluir(0)
    // Student 104 started as number 4, became 3 after the first removal and is 2 after the second.
    EXPECT_EQ(lista.GetItem(1)->Ordem(), 2);
    EXPECT_EQ(lista.GetItem(1)->Acoes(), Alteracao);
    // Frees the detached row; the two rows left in the list are unaffected.
    removida.reset();
    EXPECT_EQ(lista.Count(), 2);
}

// Follows three rows through one move up and one move down, then tries each kind of move that has
// no neighbour to swap with.
TEST(ListaAlunoAta, MoverTrocaRenumeraEMarcaSoOsTrocados)
{
    TListaAlunoAta lista;
    Preencher(lista, 3);
    // A preset Inclusao on the last row makes it visible if a move elsewhere overwrites the action
    // of a row that kept its number.
    lista.GetItem(2)->SetAcoes(Inclusao);

    // Swaps positions 1 and 0: student 102 goes from number 2 to 1 and student 101 from 1 to 2.
    EXPECT_TRUE(lista.MoverAcima(1));
    EXPECT_EQ(Alunos(lista), (QList<qint64>{102, 101, 103}));
    EXPECT_EQ(lista.GetItem(0)->Ordem(), 1);
    EXPECT_EQ(lista.GetItem(1)->Ordem(), 2);
    EXPECT_EQ(lista.GetItem(0)->Acoes(), Alteracao);
    EXPECT_EQ(lista.GetItem(1)->Acoes(), Alteracao);
    EXPECT_EQ(lista.GetItem(2)->Acoes(), Inclusao);  // its number did not change

    // Swaps positions 1 and 2, so 101 goes down again and ends as number 3, behind 103.
    EXPECT_TRUE(lista.MoverAbaixo(1));
    EXPECT_EQ(Alunos(lista), (QList<qint64>{102, 103, 101}));
    EXPECT_EQ(lista.GetItem(2)->Ordem(), 3);

    // The first row cannot go up nor the last one down, and indexes outside 0 to 2 are refused
    // both ways. Index 3 going up matters because its neighbour, 2, does exist.
    const struct {
        int indice;
        bool acima;
    } recusados[] = {{0, true}, {-1, true}, {3, true}, {4, true}, {2, false}, {-1, false}, {3, false}};
    for (const auto& r : recusados) {
        SCOPED_TRACE(testing::Message() << r.indice << (r.acima ? " acima" : " abaixo"));
        EXPECT_FALSE(r.acima ? lista.MoverAcima(r.indice) : lista.MoverAbaixo(r.indice));
        // Checked after every refusal, so a move that returns false but still swaps rows is caught
        // at the case that caused it.
        EXPECT_EQ(Alunos(lista), (QList<qint64>{102, 103, 101}));
    }
}

// Numbers 1, 5 and 0 become 1, 2 and 3: a row already right, one with a gap before it and a new
// one without a number.
TEST(ListaAlunoAta, RenumerarDeixaIntactosOsQueNaoMudam)
{
    TListaAlunoAta lista;
    lista.Adicionar(Linha(1, 7, 1));
    lista.Adicionar(Linha(2, 8, 5));
    lista.Adicionar(Linha(0, 9, 0))->SetAcoes(Inclusao);
    // The largest number is taken from the values, not from the count of rows, which is 3.
    EXPECT_EQ(lista.MaiorOrdem(), 5);
    lista.Renumerar();
    // This row was already number 1, so it must not be marked and saved needlessly.
    EXPECT_TRUE(lista.GetItem(0)->Acoes().Vazio());
    EXPECT_EQ(lista.GetItem(1)->Ordem(), 2);
    EXPECT_EQ(lista.GetItem(1)->Acoes(), Alteracao);
    EXPECT_EQ(lista.GetItem(2)->Ordem(), 3);
    EXPECT_EQ(lista.MaiorOrdem(), 3);
    // An empty list gives 0, so adding one to the result yields the first number.
    EXPECT_EQ(TListaAlunoAta().MaiorOrdem(), 0);
}

// Covers the searches by student, by principal row and by enrolment code, along with the joined
// list of student codes.
TEST(ListaAlunoAta, BuscasECodigos)
{
    TListaAlunoAta lista;
    // An empty list yields "0" and not an empty text, so the result always holds at least one
    // number.
    EXPECT_EQ(lista.CodigosAlunos(), QStringLiteral("0"));
    lista.Adicionar(Linha(31, 7, 1));
    lista.Adicionar(Linha(32, 12, 2));
    lista.Adicionar(Linha(33, 7, 3));
    // A student with two rows appears twice: codes are joined in list order without removing
    // duplicates.
    EXPECT_EQ(lista.CodigosAlunos(), QStringLiteral("7, 12, 7"));
    // Rows 31 and 33 both belong to student 7, and the first in list order wins.
    EXPECT_EQ(lista.ObterPorCodigoAluno(7), lista.GetItem(0));
    EXPECT_EQ(lista.ObterPorCodigoAluno(8), nullptr);

    TListaAlunoAta grande;
    // Too large for 32 bits, so the joined text also shows that codes keep their full width.
    grande.Adicionar(Linha(1, 9876543210LL, 1));
    EXPECT_EQ(grande.CodigosAlunos(), QStringLiteral("9876543210"));

    // A NOA list: rows completing principal rows 31 and 33.
    TListaAlunoAta noa;
    // Right student, wrong principal row: this one completes 33, so the search for row 31 has to
    // pass over it although it comes first.
    noa.Adicionar(Linha(50, 7, 1))->SetCodigoAlunoAtaPrincipal(33);
    TAlunoAta* completa31 = noa.Adicionar(Linha(51, 7, 2));
    completa31->SetCodigoAlunoAtaPrincipal(31);
    noa.Adicionar(Linha(52, 12, 3))->SetCodigoAlunoAtaPrincipal(31);  // another student
    // Both conditions must hold, the principal code 31 and student 7. Row 50 fails the first and
    // row 52 the second, which leaves row 51.
    EXPECT_EQ(noa.PorLinhaPrincipal(lista.GetItem(0)), completa31);
    // Row 32 belongs to student 12; the NOA row of that student points to 31, so nothing completes
    // it.
    EXPECT_EQ(noa.PorLinhaPrincipal(lista.GetItem(1)), nullptr);
    EXPECT_EQ(noa.PorLinhaPrincipal(nullptr), nullptr);

    // Gives 555 to row 32 alone; rows 31 and 33 stay without a code.
    lista.GetItem(1)->SetCodigoMatriculaInep(555);
    // The first argument names the row being edited, which is left out of the search: for row 31
    // the code is taken by row 32.
    EXPECT_TRUE(lista.CodigoInepEmUso(31, 555));
    EXPECT_FALSE(lista.CodigoInepEmUso(32, 555));  // the row's own code
    EXPECT_FALSE(lista.CodigoInepEmUso(31, 556));
    // Rows without a code do not make "no code" taken.
    EXPECT_FALSE(lista.CodigoInepEmUso(32, 0));
}

// Checks the sum of hours in whole and hour-and-minute form, the search by exact name, and the
// test for changed columns.
TEST(ListaDisciplinaAta, NomeCargaHorariaEAlteracao)
{
    TListaDisciplinaAta lista;
    // Without columns the sum is still the text "0".
    EXPECT_EQ(lista.TotalCargaHoraria(), QStringLiteral("0"));
    EXPECT_FALSE(lista.PossuiAlterada());

    const struct {
        const char* nome;
        const char* carga;
    } colunas[] = {{"PORTUGUÊS", "160"}, {"MATEMÁTICA", "160"}, {"ARTES", "40"}};
    for (const auto& c : colunas) {
        auto coluna = std::make_unique<TDisciplinaAta>();
        coluna->SetNome(U8(c.nome));
        coluna->SetCargaHoraria(U8(c.carga));
        lista.Adicionar(std::move(coluna));
    }
    // 160 + 160 + 40, written without minutes because there are none.
    EXPECT_EQ(lista.TotalCargaHoraria(), QStringLiteral("360"));
    lista.GetItem(2)->SetCargaHoraria(QStringLiteral("39:50"));
    lista.GetItem(1)->SetCargaHoraria(QStringLiteral("159:20"));
    // 160:00 + 159:20 + 39:50 makes 358 hours and 70 minutes; the 60 extra minutes carry into the
    // hours, giving 359:10.
    EXPECT_EQ(lista.TotalCargaHoraria(), QStringLiteral("359:10"));
    lista.GetItem(0)->SetCargaHoraria(QStringLiteral("AULASDADAS"));
    // Text that is no number of hours stops the sum with an exception, so it cannot pass unnoticed
    // as zero.
    EXPECT_THROW(lista.TotalCargaHoraria(), EErroConversao);

    EXPECT_EQ(lista.PorNome(U8("MATEMÁTICA")), lista.GetItem(1));
    // Names are compared exactly; a difference in case alone is enough for no match.
    EXPECT_EQ(lista.PorNome(U8("Matemática")), nullptr);

    lista.GetItem(0)->SetAcoes({EnAcao::Alteracao, EnAcao::Inclusao});
    EXPECT_FALSE(lista.PossuiAlterada());  // exactly [Alteracao] only
    lista.GetItem(2)->SetAcoes(Alteracao);
    EXPECT_TRUE(lista.PossuiAlterada());
}

// A record with its header, one column per name and rows for the students.
std::unique_ptr<TAta> Ata(int codigo, const char* turma, int casas, std::initializer_list<const char*> disciplinas,
                          std::initializer_list<qint64> alunos)
{
    // Codes are derived from the record's own: record 3 has columns 301, 302 and so on, and rows
    // numbered the same way. A value met in a test therefore tells which record it came from.
    auto ata = std::make_unique<TAta>();
    ata->SetCodigo(codigo);
    ata->SetNomeTurma(QString::fromUtf8(turma));
    auto calendario = std::make_unique<TCalendario>();
    calendario->SetAnoLetivo(QStringLiteral("2024"));
    calendario->SetCasasDecimaisNota(casas);
    // Days and weight vary with the record's code, so a calendar taken from the wrong record
    // shows: record 2 gives 202 and 20.
    calendario->SetDias(200 + codigo);
    calendario->SetPeso(10 * codigo);
    ata->SetCalendario(std::move(calendario));
    int d = 0;
    for (const char* nome : disciplinas) {
        auto coluna = std::make_unique<TDisciplinaAta>();
        // The counter rises before it is used, so the first column ends in 01.
        coluna->SetCodigo(codigo * 100 + ++d);
        coluna->SetNome(QString::fromUtf8(nome));
        ata->Disciplinas()->Adicionar(std::move(coluna));
    }
    int ordem = 0;
    for (qint64 aluno : alunos) {
        ++ordem;
        auto linha = Linha(codigo * 100 + ordem, aluno, ordem);
        // Each row gets one cell, belonging to the first column.
        linha->Notas()->Adicionar(Celula(codigo * 100 + 1, "7.500"));
        ata->Alunos()->Adicionar(std::move(linha));
    }
    return ata;
}

// Checks what a new record holds before anything is loaded, then that its calendar shortcuts read
// from the calendar it was given.
TEST(Ata, NovaAtaEPresetsEAtalhosDoCalendario)
{
    TAta ata;
    // A new record starts as principal minutes and not as NenhumTipoAta, although that is the
    // value 0.
    EXPECT_EQ(ata.Tipo(), EnTipoAta::AtaPrincipal);
    EXPECT_EQ(ata.Codigo(), 0);
    EXPECT_EQ(ata.Modulo(), TiposEnumerados::ModuloI);
    EXPECT_TRUE(ata.ResponsavelAta()->Nome().isEmpty());
    // Each signer is a separate object, so filling one in does not change the other.
    EXPECT_NE(ata.ResponsavelAta(), ata.SegundoResponsavelAta());
    EXPECT_EQ(ata.Disciplinas()->Count(), 0);
    EXPECT_EQ(ata.Alunos()->Count(), 0);
    ASSERT_NE(ata.Calendario(), nullptr);
    EXPECT_TRUE(ata.AnoLetivo().isEmpty());
    // Passing null must not leave the record without a calendar, because the shortcuts such as
    // AnoLetivo read through it.
    ata.SetCalendario(nullptr);
    EXPECT_NE(ata.Calendario(), nullptr);

    auto outra = Ata(2, "5º A", 2, {"PORTUGUÊS"}, {7});
    EXPECT_EQ(outra->AnoLetivo(), QStringLiteral("2024"));
    EXPECT_EQ(outra->DiasLetivos(), 202);
    EXPECT_EQ(outra->CasasDecimaisNota(), 2);
    EXPECT_EQ(outra->Peso(), 20);
}

// Fills the record and its owned objects, copies it, compares values and addresses, then frees the
// source to prove that nothing is shared.
TEST(Ata, AtribuirCopiaTudoEmObjetosProprios)
{
    auto origem = Ata(3, "5º B", 1, {"PORTUGUÊS", "ARTES"}, {7, 12});
    origem->SetTipo(EnTipoAta::AtaNoa);
    // Consecutive numbers from 40 on give each code its own value, so two codes swapped in the
    // copy would fail.
    origem->SetCodigoTurma(40);
    origem->SetCodigoEscola(41);
    origem->SetCodigoCurso(42);
    origem->SetCodigoSerie(43);
    origem->SetCodigoCalendario(44);
    origem->SetNomeEscola(QStringLiteral("ESCOLA"));
    origem->SetNomeCurso(QStringLiteral("CURSO"));
    origem->SetNomeSerie(QStringLiteral("SERIE"));
    origem->SetOrdemSerie(5);
    origem->SetModulo(TiposEnumerados::ModuloII);
    origem->SetEntidadeMantenedora(QStringLiteral("PREFEITURA"));
    origem->SetAtoAprovacaoEscola(QStringLiteral("ATO 1"));
    origem->SetDataAprovacaoEscola(TData(2001, 1, 2));
    origem->SetSituacao(EnSituacaoTurma::TurmaFinalizada);
    origem->SetCodigoTurmaInep(QStringLiteral("12345"));
    origem->SetTotalCargaHoraria(QStringLiteral("800"));
    origem->SetTurno(EnTurno::Vespertino);
    origem->ResponsavelAta()->SetNome(QStringLiteral("ANA"));
    origem->ResponsavelAta()->SetCargo(QStringLiteral("SECRETÁRIA"));
    origem->ResponsavelAta()->SetAutorizacao(QStringLiteral("A-1"));
    origem->ResponsavelEscola()->SetNome(QStringLiteral("BIA"));
    origem->SegundoResponsavelAta()->SetNome(QStringLiteral("CAIO"));
    origem->SetObservacao(QStringLiteral("OBS"));
    origem->SetObservacaoNoa(QStringLiteral("OBS NOA"));
    origem->SetCodigoTurmaCenso(45);
    origem->SetTipoMulti(EnTipoMulti::MultiDependente);
    origem->SetCodigoSerieEtapa(46);
    origem->SetCodigoTurmaMulti(47);

    TAta copia;
    copia.Alunos()->Adicionar(Linha(1, 1, 1));  // replaced by the copy
    copia.Atribuir(origem.get());
    EXPECT_EQ(copia.Codigo(), 3);
    EXPECT_EQ(copia.Tipo(), EnTipoAta::AtaNoa);
    EXPECT_EQ(copia.CodigoTurma(), 40);
    EXPECT_EQ(copia.CodigoEscola(), 41);
    EXPECT_EQ(copia.CodigoCurso(), 42);
    EXPECT_EQ(copia.CodigoSerie(), 43);
    EXPECT_EQ(copia.CodigoCalendario(), 44);
    EXPECT_EQ(copia.NomeEscola(), QStringLiteral("ESCOLA"));
    EXPECT_EQ(copia.NomeCurso(), QStringLiteral("CURSO"));
    EXPECT_EQ(copia.NomeSerie(), QStringLiteral("SERIE"));
    EXPECT_EQ(copia.NomeTurma(), U8("5º B"));
    EXPECT_EQ(copia.OrdemSerie(), 5);
    EXPECT_EQ(copia.Modulo(), TiposEnumerados::ModuloII);
    EXPECT_EQ(copia.EntidadeMantenedora(), QStringLiteral("PREFEITURA"));
    EXPECT_EQ(copia.AtoAprovacaoEscola(), QStringLiteral("ATO 1"));
    EXPECT_EQ(copia.DataAprovacaoEscola(), TData(2001, 1, 2));
    EXPECT_EQ(copia.Situacao(), EnSituacaoTurma::TurmaFinalizada);
    EXPECT_EQ(copia.CodigoTurmaInep(), QStringLiteral("12345"));
    EXPECT_EQ(copia.TotalCargaHoraria(), QStringLiteral("800"));
    EXPECT_EQ(copia.Turno(), EnTurno::Vespertino);
    EXPECT_EQ(copia.Observacao(), QStringLiteral("OBS"));
    EXPECT_EQ(copia.ObservacaoNoa(), QStringLiteral("OBS NOA"));
    EXPECT_EQ(copia.CodigoTurmaCenso(), 45);
    EXPECT_EQ(copia.TipoMulti(), EnTipoMulti::MultiDependente);
    EXPECT_EQ(copia.CodigoSerieEtapa(), 46);
    EXPECT_EQ(copia.CodigoTurmaMulti(), 47);

    // The address differs while the texts below agree: the signer was copied into the record's own
    // object.
    EXPECT_NE(copia.ResponsavelAta(), origem->ResponsavelAta());
    EXPECT_EQ(copia.ResponsavelAta()->Nome(), QStringLiteral("ANA"));
    EXPECT_EQ(copia.ResponsavelAta()->Cargo(), U8("SECRETÁRIA"));
    EXPECT_EQ(copia.ResponsavelAta()->Autorizacao(), QStringLiteral("A-1"));
    EXPECT_EQ(copia.ResponsavelEscola()->Nome(), QStringLiteral("BIA"));
    EXPECT_EQ(copia.SegundoResponsavelAta()->Nome(), QStringLiteral("CAIO"));
    // The calendar too must be a separate object, since both records would otherwise depend on
    // one.
    EXPECT_NE(copia.Calendario(), origem->Calendario());
    EXPECT_EQ(copia.CasasDecimaisNota(), 1);
    EXPECT_EQ(copia.DiasLetivos(), 203);

    ASSERT_EQ(copia.Disciplinas()->Count(), 2);
    EXPECT_NE(copia.Disciplinas()->GetItem(0), origem->Disciplinas()->GetItem(0));
    ASSERT_EQ(copia.Alunos()->Count(), 2);
    EXPECT_NE(copia.Alunos()->GetItem(0), origem->Alunos()->GetItem(0));
    EXPECT_EQ(Alunos(*copia.Alunos()), (QList<qint64>{7, 12}));

    // The copy owns everything it holds: freeing the source leaves it whole.
    origem.reset();
    // 301 is the first column of record 3, so this reads a cell through the copied row after the
    // source's cells are gone.
    EXPECT_EQ(copia.Alunos()->GetItem(1)->Notas()->ObterPorDisciplina(301)->Nota(), QStringLiteral("7.500"));
    EXPECT_EQ(copia.Disciplinas()->PorNome(QStringLiteral("ARTES"))->Codigo(), 302);
    // Copying from itself must not empty the lists before reading them, and null must change
    // nothing; both rows are still there afterwards.
    copia.Atribuir(&copia);
    copia.Atribuir(nullptr);
    EXPECT_EQ(copia.Alunos()->Count(), 2);
}

// Builds the union of columns over records with none, two and three columns, and checks that the
// list and the union only refer to objects owned elsewhere.
TEST(ListaAtas, UniaoDeColunasEContagem)
{
    // A record without columns or rows comes first, so the union and the count have to get past
    // it.
    auto a = Ata(1, "A", 2, {}, {});
    auto b = Ata(2, "B", 1, {"PORTUGUÊS", "ARTES"}, {1, 2});
    auto c = Ata(3, "C", 3, {"ARTES", "INGLÊS", "PORTUGUÊS"}, {3});
    {
        TListaAtas vazia;
        EXPECT_EQ(vazia.TotalAlunos(), 0);
        EXPECT_EQ(vazia.UniaoDisciplinas(), nullptr);
        vazia.Adicionar(a.get());
        // Null and not an empty list, even with a record present, because that record has no
        // columns.
        EXPECT_EQ(vazia.UniaoDisciplinas(), nullptr);
    }
    TListaAtas atas;
    atas.Adicionar(a.get());
    atas.Adicionar(b.get());
    atas.Adicionar(c.get());
    // A null record is ignored, which the count of 3 confirms.
    atas.Adicionar(nullptr);
    EXPECT_EQ(atas.Count(), 3);
    // 0 + 2 + 1 rows over the three records.
    EXPECT_EQ(atas.TotalAlunos(), 3);

    auto uniao = atas.UniaoDisciplinas();
    ASSERT_NE(uniao, nullptr);
    // Five columns in all, but PORTUGUÊS and ARTES occur in both B and C; joined by name they
    // leave three.
    ASSERT_EQ(uniao->Count(), 3);
    // The columns belong to their records, so the union must not free them.
    EXPECT_FALSE(uniao->PossuiItens());
    EXPECT_EQ(uniao->GetItem(0), b->Disciplinas()->GetItem(0));  // PORTUGUÊS of B, not of C
    EXPECT_EQ(uniao->GetItem(1), b->Disciplinas()->GetItem(1));  // ARTES of B
    EXPECT_EQ(uniao->GetItem(2)->Nome(), U8("INGLÊS"));
    // The union goes first, and reading B's column afterwards proves that it survived.
    uniao.reset();
    EXPECT_EQ(b->Disciplinas()->GetItem(0)->Nome(), U8("PORTUGUÊS"));
}

// Treats the rows of several records as one sequence counted from 0, and fills a target record
// with the header that belongs to the row found.
TEST(ListaAtas, AlunoPorPosicaoAtravessaAsAtasComOCabecalhoDeCada)
{
    // With no rows, this record takes up no position: 0 is already the first row of B.
    auto semLinhas = Ata(1, "A", 2, {"PORTUGUÊS"}, {});
    auto b = Ata(2, "B", 1, {"PORTUGUÊS"}, {21, 22});
    auto c = Ata(3, "C", 3, {"PORTUGUÊS"}, {31});
    TListaAtas atas;
    atas.Adicionar(semLinhas.get());
    atas.Adicionar(b.get());
    atas.Adicionar(c.get());

    // B fills positions 0 and 1, so position 2 leaves 2 - 2 = 0, the first row of C.
    const struct {
        int posicao;
        qint64 aluno;
        const char* turma;
        int casas;
    } esperados[] = {{0, 21, "B", 1}, {1, 22, "B", 1}, {2, 31, "C", 3}};
    // One target serves all positions, so moving from B to C must replace the header left by the
    // previous call.
    TAta alvo;
    for (const auto& e : esperados) {
        SCOPED_TRACE(e.posicao);
        TAlunoAta* linha = atas.AlunoPorPosicao(e.posicao, &alvo);
        ASSERT_NE(linha, nullptr);
        EXPECT_EQ(linha->CodigoAluno(), e.aluno);
        EXPECT_EQ(alvo.NomeTurma(), U8(e.turma));
        EXPECT_EQ(alvo.CasasDecimaisNota(), e.casas);
        // Links the calendar to the header beside it: record 2 must show 202 days and record 3
        // must show 203.
        EXPECT_EQ(alvo.DiasLetivos(), 200 + alvo.Codigo());
        // The row given is the record's own, not the target's copy of it.
        EXPECT_EQ(alvo.Alunos()->IndiceDe(linha), -1);
        // The row found is in one of the two source lists, so an edit made through it reaches the
        // record itself.
        EXPECT_TRUE(b->Alunos()->IndiceDe(linha) >= 0 || c->Alunos()->IndiceDe(linha) >= 0);
    }
    // A preset name shows whether a failed search writes to the target.
    TAta intocado;
    intocado.SetNomeTurma(QStringLiteral("X"));
    // Three rows exist, so 3 is the first position past the end.
    EXPECT_EQ(atas.AlunoPorPosicao(3, &intocado), nullptr);
    EXPECT_EQ(atas.AlunoPorPosicao(-1, &intocado), nullptr);
    EXPECT_EQ(intocado.NomeTurma(), QStringLiteral("X"));
    EXPECT_EQ(TListaAtas().AlunoPorPosicao(0, &intocado), nullptr);
}

}  // namespace

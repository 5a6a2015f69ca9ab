// The meals logic on a real database: saving a record with its days (and the
// log lines), the duplicate check, a day that cannot be written failing the
// whole save, a deleted day joining the dialog's unit of work, deleting a
// record with its days, the statement's sums, and the query window.
#include "SuporteRefeicoes.h"

#include "ClsBancoDados.h"
#include "ClsConjuntoDados.h"
#include "ClsRegistroModulos.h"
#include "ClsTransacaoLogica.h"
#include "NxqGradeConsulta.h"
#include "UntLGRefeicoes.h"
#include "UntUIConsultaRefeicoes.h"

#include <QAction>

using namespace Merenda;
using namespace Refeicoes;

namespace {
// Builds a day with one pending action, by default a new day with code 0. The clean leftovers are
// always 1.50 and the dirty ones are left unset, which the first test uses to see what is stored
// for a value nobody gave.
std::unique_ptr<TItemRefeicao> Item(const QDate& data, const QString& menu, int solicitada, int servida,
                                    EnAcao::Valores acao = EnAcao::Inclusao, int codigo = 0)
{
    auto item = std::make_unique<TItemRefeicao>();
    item->SetCodigo(codigo);
    item->SetData(TData::DeQDate(data));
    item->SetRefeicao(menu);
    item->SetQuantidadeSolicitada(solicitada);
    item->SetQuantidadeServida(servida);
    item->SetSobraLimpa(QStringLiteral("1.50"));
    item->SetAcoes({acao});
    return item;
}

// A day whose menu reads "FALHA" cannot be written: what a full disk or a
// lost constraint would do in the middle of a save.
void FalharDiaFalha()
{
    // The exception has to exist before the trigger that names it can be created.
    Executar(QStringLiteral("CREATE EXCEPTION EXCTESTEFALHA 'falha simulada'"));
    // It fires on inserts and updates alike, so a new day and an altered one can both be made to
    // fail, while every other menu passes.
    Executar(QStringLiteral("CREATE TRIGGER TRGTESTEFALHA FOR TABITENSREFEICAO ACTIVE BEFORE INSERT OR UPDATE "
                            "POSITION 1 AS BEGIN IF (NEW.REFEICAO = 'FALHA') THEN EXCEPTION EXCTESTEFALHA; END"));
}
}  // namespace

// Follows one record through its life: saved as new, read back, saved again as altered, then
// challenged by a second record for the same period.
TEST_F(TesteRefeicoes, GravaComOsDiasERegistraInclusaoEAlteracao)
{
    TRefeicao refeicao;
    refeicao.SetCodigoEscola(m_escola);
    refeicao.SetTrimestre(1);
    refeicao.SetAno(QStringLiteral("2024"));
    // February 29 exists only in a leap year such as 2024, so the date itself is part of what must
    // survive the round trip.
    refeicao.Itens()->Adicionar(Item(QDate(2024, 2, 29), QStringLiteral("ARROZ E FEIJÃO"), 30, 28));
    refeicao.Itens()->Adicionar(Item(QDate(2024, 3, 1), QStringLiteral("SOPA"), 25, 25));
    ASSERT_TRUE(m_logica->PersistirRefeicao(EnAcao::Inclusao, refeicao)) << m_logica->UltimoErro().toStdString();
    ASSERT_GT(refeicao.Codigo(), 0);
    // The log line carries the code the save has just given to the object.
    EXPECT_EQ(UltimaLinhaLog(), QStringLiteral("INCLUSÃO DO REGISTRO Nº %1 DE REFEIÇÕES").arg(refeicao.Codigo()));

    // Read back: the record and its days, the leftovers in the stored form.
    auto lida = m_logica->RecuperarRefeicao(refeicao.Codigo());
    ASSERT_TRUE(lida);
    EXPECT_EQ(lida->CodigoEscola(), m_escola);
    EXPECT_EQ(lida->Trimestre(), 1);
    EXPECT_EQ(lida->Ano(), QStringLiteral("2024"));
    ASSERT_EQ(lida->Itens()->Count(), 2);
    const TItemRefeicao* dia = lida->Itens()->PorData(TData(2024, 2, 29));
    ASSERT_TRUE(dia);
    EXPECT_EQ(dia->Refeicao(), QStringLiteral("ARROZ E FEIJÃO"));
    EXPECT_EQ(dia->QuantidadeSolicitada(), 30);
    EXPECT_EQ(dia->QuantidadeServida(), 28);
    EXPECT_EQ(dia->SobraLimpa(), QStringLiteral("1.50"));
    // Never set by Item, so this is the form in which an untouched quantity comes back.
    EXPECT_EQ(dia->SobraSuja(), QStringLiteral("0.00"));

    // Saved again: an alteration line; the record is not its own duplicate.
    EXPECT_FALSE(m_logica->PeriodoEmUso(refeicao.Codigo(), m_escola, QStringLiteral("2024"), 1));
    // Code 0 stands for a record not saved yet, so nothing is left out of the search and the same
    // period counts as taken. Changing either the quarter or the year is enough to free it.
    EXPECT_TRUE(m_logica->PeriodoEmUso(0, m_escola, QStringLiteral("2024"), 1));
    EXPECT_FALSE(m_logica->PeriodoEmUso(0, m_escola, QStringLiteral("2024"), 2));
    EXPECT_FALSE(m_logica->PeriodoEmUso(0, m_escola, QStringLiteral("2023"), 1));
    ASSERT_TRUE(m_logica->PersistirRefeicao(EnAcao::Alteracao, *lida));
    EXPECT_EQ(UltimaLinhaLog(), QStringLiteral("ALTERAÇÃO DO REGISTRO Nº %1 DE REFEIÇÕES").arg(refeicao.Codigo()));

    // A second record of the same school, quarter and year: the database
    // refuses it too, and nothing of it stays.
    TRefeicao duplicada;
    duplicada.SetCodigoEscola(m_escola);
    duplicada.SetTrimestre(1);
    duplicada.SetAno(QStringLiteral("2024"));
    EXPECT_FALSE(m_logica->PersistirRefeicao(EnAcao::Inclusao, duplicada));
    // The refused object keeps code 0, so it cannot be mistaken for a saved record.
    EXPECT_EQ(duplicada.Codigo(), 0);
    EXPECT_EQ(Quantidade(QStringLiteral("TABREFEICOES")), 1);
}

// The save is given a deletion and an insertion that work, followed by an alteration that the
// trigger refuses. The two that worked must be undone with it.
TEST_F(TesteRefeicoes, DiaQueNaoGravaFalhaAGravacaoInteira)
{
    FalharDiaFalha();
    const int codigo = NovaRefeicao(m_escola, 2, QStringLiteral("2024"),
                                    {{QDate(2024, 4, 1), QStringLiteral("SOPA"), 10, 10},
                                     {QDate(2024, 4, 2), QStringLiteral("PÃO"), 10, 10}});
    auto refeicao = m_logica->RecuperarRefeicao(codigo);
    ASSERT_TRUE(refeicao);
    // The codes are taken before the list is emptied; they are needed to address the stored days
    // afterwards.
    const int sopa = refeicao->Itens()->PorData(TData(2024, 4, 1))->Codigo();
    const int pao = refeicao->Itens()->PorData(TData(2024, 4, 2))->Codigo();
    // Rebuilt from nothing to fix the order: the failing day must come last, or there would be no
    // earlier work to undo.
    refeicao->Itens()->Limpar();
    // The first day deleted, a new one written, then one that fails.
    auto excluido = std::make_unique<TItemRefeicao>();
    // A day to be deleted needs only its code and the action; its date and menu stay unset.
    excluido->SetCodigo(sopa);
    excluido->SetAcoes({EnAcao::Exclusao});
    refeicao->Itens()->Adicionar(std::move(excluido));
    refeicao->Itens()->Adicionar(Item(QDate(2024, 4, 3), QStringLiteral("MACARRÃO"), 12, 12));
    refeicao->Itens()->Adicionar(Item(QDate(2024, 4, 2), QStringLiteral("FALHA"), 10, 10, EnAcao::Alteracao, pao));

    // This outer unit stays open during the checks below. They therefore look at what the failed
    // save itself left behind, before the rollback at the end of the test could hide it.
    TTransacaoLogica unidade(TLGRefeicoes::kTransacao);
    EXPECT_FALSE(m_logica->PersistirRefeicao(EnAcao::Alteracao, *refeicao));
    // Index 1 is the new day, second in the list. It was given a code before the third day failed.
    EXPECT_EQ(refeicao->Itens()->GetItem(1)->Codigo(), 0) << "the new day's code taken back";
    // Nothing of the failed save is left inside the open unit.
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM TABITENSREFEICAO WHERE CODIGOITEMREFEICAO = :C"),
                     {{QStringLiteral("C"), sopa}}),
              1);
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM TABITENSREFEICAO WHERE REFEICAO = 'MACARRÃO'")), 0);
    // The log line belongs to the same save, so a refused alteration leaves none.
    EXPECT_EQ(Contar(QStringLiteral("SELECT COUNT(*) FROM TABACOES WHERE ACAO LIKE 'ALTERAÇÃO%'")), 0);
}

TEST_F(TesteRefeicoes, ExclusaoDeUmDiaNaoEncerraAUnidadeDoDialogo)
{
    const int codigo = NovaRefeicao(m_escola, 3, QStringLiteral("2024"), {{QDate(2024, 7, 1), QStringLiteral("SOPA"), 9, 9}});
    // Contar serves here to read a single number, the code of the only day, and not a count.
    const int dia = Contar(QStringLiteral("SELECT CODIGOITEMREFEICAO FROM TABITENSREFEICAO WHERE CODIGOREFEICAO = :R"),
                           {{QStringLiteral("R"), codigo}});
    {
        // Plays the part of the dialog's transaction. It is never confirmed, so leaving the block
        // rolls it back.
        TTransacaoLogica unidade(TLGRefeicoes::kTransacao);
        ASSERT_TRUE(m_logica->ExcluirItem(dia));
        EXPECT_EQ(Quantidade(QStringLiteral("TABITENSREFEICAO")), 0);
        // The previous check reads inside the unit and sees the day gone; this one reads only
        // committed data and still finds it. Both together show that ExcluirItem joined the open
        // unit.
        EXPECT_EQ(BancoTeste::ValorConfirmado(m_arquivo, QStringLiteral("SELECT COUNT(*) FROM TABITENSREFEICAO")).toInt(), 1)
            << "the deletion is not committed on its own";
        // The dialog cancelled: the unit rolls back with the deletion in it.
    }
    EXPECT_EQ(Quantidade(QStringLiteral("TABITENSREFEICAO")), 1);
}

TEST_F(TesteRefeicoes, ExcluirARefeicaoLevaOsDiasERegistraAExclusao)
{
    const int codigo = NovaRefeicao(m_escola, 4, QStringLiteral("2024"),
                                    {{QDate(2024, 10, 1), QStringLiteral("SOPA"), 9, 9},
                                     {QDate(2024, 10, 2), QStringLiteral("PÃO"), 9, 9}});
    // A second record with a day of its own shows that the deletion stops at the chosen one: one
    // record and one day must remain.
    const int outra = NovaRefeicao(m_escola, 3, QStringLiteral("2024"), {{QDate(2024, 7, 1), QStringLiteral("SOPA"), 1, 1}});
    ASSERT_TRUE(m_logica->ExcluirRefeicao(codigo)) << m_logica->UltimoErro().toStdString();
    // Read as committed data: with no unit open around it, ExcluirRefeicao commits by itself.
    EXPECT_EQ(BancoTeste::ValorConfirmado(m_arquivo, QStringLiteral("SELECT COUNT(*) FROM TABITENSREFEICAO")).toInt(), 1);
    EXPECT_EQ(BancoTeste::ValorConfirmado(m_arquivo, QStringLiteral("SELECT COUNT(*) FROM TABREFEICOES")).toInt(), 1);
    EXPECT_EQ(UltimaLinhaLog(), QStringLiteral("EXCLUSÃO DO REGISTRO Nº %1 DE REFEIÇÕES").arg(codigo));
    EXPECT_TRUE(m_logica->RecuperarRefeicao(outra));
    // A record that is gone opens empty.
    auto vazia = m_logica->RecuperarRefeicao(codigo);
    // The answer is an empty object and not a null pointer, so a caller tells the two cases apart
    // by the code.
    ASSERT_TRUE(vazia);
    EXPECT_EQ(vazia->Codigo(), 0);
    EXPECT_EQ(vazia->Itens()->Count(), 0);
}

TEST_F(TesteRefeicoes, TotaisDoPeriodoEDiasDoTrimestre)
{
    const int outraEscola = IncluirEscola(QStringLiteral("ESCOLA B"));
    // The range below ends on February 28, so only the first two days enter: 99999999 + 99999999 =
    // 199999998 students and 99999999 + 1 = 100000000 meals. March 1 stays out.
    NovaRefeicao(m_escola, 1, QStringLiteral("2023"),
                 {{QDate(2023, 1, 31), QStringLiteral("A"), 99999999, 99999999},
                  {QDate(2023, 2, 1), QStringLiteral("B"), 99999999, 1},
                  {QDate(2023, 3, 1), QStringLiteral("C"), 5, 4}});
    // Another school's day inside the same range, which must not enter the sums.
    NovaRefeicao(outraEscola, 1, QStringLiteral("2023"), {{QDate(2023, 2, 2), QStringLiteral("D"), 7, 7}});
    // Starting at -1 tells a total that was written from one left untouched.
    qint64 alunos = -1;
    qint64 refeicoes = -1;
    m_logica->TotalizarPeriodo(m_escola, TData(2023, 1, 1), TData(2023, 2, 28), alunos, refeicoes);
    EXPECT_EQ(alunos, 199999998) << "beyond 32 bits when added: summed as 64";
    EXPECT_EQ(refeicoes, 100000000);
    // A range that starts and ends on meal days takes both ends.
    m_logica->TotalizarPeriodo(m_escola, TData(2023, 2, 1), TData(2023, 3, 1), alunos, refeicoes);
    EXPECT_EQ(alunos, 99999999 + 5);
    EXPECT_EQ(refeicoes, 1 + 4);
    // Start and end on the same day still take in that day.
    m_logica->TotalizarPeriodo(m_escola, TData(2023, 1, 31), TData(2023, 1, 31), alunos, refeicoes);
    EXPECT_EQ(refeicoes, 99999999);
    // Without days in the range both totals are set to 0; the figures of the previous call do not
    // linger.
    m_logica->TotalizarPeriodo(m_escola, TData(2023, 4, 1), TData(2023, 4, 30), alunos, refeicoes);
    EXPECT_EQ(alunos, 0);
    EXPECT_EQ(refeicoes, 0);
    // School 0 matches no school; it does not mean all of them.
    m_logica->TotalizarPeriodo(0, TData(2023, 1, 1), TData(2023, 12, 31), alunos, refeicoes);
    EXPECT_EQ(alunos, 0);

    // The days come in date order: January 31 first and March 1, the menu C, last.
    auto itens = m_logica->RecuperarItensTrimestre(m_escola, QStringLiteral("2023"), 1);
    ASSERT_EQ(itens->Count(), 3);
    EXPECT_EQ(itens->GetItem(0)->Data(), TData(2023, 1, 31));
    EXPECT_EQ(itens->GetItem(2)->Refeicao(), QStringLiteral("C"));
    EXPECT_EQ(m_logica->RecuperarItensTrimestre(m_escola, QStringLiteral("2023"), 2)->Count(), 0);

    // The position counts from 1, and one beyond the last month gives an empty string.
    EXPECT_EQ(TLGRefeicoes::MesTrimestre(QStringLiteral("JULHO/AGOSTO/SETEMBRO "), 2), QStringLiteral("AGOSTO"));
    EXPECT_EQ(TLGRefeicoes::MesTrimestre(QStringLiteral("JULHO/AGOSTO/SETEMBRO"), 4), QString());
    EXPECT_EQ(TLGRefeicoes::DataInicioTrimestre(4, QStringLiteral("2024")), TData(2024, 10, 1));
    EXPECT_EQ(TLGRefeicoes::DataFimTrimestre(1, QStringLiteral("2024")), TData(2024, 3, 31));
    // A quarter outside 1 to 4, or an empty year, gives an undefined date.
    EXPECT_FALSE(TLGRefeicoes::DataFimTrimestre(5, QStringLiteral("2024")).Definida());
    EXPECT_FALSE(TLGRefeicoes::DataInicioTrimestre(1, QString()).Definida());
}

TEST_F(TesteRefeicoes, ConsultaAbertaPeloDespachanteSegueOEventoImprimeEExclui)
{
    // A record without days is enough for the list and is what the refused statement needs.
    const int vazia = NovaRefeicao(m_escola, 1, QStringLiteral("2024"), {});
    RegistroModulos::Hospede(EnModulos::ModuloRefeicoes)->Abrir();
    TUIConsultaRefeicoes* janela = m_logica->JanelaConsulta();
    ASSERT_TRUE(janela);
    // Asks the model anew at each call, as the count changes while the window stays open.
    const auto linhas = [janela] { return janela->Grade()->Modelo()->rowCount(); };
    ASSERT_EQ(linhas(), 1);
    // The grid shows the quarter as text with its months, not the stored number.
    EXPECT_EQ(janela->Grade()->Dados()->Campo(QStringLiteral("TRIMESTRE")).toString(),
              U8("1º - JANEIRO/FEVEREIRO/MARÇO"));
    EXPECT_TRUE(janela->Grade()->Dados()->Campo(QStringLiteral("TITULOCALENDARIO")).isNull());

    // Another workstation saves a record: the grid follows the event.
    TBancoDados outro;
    // A separate connection, so the window can learn of the row only through the database.
    outro.Conectar(m_arquivo, QStringLiteral("SYSDBA"), QString(), QStringLiteral("WIN1252"));
    outro.ExecutarImediato(
        QStringLiteral("INSERT INTO TABREFEICOES (CODIGOESCOLA, TRIMESTRE, ANO) VALUES (%1, 2, '2024')").arg(m_escola));
    // Firebird delivers an event only when the transaction that posted it commits.
    outro.Confirmar();
    // The event arrives on its own time, so the test waits for the row count instead of checking
    // it at once.
    EXPECT_TRUE(BancoTeste::EsperarAte([&] { return linhas() == 2; }));

    // The statement of a record without days: refused, nothing written.
    janela->Grade()->Dados()->SetRegistroAtual(0);
    Controle<QAction>(janela, "ActRelatorio")->trigger();
    EXPECT_EQ(Mensagens(), QStringList{U8("O relatório não foi gerado, pois não existe movimentação para o período "
                                          "informado.")});
    EXPECT_TRUE(m_abertos.isEmpty());

    // Deleting asks first; No keeps the record, Yes deletes it.
    Dialogos::LimparExibidos();
    // No answer is queued here, and the record stays: an unanswered question counts as No.
    Controle<QAction>(janela, "ActExcluir")->trigger();
    EXPECT_EQ(Mensagens(), QStringList{U8("Tem certeza que deseja excluir a refeição da escola  'ESCOLA A'?")});
    EXPECT_EQ(linhas(), 2);
    // The answer must be queued before the action, because the question is asked and answered
    // within trigger().
    Dialogos::EnfileirarResposta(Dialogos::BotaoSim);
    Controle<QAction>(janela, "ActExcluir")->trigger();
    EXPECT_EQ(linhas(), 1);
    EXPECT_EQ(UltimaLinhaLog(), QStringLiteral("EXCLUSÃO DO REGISTRO Nº %1 DE REFEIÇÕES").arg(vazia));

    // Opened again while open: the same window; closed: the module ends.
    RegistroModulos::Hospede(EnModulos::ModuloRefeicoes)->Abrir();
    EXPECT_EQ(m_logica->JanelaConsulta(), janela);
    janela->close();
    EXPECT_TRUE(BancoTeste::EsperarAte([] { return !TLGRefeicoes::Instancia(); }));
    // The instance is gone once the window has closed, so the pointer is cleared before anything
    // after the test can use it.
    m_logica = nullptr;
}

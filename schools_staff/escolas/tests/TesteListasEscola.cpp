// The eighteen census item lists of a school: one table-driven reader and
// saver, the pending-action rules, the special members and their checks.
#include "SuporteEscolas.h"

#include "BancoTeste.h"
#include "ClsComandoSQL.h"
#include "ClsTransacaoLogica.h"
#include "UntDataAccess.h"

#include "EnumLocalDiferenciadoTurma.h"
#include "UntDatabaseAccess.h"

#include <QAbstractItemModel>

#include <optional>

using namespace Escolas;
using namespace VinculosEscola;

namespace {
// An item carries a set of pending actions, and a save looks at that set. Exactly {Alteracao}
// links or updates, exactly {Exclusao} unlinks, and {Inclusao} counts for the shared schools but
// not for the other lists.
const EnAcoes kAlteracao{EnAcao::Alteracao};
const EnAcoes kInclusao{EnAcao::Inclusao};
const EnAcoes kExclusao{EnAcao::Exclusao};

// The school's rows of a link table, every column but the school's, by
// the item code.
QStringList LinhasDaEscola(const char* tabela, int escola)
{
    QStringList texto;
    TComandoSQL c(TDatabaseAccess::Instancia()->Database());
    // A table name cannot be a statement parameter, so it is put into the text, while the school
    // goes in as one. Ordering by the second column gives two schools with the same links the same
    // sequence.
    c.SetSQL(QStringLiteral("SELECT * FROM %1 WHERE CODIGOESCOLA = :E ORDER BY 2").arg(QLatin1String(tabela)));
    c.SetParametro(QStringLiteral("E"), escola);
    for (c.Executar(); !c.Eof(); c.Proximo()) {
        QStringList valores;
        // Starts at 1 to leave out the school's code, the first column. With it, the rows of two
        // different schools could never compare equal. A null becomes an empty text between the
        // bars.
        for (int v = 1; v < c.QuantidadeCampos(); ++v)
            valores << c.Valor(v).toString();
        texto << valores.join(QLatin1Char('|'));
    }
    return texto;
}

// Adds a shared school to the list in memory, which takes ownership of the entry. Nothing reaches
// the database until the school is saved.
void Compartilhar(TEscola& escola, int codigoOutra, int ordem, EnAcoes acao)
{
    auto entrada = std::make_unique<TEscolaCompartilhada>();
    entrada->SetCodigoEscolaCompartilhada(codigoOutra);
    entrada->SetOrdemEscolaCompartilhada(ordem);
    entrada->SetAcao(acao);
    escola.EscolasCompartilhadas()->Adiciona(std::move(entrada));
}
}  // namespace

class ListasEscola : public TesteEscolas {
protected:
    // PersistirItens as the import calls it: for a school with no links, one
    // its open unit has just inserted, inside that unit.
    std::optional<std::vector<bool>> PersistirItens(int escola, const std::vector<TLGEscolas::TItemEmLote>& itens,
                                                    bool semVinculos)
    {
        // Left empty for an ordinary school, whose items are then saved without a surrounding
        // unit. It lives until the function returns, so it covers the whole call below.
        std::optional<TTransacaoLogica> unidade;
        if (semVinculos)
            unidade.emplace(QStringLiteral("ImportacaoDoTeste"));
        auto gravados = Logica().PersistirItens(escola, itens, semVinculos);
        // The unit is confirmed whatever the result, so a batch with refused items still keeps the
        // accepted ones for the checks that follow.
        if (unidade)
            unidade->Confirmar();
        return gravados;
    }
};

TEST_F(ListasEscola, CadaFamiliaVinculadaDesvinculadaELidaDeVolta)
{
    // The indigenous languages are the census's, as every new database holds
    // them: 266 GUARANÍ, 250 TUPÍ.
    auto escola = Logica().RecuperarEscola(0, true, false, false);
    // Code 0 reads no stored school but still fills the lists from the catalogues, so there are
    // items to mark before the school exists.
    escola->SetNome("TODAS AS LISTAS");

    // The first and the last item of every family are linked.
    std::map<int, QList<int>> esperados;
    // The family's number doubles as its index, so one loop covers all the lists. A family without
    // items gets no entry in esperados, and the lookup further down then creates an empty list,
    // which is what must be read back.
    for (int f = 0; f < kQuantidade; ++f) {
        const auto itens = Itens(*escola, EnFamilia(f));
        if (itens.empty())
            continue;
        itens.front()->SetAcao(kAlteracao);
        itens.back()->SetAcao(kAlteracao);
        esperados[f] = {Chave(EnFamilia(f), itens.front())};
        // With a single item, front and back are the same one. Its key is expected once, not
        // twice.
        if (itens.size() > 1)
            esperados[f].append(Chave(EnFamilia(f), itens.back()));
    }
    // Extras: a quantity, two indigenous languages, two shared slots.
    TItemVinculoEscola* televisao = escola->Equipamentos()->PorCodigo(10);
    // Code 10 sits between the first and last equipment already marked, 1 and 11, so three codes
    // are expected below. In the catalogue it is LOUSA DIGITAL, whatever the variable is called.
    televisao->SetAcao(kAlteracao);
    televisao->SetQuantidade(3);
    esperados[Equipamentos] = {1, 10, 11};
    TLinguaEnsinoEscola* indigena = escola->LinguasEnsino()->LinguaIndigena();
    ASSERT_NE(indigena, nullptr);
    // Slots 1 and 3 are filled and 2 is left out, to show that the gap is kept and the third
    // language does not move up.
    indigena->SetCodigoLinguaIndigena1(266);
    indigena->SetCodigoLinguaIndigena3(250);
    // Slot 3 is added before slot 1, and the two use different actions. Both must be saved, and
    // they are expected back in slot order.
    Compartilhar(*escola, 32000003, 3, kInclusao);
    Compartilhar(*escola, 32000001, 1, kAlteracao);
    esperados[EscolasCompartilhadas] = {32000001, 32000003};
    // Two actions at once are neither a save nor a deletion; {Inclusão}
    // saves only the shared slots.
    escola->Acessibilidades()->Item(4)->SetAcao(EnAcoes{EnAcao::Alteracao, EnAcao::Exclusao});
    escola->Acessibilidades()->Item(5)->SetAcao(kInclusao);

    // The save also gives the object its new code, which the next line uses to read the school
    // back.
    ASSERT_TRUE(Logica().PersistirEscola(EnAcao::Inclusao, *escola)) << Logica().UltimoErro().toStdString();
    auto lida = Logica().RecuperarEscola(escola->CodigoEscola(), true, false, false);
    for (int f = 0; f < kQuantidade; ++f)
        EXPECT_EQ(Marcados(*lida, EnFamilia(f)), esperados[f]) << "family " << f;
    EXPECT_EQ(lida->Equipamentos()->PorCodigo(10)->Quantidade(), 3);
    EXPECT_TRUE(lida->Equipamentos()->PorCodigo(10)->PossuiQuantidade());
    EXPECT_TRUE(lida->Equipamentos()->PorCodigo(10)->Selecionado()) << "equipment copies its mark";
    // This item was linked by the save above, yet its mark reads false. For this family
    // Selecionado() does not tell whether a link is stored.
    EXPECT_FALSE(lida->OrgaosPublicos()->Item(0)->Selecionado()) << "public bodies do not";
    const TLinguaEnsinoEscola* lidaIndigena = lida->LinguasEnsino()->LinguaIndigena();
    EXPECT_EQ(lidaIndigena->CodigoLinguaIndigena1(), 266);
    EXPECT_EQ(lidaIndigena->NomeLinguaIndigena1(), QStringLiteral("GUARANÍ"));
    EXPECT_EQ(lidaIndigena->CodigoLinguaIndigena2(), 0);
    EXPECT_TRUE(lidaIndigena->NomeLinguaIndigena2().isEmpty());
    EXPECT_EQ(lidaIndigena->NomeLinguaIndigena3(), QStringLiteral("TUPÍ, TUPI ANTIGO"));
    // The unused slot is stored as null and comes back as code 0 with an empty name. The row is
    // found by the language alone, since no other school has links here.
    EXPECT_TRUE(Valor(QStringLiteral("SELECT CODIGOLINGUAINDIGENA2 FROM TABESCOLALINGUAENSINO "
                                     "WHERE CODIGOLINGUAENSINO = 1"))
                    .isNull());
    EXPECT_EQ(lida->Abastecimentos()->Item(0)->Tipo(), QStringLiteral("AGUA"));

    // The first item of every family unlinked again, one slot cleared.
    for (int f = 0; f < kQuantidade; ++f) {
        const auto itens = Itens(*lida, EnFamilia(f));
        if (itens.empty())
            continue;
        itens.front()->SetAcao(kExclusao);
        // Every family reached here had at least its first item linked, so the list is not empty.
        // A family with a single item ends with nothing expected.
        esperados[f].removeFirst();
    }
    lida->EscolasCompartilhadas()->PorOrdem(1)->SetAcao(kExclusao);
    // Assigned outright instead of shortened, because this family's entries are handled by slot:
    // slot 1 goes and 32000003 in slot 3 stays.
    esperados[EscolasCompartilhadas] = {32000003};
    ASSERT_TRUE(Logica().PersistirEscola(EnAcao::Alteracao, *lida)) << Logica().UltimoErro().toStdString();
    const auto relida = Logica().RecuperarEscola(lida->CodigoEscola(), true, false, false);
    for (int f = 0; f < kQuantidade; ++f)
        EXPECT_EQ(Marcados(*relida, EnFamilia(f)), esperados[f]) << "family " << f;
}

TEST_F(ListasEscola, EtapaDeVariasModalidadesEUmItemPorModalidade)
{
    auto escola = Logica().RecuperarEscola(0, true, false, false);
    escola->SetNome("ETAPAS");
    // Census stage 14 (1º ano) belongs to the regular and the special modality.
    QList<TEtapaEscola*> primeiroAno;
    // The same census code appears once for each modality that has it, so the code alone does not
    // identify an item. Modality 1 is expected before modality 2.
    for (int i = 0; i < escola->Etapas()->Quantidade(); ++i)
        if (escola->Etapas()->Item(i)->CodigoEtapaCenso() == 14)
            primeiroAno.append(escola->Etapas()->Item(i));
    ASSERT_EQ(primeiroAno.size(), 2);
    EXPECT_EQ(primeiroAno[0]->CodigoModalidade(), 1);
    EXPECT_EQ(primeiroAno[1]->CodigoModalidade(), 2);
    EXPECT_EQ(primeiroAno[0]->NomeEnsino(), QStringLiteral("ENSINO FUNDAMENTAL"));
    // Only the special modality's item is marked. If the save went by the stage alone, it could
    // store modality 1 or both.
    primeiroAno[1]->SetAcao(kAlteracao);
    ASSERT_TRUE(Logica().PersistirEscola(EnAcao::Inclusao, *escola));
    EXPECT_EQ(Valor(QStringLiteral("SELECT CODIGOMODALIDADE FROM TABESCOLAMODALIDADEETAPA")).toInt(), 2);

    // The arguments are school, modality and stage. True means that nothing failed, not that a row
    // was deleted: with modality 1 no row matches and the count stays at 1.
    EXPECT_TRUE(Logica().ExcluirEtapaEscola(escola->CodigoEscola(), 1, 14)) << "another modality: nothing to delete";
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM TABESCOLAMODALIDADEETAPA")).toInt(), 1);
    EXPECT_TRUE(Logica().ExcluirEtapaEscola(escola->CodigoEscola(), 2, 14));
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM TABESCOLAMODALIDADEETAPA")).toInt(), 0);
}

TEST_F(ListasEscola, MudarUmaEscolaDeSlotNaoApagaONovoSlot)
{
    auto escola = Logica().RecuperarEscola(0, true, false, false);
    escola->SetNome("PRÉDIO");
    Compartilhar(*escola, 32000001, 1, kInclusao);
    ASSERT_TRUE(Logica().PersistirEscola(EnAcao::Inclusao, *escola));

    // The window moves that school to slot 2 and clears slot 1: the new
    // entry comes first in its list.
    auto lida = Logica().RecuperarEscola(escola->CodigoEscola(), true, false, false);
    // This empties the list in memory only. The stored row for slot 1 remains until the deletion
    // entry added below is saved.
    lida->EscolasCompartilhadas()->Limpar();
    // The same school is in the list twice, first as a link to slot 2 and then as the removal of
    // slot 1. A removal that went by the shared school's code, after the insertion, would take the
    // new row as well. Going by slot leaves exactly one row, with order 2.
    Compartilhar(*lida, 32000001, 2, kInclusao);
    Compartilhar(*lida, 32000001, 1, kExclusao);
    ASSERT_TRUE(Logica().PersistirEscola(EnAcao::Alteracao, *lida)) << Logica().UltimoErro().toStdString();
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM TABESCOLACOMPARTILHADA")).toInt(), 1);
    EXPECT_EQ(Valor(QStringLiteral("SELECT ORDEMESCOLACOMPARTILHADA FROM TABESCOLACOMPARTILHADA "
                                   "WHERE CODIGOESCOLACOMPARTILHADA = 32000001"))
                  .toInt(),
              2);
}

TEST_F(ListasEscola, ExclusaoRecusadaAvisaSoNaFamiliaComAvisoEFalhaAGravacao)
{
    auto escola = Logica().RecuperarEscola(0, true, false, false);
    escola->SetNome("VINCULADA");
    // One link comes from a family that warns when a deletion is refused and one from a family
    // that does not, so that both behaviours can be compared.
    escola->OrgaosPublicos()->Item(0)->SetAcao(kAlteracao);
    escola->DependenciasFisicas()->Item(0)->SetAcao(kAlteracao);
    ASSERT_TRUE(Logica().PersistirEscola(EnAcao::Inclusao, *escola));
    const int codigo = escola->CodigoEscola();
    // Rows elsewhere that refer to the two links.
    for (const char* ddl :
         {"CREATE TABLE TESTEREFORGAO (CODIGOESCOLA INTEGER, CODIGOORGAOPUBLICO INTEGER, FOREIGN KEY "
          "(CODIGOESCOLA, CODIGOORGAOPUBLICO) REFERENCES TABESCOLASORGAOSPUBLICOS (CODIGOESCOLA, CODIGOORGAOPUBLICO))",
          "CREATE TABLE TESTEREFDEP (CODIGOESCOLA INTEGER, CODIGODEPENDENCIAFISICA INTEGER, FOREIGN KEY "
          "(CODIGOESCOLA, CODIGODEPENDENCIAFISICA) REFERENCES TABESCOLADEPENDENCIAFISICA "
          "(CODIGOESCOLA, CODIGODEPENDENCIAFISICA))"}) {
        // Each table has a foreign key over the pair of school and item, so a row in it blocks the
        // deletion of precisely that link and not of the school's others.
        Executar(QString::fromUtf8(ddl));
        }
    // The parent rows must exist before these are accepted, so the school was saved with both
    // links first. Item code 1 is the first item of each list.
    Executar(QStringLiteral("INSERT INTO TESTEREFORGAO VALUES (:E, 1)"), {{"E", codigo}});
    Executar(QStringLiteral("INSERT INTO TESTEREFDEP VALUES (:E, 1)"), {{"E", codigo}});
    Dialogos::LimparExibidos();

    // Called outside a school save, the refusal shows its own box. The size is asserted before the
    // first entry is read.
    EXPECT_FALSE(Logica().ExcluirItem(OrgaosPublicos, codigo, 1));
    ASSERT_EQ(Dialogos::Exibidos().size(), 1);
    const QString aviso =
        U8("Não foi possível excluir a órgão público selecionada pois existem lançamentos vinculados à mesma.");
    EXPECT_EQ(Dialogos::Exibidos()[0].Texto, aviso);
    // Also refused, so it returns false, but the number of boxes stays at the one already shown.
    EXPECT_FALSE(Logica().ExcluirItem(Dependencias, codigo, 1));
    EXPECT_EQ(Dialogos::Exibidos().size(), 1) << "facilities have no warning";

    // Inside a school save the refusal fails the save, with the warning as
    // its reason and no box of its own; the other change is undone.
    auto lida = Logica().RecuperarEscola(codigo, true, false, false);
    // The new name is the witness for the rollback. It belongs to the same save as the refused
    // deletion, so the stored name must still be VINCULADA afterwards.
    lida->SetNome("VINCULADA II");
    lida->OrgaosPublicos()->Item(0)->SetAcao(kExclusao);
    EXPECT_FALSE(Logica().PersistirEscola(EnAcao::Alteracao, *lida));
    EXPECT_TRUE(Logica().UltimoErro().contains(aviso)) << Logica().UltimoErro().toStdString();
    EXPECT_EQ(Dialogos::Exibidos().size(), 1);
    EXPECT_EQ(Valor(QStringLiteral("SELECT NOME FROM TABESCOLA")).toString(), QStringLiteral("VINCULADA"));
    // An empty name means no transaction is open. A failed save must end its own, or the next
    // operation would run inside it.
    EXPECT_EQ(TDatabaseAccess::Instancia()->TransacaoAtual(), QString());
}

// The census sends equipment by code, one column each (Parabólica ... Data
// show, 1 to 11): the list a school ticks is that one, in that order.
TEST_F(ListasEscola, EquipamentosComOsCodigosDasColunasDoCenso)
{
    // The table is folded into one text in code order, so a single comparison covers codes, names,
    // order and the quantity flag. Codes 1 to 6 take no quantity and 7 to 11 do.
    EXPECT_EQ(Valor(QStringLiteral("SELECT LIST(CODIGOEQUIPAMENTO || ' ' || NOME || ' ' || POSSUIQUANTIDADE, '|') "
                                   "FROM (SELECT * FROM TABEQUIPAMENTO ORDER BY CODIGOEQUIPAMENTO)"))
                  .toString(),
              QStringLiteral("1 ANTENA PARABÓLICA NÃO|2 COMPUTADORES NÃO|3 COPIADORA NÃO|4 IMPRESSORA NÃO|"
                             "5 IMPRESSORA MULTIFUNCIONAL NÃO|6 SCANNER NÃO|7 APARELHO DE DVD/BLU-RAY SIM|"
                             "8 APARELHO DE SOM SIM|9 APARELHO DE TELEVISÃO SIM|10 LOUSA DIGITAL SIM|"
                             "11 PROJETOR MULTIMÍDIA (DATA SHOW) SIM"));
}

TEST_F(ListasEscola, ItensGravadosDiretamenteComoAImportacaoFaz)
{
    const int codigo = Incluir(QStringLiteral("IMPORTADA"));
    EXPECT_TRUE(Logica().PersistirItem(OrgaosColegiados, codigo, 2));
    // Linking a stored item again succeeds and leaves one row, so an import can be repeated
    // without checking first what is there.
    EXPECT_TRUE(Logica().PersistirItem(OrgaosColegiados, codigo, 2)) << "linked again: updated";
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM TABESCOLASORGAOSCOLEGIADOS")).toInt(), 1);
    // An unknown school or catalogue item gives false and no dialog, as the check near the end
    // confirms, so a caller can go on with its next item.
    EXPECT_FALSE(Logica().PersistirItem(OrgaosColegiados, codigo + 1000, 2)) << "no such school";
    EXPECT_FALSE(Logica().PersistirItem(MantenedorasPrivadas, codigo, 77)) << "no such maintainer";

    TItemVinculoEscola equipamento;
    equipamento.SetCodigo(9);
    equipamento.SetQuantidade(0);
    EXPECT_TRUE(Logica().PersistirItem(Equipamentos, codigo, equipamento));
    EXPECT_EQ(Valor(QStringLiteral("SELECT QUANTIDADE FROM TABESCOLAEQUIPAMENTO")).toInt(), 0);
    // Saving the same equipment again replaces the quantity in its row, from 0 to 4. The query has
    // no filter because this is the only equipment stored.
    equipamento.SetQuantidade(4);
    EXPECT_TRUE(Logica().PersistirItem(Equipamentos, codigo, equipamento));
    EXPECT_EQ(Valor(QStringLiteral("SELECT QUANTIDADE FROM TABESCOLAEQUIPAMENTO")).toInt(), 4);

    EXPECT_TRUE(Logica().PersistirEscolaCompartilhada(codigo, 32000009, 6));
    // The last argument is the slot, which must lie between 1 and 6. The removal below takes the
    // slot alone, without the shared school's code.
    EXPECT_FALSE(Logica().PersistirEscolaCompartilhada(codigo, 32000009, 7)) << "six slots only";
    EXPECT_TRUE(Logica().ExcluirEscolaCompartilhada(codigo, 6));
    EXPECT_TRUE(Logica().ExcluirItem(OrgaosColegiados, codigo, 2));
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM TABESCOLASORGAOSCOLEGIADOS")).toInt(), 0);
    EXPECT_TRUE(Dialogos::Exibidos().isEmpty());
    // The one line comes from inserting the school. None of the item calls above adds to it.
    EXPECT_TRUE(LinhasLog().size() == 1) << "the lists write no log lines of their own";
}

TEST_F(ListasEscola, ItensEmLoteAcabamComoUmAUm)
{
    // Language 266 (GUARANÍ) is the census's, as every new database holds it.
    // Two schools with the same links stored before: one takes the items in
    // one statement, the other one item at a time.
    const int emLote = Incluir(QStringLiteral("EM LOTE"));
    const int umAUm = Incluir(QStringLiteral("UM A UM"));
    TItemVinculoEscola equipamento;
    // No quantity is set, so the row stored for equipment 9 differs from the quantity 4 the batch
    // brings, and the replacement can be seen.
    equipamento.SetCodigo(9);
    for (const int escola : {emLote, umAUm}) {
        ASSERT_TRUE(Logica().PersistirItem(OrgaosColegiados, escola, 2));
        ASSERT_TRUE(Logica().PersistirItem(Equipamentos, escola, equipamento));
    }
    // Each case gives the family, code, quantity and indigenous languages of an item, and whether
    // it must be accepted. The first and last are the same link on purpose: both report true, but
    // one row results.
    struct {
        const char* caso;
        TLGEscolas::TItemEmLote item;
        bool gravado;
    } const casos[] = {
        {"a new key-only link", {OrgaosColegiados, 1}, true},
        {"a key-only link already stored", {OrgaosColegiados, 2}, true},
        {"an item the catalogue lacks", {MantenedorasPrivadas, 77}, false},
        {"a catalogue item", {Dependencias, 4}, true},
        {"a supply of another group", {Abastecimentos, 14}, true},
        {"a new equipment with its quantity", {Equipamentos, 7, 5}, true},
        {"a stored equipment: the quantity replaced", {Equipamentos, 9, 4}, true},
        {"a language with indigenous ones", {LinguasEnsino, 1, 0, {266, 0, 0}}, true},
        {"the same new link twice in one batch", {OrgaosColegiados, 1}, true},
    };
    std::vector<TLGEscolas::TItemEmLote> itens;
    for (const auto& caso : casos)
        itens.push_back(caso.item);
    const auto gravados = Logica().PersistirItens(emLote, itens);
    // No value means the batch as a whole failed. One refused item is not that: maintainer 77
    // gives a present result with false in its place.
    ASSERT_TRUE(gravados.has_value()) << Logica().UltimoErro().toStdString();
    ASSERT_EQ(gravados->size(), itens.size());
    for (size_t i = 0; i < itens.size(); ++i) {
        // Results come back in the order the items were given, so the same index serves the item,
        // its flag and its case.
        EXPECT_EQ((*gravados)[i], casos[i].gravado) << casos[i].caso;
        // This type holds a code, a quantity and languages together and is accepted wherever a
        // plain item is, so one object can carry an item of any family here. Copying the first
        // language is enough, as the cases leave the other two at 0.
        TLinguaEnsinoEscola item;
        item.SetCodigo(itens[i].Codigo);
        item.SetQuantidade(itens[i].Quantidade);
        item.SetCodigoLinguaIndigena1(itens[i].LinguasIndigenas[0]);
        EXPECT_EQ(Logica().PersistirItem(itens[i].Familia, umAUm, item), casos[i].gravado) << casos[i].caso;
    }
    // These are the six tables behind the families in the cases, the maintainer's included: its
    // refused item must leave no row for either school.
    for (const char* tabela : {"TABESCOLASORGAOSCOLEGIADOS", "TABESCOLAMANTENEDORAPRIVADA", "TABESCOLADEPENDENCIAFISICA",
                               "TABESCOLAABASTECIMENTO", "TABESCOLAEQUIPAMENTO", "TABESCOLALINGUAENSINO"}) {
        const auto linhas = [tabela](int escola) { return LinhasDaEscola(tabela, escola); };
        EXPECT_EQ(linhas(emLote), linhas(umAUm)) << tabela;
    }
    // Equal rows would not prove the replacement if both ways had missed it, so the quantity
    // itself is checked as well.
    EXPECT_EQ(Valor(QStringLiteral("SELECT QUANTIDADE FROM TABESCOLAEQUIPAMENTO WHERE CODIGOESCOLA = %1 AND "
                                   "CODIGOEQUIPAMENTO = 9")
                        .arg(emLote))
                  .toInt(),
              4);
}

TEST_F(ListasEscola, ItensMisturadosNumaSoTentativaOuComoUmAUm)
{
    // Language 266 (GUARANÍ) is the census's, as every new database holds it.
    // Families mixed as a file lists them, equipment and languages among them.
    const std::vector<TLGEscolas::TItemEmLote> novos = {
        {Abastecimentos, 1},      {OrgaosColegiados, 3}, {Equipamentos, 7, 5},  {Abastecimentos, 14},
        {LinguasEnsino, 1, 0, {266, 0, 0}}, {Dependencias, 4}, {Equipamentos, 9, 0}, {OrgaosColegiados, 1},
        {LinguasEnsino, 2},       {Abastecimentos, 6},
    };
    // A copy, so that the accepted list and the one with a refusal differ by that single item.
    std::vector<TLGEscolas::TItemEmLote> comRecusa = novos;
    // Placed at index 5, with five accepted items before it and five after. A statement that
    // stopped there, or shifted its flags by one, would show in the comparison.
    comRecusa.insert(comRecusa.begin() + 5, {MantenedorasPrivadas, 77});  // the catalogue lacks it
    // The attachment's inserted and backed-out records, read in a transaction
    // of their own: a transaction sees one snapshot of the monitoring tables.
    const auto registros = [] {
        TTransacaoLogica leitura(QStringLiteral("ContadoresDoTeste"));
        TComandoSQL c(TDatabaseAccess::Instancia()->Database());
        // The counters add up over the life of the connection, so one reading means nothing by
        // itself. The test takes one before and one after the batch and uses the difference.
        c.SetSQL("SELECT R.MON$RECORD_INSERTS, R.MON$RECORD_BACKOUTS FROM MON$ATTACHMENTS A "
                 "JOIN MON$RECORD_STATS R ON R.MON$STAT_ID = A.MON$STAT_ID "
                 "WHERE A.MON$ATTACHMENT_ID = CURRENT_CONNECTION");
        c.Executar();
        return std::pair{c.Valor(0).toLongLong(), c.Valor(1).toLongLong()};
    };
    // The items are held by reference, because the loop tells the two lists apart by address. A
    // copy here would make both address comparisons below false.
    struct {
        const char* caso;
        bool semVinculos;
        const std::vector<TLGEscolas::TItemEmLote>& itens;
    } const casos[] = {
        {"any school", false, novos},
        {"a school with no links: the statement without handlers", true, novos},
        {"a school with no links, one item refused", true, comRecusa},
        {"any school, one item refused", false, comRecusa},
    };
    int n = 0;
    for (const auto& caso : casos) {
        // Each case gets two new schools, so none meets links left by an earlier one, as the cases
        // without links require. The counter goes up on this line and is reused on the next,
        // giving "EM LOTE 1" and "UM A UM 1".
        const int emLote = Incluir(QStringLiteral("EM LOTE %1").arg(++n));
        const int umAUm = Incluir(QStringLiteral("UM A UM %1").arg(n));
        std::vector<bool> esperados;
        for (const auto& i : caso.itens) {
            TLinguaEnsinoEscola item;
            item.SetCodigo(i.Codigo);
            item.SetQuantidade(i.Quantidade);
            item.SetCodigoLinguaIndigena1(i.LinguasIndigenas[0]);
            // Saving one item at a time provides the expected flags as well as the rows to compare
            // with. It happens before the counters are read, so its inserts and commands are not
            // counted against the batch.
            esperados.push_back(Logica().PersistirItem(i.Familia, umAUm, item));
        }
        const auto antes = registros();
        const int comandos = Logica().QuantidadeComandos();
        // This is the fixture's helper, which opens a unit for the cases without links, and not
        // the logic's method of the same name.
        const auto gravados = PersistirItens(emLote, caso.itens, caso.semVinculos);
        const auto depois = registros();
        ASSERT_TRUE(gravados.has_value()) << caso.caso << ": " << Logica().UltimoErro().toStdString();
        EXPECT_EQ(*gravados, esperados) << caso.caso;
        // A refusal in the statement without handlers costs it a second one.
        const bool recusa = &caso.itens == &comRecusa;
        // Of the four cases only the third, without links and with a refusal, needs two commands.
        // The fourth has the same refused item but goes through the statement with handlers, which
        // copes with it in one.
        EXPECT_EQ(Logica().QuantidadeComandos() - comandos, caso.semVinculos && recusa ? 2 : 1) << caso.caso;
        // Ten items must give ten inserts and no backed-out record. The lists with a refusal are
        // left out, since undoing work is legitimate there.
        if (&caso.itens == &novos) {
            // One try took them all: nothing undone and tried again item by item.
            EXPECT_EQ(depois.first - antes.first, qint64(novos.size())) << caso.caso;
            EXPECT_EQ(depois.second - antes.second, 0) << caso.caso;
        }
        for (const char* tabela : {"TABESCOLAABASTECIMENTO", "TABESCOLASORGAOSCOLEGIADOS", "TABESCOLAEQUIPAMENTO",
                                   "TABESCOLALINGUAENSINO", "TABESCOLADEPENDENCIAFISICA",
                                   "TABESCOLAMANTENEDORAPRIVADA"}) {
            EXPECT_EQ(LinhasDaEscola(tabela, emLote), LinhasDaEscola(tabela, umAUm)) << caso.caso << ", " << tabela;
        }
    }
}

// Short and long lists go in one statement each (the statement sized to the
// list); a list longer than the largest one is refused whole, so the caller
// links the items one at a time.
TEST_F(ListasEscola, ListasDeTodoTamanhoNumSoComando)
{
    // The sizes fit about 12 characters an item: 83 make 996 and 84 make 1,008, either side of the
    // first limit, while 400 make 4,800 and 2,700 make 32,400. The last column tells whether the
    // list fits in one statement at all.
    struct {
        const char* caso;
        int itens;
        bool semVinculos;
        bool cabe;
    } const casos[] = {
        {"83 items, just under 1,000 characters", 83, false, true},
        {"84 items, just over 1,000 characters", 84, true, true},
        {"400 items, over 4,000 characters", 400, false, true},
        {"400 items in the statement without handlers", 400, true, true},
        {"2,700 items, over 32,000 characters", 2700, false, false},
    };
    for (const auto& caso : casos) {
        const int escola = Incluir(QString::fromUtf8(caso.caso));
        std::vector<TLGEscolas::TItemEmLote> itens;
        // The codes run from 1 without gaps, so the list's length alone sets the size of the text.
        // Every one of them is expected to be accepted when the list fits.
        for (int codigo = 1; codigo <= caso.itens; ++codigo)
            itens.push_back({OrgaosPublicos, codigo});
        // Read after the school is inserted, so that only the batch's own commands are counted.
        const int comandos = Logica().QuantidadeComandos();
        const auto gravados = PersistirItens(escola, itens, caso.semVinculos);
        EXPECT_EQ(gravados.has_value(), caso.cabe) << caso.caso;
        if (gravados) {
            EXPECT_EQ(*gravados, std::vector<bool>(size_t(caso.itens), true)) << caso.caso;
        }
        // A list that is too long must be refused before anything is sent: no command runs and no
        // row is stored, so the caller can start again from the first item.
        EXPECT_EQ(Logica().QuantidadeComandos() - comandos, caso.cabe ? 1 : 0) << caso.caso;
        EXPECT_EQ(LinhasDaEscola("TABESCOLASORGAOSPUBLICOS", escola).size(), caso.cabe ? caso.itens : 0)
            << caso.caso;
    }
}

// The links of a school inserted in the same transaction leave the schools'
// event to the school's row; a later transaction's link posts it again.
TEST_F(ListasEscola, ItensDeUmaEscolaNovaNaoCalamOEventoDasTransacoesSeguintes)
{
    // Counted before the grid exists: closing it at the end resets it once more.
    int recargas = 0;
    TDataAccess dados;
    // The query's content does not matter. The grid is registered under the schools' name and its
    // model resets when their event arrives, so counting resets counts notices.
    QAbstractItemModel* grade = dados.CriaOrigemDados(0, QStringLiteral("ESCOLAS"), QString(), QString(),
                                                      QStringLiteral("SELECT COUNT(*) AS N FROM TABESCOLAABASTECIMENTO"));
    ASSERT_NE(grade, nullptr);
    QObject::connect(grade, &QAbstractItemModel::modelReset, [&] { ++recargas; });
    {
        TTransacaoLogica importacao(QStringLiteral("ImportacaoDoTeste"));
        auto escola = Logica().RecuperarEscola(0, true, false, false);
        escola->SetNome(QStringLiteral("NOVA"));
        ASSERT_TRUE(Logica().PersistirEscola(EnAcao::Inclusao, *escola)) << Logica().UltimoErro().toStdString();
        // The true says the school has no links yet, which holds because the same open transaction
        // has just inserted it.
        const auto gravados = Logica().PersistirItens(escola->CodigoEscola(), {{Abastecimentos, 1}}, true);
        ASSERT_TRUE(gravados && gravados->front());
        // Firebird delivers events on commit, so the wait has to come after this line.
        importacao.Confirmar();
        ASSERT_TRUE(BancoTeste::EsperarAte([&] { return recargas > 0; })) << "the school's row posted the event";
    }
    // Late alerts of that commit settle before counting again.
    BancoTeste::EsperarAte([] { return false; }, 300);
    // The count is taken again here, so that a notice from the import is not mistaken for the next
    // school's.
    const int antes = recargas;
    const int escola = Incluir(QStringLiteral("OUTRA"), 0, 0);
    ASSERT_TRUE(BancoTeste::EsperarAte([&] { return recargas > antes; })) << "the school alone posted the event";
    BancoTeste::EsperarAte([] { return false; }, 300);
    const int depoisDaEscola = recargas;
    // No school row is written in this transaction, so a further reset can come only from the
    // link. If the silence granted to the import's links outlasted its transaction, this wait
    // would run out.
    ASSERT_TRUE(Logica().PersistirItem(Abastecimentos, escola, 6));
    EXPECT_TRUE(BancoTeste::EsperarAte([&] { return recargas > depoisDaEscola; }))
        << "a link saved alone, in a transaction of its own, posts the event";
}

TEST_F(ListasEscola, LeituraCustaUmComandoPorTabelaQualquerQueSejaONumeroDeItens)
{
    // The counter keeps growing, so the cost of a read is the difference around it. The read of
    // code 0 gives the figure for a school with no links.
    const int antes = Logica().QuantidadeComandos();
    Logica().RecuperarEscola(0, true, false, false);
    const int vazia = Logica().QuantidadeComandos() - antes;

    auto escola = Logica().RecuperarEscola(0, true, false, false);
    escola->SetNome("CHEIA");
    // Every catalogue item of every family is marked, to make the lists as long as they can be.
    for (int f = 0; f < kQuantidade; ++f)
        for (TItemVinculoEscola* item : Itens(*escola, EnFamilia(f)))
            item->SetAcao(kAlteracao);
    // Shared schools have no catalogue to mark from, so the six slots are filled by hand with
    // codes 32000001 to 32000006.
    for (int ordem = 1; ordem <= 6; ++ordem)
        Compartilhar(*escola, 32000000 + ordem, ordem, kInclusao);
    ASSERT_TRUE(Logica().PersistirEscola(EnAcao::Inclusao, *escola)) << Logica().UltimoErro().toStdString();

    const int depois = Logica().QuantidadeComandos();
    Logica().RecuperarEscola(escola->CodigoEscola(), true, false, false);
    const int cheia = Logica().QuantidadeComandos() - depois;
    // An equal count for the empty and the full school shows that no command is issued per item.
    EXPECT_EQ(cheia, vazia);
    EXPECT_EQ(cheia, 2 + kQuantidade) << "the reading procedure, the names, one per link table";
}

TEST_F(ListasEscola, LocalQueAtendeATurma)
{
    // (place code, class location, suits)
    const struct {
        int local;
        int turma;
        bool atende;
    } casos[] = {
        {1, EnLocalDiferenciadoTurma::LocalNaoDiferenciado, true},  {2, EnLocalDiferenciadoTurma::SalaAnexa, true},
        {3, EnLocalDiferenciadoTurma::LocalNaoDiferenciado, true},  {6, EnLocalDiferenciadoTurma::SalaAnexa, true},
        {4, EnLocalDiferenciadoTurma::LocalNaoDiferenciado, false}, {4, EnLocalDiferenciadoTurma::UnidadeSocioeducativa, true},
        {1, EnLocalDiferenciadoTurma::UnidadeSocioeducativa, false}, {5, EnLocalDiferenciadoTurma::UnidadePrisional, true},
        {4, EnLocalDiferenciadoTurma::UnidadePrisional, false},     {1, EnLocalDiferenciadoTurma::LocalNaoInformado, false},
        {7, EnLocalDiferenciadoTurma::LocalNaoDiferenciado, false}, {0, EnLocalDiferenciadoTurma::SalaAnexa, false},
    };
    // Places 1, 2, 3 and 6 appear with ordinary classes or annex rooms, 4 with the
    // socio-educational unit and 5 with the prison. A class whose location was not informed is
    // refused, and places 7 and 0 suit neither of the classes tried with them.
    for (const auto& c : casos) {
        TItemVinculoEscola local;
        // The code is all that is set, so the answer must depend on it and the class location
        // alone. The function is static and needs no stored school.
        local.SetCodigo(c.local);
        EXPECT_EQ(TLGEscolas::LocalAtendeTurma(local, c.turma), c.atende) << c.local << " " << c.turma;
    }
}

TEST_F(ListasEscola, OutraEtapaInfantilEONomeDaLinguaIndigena)
{
    const auto escola = Logica().RecuperarEscola(0, true, false, false);
    TListaEtapasEscola* etapas = escola->Etapas();
    TEtapaEscola* creche = nullptr;
    TEtapaEscola* preEscola = nullptr;
    TEtapaEscola* primeiroAno = nullptr;
    for (int i = 0; i < etapas->Quantidade(); ++i) {
        TEtapaEscola* e = etapas->Item(i);
        // A stage can appear under more than one modality, as 14 does. Without this filter a later
        // item would replace the one already found.
        if (e->CodigoModalidade() != 1)
            continue;
        if (e->CodigoEtapaCenso() == 1)
            creche = e;
        if (e->CodigoEtapaCenso() == 2)
            preEscola = e;
        if (e->CodigoEtapaCenso() == 14)
            primeiroAno = e;
    }
    ASSERT_TRUE(creche && preEscola && primeiroAno);
    EXPECT_FALSE(TLGEscolas::OutraEtapaInfantilSelecionada(*etapas, *creche));
    // Only the mark in memory changes, and nothing is saved. With the crèche ticked, the
    // pre-school must see another infant stage selected, the crèche must not count itself, and the
    // first year stays out of the rule.
    creche->SetSelecionado(true);
    EXPECT_FALSE(TLGEscolas::OutraEtapaInfantilSelecionada(*etapas, *creche)) << "itself does not count";
    EXPECT_TRUE(TLGEscolas::OutraEtapaInfantilSelecionada(*etapas, *preEscola));
    EXPECT_FALSE(TLGEscolas::OutraEtapaInfantilSelecionada(*etapas, *primeiroAno)) << "not infant education";

    // The census's languages, as every new database holds them; none is 8.
    EXPECT_EQ(Logica().NomeLinguaIndigena(235), QStringLiteral("KAINGÁNG"));
    // An unknown code and the empty code 0 both give an empty name and not an error.
    EXPECT_TRUE(Logica().NomeLinguaIndigena(8).isEmpty());
    EXPECT_TRUE(Logica().NomeLinguaIndigena(0).isEmpty());
}

namespace {
// Plays the equipment form without showing a window. A negative quantity means the user cancelled,
// so the item is left untouched; zero clears the mark; a positive quantity ticks the item.
class TEquipamentoFalso : public ICadastroEquipamento {
public:
    explicit TEquipamentoFalso(int quantidade) : m_quantidade(quantidade) {}
    bool Executar(TItemVinculoEscola& item, EnAcao::Valores) override
    {
        if (m_quantidade < 0)
            return false;
        // The comparison needs the old quantity, so it comes before the item is changed below.
        // Going from 0 to 5 sets the pending action, while confirming 5 again would not.
        if (m_quantidade > 0 && m_quantidade != item.Quantidade())
            item.SetAcao({EnAcao::Alteracao});
        item.SetSelecionado(m_quantidade > 0);
        item.SetQuantidade(m_quantidade);
        return true;
    }

private:
    int m_quantidade;
};
}  // namespace

TEST_F(ListasEscola, QuantidadeDeEquipamentoSoChegaAoBancoComAEscola)
{
    const int codigo = Incluir(QStringLiteral("EQUIPADA"));
    auto escola = Logica().RecuperarEscola(codigo, true, false, false);
    // Points into the school's own list, so what the form changes here is what the save at the end
    // finds.
    TItemVinculoEscola* som = escola->Equipamentos()->PorCodigo(9);
    // The logic asks the factory for the form, so this one confirms a quantity of 5 when the item
    // is edited.
    TLGEscolas::SetFabricaEquipamento([] { return std::make_unique<TEquipamentoFalso>(5); });
    EXPECT_TRUE(Logica().AlterarEquipamento(*som));
    EXPECT_EQ(som->Quantidade(), 5);
    // After the form is confirmed, the quantity is in the item but the table is still empty. The
    // edit must also leave no transaction open.
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM TABESCOLAEQUIPAMENTO")).toInt(), 0);
    EXPECT_EQ(TDatabaseAccess::Instancia()->TransacaoAtual(), QString());

    // A negative quantity makes the form cancel. The call returns false and the item keeps the 5
    // from before.
    TLGEscolas::SetFabricaEquipamento([] { return std::make_unique<TEquipamentoFalso>(-1); });
    EXPECT_FALSE(Logica().CadastrarEquipamento(EnAcao::Alteracao, *som)) << "cancelled";
    EXPECT_EQ(som->Quantidade(), 5);

    // The item still has the pending action the first form gave it, and that is what makes this
    // save write the quantity.
    ASSERT_TRUE(Logica().PersistirEscola(EnAcao::Alteracao, *escola));
    EXPECT_EQ(Valor(QStringLiteral("SELECT QUANTIDADE FROM TABESCOLAEQUIPAMENTO WHERE CODIGOEQUIPAMENTO = 9")).toInt(),
              5);
}

// Saving the school dialog: every field and list comes back as it was saved,
// and a save the database refuses half-way leaves nothing behind, says why
// and lets the user correct and save again.
#include "SuporteCadastroEscolas.h"

#include "UntUICadastroEscolas.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QMap>
#include <QPlainTextEdit>
#include <QTreeWidget>

using namespace CadastroEscolas;

namespace {

// Everything the dialog shows, by control name.
struct TFoto {
    // The key is the control's object name, so two pictures of the dialog can be compared entry by
    // entry.
    QMap<QString, QString> Textos;
    // The texts of the ticked rows of each list, not their positions.
    QMap<QString, QStringList> Listas;
    QMap<QString, bool> Marcas;
};

// Edits, masked edits and choice boxes together, since Texto reads all of them. A field that is
// not named here is not compared, so one added to the dialog belongs here too.
const char* const kCampos[] = {
    "EdtNome", "EdtEndereco", "EdtNumero", "EdtComplemento", "EdtBairro", "EdtEmail", "MskCEP", "MskTelefone",
    "MskOutroTelefone", "CboUF", "CboMunicipio", "EdtAtoCriacaoEscola", "MskDataCriacaoEscola",
    "EdtAtoAprovacaoEscola", "MskDataAprovacaoEscola", "EdtOrgaoPublicador", "EdtEntidadeMantenedora",
    "EdtAutorizacaoI", "EdtAutorizacaoII", "EdtResponsavelI", "EdtResponsavelII", "EdtCodigoINEP", "CboSituacao",
    "CboDepAdministrativa", "CboCredencialPublica", "CboLocalizacao", "CboLocalizacaoDiferenciada", "EdtLatitude",
    "EdtLongitude", "MskCNPJ", "CboOcupacaoPredio", "CboPredioCompartilhado", "EdtCodigoEscola1", "EdtCodigoEscola2",
    "EdtSalasDentro", "EdtSalasFora", "EdtSalasClimatizadas", "EdtSalasAcessibilidade", "EdtComputadoresDesktop",
    "EdtComputadoresPortateis", "EdtComputadoresTablets", "CboBandaLarga", "CboLinguaIndigena1",
    "EdtCodigoEscolaSede"};
// The round-trip test demands at least one ticked row in each of these, so a list added here also
// needs a tick there.
const char* const kListas[] = {
    "LstOrgaoPublico", "LstLocal", "LstAgua", "LstEnergia", "LstEsgoto", "LstDestinacaoLixo", "LstTratamentoLixo",
    "LstDependencia", "LstAcessibilidade", "LstEquipamento", "LstInternet", "LstEquipamentoInternet", "LstRedeLocal",
    "LstEtapa", "LstFormaEnsino", "LstMaterialCultural", "LstLinguaEnsino", "LstReservaCota", "LstOrgaoColegiado"};
// For a yes/no pair one side is enough, because the other is its opposite. ChkConselhoEstadual is
// not ticked by the test, so a mark left off is compared as well.
const char* const kMarcas[] = {
    "ChkConselhoMunicipal", "ChkConselhoEstadual", "RbtAguaPotavelSim", "RbtExameIngressoAlunosSim",
    "RbtPossuiSiteSim", "RbtEspacoComunidadeSim", "RbtEspacoAlunosSim", "RbtPossuiProjetoPedagogicoSim",
    "RbtOfereceAlimentacao", "RbtEscolaIndigenaSim", "RbtEducacaoBasica"};

// Reads the same controls before the save and after reopening, so any difference between the two
// pictures comes from saving or loading.
TFoto Fotografar(QWidget* j)
{
    TFoto foto;
    for (const char* campo : kCampos)
        foto.Textos[QLatin1String(campo)] = Texto(j, campo);
    // The remarks are a multi-line editor and are read on their own, outside the table of fields.
    foto.Textos[QStringLiteral("MemObservacao")] = Controle<QPlainTextEdit>(j, "MemObservacao")->toPlainText();
    for (const char* lista : kListas)
        foto.Listas[QLatin1String(lista)] = Marcadas(j, lista);
    for (const char* marca : kMarcas)
        foto.Marcas[QLatin1String(marca)] = Controle<QAbstractButton>(j, marca)->isChecked();
    return foto;
}

// Checks the first row of the list that is not checked yet (an exclusive
// default gives way to it).
void MarcarOutra(QWidget* j, const char* lista)
{
    // Ticks one row and returns, because that tick may change the others. It goes through the
    // three-argument Marcar of the support code, so it must stay above the two-argument one below:
    // declared earlier, that one would hide it inside this namespace.
    auto* arvore = Controle<QTreeWidget>(j, lista);
    for (int i = 0; i < arvore->topLevelItemCount(); ++i)
        if (arvore->topLevelItem(i)->checkState(0) != Qt::Checked) {
            Marcar(j, lista, arvore->topLevelItem(i)->text(1));
            return;
        }
    // With every row already ticked the list would keep its default and the comparison would prove
    // less, so this counts as a failure.
    ADD_FAILURE() << lista << " has no row left to check";
}

// For a box whose exact entry does not matter to the test: the position is turned into its text
// and chosen like any other. Positions start at 0, so 1 is the second entry.
void EscolherIndice(QWidget* j, const char* combo, int indice)
{
    Escolher(j, combo, Controle<QComboBox>(j, combo)->itemText(indice));
}

// The overload for a check box or radio button. Ticking one radio button unticks the others of its
// exclusive group, so the "no" side needs no call.
void Marcar(QWidget* j, const char* botao)
{
    Controle<QAbstractButton>(j, botao)->setChecked(true);
}

}  // namespace

class GravacaoEscolas : public TesteCadastroEscolas {};

TEST_F(GravacaoEscolas, CadaCampoECadaListaVoltamComoForamGravados)
{
    // The indigenous languages are the census's, as every new database holds them.
    TFoto gravada;
    // Filled while the first dialog is open and used to open the school again in the second.
    int codigo = 0;
    Abrir(EnAcao::Inclusao, 0, [&](TUICadastroEscolas& j, TEscola& escola) {
        // The texts go in as a user would type them: small letters, and digits without separators
        // for masked fields. They are not compared directly with what comes back; the picture
        // taken later holds them as the fields show them.
        const struct {
            const char* Campo;
            const char* Digitado;
        } textos[] = {
            {"EdtNome", "escola completa"},       {"EdtEndereco", "rua das flores"},
            {"EdtNumero", "120"},                 {"EdtComplemento", "bloco b"},
            {"EdtBairro", "centro"},              {"EdtEmail", "secretaria@escola.br"},
            {"MskCEP", "01002000"},               {"MskTelefone", "1133334444"},
            {"MskOutroTelefone", "11999998888"},  {"EdtAtoCriacaoEscola", "decreto 1"},
            {"MskDataCriacaoEscola", "01022020"}, {"EdtAtoAprovacaoEscola", "parecer 2"},
            {"MskDataAprovacaoEscola", "15032020"}, {"EdtOrgaoPublicador", "diário oficial"},
            {"EdtEntidadeMantenedora", "prefeitura"}, {"EdtAutorizacaoI", "portaria 3"},
            {"EdtAutorizacaoII", "portaria 4"},   {"EdtResponsavelI", "ana  souza"},
            {"EdtResponsavelII", "joão lima"},    {"EdtCodigoINEP", "35000009"},
            {"EdtLatitude", "-23.55"},            {"EdtLongitude", "-46.63"},
            {"MskCNPJ", "11222333000181"},
        };
        // The table holds UTF-8 bytes with accented letters, so the conversion is spelled out.
        for (const auto& t : textos)
            Digitar(&j, t.Campo, QString::fromUtf8(t.Digitado));
        Controle<QPlainTextEdit>(&j, "MemObservacao")->setPlainText(U8("ATENDE À NOITE"));

        Escolher(&j, "CboSituacao", QStringLiteral("EM ATIVIDADE"));
        Escolher(&j, "CboDepAdministrativa", QStringLiteral("MUNICIPAL"));
        MarcarOutra(&j, "LstOrgaoPublico");
        Escolher(&j, "CboCredencialPublica", QStringLiteral("SIM"));
        Marcar(&j, "ChkConselhoMunicipal");
        Escolher(&j, "CboLocalizacao", QStringLiteral("RURAL"));
        Escolher(&j, "CboLocalizacaoDiferenciada", U8("TERRA INDÍGENA"));

        // The building, shared with two schools in slots 1 and 2.
        Marcar(&j, "LstLocal", U8("PRÉDIO ESCOLAR"));
        Escolher(&j, "CboOcupacaoPredio", QStringLiteral("ALUGADO"));
        Escolher(&j, "CboPredioCompartilhado", QStringLiteral("SIM"));
        Digitar(&j, "EdtCodigoEscola1", QStringLiteral("35000100"));
        Digitar(&j, "EdtCodigoEscola2", QStringLiteral("35000200"));
        Digitar(&j, "EdtSalasDentro", QStringLiteral("3"));
        Digitar(&j, "EdtSalasFora", QStringLiteral("4"));
        Digitar(&j, "EdtSalasClimatizadas", QStringLiteral("2"));
        Digitar(&j, "EdtSalasAcessibilidade", QStringLiteral("1"));
        // Which row is ticked does not matter for these lists, as long as it differs from what a
        // new school starts with; a list saved with its default could not show that the user's
        // choice was stored.
        for (const char* lista : {"LstDestinacaoLixo", "LstAgua", "LstEnergia", "LstEsgoto", "LstTratamentoLixo", "LstDependencia",
                                  "LstAcessibilidade", "LstFormaEnsino", "LstMaterialCultural", "LstOrgaoColegiado",
                                  "LstEtapa"})
            MarcarOutra(&j, lista);
        Marcar(&j, "RbtAguaPotavelSim");

        Marcar(&j, "LstEquipamento", QStringLiteral("COMPUTADORES"));
        Digitar(&j, "EdtComputadoresDesktop", QStringLiteral("5"));
        Digitar(&j, "EdtComputadoresPortateis", QStringLiteral("6"));
        Digitar(&j, "EdtComputadoresTablets", QStringLiteral("7"));
        MarcarOutra(&j, "LstRedeLocal");
        Marcar(&j, "LstInternet", QStringLiteral("PARA USO DOS ALUNO(A)S"));
        EscolherIndice(&j, "CboBandaLarga", 1);
        MarcarOutra(&j, "LstEquipamentoInternet");

        for (const char* sim : {"RbtExameIngressoAlunosSim", "RbtPossuiSiteSim", "RbtEspacoComunidadeSim",
                                "RbtEspacoAlunosSim", "RbtPossuiProjetoPedagogicoSim", "RbtOfereceAlimentacao",
                                "RbtEscolaIndigenaSim", "RbtEducacaoBasica"})
            Marcar(&j, sim);
        MarcarOutra(&j, "LstReservaCota");
        Marcar(&j, "LstLinguaEnsino", U8("LÍNGUA INDÍGENA"));
        Escolher(&j, "CboLinguaIndigena1", QStringLiteral("GUARANÍ"));
        Digitar(&j, "EdtCodigoEscolaSede", QStringLiteral("35000300"));

        // Taken before the save, since the dialog closes with it, and after all the typing, so it
        // holds the capitals and separators the fields put in.
        gravada = Fotografar(&j);
        Dialogos::LimparExibidos();
        Clicar(&j, "BtnSalvar");
        codigo = escola.CodigoEscola();
        // Any message here means a refusal or a warning, and its text is printed with the failure.
        EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(QLatin1Char('|')).toStdString();
    });
    ASSERT_GT(codigo, 0);
    // Makes sure the field still showed both spaces before the save. Typed "ana  souza" is shown
    // as "ANA  SOUZA" and comes back as "ANA SOUZA", so the expected picture is corrected for this
    // one field.
    EXPECT_EQ(gravada.Textos["EdtResponsavelI"], QStringLiteral("ANA  SOUZA"));
    gravada.Textos["EdtResponsavelI"] = QStringLiteral("ANA SOUZA");  // saved with single spaces

    Abrir(EnAcao::Alteracao, codigo, [&](TUICadastroEscolas& j, TEscola&) {
        const TFoto lida = Fotografar(&j);
        // Goes through the saved picture and looks each name up in the one read back. A name
        // missing there gives an empty value, which shows up as a difference unless the saved one
        // was empty too.
        for (auto c = gravada.Textos.cbegin(); c != gravada.Textos.cend(); ++c)
            EXPECT_EQ(lida.Textos[c.key()], c.value()) << c.key().toStdString();
        for (auto l = gravada.Listas.cbegin(); l != gravada.Listas.cend(); ++l) {
            EXPECT_EQ(lida.Listas[l.key()], l.value()) << l.key().toStdString();
            // Two empty lists are equal, so without this check a list nobody ticked would pass
            // without testing anything.
            EXPECT_FALSE(l.value().isEmpty()) << l.key().toStdString() << ": the test checks something";
        }
        for (auto m = gravada.Marcas.cbegin(); m != gravada.Marcas.cend(); ++m)
            EXPECT_EQ(lida.Marcas[m.key()], m.value()) << m.key().toStdString();
    });
    // The inner query puts the codes in slot order before they are joined, so the result also
    // shows that neither code changed its slot.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT LIST(CODIGOESCOLACOMPARTILHADA, ',') FROM "
                                        "(SELECT CODIGOESCOLACOMPARTILHADA FROM TABESCOLACOMPARTILHADA "
                                        "ORDER BY ORDEMESCOLACOMPARTILHADA)"))
                  .toString(),
              QStringLiteral("35000100,35000200"));
}

// A choice box shows what the school holds. A new school's boxes show no
// entry until one is chosen (the state and municipality excepted: a new
// school starts in the establishment's); saved so, the school holds nothing
// for them, and opened again they still show nothing.
TEST_F(GravacaoEscolas, CaixaQueNinguemEscolheuFicaVaziaNaTelaENoBanco)
{
    // The posts another school gave are offered, not chosen.
    const int outra = IncluirEscola(QStringLiteral("OUTRA ESCOLA"));
    // Written straight to the table. The two posts come from different columns of one school, and
    // the box for the first post is expected below to offer 2 entries.
    Executar(QStringLiteral("UPDATE TABESCOLA SET CARGOI = 'DIRETORA', CARGOII = 'SECRETARIA' WHERE CODIGOESCOLA = :C"),
             {{QStringLiteral("C"), outra}});
    // Gives "name=text" for each box that shows something. It asks the dialog for its boxes
    // instead of keeping a list of names, so a new box is covered without a change here. Sorting
    // makes the result independent of the order in which they were created.
    const auto mostradas = [](QWidget* j) {
        QStringList caixas;
        for (QComboBox* caixa : j->findChildren<QComboBox*>()) {
            const QString nome = caixa->objectName();
            if (nome != QLatin1String("CboUF") && nome != QLatin1String("CboMunicipio") && !caixa->currentText().isEmpty())
                caixas << nome + QLatin1Char('=') + caixa->currentText();
        }
        caixas.sort();
        return caixas;
    };
    int codigo = 0;
    Abrir(EnAcao::Inclusao, 0, [&](TUICadastroEscolas& j, TEscola& escola) {
        EXPECT_EQ(mostradas(&j), QStringList());
        // An empty box must not mean an empty list: the entries are there and none of them is
        // current.
        EXPECT_EQ(Controle<QComboBox>(&j, "CboLocalizacaoDiferenciada")->count(), 4) << "its entries are all offered";
        EXPECT_EQ(Controle<QComboBox>(&j, "CboCargoI")->count(), 2);
        PreencherMinimo(&j, QStringLiteral("ESCOLA NOVA"));
        // The one box the test chooses by name. After reopening it must be the only one with text,
        // which shows that nothing else was stored by accident.
        Escolher(&j, "CboLocalizacao", QStringLiteral("URBANA"));
        Dialogos::LimparExibidos();
        Clicar(&j, "BtnSalvar");
        EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(QLatin1Char('|')).toStdString();
        codigo = escola.CodigoEscola();
    });
    ASSERT_GT(codigo, 0);
    // A null part would make the whole joined text null, so each is replaced first. A school with
    // none of the three gives "0||", whether the columns hold null, zero or empty text.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COALESCE(LOCALIZACAODIFERENCIADA, 0) || '|' || COALESCE(CARGOI, '') || "
                                        "'|' || COALESCE(CARGOII, '') FROM TABESCOLA WHERE CODIGOESCOLA = :C"),
                         {{QStringLiteral("C"), codigo}})
                  .toString(),
              QStringLiteral("0||"));
    Abrir(EnAcao::Alteracao, codigo, [&](TUICadastroEscolas& j, TEscola&) {
        EXPECT_EQ(mostradas(&j), QStringList(QStringLiteral("CboLocalizacao=URBANA")));
    });
}

TEST_F(GravacaoEscolas, GravacaoRecusadaNoMeioNaoDeixaNadaMostraOMotivoEPermiteCorrigir)
{
    // The database refuses the auditorium, after the school row and the
    // lists before the dependencies were written.
    Executar(QStringLiteral("CREATE EXCEPTION EXCTESTEDEPENDENCIA 'DEPENDENCIA RECUSADA PELO BANCO'"));
    // The trigger looks the name up from the code, so the test does not depend on the number of
    // the dependency. The pattern stops before the accented letter, and BIBLIOTECA does not match
    // it, so the corrected save goes through.
    Executar(QStringLiteral("CREATE TRIGGER TRGTESTEDEPENDENCIA FOR TABESCOLADEPENDENCIAFISICA BEFORE INSERT AS "
                            "BEGIN IF (EXISTS(SELECT 1 FROM TABDEPENDENCIAFISICA D WHERE "
                            "D.CODIGODEPENDENCIAFISICA = NEW.CODIGODEPENDENCIAFISICA AND D.NOME LIKE 'AUDIT%')) "
                            "THEN EXCEPTION EXCTESTEDEPENDENCIA; END"));
    QStringList recusa;
    // Starts at -1 so that a dialog function that never ran cannot be taken for the 0 rows
    // expected after the refusal.
    int escolasNaRecusa = -1;
    int locaisNaRecusa = -1;
    bool abertaNaRecusa = false;
    QStringList depois;
    // Just registered here; it runs when CadastrarEscola opens the dialog further down. That is
    // why its findings are kept in variables and checked after that call.
    NaJanela<TUICadastroEscolas>([&](TUICadastroEscolas* j) {
        PreencherMinimo(j, QStringLiteral("ESCOLA RECUSADA"));
        Marcar(j, "LstDependencia", U8("AUDITÓRIO"));
        Dialogos::LimparExibidos();
        Clicar(j, "BtnSalvar");
        recusa = Mensagens();
        // Must be true for the correction below to be possible: the same dialog, with what was
        // typed in it, is used for the second attempt.
        abertaNaRecusa = j->isVisible();
        // Inside the dialog's unit of work: the failed attempt left nothing.
        escolasNaRecusa = Valor(QStringLiteral("SELECT COUNT(*) FROM TABESCOLA")).toInt();
        // The places were written before the dependency was refused. Finding none shows that the
        // lists were undone together with the school row.
        locaisNaRecusa = Valor(QStringLiteral("SELECT COUNT(*) FROM TABESCOLALOCAL")).toInt();

        // Corrected, saved again.
        Marcar(j, "LstDependencia", U8("AUDITÓRIO"), false);
        // Just the dependency is changed. The name and the rest are not typed again, so the second
        // save also shows that the refusal left the dialog's data whole.
        Marcar(j, "LstDependencia", U8("BIBLIOTECA"));
        Dialogos::LimparExibidos();
        // Saved, it opens again for alteration.
        NaJanela<TUICadastroEscolas>([](TUICadastroEscolas* alterada) { Clicar(alterada, "BtnCancelar"); });
        Clicar(j, "BtnSalvar");
        depois = Mensagens();
    });
    // The call succeeds although the first attempt failed: what counts is the save that went
    // through in the end.
    EXPECT_TRUE(Logica().CadastrarEscola(EnAcao::Inclusao, 0));

    // The first message is read by index below, so the test stops here if there is not exactly
    // one.
    ASSERT_EQ(recusa.size(), 1);
    EXPECT_TRUE(recusa[0].startsWith(QStringLiteral("Ocorreu um erro inesperado ao tentar salvar a escola."))) << recusa[0].toStdString();
    EXPECT_TRUE(recusa[0].contains(QStringLiteral("DEPENDENCIA RECUSADA PELO BANCO")))
        << "the reason, never an empty description: " << recusa[0].toStdString();
    EXPECT_TRUE(abertaNaRecusa);
    EXPECT_EQ(escolasNaRecusa, 0);
    EXPECT_EQ(locaisNaRecusa, 0);
    EXPECT_TRUE(depois.isEmpty()) << depois.join(QLatin1Char('|')).toStdString();

    // One school after two attempts: the refused one left no row and the corrected one did not
    // write twice.
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABESCOLA")).toInt(), 1);
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT LIST(D.NOME) FROM TABESCOLADEPENDENCIAFISICA E JOIN "
                                        "TABDEPENDENCIAFISICA D ON D.CODIGODEPENDENCIAFISICA = "
                                        "E.CODIGODEPENDENCIAFISICA"))
                  .toString(),
              QStringLiteral("BIBLIOTECA"));
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABESCOLALOCAL")).toInt(), 1) << "saved once, not twice";
}

TEST_F(GravacaoEscolas, CodigoMovidoDeVagaNoPredioCompartilhadoFicaNaNovaVaga)
{
    // Saves a school with the given codes in its shared-building slots and returns its code. Code
    // 0 creates the school and any other alters it; the parameter is a copy that the dialog
    // function overwrites with the code after the save.
    const auto gravar = [this](int codigo, const QStringList& vagas) {
        Abrir(codigo ? EnAcao::Alteracao : EnAcao::Inclusao, codigo, [&](TUICadastroEscolas& j, TEscola& escola) {
            // Sharing, occupation and rooms are filled in just for the new school. On the second
            // call they come from the database and are left as they are.
            if (!codigo) {
                PreencherMinimo(&j, QStringLiteral("ESCOLA DO PRÉDIO"));
                Marcar(&j, "LstLocal", U8("PRÉDIO ESCOLAR"));
                Escolher(&j, "CboOcupacaoPredio", U8("PRÓPRIO"));
                Escolher(&j, "CboPredioCompartilhado", QStringLiteral("SIM"));
                Digitar(&j, "EdtSalasDentro", QStringLiteral("2"));
            }
            // Position 0 goes to EdtCodigoEscola1, position 1 to EdtCodigoEscola2. An empty text
            // empties its slot, while a slot beyond the end of the list is not touched.
            for (int n = 0; n < vagas.size(); ++n)
                Digitar(&j, QStringLiteral("EdtCodigoEscola%1").arg(n + 1).toUtf8().constData(), vagas[n]);
            Dialogos::LimparExibidos();
            Clicar(&j, "BtnSalvar");
            EXPECT_TRUE(Mensagens().isEmpty()) << Mensagens().join(QLatin1Char('|')).toStdString();
            codigo = escola.CodigoEscola();
        });
        return codigo;
    };
    // Writes each row as slot:code in slot order, so a code in the wrong slot shows up as well as
    // a missing one.
    const QString vagas = QStringLiteral("SELECT LIST(ORDEMESCOLACOMPARTILHADA || ':' || CODIGOESCOLACOMPARTILHADA, ' ') "
                                         "FROM (SELECT * FROM TABESCOLACOMPARTILHADA ORDER BY ORDEMESCOLACOMPARTILHADA)");
    const int codigo = gravar(0, {QStringLiteral("35000100"), QStringLiteral("35000200")});
    ASSERT_GT(codigo, 0);
    EXPECT_EQ(Confirmado(vagas).toString(), QStringLiteral("1:35000100 2:35000200"));
    // The code of slot 2 moves to slot 1; slot 2 is emptied.
    gravar(codigo, {QStringLiteral("35000200"), QString()});
    // During this save the same code leaves slot 2 and enters slot 1. Treating the emptied slot as
    // the removal of code 35000200 would lose it; the expected result is one row, with the code in
    // slot 1.
    EXPECT_EQ(Confirmado(vagas).toString(), QStringLiteral("1:35000200"));
    // The dialog must also load the row into the field of its slot and leave the second field
    // empty.
    Abrir(EnAcao::Alteracao, codigo, [](TUICadastroEscolas& j, TEscola&) {
        EXPECT_EQ(Texto(&j, "EdtCodigoEscola1"), QStringLiteral("35000200"));
        EXPECT_EQ(Texto(&j, "EdtCodigoEscola2"), QString());
    });
}

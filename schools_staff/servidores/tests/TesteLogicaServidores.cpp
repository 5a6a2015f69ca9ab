// The staff logic object: its single instance, reading, saving and deleting
// a whole staff member with its web access, and the registration entry point.
#include "SuporteServidores.h"

#include "ClsCredenciais.h"
#include "ClsRegistroLogicas.h"
#include "ClsTexto.h"
#include "UntDatabaseAccess.h"
#include "UntExcecoesEscolasServidores.h"
#include "UntLGConfiguracoes.h"

#include <QDate>
#include <QRegularExpression>

using namespace Servidores;

namespace {

// Adds nothing to the base fixture; the derived name only gives these tests a suite of their own.
// The members m_logica and m_arquivo used below are inherited.
class LogicaServidores : public TesteServidores {};

// The registration window: hands the staff member to `acao` and answers its
// result; records each opening as "acao:codigo".
class TCadastroFalso : public ICadastroServidor {
public:
    using TAcao = std::function<bool(TServidor&, EnAcao::Valores)>;
    // The list is shared because each opening builds a new window that may be gone when the test
    // looks; the list outlives all of them.
    TCadastroFalso(std::shared_ptr<QStringList> registro, TAcao acao)
        : m_registro(std::move(registro)), m_acao(std::move(acao)) {}
    bool Executar(TServidor& servidor, EnAcao::Valores acao) override
    {
        // Recorded before `acao` runs, so the entry keeps the code the window was opened with. An
        // inclusion reads "1:0" even though the save then gives the staff member a code.
        m_registro->append(QStringLiteral("%1:%2").arg(int(acao)).arg(servidor.Codigo()));
        return m_acao(servidor, acao);
    }

private:
    std::shared_ptr<QStringList> m_registro;
    TAcao m_acao;
};

// Makes TLGServidores open fake windows that run `acao`, and returns the list where they record
// their openings. A later call replaces the factory, and with it the list being written.
std::shared_ptr<QStringList> UsarCadastro(TCadastroFalso::TAcao acao)
{
    auto registro = std::make_shared<QStringList>();
    // Both captures are by value, so the factory stays usable after this function returns. Each
    // window gets its own copy of `acao`, but copies share whatever the caller's lambda captured
    // by reference, which lets a test count openings across windows.
    TLGServidores::SetFabricaCadastro([registro, acao] { return std::make_unique<TCadastroFalso>(registro, acao); });
    return registro;
}

int QuantidadeServidores()
{
    return Valor(QStringLiteral("SELECT COUNT(*) FROM TABSERVIDORES")).toInt();
}

}  // namespace

// One module is reported closed and the other open, so a single creation shows both sides: the
// closed one is opened and later freed, the open one is touched neither time.
TEST_F(LogicaServidores, UmaSoInstanciaQueCriaEscolasETurmasSoQuandoFaltam)
{
    // An instance already standing has to go first: Criar answers the existing one and would not
    // consult the modules registered below.
    TLGServidores::Liberar();
    QStringList chamadas;
    bool escolas = false;
    bool turmas = true;  // the class module was open already
    // The three callbacks open the module, tell whether it is open and free it. They hold
    // references to locals of this test, so they must be out of the registry before it ends.
    RegistroLogicas::Registrar(EnModulos::ModuloEscolas, {[&] { chamadas << "Escolas"; escolas = true; },
                                                          [&] { return escolas; },
                                                          [&] { chamadas << "-Escolas"; escolas = false; }});
    RegistroLogicas::Registrar(EnModulos::ModuloTurmas, {[&] { chamadas << "Turmas"; turmas = true; },
                                                         [&] { return turmas; },
                                                         [&] { chamadas << "-Turmas"; turmas = false; }});
    TLGServidores* primeira = TLGServidores::Criar();
    // The second call must also leave `chamadas` at its single entry, since nothing is created
    // twice.
    EXPECT_EQ(TLGServidores::Criar(), primeira);
    EXPECT_EQ(chamadas, QStringList{"Escolas"});
    TLGServidores::Liberar();
    EXPECT_EQ(TLGServidores::Instancia(), nullptr);
    EXPECT_EQ(chamadas, (QStringList{"Escolas", "-Escolas"})) << "frees only what it created";
    EXPECT_TRUE(turmas);
    // Order matters: with the registry emptied first, the instance created next cannot call back
    // into locals that are about to disappear.
    RegistroLogicas::Limpar();
    // The inherited pointer still referred to the instance freed above, so it is renewed for
    // whatever uses the fixture afterwards.
    m_logica = TLGServidores::Criar();
}

TEST_F(LogicaServidores, InclusaoDaCodigoLoginESenhaGuardadaSoComoHash)
{
    // The next code the table gives is 42.
    Executar(QStringLiteral("ALTER TABLE TABSERVIDORES ALTER CODIGOSERVIDOR RESTART WITH 41"));
    TServidor ana;
    ana.SetNome(QStringLiteral("ANA"));
    QString senhaAna;
    // The save writes back into its arguments: code, login and hash go into `ana`, and the
    // readable password comes out only through the last parameter.
    ASSERT_TRUE(Logica().PersistirServidor(EnAcao::Inclusao, ana, &senhaAna)) << Logica().UltimoErro().toStdString();
    EXPECT_EQ(ana.Codigo(), 42) << "a NULL key makes the procedure give a new code";
    // The login is the code padded with zeros to six digits: 42 gives 000042, and the next staff
    // member's 43 gives 000043.
    EXPECT_EQ(ana.Login(), QStringLiteral("000042"));
    EXPECT_EQ(Valor(QStringLiteral("SELECT LOGIN FROM TABSERVIDORES WHERE CODIGOSERVIDOR = 42")).toString(),
              QStringLiteral("000042"));

    // The password: random letters and digits, shown to the caller only; the
    // row and the staff member hold its salted hash.
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^[A-Za-z0-9]{8,}$")).match(senhaAna).hasMatch()) << senhaAna.toStdString();
    const QString hashAna = Valor(QStringLiteral("SELECT SENHA FROM TABSERVIDORES WHERE CODIGOSERVIDOR = 42")).toString();
    EXPECT_EQ(ana.Senha(), hashAna);
    EXPECT_FALSE(hashAna.contains(senhaAna));
    EXPECT_TRUE(Credenciais::ConfereHashSalgado(senhaAna, hashAna));
    // One extra character must be refused, otherwise a check that accepts anything would pass the
    // line above.
    EXPECT_FALSE(Credenciais::ConfereHashSalgado(senhaAna + "x", hashAna));
    // Salted: the same password never gives the same stored form twice.
    EXPECT_NE(Credenciais::HashSalgado(senhaAna), hashAna);
    // A fresh hash differs from the stored one yet accepts the same password, so the check must
    // take the salt from the stored form itself; it receives nothing else.
    EXPECT_TRUE(Credenciais::ConfereHashSalgado(senhaAna, Credenciais::HashSalgado(senhaAna)));
    // The log texts are in upper case, so the password is looked for in that form. Searched as
    // generated, one with small letters would go unnoticed even if it had been logged.
    for (const QString& linha : LinhasLog())
        EXPECT_FALSE(linha.contains(Texto::MaiusculaAZ(senhaAna))) << "never in the log";
    EXPECT_TRUE(LinhasLog().contains(U8("INCLUSÃO DO REGISTRO Nº 42 DE SERVIDORES")));

    QString senhaBia;
    TServidor bia;
    bia.SetNome(QStringLiteral("BIA"));
    ASSERT_TRUE(Logica().PersistirServidor(EnAcao::Inclusao, bia, &senhaBia));
    EXPECT_EQ(bia.Login(), QStringLiteral("000043"));
    // A second inclusion shows that the password is drawn for each staff member and is not a fixed
    // initial one.
    EXPECT_NE(senhaBia, senhaAna);
    EXPECT_NE(bia.Senha(), hashAna);

    // An alteration keeps the web access as it was and hands out no password.
    auto lida = Logica().RecuperarServidor(42);
    EXPECT_EQ(lida->Senha(), hashAna);
    lida->SetNome(QStringLiteral("ANA MARIA"));
    // Starts filled, so that finding it empty proves the save cleared it instead of merely leaving
    // it alone.
    QString nenhuma = QStringLiteral("antes");
    ASSERT_TRUE(Logica().PersistirServidor(EnAcao::Alteracao, *lida, &nenhuma));
    EXPECT_TRUE(nenhuma.isEmpty());
    EXPECT_EQ(Valor(QStringLiteral("SELECT SENHA FROM TABSERVIDORES WHERE CODIGOSERVIDOR = 42")).toString(), hashAna);
    // Joining both columns checks in one query that the login stayed and the new name arrived.
    EXPECT_EQ(Valor(QStringLiteral("SELECT LOGIN || NOME FROM TABSERVIDORES WHERE CODIGOSERVIDOR = 42")).toString(),
              QStringLiteral("000042ANA MARIA"));
    EXPECT_TRUE(LinhasLog().contains(U8("ALTERAÇÃO DO REGISTRO Nº 42 DE SERVIDORES")));
}

// The save is broken at two different points, first when the login is written and then in one of
// the lists. Both times the rows already written must vanish with the failure.
TEST_F(LogicaServidores, FalhaNoAcessoWebOuNumaListaDesfazOCadastroInteiro)
{
    const int escola = IncluirEscola(QStringLiteral("ESCOLA"));
    TDatabaseAccess::Instancia()->Database()->ExecutarImediato(
        QStringLiteral("CREATE EXCEPTION EXCTESTELOGIN 'acesso recusado'"), true);
    // The trigger fires on updates only, so the row's insert passes and the refusal comes when the
    // login is set afterwards. IS DISTINCT FROM is needed because the old login may be NULL: a
    // plain <> would then yield unknown and the exception would not be raised.
    TDatabaseAccess::Instancia()->Database()->ExecutarImediato(
        QStringLiteral("CREATE TRIGGER TRGTESTELOGIN FOR TABSERVIDORES ACTIVE BEFORE UPDATE POSITION 5 AS BEGIN "
                       "IF (NEW.LOGIN IS DISTINCT FROM OLD.LOGIN) THEN EXCEPTION EXCTESTELOGIN; END"),
        true);
    // The log lines belong to the same unit of work, so their number must be unchanged after the
    // failed save.
    const int linhasLog = LinhasLog().size();
    TServidor servidor;
    servidor.SetNome(QStringLiteral("ANA"));
    // The pointer refers to the link inside the staff member's own list; it is kept to see whether
    // its code is reset too.
    TVinculoServidorEscola* vinculo = NovoVinculo(servidor, escola, EnFuncaoProfessor::FuncaoDocente);
    QString senha = QStringLiteral("antes");
    EXPECT_FALSE(Logica().PersistirServidor(EnAcao::Inclusao, servidor, &senha));
    EXPECT_TRUE(Logica().UltimoErro().contains(QStringLiteral("acesso recusado"))) << Logica().UltimoErro().toStdString();
    // The password must not be handed out when no row carries its hash.
    EXPECT_TRUE(senha.isEmpty());
    EXPECT_EQ(QuantidadeServidores(), 0) << "no staff member without its web access";
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM TABESCOLA_PROFESSOR")).toInt(), 0);
    EXPECT_EQ(LinhasLog().size(), linhasLog);
    // The object in memory returns to its unsaved state, which lets the inclusion below be
    // repeated with the same object.
    EXPECT_EQ(servidor.Codigo(), 0) << "the codes handed out are given back";
    EXPECT_EQ(vinculo->CodigoEscolaServidor(), 0);
    EXPECT_TRUE(servidor.Login().isEmpty());
    EXPECT_TRUE(servidor.Senha().isEmpty());

    // The same save without the refusal, then a list that fails.
    TDatabaseAccess::Instancia()->Database()->ExecutarImediato(QStringLiteral("DROP TRIGGER TRGTESTELOGIN"), true);
    ASSERT_TRUE(Logica().PersistirServidor(EnAcao::Inclusao, servidor)) << Logica().UltimoErro().toStdString();
    auto lido = Logica().RecuperarServidor(servidor.Codigo());
    lido->SetNome(QStringLiteral("ANA MARIA"));
    // The action mark makes the save insert this item. The name is changed as well, so the staff
    // member's row has a pending change of its own when the list fails.
    auto inexistente = std::make_unique<TItem>();
    inexistente->SetCodigo(99);  // no such need type
    inexistente->SetAcao({EnAcao::Inclusao});
    lido->Deficiencias()->Adiciona(std::move(inexistente));
    EXPECT_FALSE(Logica().PersistirServidor(EnAcao::Alteracao, *lido));
    // Only the beginning is compared: it names the step that failed, and what follows is the
    // original error's own text.
    EXPECT_TRUE(Logica().UltimoErro().startsWith(QStringLiteral("Erro ao PersistirDeficienciaServidor.\r\n Mensagem original: ")))
        << Logica().UltimoErro().toStdString();
    // No WHERE is needed: the first inclusion left no row and the repeated one left exactly one.
    EXPECT_EQ(Valor(QStringLiteral("SELECT NOME FROM TABSERVIDORES")).toString(), QStringLiteral("ANA"))
        << "the staff member's own row is undone with its list";
}

TEST_F(LogicaServidores, CamposVaziosComoNuloEnumeracoesComoTextoOuCodigoDoCenso)
{
    // One case covers a field in both directions: `Definir` sets it, `Coluna` and `Esperado` tell
    // what the row must hold, and `LidoDeVolta` checks the staff member read again.
    struct Caso {
        const char* Nome;
        std::function<void(TServidor&)> Definir;
        const char* Coluna;
        QVariant Esperado;  // null: NULL in the row
        std::function<bool(const TServidor&)> LidoDeVolta;
    };
    const QDate nascimento(1980, 3, 5);
    // Zero codes, undefined dates and unset enumerations go in as NULL. Some enumerations are kept
    // as words, such as FEMININO, others as numbers, such as 7 for EscolaridadeMedio. The cases
    // that set nothing test the defaults of a new TServidor. The 11 and 12 digit numbers exceed 32
    // bits and would be cut by a plain int anywhere along the way.
    const std::vector<Caso> casos{
        {"sem data", [](TServidor&) {}, "DATANASCIMENTO", QVariant(),
         [](const TServidor& s) { return !s.DataNascimento().Definida(); }},
        {"data", [&](TServidor& s) { s.SetDataNascimento(TData::DeQDate(nascimento)); }, "DATANASCIMENTO",
         nascimento, [&](const TServidor& s) { return s.DataNascimento().ParaQDate() == nascimento; }},
        {"emissão do RG 0", [](TServidor& s) { s.SetDataEmissaoRG(TData()); }, "DATAEMISSAORG", QVariant(),
         [](const TServidor& s) { return !s.DataEmissaoRG().Definida(); }},
        {"município 0", [](TServidor& s) { s.SetCodigoMunicipio(0); }, "CODIGOMUNICIPIO", QVariant(),
         [](const TServidor& s) { return s.CodigoMunicipio() == 0; }},
        {"UF do RG 0", [](TServidor& s) { s.SetCodigoUFRG(0); }, "CODIGOUFRG", QVariant(),
         [](const TServidor& s) { return s.CodigoUFRG() == 0; }},
        {"país", [](TServidor& s) { s.SetCodigoPais(76); }, "CODIGOPAIS", 76,
         [](const TServidor& s) { return s.CodigoPais() == 76 && s.Pais() == "BRASIL"; }},
        {"INEP 0", [](TServidor& s) { s.SetCodigoProfessorInep(0); }, "CODIGOPROFESSORINEP", QVariant(),
         [](const TServidor& s) { return s.CodigoProfessorInep() == 0; }},
        {"INEP de 12 dígitos", [](TServidor& s) { s.SetCodigoProfessorInep(123456789012LL); }, "CODIGOPROFESSORINEP",
         QStringLiteral("123456789012"), [](const TServidor& s) { return s.CodigoProfessorInep() == 123456789012LL; }},
        {"NIS", [](TServidor& s) { s.SetNIS(12345678901LL); }, "NIS", QStringLiteral("12345678901"),
         [](const TServidor& s) { return s.NIS() == 12345678901LL; }},
        {"nacionalidade", [](TServidor& s) { s.SetNacionalidade(EnNacionalidade::Brasileira); }, "NACIONALIDADE",
         QStringLiteral("BRASILEIRA"), [](const TServidor& s) { return s.Nacionalidade() == EnNacionalidade::Brasileira; }},
        {"sexo", [](TServidor& s) { s.SetSexo(EnSexo::SexoFeminino); }, "SEXO", QStringLiteral("FEMININO"),
         [](const TServidor& s) { return s.Sexo() == EnSexo::SexoFeminino; }},
        {"cor", [](TServidor& s) { s.SetCor(EnCor::CorParda); }, "COR", QStringLiteral("PARDA"),
         [](const TServidor& s) { return s.Cor() == EnCor::CorParda; }},
        {"zona", [](TServidor& s) { s.SetZonaResidencia(EnLocalizacao::LocalizacaoUrbana); }, "ZONARESIDENCIA",
         QStringLiteral("URBANA"), [](const TServidor& s) { return s.ZonaResidencia() == EnLocalizacao::LocalizacaoUrbana; }},
        {"sem zona", [](TServidor&) {}, "ZONARESIDENCIA", QVariant(),
         [](const TServidor& s) { return s.ZonaResidencia() == EnLocalizacao::NenhumaLocalizacao; }},
        {"escolaridade", [](TServidor& s) { s.SetEscolaridade(EnEscolaridade::EscolaridadeMedio); },
         "CODIGOESCOLARIDADE", 7,
         [](const TServidor& s) { return s.Escolaridade() == EnEscolaridade::EscolaridadeMedio; }},
        {"sem escolaridade", [](TServidor&) {}, "CODIGOESCOLARIDADE", QVariant(),
         [](const TServidor& s) { return s.Escolaridade() == EnEscolaridade::NenhumaEscolaridade; }},
        {"ensino médio", [](TServidor& s) { s.SetEnsinoMedioCursado(EnEnsinoMedioCursado::CursoTecnico); },
         "ENSINOMEDIOCURSADO", 3,
         [](const TServidor& s) { return s.EnsinoMedioCursado() == EnEnsinoMedioCursado::CursoTecnico; }},
        {"modelo de certidão", [](TServidor& s) { s.SetCertidaoCivil(EnModeloCertidao::ModeloNovo); },
         "CERTIDAOCIVIL", 2, [](const TServidor& s) { return s.CertidaoCivil() == EnModeloCertidao::ModeloNovo; }},
        {"tipo de certidão", [](TServidor& s) { s.SetTipoCertidao(EnTipoCertidao::CertidaoCasamento); },
         "TIPOCERTIDAO", 2, [](const TServidor& s) { return s.TipoCertidao() == EnTipoCertidao::CertidaoCasamento; }},
        {"localização diferenciada",
         [](TServidor& s) { s.SetLocalizacaoDiferenciada(EnLocalizacaoDiferenciada::NaoEstaEmAreaDiferenciada); },
         "LOCALIZACAODIFERENCIADA", 7,
         [](const TServidor& s) {
             // This choice has a number of its own, 7, so it can be told from an empty column.
             return s.LocalizacaoDiferenciada() == EnLocalizacaoDiferenciada::NaoEstaEmAreaDiferenciada;
         }},
        {"deficiência", [](TServidor& s) { s.SetPossuiDeficiencia(true); }, "POSSUIDEFICIENCIA",
         QStringLiteral("SIM"), [](const TServidor& s) { return s.PossuiDeficiencia(); }},
        {"cartório", [](TServidor& s) { s.Cartorio()->SetNome(QStringLiteral("1º OFÍCIO")); }, "NOMECARTORIO",
         U8("1º OFÍCIO"), [](const TServidor& s) { return s.Cartorio()->Nome() == U8("1º OFÍCIO"); }},
    };
    for (const Caso& caso : casos) {
        // All cases share the same assertions, so without this a failure would not tell which
        // field it concerns.
        SCOPED_TRACE(caso.Nome);
        // A new object for each case keeps values from leaking between cases, and each inclusion
        // gets its own row and code.
        TServidor servidor;
        servidor.SetNome(QStringLiteral("ANA"));
        caso.Definir(servidor);
        ASSERT_TRUE(Logica().PersistirServidor(EnAcao::Inclusao, servidor)) << Logica().UltimoErro().toStdString();
        // A column name cannot be a bound parameter, so it is placed in the text from the table
        // above; the code is bound as usual.
        const QVariant gravado = Valor(QStringLiteral("SELECT %1 FROM TABSERVIDORES WHERE CODIGOSERVIDOR = :C")
                                           .arg(QLatin1String(caso.Coluna)),
                                       {{QStringLiteral("C"), servidor.Codigo()}});
        // NULL needs its own check because a null QVariant also turns into an empty text, and
        // comparing texts would accept an empty string in the row. The other values are compared
        // as texts, so the column's numeric type does not have to match the one in the table.
        if (caso.Esperado.isNull())
            EXPECT_TRUE(gravado.isNull()) << gravado.toString().toStdString();
        else
            EXPECT_EQ(gravado.toString(), caso.Esperado.toString());
        EXPECT_TRUE(caso.LidoDeVolta(*Logica().RecuperarServidor(servidor.Codigo())));
    }
}

TEST_F(LogicaServidores, NovoServidorTrazAsListasDeItensInteirasEDesmarcadas)
{
    // Leaves at most codes 1 to 3 marked for staff, so a list that ignored the mark would show
    // more than the three names expected below.
    Executar(QStringLiteral("UPDATE TABTIPONECESSIDADE SET DEFICIENCIAPROFESSOR = 'NÃO' WHERE CODIGOTIPONECESSIDADE > 3"));
    // Code 0 asks for a blank staff member and is not searched for, whereas the unknown code 999
    // at the end throws.
    const auto novo = Logica().RecuperarServidor(0);
    EXPECT_EQ(novo->Codigo(), 0);
    EXPECT_EQ(novo->VinculosEscolas()->Quantidade(), 0);
    EXPECT_EQ(novo->CursosSuperiores()->Quantidade(), 0);
    EXPECT_EQ(novo->AulasTurmas()->Quantidade(), 0);
    EXPECT_EQ(novo->Deficiencias()->Nomes(), (QStringList{"CEGUEIRA", U8("BAIXA VISÃO"), "SURDEZ"}))
        << "only the types marked for staff, in code order";
    EXPECT_EQ(novo->PosGraduacoes()->Quantidade(), 4);
    EXPECT_EQ(novo->OutrosCursos()->Quantidade(), 17);
    // Positions start at 0, so this is the last of the four.
    EXPECT_EQ(novo->PosGraduacoes()->Item(3)->Nome(), U8("NÃO TEM PÓS-GRADUAÇÃO CONCLUÍDA"));
    for (const TListaItens* lista : {novo->Deficiencias(), novo->PosGraduacoes(), novo->OutrosCursos()})
        EXPECT_EQ(lista->QuantidadeMarcados(), 0);
    EXPECT_THROW(Logica().RecuperarServidor(999), Excecao) << "a code that does not exist";
}

// The refusal comes from the database through a foreign key. The same deletion is then repeated
// without the obstacle, to show that nothing else was preventing it.
TEST_F(LogicaServidores, ExclusaoRecusadaPorVinculoEmUsoAvisaENaoMudaNada)
{
    const int escola = IncluirEscola(QStringLiteral("ESCOLA"));
    TServidor servidor;
    servidor.SetNome(QStringLiteral("ANA"));
    NovoVinculo(servidor, escola, EnFuncaoProfessor::FuncaoDocente);
    ASSERT_TRUE(Logica().PersistirServidor(EnAcao::Inclusao, servidor));
    // Read only after the save, which is what gives the link its code.
    const int vinculo = servidor.VinculosEscolas()->Item(0)->CodigoEscolaServidor();
    // Something of another module refers to the link.
    TDatabaseAccess::Instancia()->Database()->ExecutarImediato(
        QStringLiteral("CREATE TABLE TABTESTEUSO (CODIGOESCOLASERVIDOR INTEGER REFERENCES TABESCOLA_PROFESSOR)"), true);
    // The reference has no ON DELETE rule, so while this row exists the database refuses to delete
    // the link, and with it the staff member.
    Executar(QStringLiteral("INSERT INTO TABTESTEUSO VALUES (:V)"), {{QStringLiteral("V"), vinculo}});
    const QStringList log = LinhasLog();
    // Empties the record of dialogs, so the messages compared below come from the deletion alone.
    Dialogos::LimparExibidos();
    EXPECT_FALSE(Logica().ExcluirServidor(servidor.Codigo()));
    EXPECT_EQ(Mensagens(),
              QStringList{U8("Não foi possível excluir o servidor selecionado pois existem "
                             "lançamentos vinculados ao mesmo.")});
    EXPECT_EQ(QuantidadeServidores(), 1);
    // The link has to survive too: a deletion that removed it before failing must have been
    // undone.
    EXPECT_EQ(Valor(QStringLiteral("SELECT COUNT(*) FROM TABESCOLA_PROFESSOR")).toInt(), 1);
    EXPECT_EQ(LinhasLog(), log);

    Executar(QStringLiteral("DELETE FROM TABTESTEUSO"));
    // The test does not remove the link itself; the deletion has to deal with it.
    EXPECT_TRUE(Logica().ExcluirServidor(servidor.Codigo()));
    EXPECT_EQ(QuantidadeServidores(), 0);
    EXPECT_EQ(LinhasLog().last(), U8("EXCLUSÃO DO REGISTRO Nº %1 DE SERVIDORES").arg(servidor.Codigo()));
}

// The window does the saving, and CadastrarServidor decides by the window's answer whether that
// saving stays.
TEST_F(LogicaServidores, CadastroConfirmadoGravaCanceladoDesfazESemFecharJanelasAbreOutraInclusao)
{
    // Has to come before UsarCadastro: the exception is the answer when no window factory is set.
    EXPECT_THROW(Logica().CadastrarServidor(EnAcao::Inclusao, 0), CadastroIndisponivelException);
    int aberturas = 0;
    const auto registro = UsarCadastro([&](TServidor& servidor, EnAcao::Valores acao) {
        // Counts across windows because it is captured by reference. Openings 1 and 2 save
        // SERVIDOR 1 and SERVIDOR 2; opening 3 answers false and ends the series.
        ++aberturas;
        if (aberturas > 2)
            return false;  // the third window is cancelled
        servidor.SetNome(QStringLiteral("SERVIDOR %1").arg(aberturas));
        return TLGServidores::Instancia()->PersistirServidor(acao, servidor);
    });
    // With this setting off, a confirmed inclusion leads straight to another one.
    TLGConfiguracoes::Criar().SetFecharJanelas(false);
    // True although the last window was cancelled: that cancel only ends the series and does not
    // undo the two inclusions confirmed before it.
    EXPECT_TRUE(Logica().CadastrarServidor(EnAcao::Inclusao, 0));
    // The 1 is the number of EnAcao::Inclusao. The 0 in every entry shows that each window starts
    // from a new staff member, not from the one just saved.
    EXPECT_EQ(*registro, (QStringList{"1:0", "1:0", "1:0"})) << "each confirmed inclusion opens the next";
    EXPECT_EQ(QuantidadeServidores(), 2);
    // The count above could be met by rows still awaiting a commit; this one asks the database
    // file for confirmed rows only.
    EXPECT_TRUE(BancoTeste::ValorConfirmado(m_arquivo, QStringLiteral("SELECT COUNT(*) FROM TABSERVIDORES")).toInt() == 2)
        << "committed";

    // A cancelled alteration undoes what the window saved.
    const qint64 codigo = Valor(QStringLiteral("SELECT MIN(CODIGOSERVIDOR) FROM TABSERVIDORES")).toLongLong();
    // The save inside the window succeeds and only then does the window answer false, so the
    // undoing has to be done by CadastrarServidor.
    UsarCadastro([](TServidor& servidor, EnAcao::Valores acao) {
        servidor.SetNome(QStringLiteral("OUTRO NOME"));
        TLGServidores::Instancia()->PersistirServidor(acao, servidor);
        return false;
    });
    EXPECT_FALSE(Logica().CadastrarServidor(EnAcao::Alteracao, codigo));
    EXPECT_EQ(Valor(QStringLiteral("SELECT NOME FROM TABSERVIDORES WHERE CODIGOSERVIDOR = :C"),
                    {{QStringLiteral("C"), codigo}})
                  .toString(),
              QStringLiteral("SERVIDOR 1"));
    // The settings were created by this test and are shared, so they are freed to keep window
    // closing from changing in later tests.
    TLGConfiguracoes::Liberar();
}

// Each search answers a whole staff member. When nothing matches, the answer is a blank one with
// code 0, not a null or an exception, so callers must test the code.
TEST_F(LogicaServidores, BuscasPorInepNomeENascimentoECpf)
{
    TServidor ana;
    ana.SetNome(U8("ANA JOSÉ"));
    ana.SetDataNascimento(TData(1980, 3, 5));
    ana.SetCPF(QStringLiteral("123.456.789-09"));
    ana.SetCodigoProfessorInep(555);
    ASSERT_TRUE(Logica().PersistirServidor(EnAcao::Inclusao, ana));
    EXPECT_EQ(Logica().RecuperarServidorPorINEP(555)->Codigo(), ana.Codigo());
    EXPECT_EQ(Logica().RecuperarServidorPorCPF(QStringLiteral("123.456.789-09"))->Codigo(), ana.Codigo());
    // The date is text in day, month, year order: 05/03/1980 is the 5 March set above.
    EXPECT_EQ(Logica().RecuperarServidorPorNomeNascimento(U8("ana jose"), "05/03/1980")->Codigo(), ana.Codigo())
        << "letter case and accents do not matter";
    // The name matches but the day is one later, so name and birth date must both agree.
    const auto ninguem = Logica().RecuperarServidorPorNomeNascimento(U8("ANA JOSÉ"), "06/03/1980");
    EXPECT_EQ(ninguem->Codigo(), 0);
    EXPECT_EQ(ninguem->OutrosCursos()->Quantidade(), 17) << "a new, empty staff member";
    // Text that is not a date counts as not found and raises no error.
    EXPECT_EQ(Logica().RecuperarServidorPorNomeNascimento(U8("ANA JOSÉ"), "não é data")->Codigo(), 0);
    // The quotes belong to the value sought. Pasted into the statement, they would make the
    // condition true for every row and bring back `ana`; code 0 shows that the text is compared as
    // a value.
    EXPECT_EQ(Logica().RecuperarServidorPorCPF(QStringLiteral("' OR ''='"))->Codigo(), 0);
}

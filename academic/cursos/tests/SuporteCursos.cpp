#include "SuporteCursos.h"

#include "ClsBancoDados.h"

namespace {
// Read at the moment of each search; SetUp puts it back to 1, so a choice made in one test does
// not reach the next.
int g_calendarioEscolhido = 0;
bool g_escolasSubstitutas = false;

class TCalendariosSubstitutos : public ICalendariosCurso {
public:
    std::unique_ptr<TCalendario> LocalizarCalendario(QWidget*) override
    {
        if (g_calendarioEscolhido <= 0)
            return nullptr;
        return RecuperarCalendario(g_calendarioEscolhido);
    }
    std::unique_ptr<TCalendario> RecuperarCalendario(int codigo) override
    {
        // Built from the code alone, without reading the database: 2 gives "CALENDÁRIO 2", the
        // title SetUp stores. A code of 0 or less gives a calendar with neither code nor title
        // set, not null.
        auto calendario = std::make_unique<TCalendario>();
        if (codigo > 0) {
            calendario->SetCodigo(codigo);
            calendario->SetTitulo(QStringLiteral("CALENDÁRIO %1").arg(codigo));
        }
        return calendario;
    }
};

}  // namespace

void TesteCursos::PrepararArquivo(const QString& arquivo)
{
    TBancoDados banco;
    banco.Conectar(arquivo, QStringLiteral("SYSDBA"), QString(), QStringLiteral("WIN1252"));
    banco.ExecutarImediato(
        QStringLiteral("CREATE TABLE TABTESTEUSOCURSO (CODIGOCURSO INTEGER NOT NULL REFERENCES TABCURSO (CODIGOCURSO))"),
        true);
    banco.ExecutarImediato(QStringLiteral("CREATE TABLE TABTESTEUSODIVISAO (CODIGOITEMAREACONHECIMENTO INTEGER NOT NULL "
                                          "REFERENCES TABITENSAREACONHECIMENTO (CODIGOITEMAREACONHECIMENTO))"),
                           true);
    TComandoSQL existe(&banco);
    // Firebird stores unquoted names in upper case, so the name compared here has to be in upper
    // case too.
    existe.SetSQL(QStringLiteral("SELECT COUNT(*) FROM RDB$RELATIONS WHERE RDB$RELATION_NAME = 'TABESCOLA_CURSO'"));
    existe.Executar();
    const bool haEscolas = existe.Valor(0).toInt() > 0;
    existe.Fechar();
    g_escolasSubstitutas = !haEscolas;
    if (!haEscolas)
        banco.ExecutarImediato(QStringLiteral("CREATE TABLE TABESCOLA_CURSO (CODIGOESCOLA INTEGER NOT NULL, "
                                              "CODIGOCURSO INTEGER NOT NULL, CURSOATIVO VARCHAR(3))"),
                               true);
    banco.ExecutarImediato(QStringLiteral("CREATE EXCEPTION EXCTESTEFORCADA 'Falha forçada pelo teste.'"), true);
    banco.ExecutarImediato(QStringLiteral("CREATE TRIGGER TRGTESTEFALHARESULTADO FOR TABCURSORESULTADO "
                                          "ACTIVE BEFORE INSERT OR UPDATE POSITION 10 AS BEGIN "
                                          "IF (NEW.TEXTODOCUMENTO = 'FORCAR ERRO') THEN EXCEPTION EXCTESTEFORCADA; "
                                          "END"),
                           true);
}

void TesteCursos::SetUp()
{
    TesteAdministrador::SetUp();
    // The calendars the courses refer to.
    for (int codigo : {1, 2})
        Executar(QStringLiteral("INSERT INTO TABCALENDARIOS (CODIGOCALENDARIO, ANOLETIVO, TITULO) "
                                "VALUES (:C, :ANO, :TITULO)"),
                 {{QStringLiteral("C"), codigo},
                  {QStringLiteral("ANO"), QString::number(2025 + codigo)},
                  {QStringLiteral("TITULO"), QStringLiteral("CALENDÁRIO %1").arg(codigo)}});
    g_calendarioEscolhido = 1;
    // Logica() dereferences the instance created here, so it must not be called before this point.
    TLGCursos::Criar()->SetCalendarios(std::make_unique<TCalendariosSubstitutos>());
}

void TesteCursos::TearDown()
{
    // Released before the base is torn down, the reverse of the order in SetUp.
    TLGCursos::Liberar();
    TesteAdministrador::TearDown();
}

int TesteCursos::CriarCurso(const QString& nome, int etapa, int modalidade, int calendario)
{
    // Code 0 asks the logic for a new course, not a stored one.
    auto curso = Logica().RecuperarCurso(0);
    curso->SetNome(nome);
    curso->SetCodigoEtapa(etapa);
    curso->SetCodigoModalidade(modalidade);
    curso->SetCodigoCalendario(calendario);
    curso->SetQuantidadeSeries(8);
    for (int i = 0; i < curso->ListaResultadosCurso()->Quantidade(); ++i)
        curso->ListaResultadosCurso()->Item(i)->SetAcoes(EnAcoes{EnAcao::Inclusao});
    // EXPECT is used because ASSERT cannot appear in a function that returns a value. A failed
    // save is therefore reported with the logic's last error, and the caller still gets whatever
    // code the course holds.
    EXPECT_TRUE(Logica().PersistirCurso(EnAcao::Inclusao, *curso)) << Logica().UltimoErro().toStdString();
    return curso->Codigo();
}

bool TesteCursos::EscolasSubstitutas()
{
    return g_escolasSubstitutas;
}

void TesteCursos::EscolherCalendario(int codigo)
{
    g_calendarioEscolhido = codigo;
}

#include "SuporteCursos.h"

#include "ClsBancoDados.h"
#include "ClsComandoSQL.h"
#include "ClsDialogos.h"
#include "ClsSenha.h"
#include "UntDatabaseAccess.h"
#include "UntLGControleAcesso.h"

#include <QTest>

namespace {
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
        auto calendario = std::make_unique<TCalendario>();
        if (codigo > 0) {
            calendario->SetCodigo(codigo);
            calendario->SetTitulo(QStringLiteral("CALENDÁRIO %1").arg(codigo));
        }
        return calendario;
    }
};

void PrepararSubstitutos(const QString& arquivo)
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
}  // namespace

void TesteCursos::SetUp()
{
    m_arquivo = BancoTeste::NovoArquivo();
    ASSERT_NO_THROW(PrepararSubstitutos(m_arquivo));
    BancoTeste::Conectar(m_arquivo);
    Senha::SetIteracoes(1000);
    ASSERT_NE(Acesso::LogarAdministrador(), nullptr);
    Dialogos::LimparExibidos();
    // The calendars the courses refer to.
    for (int codigo : {1, 2})
        Executar(QStringLiteral("INSERT INTO TABCALENDARIOS (CODIGOCALENDARIO, ANOLETIVO, TITULO) "
                                "VALUES (:C, :ANO, :TITULO)"),
                 {{QStringLiteral("C"), codigo},
                  {QStringLiteral("ANO"), QString::number(2025 + codigo)},
                  {QStringLiteral("TITULO"), QStringLiteral("CALENDÁRIO %1").arg(codigo)}});
    g_calendarioEscolhido = 1;
    TLGCursos::Criar()->SetCalendarios(std::make_unique<TCalendariosSubstitutos>());
}

void TesteCursos::TearDown()
{
    TLGCursos::Liberar();
    TLGControleAcesso::Destruir();
    EXPECT_EQ(Dialogos::RespostasPendentes(), 0) << "an answered dialog never opened";
    Dialogos::LimparRespostas();
    BancoTeste::Desconectar();
}

void TesteCursos::Executar(const QString& sql, const QList<QPair<QString, QVariant>>& parametros)
{
    TBancoDados* banco = TDatabaseAccess::Instancia()->Database();
    TComandoSQL comando(banco);
    comando.SetSQL(sql);
    comando.SetParametros(parametros);
    comando.Executar();
    comando.Fechar();
    banco->Confirmar();
}

int TesteCursos::CriarCurso(const QString& nome, int etapa, int modalidade, int calendario)
{
    auto curso = Logica().RecuperarCurso(0);
    curso->SetNome(nome);
    curso->SetCodigoEtapa(etapa);
    curso->SetCodigoModalidade(modalidade);
    curso->SetCodigoCalendario(calendario);
    curso->SetQuantidadeSeries(8);
    for (int i = 0; i < curso->ListaResultadosCurso()->Quantidade(); ++i)
        curso->ListaResultadosCurso()->Item(i)->SetAcoes(EnAcoes{EnAcao::Inclusao});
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

void Clicar(QWidget* janela, const char* botao)
{
    if (auto* b = Controle<QAbstractButton>(janela, botao))
        b->click();
}

void Escrever(QWidget* janela, const char* campo, const QString& texto)
{
    if (Controle<QLineEdit>(janela, campo))
        Acesso::Digitar(janela, campo, texto);
}

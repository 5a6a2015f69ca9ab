// The settings kept in the database and the lookups of states,
// municipalities and postal codes.
#include "UntLGConfiguracoes.h"

#include "ClsTexto.h"
#include "ClsTransacaoLogica.h"
#include "NxqMorUtils.h"
#include "UntDataAccess.h"
#include "UntExcecoes.h"
#include "UntLGControleAcesso.h"

namespace {

// Sizes of TABUF.SIGLA and TABMUNICIPIO.NOME: a longer text names nothing.
constexpr int kTamanhoSigla = 2;
constexpr int kTamanhoNomeMunicipio = 60;

int Inteiro(const QVariant& v) { return v.isNull() ? 0 : v.toInt(); }
QString TextoDe(const QVariant& v) { return v.isNull() ? QString() : v.toString(); }
QDate Data(const QVariant& v) { return v.isNull() ? QDate() : v.toDate(); }
QVariant DataOuNulo(const QDate& d) { return d.isValid() ? QVariant(d) : QVariant(); }
QVariant InteiroOuNulo(int v) { return v > 0 ? QVariant(v) : QVariant(); }

// A postal-code limit as a number; false when the municipality has none.
bool LimiteCEP(const QString& texto, qint64& valor)
{
    const QString digitos = MorUtils::SomenteNumeros(texto);
    if (digitos.isEmpty())
        return false;
    bool ok = false;
    valor = digitos.toLongLong(&ok);
    return ok;
}

}

bool TLGConfiguracoes::CarregarConfiguracoesBanco()
{
    if (!m_Conectado || !m_dados)
        return false;
    try {
        TTransacaoLogica transacao(QStringLiteral("Configuracoes"));
        m_dados->CriaProcedimento(0);
        TProcedimento* p = m_dados->Procedimento(0);
        p->SetNomeProcedimento(QStringLiteral("PROCRECUPERARCONFIGURACOES"));
        p->Executar();
        m_IdBanco = Inteiro(p->Saida(QStringLiteral("OUTIDBANCO")));
        m_RazaoSocialEmitente = TextoDe(p->Saida(QStringLiteral("OUTRAZAOSOCIALEMITENTE")));
        m_CNPJEmitente = TextoDe(p->Saida(QStringLiteral("OUTCNPJEMITENTE")));
        m_EnderecoEmitente = TextoDe(p->Saida(QStringLiteral("OUTENDERECOEMITENTE")));
        m_BairroEmitente = TextoDe(p->Saida(QStringLiteral("OUTBAIRROEMITENTE")));
        m_CodigoMunicipioEmitente = Inteiro(p->Saida(QStringLiteral("OUTCODIGOMUNICIPIOEMITENTE")));
        m_CodigoUFEmitente = Inteiro(p->Saida(QStringLiteral("OUTCODIGOUFEMITENTE")));
        m_CEPEmitente = TextoDe(p->Saida(QStringLiteral("OUTCEPEMITENTE")));
        m_TelefoneEmitente = TextoDe(p->Saida(QStringLiteral("OUTTELEFONEEMITENTE")));
        m_EmailEmitente = TextoDe(p->Saida(QStringLiteral("OUTEMAILEMITENTE")));
        m_NomeSecretaria = TextoDe(p->Saida(QStringLiteral("OUTNOMESECRETARIA")));
        m_EnderecoSecretaria = TextoDe(p->Saida(QStringLiteral("OUTENDERECOSECRETARIA")));
        m_BairroSecretaria = TextoDe(p->Saida(QStringLiteral("OUTBAIRROSECRETARIA")));
        m_CodigoMunicipioSecretaria = Inteiro(p->Saida(QStringLiteral("OUTCODIGOMUNICIPIOSECRETARIA")));
        m_CodigoUFSecretaria = Inteiro(p->Saida(QStringLiteral("OUTCODIGOUFSECRETARIA")));
        m_CEPSecretaria = TextoDe(p->Saida(QStringLiteral("OUTCEPSECRETARIA")));
        m_TelefoneSecretaria = TextoDe(p->Saida(QStringLiteral("OUTTELEFONESECRETARIA")));
        m_PrazoDevolucaoLivro = Inteiro(p->Saida(QStringLiteral("OUTPRAZODEVOLUCAOLIVRO")));
        m_DataValidadeCarteira = Data(p->Saida(QStringLiteral("OUTDATAVALIDADECARTEIRA")));
        m_AnoBaseCensoInicial = Inteiro(p->Saida(QStringLiteral("OUTANOBASECENSOINICIAL")));
        m_DataReferenciaCensoInicial = Data(p->Saida(QStringLiteral("OUTDATAREFERENCIACENSOINICIAL")));
        m_AnoBaseCensoFinal = Inteiro(p->Saida(QStringLiteral("OUTANOBASECENSOFINAL")));
        m_DataReferenciaCensoFinal = Data(p->Saida(QStringLiteral("OUTDATAREFERENCIACENSOFINAL")));
        p->Fechar();
        transacao.Confirmar();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

bool TLGConfiguracoes::PersistirConfiguracoesBanco()
{
    if (!m_Conectado || !m_dados)
        return false;
    // The window's own check, repeated where the data are saved: a caller
    // other than the window cannot save for a user without a settings area.
    const TLGControleAcesso* controle = TLGControleAcesso::Instancia();
    if (!controle || !controle->UsuarioLogado() || ModulosConfiguracaoPermitidos().isEmpty())
        throw PermissaoNegadaException(
            QStringLiteral("Este usuário não possui permissão para acessar as configurações do sistema."));
    try {
        m_dados->CriaProcedimento(0);
        TProcedimento* p = m_dados->Procedimento(0);
        p->SetNomeProcedimento(QStringLiteral("PROCPERSISTIRCONFIGURACOES"));
        p->SetParametro(QStringLiteral("INRAZAOSOCIALEMITENTE"), m_RazaoSocialEmitente);
        p->SetParametro(QStringLiteral("INCNPJEMITENTE"), m_CNPJEmitente);
        p->SetParametro(QStringLiteral("INENDERECOEMITENTE"), m_EnderecoEmitente);
        p->SetParametro(QStringLiteral("INBAIRROEMITENTE"), m_BairroEmitente);
        p->SetParametro(QStringLiteral("INCODIGOMUNICIPIOEMITENTE"), InteiroOuNulo(m_CodigoMunicipioEmitente));
        p->SetParametro(QStringLiteral("INCODIGOUFEMITENTE"), InteiroOuNulo(m_CodigoUFEmitente));
        p->SetParametro(QStringLiteral("INCEPEMITENTE"), m_CEPEmitente);
        p->SetParametro(QStringLiteral("INTELEFONEEMITENTE"), m_TelefoneEmitente);
        p->SetParametro(QStringLiteral("INEMAILEMITENTE"), m_EmailEmitente);
        p->SetParametro(QStringLiteral("INNOMESECRETARIA"), m_NomeSecretaria);
        p->SetParametro(QStringLiteral("INENDERECOSECRETARIA"), m_EnderecoSecretaria);
        p->SetParametro(QStringLiteral("INBAIRROSECRETARIA"), m_BairroSecretaria);
        p->SetParametro(QStringLiteral("INCODIGOMUNICIPIOSECRETARIA"), InteiroOuNulo(m_CodigoMunicipioSecretaria));
        p->SetParametro(QStringLiteral("INCODIGOUFSECRETARIA"), InteiroOuNulo(m_CodigoUFSecretaria));
        p->SetParametro(QStringLiteral("INCEPSECRETARIA"), m_CEPSecretaria);
        p->SetParametro(QStringLiteral("INTELEFONESECRETARIA"), m_TelefoneSecretaria);
        p->SetParametro(QStringLiteral("INPRAZODEVOLUCAOLIVRO"), m_PrazoDevolucaoLivro);
        p->SetParametro(QStringLiteral("INDATAVALIDADECARTEIRA"), DataOuNulo(m_DataValidadeCarteira));
        p->SetParametro(QStringLiteral("INANOBASECENSOINICIAL"), InteiroOuNulo(m_AnoBaseCensoInicial));
        p->SetParametro(QStringLiteral("INDATAREFERENCIACENSOINICIAL"), DataOuNulo(m_DataReferenciaCensoInicial));
        p->SetParametro(QStringLiteral("INANOBASECENSOFINAL"), InteiroOuNulo(m_AnoBaseCensoFinal));
        p->SetParametro(QStringLiteral("INDATAREFERENCIACENSOFINAL"), DataOuNulo(m_DataReferenciaCensoFinal));
        p->Executar();
        p->Fechar();
        return true;
    } catch (const std::exception&) {
        CancelarTransacao();
        return false;
    }
}

QList<QVariant> TLGConfiguracoes::Consultar(const QString& sql, const QList<QPair<QString, QVariant>>& parametros)
{
    QList<QVariant> valores;
    if (!m_Conectado || !m_dados)
        return valores;
    m_dados->CriaSQL(0);
    TComandoSQL* comando = m_dados->SQL(0);
    comando->SetSQL(sql);
    for (const auto& [nome, valor] : parametros)
        comando->SetParametro(nome, valor);
    comando->Executar();
    while (!comando->Eof()) {
        valores << comando->Valor(0);
        comando->Proximo();
    }
    comando->Fechar();
    return valores;
}

QVariant TLGConfiguracoes::ConsultarValor(const QString& sql, const QList<QPair<QString, QVariant>>& parametros)
{
    const QList<QVariant> valores = Consultar(sql, parametros);
    return valores.isEmpty() ? QVariant() : valores.first();
}

QStringList TLGConfiguracoes::ListarUFs()
{
    QStringList siglas;
    for (const QVariant& v : Consultar(QStringLiteral("SELECT SIGLA FROM TABUF ORDER BY SIGLA"), {}))
        siglas << TextoDe(v).trimmed();
    return siglas;
}

QStringList TLGConfiguracoes::ListarMunicipios(const QString& siglaUF)
{
    QStringList nomes;
    if (siglaUF.size() > kTamanhoSigla)
        return nomes;
    const auto valores = Consultar(QStringLiteral("SELECT M.NOME FROM TABMUNICIPIO M "
                                                  "JOIN TABUF U ON U.CODIGOUF = M.CODIGOUF "
                                                  "WHERE U.SIGLA = :SIGLA ORDER BY M.NOME"),
                                   {{QStringLiteral("SIGLA"), siglaUF}});
    for (const QVariant& v : valores)
        nomes << TextoDe(v);
    // The database orders by character codes ("Belo Jardim" before "Belém de
    // Maria"); people read them in Portuguese order.
    Texto::OrdenarNomes(nomes);
    return nomes;
}

int TLGConfiguracoes::CodigoUF(const QString& siglaUF)
{
    if (siglaUF.size() > kTamanhoSigla)
        return 0;
    return Inteiro(ConsultarValor(QStringLiteral("SELECT CODIGOUF FROM TABUF WHERE SIGLA = :SIGLA"),
                                  {{QStringLiteral("SIGLA"), siglaUF}}));
}

int TLGConfiguracoes::CodigoUFMunicipio(int codigoMunicipio)
{
    return Inteiro(ConsultarValor(QStringLiteral("SELECT CODIGOUF FROM TABMUNICIPIO WHERE CODIGOMUNICIPIO = :CODIGO"),
                                  {{QStringLiteral("CODIGO"), codigoMunicipio}}));
}

int TLGConfiguracoes::CodigoMunicipio(const QString& nome, int codigoUF)
{
    if (nome.size() > kTamanhoNomeMunicipio)
        return 0;
    return Inteiro(ConsultarValor(QStringLiteral("SELECT CODIGOMUNICIPIO FROM TABMUNICIPIO "
                                                 "WHERE CODIGOUF = :UF AND NOME = :NOME"),
                                  {{QStringLiteral("UF"), codigoUF}, {QStringLiteral("NOME"), nome}}));
}

QString TLGConfiguracoes::SiglaUF(int codigoUF)
{
    if (codigoUF <= 0)
        return QString();
    return TextoDe(ConsultarValor(QStringLiteral("SELECT SIGLA FROM TABUF WHERE CODIGOUF = :CODIGO"),
                                {{QStringLiteral("CODIGO"), codigoUF}})).trimmed();
}

QString TLGConfiguracoes::NomeMunicipio(int codigoMunicipio)
{
    if (codigoMunicipio <= 0)
        return QString();
    return TextoDe(ConsultarValor(QStringLiteral("SELECT NOME FROM TABMUNICIPIO WHERE CODIGOMUNICIPIO = :CODIGO"),
                                {{QStringLiteral("CODIGO"), codigoMunicipio}}));
}

QString TLGConfiguracoes::CEPInicial(int codigoMunicipio)
{
    return TextoDe(ConsultarValor(QStringLiteral("SELECT CEPINICIAL FROM TABMUNICIPIO WHERE CODIGOMUNICIPIO = :CODIGO"),
                                {{QStringLiteral("CODIGO"), codigoMunicipio}}));
}

QString TLGConfiguracoes::CEPFinal(int codigoMunicipio)
{
    return TextoDe(ConsultarValor(QStringLiteral("SELECT CEPFINAL FROM TABMUNICIPIO WHERE CODIGOMUNICIPIO = :CODIGO"),
                                {{QStringLiteral("CODIGO"), codigoMunicipio}}));
}

bool TLGConfiguracoes::CEPValidoMunicipio(int codigoMunicipio, const QString& cep)
{
    if (MorUtils::SomenteNumeros(cep).isEmpty())
        return true;
    return CEPNaFaixa(cep, CEPInicial(codigoMunicipio), CEPFinal(codigoMunicipio));
}

bool TLGConfiguracoes::CEPNaFaixa(const QString& cep, const QString& cepInicial, const QString& cepFinal)
{
    const QString digitos = MorUtils::SomenteNumeros(cep);
    if (digitos.isEmpty())
        return true;
    qint64 inicial = 0, final = 0;
    if (!LimiteCEP(cepInicial, inicial) || !LimiteCEP(cepFinal, final))
        return true;
    const qint64 numero = digitos.toLongLong();
    return numero >= inicial && numero <= final;
}

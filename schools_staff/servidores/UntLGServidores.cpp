// TLGServidores: the single instance, its dependencies, the module's
// transaction and the operations on a whole staff member, its web access
// included.
#include "UntLGServidores.h"

#include "ClsBancoDados.h"
#include "ClsCredenciais.h"
#include "ClsMensagem.h"
#include "ClsRegistroLogicas.h"
#include "ClsTransacaoLogica.h"
#include "NxqMorUtils.h"
#include "UntCamposServidor.h"
#include "UntChavesPessoa.h"
#include "UntDataAccess.h"
#include "UntExcecoesEscolasServidores.h"
#include "UntLGConfiguracoes.h"
#include "UntLGControleAcesso.h"
#include "UntOrigemDados.h"
#include "UntVelkorLog.h"

#include <QDate>

namespace {
// The static lives inside the function, so it is built on the first call and exists even when
// SetFabricaCadastro runs during static initialization. It is empty until then, which
// AbrirCadastro checks.
TLGServidores::TFabricaCadastro& FabricaCadastro()
{
    static TLGServidores::TFabricaCadastro fabrica;
    return fabrica;
}

// This name is shared by the Iniciar/Confirmar/Cancelar methods, ExcluirServidor and
// AbrirCadastro. A save runs under its own name, and on an inclusion the web access opens a third
// one inside the save's.
const QString kTransacaoModulo = QStringLiteral("SERVIDORES");
const QString kTransacaoPersistir = QStringLiteral("PersistirServidor");
const QString kTransacaoLoginSenha = QStringLiteral("PersistirLoginSenha");
// Width of the zero-padded login: code 42 becomes "000042".
const int kTamanhoLogin = 6;

// Empty when the settings object is missing or the code is not positive, so RecuperarServidor can
// pass codes that were never filled in.
QString NomeMunicipio(int codigo)
{
    TLGConfiguracoes* configuracoes = TLGConfiguracoes::Instancia();
    return configuracoes && codigo > 0 ? configuracoes->NomeMunicipio(codigo) : QString();
}

QString SiglaUF(int codigo)
{
    TLGConfiguracoes* configuracoes = TLGConfiguracoes::Instancia();
    return configuracoes && codigo > 0 ? configuracoes->SiglaUF(codigo) : QString();
}

// The log keeps staff codes whole (64-bit).
void RegistrarLinha(const char* modelo, qint64 codigo)
{
    // Each arg() call fills the lowest marker left, so the order matters: %1 takes the code and %2
    // the module name. The text goes through fromUtf8 because the models passed in carry accented
    // letters.
    VelkorLog::Registra(QString::fromUtf8(modelo)
                            .arg(codigo)
                            .arg(EnModulos::ToStr(EnModulos::ModuloServidores)));
}
}  // namespace

const QString TLGServidores::kOrigemConsulta = QStringLiteral("SERVIDORES");

// ----- the single instance -----

TLGServidores::TLGServidores() : m_dados(std::make_unique<TDataAccess>())
{
}

TLGServidores::~TLGServidores()
{
    // Both steps run in the destructor's body, while m_dados and the other members still exist;
    // members are destroyed only after it ends.
    LiberarDependencias();
    FecharJanelaAoLiberar();
}

void TLGServidores::SetFabricaCadastro(TFabricaCadastro fabrica)
{
    FabricaCadastro() = std::move(fabrica);
}

bool TLGServidores::FecharJanelas()
{
    const TLGConfiguracoes* configuracoes = TLGConfiguracoes::Instancia();
    // With no settings object the answer is true, which stops CadastrarServidor after its first
    // window.
    return !configuracoes || configuracoes->FecharJanelas();
}

void TLGServidores::CriarDependencias()
{
    m_dependencias.Criar();
}

void TLGServidores::LiberarDependencias()
{
    m_dependencias.Liberar();
}

void TLGServidores::IniciarTransacao()
{
    m_dados->IniciaTransacao(kTransacaoModulo);
}

void TLGServidores::ConfirmarTransacao()
{
    m_dados->ConfirmaTransacao(kTransacaoModulo);
}

void TLGServidores::CancelarTransacao()
{
    m_dados->CancelaTransacao(kTransacaoModulo);
}

bool TLGServidores::TemPermissao(const QString& acao)
{
    const TLGControleAcesso* acesso = TLGControleAcesso::Instancia();
    // Without the access-control object every action is refused.
    return acesso && acesso->TemPermissao(EnModulos::ModuloServidores, acao);
}

// ----- statements -----

std::unique_ptr<TComandoSQL> TLGServidores::Consultar(const QString& sql, const TParametros& parametros)
{
    // Runs queries and also statements without rows, such as the UPDATE of PersistirLoginSenha.
    // Errors are not caught here, so they reach the caller. Readers test Eof() before the first
    // Valor() and call Proximo() only to move on.
    auto comando = m_dados->NovoSQL();
    comando->SetSQL(sql);
    comando->SetParametros(parametros);
    comando->Executar();
    return comando;
}

QVariant TLGServidores::ConsultarValor(const QString& sql, const TParametros& parametros)
{
    const auto comando = Consultar(sql, parametros);
    // A null answer means either no row or a NULL in the first column. Only the first row is read,
    // so a caller that may match several must order them.
    return comando->Eof() ? QVariant() : comando->Valor(0);
}

QStringList TLGServidores::ConsultarTextos(const QString& sql, const TParametros& parametros, bool semBrancos)
{
    QStringList textos;
    for (auto comando = Consultar(sql, parametros); !comando->Eof(); comando->Proximo()) {
        const QString texto = comando->Valor(0).toString();
        // Trimming serves only the test: with semBrancos a text of spaces is dropped, but " ANA"
        // is kept with its leading space.
        if (!semBrancos || !texto.trimmed().isEmpty())
            textos.append(texto);
    }
    return textos;
}

bool TLGServidores::Existe(const QString& sql, const TParametros& parametros)
{
    return !Consultar(sql, parametros)->Eof();
}

// ----- whole staff members -----

std::unique_ptr<TServidor> TLGServidores::RecuperarServidor(qint64 codigo)
{
    auto servidor = std::make_unique<TServidor>();
    if (codigo > 0) {
        auto procedimento = m_dados->NovoProcedimento(QStringLiteral("PROCRECUPERARSERVIDOR"));
        procedimento->SetParametro(QStringLiteral("INCODIGOSERVIDOR"), codigo);
        procedimento->Executar();
        // The field table drives both directions: a field named X is read here from OUTX and, when
        // marked Salvo, sent by PersistirServidor as INX. A name in the table must therefore match
        // the procedure's parameters.
        for (const CamposServidor::TCampo& campo : CamposServidor::Campos())
            campo.Ler(*servidor, procedimento->Saida(QStringLiteral("OUT") + QLatin1String(campo.Nome)));
        // The list readers below receive only the staff member, so its code must be in place
        // before they are called.
        servidor->SetCodigo(codigo);

        TServidor& s = *servidor;
        // These texts are derived from the codes the loop above has just filled, so they cannot be
        // moved before it.
        s.SetNaturalidade(NomeMunicipio(s.CodigoNaturalidade()));
        s.SetUFNaturalidade(SiglaUF(s.CodigoUFNaturalidade()));
        s.SetPaisOrigem(NomePais(s.CodigoPaisOrigem()));
        s.SetMunicipio(NomeMunicipio(s.CodigoMunicipio()));
        s.SetUF(SiglaUF(s.CodigoUF()));
        s.SetPais(NomePais(s.CodigoPais()));
        s.Cartorio()->SetUF(SiglaUF(s.Cartorio()->CodigoUF()));
        s.SetUFRG(SiglaUF(s.CodigoUFRG()));
        s.SetUFCT(SiglaUF(s.CodigoUFCT()));
        s.SetEmissorIdentidade(NomeEmissorIdentidade(s.CodigoEmissorIdentidade()));

        RecuperarEscolasServidor(s);
        RecuperarCursosSuperioresServidor(s);
        RecuperarAulasSemanaServidor(s);
    }
    // Whatever the code: the full check lists, so a new staff member
    // carries every item unchecked.
    RecuperarDeficienciasServidor(*servidor);
    RecuperarPosGraduacoesServidor(*servidor);
    RecuperarOutrosCursosServidor(*servidor);
    return servidor;
}

QString TLGServidores::PersistirLoginSenha(TServidor& servidor)
{
    TTransacaoLogica transacao(kTransacaoLoginSenha);
    const QString login = MorUtils::IntParaStrZeros(servidor.Codigo(), kTamanhoLogin);
    // Drawn from the system's secure source; only its salted hash is kept.
    const QString senha = Credenciais::GerarSenhaAleatoria();
    const QString hash = Credenciais::HashSalgado(senha);
    // The row is found by the code alone, so it must already exist. PersistirServidor therefore
    // calls this only after its procedure has run and SetCodigo has stored the new code.
    Consultar(QStringLiteral("UPDATE TABSERVIDORES SET LOGIN = :LOGIN, SENHA = :SENHA "
                             "WHERE CODIGOSERVIDOR = :CODIGO"),
              {{QStringLiteral("LOGIN"), login}, {QStringLiteral("SENHA"), hash},
               {QStringLiteral("CODIGO"), servidor.Codigo()}});
    transacao.Confirmar();
    // The object changes only after the confirmation, so an UPDATE that raises leaves its login
    // and password untouched. It receives the hash; the clear text leaves only as the return
    // value.
    servidor.SetLogin(login);
    servidor.SetSenha(hash);
    return senha;
}

bool TLGServidores::PersistirServidor(EnAcao::Valores acao, TServidor& servidor, QString* senhaInicial)
{
    m_ultimoErro.clear();
    if (senhaInicial)
        senhaInicial->clear();
    // What a failed save must give back: the codes it handed out, the web
    // access it set.
    const qint64 codigoAnterior = servidor.Codigo();
    const QString loginAnterior = servidor.Login();
    const QString senhaAnterior = servidor.Senha();
    // Each link is remembered by pointer with its code, because saving the list may give new links
    // their codes. A link at 0 that received 15 goes back to 0 if a later step fails. The pointers
    // are used again in the catch, so the links must live until then.
    QList<QPair<TVinculoServidorEscola*, int>> vinculosAnteriores;
    for (int i = 0; i < servidor.VinculosEscolas()->Quantidade(); ++i) {
        TVinculoServidorEscola* vinculo = servidor.VinculosEscolas()->Item(i);
        vinculosAnteriores.append({vinculo, vinculo->CodigoEscolaServidor()});
    }
    // Declared outside the try so it can be handed over only after the save is confirmed; it stays
    // empty unless this is an inclusion.
    QString senha;
    try {
        // Being local to the try block, the transaction object is destroyed during unwinding,
        // before the catch body puts the old values back in memory.
        TTransacaoLogica transacao(kTransacaoPersistir);
        auto procedimento = m_dados->NovoProcedimento(QStringLiteral("PROCPERSISTIRSERVIDOR"));
        // A code of 0 or less goes as null, which asks the procedure for a new one. This depends
        // on the staff member's code, not on `acao`, which decides the web access and the log
        // line.
        procedimento->SetParametro(QStringLiteral("INCODIGOSERVIDOR"),
                                   codigoAnterior > 0 ? QVariant(codigoAnterior) : QVariant());
        for (const CamposServidor::TCampo& campo : CamposServidor::Campos())
            if (campo.Salvo)
                procedimento->SetParametro(QStringLiteral("IN") + QLatin1String(campo.Nome), campo.Gravar(servidor));
        procedimento->Executar();
        // A new staff member has its code before its lists are saved.
        servidor.SetCodigo(procedimento->Saida(QStringLiteral("OUTCODIGOSERVIDOR")).toLongLong());

        // No new staff member without its web access: a failure here fails
        // the whole save.
        if (acao == EnAcao::Inclusao)
            senha = PersistirLoginSenha(servidor);

        // The evaluation stops at the first list that fails, leaving its reason in m_ultimoErro.
        // Raising it as an exception sends a false result down the same undo path as any other
        // error.
        if (!PersistirListaEscolasServidor(servidor) || !PersistirListaCursosSuperioresServidor(servidor) ||
            !PersistirListaDeficienciasServidor(servidor) || !PersistirListaPosGraduacoesServidor(servidor) ||
            !PersistirListaOutrosCursosServidor(servidor))
            throw Excecao(m_ultimoErro);

        // The log line belongs to the same unit of work as the staff member.
        if (acao == EnAcao::Inclusao)
            RegistrarLinha("INCLUSÃO DO REGISTRO Nº %1 DE %2", servidor.Codigo());
        else if (acao == EnAcao::Alteracao)
            RegistrarLinha("ALTERAÇÃO DO REGISTRO Nº %1 DE %2", servidor.Codigo());
        transacao.Confirmar();
    } catch (const std::exception& erro) {
        // The database is undone by the transaction, but the object belongs to the caller. Without
        // these resets a retry would send a code that was never kept and be taken for an existing
        // staff member.
        servidor.SetCodigo(codigoAnterior);
        servidor.SetLogin(loginAnterior);
        servidor.SetSenha(senhaAnterior);
        for (const auto& [vinculo, codigo] : vinculosAnteriores)
            vinculo->SetCodigoEscolaServidor(codigo);
        m_ultimoErro = QString::fromUtf8(erro.what());
        return false;
    }
    if (senhaInicial)
        *senhaInicial = senha;
    AtualizarConsulta();
    return true;
}

bool TLGServidores::ExcluirServidor(qint64 codigo)
{
    try {
        TTransacaoLogica transacao(kTransacaoModulo);
        auto procedimento = m_dados->NovoProcedimento(QStringLiteral("PROCEXCLUIRSERVIDOR"));
        procedimento->SetParametro(QStringLiteral("INCODIGOSERVIDOR"), codigo);
        procedimento->Executar();
        RegistrarLinha("EXCLUSÃO DO REGISTRO Nº %1 DE %2", codigo);
        transacao.Confirmar();
    } catch (const Excecao& erro) {
        // A foreign key violation means other records still point to the staff member, so the user
        // gets a plain warning instead of the unexpected-error box. Both handlers return before
        // the grid is refreshed.
        if (TBancoDados::EhViolacaoChaveEstrangeira(erro))
            TMensagem::Aviso(QStringLiteral("Não foi possível excluir o %1 selecionado pois existem lançamentos "
                                            "vinculados ao mesmo.")
                                 .arg(QStringLiteral("servidor")));
        else
            TMensagem::ErroInesperado(erro, QStringLiteral("excluir o servidor"));
        return false;
    } catch (const std::exception& erro) {
        TMensagem::ErroInesperado(erro, QStringLiteral("excluir o servidor"));
        return false;
    }
    AtualizarConsulta();
    return true;
}

bool TLGServidores::AbrirCadastro(EnAcao::Valores acao, qint64 codigo)
{
    // Checked before the transaction opens, and raised to the caller rather than answered as
    // false, which would look like a cancelled window.
    if (!FabricaCadastro())
        throw CadastroIndisponivelException(
            QStringLiteral("O cadastro de servidores não está disponível nesta versão do sistema."));
    bool confirmado = false;
    {
        // The inner block ends the transaction before the grid is refreshed. Locals go in reverse
        // order: the window first, then the staff member it works on, then the transaction, which
        // is rolled back unless confirmed.
        TTransacaoLogica transacao(kTransacaoModulo);
        auto servidor = RecuperarServidor(acao == EnAcao::Inclusao ? 0 : codigo);
        const auto janela = FabricaCadastro()();
        // A factory that returns no window counts as not confirmed.
        confirmado = janela && janela->Executar(*servidor, acao);
        if (confirmado)
            transacao.Confirmar();
    }
    // Runs after a cancelled window too.
    AtualizarConsulta();
    return confirmado;
}

bool TLGServidores::CadastrarServidor(EnAcao::Valores acao, qint64 codigo)
{
    const bool resultado = AbrirCadastro(acao, codigo);
    // While the windows stay open after a save, each confirmed inclusion
    // opens the next one.
    bool incluiu = resultado && acao == EnAcao::Inclusao;
    // Only the first window decides the answer: confirmed, confirmed, cancelled still returns
    // true. The setting is read again before each new window.
    while (incluiu && !FecharJanelas())
        incluiu = AbrirCadastro(EnAcao::Inclusao, 0);
    return resultado;
}

// ----- finding one staff member -----

std::unique_ptr<TServidor> TLGServidores::LerPrimeiroServidor(const QString& sql, const TParametros& parametros)
{
    // Finds the code first, then reads the whole staff member by it. The callers order by
    // CODIGOSERVIDOR, so among several matches the lowest code wins: 12 before 40.
    const QVariant codigo = ConsultarValor(sql, parametros);
    if (codigo.isNull())
        return RecuperarServidor(0);
    return RecuperarServidor(codigo.toLongLong());
}

std::unique_ptr<TServidor> TLGServidores::RecuperarServidorPorINEP(qint64 codigoInep)
{
    // The INEP code is sent as text, not as a number.
    return LerPrimeiroServidor(QStringLiteral("SELECT CODIGOSERVIDOR FROM TABSERVIDORES "
                                              "WHERE CODIGOPROFESSORINEP = :INEP ORDER BY CODIGOSERVIDOR"),
                               {{QStringLiteral("INEP"), QString::number(codigoInep)}});
}

std::unique_ptr<TServidor> TLGServidores::RecuperarServidorPorNomeNascimento(const QString& nome,
                                                                             const QString& dataNascimento)
{
    // The format is day first, so "05/03/1980" is 5 March. An impossible date such as "31/02/1980"
    // is invalid and gives a new staff member without running the search.
    const QDate data = QDate::fromString(dataNascimento.trimmed(), QStringLiteral("dd/MM/yyyy"));
    if (!data.isValid())
        return RecuperarServidor(0);
    // WIN_PTBR compares without letter case and accents.
    return LerPrimeiroServidor(
        QStringLiteral("SELECT CODIGOSERVIDOR FROM TABSERVIDORES "
                       "WHERE NOME COLLATE WIN_PTBR = CAST(:NOME AS VARCHAR(100) CHARACTER SET WIN1252) "
                       "AND DATANASCIMENTO = :DATA ORDER BY CODIGOSERVIDOR"),
        {{QStringLiteral("NOME"), nome}, {QStringLiteral("DATA"), data}});
}

std::unique_ptr<TServidor> TLGServidores::RecuperarServidorPorCPF(const QString& cpf)
{
    // By its digits, whatever form each row keeps it in; an empty CPF finds
    // no one.
    if (!ChavesPessoa::CPFPreenchido(cpf))
        return RecuperarServidor(0);
    // The %1 takes an SQL expression built around the column name, while the typed value goes only
    // through :CPF. With both sides reduced to digits, "111.222.333-44" matches a row holding
    // "11122233344".
    return LerPrimeiroServidor(QStringLiteral("SELECT CODIGOSERVIDOR FROM TABSERVIDORES WHERE %1 = :CPF "
                                              "ORDER BY CODIGOSERVIDOR")
                                   .arg(ChavesPessoa::DigitosSQL(QStringLiteral("CPF"))),
                               {{QStringLiteral("CPF"), ChavesPessoa::Digitos(cpf)}});
}

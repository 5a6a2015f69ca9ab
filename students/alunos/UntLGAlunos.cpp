// TLGAlunos: the single instance, its dependencies, the module's
// transaction and the operations on a whole student.
#include "UntLGAlunos.h"

#include "ClsBancoDados.h"
#include "ClsMensagem.h"
#include "ClsPeriodoAno.h"
#include "ClsRegistroLogicas.h"
#include "ClsTransacaoLogica.h"
#include "UntAgrupamentoAlunos.h"
#include "UntCamposAluno.h"
#include "UntChavesPessoa.h"
#include "UntDataAccess.h"
#include "UntExcecoesAlunos.h"
#include "UntLGConfiguracoes.h"
#include "UntLGControleAcesso.h"
#include "UntTextosAlunos.h"
#include "UntLGControlUtils.h"
#include "UntVelkorLog.h"

#include <QTemporaryDir>

namespace {
// A static inside a function is built on first use, so the factory can be installed whatever order
// the source files initialise in. It is handed out by reference for SetFabricaCadastro to assign;
// until then it is empty and tests false in AbrirCadastroAluno.
TLGAlunos::TFabricaCadastro& FabricaCadastro()
{
    static TLGAlunos::TFabricaCadastro fabrica;
    return fabrica;
}

const QString kTransacaoPersistir = QStringLiteral("PersistirAluno");

// Without a settings object the answer is to close, so AbrirCadastroAluno ends after one inclusion
// instead of reopening.
bool FecharJanelas()
{
    const TLGConfiguracoes* configuracoes = TLGConfiguracoes::Instancia();
    return !configuracoes || configuracoes->FecharJanelas();
}

// "INCLUSÃO DO REGISTRO Nº 12 DE ALUNOS": the module's lines for 64-bit codes.
QString LinhaRegistro(const char* acao, qint64 codigo)
{
    return QStringLiteral("%1 DO REGISTRO Nº %2 DE ALUNOS").arg(QString::fromUtf8(acao)).arg(codigo);
}
}  // namespace

// ----- the single instance -----

TLGAlunos::TLGAlunos() : m_dados(std::make_unique<TDataAccess>()), m_periodoAno(std::make_unique<TPeriodoAno>())
{
}

TLGAlunos::~TLGAlunos()
{
    // The window shows this object's data source: it goes first.
    FecharJanelaAoLiberar();
    // Freed by hand while m_dados still exists: members are destroyed in reverse order of
    // declaration, so m_dados would otherwise go before both dependency sets.
    LiberarDependencias();
    m_turmas.Liberar();
}

void TLGAlunos::SetFabricaCadastro(TFabricaCadastro fabrica)
{
    FabricaCadastro() = std::move(fabrica);
}

void TLGAlunos::CriarDependencias()
{
    m_dependencias.Criar();
}

void TLGAlunos::LiberarDependencias()
{
    m_dependencias.Liberar();
}

// Unlike the TTransacaoLogica blocks below, this leaves the ending to the caller, who must follow
// with ConfirmarTransacao or CancelarTransacao, also when an exception passes.
void TLGAlunos::IniciarTransacao()
{
    m_dados->IniciaTransacao(TextosAlunos::kTransacaoModulo);
}

void TLGAlunos::ConfirmarTransacao()
{
    m_dados->ConfirmaTransacao(TextosAlunos::kTransacaoModulo);
}

void TLGAlunos::CancelarTransacao()
{
    m_dados->CancelaTransacao(TextosAlunos::kTransacaoModulo);
}

bool TLGAlunos::TemPermissao(const QString& acao)
{
    const TLGControleAcesso* acesso = TLGControleAcesso::Instancia();
    return acesso && acesso->TemPermissao(EnModulos::ModuloAlunos, acao);
}

// ----- statements -----

std::unique_ptr<TComandoSQL> TLGAlunos::Consultar(const QString& sql, const TParametros& parametros)
{
    // The caller owns the command, which stands on its first row after Executar, so Eof() and
    // Valor(0) can be read before any Proximo. The counter goes up before the run, so a failing
    // statement counts too.
    auto comando = m_dados->NovoSQL();
    comando->SetSQL(sql);
    comando->SetParametros(parametros);
    ++m_comandos;
    comando->Executar();
    return comando;
}

// An error, an empty result and a stored NULL all come back as a null QVariant, so this suits
// callers that may treat them alike, as PrimeiroAluno does by reading 0.
QVariant TLGAlunos::ConsultarValorSemErro(const QString& sql, const TParametros& parametros)
{
    try {
        const auto comando = Consultar(sql, parametros);
        return comando->Eof() ? QVariant() : comando->Valor(0);
    } catch (const DBConnectionException&) {
        // Handlers are tried in order, so this one stands before the Excecao handler: a lost
        // connection must not read as "no row".
        throw;
    } catch (const Excecao&) {
        return {};
    }
}

QStringList TLGAlunos::ConsultarTextosSemErro(const QString& sql, const TParametros& parametros)
{
    QStringList textos;
    try {
        for (auto comando = Consultar(sql, parametros); !comando->Eof(); comando->Proximo())
            textos.append(comando->Valor(0).toString());
    } catch (const DBConnectionException&) {
        throw;
    } catch (const Excecao&) {
    }
    // The list lives outside the try, so rows read before an error in mid-loop are still returned;
    // a short list does not prove there were no more.
    return textos;
}

void TLGAlunos::Executar(const QString& sql, const TParametros& parametros)
{
    Consultar(sql, parametros);
}

// When `acao` throws, the transaction is destroyed unconfirmed, and so rolled back, before the
// handler stores the reason. Success does not clear m_ultimoErro, so it has meaning just after a
// false.
bool TLGAlunos::EmTransacao(const QString& nome, const std::function<void()>& acao)
{
    try {
        TTransacaoLogica transacao(nome);
        acao();
        transacao.Confirmar();
        return true;
    } catch (const std::exception& erro) {
        m_ultimoErro = QString::fromUtf8(erro.what());
        return false;
    }
}

// ----- whole students -----

void TLGAlunos::LerCampos(TAluno& aluno, qint64 codigo)
{
    auto procedimento = m_dados->NovoProcedimento(QStringLiteral("PROCRECUPERARALUNO"));
    procedimento->SetParametro(QStringLiteral("INCODIGOALUNO"), codigo);
    ++m_comandos;
    procedimento->Executar();
    for (const CamposAluno::TCampo& campo : CamposAluno::Campos())
        campo.Ler(aluno, procedimento->Saida(QStringLiteral("OUT") + QLatin1String(campo.Nome)));
    aluno.SetCodigoAluno(codigo);

    // The names behind the codes, in one statement.
    const auto nomes = Consultar(
        QStringLiteral(
            "SELECT UN.SIGLA, MN.NOME, PO.NOME, U.SIGLA, M.NOME, P.NOME, URG.SIGLA, E.NOME, UC.SIGLA, "
            "C.CODIGOMUNICIPIO, MC.NOME, C.NOME, C.SERVENTIA FROM RDB$DATABASE "
            "LEFT JOIN TABUF UN ON UN.CODIGOUF = :UFNAT "
            "LEFT JOIN TABMUNICIPIO MN ON MN.CODIGOMUNICIPIO = :NAT "
            "LEFT JOIN TABPAIS PO ON PO.CODIGOPAIS = :PAISORIGEM "
            "LEFT JOIN TABUF U ON U.CODIGOUF = :UF "
            "LEFT JOIN TABMUNICIPIO M ON M.CODIGOMUNICIPIO = :MUNICIPIO "
            "LEFT JOIN TABPAIS P ON P.CODIGOPAIS = :PAIS "
            "LEFT JOIN TABUF URG ON URG.CODIGOUF = :UFRG "
            "LEFT JOIN TABEMISSORIDENTIDADE E ON E.CODIGOEMISSORIDENTIDADE = :EMISSOR "
            "LEFT JOIN TABUF UC ON UC.CODIGOUF = :UFCARTORIO "
            "LEFT JOIN TABCARTORIOS C ON C.CODIGOCARTORIO = :CARTORIO "
            "LEFT JOIN TABMUNICIPIO MC ON MC.CODIGOMUNICIPIO = C.CODIGOMUNICIPIO"),
        {{QStringLiteral("UFNAT"), aluno.CodigoUFNaturalidade()},
         {QStringLiteral("NAT"), aluno.CodigoNaturalidade()},
         {QStringLiteral("PAISORIGEM"), aluno.CodigoPaisOrigem()},
         {QStringLiteral("UF"), aluno.CodigoUF()},
         {QStringLiteral("MUNICIPIO"), aluno.CodigoMunicipio()},
         {QStringLiteral("PAIS"), aluno.CodigoPais()},
         {QStringLiteral("UFRG"), aluno.CodigoUFRG()},
         {QStringLiteral("EMISSOR"), aluno.CodigoEmissorIdentidade()},
         {QStringLiteral("UFCARTORIO"), aluno.Cartorio()->CodigoUF()},
         {QStringLiteral("CARTORIO"), aluno.Cartorio()->Codigo()}});
    // RDB$DATABASE has a single row and the joins are all LEFT, so a row comes back even when no
    // code matches, and Eof() need not be asked. AplicarNomes reads by position, from UN.SIGLA at
    // 0 to C.SERVENTIA at 12; a column added in the middle shifts the numbers there.
    AplicarNomes(aluno, [&nomes](int i) { return nomes->Valor(i); });
}

void TLGAlunos::AplicarNomes(TAluno& aluno, const std::function<QVariant(int)>& valor)
{
    const auto texto = [&valor](int i) { return valor(i).toString().trimmed(); };
    aluno.SetUFNaturalidade(texto(0));
    aluno.SetNaturalidade(texto(1));
    aluno.SetPaisOrigem(texto(2));
    aluno.SetUF(texto(3));
    aluno.SetMunicipio(texto(4));
    aluno.SetPais(texto(5));
    aluno.SetUFRG(texto(6));
    aluno.SetEmissorIdentidade(texto(7));
    aluno.Cartorio()->SetUF(texto(8));
    // Column 11 is the office's name; null means no office matched, and its municipality, name and
    // serventia stay as they were. The UF above is set regardless, since it comes from the
    // student's own code and not from the office row.
    if (!valor(11).isNull()) {
        aluno.Cartorio()->SetCodigoMunicipio(valor(9).toInt());
        aluno.Cartorio()->SetMunicipio(texto(10));
        aluno.Cartorio()->SetNome(texto(11));
        aluno.Cartorio()->SetServentia(texto(12));
    }
}

std::unique_ptr<TAluno> TLGAlunos::RecuperarAluno(qint64 codigo, bool somenteDados)
{
    auto aluno = std::make_unique<TAluno>();
    if (codigo > 0) {
        LerCampos(*aluno, codigo);
        if (!somenteDados) {
            RecuperarAlunoTurmaAtual(*aluno);
            RecuperarTurmasAEEAluno(*aluno);
            RecuperarPreMatricula(*aluno);
            RecuperarTurmasCompAluno(*aluno);
            RecuperarOcorrencias(*aluno);
            RecuperarMovimentacoes(*aluno);
            RecuperarAnexos(*aluno);
        }
    }
    RecuperarTransportes(*aluno);
    RecuperarTiposAEE(*aluno);
    RecuperarNecessidades(*aluno);
    RecuperarRecursos(*aluno);
    return aluno;
}

bool TLGAlunos::PersistirAluno(EnAcao::Valores acao, TAluno& aluno)
{
    m_ultimoErro.clear();
    // The save changes the student in place, so these three values are kept for the handler to put
    // back.
    const qint64 codigoAnterior = aluno.CodigoAluno();
    const QString senhaAnterior = aluno.Senha();
    const QString novaSenha = aluno.NovaSenha();
    try {
        TTransacaoLogica transacao(kTransacaoPersistir);
        // Only the digest of a new credential is stored; the clear text
        // leaves memory with the save.
        if (!novaSenha.isEmpty()) {
            // Works on NovaSenha alone: Senha already holds a digest, and digesting it again at
            // each save would spoil it.
            aluno.SetSenha(ControlUtils::MD5Hex(novaSenha));
            aluno.SetNovaSenha(QString());
        }
        auto procedimento = m_dados->NovoProcedimento(QStringLiteral("PROCPERSISTIRALUNO"));
        procedimento->SetParametro(QStringLiteral("INCODIGOALUNO"),
                                   codigoAnterior > 0 ? QVariant(codigoAnterior) : QVariant());
        // A read-only field has an empty Gravar, and calling an empty std::function throws, hence
        // the test.
        for (const CamposAluno::TCampo& campo : CamposAluno::Campos())
            if (campo.Gravar)
                procedimento->SetParametro(QStringLiteral("IN") + QLatin1String(campo.Nome), campo.Gravar(aluno));
        ++m_comandos;
        procedimento->Executar();
        // Set before the parts run, so that the class link and the parts that take `aluno` find a
        // new student's code in it.
        aluno.SetCodigoAluno(procedimento->Saida(QStringLiteral("OUTCODIGOALUNO")).toLongLong());

        // Each part answers for itself; the first that fails undoes the whole save.
        aluno.AlunoTurma()->SetCodigoAluno(aluno.CodigoAluno());
        // Run in this order until one answers false; later parts are then not attempted. The
        // lambdas refer to locals, so the array must not outlive this block.
        const std::pair<const char*, std::function<bool()>> partes[] = {
            {"o vínculo com a turma", [&] { return PersistirAlunoTurma(*aluno.AlunoTurma()); }},
            {"a pré-matrícula/rematrícula", [&] { return PersistirPreMatricula(aluno); }},
            {"os transportes", [&] { return PersistirListaTransportes(aluno); }},
            {"as necessidades", [&] { return PersistirListaNecessidadesAluno(aluno); }},
            {"os tipos de AEE", [&] { return PersistirListaTiposAEEPorAluno(aluno); }},
            {"os recursos", [&] { return PersistirListaRecursosPorAluno(aluno); }},
            {"os anexos", [&] { return PersistirListaAnexos(aluno); }},
        };
        // The part's own reason is in m_ultimoErro; when that is empty, trimmed drops the blank
        // left after "do aluno.". The two-argument arg fills both marks at once, so a "%1" inside
        // the reason is not replaced.
        for (const auto& [nome, salvar] : partes)
            if (!salvar())
                throw Excecao(QStringLiteral("Não foi possível salvar %1 do aluno. %2")
                                  .arg(QString::fromUtf8(nome), m_ultimoErro)
                                  .trimmed());

        if (acao == EnAcao::Inclusao)
            VelkorLog::Registra(LinhaRegistro("INCLUSÃO", aluno.CodigoAluno()));
        else if (acao == EnAcao::Alteracao)
            VelkorLog::Registra(LinhaRegistro("ALTERAÇÃO", aluno.CodigoAluno()));
        transacao.Confirmar();
    } catch (const std::exception& erro) {
        // The transaction has already been undone here. Say a new student got code 57 and then the
        // attachments failed: the code returns to 0, so a second attempt sends NULL again and not
        // the code of a row that was rolled back. NovaSenha returns too, so that attempt digests
        // it again.
        aluno.SetCodigoAluno(codigoAnterior);
        aluno.AlunoTurma()->SetCodigoAluno(codigoAnterior);
        aluno.SetSenha(senhaAnterior);
        aluno.SetNovaSenha(novaSenha);
        m_ultimoErro = QString::fromUtf8(erro.what());
        return false;
    }
    return true;
}

bool TLGAlunos::ExcluirAluno(qint64 codigo)
{
    try {
        TTransacaoLogica transacao(TextosAlunos::kTransacaoModulo);
        auto procedimento = m_dados->NovoProcedimento(QStringLiteral("PROCEXCLUIRALUNO"));
        procedimento->SetParametro(QStringLiteral("INCODIGOALUNO"), codigo);
        ++m_comandos;
        procedimento->Executar();
        VelkorLog::Registra(LinhaRegistro("EXCLUSÃO", codigo));
        transacao.Confirmar();
    } catch (const Excecao& erro) {
        // The refusal for dependants is shown to the user here, while other errors are just
        // stored. The reason is stored in both cases, so a caller that shows UltimoErro after
        // every false adds a second message to the warning.
        if (TBancoDados::EhViolacaoChaveEstrangeira(erro))
            TMensagem::Aviso(QStringLiteral("Não foi possível excluir o %1 selecionado pois existem lançamentos "
                                            "vinculados ao mesmo.")
                                 .arg(QStringLiteral("aluno")));
        m_ultimoErro = erro.Mensagem();
        return false;
    } catch (const std::exception& erro) {
        m_ultimoErro = QString::fromUtf8(erro.what());
        return false;
    }
    return true;
}

bool TLGAlunos::AbrirCadastroAluno(EnAcao::Valores acao, qint64 codigo)
{
    if (!FabricaCadastro())
        throw CadastroAlunoIndisponivelException(
            QStringLiteral("O cadastro de alunos não está disponível nesta versão do sistema."));
    bool primeiro = true;
    bool resultado = false;
    // A confirmed inclusion opens an empty window again while the windows
    // stay open after saving: a loop, each record local to its turn.
    for (;;) {
        bool confirmado = false;
        {
            // At the closing brace the locals go in reverse order: the window, then the student it
            // shows, then the transaction, rolled back unless confirmed. Each turn is thus
            // finished in the database before the next window opens.
            TTransacaoLogica transacao(TextosAlunos::kTransacaoModulo);
            const std::unique_ptr<TAluno> aluno = RecuperarAluno(acao == EnAcao::Inclusao ? 0 : codigo);
            const auto janela = FabricaCadastro()();
            confirmado = janela && janela->Executar(*aluno, acao);
            if (confirmado)
                transacao.Confirmar();
        }
        // Keeps the first window's answer: confirm, confirm, cancel still gives true.
        if (primeiro)
            resultado = confirmado;
        primeiro = false;
        if (!confirmado || acao != EnAcao::Inclusao || FecharJanelas())
            break;
    }
    return resultado;
}

// ----- lookups of a student -----

std::unique_ptr<TAluno> TLGAlunos::PrimeiroAluno(const QString& sql, const TParametros& parametros)
{
    // `sql` must give the code in its first column. A failed search reads as 0, like no match, and
    // gives an empty student; errors while reading the student found still reach the caller.
    const qint64 codigo = ConsultarValorSemErro(sql, parametros).toLongLong();
    return codigo > 0 ? RecuperarAluno(codigo, true) : std::make_unique<TAluno>();
}

std::unique_ptr<TAluno> TLGAlunos::RecuperarAlunoPorInep(qint64 codigoInep)
{
    // When several rows share the number, the ordering makes the lowest code win: 12 before 40.
    return PrimeiroAluno(QStringLiteral("SELECT FIRST 1 CODIGOALUNO FROM TABALUNO WHERE CODIGOALUNOINEP = :INEP "
                                        "ORDER BY CODIGOALUNO"),
                         {{QStringLiteral("INEP"), QString::number(codigoInep)}});
}

std::unique_ptr<TAluno> TLGAlunos::RecuperarAlunoPorNomeNascimento(const QString& nome, TData dataNascimento)
{
    return PrimeiroAluno(
        QStringLiteral("SELECT FIRST 1 CODIGOALUNO FROM TABALUNO WHERE NOME COLLATE WIN_PTBR = :NOME "
                       "AND DATANASCIMENTO = :NASCIMENTO ORDER BY CODIGOALUNO"),
        {{QStringLiteral("NOME"), nome}, {QStringLiteral("NASCIMENTO"), dataNascimento.ParaQDate()}});
}

// The keys are compared as their digits, whatever form each row keeps them
// in; an empty key finds no one.
std::unique_ptr<TAluno> TLGAlunos::RecuperarAlunoPorMatriculaCertidao(const QString& numero)
{
    // Without this test a blank number would become empty digits and could match rows whose
    // certificate is blank too.
    if (!ChavesPessoa::CertidaoPreenchida(numero))
        return std::make_unique<TAluno>();
    // The column name placed in the text is fixed here, while the typed number travels as a
    // parameter. DigitosSQL on the column and Digitos on the value must reduce to the same form,
    // or nothing matches.
    return PrimeiroAluno(QStringLiteral("SELECT FIRST 1 CODIGOALUNO FROM TABALUNO WHERE %1 = :NUMERO "
                                        "ORDER BY CODIGOALUNO")
                             .arg(ChavesPessoa::DigitosSQL(QStringLiteral("MATRICULACERTIDAO"))),
                         {{QStringLiteral("NUMERO"), ChavesPessoa::Digitos(numero)}});
}

std::unique_ptr<TAluno> TLGAlunos::RecuperarAlunoPorCPF(const QString& cpf)
{
    if (!ChavesPessoa::CPFPreenchido(cpf))
        return std::make_unique<TAluno>();
    // Same search as by certificate, with the same split between a fixed column and a parameter;
    // if two rows hold the CPF, the lowest code is returned.
    return PrimeiroAluno(QStringLiteral("SELECT FIRST 1 CODIGOALUNO FROM TABALUNO WHERE %1 = :CPF ORDER BY CODIGOALUNO")
                             .arg(ChavesPessoa::DigitosSQL(QStringLiteral("CPF"))),
                         {{QStringLiteral("CPF"), ChavesPessoa::Digitos(cpf)}});
}

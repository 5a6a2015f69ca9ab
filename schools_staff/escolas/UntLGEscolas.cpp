// TLGEscolas: the single instance, its dependencies, the module's
// transaction and the operations on a whole school.
#include "UntLGEscolas.h"

#include "ClsBancoDados.h"
#include "ClsMensagem.h"
#include "ClsProcedimento.h"
#include "ClsRegistroLogicas.h"
#include "UntCamposEscola.h"
#include "UntDataAccess.h"
#include "UntExcecoesEscolasServidores.h"
#include "UntLGConfiguracoes.h"
#include "UntLGControleAcesso.h"
#include "UntOrigemDados.h"
#include "ClsTransacaoLogica.h"
#include "UntVelkorLog.h"

namespace {
TLGEscolas::TFabricaCadastro& FabricaCadastro()
{
    static TLGEscolas::TFabricaCadastro fabrica;
    return fabrica;
}

TLGEscolas::TFabricaEquipamento& FabricaEquipamento()
{
    static TLGEscolas::TFabricaEquipamento fabrica;
    return fabrica;
}

TLGEscolas::TFabricaCursoEscola& FabricaCursoEscola()
{
    static TLGEscolas::TFabricaCursoEscola fabrica;
    return fabrica;
}

std::shared_ptr<ILigacoesEscola>& Ligacoes()
{
    static std::shared_ptr<ILigacoesEscola> ligacoes;
    return ligacoes;
}

const QString kTransacaoModulo = QStringLiteral("ESCOLAS");
const QString kTransacaoPersistir = QStringLiteral("PersistirEscola");

bool FecharJanelas()
{
    const TLGConfiguracoes* configuracoes = TLGConfiguracoes::Instancia();
    return !configuracoes || configuracoes->FecharJanelas();
}
}  // namespace

// ----- the single instance -----

const QString TLGEscolas::kOrigemConsulta = QStringLiteral("ESCOLAS");

TLGEscolas::TLGEscolas() : m_dados(std::make_unique<TDataAccess>())
{
}

TLGEscolas::~TLGEscolas()
{
    // The dependents go first: they may still use this object while they close.
    LiberarDependencias();
    FecharJanelaAoLiberar();
}

void TLGEscolas::SetFabricaCadastro(TFabricaCadastro fabrica)
{
    FabricaCadastro() = std::move(fabrica);
}

void TLGEscolas::SetFabricaEquipamento(TFabricaEquipamento fabrica)
{
    FabricaEquipamento() = std::move(fabrica);
}

void TLGEscolas::SetFabricaCursoEscola(TFabricaCursoEscola fabrica)
{
    FabricaCursoEscola() = std::move(fabrica);
}

void TLGEscolas::SetLigacoes(std::shared_ptr<ILigacoesEscola> ligacoes)
{
    Ligacoes() = std::move(ligacoes);
}

void TLGEscolas::CriarDependencias()
{
    m_dependencias.Criar();
}

void TLGEscolas::LiberarDependencias()
{
    m_dependencias.Liberar();
}

void TLGEscolas::CriarServidores()
{
    m_dependencias.Criar(EnModulos::ModuloServidores);
}

void TLGEscolas::IniciarTransacao()
{
    m_dados->IniciaTransacao(kTransacaoModulo);
}

void TLGEscolas::ConfirmarTransacao()
{
    m_dados->ConfirmaTransacao(kTransacaoModulo);
}

void TLGEscolas::CancelarTransacao()
{
    m_dados->CancelaTransacao(kTransacaoModulo);
}

// ----- statements -----

TLGEscolas::TConsulta TLGEscolas::Consultar(const QString& sql, const TParametros& parametros)
{
    TBancoDados* banco = m_dados->GetDatabase();
    if (m_bancoConsultas != banco) {
        for (auto& [texto, livres] : m_consultas)
            livres.clear();
        m_bancoConsultas = banco;
    }
    // The texts are the module's own, values going as parameters: a few
    // dozen, and none is ever dropped, so a handle can keep where its
    // statement goes back to (the map's entries do not move).
    std::vector<std::unique_ptr<TComandoSQL>>& livres = m_consultas[sql];
    TConsulta comando(nullptr, TDevolveConsulta{this, &livres});
    if (livres.empty()) {
        comando.reset(m_dados->NovoSQL().release());
        comando->SetSQL(sql);
    } else {
        comando.reset(livres.back().release());
        livres.pop_back();
        comando->LimparParametros();
    }
    comando->SetParametros(parametros);
    ++m_comandos;
    // A statement the database refused stays prepared: a refused link is
    // an item the batch takes again one at a time, not a broken statement.
    comando->Executar();
    return comando;
}

void TLGEscolas::TDevolveConsulta::operator()(TComandoSQL* comando) const
{
    std::unique_ptr<TComandoSQL> devolvido(comando);
    devolvido->Fechar();
    // One prepared on a connection since left stays out.
    if (devolvido->Banco() && devolvido->Banco() == Logica->m_bancoConsultas)
        Livres->push_back(std::move(devolvido));
}

TProcedimento& TLGEscolas::Procedimento(TProcedimentoItem& guardado, const QString& nome)
{
    TBancoDados* banco = m_dados->GetDatabase();
    if (!guardado.Procedimento || guardado.Banco != banco) {
        guardado.Procedimento = m_dados->NovoProcedimento(nome);
        guardado.Banco = banco;
    }
    guardado.Procedimento->LimparParametros();
    return *guardado.Procedimento;
}

QVariant TLGEscolas::ConsultarValor(const QString& sql, const TParametros& parametros)
{
    const auto comando = Consultar(sql, parametros);
    return comando->Eof() ? QVariant() : comando->Valor(0);
}

QStringList TLGEscolas::ConsultarTextos(const QString& sql, const TParametros& parametros)
{
    QStringList textos;
    for (auto comando = Consultar(sql, parametros); !comando->Eof(); comando->Proximo())
        textos.append(comando->Valor(0).toString());
    return textos;
}

void TLGEscolas::Executar(const QString& sql, const TParametros& parametros)
{
    Consultar(sql, parametros);
}

// ----- whole schools -----

void TLGEscolas::LerCampos(TEscola& escola, int codigo)
{
    TProcedimento* procedimento = &Procedimento(m_procedimentoLeitura, QStringLiteral("PROCRECUPERARESCOLA"));
    procedimento->SetParametro(QStringLiteral("INCODIGOESCOLA"), codigo);
    ++m_comandos;
    procedimento->Executar();
    for (const CamposEscola::TCampo& campo : CamposEscola::Campos())
        campo.Ler(escola, procedimento->Saida(QStringLiteral("OUT") + QLatin1String(campo.Nome)));

    // The names of the state, the municipality and the district, in one go.
    const auto nomes = Consultar(
        QStringLiteral("SELECT U.SIGLA, M.NOME AS MUNICIPIO, D.NOME AS DISTRITO FROM RDB$DATABASE "
                       "LEFT JOIN TABUF U ON U.CODIGOUF = :UF "
                       "LEFT JOIN TABMUNICIPIO M ON M.CODIGOMUNICIPIO = :MUNICIPIO "
                       "LEFT JOIN TABDISTRITO D ON D.CODIGOMUNICIPIO = :MUNICIPIO AND D.CODIGODISTRITO = :DISTRITO"),
        {{QStringLiteral("UF"), escola.CodigoUf()},
         {QStringLiteral("MUNICIPIO"), escola.CodigoMunicipio()},
         {QStringLiteral("DISTRITO"), escola.CodigoDistrito()}});
    escola.SetUF(nomes->Valor(0).toString().trimmed());
    escola.SetMunicipio(nomes->Valor(1).toString());
    escola.SetDistrito(nomes->Valor(2).toString());
    escola.SetEnderecoResumido(MontarEnderecoCompleto(escola));
}

std::unique_ptr<TEscola> TLGEscolas::RecuperarEscola(int codigo, bool carregarListas, bool carregarCursos,
                                                     bool carregarTurmas)
{
    auto escola = std::make_unique<TEscola>();
    escola->SetCodigoEscola(codigo);
    LerCampos(*escola, codigo);
    escola->SetCodigoEscola(codigo);

    ILigacoesEscola* ligacoes = Ligacoes().get();
    if (carregarCursos)
        RecuperarCursosEscola(*escola);
    if (carregarTurmas && ligacoes)
        ligacoes->RecuperarTurmasEscola(*escola);
    if (carregarListas) {
        if (ligacoes) {
            ligacoes->RecuperarServidoresEscola(*escola);
            ligacoes->RecuperarFuncionariosCenso(*escola);
        }
        for (int familia = 0; familia < VinculosEscola::kQuantidade; ++familia)
            RecuperarLista(VinculosEscola::EnFamilia(familia), *escola);
    }
    return escola;
}

bool TLGEscolas::PersistirEscola(EnAcao::Valores acao, TEscola& escola)
{
    m_ultimoErro.clear();
    const int codigoAnterior = escola.CodigoEscola();
    bool listasPendentes = false;
    for (int familia = 0; familia < VinculosEscola::kQuantidade && !listasPendentes; ++familia)
        listasPendentes = PossuiPendencias(VinculosEscola::EnFamilia(familia), escola);
    try {
        // Inside a caller's unit with no list to write, the save and its log
        // line are the one call below, and a statement that fails leaves
        // nothing behind: a savepoint would have nothing to undo (an import
        // saves hundreds of schools inside its unit). Otherwise the unit (or
        // its savepoint) undoes a save that failed half-way through its lists.
        TTransacaoLogica transacao(kTransacaoPersistir, listasPendentes ? TTransacaoLogica::EnEscopo::Sempre
                                                                        : TTransacaoLogica::EnEscopo::SoSemUnidade);
        // Prepared once per connection: a census import saves hundreds of
        // schools, and preparing this call costs more than running it.
        TProcedimento* procedimento = &Procedimento(m_procedimentoEscola, QStringLiteral("PROCPERSISTIRESCOLA"));
        procedimento->SetParametro(QStringLiteral("INCODIGOESCOLA"),
                                   codigoAnterior > 0 ? QVariant(codigoAnterior) : QVariant());
        // The inputs' names, written once: an import saves hundreds of schools.
        static const QStringList entradas = [] {
            QStringList nomes;
            for (const CamposEscola::TCampo& campo : CamposEscola::Campos())
                nomes << QStringLiteral("IN") + QLatin1String(campo.Nome);
            return nomes;
        }();
        const std::vector<CamposEscola::TCampo>& campos = CamposEscola::Campos();
        for (size_t i = 0; i < campos.size(); ++i)
            procedimento->SetParametro(entradas[qsizetype(i)], campos[i].Gravar(escola));
        // The log line goes in the same call, written by the procedure once
        // it knows the school's code ('%1'); a line it cannot write is lost,
        // as VelkorLog's are, and a save that fails writes none.
        static const QString inclusao = VelkorLog::TextoInclusao(EnModulos::ModuloEscolas, QStringLiteral("%1"));
        static const QString alteracao = VelkorLog::TextoAlteracao(EnModulos::ModuloEscolas, QStringLiteral("%1"));
        procedimento->SetParametro(QStringLiteral("INCODIGOUSUARIO"), VelkorLog::CodigoUsuarioLogado());
        procedimento->SetParametro(QStringLiteral("INACAO"), acao == EnAcao::Inclusao    ? QVariant(inclusao)
                                                             : acao == EnAcao::Alteracao ? QVariant(alteracao)
                                                                                         : QVariant());
        ++m_comandos;
        procedimento->Executar();
        escola.SetCodigoEscola(procedimento->Saida(QStringLiteral("OUTCODIGOESCOLA")).toInt());

        for (int familia = 0; familia < VinculosEscola::kQuantidade && listasPendentes; ++familia)
            if (!PersistirLista(VinculosEscola::EnFamilia(familia), escola))
                throw Excecao(m_ultimoErro);

        transacao.Confirmar();
    } catch (const std::exception& erro) {
        // Nothing of the save is kept: a new school has no code yet.
        escola.SetCodigoEscola(codigoAnterior);
        m_ultimoErro = QString::fromUtf8(erro.what());
        return false;
    }
    AtualizarConsulta();
    return true;
}

bool TLGEscolas::ExcluirEscola(int codigo)
{
    try {
        TTransacaoLogica transacao(kTransacaoModulo);
        auto procedimento = m_dados->NovoProcedimento(QStringLiteral("PROCEXCLUIRESCOLA"));
        procedimento->SetParametro(QStringLiteral("INCODIGOESCOLA"), codigo);
        ++m_comandos;
        procedimento->Executar();
        VelkorLog::RegistraExclusao(EnModulos::ModuloEscolas, codigo);
        transacao.Confirmar();
    } catch (const Excecao& erro) {
        if (TBancoDados::EhViolacaoChaveEstrangeira(erro))
            TMensagem::Aviso(QStringLiteral("Não foi possível excluir a %1 selecionada pois existem lançamentos "
                                            "vinculados à mesma.")
                                 .arg(QStringLiteral("escola")));
        else
            TMensagem::ErroInesperado(erro, QStringLiteral("excluir a escola"));
        return false;
    } catch (const std::exception& erro) {
        TMensagem::ErroInesperado(erro, QStringLiteral("excluir a escola"));
        return false;
    }
    AtualizarConsulta();
    return true;
}

bool TLGEscolas::AbrirCadastro(EnAcao::Valores acao, int codigo, int& codigoSalvo)
{
    if (!FabricaCadastro())
        throw CadastroIndisponivelException(
            QStringLiteral("O cadastro de escolas não está disponível nesta versão do sistema."));
    bool confirmado = false;
    {
        TTransacaoLogica transacao(kTransacaoModulo);
        auto escola = RecuperarEscola(acao == EnAcao::Inclusao ? 0 : codigo, true, true, true);
        const auto janela = FabricaCadastro()();
        confirmado = janela && janela->Executar(*escola, acao);
        if (confirmado) {
            transacao.Confirmar();
            codigoSalvo = escola->CodigoEscola();
        }
    }
    AtualizarConsulta();
    return confirmado;
}

bool TLGEscolas::CadastrarEscola(EnAcao::Valores acao, int codigo)
{
    int codigoSalvo = 0;
    const bool resultado = AbrirCadastro(acao, codigo, codigoSalvo);
    // After a confirmed inclusion: the new school at once for what needs its
    // code, then, while the windows stay open, a further new school.
    bool incluiu = resultado && acao == EnAcao::Inclusao;
    while (incluiu) {
        int ignorado = 0;
        AbrirCadastro(EnAcao::Alteracao, codigoSalvo, ignorado);
        if (FecharJanelas())
            break;
        incluiu = AbrirCadastro(EnAcao::Inclusao, 0, codigoSalvo);
    }
    return resultado;
}

QString TLGEscolas::MontarEnderecoCompleto(const TEscola& escola)
{
    return escola.EnderecoCompleto();
}

// ----- equipment window and the small checks of the lists -----

bool TLGEscolas::CadastrarEquipamento(EnAcao::Valores acao, TItemVinculoEscola& equipamento)
{
    if (!FabricaEquipamento())
        throw CadastroIndisponivelException(
            QStringLiteral("O cadastro de equipamentos não está disponível nesta versão do sistema."));
    TTransacaoLogica transacao(QStringLiteral("Equipamentos"));
    const auto janela = FabricaEquipamento()();
    const bool confirmado = janela && janela->Executar(equipamento, acao);
    if (confirmado)
        transacao.Confirmar();
    return confirmado;
}

bool TLGEscolas::AlterarEquipamento(TItemVinculoEscola& equipamento)
{
    return CadastrarEquipamento(EnAcao::Alteracao, equipamento);
}

// ----- course links -----

bool TLGEscolas::CadastrarCursoEscola(EnAcao::Valores acao, TEscola& escola, TVinculoCursoEscola* vinculo)
{
    if (!FabricaCursoEscola())
        throw CadastroIndisponivelException(
            QStringLiteral("O vínculo de cursos da escola não está disponível nesta versão do sistema."));
    bool confirmado = false;
    for (;;) {
        TTransacaoLogica transacao(QStringLiteral("VinculoEscolaCurso"));
        std::unique_ptr<TVinculoCursoEscola> novo;
        TVinculoCursoEscola* editado = vinculo;
        if (!editado) {
            novo = std::make_unique<TVinculoCursoEscola>();
            novo->SetCodigoEscola(escola.CodigoEscola());
            novo->SetNomeEscola(escola.Nome());
            editado = novo.get();
        }
        const auto janela = FabricaCursoEscola()();
        if (!janela || !janela->Executar(*editado, escola, acao))
            break;
        transacao.Confirmar();
        confirmado = true;
        if (acao != EnAcao::Inclusao || !novo)
            break;
        escola.VinculosCursos()->Adiciona(std::move(novo));
        if (FecharJanelas())
            break;
        vinculo = nullptr;
    }
    return confirmado;
}

bool TLGEscolas::TemPermissao(const QString& acao)
{
    const TLGControleAcesso* acesso = TLGControleAcesso::Instancia();
    return acesso && acesso->TemPermissao(EnModulos::ModuloEscolas, acao);
}

// TLGLivros: the single instance, the query window, and reading, saving,
// duplicating and deleting books.
#include "UntLGLivros.h"

#include "ClsBancoDados.h"
#include "ClsDialogos.h"
#include "ClsMensagem.h"
#include "ClsRegistroModulos.h"
#include "ClsTransacaoLogica.h"
#include "NxqGerenciadorFiltros.h"
#include "NxqGradeConsulta.h"
#include "NxqListaColunas.h"
#include "UntDataAccess.h"
#include "UntExcecoes.h"
#include "UntLGConfiguracoes.h"
#include "UntLGControleAcesso.h"
#include "UntOrigemDados.h"
#include "UntUICadastroLivros.h"
#include "UntColunasLivros.h"
#include "UntUIConsultaLivros.h"
#include "UntVelkorLog.h"

#include <ibase.h>

#include <QAction>
#include <QDate>
#include <QMdiSubWindow>

namespace {
TLGLivros* g_instancia = nullptr;

const QString kTransacaoPersistir = QStringLiteral("PersistirLivro");
const QString kAvisoVinculado =
    QStringLiteral("Não foi possível excluir o %1 selecionado pois existem lançamentos vinculados ao mesmo.");

QString Texto(const QVariant& valor)
{
    return valor.isNull() ? QString() : valor.toString();
}

TData DataDe(const QVariant& valor)
{
    if (valor.isNull())
        return TData();
    return TData::DeQDate(valor.typeId() == QMetaType::QDateTime ? valor.toDateTime().date() : valor.toDate());
}

QVariant DataParametro(TData data)
{
    return data.Definida() ? QVariant(data.ParaQDate()) : QVariant();
}

QString SimNao(bool valor)
{
    return valor ? QStringLiteral("SIM") : QStringLiteral("NÃO");
}

void FecharJanela(QWidget* janela)
{
    if (!janela)
        return;
    janela->close();
    auto* moldura = qobject_cast<QMdiSubWindow*>(janela->parentWidget());
    delete (moldura ? static_cast<QWidget*>(moldura) : janela);
}
}  // namespace

const QString TLGLivros::kTransacao = QStringLiteral("LIVROS");
const QString TLGLivros::kTransacaoEmprestimos = QStringLiteral("EmprestimosLivro");
const QString TLGLivros::kOrigem = QStringLiteral("LIVROS");

QString EnAcaoEmprestimo::ToStr(int acao)
{
    switch (acao) {
    case Emprestimo:
        return QStringLiteral("Empréstimo");
    case Devolucao:
        return QStringLiteral("Devolução");
    case Prorrogacao:
        return QStringLiteral("Prorrogação");
    default:
        return QString();
    }
}

// ----- the single instance -----

TLGLivros::TLGLivros() : m_dados(std::make_unique<TDataAccess>())
{
}

TLGLivros* TLGLivros::Criar()
{
    if (!g_instancia)
        g_instancia = new TLGLivros();  // owned through the module-level reference, freed by Liberar
    return g_instancia;
}

TLGLivros* TLGLivros::Instancia()
{
    return g_instancia;
}

void TLGLivros::Liberar()
{
    TLGLivros* instancia = g_instancia;
    if (!instancia || instancia->m_liberando)
        return;
    instancia->m_liberando = true;
    g_instancia = nullptr;
    delete instancia;
}

TLGLivros::~TLGLivros()
{
    // The window shows this object's data source: it goes first.
    QObject::disconnect(m_janelaDestruida);
    QWidget* janela = m_janela;
    m_janela = nullptr;
    FecharJanela(janela);
    Locatarios::LiberarDependencias();
    if (g_instancia == this)
        g_instancia = nullptr;
}

// ----- permissions and settings -----

namespace {
// Without access control or anyone logged in, everything is allowed.
bool SemControleAcesso()
{
    const TLGControleAcesso* acesso = TLGControleAcesso::Instancia();
    return !acesso || !acesso->UsuarioLogado();
}
}  // namespace

bool TLGLivros::TemPermissao(const QString& acao)
{
    return SemControleAcesso() || TLGControleAcesso::Instancia()->TemPermissao(EnModulos::ModuloLivros, acao);
}

bool TLGLivros::PodeEmprestar()
{
    return SemControleAcesso() || TPermissaoLivro::Emprestar();
}

bool TLGLivros::PodeDevolver()
{
    return SemControleAcesso() || TPermissaoLivro::Devolver();
}

bool TLGLivros::FecharJanelas()
{
    const TLGConfiguracoes* configuracoes = TLGConfiguracoes::Instancia();
    return !configuracoes || configuracoes->FecharJanelas();
}

int TLGLivros::PrazoDevolucao()
{
    const TLGConfiguracoes* configuracoes = TLGConfiguracoes::Instancia();
    return configuracoes ? configuracoes->PrazoDevolucaoLivro() : 0;
}

QString TLGLivros::UsuarioLogado()
{
    const TLGControleAcesso* acesso = TLGControleAcesso::Instancia();
    const TContaUsuario* conta = acesso ? acesso->UsuarioLogado() : nullptr;
    return conta ? conta->NomeUsuario() : QString();
}

namespace {
void Exigir(bool permitido, const QString& operacao)
{
    if (!permitido)
        throw PermissaoNegadaException(
            QStringLiteral("Este usuário não possui permissão para %1.").arg(operacao));
}

void ExigirCadastro(EnAcao::Valores acao)
{
    switch (acao) {
    case EnAcao::Inclusao:
        Exigir(TLGLivros::TemPermissao(QStringLiteral("Incluir")), QStringLiteral("incluir livros"));
        break;
    case EnAcao::InclusaoCopia:
        Exigir(TLGLivros::TemPermissao(QStringLiteral("Incluir")) && TLGLivros::TemPermissao(QStringLiteral("Duplicar")),
               QStringLiteral("duplicar livros"));
        break;
    case EnAcao::Alteracao:
        Exigir(TLGLivros::TemPermissao(QStringLiteral("Alterar")), QStringLiteral("alterar livros"));
        break;
    default:
        Exigir(TLGLivros::TemPermissao(QStringLiteral("Visualizar")), QStringLiteral("visualizar livros"));
        break;
    }
}
}  // namespace

// ----- the query window -----

void TLGLivros::AbrirConsulta()
{
    if (!m_janela) {
        m_janela = new TUIConsultaLivros(*this, RegistroModulos::JanelaPrincipal());  // freed on close
        m_janelaDestruida = QObject::connect(m_janela, &QObject::destroyed, [this] {
            m_janela = nullptr;
            TLGLivros::Liberar();
        });
    }
    m_janela->Exibir();
}

void TLGLivros::AtualizarConsulta()
{
    if (TOrigemDados* origem = m_dados->OrigemDados(SlotConsulta)) {
        try {
            origem->Atualiza();
        } catch (const DBConnectionException&) {
            throw;
        } catch (const std::exception& e) {
            qWarning("Grade de livros não atualizada: %s", e.what());
        }
    }
}

void TLGLivros::FiltrarSituacao(const QString& situacao)
{
    TGerenciadorFiltros* filtros = m_janela ? m_janela->Filtros() : nullptr;
    if (!filtros)
        return;
    filtros->RestauraFiltros();
    filtros->AplicaFiltros();
    const TListaColunas colunas(DeclaracaoConsultaLivros().Colunas);
    const auto adicionar = [&](const QString& campo, const QString& tipo, int operador, const QString& valor) {
        auto filtro = std::make_unique<TFiltro>();
        filtro->SetAtivo(true);
        filtro->SetNomeColuna(colunas.ColunaPorCampo(campo)->Titulo);
        filtro->SetCampoBD(campo);
        filtro->SetTipoDados(tipo);
        filtro->SetOperador(operador);
        filtro->SetValor(valor);
        filtro->SetOperadorLogico(Filtros::E);
        filtros->AdicionaFiltro(std::move(filtro));
    };
    if (situacao == QLatin1String("disponivel")) {
        adicionar(QStringLiteral("EMPRESTADO"), Filtros::kTexto, Filtros::Igual, QStringLiteral("NÃO"));
    } else if (situacao == QLatin1String("emprestado")) {
        adicionar(QStringLiteral("EMPRESTADO"), Filtros::kTexto, Filtros::Igual, QStringLiteral("SIM"));
    } else if (situacao == QLatin1String("atrasado")) {
        // Due before today: a book due today is not late yet.
        adicionar(QStringLiteral("DATADEVOLUCAOPREVISTA"), Filtros::kData, Filtros::Diferente,
                  QStringLiteral("30/12/1899"));
        adicionar(QStringLiteral("DATADEVOLUCAOPREVISTA"), Filtros::kData, Filtros::Menor,
                  QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    } else if (situacao == QLatin1String("inativo")) {
        adicionar(QStringLiteral("INATIVO"), Filtros::kTexto, Filtros::Igual, QStringLiteral("SIM"));
    }
}

bool TLGLivros::Filtrar(const QString& titulo)
{
    TGerenciadorFiltros* filtros = m_janela ? m_janela->Filtros() : nullptr;
    if (!filtros || !filtros->MostraFiltros(titulo))
        return false;
    filtros->GuardaFiltros();
    m_janela->AtualizarFiltros();
    return true;
}

void TLGLivros::LimparFiltros(const QString& titulo)
{
    TGerenciadorFiltros* filtros = m_janela ? m_janela->Filtros() : nullptr;
    if (!filtros)
        return;
    if (titulo.compare(QLatin1String("todos"), Qt::CaseInsensitive) == 0)
        filtros->LimpaFiltros();
    else
        filtros->ExcluiFiltrosColuna(titulo);
    m_janela->AtualizarFiltros();
}

bool TLGLivros::PossuiFiltros() const
{
    const TGerenciadorFiltros* filtros = m_janela ? m_janela->Filtros() : nullptr;
    return filtros && filtros->PossuiFiltros();
}

int TLGLivros::Localizar(const QString& titulo, int x, int y)
{
    TGerenciadorFiltros* filtros = m_janela ? m_janela->Filtros() : nullptr;
    return filtros ? filtros->Localizar(titulo, x, y) : 0;
}

void TLGLivros::OrdenarConsulta(const QString& campo, bool crescente)
{
    if (!m_janela)
        return;
    const TGradeConsulta* grade = m_janela->Grade();
    for (int i = 0; i < grade->QuantidadeColunas(); ++i)
        if (grade->Coluna(i).Modelo.Campo == campo) {
            m_janela->Ordenar(i, crescente);
            return;
        }
}

void TLGLivros::ImprimirGrid()
{
    if (QAction* imprimir = m_janela ? m_janela->Acao("ActImprimir") : nullptr)
        imprimir->trigger();
}

// ----- the registration window -----

bool TLGLivros::AbrirCadastroLivro(EnAcao::Valores acao, int codigo, QWidget* pai)
{
    ExigirCadastro(acao);
    return TUICadastro::AbrirRepetindo(acao, FecharJanelas(), [&] { return AbrirCadastroUmaVez(acao, codigo, pai); });
}

int TLGLivros::ExecutarCadastro(TLivro& livro, EnAcao::Valores acao, QWidget* pai)
{
    int resultado = QDialog::Rejected;
    {
        TTransacaoLogica transacao(kTransacao);
        TUICadastroLivros janela(*this, acao, pai);
        resultado = janela.Editar(livro) ? QDialog::Accepted : QDialog::Rejected;
        if (resultado == QDialog::Accepted)
            transacao.Confirmar();
    }
    AtualizarConsulta();
    return resultado;
}

bool TLGLivros::AbrirCadastroUmaVez(EnAcao::Valores acao, int codigo, QWidget* pai)
{
    std::unique_ptr<TLivro> livro = RecuperarLivro(acao == EnAcao::Inclusao ? 0 : codigo);
    // A stored book always has its identification: none means it is gone.
    if (!livro || (acao != EnAcao::Inclusao && livro->Identificacao().isEmpty())) {
        TMensagem::Erro(QStringLiteral("Não foi possível carregar o livro selecionado."));
        return false;
    }
    return ExecutarCadastro(*livro, acao, pai) == QDialog::Accepted;
}

int TLGLivros::DuplicarLivro(int codigo, QWidget* pai)
{
    ExigirCadastro(EnAcao::InclusaoCopia);
    std::unique_ptr<TLivro> copia;
    {
        const std::unique_ptr<TLivro> livro = RecuperarLivro(codigo);
        if (!livro || codigo <= 0 || livro->Identificacao().isEmpty())
            return 0;
        copia = livro->NovoExemplar();
    }
    return ExecutarCadastro(*copia, EnAcao::InclusaoCopia, pai);
}

// ----- reading -----

std::unique_ptr<TComandoSQL> TLGLivros::Consultar(const QString& sql, const TParametros& parametros)
{
    auto comando = m_dados->NovoSQL();
    comando->SetSQL(sql);
    comando->SetParametros(parametros);
    comando->Executar();
    return comando;
}

std::unique_ptr<TLivro> TLGLivros::RecuperarLivro(int codigo)
{
    try {
        auto livro = std::make_unique<TLivro>();
        auto p = m_dados->NovoProcedimento(QStringLiteral("PROCRECUPERARLIVRO"));
        p->SetParametro(QStringLiteral("INCODIGOLIVRO"), codigo);
        p->Executar();
        const auto saida = [&](const char* nome) { return p->Saida(QString::fromLatin1(nome)); };
        livro->SetCodigo(codigo);
        livro->SetIdentificacao(Texto(saida("OUTIDENTIFICACAO")));
        livro->SetDataAquisicao(DataDe(saida("OUTDATAAQUISICAO")));
        livro->SetTitulo(Texto(saida("OUTTITULO")));
        livro->SetAutores(Texto(saida("OUTAUTORES")));
        livro->SetEditora(Texto(saida("OUTEDITORA")));
        livro->SetEdicao(Texto(saida("OUTEDICAO")));
        livro->SetVolume(Texto(saida("OUTVOLUME")));
        livro->SetAno(Texto(saida("OUTANO")));
        livro->SetIsbn(Texto(saida("OUTISBN")));
        livro->SetLocalizacao(Texto(saida("OUTLOCALIZACAO")));
        livro->SetIdioma(Texto(saida("OUTIDIOMA")));
        livro->SetCategoria(Texto(saida("OUTCATEGORIA")));
        livro->SetAssunto(Texto(saida("OUTASSUNTO")));
        livro->SetClassificacao(Texto(saida("OUTCLASSIFICACAO")));
        livro->SetResenha(Texto(saida("OUTRESENHA")));
        livro->SetEmprestado(Texto(saida("OUTEMPRESTADO")).toUpper() == QLatin1String("SIM"));
        livro->SetInativo(Texto(saida("OUTINATIVO")).toUpper() == QLatin1String("SIM"));
        livro->SetDataInativo(DataDe(saida("OUTDATAINATIVO")));
        livro->SetMotivoInativo(Texto(saida("OUTMOTIVOINATIVO")));
        livro->SetObservacao(Texto(saida("OUTOBSERVACAO")));
        return livro;
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception& e) {
        qWarning("Livro %d não lido: %s", codigo, e.what());
        return nullptr;
    }
}

bool TLGLivros::IdentificacaoEmUso(int codigo, const QString& identificacao)
{
    const auto c = Consultar(QStringLiteral("SELECT FIRST 1 CODIGOLIVRO FROM TABLIVROS WHERE IDENTIFICACAO = :ID"),
                             {{QStringLiteral("ID"), identificacao}});
    return !c->Eof() && c->Valor(0).toInt() != codigo;
}

QStringList TLGLivros::ListarDistintos(const QString& campo)
{
    // The field is one of the fixed names below, never a user's text.
    QStringList textos;
    try {
        for (auto c = Consultar(QStringLiteral("SELECT DISTINCT %1 FROM TABLIVROS WHERE %1 IS NOT NULL AND %1 <> '' "
                                               "ORDER BY %1")
                                    .arg(campo));
             !c->Eof(); c->Proximo())
            textos.append(c->Valor(0).toString());
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception& e) {
        qWarning("Lista de livros não lida: %s", e.what());
    }
    return textos;
}

QStringList TLGLivros::ListarAutores() { return ListarDistintos(QStringLiteral("AUTORES")); }
QStringList TLGLivros::ListarEditoras() { return ListarDistintos(QStringLiteral("EDITORA")); }
QStringList TLGLivros::ListarLocalizacoes() { return ListarDistintos(QStringLiteral("LOCALIZACAO")); }
QStringList TLGLivros::ListarIdiomas() { return ListarDistintos(QStringLiteral("IDIOMA")); }
QStringList TLGLivros::ListarCategorias() { return ListarDistintos(QStringLiteral("CATEGORIA")); }
QStringList TLGLivros::ListarAssuntos() { return ListarDistintos(QStringLiteral("ASSUNTO")); }
QStringList TLGLivros::ListarClassificacoes() { return ListarDistintos(QStringLiteral("CLASSIFICACAO")); }

// ----- saving and deleting -----

void TLGLivros::RegistrarErro(const std::exception& erro)
{
    const auto* excecao = dynamic_cast<const Excecao*>(&erro);
    m_ultimoErro = excecao ? excecao->Mensagem() : QString::fromUtf8(erro.what());
    const auto* banco = dynamic_cast<const EErroBanco*>(&erro);
    if (!banco)
        return;
    const QString original = banco->MensagemOriginal();
    if (original.contains(QLatin1String("EXCLIVROEMPRESTADO")) ||
        original.contains(QLatin1String("UNQHISTORICOSLIVROS_ABERTO"))) {
        m_conflito = true;
        m_ultimoErro = QStringLiteral("Não é possível realizar a operação, pois o livro selecionado já está emprestado.");
    } else if (original.contains(QLatin1String("EXCLIVRONAOEMPRESTADO"))) {
        m_conflito = true;
        m_ultimoErro =
            QStringLiteral("Não é possível realizar a operação, pois o livro selecionado ainda não foi emprestado.");
    } else if (banco->PossuiCodigo(isc_lock_conflict) || banco->PossuiCodigo(isc_update_conflict) ||
               banco->PossuiCodigo(isc_deadlock) || banco->PossuiCodigo(isc_no_dup)) {
        // Another workstation holds the book right now: the layer's own words.
        m_conflito = true;
    }
}

bool TLGLivros::PersistirLivro(EnAcao::Valores acao, TLivro& livro)
{
    m_ultimoErro.clear();
    m_conflito = false;
    const int codigoAnterior = livro.Codigo();
    try {
        ExigirCadastro(acao == EnAcao::Visualizacao ? EnAcao::Alteracao : acao);
        TTransacaoLogica transacao(kTransacaoPersistir);
        auto p = m_dados->NovoProcedimento(QStringLiteral("PROCPERSISTIRLIVRO"));
        const auto entrada = [&](const char* nome, const QVariant& valor) {
            p->SetParametro(QString::fromLatin1(nome), valor);
        };
        entrada("INCODIGOLIVRO", livro.Codigo() > 0 ? QVariant(livro.Codigo()) : QVariant());
        entrada("INIDENTIFICACAO", livro.Identificacao());
        entrada("INDATAAQUISICAO", DataParametro(livro.DataAquisicao()));
        entrada("INTITULO", livro.Titulo());
        entrada("INAUTORES", livro.Autores());
        entrada("INEDITORA", livro.Editora());
        entrada("INEDICAO", livro.Edicao());
        entrada("INVOLUME", livro.Volume());
        entrada("INANO", livro.Ano().isEmpty() ? QVariant() : QVariant(livro.Ano()));
        entrada("INISBN", livro.Isbn());
        entrada("INLOCALIZACAO", livro.Localizacao());
        entrada("INIDIOMA", livro.Idioma());
        entrada("INCATEGORIA", livro.Categoria());
        entrada("INASSUNTO", livro.Assunto());
        entrada("INCLASSIFICACAO", livro.Classificacao());
        entrada("INRESENHA", livro.Resenha());
        entrada("INEMPRESTADO", SimNao(livro.Emprestado()));
        entrada("ININATIVO", SimNao(livro.Inativo()));
        entrada("INDATAINATIVO", DataParametro(livro.DataInativo()));
        entrada("INMOTIVOINATIVO", livro.MotivoInativo());
        entrada("INOBSERVACAO", livro.Observacao());
        p->Executar();
        livro.SetCodigo(p->Saida(QStringLiteral("OUTCODIGOLIVRO")).toInt());
        if (acao == EnAcao::Inclusao)
            VelkorLog::RegistraInclusao(EnModulos::ModuloLivros, livro.Codigo());
        else if (acao == EnAcao::Alteracao)
            VelkorLog::RegistraAlteracao(EnModulos::ModuloLivros, livro.Codigo());
        transacao.Confirmar();
    } catch (const DBConnectionException&) {
        livro.SetCodigo(codigoAnterior);
        throw;
    } catch (const std::exception& e) {
        livro.SetCodigo(codigoAnterior);
        RegistrarErro(e);
        return false;
    }
    AtualizarConsulta();
    return true;
}

bool TLGLivros::ExcluirLivro(int codigo)
{
    m_ultimoErro.clear();
    m_conflito = false;
    Exigir(TemPermissao(QStringLiteral("Excluir")), QStringLiteral("excluir livros"));
    try {
        TTransacaoLogica transacao(kTransacao);
        auto p = m_dados->NovoProcedimento(QStringLiteral("PROCEXCLUIRLIVRO"));
        p->SetParametro(QStringLiteral("INCODIGOLIVRO"), codigo);
        p->Executar();
        VelkorLog::RegistraExclusao(EnModulos::ModuloLivros, codigo);
        transacao.Confirmar();
    } catch (const DBConnectionException&) {
        throw;
    } catch (const Excecao& e) {
        RegistrarErro(e);
        if (TBancoDados::EhViolacaoChaveEstrangeira(e))
            TMensagem::Aviso(kAvisoVinculado.arg(QStringLiteral("Livro")));
        return false;
    } catch (const std::exception& e) {
        RegistrarErro(e);
        return false;
    }
    AtualizarConsulta();
    return true;
}

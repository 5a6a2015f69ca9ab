// TLGLivros: the single instance, and reading, saving, duplicating and
// deleting books.
#include "UntLGLivros.h"

#include "ClsBancoDados.h"
#include "ClsMensagem.h"
#include "ClsMensagensBanco.h"
#include "ClsTransacaoLogica.h"
#include "UntDataAccess.h"
#include "UntExcecoes.h"
#include "UntLGConfiguracoes.h"
#include "UntLGControleAcesso.h"
#include "UntOrigemDados.h"
#include "UntVelkorLog.h"

#include <ibase.h>

#include <QDate>

namespace {
const QString kTransacaoPersistir = QStringLiteral("PersistirLivro");
// ExcluirLivro fills %1 with the kind of record, "Livro".
const QString kAvisoVinculado =
    QStringLiteral("Não foi possível excluir o %1 selecionado pois existem lançamentos vinculados ao mesmo.");

QString Texto(const QVariant& valor)
{
    // Null and empty text become the same here, so a book once read no longer tells them apart.
    return valor.isNull() ? QString() : valor.toString();
}

TData DataDe(const QVariant& valor)
{
    if (valor.isNull())
        return TData();
    // The value may come as a timestamp or as a plain date; only the day is kept.
    return TData::DeQDate(valor.typeId() == QMetaType::QDateTime ? valor.toDateTime().date() : valor.toDate());
}

QVariant DataParametro(TData data)
{
    // The way back from DataDe: an undefined date goes to the database as null.
    return data.Definida() ? QVariant(data.ParaQDate()) : QVariant();
}

QString SimNao(bool valor)
{
    return valor ? QStringLiteral("SIM") : QStringLiteral("NÃO");
}
}  // namespace

const QString TLGLivros::kTransacao = QStringLiteral("LIVROS");
const QString TLGLivros::kTransacaoEmprestimos = QStringLiteral("EmprestimosLivro");
// Same text as kTransacao but another use: DeclaracaoConsultaLivros gives it as the grid's Origem.
// Changing one does not call for changing the other.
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

TLGLivros::~TLGLivros()
{
    // The window shows this object's data source: it goes first.
    FecharJanelaAoLiberar();
    // Members are destroyed only after this body, so m_dados is still alive while the window
    // closes and the borrower searches free their objects.
    Locatarios::LiberarDependencias();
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
    // The order matters: SemControleAcesso is true when there is no instance, so the right side is
    // reached only with one to call.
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
    // Without a settings object the answer is true: windows close after a save.
    return !configuracoes || configuracoes->FecharJanelas();
}

int TLGLivros::PrazoDevolucao()
{
    const TLGConfiguracoes* configuracoes = TLGConfiguracoes::Instancia();
    // Without a settings object the period is 0 days.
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
    // Refusal is an exception, not a result, so what follows the call in the caller does not run.
    if (!permitido)
        throw PermissaoNegadaException(
            QStringLiteral("Este usuário não possui permissão para %1.").arg(operacao));
}
}  // namespace

void TLGLivros::ExigirCadastro(EnAcao::Valores acao)
{
    switch (acao) {
    case EnAcao::Inclusao:
        Exigir(TemPermissao(QStringLiteral("Incluir")), QStringLiteral("incluir livros"));
        break;
    case EnAcao::InclusaoCopia:
        // A copy needs both permissions; either one missing gives the same message about
        // duplicating.
        Exigir(TemPermissao(QStringLiteral("Incluir")) && TemPermissao(QStringLiteral("Duplicar")),
               QStringLiteral("duplicar livros"));
        break;
    case EnAcao::Alteracao:
        Exigir(TemPermissao(QStringLiteral("Alterar")), QStringLiteral("alterar livros"));
        break;
    // Any mode not named above asks only for "Visualizar", which is why PersistirLivro does not
    // pass a view mode on as it is.
    default:
        Exigir(TemPermissao(QStringLiteral("Visualizar")), QStringLiteral("visualizar livros"));
        break;
    }
}

void TLGLivros::AtualizarConsulta()
{
    // With no data source in the slot there is nothing to refresh.
    if (TOrigemDados* origem = m_dados->OrigemDados(SlotConsulta)) {
        try {
            origem->Atualiza();
        } catch (const DBConnectionException&) {
            throw;
        } catch (const std::exception& e) {
            // The refresh follows a committed change, so its failure is only logged and does not
            // make a finished save or deletion look failed.
            qWarning("Grade de livros não atualizada: %s", e.what());
        }
    }
}

// ----- reading -----

std::unique_ptr<TComandoSQL> TLGLivros::Consultar(const QString& sql, const TParametros& parametros)
{
    // The command comes back already executed: callers test Eof and read Valor at once, and call
    // Proximo only for later rows. Errors are not caught here, so each caller decides what a
    // failed query means.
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
        // The code is the one asked for, not an output of the procedure. Code 0 stays 0, which
        // PersistirLivro later sends as null.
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
        // The comparison ignores case, and null or any other text counts as not lent.
        livro->SetEmprestado(Texto(saida("OUTEMPRESTADO")).toUpper() == QLatin1String("SIM"));
        livro->SetInativo(Texto(saida("OUTINATIVO")).toUpper() == QLatin1String("SIM"));
        livro->SetDataInativo(DataDe(saida("OUTDATAINATIVO")));
        livro->SetMotivoInativo(Texto(saida("OUTMOTIVOINATIVO")));
        livro->SetObservacao(Texto(saida("OUTOBSERVACAO")));
        return livro;
    } catch (const DBConnectionException&) {
        // A lost connection goes on to the caller; other errors become null, so a half-filled book
        // is never returned.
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
    // The book's own row does not count: for book 12, a row found with code 12 gives false and one
    // with code 15 gives true. A query error reaches the caller instead of passing for a free
    // identification.
    return !c->Eof() && c->Valor(0).toInt() != codigo;
}

QStringList TLGLivros::ListarDistintos(const QString& campo)
{
    // The field is one of the fixed names below, never a user's text.
    QStringList textos;
    try {
        // A column name cannot be bound as a parameter, so it is put into the text; the single arg
        // call replaces all four %1. Null and empty values are left out of the suggestions.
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
    // After an error that was only logged, this holds the rows read before it, possibly none.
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
    // An Excecao brings its own message; other exceptions give what() read as UTF-8. The method
    // sets m_conflito but never clears it, so callers reset it before their attempt.
    const auto* excecao = dynamic_cast<const Excecao*>(&erro);
    m_ultimoErro = excecao ? excecao->Mensagem() : QString::fromUtf8(erro.what());
    const auto* banco = dynamic_cast<const EErroBanco*>(&erro);
    if (!banco)
        return;
    // The database names are looked for in the original message, from the particular to the
    // general. The two named cases replace the text for the user, while the last one, lock
    // conflicts and duplicates in a unique index, sets only the flag. Neither exception name
    // contains the other, so one cannot be taken for the other.
    const QString original = banco->MensagemOriginal();
    if (original.contains(QLatin1String("EXCLIVROEMPRESTADO")) ||
        original.contains(QLatin1String("UNQHISTORICOSLIVROS_ABERTO"))) {
        m_conflito = true;
        m_ultimoErro = QStringLiteral("Não é possível realizar a operação, pois o livro selecionado já está emprestado.");
    } else if (original.contains(QLatin1String("EXCLIVRONAOEMPRESTADO"))) {
        m_conflito = true;
        m_ultimoErro =
            QStringLiteral("Não é possível realizar a operação, pois o livro selecionado ainda não foi emprestado.");
    } else if (MensagensBanco::EhConflito(banco->Codigos()) || banco->PossuiCodigo(isc_no_dup)) {
        // Another workstation holds the book right now: the layer's own words.
        m_conflito = true;
    }
}

bool TLGLivros::PersistirLivro(EnAcao::Valores acao, TLivro& livro)
{
    m_ultimoErro.clear();
    m_conflito = false;
    // Kept because the new code is written into the book before the commit. If a new book gets 57
    // and a later step fails, the code returns to 0, and the next attempt sends null again instead
    // of 57.
    const int codigoAnterior = livro.Codigo();
    try {
        // Saving writes even when the window was opened as a view, so a view must hold the
        // permission to alter.
        ExigirCadastro(acao == EnAcao::Visualizacao ? EnAcao::Alteracao : acao);
        // Created after the permission check, so a refused user gets no transaction.
        TTransacaoLogica transacao(kTransacaoPersistir);
        auto p = m_dados->NovoProcedimento(QStringLiteral("PROCPERSISTIRLIVRO"));
        const auto entrada = [&](const char* nome, const QVariant& valor) {
            p->SetParametro(QString::fromLatin1(nome), valor);
        };
        // A book not stored yet has no positive code and sends null; the procedure answers with
        // the key in OUTCODIGOLIVRO.
        entrada("INCODIGOLIVRO", livro.Codigo() > 0 ? QVariant(livro.Codigo()) : QVariant());
        entrada("INIDENTIFICACAO", livro.Identificacao());
        entrada("INDATAAQUISICAO", DataParametro(livro.DataAquisicao()));
        entrada("INTITULO", livro.Titulo());
        entrada("INAUTORES", livro.Autores());
        entrada("INEDITORA", livro.Editora());
        entrada("INEDICAO", livro.Edicao());
        entrada("INVOLUME", livro.Volume());
        // Reading turns a null year into empty text; this turns it back into null. The other texts
        // go as they are, empty ones included.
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
        // Must come before the log calls, which need the final code of a new book.
        livro.SetCodigo(p->Saida(QStringLiteral("OUTCODIGOLIVRO")).toInt());
        if (acao == EnAcao::Inclusao)
            VelkorLog::RegistraInclusao(EnModulos::ModuloLivros, livro.Codigo());
        else if (acao == EnAcao::Alteracao)
            VelkorLog::RegistraAlteracao(EnModulos::ModuloLivros, livro.Codigo());
        // Reached only when the procedure and the log call both succeeded; an exception from
        // either skips it.
        transacao.Confirmar();
    } catch (const DBConnectionException&) {
        // The caller's book is put back on this path too, before the exception goes on.
        livro.SetCodigo(codigoAnterior);
        throw;
    } catch (const std::exception& e) {
        livro.SetCodigo(codigoAnterior);
        RegistrarErro(e);
        return false;
    }
    // Runs outside the try and after the commit, so a refresh problem cannot reset the book's code
    // or fill UltimoErro.
    AtualizarConsulta();
    return true;
}

bool TLGLivros::ExcluirLivro(int codigo)
{
    m_ultimoErro.clear();
    m_conflito = false;
    // Outside the try: a missing permission reaches the caller as an exception, not as false, and
    // leaves UltimoErro empty.
    Exigir(TemPermissao(QStringLiteral("Excluir")), QStringLiteral("excluir livros"));
    try {
        TTransacaoLogica transacao(kTransacao);
        auto p = m_dados->NovoProcedimento(QStringLiteral("PROCEXCLUIRLIVRO"));
        p->SetParametro(QStringLiteral("INCODIGOLIVRO"), codigo);
        p->Executar();
        // The deletion is logged before the commit, so an error in the log call leaves the commit
        // undone.
        VelkorLog::RegistraExclusao(EnModulos::ModuloLivros, codigo);
        transacao.Confirmar();
    } catch (const DBConnectionException&) {
        throw;
    } catch (const Excecao& e) {
        // Leaving the try has already destroyed the transaction object, so the warning below does
        // not keep it alive while the user reads.
        RegistrarErro(e);
        // A foreign key violation means that other records still point to the book. Only this case
        // opens a message; for other errors the caller has UltimoErro.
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

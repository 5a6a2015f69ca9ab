// TLGLivros: the loan history (loans, returns, extensions), the lent flag
// and the borrowers.
#include "UntLGLivros.h"

#include "ClsMensagem.h"
#include "ClsTransacaoLogica.h"
#include "NxqMorUtils.h"
#include "UntDataAccess.h"
#include "UntExcecoes.h"
#include "UntVelkorLog.h"

#include <QDate>
#include <QTime>

namespace {
// Blank texts of the date and time fields: their separators with spaces in place of the digits.
// Vazio compares against them before a text is converted.
const QString kMascaraData = QStringLiteral("  /  /    ");
const QString kMascaraHora = QStringLiteral("  :  ");

// A database null becomes an empty text, so the optional columns can be joined into "Name=value"
// lines or shown without a test at each call.
QString TextoSemNulo(const QVariant& valor)
{
    return valor.isNull() ? QString() : valor.toString();
}

// Decides whether a field counts as not filled in. Besides the empty mask it accepts the same mask
// after trimming ("  /  /    " becomes "/  /", "  :  " becomes ":") and the word "null" in either
// case. A half typed date such as "10/  /" matches none of these, so it goes on to the conversion
// in DataParametro.
bool Vazio(const QString& texto, const QString& mascara)
{
    const QString limpo = texto.trimmed();
    return texto == mascara || limpo.isEmpty() || limpo.compare(QLatin1String("null"), Qt::CaseInsensitive) == 0 ||
           limpo == QLatin1String("/  /") || limpo == QLatin1String(":");
}

// A date text of the windows as a parameter: null when blank; a text that is
// not a date is refused rather than stored as something else.
QVariant DataParametro(const QString& texto)
{
    // A blank field is sent as a null parameter. This is what keeps a loan open:
    // CodigoEmprestimoAberto looks for a null return date.
    if (Vazio(texto, kMascaraData))
        return QVariant();
    QDate data;
    // The exception leaves before the procedure runs, because PersistirHistoricoLivro converts its
    // texts while setting the parameters.
    if (!MorUtils::TextoParaData(texto.trimmed(), data))
        throw Excecao(MensagemCampoInvalida(QStringLiteral("Data")));
    return data;
}

// The counterpart of DataParametro for times: blank gives null, and a text that is not a time
// throws.
QVariant HoraParametro(const QString& texto)
{
    if (Vazio(texto, kMascaraHora))
        return QVariant();
    QTime hora;
    if (!MorUtils::TextoParaHora(texto.trimmed(), hora))
        throw Excecao(MensagemCampoInvalida(QStringLiteral("Hora")));
    return hora;
}

QVariant Codigo(qint64 codigo)
{
    // Zero or less stands for "no borrower of this kind" and is stored as null. A loan to a
    // student thus carries a null staff code, and the other way round.
    return codigo > 0 ? QVariant(codigo) : QVariant();
}

// Turns a date column into the dd/MM/yyyy text used by the loan dialog and the history list; null
// gives an empty text.
QString DataTexto(const QVariant& valor)
{
    if (valor.isNull())
        return QString();
    // The value may arrive as a plain date or as a date with time; in the second case the date
    // part is taken out first.
    const QDate data = valor.typeId() == QMetaType::QDateTime ? valor.toDateTime().date() : valor.toDate();
    return data.toString(QStringLiteral("dd/MM/yyyy"));
}

QString HoraTexto(const QVariant& valor)
{
    if (valor.isNull())
        return QString();
    const QTime hora = valor.typeId() == QMetaType::QDateTime ? valor.toDateTime().time() : valor.toTime();
    // The seconds are dropped: 14:30:45 is shown as 14:30. A value that is no valid time gives an
    // empty text.
    return hora.isValid() ? hora.toString(QStringLiteral("HH:mm")) : QString();
}

void ExigirPermissao(bool permitido, const QString& operacao)
{
    // Refusal is an exception, not a return value, so the lines after the call run just for a
    // permitted user. The operation's name completes the sentence shown.
    if (!permitido)
        throw PermissaoNegadaException(QStringLiteral("Este usuário não possui permissão para %1.").arg(operacao));
}

// Returning needs "Devolver"; a loan and an extension (which opens a new
// loan) need "Emprestar".
void ExigirEmprestimo(int acao)
{
    // Any action code other than Devolucao falls into the lending branch.
    if (acao == EnAcaoEmprestimo::Devolucao)
        ExigirPermissao(TLGLivros::PodeDevolver(), QStringLiteral("devolver livros"));
    else
        ExigirPermissao(TLGLivros::PodeEmprestar(), QStringLiteral("emprestar livros"));
}
}  // namespace

// Tells whether the action fits the book's present state: a loan needs a book without an open
// loan, a return or an extension needs one with an open loan. On a mismatch it warns the user
// itself and returns false, so the caller has nothing more to show. A missing permission throws
// instead.
bool TLGLivros::EmprestimoPossivel(int acao, int codigoLivro)
{
    // Comes first, so a user without the permission gets that answer and not a message about the
    // book.
    ExigirEmprestimo(acao);
    // The grid may be older than the book's state: ask the database.
    const bool aberto = CodigoEmprestimoAberto(codigoLivro) > 0;
    if (acao == EnAcaoEmprestimo::Emprestimo && aberto) {
        TMensagem::Aviso(QStringLiteral("Não é possível realizar a operação, pois o livro selecionado já está emprestado."));
        return false;
    }
    if (acao != EnAcaoEmprestimo::Emprestimo && !aberto) {
        TMensagem::Aviso(
            QStringLiteral("Não é possível realizar a operação, pois o livro selecionado ainda não foi emprestado."));
        return false;
    }
    return true;
}

// Returns the key of a history row of the book that has no return date yet, which is what "open"
// means here. The result 0 stands for "no open loan"; callers test for greater than zero.
int TLGLivros::CodigoEmprestimoAberto(int codigoLivro)
{
    const auto c = Consultar(QStringLiteral("SELECT FIRST 1 CODIGOHISTORICOLIVRO FROM TABHISTORICOSLIVROS "
                                            "WHERE CODIGOLIVRO = :LIVRO AND DATADEVOLUCAO IS NULL"),
                             {{QStringLiteral("LIVRO"), codigoLivro}});
    return c->Eof() ? 0 : c->Valor(0).toInt();
}

bool TLGLivros::LivroEmprestado(int codigoLivro)
{
    // Reads the flag kept on the book itself, which AlterarEmprestado writes, and not the history
    // rows that CodigoEmprestimoAberto looks at. A book that does not exist reads as not lent.
    const auto c = Consultar(QStringLiteral("SELECT EMPRESTADO FROM TABLIVROS WHERE CODIGOLIVRO = :LIVRO"),
                             {{QStringLiteral("LIVRO"), codigoLivro}});
    return !c->Eof() && c->Valor(0).toString() == QLatin1String("SIM");
}

// Reads one history row through the procedure's output parameters and returns it as "Name=value"
// lines. An empty list means the reading failed; a lost connection is thrown on to the caller.
QStringList TLGLivros::RecuperarHistoricoLivro(int codigoHistorico)
{
    try {
        auto p = m_dados->NovoProcedimento(QStringLiteral("PROCRECUPERARHISTORICOLIVRO"));
        p->SetParametro(QStringLiteral("INCODIGOHISTORICOLIVRO"), codigoHistorico);
        p->Executar();
        const auto saida = [&](const char* nome) { return p->Saida(QString::fromLatin1(nome)); };
        // The loan dialog finds these values by the name before the equals sign, so renaming one
        // here leaves its field blank there. The order of the lines does not matter to that
        // search.
        return {QStringLiteral("CodigoHistoricoLivro=") + QString::number(codigoHistorico),
                QStringLiteral("CodigoLivro=") + TextoSemNulo(saida("OUTCODIGOLIVRO")),
                QStringLiteral("CodigoServidor=") + TextoSemNulo(saida("OUTCODIGOSERVIDOR")),
                QStringLiteral("CodigoAluno=") + TextoSemNulo(saida("OUTCODIGOALUNO")),
                QStringLiteral("DataEmprestimo=") + DataTexto(saida("OUTDATAEMPRESTIMO")),
                QStringLiteral("HoraEmprestimo=") + HoraTexto(saida("OUTHORAEMPRESTIMO")),
                QStringLiteral("UsuarioEmprestimo=") + TextoSemNulo(saida("OUTUSUARIOEMPRESTIMO")),
                QStringLiteral("DataPrevistaDevolucao=") + DataTexto(saida("OUTDATADEVOLUCAOPREVISTA")),
                QStringLiteral("DataDevolucao=") + DataTexto(saida("OUTDATADEVOLUCAO")),
                QStringLiteral("HoraDevolucao=") + HoraTexto(saida("OUTHORADEVOLUCAO")),
                QStringLiteral("UsuarioDevolucao=") + TextoSemNulo(saida("OUTUSUARIODEVOLUCAO"))};
    } catch (const DBConnectionException&) {
        // Handlers are tried in order: this one has to stand before the general one, or a lost
        // connection would end as an empty list.
        throw;
    } catch (const std::exception& e) {
        qWarning("Empréstimo %d não lido: %s", codigoHistorico, e.what());
        return {};
    }
}

// Stores a loan, a return or an extension through one procedure, inside a logical transaction.
// Dates and times come as the texts of the window and are converted here. Returns false when
// something was refused or failed, with the error handed to RegistrarErro; a lost connection is
// thrown. On success codigoHistorico holds the key the procedure gave back, if it gave one.
bool TLGLivros::PersistirHistoricoLivro(int acao, int codigoLivro, int& codigoHistorico,
                                        const QString& usuarioDevolucao, const QString& horaDevolucao,
                                        const QString& dataDevolucao, const QString& dataDevolucaoPrevista,
                                        const QString& usuarioEmprestimo, const QString& horaEmprestimo,
                                        const QString& dataEmprestimo, qint64 codigoServidor, qint64 codigoAluno)
{
    // Clears what an earlier call left, so that after a false result the error state belongs to
    // this call.
    m_ultimoErro.clear();
    m_conflito = false;
    try {
        // A call without an action is checked as an extension and so needs the lending permission.
        // Being inside the try, a refusal is handled like the other errors below.
        ExigirEmprestimo(acao == EnAcaoEmprestimo::Nenhuma ? int(EnAcaoEmprestimo::Prorrogacao) : acao);
        TTransacaoLogica transacao(QStringLiteral("PersistirHistoricoLivro"));
        auto p = m_dados->NovoProcedimento(QStringLiteral("PROCPERSISTIRHISTORICOLIVRO"));
        // A null key tells the procedure that the caller has no history row yet; a positive one
        // names the row it already knows.
        p->SetParametro(QStringLiteral("INCODIGOHISTORICOLIVRO"), codigoHistorico > 0 ? QVariant(codigoHistorico) : QVariant());
        p->SetParametro(QStringLiteral("INCODIGOLIVRO"), codigoLivro);
        p->SetParametro(QStringLiteral("INCODIGOALUNO"), Codigo(codigoAluno));
        p->SetParametro(QStringLiteral("INCODIGOSERVIDOR"), Codigo(codigoServidor));
        p->SetParametro(QStringLiteral("INDATAEMPRESTIMO"), DataParametro(dataEmprestimo));
        p->SetParametro(QStringLiteral("INHORAEMPRESTIMO"), HoraParametro(horaEmprestimo));
        p->SetParametro(QStringLiteral("INUSUARIOEMPRESTIMO"), usuarioEmprestimo);
        p->SetParametro(QStringLiteral("INDATADEVOLUCAOPREVISTA"), DataParametro(dataDevolucaoPrevista));
        p->SetParametro(QStringLiteral("INDATADEVOLUCAO"), DataParametro(dataDevolucao));
        p->SetParametro(QStringLiteral("INHORADEVOLUCAO"), HoraParametro(horaDevolucao));
        p->SetParametro(QStringLiteral("INUSUARIODEVOLUCAO"), usuarioDevolucao);
        p->Executar();
        // Kept in a local variable until the transaction is confirmed, so a failure in between
        // leaves the caller's key as it was.
        const int novo = p->Saida(QStringLiteral("OUTCODIGOHISTORICOLIVRO")).toInt();
        const QString livro = QString::number(codigoLivro);
        // The log line is written before Confirmar. An action outside the three cases, such as
        // Nenhuma, stores its data without a log line.
        switch (acao) {
        case EnAcaoEmprestimo::Emprestimo:
            VelkorLog::Registra(QStringLiteral("EMPRÉSTIMO REALIZADO PARA O LIVRO DE REGISTRO N° %1 DE LIVROS").arg(livro));
            break;
        case EnAcaoEmprestimo::Devolucao:
            VelkorLog::Registra(QStringLiteral("DEVOLUÇÃO REALIZADA PARA O LIVRO DE REGISTRO N° %1 DE LIVROS").arg(livro));
            break;
        case EnAcaoEmprestimo::Prorrogacao:
            VelkorLog::Registra(QStringLiteral("PRORROGAÇÃO REALIZADA PARA O LIVRO DE REGISTRO N° %1 DE LIVROS").arg(livro));
            break;
        default:
            break;
        }
        transacao.Confirmar();
        // The key changes only once the row is there to stay.
        if (novo > 0)
            codigoHistorico = novo;
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception& e) {
        RegistrarErro(e);
        return false;
    }
    return true;
}

// Sets the lent flag on the book's own row; the history is left to PersistirHistoricoLivro. Errors
// are reported in the same way as there: false for a refusal or failure, an exception for a lost
// connection.
bool TLGLivros::AlterarEmprestado(int codigoLivro, bool emprestado)
{
    m_ultimoErro.clear();
    m_conflito = false;
    try {
        // The permission follows the direction of the change: setting the flag is lending,
        // clearing it is returning.
        if (emprestado)
            ExigirPermissao(PodeEmprestar(), QStringLiteral("emprestar livros"));
        else
            ExigirPermissao(PodeDevolver(), QStringLiteral("devolver livros"));
        TTransacaoLogica transacao(QStringLiteral("AlteraEmprestimoLivro"));
        auto p = m_dados->NovoProcedimento(QStringLiteral("PROCALTERAREMPRESTADOLIVRO"));
        p->SetParametro(QStringLiteral("INCODIGOLIVRO"), codigoLivro);
        // The flag is stored as text. LivroEmprestado and the filters in FiltrarSituacao compare
        // with these exact words, accent included.
        p->SetParametro(QStringLiteral("INEMPRESTADO"), emprestado ? QStringLiteral("SIM") : QStringLiteral("NÃO"));
        p->Executar();
        transacao.Confirmar();
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception& e) {
        RegistrarErro(e);
        return false;
    }
    return true;
}

// Tells whether a borrower still has a book out, by counting history rows without a return date.
// The type is 1 for a student and 2 for a staff member; another type, or a code of zero or less,
// gives false without a query.
bool TLGLivros::LocatarioPossuiLivroEmprestado(qint64 codigo, int tipo)
{
    if (codigo <= 0 || (tipo != 1 && tipo != 2))
        return false;
    try {
        // A column name cannot be a bound parameter, so it is put into the text, chosen from these
        // two constants. The code itself is bound.
        const QString campo = tipo == 1 ? QStringLiteral("CODIGOALUNO") : QStringLiteral("CODIGOSERVIDOR");
        const auto c = Consultar(QStringLiteral("SELECT COUNT(*) AS QTDE FROM TABHISTORICOSLIVROS "
                                                "WHERE %1 = :CODIGO AND DATADEVOLUCAO IS NULL")
                                     .arg(campo),
                                 {{QStringLiteral("CODIGO"), codigo}});
        return !c->Eof() && c->Valor(0).toInt() > 0;
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception&) {
        // A failed query answers "no". In the loan dialog that means just that the notice about
        // other lent books does not appear.
        return false;
    }
}

// Builds the list of a book's loans, ordered by history key. The result is null both when the book
// has no loans and when the reading failed, so a caller has to test it before use and cannot tell
// the two apart.
std::unique_ptr<TListaMovimentacoes> TLGLivros::RecuperarHistoricosLivro(int codigoLivro)
{
    try {
        auto lista = std::make_unique<TListaMovimentacoes>();
        // The procedure is read like a table. The values below are taken by position, 0 to 7, so a
        // column added or moved in this SELECT needs the same change in the assignments.
        for (auto c = Consultar(QStringLiteral("SELECT OUTDATAEMPRESTIMO, OUTHORAEMPRESTIMO, OUTNOMELOCATARIO, "
                                               "OUTUSUARIOEMPRESTIMO, OUTDATADEVOLUCAOPREVISTA, OUTDATADEVOLUCAO, "
                                               "OUTHORADEVOLUCAO, OUTUSUARIODEVOLUCAO "
                                               "FROM PROCRECUPERARHISTORICOSLIVRO(:LIVRO) "
                                               "ORDER BY OUTCODIGOHISTORICOLIVRO"),
                                {{QStringLiteral("LIVRO"), codigoLivro}});
             !c->Eof(); c->Proximo()) {
            // The list takes ownership of the new item; the pointer it returns is used just to
            // fill the fields.
            auto* item = lista->Adiciona(std::make_unique<TItemMovimentacao>());
            item->DataEmprestimo = DataTexto(c->Valor(0));
            item->HoraEmprestimo = HoraTexto(c->Valor(1));
            item->NomeLocatario = TextoSemNulo(c->Valor(2));
            item->UsuarioEmprestimo = TextoSemNulo(c->Valor(3));
            item->DataDevolucaoPrevista = DataTexto(c->Valor(4));
            item->DataDevolucao = DataTexto(c->Valor(5));
            item->HoraDevolucao = HoraTexto(c->Valor(6));
            item->UsuarioDevolucao = TextoSemNulo(c->Valor(7));
        }
        return lista->Quantidade() > 0 ? std::move(lista) : nullptr;
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception& e) {
        qWarning("Histórico do livro %d não lido: %s", codigoLivro, e.what());
        return nullptr;
    }
}

// ----- borrowers -----

std::optional<TLocatario> TLGLivros::LocalizarAluno(QWidget* pai)
{
    // The search goes through the borrower object in force at the moment of the call, so one set
    // with Locatarios::Substituir takes effect here at once.
    return Locatarios::Atual().LocalizarAluno(pai);
}

std::optional<TLocatario> TLGLivros::LocalizarServidor(QWidget* pai)
{
    return Locatarios::Atual().LocalizarServidor(pai);
}

std::optional<TLocatario> TLGLivros::RecuperarAluno(qint64 codigo)
{
    return Locatarios::Atual().RecuperarAluno(codigo);
}

std::optional<TLocatario> TLGLivros::RecuperarServidor(qint64 codigo)
{
    return Locatarios::Atual().RecuperarServidor(codigo);
}

#pragma once
// The program's own exception classes. Every refusal travels as one of these,
// carrying its Portuguese message; logic objects raise, windows catch by class
// and show the message through TMensagem. Here are the base and the core's
// own; each module declares its refusals in its own folder
// (UntExcecoes<Module>.h).
#include <QByteArray>
#include <QList>
#include <QString>
#include <exception>

class Excecao : public std::exception {
public:
    explicit Excecao(const QString& mensagem = QString())
        : m_mensagem(mensagem), m_utf8(mensagem.toUtf8()) {}
    const QString& Mensagem() const { return m_mensagem; }
    // Name of the class, for the unexpected-error box.
    virtual const char* NomeClasse() const { return "Excecao"; }
    const char* what() const noexcept override { return m_utf8.constData(); }

private:
    QString m_mensagem;
    QByteArray m_utf8;
};

// "O preenchimento do campo '%s' é obrigatório." with the field's caption.
QString MensagemCampoObrigatorio(const QString& campo);
// What was typed in a field is refused, the field named in the feminine
// ("A Data informada é inválida…") or the masculine ("O Ano letivo informado…").
QString MensagemCampoInvalida(const QString& campo);
QString MensagemCampoInvalido(const QString& campo);

#define VELKOR_EXCECAO(Nome)                                              \
    class Nome : public Excecao {                                         \
    public:                                                               \
        using Excecao::Excecao;                                           \
        const char* NomeClasse() const override { return #Nome; }         \
    };

// A database error, with the Firebird status codes so callers can tell a
// lost connection or a foreign-key refusal from the rest. The message is the
// one for the user (Portuguese for the common refusals); the server's own
// text is kept apart for the log.
class EErroBanco : public Excecao {
public:
    EErroBanco(const QString& mensagem, QList<long> codigos, const QString& original = QString())
        : Excecao(mensagem), m_codigos(std::move(codigos)), m_original(original.isEmpty() ? mensagem : original) {}
    const char* NomeClasse() const override { return "EErroBanco"; }
    const QList<long>& Codigos() const { return m_codigos; }
    bool PossuiCodigo(long codigo) const { return m_codigos.contains(codigo); }
    const QString& MensagemOriginal() const { return m_original; }

private:
    QList<long> m_codigos;
    QString m_original;
};

// Another workstation holds a row the operation had to write (the message is
// the data layer's Portuguese one): a refusal to show as it is, never an
// unexpected error. The statement that met it wrote nothing.
class EConflitoBanco : public EErroBanco {
public:
    using EErroBanco::EErroBanco;
    const char* NomeClasse() const override { return "EConflitoBanco"; }
};

// The connection to the database is lost: raised by every database operation
// once it is, after the lost-connection handler ran (once per run).
class DBConnectionException : public EErroBanco {
public:
    using EErroBanco::EErroBanco;
    const char* NomeClasse() const override { return "DBConnectionException"; }
};
// Files that cannot be opened, are not of their kind, are corrupted or are
// missing: the settings file and the class diaries meet the same refusals.
VELKOR_EXCECAO(ImpossivelAbrirException)
VELKOR_EXCECAO(TipoArquivoInvalidoException)
VELKOR_EXCECAO(ArquivoCorrompidoException)
VELKOR_EXCECAO(ArquivoInexistenteException)
// The XML helpers: a file against its XSD, and the parser's own error.
VELKOR_EXCECAO(ParserErrorException)
VELKOR_EXCECAO(EDOMParseError)
// A file the program needs, or an attachment that cannot be restored.
VELKOR_EXCECAO(ArquivoNaoEncontradoException)
// Raised by every module's permission check; the dispatcher shows it.
VELKOR_EXCECAO(PermissaoNegadaException)

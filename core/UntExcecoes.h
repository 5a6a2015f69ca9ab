#pragma once
// The program's own exception classes. Every refusal travels as one of these,
// carrying its Portuguese message; logic objects raise, windows catch by class
// and show the message through TMensagem.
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

// The connection to the database is lost: raised by every database operation
// once it is, after the lost-connection handler ran (once per run).
class DBConnectionException : public EErroBanco {
public:
    using EErroBanco::EErroBanco;
    const char* NomeClasse() const override { return "DBConnectionException"; }
};
VELKOR_EXCECAO(NomeNaoPreenchidoException)
VELKOR_EXCECAO(DataException)
VELKOR_EXCECAO(ExclusaoContaUsuarioException)
VELKOR_EXCECAO(LoginNaoPreenchidoException)
VELKOR_EXCECAO(LoginNaoRealizadoException)
VELKOR_EXCECAO(ContaExistenteException)
VELKOR_EXCECAO(ExclusaoPerfilException)
VELKOR_EXCECAO(PerfilExistenteException)
VELKOR_EXCECAO(ContaUsuarioInvalidaException)
VELKOR_EXCECAO(ContaUsuarioInativaException)
VELKOR_EXCECAO(SenhaNaoDefinidaException)
VELKOR_EXCECAO(SenhaInvalidaException)
VELKOR_EXCECAO(TExceptionResultadoFinal)
VELKOR_EXCECAO(TExceptionAlunoSelecionado)
VELKOR_EXCECAO(TExceptionErroGerarResultadoFinal)
VELKOR_EXCECAO(TExceptionTipo)
VELKOR_EXCECAO(TExceptionDescricao)
VELKOR_EXCECAO(TExceptionDataInicial)
VELKOR_EXCECAO(TExceptionDataFinal)
VELKOR_EXCECAO(TExceptionEventoJaInformado)
VELKOR_EXCECAO(TExceptionIntervaloCalendario)
VELKOR_EXCECAO(TExceptionIntervaloAnoLetivo)
VELKOR_EXCECAO(TExceptionAnoLetivo)
VELKOR_EXCECAO(TExceptionDataInicioAnoLetivo)
VELKOR_EXCECAO(TExceptionDataTerminoAnoLetivo)
VELKOR_EXCECAO(TExceptionTituloCalendario)
VELKOR_EXCECAO(TExceptionMesAnoInicioCalendario)
VELKOR_EXCECAO(TExceptionMesAnoTerminoCalendario)
VELKOR_EXCECAO(TExceptionCalendario)
VELKOR_EXCECAO(TExceptionTipoEventoInicioPeriodoLetivo)
VELKOR_EXCECAO(TExceptionTipoEventoTerminoPeriodoLetivo)
VELKOR_EXCECAO(TExceptionTipoEventoConselhoClasse)
VELKOR_EXCECAO(TExceptionSigla)
VELKOR_EXCECAO(TExceptionCor)
VELKOR_EXCECAO(TExceptionTipoEventoJaInformado)
VELKOR_EXCECAO(TExceptionDiaLetivo)
VELKOR_EXCECAO(TExceptionArquivoCenso)
VELKOR_EXCECAO(TExceptionArquivoLayout)
VELKOR_EXCECAO(TExceptionErroImportacao)
VELKOR_EXCECAO(ImpossivelAbrirException)
VELKOR_EXCECAO(TipoArquivoInvalidoException)
VELKOR_EXCECAO(ArquivoCorrompidoException)
VELKOR_EXCECAO(ArquivoSomenteLeitura)
VELKOR_EXCECAO(ArquivoInexistenteException)
VELKOR_EXCECAO(ErroSalvarDiarioException)
VELKOR_EXCECAO(ModeloDiarioInvalidoException)
VELKOR_EXCECAO(AnoLetivoNaoVinculadoException)
VELKOR_EXCECAO(TExceptionSerie)
VELKOR_EXCECAO(TExceptionNomeTurma)
VELKOR_EXCECAO(TExceptionTurno)
VELKOR_EXCECAO(TExceptionTipoMediacao)
VELKOR_EXCECAO(TExceptionHoraInicial)
VELKOR_EXCECAO(TExceptionMinutoInicial)
VELKOR_EXCECAO(TExceptionHoraFinal)
VELKOR_EXCECAO(TExceptionMinutoFinal)
VELKOR_EXCECAO(TExceptionDuracaoHoras)
VELKOR_EXCECAO(TExceptionLocalDiferenciado)
VELKOR_EXCECAO(TExceptionAtividadeComplementar)
VELKOR_EXCECAO(TExceptionExisteConflitoHorario)
VELKOR_EXCECAO(TExceptionDiaQueTurmaTemAula)
VELKOR_EXCECAO(TExceptionAreaAtividadeComplementar)
VELKOR_EXCECAO(TExceptionSubAreaAtividadeComplementar)
VELKOR_EXCECAO(TExceptionTipoAtividadeComplementar)
VELKOR_EXCECAO(ParserErrorException)
VELKOR_EXCECAO(EDOMParseError)
VELKOR_EXCECAO(TurmaSemAlunosException)
VELKOR_EXCECAO(AlunoNaoMatriculadoException)
VELKOR_EXCECAO(SerieOrdemZeroException)
VELKOR_EXCECAO(QtdeSeriesSuperiorException)
VELKOR_EXCECAO(QtdeDisciplinasSuperiorException)
VELKOR_EXCECAO(QtdeDisciplinasTransfSuperiorException)
VELKOR_EXCECAO(SerieOrdemIncorretaException)
VELKOR_EXCECAO(AtaSemAlunoException)
VELKOR_EXCECAO(AtaSemDisciplinaException)
VELKOR_EXCECAO(QtdeDisciplinasAtaSuperiorException)
VELKOR_EXCECAO(DocumentoSemModeloException)
VELKOR_EXCECAO(ArquivoNaoEncontradoException)
VELKOR_EXCECAO(PermissaoNegadaException)

#include "ClsParser.h"

#include "UntArquivoPacote.h"
#include "UntExcecoesExportacao.h"
#include "UntTextoProprio.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <typeinfo>

#if defined(_WIN32)
#  include <windows.h>
#else
#  include <dlfcn.h>
#endif

#ifndef EXPORTACAO_SUFIXO_PACOTE
#  define EXPORTACAO_SUFIXO_PACOTE ".so"
#endif

namespace {

const QString NomeClasseParser = QStringLiteral("ParserImpl");

// A bare file name: anything that could lead outside the program folder is
// refused before the loader sees it.
bool NomeSimples(const QString& Nome)
{
    return !Nome.trimmed().isEmpty() && Nome != QLatin1String(".") && Nome != QLatin1String("..")
           && !Nome.contains(QLatin1Char('/')) && !Nome.contains(QLatin1Char('\\'))
           && !Nome.contains(QLatin1Char(':')) && !Nome.contains(QChar(0));
}

// The loaded package, or null with the loader's own explanation.
void* Carregar(const QString& Caminho, QString& Erro)
{
#if defined(_WIN32)
    void* Pacote = reinterpret_cast<void*>(LoadLibraryExW(reinterpret_cast<LPCWSTR>(Caminho.utf16()),
                                                          nullptr, LOAD_WITH_ALTERED_SEARCH_PATH));
    if (!Pacote)
        Erro = QStringLiteral("erro %1 do Windows.").arg(GetLastError());
#else
    void* Pacote = dlopen(QFile::encodeName(Caminho).constData(), RTLD_NOW | RTLD_LOCAL);
    if (!Pacote) {
        const char* Texto = dlerror();
        Erro = Texto ? QString::fromLocal8Bit(Texto) : QStringLiteral("erro desconhecido.");
    }
#endif
    return Pacote;
}

void* Simbolo(void* Pacote, const char* Nome)
{
#if defined(_WIN32)
    return reinterpret_cast<void*>(GetProcAddress(reinterpret_cast<HMODULE>(Pacote), Nome));
#else
    return dlsym(Pacote, Nome);
#endif
}

void Descarregar(void* Pacote)
{
    if (!Pacote)
        return;
#if defined(_WIN32)
    FreeLibrary(reinterpret_cast<HMODULE>(Pacote));
#else
    dlclose(Pacote);
#endif
}

// Exceptions of this library's own classes may outlive the package that
// threw them; any other (the package's own classes) has its code in the
// package and must be gone before the package is unloaded.
bool ExcecaoDaBiblioteca(const ExcecaoExportacao& Erro)
{
    const std::type_info& Tipo = typeid(Erro);
    return Tipo == typeid(ExcecaoExportacao) || Tipo == typeid(PacoteCensoException)
           || Tipo == typeid(ParserIndisponivelException) || Tipo == typeid(LayoutCensoException)
           || Tipo == typeid(IndiceListaException);
}

// Runs a call into the package. Exceptions of this library pass unchanged;
// any other becomes a PacoteCensoException carrying its text, thrown only
// after the package's exception object is gone.
template <typename Funcao>
auto ChamarPacote(const QString& NomePacote, Funcao&& Chamada) -> decltype(Chamada())
{
    QString Erro;
    try {
        return Chamada();
    } catch (const ExcecaoExportacao& Excecao) {
        if (ExcecaoDaBiblioteca(Excecao))
            throw;
        Erro = TextoProprio::Copiar(Excecao.Mensagem());
    } catch (const std::exception& Excecao) {
        Erro = QString::fromUtf8(Excecao.what());
    } catch (...) {
        Erro = QStringLiteral("erro desconhecido.");
    }
    throw PacoteCensoException(
        QStringLiteral("O pacote \"%1\" do censo escolar falhou: %2").arg(NomePacote, Erro));
}

}

TParser::TParser(const QString& NomePacote) : m_nomePacote(TextoProprio::Copiar(NomePacote))
{
    const auto Recusar = [&NomePacote](const QString& Motivo) {
        return PacoteCensoException(
            QStringLiteral("Não foi possível carregar o pacote \"%1\" do censo escolar: %2").arg(NomePacote, Motivo));
    };
    if (!NomeSimples(NomePacote))
        throw Recusar(QStringLiteral("o nome não é o de um arquivo da pasta do programa."));
    const QString Caminho = QDir(PastaPrograma()).absoluteFilePath(NomePacote);
    if (!QFileInfo(Caminho).isAbsolute())
        throw Recusar(QStringLiteral("a pasta do programa não é conhecida."));
    if (const QString Problema = ArquivoPacote::Problema(Caminho); !Problema.isEmpty())
        throw Recusar(Problema);
    QString ErroCarga;
    m_pacote = Carregar(Caminho, ErroCarga);
    if (!m_pacote)
        throw Recusar(ErroCarga);

    auto Registrar =
        reinterpret_cast<TFuncaoRegistrarClasses>(Simbolo(m_pacote, VELKOR_FUNCAO_REGISTRO_PACOTE));
    if (!Registrar)
        return;
    try {
        ChamarPacote(NomePacote, [&] {
            TRegistroClasses Registro;
            Registrar(&Registro);
            const TClasseRegistrada* Classe = Registro.Procurar(NomeClasseParser);
            if (!Classe || !Classe->Interfaces.contains(IParser::Identificador()))
                return;
            std::unique_ptr<IInterface> Objeto(Classe->Fabrica());
            if (!Objeto || !Objeto->Suporta(IParser::Identificador()))
                return;
            IParser* Parser = dynamic_cast<IParser*>(Objeto.get());
            if (!Parser)
                return;
            m_objetoParser = std::move(Objeto);
            m_parser = Parser;
        });
    } catch (...) {
        // The package's code is about to go away: nothing of it may outlive
        // this constructor, and what is rethrown is of this library.
        m_parser = nullptr;
        m_objetoParser.reset();
        Descarregar(m_pacote);
        m_pacote = nullptr;
        throw;
    }
}

TParser::~TParser()
{
    m_parser = nullptr;
    m_objetoParser.reset();
    Descarregar(m_pacote);
}

bool TParser::PossuiParser() const { return m_parser != nullptr; }

IParser& TParser::Parser() const
{
    if (!m_parser)
        throw ParserIndisponivelException(
            QStringLiteral("O pacote \"%1\" não possui um leitor do censo escolar.").arg(m_nomePacote));
    return *m_parser;
}

TListaCriticas* TParser::ParseTo(const Censo::TDataSet* DataSet, TListaCriticas* Criticas,
                                 const QString& ArquivoLayout)
{
    IParser& Implementacao = Parser();
    return ChamarPacote(m_nomePacote, [&] { return Implementacao.ParseTo(DataSet, Criticas, ArquivoLayout); });
}

std::unique_ptr<Censo::TDataSet> TParser::ParseFrom(TListaCriticas*& Criticas,
                                                    const QString& ArquivoLayout,
                                                    const QString& ArquivoCenso,
                                                    QString& AnoLayout)
{
    IParser& Implementacao = Parser();
    return ChamarPacote(m_nomePacote, [&] {
        return Implementacao.ParseFrom(Criticas, ArquivoLayout, ArquivoCenso, AnoLayout);
    });
}

QString TParser::NomeArquivoPacote(const QString& Nome)
{
    return Nome + QStringLiteral(EXPORTACAO_SUFIXO_PACOTE);
}

QString TParser::PastaPrograma()
{
#if defined(EXPORTACAO_PASTA_TESTE)
    // Builds with tests only, where the tests point the program folder at
    // the built program's; a relative folder would make the current folder
    // the source of the code loaded, so only an absolute one counts.
    const QString Variavel = qEnvironmentVariable("VELKOR_PROGRAM_DIR");
    if (!Variavel.isEmpty() && QDir::isAbsolutePath(Variavel))
        return QDir::cleanPath(Variavel);
#endif
    if (QCoreApplication::instance())
        return QCoreApplication::applicationDirPath();
#if defined(_WIN32)
    wchar_t Caminho[MAX_PATH];
    const DWORD Tamanho = GetModuleFileNameW(nullptr, Caminho, MAX_PATH);
    return QFileInfo(QString::fromWCharArray(Caminho, static_cast<int>(Tamanho))).absolutePath();
#else
    return QFileInfo(QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget()).absolutePath();
#endif
}

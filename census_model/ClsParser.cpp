#include "ClsParser.h"

#include "UntExcecoesExportacao.h"
#include "UntTextoProprio.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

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

void* Carregar(const QString& Caminho)
{
#if defined(_WIN32)
    return reinterpret_cast<void*>(LoadLibraryExW(reinterpret_cast<LPCWSTR>(Caminho.utf16()),
                                                  nullptr, LOAD_WITH_ALTERED_SEARCH_PATH));
#else
    return dlopen(QFile::encodeName(Caminho).constData(), RTLD_NOW | RTLD_LOCAL);
#endif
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

}

TParser::TParser(const QString& NomePacote) : m_nomePacote(TextoProprio::Copiar(NomePacote))
{
    const QString Mensagem =
        QStringLiteral("Não foi possível carregar o pacote \"%1\" do censo escolar.").arg(NomePacote);
    if (!NomeSimples(NomePacote))
        throw PacoteCensoException(Mensagem);
    const QString Caminho = QDir(PastaPrograma()).absoluteFilePath(NomePacote);
    if (!QFileInfo(Caminho).isAbsolute() || !QFileInfo::exists(Caminho))
        throw PacoteCensoException(Mensagem);
    m_pacote = Carregar(Caminho);
    if (!m_pacote)
        throw PacoteCensoException(Mensagem);

    auto Registrar =
        reinterpret_cast<TFuncaoRegistrarClasses>(Simbolo(m_pacote, VELKOR_FUNCAO_REGISTRO_PACOTE));
    if (!Registrar)
        return;
    TRegistroClasses Registro;
    try {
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
    } catch (...) {
        // The package's code is about to go away: nothing of it may outlive
        // this constructor.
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
    return Parser().ParseTo(DataSet, Criticas, ArquivoLayout);
}

std::unique_ptr<Censo::TDataSet> TParser::ParseFrom(TListaCriticas*& Criticas,
                                                    const QString& ArquivoLayout,
                                                    const QString& ArquivoCenso,
                                                    QString& AnoLayout)
{
    return Parser().ParseFrom(Criticas, ArquivoLayout, ArquivoCenso, AnoLayout);
}

QString TParser::NomeArquivoPacote(const QString& Nome)
{
    return Nome + QStringLiteral(EXPORTACAO_SUFIXO_PACOTE);
}

QString TParser::PastaPrograma()
{
    const QString Variavel = qEnvironmentVariable("VELKOR_PROGRAM_DIR");
    if (!Variavel.isEmpty())
        return QDir(Variavel).absolutePath();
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

#include "UntEscritorDiario.h"

#include "ClsDocumentoDiario.h"
#include "ClsMarcacaoDiario.h"
#include "ClsXMLUtils.h"
#include "UntExcecoes.h"
#include "UntExcecoesTurmas.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QSaveFile>
#include <QSemaphore>
#include <QThread>

#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// The requests pending in the process, whatever controller made them.
QSemaphore& Requisicoes()
{
    static QSemaphore requisicoes(TXMLWriterController::kRequisicoes);
    return requisicoes;
}

// A save holds its lock for well under a second; a lock file older than
// this was left by a program that ended without removing it.
constexpr int kTravaAbandonadaMs = 60000;
// The wait for the file is tried in short slices inside each 5 s step, so a
// job asked to stop ends at once.
constexpr int kFatiaEsperaMs = 100;

bool Travar(QLockFile& trava, const std::function<bool()>& desistir)
{
    for (;;) {
        QDeadlineTimer passo(TXMLWriterController::kPassoEsperaArquivoMs);
        while (!passo.hasExpired()) {
            if (trava.tryLock(kFatiaEsperaMs))
                return true;
            if (desistir && desistir())
                return false;
        }
    }
}

// One request's job on its thread: the save, then the request's unit given
// back, then the job counted as ended.
void Executar(std::stop_token parar, QString arquivo, int idDiario, int codigoPeriodo, bool importado,
              std::shared_ptr<std::atomic_bool> terminado)
{
    {
        QSemaphoreReleaser devolver(Requisicoes());
        try {
            TXMLWriterController::Gravar(arquivo, idDiario, codigoPeriodo, importado,
                                         [&parar] { return parar.stop_requested(); });
        } catch (const std::exception& erro) {
            qWarning("Diário não marcado: %s", erro.what());
        }
    }
    terminado->store(true);
}

}  // namespace

struct TXMLWriterController::TTrabalhos {
    struct TTrabalho {
        std::shared_ptr<std::atomic_bool> Terminado;
        std::jthread Linha;
    };
    mutable std::mutex Trava;
    std::vector<TTrabalho> Lista;

    void RemoverTerminados()
    {
        std::lock_guard<std::mutex> trava(Trava);
        std::erase_if(Lista, [](const TTrabalho& t) { return t.Terminado->load(); });
    }
    int Pendentes() const
    {
        std::lock_guard<std::mutex> trava(Trava);
        return int(std::count_if(Lista.begin(), Lista.end(), [](const TTrabalho& t) { return !t.Terminado->load(); }));
    }
};

TXMLWriterController::TXMLWriterController() : m_trabalhos(std::make_unique<TTrabalhos>()) {}

TXMLWriterController::~TXMLWriterController()
{
    AguardarTermino(kEsperaFimMs);
    // Each jthread asks its job to stop and joins it.
    m_trabalhos->Lista.clear();
}

QString TXMLWriterController::ArquivoTrava(const QString& arquivo)
{
    return arquivo + QStringLiteral(".lock");
}

void TXMLWriterController::MarcarImportado(const TDocumentoDiario& documento, const TDiario& diario,
                                           const TPeriodoLetivo& periodo)
{
    MarcarImportado(documento.CaminhoArquivo(), diario.Id(), periodo.Codigo(), periodo.Importado());
}

void TXMLWriterController::MarcarImportado(const QString& arquivo, int idDiario, int codigoPeriodo, bool importado)
{
    if (!QFileInfo(arquivo).isFile())
        throw ArquivoInexistenteException(QStringLiteral(
            "O sistema não pôde encontrar o arquivo no disco. Certifique-se de que o arquivo não tenha sido removido "
            "ou que a unidade onde o arquivo estava armazenado esteja disponível."));
    if (!Requisicoes().tryAcquire(1, kEsperaRequisicaoMs))
        throw ErroSalvarDiarioException(
            QStringLiteral("Ocorreu um erro ao salvar os dados do diário. A importação não pôde ser realizada."));
    // The unit now belongs to the job, which gives it back when it ends.
    QSemaphoreReleaser unidade(Requisicoes());
    m_trabalhos->RemoverTerminados();
    auto terminado = std::make_shared<std::atomic_bool>(false);
    std::lock_guard<std::mutex> trava(m_trabalhos->Trava);
    m_trabalhos->Lista.push_back(
        {terminado, std::jthread(&Executar, arquivo, idDiario, codigoPeriodo, importado, terminado)});
    unidade.cancel();
}

int TXMLWriterController::Pendentes() const
{
    return m_trabalhos->Pendentes();
}

bool TXMLWriterController::AguardarTermino(int milissegundos) const
{
    QDeadlineTimer prazo(milissegundos);
    while (Pendentes() > 0) {
        if (prazo.hasExpired())
            return false;
        QThread::msleep(10);
    }
    return true;
}

bool TXMLWriterController::Gravar(const QString& arquivo, int idDiario, int codigoPeriodo, bool importado,
                                  const std::function<bool()>& desistir)
{
    const QByteArray nome = QFile::encodeName(arquivo);
    QLockFile trava(ArquivoTrava(arquivo));
    trava.setStaleLockTime(kTravaAbandonadaMs);
    if (!Travar(trava, desistir)) {
        qWarning("Diário '%s' não marcado: a gravação foi interrompida antes de obter o arquivo.", nome.constData());
        return false;
    }
    QFile entrada(arquivo);
    if (!entrada.open(QIODevice::ReadOnly)) {
        qWarning("Diário '%s' não marcado: o arquivo não pôde ser aberto.", nome.constData());
        return false;
    }
    QByteArray texto = entrada.readAll();
    entrada.close();
    try {
        // Only a well-formed file is written back.
        XmlUtils::CriarDocumento(arquivo, false);
    } catch (const std::exception& erro) {
        qWarning("Diário '%s' não marcado: %s", nome.constData(), erro.what());
        return false;
    }
    if (!MarcacaoDiario::Marcar(texto, idDiario, codigoPeriodo, importado))
        return true;  // the period or its mark is not in the file: nothing to change
    QSaveFile saida(arquivo);
    if (!saida.open(QIODevice::WriteOnly) || saida.write(texto) != texto.size() || !saida.commit()) {
        qWarning("Diário '%s' não marcado: %s", nome.constData(), qPrintable(saida.errorString()));
        return false;
    }
    return true;
}

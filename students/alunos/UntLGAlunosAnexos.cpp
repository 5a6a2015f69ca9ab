// TLGAlunos: the attachments and occurrences the registration window edits.
// Attachments are compressed in memory when the student is saved and
// restored, for viewing, into a temporary folder of the session only.
#include "UntLGAlunos.h"

#include "ClsBancoDados.h"
#include "ClsCompactador.h"
#include "ClsMensagem.h"
#include "ClsTransacaoLogica.h"
#include "UntDataAccess.h"
#include "UntExcecoesAlunos.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTemporaryFile>

namespace {
// Drops the folder part, so messages show the user only the file name and not the whole path.
QString NomeArquivo(const QString& caminho)
{
    return QFileInfo(caminho).fileName();
}

// Refuses a file above the limit by throwing; a file of exactly kTamanhoMaximoAnexo bytes still
// passes. QFileInfo reports size 0 for a missing file, so this check alone does not prove that the
// file exists.
void VerificarTamanho(const QFileInfo& arquivo)
{
    if (arquivo.size() > TLGAlunos::kTamanhoMaximoAnexo)
        throw AnexoIndisponivelException(
            QStringLiteral("O arquivo '%1' tem mais de %2 MB e não pode ser anexado.")
                .arg(arquivo.fileName())
                .arg(TLGAlunos::kTamanhoMaximoAnexo / (1024 * 1024)));
}
}  // namespace

// Only records the path: the content is not read until CompactarAnexos runs, so the file must stay
// where it is until the student is saved.
void TLGAlunos::AdicionarAnexo(TAluno& aluno, const QString& caminho)
{
    TListaAnexosAluno& anexos = *aluno.Anexos();
    // Duplicates are matched on the full path and ignored silently. Entries marked as excluded do
    // not count, so a file removed from the list can be added again.
    if (anexos.Existe([&](const TAnexoAluno* a) { return !a->Excluido() && a->NomeAnexo() == caminho; }))
        return;
    VerificarTamanho(QFileInfo(caminho));
    auto anexo = std::make_unique<TAnexoAluno>();
    anexo->SetNomeAnexo(caminho);
    anexo->SetCodigoAluno(aluno.CodigoAluno());
    anexos.Adiciona(std::move(anexo));
}

// Fills in the content of the new attachments and throws at the first one that can't be read.
// Entries already handled keep their bytes, and a second call reads them from disk again.
void TLGAlunos::CompactarAnexos(TAluno& aluno)
{
    TListaAnexosAluno& anexos = *aluno.Anexos();
    for (int i = 0; i < anexos.Quantidade(); ++i) {
        TAnexoAluno* anexo = anexos.Item(i);
        // A positive code marks an attachment already stored, whose name need not exist as a file
        // on this machine.
        if (anexo->Codigo() > 0 || anexo->Excluido())
            continue;
        const QFileInfo info(anexo->NomeAnexo());
        if (!info.isFile())
            throw AnexoIndisponivelException(
                QStringLiteral("O arquivo '%1' não foi encontrado. Remova-o da lista de anexos antes de salvar.")
                    .arg(info.fileName()));
        // Checked again because the file may have grown since AdicionarAnexo accepted it.
        VerificarTamanho(info);
        QFile origem(anexo->NomeAnexo());
        if (!origem.open(QIODevice::ReadOnly))
            throw AnexoIndisponivelException(
                QStringLiteral("Um ou mais anexos estão abertos em outro software. Feche os arquivos ou remova-os "
                               "da lista de anexos antes de salvar."));
        QByteArray compactado;
        QBuffer destino(&compactado);
        destino.open(QIODevice::WriteOnly);
        TCompactador::Compactar(origem, destino);
        anexo->SetArquivo(compactado);
    }
}

// Returns null when the row no longer exists, so the caller must test the result. The bytes come
// back as stored; RestaurarAnexo is what decompresses them.
std::unique_ptr<TAnexoAluno> TLGAlunos::RecuperarAnexo(const TAnexoAluno& anexo)
{
    const auto c = Consultar(QStringLiteral("SELECT CODIGO, CODIGOALUNO, NOMEANEXO, ANEXO FROM TABANEXOSALUNO "
                                            "WHERE CODIGO = :CODIGO"),
                             {{QStringLiteral("CODIGO"), anexo.Codigo()}});
    if (c->Eof())
        return nullptr;
    auto lido = std::make_unique<TAnexoAluno>();
    // Values are read by position, so this order must follow the column list of the SELECT.
    lido->SetCodigo(c->Valor(0).toInt());
    lido->SetCodigoAluno(c->Valor(1).toLongLong());
    lido->SetNomeAnexo(c->Valor(2).toString());
    lido->SetArquivo(c->Valor(3).toByteArray());
    return lido;
}

QString TLGAlunos::PastaTemporaria()
{
    // The folder is created on first use and shared by later calls. It becomes the member only
    // once valid, so after a failure the next call tries again.
    if (!m_pastaTemporaria) {
        auto pasta = std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("Velkor-anexos-XXXXXX")));
        if (!pasta->isValid())
            throw AnexoIndisponivelException(
                QStringLiteral("Não foi possível criar a pasta temporária dos anexos: %1").arg(pasta->errorString()));
        m_pastaTemporaria = std::move(pasta);
    }
    return m_pastaTemporaria->path();
}

QString TLGAlunos::RestaurarAnexo(const TAnexoAluno& anexo)
{
    // Takes what follows the last dot: "boletim.pdf" gives "pdf", while a name with no dot gives
    // an empty suffix, which the pattern rejects.
    const QString sufixo = QFileInfo(anexo.NomeAnexo()).suffix();
    // The name came from the database: only a plain extension reaches the disk.
    static const QRegularExpression kExtensao(QStringLiteral("^[A-Za-z0-9]{1,8}$"));
    if (!kExtensao.match(sufixo).hasMatch())
        throw AnexoIndisponivelException(
            QStringLiteral("O anexo '%1' não tem uma extensão válida e não pode ser aberto.")
                .arg(NomeArquivo(anexo.NomeAnexo())));
    // Qt replaces the XXXXXX with a unique part, so restoring the same attachment twice gives two
    // files. The suffix is kept at the end so that the system can pick a program by extension.
    QTemporaryFile reserva(QDir(PastaTemporaria()).filePath(QStringLiteral("anexo-XXXXXX.") + sufixo));
    // The file must outlive this object, since the caller receives its path. It goes away with the
    // QTemporaryDir that holds it.
    reserva.setAutoRemove(false);
    if (!reserva.open())
        throw AnexoIndisponivelException(
            QStringLiteral("Não foi possível criar o arquivo temporário: %1").arg(reserva.errorString()));
    const QString caminho = reserva.fileName();
    // QBuffer needs a modifiable array that outlives it, hence the local copy.
    QByteArray conteudo = anexo.Arquivo();
    QBuffer origem(&conteudo);
    origem.open(QIODevice::ReadOnly);
    try {
        TCompactador::Descompactar(origem, reserva);
    } catch (...) {
        // With automatic removal off, a half-written file has to be deleted here. It is closed
        // first because Windows does not delete an open file.
        reserva.close();
        QFile::remove(caminho);
        throw;
    }
    reserva.close();
    QFile::setPermissions(caminho, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return caminho;
}

bool TLGAlunos::PersistirOcorrencia(qint64 codigoAluno, TOcorrencia& ocorrencia)
{
    int codigo = 0;
    const bool salvo = EmTransacao(QStringLiteral("PersistirOcorrencia"), [&] {
        // Codes of zero or less go to the procedure as null: 12 is sent as 12, 0 as null.
        const auto positivo = [](qint64 valor) { return valor > 0 ? QVariant(valor) : QVariant(); };
        auto p = m_dados->NovoProcedimento(QStringLiteral("PROCPERSISTIRALUNOOCORRENCIA"));
        p->SetParametro(QStringLiteral("INCODIGOALUNO"), positivo(codigoAluno));
        p->SetParametro(QStringLiteral("INCODIGOOCORRENCIA"), positivo(ocorrencia.Codigo()));
        p->SetParametro(QStringLiteral("INCODIGOSERVIDOR"), positivo(ocorrencia.CodigoServidor()));
        p->SetParametro(QStringLiteral("INDATA"),
                        ocorrencia.Data().Definida() ? QVariant(ocorrencia.Data().ParaQDate()) : QVariant());
        p->SetParametro(QStringLiteral("INHORA"), ocorrencia.Hora().isValid() ? QVariant(ocorrencia.Hora()) : QVariant());
        p->SetParametro(QStringLiteral("INDESCRICAO"), ocorrencia.Descricao());
        ++m_comandos;
        p->Executar();
        codigo = p->Saida(QStringLiteral("OUTCODIGOOCORRENCIA")).toInt();
    });
    // The new code reaches the object only after EmTransacao reports success, so a failed save
    // leaves the occurrence as it was.
    if (salvo)
        ocorrencia.SetCodigo(codigo);
    return salvo;
}

// Returns false after telling the user why, so the caller needs no message of its own; a lost
// connection is thrown instead.
bool TLGAlunos::ExcluirOcorrencia(const TOcorrencia& ocorrencia)
{
    try {
        TTransacaoLogica transacao(QStringLiteral("ExcluirOcorrencia"));
        Executar(QStringLiteral("DELETE FROM TABALUNOSOCORRENCIAS WHERE CODIGOOCORRENCIA = :CODIGO"),
                 {{QStringLiteral("CODIGO"), ocorrencia.Codigo()}});
        transacao.Confirmar();
        return true;
    } catch (const DBConnectionException&) {
        // This handler must stay ahead of the general one, as handlers are tried in order.
        throw;
    } catch (const Excecao& erro) {
        m_ultimoErro = erro.Mensagem();
        if (TBancoDados::EhViolacaoChaveEstrangeira(erro))
            TMensagem::Aviso(QStringLiteral("Não foi possível excluir a ocorrência selecionada pois existem "
                                            "lançamentos vinculados à mesma."));
        else
            TMensagem::ErroInesperado(erro, QStringLiteral("excluir a ocorrência"));
        return false;
    }
}

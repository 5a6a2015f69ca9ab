/*
 * Runs Firebird backups and restores through the engine's service manager. A database path is
 * first split into host and file; the host decides which service manager Executar attaches to, and
 * the file goes into the action block. Copiar and Restaurar differ only in the callback that fills
 * that block, while Executar owns the attachment, starts the action and reads its output to the
 * end, so both return only once the work is over.
 */
#include "ClsServicosBanco.h"

#include "ClsFirebird.h"

#include <ibase.h>

#include <QRegularExpression>

using namespace Firebird;

namespace ServicosBanco {

// The host needs at least two characters, the first being no colon, slash or backslash.
// "srv/3050:/dados/x.fdb" gives "srv/3050" and "/dados/x.fdb"; "C:\x.fdb" does not match, as its
// colon comes right after one letter, and "/dados/x.fdb" fails on its first slash.
TLocalBanco Separar(const QString& caminhoBanco)
{
    // "host:path" or "host/port:path"; "C:\..." is a local Windows path.
    static const QRegularExpression comServidor(QStringLiteral("^([^:/\\\\][^:]+):(.+)$"));
    const auto m = comServidor.match(caminhoBanco);
    if (m.hasMatch())
        return {m.captured(1), m.captured(2)};
    return {QString(), caminhoBanco};
}

namespace {

// Runs one service action and waits for its end, reading its output lines
// (the engine reports a failed action through that reading).
void Executar(const QString& servidor, const QString& usuario, const QString& senha,
              const std::function<void(ThrowStatusWrapper*, IXpbBuilder*)>& montarAcao)
{
    Fb::Chamar([&](ThrowStatusWrapper* st) {
        IXpbBuilder* spb = Fb::Util()->getXpbBuilder(st, IXpbBuilder::SPB_ATTACH, nullptr, 0);
        IService* servico = nullptr;
        try {
            // Declares the block's strings to be UTF-8, which is how every text below is encoded.
            spb->insertTag(st, isc_spb_utf8_filename);
            spb->insertString(st, isc_spb_user_name, usuario.toUtf8().constData());
            // An empty password is left out of the block altogether rather than sent as an empty
            // string.
            if (!senha.isEmpty())
                spb->insertString(st, isc_spb_password, senha.toUtf8().constData());
            const QByteArray nome =
                (servidor.isEmpty() ? QStringLiteral("service_mgr") : servidor + QStringLiteral(":service_mgr")).toUtf8();
            servico = Fb::Master()->getDispatcher()->attachServiceManager(st, nome.constData(),
                                                                          spb->getBufferLength(st), spb->getBuffer(st));
            spb->dispose();
            // Cleared once disposed, so that the catch below does not dispose it a second time if
            // a later step throws.
            spb = nullptr;

            IXpbBuilder* inicio = Fb::Util()->getXpbBuilder(st, IXpbBuilder::SPB_START, nullptr, 0);
            // The outer catch knows nothing of this second builder, so it is released here before
            // the error goes on.
            try {
                montarAcao(st, inicio);
                servico->start(st, inicio->getBufferLength(st), inicio->getBuffer(st));
            } catch (...) {
                inicio->dispose();
                throw;
            }
            inicio->dispose();

            // Until the service has nothing more to say.
            const unsigned char pedido[] = {isc_info_svc_to_eof};
            // The reply length travels in 16 bits.
            std::vector<unsigned char> resposta(16000);
            // Each reply is the item code, a two-byte length with the low byte first, then the
            // text, which is dropped. Length bytes 0x10 0x01 mean 16 + 256 = 272 bytes. A zero
            // length, or another item code, ends the loop.
            for (;;) {
                servico->query(st, 0, nullptr, sizeof(pedido), pedido, unsigned(resposta.size()), resposta.data());
                const unsigned char* p = resposta.data();
                if (*p != isc_info_svc_to_eof)
                    break;
                const unsigned tamanho = unsigned(p[1]) | (unsigned(p[2]) << 8);
                if (tamanho == 0)
                    break;
            }
            servico->detach(st);
            servico = nullptr;
        } catch (...) {
            if (spb)
                spb->dispose();
            if (servico) {
                // The detach gets a status of its own and its failure is swallowed, so the error
                // rethrown below is the one that stopped the action.
                ThrowStatusWrapper descarte(Fb::Master()->getStatus());
                try {
                    servico->detach(&descarte);
                } catch (...) {
                }
                descarte.dispose();
            }
            throw;
        }
    });
}

}  // namespace

void Copiar(const QString& caminhoBanco, const QString& arquivo, const QString& usuario, const QString& senha)
{
    const TLocalBanco local = Separar(caminhoBanco);
    Executar(local.Servidor, usuario, senha, [&](ThrowStatusWrapper* st, IXpbBuilder* acao) {
        acao->insertTag(st, isc_action_svc_backup);
        acao->insertString(st, isc_spb_dbname, local.Arquivo.toUtf8().constData());
        // A host written before the backup file is dropped, since the action runs on the
        // database's server: "srv:/copias/x.fbk" goes as "/copias/x.fbk".
        acao->insertString(st, isc_spb_bkp_file, Separar(arquivo).Arquivo.toUtf8().constData());
        // Garbage is left for the database itself to collect.
        acao->insertInt(st, isc_spb_options, isc_spb_bkp_no_garbage_collect);
    });
}

void Restaurar(const QString& arquivo, const QString& caminhoBanco, const QString& usuario, const QString& senha)
{
    const TLocalBanco local = Separar(caminhoBanco);
    Executar(local.Servidor, usuario, senha, [&](ThrowStatusWrapper* st, IXpbBuilder* acao) {
        acao->insertTag(st, isc_action_svc_restore);
        acao->insertString(st, isc_spb_bkp_file, Separar(arquivo).Arquivo.toUtf8().constData());
        acao->insertString(st, isc_spb_dbname, local.Arquivo.toUtf8().constData());
        // Without the replace option the engine refuses to restore over a database file that
        // already exists.
        acao->insertInt(st, isc_spb_options, isc_spb_res_replace);
    });
}

}

/*
 * Hands out the Firebird client's entry points and turns a failed status into an EErroBanco
 * carrying the error codes, the original message and the text for the user.
 */
#include "ClsFirebird.h"

#include "ClsMensagensBanco.h"
#include "ClsWin1252.h"

#include <ibase.h>

namespace Fb {

Firebird::IMaster* Master()
{
    static Firebird::IMaster* master = Firebird::fb_get_master_interface();
    return master;
}

Firebird::IUtil* Util()
{
    return Master()->getUtilInterface();
}

Firebird::IProvider* Provedor()
{
    static Firebird::IProvider* provedor = Master()->getDispatcher();
    return provedor;
}

EErroBanco ErroDe(const Firebird::IStatus* status)
{
    char texto[2048] = {};
    Util()->formatStatus(texto, sizeof(texto) - 1, const_cast<Firebird::IStatus*>(status));
    QList<long> codigos;
    const ISC_STATUS* v = status->getErrors();
    // The vector is a run of tag and value pairs ended by isc_arg_end. A cstring takes three
    // slots: without the extra step its pointer would be read as the next tag.
    while (v && *v != isc_arg_end) {
        const ISC_STATUS tipo = *v++;
        const ISC_STATUS valor = *v++;
        if (tipo == isc_arg_gds)
            codigos.append(long(valor));
        else if (tipo == isc_arg_cstring)
            ++v;  // length, then the pointer
    }
    // The server speaks Windows-1252 on our connection; its own texts are ASCII.
    const QString original = Win1252::Decodificar(QByteArray(texto)).trimmed();
    const QString usuario = MensagensBanco::ParaUsuario(codigos, original);
    return EErroBanco(usuario.isEmpty() ? original : usuario, codigos, original);
}

}

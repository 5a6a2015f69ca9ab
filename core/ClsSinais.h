#pragma once
// SIGINT and SIGTERM (Ctrl+C in the terminal, `kill`, a desktop logout) end
// the program the way its own exit does: every running event loop is left,
// so open dialogs close as if cancelled, and the program's usual shutdown
// then runs on the GUI thread (logoff line, settings, connection).
//
// The signal handler only writes to a pipe; a socket notifier on the pipe's
// other end brings the signal into the event loop, where the work is safe.
// The Firebird client installs its own handlers at the first attachment
// (they chain to ours) and would shut the embedded engine down under the
// running program: its shutdown callback vetoes a shutdown for a signal and
// hands the signal to the same pipe, whichever handler ran.
namespace Sinais {

// Once, after the application object exists; later calls do nothing.
void Instalar();

}  // namespace Sinais

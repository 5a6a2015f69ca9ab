#pragma once
// The setting the series, period and discipline dialogs read: whether a
// registration window closes after an inclusion (otherwise a further new
// record is offered). Without the settings object (tests, tools) the
// default of Configuracao.ini holds: it closes.
namespace AjustesSeries {
bool FecharJanelas();
}

#pragma once
// The calendars' event types as the settings window sees them
// (IntTiposEventosConfiguracoes.h, owned by the settings, which come first in
// the order of the modules). Installed by the calendar module's registration.
void InstalarTiposEventosConfiguracoes();

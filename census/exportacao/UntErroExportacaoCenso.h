#pragma once
// How both census exports end on an error: the progress window is closed,
// and every error but the user's Cancelar is shown with its own message;
// none reaches the caller.
#include <functional>

namespace ErroExportacaoCenso {
void Executar(const std::function<void()>& exportacao);
}

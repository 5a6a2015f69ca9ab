#pragma once
// The library's own plain borrower search: a name filter over the students
// or the staff members, used while no richer search is wired in
// (IntLocatarios.h).
#include "IntLocatarios.h"

#include <QDialog>

#include <functional>
#include <memory>
#include <vector>

namespace Ui {
class TUILocalizarLocatarios;
}

class TUILocalizarLocatarios : public QDialog {
    Q_OBJECT
public:
    // `buscar` gives the borrowers whose name contains the text.
    using TBusca = std::function<std::vector<TLocatario>(const QString& texto)>;
    TUILocalizarLocatarios(const QString& titulo, TBusca buscar, QWidget* pai = nullptr);
    ~TUILocalizarLocatarios() override;

    std::optional<TLocatario> Escolhido() const;

private:
    void Filtrar();

    std::unique_ptr<Ui::TUILocalizarLocatarios> m_ui;
    TBusca m_buscar;
    std::vector<TLocatario> m_linhas;
};

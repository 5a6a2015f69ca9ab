#pragma once
// "Localizar": the modal dialog in which the user picks one staff member
// from those of the search's base condition whose name contains the typed
// text. It reads the chosen staff member through the staff logic and can
// open the staff registration from here.
#include "NxqUILocalizarRegistro.h"
#include "UntLGServidores.h"

#include <memory>

namespace Ui {
class TUILocalizarServidores;
}

class TUILocalizarServidores : public TUILocalizarRegistro {
    Q_OBJECT
public:
    TUILocalizarServidores(TLGServidores& servidores, const TCondicao& base, QWidget* pai = nullptr);
    ~TUILocalizarServidores() override;

    // The staff member chosen with OK; the caller takes it.
    std::unique_ptr<TServidor> TomarServidor() { return std::move(m_servidor); }

protected:
    void Filtrar(const QString& texto) override;
    bool Escolher() override;
    void Cadastrar(EnAcao::Valores acao, qint64 codigo) override;
    bool TemPermissao(const QString& acao) const override { return TLGServidores::TemPermissao(acao); }
    void Descartar() override { m_servidor.reset(); }
    QString OperacaoLocalizar() const override { return QStringLiteral("localizar o servidor"); }
    QString OperacaoCarregar() const override { return QStringLiteral("carregar o servidor"); }

private:
    std::unique_ptr<Ui::TUILocalizarServidores> m_ui;
    TLGServidores& m_logica;
    TCondicao m_base;
    std::unique_ptr<TServidor> m_servidor;
};

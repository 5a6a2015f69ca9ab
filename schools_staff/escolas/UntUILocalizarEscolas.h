#pragma once
// "Localizar": the modal dialog in which the user picks one school, or
// several with Ctrl+click, from the schools of the search's base condition
// whose name contains the typed text. It reads each chosen school through
// the school logic and can open the school registration from here.
#include "NxqUILocalizarRegistro.h"
#include "UntLGEscolas.h"

#include <memory>

namespace Ui {
class TUILocalizarEscolas;
}

class TUILocalizarEscolas : public TUILocalizarRegistro {
    Q_OBJECT
public:
    // `carregarListas`: each chosen school is read with its census item lists.
    TUILocalizarEscolas(TLGEscolas& escolas, bool multipla, bool carregarListas, const TCondicao& base,
                        QWidget* pai = nullptr);
    ~TUILocalizarEscolas() override;

    // The result after OK: the school (single selection) or the schools in
    // grid order (multiple selection); the caller takes them.
    std::unique_ptr<TEscola> TomarEscola() { return std::move(m_escola); }
    std::unique_ptr<TListaEscolas> TomarEscolas() { return std::move(m_escolas); }

protected:
    void Filtrar(const QString& texto) override;
    bool Escolher() override;
    void Cadastrar(EnAcao::Valores acao, qint64 codigo) override;
    bool TemPermissao(const QString& acao) const override { return TLGEscolas::TemPermissao(acao); }
    void Descartar() override;
    QString OperacaoLocalizar() const override { return QStringLiteral("localizar a escola"); }
    QString OperacaoCarregar() const override { return QStringLiteral("carregar a escola"); }

private:
    std::unique_ptr<Ui::TUILocalizarEscolas> m_ui;
    TLGEscolas& m_logica;
    bool m_multipla;
    bool m_carregarListas;
    TCondicao m_base;
    std::unique_ptr<TEscola> m_escola;
    std::unique_ptr<TListaEscolas> m_escolas;
};

/*
 * Runs each handler inside Proteger, which turns an escaping std::exception into the error box.
 * ConectarSaida records the fields whose leaving triggers a check, and DesligarSaidas cuts those
 * connections on closing and on destruction.
 */
#include "UntUIJanelaLote.h"

#include "ClsMensagem.h"

#include <QLineEdit>

TUIJanelaLote::TUIJanelaLote(QWidget* pai) : QDialog(pai) {}

TUIJanelaLote::~TUIJanelaLote()
{
    DesligarSaidas();
}

void TUIJanelaLote::Proteger(const QString& operacao, const std::function<void()>& acao)
{
    try {
        acao();
    } catch (const std::exception& erro) {
        TMensagem::ErroInesperado(erro, operacao);
    }
}

void TUIJanelaLote::ConectarSaida(QLineEdit* campo, const QString& operacao, std::function<void()> acao)
{
    m_saidas.append(campo);
    Conectar(campo, &QLineEdit::editingFinished, operacao, std::move(acao));
}

void TUIJanelaLote::DesligarSaidas()
{
    for (const QPointer<QLineEdit>& campo : m_saidas)
        if (campo)
            disconnect(campo, &QLineEdit::editingFinished, this, nullptr);
}

void TUIJanelaLote::showEvent(QShowEvent* evento)
{
    // The flag is set before the setup runs, so a setup that fails is not tried again on the next
    // showing.
    if (!m_mostrada) {
        m_mostrada = true;
        Proteger(QStringLiteral("abrir a janela"), [this] { PrimeiraExibicao(); });
    }
    QDialog::showEvent(evento);
}

void TUIJanelaLote::done(int resultado)
{
    DesligarSaidas();
    QDialog::done(resultado);
}

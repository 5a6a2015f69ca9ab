#pragma once
// The base of the batch windows on students (enrolment, pre-enrolment,
// relocation): each handler runs protected, so an error escaping it shows
// the unexpected-error box with the operation's name; the window is set up
// once, on its first showing; and the checks run on leaving a field stop
// once the window closes (closing takes the focus from the field).
#include <QDialog>
#include <QList>
#include <QPointer>

#include <functional>

class QLineEdit;

// The batch windows run over many students at once, not the editing of one record.
class TUIJanelaLote : public QDialog {
    Q_OBJECT
public:
    explicit TUIJanelaLote(QWidget* pai = nullptr);
    ~TUIJanelaLote() override;

protected:
    template <class Emissor, class Sinal>
    void Conectar(Emissor* emissor, Sinal sinal, const QString& operacao, std::function<void()> acao)
    {
        connect(emissor, sinal, this, [this, operacao, acao = std::move(acao)] { Proteger(operacao, acao); });
    }
    void ConectarSaida(QLineEdit* campo, const QString& operacao, std::function<void()> acao);
    void Proteger(const QString& operacao, const std::function<void()>& acao);
    // Fills the window from what it was given.
    virtual void PrimeiraExibicao() = 0;

    void showEvent(QShowEvent* evento) override;
    void done(int resultado) override;

private:
    void DesligarSaidas();

    QList<QPointer<QLineEdit>> m_saidas;
    bool m_mostrada = false;
};

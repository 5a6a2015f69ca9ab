#pragma once
// "Finalização do período letivo por curso": the two-page wizard of the
// closing of a course's school year. The first page gathers the next
// calendar and the enrolment options and checks them; the second lists the
// eight steps and shows them while the closing runs. While it runs the
// wizard cannot be closed: the close request, Esc and the cancel button are
// refused. When the closing went through it shows its end with only "Fechar"
// left, and closes with OK however it is closed.
#include "UntLGFinalizacaoAnoLetivo.h"

#include <QDialog>

#include <memory>

namespace Ui {
class TUIFinalizacaoAnoLetivo;
}
class QTreeWidgetItem;

// A wizard: the year's closing goes step by step with its own progress.
class TUIFinalizacaoAnoLetivo : public QDialog, public IPainelFinalizacao {
    Q_OBJECT
public:
    // The icon index of a step's node, for whoever reads the tree.
    static constexpr int kPapelIcone = Qt::UserRole + 1;

    // The course stays the caller's.
    TUIFinalizacaoAnoLetivo(TLGFinalizacaoAnoLetivo& logica, TCurso& curso, QWidget* pai = nullptr);
    ~TUIFinalizacaoAnoLetivo() override;

    bool Processando() const { return m_processando; }
    const TCalendario* ProximoCalendario() const { return m_proximo.get(); }
    // The next calendar as if chosen in the search (the search's own road
    // is BtnLocalizarCalendario).
    void DefinirProximoCalendario(std::unique_ptr<TCalendario> calendario);

    // IPainelFinalizacao
    void MarcarPasso(int passo, EnIcone icone) override;
    void SetProgresso(int valor) override;
    void SetStatus(const QString& texto) override;
    void SetResultado(const QString& texto) override;
    void SetProcessando(bool processando) override;
    void HabilitarAvancar(bool habilitado) override;
    void HabilitarCancelar(bool habilitado) override;
    void Encerrar() override;

public slots:
    void reject() override;

protected:
    void closeEvent(QCloseEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void BtnAvancarClick();
    void BtnCancelarClick();
    void BtnLocalizarCalendarioClick();
    void AplicarRegrasOpcoes();
    void AplicarRegraData();
    void MskDataRematriculaExit();
    // The checks of the first page; false after the first refusal shown.
    bool ValidarPaginaInicial();
    // Why the calendar cannot follow the current one (the year and start
    // checks of the first page); empty when it can.
    QString RecusaCalendario(const TCalendario& proximo) const;
    bool RecusarData(const QString& texto, bool pergunta = false);
    void MostrarPaginaFinalizacao();
    TOpcoesFinalizacao Opcoes() const;
    // Runs a slot's work, showing an unexpected error with the operation.
    void Protegido(const QString& operacao, const std::function<void()>& acao);

    std::unique_ptr<Ui::TUIFinalizacaoAnoLetivo> m_ui;
    TLGFinalizacaoAnoLetivo& m_logica;
    TCurso& m_curso;
    std::unique_ptr<TCalendario> m_atual;
    std::unique_ptr<TCalendario> m_proximo;
    bool m_processando = false;
    bool m_concluida = false;  // the closing went through: closing the window keeps it
};

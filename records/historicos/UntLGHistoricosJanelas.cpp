// The windows of the record module, as its logic opens them: the query
// window of "Históricos" or "Transferências" (its closing frees the logic
// object), and the record and transfer windows installed at registration.
#include "UntLGHistoricos.h"

#include "ClsRegistroModulos.h"
#include "UntLGSeriesHistorico.h"
#include "UntUICadastroHistoricos.h"
#include "UntUICadastroSeriesHistorico.h"
#include "UntUICadastroTransferencias.h"
#include "UntUIConsultaHistoricos.h"
#include "UntUIConsultaTransferencias.h"

void TLGHistoricos::InstalarJanelas()
{
    // The record window saves as it goes (each save committed) and always
    // ends cancelled: what came after the last save is undone.
    SetJanela(EnTipoHistorico::TipoDocHistorico, [](EnAcao::Valores acao, THistorico& historico) {
        TLGHistoricos* logica = TLGHistoricos::Instancia();
        if (!logica)
            return false;
        TUICadastroHistoricos janela(*logica, historico, acao, RegistroModulos::JanelaPrincipal());
        janela.Executar();
        return false;
    });
    // The transfer window ends with OK only after a save through "Salvar".
    SetJanela(EnTipoHistorico::TipoDocTransferencia, [](EnAcao::Valores acao, THistorico& transferencia) {
        TLGHistoricos* logica = TLGHistoricos::Instancia();
        if (!logica)
            return false;
        TUICadastroTransferencias janela(*logica, transferencia, acao, RegistroModulos::JanelaPrincipal());
        return janela.Executar() == QDialog::Accepted;
    });
    // The entry window edits a copy: only a confirmed save reaches the
    // record's entry, so a refused or failed one leaves it as it was.
    TLGSeriesHistorico::SetJanela([](EnAcao::Valores acao, THistorico& historico, TSerieHistorico& serie) {
        TLGSeriesHistorico* series = TLGSeriesHistorico::Instancia();
        if (!series)
            return false;
        TSerieHistorico copia;
        copia.Atribuir(&serie);
        TUICadastroSeriesHistorico janela(*series, acao, historico, copia, RegistroModulos::JanelaPrincipal());
        if (janela.Executar() != QDialog::Accepted)
            return false;
        copia.ListaDisciplinasHistorico()->RemoverExcluidas();
        serie.Atribuir(&copia);
        return true;
    });
}

void TLGHistoricos::ExibirConsulta(EnModulos::Valores modulo)
{
    // One window at a time: the other module's goes first, without taking
    // this object along.
    if (m_janela && m_moduloConsulta != modulo)
        FecharJanelaAoLiberar();
    if (!m_janela)
        m_moduloConsulta = modulo;
    // Both windows hold this one logic object, under the histories' code.
    if (modulo == EnModulos::ModuloTransferencias)
        ConsultaModulo::Abrir<TUIConsultaTransferencias>(*this, &TLGHistoricos::m_janela, EnModulos::ModuloHistoricos);
    else
        ConsultaModulo::Abrir<TUIConsultaHistoricos>(*this, &TLGHistoricos::m_janela, EnModulos::ModuloHistoricos);
}

bool TLGHistoricos::FecharConsulta()
{
    if (!m_janela)
        return false;
    m_janela->close();
    return true;
}

QWidget* TLGHistoricos::JanelaConsulta() const
{
    return m_janela;
}

EnModulos::Valores TLGHistoricos::ModuloConsulta() const
{
    return m_janela ? m_moduloConsulta : EnModulos::NenhumModulo;
}

void TLGHistoricos::FecharJanelaAoLiberar()
{
    ConsultaModulo::FecharAoLiberar(m_janela);
}

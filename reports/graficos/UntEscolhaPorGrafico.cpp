/*
 * Keeps one current choice, a period or a discipline, in step with two combo boxes and calls the
 * window back when it changes. Radio clicks, new lists and disabling all go through Preencher,
 * which drops the choice, refills the enabled box and takes its first entry through the same
 * handlers that serve the user's selection. The lists are borrowed, so they must stay alive until
 * replaced or until Limpar is called.
 */
#include "UntEscolhaPorGrafico.h"

#include "ClsDisciplina.h"
#include "ClsListaDisciplina.h"
#include "ClsListaPeriodoLetivo.h"
#include "ClsPeriodoLetivo.h"

#include <QComboBox>
#include <QRadioButton>

TEscolhaPorGrafico::TEscolhaPorGrafico(QRadioButton* rdbPeriodo, QComboBox* cboPeriodo, QRadioButton* rdbDisciplina,
                                       QComboBox* cboDisciplina, std::function<void()> aoEscolher, QObject* pai)
    : QObject(pai),
      m_rdbPeriodo(rdbPeriodo),
      m_cboPeriodo(cboPeriodo),
      m_rdbDisciplina(rdbDisciplina),
      m_cboDisciplina(cboDisciplina),
      m_aoEscolher(std::move(aoEscolher))
{
    // The boxes are switched before Preencher runs because it fills only an enabled one. The
    // clicked signal does not fire on setChecked, so checking the button from code changes nothing
    // here.
    connect(m_rdbPeriodo, &QRadioButton::clicked, this, [this] {
        m_cboPeriodo->setEnabled(true);
        m_cboDisciplina->setEnabled(false);
        Preencher();
    });
    connect(m_rdbDisciplina, &QRadioButton::clicked, this, [this] {
        m_cboPeriodo->setEnabled(false);
        m_cboDisciplina->setEnabled(true);
        Preencher();
    });
    connect(m_cboPeriodo, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_preenchendo)
            PeriodoEscolhido();
    });
    connect(m_cboDisciplina, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_preenchendo)
            DisciplinaEscolhida();
    });
}

void TEscolhaPorGrafico::SetListas(const TListaDisciplina* disciplinas, const TListaPeriodosLetivos* periodos,
                                   const TListaPeriodosLetivos* periodosBusca)
{
    m_disciplinas = disciplinas;
    m_periodos = periodos;
    m_periodosBusca = periodosBusca;
    Preencher();
}

void TEscolhaPorGrafico::Limpar()
{
    m_disciplinas = nullptr;
    m_periodos = nullptr;
    m_periodosBusca = nullptr;
    Preencher();
}

void TEscolhaPorGrafico::Desabilitar()
{
    m_cboPeriodo->setEnabled(false);
    m_cboDisciplina->setEnabled(false);
    Preencher();
}

// The period wins when both are given. The boxes stay as they are and the window is not called
// back.
void TEscolhaPorGrafico::Escolher(TPeriodoLetivo* periodo, TDisciplina* disciplina)
{
    m_periodo = periodo;
    m_disciplina = periodo ? nullptr : disciplina;
}

void TEscolhaPorGrafico::Preencher()
{
    // Clearing and adding items change the current index; the flag keeps those signals from
    // reporting a choice while the boxes are half filled.
    m_preenchendo = true;
    m_cboPeriodo->clear();
    m_cboDisciplina->clear();
    m_periodo = nullptr;
    m_disciplina = nullptr;
    const bool comLista = m_disciplinas || m_periodos;
    if (comLista && m_cboDisciplina->isEnabled() && m_disciplinas)
        for (const TDisciplina* d : *m_disciplinas)
            m_cboDisciplina->addItem(d->Nome());
    if (comLista && m_cboPeriodo->isEnabled() && m_periodos)
        for (const TPeriodoLetivo* p : *m_periodos)
            m_cboPeriodo->addItem(p->Nome());
    m_preenchendo = false;
    // Adding the first item has already made index 0 current, so setCurrentIndex sends no signal
    // and the handler is called directly.
    if (m_cboDisciplina->isEnabled() && m_cboDisciplina->count() > 0) {
        m_cboDisciplina->setCurrentIndex(0);
        DisciplinaEscolhida();
    } else if (m_cboPeriodo->isEnabled() && m_cboPeriodo->count() > 0) {
        m_cboPeriodo->setCurrentIndex(0);
        PeriodoEscolhido();
    } else {
        // With nothing to choose the window is still told, so it can drop the former choice.
        m_aoEscolher();
    }
}

void TEscolhaPorGrafico::PeriodoEscolhido()
{
    const QString nome = m_cboPeriodo->currentText();
    m_periodo = nullptr;
    // The exact name is looked up in the search list, not in the one offered; without a match the
    // period stays null.
    if (m_periodosBusca && !nome.trimmed().isEmpty()) {
        m_periodo = m_periodosBusca->Primeiro([&nome](const TPeriodoLetivo* p) { return p->Nome() == nome; });
        m_disciplina = nullptr;
    }
    m_aoEscolher();
}

void TEscolhaPorGrafico::DisciplinaEscolhida()
{
    const QString nome = m_cboDisciplina->currentText();
    m_disciplina = nullptr;
    if (m_disciplinas && !nome.trimmed().isEmpty()) {
        m_disciplina = m_disciplinas->Primeiro([&nome](const TDisciplina* d) { return d->Nome() == nome; });
        m_periodo = nullptr;
    }
    m_aoEscolher();
}

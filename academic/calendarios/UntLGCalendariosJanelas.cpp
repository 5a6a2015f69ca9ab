// The windows the calendar logic opens: the registration dialog in its
// transaction, the event and event-type dialogs, the print, the search
// dialog, the progress window of a recount and the data sources of the query
// grid and of the search.
#include "ClsDialogos.h"
#include "ClsMensagem.h"
#include "ClsRegistroModulos.h"
#include "ClsTransacaoLogica.h"
#include "IntProgresso.h"
#include "NxqGerenciadorFiltros.h"
#include "NxqUIProgresso.h"
#include "UntConfiguracaoConsultas.h"
#include "UntDataAccess.h"
#include "UntLGCalendarios.h"
#include "UntLGConfiguracoes.h"
#include "UntLGImpressaoCalendario.h"
#include "UntLGTiposEventos.h"
#include "UntUICadastroCalendarios.h"
#include "UntUICadastroEventos.h"
#include "UntUICadastroTiposEventos.h"
#include "UntUIConsultaCalendarios.h"
#include "UntUILocalizarCalendarios.h"
#include "UntUIOpcoesImpressaoCalendario.h"

#include <QAbstractItemModel>
#include <QPushButton>

namespace {

// The query carries no WHERE of its own. The conditions of OrigemDadosLocalizar and
// FiltrarLocalizar reach the data source apart from it and name CODIGOCALENDARIO, ANOLETIVO and
// TITULO, so those columns have to stay.
const QString kConsultaLocalizar =
    QStringLiteral("SELECT CODIGOCALENDARIO, ANOLETIVO, PERIODOANO, TITULO FROM VISCALENDARIOS");

QWidget* Pai(QWidget* pai)
{
    return pai ? pai : RegistroModulos::JanelaPrincipal();
}

// Gives a reference to the static pointer, so the same call both tests and sets it. It is non-null
// while a search dialog runs, which keeps a second search from replacing the condition and the
// rows in slot 1 under the first.
TUILocalizarCalendarios*& LocalizarAberto()
{
    static TUILocalizarCalendarios* aberto = nullptr;
    return aberto;
}

}  // namespace

// Each round of AbrirRepetindo runs the whole block again with a new transaction, type list and
// calendar. Without a configuration object the dialog behaves as if windows close after saving, so
// there is no repetition.
bool TLGCalendarios::Editar(EnAcao::Valores modo, int codigo, QWidget* pai)
{
    // Further new calendars in a row; cancelling one keeps those saved.
    const TLGConfiguracoes* configuracoes = TLGConfiguracoes::Instancia();
    return TUICadastro::AbrirRepetindo(modo, !configuracoes || configuracoes->FecharJanelas(), [&] {
        // Declared first so that it is destroyed last: the dialog, the calendar and the types are
        // gone before a round without Confirmar rolls back.
        TTransacaoLogica transacao(kTransacao);
        std::unique_ptr<TListaTiposEventos> tipos = RecuperarTiposEventos();
        // The calendar under edit lives as long as this round.
        std::unique_ptr<TCalendario> calendario = RecuperarCalendarioCompleto(codigo);
        // The dialog works on references to the type list and the calendar, which therefore have
        // to be declared before it and outlive it.
        TUICadastroCalendarios janela(*this, *tipos, *calendario, modo, Pai(pai));
        if (janela.Executar() != QDialog::Accepted)
            return false;
        transacao.Confirmar();
        return true;
    });
}

// `evento` goes in as the entry to edit and comes out as the entry that stands for the result. A
// null one returns false before any dialog opens. `tiposAlterados` can be true even when the
// method returns false, so the caller has to look at it in both cases.
bool TLGCalendarios::EditarEvento(QWidget* pai, int topo, TCalendario& calendario, EnAcao::Valores modo,
                                  TListaTiposEventos& tipos, TEvento*& evento, bool& tiposAlterados)
{
    tiposAlterados = false;
    if (!evento)
        return false;
    // The copy has to be taken before the dialog opens, because the dialog edits `tipos` directly
    // and Cancel needs the former values.
    TListaTiposEventos antes;
    antes.Atribuir(&tipos);
    TUICadastroEventos janela(*this, modo, tipos, calendario, topo, Pai(pai));
    if (janela.Editar(*evento)) {
        tiposAlterados = janela.TiposAlterados();
        evento = janela.Resultado();
        return true;
    }
    if (janela.TiposAlterados()) {
        // The changed types take their former values back. The ones added
        // inside the dialog were saved for good, each in a unit of its own,
        // and stay in the list: the caller shows them.
        TListaTiposEventos::MarcarAlteracoes(&tipos, &antes);
        // An exclusion mark is cleared before the list is applied, or a type added in the dialog
        // would be deleted from the database. With A in the list before, and A renamed and B added
        // inside, A gets its old name back and B stays.
        for (TTipoEvento* tipo : tipos)
            if (EnAcao::IsExclusao(tipo->Acao()))
                tipo->SetAcao(EnAcao::Nenhuma);
        TLGTiposEventos().AplicarAlteracoesTiposEventos(&tipos);
        tiposAlterados = true;
    }
    return false;
}

void TLGCalendarios::ImprimirCalendario(TCalendario& calendario, QWidget* pai)
{
    // The options dialog and the print share this copy of the legend's types, so the calendar's
    // own legend is not the list they are handed.
    TListaTiposEventos tipos;
    calendario.Legenda()->CopiarPara(&tipos);
    TUIOpcoesImpressaoCalendario opcoes(tipos, calendario, Pai(pai));
    if (Dialogos::Executar(&opcoes) != QDialog::Accepted)
        return;
    try {
        TLGImpressaoCalendario impressao(&calendario, &tipos);
        impressao.Imprimir();
    } catch (const std::exception& erro) {
        TMensagem::ErroInesperado(erro, QStringLiteral("gerar o calendário escolar"));
    }
}

// --- search

std::unique_ptr<TCalendario> TLGCalendarios::LocalizarCalendario(int codigoEscola, const QString& anoLetivo)
{
    return LocalizarCalendarioEscola(codigoEscola, anoLetivo, QStringLiteral("Localizar calendário escolar"));
}

// Null stands for several outcomes: another search is open, there is no data source, or the dialog
// was not accepted. The caller cannot tell them apart.
std::unique_ptr<TCalendario> TLGCalendarios::LocalizarCalendarioEscola(int codigoEscola, const QString& anoLetivo,
                                                                       const QString& titulo, QWidget* pai)
{
    if (LocalizarAberto())
        return nullptr;
    QAbstractItemModel* modelo = OrigemDadosLocalizar(codigoEscola, anoLetivo);
    if (!modelo)
        return nullptr;
    TUILocalizarCalendarios janela(*this, modelo, titulo, Pai(pai));
    LocalizarAberto() = &janela;
    const int resultado = Dialogos::Executar(&janela);
    LocalizarAberto() = nullptr;
    return resultado == QDialog::Accepted ? janela.Escolhido() : nullptr;
}

// Counts the rows of the same source the dialog shows, so it also replaces the condition kept in
// slot 1. A lost connection is raised on; another standard exception counts as no calendar found.
bool TLGCalendarios::ExisteCalendarioEscola(int codigoEscola, const QString& anoLetivo)
{
    try {
        const QAbstractItemModel* modelo = OrigemDadosLocalizar(codigoEscola, anoLetivo);
        return modelo && modelo->rowCount() > 0;
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception&) {
        return false;
    }
}

// Both filters are needed for the restriction: school 12 with year "2024" narrows the list, while
// school 12 with an empty year lists every calendar. The condition is stored in members because
// FiltrarLocalizar builds on it later.
QAbstractItemModel* TLGCalendarios::OrigemDadosLocalizar(int codigoEscola, const QString& anoLetivo)
{
    // Without clearing, a search for every calendar would keep the school and year of the one
    // before.
    m_condicaoLocalizar.clear();
    m_parametrosLocalizar.clear();
    if (codigoEscola > 0 && !anoLetivo.isEmpty()) {
        // A calendar may serve several courses of the school; testing its code with IN, instead of
        // joining the courses to the outer query, keeps it to one row.
        m_condicaoLocalizar = QStringLiteral(
            "CODIGOCALENDARIO IN (SELECT DISTINCT CAL.CODIGOCALENDARIO FROM TABCALENDARIOS CAL "
            "JOIN TABCURSO C ON C.CODIGOCALENDARIO = CAL.CODIGOCALENDARIO "
            "JOIN TABESCOLA_CURSO EC ON EC.CODIGOCURSO = C.CODIGOCURSO "
            "WHERE CAL.ANOLETIVO = :ANOLETIVOESCOLA AND EC.CODIGOESCOLA = :CODIGOESCOLA AND EC.CURSOATIVO = :ATIVO)");
        m_parametrosLocalizar = {{QStringLiteral("ANOLETIVOESCOLA"), anoLetivo},
                                 {QStringLiteral("CODIGOESCOLA"), codigoEscola},
                                 {QStringLiteral("ATIVO"), QStringLiteral("SIM")}};
    }
    // Slot 1 is created once and then reused: later calls only exchange the condition and read the
    // rows again.
    if (TOrigemDados* origem = m_dados->OrigemDados(1)) {
        origem->DefinirCondicao(m_condicaoLocalizar, m_parametrosLocalizar);
        origem->Atualiza();
        return origem->DataSource();
    }
    return m_dados->CriaOrigemDados(1, kOrigemLocalizar, QStringLiteral("ANOLETIVO DESC"), m_condicaoLocalizar,
                                    kConsultaLocalizar, m_parametrosLocalizar);
}

void TLGCalendarios::FiltrarLocalizar(const QString& texto)
{
    TOrigemDados* origem = m_dados->OrigemDados(1);
    if (!origem)
        return;
    // Starts from the stored condition each time, so typed texts replace one another instead of
    // piling up, and the school and year restriction survives an empty or changed text.
    origem->DefinirCondicao(
        TCondicao::E(TCondicao(m_condicaoLocalizar, m_parametrosLocalizar),
                     TCondicao::Contem({QStringLiteral("ANOLETIVO"), QStringLiteral("TITULO")},
                                       QStringLiteral("PADRAO"), texto)));
    origem->Atualiza();
}

// The type joins the list only after it is saved and confirmed. On Cancel or a failed save the
// list is untouched and the new type is freed on return.
bool TLGTiposEventos::IncluirTipoEvento(TListaTiposEventos& lista, QWidget* pai)
{
    auto tipo = std::make_unique<TTipoEvento>();
    TTransacaoLogica transacao(QStringLiteral("TiposEventos"));
    TUICadastroTiposEventos janela(*this, EnAcao::Inclusao, *tipo, &lista, nullptr, pai);
    if (janela.Executar() != QDialog::Accepted)
        return false;
    if (!PersistirTipoEvento(EnAcao::Inclusao, *tipo)) {
        TMensagem::Erro(QStringLiteral("Ocorreu um erro inesperado ao salvar o tipo de evento."));
        return false;
    }
    transacao.Confirmar();
    lista.Adiciona(std::move(tipo));
    return true;
}

bool TLGTiposEventos::IncluirTipoEventoProprio(TListaTiposEventos& lista, QWidget* pai)
{
    // A registration of its own opened from another window: saved for good
    // whatever the window that opened it does afterwards (a calendar or an
    // event cancelled, or refused by the database).
    TUnidadePropria propria;
    return IncluirTipoEvento(lista, pai);
}

bool TLGTiposEventos::AlterarTipoEvento(TCalendario* calendario, TListaTiposEventos& lista, TTipoEvento& tipo,
                                        QWidget* pai)
{
    // The dialog edits `tipo` in place, so its former values are copied first for the case where
    // saving fails.
    TTipoEvento anterior;
    anterior.Copia(&tipo, false);
    TTransacaoLogica transacao(QStringLiteral("TiposEventos"));
    TUICadastroTiposEventos janela(*this, EnAcao::Alteracao, tipo, &lista, calendario, pai);
    if (janela.Executar() != QDialog::Accepted)
        return false;
    if (!PersistirTipoEvento(EnAcao::Alteracao, tipo)) {
        // The calendars the dialog recounted go back with the type.
        tipo.Copia(&anterior, false);
        TMensagem::Erro(QStringLiteral("Ocorreu um erro inesperado ao salvar o tipo de evento."));
        return false;
    }
    transacao.Confirmar();
    return true;
}

// The pointer leads to the shared progress object, which the caller does not own and must not
// delete. With nothing to count it is null, so callers have to allow for that.
IProgresso* TLGCalendarios::IniciarProgresso(int maximo, const QString& legenda, const QString& mensagem)
{
    if (maximo < 1)
        return nullptr;
    IProgresso& progresso = Progresso::Atual();
    progresso.Iniciar(maximo, legenda, mensagem);
    // A recount or recalculation half done cannot be left: no Cancelar.
    if (TUIProgresso* janela = TUIProgresso::Instancia())
        janela->BbtnCancelar()->setEnabled(false);
    return &progresso;
}

TUIConsultaCalendarios* TLGCalendarios::JanelaConsulta() const
{
    return static_cast<TUIConsultaCalendarios*>(m_consulta.data());
}

void TLGCalendarios::AbrirConsulta()
{
    ConsultaModulo::Abrir<TUIConsultaCalendarios>(
        *this, &TLGCalendarios::m_consulta, EnModulos::ModuloCalendarios, [this](TUIConsultaCalendarios& janela) {
            janela.Configurar(ConfiguracaoConsultaModulo(EnModulos::ModuloCalendarios, m_dados.get()));
        });
}

bool TLGCalendarios::FecharConsulta()
{
    if (!m_consulta)
        return false;
    // Closing the window leads to this object being freed, so no member may be touched after this
    // line.
    JanelaConsulta()->close();
    return true;
}

void TLGCalendarios::AtualizarConsulta()
{
    try {
        // An open window with filters re-runs its query through them, which keeps the user's
        // filtering. Otherwise slot 0, the grid's source, is refreshed directly if it exists.
        if (m_consulta && JanelaConsulta()->Filtros()) {
            JanelaConsulta()->Filtros()->AplicaFiltros();
        } else if (TOrigemDados* origem = m_dados->OrigemDados(0)) {
            origem->Atualiza();
        }
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception&) {
        // The save is done; the grid keeps the rows it had.
    }
}

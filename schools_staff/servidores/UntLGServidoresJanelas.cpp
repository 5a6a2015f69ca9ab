// The windows of the staff module, as its logic opens them: the query window
// (its closing frees the logic object) and what the logic does on its grid
// and filters, the registration and link dialogs, the staff and teacher
// searches, the observation asked before a document and the record sheet's
// options.
#include "UntLGServidores.h"

#include "ClsConjuntoDados.h"
#include "ClsDialogos.h"
#include "NxqFiltro.h"
#include "NxqGerenciadorFiltros.h"
#include "NxqGradeConsulta.h"
#include "UntConfiguracaoConsultas.h"
#include "UntDataAccess.h"
#include "UntExcecoes.h"
#include "UntOrigemDados.h"
#include "UntUICadastroEscolaServidor.h"
#include "UntUICadastroServidores.h"
#include "UntUIConsultaServidores.h"
#include "UntUIImpressaoDocumentos.h"
#include "UntUILocalizarProfessores.h"
#include "UntUILocalizarServidores.h"
#include "UntUIOpcoesRelatorioFichaServidor.h"

#include <QApplication>
#include <QComboBox>
#include <QDialog>

namespace {

// The cast is unchecked and holds because ExibirConsulta opens m_janela as a
// TUIConsultaServidores. A QPointer turns null when its widget is destroyed, so callers test the
// result before using it.
TUIConsultaServidores* Janela(const QPointer<QWidget>& janela)
{
    return static_cast<TUIConsultaServidores*>(janela.data());
}

// Null when no window of the application is active; a dialog opened at that moment has no parent.
QWidget* PaiDialogos()
{
    return QApplication::activeWindow();
}

// The registration and link windows as the logic asks for them.
class TCadastroServidor : public ICadastroServidor {
public:
    bool Executar(TServidor& servidor, EnAcao::Valores acao) override
    {
        // The window lives on the stack and is gone when the method returns. Leaving it in any way
        // other than Accepted answers false.
        TUICadastroServidores janela(*TLGServidores::Instancia(), servidor, acao, PaiDialogos());
        return janela.Executar() == QDialog::Accepted;
    }
};

class TCadastroEscolaServidor : public ICadastroEscolaServidor {
public:
    bool Executar(TVinculoServidorEscola& vinculo, TServidor& servidor, EnAcao::Valores acao) override
    {
        TUICadastroEscolaServidor janela(*TLGServidores::Instancia(), vinculo, servidor, acao, PaiDialogos());
        return janela.Executar() == QDialog::Accepted;
    }
};

// The quick filters: the column each kind filters and the value each choice
// compares with.
struct TFiltroRapido {
    const char* Tipo;
    // Also a key: FiltrarPorTipo finds and removes the earlier filter of the same kind by this
    // text, so changing it changes which filter gets replaced.
    const char* Titulo;
    const char* Campo;
};
const TFiltroRapido kFiltrosRapidos[] = {
    {"vinculo", "Vinculado", "VINCULADO"},
    {"censo inicial", "Enviado ao censo inicial", "ENVIADOCENSOINICIAL"},
    {"aniversario", "Mês de aniversário", "MESANIVERSARIO"},
};

// Builds an active equality test on text, joined to the other filters by the operator E. The
// arguments "Vinculado", "VINCULADO" and "SIM" give a filter titled Vinculado that compares the
// column VINCULADO with SIM.
std::unique_ptr<TFiltro> NovoFiltro(const QString& titulo, const QString& campo, const QString& valor)
{
    auto filtro = std::make_unique<TFiltro>();
    filtro->SetAtivo(true);
    filtro->SetNomeColuna(titulo);
    filtro->SetCampoBD(campo);
    filtro->SetTipoDados(Filtros::kTexto);
    filtro->SetOperador(Filtros::Igual);
    filtro->SetValor(valor);
    filtro->SetOperadorLogico(Filtros::E);
    filtro->SetFixo(false);
    return filtro;
}

}  // namespace

// Has to run before the logic asks for a link window, since CadastrarEscolaServidor throws while
// its factory is empty. The factories return a new object per call, so nothing is carried from one
// dialog to the next.
void TLGServidores::InstalarJanelas()
{
    SetFabricaCadastro([] { return std::make_unique<TCadastroServidor>(); });
    SetFabricaCadastroEscola([] { return std::make_unique<TCadastroEscolaServidor>(); });
}

// ----- the query window -----

QWidget* TLGServidores::JanelaConsulta() const
{
    return m_janela;
}

void TLGServidores::ExibirConsulta()
{
    // Abrir receives the address of m_janela, the pointer the other methods read through Janela.
    // The callback gives the window its configuration first and prepares the view afterwards.
    ConsultaModulo::Abrir<TUIConsultaServidores>(*this, &TLGServidores::m_janela, EnModulos::ModuloServidores,
                                                 [this](TUIConsultaServidores& janela) {
                                                     janela.Configurar(ConfiguracaoConsultaModulo(
                                                         EnModulos::ModuloServidores, m_dados.get()));
                                                     janela.PrepararVisao();
                                                 });
}

bool TLGServidores::FecharConsulta()
{
    if (!m_janela)
        return false;
    // No member is touched after this call, because closing the window may free this object. The
    // result of close() is not examined, so true means a window was there, not that it agreed to
    // close.
    m_janela->close();
    return true;
}

void TLGServidores::FecharJanelaAoLiberar()
{
    ConsultaModulo::FecharAoLiberar(m_janela);
}

void TLGServidores::AtualizarConsulta()
{
    ConsultaModulo::AtualizarAposMudanca("Grade de servidores", [this] {
        TUIConsultaServidores* janela = Janela(m_janela);
        // With the window open, the refresh goes through the filter manager so the filters in
        // force are applied again; otherwise source 0 is reloaded directly. With neither, nothing
        // happens.
        if (janela && janela->Filtros())
            janela->Filtros()->AplicaFiltros();
        else if (TOrigemDados* origem = m_dados->OrigemDados(0))
            origem->Atualiza();
    });
}

void TLGServidores::OrdenarConsulta(const QString& ordem)
{
    if (TOrigemDados* origem = m_dados->OrigemDados(0)) {
        // The new order is set before the reload, which is what brings the rows back in that
        // order.
        origem->SetOrdenacao(ordem);
        origem->Atualiza();
    }
}

// ----- the grid's filters -----

bool TLGServidores::MostrarFiltros(const QString& titulo)
{
    TUIConsultaServidores* janela = Janela(m_janela);
    // False covers a missing window, a missing filter manager and a refusal by MostraFiltros; in
    // these cases nothing is stored and the window is left as it was.
    if (!janela || !janela->Filtros() || !janela->Filtros()->MostraFiltros(titulo))
        return false;
    janela->Filtros()->GuardaFiltros();
    janela->AtualizarFiltros();
    return true;
}

void TLGServidores::RemoverFiltros(const QString& titulo)
{
    TUIConsultaServidores* janela = Janela(m_janela);
    if (!janela || !janela->Filtros())
        return;
    if (titulo == QLatin1String("todos"))
        janela->Filtros()->LimpaFiltros();
    else
        janela->Filtros()->ExcluiFiltrosColuna(titulo);
    janela->AtualizarFiltros();
}

bool TLGServidores::PossuiFiltros() const
{
    const TUIConsultaServidores* janela = Janela(m_janela);
    return janela && janela->Filtros() && janela->Filtros()->PossuiFiltros();
}

int TLGServidores::Localizar(const QString& titulo, int x, int y)
{
    TUIConsultaServidores* janela = Janela(m_janela);
    // Without a window the answer is Rejected, which a caller sees as a cancelled search.
    return janela && janela->Filtros() ? janela->Filtros()->Localizar(titulo, x, y) : QDialog::Rejected;
}

// Replaces the quick filter of one kind. For tipo "vinculo" and valor "nao vinculado", the old
// Vinculado filter is dropped and VINCULADO is compared with "NÃO". A tipo missing from the table
// changes no filter.
void TLGServidores::FiltrarPorTipo(const QString& tipo, const QString& valor)
{
    TUIConsultaServidores* janela = Janela(m_janela);
    TGerenciadorFiltros* filtros = janela ? janela->Filtros() : nullptr;
    if (!filtros)
        return;
    for (const TFiltroRapido& rapido : kFiltrosRapidos) {
        if (tipo != QLatin1String(rapido.Tipo))
            continue;
        const QString titulo = QString::fromUtf8(rapido.Titulo);
        // One filter of each kind: the new one takes the old one's place.
        if (filtros->ExisteFiltroColuna(titulo))
            filtros->ExcluiFiltrosColuna(titulo);
        QString comparado;
        // The birthday month is compared as received; the other two kinds translate their choice
        // into the SIM or NÃO they are compared with.
        if (tipo == QLatin1String("aniversario"))
            comparado = valor;
        else if (valor == QLatin1String("vinculado") || valor == QLatin1String("enviado"))
            comparado = QStringLiteral("SIM");
        else if (valor == QLatin1String("nao vinculado") || valor == QLatin1String("nao enviado"))
            comparado = QStringLiteral("NÃO");
        // A choice that matched none of the words leaves comparado empty, so the old filter has
        // been removed and none takes its place: this is how a kind is cleared.
        if (!comparado.isEmpty())
            filtros->AdicionaFiltro(NovoFiltro(titulo, QLatin1String(rapido.Campo), comparado));
    }
    janela->AtualizarFiltros();
}

void TLGServidores::FiltrarPorEscola(const QString& nomeEscola, const QString& visao, bool forcar)
{
    TUIConsultaServidores* janela = Janela(m_janela);
    TGerenciadorFiltros* filtros = janela ? janela->Filtros() : nullptr;
    // View 0 has no school.
    if (!filtros || visao == janela->Configuracao().Visoes.value(0).Nome)
        return;
    const QString titulo = QStringLiteral("Nome escola");
    // Unless forced, a school filter already in the grid wins over the school passed in.
    if (!forcar && filtros->ExisteFiltroColuna(titulo))
        return;
    filtros->ExcluiFiltrosColuna(titulo);
    // "TODAS" adds no filter, so the removal above is what makes the grid show the schools without
    // restriction.
    if (nomeEscola != QLatin1String("TODAS"))
        filtros->AdicionaFiltro(NovoFiltro(titulo, QStringLiteral("NOMEESCOLA"), nomeEscola));
    janela->AtualizarFiltros();
}

// ----- prints -----

bool TLGServidores::SolicitarObservacoes(QString& observacao)
{
    return TUIImpressaoDocumentos::PedirObservacao(observacao, PaiDialogos());
}

void TLGServidores::ExibirOpcoesFicha(qint64 codigo, QWidget* pai)
{
    // The caller's window is preferred as parent; the active one stands in when pai is null.
    TUIOpcoesRelatorioFichaServidor janela(*this, codigo, pai ? pai : PaiDialogos());
    Dialogos::Executar(&janela);
}

// ----- the searches -----

std::unique_ptr<TServidor> TLGServidores::LocalizarServidor(int codigoEscola, bool restringirEscola,
                                                            const QString& titulo, QWidget* pai)
{
    // The source is prepared first because the dialog is built with the condition this leaves in
    // it.
    TOrigemDados* origem = PrepararLocalizacaoServidores(codigoEscola, restringirEscola);
    TUILocalizarServidores dialogo(*this, origem->Condicao(), pai);
    dialogo.SetTitulo(titulo);
    if (Dialogos::Executar(&dialogo) != QDialog::Accepted)
        return nullptr;
    // Ownership passes to the caller here, while the dialog still exists. A null result means the
    // search was not accepted.
    return dialogo.TomarServidor();
}

std::unique_ptr<TVinculoProfessorTurma> TLGServidores::LocalizarProfessor(int codigoEscola, int codigoTurma,
                                                                          const QString& titulo,
                                                                          EnFuncaoProfessor::ConjuntoValores funcoes,
                                                                          EnTipoTurma::Valores tipoTurma,
                                                                          QWidget* pai)
{
    // The functions are used twice: to prepare the source's condition and again by the dialog
    // itself. Both must receive the same set.
    TOrigemDados* origem = PrepararLocalizacaoProfessores(codigoEscola, codigoTurma, funcoes, tipoTurma);
    TUILocalizarProfessores dialogo(*this, origem->Condicao(), funcoes, pai);
    dialogo.SetTitulo(titulo);
    if (Dialogos::Executar(&dialogo) != QDialog::Accepted)
        return nullptr;
    return dialogo.TomarProfessor();
}

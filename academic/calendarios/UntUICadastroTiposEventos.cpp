#include "UntUICadastroTiposEventos.h"

#include "ClsCoresQt.h"
#include "ClsDialogos.h"
#include "ClsMensagem.h"
#include "EnumTiposEventos.h"
#include "IntProgresso.h"
#include "UntExcecoesAcademico.h"
#include "UntLGCalendarios.h"
#include "UntLGControlUtilsControles.h"
#include "UntLGTiposEventos.h"
#include "ui_UntUICadastroTiposEventos.h"

#include <QColorDialog>
#include <QCompleter>
#include <QLineEdit>
#include <QScopeGuard>

namespace {
const QString kSim = QStringLiteral("SIM");
}

TUICadastroTiposEventos::TUICadastroTiposEventos(TLGTiposEventos& logica, EnAcao::Valores modo, TTipoEvento& tipo,
                                                 const TListaTiposEventos* lista, TCalendario* calendario, QWidget* pai)
    : TUICadastro(modo, QStringLiteral("salvar o tipo de evento"), pai,
                  Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                      Qt::WindowCloseButtonHint),
      m_ui(std::make_unique<Ui::TUICadastroTiposEventos>()),
      m_logica(logica),
      m_tipo(tipo),
      m_lista(lista),
      m_calendario(calendario)
{
    m_ui->setupUi(this);
    // A save that stops (a rule broken, a question declined) leaves the
    // dialog open to correct.
    SetFecharAoFalhar(false);
    m_copia.Copia(&tipo, false);
    m_ui->CboTipo->lineEdit()->setMaxLength(60);
    // What is typed is what is saved: the names that begin with it are
    // offered in a list under the field, never written into it ("AULA" is
    // not silently completed into "AULA NÃO PRESENCIAL").
    if (QCompleter* completar = m_ui->CboTipo->completer()) {
        completar->setCompletionMode(QCompleter::PopupCompletion);
        // The list lies over "Sigla:": a click there closes it and lands.
        ControlUtils::CliqueForaDaListaChega(completar);
    }
    connect(m_ui->CboTipo->lineEdit(), &QLineEdit::textEdited, this,
            [this] { ControlUtils::MaiusculasSemApostrofo(m_ui->CboTipo); });
    connect(m_ui->EdtSigla, &QLineEdit::textEdited, this, [this] { ControlUtils::MaiusculasSemApostrofo(m_ui->EdtSigla); });
    Conectar(m_ui->BtnSelecionarCor, &QToolButton::clicked, QStringLiteral("selecionar a cor"),
             &TUICadastroTiposEventos::BtnSelecionarCorClick);
    RecusaFocar<TExceptionTipo>(m_ui->CboTipo);
    RecusaFocar<TExceptionSigla>(m_ui->EdtSigla);
    RecusaFocar<TExceptionDiaLetivo>(m_ui->CboDiaLetivo);
    RecusaFocar<TExceptionCor>(nullptr);
}

TUICadastroTiposEventos::~TUICadastroTiposEventos() = default;

// The standard names and every name of the list that is not among them,
// sorted; none chosen.
void TUICadastroTiposEventos::Inicializar()
{
    QStringList nomes = EnTiposEventos::Lista();
    if (m_lista)
        for (const QString& nome : m_lista->ListaStringsTipos())
            if (!nomes.contains(nome))
                nomes << nome;
    nomes.sort();
    m_ui->CboTipo->addItems(nomes);
    m_ui->CboTipo->setCurrentIndex(-1);
    m_ui->CboTipo->setEditText(QString());
}

void TUICadastroTiposEventos::EntidadeParaControles()
{
    m_ui->CboTipo->setFocus(Qt::OtherFocusReason);
    m_ui->CboDiaLetivo->setCurrentIndex(0);
    MostrarCor(Cores::clBtnFace);
    if (Acao() == EnAcao::Inclusao)
        return;
    m_ui->CboTipo->setEditText(m_tipo.Descricao());
    m_ui->EdtSigla->setText(m_tipo.Sigla());
    m_ui->CboDiaLetivo->setCurrentText(ControlUtils::BoolParaSimNao(m_tipo.IsDiaLetivo()));
    MostrarCor(m_tipo.Cor());
    m_corEscolhida = true;
}

void TUICadastroTiposEventos::MostrarCor(Cores::TCor cor)
{
    m_cor = cor;
    QPalette paleta = m_ui->ShpCor->palette();
    paleta.setColor(QPalette::Window, Cores::ParaQColor(cor));
    m_ui->ShpCor->setPalette(paleta);
}

void TUICadastroTiposEventos::BtnSelecionarCorClick()
{
    QColorDialog cores(Cores::ParaQColor(m_cor), this);
    cores.setObjectName(QStringLiteral("DlgCor"));
    if (Dialogos::Executar(&cores) != QDialog::Accepted)
        return;
    const Cores::TCor escolhida = Cores::DeQColor(cores.selectedColor().isValid() ? cores.selectedColor()
                                                                                  : cores.currentColor());
    if (escolhida != m_cor && escolhida != Cores::clNone) {
        MostrarCor(escolhida);
        m_corEscolhida = true;
    }
}

void TUICadastroTiposEventos::reject()
{
    m_tipo.Copia(&m_copia, false);
    TUICadastro::reject();
}

void TUICadastroTiposEventos::ControlesParaEntidade()
{
    m_tipo.SetDescricao(m_ui->CboTipo->currentText());
    m_tipo.SetSigla(m_ui->EdtSigla->text());
    m_tipo.SetIsDiaLetivo(ControlUtils::SimNaoParaBool(m_ui->CboDiaLetivo->currentText()));
    if (m_corEscolhida)
        m_tipo.SetCor(m_cor);
}

// Every way the save stops has told the user already, or the user declined.
void TUICadastroTiposEventos::MostrarFalha() {}

void TUICadastroTiposEventos::ErroAoSalvar(const std::exception&)
{
    TMensagem::Aviso(QStringLiteral("Ocorreu um erro inesperado ao salvar o tipo de evento."));
}

// The type's own rules raise; the caller saves the type itself.
bool TUICadastroTiposEventos::Persistir()
{
    m_logica.ValidarTipoEvento(m_calendario, &m_tipo, m_lista);
    if (Acao() != EnAcao::Alteracao || m_tipo.IsDiaLetivo() == m_copia.IsDiaLetivo())
        return true;

    // The school-day flag changed: the calendars with stored days of the type
    // are recounted. The open calendar is recounted in memory by its window.
    m_recalcular = false;
    m_calendarios = m_logica.CalendariosDoTipoEvento(m_tipo.Codigo());
    if (m_calendarios && m_calendario && m_calendario->Codigo() > 0)
        for (int i = m_calendarios->Quantidade() - 1; i >= 0; --i)
            if (m_calendarios->Item(i)->Codigo() == m_calendario->Codigo())
                m_calendarios->Remover(m_calendarios->Item(i));
    if (!m_calendarios || m_calendarios->Quantidade() == 0)
        return true;

    const QString anterior = ControlUtils::BoolParaSimNao(m_copia.IsDiaLetivo());
    m_alunos = m_logica.QuantidadeAlunosComResultado(m_calendarios.get());
    if (m_alunos <= 0) {
        return TMensagem::Confirmacao(QStringLiteral("O tipo de evento selecionado está vinculado como 'Dia letivo "
                                                     "igual a %1' em um ou mais calendários. Alterando seu valor, o "
                                                     "total de dias letivos desses calendários serão atualizados. "
                                                     "Deseja continuar?")
                                          .arg(anterior)) &&
               AtualizarCalendarios();
    }
    if (TMensagem::Confirmacao(QStringLiteral("O tipo de evento selecionado está sendo usado como 'Dia letivo igual a "
                                              "%1' em um ou mais calendários. Alterando o seu valor, o total de dias "
                                              "letivos e o resultado final dos alunos como: 'APROVADO', 'REPROVADO' ou "
                                              "'REP. FREQ vinculados a cursos que dependem desses calendários serão "
                                              "recalculados. Deseja continuar?")
                                   .arg(anterior))) {
        m_recalcular = true;
        return AtualizarCalendarios();
    }
    return false;
}

bool TUICadastroTiposEventos::AtualizarCalendarios()
{
    if (m_logica.ZeraDiasLetivos(&m_tipo, &m_copia, m_calendarios.get())) {
        TMensagem::Aviso(QStringLiteral("Não é possível alterar o tipo de evento selecionado para 'Dia letivo igual a "
                                        "%1' , pois um os mais calendários ficarão com o total de dias letivos igual a "
                                        "zero.")
                             .arg(ControlUtils::BoolParaSimNao(m_tipo.IsDiaLetivo())));
        return false;
    }
    TUsoCalendarios calendarios;
    IProgresso* progresso =
        calendarios->IniciarProgresso(m_alunos + m_calendarios->Quantidade(), QStringLiteral("Cálculo dos dados"),
                                      QStringLiteral("Calculando totais de dias letivos e resultados finais..."));
    const auto fechar = qScopeGuard([&] { calendarios->FinalizarProgresso(progresso); });
    for (int i = 0; i < m_calendarios->Quantidade(); ++i) {
        std::unique_ptr<TCalendario> calendario =
            calendarios->RecuperarCalendarioCompleto(m_calendarios->Item(i)->Codigo(), m_lista);
        if (calendario->Codigo() <= 0)
            continue;
        calendario->AtualizarTipoEvento(&m_tipo);
        if (!calendarios->PersistirCalendario(EnAcao::Nenhuma, *calendario, false)) {
            TMensagem::Erro(
                QStringLiteral("Ocorreu um erro inesperado ao atualizar o total de dias letivos dos calendários."));
            return false;
        }
        // A recalculation that fails fails the change: the results would
        // otherwise disagree with the school days saved.
        if (m_recalcular && !calendarios->AtualizarResultadosFinais(*calendario, progresso)) {
            TMensagem::Erro(QStringLiteral(
                "Ocorreu um erro inesperado ao recalcular os resultados finais dos alunos dos calendários."));
            return false;
        }
        if (progresso)
            progresso->Incrementar(1);
    }
    return true;
}

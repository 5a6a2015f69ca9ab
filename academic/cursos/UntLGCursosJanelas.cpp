// The windows of the courses, as their logic opens them: the query window
// (its closing frees the logic object), the course, result, concept and
// knowledge-area dialogs (each inside its logical transaction) and the
// course and stage searches.
#include "ClsDialogos.h"
#include "ClsTransacaoLogica.h"
#include "UntConfiguracaoConsultas.h"
#include "UntLGCursos.h"
#include "UntUICadastro.h"
#include "UntUICadastroAreasConhecimentos.h"
#include "UntUICadastroConceitoCurso.h"
#include "UntUICadastroCursos.h"
#include "UntUICadastroResultadoCurso.h"
#include "UntUIConsultaCursos.h"
#include "UntUILocalizarCursos.h"
#include "UntUILocalizarEtapas.h"

#include <QCoreApplication>
#include <QMdiSubWindow>

bool TLGCursos::AbrirCadastro(EnAcao::Valores acao, int codigo, QWidget* pai)
{
    int codigoSalvo = 0;
    return TUICadastro::AbrirRepetindo(acao, FecharJanelas(), [&] {
        if (!AbrirCadastroUmaVez(acao, acao == EnAcao::Inclusao ? 0 : codigo, pai, codigoSalvo))
            return false;
        // A new course gets its series, concepts and areas only once it has
        // a code: it is opened again for alteration right after its inclusion.
        if (acao == EnAcao::Inclusao)
            AbrirCadastroUmaVez(EnAcao::Alteracao, codigoSalvo, pai, codigoSalvo);
        return true;
    });
}

bool TLGCursos::AbrirCadastroUmaVez(EnAcao::Valores acao, int codigo, QWidget* pai, int& codigoSalvo)
{
    TTransacaoLogica transacao(kTransacao);
    // The course under edit belongs to this call; a dialog opened from inside
    // it (a search that edits another course) has its own and gives this one
    // back when it ends.
    std::unique_ptr<TCurso> curso = RecuperarCurso(codigo, false);
    TCurso* anterior = m_curso;
    m_curso = curso.get();
    auto restaurar = qScopeGuard([this, anterior] {
        m_curso = anterior;
        AtualizarFiltros();
    });
    TUICadastroCursos janela(*this, curso.get(), acao, pai);
    if (janela.Executar() != QDialog::Accepted)
        return false;
    transacao.Confirmar();
    codigoSalvo = curso->Codigo();
    return true;
}

bool TLGCursos::AbrirResultadoCurso(EnAcao::Valores acao, TResultadoCurso* resultado, TCurso& curso, QWidget* pai)
{
    if (!resultado)
        return false;
    TTransacaoLogica transacao(QStringLiteral("ResultadoCurso"));
    TUICadastroResultadoCurso janela(curso, acao, pai);
    if (!janela.Editar(*resultado))
        return false;
    transacao.Confirmar();
    return true;
}

bool TLGCursos::AbrirConceito(EnAcao::Valores acao, TConceito* conceito, TCurso& curso, QWidget* pai)
{
    return TUICadastro::AbrirRepetindo(acao, FecharJanelas(), [&] {
        TTransacaoLogica transacao(QStringLiteral("ConceitoCurso"));
        // A new concept is the round's until the course takes it.
        std::unique_ptr<TConceito> novo;
        if (!conceito) {
            novo = std::make_unique<TConceito>();
            novo->SetCodigoCurso(curso.Codigo());
        }
        TConceito* editado = conceito ? conceito : novo.get();
        TUICadastroConceitoCurso janela(*this, curso, acao, pai);
        if (!janela.Editar(*editado))
            return false;
        transacao.Confirmar();
        if (novo)
            curso.ListaConceitos()->Adiciona(std::move(novo));
        PropagarConceito(acao, editado, curso);
        return true;
    });
}

bool TLGCursos::IncluirAreaConhecimento(QWidget* pai)
{
    if (!m_curso)
        return false;
    auto item = std::make_unique<TItemAreaConhecimento>();
    item->SetCodigoCurso(m_curso->Codigo());
    // No free disciplinary area: nothing to link, nothing to open.
    if (!m_curso->AreasDisciplinaresDoItem(EnAcao::Inclusao, item.get()))
        return true;
    TItemAreaConhecimento* bruto = item.get();
    return AbrirAreaConhecimentoDono(EnAcao::Inclusao, bruto, std::move(item), pai);
}

bool TLGCursos::AlterarAreaConhecimento(TItemAreaConhecimento* item, QWidget* pai)
{
    return AbrirAreaConhecimento(EnAcao::Alteracao, item, pai);
}

bool TLGCursos::VisualizarAreaConhecimento(TItemAreaConhecimento* item, QWidget* pai)
{
    return AbrirAreaConhecimento(EnAcao::Visualizacao, item, pai);
}

bool TLGCursos::AbrirAreaConhecimento(EnAcao::Valores acao, TItemAreaConhecimento* item, QWidget* pai)
{
    return AbrirAreaConhecimentoDono(acao, item, nullptr, pai);
}

bool TLGCursos::AbrirAreaConhecimentoDono(EnAcao::Valores acao, TItemAreaConhecimento* item,
                                          std::unique_ptr<TItemAreaConhecimento> novo, QWidget* pai)
{
    if (!m_curso || !item)
        return false;
    {
        TTransacaoLogica transacao(QStringLiteral("AreaConhecimento"));
        std::shared_ptr<TListaAreasDisciplinares> areas(m_curso->AreasDisciplinaresDoItem(acao, item).release());
        if (!areas)
            areas = std::make_shared<TListaAreasDisciplinares>();
        item->SetAreasDisciplinares(areas);
        TItemAreaConhecimento copia;
        copia.Atribuir(item);
        auto soltar = qScopeGuard([&] {
            item->SetAreasDisciplinares(nullptr);
            copia.SetAreasDisciplinares(nullptr);
        });
        TUICadastroAreasConhecimentos janela(*this, acao, item, pai);
        if (janela.Executar() != QDialog::Accepted) {
            item->Atribuir(&copia);
            return false;
        }
        TCurso* curso = m_curso;
        if (novo)
            curso->ListaAreasConhecimento()->Adiciona(std::move(novo));
        curso->AtualizarAreasDisciplinares(areas.get());
        curso->AtualizarNomeArea(item);
        transacao.Confirmar();
    }
    if (acao == EnAcao::Inclusao && !FecharJanelas())
        IncluirAreaConhecimento(pai);
    return true;
}

std::unique_ptr<TCurso> TLGCursos::LocalizarCursoTitulo(int codigoEscola, bool vinculados, const QString& titulo,
                                                        QWidget* pai)
{
    QList<int> escolas;
    if (codigoEscola > 0)
        escolas << codigoEscola;
    PrepararLocalizarCursos(SlotLocalizar, escolas, vinculados);
    TUILocalizarCursos janela(*this, false, SlotLocalizar, titulo, pai);
    if (Dialogos::Executar(&janela) != QDialog::Accepted)
        return nullptr;
    return janela.TomarCurso();
}

std::unique_ptr<TListaCursos> TLGCursos::LocalizarCursosTitulo(const QList<int>& codigosEscolas, bool vinculados,
                                                               const QString& titulo, QWidget* pai)
{
    QList<int> escolas;
    for (int codigo : codigosEscolas)
        if (codigo > 0)
            escolas << codigo;
    PrepararLocalizarCursos(SlotLocalizarEscolas, escolas, vinculados);
    TUILocalizarCursos janela(*this, true, SlotLocalizarEscolas, titulo, pai);
    if (Dialogos::Executar(&janela) != QDialog::Accepted)
        return nullptr;
    return janela.TomarCursos();
}

std::unique_ptr<TEtapaEscola> TLGCursos::LocalizarEtapaTitulo(const QString& titulo, QWidget* pai)
{
    PrepararLocalizarEtapas();
    TUILocalizarEtapas janela(*this, titulo, pai);
    if (Dialogos::Executar(&janela) != QDialog::Accepted)
        return nullptr;
    return janela.TomarEtapa();
}

void TLGCursos::AbrirConsulta()
{
    // Closing the window frees the course logic, once the window's own close
    // has finished; while it is open, the schools or classes that made the
    // logic first do not free it from under the window.
    ConsultaModulo::Abrir<TUIConsultaCursos>(*this, &TLGCursos::m_consulta, EnModulos::ModuloCursos,
                                             [this](TUIConsultaCursos& janela) {
                                                 janela.Configurar(ConfiguracaoConsultaModulo(
                                                     EnModulos::ModuloCursos, m_dados.get()));
                                                 janela.HabilitarFinalizacao();
                                             });
}

void TLGCursos::FecharConsulta()
{
    if (!m_consulta)
        return;
    // Placed in the main window, the window closes with its frame.
    if (auto* moldura = qobject_cast<QMdiSubWindow*>(m_consulta->parentWidget()))
        moldura->close();
    else
        m_consulta->close();
}

void TLGCursos::FecharJanelaAoLiberar()
{
    delete m_consulta.data();
}

TUIConsultaCursos* TLGCursos::JanelaConsulta() const
{
    return m_consulta.data();
}

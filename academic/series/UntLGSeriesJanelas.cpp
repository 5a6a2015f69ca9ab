// The windows of the series, as their logic objects open them: the series,
// discipline, discipline item and academic period dialogs (each inside its
// logical transaction, a confirmed inclusion followed by the next one unless
// windows close after a save) and the series search.
#include "ClsDialogos.h"
#include "ClsEscola.h"
#include "ClsTransacaoLogica.h"
#include "UntAjustesSeries.h"
#include "UntLGDisciplinas.h"
#include "UntLGPeriodosLetivos.h"
#include "UntLGSeries.h"
#include "UntOrigemDados.h"
#include "UntUICadastroDisciplinas.h"
#include "UntUICadastroSubDisciplinas.h"
#include "UntUICadastroPeriodosLetivos.h"
#include "UntUICadastroSeries.h"
#include "UntUILocalizarSeries.h"

bool TLGDisciplinas::AbrirCadastro(EnAcao::Valores acao, TSerie& serie, TDisciplina* disciplina, QWidget* pai)
{
    // The record under edit belongs to this call until the series takes it.
    std::unique_ptr<TDisciplina> nova;
    if (acao == EnAcao::Inclusao) {
        nova = std::make_unique<TDisciplina>();
        nova->SetCodigoSerie(serie.CodigoSerie());
        disciplina = nova.get();
    }
    if (!disciplina)
        return false;
    {
        TTransacaoLogica transacao(QStringLiteral("DISCIPLINAS"));
        TUICadastroDisciplinas janela(*this, *disciplina, serie, acao, pai);
        if (janela.Executar() != QDialog::Accepted)
            return false;
        transacao.Confirmar();
    }
    if (acao != EnAcao::Inclusao)
        return true;
    serie.ListaDisciplinas()->Adiciona(std::move(nova));
    if (!AjustesSeries::FecharJanelas())
        AbrirCadastro(EnAcao::Inclusao, serie, nullptr, pai);
    return true;
}

bool TLGDisciplinas::AbrirCadastroItem(EnAcao::Valores acao, TDisciplina& disciplina, TSubDisciplina* item,
                                       QWidget* pai)
{
    std::unique_ptr<TSubDisciplina> novo;
    if (acao == EnAcao::Inclusao) {
        novo = std::make_unique<TSubDisciplina>();
        item = novo.get();
    }
    if (!item)
        return false;
    {
        TTransacaoLogica transacao(QStringLiteral("ExibirInterfaceCadastroItemDisciplina"));
        TUICadastroSubDisciplinas janela(*this, *item, acao, pai);
        if (janela.Executar() != QDialog::Accepted)
            return false;
        transacao.Confirmar();
    }
    if (acao != EnAcao::Inclusao)
        return true;
    disciplina.ListaSubDisciplinas()->Adicionar(std::move(novo));
    if (!AjustesSeries::FecharJanelas())
        AbrirCadastroItem(EnAcao::Inclusao, disciplina, nullptr, pai);
    return true;
}

bool TLGPeriodosLetivos::AbrirCadastro(EnAcao::Valores acao, TCurso* curso, TPeriodoLetivo* periodo, TSerie& serie,
                                       QWidget* pai)
{
    // The record under edit belongs to this call until the series takes it.
    std::unique_ptr<TPeriodoLetivo> novo;
    if (acao == EnAcao::Inclusao) {
        novo = std::make_unique<TPeriodoLetivo>();
        novo->SetCodigoSerie(serie.CodigoSerie());
        novo->SetCodigoCurso(serie.CodigoCurso());
        novo->SetNomeSerie(serie.Nome());
        periodo = novo.get();
    }
    if (!periodo)
        return false;
    {
        TTransacaoLogica transacao(QStringLiteral("PERIODOSLETIVOS"));
        TUICadastroPeriodosLetivos janela(*this, *periodo, serie, curso, acao, pai);
        if (janela.Executar() != QDialog::Accepted)
            return false;
        transacao.Confirmar();
    }
    if (acao != EnAcao::Inclusao)
        return true;
    serie.ListaPeriodosLetivos()->Adiciona(std::move(novo));
    if (!AjustesSeries::FecharJanelas() && serie.ListaPeriodosLetivos()->Quantidade() < TLGPeriodosLetivos::kMaximoPeriodos)
        AbrirCadastro(EnAcao::Inclusao, curso, nullptr, serie, pai);
    return true;
}

bool TLGSeries::AbrirCadastro(EnAcao::Valores acao, TSerie* serie, TCurso* curso, QWidget* pai)
{
    // The dialog needs the course; a series shown on its own brings its own.
    std::unique_ptr<TCurso> cursoCarregado;
    if (!curso && serie)
        cursoCarregado = RecuperarCurso(serie->CodigoCurso());
    if (!curso && !cursoCarregado)
        cursoCarregado = std::make_unique<TCurso>();
    if (!curso)
        curso = cursoCarregado.get();
    return ExecutarCadastro(acao, serie, curso, pai);
}

bool TLGSeries::ExecutarCadastro(EnAcao::Valores acao, TSerie* serie, TCurso* curso, QWidget* pai)
{
    // The record under edit belongs to this call until the course takes it.
    std::unique_ptr<TSerie> nova;
    if (acao == EnAcao::Inclusao) {
        nova = std::make_unique<TSerie>();
        nova->SetCodigoCurso(curso->Codigo());
        nova->SetNomeCurso(curso->Nome());
        serie = nova.get();
    }
    if (!serie)
        return false;
    {
        TTransacaoLogica transacao(kTransacao);
        TUICadastroSeries janela(*this, *serie, *curso, acao, pai);
        if (janela.Executar() != QDialog::Accepted)
            return false;
        transacao.Confirmar();
    }
    if (acao != EnAcao::Inclusao)
        return true;
    TSerie* incluida = curso->ListaSeries()->Adiciona(std::move(nova));
    // Its disciplines and periods need the key it has now.
    ExecutarCadastro(EnAcao::Alteracao, incluida, curso, pai);
    if (!AjustesSeries::FecharJanelas() && curso->ListaSeries()->Quantidade() < curso->QuantidadeSeries())
        ExecutarCadastro(EnAcao::Inclusao, nullptr, curso, pai);
    return true;
}

std::unique_ptr<TSerie> TLGSeries::LocalizarSerie(std::unique_ptr<TEscola>& escola, int filtro, QWidget* pai)
{
    return LocalizarSerieTitulo(escola, filtro, QStringLiteral("Localizar série"), pai);
}

std::unique_ptr<TSerie> TLGSeries::LocalizarSerieTitulo(std::unique_ptr<TEscola>& escola, int filtro,
                                                        const QString& titulo, QWidget* pai)
{
    // One search at a time: its data source is this object's.
    if (m_localizando)
        return nullptr;
    m_localizando = true;
    struct Fim {
        bool& localizando;
        ~Fim() { localizando = false; }
    } fim{m_localizando};

    TOrigemDados* origem = CriarOrigemLocalizarSeries(kSlotLocalizar, filtro, QStringLiteral("LOCALIZARSERIES"));
    if (!origem)
        return nullptr;
    TUILocalizarSeries janela(*this, origem->Condicao(), pai);
    janela.SetTitulo(titulo);
    // A class chooses a series of a course a school offers: an empty list
    // means no school offers such a course yet.
    const QString cursoDaModalidade = filtro == 2   ? QStringLiteral("um curso da modalidade \"ATIVIDADE COMPLEMENTAR\"")
                                      : filtro == 3 ? QStringLiteral("um curso da modalidade \"AEE\"")
                                                    : QStringLiteral("um curso");
    janela.SetMotivoVazio(QStringLiteral("Nenhuma escola oferece %1 com séries. Cadastre as séries no curso e vincule-o "
                                         "à escola, na página \"Cursos vinculados\" do cadastro de escolas.")
                              .arg(cursoDaModalidade));
    janela.Vincular(origem->ClientDataSet());
    if (Dialogos::Executar(&janela) != QDialog::Accepted)
        return nullptr;
    escola = janela.TomarEscola();
    return janela.TomarSerie();
}

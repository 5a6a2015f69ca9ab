#include "UntPaginasTurmas.h"

#include "ClsAulaDada.h"
#include "ClsDisciplinaProfessor.h"
#include "ClsListaDisciplina.h"
#include "ClsListaPeriodoLetivo.h"
#include "ClsMensagem.h"
#include "ClsSerie.h"
#include "ClsVinculoProfessorTurma.h"
#include "EnumFuncaoProfessor.h"
#include "EnumTiposEnumerados.h"
#include "UntUICadastroTurmas.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QPushButton>
#include <QPlainTextEdit>
#include <QTreeWidget>

namespace PaginasTurmas {

namespace {
// The number shown in a cell: empty for 0.
QString Numero(int valor)
{
    return valor == 0 ? QString() : QString::number(valor);
}
}  // namespace

void PreencherHorarios(QComboBox* horaInicial, QComboBox* minutoInicial, QComboBox* horaFinal, QComboBox* minutoFinal)
{
    QStringList horas{QString()};
    for (int h = 0; h < 24; ++h)
        horas << QStringLiteral("%1").arg(h, 2, 10, QLatin1Char('0'));
    QStringList minutos{QString()};
    for (int m = 0; m < 60; m += 5)
        minutos << QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
    for (QComboBox* combo : {horaInicial, horaFinal})
        combo->addItems(horas);
    for (QComboBox* combo : {minutoInicial, minutoFinal})
        combo->addItems(minutos);
    for (QComboBox* combo : {horaInicial, minutoInicial, horaFinal, minutoFinal})
        combo->setCurrentIndex(-1);
}

void LimitarObservacao(QPlainTextEdit* memo)
{
    QObject::connect(memo, &QPlainTextEdit::textChanged, memo, [memo] {
        const QString texto = memo->toPlainText();
        const QString limpo = texto.toUpper().remove(QLatin1Char('\'')).left(1000);
        if (limpo != texto) {
            const QSignalBlocker bloqueio(memo);
            memo->setPlainText(limpo);
            memo->moveCursor(QTextCursor::End);
        }
    });
}

void ListarDocentes(QTreeWidget* lista, TListaDisciplinasProfessores& vinculos)
{
    vinculos.Ordena();
    lista->clear();
    for (const TDisciplinaProfessor* v : vinculos)
        new QTreeWidgetItem(lista, {QString::number(v->CodigoDisciplina()), Numero(int(v->CodigoProfessor())),
                                    v->NomeDisciplina(), EnTipoDiario::ToStr(v->TipoDiario()), v->NomeProfessor()});
}

void ListarOutrosProfissionais(QTreeWidget* lista, const TListaVinculosProfessorTurma& profissionais)
{
    lista->clear();
    for (const TVinculoProfessorTurma* v : profissionais)
        new QTreeWidgetItem(lista, {EnFuncaoProfessor::ToStr(v->FuncaoProfessor()), v->NomeProfessor()});
}

QString TituloAulasDadas(const TSerie* serie)
{
    return serie && serie->Modulo() == TiposEnumerados::ModuloI ? QStringLiteral("Aulas dadas na turma por dias letivos")
                                                                : QStringLiteral("Aulas dadas na turma por carga horária");
}

QString UnidadeCargaHoraria(const TSerie* serie)
{
    return serie && serie->Modulo() == TiposEnumerados::ModuloI
               ? QStringLiteral("aulas (dias letivos × aulas por dia)")
               : QStringLiteral("aulas");
}

int ListarAulasDadas(QTreeWidget* lista, bool salva, TListaDisciplinasProfessores& vinculos,
                     const TListaAulasDadas& aulas, const TListaPeriodosLetivos* periodos)
{
    lista->clear();
    QStringList titulos{QStringLiteral("Código disciplina"), QStringLiteral("Disciplinas")};
    const bool comColunas = salva && periodos && !periodos->Vazia() && !vinculos.Vazia();
    if (comColunas)
        for (const TPeriodoLetivo* p : *periodos)
            titulos << p->Nome();
    titulos << QStringLiteral("Total");
    lista->setColumnCount(int(titulos.size()));
    lista->setHeaderLabels(titulos);
    lista->setColumnWidth(0, 0);
    lista->setColumnHidden(0, true);
    lista->setColumnWidth(1, 160);
    int soma = 0;
    if (!salva)
        return soma;
    vinculos.Ordena();
    for (const TDisciplinaProfessor* v : vinculos) {
        QStringList linha{QString::number(v->CodigoDisciplina()), v->NomeDisciplina()};
        if (comColunas)
            for (const TPeriodoLetivo* p : *periodos) {
                const TAulaDada* aula = aulas.PorDisciplinaPeriodo(p->Codigo(), v->CodigoDisciplina());
                // An entry pending exclusion shows as none.
                const bool excluida = aula && aula->Acao() == EnAcoes{EnAcao::Exclusao};
                linha << Numero(aula && !excluida ? aula->AulasDadas() : 0);
            }
        linha << Numero(v->Aulas());
        soma += v->Aulas();
        new QTreeWidgetItem(lista, linha);
    }
    return soma;
}

void ZerarAulasDisciplina(TListaAulasDadas& aulas, int codigoDisciplina, const TListaPeriodosLetivos* periodos)
{
    for (TAulaDada* aula : aulas)
        if (aula->CodigoDisciplina() == codigoDisciplina && aula->AulasDadas() != 0 && periodos &&
            periodos->PeriodoPorCodigo(aula->CodigoPeriodoLetivo())) {
            aula->SetAulasDadas(0);
            aula->SetAcao(EnAcoes{EnAcao::Alteracao});
        }
}

void RestaurarAulas(const TSerie& serie, const TListaPeriodosLetivos* marcados, const TListaDisciplina* disciplinas,
                    int normais, int codigoTurma, TListaAulasDadas& aulas, TListaDisciplinasProfessores& vinculos)
{
    const bool moduloI = serie.Modulo() == TiposEnumerados::ModuloI;
    const int quantidade = marcados ? marcados->Quantidade() : 0;
    for (int j = 0; disciplinas && j < disciplinas->Quantidade(); ++j) {
        const TDisciplina* d = disciplinas->Item(j);
        for (int i = 0; i < quantidade; ++i) {
            const TPeriodoLetivo* p = marcados->Item(i);
            TAulaDada* aula = aulas.PorDisciplinaPeriodo(p->Codigo(), d->Codigo());
            if (!aula) {
                auto nova = std::make_unique<TAulaDada>();
                nova->SetCodigoTurma(codigoTurma);
                nova->SetCodigoPeriodoLetivo(p->Codigo());
                nova->SetCodigoDisciplina(d->Codigo());
                nova->SetAcao(EnAcoes{EnAcao::Inclusao});
                aula = aulas.Adiciona(std::move(nova));
            }
            const int total = moduloI ? p->DiasLetivos()
                                      : TUICadastroTurmas::ParcelaCargaHoraria(d->CargaHoraria(), normais,
                                                                               i == quantidade - 1);
            if (total != aula->AulasDadas()) {
                aula->SetAulasDadas(total);
                aula->SetAcao(EnAcoes{EnAcao::Alteracao});
            }
        }
        if (TDisciplinaProfessor* vinculo = vinculos.PorCodigoDisciplina(d->Codigo()))
            vinculo->SetAulas(aulas.TotalDisciplina(d->Codigo()));
    }
}

bool ConfirmarRemocaoProfessor(const TDisciplinaProfessor& vinculo)
{
    if (vinculo.TipoDiario() == EnTipoDiario::TipoDiarioConjunta) {
        TMensagem::Aviso(QStringLiteral("Não é possível excluir o vínculo do professor de uma disciplina \"Conjunta\". "
                                        "Selecione a disciplina \"Principal\" da turma para realizar as alterações."));
        return false;
    }
    return TMensagem::Confirmacao(QStringLiteral("Tem certeza que deseja remover o professor da disciplina selecionada?"),
                                  Dialogos::BotaoNao);
}

bool SalvarAulasEVinculos(const TListaAulasDadas& aulas, TListaDisciplinasProfessores& vinculos,
                          const std::function<bool()>& salvarAulas,
                          const std::function<bool(const TDisciplinaProfessor&)>& salvarVinculo)
{
    const QString lancar = QStringLiteral("lançar as aulas dadas da turma");
    if (!salvarAulas()) {
        TMensagem::FalhaAoSalvar(lancar);
        return false;
    }
    for (TDisciplinaProfessor* v : vinculos) {
        v->SetAulas(aulas.TotalDisciplina(v->CodigoDisciplina()));
        if (!salvarVinculo(*v)) {
            TMensagem::FalhaAoSalvar(lancar);
            return false;
        }
    }
    return true;
}

bool ExecutarAtalho(const QKeyEvent* evento, std::initializer_list<TAtalho> atalhos)
{
    const bool ctrl = evento->modifiers() & Qt::ControlModifier;
    for (const TAtalho& a : atalhos) {
        if (!a.Pagina || a.Ctrl != ctrl || a.Tecla != evento->key())
            continue;
        if (!a.Botao || !a.Botao->isEnabled() || !a.Botao->isVisible())
            return false;
        a.Botao->click();
        return true;
    }
    return false;
}

}  // namespace PaginasTurmas

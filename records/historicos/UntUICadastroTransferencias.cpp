#include "UntUICadastroTransferencias.h"

#include "ClsAluno.h"
#include "ClsAreaDisciplinar.h"
#include "ClsCalendario.h"
#include "ClsCurso.h"
#include "ClsEscola.h"
#include "ClsHistorico.h"
#include "ClsListaSeries.h"
#include "ClsMensagem.h"
#include "ClsSerie.h"
#include "ClsTexto.h"
#include "NxqMorUtils.h"
#include "UntDadosAlunosHistorico.h"
#include "UntControlesHistoricos.h"
#include "UntExcecoes.h"
#include "UntLGHistoricos.h"
#include "UntLGNotasAlunos.h"
#include "UntLGSeriesHistorico.h"

#include "ui_UntUICadastroTransferencias.h"

#include <QApplication>
#include <QDate>
#include <QKeyEvent>

using namespace GradeTransferencia;

namespace {
const QString kDataVazia = QStringLiteral("  /  /    ");

}  // namespace

TUICadastroTransferencias::TUICadastroTransferencias(TLGHistoricos& logica, THistorico& transferencia,
                                                     EnAcao::Valores acao, QWidget* pai)
    : QDialog(pai), ui(std::make_unique<Ui::TUICadastroTransferencias>()), m_logica(logica),
      m_transferencia(transferencia), m_acao(acao)
{
    ui->setupUi(this);
    setObjectName(QStringLiteral("TUICadastroTransferencias"));
    ui->SgrdNotas->setItemDelegate(new TDelegadoNotasTransferencia(m_regras, ui->SgrdNotas));
    // The grid shows no context menu.
    ui->SgrdNotas->setContextMenuPolicy(Qt::PreventContextMenu);
    ui->SgrdNotas->verticalHeader()->hide();
    ui->SgrdNotas->verticalHeader()->setDefaultSectionSize(17 + 6);
    ui->SgrdNotas->installEventFilter(this);
    ui->MskDataImpressao->installEventFilter(this);
    connect(ui->BtnSalvar, &QPushButton::clicked, this, [this] { BtnSalvarClick(); });
    connect(ui->BtnImprimir, &QPushButton::clicked, this, [this] { BtnImprimirClick(); });
    connect(ui->BtnFechar, &QPushButton::clicked, this, &QDialog::reject);
    connect(ui->BtnAtualizar, &QPushButton::clicked, this, [this] {
        ControlesHistoricos::Proteger(QStringLiteral("atualizar os totais"), [this] {
            if (ui->PgcTransferencia->currentWidget() == ui->TabResultadosParciais && ValidarGrade())
                CalcularTotais();
        });
    });
    connect(ui->SgrdNotas, &QTableWidget::itemChanged, this, [this] { CalcularTotais(); });
    ControlesHistoricos::PrepararTextos({ui->EdtComplemento, ui->EdtNomeSolicitante, ui->EdtMotivo}, {{ui->MemCriteriosAvaliacao, 2000}, {ui->MemObservacao, 2000}});
    Carregar();
}

TUICadastroTransferencias::~TUICadastroTransferencias() = default;


QString TUICadastroTransferencias::Celula(int linha, int coluna) const
{
    const QTableWidgetItem* item = ui->SgrdNotas->item(linha, coluna);
    return item ? item->text().trimmed() : QString();
}

// ----- loading -----

void TUICadastroTransferencias::Carregar()
{
    m_aluno = m_logica.RecuperarAluno(m_transferencia.CodigoAluno());
    if (!m_aluno)
        m_aluno = std::make_unique<TAluno>();
    m_escola = m_logica.RecuperarEscola(m_transferencia.CodigoEscola(), false, false, false);
    m_curso = m_logica.RecuperarCurso(m_transferencia.CodigoCurso());
    const int codigoSerie = m_logica.RecuperarCodigoPrimeiraSerie(m_transferencia.CodigoHistorico());
    if (codigoSerie > 0)
        m_serie = m_logica.RecuperarSerieHistorico(codigoSerie, true);
    if (m_serie) {
        m_calendario = m_logica.RecuperarCalendario(m_serie->CodigoCalendario());
        for (const QString& ordem : m_logica.ListarOrdensPeriodos(m_serie->CodigoSerieHistorico()))
            m_regras.Ordens << ordem.toInt();
        m_nomesPeriodos = m_transferencia.ListaSeriesHistorico()->PeriodosAbreviados(m_serie.get());
        if (m_curso && m_curso->ListaSeries())
            m_serieCurso = m_curso->ListaSeries()->PorOrdem(m_serie->CodigoOrdem());
    }
    const TAlunoTurma* matricula = m_aluno->AlunoTurma();
    m_matriculado = m_serie && matricula && m_aluno->Matriculado() == EnTipoBooleano::BooleanoSim
                    && matricula->CodigoEscola() == m_transferencia.CodigoEscola()
                    && matricula->CodigoCurso() == m_transferencia.CodigoCurso()
                    && matricula->CodigoSerie() == m_serie->CodigoSerieMatricula();
    m_codigoTurma = m_matriculado ? matricula->CodigoTurma() : 0;

    m_regras.SerieCurso = m_serieCurso;
    m_regras.Serie = m_serie.get();
    m_regras.CasasDecimais = m_calendario ? m_calendario->CasasDecimaisNota() : 2;
    m_regras.ModuloI = m_serie && m_serie->Modulo() == QStringLiteral("I");
    if (m_matriculado) {
        const int turma = m_codigoTurma;
        m_regras.AulasTurma = [turma](const TPeriodoLetivo& periodo, const TDisciplina& disciplina) {
            TDadosAlunosBanco dados;
            return dados.AulasDadas(turma, periodo.Codigo(), disciplina.Codigo());
        };
    }
}

void TUICadastroTransferencias::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    if (m_aberta)
        return;
    m_aberta = true;
    ControlesHistoricos::Proteger(QStringLiteral("abrir a transferência"), [this] { Abrir(); });
}

void TUICadastroTransferencias::Abrir()
{
    ui->LblAcao->setText(EnAcao::ToStr(m_acao));
    ui->PgcTransferencia->setCurrentWidget(ui->TabResultadosParciais);
    ui->MskDataImpressao->setText(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    MontarGrade();
    CarregarTransferencia();
    ui->LblTotalAulas->setText(m_regras.ModuloI ? QStringLiteral("Total de Dias Letivos:")
                                                : QStringLiteral("Total de Aulas Dadas:"));
    if (m_acao == EnAcao::Visualizacao) {
        ui->PnlDadosGerais->setEnabled(false);
        ui->SgrdNotas->setEditTriggers(QAbstractItemView::NoEditTriggers);
        ui->TabInformacoesAdicionais->setEnabled(false);
        ui->BtnAtualizar->hide();
        ui->BtnSalvar->hide();
        return;
    }
    if (m_aluno->AlunoTurma() && m_aluno->AlunoTurma()->OrdemSerie() == 1)
        ui->ChkExibir1Serie->setEnabled(false);
    ui->EdtComplemento->setFocus();
}

void TUICadastroTransferencias::MontarGrade()
{
    const int periodos = m_nomesPeriodos.size();
    QTableWidget* grade = ui->SgrdNotas;
    const QSignalBlocker bloqueio(grade);
    grade->clear();
    grade->setColumnCount(3 * periodos + 1);
    QStringList titulos{QStringLiteral("Disciplinas")};
    for (const QString& nome : m_nomesPeriodos)
        titulos << QStringLiteral("Notas ") + nome
                << (m_regras.ModuloI ? QStringLiteral("Dias ") : QStringLiteral("Aulas ")) + nome
                << QStringLiteral("Faltas ") + nome;
    grade->setHorizontalHeaderLabels(titulos);
    PreencherGrade();
    // At least the usual widths, and the whole of every heading and name.
    grade->resizeColumnsToContents();
    for (int c = 0; c < grade->columnCount(); ++c)
        grade->setColumnWidth(c, qMax(grade->columnWidth(c), c == 0 ? 175 : 64));
}

void TUICadastroTransferencias::PreencherGrade()
{
    QTableWidget* grade = ui->SgrdNotas;
    grade->setRowCount(0);
    if (!m_serie || m_serie->ListaDisciplinasHistorico()->Vazia())
        return;
    const auto celula = [grade](int linha, int coluna, const QString& texto) {
        auto* item = new QTableWidgetItem(texto);
        if (coluna == 0)
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        grade->setItem(linha, coluna, item);
    };
    const TListaDisciplinasHistorico* linhas = m_serie->ListaDisciplinasHistorico();
    for (int i = 0; i < linhas->Quantidade(); ++i) {
        const TDisciplinaHistorico* d = linhas->Item(i);
        int linha = -1;
        for (int r = 0; r < grade->rowCount() && linha < 0; ++r)
            if (Celula(r, 0) == d->NomeDisciplinaHistorico().trimmed())
                linha = r;
        if (linha < 0) {
            linha = grade->rowCount();
            grade->insertRow(linha);
            for (int c = 0; c < grade->columnCount(); ++c)
                celula(linha, c, QString());
            grade->item(linha, 0)->setText(d->NomeDisciplinaHistorico());
        }
        const int j = m_regras.Ordens.indexOf(d->OrdemPeriodo()) + 1;
        if (j <= 0)
            continue;
        grade->item(linha, ColunaNota(j))->setText(d->Nota());
        grade->item(linha, ColunaAulas(j))->setText(d->CargaHoraria());
        grade->item(linha, ColunaFaltas(j))->setText(d->Falta());
    }
}

void TUICadastroTransferencias::CarregarTransferencia()
{
    ui->EdtAluno->setText(m_aluno->NomeExibicao());
    ui->EdtAnoLetivo->setText(m_transferencia.Ano());
    ui->EdtEscola->setText(m_escola ? m_escola->Nome() : QString());
    ui->EdtCurso->setText(m_transferencia.NomeCurso());
    ui->EdtComplemento->setText(m_transferencia.FundamentacaoLegalCurso());
    if (m_serieCurso)
        m_codigoSerieImpressao = m_serieCurso->CodigoSerie();
    else if (const TSerie* ultima = m_curso && m_curso->ListaSeries() ? m_curso->ListaSeries()->UltimaSerie() : nullptr)
        m_codigoSerieImpressao = ultima->CodigoSerie();
    if (m_serie) {
        ui->EdtSerie->setText(m_serie->NomeSerie());
        ui->EdtTurma->setText(m_serie->NomeTurma());
        ui->EdtTurno->setText(m_serie->Turno());
    }
    ui->MskDataTransferencia->setText(m_transferencia.DataTransferencia().Definida()
                                          ? m_transferencia.DataTransferencia().Formatar()
                                          : kDataVazia);
    ui->EdtNomeSolicitante->setText(m_transferencia.NomeSolicitante());
    ui->EdtMotivo->setText(m_transferencia.MotivoTransferencia());
    ui->MemCriteriosAvaliacao->setPlainText(m_transferencia.CriteriosAvaliacao());
    ui->MemObservacao->setPlainText(m_transferencia.Observacao());
    ui->ChkExibir1Serie->setChecked(m_transferencia.ExibirPrimeiraSerie());
    ui->ChkExibir1Serie->setEnabled(m_transferencia.QuantidadeSeries() > 8);
    CalcularTotais();
}

// ----- totals and the grid check -----

void TUICadastroTransferencias::CalcularTotais()
{
    int aulas = 0;
    int faltas = 0;
    for (int r = 0; r < ui->SgrdNotas->rowCount(); ++r)
        for (int k = 1; k <= m_nomesPeriodos.size(); ++k) {
            // "-" and hours with minutes count by their whole hours.
            aulas += NumeroInicial(Celula(r, ColunaAulas(k)));
            faltas += NumeroInicial(Celula(r, ColunaFaltas(k)));
        }
    ui->LblTotalAulasDadas->setText(QString::number(aulas));
    ui->LblTotalFaltas->setText(QString::number(faltas));
}

bool TUICadastroTransferencias::ValidarGrade()
{
    for (int r = 0; r < ui->SgrdNotas->rowCount(); ++r)
        for (int k = 1; k <= m_nomesPeriodos.size(); ++k) {
            const int aulas = NumeroInicial(Celula(r, ColunaAulas(k)));
            const int faltas = NumeroInicial(Celula(r, ColunaFaltas(k)));
            if (aulas >= faltas)
                continue;
            TMensagem::Aviso(QStringLiteral("O número de %1: %2 da disciplina %3 é menor do o número de faltas %4.")
                                 .arg(m_regras.ModuloI ? QStringLiteral("dias") : QStringLiteral("aulas"))
                                 .arg(aulas)
                                 .arg(Celula(r, 0))
                                 .arg(faltas));
            ui->SgrdNotas->setCurrentCell(r, ColunaAulas(k));
            ui->SgrdNotas->setFocus();
            return false;
        }
    return true;
}

// ----- saving -----

void TUICadastroTransferencias::AtualizarTransferencia()
{
    m_transferencia.SetNomeSolicitante(ui->EdtNomeSolicitante->text().trimmed());
    m_transferencia.SetMotivoTransferencia(ui->EdtMotivo->text().trimmed());
    m_transferencia.SetFundamentacaoLegalCurso(ui->EdtComplemento->text().trimmed());
    m_transferencia.SetExibirPrimeiraSerie(ui->ChkExibir1Serie->isChecked());
    m_transferencia.SetCriteriosAvaliacao(ui->MemCriteriosAvaliacao->toPlainText().trimmed());
    m_transferencia.SetObservacao(ui->MemObservacao->toPlainText().trimmed());
    const QString aulas = ui->LblTotalAulasDadas->text();
    const double aulasDia = m_serieCurso ? m_serieCurso->AulasDia() : 0;
    if (m_serieCurso && m_serieCurso->Modulo() == TiposEnumerados::ModuloI && aulasDia > 0) {
        m_serie->SetDiasLetivos(aulas);
        m_serie->SetTotalCargaHoraria(QString::number(qint64(NumeroInicial(aulas) * aulasDia)));
    } else {
        m_serie->SetTotalCargaHoraria(aulas);
    }
    m_serie->SetTotalFalta(ui->LblTotalFaltas->text());
    m_serie->SetAcoes(EnAcoes{EnAcao::Alteracao});
    AtualizarDisciplinas();
}

void TUICadastroTransferencias::AtualizarDisciplinas()
{
    TListaDisciplinasHistorico* linhas = m_serie->ListaDisciplinasHistorico();
    for (int r = 0; r < ui->SgrdNotas->rowCount(); ++r) {
        const QString nome = Celula(r, 0);
        for (int i = 0; i < m_regras.Ordens.size(); ++i) {
            const int k = i + 1;
            const int ordem = m_regras.Ordens.at(i);
            const QString nota = Celula(r, ColunaNota(k));
            const QString aulas = Celula(r, ColunaAulas(k));
            const QString faltas = Celula(r, ColunaFaltas(k));
            if (TDisciplinaHistorico* linha = linhas->PorNomeEOrdem(nome, ordem)) {
                if (linha->Nota() != nota || linha->CargaHoraria() != aulas || linha->Falta() != faltas) {
                    linha->SetNota(nota);
                    linha->SetCargaHoraria(aulas);
                    linha->SetFalta(faltas);
                    linha->SetAcoes(EnAcoes{EnAcao::Alteracao});
                }
                continue;
            }
            if (nota.isEmpty() && aulas.isEmpty() && faltas.isEmpty())
                continue;
            const TPeriodoLetivo* periodo =
                m_serieCurso ? m_serieCurso->ListaPeriodosLetivos()->PeriodoPorOrdem(ordem) : nullptr;
            const TDisciplina* disciplina = m_regras.Disciplina(nome);
            const TAreaDisciplinar* area = disciplina && disciplina->CodigoAreaDisciplina() >= 1 && m_curso
                                               ? m_curso->AreaDisciplinarPorCodigo(disciplina->CodigoAreaDisciplina())
                                               : nullptr;
            auto nova = std::make_unique<TDisciplinaHistorico>();
            nova->SetCodigoSerieHistorico(m_serie->CodigoSerieHistorico());
            nova->SetOrdemPeriodo(ordem);
            nova->SetNomeDisciplinaHistorico(nome);
            nova->SetNomePeriodo(periodo ? periodo->Nome() : QString());
            nova->SetMediaPeriodo(periodo ? MorUtils::FormatarNumero(m_regras.CasasDecimais, periodo->Media()) : QString());
            nova->SetNota(nota);
            nova->SetCargaHoraria(aulas);
            nova->SetFalta(faltas);
            nova->SetResultadoFinal(EnResultado::ToStr(EnResultado::Cursando));
            nova->SetNomeAreaConhecimento(area ? area->NomeAreaConhecimento() : QString());
            nova->SetNomeItemAreaConhecimento(area ? area->NomeItemAreaConhecimento() : QString());
            nova->SetAcoes(EnAcoes{EnAcao::Inclusao});
            linhas->Adiciona(std::move(nova));
        }
    }
}

bool TUICadastroTransferencias::SalvarNotasAluno()
{
    TLGNotasAlunos notas;
    notas.RecuperarNotas(*m_aluno);
    m_aluno->SetTotalCargaHoraria(NumeroInicial(m_serie->TotalCargaHoraria()));
    m_aluno->SetTotalFalta(NumeroInicial(m_serie->TotalFalta()));
    TListaNotas* lista = m_aluno->Notas();
    for (int r = 0; r < ui->SgrdNotas->rowCount(); ++r) {
        const TDisciplina* disciplina = m_regras.Disciplina(Celula(r, 0));
        if (!disciplina)
            continue;
        for (int i = 0; i < m_regras.Ordens.size(); ++i) {
            const TPeriodoLetivo* periodo = m_serieCurso->ListaPeriodosLetivos()->PeriodoPorOrdem(m_regras.Ordens.at(i));
            if (!periodo)
                continue;
            const QString nota = Celula(r, ColunaNota(i + 1));
            const QString faltas = Celula(r, ColunaFaltas(i + 1));
            TNota* atual = lista->PorDisciplinaPeriodo(periodo->Codigo(), disciplina->Codigo());
            if (nota.isEmpty() && faltas.isEmpty()) {
                if (atual)
                    atual->SetAcao(EnAcoes{EnAcao::Exclusao});
                continue;
            }
            if (!atual) {
                auto novo = std::make_unique<TNota>();
                novo->SetCodigoAluno(m_aluno->CodigoAluno());
                novo->SetCodigoPeriodoLetivo(periodo->Codigo());
                novo->SetCodigoDisciplina(disciplina->Codigo());
                atual = lista->Adiciona(std::move(novo));
            }
            // A period graded by concept keeps the student's concept: only
            // grades by average are written back as numbers.
            if (periodo->TipoAvaliacao() == EnTipoAvaliacao::AvalMedia && !nota.isEmpty()) {
                const QString numero = nota == QStringLiteral("-") ? QStringLiteral("-2") : nota;
                atual->Aproveitamento()->SetNota(MorUtils::FormatarCasasDecimais(numero, 3));
                atual->Aproveitamento()->SetTipoAvaliacao(periodo->TipoAvaliacao());
                atual->SetSemNota(false);
            }
            atual->SetFalta(faltas.isEmpty() ? -1 : NumeroInicial(faltas));
            atual->SetAcao(EnAcoes{EnAcao::Alteracao});
        }
    }
    if (!notas.PersistirListaNotasPorAluno(m_aluno->CodigoAluno(), *lista)) {
        TMensagem::FalhaAoSalvar(QStringLiteral("alterar as notas e faltas do aluno"));
        return false;
    }
    const QString nome = QStringLiteral("\"%1\"").arg(m_aluno->NomeExibicao());
    notas.RecuperarPeriodoAnoTurma(m_codigoTurma);
    return notas.CalcularResultadosAluno(*m_aluno, m_codigoTurma,
                                         QStringLiteral("salvar as notas e resultados finais do aluno ") + nome,
                                         QStringLiteral("as notas e resultados finais do aluno ") + nome,
                                         notas.PeriodoAno(), *m_serieCurso);
}

bool TUICadastroTransferencias::SalvarTransferencia()
{
    if (!ValidarGrade())
        return false;
    CalcularTotais();
    AtualizarTransferencia();
    // Stops at the first step that fails: nothing after it runs, and the
    // window's unit (undone unless the window ends with OK) keeps nothing.
    if (!m_logica.PersistirHistorico(EnAcao::Alteracao, m_transferencia)) {
        TMensagem::FalhaAoSalvar(QStringLiteral("alterar a transferência"));
        return false;
    }
    TLGSeriesHistorico* series = TLGSeriesHistorico::Instancia();
    if (!series
        || !series->PersistirSerie(EnAcao::Alteracao, m_transferencia.Tipo(), *m_serie, m_regras.CasasDecimais)) {
        TMensagem::FalhaAoSalvar(QStringLiteral("alterar o total de dias letivos/aulas dadas da transferência"));
        return false;
    }
    if (m_matriculado && m_serieCurso && !SalvarNotasAluno())
        return false;
    // The record's own copy of the entry shows what was saved.
    if (TSerieHistorico* primeira = m_transferencia.ListaSeriesHistorico()->Primeiro())
        primeira->Atribuir(m_serie.get());
    return true;
}

void TUICadastroTransferencias::BtnSalvarClick()
{
    ControlesHistoricos::Proteger(QStringLiteral("alterar a transferência"), [this] {
        ControlesHistoricos::TAmpulheta ampulheta;
        if (!m_serie) {
            reject();
            return;
        }
        if (SalvarTransferencia())
            accept();
    });
}

// ----- printing -----

void TUICadastroTransferencias::BtnImprimirClick()
{
    ControlesHistoricos::Proteger(QStringLiteral("imprimir a transferência"), [this] {
        ControlesHistoricos::TAmpulheta ampulheta;
        if (!m_serie || m_serie->CodigoSerieHistorico() <= 0) {
            TMensagem::Aviso(QStringLiteral("Não é possível imprimir a transferência, pois seus dados estão "
                                            "incompletos."));
            return;
        }
        // A view writes nothing; otherwise only what was saved is printed.
        if (m_acao != EnAcao::Visualizacao && !SalvarTransferencia())
            return;
        ImprimirTransferencia();
    });
}

bool TUICadastroTransferencias::ImprimirTransferencia()
{
    const QString data = ui->MskDataImpressao->text().trimmed();
    if (ControlesHistoricos::DataEmBranco(data)) {
        TMensagem::Informacao(QStringLiteral("É necessário informar o campo Data de impressão da transferência."));
        ui->PgcTransferencia->setCurrentWidget(ui->TabInformacoesAdicionais);
        ui->MskDataImpressao->setFocus();
        return false;
    }
    const int codigoHistorico =
        m_logica.RecuperarCodigoHistorico(m_transferencia.CodigoEscola(), m_transferencia.CodigoAluno(),
                                          m_transferencia.CodigoCurso(), EnTipoHistorico::TipoDocHistorico, QString());
    const std::unique_ptr<THistorico> historico =
        codigoHistorico > 0 ? m_logica.RecuperarHistorico(codigoHistorico, true) : nullptr;
    const THistorico& documento = historico ? *historico : m_transferencia;
    if (documento.ListaSeriesHistorico()->PossuiOrdemRepetida(m_transferencia.ListaSeriesHistorico()->Primeiro(),
                                                               documento.ExibirPrimeiraSerie())) {
        TMensagem::Aviso(QStringLiteral("Não é possível imprimir a transferência, pois existe mais de uma série "
                                        "selecionada com a mesma ordem no documento de histórico."));
        return false;
    }
    if (!m_curso || m_curso->ModeloHistorico() == EnModeloHistorico::SemModeloHistorico) {
        TMensagem::Aviso(QStringLiteral("O modelo de histórico não foi informado para o curso do histórico. Informe o "
                                        "modelo de histórico no cadastro do curso."));
        return false;
    }
    TLGHistoricos::TImpressao impressao;
    impressao.Historico = &documento;
    impressao.Transferencia = &m_transferencia;
    impressao.Tipo = EnTipoHistorico::TipoDocTransferencia;
    impressao.CodigoSerie = m_codigoSerieImpressao;
    impressao.Escola = m_escola.get();
    impressao.Aluno = m_aluno.get();
    impressao.DataImpressao = data;
    impressao.Modelo = m_curso->ModeloHistorico();
    m_logica.ImprimirHistorico(impressao);
    // A view holds nothing but the print's log line, which it keeps however
    // the window ends; an edit leaves it to the window's OK with the rest.
    if (m_acao == EnAcao::Visualizacao) {
        m_logica.ConfirmarTransacao();
        m_logica.IniciarTransacao();
    }
    return true;
}

// ----- keys and fields -----

bool TUICadastroTransferencias::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::KeyPress) {
        auto* tecla = static_cast<QKeyEvent*>(evento);
        if (objeto == ui->SgrdNotas) {
            if (m_acao == EnAcao::Visualizacao)
                return true;
            // Enter walks the grid: along the row, then down the period.
            if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
                QTableWidget* grade = ui->SgrdNotas;
                const int linha = grade->currentRow();
                const int coluna = grade->currentColumn();
                if (coluna <= 0 || Tipo(coluna) != EnColuna::Faltas) {
                    grade->setCurrentCell(linha, qMin(coluna + 1, grade->columnCount() - 1));
                } else if (linha + 1 < grade->rowCount()) {
                    grade->setCurrentCell(linha + 1, ColunaNota(Grupo(coluna)));
                } else if (coluna + 1 < grade->columnCount()) {
                    grade->setCurrentCell(0, coluna + 1);
                } else {
                    ui->BtnSalvar->setFocus();
                }
                return true;
            }
        }
    }
    if (evento->type() == QEvent::FocusOut && objeto == ui->MskDataImpressao)
        ControlesHistoricos::Proteger(QStringLiteral("validar a data de impressão"), [this] { SairDataImpressao(); });
    return QDialog::eventFilter(objeto, evento);
}

void TUICadastroTransferencias::SairDataImpressao()
{
    const QString aviso = ControlesHistoricos::AvisoDataImpressao(ui->MskDataImpressao->text());
    if (aviso.isEmpty())
        return;
    TMensagem::Aviso(aviso);
    ui->MskDataImpressao->setText(kDataVazia);
    ui->MskDataImpressao->setFocus();
}

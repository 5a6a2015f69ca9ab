/*
 * Shows how the students of the chosen schools and courses divide by one attribute, as a pie.
 * Three inputs feed it: the schools, the courses and the grouping picked in the combo box, and a
 * change to one of them runs MontarGrafico again. SetEscolas and SetCursos keep the codes for the
 * queries and put the names into the edit fields, from which the title later takes them. Until all
 * three inputs are present the pie and its title stay empty.
 */
#include "UntUIGraficoAlunosPorSerie.h"

#include "ClsCurso.h"
#include "ClsEscola.h"
#include "UntLGCursos.h"
#include "UntLGEscolas.h"
#include "UntLGGraficos.h"
#include "ui_UntUIGraficoAlunosPorSerie.h"

namespace {
// One name as it is; several joined, each cut, the hint longer.
void MostrarNomes(QLineEdit* campo, const QStringList& nomes, const QString& artigo, const QString& nome)
{
    if (nomes.isEmpty()) {
        campo->setText(TextoSelecione(artigo, nome));
        campo->setToolTip(QString());
    } else if (nomes.size() == 1) {
        campo->setText(nomes.first());
        campo->setToolTip(QString());
    } else {
        // This shortened text also ends up in the chart's title, because MontarGrafico reads the
        // names back from the field.
        campo->setText(NomesJuntos(nomes, 60));
        campo->setToolTip(NomesJuntos(nomes, 300));
    }
}
}  // namespace

TUIGraficoAlunosPorSerie::TUIGraficoAlunosPorSerie(TLGGraficos& logica, QWidget* pai)
    : TUIGrafico(logica, pai), ui(std::make_unique<Ui::TUIGraficoAlunosPorSerie>())
{
    ui->setupUi(this);
    // Done before the signal is connected below, so clearing the selection does not start a build
    // while the window is still being set up.
    ui->CboAgrupamento->setCurrentIndex(-1);
    Montar(ui->PnlGrafico, ui->BtnImprimir, ui->BtnSalvar, EnTipo::Pizza);
    LigarMarcasPizza(ui->ChkExibeMarcador, ui->RbtValores, ui->RbtPorcentagem);
    connect(ui->BtnLocalizarEscola, &QToolButton::clicked, this,
            [this] { Tratar(QStringLiteral("localizar a escola"), [this] { BtnLocalizarEscolaClick(); }); });
    connect(ui->BtnLocalizarCurso, &QToolButton::clicked, this,
            [this] { Tratar(QStringLiteral("localizar o curso"), [this] { BtnLocalizarCursoClick(); }); });
    connect(ui->CboAgrupamento, &QComboBox::currentIndexChanged, this,
            [this] { Tratar(QStringLiteral("montar o gráfico"), [this] { MontarGrafico(); }); });
}

TUIGraficoAlunosPorSerie::~TUIGraficoAlunosPorSerie() = default;

void TUIGraficoAlunosPorSerie::showEvent(QShowEvent* evento)
{
    TUIGrafico::showEvent(evento);
    ui->BtnLocalizarEscola->setFocus();
}

void TUIGraficoAlunosPorSerie::BtnLocalizarEscolaClick()
{
    if (ui->BtnLocalizarEscola->isEnabled())
        SetEscolas(Buscar([this] { return Logica().LocalizarEscolas(this); }));
}

void TUIGraficoAlunosPorSerie::BtnLocalizarCursoClick()
{
    // The course search receives the codes of the schools chosen at that moment.
    if (ui->BtnLocalizarCurso->isEnabled())
        SetCursos(Buscar([this] { return Logica().LocalizarCursos(m_codigosEscolas, this); }));
}

void TUIGraficoAlunosPorSerie::SetEscolas(std::unique_ptr<TListaEscolas> escolas)
{
    m_escolas = std::move(escolas);
    QStringList nomes;
    // Emptied before the null test, so a null list leaves no codes behind and MontarGrafico then
    // clears the pie. The courses already chosen are left as they are.
    m_codigosEscolas.clear();
    if (m_escolas)
        for (const TEscola* escola : *m_escolas) {
            nomes << escola->Nome();
            m_codigosEscolas << escola->CodigoEscola();
        }
    MostrarNomes(ui->EdtEscola, nomes, QStringLiteral("UMA"), QStringLiteral("ESCOLA"));
    MontarGrafico();
}

void TUIGraficoAlunosPorSerie::SetCursos(std::unique_ptr<TListaCursos> cursos)
{
    m_cursos = std::move(cursos);
    QStringList nomes;
    m_codigosCursos.clear();
    if (m_cursos)
        for (const TCurso* curso : *m_cursos) {
            nomes << curso->Nome();
            m_codigosCursos << curso->Codigo();
        }
    MostrarNomes(ui->EdtCurso, nomes, QStringLiteral("UM"), QStringLiteral("CURSO"));
    MontarGrafico();
}

void TUIGraficoAlunosPorSerie::MontarGrafico()
{
    // The combo box's text is used for the title, the log line and the grouping passed to
    // ContarAgrupamento, so rewording an item in the form affects all three.
    const QString agrupamento = ui->CboAgrupamento->currentText().trimmed();
    if (m_codigosEscolas.isEmpty() || m_codigosCursos.isEmpty() || agrupamento.isEmpty()) {
        LimparGraficoPizza();
        return;
    }
    const QString nome = QStringLiteral("DISTRIBUIÇÃO DE ALUNOS POR ") + agrupamento;
    // The lines are gathered here first because LimparGraficoPizza clears the title, and they are
    // shown only if there are students to count.
    QStringList titulo;
    // The school year is looked up for a single course, so with several courses the title carries
    // the name alone.
    if (m_codigosCursos.size() == 1) {
        Logica().RecuperarPeriodoAnoCurso(m_codigosCursos.first());
        titulo << TituloAno(nome);
    } else {
        titulo << nome;
    }
    // The field cannot hold the placeholder here, since the code lists were found not empty. Two
    // schools A and B with one course X give "ESCOLAS: A; B" and "CURSO: X".
    titulo << (m_codigosEscolas.size() == 1 ? QStringLiteral("ESCOLA: ") : QStringLiteral("ESCOLAS: "))
                  + ui->EdtEscola->text().trimmed();
    titulo << (m_codigosCursos.size() == 1 ? QStringLiteral("CURSO: ") : QStringLiteral("CURSOS: "))
                  + ui->EdtCurso->text().trimmed();
    LimparGraficoPizza();
    // Without students the pie and title stay empty and no log line is written.
    if (!Logica().ExistemAlunos(m_codigosCursos, m_codigosEscolas))
        return;
    for (const QString& linha : titulo)
        AdicionarTitulo(linha);
    QList<QPair<QString, double>> fatias;
    for (const TValorAgrupamento& valor :
         TLGGraficos::Fatias(Logica().ContarAgrupamento(agrupamento, m_codigosCursos, m_codigosEscolas)))
        fatias.append({valor.Rotulo, double(valor.Quantidade)});
    ConcluirPizza(fatias, QStringLiteral("VISUALIZAÇÃO DO GRÁFICO DE DISTRIBUIÇÃO DE ALUNOS POR ") + agrupamento);
}

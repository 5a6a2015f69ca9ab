#include "UntUICadastroSeriesHistorico.h"

#include "ClsCalendario.h"
#include "ClsDialogos.h"
#include "ClsEscola.h"
#include "ClsHistorico.h"
#include "ClsMensagem.h"
#include "ClsSerieHistorico.h"
#include "ClsUF.h"
#include "EnumEnsino.h"
#include "EnumResultado.h"
#include "NxqMorUtils.h"
#include "UntControlesHistoricos.h"
#include "UntLGConfiguracoes.h"
#include "UntLGControlUtils.h"
#include "UntLGControlUtilsControles.h"
#include "UntLGSeriesHistorico.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolButton>
#include <QVBoxLayout>

using namespace RegrasSerieHistorico;
using ControlesHistoricos::Proteger;

namespace {
const QString kSemCalendario = QStringLiteral("(SELECIONE UM CALENDÁRIO ESCOLAR CLICANDO NO BOTÃO AO LADO)");
const QString kObrigatorio = QStringLiteral("O preenchimento do campo '%1' é obrigatório.");
const QString kDataEmBranco = QStringLiteral("  /  /    ");
const QString kModuloI = QStringLiteral("I - Carga Horária por Dias Letivos");
const QString kModuloII = QStringLiteral("II - Carga Horária por Disciplinas");

QComboBox* NovoCombo(QWidget* pai, const char* nome, bool editavel, int tamanho = 0)
{
    auto* combo = new QComboBox(pai);
    combo->setObjectName(QString::fromLatin1(nome));
    combo->setEditable(editavel);
    if (editavel) {
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->lineEdit()->setMaxLength(tamanho);
        QObject::connect(combo, &QComboBox::editTextChanged, combo,
                         [combo] { ControlUtils::MaiusculasSemApostrofo(combo); });
    }
    return combo;
}

QLineEdit* NovoEdit(QWidget* pai, const char* nome, int tamanho)
{
    auto* edit = new QLineEdit(pai);
    edit->setObjectName(QString::fromLatin1(nome));
    edit->setMaxLength(tamanho);
    return edit;
}

QLabel* Rotulo(const QString& texto, bool negrito)
{
    auto* rotulo = new QLabel(texto);
    QFont fonte = rotulo->font();
    fonte.setBold(negrito);
    rotulo->setFont(fonte);
    return rotulo;
}

void Selecionar(QComboBox* combo, const QString& texto)
{
    const int indice = combo->findText(texto);
    combo->setCurrentIndex(indice);
    if (combo->isEditable())
        combo->setEditText(texto);
}

void Preencher(QComboBox* combo, QStringList itens)
{
    itens.sort();
    combo->clear();
    combo->addItems(itens);
    combo->setCurrentIndex(-1);
}

bool EhItem(const QComboBox* combo)
{
    return !combo->currentText().isEmpty() && combo->findText(combo->currentText()) >= 0;
}

QString TextoTotal(const QString& texto)
{
    return texto == QStringLiteral("-") ? QString() : texto;
}
}  // namespace

TUICadastroSeriesHistorico::TUICadastroSeriesHistorico(TLGSeriesHistorico& logica, EnAcao::Valores acao,
                                                       THistorico& historico, TSerieHistorico& serie, QWidget* pai)
    : QDialog(pai),
      m_logica(logica),
      m_acao(acao),
      m_historico(historico),
      m_serie(serie),
      m_ufs(std::make_unique<TListaUFs>()),
      m_localizarCalendario([this] { return m_logica.LocalizarCalendario(); })
{
    setObjectName(QStringLiteral("TUICadastroSeriesHistorico"));
    setWindowTitle(QStringLiteral("Séries do histórico"));
    CriarControles();
    LigarControles();
    if (m_serie.CodigoCalendario() > 0)
        m_calendario = m_logica.RecuperarCalendario(m_serie.CodigoCalendario());
}

TUICadastroSeriesHistorico::~TUICadastroSeriesHistorico() = default;

// ----- building -----

void TUICadastroSeriesHistorico::CriarControles()
{
    auto* principal = new QVBoxLayout(this);
    auto* cabecalho = new QHBoxLayout;
    auto* titulo = Rotulo(QStringLiteral("Séries do histórico"), true);
    LblAcao = Rotulo(QString(), true);
    LblAcao->setObjectName(QStringLiteral("LblAcao"));
    cabecalho->addWidget(titulo);
    cabecalho->addStretch();
    cabecalho->addWidget(LblAcao);
    principal->addLayout(cabecalho);

    PgcSerie = new QTabWidget(this);
    PgcSerie->setObjectName(QStringLiteral("PgcSerie"));
    auto aba = [this](QWidget*& tab, const char* nome, const QString& texto, const QString& grupo) {
        tab = new QWidget;
        tab->setObjectName(QString::fromLatin1(nome));
        PgcSerie->addTab(tab, texto);
        auto* layout = new QVBoxLayout(tab);
        auto* caixa = new QGroupBox(grupo, tab);
        layout->addWidget(caixa);
        return new QFormLayout(caixa);
    };

    QFormLayout* f = aba(TabCalendario, "TabCalendario", QStringLiteral("Calendário escolar"),
                         QStringLiteral("Dados do calendário escolar"));
    EdtCalendario = NovoEdit(TabCalendario, "EdtCalendario", 200);
    EdtCalendario->setReadOnly(true);
    EdtCalendario->setText(kSemCalendario);
    BtnLocalizarCalendario = new QToolButton(TabCalendario);
    BtnLocalizarCalendario->setObjectName(QStringLiteral("BtnLocalizarCalendario"));
    BtnLocalizarCalendario->setText(QStringLiteral("..."));
    BtnLocalizarCalendario->setToolTip(QStringLiteral("Localizar um calendário escolar"));
    auto* linhaCalendario = new QHBoxLayout;
    linhaCalendario->addWidget(EdtCalendario);
    linhaCalendario->addWidget(BtnLocalizarCalendario);
    f->addRow(Rotulo(QStringLiteral("Calendário escolar:"), true), linhaCalendario);
    MskDataTerminoAno = NovoEdit(TabCalendario, "MskDataTerminoAno", 10);
    MskDataTerminoAno->setInputMask(QStringLiteral("99/99/9999; "));
    MskDataTerminoAno->setMaximumWidth(110);
    f->addRow(Rotulo(QStringLiteral("Data de término:"), false), MskDataTerminoAno);

    f = aba(TabSerie, "TabSerie", QStringLiteral("Série"), QStringLiteral("Dados da série"));
    GrpSerie = f->parentWidget();
    GrpSerie->setObjectName(QStringLiteral("GrpSerie"));
    CboOrdem = NovoCombo(GrpSerie, "CboOrdem", false);
    CboSerie = NovoCombo(GrpSerie, "CboSerie", true, 45);
    CboModulo = NovoCombo(GrpSerie, "CboModulo", false);
    CboModulo->addItems({QString(), kModuloI, kModuloII});
    CboTurno = NovoCombo(GrpSerie, "CboTurno", true, 25);
    f->addRow(Rotulo(QStringLiteral("Ordem:"), true), CboOrdem);
    f->addRow(Rotulo(QStringLiteral("Nome:"), true), CboSerie);
    f->addRow(Rotulo(QStringLiteral("Módulo:"), true), CboModulo);
    f->addRow(Rotulo(QStringLiteral("Turno:"), false), CboTurno);
    ChkSerieConcluida = new QCheckBox(QStringLiteral("Série concluída com aprovação/promoção"), TabSerie);
    ChkSerieConcluida->setObjectName(QStringLiteral("ChkSerieConcluida"));
    ChkImprimiSerie = new QCheckBox(QStringLiteral("Imprimir a série no histórico"), TabSerie);
    ChkImprimiSerie->setObjectName(QStringLiteral("ChkImprimiSerie"));
    TabSerie->layout()->addWidget(ChkSerieConcluida);
    TabSerie->layout()->addWidget(ChkImprimiSerie);

    f = aba(TabEscola, "TabEscola", QStringLiteral("Escola"), QStringLiteral("Dados da escola "));
    CboEscola = NovoCombo(TabEscola, "CboEscola", true, 60);
    CboUF = NovoCombo(TabEscola, "CboUF", false);
    CboMunicipio = NovoCombo(TabEscola, "CboMunicipio", false);
    EdtResponsavel = NovoEdit(TabEscola, "EdtResponsavel", 60);
    EdtAutorizacao = NovoEdit(TabEscola, "EdtAutorizacao", 20);
    CboTurma = NovoCombo(TabEscola, "CboTurma", true, 80);
    f->addRow(Rotulo(QStringLiteral("Escola:"), true), CboEscola);
    f->addRow(Rotulo(QStringLiteral("UF:"), false), CboUF);
    f->addRow(Rotulo(QStringLiteral("Município:"), false), CboMunicipio);
    f->addRow(Rotulo(QStringLiteral("Responsável:"), false), EdtResponsavel);
    f->addRow(Rotulo(QStringLiteral("Aut.:"), false), EdtAutorizacao);
    f->addRow(Rotulo(QStringLiteral("Turma:"), false), CboTurma);

    f = aba(TabResultados, "TabResultados", QStringLiteral("Resultados finais"),
            QStringLiteral("Dados de resultados finais"));
    EdtDiasLetivos = NovoEdit(TabResultados, "EdtDiasLetivos", 4);
    EdtCargaHoraria = NovoEdit(TabResultados, "EdtCargaHoraria", 8);
    EdtFaltas = NovoEdit(TabResultados, "EdtFaltas", 8);
    EdtMinimoAprovacao = NovoEdit(TabResultados, "EdtMinimoAprovacao", 8);
    CboResultadoFinal = NovoCombo(TabResultados, "CboResultadoFinal", true, 20);
    LblResultadoFinal = Rotulo(QStringLiteral("Resultado final:"), true);
    LblResultadoFinal->setObjectName(QStringLiteral("LblResultadoFinal"));
    f->addRow(Rotulo(QStringLiteral("Dias letivos:"), false), EdtDiasLetivos);
    f->addRow(Rotulo(QStringLiteral("Aulas dadas:"), false), EdtCargaHoraria);
    f->addRow(Rotulo(QStringLiteral("Faltas:"), false), EdtFaltas);
    f->addRow(Rotulo(QStringLiteral("Mínimo aprovação:"), false), EdtMinimoAprovacao);
    f->addRow(LblResultadoFinal, CboResultadoFinal);

    f = aba(TabInformacoesAdicionais, "TabInformacoesAdicionais", QStringLiteral("Informações adicionais"),
            QStringLiteral("Campo utilizado quando a série for amparada por lei"));
    ChkSerieAmparada = new QCheckBox(QStringLiteral("Série amparada por lei:"), TabInformacoesAdicionais);
    ChkSerieAmparada->setObjectName(QStringLiteral("ChkSerieAmparada"));
    MemAmparoLegal = new QPlainTextEdit(TabInformacoesAdicionais);
    MemAmparoLegal->setObjectName(QStringLiteral("MemAmparoLegal"));
    MemAmparoLegal->setMaximumHeight(48);
    f->addRow(ChkSerieAmparada);
    f->addRow(MemAmparoLegal);
    auto* grupoObservacao = new QGroupBox(QStringLiteral("Observações"), TabInformacoesAdicionais);
    auto* layoutObservacao = new QVBoxLayout(grupoObservacao);
    MemObservacao = new QPlainTextEdit(grupoObservacao);
    MemObservacao->setObjectName(QStringLiteral("MemObservacao"));
    MemObservacao->setMaximumHeight(48);
    layoutObservacao->addWidget(MemObservacao);
    TabInformacoesAdicionais->layout()->addWidget(grupoObservacao);
    principal->addWidget(PgcSerie);

    auto* disciplinas = new QTabWidget(this);
    disciplinas->setObjectName(QStringLiteral("PgcDisciplinas"));
    SgrdDisciplinas = new QTableWidget(this);
    SgrdDisciplinas->setObjectName(QStringLiteral("SgrdDisciplinas"));
    disciplinas->addTab(SgrdDisciplinas, QStringLiteral("Disciplinas"));
    principal->addWidget(disciplinas, 1);

    auto* botoes = new QHBoxLayout;
    botoes->addStretch();
    BtnSalvar = new QPushButton(QStringLiteral("&Salvar"), this);
    BtnSalvar->setObjectName(QStringLiteral("BtnSalvar"));
    BtnSalvar->setAutoDefault(false);
    BtnCancelar = new QPushButton(QStringLiteral("&Cancelar"), this);
    BtnCancelar->setObjectName(QStringLiteral("BtnCancelar"));
    BtnCancelar->setAutoDefault(false);
    botoes->addWidget(BtnSalvar);
    botoes->addWidget(BtnCancelar);
    principal->addLayout(botoes);
    resize(1018, 640);
    PrepararGrade();
}

void TUICadastroSeriesHistorico::LigarControles()
{
    ControlesHistoricos::PrepararTextos({EdtResponsavel, EdtAutorizacao, EdtDiasLetivos}, {MemAmparoLegal, MemObservacao});
    for (QLineEdit* edit : {EdtCargaHoraria, EdtFaltas, EdtMinimoAprovacao, MskDataTerminoAno})
        edit->installEventFilter(this);
    MemAmparoLegal->installEventFilter(this);
    MemObservacao->installEventFilter(this);
    auto ligar = [this](auto* emissor, auto sinal, const QString& operacao, auto acao) {
        connect(emissor, sinal, this, [this, operacao, acao] { Proteger(operacao, [this, acao] { (this->*acao)(); }); });
    };
    ligar(BtnSalvar, &QPushButton::clicked, QStringLiteral("salvar a série no histórico"), &TUICadastroSeriesHistorico::Salvar);
    connect(BtnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    ligar(BtnLocalizarCalendario, &QToolButton::clicked, QStringLiteral("localizar o calendário escolar"),
          &TUICadastroSeriesHistorico::SelecionarCalendario);
    ligar(CboEscola, &QComboBox::currentTextChanged, QStringLiteral("carregar os dados da escola"),
          &TUICadastroSeriesHistorico::EscolherEscola);
    ligar(CboSerie, &QComboBox::currentTextChanged, QStringLiteral("carregar as turmas"),
          &TUICadastroSeriesHistorico::AtualizarTurmas);
    connect(CboUF, &QComboBox::activated, this, [this] {
        Proteger(QStringLiteral("carregar os municípios"), [this] { CarregarMunicipios(QString()); });
    });
    connect(CboOrdem, &QComboBox::currentTextChanged, this, [this](const QString& texto) {
        if (OrdemDoTexto(texto) >= 0)
            m_ordem = OrdemDoTexto(texto);
    });
    connect(ChkSerieAmparada, &QCheckBox::clicked, this, [this](bool marcado) { AmparoLegal(marcado); });
}

void TUICadastroSeriesHistorico::PrepararGrade()
{
    SgrdDisciplinas->setColumnCount(QuantidadeColunas);
    SgrdDisciplinas->setHorizontalHeaderLabels({QStringLiteral("Código"), QStringLiteral("Disciplina"),
                                                QStringLiteral("Nota"), QStringLiteral("A. dadas"),
                                                QStringLiteral("Faltas"), QStringLiteral("Resultado final"),
                                                QStringLiteral("Área de conhecimento"),
                                                QStringLiteral("Divisão da área de conhecimento"),
                                                QStringLiteral("Professor")});
    const int larguras[] = {2, 182, 41, 50, 36, 81, 130, 262, 176};
    for (int c = 0; c < QuantidadeColunas; ++c)
        SgrdDisciplinas->setColumnWidth(c, larguras[c]);
    SgrdDisciplinas->setColumnHidden(ColCodigo, true);
    SgrdDisciplinas->verticalHeader()->setDefaultSectionSize(18);
    SgrdDisciplinas->verticalHeader()->hide();
    SgrdDisciplinas->setRowCount(kLinhasMinimas);
    SgrdDisciplinas->setEditTriggers(QAbstractItemView::AllEditTriggers);
    SgrdDisciplinas->setItemDelegate(new TDelegadoDisciplinasSerie(m_grade, SgrdDisciplinas));
    SgrdDisciplinas->installEventFilter(this);
    m_grade.AoEnter = [this](int linha, int coluna) { Avancar(linha, coluna); };
    m_grade.AoEscolherDisciplina = [this](int linha) { EscolherDisciplina(linha); };
}

// ----- opening -----

void TUICadastroSeriesHistorico::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    if (m_aberta)
        return;
    m_aberta = true;
    Proteger(QStringLiteral("abrir a série do histórico"), [this] { Abrir(); });
}

void TUICadastroSeriesHistorico::Abrir()
{
    LblAcao->setText(EnAcao::ToStr(m_acao));
    PgcSerie->setCurrentWidget(TabCalendario);
    m_logica.RecuperarPeriodoAno(m_historico.CodigoHistorico());
    Preencher(CboSerie, m_logica.ListarNomesSeries());
    Preencher(CboEscola, m_logica.ListarNomesEscolas());
    Preencher(CboTurno, m_logica.ListarTurnos());
    const QStringList resultados = m_logica.ListarResultados();
    Preencher(CboResultadoFinal, resultados);
    m_grade.Listas = {{ColDisciplina, m_logica.ListarNomesDisciplinas()},
                      {ColResultado, resultados},
                      {ColArea, m_logica.ListarAreas()},
                      {ColItemArea, m_logica.ListarItensArea()},
                      {ColProfessor, m_logica.ListarProfessores()}};
    m_grade.SomenteAreas = false;
    if (m_acao == EnAcao::Inclusao) {
        SgrdDisciplinas->setRowCount(kLinhasMinimas);
        SgrdDisciplinas->clearContents();
        CarregarOrdens();
        CboOrdem->setCurrentIndex(CboOrdem->count() > 0 ? 0 : -1);
        CboModulo->setCurrentIndex(0);
        ChkSerieConcluida->setChecked(true);
        ChkSerieAmparada->setChecked(false);
        ChkImprimiSerie->setChecked(true);
        CarregarDadosCalendario();
        EdtCalendario->setFocus();
    } else {
        CarregarSerie();
        CarregarDisciplinas();
        if (m_acao == EnAcao::Alteracao) {
            CarregarOrdens();
            Selecionar(CboOrdem, TextoDaOrdem(m_serie.OrdemImpressao()));
            m_ordem = m_serie.CodigoOrdem();
            AplicarBloqueios();
        } else {
            Visualizar();
        }
    }
    MemAmparoLegal->setEnabled(ChkSerieAmparada->isChecked() && TabInformacoesAdicionais->isEnabled());
}

void TUICadastroSeriesHistorico::CarregarOrdens()
{
    CboOrdem->clear();
    CboOrdem->addItems(TextosOrdens(m_logica.ListarOrdens(m_historico.CodigoHistorico()),
                                    m_historico.QuantidadeSeries()));
}

void TUICadastroSeriesHistorico::CarregarSerie()
{
    if (m_serie.CodigoCalendario() > 0)
        m_calendario = m_logica.RecuperarCalendario(m_serie.CodigoCalendario());
    else
        m_calendario.reset();
    CarregarDadosCalendario();
    m_ordem = m_serie.CodigoOrdem();
    CboOrdem->clear();
    CboOrdem->addItem(TextoDaOrdem(m_serie.OrdemImpressao()));
    const QString modulo = m_serie.Modulo();
    CboModulo->setCurrentIndex(modulo == QStringLiteral("I") ? 1 : modulo == QStringLiteral("II") ? 2 : 0);
    Selecionar(CboTurno, m_serie.Turno());
    Selecionar(CboSerie, m_serie.NomeSerie());
    {
        const QSignalBlocker bloqueio(CboEscola);
        Selecionar(CboEscola, m_serie.NomeEscola());
    }
    Selecionar(CboResultadoFinal, m_serie.ResultadoFinal());
    MskDataTerminoAno->setText(m_serie.DataTerminoAno());
    if (m_calendario)
        Preencher(CboTurma, m_logica.ListarTurmas(m_calendario->Codigo(), m_serie.NomeSerie(), m_serie.NomeEscola()));
    else
        Preencher(CboTurma, {m_serie.NomeTurma()});
    Selecionar(CboTurma, m_serie.NomeTurma());
    CarregarUFs(m_serie.EstadoEscola());
    CarregarMunicipios(m_serie.CidadeEscola());
    EdtResponsavel->setText(m_serie.Diretor());
    EdtAutorizacao->setText(m_serie.AutorizacaoDiretor());
    EdtDiasLetivos->setText(m_serie.DiasLetivos());
    EdtMinimoAprovacao->setText(m_serie.MinimoAprovacao());
    EdtCargaHoraria->setText(TextoTotal(m_serie.TotalCargaHoraria()));
    EdtFaltas->setText(TextoTotal(m_serie.TotalFalta()));
    ChkSerieConcluida->setChecked(m_serie.SerieAprovada());
    ChkImprimiSerie->setChecked(m_serie.ImprimeSerie());
    ChkSerieAmparada->setChecked(m_serie.SerieAmparada());
    MemAmparoLegal->setPlainText(m_serie.AmparoLegal());
    MemObservacao->setPlainText(m_serie.Observacao());
    LblResultadoFinal->setFont([this] {
        QFont f = LblResultadoFinal->font();
        f.setBold(!m_serie.SerieAmparada());
        return f;
    }());
}

void TUICadastroSeriesHistorico::Visualizar()
{
    for (QWidget* w : {static_cast<QWidget*>(BtnLocalizarCalendario), static_cast<QWidget*>(EdtCalendario),
                       static_cast<QWidget*>(MskDataTerminoAno), GrpSerie, static_cast<QWidget*>(ChkSerieConcluida),
                       static_cast<QWidget*>(ChkImprimiSerie), TabEscola, TabResultados, TabInformacoesAdicionais})
        w->setEnabled(false);
    BtnSalvar->hide();
    BtnCancelar->setText(QStringLiteral("&Fechar"));
    SgrdDisciplinas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SgrdDisciplinas->setContextMenuPolicy(Qt::NoContextMenu);
}

// ----- calendar -----

void TUICadastroSeriesHistorico::SelecionarCalendario()
{
    if (!BtnLocalizarCalendario->isEnabled())
        return;
    m_calendario = m_localizarCalendario();
    if (!m_calendario)
        EdtCalendario->setText(kSemCalendario);
    EdtCalendario->setFocus();
    CarregarDadosCalendario();
}

void TUICadastroSeriesHistorico::CarregarDadosCalendario()
{
    m_grade.Decimais = m_calendario ? m_calendario->CasasDecimaisNota() : 0;
    m_grade.Peso = m_calendario ? m_calendario->Peso() : -1;
    m_grade.AnoAtual = m_calendario && m_calendario->Codigo() == m_logica.PeriodoAno().CodigoCalendario();
    if (!m_calendario)
        return;
    if (m_acao == EnAcao::Inclusao)
        m_cargaCalculada = int(m_calendario->Dias() * m_calendario->AulasDia());
    EdtCalendario->setText(m_calendario->Titulo());
    MskDataTerminoAno->setText(m_calendario->Termino().Definida() ? m_calendario->Termino().Formatar() : QString());
    if (m_acao == EnAcao::Inclusao) {
        EdtDiasLetivos->setText(QString::number(m_calendario->Dias()));
        EdtCargaHoraria->setText(QString::number(m_cargaCalculada));
        EdtMinimoAprovacao->setText(MorUtils::FormatarNumero(m_grade.Decimais, m_calendario->MinimoAprovacao()));
    }
    FormatarNotas();
}

// ----- school -----

void TUICadastroSeriesHistorico::EscolherEscola()
{
    if (!EhItem(CboEscola)) {
        LimparDadosEscola();
        CboTurma->clear();
        if (!CboEscola->currentText().trimmed().isEmpty())
            CarregarUFs(QString());
        return;
    }
    const int codigo = m_logica.RecuperarCodigoEscolaPorNome(CboEscola->currentText());
    if (codigo > 0)
        CarregarDadosEscola(codigo);
    else
        LimparDadosEscola();
    AtualizarTurmas();
}

void TUICadastroSeriesHistorico::LimparDadosEscola()
{
    CboUF->clear();
    CboMunicipio->clear();
    EdtResponsavel->clear();
    EdtAutorizacao->clear();
}

void TUICadastroSeriesHistorico::CarregarDadosEscola(int codigoEscola)
{
    const std::unique_ptr<TEscola> escola = m_logica.RecuperarEscola(codigoEscola);
    if (!escola) {
        LimparDadosEscola();
        return;
    }
    CarregarUFs(escola->UF());
    CarregarMunicipios(escola->Municipio());
    EdtResponsavel->setText(escola->ResponsavelI());
    EdtAutorizacao->setText(escola->AutorizacaoI());
}

void TUICadastroSeriesHistorico::CarregarUFs(const QString& sigla)
{
    Preencher(CboUF, m_ufs->Siglas());
    CboUF->setCurrentIndex(CboUF->findText(sigla));
}

void TUICadastroSeriesHistorico::CarregarMunicipios(const QString& nome)
{
    CboMunicipio->clear();
    TLGConfiguracoes* configuracoes = TLGConfiguracoes::Instancia();
    if (CboUF->currentIndex() < 0 || !configuracoes)
        return;
    Preencher(CboMunicipio, configuracoes->ListarMunicipios(CboUF->currentText()));
    CboMunicipio->setCurrentIndex(CboMunicipio->findText(nome));
}

void TUICadastroSeriesHistorico::AtualizarTurmas()
{
    if (m_calendario && EhItem(CboSerie) && EhItem(CboEscola)) {
        const QString turma = CboTurma->currentText();
        Preencher(CboTurma, m_logica.ListarTurmas(m_calendario->Codigo(), CboSerie->currentText(),
                                                   CboEscola->currentText()));
        Selecionar(CboTurma, turma);
    } else {
        CboTurma->clear();
    }
}

void TUICadastroSeriesHistorico::AmparoLegal(bool marcado)
{
    QFont fonte = LblResultadoFinal->font();
    fonte.setBold(!marcado);
    LblResultadoFinal->setFont(fonte);
    MemAmparoLegal->setEnabled(marcado);
    if (!marcado) {
        MemAmparoLegal->clear();
        return;
    }
    MemAmparoLegal->setPlainText(m_calendario ? m_calendario->AmparoLegal() : m_logica.PeriodoAno().AmparoLegal());
    if (PgcSerie->currentWidget() == TabInformacoesAdicionais)
        MemAmparoLegal->setFocus();
}

// ----- field checks -----

bool TUICadastroSeriesHistorico::ConferirData()
{
    const QString texto = MskDataTerminoAno->text();
    if (ControlesHistoricos::DataEmBranco(texto) || MorUtils::ValidarData(texto))
        return true;
    TMensagem::Aviso(QStringLiteral("A %1 informada é inválida ou foi digitada incorretamente.")
                         .arg(QStringLiteral("data de término")));
    MskDataTerminoAno->clear();
    MskDataTerminoAno->setFocus();
    return false;
}

bool TUICadastroSeriesHistorico::ConferirFaltas()
{
    if (ControlUtils::IsPercentualValido(EdtFaltas->text()))
        return true;
    TMensagem::Aviso(QStringLiteral("O valor do percentual informado no campo Faltas está incorreto."));
    EdtFaltas->setFocus();
    return false;
}

bool TUICadastroSeriesHistorico::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::FocusOut) {
        if (objeto == MskDataTerminoAno)
            ConferirData();
        else if (objeto == EdtFaltas)
            ConferirFaltas();
        else if (objeto == MemAmparoLegal || objeto == MemObservacao) {
            auto* memo = static_cast<QPlainTextEdit*>(objeto);
            memo->setPlainText(memo->toPlainText().trimmed());
        }
        return false;
    }
    if (evento->type() != QEvent::KeyPress)
        return QDialog::eventFilter(objeto, evento);
    auto* tecla = static_cast<QKeyEvent*>(evento);
    if (objeto == SgrdDisciplinas) {
        if (m_acao == EnAcao::Visualizacao)
            return true;
        const bool enter = tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter;
        if (enter) {
            Avancar(SgrdDisciplinas->currentRow(), SgrdDisciplinas->currentColumn());
            return true;
        }
        return false;
    }
    const QString texto = tecla->text();
    if (texto.isEmpty() || !texto.at(0).isPrint())
        return false;
    QChar c = texto.at(0);
    if (c == QLatin1Char('\''))
        return true;
    auto* edit = qobject_cast<QLineEdit*>(objeto);
    if (!edit || edit == MskDataTerminoAno)
        return false;
    const QString atual = edit->text();
    const bool virgulaOuHora = atual.contains(QLatin1Char(',')) || atual.contains(QLatin1Char(':'));
    if (edit == EdtMinimoAprovacao) {
        ControlUtils::FiltrarTeclaDecimalPercentual(c, atual);
    } else if (c == QLatin1Char('.') || c == QLatin1Char(',')) {
        c = virgulaOuHora ? QChar() : QLatin1Char(',');
    } else if (c == QLatin1Char(':')) {
        if (virgulaOuHora || (edit == EdtFaltas && atual.contains(QLatin1Char('%'))))
            c = QChar();
    } else if (c == QLatin1Char('%') && edit == EdtFaltas) {
        if (virgulaOuHora || atual.contains(QLatin1Char('%')))
            c = QChar();
    } else if (!c.isDigit()) {
        c = QChar();
    }
    if (c.isNull())
        return true;
    if (c != texto.at(0)) {
        edit->insert(QString(c));
        return true;
    }
    return false;
}

// ----- locks -----

void TUICadastroSeriesHistorico::AplicarBloqueios()
{
    const TLGSeriesHistorico::TTurmaAtualAluno turma = m_logica.RecuperarTurmaAtualAluno(m_historico.CodigoAluno());
    const EnResultado::Valores resultado = EnResultado::StrToResultado(m_serie.ResultadoFinal());
    TSituacaoBloqueio s;
    s.AlunoEncontrado = turma.Encontrado;
    s.MesmoCurso = turma.Encontrado && turma.CodigoCurso == m_historico.CodigoCurso();
    s.TemCalendario = m_calendario != nullptr;
    s.CalendarioAtual = m_grade.AnoAtual;
    s.MesmaOrdem = m_serie.CodigoOrdem() == turma.OrdemSerie;
    s.Finalizado = turma.Situacao == QStringLiteral("FINALIZADO");
    s.ResultadoPromocao = resultado == EnResultado::Avancado || resultado == EnResultado::Classificado
        || resultado == EnResultado::Reclassificado;
    s.CodigoAta = m_serie.CodigoAta();
    m_bloqueio = DecidirBloqueio(s);
    if (m_bloqueio == EnBloqueio::Ata)
        BloquearSerieAta();
    else if (m_bloqueio == EnBloqueio::Turma)
        BloquearSerieTurma(s.ResultadoPromocao);
    else
        EdtCalendario->setFocus();
}

void TUICadastroSeriesHistorico::BloquearSerieAta()
{
    Selecionar(CboOrdem, TextoDaOrdem(m_serie.CodigoOrdem()));
    for (QWidget* w : {static_cast<QWidget*>(BtnLocalizarCalendario), static_cast<QWidget*>(EdtCalendario), GrpSerie,
                       TabEscola, TabResultados})
        w->setEnabled(false);
    m_grade.SomenteAreas = true;
}

void TUICadastroSeriesHistorico::BloquearSerieTurma(bool resultadoPromocao)
{
    for (QWidget* w : {static_cast<QWidget*>(BtnLocalizarCalendario), static_cast<QWidget*>(EdtCalendario),
                       static_cast<QWidget*>(CboOrdem), static_cast<QWidget*>(CboSerie),
                       static_cast<QWidget*>(CboModulo)})
        w->setEnabled(false);
    if (!resultadoPromocao)
        for (QWidget* w : {CboEscola, CboMunicipio, CboUF, CboTurma})
            w->setEnabled(false);
}

// ----- the grid -----

void TUICadastroSeriesHistorico::CarregarDisciplinas()
{
    const TLinhas linhas = LinhasDaSerie(m_serie);
    SgrdDisciplinas->clearContents();
    SgrdDisciplinas->setRowCount(QuantidadeLinhas(int(linhas.size())));
    for (int l = 0; l < linhas.size(); ++l)
        for (int c = 0; c < QuantidadeColunas; ++c)
            SgrdDisciplinas->setItem(l, c, new QTableWidgetItem(linhas.at(l).at(c)));
    FormatarNotas();
}

TLinhas TUICadastroSeriesHistorico::LinhasGrade() const
{
    TLinhas linhas;
    for (int l = 0; l < SgrdDisciplinas->rowCount(); ++l) {
        QStringList linha;
        for (int c = 0; c < QuantidadeColunas; ++c) {
            const QTableWidgetItem* item = SgrdDisciplinas->item(l, c);
            linha << (item ? item->text() : QString());
        }
        linhas << linha;
    }
    return linhas;
}

void TUICadastroSeriesHistorico::EscolherDisciplina(int linha)
{
    auto celula = [this, linha](int coluna) {
        if (!SgrdDisciplinas->item(linha, coluna))
            SgrdDisciplinas->setItem(linha, coluna, new QTableWidgetItem);
        return SgrdDisciplinas->item(linha, coluna);
    };
    const TLGConfiguracoes* configuracoes = TLGConfiguracoes::Instancia();
    if (configuracoes && configuracoes->InserirResultadoFinalDisciplinas() && !celula(ColDisciplina)->text().isEmpty())
        celula(ColResultado)->setText(CboResultadoFinal->currentText().trimmed());
    // A discipline is listed once: a repeated name is dropped without a word.
    if (DisciplinaRepetida(LinhasGrade(), linha)) {
        celula(ColDisciplina)->setText(QString());
        celula(ColResultado)->setText(QString());
    }
}

void TUICadastroSeriesHistorico::Avancar(int linha, int coluna)
{
    const TLGConfiguracoes* configuracoes = TLGConfiguracoes::Instancia();
    const int ordem = configuracoes ? configuracoes->OrdemPreenchimento() : 2;
    const TDestino destino = ProximaCelula(linha, coluna, SgrdDisciplinas->rowCount(), ordem);
    if (destino.Parado)
        return;
    if (destino.Salvar) {
        BtnSalvar->setFocus();
        return;
    }
    SgrdDisciplinas->setFocus();
    SgrdDisciplinas->setCurrentCell(destino.Linha, destino.Coluna);
}

void TUICadastroSeriesHistorico::FormatarNotas()
{
    if (!m_calendario)
        return;
    for (int l = 0; l < SgrdDisciplinas->rowCount(); ++l)
        if (QTableWidgetItem* item = SgrdDisciplinas->item(l, ColNota))
            item->setText(NotaFormatada(item->text(), m_grade.Decimais));
}

// ----- saving -----

void TUICadastroSeriesHistorico::Salvar()
{
    const ControlesHistoricos::TAmpulheta ampulheta;
    if (!ValidarDados())
        return;
    AtribuirSerie();
    if (m_logica.PersistirSerie(m_acao, m_historico.Tipo(), m_serie, m_grade.Decimais)) {
        accept();
        return;
    }
    TMensagem::Erro(TMensagem::TextoErroInesperado(QStringLiteral("salvar a série no histórico"), QString()));
    reject();
}

bool TUICadastroSeriesHistorico::Obrigatorio(const QString& campo, QWidget* aba, QWidget* controle)
{
    TMensagem::Informacao(kObrigatorio.arg(campo));
    PgcSerie->setCurrentWidget(aba);
    controle->setFocus();
    return false;
}

bool TUICadastroSeriesHistorico::ValidarDados()
{
    if (!m_calendario)
        return Obrigatorio(QStringLiteral("Calendário"), TabCalendario, EdtCalendario);
    const QString ano = m_calendario->AnoLetivo();
    if (m_acao == EnAcao::Inclusao && !m_anoConfirmado && m_logica.ExisteSerieNoAno(m_serie, ano)) {
        if (!TMensagem::Confirmacao(QStringLiteral("O ano letivo do calendário já foi cadastrado para outra série do "
                                                   "histórico. Deseja cadastrá-lo novamente?"))) {
            PgcSerie->setCurrentWidget(TabCalendario);
            EdtCalendario->setFocus();
            return false;
        }
        m_anoConfirmado = true;
    }
    if (CboOrdem->currentText().isEmpty())
        return Obrigatorio(QStringLiteral("Ordem"), TabSerie, CboOrdem);
    if (m_historico.EnsinoCurso() != EnEnsino::EnsinoEja && m_logica.ExisteSerieNoAnoEOrdem(m_serie, ano, m_ordem)) {
        TMensagem::Aviso(QStringLiteral("Não é possível salvar a série, pois o histórico já possui outra série "
                                        "cadastrada com o mesmo ano letivo e ordem."));
        PgcSerie->setCurrentWidget(TabCalendario);
        if (EdtCalendario->isEnabled())
            EdtCalendario->setFocus();
        return false;
    }
    if (CboSerie->currentText().trimmed().isEmpty())
        return Obrigatorio(QStringLiteral("Nome"), TabSerie, CboSerie);
    if (CboModulo->currentIndex() <= 0)
        return Obrigatorio(QStringLiteral("Módulo"), TabSerie, CboModulo);
    const bool amparada = ChkSerieAmparada->isChecked();
    if (CboEscola->currentText().trimmed().isEmpty() && !amparada)
        return Obrigatorio(QStringLiteral("Escola"), TabEscola, CboEscola);
    if (CboResultadoFinal->currentText().trimmed().isEmpty() && !amparada)
        return Obrigatorio(QStringLiteral("Resultado final"), TabResultados, CboResultadoFinal);
    return ConferirTotais() && ConferirAreas();
}

bool TUICadastroSeriesHistorico::ConferirTotais()
{
    if (m_grade.SomenteAreas || !TabResultados->isEnabled() || !EdtCargaHoraria->isEnabled())
        return true;
    QStringList aulas;
    QStringList faltas;
    for (const QStringList& linha : LinhasGrade()) {
        aulas << linha.at(ColAulas);
        faltas << linha.at(ColFaltas);
    }
    const double frequencia = m_calendario ? m_calendario->PercentualFrequencia() : -1;
    for (const TPergunta& pergunta :
         PerguntasTotais(aulas, faltas, EdtCargaHoraria->text(), EdtFaltas->text(), frequencia)) {
        if (TMensagem::Confirmacao(pergunta.Texto))
            continue;
        // Refused: the window stays open; the school-year question was
        // answered already and is not asked again.
        m_anoConfirmado = true;
        PgcSerie->setCurrentWidget(TabResultados);
        (pergunta.Campo == EnCampoTotal::Aulas ? EdtCargaHoraria : EdtFaltas)->setFocus();
        return false;
    }
    return true;
}

bool TUICadastroSeriesHistorico::ConferirAreas()
{
    for (const QStringList& linha : LinhasGrade())
        if (linha.at(ColArea).trimmed().isEmpty() && !linha.at(ColItemArea).trimmed().isEmpty()) {
            m_anoConfirmado = true;
            TMensagem::Aviso(QStringLiteral("O preenchimento do campo Área de conhecimento para a disciplina '%1' é "
                                            "obrigatório quando a disciplina possuir o item da área de conhecimento "
                                            "preenchido.")
                                 .arg(linha.at(ColDisciplina).trimmed()));
            return false;
        }
    return true;
}

void TUICadastroSeriesHistorico::AtribuirSerie()
{
    m_serie.SetCodigoHistorico(m_historico.CodigoHistorico());
    m_serie.SetCodigoCalendario(m_calendario ? m_calendario->Codigo() : 0);
    m_serie.SetCodigoOrdem(m_ordem);
    m_serie.SetAno(m_calendario ? m_calendario->AnoLetivo() : QString());
    m_serie.SetSerieAprovada(ChkSerieConcluida->isChecked());
    const int modulo = CboModulo->currentIndex();
    m_serie.SetModulo(modulo == 1 ? QStringLiteral("I") : modulo == 2 ? QStringLiteral("II") : QString());
    m_serie.SetTurno(CboTurno->currentText().trimmed());
    m_serie.SetNomeSerie(CboSerie->currentText().trimmed());
    m_serie.SetNomeTurma(CboTurma->currentText().trimmed());
    m_serie.SetNomeEscola(CboEscola->currentText().trimmed());
    m_serie.SetCidadeEscola(CboMunicipio->currentText().trimmed());
    m_serie.SetEstadoEscola(CboUF->currentText().trimmed());
    m_serie.SetDiretor(EdtResponsavel->text().trimmed());
    m_serie.SetAutorizacaoDiretor(EdtAutorizacao->text().trimmed());
    m_serie.SetDataTerminoAno(ControlesHistoricos::DataEmBranco(MskDataTerminoAno->text()) ? kDataEmBranco
                                                                                         : MskDataTerminoAno->text());
    m_serie.SetTotalCargaHoraria(EdtCargaHoraria->text().trimmed());
    m_serie.SetTotalFalta(EdtFaltas->text().trimmed());
    m_serie.SetMinimoAprovacao(EdtMinimoAprovacao->text().trimmed());
    m_serie.SetDiasLetivos(EdtDiasLetivos->text().trimmed());
    m_serie.SetResultadoFinal(CboResultadoFinal->currentText().trimmed());
    m_serie.SetSerieAmparada(ChkSerieAmparada->isChecked());
    m_serie.SetAmparoLegal(MemAmparoLegal->toPlainText().trimmed());
    m_serie.SetImprimeSerie(ChkImprimiSerie->isChecked());
    m_serie.SetObservacao(MemObservacao->toPlainText().trimmed());
    if (SgrdDisciplinas->editTriggers() != QAbstractItemView::NoEditTriggers)
        AtribuirDisciplinas(LinhasGrade(), m_serie, m_grade.SomenteAreas);
}

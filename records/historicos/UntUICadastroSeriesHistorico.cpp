#include "UntUICadastroSeriesHistorico.h"

#include "ClsCalendario.h"
#include "ClsDialogos.h"
#include "ClsEscola.h"
#include "ClsGerenciadorFoco.h"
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
#include "ui_UntUICadastroSeriesHistorico.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QSignalBlocker>

using namespace RegrasSerieHistorico;
using ControlesHistoricos::Proteger;

namespace {
const QString kSemCalendario = QStringLiteral("(SELECIONE UM CALENDÁRIO ESCOLAR CLICANDO NO BOTÃO AO LADO)");
const QString kObrigatorio = QStringLiteral("O preenchimento do campo '%1' é obrigatório.");
const QString kDataEmBranco = QStringLiteral("  /  /    ");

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
      ui(std::make_unique<Ui::TUICadastroSeriesHistorico>()),
      m_ufs(std::make_unique<TListaUFs>()),
      m_localizarCalendario([this] { return m_logica.LocalizarCalendario(); })
{
    ui->setupUi(this);
    PrepararControles();
    LigarControles();
    PrepararGrade();
    if (m_serie.CodigoCalendario() > 0)
        m_calendario = m_logica.RecuperarCalendario(m_serie.CodigoCalendario());
}

TUICadastroSeriesHistorico::~TUICadastroSeriesHistorico()
{
    // A cell still being edited is written when the window hides: hidden
    // here, while the grid's state and the window's fields still exist.
    hide();
}

// ----- building -----

void TUICadastroSeriesHistorico::PrepararControles()
{
    const std::pair<QComboBox*, int> listas[] = {
        {ui->CboSerie, 45}, {ui->CboTurno, 25}, {ui->CboEscola, 60}, {ui->CboTurma, 80}, {ui->CboResultadoFinal, 20}};
    for (const auto& [combo, tamanho] : listas) {
        combo->lineEdit()->setMaxLength(tamanho);
        connect(combo, &QComboBox::editTextChanged, combo, [combo] { ControlUtils::MaiusculasSemApostrofo(combo); });
    }
    ControlesHistoricos::PrepararTextos({ui->EdtResponsavel, ui->EdtAutorizacao, ui->EdtDiasLetivos},
                                        {{ui->MemAmparoLegal, 120}, {ui->MemObservacao, 200}});
    // These three lead into the grid with Enter: the program's own Enter
    // (the next field) leaves them alone.
    for (QWidget* campo : std::initializer_list<QWidget*>{ui->CboSerie, ui->EdtDiasLetivos, ui->CboResultadoFinal})
        TGerenciadorFoco::SetGuardaEnter(campo);
    for (QWidget* campo : std::initializer_list<QWidget*>{
             ui->CboOrdem, ui->CboSerie, ui->CboModulo, ui->CboTurno, ui->CboEscola, ui->CboUF, ui->CboMunicipio,
             ui->EdtResponsavel, ui->EdtAutorizacao, ui->CboTurma, ui->MskDataTerminoAno, ui->EdtDiasLetivos,
             ui->EdtCargaHoraria, ui->EdtFaltas, ui->EdtMinimoAprovacao, ui->CboResultadoFinal, ui->MemAmparoLegal,
             ui->MemObservacao})
        campo->installEventFilter(this);
}

void TUICadastroSeriesHistorico::LigarControles()
{
    auto ligar = [this](auto* emissor, auto sinal, const QString& operacao, auto acao) {
        connect(emissor, sinal, this, [this, operacao, acao] { Proteger(operacao, [this, acao] { (this->*acao)(); }); });
    };
    ligar(ui->BtnSalvar, &QPushButton::clicked, QStringLiteral("salvar a série no histórico"),
          &TUICadastroSeriesHistorico::Salvar);
    connect(ui->BtnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    ligar(ui->BtnLocalizarCalendario, &QToolButton::clicked, QStringLiteral("localizar o calendário escolar"),
          &TUICadastroSeriesHistorico::SelecionarCalendario);
    ligar(ui->CboEscola, &QComboBox::currentTextChanged, QStringLiteral("carregar os dados da escola"),
          &TUICadastroSeriesHistorico::EscolherEscola);
    ligar(ui->CboSerie, &QComboBox::currentTextChanged, QStringLiteral("carregar as turmas"),
          &TUICadastroSeriesHistorico::AtualizarTurmas);
    connect(ui->CboUF, &QComboBox::activated, this, [this] {
        Proteger(QStringLiteral("carregar os municípios"), [this] { CarregarMunicipios(QString()); });
    });
    connect(ui->CboOrdem, &QComboBox::currentTextChanged, this, [this](const QString& texto) {
        if (OrdemDoTexto(texto) >= 0)
            m_ordem = OrdemDoTexto(texto);
    });
    connect(ui->ChkSerieAmparada, &QCheckBox::clicked, this, [this](bool marcado) { AmparoLegal(marcado); });
    connect(ui->PgcSerie, &QTabWidget::currentChanged, this, [this] { AbaMostrada(ui->PgcSerie->currentWidget()); });
}

void TUICadastroSeriesHistorico::PrepararGrade()
{
    const int larguras[] = {2, 182, 41, 50, 36, 81, 130, 262, 176};
    for (int c = 0; c < QuantidadeColunas; ++c)
        ui->SgrdDisciplinas->setColumnWidth(c, larguras[c]);
    ui->SgrdDisciplinas->setColumnHidden(ColCodigo, true);
    ui->SgrdDisciplinas->verticalHeader()->setDefaultSectionSize(18);
    ui->SgrdDisciplinas->verticalHeader()->hide();
    ui->SgrdDisciplinas->setItemDelegate(new TDelegadoDisciplinasSerie(m_grade, ui->SgrdDisciplinas));
    ui->SgrdDisciplinas->installEventFilter(this);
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
    ui->LblAcao->setText(EnAcao::ToStr(m_acao));
    ui->PgcSerie->setCurrentWidget(ui->TabCalendario);
    m_logica.RecuperarPeriodoAno(m_historico.CodigoHistorico());
    Preencher(ui->CboSerie, m_logica.ListarNomesSeries());
    Preencher(ui->CboEscola, m_logica.ListarNomesEscolas());
    Preencher(ui->CboTurno, m_logica.ListarTurnos());
    const QStringList resultados = m_logica.ListarResultados();
    Preencher(ui->CboResultadoFinal, resultados);
    m_grade.Listas = {{ColDisciplina, m_logica.ListarNomesDisciplinas()},
                      {ColResultado, resultados},
                      {ColArea, m_logica.ListarAreas()},
                      {ColItemArea, m_logica.ListarItensArea()},
                      {ColProfessor, m_logica.ListarProfessores()}};
    m_grade.SomenteAreas = false;
    if (m_acao == EnAcao::Inclusao) {
        ui->SgrdDisciplinas->setRowCount(kLinhasMinimas);
        ui->SgrdDisciplinas->clearContents();
        CarregarOrdens();
        ui->CboOrdem->setCurrentIndex(ui->CboOrdem->count() > 0 ? 0 : -1);
        ui->CboModulo->setCurrentIndex(0);
        ui->ChkSerieConcluida->setChecked(true);
        ui->ChkSerieAmparada->setChecked(false);
        ui->ChkImprimiSerie->setChecked(true);
        CarregarDadosCalendario();
        ui->EdtCalendario->setFocus();
    } else {
        CarregarSerie();
        CarregarDisciplinas();
        if (m_acao == EnAcao::Alteracao) {
            CarregarOrdens();
            Selecionar(ui->CboOrdem, TextoDaOrdem(m_serie.OrdemImpressao()));
            m_ordem = m_serie.CodigoOrdem();
            AplicarBloqueios();
        } else {
            Visualizar();
        }
    }
    ui->MemAmparoLegal->setEnabled(ui->ChkSerieAmparada->isChecked() && ui->TabInformacoesAdicionais->isEnabled());
}

void TUICadastroSeriesHistorico::CarregarOrdens()
{
    ui->CboOrdem->clear();
    ui->CboOrdem->addItems(TextosOrdens(m_logica.ListarOrdens(m_historico.CodigoHistorico()),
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
    ui->CboOrdem->clear();
    ui->CboOrdem->addItem(TextoDaOrdem(m_serie.OrdemImpressao()));
    const QString modulo = m_serie.Modulo();
    ui->CboModulo->setCurrentIndex(modulo == QStringLiteral("I") ? 1 : modulo == QStringLiteral("II") ? 2 : 0);
    Selecionar(ui->CboTurno, m_serie.Turno());
    Selecionar(ui->CboSerie, m_serie.NomeSerie());
    {
        const QSignalBlocker bloqueio(ui->CboEscola);
        Selecionar(ui->CboEscola, m_serie.NomeEscola());
    }
    Selecionar(ui->CboResultadoFinal, m_serie.ResultadoFinal());
    ui->MskDataTerminoAno->setText(m_serie.DataTerminoAno());
    if (m_calendario)
        Preencher(ui->CboTurma,
                  m_logica.ListarTurmas(m_calendario->Codigo(), m_serie.NomeSerie(), m_serie.NomeEscola()));
    else
        Preencher(ui->CboTurma, {m_serie.NomeTurma()});
    Selecionar(ui->CboTurma, m_serie.NomeTurma());
    CarregarUFs(m_serie.EstadoEscola());
    CarregarMunicipios(m_serie.CidadeEscola());
    ui->EdtResponsavel->setText(m_serie.Diretor());
    ui->EdtAutorizacao->setText(m_serie.AutorizacaoDiretor());
    ui->EdtDiasLetivos->setText(m_serie.DiasLetivos());
    ui->EdtMinimoAprovacao->setText(m_serie.MinimoAprovacao());
    ui->EdtCargaHoraria->setText(TextoTotal(m_serie.TotalCargaHoraria()));
    ui->EdtFaltas->setText(TextoTotal(m_serie.TotalFalta()));
    ui->ChkSerieConcluida->setChecked(m_serie.SerieAprovada());
    ui->ChkImprimiSerie->setChecked(m_serie.ImprimeSerie());
    ui->ChkSerieAmparada->setChecked(m_serie.SerieAmparada());
    {
        // A text stored longer by an earlier build is shown whole: opening the
        // entry does not cut it; an edit does.
        const QSignalBlocker amparo(ui->MemAmparoLegal);
        const QSignalBlocker observacao(ui->MemObservacao);
        ui->MemAmparoLegal->setPlainText(m_serie.AmparoLegal());
        ui->MemObservacao->setPlainText(m_serie.Observacao());
    }
    ui->LblResultadoFinal->setFont([this] {
        QFont f = ui->LblResultadoFinal->font();
        f.setBold(!m_serie.SerieAmparada());
        return f;
    }());
}

void TUICadastroSeriesHistorico::Visualizar()
{
    for (QWidget* w : std::initializer_list<QWidget*>{ui->BtnLocalizarCalendario, ui->EdtCalendario,
                       ui->MskDataTerminoAno, ui->GrpSerie, ui->ChkSerieConcluida,
                       ui->ChkImprimiSerie, ui->TabEscola, ui->TabResultados, ui->TabInformacoesAdicionais})
        w->setEnabled(false);
    ui->BtnSalvar->hide();
    ui->BtnCancelar->setText(QStringLiteral("&Fechar"));
    ui->SgrdDisciplinas->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ui->SgrdDisciplinas->setContextMenuPolicy(Qt::NoContextMenu);
}

// ----- calendar -----

void TUICadastroSeriesHistorico::SelecionarCalendario()
{
    if (!ui->BtnLocalizarCalendario->isEnabled())
        return;
    m_calendario = m_localizarCalendario();
    if (!m_calendario)
        ui->EdtCalendario->setText(kSemCalendario);
    ui->EdtCalendario->setFocus();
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
    ui->EdtCalendario->setText(m_calendario->Titulo());
    ui->MskDataTerminoAno->setText(m_calendario->Termino().Definida() ? m_calendario->Termino().Formatar() : QString());
    if (m_acao == EnAcao::Inclusao) {
        ui->EdtDiasLetivos->setText(QString::number(m_calendario->Dias()));
        ui->EdtCargaHoraria->setText(QString::number(m_cargaCalculada));
        ui->EdtMinimoAprovacao->setText(MorUtils::FormatarNumero(m_grade.Decimais, m_calendario->MinimoAprovacao()));
    }
    FormatarNotas();
}

// ----- school -----

void TUICadastroSeriesHistorico::EscolherEscola()
{
    if (!EhItem(ui->CboEscola)) {
        LimparDadosEscola();
        ui->CboTurma->clear();
        if (!ui->CboEscola->currentText().trimmed().isEmpty())
            CarregarUFs(QString());
        return;
    }
    const int codigo = m_logica.RecuperarCodigoEscolaPorNome(ui->CboEscola->currentText());
    if (codigo > 0)
        CarregarDadosEscola(codigo);
    else
        LimparDadosEscola();
    AtualizarTurmas();
}

void TUICadastroSeriesHistorico::LimparDadosEscola()
{
    ui->CboUF->clear();
    ui->CboMunicipio->clear();
    ui->EdtResponsavel->clear();
    ui->EdtAutorizacao->clear();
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
    ui->EdtResponsavel->setText(escola->ResponsavelI());
    ui->EdtAutorizacao->setText(escola->AutorizacaoI());
}

void TUICadastroSeriesHistorico::CarregarUFs(const QString& sigla)
{
    Preencher(ui->CboUF, m_ufs->Siglas());
    ui->CboUF->setCurrentIndex(ui->CboUF->findText(sigla));
}

void TUICadastroSeriesHistorico::CarregarMunicipios(const QString& nome)
{
    ui->CboMunicipio->clear();
    TLGConfiguracoes* configuracoes = TLGConfiguracoes::Instancia();
    if (ui->CboUF->currentIndex() < 0 || !configuracoes)
        return;
    Preencher(ui->CboMunicipio, configuracoes->ListarMunicipios(ui->CboUF->currentText()));
    ui->CboMunicipio->setCurrentIndex(ui->CboMunicipio->findText(nome));
}

void TUICadastroSeriesHistorico::AtualizarTurmas()
{
    if (m_calendario && EhItem(ui->CboSerie) && EhItem(ui->CboEscola)) {
        const QString turma = ui->CboTurma->currentText();
        Preencher(ui->CboTurma, m_logica.ListarTurmas(m_calendario->Codigo(), ui->CboSerie->currentText(),
                                                   ui->CboEscola->currentText()));
        Selecionar(ui->CboTurma, turma);
    } else {
        ui->CboTurma->clear();
    }
}

void TUICadastroSeriesHistorico::AmparoLegal(bool marcado)
{
    QFont fonte = ui->LblResultadoFinal->font();
    fonte.setBold(!marcado);
    ui->LblResultadoFinal->setFont(fonte);
    ui->MemAmparoLegal->setEnabled(marcado);
    if (!marcado) {
        ui->MemAmparoLegal->clear();
        return;
    }
    ui->MemAmparoLegal->setPlainText(m_calendario ? m_calendario->AmparoLegal() : m_logica.PeriodoAno().AmparoLegal());
    if (ui->PgcSerie->currentWidget() == ui->TabInformacoesAdicionais)
        ui->MemAmparoLegal->setFocus();
}

// ----- field checks -----

bool TUICadastroSeriesHistorico::ConferirData()
{
    const QString texto = ui->MskDataTerminoAno->text();
    if (ControlesHistoricos::DataEmBranco(texto) || MorUtils::ValidarData(texto))
        return true;
    TMensagem::Aviso(QStringLiteral("A %1 informada é inválida ou foi digitada incorretamente.")
                         .arg(QStringLiteral("data de término")));
    ui->MskDataTerminoAno->clear();
    ui->MskDataTerminoAno->setFocus();
    return false;
}

bool TUICadastroSeriesHistorico::ConferirFaltas()
{
    if (ControlUtils::IsPercentualValido(ui->EdtFaltas->text()))
        return true;
    TMensagem::Aviso(QStringLiteral("O valor do percentual informado no campo Faltas está incorreto."));
    ui->EdtFaltas->setFocus();
    return false;
}

bool TUICadastroSeriesHistorico::eventFilter(QObject* objeto, QEvent* evento)
{
    if (evento->type() == QEvent::FocusOut) {
        if (objeto == ui->MskDataTerminoAno)
            ConferirData();
        else if (objeto == ui->EdtFaltas)
            ConferirFaltas();
        else if (objeto == ui->MemAmparoLegal || objeto == ui->MemObservacao) {
            auto* memo = static_cast<QPlainTextEdit*>(objeto);
            memo->setPlainText(memo->toPlainText().trimmed());
        }
        return false;
    }
    if (evento->type() != QEvent::KeyPress)
        return QDialog::eventFilter(objeto, evento);
    auto* tecla = static_cast<QKeyEvent*>(evento);
    if (objeto != ui->SgrdDisciplinas)
        return TeclaCampo(objeto, tecla);
    // The grid itself, no cell being edited.
    if (m_acao == EnAcao::Visualizacao)
        return true;
    if (tecla->key() == Qt::Key_Delete)
        return !DeleteApaga(ui->SgrdDisciplinas->currentColumn(), m_grade.SomenteAreas);
    if (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter) {
        Avancar(ui->SgrdDisciplinas->currentRow(), ui->SgrdDisciplinas->currentColumn());
        return true;
    }
    return false;
}

bool TUICadastroSeriesHistorico::TeclaCampo(QObject* campo, QKeyEvent* tecla)
{
    const bool enter = (tecla->key() == Qt::Key_Return || tecla->key() == Qt::Key_Enter)
        && !(tecla->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
    const bool memo = campo == ui->MemAmparoLegal || campo == ui->MemObservacao;
    if (enter && !memo) {
        // The series name, the school days and the final result lead into
        // the grid; every other field moves to the next one.
        if ((campo == ui->CboSerie || campo == ui->EdtDiasLetivos || campo == ui->CboResultadoFinal)
            && ui->SgrdDisciplinas->isEnabled()) {
            IrParaCelula(0, ColDisciplina);
        } else {
            focusNextChild();  // as Tab
        }
        return true;
    }
    const QString texto = tecla->text();
    if (texto.isEmpty() || !texto.at(0).isPrint())
        return false;
    QChar c = texto.at(0);
    if (c == QLatin1Char('\''))
        return true;
    auto* edit = qobject_cast<QLineEdit*>(campo);
    if (edit != ui->EdtCargaHoraria && edit != ui->EdtFaltas && edit != ui->EdtMinimoAprovacao)
        return false;
    const QString atual = edit->text();
    const bool virgulaOuHora = atual.contains(QLatin1Char(',')) || atual.contains(QLatin1Char(':'));
    if (edit == ui->EdtMinimoAprovacao) {
        ControlUtils::FiltrarTeclaDecimalPercentual(c, atual);
    } else if (c == QLatin1Char('.') || c == QLatin1Char(',')) {
        c = virgulaOuHora ? QChar() : QLatin1Char(',');
    } else if (c == QLatin1Char(':')) {
        if (virgulaOuHora || (edit == ui->EdtFaltas && atual.contains(QLatin1Char('%'))))
            c = QChar();
    } else if (c == QLatin1Char('%') && edit == ui->EdtFaltas) {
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

void TUICadastroSeriesHistorico::AbaMostrada(QWidget* aba)
{
    const std::pair<QWidget*, QWidget*> primeiros[] = {{ui->TabCalendario, ui->EdtCalendario},
                                                       {ui->TabEscola, ui->CboEscola},
                                                       {ui->TabResultados, ui->EdtDiasLetivos},
                                                       {ui->TabInformacoesAdicionais, ui->MemAmparoLegal}};
    for (const auto& [pagina, campo] : primeiros)
        if (pagina == aba && aba->isEnabled() && campo->isEnabled())
            campo->setFocus(Qt::OtherFocusReason);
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
        ui->EdtCalendario->setFocus();
}

void TUICadastroSeriesHistorico::BloquearSerieAta()
{
    Selecionar(ui->CboOrdem, TextoDaOrdem(m_serie.CodigoOrdem()));
    for (QWidget* w : std::initializer_list<QWidget*>{ui->BtnLocalizarCalendario, ui->EdtCalendario, ui->GrpSerie,
                       ui->TabEscola, ui->TabResultados})
        w->setEnabled(false);
    m_grade.SomenteAreas = true;
}

void TUICadastroSeriesHistorico::BloquearSerieTurma(bool resultadoPromocao)
{
    for (QWidget* w : std::initializer_list<QWidget*>{ui->BtnLocalizarCalendario, ui->EdtCalendario,
                       ui->CboOrdem, ui->CboSerie,
                       ui->CboModulo})
        w->setEnabled(false);
    if (!resultadoPromocao)
        for (QWidget* w : std::initializer_list<QWidget*>{ui->CboEscola, ui->CboMunicipio, ui->CboUF, ui->CboTurma})
            w->setEnabled(false);
}

// ----- the grid -----

void TUICadastroSeriesHistorico::CarregarDisciplinas()
{
    const TLinhas linhas = LinhasDaSerie(m_serie);
    ui->SgrdDisciplinas->clearContents();
    ui->SgrdDisciplinas->setRowCount(QuantidadeLinhas(int(linhas.size())));
    for (int l = 0; l < linhas.size(); ++l)
        for (int c = 0; c < QuantidadeColunas; ++c)
            ui->SgrdDisciplinas->setItem(l, c, new QTableWidgetItem(linhas.at(l).at(c)));
    FormatarNotas();
}

TLinhas TUICadastroSeriesHistorico::LinhasGrade() const
{
    TLinhas linhas;
    for (int l = 0; l < ui->SgrdDisciplinas->rowCount(); ++l) {
        QStringList linha;
        for (int c = 0; c < QuantidadeColunas; ++c) {
            const QTableWidgetItem* item = ui->SgrdDisciplinas->item(l, c);
            linha << (item ? item->text() : QString());
        }
        linhas << linha;
    }
    return linhas;
}

void TUICadastroSeriesHistorico::EscolherDisciplina(int linha)
{
    auto celula = [this, linha](int coluna) {
        if (!ui->SgrdDisciplinas->item(linha, coluna))
            ui->SgrdDisciplinas->setItem(linha, coluna, new QTableWidgetItem);
        return ui->SgrdDisciplinas->item(linha, coluna);
    };
    const TLGConfiguracoes* configuracoes = TLGConfiguracoes::Instancia();
    if (configuracoes && configuracoes->InserirResultadoFinalDisciplinas() && !celula(ColDisciplina)->text().isEmpty())
        celula(ColResultado)->setText(ui->CboResultadoFinal->currentText().trimmed());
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
    const TDestino destino = ProximaCelula(linha, coluna, ui->SgrdDisciplinas->rowCount(), ordem);
    if (destino.Parado)
        return;
    if (destino.Salvar) {
        ui->BtnSalvar->setFocus();
        return;
    }
    IrParaCelula(destino.Linha, destino.Coluna);
}

void TUICadastroSeriesHistorico::IrParaCelula(int linha, int coluna)
{
    QTableWidget* grade = ui->SgrdDisciplinas;
    grade->setFocus();
    if (grade->currentRow() == linha && grade->currentColumn() == coluna)
        grade->edit(grade->currentIndex());  // the current cell: no change opens its editor
    else
        grade->setCurrentCell(linha, coluna);
}

void TUICadastroSeriesHistorico::FormatarNotas()
{
    if (!m_calendario)
        return;
    for (int l = 0; l < ui->SgrdDisciplinas->rowCount(); ++l)
        if (QTableWidgetItem* item = ui->SgrdDisciplinas->item(l, ColNota))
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
    ui->PgcSerie->setCurrentWidget(aba);
    controle->setFocus();
    return false;
}

bool TUICadastroSeriesHistorico::ValidarDados()
{
    if (!m_calendario)
        return Obrigatorio(QStringLiteral("Calendário"), ui->TabCalendario, ui->EdtCalendario);
    const QString ano = m_calendario->AnoLetivo();
    if (m_acao == EnAcao::Inclusao && !m_anoConfirmado && m_logica.ExisteSerieNoAno(m_serie, ano)) {
        if (!TMensagem::Confirmacao(QStringLiteral("O ano letivo do calendário já foi cadastrado para outra série do "
                                                   "histórico. Deseja cadastrá-lo novamente?"))) {
            ui->PgcSerie->setCurrentWidget(ui->TabCalendario);
            ui->EdtCalendario->setFocus();
            return false;
        }
        m_anoConfirmado = true;
    }
    if (ui->CboOrdem->currentText().isEmpty())
        return Obrigatorio(QStringLiteral("Ordem"), ui->TabSerie, ui->CboOrdem);
    if (m_historico.EnsinoCurso() != EnEnsino::EnsinoEja && m_logica.ExisteSerieNoAnoEOrdem(m_serie, ano, m_ordem)) {
        TMensagem::Aviso(QStringLiteral("Não é possível salvar a série, pois o histórico já possui outra série "
                                        "cadastrada com o mesmo ano letivo e ordem."));
        ui->PgcSerie->setCurrentWidget(ui->TabCalendario);
        if (ui->EdtCalendario->isEnabled())
            ui->EdtCalendario->setFocus();
        return false;
    }
    if (ui->CboSerie->currentText().trimmed().isEmpty())
        return Obrigatorio(QStringLiteral("Nome"), ui->TabSerie, ui->CboSerie);
    if (ui->CboModulo->currentIndex() <= 0)
        return Obrigatorio(QStringLiteral("Módulo"), ui->TabSerie, ui->CboModulo);
    const bool amparada = ui->ChkSerieAmparada->isChecked();
    if (ui->CboEscola->currentText().trimmed().isEmpty() && !amparada)
        return Obrigatorio(QStringLiteral("Escola"), ui->TabEscola, ui->CboEscola);
    if (ui->CboResultadoFinal->currentText().trimmed().isEmpty() && !amparada)
        return Obrigatorio(QStringLiteral("Resultado final"), ui->TabResultados, ui->CboResultadoFinal);
    return ConferirTotais() && ConferirAreas();
}

bool TUICadastroSeriesHistorico::ConferirTotais()
{
    if (m_grade.SomenteAreas || !ui->TabResultados->isEnabled() || !ui->EdtCargaHoraria->isEnabled())
        return true;
    QStringList aulas;
    QStringList faltas;
    for (const QStringList& linha : LinhasGrade()) {
        aulas << linha.at(ColAulas);
        faltas << linha.at(ColFaltas);
    }
    const double frequencia = m_calendario ? m_calendario->PercentualFrequencia() : -1;
    for (const TPergunta& pergunta :
         PerguntasTotais(aulas, faltas, ui->EdtCargaHoraria->text(), ui->EdtFaltas->text(), frequencia)) {
        if (TMensagem::Confirmacao(pergunta.Texto))
            continue;
        // Refused: the window stays open; the school-year question was
        // answered already and is not asked again.
        m_anoConfirmado = true;
        ui->PgcSerie->setCurrentWidget(ui->TabResultados);
        (pergunta.Campo == EnCampoTotal::Aulas ? ui->EdtCargaHoraria : ui->EdtFaltas)->setFocus();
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
    m_serie.SetSerieAprovada(ui->ChkSerieConcluida->isChecked());
    const int modulo = ui->CboModulo->currentIndex();
    m_serie.SetModulo(modulo == 1 ? QStringLiteral("I") : modulo == 2 ? QStringLiteral("II") : QString());
    m_serie.SetTurno(ui->CboTurno->currentText().trimmed());
    m_serie.SetNomeSerie(ui->CboSerie->currentText().trimmed());
    m_serie.SetNomeTurma(ui->CboTurma->currentText().trimmed());
    m_serie.SetNomeEscola(ui->CboEscola->currentText().trimmed());
    m_serie.SetCidadeEscola(ui->CboMunicipio->currentText().trimmed());
    m_serie.SetEstadoEscola(ui->CboUF->currentText().trimmed());
    m_serie.SetDiretor(ui->EdtResponsavel->text().trimmed());
    m_serie.SetAutorizacaoDiretor(ui->EdtAutorizacao->text().trimmed());
    const QString termino = ui->MskDataTerminoAno->text();
    m_serie.SetDataTerminoAno(ControlesHistoricos::DataEmBranco(termino) ? kDataEmBranco : termino);
    m_serie.SetTotalCargaHoraria(ui->EdtCargaHoraria->text().trimmed());
    m_serie.SetTotalFalta(ui->EdtFaltas->text().trimmed());
    m_serie.SetMinimoAprovacao(ui->EdtMinimoAprovacao->text().trimmed());
    m_serie.SetDiasLetivos(ui->EdtDiasLetivos->text().trimmed());
    m_serie.SetResultadoFinal(ui->CboResultadoFinal->currentText().trimmed());
    m_serie.SetSerieAmparada(ui->ChkSerieAmparada->isChecked());
    m_serie.SetAmparoLegal(ui->MemAmparoLegal->toPlainText().trimmed());
    m_serie.SetImprimeSerie(ui->ChkImprimiSerie->isChecked());
    m_serie.SetObservacao(ui->MemObservacao->toPlainText().trimmed());
    if (ui->SgrdDisciplinas->editTriggers() != QAbstractItemView::NoEditTriggers)
        AtribuirDisciplinas(LinhasGrade(), m_serie, m_grade.SomenteAreas);
}

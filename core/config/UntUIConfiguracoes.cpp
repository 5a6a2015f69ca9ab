// The settings window: its controls, page by page.
#include "UntUIConfiguracoes.h"

#include "EnumFormatosImpressaoBoletim.h"
#include "EnumVisoes.h"
#include "UntLGConfiguracoes.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Each 9 demands a digit and the blank character is "_". QLineEdit::text() leaves blanks out but
// keeps the separators, so an untouched date field reads "//", not an empty string.
const QString kMascaraData = QStringLiteral("99/99/9999;_");
const QString kMascaraCNPJ = QStringLiteral("99.999.999/9999-99;_");
const QString kMascaraCEP = QStringLiteral("99999-999;_");
// The mask has more places after the parentheses than an ordinary number fills. The unused ones
// stay blank, so hasAcceptableInput() is false for a short number even when it is complete; read
// the text instead.
const QString kMascaraTelefone = QStringLiteral("(99)99999999999999;_");

// Hands back the same pointer with its concrete type, so a control can be created, named and
// stored in one expression. The object name is what findChild searches for, so renaming a control
// can break code that looks it up by name.
template <class W>
W* Nomeado(W* controle, const QString& nome)
{
    controle->setObjectName(nome);
    return controle;
}

QLabel* Titulo(const QString& texto)
{
    auto* rotulo = new QLabel(texto);
    // font() gives a read-only view of the label's font, so the bold flag is set on a copy that
    // must then be handed back with setFont.
    QFont fonte = rotulo->font();
    fonte.setBold(true);
    rotulo->setFont(fonte);
    return rotulo;
}

// The mask enforces digits and their places, not the calendar: 31/02/2024 and 99/99/9999 both fit
// it. Whoever reads the field has to check that the date exists.
QLineEdit* CampoData(const QString& nome)
{
    auto* campo = Nomeado(new QLineEdit, nome);
    campo->setInputMask(kMascaraData);
    return campo;
}

// Accepts up to `digitos` characters, digits alone. The pattern also matches nothing at all, so an
// empty field counts as acceptable, and leading zeros pass: with 3 digits, "", "0", "007" and
// "999" are all valid input.
QLineEdit* CampoNumero(const QString& nome, int digitos)
{
    auto* campo = Nomeado(new QLineEdit, nome);
    campo->setMaxLength(digitos);
    // setValidator does not take ownership, so the field is made the validator's parent and frees
    // it. Without the Unicode option, \d matches just 0 to 9.
    campo->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d*")), campo));
    return campo;
}

// No maximum length is set, because the mask itself fixes how many characters fit.
QLineEdit* CampoMascara(const QString& nome, const QString& mascara)
{
    auto* campo = Nomeado(new QLineEdit, nome);
    campo->setInputMask(mascara);
    return campo;
}

// The limit counts UTF-16 units, and QLineEdit cuts longer text at it, whether typed, pasted or
// set by the program.
QLineEdit* CampoTexto(const QString& nome, int tamanho)
{
    auto* campo = Nomeado(new QLineEdit, nome);
    campo->setMaxLength(tamanho);
    return campo;
}

// An "&" in the text marks the next letter as the Alt shortcut, as in "&OK". A QPushButton inside
// a QDialog is auto-default unless told otherwise, so one created without this helper would answer
// Enter again.
QPushButton* Botao(const QString& nome, const QString& texto)
{
    auto* botao = Nomeado(new QPushButton(texto), nome);
    // Enter moves between fields; it never presses a button of this window.
    botao->setAutoDefault(false);
    return botao;
}

// A page: its heading above its content, pushed to the top.
QWidget* Pagina(const QString& nome, const QString& titulo, QLayout* conteudo)
{
    auto* pagina = Nomeado(new QWidget, nome);
    auto* layout = new QVBoxLayout(pagina);
    // An empty title leaves the heading out altogether, for pages whose group boxes or tabs
    // already carry their own captions.
    if (!titulo.isEmpty())
        layout->addWidget(Titulo(titulo));
    // The layout is already installed on the page, so this call also makes the page the parent of
    // the widgets held in `conteudo`. That is why the page builders can create controls without a
    // parent and never delete them.
    layout->addLayout(conteudo);
    // The stretch takes the spare height; without it the rows would spread over the whole page.
    layout->addStretch(1);
    return pagina;
}

}  // namespace

TUIConfiguracoes::TUIConfiguracoes(TLGConfiguracoes& configuracoes, const QStringList& areasPermitidas, QWidget* pai)
    : QDialog(pai), m_config(configuracoes)
{
    setObjectName(QStringLiteral("TUIConfiguracoes"));
    setWindowTitle(QStringLiteral("Configurações"));
    // The suffixes must be set before CriarControles, which builds the object names of the two
    // address pages from them: the same code yields "EdtNomeEstabelecimento" and
    // "EdtNomeEntidade". With both empty, the two pages would share their names.
    m_estabelecimento.Sufixo = QStringLiteral("Estabelecimento");
    m_entidade.Sufixo = QStringLiteral("Entidade");
    CriarControles();
    // Connecting dereferences the controls, so it has to follow CriarControles. By the time
    // Preparar runs, the handlers are in place.
    ConectarEventos();
    Preparar(areasPermitidas);
}

TUIConfiguracoes::~TUIConfiguracoes() = default;

// Tells whether an area may be offered. A value whose code is negative is refused, and so are the
// two areas whose pages are blank. Those pages still hold their places in the stack, so refusing
// an area here moves no index.
bool TUIConfiguracoes::AreaDisponivel(EnModuloConfiguracoes::Valores area)
{
    // The posts and event-type lists are kept elsewhere for now.
    return EnModuloConfiguracoes::ToCodigo(area) >= 0 && area != EnModuloConfiguracoes::Cargos
        && area != EnModuloConfiguracoes::CalendariosEscolares;
}

// Builds the whole window: the list of areas on the left, the stack of pages beside it and the
// buttons below. The page builders store their controls in members as they go, so this runs once,
// before anything reads or connects a control.
void TUIConfiguracoes::CriarControles()
{
    using namespace EnModuloConfiguracoes;
    m_lstOpcoes = Nomeado(new QListWidget, QStringLiteral("LstOpcoes"));
    m_lstOpcoes->setFixedWidth(170);
    m_lstOpcoes->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_lstOpcoes->setIconSize(QSize(24, 24));

    m_paginas = Nomeado(new QStackedWidget, QStringLiteral("PgcConfiguracoes"));
    // One page per area, in value order, so a value is its page's index.
    m_paginas->addWidget(CriarPaginaGeral());
    m_paginas->addWidget(CriarPaginaExibir());
    m_paginas->addWidget(CriarPaginaModulos());
    m_paginas->addWidget(CriarPaginaDocumentos());
    m_paginas->addWidget(CriarPaginaBiblioteca());
    m_paginas->addWidget(CriarPaginaMerenda());
    m_paginas->addWidget(CriarPaginaCenso());
    // Two blank pages hold indexes 7 and 8. Without them the establishment page would slide from 9
    // to 7 and the maintaining entity's from 10 to 8, and selecting an area would show another
    // one's page.
    m_paginas->addWidget(CriarPaginaVazia(QStringLiteral("TbsCargos")));
    m_paginas->addWidget(CriarPaginaVazia(QStringLiteral("TbsCalendariosEscolares")));
    // Both address pages come from one builder, which fills the TEndereco member it is given. The
    // flag adds the CNPJ and e-mail fields, which the maintaining entity lacks.
    m_paginas->addWidget(CriarPaginaEndereco(m_estabelecimento, QStringLiteral("Dados do estabelecimento de ensino"), true));
    m_paginas->addWidget(CriarPaginaEndereco(m_entidade, QStringLiteral("Dados da entidade mantenedora"), false));
    // Eleven pages are added above. The assertion catches a page added or removed without its enum
    // value, but not two pages swapped, and it is compiled out of release builds.
    Q_ASSERT(m_paginas->count() == kQuantidade);

    m_btnRestaurarPadroes = Botao(QStringLiteral("BtnRestaurarPadroes"), QStringLiteral("Restaurar padrão"));
    m_btnOk = Botao(QStringLiteral("BtnOk"), QStringLiteral("&OK"));
    m_btnCancelar = Botao(QStringLiteral("BtnCancelar"), QStringLiteral("&Cancelar"));

    auto* botoes = new QHBoxLayout;
    botoes->addWidget(m_btnRestaurarPadroes);
    botoes->addStretch(1);
    botoes->addWidget(m_btnOk);
    botoes->addWidget(m_btnCancelar);

    auto* corpo = new QHBoxLayout;
    corpo->addWidget(m_lstOpcoes);
    // The list has a fixed width, so the stretch factor gives all extra width to the pages.
    corpo->addWidget(m_paginas, 1);

    auto* layout = new QVBoxLayout(this);
    // `layout` is installed on the dialog, so adding the nested layouts makes the dialog the owner
    // of the list, the pages and the buttons. The factor 1 sends extra height to the body and
    // keeps the button row at its own height.
    layout->addLayout(corpo, 1);
    layout->addLayout(botoes);
    resize(760, 520);
}

QWidget* TUIConfiguracoes::CriarPaginaGeral()
{
    // 32767 is QLineEdit's own default limit, so paths are in practice not cut. The validator set
    // next holds back typing and pasting; setText from the program is not filtered by it.
    m_edtCaminhoBanco = CampoTexto(QStringLiteral("EdtCaminhoBanco"), 32767);
    // An apostrophe is never part of a path here, not even pasted.
    m_edtCaminhoBanco->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[^']*")), m_edtCaminhoBanco));
    m_btnLocalizarBanco = Botao(QStringLiteral("BtnLocalizarBanco"), QStringLiteral("..."));
    m_btnLocalizarBanco->setToolTip(QStringLiteral("Localizar banco de dados"));
    m_chkValidarCPF_CNPJ = Nomeado(new QCheckBox(QStringLiteral("Validar CPF/CNPJ")), QStringLiteral("ChkValidarCPF_CNPJ"));
    m_chkVerificarDocsRepetidos =
        Nomeado(new QCheckBox(QStringLiteral("Bloquear a ocorrência de números de documentos (CPF/CNPJ) iguais")),
                QStringLiteral("ChkVerificarDocsRepetidos"));
    m_chkPreencherCidades_UFs = Nomeado(new QCheckBox(QStringLiteral("Preencher cidades, UFs e CEPs ao incluir")),
                                        QStringLiteral("ChkPreencherCidades_UFs"));
    m_btnSobre = Botao(QStringLiteral("BtnSobre"), QStringLiteral("Sobre o Velkor +"));
    m_btnNotasVersao = Botao(QStringLiteral("BtnNotasVersao"), QStringLiteral("Notas de versão"));

    auto* caminho = new QHBoxLayout;
    caminho->addWidget(m_edtCaminhoBanco, 1);
    caminho->addWidget(m_btnLocalizarBanco);
    auto* botoes = new QHBoxLayout;
    botoes->addWidget(m_btnSobre);
    botoes->addWidget(m_btnNotasVersao);
    botoes->addStretch(1);

    auto* layout = new QVBoxLayout;
    layout->addWidget(new QLabel(QStringLiteral("Local do banco de dados:")));
    layout->addLayout(caminho);
    layout->addWidget(m_chkValidarCPF_CNPJ);
    layout->addWidget(m_chkVerificarDocsRepetidos);
    layout->addWidget(m_chkPreencherCidades_UFs);
    layout->addSpacing(12);
    layout->addLayout(botoes);
    return Pagina(QStringLiteral("TbsGeral"), QStringLiteral("Configurações gerais"), layout);
}

QWidget* TUIConfiguracoes::CriarPaginaExibir()
{
    m_chkFecharJanelas = Nomeado(new QCheckBox(QStringLiteral("Fechar as janelas de cadastro após a inclusão")),
                                 QStringLiteral("ChkFecharJanelas"));
    auto* layout = new QVBoxLayout;
    layout->addWidget(m_chkFecharJanelas);
    return Pagina(QStringLiteral("TbsExibir"), QStringLiteral("Configurações de exibição"), layout);
}

// Builds one grid row per entry of a table: label, sort field, direction and default view. It also
// appends each row's controls to m_modulos in table order, so a second call would double that
// list.
QWidget* TUIConfiguracoes::CriarPaginaModulos()
{
    // One row of the table. The label is shown to the user and may hold accents; the suffix is
    // plain ASCII, because it becomes part of the object names.
    struct TLinha {
        const char* Rotulo;
        const char* Sufixo;
        // Choices of the field combo, in item order: for "Turmas", index 0 is "Código" and index 3
        // is "Curso". Inserting a name in the middle changes what the later indexes mean.
        QStringList Campos;
        QStringList Visoes;
    };
    // The order here is both the order on screen and the order in m_modulos. A new module needs
    // just a new entry: the loop below makes its three combos and names them.
    const QList<TLinha> linhas = {
        {"Calendários escolares", "Calendarios", {QStringLiteral("Código"), QStringLiteral("Ano letivo")},
         EnVisoesCalendarios::Lista()},
        {"Cursos", "Cursos", {QStringLiteral("Código"), QStringLiteral("Nome")}, EnVisoesCursos::Lista()},
        {"Escolas", "Escolas",
         {QStringLiteral("Código"), QStringLiteral("Nome"), QStringLiteral("Bairro"), QStringLiteral("CNPJ"),
          QStringLiteral("Localização")},
         EnVisoesEscolas::Lista()},
        {"Servidores", "Servidores",
         {QStringLiteral("Código"), QStringLiteral("Nome"), QStringLiteral("Data nascimento")},
         EnVisoesServidores::Lista()},
        {"Turmas", "Turmas",
         {QStringLiteral("Código"), QStringLiteral("Turma"), QStringLiteral("Escola"), QStringLiteral("Curso"),
          QStringLiteral("Série"), QStringLiteral("Turno")},
         EnVisoesTurmas::Lista()},
        {"Alunos", "Alunos", {QStringLiteral("Código"), QStringLiteral("Nome"), QStringLiteral("Data de nascimento")},
         EnVisoesAlunos::Lista()},
        {"Históricos", "Historicos",
         {QStringLiteral("Código histórico"), QStringLiteral("Código aluno"), QStringLiteral("Aluno"),
          QStringLiteral("Escola"), QStringLiteral("Curso")},
         EnVisoesHistoricos::Lista()},
        {"Transferências", "Transferencias",
         {QStringLiteral("Código transferência"), QStringLiteral("Código aluno"), QStringLiteral("Ano letivo"),
          QStringLiteral("Data da transferência"), QStringLiteral("Aluno"), QStringLiteral("Escola"),
          QStringLiteral("Curso")},
         EnVisoesTransferencias::Lista()},
        {"Atas de resultados finais", "Atas", {QStringLiteral("Código"), QStringLiteral("Ano letivo")},
         EnVisoesAtas::Lista()},
        {"Livros e empréstimos", "Livros",
         {QStringLiteral("Código"), QStringLiteral("Identificação"), QStringLiteral("Título")},
         EnVisoesLivros::Lista()},
        {"Produtos", "Produtos", {QStringLiteral("Código"), QStringLiteral("Nome")}, EnVisoesProdutos::Lista()},
        {"Movimentação do estoque", "Estoque", {QStringLiteral("Código")}, EnVisoesMovEstoque::Lista()},
        {"Refeições", "Refeicoes", {QStringLiteral("Código")}, EnVisoesRefeicoes::Lista()},
    };

    auto* grade = new QGridLayout;
    grade->addWidget(Titulo(QStringLiteral("Módulo")), 0, 0);
    grade->addWidget(Titulo(QStringLiteral("Nome do campo:")), 0, 1);
    grade->addWidget(Titulo(QStringLiteral("Ordem:")), 0, 2);
    grade->addWidget(Titulo(QStringLiteral("Visão padrão:")), 0, 3);
    // Row 0 holds the headings, so the first module goes to row 1 and the thirteenth and last,
    // "Refeicoes", to row 13.
    int linha = 1;
    for (const TLinha& l : linhas) {
        TOrdemModulo m;
        m.Sufixo = QString::fromLatin1(l.Sufixo);
        m.Campos = l.Campos;
        m.Visoes = l.Visoes;
        // The suffix makes the names unique per row: "Turmas" gives CbxCampoTurmas, CbxOrdemTurmas
        // and CbxVisaoTurmas.
        m.Campo = Nomeado(new QComboBox, QStringLiteral("CbxCampo") + m.Sufixo);
        m.Campo->addItems(m.Campos);
        m.Ordem = Nomeado(new QComboBox, QStringLiteral("CbxOrdem") + m.Sufixo);
        // Index 0 is ascending and index 1 descending; swapping the two texts would reverse the
        // meaning of an index.
        m.Ordem->addItems({QStringLiteral("Crescente"), QStringLiteral("Decrescente")});
        m.Visao = Nomeado(new QComboBox, QStringLiteral("CbxVisao") + m.Sufixo);
        m.Visao->addItems(m.Visoes);
        // The labels hold accented letters as UTF-8 bytes. Read as Latin-1, like the suffix, the
        // "á" of "Calendários" would come out as two wrong characters.
        grade->addWidget(new QLabel(QString::fromUtf8(l.Rotulo)), linha, 0);
        grade->addWidget(m.Campo, linha, 1);
        grade->addWidget(m.Ordem, linha, 2);
        grade->addWidget(m.Visao, linha, 3);
        // The list receives a copy of `m`, but the copy points to the same three combos, which the
        // page owns. The field and view texts stay beside them for later use.
        m_modulos.append(m);
        ++linha;
    }
    // Field and view columns share the spare width equally; the label and direction columns keep
    // their natural size.
    grade->setColumnStretch(1, 1);
    grade->setColumnStretch(3, 1);
    return Pagina(QStringLiteral("TbsModulos"), QStringLiteral("Ordem de exibição dos dados de consulta"), grade);
}

// Builds three tabs, each made by Pagina like a page of its own, then wraps the tab widget in the
// outer page. The outer title is empty because the tabs say what they hold.
QWidget* TUIConfiguracoes::CriarPaginaDocumentos()
{
    m_pgcDocumentos = Nomeado(new QTabWidget, QStringLiteral("PgcDocumentos"));

    // "Gerais"
    m_chkImprimirBoletim = Nomeado(new QCheckBox(QStringLiteral("Boletins e relatórios")), QStringLiteral("ChkImprimirBoletim"));
    m_chkImprimirTransferencia = Nomeado(new QCheckBox(QStringLiteral("Transferências")), QStringLiteral("ChkImprimirTransferencia"));
    m_chkImprimirHistorico = Nomeado(new QCheckBox(QStringLiteral("Históricos")), QStringLiteral("ChkImprimirHistorico"));
    m_chkImprimirAta = Nomeado(new QCheckBox(QStringLiteral("Atas de resultados finais")), QStringLiteral("ChkImprimirAta"));
    m_cbxBoletinsImpressos = Nomeado(new QComboBox, QStringLiteral("CbxBoletinsImpressos"));
    // The items come from the enum's own list, so their order is decided there and not in this
    // window.
    m_cbxBoletinsImpressos->addItems(EnFormatosImpressaoBoletim::Lista());
    auto* vermelho = new QGroupBox(QStringLiteral("Imprimir notas abaixo da média com a cor vermelha em:"));
    auto* layoutVermelho = new QVBoxLayout(vermelho);
    // The order of this list is the order of the boxes on screen. They are check boxes, so any
    // combination of documents may be marked.
    for (QCheckBox* c : {m_chkImprimirBoletim, m_chkImprimirTransferencia, m_chkImprimirHistorico, m_chkImprimirAta})
        layoutVermelho->addWidget(c);
    auto* gerais = new QVBoxLayout;
    gerais->addWidget(vermelho);
    gerais->addWidget(new QLabel(QStringLiteral("Formato de impressão dos boletins:")));
    gerais->addWidget(m_cbxBoletinsImpressos);
    m_pgcDocumentos->addTab(Pagina(QStringLiteral("TbsDocumentosGerais"), QStringLiteral("Opções de impressão"), gerais),
                            QStringLiteral("Gerais"));

    // "Histórico"
    m_rdbPorLinhas = Nomeado(new QRadioButton(QStringLiteral("Por linhas")), QStringLiteral("RdbPorLinhas"));
    m_rdbPorColunas = Nomeado(new QRadioButton(QStringLiteral("Por colunas")), QStringLiteral("RdbPorColunas"));
    // Radio buttons exclude one another among siblings of the same parent. This group box becomes
    // the parent of its two through its layout, which keeps their choice independent of the radio
    // buttons elsewhere in the window.
    auto* ordem = new QGroupBox(QStringLiteral("Ordem de preenchimento das disciplinas no histórico:"));
    auto* layoutOrdem = new QVBoxLayout(ordem);
    layoutOrdem->addWidget(m_rdbPorLinhas);
    layoutOrdem->addWidget(m_rdbPorColunas);
    auto* historico = new QVBoxLayout;
    historico->addWidget(ordem);
    m_pgcDocumentos->addTab(Pagina(QStringLiteral("TbsDocumentosHistorico"), QString(), historico),
                            QStringLiteral("Histórico"));

    // "Carteira estudantil"
    m_rdbDataUltimoDiaAno =
        Nomeado(new QRadioButton(QStringLiteral("Data do último dia do ano")), QStringLiteral("RdbDataUltimoDiaAno"));
    m_rdbDataInformada = Nomeado(new QRadioButton(QStringLiteral("Data informada")), QStringLiteral("RdbDataInformada"));
    // This date belongs to the "Data informada" choice. ConectarEventos ties that radio button to
    // DataInformadaAlterada and filters the events of this field.
    m_mskDataValidadeCarteira = CampoData(QStringLiteral("MskDataValidadeCarteira"));
    auto* validade = new QGroupBox(QStringLiteral("Data de validade"));
    auto* layoutValidade = new QGridLayout(validade);
    // The first choice spans both columns, so that the date field can sit beside the second
    // choice, the one it belongs to.
    layoutValidade->addWidget(m_rdbDataUltimoDiaAno, 0, 0, 1, 2);
    layoutValidade->addWidget(m_rdbDataInformada, 1, 0);
    layoutValidade->addWidget(m_mskDataValidadeCarteira, 1, 1);
    auto* carteira = new QVBoxLayout;
    carteira->addWidget(validade);
    m_pgcDocumentos->addTab(Pagina(QStringLiteral("TbsCarteiraEstudantil"), QString(), carteira),
                            QStringLiteral("Carteira estudantil"));

    auto* layout = new QVBoxLayout;
    layout->addWidget(m_pgcDocumentos);
    return Pagina(QStringLiteral("TbsDocumentos"), QString(), layout);
}

// The term takes up to three digits, so it runs from 0 to 999 days. It can also be left empty,
// which the reader of the field must handle apart from zero.
QWidget* TUIConfiguracoes::CriarPaginaBiblioteca()
{
    m_edtPrazoDevolucaoLivro = CampoNumero(QStringLiteral("EdtPrazoDevolucaoLivro"), 3);
    auto* layout = new QFormLayout;
    layout->addRow(QStringLiteral("Prazo devolução (dias):"), m_edtPrazoDevolucaoLivro);
    return Pagina(QStringLiteral("TbsBiblioteca"), QStringLiteral("Livro e empréstimo"), layout);
}

// Neither choice is checked here, so until a value is set both are off. Once one is on, a click
// can move the choice to the other but not clear both.
QWidget* TUIConfiguracoes::CriarPaginaMerenda()
{
    m_rdbConsumido = Nomeado(new QRadioButton(QStringLiteral("Consumido")), QStringLiteral("RdbConsumido"));
    m_rdbSaldoAtual = Nomeado(new QRadioButton(QStringLiteral("Saldo atual")), QStringLiteral("RdbSaldoAtual"));
    auto* saida = new QGroupBox(QStringLiteral("A saída será realizada pelo:"));
    auto* layoutSaida = new QVBoxLayout(saida);
    layoutSaida->addWidget(m_rdbConsumido);
    layoutSaida->addWidget(m_rdbSaldoAtual);
    auto* layout = new QVBoxLayout;
    layout->addWidget(saida);
    return Pagina(QStringLiteral("TbsMerenda"), QStringLiteral("Opção da movimentação de saída"), layout);
}

// Initial and final census have separate years and dates, with nothing here tying one pair to the
// other. The year field limits length, not completeness: "20" or an empty text passes as well as
// "2024".
QWidget* TUIConfiguracoes::CriarPaginaCenso()
{
    m_edtAnoBaseCensoInicial = CampoNumero(QStringLiteral("EdtAnoBaseCensoInicial"), 4);
    m_mskDataReferenciaCensoInicial = CampoData(QStringLiteral("MskDataReferenciaCensoInicial"));
    m_edtAnoBaseCensoFinal = CampoNumero(QStringLiteral("EdtAnoBaseCensoFinal"), 4);
    m_mskDataReferenciaCensoFinal = CampoData(QStringLiteral("MskDataReferenciaCensoFinal"));

    auto* inicial = new QGroupBox(QStringLiteral("Dados do censo escolar inicial (Escolas, turmas, professores e alunos)"));
    auto* layoutInicial = new QFormLayout(inicial);
    layoutInicial->addRow(QStringLiteral("Ano letivo base:"), m_edtAnoBaseCensoInicial);
    layoutInicial->addRow(QStringLiteral("Data de referência:"), m_mskDataReferenciaCensoInicial);
    // `final` is a keyword in C++ only after a class or member function declarator, so it is a
    // valid variable name here.
    auto* final = new QGroupBox(QStringLiteral("Dados do censo escolar final (Situação dos alunos)"));
    auto* layoutFinal = new QFormLayout(final);
    layoutFinal->addRow(QStringLiteral("Ano letivo base:"), m_edtAnoBaseCensoFinal);
    layoutFinal->addRow(QStringLiteral("Data de referência:"), m_mskDataReferenciaCensoFinal);

    auto* layout = new QVBoxLayout;
    layout->addWidget(inicial);
    layout->addWidget(final);
    return Pagina(QStringLiteral("TbsCensoEscolar"), QString(), layout);
}

// Fills `e` with the controls of one address page and lays them out. The suffix must already be
// set. The struct must outlive the page's signals, since ConectarEndereco later captures it by
// reference.
QWidget* TUIConfiguracoes::CriarPaginaEndereco(TEndereco& e, const QString& titulo, bool estabelecimento)
{
    const QString& s = e.Sufixo;
    e.Nome = CampoTexto(QStringLiteral("EdtNome") + s, 60);
    e.Endereco = CampoTexto(QStringLiteral("EdtEndereco") + s, 80);
    e.Bairro = CampoTexto(QStringLiteral("EdtBairro") + s, 30);
    // The state and city combos are created empty; no item is added to them here. Their labels are
    // kept in the struct too, unlike the other labels of the page, which exist just in the layout.
    e.UF = Nomeado(new QComboBox, QStringLiteral("CbxUF") + s);
    e.LblUF = Nomeado(new QLabel(QStringLiteral("UF:")), QStringLiteral("LblUF") + s);
    e.Cidade = Nomeado(new QComboBox, QStringLiteral("CbxCidade") + s);
    e.LblCidade = Nomeado(new QLabel(QStringLiteral("Cidade:")), QStringLiteral("LblCidade") + s);
    e.CEP = CampoMascara(QStringLiteral("MskCEP") + s, kMascaraCEP);
    e.Telefone = CampoMascara(QStringLiteral("MskTelefone") + s, kMascaraTelefone);
    e.Logo = Nomeado(new QLabel, QStringLiteral("ImgLogo") + s);
    // The fixed size keeps the form from moving when a picture is put in or removed. It matches
    // the size the caption below announces.
    e.Logo->setFixedSize(65, 65);
    e.Logo->setFrameShape(QFrame::Box);
    e.Logo->setAlignment(Qt::AlignCenter);
    e.BtnLogo = Botao(QStringLiteral("BtnLocalizarLogo") + s, QStringLiteral("..."));
    e.BtnLogo->setToolTip(QStringLiteral("Localizar arquivo de imagem"));

    auto* form = new QGridLayout;
    int linha = 0;
    // Captures the row counter by reference, so optional rows shift the following ones by
    // themselves: "Endereço" lands in row 2 when the CNPJ row is present and in row 1 when it is
    // not.
    const auto adicionar = [&](QWidget* rotulo, QWidget* campo) {
        form->addWidget(rotulo, linha, 0);
        form->addWidget(campo, linha, 1);
        ++linha;
    };
    adicionar(new QLabel(QStringLiteral("Nome:")), e.Nome);
    // With the flag off, e.CNPJ, and e.Email further down, are not assigned. Code shared by both
    // pages must not touch these two without knowing which page it has.
    if (estabelecimento) {
        e.CNPJ = CampoMascara(QStringLiteral("MskCNPJ") + s, kMascaraCNPJ);
        adicionar(new QLabel(QStringLiteral("CNPJ:")), e.CNPJ);
    }
    adicionar(new QLabel(QStringLiteral("Endereço:")), e.Endereco);
    adicionar(new QLabel(QStringLiteral("Bairro:")), e.Bairro);
    adicionar(e.LblUF, e.UF);
    adicionar(e.LblCidade, e.Cidade);
    adicionar(new QLabel(QStringLiteral("CEP:")), e.CEP);
    adicionar(new QLabel(QStringLiteral("Telefone:")), e.Telefone);
    if (estabelecimento) {
        e.Email = CampoTexto(QStringLiteral("EdtEmail") + s, 50);
        adicionar(new QLabel(QStringLiteral("E-mail:")), e.Email);
    }
    form->setColumnStretch(1, 1);

    auto* logo = new QGroupBox(QStringLiteral("Logomarca"));
    auto* layoutLogo = new QGridLayout(logo);
    // The picture spans both rows, with the size note and the button stacked to its right.
    layoutLogo->addWidget(e.Logo, 0, 0, 2, 1);
    layoutLogo->addWidget(new QLabel(QStringLiteral("Tamanho da imagem: 65 x 65 pixels")), 0, 1);
    layoutLogo->addWidget(e.BtnLogo, 1, 1, Qt::AlignLeft);

    auto* layout = new QVBoxLayout;
    layout->addLayout(form);
    layout->addWidget(logo);
    return Pagina(QStringLiteral("Tbs") + s, titulo, layout);
}

// A bare widget without layout, used where an area has no controls but its index must stay taken.
QWidget* TUIConfiguracoes::CriarPaginaVazia(const QString& nome)
{
    return Nomeado(new QWidget, nome);
}

void TUIConfiguracoes::ConectarEventos()
{
    connect(m_btnOk, &QPushButton::clicked, this, &TUIConfiguracoes::BtnOkClick);
    connect(m_btnCancelar, &QPushButton::clicked, this, &TUIConfiguracoes::BtnCancelarClick);
    connect(m_btnRestaurarPadroes, &QPushButton::clicked, this, &TUIConfiguracoes::BtnRestaurarPadroesClick);
    // Fires for the mouse, the keyboard and changes made by the program, with row -1 when nothing
    // is current. The click connection below is separate, so moving through the list with the
    // arrow keys changes the page without taking the focus away.
    connect(m_lstOpcoes, &QListWidget::currentRowChanged, this, &TUIConfiguracoes::OpcaoSelecionada);
    // Releasing the mouse on an entry takes the user to the area's first field.
    connect(m_lstOpcoes, &QListWidget::itemClicked, this, [this] { FocarPrimeiroCampo(); });
    connect(m_btnLocalizarBanco, &QPushButton::clicked, this, &TUIConfiguracoes::LocalizarBanco);
    connect(m_btnSobre, &QPushButton::clicked, this, &TUIConfiguracoes::ExibirSobre);
    connect(m_btnNotasVersao, &QPushButton::clicked, this, &TUIConfiguracoes::AbrirNotasVersao);
    // `toggled` reports both directions: it also fires when the other radio button is chosen and
    // this one goes off, and when the program sets the state. `clicked` would miss that.
    connect(m_rdbDataInformada, &QRadioButton::toggled, this, &TUIConfiguracoes::DataInformadaAlterada);
    // The dialog's eventFilter sees the events of these date fields before the fields themselves
    // do. A new date field needs to be added here to get the same treatment.
    for (QLineEdit* data : {m_mskDataValidadeCarteira, m_mskDataReferenciaCensoInicial, m_mskDataReferenciaCensoFinal})
        data->installEventFilter(this);
    ConectarEndereco(m_estabelecimento);
    ConectarEndereco(m_entidade);
    // Done here and not in ConectarEndereco, because the entity has no e-mail field to filter.
    m_estabelecimento.Email->installEventFilter(this);
    MaiusculasAoDigitar(m_estabelecimento.Nome);
    MaiusculasAoDigitar(m_estabelecimento.Email);
}

// The lambdas keep a reference to `e`, not a copy, so the argument must live as long as the
// dialog. Both callers pass members, and `this` as context ends the connections when the dialog is
// destroyed.
void TUIConfiguracoes::ConectarEndereco(TEndereco& e)
{
    // currentIndexChanged also fires when code changes the combo: adding the first item to an
    // empty one moves the index from -1 to 0, and clearing it goes back to -1. The handlers can
    // thus run without a user's choice.
    connect(e.UF, &QComboBox::currentIndexChanged, this,
            [this, &e] { Proteger(QStringLiteral("selecionar a UF"), [this, &e] { UFAlterada(e); }); });
    connect(e.Cidade, &QComboBox::currentIndexChanged, this,
            [this, &e] { Proteger(QStringLiteral("selecionar a cidade"), [this, &e] { CidadeAlterada(e); }); });
    connect(e.BtnLogo, &QPushButton::clicked, this, [this, &e] { LocalizarLogo(e); });
    e.CEP->installEventFilter(this);
}

/*
 * Connects the generic search dialog to the student logic. The constructor hands the form's
 * widgets and the data source to the base class, whose hooks then filter by name within the base
 * condition, load the picked row into m_aluno, or open the registration window.
 */
#include "UntUILocalizarAlunos.h"

#include "ui_UntUILocalizarAlunos.h"

TUILocalizarAlunos::TUILocalizarAlunos(TLGAlunos& alunos, const TCondicao& base, QWidget* pai)
    : TUILocalizarRegistro(pai), m_ui(std::make_unique<Ui::TUILocalizarAlunos>()), m_logica(alunos), m_base(base)
{
    // Must run before Ligar, because it creates the widgets whose pointers are passed there.
    m_ui->setupUi(this);
    m_ui->DbgLocalizaAluno->setSelectionMode(QAbstractItemView::SingleSelection);
    TOpcoes opcoes;
    opcoes.CampoCodigo = QStringLiteral("CODIGOALUNO");
    opcoes.Titulos = {{QStringLiteral("CODIGOALUNO"), QStringLiteral("Código")},
                      {QStringLiteral("NOMEPRINCIPAL"), QStringLiteral("Nome")},
                      {QStringLiteral("DATANASCIMENTO"), QStringLiteral("Data de nascimento")},
                      {QStringLiteral("MATRICULADO"), QStringLiteral("Matriculado")}};
    Ligar({m_ui->LblNomeModulo, m_ui->EdtParametrosLocalizar, m_ui->DbgLocalizaAluno, m_ui->BtnIncluir,
           m_ui->BtnAlterar, m_ui->BtnVisualizar, m_ui->BtnOk, m_ui->BtnCancelar},
          m_logica.OrigemDados(1), std::move(opcoes));
    // The buttons follow the permissions from the start (and again on showing).
    m_ui->BtnIncluir->setEnabled(TLGAlunos::TemPermissao(QStringLiteral("Incluir")));
    AtualizarBotoes();
}

// Defined here because the unique_ptr needs the complete Ui type to delete it, and the header only
// declares that type.
TUILocalizarAlunos::~TUILocalizarAlunos() = default;

void TUILocalizarAlunos::Filtrar(const QString& texto)
{
    m_logica.FiltrarNomeLocalizacao(texto, m_base);
}

bool TUILocalizarAlunos::Escolher()
{
    m_aluno = m_logica.RecuperarAluno(CodigoLinha(LinhaAtual()));
    return true;
}

void TUILocalizarAlunos::Cadastrar(EnAcao::Valores acao, qint64 codigo)
{
    m_logica.AbrirCadastroAluno(acao, codigo);
}

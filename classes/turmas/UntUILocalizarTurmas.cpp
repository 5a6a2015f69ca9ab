/*
 * Turns three forms into working search dialogs, one for each kind of class. The typed text goes
 * to Filtrar, which hands it to the class logic together with the window's base condition; the
 * chosen code goes to Carregar, which keeps the class read in m_turma until the caller takes it;
 * Cadastrar passes a registration request on to the logic. The windows differ just in their form,
 * the logic methods they call and the type they hold, so a change to one usually concerns the
 * other two.
 */
#include "UntUILocalizarTurmas.h"

#include "ui_UntUILocalizarTurmas.h"
#include "ui_UntUILocalizarTurmasAEE.h"
#include "ui_UntUILocalizarTurmasComplementares.h"

#include "UntLGTurmas.h"

// ----- regular classes -----

TUILocalizarTurmas::TUILocalizarTurmas(TLGTurmas& turmas, const TCondicao& base, QWidget* pai)
    : TUILocalizarTurmasBase(turmas, base, pai), m_ui(std::make_unique<Ui::TUILocalizarTurmas>())
{
    // setupUi creates the controls and fills the pointers of m_ui, so it must run before Ligar
    // reads them.
    m_ui->setupUi(this);
    Ligar({m_ui->LblNomeModulo, m_ui->EdtParametrosLocalizar, m_ui->DbgLocalizaTurma, m_ui->BtnIncluir,
           m_ui->BtnAlterar, m_ui->BtnVisualizar, m_ui->BtnOk, m_ui->BtnCancelar});
}

// Defaulted here, where the generated header makes the Ui type complete; unique_ptr cannot delete
// a type that is only declared.
TUILocalizarTurmas::~TUILocalizarTurmas() = default;

void TUILocalizarTurmas::Filtrar(const QString& texto)
{
    m_logica.FiltrarLocalizacaoTurmas(texto, CondicaoBase());
}

bool TUILocalizarTurmas::Carregar(int codigo)
{
    // The assignment releases the class held from an earlier choice, even when the new reading
    // yields nothing.
    m_turma = m_logica.RecuperarTurma(codigo);
    return m_turma && m_turma->Codigo() > 0;
}

void TUILocalizarTurmas::Cadastrar(EnAcao::Valores acao, qint64 codigo)
{
    m_logica.CadastrarTurma(acao, int(codigo));
}

// ----- complementary classes -----

TUILocalizarTurmasComplementares::TUILocalizarTurmasComplementares(TLGTurmas& turmas, const TCondicao& base,
                                                                   QWidget* pai)
    : TUILocalizarTurmasBase(turmas, base, pai), m_ui(std::make_unique<Ui::TUILocalizarTurmasComplementares>())
{
    m_ui->setupUi(this);
    Ligar({m_ui->LblNomeModulo, m_ui->EdtParametrosLocalizar, m_ui->DbgLocalizaTurma, m_ui->BtnIncluir,
           m_ui->BtnAlterar, m_ui->BtnVisualizar, m_ui->BtnOk, m_ui->BtnCancelar});
}

TUILocalizarTurmasComplementares::~TUILocalizarTurmasComplementares() = default;

void TUILocalizarTurmasComplementares::Filtrar(const QString& texto)
{
    m_logica.FiltrarLocalizacaoTurmasComplementares(texto, CondicaoBase());
}

bool TUILocalizarTurmasComplementares::Carregar(int codigo)
{
    m_turma = m_logica.RecuperarTurmaComplementar(codigo);
    return m_turma && m_turma->Codigo() > 0;
}

void TUILocalizarTurmasComplementares::Cadastrar(EnAcao::Valores acao, qint64 codigo)
{
    // The code arrives as 64 bits and is narrowed to int, so it has to fit the int range.
    m_logica.CadastrarTurmaComplementar(acao, int(codigo));
}

// ----- AEE classes -----

TUILocalizarTurmasAEE::TUILocalizarTurmasAEE(TLGTurmas& turmas, const TCondicao& base, QWidget* pai)
    : TUILocalizarTurmasBase(turmas, base, pai), m_ui(std::make_unique<Ui::TUILocalizarTurmasAEE>())
{
    m_ui->setupUi(this);
    Ligar({m_ui->LblNomeModulo, m_ui->EdtParametrosLocalizar, m_ui->DbgLocalizaTurma, m_ui->BtnIncluir,
           m_ui->BtnAlterar, m_ui->BtnVisualizar, m_ui->BtnOk, m_ui->BtnCancelar});
}

TUILocalizarTurmasAEE::~TUILocalizarTurmasAEE() = default;

void TUILocalizarTurmasAEE::Filtrar(const QString& texto)
{
    m_logica.FiltrarLocalizacaoTurmasAEE(texto, CondicaoBase());
}

bool TUILocalizarTurmasAEE::Carregar(int codigo)
{
    m_turma = m_logica.RecuperarTurmaAEE(codigo);
    // The null test comes first because Codigo() is called through the pointer; a class with code
    // 12 counts as read, one with code 0 does not.
    return m_turma && m_turma->Codigo() > 0;
}

void TUILocalizarTurmasAEE::Cadastrar(EnAcao::Valores acao, qint64 codigo)
{
    m_logica.CadastrarTurmaAEE(acao, int(codigo));
}

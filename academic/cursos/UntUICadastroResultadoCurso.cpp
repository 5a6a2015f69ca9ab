/*
 * Edits the description and the declaration text of one result of a course. The fields are filled
 * from the result, checked, and copied back trimmed, with the result marked as changed for the
 * later save. The description may be neither empty nor already used in the same course, which is
 * why the dialog holds a reference to the course; that course must outlive the dialog.
 */
#include "UntUICadastroResultadoCurso.h"

#include "ClsCurso.h"
#include "UntExcecoes.h"
#include "UntLGControlUtilsControles.h"
#include "ui_UntUICadastroResultadoCurso.h"

TUICadastroResultadoCurso::TUICadastroResultadoCurso(const TCurso& curso, EnAcao::Valores acao, QWidget* pai)
    : TUICadastroEntidade(acao, QStringLiteral("salvar o resultado"), pai),
      m_ui(std::make_unique<Ui::TUICadastroResultadoCurso>()), m_curso(curso)
{
    m_ui->setupUi(this);
    // textEdited is emitted for the user's typing but not for setText, so texts loaded by
    // EntidadeParaControles do not pass through this conversion.
    for (QLineEdit* edit : {m_ui->EdtDescricaoResultado, m_ui->EdtDeclaracoes})
        connect(edit, &QLineEdit::textEdited, this, [edit] { ControlUtils::MaiusculasSemApostrofo(edit); });
}

// Defined here, where the form's class is complete, as the unique_ptr needs that to delete it.
TUICadastroResultadoCurso::~TUICadastroResultadoCurso() = default;

void TUICadastroResultadoCurso::EntidadeParaControles()
{
    m_ui->EdtResultadoFinal->setText(EnResultado::ToStr(Entidade().Resultado()));
    m_ui->EdtDescricaoResultado->setText(Entidade().DescricaoResultado());
    m_ui->EdtDeclaracoes->setText(Entidade().TextoDocumento());
    m_ui->EdtDescricaoResultado->setFocus();
}

QList<TUICadastro::TPasso> TUICadastroResultadoCurso::PassosValidacao()
{
    const QString descricao = m_ui->EdtDescricaoResultado->text().trimmed();
    // The result's own code goes into the search along with the description, to tell it from the
    // others in the list.
    const int codigo = Entidade().CodigoResultado();
    return {
        {[=] { return descricao.isEmpty(); }, MensagemCampoObrigatorio(QStringLiteral("Resultado final")),
         m_ui->EdtDescricaoResultado},
        {[=, this] { return m_curso.ListaResultadosCurso()->DescricaoEmUso(codigo, descricao); },
         QStringLiteral("A Descrição informada já está sendo utilizada por outro resultado do curso."),
         m_ui->EdtDescricaoResultado, 2},
    };
}

void TUICadastroResultadoCurso::ControlesParaEntidade()
{
    Entidade().SetDescricaoResultado(m_ui->EdtDescricaoResultado->text().trimmed());
    Entidade().SetTextoDocumento(m_ui->EdtDeclaracoes->text().trimmed());
    // Replaces the whole set of actions. When the course itself is being included, its
    // ControlesParaEntidade later marks every result for inclusion instead.
    Entidade().SetAcoes(EnAcoes{EnAcao::Alteracao});
}

#include "UntUICadastroConceitoCurso.h"

#include "ClsCurso.h"
#include "UntExcecoes.h"
#include "UntLGControlUtilsControles.h"
#include "UntLGCursos.h"
#include "ui_UntUICadastroConceitoCurso.h"

TUICadastroConceitoCurso::TUICadastroConceitoCurso(TLGCursos& logica, const TCurso& curso, EnAcao::Valores acao,
                                                   QWidget* pai)
    : TUICadastroEntidade(acao, QStringLiteral("salvar o conceito"), pai),
      m_ui(std::make_unique<Ui::TUICadastroConceitoCurso>()), m_logica(logica), m_curso(curso)
{
    m_ui->setupUi(this);
    SetFecharAoFalhar(false);
    for (QLineEdit* edit : {m_ui->EdtConceito, m_ui->EdtDescricao})
        connect(edit, &QLineEdit::textEdited, this, [edit] { ControlUtils::MaiusculasSemApostrofo(edit); });
}

TUICadastroConceitoCurso::~TUICadastroConceitoCurso() = default;

void TUICadastroConceitoCurso::EntidadeParaControles()
{
    m_ui->EdtConceito->setText(Entidade().Conceito());
    m_ui->EdtDescricao->setText(Entidade().Descricao());
    m_ui->EdtConceito->setFocus();
}

QList<TUICadastro::TPasso> TUICadastroConceitoCurso::PassosValidacao()
{
    const QString conceito = m_ui->EdtConceito->text().trimmed();
    const QString descricao = m_ui->EdtDescricao->text().trimmed();
    const TListaConceitos* lista = m_curso.ListaConceitos();
    const int codigo = Entidade().CodigoConceito();
    return {
        {[=] { return conceito.isEmpty(); }, MensagemCampoObrigatorio(QStringLiteral("Conceito")), m_ui->EdtConceito},
        {[=] { return lista->ExisteOutroConceito(codigo, conceito); },
         QStringLiteral("O Conceito informado já está sendo utilizado por outro conceito do curso."), m_ui->EdtConceito, 2},
        {[=] { return descricao.isEmpty(); }, MensagemCampoObrigatorio(QStringLiteral("Descrição")), m_ui->EdtDescricao},
        {[=] { return lista->ExisteOutraDescricao(codigo, descricao); },
         QStringLiteral("A Descrição informada já está sendo utilizada por outro conceito do curso."), m_ui->EdtDescricao,
         2},
    };
}

void TUICadastroConceitoCurso::ControlesParaEntidade()
{
    Entidade().SetConceito(m_ui->EdtConceito->text().trimmed());
    Entidade().SetDescricao(m_ui->EdtDescricao->text().trimmed());
    Entidade().SetAcao(EnAcoes{EnAcao::Alteracao});
}

bool TUICadastroConceitoCurso::Persistir()
{
    return m_logica.PersistirConceito(Entidade());
}

QString TUICadastroConceitoCurso::UltimoErro() const
{
    return m_logica.UltimoErro();
}

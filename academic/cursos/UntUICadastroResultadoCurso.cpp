#include "UntUICadastroResultadoCurso.h"

#include "ClsCurso.h"
#include "UntExcecoes.h"
#include "UntLGControlUtilsControles.h"
#include "ui_UntUICadastroResultadoCurso.h"

TUICadastroResultadoCurso::TUICadastroResultadoCurso(TCurso* curso, TResultadoCurso* resultado, EnAcao::Valores acao,
                                                     QWidget* pai)
    : QDialog(pai), m_ui(std::make_unique<Ui::TUICadastroResultadoCurso>()), m_curso(curso), m_resultado(resultado),
      m_acao(acao)
{
    m_ui->setupUi(this);
    connect(m_ui->BtnSalvar, &QPushButton::clicked, this, &TUICadastroResultadoCurso::BtnSalvarClick);
    connect(m_ui->BtnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    for (QLineEdit* edit : {m_ui->EdtDescricaoResultado, m_ui->EdtDeclaracoes})
        connect(edit, &QLineEdit::textEdited, this, [edit] { ControlUtils::MaiusculasSemApostrofo(edit); });

    m_ui->LblAcaoModulo->setText(EnAcao::ToStr(m_acao));
    m_ui->EdtResultadoFinal->setText(EnResultado::ToStr(m_resultado->Resultado()));
    m_ui->EdtDescricaoResultado->setText(m_resultado->DescricaoResultado());
    m_ui->EdtDeclaracoes->setText(m_resultado->TextoDocumento());
    m_ui->EdtDescricaoResultado->setFocus();
}

TUICadastroResultadoCurso::~TUICadastroResultadoCurso() = default;

void TUICadastroResultadoCurso::BtnSalvarClick()
{
    const QString descricao = m_ui->EdtDescricaoResultado->text().trimmed();
    if (descricao.isEmpty()) {
        ControlUtils::ExibirMensagemFocar(MensagemCampoObrigatorio(QStringLiteral("Resultado final")),
                                          m_ui->EdtDescricaoResultado, 3);
        return;
    }
    if (m_curso->ListaResultadosCurso()->DescricaoEmUso(m_resultado->CodigoResultado(), descricao)) {
        ControlUtils::ExibirMensagemFocar(QStringLiteral("A %1 informada já está sendo utilizada %2.")
                                              .arg(QStringLiteral("Descrição"),
                                                   QStringLiteral("por outro resultado do curso")),
                                          m_ui->EdtDescricaoResultado, 2);
        return;
    }
    m_resultado->SetDescricaoResultado(descricao);
    m_resultado->SetTextoDocumento(m_ui->EdtDeclaracoes->text().trimmed());
    m_resultado->SetAcoes(EnAcoes{EnAcao::Alteracao});
    accept();
}

#include "UntUICadastroConceitoCurso.h"

#include "ClsCurso.h"
#include "ClsMensagem.h"
#include "UntExcecoes.h"
#include "UntLGControlUtilsControles.h"
#include "UntLGCursos.h"
#include "ui_UntUICadastroConceitoCurso.h"

#include <QApplication>
#include <QScopeGuard>

TUICadastroConceitoCurso::TUICadastroConceitoCurso(TLGCursos& logica, TCurso* curso, TConceito* conceito,
                                                   EnAcao::Valores acao, QWidget* pai)
    : QDialog(pai), m_ui(std::make_unique<Ui::TUICadastroConceitoCurso>()), m_logica(logica), m_curso(curso),
      m_conceito(conceito), m_acao(acao)
{
    m_ui->setupUi(this);
    connect(m_ui->BtnSalvar, &QPushButton::clicked, this, &TUICadastroConceitoCurso::BtnSalvarClick);
    connect(m_ui->BtnCancelar, &QPushButton::clicked, this, &QDialog::reject);
    for (QLineEdit* edit : {m_ui->EdtConceito, m_ui->EdtDescricao})
        connect(edit, &QLineEdit::textEdited, this, [edit] { ControlUtils::MaiusculasSemApostrofo(edit); });

    m_ui->LblAcaoModulo->setText(EnAcao::ToStr(m_acao));
    if (m_acao != EnAcao::Inclusao) {
        m_ui->EdtConceito->setText(m_conceito->Conceito());
        m_ui->EdtDescricao->setText(m_conceito->Descricao());
    }
    m_ui->EdtConceito->setFocus();
}

TUICadastroConceitoCurso::~TUICadastroConceitoCurso() = default;

bool TUICadastroConceitoCurso::Validar()
{
    const QString conceito = m_ui->EdtConceito->text().trimmed();
    const QString descricao = m_ui->EdtDescricao->text().trimmed();
    const TListaConceitos* lista = m_curso->ListaConceitos();
    const int codigo = m_conceito->CodigoConceito();
    if (conceito.isEmpty()) {
        ControlUtils::ExibirMensagemFocar(MensagemCampoObrigatorio(QStringLiteral("Conceito")), m_ui->EdtConceito, 3);
        return false;
    }
    if (lista->ExisteOutroConceito(codigo, conceito)) {
        ControlUtils::ExibirMensagemFocar(QStringLiteral("O %1 informado já está sendo utilizado %2.")
                                              .arg(QStringLiteral("Conceito"),
                                                   QStringLiteral("por outro conceito do curso")),
                                          m_ui->EdtConceito, 2);
        return false;
    }
    if (descricao.isEmpty()) {
        ControlUtils::ExibirMensagemFocar(MensagemCampoObrigatorio(QStringLiteral("Descrição")), m_ui->EdtDescricao, 3);
        return false;
    }
    if (lista->ExisteOutraDescricao(codigo, descricao)) {
        ControlUtils::ExibirMensagemFocar(QStringLiteral("A %1 informada já está sendo utilizada %2.")
                                              .arg(QStringLiteral("Descrição"),
                                                   QStringLiteral("por outro conceito do curso")),
                                          m_ui->EdtDescricao, 2);
        return false;
    }
    return true;
}

void TUICadastroConceitoCurso::BtnSalvarClick()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    auto cursor = qScopeGuard([] { QApplication::restoreOverrideCursor(); });
    if (!Validar())
        return;
    // The concept changes only once it is stored.
    TConceito editado;
    editado.Atribuir(m_conceito);
    editado.SetConceito(m_ui->EdtConceito->text().trimmed());
    editado.SetDescricao(m_ui->EdtDescricao->text().trimmed());
    editado.SetAcao(EnAcoes{EnAcao::Alteracao});
    if (!m_logica.PersistirConceito(editado)) {
        TMensagem::Erro(TMensagem::TextoErroInesperado(QStringLiteral("salvar o conceito"), m_logica.UltimoErro()));
        return;
    }
    m_conceito->Atribuir(&editado);
    accept();
}

// The student registration dialog: the "Ocorrências" and "Anexos" pages.
// Occurrences are saved at once, inside the registration's unit of work;
// attachments change only the student's list until the student is saved.
#include "UntUICadastroAlunos.h"

#include "ClsAbrirDocumento.h"
#include "ClsAluno.h"
#include "ClsDocumentoImpresso.h"
#include "ClsMensagem.h"
#include "ClsTexto.h"
#include "IntDialogos.h"
#include "UntLGAlunos.h"
#include "UntLGControlUtilsControles.h"
#include "ui_UntUICadastroAlunos.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace {
// Each row keeps its object's place in the student's list.
constexpr int kIndice = Qt::UserRole;

// Returns the list position stored in column 0 of the current row, or -1 when no row is current.
// The stored position, not the row number, is what counts: with attachments 0, 1 and 2 where 1 is
// marked as deleted, the second visible row gives 2.
int IndiceLinha(const QTreeWidget* lista)
{
    const QTreeWidgetItem* linha = lista->currentItem();
    return linha ? linha->data(0, kIndice).toInt() : -1;
}
}  // namespace

// ----- occurrences -----

void TUICadastroAlunos::CarregarOcorrencias()
{
    TListaOcorrencias& ocorrencias = *m_aluno.Ocorrencias();
    // Sorts the student's own list by descending code, so codes 3, 9, 5 are shown as 9, 5, 3. It
    // has to come before the rows are built, because each row stores a position in the sorted
    // list.
    if (ocorrencias.Quantidade() > 1)
        ocorrencias.Ordenar([](const TOcorrencia* a, const TOcorrencia* b) { return a->Codigo() > b->Codigo(); });
    m_ui->LstOcorrencias->clear();
    for (int i = 0; i < ocorrencias.Quantidade(); ++i) {
        const TOcorrencia* o = ocorrencias.Item(i);
        auto* linha = new QTreeWidgetItem(  // owned by the list
            m_ui->LstOcorrencias,
            {QString::number(o->Codigo()), o->Data().Definida() ? o->Data().Formatar() : QString(),
             o->Hora().isValid() ? o->Hora().toString(QStringLiteral("HH:mm")) : QString(), o->NomeServidor(),
             o->Descricao()});
        linha->setData(0, kIndice, i);
    }
    // Clearing the list left no current row, so the first one is chosen. After each refill the
    // selection is therefore on the highest code, not on the occurrence just worked on.
    if (m_ui->LstOcorrencias->topLevelItemCount() > 0)
        m_ui->LstOcorrencias->setCurrentItem(m_ui->LstOcorrencias->topLevelItem(0));
}

TOcorrencia* TUICadastroAlunos::OcorrenciaSelecionada() const
{
    // The range check covers both the -1 of an empty selection and a position beyond the end of
    // the list. The result is the object in the student's list, not a copy.
    const int indice = IndiceLinha(m_ui->LstOcorrencias);
    return indice >= 0 && indice < m_aluno.Ocorrencias()->Quantidade() ? m_aluno.Ocorrencias()->Item(indice) : nullptr;
}

void TUICadastroAlunos::BtnIncluirOcorrenciasClick()
{
    // Testing the button again makes a call that does not come from a click obey the same enabled
    // state.
    if (!m_ui->BtnIncluirOcorrencias->isEnabled())
        return;
    // There is no occurrence to pass yet, hence the null pointer. The result of the window is not
    // used: the list is rebuilt whatever the user did there.
    m_logica.AbrirCadastroOcorrencia(EnAcao::Inclusao, nullptr, m_aluno, this);
    CarregarOcorrencias();
}

void TUICadastroAlunos::BtnAlterarOcorrenciasClick()
{
    TOcorrencia* ocorrencia = OcorrenciaSelecionada();
    if (!m_ui->BtnAlterarOcorrencias->isEnabled() || !ocorrencia)
        return;
    m_logica.AbrirCadastroOcorrencia(EnAcao::Alteracao, ocorrencia, m_aluno, this);
    CarregarOcorrencias();
}

void TUICadastroAlunos::BtnVisualizarOcorrenciasClick()
{
    TOcorrencia* ocorrencia = OcorrenciaSelecionada();
    if (!m_ui->BtnVisualizarOcorrencias->isEnabled() || !ocorrencia)
        return;
    // Viewing does not refill the list, so the row being viewed stays selected.
    m_logica.AbrirCadastroOcorrencia(EnAcao::Visualizacao, ocorrencia, m_aluno, this);
}

void TUICadastroAlunos::BtnExcluirOcorrenciasClick()
{
    TOcorrencia* ocorrencia = OcorrenciaSelecionada();
    if (!m_ui->BtnExcluirOcorrencias->isEnabled() || !ocorrencia)
        return;
    if (!TMensagem::Confirmacao(QStringLiteral("Tem certeza que deseja %1 '%2'?")
                                    .arg(QStringLiteral("excluir a ocorrência selecionada da data"),
                                         ocorrencia->Data().Formatar()),
                                Dialogos::BotaoNao))
        return;
    // A refusal was shown by the logic; the occurrence stays listed.
    if (!m_logica.ExcluirOcorrencia(*ocorrencia))
        return;
    // Reached only after the logic accepted the deletion, so the list and the unit of work agree.
    // The place is searched by object, and the rows are rebuilt because later positions move down
    // by one. Do not use `ocorrencia` after this line.
    m_aluno.Ocorrencias()->Excluir(m_aluno.Ocorrencias()->IndiceDe(ocorrencia));
    CarregarOcorrencias();
}

// ----- attachments -----

void TUICadastroAlunos::CarregarAnexos()
{
    m_ui->LstAnexos->clear();
    const TListaAnexosAluno& anexos = *m_aluno.Anexos();
    for (int i = 0; i < anexos.Quantidade(); ++i) {
        const TAnexoAluno* anexo = anexos.Item(i);
        // An attachment marked as deleted stays in the student's list until saving, which still
        // has to delete it; it is only left out of the rows.
        if (anexo->Excluido())
            continue;
        auto* linha = new QTreeWidgetItem(m_ui->LstAnexos,  // owned by the list
                                          {Texto::MaiusculaWin1252(QFileInfo(anexo->NomeAnexo()).fileName())});
        // Stores the position in the student's list, which is ahead of the row number once a
        // deleted attachment has been skipped.
        linha->setData(0, kIndice, i);
    }
    if (m_ui->LstAnexos->topLevelItemCount() > 0)
        m_ui->LstAnexos->setCurrentItem(m_ui->LstAnexos->topLevelItem(0));
}

TAnexoAluno* TUICadastroAlunos::AnexoSelecionado() const
{
    const int indice = IndiceLinha(m_ui->LstAnexos);
    return indice >= 0 && indice < m_aluno.Anexos()->Quantidade() ? m_aluno.Anexos()->Item(indice) : nullptr;
}

void TUICadastroAlunos::BtnIncluirAnexoClick()
{
    if (!m_ui->BtnIncluirAnexo->isEnabled())
        return;
    Dialogos::TPedidoArquivo pedido;
    pedido.Nome = QStringLiteral("DlgAnexos");
    pedido.Titulo = QStringLiteral("Salvar anexo");
    pedido.Filtro = QStringLiteral("dcf (*.dcf *.rar *.zip);;Todos os arquivos (*.*)");
    // A cancelled dialog and an empty path both end here, with the student unchanged.
    if (!Dialogos::EscolherArquivo(pedido) || pedido.Arquivo.isEmpty())
        return;
    // The limit applies to the file name with its extension, without the folder: 60 characters
    // pass, 61 are refused.
    if (QFileInfo(pedido.Arquivo).fileName().size() > 60) {
        TMensagem::Aviso(QStringLiteral("O nome do arquivo não pode conter mais de 60 caracteres."));
        return;
    }
    // Tested before the list changes, so a refused file leaves the student's attachments as they
    // were.
    if (ControlUtils::ArquivoEmUso(pedido.Arquivo)) {
        TMensagem::Aviso(QStringLiteral("O arquivo selecionado está aberto em outro software. Feche o arquivo para "
                                        "continuar."));
        return;
    }
    m_logica.AdicionarAnexo(m_aluno, pedido.Arquivo);
    CarregarAnexos();
}

void TUICadastroAlunos::BtnVisualizarAnexoClick()
{
    const TAnexoAluno* anexo = AnexoSelecionado();
    if (!m_ui->BtnVisualizarAnexo->isEnabled() || !anexo)
        return;
    // Reading, restoring and showing can each fail with an exception. The handler turns it into a
    // message, so that it does not escape from the slot into Qt's event loop.
    try {
        if (anexo->Codigo() <= 0) {
            // Not stored yet: the file the user chose, as it is.
            TDocumentoImpresso::Apresentar(anexo->NomeAnexo());
            return;
        }
        // The list entry serves to find the stored attachment, which is read again now. An empty
        // result means that it is gone from the database.
        const auto lido = m_logica.RecuperarAnexo(*anexo);
        if (!lido)
            throw ArquivoNaoEncontradoException(QStringLiteral("O anexo não existe mais no banco de dados."));
        // From here on the attachment is a file on disk, and both ways of opening it use this
        // path.
        const QString caminho = m_logica.RestaurarAnexo(*lido);
        // Documents are shown directly; other files need a confirmation. In the condition further
        // down, a "no" skips the opening and also the warning, which appears only when the user
        // agreed and the opening failed.
        if (MorUtils::EhDocumento(caminho)) {
            TDocumentoImpresso::Apresentar(caminho);
            return;
        }
        // A program or script runs when opened: only the user's own decision opens it.
        if (TMensagem::Confirmacao(QStringLiteral("O anexo '%1' é um programa ou script e pode executar ações no "
                                                  "computador. Deseja realmente abri-lo?")
                                       .arg(QFileInfo(lido->NomeAnexo()).fileName()),
                                   Dialogos::BotaoNao)
            && !AbridorDocumentos::AbrirNoDesktop(QUrl::fromLocalFile(caminho)))
            TMensagem::Aviso(QStringLiteral("Não foi possível abrir o anexo. Ele foi gravado em:\n%1")
                                 .arg(QDir::toNativeSeparators(caminho)));
    } catch (const std::exception& erro) {
        TMensagem::Erro(erro);
    }
}

void TUICadastroAlunos::BtnExcluirAnexoClick()
{
    TAnexoAluno* anexo = AnexoSelecionado();
    if (!m_ui->BtnExcluirAnexo->isEnabled() || !anexo)
        return;
    if (!TMensagem::Confirmacao(QStringLiteral("Deseja realmente excluir o anexo selecionado?"), Dialogos::BotaoNao))
        return;
    // The row's own attachment: a stored one is deleted when the student is
    // saved, one added in this window simply leaves the list.
    if (anexo->Codigo() > 0)
        anexo->SetExcluido(true);
    else
        m_aluno.Anexos()->Excluir(m_aluno.Anexos()->IndiceDe(anexo));
    // Needed in both cases: a marked attachment must disappear from the rows, and a removed one
    // shifts the positions stored in the rows after it.
    CarregarAnexos();
}

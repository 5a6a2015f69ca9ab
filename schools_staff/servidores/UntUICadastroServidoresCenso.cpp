// TUICadastroServidores: the census pages. The census teacher code and NIS,
// the schooling rule, the deficiency group, the three higher-education
// course slots (their cascades, their chaining, the institution outside the
// census table, loading, storing and the save-time checks), and the check
// lists with their exclusive items.
#include "UntUICadastroServidores.h"

#include "ClsMensagem.h"
#include "UntControlesServidores.h"
#include "UntExcecoes.h"
#include "UntLGConfiguracoes.h"
#include "UntLGControlUtilsControles.h"
#include "UntLGServidores.h"
#include "UntUICadastroServidoresComum.h"
#include "ui_UntUICadastroServidores.h"

#include <QTreeWidget>

using namespace ControlesServidores;
using namespace CadastroServidores;

namespace {

void TituloNegrito(QGroupBox* grupo, bool negrito)
{
    grupo->setStyleSheet(negrito ? QStringLiteral("QGroupBox#%1 { font-weight: bold; }").arg(grupo->objectName())
                                 : QString());
}

QString DadosObrigatorios(const QString& argumento)
{
    return QStringLiteral("O preenchimento dos dados de '%1' é obrigatório.").arg(argumento);
}

}  // namespace

void TUICadastroServidores::PreencherListasCenso()
{
    auto& u = *m_ui;
    Preencher(u.CboEscolaridade, EnEscolaridade::Lista());
    Preencher(u.CboEnsinoMedioCursado, EnEnsinoMedioCursado::Lista(), true);
    const QStringList areas = m_logica.ListarAreasCursoSuperior();
    QStringList ufs = Configuracoes().ListarUFs();
    ufs.sort();
    for (const TControlesCurso& c : m_controlesCursos) {
        Preencher(c.Area, areas);
        // Sorted: the empty item comes first.
        Preencher(c.UF, ufs, true);
        Preencher(c.Grau, EnGrauCursoSuperior::Lista(), true);
    }
}

void TUICadastroServidores::LigarCurso(int n)
{
    const TControlesCurso& c = m_controlesCursos[size_t(n - 1)];
    const auto ligar = [this, n](QComboBox* caixa, void (TUICadastroServidores::*metodo)(int)) {
        Conectar(caixa, &QComboBox::activated, QStringLiteral("alterar o curso superior"),
                 [this, n, metodo] { (this->*metodo)(n); });
    };
    ligar(c.Grau, &TUICadastroServidores::CursoGrauChange);
    ligar(c.Area, &TUICadastroServidores::CursoAreaChange);
    ligar(c.Curso, &TUICadastroServidores::CursoCursoChange);
    ligar(c.UF, &TUICadastroServidores::CursoUFChange);
    ligar(c.Municipio, &TUICadastroServidores::CursoMunicipioChange);
    ligar(c.Instituicao, &TUICadastroServidores::CursoInstituicaoChange);
    Conectar(c.NaoCadastrada, &QCheckBox::clicked, QStringLiteral("alterar a instituição"),
             [this, n] { CursoNaoCadastradaClick(n); });
    for (QWidget* controle : {static_cast<QWidget*>(c.Area), static_cast<QWidget*>(c.Curso),
                              static_cast<QWidget*>(c.UF), static_cast<QWidget*>(c.Instituicao),
                              static_cast<QWidget*>(c.Ano)})
        AoSair(controle);
}

// ----- check lists -----

void TUICadastroServidores::PreencherItens(QTreeWidget* lista, const TListaItens& itens)
{
    const QSignalBlocker bloqueio(lista);
    lista->clear();
    for (const TItem* item : itens) {
        auto* linha = new QTreeWidgetItem(lista, {item->Nome()});  // owned by the list
        linha->setFlags((linha->flags() | Qt::ItemIsUserCheckable) & ~Qt::ItemIsEditable);
        linha->setCheckState(0, item->VinculadoServidor() ? Qt::Checked : Qt::Unchecked);
    }
}

void TUICadastroServidores::CopiarMarcas(QTreeWidget* lista, TListaItens& itens) const
{
    for (int i = 0; i < itens.Quantidade() && i < lista->topLevelItemCount(); ++i)
        itens.Item(i)->SetMarcado(lista->topLevelItem(i)->checkState(0) == Qt::Checked);
}

// Checked now and not linked when loaded: to include; unchecked now and
// linked: to delete; any other keeps its action.
void TUICadastroServidores::MarcarPendencias(TListaItens& itens) const
{
    for (TItem* item : itens) {
        if (item->Marcado() && !item->VinculadoServidor())
            item->SetAcao({EnAcao::Inclusao});
        else if (!item->Marcado() && item->VinculadoServidor())
            item->SetAcao({EnAcao::Exclusao});
    }
}

// "None" and the other items exclude each other, whichever was toggled.
void TUICadastroServidores::AplicarItemExclusivo(QTreeWidget* lista, TListaItens& itens, int codigoExclusivo,
                                                 QTreeWidgetItem*)
{
    const QSignalBlocker bloqueio(lista);
    int mudada = -1;
    for (int i = 0; i < itens.Quantidade() && i < lista->topLevelItemCount() && mudada < 0; ++i)
        if ((lista->topLevelItem(i)->checkState(0) == Qt::Checked) != itens.Item(i)->Marcado())
            mudada = i;
    if (mudada >= 0) {
        const bool exclusivo = itens.Item(mudada)->Codigo() == codigoExclusivo;
        for (int i = 0; i < itens.Quantidade() && i < lista->topLevelItemCount(); ++i) {
            const bool desmarcar = exclusivo ? i != mudada : itens.Item(i)->Codigo() == codigoExclusivo;
            if (desmarcar)
                lista->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
        }
    }
    CopiarMarcas(lista, itens);
}

// ----- identification -----

bool TUICadastroServidores::EdtCodigoINEPExit()
{
    const QString codigo = m_ui->EdtCodigoINEP->text().trimmed();
    // Whatever the setting on repeated documents: the census refuses it.
    if (codigo.isEmpty() ||
        !m_logica.ExisteValorDuplicado(QStringLiteral("CODIGOPROFESSORINEP"), QStringLiteral("TABSERVIDORES"),
                                       m_servidor.Codigo(), codigo, QStringLiteral("CodigoServidor")))
        return true;
    ControlUtils::ExibirMensagemFocar(QStringLiteral("O %1 informado já está sendo utilizado %2.")
                                          .arg(QStringLiteral("Código professor INEP"), QStringLiteral("por outro Servidor")),
                                      m_ui->EdtCodigoINEP, 3);
    return false;
}

bool TUICadastroServidores::EdtNISExit()
{
    const QString nis = m_ui->EdtNIS->text().trimmed();
    if (nis.isEmpty())
        return true;
    if (!ControlUtils::ValidarNIS(nis)) {
        ControlUtils::ExibirMensagemFocar(
            MensagemCampoInvalido(QStringLiteral("NIS")),
            m_ui->EdtNIS, 2);
        return false;
    }
    if (!m_logica.ExisteValorDuplicado(QStringLiteral("NIS"), QStringLiteral("TABSERVIDORES"), m_servidor.Codigo(), nis,
                                       QStringLiteral("CodigoServidor")))
        return true;
    ControlUtils::ExibirMensagemFocar(
        QStringLiteral("O %1 informado já está sendo utilizado %2.").arg(QStringLiteral("NIS"), QStringLiteral("por outro Servidor")),
        m_ui->EdtNIS, 3);
    return false;
}

// ----- schooling and deficiency -----

void TUICadastroServidores::CboEscolaridadeChange()
{
    m_escolaridade = EnEscolaridade::StrToEscolaridade(m_ui->CboEscolaridade->currentText());
    AplicarRegrasEscolaridade();
}

void TUICadastroServidores::CboEnsinoMedioCursadoChange()
{
    m_ensinoMedio = EnEnsinoMedioCursado::StrToEnsinoMedioCursado(m_ui->CboEnsinoMedioCursado->currentText());
}

void TUICadastroServidores::AplicarRegrasEscolaridade()
{
    auto& u = *m_ui;
    const bool superior = m_escolaridade == EnEscolaridade::EscolaridadeSuperior;
    const bool medio = m_escolaridade == EnEscolaridade::EscolaridadeMedio;
    u.CboEnsinoMedioCursado->setEnabled(superior || medio);
    Negrito(u.LblEnsinoMedioCursado, medio);
    if (!superior && !medio) {
        u.CboEnsinoMedioCursado->setCurrentIndex(-1);
        m_ensinoMedio = EnEnsinoMedioCursado::NenhumEnsinoMedioCursado;
    }
    if (superior) {
        if (Visualizacao())
            return;
        HabilitarSlot(1, true);
        u.TabPosGraduacao->setEnabled(true);
        TituloNegrito(u.GrpPosGraduacao, true);
        HabilitarCursosSuperiores();
        return;
    }
    // Without higher education there is no course nor post-graduation.
    for (int n = 1; n <= 3; ++n)
        LimparSlot(n, true);
    u.TabPosGraduacao->setEnabled(false);
    TituloNegrito(u.GrpPosGraduacao, false);
    const QSignalBlocker bloqueio(u.LstPosGraduacao);
    for (int i = 0; i < u.LstPosGraduacao->topLevelItemCount(); ++i)
        u.LstPosGraduacao->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
    CopiarMarcas(u.LstPosGraduacao, *m_servidor.PosGraduacoes());
}

void TUICadastroServidores::DefinirDeficiencia(bool possui)
{
    auto& u = *m_ui;
    u.RbtDeficienciaSim->setChecked(possui);
    u.RbtDeficienciaNao->setChecked(!possui);
    u.GrpDeficiencia->setEnabled(possui);
    TituloNegrito(u.GrpDeficiencia, possui);
    if (possui)
        return;
    const QSignalBlocker bloqueio(u.LstDeficiencia);
    for (int i = 0; i < u.LstDeficiencia->topLevelItemCount(); ++i)
        u.LstDeficiencia->topLevelItem(i)->setCheckState(0, Qt::Unchecked);
}

// ----- course slots -----

void TUICadastroServidores::HabilitarSlot(int n, bool habilitar)
{
    const TControlesCurso& c = m_controlesCursos[size_t(n - 1)];
    for (QWidget* controle : {static_cast<QWidget*>(c.Ano), static_cast<QWidget*>(c.Grau),
                              static_cast<QWidget*>(c.Area), static_cast<QWidget*>(c.Curso),
                              static_cast<QWidget*>(c.UF), static_cast<QWidget*>(c.Municipio),
                              static_cast<QWidget*>(c.Instituicao), static_cast<QWidget*>(c.NaoCadastrada)})
        controle->setEnabled(habilitar);
}

void TUICadastroServidores::LimparSlot(int n, bool desabilitar)
{
    m_cursos[size_t(n - 1)] = TSlotCurso();
    const TControlesCurso& c = m_controlesCursos[size_t(n - 1)];
    c.Ano->clear();
    for (QComboBox* caixa : {c.Grau, c.Area, c.UF})
        caixa->setCurrentIndex(-1);
    for (QComboBox* caixa : {c.Curso, c.Municipio, c.Instituicao})
        Preencher(caixa, {});
    c.Tipo->clear();
    c.DepAdmin->clear();
    c.NaoCadastrada->setChecked(false);
    c.NaoCadastrada->setEnabled(false);
    if (desabilitar)
        HabilitarSlot(n, false);
}

// A slot opens once the one before it has a course or an institution.
void TUICadastroServidores::HabilitarCursosSuperiores()
{
    if (Visualizacao() || m_escolaridade != EnEscolaridade::EscolaridadeSuperior)
        return;
    for (int n = 1; n <= 2; ++n) {
        const TSlotCurso& anterior = m_cursos[size_t(n - 1)];
        const TSlotCurso& proximo = m_cursos[size_t(n)];
        if (anterior.Preenchido() || anterior.CodigoInstituicao != 0)
            HabilitarSlot(n + 1, true);
        else if (!proximo.Preenchido() && proximo.CodigoInstituicao == 0)
            LimparSlot(n + 1, true);
    }
}

void TUICadastroServidores::AplicarInstituicaoNaoCadastrada()
{
    for (int n = 1; n <= 3; ++n) {
        TSlotCurso& slot = m_cursos[size_t(n - 1)];
        const TControlesCurso& c = m_controlesCursos[size_t(n - 1)];
        if (!slot.Preenchido())
            continue;
        if (c.NaoCadastrada->isChecked()) {
            slot.CodigoUF = 0;
            slot.CodigoMunicipio = 0;
            slot.CodigoInstituicao = kInstituicaoNaoCadastrada;
            c.UF->setCurrentIndex(-1);
            Preencher(c.Municipio, {});
            Preencher(c.Instituicao, {});
            c.Tipo->clear();
            c.DepAdmin->clear();
            for (QComboBox* caixa : {c.UF, c.Municipio, c.Instituicao})
                caixa->setEnabled(false);
        } else if (!c.Instituicao->isEnabled()) {
            slot.CodigoInstituicao = 0;
            for (QComboBox* caixa : {c.UF, c.Municipio, c.Instituicao})
                caixa->setEnabled(true);
        }
    }
}

void TUICadastroServidores::PreencherCursosSuperiores()
{
    TLGConfiguracoes& config = Configuracoes();
    for (int n = 1; n <= 3; ++n) {
        const TCursoSuperior* curso = m_servidor.CursosSuperiores()->PorOrdem(n);
        if (!curso)
            continue;
        TSlotCurso& slot = m_cursos[size_t(n - 1)];
        const TControlesCurso& c = m_controlesCursos[size_t(n - 1)];
        Selecionar(c.Grau, EnGrauCursoSuperior::ToStr(curso->Grau()));
        slot.CodigoArea = curso->CodigoArea();
        Selecionar(c.Area, curso->Area());
        Preencher(c.Curso, m_logica.ListarCursosSuperiores(c.Area->currentText(), c.Grau->currentText()));
        Selecionar(c.Curso, curso->NomeCurso());
        c.Ano->setText(curso->AnoConclusao() > 0 ? QString::number(curso->AnoConclusao()) : QString());
        slot.CodigoCurso = curso->CodigoCursoSuperior();
        slot.CodigoInstituicao = curso->CodigoInstituicaoSuperior();
        if (slot.CodigoInstituicao == kInstituicaoNaoCadastrada) {
            c.UF->setCurrentIndex(-1);
            Preencher(c.Municipio, {});
            Preencher(c.Instituicao, {});
            c.Tipo->clear();
            c.DepAdmin->clear();
            for (QComboBox* caixa : {c.UF, c.Municipio, c.Instituicao})
                caixa->setEnabled(false);
            c.NaoCadastrada->setChecked(true);
            continue;
        }
        const TInstituicaoSuperior& instituicao = *curso->InstituicaoSuperior();
        Selecionar(c.UF, instituicao.UF());
        slot.CodigoUF = instituicao.UF().isEmpty() ? 0 : config.CodigoUF(instituicao.UF());
        slot.CodigoMunicipio = instituicao.CodigoMunicipio();
        Preencher(c.Municipio, instituicao.UF().isEmpty() ? QStringList() : config.ListarMunicipios(instituicao.UF()));
        Selecionar(c.Municipio, instituicao.Municipio());
        Preencher(c.Instituicao, m_logica.ListarInstituicoesSuperiores(slot.CodigoMunicipio));
        Selecionar(c.Instituicao, instituicao.Nome());
        for (QComboBox* caixa : {c.UF, c.Municipio, c.Instituicao})
            caixa->setEnabled(true);
        c.Tipo->setText(instituicao.TipoInstituicao());
        c.DepAdmin->setText(instituicao.DependenciaAdministrativa());
        c.NaoCadastrada->setChecked(false);
    }
}

void TUICadastroServidores::AtualizarCursosSuperiores()
{
    TListaCursosSuperiores& cursos = *m_servidor.CursosSuperiores();
    for (int n = 1; n <= 3; ++n) {
        const TSlotCurso& slot = m_cursos[size_t(n - 1)];
        TCursoSuperior* curso = cursos.PorOrdem(n);
        if (!slot.Preenchido() && slot.CodigoInstituicao <= 0) {
            if (curso)
                curso->SetAcoes({EnAcao::Exclusao});
            continue;
        }
        if (curso) {
            curso->SetAcoes({EnAcao::Alteracao});
        } else {
            auto novo = std::make_unique<TCursoSuperior>();
            novo->SetAcoes({EnAcao::Inclusao});
            curso = cursos.Adiciona(std::move(novo));
        }
        // The logic saves by the codes: names and degree stay as loaded.
        curso->SetCodigoCursoSuperior(slot.CodigoCurso);
        curso->SetCodigoInstituicaoSuperior(slot.CodigoInstituicao);
        curso->SetOrdemCursoSuperior(n);
        curso->SetAnoConclusao(m_controlesCursos[size_t(n - 1)].Ano->text().trimmed().toInt());
    }
}

void TUICadastroServidores::ListarCursos(int n)
{
    const TControlesCurso& c = m_controlesCursos[size_t(n - 1)];
    Recarregar(c.Curso, m_logica.ListarCursosSuperiores(c.Area->currentText(), c.Grau->currentText()));
    // The course kept by the new list (if any) gives the slot its code.
    CursoCursoChange(n);
}

void TUICadastroServidores::ListarInstituicoes(int n)
{
    const TControlesCurso& c = m_controlesCursos[size_t(n - 1)];
    TSlotCurso& slot = m_cursos[size_t(n - 1)];
    Recarregar(c.Instituicao, m_logica.ListarInstituicoesSuperiores(slot.CodigoMunicipio));
    slot.CodigoInstituicao = 0;
    if (!c.Instituicao->currentText().isEmpty())
        slot.CodigoInstituicao = m_logica.CodigoInstituicaoSuperior(c.Instituicao->currentText(), slot.CodigoMunicipio);
    MostrarInstituicao(n);
}

void TUICadastroServidores::MostrarInstituicao(int n)
{
    const TControlesCurso& c = m_controlesCursos[size_t(n - 1)];
    const std::unique_ptr<TInstituicaoSuperior> instituicao =
        m_logica.RecuperarInstituicaoSuperior(m_cursos[size_t(n - 1)].CodigoInstituicao);
    // A failed lookup leaves the texts as they were.
    if (!instituicao)
        return;
    c.DepAdmin->setText(instituicao->DependenciaAdministrativa());
    c.Tipo->setText(instituicao->TipoInstituicao());
}

void TUICadastroServidores::CursoGrauChange(int n)
{
    const TControlesCurso& c = m_controlesCursos[size_t(n - 1)];
    if (c.Grau->currentText().isEmpty()) {
        m_cursos[size_t(n - 1)].CodigoCurso.clear();
        Preencher(c.Curso, {});
        return;
    }
    ListarCursos(n);
}

void TUICadastroServidores::CursoAreaChange(int n)
{
    const TControlesCurso& c = m_controlesCursos[size_t(n - 1)];
    TSlotCurso& slot = m_cursos[size_t(n - 1)];
    if (c.Area->currentText().isEmpty()) {
        slot.CodigoArea = 0;
        slot.CodigoCurso.clear();
        Preencher(c.Curso, {});
        return;
    }
    slot.CodigoArea = m_logica.CodigoAreaCursoSuperior(c.Area->currentText());
    ListarCursos(n);
}

void TUICadastroServidores::CursoCursoChange(int n)
{
    const TControlesCurso& c = m_controlesCursos[size_t(n - 1)];
    TSlotCurso& slot = m_cursos[size_t(n - 1)];
    slot.CodigoCurso = c.Curso->currentText().isEmpty()
                           ? QString()
                           : m_logica.CodigoCursoSuperior(slot.CodigoArea, c.Curso->currentText());
}

void TUICadastroServidores::CursoUFChange(int n)
{
    const TControlesCurso& c = m_controlesCursos[size_t(n - 1)];
    TSlotCurso& slot = m_cursos[size_t(n - 1)];
    const QString uf = c.UF->currentText();
    if (uf.isEmpty()) {
        slot.CodigoUF = slot.CodigoMunicipio = slot.CodigoInstituicao = 0;
        Preencher(c.Municipio, {});
        Preencher(c.Instituicao, {});
        c.Tipo->clear();
        c.DepAdmin->clear();
        return;
    }
    TLGConfiguracoes& config = Configuracoes();
    slot.CodigoUF = config.CodigoUF(uf);
    Recarregar(c.Municipio, config.ListarMunicipios(uf));
    slot.CodigoMunicipio =
        c.Municipio->currentText().isEmpty() ? 0 : config.CodigoMunicipio(c.Municipio->currentText(), slot.CodigoUF);
    ListarInstituicoes(n);
}

void TUICadastroServidores::CursoMunicipioChange(int n)
{
    const TControlesCurso& c = m_controlesCursos[size_t(n - 1)];
    TSlotCurso& slot = m_cursos[size_t(n - 1)];
    if (c.Municipio->currentText().isEmpty()) {
        slot.CodigoMunicipio = slot.CodigoInstituicao = 0;
        Preencher(c.Instituicao, {});
        return;
    }
    slot.CodigoMunicipio = Configuracoes().CodigoMunicipio(c.Municipio->currentText(), slot.CodigoUF);
    ListarInstituicoes(n);
}

void TUICadastroServidores::CursoInstituicaoChange(int n)
{
    const TControlesCurso& c = m_controlesCursos[size_t(n - 1)];
    TSlotCurso& slot = m_cursos[size_t(n - 1)];
    if (c.Instituicao->currentText().isEmpty()) {
        slot.CodigoInstituicao = 0;
        c.Tipo->clear();
        c.DepAdmin->clear();
        return;
    }
    slot.CodigoInstituicao = m_logica.CodigoInstituicaoSuperior(c.Instituicao->currentText(), slot.CodigoMunicipio);
    MostrarInstituicao(n);
}

void TUICadastroServidores::CursoNaoCadastradaClick(int)
{
    AplicarInstituicaoNaoCadastrada();
}

void TUICadastroServidores::CursoBackspace(int n, QComboBox* caixa)
{
    const TControlesCurso& c = m_controlesCursos[size_t(n - 1)];
    TSlotCurso& slot = m_cursos[size_t(n - 1)];
    if (caixa == c.Area) {
        c.Area->setCurrentIndex(-1);
        Preencher(c.Curso, {});
        slot.CodigoArea = 0;
        slot.CodigoCurso.clear();
    } else if (caixa == c.Curso) {
        c.Curso->setCurrentIndex(-1);
        slot.CodigoCurso.clear();
    } else if (caixa == c.UF) {
        c.UF->setCurrentIndex(-1);
        Preencher(c.Municipio, {});
        Preencher(c.Instituicao, {});
        c.Tipo->clear();
        c.DepAdmin->clear();
        slot.CodigoUF = slot.CodigoMunicipio = slot.CodigoInstituicao = 0;
    }
}

bool TUICadastroServidores::CursoCursoExit(int n)
{
    TSlotCurso& slot = m_cursos[size_t(n - 1)];
    if (!slot.Preenchido())
        return true;
    bool repetido = false;
    for (int outro = 1; outro <= 3; ++outro)
        repetido = repetido || (outro != n && m_cursos[size_t(outro - 1)].CodigoCurso == slot.CodigoCurso);
    if (!repetido)
        return true;
    const TControlesCurso& c = m_controlesCursos[size_t(n - 1)];
    TMensagem::Informacao(QStringLiteral("O curso superior selecionado já foi informado para outro curso."));
    c.Curso->setCurrentIndex(-1);
    Preencher(c.Instituicao, {});
    c.Tipo->clear();
    c.DepAdmin->clear();
    slot.CodigoCurso.clear();
    slot.CodigoInstituicao = 0;
    c.Curso->setFocus();
    return false;
}

bool TUICadastroServidores::AnoConclusaoExit(int n)
{
    QLineEdit* ano = m_controlesCursos[size_t(n - 1)].Ano;
    const QString texto = ano->text().trimmed();
    if (texto.isEmpty())
        return true;
    const int anoBase = Configuracoes().AnoBaseCensoInicial();
    const int valor = texto.toInt();
    if (valor > TLGServidores::kAnoMinimoConclusao && valor <= anoBase)
        return true;
    ControlUtils::ExibirMensagemFocar(QStringLiteral("O campo Ano conclusão informado deve ser posterior a %1 e "
                                                     "anterior a %2.")
                                          .arg(TLGServidores::kAnoMinimoConclusao)
                                          .arg(anoBase + 1),
                                      ano, 3);
    return false;
}

// The course checks of a staff member with higher education, slot by slot.
QList<TUICadastro::TPasso> TUICadastroServidores::PassosCursos()
{
    QList<TPasso> passos;
    const auto slot = [this](int n) -> const TSlotCurso& { return m_cursos[size_t(n - 1)]; };
    const auto controles = [this](int n) -> const TControlesCurso& { return m_controlesCursos[size_t(n - 1)]; };
    const auto anoVazio = [controles](int n) { return controles(n).Ano->text().trimmed().isEmpty(); };
    const auto semAno = [slot, controles, anoVazio](int n) {
        return slot(n).Preenchido() && anoVazio(n) && controles(n).Ano->isEnabled();
    };
    const auto semInstituicao = [slot](int n) { return slot(n).Preenchido() && slot(n).CodigoInstituicao == 0; };
    const auto soResto = [slot, anoVazio](int n) {
        return !slot(n).Preenchido() && (!anoVazio(n) || slot(n).CodigoInstituicao > 0);
    };
    const auto localSemInstituicao = [slot, controles](int n) {
        return slot(n).CodigoInstituicao == 0 &&
               (!controles(n).UF->currentText().isEmpty() || !controles(n).Municipio->currentText().isEmpty());
    };
    passos.append({[slot] { return !slot(1).Preenchido() && !slot(2).Preenchido() && !slot(3).Preenchido(); },
                   DadosObrigatorios(QStringLiteral("Curso 1")), controles(1).Ano});
    passos.append({[semAno] { return semAno(1); }, DadosObrigatorios(QStringLiteral("Curso 1")), controles(1).Ano});
    for (int n = 1; n <= 3; ++n) {
        const QString curso = QStringLiteral("curso %1").arg(n);
        const QString instituicao = QStringLiteral("instituição do curso %1").arg(n);
        if (n > 1)
            passos.append({[semAno, n] { return semAno(n); }, DadosObrigatorios(curso), controles(n).Ano});
        passos.append({[semInstituicao, n] { return semInstituicao(n); }, DadosObrigatorios(instituicao),
                       controles(n).UF});
        passos.append({[soResto, n] { return soResto(n); }, DadosObrigatorios(curso), controles(n).Ano});
        if (n == 1)
            passos.append({[slot] { return !slot(1).Preenchido() && (slot(2).Preenchido() || slot(3).Preenchido()); },
                           QStringLiteral("O preenchimento dos dados do curso 1 é obrigatório quando o curso 2 ou o "
                                          "curso 3 estiverem sido informados."),
                           controles(1).Ano});
        if (n == 2)
            passos.append({[slot] { return !slot(2).Preenchido() && slot(3).Preenchido(); },
                           QStringLiteral("O preenchimento dos dados do curso 2 é obrigatório quando o curso 3 tiver "
                                          "sido informado."),
                           controles(2).Ano});
        passos.append({[localSemInstituicao, n] { return localSemInstituicao(n); }, DadosObrigatorios(instituicao),
                       controles(n).UF});
    }
    return passos;
}

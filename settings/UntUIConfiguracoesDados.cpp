// The settings window: preparing, navigating between areas, loading the
// pages from the settings object, checking them on OK and saving them.
#include "UntUIConfiguracoes.h"

#include "ClsAplicacao.h"
#include "ClsChavesIni.h"
#include "ClsMensagem.h"
#include "EnumFormatosImpressaoBoletim.h"
#include "NxqMorUtils.h"
#include "UntExcecoes.h"
#include "UntLGConfiguracoes.h"

#include "ui_UntUIConfiguracoes.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>

using namespace EnModuloConfiguracoes;

namespace {

const QString kFormatoData = QStringLiteral("dd/MM/yyyy");

// The hourglass while OK runs.
struct TAmpulheta {
    TAmpulheta() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TAmpulheta() { QApplication::restoreOverrideCursor(); }
    TAmpulheta(const TAmpulheta&) = delete;
    TAmpulheta& operator=(const TAmpulheta&) = delete;
};

// The text of a masked field, or empty when no digit was typed.
QString TextoMascara(const QLineEdit* campo)
{
    return MorUtils::SomenteNumeros(campo->text()).isEmpty() ? QString() : campo->text();
}

QDate Data(const QLineEdit* campo)
{
    return QDate::fromString(TextoMascara(campo), kFormatoData);
}

void MostrarData(QLineEdit* campo, const QDate& data)
{
    campo->setText(data.isValid() ? data.toString(kFormatoData) : QString());
}

void MostrarAno(QLineEdit* campo, int ano)
{
    campo->setText(ano > 0 ? QString::number(ano) : QString());
}

// A radio pair may have neither button chosen.
void Marcar(QRadioButton* botao, bool marcado)
{
    botao->setAutoExclusive(false);
    botao->setChecked(marcado);
    botao->setAutoExclusive(true);
}

// The entry with the text; otherwise the one with the other text.
void Selecionar(QComboBox* combo, const QString& texto, const QString& alternativa)
{
    int i = combo->findText(texto.trimmed());
    if (i < 0)
        i = combo->findText(alternativa);
    combo->setCurrentIndex(i);
}

// "O preenchimento do campo "Nome" é obrigatório.": the establishment's
// checks quote the field with double quotes.
QString Obrigatorio(const QString& campo)
{
    return QStringLiteral("O preenchimento do campo \"%1\" é obrigatório.").arg(campo);
}

constexpr int kSubPaginaCarteira = 2;

QIcon IconeArea(const QStyle* estilo, Valores area)
{
    static const QStyle::StandardPixmap icones[kQuantidade] = {
        QStyle::SP_ComputerIcon,           QStyle::SP_DesktopIcon,   QStyle::SP_FileDialogListView,
        QStyle::SP_FileIcon,               QStyle::SP_DirOpenIcon,   QStyle::SP_DriveHDIcon,
        QStyle::SP_FileDialogDetailedView, QStyle::SP_DirHomeIcon,   QStyle::SP_FileDialogInfoView,
        QStyle::SP_DirIcon,                QStyle::SP_DirLinkIcon};
    return estilo->standardIcon(icones[area]);
}

}  // namespace

// Preparing ---------------------------------------------------------------

void TUIConfiguracoes::Preparar(const QStringList& areasPermitidas)
{
    if (!m_config.Conectado()) {
        m_modo = EnModo::NaoConectado;
    } else {
        m_estabelecimentoIncompleto = m_config.RazaoSocialEmitente().trimmed().isEmpty()
            || m_config.CodigoUFEmitente() < 1 || m_config.CodigoMunicipioEmitente() < 1;
        m_modo = m_estabelecimentoIncompleto ? EnModo::SomenteEstabelecimento : EnModo::Normal;
    }
    MontarListaOpcoes(areasPermitidas);
    m_ui->PgcConfiguracoes->setCurrentIndex(m_modo == EnModo::SomenteEstabelecimento ? EstabelecimentoEnsino : Geral);
    m_ui->BtnRestaurarPadroes->setVisible(m_modo == EnModo::Normal);
    m_ui->BtnNotasVersao->setEnabled(!m_config.EnderecoNotasVersao().trimmed().isEmpty());
    HabilitarBotoesListas();
    Proteger(QStringLiteral("carregar as configurações"), [this] {
        if (m_modo == EnModo::NaoConectado)
            CarregarGeral();
        else
            CarregarCampos();
    });
    if (m_ui->LstOpcoes->count() > 0)
        m_ui->LstOpcoes->setCurrentRow(0);
}

void TUIConfiguracoes::MontarListaOpcoes(const QStringList& areasPermitidas)
{
    m_areas.clear();
    switch (m_modo) {
    case EnModo::NaoConectado:
        m_areas << Geral;
        break;
    case EnModo::SomenteEstabelecimento:
        m_areas << EstabelecimentoEnsino;
        break;
    case EnModo::Normal:
        for (int codigo = 0; codigo < kQuantidade; ++codigo) {
            const Valores area = CodigoToModuloConfiguracoes(codigo);
            if (AreaDisponivel(area) && areasPermitidas.contains(ToStr(area)))
                m_areas << area;
        }
        break;
    }
    const QSignalBlocker bloqueio(m_ui->LstOpcoes);
    m_ui->LstOpcoes->clear();
    for (Valores area : m_areas) {
        auto* item = new QListWidgetItem(IconeArea(style(), area), ToStr(area), m_ui->LstOpcoes);
        item->setData(Qt::UserRole, int(area));
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
    }
}

void TUIConfiguracoes::CarregarCampos()
{
    CarregarGeral();
    m_ui->ChkFecharJanelas->setChecked(m_config.FecharJanelas());
    CarregarModulos();
    CarregarDocumentos();
    m_ui->EdtPrazoDevolucaoLivro->setText(QString::number(m_config.PrazoDevolucaoLivro()));
    Marcar(m_ui->RdbConsumido, m_config.SaidaConsumido());
    Marcar(m_ui->RdbSaldoAtual, m_config.SaidaSaldoAtual() && !m_config.SaidaConsumido());
    CarregarCenso();
    CarregarEndereco(m_estabelecimento, m_config.RazaoSocialEmitente(), m_config.CNPJEmitente(),
                     m_config.EnderecoEmitente(), m_config.BairroEmitente(), m_config.CodigoUFEmitente(),
                     m_config.CodigoMunicipioEmitente(), m_config.CEPEmitente(), m_config.TelefoneEmitente(),
                     m_config.EmailEmitente());
    // The establishment's UF and city are chosen once, while missing.
    m_estabelecimento.UF->setEnabled(m_estabelecimento.CodigoUF == 0);
    m_estabelecimento.LblUF->setEnabled(m_estabelecimento.CodigoUF == 0);
    m_estabelecimento.Cidade->setEnabled(m_estabelecimento.CodigoMunicipio == 0);
    m_estabelecimento.LblCidade->setEnabled(m_estabelecimento.CodigoMunicipio == 0);
    CarregarEndereco(m_entidade, m_config.NomeSecretaria(), QString(), m_config.EnderecoSecretaria(),
                     m_config.BairroSecretaria(), m_config.CodigoUFSecretaria(), m_config.CodigoMunicipioSecretaria(),
                     m_config.CEPSecretaria(), m_config.TelefoneSecretaria(), QString());
    CarregarListas();
}

void TUIConfiguracoes::CarregarGeral()
{
    m_ui->EdtCaminhoBanco->setText(m_config.CaminhoBanco());
    m_ui->ChkValidarCPF_CNPJ->setChecked(m_config.ValidarCPF_CNPJ());
    m_ui->ChkVerificarDocsRepetidos->setChecked(m_config.VerificarDocsRepetidos());
    m_ui->ChkPreencherCidades_UFs->setChecked(m_config.PreencherCidades_UFs());
}

void TUIConfiguracoes::CarregarModulos()
{
    for (TOrdemModulo& m : m_modulos) {
        // A text the combo does not list would be saved as nothing: the
        // module's default is shown instead.
        const QString& chave = m.Padrao.Chave;
        Selecionar(m.Campo, m_config.CampoModulo(chave), m.Padrao.Campo);
        Selecionar(m.Ordem, m_config.OrdemModulo(chave), m.Padrao.Direcao);
        Selecionar(m.Visao, m_config.VisaoModulo(chave), m.Visoes.value(0));
    }
}

void TUIConfiguracoes::CarregarDocumentos()
{
    m_ui->ChkImprimirBoletim->setChecked(m_config.ImprimirBoletim());
    m_ui->ChkImprimirTransferencia->setChecked(m_config.ImprimirTransferencia());
    m_ui->ChkImprimirHistorico->setChecked(m_config.ImprimirHistorico());
    m_ui->ChkImprimirAta->setChecked(m_config.ImprimirAta());
    const int formato = m_config.BoletinsImpressos();
    m_ui->CbxBoletinsImpressos->setCurrentIndex(formato >= 0 && formato < m_ui->CbxBoletinsImpressos->count() ? formato : -1);
    Marcar(m_ui->RdbPorLinhas, m_config.OrdemPreenchimento() == 1);
    Marcar(m_ui->RdbPorColunas, m_config.OrdemPreenchimento() == 2);

    const QSignalBlocker bloqueio(m_ui->RdbDataInformada);
    Marcar(m_ui->RdbDataUltimoDiaAno, m_config.ValidadeCarteiraTermino());
    Marcar(m_ui->RdbDataInformada, m_config.ValidadeCarteiraInformada() && !m_config.ValidadeCarteiraTermino());
    m_ui->MskDataValidadeCarteira->setEnabled(m_ui->RdbDataInformada->isChecked());
    MostrarData(m_ui->MskDataValidadeCarteira,
                m_ui->RdbDataInformada->isChecked() ? m_config.DataValidadeCarteira() : QDate());
}

void TUIConfiguracoes::CarregarCenso()
{
    MostrarAno(m_ui->EdtAnoBaseCensoInicial, m_config.AnoBaseCensoInicial());
    MostrarData(m_ui->MskDataReferenciaCensoInicial, m_config.DataReferenciaCensoInicial());
    MostrarAno(m_ui->EdtAnoBaseCensoFinal, m_config.AnoBaseCensoFinal());
    MostrarData(m_ui->MskDataReferenciaCensoFinal, m_config.DataReferenciaCensoFinal());
}

void TUIConfiguracoes::CarregarEndereco(TEndereco& e, const QString& nome, const QString& cnpj,
                                        const QString& logradouro, const QString& bairro, int codigoUF,
                                        int codigoMunicipio, const QString& cep, const QString& telefone,
                                        const QString& email)
{
    e.Nome->setText(nome);
    if (e.CNPJ)
        e.CNPJ->setText(cnpj);
    e.Endereco->setText(logradouro);
    e.Bairro->setText(bairro);
    if (e.Email)
        e.Email->setText(email);

    // Showing the stored choice is not a change: no code or CEP is recomputed.
    const QSignalBlocker bloqueioUF(e.UF);
    const QSignalBlocker bloqueioCidade(e.Cidade);
    e.UF->clear();
    e.UF->addItems(m_config.ListarUFs());
    e.CodigoUF = 0;
    e.CodigoMunicipio = 0;
    const int uf = e.UF->findText(m_config.SiglaUF(codigoUF));
    e.UF->setCurrentIndex(codigoUF > 0 ? uf : -1);
    e.Cidade->clear();
    if (e.UF->currentIndex() >= 0) {
        e.CodigoUF = codigoUF;
        e.Cidade->addItems(m_config.ListarMunicipios(e.UF->currentText()));
        const int cidade = e.Cidade->findText(m_config.NomeMunicipio(codigoMunicipio));
        e.Cidade->setCurrentIndex(codigoMunicipio > 0 ? cidade : -1);
        if (e.Cidade->currentIndex() >= 0)
            e.CodigoMunicipio = codigoMunicipio;
    }
    e.CEP->setText(cep);
    e.Telefone->setText(telefone);
    CarregarLogo(e, false);
}

// Showing and navigating ----------------------------------------------------

void TUIConfiguracoes::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    if (m_exibida)
        return;
    m_exibida = true;
    FormShow();
}

void TUIConfiguracoes::FormShow()
{
    if (m_modo == EnModo::Normal && m_areas.isEmpty()) {
        TMensagem::Aviso(QStringLiteral("Este usuário não possui permissão para acessar as configurações do sistema."));
        QTimer::singleShot(0, this, &QDialog::reject);
        return;
    }
    FocarPrimeiroCampo();
}

bool TUIConfiguracoes::Oferecida(Valores area) const
{
    return m_areas.contains(area);
}

Valores TUIConfiguracoes::AreaAtiva() const
{
    return CodigoToModuloConfiguracoes(m_ui->PgcConfiguracoes->currentIndex());
}

void TUIConfiguracoes::OpcaoSelecionada(int linha)
{
    if (linha < 0 || linha >= m_areas.size())
        return;
    const Valores area = m_areas.at(linha);
    m_ui->PgcConfiguracoes->setCurrentIndex(area);
    if (area == Documentos)
        m_ui->PgcDocumentos->setCurrentIndex(0);
}

void TUIConfiguracoes::AtivarArea(Valores area)
{
    m_ui->PgcConfiguracoes->setCurrentIndex(area);
    SincronizarListaOpcoes();
}

void TUIConfiguracoes::SincronizarListaOpcoes()
{
    const QSignalBlocker bloqueio(m_ui->LstOpcoes);
    m_ui->LstOpcoes->setCurrentRow(int(m_areas.indexOf(AreaAtiva())));
}

QWidget* TUIConfiguracoes::PrimeiroCampo(Valores area) const
{
    switch (area) {
    case Geral:
        return m_ui->EdtCaminhoBanco;
    case Exibir:
        return m_ui->ChkFecharJanelas;
    case Modulos:
        return m_modulos.isEmpty() ? nullptr : m_modulos.first().Campo;
    case Documentos:
        return m_ui->ChkImprimirBoletim;
    case Biblioteca:
        return m_ui->EdtPrazoDevolucaoLivro;
    case CensoEscolar:
        return m_ui->EdtAnoBaseCensoInicial;
    case Cargos:
        return m_ui->LstCargos;
    case CalendariosEscolares:
        return m_ui->LstTiposEventos;
    case EstabelecimentoEnsino:
        return m_estabelecimento.Nome;
    case EntidadeMantenedora:
        return m_entidade.Nome;
    default:
        return nullptr;
    }
}

void TUIConfiguracoes::FocarPrimeiroCampo()
{
    if (QWidget* campo = PrimeiroCampo(AreaAtiva()); campo && campo->isEnabled())
        campo->setFocus(Qt::OtherFocusReason);
}

// OK --------------------------------------------------------------------

void TUIConfiguracoes::BtnOkClick()
{
    TAmpulheta ampulheta;
    if (m_modo == EnModo::NaoConectado) {
        const QString anterior = m_config.CaminhoBanco();
        m_config.SetCaminhoBanco(m_ui->EdtCaminhoBanco->text().trimmed());
        try {
            m_config.GravarArquivoIni();
        } catch (const std::exception& erro) {
            m_config.SetCaminhoBanco(anterior);
            TMensagem::ErroInesperado(erro, QStringLiteral("salvar as configurações"));
            return;
        }
        accept();
        return;
    }

    if (const std::optional<TFalha> falha = ValidarCampos()) {
        ExibirFalha(*falha);
        return;
    }
    const bool caminhoAlterado =
        Oferecida(Geral) && m_ui->EdtCaminhoBanco->text().trimmed() != m_config.CaminhoBanco();
    // The event types deleted in the window leave the database now, inside
    // the window's unit of work; one that another workstation started using
    // meanwhile is warned of and stays.
    m_config.AplicarAlteracoesTiposEventos(m_tiposEventos.get());
    CarregarTiposEventos();
    GravarCampos();
    if (!Salvar())
        return;
    if (caminhoAlterado) {
        TMensagem::Informacao(QStringLiteral("O sistema será finalizado para que as configurações sejam atualizadas."));
        Aplicacao::SolicitarTermino();
    }
    accept();
}

std::optional<TUIConfiguracoes::TFalha> TUIConfiguracoes::ValidarCampos() const
{
    if (Oferecida(EstabelecimentoEnsino)) {
        const TEndereco& e = m_estabelecimento;
        const QString nome = e.Nome->text().trimmed();
        if (nome.isEmpty())
            return TFalha{Obrigatorio(QStringLiteral("Nome")), EstabelecimentoEnsino, e.Nome};
        if (nome.size() < 2)
            return TFalha{QStringLiteral("O campo Nome precisa ter no mínimo dois caracteres."), EstabelecimentoEnsino,
                          e.Nome};
        if (e.CodigoUF < 1)
            return TFalha{Obrigatorio(QStringLiteral("UF")), EstabelecimentoEnsino, e.UF};
        if (e.CodigoMunicipio < 1)
            return TFalha{Obrigatorio(QStringLiteral("Cidade")), EstabelecimentoEnsino, e.Cidade};
        const QString cep = MorUtils::SomenteNumeros(e.CEP->text());
        if (!cep.isEmpty() && cep.size() < 8)
            return TFalha{QStringLiteral("O CEP informado é inválido."), EstabelecimentoEnsino, e.CEP};
        const QString cnpj = MorUtils::SomenteNumeros(e.CNPJ->text());
        if (!cnpj.isEmpty() && !MorUtils::ValidarCNPJ(cnpj))
            return TFalha{QStringLiteral("O CNPJ informado é inválido."), EstabelecimentoEnsino, e.CNPJ};
    }
    if (Oferecida(Documentos) && m_ui->RdbDataInformada->isChecked() && TextoMascara(m_ui->MskDataValidadeCarteira).isEmpty())
        return TFalha{QStringLiteral("O preenchimento da data é obrigatório quando a opção 'Data informada' estiver marcada."),
                      Documentos, m_ui->MskDataValidadeCarteira, kSubPaginaCarteira};
    if (Oferecida(CensoEscolar)) {
        if (m_ui->EdtAnoBaseCensoInicial->text().toInt() == 0)
            return TFalha{MensagemCampoObrigatorio(QStringLiteral("Ano letivo base - Censo inicial")), CensoEscolar,
                          m_ui->EdtAnoBaseCensoInicial};
        if (TextoMascara(m_ui->MskDataReferenciaCensoInicial).isEmpty())
            return TFalha{MensagemCampoObrigatorio(QStringLiteral("Data de referência - Censo inicial")), CensoEscolar,
                          m_ui->MskDataReferenciaCensoInicial};
        if (m_ui->EdtAnoBaseCensoFinal->text().toInt() == 0)
            return TFalha{MensagemCampoObrigatorio(QStringLiteral("Ano letivo base - Censo final")), CensoEscolar,
                          m_ui->EdtAnoBaseCensoFinal};
        if (TextoMascara(m_ui->MskDataReferenciaCensoFinal).isEmpty())
            return TFalha{MensagemCampoObrigatorio(QStringLiteral("Data de referência - Censo final")), CensoEscolar,
                          m_ui->MskDataReferenciaCensoFinal};
    }
    return std::nullopt;
}

void TUIConfiguracoes::ExibirFalha(const TFalha& falha)
{
    TMensagem::Aviso(falha.Mensagem);
    AtivarArea(falha.Area);
    if (falha.SubPagina >= 0)
        m_ui->PgcDocumentos->setCurrentIndex(falha.SubPagina);
    if (falha.Campo && falha.Campo->isEnabled())
        falha.Campo->setFocus(Qt::OtherFocusReason);
}

void TUIConfiguracoes::GravarCampos()
{
    TLGConfiguracoes& c = m_config;
    if (Oferecida(Geral)) {
        c.SetCaminhoBanco(m_ui->EdtCaminhoBanco->text().trimmed());
        c.SetValidarCPF_CNPJ(m_ui->ChkValidarCPF_CNPJ->isChecked());
        c.SetVerificarDocsRepetidos(m_ui->ChkVerificarDocsRepetidos->isChecked());
        c.SetPreencherCidades_UFs(m_ui->ChkPreencherCidades_UFs->isChecked());
    }
    if (Oferecida(Exibir)) {
        c.SetFecharJanelas(m_ui->ChkFecharJanelas->isChecked());
        // The window offers no control for fonts and colours: they return to
        // their defaults.
        c.SetCorCampoSelecionado(ChavesIni::CorCampoSelecionado.Padrao);
        c.SetNome(ChavesIni::Padrao(ChavesIni::Nome));
        c.SetTamanho(ChavesIni::Tamanho.Padrao);
        c.SetCor(ChavesIni::Cor.Padrao);
        c.SetNegrito(ChavesIni::Negrito.Padrao);
        c.SetItalico(ChavesIni::Italico.Padrao);
        c.SetSublinhado(ChavesIni::Sublinhado.Padrao);
    }
    if (Oferecida(Modulos)) {
        for (const TOrdemModulo& m : m_modulos) {
            c.SetCampoModulo(m.Padrao.Chave, m.Campo->currentText().trimmed());
            c.SetOrdemModulo(m.Padrao.Chave, m.Ordem->currentText().trimmed());
            c.SetVisaoModulo(m.Padrao.Chave, m.Visao->currentText().trimmed());
        }
    }
    if (Oferecida(Documentos)) {
        c.SetImprimirBoletim(m_ui->ChkImprimirBoletim->isChecked());
        c.SetImprimirTransferencia(m_ui->ChkImprimirTransferencia->isChecked());
        c.SetImprimirHistorico(m_ui->ChkImprimirHistorico->isChecked());
        c.SetImprimirAta(m_ui->ChkImprimirAta->isChecked());
        c.SetBoletinsImpressos(
            EnFormatosImpressaoBoletim::StrToFormatoImpressaoBoletim(m_ui->CbxBoletinsImpressos->currentText()));
        if (m_ui->RdbPorLinhas->isChecked())
            c.SetOrdemPreenchimento(1);
        else if (m_ui->RdbPorColunas->isChecked())
            c.SetOrdemPreenchimento(2);
        c.SetValidadeCarteiraTermino(m_ui->RdbDataUltimoDiaAno->isChecked());
        c.SetValidadeCarteiraInformada(m_ui->RdbDataInformada->isChecked());
        c.SetDataValidadeCarteira(m_ui->MskDataValidadeCarteira->isEnabled() ? Data(m_ui->MskDataValidadeCarteira) : QDate());
    }
    if (Oferecida(Biblioteca))
        c.SetPrazoDevolucaoLivro(m_ui->EdtPrazoDevolucaoLivro->text().toInt());
    if (Oferecida(Merenda)) {
        c.SetSaidaConsumido(m_ui->RdbConsumido->isChecked());
        c.SetSaidaSaldoAtual(m_ui->RdbSaldoAtual->isChecked());
    }
    if (Oferecida(CensoEscolar)) {
        c.SetAnoBaseCensoInicial(m_ui->EdtAnoBaseCensoInicial->text().toInt());
        c.SetDataReferenciaCensoInicial(Data(m_ui->MskDataReferenciaCensoInicial));
        c.SetAnoBaseCensoFinal(m_ui->EdtAnoBaseCensoFinal->text().toInt());
        c.SetDataReferenciaCensoFinal(Data(m_ui->MskDataReferenciaCensoFinal));
    }
    GravarEnderecos();
}

void TUIConfiguracoes::GravarEnderecos()
{
    TLGConfiguracoes& c = m_config;
    if (Oferecida(EstabelecimentoEnsino)) {
        const TEndereco& e = m_estabelecimento;
        c.SetRazaoSocialEmitente(e.Nome->text().trimmed());
        c.SetCNPJEmitente(TextoMascara(e.CNPJ));
        c.SetEnderecoEmitente(e.Endereco->text().trimmed());
        c.SetBairroEmitente(e.Bairro->text().trimmed());
        c.SetCodigoUFEmitente(e.CodigoUF);
        c.SetCodigoMunicipioEmitente(e.CodigoMunicipio);
        c.SetCEPEmitente(TextoMascara(e.CEP));
        c.SetTelefoneEmitente(TextoMascara(e.Telefone));
        c.SetEmailEmitente(e.Email->text());
    }
    if (Oferecida(EntidadeMantenedora)) {
        const TEndereco& e = m_entidade;
        c.SetNomeSecretaria(e.Nome->text().trimmed());
        c.SetEnderecoSecretaria(e.Endereco->text().trimmed());
        c.SetBairroSecretaria(e.Bairro->text().trimmed());
        c.SetCodigoUFSecretaria(e.CodigoUF);
        c.SetCodigoMunicipioSecretaria(e.CodigoMunicipio);
        c.SetCEPSecretaria(TextoMascara(e.CEP));
        c.SetTelefoneSecretaria(TextoMascara(e.Telefone));
    }
}

bool TUIConfiguracoes::Salvar()
{
    // The database first: when it refuses, nothing has been written anywhere.
    if (!m_config.PersistirConfiguracoesBanco()) {
        DesfazerGravacao();
        TMensagem::Erro(QStringLiteral(
            "Ocorreu um erro ao tentar salvar as configurações. A operação não pôde ser realizada."));
        return false;
    }
    try {
        m_config.GravarArquivoIni();
    } catch (const std::exception& erro) {
        DesfazerGravacao();
        TMensagem::ErroInesperado(erro, QStringLiteral("salvar as configurações"));
        return false;
    }
    return true;
}

void TUIConfiguracoes::DesfazerGravacao()
{
    // The settings object goes back to what is stored, so the rest of the
    // program never reads values that were not saved; the logos chosen here
    // stay, as they do on Cancel. The window keeps its fields and its
    // transaction, so OK can be tried again.
    const QString logoEstabelecimento = m_config.CaminhoLogoEstabelecimento();
    const QString logoEntidade = m_config.CaminhoLogoEntidade();
    m_config.CancelarTransacao();
    m_config.LerArquivoIni();
    m_config.CarregarConfiguracoesBanco();
    m_config.SetCaminhoLogoEstabelecimento(logoEstabelecimento);
    m_config.SetCaminhoLogoEntidade(logoEntidade);
    m_config.IniciarTransacao();
    // The rollback undid the lists' changes too: the pages show what is
    // stored again.
    CarregarListas();
}

// Cancel and "Restaurar padrão" --------------------------------------------

void TUIConfiguracoes::BtnCancelarClick()
{
    reject();
}

void TUIConfiguracoes::BtnRestaurarPadroesClick()
{
    if (!TMensagem::Confirmacao(QStringLiteral(
            "Ao restaurar a configuração padrão, todos os ajustes realizados nas opções de configuração serão "
            "perdidos, exceto os dados do local do banco de dados, estabelecimento de ensino e entidade mantenedora. "
            "Tem certeza que deseja continuar?")))
        return;
    // The defaults of Configuracao.ini, but for the window's own three:
    // transfers by school year, newest first; no report-card format chosen
    // (OK then saves the file's default); a loan period of a week.
    const QList<QPair<QCheckBox*, TChaveBooleano>> caixas = {
        {m_ui->ChkValidarCPF_CNPJ, ChavesIni::ValidarCPF_CNPJ},
        {m_ui->ChkVerificarDocsRepetidos, ChavesIni::VerificarDocsRepetidos},
        {m_ui->ChkPreencherCidades_UFs, ChavesIni::PreencherCidades_UFs},
        {m_ui->ChkFecharJanelas, ChavesIni::FecharJanelas},
        {m_ui->ChkImprimirBoletim, ChavesIni::ImprimirBoletim},
        {m_ui->ChkImprimirTransferencia, ChavesIni::ImprimirTransferencia},
        {m_ui->ChkImprimirHistorico, ChavesIni::ImprimirHistorico},
        {m_ui->ChkImprimirAta, ChavesIni::ImprimirAta},
    };
    for (const auto& [caixa, chave] : caixas)
        caixa->setChecked(chave.Padrao);
    // A grid may restore another order than a missing key gives.
    for (TOrdemModulo& m : m_modulos) {
        const TOrdemConsulta& p = m.Padrao;
        m.Campo->setCurrentIndex(m.Campo->findText(p.CampoRestaurado.isEmpty() ? p.Campo : p.CampoRestaurado));
        m.Ordem->setCurrentIndex(m.Ordem->findText(p.DirecaoRestaurada.isEmpty() ? p.Direcao : p.DirecaoRestaurada));
        m.Visao->setCurrentIndex(0);
    }
    m_ui->CbxBoletinsImpressos->setCurrentIndex(-1);
    Marcar(m_ui->RdbPorLinhas, ChavesIni::OrdemPreenchimento.Padrao == 1);
    Marcar(m_ui->RdbPorColunas, ChavesIni::OrdemPreenchimento.Padrao == 2);
    Marcar(m_ui->RdbDataUltimoDiaAno, ChavesIni::ValidadeCarteiraTermino.Padrao);
    Marcar(m_ui->RdbDataInformada, ChavesIni::ValidadeCarteiraInformada.Padrao && !ChavesIni::ValidadeCarteiraTermino.Padrao);
    m_ui->MskDataValidadeCarteira->clear();
    m_ui->MskDataValidadeCarteira->setEnabled(m_ui->RdbDataInformada->isChecked());
    m_ui->EdtPrazoDevolucaoLivro->setText(QStringLiteral("7"));
    Marcar(m_ui->RdbConsumido, ChavesIni::SaidaConsumido.Padrao);
    Marcar(m_ui->RdbSaldoAtual, ChavesIni::SaidaSaldoAtual.Padrao && !ChavesIni::SaidaConsumido.Padrao);
}

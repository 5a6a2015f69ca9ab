#pragma once
// The settings window, captioned "Configurações": the workstation settings of
// Configuracao.ini and the settings kept in the database, one page per area,
// reached through the area list at the left (the page tabs are hidden).
//
// Its mode is fixed when it is created:
// - not connected (the database could not be opened): only "Geral", and OK
//   saves only the database location;
// - establishment only (connected, the establishment's name, UF or city
//   missing): only "Estab. de ensino";
// - normal: the areas the logged user is permitted to see.
// OK checks and saves only the areas the window offers: an area the user
// cannot see is neither checked nor written. The settings logic holds the
// transaction "Configuracoes" while the window is open.
//
// Three pages are lists kept in the database: the document models (a
// sub-page of "Documentos"), the posts and the event types. Their changes
// are saved as they are made, inside "Configuracoes", so OK commits them
// and Cancel undoes them; an event type deleted here leaves the list at once
// but its row only on OK.
#include "EnumModuloConfiguracoes.h"
#include "NxqRegistroConsultas.h"

#include <QDialog>
#include <QList>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>

namespace Ui {
class TUIConfiguracoes;
}
class QComboBox;
class QLabel;
class QLineEdit;
class QKeyEvent;
class QPushButton;
class QTreeWidget;
class QTreeWidgetItem;
class TLGConfiguracoes;
class TListaCargos;
class TListaModelosDocumentos;
class TListaTiposEventos;

// Not one record: the workstation's and the database's settings, a page per area, checked and saved
// by one OK.
class TUIConfiguracoes : public QDialog {
    Q_OBJECT
public:
    enum class EnModo { NaoConectado, SomenteEstabelecimento, Normal };

    // The mode follows the settings object: not connected, or connected with
    // the establishment complete or not. `areasPermitidas` are the names of
    // the areas the logged user may see (ignored unless in normal mode). The
    // window is prepared at once.
    TUIConfiguracoes(TLGConfiguracoes& configuracoes, const QStringList& areasPermitidas, QWidget* pai = nullptr);
    ~TUIConfiguracoes() override;

    EnModo Modo() const { return m_modo; }
    bool EstabelecimentoIncompleto() const { return m_estabelecimentoIncompleto; }
    // The areas in the list at the left, in list order.
    const QList<EnModuloConfiguracoes::Valores>& AreasOferecidas() const { return m_areas; }
    // The area whose page is active.
    EnModuloConfiguracoes::Valores AreaAtiva() const;
    // The areas that have a page in this window.
    static bool AreaDisponivel(EnModuloConfiguracoes::Valores area);

    // The chosen UF and municipality codes of the two addresses (0: none).
    int CodigoUFEstabelecimento() const { return m_estabelecimento.CodigoUF; }
    int CodigoMunicipioEstabelecimento() const { return m_estabelecimento.CodigoMunicipio; }
    int CodigoUFEntidade() const { return m_entidade.CodigoUF; }
    int CodigoMunicipioEntidade() const { return m_entidade.CodigoMunicipio; }

    void BtnOkClick();
    void BtnCancelarClick();
    void BtnRestaurarPadroesClick();

    // The list pages' buttons (UntUIConfiguracoesListas.cpp); each acts only
    // while its button is enabled.
    void BtnIncluirModeloDocumentoClick();
    void BtnAlterarModeloDocumentoClick();
    void BtnExcluirModeloDocumentoClick();
    void BtnIncluirCargoClick();
    void BtnAlterarCargoClick();
    void BtnExcluirCargoClick();
    void BtnIncluirTipoEventoClick();
    void BtnAlterarTipoEventoClick();
    void BtnExcluirTipoEventoClick();
    // The event types as the window holds them, pending changes included.
    const TListaTiposEventos* TiposEventos() const { return m_tiposEventos.get(); }

protected:
    void showEvent(QShowEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // The form's controls of an address (the establishment's or the entity's).
    struct TEndereco {
        QString Sufixo;  // "Estabelecimento" or "Entidade"
        QLineEdit* Nome = nullptr;
        QLineEdit* CNPJ = nullptr;  // establishment only
        QLineEdit* Endereco = nullptr;
        QLineEdit* Bairro = nullptr;
        QLabel* LblUF = nullptr;
        QComboBox* UF = nullptr;
        QLabel* LblCidade = nullptr;
        QComboBox* Cidade = nullptr;
        QLineEdit* CEP = nullptr;
        QLineEdit* Telefone = nullptr;
        QLineEdit* Email = nullptr;  // establishment only
        QLabel* Logo = nullptr;
        QPushButton* BtnLogo = nullptr;
        int CodigoUF = 0;
        int CodigoMunicipio = 0;
    };
    // The three combos of a query grid's order, as its module declared it.
    struct TOrdemModulo {
        TOrdemConsulta Padrao;  // Padrao.Chave is the INI key suffix
        QStringList Visoes;
        QComboBox* Campo = nullptr;
        QComboBox* Ordem = nullptr;
        QComboBox* Visao = nullptr;
    };
    // A check of OK that failed: its warning, area, sub-page and field.
    struct TFalha {
        QString Mensagem;
        EnModuloConfiguracoes::Valores Area;
        QWidget* Campo;
        int SubPagina = -1;
    };

    // Completing the form (UntUIConfiguracoes.cpp): what it cannot hold.
    void PrepararControles();
    void PrepararModulos();
    void PrepararEndereco(TEndereco& endereco);
    void ConectarEventos();
    void ConectarEndereco(TEndereco& endereco);

    // Preparing, navigation, loading and saving (UntUIConfiguracoesDados.cpp)
    void Preparar(const QStringList& areasPermitidas);
    void MontarListaOpcoes(const QStringList& areasPermitidas);
    void CarregarCampos();
    void CarregarGeral();
    void CarregarModulos();
    void CarregarDocumentos();
    void CarregarCenso();
    void CarregarEndereco(TEndereco& endereco, const QString& nome, const QString& cnpj, const QString& logradouro,
                          const QString& bairro, int codigoUF, int codigoMunicipio, const QString& cep,
                          const QString& telefone, const QString& email);
    void FormShow();
    void AtivarArea(EnModuloConfiguracoes::Valores area);
    void OpcaoSelecionada(int linha);
    void SincronizarListaOpcoes();
    void FocarPrimeiroCampo();
    QWidget* PrimeiroCampo(EnModuloConfiguracoes::Valores area) const;
    bool Oferecida(EnModuloConfiguracoes::Valores area) const;
    std::optional<TFalha> ValidarCampos() const;
    void ExibirFalha(const TFalha& falha);
    void GravarCampos();
    void GravarEnderecos();
    bool Salvar();
    void DesfazerGravacao();

    // The list pages (UntUIConfiguracoesListas.cpp)
    void PrepararListas();
    void HabilitarBotoesListas();
    void CarregarListas();
    void CarregarModelosDocumentos();
    void CarregarCargos();
    void CarregarTiposEventos();
    // Ctrl+I, Ctrl+A and Del on a list page; true when the key was theirs.
    bool TeclaLista(const QKeyEvent* evento);
    // The page of the lists that is active (empty when another is).
    QTreeWidget* ListaAtiva() const;
    // The list pages refill under the hourglass, keeping the current row.
    void Preencher(QTreeWidget* lista, const std::function<void()>& preencher);

    // Field checks while editing (UntUIConfiguracoesEventos.cpp)
    void UFAlterada(TEndereco& endereco);
    void CidadeAlterada(TEndereco& endereco);
    void SairCEP(TEndereco& endereco);
    void SairEmail();
    void SairData(QLineEdit* campo);
    void DataInformadaAlterada();
    void LocalizarBanco();
    void LocalizarLogo(TEndereco& endereco);
    // Shows the address's logo; when it cannot be loaded and `avisar` is
    // set, the logo path is emptied and the user told.
    bool CarregarLogo(TEndereco& endereco, bool avisar);
    QString CaminhoLogo(const TEndereco& endereco) const;
    void SetCaminhoLogo(const TEndereco& endereco, const QString& caminho);
    void MaiusculasAoDigitar(QLineEdit* campo);
    void AbrirNotasVersao();
    void ExibirSobre();
    // Runs a handler; an error is shown in the unexpected-error box with the
    // operation's name (a lost connection has shown its own window already).
    void Proteger(const QString& operacao, const std::function<void()>& acao);
    void Refocar(QWidget* campo);

    TLGConfiguracoes& m_config;
    EnModo m_modo = EnModo::Normal;
    bool m_estabelecimentoIncompleto = false;
    bool m_exibida = false;
    QList<EnModuloConfiguracoes::Valores> m_areas;

    std::unique_ptr<Ui::TUIConfiguracoes> m_ui;
    QList<TOrdemModulo> m_modulos;
    // Estab. de ensino and Ent. mantenedora
    TEndereco m_estabelecimento;
    TEndereco m_entidade;
    // What the list pages show; each row holds its index in the list.
    std::unique_ptr<TListaModelosDocumentos> m_modelosDocumentos;
    std::unique_ptr<TListaCargos> m_cargos;
    std::unique_ptr<TListaTiposEventos> m_tiposEventos;
};

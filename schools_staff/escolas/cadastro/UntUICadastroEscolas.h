#pragma once
// "Escolas": the dialog in which one school is included, altered or viewed
// with all its national-census answers. It edits the school it is given (the
// caller owns it) and saves it through TLGEscolas::PersistirEscola inside the
// unit of work "ESCOLAS" the caller holds; only the course links are written
// at once, by their own dialog, inside that same unit.
//
// The coded answers live in the dialog's working state, changed by the
// handlers of their controls and written into the school on save; the census
// lists are TListaCensoEscola rows over the school's items. The dialog is
// filled once, when first shown: a window opened from it (course link,
// equipment quantity, staff search) refreshes only what it changed, so what
// was typed meanwhile stays. A failed save has been undone by the logic, so
// the dialog stays open for a correction and a new attempt.
//
// The pages, their rules and the validation steps are spread over:
//   UntUICadastroEscolas.cpp        frame: controls, census lists, helpers
//   UntUICadastroEscolasPaginas.cpp filling when first shown, mode, keys, page focus
//   UntUICadastroEscolasSalvar.cpp  the controls into the school, the save
//   UntUICadastroEscolasGerais.cpp  name and address, dates, course links
//   UntUICadastroEscolasRegras.cpp  the census rules of the pages
//   UntUICadastroEscolasPassos.cpp  the 24 validation steps
#include "ClsEscola.h"
#include "UntUICadastro.h"

#include <array>
#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace Ui {
class TUICadastroEscolas;
}
class QComboBox;
class QLineEdit;
class QRadioButton;
class QTabWidget;
class QTreeWidgetItem;
class TLGEscolas;
class TListaCensoEscola;
class TServidor;

class TUICadastroEscolas : public TUICadastro {
    Q_OBJECT
public:
    TUICadastroEscolas(TLGEscolas& logica, TEscola& escola, EnAcao::Valores acao, QWidget* pai = nullptr);
    ~TUICadastroEscolas() override;

    // The manager chosen so far (null: none).
    const TServidor* Gestor() const { return m_gestor.get(); }

protected:
    void Inicializar() override;
    void EntidadeParaControles() override;
    void ControlesParaEntidade() override;
    QList<TPasso> PassosValidacao() override;
    bool Persistir() override;
    QString UltimoErro() const override;
    void keyPressEvent(QKeyEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    // The coded answers while the dialog is open (values of their
    // enumerations; 255 and -1 keep "not answered").
    struct TEstado {
        int CodigoUf = 0;
        int CodigoMunicipio = 0;
        int CodigoDistrito = 0;
        QString CodigoOrgaoRegional;
        int DependenciaAdministrativa = 0;
        int Situacao = 0;
        int Localizacao = 0;
        int LocalizacaoDiferenciada = 0;
        int CredencialPublica = 255;
        int CategoriaPrivada = 0;
        int ConvenioPublico = 0;
        int AcessoCargoGestor = 0;
        int OcupacaoPredio = 0;
        int PredioCompartilhado = 255;
        bool AguaPotavel = false;
        int BandaLarga = 255;
        bool Alimentacao = false;
        bool ExameIngressoAlunos = false;
        bool PossuiSite = false;
        bool EspacoComunidade = false;
        bool EspacoAlunos = false;
        int ProjetoPedagogico = 255;
        int UnidadeOfertante = 0;
        bool EscolaIndigena = false;
        std::array<int, 3> LinguasIndigenas{0, 0, 0};
        // Flags the rules keep for the checks.
        bool PredioEscolar = false;
        bool Computadores = false;
        bool Internet = false;
        bool InternetAlunos = false;
        bool LinguaIndigena = false;
    };

    // A drop-down list of an enumeration's texts bound to a working value.
    struct TComboCodigo {
        QComboBox* Combo;
        QStringList Textos;
        std::function<int(const QString&)> Valor;
        std::function<QString(int)> Texto;
        int* Campo;
        std::function<void()> Regra;  // after the user's choice
    };
    // A yes/no pair of radio buttons bound to a working answer.
    struct TSimNao {
        QRadioButton* Sim;
        QRadioButton* Nao;
        bool* Campo;
        std::function<void()> Regra;
    };

    // ----- UntUICadastroEscolas.cpp -----
    void PrepararControles();
    void CriarListas();

    // ----- UntUICadastroEscolasPaginas.cpp -----
    void CarregarEscola();
    void PreencherListas();
    void AplicarRegras();
    void PrepararModo();
    void ConectarPaginas();
    void MostrarPagina(QWidget* pagina);

    // ----- UntUICadastroEscolasSalvar.cpp -----
    void AtualizarEscola();

    // ----- UntUICadastroEscolasGerais.cpp -----
    void CarregarLocalidade();
    void CboUFChange();
    void CboMunicipioChange();
    void PreencherMunicipioDistrito();
    void CboDistritoChange();
    void PreencherOrgaosRegionais();
    void MskCEPExit();
    void EdtEmailExit();
    void VerificarData(QLineEdit* data, const QString& campo);
    void MemObservacaoExit();
    void MostrarCursos();
    TVinculoCursoEscola* CursoSelecionado() const;
    void BtnIncluirCursoEscolaClick();
    void BtnAlterarCursoEscolaClick();
    void BtnExcluirCursoEscolaClick();

    // ----- UntUICadastroEscolasRegras.cpp -----
    void RegraOrgaosPublicos();
    void RegraEscolaPrivada();
    void BtnLocalizarServidorClick();
    void MostrarGestor();
    void RegraAcessoCargo();
    void RegraPredioEscolar();
    void LimparPredio();
    void RegraEscolasCompartilhadas();
    void RegraComputadores();
    void BtnAlterarEquipamentoClick();
    void RegrasInternet();
    void RegraCotas();
    void RegraLinguas();
    void CboLinguaIndigenaChange(int indice);
    void RegraUnidadeVinculada();
    void EdtCodigoINEPExit();
    void VerificarCnpj(QLineEdit* campo, const QString& coluna, const QString& nome, const QString& termo,
                       int tipoRepetido);
    void VerificarCoordenada(QLineEdit* campo, bool latitude);
    void CarregarConselhos();
    void AplicarConselhos();
    void AplicarLinguas();
    void CarregarCompartilhadas();
    void AplicarCompartilhadas();

    // ----- UntUICadastroEscolasPassos.cpp -----
    QList<TPasso> PassosCodigoInep();
    QList<TPasso> PassosLocais();
    QList<TPasso> PassosCompartilhadas();
    QList<TPasso> PassosAbastecimento();
    QList<TPasso> PassosSalas();
    QList<TPasso> PassosEquipamentos();
    QList<TPasso> PassosEtapas();
    QList<TPasso> PassosLinguas();
    QList<TPasso> PassosUnidadeVinculada();

    // Helpers shared by the files (UntUICadastroEscolas.cpp).
    static void Destacar(QWidget* rotulo, bool obrigatorio);
    static void DesmarcarGrupo(std::initializer_list<QRadioButton*> botoes);
    static int Numero(const QLineEdit* edit, int vazio);
    static void MostrarNumero(QLineEdit* edit, int valor, int vazio);
    void SelecionarTexto(QComboBox* combo, const QString& texto);
    TListaCensoEscola* ListaCenso(const QObject* lista) const;
    std::vector<TItemVinculoEscola*> Abastecimentos(const QString& grupo) const;
    bool Inclusao() const { return Acao() == EnAcao::Inclusao; }

    std::unique_ptr<Ui::TUICadastroEscolas> m_ui;
    TLGEscolas& m_logica;
    TEscola& m_escola;
    TEstado m_estado;
    std::unique_ptr<TServidor> m_gestor;  // the dialog's own copy
    std::vector<TComboCodigo> m_combos;
    std::vector<TSimNao> m_simNao;

    // The census lists (children of the dialog).
    TListaCensoEscola* m_orgaosPublicos = nullptr;
    TListaCensoEscola* m_mantenedoras = nullptr;
    TListaCensoEscola* m_locais = nullptr;
    TListaCensoEscola* m_agua = nullptr;
    TListaCensoEscola* m_energia = nullptr;
    TListaCensoEscola* m_esgoto = nullptr;
    TListaCensoEscola* m_destinacaoLixo = nullptr;
    TListaCensoEscola* m_tratamentoLixo = nullptr;
    TListaCensoEscola* m_dependencias = nullptr;
    TListaCensoEscola* m_acessibilidades = nullptr;
    TListaCensoEscola* m_equipamentos = nullptr;
    TListaCensoEscola* m_qtdeEquipamentos = nullptr;
    TListaCensoEscola* m_internet = nullptr;
    TListaCensoEscola* m_equipamentosInternet = nullptr;
    TListaCensoEscola* m_redesLocais = nullptr;
    TListaCensoEscola* m_etapas = nullptr;
    TListaCensoEscola* m_formasEnsino = nullptr;
    TListaCensoEscola* m_materiais = nullptr;
    TListaCensoEscola* m_linguas = nullptr;
    TListaCensoEscola* m_cotas = nullptr;
    TListaCensoEscola* m_colegiados = nullptr;
    std::vector<TListaCensoEscola*> m_listas;  // all of them, in the order they are saved
    // The stages ticked at some moment of this dialog: an unticked one of
    // them is one she unticked, the others she never ticked.
    std::set<const TItemVinculoEscola*> m_etapasJaMarcadas;
};

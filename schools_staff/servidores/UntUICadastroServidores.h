#pragma once
// "Servidores": the staff registration dialog. The general data (person,
// birthplace, address, documents, school links, additional information)
// and the census data (identification, schooling, deficiency, three
// higher-education course slots, post-graduation, other courses) of one
// staff member, included, changed or viewed. The boxes cascade (state to
// municipality to postal code, area and degree to course, state and
// municipality to institution) and the nationality, residence country,
// certificate model and schooling rules enable, require or clear what
// depends on them; fields are checked when left, and Salvar runs the whole
// chain before anything is written into the staff member.
//
// The school-link dialogs and the posts dialog opened from here write into
// the staff member's link list and the unit of work as they close, so the
// dialog edits the caller's staff member itself: what Cancel undoes is the
// unit of work, which the caller rolls back with the staff member dropped.
// Salvar saves through TLGServidores::PersistirServidor; a failure shows its
// reason and closes cancelled, so nothing of the visit is committed. After
// an inclusion the new web access is shown once to the operator: login and
// initial password (only its hash is kept).
#include "ClsServidor.h"
#include "UntUICadastro.h"

#include <array>
#include <memory>

namespace Ui {
class TUICadastroServidores;
}
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QTreeWidget;
class QTreeWidgetItem;
class TLGConfiguracoes;
class TLGServidores;

class TUICadastroServidores : public TUICadastro {
    Q_OBJECT
public:
    static constexpr int kInstituicaoNaoCadastrada = TCursoSuperior::InstituicaoNaoCadastrada;

    TUICadastroServidores(TLGServidores& logica, TServidor& servidor, EnAcao::Valores acao, QWidget* pai = nullptr);
    ~TUICadastroServidores() override;

    TServidor& Servidor() const { return m_servidor; }

    // A higher-education course slot while the dialog is open.
    struct TSlotCurso {
        int CodigoArea = 0;
        QString CodigoCurso;
        int CodigoUF = 0;
        int CodigoMunicipio = 0;
        int CodigoInstituicao = 0;
        bool Preenchido() const { return !CodigoCurso.isEmpty(); }
    };
    const TSlotCurso& Slot(int n) const { return m_cursos[size_t(n - 1)]; }
    int CodigoPais() const { return m_codigoPais; }
    int CodigoUF() const { return m_codigoUF; }
    int CodigoMunicipio() const { return m_codigoMunicipio; }
    int CodigoPaisOrigem() const { return m_codigoPaisOrigem; }

protected:
    void keyPressEvent(QKeyEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;
    void Inicializar() override;
    void EntidadeParaControles() override;
    void ControlesParaEntidade() override;
    QList<TPasso> PassosValidacao() override;
    bool Persistir() override;
    QString UltimoErro() const override;

private:
    // The controls of one course slot.
    struct TControlesCurso {
        QWidget* Pagina;
        QComboBox* UF;
        QComboBox* Municipio;
        QComboBox* Instituicao;
        QLineEdit* Tipo;
        QLineEdit* DepAdmin;
        QCheckBox* NaoCadastrada;
        QComboBox* Area;
        QComboBox* Curso;
        QLineEdit* Ano;
        QComboBox* Grau;
    };

    TLGConfiguracoes& Configuracoes() const;
    // Runs a handler of a control as its slot does (refusals and errors shown).
    template <class Sinal, class Emissor>
    void Ligar(Emissor* emissor, Sinal sinal, const char* operacao, void (TUICadastroServidores::*metodo)());
    void LigarCurso(int n);  // UntUICadastroServidoresCursos.cpp
    void AoSair(QWidget* controle);

    // ----- the frame (UntUICadastroServidores.cpp) -----
    void PreencherListas();

    // ----- the pages (UntUICadastroServidoresPaginas.cpp) -----
    void PreencherCampos();
    void BloquearEdicao();
    void MostrarPagina(QWidget* pagina);

    // ----- the save (UntUICadastroServidoresGravacao.cpp) -----
    bool PassoNomeNascimento();
    bool PassoDeficiencias();
    QString CriticaDeficiencias() const;

    // ----- general data (UntUICadastroServidoresGerais.cpp) -----
    void DefinirValoresPadrao();
    void CboNacionalidadeChange();
    void CboPaisOrigemChange();
    void CboUFNaturalidadeChange();
    void CboNaturalidadeChange();
    void CboUFChange();
    void CboMunicipioChange();
    void DefinirCepMunicipio();
    void AtualizarEnderecoPorPais();
    void CboZonaResidenciaChange();
    void CboLocalizacaoDiferenciadaChange();
    void CboCertidaoCivilChange();
    void HabilitarCertidaoModeloAntigo();
    void HabilitarCertidaoModeloNovo();
    void CboTipoCertidaoChange();
    void CodigosUFDocumentos();
    bool MskDataNascimentoExit();
    bool MskDataEmissaoCertidaoExit();
    bool VerificarDataDocumento(QLineEdit* campo);
    bool MskMatriculaCertidaoExit();
    bool EdtEmailExit();
    bool MskCEPExit();
    bool MskCPFExit();
    bool CPFDeOutroServidor();
    QString MensagemCPFRepetido() const;
    void MemObservacaoExit();
    void PreencherMunicipios(QComboBox* municipios, const QString& siglaUF);

    // ----- census data (UntUICadastroServidoresCenso.cpp) -----
    void PreencherListasCenso();
    void PreencherItens(QTreeWidget* lista, const TListaItens& itens);
    void CopiarMarcas(QTreeWidget* lista, TListaItens& itens) const;
    void MarcarPendencias(TListaItens& itens) const;
    void AplicarItemExclusivo(QTreeWidget* lista, TListaItens& itens, int codigoExclusivo, QTreeWidgetItem* mudado);
    bool EdtCodigoINEPExit();
    bool EdtNISExit();
    void CboEscolaridadeChange();
    void CboEnsinoMedioCursadoChange();
    void AplicarRegrasEscolaridade();
    void DefinirDeficiencia(bool possui);

    // ----- course slots (UntUICadastroServidoresCursos.cpp) -----
    void LimparSlot(int n, bool desabilitar);
    void HabilitarSlot(int n, bool habilitar);
    void HabilitarCursosSuperiores();
    void AplicarInstituicaoNaoCadastrada();
    void PreencherCursosSuperiores();
    void AtualizarCursosSuperiores();
    void ListarCursos(int n);
    void ListarInstituicoes(int n);
    void MostrarInstituicao(int n);
    void CursoGrauChange(int n);
    void CursoAreaChange(int n);
    void CursoCursoChange(int n);
    void CursoUFChange(int n);
    void CursoMunicipioChange(int n);
    void CursoInstituicaoChange(int n);
    void CursoNaoCadastradaClick(int n);
    void CursoBackspace(int n, QComboBox* caixa);
    bool CursoCursoExit(int n);
    bool AnoConclusaoExit(int n);
    QList<TPasso> PassosCursos();

    // ----- school links (UntUICadastroServidoresVinculos.cpp) -----
    void PreencherVinculos();
    TVinculoServidorEscola* VinculoSelecionado() const;
    void BtnAdicionarVinculoClick();
    void BtnAlterarVinculoClick();
    void BtnVisualizarVinculoClick();
    void BtnExcluirVinculoClick();
    void LstVinculosDblClick();

    std::unique_ptr<Ui::TUICadastroServidores> m_ui;
    TLGServidores& m_logica;
    TServidor& m_servidor;
    std::array<TControlesCurso, 3> m_controlesCursos{};

    // The dialog's state: the codes behind the boxes.
    int m_codigoPaisOrigem = 0;
    int m_codigoUFNaturalidade = 0;
    int m_codigoNaturalidade = 0;
    int m_codigoPais = 0;
    int m_codigoUF = 0;
    int m_codigoMunicipio = 0;
    EnLocalizacao::Valores m_zona = EnLocalizacao::NenhumaLocalizacao;
    EnLocalizacaoDiferenciada::Valores m_localizacaoDiferenciada = EnLocalizacaoDiferenciada::NenhumaLocalizacaoDiferenciada;
    EnModeloCertidao::Valores m_modeloCertidao = EnModeloCertidao::NenhumModeloCertidao;
    EnTipoCertidao::Valores m_tipoCertidao = EnTipoCertidao::NenhumTipoCertidao;
    int m_codigoUFCartorio = 0;
    int m_codigoUFRG = 0;
    int m_codigoUFCT = 0;
    int m_codigoEmissor = 0;
    EnEscolaridade::Valores m_escolaridade = EnEscolaridade::NenhumaEscolaridade;
    EnEnsinoMedioCursado::Valores m_ensinoMedio = EnEnsinoMedioCursado::NenhumEnsinoMedioCursado;
    std::array<TSlotCurso, 3> m_cursos{};
    QString m_ultimoErro;
};

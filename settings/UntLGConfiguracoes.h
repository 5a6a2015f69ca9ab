#pragma once
// The process-wide settings object. It gathers the settings of three origins:
// the workstation's Configuracao.ini beside the program (database path,
// display, grid order and views, document and school-meals options, logos,
// the visible columns of every grid), the installation's Custom.config
// (document layout options, class-diary model, web enrolment) and the
// settings kept in the database (establishment, maintaining entity, library,
// student card, census). Every part of the program reads its fields
// directly. It also offers the lookups of states, municipalities and postal
// codes.
#include "ClsCores.h"
#include "ClsValoresCustomConfig.h"
#include "EnumAcao.h"
#include "IntXMLCustomReader.h"

#include <QDate>
#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>

class ITiposEventosConfiguracoes;
class QWidget;
class TCalendario;
class TCargo;
class TDataAccess;
class TLGModelosDocumentos;
class TListaCargos;
class TListaModelosDocumentos;
class TListaTiposEventos;
class TModeloDocumento;
class TTipoEvento;

// A field of the settings: a getter with its name and a setter with "Set".
#define VELKOR_CONFIGURACAO(Tipo, Nome)                      \
public:                                                      \
    const Tipo& Nome() const { return m_##Nome; }            \
    void Set##Nome(const Tipo& valor) { m_##Nome = valor; }  \
                                                             \
private:                                                     \
    Tipo m_##Nome{};

class TLGConfiguracoes {
public:
    // Creates the single instance when there is none: reads Configuracao.ini
    // and Custom.config of the program folder. The Custom.config exceptions
    // (ArquivoInexistenteException, TipoArquivoInvalidoException,
    // ImpossivelAbrirException, ArquivoCorrompidoException) pass through and
    // leave no instance. When an instance exists, it is returned unchanged.
    static TLGConfiguracoes& Criar();
    static TLGConfiguracoes* Instancia();
    // Frees the single instance (rolling back "Configuracoes").
    static void Liberar();

    ~TLGConfiguracoes();
    TLGConfiguracoes(const TLGConfiguracoes&) = delete;
    TLGConfiguracoes& operator=(const TLGConfiguracoes&) = delete;

    // Paths of the two files, in the program folder.
    static QString CaminhoArquivoIni();
    static QString CaminhoEsquemaCustomConfig();

    // The logical transaction "Configuracoes"; nothing unless connected.
    void IniciarTransacao();
    void ConfirmarTransacao();
    void CancelarTransacao();

    // Every key of Configuracao.ini (but the grid columns) with its default.
    // A damaged file reads as an empty one and AvisoArquivoIni says why.
    void LerArquivoIni();
    const QString& AvisoArquivoIni() const { return m_avisoIni; }
    // Writes every key back; other entries of the file are kept. Raises
    // Excecao when the file cannot be written.
    void GravarArquivoIni();
    // Key "Colunas" of a grid's section into ColunasGrade (forty "T" by
    // default), and back.
    void LerColunas(const QString& secao);
    void GravarColunas(const QString& secao);

    void LerCustomConfig();
    IXMLReaderCustom& LeitorCustomConfig();

    // The settings kept in the database (PROCRECUPERARCONFIGURACOES). Nothing
    // unless connected. An error rolls back "Configuracoes", keeps the values
    // read so far and answers false.
    bool CarregarConfiguracoesBanco();
    // Saves them (PROCPERSISTIRCONFIGURACOES) inside the settings window's
    // transaction, which commits them. An error rolls back "Configuracoes"
    // (everything the window did) and answers false, so the window can say
    // the settings were not saved. Nothing (and false) unless connected.
    // Connected, it raises PermissaoNegadaException unless a logged user
    // may see some settings area (the window's own rule).
    bool PersistirConfiguracoesBanco();

    // Shows the about box modally.
    void ExibirSobre();

    // Opens the settings window modally. Not connected (a failed connection
    // at start-up): no permission check and no transaction. Connected: raises
    // PermissaoNegadaException when no settings area is permitted; otherwise
    // holds "Configuracoes" while the window is open, committing on OK and
    // rolling back on anything else (an exception is rolled back and raised
    // again as Excecao with its message).
    void ExibirConfiguracoes(QWidget* pai = nullptr);
    // The names of the settings areas the logged user may see, in area
    // order; empty when none. Logs in first when nobody is logged in
    // (LoginNaoRealizadoException when that fails).
    QStringList ModulosConfiguracaoPermitidos();

    // Lookups on the states and municipalities (empty or 0 unless connected).
    QStringList ListarUFs();
    QStringList ListarMunicipios(const QString& siglaUF);
    int CodigoUF(const QString& siglaUF);
    int CodigoUFMunicipio(int codigoMunicipio);
    int CodigoMunicipio(const QString& nome, int codigoUF);
    QString SiglaUF(int codigoUF);
    QString NomeMunicipio(int codigoMunicipio);
    QString CEPInicial(int codigoMunicipio);
    QString CEPFinal(int codigoMunicipio);
    // The digits of the postal code lie within the municipality's range.
    // An empty code is valid, and so is any code of a municipality whose
    // range is not known (it cannot be checked).
    bool CEPValidoMunicipio(int codigoMunicipio, const QString& cep);
    // The same rule against a range already read (CEPInicial, CEPFinal).
    static bool CEPNaFaixa(const QString& cep, const QString& cepInicial, const QString& cepFinal);

    // Document models (the document-model logic does the work;
    // UntLGConfiguracoesListas.cpp). Inside the
    // settings window every change is committed or undone with it.
    // Every model in code order (empty unless connected); the caller owns it.
    std::unique_ptr<TListaModelosDocumentos> ListarModelosDocumentos();
    // The models window for the model (none: a new one) in its own logical
    // transaction; after an inclusion, unless FecharJanelas, it opens again
    // for a further model. True when a model was saved.
    bool AbrirModeloDocumento(EnAcao::Valores acao, TModeloDocumento* modelo, QWidget* pai = nullptr);
    bool PersistirModeloDocumento(EnAcao::Valores acao, TModeloDocumento& modelo);
    // A model that documents still use is warned of; false then and on any
    // other failure.
    bool ExcluirModeloDocumento(int codigo);
    bool ModeloDocumentoExistente(const TModeloDocumento& modelo);

    // Posts of the staff (UntLGConfiguracoesCargos.cpp).
    // Every post in code order (empty unless connected); the caller owns it.
    std::unique_ptr<TListaCargos> ListarCargos();
    // The post names in code order, for the posts dialog's name box.
    QStringList ListarNomesCargos();
    // The posts dialog on the post (none: a new one), which holds its own
    // logical transaction "Cargos". True when a post was saved.
    bool AbrirCargo(EnAcao::Valores acao, TCargo* cargo, QWidget* pai = nullptr);
    // PROCPERSISTIRCARGO in "PersistirCargo" with the log line of an
    // inclusion or alteration of "Cargos"; the post takes its code. False,
    // rolled back and silent on failure.
    bool PersistirCargo(EnAcao::Valores acao, TCargo& cargo);
    // Deletes the post in "ExcluirCargo" and logs it. A post in use is
    // warned of; false then and on any other failure.
    bool ExcluirCargo(int codigo);
    // Another post (another code) has the same name.
    bool CargoExistente(const TCargo& cargo);

    // Event types (the calendars' event-type logic does the work, installed
    // by the calendar module; UntLGConfiguracoesListas.cpp). Without it:
    // nothing listed, nothing changed.
    static void SetTiposEventos(std::shared_ptr<ITiposEventosConfiguracoes> tipos);
    // Every stored type in code order, none pending (empty unless connected).
    std::unique_ptr<TListaTiposEventos> RecuperarTiposEventos();
    // The event-type dialog on a new type; on OK it is saved and, only when
    // the save succeeds, appended to the list. True then.
    bool IncluirTipoEvento(TListaTiposEventos& lista, QWidget* pai = nullptr);
    // The dialog on a type of the list; on OK it is saved (a failed save
    // gives the type its former values back). True on a saved change.
    bool AlterarTipoEvento(TCalendario* calendario, TListaTiposEventos& lista, TTipoEvento& tipo,
                           QWidget* pai = nullptr);
    bool PersistirTipoEvento(EnAcao::Valores acao, TTipoEvento& tipo);
    // Deletes the type's row at once; a type in use is warned of and stays.
    bool ExcluirTipoEvento(TListaTiposEventos& lista, TTipoEvento* tipo);
    // The settings window's deletion, which waits for its OK: a type in use
    // is warned of now and stays; a type never saved leaves the list; any
    // other is marked for exclusion (AplicarAlteracoesTiposEventos deletes
    // it). True when the type is no longer listed.
    bool MarcarExclusaoTipoEvento(TListaTiposEventos& lista, TTipoEvento* tipo);
    // Saves the types pending inclusion or alteration and deletes those
    // pending exclusion; a deletion refused leaves its type in the list,
    // marked again as unchanged. Nothing for null.
    void AplicarAlteracoesTiposEventos(TListaTiposEventos* lista);
    // The first broken rule raises the calendars' refusal (TExceptionTipo,
    // TExceptionSigla, TExceptionDiaLetivo, TExceptionCor).
    void ValidarTipoEvento(const TCalendario* calendario, const TTipoEvento* tipo, const TListaTiposEventos* lista);
    bool TipoEventoSemUso(int codigo);

    TDataAccess* DataAccess() const { return m_dados.get(); }

    // Configuracao.ini, section GERAL
    VELKOR_CONFIGURACAO(QString, CaminhoBanco)
    VELKOR_CONFIGURACAO(bool, ValidarCPF_CNPJ)
    VELKOR_CONFIGURACAO(bool, VerificarDocsRepetidos)
    VELKOR_CONFIGURACAO(bool, PreencherCidades_UFs)
    VELKOR_CONFIGURACAO(QString, CaminhoLogoEstabelecimento)
    VELKOR_CONFIGURACAO(QString, CaminhoLogoEntidade)
    // The release-notes web page of the installation (http or https); read
    // only, the program never writes it. Empty: no release notes.
    VELKOR_CONFIGURACAO(QString, EnderecoNotasVersao)
    // The online help's web page; read only. Empty: the help image says so.
    VELKOR_CONFIGURACAO(QString, EnderecoAjuda)
    // section EXIBIR
    VELKOR_CONFIGURACAO(Cores::TCor, CorCampoSelecionado)
    VELKOR_CONFIGURACAO(QString, Nome)
    VELKOR_CONFIGURACAO(int, Tamanho)
    VELKOR_CONFIGURACAO(Cores::TCor, Cor)
    VELKOR_CONFIGURACAO(bool, Negrito)
    VELKOR_CONFIGURACAO(bool, Italico)
    VELKOR_CONFIGURACAO(bool, Sublinhado)
    VELKOR_CONFIGURACAO(bool, FecharJanelas)
    // section MODULOS: the order and view of each query grid that keeps
    // them, by the key its module registered (RegistroConsultas: "Alunos",
    // "Estoque", ...): what the file holds (read with the INI's case rules),
    // else what the grid declares (its first view for the view); empty for
    // a key no grid registered and the file lacks.
public:
    QString CampoModulo(const QString& chave) const;
    QString OrdemModulo(const QString& chave) const;
    QString VisaoModulo(const QString& chave) const;
    void SetCampoModulo(const QString& chave, const QString& valor);
    void SetOrdemModulo(const QString& chave, const QString& valor);
    void SetVisaoModulo(const QString& chave, const QString& valor);
    // The keys of the registered grids that keep an order, in module order.
    static QStringList ChavesModulos();
    // section DOCUMENTOS
    VELKOR_CONFIGURACAO(bool, ImprimirBoletim)
    VELKOR_CONFIGURACAO(bool, ImprimirTransferencia)
    VELKOR_CONFIGURACAO(bool, ImprimirHistorico)
    VELKOR_CONFIGURACAO(bool, ImprimirAta)
    VELKOR_CONFIGURACAO(int, BoletinsImpressos)
    VELKOR_CONFIGURACAO(int, OrdemPreenchimento)
    VELKOR_CONFIGURACAO(bool, ValidadeCarteiraTermino)
    VELKOR_CONFIGURACAO(bool, ValidadeCarteiraInformada)
    // section MERENDA
    VELKOR_CONFIGURACAO(bool, SaidaConsumido)
    VELKOR_CONFIGURACAO(bool, SaidaSaldoAtual)
    // the visible-column flags last read for a grid, or to be written
    VELKOR_CONFIGURACAO(QString, ColunasGrade)

    // Custom.config
public:
    const TValoresCustomConfig& CustomConfig() const { return m_custom; }
    int FormatoTimbre() const { return m_custom.FormatoTimbre; }
    bool InserirResultadoFinalDisciplinas() const { return m_custom.InserirResultadoFinalDisciplinas; }
    bool InserirTracosCamposSemNota() const { return m_custom.InserirTracosCamposSemNota; }
    bool SessaoFichaHabilitada(EnSessaoFichaMatricula s) const { return m_custom.SessoesFicha[size_t(s)].Habilitado; }
    bool SessaoFichaQuebraPagina(EnSessaoFichaMatricula s) const { return m_custom.SessoesFicha[size_t(s)].QuebraPagina; }
    bool ConverterEmHoras() const { return m_custom.ConverterEmHoras; }
    bool ExibirDadosEscola() const { return m_custom.ExibirDadosEscola; }
    int FormatoCabecalhoAta() const { return m_custom.FormatoCabecalhoAta; }
    int ModeloDiarioXml() const { return m_custom.ModeloDiarioXml; }
    bool MatriculaWeb() const { return m_custom.MatriculaWeb; }

    // Settings kept in the database
    VELKOR_CONFIGURACAO(int, IdBanco)
    VELKOR_CONFIGURACAO(QString, RazaoSocialEmitente)
    VELKOR_CONFIGURACAO(QString, CNPJEmitente)
    VELKOR_CONFIGURACAO(QString, EnderecoEmitente)
    VELKOR_CONFIGURACAO(QString, BairroEmitente)
    VELKOR_CONFIGURACAO(int, CodigoMunicipioEmitente)
    VELKOR_CONFIGURACAO(int, CodigoUFEmitente)
    VELKOR_CONFIGURACAO(QString, CEPEmitente)
    VELKOR_CONFIGURACAO(QString, TelefoneEmitente)
    VELKOR_CONFIGURACAO(QString, EmailEmitente)
    VELKOR_CONFIGURACAO(QString, NomeSecretaria)
    VELKOR_CONFIGURACAO(QString, EnderecoSecretaria)
    VELKOR_CONFIGURACAO(QString, BairroSecretaria)
    VELKOR_CONFIGURACAO(int, CodigoMunicipioSecretaria)
    VELKOR_CONFIGURACAO(int, CodigoUFSecretaria)
    VELKOR_CONFIGURACAO(QString, CEPSecretaria)
    VELKOR_CONFIGURACAO(QString, TelefoneSecretaria)
    VELKOR_CONFIGURACAO(int, PrazoDevolucaoLivro)
    VELKOR_CONFIGURACAO(QDate, DataValidadeCarteira)
    VELKOR_CONFIGURACAO(int, AnoBaseCensoInicial)
    VELKOR_CONFIGURACAO(QDate, DataReferenciaCensoInicial)
    VELKOR_CONFIGURACAO(int, AnoBaseCensoFinal)
    VELKOR_CONFIGURACAO(QDate, DataReferenciaCensoFinal)

    // The settings may use the database: false from creation until the
    // start-up has accepted the schema version.
    VELKOR_CONFIGURACAO(bool, Conectado)

private:
    TLGConfiguracoes();

    // Runs a lookup in statement slot 0 and gives its first column, row by row.
    QList<QVariant> Consultar(const QString& sql, const QList<QPair<QString, QVariant>>& parametros);
    QVariant ConsultarValor(const QString& sql, const QList<QPair<QString, QVariant>>& parametros);

    TLGModelosDocumentos& ModelosDocumentos();

    std::unique_ptr<TDataAccess> m_dados;
    QString m_avisoIni;
    std::unique_ptr<TLGModelosDocumentos> m_modelosDocumentos;
    std::unique_ptr<IXMLReaderCustom> m_leitorXml;
    TValoresCustomConfig m_custom;
    QString ValorModulo(const QString& prefixo, const QString& chave, const QString& padrao) const;
    void SetValorModulo(const QString& prefixo, const QString& chave, const QString& valor);

    // Section MODULOS as read or set, by key name in the INI's upper case.
    QMap<QString, QString> m_modulos;
    // The keys set for a grid that is not registered ("VisaoRefeicoes"),
    // written all the same.
    QStringList m_chavesAvulsas;
};

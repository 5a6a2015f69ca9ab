#pragma once
// TImportacaoCenso: the parameters and running state of one census import,
// handed from the window to the import logic and into every persister. The
// schools list refers to the window's school entries (it owns none of them);
// the critics list is owned and collects every finding of the run.
#include "ClsCritica.h"
#include "UntIdentificacaoPessoaCenso.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <memory>

class TEscolaCenso;
class TListaCriticas;
class TRegistro;

class TImportacaoCenso {
public:
    // What the school step did with the school being imported; read by the
    // steps that follow it (the classes' census codes go into the minutes of
    // an existing school only).
    enum EnAcaoEscola : quint8 {
        EscolaNaoSalva = 0,
        EscolaIncluida = 1,
        EscolaAlterada = 2,
    };

    TImportacaoCenso();
    ~TImportacaoCenso();
    TImportacaoCenso(const TImportacaoCenso&) = delete;
    TImportacaoCenso& operator=(const TImportacaoCenso&) = delete;

    // The school year of the import; every import is of 2019.
    static QString AnoLetivoImportacao();

    const QString& AnoLetivo() const { return m_anoLetivo; }
    void SetAnoLetivo(const QString& ano) { m_anoLetivo = ano; }
    const QString& CaminhoArquivoCenso() const { return m_caminhoArquivoCenso; }
    void SetCaminhoArquivoCenso(const QString& caminho) { m_caminhoArquivoCenso = caminho; }
    const QString& CaminhoArquivoLayout() const { return m_caminhoArquivoLayout; }
    void SetCaminhoArquivoLayout(const QString& caminho) { m_caminhoArquivoLayout = caminho; }

    // The schools chosen for the import, in the order the user saw them.
    QList<TEscolaCenso*>& Escolas() { return m_escolas; }
    const QList<TEscolaCenso*>& Escolas() const { return m_escolas; }

    // The critics of the whole import; never null (made again when absent).
    TListaCriticas* Criticas();
    // Puts another list in place of the current one, which is freed; the
    // parameters own the new list.
    void SetCriticas(std::unique_ptr<TListaCriticas> criticas);

    EnAcaoEscola AcaoEscola() const { return m_acaoEscola; }
    void SetAcaoEscola(EnAcaoEscola acao) { m_acaoEscola = acao; }
    // The stored school the school step saved (0 while none): a class's
    // minutes are looked for among this school's only.
    int CodigoEscola() const { return m_codigoEscola; }
    void SetCodigoEscola(int codigo) { m_codigoEscola = codigo; }

    // A municipality's state and postal-code range, read from the settings
    // once per run (every school and student of a file names a handful of
    // municipalities). Unknown: state 0, empty range.
    struct TMunicipio {
        int CodigoUF = 0;
        QString CepInicial;
        QString CepFinal;
    };
    const TMunicipio& Municipio(int codigoMunicipio);
    // How many critics of the list the reader wrote (they come first); the
    // import's own follow them.
    int CriticasDaLeitura() const { return m_criticasDaLeitura; }
    void SetCriticasDaLeitura(int quantidade) { m_criticasDaLeitura = quantidade; }

    // The school's census code as the critics of its lines carry it: its
    // line's "CODIGO ESCOLA INEP", or, when the reader left that value out
    // (a code of nine digits, say), the code the reader's critics of that
    // line name; empty when neither gives one.
    QString CodigoEscolaDasCriticas(const TRegistro* registro00) const;

    // A new run starts with nothing of the one before: the municipalities
    // (read again), what became of each line, the people of the file, the
    // count of its critics and what was said of the run.
    void Recomecar();

    // Every critic of the import goes in through here. The import keeps at
    // most MaximoCriticas() of its own, as the reader does: the one that
    // would come next is replaced by the stop, which names its line and is
    // said of the run (Ressalvas), and the import examines no further line.
    // An Alerta tells what the import did that the user must know and is
    // no error (a stored name replaced by the file's).
    void AdicionarCritica(const QString& modulo, const QString& registro, const QString& codigo,
                          const QString& campo, const QString& valor, const QString& numeroLinha,
                          const QString& tamanhoMaximo, const QString& obrigatorio, const QString& tipoDado,
                          const QString& descricao, const QString& codigoEscolaInep,
                          EnTipoCritica tipo = EnTipoCritica::Erro);
    static constexpr int MaximoCriticas() { return 10000; }
    bool Interrompida() const { return m_interrompida; }
    // What the user must know of the run besides its critics (a reading or
    // an import stopped short), said in its result and atop its report.
    const QStringList& Ressalvas() const { return m_ressalvas; }
    void AdicionarRessalva(const QString& texto);
    // The reader stopped at that line: it and the lines after it were never
    // read (nothing is said for 0).
    static QString RessalvaLeituraInterrompida(int linha);

    // What became of each line of the chosen schools. A line left out
    // stays left out, whatever is said of it later.
    enum class EnDestinoLinha : quint8 {
        NaoExaminada = 0,  // never reached: the import stopped before it
        Gravada,           // a new row made from it (the school, a person, the manager's link)
        Atualizada,        // the row it stands for existed here and was updated
        CodigoGravado,     // only its census code written, into existing minutes
        SemDestino,        // nothing here it could land on, and the import makes none
        NaoImportada,      // left out, with a critic that names the line and says why
    };
    void SetDestino(const TRegistro* registro, EnDestinoLinha destino);
    EnDestinoLinha Destino(const TRegistro* registro) const;
    void LinhaNaoImportada(const TRegistro* registro) { SetDestino(registro, EnDestinoLinha::NaoImportada); }
    bool NaoImportada(const TRegistro* registro) const { return Destino(registro) == EnDestinoLinha::NaoImportada; }

    // The lines of the schools by what became of them, for each record code
    // and in all: every line of the school read from the file, and those the
    // reader left out whole (each with its critic, counted as not imported
    // under no code). Read = the other columns together.
    struct TContagem {
        int Lidas = 0;
        int Gravadas = 0;
        int Atualizadas = 0;
        int CodigosGravados = 0;
        int SemDestino = 0;
        int NaoImportadas = 0;
        int NaoExaminadas = 0;
        void Contar(EnDestinoLinha destino);
    };
    struct TContagemLinhas {
        QMap<QString, TContagem> PorRegistro;
        int RecusadasNaLeitura = 0;
        TContagem Total;
    };
    TContagemLinhas ContarLinhas(const QList<const TRegistro*>& registros00) const;

    // The staff members saved from a school's lines, by the key the file
    // gives each person ("PROF" and the exporting system's code): the
    // school's manager line names him so when he has no census code yet.
    void RegistrarServidorDoArquivo(const QString& escolaInep, const QString& chave, qint64 codigo);
    qint64 ServidorDoArquivo(const QString& escolaInep, const QString& chave) const;

    // The person lines of this run by their keys, staff members and
    // students apart: the census code, the CPF, the certificate (their
    // digits) and, within a school, the file's own key. Each school's first
    // line of a key is kept, so a key given twice in any school is seen.
    enum class EnPessoa { Servidor, Aluno };
    // The earlier lines of the run that gave one of the line's keys, each
    // once, in the order they came.
    QList<TIdentificacaoPessoaCenso::TLinha> LinhasComChaves(EnPessoa tipo,
                                                            const TIdentificacaoPessoaCenso::TLinha& linha) const;
    void RegistrarLinha(EnPessoa tipo, const TIdentificacaoPessoaCenso::TLinha& linha);
    // The stored people the lines of a school were imported into (a new one
    // once saved), each with the line that took it: a later line of that
    // school may not take him again.
    const TIdentificacaoPessoaCenso::TTomadas& PessoasTomadas(EnPessoa tipo, qint64 escola) const;
    void RegistrarPessoaTomada(EnPessoa tipo, qint64 codigo, const TIdentificacaoPessoaCenso::TLinha& linha);

private:
    QString m_anoLetivo;
    QString m_caminhoArquivoCenso;
    QString m_caminhoArquivoLayout;
    QList<TEscolaCenso*> m_escolas;
    std::unique_ptr<TListaCriticas> m_criticas;
    EnAcaoEscola m_acaoEscola = EscolaNaoSalva;
    int m_codigoEscola = 0;
    QHash<int, TMunicipio> m_municipios;
    int m_criticasDaLeitura = 0;
    int m_criticasDaImportacao = 0;
    bool m_interrompida = false;
    QStringList m_ressalvas;
    QHash<const TRegistro*, EnDestinoLinha> m_destinos;
    QHash<QString, qint64> m_servidoresDoArquivo;
    // Each key keeps the first line of each school that gave it: a later
    // line of that school is refused against it, and a file of thousands of
    // lines repeating one key costs no more than a line per school.
    struct TLinhasPorChave {
        QList<TIdentificacaoPessoaCenso::TLinha> Linhas;
        // "I|code", "C|cpf", "M|certificate", "E|school|key" → school → line
        QHash<QString, QHash<qint64, int>> PorChave;
    };
    TLinhasPorChave m_pessoas[2];
    // school → stored person → the line that took him
    QHash<qint64, TIdentificacaoPessoaCenso::TTomadas> m_tomadas[2];

    static QStringList Chaves(const TIdentificacaoPessoaCenso::TLinha& linha);
};

#pragma once
// TImportacaoCenso: the parameters and running state of one census import,
// handed from the window to the import logic and into every persister. The
// schools list refers to the window's school entries (it owns none of them);
// the critics list is owned and collects every finding of the run.
#include <QDate>
#include <QHash>
#include <QList>
#include <QSet>
#include <QString>

#include <memory>
#include <optional>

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

    // A new run starts with nothing of the one before: the municipalities
    // (read again), what became of each line, the people of the file.
    void Recomecar();

    // What became of each line of the chosen schools: imported (what the
    // import takes of it was written), or not imported, with a critic that
    // names the line and says why. A line marked both was not imported.
    void LinhaImportada(const TRegistro* registro);
    void LinhaNaoImportada(const TRegistro* registro);
    bool Importada(const TRegistro* registro) const;
    bool NaoImportada(const TRegistro* registro) const;
    // The lines of the schools: read (every line of the school in the file,
    // those the reader left out included), imported and not imported (the
    // reader's refusals and the import's). Every line has one fate, so the
    // read ones are the other two together.
    struct TContagemLinhas {
        int Lidas = 0;
        int Importadas = 0;
        int NaoImportadas = 0;
    };
    TContagemLinhas ContarLinhas(const QList<const TRegistro*>& registros00) const;

    // The staff members saved from a school's lines, by the key the file
    // gives each person ("PROF" and the exporting system's code): the
    // school's manager line names him so when he has no census code yet.
    void RegistrarServidorDoArquivo(const QString& escolaInep, const QString& chave, qint64 codigo);
    qint64 ServidorDoArquivo(const QString& escolaInep, const QString& chave) const;

    // The first line of this run that gave a CPF, for staff members and for
    // students apart: two lines with one CPF and another name or birth date
    // are two people, and the second must not be written over the first.
    enum class EnPessoa { Servidor, Aluno };
    struct TPessoaDoArquivo {
        const TRegistro* Registro = nullptr;
        QString Linha;
        QString Nome;
        QDate Nascimento;
    };
    // Records the line under its CPF; when an earlier line of the run gave
    // that CPF to someone else, that line (and nothing is recorded).
    std::optional<TPessoaDoArquivo> OutraPessoaComCPF(EnPessoa tipo, const QString& cpf,
                                                      const TPessoaDoArquivo& pessoa);

private:
    QString m_anoLetivo;
    QString m_caminhoArquivoCenso;
    QString m_caminhoArquivoLayout;
    QList<TEscolaCenso*> m_escolas;
    std::unique_ptr<TListaCriticas> m_criticas;
    EnAcaoEscola m_acaoEscola = EscolaNaoSalva;
    QHash<int, TMunicipio> m_municipios;
    int m_criticasDaLeitura = 0;
    QSet<const TRegistro*> m_importadas;
    QSet<const TRegistro*> m_naoImportadas;
    QHash<QString, qint64> m_servidoresDoArquivo;
    QHash<QString, TPessoaDoArquivo> m_cpfs[2];
};

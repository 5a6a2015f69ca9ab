#pragma once
// TImportacaoCenso: the parameters and running state of one census import,
// handed from the window to the import logic and into every persister. The
// schools list refers to the window's school entries (it owns none of them);
// the critics list is owned and collects every finding of the run.
#include <QHash>
#include <QList>
#include <QString>

#include <memory>

class TEscolaCenso;
class TListaCriticas;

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
    // A new run reads them again.
    void EsquecerMunicipios() { m_municipios.clear(); }

private:
    QString m_anoLetivo;
    QString m_caminhoArquivoCenso;
    QString m_caminhoArquivoLayout;
    QList<TEscolaCenso*> m_escolas;
    std::unique_ptr<TListaCriticas> m_criticas;
    EnAcaoEscola m_acaoEscola = EscolaNaoSalva;
    QHash<int, TMunicipio> m_municipios;
};

#pragma once
// Census files for the import tests, on disk: the lines of a school as our
// census exporter builds them (its record builders, written by the parser
// package), then edited column by column by the layout's names, plus lines
// of any record code made from scratch. Shared by the import's tests.
#include "ClsDataSet.h"
#include "ProgressoTeste.h"
#include "SuporteAcesso.h"
#include "UntImportacaoCenso.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>
#include <vector>

class TEscola;

namespace ArquivoImportacao {

// One line of a census file: its record code and its columns in the
// layout's order.
class TLinha {
public:
    // An empty line of the code (every column blank but the code).
    explicit TLinha(const QString& codigo);
    // A line read from a file.
    TLinha(const QString& codigo, const QStringList& valores);

    const QString& Codigo() const { return m_codigo; }
    // Sets a column by its layout name; an unknown name fails the test.
    TLinha& Definir(const QString& campo, const QString& valor);
    TLinha& Definir(const QString& campo, qint64 valor) { return Definir(campo, QString::number(valor)); }
    // Several "NAME=value" at once.
    TLinha& Definir(const QStringList& pares);
    QString Valor(const QString& campo) const;
    QString Texto() const;

private:
    int Indice(const QString& campo) const;

    QString m_codigo;
    QStringList m_colunas;
    QStringList m_valores;
};

class TArquivo {
public:
    // Appends the records "00" and "10" of the school (in activity: with its
    // census lists loaded) as the census exporter writes them for the year.
    void AdicionarEscola(TEscola& escola, int anoLetivo = 2019);
    // Appends an empty line of the code.
    TLinha& Adicionar(const QString& codigo);
    // Puts an empty line of the code at that place of the file (from 0).
    TLinha& Inserir(int posicao, const QString& codigo);
    // Appends a line of text as it is (a broken one, say).
    void AdicionarTexto(const QByteArray& texto);
    // Writes the n-th line (from 0) of the code as this text instead.
    void SubstituirPorTexto(const QString& codigo, int n, const QByteArray& texto);
    // The n-th line (from 0) of the code.
    TLinha& Linha(const QString& codigo, int n = 0);
    // Writes the lines, then "99|", with CR LF, in ISO-8859-1.
    void Gravar(const QString& caminho) const;

private:
    struct TEntrada {
        std::vector<TLinha>::size_type Indice;
        QByteArray Texto;  // a line as it is, when not empty
    };
    std::vector<TLinha> m_linhas;
    std::vector<TEntrada> m_ordem;
};

// Copies the census layout files of the folder `origem` (the program's
// CaminhoCenso) into the "censo" subfolder of `pasta` (a test's own program
// folder).
void CopiarLayouts(const QString& origem, const QString& pasta);

// A school in activity whose records "00" and "10" the exporter writes
// without a critic: the municipal school of the census export tests
// (census code 35000017, CAMPINAS/SP), with its infrastructure.
std::unique_ptr<TEscola> EscolaExportavel(int codigoInep, const QString& nome);

}  // namespace ArquivoImportacao

// A census import test on its own database, with an administrator logged
// in, the settings connected to it, the state and municipality the exported
// schools name (SP, CAMPINAS with its postal-code range) and a progress
// window that cancels on cue.
class TesteImportacao : public TesteAdministrador {
protected:
    void SetUp() override;
    void TearDown() override;
    // The settings, the state, the municipality and the progress window of
    // the connected database (SetUp does it for the test's own).
    void PrepararBanco();

    // Writes the file into the test's folder; its path.
    QString Gravar(const ArquivoImportacao::TArquivo& arquivo, const QString& nome = QStringLiteral("CENSO.txt"));
    // Reads the file through the import logic and imports the schools of
    // those census codes (every school of the file when none is given).
    // The run's parameters and data set stay for the test to look at.
    bool Importar(const QString& arquivo, const QList<int>& escolas = {});
    // The same in two steps, to look at what the reading left before the
    // import runs.
    void Ler(const QString& arquivo, const QList<int>& escolas = {});
    bool ImportarLido();
    // "Campo|Descricao" of the run's critics of type Erro, in order; only
    // those of the school when its census code is given.
    QStringList Criticas(const QString& escolaInep = QString()) const;
    // A column of the row of TABESCOLA with that census code, as text.
    QString ColunaEscola(int codigoInep, const QString& coluna) const;
    // The item codes linked to the school in the link table, in order.
    QStringList Itens(int codigoInep, const QString& tabela, const QString& coluna) const;

    std::unique_ptr<TImportacaoCenso> m_importacao;
    std::unique_ptr<Censo::TDataSet> m_dataSet;
    Censo::TListaEscolasCenso m_escolas;
    TProgressoTeste m_progresso;
    QTemporaryDir m_pasta;
};

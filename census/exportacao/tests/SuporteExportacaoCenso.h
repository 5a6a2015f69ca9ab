/*
 * Sets up what an initial census export reads from the program's shared state, and puts it back
 * after each test. SetUp fixes the configuration, the progress window and the clock on top of the
 * administrator's login; TearDown undoes them before the base class ends. In between, a test
 * writes a school with NovaEscola, loads it with Escola, exports it with Exportar and reads the
 * result with LerArquivoExportado.
 */
#pragma once
// The fixture of the initial census export tests on a real database: an
// administrator logged in, the census of 2019 (reference date 29/05/2019,
// today 13/02/2019), the municipality of the schools, a progress window
// that answers in advance, and a folder for the files.
#include "BancoTeste.h"
#include "ClsEscola.h"
#include "ClsLogicaUnica.h"
#include "ClsRegistroLogicas.h"
#include "IntProgresso.h"
#include "ProgressoTeste.h"
#include "SuporteAcesso.h"
#include "SuporteEscolaCenso.h"
#include "UntCaminhos.h"
#include "UntLGConfiguracoes.h"
#include "UntLGExportacaoCenso.h"
#include "UntLGExportacaoCensoFinal.h"
#include "UntLGExportacaoCensoInicial.h"
#include "UntRelogio.h"

#include <QDate>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <memory>

inline QString LerArquivoExportado(const QString& caminho)
{
    // Latin-1 turns each byte into one character. A file that cannot be opened gives an empty
    // text, just as an empty file does.
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? QString::fromLatin1(f.readAll()) : QString();
}

class TesteExportacaoCensoBase : public TesteAdministrador {
protected:
    void SetUp() override
    {
        TesteAdministrador::SetUp();
        TLGConfiguracoes& config = TLGConfiguracoes::Criar();
        config.SetAnoBaseCensoInicial(2019);
        config.SetDataReferenciaCensoInicial(QDate(2019, 5, 29));
        m_layout = CaminhoLayoutCensoInicial();
        // Updating or inserting works whether or not the row is there; the state goes first
        // because the municipality names it.
        Executar("UPDATE OR INSERT INTO TABUF (CODIGOUF, SIGLA, NOME) VALUES (35, 'SP', 'SÃO PAULO')");
        Executar("UPDATE OR INSERT INTO TABMUNICIPIO (CODIGOMUNICIPIO, CODIGOUF, NOME) VALUES (3509502, 35, 'CAMPINAS')");
        Progresso::Definir(&m_progresso);
        Relogio::Fixar([] { return QDate(2019, 2, 13); });
    }
    void TearDown() override
    {
        Relogio::Fixar({});
        // The progress window is a member of this fixture, so the shared pointer must be cleared
        // before the fixture is destroyed.
        Progresso::Definir(nullptr);
        TLGExportacaoCensoInicial::Liberar();
        TLGExportacaoCensoFinal::Liberar();
        TLGExportacaoCenso::Liberar();
        RegistroLogicas::Limpar();
        TLGConfiguracoes::Liberar();
        TesteAdministrador::TearDown();
    }

    int NovaEscola(int situacao, const QString& nome = QStringLiteral("ESCOLA MUNICIPAL SAO JOSE"))
    {
        return EscolaCenso::NovaEscola(situacao, nome);
    }
    void CursoDaEscola(int escola) { EscolaCenso::CursoDaEscola(escola); }
    std::unique_ptr<TEscola> Escola(int codigo)
    {
        TUsoLogica<TLGExportacaoCenso> coordenador;
        return coordenador->CarregarEscola(codigo);
    }
    void Exportar(TEscola& escola, const QString& arquivo)
    {
        TUsoLogica<TLGExportacaoCenso> coordenador;
        coordenador->ExportarCensoInicial(escola, m_layout, arquivo);
    }

    QString m_layout;
    TProgressoTeste m_progresso;
    QTemporaryDir m_pasta;
};

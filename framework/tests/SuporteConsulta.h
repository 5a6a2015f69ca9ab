#pragma once
// What the query-window tests share: a fixture table and view with known
// rows in a real database file, a column list over it, a grid bound to a
// data source of that view; the window support's hands on the windows.
#include "BancoTeste.h"
#include "GradeTeste.h"
#include "JanelasTeste.h"
#include "NxqGerenciadorFiltros.h"
#include "NxqGradeConsulta.h"
#include "NxqListaColunas.h"
#include "UntDataAccess.h"

#include <QList>
#include <QObject>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace Fixtura {
// The view of the fixture and the event its data source listens to.
inline const QString kConsulta = QStringLiteral("SELECT * FROM VISFIXTURACONSULTA");
inline const QString kEvento = QStringLiteral("ALUNOS");
inline const QString kGrade = QStringLiteral("DbgConsultaFixtura");

// Creates TABFIXTURACONSULTA and VISFIXTURACONSULTA in the file, with the
// rows the tests know (codes 1 to 8), through a connection of its own.
void Criar(const QString& arquivo);
}

// Captions of the fixture: "Código", "Nome", "Sexo", "Nascimento", "Valor",
// "Hora", "Cadastro", "Observação"; the view's EXTRA field has no template.
class TListaColunasFixtura final : public TListaColunas {
public:
    TListaColunasFixtura();
};

// A real database file with the fixture, connected; a program folder of the
// test's own (Configuracao.ini, scheme files); a grid over the view (ordered
// by code) and its filter manager.
class TesteConsulta : public TesteComBanco {
protected:
    void SetUp() override;
    void TearDown() override;
    void PrepararArquivo(const QString& arquivo) override { Fixtura::Criar(arquivo); }

    // Opens the data source in slot 0 and builds the grid's columns.
    void AbrirGrade(const QString& secao = QString());
    // The codes of every row of the grid (fetching them all).
    QList<int> Codigos();

    QTemporaryDir m_pasta;
    QString m_pastaOriginal;
    std::unique_ptr<TDataAccess> m_dados;
    std::unique_ptr<TGradeConsulta> m_grade;
    std::unique_ptr<TGerenciadorFiltros> m_filtros;
};

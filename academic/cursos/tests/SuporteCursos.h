#pragma once
// The course tests on a real database: a logged administrator, the course
// logic with a stand-in calendar module (calendars 1 and 2), and two
// stand-ins for what other modules keep about a course: a table that refers
// to courses (a course "in use") and, when the schools' table is not there,
// the school-course links. A result complement "FORCAR ERRO" makes the
// database refuse the wording row, which forces a failed save.
#include "BancoTeste.h"
#include "SuporteAcesso.h"
#include "UntLGCursos.h"

#include <QAbstractButton>
#include <QLineEdit>

class TesteCursos : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    TLGCursos& Logica() { return *TLGCursos::Instancia(); }
    // The first column of the first row as another workstation sees it
    // (committed work only).
    QVariant Confirmado(const QString& sql) const { return BancoTeste::ValorConfirmado(m_arquivo, sql); }
    int Contar(const QString& tabela) const { return Confirmado(QStringLiteral("SELECT COUNT(*) FROM ") + tabela).toInt(); }
    // Runs and commits a statement on the program's connection.
    static void Executar(const QString& sql, const QList<QPair<QString, QVariant>>& parametros = {});
    // A course saved through the logic (regular, year-based fundamental
    // stage, calendar 1 unless given); its code.
    int CriarCurso(const QString& nome, int etapa = 5, int modalidade = 1, int calendario = 1);
    // The calendar the stand-in search gives next (0: cancelled).
    static void EscolherCalendario(int codigo);

    QString m_arquivo;
};

// The named child of the window, failing the test when it is missing.
template <class T>
T* Controle(QWidget* janela, const char* nome)
{
    T* controle = janela->findChild<T*>(QLatin1String(nome));
    EXPECT_NE(controle, nullptr) << nome;
    return controle;
}

void Clicar(QWidget* janela, const char* botao);
void Escrever(QWidget* janela, const char* campo, const QString& texto);

#pragma once
// Shared pieces of the start-up and main-window tests: a program folder of
// the test's own, and a fixture that leaves nothing of the program behind.
#include "PastaTeste.h"
#include "SuporteAcesso.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>

#include <memory>

class QTableView;
class TLGPrincipal;
class TUIConsulta;
class TUIPrincipal;

// A program folder of the test's own: the installed files the settings need,
// the actions list and the schema scripts, and room for Configuracao.ini,
// temp/ and Dados/.
class PastaPrograma {
public:
    PastaPrograma();
    QString Caminho(const QString& relativo) const { return m_pasta.Caminho(relativo); }

private:
    QString m_original;  // the built program's folder, read before it is replaced
    TPastaTeste m_pasta;
};

void PreencherEstabelecimento(const QString& banco);

// The frame many main-window tests start from, written through another
// connection: school 1 "ESCOLA CENTRAL", the 2026 bimonthly calendar 1
// ("CALENDÁRIO") and course 1 "FUNDAMENTAL" on it.
struct TSementeCurso {
    // The school offers the course (TABESCOLA_CURSO).
    bool Oferecido = true;
    // The calendar's marks: 200 days, weight 10, 60 % to pass, 75 %
    // attendance, one decimal place.
    bool Avaliacao = false;
};
void SemearEscolaCurso(const QString& banco, const TSementeCurso& semente = {});
// The school and course, and a row in each query window's grid (a class, a
// student with his record and transfer, staff, a product, a book, minutes, a
// stock entry, meals), so that the actions that need a row act.
void SemearGradesConsultas(const QString& banco);
// The message texts and, in brackets, the dialogs shown, in order.
QStringList Textos();
TUIPrincipal* JanelaPrincipal();
// Makes current the first cell of the grid whose text is `texto`; false
// (and the test failed) when no cell holds it.
bool EscolherLinha(QTableView* grade, const QString& texto);
// The installed Custom.config names a diary model, as an installer writes it.
void InformarModeloDiario(const QString& custom);

class Inicio : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // A new database file, which the settings point at.
    QString NovoBanco();
    // A complete establishment and an administrator "ANA" who logs in.
    TLGPrincipal* IniciarComAdministrador(const QString& banco);
    // The main window on the smallest screen (Tela::kLargura × kAltura),
    // the side-menu action run, and the query window it opened with its
    // first row selected once the grid has rows; null (the test failed)
    // otherwise. `limite` gets the main area's room for dialogs.
    QWidget* AbrirConsultaNaTela(TLGPrincipal* principal, const char* acao, const char* janela, const char* grade,
                                 QRect* limite = nullptr);
    // The main window's action run, and the query window of that name it
    // opened (the test fails when it opened none).
    TUIConsulta* AbrirConsulta(TUIPrincipal* janela, const char* acao, const char* consulta);

    std::unique_ptr<PastaPrograma> m_pasta;
};

// A start whose printed documents are recorded instead of opened in the
// browser.
class InicioComDocumentos : public Inicio {
protected:
    void SetUp() override;
    void TearDown() override;
    // The page last written to the export file, decoded.
    static QString PaginaImpressa();

    QList<QUrl> m_abertos;
};

#pragma once
// Shared pieces of the school registration tests: a database with the school,
// course and staff logic objects and the registration windows installed, the
// establishment in São Paulo, and helpers that drive the dialogs as a user
// would (checking a row of a census list, reading what a field shows).
#include "BancoTeste.h"
#include "PastaTeste.h"
#include "SuporteAcesso.h"
#include "UntLGEscolas.h"

#include <QStringList>

#include <functional>
#include <memory>

class QTreeWidget;
class TUICadastroEscolas;

// The regular classes of a school, as the class module would read them: one
// per differentiated location given.
class TTurmasTeste : public ILigacoesEscola {
public:
    QList<int> LocaisDiferenciados;
    void RecuperarTurmasEscola(TEscola& escola) override;
    void RecuperarServidoresEscola(TEscola&) override {}
    void RecuperarFuncionariosCenso(TEscola&) override {}
};

class TesteCadastroEscolas : public TesteAcesso {
protected:
    void SetUp() override;
    void TearDown() override;

    TLGEscolas& Logica() { return *m_logica; }
    // The dialog for the school of the code (0: a new one), shown, handed
    // to `fazer` with the school it edits; outside any unit of work, so a
    // save commits at once.
    void Abrir(EnAcao::Valores acao, int codigo, const std::function<void(TUICadastroEscolas&, TEscola&)>& fazer);
    // A new school saved through the dialog with what it needs; its code.
    int IncluirEscola(const QString& nome);

    TLGEscolas* m_logica = nullptr;
    std::shared_ptr<TTurmasTeste> m_turmas;
    std::unique_ptr<TPastaTeste> m_pasta;
};

namespace CadastroEscolas {
// Checks or unchecks the row of a census list (its text in the second column).
void Marcar(QWidget* janela, const char* lista, const QString& texto, bool marcada = true);
QStringList Marcadas(QWidget* janela, const char* lista);
QString Texto(QWidget* janela, const char* campo);
// The page shown by each page control, outermost first ("TabCensoEscolar/TabLocal").
QString Paginas(QWidget* janela);
bool Negrito(QWidget* janela, const char* rotulo);
// Name, a waste destination and a room outside: what a new school needs to be saved.
void PreencherMinimo(QWidget* janela, const QString& nome);
// A course of the modality and stage (a census stage of the catalogue when
// 0), with its calendar of the year; its code.
int CriarCurso(const QString& nome, int codigoModalidade = 0, int codigoEtapa = 0);
// A regular class of a series of the course at the school.
void CriarTurma(int codigoEscola, int codigoCurso);
// A staff member linked to the school with the post ("DIRETOR" or another); its code.
qint64 CriarServidor(const QString& nome, int codigoEscola, const QString& cargo);
}  // namespace CadastroEscolas

#pragma once
// The minutes under test with their live data: a school year ending on
// 12/12/2026, a course of the model given, a years-1-to-5 series with two
// disciplines linked to its open class 5A of school A, three students in it
// (the first with an average and a concept, the third with none), and the
// grid registered. The logic's windows are the test's own until it ends.
#include "ControleTeste.h"
#include "DialogosTeste.h"
#include "SuporteAcesso.h"
#include "UntLGAtas.h"

class TesteAtasEdicao : public TesteAdministrador {
protected:
    void SetUp() override;
    void TearDown() override;
    TLGAtas& Logica() { return *TLGAtas::Instancia(); }

    // Stored minutes of a class (new for code 0) of `escola`, with both
    // disciplines and a main row per student of `alunos`; the key.
    int NovaAta(const QString& situacao = QStringLiteral("FINALIZADA"), int turma = 1,
                const QString& escola = QStringLiteral("ESCOLA A"), const QList<int>& alunos = {1, 2});
    // A NOA row completing the student's main row; its key.
    int NovaLinhaNoa(int ata, int aluno);
    // Signers filled as the print asks.
    static void PreencherResponsaveis(TAta& ata);
};

// Windows of the logic answered by the test.
class TJanelasAtasTeste : public IJanelasAtas {
public:
    std::function<bool(TAta&, EnAcao::Valores)> Ata;
    std::function<bool(TAta&, TAlunoAta&, EnAcao::Valores)> Aluno;
    std::function<bool(TAta&, EnModeloAta::Valores, bool)> Opcoes;
    bool CadastrarAta(TAta& ata, EnAcao::Valores acao) override { return Ata && Ata(ata, acao); }
    bool CadastrarDisciplinaAta(TAta&, TDisciplinaAta&, EnAcao::Valores) override { return false; }
    bool CadastrarAlunoAta(TAta& ata, TAlunoAta& aluno, EnAcao::Valores acao) override
    {
        return Aluno && Aluno(ata, aluno, acao);
    }
    bool OpcoesImpressaoUnificada(TAta& ata, EnModeloAta::Valores modelo, bool previa) override
    {
        return Opcoes && Opcoes(ata, modelo, previa);
    }
};

// The years-1-to-5 layout of the course's model while it lives: each print
// is recorded with its preview flag and title instead of being opened.
class TImpressaoAtasRegistro {
public:
    struct TImpressa {
        bool Previa = false;
        QString Titulo;
    };
    TImpressaoAtasRegistro();
    ~TImpressaoAtasRegistro();
    QList<TImpressa> Impressas;
};

/*
 * Declares three sibling dialogs that plug into the hooks of one base class. The base's Escolher
 * passes the code of the current row to Carregar, which stores the object in m_turma, and
 * TomarTurma then moves it out to the caller. The result type differs by kind, which is why
 * TomarTurma and m_turma are declared in each class and not in the base.
 */
#pragma once
// The three class finders: regular classes (by name or course), complementary
// classes and AEE classes (by name). Each gives the class it read in full
// on OK; the caller takes it.
#include "UntUILocalizarTurmasBase.h"

#include "ClsTurmaAEE.h"
#include "ClsTurmaComplementar.h"
#include "ClsTurmaRegular.h"

#include <memory>

namespace Ui {
// These carry the same names as the windows below, so the generated types must be written with the
// Ui:: prefix.
class TUILocalizarTurmas;
class TUILocalizarTurmasComplementares;
class TUILocalizarTurmasAEE;
}  // namespace Ui

class TUILocalizarTurmas : public TUILocalizarTurmasBase {
    Q_OBJECT
public:
    TUILocalizarTurmas(TLGTurmas& turmas, const TCondicao& base, QWidget* pai = nullptr);
    // Declared here and defined in the source file, since the Ui type is incomplete in this
    // header.
    ~TUILocalizarTurmas() override;
    // Ownership passes to the caller and m_turma is left null, so a second call without a new
    // Carregar returns null.
    std::unique_ptr<TTurmaRegular> TomarTurma() { return std::move(m_turma); }

protected:
    void Filtrar(const QString& texto) override;
    bool Carregar(int codigo) override;
    void Cadastrar(EnAcao::Valores acao, qint64 codigo) override;
    QString Operacao() const override { return QStringLiteral("localizar a turma"); }

private:
    std::unique_ptr<Ui::TUILocalizarTurmas> m_ui;
    std::unique_ptr<TTurmaRegular> m_turma;
};

class TUILocalizarTurmasComplementares : public TUILocalizarTurmasBase {
    Q_OBJECT
public:
    TUILocalizarTurmasComplementares(TLGTurmas& turmas, const TCondicao& base, QWidget* pai = nullptr);
    ~TUILocalizarTurmasComplementares() override;
    std::unique_ptr<TTurmaComplementar> TomarTurma() { return std::move(m_turma); }

protected:
    void Filtrar(const QString& texto) override;
    bool Carregar(int codigo) override;
    void Cadastrar(EnAcao::Valores acao, qint64 codigo) override;
    QString Operacao() const override { return QStringLiteral("localizar a turma de atividade complementar"); }

private:
    std::unique_ptr<Ui::TUILocalizarTurmasComplementares> m_ui;
    // Null until Carregar first assigns it; a class not taken is destroyed with the window.
    std::unique_ptr<TTurmaComplementar> m_turma;
};

class TUILocalizarTurmasAEE : public TUILocalizarTurmasBase {
    Q_OBJECT
public:
    TUILocalizarTurmasAEE(TLGTurmas& turmas, const TCondicao& base, QWidget* pai = nullptr);
    ~TUILocalizarTurmasAEE() override;
    std::unique_ptr<TTurmaAEE> TomarTurma() { return std::move(m_turma); }

protected:
    void Filtrar(const QString& texto) override;
    bool Carregar(int codigo) override;
    void Cadastrar(EnAcao::Valores acao, qint64 codigo) override;
    QString Operacao() const override { return QStringLiteral("localizar a turma de AEE"); }

private:
    std::unique_ptr<Ui::TUILocalizarTurmasAEE> m_ui;
    std::unique_ptr<TTurmaAEE> m_turma;
};

#pragma once
// Who borrows books: a student or a staff member. The loan window only needs
// the borrower's code and the name it shows, and finds borrowers through the
// student and staff searches. Those searches belong to the student and staff
// modules; the library reaches them through this one small interface, so the
// library neither builds their dialogs nor depends on how they are made.
#include <QString>
#include <QtGlobal>

#include <memory>
#include <optional>

class QWidget;

struct TLocatario {
    qint64 Codigo = 0;
    QString Nome;  // the name the windows show (a student's display name)
};

class ILocatariosLivros {
public:
    virtual ~ILocatariosLivros() = default;
    // The search dialogs ("Localizar aluno" over all students, "Localizar
    // servidor"): the chosen borrower, or nothing when cancelled.
    virtual std::optional<TLocatario> LocalizarAluno(QWidget* pai) = 0;
    virtual std::optional<TLocatario> LocalizarServidor(QWidget* pai) = 0;
    // The borrower of a stored loan; nothing when the code is not stored.
    virtual std::optional<TLocatario> RecuperarAluno(qint64 codigo) = 0;
    virtual std::optional<TLocatario> RecuperarServidor(qint64 codigo) = 0;
};

namespace Locatarios {
// The borrower searches in use: the student and staff modules' unless replaced.
ILocatariosLivros& Atual();
// Replaces them (tests); null brings back the student and staff modules' ones.
void Substituir(std::unique_ptr<ILocatariosLivros> locatarios);
// Frees the logic objects the searches created (with the library logic).
void LiberarDependencias();
}

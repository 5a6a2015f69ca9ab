#pragma once
// What the calendar tests share: a database file made from the schema with
// stand-ins of the neighbours' tables the calendars read (courses, series,
// classes, school records, school-record series, school-course links) when
// this build has none; a program folder of the test's own (the print's
// export file); the browser, the progress window and the student results
// replaced by recorders; and builders of event types and calendars (the
// meals tests store their event types through it too).
#include "ArquivosTeste.h"
#include "BancoTeste.h"
#include "ClsCalendario.h"
#include "ClsCores.h"
#include "DialogosTeste.h"
#include "DocumentosTeste.h"
#include "IntResultadosAlunos.h"
#include "JanelasTeste.h"
#include "ProgressoTeste.h"

#include <QColor>
#include <QImage>
#include <QList>
#include <QRect>
#include <QStringList>
#include <QUrl>
#include <QWidget>

#include <memory>

// Records what the calendars ask of the students' results.
class TResultadosRegistro : public IResultadosAlunos {
public:
    int ContarAlunosResultadoCalendario(int codigoCalendario) override;
    bool AtualizarResultadosCalendario(const TCalendario& calendario, IProgresso* progresso) override;
    int Alunos = 0;        // the count every calendar answers
    bool Sucesso = true;   // what a recalculation answers
    QList<int> Contados;   // the calendar codes counted
    QList<int> Recalculados;
    QList<int> DiasRecalculados;  // the calendar's Dias as handed over
};

class TesteCalendarios : public TesteComBanco {
protected:
    void SetUp() override;
    void TearDown() override;

    // The standard types of these tests, stored: DL, FER, REC, IPL, TPL, CC.
    void CriarTipos();
    // One more stored type of each colour of Calendarios::CoresDeTipos (no
    // school day), the types read again.
    void CriarTiposColoridos();
    TTipoEvento* Tipo(const QString& sigla) const;
    // An event of a stored type on a day, or over an interval, pending inclusion.
    std::unique_ptr<TEvento> Evento(const QString& sigla, TData data) const;
    std::unique_ptr<TEvento> Intervalo(const QString& sigla, TData inicio, TData fim) const;
    // The 2026 calendar: school days from 02/02 to 18/12 (weekdays), two
    // semesters marked by their start and end days, two class councils;
    // months from February 2026 to January 2027. Recalculated.
    std::unique_ptr<TCalendario> Calendario2026(const QString& titulo = QStringLiteral("CALENDÁRIO 2026")) const;

    // A course (and its series and class, and a school record) of the stand-in tables.
    static void NovoCurso(int curso, int calendario, const QString& arredonda = QStringLiteral("NÃO"),
                          const QString& regras = QString());

    QString Caminho(const QString& nome) const { return m_documentos->Caminho(nome); }
    // A letterhead of both sides with their logos on every page from now on.
    void TimbreComLogos() { m_documentos->TimbreComLogos(); }

    TProgressoTeste m_progresso;
    TResultadosRegistro m_resultados;
    QList<QUrl> m_abertos;
    std::unique_ptr<TListaTiposEventos> m_tipos;

private:
    void CriarTabelasVizinhas();
    std::unique_ptr<TDocumentosTeste> m_documentos;
};

namespace Calendarios {
// A stored event type; its code.
int NovoTipo(const QString& sigla, const QString& nome, bool diaLetivo, int cor);

// Colours a user may give an event type, black (a type saved without
// choosing one) to white, each with the colour its abbreviation must be
// written in over it to be read.
struct TCorTipo {
    const char* Sigla;
    Cores::TCor Cor;
    Cores::TCor Texto;
};
const QList<TCorTipo>& CoresDeTipos();
// The contrast ratio of two colours (1 to 21), from their relative luminances.
double Contraste(const QColor& a, const QColor& b);
// An abbreviation as it was drawn over its cell's colour `fundo`, in
// `texto`, inside `area` of `imagem`: the share (0 to 1) of the pixels its
// letters ink (those not of the cell's colour) that are drawn in the text's
// colour itself, or nearly (nine tenths of the way from the cell's colour to
// it). The thin strokes of a small regular letter only partly cover their
// pixels, which then blend the two colours (black on red comes out dark
// red): few pixels, or none, reach the text's colour.
double TintaCheia(const QImage& imagem, const QRect& area, const QColor& fundo, const QColor& texto);
// The least share of TintaCheia an abbreviation must have to read in its
// own colour rather than in a shade of its cell's: a fifth (the print's
// regular letters of 7 points reach a tenth, bold ones a quarter and more).
constexpr double kTintaMinima = 0.2;
}

#pragma once
// The course tests on a real database: a logged administrator, calendars 1
// and 2 ("CALENDÁRIO 1" of 2026 and "CALENDÁRIO 2" of 2027), the course
// logic with a stand-in for the calendar search (it gives calendar 1 unless
// told otherwise), and
// stand-ins for what other modules keep about a course: tables that refer
// to courses and to knowledge-area divisions (records "in use") and, when the
// schools' table is not there, the school-course links. A result complement "FORCAR ERRO" makes the
// database refuse the wording row, which forces a failed save.
#include "SuporteAcesso.h"
#include "UntLGCursos.h"

class TesteCursos : public TesteAdministrador {
protected:
    void SetUp() override;
    void TearDown() override;
    void PrepararArquivo(const QString& arquivo) override;

    TLGCursos& Logica() { return *TLGCursos::Instancia(); }
    // A course saved through the logic (regular, year-based fundamental
    // stage, calendar 1 unless given); its code.
    int CriarCurso(const QString& nome, int etapa = 5, int modalidade = 1, int calendario = 1);
    // The calendar the stand-in search gives next (0: cancelled).
    static void EscolherCalendario(int codigo);
    // The school-course links are this test's stand-in table (the schools'
    // own table, with its keys, is not in this build).
    static bool EscolasSubstitutas();
};

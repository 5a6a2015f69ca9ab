#pragma once
// The schools of the census export tests, written into the test's database
// through its statements: a municipal school whose record 00 is clean, the
// 2019 course it is linked to, and a school in activity with everything a
// whole initial census file carries (staff with courses and a manager,
// regular, AEE and complementary classes, students with a need, a resource
// and an AEE service). The import's round trip starts from them too.
#include <QString>

namespace EscolaCenso {

// A municipal school whose record 00 is clean, in the situation given; its
// code. Its census code is 35000000 plus its code.
int NovaEscola(int situacao, const QString& nome = QStringLiteral("ESCOLA MUNICIPAL SAO JOSE"));
// The 2019 calendar, a fundamental course of one series (census stage 14)
// linked to the school, and its mathematics (area 3).
void CursoDaEscola(int escola);
// A school in activity (NovaEscola(1)) with the people and classes of a whole
// file; its code. The manager (41) teaches the regular class 10; 42 the AEE
// class 20 and the complementary classes 30 and 31. Student 1 is in all four
// classes, with a need, the "none" resource and an AEE service; student 2
// only in the regular class. Nobody has a census code but the students.
int EscolaComPessoas();
// The school's building, services and census lists, written into its rows
// so that its record 10 has no critic and an answer in every list the
// census asks of a school in activity (a council of its regulation,
// counted and ticked equipment, computers on a network, internet for the
// students, a cultural material, a collegiate body).
void InfraestruturaCompleta(int escola);

}  // namespace EscolaCenso

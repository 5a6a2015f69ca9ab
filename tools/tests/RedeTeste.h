#pragma once
// A school network in small (schools, classes, students with several class
// links each, grades) on the test's connection, for the tests of what the
// grids' queries cost the engine.

namespace RedeTeste {
// 4 schools of 15 regular, 3 AEE and 3 complementary classes; 2,400
// students, each with two rows in its regular class (enrolled, then moved
// on), a tenth of them in an AEE and in a complementary class; 2
// disciplines with 4 periods of grades each. Committed.
void Semear();
// The selectivity the optimizer weighs indexes by is taken when an index is
// made: a database the program made empty keeps that of the empty tables
// until someone takes it again.
void TomarEstatisticas();
}

#pragma once
// The windows of the batch operations on students, as the student and class
// logic open them: the student logic's enrolment and pre-enrolment (through
// IJanelasMatricula) and the class logic's relocation, which this module
// answers in front of the class windows installed before it (every other
// class window still goes to them).
namespace JanelasMatricula {
void Instalar();
}

#pragma once
// The student documents of the reports module, installed where the student
// and class windows print: report cards, enrolment forms and documents from
// the users' models (student query window; the form also after an
// enrolment) and the lists of the students enrolled in a class (class
// registration windows). The program calls this when it registers its
// modules.
void RegistrarDocumentosAlunos();

-- The newest row of a student in a class (the one with no later row of the
-- same student and class, or the greatest code) is what the class and
-- student grids show for every student. With the code as the index's third
-- segment the whole "no later row" test is one index walk; with only the
-- student and class the engine also ANDs in a range of the primary key
-- (every later code of the table) and reads a page per link.
CREATE INDEX IDXALUNOSTURMAS_ULTIMO ON TABALUNOSTURMAS (CODIGOALUNO, CODIGOTURMA, CODIGOALUNOTURMA);
CREATE INDEX IDXALUNOSTURMASCOMP_ULTIMO ON TABALUNOSTURMASCOMP (CODIGOALUNO, CODIGOTURMA, CODIGO);
CREATE INDEX IDXALUNOSTURMASAEE_ULTIMO ON TABALUNOSTURMASAEE (CODIGOALUNO, CODIGOTURMA, CODIGOALUNOTURMA);

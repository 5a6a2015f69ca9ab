-- A student's grades by discipline (the absences summed per discipline, the
-- grades of one discipline): the primary key leads with the period, so
-- without this index the engine walks the discipline's index over every
-- student of the network.
CREATE INDEX IDXNOTA_ALUNODISCIPLINA ON TABNOTA (CODIGOALUNO, CODIGODISCIPLINA);

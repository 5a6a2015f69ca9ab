-- What saving the results of a whole class needs.

-- A student's grades by discipline (the absences summed per discipline, the
-- grades of one discipline): the primary key's second segment is the
-- period, so without this index the engine prefers the discipline's own
-- index and walks it over every student of the network.
CREATE INDEX IDXNOTA_ALUNODISCIPLINA ON TABNOTA (CODIGOALUNO, CODIGODISCIPLINA);

SET TERM ^ ;

-- The average a calculation takes away (its discipline has no partial
-- average any more), callable from the block that saves a student's
-- averages and final values in one statement.
CREATE OR ALTER PROCEDURE PROCEXCLUIRMEDIA (INCODIGOALUNO BIGINT, INCODIGODISCIPLINA INTEGER)
AS
BEGIN
  DELETE FROM TABMEDIA WHERE CODIGOALUNO = :INCODIGOALUNO AND CODIGODISCIPLINA = :INCODIGODISCIPLINA;
END^

SET TERM ; ^

-- A course linked to or unlinked from a school posts its own event besides
-- the schools', so a list of a school's courses follows it.
SET TERM ^ ;
CREATE OR ALTER TRIGGER TRGESCOLA_CURSO_EVENTO FOR TABESCOLA_CURSO
ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 0
AS BEGIN POST_EVENT 'ESCOLAS'; POST_EVENT 'ESCOLA_CURSO'; END^
SET TERM ; ^

-- Each mark also says the school the student belongs to once its commit
-- ends (the name the student's row and the grid's school filter hold): a
-- grid of one school passes, without asking the database, the marks of
-- students of other schools that it does not show. The name is taken at
-- the commit, not at the change, so a student moved into the school later
-- in the same transaction carries the school it ends in.
ALTER TABLE TABALUNOSMARCAS ADD NOMEESCOLA VARCHAR(100);
COMMIT;

SET TERM ^ ;

CREATE OR ALTER TRIGGER TRGALUNOSMARCAS_COMMIT
ACTIVE ON TRANSACTION COMMIT POSITION 0
AS
DECLARE POSICAO BIGINT;
BEGIN
  IF (RDB$GET_CONTEXT('USER_TRANSACTION', 'VELKOR_MARCAS_ALUNOS') IS NOT NULL
      AND EXISTS (SELECT 1 FROM TABALUNOSMARCAS WHERE TRANSACAO = CURRENT_TRANSACTION)) THEN
  BEGIN
    POSICAO = NEXT VALUE FOR GENALUNOSMARCAS;
    UPDATE TABALUNOSMARCAS M SET POSICAO = :POSICAO,
      NOMEESCOLA = (SELECT A.NOMEESCOLA FROM TABALUNO A WHERE A.CODIGOALUNO = M.CODIGOALUNO)
    WHERE TRANSACAO = CURRENT_TRANSACTION;
    IF (MOD(POSICAO, 256) = 0) THEN
    BEGIN
      DELETE FROM TABALUNOSMARCAS WHERE POSICAO < :POSICAO - 4096;
      -- Another commit sweeping the same rows: the next sweep takes them.
      WHEN GDSCODE lock_conflict, GDSCODE update_conflict, GDSCODE deadlock DO
      BEGIN
      END
    END
  END
END^

SET TERM ; ^

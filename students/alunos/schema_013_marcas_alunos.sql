-- Marks of the students each commit changed, numbered in the order the
-- commits ended, so that a workstation's grid tells at each event, from the
-- marks after the last one it dealt with (one probe of an index), whether
-- the commit touched a student it shows or one that would now sort among
-- them; the school's marks (TABALUNOSMUDANCAS) only said "something of this
-- school changed", and a grid of the whole network had nothing to read.
--
-- Every change that posts "ALUNOS" leaves, once per transaction and
-- student, a row with its transaction's number and the student (none when
-- it cannot name them: a class moved to another school). The transaction's
-- number is not the order its commit is seen in: one that began earlier may
-- commit later, after a workstation has read the marks of a younger one. So
-- the rows get their POSICAO at the commit itself (the database's trigger
-- on commit), from a sequence taken by no one else: the positions follow
-- one another without gaps but those of a commit that failed after taking
-- its position, and a reader that finds a gap waits for it (it is a commit
-- ending at that moment) before it passes it.
--
-- Every 256th position the commit removes the marks older than 4,096
-- positions; a reader that is further behind finds the gap of the removed
-- marks and reads its rows again.
CREATE SEQUENCE GENALUNOSMARCAS;

CREATE TABLE TABALUNOSMARCAS (
  TRANSACAO    BIGINT NOT NULL,
  CODIGOALUNO  BIGINT,
  POSICAO      BIGINT
);
CREATE INDEX IDXALUNOSMARCAS_TRANSACAO ON TABALUNOSMARCAS (TRANSACAO, CODIGOALUNO);
CREATE INDEX IDXALUNOSMARCAS_POSICAO ON TABALUNOSMARCAS (POSICAO);
COMMIT;

SET TERM ^ ;

-- The student (none: any student), once per transaction.
CREATE OR ALTER PROCEDURE PROCMARCARMUDANCAALUNO (INCODIGOALUNO BIGINT)
AS
DECLARE MARCADO INTEGER;
BEGIN
  IF (NOT EXISTS (SELECT 1 FROM TABALUNOSMARCAS WHERE TRANSACAO = CURRENT_TRANSACTION
      AND CODIGOALUNO IS NOT DISTINCT FROM :INCODIGOALUNO)) THEN
  BEGIN
    INSERT INTO TABALUNOSMARCAS (TRANSACAO, CODIGOALUNO) VALUES (CURRENT_TRANSACTION, :INCODIGOALUNO);
    -- Tells the commit's trigger, without a read, that there are marks to
    -- number.
    MARCADO = RDB$SET_CONTEXT('USER_TRANSACTION', 'VELKOR_MARCAS_ALUNOS', '1');
  END
END^

-- A change of a school's students that names none of them (a class moved):
-- every grid that reads the marks reads its rows again.
CREATE OR ALTER PROCEDURE PROCMARCARMUDANCAESCOLA (INCODIGOESCOLA INTEGER)
AS
BEGIN
  IF (INCODIGOESCOLA IS NOT NULL) THEN
    EXECUTE PROCEDURE PROCMARCARMUDANCAALUNO (NULL);
END^

-- The student itself, whatever changed in its row (its class and school
-- included).
CREATE OR ALTER TRIGGER TRGALUNO_MUDANCA FOR TABALUNO
ACTIVE AFTER INSERT OR UPDATE OR DELETE POSITION 4
AS
BEGIN
  IF (DELETING) THEN
    EXECUTE PROCEDURE PROCMARCARMUDANCAALUNO (OLD.CODIGOALUNO);
  ELSE
  BEGIN
    EXECUTE PROCEDURE PROCMARCARMUDANCAALUNO (NEW.CODIGOALUNO);
    IF (UPDATING AND NEW.CODIGOALUNO <> OLD.CODIGOALUNO) THEN
      EXECUTE PROCEDURE PROCMARCARMUDANCAALUNO (OLD.CODIGOALUNO);
  END
END^

-- The marks' positions, in the order the commits end. A savepoint rolled
-- back may have taken back the marks the variable announced: a position is
-- taken only when a mark is left.
CREATE OR ALTER TRIGGER TRGALUNOSMARCAS_COMMIT
ACTIVE ON TRANSACTION COMMIT POSITION 0
AS
DECLARE POSICAO BIGINT;
BEGIN
  IF (RDB$GET_CONTEXT('USER_TRANSACTION', 'VELKOR_MARCAS_ALUNOS') IS NOT NULL
      AND EXISTS (SELECT 1 FROM TABALUNOSMARCAS WHERE TRANSACAO = CURRENT_TRANSACTION)) THEN
  BEGIN
    POSICAO = NEXT VALUE FOR GENALUNOSMARCAS;
    UPDATE TABALUNOSMARCAS SET POSICAO = :POSICAO WHERE TRANSACAO = CURRENT_TRANSACTION;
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

-- The school marks (TABALUNOSMUDANCAS) are left no more: their rows, a few
-- a school, stay where they are.

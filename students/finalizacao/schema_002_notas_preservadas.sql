-- The cleaning of a closed year never takes grades that exist nowhere else:
-- a class of the course whose minutes of the course's calendar lack an
-- average its students have, or (when the course keeps school records) whose
-- students' record entries of the year lack a grade the minutes hold,
-- stops the cleaning with its name. The closing generates the minutes and
-- the records before it cleans, so a class is named only when that failed.

CREATE EXCEPTION EXCNOTASFORADAATA 'As notas da turma não estão na sua ata de resultados finais ou nos históricos escolares dos alunos.';

SET TERM ^ ;

-- The classes of the course whose grades the cleaning would lose, by name.
-- Each class is read through its students (those now in it and those of its
-- minutes), so the averages are reached by the student's key.
CREATE OR ALTER PROCEDURE PROCTURMASNOTASFORADAATA (INCODIGOCURSO INTEGER)
RETURNS (OUTCODIGOTURMA INTEGER, OUTNOMETURMA VARCHAR(100))
AS
DECLARE VARIABLE SERIE INTEGER;
DECLARE VARIABLE CALENDARIO INTEGER;
DECLARE VARIABLE HISTORICOS VARCHAR(3);
DECLARE VARIABLE ANO VARCHAR(20);
DECLARE VARIABLE ATA INTEGER;
DECLARE VARIABLE ALUNO BIGINT;
DECLARE VARIABLE ATUAL SMALLINT;
DECLARE VARIABLE FALTANDO SMALLINT;
BEGIN
  FOR SELECT T.CODIGOTURMA, T.NOME, T.CODIGOSERIE, C.CODIGOCALENDARIO, C.GERAHISTORICOS
      FROM TABTURMA T
      JOIN TABSERIE S ON S.CODIGOSERIE = T.CODIGOSERIE
      JOIN TABCURSO C ON C.CODIGOCURSO = S.CODIGOCURSO
      WHERE S.CODIGOCURSO = :INCODIGOCURSO
      ORDER BY T.NOME, T.CODIGOTURMA
      INTO :OUTCODIGOTURMA, :OUTNOMETURMA, :SERIE, :CALENDARIO, :HISTORICOS
  DO
  BEGIN
    ATA = NULL;
    ANO = NULL;
    SELECT FIRST 1 A.CODIGOATA, K.ANOLETIVO FROM TABATA A
    LEFT JOIN TABCALENDARIOS K ON K.CODIGOCALENDARIO = A.CODIGOCALENDARIO
    WHERE A.CODIGOTURMA = :OUTCODIGOTURMA
      AND (:CALENDARIO IS NULL OR A.CODIGOCALENDARIO IS NULL OR A.CODIGOCALENDARIO = :CALENDARIO)
    ORDER BY IIF(A.CODIGOCALENDARIO = :CALENDARIO, 0, 1), A.CODIGOATA
    INTO :ATA, :ANO;
    FALTANDO = 0;
    FOR SELECT A.CODIGOALUNO, 1 FROM TABALUNO A WHERE A.CODIGOTURMA = :OUTCODIGOTURMA
        UNION
        SELECT L.CODIGOALUNO, 0 FROM TABALUNOATA L WHERE L.CODIGOATA = :ATA AND L.CODIGOALUNOATAPRINCIPAL IS NULL
        INTO :ALUNO, :ATUAL
    DO
    BEGIN
      -- An average of the student that no cell of the student's row holds.
      IF (FALTANDO = 0
          AND EXISTS (SELECT 1 FROM TABMEDIA M
                      JOIN TABDISCIPLINA D ON D.CODIGODISCIPLINA = M.CODIGODISCIPLINA AND D.CODIGOSERIE = :SERIE
                      WHERE M.CODIGOALUNO = :ALUNO
                        AND (COALESCE(M.CODIGOCONCEITO, 0) > 0 OR TRIM(COALESCE(M.MEDIA, '')) <> '')
                        AND NOT EXISTS (SELECT 1 FROM TABALUNOATA L
                                        JOIN TABNOTAATA N ON N.CODIGOALUNOATA = L.CODIGOALUNOATA
                                        JOIN TABDISCIPLINAATA X ON X.CODIGODISCIPLINAATA = N.CODIGODISCIPLINAATA
                                        WHERE L.CODIGOATA = :ATA AND L.CODIGOALUNO = :ALUNO
                                          AND L.CODIGOALUNOATAPRINCIPAL IS NULL
                                          AND X.CODIGODISCIPLINA = M.CODIGODISCIPLINA
                                          AND TRIM(COALESCE(N.NOTA, '')) <> ''))) THEN
        FALTANDO = 1;
      -- A grade of the minutes that the record entry of the year of a
      -- student now in the class does not hold.
      IF (FALTANDO = 0 AND ATUAL = 1 AND HISTORICOS = 'SIM'
          AND EXISTS (SELECT 1 FROM TABALUNOATA L
                      JOIN TABNOTAATA N ON N.CODIGOALUNOATA = L.CODIGOALUNOATA
                      JOIN TABDISCIPLINAATA X ON X.CODIGODISCIPLINAATA = N.CODIGODISCIPLINAATA
                      JOIN TABHISTORICO H ON H.CODIGOALUNO = L.CODIGOALUNO AND H.CODIGOCURSO = :INCODIGOCURSO
                           AND H.TIPO = 'HISTORICO'
                      JOIN TABSERIEHISTORICO E ON E.CODIGOHISTORICO = H.CODIGOHISTORICO
                           AND (E.CODIGOATA = :ATA OR (E.CODIGOSERIEMATRICULA = :SERIE AND E.ANOLETIVO = :ANO))
                      WHERE L.CODIGOATA = :ATA AND L.CODIGOALUNO = :ALUNO AND L.CODIGOALUNOATAPRINCIPAL IS NULL
                        AND TRIM(COALESCE(N.NOTA, '')) <> ''
                        AND NOT EXISTS (SELECT 1 FROM TABDISCIPLINAHISTORICO R
                                        WHERE R.CODIGOSERIEHISTORICO = E.CODIGOSERIEHISTORICO AND R.NOME = X.NOME
                                          AND TRIM(COALESCE(R.NOTA, '')) NOT IN ('', '-')))) THEN
        FALTANDO = 1;
    END
    IF (FALTANDO = 1) THEN
      SUSPEND;
  END
END^

-- What the year's periods gathered for the course, once the minutes and the
-- school records hold it: the grades, sub-grades and averages of the
-- course's disciplines and the lessons given in its classes; the classes are
-- open again for the new year. A class whose grades are not in its minutes
-- and records stops it with the class's name, before anything is deleted.
CREATE OR ALTER PROCEDURE PROCLIMPARDADOSPERIODOLETIVO (INCODIGOCURSO INTEGER)
AS
DECLARE VARIABLE DISCIPLINA INTEGER;
DECLARE VARIABLE TURMA INTEGER;
DECLARE VARIABLE NOMETURMA VARCHAR(100);
BEGIN
  FOR SELECT FIRST 1 OUTNOMETURMA FROM PROCTURMASNOTASFORADAATA (:INCODIGOCURSO) INTO :NOMETURMA
  DO
    EXCEPTION EXCNOTASFORADAATA 'As notas da turma ''' || NOMETURMA || ''' não estão na sua ata de resultados finais '
                                || 'ou nos históricos escolares dos alunos.';
  FOR SELECT D.CODIGODISCIPLINA FROM TABDISCIPLINA D JOIN TABSERIE S ON S.CODIGOSERIE = D.CODIGOSERIE
      WHERE S.CODIGOCURSO = :INCODIGOCURSO INTO :DISCIPLINA
  DO
  BEGIN
    DELETE FROM TABNOTA WHERE CODIGODISCIPLINA = :DISCIPLINA;
    DELETE FROM TABMEDIA WHERE CODIGODISCIPLINA = :DISCIPLINA;
    DELETE FROM TABSUBNOTA WHERE CODIGOSUBDISCIPLINA IN
      (SELECT CODIGOSUBDISCIPLINA FROM TABSUBDISCIPLINA WHERE CODIGODISCIPLINA = :DISCIPLINA);
  END
  FOR SELECT T.CODIGOTURMA FROM TABTURMA T JOIN TABSERIE S ON S.CODIGOSERIE = T.CODIGOSERIE
      WHERE S.CODIGOCURSO = :INCODIGOCURSO INTO :TURMA
  DO
  BEGIN
    DELETE FROM TABAULADADA WHERE CODIGOTURMA = :TURMA;
    UPDATE TABTURMA SET SITUACAO = 'EM ABERTA' WHERE CODIGOTURMA = :TURMA;
  END
END^

SET TERM ; ^

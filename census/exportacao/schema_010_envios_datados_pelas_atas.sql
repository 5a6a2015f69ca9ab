-- The upgrade that gave each initial-census sending its year dated the
-- sendings recorded before by the calendar the class's course had on the day
-- of the upgrade (in its first form, by the base year set for the initial
-- census). The year's closing moves a course to the next year's calendar, so
-- a database upgraded after its closing had last year's sendings dated with
-- the new year, and last year's final census wrote those students as
-- admitted after its initial census, without their enrolment codes.
--
-- A sending is dated here by what does not move. The years a student was in
-- the class he was sent with are those of the calendars of that class's
-- minutes that hold him, and the class's year under way when its minutes
-- would hold him, by the minutes' own rule: his newest link with the class
-- moved within that year, or the class is still his. A sending dated with
-- none of those years takes the newest year of those minutes, or the year
-- under way when no minutes hold him yet; with neither, it stays as it is.
--
-- Only the sending the student's record of his newest sending describes is
-- checked (TABALUNOSCENSO keeps its school and class). A school's export
-- replaces that record and writes its own year's sending beside it, so a
-- student with one sending at that school has that one, made either by the
-- upgrade or by the export; a second sending there means an export wrote
-- the record, and the older sendings, whose classes nobody kept, are left as
-- they are. An export's sending is never moved: it sends the students of the
-- classes of its base year's calendar, so its year is one the student was in
-- the class. One sending per student and school also means a moved one meets
-- no other of its key. Every sending moved is written to the action log.
SET TERM ^ ;
EXECUTE BLOCK AS
  DECLARE VARIABLE ALUNO BIGINT;
  DECLARE VARIABLE ANO INTEGER;
  DECLARE VARIABLE ESCOLA INTEGER;
  DECLARE VARIABLE TURMA INTEGER;
  DECLARE VARIABLE ANOATAS INTEGER;
  DECLARE VARIABLE NASATAS SMALLINT;
  DECLARE VARIABLE ANOCORRENTE INTEGER;
  DECLARE VARIABLE NOVO INTEGER;
BEGIN
  FOR SELECT I.CODIGOALUNO, I.ANOCENSO, I.CODIGOESCOLA, X.CODIGOTURMA
      FROM TABALUNOSCENSOINICIAL I
      JOIN TABALUNOSCENSO X ON X.CODIGOALUNO = I.CODIGOALUNO AND X.CENSO = 1 AND X.CODIGOESCOLA = I.CODIGOESCOLA
      WHERE X.CODIGOTURMA IS NOT NULL
        AND NOT EXISTS (SELECT 1 FROM TABALUNOSCENSOINICIAL O WHERE O.CODIGOALUNO = I.CODIGOALUNO
                        AND O.CODIGOESCOLA = I.CODIGOESCOLA AND O.ANOCENSO <> I.ANOCENSO)
      INTO :ALUNO, :ANO, :ESCOLA, :TURMA
  DO
  BEGIN
    -- The years of the class's minutes that hold him: the newest, and
    -- whether the sending's is one of them.
    ANOATAS = NULL;
    NASATAS = NULL;
    SELECT MAX(CAST(TRIM(CA.ANOLETIVO) AS INTEGER)), MAX(IIF(CAST(TRIM(CA.ANOLETIVO) AS INTEGER) = :ANO, 1, 0))
    FROM TABATA A
    JOIN TABALUNOATA L ON L.CODIGOATA = A.CODIGOATA
    JOIN TABCALENDARIOS CA ON CA.CODIGOCALENDARIO = A.CODIGOCALENDARIO
    WHERE A.CODIGOTURMA = :TURMA AND L.CODIGOALUNO = :ALUNO AND L.CODIGOALUNOATAPRINCIPAL IS NULL
      AND TRIM(CA.ANOLETIVO) SIMILAR TO '[0-9]{4}'
    INTO :ANOATAS, :NASATAS;

    -- The class's year under way, when its minutes would hold him.
    ANOCORRENTE = NULL;
    SELECT CAST(TRIM(CA.ANOLETIVO) AS INTEGER)
    FROM TABTURMA T
    JOIN TABSERIE S ON S.CODIGOSERIE = T.CODIGOSERIE
    JOIN TABCURSO C ON C.CODIGOCURSO = S.CODIGOCURSO
    JOIN TABCALENDARIOS CA ON CA.CODIGOCALENDARIO = C.CODIGOCALENDARIO
    WHERE T.CODIGOTURMA = :TURMA AND TRIM(CA.ANOLETIVO) SIMILAR TO '[0-9]{4}'
      AND EXISTS (SELECT 1 FROM TABALUNOSTURMAS V JOIN TABALUNO AL ON AL.CODIGOALUNO = V.CODIGOALUNO
                  WHERE V.CODIGOALUNO = :ALUNO AND V.CODIGOTURMA = :TURMA
                    AND NOT EXISTS (SELECT 1 FROM TABALUNOSTURMAS P WHERE P.CODIGOALUNO = V.CODIGOALUNO
                                    AND P.CODIGOTURMA = V.CODIGOTURMA AND P.CODIGOALUNOTURMA > V.CODIGOALUNOTURMA)
                    AND (AL.CODIGOTURMA IS NOT DISTINCT FROM :TURMA OR CA.INICIO IS NULL
                         OR V.DATAMOVIMENTO IS NULL OR V.DATAMOVIMENTO >= CA.INICIO))
    INTO :ANOCORRENTE;

    IF (NASATAS IS DISTINCT FROM 1 AND ANOCORRENTE IS DISTINCT FROM ANO) THEN
    BEGIN
      NOVO = COALESCE(ANOATAS, ANOCORRENTE);
      IF (NOVO IS NOT NULL AND NOVO <> ANO) THEN
      BEGIN
        UPDATE TABALUNOSCENSOINICIAL SET ANOCENSO = :NOVO
        WHERE CODIGOALUNO = :ALUNO AND ANOCENSO = :ANO AND CODIGOESCOLA = :ESCOLA;
        INSERT INTO TABACOES (CODIGOUSUARIO, ACAO)
        VALUES (NULL, 'ENVIO DO ALUNO Nº ' || :ALUNO || ' AO CENSO INICIAL PELA ESCOLA Nº ' || :ESCOLA ||
                      ' DATADO DE ' || :NOVO || ' EM VEZ DE ' || :ANO || ' (ANO DA TURMA EM QUE FOI ENVIADO)');
      END
    END
  END
END^
SET TERM ; ^

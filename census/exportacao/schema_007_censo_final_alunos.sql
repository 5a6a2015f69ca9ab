-- Who the final census sends: every student of the year's final minutes of
-- results, as those sent to the initial census by the same school (the
-- initial export records them once its file is written) or, the others, as
-- admitted after it. ENVIADOCENSOFINAL read the final census's own record of
-- a sending, which only a written final file makes: the final census asked
-- for students already sent to it and never found one. Every student of the
-- minutes goes to it, and a school sending its file again sends them all
-- again; the record of the sending is for the student's grid. A student
-- relocated to another class of the school is sent once, by the minutes of
-- the class he was moved to: his row in the first class's minutes has no
-- census situation, and would keep the school's file from being written.
CREATE OR ALTER VIEW VISSITUACAOCENSOFINAL (
  CODIGOALUNO, CODIGOALUNOINEP, CODIGOTURMACENSO, CODIGOTURMAINEP, CODIGOMODALIDADE, CODIGOSERIEETAPA,
  CODIGOMATRICULAINEP, RESULTADOFINAL, CODIGOESCOLA, ANOLETIVO, ENVIADOCENSOINICIAL, ENVIADOCENSOFINAL) AS
SELECT AA.CODIGOALUNO, AL.CODIGOALUNOINEP, COALESCE(A.CODIGOTURMACENSO, A.CODIGOTURMA), A.CODIGOTURMAINEP,
       C.CODIGOMODALIDADE, COALESCE(SE.CODIGOSERIEETAPACENSO, A.CODIGOSERIEETAPA, S.CODIGOSERIEETAPA),
       AA.CODIGOMATRICULAINEP, AA.RESULTADOFINAL, A.CODIGOESCOLA, CA.ANOLETIVO,
       CAST(IIF(EXISTS (SELECT 1 FROM TABALUNOSCENSO X WHERE X.CODIGOALUNO = AA.CODIGOALUNO AND X.CENSO = 1
                        AND X.CODIGOESCOLA = A.CODIGOESCOLA), 'SIM', 'NÃO') AS VARCHAR(3)),
       CAST('SIM' AS VARCHAR(3))
FROM TABALUNOATA AA
JOIN TABATA A ON A.CODIGOATA = AA.CODIGOATA
JOIN TABCALENDARIOS CA ON CA.CODIGOCALENDARIO = A.CODIGOCALENDARIO
JOIN TABALUNO AL ON AL.CODIGOALUNO = AA.CODIGOALUNO
LEFT JOIN TABCURSO C ON C.CODIGOCURSO = A.CODIGOCURSO
LEFT JOIN TABSERIE S ON S.CODIGOSERIE = A.CODIGOSERIE
LEFT JOIN TABSERIEETAPA SE ON SE.CODIGOSERIEETAPA = COALESCE(A.CODIGOSERIEETAPA, S.CODIGOSERIEETAPA)
WHERE CA.PERIODOANO IS DISTINCT FROM '2° SEMESTRE' AND AA.CODIGOALUNOATAPRINCIPAL IS NULL
  AND AA.RESULTADOFINAL IS DISTINCT FROM 'REMANEJADO';

-- An extension closes the open loan the moment it is made and opens the
-- next one at that same moment. Earlier builds started the new loan on the
-- date and hour of the loan it extended, before that loan had ended; such a
-- loan now starts where the one before it ended, from the rows' own data.
-- It is told by what that extension wrote: the book's row just before it is
-- closed, of the same borrower, with the same start, and ended after that
-- start. One that was due or brought back before that end (a late loan
-- extended with a date already past, a return dated back) keeps its start:
-- a loan is never due or returned before it starts. The rows are chosen
-- before anything changes (the newest first), so a loan extended twice
-- finds each predecessor as it was written.

SET TERM ^ ;

EXECUTE BLOCK AS
DECLARE VARIABLE VCODIGO INTEGER;
DECLARE VARIABLE VDATA DATE;
DECLARE VARIABLE VHORA TIME;
BEGIN
  FOR SELECT H.CODIGOHISTORICOLIVRO, A.DATADEVOLUCAO, A.HORADEVOLUCAO
      FROM TABHISTORICOSLIVROS H
      JOIN TABHISTORICOSLIVROS A
        ON A.CODIGOHISTORICOLIVRO = (SELECT MAX(P.CODIGOHISTORICOLIVRO) FROM TABHISTORICOSLIVROS P
                                     WHERE P.CODIGOLIVRO = H.CODIGOLIVRO
                                       AND P.CODIGOHISTORICOLIVRO < H.CODIGOHISTORICOLIVRO)
      WHERE A.DATADEVOLUCAO IS NOT NULL
        AND A.DATAEMPRESTIMO = H.DATAEMPRESTIMO
        AND A.HORAEMPRESTIMO IS NOT DISTINCT FROM H.HORAEMPRESTIMO
        AND A.CODIGOALUNO IS NOT DISTINCT FROM H.CODIGOALUNO
        AND A.CODIGOSERVIDOR IS NOT DISTINCT FROM H.CODIGOSERVIDOR
        AND (A.DATADEVOLUCAO > H.DATAEMPRESTIMO
             OR (A.DATADEVOLUCAO = H.DATAEMPRESTIMO AND A.HORADEVOLUCAO > H.HORAEMPRESTIMO))
        AND H.DATADEVOLUCAOPREVISTA >= A.DATADEVOLUCAO
        AND (H.DATADEVOLUCAO IS NULL OR H.DATADEVOLUCAO >= A.DATADEVOLUCAO)
      ORDER BY H.CODIGOHISTORICOLIVRO DESC
      INTO :VCODIGO, :VDATA, :VHORA
  DO
    UPDATE TABHISTORICOSLIVROS SET DATAEMPRESTIMO = :VDATA, HORAEMPRESTIMO = :VHORA
    WHERE CODIGOHISTORICOLIVRO = :VCODIGO;
END^

SET TERM ; ^

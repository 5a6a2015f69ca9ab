-- The digits of a person's key (a CPF, a birth certificate's registration
-- number), the form every module compares keys in: a key keeps the form its
-- row got it in (the windows' mask, bare digits of an older build or of an
-- import, blanks typed around), and one key written two ways is one key.
-- The tables index their key columns on this very expression, so a lookup
-- written with it reads through the index. Only the characters 0 to 9 count,
-- as in the program (ChavesPessoa::Digitos); a text with none gives ''.
SET TERM ^ ;
CREATE FUNCTION FUNCDIGITOS (TEXTO VARCHAR(40)) RETURNS VARCHAR(40)
AS
  DECLARE POSICAO INTEGER = 1;
  DECLARE TAMANHO INTEGER;
  DECLARE CODIGO INTEGER;
  DECLARE DIGITOS VARCHAR(40) = '';
BEGIN
  IF (TEXTO IS NULL) THEN
    RETURN NULL;
  TAMANHO = CHAR_LENGTH(TEXTO);
  WHILE (POSICAO <= TAMANHO) DO
  BEGIN
    CODIGO = ASCII_VAL(SUBSTRING(TEXTO FROM POSICAO FOR 1));
    IF (CODIGO BETWEEN 48 AND 57) THEN
      DIGITOS = DIGITOS || ASCII_CHAR(CODIGO);
    POSICAO = POSICAO + 1;
  END
  RETURN DIGITOS;
END^
SET TERM ; ^

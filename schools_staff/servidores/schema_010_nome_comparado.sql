-- A census import line whose keys name no stored staff member is the stored
-- one of its name and birth date, the names compared without letter case,
-- accents and blanks: the index on the name without its blanks, as WIN_PTBR
-- compares it, so that lookup reads the staff members of that name and not
-- everyone born that day. The blanks are the ones a name's comparison folds
-- that Windows-1252 holds; the import's lookup writes this same expression.
CREATE INDEX IDXSERVIDORES_NOMECOMPARADO ON TABSERVIDORES COMPUTED BY (
  REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(REPLACE(NOME, ' ', ''), ASCII_CHAR(9), ''), ASCII_CHAR(10), ''),
    ASCII_CHAR(11), ''), ASCII_CHAR(12), ''), ASCII_CHAR(13), ''), ASCII_CHAR(160), '') COLLATE WIN_PTBR);

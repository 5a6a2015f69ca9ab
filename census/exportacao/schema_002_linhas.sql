-- A staff member's census line text is the line of his record 30, " | "
-- and the line of his first record 50: a school of a few thousand lines
-- needs more than ten characters for it.
ALTER TABLE TABSERVIDORES ALTER COLUMN NUMEROLINHAARQUIVOCENSO TYPE VARCHAR(100);

-- A census import looks every school of its file up by name as WIN_PTBR
-- compares it (letter case and accents aside): the index on that form of the
-- name, so the lookup reads the schools of that name, not every school.
CREATE INDEX IDXESCOLA_NOMEPTBR ON TABESCOLA COMPUTED BY (NOME COLLATE WIN_PTBR);

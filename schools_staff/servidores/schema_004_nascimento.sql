-- The census import looks for a staff member by birth date when none of the
-- line's keys (census code, CPF) names anyone: by its index, not by reading
-- every staff member for each line.
CREATE INDEX IDXSERVIDORES_NASCIMENTO ON TABSERVIDORES (DATANASCIMENTO);

-- A student's CPF and birth certificate are compared as their digits
-- (FUNCDIGITOS), in whatever form each row keeps them: the lookups of the
-- census import, the checks of the registration window and of the census
-- export read these indexes, one probe per key, whatever the table holds.
-- Nothing stored is rewritten: the index holds the digits beside the row.
CREATE INDEX IDXALUNO_CPFDIGITOS ON TABALUNO COMPUTED BY (FUNCDIGITOS(CPF));
CREATE INDEX IDXALUNO_CERTIDAODIGITOS ON TABALUNO COMPUTED BY (FUNCDIGITOS(MATRICULACERTIDAO));

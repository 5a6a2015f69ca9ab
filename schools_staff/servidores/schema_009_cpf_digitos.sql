-- A staff member's CPF is compared as its digits (FUNCDIGITOS), in whatever
-- form each row keeps it: the census import's lookup and the registration
-- window's check read this index, one probe per CPF, whatever the table
-- holds. Nothing stored is rewritten: the index holds the digits beside the
-- row.
CREATE INDEX IDXSERVIDORES_CPFDIGITOS ON TABSERVIDORES COMPUTED BY (FUNCDIGITOS(CPF));

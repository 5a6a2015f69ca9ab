-- The census codes the import writes into the minutes (a class's code,
-- an enrolment's code) are compared as their digits (FUNCDIGITOS): before
-- it writes one, the import asks which minutes of the file's school year
-- already hold it, so that no two classes or enrolments of a year share a
-- code. These indexes make each question one probe, whatever the minutes
-- hold. Nothing stored is rewritten.
CREATE INDEX IDXATA_TURMAINEPDIGITOS ON TABATA COMPUTED BY (FUNCDIGITOS(CODIGOTURMAINEP));
CREATE INDEX IDXALUNOATA_MATRINEPDIGITOS ON TABALUNOATA COMPUTED BY (FUNCDIGITOS(CODIGOMATRICULAINEP));

-- A census import finds a school by its census code or, when no stored
-- school holds it, among the schools of its municipality that hold no
-- census code, by name: the index on the municipality of each school
-- without a census code (none for the others), so that lookup reads those
-- schools only and not every school of the municipality. The import's
-- lookup writes this same expression.
CREATE INDEX IDXESCOLA_MUNICIPIOSEMINEP ON TABESCOLA
  COMPUTED BY (IIF(COALESCE(TRIM(CODIGOESCOLAINEP), '') IN ('', '0'), CODIGOMUNICIPIO, NULL));

-- The schema scripts a database holds, one row per script applied: what an
-- upgrade at start compares with the scripts installed beside the program.
CREATE TABLE TABESQUEMAS (
  SCRIPT  VARCHAR(120) NOT NULL PRIMARY KEY,
  VERSAO  VARCHAR(20) NOT NULL,
  DATA    TIMESTAMP DEFAULT CURRENT_TIMESTAMP NOT NULL
);

-- Each school's sending to a year's initial census is its own: a student in a
-- regular class of one school and in an AEE class of another is sent by both,
-- and the final census of each reads its own sending. The sendings a database
-- holds stay as they are.
ALTER TABLE TABALUNOSCENSOINICIAL DROP CONSTRAINT PKALUNOSCENSOINICIAL;
ALTER TABLE TABALUNOSCENSOINICIAL ADD CONSTRAINT PKALUNOSCENSOINICIAL PRIMARY KEY (CODIGOALUNO, ANOCENSO, CODIGOESCOLA);

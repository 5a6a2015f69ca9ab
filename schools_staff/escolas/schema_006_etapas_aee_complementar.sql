-- The specialised service and the complementary activity are no census
-- stages, but a school offers them as its other stages: without a row of
-- their own no school could take an AEE or complementary course.
INSERT INTO TABETAPASCENSO (CODIGOETAPACENSO, CODIGOETAPA, CODIGOENSINO, NOME) VALUES (90, 16, 7, 'ATENDIMENTO EDUCACIONAL ESPECIALIZADO');
INSERT INTO TABETAPASCENSO (CODIGOETAPACENSO, CODIGOETAPA, CODIGOENSINO, NOME) VALUES (91, 17, 8, 'ATIVIDADE COMPLEMENTAR');

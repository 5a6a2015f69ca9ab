-- The census asks every school for its district, chosen in the school
-- dialog from this table, and nothing filled it: no school could be sent.
-- IBGE codes the district of a municipality's seat as the municipality's
-- code followed by 05 and names it after the municipality; each municipality
-- gains that district, its name in capitals as the program keeps names
-- (Firebird's WIN1252 upper-casing takes the accented letters too). A
-- district already there is kept as it is.
INSERT INTO TABDISTRITO (CODIGOMUNICIPIO, CODIGODISTRITO, NOME)
SELECT M.CODIGOMUNICIPIO, M.CODIGOMUNICIPIO * 100 + 5, UPPER(M.NOME)
FROM TABMUNICIPIO M
WHERE NOT EXISTS (SELECT 1 FROM TABDISTRITO D
                  WHERE D.CODIGOMUNICIPIO = M.CODIGOMUNICIPIO AND D.CODIGODISTRITO = M.CODIGOMUNICIPIO * 100 + 5);

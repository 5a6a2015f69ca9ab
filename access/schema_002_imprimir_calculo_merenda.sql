-- The meal calculation prints under its own module: the administrator
-- profile gets the new entry permitted, once, right after the module's own
-- entry (the order of a key's entries decides the module access), the
-- entries after it moved one place on.
UPDATE TABACOESPERFIL A SET A.ORDEM = A.ORDEM + 1
WHERE A.CODIGOPERFIL IN (SELECT P.CODIGO FROM TABPERFIS P WHERE P.NOME = 'ADMINISTRADOR')
  AND NOT EXISTS (SELECT 1 FROM TABACOESPERFIL B
                  WHERE B.CODIGOPERFIL = A.CODIGOPERFIL AND B.IDACAO = 'Cálculo de merenda'
                    AND B.DESCRICAOACAO = 'Imprimir')
  AND A.ORDEM > (SELECT MIN(B.ORDEM) FROM TABACOESPERFIL B
                 WHERE B.CODIGOPERFIL = A.CODIGOPERFIL AND B.IDACAO = 'Cálculo de merenda');

INSERT INTO TABACOESPERFIL (CODIGOPERFIL, IDACAO, DESCRICAOACAO, PERMITIDO, ORDEM)
SELECT P.CODIGO, 'Cálculo de merenda', 'Imprimir', 'SIM',
       COALESCE((SELECT MIN(A.ORDEM) FROM TABACOESPERFIL A
                 WHERE A.CODIGOPERFIL = P.CODIGO AND A.IDACAO = 'Cálculo de merenda') + 1,
                (SELECT COALESCE(MAX(A.ORDEM), -1) + 1 FROM TABACOESPERFIL A WHERE A.CODIGOPERFIL = P.CODIGO))
FROM TABPERFIS P
WHERE P.NOME = 'ADMINISTRADOR'
  AND NOT EXISTS (SELECT 1 FROM TABACOESPERFIL A
                  WHERE A.CODIGOPERFIL = P.CODIGO AND A.IDACAO = 'Cálculo de merenda'
                    AND A.DESCRICAOACAO = 'Imprimir');

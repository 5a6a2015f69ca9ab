#!/usr/bin/env python3
"""Writes students/alunos/schema_017_cartorios.sql: the registry offices of
the school census (TABCARTORIOS: the office of a student's old-model birth
certificate, listed by municipality in the student window), for a new
database and for one of an earlier build alike.

Data: INEP's census table of registry offices, public Brazilian government
data; only the census's code of each office, its name, its national registry
code (CNS, kept in SERVENTIA) and its municipality are taken. The copy read
is the file database/sqls/inserts/cadastro.codigo_cartorio_inep.sql of the
public repository portabilis/i-educar (licence GPL-2.0), whose rows are
  INSERT INTO cadastro.codigo_cartorio_inep VALUES
      (row id, census code, 'name', CNS code, municipality, 'UF');
(the first value is that repository's own row number and is not read). It
was copied page by page: the pages and their MANIFEST*.txt (page, path,
offset, characters, commit) sit in the folders given, and the commit is
written into the script's header.

The state is the municipality's (the first two digits of its IBGE code), and
must agree with the row's; the municipality must be one of core/municipios.sql.
Names are kept in capitals, blanks collapsed, and must fit TABCARTORIOS.NOME
(200) in Windows-1252. A census code given twice with other data, a CNS code
longer than SERVENTIA (10) or a line that is not such a row stops the
generator.

Usage: gerar_cartorios.py <pasta das copias>... [-o <saida.sql>]
"""

import os
import re
import sys

import municipios_semeados as municipios_semeados_no_esquema
import paginas_copiadas

FONTE = "portabilis/i-educar"
LICENCA_FONTE = "GPL-2.0"
ARQUIVO_FONTE = "database/sqls/inserts/cadastro.codigo_cartorio_inep.sql"

TAMANHO_NOME = 200       # TABCARTORIOS.NOME
TAMANHO_SERVENTIA = 10   # TABCARTORIOS.SERVENTIA
MINIMO_CARTORIOS = 5000  # the census's table has over ten thousand offices

LINHA = re.compile(r"INSERT INTO cadastro\.codigo_cartorio_inep VALUES "
                   r"\((\d+), (\d+), '((?:[^']|'')*)', (\d+|NULL), "
                   r"(\d+|NULL), (?:'([A-Z]{2})'|NULL)\);")


def falhar(mensagem):
    sys.exit("gerar_cartorios: " + mensagem)


def municipios_semeados(raiz):
    try:
        return municipios_semeados_no_esquema.ler(raiz)
    except municipios_semeados_no_esquema.MunicipiosInvalidos as erro:
        falhar(str(erro))


def nome_sql(nome, onde):
    nome = " ".join(nome.split()).upper()
    try:
        nome.encode("cp1252")
    except UnicodeEncodeError as erro:
        falhar("%s: %r has a character outside Windows-1252 (%s)"
               % (onde, nome, erro))
    if not nome or len(nome) > TAMANHO_NOME:
        falhar("%s: %r is empty or longer than %d characters"
               % (onde, nome, TAMANHO_NOME))
    return nome


def ler_cartorios(copia, municipios, ufs):
    cartorios = {}
    for numero, linha in enumerate(copia.texto.splitlines(), 1):
        onde = "%s:%d" % (copia.caminho, numero)
        linha = linha.strip()
        if not linha:
            continue
        achado = LINHA.fullmatch(linha)
        if not achado:
            falhar("%s: not a row: %r" % (onde, linha))
        _, codigo, nome, serventia, municipio, uf = achado.groups()
        codigo = int(codigo)
        nome = nome_sql(nome.replace("''", "'"), onde)
        serventia = None if serventia == "NULL" else serventia
        if serventia and len(serventia) > TAMANHO_SERVENTIA:
            falhar("%s: CNS code %s longer than %d digits"
                   % (onde, serventia, TAMANHO_SERVENTIA))
        municipio = None if municipio == "NULL" else int(municipio)
        if municipio is not None and municipio not in municipios:
            falhar("%s: municipality %d is not in core/municipios.sql"
                   % (onde, municipio))
        codigo_uf = municipio // 100000 if municipio is not None else None
        if uf is not None:
            if uf not in ufs:
                falhar("%s: unknown state %s" % (onde, uf))
            if codigo_uf is None:
                codigo_uf = ufs[uf]
            elif ufs[uf] != codigo_uf:
                falhar("%s: state %s but municipality %d" % (onde, uf, municipio))
        dados = (codigo_uf, municipio, nome, serventia)
        if codigo in cartorios and cartorios[codigo] != dados:
            falhar("%s: code %d given twice: %r and %r"
                   % (onde, codigo, cartorios[codigo], dados))
        cartorios[codigo] = dados
    return cartorios


def valor_sql(valor):
    if valor is None:
        return "NULL"
    if isinstance(valor, int):
        return str(valor)
    return "'" + valor.replace("'", "''") + "'"


def gerar(pastas, caminho_saida, raiz, minimo=MINIMO_CARTORIOS):
    municipios, ufs = municipios_semeados(raiz)
    try:
        copia, = paginas_copiadas.ler_copias(pastas, [ARQUIVO_FONTE])
    except paginas_copiadas.CopiaInvalida as erro:
        falhar(str(erro))
    cartorios = ler_cartorios(copia, municipios, ufs)
    if len(cartorios) < minimo:
        falhar("only %d registry offices found" % len(cartorios))
    linhas = [
        "-- The registry offices of the school census with the codes its",
        "-- layout gives them. Public government data of INEP (codes and names",
        "-- only), generated by tools/gerar_cartorios.py from the copy shipped",
        "-- by the public repository %s (licence %s)," % (FONTE, LICENCA_FONTE),
        "-- file %s," % ARQUIVO_FONTE,
        "-- commit %s." % copia.commit,
        "-- Do not edit by hand: change the generator and run it again.",
        "-- %d offices. An office already in the table is kept as it is, so a"
        % len(cartorios),
        "-- database of an earlier build gains only what it lacks.",
        "",
    ]
    for codigo in sorted(cartorios):
        uf, municipio, nome, serventia = cartorios[codigo]
        linhas.append(
            "MERGE INTO TABCARTORIOS C USING (SELECT %d AS CODIGO FROM "
            "RDB$DATABASE) X ON C.CODIGOCARTORIO = X.CODIGO WHEN NOT MATCHED "
            "THEN INSERT (CODIGOCARTORIO, CODIGOUF, CODIGOMUNICIPIO, NOME, "
            "SERVENTIA) VALUES (%d, %s, %s, %s, %s);"
            % (codigo, codigo, valor_sql(uf), valor_sql(municipio),
               valor_sql(nome), valor_sql(serventia)))
    texto = "\n".join(linhas) + "\n"
    texto.encode("cp1252")  # every name was checked; this is the last guard
    with open(caminho_saida, "w", encoding="utf-8", newline="\n") as saida:
        saida.write(texto)
    print("%s: %d registry offices" % (caminho_saida, len(cartorios)))


def main(argumentos):
    raiz = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    saida = os.path.join(raiz, "students", "alunos", "schema_017_cartorios.sql")
    pastas = list(argumentos[1:])
    if "-o" in pastas:
        i = pastas.index("-o")
        if i + 1 >= len(pastas):
            sys.exit(__doc__)
        saida = pastas[i + 1]
        del pastas[i:i + 2]
    if not pastas:
        sys.exit(__doc__)
    gerar(pastas, saida, raiz)


if __name__ == "__main__":
    main(sys.argv)

#!/usr/bin/env python3
"""Writes schools_staff/servidores/schema_006_cursos_superiores.sql: the
census's higher-education courses (TABCURSOSUPERIOR), by area and degree, for
a new database and for one of an earlier build alike.

Data: the table of higher-education courses of INEP's school census
(Educacenso), in the OCDE-based form its layout writes (a 6-character course
code such as 142P01, the course's general area 1 to 9, the degree). It is
public Brazilian government data; only its codes and names are taken. The
copy read is the file
  app/migrations/2024-03-13_boquim_integration_palliative/
  4. edcenso_course_of_higher_education.sql
of the public repository ipti/br.tag (licence GPL-2.0, commit
522610457b43a9cfb5c0da31429e5b9a07b99816), whose rows are tuples
  (area code, 'area', 'course code', 'name', 'degree', ...)
Nothing but those five values of each row is read; a file holding only such
rows is read alike.

Names are kept in capitals (the program's Windows-1252 upper-casing), blanks
collapsed, the en dash written as a hyphen, the footnote mark "*" dropped,
and the degree at the end of a name written as the degree column says it.
Any row that does not fit the columns, a code given twice or a name given
twice in one area stops the generator.

Usage: gerar_cursos_superiores.py <copia.sql> [<saida.sql>]
"""

import os
import re
import sys

FONTE = "ipti/br.tag"
LICENCA_FONTE = "GPL-2.0"
ARQUIVO_FONTE = ("app/migrations/2024-03-13_boquim_integration_palliative/"
                 "4. edcenso_course_of_higher_education.sql")
VERSAO_FONTE = "522610457b43a9cfb5c0da31429e5b9a07b99816"

# The census's degrees, as the program keeps them (TABCURSOSUPERIOR.GRAU).
GRAUS = {"LICENCIATURA": "LICENCIATURA", "BACHARELADO": "BACHARELADO",
         "TECNOLÓGICO": "TECNOLÓGICO"}

TAMANHO_CODIGO = 6     # CODIGO CURSO n of the census layout
TAMANHO_NOME = 150     # TABCURSOSUPERIOR.NOME
TAMANHO_AREA = 100     # TABCURSOSUPERIOR.AREA
TAMANHO_GRAU = 20      # TABCURSOSUPERIOR.GRAU
MINIMO_CURSOS = 200    # the census's table has about 250 courses

LINHA = re.compile(
    r"\(\s*(\d+)\s*,\s*'((?:[^']|'')*)'\s*,\s*'((?:[^']|'')*)'\s*,"
    r"\s*'((?:[^']|'')*)'\s*,\s*'((?:[^']|'')*)'")


def falhar(mensagem):
    sys.exit("gerar_cursos_superiores: " + mensagem)


def maiusculas(texto):
    # Every letter of Windows-1252 has its capital there too.
    return texto.upper()


def limpar(texto, onde, tamanho):
    texto = texto.replace("''", "'").replace("\u2013", "-")
    texto = re.sub(r"\s+", " ", texto).strip().rstrip("*").strip()
    texto = maiusculas(texto)
    try:
        texto.encode("cp1252")
    except UnicodeEncodeError as erro:
        falhar("%s: %r has a character outside Windows-1252 (%s)"
               % (onde, texto, erro))
    if not texto or any(ord(c) < 32 for c in texto):
        falhar("%s: %r is empty or has a control character" % (onde, texto))
    if len(texto) > tamanho:
        falhar("%s: %r is longer than %d characters" % (onde, texto, tamanho))
    return texto


def ler_cursos(caminho):
    try:
        with open(caminho, encoding="utf-8") as arquivo:
            texto = arquivo.read()
    except OSError as erro:
        falhar("cannot read %s (%s)" % (caminho, erro))
    cursos = {}
    nomes = set()
    for linha in LINHA.finditer(texto):
        onde = "%s:%d" % (caminho, texto.count("\n", 0, linha.start()) + 1)
        area_codigo, area, codigo, nome, grau = linha.groups()
        codigo = codigo.strip().upper()
        if not re.fullmatch(r"[0-9A-Z]{%d}" % TAMANHO_CODIGO, codigo):
            falhar("%s: bad course code %r" % (onde, codigo))
        if codigo in cursos:
            falhar("%s: course %s given twice" % (onde, codigo))
        area_codigo = int(area_codigo)
        if not 1 <= area_codigo <= 9 or str(area_codigo) != codigo[0] \
                and not codigo.startswith("99999"):
            falhar("%s: course %s is not of area %d"
                   % (onde, codigo, area_codigo))
        grau = GRAUS.get(limpar(grau, onde, TAMANHO_GRAU))
        if grau is None:
            falhar("%s: unknown degree %r" % (onde, linha.group(5)))
        nome = limpar(nome, onde, TAMANHO_NOME)
        # The degree ends the census's names; the degree column is the one
        # the census reads.
        partes = nome.rsplit(" - ", 1)
        if len(partes) != 2:
            falhar("%s: name %r does not end with its degree" % (onde, nome))
        nome = partes[0] + " - " + grau
        area = limpar(area, onde, TAMANHO_AREA)
        if (area_codigo, nome) in nomes:
            falhar("%s: area %d names two courses %r"
                   % (onde, area_codigo, nome))
        nomes.add((area_codigo, nome))
        cursos[codigo] = (area_codigo, area, nome, grau)
    if len(cursos) < MINIMO_CURSOS:
        falhar("%s: only %d courses found" % (caminho, len(cursos)))
    areas = {}
    for codigo, (area_codigo, area, _, _) in cursos.items():
        if areas.setdefault(area_codigo, area) != area:
            falhar("area %d named both %r and %r"
                   % (area_codigo, areas[area_codigo], area))
    return cursos


def texto_sql(valor):
    return "'" + valor.replace("'", "''") + "'"


def gerar(caminho_dados, caminho_saida):
    cursos = ler_cursos(caminho_dados)
    linhas = [
        "-- The higher-education courses of the school census (Educacenso),",
        "-- by area and degree, with the 6-character codes its layout writes.",
        "-- Public government data of INEP (codes and names only), generated by",
        "-- tools/gerar_cursos_superiores.py from the copy shipped by the",
        "-- public repository %s (licence %s)," % (FONTE, LICENCA_FONTE),
        "-- file %s," % ARQUIVO_FONTE,
        "-- commit %s." % VERSAO_FONTE,
        "-- Do not edit by hand: change the generator and run it again.",
        "-- %d courses in %d areas. A course already in the table is kept as it"
        % (len(cursos), len({c[0] for c in cursos.values()})),
        "-- is, so a database of an earlier build gains only what it lacks.",
        "",
    ]
    for codigo in sorted(cursos, key=lambda c: (cursos[c][0], c)):
        area_codigo, area, nome, grau = cursos[codigo]
        linhas.append(
            "MERGE INTO TABCURSOSUPERIOR C USING (SELECT %s AS CODIGO FROM "
            "RDB$DATABASE) X ON C.CODIGOCURSOSUPERIOR = X.CODIGO WHEN NOT "
            "MATCHED THEN INSERT (CODIGOCURSOSUPERIOR, NOME, CODIGOAREA, AREA, "
            "GRAU) VALUES (%s, %s, %d, %s, %s);"
            % (texto_sql(codigo), texto_sql(codigo), texto_sql(nome),
               area_codigo, texto_sql(area), texto_sql(grau)))
    texto = "\n".join(linhas) + "\n"
    texto.encode("cp1252")  # every value was checked; this is the last guard
    with open(caminho_saida, "w", encoding="utf-8", newline="\n") as saida:
        saida.write(texto)
    print("%s: %d courses" % (caminho_saida, len(cursos)))


def main(argumentos):
    if len(argumentos) not in (2, 3):
        sys.exit(__doc__)
    if len(argumentos) == 3:
        saida = argumentos[2]
    else:
        raiz = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
        saida = os.path.join(raiz, "schools_staff", "servidores",
                             "schema_006_cursos_superiores.sql")
    gerar(argumentos[1], saida)


if __name__ == "__main__":
    main(sys.argv)

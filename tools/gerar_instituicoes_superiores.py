#!/usr/bin/env python3
"""Writes schools_staff/escolas/schema_009_instituicoes_superiores.sql: the
higher-education institutions of the school census (TABINSTITUICAOSUPERIOR:
the staff's courses, the school's linked unit), for a new database and for
one of an earlier build alike.

Data: INEP's census table of higher-education institutions (IES), public
Brazilian government data; only its codes, names, situations, administrative
dependencies and municipalities are taken. The copy read is the one shipped
by the public repository portabilis/i-educar (licence GPL-2.0), its files,
applied in this order (a later row of a code replaces the earlier one):
  database/csvs/educacenso/create_ies.csv       code,name,situation,dependency,municipality
  database/csv/censo/2022/create_ies_2022.csv   code,name,-,-,state (new institutions)
  database/csv/censo/2022/update_names_ies_2022.csv   code,name
  database/csv/censo/YYYY/update_or_create_ies_YYYY.csv (2023 to 2026, ";")
                                                code;name;situation;dependency;municipality
situation 1 is an institution in operation, 2 a closed one (the 2025 file
also gives 4 to some that were in operation: not in operation either);
dependency 1 federal, 2 state, 3 municipal, 4 private
(TABDEPENDENCIAADMINISTRATIVA's codes); municipality the IBGE code, empty or
"NA" where a file does not give it (the one an earlier file gave stays; a
closed institution may have none). The two middle columns of
create_ies_2022.csv are "1" on every row and name nothing the others do:
such a row gives a name only, and a later file must give the rest.
The files were copied page by page; the pages and their MANIFEST*.txt
(page, path, offset, characters, commit) sit in the folders given, and the
commits are written into the script's header.

Checked on every row: the code a number, once per file; the name not empty
and fitting TABINSTITUICAOSUPERIOR.NOME (200) in Windows-1252; situation 1
to 4; dependency 1 to 4; the municipality one of core/municipios.sql, and
known for an institution in operation. At the end every institution must
have more than a name. Anything else stops the generator. Names are kept in
capitals, blanks collapsed.

The census's code 9999999 ("Instituição não cadastrada", a course at an
institution outside the table) has no row: the program treats it apart.

FUNCIONAMENTO is 'ATIVA' for an institution in operation (what the school
window's IES check asks) and 'EXTINTA' for any other. The copy gives no
institution type: CODIGOTIPOINSTITUICAO stays empty.

Usage: gerar_instituicoes_superiores.py <pasta das copias>... [-o <saida.sql>]
"""

import csv
import os
import sys

import municipios_semeados as municipios_semeados_no_esquema
import paginas_copiadas

FONTE = "portabilis/i-educar"
LICENCA_FONTE = "GPL-2.0"

# (repository path, separator, what a row holds), in the order applied.
ARQUIVOS = [
    ("database/csvs/educacenso/create_ies.csv", ",", "completa"),
    ("database/csv/censo/2022/create_ies_2022.csv", ",", "nova"),
    ("database/csv/censo/2022/update_names_ies_2022.csv", ",", "nome"),
] + [("database/csv/censo/%d/update_or_create_ies_%d.csv" % (ano, ano), ";",
      "completa") for ano in range(2023, 2027)]

TAMANHO_NOME = 200          # TABINSTITUICAOSUPERIOR.NOME
NAO_CADASTRADA = 9999999    # TCursoSuperior::InstituicaoNaoCadastrada
MINIMO_INSTITUICOES = 2000  # the census's table has several thousand
ATIVA = 1
SITUACOES = (1, 2, 3, 4)
DEPENDENCIAS = (1, 2, 3, 4)
SEM_MUNICIPIO = ("", "NA")


def falhar(mensagem):
    sys.exit("gerar_instituicoes_superiores: " + mensagem)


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


def numero(texto, onde, campo):
    texto = texto.strip()
    if not texto.isdigit():
        falhar("%s: bad %s %r" % (onde, campo, texto))
    return int(texto)


def aplicar(copia, separador, tipo, instituicoes, municipios, ufs):
    colunas = 2 if tipo == "nome" else 5
    vistos = set()
    linhas = csv.reader(copia.texto.splitlines(), delimiter=separador)
    for numero_linha, campos in enumerate(linhas, 1):
        onde = "%s:%d" % (copia.caminho, numero_linha)
        if not campos or campos == [""]:
            continue
        if len(campos) != colunas:
            falhar("%s: %d columns, expected %d: %r"
                   % (onde, len(campos), colunas, campos))
        codigo = numero(campos[0], onde, "code")
        if codigo in vistos:
            falhar("%s: code %d given twice" % (onde, codigo))
        vistos.add(codigo)
        nome = nome_sql(campos[1], onde)
        if codigo == NAO_CADASTRADA:
            continue
        if tipo == "nome":
            if codigo not in instituicoes:
                falhar("%s: renames %d, which no file before gives"
                       % (onde, codigo))
            instituicoes[codigo]["nome"] = nome
        elif tipo == "nova":
            if campos[4].strip() not in ufs:
                falhar("%s: unknown state %r" % (onde, campos[4]))
            instituicoes.setdefault(codigo, {"situacao": None})["nome"] = nome
        else:
            situacao = numero(campos[2], onde, "situation")
            if situacao not in SITUACOES:
                falhar("%s: unknown situation %d" % (onde, situacao))
            dependencia = numero(campos[3], onde, "dependency")
            if dependencia not in DEPENDENCIAS:
                falhar("%s: unknown dependency %d" % (onde, dependencia))
            if campos[4].strip() in SEM_MUNICIPIO:
                # Not given: the one an earlier file gave stays.
                municipio = instituicoes.get(codigo, {}).get("municipio")
            else:
                municipio = numero(campos[4], onde, "municipality")
                if municipio not in municipios:
                    falhar("%s: municipality %d is not in core/municipios.sql"
                           % (onde, municipio))
            if municipio is None and situacao == ATIVA:
                falhar("%s: institution %d works and has no municipality"
                       % (onde, codigo))
            instituicoes[codigo] = {"nome": nome, "situacao": situacao,
                                    "dependencia": dependencia,
                                    "municipio": municipio}
    return len(vistos)


def ler_instituicoes(pastas, raiz):
    municipios, ufs = municipios_semeados(raiz)
    try:
        copias = paginas_copiadas.ler_copias(pastas, [a[0] for a in ARQUIVOS])
    except paginas_copiadas.CopiaInvalida as erro:
        falhar(str(erro))
    instituicoes = {}
    for copia, (_, separador, tipo) in zip(copias, ARQUIVOS):
        linhas = aplicar(copia, separador, tipo, instituicoes, municipios,
                         ufs)
        print("%s: %d rows" % (copia.caminho, linhas))
    incompletas = sorted(c for c, i in instituicoes.items()
                         if i["situacao"] is None)
    if incompletas:
        falhar("%d institutions have a name only: %s"
               % (len(incompletas), incompletas[:20]))
    return copias, instituicoes


def texto_sql(valor):
    return "'" + valor.replace("'", "''") + "'"


def gerar(pastas, caminho_saida, raiz, minimo=MINIMO_INSTITUICOES):
    copias, instituicoes = ler_instituicoes(pastas, raiz)
    if len(instituicoes) < minimo:
        falhar("only %d institutions found" % len(instituicoes))
    ativas = sum(1 for i in instituicoes.values() if i["situacao"] == ATIVA)
    sem_municipio = sum(1 for i in instituicoes.values()
                        if i["municipio"] is None)
    linhas = [
        "-- The higher-education institutions of the school census (INEP's",
        "-- table of IES): code, name, situation, administrative dependency and",
        "-- municipality. Public government data (codes and names only),",
        "-- generated by tools/gerar_instituicoes_superiores.py from the copy",
        "-- shipped by the public repository %s (licence %s),"
        % (FONTE, LICENCA_FONTE),
        "-- applied in this order:",
    ] + ["--   %s, commit %s" % (c.caminho, c.commit) for c in copias] + [
        "-- Do not edit by hand: change the generator and run it again.",
        "-- %d institutions, %d of them in operation ('ATIVA'), the others not"
        % (len(instituicoes), ativas),
        "-- ('EXTINTA'); %d of those have no municipality. The census's 9999999"
        % sem_municipio,
        "-- (an institution outside the table) has no row. An institution",
        "-- already in the table is kept as it is, so a database of an earlier",
        "-- build gains only what it lacks.",
        "",
    ]
    for codigo in sorted(instituicoes):
        i = instituicoes[codigo]
        linhas.append(
            "MERGE INTO TABINSTITUICAOSUPERIOR I USING (SELECT '%d' AS CODIGO "
            "FROM RDB$DATABASE) X ON I.CODIGOINSTITUICAOSUPERIOR = X.CODIGO "
            "WHEN NOT MATCHED THEN INSERT (CODIGOINSTITUICAOSUPERIOR, NOME, "
            "CODIGOMUNICIPIO, FUNCIONAMENTO, CODIGODEPENDENCIAADMINISTRATIVA) "
            "VALUES ('%d', %s, %s, '%s', %d);"
            % (codigo, codigo, texto_sql(i["nome"]),
               "NULL" if i["municipio"] is None else i["municipio"],
               "ATIVA" if i["situacao"] == ATIVA else "EXTINTA",
               i["dependencia"]))
    texto = "\n".join(linhas) + "\n"
    texto.encode("cp1252")  # every name was checked; this is the last guard
    with open(caminho_saida, "w", encoding="utf-8", newline="\n") as saida:
        saida.write(texto)
    print("%s: %d institutions, %d in operation"
          % (caminho_saida, len(instituicoes), ativas))


def main(argumentos):
    raiz = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    saida = os.path.join(raiz, "schools_staff", "escolas",
                         "schema_009_instituicoes_superiores.sql")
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

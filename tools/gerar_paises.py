#!/usr/bin/env python3
"""Writes the countries of TABPAIS with the codes the census writes (PAIS
NACIONALIDADE, PAIS RESIDENCIA: the ISO 3166-1 numeric code, 76 for Brazil)
and their Brazilian Portuguese names, for a new database and for one of an
earlier build alike:

  schools_staff/servidores/schema_007_paises.sql  inserts every country a
      table lacks;
  schools_staff/servidores/schema_008_paises_nomes.sql  gives the Brazilian
      name to a row that still carries the name an earlier build of this
      script wrote (European Portuguese: IRÃO, QUÉNIA, POLÓNIA, ...); a name
      someone typed stays as it is.

Input, two npm package folders (package.json must sit in each; its name,
version and licence are written into the scripts' headers; only codes and
names are taken):
  i18n-iso-countries (MIT): codes.json, the numeric code of each country,
      and langs/pt.json, whose names the earlier build wrote;
  cldr-localenames-full (Unicode-3.0, the Unicode License v3):
      main/pt/territories.json, CLDR's Brazilian Portuguese names (its "pt"
      locale is Brazil's; Portugal's is "pt-PT").
A name is kept in capitals. CLDR's names for a few territories carry a menu
disambiguation ("Congo - Kinshasa", "Hong Kong, RAE da China"): for those
its own alternative name is taken (listed below).

Every country must have a numeric code and a name, no two countries may
share a code or a name and every name must fit TABPAIS.NOME in
Windows-1252; anything else stops the generator.

Usage: gerar_paises.py <pasta i18n-iso-countries> <pasta cldr-localenames-full>
                       [<pasta de saida>]
The default output folder is schools_staff/servidores beside this tools
folder.
"""

import json
import os
import sys

TAMANHO_NOME = 60    # TABPAIS.NOME where the students' folder creates it
TOTAL_MINIMO = 240   # ISO 3166-1 has 249 countries

SCRIPT_PAISES = "schema_007_paises.sql"
SCRIPT_NOMES = "schema_008_paises_nomes.sql"

# CLDR's alternative taken where its main name is a menu disambiguation.
ALTERNATIVAS_CLDR = {
    "CD": "CD-alt-variant",  # República Democrática do Congo
    "HK": "HK-alt-short",    # Hong Kong
    "MO": "MO-alt-short",    # Macau
    "PS": "PS-alt-short",    # Palestina
}

# What the earlier build wrote for two countries i18n-iso-countries names
# alike.
NOMES_ANTERIORES_DISTINTOS = {
    "MF": "São Martinho (parte francesa)",
    "SX": "São Martinho (parte holandesa)",
}


def falhar(mensagem):
    sys.exit("gerar_paises: " + mensagem)


def ler_json(caminho):
    try:
        with open(caminho, encoding="utf-8") as arquivo:
            return json.load(arquivo)
    except (OSError, ValueError) as erro:
        falhar("cannot read %s (%s)" % (caminho, erro))


def ler_pacote(pasta):
    pacote = ler_json(os.path.join(pasta, "package.json"))
    for chave in ("name", "version", "license"):
        if not pacote.get(chave):
            falhar("%s/package.json has no %s" % (pasta, chave))
    return pacote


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


def nomes_cldr(pasta):
    dados = ler_json(os.path.join(pasta, "main", "pt", "territories.json"))
    try:
        local = dados["main"]["pt"]
        territorios = local["localeDisplayNames"]["territories"]
    except (KeyError, TypeError):
        falhar("main/pt/territories.json has no territories")
    if local.get("identity", {}).get("language") != "pt" \
            or local["identity"].get("territory"):
        falhar("main/pt/territories.json is not the locale pt")
    return territorios


def nomes_anteriores(pasta):
    nomes = ler_json(os.path.join(pasta, "langs", "pt.json")).get("countries")
    if not isinstance(nomes, dict):
        falhar("langs/pt.json has no countries")
    return nomes


def nome_de(nomes, chave):
    nome = nomes.get(chave)
    if isinstance(nome, list):  # i18n-iso-countries: the first is the name
        nome = nome[0] if nome else None
    return nome if isinstance(nome, str) else None


def ler_paises(pasta_iso, pasta_cldr):
    """{code: (Brazilian name, name the earlier build wrote)}"""
    codigos = ler_json(os.path.join(pasta_iso, "codes.json"))
    cldr = nomes_cldr(pasta_cldr)
    anteriores = nomes_anteriores(pasta_iso)
    paises = {}
    vistos = {}
    for linha in codigos:
        if not isinstance(linha, list) or len(linha) < 3:
            falhar("codes.json: bad entry %r" % (linha,))
        alfa2, numero = linha[0], linha[2]
        onde = "country %s" % alfa2
        if not (isinstance(numero, str) and numero.isdigit()
                and len(numero) == 3):
            falhar("%s: bad numeric code %r" % (onde, numero))
        codigo = int(numero)
        if codigo in paises:
            falhar("%s: code %d given twice" % (onde, codigo))
        nome = cldr.get(ALTERNATIVAS_CLDR.get(alfa2, alfa2))
        if not isinstance(nome, str):
            falhar("%s has no name in CLDR's pt" % onde)
        nome = nome_sql(nome, onde)
        if nome in vistos:
            falhar("%s and %s are both named %r" % (vistos[nome], alfa2, nome))
        vistos[nome] = alfa2
        anterior = NOMES_ANTERIORES_DISTINTOS.get(
            alfa2, nome_de(anteriores, alfa2))
        if anterior is None:
            falhar("%s has no name in langs/pt.json" % onde)
        paises[codigo] = (nome, nome_sql(anterior, onde))
    if len(paises) < TOTAL_MINIMO:
        falhar("only %d countries found" % len(paises))
    if paises.get(76, ("",))[0] != "BRASIL":
        falhar("code 76 is not BRASIL but %r" % (paises.get(76),))
    return paises


def texto_sql(valor):
    return "'" + valor.replace("'", "''") + "'"


def cabecalho(iso, cldr):
    return [
        "-- Generated by tools/gerar_paises.py from the npm packages",
        "-- %s %s (licence %s), file codes.json (the codes),"
        % (iso["name"], iso["version"], iso["license"]),
        "-- and %s %s (licence %s, the Unicode License),"
        % (cldr["name"], cldr["version"], cldr["license"]),
        "-- file main/pt/territories.json (CLDR's Brazilian Portuguese names):",
        "-- codes and names only.",
        "-- Do not edit by hand: change the generator and run it again.",
    ]


def escrever(caminho, linhas):
    texto = "\n".join(linhas) + "\n"
    texto.encode("cp1252")  # every name was checked; this is the last guard
    with open(caminho, "w", encoding="utf-8", newline="\n") as saida:
        saida.write(texto)


def gerar(pasta_iso, pasta_cldr, pasta_saida):
    iso, cldr = ler_pacote(pasta_iso), ler_pacote(pasta_cldr)
    paises = ler_paises(pasta_iso, pasta_cldr)
    linhas = [
        "-- The countries with the codes the school census writes (ISO 3166-1",
        "-- numeric, 76 for Brazil) and their Brazilian Portuguese names.",
    ] + cabecalho(iso, cldr) + [
        "-- %d countries. A country already in the table keeps its row, so a"
        % len(paises),
        "-- database of an earlier build gains only what it lacks.",
        "",
    ]
    for codigo in sorted(paises):
        linhas.append(
            "MERGE INTO TABPAIS P USING (SELECT %d AS CODIGO FROM RDB$DATABASE) "
            "X ON P.CODIGOPAIS = X.CODIGO WHEN NOT MATCHED THEN INSERT "
            "(CODIGOPAIS, NOME) VALUES (%d, %s);"
            % (codigo, codigo, texto_sql(paises[codigo][0])))
    escrever(os.path.join(pasta_saida, SCRIPT_PAISES), linhas)

    renomeados = [c for c in sorted(paises) if paises[c][0] != paises[c][1]]
    linhas = [
        "-- The Brazilian Portuguese name of each country whose row still",
        "-- carries the name an earlier build wrote from the European Portuguese",
        "-- names of i18n-iso-countries' langs/pt.json; a name someone changed",
        "-- is kept.",
    ] + cabecalho(iso, cldr) + [
        "-- %d countries renamed." % len(renomeados),
        "",
    ]
    for codigo in renomeados:
        nome, anterior = paises[codigo]
        linhas.append("UPDATE TABPAIS SET NOME = %s WHERE CODIGOPAIS = %d "
                      "AND NOME = %s;"
                      % (texto_sql(nome), codigo, texto_sql(anterior)))
    escrever(os.path.join(pasta_saida, SCRIPT_NOMES), linhas)
    print("%s: %d countries, %d renamed" % (pasta_saida, len(paises),
                                            len(renomeados)))


def main(argumentos):
    if len(argumentos) not in (3, 4):
        sys.exit(__doc__)
    if len(argumentos) == 4:
        saida = argumentos[3]
    else:
        raiz = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
        saida = os.path.join(raiz, "schools_staff", "servidores")
    gerar(argumentos[1], argumentos[2], saida)


if __name__ == "__main__":
    main(sys.argv)

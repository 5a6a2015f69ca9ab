"""The municipalities and states the schema seeds (core/municipios.sql),
against which the reference-data generators check the place of each row."""

import os
import re


class MunicipiosInvalidos(Exception):
    pass


def ler(raiz):
    """(the set of municipality codes, {state abbreviation: state code});
    an unreadable file, a code given twice or a file short of Brazil's
    municipalities and 27 states raises MunicipiosInvalidos."""
    caminho = os.path.join(raiz, "core", "municipios.sql")
    try:
        with open(caminho, encoding="utf-8") as arquivo:
            texto = arquivo.read()
    except OSError as erro:
        raise MunicipiosInvalidos("cannot read %s (%s)" % (caminho, erro))
    codigos = [int(c) for c in re.findall(
        r"INSERT INTO TABMUNICIPIO \([^)]*\) VALUES \((\d{7}),", texto)]
    ufs = dict((s, int(c)) for c, s in re.findall(
        r"INSERT INTO TABUF \([^)]*\) VALUES \((\d+), '([A-Z]{2})'", texto))
    if len(set(codigos)) != len(codigos) or len(codigos) < 5000 \
            or len(ufs) != 27:
        raise MunicipiosInvalidos(
            "%s: found %d distinct municipalities of %d and %d states"
            % (caminho, len(set(codigos)), len(codigos), len(ufs)))
    return set(codigos), ufs

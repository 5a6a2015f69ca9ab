"""Reads a public file copied page by page: each page is a file of its own
beside a manifest (MANIFEST*.txt) whose lines are

  <page file> <repository path> <offset> <characters> <commit>

The pages of one repository path are joined in offset order. A page whose
size differs from what its manifest says, a gap or an overlap between two
pages, or a path copied from two commits stops the generator: a copy that
lost or doubled a piece must not reach the data.
"""

import glob
import os


class CopiaInvalida(Exception):
    pass


class Copia:
    def __init__(self, caminho, commit, texto):
        self.caminho = caminho   # the path inside the source repository
        self.commit = commit
        self.texto = texto


def ler_manifestos(pastas):
    """{repository path: [(offset, characters, commit, page file)]}"""
    paginas = {}
    for pasta in pastas:
        manifestos = sorted(glob.glob(os.path.join(pasta, "MANIFEST*.txt")))
        for manifesto in manifestos:
            with open(manifesto, encoding="utf-8") as arquivo:
                for numero, linha in enumerate(arquivo, 1):
                    partes = linha.split()
                    if not partes:
                        continue
                    onde = "%s:%d" % (manifesto, numero)
                    if len(partes) != 5 or not partes[2].isdigit() \
                            or not partes[3].isdigit():
                        raise CopiaInvalida("%s: bad line %r" % (onde, linha))
                    nome, caminho, inicio, tamanho, commit = partes
                    paginas.setdefault(caminho, []).append(
                        (int(inicio), int(tamanho), commit,
                         os.path.join(pasta, nome)))
    return paginas


def juntar(caminho, paginas):
    paginas = sorted(paginas)
    commits = {p[2] for p in paginas}
    if len(commits) != 1:
        raise CopiaInvalida("%s was copied from several commits: %s"
                            % (caminho, ", ".join(sorted(commits))))
    partes = []
    esperado = 0
    for inicio, tamanho, _, arquivo in paginas:
        if inicio != esperado:
            raise CopiaInvalida("%s: the page at %d follows one ending at %d"
                                % (caminho, inicio, esperado))
        try:
            with open(arquivo, encoding="utf-8", newline="") as pagina:
                texto = pagina.read()
        except OSError as erro:
            raise CopiaInvalida("cannot read %s (%s)" % (arquivo, erro))
        if len(texto) != tamanho:
            raise CopiaInvalida("%s holds %d characters, its manifest says %d"
                                % (arquivo, len(texto), tamanho))
        partes.append(texto)
        esperado = inicio + tamanho
    return Copia(caminho, commits.pop(), "".join(partes))


def ler_copias(pastas, caminhos):
    """The copies of the repository paths asked for, in that order; a path
    no manifest lists stops the reading."""
    paginas = ler_manifestos(pastas)
    copias = []
    for caminho in caminhos:
        if caminho not in paginas:
            raise CopiaInvalida("no manifest of %s lists %s"
                                % (", ".join(pastas), caminho))
        copias.append(juntar(caminho, paginas[caminho]))
    return copias

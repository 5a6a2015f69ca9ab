#!/usr/bin/env python3
"""The walk under Xvfb (tools/passeio_xvfb.py) fails when the program fails it.

Walks a stand-in program (velkor_falso.py) with --so-inicio, once sound and once
with each fault the walk must report: a main window of one colour only, and an exit
code 1 on SIGTERM. Each fault fails the walk with its own line and nothing else; the
sound program passes, so the stand-in itself is not what fails. The database is the
test template (VELKOR_BANCO_MODELO), copied by a stand-in VelkorEsquema.

Exit status: 0 all well, 1 a case went otherwise, 77 the walk's tools are missing.
"""
import os
import shlex
import shutil
import stat
import subprocess
import sys
import tempfile

AQUI = os.path.dirname(os.path.abspath(__file__))
PASSEIO = os.path.join(os.path.dirname(AQUI), "passeio_xvfb.py")

# Each fault with the walk's exit code and every failure line it prints.
CASOS = [
    ("duas-cores", 0, []),
    ("uma-cor", 1, ["00 Principal: FALHA: a captura 00-Principal.png está vazia: uma só cor"]),
    ("sai-com-1", 1, ["01 Sair: FALHA: o programa terminou com o código 1 depois do SIGTERM (veja velkor.log)"]),
]


def Executavel(caminho, texto):
    with open(caminho, "w", encoding="utf-8") as f:
        f.write(texto)
    os.chmod(caminho, os.stat(caminho).st_mode | stat.S_IXUSR | stat.S_IXGRP | stat.S_IXOTH)


def Programa(pasta, modelo):
    """A program folder the walk accepts: the stand-in as Velkor, and a VelkorEsquema that copies the template."""
    os.makedirs(pasta)
    shutil.copyfile(os.path.join(AQUI, "velkor_falso.py"), os.path.join(pasta, "Velkor"))
    os.chmod(os.path.join(pasta, "Velkor"), 0o755)
    Executavel(os.path.join(pasta, "VelkorEsquema"), f"#!/bin/sh\nexec cp {shlex.quote(modelo)} \"$1\"\n")


def main():
    modelo = os.environ.get("VELKOR_BANCO_MODELO", "")
    if not os.path.isfile(modelo):
        print(f"banco modelo ausente: {modelo!r} (VELKOR_BANCO_MODELO)", flush=True)
        return 1
    erros = []
    for modo, codigo, falhas in CASOS:
        with tempfile.TemporaryDirectory(prefix="passeio-falso-") as pasta:
            programa = os.path.join(pasta, "programa")
            Programa(programa, modelo)
            ambiente = dict(os.environ, VELKOR_FALSO=modo, PYTHONDONTWRITEBYTECODE="1")
            passeio = subprocess.run([sys.executable, PASSEIO, programa, "--saida", os.path.join(pasta, "saida"),
                                      "--so-inicio"], env=ambiente, capture_output=True, text=True, timeout=600)
            print(f"--- {modo}: código {passeio.returncode}\n{passeio.stdout}{passeio.stderr}", flush=True)
            if passeio.returncode == 77:
                return 77
            impressas = [linha for linha in passeio.stdout.splitlines() if ": FALHA" in linha]
            if passeio.returncode != codigo or impressas != falhas:
                erros.append(f"{modo}: esperado o código {codigo} com {falhas}, veio {passeio.returncode} com "
                             f"{impressas}")
    for erro in erros:
        print("ERRO " + erro, flush=True)
    return 1 if erros else 0


if __name__ == "__main__":
    sys.exit(main())

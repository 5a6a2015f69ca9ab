#!/usr/bin/env python3
"""The generators of the census's reference tables read from copies made
page by page: a sound copy gives the rows the census publishes, and a copy
that lost a piece or holds a row the table cannot take stops the generator
with the reason, writing nothing."""

import contextlib
import io
import os
import sys
import tempfile
import unittest

FERRAMENTAS = os.path.join(os.path.dirname(os.path.dirname(
    os.path.abspath(__file__))))
RAIZ = os.path.dirname(FERRAMENTAS)
sys.path.insert(0, FERRAMENTAS)

import gerar_cartorios as cartorios  # noqa: E402
import gerar_instituicoes_superiores as ies  # noqa: E402
import gerar_linguas_indigenas as linguas  # noqa: E402
import gerar_orgaos_regionais as orgaos  # noqa: E402

COMMIT = "0123456789abcdef0123456789abcdef01234567"

# A small table in the census's files: 2 (Brasília) is closed by 2023, 3 is
# created in 2022 with its state only and completed in 2024, 4 renamed in
# 2022 and put out of operation (4) in 2025, 1 given again in 2025 without
# its municipality, 6 closed with none, 9999999 left out; a quoted name
# holds the separator.
AMOSTRA = {
    "database/csvs/educacenso/create_ies.csv":
        "1,UNIVERSIDADE FEDERAL DE MATO GROSSO,1,1,5103403\n"
        "2,UNIVERSIDADE DE BRASILIA,1,1,5300108\n"
        "4,FACULDADE   ANTIGA,1,4,3550308\n"
        "6,FACULDADE FECHADA,2,4,\n"
        "9999999,INSTITUICAO NAO CADASTRADA,1,4,5300108\n",
    "database/csv/censo/2022/create_ies_2022.csv":
        '"3","FACULDADE NOVA","1","1","SP"\n',
    "database/csv/censo/2022/update_names_ies_2022.csv":
        '4,"FACULDADE RENOMEADA, CIENCIAS"\n',
    "database/csv/censo/2023/update_or_create_ies_2023.csv":
        "2;UNIVERSIDADE DE BRASILIA;2;1;5300108\n",
    "database/csv/censo/2024/update_or_create_ies_2024.csv":
        '3;"FACULDADE ""NOVA""";1;4;3509502\n',
    "database/csv/censo/2025/update_or_create_ies_2025.csv":
        "1;UNIVERSIDADE FEDERAL DE MATO GROSSO;1;1;NA\n"
        "4;FACULDADE RENOMEADA, CIENCIAS;4;4;3550308\n",
    "database/csv/censo/2026/update_or_create_ies_2026.csv":
        "5;escola superior de teste;1;3;1302603\n",
}


def escrever_copia(pasta, arquivos, tamanho_pagina=20, manifesto_errado=None):
    """Writes each file as pages of `tamanho_pagina` characters and their
    manifest; `manifesto_errado` may change a manifest line."""
    linhas = []
    for n, (caminho, texto) in enumerate(sorted(arquivos.items())):
        inicio = 0
        while True:
            pagina = texto[inicio:inicio + tamanho_pagina]
            nome = "arquivo%d.%07d.txt" % (n, inicio)
            with open(os.path.join(pasta, nome), "w", encoding="utf-8",
                      newline="") as saida:
                saida.write(pagina)
            linhas.append([nome, caminho, inicio, len(pagina), COMMIT])
            inicio += len(pagina)
            if inicio >= len(texto):
                break
    if manifesto_errado:
        manifesto_errado(linhas)
    with open(os.path.join(pasta, "MANIFEST.txt"), "w",
              encoding="utf-8") as saida:
        for linha in linhas:
            saida.write(" ".join(str(c) for c in linha) + "\n")


def gerar(arquivos, gerador=lambda pastas, saida: ies.gerar(
        pastas, saida, RAIZ, minimo=1), **opcoes):
    """(script written or None, the generator's complaint)"""
    with tempfile.TemporaryDirectory() as pasta:
        escrever_copia(pasta, arquivos, **opcoes)
        saida = os.path.join(pasta, "saida.sql")
        with contextlib.redirect_stdout(io.StringIO()):
            try:
                gerador([pasta], saida)
            except SystemExit as erro:
                return None, str(erro.code)
        with open(saida, encoding="utf-8") as arquivo:
            return arquivo.read(), ""


def valores(script):
    return [l[l.index("VALUES"):] for l in script.splitlines()
            if l.startswith("MERGE")]


def trocar(caminho, antes, depois):
    arquivos = dict(AMOSTRA)
    arquivos[caminho] = arquivos[caminho].replace(antes, depois)
    return arquivos


class InstituicoesSuperiores(unittest.TestCase):
    def test_copia_sadia_da_as_instituicoes_do_censo(self):
        script, erro = gerar(AMOSTRA)
        self.assertEqual(erro, "")
        linhas = [l for l in script.splitlines() if l.startswith("MERGE")]
        self.assertEqual(valores(script), [
            "VALUES ('1', 'UNIVERSIDADE FEDERAL DE MATO GROSSO', 5103403, "
            "'ATIVA', 1);",
            "VALUES ('2', 'UNIVERSIDADE DE BRASILIA', 5300108, 'EXTINTA', 1);",
            "VALUES ('3', 'FACULDADE \"NOVA\"', 3509502, 'ATIVA', 4);",
            "VALUES ('4', 'FACULDADE RENOMEADA, CIENCIAS', 3550308, 'EXTINTA', "
            "4);",
            "VALUES ('5', 'ESCOLA SUPERIOR DE TESTE', 1302603, 'ATIVA', 3);",
            "VALUES ('6', 'FACULDADE FECHADA', NULL, 'EXTINTA', 4);",
        ])
        self.assertIn("WHEN NOT MATCHED THEN INSERT", linhas[0])
        for caminho in AMOSTRA:
            self.assertIn("--   %s, commit %s" % (caminho, COMMIT), script)
        self.assertIn("portabilis/i-educar (licence GPL-2.0)", script)

    def test_copia_ou_linha_defeituosa_para_o_gerador(self):
        criar = "database/csvs/educacenso/create_ies.csv"
        ano2023 = "database/csv/censo/2023/update_or_create_ies_2023.csv"

        def segunda_pagina(linhas):
            return [l for l in linhas if l[1] == criar][1]

        def pagina_curta(linhas):
            segunda_pagina(linhas)[3] += 1

        def lacuna(linhas):
            linhas.remove(segunda_pagina(linhas))

        def dois_commits(linhas):
            segunda_pagina(linhas)[4] = "f" * 40

        casos = [
            ("code 1 given twice", trocar(criar, "2,UNIV", "1,UNIV"), {}),
            ("municipality 5300199 is not in",
             trocar(ano2023, "5300108", "5300199"), {}),
            ("unknown situation 5", trocar(ano2023, ";2;1;", ";5;1;"), {}),
            ("institution 2 works and has no municipality", trocar(
                criar, "2,UNIVERSIDADE DE BRASILIA,1,1,5300108", "2,UNB,1,1,NA"),
             {}),
            ("unknown dependency 5", trocar(ano2023, ";2;1;", ";2;5;"), {}),
            ("bad municipality 'X'", trocar(criar, "4,3550308", "4,X"), {}),
            ("longer than 200", trocar(ano2023, "UNIVERSIDADE", "U" * 190),
             {}),
            ("outside Windows-1252",
             trocar(ano2023, "BRASILIA", "BRAS\u0141LIA"), {}),
            ("5 columns, expected 2",
             trocar("database/csv/censo/2022/update_names_ies_2022.csv",
                    "4,", "4,1,2,3,"), {}),
            ("renames 7", trocar(
                "database/csv/censo/2022/update_names_ies_2022.csv",
                "4,", "7,"), {}),
            ("unknown state 'XX'", trocar(
                "database/csv/censo/2022/create_ies_2022.csv", "SP", "XX"),
             {}),
            ("have a name only: [3]", trocar(
                "database/csv/censo/2024/update_or_create_ies_2024.csv",
                "3;", "6;"), {}),
            ("its manifest says", AMOSTRA, {"manifesto_errado": pagina_curta}),
            ("follows one ending at", AMOSTRA, {"manifesto_errado": lacuna}),
            ("several commits", AMOSTRA, {"manifesto_errado": dois_commits}),
        ]
        for esperado, arquivos, opcoes in casos:
            with self.subTest(esperado):
                script, erro = gerar(arquivos, **opcoes)
                self.assertIsNone(script)
                self.assertIn(esperado, erro)

        sem_2025 = dict(AMOSTRA)
        del sem_2025["database/csv/censo/2025/update_or_create_ies_2025.csv"]
        script, erro = gerar(sem_2025)
        self.assertIn("lists database/csv/censo/2025/", erro)


LINGUAS = linguas.ARQUIVO_FONTE
ORGAOS = orgaos.ARQUIVO_FONTE


ATUALIZACAO = ("<?php\n\nreturn new class extends Migration\n{\n"
               "        $languages = [\n"
               "            390 => 'Bahetá / Baetá',\n"
               "            22 => 'Guarasug\\'wé',\n"
               "        ];\n}\n")


def gerar_linguas(texto, atualizacao=ATUALIZACAO):
    return gerar({LINGUAS: texto, linguas.ARQUIVO_ATUALIZACAO: atualizacao},
                 lambda pastas, saida: linguas.gerar(pastas, saida, minimo=1),
                 tamanho_pagina=50)


def gerar_orgaos(texto):
    return gerar({ORGAOS: texto}, lambda pastas, saida: orgaos.gerar(
        pastas, saida, RAIZ, minimo=1), tamanho_pagina=50)


def lingua(codigo, nome):
    return ("INSERT INTO modules.lingua_indigena_educacenso VALUES (%s, '%s');\n"
            % (codigo, nome))


def orgao(uf, codigo):
    return ("INSERT INTO modules.educacenso_orgao_regional VALUES ('%s', '%s');\n"
            % (uf, codigo))


class LinguasEOrgaos(unittest.TestCase):
    def test_linguas_em_maiusculas_com_o_codigo_do_censo(self):
        script, erro = gerar_linguas(
            lingua(30, "Boróro") + lingua(115, "Nadëb") + lingua(22, "Ava  D''Oeste"))
        self.assertEqual(erro, "")
        self.assertEqual(valores(script), [
            "VALUES (22, 'GUARASUG''WÉ');", "VALUES (30, 'BORÓRO');",
            "VALUES (115, 'NADËB');", "VALUES (390, 'BAHETÁ / BAETÁ');"])
        self.assertEqual(script.count(COMMIT), 2)
        self.assertIn("LINGUAINDIGENA = X.CODIGO WHEN NOT MATCHED", script)

    def test_lingua_que_a_tabela_nao_guarda_para_o_gerador(self):
        casos = [
            ("code 30 given twice", lingua(30, "A") + lingua(30, "B")),
            ("30 and 31 are both named 'A'", lingua(30, "A") + lingua(31, "a")),
            ("outside Windows-1252", lingua(30, "\u0141a")),
            ("longer than 100", lingua(30, "x" * 101)),
            ("not a row", lingua(30, "A") + "DELETE FROM x;\n"),
            ("30 and 390 are both named 'BAHETÁ / BAETÁ'",
             lingua(30, "Bahetá / Baetá")),
            ("update_linguas_indigenas.php:6: not a row", lingua(30, "A"),
             ATUALIZACAO.replace("390 =>", "390 ->")),
            ("no list of languages", lingua(30, "A"), "<?php\n"),
        ]
        for esperado, texto, *atualizacao in casos:
            with self.subTest(esperado):
                script, erro = gerar_linguas(texto, *atualizacao)
                self.assertIsNone(script)
                self.assertIn(esperado, erro)

    def test_orgaos_por_estado_nomeados_pelo_codigo(self):
        script, erro = gerar_orgaos(orgao("RO", "00001") + orgao("AM", "0MI11")
                                    + orgao("RO", "00002"))
        self.assertEqual(erro, "")
        self.assertEqual(valores(script), [
            "VALUES (11, '00001', '00001');", "VALUES (11, '00002', '00002');",
            "VALUES (13, '0MI11', '0MI11');"])
        for esperado, texto in [
                ("RO 00001 given twice", orgao("RO", "00001") * 2),
                ("unknown state 'XX'", orgao("XX", "00001")),
                ("longer than 10", orgao("RO", "1" * 11)),
                ("not a row", orgao("RO", "0001'; DROP")),
        ]:
            with self.subTest(esperado):
                script, erro = gerar_orgaos(texto)
                self.assertIsNone(script)
                self.assertIn(esperado, erro)


def gerar_cartorios(texto):
    return gerar({cartorios.ARQUIVO_FONTE: texto},
                 lambda pastas, saida: cartorios.gerar(pastas, saida, RAIZ,
                                                       minimo=1),
                 tamanho_pagina=50)


def cartorio(linha, codigo, nome, cns="115568", municipio="3510609", uf="'SP'"):
    return ("INSERT INTO cadastro.codigo_cartorio_inep VALUES "
            "(%s, %s, '%s', %s, %s, %s);\n" % (linha, codigo, nome, cns,
                                                municipio, uf))


class Cartorios(unittest.TestCase):
    def test_cartorios_pelo_codigo_do_censo_com_o_estado_do_municipio(self):
        script, erro = gerar_cartorios(
            cartorio(7008, 5959, "OFICIAL DE  REGISTRO CIVIL")
            + cartorio(1, 1717, "registro civil 2\u00ba D''OESTE", "28209",
                       "5216403", "'GO'")
            + cartorio(9, 20, "SEM MUNICIPIO", "NULL", "NULL", "'RJ'"))
        self.assertEqual(erro, "")
        self.assertEqual(valores(script), [
            "VALUES (20, 33, NULL, 'SEM MUNICIPIO', NULL);",
            "VALUES (1717, 52, 5216403, 'REGISTRO CIVIL 2\u00ba D''OESTE', "
            "'28209');",
            "VALUES (5959, 35, 3510609, 'OFICIAL DE REGISTRO CIVIL', "
            "'115568');"])
        self.assertIn(COMMIT, script)
        self.assertIn("CODIGOCARTORIO = X.CODIGO WHEN NOT MATCHED", script)

    def test_linha_que_a_tabela_nao_guarda_para_o_gerador(self):
        for esperado, texto in [
                ("code 5959 given twice", cartorio(1, 5959, "A")
                 + cartorio(2, 5959, "B")),
                ("state GO but municipality 3510609",
                 cartorio(1, 5959, "A", uf="'GO'")),
                ("municipality 3599999 is not in core/municipios.sql",
                 cartorio(1, 5959, "A", municipio="3599999")),
                ("longer than 200", cartorio(1, 5959, "X" * 201)),
                ("longer than 10 digits", cartorio(1, 5959, "A",
                                                  cns="12345678901")),
                ("not a row", cartorio(1, 5959, "A') ; DROP")),
        ]:
            with self.subTest(esperado):
                script, erro = gerar_cartorios(texto)
                self.assertIsNone(script)
                self.assertIn(esperado, erro)


def cabecalho(caminho):
    """The comment lines a script opens with, joined."""
    linhas = []
    with open(caminho, encoding="utf-8") as arquivo:
        for linha in arquivo:
            if not linha.startswith("--"):
                break
            linhas.append(linha[2:].strip())
    return " ".join(linhas)


class ScriptsGerados(unittest.TestCase):
    def test_todo_script_gerado_nomeia_a_licenca_da_fonte(self):
        gerados = {}
        for pasta, subpastas, arquivos in os.walk(RAIZ):
            subpastas[:] = [p for p in subpastas if not p.startswith(
                (".", "build", "Testing"))]
            for nome in arquivos:
                if nome.endswith(".sql"):
                    caminho = os.path.join(pasta, nome)
                    texto = cabecalho(caminho)
                    if "tools/gerar_" in texto:
                        gerados[os.path.relpath(caminho, RAIZ)] = texto
        # Every generator in tools/ ships at least one script.
        geradores = {n for n in os.listdir(FERRAMENTAS)
                     if n.startswith("gerar_") and n.endswith(".py")}
        self.assertEqual(
            {g for g in geradores
             if not any("tools/" + g in t for t in gerados.values())},
            set())
        for caminho, texto in sorted(gerados.items()):
            with self.subTest(caminho):
                self.assertRegex(texto, r"\(licence [A-Za-z0-9.-]+")


if __name__ == "__main__":
    unittest.main()

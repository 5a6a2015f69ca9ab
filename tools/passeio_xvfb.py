#!/usr/bin/env python3
"""Walks every entry of the real program's side menu under Xvfb, as a user would.

    tools/passeio_xvfb.py [pasta-do-programa] [--saida PASTA] [--falhas-conhecidas ActA,ActB] [--so-inicio]

Starts Velkor (default build/bin) from a copy of its folder on a new database made
by VelkorEsquema, under a display of its own of 1366x768, logs in, and clicks each
side-menu button in turn (opening its page of the menu first), saving a screenshot
of what it opened (PASTA/NN-ActNome.png, by default passeio-xvfb beside the program
folder) and closing it again. An entry fails when it opens nothing, when a message
box says "não está disponível", or when a window is larger than the screen. At the
end the program is ended as "Sair" ends it (SIGTERM, as the desktop's logout does):
it must exit with code 0 and leave the logoff line in the action log. A program that
ends by itself before that fails the walk, and so does a screenshot of the main
window of one colour only (nothing painted).
With --so-inicio only the start is checked: the login, the main window, the end.

The program tells what it shows (message boxes' text, the windows inside its area,
where its buttons are) through the file named by VELKOR_REGISTRO_TELA: see
framework/ClsRegistroTela.h. Exit status: 0 all well, 1 an entry failed (each
failure is a line naming the entry), 2 the walk could not start, 77 no Xvfb.
"""
import argparse
import base64
import hashlib
import os
import re
import secrets
import shutil
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ET

RAIZ = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LARGURA, ALTURA = 1366, 768
LOGIN, SENHA = "PASSEIO", "SENHA1"
INDISPONIVEL = "não está disponível"
# How long a click may take to show something (a debug build with the
# sanitizers opens a window in a second or two; the waits leave room for a
# machine busy running the other tests).
ESPERA_ABRIR = 30.0
ESPERA_FECHAR = 10.0


class Falha(Exception):
    pass


def Acoes():
    """The side menu's actions, in the main window's order."""
    with open(os.path.join(RAIZ, "main_window", "UntUIPrincipal.cpp"), encoding="utf-8") as f:
        fonte = f.read()
    corpo = fonte[fonte.index("TUIPrincipal::Acoes()"):]
    corpo = corpo[: corpo.index("};")]
    return re.findall(r'\{"(Act\w+)"', corpo)


def PaginasDosBotoes():
    """The caption of the side-menu page that holds each button."""
    arvore = ET.parse(os.path.join(RAIZ, "main_window", "UntUIPrincipal.ui"))
    paginas = {}
    caixa = arvore.find(".//widget[@name='MxMenuLateral']")
    for pagina in caixa.findall("widget"):
        rotulo = pagina.find("attribute[@name='label']/string").text
        for botao in pagina.iter("widget"):
            if botao.get("class") == "QToolButton":
                paginas[botao.get("name")] = rotulo
    return paginas


class Tela:
    """What the program last wrote of what it shows."""

    def __init__(self, texto):
        self.janelas, self.subs, self.botoes, self.caixas = [], [], [], []
        for linha in texto.splitlines():
            campos = linha.split("\t")
            tipo = campos[0]
            # A tooltip (the mouse rests on the button it clicked) is not
            # something an entry opened.
            if tipo == "janela" and len(campos) >= 7 and campos[1] != "qtooltip_label":
                self.janelas.append(
                    {"nome": campos[1], "x": int(campos[2]), "y": int(campos[3]), "largura": int(campos[4]),
                     "altura": int(campos[5]), "titulo": campos[6]})
            elif tipo == "sub" and len(campos) >= 9:
                # A window inside the main area follows the line of its main window.
                self.subs.append(
                    {"nome": campos[1], "x": int(campos[2]), "y": int(campos[3]), "largura": int(campos[4]),
                     "altura": int(campos[5]), "titulo": campos[6], "fechar": (int(campos[7]), int(campos[8])),
                     "pai": self.janelas[-1] if self.janelas else None})
            elif tipo == "botao" and len(campos) >= 6:
                self.botoes.append(
                    {"nome": campos[1], "centro": (int(campos[2]), int(campos[3])), "ativo": campos[4] == "1",
                     "texto": campos[5].replace("&", "")})
            elif tipo == "caixa" and len(campos) >= 2:
                self.caixas.append(campos[1].replace("\\n", "\n"))

    def Botao(self, nome=None, texto=None):
        for b in self.botoes:
            if (nome is None or b["nome"] == nome) and (texto is None or b["texto"] == texto):
                return b
        return None

    def Chaves(self):
        """The windows and windows inside the area now shown (to tell what a click added)."""
        return {("janela", j["nome"], j["titulo"]) for j in self.janelas} | {
            ("sub", s["nome"], s["titulo"]) for s in self.subs}


class Passeio:
    def __init__(self, argumentos):
        self.pasta_programa = os.path.abspath(argumentos.pasta_programa)
        self.saida = os.path.abspath(argumentos.saida or os.path.join(
            os.path.dirname(self.pasta_programa), "passeio-xvfb"))
        self.conhecidas = {n for n in (argumentos.falhas_conhecidas or "").split(",") if n}
        self.so_inicio = argumentos.so_inicio
        self.copia = None
        self.temporaria = tempfile.mkdtemp(prefix="passeio-xvfb-")
        self.registro = os.path.join(self.temporaria, "tela.txt")
        self.xvfb = None
        self.velkor = None
        self.tela = None
        self.falhas = {}

    # --- the display and the program -------------------------------------

    def IniciarXvfb(self):
        leitura, escrita = os.pipe()
        self.xvfb = subprocess.Popen(
            ["Xvfb", "-displayfd", str(escrita), "-screen", "0", f"{LARGURA}x{ALTURA}x24", "-nolisten", "tcp"],
            pass_fds=(escrita,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(escrita)
        with os.fdopen(leitura) as f:
            numero = f.readline().strip()
        if not numero:
            raise Falha("o Xvfb não iniciou")
        self.tela = ":" + numero

    def PrepararPrograma(self):
        copia = os.path.join(self.temporaria, "velkor")

        def Ligar(origem, destino):
            # A link where the file system allows it: the debug build's
            # program is large.
            try:
                os.link(origem, destino)
            except OSError:
                shutil.copy2(origem, destino)

        shutil.copytree(self.pasta_programa, copia, copy_function=Ligar,
                        ignore=shutil.ignore_patterns("Dados", "Configuracao.ini", "passeio-xvfb"))
        banco = os.path.join(copia, "Dados", "velkor.fdb")
        os.makedirs(os.path.dirname(banco))
        shutil.copyfile(self.Modelo(), banco)
        ambiente = self.AmbientePrograma()
        # The first use done beforehand: the establishment filled and an
        # account of the administrator's profile. The values are this
        # script's own (a generated salt and hash: letters, digits, + / = $).
        sal = secrets.token_bytes(16)
        iteracoes = 1000
        hash_senha = hashlib.pbkdf2_hmac("sha256", SENHA.encode("utf-8"), sal, iteracoes, 32)
        armazenada = "pbkdf2-sha256${}${}${}".format(
            iteracoes, base64.b64encode(sal).decode(), base64.b64encode(hash_senha).decode())
        sql = (
            "UPDATE TABCONFIGURACOES SET RAZAOSOCIALEMITENTE = 'ESCOLA MUNICIPAL', CODIGOUFEMITENTE = 35, "
            "CODIGOMUNICIPIOEMITENTE = 3550308;\n"
            "INSERT INTO TABCONTASUSUARIOS (NOMEUSUARIO, DATACADASTRO, LOGIN, SENHA, CONTAATIVA, CODIGOPERFIL) "
            f"SELECT '{LOGIN}', CURRENT_DATE, '{LOGIN}', '{armazenada}', 'SIM', CODIGO FROM TABPERFIS "
            "WHERE NOME = 'ADMINISTRADOR';\nCOMMIT;\n")
        isql = subprocess.run(["isql-fb", "-q", "-bail", "-user", "SYSDBA", banco], input=sql, env=ambiente,
                              capture_output=True, text=True)
        if isql.returncode != 0 or isql.stderr.strip():
            raise Falha("isql-fb não preparou o banco: " + (isql.stderr or isql.stdout).strip())
        return copia

    def Modelo(self):
        """A new database made by VelkorEsquema, kept in the output folder while it is newer than the
        tool and every schema script beside the program (making one takes most of a minute on a
        loaded machine: the engine forces each write to disk)."""
        modelo = os.path.join(self.saida, "modelo.fdb")
        esquema = os.path.join(self.pasta_programa, "VelkorEsquema")
        fontes = [esquema] + [os.path.join(raiz, f) for raiz, _, arquivos in
                              os.walk(os.path.join(self.pasta_programa, "schema")) for f in arquivos]
        if os.path.isfile(modelo) and os.path.getmtime(modelo) > max(os.path.getmtime(f) for f in fontes):
            return modelo
        novo = modelo + ".novo"
        if os.path.exists(novo):
            os.remove(novo)
        criacao = subprocess.run([esquema, novo], env=self.AmbientePrograma(), capture_output=True, text=True)
        if criacao.returncode != 0:
            raise Falha("VelkorEsquema não criou o banco: " + criacao.stderr.strip())
        os.replace(novo, modelo)
        return modelo

    def AmbientePrograma(self):
        ambiente = dict(os.environ)
        for nome in ("QT_QPA_PLATFORM", "VELKOR_PROGRAM_DIR", "VELKOR_SENHA_BANCO", "WAYLAND_DISPLAY"):
            ambiente.pop(nome, None)
        if self.tela:
            ambiente["DISPLAY"] = self.tela
        # A build with the sanitizers: the embedded engine makes the leak
        # checker crash at exit.
        ambiente.setdefault("ASAN_OPTIONS", "detect_leaks=0")
        return ambiente

    def IniciarVelkor(self, copia):
        ambiente = self.AmbientePrograma()
        ambiente["VELKOR_REGISTRO_TELA"] = self.registro
        self.log = open(os.path.join(self.saida, "velkor.log"), "w")
        self.velkor = subprocess.Popen([os.path.join(copia, "Velkor")], cwd=copia, env=ambiente,
                                       stdout=self.log, stderr=subprocess.STDOUT)

    def Sair(self):
        """Ends the program as "Sair" does and checks it ended so: exit code 0, the logoff line written."""
        self.velkor.terminate()
        try:
            codigo = self.velkor.wait(60)
        except subprocess.TimeoutExpired:
            return ["o programa não terminou em 60 s depois do SIGTERM"]
        if codigo != 0:
            return [f"o programa terminou com o código {codigo} depois do SIGTERM (veja velkor.log)"]
        consulta = subprocess.run(
            ["isql-fb", "-q", "-user", "SYSDBA", os.path.join(self.copia, "Dados", "velkor.fdb")],
            input="SELECT FIRST 1 TRIM(ACAO) FROM TABACOES ORDER BY CODIGOACAO DESC;\n",
            env=self.AmbientePrograma(), capture_output=True, text=True)
        esperada = "LOGOFF EFETUADO PELO USUARIO " + LOGIN
        if esperada not in consulta.stdout:
            return ["a última linha do log de ações não é o logoff: "
                    + (consulta.stdout + consulta.stderr).strip().replace("\n", " ")]
        return []

    def Encerrar(self):
        for processo in (self.velkor, self.xvfb):
            if processo and processo.poll() is None:
                processo.terminate()
                try:
                    processo.wait(10)
                except subprocess.TimeoutExpired:
                    processo.kill()
                    processo.wait()
        shutil.rmtree(self.temporaria, ignore_errors=True)

    # --- what the program shows, and the user's hands ---------------------

    def Ler(self):
        try:
            with open(self.registro, encoding="utf-8") as f:
                return Tela(f.read())
        except FileNotFoundError:
            return Tela("")

    def Esperar(self, condicao, segundos):
        limite = time.monotonic() + segundos
        while True:
            if self.velkor.poll() is not None:
                raise Falha(f"o programa terminou (código {self.velkor.returncode}; veja velkor.log)")
            tela = self.Ler()
            if condicao(tela):
                return tela
            if time.monotonic() > limite:
                return None
            time.sleep(0.1)

    def Calma(self, quieto=0.3):
        """The screen once the program has not rewritten it for `quieto` seconds (5 s at most)."""
        limite = time.monotonic() + 5
        anterior, desde = None, time.monotonic()
        while time.monotonic() < limite:
            try:
                atual = os.stat(self.registro).st_mtime_ns
            except FileNotFoundError:
                atual = None
            if atual != anterior:
                anterior, desde = atual, time.monotonic()
            elif time.monotonic() - desde >= quieto:
                break
            time.sleep(0.05)
        return self.Ler()

    def Xdotool(self, *argumentos):
        subprocess.run(["xdotool", *argumentos], env=self.AmbientePrograma(), check=True,
                       stdout=subprocess.DEVNULL)

    def Clicar(self, ponto):
        self.Xdotool("mousemove", str(ponto[0]), str(ponto[1]), "click", "1")

    def Focada(self):
        """Where the window that has the keyboard is, as the X server says (None when unknown)."""
        saida = subprocess.run(["xdotool", "getwindowfocus", "getwindowgeometry"], env=self.AmbientePrograma(),
                               stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True).stdout
        posicao = re.search(r"Position: (-?\d+),(-?\d+)", saida)
        return (int(posicao.group(1)), int(posicao.group(2))) if posicao else None

    def Focar(self, janela):
        # A click on the window's margin makes it the active one (there is no
        # window manager): the program gives it the keyboard when it takes the
        # click, and a key typed before that goes to the window that had it.
        self.Clicar((janela["x"] + 3, janela["y"] + 3))
        limite = time.monotonic() + ESPERA_ABRIR
        while self.Focada() != (janela["x"], janela["y"]) and time.monotonic() < limite:
            time.sleep(0.1)

    def Tecla(self, janela, tecla):
        self.Focar(janela)
        self.Xdotool("key", tecla)

    def Fotografar(self, nome):
        arquivo = os.path.join(self.saida, nome + ".png")
        subprocess.run(["import", "-display", self.tela, "-window", "root", arquivo], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def Vazia(self, nome):
        """A screenshot of one colour only shows nothing (a program gone, a window never painted)."""
        cores = subprocess.run(["identify", "-format", "%k", os.path.join(self.saida, nome + ".png")],
                               capture_output=True, text=True)
        if cores.returncode != 0:
            return [f"a captura {nome}.png não pôde ser lida: " + cores.stderr.strip()]
        if cores.stdout.strip() == "1":
            return [f"a captura {nome}.png está vazia: uma só cor"]
        return []

    # --- the walk -----------------------------------------------------------

    def Entrar(self):
        tela = self.Esperar(lambda t: t.Botao("BbtnOk") is not None, 180)
        if tela is None:
            raise Falha("a janela de login não apareceu")
        login = next(j for j in tela.janelas if j["nome"] == "TUIControleAcesso")
        # The login field has the focus when the window opens.
        self.Focar(login)
        self.Xdotool("type", "--delay", "20", LOGIN)
        self.Xdotool("key", "Tab")
        self.Xdotool("type", "--delay", "20", SENHA)
        self.Clicar(tela.Botao("BbtnOk")["centro"])
        tela = self.Esperar(lambda t: not any(j["nome"] == "TUIControleAcesso" for j in t.janelas)
                            and (t.Botao("BtnCursos") or {}).get("ativo"), 90)
        if tela is None:
            raise Falha("o login não abriu a janela principal: " + " | ".join(self.Ler().caixas))

    @staticmethod
    def Tamanhos(tela, antes=None):
        """The windows larger than the screen, and those inside the main area that go past its window;
        with `antes`, only those opened or resized since."""
        ja = set()
        if antes is not None:
            ja = {(j["nome"], j["titulo"], j["largura"], j["altura"]) for j in antes.janelas + antes.subs}
        problemas = []
        for j in tela.janelas + tela.subs:
            if (j["nome"], j["titulo"], j["largura"], j["altura"]) in ja:
                continue
            descricao = "{} \"{}\" de {}x{}".format(j["nome"] or "janela", j["titulo"], j["largura"], j["altura"])
            pai = j.get("pai")
            if j["largura"] > LARGURA or j["altura"] > ALTURA:
                problemas.append("janela maior que a tela: " + descricao)
            elif pai and (j["x"] + j["largura"] > pai["x"] + pai["largura"]
                          or j["y"] + j["altura"] > pai["y"] + pai["altura"]):
                problemas.append("janela além da janela principal ({}x{}): {}".format(
                    pai["largura"], pai["altura"], descricao))
        return problemas

    def AbrirPagina(self, botao, pagina):
        tela = self.Ler()
        if tela.Botao(botao):
            return tela
        cabecalho = tela.Botao("qt_toolbox_toolboxbutton", pagina) or tela.Botao(texto=pagina)
        if cabecalho is None:
            raise Falha(f"a página \"{pagina}\" do menu lateral não está na tela")
        self.Clicar(cabecalho["centro"])
        tela = self.Esperar(lambda t: t.Botao(botao) is not None, ESPERA_ABRIR)
        if tela is None:
            raise Falha(f"o botão {botao} não apareceu ao abrir a página \"{pagina}\"")
        return self.Calma(0.2)

    def FecharNovos(self, base, problemas):
        """Closes what was opened since `base`, the newest first, answering what closing asks."""
        primeira_caixa = True
        for _ in range(10):
            tela = self.Calma()
            novas = [j for j in tela.janelas if ("janela", j["nome"], j["titulo"]) not in base]
            subs = [s for s in tela.subs if ("sub", s["nome"], s["titulo"]) not in base]
            if not novas and not subs:
                return
            if novas:
                # The last window listed is not always the one on top: a
                # box (modal) goes first, then the other windows.
                novas.sort(key=lambda j: j["nome"] != "CaixaMensagem" and j["nome"] != "")
                janela = novas[0]
                if janela["nome"] in ("CaixaMensagem", ""):
                    # The box the entry opened takes its way out; a question
                    # that closing asks is answered yes.
                    textos = ("OK", "Não", "Cancelar") if primeira_caixa else ("Sim", "OK")
                    primeira_caixa = False
                    botao = next((b for t in textos for b in tela.botoes
                                  if b["texto"] == t and self.Dentro(b, janela)), None)
                    if botao:
                        self.Clicar(botao["centro"])
                    else:
                        self.Tecla(janela, "Escape")
                else:
                    primeira_caixa = False
                    botao = next((b for b in tela.botoes if self.Dentro(b, janela) and b["ativo"] and (
                        b["nome"] in ("BtnCancelar", "BtnFechar", "BtnSair") or b["texto"] in ("Cancelar", "Fechar"))),
                        None)
                    if botao:
                        self.Clicar(botao["centro"])
                    else:
                        self.Tecla(janela, "Escape")
            else:
                sub = subs[-1]
                if not self.Dentro({"centro": sub["fechar"]}, sub["pai"]):
                    break  # its close button is past the main window, out of the user's reach
                self.Clicar(sub["fechar"])
            if self.Esperar(lambda t: t.Chaves() != tela.Chaves() or len(t.caixas) != len(tela.caixas),
                            ESPERA_FECHAR) is None:
                break  # the click or the key changed nothing: trying again would not either
        restantes = sorted(n[2] or n[1] for n in self.Ler().Chaves() - base)
        problemas.append("não fechou: " + ", ".join(restantes))

    @staticmethod
    def Dentro(botao, janela):
        x, y = botao["centro"]
        return janela["x"] <= x < janela["x"] + janela["largura"] and janela["y"] <= y < janela["y"] + janela["altura"]

    def Entrada(self, numero, acao, pagina):
        botao = "Btn" + acao[3:]
        nome = f"{numero:02d}-{acao}"
        problemas = []
        antes = self.AbrirPagina(botao, pagina)
        tela = antes
        base, caixas = tela.Chaves(), len(tela.caixas)
        alvo = tela.Botao(botao)
        if not alvo["ativo"]:
            return [f"o botão {botao} está desabilitado"]
        self.Clicar(alvo["centro"])
        aberta = self.Esperar(lambda t: t.Chaves() - base or len(t.caixas) > caixas, ESPERA_ABRIR)
        if aberta is None:
            self.Fotografar(nome)
            return ["não abriu nada"]
        tela = self.Calma()
        self.Fotografar(nome)
        # The main window grown by what opened counts; grown before, it is
        # the failure of the entry that grew it.
        problemas += self.Tamanhos(tela, antes)
        problemas += ["a mensagem diz: " + c.replace("\n", " ") for c in tela.caixas[caixas:] if INDISPONIVEL in c]
        self.FecharNovos(base, problemas)
        # What closing showed counts too.
        problemas += ["a mensagem diz: " + c.replace("\n", " ")
                      for c in self.Ler().caixas[len(tela.caixas):] if INDISPONIVEL in c]
        return problemas

    def Executar(self):
        os.makedirs(self.saida, exist_ok=True)
        for antigo in os.listdir(self.saida):
            if antigo.endswith(".png"):
                os.remove(os.path.join(self.saida, antigo))
        paginas = PaginasDosBotoes()
        acoes = Acoes()
        inicio = time.monotonic()
        self.copia = self.PrepararPrograma()
        self.IniciarXvfb()
        self.IniciarVelkor(self.copia)
        self.Entrar()
        print(f"Banco criado, programa iniciado e login feito em {time.monotonic() - inicio:.1f} s", flush=True)
        tela = self.Calma()
        self.Fotografar("00-Principal")
        resultados = [("Principal", self.Tamanhos(tela) + self.Vazia("00-Principal"))]
        if self.so_inicio:
            acoes = []
        for numero, acao in enumerate(acoes, start=1):
            inicio = time.monotonic()
            try:
                problemas = self.Entrada(numero, acao, paginas["Btn" + acao[3:]])
            except Falha as erro:
                problemas = [str(erro)]
            resultados.append((acao, problemas))
            self.Relatar(numero, acao, problemas, time.monotonic() - inicio)
            if self.velkor.poll() is not None:
                for resto, outra in enumerate(acoes[numero:], start=numero + 1):
                    resultados.append((outra, ["não percorrida: o programa terminou"]))
                    self.Relatar(resto, outra, resultados[-1][1], 0)
                break
        self.Relatar(0, "Principal", resultados[0][1], 0)
        if self.velkor.poll() is None:
            resultados.append(("Sair", self.Sair()))
        else:
            # Ended by itself: whatever it showed, it never reached "Sair".
            resultados.append(("Sair", [f"o programa terminou antes do \"Sair\" (código {self.velkor.returncode}; "
                                        "veja velkor.log)"]))
        self.Relatar(len(acoes) + 1, "Sair", resultados[-1][1], 0)
        return self.Resumo(resultados, len(acoes))

    def Relatar(self, numero, acao, problemas, segundos):
        if not problemas:
            print(f"{numero:02d} {acao}: ok ({segundos:.1f} s)", flush=True)
        for p in problemas:
            esperada = " (falha conhecida)" if acao in self.conhecidas else ""
            print(f"{numero:02d} {acao}: FALHA{esperada}: {p}", flush=True)

    def Resumo(self, resultados, quantidade):
        inesperadas = [a for a, p in resultados if p and a not in self.conhecidas]
        # A known failure that no longer fails leaves the list: it is not
        # hidden there any longer than it fails.
        curadas = [a for a, p in resultados if not p and a in self.conhecidas]
        for a in curadas:
            print(f"{a}: passou, mas está na lista de falhas conhecidas: tire-a da lista", flush=True)
        print(f"{quantidade} entradas do menu lateral; capturas em {self.saida}", flush=True)
        if inesperadas:
            print("Falharam: " + ", ".join(inesperadas), flush=True)
        return 1 if inesperadas or curadas else 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("pasta_programa", nargs="?", default=os.path.join(RAIZ, "build", "bin"))
    parser.add_argument("--saida", help="pasta das capturas (padrão: passeio-xvfb ao lado da pasta do programa)")
    parser.add_argument("--falhas-conhecidas", help="ações cuja falha já é conhecida, separadas por vírgulas")
    parser.add_argument("--so-inicio", action="store_true",
                        help="só inicia o programa, faz o login, vê a janela principal e o encerra como \"Sair\"")
    argumentos = parser.parse_args()
    for ferramenta in ("Xvfb", "xdotool", "import", "identify", "isql-fb"):
        if shutil.which(ferramenta) is None:
            print(f"{ferramenta} ausente (scripts/setup-deps.sh instala): passeio não executado", flush=True)
            return 77
    if not os.path.isfile(os.path.join(argumentos.pasta_programa, "Velkor")):
        print(f"Velkor não encontrado em {argumentos.pasta_programa}", flush=True)
        return 2
    passeio = Passeio(argumentos)
    try:
        return passeio.Executar()
    except Falha as erro:
        print("O passeio não pôde continuar: " + str(erro), flush=True)
        return 2
    finally:
        passeio.Encerrar()


if __name__ == "__main__":
    sys.exit(main())

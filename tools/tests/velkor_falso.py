#!/usr/bin/env python3
"""A stand-in for Velkor that tools/passeio_xvfb.py walks with --so-inicio in its own test.

It shows what the walk waits for, as the real program tells it through the file named
by VELKOR_REGISTRO_TELA: a login window whose "OK" (BbtnOk) opens the main window, which
covers the screen. It speaks X through Xlib itself, so that it needs no build. Its
fault is chosen by VELKOR_FALSO:
    duas-cores  none: the main window in two colours, exit code 0 on SIGTERM;
    uma-cor     the main window of one colour only (nothing painted);
    sai-com-1   exit code 1 on SIGTERM.
"""
import ctypes
import ctypes.util
import os
import signal
import subprocess
import sys
import time

LARGURA, ALTURA = 1366, 768
LOGIN = "PASSEIO"

# Xlib's constants.
BUTTON_PRESS = 4
BUTTON_PRESS_MASK = 1 << 2
REVERT_TO_PARENT = 2
CURRENT_TIME = 0


class XButtonEvent(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("root", ctypes.c_ulong),
                ("subwindow", ctypes.c_ulong), ("time", ctypes.c_ulong), ("x", ctypes.c_int), ("y", ctypes.c_int),
                ("x_root", ctypes.c_int), ("y_root", ctypes.c_int), ("state", ctypes.c_uint),
                ("button", ctypes.c_uint), ("same_screen", ctypes.c_int)]


class XEvent(ctypes.Union):
    _fields_ = [("type", ctypes.c_int), ("xbutton", XButtonEvent), ("pad", ctypes.c_long * 24)]


def Xlib():
    x = ctypes.CDLL(ctypes.util.find_library("X11") or "libX11.so.6")
    d, w = ctypes.c_void_p, ctypes.c_ulong
    for nome, resultado, argumentos in (
            ("XOpenDisplay", d, [ctypes.c_char_p]),
            ("XDefaultScreen", ctypes.c_int, [d]),
            ("XRootWindow", w, [d, ctypes.c_int]),
            ("XCreateSimpleWindow", w, [d, w, ctypes.c_int, ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                                        ctypes.c_uint, ctypes.c_ulong, ctypes.c_ulong]),
            ("XSelectInput", ctypes.c_int, [d, w, ctypes.c_long]),
            ("XMapWindow", ctypes.c_int, [d, w]),
            ("XMapSubwindows", ctypes.c_int, [d, w]),
            ("XUnmapWindow", ctypes.c_int, [d, w]),
            ("XSetInputFocus", ctypes.c_int, [d, w, ctypes.c_int, ctypes.c_ulong]),
            ("XSync", ctypes.c_int, [d, ctypes.c_int]),
            ("XPending", ctypes.c_int, [d]),
            ("XNextEvent", ctypes.c_int, [d, ctypes.POINTER(XEvent)])):
        funcao = getattr(x, nome)
        funcao.restype, funcao.argtypes = resultado, argumentos
    return x


class Falso:
    def __init__(self, modo):
        self.modo = modo
        self.x = Xlib()
        self.d = self.x.XOpenDisplay(None)
        if not self.d:
            sys.exit("velkor_falso: sem display")
        self.raiz = self.x.XRootWindow(self.d, self.x.XDefaultScreen(self.d))
        self.registro = os.environ["VELKOR_REGISTRO_TELA"]

    def Janela(self, pai, x, y, largura, altura, cor):
        # The server paints a window's background itself (a 24-bit screen:
        # the pixel is the colour).
        return self.x.XCreateSimpleWindow(self.d, pai, x, y, largura, altura, 0, 0, cor)

    def Registrar(self, linhas):
        temporario = self.registro + ".novo"
        with open(temporario, "w", encoding="utf-8") as f:
            f.write("".join("\t".join(str(c) for c in linha) + "\n" for linha in linhas))
        os.replace(temporario, self.registro)

    def MostrarLogin(self):
        x, y, largura, altura = 400, 250, 500, 250
        self.login = self.Janela(self.raiz, x, y, largura, altura, 0xD4D0C8)
        bx, by, bl, ba = 380, 190, 100, 40
        self.ok = self.Janela(self.login, bx, by, bl, ba, 0x3C6EB4)
        self.x.XSelectInput(self.d, self.ok, BUTTON_PRESS_MASK)
        self.x.XMapSubwindows(self.d, self.login)
        self.x.XMapWindow(self.d, self.login)
        self.x.XSync(self.d, 0)
        # No window manager gives it the keyboard: the program takes it.
        self.x.XSetInputFocus(self.d, self.login, REVERT_TO_PARENT, CURRENT_TIME)
        self.x.XSync(self.d, 0)
        self.Registrar([("janela", "TUIControleAcesso", x, y, largura, altura, "Controle de acesso"),
                        ("botao", "BbtnOk", x + bx + bl // 2, y + by + ba // 2, 1, "&OK")])

    def Entrar(self):
        self.x.XUnmapWindow(self.d, self.login)
        principal = self.Janela(self.raiz, 0, 0, LARGURA, ALTURA, 0xFFFFFF)
        if self.modo != "uma-cor":
            self.Janela(principal, 0, 0, 250, ALTURA, 0x2D4E7E)  # the side menu
            self.x.XMapSubwindows(self.d, principal)
        self.x.XMapWindow(self.d, principal)
        self.x.XSync(self.d, 0)
        # The line the real program writes as it ends, written now: the walk
        # reads it only after the end.
        subprocess.run(["isql-fb", "-q", "-user", "SYSDBA", os.path.join("Dados", "velkor.fdb")],
                       input=f"INSERT INTO TABACOES (ACAO) VALUES ('LOGOFF EFETUADO PELO USUARIO {LOGIN}');\n"
                             "COMMIT;\n", text=True, check=True)
        time.sleep(0.3)
        self.Registrar([("janela", "TUIPrincipal", 0, 0, LARGURA, ALTURA, "Velkor"),
                        ("botao", "BtnCursos", 125, 100, 1, "Cursos")])

    def Executar(self):
        codigo = 1 if self.modo == "sai-com-1" else 0
        signal.signal(signal.SIGTERM, lambda *_: os._exit(codigo))
        self.MostrarLogin()
        evento = XEvent()
        while True:
            # Polled, so that SIGTERM is handled between two looks.
            while self.x.XPending(self.d):
                self.x.XNextEvent(self.d, ctypes.byref(evento))
                if evento.type == BUTTON_PRESS and evento.xbutton.window == self.ok:
                    self.Entrar()
            time.sleep(0.05)


if __name__ == "__main__":
    modo = os.environ.get("VELKOR_FALSO", "")
    if modo not in ("duas-cores", "uma-cor", "sai-com-1"):
        sys.exit(f"velkor_falso: VELKOR_FALSO desconhecido: {modo!r}")
    Falso(modo).Executar()

#pragma once
// The dialog seam: every message box, text prompt and file choice of the
// program is asked through here, so logic objects can ask a question without
// knowing any window, and tests can answer in advance instead of blocking.
// Qt Core only: the boxes themselves are an implementation the program
// installs (the window layer's Qt one).
#include <QList>
#include <QString>

#include <functional>
#include <memory>

class QObject;

namespace Dialogos {

enum EnIcone { IconeInformacao, IconeAviso, IconeErro, IconePergunta };

// The buttons of a box and the answers it gives. The values are those of
// QMessageBox's standard buttons, so an answer queued either way is the same.
enum EnBotao : int {
    BotaoNenhum = 0,
    BotaoOk = 0x00000400,
    BotaoSim = 0x00004000,
    BotaoNao = 0x00010000,
    BotaoCancelar = 0x00400000,
};
using TBotoes = int;  // EnBotao values or-ed together

// The results of a dialog: the values of QDialog's Rejected and Accepted.
enum EnResultado : int { Rejeitado = 0, Aceito = 1 };

struct TExibido {
    QString Tipo;    // "mensagem" or the dialog's object name
    QString Titulo;
    QString Texto;
    int Padrao = BotaoNenhum;  // the default button of a box
};

// A text asked of the user. `Nome` is the prompt's object name.
struct TPedidoTexto {
    QString Nome;
    QString Titulo;
    QString Rotulo;
    QString Valor;       // the initial text in, the typed text out
    bool Senha = false;  // masked from the start
};

// A file chosen by the user, to open or to save.
struct TPedidoArquivo {
    QString Nome;
    QString Titulo;
    QString Filtro;  // "Arquivos XML (*.xml)"
    QString Pasta;
    bool Salvar = false;
    QString Arquivo;  // the chosen file out
};

// What shows the boxes for real. Called only when no answer is queued and
// test mode is off.
class IDialogos {
public:
    virtual ~IDialogos() = default;
    virtual int Mensagem(EnIcone icone, const QString& titulo, const QString& texto, TBotoes botoes,
                         EnBotao padrao, EnBotao escape) = 0;
    virtual bool PedirTexto(TPedidoTexto& pedido) = 0;
    virtual bool EscolherArquivo(TPedidoArquivo& pedido) = 0;
};

// Installed once by the program (and by the window tests); none installed,
// every box takes its escape answer.
void Instalar(std::unique_ptr<IDialogos> implementacao);
IDialogos* Implementacao();

// The next box or dialog takes this answer (an EnBotao, an EnResultado)
// instead of waiting for the user.
void EnfileirarResposta(int resposta);
// The next dialog is handed to the action (to fill its fields, press its
// buttons) and takes the code it returns; a box gets a null object.
void EnfileirarAcao(std::function<int(QObject*)> acao);
bool HaResposta();
// The next queued answer, run on the dialog.
int Responder(QObject* dialogo);
int RespostasPendentes();
void LimparRespostas();

// In test mode a box or dialog with no answer queued is recorded and refused
// at once (its escape button, Rejected) rather than shown. Only a test turns
// it on: the program behaves the same on every platform.
bool ModoTeste();
void SetModoTeste(bool ativo);

void Registrar(const TExibido& exibido);
const QList<TExibido>& Exibidos();
void LimparExibidos();

// Shows a box captioned with the application title; answers the button.
int Mensagem(EnIcone icone, const QString& texto, TBotoes botoes, EnBotao escape, EnBotao padrao = BotaoNenhum);
// Asks a text; false when refused.
bool PedirTexto(TPedidoTexto& pedido);
// Asks a file; false when refused.
bool EscolherArquivo(TPedidoArquivo& pedido);

}

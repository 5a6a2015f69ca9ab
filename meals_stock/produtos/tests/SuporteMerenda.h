#pragma once
// What the school-meals tests share: a database of their own with the
// products and stock logic registered as the program registers them, rows
// written and committed as another part of the program would leave them,
// dialogs answered in advance, and what the message boxes said.
#include "BancoTeste.h"
#include "ClsComandoSQL.h"
#include "ClsDialogos.h"
#include "ControleTeste.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <ostream>

inline QString U8(const char* texto)
{
    return QString::fromUtf8(texto);
}

inline void PrintTo(const QString& texto, std::ostream* saida)
{
    *saida << '"' << texto.toStdString() << '"';
}

class TesteMerenda : public TesteComBanco {
protected:
    void SetUp() override;
    void TearDown() override;
};

namespace Merenda {
// A statement run and committed on the test's connection.
void Executar(const QString& sql, const TParametros& parametros = {});
// The first column of the first row, as the test's connection sees it.
QVariant Valor(const QString& sql, const TParametros& parametros = {});
double Real(const QString& sql, const TParametros& parametros = {});
int Quantidade(const QString& tabela);

int IncluirEscola(const QString& nome);
int IncluirProduto(const QString& nome, const QString& grupo = QString(), const QString& marca = QString(),
                   const QString& unidade = QStringLiteral("KG"));
// A batch of the product at the school and the product's balance there, as
// an entry would leave them; the batch's code.
int IncluirLote(int produto, int escola, double saldo, const QDate& validade = QDate(2030, 1, 1));
double SaldoProduto(int produto, int escola);

// The texts of the message boxes shown since the last clear.
QStringList Mensagens();
// Types into a field key by key, as a user would (the key filters apply).
void Digitar(QWidget* campo, const QString& texto);
// Moves the focus away from the field, as Tab would (its exit checks run).
void Sair(QWidget* campo);
// Clicks the named button of the window.
void Clicar(QWidget* janela, const char* botao);

// Answers the next dialog with `acao` on it, typed as the dialog's class.
template <class T>
void Responder(std::function<int(T*)> acao)
{
    Dialogos::EnfileirarAcao([acao](QWidget* janela) {
        T* tipada = qobject_cast<T*>(janela);
        if (!tipada) {
            ADD_FAILURE() << "unexpected dialog " << (janela ? janela->objectName().toStdString() : "(message box)");
            return 0;
        }
        try {
            return acao(tipada);
        } catch (const TControleAusente&) {
            return 0;
        }
    });
}
}

#pragma once
// What the modules' record searches ("Localizar" of students, schools,
// classes, ...) share: a grid over the logic's search data source with its
// captions and hidden fields; typing in the search edit filters through the
// logic and goes back to the first row (Up/Down there move the row); OK or
// Enter or a double-click chooses the current row (or the chosen rows), and
// OK on an empty grid is Cancel; Ctrl+I/A/S press Incluir/Alterar/
// Visualizar when enabled, and a record changed there is read again.
// Each module's dialog keeps its own Designer form and adds its filter, its
// reading and its registration dialog.
#include "EnumAcao.h"

#include <QDialog>
#include <QMap>
#include <QStringList>

class QAbstractButton;
class QIdentityProxyModel;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class TOrigemDados;

// A chooser over a grid of records; it saves nothing.
class TUILocalizarRegistro : public QDialog {
    Q_OBJECT
public:
    ~TUILocalizarRegistro() override;
    void SetTitulo(const QString& titulo);
    // Alterar and Visualizar follow the permissions (and, with multiple
    // selection, are off while more than one row is chosen).
    void AtualizarBotoes();

protected:
    // The form's controls; Incluir may be absent.
    struct TControles {
        QLabel* Titulo = nullptr;
        QLineEdit* Busca = nullptr;
        QTableView* Grade = nullptr;
        QAbstractButton* Incluir = nullptr;
        QAbstractButton* Alterar = nullptr;
        QAbstractButton* Visualizar = nullptr;
        QPushButton* Ok = nullptr;
        QPushButton* Cancelar = nullptr;
    };
    struct TOpcoes {
        QString CampoCodigo;              // the field the registration is opened with
        QMap<QString, QString> Titulos;   // caption of each field
        QStringList Ocultos;              // fields never shown
        bool OcultarSemTitulo = false;    // only fields with a caption are shown
        bool Maiusculas = true;           // typed letters turn upper case
        bool Multipla = false;            // Ctrl+click chooses several rows
        bool TeclasNaGrade = true;        // the shortcuts also work with the grid focused
        bool EsperaNoCadastro = true;     // wait cursor while the registration runs
    };

    explicit TUILocalizarRegistro(QWidget* pai);
    // Connects the form's controls (after setupUi) to the search's source.
    void Ligar(const TControles& controles, TOrigemDados* origem, TOpcoes opcoes);

    // What differs between the modules.
    virtual void Filtrar(const QString& texto) = 0;
    // Reads the chosen row(s) and holds the result; false keeps the dialog open.
    virtual bool Escolher() = 0;
    // Opens the registration (code 0 to include one).
    virtual void Cadastrar(EnAcao::Valores acao, qint64 codigo) = 0;
    virtual bool TemPermissao(const QString& acao) const = 0;
    // Forgets a result (Cancel, failed reading).
    virtual void Descartar() {}
    // The operations' names for the unexpected-error box.
    virtual QString OperacaoLocalizar() const = 0;
    virtual QString OperacaoCarregar() const = 0;

    int QuantidadeLinhas() const;
    // The current row (0 when there is none).
    int LinhaAtual() const;
    // The chosen rows in grid order (the current one when none is chosen).
    QList<int> LinhasEscolhidas() const;
    // A field of a row of the source (null outside the rows).
    QVariant Valor(int linha, const QString& campo) const;
    qint64 CodigoLinha(int linha) const;
    void IrParaLinha(int linha);
    void Recarregar();

    void showEvent(QShowEvent* evento) override;
    bool eventFilter(QObject* objeto, QEvent* evento) override;

private:
    void BuscaAlterada();
    void BtnOkClick();
    void Cancelar();
    void AbrirCadastro(EnAcao::Valores acao);
    void MoverLinha(int deslocamento);
    void OcultarColunas();

    TControles m_controles;
    TOpcoes m_opcoes;
    TOrigemDados* m_origem = nullptr;
    QIdentityProxyModel* m_modelo;
};

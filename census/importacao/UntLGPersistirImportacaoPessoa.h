#pragma once
// What the staff and student persisters of the census import share: the
// person's record "30", the school's INEP code, the field readers and the
// columns a staff member and a student fill the same way (documents, name,
// parents, identity and residence). The database wins: each value is
// written only where the rules of its column allow.
#include "UntIdentificacaoPessoaCenso.h"
#include "UntImportacaoCenso.h"
#include "UntLGPersistirImportacao.h"

#include "ClsListaItens.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

// What the base's field readers leave out; a column the line lacks reads
// empty.
namespace CamposImportacao {
QDate Data(const TRegistro* registro, const QString& campo);
}  // namespace CamposImportacao

class TLGPersistirImportacaoPessoa : public TLGPersistirImportacao {
public:
    TLGPersistirImportacaoPessoa(TImportacaoCenso& importacao, TRegistro* registro00, TRegistro* registro30);

    // The person of the line was saved (found and updated, or inserted).
    bool Importada() const { return m_importada; }

protected:
    static const QString& FalhaSalvar();  // "Não foi possível salvar no banco de dados. Dados inválidos ..."
    static const QString& FalhaSalvarItem();  // "Não foi possível salvar no banco de dados."

    TRegistro* Registro30() const { return m_registro30; }
    // Runs one step of the person: false when it fails or raises (the
    // reason, when given, in `motivo`). Only the user's cancel of the
    // progress window goes on up.
    static bool Passo(const std::function<bool()>& passo, QString* motivo = nullptr);

    // The stored people the line's person is decided from (by census code,
    // CPF, certificate, birth date), and the person then filled: the stored
    // one of that code, or a new one for 0.
    virtual TIdentificacaoPessoaCenso::TBuscas Buscas() = 0;
    virtual void Carregar(qint64 codigo) = 0;
    // The code of the person loaded (0 until a new one is saved).
    virtual qint64 CodigoCarregado() const = 0;
    // The line as the decision sees it: its keys (the CPF when valid), name,
    // birth date, school and line number.
    virtual TIdentificacaoPessoaCenso::TLinha LinhaDoArquivo() const;
    // The stored people a query reads (its columns: key, name, birth date,
    // census code, CPF and, when it has a sixth, the certificate; its value
    // is :K), by key. A CPF or a certificate is asked by its digits
    // (ChavesPessoa::DigitosSQL), whatever form the rows keep it in; the
    // people read carry their keys' digits.
    static QList<TIdentificacaoPessoaCenso::TPessoa> LerPessoas(const QString& sql, const QVariant& valor);
    // The condition of a query of LerPessoasPorNomeENascimento, on a table
    // of people with NOME and DATANASCIMENTO: those born on :K whose name,
    // without its blanks, is :N as WIN_PTBR compares (letter case and
    // accents aside), through the table's index on that expression
    // (IDXALUNO_NOMECOMPARADO, IDXSERVIDORES_NOMECOMPARADO): every stored
    // person whose name compares equal to the line's, and not every one
    // born that day.
    static QString CondicaoNomeENascimento();
    // The stored people that `sql` (a query of LerPessoas with that
    // condition) reads for a name and birth date.
    static QList<TIdentificacaoPessoaCenso::TPessoa> LerPessoasPorNomeENascimento(const QString& sql,
                                                                                  const QString& nome,
                                                                                  const QDate& nascimento);
    // The person's own save, the first step: who the line is is decided
    // once, from every key at once (TIdentificacaoPessoaCenso), then the
    // person is loaded (Carregar) and `salvar` fills and saves him. A
    // refusal is a critic that names the people and the keys; a failure
    // gives the critic "Todos" on the record "30" with the reason Falhou
    // gave. The line's fate is recorded either way: stored (a new person),
    // updated, or left out.
    bool SalvarPessoa(TImportacaoCenso::EnPessoa tipo, const std::function<bool()>& salvar);
    // A key the database holds is never replaced by another value: false,
    // with a critic naming both, when the stored value is filled (the key's
    // own predicate, `gravadaPreenchida`) and its digits differ from the
    // file's; true when the file's value may be written. The critic says
    // the rest of the line was imported, so it is said only once the person
    // is saved (AdicionarCriticaSeImportada).
    bool ChaveAceita(const QString& campo, const QString& nomeChave, bool gravadaPreenchida, const QString& gravado,
                     const QString& doArquivo);
    // A critic on a column that holds only when the person's line is
    // imported: kept until the save, dropped when the line is refused. An
    // Alerta says what the import did (a name replaced), and is no error.
    void AdicionarCriticaSeImportada(const QString& campo, const QString& texto,
                                     EnTipoCritica tipo = EnTipoCritica::Erro);
    // The code a person's critics carry: the census code when he has one
    // (stored, or in the line), otherwise the file's own key ("PROF41").
    QString CodigoPessoa(qint64 codigoInep, const TRegistro* registro) const;
    // Why the save failed, said on the failure's critic.
    void Falhou(const QString& motivo) { m_motivo = motivo; }
    // Record "00"'s "CODIGO ESCOLA INEP", trimmed.
    QString EscolaInep() const;

    // The columns both kinds of person fill alike. PreencherNome answers
    // false when the file's name is empty (nothing may be saved then).
    template <class P> void PreencherCPF(P& pessoa);
    template <class P> bool PreencherNome(P& pessoa);
    template <class P> void PreencherFiliacao(P& pessoa);
    template <class P> void PreencherIdentidade(P& pessoa);
    template <class P> void PreencherResidencia(P& pessoa);

    // Marks the items whose column reads 1 (`campos[i]` names item code i+1)
    // and that are not linked yet, with the pending inclusion; the number of
    // items linked or newly marked. `critica` may refuse an item: its text
    // becomes a critic on the column and the item stays unmarked.
    using TCriticaItem = std::function<QString(const TItem&)>;
    int MarcarItens(TRegistro* registro, TListaItens& itens, const QStringList& campos, int quantidade,
                    bool (TItem::*vinculado)() const, const TCriticaItem& critica = {});
    // The exclusive "none" item (the last of `campos`) of a list of
    // checked items: added alone, or refused with `conflito` when other
    // items are there already; dropped (pending exclusion) when the file
    // brings another item. The count as the list then stands.
    int MarcarItensExclusivos(TRegistro* registro, TListaItens& itens, const QStringList& campos,
                              bool (TItem::*vinculado)() const, const QString& conflito,
                              const TCriticaItem& critica = {});

private:
    TRegistro* m_registro30;
    bool m_importada = false;
    QString m_motivo;
    // The critics said once the person is saved.
    struct TCriticaSeImportada {
        QString Campo;
        QString Texto;
        EnTipoCritica Tipo;
    };
    QList<TCriticaSeImportada> m_criticasSeImportada;
};

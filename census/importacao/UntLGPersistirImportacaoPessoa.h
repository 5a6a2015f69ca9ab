#pragma once
// What the staff and student persisters of the census import share: the
// person's record "30", the school's INEP code, the field readers and the
// columns a staff member and a student fill the same way (documents, name,
// parents, identity and residence). The database wins: each value is
// written only where the rules of its column allow.
#include "UntImportacaoCenso.h"
#include "UntLGPersistirImportacao.h"

#include "ClsListaItens.h"

#include <QDate>
#include <QList>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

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

    // The keys a stored person is found by, besides name and birth date.
    enum class EnChaveGravada { CodigoInep, CPF, Certidao };
    // What the person's save needs to know of a stored person.
    struct TPessoaGravada {
        qint64 Codigo = 0;  // 0: nobody
        QString Nome;
        QDate Nascimento;
        qint64 CodigoInep = 0;
        QString CPF;       // its digits
        QString Certidao;  // its digits
    };

protected:
    static const QString& FalhaSalvar();  // "Não foi possível salvar no banco de dados. Dados inválidos ..."
    static const QString& FalhaSalvarItem();  // "Não foi possível salvar no banco de dados."

    TRegistro* Registro30() const { return m_registro30; }
    // Runs one step of the person: false when it fails or raises (the
    // reason, when given, in `motivo`). Only the user's cancel of the
    // progress window goes on up.
    static bool Passo(const std::function<bool()>& passo, QString* motivo = nullptr);

    // The stored person the line was matched to (Codigo 0 when none).
    virtual TPessoaGravada Encontrada() const = 0;
    // The stored person who holds the key (Codigo 0 when none); the value
    // is the line's, its digits for a CPF or a certificate.
    virtual TPessoaGravada GravadaComChave(EnChaveGravada chave, const QString& valor) = 0;
    // The line's keys a stored person may hold: the census code, the CPF
    // (when valid) and, for a student, the certificate's number.
    virtual QList<QPair<EnChaveGravada, QString>> ChavesDaLinha() const;
    // The matching searched a key and found nobody with it: it is not
    // looked up again.
    void ChaveLivre(EnChaveGravada chave) { m_chavesLivres.insert(int(chave)); }

    // The person's own save, the first step, in three: the line must not
    // repeat a key of an earlier line (another person, or the same one
    // twice in the school), then `localizar` matches him, and a stored
    // person who holds one of his keys must not be someone else (name and
    // birth date both different); only then `salvar`. Any refusal is a
    // critic naming both and the key; a failure gives the critic "Todos" on
    // the record "30" with the reason Falhou gave. The line's fate is
    // recorded either way: stored (a new person), updated, or left out.
    bool SalvarPessoa(TImportacaoCenso::EnPessoa tipo, const std::function<void()>& localizar,
                      const std::function<bool()>& salvar);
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
    // A key of the line given by an earlier line of the run: true, with the
    // critic, when it is another person or the same one again in this school.
    bool RepeteOutraLinha(TImportacaoCenso::EnPessoa tipo);
    // A key of the line held by a stored person with another name and
    // another birth date: true, with the critic.
    bool DeOutraPessoaGravada(TImportacaoCenso::EnPessoa tipo);
    // "NAME, nascido(a) em dd/mm/yyyy".
    static QString Quem(const QString& nome, const QDate& nascimento);

    TRegistro* m_registro30;
    bool m_importada = false;
    QString m_motivo;
    QSet<int> m_chavesLivres;
};

#pragma once
// TIdentificacaoPessoaCenso: who a person line of a census file is, decided
// once, before anything is written, from every key of the line at once: the
// earlier lines of the run that gave one of its keys, the stored people who
// hold its census code, CPF or birth certificate and, only when no key found
// anyone, the stored people of its name and birth date. The answer is one of
// three: a new person, this stored person, or refused with the reason. A key
// is never copied onto a second person, two people are never merged into one
// row, a stored person is taken by one line of a school at most, and between
// two equal candidates no choice is made: the line is refused naming them.
#include <QDate>
#include <QHash>
#include <QList>
#include <QPair>
#include <QString>

#include <functional>

class TIdentificacaoPessoaCenso {
public:
    // A person as the decision sees him: a stored one (Codigo > 0) or a line
    // of the file. Keys are their digits; empty or 0 when absent.
    struct TPessoa {
        qint64 Codigo = 0;
        QString Nome;
        QDate Nascimento;
        qint64 CodigoInep = 0;
        QString CPF;
        QString Certidao;
    };
    // A person line of the file: its keys, the file's own key ("PROF2",
    // which names a person within his school's lines only), its school and
    // its line number.
    struct TLinha {
        TPessoa Pessoa;
        QString ChaveArquivo;
        qint64 Escola = 0;
        QString Numero;
    };
    // The stored people the decision consults, by each key (every holder of
    // it: a key two stored people hold names them both); a lookup that is
    // not given finds nobody. The CPF and the certificate are asked by their
    // digits, whatever form a row keeps them in. PorNomeENascimento gives
    // the stored people born that day whose name may be the one given: at
    // least every one whose name compares equal to it (NomeComparado), and
    // maybe others; the names are compared here.
    struct TBuscas {
        std::function<QList<TPessoa>(qint64)> PorCodigoInep;
        std::function<QList<TPessoa>(const QString&)> PorCPF;
        std::function<QList<TPessoa>(const QString&)> PorCertidao;
        std::function<QList<TPessoa>(const QString&, const QDate&)> PorNomeENascimento;
    };
    // The stored people the earlier lines of the line's school were imported
    // into, by code, with the line that took each.
    using TTomadas = QHash<qint64, TLinha>;

    enum class EnDesfecho { Nova, Gravada, Recusada };
    struct TDecisao {
        EnDesfecho Desfecho = EnDesfecho::Nova;
        // Gravada: the stored person the line is.
        TPessoa Gravada;
        // Recusada: the census column the refusal is about ("Todos" when the
        // line as a whole), and why, naming the people and the keys.
        QString Campo;
        QString Motivo;
        // Recusada: the refusal is of a value of the column (said after
        // "Valor do campo inválido."), not of the line as a whole.
        bool DoCampo = false;
        // Nova: the stored people of the line's name and birth date that
        // carry another key, so the report names them beside the new one.
        QString Aviso;
    };

    // `servidor` names the stored person a staff member, otherwise a
    // student. `anteriores`: the earlier lines of the run that gave one of
    // the line's keys (the file key within the same school only).
    // `tomadas`: the stored people the school's earlier lines took.
    static TDecisao Decidir(const TLinha& linha, const QList<TLinha>& anteriores, const TTomadas& tomadas,
                            const TBuscas& buscas, bool servidor);

    // The name as compared: capitals, no accents, blanks inside folded to one.
    static QString NomeComparado(const QString& nome);
    // Same name (compared) and same birth date.
    static bool MesmoNomeENascimento(const TPessoa& a, const TPessoa& b);
    // Both carry a census code, a CPF or a certificate, and they differ.
    static bool ChavesEmConflito(const TPessoa& a, const TPessoa& b);
    // "NAME, nascido(a) em dd/mm/yyyy".
    static QString Quem(const TPessoa& pessoa);
    // "999.999.999-99" of a CPF's digits.
    static QString CPFFormatado(const QString& digitos);

private:
    static TDecisao Gravada(const TPessoa& gravada, const TTomadas& tomadas, bool servidor);
    static TDecisao PorNomeENascimento(const TLinha& linha, const TTomadas& tomadas, const TBuscas& buscas,
                                       bool servidor);
    static TDecisao RecusaRepetida(const TLinha& linha, const TLinha& anterior);
    static TDecisao RecusaGravadas(const TLinha& linha, const QList<QPair<QString, TPessoa>>& donos, bool servidor);
    static TDecisao RecusaOutraChave(const TLinha& linha, const QString& chave, const TPessoa& gravada,
                                     bool servidor);
    // "NAME, nascido(a) em dd/mm/yyyy (aluno de código 12)".
    static QString QuemGravada(const TPessoa& pessoa, bool servidor);
    // The keys of the stored person that differ from the line's: "o CPF
    // 111.444.777-35".
    static QString ChavesDiferentes(const TPessoa& gravada, const TPessoa& linha);
};

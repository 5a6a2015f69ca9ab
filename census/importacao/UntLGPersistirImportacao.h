#pragma once
// TLGPersistirImportacao: the base of the census import's persisters, one per
// group of census lines of a school. It holds the school's record "00" (whose
// children are the school's other lines) and the import's parameters, and
// gives every persister the same ways to read a field, format a masked value,
// check a postal code and record a critic. Every critic is an Erro in the
// parameters' list, carrying the census code of the entity being saved
// (GetCodigoInep) and the school's census code, so the report shows only
// those of the schools the user chose.
#include "ClsCritica.h"
#include "ClsDefinicaoCampo.h"
#include "EnumRegistroCensoNovo.h"

#include <QString>

#include <functional>
#include <optional>

class TCampo;
class TCritica;
class TImportacaoCenso;
class TRegistro;

class TLGPersistirImportacao {
public:
    TLGPersistirImportacao(TImportacaoCenso& importacao, TRegistro* registro00);
    virtual ~TLGPersistirImportacao();
    TLGPersistirImportacao(const TLGPersistirImportacao&) = delete;
    TLGPersistirImportacao& operator=(const TLGPersistirImportacao&) = delete;

    // Writes what the persister's lines hold; a refused value becomes a
    // critic and never stops the run.
    virtual void Persistir() = 0;
    // The census code of the entity being saved, as decimal text ("" when it
    // has none): the code of every critic recorded.
    virtual QString GetCodigoInep() const = 0;

    TRegistro* Registro00() const { return m_registro00; }
    TImportacaoCenso& Importacao() const { return m_importacao; }

    // The value trimmed and put into the mask ("99999-999;0": 9 a digit,
    // other characters literal, ";0" the input holds no literal); empty
    // for a blank value.
    static QString FormatarMascara(const QString& mascara, const QString& valor);

    // The postal code of the field suits the record's "MUNICIPIO": true when
    // blank, when the municipality is not given or when its range holds
    // it; otherwise a critic on the field and false.
    bool ValidarCEP(const TRegistro* registro, const QString& campo);

    // A critic on a field of a record, with every detail of the field (value,
    // line, size, required, type). A null record leaves the record's texts
    // empty. An Alerta is no error: what the import did, said (a name
    // replaced).
    void AdicionarCriticaCampo(const TRegistro* registro, const QString& campo, const QString& codigoEscolaInep,
                               const QString& descricao, EnTipoCritica tipo = EnTipoCritica::Erro);
    // The same without the field's value, size, required flag and type.
    void AdicionarCritica(const TRegistro* registro, const QString& campo, const QString& codigoEscolaInep,
                          const QString& descricao);
    // A critic about a whole record code, with no record at hand (the line
    // the reader refused, when known).
    void AdicionarCriticaRegistro(EnRegistroCensoNovo::Valores registro, const QString& campo,
                                  const QString& codigoEscolaInep, const QString& descricao,
                                  const QString& numeroLinha = QString());

    // The number of the file's line the record was read from ("" for a
    // line not read from a file).
    static QString NumeroLinha(const TRegistro* registro);
    // A critic's sentence and, on a line of its own, the reason a secretary
    // can act on.
    static QString ComMotivo(const QString& frase, const QString& motivo);

    // What the reader said when it refused a line or left a value out: the
    // first of its critics that `escolhe` takes; none when it said nothing.
    struct TRecusaLeitura {
        QString Linha;
        QString Campo;
        QString Descricao;
    };
    std::optional<TRecusaLeitura> RecusaDaLeitura(const std::function<bool(const TCritica&)>& escolhe) const;
    // Why a column reads empty: the reader's refusal of its value on that
    // line, or that the line gives none.
    QString MotivoCampoVazio(const TRegistro* registro, const QString& campo) const;

    // Reading a field of a record (null or a missing field reads empty):
    // its text as the file had it, trimmed; its value as an integer (0 when
    // empty or not a number); whether the text is not blank; whether it is 1.
    static QString Texto(const TRegistro* registro, const QString& campo);
    static qint64 Inteiro(const TRegistro* registro, const QString& campo);
    static bool Preenchido(const TRegistro* registro, const QString& campo);
    static bool Sim(const TRegistro* registro, const QString& campo);
    // The same for a name written as a literal: the column is found by the
    // literal's address after its first read in the run.
    static QString Texto(const TRegistro* registro, TNomeColuna campo);
    static qint64 Inteiro(const TRegistro* registro, TNomeColuna campo);
    static bool Preenchido(const TRegistro* registro, TNomeColuna campo);
    static bool Sim(const TRegistro* registro, TNomeColuna campo);

private:
    // The settings' range rule against the run's copy of the municipality.
    bool CEPNoMunicipio(int municipio, const QString& cep);

    TImportacaoCenso& m_importacao;
    TRegistro* m_registro00;
};

#pragma once
// TLGPersistirImportacaoTurmaRegular: writes the census code of each regular
// class of a census file (records "20") into the final minutes of that class
// (and of its multi-grade group). Only a school that already existed has
// minutes to write into; the census code of a class of any other school is
// a critic that names its line.
#include "ClsLogicaUnica.h"
#include "UntImportacaoCenso.h"
#include "UntLGPersistirImportacao.h"

#include <memory>

class TAta;
class TLGAtas;

class TLGPersistirImportacaoTurmaRegular : public TLGPersistirImportacao {
public:
    TLGPersistirImportacaoTurmaRegular(TImportacaoCenso& importacao, TRegistro* registro00);
    ~TLGPersistirImportacaoTurmaRegular() override;

    void Persistir() override;
    QString GetCodigoInep() const override;

    // A class of the census year not finalised yet has no minutes to take
    // its census codes: what its lines ask of the secretary.
    static QString ImportarDeNovoAposFinalizar();
    // The class of this system a file's class key names (0 for none): a key
    // is its text, never narrowed to a smaller number.
    static int CodigoTurmaDoSistema(const QString& chave);

private:
    void PersistirTurma(TRegistro* registro20, TImportacaoCenso::EnAcaoEscola acao);

    TRegistro* m_registro20 = nullptr;
    QString m_escolaInep;
    qint64 m_turmaInep = 0;
    std::unique_ptr<TAta> m_ata;
    TDependencia<TLGAtas> m_atas;
};

#pragma once
// TLGPersistirImportacaoTurmaRegular: writes the census code of each regular
// class of a census file (records "20") into the final minutes of that class
// (and of its multi-grade group) of the school year the file is of. Only a
// school that already existed has minutes to write into; the census code of
// a class of any other school is a critic that names its line. A code the
// minutes already hold is never replaced, and a code is one class's in a
// year: another code, or a code another class's minutes of the year hold,
// is a critic naming both.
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
    // The school year a school's lines are of: the year its record "00"
    // starts its school year in (INICIO ANO LETIVO); 0 when it gives none.
    // Its census codes go into that year's minutes, and no other's.
    static int AnoLetivoDaEscola(const TRegistro* registro00);
    // What a line is told when its class's minutes of the file's year do not
    // exist yet because the class is still in an earlier year here.
    static QString ImportarDeNovoNoAno(int anoLetivo);

private:
    void PersistirTurma(TRegistro* registro20, TImportacaoCenso::EnAcaoEscola acao);
    // Why the line's census code may not go into the minutes found (""
    // when it may): they hold another code, or another class's minutes of
    // the year hold this one.
    QString CodigoRecusado(int anoLetivo, int turma, const QString& codigo);

    TRegistro* m_registro20 = nullptr;
    QString m_escolaInep;
    qint64 m_turmaInep = 0;
    std::unique_ptr<TAta> m_ata;
    TDependencia<TLGAtas> m_atas;
};

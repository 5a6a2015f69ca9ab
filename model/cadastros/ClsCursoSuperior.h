#pragma once
// TInstituicaoSuperior: a higher-education institution (TABINSTITUICAOSUPERIOR).
// TCursoSuperior: one higher-education course of a staff member, in slot 1 to
// 3 (TABPROFESSORCURSOSUPERIOR with TABCURSOSUPERIOR), owning its institution.
// TListaCursosSuperiores owns its courses, loaded in slot order.
#include "ClsBaseEntidade.h"
#include "ClsBaseLista.h"
#include "EnumAcao.h"
#include "EnumGrauCursoSuperior.h"

#include <QString>
#include <memory>

class TInstituicaoSuperior : public TEntidade {
    VELKOR_CAMPO(int, Codigo)  // CODIGOINSTITUICAOSUPERIOR
    VELKOR_CAMPO(QString, Nome)
    VELKOR_CAMPO(QString, UF)
    VELKOR_CAMPO(int, CodigoMunicipio)
    VELKOR_CAMPO(QString, Municipio)
    VELKOR_CAMPO(QString, Funcionamento)
    VELKOR_CAMPO(QString, TipoInstituicao)
    VELKOR_CAMPO(QString, DependenciaAdministrativa)  // column DEPENDENCIAADMNISTRATIVA
};

class TCursoSuperior : public TEntidade {
    VELKOR_CAMPO(QString, CodigoCursoSuperior)
    VELKOR_CAMPO(int, CodigoArea)
    VELKOR_CAMPO(int, AnoConclusao)
    VELKOR_CAMPO(qint64, CodigoServidor)
    VELKOR_CAMPO(int, OrdemCursoSuperior)  // the slot, 1 to 3
    VELKOR_CAMPO(QString, Area)
    VELKOR_CAMPO(QString, NomeCurso)
    VELKOR_CAMPO(EnGrauCursoSuperior::Valores, Grau)  // stored as its text (GRAU)
    // 9999999 for an institution outside the census table.
    VELKOR_CAMPO(int, CodigoInstituicaoSuperior)
public:
    static constexpr int InstituicaoNaoCadastrada = 9999999;

    TCursoSuperior();
    ~TCursoSuperior() override;

    TInstituicaoSuperior* InstituicaoSuperior() const { return m_instituicao.get(); }
    // Puts the institution read by the staff logic in place of the one held,
    // which is freed; null leaves an empty one.
    void SetInstituicaoSuperior(std::unique_ptr<TInstituicaoSuperior> instituicao);

private:
    std::unique_ptr<TInstituicaoSuperior> m_instituicao;
    VELKOR_CAMPO(EnAcoes, Acoes)
};

class TListaCursosSuperiores : public TListaBase<TCursoSuperior> {
public:
    static constexpr int MaximoCursos = 3;

    explicit TListaCursosSuperiores(bool possuiItens = true) : TListaBase(possuiItens) {}

    TCursoSuperior* PorOrdem(int ordem) const;
    // Exact comparison of the code.
    TCursoSuperior* PorCodigoCurso(const QString& codigo) const;
    // The slot of the last course; 0 for an empty list.
    int UltimaOrdem() const;
    // For the first pair of neighbours (1 and 2, then 2 and 3) with the same
    // course code, the name of the first of the two; otherwise empty.
    QString NomeCursoRepetido() const;
};

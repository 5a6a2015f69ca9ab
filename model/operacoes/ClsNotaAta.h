#pragma once
// TNotaAta: a grade cell of a minutes row (a row of TABNOTAATA). Nota holds a
// grade written with a decimal point and at least three decimals ("7.500"),
// the exempt mark "-2.000", a concept as typed, or nothing; the windows and
// prints show it with the decimal comma.
#include "ClsBaseEntidade.h"
#include "EnumAcao.h"

#include <QString>

class TNotaAta : public TEntidade {
    VELKOR_CAMPO(int, CodigoAlunoAta)
    VELKOR_CAMPO(int, CodigoDisciplinaAta)
    VELKOR_CAMPO(bool, NotaNoa)  // the grade comes from the NOA evaluation
    VELKOR_CAMPO(QString, Nota)
    VELKOR_CAMPO(QString, Falta)
    VELKOR_CAMPO(EnAcoes, Acoes)
public:
    // Copies every field except Acoes; nothing for null.
    void Atribuir(const TNotaAta* outro)
    {
        if (!outro)
            return;
        m_CodigoAlunoAta = outro->m_CodigoAlunoAta;
        m_CodigoDisciplinaAta = outro->m_CodigoDisciplinaAta;
        m_NotaNoa = outro->m_NotaNoa;
        m_Nota = outro->m_Nota;
        m_Falta = outro->m_Falta;
    }
};

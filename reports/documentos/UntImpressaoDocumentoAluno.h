#pragma once
// A document model printed for students: one filled copy of the model per
// student, in list order, one after the other (the model carries its own
// markup and page breaks). The printed-document base writes the page, opens
// it and logs "IMPRESSÃO DO MODELO DE DOCUMENTO <name>".
//
// Each copy speaks of the student's current class link: its school, course,
// series, class, year and shift, the course's wording of the final result,
// and the attendance table of the class's normal periods.
#include "ClsImpressaoModeloDocumento.h"
#include "EnumResultado.h"

#include <QPair>

#include <functional>
#include <map>
#include <memory>

class TAluno;
class TEscola;
class TListaAlunos;
class TTurmaRegular;

class TImpressaoDocumentoAluno : public TImpressaoModeloDocumento {
public:
    // Where the document reads what the students do not carry. Each may be
    // empty (its placeholders then stay as written).
    struct TFontes {
        // A school by its code, without its lists; null when none.
        std::function<std::unique_ptr<TEscola>(int codigo)> Escola;
        // A regular class by its code with its academic periods and lessons
        // given; null when none.
        std::function<std::unique_ptr<TTurmaRegular>(int codigo)> Turma;
        // The course's description of a result and its complement for
        // declarations.
        std::function<QPair<QString, QString>(int codigoCurso, EnResultado::Valores resultado)> Resultado;
    };

    // The students come loaded in full (current class link, pre-enrolment,
    // grades); the document owns the model and the list.
    TImpressaoDocumentoAluno(std::unique_ptr<TModeloDocumento> modelo, const QString& observacoes,
                             std::unique_ptr<TListaAlunos> alunos, TFontes fontes);
    ~TImpressaoDocumentoAluno() override;

    // The model text filled for one student, with the school and the class
    // of the student's current link (either may be null).
    QString PreencherModelo(const TAluno& aluno, const TEscola* escola, const TTurmaRegular* turma) const;
    // Presences and absences per normal period of the class; empty without
    // a class or without normal periods.
    static QString TabelaPresencas(const TTurmaRegular* turma, const TAluno& aluno);

protected:
    QString MontarHtml() override;

private:
    template <class T>
    const T* Ler(std::map<int, std::unique_ptr<T>>& lidos,
                 const std::function<std::unique_ptr<T>(int)>& ler, int codigo);

    std::unique_ptr<TListaAlunos> m_alunos;
    TFontes m_fontes;
    // Read once per code however many copies name it.
    std::map<int, std::unique_ptr<TEscola>> m_escolas;
    std::map<int, std::unique_ptr<TTurmaRegular>> m_turmas;
};

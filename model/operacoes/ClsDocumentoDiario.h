#pragma once
// TDocumentoDiario: one loaded class-diary file: when and by which version of
// the diary program it was generated, its teacher (code and name), school,
// course with its calendar, and its diaries, all owned and freed with it.
//
// The loaded XML document is held as a counted reference
// (TDocumentoXMLCompartilhado): the import marks a period as imported in it
// and a writer thread saves it back to CaminhoArquivo. A writer takes its
// own reference (DocumentoXML) and works under the document's lock, so
// freeing this object while a save runs neither frees the tree under the
// writer nor lets two saves meet.
#include "ClsBaseEntidade.h"
#include "ClsCurso.h"
#include "ClsDiario.h"
#include "ClsDocumentoXMLCompartilhado.h"
#include "ClsEscola.h"
#include "ClsServidor.h"

#include <QString>
#include <QTime>
#include <memory>

class TDocumentoDiario : public TEntidade {
public:
    // Holds the document (null refused, EErroDocumentoXML); CaminhoArquivo is
    // the file the document was loaded from. Diarios starts empty.
    TDocumentoDiario(std::shared_ptr<TDocumentoXMLCompartilhado> documento, const QString& versao, QTime hora,
                     TData data);
    // The same for a document just parsed.
    TDocumentoDiario(std::unique_ptr<TDocumentoXML> documento, const QString& versao, QTime hora, TData data);
    ~TDocumentoDiario() override;

    QString CaminhoArquivo() const { return m_caminhoArquivo; }
    const std::shared_ptr<TDocumentoXMLCompartilhado>& DocumentoXML() const { return m_documentoXML; }
    TData DataCriacao() const { return m_dataCriacao; }
    QTime HoraCriacao() const { return m_horaCriacao; }
    QString Versao() const { return m_versao; }  // "1.0" to "1.4"

    // Null when the file has no such element.
    TServidor* Professor() const { return m_professor.get(); }
    TEscola* Escola() const { return m_escola.get(); }
    TCurso* Curso() const { return m_curso.get(); }
    // Never null.
    TListaDiarios* Diarios() const { return m_diarios.get(); }

    // Each setter frees what the document held before; a null list leaves an
    // empty one.
    void SetProfessor(std::unique_ptr<TServidor> professor) { m_professor = std::move(professor); }
    void SetEscola(std::unique_ptr<TEscola> escola) { m_escola = std::move(escola); }
    void SetCurso(std::unique_ptr<TCurso> curso) { m_curso = std::move(curso); }
    void SetDiarios(std::unique_ptr<TListaDiarios> diarios);

private:
    std::shared_ptr<TDocumentoXMLCompartilhado> m_documentoXML;
    QString m_caminhoArquivo;
    TData m_dataCriacao;
    QTime m_horaCriacao;
    QString m_versao;
    std::unique_ptr<TServidor> m_professor;
    std::unique_ptr<TEscola> m_escola;
    std::unique_ptr<TCurso> m_curso;
    std::unique_ptr<TListaDiarios> m_diarios;
};

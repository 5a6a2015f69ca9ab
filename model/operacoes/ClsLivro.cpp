/*
 * Copies a book field by field, and builds a further copy of the same title by copying everything
 * and then resetting what belongs to one physical volume.
 */
#include "ClsLivro.h"

void TLivro::Atribuir(const TLivro* outro)
{
    // A field added to the class has to be added below by hand, or both kinds of copy miss it.
    if (!outro || outro == this)
        return;
    m_Codigo = outro->m_Codigo;
    m_Identificacao = outro->m_Identificacao;
    m_DataAquisicao = outro->m_DataAquisicao;
    m_Titulo = outro->m_Titulo;
    m_Autores = outro->m_Autores;
    m_Editora = outro->m_Editora;
    m_Edicao = outro->m_Edicao;
    m_Volume = outro->m_Volume;
    m_Ano = outro->m_Ano;
    m_Isbn = outro->m_Isbn;
    m_Localizacao = outro->m_Localizacao;
    m_Idioma = outro->m_Idioma;
    m_Categoria = outro->m_Categoria;
    m_Assunto = outro->m_Assunto;
    m_Classificacao = outro->m_Classificacao;
    m_Resenha = outro->m_Resenha;
    m_Emprestado = outro->m_Emprestado;
    m_DataInativo = outro->m_DataInativo;
    m_Inativo = outro->m_Inativo;
    m_MotivoInativo = outro->m_MotivoInativo;
    m_Observacao = outro->m_Observacao;
}

std::unique_ptr<TLivro> TLivro::NovoExemplar() const
{
    auto novo = std::make_unique<TLivro>();
    novo->Atribuir(this);
    // Code 0 marks the new copy as not yet stored; keeping the source's code would make both
    // objects stand for one record.
    novo->m_Codigo = 0;
    novo->m_Identificacao.clear();
    novo->m_Emprestado = false;
    novo->m_DataInativo = TData();
    novo->m_Inativo = false;
    novo->m_MotivoInativo.clear();
    return novo;
}

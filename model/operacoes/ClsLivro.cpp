#include "ClsLivro.h"

std::unique_ptr<TLivro> TLivro::NovoExemplar() const
{
    auto novo = std::make_unique<TLivro>();
    novo->m_DataAquisicao = m_DataAquisicao;
    novo->m_Titulo = m_Titulo;
    novo->m_Autores = m_Autores;
    novo->m_Editora = m_Editora;
    novo->m_Edicao = m_Edicao;
    novo->m_Volume = m_Volume;
    novo->m_Ano = m_Ano;
    novo->m_Isbn = m_Isbn;
    novo->m_Localizacao = m_Localizacao;
    novo->m_Idioma = m_Idioma;
    novo->m_Categoria = m_Categoria;
    novo->m_Assunto = m_Assunto;
    novo->m_Classificacao = m_Classificacao;
    novo->m_Resenha = m_Resenha;
    novo->m_Observacao = m_Observacao;
    return novo;
}

#pragma once
// TLivro: one physical copy of a book of a school library, as
// PROCRECUPERARLIVRO loads it and PROCPERSISTIRLIVRO saves it. Emprestado and
// Inativo are stored as "SIM" or "NÃO"; dates of 0 and an empty Ano are
// saved as null.
#include "ClsBaseEntidade.h"

#include <QString>
#include <memory>

class TLivro : public TEntidade {
    VELKOR_CAMPO(int, Codigo)  // 0 until stored
    VELKOR_CAMPO(QString, Identificacao)
    VELKOR_CAMPO(TData, DataAquisicao)
    VELKOR_CAMPO(QString, Titulo)
    VELKOR_CAMPO(QString, Autores)
    VELKOR_CAMPO(QString, Editora)
    VELKOR_CAMPO(QString, Edicao)
    VELKOR_CAMPO(QString, Volume)
    VELKOR_CAMPO(QString, Ano)
    VELKOR_CAMPO(QString, Isbn)
    VELKOR_CAMPO(QString, Localizacao)
    VELKOR_CAMPO(QString, Idioma)
    VELKOR_CAMPO(QString, Categoria)
    VELKOR_CAMPO(QString, Assunto)
    VELKOR_CAMPO(QString, Classificacao)
    VELKOR_CAMPO(QString, Resenha)
    VELKOR_CAMPO(bool, Emprestado)
    VELKOR_CAMPO(TData, DataInativo)
    VELKOR_CAMPO(bool, Inativo)
    VELKOR_CAMPO(QString, MotivoInativo)
    VELKOR_CAMPO(QString, Observacao)
public:
    // Copies every field; nothing for null.
    void Atribuir(const TLivro* outro);
    // A new, separate copy of the same book: the bibliographic data and the
    // acquisition date are taken over; code, identification, loan and
    // withdrawal start empty. The source is left unchanged.
    std::unique_ptr<TLivro> NovoExemplar() const;
};

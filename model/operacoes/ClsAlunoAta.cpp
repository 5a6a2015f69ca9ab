/*
 * Copies one student row into another while each row keeps its own grade list. A null source
 * leaves the row unchanged.
 */
#include "ClsAlunoAta.h"

TAlunoAta::TAlunoAta() : m_notas(std::make_unique<TListaNotasAta>()) {}

TAlunoAta::~TAlunoAta() = default;

void TAlunoAta::Atribuir(const TAlunoAta* outro)
{
    // Copying a row onto itself stops here, before Copiar could be given its own list as the
    // source.
    if (!outro || outro == this)
        return;
    m_Codigo = outro->m_Codigo;
    m_CodigoAluno = outro->m_CodigoAluno;
    m_CodigoAta = outro->m_CodigoAta;
    m_CodigoAlunoAtaPrincipal = outro->m_CodigoAlunoAtaPrincipal;
    m_Ordem = outro->m_Ordem;
    m_NomeAluno = outro->m_NomeAluno;
    m_DataNascimento = outro->m_DataNascimento;
    m_TotalFalta = outro->m_TotalFalta;
    m_DescricaoResultado = outro->m_DescricaoResultado;
    m_ResultadoFinal = outro->m_ResultadoFinal;
    m_DataSaida = outro->m_DataSaida;
    m_EscolaOrigem = outro->m_EscolaOrigem;
    m_EscolaDestino = outro->m_EscolaDestino;
    m_SerieAvanco = outro->m_SerieAvanco;
    // The cells go into the list this row already owns, so a pointer obtained from Notas() still
    // points to that list.
    m_notas->Copiar(outro->m_notas.get());
    m_DataMatricula = outro->m_DataMatricula;
    m_RecebidoTransferencia = outro->m_RecebidoTransferencia;
}

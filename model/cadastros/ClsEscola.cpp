/*
 * Sets up a school with its lists and derives display texts and class checks from it. The
 * constructor creates every list empty, and PossuiTurma and PossuiTurmaMediacao rely on this,
 * since they use the three class lists without a null test.
 */
#include "ClsEscola.h"

#include "UntLGControlUtils.h"

#include <QStringList>

// The room and computer counts start at -1, which no real count can be, so an untouched field
// stays distinct from an entered 0. Members are initialised in the order the class declares them,
// not the order written here, so no initialiser should depend on another.
TEscola::TEscola()
    : m_CredencialPublica(EnCredencialPublica::CredencialNaoInformada),
      m_PredioCompartilhado(EnPredioCompartilhado::NaoInformado),
      m_SalasClimatizadas(-1),
      m_SalasFora(-1),
      m_SalasAcessibilidade(-1),
      m_SalasDentro(-1),
      m_ComputadoresDesktop(-1),
      m_ComputadoresTablets(-1),
      m_ComputadoresPortateis(-1),
      m_BandaLarga(EnInternetBandaLarga::NaoInformado),
      m_ProjetoPedagogico(EnProjetoPedagogico::ProjetoNaoInformado),
      m_vinculosCursos(std::make_unique<TListaVinculosCursoEscola>()),
      m_orgaosPublicos(std::make_unique<TListaVinculosEscola>()),
      m_conselhosAutorizacao(std::make_unique<TListaVinculosEscola>()),
      m_mantenedorasPrivadas(std::make_unique<TListaVinculosEscola>()),
      m_locaisFuncionamento(std::make_unique<TListaVinculosEscola>()),
      m_escolasCompartilhadas(std::make_unique<TListaEscolasCompartilhadas>()),
      m_abastecimentos(std::make_unique<TListaAbastecimentosEscola>()),
      m_dependenciasFisicas(std::make_unique<TListaVinculosEscola>()),
      m_acessibilidades(std::make_unique<TListaVinculosEscola>()),
      m_equipamentos(std::make_unique<TListaVinculosEscola>()),
      m_acessosInternet(std::make_unique<TListaVinculosEscola>()),
      m_equipamentosInternet(std::make_unique<TListaVinculosEscola>()),
      m_redesLocais(std::make_unique<TListaVinculosEscola>()),
      m_etapas(std::make_unique<TListaEtapasEscola>()),
      m_formasEnsino(std::make_unique<TListaVinculosEscola>()),
      m_materiaisCulturais(std::make_unique<TListaVinculosEscola>()),
      m_linguasEnsino(std::make_unique<TListaLinguasEnsinoEscola>()),
      m_reservasCotas(std::make_unique<TListaVinculosEscola>()),
      m_orgaosColegiados(std::make_unique<TListaVinculosEscola>()),
      m_turmas(std::make_unique<TListaTurmas>()),
      m_turmasAEE(std::make_unique<TListaTurmasAEE>()),
      m_turmasComplementares(std::make_unique<TListaTurmasComp>()),
      m_vinculosServidores(std::make_unique<TListaVinculosServidorEscola>()),
      m_funcionarios(std::make_unique<TListaFuncionariosEscola>())
{
}

TEscola::~TEscola() = default;

QString TEscola::EnderecoCompleto() const
{
    QStringList partes;
    // The number appears only behind a street: with an empty Endereco it is dropped as well.
    if (!Endereco().isEmpty())
        partes << (Numero().isEmpty() ? Endereco() : Endereco() + QStringLiteral(", ") + Numero());
    // Empty parts are left out before the join, so no separator is doubled: street Rua A, number
    // 10, no district, Recife and PE give "Rua A, 10 - Recife - PE".
    for (const QString& parte : {Bairro(), Municipio(), UF()})
        if (!parte.isEmpty())
            partes << parte;
    return partes.join(QStringLiteral(" - ")).trimmed();
}

// QString::left returns the whole text for a negative length, so the limit is raised to 0 and -1
// gives an empty name.
QString TEscola::NomeLimitado(int tamanho) const { return Nome().left(qMax(tamanho, 0)); }

QString TEscola::NomeFormatado(bool comMunicipio) const
{
    QString nome = ControlUtils::NomeProprio(Nome());
    // UF is appended as stored, while the name and the municipality go through NomeProprio.
    if (comMunicipio)
        nome += QStringLiteral(" - ") + ControlUtils::NomeProprio(Municipio()) + QStringLiteral(", ") + UF();
    return nome;
}

bool TEscola::PossuiTurma(int codigoTurma) const
{
    // A match in any one of the regular, AEE or complementary lists is enough, and the later lists
    // are then not searched. A further kind of class list would have to be added here and in
    // PossuiTurmaMediacao.
    return m_turmas->PorCodigo(codigoTurma) || m_turmasAEE->PorCodigo(codigoTurma)
           || m_turmasComplementares->PorCodigo(codigoTurma);
}

bool TEscola::PossuiTurmaMediacao(EnTipoMediacao::Valores mediacao) const
{
    return m_turmas->PossuiTipoMediacao(mediacao) || m_turmasAEE->PossuiTipoMediacao(mediacao)
           || m_turmasComplementares->PossuiTipoMediacao(mediacao);
}

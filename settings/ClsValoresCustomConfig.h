#pragma once
// The values of the installation's Custom.config, as the settings object
// keeps them. The three formats hold the values of their enumerations:
// letterhead 0 "CENTRALIZADO", 1 "ENTIDADECENTRALIZADO", 2 "LADOALADO";
// minutes header 0 "SIMPLIFICADO", 1 "DETALHADO"; class-diary model 0 not
// informed, 1 "PICOREDO" ... 6 "MARINCO".
#include <QString>
#include <QStringList>

#include <array>

// Sections of the enrolment form, in print order.
enum class EnSessaoFichaMatricula {
    IdentificacaoEscola,
    IdentificacaoAluno,
    FiliacaoResponsavel,
    ComposicaoFamiliar,
    Endereco,
    DocumentoIdentificacao,
    CursoSerieTurma,
    DocumentosApresentados,
    EscolasFrequentadas,
    VacinasTomadas,
    SaudeSancoes,
    InformacoesComplementares,
    RenovacaoMatricula,
    Observacoes,
};
constexpr int kQuantidadeSessoesFicha = 14;

struct TSessaoFicha {
    bool Habilitado = false;
    bool QuebraPagina = false;
};

struct TValoresCustomConfig {
    int FormatoTimbre = 0;
    bool InserirResultadoFinalDisciplinas = false;
    bool InserirTracosCamposSemNota = false;
    std::array<TSessaoFicha, kQuantidadeSessoesFicha> SessoesFicha{};
    bool ConverterEmHoras = false;
    bool ExibirDadosEscola = false;
    int FormatoCabecalhoAta = 1;
    int ModeloDiarioXml = 0;
    bool MatriculaWeb = false;

    // The element names of the sections, in the order of EnSessaoFichaMatricula.
    static const QStringList& NomesSessoesFicha();
    // Text to value, compared after the accent-aware upper-casing.
    static int StrToFormatoTimbre(const QString& texto);
    static int StrToFormatoCabecalhoAta(const QString& texto);
    // Text to value, compared after the a-to-z upper-casing.
    static int StrToModeloDiarioXml(const QString& texto);
};

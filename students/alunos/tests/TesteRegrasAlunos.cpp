// The rules of the student logic: the resource rules, the age check of a
// series, the item lists, the pre-enrolments and their grouped log lines.
#include "SuporteAlunos.h"

#include "ClsAlunoMatricula.h"

using namespace Alunos;

namespace {
class RegrasAlunos : public TesteAlunos {};

// The catalogue lists of a new student with the ticks given.
struct TListas {
    std::unique_ptr<TAluno> Aluno;
    TListas(TLGAlunos& logica, QList<int> deficiencias, QList<int> recursos) : Aluno(logica.RecuperarAluno(0))
    {
        for (int d : deficiencias)
            Aluno->Necessidades()->ItemPorCodigo(d)->SetMarcado(true);
        for (int r : recursos)
            Aluno->Recursos()->ItemPorCodigo(r)->SetMarcado(true);
    }
    TCriticaRecurso Critica(int recurso) const
    {
        return TLGAlunos::CriticaRecursos(*Aluno->Recursos()->ItemPorCodigo(recurso), *Aluno->Recursos(),
                                          *Aluno->Necessidades());
    }
};
}  // namespace

TEST_F(RegrasAlunos, CriticaRecursos)
{
    struct TCaso {
        int Recurso;
        QList<int> Deficiencias;
        QList<int> Recursos;
        const char* Tipo;      // empty: accepted
        const char* Contendo;  // a part of the message
    };
    const TCaso casos[] = {
        {1, {3, 1}, {}, "DEF", "a deficiência 'SURDEZ' não deve ser selecionada."},
        {2, {3}, {}, "DEF", "pelo menos uma das deficiências \r'CEGUEIRA', \r'BAIXA VISÃO', \r'SURDOCEGUEIRA', "
                            "\r'DEFICIÊNCIA FÍSICA', \r'DEFICIÊNCIA INTELECTUAL', \r'TRANSTORNO DO ESPECTRO "
                            "AUTISTA', \r devem ser selecionadas."},
        {2, {3, 2}, {}, "", ""},
        {6, {2}, {7}, "REC", "os recursos 'PROVA SUPERAMPLIADA (FONTE 24)' e 'MATERIAL DIDÁTICO E PROVA EM BRAILLE' "
                             "não devem ser selecionados."},
        {6, {2, 1}, {7}, "REC", "a deficiência 'CEGUEIRA' não deve ser selecionada."},
        {7, {2}, {6}, "", ""},
        {7, {5}, {11}, "REC", "o recurso 'MATERIAL DIDÁTICO E PROVA EM BRAILLE' não deve ser selecionado."},
        {12, {2}, {}, "", ""},
        {12, {5}, {}, "DEF", "as deficiências 'CEGUEIRA' e 'SURDOCEGUEIRA' não devem ser selecionadas."},
        {3, {3}, {}, "DEF", "a deficiência 'SURDOCEGUEIRA' deve ser selecionada."},
        {3, {5}, {}, "", ""},
        {4, {1, 4}, {}, "REC", "a deficiência 'CEGUEIRA' não deve ser selecionada."},
        {9, {}, {}, "DEF", "pelo menos uma das deficiências 'SURDEZ', 'DEFICIÊNCIA AUDITIVA' ou 'SURDOCEGUEIRA'"},
        {11, {7}, {}, "DEF", "pelo menos uma das deficiências 'CEGUEIRA' ou 'SURDOCEGUEIRA' devem"},
    };
    for (const TCaso& caso : casos) {
        const TListas listas(Logica(), caso.Deficiencias, caso.Recursos);
        const TCriticaRecurso critica = listas.Critica(caso.Recurso);
        const QString contendo = QString::fromUtf8(caso.Contendo);
        if (contendo.isEmpty()) {
            EXPECT_TRUE(critica.Mensagem.isEmpty()) << caso.Recurso << ": " << critica.Mensagem.toStdString();
            continue;
        }
        EXPECT_EQ(critica.Tipo, QLatin1String(caso.Tipo)) << caso.Recurso << ": " << critica.Mensagem.toStdString();
        EXPECT_TRUE(critica.Mensagem.startsWith(U8("Quando o recurso '")));
        EXPECT_TRUE(critica.Mensagem.contains(contendo)) << caso.Recurso << ": " << critica.Mensagem.toStdString();
    }
}

TEST_F(RegrasAlunos, IdadeDaSerieContaAniversariosEIgnoraSemDataDeReferencia)
{
    Executar("UPDATE TABSERIEETAPA SET IDADEMINIMA = 6, IDADEMAXIMA = 0, IDADEMEDIA = 0 WHERE CODIGOSERIEETAPA = 14");
    Executar("UPDATE TABSERIEETAPA SET IDADEMINIMA = 0, IDADEMAXIMA = 0, IDADEMEDIA = 0 WHERE CODIGOSERIEETAPA = 15");
    EXPECT_TRUE(Logica().VerificarIdadeSerie(TData(2018, 5, 31), QString(), 14).isEmpty())
        << "without a reference date nothing is compared";
    Executar("UPDATE TABCONFIGURACOES SET DATAREFERENCIACENSOINICIAL = '2024-05-30'");
    struct TCaso {
        TData Nascimento;
        const char* Resposta;
    };
    // Across the leap year 2020: 5 years and 364 days is still 5.
    const TCaso casos[] = {
        {TData(2018, 5, 31), "menor"},  // turns 6 the day after
        {TData(2018, 5, 30), ""},       // exactly 6
        {TData(2017, 1, 1), ""},
    };
    for (const TCaso& caso : casos) {
        const QString mensagem = Logica().VerificarIdadeSerie(caso.Nascimento, QStringLiteral(" MARIA"), 14);
        if (QLatin1String(caso.Resposta).isEmpty())
            EXPECT_TRUE(mensagem.isEmpty()) << caso.Nascimento.Formatar().toStdString();
        else
            EXPECT_EQ(mensagem, U8("A idade do aluno MARIA é menor do que a idade permitida para a série. \r"
                                   "Verifique se a data de nascimento do aluno está correta."));
    }
    EXPECT_TRUE(Logica().VerificarIdadeSerie(TData(2023, 1, 1), QString(), 15).isEmpty()) << "all limits 0";
    // Born on 29 February: 1 March is the birthday in a common year.
    EXPECT_EQ(TLGAlunos::IdadeEmAnos(TData(2020, 2, 29), TData(2026, 2, 28)), 5);
    EXPECT_EQ(TLGAlunos::IdadeEmAnos(TData(2020, 2, 29), TData(2026, 3, 1)), 6);
}

TEST_F(RegrasAlunos, ListasDeItensGravamPorAcaoEAEEPeloValor)
{
    const qint64 codigo = Incluir(QStringLiteral("OTAVIO"));
    auto aluno = Logica().RecuperarAluno(codigo);
    EXPECT_TRUE(Logica().PersistirListaRecursosPorAluno(*aluno)) << "no action: nothing to do";
    aluno->TiposAEE()->ItemPorCodigo(5)->SetAcao({EnAcao::Inclusao});
    aluno->Transportes()->ItemPorCodigo(3)->SetAcao({EnAcao::Inclusao});
    aluno->Necessidades()->ItemPorCodigo(9)->SetAcao({EnAcao::Inclusao});
    ASSERT_TRUE(Logica().PersistirAluno(EnAcao::Alteracao, *aluno));
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT CODIGOTIPOAEE FROM TABALUNOSTIPOSAEE")).toInt(), 5);

    auto lido = Logica().RecuperarAluno(codigo);
    EXPECT_TRUE(lido->TiposAEE()->ItemPorCodigo(5)->Marcado());
    EXPECT_TRUE(lido->TiposAEE()->ItemPorCodigo(5)->VinculadoAluno());
    EXPECT_TRUE(lido->Transportes()->ItemPorCodigo(3)->Marcado());
    EXPECT_FALSE(lido->Transportes()->ItemPorCodigo(3)->Tipo().isEmpty());
    EXPECT_TRUE(lido->PossuiDeficienciaOuTranstorno());
    lido->TiposAEE()->ItemPorCodigo(5)->SetAcao({EnAcao::Exclusao});
    ASSERT_TRUE(Logica().PersistirAluno(EnAcao::Alteracao, *lido));
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABALUNOSTIPOSAEE")).toInt(), 0);
}

TEST_F(RegrasAlunos, LimparQuarentaECincoPreMatriculasEscreveLinhasDe20_20E5)
{
    const auto ano = CriarAnoLetivo(TData(2027, 2, 1), {QStringLiteral("RESERVA")});
    QStringList codigos;
    for (int i = 0; i < 45; ++i) {
        TAluno aluno;
        aluno.SetNome(QStringLiteral("ALUNO %1").arg(i));
        aluno.SetPreMatriculado(EnTipoBooleano::BooleanoSim);
        aluno.PreMatricula()->SetCodigoTurma(ano.Turmas[0]);
        ASSERT_TRUE(Logica().PersistirAluno(EnAcao::Inclusao, aluno)) << Logica().UltimoErro().toStdString();
        codigos.append(QString::number(aluno.CodigoAluno()));
    }
    EXPECT_TRUE(Logica().ExistemPreMatriculas());
    const int antes = LinhasLog().size();
    ASSERT_TRUE(Logica().ExcluirPreMatriculaAlunos());
    const QStringList linhas = LinhasLog().mid(antes);
    ASSERT_EQ(linhas.size(), 3);
    const QString prefixo = U8("EXCLUSÃO DAS PRÉ-MATRÍCULAS/REMATRÍCULAS NÃO REALIZADAS PARA OS ALUNOS N° ");
    EXPECT_EQ(linhas[0], prefixo + codigos.mid(0, 20).join(", "));
    EXPECT_EQ(linhas[1], prefixo + codigos.mid(20, 20).join(", "));
    EXPECT_EQ(linhas[2], prefixo + codigos.mid(40).join(", "));
    EXPECT_FALSE(Logica().ExistemPreMatriculas());
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABALUNO WHERE PREMATRICULADO = 'SIM'")).toInt(), 0);
}

TEST_F(RegrasAlunos, PreMatriculaSemDataEDesmarcadaApaga)
{
    const auto ano = CriarAnoLetivo(TData(2027, 2, 1), {QStringLiteral("RESERVA")});
    TAluno aluno;
    aluno.SetNome(QStringLiteral("PAULA"));
    aluno.SetPreMatriculado(EnTipoBooleano::BooleanoSim);
    aluno.PreMatricula()->SetCodigoTurma(ano.Turmas[0]);
    aluno.PreMatricula()->SetAcao(EnAcao::Inclusao);
    ASSERT_TRUE(Logica().PersistirAluno(EnAcao::Inclusao, aluno));
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABALUNOSPREMATRICULAS WHERE DATA IS NULL "
                                        "AND HORA IS NULL"))
                  .toInt(),
              1);
    EXPECT_TRUE(LinhasLog().contains(
        U8("PRÉ-MATRÍCULA/REMATRÍCULA EM TURMA REGULAR REALIZADA PARA O ALUNO Nº %1").arg(aluno.CodigoAluno())));

    auto lido = Logica().RecuperarAluno(aluno.CodigoAluno());
    EXPECT_EQ(lido->PreMatricula()->NomeTurma(), QStringLiteral("RESERVA"));
    lido->SetPreMatriculado(EnTipoBooleano::BooleanoNao);
    ASSERT_TRUE(Logica().PersistirAluno(EnAcao::Alteracao, *lido));
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABALUNOSPREMATRICULAS")).toInt(), 0);
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT PREMATRICULADO FROM TABALUNO")).toString(), U8("NÃO"));
}

TEST_F(RegrasAlunos, DataESerieDaPreMatricula)
{
    EXPECT_TRUE(TLGAlunos::DataPreMatriculaValida(TData(2026, 12, 1), 2026));
    EXPECT_TRUE(TLGAlunos::DataPreMatriculaValida(TData(2027, 1, 10), 2026));
    EXPECT_FALSE(TLGAlunos::DataPreMatriculaValida(TData(2028, 1, 10), 2026));
    EXPECT_FALSE(TLGAlunos::DataPreMatriculaValida(TData(2025, 12, 31), 2026));

    TAlunoMatricula candidato;
    candidato.SetOrdemSerie(5);
    candidato.SetCurso(QStringLiteral("FUNDAMENTAL"));
    EXPECT_FALSE(TLGAlunos::SeriePermitida(&candidato, 3, QStringLiteral("FUNDAMENTAL")));
    EXPECT_TRUE(TLGAlunos::SeriePermitida(&candidato, 3, QStringLiteral("EJA")));
    EXPECT_TRUE(TLGAlunos::SeriePermitida(&candidato, 6, QStringLiteral("FUNDAMENTAL")));
    EXPECT_TRUE(TLGAlunos::SeriePermitida(nullptr, 1, QStringLiteral("FUNDAMENTAL")));
}

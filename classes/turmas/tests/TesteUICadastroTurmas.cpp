// The regular class dialog and its small windows on a real database, opened
// by the class logic as the query window does: the validation rules in their
// order, the census page's mediation rules, the lessons given, the early
// commit of "Lançar notas", and the teacher-link windows.
#include "SuporteJanelasTurmas.h"

#include "ClsBancoDados.h"
#include "ClsTurmaRegular.h"
#include "UntDatabaseAccess.h"
#include "UntLGControlUtilsControles.h"
#include "UntUICadastroAulasDisciplinas.h"
#include "UntUICadastroConfiguracaoDisciplinasNovo.h"
#include "UntUICadastroRestauraAulas.h"
#include "UntUICadastroTurmas.h"
#include "UntUICadastroTurmasVinculoProfessor.h"
#include "UntUILocalizarProfessores.h"

#include <QCheckBox>
#include <QComboBox>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

using namespace Turmas;

namespace {

class CadastroTurmas : public TesteJanelasTurmas {
protected:
    void SetUp() override
    {
        TesteJanelasTurmas::SetUp();
        TLGTurmas::InstalarJanelas();
        LogarAdministrador();
        m_escola = CriarEscola(QStringLiteral("ESCOLA A"));
        // The school works in a school building: the class's place "not differentiated" is allowed.
        Executar(QStringLiteral("INSERT INTO TABESCOLALOCAL (CODIGOESCOLA, CODIGOLOCAL) VALUES (:E, 1)"),
                 {{QStringLiteral("E"), m_escola}});
        m_curso = CriarCurso(QStringLiteral("FUNDAMENTAL"));
        m_serie = CriarSerie(m_curso, QStringLiteral("1º ANO"));
        m_principal = CriarDisciplina(m_serie, QStringLiteral("PORTUGUÊS"), QStringLiteral("PRINCIPAL"), 1);
        m_conjunta = CriarDisciplina(m_serie, QStringLiteral("ARTES"), QStringLiteral("CONJUNTA"), 2);
        m_turma = CriarTurmaCompleta(QStringLiteral("1º A"));
    }

    // A class every rule accepts, with both disciplines configured.
    int CriarTurmaCompleta(const QString& nome)
    {
        TTurmaRegular turma;
        turma.SetCodigoEscola(m_escola);
        turma.SetCodigoSerie(m_serie);
        turma.SetNome(nome);
        turma.SetTurno(EnTurno::Matutino);
        turma.SetSituacao(EnSituacaoTurma::TurmaEmAberta);
        turma.SetTipoMediacao(EnTipoMediacao::Presencial);
        turma.SetFuncaoDocente(EnFuncaoProfessor::FuncaoDocente);
        turma.SetHoraInicial(QStringLiteral("07"));
        turma.SetMinutoInicial(QStringLiteral("00"));
        turma.SetHoraFinal(QStringLiteral("11"));
        turma.SetMinutoFinal(QStringLiteral("00"));
        turma.SetEstudaSegunda(true);
        turma.SetLocalDiferenciado(EnLocalDiferenciadoTurma::LocalNaoDiferenciado);
        EXPECT_TRUE(Logica().PersistirTurma(EnAcao::Inclusao, turma));
        for (int disciplina : {m_principal, m_conjunta})
            Executar(QStringLiteral("INSERT INTO TABTURMA_DISCIPLINA_PROFESSOR (CODIGOTURMA, CODIGODISCIPLINA) "
                                    "VALUES (:T, :D)"),
                     {{QStringLiteral("T"), turma.Codigo()}, {QStringLiteral("D"), disciplina}});
        return turma.Codigo();
    }

    // Opens the class in the dialog through the logic (inside "TURMAS") and
    // runs `acao` on it; answers what `acao` answers.
    bool Alterar(int codigo, const std::function<int(TUICadastroTurmas*)>& acao)
    {
        Responder<TUICadastroTurmas>([acao](TUICadastroTurmas* dialogo) {
            dialogo->show();
            return acao(dialogo);
        });
        return Logica().CadastrarTurma(EnAcao::Alteracao, codigo);
    }

    // The teacher search answered with the first staff member it lists.
    static void EscolherPrimeiroProfessor()
    {
        Responder<TUILocalizarProfessores>([](TUILocalizarProfessores* busca) {
            busca->show();
            auto* grade = Controle<QTableView>(busca, "DbgLocalizarProfessores");
            grade->setCurrentIndex(grade->model()->index(0, 1));
            Clicar(busca, "BtnOk");
            return busca->result();
        });
    }

    TTurmaVinculo VinculoDaTurma(TTurmaRegular& turma)
    {
        return TTurmaVinculo::De(turma, [this, &turma] { return Logica().PersistirListaDisciplinasProfessores(turma); });
    }

    int m_escola = 0;
    int m_curso = 0;
    int m_serie = 0;
    int m_principal = 0;
    int m_conjunta = 0;
    int m_turma = 0;
};

const QString kObrigatorio = QStringLiteral("O preenchimento do campo '%1' é obrigatório.");

struct TCasoRegra {
    const char* Regra;
    std::function<void(TUICadastroTurmas*)> Mudar;
    QString Mensagem;
    const char* Foco;    // the control focused
    const char* Pagina;  // the page brought forward
};

}  // namespace

TEST_F(CadastroTurmas, PrimeiraRegraQueFalhaDizSuaMensagemEFocaSeuControle)
{
    const int outra = CriarTurmaCompleta(QStringLiteral("1º B"));
    const qint64 ana = CriarAluno(m_turma, QStringLiteral("ANA"));
    const auto vazio = [](const char* combo) {
        return [combo](TUICadastroTurmas* d) { Controle<QComboBox>(d, combo)->setCurrentIndex(-1); };
    };
    const QList<TCasoRegra> casos{
        {"2 turma", [](TUICadastroTurmas* d) { Controle<QLineEdit>(d, "EdtTurma")->clear(); }, kObrigatorio.arg("Turma"),
         "EdtTurma", "TabDadosGerais"},
        {"3 nome em uso", [](TUICadastroTurmas* d) { Controle<QLineEdit>(d, "EdtTurma")->setText("1º B"); },
         "O nome informado já está sendo utilizado por outra turma da mesma escola.", "EdtTurma", "TabDadosGerais"},
        {"4 turno", vazio("CboTurno"), kObrigatorio.arg("Turno"), "CboTurno", "TabDadosGerais"},
        {"5 mediação", [](TUICadastroTurmas* d) { Escolher(d, "CboTipoMediacao", QString()); },
         kObrigatorio.arg("Tipo de mediação"), "CboTipoMediacao", "TabCensoEscolar"},
        {"6 função", vazio("CboFuncaoDocente"), kObrigatorio.arg("Função exercida"), "CboFuncaoDocente",
         "TabCensoEscolar"},
        {"7 hora inicial", vazio("CboHoraInicial"), kObrigatorio.arg("Hora inicial"), "CboHoraInicial", "TabCensoEscolar"},
        {"8 minuto inicial", vazio("CboMinutoInicial"), kObrigatorio.arg("Minuto inicial"), "CboMinutoInicial",
         "TabCensoEscolar"},
        {"9 hora final", vazio("CboHoraFinal"), kObrigatorio.arg("Hora final"), "CboHoraFinal", "TabCensoEscolar"},
        {"10 minuto final", vazio("CboMinutoFinal"), kObrigatorio.arg("Minuto final"), "CboMinutoFinal",
         "TabCensoEscolar"},
        {"11 horas iguais",
         [](TUICadastroTurmas* d) {
             Controle<QComboBox>(d, "CboHoraFinal")->setCurrentText("07");
         },
         "Os valores dos campos Hora inicial e Hora final não podem ser iguais. Informe outra hora para um dos campos.",
         "CboHoraInicial", "TabCensoEscolar"},
        {"12 conflito", [this, ana](TUICadastroTurmas*) { m_alunos->ConflitosComp[ana] = {{77, "XADREZ"}}; },
         "Não é possível alterar o horário da turma, pois existe conflito de horário com a  turma de atividade "
         "complementar 'XADREZ' em que o aluno 'ANA' está matrículado.",
         "CboHoraInicial", "TabCensoEscolar"},
        {"13 dias", [](TUICadastroTurmas* d) { Controle<QCheckBox>(d, "ChkSegunda")->setChecked(false); },
         "É obrigatório o preenchimento de pelo menos um dia da semana.", "ChkSegunda", "TabCensoEscolar"},
        {"14 local", [](TUICadastroTurmas* d) { Escolher(d, "CboLocalDiferenciado", QString()); },
         kObrigatorio.arg("Local diferenciado"), "CboLocalDiferenciado", "TabCensoEscolar"},
        {"15 local da escola", [](TUICadastroTurmas* d) { Escolher(d, "CboLocalDiferenciado", "UNIDADE PRISIONAL"); },
         TLGTurmas::MensagemLocalDiferenciado(EnLocalDiferenciadoTurma::UnidadePrisional), "CboLocalDiferenciado",
         "TabCensoEscolar"},
        {"16 etapa multi", [](TUICadastroTurmas* d) { Controle<QRadioButton>(d, "RbtMultiSim")->click(); },
         kObrigatorio.arg("Etapa multi"), "CboSerieEtapaMulti", "TabCensoEscolar"},
        {"17 dependentes",
         [](TUICadastroTurmas* d) {
             Controle<QRadioButton>(d, "RbtMultiSim")->click();
             auto* etapa = Controle<QComboBox>(d, "CboSerieEtapaMulti");
             etapa->addItem("MULTIETAPA");
             etapa->setCurrentIndex(etapa->count() - 1);
         },
         kObrigatorio.arg("Turmas multi dependentes"), nullptr, "TabTurmaMulti"},
    };
    for (const TCasoRegra& caso : casos) {
        SCOPED_TRACE(caso.Regra);
        m_alunos->ConflitosComp.clear();
        Dialogos::LimparExibidos();
        std::unique_ptr<TTurmaRegular> turma = Logica().RecuperarTurma(m_turma);
        TUICadastroTurmas dialogo(Logica(), *turma, EnAcao::Alteracao);
        dialogo.show();
        caso.Mudar(&dialogo);
        Controle<QPushButton>(&dialogo, "BtnSalvar")->click();
        EXPECT_EQ(Mensagens(), QStringList{caso.Mensagem});
        EXPECT_TRUE(dialogo.isVisible()) << "the dialog stays open";
        if (caso.Foco) {
            EXPECT_EQ(dialogo.focusWidget() ? dialogo.focusWidget()->objectName() : QString(), caso.Foco);
        }
        auto* pagina = Controle<QWidget>(&dialogo, caso.Pagina);
        EXPECT_TRUE(pagina->isVisible()) << "its page is in front";
        EXPECT_EQ(Confirmado(QStringLiteral("SELECT NOME FROM TABTURMA WHERE CODIGOTURMA = %1").arg(m_turma))
                      .toString(),
                  "1º A");
    }
    EXPECT_GT(outra, 0);

    // Rule 1: an inclusion without a series stops there whatever else is filled.
    Dialogos::LimparExibidos();
    TTurmaRegular nova;
    TUICadastroTurmas inclusao(Logica(), nova, EnAcao::Inclusao);
    inclusao.show();
    Controle<QLineEdit>(&inclusao, "EdtTurma")->setText("1º C");
    Controle<QPushButton>(&inclusao, "BtnSalvar")->click();
    EXPECT_EQ(Mensagens(), QStringList{kObrigatorio.arg("Série")});
    EXPECT_EQ(inclusao.focusWidget()->objectName(), "EdtSerie");
}

// The name takes 80 characters as typed (no more), is saved without its
// outer blanks and comes back whole.
TEST_F(CadastroTurmas, NomeDeAteOitentaCaracteresSalvoSemBrancosNasPontas)
{
    const QString oitenta = QStringLiteral("1º A ").leftJustified(80, QLatin1Char('Z'));
    const struct {
        QString Digitado;
        QString Campo;  // what the field keeps
        QString Salvo;
    } casos[] = {
        {oitenta + QStringLiteral("MAIS"), oitenta, oitenta},
        {QStringLiteral("  ") + oitenta.left(76) + QStringLiteral("  "), QStringLiteral("  ") + oitenta.left(76) + "  ",
         oitenta.left(76)},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Digitado.toStdString());
        QString noCampo;
        EXPECT_TRUE(Alterar(m_turma, [&](TUICadastroTurmas* d) {
            auto* nome = Controle<QLineEdit>(d, "EdtTurma");
            nome->clear();
            QTest::keyClicks(nome, caso.Digitado);
            noCampo = nome->text();
            Clicar(d, "BtnSalvar");
            return d->result();
        })) << Mensagens().join(" | ").toStdString();
        EXPECT_EQ(noCampo, caso.Campo);
        EXPECT_EQ(Confirmado(QStringLiteral("SELECT NOME FROM TABTURMA WHERE CODIGOTURMA = %1").arg(m_turma))
                      .toString(),
                  caso.Salvo);
        EXPECT_FALSE(Alterar(m_turma, [&](TUICadastroTurmas* d) {
            EXPECT_EQ(Controle<QLineEdit>(d, "EdtTurma")->text(), caso.Salvo) << "read back whole";
            Clicar(d, "BtnCancelar");
            return d->result();
        }));
    }
}

TEST_F(CadastroTurmas, SemipresencialSemHorarioEProfessorTravaMediacao)
{
    EXPECT_TRUE(Alterar(m_turma, [](TUICadastroTurmas* d) {
        Escolher(d, "CboTipoMediacao", "SEMIPRESENCIAL");
        for (const char* combo : {"CboHoraInicial", "CboMinutoInicial", "CboHoraFinal", "CboMinutoFinal"}) {
            EXPECT_FALSE(Controle<QComboBox>(d, combo)->isEnabled()) << combo;
            EXPECT_EQ(Controle<QComboBox>(d, combo)->currentText(), "") << combo;
        }
        for (QCheckBox* dia : Controle<QWidget>(d, "GBDiasQueTemAula")->findChildren<QCheckBox*>()) {
            EXPECT_FALSE(dia->isEnabled());
            EXPECT_FALSE(dia->isChecked());
        }
        EXPECT_EQ(Controle<QComboBox>(d, "CboFuncaoDocente")->currentText(), "DOCENTE") << "the only role offered";
        Controle<QPushButton>(d, "BtnSalvar")->click();
        const int resultado = d->result();
        EXPECT_EQ(resultado, QDialog::Accepted) << Mensagens().join(" | ").toStdString();
        return resultado;
    })) << "no time nor weekday is required";
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COALESCE(HORAINICIAL, '-') FROM TABTURMA WHERE CODIGOTURMA = %1").arg(m_turma))
                  .toString(),
              "-");

    // A teacher on a discipline fixes mediation and role.
    const qint64 professor = CriarProfessor(m_escola, QStringLiteral("PAULO")).first;
    Executar(QStringLiteral("UPDATE TABTURMA_DISCIPLINA_PROFESSOR SET CODIGOSERVIDOR = :P WHERE CODIGOTURMA = :T"),
             {{QStringLiteral("P"), professor}, {QStringLiteral("T"), m_turma}});
    Alterar(m_turma, [](TUICadastroTurmas* d) {
        EXPECT_FALSE(Controle<QComboBox>(d, "CboTipoMediacao")->isEnabled());
        EXPECT_FALSE(Controle<QComboBox>(d, "CboFuncaoDocente")->isEnabled());
        return int(QDialog::Rejected);
    });
}

TEST_F(CadastroTurmas, AulasDadasModuloIEDistribuicaoDaCargaHoraria)
{
    Executar(QStringLiteral("UPDATE TABSERIE SET MODULO = 'I', AULASDIA = 5 WHERE CODIGOSERIE = :S"),
             {{QStringLiteral("S"), m_serie}});
    CriarPeriodo(m_serie, QStringLiteral("1º BIMESTRE"), 1);
    // The lessons of one period typed in the lessons window: too many digits first.
    QStringList textos{"1000", "40"};
    Responder<TUICadastroTurmas>([&](TUICadastroTurmas* d) {
        d->show();
        Controle<QTabWidget>(d, "PgcDadosGerais")->setCurrentWidget(Controle<QWidget>(d, "TabAulasDadas"));
        auto* lista = Controle<QTreeWidget>(d, "LstAulasDadas");
        for (const QString& texto : textos) {
            lista->setCurrentItem(lista->findItems("PORTUGUÊS", Qt::MatchExactly, 1).value(0));
            Responder<TUICadastroAulasDisciplinas>([texto](TUICadastroAulasDisciplinas* aulas) {
                aulas->show();
                auto* periodos = Controle<QTreeWidget>(aulas, "LstAulasDadas");
                periodos->setCurrentItem(periodos->topLevelItem(0));
                Dialogos::EnfileirarAcao([texto](QWidget* pergunta) {
                    static_cast<QInputDialog*>(pergunta)->setTextValue(texto);
                    return int(QDialog::Accepted);
                });
                Clicar(aulas, "BtnAlterarAulas");
                Clicar(aulas, "BtnSalvar");
                return aulas->result();
            });
            Clicar(d, "BtnAlterarAulas");
        }
        EXPECT_EQ(Controle<QLabel>(d, "LblTotalCargaHoraria")->text(), "200") << "40 days of 5 lessons" << Mensagens().join(" | ").toStdString();
        Clicar(d, "BtnSalvar");
        return d->result();
    });
    Dialogos::LimparExibidos();
    EXPECT_TRUE(Logica().CadastrarTurma(EnAcao::Alteracao, m_turma));
    EXPECT_TRUE(Mensagens().contains("Esse campo só permite que informe até 3 números."));
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT CARGAHORARIA FROM TABTURMA WHERE CODIGOTURMA = %1").arg(m_turma))
                  .toInt(),
              200);
}

TEST_F(CadastroTurmas, RestaurarEspalhaACargaHorariaPelosPeriodos)
{
    Executar(QStringLiteral("UPDATE TABDISCIPLINA SET CARGAHORARIA = 81 WHERE CODIGODISCIPLINA = :D"),
             {{QStringLiteral("D"), m_principal}});
    for (int i = 1; i <= 4; ++i)
        CriarPeriodo(m_serie, QStringLiteral("%1º BIMESTRE").arg(i), i);
    QStringList colunas;
    EXPECT_TRUE(Alterar(m_turma, [&](TUICadastroTurmas* d) {
        Controle<QTabWidget>(d, "PgcDadosGerais")->setCurrentWidget(Controle<QWidget>(d, "TabAulasDadas"));
        Responder<TUICadastroRestauraAulas>([](TUICadastroRestauraAulas* janela) {
            janela->show();
            for (const char* lista : {"ChlbPeriodos", "ChlbDisciplinas"})
                ControlUtils::MarcarItensLista(Controle<QListWidget>(janela, lista), 0);
            Clicar(janela, "BtnRestaurar");
            return janela->result();
        });
        Clicar(d, "BtnRestaurarAulas");
        auto* lista = Controle<QTreeWidget>(d, "LstAulasDadas");
        const QTreeWidgetItem* portugues = lista->findItems("PORTUGUÊS", Qt::MatchExactly, 1).value(0);
        if (portugues)
            for (int c = 2; c < lista->columnCount(); ++c)
                colunas << portugues->text(c);
        Clicar(d, "BtnSalvar");
        return d->result();
    }));
    EXPECT_EQ(colunas, (QStringList{"20", "20", "20", "21", "81"}));
}

// The lessons typed per period come back whole with the class opened again:
// each discipline's "Total", the workload beside the list with what it
// counts, and the workload stored by saving the class opened again.
TEST_F(CadastroTurmas, AulasDadasVoltamComATurmaReaberta)
{
    const int matematica = CriarDisciplina(m_serie, QStringLiteral("MATEMÁTICA"), QStringLiteral("PRINCIPAL"), 3);
    Executar(QStringLiteral("INSERT INTO TABTURMA_DISCIPLINA_PROFESSOR (CODIGOTURMA, CODIGODISCIPLINA) VALUES (:T, :D)"),
             {{QStringLiteral("T"), m_turma}, {QStringLiteral("D"), matematica}});
    CriarPeriodo(m_serie, QStringLiteral("1º BIMESTRE"), 1);
    CriarPeriodo(m_serie, QStringLiteral("2º BIMESTRE"), 2);
    // Per discipline, the lessons of each of the two periods.
    const QList<std::pair<QString, QString>> digitadas{
        {QStringLiteral("PORTUGUÊS"), QStringLiteral("20")},
        {QStringLiteral("ARTES"), QStringLiteral("20")},
        {QStringLiteral("MATEMÁTICA"), QStringLiteral("10")},
    };
    const QStringList linhas{"PORTUGUÊS|20|20|40", "ARTES|20|20|40", "MATEMÁTICA|10|10|20"};
    const struct {
        const char* Modulo;
        QString Total;
        QString Unidade;
    } casos[] = {
        // 40 days of 3 lessons: each period's 20 days count once, however
        // many disciplines were given on them.
        {"I", "120", "aulas (dias letivos × aulas por dia)"},
        {"II", "100", "aulas"},
    };
    const auto lista = [](TUICadastroTurmas* d) {
        Controle<QTabWidget>(d, "PgcDadosGerais")->setCurrentWidget(Controle<QWidget>(d, "TabAulasDadas"));
        return Controle<QTreeWidget>(d, "LstAulasDadas");
    };
    const auto rodape = [](TUICadastroTurmas* d) {
        return Controle<QLabel>(d, "LblTotalCargaHoraria")->text() + QLatin1Char(' ') +
               Controle<QLabel>(d, "LblUnidadeCargaHoraria")->text();
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Modulo);
        Executar(QStringLiteral("UPDATE TABSERIE SET MODULO = :M, AULASDIA = 3 WHERE CODIGOSERIE = :S"),
                 {{QStringLiteral("M"), QString::fromLatin1(caso.Modulo)}, {QStringLiteral("S"), m_serie}});
        Executar(QStringLiteral("DELETE FROM TABAULADADA"));
        Executar(QStringLiteral("UPDATE TABTURMA_DISCIPLINA_PROFESSOR SET AULASDADAS = NULL"));
        QString digitado;
        EXPECT_TRUE(Alterar(m_turma, [&](TUICadastroTurmas* d) {
            QTreeWidget* aulas = lista(d);
            for (const auto& [disciplina, texto] : digitadas) {
                aulas->setCurrentItem(aulas->findItems(disciplina, Qt::MatchExactly, 1).value(0));
                Responder<TUICadastroAulasDisciplinas>([texto = texto](TUICadastroAulasDisciplinas* janela) {
                    janela->show();
                    auto* periodos = Controle<QTreeWidget>(janela, "LstAulasDadas");
                    for (int p = 0; p < periodos->topLevelItemCount(); ++p) {
                        periodos->setCurrentItem(periodos->topLevelItem(p));
                        Dialogos::EnfileirarAcao([texto](QWidget* pergunta) {
                            static_cast<QInputDialog*>(pergunta)->setTextValue(texto);
                            return int(QDialog::Accepted);
                        });
                        Clicar(janela, "BtnAlterarAulas");
                    }
                    Clicar(janela, "BtnSalvar");
                    return janela->result();
                });
                Clicar(d, "BtnAlterarAulas");
            }
            digitado = rodape(d);
            Clicar(d, "BtnSalvar");
            return d->result();
        })) << Mensagens().join(" | ").toStdString();
        EXPECT_EQ(digitado, caso.Total + QLatin1Char(' ') + caso.Unidade);

        QStringList reabertas;
        QString reaberto;
        EXPECT_TRUE(Alterar(m_turma, [&](TUICadastroTurmas* d) {
            QTreeWidget* aulas = lista(d);
            for (int i = 0; i < aulas->topLevelItemCount(); ++i) {
                QStringList celulas;
                for (int c = 1; c < aulas->columnCount(); ++c)
                    celulas << aulas->topLevelItem(i)->text(c);
                reabertas << celulas.join(QLatin1Char('|'));
            }
            reaberto = rodape(d);
            Clicar(d, "BtnSalvar");
            return d->result();
        }));
        EXPECT_EQ(reabertas, linhas);
        EXPECT_EQ(reaberto, caso.Total + QLatin1Char(' ') + caso.Unidade);
        EXPECT_EQ(Confirmado(QStringLiteral("SELECT CARGAHORARIA FROM TABTURMA WHERE CODIGOTURMA = %1").arg(m_turma))
                      .toString(),
                  caso.Total)
            << "the class saved again keeps its workload";
        EXPECT_EQ(Confirmado(QStringLiteral("SELECT LIST(AULASDADAS, '|') FROM (SELECT V.AULASDADAS FROM "
                                            "TABTURMA_DISCIPLINA_PROFESSOR V JOIN TABDISCIPLINA D ON "
                                            "D.CODIGODISCIPLINA = V.CODIGODISCIPLINA WHERE V.CODIGOTURMA = %1 "
                                            "ORDER BY D.ORDEM)")
                              .arg(m_turma))
                      .toString(),
                  QStringLiteral("40|40|20"));
    }
}

// "Restaurar" with a list left blank says which, focuses it and stays open.
TEST_F(CadastroTurmas, RestaurarSemMarcaRecusaEFicaAberta)
{
    CriarPeriodo(m_serie, QStringLiteral("1º BIMESTRE"), 1);
    const struct {
        const char* Nome;
        bool Periodos;
        QString Mensagem;
        QString Foco;
    } casos[] = {
        {"nothing checked", false, "É necessário que algum período letivo seja selecionado para a turma.",
         "ChlbPeriodos"},
        {"no discipline", true, "É necessário que alguma disciplina seja selecionada para a turma.",
         "ChlbDisciplinas"},
    };
    for (const auto& caso : casos) {
        SCOPED_TRACE(caso.Nome);
        bool aberta = false;
        QString foco;
        EXPECT_FALSE(Alterar(m_turma, [&](TUICadastroTurmas* d) {
            Controle<QTabWidget>(d, "PgcDadosGerais")->setCurrentWidget(Controle<QWidget>(d, "TabAulasDadas"));
            Responder<TUICadastroRestauraAulas>([&](TUICadastroRestauraAulas* janela) {
                janela->show();
                if (caso.Periodos)
                    ControlUtils::MarcarItensLista(Controle<QListWidget>(janela, "ChlbPeriodos"), 0);
                Clicar(janela, "BtnRestaurar");
                aberta = janela->isVisible();
                foco = janela->focusWidget() ? janela->focusWidget()->objectName() : QString();
                Clicar(janela, "BtnCancelar");
                return janela->result();
            });
            Clicar(d, "BtnRestaurarAulas");
            Clicar(d, "BtnCancelar");
            return d->result();
        }));
        EXPECT_TRUE(Mensagens().contains(caso.Mensagem));
        EXPECT_TRUE(aberta);
        EXPECT_EQ(foco, caso.Foco);
    }
}

TEST_F(CadastroTurmas, LancarNotasConfirmaOQueFoiSalvoAntes)
{
    const qint64 bia = CriarAluno(m_turma, QStringLiteral("BIA"));
    const qint64 ana = CriarAluno(m_turma, QStringLiteral("ANA"));
    const QString ordemAna =
        QStringLiteral("SELECT ORDEMTURMA FROM TABALUNOSTURMAS WHERE CODIGOALUNO = %1").arg(ana);
    ASSERT_EQ(Confirmado(ordemAna).toInt(), 2);
    for (const bool lancar : {false, true}) {
        SCOPED_TRACE(lancar ? "with Lançar notas" : "without");
        EXPECT_FALSE(Alterar(m_turma, [&](TUICadastroTurmas* d) {
            Clicar(d, "BtnOrdenar");
            Clicar(d, "BtnAplicarOrdemAlunos");
            // Typed text stays as typed whatever window opens and closes.
            Controle<QLineEdit>(d, "EdtTurma")->setText("1º A NOVO");
            if (lancar)
                Clicar(d, "BtnLancarNotas");
            EXPECT_EQ(Controle<QLineEdit>(d, "EdtTurma")->text(), "1º A NOVO");
            EXPECT_EQ(Controle<QTreeWidget>(d, "LstAlunos")->topLevelItem(0)->text(2), "ANA");
            Clicar(d, "BtnCancelar");
            return d->result();
        }));
        EXPECT_EQ(Confirmado(ordemAna).toInt(), lancar ? 1 : 2);
        EXPECT_TRUE(TDatabaseAccess::Instancia()->TransacaoAtual().isEmpty());
    }
    EXPECT_GT(bia, 0);
}

TEST_F(CadastroTurmas, ProfessorDaPrincipalVaiParaAConjuntaEAulasAcimaDeCincoViramZero)
{
    CriarProfessor(m_escola, QStringLiteral("PAULO"));
    std::unique_ptr<TTurmaRegular> turma = Logica().RecuperarTurma(m_turma);
    TDisciplinaProfessor* conjunta = turma->DisciplinasProfessores()->PorCodigoDisciplina(m_conjunta);
    TDisciplinaProfessor* principal = turma->DisciplinasProfessores()->PorCodigoDisciplina(m_principal);
    ASSERT_TRUE(conjunta && principal);
    {
        TUICadastroTurmasVinculoProfessor janela(Logica(), EnVinculoProfessor::DisciplinaRegular, EnAcao::Alteracao,
                                                 VinculoDaTurma(*turma), conjunta);
        janela.show();
        EXPECT_EQ(janela.objectName(), "TUICadastroTurmasDiscProfessores");
        EXPECT_FALSE(Controle<QLineEdit>(&janela, "EdtProfessor")->isEnabled());
        EXPECT_FALSE(Controle<QPushButton>(&janela, "BtnLocalizarProfessor")->isEnabled());
    }
    TUICadastroTurmasVinculoProfessor janela(Logica(), EnVinculoProfessor::DisciplinaRegular, EnAcao::Alteracao,
                                             VinculoDaTurma(*turma), principal);
    janela.show();
    auto* grade = Controle<QTableWidget>(&janela, "SgrdAulas");
    ASSERT_EQ(grade->rowCount(), 7);
    Dialogos::LimparExibidos();
    grade->item(1, 1)->setText("6");
    EXPECT_EQ(Mensagens(), QStringList{"A quantidade de aulas por dia da semana não pode ser maior do que a "
                                               "quantidade de aulas por dia letivo."});
    EXPECT_EQ(grade->item(1, 1)->text(), "0");
    grade->item(2, 1)->setText("4");
    EscolherPrimeiroProfessor();
    Clicar(&janela, "BtnLocalizarProfessor");
    EXPECT_EQ(Controle<QLineEdit>(&janela, "EdtProfessor")->text(), "PAULO");
    Clicar(&janela, "BtnSalvar");
    EXPECT_EQ(janela.result(), QDialog::Accepted);
    const QString professorDe = QStringLiteral("SELECT P.NOME FROM TABTURMA_DISCIPLINA_PROFESSOR V JOIN TABSERVIDORES P "
                                               "ON P.CODIGOSERVIDOR = V.CODIGOSERVIDOR WHERE V.CODIGOTURMA = %1 AND "
                                               "V.CODIGODISCIPLINA = %2");
    EXPECT_EQ(Confirmado(professorDe.arg(m_turma).arg(m_principal)).toString(), "PAULO");
    EXPECT_EQ(Confirmado(professorDe.arg(m_turma).arg(m_conjunta)).toString(), "PAULO")
        << "the joint discipline follows the main one";
    EXPECT_EQ(conjunta->NomeProfessor(), "PAULO");
}

TEST_F(CadastroTurmas, ProfissionalEntraNaListaSoDepoisDeSalvo)
{
    const auto [servidor, vinculo] = CriarProfessor(m_escola, QStringLiteral("RITA"));
    Executar(QStringLiteral("UPDATE TABESCOLA_PROFESSOR SET FUNCAOPROFESSOR = 2 WHERE CODIGOESCOLASERVIDOR = :V"),
             {{QStringLiteral("V"), vinculo}});
    std::unique_ptr<TTurmaRegular> turma = Logica().RecuperarTurma(m_turma);
    const auto contar = QStringLiteral("SELECT COUNT(*) FROM TABTURMAPROFESSOR");

    // A class the database refuses links for: the save fails, twice.
    TDatabaseAccess::Instancia()->Database()->ExecutarImediato(
        QStringLiteral("ALTER TABLE TABTURMAPROFESSOR ADD CONSTRAINT CHKTESTERECUSA CHECK (CODIGOTURMA <> 999999)"), true);
    TTurmaVinculo inexistente = VinculoDaTurma(*turma);
    inexistente.Codigo = 999999;
    TUICadastroTurmasVinculoProfessor recusada(Logica(), EnVinculoProfessor::OutroProfessor, EnAcao::Inclusao,
                                               inexistente, nullptr);
    recusada.show();
    EscolherPrimeiroProfessor();
    Clicar(&recusada, "BtnLocalizarProfessor");
    for (int vez = 0; vez < 2; ++vez) {
        Dialogos::LimparExibidos();
        Clicar(&recusada, "BtnSalvar");
        ASSERT_EQ(Mensagens().size(), 1);
        EXPECT_TRUE(Mensagens()[0].startsWith("Ocorreu um erro inesperado ao tentar vincular o profissional"));
        EXPECT_TRUE(Mensagens()[0].contains("CHKTESTERECUSA")) << "the box carries the database's reason";
        EXPECT_TRUE(recusada.isVisible());
        EXPECT_EQ(turma->Professores()->Quantidade(), 0) << "not in the list before it is saved";
    }

    TUICadastroTurmasVinculoProfessor janela(Logica(), EnVinculoProfessor::OutroProfessor, EnAcao::Inclusao,
                                             VinculoDaTurma(*turma), nullptr);
    janela.show();
    EXPECT_EQ(janela.objectName(), "TUICadastroTurmasOutrosProfessores");
    Dialogos::LimparExibidos();
    Clicar(&janela, "BtnSalvar");
    EXPECT_EQ(Mensagens(), QStringList{kObrigatorio.arg("Professor")});
    EscolherPrimeiroProfessor();
    Clicar(&janela, "BtnLocalizarProfessor");
    Clicar(&janela, "BtnSalvar");
    EXPECT_EQ(janela.result(), QDialog::Accepted);
    ASSERT_EQ(turma->Professores()->Quantidade(), 1);
    EXPECT_EQ(turma->Professores()->Item(0)->NomeProfessor(), "RITA");
    EXPECT_EQ(Confirmado(contar).toInt(), 1);
    EXPECT_GT(servidor, 0);
}

TEST_F(CadastroTurmas, ConfiguracaoSempreFechaECancelarNaoMudaNada)
{
    const int nova = CriarTurma(m_escola, m_serie, QStringLiteral("1º D"));
    int aberturas = 0;
    // A class without disciplines is configured once when its dialog opens;
    // closing the configuration leaves the class without links.
    Responder<TUICadastroConfiguracaoDisciplinasNovo>([&](TUICadastroConfiguracaoDisciplinasNovo* janela) {
        ++aberturas;
        janela->show();
        auto* lista = Controle<QListWidget>(janela, "ChlbDisciplinas");
        EXPECT_EQ(lista->count(), 2);
        ControlUtils::MarcarItensLista(lista, 1);
        Clicar(janela, "BtnCancelar");
        return janela->result();
    });
    Alterar(nova, [](TUICadastroTurmas* d) {
        // A child window closing brings no second configuration.
        d->hide();
        d->show();
        return int(QDialog::Rejected);
    });
    EXPECT_EQ(aberturas, 1);
    EXPECT_EQ(Confirmado(QStringLiteral("SELECT COUNT(*) FROM TABTURMA_DISCIPLINA_PROFESSOR WHERE CODIGOTURMA = %1").arg(nova))
                  .toInt(),
              0);
}

/*
 * Builds the census line of a class, in one variant each for regular, AEE and complementary
 * classes. Each Preencher first has the teachers' functions validated, then copies the class into
 * a plain TDadosTurma, so that the shared steps need not know its type, and writes the
 * identification. A regular class goes on to modality, stage, technical course and disciplines,
 * which depend on each other's codes and on the type of mediation. The other two leave those
 * columns empty through SemEscolarizacao. Problems go to the shared critic list and do not stop
 * the filling.
 */
#include "UntRegistro20.h"

#include "ClsEscola.h"
#include "ClsListaCriticas.h"
#include "ClsTurmaAEE.h"
#include "ClsTurmaComplementar.h"
#include "ClsTurmaRegular.h"
#include "EnumLocalFuncionamentoEscola.h"
#include "EnumModalidade.h"
#include "EnumModulos.h"
#include "EnumSerieEtapa.h"
#include "EnumTipoTurma.h"
#include "UntConstrutorRegistro.h"
#include "UntConsultasCenso.h"
#include "UntLGEscolas.h"

#include <QSet>

namespace {

using C = TConstrutorRegistro;

// What record 20 reads of a class, whatever its kind.
struct TDadosTurma {
    int Tipo = 0;  // EnTipoTurma
    int Codigo = 0;
    QString Nome;
    // The type of mediation steers most checks of the line: times, days, location, modality and
    // stage all depend on it.
    EnTipoMediacao::Valores Mediacao = EnTipoMediacao::NenhumTipoMediacao;
    // Start hour, start minute, end hour and end minute, kept as text. The field names and labels
    // in Identificacao follow the same order.
    QString Horas[4];
    // Sunday first, in step with kDias in Identificacao.
    bool Dias[7] = {};
    EnLocalDiferenciadoTurma::Valores Local = EnLocalDiferenciadoTurma::LocalNaoInformado;
};

// A template because it only needs the three class types to offer getters of the same name, not a
// common base. The caller passes the kind, which is not read from the class.
template <class T>
TDadosTurma Dados(const T& t, int tipo)
{
    TDadosTurma d;
    d.Tipo = tipo;
    d.Codigo = t.Codigo();
    d.Nome = t.Nome();
    d.Mediacao = t.TipoMediacao();
    d.Horas[0] = t.HoraInicial();
    d.Horas[1] = t.MinutoInicial();
    d.Horas[2] = t.HoraFinal();
    d.Horas[3] = t.MinutoFinal();
    // The order must stay Sunday to Saturday: the days are matched to their field names by
    // position alone, so a swap here would go unnoticed and export the wrong day.
    const bool dias[7] = {t.EstudaDomingo(), t.EstudaSegunda(), t.EstudaTerca(), t.EstudaQuarta(),
                          t.EstudaQuinta(),  t.EstudaSexta(),   t.EstudaSabado()};
    std::copy(std::begin(dias), std::end(dias), std::begin(d.Dias));
    d.Local = t.LocalDiferenciado();
    return d;
}

// A critic must point to the module where the class is edited, and each kind has its own. A kind
// that is neither AEE nor complementary falls to the regular module.
QString ModuloTurma(int tipo)
{
    switch (tipo) {
    case EnTipoTurma::TipoTurmaAEE:
        return EnModulos::ToStr(EnModulos::ModuloTurmasAEE);
    case EnTipoTurma::TipoTurmaComplementar:
        return EnModulos::ToStr(EnModulos::ModuloTurmasComplementares);
    default:
        return EnModulos::ToStr(EnModulos::ModuloTurmas);
    }
}

QString Mediacao(EnTipoMediacao::Valores valor)
{
    return EnTipoMediacao::ToStr(valor);
}

// The codes have gaps (15, 18 to 22 and 24 are missing, and 99 follows 32), so the table is
// searched by code and never indexed. It is built on the first call and lives on, which keeps the
// returned reference valid.
const QList<QPair<int, QString>>& Disciplinas()
{
    static const QList<QPair<int, QString>> tabela = {
        {1, "DISCIPLINAS 1.QUIMICA"}, {2, "DISCIPLINAS 2.FISICA"}, {3, "DISCIPLINAS 3.MATEMATICA"},
        {4, "DISCIPLINAS 4.BIOLOGIA"}, {5, "DISCIPLINAS 5.CIENCIAS"}, {6, "DISCIPLINAS 6.LINGUA PORTUGUESA"},
        {7, "DISCIPLINAS 7.LINGUA INGLES"}, {8, "DISCIPLINAS 8.LINGUA ESPANHOL"}, {9, "DISCIPLINAS 9.LINGUA OUTRA"},
        {10, "DISCIPLINAS 10.ARTE"}, {11, "DISCIPLINAS 11.EDUCACAO FISICA"}, {12, "DISCIPLINAS 12.HISTORIA"},
        {13, "DISCIPLINAS 13.GEOGRAFIA"}, {14, "DISCIPLINAS 14.FILOSOFIA"}, {16, "DISCIPLINAS 16.INFORMATICA"},
        {17, "DISCIPLINAS 17.TECNICOS PROFISSIONAIS"}, {23, "DISCIPLINAS 23.LIBRAS"},
        {25, "DISCIPLINAS 25.PEDAGOGICAS"}, {26, "DISCIPLINAS 26.ENSINO RELIGIOSO"},
        {27, "DISCIPLINAS 27.LINGUA INDIGENA"}, {28, "DISCIPLINAS 28.ESTUDOS SOCIAIS"},
        {29, "DISCIPLINAS 29.SOCIOLOGIA"}, {30, "DISCIPLINAS 30.LINGUA FRANCES"},
        {31, "DISCIPLINAS 31.LINGUA PORTUGUESA SEGUNDA"}, {32, "DISCIPLINAS 32.ESTAGIO"}, {99, "DISCIPLINAS 99.OUTRAS"}};
    return tabela;
}

// An area outside the table gives an empty name, which DisciplinasRegular takes as the signal to
// skip it.
QString NomeDisciplina(int area)
{
    for (const auto& [codigo, nome] : Disciplinas())
        if (codigo == area)
            return nome;
    return QString();
}

// Expands ranges with both ends included: {{1, 3}, {56, 56}} gives 1, 2, 3 and 56. A single value
// is written as a range with equal ends.
QSet<int> Faixa(std::initializer_list<std::pair<int, int>> faixas)
{
    QSet<int> valores;
    for (const auto& [de, ate] : faixas)
        for (int v = de; v <= ate; ++v)
            valores.insert(v);
    return valores;
}

// The fields every kind writes up to "ATENDIMENTO AEE".
void Identificacao(C& c, const TDadosTurma& t, const TEscola& escola)
{
    c.Inteiro(QStringLiteral("TIPO REGISTRO"), 20);
    if (escola.CodigoEscolaInep() > 0)
        c.Inteiro(QStringLiteral("CODIGO ESCOLA INEP"), escola.CodigoEscolaInep());
    c.Texto(QStringLiteral("CODIGO TURMA ENTIDADE"), Registro20::CodigoNoArquivo(t.Tipo, t.Codigo));
    // Goes empty for every class; the class is identified by the code in the field above.
    c.InteiroVazio(QStringLiteral("CODIGO TURMA INEP"));
    c.TextoCenso(QStringLiteral("NOME"), t.Nome);
    const QString rotulo = QStringLiteral("Identificação - Tipo de mediação");
    const bool regular = t.Tipo == EnTipoTurma::TipoTurmaRegular;
    // A regular class may have any type of mediation as long as one is given; AEE and
    // complementary classes accept only Presencial.
    if (regular ? t.Mediacao == EnTipoMediacao::NenhumTipoMediacao : t.Mediacao != EnTipoMediacao::Presencial)
        c.Erro(rotulo, QString(), C::NaoInformado());
    else
        c.Inteiro(QStringLiteral("TIPO MEDIACAO"), EnTipoMediacao::ToCodigo(t.Mediacao));

    static const char* const kHoras[] = {"HORA INCIAL", "MINUTO INICIAL", "HORA FINAL", "MINUTO FINAL"};
    static const char* const kRotulosHoras[] = {"Identificação - Hora inicial - Horas", "Identificação - Hora inicial - Minutos",
                                                "Identificação - Hora final - Horas", "Identificação - Hora final - Minutos"};
    static const char* const kDias[] = {"DIA SEMANA DOMINGO", "DIA SEMANA SEGUNDA", "DIA SEMANA TERCA",
                                        "DIA SEMANA QUARTA",  "DIA SEMANA QUINTA",  "DIA SEMANA SEXTA",
                                        "DIA SEMANA SABADO"};
    const bool presencial = t.Mediacao == EnTipoMediacao::Presencial;
    // Times are required of a face-to-face class and sent empty for the other types of mediation,
    // even if the class has them stored. Text made only of spaces counts as missing, but a time
    // that passes is written as it stands, untrimmed.
    for (int i = 0; i < 4; ++i) {
        if (!presencial)
            c.TextoVazio(QLatin1String(kHoras[i]));
        else if (t.Horas[i].trimmed().isEmpty())
            c.Erro(QString::fromUtf8(kRotulosHoras[i]), QString(), C::NaoInformado());
        else
            c.Texto(QLatin1String(kHoras[i]), t.Horas[i]);
    }
    const bool algumDia = std::any_of(std::begin(t.Dias), std::end(t.Dias), [](bool d) { return d; });
    if (presencial && !algumDia)
        c.Erro(QStringLiteral("Identificação - Dias da semana que a turma tem aula"), QString(),
               C::NaoInformado() + QStringLiteral(" É obrigatório o preenchimento de pelo menos um dia da semana."));
    // The loop is skipped only for a face-to-face class without days, which has just received its
    // critic. With Monday and Wednesday it writes 0, 1, 0, 1, 0, 0, 0; for another type of
    // mediation it writes seven empty fields.
    for (int i = 0; i < 7 && (algumDia || !presencial); ++i)
        c.InteiroOuVazio(QLatin1String(kDias[i]), t.Dias[i] ? 1 : 0, !presencial);
    // The three flags exclude each other: the kind set by Preencher turns exactly one of them to
    // 1.
    c.Inteiro(QStringLiteral("ATENDIMENTO ESCOLARIZACAO"), regular ? 1 : 0);
    c.Inteiro(QStringLiteral("ATENDIMENTO ATIVIDADE COMPLEMENTAR"), t.Tipo == EnTipoTurma::TipoTurmaComplementar ? 1 : 0);
    c.Inteiro(QStringLiteral("ATENDIMENTO AEE"), t.Tipo == EnTipoTurma::TipoTurmaAEE ? 1 : 0);
}

// A null class means that activities do not apply: the six slots go empty and no critic is raised.
// A complementary class, in contrast, must have at least one.
void Atividades(C& c, TTurmaComplementar* turma)
{
    const TListaAtividadesTurmaComplementar* atividades = turma ? turma->Atividades() : nullptr;
    const int quantidade = atividades ? atividades->Quantidade() : 0;
    // The condition inside the argument matters, since the argument is evaluated even when the
    // field goes empty: without it, a class with 2 activities would have Item(2) read past the end
    // of its list. Slots count from 1 and items from 0.
    for (int slot = 1; slot <= 6; ++slot)
        c.InteiroOuVazio(QStringLiteral("CODIGO ATIVIDADE %1").arg(slot),
                         slot <= quantidade ? atividades->Item(slot - 1)->CodigoTipoAtividade() : 0, slot > quantidade);
    if (turma && quantidade == 0)
        c.Erro(QStringLiteral("Atividades complementares da turma"), QString(),
               C::NaoInformado()
                   + QStringLiteral(" É obrigatório o preenchimento do campo para pelo menos uma atividade complementar."));
}

void Local(C& c, const TDadosTurma& t, const TEscola& escola)
{
    const QString rotulo = QStringLiteral("Identificação - Local diferenciado");
    const bool regular = t.Tipo == EnTipoTurma::TipoTurmaRegular;
    // A location may be given for a face-to-face class of any kind, and for SemiPresencial only
    // when the class is regular.
    const bool pode = t.Mediacao == EnTipoMediacao::Presencial
                      || (regular && t.Mediacao == EnTipoMediacao::SemiPresencial);
    // A missing location is an error for both Presencial and SemiPresencial, whatever the kind;
    // for the other types of mediation an empty field is the right answer.
    if (t.Local == EnLocalDiferenciadoTurma::LocalNaoInformado) {
        if (t.Mediacao == EnTipoMediacao::Presencial || t.Mediacao == EnTipoMediacao::SemiPresencial)
            c.Erro(rotulo, QString(), C::NaoInformado());
        else
            c.InteiroVazio(QStringLiteral("LOCAL DIFERENCIADO"));
    } else if (pode) {
        // The location must also fit a place where the school works. If none fits, the critic
        // comes from the shared function and goes straight to the list behind the constructor.
        if (Registro20::LocalDiferenciadoValido(t.Local, escola))
            c.Inteiro(QStringLiteral("LOCAL DIFERENCIADO"), EnLocalDiferenciadoTurma::ToCodigo(t.Local));
        else
            Registro20::CriticarLocalDiferenciado(t.Codigo, t.Local, c.Criticas(), t.Tipo);
    } else {
        QString mensagem = C::Invalido() + QStringLiteral(" O campo não deve possuir informação, quando o campo %1 for "
                                                          "diferente de %2")
                                               .arg(C::Aspas(QStringLiteral("Tipo de mediação")),
                                                    C::Aspas(Mediacao(EnTipoMediacao::Presencial)));
        // The message names the types of mediation that allow a location, so it gains the second
        // one only for a regular class, in line with the condition above.
        if (regular)
            mensagem += QStringLiteral(" e ") + C::Aspas(Mediacao(EnTipoMediacao::SemiPresencial));
        c.Erro(rotulo, EnLocalDiferenciadoTurma::ToStr(t.Local), mensagem + QLatin1Char('.'));
    }
}

// The modality is a matter of the school's stages, so its critics go to the schools module under
// the school's code, not the class's. At most one critic is raised, and the field is written only
// when every test has passed.
void Modalidade(C& c, const TDadosTurma& t, int modalidade, const QString& escola)
{
    const QString modulo = EnModulos::ToStr(EnModulos::ModuloEscolas);
    const QString rotulo = QStringLiteral("Dados educacionais - Etapas / Formas do ensino - Etapas existentes na escola");
    const auto texto = [](int m) { return EnModalidade::CodigoToStr(m); };
    const QString mediacao = C::Aspas(QStringLiteral("Tipo de mediação"));
    // Identificacao has already raised a critic for a class without mediation, and the tests below
    // would have nothing to compare with.
    if (t.Mediacao == EnTipoMediacao::NenhumTipoMediacao)
        return;
    if (modalidade == 0) {
        c.Erro(modulo, escola, rotulo, QString(), QStringLiteral("Valor do campo não preenchido."));
        return;
    }
    // SemiPresencial accepts modalities 2 and 3 only. A face-to-face class passes both this test
    // and the next with any modality other than 0.
    if (t.Mediacao == EnTipoMediacao::SemiPresencial && modalidade != 2 && modalidade != 3) {
        c.Erro(modulo, escola, rotulo, texto(modalidade),
               C::Invalido() + QStringLiteral(" A modalidade da turma deve ser igual a %1 ou %2, quando o campo %3 for "
                                              "preenchido com o valor %4.")
                                   .arg(C::Aspas(texto(2)), C::Aspas(texto(3)), mediacao,
                                        C::Aspas(Mediacao(EnTipoMediacao::SemiPresencial))));
        return;
    }
    // Distance learning accepts 1, 3 and 4, so modality 2 is the one that SemiPresencial allows
    // and this test refuses.
    if (t.Mediacao == EnTipoMediacao::Distancia && modalidade != 1 && modalidade != 3 && modalidade != 4) {
        c.Erro(modulo, escola, rotulo, texto(modalidade),
               C::Invalido() + QStringLiteral(" A modalidade da turma deve ser igual a %1, %2 ou %3, quando o campo %4 "
                                              "for preenchido com o valor %5.")
                                   .arg(C::Aspas(texto(1)), C::Aspas(texto(3)), C::Aspas(texto(4)), mediacao,
                                        C::Aspas(Mediacao(EnTipoMediacao::Distancia))));
        return;
    }
    c.Inteiro(QStringLiteral("MODALIDADE"), modalidade);
}

// Takes two codes for the same thing: serieEtapa is the one registered for the class, used to
// detect a missing value and to name it in the critic, and etapa is the census code, which is
// checked and written.
void Etapa(C& c, const TDadosTurma& t, int modalidade, int serieEtapa, int etapa, const QString& escola)
{
    const QString modulo = EnModulos::ToStr(EnModulos::ModuloEscolas);
    const QString rotulo = QStringLiteral("Etapas existentes na escola");
    if (serieEtapa < 1) {
        c.Erro(modulo, escola, rotulo, QString(), C::NaoInformado());
        return;
    }
    const QString inicio = C::Invalido() + QStringLiteral(" A etapa da turma é inválida para o tipo de mediação. O campo "
                                                          "deve ser preenchido com as etapas ");
    QSet<int> permitidas;
    QString mensagem;
    switch (t.Mediacao) {
    case EnTipoMediacao::Presencial:
        switch (modalidade) {
        case 1:
            // Each set is spelled out again by hand in the message beside it, so a stage added to
            // one must be added to the other. The gap between 23 and 25 is deliberate in both:
            // stage 24 is refused here.
            permitidas = Faixa({{1, 3}, {14, 23}, {25, 29}, {35, 38}, {41, 41}, {56, 56}});
            mensagem = "1, 2, 3, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 25, 26, 27, 28, 29, 35, 36, 37, 38, 41 ou 56 "
                       "quando a turma for Modalidade Ensino Regular - ";
            break;
        case 2:
            permitidas = Faixa({{1, 3}, {14, 23}, {25, 41}, {56, 56}, {64, 64}, {67, 74}});
            mensagem = "1, 2, 3, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, "
                       "36, 37, 38, 39, 40, 41, 56, 64, 67, 68, 69, 70, 71, 72, 73 ou 74 quando a turma for Modalidade "
                       "Educação Especial - ";
            break;
        case 3:
            // The same four stages are the ones allowed for SemiPresencial below, where the
            // modality is not consulted.
            permitidas = Faixa({{69, 72}});
            mensagem = "69, 70, 71 ou 72 quando a turma for Modalidade EJA - ";
            break;
        case 4:
            permitidas = Faixa({{30, 34}, {39, 40}, {64, 64}, {67, 68}, {73, 74}});
            mensagem = "30, 31, 32, 33, 34, 39, 40, 64, 67, 68, 73 ou 74 quando a turma for Modalidade Educação "
                       "Profissional - ";
            break;
        default:
            return;  // nothing is checked for another modality
        }
        break;
    case EnTipoMediacao::SemiPresencial:
        permitidas = Faixa({{69, 72}});
        mensagem = "69, 70, 71 ou 72 quando a turma for ";
        break;
    case EnTipoMediacao::Distancia:
        if (modalidade == 1 || modalidade == 3)
            permitidas = Faixa({{30, 40}, {64, 64}, {67, 68}, {70, 74}});
        mensagem = "30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 70, 71, 73, 74, 64, 67 ou 68 quando a turma for ";
        break;
    // A class without mediation leaves quietly, as its critic was raised in Identificacao.
    default:
        return;
    }
    // A registered stage that translates to census code 0 is refused as well, since 0 is in none
    // of the sets. The message is closed here with the name of the mediation, which is why the
    // texts above end in an open phrase.
    if (permitidas.contains(etapa))
        c.Inteiro(QStringLiteral("ETAPA"), etapa);
    else
        c.Erro(modulo, escola, rotulo, EnSerieEtapa::CodigoToStr(serieEtapa),
               inicio + mensagem + Mediacao(t.Mediacao) + QLatin1Char('.'));
}

// Keeps every discipline column present in the line, without a value, for classes to which
// disciplines do not apply.
void DisciplinasVazias(C& c)
{
    for (const auto& disciplina : Disciplinas())
        c.InteiroVazio(disciplina.second);
}

void DisciplinasRegular(C& c, const TDadosTurma& t, int etapa, IConsultasCenso& consultas)
{
    // Census stages 1 to 3 have no disciplines: the columns go empty, the query is not made and no
    // critic is raised.
    if (etapa >= 1 && etapa <= 3) {
        DisciplinasVazias(c);
        return;
    }
    const QString rotulo =
        QStringLiteral("Área disciplinar (campo referente às disciplinas da série da qual a turma pertence)");
    const auto areas = consultas.ListarAreasDisciplinas(t.Codigo, 0);
    bool alguma = false;
    // The zeros written for a missing result do not end the matter: alguma stays false, so the
    // critic at the end is raised too.
    if (!areas) {
        // No discipline areas at all: the class teaches none of them.
        for (const auto& disciplina : Disciplinas())
            c.Inteiro(disciplina.second, 0);
    } else {
        for (const TItemAreaDisciplinaCenso& area : *areas) {
            const QString nome = NomeDisciplina(area.CodigoAreaDisciplina);
            // An area of the school's own (the table holds some the census
            // has no column for) is not a census discipline: a field
            // without a name would have the whole file refused.
            if (nome.isEmpty())
                continue;
            // Set before the teacher is looked at, so a class whose only discipline is refused for
            // want of a teacher gets that critic alone. An area skipped above does not count, even
            // if it is taught.
            alguma = alguma || area.Lecionada;
            // The mark has three values: 0 not taught, 1 taught with a teacher linked, 2 taught
            // without one. The last is not allowed in distance learning, where a critic takes its
            // place.
            if (!area.Lecionada)
                c.Inteiro(nome, 0);
            else if (area.CodigoServidor != 0)
                c.Inteiro(nome, 1);
            else if (t.Mediacao == EnTipoMediacao::Distancia)
                c.Erro(rotulo, QString(),
                       C::Invalido() + QStringLiteral(" A turma não pode oferecer disciplina sem docente vinculado quando "
                                                      "o tipo de mediação for igual a %1.")
                                           .arg(C::Aspas(Mediacao(EnTipoMediacao::Distancia))));
            else
                c.Inteiro(nome, 2);
        }
    }
    if (!alguma)
        c.Erro(rotulo, QString(),
               C::NaoInformado() + QStringLiteral(" É obrigatório o preenchimento do campo para pelo menos uma disciplina."));
}

// The columns from the activities to the disciplines of an AEE or
// complementary class.
void SemEscolarizacao(C& c, const TDadosTurma& t, const TEscola& escola, TTurmaComplementar* complementar)
{
    // For an AEE class the pointer is null, so the slots go empty and the lack of activities is
    // not an error.
    Atividades(c, complementar);
    Local(c, t, escola);
    for (const char* nome : {"MODALIDADE", "ETAPA", "CODIGO CURSO TECNICO"})
        c.InteiroVazio(QLatin1String(nome));
    DisciplinasVazias(c);
}

}  // namespace

namespace Registro20 {

// The prefix keeps classes of different kinds apart when their numbers coincide: number 15 becomes
// "AEE15", "COMP15" or plain "15". Whatever refers to a class in the file has to use this same
// form.
QString CodigoNoArquivo(int tipoTurma, int codigoTurma)
{
    switch (tipoTurma) {
    case EnTipoTurma::TipoTurmaAEE:
        return QStringLiteral("AEE") + QString::number(codigoTurma);
    case EnTipoTurma::TipoTurmaComplementar:
        return QStringLiteral("COMP") + QString::number(codigoTurma);
    default:
        return QString::number(codigoTurma);
    }
}

// One suitable place is enough: the school may have several marked, and unmarked ones are passed
// over. A school without a list of places suits no location.
bool LocalDiferenciadoValido(int localDiferenciado, const TEscola& escola)
{
    if (!escola.LocaisFuncionamento())
        return false;
    for (const TItemVinculoEscola* local : *escola.LocaisFuncionamento())
        if (local->Marcado() && TLGEscolas::LocalAtendeTurma(*local, localDiferenciado))
            return true;
    return false;
}

// Writes to the critic list directly instead of through a TConstrutorRegistro, so it can be called
// without a record being filled. The kind of class selects the module to which the critic points.
void CriticarLocalDiferenciado(int codigoTurma, int localDiferenciado, TListaCriticas& criticas, int tipoTurma)
{
    const auto local = [](EnLocalFuncionamentoEscola::Valores v) { return C::Aspas(EnLocalFuncionamentoEscola::ToStr(v)); };
    QString mensagem = C::Invalido() + QStringLiteral(" O campo só deve ser informado com esse valor, quando a escola "
                                                      "possuir ");
    // The two units each require the one matching place of the school. The remaining values are
    // served by any of four places, so the message lists them all.
    switch (localDiferenciado) {
    case EnLocalDiferenciadoTurma::UnidadeSocioeducativa:
        mensagem += QStringLiteral("o local de funcionamento: %1.").arg(local(EnLocalFuncionamentoEscola::UnidadeSocioeducativa));
        break;
    case EnLocalDiferenciadoTurma::UnidadePrisional:
        mensagem += QStringLiteral("o local de funcionamento: %1.").arg(local(EnLocalFuncionamentoEscola::UnidadePrisional));
        break;
    default:
        mensagem += QStringLiteral("algum dos locais de funcionamento: %1, %2, %3 ou %4.")
                        .arg(local(EnLocalFuncionamentoEscola::PredioEscolar),
                             local(EnLocalFuncionamentoEscola::SalaOutraEscola), local(EnLocalFuncionamentoEscola::Galpao),
                             local(EnLocalFuncionamentoEscola::OutroLocal));
        break;
    }
    criticas.Adicionar(EnTipoCritica::Erro, ModuloTurma(tipoTurma), QString(), QString::number(codigoTurma), QString(),
                       QStringLiteral("Identificação - Local diferenciado"),
                       EnLocalDiferenciadoTurma::ToStr(EnLocalDiferenciadoTurma::Valores(localDiferenciado)), mensagem);
}

}  // namespace Registro20

TRegistro20Regular::TRegistro20Regular() : TRegistro(QStringLiteral("20"))
{
}

TRegistro20Regular* TRegistro20Regular::Preencher(const TTurmaRegular& turma, const TEscola& escola,
                                                  IConsultasCenso& consultas, TListaCriticas& criticas)
{
    // Runs before the line is filled, so critics about the teachers' functions come ahead of those
    // about the class itself. Its outcome does not hold back the record.
    consultas.ValidarFuncoesProfessores(escola, turma.Codigo(), criticas, EnTipoTurma::TipoTurmaRegular);
    const TDadosTurma t = Dados(turma, EnTipoTurma::TipoTurmaRegular);
    C c(*this, criticas, ModuloTurma(t.Tipo), QString::number(t.Codigo));
    Identificacao(c, t, escola);
    // A regular class has no complementary activities; null gives six empty slots without a
    // critic.
    Atividades(c, nullptr);
    Local(c, t, escola);
    const QString codigoEscola = QString::number(escola.CodigoEscola());
    const int modalidade = consultas.ModalidadeTurma(t.Codigo);
    Modalidade(c, t, modalidade, codigoEscola);
    // A multi-stage class keeps its stage in a field of its own, so reading the common one would
    // miss it.
    const int serieEtapa = turma.TurmaMulti() ? turma.CodigoSerieEtapaMulti() : turma.CodigoSerieEtapa();
    // The census code is looked up only for a registered stage. Without one it stays 0, Etapa
    // raises the critic, and the technical course below goes empty.
    const int etapa = serieEtapa >= 1 ? consultas.EtapaCenso(serieEtapa) : 0;
    Etapa(c, t, modalidade, serieEtapa, etapa, codigoEscola);
    const int cursoTecnico = consultas.CursoProfissionalTurma(t.Codigo);
    // Census stages that carry a technical course: 30 to 34, 39, 40, 64 and 74. The set is static,
    // so it is built once for all classes.
    static const QSet<int> kTecnicas = Faixa({{30, 34}, {39, 40}, {64, 64}, {74, 74}});
    // Both conditions are needed: a course linked to a class of stage 35 is left out, and a class
    // of stage 30 without a course gives an empty field, not a critic.
    c.InteiroOuVazio(QStringLiteral("CODIGO CURSO TECNICO"), cursoTecnico,
                     cursoTecnico < 1 || !kTecnicas.contains(etapa));
    // Uses the census stage worked out above, not the registered one, to recognise the stages
    // without disciplines.
    DisciplinasRegular(c, t, etapa, consultas);
    return this;
}

TRegistro20AEE::TRegistro20AEE() : TRegistro(QStringLiteral("20"))
{
}

TRegistro20AEE* TRegistro20AEE::Preencher(const TTurmaAEE& turma, const TEscola& escola, IConsultasCenso& consultas,
                                          TListaCriticas& criticas)
{
    consultas.ValidarFuncoesProfessores(escola, turma.Codigo(), criticas, EnTipoTurma::TipoTurmaAEE);
    const TDadosTurma t = Dados(turma, EnTipoTurma::TipoTurmaAEE);
    C c(*this, criticas, ModuloTurma(t.Tipo), QString::number(t.Codigo));
    Identificacao(c, t, escola);
    // The null pointer says that this is not a complementary class; otherwise the two kinds share
    // the rest of the line.
    SemEscolarizacao(c, t, escola, nullptr);
    return this;
}

TRegistro20Complementar::TRegistro20Complementar() : TRegistro(QStringLiteral("20"))
{
}

// The class is taken as non-const because its address goes on to Atividades, which asks for a
// modifiable object to reach the activity list.
TRegistro20Complementar* TRegistro20Complementar::Preencher(TTurmaComplementar& turma, const TEscola& escola,
                                                            IConsultasCenso& consultas, TListaCriticas& criticas)
{
    consultas.ValidarFuncoesProfessores(escola, turma.Codigo(), criticas, EnTipoTurma::TipoTurmaComplementar);
    const TDadosTurma t = Dados(turma, EnTipoTurma::TipoTurmaComplementar);
    C c(*this, criticas, ModuloTurma(t.Tipo), QString::number(t.Codigo));
    Identificacao(c, t, escola);
    SemEscolarizacao(c, t, escola, &turma);
    return this;
}

/*
 * Builds census records in memory and the matching database rows, then runs the class and people
 * steps of the import over them. Field lists become records, and a school record carries its other
 * lines as children, which is the form Importar receives. The fixture holds one import object,
 * whose critics can be read after each run. A school has to be stored with NovaEscola, or by other
 * means, before NovaAta or an Importar that counts on a saved school, because both find it by its
 * census code.
 */
#include "SuporteImportacaoPessoas.h"

#include "BancoTeste.h"
#include "ClsCampo.h"
#include "ClsCritica.h"
#include "ClsListaCriticas.h"
#include "ClsRegistro.h"
#include "ClsRegistroLogicas.h"
#include "IntProgresso.h"
#include "UntLGConfiguracoes.h"
#include "UntLGPersistirImportacaoCensoProfessorAluno.h"
#include "UntLGPersistirImportacaoTurmaRegular.h"

#include <QDate>

#include <algorithm>

namespace ImportacaoPessoas {

// The field class follows the type held by each value: int and 64-bit values make integer fields,
// dates make date fields and the rest text. An invalid QVariant has no type, so it becomes a text
// field marked empty, whatever the column usually holds.
std::unique_ptr<TRegistro> Registro(const QString& tipo, const TCampos& campos)
{
    auto registro = std::make_unique<TRegistro>(tipo);
    for (const auto& [nome, valor] : campos) {
        const bool vazio = !valor.isValid();
        switch (valor.typeId()) {
        case QMetaType::Int:
        case QMetaType::LongLong:
            registro->AddCampo(new TCampoInteiro(nome, valor.toLongLong(), vazio));
            break;
        case QMetaType::QDate:
            registro->AddCampo(new TCampoData(nome, valor.toDate(), vazio));
            break;
        default:
            registro->AddCampo(new TCampoString(nome, valor.toString(), vazio));
            break;
        }
    }
    return registro;
}

// Works on its own copy of the base, so shared defaults stay as they were. A name already there
// gets the new value in place and keeps its position; a new one goes to the end: A=1, B=2 merged
// with B=5, C=3 gives A=1, B=5, C=3.
TCampos Mesclar(TCampos base, const TCampos& campos)
{
    for (const auto& campo : campos) {
        // The search runs over the list as it grows, so when a name is repeated in the changes the
        // last value wins.
        auto it = std::find_if(base.begin(), base.end(), [&](const auto& b) { return b.first == campo.first; });
        if (it != base.end())
            it->second = campo.second;
        else
            base << campo;
    }
    return base;
}

std::unique_ptr<TRegistro> Escola(qint64 inep, std::vector<std::unique_ptr<TRegistro>> linhas, int situacao)
{
    // The school year of 2019, whose minutes the tests make.
    auto escola = Registro(QStringLiteral("00"), {{QStringLiteral("CODIGO ESCOLA INEP"), inep},
                                                  {QStringLiteral("SITUACAO"), situacao},
                                                  {QStringLiteral("MUNICIPIO"), 3509502},
                                                  {QStringLiteral("INICIO ANO LETIVO"), QDate(2019, 2, 4)}});
    // The school record takes over each line; the vector is left holding null pointers.
    for (auto& linha : linhas)
        escola->AddRegistro(linha.release());
    return escola;
}

// A shorter form than the full critic, just field and description, in the order they were added.
QStringList Criticas(const TListaCriticas& criticas)
{
    QStringList linhas;
    for (int i = 0; i < criticas.GetCount(); ++i)
        linhas << criticas.GetItens(i)->Campo() + QLatin1Char('|') + criticas.GetItens(i)->Descricao();
    return linhas;
}

// Counts from 1, so Cpf(1) is the first of the list; a number outside 1 to 9 gives an empty text
// instead of failing.
QString Cpf(int n)
{
    static const QStringList cpfs = {"03745678915", "07445678905", "11145678920", "14845678977", "18545678967",
                                     "22245678982", "25945678929", "29645678919", "33345678934"};
    return cpfs.value(n - 1);
}

}  // namespace ImportacaoPessoas

void TesteImportacaoPessoas::SetUp()
{
    TesteAdministrador::SetUp();
    TLGConfiguracoes& config = TLGConfiguracoes::Criar();
    // The reference date and both base years agree on 2019, the year of the calendar and of the
    // school record's start date.
    config.SetDataReferenciaCensoInicial(QDate(2019, 5, 29));
    config.SetAnoBaseCensoFinal(2019);
    config.SetAnoBaseCensoInicial(2019);
    // As the program runs: the settings read and write the database.
    config.SetConectado(true);
    Executar("UPDATE OR INSERT INTO TABUF (CODIGOUF, SIGLA, NOME) VALUES (35, 'SP', 'SÃO PAULO')");
    Executar("UPDATE OR INSERT INTO TABMUNICIPIO (CODIGOMUNICIPIO, CODIGOUF, NOME) VALUES (3509502, 35, 'CAMPINAS')");
    // NovaAta writes its minutes against this calendar code 1.
    Executar("INSERT INTO TABCALENDARIOS (CODIGOCALENDARIO, ANOLETIVO, TITULO, INICIO, TERMINO) "
             "VALUES (1, '2019', 'CALENDARIO 2019', '2019-02-04', '2019-12-13')");
    // Only the address of a fixture member is registered, so TearDown has to clear it before the
    // fixture is destroyed.
    Progresso::Definir(&m_progresso);
    m_importacao = std::make_unique<TImportacaoCenso>();
}

void TesteImportacaoPessoas::TearDown()
{
    // The import goes first, while the settings and the database it works with are still up.
    m_importacao.reset();
    Progresso::Definir(nullptr);
    RegistroLogicas::Limpar();
    TLGConfiguracoes::Liberar();
    TesteAdministrador::TearDown();
}

// The action is cast straight to the enum, so callers must pass one of its values.
void TesteImportacaoPessoas::Importar(TRegistro& registro00, quint8 acaoEscola)
{
    // Each call is a run of its own, as each import is.
    m_importacao->Recomecar();
    m_importacao->SetAcaoEscola(static_cast<TImportacaoCenso::EnAcaoEscola>(acaoEscola));
    // The school step's school, when it saved one: the stored one of the
    // line's census code.
    m_importacao->SetCodigoEscola(
        acaoEscola != TImportacaoCenso::EscolaNaoSalva
            ? Valor("SELECT FIRST 1 CODIGOESCOLA FROM TABESCOLA WHERE CODIGOESCOLAINEP = :INEP ORDER BY CODIGOESCOLA",
                    {{"INEP", QString::number(registro00.InteiroCenso(QStringLiteral("CODIGO ESCOLA INEP")))}})
                  .toInt()
            : 0);
    {
        // The block ends the class persister before the people one is created; classes are saved
        // first, then the people.
        TLGPersistirImportacaoTurmaRegular turmas(*m_importacao, &registro00);
        turmas.Persistir();
    }
    TLGPersistirImportacaoCensoProfessorAluno pessoas(*m_importacao, &registro00);
    pessoas.Persistir();
}

QStringList TesteImportacaoPessoas::Criticas() const
{
    return ImportacaoPessoas::Criticas(*m_importacao->Criticas());
}

// Takes the highest code plus one, or 1 in an empty table. A second school with the same census
// code gets a higher number, so lookups by that code keep finding the first.
int TesteImportacaoPessoas::NovaEscola(qint64 inep)
{
    const int codigo = Valor("SELECT COALESCE(MAX(CODIGOESCOLA), 0) + 1 FROM TABESCOLA").toInt();
    Executar("INSERT INTO TABESCOLA (CODIGOESCOLA, CODIGOESCOLAINEP, NOME, CODIGOUF, CODIGOMUNICIPIO, SITUACAO) "
             "VALUES (:C, :INEP, :NOME, 35, 3509502, 1)",
             {{"C", codigo}, {"INEP", QString::number(inep)}, {"NOME", QStringLiteral("ESCOLA %1").arg(codigo)}});
    return codigo;
}

// A class number of zero or less, or an empty type, is stored as NULL, so minutes can name just
// one of the two classes. Returns the new code, which the student rows below need.
int TesteImportacaoPessoas::NovaAta(int turmaCenso, int turmaMulti, const QString& tipoMulti,
                                    const QList<QPair<qint64, QString>>& alunos)
{
    // The minutes belong to the stored school of the files' census code.
    const int ata = Executar("INSERT INTO TABATA (CODIGOCALENDARIO, CODIGOESCOLA, CODIGOTURMACENSO, CODIGOTURMAMULTI, "
                             "TIPOMULTI) VALUES (1, (SELECT FIRST 1 CODIGOESCOLA FROM TABESCOLA "
                             "WHERE CODIGOESCOLAINEP = :INEP ORDER BY CODIGOESCOLA), :TURMA, :MULTI, :TIPO) "
                             "RETURNING CODIGOATA",
                             {{"INEP", QString::number(ImportacaoPessoas::kEscolaInep)},
                              {"TURMA", turmaCenso > 0 ? QVariant(turmaCenso) : QVariant()},
                              {"MULTI", turmaMulti > 0 ? QVariant(turmaMulti) : QVariant()},
                              {"TIPO", tipoMulti.isEmpty() ? QVariant() : QVariant(tipoMulti)}})
                        .toInt();
    for (const auto& [aluno, resultado] : alunos)
        Executar("INSERT INTO TABALUNOATA (CODIGOATA, CODIGOALUNO, RESULTADOFINAL) VALUES (:ATA, :ALUNO, :RESULTADO)",
                 {{"ATA", ata}, {"ALUNO", aluno}, {"RESULTADO", resultado}});
    return ata;
}

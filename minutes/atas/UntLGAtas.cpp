// TLGAtas: the single instance, reading and saving minutes records, their
// rows and cells, and the deletions.
#include "UntLGAtas.h"

#include "ClsBancoDados.h"
#include "ClsMensagem.h"
#include "ClsRegistroLogicas.h"
#include "ClsTransacaoLogica.h"
#include "UntDataAccess.h"
#include "UntLGCalendarios.h"
#include "UntLGControlUtils.h"
#include "UntLGSeriesHistorico.h"
#include "UntTextosHistorico.h"

#include <QHash>

using TextosHistorico::AvisoExclusaoFeminino;
using TextosHistorico::AvisoExclusaoMasculino;
using TextosHistorico::CodigoOuNulo;
using TextosHistorico::DataOuNulo;

namespace {
// Each step of a save or deletion runs in a logical transaction with its own name. In a full save
// they nest: PersistirAta around the list of rows, that around each row, the row around its list
// of cells, and that around each cell. A step that fails leaves its own and every outer level
// unconfirmed.
const QString kPersistirAta = QStringLiteral("PersistirAta");
const QString kPersistirListaDisciplinas = QStringLiteral("PersistirListaDisciplinasAta");
const QString kPersistirDisciplina = QStringLiteral("PersistirDisciplinaAta");
const QString kPersistirListaAlunos = QStringLiteral("PersistirListaAlunosAta");
const QString kPersistirAluno = QStringLiteral("PersistirAlunoAta");
const QString kPersistirListaNotas = QStringLiteral("PersistirListaNotasAta");
const QString kPersistirNota = QStringLiteral("PersistirNotaAta");
const QString kExcluirNota = QStringLiteral("ExcluirNotaAta");
const QString kExcluirAta = QStringLiteral("ExcluirAta");
const QString kExcluirAluno = QStringLiteral("ExcluirAlunoAta");

// Main rows (no principal) for every type but NOA; NOA rows otherwise.
QString FiltroTipo(EnTipoAta::Valores tipo, const QString& alias)
{
    // The alias is pasted into the text and not bound, so it has to be a plain SQL name: with A,
    // the main rows give A.CODIGOALUNOATAPRINCIPAL IS NULL.
    return alias + (tipo == EnTipoAta::AtaNoa ? QStringLiteral(".CODIGOALUNOATAPRINCIPAL IS NOT NULL")
                                               : QStringLiteral(".CODIGOALUNOATAPRINCIPAL IS NULL"));
}

// Shared by the two readers of rows. LerAluno asks for each of these columns by name, so one
// removed here must go there too. The list ends without a comma because RecuperarAlunosAta appends
// further columns.
const QString kColunasAluno = QStringLiteral(
    "A.CODIGOALUNOATA, A.CODIGOATA, A.CODIGOALUNO, A.CODIGOALUNOATAPRINCIPAL, A.ORDEM, A.NOMEALUNO, "
    "A.RESULTADOFINAL, A.DESCRICAORESULTADO, A.TOTALFALTA, A.DATASAIDA, A.ESCOLAORIGEM, A.ESCOLADESTINO, "
    "A.SERIEAVANCO");

// Fills the fields that both row readers have in common. Columns are found by name, so their order
// in the SELECT is free. A NULL number arrives as 0 and a NULL text as an empty string.
void LerAluno(const TComandoSQL& comando, TAlunoAta& aluno)
{
    auto campo = [&](const char* nome) { return comando.Campo(QString::fromLatin1(nome)); };
    aluno.SetCodigo(campo("CODIGOALUNOATA").toInt());
    aluno.SetCodigoAta(campo("CODIGOATA").toInt());
    aluno.SetCodigoAluno(campo("CODIGOALUNO").toLongLong());
    // NULL in a main row becomes 0 here; PersistirAlunoAta passes it through CodigoOuNulo on the
    // way back, since FiltroTipo tells the two kinds of row apart by that NULL.
    aluno.SetCodigoAlunoAtaPrincipal(campo("CODIGOALUNOATAPRINCIPAL").toInt());
    aluno.SetOrdem(campo("ORDEM").toInt());
    aluno.SetNomeAluno(campo("NOMEALUNO").toString());
    aluno.SetResultadoFinal(EnResultado::StrToResultado(campo("RESULTADOFINAL").toString()));
    aluno.SetDescricaoResultado(campo("DESCRICAORESULTADO").toString());
    aluno.SetTotalFalta(campo("TOTALFALTA").toString());
    aluno.SetDataSaida(TData::DeQDate(campo("DATASAIDA").toDate()));
    aluno.SetEscolaOrigem(campo("ESCOLAORIGEM").toString());
    aluno.SetEscolaDestino(campo("ESCOLADESTINO").toString());
    aluno.SetSerieAvanco(campo("SERIEAVANCO").toString());
}

// Casting the address gives null, not an exception, when the error is of another kind. Such errors
// simply answer false and ExcluirAta and ExcluirAlunoAta show them as unexpected.
bool ErroDeChaveEstrangeira(const std::exception& erro)
{
    const auto* excecao = dynamic_cast<const Excecao*>(&erro);
    return excecao && TBancoDados::EhViolacaoChaveEstrangeira(*excecao);
}
}  // namespace

// The name of the unit a caller opens around several operations, distinct from the names of the
// single steps above.
const QString TLGAtas::kTransacao = QStringLiteral("ATAS");

// ----- the single instance -----

TLGAtas::TLGAtas() : m_dados(std::make_unique<TDataAccess>())
{
}

TLGAtas::~TLGAtas()
{
    // The other logics are let go before the members of this object are destroyed.
    LiberarDependencias();
    FecharJanelaAoLiberar();
}

// Takes hold of the logics this one works with. RecuperarAta relies on the calendars being
// present, and leaves the calendar unset when they are not.
void TLGAtas::CriarDependencias()
{
    m_registradas.Criar();
    m_calendarios.Criar();
    m_seriesHistorico.Criar();
}

void TLGAtas::LiberarDependencias()
{
    m_registradas.Liberar();
    m_seriesHistorico.Liberar();
    m_calendarios.Liberar();
}

// This method and the two after it act on the same named transaction. A caller opens it here,
// works with the object, and closes it with either ConfirmarTransacao or CancelarTransacao.
bool TLGAtas::IniciarTransacao()
{
    return m_dados->IniciaTransacao(kTransacao);
}

bool TLGAtas::ConfirmarTransacao()
{
    return m_dados->ConfirmaTransacao(kTransacao);
}

bool TLGAtas::CancelarTransacao()
{
    return m_dados->CancelaTransacao(kTransacao);
}

// Plain statements are created here so that m_comandos counts them. Stored procedures do not pass
// through this method, so the code that creates one raises the counter itself; a new procedure
// call must do the same to keep the count right.
std::unique_ptr<TComandoSQL> TLGAtas::NovoSQL(const QString& sql)
{
    ++m_comandos;
    return m_dados->NovoSQL(sql);
}

// Returns the first column of the first row as a number. No row, a NULL and a failed statement all
// give 0, so it suits codes, where 0 means none, and not values for which 0 has a meaning of its
// own.
int TLGAtas::LerInteiro(const QString& sql, const QList<QPair<QString, QVariant>>& parametros)
{
    try {
        auto comando = NovoSQL(sql);
        comando->SetParametros(parametros);
        comando->Executar();
        return comando->Eof() ? 0 : comando->Valor(0).toInt();
    } catch (const DBConnectionException&) {
        // Caught ahead of the general handler so that a lost connection reaches the caller and
        // does not pass for an answer of 0.
        throw;
    } catch (const std::exception&) {
        return 0;
    }
}

// ----- reading -----

std::unique_ptr<TAta> TLGAtas::RecuperarAta(int codigo, EnTipoAta::Valores tipo)
{
    // A code of 0 or below belongs to no stored record, so the answer is null without a trip to
    // the database.
    if (codigo <= 0)
        return nullptr;
    ++m_comandos;
    // One procedure returns the whole heading as output values. There is no handler around it: an
    // error here goes to the caller, whereas RecuperarDisciplinasAta and RecuperarAlunosAta pass
    // on only a lost connection.
    auto procedimento = m_dados->NovoProcedimento(QStringLiteral("PROCRECUPERARATA"));
    procedimento->SetParametro(QStringLiteral("INCODIGOATA"), codigo);
    procedimento->Executar();
    auto campo = [&](const char* nome) { return procedimento->Saida(QString::fromLatin1(nome)); };
    auto texto = [&](const char* nome) { return campo(nome).toString(); };
    auto ata = std::make_unique<TAta>();
    ata->SetCodigo(codigo);
    // The type comes from the caller, not from the database. It must be set before
    // RecuperarAlunosAta runs, since it decides whether the main rows or the NOA rows are read.
    ata->SetTipo(tipo);
    ata->SetCodigoCalendario(campo("OUTCODIGOCALENDARIO").toInt());
    ata->SetCodigoTurma(campo("OUTCODIGOTURMA").toInt());
    ata->SetCodigoTurmaCenso(campo("OUTCODIGOTURMACENSO").toInt());
    ata->SetCodigoEscola(campo("OUTCODIGOESCOLA").toInt());
    ata->SetCodigoCurso(campo("OUTCODIGOCURSO").toInt());
    ata->SetCodigoSerie(campo("OUTCODIGOSERIE").toInt());
    ata->SetAtoAprovacaoEscola(texto("OUTATOAPROVACAOESCOLA"));
    ata->SetDataAprovacaoEscola(TData::DeQDate(campo("OUTDATAAPROVACAOESCOLA").toDate()));
    ata->SetEntidadeMantenedora(texto("OUTENTIDADEMANTENEDORA"));
    ata->SetTurno(EnTurno::StrToTurno(texto("OUTTURNO")));
    ata->SetNomeEscola(texto("OUTNOMEESCOLA"));
    ata->SetNomeCurso(texto("OUTNOMECURSO"));
    ata->SetNomeSerie(texto("OUTNOMESERIE"));
    ata->SetOrdemSerie(campo("OUTORDEMSERIE").toInt());
    ata->SetNomeTurma(texto("OUTNOMETURMA"));
    ata->SetModulo(TiposEnumerados::StrToModulo(texto("OUTMODULO")));
    ata->SetTotalCargaHoraria(texto("OUTTOTALCARGAHORARIA"));
    ata->SetSituacao(EnSituacaoTurma::StrToSituacaoTurma(texto("OUTSITUACAO")));
    ata->SetCodigoTurmaInep(texto("OUTCODIGOTURMAINEP"));
    ata->SetCodigoSerieEtapa(campo("OUTCODIGOSERIEETAPA").toInt());
    ata->SetCodigoTurmaMulti(campo("OUTCODIGOTURMAMULTI").toInt());
    ata->SetTipoMulti(EnTipoMulti::StrToTipoMulti(texto("OUTTIPOMULTI")));
    ata->SetObservacao(texto("OUTOBSERVACAO"));
    ata->SetObservacaoNoa(texto("OUTOBSERVACAONOA"));
    // Copies a signatory only when there is a name. A position or authorization stored without one
    // is ignored, and the object keeps what it was created with.
    const auto signatario = [&](TResponsavelDocumento* responsavel, const char* nome, const char* cargo,
                                const char* autorizacao) {
        if (texto(nome).isEmpty())
            return;
        responsavel->SetNome(texto(nome));
        responsavel->SetCargo(texto(cargo));
        responsavel->SetAutorizacao(texto(autorizacao));
    };
    signatario(ata->ResponsavelAta(), "OUTRESPONSAVELATA", "OUTCARGOATA", "OUTAUTORIZACAOATA");
    signatario(ata->SegundoResponsavelAta(), "OUTSEGUNDORESPONSAVELATA", "OUTSEGUNDOCARGOATA",
               "OUTSEGUNDAAUTORIZACAOATA");
    signatario(ata->ResponsavelEscola(), "OUTRESPONSAVELESCOLA", "OUTCARGOESCOLA", "OUTAUTORIZACAOESCOLA");
    // Closed only now, after the last output value has been read, and before the further
    // statements run.
    procedimento->Fechar();
    // Both lists are looked up by the code set at the top of this method.
    RecuperarDisciplinasAta(*ata);
    RecuperarAlunosAta(*ata);
    if (TLGCalendarios* calendarios = TLGCalendarios::Instancia()) {
        // The calendar logic issues its own command, which NovoSQL does not see. It is added by
        // hand, and only when there is a calendar to look for.
        m_comandos += ata->CodigoCalendario() > 0 ? 1 : 0;
        ata->SetCalendario(calendarios->RecuperarCalendario(ata->CodigoCalendario()));
    }
    return ata;
}

// Appends the columns of the minutes to the object's list, which it does not empty first, so it
// expects a fresh TAta. An error other than a lost connection ends the loading with the columns
// read up to then.
void TLGAtas::RecuperarDisciplinasAta(TAta& ata)
{
    try {
        // Ordering by the key keeps the columns in the same sequence at every reading.
        auto comando = NovoSQL(QStringLiteral("SELECT CODIGODISCIPLINAATA, CODIGODISCIPLINA, NOME, CARGAHORARIA "
                                              "FROM TABDISCIPLINAATA WHERE CODIGOATA = :ATA ORDER BY CODIGODISCIPLINAATA"));
        comando->SetParametro(QStringLiteral("ATA"), ata.Codigo());
        comando->Executar();
        for (; !comando->Eof(); comando->Proximo()) {
            auto disciplina = std::make_unique<TDisciplinaAta>();
            disciplina->SetCodigo(comando->Valor(0).toInt());
            disciplina->SetCodigoAta(ata.Codigo());
            disciplina->SetCodigoDisciplina(comando->Valor(1).toInt());
            disciplina->SetNome(comando->Valor(2).toString());
            disciplina->SetCargaHoraria(comando->Valor(3).toString());
            // The list takes ownership; the local pointer is empty afterwards.
            ata.Disciplinas()->Adicionar(std::move(disciplina));
        }
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception&) {
    }
}

// Two statements for any number of rows: the rows with the students' birth
// dates, then every cell of those rows, handed to their rows by key.
void TLGAtas::RecuperarAlunosAta(TAta& ata)
{
    try {
        // From a row's code to the row itself. The pointers are borrowed from ata.Alunos(), which
        // owns the rows, so nothing may leave that list while the cells are being handed out.
        QHash<int, TAlunoAta*> porCodigo;
        {
            // The LEFT JOIN keeps a row whose student is no longer in TABALUNO; it then has no
            // birth date. An inner join would drop it from the minutes. The enclosing block
            // releases this command before the next one starts.
            auto comando = NovoSQL(QStringLiteral("SELECT ") + kColunasAluno
                                   + QStringLiteral(", A.DATAMATRICULA, A.RECEBIDOTRANSFERENCIA, "
                                                    "A.CODIGOMATRICULAINEP, L.DATANASCIMENTO "
                                                    "FROM TABALUNOATA A LEFT JOIN TABALUNO L ON L.CODIGOALUNO = A.CODIGOALUNO "
                                                    "WHERE A.CODIGOATA = :ATA AND ")
                                   + FiltroTipo(ata.Tipo(), QStringLiteral("A"))
                                   + QStringLiteral(" ORDER BY A.ORDEM, A.NOMEALUNO"));
            comando->SetParametro(QStringLiteral("ATA"), ata.Codigo());
            comando->Executar();
            for (; !comando->Eof(); comando->Proximo()) {
                auto aluno = std::make_unique<TAlunoAta>();
                LerAluno(*comando, *aluno);
                aluno->SetCodigoAta(ata.Codigo());
                aluno->SetDataMatricula(TData::DeQDate(comando->Campo(QStringLiteral("DATAMATRICULA")).toDate()));
                aluno->SetRecebidoTransferencia(
                    ControlUtils::SimNaoParaBool(comando->Campo(QStringLiteral("RECEBIDOTRANSFERENCIA")).toString()));
                // The code is stored as text. Only a text that is entirely a number counts: 123
                // gives 123, while an empty one or 12A gives 0, which PersistirAlunoAta writes
                // back as no code.
                bool numero = false;
                const qint64 inep = comando->Campo(QStringLiteral("CODIGOMATRICULAINEP")).toString().toLongLong(&numero);
                aluno->SetCodigoMatriculaInep(numero ? inep : 0);
                aluno->SetDataNascimento(TData::DeQDate(comando->Campo(QStringLiteral("DATANASCIMENTO")).toDate()));
                // Read before the move in the next line: arguments have no fixed order of
                // evaluation, and after the move the pointer is empty.
                const int codigo = aluno->Codigo();
                porCodigo.insert(codigo, ata.Alunos()->Adicionar(std::move(aluno)));
            }
        }
        // Without rows there are no cells to look for, and the second statement is spared.
        if (porCodigo.isEmpty())
            return;
        // The cells carry the same filter as the rows above. The two must stay alike, or cells
        // would arrive for rows that were not read.
        auto comando = NovoSQL(QStringLiteral(
                                   "SELECT N.CODIGOALUNOATA, N.CODIGODISCIPLINAATA, N.NOTANOA, N.NOTA, N.FALTA "
                                   "FROM TABNOTAATA N JOIN TABALUNOATA A ON A.CODIGOALUNOATA = N.CODIGOALUNOATA "
                                   "WHERE A.CODIGOATA = :ATA AND ")
                               + FiltroTipo(ata.Tipo(), QStringLiteral("A"))
                               + QStringLiteral(" ORDER BY N.CODIGOALUNOATA, N.CODIGODISCIPLINAATA"));
        comando->SetParametro(QStringLiteral("ATA"), ata.Codigo());
        comando->Executar();
        for (; !comando->Eof(); comando->Proximo()) {
            // A code missing from the table gives a null pointer, and its cell is passed over.
            TAlunoAta* aluno = porCodigo.value(comando->Valor(0).toInt());
            if (!aluno)
                continue;
            auto nota = std::make_unique<TNotaAta>();
            nota->SetCodigoAlunoAta(aluno->Codigo());
            nota->SetCodigoDisciplinaAta(comando->Valor(1).toInt());
            nota->SetNotaNoa(ControlUtils::SimNaoParaBool(comando->Valor(2).toString()));
            nota->SetNota(comando->Valor(3).toString());
            nota->SetFalta(comando->Valor(4).toString());
            aluno->Notas()->Adicionar(std::move(nota));
        }
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception&) {
    }
}

// Reads one row by its key, with the common fields only: its cells, enrolment date, transfer mark,
// Inep code and birth date are loaded by RecuperarAlunosAta alone. Null means either that the row
// does not exist or that the reading failed; a lost connection is thrown.
std::unique_ptr<TAlunoAta> TLGAtas::RecuperarAlunoAta(int codigo)
{
    try {
        auto comando = NovoSQL(QStringLiteral("SELECT ") + kColunasAluno
                               + QStringLiteral(" FROM TABALUNOATA A WHERE A.CODIGOALUNOATA = :CODIGO"));
        comando->SetParametro(QStringLiteral("CODIGO"), codigo);
        comando->Executar();
        if (comando->Eof())
            return nullptr;
        auto aluno = std::make_unique<TAlunoAta>();
        LerAluno(*comando, *aluno);
        return aluno;
    } catch (const DBConnectionException&) {
        throw;
    } catch (const std::exception&) {
        return nullptr;
    }
}

// ----- saving -----

bool TLGAtas::PersistirAta(TAta& ata)
{
    // The codes the save hands out (the minutes', its columns' and rows'),
    // taken back when it is refused: the rows behind them are undone.
    const int codigoAnterior = ata.Codigo();
    // Kept by position, in the order of the lists, so neither list may be reordered, shortened or
    // extended while the save runs.
    QList<int> disciplinasAnteriores, alunosAnteriores;
    for (const TDisciplinaAta* disciplina : *ata.Disciplinas())
        disciplinasAnteriores.append(disciplina->Codigo());
    for (const TAlunoAta* aluno : *ata.Alunos())
        alunosAnteriores.append(aluno->Codigo());
    // Puts the codes back as they were. New minutes with code 0 that were given 57 before a row
    // failed return to 0; left at 57, the next attempt would try to alter a record that was rolled
    // back.
    const auto devolverCodigos = [&] {
        ata.SetCodigo(codigoAnterior);
        for (int i = 0; i < ata.Disciplinas()->Count(); ++i)
            ata.Disciplinas()->GetItem(i)->SetCodigo(disciplinasAnteriores.value(i));
        for (int i = 0; i < ata.Alunos()->Count(); ++i)
            ata.Alunos()->GetItem(i)->SetCodigo(alunosAnteriores.value(i));
    };
    try {
        // Encloses the heading, the columns, the rows and the cells. Each way out that does not
        // reach Confirmar leaves it unconfirmed, and the whole save is undone.
        TTransacaoLogica transacao(kPersistirAta);
        ++m_comandos;
        auto procedimento = m_dados->NovoProcedimento(QStringLiteral("PROCPERSISTIRATA"));
        auto par = [&](const char* nome, const QVariant& valor) {
            procedimento->SetParametro(QString::fromLatin1(nome), valor);
        };
        // New minutes send NULL, and the procedure answers with the code in OUTCODIGOATA. For
        // existing ones the same call alters the record.
        par("INCODIGOATA", CodigoOuNulo(ata.Codigo()));
        // An unset calendar is no calendar: NULL, never a key of 0.
        par("INCODIGOCALENDARIO", CodigoOuNulo(ata.CodigoCalendario()));
        par("INCODIGOTURMA", CodigoOuNulo(ata.CodigoTurma()));
        par("INCODIGOTURMACENSO", CodigoOuNulo(ata.CodigoTurmaCenso()));
        par("INCODIGOESCOLA", CodigoOuNulo(ata.CodigoEscola()));
        par("INCODIGOCURSO", CodigoOuNulo(ata.CodigoCurso()));
        par("INCODIGOSERIE", CodigoOuNulo(ata.CodigoSerie()));
        par("INCODIGOTURMAMULTI", CodigoOuNulo(ata.CodigoTurmaMulti()));
        par("INDATAAPROVACAOESCOLA", DataOuNulo(ata.DataAprovacaoEscola()));
        par("INNOMEESCOLA", ata.NomeEscola());
        par("INATOAPROVACAOESCOLA", ata.AtoAprovacaoEscola());
        par("INENTIDADEMANTENEDORA", ata.EntidadeMantenedora());
        par("INNOMECURSO", ata.NomeCurso());
        par("INNOMESERIE", ata.NomeSerie());
        par("INNOMETURMA", ata.NomeTurma());
        par("INTOTALCARGAHORARIA", ata.TotalCargaHoraria());
        par("INCODIGOTURMAINEP", ata.CodigoTurmaInep());
        par("INOBSERVACAO", ata.Observacao());
        par("INOBSERVACAONOA", ata.ObservacaoNoa());
        par("INORDEMSERIE", ata.OrdemSerie());
        par("INCODIGOSERIEETAPA", ata.CodigoSerieEtapa());
        par("INTURNO", EnTurno::ToStr(ata.Turno()));
        par("INMODULO", TiposEnumerados::ModuloToStr(ata.Modulo()));
        par("INSITUACAO", EnSituacaoTurma::ToStr(ata.Situacao()));
        par("INTIPOMULTI", EnTipoMulti::ToStr(ata.TipoMulti()));
        const auto signatario = [&](const TResponsavelDocumento* responsavel, const char* nome, const char* cargo,
                                    const char* autorizacao) {
            // Without a signatory object the three values go as NULL. One that exists but is blank
            // goes as its own texts, which RecuperarAta skips when the name is empty.
            par(nome, responsavel ? QVariant(responsavel->Nome()) : QVariant());
            par(cargo, responsavel ? QVariant(responsavel->Cargo()) : QVariant());
            par(autorizacao, responsavel ? QVariant(responsavel->Autorizacao()) : QVariant());
        };
        signatario(ata.ResponsavelAta(), "INRESPONSAVELATA", "INCARGOATA", "INAUTORIZACAOATA");
        signatario(ata.SegundoResponsavelAta(), "INSEGUNDORESPONSAVELATA", "INSEGUNDOCARGOATA",
                   "INSEGUNDAAUTORIZACAOATA");
        signatario(ata.ResponsavelEscola(), "INRESPONSAVELESCOLA", "INCARGOESCOLA", "INAUTORIZACAOESCOLA");
        procedimento->Executar();
        // The code has to be known before the lists are saved, because each column and row stores
        // it. It is read while the procedure is still open.
        ata.SetCodigo(procedimento->Saida(QStringLiteral("OUTCODIGOATA")).toInt());
        procedimento->Fechar();

        bool sucesso = true;
        {
            // Columns go before rows, since the cells saved with each row refer to a column by its
            // code.
            TTransacaoLogica lista(kPersistirListaDisciplinas);
            // The flag in the condition stops the loop at the first column refused. Unlike the
            // rows below, every column is sent, whether it changed or not.
            for (int i = 0; sucesso && i < ata.Disciplinas()->Count(); ++i) {
                TDisciplinaAta* disciplina = ata.Disciplinas()->GetItem(i);
                disciplina->SetCodigoAta(ata.Codigo());
                sucesso = PersistirDisciplinaAta(*disciplina);
            }
            if (sucesso)
                lista.Confirmar();
        }
        if (sucesso) {
            TTransacaoLogica lista(kPersistirListaAlunos);
            for (TAlunoAta* aluno : *ata.Alunos()) {
                // A row without a pending action is passed over together with its cells. Whoever
                // changes a cell must therefore also mark its row, or the change is not saved.
                if (aluno->Acoes().Vazio())
                    continue;
                aluno->SetCodigoAta(ata.Codigo());
                // The assignment is intended: the result is kept for the checks after the loop as
                // well as tested here.
                if (!(sucesso = PersistirAlunoAta(*aluno)))
                    break;
            }
            if (sucesso)
                lista.Confirmar();
        }
        // The list transactions have already ended unconfirmed at this point; returning ends the
        // outer one in the same way.
        if (!sucesso) {
            devolverCodigos();
            return false;
        }
        transacao.Confirmar();
        return true;
    } catch (const std::exception&) {
        // Every error ends here as false, a lost connection included, in contrast to the readers,
        // which throw it. The caller learns only that nothing was saved.
        devolverCodigos();
        return false;
    }
}

// Inserts or alters one column of the minutes. CodigoAta must already be filled in, as
// PersistirAta does before each call, because it is sent as it stands and not turned into NULL.
bool TLGAtas::PersistirDisciplinaAta(TDisciplinaAta& disciplina)
{
    const int anterior = disciplina.Codigo();
    try {
        TTransacaoLogica transacao(kPersistirDisciplina);
        ++m_comandos;
        auto procedimento = m_dados->NovoProcedimento(QStringLiteral("PROCPERSISTIRDISCIPLINAATA"));
        procedimento->SetParametro(QStringLiteral("INCODIGODISCIPLINAATA"), CodigoOuNulo(disciplina.Codigo()));
        procedimento->SetParametro(QStringLiteral("INCODIGOATA"), disciplina.CodigoAta());
        procedimento->SetParametro(QStringLiteral("INCODIGODISCIPLINA"), CodigoOuNulo(disciplina.CodigoDisciplina()));
        procedimento->SetParametro(QStringLiteral("INNOME"), disciplina.Nome());
        procedimento->SetParametro(QStringLiteral("INCARGAHORARIA"), disciplina.CargaHoraria());
        procedimento->Executar();
        // Within a larger save this code is still provisional: if a later step fails, PersistirAta
        // puts the old one back even though this method succeeded.
        disciplina.SetCodigo(procedimento->Saida(QStringLiteral("OUTCODIGODISCIPLINAATA")).toInt());
        procedimento->Fechar();
        transacao.Confirmar();
        return true;
    } catch (const std::exception&) {
        // The code may have been replaced before the failure, for instance when the confirmation
        // is what failed.
        disciplina.SetCodigo(anterior);
        return false;
    }
}

// Saves one row and then its cells as a unit: a refused cell also undoes the row. CodigoAta must
// be set beforehand. The row goes first because a new one gets its code from the procedure, and
// the cells are stored under that code.
bool TLGAtas::PersistirAlunoAta(TAlunoAta& aluno)
{
    const int anterior = aluno.Codigo();
    try {
        TTransacaoLogica transacao(kPersistirAluno);
        ++m_comandos;
        auto procedimento = m_dados->NovoProcedimento(QStringLiteral("PROCPERSISTIRALUNOATA"));
        auto par = [&](const char* nome, const QVariant& valor) {
            procedimento->SetParametro(QString::fromLatin1(nome), valor);
        };
        par("INCODIGOALUNOATA", CodigoOuNulo(aluno.Codigo()));
        // Main rows have no principal and must store NULL here, as FiltroTipo recognises them by
        // it. A 0 would make them show up among the NOA rows.
        par("INCODIGOALUNOATAPRINCIPAL", CodigoOuNulo(aluno.CodigoAlunoAtaPrincipal()));
        par("INCODIGOALUNO", aluno.CodigoAluno());
        par("INCODIGOATA", aluno.CodigoAta());
        // A position of 0 means that none was given.
        par("INORDEM", CodigoOuNulo(aluno.Ordem()));
        par("INNOMEALUNO", aluno.NomeAluno());
        par("INTOTALFALTA", aluno.TotalFalta());
        par("INDESCRICAORESULTADO", aluno.DescricaoResultado());
        par("INESCOLAORIGEM", aluno.EscolaOrigem());
        par("INESCOLADESTINO", aluno.EscolaDestino());
        par("INSERIEAVANCO", aluno.SerieAvanco());
        par("INRESULTADOFINAL", EnResultado::ToStr(aluno.ResultadoFinal()));
        par("INDATASAIDA", DataOuNulo(aluno.DataSaida()));
        par("INDATAMATRICULA", DataOuNulo(aluno.DataMatricula()));
        par("INRECEBIDOTRANSFERENCIA", ControlUtils::BoolParaSimNao(aluno.RecebidoTransferencia()));
        // Written as digits, because the column holds text. With no code, an empty string goes,
        // not the text 0.
        par("INCODIGOMATRICULAINEP",
            aluno.CodigoMatriculaInep() > 0 ? QString::number(aluno.CodigoMatriculaInep()) : QString());
        procedimento->Executar();
        aluno.SetCodigo(procedimento->Saida(QStringLiteral("OUTCODIGOALUNOATA")).toInt());
        procedimento->Fechar();

        bool sucesso = true;
        {
            TTransacaoLogica lista(kPersistirListaNotas);
            for (TNotaAta* nota : *aluno.Notas()) {
                // Set again for each cell, as a new row had no code when its cells were created.
                nota->SetCodigoAlunoAta(aluno.Codigo());
                // Only a cell whose single action is deletion is deleted. One with no action, or
                // with deletion beside another action, goes to PersistirNotaAta and is written.
                const bool exclusao = nota->Acoes() == EnAcoes{EnAcao::Exclusao};
                if (!(sucesso = exclusao ? ExcluirNotaAta(*nota) : PersistirNotaAta(*nota)))
                    break;
            }
            if (sucesso)
                lista.Confirmar();
        }
        if (!sucesso) {
            // The cells' code is not reset here; the next attempt assigns it again before saving
            // them.
            aluno.SetCodigo(anterior);
            return false;
        }
        transacao.Confirmar();
        return true;
    } catch (const std::exception&) {
        aluno.SetCodigo(anterior);
        return false;
    }
}

// A cell has no code of its own: the pair of row and column identifies it. That is why the object
// can be constant and there is nothing to restore on failure. Both codes must be final, so the row
// and its column have to be saved first.
bool TLGAtas::PersistirNotaAta(const TNotaAta& nota)
{
    try {
        TTransacaoLogica transacao(kPersistirNota);
        ++m_comandos;
        auto procedimento = m_dados->NovoProcedimento(QStringLiteral("PROCPERSISTIRNOTAATA"));
        procedimento->SetParametro(QStringLiteral("INCODIGOALUNOATA"), nota.CodigoAlunoAta());
        procedimento->SetParametro(QStringLiteral("INCODIGODISCIPLINAATA"), nota.CodigoDisciplinaAta());
        procedimento->SetParametro(QStringLiteral("INNOTANOA"), ControlUtils::BoolParaSimNao(nota.NotaNoa()));
        // The mark and the absences travel as text, the way they were read, without rounding or
        // conversion.
        procedimento->SetParametro(QStringLiteral("INNOTA"), nota.Nota());
        procedimento->SetParametro(QStringLiteral("INFALTA"), nota.Falta());
        procedimento->Executar();
        procedimento->Fechar();
        transacao.Confirmar();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Deletes by the same pair of keys that PersistirNotaAta writes with. A cell that was never stored
// matches nothing, and the answer is still true, so deleting one added and removed in the same
// session does not stop the save.
bool TLGAtas::ExcluirNotaAta(const TNotaAta& nota)
{
    try {
        TTransacaoLogica transacao(kExcluirNota);
        auto comando = NovoSQL(QStringLiteral("DELETE FROM TABNOTAATA WHERE CODIGOALUNOATA = :ALUNO "
                                              "AND CODIGODISCIPLINAATA = :DISCIPLINA"));
        comando->SetParametro(QStringLiteral("ALUNO"), nota.CodigoAlunoAta());
        comando->SetParametro(QStringLiteral("DISCIPLINA"), nota.CodigoDisciplinaAta());
        comando->Executar();
        transacao.Confirmar();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// ----- deleting -----

bool TLGAtas::ExcluirAta(int codigo)
{
    // The error decides what the user sees: a foreign key still pointing at the record gives a
    // plain notice, anything else the unexpected-error message. In both cases the transaction ends
    // unconfirmed. A code that does not exist deletes nothing and counts as success.
    try {
        TTransacaoLogica transacao(kExcluirAta);
        auto comando = NovoSQL(QStringLiteral("DELETE FROM TABATA WHERE CODIGOATA = :CODIGO"));
        comando->SetParametro(QStringLiteral("CODIGO"), codigo);
        comando->Executar();
        transacao.Confirmar();
        return true;
    } catch (const DBConnectionException&) {
        // A lost connection answers false without a message from here. The handler has to stay
        // ahead of the general one, which would show the error.
        return false;
    } catch (const std::exception& erro) {
        if (ErroDeChaveEstrangeira(erro))
            TMensagem::Aviso(AvisoExclusaoFeminino(QStringLiteral("ata da turma")));
        else
            TMensagem::ErroInesperado(erro, QStringLiteral("excluir a ata de resultados finais"));
        return false;
    }
}

// Same course as ExcluirAta, for a single row: the answer is true after the commit, and a refusal
// is explained to the user before false is returned, except when the connection is lost.
bool TLGAtas::ExcluirAlunoAta(int codigo)
{
    try {
        TTransacaoLogica transacao(kExcluirAluno);
        auto comando = NovoSQL(QStringLiteral("DELETE FROM TABALUNOATA WHERE CODIGOALUNOATA = :CODIGO"));
        comando->SetParametro(QStringLiteral("CODIGO"), codigo);
        comando->Executar();
        transacao.Confirmar();
        return true;
    } catch (const DBConnectionException&) {
        return false;
    } catch (const std::exception& erro) {
        // A row may still be referred to, for example by a NOA row that names it as its principal;
        // where the database refuses for such a reason, the notice says so in place of a raw
        // error.
        if (ErroDeChaveEstrangeira(erro))
            TMensagem::Aviso(AvisoExclusaoMasculino(QStringLiteral("aluno da ata")));
        else
            TMensagem::ErroInesperado(erro, QStringLiteral("excluir o aluno da ata de resultados finais"));
        return false;
    }
}

// ----- services -----

int TLGAtas::RecuperarCodigoAtaTurma(int codigoTurma)
{
    // A class lives on from year to year: its minutes are those of its
    // course's calendar (or of none); an earlier year's stay closed.
    return LerInteiro(QStringLiteral("SELECT FIRST 1 A.CODIGOATA FROM TABATA A "
                                     "LEFT JOIN TABTURMA T ON T.CODIGOTURMA = A.CODIGOTURMA "
                                     "LEFT JOIN TABSERIE S ON S.CODIGOSERIE = T.CODIGOSERIE "
                                     "LEFT JOIN TABCURSO C ON C.CODIGOCURSO = S.CODIGOCURSO "
                                     "WHERE A.CODIGOTURMA = :TURMA AND (C.CODIGOCALENDARIO IS NULL "
                                     "OR A.CODIGOCALENDARIO IS NULL OR A.CODIGOCALENDARIO = C.CODIGOCALENDARIO) "
                                     "ORDER BY IIF(A.CODIGOCALENDARIO = C.CODIGOCALENDARIO, 0, 1), A.CODIGOATA"),
                      {{QStringLiteral("TURMA"), codigoTurma}});
}

// Finds the main row of a student in given minutes; the NOA rows are left out, since the same
// student can have both. The answer is 0 when there is none or the query fails.
int TLGAtas::RecuperarCodigoAlunoAta(qint64 codigoAluno, int codigoAta)
{
    // Should a student have two main rows, the one with the lowest code is taken, so repeated
    // calls agree.
    return LerInteiro(QStringLiteral("SELECT FIRST 1 CODIGOALUNOATA FROM TABALUNOATA WHERE CODIGOALUNO = :ALUNO "
                                     "AND CODIGOATA = :ATA AND CODIGOALUNOATAPRINCIPAL IS NULL ORDER BY CODIGOALUNOATA"),
                      {{QStringLiteral("ALUNO"), codigoAluno}, {QStringLiteral("ATA"), codigoAta}});
}

// Has the database create the minutes of a class and returns their code. Any failure, a lost
// connection included, gives 0, so the caller must test the result before passing it to
// RecuperarAta, which answers null for it.
int TLGAtas::CriarAtaPorTurma(int codigoTurma)
{
    try {
        TTransacaoLogica transacao(QStringLiteral("CriarAtaPorTurma"));
        ++m_comandos;
        auto procedimento = m_dados->NovoProcedimento(QStringLiteral("PROCCRIARATATURMA"));
        procedimento->SetParametro(QStringLiteral("INCODIGOTURMA"), codigoTurma);
        procedimento->Executar();
        // Taken before the procedure is closed, and returned only after the commit has gone
        // through.
        const int codigo = procedimento->Saida(QStringLiteral("OUTCODIGOATA")).toInt();
        procedimento->Fechar();
        transacao.Confirmar();
        return codigo;
    } catch (const std::exception&) {
        return 0;
    }
}

// The common path of the four methods below, for procedures whose outcome is only success or
// failure: open the named transaction, bind the values, run, commit. Errors of every kind become
// false and nothing is shown, so telling the user is up to the caller. Procedures with an output
// value, such as the one in CriarAtaPorTurma, cannot use it.
bool TLGAtas::ExecutarProcedimento(const QString& transacao, const QString& nome,
                                   const QList<QPair<QString, QVariant>>& parametros)
{
    try {
        TTransacaoLogica guarda(transacao);
        ++m_comandos;
        auto procedimento = m_dados->NovoProcedimento(nome);
        // Values are bound by name, so the order of the list does not matter but the names must
        // match those of the procedure.
        for (const auto& [parametro, valor] : parametros)
            procedimento->SetParametro(parametro, valor);
        procedimento->Executar();
        procedimento->Fechar();
        guarda.Confirmar();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// Generates the minutes of one class. A calendar code of 0 and an unset reference date are passed
// through CodigoOuNulo and DataOuNulo, so that missing values arrive as NULL; the situation is
// sent as given.
bool TLGAtas::GerarAtaTurma(int codigoTurma, int codigoCalendario, const QString& situacao, TData dataReferencia)
{
    return ExecutarProcedimento(QStringLiteral("GerarAtaTurma"), QStringLiteral("PROCGERARATATURMA"),
                                {{QStringLiteral("INCODIGOTURMA"), codigoTurma},
                                 {QStringLiteral("INCODIGOCALENDARIO"), CodigoOuNulo(codigoCalendario)},
                                 {QStringLiteral("INSITUACAO"), situacao},
                                 {QStringLiteral("INDATAREFERENCIA"), DataOuNulo(dataReferencia)}});
}

// The counterpart of GerarAtaTurma for a whole course, in a single transaction: if the procedure
// fails, no class keeps minutes generated by this call.
bool TLGAtas::GerarAtas(int codigoCurso, int codigoCalendario, TData dataReferencia)
{
    return ExecutarProcedimento(QStringLiteral("GerarAtas"), QStringLiteral("PROCGERARATAS"),
                                {{QStringLiteral("INCODIGOCURSO"), codigoCurso},
                                 {QStringLiteral("INCODIGOCALENDARIO"), CodigoOuNulo(codigoCalendario)},
                                 {QStringLiteral("INDATAREFERENCIA"), DataOuNulo(dataReferencia)}});
}

// Both codes are sent unchanged, with no conversion of 0 to NULL, so the minutes and the row
// should already be saved.
bool TLGAtas::AtualizarHistoricoAluno(int codigoAta, int codigoAlunoAta)
{
    return ExecutarProcedimento(QStringLiteral("AtualizarHistoricoAluno"), QStringLiteral("PROCATUALIZARHISTORICOPORATA"),
                                {{QStringLiteral("INCODIGOATA"), codigoAta},
                                 {QStringLiteral("INCODIGOALUNOATA"), codigoAlunoAta}});
}

// Takes the same pair of codes as AtualizarHistoricoAluno and works on the student's history; the
// minutes' row itself is deleted by ExcluirAlunoAta.
bool TLGAtas::ExcluirHistoricoAlunoPorAta(int codigoAta, int codigoAlunoAta)
{
    return ExecutarProcedimento(QStringLiteral("ExcluirHistoricoAlunoPorAta"), QStringLiteral("PROCEXCLUIRHISTORICOPORATA"),
                                {{QStringLiteral("INCODIGOATA"), codigoAta},
                                 {QStringLiteral("INCODIGOALUNOATA"), codigoAlunoAta}});
}

// Class-diary entities: students and results of a diary, and the shared XML
// document that a writer thread marks and saves.
#include "ClsDocumentoDiario.h"
#include "ClsDocumentoXMLCompartilhado.h"
#include "ClsListaAlunosDiario.h"
#include "ClsListaNotasDiario.h"

#include <QFile>
#include <QTemporaryDir>

#include <libxml/tree.h>

#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace {

// A result matches when its student has the given id, and the first match in list order wins. A
// null list, an empty list and an unknown id all give null, so callers have to check the pointer
// before they use it.
TEST(ListaNotasDiario, PorAlunoDaOPrimeiroResultadoDoAluno)
{
    TListaAlunosDiario alunos;
    TAlunoDiario* ana = alunos.NovoAluno();
    // Larger than 32 bits can hold: if one side of the comparison cut it to 32 bits, it would
    // become 705032705 and the search for this student further down would find nothing.
    ana->SetId(5000000001LL);
    TAlunoDiario* bia = alunos.NovoAluno();
    bia->SetId(7);
    EXPECT_EQ(alunos.Quantidade(), 2);
    EXPECT_EQ(alunos.PorId(7), bia);

    EXPECT_EQ(TListaNotasDiario::PorAluno(nullptr, 7), nullptr);
    TListaNotasDiario notas;
    EXPECT_EQ(notas.PorAluno(7), nullptr);

    // Added first on purpose: the searches below must step over a null student before they can
    // reach a match.
    TNotaDiario* semAluno = notas.NovaNota();  // a result not yet tied to a student
    semAluno->SetNotaFinal(QStringLiteral("1,0"));
    TNotaDiario* primeira = notas.NovaNota();
    primeira->SetAluno(bia);
    primeira->SetNotaFinal(QStringLiteral("8,5"));
    primeira->SetTotalFaltas(3);
    // A second result for the same student, with no grade. It must not hide the earlier one when
    // id 7 is searched.
    notas.NovaNota()->SetAluno(bia);
    notas.NovaNota()->SetAluno(ana);

    EXPECT_EQ(notas.PorAluno(7), primeira);
    EXPECT_EQ(notas.PorAluno(5000000001LL)->Aluno(), ana);
    EXPECT_EQ(notas.PorAluno(8), nullptr);
    // Id 0 must not pair up with the result that has no student.
    EXPECT_EQ(notas.PorAluno(0), nullptr);
}

// The º is the single byte BA, as ISO-8859-1 writes it, so this text is not valid UTF-8. The space
// after \xBA matters too: a hex escape takes every hex digit that follows, and the B of BIMESTRE
// is one. IMPORTADO starts as FALSE, so a later TRUE proves that a mark was written and saved.
const char* const Diario =
    "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n"
    "<DIARIOELETRONICO VERSAO=\"1.4\">\n"
    "  <DIARIO ID=\"3\"><BIMESTRES><BIMESTRE IMPORTADO=\"FALSE\"><ID>9</ID><NOME>1\xBA BIMESTRE</NOME>"
    "</BIMESTRE></BIMESTRES></DIARIO>\n"
    "</DIARIOELETRONICO>\n";

// Gives each test its own temporary directory with a new copy of the XML above, so a test may
// overwrite the file or change the directory's permissions without touching its neighbours.
class DocumentoXML : public testing::Test {
protected:
    void SetUp() override
    {
        // A fatal failure here makes GoogleTest skip the test body, which could not work without
        // the file.
        ASSERT_TRUE(m_pasta.isValid());
        m_arquivo = m_pasta.filePath(QStringLiteral("diario.xml"));
        QFile arquivo(m_arquivo);
        ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
        // The bytes go out as they are, up to the terminating zero. The local QFile closes at the
        // end of SetUp, so the data is on disk before a test loads it.
        arquivo.write(Diario);
    }

    // Reads the file again on every call. A test that saves and then calls this sees what reached
    // the disk, not the tree it still has in memory. The result is a shared pointer because writer
    // threads keep references of their own.
    std::shared_ptr<TDocumentoXMLCompartilhado> Carregar()
    {
        return std::make_shared<TDocumentoXMLCompartilhado>(XmlUtils::CriarDocumento(m_arquivo, false));
    }

    // Works on the bare document and takes no lock itself, so for a shared document it is called
    // from inside Usar.
    static QString Importado(TDocumentoXML& documento)
    {
        return XmlUtils::LerTexto(documento.Raiz(), QStringLiteral("/DIARIOELETRONICO/DIARIO[@ID=3]/BIMESTRES/BIMESTRE[ID=9]/@IMPORTADO"));
    }

    // ASSERT_NE needs a function that returns void, and on failure it leaves just this helper: the
    // calling test is marked as failed but goes on.
    static void Marcar(TDocumentoXML& documento, bool importado)
    {
        xmlNodePtr atributo = XmlUtils::SelecionarNo(
            documento.Raiz(), QStringLiteral("/DIARIOELETRONICO/DIARIO[@ID=3]/BIMESTRES/BIMESTRE[ID=9]/@IMPORTADO"));
        ASSERT_NE(atributo, nullptr);
        XmlUtils::EscreverBooleano(atributo, importado);
    }

    // Removes the directory and its contents when the fixture is destroyed, which needs write
    // permission on the directory.
    QTemporaryDir m_pasta;
    QString m_arquivo;
};

TEST_F(DocumentoXML, GuardaONomeDoArquivoESalvaNaMesmaCodificacao)
{
    auto documento = Carregar();
    EXPECT_EQ(documento->NomeArquivo(), m_arquivo);
    // A null document is refused on construction, so it cannot surface later inside Usar or
    // Salvar.
    EXPECT_THROW(TDocumentoXMLCompartilhado(nullptr), EErroDocumentoXML);

    documento->Usar([](TDocumentoXML& xml) { Marcar(xml, true); });
    documento->Salvar(m_arquivo);

    // A second load, independent of the tree that was marked, shows that the change went through
    // the file.
    auto relido = Carregar();
    EXPECT_EQ(relido->Usar([](TDocumentoXML& xml) { return Importado(xml); }), QStringLiteral("TRUE"));
    EXPECT_EQ(relido->Usar([](TDocumentoXML& xml) {
        return XmlUtils::LerTexto(xml.Raiz(), QStringLiteral("//BIMESTRE/NOME"));
    }), QString::fromUtf8("1º BIMESTRE"));
    // The raw bytes are checked because a file rewritten in UTF-8 would still parse to the same
    // text. There the º would be the bytes C2 BA, and the search for 1 followed directly by BA
    // would fail.
    QFile bruto(m_arquivo);
    ASSERT_TRUE(bruto.open(QIODevice::ReadOnly));
    const QByteArray conteudo = bruto.readAll();
    EXPECT_TRUE(conteudo.contains("ISO-8859-1"));
    EXPECT_TRUE(conteudo.contains("1\xBA BIMESTRE"));
}

// The tree in memory is already marked TRUE when both saves fail, so a partial write would show up
// in the comparison with the original bytes.
TEST_F(DocumentoXML, SalvarQueFalhaDeixaOArquivoAnteriorInteiro)
{
    auto documento = Carregar();
    documento->Usar([](TDocumentoXML& xml) { Marcar(xml, true); });
    // The directories sem/pasta do not exist, so no file can be created there.
    EXPECT_THROW(documento->Salvar(m_pasta.filePath(QStringLiteral("sem/pasta/diario.xml"))), EErroDocumentoXML);

    // Without write permission on the directory no new file can be created in it, although
    // diario.xml itself stays writable. A save that overwrote the file in place would succeed
    // here, so the expected exception also requires that the new content is first written to
    // another file.
    QFile::setPermissions(m_pasta.path(), QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const bool semEscrita = !QFile(m_pasta.filePath(QStringLiteral("teste"))).open(QIODevice::WriteOnly);
    if (semEscrita) {  // not when the tests run with rights that ignore the mode
        EXPECT_THROW(documento->Salvar(m_arquivo), EErroDocumentoXML);
    }
    // Restored before the checks that can end the test early, so that the temporary directory can
    // be removed.
    QFile::setPermissions(m_pasta.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);

    QFile original(m_arquivo);
    ASSERT_TRUE(original.open(QIODevice::ReadOnly));
    EXPECT_EQ(original.readAll(), QByteArray(Diario));
}

TEST_F(DocumentoXML, CopiaSeparadaEEscritoresConcorrentes)
{
    auto documento = Carregar();
    std::unique_ptr<TDocumentoXML> copia = documento->Copiar();
    Marcar(*copia, true);
    EXPECT_EQ(Importado(*copia), QStringLiteral("TRUE"));
    // Still FALSE after the copy was marked: the two trees share no nodes.
    EXPECT_EQ(documento->Usar([](TDocumentoXML& xml) { return Importado(xml); }), QStringLiteral("FALSE"));

    // Writer threads hold their own reference: the GUI side may drop its
    // own while they run. Each marks and saves under the one lock.
    std::vector<std::thread> escritores;
    for (int i = 0; i < 4; ++i) {
        // Captured by value, so each thread owns a reference and the document lives until the last
        // owner lets go.
        std::shared_ptr<TDocumentoXMLCompartilhado> referencia = documento;
        escritores.emplace_back([referencia, i, arquivo = m_arquivo] {
            // Neighbouring threads write opposite values in the same round: at vez 0, thread 0
            // marks TRUE and thread 1 marks FALSE. Marking and saving are two separate calls, so
            // another thread may mark in between and a save can write that thread's value.
            for (int vez = 0; vez < 25; ++vez) {
                referencia->Usar([&](TDocumentoXML& xml) { Marcar(xml, (i + vez) % 2 == 0); });
                referencia->Salvar(arquivo);
            }
        });
    }
    // From here the threads' references keep the document alive, perhaps while they are still
    // saving.
    documento.reset();
    // Joining is needed before the file is read, and also because destroying a joinable
    // std::thread ends the program.
    for (std::thread& escritor : escritores)
        escritor.join();

    auto relido = Carregar();
    const QString valor = relido->Usar([](TDocumentoXML& xml) { return Importado(xml); });
    // The final value depends on scheduling: the last mark is TRUE for threads 0 and 2, FALSE for
    // 1 and 3. What counts is that the file loads and holds one of the two.
    EXPECT_TRUE(valor == QStringLiteral("TRUE") || valor == QStringLiteral("FALSE")) << valor.toStdString();
}

// A new diary already has its lists, empty, while the single objects such as the class start as
// null.
TEST(Diario, NovoDiarioVazioESubstituicaoDasListas)
{
    TDiario diario;
    ASSERT_NE(diario.Disciplinas(), nullptr);
    EXPECT_EQ(diario.Disciplinas()->Quantidade(), 0);
    EXPECT_EQ(diario.Alunos()->Quantidade(), 0);
    EXPECT_EQ(diario.Periodos()->Quantidade(), 0);
    EXPECT_EQ(diario.Serie(), nullptr);
    EXPECT_EQ(diario.Turma(), nullptr);
    EXPECT_EQ(diario.DisciplinaPrincipal(), nullptr);

    diario.Disciplinas()->NovaDisciplina()->SetNome(QStringLiteral("ANTIGA"));
    auto lidas = std::make_unique<TListaDisciplina>();
    TDisciplina* artes = lidas->NovaDisciplina();
    artes->SetNome(QStringLiteral("ARTES"));
    diario.SetDisciplinas(std::move(lidas));
    ASSERT_EQ(diario.Disciplinas()->Quantidade(), 1);
    EXPECT_EQ(diario.DisciplinaPrincipal(), artes);  // the only discipline names the diary
    // Null means an empty list here, so the getter can still be dereferenced afterwards.
    diario.SetDisciplinas(nullptr);
    EXPECT_EQ(diario.Disciplinas()->Quantidade(), 0);

    auto alunos = std::make_unique<TListaAlunosDiario>();
    alunos->NovoAluno()->SetId(7);
    diario.SetAlunos(std::move(alunos));
    diario.SetPeriodos(std::make_unique<TListaPeriodosLetivos>());
    diario.Periodos()->NovoPeriodo();
    auto turma = std::make_unique<TTurmaRegular>();
    turma->SetNome(QStringLiteral("5º A"));
    diario.SetTurma(std::move(turma));
    diario.SetSerie(std::make_unique<TSerie>());
    EXPECT_EQ(diario.Alunos()->PorId(7)->Id(), 7);
    EXPECT_EQ(diario.Periodos()->Quantidade(), 1);
    EXPECT_NE(diario.Turma(), nullptr);
    EXPECT_NE(diario.Serie(), nullptr);
}

// The diary document owns its lists and people but shares the XML tree, which may outlive it.
TEST_F(DocumentoXML, DocumentoDiarioGuardaArquivoDatasEDiarios)
{
    auto documento = std::make_unique<TDocumentoDiario>(XmlUtils::CriarDocumento(m_arquivo, false),
                                                        QStringLiteral("1.4"), QTime(14, 30, 5), TData(2024, 6, 1));
    EXPECT_EQ(documento->CaminhoArquivo(), m_arquivo);
    EXPECT_EQ(documento->Versao(), QStringLiteral("1.4"));
    EXPECT_EQ(documento->HoraCriacao(), QTime(14, 30, 5));
    EXPECT_EQ(documento->DataCriacao(), TData(2024, 6, 1));
    ASSERT_NE(documento->Diarios(), nullptr);
    EXPECT_EQ(documento->Diarios()->Quantidade(), 0);
    EXPECT_EQ(documento->Professor(), nullptr);
    EXPECT_EQ(documento->Escola(), nullptr);
    EXPECT_EQ(documento->Curso(), nullptr);

    auto professor = std::make_unique<TServidor>();
    professor->SetNome(QStringLiteral("ANA"));
    documento->SetProfessor(std::move(professor));
    documento->SetEscola(std::make_unique<TEscola>());
    documento->SetCurso(std::make_unique<TCurso>());
    // Goes into the list that is replaced below; the later search for id 1 must therefore find
    // nothing.
    documento->Diarios()->NovoDiario()->SetId(1);
    auto lidos = std::make_unique<TListaDiarios>();
    TDiario* tres = lidos->NovoDiario();
    tres->SetId(3);
    tres->SetModelo(EnModeloDiarioXml::ModeloMarinco);
    documento->SetDiarios(std::move(lidos));  // the first list is freed
    ASSERT_EQ(documento->Diarios()->Quantidade(), 1);
    EXPECT_EQ(documento->Diarios()->PorId(3), tres);
    EXPECT_EQ(documento->Diarios()->PorId(1), nullptr);
    EXPECT_EQ(documento->Professor()->Nome(), QStringLiteral("ANA"));
    documento->SetDiarios(nullptr);
    EXPECT_EQ(documento->Diarios()->Quantidade(), 0);

    // A writer that took the document's XML keeps it after the window frees
    // the diary document, and saves it.
    std::shared_ptr<TDocumentoXMLCompartilhado> xml = documento->DocumentoXML();
    std::thread escritor([xml, arquivo = m_arquivo] {
        xml->Usar([](TDocumentoXML& arvore) { Marcar(arvore, true); });
        xml->Salvar(arquivo);
    });
    // May run before, during or after the writer's work; the order must not matter, since the
    // thread holds its own reference.
    documento.reset();
    escritor.join();
    EXPECT_EQ(Carregar()->Usar([](TDocumentoXML& arvore) { return Importado(arvore); }), QStringLiteral("TRUE"));

    EXPECT_THROW(TDocumentoDiario(std::shared_ptr<TDocumentoXMLCompartilhado>(), QString(), QTime(), TData()),
                 EErroDocumentoXML);
}

}  // namespace

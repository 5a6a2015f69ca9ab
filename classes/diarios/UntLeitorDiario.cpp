/*
 * Turns a diary file into objects, or raises an exception that tells the user why it was refused.
 * LerDocumento and LerNotas both enter through AbrirDocumento, so a file is checked again each
 * time it is read. LerDocumento builds the whole document and refuses one that lacks required
 * parts. LerNotas goes back to the file for one diary, period and discipline, and ties the totals
 * found to the students already loaded.
 */
#include "UntLeitorDiario.h"

#include "ClsXMLUtils.h"
#include "UntElementosDiario.h"
#include "UntExcecoes.h"
#include "UntExcecoesTurmas.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>

#include <libxml/tree.h>

namespace MensagensDiario {
QString ImpossivelAbrir()
{
    return QStringLiteral("Não foi possível abrir o arquivo especificado. Verifique se o caminho informado está "
                          "correto ou se o arquivo já está aberto em outro programa.");
}
QString TipoArquivoInvalido()
{
    return QStringLiteral("O arquivo especificado não é um diário eletrônico válido ou é incompatível com esta "
                          "versão do software.");
}
QString SomenteLeitura()
{
    return QStringLiteral("O arquivo selecionado está definido como somente leitura. Desmarque esta opção nas "
                          "propriedades do arquivo para poder usá-lo.");
}
QString NaoEhArquivoComum()
{
    return QStringLiteral("O caminho especificado não é um arquivo comum (é uma pasta, um dispositivo ou um canal) e "
                          "não pode ser lido como diário eletrônico.");
}
// The size is rounded up so that the message makes sense just over the limit: 10 MB plus one byte
// shows as 11 MB, where plain division would show 10.
QString GrandeDemais(qint64 tamanho)
{
    return QStringLiteral("O arquivo especificado tem %1 MB, mais do que o limite de %2 MB de um diário eletrônico, "
                          "e não foi lido.")
        .arg((tamanho + 1024 * 1024 - 1) / (1024 * 1024))
        .arg(TXMLReader::TamanhoMaximo / (1024 * 1024));
}
QString Corrompido()
{
    return QStringLiteral("Os dados do arquivo especificado não estão estruturados de acordo com o formato padrão "
                          "estabelecido. Se esse arquivo foi editado manualmente ou através de outro software ele "
                          "pode ter sido corrompido.");
}
}  // namespace MensagensDiario

// A plain search of the bytes, made before any parsing. The match is exact: a declaration that
// also names an encoding is refused, and so is a version in single quotes.
bool TXMLReader::ValidarArquivo(const QByteArray& texto)
{
    if (!texto.contains(QByteArrayLiteral("<?xml version=\"1.0\"?>")) || !texto.contains("DIARIOELETRONICO"))
        return false;
    // The marker is accepted anywhere in the text. The XML declaration cannot satisfy it, as its
    // "version" is in lower case.
    for (const char* versao : {"1.0", "1.1", "1.2", "1.3", "1.4"})
        if (texto.contains(QByteArrayLiteral("VERSAO=\"") + versao + '"'))
            return true;
    return false;
}

std::unique_ptr<TDocumentoXML> TXMLReader::AbrirDocumento(const QString& arquivo)
{
    // Checked before opening: a pipe would block the window and a device
    // would fill the memory.
    const QFileInfo informacao(arquivo);
    // A missing path passes this test and is reported by the failed open below.
    if (informacao.exists() && !informacao.isFile())
        throw TipoArquivoInvalidoException(MensagensDiario::NaoEhArquivoComum());
    if (informacao.size() > TamanhoMaximo)
        throw TipoArquivoInvalidoException(MensagensDiario::GrandeDemais(informacao.size()));
    QFile entrada(arquivo);
    if (!entrada.open(QIODevice::ReadOnly))
        throw ImpossivelAbrirException(MensagensDiario::ImpossivelAbrir());
    // A file that grew since it was checked is read no further than the limit.
    const QByteArray texto = entrada.read(TamanhoMaximo + 1);
    entrada.close();
    // The extra byte asked for tells a full file from an oversized one: 10485760 bytes pass,
    // 10485761 do not.
    if (texto.size() > TamanhoMaximo)
        throw TipoArquivoInvalidoException(MensagensDiario::GrandeDemais(texto.size()));
    if (!ValidarArquivo(texto))
        throw TipoArquivoInvalidoException(MensagensDiario::TipoArquivoInvalido());
    // The permission bits stand for the read-only attribute: a file its
    // owner may not write cannot take the mark of an import.
    if (!(QFile::permissions(arquivo) & QFileDevice::WriteOwner))
        throw ArquivoSomenteLeitura(MensagensDiario::SomenteLeitura());
    try {
        return XmlUtils::CriarDocumento(arquivo, false);
    } catch (const EDOMParseError&) {
        throw ArquivoCorrompidoException(MensagensDiario::Corrompido());
    }
}

std::unique_ptr<TDocumentoDiario> TXMLReader::LerDocumento(const QString& arquivo)
{
    std::unique_ptr<TDocumentoXML> xml = AbrirDocumento(arquivo);
    xmlNodePtr raiz = xml->Raiz();
    // These values are taken before xml is moved into the document, since xml is null from then
    // on.
    const QString versao = XmlUtils::LerTexto(raiz, QStringLiteral("@VERSAO"));
    const QTime hora = XmlUtils::LerHora(raiz, QStringLiteral("@HORAGERACAO"));
    const TData data = TData::DeQDate(XmlUtils::LerData(raiz, QStringLiteral("@DATAGERACAO")));
    auto documento = std::make_unique<TDocumentoDiario>(std::move(xml), versao, hora, data);
    // The calendar is tested on the tree itself, in the same access that fills the document.
    const bool comCalendario = documento->DocumentoXML()->Usar([&documento](TDocumentoXML& lido) {
        ElementosDiario::LerDocumento(lido.Raiz(), *documento);
        return XmlUtils::SelecionarNo(lido.Raiz(), QStringLiteral("/DIARIOELETRONICO/CALENDARIOESCOLAR")) != nullptr;
    });
    // What the import stands on: refused here, once, rather than missed later.
    bool completo = documento->Escola() && documento->Curso() && comCalendario;
    // One diary without class or main discipline refuses the whole file. A file with no diary at
    // all passes, as the loop has nothing to test.
    for (const TDiario* diario : *documento->Diarios())
        completo = completo && diario->Turma() && diario->DisciplinaPrincipal();
    if (!completo)
        throw TipoArquivoInvalidoException(MensagensDiario::TipoArquivoInvalido());
    return documento;
}

std::unique_ptr<TListaNotasDiario> TXMLReader::LerNotas(const QString& arquivo, const TDiario& diario,
                                                        const TDisciplina& disciplina, const TPeriodoLetivo& periodo)
{
    auto notas = std::make_unique<TListaNotasDiario>();
    // Kept until the end of the method: the nodes gathered below point into this tree.
    const std::unique_ptr<TDocumentoXML> xml = AbrirDocumento(arquivo);
    xmlNodePtr noPeriodo = XmlUtils::SelecionarNo(
        xml->Raiz(), QStringLiteral("/DIARIOELETRONICO/DIARIO[@ID=%1]/BIMESTRES/BIMESTRE[ID=%2]")
                         .arg(diario.Id())
                         .arg(periodo.Codigo()));
    // A period absent from the file gives an empty list, not null and not an exception.
    if (!noPeriodo)
        return notas;
    // The first total of each student in the discipline, found in one pass
    // instead of one query per student.
    QHash<qint64, xmlNodePtr> totais;
    for (xmlNodePtr no : XmlUtils::SelecionarNos(noPeriodo, QStringLiteral("TOTALIZADORES/TOTALIZADOR"))) {
        if (XmlUtils::LerInteiro(no, QStringLiteral("@IDDISCIPLINA")) != disciplina.Codigo())
            continue;
        // Read as 64 bits to match the key of the hash; text that is not a number gives 0.
        const qint64 aluno = XmlUtils::LerTexto(no, QStringLiteral("@IDALUNO")).trimmed().toLongLong();
        // insert replaces an existing entry, so without this test the last total of a student
        // would win instead of the first.
        if (!totais.contains(aluno))
            totais.insert(aluno, no);
    }
    for (TAlunoDiario* aluno : *diario.Alunos()) {
        // A student without a total gets a null node here and no entry is made.
        xmlNodePtr no = totais.value(aluno->Id());
        if (!no)
            continue;
        TNotaDiario* nota = notas->NovaNota();
        // The entry points at the diary's student, so the diary must outlive the list.
        nota->SetAluno(aluno);
        nota->SetTotalFaltas(XmlUtils::LerInteiro(no, QStringLiteral("TOTALFALTAS")));
        // The grade stays as the file's text, while the absences are converted to a number.
        nota->SetNotaFinal(XmlUtils::LerTexto(no, QStringLiteral("NOTAFINAL")));
    }
    return notas;
}

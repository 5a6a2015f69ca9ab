/*
 * Builds two in-memory data sets by hand, an initial one and a final one, with fixed values that
 * tests can compare against. Each record starts as a temporary TLinha, whose chained calls append
 * typed fields to a record it owns, and Registro() ends the chain by giving that record to
 * AddRegistro. The records refer to one another through repeated literals such as the class key
 * "15" and the person keys "PROF12" and "ALU7", so changing a key in one record means changing it
 * in the others that use it.
 */
#include "UntDadosCenso.h"

namespace DadosCenso {

// Tipo goes only to the record's constructor. The chains below still append "TIPO REGISTRO"
// themselves as their first field.
TLinha::TLinha(const QString& Tipo) : m_registro(std::make_unique<TRegistro>(Tipo)) {}

TLinha& TLinha::Inteiro(const QString& Nome, qint64 Valor)
{
    // The last argument is the empty flag: false here and in the other valued methods, true in the
    // Vazio ones. The new field is handed straight to the record and no pointer to it is kept
    // here.
    m_registro->AddCampo(new TCampoInteiro(Nome, Valor, false));
    return *this;
}

TLinha& TLinha::Texto(const QString& Nome, const QString& Valor)
{
    m_registro->AddCampo(new TCampoString(Nome, Valor, false));
    return *this;
}

TLinha& TLinha::Data(const QString& Nome, int Dia, int Mes, int Ano)
{
    // QDate takes year, month, day, so the arguments are reversed: Data(Nome, 4, 2, 2019) stores
    // QDate(2019, 2, 4). An impossible date raises no error here and gives an invalid QDate.
    m_registro->AddCampo(new TCampoData(Nome, QDate(Ano, Mes, Dia), false));
    return *this;
}

TLinha& TLinha::Booleano(const QString& Nome, bool Valor)
{
    m_registro->AddCampo(new TCampoBooleano(Nome, Valor, false));
    return *this;
}

TLinha& TLinha::VazioInteiro(const QString& Nome)
{
    // The 0 is only a filler. The true flag is what separates an empty field from a real zero such
    // as Inteiro("SITUACAO", 0).
    m_registro->AddCampo(new TCampoInteiro(Nome, 0, true));
    return *this;
}

TLinha& TLinha::VazioTexto(const QString& Nome)
{
    m_registro->AddCampo(new TCampoString(Nome, QString(), true));
    return *this;
}

TLinha& TLinha::VazioData(const QString& Nome)
{
    m_registro->AddCampo(new TCampoData(Nome, QDate(), true));
    return *this;
}

// Releases ownership, so the record outlives the temporary TLinha. It must be the last call in a
// chain: afterwards m_registro is null, and appending another field would dereference it. If it is
// never called, the record is destroyed with the TLinha.
TRegistro* TLinha::Registro() { return m_registro.release(); }

std::unique_ptr<Censo::TDataSet> DataSetInicial(const QString& Arquivo)
{
    auto DataSet = std::make_unique<Censo::TDataSet>(Censo::TipoDataSet::DtSaida, Arquivo);
    const qint64 Inep = 35000001;

    // The record type is the string "00" but the field holds the integer 0, so the leading zero is
    // not part of the field's value. Empty fields are still appended to keep their place in the
    // order.
    DataSet->AddRegistro(TLinha("00")
        .Inteiro("TIPO REGISTRO", 0).Inteiro("CODIGO ESCOLA INEP", Inep).Inteiro("SITUACAO", 1)
        .Data("INICIO ANO LETIVO", 4, 2, 2019).Data("TERMINO ANO LETIVO", 13, 12, 2019)
        .Texto("NOME", "ESCOLA MUNICIPAL CENTRO").Texto("CEP", "13000000")
        .Inteiro("MUNICIPIO", 3509502).Inteiro("DISTRITO", 350950205)
        .Texto("ENDERECO", "RUA DAS FLORES").Texto("NUMERO", "100").VazioTexto("COMPLEMENTO")
        .Texto("BAIRRO", "CENTRO").Texto("DDD", "19").Texto("TELEFONE", "32345678")
        .VazioTexto("OUTRO TELEFONE").Texto("EMAIL", "escola@exemplo.org")
        .VazioTexto("CODIGO ORGAO REGIONAL").Inteiro("LOCALIZACAO", 1)
        .Inteiro("LOCALIZACAO DIFERENCIADA", 7).Inteiro("DEPENDENCIA ADMINISTRATIVA", 3)
        .Inteiro("ORGAO SECRETARIA EDUCACAO", 1).Inteiro("ORGAO SECRETARIA SEGURANCA", 0)
        .Inteiro("ORGAO SECRETARIA SAUDE", 0).Inteiro("ORGAO ADMINISTRACAO PUBLICA", 0)
        .Inteiro("CREDENCIAL PUBLICA", 0).Inteiro("UNIDADE OFERTANTE ES", 0)
        .Registro());

    // "FORNECE AGUA POTAVEL" is the one field in either data set built with Booleano; the
    // neighbouring 0 and 1 values are integers.
    DataSet->AddRegistro(TLinha("10")
        .Inteiro("TIPO REGISTRO", 10).Inteiro("CODIGO ESCOLA INEP", Inep)
        .Inteiro("LOCAL PREDIO", 1).Inteiro("LOCAL OUTRA ESCOLA", 0).Inteiro("OCUPACAO PREDIO", 1)
        .Inteiro("PREDIO COMPARTILHADO", 0).Booleano("FORNECE AGUA POTAVEL", true)
        .Inteiro("AGUA REDE", 1).Inteiro("SALAS DENTRO PREDIO", 12).Inteiro("EQUIPAMENTOS DVD", 3)
        .Inteiro("FUNCIONARIOS COZINHEIRO", 2).Inteiro("ALIMENTACAO", 1)
        .Inteiro("ESCOLA INDIGENA", 0).Inteiro("EXAME INGRESSO ALUNOS", 0)
        .Inteiro("SITE REDES SOCIAIS", 1).Inteiro("ESPACO COMUNIDADE", 0)
        .Inteiro("ESPACO ATIVIDADE ALUNOS", 0).Inteiro("COLEGIADOS NAO HA", 1)
        .Inteiro("PROJETO POLITICO PEDAGOGICO", 2)
        .Registro());

    // Times are split into text parts, 07:30 to 11:45, which keeps the leading zero of "07". The
    // INEP class code is empty here, while the final data set gives class "15" the code 1234567.
    DataSet->AddRegistro(TLinha("20")
        .Inteiro("TIPO REGISTRO", 20).Inteiro("CODIGO ESCOLA INEP", Inep)
        .Texto("CODIGO TURMA ENTIDADE", "15").VazioInteiro("CODIGO TURMA INEP")
        .Texto("NOME", "1 ANO A").Inteiro("TIPO MEDIACAO", 1)
        .Texto("HORA INCIAL", "07").Texto("MINUTO INICIAL", "30")
        .Texto("HORA FINAL", "11").Texto("MINUTO FINAL", "45")
        .Inteiro("DIA SEMANA DOMINGO", 0).Inteiro("DIA SEMANA SEGUNDA", 1)
        .Inteiro("ATENDIMENTO ESCOLARIZACAO", 1).Inteiro("ATENDIMENTO ATIVIDADE COMPLEMENTAR", 0)
        .Inteiro("ATENDIMENTO AEE", 0).Inteiro("MODALIDADE", 1).Inteiro("ETAPA", 14)
        .Inteiro("DISCIPLINAS 3.MATEMATICA", 1).Inteiro("DISCIPLINAS 99.OUTRAS", 0)
        .Registro());

    // "PROF12" is the key by which records 40 and 50 refer to this person.
    DataSet->AddRegistro(TLinha("30")
        .Inteiro("TIPO REGISTRO", 30).Inteiro("CODIGO ESCOLA INEP", Inep)
        .Texto("CODIGO PESSOA ENTIDADE", "PROF12").VazioInteiro("CODIGO INEP")
        .Texto("CPF", "12345678909").Texto("NOME", "MARIA DA SILVA")
        .Data("DATA NASCIMENTO", 15, 3, 1980).Inteiro("FILIACAO", 1)
        .Texto("MAE", "JOANA DA SILVA").VazioTexto("PAI").Inteiro("SEXO", 2).Inteiro("COR", 1)
        .Inteiro("NACIONALIDADE", 1).Inteiro("PAIS NACIONALIDADE", 76)
        .Inteiro("MUNICIPIO NASCIMENTO", 3509502).Inteiro("DEFICIENCIA", 0)
        .Inteiro("ESCOLARIDADE", 6).Texto("CODIGO CURSO 1", "142P01")
        .Inteiro("ANO CONCLUSAO 1", 2005).Inteiro("INSTITUICAO 1", 585)
        .Texto("EMAIL", "maria@exemplo.org")
        .Registro());

    // Same record type as the staff member but with fewer fields, so from "FILIACAO" on the two
    // differ in field positions. The twelve-digit INEP code exceeds 32 bits and relies on the
    // qint64 parameter.
    DataSet->AddRegistro(TLinha("30")
        .Inteiro("TIPO REGISTRO", 30).Inteiro("CODIGO ESCOLA INEP", Inep)
        .Texto("CODIGO PESSOA ENTIDADE", "ALU7").Inteiro("CODIGO INEP", 123456789012LL)
        .VazioTexto("CPF").Texto("NOME", "JOAO PEREIRA").Data("DATA NASCIMENTO", 10, 5, 2012)
        .Inteiro("FILIACAO", 0).Inteiro("SEXO", 1).Inteiro("COR", 3).Inteiro("NACIONALIDADE", 1)
        .Inteiro("PAIS NACIONALIDADE", 76).Inteiro("DEFICIENCIA", 0)
        .Registro());

    DataSet->AddRegistro(TLinha("40")
        .Inteiro("TIPO REGISTRO", 40).Inteiro("CODIGO ESCOLA INEP", Inep)
        .Texto("CODIGO PESSOA ENTIDADE", "PROF12").Inteiro("CARGO", 1).Inteiro("ACESSO CARGO", 2)
        .VazioInteiro("ESPECIFICACAO ACESSO CARGO").Inteiro("SITUACAO FUNCIONAL", 1)
        .Registro());

    // Joins "PROF12" to class "15"; both keys must match the records above.
    DataSet->AddRegistro(TLinha("50")
        .Inteiro("TIPO REGISTRO", 50).Inteiro("CODIGO ESCOLA INEP", Inep)
        .Texto("CODIGO PESSOA ENTIDADE", "PROF12").Texto("CODIGO TURMA ENTIDADE", "15")
        .Inteiro("FUNCAO PROFESSOR", 1).Inteiro("SITUACAO FUNCIONAL", 1)
        .Inteiro("CODIGO DISCIPLINA 1", 3)
        .Registro());

    // Repeats both the key and the INEP code of the student's record 30, so the two must change
    // together.
    DataSet->AddRegistro(TLinha("60")
        .Inteiro("TIPO REGISTRO", 60).Inteiro("CODIGO ESCOLA INEP", Inep)
        .Texto("CODIGO PESSOA ENTIDADE", "ALU7").Inteiro("CODIGO INEP", 123456789012LL)
        .Texto("CODIGO TURMA ENTIDADE", "15").Inteiro("UTILIZA TRANSPORTE", 1)
        .Inteiro("TRANSPORTE PUBLICO", 2).Inteiro("TRANSPORTE RODOVIARIO ONIBUS", 1)
        .Registro());

    // Unlike the other records, this one holds its type as text and has no school code. It ends in
    // an empty field.
    DataSet->AddRegistro(TLinha("99").Texto("TIPO REGISTRO", "99").VazioTexto("CAMPO VAZIO").Registro());
    return DataSet;
}

std::unique_ptr<Censo::TDataSet> DataSetFinal(const QString& Arquivo)
{
    auto DataSet = std::make_unique<Censo::TDataSet>(Censo::TipoDataSet::DtSaida, Arquivo);
    const qint64 Inep = 35000001;
    // The CPF, name and e-mail equal those of "PROF12" in the initial data set.
    DataSet->AddRegistro(TLinha("89")
        .Inteiro("TIPO REGISTRO", 89).Inteiro("CODIGO ESCOLA INEP", Inep)
        .Texto("CPF DIRETOR", "12345678909").Texto("DIRETOR", "MARIA DA SILVA")
        .Inteiro("CARGO DIRETOR", 1).Texto("EMAIL DIRETOR", "maria@exemplo.org")
        .Registro());
    // This student's INEP code matches "ALU7" in the initial data set, but the entity key is "7",
    // without the prefix.
    DataSet->AddRegistro(TLinha("90")
        .Inteiro("TIPO REGISTRO", 90).Inteiro("CODIGO ESCOLA INEP", Inep)
        .Texto("CODIGO TURMA ENTIDADE", "15").Inteiro("CODIGO TURMA INEP", 1234567)
        .Inteiro("CODIGO ALUNO INEP", 123456789012LL).Texto("CODIGO ALUNO ENTIDADE", "7")
        .Inteiro("CODIGO MATRICULA", 98765432).Inteiro("SITUACAO", 5)
        .Registro());
    // A second student, absent from the initial data set, with an empty enrolment code. Three more
    // empty fields come before "SITUACAO", making it the eleventh field here and the eighth in
    // record 90.
    DataSet->AddRegistro(TLinha("91")
        .Inteiro("TIPO REGISTRO", 91).Inteiro("CODIGO ESCOLA INEP", Inep)
        .Texto("CODIGO TURMA ENTIDADE", "15").Inteiro("CODIGO TURMA INEP", 1234567)
        .Inteiro("CODIGO ALUNO INEP", 123456789013LL).Texto("CODIGO ALUNO ENTIDADE", "8")
        .VazioInteiro("CODIGO MATRICULA").VazioInteiro("TIPO MEDIACAO")
        .VazioInteiro("CODIGO MODALIDADE").VazioInteiro("CODIGO ETAPA").Inteiro("SITUACAO", 1)
        .Registro());
    return DataSet;
}

}

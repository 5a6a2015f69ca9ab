/*
 * Expands each module's column list, made of (field, title, width) entries, into an enumeration
 * and the declarations of its lookup functions. EnumListaColunas.cpp expands the same lists a
 * second time into constant arrays, so value n of an enumeration is index n of its array. A caller
 * goes from a value to its title, field or width, or from a title to a value through StrToValor
 * and on from there. Tabela() hands out the whole array with its length for code that walks over
 * it. The tables are constant, so no call depends on an earlier one.
 */
#pragma once
// The column enumerations of the query grids, one per module. Each value is
// named after the database field its column binds, so the value list is the
// field list; the table beside it gives the column's title (shown in the
// header; filters, schemes and the user name a column by it) and its width
// in pixels. The table is the one source of both: the enumeration and the
// templates of TListaColunas are generated from it.
//
// A grid shows its columns in the field order of its view's SELECT; the
// order here only sets the order of Lista() and of the templates.
#include <QString>
#include <QStringList>

// The argument X is the name of another macro, applied to each entry in turn; this lets one list
// produce both enumerators and table rows. With VELKOR_VALOR_COLUNA the list becomes CODIGOACAO,
// NOMEUSUARIO, ACAO, DATA, HORA, numbered 0 to 4. With the row macro of EnumListaColunas.cpp the
// first entry becomes {"CODIGOACAO", "Código", 60}. Every line but the last ends in a backslash,
// so an entry added at the end also needs a backslash on the line before it.
#define VELKOR_COLUNAS_ACOES(X)    \
    X(CODIGOACAO, "Código", 60)    \
    X(NOMEUSUARIO, "Usuário", 300) \
    X(ACAO, "Ação realizada", 600) \
    X(DATA, "Data", 80)            \
    X(HORA, "Hora", 80)

// Values run from 0 to 23. A lookup by title compares the complete text, case and accents
// included: StrToValor("E-mail") gives 12 (EMAIL), "E-mail diretor/responsável" gives 22, and
// "Email" gives -1. Each column can be reached by its title only while the titles of the table
// differ from one another, as they do here.
#define VELKOR_COLUNAS_ESCOLAS(X)                                   \
    X(CODIGOESCOLA, "Código", 60)                                   \
    X(NOME, "Nome", 500)                                            \
    X(ENDERECO, "Endereço", 400)                                    \
    X(NUMERO, "Número", 60)                                         \
    X(COMPLEMENTO, "Complemento", 90)                               \
    X(BAIRRO, "Bairro", 220)                                        \
    X(DISTRITO, "Distrito", 180)                                    \
    X(MUNICIPIO, "Município", 180)                                  \
    X(UF, "UF", 50)                                                 \
    X(CEP, "CEP", 70)                                               \
    X(TELEFONE, "Telefone", 120)                                    \
    X(OUTROTELEFONE, "Outro telefone", 120)                         \
    X(EMAIL, "E-mail", 300)                                         \
    X(SITUACAO, "Situação", 100)                                    \
    X(LOCALIZACAO, "Localização", 80)                               \
    X(CNPJ, "CNPJ", 90)                                             \
    X(ORGAOPUBLICADOR, "Orgão publicador", 150)                     \
    X(ENTIDADEMANTENEDORA, "Entidade mantenedora", 150)             \
    X(CODIGOESCOLAINEP, "Código INEP", 100)                         \
    X(DEPENDENCIAADMINISTRATIVA, "Dependência administrativa", 200) \
    X(ORGAOREGIONAL, "Orgão regional", 200)                         \
    X(DIRETOROURESPONSAVEL, "Diretor/Responsável", 370)             \
    X(EMAILDIRETOROURESPONSAVEL, "E-mail diretor/responsável", 300) \
    X(CPFDIRETOROURESPONSAVEL, "CPF diretor/responsável", 160)

// A title need not follow its field name: COMPLEMENTO is shown as "Fundamentação legal" here,
// while the field of the same name in the school table is shown as "Complemento".
// StrToValor("Fundamentação legal") gives 2 and Campo(2) gives "COMPLEMENTO". The field must keep
// the spelling used by the query, because Campo() returns exactly that text; after a change of
// title, a text that still holds the old one gives -1.
#define VELKOR_COLUNAS_CURSOS(X)                      \
    X(CODIGOCURSO, "Código", 60)                      \
    X(NOME, "Nome", 370)                              \
    X(COMPLEMENTO, "Fundamentação legal", 400)        \
    X(ATOCRIACAOCURSO, "Ato de criação", 120)         \
    X(DATACRIACAOCURSO, "Data de criação", 120)       \
    X(ATOAPROVACAOCURSO, "Ato de aprovação", 120)     \
    X(DATAAPROVACAOCURSO, "Data de aprovação", 120)   \
    X(MODALIDADE, "Modalidade", 370)                  \
    X(ENSINO, "Ensino", 370)                          \
    X(ETAPA, "Etapa", 370)                            \
    X(ANOLETIVO, "Ano letivo", 70)                    \
    X(PERIODOANO, "Período do ano", 120)              \
    X(INICIOANOLETIVO, "Início do ano letivo", 150)   \
    X(TERMINOANOLETIVO, "Término do ano letivo", 150) \
    X(OBSERVACAO, "Observações", 600)

// Some titles also occur in other modules on other fields: "Ato de aprovação" is
// ATOAPROVACAOESCOLA, value 8, in this table and ATOAPROVACAOCURSO, value 5, in the course table.
// A title or a number therefore has a meaning only together with its module, and the functions of
// the matching EnListaColunas namespace have to be called. CODIGOTURMA (1) and CODIGOTURMAINEP (6)
// are two separate columns with separate titles.
#define VELKOR_COLUNAS_ATAS(X)                          \
    X(CODIGOATA, "Código", 60)                          \
    X(CODIGOTURMA, "Código turma", 100)                 \
    X(ANOLETIVO, "Ano letivo", 80)                      \
    X(PERIODOANO, "Período do ano", 100)                \
    X(TIPOATA, "Tipo da ata", 80)                       \
    X(DIASLETIVOS, "Dias letivos", 80)                  \
    X(CODIGOTURMAINEP, "Código da turma Inep", 140)     \
    X(NOMEESCOLA, "Escola", 500)                        \
    X(ATOAPROVACAOESCOLA, "Ato de aprovação", 120)      \
    X(DATAAPROVACAOESCOLA, "Data de aprovação", 120)    \
    X(ENTIDADEMANTENEDORA, "Entidade mantenedora", 370) \
    X(NOMECURSO, "Curso", 370)                          \
    X(NOMESERIE, "Série", 150)                          \
    X(NOMETURMA, "Turma", 300)                          \
    X(TURNO, "Turno", 70)                               \
    X(CARGAHORARIA, "Carga horária anual", 140)         \
    X(SITUACAO, "Situação", 140)

// The longest table, from 0 (CODIGOALUNO) to 115 (DATASAIDA). Values come from position alone, so
// an entry inserted after NOME would turn NOMEAFETIVO from 2 into 3 and move all later ones too.
// Code that uses the names follows after a rebuild; a bare number kept elsewhere would then mean
// another column. The title "Resultado final" belongs to DESCRICAORESULTADO (61), whereas the row
// test of EnLegendaAlunos reads RESULTADOFINAL, which is not in this list. MATRICULADO (57) and
// RECEBIDOTRANSFERENCIA (59), which that test also reads, are.
#define VELKOR_COLUNAS_ALUNOS(X)                                                   \
    X(CODIGOALUNO, "Código", 60)                                                   \
    X(NOME, "Nome", 500)                                                           \
    X(NOMEAFETIVO, "Nome afetivo", 500)                                            \
    X(DATANASCIMENTO, "Data de nascimento", 130)                                   \
    X(IDADE, "Idade (Anos)", 80)                                                   \
    X(MESANIVERSARIO, "Mês de aniversário", 120)                                   \
    X(SEXO, "Sexo", 80)                                                            \
    X(NATURALIDADE, "Naturalidade", 300)                                           \
    X(UFNATURALIDADE, "UF naturalidade", 110)                                      \
    X(NOMEPAI, "Nome do pai", 500)                                                 \
    X(PROFISSAOPAI, "Profissão do pai", 200)                                       \
    X(TELEFONEPAI, "Telefone do pai", 120)                                         \
    X(EMAILPAI, "E-mail do pai", 350)                                              \
    X(NOMEMAE, "Nome da mãe", 500)                                                 \
    X(PROFISSAOMAE, "Profissão da mãe", 200)                                       \
    X(TELEFONEMAE, "Telefone da mãe", 120)                                         \
    X(EMAILMAE, "E-mail da mãe", 350)                                              \
    X(NOMERESPONSAVEL, "Nome do responsável", 370)                                 \
    X(NIS, "NIS", 90)                                                              \
    X(EMAILRESPONSAVEL, "E-mail do responsável", 350)                              \
    X(COR, "Cor", 100)                                                             \
    X(RELIGIAO, "Religião", 185)                                                   \
    X(ZONARESIDENCIA, "Zona de residência", 130)                                   \
    X(POSSUICERTIDAO, "Possui certidão", 120)                                      \
    X(CPF, "CPF", 120)                                                             \
    X(BOLSAFAMILIA, "Bolsa família", 90)                                           \
    X(MATRICULA, "Nº matrícula", 80)                                               \
    X(ARQUIVO, "Nº arquivo", 80)                                                   \
    X(ENDERECO, "Endereço", 400)                                                   \
    X(BAIRRO, "Bairro", 200)                                                       \
    X(MUNICIPIO, "Cidade", 300)                                                    \
    X(UF, "UF", 50)                                                                \
    X(TELEFONE, "Telefone", 100)                                                   \
    X(CELULAR, "Celular", 100)                                                     \
    X(EMAIL, "E-mail", 350)                                                        \
    X(CODIGOINSTALACAOELETRICA, "Código instalação elétrica", 350)                 \
    X(COMPROVANTEENTREGUE, "Comprovante de residência entregue", 350)              \
    X(ORIGEMQUILOMBOLA, "Origem quilombola", 130)                                  \
    X(UTILIZATRANSPORTE, "Utiliza transporte", 120)                                \
    X(TRANSPORTEPUBLICO, "Transporte público", 130)                                \
    X(TRANSPORTEMUNICIPAL, "Transporte municipal", 140)                            \
    X(NOMETRANSPORTADOR, "Transportador", 200)                                     \
    X(LOCALIDADETRANSPORTE, "Localidade transporte", 200)                          \
    X(ROTA, "Rota", 300)                                                           \
    X(POSSUIDEFICIENCIA, "Possui deficiência", 120)                                \
    X(ESCOLA, "Escola", 500)                                                       \
    X(CURSO, "Curso", 370)                                                         \
    X(SERIE, "Série", 110)                                                         \
    X(TURMA, "Turma", 300)                                                         \
    X(TURNO, "Turno", 120)                                                         \
    X(DATAMATRICULA, "Data matrícula na turma", 170)                               \
    X(ESCOLAPREMATRICULA, "Escola da pré-matrícula/rematrícula", 500)              \
    X(CURSOPREMATRICULA, "Curso da pré-matrícula/rematrícula", 370)                \
    X(SERIEPREMATRICULA, "Série da pré-matrícula/rematrícula", 300)                \
    X(TURMAPREMATRICULA, "Turma da pré-matrícula/rematrícula", 300)                \
    X(DATAPREMATRICULA, "Data da pré-matrícula/rematrícula", 220)                  \
    X(HORAPREMATRICULA, "Hora da pré-matrícula/rematrícula", 220)                  \
    X(MATRICULADO, "Matriculado em turma regular", 200)                            \
    X(PREMATRICULADO, "Pré-matriculado/rematriculado em turma regular", 330)       \
    X(RECEBIDOTRANSFERENCIA, "Recebido (Matrícula por transferência)", 250)        \
    X(PROTOCOLOPREMATWEB, "Protocolo de pré-matrícula web", 210)                   \
    X(DESCRICAORESULTADO, "Resultado final", 150)                                  \
    X(MOVIMENTOCOMPLEMENTAR, "Movimento na turma complementar", 240)               \
    X(MOVIMENTOAEE, "Movimento na turma AEE", 180)                                 \
    X(TURMAMULTI, "Turma multi", 90)                                               \
    X(MATRICULADOTURMACOMP, "Matriculado em turma de atividade complementar", 340) \
    X(MATRICULADOTURMAAEE, "Matriculado em turma de AEE", 250)                     \
    X(CODIGOALUNOINEP, "Código INEP", 100)                                         \
    X(CODIGOMATRICULAINEP, "Código de matrícula INEP", 200)                        \
    X(HISTORICOENTREGUE, "Histórico entregue", 350)                                \
    X(RESULTADOANTERIOR, "Resultado anterior", 180)                                \
    X(SITUACAO, "Situação", 100)                                                   \
    X(NUMEROSUS, "Nº cartão SUS", 130)                                             \
    X(NUMEROBOLSAFAMILIA, "Nº cartão bolsa família", 150)                          \
    X(LOGIN, "Login", 100)                                                         \
    X(OBSERVACAO, "Observações", 800)                                              \
    X(ENVIADOCENSOINICIAL, "Enviado ao censo inicial", 160)                        \
    X(MOVIMENTO, "Movimento", 120)                                                 \
    X(DATAMOVIMENTO, "Data do movimento", 130)                                     \
    X(CODIGOESCOLA, "Código escola", 100)                                          \
    X(CODIGOTURMA, "Código turma", 100)                                            \
    X(ESCOLACENSOINICIAL, "Escola de envio ao censo inicial", 500)                 \
    X(CURSOCENSOINICIAL, "Curso de envio ao censo inicial", 370)                   \
    X(SERIECENSOINICIAL, "Série de envio ao censo inicial", 220)                   \
    X(TURMACENSOINICIAL, "Turma de envio ao censo inicial", 300)                   \
    X(TIPOTURMA, "Tipo turma", 180)                                                \
    X(NACIONALIDADE, "Nacionalidade", 320)                                         \
    X(PAISORIGEM, "País de origem", 250)                                           \
    X(CERTIDAOCIVIL, "Certidão civil", 130)                                        \
    X(TIPOCERTIDAO, "Tipo certidão", 130)                                          \
    X(NUMEROCERTIDAO, "Nº termo certidão", 150)                                    \
    X(FOLHACERTIDAO, "Nº folha certidão", 150)                                     \
    X(LIVROCERTIDAO, "Nº livro certidão", 150)                                     \
    X(DATACERTIDAO, "Data emissão certidão", 150)                                  \
    X(CODIGOCARTORIO, "Código cartório", 110)                                      \
    X(NOMECARTORIO, "Nome cartório", 400)                                          \
    X(UFCARTORIO, "UF cartório", 80)                                               \
    X(MUNICIPIOCARTORIO, "Município cartório", 300)                                \
    X(MATRICULACERTIDAO, "Nº matrícula certidão", 250)                             \
    X(NUMERORG, "Nº identidade", 140)                                              \
    X(EMISSORIDENTIDADE, "Órgão emissor identidade", 350)                          \
    X(UFRG, "UF identidade", 100)                                                  \
    X(DATAEMISSAORG, "Data emissão identidade", 170)                               \
    X(PASSAPORTE, "Passaporte", 150)                                               \
    X(NUMEROENDERECO, "Número", 60)                                                \
    X(COMPLEMENTOENDERECO, "Complemento", 130)                                     \
    X(CEP, "CEP", 80)                                                              \
    X(TIPOTRANSPORTE, "Tipo transporte", 150)                                      \
    X(ENVIADOCENSOFINAL, "Enviado ao censo final", 160)                            \
    X(ISENTOCODIGOINEP, "Código INEP isento", 140)                                 \
    X(NUMEROLINHAARQUIVOCENSO, "Nº linha arquivo censo", 160)                      \
    X(ESCOLACENSOFINAL, "Escola de envio ao censo final", 500)                     \
    X(CURSOCENSOFINAL, "Curso de envio ao censo final", 370)                       \
    X(SERIECENSOFINAL, "Série de envio ao censo final", 200)                       \
    X(TURMACENSOFINAL, "Turma de envio ao censo final", 300)                       \
    X(DATASAIDA, "Data da saída", 130)

// Values run from 0 to 52. VINCULADO (27) and ENVIADOCENSOINICIAL (41) are also the fields behind
// the row tests of EnLegendaServidores and EnLegendaServidoresCenso. Those tests get their fields
// by name through a TCampoLinha, not through this table, so a field renamed in the database has to
// be changed in both places. "Função" (34) and "Função exercida" (35) are different columns; the
// lookup does not accept a prefix, so neither is taken for the other. The question mark in
// "Professor?" is part of the title.
#define VELKOR_COLUNAS_SERVIDORES(X)                          \
    X(CODIGOSERVIDOR, "Código", 60)                           \
    X(NOME, "Nome", 500)                                      \
    X(DATANASCIMENTO, "Data nascimento", 120)                 \
    X(MESANIVERSARIO, "Mês de aniversário", 120)              \
    X(NATURALIDADE, "Naturalidade", 200)                      \
    X(UFNATURALIDADE, "UF naturalidade", 110)                 \
    X(NOMEPAI, "Nome do pai", 500)                            \
    X(NOMEMAE, "Nome da mãe", 500)                            \
    X(SEXO, "Sexo", 80)                                       \
    X(COR, "Cor", 100)                                        \
    X(ESTADOCIVIL, "Estado civil", 80)                        \
    X(ENDERECO, "Endereço", 400)                              \
    X(NUMERO, "Número", 60)                                   \
    X(COMPLEMENTO, "Complemento", 200)                        \
    X(BAIRRO, "Bairro", 200)                                  \
    X(MUNICIPIO, "Cidade", 370)                               \
    X(UF, "UF", 60)                                           \
    X(CEP, "CEP", 80)                                         \
    X(ZONARESIDENCIA, "Zona de residência", 120)              \
    X(TELEFONE, "Telefone", 100)                              \
    X(CELULAR, "Celular", 100)                                \
    X(EMAIL, "E-mail", 200)                                   \
    X(CPF, "CPF", 100)                                        \
    X(CODIGOPROFESSORINEP, "Código INEP", 100)                \
    X(NIS, "NIS", 80)                                         \
    X(ESCOLARIDADE, "Escolaridade", 300)                      \
    X(POSSUIDEFICIENCIA, "Possui deficiência", 120)           \
    X(VINCULADO, "Vinculado", 80)                             \
    X(PROFESSOR, "Professor?", 80)                            \
    X(OBSERVACAO, "Observações", 800)                         \
    X(CODIGOESCOLASERVIDOR, "Código servidor x escola", 160)  \
    X(CODIGOESCOLA, "Código escola", 100)                     \
    X(NOMEESCOLA, "Nome escola", 500)                         \
    X(CARGO, "Cargo", 600)                                    \
    X(FUNCAO, "Função", 350)                                  \
    X(DESCRICAOFUNCAOPROFESSOR, "Função exercida", 350)       \
    X(DESCRICAOSITUACAOFUNCIONAL, "Situação funcional", 300)  \
    X(SETOR, "Setor", 370)                                    \
    X(LOCALORIGEM, "Local de origem", 370)                    \
    X(DATAINGRESSO, "Data ingresso", 100)                     \
    X(CARGAHORARIA, "Carga horária", 100)                     \
    X(ENVIADOCENSOINICIAL, "Enviado ao censo inicial", 160)   \
    X(NUMEROLINHAARQUIVOCENSO, "Nº linha arquivo censo", 160) \
    X(TIPOTURMA, "Tipo turma", 235)                           \
    X(CODIGOTURMA, "Código turma", 100)                       \
    X(NOMETURMA, "Nome turma", 180)                           \
    X(TURMAMULTI, "Turma multi", 100)                         \
    X(TIPOMULTI, "Tipo de multi", 120)                        \
    X(CURSO, "Curso", 370)                                    \
    X(SERIE, "Série", 130)                                    \
    X(NACIONALIDADE, "Nacionalidade", 320)                    \
    X(PAISORIGEM, "País de origem", 250)                      \
    X(CARGOCENSO, "Tipo de cargo no censo", 600)

// Two entries share a title: CARGAHORARIA (10) and AULASDADAS (17) are both "Aulas dadas".
// StrToValor stops at the first match and gives 10, so 17 is reached by its enumerator and not by
// its title; Campo(17) still gives "AULASDADAS". Lista() holds the text twice, which keeps each
// list index equal to its value. Changing the order of these two entries would change the field
// that the title finds. The census field is spelled ENVIADACENSOINICIAL here, but
// ENVIADOCENSOINICIAL in the student and staff tables.
#define VELKOR_COLUNAS_TURMAS(X)                                  \
    X(CODIGOTURMA, "Código", 60)                                  \
    X(NOME, "Turma", 300)                                         \
    X(ESCOLA, "Escola", 500)                                      \
    X(CURSO, "Curso", 370)                                        \
    X(SERIE, "Série", 130)                                        \
    X(TURNO, "Turno", 100)                                        \
    X(SITUACAO, "Situação", 120)                                  \
    X(MATRICULAS, "Alunos matriculados", 130)                     \
    X(PRESENTES, "Alunos na turma", 120)                          \
    X(VAGAS, "Vagas", 60)                                         \
    X(CARGAHORARIA, "Aulas dadas", 80)                            \
    X(TIPOTURMA, "Tipo turma", 235)                               \
    X(TURMAMULTI, "Turma multi", 100)                             \
    X(TIPOMULTI, "Tipo de multi", 120)                            \
    X(OBSERVACAO, "Observações", 800)                             \
    X(CODIGODISCIPLINA, "Código disciplina", 120)                 \
    X(NOMEDISCIPLINA, "Disciplina", 220)                          \
    X(AULASDADAS, "Aulas dadas", 80)                              \
    X(CODIGOSERVIDOR, "Código professor", 120)                    \
    X(NOMESERVIDOR, "Professor", 500)                             \
    X(ENVIADACENSOINICIAL, "Enviada ao censo inicial", 160)       \
    X(NUMEROLINHAARQUIVOCENSO, "Nº linha arquivo censo", 160)     \
    X(CODIGOESCOLA, "Código escola", 100)                         \
    X(NOMETURMAMULTIPRINCIPAL, "Nome turma multi principal", 300) \
    X(HORAINICIAL, "Hora inicial", 100)                           \
    X(MINUTOINICIAL, "Minuto inicial", 100)                       \
    X(HORAFINAL, "Hora final", 100)                               \
    X(MINUTOFINAL, "Minuto final", 100)                           \
    X(CONTALUNOSCENSO, "Alunos enviados", 130)

// Here "UF" is the title of UFNATURALIDADE (6), and the school's own field, UFESCOLA (13), has the
// longer title "UF da escola"; in the student table "UF" belongs to the field UF. The last field
// is OBSERVACOES, in the plural, where other tables have OBSERVACAO, so its enumerator cannot be
// carried over from them. MATRICULADO (14) is also the field that the row test of
// EnLegendaHistoricos reads.
#define VELKOR_COLUNAS_HISTORICOS(X)                              \
    X(CODIGOHISTORICO, "Código histórico", 110)                   \
    X(CODIGOALUNO, "Código aluno", 100)                           \
    X(NOMEATUALALUNO, "Nome do aluno impresso no histórico", 500) \
    X(NOMEALUNO, "Aluno", 500)                                    \
    X(DATANASCIMENTO, "Data de nascimento", 130)                  \
    X(NATURALIDADE, "Naturalidade", 150)                          \
    X(UFNATURALIDADE, "UF", 50)                                   \
    X(NOMEPAI, "Pai", 500)                                        \
    X(NOMEMAE, "Mãe", 500)                                        \
    X(NOMEESCOLA, "Escola", 500)                                  \
    X(NOMECURSO, "Curso", 370)                                    \
    X(ENDERECOESCOLA, "Endereço da escola", 400)                  \
    X(MUNICIPIOESCOLA, "Cidade da escola", 220)                   \
    X(UFESCOLA, "UF da escola", 100)                              \
    X(MATRICULADO, "Matriculado", 80)                             \
    X(CODIGOSERIEHISTORICO, "Código série histórico", 150)        \
    X(ORDEMSERIEHISTORICO, "Ordem", 60)                           \
    X(ANOLETIVO, "Ano letivo", 80)                                \
    X(NOMESERIEHISTORICO, "Série", 200)                           \
    X(DIASLETIVOS, "Dias letivos", 100)                           \
    X(FALTAS, "Faltas", 80)                                       \
    X(AULASDADAS, "Aulas dadas", 100)                             \
    X(RESULTADOFINAL, "Resultado final", 120)                     \
    X(NOMETURMA, "Turma", 300)                                    \
    X(TURNO, "Turno", 120)                                        \
    X(RESPONSAVELESCOLA, "Responsável escola", 370)               \
    X(AUTORIZACAORESPONSAVEL, "Autorização do responsável", 200)  \
    X(DATATERMINOANO, "Data de término do ano", 160)              \
    X(MINIMOAPROVACAO, "Mínimo aprovação", 140)                   \
    X(SERIEAPROVADA, "Concluída com aprovação", 180)              \
    X(SERIEAMPARADA, "Amparada por lei", 120)                     \
    X(AMPAROLEGAL, "Amparo legal", 370)                           \
    X(OBSERVACOES, "Observações", 400)

// The first field is CODIGOHISTORICO, as in the history table, but its title here is "Código
// transferência" instead of "Código histórico". The reverse happens with "Ano letivo": same title,
// but the field is NOMEANOLETIVO here and ANOLETIVO there. To get from a title to a field, both
// steps must use this module's functions: StrToValor("Ano letivo") gives 2, and Campo(2) gives
// "NOMEANOLETIVO".
#define VELKOR_COLUNAS_TRANSFERENCIAS(X)                              \
    X(CODIGOHISTORICO, "Código transferência", 160)                   \
    X(CODIGOALUNO, "Código aluno", 120)                               \
    X(NOMEANOLETIVO, "Ano letivo", 100)                               \
    X(DATATRANSFERENCIA, "Data da transferência", 150)                \
    X(NOMEALUNO, "Aluno", 500)                                        \
    X(NOMEESCOLA, "Escola", 500)                                      \
    X(NOMECURSO, "Curso", 350)                                        \
    X(NOMEATUALALUNO, "Nome do aluno impresso na transferência", 500) \
    X(NATURALIDADE, "Naturalidade", 120)                              \
    X(UFNATURALIDADE, "UF", 60)                                       \
    X(DATANASCIMENTO, "Data de nascimento", 120)                      \
    X(NOMEPAI, "Pai", 500)                                            \
    X(NOMEMAE, "Mãe", 500)                                            \
    X(ENDERECOESCOLA, "Endereço da escola", 400)                      \
    X(MUNICIPIOESCOLA, "Cidade da escola", 200)                       \
    X(UFESCOLA, "UF da escola", 120)

// With eleven entries, the last valid value is 10: Largura(10) gives 800, while Largura(11) gives
// 0 and ToStr(11) an empty string. The percent sign and the space after it belong to the titles of
// values 7 and 8, so StrToValor("% Frequência") gives 8 and "Frequência" alone gives -1.
#define VELKOR_COLUNAS_CALENDARIOS(X)                       \
    X(CODIGOCALENDARIO, "Código", 60)                       \
    X(ANOLETIVO, "Ano letivo", 70)                          \
    X(PERIODOANO, "Período do ano", 100)                    \
    X(TITULO, "Título", 500)                                \
    X(DIAS, "Dias", 60)                                     \
    X(INICIO, "Início", 80)                                 \
    X(TERMINO, "Término", 80)                               \
    X(PERCENTUALAPROVACAO, "% Aprovação", 90)               \
    X(PERCENTUALFREQUENCIA, "% Frequência", 90)             \
    X(PESO, "Peso", 50)                                     \
    X(INFORMACOESADICIONAIS, "Informações adicionais", 800)

// Three of these columns also decide a row's category in EnLegendaLivros: INATIVO (19) is tested
// first, then EMPRESTADO (6), and for a book on loan DATADEVOLUCAOPREVISTA (5) is compared with
// the current date. The title of that last one is abbreviated to "Data dev. prevista", and a
// lookup needs the same abbreviation, full stop included. Taking a column out of this list does
// not take away the row test's need for the field in the query.
#define VELKOR_COLUNAS_LIVROS(X)                        \
    X(CODIGOLIVRO, "Código", 60)                        \
    X(IDENTIFICACAO, "Identificação", 100)              \
    X(ISBN, "ISBN", 80)                                 \
    X(TITULO, "Título", 400)                            \
    X(DATAAQUISICAO, "Data de aquisição", 120)          \
    X(DATADEVOLUCAOPREVISTA, "Data dev. prevista", 120) \
    X(EMPRESTADO, "Emprestado", 100)                    \
    X(NOMELOCATARIO, "Nome do locatário", 370)          \
    X(AUTORES, "Autores", 400)                          \
    X(EDITORA, "Editora", 350)                          \
    X(EDICAO, "Edição", 100)                            \
    X(VOLUME, "Volume", 100)                            \
    X(ANO, "Ano", 80)                                   \
    X(LOCALIZACAO, "Localização", 120)                  \
    X(IDIOMA, "Idioma", 120)                            \
    X(CATEGORIA, "Categoria", 120)                      \
    X(ASSUNTO, "Assunto", 350)                          \
    X(CLASSIFICACAO, "Classificação", 350)              \
    X(RESENHA, "Resenha", 500)                          \
    X(INATIVO, "Inativo", 80)                           \
    X(DATAINATIVO, "Data de inativação", 120)           \
    X(MOTIVOINATIVO, "Motivo de inativação", 200)       \
    X(SERIE, "Série", 200)                              \
    X(TURMA, "Turma", 300)                              \
    X(OBSERVACAO, "Observações", 600)

// A short table to follow from end to end: StrToValor("Marca") passes over "Código", "Nome" and
// "Grupo" and matches at index 3; Campo(3) then gives "MARCA" and Largura(3) gives 370. The same
// field name may appear in several modules because each enumeration lives in its own namespace:
// GRUPO is 2 here and 14 in the stock movement table.
#define VELKOR_COLUNAS_PRODUTOS(X)          \
    X(CODIGOPRODUTO, "Código", 60)          \
    X(NOME, "Nome", 400)                    \
    X(GRUPO, "Grupo", 400)                  \
    X(MARCA, "Marca", 370)                  \
    X(UNIDADEMEDIDA, "Unidade medida", 140)

// TIPO (3) is shown as "Operação"; a field of that name is what the row test of EnLegendaMerenda
// compares with "ENTRADA" and "SAÍDA". ENTRADA (18) and SAIDA (19) are columns of their own and
// must not be confused with those two contents. The field SAIDA has no accent, while its title
// "Saída" has one. "Nº. dias" and its neighbours carry a full stop after the sign, unlike the "Nº"
// titles of the student table, and a lookup has to repeat it.
#define VELKOR_COLUNAS_MOVESTOQUE(X)           \
    X(CODIGOMOVESTOQUE, "Código", 60)          \
    X(CODIGOESCOLA, "Código escola", 90)       \
    X(ESCOLA, "Escola", 500)                   \
    X(TIPO, "Operação", 75)                    \
    X(DATA, "Data", 70)                        \
    X(NUMERODOCUMENTO, "Nº. documento", 100)   \
    X(MOTIVO, "Motivo", 300)                   \
    X(DESTINO, "Destino", 300)                 \
    X(RECURSO, "Recurso(s)", 300)              \
    X(NUMERODIAS, "Nº. dias", 100)             \
    X(NUMEROALUNOS, "Nº. alunos", 100)         \
    X(CODIGOITEMMOVESTOQUE, "Código item", 80) \
    X(CODIGOPRODUTO, "Código produto", 100)    \
    X(PRODUTO, "Produto", 370)                 \
    X(GRUPO, "Grupo", 370)                     \
    X(MARCA, "Marca", 370)                     \
    X(UNIDADEMEDIDA, "Unidade medida", 100)    \
    X(VALIDADE, "Validade", 100)               \
    X(ENTRADA, "Entrada", 100)                 \
    X(SAIDA, "Saída", 100)                     \
    X(FORNECEDOR, "Fornecedor", 370)           \
    X(OBSERVACAO, "Observações", 600)

// Values run from 0 to 6. "Escola" stands for NOMEESCOLA here but for ESCOLA in the stock movement
// table, so code shared by both should ask Campo() for the field instead of assuming one. The
// calendar takes two columns, its code at 3 and its title at 4. The last entry has no backslash,
// which is what ends the macro.
#define VELKOR_COLUNAS_REFEICOES(X)                \
    X(CODIGOREFEICAO, "Código", 60)                \
    X(CODIGOESCOLA, "Código escola", 90)           \
    X(NOMEESCOLA, "Escola", 500)                   \
    X(CODIGOCALENDARIO, "Código calendário", 120)  \
    X(TITULOCALENDARIO, "Calendário escolar", 350) \
    X(TRIMESTRE, "Trimestre", 200)                 \
    X(ANO, "Ano", 50)

// One row of a column table: field, title (UTF-8) and width.
struct TDefinicaoColuna {
    // Made from the enumerator's own spelling by the # operator, so the two cannot drift apart. It
    // points to a string literal, which lives as long as the program and is not to be freed. The
    // rows are filled by position, as {field, title, width}: if this member and the next changed
    // places, the code would still compile and the two texts would be swapped.
    const char* Campo;
    // Decoded with QString::fromUtf8, so the literals must be held as UTF-8 in the built program.
    // In another encoding the accented letters would be decoded wrongly: the header would show the
    // wrong text, and StrToValor("Código") would no longer match.
    const char* Titulo;
    // The widths in the tables go from 50 to 800, so the 0 that Largura() gives for a value
    // outside the table cannot be mistaken for a real width. New entries should stay above zero to
    // keep that true.
    int Largura;
};

// A view of one module's table, which lets a single set of lookup functions serve all the modules.
// It is needed because an array passed as a bare pointer loses its length. Copying the view copies
// the pointer and the count, not the entries.
struct TTabelaColunas {
    // Not owned. Tabela() points it at a constant array with static storage, so it stays valid
    // until the program ends, even after the view that carried it is gone; a caller must not
    // delete it.
    const TDefinicaoColuna* Definicoes;
    // The number of entries, one more than the last valid index: 5 for Acoes, whose indexes are 0
    // to 4. It is taken from the array with std::size, so it follows an added or removed entry
    // without a second edit.
    int Quantidade;
};

// Keeps the field name of an entry, drops the title and the width, and so yields one enumerator.
// The comma left after the last one is allowed in an enumeration. It must be defined before the
// first use of VELKOR_ENUM_LISTA_COLUNAS, because that is where it is expanded.
#define VELKOR_VALOR_COLUNA(campo, titulo, largura) campo,

#define VELKOR_ENUM_LISTA_COLUNAS(Modulo, COLUNAS)                                \
    namespace EnListaColunas##Modulo {                                            \
    enum Valores : int { COLUNAS(VELKOR_VALOR_COLUNA) };                          \
    TTabelaColunas Tabela();                                                      \
    int Quantidade();                                                             \
    /* A new list of every title, in value order. */                              \
    QStringList Lista();                                                          \
    /* The title of a value; empty outside the table. */                          \
    QString ToStr(int valor);                                                     \
    /* The field a value binds (its own name); empty outside the table. */        \
    QString Campo(int valor);                                                     \
    /* The width in pixels; 0 outside the table. */                               \
    int Largura(int valor);                                                       \
    /* The first value whose title equals the text exactly; -1 when none. */      \
    int StrToValor(const QString& titulo);                                        \
    }

// Each line here needs its partner VELKOR_TABELA_COLUNAS line in EnumListaColunas.cpp, with the
// same two arguments. Without the partner, the functions are declared but not defined and a call
// fails at link time; with a different list there, the code would compile and the values of one
// module would fetch the titles of another. A new module therefore takes a list above, one line
// here and one line there. The generating macro is removed after the last line, but the
// VELKOR_COLUNAS_ lists stay defined because the source file expands them again.
VELKOR_ENUM_LISTA_COLUNAS(Acoes, VELKOR_COLUNAS_ACOES)
VELKOR_ENUM_LISTA_COLUNAS(Escolas, VELKOR_COLUNAS_ESCOLAS)
VELKOR_ENUM_LISTA_COLUNAS(Cursos, VELKOR_COLUNAS_CURSOS)
VELKOR_ENUM_LISTA_COLUNAS(Atas, VELKOR_COLUNAS_ATAS)
VELKOR_ENUM_LISTA_COLUNAS(Alunos, VELKOR_COLUNAS_ALUNOS)
VELKOR_ENUM_LISTA_COLUNAS(Servidores, VELKOR_COLUNAS_SERVIDORES)
VELKOR_ENUM_LISTA_COLUNAS(Turmas, VELKOR_COLUNAS_TURMAS)
VELKOR_ENUM_LISTA_COLUNAS(Historicos, VELKOR_COLUNAS_HISTORICOS)
VELKOR_ENUM_LISTA_COLUNAS(Transferencias, VELKOR_COLUNAS_TRANSFERENCIAS)
VELKOR_ENUM_LISTA_COLUNAS(Calendarios, VELKOR_COLUNAS_CALENDARIOS)
VELKOR_ENUM_LISTA_COLUNAS(Livros, VELKOR_COLUNAS_LIVROS)
VELKOR_ENUM_LISTA_COLUNAS(Produtos, VELKOR_COLUNAS_PRODUTOS)
VELKOR_ENUM_LISTA_COLUNAS(MovEstoque, VELKOR_COLUNAS_MOVESTOQUE)
VELKOR_ENUM_LISTA_COLUNAS(Refeicoes, VELKOR_COLUNAS_REFEICOES)

#undef VELKOR_ENUM_LISTA_COLUNAS

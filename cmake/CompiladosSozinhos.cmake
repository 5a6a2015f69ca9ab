# The files that the test build's batches (velkor_em_lotes, cmake/Velkor.cmake)
# leave to compile alone: each defines a helper in its anonymous namespace (or
# a static one) under the same name as a file batched with it, or as a class
# or namespace of a header another file of the batch includes, which would
# not compile in one unit. A file leaves this list when its helpers are named
# for what they do (or shared from a header); compiling alone costs it the
# precompiled headers' load again, about 6 s of a core.
set(VELKOR_COMPILADOS_SOZINHOS
  census/importacao/UntLGPersistirImportacaoCensoEscolaItens.cpp
  main_window/tests/TesteAnoLetivoAlunos.cpp
  main_window/tests/TesteAnoLetivoTurmas.cpp
  main_window/tests/TesteCadastroAlunoPrincipal.cpp
  main_window/tests/TesteDocumentosAlunosPrincipal.cpp
  main_window/tests/TesteMatriculaPrincipal.cpp
  main_window/tests/TesteModuloTurmas.cpp
  meals_stock/estoque/ClsImpressaoMovimentacaoEstoque.cpp
  meals_stock/estoque/UntLGMovEstoqueItens.cpp
  meals_stock/estoque/UntLGMovEstoqueRelatorios.cpp
  meals_stock/estoque/UntUICadastroEntradas.cpp
  meals_stock/estoque/UntUIRelatorioMovimentacaoEstoque.cpp
  meals_stock/produtos/UntLGProdutosPesquisas.cpp
  meals_stock/refeicoes/ClsImpressaoDemonstrativoRefeicoes.cpp
  meals_stock/refeicoes/UntUICalculoMerenda.cpp
  records/historicos/UntGradeNotasTransferencia.cpp
  records/historicos/UntUICadastroTransferencias.cpp
  students/alunos/UntLGAlunosVinculos.cpp
)

# Builds the demo town into a fresh folder, as the program's first start does, and fails on any
# error of the builder (a demo filler clashing with another one's keys stops the whole town).
file(REMOVE_RECURSE "${PASTA}")
execute_process(COMMAND "${CONSTRUTOR}" "${PASTA}" RESULT_VARIABLE resultado OUTPUT_VARIABLE saida
                ERROR_VARIABLE erro)
file(REMOVE_RECURSE "${PASTA}")
if(NOT resultado EQUAL 0)
  message(FATAL_ERROR "O construtor da cidade de demonstração falhou (${resultado}):\n${saida}${erro}")
endif()

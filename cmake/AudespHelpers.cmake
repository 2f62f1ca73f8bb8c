# Warnings fail the build of the folder that calls this (the engine, the desktop and the tests), as
# in CI; -DAUDESP_WERROR=OFF keeps them warnings.
macro(audesp_warnings_as_errors)
  if(AUDESP_WERROR)
    add_compile_options(-Werror)
  endif()
endmacro()

# One static library per engine folder, from every source file in it (an interface library while the
# folder has no source yet). The engine libraries among its links are the folders it uses: its
# sources may include those folders and what they use, nothing else (tests/common/CamadasTest reads
# the list written by audesp_write_layers). A folder uses only folders declared before it, so the
# layers cannot form a cycle.
function(audesp_engine_library name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  file(GLOB_RECURSE headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.h)
  if(sources)
    add_library(${name} STATIC ${sources} ${headers})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/engine)
    target_link_libraries(${name} PUBLIC ${ARGN})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR}/engine)
    target_link_libraries(${name} INTERFACE ${ARGN})
  endif()
  set(uses)
  foreach(link IN LISTS ARGN)
    if(link MATCHES "^audesp_")
      get_property(used GLOBAL PROPERTY AUDESP_FOLDER_OF_${link})
      if(NOT used)
        message(FATAL_ERROR "${folder}: ${link} is not an engine library declared before it")
      endif()
      list(APPEND uses ${used})
    endif()
  endforeach()
  set_property(GLOBAL PROPERTY AUDESP_FOLDER_OF_${name} ${folder})
  set_property(GLOBAL APPEND PROPERTY AUDESP_ENGINE_LIBRARIES ${name})
  audesp_declare_layer(engine ${folder} ${uses})
endfunction()

# One folder of the desktop and the desktop folders its sources may include (with what those may
# include); the engine folders are open to every desktop folder. Declared in desktop/Pastas.cmake.
function(audesp_desktop_folder folder)
  get_property(declared GLOBAL PROPERTY AUDESP_DESKTOP_FOLDERS)
  foreach(used IN LISTS ARGN)
    if(NOT used IN_LIST declared)
      message(FATAL_ERROR "desktop/${folder}: ${used} is not a desktop folder declared before it")
    endif()
  endforeach()
  set_property(GLOBAL APPEND PROPERTY AUDESP_DESKTOP_FOLDERS ${folder})
  audesp_declare_layer(desktop ${folder} ${ARGN})
endfunction()

function(audesp_declare_layer tree folder)
  list(JOIN ARGN " " uses)
  set_property(GLOBAL APPEND PROPERTY AUDESP_LAYERS "${tree} ${folder} ${uses}")
endfunction()

# Writes the declared layers, one line per folder: the tree, the folder, the folders it uses.
function(audesp_write_layers file)
  get_property(layers GLOBAL PROPERTY AUDESP_LAYERS)
  list(JOIN layers "\n" text)
  file(GENERATE OUTPUT ${file} CONTENT "${text}\n")
endfunction()

# One GoogleTest executable per test folder; each test is registered with CTest with the caller's
# AUDESP_TEST_ENVIRONMENT (a list of NAME=value) and requires the caller's AUDESP_TEST_FIXTURE.
function(audesp_test_suite name folder)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${folder}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARGN} audesp_test_main GTest::gtest GTest::gmock)
  # The tests are listed when CTest starts, not right after the link: a parallel build's other jobs
  # can still hold the new executable open for writing then, and running it fails ("Text file busy").
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 DISCOVERY_MODE PRE_TEST)
  # gtest_discover_tests flattens a list-valued property such as ENVIRONMENT into separate arguments
  # (each item after the first taken for a property name), so the discovered tests get their
  # properties from a script that CTest includes after the list of tests.
  set(properties ${CMAKE_CURRENT_BINARY_DIR}/${name}_properties.cmake)
  file(WRITE ${properties}
    "if(${name}_TESTS)\n"
    "  set_tests_properties(\${${name}_TESTS} PROPERTIES\n"
    "    ENVIRONMENT [==[${AUDESP_TEST_ENVIRONMENT}]==]\n"
    "    FIXTURES_REQUIRED [==[${AUDESP_TEST_FIXTURE}]==])\n"
    "endif()\n")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${properties})
endfunction()

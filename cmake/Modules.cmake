# The web build (emscripten) runs only the test programs named here, under
# node: those that need no processes, terminals or file permissions.
set(QV_WEB_TESTS platform_rtl_tests platform_console_tests platform_graphics_tests
    quorva_render_tests quorva_render_own_tests tapecalc_lib_tests)

# Registers a test program with ctest: its cases one by one, or in the web
# build the whole program run by node (when it is one of QV_WEB_TESTS).
function(qv_add_test_program name)
  if(EMSCRIPTEN)
    add_test(NAME ${name} COMMAND ${QV_NODE} --no-experimental-fetch $<TARGET_FILE:${name}>
             WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  else()
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST WORKING_DIRECTORY ${CMAKE_BINARY_DIR})
  endif()
endfunction()

# Whether the test program `name` is built in this build.
function(qv_wants_tests name out)
  if(EMSCRIPTEN AND NOT name IN_LIST QV_WEB_TESTS)
    set(${out} FALSE PARENT_SCOPE)
  else()
    set(${out} TRUE PARENT_SCOPE)
  endif()
endfunction()

# One static library per source folder: every .cpp but the tests (or the
# SOURCES named, for a folder of several libraries; or every .cpp but those
# matching an EXCLUDE pattern), and one test program for the folder's
# *_test.cpp files (or the TESTS named). PROGRAM_TESTS are test files of the
# folder that drive the whole chart program: they are built into its test
# program (quorva_app_tests), which alone links quorva_app. Tests matching
# the OWN_TESTS pattern form a program of their own, `name`_own_tests, linked
# to the folder's library alone.
function(qv_module name dir)
  cmake_parse_arguments(M "" "OWN_TESTS" "DEPS;TEST_DEPS;SUPPORT_DEPS;EXCLUDE;SOURCES;TESTS;PROGRAM_TESTS" ${ARGN})
  if(M_SOURCES)
    list(TRANSFORM M_SOURCES PREPEND ${CMAKE_SOURCE_DIR}/${dir}/ OUTPUT_VARIABLE srcs)
  else()
    file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(FILTER srcs EXCLUDE REGEX "_test\\.cpp$")
    list(FILTER srcs EXCLUDE REGEX "/main\\.cpp$")
  endif()
  foreach(pattern ${M_EXCLUDE})
    list(FILTER srcs EXCLUDE REGEX "${pattern}")
  endforeach()
  if(srcs)
    add_library(${name} STATIC ${srcs})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${M_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${M_DEPS})
  endif()
  if(M_TESTS)
    list(TRANSFORM M_TESTS PREPEND ${CMAKE_SOURCE_DIR}/${dir}/ OUTPUT_VARIABLE tests)
  elseif(NOT M_SOURCES)
    file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*_test.cpp)
  endif()
  foreach(pattern ${M_EXCLUDE})
    list(FILTER tests EXCLUDE REGEX "${pattern}")
  endforeach()
  if(M_OWN_TESTS)
    set(own ${tests})
    list(FILTER own INCLUDE REGEX "${M_OWN_TESTS}")
    list(FILTER tests EXCLUDE REGEX "${M_OWN_TESTS}")
    qv_wants_tests(${name}_own_tests wanted)
    if(own AND wanted)
      add_executable(${name}_own_tests ${own})
      target_link_libraries(${name}_own_tests PRIVATE ${name} GTest::gtest_main GTest::gmock)
      qv_add_test_program(${name}_own_tests)
    endif()
  endif()
  list(TRANSFORM M_PROGRAM_TESTS PREPEND ${CMAKE_SOURCE_DIR}/${dir}/)
  list(REMOVE_ITEM tests ${M_PROGRAM_TESTS})
  set_property(GLOBAL APPEND PROPERTY QV_PROGRAM_TESTS ${M_PROGRAM_TESTS})
  if(name STREQUAL "quorva_app")
    get_property(program_tests GLOBAL PROPERTY QV_PROGRAM_TESTS)
    list(APPEND tests ${program_tests})
  endif()
  # The folder's test support (*test_support.h, with SUPPORT_DEPS): its
  # fixtures, built on the folder's own context, for its tests and those of
  # the folders above.
  file(GLOB support CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*test_support.h)
  if(support AND NOT M_SOURCES)
    add_library(${name}_test_support INTERFACE)
    target_link_libraries(${name}_test_support INTERFACE ${name} ${M_SUPPORT_DEPS} GTest::gtest
                                                         GTest::gmock)
    list(APPEND M_TEST_DEPS ${name}_test_support)
  endif()
  qv_wants_tests(${name}_tests wanted)
  if(tests AND wanted)
    add_executable(${name}_tests ${tests})
    target_link_libraries(${name}_tests PRIVATE ${name} ${M_TEST_DEPS} GTest::gtest_main GTest::gmock)
    target_compile_definitions(${name}_tests PRIVATE QV_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
    qv_add_test_program(${name}_tests)
  endif()
endfunction()

# A test program for the *_test.cpp files of one folder, linked to `lib`.
function(qv_folder_tests name dir lib)
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*_test.cpp)
  qv_wants_tests(${name} wanted)
  if(tests AND wanted)
    add_executable(${name} ${tests})
    target_link_libraries(${name} PRIVATE ${lib} GTest::gtest_main GTest::gmock)
    target_compile_definitions(${name} PRIVATE QV_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
    qv_add_test_program(${name})
  endif()
endfunction()

# The programs carry the C++ runtime in themselves: the dynamic linker then
# maps and relocates neither libstdc++ nor libgcc_s at every start (most of
# its work for a batch render). Not with the sanitizers, which bring their own,
# nor in the web build, which has no dynamic linker.
function(qv_program_runtime target)
  if(NOT QV_SANITIZE AND NOT QV_FUZZ AND NOT EMSCRIPTEN)
    target_link_options(${target} PRIVATE -static-libstdc++ -static-libgcc)
  endif()
endfunction()

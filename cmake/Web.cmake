# The web edition: both programs for a browser page, built with emscripten
# (scripts/build-web.sh configures it), for size. Blocking waits yield to the
# browser through Asyncify, which instruments only the functions that can be
# on the stack at a wait: the lists in web/asyncify/, checked against each
# build by a test. The programs throw nothing there: with JavaScript's
# exceptions every call that might throw would pass through JavaScript, and
# Asyncify would have to instrument all of them; a run's end, the one thing
# they throw, is wound up where it happens (Machine::EndRun). The test
# programs, which catch it, keep exceptions.
set(QV_WEB_OUT ${CMAKE_BINARY_DIR}/site CACHE PATH "The folder a web server serves")
find_program(QV_NODE NAMES node nodejs REQUIRED)
# Binaryen's optimiser, which emcc runs too.
find_program(QV_WASM_OPT wasm-opt REQUIRED)
# Link-time optimisation: the programs' own code is optimised as one, which
# drops what no path of the page reaches. Nothing asks a type its name or
# casts down the hierarchy at run time: no RTTI.
set(CMAKE_CXX_FLAGS_RELEASE "-Oz -flto -fno-rtti -DNDEBUG")
set(CMAKE_C_FLAGS_RELEASE "-Oz -flto -DNDEBUG")

add_compile_options($<IF:$<BOOL:$<TARGET_PROPERTY:QV_CATCHES>>,-fexceptions,-fignore-exceptions>)
add_link_options(-flto -sASYNCIFY -sASYNCIFY_STACK_SIZE=131072 -sPRINTF_LONG_DOUBLE=1
                 -sALLOW_MEMORY_GROWTH=1 -sEXIT_RUNTIME=1)

enable_testing()
include(GNUInstallDirs)
# GoogleTest from Debian's source package, built for wasm like the rest.
set(QV_GTEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest sources (googletest package)")
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${QV_GTEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)  # GTest:: targets
include(cmake/Modules.cmake)

add_subdirectory(platform)
add_subdirectory(quorva)
add_subdirectory(tapecalc)

# The test programs read the source tree through node's file system.
foreach(test_program ${QV_WEB_TESTS})
  if(TARGET ${test_program})
    set_target_properties(${test_program} PROPERTIES QV_CATCHES ON)
    target_link_options(${test_program} PRIVATE -fexceptions -sNODERAWFS=1 -sENVIRONMENT=node)
  endif()
endforeach()

# The two programs for the page: started by the page with its arguments once
# the folder is read from the browser's storage.
file(GLOB qv_example_charts ${CMAKE_SOURCE_DIR}/examples/*.QVX)
set(qv_embedded_examples)
foreach(chart ${qv_example_charts})
  get_filename_component(chart_name ${chart} NAME)
  list(APPEND qv_embedded_examples "--embed-file=${chart}@/examples/${chart_name}")
endforeach()
set(blocking_tool ${CMAKE_SOURCE_DIR}/web/tools/blocking_functions.mjs)
# Each program is linked into linked/, with its symbol map, and goes from
# there into the site (web/CMakeLists.txt).
set(qv_linked ${CMAKE_BINARY_DIR}/linked)
foreach(program quorva tapecalc)
  set(asyncify_list ${CMAKE_SOURCE_DIR}/web/asyncify/${program}.txt)
  set_target_properties(${program} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${qv_linked})
  set_property(TARGET ${program} APPEND PROPERTY LINK_DEPENDS ${asyncify_list}
               ${CMAKE_SOURCE_DIR}/web/tools/closure_externs.js)
  # Closure (EM_CLOSURE_COMPILER, which scripts/build-web.sh sets) and the
  # smaller allocator: a few KB each; the browser's own text decoder.
  target_link_options(${program} PRIVATE -sENVIRONMENT=web -sINVOKE_RUN=0 -sFORCE_FILESYSTEM=1
    -lidbfs.js "-sEXPORTED_RUNTIME_METHODS=[callMain,FS,IDBFS]"
    -sASYNCIFY_ONLY=@${asyncify_list} --emit-symbol-map -sMALLOC=emmalloc -sTEXTDECODER=2
    --closure=1 --closure-args=--externs=${CMAKE_SOURCE_DIR}/web/tools/closure_externs.js)
  # A function that can wait but is not in the list would not wait: it
  # would go on with the page's answer missing. This fails the build's tests
  # instead.
  add_test(NAME ${program}_asyncify_list
           COMMAND ${QV_NODE} ${blocking_tool} $<TARGET_FILE:${program}> --check ${asyncify_list})
endforeach()
# The analysis itself, on a program whose waits are known.
add_executable(blocking_fixture ${CMAKE_SOURCE_DIR}/web/tools/blocking_fixture.cpp)
# Unoptimised, so that its functions stay whole.
target_compile_options(blocking_fixture PRIVATE -O0)
target_link_options(blocking_fixture PRIVATE -O0 -sENVIRONMENT=node --profiling-funcs)
add_test(NAME asyncify_list_analysis
         COMMAND ${QV_NODE} ${CMAKE_SOURCE_DIR}/web/tools/blocking_functions_test.mjs
                 $<TARGET_FILE:blocking_fixture>)
target_link_options(quorva PRIVATE ${qv_embedded_examples})
set_property(TARGET quorva APPEND PROPERTY LINK_DEPENDS ${qv_example_charts})

add_subdirectory(web)

# Helpers shared by every folder of the suite.
#
# suite_module(NAME <target> [DEPS <targets...>] [QT <Qt components...>])
#   One library from the *.cpp files of the current folder, with
#   - tests/*.cpp as the GoogleTest program <target>_tests (run by CTest; a Qt module's tests get
#     a main that starts Qt on the offscreen platform),
#   - bench/*.cpp as the Google Benchmark program <target>_bench (not run by CTest).
# suite_program(NAME <exe> OUTPUT_NAME <file name> INSTALL_DIR <folder> SOURCES ... DEPS ...)
#   A program laid out into the installation folder ${SUITE_INSTALL_ROOT}/<folder>.

include_guard(GLOBAL)

set(SUITE_ROOT ${CMAKE_CURRENT_LIST_DIR}/..)
set(SUITE_INSTALL_ROOT ${CMAKE_BINARY_DIR}/install CACHE PATH "Where the build lays out the installation")

find_package(GTest REQUIRED)
find_package(Qt6 COMPONENTS Core Gui Widgets PrintSupport Svg QUIET)
if(SUITE_BENCH)
  find_package(benchmark QUIET)
endif()

set(SUITE_WARNINGS -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
# GCC 12 reports false -Wrestrict errors inside std::string at -O2 and above (GCC bug 105329).
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  list(APPEND SUITE_WARNINGS -Wno-restrict)
endif()
# A unity build compiles several sources as one, so a source is no longer the main file and GCC
# takes a test fixture in an anonymous namespace for one declared in a header.
if(CMAKE_UNITY_BUILD)
  list(APPEND SUITE_WARNINGS -Wno-subobject-linkage)
endif()
# Sources are UTF-8; the programs' strings are Windows-1252 at run time.
set(SUITE_CHARSET -finput-charset=UTF-8 -fexec-charset=CP1252)

# The fuzz build (preset "fuzz", clang): every library is instrumented for libFuzzer with
# AddressSanitizer and UndefinedBehaviorSanitizer, and each fuzz/<name>.cpp of a folder becomes the
# fuzzer <module>_fuzz_<name> in build/fuzz/fuzzers (scripts/fuzz.sh runs them). Clang has no
# Windows-1252 execution charset, so literals stay UTF-8 there: right for finding crashes, hangs
# and runaway allocations, not for checking texts. Its warnings differ from GCC's, so they do not
# stop this build.
option(SUITE_FUZZ "Build the libFuzzer targets (clang) instead of tests and benchmarks" OFF)
if(SUITE_FUZZ)
  set(SUITE_WARNINGS -w)
  set(SUITE_CHARSET)
  if(NOT TARGET fuzzers)
    add_custom_target(fuzzers)
  endif()
endif()

# Precompiled headers. Most of the build's compile time is spent reading the same standard,
# GoogleTest and Qt headers again in every file, so each kind of target shares one precompiled
# set: plain code, Qt code, tests and Qt tests. A set is compiled once, in a small host library of
# its own with the same flags as its users, and the users take it over (REUSE_FROM). The test preset
# turns them on. The release build does without (GCC 12 at -O3 then reports false overflows inside
# std::string), and so does the fuzz build (clang), which so still compiles every file with only
# what the file includes.
set(SUITE_PCH_STD <algorithm> <array> <cmath> <cstdint> <cstdio> <cstdlib> <cstring> <filesystem>
    <fstream> <functional> <map> <memory> <optional> <sstream> <string> <string_view> <utility> <vector>)
# Only Qt Core and Gui: a precompiled header is used only where the macros it depends on are
# defined as they were, and every Qt target has these two, not all the others.
set(SUITE_PCH_QT <QtCore/QObject> <QtCore/QString> <QtCore/QStringList> <QtGui/QColor> <QtGui/QFont>
    <QtGui/QImage> <QtGui/QPainter>)
set(SUITE_PCH_TEST <gtest/gtest.h> <gmock/gmock.h>)
option(SUITE_PCH "Precompile the headers that most files include" OFF)
if(SUITE_FUZZ)
  set(SUITE_PCH OFF)
endif()

# True in `out` when `target` links Qt, directly or through the suite's libraries.
function(suite_uses_qt target out)
  set(result OFF)
  set(seen)
  set(queue ${target})
  while(queue)
    list(POP_FRONT queue t)
    if(t IN_LIST seen OR NOT TARGET ${t})
      continue()
    endif()
    list(APPEND seen ${t})
    if(t MATCHES "^Qt6::")
      set(result ON)
      break()
    endif()
    get_target_property(type ${t} TYPE)
    get_target_property(libs ${t} INTERFACE_LINK_LIBRARIES)
    if(NOT type STREQUAL "INTERFACE_LIBRARY")
      get_target_property(own ${t} LINK_LIBRARIES)
      if(own)
        list(APPEND libs ${own})
      endif()
    endif()
    foreach(l IN LISTS libs)
      if(l AND NOT l MATCHES "^\\$<")
        list(APPEND queue ${l})
      endif()
    endforeach()
  endwhile()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# suite_pch(<target>): the target takes the precompiled set of its kind (tests: a GoogleTest
# program). suite_flags calls it; the target's libraries must be linked by then.
function(suite_pch target)
  if(NOT SUITE_PCH)
    return()
  endif()
  suite_uses_qt(${target} qt)
  get_target_property(libs ${target} LINK_LIBRARIES)
  set(kind plain)
  if(libs MATCHES "GTest::")
    set(kind test)
  endif()
  if(qt)
    set(kind ${kind}_qt)
  endif()
  target_precompile_headers(${target} REUSE_FROM suite_pch_${kind})
endfunction()

# suite_flags(<target> [UTF8]): warnings, the programs' Windows-1252 literals (UTF8: literals stay
# UTF-8, for code that speaks to the window system as a person's tools do) and the sanitizers.
function(suite_flags target)
  if("UTF8" IN_LIST ARGN)
    target_compile_options(${target} PRIVATE ${SUITE_WARNINGS})
  else()
    target_compile_options(${target} PRIVATE ${SUITE_WARNINGS} ${SUITE_CHARSET})
  endif()
  if(SUITE_FUZZ)
    # Clang's undefined-behaviour set includes float-to-integer conversions out of range.
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link,address,undefined
                                             -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  elseif(SUITE_SANITIZE)
    # GCC's undefined-behaviour set leaves out float-to-integer conversions out of range.
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined,float-cast-overflow
                                             -fno-omit-frame-pointer
                                             -fno-sanitize-recover=undefined,float-cast-overflow)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined,float-cast-overflow)
  endif()
  # UTF8 targets compile their literals differently from the precompiled sets.
  if(NOT target MATCHES "^suite_pch_" AND NOT "UTF8" IN_LIST ARGN)
    suite_pch(${target})
  endif()
endfunction()

macro(suite_add_part part)
  if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${part}/CMakeLists.txt)
    if(SUITE_PARTS STREQUAL "" OR "${part}" IN_LIST SUITE_PARTS)
      add_subdirectory(${part})
    endif()
  endif()
endmacro()

function(suite_qt_libs out)
  set(libs)
  foreach(c IN LISTS ARGN)
    list(APPEND libs Qt6::${c})
  endforeach()
  set(${out} ${libs} PARENT_SCOPE)
endfunction()

# suite_add_gtest(<test name> <test program>)
#   Registers a GoogleTest program with CTest. Screenshot tests (suite names ending in
#   "Screenshot") need a real display and run only under `make screenshot`. Each run writes a
#   GoogleTest XML report into ${SUITE_TEST_REPORTS}, from which scripts/check-skips.sh lists the
#   tests that skipped, since CTest shows a program with skipped tests as passed.
set(SUITE_TEST_REPORTS ${CMAKE_BINARY_DIR}/test-reports CACHE INTERNAL "GoogleTest reports of the CTest run")
# The environment of every test program: the sanitizers' settings and where its report goes.
# The leak check does not take thread-local storage as roots (use_tls=0): its scan of the dynamic
# thread-local blocks of loaded plugins can read a stale block and crash the checker after every
# test has passed, depending only on how the build lays out memory. Fewer roots can only report
# more leaks, never hide one.
function(suite_test_environment out name)
  set(${out} "LSAN_OPTIONS=suppressions=${SUITE_ROOT}/cmake/lsan.supp:print_suppressions=0:use_tls=0;UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1;GTEST_OUTPUT=xml:${SUITE_TEST_REPORTS}/${name}.xml" PARENT_SCOPE)
endfunction()

# Arguments after the program are passed on to it.
function(suite_add_gtest name program)
  add_test(NAME ${name} COMMAND ${program} --gtest_brief=1 --gtest_filter=-*Screenshot.* ${ARGN})
  suite_test_environment(env ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;${env}")
  # A program's window tests hold its table of file commands: they write which commands ran and
  # which handlers those fired, for the check file_commands_covered, which runs after them.
  if(name MATCHES "^(vaskila|kalvoneri|hirvela|sivuri)_ui$")
    string(REGEX REPLACE "_ui$" "" program_name ${name})
    set_property(TEST ${name} APPEND PROPERTY ENVIRONMENT
      "SUITE_FILE_COMMANDS_FIRED=${CMAKE_BINARY_DIR}/file-commands/${program_name}.fired")
    set_tests_properties(${name} PROPERTIES FIXTURES_SETUP file_commands_run)
  endif()
endfunction()

# suite_journeys(NAME <test> [DIR <folder>] [DEPENDS <targets...>])
#   The real-window journeys of a program: <folder>/*.cpp (default journeys/) as one GoogleTest
#   program on the driver of platform/realwindow, with the CTest label `real-window`. It runs the
#   installed programs on its own virtual screen, so it depends on the installation.
#   CTest runs each journey suite (the first name of TEST(...)) as a test of its own,
#   <test>.<suite>, so that the suites run side by side and each has the time a busy machine needs;
#   <test>.others runs whatever suite was added after the last configuration.
function(suite_journeys)
  cmake_parse_arguments(J "" "NAME;DIR" "DEPENDS" ${ARGN})
  if(SUITE_FUZZ)
    return()
  endif()
  if(NOT J_DIR)
    set(J_DIR journeys)
  endif()
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${J_DIR}/*.cpp)
  if(NOT srcs)
    return()
  endif()
  add_executable(${J_NAME} ${srcs})
  target_link_libraries(${J_NAME} PRIVATE platform_realwindow GTest::gtest_main)
  add_dependencies(${J_NAME} installation ${J_DEPENDS})
  target_compile_definitions(${J_NAME} PRIVATE SUITE_SOURCE_DIR="${SUITE_ROOT}"
    SUITE_INSTALL_ROOT="${SUITE_INSTALL_ROOT}" SUITE_BUILD_DIR="${CMAKE_BINARY_DIR}")
  suite_flags(${J_NAME} UTF8)
  set(suites)
  foreach(src ${srcs})
    file(STRINGS ${src} heads REGEX "^TEST(_F)?\\([A-Za-z0-9_]+,")
    foreach(head ${heads})
      string(REGEX REPLACE "^TEST(_F)?\\(([A-Za-z0-9_]+),.*" "\\2" suite "${head}")
      list(APPEND suites ${suite})
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES suites)
  set(others "-")
  foreach(suite ${suites} others)
    if(suite STREQUAL "others")
      set(filter "${others}")
    else()
      set(filter "${suite}.*")
      string(APPEND others "${suite}.*:")
    endif()
    add_test(NAME ${J_NAME}.${suite} COMMAND ${J_NAME} --gtest_brief=1 --gtest_filter=${filter})
    suite_test_environment(env ${J_NAME}.${suite})
    # A journey's waits stretch with the machine's load (platform/core/Patience.h); this
    # limit only ends a program that hangs.
    set_tests_properties(${J_NAME}.${suite} PROPERTIES LABELS real-window ENVIRONMENT "${env}" TIMEOUT 1800)
  endforeach()
endfunction()

function(suite_module)
  cmake_parse_arguments(M "" "NAME" "DEPS;QT;TEST_DEPS" ${ARGN})
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  set(qtlibs)
  if(M_QT)
    if(NOT Qt6_FOUND)
      message(FATAL_ERROR "${M_NAME} needs Qt 6: run scripts/install-deps.sh")
    endif()
    suite_qt_libs(qtlibs ${M_QT})
  endif()
  if(srcs)
    add_library(${M_NAME} STATIC ${srcs})
    target_include_directories(${M_NAME} PUBLIC ${SUITE_ROOT})
    target_link_libraries(${M_NAME} PUBLIC ${M_DEPS} ${qtlibs})
  else()
    add_library(${M_NAME} INTERFACE)
    target_include_directories(${M_NAME} INTERFACE ${SUITE_ROOT})
    target_link_libraries(${M_NAME} INTERFACE ${M_DEPS} ${qtlibs})
  endif()
  if(srcs)
    suite_flags(${M_NAME})
  endif()

  if(SUITE_FUZZ)
    file(GLOB fsrcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/*.cpp)
    foreach(f IN LISTS fsrcs)
      get_filename_component(stem ${f} NAME_WE)
      set(fuzzer ${M_NAME}_fuzz_${stem})
      add_executable(${fuzzer} ${f})
      target_link_libraries(${fuzzer} PRIVATE ${M_NAME} ${M_TEST_DEPS})
      target_compile_definitions(${fuzzer} PRIVATE SUITE_SOURCE_DIR="${SUITE_ROOT}")
      suite_flags(${fuzzer})
      target_link_options(${fuzzer} PRIVATE -fsanitize=fuzzer)
      set_target_properties(${fuzzer} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/fuzzers)
      add_dependencies(fuzzers ${fuzzer})
      # Where scripts/fuzz.sh finds the fuzzer's seeds in the repository.
      file(WRITE ${CMAKE_BINARY_DIR}/fuzzers/${fuzzer}.corpus "${CMAKE_CURRENT_SOURCE_DIR}/fuzz/corpus/${stem}\n")
    endforeach()
    # The tests are not built here; a disabled placeholder keeps the folders' test properties
    # (labels) valid.
    if(EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/tests)
      add_test(NAME ${M_NAME} COMMAND ${CMAKE_COMMAND} -E true)
      set_tests_properties(${M_NAME} PROPERTIES DISABLED TRUE)
    endif()
    return()
  endif()

  file(GLOB tsrcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  if(tsrcs)
    add_executable(${M_NAME}_tests ${tsrcs})
    target_link_libraries(${M_NAME}_tests PRIVATE ${M_NAME} ${M_TEST_DEPS} GTest::gtest GTest::gmock)
    suite_qt_libs(tqt ${M_QT})
    if(M_QT OR M_TEST_DEPS MATCHES "platform_ui|platform_services")
      target_link_libraries(${M_NAME}_tests PRIVATE suite_testmain_qt)
    else()
      target_link_libraries(${M_NAME}_tests PRIVATE suite_testmain)
    endif()
    target_compile_definitions(${M_NAME}_tests PRIVATE
      SUITE_SOURCE_DIR="${SUITE_ROOT}" SUITE_TEST_DIR="${CMAKE_CURRENT_SOURCE_DIR}/tests"
      SUITE_INSTALL_ROOT="${SUITE_INSTALL_ROOT}")
    suite_flags(${M_NAME}_tests)
    suite_add_gtest(${M_NAME} ${M_NAME}_tests)
  endif()

  # Each fuzzer's property also runs in the tests, once over each input it starts from (its corpus
  # folder and the shipped files scripts/fuzz-seeds.txt names): the same fuzz/<name>.cpp, driven by
  # cmake/corpusmain.cpp instead of libFuzzer, as the test <module>_fuzz_<name>.
  file(GLOB fsrcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/*.cpp)
  foreach(f IN LISTS fsrcs)
    get_filename_component(stem ${f} NAME_WE)
    set(fuzzer ${M_NAME}_fuzz_${stem})
    add_executable(${fuzzer}_corpus ${f})
    target_link_libraries(${fuzzer}_corpus PRIVATE ${M_NAME} ${M_TEST_DEPS} suite_corpusmain)
    target_compile_definitions(${fuzzer}_corpus PRIVATE SUITE_SOURCE_DIR="${SUITE_ROOT}")
    suite_flags(${fuzzer}_corpus)
    # Seeds from the installation (generated data) need it laid out; the guides are not seeds.
    file(STRINGS ${SUITE_ROOT}/scripts/fuzz-seeds.txt from_install REGEX "^${fuzzer}[ \t].*@install/")
    if(from_install)
      add_dependencies(${fuzzer}_corpus installation_programs)
    endif()
    suite_add_gtest(${fuzzer} ${fuzzer}_corpus --fuzzer ${fuzzer} --corpus ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/corpus/${stem}
                    --seeds ${SUITE_ROOT}/scripts/fuzz-seeds.txt --source ${SUITE_ROOT} --install ${SUITE_INSTALL_ROOT})
  endforeach()

  file(GLOB bsrcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/bench/*.cpp)
  if(bsrcs AND SUITE_BENCH AND benchmark_FOUND)
    add_executable(${M_NAME}_bench ${bsrcs})
    if(M_QT)
      # Drawing and controls need a Qt application: a main that starts one offscreen.
      target_link_libraries(${M_NAME}_bench PRIVATE ${M_NAME} suite_benchmain_qt)
    else()
      target_link_libraries(${M_NAME}_bench PRIVATE ${M_NAME} benchmark::benchmark_main)
    endif()
    target_compile_definitions(${M_NAME}_bench PRIVATE SUITE_SOURCE_DIR="${SUITE_ROOT}"
      SUITE_INSTALL_ROOT="${SUITE_INSTALL_ROOT}")
    suite_flags(${M_NAME}_bench)
  endif()
endfunction()

# `installation`: the programs and their laid-out installation only, what `make run` needs; the
# tests and benchmarks are built by the default target. Each program joins it, and so does every
# target that lays out installation data (suite_installation_part).
# `installation_programs` is all of it but the user guides, whose pictures are taken from it.
if(NOT TARGET installation)
  add_custom_target(installation)
  add_custom_target(installation_programs)
endif()
function(suite_installation_part)
  add_dependencies(installation ${ARGN})
  add_dependencies(installation_programs ${ARGN})
endfunction()

function(suite_program)
  cmake_parse_arguments(P "" "NAME;OUTPUT_NAME;INSTALL_DIR" "SOURCES;DEPS" ${ARGN})
  add_executable(${P_NAME} ${P_SOURCES})
  suite_installation_part(${P_NAME})
  target_link_libraries(${P_NAME} PRIVATE ${P_DEPS})
  set_target_properties(${P_NAME} PROPERTIES
    OUTPUT_NAME ${P_OUTPUT_NAME}
    RUNTIME_OUTPUT_DIRECTORY ${SUITE_INSTALL_ROOT}/${P_INSTALL_DIR})
  suite_flags(${P_NAME})
endfunction()

# The hosts of the precompiled sets; each is built with the flags of the targets that share it.
if(SUITE_PCH)
  set(pch_source ${CMAKE_BINARY_DIR}/suite_pch.cpp)
  file(WRITE ${pch_source} "// Host of a precompiled header set.\n")
  foreach(kind plain plain_qt test test_qt)
    if(kind MATCHES "_qt$" AND NOT Qt6_FOUND)
      continue()
    endif()
    add_library(suite_pch_${kind} STATIC ${pch_source})
    set(headers ${SUITE_PCH_STD})
    if(kind MATCHES "^test")
      target_link_libraries(suite_pch_${kind} PRIVATE GTest::gtest GTest::gmock)
      list(APPEND headers ${SUITE_PCH_TEST})
    endif()
    if(kind MATCHES "_qt$")
      target_link_libraries(suite_pch_${kind} PRIVATE Qt6::Gui)
      list(APPEND headers ${SUITE_PCH_QT})
    endif()
    suite_flags(suite_pch_${kind})
    target_precompile_headers(suite_pch_${kind} PRIVATE ${headers})
  endforeach()
endif()

# Test mains: plain GoogleTest, and one that starts a Qt application on the offscreen platform.
add_library(suite_testmain STATIC ${CMAKE_CURRENT_LIST_DIR}/testmain.cpp)
target_link_libraries(suite_testmain PUBLIC GTest::gtest)
# The main of a fuzzer's corpus test (a fuzz target run once over each of its inputs).
add_library(suite_corpusmain STATIC ${CMAKE_CURRENT_LIST_DIR}/corpusmain.cpp)
target_include_directories(suite_corpusmain PRIVATE ${SUITE_ROOT})
target_link_libraries(suite_corpusmain PUBLIC GTest::gtest)
suite_flags(suite_corpusmain)
if(Qt6_FOUND)
  add_library(suite_testmain_qt STATIC ${CMAKE_CURRENT_LIST_DIR}/testmain_qt.cpp)
  target_link_libraries(suite_testmain_qt PUBLIC GTest::gtest Qt6::Widgets)
  if(SUITE_BENCH AND benchmark_FOUND)
    add_library(suite_benchmain_qt STATIC ${CMAKE_CURRENT_LIST_DIR}/benchmain_qt.cpp)
    target_link_libraries(suite_benchmain_qt PUBLIC benchmark::benchmark Qt6::Widgets)
  endif()
endif()

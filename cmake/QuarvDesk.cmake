# Shared helpers for the library folders.

# Unity builds: every target compiles its sources in batches, one compiler run
# per batch. Under the sanitizers at -O0 the cost is code generation, and each
# translation unit generates and instruments again every inline function and
# template it uses; a batch does that once. Turn it off
# (-DQD_UNITY_BUILD=OFF) to rebuild single files while editing.
option(QD_UNITY_BUILD "Compile each target's sources in batches" ON)
# Each batch parses the headers and generates their inline functions once
# more; in the sanitizer build, which is built whole and rarely edited a
# file at a time, that cost outweighs the rest: one batch of 31 joint design
# test sources took two thirds of the CPU time of its two halves. There the
# batches are as large as the file-local names let them be.
if(QD_SANITIZE)
  set(qd_batch_size 64)
else()
  set(qd_batch_size 16)
endif()
set(QD_UNITY_BATCH_SIZE ${qd_batch_size} CACHE STRING "Sources per batch of a unity build")
if(QD_UNITY_BUILD)
  set(CMAKE_UNITY_BUILD ON)
  set(CMAKE_UNITY_BUILD_BATCH_SIZE ${QD_UNITY_BATCH_SIZE})
  # Inside a batch a source is an included file, so a class of its with a
  # base or member from its own anonymous namespace (a test fixture) draws
  # the header-only warning about such types.
  add_compile_options($<$<COMPILE_LANGUAGE:CXX>:-Wno-subobject-linkage>)
endif()

# The batches: each target's sources go into batches whose sources share no
# file-local name (scripts/unity_groups.py reads the names with ctags), since
# a batch would make two such names clash or, worse, overload each other. A
# source named in cmake/UnityApart.txt compiles on its own.
function(qd_unity_targets dir out)
  get_directory_property(targets DIRECTORY ${dir} BUILDSYSTEM_TARGETS)
  get_directory_property(subdirs DIRECTORY ${dir} SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    qd_unity_targets(${sub} sub_targets)
    list(APPEND targets ${sub_targets})
  endforeach()
  set(${out} ${targets} PARENT_SCOPE)
endfunction()

function(qd_unity_groups)
  file(STRINGS ${PROJECT_SOURCE_DIR}/cmake/UnityApart.txt apart REGEX "^[^#]")
  list(TRANSFORM apart STRIP)
  list(TRANSFORM apart PREPEND ${PROJECT_SOURCE_DIR}/)
  qd_unity_targets(${PROJECT_SOURCE_DIR} targets)
  set(lines "")
  set(unity_targets "")
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(SHARED_LIBRARY|MODULE_LIBRARY|STATIC_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
      continue()
    endif()
    get_target_property(srcs ${target} SOURCES)
    get_target_property(src_dir ${target} SOURCE_DIR)
    if(NOT srcs)
      continue()
    endif()
    list(APPEND unity_targets ${target})
    foreach(src IN LISTS srcs)
      if(src MATCHES "^\\$<" OR NOT src MATCHES "\\.(cpp|cxx|cc)$")
        continue()
      endif()
      get_filename_component(abs ${src} ABSOLUTE BASE_DIR ${src_dir})
      if(NOT abs IN_LIST apart)
        string(APPEND lines "${target}\t${abs}\n")
      endif()
    endforeach()
  endforeach()
  file(WRITE ${CMAKE_BINARY_DIR}/unity_sources.txt "${lines}")
  execute_process(
    COMMAND ${Python3_EXECUTABLE} ${PROJECT_SOURCE_DIR}/scripts/unity_groups.py ${QD_UNITY_BATCH_SIZE}
            ${CMAKE_BINARY_DIR}/unity_sources.txt ${CMAKE_BINARY_DIR}/unity_groups.txt ${PROJECT_SOURCE_DIR}
    RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "Could not batch the sources (scripts/unity_groups.py failed); configure with -DQD_UNITY_BUILD=OFF to compile them one by one.")
  endif()
  foreach(target IN LISTS unity_targets)
    set_target_properties(${target} PROPERTIES UNITY_BUILD_MODE GROUP)
  endforeach()
  file(STRINGS ${CMAKE_BINARY_DIR}/unity_groups.txt groups)
  foreach(line IN LISTS groups)
    string(REPLACE "\t" ";" fields "${line}")
    list(GET fields 0 target)
    list(GET fields 1 batch)
    list(GET fields 2 abs)
    set_source_files_properties(${abs} TARGET_DIRECTORY ${target} PROPERTIES UNITY_GROUP "${batch}")
  endforeach()
endfunction()
if(QD_UNITY_BUILD)
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  find_program(QD_CTAGS ctags)
  if(NOT QD_CTAGS)
    message(FATAL_ERROR "The batched build reads file-local names with ctags: install universal-ctags (scripts/setup.sh does), or configure with -DQD_UNITY_BUILD=OFF.")
  endif()
  cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL qd_unity_groups)
endif()

# qd_add_library(Name SHARED|MODULE [FOLDERS <sub> ...] [LIBS ...] [PRIVATE_LIBS ...])
# Every .cpp directly in the folder, and in each named family sub-folder, is a
# source; headers sit beside them and every such folder is on the include path.
function(qd_add_library name kind)
  cmake_parse_arguments(A "" "OUTPUT_DIR" "LIBS;PRIVATE_LIBS;FOLDERS" ${ARGN})
  set(dirs ${CMAKE_CURRENT_SOURCE_DIR})
  foreach(sub IN LISTS A_FOLDERS)
    list(APPEND dirs ${CMAKE_CURRENT_SOURCE_DIR}/${sub})
  endforeach()
  set(srcs)
  foreach(dir IN LISTS dirs)
    file(GLOB dir_srcs CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.c)
    list(APPEND srcs ${dir_srcs})
  endforeach()
  add_library(${name} ${kind} ${srcs})
  target_include_directories(${name} PUBLIC ${dirs})
  if(A_LIBS)
    target_link_libraries(${name} PUBLIC ${A_LIBS})
  endif()
  if(A_PRIVATE_LIBS)
    target_link_libraries(${name} PRIVATE ${A_PRIVATE_LIBS})
  endif()
  if(A_OUTPUT_DIR)
    set_target_properties(${name} PROPERTIES LIBRARY_OUTPUT_DIRECTORY ${A_OUTPUT_DIR})
  endif()
  set_target_properties(${name} PROPERTIES PREFIX "")
endfunction()

# qd_test_objects(Target): the test bodies' own objects carry
# AddressSanitizer alone: the undefined-behaviour checks of the assertion
# macros would nearly double the tests' compile time, and the libraries
# under test keep both. AddressSanitizer stays on: a header-inline or
# template function of a library that a test also compiles runs the test's
# copy for every caller, the library's own included, and the tests' leak
# checks of their child processes need it.
function(qd_test_objects target)
  if(QD_SANITIZE)
    # Nor line tables: an assertion names its file and line by itself, a
    # sanitizer report still names every function and gives the lines of
    # the frames in the libraries' own objects; without them a test batch
    # compiles a tenth faster.
    #
    # Each access is checked through a call into the sanitizer runtime
    # rather than a check written out at the access: the same accesses are
    # checked, and the test batches compile a tenth faster. The libraries
    # keep the written-out checks, where the tests spend their time.
    target_compile_options(${target} PRIVATE -fno-sanitize=undefined -O0 -g0
                                             --param=asan-instrumentation-with-call-threshold=0)
  endif()
endfunction()

# qd_add_tests(Name [FOLDERS <sub> ...] LIBS ...): one GoogleTest executable
# from tests/*.cpp and tests/<sub>/*.cpp (tests mirror the family
# sub-folders), registered with CTest as one test run in the program folder.
function(qd_add_tests name)
  if(NOT QD_BUILD_TESTS)
    return()
  endif()
  # OWN_PROCESS names test suites that run as CTest entries of their own:
  # a long suite then runs beside the others, and a suite that needs a fresh
  # process gets one.
  cmake_parse_arguments(A "" "" "LIBS;FOLDERS;OWN_PROCESS" ${ARGN})
  set(srcs)
  foreach(sub "" ${A_FOLDERS})
    file(GLOB dir_srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/${sub}/*.cpp)
    list(APPEND srcs ${dir_srcs})
  endforeach()
  if(NOT srcs)
    return()
  endif()
  add_executable(${name} ${srcs})
  target_link_libraries(${name} PRIVATE ${A_LIBS} GTest::gtest GTest::gtest_main)
  qd_test_objects(${name})
  # The shared helpers of every test program (TestFiles.h) after its own.
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/tests ${PROJECT_SOURCE_DIR}/common/tests)
  target_compile_definitions(${name} PRIVATE
    QD_TEST_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}/tests"
    QD_SCRIPT_SERVER="${PROJECT_SOURCE_DIR}/common/tests/script_server.py"
    QD_SECTION_TABLE_DIR="${CMAKE_SOURCE_DIR}/profiletables/data"
    QD_REBAR_SCHEME_DIR="${CMAKE_SOURCE_DIR}/element/rebar_data/schemes"
    QD_BIN_DIR="${QD_BIN_DIR}")
  # AddressSanitizer keeps the stack of every allocation and free, 30 frames
  # by default: walking and storing them took 9 % of a joint sweep's CPU
  # time, 3 % with eight frames. Eight still name the allocating function
  # and its callers in a use-after-free or leak report; the faulting access
  # keeps its whole stack, and what is detected is the same.
  set(env "LC_ALL=C.UTF-8;QT_QPA_PLATFORM=offscreen;ASAN_OPTIONS=detect_leaks=1:malloc_context_size=8;UBSAN_OPTIONS=print_stacktrace=1")
  # GCC 12's leak check takes a thread's block of a loaded plug-in's
  # thread-local storage (malloc'd by glibc since 2.25) that happens to start
  # 16 bytes into a page for a glibc 2.19 block, reads the two words before it
  # as a range and scans that: the run ends in "Tracer caught signal 11 ...
  # LeakSanitizer has encountered a fatal error" after every test passed,
  # whenever a block lands there by chance (fixed upstream in llvm-project
  # b1bd52cd, "Fix tls_get_addr handling for glibc >=2.25"). A block anywhere
  # else is recorded with no size and not scanned, so without the interception
  # the check scans the same memory: what a block holds stays reachable
  # through glibc's own table of blocks, and what one loses is still reported.
  list(APPEND env "LSAN_OPTIONS=intercept_tls_get_addr=0")
  # The tests' scratch files (projects saved and read back, drawings, the
  # plug-ins copied into private program folders) go to memory where the
  # machine has room there: the flush of each saved project to the disk took
  # 7 % of the damaged-project test's CPU time, and the project tests take a
  # tenth less in memory. What is written and read back is the same.
  if(NOT DEFINED QD_TEST_TMPDIR)
    set(QD_TEST_TMPDIR "")
    if(IS_DIRECTORY /dev/shm)
      execute_process(COMMAND df -Pk /dev/shm OUTPUT_VARIABLE shm_df ERROR_QUIET RESULT_VARIABLE shm_rc)
      if(shm_rc EQUAL 0 AND shm_df MATCHES "\n[^ ]+ +[0-9]+ +[0-9]+ +([0-9]+)")
        # Room for the parallel runs' copied plug-ins and projects, which
        # the tests load from there: not on a folder mounted noexec.
        set(shm_kb ${CMAKE_MATCH_1})
        file(STRINGS /proc/mounts shm_mount REGEX "^[^ ]+ /dev/shm ")
        if(shm_kb GREATER 2097152 AND shm_mount AND NOT shm_mount MATCHES "noexec")
          set(QD_TEST_TMPDIR /dev/shm)
        endif()
      endif()
    endif()
    set(QD_TEST_TMPDIR "${QD_TEST_TMPDIR}" CACHE PATH "Where the tests keep their scratch files (empty: /tmp)")
  endif()
  if(QD_TEST_TMPDIR)
    list(APPEND env "TMPDIR=${QD_TEST_TMPDIR}")
  endif()
  # The longest runs start first, so that none of them is left running alone
  # at the end of a parallel run. A cold run has no timings of a previous
  # one, and CTest then orders by these (seconds of a full run on two quiet
  # cores, each entry by its share of the run's CPU time).
  set(costs "StructureTests=53;HostTests.MutatedProject=52;LinkTests=46;HostTests.PageTexts=43;StructureTests.CraneBeamTest=41;MemberToolsTests=41;HostTests.EveryTool=41;JointDesignsTests.LinkTest=38;StructureTests.DamagedProject=36;CommonTests=20;LinkTests.EveryJointField=16;ProfileToolsTests=13;HostTests=11;LibraryToolsTests=9;JointDesignsTests=9;SolverTests=9;ProfileTablesTests=6;BaseTests=6;CompositeToolsTests=6;LinkTests.LinkTest=4")
  set(others)
  foreach(suite ${A_OWN_PROCESS})
    add_test(NAME ${name}.${suite} COMMAND ${name} --gtest_filter=${suite}.*)
    # The suite learns that it has the process to itself.
    set_tests_properties(${name}.${suite} PROPERTIES ENVIRONMENT "${env};QD_TEST_OWN_PROCESS=${suite}" TIMEOUT 900)
    qd_test_cost(${name}.${suite} "${costs}")
    string(APPEND others "${suite}.*:")
  endforeach()
  if(others)
    add_test(NAME ${name} COMMAND ${name} --gtest_filter=-${others})
  else()
    add_test(NAME ${name} COMMAND ${name})
  endif()
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "${env}" TIMEOUT 900)
  qd_test_cost(${name} "${costs}")
endfunction()

function(qd_test_cost test costs)
  foreach(entry IN LISTS costs)
    if(entry MATCHES "^${test}=([0-9]+)$")
      set_tests_properties(${test} PROPERTIES COST ${CMAKE_MATCH_1})
    endif()
  endforeach()
endfunction()

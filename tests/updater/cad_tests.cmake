# Tests of CAD detection beyond the core test program.
#
# Real Windows programs for the program-header test (pe_machine_test.cpp):
# 32-bit from the MinGW compiler the Windows build uses, 64-bit from its
# x86-64 sibling, or else from the GNU linker's PE output. Included after the
# core test program `dravik_core_tests` is defined.
set(pe_dir ${CMAKE_CURRENT_BINARY_DIR}/pe_fixtures)
set(pe_src ${CMAKE_CURRENT_LIST_DIR})
set(pe32 "")
set(pe64 "")
find_program(KELVARA_MINGW32_CC i686-w64-mingw32-gcc)
find_program(KELVARA_MINGW64_CC x86_64-w64-mingw32-gcc)
find_program(KELVARA_GNU_AS as)
find_program(KELVARA_GNU_LD ld)
set(ld_emulations "")
if(KELVARA_GNU_LD)
  execute_process(COMMAND ${KELVARA_GNU_LD} -V OUTPUT_VARIABLE ld_emulations ERROR_QUIET)
endif()

function(pe_fixture_from_compiler out compiler)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${pe_dir}
    COMMAND ${compiler} -O2 -s -o ${out} ${pe_src}/pe_fixture_program.c
    DEPENDS ${pe_src}/pe_fixture_program.c VERBATIM)
endfunction()
function(pe_fixture_from_linker out as_flag emulation)
  add_custom_command(OUTPUT ${out}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${pe_dir}
    COMMAND ${KELVARA_GNU_AS} ${as_flag} -o ${out}.o ${pe_src}/pe_fixture_entry.s
    COMMAND ${KELVARA_GNU_LD} -m ${emulation} -e start -o ${out} ${out}.o
    DEPENDS ${pe_src}/pe_fixture_entry.s VERBATIM)
endfunction()

if(KELVARA_MINGW32_CC)
  set(pe32 ${pe_dir}/program32.exe)
  pe_fixture_from_compiler(${pe32} ${KELVARA_MINGW32_CC})
elseif(KELVARA_GNU_AS AND ld_emulations MATCHES "i386pe\n")
  set(pe32 ${pe_dir}/program32.exe)
  pe_fixture_from_linker(${pe32} --32 i386pe)
endif()
if(KELVARA_MINGW64_CC)
  set(pe64 ${pe_dir}/program64.exe)
  pe_fixture_from_compiler(${pe64} ${KELVARA_MINGW64_CC})
elseif(KELVARA_GNU_AS AND ld_emulations MATCHES "i386pep")
  set(pe64 ${pe_dir}/program64.exe)
  pe_fixture_from_linker(${pe64} --64 i386pep)
endif()

add_custom_target(pe_fixtures DEPENDS ${pe32} ${pe64})
add_dependencies(dravik_core_tests pe_fixtures)
set_property(SOURCE ${pe_src}/pe_machine_test.cpp APPEND PROPERTY COMPILE_DEFINITIONS
  KELVARA_PE32_FIXTURE="${pe32}" KELVARA_PE64_FIXTURE="${pe64}")

# CAD detection and the menu setups with the Windows services, under Wine:
# 32-bit as shipped, and 64-bit where a 64-bit MinGW compiler exists (for
# machines whose Wine runs only 64-bit programs). Each is skipped when its
# Wine cannot run.
if(KELVARA_BUILD_WINDOWS AND KELVARA_WINE_TESTS)
  include(ExternalProject)
  set(cad_wine_src ${CMAKE_CURRENT_LIST_DIR}/cad_wine)
  set(cad_wine_out ${CMAKE_CURRENT_BINARY_DIR}/cad_wine)
  ExternalProject_Add(cad_wine_check32
    SOURCE_DIR ${cad_wine_src}
    BINARY_DIR ${cad_wine_out}/build32
    CMAKE_ARGS
      -DCMAKE_TOOLCHAIN_FILE=${CMAKE_CURRENT_LIST_DIR}/../../cmake/toolchain-mingw-i686.cmake
      -DCMAKE_BUILD_TYPE=Release
      -DCMAKE_RUNTIME_OUTPUT_DIRECTORY=${cad_wine_out}/bin32
    BUILD_ALWAYS ON
    INSTALL_COMMAND "")
  add_test(NAME cad_wine
    COMMAND ${cad_wine_src}/run_cad_wine.sh 32 ${cad_wine_out}/bin32/cad_wine_check.exe)
  set_tests_properties(cad_wine PROPERTIES LABELS wine SKIP_RETURN_CODE 77 TIMEOUT 300)

  find_program(KELVARA_MINGW64_CXX x86_64-w64-mingw32-g++)
  if(KELVARA_MINGW64_CXX)
    ExternalProject_Add(cad_wine_check64
      SOURCE_DIR ${cad_wine_src}
      BINARY_DIR ${cad_wine_out}/build64
      CMAKE_ARGS
        -DCMAKE_SYSTEM_NAME=Windows
        -DCMAKE_SYSTEM_PROCESSOR=x86_64
        -DCMAKE_CXX_COMPILER=${KELVARA_MINGW64_CXX}
        -DCMAKE_BUILD_TYPE=Release
        -DCMAKE_RUNTIME_OUTPUT_DIRECTORY=${cad_wine_out}/bin64
      BUILD_ALWAYS ON
      INSTALL_COMMAND "")
    add_test(NAME cad_wine64
      COMMAND ${cad_wine_src}/run_cad_wine.sh 64 ${cad_wine_out}/bin64/cad_wine_check.exe)
    set_tests_properties(cad_wine64 PROPERTIES LABELS wine SKIP_RETURN_CODE 77 TIMEOUT 300)
  endif()
endif()

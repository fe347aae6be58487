# Adding a plug-in library and its tests.
#
# kelvara_add_plugin(NAME <lib> ENTRY <N> [SOURCES <files...>])
#   Makes <lib>.so in the library folder with hidden symbols (only what is
#   marked KELVARA_EXPORT crosses the boundary) exporting the entry point
#   CreateACISMold<N>_JAP, and <lib>_static, the same objects as a static
#   library for the plug-in's tests, which may call anything inside. SOURCES
#   defaults to every *.cpp of the calling folder. The code sees the name and
#   number as KELVARA_PLUGIN_NAME and KELVARA_PLUGIN_ENTRY. The plug-in joins
#   the global list KELVARA_PLUGIN_LIST; its number is the global property
#   KELVARA_PLUGIN_ENTRY_<lib> (read with kelvara_plugin_entry).
#
# kelvara_add_plugin_tests(NAME <lib>)
#   One test program <lib>_tests of every *_test.cpp of the calling folder,
#   linked with <lib>_static and able to load the built library itself
#   (PLUGIN_LIBRARY, also as <LIB>_LIBRARY); its tests run with the sample
#   install root (KELVARA_SAMPLE_ROOT, whose settings engrave) and carry the
#   label <lib>.

function(kelvara_add_plugin)
  cmake_parse_arguments(P "" "NAME;ENTRY" "SOURCES" ${ARGN})
  if(NOT P_NAME OR NOT P_ENTRY)
    message(FATAL_ERROR "kelvara_add_plugin needs NAME and ENTRY")
  endif()
  if(NOT P_SOURCES)
    file(GLOB P_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  add_library(${P_NAME}_objects OBJECT ${P_SOURCES})
  target_include_directories(${P_NAME}_objects PUBLIC ${KELVARA_FRAMEWORK_INCLUDE} ${CMAKE_CURRENT_SOURCE_DIR})
  target_compile_definitions(${P_NAME}_objects PUBLIC KELVARA_PLUGIN_NAME="${P_NAME}"
                                                      KELVARA_PLUGIN_ENTRY=${P_ENTRY})
  target_link_libraries(${P_NAME}_objects PUBLIC kelvara_kernel kelvara_text)
  set_target_properties(${P_NAME}_objects PROPERTIES
    POSITION_INDEPENDENT_CODE ON CXX_VISIBILITY_PRESET hidden VISIBILITY_INLINES_HIDDEN ON)
  set(objects $<TARGET_OBJECTS:${P_NAME}_objects> $<TARGET_OBJECTS:kelvara_framework_objects>)
  add_library(${P_NAME} SHARED ${objects})
  target_link_libraries(${P_NAME} PUBLIC kelvara_kernel PRIVATE kelvara_text)
  target_link_options(${P_NAME} PRIVATE -Wl,--no-undefined)
  set_target_properties(${P_NAME} PROPERTIES PREFIX "" OUTPUT_NAME ${P_NAME})
  add_library(${P_NAME}_static STATIC ${objects})
  target_include_directories(${P_NAME}_static PUBLIC ${KELVARA_FRAMEWORK_INCLUDE} ${CMAKE_CURRENT_SOURCE_DIR})
  target_compile_definitions(${P_NAME}_static PUBLIC KELVARA_PLUGIN_NAME="${P_NAME}"
                                                     KELVARA_PLUGIN_ENTRY=${P_ENTRY})
  target_link_libraries(${P_NAME}_static PUBLIC kelvara_kernel kelvara_text)
  set_property(GLOBAL APPEND PROPERTY KELVARA_PLUGIN_LIST ${P_NAME})
  set_property(GLOBAL PROPERTY KELVARA_PLUGIN_ENTRY_${P_NAME} ${P_ENTRY})
endfunction()

# kelvara_plugin_entry(<var> <lib>): the entry number of a plug-in added above.
function(kelvara_plugin_entry var name)
  get_property(entry GLOBAL PROPERTY KELVARA_PLUGIN_ENTRY_${name})
  set(${var} ${entry} PARENT_SCOPE)
endfunction()

function(kelvara_add_plugin_tests)
  cmake_parse_arguments(T "" "NAME" "" ${ARGN})
  string(TOUPPER ${T_NAME} upper)
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  add_executable(${T_NAME}_tests ${tests})
  target_link_libraries(${T_NAME}_tests PRIVATE ${T_NAME}_static GTest::gtest_main ${CMAKE_DL_LIBS})
  target_compile_definitions(${T_NAME}_tests PRIVATE
    PLUGIN_LIBRARY="$<TARGET_FILE:${T_NAME}>" ${upper}_LIBRARY="$<TARGET_FILE:${T_NAME}>"
    KELVARA_SAMPLE_ROOT="${KELVARA_SAMPLE_ROOT}")
  add_dependencies(${T_NAME}_tests ${T_NAME})
  if(TARGET kelvara_sample_root_files)
    add_dependencies(${T_NAME}_tests kelvara_sample_root_files)
  endif()
  gtest_discover_tests(${T_NAME}_tests DISCOVERY_TIMEOUT 120
    PROPERTIES LABELS ${T_NAME} ENVIRONMENT "Corvane_Path_TRV=${KELVARA_SAMPLE_ROOT}")
endfunction()

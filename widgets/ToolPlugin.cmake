# qd_add_tool_plugin(Name LIBS ... [TEST_DEPENDS ...]): a tool plug-in
# Tool/Name.so from the folder's sources, compiled once as NameCode for the
# module and for the tests NameTests (tests/*.cpp, in the offscreen Qt
# application of the Widgets tests). Only the three exports of ToolPlugin.h
# leave the module.
set(QD_TOOL_PLUGIN_MAP ${CMAKE_CURRENT_LIST_DIR}/ToolPlugin.map)

function(qd_add_tool_plugin name)
  cmake_parse_arguments(A "" "" "LIBS;TEST_DEPENDS" ${ARGN})
  find_package(Qt6 REQUIRED COMPONENTS Widgets)
  file(GLOB srcs CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name}Code OBJECT ${srcs})
  target_include_directories(${name}Code PUBLIC ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name}Code PUBLIC ${A_LIBS} Widgets Qt6::Widgets)
  # No unique global symbols, so that the plug-in really unloads.
  target_compile_options(${name}Code PRIVATE -fno-gnu-unique)

  # The exports are chosen at link time by the version script.
  add_library(${name} MODULE $<TARGET_OBJECTS:${name}Code>)
  target_link_libraries(${name} PRIVATE ${A_LIBS} Widgets Qt6::Widgets)
  target_link_options(${name} PRIVATE -Wl,--version-script=${QD_TOOL_PLUGIN_MAP})
  set_target_properties(${name} PROPERTIES PREFIX "" LIBRARY_OUTPUT_DIRECTORY ${QD_TOOL_DIR}
                        LINK_DEPENDS ${QD_TOOL_PLUGIN_MAP})

  qd_add_tests(${name}Tests LIBS ${name}Code)
  if(TARGET ${name}Tests)
    target_link_libraries(${name}Tests PRIVATE WidgetsTestSupport)
    target_include_directories(${name}Tests PRIVATE ${PROJECT_SOURCE_DIR}/common/tests
                               ${PROJECT_SOURCE_DIR}/widgets/tests ${PROJECT_SOURCE_DIR}/tools/designkit/tests)
    add_dependencies(${name}Tests ${name} ${A_TEST_DEPENDS})
  endif()
endfunction()

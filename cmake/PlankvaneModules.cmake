# pv_module(<name> SHARED|STATIC DIRS <dir>... [EXCLUDE <dir>...] [LIBS <lib>...] [INCLUDES <dir>...]
#           [ALONE <source or dir>...])
# Builds a library from every source below the given folders, less those below or named by
# EXCLUDE (a module of their own); the sources are globbed so that a new file needs no edit here. A
# module without sources yet is skipped. Sources are compiled eight to a file, apart from those
# named by (or below) ALONE, whose file-local names clash with another source's.
function(pv_module name kind)
  cmake_parse_arguments(M "" "" "DIRS;EXCLUDE;LIBS;INCLUDES;ALONE" ${ARGN})
  set(sources)
  foreach(dir IN LISTS M_DIRS)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
      ${CMAKE_SOURCE_DIR}/${dir}/*.cpp ${CMAKE_SOURCE_DIR}/${dir}/*.h
      ${CMAKE_SOURCE_DIR}/${dir}/*.ui ${CMAKE_SOURCE_DIR}/${dir}/*.qrc)
    list(APPEND sources ${found})
  endforeach()
  foreach(dir IN LISTS M_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${dir}(/|$)")
  endforeach()
  set(has_cpp FALSE)
  foreach(s IN LISTS sources)
    if(s MATCHES "\\.cpp$")
      set(has_cpp TRUE)
    endif()
  endforeach()
  if(NOT has_cpp)
    message(STATUS "module ${name}: no sources yet, skipped")
    return()
  endif()
  add_library(${name} ${kind} ${sources})
  set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  foreach(path IN LISTS M_ALONE)
    set(alone ${sources})
    list(FILTER alone INCLUDE REGEX "^${CMAKE_SOURCE_DIR}/${path}(/|$)")
    set_source_files_properties(${alone} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endforeach()
  set(includes)
  foreach(dir IN LISTS M_DIRS M_INCLUDES)
    list(APPEND includes ${CMAKE_SOURCE_DIR}/${dir})
  endforeach()
  target_include_directories(${name} PUBLIC ${includes})
  # A module links only modules defined before it, below it: a name of ours that is no target
  # yet is an upward link (or a typing error) and fails the configuration in pv_check_module_links.
  foreach(lib IN LISTS M_LIBS)
    if(lib MATCHES "${PV_OWN_LIBRARY_NAMES}" AND NOT TARGET ${lib})
      set_property(GLOBAL APPEND PROPERTY PV_UPWARD_LINKS "${name} -> ${lib}")
    endif()
  endforeach()
  target_link_libraries(${name} PUBLIC ${M_LIBS})
endfunction()

set(PV_OWN_LIBRARY_NAMES "^(pv_|geometry$|filewriter$|archive$|dal$|RenderWindow$|tetherlayout$|FoldoutWidget$|raytracer$)")

# Called once every module is defined: names each module whose LIBS list names one of our
# libraries that was not defined before it.
function(pv_check_module_links)
  get_property(upward GLOBAL PROPERTY PV_UPWARD_LINKS)
  if(upward)
    list(JOIN upward "\n  " listed)
    message(FATAL_ERROR "modules name libraries that are not defined below them (a module links "
      "only modules below it; a lower one reaches a higher one through an interface it declares):\n  ${listed}")
  endif()
endfunction()

# pv_test_area(<name> [LIBS <lib>...] [QT] [GL] [ALONE <source>...])
# One test executable per area folder under tests/, built from every .cpp in it.
# QT gives it a QApplication on the offscreen platform; GL runs each test on xcb on an Xvfb
# server of its own. Every test has a home of its own (tests/support/own-home).
function(pv_test_area name)
  cmake_parse_arguments(T "QT;GL" "" "LIBS;ALONE" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
    ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h ${CMAKE_CURRENT_SOURCE_DIR}/*.qrc)
  add_executable(${name} ${sources})
  target_include_directories(${name} PRIVATE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/tests/support)
  if(T_QT OR T_GL)
    target_link_libraries(${name} PRIVATE pv_test_qt_main)
  else()
    target_link_libraries(${name} PRIVATE GTest::gtest_main)
  endif()
  target_link_libraries(${name} PRIVATE GTest::gmock ${T_LIBS})
  target_compile_definitions(${name} PRIVATE PV_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}")
  # Test sources are compiled eight to a file: most of a test file's compile time is the headers
  # it shares with its neighbours. ALONE names the files whose file-local names clash with
  # another's; they are compiled on their own.
  set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
  if(T_ALONE)
    set_source_files_properties(${T_ALONE} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
  endif()
  if(T_GL)
    set(platform xcb)
    set(labels gl)
    target_sources(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tests/support/GLDisplayProbe.cpp)
    set_source_files_properties(${CMAKE_SOURCE_DIR}/tests/support/GLDisplayProbe.cpp
      TARGET_DIRECTORY ${name} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
    target_link_libraries(${name} PRIVATE X11::X11 OpenGL::GLX)
    set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR ${CMAKE_SOURCE_DIR}/tests/support/own-display)
  else()
    set(platform offscreen)
    set(labels ${name})
    set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR ${CMAKE_SOURCE_DIR}/tests/support/own-home)
  endif()
  gtest_discover_tests(${name}
    DISCOVERY_TIMEOUT 60
    DISCOVERY_MODE PRE_TEST
    NO_PRETTY_VALUES
    PROPERTIES LABELS "${labels}" ENVIRONMENT "QT_QPA_PLATFORM=${platform}")
endfunction()

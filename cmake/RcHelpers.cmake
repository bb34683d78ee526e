# Small helpers shared by the source and test trees.

# rc_sources(VAR DIR...) collects the .cpp/.h/.ui/.qrc files below each DIR.
function(rc_sources out)
  set(files)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS
      ${dir}/*.cpp ${dir}/*.h ${dir}/*.ui ${dir}/*.qrc)
    list(APPEND files ${found})
  endforeach()
  list(SORT files)
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# Headers nearly every unit of a library includes, compiled once per target (precompiled
# headers). Widget code and tests take the widget set; the SDK stand-in only needs Qt Core.
set(RC_PCH_CORE <QtCore/QObject> <QtCore/QString> <QtCore/QStringList> <QtCore/QVector> <QtCore/QHash>
  <QtCore/QVariant> <memory> <functional> <vector>)
set(RC_PCH_WIDGETS ${RC_PCH_CORE} <QtWidgets/QWidget> <QtWidgets/QLabel> <QtWidgets/QComboBox>
  <QtWidgets/QLineEdit> <QtWidgets/QPushButton> <QtWidgets/QCheckBox> <QtWidgets/QLayout>)
set(RC_PCH_TESTS ${RC_PCH_WIDGETS} <QtTest/QtTest> <QtTest/QSignalSpy>)

function(rc_precompile target)
  cmake_parse_arguments(P "" "" "HEADERS" ${ARGN})
  target_precompile_headers(${target} PRIVATE ${P_HEADERS})
endfunction()

function(rc_warnings target)
  target_compile_options(${target} PRIVATE ${RC_WARNINGS})
endfunction()

# rc_add_test(NAME name SOURCES a.cpp [b.cpp] [LIBS ...] [LABELS unit|pages|slow] [TIMEOUT s])
# One QtTest executable under ctest, run on the offscreen platform.
function(rc_add_test)
  cmake_parse_arguments(T "" "NAME;TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
  if(NOT T_LABELS)
    set(T_LABELS unit)
  endif()
  if(NOT T_TIMEOUT)
    set(T_TIMEOUT 120)
  endif()
  add_executable(${T_NAME} ${T_SOURCES})
  target_link_libraries(${T_NAME} PRIVATE rctestsupport rcmodalwatch Qt5::Test ${T_LIBS})
  rc_warnings(${T_NAME})
  # Every test compiles with the same options: they share one set of precompiled headers. A test
  # includes its own moc output, so the generated moc unit is empty and needs none.
  target_precompile_headers(${T_NAME} REUSE_FROM rctestsupport)
  set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/${T_NAME}_autogen/mocs_compilation.cpp
    PROPERTIES SKIP_PRECOMPILE_HEADERS ON)
  add_test(NAME ${T_NAME} COMMAND ${T_NAME})
  set_tests_properties(${T_NAME} PROPERTIES
    LABELS "${T_LABELS}"
    TIMEOUT ${T_TIMEOUT}
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;RC_SOURCE_DIR=${CMAKE_SOURCE_DIR};RC_BIN_DIR=${CMAKE_BINARY_DIR}/bin;ASAN_OPTIONS=detect_leaks=1;LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/lsan.supp")
endfunction()

# rc_add_subdirectories(DIR): every child of DIR that has a CMakeLists.txt; folders without one
# (tests/pages) are searched further down.
function(rc_add_subdirectories dir)
  file(GLOB children LIST_DIRECTORIES true ${dir}/*)
  list(SORT children)
  foreach(child IN LISTS children)
    if(NOT IS_DIRECTORY ${child})
      continue()
    endif()
    if(EXISTS ${child}/CMakeLists.txt)
      add_subdirectory(${child})
    else()
      rc_add_subdirectories(${child})
    endif()
  endforeach()
endfunction()

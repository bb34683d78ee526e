# One build after a form changes must regenerate its header and recompile the page that includes
# it. That holds when the header is the output of a build rule whose input is the form, and the
# page's object records the header among its dependencies: ninja then sees both as out of date in
# the same build. Run with -DBUILD_DIR=... -DNINJA=... -DFORM=name -DOBJECT=path/to/page.cpp.o
execute_process(COMMAND ${NINJA} -C ${BUILD_DIR} -t query src/ui_${FORM}.h
  OUTPUT_VARIABLE query RESULT_VARIABLE failed)
if(failed OR NOT query MATCHES "input:[^\n]*\n[^\n]*forms/${FORM}\\.ui")
  message(FATAL_ERROR "src/ui_${FORM}.h is not made by a build rule from forms/${FORM}.ui:\n${query}")
endif()
execute_process(COMMAND ${NINJA} -C ${BUILD_DIR} -t deps ${OBJECT}
  OUTPUT_VARIABLE deps RESULT_VARIABLE failed)
if(failed OR NOT deps MATCHES "src/ui_${FORM}\\.h")
  message(FATAL_ERROR "${OBJECT} does not depend on src/ui_${FORM}.h:\n${deps}")
endif()
message(STATUS "ui_${FORM}.h is rebuilt from its form, and ${OBJECT} with it")

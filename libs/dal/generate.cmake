# Builds the prepared database and the migration archives from the SQL text in libs/dal/sql.
# Each product is written to a temporary name first, so a failed step leaves no half-made file.
find_program(PV_SQLITE3 sqlite3 REQUIRED)

set(dal_sql ${CMAKE_SOURCE_DIR}/libs/dal/sql)
set(dal_index_script ${dal_sql}/migrations/5007-5008/01-indexes.sql)
set(dal_database ${PV_SHARE_DIR}/woodworking.local.db3)
set(dal_stock_materials ${PV_SHARE_DIR}/stock-materials.sql)

add_custom_command(OUTPUT ${dal_database}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PV_SHARE_DIR}
  COMMAND ${CMAKE_COMMAND} -E rm -f ${dal_database}.tmp
  COMMAND ${PV_SQLITE3} -bail ${dal_database}.tmp ".read ${dal_sql}/woodworking-5008.sql" ".read ${dal_index_script}"
  COMMAND ${CMAKE_COMMAND} -E rename ${dal_database}.tmp ${dal_database}
  DEPENDS ${dal_sql}/woodworking-5008.sql ${dal_index_script}
  COMMENT "Preparing the 5008 database"
  VERBATIM)

# The stock materials the start-up adds to the copy of a first start; the prepared file stays empty.
add_custom_command(OUTPUT ${dal_stock_materials}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PV_SHARE_DIR}
  COMMAND ${CMAKE_COMMAND} -E copy ${dal_sql}/stock-materials.sql ${dal_stock_materials}
  DEPENDS ${dal_sql}/stock-materials.sql
  COMMENT "Copying the stock materials"
  VERBATIM)

set(dal_archives)
foreach(step 5002-5003 5003-5004 5005-5006 5006-5007 5007-5008)
  file(GLOB step_scripts CONFIGURE_DEPENDS ${dal_sql}/migrations/${step}/*.sql)
  set(step_names)
  foreach(script IN LISTS step_scripts)
    get_filename_component(name ${script} NAME)
    list(APPEND step_names ${name})
  endforeach()
  set(archive ${PV_SHARE_DIR}/migrations/${step}.zip)
  add_custom_command(OUTPUT ${archive}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PV_SHARE_DIR}/migrations
    COMMAND ${CMAKE_COMMAND} -E tar cf ${archive}.tmp --format=zip -- ${step_names}
    COMMAND ${CMAKE_COMMAND} -E rename ${archive}.tmp ${archive}
    WORKING_DIRECTORY ${dal_sql}/migrations/${step}
    DEPENDS ${step_scripts}
    COMMENT "Packing migration ${step}"
    VERBATIM)
  list(APPEND dal_archives ${archive})
endforeach()

add_custom_target(dal_assets ALL DEPENDS ${dal_database} ${dal_stock_materials} ${dal_archives})
if(TARGET dal)
  add_dependencies(dal dal_assets)
endif()

# Lays out the 3D engine's resources beside the program: resources.cfg, the fonts and copies
# of Ogre's run-time shader library and of the internal shaders the scene managers draw with;
# GL3+ needs both to draw anything. Only the library's GLSL is copied: its sample materials
# would have the shader generator make and compile some thirty programs on the first frame
# that nothing draws.
set(rw_resources ${CMAKE_SOURCE_DIR}/libs/RenderWindow/resources)
set(rw_font_file /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf)
set(rw_shader_lib ${OGRE_MEDIA_DIR}/RTShaderLib)
set(rw_internal ${OGRE_MEDIA_DIR}/ShadowVolume)
if(NOT EXISTS ${rw_font_file})
  message(FATAL_ERROR "DejaVuSans.ttf is missing: run scripts/install-deps (fonts-dejavu-core)")
endif()
if(NOT EXISTS ${rw_shader_lib}/GLSL OR NOT EXISTS ${rw_internal})
  message(FATAL_ERROR "Ogre's RTShaderLib or ShadowVolume media are missing in ${OGRE_MEDIA_DIR}")
endif()

file(GLOB_RECURSE rw_shader_files CONFIGURE_DEPENDS ${rw_shader_lib}/GLSL/* ${rw_internal}/*)
file(GLOB rw_fontdefs CONFIGURE_DEPENDS ${rw_resources}/fonts/*.fontdef)
set(rw_stamp ${CMAKE_CURRENT_BINARY_DIR}/engine_resources.stamp)

add_custom_command(OUTPUT ${rw_stamp} ${PV_SHARE_DIR}/resources.cfg
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PV_SHARE_DIR}/fonts
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${PV_SHARE_DIR}/RTShaderLib
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${rw_shader_lib}/GLSL ${PV_SHARE_DIR}/RTShaderLib/GLSL
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${PV_SHARE_DIR}/ShadowVolume
  COMMAND ${CMAKE_COMMAND} -E copy_directory ${rw_internal} ${PV_SHARE_DIR}/ShadowVolume
  COMMAND ${CMAKE_COMMAND} -E copy ${rw_font_file} ${rw_fontdefs} ${PV_SHARE_DIR}/fonts
  COMMAND ${CMAKE_COMMAND} -E copy ${rw_resources}/resources.cfg.in ${PV_SHARE_DIR}/resources.cfg.tmp
  COMMAND ${CMAKE_COMMAND} -E rename ${PV_SHARE_DIR}/resources.cfg.tmp ${PV_SHARE_DIR}/resources.cfg
  COMMAND ${CMAKE_COMMAND} -E touch ${rw_stamp}
  DEPENDS ${rw_resources}/resources.cfg.in ${rw_fontdefs} ${rw_font_file} ${rw_shader_files}
  COMMENT "Laying out the 3D engine's resources"
  VERBATIM)
add_custom_target(engine_resources ALL DEPENDS ${rw_stamp})

if(TARGET RenderWindow)
  add_dependencies(RenderWindow engine_resources)
endif()

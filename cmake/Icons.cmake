# The programs' icons, drawn by the programs themselves, as OUT/SIZExSIZE/apps/
# quorva.png and tapecalc.png; OUT/quorva.stamp and OUT/tapecalc.stamp are made
# with them. QUORVA, TAPECALC and MAKE_ICON are the programs that draw them
# (this build's, or the Linux build's for the web edition), DEPENDS what the
# commands wait for. Each command makes OUT itself: no generator is bound to
# make it for the outputs (Ninja does, Unix Makefiles do not).
function(qv_program_icons)
  cmake_parse_arguments(PARSE_ARGV 0 icon "" "OUT;QUORVA;TAPECALC;MAKE_ICON" "SIZES;DEPENDS")
  # quorva: the pie of the SHARE example, drawn as Graph draws it, on a
  # transparent ground; a 640x350 pixel is 480/350 as high as it is wide.
  add_custom_command(
    OUTPUT ${icon_OUT}/quorva.stamp
    COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_OUT}
    COMMAND ${icon_QUORVA} --render=${icon_OUT}/quorva_chart.png ${CMAKE_SOURCE_DIR}/examples/SHARE
    COMMAND ${icon_MAKE_ICON} ${icon_OUT}/quorva_chart.png 179,66,281,219 1.3714 000000 ${icon_OUT} ${icon_SIZES}
    COMMAND ${CMAKE_COMMAND} -E touch ${icon_OUT}/quorva.stamp
    DEPENDS ${icon_DEPENDS} ${CMAKE_SOURCE_DIR}/examples/SHARE.QVX
    COMMENT "Icons of quorva" VERBATIM)
  # tapecalc: its key pad and tape after a sum, from a snapshot of the face.
  add_custom_command(
    OUTPUT ${icon_OUT}/tapecalc.stamp
    COMMAND ${CMAKE_COMMAND} -E make_directory ${icon_OUT}
    COMMAND ${icon_TAPECALC} --ui=headless "--keys=12.5+7*3=<shot:${icon_OUT}/tapecalc_face>Q"
    COMMAND ${icon_MAKE_ICON} ${icon_OUT}/tapecalc_face.png 458,172,182,306 1 0000AA ${icon_OUT} ${icon_SIZES}
    COMMAND ${CMAKE_COMMAND} -E touch ${icon_OUT}/tapecalc.stamp
    DEPENDS ${icon_DEPENDS}
    COMMENT "Icons of tapecalc" VERBATIM)
endfunction()

# SPDX-FileCopyrightText: 2026 the gcdlcm developers
# SPDX-License-Identifier: MIT

# The program's icon for Windows, made of its drawing: app/gcdlcm.svg
# rendered at each size that Windows shows (rsvg-convert, of librsvg2-bin)
# and the renderings put together in one .ico (icotool, of icoutils), the
# largest stored as PNG, as Windows reads it. Neither tool writes a time or
# a path into what it makes: the same drawing gives the same bytes.
set(gcdlcm_icon_sizes 16 24 32 48 256)

# Makes `ico`, a file of the build, of the drawing `svg`.
function(gcdlcm_windows_icon svg ico)
  find_program(GCDLCM_RSVG_CONVERT rsvg-convert REQUIRED)
  find_program(GCDLCM_ICOTOOL icotool REQUIRED)
  get_filename_component(folder ${ico} DIRECTORY)
  set(renderings)
  set(pieces)
  foreach(size IN LISTS gcdlcm_icon_sizes)
    set(png ${folder}/icon-${size}.png)
    add_custom_command(
      OUTPUT ${png}
      COMMAND ${GCDLCM_RSVG_CONVERT} --width ${size} --height ${size}
              --output ${png} ${svg}
      DEPENDS ${svg} VERBATIM)
    list(APPEND renderings ${png})
    if(size EQUAL 256)
      list(APPEND pieces --raw=${png})
    else()
      list(APPEND pieces ${png})
    endif()
  endforeach()
  add_custom_command(
    OUTPUT ${ico}
    COMMAND ${GCDLCM_ICOTOOL} --create --output=${ico} ${pieces}
    DEPENDS ${renderings} VERBATIM)
endfunction()

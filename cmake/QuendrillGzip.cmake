# SPDX-FileCopyrightText: The Quendrill developers
# SPDX-License-Identifier: MIT
#
# quendrill_gzip(SOURCE OUTPUT_VARIABLE): a build rule that compresses SOURCE into this folder of
# the build as Debian wants documentation compressed, with gzip -9n: best compression, and no file
# name or time stamp inside, so that the package is the same from build to build.
find_program(QUENDRILL_GZIP gzip REQUIRED)

function(quendrill_gzip source output_variable)
    get_filename_component(name ${source} NAME)
    set(copy ${CMAKE_CURRENT_BINARY_DIR}/${name}.tmp)
    set(compressed ${CMAKE_CURRENT_BINARY_DIR}/${name}.gz)
    add_custom_command(OUTPUT ${compressed}
        COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
        COMMAND ${QUENDRILL_GZIP} -9nf ${copy}
        COMMAND ${CMAKE_COMMAND} -E rename ${copy}.gz ${compressed}
        DEPENDS ${source}
        COMMENT "Compressing ${name}"
        VERBATIM)
    set(${output_variable} ${compressed} PARENT_SCOPE)
endfunction()
